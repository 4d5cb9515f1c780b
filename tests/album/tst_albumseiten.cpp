// Album pages: names, counts, index, navigation, picture lines, frames,
// colours, the preview album, the overwrite question and escaping.

#include "testmain.h"

#include "albumtest.h"

#include "album/albumlauf.h"
#include "album/seitennamen.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "platform/dialogeskript.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace km;
using km::test::crlf;

namespace {

// Reads a file's bytes without decoding them, so a test can check how the page is encoded on disk.
// A file that cannot be opened yields an empty array, which makes any later contains() check fail.
QByteArray roh(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds one picture row per name, each with 1000 as its second value and false as its third.
// leerUndAuswahl relies on rows made here starting unmarked.
QList<Bildzeile> zeilen(const QStringList &namen)
{
    QList<Bildzeile> z;
    for (const QString &n : namen)
        z.append({n, 1000, false});
    return z;
}

// Produces n rows named with a four-digit, zero-padded number: n = 3 gives Bild0001.jpg,
// Bild0002.jpg and Bild0003.jpg, and n = 0 gives an empty list.
QList<Bildzeile> nummeriert(int n)
{
    QStringList namen;
    // The arguments are field width 4, base 10 and pad character '0', so 12 becomes "0012";
    // numbers above 9999 just grow longer.
    for (int i = 1; i <= n; ++i)
        namen << QStringLiteral("Bild%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
    return zeilen(namen);
}

// Expected markup for one picture. The link and the image share the same reference, while alt is
// given separately because it is HTML-escaped rather than URL-encoded. The default attr is the
// frame markup that tests expect both with no frame set and with an unreadable frame text. The two
// spaces after "<a" are part of the expected output.
QString picture(const QString &ref, const QString &alt, const QString &attr = QStringLiteral(" border=1 vspace=5 hspace=5 width=120 height=90"))
{
    return QStringLiteral("<a  target=_self href=\"") + ref + QStringLiteral("\"><img src=\"") + ref + QStringLiteral("\" alt=\"") + alt
           + QStringLiteral("\"") + attr + QStringLiteral("></a>");
}

} // namespace

// Each test slot runs against a freshly emptied picture folder, scripted dialogs that fail on any
// unplanned question, and a fixed clock, so whole pages can be compared exactly.
class TestAlbumseiten : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The picture folder ends in a slash, so file names can be appended directly. Its name holds a
    // space and an umlaut so that URL encoding of the path is exercised; seitenAndererOrdner
    // expects it as "ordner%20%C3%A4".
    QString m_ordner;
    // Answers queued with antworte() are handed to the album's questions; fragen() and
    // letzteFrage() let a test inspect what was asked.
    ScriptedDialoge m_dialoge;
    // The fixed clock makes the date and time line in the preview header reproducible.
    TestUhr m_uhr{test::kSeitenzeit};

    // Baseline job for most tests, which change only the fields they need. The colour "ABC" shows
    // up as #ABC on the current page number and on the filter text in the preview header.
    AlbumAuftrag auftrag(const QList<Bildzeile> &z)
    {
        AlbumAuftrag a;
        a.ordner = m_ordner;
        a.basis = AlbumStandardname();
        a.zeilen = z;
        a.titel = QStringLiteral("Urlaub");
        a.zufallsfarbe = QStringLiteral("ABC");
        return a;
    }

private slots:
    // Runs before every test slot.
    void init()
    {
        m_ordner = m_dir.path() + QStringLiteral("/ordner ä/");
        // m_dir lives as long as the test object, so files from the previous slot must be removed
        // here; otherwise file counts and the overwrite question would see them.
        QDir(m_ordner).removeRecursively();
        QDir().mkpath(m_ordner);
        m_dialoge.leeren();
        // Any question that has no queued answer fails the running test.
        m_dialoge.setUnerwartetHandler([](const QString &t) { QFAIL(qPrintable(t)); });
    }

    // Three pictures at two per page: page 1 holds A.jpg and "b c.JPG", page 2 holds Z.png.
    void ganzeSeite()
    {
        AlbumAuftrag a = auftrag(zeilen({QStringLiteral("A.jpg"), QStringLiteral("b c.JPG"), QStringLiteral("Z.png")}));
        a.einstellungen.proSeite = 2;
        // The line break in the title is expected as "<br>" followed by a CRLF in the page head.
        a.titel = QStringLiteral("Urlaub\nSommer");
        const AlbumErgebnis e = speichernunterAlbumDia(a, m_dialoge, m_uhr);
        // Pages are rounded up: 3 pictures / 2 per page gives 2 pages, and both are written.
        QCOMPARE(e.seiten, 2);
        QCOMPARE(e.geschrieben, 2);
        QCOMPARE(e.ersteSeite, m_ordner + QStringLiteral("albumseite_kritzmappe3_001.html"));
        // This navigation bar appears both above and below the pictures. On page 1 its back link
        // names page 000 and its forward link page 002, with the current number in the job's
        // colour.
        const QString nav1 = QStringLiteral(
            "<h2 align=right><a target=_self href=\"albumseite_kritzmappe3_000.html\"> &#171; </a><font color=#ABC> 1 </font>"
            "<a target=_self href=\"albumseite_kritzmappe3_002.html\"> &#187; </a></h2>");
        // crlf turns every "\n" into CRLF, the line ending the pages use (see the "\r\n-\r\n"
        // check in seitenUndIndex). The index lists every page as "- n" and ends with a lone "-".
        const QString erwartet = crlf(QStringLiteral(
            "<!doctype html public &quot;-//W3C//DTD HTML 4.0 Transitional//EN&quot;>\n"
            "<html>\n"
            "<!-- autom. erzeugt vom Programm Kritzmappe3 -->\n"
            "<!-- Kritzmappe3, freie Software, 2026 -->\n"
            "<head>\n"
            "<title>Album</title>\n"
            "<style type=text/css>\n"
            "<!--\n"
            "A:link {font-family: verdana; color: limegreen; text-decoration: none;}\n"
            "A:visited {font-family: verdana;color: SlateGray; text-decoration: none;}\n"
            "A:active {font-family: verdana;color: red; text-decoration: none;}\n"
            "A:hover {font-family: verdana;color: navy; text-decoration: underline; background:yellow}\n"
            "//-->\n"
            "</style>\n"
            "</head>\n"
            "<body title=Menü_re.Maustaste text=black bgcolor=#FFFFFF >\n"
            "<font face=arial size=3>\n"
            "Urlaub<br>\n"
            "Sommer</font>\n"
            "<p>\n"
            "- <a  href=\"albumseite_kritzmappe3_001.html\" title=Albumseite><b> 1 </b></a>\n"
            "- <a  href=\"albumseite_kritzmappe3_002.html\" title=Albumseite><b> 2 </b></a>\n"
            "-\n"
            "\n")
            + nav1 + QStringLiteral("\n") + picture(QStringLiteral("A.jpg"), QStringLiteral("A.jpg")) + QStringLiteral("\n")
            + picture(QStringLiteral("b%20c.JPG"), QStringLiteral("b c.JPG")) + QStringLiteral("\n<br>\n\n") + nav1
            + QStringLiteral("\n<br><font size=1 color=silver title=\"Erstellt mit Kritzmappe3\">&copy; 2026 Software: Kritzmappe3 "
                             "(freie Software)</font>\n</font>\n</body>\n</html>\n"));
        // seiteLesen compares the decoded text; the raw check after it pins the single-byte
        // encoding.
        QCOMPARE(test::seiteLesen(e.ersteSeite), erwartet);
        // The German letter of the template is one byte of the code page.
        QVERIFY(roh(e.ersteSeite).contains("Men\xfc_re"));

        // The second page carries only the third picture and none of the first page's pictures.
        const QString zweite = test::seiteLesen(m_ordner + QStringLiteral("albumseite_kritzmappe3_002.html"));
        QVERIFY(zweite.contains(picture(QStringLiteral("Z.png"), QStringLiteral("Z.png"))));
        QVERIFY(!zweite.contains(QStringLiteral("A.jpg")));
        // The navigation does not wrap: page 2 of 2 points on to page 3.
        QVERIFY(zweite.contains(QStringLiteral("href=\"albumseite_kritzmappe3_001.html\"> &#171; </a><font color=#ABC> 2 </font>"
                                               "<a target=_self href=\"albumseite_kritzmappe3_003.html\"> &#187; </a>")));
        // No page existed beforehand, so no overwrite question may be asked.
        QCOMPARE(m_dialoge.fragen().size(), 0);
    }

    // Columns: picture count, pictures per page, expected pages, and pictures on the last page. 61
    // / 30 gives 3 pages with 61 - 60 = 1 picture left over. 60 / 30 gives exactly 2 full pages
    // and no empty third one.
    void seitenUndIndex_data()
    {
        QTest::addColumn<int>("bilder");
        QTest::addColumn<int>("proSeite");
        QTest::addColumn<int>("seiten");
        QTest::addColumn<int>("aufLetzter");
        QTest::newRow("61 zu 30") << 61 << 30 << 3 << 1;
        QTest::newRow("60 zu 30") << 60 << 30 << 2 << 30;
        QTest::newRow("eins") << 1 << 30 << 1 << 1;
        QTest::newRow("je eins") << 4 << 1 << 4 << 1;
    }

    void seitenUndIndex()
    {
        QFETCH(int, bilder);
        QFETCH(int, proSeite);
        QFETCH(int, seiten);
        QFETCH(int, aufLetzter);
        AlbumAuftrag a = auftrag(nummeriert(bilder));
        a.einstellungen.proSeite = proSeite;
        const AlbumErgebnis e = speichernunterAlbumDia(a, m_dialoge, m_uhr);
        QCOMPARE(e.geschrieben, seiten);
        // Because init emptied the folder, the number of HTML files equals the number of pages
        // written. Zero padding makes name order match page order, so the first entry is page 001.
        const QStringList dateien = QDir(m_ordner).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        QCOMPARE(dateien.size(), seiten);
        QCOMPARE(dateien.first(), QStringLiteral("albumseite_kritzmappe3_001.html"));
        const QString letzte = test::seiteLesen(m_ordner + dateien.last());
        // Each picture contributes one "<img src=", so this counts the pictures on the last page.
        QCOMPARE(letzte.count(QStringLiteral("<img src=")), aufLetzter);
        // Every page repeats the full index, so the last page lists each page number exactly once.
        // The next check confirms that the highest number is followed by the closing "-" line.
        QCOMPARE(letzte.count(QStringLiteral("title=Albumseite><b> ")), seiten);
        QVERIFY(letzte.contains(QStringLiteral("title=Albumseite><b> ") + QString::number(seiten) + QStringLiteral(" </b></a>\r\n-\r\n")));
    }

    // The width of the page number depends on the page count. Up to 999 pages use three digits:
    // 29970 / 30 = 999 gives 001 to 999. At 1000 pages every name switches to four digits: 30000 /
    // 30 = 1000, and 29971 rounds up to 1000 as well.
    void ziffern_data()
    {
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("proSeite");
        QTest::addColumn<QString>("erste");
        QTest::addColumn<QString>("letzte");
        QTest::newRow("3 Stellen") << 29970 << 30 << QStringLiteral("albumseite_kritzmappe3_001.html")
                                   << QStringLiteral("albumseite_kritzmappe3_999.html");
        QTest::newRow("4 Stellen") << 30000 << 30 << QStringLiteral("albumseite_kritzmappe3_0001.html")
                                   << QStringLiteral("albumseite_kritzmappe3_1000.html");
        QTest::newRow("knapp darueber") << 29971 << 30 << QStringLiteral("albumseite_kritzmappe3_0001.html")
                                        << QStringLiteral("albumseite_kritzmappe3_1000.html");
        QTest::newRow("je Seite ein Bild") << 1200 << 1 << QStringLiteral("albumseite_kritzmappe3_0001.html")
                                           << QStringLiteral("albumseite_kritzmappe3_1200.html");
    }

    void ziffern()
    {
        QFETCH(int, zeilen);
        QFETCH(int, proSeite);
        QFETCH(QString, erste);
        QFETCH(QString, letzte);
        AlbumAuftrag a = auftrag(nummeriert(zeilen));
        a.einstellungen.proSeite = proSeite;
        // Only the file-name part of each returned path is compared, using Dateiname.
        const QStringList seiten = AlbumSeitendateien(a);
        QCOMPARE(Dateiname(seiten.last()), letzte);
        QCOMPARE(Dateiname(seiten.first()), erste);
    }

    // The frame text is given as width x height. A bare "x" adds no size, so the picture keeps its
    // own size. "FxF" fills the window at 100%, and numbers give pixels. Text with anything else
    // falls back to 120x90, so the extra text never reaches the page.
    void rahmen_data()
    {
        QTest::addColumn<QString>("rahmen");
        QTest::addColumn<QString>("attribute");
        QTest::newRow("Bildgroesse") << QStringLiteral("x") << QStringLiteral(" border=1 vspace=5 hspace=5");
        QTest::newRow("Fenster") << QStringLiteral("FxF") << QStringLiteral(" border=1 vspace=5 hspace=5 width=\"100%\" height=\"100%\"");
        QTest::newRow("Pixel") << QStringLiteral("300x225") << QStringLiteral(" border=1 vspace=5 hspace=5 width=300 height=225");
        QTest::newRow("unlesbar") << QStringLiteral("120x90 onload=x") << QStringLiteral(" border=1 vspace=5 hspace=5 width=120 height=90");
    }

    void rahmen()
    {
        QFETCH(QString, rahmen);
        QFETCH(QString, attribute);
        AlbumAuftrag a = auftrag(zeilen({QStringLiteral("a.jpg")}));
        a.einstellungen.rahmen = rahmen;
        const AlbumErgebnis e = speichernunterAlbumDia(a, m_dialoge, m_uhr);
        // With a single picture, its markup is directly followed by a CRLF and the closing "<br>".
        QVERIFY(test::seiteLesen(e.ersteSeite).contains(picture(QStringLiteral("a.jpg"), QStringLiteral("a.jpg"), attribute) + QStringLiteral("\r\n<br>")));
    }

    void hintergrund()
    {
        AlbumAuftrag a = auftrag(zeilen({QStringLiteral("a.jpg")}));
        a.einstellungen.hintergrund = 0x00A0B0C0; // blue A0, green B0, red C0
        const AlbumErgebnis e = speichernunterAlbumDia(a, m_dialoge, m_uhr);
        // The page writes red, green, blue, which is the reverse of the stored byte order.
        QVERIFY(test::seiteLesen(e.ersteSeite).contains(QStringLiteral("text=black bgcolor=#C0B0A0 >")));
    }

    // Each hostile name has two expected forms. verweis is the percent-encoded reference, with
    // UTF-8 bytes for non-ASCII characters. alt is the HTML-escaped text, where only quote, angle
    // brackets and ampersand become entities, plus numeric entities for characters the code page
    // lacks.
    void feindlicheNamen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("verweis");
        QTest::addColumn<QString>("alt");
        QTest::newRow("Anfuehrung") << QStringLiteral("a\"b onerror=x.jpg") << QStringLiteral("a%22b%20onerror%3Dx.jpg")
                                    << QStringLiteral("a&quot;b onerror=x.jpg");
        QTest::newRow("Tag") << QStringLiteral("<script>.png") << QStringLiteral("%3Cscript%3E.png") << QStringLiteral("&lt;script&gt;.png");
        QTest::newRow("Und") << QStringLiteral("a&b.jpg") << QStringLiteral("a%26b.jpg") << QStringLiteral("a&amp;b.jpg");
        // In alt, "%" and "#" stay as they are; in the reference they become %25 and %23, so "#"
        // does not start a fragment.
        QTest::newRow("Prozent Raute") << QStringLiteral("50% #1.jpg") << QStringLiteral("50%25%20%231.jpg") << QStringLiteral("50% #1.jpg");
        QTest::newRow("Umlaute") << QStringLiteral("Grüße Ö.JPG") << QStringLiteral("Gr%C3%BC%C3%9Fe%20%C3%96.JPG")
                                 << QStringLiteral("Grüße Ö.JPG");
        // The colon is encoded so the reference cannot be read as a URL scheme.
        QTest::newRow("Doppelpunkt") << QStringLiteral("javascript:x.jpg") << QStringLiteral("javascript%3Ax.jpg")
                                     << QStringLiteral("javascript:x.jpg");
        QTest::newRow("ausserhalb der Codeseite") << QStringLiteral("Ωmega.jpg") << QStringLiteral("%CE%A9mega.jpg")
                                                  << QStringLiteral("&#937;mega.jpg");
    }

