/*
 * Qt tests for WebseitenlisteHtml, which writes the HTML page that lists remembered and visited
 * pages, and for WebseitenlisteBytes, which encodes that page. ort builds a list location with
 * fixed cache, list and temp folders and a file check that is true only for the paths it is given.
 * zeile builds one AdressZeile. Each zeilen row renders a one-line list and checks both the exact
 * HTML of the row and which of the two tables holds it.
 */
#include "testmain.h"

#include "web/webseitenliste.h"

#include <QSet>

// Registers AdressZeile with QMetaType so it can serve as a QTest column.
Q_DECLARE_METATYPE(km::AdressZeile)

using namespace km;

namespace {

// With the default empty set, no file exists, so every favicon falls back to the default icon.
WebseitenlistenOrt ort(QSet<QString> dateien = {})
{
    WebseitenlistenOrt o;
    o.produkt = QStringLiteral("Kritzmappe3");
    o.cacheOrdner = QStringLiteral("/c/");
    o.listenDatei = QStringLiteral("/c/Webseiten_Liste.html");
    o.tempOrdner = QStringLiteral("/t/");
    o.dateiVorhanden = [dateien](const QString &p) { return dateien.contains(p); };
    return o;
}

AdressZeile zeile(const char *text, const char *adresse, const char *abschnitt, const char *kurz)
{
    AdressZeile z;
    z.text = QString::fromUtf8(text);
    z.adresse = QString::fromUtf8(adresse);
    z.abschnitt = QString::fromUtf8(abschnitt);
    z.kurzname = QString::fromUtf8(kurz);
    return z;
}

} // namespace

class TestWebseitenliste : public QObject
{
    Q_OBJECT
private slots:
    void leereListen()
    {
        // With no lines, both tables are written empty.
        const QString s = WebseitenlisteHtml({}, ort());
        const QString tabelle = QStringLiteral("<table width=100% cellspacing=2 cellpadding=2 border=0>\r\n</table><br>");
        QCOMPARE(s.count(tabelle), 2);
        // The remembered-pages table comes with a link that opens its list by section name, and so
        // does the visited-pages table.
        QVERIFY(s.contains(QStringLiteral("Merk-Liste:</font></font><br>\r\n") + tabelle
                           + QStringLiteral("\r\n<a href=\"Öffnen-Liste...Recent_WebMerker\" title=\"Öffnen-Liste...\">Öffnen-Liste...</a><p>\r\n")));
        QVERIFY(s.contains(QStringLiteral("-Liste:</font></font><br>\r\n") + tabelle
                           + QStringLiteral("\r\n<a href=\"Öffnen-Liste...Recent_Webseiten\" title=\"Öffnen-Liste...\">Öffnen-Liste...</a><p>\r\n")));
        // The page starts with a notice that it is generated and overwritten.
        QVERIFY(s.startsWith(QStringLiteral("<!-- Diese Seite wird von Kritzmappe3 aktualisiert und überschrieben. -->\r\n<html>\r\n")));
        QVERIFY(s.endsWith(QStringLiteral("</font>\r\n</body>\r\n</html>\r\n")));
        // The links to register the start page and to jump to the temp folder both go through the
        // list file with a fragment.
        QVERIFY(s.contains(QStringLiteral("<br><hr><a href=\"file:///c/Webseiten_Liste.html#registrierealsstartseite\" >")));
        QVERIFY(s.contains(QStringLiteral("<br><a href=\"file:///c/Webseiten_Liste.html#Recent_WebMerker#/t/\" title=Temp_Ordner>")));
    }

