#include "accessories/updateversion.h"

#include <QStringList>

#include <limits>

namespace km {

namespace {

constexpr qint64 kTeilGrenze = 999'999'999;

// A leading decimal number: blanks, tabs and line breaks before it are
// skipped, one sign is allowed, everything after the digits is ignored.
qint64 fuehrendeZahl(const QString &teil)
{
    qsizetype i = 0;
    while (i < teil.size() && (teil.at(i) == QLatin1Char(' ') || teil.at(i) == QLatin1Char('\t')
                               || teil.at(i) == QLatin1Char('\r') || teil.at(i) == QLatin1Char('\n')))
        ++i;
    bool negativ = false;
    if (i < teil.size() && (teil.at(i) == QLatin1Char('-') || teil.at(i) == QLatin1Char('+'))) {
        negativ = teil.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 wert = 0;
    for (; i < teil.size(); ++i) {
        const char16_t z = teil.at(i).unicode();
        if (z < u'0' || z > u'9')
            break;
        wert = std::min(kTeilGrenze, wert * 10 + (z - u'0'));
    }
    return negativ ? -wert : wert;
}

qint64 zehnHochStellen(qint64 zahl)
{
    qint64 f = 10;
    for (zahl = zahl < 0 ? -zahl : zahl; zahl >= 10; zahl /= 10)
        f *= 10;
    return f;
}

qint64 saettigen(__int128 wert)
{
    constexpr qint64 oben = std::numeric_limits<qint64>::max();
    constexpr qint64 unten = std::numeric_limits<qint64>::min();
    if (wert > oben)
        return oben;
    if (wert < unten)
        return unten;
    return qint64(wert);
}

} // namespace

QString Versionsnummer::text() const
{
    return QString::number(major) + QLatin1Char('.') + QString::number(minor) + QLatin1Char('.') + QString::number(revision);
}

Versionsnummer VersionZerlegen(const QString &text)
{
    QString ohne = text;
    ohne.remove(QLatin1Char(' '));
    const QStringList teile = ohne.split(QLatin1Char('.'));
    const qsizetype punkte = teile.size() - 1;
    Versionsnummer v;
    v.major = fuehrendeZahl(teile.value(0));
    if (punkte >= 1)
        v.minor = fuehrendeZahl(teile.value(1));
    if (punkte >= 2)
        v.revision = fuehrendeZahl(teile.value(2));
    if (punkte >= 3)
        v.revision += fuehrendeZahl(teile.value(3));
    return v;
}

qint64 VersionsDifferenz(const Versionsnummer &neuer, const Versionsnummer &aelter, const Versionsnummer &fBasis)
{
    const __int128 f = zehnHochStellen(fBasis.revision);
    const __int128 grob = 100 * (__int128(neuer.major) - aelter.major) + 10 * (__int128(neuer.minor) - aelter.minor);
    return saettigen(f * grob + (__int128(neuer.revision) - aelter.revision));
}

} // namespace km