    void feindlicheNamen()
    {
        QFETCH(QString, name);
        QFETCH(QString, verweis);
        QFETCH(QString, alt);
        // On failure, the whole page is printed to show what was written instead.
        const AlbumErgebnis e = speichernunterAlbumDia(auftrag(zeilen({name})), m_dialoge, m_uhr);
        // "&#937;" is how the page holds a character beyond its code page.
        QVERIFY2(test::seiteLesen(e.ersteSeite).contains(picture(verweis, alt)), qPrintable(test::seiteLesen(e.ersteSeite)));
    }

    // A preview writes its pages into a separate folder and leaves the picture folder empty. It
    // links the pictures by absolute file URLs and puts a longer header at the top.
    void vorschau()
    {
        QTemporaryDir work;
        const QString temp = work.path() + QStringLiteral("/");
        AlbumAuftrag a = auftrag(zeilen({QStringLiteral("a b.jpg"), QStringLiteral("c.jpg")}));
        a.vorschau = true;
        // With basis cleared, the expected names use the album_ prefix instead of albumseite_.
        a.basis.clear();
        a.seitenOrdner = temp;
        a.einstellungen.proSeite = 1;
        a.einstellungen.rahmen = QStringLiteral("FxF");
        a.kopf.dateienImOrdner = 5;
        // The "<" in the pattern must appear as "&lt;" in the header.
        a.kopf.dateimuster = QStringLiteral("*.jpg<");
        a.kopf.modusText = QStringLiteral("A-Z");
        const AlbumErgebnis e = speichernunterAlbumDia(a, m_dialoge, m_uhr);
        QCOMPARE(e.ersteSeite, temp + QStringLiteral("album_kritzmappe3_001.html"));
        QVERIFY(QDir(m_ordner).entryList(QDir::Files).isEmpty());
        const QString s = test::seiteLesen(e.ersteSeite);
        // Picture references use the fully encoded file URL. The header's "Ordner:" line shows the
        // plain path instead.
        const QString ordnerUrl = QUrl::fromLocalFile(m_ordner).toString(QUrl::FullyEncoded);
        const QString tempUrl = QUrl::fromLocalFile(temp).toString(QUrl::FullyEncoded);
        // "2 von 5" sets the number of rows in the job against dateienImOrdner. The settings line
        // shows the per-page count and frame from einstellungen, followed by modusText.
        const QString kopf = crlf(QStringLiteral(
            "<font face=arial size=3>\n"
            "Kritzmappe3 - Album</font>\n"
            "<font face=arial size=3>2 von 5 Dateien, Filter <font color=#ABC>*.jpg&lt;</font><br>\n"
            "<font color=limegreen> Ordner: </font><font color=limegreen>%1</font><br>\n"
            "<font size=1 color=silver>Einstellungen Bilder pro Seite:1, Rahmen BxH:FxF Pixel A-Z</font><br>\n"
            "<font size=1 color=silver title=Kritzmappe3_ist_NICHT_verantwortlich_fuer_die_Inhalte>&copy; 2026 Erstellt mit Kritzmappe3\n"
            "Mo 14.12.2026 Uhrzeit 09:05<br></font><br>\n"
            "\n"
            "- <a  href=\"%2album_kritzmappe3_001.html\" title=Albumseite><b> 1 </b></a>\n"
            "- <a  href=\"%2album_kritzmappe3_002.html\" title=Albumseite><b> 2 </b></a>\n"
            "-\n")).arg(m_ordner, tempUrl);
        QVERIFY2(s.contains(kopf), qPrintable(s));
        QVERIFY(s.contains(picture(ordnerUrl + QStringLiteral("a%20b.jpg"), QStringLiteral("a b.jpg"),
                                   QStringLiteral(" border=1 vspace=5 hspace=5 width=\"100%\" height=\"100%\""))));
        // At one picture per page, two rows give a second page.
        QVERIFY(QFile::exists(temp + QStringLiteral("album_kritzmappe3_002.html")));

        // Without a folder of its own a preview goes into the work folder.
        a.seitenOrdner.clear();
        // TempOrdner() is where the preview goes once seitenOrdner is empty.
        QCOMPARE(speichernunterAlbumDia(a, m_dialoge, m_uhr).ersteSeite, TempOrdner() + QStringLiteral("album_kritzmappe3_001.html"));
    }