    void zeilen_data()
    {
        QTest::addColumn<AdressZeile>("z");
        QTest::addColumn<QSet<QString>>("dateien");
        QTest::addColumn<QString>("html");
        // The text is split at each =. Everything from the first " = " is grey, and every further
        // = opens another grey font. The favicon exists, so it is shown by its bare name.
        QTest::newRow("besuchte Seite mit Symbol und = im Titel")
            << zeile("1. example.org = A=B", "https://example.org/x", "Recent_Webseiten", "example.org")
            << QSet<QString>{QStringLiteral("/c/example.org_favicon.ico")}
            << QStringLiteral("<tr><td><IMG SRC=\"example.org_favicon.ico\" alt=\"Menü_rechte_Maustaste: example.org_favicon.ico\" WIDTH=20 HEIGHT=20 HSPACE=5 VSPACE=0 BORDER=0>"
                              "</td><td><a href=\"https://example.org/x\" title=\"https://example.org/x\">1. example.org <font color=SlateGray>= A<font color=SlateGray>=B</font></a></td>"
                              "<td><a href=\"Öffnen-Liste...Recent_Webseiten\" title=\"Zeile(n) löschen\"><font size=1 color=green> x </font></a></td></tr>\r\n");
        // A remembered file gets the white icon and a blue M marker. Its link goes through the
        // list page's jump fragment.
        QTest::newRow("gemerkte Datei")
            << zeile("1. brief.rtf", "/home/u/brief.rtf", "Recent_WebMerker", "brief.rtf") << QSet<QString>{QStringLiteral("/home/u/brief.rtf")}
            << QStringLiteral("<tr><td><img src=\"weiss_favicon.bmp\" alt=\"Menü_rechte_Maustaste: /home/u/brief.rtf\" WIDTH=20 HEIGHT=20 HSPACE=5 VSPACE=0 BORDER=0>"
                              "</td><td><a href=\"file:///c/Webseiten_Liste.html#Recent_WebMerker#/home/u/brief.rtf\" title=\"/home/u/brief.rtf\"><font color=blue>M </font>1. brief.rtf</font></a></td>"
                              "<td><a href=\"Öffnen-Liste...Recent_WebMerker\" title=\"Zeile(n) löschen\"><font size=1 color=green> x </font></a></td></tr></tr>\r\n");
        // A folder gets the folder icon with its cache path. The href is decoded, while the title
        // and alt keep the escapes.
        QTest::newRow("gemerkter Ordner mit Escapes")
            << zeile("2. Ord", "/home/u/Gr%FC%DFe/", "Recent_WebMerker", "") << QSet<QString>()
            << QStringLiteral("<tr><td><img src=\"/c/ordner_icon.bmp\" alt=\"Menü_rechte_Maustaste: /home/u/Gr%FC%DFe/\" WIDTH=20 HEIGHT=20 HSPACE=5 VSPACE=0 BORDER=0>"
                              "</td><td><a href=\"file:///c/Webseiten_Liste.html#Recent_WebMerker#/home/u/Grüße/\" title=\"/home/u/Gr%FC%DFe/\"><font color=blue>M </font>2. Ord</font></a></td>"
                              "<td><a href=\"Öffnen-Liste...Recent_WebMerker\" title=\"Zeile(n) löschen\"><font size=1 color=green> x </font></a></td></tr></tr>\r\n");
        // The address and the title are HTML-escaped. With no favicon, the white icon's name
        // stands in the alt text.
        QTest::newRow("fremder Titel wird maskiert")
            << zeile("3. x.org = <script>alert(1)</script>", "https://x.org/\"><script>", "Recent_Webseiten", "x.org") << QSet<QString>()
            << QStringLiteral("<tr><td><IMG SRC=\"weiss_favicon.bmp\" alt=\"Menü_rechte_Maustaste: weiss_favicon.bmp\" WIDTH=20 HEIGHT=20 HSPACE=5 VSPACE=0 BORDER=0>"
                              "</td><td><a href=\"https://x.org/&quot;&gt;&lt;script&gt;\" title=\"https://x.org/&quot;&gt;&lt;script&gt;\">3. x.org <font color=SlateGray>= &lt;script&gt;alert(1)&lt;/script&gt;</font></a></td>"
                              "<td><a href=\"Öffnen-Liste...Recent_Webseiten\" title=\"Zeile(n) löschen\"><font size=1 color=green> x </font></a></td></tr>\r\n");
    }
    void zeilen()
    {
        QFETCH(AdressZeile, z);
        QFETCH(QSet<QString>, dateien);
        QFETCH(QString, html);
        const QString s = WebseitenlisteHtml({z}, ort(dateien));
        QVERIFY2(s.contains(html), qPrintable(s));
        // Remembered rows in the first table, visited rows in the second.
        const qsizetype zweiteTabelle = s.indexOf(QStringLiteral("seiten</font><font color=blue>-Liste:"));
        QCOMPARE(s.indexOf(html) > zweiteTabelle, z.abschnitt == QLatin1String("Recent_Webseiten"));
    }

    void bytes()
    {
        // Characters that fit in one byte stay single bytes, and the others become decimal
        // character references.
        QCOMPARE(WebseitenlisteBytes(QStringLiteral("äß€😀")), QByteArray("\xe4\xdf&#8364;&#128512;"));
    }
};

KM_TEST_MAIN(TestWebseitenliste)
#include "tst_webseitenliste.moc"
