/*
 * Produces what the slide-show window's web view and cross-fade need for one file: the HTML page
 * that stretches the file across the window, the paths of its pages in the work folder, a
 * placeholder drawing for missing files, and the decoded picture. DiaFensterSeite takes its margin
 * from DiaBildrand and falls back to the placeholder path the caller puts into the request.
 * DiaErsatzbildPfad writes the drawing that path can point to. DiaBildLesen works on its own and
 * reads only the file itself.
 */
#include "album/diafensterseite.h"

#include "album/diaeffekte.h"
#include "album/seitendatei.h"
#include "album/seitenstil.h"
#include "album/seitenverweise.h"
#include "base/pfade.h"

#include <QFileInfo>
#include <QImageReader>
#include <QStringList>

#include <cmath>

namespace km {

// Example: an area 445 pixels high gives (445 - 45) / 16 = 25. 85 gives 2.5, which rounds to 2,
// and 69 gives 1.5, which also rounds to 2. Areas of 45 pixels or less give 0.
int DiaBildrand(int bildflaecheHoehe)
{
    const double rand = (bildflaecheHoehe - 45) / 8.0 / 2.0;
    if (rand <= 0)
        return 0;
    return static_cast<int>(std::nearbyint(rand)); // the default rounding mode: half to even
}

// Without an effect the page is white and the picture fills the full height with no margin. Effect
// 25 takes 87% of the height and the other effects 80%, on a dark background with the margin above
// and below. A hidden bar overrides both to 100% and no margin.
QString DiaFensterSeite(const DiaSeitenWunsch &w)
{
    const QString q = QStringLiteral("\"");
    const bool ohne = w.effekt == kDiaOhneEffekt;
    QString hintergrund = ohne ? QStringLiteral("white") : QStringLiteral("#000030");
    QString hoehe = ohne ? QStringLiteral("100%") : w.effekt == 25 ? QStringLiteral("87%") : QStringLiteral("80%");
    int rand = ohne ? 0 : DiaBildrand(w.bildflaecheHoehe);
    if (!w.leisteSichtbar) {
        hoehe = QStringLiteral("100%");
        rand = 0;
    }
    // An empty path or one that is no existing file shows the placeholder instead; image and link
    // both point to the same chosen file.
    const QString datei = !w.pfad.isEmpty() && QFileInfo(w.pfad).isFile() ? w.pfad : w.ersatzbild;
    const QString verweis = DateiVerweis(datei);
    // The tooltip names the requested file even when the placeholder is shown, and is empty while
    // the bar is hidden.
    const QString alt = w.leisteSichtbar ? HtmlText(Dateinamenteil(w.pfad) + QStringLiteral(" öffnen... / Menü mit re. Maustaste")) : QString();

    QStringList z;
    z << QStringLiteral("<!DOCTYPE HTML PUBLIC ") + q + QStringLiteral("-//W3C//DTD HTML 4.0 Transitional//EN") + q + QStringLiteral(">")
      << QStringLiteral("<html><head><title>Vorschau</title>");
    // Only effects for which DiaSeitenausgangZeile gives a line get that line in the head.
    const QString ausgang = DiaSeitenausgangZeile(w.effekt);
    if (!ausgang.isEmpty())
        z << ausgang;
    z << QStringLiteral("<!-- Direckt von Datei, expires content=Sek. -->")
      << QStringLiteral("<meta http-equiv=cache-control content=no-cache>") << QStringLiteral("<meta http-equiv=expires content=0>")
      << SeitenStilblock() << DiaEffektStil(w.effekt, w.zufall) << QString() << QStringLiteral("</head>")
      << QStringLiteral("<body bgcolor=") + hintergrund + QStringLiteral(">") << QStringLiteral("<font face=arial size=2 color=silver>")
      << QString()
      << QStringLiteral("<a target=_self href=") + q + verweis + q + QStringLiteral("><img") + QStringLiteral(" src=") + q + verweis + q
             + QStringLiteral(" alt=") + q + alt + q + QStringLiteral(" border=0") + QStringLiteral(" vspace=") + QString::number(rand)
             + QStringLiteral(" hspace=0") + QStringLiteral(" width=") + q + QStringLiteral("100%") + q + QStringLiteral(" height=") + q + hoehe
             + q + QStringLiteral("></a>")
      << QString() << QStringLiteral("<center>Menü: rechte Maustaste</center>") << QStringLiteral("</font></body></html>");
    return z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString DiaFensterSeitenPfad(const QString &tempOrdner, int art)
{
    // Any art other than 1 or 2 falls back to the window's own page, whose name has no number.
    const QString zusatz = art == 1 ? QStringLiteral("1") : art == 2 ? QStringLiteral("2") : QString();
    return tempOrdner + QStringLiteral("~VorschaufensterAlbum") + zusatz + QStringLiteral(".html");
}

QString DiaErsatzbildSvg()
{
    return QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\" viewBox=\"0 0 400 300\">\n"
        "<rect width=\"400\" height=\"300\" fill=\"#202040\"/>\n"
        "<rect x=\"40\" y=\"40\" width=\"320\" height=\"220\" fill=\"none\" stroke=\"#808080\" stroke-width=\"6\"/>\n"
        "<line x1=\"40\" y1=\"40\" x2=\"360\" y2=\"260\" stroke=\"#a04040\" stroke-width=\"6\"/>\n"
        "<line x1=\"360\" y1=\"40\" x2=\"40\" y2=\"260\" stroke=\"#a04040\" stroke-width=\"6\"/>\n"
        "<text x=\"200\" y=\"290\" font-family=\"sans-serif\" font-size=\"18\" fill=\"#c0c0c0\" text-anchor=\"middle\">"
        "Datei nicht gefunden</text>\n"
        "</svg>\n");
}

QString DiaErsatzbildPfad(const QString &tempOrdner)
{
    const QString pfad = tempOrdner + QStringLiteral("~DiaErsatzbild.svg");
    // Written only when the file is missing. The write's result is ignored, so the path comes back
    // even if writing failed.
    if (!QFileInfo(pfad).isFile())
        (void)SeiteSchreiben(pfad, DiaErsatzbildSvg().toUtf8());
    return pfad;
}

QImage DiaBildLesen(const QString &pfad, const QSize &flaeche, int grenzeMB)
{
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
        return QImage();
    QImageReader leser(pfad);
    // The limit is in megabytes; a picture that needs more to decode fails in read and yields a
    // null picture.
    leser.setAllocationLimit(grenzeMB);
    leser.setAutoTransform(true);
    if (!leser.canRead())
        return QImage();
    const QSize groesse = leser.size();
    // Only pictures larger than the area on either axis are shrunk, scaled with the aspect kept so
    // they cover the area on both axes: 4000 x 3000 for an 800 x 800 area decodes at 1066 x 800.
    // The 1 x 1 floor keeps a very thin picture from scaling to zero.
    if (groesse.isValid() && flaeche.isValid() && !flaeche.isEmpty()
        && (groesse.width() > flaeche.width() || groesse.height() > flaeche.height()))
        leser.setScaledSize(groesse.scaled(flaeche, Qt::KeepAspectRatioByExpanding).expandedTo(QSize(1, 1)));
    QImage bild;
    if (!leser.read(&bild))
        return QImage();
    return bild;
}

} // namespace km
