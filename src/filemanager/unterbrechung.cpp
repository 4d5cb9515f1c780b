/*
 * Builds the interruption question from an optional message and asks it; WeiterFragen treats any
 * answer but Abbrechen as going on.
 */
#include "filemanager/unterbrechung.h"

#include "base/pfade.h"

namespace km {

Frage WeiterFrage(const QString &meldung)
{
    Frage f;
    f.titel = QString::fromLatin1(kProdukt);
    if (!meldung.isEmpty())
        f.zeilen << meldung << QString();
    f.zeilen << QStringLiteral("Der Vorgang wurde durch eine Eingabe unterbrochen.") << QString() << QStringLiteral("Weiter?");
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

bool WeiterFragen(Dialoge &dialoge, const QString &meldung)
{
    return dialoge.frage(WeiterFrage(meldung)) != Antwort::Abbrechen;
}

} // namespace km