    // An existing page triggers the question: OK overwrites, while Abbrechen cancels the whole
    // album.
    void ueberschreiben_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("geschrieben");
        QTest::newRow("OK") << int(Antwort::OK) << true;
        QTest::newRow("Abbrechen") << int(Antwort::Abbrechen) << false;
    }

    void ueberschreiben()
    {
        QFETCH(int, antwort);
        QFETCH(bool, geschrieben);
        // Only page 001 exists beforehand, holding the three bytes "alt".
        const QString erste = m_ordner + QStringLiteral("albumseite_kritzmappe3_001.html");
        QFile f(erste);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("alt");
        f.close();
        AlbumAuftrag a = auftrag(nummeriert(3));
        a.einstellungen.proSeite = 2;
        m_dialoge.antworte(Antwort(antwort));
        const AlbumErgebnis e = speichernunterAlbumDia(a, m_dialoge, m_uhr);
        const Frage q = m_dialoge.letzteFrage();
        // The question names the path of page 002, the last of the two planned pages, and counts
        // how many of them already exist as "1 von 2 vorhanden".
        QCOMPARE(q.zeilen, QStringList({m_ordner + QStringLiteral("albumseite_kritzmappe3_002.html"), QString(),
                                        QStringLiteral("1 von 2 vorhanden"), QString(),
                                        QStringLiteral("Der Dateiname ist im Ordner schon vorhanden. Tipp: Zuerst den Eingabe-Name "
                                                       "ändern oder Dateien löschen, umbenennen..."),
                                        QString(), QString(), QStringLiteral("Überschreiben?")}));
        QCOMPARE(q.knoepfe, Knoepfe::OKAbbrechen);
        QCOMPARE(q.symbol, Symbol::Frage);
        QCOMPARE(q.vorgabe, -1);
        QCOMPARE(e.abgebrochen, !geschrieben);
        // After OK the old content of page 001 is replaced and page 002 appears. After Abbrechen,
        // "alt" stays and page 002 is never created.
        QCOMPARE(roh(erste) != QByteArray("alt"), geschrieben);
        QCOMPARE(QFile::exists(m_ordner + QStringLiteral("albumseite_kritzmappe3_002.html")), geschrieben);
    }

    // When nurMarkierte is set and no row is marked, the album shows a notice and writes nothing,
    // so ersteSeite stays empty. Marking row index 1 then yields a one-picture album of
    // Bild0002.jpg.
    void leerUndAuswahl()
    {
        AlbumAuftrag a = auftrag(nummeriert(3));
        a.nurMarkierte = true;
        // The notice must be answered here, or the unexpected-question handler would fail the
        // test.
        m_dialoge.antworte(Antwort::OK);
        AlbumErgebnis e = speichernunterAlbumDia(a, m_dialoge, m_uhr);
        QVERIFY(e.ersteSeite.isEmpty());
        QCOMPARE(m_dialoge.letzteFrage().zeilen, QStringList({QStringLiteral("Leer oder keine Auswahl"), QString(),
                                                              QStringLiteral("Ordner oder Filter ändern oder Dateien markieren.")}));
        a.zeilen[1].markiert = true;
        e = speichernunterAlbumDia(a, m_dialoge, m_uhr);
        const QString s = test::seiteLesen(e.ersteSeite);
        QCOMPARE(s.count(QStringLiteral("<img src=")), 1);
        QVERIFY(s.contains(QStringLiteral("alt=\"Bild0002.jpg\"")));
    }

    // The callback allows seven calls and returns false from the eighth. With three per page, two
    // finished pages are expected and no third file at all, so a stop inside a page leaves nothing
    // of that page on disk.
    void abbruch()
    {
        AlbumAuftrag a = auftrag(nummeriert(10));
        a.einstellungen.proSeite = 3;
        int zeilen = 0;
        Seitenablauf ablauf;
        ablauf.weiter = [&] { return ++zeilen <= 7; };
        const AlbumErgebnis e = speichernunterAlbumDia(a, m_dialoge, m_uhr, ablauf);
        QVERIFY(e.abgebrochen);
        QCOMPARE(e.geschrieben, 2);
        QVERIFY(QFile::exists(m_ordner + QStringLiteral("albumseite_kritzmappe3_002.html")));
        QVERIFY(!QFile::exists(m_ordner + QStringLiteral("albumseite_kritzmappe3_003.html")));
    }

    void seitenAndererOrdner()
    {
        // Pages beside the pictures' folder link to the pictures relatively.
        AlbumAuftrag a = auftrag(zeilen({QStringLiteral("a.jpg")}));
        // The page folder is a sibling of the picture folder.
        a.seitenOrdner = m_dir.path() + QStringLiteral("/web/");
        const AlbumErgebnis e = speichernunterAlbumDia(a, m_dialoge, m_uhr);
        QCOMPARE(e.ersteSeite, a.seitenOrdner + QStringLiteral("albumseite_kritzmappe3_001.html"));
        // The reference climbs one level and then enters the picture folder, with its space and
        // umlaut percent-encoded.
        QVERIFY(test::seiteLesen(e.ersteSeite).contains(picture(QStringLiteral("../ordner%20%C3%A4/a.jpg"), QStringLiteral("a.jpg"))));
    }

private:
    // Returns the part after the last '/'. For a path without a slash, lastIndexOf gives -1, so
    // mid(0) returns the whole string.
    static QString Dateiname(const QString &pfad) { return pfad.mid(pfad.lastIndexOf(QLatin1Char('/')) + 1); }
};

KM_TEST_MAIN(TestAlbumseiten)
#include "tst_albumseiten.moc"
