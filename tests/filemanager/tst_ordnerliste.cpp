// A pane's listing: filter patterns, rows and their columns, sort modes,
// count texts, the pane's folder list, and the comparison by date.

#include "testmain.h"

#include "baum.h"
#include "filemanager/ordnerliste.h"
#include "filemanager/unterbrechung.h"
#include "filemanager/vergleich.h"
#include "filemanager/vorschauseite.h"
#include "settings/settingsstore.h"

#include <QTemporaryDir>

using namespace km;
using km::test::datei;

namespace {

// Collects the names in row order for comparison with the expected lists.
QStringList namenVon(const QList<Dateizeile> &zeilen)
{
    QStringList n;
    for (const Dateizeile &z : zeilen)
        n << z.name;
    return n;
}

} // namespace

class TestOrdnerliste : public QObject
{
    Q_OBJECT
private slots:
    // Traced from the rows: words split at spaces are joined with '*', a '*' is added at each end
    // that lacks one, and a double space yields a single '*'. Matching ignores case, keeps the
    // word order, treats ';' as separating alternatives, needs one character for each '?', and
    // lets "name.*" match a name without extension.
    void muster_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("passt");
        QTest::newRow("all") << "*.*" << "*.*" << "liesmich" << true;
        QTest::newRow("word anywhere") << "abc" << "*abc*" << "xxABCyy.txt" << true;
        QTest::newRow("word missing") << "abc" << "*abc*" << "ab.txt" << false;
        QTest::newRow("words in order") << "Meine Dok .txt" << "*Meine*Dok*.txt*" << "Meine alten Dokumente.txt" << true;
        QTest::newRow("words out of order") << "Meine Dok .txt" << "*Meine*Dok*.txt*" << "Dokumente Meine.txt" << false;
        QTest::newRow("list") << "*.txt;*.rtf" << "*.txt;*.rtf*" << "brief.RTF" << true;
        QTest::newRow("question mark") << "Beis?ie-0?0.txt" << "*Beis?ie-0?0.txt*" << "Beispie-010.txt" << true;
        QTest::newRow("question mark needs a character") << "a?c" << "*a?c*" << "ac" << false;
        QTest::newRow("name.* without extension") << "notiz.*" << "*notiz.*" << "notiz" << true;
        QTest::newRow("filter row with description") << "*.*;(Alle Dateien,  Leerzeichen=*)"
                                                     << "*.*;(Alle*Dateien,*Leerzeichen=*)*" << "x" << true;
    }
    void muster()
    {
        QFETCH(QString, filter);
        QFETCH(QString, muster);
        QFETCH(QString, name);
        QFETCH(bool, passt);
        QCOMPARE(DateimusterAusFilter(filter), muster);
        QCOMPARE(MusterPasst(name, muster), passt);
    }

    // Sizes: 2500 + 500 + 1600000 = 1603000 bytes, shown as 1,6 MB; the tooltip adds the exact
    // count with dots. The hidden file and the subfolder are not counted, so alle is 3.
    void listingUndZaehler()
    {
        QTemporaryDir dir;
        const QString d = dir.path() + QLatin1Char('/');
        datei(d + "b.txt", QByteArray(2500, 'b'), 1500000000);
        datei(d + "a.rtf", QByteArray(500, 'a'), 1600000000);
        datei(d + "c", QByteArray(1600000, 'c'), 1400000000);
        datei(d + ".versteckt", "h");
        QDir().mkpath(d + "unterordner");
        Ordnerlisting l = OrdnerEinlesen(d + "a.rtf", QStringLiteral("*.*")); // a file path lists its folder
        QCOMPARE(l.ordner, d);
        QVERIFY(l.lesbar);
        QCOMPARE(l.alle, 3);
        QCOMPARE(l.zeilen.size(), 3);
        QCOMPARE(l.bytes, qint64(1603000));
        QCOMPARE(AnzahlText(3, l.alle, l.bytes), QStringLiteral("3 von 3 Datei(en) = 1,6 MB"));
        QCOMPARE(AnzahlTooltip(AnzahlText(3, 3, l.bytes), l.bytes), QStringLiteral("3 von 3 Datei(en) = 1,6 MB Genau: 1.603.000 Bytes"));

        // The filter "txt" keeps only b.txt, while alle still counts all 3 files.
        l = OrdnerEinlesen(d, QStringLiteral("txt"));
        QCOMPARE(namenVon(l.zeilen), QStringList{"b.txt"});
        QCOMPARE(l.alle, 3);
        l = OrdnerEinlesen(d, QStringLiteral("gibtsnicht"));
        QCOMPARE(AnzahlText(int(l.zeilen.size()), l.alle, l.bytes), QStringLiteral("0 von 3 Datei(en) = Filter ändern 0,0 MB"));
        // A missing folder gives an unreadable, empty listing.
        l = OrdnerEinlesen(d + "fehlt/", QStringLiteral("*.*"));
        QVERIFY(!l.lesbar); // the window keeps the list it has
        QVERIFY(l.zeilen.isEmpty());
        // With nothing listed the selection text asks for another folder; with a total of 3 it
        // asks the user to select files instead.
        QCOMPARE(AuswahlText(0, 0, 0, 0), QStringLiteral("Markiert: 0 von 0 Datei(en) = Ordner ändern 0,0 MB"));
        QCOMPARE(AuswahlText(0, 0, 2, 3), QStringLiteral("Markiert: 0 von 3 Datei(en) = Datei(en) auswählen 0,0 MB"));
    }

    // The rows in sortieren are c (oldest, 9000 bytes), B.txt (900 bytes) and a.rtf (newest, 10000
    // bytes). Names sort without regard to case, sizes sort by number rather than by text, and
    // extensions sort descending: txt, then rtf, then the empty one.
    void sortieren_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QStringList>("reihe");
        QTest::newRow("name") << 0 << QStringList{"a.rtf", "B.txt", "c"};
        QTest::newRow("time, newest first") << 1 << QStringList{"a.rtf", "B.txt", "c"};
        QTest::newRow("size by bytes") << 2 << QStringList{"B.txt", "c", "a.rtf"};
        QTest::newRow("extension descending") << 3 << QStringList{"B.txt", "a.rtf", "c"};
    }
    void sortieren()
    {
        QFETCH(int, modus);
        QFETCH(QStringList, reihe);
        QList<Dateizeile> z = {{"c", 1400000000, 9000, 1}, {"B.txt", 1500000000, 900, 2}, {"a.rtf", 1600000000, 10000, 3}};
        DateienSortieren(z, modus);
        QCOMPARE(namenVon(z), reihe);
    }

    // The size column is zero-padded to ten digits. The KB column divides by 1000 and rounds, so
    // 1234567 gives 1.235 and 456 gives 0,5. The extension keeps its case. 499999 bytes gets the
    // small icon, 1234567 the medium one and 1500001 the large one. PfadKuerzen keeps the first
    // and last 5 characters around "...", while the six-character "/kurz/" stays whole.
    void spalten()
    {
        const Dateizeile z{"Bild.JPG", QDateTime(QDate(2024, 5, 1), QTime(10, 2, 3)).toSecsSinceEpoch(), 1234567, 7};
        QCOMPARE(ZeitSpalte(z), QStringLiteral("2024-05-01 10:02:03 Mi"));
        QCOMPARE(GroesseSpalte(z), QStringLiteral("0001234567"));
        QCOMPARE(KBSpalte(z.groesse), QStringLiteral("1.235 KB"));
        QCOMPARE(KBSpalte(456), QStringLiteral("0,5 KB"));
        QCOMPARE(EndungSpalte(z), QStringLiteral("JPG"));
        QCOMPARE(EingangSpalte(z, 120), QStringLiteral("007"));
        QCOMPARE(GroessenSymbol(z.groesse), QStringLiteral("PUNKTMITTEL"));
        QCOMPARE(GroessenSymbol(1500001), QStringLiteral("PUNKTGROSS"));
        QCOMPARE(GroessenSymbol(499999), QStringLiteral("PUNKTKLEIN"));
        QCOMPARE(PfadKuerzen(QStringLiteral("/home/anna/Bilder/Urlaub"), 5), QStringLiteral("/home...rlaub"));
        QCOMPARE(PfadKuerzen(QStringLiteral("/kurz/"), 5), QStringLiteral("/kurz/"));
    }

    // RecentVorne puts a value first, removes any entry equal to it ignoring case, and keeps at
    // most 3. Traced: anna; bert, anna; ANNA, bert; tmp, ANNA, bert; srv, tmp, ANNA.
    void ordnerlisteOhneDoppelte()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.path() + "/e.sqlite");
        const QString a = QStringLiteral("Recent_OrdnerAB1");
        RecentVorne(store, a, "/home/anna/", 3);
        RecentVorne(store, a, "/home/bert/", 3);
        RecentVorne(store, a, "/HOME/ANNA/", 3);
        RecentVorne(store, a, "/tmp/", 3);
        RecentVorne(store, a, "/srv/", 3);
        QStringList werte;
        for (const auto &p : store.list(a))
            werte << p.first + "=" + p.second;
        QCOMPARE(werte, QStringList({"Recent01=/srv/", "Recent02=/tmp/", "Recent03=/HOME/ANNA/"}));
    }

    // With a text the question starts with it and a blank line; without one, only the three
    // message lines remain.
    void weiterFrage()
    {
        QCOMPARE(WeiterFrage(QStringLiteral("Einlesen")).zeilen,
                 QStringList({"Einlesen", "", "Der Vorgang wurde durch eine Eingabe unterbrochen.", "", "Weiter?"}));
        QCOMPARE(WeiterFrage().zeilen.size(), 3);
        QCOMPARE(WeiterFrage().knoepfe, Knoepfe::OKAbbrechen);
    }

    // A path with a quote, angle brackets, an ampersand and a non-ASCII letter must not break the
    // page: the link percent-encodes it, and the alt text uses HTML entities.
    void vorschauseiteMaskiert()
    {
        const QString seite = VorschauSeite(QStringLiteral("/home/a/\"><img onerror=x> & Ü.jpg"));
        QVERIFY(!seite.contains(QStringLiteral("<img onerror")));
        QVERIFY(seite.contains(QStringLiteral("href=\"file:///home/a/%22%3E%3Cimg%20onerror=x%3E%20&amp;%20%C3%9C.jpg\"")));
        QVERIFY(seite.contains(QStringLiteral("alt=\"&quot;&gt;&lt;img onerror=x&gt; &amp; Ü.jpg öffnen... / Menü mit re. Maustaste\"")));
        QCOMPARE(seite.count(QStringLiteral("\r\n")), 17);
    }

    // Traced: nur1 and nur2 have no counterpart and get no mark. neu.txt at 300 against 299 is NEU
    // in pane 1 and ALT in pane 2. alt.txt at 100 against 150 is ALT in pane 1 and NEU in pane 2.
    // Only NEU rows are marked.
    void vergleichBeidseitig()
    {
        const QList<Dateizeile> eins = {{"nur1.txt", 100, 1, 1}, {"neu.txt", 300, 1, 2}, {"gleich.txt", 200, 1, 3}, {"alt.txt", 100, 1, 4}};
        const QList<Dateizeile> zwei = {{"alt.txt", 150, 1, 1}, {"gleich.txt", 200, 1, 2}, {"neu.txt", 299, 1, 3}, {"nur2.txt", 1, 1, 4}};
        const Vergleichsergebnis v = VergleicheBeidseitig(eins, zwei);
        QStringList m1, m2;
        for (auto m : v.seite1.marken)
            m1 << MarkenName(m);
        for (auto m : v.seite2.marken)
            m2 << MarkenName(m);
        QCOMPARE(m1, QStringList({"", "NEU", "GLEICH", "ALT"}));
        QCOMPARE(m2, QStringList({"NEU", "GLEICH", "ALT", ""}));
        QCOMPARE(v.seite1.markiert, QList<bool>({false, true, false, false}));
        QCOMPARE(v.seite2.markiert, QList<bool>({true, false, false, false}));
        QCOMPARE(v.fokus, 1); // one NEU each: pane 1
    }

    // Only rows marked in pane 1 are compared. nur1.txt has no counterpart, so it becomes NEU and
    // stays marked. gleich.txt becomes GLEICH and is unmarked. alt.txt is not compared, so pane
    // 2's alt.txt gets no mark either.
    void vergleichMarkierte()
    {
        const QList<Dateizeile> eins = {{"nur1.txt", 100, 1, 1}, {"gleich.txt", 200, 1, 2}, {"alt.txt", 100, 1, 3}};
        const QList<Dateizeile> zwei = {{"alt.txt", 150, 1, 1}, {"gleich.txt", 200, 1, 2}};
        const Vergleichsergebnis v = VergleicheMarkierte(eins, {true, true, false}, zwei);
        QCOMPARE(MarkenName(v.seite1.marken[0]), QStringLiteral("NEU"));
        QVERIFY(v.seite1.markiert[0]);
        QCOMPARE(MarkenName(v.seite1.marken[1]), QStringLiteral("GLEICH"));
        QVERIFY(!v.seite1.markiert[1]);
        QCOMPARE(MarkenName(v.seite1.marken[2]), QString()); // not marked: left alone
        QCOMPARE(MarkenName(v.seite2.marken[0]), QString());
        QCOMPARE(MarkenName(v.seite2.marken[1]), QStringLiteral("GLEICH"));
    }
};

KM_TEST_MAIN(TestOrdnerliste)
#include "tst_ordnerliste.moc"
