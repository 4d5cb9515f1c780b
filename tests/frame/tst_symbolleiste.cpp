/*
 * Tests the toolbar module in namespace sl. It covers parsing the size text, the fixed list of 30
 * button words and their SVG pictures, and building the bar from settings. It also covers the
 * pop-up list and its actions, filtering against a command table, reading and editing the saved
 * arrangement, and the picture-size question. Each test that touches settings opens its own SQLite
 * file from frischeDatei, so no stored option carries over from one test to the next. The dialog
 * test drives sl::icongroesseFragen through ScriptedDialoge, queuing every answer up front in the
 * order the boxes appear, then checks that nothing was left over or unexpected.
 */
#include "app/befehlstabelle.h"
#include "app/symbolleiste.h"
#include "platform/dialogeskript.h"
#include "settings/settingsstore.h"
#include "alletabelle.h"
#include "testmain.h"

#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>

using namespace km;
namespace sl = km::symbolleiste;

class TestSymbolleiste : public QObject
{
    Q_OBJECT
private:
    // The directory lives as long as the test object, so every settings file made during the run
    // sits inside it and goes away with it.
    QTemporaryDir m_dir;
    int m_n = 0;
    // Pre-incrementing the counter gives s1.sqlite on the first call, s2.sqlite on the second, and
    // so on, so each test starts from an empty store.
    QString frischeDatei() { return m_dir.filePath(QStringLiteral("s%1.sqlite").arg(++m_n)); }
    // Section name under which the toolbar options are written and read back.
    static QString opt() { return QStringLiteral("Optionen"); }

private slots:
    void icongroesse_data()
    {
        // Per the rows, a valid size is two integers split by x or X, with blanks allowed around
        // them, each from 10 to 100 inclusive. So 10x100 passes, while 101x50 and 5x200 fail. A
        // sign, trailing text, overflowing digits or empty text also fall back to 32x32.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("default") << "32x32" << QSize(32, 32);
        QTest::newRow("5x200 out of range") << "5x200" << QSize(32, 32);
        QTest::newRow("abc") << "abc" << QSize(32, 32);
        QTest::newRow("capital X") << "48X24" << QSize(48, 24);
        QTest::newRow("both limits") << "10x100" << QSize(10, 100);
        QTest::newRow("101 too wide") << "101x50" << QSize(32, 32);
        QTest::newRow("empty") << "" << QSize(32, 32);
        QTest::newRow("blanks around numbers") << " 20 x 24 " << QSize(20, 24);
        QTest::newRow("trailing garbage") << "20x24px" << QSize(32, 32);
        QTest::newRow("negative") << "-20x20" << QSize(32, 32);
        QTest::newRow("huge digits") << "99999999999x20" << QSize(32, 32);
    }
    void icongroesse()
    {
        QFETCH(QString, text);
        QFETCH(QSize, groesse);
        QCOMPARE(sl::icongroesse(text), groesse);
    }

    void woerterUndBilder()
    {
        const QStringList &w = sl::woerter();
        QCOMPARE(w.size(), 30);
        QCOMPARE(w.first(), QStringLiteral("Neu"));
        QCOMPARE(w.at(20), QStringLiteral("DoppelteAbsaetze"));
        QCOMPARE(w.last(), QStringLiteral("Menue"));
        // The flag picks the picture variant: false gives a trailing minus, true an underscore.
        QCOMPARE(sl::bildname(QStringLiteral("Neu"), false), QStringLiteral("MenuNeu-"));
        QCOMPARE(sl::bildname(QStringLiteral("Neu"), true), QStringLiteral("MenuNeu_"));
    }

    // Every button has both pictures in the resources, and each one is an
    // SVG that renders on the 32 x 32 grid.
    void bilderVorhanden()
    {
        // 30 words times two variants makes 60 pictures checked.
        for (const QString &w : sl::woerter()) {
            for (bool hell : {false, true}) {
                const QString pfad = sl::bildpfad(w, hell);
                QVERIFY2(QFile::exists(pfad), qPrintable(pfad));
                QSvgRenderer r(pfad);
                QVERIFY2(r.isValid(), qPrintable(pfad));
                QCOMPARE(r.viewBox(), QRect(0, 0, 32, 32));
            }
        }
    }

