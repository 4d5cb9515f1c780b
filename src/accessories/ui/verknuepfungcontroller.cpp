/*
 * Connects the shortcut rows of the main window's command table to the shortcut helpers. The
 * constructor registers five rows, binds check-mark queries by name for the first three program
 * symbol items and marks the shortcuts part as present. Each handler packs the window's dialogs,
 * button sound and error list (and, for symbols, its shell) into a services struct and hands it to
 * a single helper call.
 */
#include "accessories/ui/verknuepfungcontroller.h"

#include "accessories/verknuepfungbefehle.h"
#include "accessories/verknuepfungen.h"
#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "app/programmeintrag.h"
#include "app/rahmen.h"

#include <QApplication>
#include <QWidget>

namespace km {

// Parented to the main window, so Qt deletes the controller together with it; the frame reference
// has to stay valid that long.
VerknuepfungController::VerknuepfungController(Rahmen &form) : QObject(form.fenster()), m_form(form)
{
    setObjectName(QStringLiteral("VerknuepfungController"));
    Befehlstabelle &t = m_form.befehle();
    t.registriere(VerknuepfungBefehle(), {{ids::mnuSymbolDesktop1, [this] { programmSymbol(1); }},
                                          {ids::mnuSymbolDesktop2, [this] { programmSymbol(2); }},
                                          {ids::mnuSymbolDesktop3, [this] { programmSymbol(3); }},
                                          {ids::mnuSymbolDesktop4, [this] { programmSymbol(4); }},
                                          {ids::mnuDateiVerknuepfung, [this] { dokumentSymbol(m_form.buch(), 1); }}});
    // Only items 1 to 3 get a check mark; item 4 and the document shortcut have none.
    for (int i = 1; i <= 3; ++i)
        t.setzeMarkiert(QStringLiteral("mnuSymbolDesktop(%1)").arg(i), [i] { return ProgrammSymbolVorhanden(i); });
    t.setzeVorhanden(Teil::Verknuepfungen);
}

void VerknuepfungController::programmSymbol(int punkt)
{
    if (punkt == 4) {
        EintragDienste d{m_form.dialoge(), [this](const QString &t) { m_form.Schalterton(t); },
                         [this](const QString &z) { m_form.Fehlerliste(z); }};
        // Item 4 skips the symbol toggle and checks the applications list entry in forced mode
        // under a wait cursor, restored right after.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ProgrammeintragPruefen(d, true);
        QApplication::restoreOverrideCursor();
        return;
    }
    SymbolDienste d{m_form.dialoge(), m_form.shell(), [this](const QString &t) { m_form.Schalterton(t); },
                    [this](const QString &z) { m_form.Fehlerliste(z); }};
    ProgrammSymbolUmschalten(d, punkt);
}

void VerknuepfungController::dokumentSymbol(const QString &dokument, int ort)
{
    SymbolDienste d{m_form.dialoge(), m_form.shell(), [this](const QString &t) { m_form.Schalterton(t); },
                    [this](const QString &z) { m_form.Fehlerliste(z); }};
    DokumentSymbol(d, dokument, ort);
}

} // namespace km
