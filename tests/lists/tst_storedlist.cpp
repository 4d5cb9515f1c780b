/*
 * Tests the stored recent lists: how positions become keys, how an argument resolves to a list's
 * number, section and read limit, and how saving, reading and adding entries reshape a section.
 * Each test opens its own SQLite store file and writes raw "RecentNN=value" pairs with the helpers
 * below. It then runs one list function and compares either the whole section or the list that was
 * read back. Each data-driven case pairs a *_data table with a test body that fetches the table's
 * columns by name.
 */
#include "settings/storedlist.h"
#include "settings/settingsstore.h"
#include "testmain.h"

#include <QTemporaryDir>

using namespace km;

namespace {

// "Recent01=a" -> key and value
void schreiben(SettingsStore &s, const QString &abschnitt, const QStringList &paare)
{
    for (const QString &p : paare) {
        // The pair is split at the first '=', so "Recent01=" writes an empty value and a value may
        // itself contain '='.
        const int gleich = p.indexOf(QLatin1Char('='));
        s.write(abschnitt, p.left(gleich), p.mid(gleich + 1));
    }
}

// Every key of the section as "key=value", in key order.
QStringList inhalt(const SettingsStore &s, const QString &abschnitt)
{
    // The sort makes the result independent of the store's row order. Two-digit keys sort the same
    // as their numbers, so "Recent02" comes before "Recent10"; the lists above 99 entries are
    // therefore checked by reading single keys.
    QStringList aus;
    for (const auto &p : s.list(abschnitt))
        aus << p.first + QLatin1Char('=') + p.second;
    aus.sort();
    return aus;
}

// Numbers values from position ab upward, so nummeriert({"a","b"}) gives "Recent01=a" and
// "Recent02=b", which matches the two-digit padding checked in schluessel.
QStringList nummeriert(const QStringList &werte, int ab = 1)
{
    QStringList aus;
    for (int i = 0; i < werte.size(); ++i)
        aus << StoredList::schluessel(ab + i) + QLatin1Char('=') + werte.at(i);
    return aus;
}

// Both ends are included: folge("e", 1, 3) gives e1, e2, e3. A start past the end gives an empty
// list.
QStringList folge(const QString &vorsilbe, int von, int bis)
{
    QStringList aus;
    for (int i = von; i <= bis; ++i)
        aus << vorsilbe + QString::number(i);
    return aus;
}

} // namespace

class TestStoredList : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    int m_n = 0;
    // Each call hands out a new file name (s1.sqlite, s2.sqlite, ...) in the same temporary
    // folder, so no two tests share stored entries.
    QString neueDatei() { return m_dir.filePath(QStringLiteral("s%1.sqlite").arg(++m_n)); }