    void beschriftung()
    {
        // A fresh store has no options, so laden uses the defaults: labels on and 32x32.
        SettingsStore store(frischeDatei());
        sl::Leiste l = sl::laden(store);
        QCOMPARE(l.knoepfe.size(), 30);
        // The label can be shortened ("Doppel") while the tooltip keeps the full word.
        QCOMPARE(l.knoepfe.at(20).beschriftung, QStringLiteral("Doppel"));
        QCOMPARE(l.knoepfe.at(0).beschriftung, QStringLiteral("Neu"));
        QCOMPARE(l.knoepfe.at(20).tooltip, QStringLiteral("DoppelteAbsaetze"));
        QCOMPARE(l.groesse, QSize(32, 32));

        // "0" switches labels off for every button, and the invalid size still falls back to
        // 32x32.
        store.write(opt(), QStringLiteral("SymbolleistemitText"), QStringLiteral("0"));
        store.write(opt(), QStringLiteral("SymbolleisteIcongroesse"), QStringLiteral("5x200"));
        l = sl::laden(store);
        for (const sl::Knopf &k : l.knoepfe)
            QVERIFY(k.beschriftung.isEmpty());
        QCOMPARE(l.groesse, QSize(32, 32));

        store.write(opt(), QStringLiteral("SymbolleistemitText"), QStringLiteral("2")); // "not 0" means on
        QCOMPARE(sl::laden(store).knoepfe.at(20).beschriftung, QStringLiteral("Doppel"));
    }

    void popup()
    {
        const QList<sl::PopupEintrag> p = sl::popupListe();
        // 33 entries: 29 words at indices 0 to 28, then Anpassen, MitText, Symbolgröße and the
        // cancel entry at 29 to 32.
        QCOMPARE(p.size(), 33);
        QCOMPARE(p.at(28).tag, QStringLiteral("Rechtszug")); // word 29; "Menue" is not listed
        QCOMPARE(p.at(29).text, QStringLiteral("Anpassen..."));
        QCOMPARE(p.at(30).tag, QStringLiteral("MitText"));
        QCOMPARE(p.at(31).text, QStringLiteral("Symbolgröße..."));
        QCOMPARE(p.at(32).text, QStringLiteral("[ Abbrechen ]"));
        // Tags are matched regardless of case, and a tag outside the fixed actions, such as Fett,
        // gives Wort.
        QCOMPARE(sl::popupAktion(QStringLiteral("ANPASSEN")), sl::PopupAktion::Anpassen);
        QCOMPARE(sl::popupAktion(QStringLiteral("symbolgroesse")), sl::PopupAktion::Symbolgroesse);
        QCOMPARE(sl::popupAktion(QStringLiteral("Fett")), sl::PopupAktion::Wort);
    }

    // Only buttons and pop-up items whose command does something are shown.
    void nurWasWirkt()
    {
        SettingsStore store(frischeDatei());
        Befehlstabelle t = alleBefehle();
        sl::Leiste l = sl::laden(store);
        // With no handlers set, no button counts, and only the cancel entry is left in the pop-up.
        QCOMPARE(sl::abgleichen(l, t), 0);
        QCOMPARE(sl::popupListe(t).size(), 1); // "[ Abbrechen ]"
        t.setzeHandler(QStringLiteral("Menue"), [] {});
        t.setzeHandler(QStringLiteral("Anpassen"), [] {});
        t.setzeHandler(QStringLiteral("Text"), [] {});
        t.setzeHandler(QStringLiteral("Fett"), [] {}); // its feature is not there yet
        l = sl::laden(store);
        // Of the four handlers, only Menue and Text make buttons count, giving 2. Fett stays
        // hidden even though it has a handler.
        QCOMPARE(sl::abgleichen(l, t), 2);
        QVERIFY(l.knoepfe.at(2).sichtbar);  // Text
        QVERIFY(!l.knoepfe.at(15).sichtbar); // Fett
        QStringList tags;
        for (const auto &e : sl::popupListe(t))
            tags << e.tag;
        // Menue does not appear in the pop-up despite its handler, and MitText and Symbolgröße
        // drop out because they have no handler.
        QCOMPARE(tags, (QStringList{"Text", "Anpassen", "Abbrechen"}));
    }

