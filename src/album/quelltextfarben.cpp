/*
 * Splits HTML source into tags and the text between them, appends each piece to the output and
 * records a coloured range for every piece that is not blank. tagArt and textArt pick a kind by
 * simple substring tests. QuelltextFormat maps each kind to a colour, font, size and weight. The
 * loop calls the optional progress and abort hooks of Seitenablauf.
 */
#include "album/quelltextfarben.h"

namespace km {

namespace {

Quelltextart tagArt(QStringView tag)
{
    const auto hat = [&](QLatin1String s) { return tag.contains(s, Qt::CaseInsensitive); };
    // The first nine characters cover both "<script" and "</script", so opening and closing script
    // tags both come out red.
    if (tag.left(9).contains(QLatin1String("script"), Qt::CaseInsensitive))
        return Quelltextart::Skript;
    if (tag.startsWith(QLatin1String("<img"), Qt::CaseInsensitive) || (tag.startsWith(QLatin1String("<!-")) && hat(QLatin1String("+++")))
        || hat(QLatin1String("href=")) || hat(QLatin1String("/a>")))
        return Quelltextart::Verweis;
    return Quelltextart::Tag;
}

bool istAbsatzTag(QStringView tag)
{
    return tag.startsWith(QLatin1String("<br"), Qt::CaseInsensitive) || tag.startsWith(QLatin1String("<p"), Qt::CaseInsensitive);
}

// Text between two tags; nothing for blanks and line breaks.
bool textArt(QStringView text, Quelltextart &art)
{
    if (text.trimmed().isEmpty())
        return false;
    const auto hat = [&](QLatin1String s) { return text.contains(s); };
    // Style rules such as "a {color: red}" count as script, as do lines with ";" and "()" or with
    // "';".
    if ((hat(QLatin1String("{")) && hat(QLatin1String(":"))) || (hat(QLatin1String(";")) && hat(QLatin1String("()")))
        || hat(QLatin1String("';")))
        art = Quelltextart::Skript;
    else if (hat(QLatin1String("//")) && hat(QLatin1String("-->")))
        art = Quelltextart::Tag;
    else
        art = Quelltextart::Text;
    return true;
}

} // namespace

Quelltextformat QuelltextFormat(Quelltextart art)
{
    switch (art) {
    case Quelltextart::Tag:
        return {QColor(128, 128, 128), QStringLiteral("Courier"), 10, false};
    case Quelltextart::Skript:
        return {QColor(255, 0, 0), QStringLiteral("Courier"), 10, false};
    case Quelltextart::Verweis:
        return {QColor(0, 0, 255), QStringLiteral("Courier"), 14, false};
    case Quelltextart::Text:
        break;
    }
    return {QColor(0, 0, 0), QStringLiteral("Arial"), 12, true};
}

QuelltextFarbung QuelltextFaerben(const QString &html, const Seitenablauf &ablauf)
{
    QString quelle = html;
    // A line break between adjacent tags gives one tag per line; all ranges refer to this changed
    // text.
    quelle.replace(QStringLiteral("><"), QStringLiteral(">\n<"));
    QuelltextFarbung f;
    f.text.reserve(quelle.size() + quelle.size() / 32);
    const auto anhaengen = [&f](QStringView teil, bool farbig, Quelltextart art) {
        if (teil.isEmpty())
            return;
        if (farbig)
            f.bereiche.append({f.text.size(), teil.size(), art});
        f.text += teil;
    };
    qsizetype pos = 0, tags = 0;
    const QStringView q(quelle);
    while (pos < q.size()) {
        const qsizetype auf = q.indexOf(QLatin1Char('<'), pos);
        // A "<" with no ">" after it makes the rest of the source, "<" included, one text piece
        // and ends the loop.
        const qsizetype zu = auf < 0 ? -1 : q.indexOf(QLatin1Char('>'), auf + 1);
        const QStringView zwischen = q.mid(pos, (zu < 0 ? q.size() : auf) - pos);
        Quelltextart art = Quelltextart::Text;
        const bool farbig = textArt(zwischen, art);
        anhaengen(zwischen, farbig, art);
        if (zu < 0)
            break;
        if (ablauf.weiter && !ablauf.weiter()) {
            f.abgebrochen = true;
            // On abort, the remaining source from the current tag on is appended without any
            // ranges.
            f.text += q.mid(auf);
            break;
        }
        if (ablauf.fortschritt && ++tags % 50 == 0)
            ablauf.fortschritt(int(100 * zu / q.size()));
        const QStringView tag = q.mid(auf, zu + 1 - auf);
        // A "<br" or "<p" tag starts a new line, unless the output is empty or already ends in a
        // line break.
        if (istAbsatzTag(tag) && !f.text.isEmpty() && !f.text.endsWith(QLatin1Char('\n')))
            f.text += QLatin1Char('\n');
        anhaengen(tag, true, tagArt(tag));
        pos = zu + 1;
    }
    return f;
}

} // namespace km
