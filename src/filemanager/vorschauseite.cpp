#include "filemanager/vorschauseite.h"

#include "base/pfade.h"

#include <QStringList>
#include <QUrl>

namespace km {

QString VorschauSeite(const QString &pfad)
{
    const QString url = QUrl::fromLocalFile(pfad).toString(QUrl::FullyEncoded).toHtmlEscaped();
    const QString alt = (Dateinamenteil(pfad) + QStringLiteral(" öffnen... / Menü mit re. Maustaste")).toHtmlEscaped();
    const QStringList zeilen = {
        QStringLiteral("<!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0 Transitional//EN&quot;><html><head><title>Vorschau</title>"),
        QStringLiteral("<meta http-equiv=Page-Exit content=blendTrans(Duration=0.3,Transition=12)>"),
        QStringLiteral("<style type=text/css>"),
        QStringLiteral("<!--"),
        QStringLiteral("A:link {font-family: verdana; color: limegreen; text-decoration: none;}"),
        QStringLiteral("A:visited {font-family: verdana;color: SlateGray; text-decoration: none;}"),
        QStringLiteral("A:active {font-family: verdana;color: red; text-decoration: none;}"),
        QStringLiteral("A:hover {font-family: verdana;color: navy; text-decoration: underline; background:yellow}"),
        QStringLiteral("//-->"),
        QStringLiteral("</style>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body title=Menü_re.Maustaste>"),
        QStringLiteral("<font face=arial size=2 color=silver>"),
        QString(),
        QStringLiteral("<a target=_self href=\"") + url + QStringLiteral("\"><img src=\"") + url + QStringLiteral("\" alt=\"") + alt
            + QStringLiteral("\" border=0 vspace=0 hspace=0 width=100% height=100%></a>"),
        QString(),
        QStringLiteral("<center>Menü: rechte Maustaste</center>"),
        QStringLiteral("</font></body></html>")};
    return zeilen.join(QStringLiteral("\r\n"));
}

QString VorschauSeitenPfad(const QString &tempOrdner)
{
    return tempOrdner + QStringLiteral("~VorschaufensterKopieren.html");
}

} // namespace km
