/*
 * Assembles album page HTML as lines joined by CR LF. AlbumSeite wraps what an album's pages share
 * (title, header, index, colours) around one page's picture lines, with the same navigation bar
 * above and below them. AlbumIndexzeile and AlbumBildzeile build the single lines a caller joins
 * into the index and picture text. AlbumVorschaukopfText builds the preview header. Page links go
 * through RelativerVerweis of AlbumSeitenname, and shown names through HtmlText.
 */
#include "album/albumseite.h"

#include "album/seitennamen.h"
#include "album/seitenstil.h"
#include "album/seitenverweise.h"
#include "base/datumformat.h"
#include "base/pfade.h"

namespace km {

namespace {

// Every emitted line is separated by CR LF regardless of platform.
const QString kZeile = QStringLiteral("\r\n");
const QString kQ = QStringLiteral("\"");

QString produkt()
{
    return QString::fromLatin1(kProdukt);
}

QString jahr(const QDateTime &zeit)
{
    return QString::number(zeit.date().year());
}

QString navigation(const AlbumSeitenRahmen &r, qsizetype n)
{
    // Neighbour links use the album's base name and digit count, so they match the file names the
    // pages are saved under.
    const auto link = [&](qsizetype nummer) {
        return RelativerVerweis(AlbumSeitenname(r.basis, nummer, r.ziffern));
    };
    // The arrows link to pages n-1 and n+1 between which the page number is shown in the album's
    // random colour.
    return QStringLiteral("<h2 align=right><a target=_self href=") + kQ + link(n - 1) + kQ
           + QStringLiteral("> &#171; </a><font color=#") + r.zufallsfarbe + QStringLiteral("> ") + QString::number(n)
           + QStringLiteral(" </font><a target=_self href=") + kQ + link(n + 1) + kQ + QStringLiteral("> &#187; </a></h2>");
}

} // namespace

QString AlbumSeite(const AlbumSeitenRahmen &r, qsizetype nummer, const QString &bildzeilen)
{
    QString titel = r.titel;
    // CR LF is first reduced to LF so each break becomes a single "<br>" plus CR LF, e.g. "A\r\nB"
    // gives "A<br>\r\nB" rather than a doubled break.
    titel.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    titel.replace(QLatin1Char('\n'), QStringLiteral("<br>\r\n"));
    // Built once and placed both before and after the picture lines.
    const QString nav = navigation(r, nummer);
    QStringList z;
    z << QStringLiteral("<!doctype html public &quot;-//W3C//DTD HTML 4.0 Transitional//EN&quot;>") << QStringLiteral("<html>")
      << QStringLiteral("<!-- autom. erzeugt vom Programm ") + produkt() + QStringLiteral(" -->")
      << QStringLiteral("<!-- ") + produkt() + QStringLiteral(", freie Software, ") + jahr(r.zeit) + QStringLiteral(" -->")
      << QStringLiteral("<head>") << QStringLiteral("<title>Album</title>") << SeitenStilblock() << QStringLiteral("</head>")
      << QStringLiteral("<body title=Menü_re.Maustaste text=black bgcolor=") + r.hintergrund + QStringLiteral(" >")
      << QStringLiteral("<font face=arial size=3>") << titel + QStringLiteral("</font>") << r.kopf << r.index << QString() << nav
      << bildzeilen + QStringLiteral("<br>") << QString() << nav
      << QStringLiteral("<br><font size=1 color=silver title=") + kQ + QStringLiteral("Erstellt mit ") + produkt() + kQ
             + QStringLiteral(">&copy; ") + jahr(r.zeit) + QStringLiteral(" Software: ") + produkt()
             + QStringLiteral(" (freie Software)</font>")
      << QStringLiteral("</font>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    // The trailing CR LF makes the page end with a line break.
    return z.join(kZeile) + kZeile;
}

QString AlbumIndexzeile(const QString &verweis, qsizetype nummer)
{
    return QStringLiteral("- <a  href=") + kQ + verweis + kQ + QStringLiteral(" title=Albumseite><b> ") + QString::number(nummer)
           + QStringLiteral(" </b></a>");
}

QString AlbumBildzeile(const QString &verweis, const QString &name, const QString &attribute)
{
    // The same reference serves as link target and image source, so clicking a picture opens the
    // file itself. The name is HTML-escaped for alt, while attribute is inserted as given and
    // needs its own leading space.
    return QStringLiteral("<a  target=_self href=") + kQ + verweis + kQ + QStringLiteral("><img src=") + kQ + verweis + kQ
           + QStringLiteral(" alt=") + kQ + HtmlText(name) + kQ + attribute + QStringLiteral("></a>");
}

QString AlbumVorschaukopfText(const AlbumVorschaukopf &k, const QString &zufallsfarbe, const QDateTime &zeit)
{
    QStringList z;
    // Pattern, folder and mode text pass through HtmlText; the file pattern is shown in the
    // album's random colour.
    z << QStringLiteral("<font face=arial size=3>") + QString::number(k.bilder) + QStringLiteral(" von ")
             + QString::number(k.dateienImOrdner) + QStringLiteral(" Dateien, Filter <font color=#") + zufallsfarbe
             + QStringLiteral(">") + HtmlText(k.dateimuster) + QStringLiteral("</font><br>")
      << QStringLiteral("<font color=limegreen> Ordner: </font><font color=limegreen>") + HtmlText(k.ordner)
             + QStringLiteral("</font><br>")
      << QStringLiteral("<font size=1 color=silver>Einstellungen Bilder pro Seite:") + QString::number(k.proSeite)
             + QStringLiteral(", Rahmen BxH:") + k.rahmenBreite + QLatin1Char('x') + k.rahmenHoehe + QStringLiteral(" Pixel ")
             + HtmlText(k.modusText) + QStringLiteral("</font><br>")
      << QStringLiteral("<font size=1 color=silver title=") + produkt() + QStringLiteral("_ist_NICHT_verantwortlich_fuer_die_Inhalte>")
             + QStringLiteral("&copy; ") + jahr(zeit) + QStringLiteral(" Erstellt mit ") + produkt()
      << DatumFormat(zeit, QStringLiteral("Ddd dd.mm.yyyy")) + QStringLiteral(" Uhrzeit ") + DatumFormat(zeit, QStringLiteral("hh:mm"))
             + QStringLiteral("<br>") + QStringLiteral("</font><br>")
      << QString();
    // The empty last entry makes the joined header end with CR LF.
    return z.join(kZeile);
}

} // namespace km
