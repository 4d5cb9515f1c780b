/*
 * Tests OeffnenListe, the editing model of the open-list dialog for one settings section of
 * RecentNN keys. starten loads the section into rows in numeric key order, each with display text
 * and symbol. markieren, alleEntfernen, hoch and runter change only the rows in memory;
 * uebernehmen writes them back and reloads from the store. Also covers kurztext, the dialog
 * titles, and the OeffnenListeErsatz flow of confirmation then deletion, driven by ScriptedDialoge
 * with queued answers. Every slot opens a fresh SQLite file.
 */
#include "lists/oeffnenliste.h"
#include "settings/storedlist.h"
#include "platform/dialogeskript.h"
#include "settings/settingsstore.h"
#include "testmain.h"

#include <QDir>
#include <QTemporaryDir>

using namespace km;

namespace {

// Reads keys 0 to 130 and returns "key=value" for each non-empty one in key order, which reaches
// the key 100 used below.
QStringList werte(const SettingsStore &s, const QString &abschnitt)
{
    QStringList aus;
    for (int k = 0; k <= 130; ++k) {
        const QString w = s.read(abschnitt, StoredList::schluessel(k));
        if (!w.isEmpty())
            aus << StoredList::schluessel(k) + QLatin1Char('=') + w;
    }
    return aus;
}

// A pointer to a member picks the same string field out of every row.
QStringList spalte(const OeffnenListe &l, QString OeffnenZeile::*feld)
{
    QStringList aus;
    for (const OeffnenZeile &z : l.zeilen())
        aus << z.*feld;
    return aus;
}

} // namespace

class TestOeffnenListe : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    int m_n = 0;
    QString neueDatei() { return m_dir.filePath(QStringLiteral("s%1.sqlite").arg(++m_n)); }

    // Writes wert1 to wertN under keys 1 to N.
    void fuellen(SettingsStore &s, const QString &abschnitt, int anzahl)
    {
        for (int i = 1; i <= anzahl; ++i)
            s.write(abschnitt, StoredList::schluessel(i), QStringLiteral("wert%1").arg(i));
    }

