/*
 * Lets the user pick a colour in one of two ways, optionally asking first which one. "Nein" goes
 * straight to the injected colour dialog. Otherwise the current colour is written to the store,
 * the names window is shown, and the stored colour is read back and compared.
 */
#include "accessories/farbwahl.h"

#include "accessories/farbennamen.h"
#include "base/pfade.h"

namespace km {

QString FarbdialogTitel()
{
    return QStringLiteral("Andere Farbe wählen...");
}

Frage FarbwahlFrage()
{
    Frage f;
    f.titel = QString::fromLatin1(kProdukt) + QStringLiteral(" - Farbauswahl");
    f.zeilen = QStringList{QStringLiteral("Ja = Farbnamen"), QString(), QStringLiteral("Nein = Farbskala")};
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

std::optional<qint64> Farbauswahl(const Farbwahl &w, qint64 aktuell, bool fragen)
{
    if (fragen) {
        const Antwort a = w.dialoge.frage(FarbwahlFrage());
        if (a == Antwort::Abbrechen)
            return std::nullopt;
        // The dialog's result is returned as it is, even when it equals `aktuell`. With no dialog
        // set, nothing is returned.
        if (a == Antwort::Nein)
            return w.farbdialog ? w.farbdialog(aktuell, FarbdialogTitel()) : std::nullopt;
    }
    // Storing `aktuell` first makes the names window start at the current colour. If the window
    // leaves the store untouched (Abbrechen), the read at the next step gives `aktuell` back and
    // so reports no change.
    GewaehlteFarbeSpeichern(w.store, aktuell);
    if (w.namenfenster)
        w.namenfenster();
    const qint64 neu = GewaehlteFarbe(w.store, aktuell);
    if (neu == aktuell)
        return std::nullopt;
    return neu;
}

} // namespace km
