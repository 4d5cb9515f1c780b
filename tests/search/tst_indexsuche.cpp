/*
 * Tests the index search through its public helpers: typed text becomes a lowercase wildcard
 * pattern, a quick-filter piece is picked from that pattern, patterns are matched against UTF-8
 * paths, and a folder/file listing is searched. The listing comes either from a fixture file or
 * from bytes built in memory. The anonymous helpers load the fixture, turn the cleaned text into a
 * pattern and map each IndexTreffer back to its full path through the same Indexliste, so a hit is
 * only meaningful with the list that produced it. Other cases cover the result rows and summary,
 * age and size texts, the recent-search list kept in a SettingsStore, dialog questions and the
 * mapping from two switches to a SuchArt. Time-dependent texts use a TestUhr so their output is
 * fixed.
 */
#include "base/uhr.h"
#include "search/indexsuche.h"
#include "search/suchhilfen.h"
#include "settings/settingsstore.h"
#include "testmain.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace km;

// Registers SuchArt as a Qt metatype so it can serve as a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(km::SuchArt)

namespace {

// Path of the shared index fixture; the suchen rows and zeilenDerTreffer expect exactly the paths
// it lists.
QString fixturIndex()
{
    return test::fixture(QStringLiteral("search/Suchmachine.txt"));
}

// Keeps hit order and reads each path's bytes as UTF-8, so paths with umlauts compare equal to the
// QString literals in the tests.
QStringList pfade(const Indexliste &liste, const std::vector<IndexTreffer> &treffer)
{
    QStringList aus;
    for (const IndexTreffer &t : treffer)
        aus << QString::fromUtf8(liste.pfad(t));
    return aus;
}

// Loads the fixture fresh on each call. A failed load returns a single marker entry, so a broken
// fixture shows up as a mismatch instead of an empty list that would pass the no-hit rows.
QStringList suche(const QString &text, SuchArt art = SuchArt::Beide)
{
    Indexliste liste;
    if (!liste.laden(fixturIndex()).ok())
        return {QStringLiteral("<nicht lesbar>")};
    std::vector<IndexTreffer> treffer;
    // Uses the same two-step conversion that muster() checks, so rows here can rely on the
    // backslash and blank handling shown there.
    liste.suchen(SuchMuster(SuchtextBereinigen(text)), art, treffer);
    return pfade(liste, treffer);
}

} // namespace