private slots:
    void zwoelfZeilenInSchluesselfolge()
    {
        SettingsStore s(neueDatei());
        const QString ab = QStringLiteral("Recent_Hilfsprogramm");
        // Written out of order: the rows follow the keys, not the writes.
        for (int i : {12, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11})
            s.write(ab, StoredList::schluessel(i), QStringLiteral("wert%1").arg(i));
        // Key 0 is written as well but must not become a row.
        s.write(ab, QStringLiteral("Recent00"), QStringLiteral("wartet"));
        OeffnenListe l(s);
        l.starten(ab, QString(), QString());
        QCOMPARE(l.anzahl(), 12);
        QCOMPARE(l.zeilen().first().anzeige, QStringLiteral("1. wert1"));
        QCOMPARE(l.zeilen().last().anzeige, QStringLiteral("12. wert12"));
        QCOMPARE(l.zeilen().last().schluessel, QStringLiteral("Recent12"));
        QVERIFY(!spalte(l, &OeffnenZeile::schluessel).contains(QStringLiteral("Recent00")));
        // Loading a section alone leaves no changes pending.
        QVERIFY(!l.aenderungen());
    }

    void kurztext_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("kurz");
        QTest::newRow("rtf shows the key") << "{\\rtf1\\ansi geheim}" << "Recent07";
        QTest::newRow("file") << "/home/u/notiz.rtf" << "notiz.rtf";
        QTest::newRow("folder") << "/home/u/Briefe/" << "Briefe";
        QTest::newRow("root") << "/" << "/";
        QTest::newRow("web address with title") << "https://www.heise.de/news\tHeise" << "heise.de = Heise";
        QTest::newRow("web address") << "http://example.org/" << "example.org";
        QTest::newRow("NUL becomes comma") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << "a, b";
        QTest::newRow("search word") << "Abc def" << "Abc def";
    }
    void kurztext()
    {
        QFETCH(QString, wert);
        QFETCH(QString, kurz);
        QCOMPARE(OeffnenListe::kurztext(QStringLiteral("Recent07"), wert), kurz);
    }

    void titel_data()
    {
        QTest::addColumn<QString>("fensterTitel");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("titelText");
        const QString q = QStringLiteral("Liste löschen?\n(Die Ordner und Dateien bleiben unberührt)");
        // Empty texts give the default caption and the delete question. A title starting with "+"
        // appends the rest to that question, and other texts are used as they are.
        QTest::newRow("all empty") << "" << "" << "Öffnen-Liste... - Kritzmappe3" << q;
        QTest::newRow("plus title") << "" << "+Filter 1" << "Öffnen-Liste... - Kritzmappe3" << q + "\nFilter 1";
        QTest::newRow("own texts") << "Mein Fenster" << "Mein Titel" << "Mein Fenster" << "Mein Titel";
    }
    void titel()
    {
        QFETCH(QString, fensterTitel);
        QFETCH(QString, titel);
        QFETCH(QString, caption);
        QFETCH(QString, titelText);
        SettingsStore s(neueDatei());
        OeffnenListe l(s);
        l.starten(QStringLiteral("Recent_Suche"), fensterTitel, titel);
        QCOMPARE(l.fensterTitel(), caption);
        QCOMPARE(l.titel(), titelText);
    }

    void symbole()
    {
        SettingsStore s(neueDatei());
        QTemporaryDir d;
        s.write(QStringLiteral("Recent_OrdnerAB1"), QStringLiteral("Recent01"), d.path() + QStringLiteral("/"));
        s.write(QStringLiteral("Recent_OrdnerAB1"), QStringLiteral("Recent02"), QStringLiteral("/gibt/es/nicht/"));
        // The existing folder shows ICONLEDGRUEN, the missing one FRAGEROT, and the upper-cased
        // copy of the existing path FRAGE.
        s.write(QStringLiteral("Recent_OrdnerAB1"), QStringLiteral("Recent03"), d.path().toUpper() + QStringLiteral("/"));
        OeffnenListe l(s);
        l.starten(QStringLiteral("Recent_OrdnerAB1"), QString(), QString());
        QCOMPARE(spalte(l, &OeffnenZeile::symbol), (QStringList{"ICONLEDGRUEN", "FRAGEROT", "FRAGE"}));

        // Search lists are not tested for files.
        s.write(QStringLiteral("Recent_SucheListe"), QStringLiteral("Recent01"), QStringLiteral("/kein/pfad"));
        // Values of search lists are not checked against the file system, so even a missing path
        // shows ICONLEDGRUEN.
        l.starten(QStringLiteral("Recent_SucheListe"), QString(), QString());
        QCOMPARE(spalte(l, &OeffnenZeile::symbol), QStringList{"ICONLEDGRUEN"});
    }

    void markierenUndUebernehmen()
    {
        SettingsStore s(neueDatei());
        const QString ab = QStringLiteral("Recent_Suche");
        fuellen(s, ab, 12);
        OeffnenListe l(s);
        l.starten(ab, QString(), QString());
        // Marking rows 1 and 4, that is wert2 and wert5, blanks their display text and tags them
        // GELOESCHT.
        l.markieren({1, 4});
        QVERIFY(l.aenderungen());
        QCOMPARE(l.zeilen().at(1).anzeige, QString());
        QCOMPARE(l.zeilen().at(1).symbol, QStringLiteral("GELOESCHT"));
        l.markieren({1, 4}); // a second click with the same selection changes nothing
        // uebernehmen writes the ten remaining values renumbered from Recent01 upward, so no gaps
        // remain.
        QCOMPARE(l.uebernehmen().abschnitt, ab);
        QStringList erwartet;
        int n = 0;
        for (int i : {1, 3, 4, 6, 7, 8, 9, 10, 11, 12})
            erwartet << StoredList::schluessel(++n) + QStringLiteral("=wert%1").arg(i);
        QCOMPARE(werte(s, ab), erwartet);
        // The dialog shows the stored state; a second "Übernehmen" changes nothing.
        QCOMPARE(l.anzahl(), 10);
        QVERIFY(!l.aenderungen());
        QVERIFY(l.uebernehmen().ergebnis.ok());
        QCOMPARE(werte(s, ab), erwartet);
    }

    void hochUndUebernehmen()
    {
        SettingsStore s(neueDatei());
        const QString ab = QStringLiteral("Recent_Dateien");
        fuellen(s, ab, 5);
        OeffnenListe l(s);
        l.starten(ab, QString(), QString());
        // While reorder mode is off, hoch leaves the row where it is and returns the same index.
        QCOMPARE(l.hoch(2), 2); // reorder mode is off
        l.setReihenfolge(true);
        l.markieren({0}); // no marking in reorder mode
        QVERIFY(!l.zeilen().at(0).markiert);
        // Moving up swaps the values while the keys stay with their positions, so row 1 now holds
        // wert3 under Recent02.
        QCOMPARE(l.hoch(2), 1);
        QCOMPARE(l.zeilen().at(1).wert, QStringLiteral("wert3"));
        QCOMPARE(l.zeilen().at(1).schluessel, QStringLiteral("Recent02"));
        // Moving the first row up or the last row down changes nothing and returns the same index.
        QCOMPARE(l.hoch(0), 0);
        QCOMPARE(l.runter(4), 4);
        QVERIFY(l.uebernehmen().ergebnis.ok());
        QCOMPARE(werte(s, ab), (QStringList{"Recent01=wert1", "Recent02=wert3", "Recent03=wert2", "Recent04=wert4",
                                            "Recent05=wert5"}));
    }

    void schluesselUeber99SortiertNachZahl()
    {
        SettingsStore s(neueDatei());
        const QString ab = QStringLiteral("Recent_Hilfsprogramm");
        // Written out of order, these keys must load as Recent09, 10, 11, 100; a plain string sort
        // would place Recent100 before Recent11.
        for (int i : {100, 9, 11, 10})
            s.write(ab, StoredList::schluessel(i), QStringLiteral("w%1").arg(i));
        OeffnenListe l(s);
        l.starten(ab, QString(), QString());
        QCOMPARE(spalte(l, &OeffnenZeile::schluessel), (QStringList{"Recent09", "Recent10", "Recent11", "Recent100"}));
        l.setReihenfolge(true);
        // Moving w100 up from index 3 lands at index 2, and the values swap under fixed keys.
        QCOMPARE(l.hoch(3), 2);
        QVERIFY(l.uebernehmen().ergebnis.ok());
        QCOMPARE(werte(s, ab), (QStringList{"Recent09=w9", "Recent10=w10", "Recent11=w100", "Recent100=w11"}));
    }

    // A list with a gap: moving keeps every value exactly once.
    void hochMitLuecke()
    {
        SettingsStore s(neueDatei());
        const QString ab = QStringLiteral("Recent_Hilfsprogramm");
        s.write(ab, QStringLiteral("Recent01"), QStringLiteral("a"));
        s.write(ab, QStringLiteral("Recent03"), QStringLiteral("b"));
        OeffnenListe l(s);
        l.starten(ab, QString(), QString());
        l.setReihenfolge(true);
        // The values of Recent01 and Recent03 swap, and no Recent02 gets created in the gap.
        l.hoch(1);
        QVERIFY(l.uebernehmen().ergebnis.ok());
        QCOMPARE(werte(s, ab), (QStringList{"Recent01=b", "Recent03=a"}));
    }

    void alleEntfernenUndWiederherstellen()
    {
        SettingsStore s(neueDatei());
        const QString ab = QStringLiteral("Recent_Ersetze");
        fuellen(s, ab, 4);
        OeffnenListe l(s);
        l.starten(ab, QString(), QString());
        const QStringList vorher = spalte(l, &OeffnenZeile::anzeige);
        l.alleEntfernen();
        QVERIFY(l.aenderungen());
        QCOMPARE(spalte(l, &OeffnenZeile::anzeige), QStringList(4, QString()));
        // Restoring everything against an unchanged store clears the pending flag.
        l.alleWiederherstellen();
        QVERIFY(!l.aenderungen());
        QCOMPARE(spalte(l, &OeffnenZeile::anzeige), vorher);

        // Changed behind the dialog's back: restoring leaves changes pending.
        s.write(ab, QStringLiteral("Recent02"), QStringLiteral("anders"));
        // The store now differs from the rows loaded earlier, so restoring still leaves changes
        // pending.
        l.alleEntfernen();
        l.alleWiederherstellen();
        QVERIFY(l.aenderungen());

        l.alleEntfernen();
        // Taking over an emptied list deletes every key of the section.
        QVERIFY(l.uebernehmen().ergebnis.ok());
        QCOMPARE(werte(s, ab), QStringList{});
    }

    void undoListeOhneReihenfolge()
    {
        SettingsStore s(neueDatei());
        OeffnenListe l(s);
        l.starten(QStringLiteral("Recent_Undo"), QString(), QString());
        // The undo list does not allow reordering, so switching it on is ignored.
        QVERIFY(!l.reihenfolgeErlaubt());
        l.setReihenfolge(true);
        QVERIFY(!l.reihenfolge());
    }

    void leererAbschnitt()
    {
        SettingsStore s(neueDatei());
        OeffnenListe l(s);
        l.starten(QStringLiteral("Recent_GibtEsNicht"), QString(), QString());
        QCOMPARE(l.anzahl(), 0);
        // An empty section takes nothing over and creates no section in the store.
        QCOMPARE(l.uebernehmen().abschnitt, QString());
        QCOMPARE(s.sections(), QStringList{});
    }

    void ersatz_data()
    {
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("ersteZeile");
        QTest::addColumn<QString>("zweiteZeile");
        QTest::newRow("folders") << "Recent_Ordner" << "Kritzmappe3  -  Ordner-Liste"
                                 << "Die Liste mit den bisher geöffneten und gemerkten Ordnern löschen?"
                                 << "(Die Ordner bleiben unberührt)";
        QTest::newRow("files") << "Recent_Liste" << "Kritzmappe3  -  Datei-Liste"
                               << "Die Liste mit den bisher geöffneten und gemerkten Dateien löschen?"
                               << "(Die Dateien bleiben unberührt)";
        QTest::newRow("search") << "Recent_Suche" << "Kritzmappe3  -  Öffnen-Liste Recent_Suche"
                                << "Die Liste mit den gemerkten SUCHE-Zeilen löschen?"
                                << "(Die Dateien bleiben unberührt)";
    }
    void ersatz()
    {
        QFETCH(QString, abschnitt);
        QFETCH(QString, fenster);
        QFETCH(QString, ersteZeile);
        QFETCH(QString, zweiteZeile);
        SettingsStore s(neueDatei());
        ScriptedDialoge d;
        // Any dialog that has no queued answer fails the test.
        d.setUnerwartetHandler([](const QString &t) { QFAIL(qPrintable(t)); });

        // The answers are used in order: the first question is confirmed and the second is
        // refused.
        d.antworte(Antwort::OK);
        d.antworte(Antwort::Abbrechen);
        fuellen(s, abschnitt, 2);
        // A refusal at the second question makes the call return false and leaves both values
        // stored.
        QVERIFY(!OeffnenListeErsatz(s, d, abschnitt));
        Frage f = d.fragen().at(0);
        QCOMPARE(f.titel, fenster);
        QCOMPARE(f.zeilen, (QStringList{ersteZeile, zweiteZeile, "Tipp: Zeilen unter Einstellungen löschen.", "",
                                        "1. wert1", "2. wert2", "Löschen?"}));
        QCOMPARE(f.knoepfe, Knoepfe::OKAbbrechen);
        QCOMPARE(ScriptedDialoge::vorgabeIndex(f), 1);
        QCOMPARE(werte(s, abschnitt).size(), 2);

        // After the recorded questions and answers are cleared, two OKs make the call delete the
        // section and return true.
        d.leeren();
        d.antworte(Antwort::OK);
        d.antworte(Antwort::OK);
        QVERIFY(OeffnenListeErsatz(s, d, abschnitt));
        QCOMPARE(d.fragen().at(1).titel, QStringLiteral("Kritzmappe3  -  Öffnen-Liste"));
        QCOMPARE(werte(s, abschnitt), QStringList{});
        // Once the section is empty, the question text ends with "Leer".
        QCOMPARE(OeffnenListeErsatzFrage(s, abschnitt).zeilen.last(), QStringLiteral("Leer"));
    }
};

KM_TEST_MAIN(TestOeffnenListe)
#include "tst_oeffnenliste.moc"
