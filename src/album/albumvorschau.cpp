/*
 * Builds the two preview pages of the album window as CRLF-joined HTML text, and names the files
 * they go to inside a given work folder. AlbumBildvorschau uses one file address for both the link
 * and the image, so clicking the picture opens that same file. AlbumTitelvorschau brings the
 * title's line breaks to one form, turns those inside a font block into "<br>" and places the text
 * on the given background. Both pages share one header string and the common style block, and both
 * end with a trailing CRLF.
 */
#include "album/albumvorschau.h"

#include "album/seitenstil.h"
#include "album/seitenverweise.h"
#include "base/pfade.h"

#include <QFileInfo>
#include <QStringList>

namespace km {

namespace {

// Every page line is joined with this CRLF, and one more CRLF follows the last line.
const QString kZeile = QStringLiteral("\r\n");
const QString kKopf = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0 Transitional//EN&quot;><html><head><title>Vorschau</title>");

} // namespace

QString AlbumBildvorschau(const QString &pfad, const QString &ersatzbild)
{
    // The empty check comes first, so no file info is built for an empty path; isFile also rejects
    // folders and missing paths, so either case shows the substitute picture.
    const QString bild = !pfad.isEmpty() && QFileInfo(pfad).isFile() ? pfad : ersatzbild;
    const QString verweis = DateiVerweis(bild);
    QStringList z;
    z << kKopf << QStringLiteral("<meta http-equiv=Page-Exit content=blendTrans(Duration=0.3,Transition=12)>") << SeitenStilblock()
      << QStringLiteral("</head>") << QStringLiteral("<body title=Menü_re.Maustaste>")
      << QStringLiteral("<font face=arial size=2 color=silver>") << QString()
      << QStringLiteral("<a target=_self href=\"") + verweis + QStringLiteral("\"><img src=\"") + verweis + QStringLiteral("\" alt=\"")
             + HtmlText(Dateinamenteil(bild) + QStringLiteral(" öffnen... / Menü mit re. Maustaste"))
             + QStringLiteral("\" border=0 vspace=0 hspace=0 width=\"100%\" height=\"100%\"></a>")
      << QString() << QStringLiteral("<center>Menü: rechte Maustaste</center>") << QStringLiteral("</font></body></html>");
    return z.join(kZeile) + kZeile;
}

QString AlbumBildvorschauPfad(const QString &tempOrdner)
{
    // The folder is concatenated as given, so it must already end with a separator.
    return tempOrdner + QStringLiteral("~VorschaufensterAlbum.html");
}

QString AlbumTitelvorschau(const QString &titel, const QString &hintergrund)
{
    QString t = titel;
    // Breaks first become a single "\n", so the later steps count and convert each break once.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only the text from the first "<font" tag onwards has its breaks turned into "<br>", and text
    // before it keeps plain breaks; for example "A\n<font face=x>B\nC" becomes "A\n<font
    // face=x>B<br>C".
    if (t.contains(QLatin1String("<font face"), Qt::CaseInsensitive)) {
        const qsizetype ab = t.indexOf(QLatin1String("<font"), 0, Qt::CaseInsensitive);
        t = t.left(ab) + t.mid(ab).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    }
    // A break found after the first character earns one extra trailing break; a title with no
    // break, or whose only break is at position 0, gets none.
    if (t.indexOf(QLatin1Char('\n'), 1) > 0)
        t += QLatin1Char('\n');
    // All remaining plain breaks go back to CRLF, matching the joined page lines.
    t.replace(QLatin1Char('\n'), kZeile);
    QStringList z;
    z << kKopf << SeitenStilblock() << QStringLiteral("</head>")
      << QStringLiteral("<body text=black bgcolor=") + hintergrund + QStringLiteral(" >") << QStringLiteral("<font face=arial size=3>")
      << t << QStringLiteral("</body></html>");
    return z.join(kZeile) + kZeile;
}

QString AlbumTitelvorschauPfad(const QString &tempOrdner)
{
    return tempOrdner + QStringLiteral("~VorschauAlbumTitel.html");
}

} // namespace km
