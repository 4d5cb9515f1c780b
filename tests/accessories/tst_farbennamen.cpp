/*
 * Tests the colour-names accessory: the grid cells built from the colour table plus user slots
 * stored in settings, the cell filter, the name-field style, the converters, and the shared colour
 * choice driven by scripted dialogs. The remaining tests drive the FarbenNamen window with
 * simulated mouse clicks and key presses. init runs before every test function and opens a fresh
 * SQLite settings store, so colours stored by one test never reach another. Colour values pack red
 * into the low byte: value = R + 256·G + 65536·B.
 */
#include "testmain.h"

#include "accessories/farbennamen.h"
#include "accessories/farbwahl.h"
#include "accessories/ui/farbennamenfenster.h"
#include "accessories/ui/farbgitter.h"
#include "platform/dialogeskript.h"
#include "settings/settingsstore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace km;

class TestFarbennamen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Recreated by init for each test function.
    std::unique_ptr<SettingsStore> m_store;
    // Numbers the store files "s1.sqlite", "s2.sqlite", and so on, so each test gets a new file in
    // the temporary folder.
    int m_nr = 0;

    SettingsStore &store() { return *m_store; }
    // The stored chosen colour; its section and its key share one name.
    QString gewaehlt() { return store().read(QStringLiteral("Recent_FarbenNamen"), QStringLiteral("Recent_FarbenNamen")); }

    void klicken(FarbenNamen &f, int nummer, Qt::MouseButton knopf = Qt::LeftButton)
    {
        // Clicks the centre of the cell with this number; numbers start at 1.
        QTest::mouseClick(f.gitter(), knopf, {}, f.gitter()->zellenRechteck(nummer).center());
    }