private slots:
    void schluessel_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("key");
        QTest::newRow("slot") << 0 << "Recent00";
        QTest::newRow("one digit padded") << 7 << "Recent07";
        QTest::newRow("two digits") << 42 << "Recent42";
        // Keys are padded to two digits but are not cut, so position 123 keeps all three digits.
        QTest::newRow("above 99: three digits") << 123 << "Recent123";
    }
    void schluessel()
    {
        QFETCH(int, position);
        QFETCH(QString, key);
        QCOMPARE(StoredList::schluessel(position), key);
    }

    void art_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<int>("grenze");
        // An argument is either a list number or a section name matched without regard to case,
        // and both forms resolve to the same number, section and read limit.
        QTest::newRow("number 1") << "1" << 1 << "Recent_Ordner" << 20;
        QTest::newRow("name, any case") << "recent_dateien" << 2 << "Recent_Dateien" << 20;
        QTest::newRow("list 3 default limit 12") << "Recent_Liste" << 3 << "Recent_Liste" << 12;
        QTest::newRow("web pages by name are 7") << "Recent_Webseiten" << 7 << "Recent_Webseiten" << 20;
        // Besides 7 by name, the numbers 9 and 91 both lead to the web pages section.
        QTest::newRow("9 by number") << "9" << 9 << "Recent_Webseiten" << 20;
        QTest::newRow("91 by number") << "91" << 91 << "Recent_Webseiten" << 20;
        // A Recent_ section with no list number keeps its name but has number 0 and limit 0. An
        // unknown number gives an empty section.
        QTest::newRow("other section") << "Recent_Hilfsprogramm" << 0 << "Recent_Hilfsprogramm" << 0;
        QTest::newRow("unknown number") << "42" << 0 << "" << 0;
    }
    void art()
    {
        QFETCH(QString, argument);
        QFETCH(int, nummer);
        QFETCH(QString, abschnitt);
        QFETCH(int, grenze);
        // The store is empty, so the limits in this table are the defaults; recentAnzahlBegrenzt
        // shows a stored option changing them.
        SettingsStore s(neueDatei());
        const ListenArt a = StoredList::art(argument, &s);
        QCOMPARE(a.nummer, nummer);
        QCOMPARE(a.abschnitt, abschnitt);
        QCOMPARE(a.leseGrenze, grenze);
    }

    void kompaktieren_data()
    {
        QTest::addColumn<QString>("liste");
        QTest::addColumn<QStringList>("vorher");
        QTest::addColumn<QStringList>("nachher");
        const QString suche = QStringLiteral("Recent_Suche");
        // Slot 00 holds the entry just added, and compaction moves it to position 01 ahead of the
        // older entries.
        QTest::newRow("slot 00 becomes 01")
            << suche << QStringList{"Recent00=neu", "Recent01=a", "Recent02=b"} << nummeriert({"neu", "a", "b"});
        // Duplicates are compared without case. The copy nearer the top ("Abc" at 00) wins, and
        // the later "abc" is removed.
        QTest::newRow("older copy of other case goes")
            << suche << QStringList{"Recent00=Abc", "Recent01=x", "Recent02=abc"} << nummeriert({"Abc", "x"});
        QTest::newRow("umlaut case")
            << suche << QStringList{"Recent00=ÄPFEL", "Recent01=äpfel"} << nummeriert({"ÄPFEL"});
        // "ller" and "Müller" only end alike, so they count as two different entries.
        QTest::newRow("short entry stays beside a longer one ending alike")
            << suche << QStringList{"Recent00=ller", "Recent01=Müller"} << nummeriert({"ller", "Müller"});
        QTest::newRow("empty values are dropped")
            << suche << QStringList{"Recent00=n", "Recent01=", "Recent02=a"} << nummeriert({"n", "a"});
        QTest::newRow("gaps are closed")
            << suche << QStringList{"Recent01=a", "Recent03=b", "Recent04=c"} << nummeriert({"a", "b", "c"});
        // 1 new entry plus 20 old ones comes to 21; the 20 kept are "neu" followed by e1 to e19.
        QTest::newRow("lists 4-9 keep 20")
            << suche << (QStringList{"Recent00=neu"} + nummeriert(folge("e", 1, 20)))
            << nummeriert(QStringList{"neu"} + folge("e", 1, 19));
        QTest::newRow("file paths ending alike are different files")
            << "2" << QStringList{"Recent00=/a.rtf", "Recent01=/home/u/a.rtf"}
            << nummeriert({"/a.rtf", "/home/u/a.rtf"});
        // Nothing has read the menu: the capacity is counted from the store.
        QTest::newRow("list 1 before its menu was read keeps all")
            << "Recent_Ordner" << (QStringList{"Recent00=/n/"} + nummeriert(folge("/o", 1, 5)))
            << nummeriert(QStringList{"/n/"} + folge("/o", 1, 5));
        // One more entry is kept than is shown: "/n/" plus /o1 to /o20 makes 21, and /o21 is
        // dropped.
        QTest::newRow("list 1: 20 shown keep 21")
            << "1" << (QStringList{"Recent00=/n/"} + nummeriert(folge("/o", 1, 21)))
            << nummeriert(QStringList{"/n/"} + folge("/o", 1, 20));
        // "/B" at position 02 is a case copy of "/b" at 00, so it goes and "/c" moves up to
        // position 03.
        QTest::newRow("a repeated entry moves to the top")
            << "2" << QStringList{"Recent00=/b", "Recent01=/a", "Recent02=/B", "Recent03=/c"}
            << nummeriert({"/b", "/a", "/c"});
        QTest::newRow("other sections are left alone")
            << "Recent_Einfügen" << QStringList{"Recent00=x", "Recent02=y"} << QStringList{"Recent00=x", "Recent02=y"};
    }
    void kompaktieren()
    {
        QFETCH(QString, liste);
        QFETCH(QStringList, vorher);
        QFETCH(QStringList, nachher);
        SettingsStore s(neueDatei());
        // A section is taken from art when it has one; otherwise the raw argument names the
        // section, as with Recent_Einfügen.
        const QString abschnitt = StoredList::art(liste, &s).abschnitt.isEmpty() ? liste : StoredList::art(liste, &s).abschnitt;
        schreiben(s, abschnitt, vorher);
        const Ergebnis<> r = Recent_speichern(s, liste);
        QVERIFY(r.ok());
        // Success carries an empty error text.
        QCOMPARE(r.fehler().text, QString());
        QCOMPARE(inhalt(s, abschnitt), nachher);
    }

    // RecentAnzahl 5: five shown, six kept; entries stored beyond are cut
    // by the next compaction.
    void recentAnzahlBegrenzt()
    {
        SettingsStore s(neueDatei());
        // The option lives in the Optionen section and sets the read limit of list 3.
        s.write(QStringLiteral("Optionen"), QStringLiteral("RecentAnzahl"), QStringLiteral("5"));
        schreiben(s, QStringLiteral("Recent_Liste"), nummeriert(folge("/d", 1, 9)));
        // Nine entries are stored, but only the first five are read back.
        QCOMPARE(Recent_einlesen(s, QStringLiteral("3")), folge("/d", 1, 5));
        QVERIFY(RecentHinzufuegen(s, QStringLiteral("3"), QStringLiteral("/neu")).ok());
        // Adding keeps five shown plus one, i.e. /neu followed by /d1 to /d5, and /d6 to /d9 are
        // gone.
        QCOMPARE(inhalt(s, QStringLiteral("Recent_Liste")), nummeriert(QStringList{"/neu"} + folge("/d", 1, 5)));
        // Reading by name gives the same limit as reading by number 3.
        QCOMPARE(Recent_einlesen(s, QStringLiteral("Recent_Liste")), QStringList{"/neu"} + folge("/d", 1, 4));
    }

    void positionenUeber99()
    {
        SettingsStore s(neueDatei());
        s.write(QStringLiteral("Optionen"), QStringLiteral("RecentAnzahl"), QStringLiteral("150"));
        schreiben(s, QStringLiteral("Recent_Liste"), nummeriert(folge("/d", 1, 120)));
        QVERIFY(RecentHinzufuegen(s, QStringLiteral("Recent_Liste"), QStringLiteral("/neu")).ok());
        // After the add, every old entry moves down one position, so /d99 lands on the three-digit
        // key Recent100 and /d120 on Recent121.
        QCOMPARE(s.read(QStringLiteral("Recent_Liste"), QStringLiteral("Recent01")), QStringLiteral("/neu"));
        QCOMPARE(s.read(QStringLiteral("Recent_Liste"), QStringLiteral("Recent100")), QStringLiteral("/d99"));
        QCOMPARE(s.read(QStringLiteral("Recent_Liste"), QStringLiteral("Recent121")), QStringLiteral("/d120"));
        // All 121 entries are read back, because 121 is below the stored limit of 150.
        QCOMPARE(Recent_einlesen(s, QStringLiteral("3")).size(), 121);
    }

    void lesen_data()
    {
        QTest::addColumn<QStringList>("gespeichert");
        QTest::addColumn<QStringList>("gelesen");
        // Reading follows the position order and ignores gaps in the numbering.
        QTest::newRow("gap: three entries") << QStringList{"Recent01=a", "Recent03=b", "Recent04=c"}
                                            << QStringList{"a", "b", "c"};
        QTest::newRow("empty and repeated values skipped")
            << QStringList{"Recent01=a", "Recent02=", "Recent03=A", "Recent04=b"} << QStringList{"a", "b"};
        // Slot 00 is only a staging place for saving and is never part of the list that is read.
        QTest::newRow("slot 00 is not read") << QStringList{"Recent00=x", "Recent01=a"} << QStringList{"a"};
        QTest::newRow("beyond the limit is not read")
            << (nummeriert(folge("e", 1, 20)) + QStringList{"Recent21=z"}) << folge("e", 1, 20);
        QTest::newRow("empty list") << QStringList{} << QStringList{};
    }
    void lesen()
    {
        QFETCH(QStringList, gespeichert);
        QFETCH(QStringList, gelesen);
        SettingsStore s(neueDatei());
        schreiben(s, QStringLiteral("Recent_Ersetze"), gespeichert);
        QCOMPARE(Recent_einlesen(s, QStringLiteral("5")), gelesen);
        // A section with no list number reads as empty; this one is also never written in the
        // test.
        QCOMPARE(Recent_einlesen(s, QStringLiteral("Recent_Einfügen")), QStringList{});
    }

    void hinzufuegenMitEigenerKapazitaet()
    {
        SettingsStore s(neueDatei());
        // This section is not in art's table, so the capacity of 3 is passed explicitly.
        const QString ab = QStringLiteral("Recent_OrdnerAB1");
        schreiben(s, ab, nummeriert(folge("/o", 1, 3)));
        // "/O2" replaces its case copy "/o2" and moves to the top with the new spelling; /o1 and
        // /o3 follow.
        QVERIFY(RecentHinzufuegen(s, ab, QStringLiteral("/O2"), 3).ok());
        QCOMPARE(inhalt(s, ab), nummeriert({"/O2", "/o1", "/o3"}));
        QVERIFY(RecentHinzufuegen(s, ab, QString(), 3).ok()); // empty: nothing happens
        QCOMPARE(inhalt(s, ab), nummeriert({"/O2", "/o1", "/o3"}));
    }
};

KM_TEST_MAIN(TestStoredList)
#include "tst_storedlist.moc"
