/*
 * Checks the fixed colour table and the functions around it: looking a colour up by any of its
 * four forms, converting between them, strict parsing, and resolving desktop system colours.
 * Values pack red into the low byte, value = R + 256·G + 65536·B, so 255 is red and 16711680 is
 * blue.
 */
#include "testmain.h"

#include "accessories/farbtabelle.h"

#include <QColor>
#include <QPalette>

using namespace km;

class TestFarbtabelle : public QObject
{
    Q_OBJECT
private slots:
    void tabelle()
    {
        const QList<Farbzeile> &t = Farbtabelle();
        // The table has 145 rows, sorted without regard to case, with names in lower case except
        // "Gray" and "Tan". Every code matches Qt's named colour of the same name.
        QCOMPARE(t.size(), 145);
        QCOMPARE(t.first().name, QStringLiteral("aliceblue"));
        QCOMPARE(t.first().code, QStringLiteral("#f0f8ff"));
        QCOMPARE(t.first().wert, 16775408);
        QCOMPARE(t.first().rgb, QStringLiteral("RGB(240, 248, 255)"));
        QCOMPARE(t.last().name, QStringLiteral("yellowgreen"));
        QCOMPARE(t.last().code, QStringLiteral("#9acd32"));
        for (qsizetype i = 0; i < t.size(); ++i) {
            const Farbzeile &z = t.at(i);
            // The values are those of the web colour names Qt knows as well.
            QCOMPARE(QColor::fromString(z.name.toLower()).name(), z.code);
            QCOMPARE(z.rgb, QStringLiteral("RGB(%1, %2, %3)").arg(Rotanteil(z.wert)).arg(Gruenanteil(z.wert)).arg(Blauanteil(z.wert)));
            if (i > 0)
                QVERIFY2(t.at(i - 1).name.compare(z.name, Qt::CaseInsensitive) < 0, qPrintable(z.name));
            QVERIFY(z.name == z.name.toLower() || z.name == QLatin1String("Gray") || z.name == QLatin1String("Tan"));
        }
        // These two web colour names are not in the table.
        for (const char *fehlt : {"salmon", "sandybrown"})
            QVERIFY(!FarbeSuchen(QString::fromLatin1(fehlt)));
    }

    void nachschlagen_data()
    {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("erwartet");
        // `form` picks the field returned: 1 name, 2 code, 3 number, 4 RGB text. The key may be
        // any form, and case and blanks are ignored. When two rows share a code, the first row
        // wins, so Gray comes before grey and aqua before cyan. Unknown or empty keys give an
        // empty string.
        QTest::newRow("name") << "aliceblue" << 1 << "aliceblue";
        QTest::newRow("code lower case") << "#f0f8ff" << 1 << "aliceblue";
        QTest::newRow("code upper case") << "#F0F8FF" << 3 << "16775408";
        QTest::newRow("number") << "16775408" << 2 << "#f0f8ff";
        QTest::newRow("rgb without blanks") << "rgb(240,248,255)" << 1 << "aliceblue";
        QTest::newRow("rgb as the table writes it") << "RGB(240, 248, 255)" << 4 << "RGB(240, 248, 255)";
        QTest::newRow("blanks in a name") << " Alice Blue " << 1 << "aliceblue";
        QTest::newRow("Gray") << "Gray" << 1 << "Gray";
        QTest::newRow("gray finds Gray") << "gray" << 2 << "#808080";
        QTest::newRow("first row wins: grey code gives Gray") << "#808080" << 1 << "Gray";
        QTest::newRow("aqua before cyan") << "#00FFFF" << 1 << "aqua";
        QTest::newRow("TAN") << "TAN" << 4 << "RGB(210, 180, 140)";
        QTest::newRow("red by number") << "255" << 2 << "#ff0000";
        QTest::newRow("salmon is missing") << "salmon" << 1 << "";
        QTest::newRow("code of no row") << "#123456" << 1 << "";
        QTest::newRow("empty") << "" << 1 << "";
    }
    void nachschlagen()
    {
        QFETCH(QString, schluessel);
        QFETCH(int, form);
        QFETCH(QString, erwartet);
        QCOMPARE(FarbeNachschlagen(schluessel, Farbform(form)), erwartet);
    }

