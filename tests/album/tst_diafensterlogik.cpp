// The rules of the full-screen slide-show window: the effect table and its
// page, stepping with hard stops or wrapping, the position slider, the
// counted clock seconds of the timed show, the zoom, the wiper and the fade.

#include "testmain.h"

#include "album/diaeffekte.h"
#include "album/diafensterlauf.h"
#include "album/diafensterseite.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>

using namespace km;

class TestDiafensterLogik : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs an effect number with its listing line, whether that line is bold and whether
    // the program draws the transition itself. In these rows, 23 and 29 are bold, and 29, 32 and
    // 33 are the program's own transitions.
    void effekttabelle_data()
    {
        QTest::addColumn<int>("effekt");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("fett");
        QTest::addColumn<bool>("eigen");
        QTest::newRow("0") << 0 << QStringLiteral("00. Box-Effekt von außen nach innen 0  (System)") << false << false;
        QTest::newRow("23") << 23 << QStringLiteral("23. Zufalls - Effekt aus Effekte 0 bis 22, 23") << true << false;
        QTest::newRow("28") << 28 << QStringLiteral("28. > Ohne Effekt 28 - - - - - - - - - - - - - - - - - - - - - - - -") << false << false;
        QTest::newRow("29") << 29 << QStringLiteral("29. > Zoom-Bewegungen 29  (intern programmiert)") << true << true;
        QTest::newRow("32") << 32 << QStringLiteral("32. > Einblenden, nur Bilder (*.JPG;*.BMP) 32 (intern programmiert)") << false << true;
        QTest::newRow("33") << 33 << QStringLiteral("33. > Einblenden-Effekt schwarz 33 (intern programmiert)") << false << true;
    }

    // All three lookups take the same effect number, so one row checks the listing text, the bold
    // flag and the own-transition flag together.
    void effekttabelle()
    {
        QFETCH(int, effekt);
        QFETCH(QString, zeile);
        QFETCH(bool, fett);
        QFETCH(bool, eigen);
        QCOMPARE(DiaEffektZeile(effekt), zeile);
        QCOMPARE(DiaEffektFett(effekt), fett);
        QCOMPARE(DiaEigenerUebergang(effekt), eigen);
    }

    // A stored effect is accepted only as a number from 0 to 33. Empty text, text that is not a
    // number, 34 and -1 all fall back to 33, while 0 and 5 are kept.
    void effektLesen_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<int>("effekt");
        QTest::newRow("leer") << QString() << 33;
        QTest::newRow("5") << QStringLiteral("5") << 5;
        QTest::newRow("0") << QStringLiteral("0") << 0;
        QTest::newRow("34") << QStringLiteral("34") << 33;
        QTest::newRow("-1") << QStringLiteral("-1") << 33;
        QTest::newRow("Text") << QStringLiteral("x") << 33;
    }

    void effektLesen()
    {
        QFETCH(QString, gespeichert);
        QFETCH(int, effekt);
        QCOMPARE(DiaEffektLesen(gespeichert), effekt);
    }

    // Effects 0 to 23 map directly to RevealTrans with Transition equal to the effect and a
    // one-second duration. Effects 24 to 27 have their own mapping; for example, 24 becomes
    // blendTrans with Transition=23 and two seconds. Effects 28 and 30 give no line and a duration
    // of 0. The closing characters differ between the two groups ("\" >" against "\"> ") and are
    // compared exactly.
    void seitenausgang_data()
    {
        QTest::addColumn<int>("effekt");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<int>("dauer");
        QTest::newRow("0") << 0 << QStringLiteral("<meta http-equiv=Page-Exit content=\"RevealTrans (Duration=1,Transition=0)\" >") << 1;
        QTest::newRow("23") << 23 << QStringLiteral("<meta http-equiv=Page-Exit content=\"RevealTrans (Duration=1,Transition=23)\" >") << 1;
        QTest::newRow("24") << 24 << QStringLiteral("<meta http-equiv=Page-Exit content=\"blendTrans (Duration=2,Transition=23)\"> ") << 2;
        QTest::newRow("25") << 25 << QStringLiteral("<meta http-equiv=Page-Exit content=\"blendTrans (Duration=1,Transition=12)\"> ") << 1;
        QTest::newRow("27") << 27 << QStringLiteral("<meta http-equiv=Page-Exit content=\"RevealTrans (Duration=2,Transition=23)\"> ") << 2;
        QTest::newRow("28") << 28 << QString() << 0;
        QTest::newRow("30") << 30 << QString() << 0;
    }

    void seitenausgang()
    {
        QFETCH(int, effekt);
        QFETCH(QString, zeile);
        QFETCH(int, dauer);
        QCOMPARE(DiaSeitenausgangZeile(effekt), zeile);
        QCOMPARE(DiaEffektDauer(effekt), dauer);
    }

    // Every web effect has its animation; 23 and 27 show the one drawn.
    void effektStil()
    {
        // Effects 0 to 27 are the ones with a Page-Exit line, and each one's animation length must
        // equal DiaEffektDauer. For example, 24 must contain "animation: diaeffekt 2s".
        for (int e = 0; e <= 27; ++e) {
            const QString stil = DiaEffektStil(e, 5).join(QLatin1Char('\n'));
            QVERIFY2(stil.contains(QLatin1String("@keyframes diaeffekt")), qPrintable(QString::number(e)));
            QVERIFY2(stil.contains(QStringLiteral("animation: diaeffekt %1s").arg(DiaEffektDauer(e))), qPrintable(stil));
        }
        // mid(1) skips the first line. From there on, effect 23 with drawn value 5 gives the same
        // style as effect 5 itself with 0.
        QCOMPARE(DiaEffektStil(23, 5).mid(1), DiaEffektStil(5, 0).mid(1));
        // Effect 27 keeps the two seconds from DiaEffektDauer while drawing its shape from the
        // second argument.
        QVERIFY(DiaEffektStil(27, 1).join(QString()).contains(QLatin1String("2s")));
        QVERIFY(DiaEffektStil(27, 1).join(QString()).contains(QLatin1String("inset(50%)")));
        QVERIFY(DiaEffektStil(24, 0).join(QString()).contains(QLatin1String("opacity: 0")));
        // Effect 28 (no effect) and effect 33 (drawn by the program) produce no style lines at
        // all.
        QVERIFY(DiaEffektStil(28, 0).isEmpty());
        QVERIFY(DiaEffektStil(33, 0).isEmpty());
    }

    void seite()
    {
        QTemporaryDir d;
        // The name holds a space, angle brackets, an ampersand and a hash, so the page must both
        // percent-encode the URL and HTML-escape the alt text.
        const QString pfad = d.filePath(QStringLiteral("Ur laub <&>#1.jpg"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file has to exist; a missing file switches the page to the replacement picture, as
        // the last part of this test shows.
        f.write("x");
        f.close();
        DiaSeitenWunsch w;
        w.pfad = pfad;
        w.ersatzbild = d.filePath(QStringLiteral("ersatz.svg"));
        // Effect 28 adds neither a Page-Exit line nor a style, so the whole page can be compared
        // byte for byte. That includes the CRLF line ends, and the margin stays 0 despite the
        // height of 900.
        w.effekt = 28;
        w.bildflaecheHoehe = 900;
        // FullyEncoded turns the space, <, > and # into %20, %3C, %3E and %23 but leaves & in
        // place. toHtmlEscaped then makes the & into &amp;, as the next check shows.
        const QString url = QUrl::fromLocalFile(pfad).toString(QUrl::FullyEncoded).toHtmlEscaped();
        QVERIFY(!url.contains(QLatin1Char(' ')));
        QVERIFY(url.contains(QLatin1String("Ur%20laub%20%3C&amp;%3E%231.jpg")));
        const QString erwartet = QStringLiteral(
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
            "<html><head><title>Vorschau</title>\r\n"
            "<!-- Direckt von Datei, expires content=Sek. -->\r\n"
            "<meta http-equiv=cache-control content=no-cache>\r\n"
            "<meta http-equiv=expires content=0>\r\n"
            "<style type=text/css>\r\n<!--\r\n"
            "A:link {font-family: verdana; color: limegreen; text-decoration: none;}\r\n"
            "A:visited {font-family: verdana;color: SlateGray; text-decoration: none;}\r\n"
            "A:active {font-family: verdana;color: red; text-decoration: none;}\r\n"
            "A:hover {font-family: verdana;color: navy; text-decoration: underline; background:yellow}\r\n"
            "//-->\r\n</style>\r\n"
            "\r\n</head>\r\n<body bgcolor=white>\r\n<font face=arial size=2 color=silver>\r\n\r\n"
            "<a target=_self href=\"%1\"><img src=\"%1\" alt=\"Ur laub &lt;&amp;&gt;#1.jpg öffnen... / Menü mit re. Maustaste\""
            " border=0 vspace=0 hspace=0 width=\"100%\" height=\"100%\"></a>\r\n"
            "\r\n<center>Menü: rechte Maustaste</center>\r\n</font></body></html>\r\n")
                                     .arg(url);
        QCOMPARE(DiaFensterSeite(w), erwartet);

        // The web effects: dark background, 80 (25: 87) percent, the margin
        // from the area's height; without the menu bar the full height.
        w.effekt = 25;
        // For effect 25 the page turns dark and the picture height drops to 87 percent. vspace is
        // DiaBildrand(900) = 53, and the exit line sits directly after the title.
        QString s = DiaFensterSeite(w);
        QVERIFY(s.contains(QLatin1String("<body bgcolor=#000030>")));
        QVERIFY(s.contains(QLatin1String(" vspace=53 hspace=0 width=\"100%\" height=\"87%\">")));
        QVERIFY(s.contains(QLatin1String("<title>Vorschau</title>\r\n<meta http-equiv=Page-Exit content=\"blendTrans (Duration=1,Transition=12)\"> \r\n")));
        QVERIFY(s.contains(QLatin1String("@keyframes")));
        // Effect 3 with the menu bar hidden drops the alt hint and the margin and takes the full
        // height.
        w.effekt = 3;
        w.leisteSichtbar = false;
        s = DiaFensterSeite(w);
        QVERIFY(s.contains(QLatin1String(" alt=\"\" border=0 vspace=0 hspace=0 width=\"100%\" height=\"100%\">")));

        // A missing file shows the program's picture.
        w.pfad = d.filePath(QStringLiteral("fehlt.jpg"));
        // The page then points at the replacement picture's URL instead of the missing file.
        QVERIFY(DiaFensterSeite(w).contains(QUrl::fromLocalFile(w.ersatzbild).toString(QUrl::FullyEncoded)));
        // The page path is the given folder plus a fixed name ending in the number passed in, here
        // 2.
        QCOMPARE(DiaFensterSeitenPfad(QStringLiteral("/t/"), 2), QStringLiteral("/t/~VorschaufensterAlbum2.html"));
        // The returned path must name an image that QImage can load once the call returns.
        const QString ersatz = DiaErsatzbildPfad(d.path() + QLatin1Char('/'));
        QVERIFY(!QImage(ersatz).isNull());
    }

    // The rows fit (height − 45) / 16, rounded half to even and never below 0. For example, 900
    // gives 855 / 16 = 53.4375 → 53, 53 gives 0.5 → 0, 69 gives 1.5 → 2, and 20 gives 0.
    void bildrand_data()
    {
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("rand");
        QTest::newRow("klein") << 20 << 0;
        QTest::newRow("45") << 45 << 0;
        QTest::newRow("glatt") << 333 << 18;
        QTest::newRow("halb abwaerts") << 53 << 0;   // 0.5
        QTest::newRow("halb aufwaerts") << 69 << 2;  // 1.5
        QTest::newRow("900") << 900 << 53;            // 53.4375
    }

    void bildrand()
    {
        QFETCH(int, hoehe);
        QFETCH(int, rand);
        QCOMPARE(DiaBildrand(hoehe), rand);
    }

    // Rows count from 1, and 0 means no row. "Rot" marks a step that cannot move. Without
    // wrapping, the last row stays put on "next" and the first row stays put on "back", each
    // reported red. With wrapping, 3 of 3 goes to 1, 1 goes to 3, and nothing is red. An empty
    // list gives 0 everywhere, and no selection in 4 rows steps to 1 both ways, with "back" red.
    void schritte_data()
    {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<bool>("umlauf");
        QTest::addColumn<int>("danach");
        QTest::addColumn<int>("davor");
        QTest::addColumn<bool>("davorRot");
        QTest::addColumn<bool>("danachRot");
        QTest::newRow("Mitte") << 2 << 3 << false << 3 << 1 << false << false;
        QTest::newRow("Ende hart") << 3 << 3 << false << 3 << 2 << false << true;
        QTest::newRow("Anfang hart") << 1 << 3 << false << 2 << 1 << true << false;
        QTest::newRow("Ende Umlauf") << 3 << 3 << true << 1 << 2 << false << false;
        QTest::newRow("Anfang Umlauf") << 1 << 3 << true << 2 << 3 << false << false;
        QTest::newRow("eine Zeile") << 1 << 1 << false << 1 << 1 << true << true;
        QTest::newRow("leer") << 0 << 0 << true << 0 << 0 << false << false;
        QTest::newRow("ohne Auswahl") << 0 << 4 << false << 1 << 1 << true << false;
    }

    void schritte()
    {
        QFETCH(int, zeile);
        QFETCH(int, anzahl);
        QFETCH(bool, umlauf);
        QFETCH(int, danach);
        QFETCH(int, davor);
        QFETCH(bool, davorRot);
        QFETCH(bool, danachRot);
        QCOMPARE(DiaZeileDanach(zeile, anzahl, umlauf), danach);
        QCOMPARE(DiaZeileDavor(zeile, anzahl, umlauf), davor);
        QCOMPARE(DiaDavorRot(zeile, anzahl, umlauf), davorRot);
        QCOMPARE(DiaDanachRot(zeile, anzahl, umlauf), danachRot);
    }

    // The step is (width − 34) / count, so 134 over 10 rows gives 10 pixels. The row is offset /
    // step rounded half to even and clamped to 1..count: 25 → 2.5 → 2 and 15 → 1.5 → 2. When the
    // width is below 34, a positive offset gives the last row and 0 gives the first.
    void regler_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("zeile");
        // 10 rows on 134 - 34 pixels: 10 pixels per row.
        QTest::newRow("genau") << 134 << 10 << 30 << 3;
        QTest::newRow("halb auf gerade ab") << 134 << 10 << 25 << 2;
        QTest::newRow("halb auf gerade auf") << 134 << 10 << 15 << 2;
        QTest::newRow("links hinaus") << 134 << 10 << -40 << 1;
        QTest::newRow("Null") << 134 << 10 << 0 << 1;
        QTest::newRow("rechts hinaus") << 134 << 10 << 500 << 10;
        QTest::newRow("eine Zeile") << 134 << 1 << 50 << 1;
        QTest::newRow("leer") << 134 << 0 << 50 << 0;
        QTest::newRow("kein Platz") << 20 << 5 << 3 << 5;
        QTest::newRow("kein Platz links") << 20 << 5 << 0 << 1;
    }

    void regler()
    {
        QFETCH(int, breite);
        QFETCH(int, anzahl);
        QFETCH(int, links);
        QFETCH(int, zeile);
        const double schritt = DiaReglerSchritt(breite, 34, anzahl);
        QCOMPARE(DiaReglerZeile(links, schritt, anzahl), zeile);
        // The round trip from row to position and back is checked only where there are rows and a
        // positive step to divide by.
        if (anzahl > 0 && schritt > 0)
            QCOMPARE(DiaReglerZeile(DiaReglerPosition(zeile, schritt), schritt, anzahl), zeile);
    }

    void reglerTexte()
    {
        // With 99 as the second argument the handle shows the row number; with 100 it shows
        // nothing.
        QCOMPARE(DiaReglerGriffText(7, 99), QStringLiteral("7"));
        QCOMPARE(DiaReglerGriffText(7, 100), QString());
        QCOMPARE(DiaPositionText(2, 3, QStringLiteral("b.jpg")), QStringLiteral("2 von 3  b.jpg"));
        // The position is row × step: 3 × 10.0 = 30.
        QCOMPARE(DiaReglerPosition(3, 10.0), 30);
    }

    // Leading digits are read and the rest ignored, so "12a" gives 12. A leading blank is skipped,
    // and text without digits gives 0.
    void sekundenWert_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wert");
        QTest::newRow("4") << QStringLiteral("4") << 4;
        QTest::newRow("12a") << QStringLiteral("12a") << 12;
        QTest::newRow("leer") << QString() << 0;
        QTest::newRow("Text") << QStringLiteral("abc") << 0;
        QTest::newRow("Blank") << QStringLiteral(" 7") << 7;
    }

    void sekundenWert()
    {
        QFETCH(QString, text);
        QFETCH(int, wert);
        QCOMPARE(DiaSekundenWert(text), wert);
    }

    // Seconds 4: the web effects move on at the fifth clock-second change,
    // the program's own effects at the fourth.
    void sekundenzaehler_data()
    {
        QTest::addColumn<bool>("eigen");
        QTest::addColumn<int>("wechsel");
        QTest::addColumn<QString>("text");
        QTest::newRow("Web") << false << 5 << QStringLiteral("5 / 4 Sek.");
        QTest::newRow("eigen") << true << 4 << QStringLiteral("4/4 Sek.");
    }

    // The start lies half a second into a second. Each pass first ticks 300 ms later, still in the
    // same second, then at the next whole second. gezeigt keeps the last pass at which the show is
    // due, so the show must be due on the final change, after which the counter is back at 0.
    void sekundenzaehler()
    {
        QFETCH(bool, eigen);
        QFETCH(int, wechsel);
        QFETCH(QString, text);
        QDateTime t(QDate(2026, 3, 10), QTime(9, 30, 0, 500));
        DiaSekundenzaehler z;
        // neu fixes the starting second; takt reports true only when the clock second has changed
        // since the last counted one.
        z.neu(t);
        int gezeigt = 0;
        for (int i = 1; i <= wechsel; ++i) {
            // The same second counts once.
            QVERIFY(!z.takt(t.addMSecs(300)));
            t = t.addSecs(1);
            QVERIFY(z.takt(t));
            if (i == wechsel)
                QCOMPARE(z.knopfText(4, eigen), text);
            if (z.faellig(4, eigen))
                gezeigt = i;
        }
        QCOMPARE(gezeigt, wechsel);
        QCOMPARE(z.zaehler(), 0);
    }

    // The width grows by 5 per step while left falls by 5. After 201 steps the width is 1005 and
    // left is -1000. At 2000 (400 steps) the width turns back, so step 401 gives 1995.
    void zoom()
    {
        DiaZoom z;
        z.schritt();
        // Left and top start positive at their upper bound and turn.
        QCOMPARE(z.links(), 0);
        QCOMPARE(z.breite(), 5);
        for (int i = 0; i < 200; ++i)
            z.schritt();
        QCOMPARE(z.links(), -1000);
        QCOMPARE(z.breite(), 1005);
        for (int i = 0; i < 199; ++i)
            z.schritt();
        QCOMPARE(z.breite(), 2000);
        QVERIFY(z.links() <= 0 && z.links() >= -1000);
        z.schritt();
        QCOMPARE(z.breite(), 1995);
        // 1440 twips are one inch.
        DiaZoom n;
        // 288 steps make the width 1440, which is one inch. At 96 pixels per inch, the rectangle
        // grows by 96 in both width and height.
        for (int i = 0; i < 288; ++i)
            n.schritt();
        QCOMPARE(n.rechteck(QRect(0, 0, 100, 50), 96).size(), QSize(100 + 96, 50 + 96));
    }

    void wischer()
    {
        // The fixed seed makes the draws repeat on each run, so the counting bounds below are
        // stable.
        QRandomGenerator zufall(7);
        for (int i = 0; i < 20; ++i) {
            // Effect 33 always wipes in mode 0 with the colour (0, 0, 10). Effect 30 also uses
            // mode 0 but may pick white instead.
            const DiaWischer s = DiaWischerWaehlen(33, zufall);
            QCOMPARE(s.modus, 0);
            QCOMPARE(s.farbe, QColor(0, 0, 10));
            const DiaWischer w = DiaWischerWaehlen(30, zufall);
            QCOMPARE(w.modus, 0);
            QVERIFY(w.farbe == QColor(Qt::white) || w.farbe == QColor(0, 0, 10));
        }
        QSet<int> modi;
        int verborgen = 0;
        // Over 300 draws, effect 31 must use all five modes 0 to 4. Mode 1 with a hidden picture
        // must turn up more than 5 and fewer than 55 times.
        for (int i = 0; i < 300; ++i) {
            const DiaWischer w = DiaWischerWaehlen(31, zufall);
            modi.insert(w.modus);
            if (w.modus == 1 && w.bildVerborgen)
                ++verborgen;
        }
        QCOMPARE(modi, (QSet<int>{0, 1, 2, 3, 4}));
        QVERIFY(verborgen > 5 && verborgen < 55);

        const QSize f(400, 300);
        // On 400×300, mode 1 at step 10 keeps 90 percent of the width (360) and at step 500 never
        // goes below 1 pixel. Mode 2 shrinks the height the same way (300 → 270). Mode 3 starts 1
        // pixel wide, mode 4 is full at 500, and mode 0 always covers the whole area.
        QCOMPARE(DiaWischerFlaeche({1, {}, true}, 10, f), QRect(0, 0, 360, 300));
        QCOMPARE(DiaWischerFlaeche({1, {}, true}, 500, f), QRect(0, 0, 1, 300));
        QCOMPARE(DiaWischerFlaeche({2, {}, true}, 10, f), QRect(0, 0, 400, 270));
        QCOMPARE(DiaWischerFlaeche({3, {}, true}, 0, f), QRect(0, 0, 1, 300));
        QCOMPARE(DiaWischerFlaeche({4, {}, true}, 500, f), QRect(0, 0, 400, 300));
        QCOMPARE(DiaWischerFlaeche({0, {}, true}, 20, f), QRect(0, 0, 400, 300));
    }

    void ueberblendung_data()
    {
        QTest::addColumn<bool>("vorwaerts");
        QTest::addColumn<int>("uebergabe");
        QTest::addColumn<int>("ende");
        // Forward fades up from 0, changes the picture at tick 51 and ends at tick 103. Backward
        // starts at 254, changes at tick 1 and ends at tick 53. Both end at opacity 0.
        QTest::newRow("vorwaerts") << true << 51 << 103;
        QTest::newRow("rueckwaerts") << false << 1 << 53;
    }

    void ueberblendung()
    {
        QFETCH(bool, vorwaerts);
        QFETCH(int, uebergabe);
        QFETCH(int, ende);
        DiaUeberblendung b;
        b.start(vorwaerts);
        QCOMPARE(b.deckkraft(), vorwaerts ? 0 : 254);
        int uebergeben = 0;
        int ticks = 0;
        // The 1000-tick cap turns a fade that never stops into a failed count instead of a hang.
        while (b.laeuft() && ticks < 1000) {
            ++ticks;
            // takt returns true on the tick where the picture is handed over; uebergeben keeps
            // that tick.
            if (b.takt())
                uebergeben = ticks;
        }
        QCOMPARE(uebergeben, uebergabe);
        QCOMPARE(ticks, ende);
        QCOMPARE(b.deckkraft(), 0);
    }

    // Pictures are decoded with a limit: a broken, foreign or too large
    // file gives no picture and no crash.
    void bildLesen()
    {
        QTemporaryDir d;
        const QString gut = d.filePath(QStringLiteral("gut.png"));
        QImage bild(800, 600, QImage::Format_RGB32);
        bild.fill(Qt::red);
        QVERIFY(bild.save(gut));
        // A picture inside the area is decoded at its own size.
        QCOMPARE(DiaBildLesen(gut, QSize(1000, 1000)).size(), QSize(800, 600));
        // Larger than the area: decoded at the area's size.
        QCOMPARE(DiaBildLesen(gut, QSize(400, 400)).size(), QSize(533, 400));
        // Over the allocation limit (1 MB for 1.9 MB of pixels).
        QVERIFY(DiaBildLesen(gut, QSize(), 1).isNull());
        const QString kaputt = d.filePath(QStringLiteral("kaputt.jpg"));
        QFile k(kaputt);
        QVERIFY(k.open(QIODevice::WriteOnly));
        // Fifteen bytes of header followed by plain text: the decoder must give up and return a
        // null image.
        k.write(QByteArray("\xff\xd8\xff\xe0 kein Bild", 15));
        k.close();
        QVERIFY(DiaBildLesen(kaputt, QSize(100, 100)).isNull());
        // A missing file and an empty path both give a null image rather than an error.
        QVERIFY(DiaBildLesen(d.filePath(QStringLiteral("fehlt.png")), QSize(100, 100)).isNull());
        QVERIFY(DiaBildLesen(QString(), QSize(100, 100)).isNull());
    }
};

KM_TEST_MAIN(TestDiafensterLogik)
#include "tst_diafensterlogik.moc"
