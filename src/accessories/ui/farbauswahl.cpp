/*
 * Connects the shared colour choice to Qt. QColorDialog serves as the colour dialog, and
 * FarbenNamen is the names window, run modally over the main window.
 */
#include "accessories/ui/farbauswahl.h"

#include "accessories/farbtabelle.h"
#include "accessories/farbwahl.h"
#include "accessories/ui/farbennamenfenster.h"
#include "settings/optionen.h"

#include <QColorDialog>

namespace km {

std::optional<qint64> FarbdialogZeigen(QWidget *eltern, qint64 start, const QString &titel)
{
    // A system colour number (above 16777215) is first resolved to its current colour, so the
    // dialog starts at real red, green and blue values.
    const qint64 w = FarbwertAufloesen(start);
    const QColor c = QColorDialog::getColor(QColor(Rotanteil(w), Gruenanteil(w), Blauanteil(w)), eltern, titel);
    // QColorDialog::getColor gives an invalid colour when the user cancels.
    if (!c.isValid())
        return std::nullopt;
    return Farbnummer(c.red(), c.green(), c.blue());
}

std::optional<qint64> FarbeWaehlen(QWidget *hauptfenster, Dialoge &dialoge, SettingsStore &store, qint64 aktuell,
                                   bool fragen)
{
    Farbdialog dialog = [hauptfenster](qint64 start, const QString &titel) {
        return FarbdialogZeigen(hauptfenster, start, titel);
    };
    // The window lambda captures `store`, `dialog` and `hauptfenster` by reference. It is only
    // valid while Farbauswahl runs, which is the only place it is called.
    const Farbwahl w{dialoge, store, dialog, [&] {
                         FarbenNamen fenster(store, dialog, hauptfenster);
                         fenster.exec();
                     }};
    return Farbauswahl(w, aktuell, fragen);
}

} // namespace km