// QtTest runs the private slots in order. Each slot named x_data supplies the rows for the slot x.
class TestIndexSuche : public QObject
{
    Q_OBJECT

private slots:
    // In every row, words become star-separated and runs of blanks and stars collapse to a single
    // star. Case is lowered, umlauts included, and the result is wrapped in stars. Empty input
    // gives a lone star.
    void muster_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("muster");
        QTest::newRow("words") << "Meine Dok Datei .txt" << QByteArray("*meine*dok*datei*.txt*");
        QTest::newRow("blanks and stars collapse") << "  a  **b " << QByteArray("*a*b*");
        QTest::newRow("umlauts lowered") << "ÜBER Straße" << QByteArray("*über*straße*");
        QTest::newRow("empty") << "" << QByteArray("*");
        // The C++ escapes yield single backslashes in the typed text; the expected pattern shows
        // them turned into forward slashes.
        QTest::newRow("backslash cleaned") << "\\home\\anna" << QByteArray("*/home/anna*");
        QTest::newRow("< > | become stars") << "a<b>c|d" << QByteArray("*a*b*c*d*");
    }
    void muster()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, muster);
        QCOMPARE(SuchMuster(SuchtextBereinigen(text)), muster);
    }

    // The quick filter is the longest literal run between wildcards, where ?, #, a bracket list
    // and / each end a run. Among runs of equal length the first wins. A run must be at least
    // three characters long: in "*ab*c/d*" the runs ab, c and d are all shorter, so no filter is
    // returned.
    void schnellfilter_data()
    {
        QTest::addColumn<QByteArray>("muster");
        QTest::addColumn<QByteArray>("filter");
        QTest::newRow("longest piece") << QByteArray("*ab*meine*dok*") << QByteArray("meine");
        QTest::newRow("wildcards split pieces") << QByteArray("*dat?i*") << QByteArray("dat");
        // The runs around ? are da (2) and teixyz (6); the whole da?teixyz is never taken as one
        // piece.
        QTest::newRow("a run with ? is not taken whole") << QByteArray("*da?teixyz*") << QByteArray("teixyz");
        QTest::newRow("digit") << QByteArray("*urlaub#*.jpg*") << QByteArray("urlaub");
        // The runs are ur (2), aub (3) and xyz (3); aub wins as the first of the two longest.
        QTest::newRow("list, first of equal") << QByteArray("*ur[lx]aub*xyz*") << QByteArray("aub");
        QTest::newRow("slash splits") << QByteArray("*/home/anna/*.txt*") << QByteArray("home");
        // äöü is six bytes but three characters, which is enough for a filter, so the length is
        // counted in characters.
        QTest::newRow("three umlauts count as three") << QByteArray("*äöü*") << QByteArray("äöü");
        QTest::newRow("none") << QByteArray("*ab*c/d*") << QByteArray();
    }
    void schnellfilter()
    {
        QFETCH(QByteArray, muster);
        QFETCH(QByteArray, filter);
        QCOMPARE(Schnellfilter(muster), filter);
    }

    // A pattern is too short when it holds fewer than three characters besides stars. ? and .
    // count as characters and an umlaut counts as one: "*.?" becomes "*.?*", which has two
    // characters and is too short, while "*.txt" has four.
    void zuKurz_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kurz");
        QTest::newRow("two letters") << "ab" << true;
        QTest::newRow("two words of one letter") << "a b" << true;
        QTest::newRow("three") << "abc" << false;
        QTest::newRow("two umlauts") << "äö" << true;
        QTest::newRow("wildcards count") << "*.?" << true;
        QTest::newRow("extension") << "*.txt" << false;
    }
    void zuKurz()
    {
        QFETCH(QString, text);
        QFETCH(bool, kurz);
        // SuchMuster is called here without SuchtextBereinigen, unlike in muster().
        QCOMPARE(MusterZuKurz(SuchMuster(text)), kurz);
    }

    // Patterns are anchored at both ends with no implied stars. * matches any run, ? exactly one
    // character (a two-byte umlaut counts as one), # one digit, and [..] a list or range, negated
    // by !. An unclosed [ and an empty [] are literal, and ; is ordinary.
    void wildcard_data()
    {
        QTest::addColumn<QByteArray>("muster");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("passt");
        QTest::newRow("star anywhere") << QByteArray("*dok*datei*") << QByteArray("/meine dokumente/datei.txt") << true;
        QTest::newRow("order matters") << QByteArray("*datei*dok*") << QByteArray("/dok/datei.txt") << false;
        QTest::newRow("anchored start") << QByteArray("/home*") << QByteArray("/home/x") << true;
        QTest::newRow("anchored start fails") << QByteArray("home*") << QByteArray("/home/x") << false;
        QTest::newRow("anchored end") << QByteArray("*.txt") << QByteArray("a.txt.bak") << false;
        QTest::newRow("? one character") << QByteArray("dat?i") << QByteArray("datei") << true;
        QTest::newRow("? one umlaut") << QByteArray("dat?i") << QByteArray("datäi") << true;
        QTest::newRow("? not two") << QByteArray("d?i") << QByteArray("d12i") << false;
        QTest::newRow("# digit") << QByteArray("urlaub#.jpg") << QByteArray("urlaub7.jpg") << true;
        QTest::newRow("# not letter") << QByteArray("urlaub#.jpg") << QByteArray("urlauba.jpg") << false;
        QTest::newRow("list") << QByteArray("urlaub[12]*") << QByteArray("urlaub2.jpg") << true;
        QTest::newRow("list misses") << QByteArray("urlaub[12]*") << QByteArray("urlaub3.jpg") << false;
        QTest::newRow("negated list") << QByteArray("urlaub[!12]*") << QByteArray("urlauba.jpg") << true;
        QTest::newRow("negated list misses") << QByteArray("urlaub[!12]*") << QByteArray("urlaub1.jpg") << false;
        QTest::newRow("range") << QByteArray("[a-c]x") << QByteArray("bx") << true;
        QTest::newRow("range misses") << QByteArray("[a-c]x") << QByteArray("dx") << false;
        QTest::newRow("umlaut in list") << QByteArray("gr[äöü]n") << QByteArray("grün") << true;
        QTest::newRow("unclosed [ is literal") << QByteArray("*a[b*") << QByteArray("xa[by") << true;
        QTest::newRow("[] is literal") << QByteArray("*[]*") << QByteArray("x[]y") << true;
        QTest::newRow("; is plain") << QByteArray("a;b") << QByteArray("a;b") << true;
        // The final abc must be placed at the end. The partial ab at offset 2 has to be given up,
        // and the second star must extend until abc lands on the last three bytes.
        QTest::newRow("backtracking") << QByteArray("*ab*abc") << QByteArray("ababxabc") << true;
        QTest::newRow("star after list") << QByteArray("*[0-9]*z") << QByteArray("ab1cz") << true;
        // Ten stars over 4000 a's with no b anywhere. A matcher that retried every split for every
        // star would take very long here, so this row also keeps the matching time in check.
        QTest::newRow("many stars, no match")
            << QByteArray("*a*a*a*a*a*a*a*a*a*a*b") << QByteArray(4000, 'a') << false;
    }
    void wildcard()
    {
        QFETCH(QByteArray, muster);
        QFETCH(QByteArray, text);
        QFETCH(bool, passt);
        // The text is passed as a pointer and length, so it need not end in a null byte.
        const Wildcard w(muster);
        QCOMPARE(w.passt(text.constData(), size_t(text.size())), passt);
    }

    // Latin, umlaut and Greek capitals are lowered, but the capital sharp S stays as it is. In the
    // second check, the invalid sequence \xC3( and the byte \xFF pass through unchanged while the
    // A and B around them are lowered. The literal is split so that \xFF and B are not read as one
    // hex escape.
    void falten()
    {
        QCOMPARE(Gefaltet("ÄÖÜ ABC Éclair ΣΟΦΙΑ Ωmega ẞ"), QByteArray("äöü abc éclair σοφια ωmega ẞ"));
        // Invalid UTF-8 bytes stay as they are.
        QCOMPARE(Gefaltet(std::string_view("A\xC3(\xFF" "B", 5)), QByteArray("a\xC3(\xFF" "b", 5));
    }

    // Each row gives typed text, a kind (Ordner for folders, Dateien for files, Beide for both)
    // and the exact hit paths in fixture order. Folder hits end in a slash. Words may match across
    // folder and file names, since the pattern is tested against the full path.
    void suchen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<km::SuchArt>("art");
        QTest::addColumn<QStringList>("erwartet");
        const QString md = QStringLiteral("/home/anna/Meine Dokumente/");
        QTest::newRow("words across folder and file")
            << "Meine Dok Datei .txt" << SuchArt::Beide
            << QStringList{md + "Datei.txt", md + "Datei001.txt"};
        QTest::newRow("pattern with stars") << "/media*datei*00*.*" << SuchArt::Beide
                                            << QStringList{"/media/stick/Ordner/Datei001.txt"};
        // The stars between ord, ner and xy may be empty, so the pieces match the glued name
        // Ordnerxy. Its subfolder matches too, because the subfolder's path contains that name.
        QTest::newRow("words glued in a folder name, kind 1")
            << "ord ner xy" << SuchArt::Ordner
            << QStringList{"/home/anna/Ordnerxy/", "/home/anna/Ordnerxy/Fotos/"};
        // With Beide, the matching folder is listed first and then the files in it, whose full
        // paths also contain the words.
        QTest::newRow("kind 3 also lists the files below")
            << "ordnerxy fotos" << SuchArt::Beide
            << QStringList{"/home/anna/Ordnerxy/Fotos/", "/home/anna/Ordnerxy/Fotos/urlaub1.jpg",
                           "/home/anna/Ordnerxy/Fotos/urlaub2.jpg", "/home/anna/Ordnerxy/Fotos/urlaubA.jpg",
                           "/home/anna/Ordnerxy/Fotos/urlaubb.jpg"};
        QTest::newRow("kind 2 files only")
            << "anna datei" << SuchArt::Dateien
            << QStringList{"/home/anna/Datei.txt", md + "Datei.txt", md + "Datei001.txt"};
        // The quick filter here is i001, the longer of the runs dat and i001 around the ?.
        QTest::newRow("? in a word still finds") << "Dat?i001" << SuchArt::Beide
                                                 << QStringList{md + "Datei001.txt", "/media/stick/Ordner/Datei001.txt"};
        QTest::newRow("# one digit") << "urlaub#.jpg" << SuchArt::Beide
                                     << QStringList{"/home/anna/Ordnerxy/Fotos/urlaub1.jpg",
                                                    "/home/anna/Ordnerxy/Fotos/urlaub2.jpg"};
        QTest::newRow("[!..] not listed") << "urlaub[!12].jpg" << SuchArt::Beide
                                          << QStringList{"/home/anna/Ordnerxy/Fotos/urlaubA.jpg",
                                                         "/home/anna/Ordnerxy/Fotos/urlaubb.jpg"};
        // Typed capitals are lowered, list contents included. Paths are compared in folded form,
        // so [ab] finds both urlaubA and urlaubb.
        QTest::newRow("[..] upper case typed") << "URLAUB[AB].JPG" << SuchArt::Beide
                                               << QStringList{"/home/anna/Ordnerxy/Fotos/urlaubA.jpg",
                                                              "/home/anna/Ordnerxy/Fotos/urlaubb.jpg"};
        QTest::newRow("umlaut, any case") << "ÜBERSICHT" << SuchArt::Beide << QStringList{md + "Übersicht.odt"};
        QTest::newRow("blank inside a name") << "bericht 2026" << SuchArt::Beide
                                             << QStringList{"/home/anna/bericht 2026.rtf"};
        // Inside brackets # is only a listed character, so [#] matches a literal #. & is ordinary.
        // The lowered pattern still finds the mixed-case file name.
        QTest::newRow("# and & are plain in names") << "rechnung [#]7 & co" << SuchArt::Beide
                                                   << QStringList{"/media/stick/Ordner/Rechnung #7 & Co.pdf"};
        QTest::newRow("quote and leading dot") << "'zitat'" << SuchArt::Beide
                                               << QStringList{"/media/stick/Ordner/'zitat'.txt"};
        // Typed backslashes end up as slashes, as shown in muster(), and so match the stored path.
        QTest::newRow("backslashes typed") << "\\home\\anna\\bild" << SuchArt::Beide
                                           << QStringList{"/home/anna/Bild.jpg"};
        // A file directly under the root folder / is reported with a single leading slash.
        QTest::newRow("root folder line") << "/notiz" << SuchArt::Beide << QStringList{"/notiz.txt"};
        QTest::newRow("no hit") << "gibtesnicht" << SuchArt::Beide << QStringList{};
        // Text that occurs only in the list's header or footer line gives no hit.
        QTest::newRow("header is never a hit") << "Suchmaschine" << SuchArt::Beide << QStringList{};
        QTest::newRow("footer is never a hit") << "automatisch" << SuchArt::Beide << QStringList{};
        // Two letters are too short by MusterZuKurz, yet suchen itself still runs; jp here finds
        // every .jpg file.
        QTest::newRow("two letters still search") << "jp" << SuchArt::Dateien
                                                 << QStringList{"/home/anna/Bild.jpg",
                                                                "/home/anna/Ordnerxy/Fotos/urlaub1.jpg",
                                                                "/home/anna/Ordnerxy/Fotos/urlaub2.jpg",
                                                                "/home/anna/Ordnerxy/Fotos/urlaubA.jpg",
                                                                "/home/anna/Ordnerxy/Fotos/urlaubb.jpg"};
    }
    void suchen()
    {
        QFETCH(QString, text);
        QFETCH(km::SuchArt, art);
        QFETCH(QStringList, erwartet);
        QCOMPARE(suche(text, art), erwartet);
    }

    // A file whose folder line stands far above, among lines that hold no
    // filter text, belongs to that folder - not to an earlier folder that did.
    void dateiUnterRichtigemOrdner()
    {
        // Lines end in CRLF. The first line is a header and the last a footer, neither of which
        // counts as a hit.
        QByteArray index = "Suchmaschine: Kritzmappe3  Liste automatisch erstellt am Mo 14.12.2026  09:30 Uhr\r\n";
        index += "/a/zielordner/\r\nzielwort_a.txt\r\n";
        index += "/b/anders/\r\n";
        // 5000 lines without the filter text lie between /b/anders/ and zielwort_b.txt. The
        // expected path shows that a file takes the nearest folder line above it, however far away
        // that line is.
        for (int i = 0; i < 5000; ++i)
            index += "fuellzeile_" + QByteArray::number(i) + ".dat\r\n";
        index += "zielwort_b.txt\r\n";
        index += "Suchmaschine: Liste automatisch erstellt am Mo 14.12.2026  09:31 Uhr. Ordner 2, Dateien 5002  Dauer: 1 Sekunden\r\n";
        Indexliste liste;
        liste.setzen(index);
        std::vector<IndexTreffer> treffer;
        // suchen returns true when the search ran through to the end.
        QVERIFY(liste.suchen(SuchMuster(QStringLiteral("zielwort")), SuchArt::Beide, treffer));
        QCOMPARE(pfade(liste, treffer),
                 (QStringList{"/a/zielordner/zielwort_a.txt", "/b/anders/zielwort_b.txt"}));
    }

    // The quick filter only narrows which lines get the full test: on a mixed
    // index, every pattern gives the same hits as testing every line.
    void schnellfilterWieZeilenweise()
    {
        // The fixed seed gives the same random index on every run, so a failure can be reproduced.
        QRandomGenerator zufall(4711);
        // The pieces mix upper- and lowercase umlauts, a slash and a dot. Folder names therefore
        // hold characters that split quick-filter runs or need folding.
        const QList<QByteArray> teile = {"dok", "Datei", "ÄRGER", "ärger", "a/b", "x", "foto", "2026", "ö", "/", "."};
        // A file line comes before any folder line, an edge case for the folder lookup.
        QByteArray index = "Suchmaschine: Kritzmappe3  Liste\r\nfrei.txt\r\n";
        for (int o = 0; o < 300; ++o) {
            QByteArray ordner = "/";
            const int tiefe = 1 + int(zufall.bounded(4));
            for (int t = 0; t < tiefe; ++t)
                ordner += teile.at(int(zufall.bounded(teile.size()))) + teile.at(int(zufall.bounded(teile.size())))
                    + "/";
            index += ordner + "\r\n";
            const int n = int(zufall.bounded(6));
            for (int d = 0; d < n; ++d) {
                QByteArray name;
                for (int k = 0; k < 3; ++k)
                    name += QByteArray(teile.at(int(zufall.bounded(teile.size())))).replace('/', '_');
                // When d % 3 is 0 (d = 0 or 3) the line ends in a bare LF, so LF and CRLF endings
                // are mixed.
                index += name + ((d % 3) ? "\r\n" : "\n");
            }
            // An empty line follows every 50th folder.
            if (o % 50 == 0)
                index += "\r\n";
        }
        Indexliste liste;
        liste.setzen(index);
        const QStringList suchtexte = {"dok datei", "ärger", "a/b", "b/dok", "/x", "foto 2026", "ö.ö", "ger/",
                                       "x/datei", "/ärger", "datei.", "r/a", "2026/foto"};
        for (const QString &s : suchtexte) {
            for (SuchArt art : {SuchArt::Ordner, SuchArt::Dateien, SuchArt::Beide}) {
                std::vector<IndexTreffer> schnell, zeilenweise;
                liste.suchen(SuchMuster(s), art, schnell);
                // An empty progress callback and false turn off the quick filter, so every line
                // gets the full test; the two hit lists must agree path for path.
                liste.suchen(SuchMuster(s), art, zeilenweise, {}, false);
                QCOMPARE(pfade(liste, schnell), pfade(liste, zeilenweise));
            }
        }
    }

    // A large index file is read into memory rather than mapped: the hits must
    // be the same as from the same bytes handed over in memory, up to the last line.
    void grosseDateiWieImSpeicher()
    {
        QByteArray index = "Suchmaschine: Kritzmappe3  Liste automatisch erstellt am Mo 14.12.2026  09:30 Uhr\r\n";
        // Grows the index to at least 6 MiB, so the file counts as large in the sense of the
        // comment above.
        for (int o = 0; index.size() < 6 * 1024 * 1024; ++o) {
            index += "/daten/Übersicht " + QByteArray::number(o) + "/\r\n";
            for (int d = 0; d < 8; ++d)
                index += (o % 97 == d ? "Zebra_" : "datei_") + QByteArray::number(d) + ".txt\r\n";
        }
        // A last hit just before the footer checks that the end of a file read from disk is not
        // cut off.
        index += "/ende/\r\nletzte_zebra.txt\r\n";
        index += "Suchmaschine: Liste automatisch erstellt am Mo 14.12.2026  09:31 Uhr. Ordner 1, Dateien 1  Dauer: 1 Sekunden\r\n";
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("Suchmachine.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(index) == index.size());
        f.close();

        Indexliste ausDatei, imSpeicher;
        QVERIFY(ausDatei.laden(f.fileName()).ok());
        // daten() must hold every byte of the file.
        QCOMPARE(ausDatei.daten().size(), size_t(index.size()));
        imSpeicher.setzen(index);
        std::vector<IndexTreffer> a, b;
        QVERIFY(ausDatei.suchen(SuchMuster(QStringLiteral("zebra")), SuchArt::Beide, a));
        QVERIFY(imSpeicher.suchen(SuchMuster(QStringLiteral("zebra")), SuchArt::Beide, b));
        // More than 100 hits ensures the comparison is not just two empty lists.
        QVERIFY(a.size() > 100);
        QCOMPARE(pfade(ausDatei, a), pfade(imSpeicher, b));
        QCOMPARE(pfade(ausDatei, a).last(), QStringLiteral("/ende/letzte_zebra.txt"));
    }

    void abbruchBehaeltTreffer()
    {
        // There is no header line; the list starts directly with a folder.
        QByteArray index = "/ordner/\r\n";
        // 200000 matching files make a search long enough to call the progress callback more than
        // once.
        for (int i = 0; i < 200000; ++i)
            index += "treffer" + QByteArray::number(i) + ".txt\r\n";
        Indexliste liste;
        liste.setzen(index);
        std::vector<IndexTreffer> treffer;
        int aufrufe = 0;
        // ++aufrufe gives 1 on the first call (1 < 2, go on) and 2 on the second (stop). suchen
        // then returns false, and the hits found so far stay in the vector.
        const bool fertig = liste.suchen(SuchMuster(QStringLiteral("treffer")), SuchArt::Beide, treffer,
                                         [&](double) { return ++aufrufe < 2; });
        QVERIFY(!fertig);
        QVERIFY(!treffer.empty());
        QVERIFY(treffer.size() < 200000);
    }

    void zeilenDerTreffer()
    {
        // The fixed clock keeps any time-based text stable.
        TestUhr uhr(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
        const IndexSuchErgebnis e = SucheTextinSuchmaschinenDatei(fixturIndex(), QStringLiteral("meine dok"),
                                                             SuchArt::Beide, uhr);
        QCOMPARE(e.status, IndexSuchErgebnis::Status::Fertig);
        QCOMPARE(e.ordnerTreffer, 1);
        QCOMPARE(e.dateiTreffer, 5);
        QCOMPARE(e.zeilen.size(), 6);
        // On a folder row, text and ordnerDatei hold the full path, and the ordner column holds
        // the row number (eingang and rang count from 1). mehr holds the last folder name with its
        // slashes, symbol is ORDNER, and tag equals ordnerDatei.
        const ErgebnisZeile &o = e.zeilen.at(0);
        QCOMPARE(o.eingang, QStringLiteral("1"));
        QCOMPARE(o.text, QStringLiteral("/home/anna/Meine Dokumente/"));
        QCOMPARE(o.ordnerDatei, QStringLiteral("/home/anna/Meine Dokumente/"));
        QCOMPARE(o.ordner, QStringLiteral("1"));
        QCOMPARE(o.datei, QString());
        QCOMPARE(o.rang, QStringLiteral("1"));
        QCOMPARE(o.mehr, QStringLiteral("/Meine Dokumente/"));
        QCOMPARE(o.symbol, QStringLiteral("ORDNER"));
        QCOMPARE(o.tag, o.ordnerDatei);
        // On a file row, text is only the file name, ordnerDatei is the full path, and the datei
        // column holds the row number (4 here, not the file count of 3). mehr holds the parent
        // folder plus the file name, and columns 6 to 9 are empty.
        const ErgebnisZeile &d = e.zeilen.at(3);
        QCOMPARE(d.eingang, QStringLiteral("4"));
        QCOMPARE(d.text, QStringLiteral("Übersicht.odt"));
        QCOMPARE(d.ordnerDatei, QStringLiteral("/home/anna/Meine Dokumente/Übersicht.odt"));
        QCOMPARE(d.ordner, QString());
        QCOMPARE(d.datei, QStringLiteral("4"));
        QCOMPARE(d.rang, QStringLiteral("4"));
        QCOMPARE(d.mehr, QStringLiteral("/Meine Dokumente/Übersicht.odt"));
        QCOMPARE(d.symbol, QString());
        for (int i = 6; i <= 9; ++i)
            QVERIFY(d.spalte(i).isEmpty());
        // .desktop and .lnk files get the symbol 1KB, while other files, like Übersicht.odt above,
        // have none.
        QCOMPARE(e.zeilen.at(4).symbol, QStringLiteral("1KB")); // Start.desktop
        QCOMPARE(e.zeilen.at(5).symbol, QStringLiteral("1KB")); // Alt.lnk
        QCOMPARE(e.zusammenfassung, QStringLiteral("Gefunden: 1 Ordner und 5 Dateien"));
    }

    // Counts use a dot as the thousands separator. Ordner leaves the files out of the summary, and
    // Dateien leaves the folders out.
    void zusammenfassung_data()
    {
        QTest::addColumn<km::SuchArt>("art");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << SuchArt::Ordner << "Gefunden: 12.345 Ordner";
        QTest::newRow("2") << SuchArt::Dateien << "Gefunden: 7 Dateien";
        QTest::newRow("3") << SuchArt::Beide << "Gefunden: 12.345 Ordner und 7 Dateien";
    }
    void zusammenfassung()
    {
        QFETCH(km::SuchArt, art);
        QFETCH(QString, text);
        QCOMPARE(SuchZusammenfassung(art, 12345, 7), text);
    }

    // Copies the fixture so its modification time can be changed without touching the shared file.
    void keinTreffer()
    {
        QTemporaryDir dir;
        const QString index = dir.filePath(QStringLiteral("Suchmachine.txt"));
        QVERIFY(QFile::copy(fixturIndex(), index));
        QFile f(index);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime(QDate(2026, 12, 10), QTime(23, 50)), QFileDevice::FileModificationTime));
        f.close();
        // The clock is only about three days and twenty minutes past the file's time, yet four
        // calendar days lie between them. The expected text says 4 Tag(en), so the age is counted
        // in calendar days.
        TestUhr uhr(QDateTime(QDate(2026, 12, 14), QTime(0, 10)));
        const IndexSuchErgebnis e = SucheTextinSuchmaschinenDatei(index, QStringLiteral("gibtesnicht"), SuchArt::Beide, uhr);
        QCOMPARE(e.status, IndexSuchErgebnis::Status::Fertig);
        QCOMPARE(e.zusammenfassung, QStringLiteral("Gefunden: 0 Ordner und 0 Dateien"));
        // The three rows are a hint, a red bold not-found line with the symbol FRAGE, and an offer
        // to reread the list that carries the index path in ordnerDatei and tag.
        QCOMPARE(e.zeilen.size(), 3);
        QCOMPARE(e.zeilen.at(0).text, QStringLiteral("Nicht in Durchsuchte_Ordner Siehe Indexliste erstellen (alle Ordner)"));
        QCOMPARE(e.zeilen.at(1).text, QStringLiteral("Nicht gefunden mit Filter gibtesnicht"));
        QCOMPARE(e.zeilen.at(1).farbe, ZeilenFarbe::Rot);
        QVERIFY(e.zeilen.at(1).fett);
        QCOMPARE(e.zeilen.at(1).symbol, QStringLiteral("FRAGE"));
        QCOMPARE(e.zeilen.at(2).text,
                 QStringLiteral("Suchmaschinen-Liste neu einlesen? (Verändert: Do 10.12.2026 23:50, vor 4 Tag(en))"));
        QCOMPARE(e.zeilen.at(2).ordnerDatei, index);
        QCOMPARE(e.zeilen.at(2).tag, index);
    }

    // A path in a folder that does not exist gives status Fehlt and no rows. The message and the
    // age text for such a path are checked as well.
    void fehlendeIndexliste()
    {
        TestUhr uhr(QDateTime(QDate(2026, 12, 14), QTime(0, 10)));
        const QString pfad = test::homeDir() + QStringLiteral("/gibtesnicht/Suchmachine.txt");
        const IndexSuchErgebnis e = SucheTextinSuchmaschinenDatei(pfad, QStringLiteral("abc"), SuchArt::Beide, uhr);
        QCOMPARE(e.status, IndexSuchErgebnis::Status::Fehlt);
        QVERIFY(e.zeilen.isEmpty());
        QCOMPARE(IndexNichtVorhandenMeldung(pfad).zeilen,
                 (QStringList{"Datei im Verzeichnis (noch) nicht vorhanden. Abbruch.", pfad}));
        QCOMPARE(Indexlistezeitdifferenz(pfad, uhr), QStringLiteral("Fehlt noch"));
    }

    // Seconds are real elapsed time, even across midnight. Minutes and hours are differences of
    // the clock field: 10:00:50 to 10:02:10 is 80 seconds but gives 2 Min., and 10:50 to 12:10 is
    // 80 minutes but gives 2 St. Days follow the calendar: 23:00 to 01:00 two days later is 26
    // hours but gives 2 Tage.
    void zeitdifferenz_data()
    {
        QTest::addColumn<QDateTime>("geaendert");
        QTest::addColumn<QDateTime>("jetzt");
        QTest::addColumn<QString>("text");
        const QDate tag(2026, 12, 14);
        QTest::newRow("seconds") << QDateTime(tag, QTime(10, 0, 0)) << QDateTime(tag, QTime(10, 0, 42)) << "42 Sek.";
        QTest::newRow("seconds across midnight") << QDateTime(tag, QTime(23, 59, 50))
                                                 << QDateTime(tag.addDays(1), QTime(0, 0, 30)) << "40 Sek.";
        QTest::newRow("minutes by the clock") << QDateTime(tag, QTime(10, 0, 50)) << QDateTime(tag, QTime(10, 2, 10))
                                              << "2 Min.";
        QTest::newRow("hours by the clock") << QDateTime(tag, QTime(10, 50)) << QDateTime(tag, QTime(12, 10))
                                            << "2 St.";
        QTest::newRow("days by the calendar") << QDateTime(tag, QTime(23, 0)) << QDateTime(tag.addDays(2), QTime(1, 0))
                                              << "2 Tage";
    }
    void zeitdifferenz()
    {
        QFETCH(QDateTime, geaendert);
        QFETCH(QDateTime, jetzt);
        QFETCH(QString, text);
        // A real file is needed because the age is read from its modification time.
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("Suchmachine.txt"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        // Flushing first keeps the byte from being written after the time is set, which would move
        // the time again.
        f.flush();
        QVERIFY(f.setFileTime(geaendert, QFileDevice::FileModificationTime));
        f.close();
        TestUhr uhr(jetzt);
        QCOMPARE(Indexlistezeitdifferenz(pfad, uhr), text);
    }

    // Sizes are whole KB of 1000 bytes, rounded, with a dot for thousands: 999 bytes gives 1 KB
    // and 5678901 gives 5678.901, shown as 5.679 KB. Zero gives an empty text.
    void groesseText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << qint64(0) << "";
        QTest::newRow("small") << qint64(999) << "1 KB";
        QTest::newRow("large") << qint64(5678901) << "5.679 KB";
    }
    void groesseText()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(IndexGroesseText(bytes), text);
    }

    void suchlisteOrdnen()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(QStringLiteral("s.sqlite")));
        const QString ab = QLatin1String(kSuchlisteAbschnitt);
        store.write(ab, QStringLiteral("Recent01"), QStringLiteral("Alt"));
        store.write(ab, QStringLiteral("Recent02"), QStringLiteral("*.TXT"));
        store.write(ab, QStringLiteral("Recent03"), QString());
        store.write(ab, QStringLiteral("Recent07"), QStringLiteral("alt"));
        store.write(ab, QStringLiteral("Recent40"), QStringLiteral("zuletzt"));
        // The new entry goes to Recent01. Entries equal to it or to each other apart from case are
        // dropped (*.TXT, alt), and so is the empty Recent03. The rest are renumbered without
        // gaps, and old keys past the end, up to Recent40, are removed.
        SucheMerken(store, QStringLiteral("*.txt"));
        QCOMPARE(store.read(ab, QStringLiteral("Recent00"), QStringLiteral("<fehlt>")), QStringLiteral("<fehlt>"));
        QCOMPARE(store.read(ab, QStringLiteral("Recent01")), QStringLiteral("*.txt"));
        QCOMPARE(store.read(ab, QStringLiteral("Recent02")), QStringLiteral("Alt"));
        QCOMPARE(store.read(ab, QStringLiteral("Recent03")), QStringLiteral("zuletzt"));
        QCOMPARE(store.read(ab, QStringLiteral("Recent04"), QStringLiteral("<fehlt>")), QStringLiteral("<fehlt>"));
        QCOMPARE(store.read(ab, QStringLiteral("Recent07"), QStringLiteral("<fehlt>")), QStringLiteral("<fehlt>"));
        QCOMPARE(store.read(ab, QStringLiteral("Recent40"), QStringLiteral("<fehlt>")), QStringLiteral("<fehlt>"));

        // Writes 41 entries, Recent00 to Recent40.
        for (int i = 0; i <= 40; ++i)
            store.write(ab, QStringLiteral("Recent%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("w%1").arg(i));
        // Recent00 is read as the first entry. The list is renumbered from Recent01 and cut after
        // 20 entries, so w0 lands in Recent01, w19 in Recent20, and Recent21 is gone.
        SuchlisteOrdnen(store);
        QCOMPARE(store.read(ab, QStringLiteral("Recent01")), QStringLiteral("w0"));
        QCOMPARE(store.read(ab, QStringLiteral("Recent20")), QStringLiteral("w19"));
        QCOMPARE(store.read(ab, QStringLiteral("Recent21"), QStringLiteral("<fehlt>")), QStringLiteral("<fehlt>"));
    }

    void fragen()
    {
        // The too-short question offers OK/Cancel with vorgabe 1. The missing-index question shows
        // the path, an empty line and the question, and offers Yes/No/Cancel with vorgabe 2.
        const Frage kurz = ZuKurzFrage();
        QCOMPARE(kurz.zeilen.first(), QStringLiteral("Mindestens 3 Zeichen eingeben."));
        QCOMPARE(kurz.knoepfe, Knoepfe::OKAbbrechen);
        QCOMPARE(kurz.vorgabe, 1);
        const Frage fehlt = IndexFehltFrage(QStringLiteral("/x/Suchmachine.txt"));
        QCOMPARE(fehlt.zeilen, (QStringList{"/x/Suchmachine.txt", "",
                                            "Liste (noch) nicht gefunden. Die Index-Liste als Vorlage zur Suche aktualisieren?"}));
        QCOMPARE(fehlt.knoepfe, Knoepfe::JaNeinAbbrechen);
        QCOMPARE(fehlt.vorgabe, 2);
    }

    // Both switches off maps to Beide, the same as both on.
    void suchArt_data()
    {
        QTest::addColumn<bool>("ordner");
        QTest::addColumn<bool>("dateien");
        QTest::addColumn<km::SuchArt>("art");
        QTest::newRow("only folders") << true << false << SuchArt::Ordner;
        QTest::newRow("only files") << false << true << SuchArt::Dateien;
        QTest::newRow("both") << true << true << SuchArt::Beide;
        QTest::newRow("none counts as both") << false << false << SuchArt::Beide;
    }
    void suchArt()
    {
        QFETCH(bool, ordner);
        QFETCH(bool, dateien);
        QFETCH(km::SuchArt, art);
        QCOMPARE(SuchArtAusSchaltern(ordner, dateien), art);
    }
};

KM_TEST_MAIN(TestIndexSuche)
#include "tst_indexsuche.moc"
