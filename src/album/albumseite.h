#pragma once

// The text of one album page: head, title, index of all pages, navigation,
// the picture lines of this page and the credit line.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace km {

// What every page of one album shares.
struct AlbumSeitenRahmen
{
    QString hintergrund;   // "#RRGGBB"
    QString titel;         // HTML; line breaks become "<br>" + line break
    QString kopf;          // "<p>" when saving, the preview header otherwise
    QString index;         // the index lines and the closing "-", joined by CR LF
    QString basis;         // album name, for the navigation links
    int ziffern = 3;       // digits of the page numbers in file names
    QString zufallsfarbe;  // hexadecimal digits of the page-number colour
    QDateTime zeit;        // the year of the credit lines
};

// Page `nummer` (1-based) with its picture lines (each ending in CR LF,
// or empty). The text ends with CR LF.
QString AlbumSeite(const AlbumSeitenRahmen &r, qsizetype nummer, const QString &bildzeilen);

// One index line: "- <a  href="page" title=Albumseite><b> n </b></a>".
QString AlbumIndexzeile(const QString &verweis, qsizetype nummer);

// One picture line: "<a  target=_self href="ref"><img src="ref" alt="name" ...></a>".
QString AlbumBildzeile(const QString &verweis, const QString &name, const QString &attribute);

// The header of a preview album in place of "<p>".
struct AlbumVorschaukopf
{
    qsizetype bilder = 0;        // taken pictures
    qsizetype dateienImOrdner = 0;
    QString dateimuster;         // the file pattern of the filter
    QString ordner;
    int proSeite = 30;
    QString rahmenBreite, rahmenHoehe;
    QString modusText;           // tooltip of the active mode switch
};
QString AlbumVorschaukopfText(const AlbumVorschaukopf &k, const QString &zufallsfarbe, const QDateTime &zeit);

} // namespace km
