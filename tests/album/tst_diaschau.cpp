// Slide-show pages: the page text, names and digits, links and wrap, the
// forwarding of the last page, transitions, number list, test run, preview
// and the questions before saving.

#include "testmain.h"

#include "albumtest.h"

#include "album/diaschaulauf.h"
#include "base/uhr.h"
#include "platform/dialogeskript.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

using namespace km;
using km::test::crlf;

namespace {

// Builds n picture rows named Bild0001.jpg, Bild0002.jpg and so on, with four zero-padded digits,
// each of 1000 bytes (the confirmation in ganzeSeite shows two of them as 2.000 Bytes) and the
// flag false; n of zero or less gives an empty list.
QList<Bildzeile> bilder(int n)
{
    QList<Bildzeile> z;
    for (int i = 1; i <= n; ++i)
        z.append({QStringLiteral("Bild%1.jpg").arg(i, 4, 10, QLatin1Char('0')), 1000, false});
    return z;
}

// Turns a local path into a fully percent-encoded file URL, the form that pages written to the
// work folder are expected to use for anything in the album folder; a space, for instance, becomes
// %20.
QString url(const QString &pfad)
{
    return QUrl::fromLocalFile(pfad).toString(QUrl::FullyEncoded);
}

} // namespace

class TestDiaschau : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Both paths end with a slash, so the tests append file names to them directly.
    QString m_ordner, m_temp;
    // Replays queued answers in order and records each question asked, so tests can inspect
    // titles, text lines and buttons afterwards.
    ScriptedDialoge m_dialoge;
    TestUhr m_uhr{test::kSeitenzeit};

    // Only the folders, rows and kind are set; every other field keeps the defaults of
    // DiaschauAuftrag, whose output ganzeSeite pins: first page diaschau001.htm, a 4-second
    // refresh and index.htm as the cancel target.
    DiaschauAuftrag auftrag(const QList<Bildzeile> &z, DiaschauArt art = DiaschauArt::Speichern)
    {
        DiaschauAuftrag a;
        a.ordner = m_ordner;
        a.tempOrdner = m_temp;
        a.zeilen = z;
        a.art = art;
        return a;
    }

    // Queues exactly one OK, for the save confirmation; tests where another question comes first,
    // such as the file extension or existing files, queue their own answers and call
    // DiaschauErstellen directly.
    DiaschauErgebnis speichern(const DiaschauAuftrag &a)
    {
        m_dialoge.antworte(Antwort::OK); // "Album-Diaseiten erstellen?"
        return DiaschauErstellen(a, m_dialoge, m_uhr);
    }

