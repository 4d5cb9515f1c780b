/*
 * Keeps the error list as one string with the newest entry first: each entry is stamped with the
 * time from the injected clock, formatted by DatumFormat, and put in front after the older text
 * has been cut back.
 */
#include "base/fehlerliste.h"

#include "base/datumformat.h"
#include "base/uhr.h"

namespace km {

namespace {
constexpr qsizetype kHoechstlaenge = 10000;
}

Fehlerliste::Fehlerliste(const Uhr &uhr)
    : m_uhr(uhr)
{
}

void Fehlerliste::hinzufuegen(const QString &meldung)
{
    // The cut comes before the new entry is added, so the stored text can exceed the limit by one
    // entry plus "..."; 10050 old characters become 10000 plus "..." and then the entry.
    if (m_text.size() > kHoechstlaenge) {
        qsizetype schnitt = kHoechstlaenge;
        // Never split a character that takes two UTF-16 units.
        if (m_text.at(schnitt - 1).isHighSurrogate())
            --schnitt;
        m_text = m_text.left(schnitt) + QStringLiteral("...");
    }
    const QString eintrag = DatumFormat(m_uhr.jetzt(), QStringLiteral("yyyy-mm-dd ddd hh:nn:ss"))
        + QStringLiteral("  ") + meldung + QLatin1Char('\n');
    m_text.prepend(eintrag);
}

void Fehlerliste::anhaengen(const QString &text)
{
    m_text += text;
}

QString Fehlerliste::meldung(int nummer, const QString &beschreibung, const QString &vorgang)
{
    return QString::number(nummer) + QStringLiteral(" = ") + beschreibung + QStringLiteral(", ") + vorgang;
}

QString Fehlerliste::meldung(const Fehler &fehler, const QString &vorgang)
{
    return meldung(fehler.nummer, fehler.text, vorgang);
}

} // namespace km
