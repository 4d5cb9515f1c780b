#include "album/albumfilter.h"

#include <QRegularExpression>

namespace km {

namespace {

QString regelAusMuster(const QString &teil)
{
    QString r = QStringLiteral("^");
    for (QChar c : teil) {
        if (c == QLatin1Char('*'))
            r += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            r += QLatin1Char('.');
        else
            r += QRegularExpression::escape(QString(c));
    }
    return r + QLatin1Char('$');
}

} // namespace

QString AlbumBilderfilter()
{
    return QStringLiteral("*.bmp;*.j*pg;*.png;*.g*f;*.ico;*.cur;(Einige Bildformate)");
}

QString AlbumAlleBilder()
{
    return QStringLiteral("*.bmp;*.j*pg;*.jpeg;*.png;*.g*f;*.ico;*.cur;*.webp;*.svg;(Bilder)");
}

AlbumFilter::AlbumFilter(const QString &filterzeile)
{
    QString m = filterzeile;
    m.replace(QLatin1Char(' '), QLatin1Char('*'));
    m = QLatin1Char('*') + m + QLatin1Char('*');
    while (m.contains(QLatin1String("**")))
        m.replace(QStringLiteral("**"), QStringLiteral("*"));
    m_muster = m;
    m_ohneMini = filterzeile.contains(QLatin1String("bilder ohne mini"), Qt::CaseInsensitive);
    for (const QString &teil : m.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (teil.contains(QLatin1Char('(')) || teil.contains(QLatin1Char(')')))
            continue;
        if (teil == QLatin1String("*.*") || teil == QLatin1String("*"))
            m_alle = true;
        m_regeln << QRegularExpression(regelAusMuster(teil), QRegularExpression::CaseInsensitiveOption
                                                                  | QRegularExpression::DotMatchesEverythingOption);
    }
}

bool AlbumFilter::passt(const QString &dateiname) const
{
    if (m_ohneMini && dateiname.contains(QLatin1String("mini2"), Qt::CaseInsensitive))
        return false;
    if (m_alle)
        return true;
    return std::any_of(m_regeln.cbegin(), m_regeln.cend(),
                       [&](const QRegularExpression &re) { return re.match(dateiname).hasMatch(); });
}

} // namespace km
