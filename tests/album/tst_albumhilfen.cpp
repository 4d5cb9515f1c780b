// The helpers of the album pages: filter rules, pictures per page, colour
// fields, the "Abbrechen" target, short lists, the page bytes and the
// preview pages.

#include "testmain.h"

#include "album/albumeinstellungen.h"
#include "album/albumfilter.h"
#include "album/albumvorschau.h"
#include "album/bilderordner.h"
#include "album/diafarbe.h"
#include "album/diavorschau.h"
#include "album/diaziel.h"
#include "album/diazielpruefung.h"
#include "album/kurzliste.h"
#include "album/seitendatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

using namespace km;

class TestAlbumhilfen : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a filter text, the pattern it is expected to turn into, names it must accept
    // and names it must reject.
    void filter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QStringList>("passend");
        QTest::addColumn<QStringList>("nicht");
        QTest::newRow("alle") << QStringLiteral("*.*") << QStringLiteral("*.*") << QStringList{"a.jpg", "ohne"} << QStringList{};
        // The caption in brackets stays in the pattern with its space replaced by '*' and a '*'
        // appended. The name "Einige Bildformate" is still rejected. "e.jpeg" fails "*.j*pg"
        // because it ends in "eg".
        QTest::newRow("Bildformate") << AlbumBilderfilter() << QStringLiteral("*.bmp;*.j*pg;*.png;*.g*f;*.ico;*.cur;(Einige*Bildformate)*")
                                     << QStringList{"A.JPG", "b.jpXpg", "c.gif", "d.png"}
                                     << QStringList{"x.txt", "Einige Bildformate", "jpg", "e.jpeg"};
        QTest::newRow("alle Bilder") << AlbumAlleBilder() << QStringLiteral("*.bmp;*.j*pg;*.jpeg;*.png;*.g*f;*.ico;*.cur;*.webp;*.svg;(Bilder)*")
                                     << QStringList{"e.JPEG", "f.webp", "g.svg"} << QStringList{"h.svgz", "i.html"};
        // Words separated by a space become one pattern wrapped in '*'. Matching ignores case but
        // keeps word order, so "See Urlaub.jpg" is rejected.
        QTest::newRow("zwei Woerter") << QStringLiteral("urlaub see") << QStringLiteral("*urlaub*see*")
                                      << QStringList{"Urlaub am See.jpg", "urlaubsee"} << QStringList{"See Urlaub.jpg"};
        // A name containing "MINI" is rejected here even though it matches "*.bmp".
        QTest::newRow("ohne Mini") << QStringLiteral("*.bmp;(Bilder ohne Mini*.*)") << QStringLiteral("*.bmp;(Bilder*ohne*Mini*.*)*")
                                   << QStringList{"a.bmp"} << QStringList{"a_MINI2.bmp", "a.jpg"};
    }

    void filter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, muster);
        QFETCH(QStringList, passend);
        QFETCH(QStringList, nicht);
        const AlbumFilter f(filter);
        QCOMPARE(f.muster(), muster);
        for (const QString &n : passend)
            QVERIFY2(f.passt(n), qPrintable(n));
        for (const QString &n : nicht)
            QVERIFY2(!f.passt(n), qPrintable(n));
    }

    // Four files are written, one of them not a picture, plus a folder whose name looks like a
    // picture.
    void ordnerLesen()
    {
        QTemporaryDir d;
        for (const char *n : {"b.jpg", "A.png", "c.txt", "a.JPG"}) {
            QFile f(d.filePath(QString::fromLatin1(n)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("12345");
        }
        QDir(d.path()).mkdir(QStringLiteral("ordner.jpg"));
        const Bilderordner b = BilderordnerLesen(d.path(), AlbumAlleBilder());
        QVERIFY(b.lesbar);
        // Four means every file is counted whether or not the filter passes it, and the folder
        // named "ordner.jpg" is not counted.
        QCOMPARE(b.dateienImOrdner, 4);
        QStringList namen;
        for (const Bildzeile &z : b.zeilen)
            namen << z.name;
        // The rows hold only the names the filter passes, sorted without regard to case, so
        // "a.JPG" comes before "A.png".
        QCOMPARE(namen, QStringList({"a.JPG", "A.png", "b.jpg"}));
        // The size is the five bytes written above.
        QCOMPARE(b.zeilen.first().groesse, 5);
        // A folder that does not exist is reported as unreadable rather than as empty.
        QVERIFY(!BilderordnerLesen(d.filePath(QStringLiteral("fehlt")), AlbumBilderfilter()).lesbar);
    }

    void bilderProSeite_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wert");
        // Zero, negative, empty and non-numeric input all fall back to 30 pictures per page.
        QTest::newRow("null") << QStringLiteral("0") << 30;
        QTest::newRow("negativ") << QStringLiteral("-4") << 30;
        QTest::newRow("leer") << QString() << 30;
        QTest::newRow("Wort") << QStringLiteral("viele") << 30;
        QTest::newRow("sieben") << QStringLiteral("7") << 7;
        // A leading number is read even with text after it.
        QTest::newRow("mit Text") << QStringLiteral("12 Bilder") << 12;
    }

    void bilderProSeite()
    {
        QFETCH(QString, text);
        QFETCH(int, wert);
        QCOMPARE(BilderProSeite(text), wert);
    }

    void farbfeld_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("seite");
        QTest::newRow("weiss") << QStringLiteral("weiss") << QStringLiteral("#FFFFFF") << QStringLiteral("#ffffff");
        // The umlaut spelling gives the same colour as "weiss", and case is ignored.
        QTest::newRow("weiß") << QStringLiteral("Weiß") << QStringLiteral("#FFFFFF") << QStringLiteral("#ffffff");
        QTest::newRow("rot") << QStringLiteral("rot") << QStringLiteral("#FF0000") << QStringLiteral("#ff0000");
        // A plain decimal number is read as a colour value. The grey used here has three equal
        // channels, so byte order cannot change the result.
        QTest::newRow("Zahl grau") << QStringLiteral("8421504") << QStringLiteral("#808080") << QStringLiteral("#808080");
        // The field form only upper-cases the short code. The page form pads it with zeros to six
        // digits instead of doubling each digit.
        QTest::newRow("kurz") << QStringLiteral("#abc") << QStringLiteral("#ABC") << QStringLiteral("#abc000");
        // A text that is not turned into "#RRGGBB" passes unchanged into the page form.
        QTest::newRow("hellblau") << QStringLiteral("hellblau") << QStringLiteral("HELL16711680") << QStringLiteral("HELL16711680");
        QTest::newRow("Tabelle") << QStringLiteral("Tomato") << QStringLiteral("#FF6347") << QStringLiteral("#ff6347");
        // The words are replaced inside table names too, as in "hellblau".
        QTest::newRow("Tabelle mit Wort") << QStringLiteral("AliceBlue") << QStringLiteral("ALICE16711680") << QStringLiteral("ALICE16711680");
    }

    void farbfeld()
    {
        QFETCH(QString, feld);
        QFETCH(QString, normal);
        QFETCH(QString, seite);
        QCOMPARE(DiaFarbfeld(feld), normal);
        // The page form is always derived from the field form, not from the raw input.
        QCOMPARE(DiaSeitenfarbe(DiaFarbfeld(feld)), seite);
    }

    void ziel_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("relativ");
        QTest::addColumn<QString>("absolut");
        // The album folder is <tmp>/r/a/b/; <tmp>/r/x/i.htm exists.
        QTest::newRow("im Ordner") << QStringLiteral("index.htm") << QStringLiteral("index.htm") << QStringLiteral("@/r/a/b/index.htm");
        QTest::newRow("Unterordner") << QStringLiteral("Sub/Index.htm") << QStringLiteral("Sub/Index.htm")
                                     << QStringLiteral("@/r/a/b/Sub/Index.htm");
        QTest::newRow("darueber") << QStringLiteral("../index.htm") << QStringLiteral("../index.htm") << QStringLiteral("@/r/a/index.htm");
        // An absolute path to an existing file keeps its absolute form. Its relative form climbs
        // two folders out of the album folder.
        QTest::newRow("absolut vorhanden") << QStringLiteral("@/r/x/i.htm") << QStringLiteral("../../x/i.htm") << QStringLiteral("@/r/x/i.htm");
        // The file does not exist here, so the absolute form falls back to the file name inside
        // the album folder, while the relative form still points above it.
        QTest::newRow("absolut darueber") << QStringLiteral("@/r/index.htm") << QStringLiteral("../../index.htm")
                                          << QStringLiteral("@/r/a/b/index.htm");
        // Web addresses are left untouched in both forms.
        QTest::newRow("Webadresse") << QStringLiteral("https://example.org/a.htm") << QStringLiteral("https://example.org/a.htm")
                                    << QStringLiteral("https://example.org/a.htm");
    }

    void ziel()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, relativ);
        QFETCH(QString, absolut);
        // The tree is rebuilt for every data row, so only "/r/x/i.htm" exists and every other
        // target is missing.
        QTemporaryDir d;
        QDir().mkpath(d.path() + QStringLiteral("/r/a/b"));
        QDir().mkpath(d.path() + QStringLiteral("/r/x"));
        QFile f(d.path() + QStringLiteral("/r/x/i.htm"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QString album = d.path() + QStringLiteral("/r/a/b/");
        // The temporary folder is only known at run time, so '@' in the input and in the expected
        // absolute path stands for it and is replaced first.
        eingabe.replace(QLatin1Char('@'), d.path());
        QCOMPARE(DiaZielRelativ(eingabe, album), relativ);
        QCOMPARE(DiaZielAbsolut(eingabe, album), absolut.replace(QLatin1Char('@'), d.path()));
        // The drive part of a path must not depend on whether the path exists.
        QCOMPARE(DiaLaufwerk(album), DiaLaufwerk(d.path() + QStringLiteral("/r/gibtsnicht/x.htm")));
    }

    void zielPruefung_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("gefunden");
        QTest::addColumn<QString>("absolutZeile");
        QTest::newRow("gefunden") << QStringLiteral("../x/i.htm") << true
                                  << QStringLiteral("Aufruf absolut mit  ''@/r/x/i.htm'' = Datei gefunden");
        QTest::newRow("fehlt") << QStringLiteral("index.htm") << false
                               << QStringLiteral("Aufruf absolut mit  ''@/r/a/index.htm'' = Datei nicht gefunden. Ordner oder Eingabe überprüfen!");
        // When the folder itself is missing, "Ordner nicht gefunden!" follows the quoted path with
        // no space before it, ahead of the usual "not found" text.
        QTest::newRow("Ordner fehlt") << QStringLiteral("weg/index.htm") << false
                                      << QStringLiteral("Aufruf absolut mit  ''@/r/a/weg/index.htm''Ordner nicht gefunden! = Datei nicht "
                                                        "gefunden. Ordner oder Eingabe überprüfen!");
    }

    void zielPruefung()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, gefunden);
        QFETCH(QString, absolutZeile);
        QTemporaryDir d;
        QDir().mkpath(d.path() + QStringLiteral("/r/a"));
        QDir().mkpath(d.path() + QStringLiteral("/r/x"));
        QFile f(d.path() + QStringLiteral("/r/x/i.htm"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QString album = d.path() + QStringLiteral("/r/a/");
        // Relative targets are resolved against the album folder "<tmp>/r/a/", so "../x/i.htm"
        // reaches the one existing file.
        QCOMPARE(DiaZielGefunden(eingabe, album), gefunden);
        const Frage q = DiaZielPruefung(eingabe, album);
        QCOMPARE(q.titel, QStringLiteral("Kritzmappe3 - Weiterleitung prüfen."));
        // The question has four text lines separated by empty lines. The quoted input is repeated
        // both for the input line and for the relative call.
        QCOMPARE(q.zeilen, QStringList({QStringLiteral("Ausgangs-Ordner: ") + album, QString(),
                                        QStringLiteral("Eingabe:  ''") + eingabe + QStringLiteral("''"), QString(),
                                        QStringLiteral("Aufruf relativ mit  ''") + eingabe + QStringLiteral("''"), QString(),
                                        absolutZeile.replace(QLatin1Char('@'), d.path())}));
        QCOMPARE(q.symbol, Symbol::Information);
    }

    void kurzliste_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QStringList>("liste");
        QTest::newRow("drei") << 3 << QStringList{"1. n1", "2. n2", "3. n3"};
        QTest::newRow("zehn") << 10 << QStringList{"1. n1", "2. n2", "3. n3", "4. n4", "5. n5", "6. n6", "7. n7", "8. n8", "9. n9", "10. n10"};
        // Above ten entries, the sixth one is replaced by "...". The rest keep their original
        // numbers, so "7. n7" follows directly.
        QTest::newRow("elf") << 11 << QStringList{"1. n1", "2. n2", "3. n3", "4. n4", "5. n5", "...", "7. n7", "8. n8", "9. n9", "10. n10", "11. n11"};
    }

    void kurzliste()
    {
        QFETCH(int, anzahl);
        QFETCH(QStringList, liste);
        QStringList e;
        for (int i = 1; i <= anzahl; ++i)
            e << QStringLiteral("n%1").arg(i);
        QCOMPARE(Kurzliste(e), liste);
        // An entry of 60 characters is cut to 50 and gets "..." appended after its number.
        QCOMPARE(Kurzliste({QString(60, QLatin1Char('x'))}), QStringList({QStringLiteral("1. ") + QString(50, QLatin1Char('x')) + "..."}));
    }

    void seitenBytes()
    {
        // A lone "\n" becomes "\r\n", and an existing "\r\n" is not doubled.
        QCOMPARE(SeitenBytes(u"a\nb\r\nc"), QByteArray("a\r\nb\r\nc"));
        // Characters that exist in Windows-1252 are written as single bytes of that code page.
        QCOMPARE(SeitenBytes(u"Grüße €"), QByteArray("Gr\xfc\xdf" "e \x80"));
        // Characters outside the code page become decimal character references of their code
        // point. The emoji becomes a single reference, not one per UTF-16 half.
        QCOMPARE(SeitenBytes(u"Ω 😀"), QByteArray("&#937; &#128512;"));
    }

    void schreibenErsetzt()
    {
        QTemporaryDir d;
        const QString pfad = d.path() + QStringLiteral("/neu/seite.html");
        // The folder "neu" does not exist yet, so the first write must create it.
        QVERIFY(SeiteSchreiben(pfad, "eins"));
        QVERIFY(SeiteSchreiben(pfad, "zwei"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("zwei"));
        // Listing hidden files too shows that replacing the page leaves no extra file behind in
        // the folder.
        QCOMPARE(QDir(d.path() + QStringLiteral("/neu")).entryList(QDir::Files | QDir::Hidden), QStringList{"seite.html"});
        QString fehler;
        // A path below an existing file cannot be written. The call returns false and fills the
        // error text.
        QVERIFY(!SeiteSchreiben(pfad + QStringLiteral("/darunter.html"), "x", &fehler));
        QVERIFY(!fehler.isEmpty());
    }

    void bildvorschau()
    {
        QTemporaryDir d;
        // Quotes, a space and '#' in the name check both kinds of escaping at once.
        const QString bild = d.path() + QStringLiteral("/a \"b\" #1.jpg");
        QFile f(bild);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString u = QUrl::fromLocalFile(bild).toString(QUrl::FullyEncoded);
        const QString s = AlbumBildvorschau(bild, QStringLiteral("/ersatz.png"));
        QVERIFY(s.startsWith(QStringLiteral("<!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0 Transitional//EN&quot;><html><head><title>Vorschau</title>\r\n"
                                            "<meta http-equiv=Page-Exit content=blendTrans(Duration=0.3,Transition=12)>\r\n<style type=text/css>\r\n")));
        // The link and the image use the fully encoded file URL, while the alt text escapes the
        // quotes as HTML entities.
        QVERIFY2(s.contains(QStringLiteral("<a target=_self href=\"") + u + QStringLiteral("\"><img src=\"") + u
                            + QStringLiteral("\" alt=\"a &quot;b&quot; #1.jpg öffnen... / Menü mit re. Maustaste\" border=0 vspace=0 "
                                             "hspace=0 width=\"100%\" height=\"100%\"></a>\r\n\r\n<center>Menü: rechte Maustaste</center>\r\n")),
                 qPrintable(s));
        QVERIFY(u.contains(QStringLiteral("%22b%22%20%231.jpg")));
        // An empty path, like a missing file below, shows the substitute picture as a file URL
        // instead.
        QVERIFY(AlbumBildvorschau(QString(), QStringLiteral("/ersatz.png")).contains(QStringLiteral("src=\"file:///ersatz.png\"")));
        QVERIFY(AlbumBildvorschau(d.path() + QStringLiteral("/fehlt.jpg"), QStringLiteral("/ersatz.png")).contains(QStringLiteral("file:///ersatz.png")));
        // The preview page lies in the given folder under a fixed name.
        QCOMPARE(AlbumBildvorschauPfad(QStringLiteral("/w/")), QStringLiteral("/w/~VorschaufensterAlbum.html"));
    }

    void titelvorschau_data()
    {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("zeilen");
        QTest::newRow("einfach") << QStringLiteral("<h1>Titel</h1>") << QStringLiteral("<h1>Titel</h1>\r\n</body></html>\r\n");
        // A title of several lines gets "\r\n" line ends and one extra empty line before the
        // closing tags. A single line gets none.
        QTest::newRow("mehrzeilig") << QStringLiteral("A\nB") << QStringLiteral("A\r\nB\r\n\r\n</body></html>\r\n");
        // Inside a FONT face block the line break becomes "<br>", while the break before the block
        // stays a line end.
        QTest::newRow("font face") << QStringLiteral("X\n<FONT face=arial>a\nb</font>")
                                   << QStringLiteral("X\r\n<FONT face=arial>a<br>b</font>\r\n\r\n</body></html>\r\n");
    }

    void titelvorschau()
    {
        QFETCH(QString, titel);
        QFETCH(QString, zeilen);
        const QString s = AlbumTitelvorschau(titel, QStringLiteral("#FFFF00"));
        QVERIFY2(s.endsWith(QStringLiteral("</head>\r\n<body text=black bgcolor=#FFFF00 >\r\n<font face=arial size=3>\r\n") + zeilen),
                 qPrintable(s));
    }

    void bearbeiteteSeite()
    {
        const QString text = QStringLiteral("<meta http-equiv=\"Refresh\" content=\"4; URL=d2.htm\">"
                                            "<a href=\"d2.htm\"><img SRC=\"a b.jpg\"></a><a href=\"https://x.org/\">"
                                            "<a href=\"../index.htm\"><a href=\"#oben\">");
        // The page is prepared for showing outside its folder. The refresh is renamed so the
        // preview does not move on. Relative links and image sources become file URLs in the
        // folder, with spaces encoded and "../" resolved to the parent. Web addresses and "#"
        // anchors stay as they are.
        const QString s = DiaseitenVorschau(text, QStringLiteral("/bilder/urlaub 1"));
        QCOMPARE(s, QStringLiteral("<meta http-equiv=\"DeaktiviertRefresh\" content=\"4; URL=d2.htm\">"
                                   "<a href=\"file:///bilder/urlaub%201/d2.htm\"><img SRC=\"file:///bilder/urlaub%201/a%20b.jpg\"></a>"
                                   "<a href=\"https://x.org/\"><a href=\"file:///bilder/index.htm\"><a href=\"#oben\">"));
        // Taking a page out of action also turns href into title, so its links stop working.
        QCOMPARE(DiaseiteStilllegen(QStringLiteral("<a href=x>Refresh")), QStringLiteral("<a title=x>DeaktiviertRefresh"));
    }
};

KM_TEST_MAIN(TestAlbumhilfen)
#include "tst_albumhilfen.moc"