private slots:
    // Runs before every test and recreates both folders empty, so files left by an earlier test
    // (such as the twelve pages of vorhandeneSeiten) cannot change counts or existence checks; it
    // also clears queued answers and recorded questions.
    void init()
    {
        m_ordner = m_dir.path() + QStringLiteral("/Bilder/");
        m_temp = m_dir.path() + QStringLiteral("/work/");
        QDir(m_ordner).removeRecursively();
        QDir(m_temp).removeRecursively();
        QDir().mkpath(m_ordner);
        QDir().mkpath(m_temp);
        m_dialoge.leeren();
        // Any question that finds no queued answer fails the running test, with the question text
        // as the message.
        m_dialoge.setUnerwartetHandler([](const QString &t) { QFAIL(qPrintable(t)); });
    }

    // Two pictures with default fields; the first page is compared whole, including every comment
    // and blank line of the template.
    void ganzeSeite()
    {
        // The second name has a space and an upper-case extension, to check that src is
        // percent-encoded while alt keeps the plain name.
        QList<Bildzeile> z = {{QStringLiteral("a.jpg"), 1000, false}, {QStringLiteral("B b.PNG"), 1000, false}};
        // geschrieben counts written pages, one per picture.
        const DiaschauErgebnis e = speichern(auftrag(z));
        QCOMPARE(e.geschrieben, 2);
        QCOMPARE(e.ersteSeite, m_ordner + QStringLiteral("diaschau001.htm"));
        // crlf turns each \n into \r\n, so the page is expected with CRLF line ends; later tests
        // search for \r\n directly. With two pages, both the back and the forward link of page 1
        // point to page 2, because going back from the first page wraps to the last.
        const QString erwartet = crlf(QStringLiteral(
            "\n"
            "<!doctype html public \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"
            "<html>\n"
            "<!-- Erstellt mit Kritzmappe3 (freie Software) Software=Kritzmappe3 Mo 14-12-2026 09:05-->\n"
            "<head>\n"
            "<title>Diaschau 1 von 2 </title>\n"
            "<!-- Zeichensatz -->\n"
            "<meta http-equiv=\"Language\" content=\"de\">\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html;CHARSET=iso-8859-1\">\n"
            "<!-- Verweist nach x Sekunden zur URL y -->\n"
            "<meta http-equiv=\"Refresh\" content=\"4; URL=diaschau002.htm\">\n"
            "<!--Filter/Transition 1=Box out 3=Kreis 12=Zerbröseln 15=Wischer ----->\n"
            "<meta http-equiv=Page-Exit content=\"blendTrans(Duration=1,Transition=12)\">\n"
            "</head>\n"
            "\n"
            "<!-- bgcolor=Hintergrund-Farbe, text=Text-Farbe, size=Schriftgröße -->\n"
            "<body bgcolor=\"#ffffff\" text=\"#808080\" link=\"#808080\" alink=\"SlateGray\" vlink=\"#808080\">\n"
            "<font face=\"Arial\" size=\"3\">\n"
            "\n"
            "<!--Ueberschrifttext++++++++++++++++++++++++++-->\n"
            "<p>&nbsp;</p>\n"
            "\n"
            "<!--Ueberschrifttextende++++++++++++++++++++++-->\n"
            "<center>\n"
            "\n"
            "<!--Bild-->\n"
            "<a target=_self href=\"a.jpg\">\n"
            "<img src=\"a.jpg\" alt=\"Stopp&nbsp;&#187;&nbsp;Originalgr&ouml;&szlig;e&nbsp;zeigen&nbsp;a.jpg&nbsp;&nbsp;[F11]Taste="
            "Vollbildschirm_Ein/Aus\" border=0 vspace=0 hspace=0 width=\"100%\" height=\"80%\">\n"
            "</a>\n"
            "\n"
            "<!-- Rückwärts Diaschau Vorwärts -->\n"
            "<font face=\"Arial\" size=\"2\">\n"
            "<br><a href=\"diaschau002.htm\" title=Rückwärts><font size=5>&#171;</font></a> Automatische Diaschau 1 von 2 "
            "<a href=\"diaschau002.htm\" title=Vorwärts><font size=5>&#187;</font></a></font>\n"
            "\n"
            "<!--Abbrechen-->\n"
            "<p align=\"RIGHT\">\n"
            "<a target=\"_top\" href=\"index.htm\" title=\"Abbrechen\">\n"
            "<b>Abbrechen &nbsp; &#187;</b>\n"
            "</a>\n"
            "</p>\n"
            "</center>\n"
            "\n"
            "<!--Unterschrifttext++++++++++++++++++++++++++-->\n"
            "\n"
            "\n"
            "<!--Unterschrifttextende++++++++++++++++++++++-->\n"
            "\n"
            "<font size=3>\n"
            "<a href=\"diaschau001.htm\">-1-</a>\n"
            "<a href=\"diaschau002.htm\">-2-</a>\n"
            "</font>\n"
            "<br><font size=1 color=silver title=\"Erstellt mit Kritzmappe3\">&copy; 2026 Software: Kritzmappe3 (freie Software)</font>\n"
            "</font>\n"
            "</body>\n"
            "</html>\n"));
        // seiteLesen reads the page back for an exact comparison, so any change to spacing or
        // attribute order in the template breaks this test.
        QCOMPARE(test::seiteLesen(e.ersteSeite), erwartet);
        const QString zweite = test::seiteLesen(m_ordner + QStringLiteral("diaschau002.htm"));
        // In the album folder a picture is referenced by its relative, percent-encoded name.
        QVERIFY(zweite.contains(QStringLiteral("<img src=\"B%20b.PNG\" alt=\"Stopp&nbsp;&#187;&nbsp;Originalgr&ouml;&szlig;e&nbsp;"
                                               "zeigen&nbsp;B b.PNG&nbsp;")));
        // The last page forwards to the "Abbrechen" target.
        QVERIFY(zweite.contains(QStringLiteral("content=\"4; URL=index.htm\">")));
        // The copy of the last page with forwarding and links off.
        QCOMPARE(e.vorschauSeite, m_temp + QStringLiteral("diaschau002.htm~vorschau.htm"));
        // The preview copy keeps the name of the last page plus ~vorschau.htm; its refresh is
        // renamed so it does not fire, and no href is left.
        const QString kopie = test::seiteLesen(e.vorschauSeite);
        QVERIFY(kopie.contains(QStringLiteral("http-equiv=\"DeaktiviertRefresh\"")));
        QVERIFY(!kopie.contains(QStringLiteral("href=")));
        // It lies in the work folder: its picture is named from the album folder.
        QVERIFY(kopie.contains(QStringLiteral("src=\"") + QUrl::fromLocalFile(m_ordner + QStringLiteral("B b.PNG")).toString(QUrl::FullyEncoded)));

        // The last recorded question is the confirmation answered by speichern. Its size line
        // counts 2 x 1000 bytes as 2.000 Bytes and gives an estimated size per page.
        const Frage q = m_dialoge.letzteFrage();
        QCOMPARE(q.titel, QStringLiteral("Kritzmappe3 - Diadateien erstellen"));
        // Each empty QString is a blank line in the dialog text.
        QCOMPARE(q.zeilen, QStringList({m_ordner, QString(), QStringLiteral("2 Dia-Datei(en)     0,0 MB (2.000 Bytes)"),
                                        QStringLiteral("2 Diaschau-Datei(en)     0,0 MB (2 x  1.596 Bytes (ca.))"), QString(),
                                        QStringLiteral("Zielname:"), QStringLiteral("1. diaschau001.htm"),
                                        QStringLiteral("2. diaschau002.htm"), QString(), QString(),
                                        QStringLiteral("Album-Diaseiten erstellen?")}));
        QCOMPARE(q.knoepfe, Knoepfe::OKAbbrechen);
    }

    // The rows pin how the first page name sets the pattern. Its digit run is the start number,
    // and the width grows to fit the last number (bild7 with five pages runs 07 to 11). A name
    // without digits gets numbers from 1. The name is lower-cased and any folder part is dropped.
    // The 999 row expects four digits although 999 fits in three.
    void namenUndZiffern_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("erste");
        QTest::addColumn<QString>("letzte");
        QTest::newRow("120") << QStringLiteral("diaschau001.htm") << 120 << QStringLiteral("diaschau001.htm")
                             << QStringLiteral("diaschau120.htm");
        QTest::newRow("1200") << QStringLiteral("diaschau001.htm") << 1200 << QStringLiteral("diaschau0001.htm")
                              << QStringLiteral("diaschau1200.htm");
        QTest::newRow("999 braucht 4") << QStringLiteral("diaschau001.htm") << 999 << QStringLiteral("diaschau0001.htm")
                                       << QStringLiteral("diaschau0999.htm");
        QTest::newRow("ohne Ziffern") << QStringLiteral("Show.HTML") << 3 << QStringLiteral("show1.html") << QStringLiteral("show3.html");
        QTest::newRow("ab 7") << QStringLiteral("bild7.htm") << 5 << QStringLiteral("bild07.htm") << QStringLiteral("bild11.htm");
        QTest::newRow("Ordner weg") << QStringLiteral("../../x/dia01.htm") << 2 << QStringLiteral("dia01.htm")
                                    << QStringLiteral("dia02.htm");
    }

    // DiaschauSeitendateien only computes the names, one per row, each joined to the album folder;
    // no file is written.
    void namenUndZiffern()
    {
        QFETCH(QString, eingabe);
        QFETCH(int, anzahl);
        QFETCH(QString, erste);
        QFETCH(QString, letzte);
        DiaschauAuftrag a = auftrag(bilder(anzahl));
        a.felder.ersteSeite = eingabe;
        const QStringList seiten = DiaschauSeitendateien(a);
        QCOMPARE(seiten.size(), anzahl);
        QCOMPARE(seiten.first(), m_ordner + erste);
        QCOMPARE(seiten.last(), m_ordner + letzte);
    }

    // With endlos the last page forwards to the first page; without it, to the cancel target.
    void verweise_data()
    {
        QTest::addColumn<bool>("endlos");
        QTest::addColumn<QString>("weiterLetzte");
        QTest::newRow("Ende zum Ziel") << false << QStringLiteral("zurueck.htm");
        QTest::newRow("Endlos-Schleife") << true << QStringLiteral("diaschau001.htm");
    }

    void verweise()
    {
        QFETCH(bool, endlos);
        QFETCH(QString, weiterLetzte);
        DiaschauAuftrag a = auftrag(bilder(3));
        a.felder.endlos = endlos;
        a.felder.ziel = QStringLiteral("zurueck.htm");
        // The refresh content is expected as 2.5, so the number is kept and the unit text after it
        // dropped.
        a.felder.sekunden = QStringLiteral("2.5 Sek.");
        speichern(a);
        // The name pattern assumes single-digit page numbers, which is enough for three pages.
        const auto seite = [&](int i) { return test::seiteLesen(m_ordner + QStringLiteral("diaschau00%1.htm").arg(i)); };
        // Builds the navigation line of page i with its previous and next page numbers.
        const auto links = [](int vorher, int i, int naechste) {
            return QStringLiteral("<br><a href=\"diaschau00%1.htm\" title=Rückwärts><font size=5>&#171;</font></a> Automatische Diaschau "
                                  "%2 von 3 <a href=\"diaschau00%3.htm\" title=Vorwärts>")
                .arg(vorher)
                .arg(i)
                .arg(naechste);
        };
        QVERIFY(seite(1).contains(links(3, 1, 2)));
        QVERIFY(seite(2).contains(links(1, 2, 3)));
        // Page 3 links forward to page 1 in both rows; only the refresh of the last page depends
        // on endlos.
        QVERIFY(seite(3).contains(links(2, 3, 1)));
        QVERIFY(seite(1).contains(QStringLiteral("content=\"2.5; URL=diaschau002.htm\">")));
        QVERIFY(seite(3).contains(QStringLiteral("content=\"2.5; URL=") + weiterLetzte + QStringLiteral("\">")));
        // The cancel link on the last page goes to the target in both rows, looping or not.
        QVERIFY(seite(3).contains(QStringLiteral("<a target=\"_top\" href=\"zurueck.htm\" title=\"Abbrechen\">")));
    }

    // Expected lines for each flag pair: weich alone gives blendTrans with Duration=1 and
    // Transition=12; both give blendTrans with Duration=2 and Transition=23; zufall alone gives
    // RevealTrans with Duration=1 and Transition=23; neither gives only a comment line.
    void uebergang_data()
    {
        QTest::addColumn<bool>("weich");
        QTest::addColumn<bool>("zufall");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("weich") << true << false
                               << QStringLiteral("<meta http-equiv=Page-Exit content=\"blendTrans(Duration=1,Transition=12)\">");
        QTest::newRow("beide") << true << true
                               << QStringLiteral("<meta http-equiv=Page-Exit content=\"blendTrans(Duration=2,Transition=23)\">");
        QTest::newRow("zufall") << false << true
                                << QStringLiteral("<meta http-equiv=Page-Exit content=\"RevealTrans(Duration=1,Transition=23)\">");
        QTest::newRow("aus") << false << false << QStringLiteral("<!-- Übergangseffekt ausgeschaltet --->");
    }

    void uebergang()
    {
        QFETCH(bool, weich);
        QFETCH(bool, zufall);
        QFETCH(QString, zeile);
        DiaschauAuftrag a = auftrag(bilder(1));
        a.felder.weich = weich;
        a.felder.zufall = zufall;
        const QString s = test::seiteLesen(speichern(a).ersteSeite);
        // The line must sit directly after the filter comment ending in -----> and directly before
        // </head>.
        QVERIFY(s.contains(QStringLiteral("----->\r\n") + zeile + QStringLiteral("\r\n</head>")));
        // Page-Exit appears exactly when at least one of the two flags is set.
        QCOMPARE(s.contains(QStringLiteral("Page-Exit")), weich || zufall);
        // One picture: no number list.
        QVERIFY(!s.contains(QStringLiteral("<font size=3>")));
    }

    // Rows for the background colour, heading text and height fields; each expected snippet is
    // looked for in the first page, and the whole page is printed on failure.
    void felder_data()
    {
        QTest::addColumn<QString>("hintergrund");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("hoehe");
        QTest::addColumn<QString>("erwartet");
        // A short colour is expected lower-cased and padded with zeros to six digits: #AbC becomes
        // #abc000.
        QTest::newRow("kurze Farbe") << QStringLiteral("#AbC") << QString() << QStringLiteral("80")
                                     << QStringLiteral("<body bgcolor=\"#abc000\" text=");
        // The colour word row pins the exact converted text that is written, not the word as
        // entered.
        QTest::newRow("Wort") << QStringLiteral("hellblau") << QString() << QStringLiteral("80")
                              << QStringLiteral("<body bgcolor=\"HELL16711680\" text=");
        // The heading is wrapped in center tags, and its &quot; entities are expected as plain
        // quote characters.
        QTest::newRow("Titel") << QStringLiteral("schwarz") << QStringLiteral("<b>Ferien &quot;2026&quot;</b>") << QStringLiteral("90")
                               << QStringLiteral("-->\r\n<center><b>Ferien \"2026\"</b></center>\r\n");
        // With height 90 and no heading the heading block stays empty, whereas the default page in
        // ganzeSeite has a <p>&nbsp;</p> there.
        QTest::newRow("ohne Titel hoch") << QStringLiteral("#000000") << QString() << QStringLiteral("90")
                                         << QStringLiteral("<!--Ueberschrifttext++++++++++++++++++++++++++-->\r\n\r\n\r\n");
        // A quote in the colour is expected as &quot; and the value upper-cased, so the text stays
        // inside the bgcolor value.
        QTest::newRow("Farbe mit Anfuehrung") << QStringLiteral("red\" onload=\"x") << QString() << QStringLiteral("80")
                                              << QStringLiteral("<body bgcolor=\"255&quot; ONLOAD=&quot;X\" text=");
    }

    void felder()
    {
        QFETCH(QString, hintergrund);
        QFETCH(QString, titel);
        QFETCH(QString, hoehe);
        QFETCH(QString, erwartet);
        DiaschauAuftrag a = auftrag(bilder(1));
        a.felder.hintergrund = hintergrund;
        a.felder.titel = titel;
        a.felder.hoehe = hoehe;
        a.felder.untertitel = QStringLiteral("Unten");
        const QString s = test::seiteLesen(speichern(a).ersteSeite);
        QVERIFY2(s.contains(erwartet), qPrintable(s));
        // In every row the subtitle is written with a trailing <br> inside the bottom text block.
        QVERIFY(s.contains(QStringLiteral("++-->\r\nUnten<br>\r\n\r\n\r\n<!--Unterschrifttextende")));
    }

    // A test run writes its pages to the work folder and links everything with absolute file URLs,
    // leaving the album folder untouched.
    void testlauf()
    {
        DiaschauAuftrag a = auftrag({{QStringLiteral("a b.jpg"), 10, false}, {QStringLiteral("c.jpg"), 10, false}}, DiaschauArt::Test);
        // The Test kind asks "Weiter mit Test?" under its own title instead of the save
        // confirmation.
        m_dialoge.antworte(Antwort::OK); // "Weiter mit Test?"
        const DiaschauErgebnis e = DiaschauErstellen(a, m_dialoge, m_uhr);
        const Frage q = m_dialoge.letzteFrage();
        QCOMPARE(q.titel, QStringLiteral("Kritzmappe3 - Test-Diadateien erstellen"));
        // The question shows the cancel target as entered, then the path it resolves to in the
        // album folder.
        QCOMPARE(q.zeilen.first(), QStringLiteral("Eingabe: index.htm"));
        QCOMPARE(q.zeilen.at(1), QStringLiteral("PC: ") + m_ordner + QStringLiteral("index.htm"));
        QCOMPARE(q.zeilen.last(), QStringLiteral("Weiter mit Test?"));
        QCOMPARE(e.ersteSeite, m_temp + QStringLiteral("diaschau001.htm"));
        // Nothing may appear in the album folder during a test run.
        QVERIFY(QDir(m_ordner).entryList(QDir::Files).isEmpty());
        const QString s = test::seiteLesen(e.ersteSeite);
        QVERIFY(s.contains(QStringLiteral("<a target=_self href=\"") + url(m_ordner + QStringLiteral("a b.jpg")) + QStringLiteral("\">")));
        QVERIFY(s.contains(QStringLiteral("URL=") + url(m_temp + QStringLiteral("diaschau002.htm")) + QStringLiteral("\">")));
        QVERIFY(s.contains(QStringLiteral("<a href=\"") + url(m_temp + QStringLiteral("diaschau001.htm")) + QStringLiteral("\">-1-</a>")));
        const QString zweite = test::seiteLesen(m_temp + QStringLiteral("diaschau002.htm"));
        // On the last page the cancel link also resolves into the album folder as a file URL.
        QVERIFY(zweite.contains(QStringLiteral("<a target=\"_top\" href=\"") + url(m_ordner + QStringLiteral("index.htm"))));
    }

    // Cancelling the test question must leave even the work folder empty.
    void testlaufAbgebrochen()
    {
        m_dialoge.antworte(Antwort::Abbrechen);
        const DiaschauErgebnis e = DiaschauErstellen(auftrag(bilder(2), DiaschauArt::Test), m_dialoge, m_uhr);
        QVERIFY(e.abgebrochen);
        QVERIFY(QDir(m_temp).entryList(QDir::Files).isEmpty());
    }

    // A preview writes only the first page, into the work folder, and asks nothing. Even a name
    // without .htm, which a save would question (see endungFrage), asks nothing here, and any
    // question would fail through the unexpected-question handler.
    void vorschau()
    {
        DiaschauAuftrag a = auftrag(bilder(3), DiaschauArt::Vorschau);
        // dia.txt becomes dia1.txt: a number is appended and the extension kept.
        a.felder.ersteSeite = QStringLiteral("dia.txt"); // a preview asks nothing
        const DiaschauErgebnis e = DiaschauErstellen(a, m_dialoge, m_uhr);
        QCOMPARE(e.geschrieben, 1);
        QCOMPARE(e.ersteSeite, m_temp + QStringLiteral("dia1.txt"));
        const QString s = test::seiteLesen(e.ersteSeite);
        QVERIFY(s.contains(QStringLiteral("<meta http-equiv=\"DeaktiviertRefresh\"")));
        QVERIFY(!s.contains(QStringLiteral("href=")));
        // In the preview the picture link carries the file URL as a title instead of an href.
        QVERIFY(s.contains(QStringLiteral("<a target=_self title=\"") + url(m_ordner + QStringLiteral("Bild0001.jpg"))));
        // The number list holds only -1-, matching the single written page.
        QCOMPARE(s.count(QStringLiteral("\">-")), 1);
        QVERIFY(s.contains(QStringLiteral("\">-1-</a>\r\n</font>")));
        QCOMPARE(m_dialoge.fragen().size(), 0);
    }

    // Ja keeps the entered extension (lower-cased with the name), Nein switches to .htm, and
    // Abbrechen writes nothing and leaves ersteSeite empty.
    void endungFrage_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("erste");
        QTest::newRow("Ja") << int(Antwort::Ja) << QStringLiteral("dia1.txt");
        QTest::newRow("Nein") << int(Antwort::Nein) << QStringLiteral("dia1.htm");
        QTest::newRow("Abbrechen") << int(Antwort::Abbrechen) << QString();
    }

    void endungFrage()
    {
        QFETCH(int, antwort);
        QFETCH(QString, erste);
        DiaschauAuftrag a = auftrag(bilder(1));
        a.felder.ersteSeite = QStringLiteral("Dia.TXT");
        // The OK for the following save confirmation is queued only for the rows where the run
        // goes on past the extension question.
        m_dialoge.antworte(Antwort(antwort));
        if (!erste.isEmpty())
            m_dialoge.antworte(Antwort::OK);
        const DiaschauErgebnis e = DiaschauErstellen(a, m_dialoge, m_uhr);
        // The extension question is asked first, before the confirmation, and shows the name
        // exactly as entered.
        const Frage q = m_dialoge.fragen().first();
        QCOMPARE(q.zeilen, QStringList({QStringLiteral("Dia.TXT"), QString(), QStringLiteral("Die Datei hat keine Endung mit *.htm"),
                                        QStringLiteral("Für übliche Browserbenutzungen ist die Formatendung *.html zu empfehlen. "
                                                       "Datei-Endungen wählen:"),
                                        QString(), QStringLiteral("Ja = *.TXT"), QString(), QStringLiteral("Nein = *.htm")}));
        QCOMPARE(q.knoepfe, Knoepfe::JaNeinAbbrechen);
        QCOMPARE(e.ersteSeite, erste.isEmpty() ? QString() : m_ordner + erste);
    }

    // Twelve pages with upper-case names already exist; the test expects all twelve to be counted
    // against the lower-case target names.
    void vorhandeneSeiten()
    {
        for (int i = 1; i <= 12; ++i) {
            QFile f(m_ordner + QStringLiteral("DIASCHAU%1.htm").arg(i, 3, 10, QLatin1Char('0')));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // Abbrechen is the answer to the overwrite question.
        m_dialoge.antworte(Antwort::Abbrechen);
        const DiaschauErgebnis e = DiaschauErstellen(auftrag(bilder(14)), m_dialoge, m_uhr);
        QVERIFY(e.abgebrochen);
        const Frage q = m_dialoge.letzteFrage();
        // The existing names are listed as the first five and the last five around "...", so
        // entries 6 and 7 are left out of the twelve.
        QCOMPARE(q.zeilen, QStringList({m_ordner, QString(), QStringLiteral("12 Datei(en) schon vorhanden"), QString(),
                                        QStringLiteral("Zielname:"), QStringLiteral("1. diaschau001.htm"),
                                        QStringLiteral("2. diaschau002.htm"), QStringLiteral("3. diaschau003.htm"),
                                        QStringLiteral("4. diaschau004.htm"), QStringLiteral("5. diaschau005.htm"),
                                        QStringLiteral("..."), QStringLiteral("8. diaschau008.htm"),
                                        QStringLiteral("9. diaschau009.htm"), QStringLiteral("10. diaschau010.htm"),
                                        QStringLiteral("11. diaschau011.htm"), QStringLiteral("12. diaschau012.htm"), QString(),
                                        QString(), QStringLiteral("Überschreiben?")}));
        // diaschau013.htm did not exist before, so its absence shows that no page was written
        // after the overwrite question was cancelled.
        QVERIFY(!QFile::exists(m_ordner + QStringLiteral("diaschau013.htm")));
    }

    // An album folder that does not exist makes the run stop with a single-line message.
    void ordnerFehlt()
    {
        DiaschauAuftrag a = auftrag(bilder(1));
        a.ordner = m_dir.path() + QStringLiteral("/gibtsnicht/");
        m_dialoge.antworte(Antwort::OK);
        const DiaschauErgebnis e = DiaschauErstellen(a, m_dialoge, m_uhr);
        QVERIFY(e.abgebrochen);
        // The last question recorded must be exactly that message.
        QCOMPARE(m_dialoge.letzteFrage().zeilen, QStringList({QStringLiteral("Ordner nicht gefunden. Abbruch.")}));
    }

    // In href and src the expected values are percent-encoded, covering quote, <, >, &, %, #,
    // space and an umlaut as UTF-8 bytes. In alt only quote, <, > and & become HTML entities,
    // while %, # and the umlaut stay as they are.
    void feindlicheNamen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("verweis");
        QTest::addColumn<QString>("alt");
        QTest::newRow("Anfuehrung") << QStringLiteral("x\" onerror=\"y.jpg") << QStringLiteral("x%22%20onerror%3D%22y.jpg")
                                    << QStringLiteral("x&quot; onerror=&quot;y.jpg");
        QTest::newRow("Tag und") << QStringLiteral("<b>&.jpg") << QStringLiteral("%3Cb%3E%26.jpg") << QStringLiteral("&lt;b&gt;&amp;.jpg");
        QTest::newRow("Prozent Raute") << QStringLiteral("100% #2.jpg") << QStringLiteral("100%25%20%232.jpg")
                                       << QStringLiteral("100% #2.jpg");
        QTest::newRow("Umlaut") << QStringLiteral("Mühle.JPG") << QStringLiteral("M%C3%BChle.JPG") << QStringLiteral("Mühle.JPG");
    }

    void feindlicheNamen()
    {
        QFETCH(QString, name);
        QFETCH(QString, verweis);
        QFETCH(QString, alt);
        // One picture of 1 byte; the link and image line is matched as one string across the CRLF
        // between them.
        const QString s = test::seiteLesen(speichern(auftrag({{name, 1, false}})).ersteSeite);
        QVERIFY2(s.contains(QStringLiteral("<a target=_self href=\"") + verweis + QStringLiteral("\">\r\n<img src=\"") + verweis
                            + QStringLiteral("\" alt=\"Stopp&nbsp;&#187;&nbsp;Originalgr&ouml;&szlig;e&nbsp;zeigen&nbsp;") + alt
                            + QStringLiteral("&nbsp;")),
                 qPrintable(s));
    }

    // weiter returns true for its first two calls only; the run is expected to stop as cancelled
    // with two of five pages written.
    void abbruch()
    {
        Seitenablauf ablauf;
        int n = 0;
        ablauf.weiter = [&] { return ++n <= 2; };
        m_dialoge.antworte(Antwort::OK);
        const DiaschauErgebnis e = DiaschauErstellen(auftrag(bilder(5)), m_dialoge, m_uhr, ablauf);
        QVERIFY(e.abgebrochen);
        QCOMPARE(e.geschrieben, 2);
        // The run still leaves the preview copy of the last page written.
        QCOMPARE(e.vorschauSeite, m_temp + QStringLiteral("diaschau002.htm~vorschau.htm"));
    }
};

KM_TEST_MAIN(TestDiaschau)
#include "tst_diaschau.moc"
