#pragma once

// The filter line of the album window: ";"-separated patterns with "*"
// and "?", a part in parentheses is a description that matches nothing,
// a blank matches anything, and "Bilder ohne Mini" leaves out the "mini2"
// thumbnails.

#include <QList>
#include <QRegularExpression>
#include <QString>

namespace km {

// The window's filter row for some picture formats
// ("*.bmp;*.j*pg;*.png;*.g*f;*.ico;*.cur;(Einige Bildformate)").
QString AlbumBilderfilter();
// Every picture format a web view shows (km3 uses it): the row above and
// "*.jpeg", "*.webp", "*.svg".
QString AlbumAlleBilder();

class AlbumFilter
{
public:
    explicit AlbumFilter(const QString &filterzeile);
    // The file pattern: blanks as "*", wrapped in "*", "**" as "*".
    QString muster() const { return m_muster; }
    // Letter case is ignored, as the listing of the old platform did.
    bool passt(const QString &dateiname) const;

private:
    QString m_muster;
    QList<QRegularExpression> m_regeln; // the parts
    bool m_alle = false;
    bool m_ohneMini = false;
};

} // namespace km
