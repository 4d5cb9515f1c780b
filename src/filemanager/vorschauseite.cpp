/*
 * Builds and writes the HTML preview page for one file. VorschauSeite assembles the page from
 * fixed lines plus the shared style block. VorschauSeiteSchreiben first settles which file to
 * show, putting the placeholder picture in for a missing one, then writes the page as UTF-8.
 */
#include "filemanager/vorschauseite.h"

#include "album/seitenstil.h"

#include "base/pfade.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <QUrl>

namespace km {

QString VorschauSeite(const QString &pfad)
{
    // The path is percent-encoded as a file URL and then HTML-escaped, so quotes or ampersands in
    // it cannot end the attribute early.
    const QString url = QUrl::fromLocalFile(pfad).toString(QUrl::FullyEncoded).toHtmlEscaped();
    const QString alt = (Dateinamenteil(pfad) + QStringLiteral(" öffnen... / Menü mit re. Maustaste")).toHtmlEscaped();
    QStringList zeilen = {
        QStringLiteral("<!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0 Transitional//EN&quot;><html><head><title>Vorschau</title>"),
        QStringLiteral("<meta http-equiv=Page-Exit content=blendTrans(Duration=0.3,Transition=12)>")};
    zeilen << SeitenStilblock();
    zeilen << QStringList{
        QStringLiteral("</head>"),
        QStringLiteral("<body title=Menü_re.Maustaste>"),
        QStringLiteral("<font face=arial size=2 color=silver>"),
        QString(),
        QStringLiteral("<a target=_self href=\"") + url + QStringLiteral("\"><img src=\"") + url + QStringLiteral("\" alt=\"") + alt
            + QStringLiteral("\" border=0 vspace=0 hspace=0 width=100% height=100%></a>"),
        QString(),
        QStringLiteral("<center>Menü: rechte Maustaste</center>"),
        QStringLiteral("</font></body></html>")};
    // With CR LF between lines and none after the last one.
    return zeilen.join(QStringLiteral("\r\n"));
}

QString VorschauSeitenPfad(const QString &tempOrdner)
{
    // Plain concatenation, so tempOrdner has to end with "/".
    return tempOrdner + QStringLiteral("~VorschaufensterKopieren.html");
}

QString VorschauSeiteSchreiben(const QString &seite, const QString &pfad, const QString &tempOrdner)
{
    QString p = pfad;
    // A folder also fails isFile and gets the placeholder.
    if (p.isEmpty() || !QFileInfo(p).isFile()) {
        p = tempOrdner + QStringLiteral("LeeresFarbbild.bmp");
        QImage bild(16, 16, QImage::Format_RGB32);
        bild.fill(QColor(0xFF, 0, 0));
        bild.save(p, "BMP");
    }
    QFile f(seite);
    // When the page file cannot be opened nothing is written, but the shown file is still
    // returned.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(VorschauSeite(p).toUtf8());
    return p;
}

} // namespace km
