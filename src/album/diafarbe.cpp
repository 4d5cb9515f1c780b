/*
 * Normalises colour text in stages. German colour words become English, English words become
 * colour numbers by plain substring replacement, and any other word is looked up in the colour
 * names table. A pure number is then turned into its code by WertZuCode. DiaSeitenfarbe shapes a
 * "#" value the way a page writes it.
 */
#include "album/diafarbe.h"

#include "accessories/farbtabelle.h"

#include <utility>

namespace km {

namespace {

bool nurZiffern(const QString &t)
{
    // At most 12 digits keeps the value well within toLongLong's range.
    if (t.isEmpty() || t.size() > 12)
        return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

QString DiaFarbfeld(const QString &feld)
{
    static const std::pair<const char *, const char *> kDeutsch[] = {
        {"rot", "red"},       {"weiß", "white"},  {"weiss", "white"}, {"schwarz", "black"}, {"grün", "green"},
        {"gelb", "yellow"},   {"silber", "silver"}, {"blau", "blue"}, {"grau", "gray"},     {"braun", "brown"}};
    static const std::pair<const char *, const char *> kEnglisch[] = {
        {"red", "255"},       {"white", "16777215"}, {"black", "0"},       {"green", "32768"}, {"yellow", "65535"},
        {"silver", "12632256"}, {"blue", "16711680"}, {"gray", "8421504"}, {"brown", "2763429"}};
    QString t = feld.trimmed().toLower();
    for (const auto &[de, en] : kDeutsch)
        t.replace(QString::fromUtf8(de), QString::fromLatin1(en));
    for (const auto &[en, zahl] : kEnglisch)
        t.replace(QString::fromLatin1(en), QString::fromLatin1(zahl));
    if (!nurZiffern(t) && !t.startsWith(QLatin1Char('#'))) {
        const Farbzeile *z = FarbeSuchen(t);
        // FarbeSuchen's row is used only on an exact name match, ignoring case; otherwise the text
        // stays.
        if (z && z->name.compare(t, Qt::CaseInsensitive) == 0)
            t = QString::number(z->wert);
    }
    if (nurZiffern(t))
        return WertZuCode(t.toLongLong());
    // Anything that is not a number ends in upper case, "#" codes included.
    return t.toUpper();
}

QString DiaSeitenfarbe(const QString &feld)
{
    if (!feld.startsWith(QLatin1Char('#')))
        return feld;
    // For example "#ABC" becomes "#abc000"; longer values are not cut.
    return feld.toLower().leftJustified(7, QLatin1Char('0'));
}

} // namespace km