    void umrechnen()
    {
        // Six hex digits are read as RRGGBB and packed with red low, so "0000FF" gives 255·65536 =
        // 16711680. Any other length is read as one hex number, and a non-hex code gives 0.
        QCOMPARE(CodeZuWert(QStringLiteral("#FF0000")), 255);
        QCOMPARE(CodeZuWert(QStringLiteral("#f0f8ff")), 16775408);
        QCOMPARE(CodeZuWert(QStringLiteral("0000FF")), 16711680);
        QCOMPARE(CodeZuWert(QStringLiteral("#FF")), 255);   // other lengths: one number as it stands
        QCOMPARE(CodeZuWert(QStringLiteral("#rot")), 0);
        QCOMPARE(WertZuCode(255), QStringLiteral("#FF0000"));
        QCOMPARE(WertZuCode(16775408), QStringLiteral("#F0F8FF"));
        QCOMPARE(WertZuRgb(255), QStringLiteral("RGB(255,0,0)"));
        QCOMPARE(WertZuRgb(CodeZuWert(QStringLiteral("#FF0000"))), QStringLiteral("RGB(255,0,0)"));
        QCOMPARE(RgbZuWert(QStringLiteral("RGB(255, 0, 0)")), 255);
        QCOMPARE(RgbZuWert(QStringLiteral(" rgb( 0 ,0, 255 ) ")), 16711680);
        // Components above 255 are clamped. Text that is not RGB, or has fewer than three parts,
        // gives 0.
        QCOMPARE(RgbZuWert(QStringLiteral("RGB(300,0,0)")), 255);
        QCOMPARE(RgbZuWert(QStringLiteral("blau")), 0);
        QCOMPARE(RgbZuWert(QStringLiteral("RGB(1,2)")), 0);
        QCOMPARE(Rotanteil(16775408), 240);
        QCOMPARE(Gruenanteil(16775408), 248);
        QCOMPARE(Blauanteil(16775408), 255);
    }

    void strengLesen()
    {
        // The strict readers return nothing instead of a fallback. They need "#" and exactly six
        // hex digits, a decimal from 0 to 16777215, or "RGB(" with three components from 0 to 255.
        QCOMPARE(CodeLesen(QStringLiteral("#00ff00")), std::optional<qint64>(65280));
        QVERIFY(!CodeLesen(QStringLiteral("#00ff0")));
        QVERIFY(!CodeLesen(QStringLiteral("00ff00")));
        QVERIFY(!CodeLesen(QStringLiteral("#00fg00")));
        QCOMPARE(WertLesen(QStringLiteral("16777215")), std::optional<qint64>(16777215));
        QVERIFY(!WertLesen(QStringLiteral("16777216")));
        QVERIFY(!WertLesen(QStringLiteral("-1")));
        QVERIFY(!WertLesen(QStringLiteral("12a")));
        QCOMPARE(RgbLesen(QStringLiteral("RGB(1, 2, 3)")), std::optional<qint64>(1 + 2 * 256 + 3 * 65536));
        QVERIFY(!RgbLesen(QStringLiteral("RGB(256,0,0)")));
        QVERIFY(!RgbLesen(QStringLiteral("(1,2,3)")));
        QVERIFY(!RgbLesen(QStringLiteral("RGB(1,2,x)")));
    }

    void systemfarbe()
    {
        // 0x8000000F: the button face of the desktop.
        const QColor knopf = QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
        // The expected number is the palette's button colour packed the same way.
        const qint64 erwartet = knopf.red() + 256 * knopf.green() + 65536 * knopf.blue();
        QCOMPARE(FarbwertAufloesen(0x8000000FLL), erwartet);
        QCOMPARE(FarbwertAufloesen(-2147483633LL), erwartet); // the same number read as signed 32 bits
        QCOMPARE(FarbwertAufloesen(255), 255);
        // The code of a system colour is also taken from the resolved desktop colour.
        QCOMPARE(WertZuCode(0x8000000FLL), QColor(knopf).name().toUpper());
    }
};

KM_TEST_MAIN(TestFarbtabelle)
#include "tst_farbtabelle.moc"
