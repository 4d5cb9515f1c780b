/*
 * Builds the defused copy of a page caught with a foreign change: a yellow banner with a short
 * link list, followed by the page's own HTML with a fixed set of active words renamed regardless
 * of letter case. SeiteSchonEntschaerft recognises a page that already carries the banner by the
 * banner's heading text, so the caller can skip writing a second banner over a page it defused
 * before.
 */
#include "web/seiteentschaerfen.h"

#include "base/datumformat.h"

#include <QUrl>

namespace km {

bool SeiteSchonEntschaerft(const QString &html)
{
    // Matches the heading that SeiteEntschaerfen writes into the banner; any page whose text holds
    // "Adress-Sicherung" anywhere counts as already defused.
    return html.contains(QLatin1String("Adress-Sicherung"));
}

QString ErsetzeOhneGrossKlein(const QString &text, const QString &suche, const QString &ersatz)
{
    // An empty search term returns the text unchanged without calling replace.
    if (suche.isEmpty())
        return text;
    QString s = text;
    s.replace(suche, ersatz, Qt::CaseInsensitive);
    return s;
}

QString SeiteEntschaerfen(const QString &html, const Entschaerfung &e)
{
    QString links = QStringLiteral("<br><b><font color=green face=marlett>6</font></b>");
    // At most the first five visited pages become links: with eight entries only indexes 0 to 4
    // appear. Address and caption are HTML-escaped before they go into the markup.
    for (qsizetype i = 0; i < e.besucht.size() && i < 5; ++i)
        links += QStringLiteral("<br><a href=") + e.besucht.at(i).adresse.toHtmlEscaped() + QStringLiteral(">")
                 + e.besucht.at(i).text.toHtmlEscaped() + QStringLiteral("</a>");
    // The list file becomes a fully encoded file URL, HTML-escaped for the quoted attribute; this
    // "[mehr...]" link always follows the visited ones.
    links += QStringLiteral("<br><a href=\"") + QUrl::fromLocalFile(e.listenDatei).toString(QUrl::FullyEncoded).toHtmlEscaped()
             + QStringLiteral("\">[mehr...]</a>");

    QString h = html;
    static const struct {
        const char *suche, *ersatz;
    } kErsatz[] = {
        {"script", "Xs_cript"}, {"onmouse", "Xo_nmouse"}, {"class", "Xc_lass"}, {"onload", "Xo_nload"},
        {"window.", "Xw_indow."}, {"style", "Xs_tyle"}, {"function()", "Xf_unction()"}, {"Document.write", "XD_ocument.write"},
    };
    // The rules run in table order, each over the result of the one before; the replacement is
    // written as given, so "<SCRIPT>" becomes "<Xs_cript>" and "onMouseOver" becomes
    // "Xo_nmouseOver".
    for (const auto &r : kErsatz)
        h = ErsetzeOhneGrossKlein(h, QLatin1String(r.suche), QLatin1String(r.ersatz));

    // The banner stands in front of the renamed page between two HTML comments. Its heading holds
    // the text SeiteSchonEntschaerft looks for, and the build history in adresszeileVorher goes in
    // as HTML, followed by "...abgebrochen".
    return QStringLiteral("<!-- table-Abschnitt automatisch eingefügt, Anfang --><table width=100% border=1 cellspacing=3 cellpadding=10 "
                          "bordercolor=blue><tr><td bgcolor=yellow><font face=arial><h2>Adress-Sicherung eingeschaltet.</h2>Unvollständige "
                          "Seite (Scripte deaktiviert). Vollständige Seite = Schalter <font color=red><b>''Adress-Sicherung''</b></font> "
                          "ausschalten + <font color=green><b>''Seite rückwärts''</b></font> ")
           + QStringLiteral("<b><font color=green face=marlett>3</font></b>. ") + QStringLiteral("<br>") + e.produkt
           + DatumFormat(e.jetzt, QStringLiteral(" ddd dd.mm.yyyy hh:nn:ss")) + QStringLiteral(". <font color=silver>")
           + e.schalterTipp.toHtmlEscaped() + QStringLiteral("<br>Tipp: Quelltext ''Code'' einsehen unter Menü.</font>")
           + e.adresszeileVorher + QStringLiteral("...abgebrochen") + QStringLiteral("<p>") + links
           + QStringLiteral("</font></td></tr></table><!-- table-Abschnitt automatisch eingefügt, Ende -->") + h;
}

} // namespace km