    void hover()
    {
        // The first tooltip names the helper program by its file name only, not the full path.
        const auto t = sl::hoverTooltips(QStringLiteral("/usr/bin/gimp"));
        QCOMPARE(t.at(0).second, QStringLiteral("Hilfsprogramm: gimp"));
        QCOMPARE(t.at(1).second, QStringLiteral("Bild kleiner"));
        QCOMPARE(sl::speichernTooltip(QStringLiteral("/a/b.rtf")), QStringLiteral("Speichern in ... /a/b.rtf"));
    }

    // --- saved arrangement ---------------------------------------------------

    void anordnungLesen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erste");     // first three words after reading
        QTest::addColumn<int>("versteckt");     // number of hidden buttons
        // Per the rows, reading never fails. The "v1;" format mark is optional, "-" hides a word
        // and "|" puts a separator before it, in either order. Unknown words and repeats that
        // differ only in case are dropped, keeping the first. Words not named are appended in
        // standard order.
        QTest::newRow("empty gives the standard") << "" << "Neu,Speichern,Text" << 0;
        QTest::newRow("garbage gives the standard") << "\x01\xff;;,,,|||---" << "Neu,Speichern,Text" << 0;
        QTest::newRow("order kept, rest appended") << "v1;Text,-Neu" << "Text,Neu,Speichern" << 1;
        QTest::newRow("unknown words dropped") << "v1;Foo,Web,Bar" << "Web,Neu,Speichern" << 0;
        QTest::newRow("repeats dropped") << "v1;Web,-web,WEB" << "Web,Neu,Speichern" << 0;
        QTest::newRow("without format mark") << "Fett,Kursiv" << "Fett,Kursiv,Neu" << 0;
        QTest::newRow("marks in either order") << "v1;-|Fett,|-Kursiv" << "Fett,Kursiv,Neu" << 2;
    }
    void anordnungLesen()
    {
        QFETCH(QString, text);
        QFETCH(QString, erste);
        QFETCH(int, versteckt);
        const sl::Anordnung a = sl::Anordnung::lesen(text);
        // Whatever the input, exactly 30 entries come back.
        QCOMPARE(a.eintraege().size(), 30);
        QStringList w;
        int aus = 0;
        for (const auto &e : a.eintraege()) {
            w << e.wort;
            aus += e.sichtbar ? 0 : 1;
        }
        QCOMPARE(w.mid(0, 3).join(QLatin1Char(',')), erste);
        QCOMPARE(aus, versteckt);
        // The first entry never gets a separator, even when "|Fett" asks for one at the front.
        QVERIFY(!a.eintraege().first().trennerDavor);
        w.sort();
        QStringList alle = sl::woerter();
        alle.sort();
        // Comparing the sorted lists proves the result is a permutation of all words, with no
        // duplicates and no gaps.
        QCOMPARE(w, alle); // every word exactly once
    }

    void anordnungBearbeiten()
    {
        SettingsStore store(frischeDatei());
        // Loading from an empty store yields the standard arrangement.
        sl::Anordnung a = sl::Anordnung::laden(store);
        QVERIFY(a == sl::Anordnung::standard());
        QVERIFY(a.ausblenden(QStringLiteral("Album"), true));
        QVERIFY(a.verschieben(QStringLiteral("Menue"), 0));
        QVERIFY(a.trenner(QStringLiteral("Fett"), true));
        // An unknown word makes the edit call return false and leaves the arrangement as it was.
        QVERIFY(!a.ausblenden(QStringLiteral("Gibtsnicht"), true));
        QVERIFY(a.speichern(store));
        // The arrangement is stored under section Symbolleiste, key Toolbar1, starting with the
        // format mark and then the word moved to the front.
        QVERIFY(store.read(QStringLiteral("Symbolleiste"), QStringLiteral("Toolbar1")).startsWith(QLatin1String("v1;Menue,")));

        const sl::Leiste l = sl::laden(store);
        QCOMPARE(l.knoepfe.first().wort, QStringLiteral("Menue"));
        int album = -1;
        for (int i = 0; i < l.knoepfe.size(); ++i)
            if (l.knoepfe.at(i).wort == QLatin1String("Album"))
                album = i;
        // Album cannot sit at index 0, because Menue was moved there.
        QVERIFY(album > 0);
        QVERIFY(!l.knoepfe.at(album).sichtbar);

        sl::Anordnung b = sl::Anordnung::laden(store);
        // Saving and then loading again must give an equal arrangement.
        QVERIFY(b == a);
        b.zuruecksetzen();
        QVERIFY(b == sl::Anordnung::standard());
    }

    void anpassenFrage()
    {
        const Frage f = sl::anpassenFrage();
        QCOMPARE(f.titel, QStringLiteral("Kritzmappe3 - Info Symbolleiste"));
        QCOMPARE(f.knoepfe, Knoepfe::JaNeinAbbrechen);
        QVERIFY(f.zeilen.contains(QStringLiteral("Ja = Symbolanordnung ändern...")));
        QVERIFY(f.zeilen.contains(QStringLiteral("Nein = Standard wiederherstellen")));
    }

    // --- picture-size question -------------------------------------------------

    void icongroesseFragen_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("eingabe");   // "<abbrechen>" = box cancelled
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("ton");
        QTest::addColumn<QString>("meldung");   // first line of the closing box ("" = none)
        // Ja stores the standard size. Nein opens an input box: a valid size is stored, while an
        // invalid one keeps 24x24, sounds "abgebrochen" and shows a warning with the entered text,
        // or 0x0 for "abc". An empty or cancelled input ends with no second box.
        QTest::newRow("Ja takes the standard") << int(Antwort::Ja) << "" << "32x32" << "standard" << "32x32";
        QTest::newRow("Nein with a good size") << int(Antwort::Nein) << "48x40" << "48x40" << "standard" << "48x40";
        QTest::newRow("Nein with 5x200") << int(Antwort::Nein) << "5x200" << "24x24" << "abgebrochen" << "5x200";
        QTest::newRow("Nein with text") << int(Antwort::Nein) << "abc" << "24x24" << "abgebrochen" << "0x0";
        QTest::newRow("Nein, empty answer ends") << int(Antwort::Nein) << "" << "24x24" << "" << "";
        QTest::newRow("Nein, box cancelled") << int(Antwort::Nein) << "<abbrechen>" << "24x24" << "" << "";
        QTest::newRow("Abbrechen") << int(Antwort::Abbrechen) << "" << "24x24" << "" << "";
    }
    void icongroesseFragen()
    {
        QFETCH(int, antwort);
        QFETCH(QString, eingabe);
        QFETCH(QString, gespeichert);
        QFETCH(QString, ton);
        QFETCH(QString, meldung);
        SettingsStore store(frischeDatei());
        store.write(opt(), QStringLiteral("SymbolleisteIcongroesse"), QStringLiteral("24x24"));
        ScriptedDialoge d;
        // Answers are consumed in order: the first question, then the input box for Nein, then OK
        // for a closing box.
        d.antworte(Antwort(antwort));
        if (Antwort(antwort) == Antwort::Nein) {
            if (eingabe == QLatin1String("<abbrechen>"))
                d.eingabeAbbrechen();
            else
                d.eingabeAntwort(eingabe);
        }
        // OK is queued only when a closing box is expected, so offeneAntworten reaches exactly 0.
        if (!meldung.isEmpty())
            d.antworte(Antwort::OK);
        const sl::Ergebnis e = sl::icongroesseFragen(d, store);
        QCOMPARE(store.read(opt(), QStringLiteral("SymbolleisteIcongroesse")), gespeichert);
        QCOMPARE(e.ton, ton);
        // The result counts as changed exactly when the sound is "standard".
        QCOMPARE(e.geaendert, ton == QLatin1String("standard"));
        QCOMPARE(d.unerwarteteFragen(), 0);
        QCOMPARE(d.offeneAntworten(), 0);
        const QList<Frage> f = d.fragen();
        QCOMPARE(f.first().titel, QStringLiteral("Kritzmappe3 - Icongröße in der Symbolleiste"));
        QCOMPARE(f.first().zeilen.first(), QStringLiteral("Standardeinstellung ''32x32''für Symbole übernehmen?"));
        if (!meldung.isEmpty()) {
            QCOMPARE(f.size(), 2);
            QCOMPARE(f.last().zeilen.first(), meldung);
            // A closing box after a success shows Information, and one after a rejected size shows
            // Warnung.
            QCOMPARE(f.last().symbol, ton == QLatin1String("standard") ? Symbol::Information : Symbol::Warnung);
        } else {
            QCOMPARE(f.size(), 1);
        }
    }
};

// The macro supplies main() for this test class.
KM_TEST_MAIN(TestSymbolleiste)
#include "tst_symbolleiste.moc"
