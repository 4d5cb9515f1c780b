/*
 * Builds the HTML page that lists the remembered and visited web addresses, and turns it into the
 * bytes written to disk. zeileHtml makes one table row per address: an icon, the title link and a
 * small delete link. WebseitenlisteHtml sorts those rows into the remembered block or the visited
 * block and places both into a fixed page frame, which also holds a start-page link, a temp-folder
 * link and some tips. WebseitenlisteBytes then encodes the finished text. Every check for an
 * existing file goes through the caller's dateiVorhanden callback, and when that callback is empty
 * the check counts as false.
 */
#include "web/webseitenliste.h"

#include "base/pfade.h"
#include "web/adresse.h"

#include <QStringList>
#include <QUrl>

namespace km {

namespace {

// Every attribute value on the page is wrapped in this double quote.
const QString kQ = QStringLiteral("\"");
const QString kMerker = QStringLiteral("Recent_WebMerker");
const QString kBesucht = QStringLiteral("Recent_Webseiten");
// Prefix of the open-list links; the section name is appended directly, as in
// "Öffnen-Liste...Recent_WebMerker".
const QString kOeffnenListe = QStringLiteral("Öffnen-Liste...");

QString esc(const QString &text) { return text.toHtmlEscaped(); }

// `gross` picks the upper-case tag (site icons) or the lower-case one (local paths). Source and
// alt text are escaped, and the alt text gets a fixed prefix about the right mouse button menu.
QString bild(bool gross, const QString &quelle, const QString &alt)
{
    const QString tag = gross ? QStringLiteral("<IMG SRC=") : QStringLiteral("<img src=");
    return tag + kQ + esc(quelle) + kQ + QStringLiteral(" alt=") + kQ + QStringLiteral("Menü_rechte_Maustaste: ") + esc(alt) + kQ
           + QStringLiteral(" WIDTH=20 HEIGHT=20 HSPACE=5 VSPACE=0 BORDER=0>");
}

QString oeffnenListeLink(const QString &liste)
{
    return QStringLiteral("<a href=") + kQ + kOeffnenListe + liste + kQ + QStringLiteral(" title=") + kQ + kOeffnenListe + kQ
           + QStringLiteral(">") + kOeffnenListe + QStringLiteral("</a>");
}

// The icon defaults to the white one. A site icon "<kurzname>_favicon.ico" from the cache folder
// is used only if kurzname is non-empty, has no '/', and the file exists; for example kurzname
// "wiki" needs "wiki_favicon.ico".
QString zeileHtml(const AdressZeile &z, const WebseitenlistenOrt &ort)
{
    QString symbol = QStringLiteral("weiss_favicon.bmp");
    if (!z.kurzname.isEmpty() && !z.kurzname.contains(QLatin1Char('/'))) {
        const QString datei = z.kurzname + QStringLiteral("_favicon.ico");
        if (ort.dateiVorhanden && ort.dateiVorhanden(ort.cacheOrdner + datei))
            symbol = datei;
    }
    QString tag = bild(true, symbol, symbol);
    QString ziel = z.adresse;
    QString zielEsc;
    // For a local path, the icon is the white one if the file exists and the folder icon
    // otherwise. The link then points back at this list page with the jump marker. A path
    // containing '%' is first turned back into a file path.
    if (IstLokalerPfad(z.adresse)) {
        const bool datei = ort.dateiVorhanden && ort.dateiVorhanden(z.adresse);
        tag = bild(false, datei ? QStringLiteral("weiss_favicon.bmp") : ort.cacheOrdner + QStringLiteral("ordner_icon.bmp"), z.adresse);
        const QString pfad = z.adresse.contains(QLatin1Char('%')) ? DateiAusWebadresse(z.adresse) : z.adresse;
        // The jump marker: the guard reads the path after "#Recent_WebMerker#" as it stands.
        zielEsc = esc(QUrl::fromLocalFile(ort.listenDatei).toString(QUrl::FullyEncoded)) + QLatin1Char('#') + kMerker
                  + QLatin1Char('#') + esc(pfad);
    } else {
        zielEsc = esc(ziel);
    }
    QString text = esc(z.text);
    // The title is shown in slate grey from its first '=' onward; for example "Name=Wert" becomes
    // "Name<font color=SlateGray>=Wert</font>".
    text.replace(QLatin1Char('='), QStringLiteral("<font color=SlateGray>="));
    text += QStringLiteral("</font>");
    // The delete link asks for the open-list dialog of the row's own section, so deleting happens
    // in that list and not on this page.
    const QString x = QStringLiteral("<a href=") + kQ + kOeffnenListe + esc(z.abschnitt) + kQ + QStringLiteral(" title=") + kQ
                      + QStringLiteral("Zeile(n) löschen") + kQ + QStringLiteral("><font size=1 color=green> x </font></a>");
    // Remembered rows get a blue "M " in front of their title.
    const bool merker = z.abschnitt == kMerker;
    return QStringLiteral("<tr><td>") + tag + QStringLiteral("</td><td><a href=") + kQ + zielEsc + kQ + QStringLiteral(" title=") + kQ
           + esc(z.adresse) + kQ + QStringLiteral(">") + (merker ? QStringLiteral("<font color=blue>M </font>") : QString()) + text
           + QStringLiteral("</a></td><td>") + x + (merker ? QStringLiteral("</td></tr></tr>") : QStringLiteral("</td></tr>"))
           + QStringLiteral("\r\n");
}

} // namespace

// Rows keep their input order inside each of the two blocks.
QString WebseitenlisteHtml(const QList<AdressZeile> &zeilen, const WebseitenlistenOrt &ort)
{
    QString gemerkt, besucht;
    for (const AdressZeile &z : zeilen)
        (z.abschnitt == kMerker ? gemerkt : besucht) += zeileHtml(z, ort);
    const QString tabelle = QStringLiteral("<table width=100% cellspacing=2 cellpadding=2 border=0>");
    // File URL of the page itself, fully encoded and then HTML-escaped; the start-page link and
    // the temp-folder link add their fragments to it.
    const QString listenUrl = esc(QUrl::fromLocalFile(ort.listenDatei).toString(QUrl::FullyEncoded));
    QStringList z;
    z << QStringLiteral("<!-- Diese Seite wird von ") + esc(ort.produkt) + QStringLiteral(" aktualisiert und überschrieben. -->")
      << QStringLiteral("<html>") << QStringLiteral("<head>") << QStringLiteral("<title>Internet</title>")
      << QStringLiteral("<!-- Zeichensatz -->") << QStringLiteral("<meta http-equiv=Language content=de>")
      << QStringLiteral("<meta http-equiv=Content-Type content=text/html;CHARSET=iso-8859-1>") << QStringLiteral("<style type=text/css>")
      << QStringLiteral("<!--") << QStringLiteral("strong {font-size:8pt; font-family: Arial;color:red; width:100%; }")
      << QStringLiteral("h1  {font-size:30pt; font-family: Arial;color:gold; }")
      << QStringLiteral("A:link {font-family: arial; color: blue; font-size: 16pt; text-decoration: none; width:100%; }")
      << QStringLiteral("A:visited {font-family: arial;color: DarkBlue; font-size: 16pt; text-decoration: none; width:100%; }")
      << QStringLiteral("A:active {font-family: arial;color: black; font-size: 16pt; text-decoration: none; width:100%; }")
      << QStringLiteral("A:hover {font-family: arial;color: red; font-size: 16pt; text-decoration: underline; width:100%; }")
      << QStringLiteral("//-->") << QStringLiteral("</style>") << QStringLiteral("</head>") << QStringLiteral("<body bgcolor=white>")
      << QStringLiteral("<font face=Arial>")
      << QStringLiteral("<font size=5><font color=red>Web</font><font color=gold>seiten</font><font color=blue> Merk-Liste:</font></font><br>")
      << tabelle + QStringLiteral("\r\n") + gemerkt + QStringLiteral("</table><br>") << oeffnenListeLink(kMerker) + QStringLiteral("<p>")
      << QStringLiteral("<font size=5><font color=red>Web</font><font color=gold>seiten</font><font color=blue>-Liste:</font></font><br>")
      << tabelle + QStringLiteral("\r\n") + besucht + QStringLiteral("</table><br>") << oeffnenListeLink(kBesucht) + QStringLiteral("<p>")
      << QString()
      << QStringLiteral("<br><hr><a href=") + kQ + listenUrl + QStringLiteral("#registrierealsstartseite") + kQ
             + QStringLiteral(" >Diese Seite zur Browser-Startseite machen?</a>")
      << QString()
      << QStringLiteral("<br><a href=") + kQ + listenUrl + QLatin1Char('#') + kMerker + QLatin1Char('#') + esc(ort.tempOrdner) + kQ
             + QStringLiteral(" title=Temp_Ordner>Temp-Ordnerpfad öffnen?</a>")
      << QStringLiteral("<font color=silver>Tipp: In Suchmaschinen die Zwischenspeicherungen als Alternative wählen (CACHE und NUR-TEXT, schneller und sicherer weil ohne Bilder/Werbung/...).</font><br>")
      << QStringLiteral("<font color=silver>Bei Internetadressen auf Groß- und Kleinschreibung achten (Aa, Bb, Zz, Ü=UE usw.)</font><br>")
      << QStringLiteral("<font color=silver>(Tipp: Symbol/Icon kopieren, rechte Maustaste = Menü)</font><br>")
      << QStringLiteral("<a target=_blank href=") + kQ + listenUrl + kQ
             + QStringLiteral(" noshade title=Vollbild_Abhaengig_von_Browserversion>[ Offline und Druckvorschau im neuen Fenster ]</a>")
      << QStringLiteral("</font>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    // The lines are joined with CR LF, and one more CR LF ends the text.
    return z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Each UTF-16 unit, or each valid surrogate pair, is decoded to one code point. Code points up to
// 0xFF are the same in ISO-8859-1 and become a single byte. Larger ones become "&#N;", so "€"
// (U+20AC) turns into "&#8364;". A lone surrogate is written as its own number.
QByteArray WebseitenlisteBytes(const QString &html)
{
    QByteArray b;
    b.reserve(html.size());
    for (qsizetype i = 0; i < html.size(); ++i) {
        const char32_t z = html.at(i).isHighSurrogate() && i + 1 < html.size() && html.at(i + 1).isLowSurrogate()
                               ? QChar::surrogateToUcs4(html.at(i), html.at(i + 1))
                               : html.at(i).unicode();
        // A decoded pair used two units, so the low surrogate is skipped here.
        if (z > 0xFFFF)
            ++i;
        if (z <= 0xFF)
            b += char(z);
        else
            b += "&#" + QByteArray::number(quint32(z)) + ';';
    }
    return b;
}

} // namespace km