private slots:
    void init()
    {
        m_store = std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("s%1.sqlite").arg(++m_nr)));
    }

    void zellen()
    {
        // The grid is 13 by 13, which makes 169 cells. The 145 table colours take numbers 1 to
        // 145, and the user slots take 146 to 169.
        QCOMPARE(FarbgitterSeite(), 13);
        // Fills user slot 150 with 255, which is pure red, so index 149 reports code "#FF0000".
        store().write(QStringLiteral("Recent_FarbenNamen"), QStringLiteral("Recent_FarbenNamen150"), QStringLiteral("255"));
        const QList<Farbzelle> z = Farbzellen(store());
        QCOMPARE(z.size(), 169);
        QCOMPARE(z.at(0).name, QStringLiteral("aliceblue"));
        QCOMPARE(z.at(144).name, QStringLiteral("yellowgreen"));
        QVERIFY(!z.at(144).nutzer);
        QCOMPARE(z.at(145).nummer, 146);
        QVERIFY(z.at(145).nutzer);
        // An unset user slot shows white (16777215) and a hint name instead of a colour name.
        QCOMPARE(z.at(145).wert, 16777215);
        QCOMPARE(z.at(145).name, QStringLiteral("Farbtopf > re. Maustaste"));
        QCOMPARE(z.at(149).wert, 255);
        QCOMPARE(z.at(149).code, QStringLiteral("#FF0000"));
        // Storing into 169, the last user slot, succeeds. Storing into 145, a table colour, is
        // refused.
        QVERIFY(NutzerplatzSpeichern(store(), 169, 65280));
        QVERIFY(!NutzerplatzSpeichern(store(), 145, 65280));
        QCOMPARE(Farbzellen(store()).at(168).wert, 65280);
    }

    void filter_data()
    {
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<bool>("sichtbar");
        // `nummer` is the 1-based cell. Name matching ignores case and accepts parts ("BLUE" finds
        // aliceblue). "blue" does not occur in black (cell 8). "#f8f" finds cell 1's code #F0F8FF
        // only with the '#' ignored. The value 775408 is part of 16775408. Empty text hides
        // nothing.
        QTest::newRow("name part") << int(Farbfilter::Name) << "BLUE" << 1 << true;
        QTest::newRow("name no hit") << int(Farbfilter::Name) << "blue" << 8 << false;
        QTest::newRow("user slot by name") << int(Farbfilter::Name) << "topf" << 146 << true;
        QTest::newRow("code without #") << int(Farbfilter::Code) << "#f8f" << 1 << true;
        QTest::newRow("code no hit") << int(Farbfilter::Code) << "abc" << 1 << false;
        QTest::newRow("value in decimal") << int(Farbfilter::Wert) << "775408" << 1 << true;
        QTest::newRow("value no hit") << int(Farbfilter::Wert) << "999" << 1 << false;
        QTest::newRow("empty shows all") << int(Farbfilter::Wert) << "" << 8 << true;
    }
    void filter()
    {
        QFETCH(int, feld);
        QFETCH(QString, text);
        QFETCH(int, nummer);
        QFETCH(bool, sichtbar);
        QCOMPARE(FarbzelleSichtbar(Farbzellen(store()).at(nummer - 1), Farbfilter(feld), text), sichtbar);
    }

    void namensfeld_data()
    {
        QTest::addColumn<qint64>("wert");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("schrift");
        QTest::addColumn<bool>("klein");
        // The font switches between 11999999 and 12000000, from white text on darker values to
        // black on lighter ones. The red and white rows get grey, and the user slot gets the small
        // font.
        QTest::newRow("dark: white") << qint64(11999999) << "#FF1AB7" << "x" << int(Schriftfarbe::Weiss) << false;
        QTest::newRow("light: black") << qint64(12000000) << "#00B5B7" << "x" << int(Schriftfarbe::Schwarz) << false;
        QTest::newRow("0000: grey") << qint64(255) << "#FF0000" << "red" << int(Schriftfarbe::Grau) << false;
        QTest::newRow("ffff: grey") << qint64(16777215) << "#ffffff" << "white" << int(Schriftfarbe::Grau) << false;
        QTest::newRow("user slot small") << qint64(8421504) << "#808080" << "Farbtopf > re. Maustaste"
                                         << int(Schriftfarbe::Weiss) << true;
    }
    void namensfeld()
    {
        QFETCH(qint64, wert);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(int, schrift);
        QFETCH(bool, klein);
        const Namensfeldstil s = NamensfeldStil(wert, code, name);
        QCOMPARE(int(s.schrift), schrift);
        QCOMPARE(s.klein, klein);
        // The field background is always the colour value itself.
        QCOMPARE(s.hintergrund, wert);
    }

    void umrechner()
    {
        // A short code is read as one number, so "#FF" gives 255, which is red.
        const Farbfelder a = AusCodeUmrechnen(QStringLiteral("#FF"));
        QCOMPARE(a, (Farbfelder{QStringLiteral("red"), QStringLiteral("#FF"), QStringLiteral("255"), QStringLiteral("RGB(255,0,0)")}));
        const Farbfelder b = AusWertUmrechnen(QStringLiteral("16775408"));
        QCOMPARE(b, (Farbfelder{QStringLiteral("aliceblue"), QStringLiteral("#F0F8FF"), QStringLiteral("16775408"),
                                QStringLiteral("RGB(240,248,255)")}));
        // 1 + 2·256 + 3·65536 = 197121. No table row has this colour, so the name stays empty.
        const Farbfelder c = AusRgbUmrechnen(QStringLiteral("RGB(1, 2, 3)"));
        QCOMPARE(c.wert, QStringLiteral("197121"));
        QCOMPARE(c.code, QStringLiteral("#010203"));
        QCOMPARE(c.name, QString());
        // Unreadable input stays in the value field as typed, while the code falls back to black.
        QCOMPARE(AusWertUmrechnen(QStringLiteral("kein")).wert, QStringLiteral("kein"));
        QCOMPARE(AusWertUmrechnen(QStringLiteral("kein")).code, QStringLiteral("#000000"));
        // The code is padded with '0' to six digits and put in upper case.
        QCOMPARE(CodeNormalisieren(QStringLiteral("f0f8f")), QStringLiteral("#F0F8F0"));
    }

    // The shared colour choice with each answer.
    void farbauswahl_data()
    {
        QTest::addColumn<bool>("fragen");
        QTest::addColumn<int>("antwort");     // -1: no question
        QTest::addColumn<qint64>("imFenster"); // what the names window leaves stored; -1: not shown
        QTest::addColumn<qint64>("imDialog");  // what the colour dialog gives; -1: cancelled / not shown
        QTest::addColumn<qint64>("ergebnis");  // -1: no result
        // Ja opens the names window, and its stored colour is the result only if it differs from
        // the start colour 255. Without the question the window opens straight away. Nein opens
        // the colour dialog, where cancelling yields nothing. Abbrechen yields nothing at all.
        QTest::newRow("names window, new colour") << true << int(Antwort::Ja) << qint64(65280) << qint64(-1) << qint64(65280);
        QTest::newRow("names window, same colour") << true << int(Antwort::Ja) << qint64(255) << qint64(-1) << qint64(-1);
        QTest::newRow("no question") << false << -1 << qint64(16711680) << qint64(-1) << qint64(16711680);
        QTest::newRow("colour dialog") << true << int(Antwort::Nein) << qint64(-1) << qint64(123) << qint64(123);
        QTest::newRow("colour dialog cancelled") << true << int(Antwort::Nein) << qint64(-1) << qint64(-1) << qint64(-1);
        QTest::newRow("cancel") << true << int(Antwort::Abbrechen) << qint64(-1) << qint64(-1) << qint64(-1);
    }
    void farbauswahl()
    {
        QFETCH(bool, fragen);
        QFETCH(int, antwort);
        QFETCH(qint64, imFenster);
        QFETCH(qint64, imDialog);
        QFETCH(qint64, ergebnis);
        ScriptedDialoge d;
        // Any question the test did not script fails the test.
        d.setUnerwartetHandler([](const QString &t) { QFAIL(qPrintable(t)); });
        if (antwort >= 0)
            d.antworte(Antwort(antwort));
        bool fensterGezeigt = false;
        QString dialogTitel;
        const Farbwahl w{d, store(),
                         [&](qint64 start, const QString &titel) -> std::optional<qint64> {
                             dialogTitel = titel;
                             // QCOMPARE expands to a bare return on failure, so it needs a void
                             // function. It cannot stand directly in this callback, which returns
                             // an optional.
                             [&] { QCOMPARE(start, 255); }();
                             return imDialog < 0 ? std::nullopt : std::optional<qint64>(imDialog);
                         },
                         [&] {
                             fensterGezeigt = true;
                             [&] { QCOMPARE(gewaehlt(), QStringLiteral("255")); }(); // the current colour is passed in
                             GewaehlteFarbeSpeichern(store(), imFenster);
                         }};
        const std::optional<qint64> r = Farbauswahl(w, 255, fragen);
        QCOMPARE(r.has_value(), ergebnis >= 0);
        if (r)
            QCOMPARE(*r, ergebnis);
        QCOMPARE(fensterGezeigt, imFenster >= 0);
        // Only the Nein path opens the colour dialog and so sets a title.
        QCOMPARE(dialogTitel.isEmpty(), antwort != int(Antwort::Nein));
        if (!dialogTitel.isEmpty())
            QCOMPARE(dialogTitel, QStringLiteral("Andere Farbe wählen..."));
        // Every scripted answer has been used up.
        QCOMPARE(d.offeneAntworten(), 0);
        if (fragen) {
            const Frage f = d.letzteFrage();
            QCOMPARE(f.titel, QStringLiteral("Kritzmappe3 - Farbauswahl"));
            QCOMPARE(f.zeilen, (QStringList{"Ja = Farbnamen", "", "Nein = Farbskala"}));
            QCOMPARE(f.knoepfe, Knoepfe::JaNeinAbbrechen);
            // Index 2 of Ja/Nein/Abbrechen: Abbrechen is preselected.
            QCOMPARE(ScriptedDialoge::vorgabeIndex(f), 2);
        }
    }

    // ---------------------------------------------------------- the window

    void fensterWaehlenUndOk()
    {
        // The stored colour becomes the window's sample colour when it opens.
        GewaehlteFarbeSpeichern(store(), 255);
        FarbenNamen f(store(), {});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.windowTitle(), QStringLiteral("Farbnamen - Kritzmappe3"));
        QCOMPARE(f.musterfarbe(), 255);
        klicken(f, 1);
        QCOMPARE(f.namensfeld()->text(), QStringLiteral("aliceblue"));
        QCOMPARE(f.codefeld()->text(), QStringLiteral("#F0F8FF"));
        QCOMPARE(f.wertfeld()->text(), QStringLiteral("16775408"));
        QCOMPARE(f.rgbfeld()->text(), QStringLiteral("RGB(240,248,255)"));
        // After a click, the sample button shows the cell number and ">", and its tooltip shows
        // the colour name.
        QCOMPARE(f.musterknopf()->text(), QStringLiteral("1 >"));
        QCOMPARE(f.musterknopf()->toolTip(), QStringLiteral("aliceblue"));
        QVERIFY(f.okKnopf()->isDefault());
        QCOMPARE(gewaehlt(), QStringLiteral("255")); // stored only by OK
        QTest::mouseClick(f.okKnopf(), Qt::LeftButton);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(gewaehlt(), QStringLiteral("16775408"));
    }

    // Escape rejects the window, so a cell picked before it is never stored.
    void fensterEscSpeichertNicht()
    {
        GewaehlteFarbeSpeichern(store(), 255);
        FarbenNamen f(store(), {});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        klicken(f, 10);
        QCOMPARE(f.namensfeld()->text(), QStringLiteral("blue"));
        QTest::keyClick(&f, Qt::Key_Escape);
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QCOMPARE(gewaehlt(), QStringLiteral("255"));
    }

    void fensterFiltertBeimTippen()
    {
        FarbenNamen f(store(), {});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Typing into the name field hides the cells that don't match.
        QTest::keyClicks(f.namensfeld(), QStringLiteral("blue"));
        QVERIFY(f.gitter()->sichtbar(1));   // aliceblue
        QVERIFY(f.gitter()->sichtbar(10));  // blue
        QVERIFY(!f.gitter()->sichtbar(8));  // black
        // A hidden cell cannot be picked.
        klicken(f, 8);
        QCOMPARE(f.namensfeld()->text(), QStringLiteral("blue"));
        // The code field filters in the same way; "#000" matches black but not aliceblue.
        f.codefeld()->clear();
        QTest::keyClicks(f.codefeld(), QStringLiteral("#000"));
        QVERIFY(f.gitter()->sichtbar(8));
        QVERIFY(!f.gitter()->sichtbar(1));
    }

    // A right click on a user slot opens the colour dialog with the slot's current value (white
    // when unset). The answer is stored under the slot's own key and shown in the cell. A right
    // click on a table colour opens nothing.
    void fensterNutzerplatzRechtsklick()
    {
        qint64 start = -1;
        FarbenNamen f(store(), [&](qint64 s, const QString &) -> std::optional<qint64> {
            start = s;
            return 255;
        });
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        klicken(f, 10, Qt::RightButton); // a table colour: no dialog
        QCOMPARE(start, -1);
        klicken(f, 146, Qt::RightButton);
        QCOMPARE(start, 16777215);
        QCOMPARE(store().read(QStringLiteral("Recent_FarbenNamen"), QStringLiteral("Recent_FarbenNamen146")), QStringLiteral("255"));
        QCOMPARE(f.gitter()->zelle(146)->wert, 255);
        klicken(f, 146);
        QCOMPARE(f.namensfeld()->text(), QStringLiteral("Farbtopf > re. Maustaste"));
        QCOMPARE(f.musterfarbe(), 255);
    }

    void fensterMehr()
    {
        // The "Mehr" button takes the colour dialog's answer as the sample colour. 16711680 is
        // 0,0,255, so the name field finds "blue".
        FarbenNamen f(store(), [](qint64, const QString &) -> std::optional<qint64> { return 16711680; });
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTest::mouseClick(f.mehrKnopf(), Qt::LeftButton);
        QCOMPARE(f.musterfarbe(), 16711680);
        QCOMPARE(f.musterknopf()->text(), QStringLiteral(">"));
        QCOMPARE(f.musterknopf()->toolTip(), QStringLiteral("Auswahl"));
        QCOMPARE(f.namensfeld()->text(), QStringLiteral("blue"));
    }

    // Converter mode hides the grid and recomputes the other fields from whichever field is typed
    // into. Turning it off brings back the grid and the fields of the last clicked cell.
    void fensterUmrechner()
    {
        FarbenNamen f(store(), {});
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        klicken(f, 1);
        QTest::mouseClick(f.umrechnenKnopf(), Qt::LeftButton);
        QVERIFY(f.umrechnerAn());
        QVERIFY(!f.gitter()->isVisible());
        QCOMPARE(f.umrechnenLabel()->text(), QStringLiteral("Umrechnen An"));
        f.codefeld()->clear();
        QTest::keyClicks(f.codefeld(), QStringLiteral("#FF"));
        QCOMPARE(f.wertfeld()->text(), QStringLiteral("255"));
        QCOMPARE(f.rgbfeld()->text(), QStringLiteral("RGB(255,0,0)"));
        QCOMPARE(f.namensfeld()->text(), QStringLiteral("red"));
        QCOMPARE(f.musterfarbe(), 255);
        f.rgbfeld()->clear();
        QTest::keyClicks(f.rgbfeld(), QStringLiteral("RGB(0,0,255)"));
        // 255·65536 = 16711680.
        QCOMPARE(f.wertfeld()->text(), QStringLiteral("16711680"));
        QCOMPARE(f.codefeld()->text(), QStringLiteral("#0000FF"));
        QTest::mouseClick(f.umrechnenKnopf(), Qt::LeftButton);
        QVERIFY(f.gitter()->isVisible());
        QCOMPARE(f.umrechnenLabel()->text(), QStringLiteral("Umrechnen"));
        QCOMPARE(f.namensfeld()->text(), QStringLiteral("aliceblue"));
        QCOMPARE(f.codefeld()->text(), QStringLiteral("#F0F8FF"));
    }
};

KM_GUI_TEST_MAIN(TestFarbennamen)
#include "tst_farbennamen.moc"
