/*
 * Paragraph indent steps in twips, the choice the bullet switch makes from the selection's bullet
 * state, and the message shown when that state is mixed.
 */
#include "texttools/absatzformat.h"

namespace km {

int Linkszug(int einzugTwips)
{
    const int neu = einzugTwips - kZugTwips;
    return neu <= 0 ? 0 : neu;
}

int Rechtszug(int einzugTwips, int breiteTwips)
{
    const int neu = qMax(0, einzugTwips) + kZugTwips;
    // Example: indent 8600 and width 9000 give 9100, which reaches the width, so the result is 0;
    // a negative indent counts as 0 first.
    return neu >= breiteTwips ? 0 : neu;
}

Punkteschritt PunkteSchritt(const QVariant &bullet)
{
    if (!bullet.isValid())
        return Punkteschritt::Gemischt;
    return bullet.toBool() ? Punkteschritt::Aus : Punkteschritt::An;
}

Frage PunkteGemischtFrage(const QString &beschriftung)
{
    Frage f;
    f.titel = beschriftung + QStringLiteral(" - Kritzmappe3");
    f.symbol = Symbol::Information;
    f.zeilen = {QStringLiteral("Gemischte Auswahl. Keine eindeutigen Aufzählungszeichen möglich."), QString(),
                QStringLiteral("Tipp: Eine andere Auswahlmarkierung versuchen.")};
    return f;
}

} // namespace km
