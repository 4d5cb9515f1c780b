/*
 * Tests ListenSeite, the table model behind the memo list. It loads rows from a MerklisteLesen
 * result together with a recent-path list and a remembered-path list. It filters rows with
 * Suchmuster patterns, sorts them by the information columns, removes and restores rows, and saves
 * back to the memo file with a backup. Every slot builds its own ListenSeite and writes its memo
 * files into the shared temporary directory under a name of its own. The save tests also compare
 * the bytes that end up on disk.
 */
#include "lists/listenseite.h"
#include "settings/settingsstore.h"
#include "testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using namespace km;

namespace {

// Overwrites the file with the given bytes. A failed open makes QVERIFY return from this helper
// only, so the calling test keeps running with the failure recorded.
void schreibe(const QString &datei, const QByteArray &inhalt)
{
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Returns an empty array when the file cannot be opened, so a comparison against expected content
// fails instead of reading garbage.
QByteArray lies(const QString &datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Collects the file names of the rows in their current display order, which is what the filter and
// sort tests compare.
QStringList namen(const ListenSeite &s)
{
    QStringList n;
    for (const ListenZeile &z : s.zeilen())
        n << z.name;
    return n;
}

} // namespace

class TestListenSeite : public QObject
{
    Q_OBJECT
private:
    // Holds every memo file, sized file and settings database for the whole test object and
    // removes them when the object is destroyed.
    QTemporaryDir m_dir;

    // A memo file of the given paths (one record each).
    QString merkdatei(const QString &name, const QStringList &pfade)
    {
        QByteArray inhalt;
        for (const QString &p : pfade)
            inhalt += p.toUtf8() + "\r\n    [Geöffnet am 01.12.2026]\r\n";
        const QString datei = m_dir.filePath(name);
        schreibe(datei, inhalt);
        return datei;
    }

    // Creates a real file of the given byte count, so the size and date columns have something to
    // show.
    QString datei(const QString &name, int bytes)
    {
        const QString pfad = m_dir.filePath(name);
        schreibe(pfad, QByteArray(bytes, 'x'));
        return pfad;
    }

private slots:
    // Wildcard rules covered here: "*" is any run including none, "?" is exactly one character,
    // "#" is one digit, and "[...]" is a list, range or "!" negation. The whole text must match. A
    // malformed bracket or a reversed range makes the pattern match every text.
    void muster_data()
    {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passt");
        QTest::newRow("star any run") << "*brief*" << "/home/u/briefe/a.rtf@" << true;
        QTest::newRow("star also none") << "*abc*" << "abc" << true;
        QTest::newRow("whole text must match") << "abc" << "abcd" << false;
        QTest::newRow("question mark one character") << "a?c" << "abc" << true;
        QTest::newRow("question mark not none") << "a?c" << "ac" << false;
        QTest::newRow("hash digit") << "*##.rtf" << "x12.rtf" << true;
        QTest::newRow("hash not letter") << "#" << "a" << false;
        QTest::newRow("bracket list") << "[abc]x" << "bx" << true;
        QTest::newRow("bracket negated") << "[!abc]x" << "bx" << false;
        QTest::newRow("bracket range") << "*[0-9][0-9]" << "jahr 26" << true;
        QTest::newRow("bracket range misses") << "[a-c]" << "d" << false;
        QTest::newRow("star in brackets is a character") << "a[*]b" << "a*b" << true;
        QTest::newRow("open bracket: every text matches") << "*[ab*" << "xyz" << true;
        QTest::newRow("reversed range: every text matches") << "[z-a]" << "xyz" << true;
        QTest::newRow("words in order") << "*brief*2026*" << "brief vom 1.1.2026" << true;
        QTest::newRow("words out of order") << "*2026*brief*" << "brief vom 1.1.2026" << false;
        QTest::newRow("empty pattern, empty text") << "" << "" << true;
        QTest::newRow("umlaut") << "*ä*" << "bär" << true;
    }
    void muster()
    {
        QFETCH(QString, muster);
        QFETCH(QString, text);
        QFETCH(bool, passt);
        // Each row builds a fresh Suchmuster from the pattern and matches it against the text.
        QCOMPARE(Suchmuster(muster).passt(text), passt);
    }

    // Many stars against a long text that almost matches: a recursive or
    // backtracking-regex matcher takes exponential time here.
    void musterOhneHaenger()
    {
        // Thirty stars with each "**" replaced by "*a" become fifteen "*a" pairs, followed by a
        // final "b".
        const QString muster = QString(30, QLatin1Char('*')).replace(QLatin1String("**"), QLatin1String("*a")) + QLatin1String("b");
        const QString text(20000, QLatin1Char('a'));
        // Twenty thousand a's without a "b" can never satisfy the final literal; appending one "b"
        // makes the same pattern match.
        QVERIFY(!Suchmuster(muster).passt(text));
        QVERIFY(Suchmuster(muster).passt(text + QLatin1Char('b')));
    }

    void listenSuchmuster()
    {
        // The typed words are lowercased and joined and wrapped with stars, so "Brief 2026"
        // becomes "*brief*2026*" and an empty field becomes "**".
        QCOMPARE(ListenSuchmuster(QStringLiteral("Brief 2026")), QStringLiteral("*brief*2026*"));
        QCOMPARE(ListenSuchmuster(QString()), QStringLiteral("**"));
    }

    void dreiOeffnungenEineZeile()
    {
        ListenSeite s;
        // The fixture records one file opened three times: this gives one row, while the header
        // counts all 6 file lines.
        s.laden(MerklisteLesen(test::fixture(QStringLiteral("lists/drei_oeffnungen.txt"))), {}, {});
        QCOMPARE(s.rowCount(), 1);
        QCOMPARE(s.kopf(), QStringLiteral("Merkliste, 1 Zeilen, Dateizeilen 6"));
        QCOMPARE(s.headerData(0, Qt::Horizontal).toString(), s.kopf());
        QCOMPARE(s.data(s.index(0, ListenSeite::Datei)).toString(), QStringLiteral("brief.rtf"));
        // An unfiltered row shows its rank zero-padded to twelve digits.
        QCOMPARE(s.data(s.index(0, ListenSeite::Rang)).toString(), QStringLiteral("000000000001"));
        QCOMPARE(s.data(s.index(0, ListenSeite::Geaendert)).toString(), QStringLiteral("0")); // file missing
        QVERIFY(s.vollstaendig());
        QCOMPARE(s.suchfeldHinweis(), QString());
    }

    void kopfMitTipp()
    {
        QStringList pfade;
        for (int i = 0; i < 60; ++i)
            pfade << QStringLiteral("/d/a.rtf");
        ListenSeite s;
        s.laden(MerklisteLesen(merkdatei(QStringLiteral("tipp.txt"), pfade)), {}, {});
        // 60 records of one path make 120 file lines but a single row, and with these numbers the
        // header adds the tip to save the list.
        QCOMPARE(s.kopf(), QStringLiteral("Merkliste, 1 Zeilen, Dateizeilen 120, Tipp: Mehrfachzeilen rausfiltern mit ''Speichern''"));
    }

    void zuletztUndGemerkt()
    {
        const QString a = datei(QStringLiteral("a.rtf"), 10);
        ListenSeite s;
        // The second argument is the recent list and the third is the remembered list. Only a
        // names a file that exists.
        s.laden(MerklisteLesen(merkdatei(QStringLiteral("farben.txt"), {a, "/d/B.rtf", "/d/c.rtf", "/d/d.rtf"})),
                {"/D/b.rtf", a}, {"/d/c.rtf"});
        // Row 0 is in the recent list and exists, so it is green and bold with no symbol, and its
        // modified column starts with today's date.
        QCOMPARE(s.zeile(0).farbe, ListenZeile::Gruen);
        QVERIFY(s.zeile(0).fett);
        QVERIFY(s.zeile(0).symbol.isEmpty());
        QVERIFY(s.zeile(0).geaendert.startsWith(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
        QCOMPARE(s.zeile(1).farbe, ListenZeile::Gruen); // letter case does not matter
        // Row 2 appears only in the remembered list and is marked GEMERKT; row 3 is in neither
        // list and stays plain.
        QCOMPARE(s.zeile(2).symbol, QStringLiteral("GEMERKT"));
        QCOMPARE(s.zeile(3).farbe, ListenZeile::Normal);
        QVERIFY(!s.zeile(3).fett);
    }

    // The expected order shows how filtering works: the matching rows move to the top in reverse
    // file order, and the rest keep their order. With file order a, Brief1, brief2, c and the
    // field "brief", the result is brief2, Brief1, a, c. The two-word case matches the full path
    // "/d/briefe/brief2.rtf", not just the name.
    void filtern_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QStringList>("reihenfolge");
        QTest::addColumn<qint64>("treffer");
        QTest::newRow("matches lifted, last met first") << "brief" << QStringList{"brief2.rtf", "Brief1.rtf", "a.txt", "c.txt"} << qint64(2);
        QTest::newRow("empty field: every row") << "" << QStringList{"c.txt", "brief2.rtf", "Brief1.rtf", "a.txt"} << qint64(4);
        QTest::newRow("two words in order") << "briefe brief2" << QStringList{"brief2.rtf", "a.txt", "Brief1.rtf", "c.txt"} << qint64(1);
        QTest::newRow("no match keeps order") << "zzz" << QStringList{"a.txt", "Brief1.rtf", "brief2.rtf", "c.txt"} << qint64(0);
        QTest::newRow("invalid pattern matches all") << "[x" << QStringList{"c.txt", "brief2.rtf", "Brief1.rtf", "a.txt"} << qint64(4);
    }
    void filtern()
    {
        QFETCH(QString, feld);
        QFETCH(QStringList, reihenfolge);
        QFETCH(qint64, treffer);
        ListenSeite s;
        s.laden(MerklisteLesen(merkdatei(QStringLiteral("filter.txt"),
                                         {"/d/a.txt", "/d/Briefe/Brief1.rtf", "/d/briefe/brief2.rtf", "/d/c.txt"})),
                {}, {});
        // filtern returns the number of matches, and the header then reads "n von 4 Zeilen".
        QCOMPARE(s.filtern(feld), treffer);
        QCOMPARE(namen(s), reihenfolge);
        QCOMPARE(s.kopf(), QStringLiteral("Merkliste, %1 von 4 Zeilen").arg(treffer));
        if (treffer > 0) {
            // The top match gets the rank 10^12 plus the match count, for example 1000000000002
            // for two matches, shown without padding.
            QCOMPARE(s.zeile(0).rang, 1000000000000LL + treffer);
            QCOMPARE(s.data(s.index(0, ListenSeite::Rang)).toString(), QString::number(1000000000000LL + treffer));
            QCOMPARE(s.zeile(0).symbol, QStringLiteral("ICONLEDGRUEN"));
            QVERIFY(s.zeile(0).fett);
        }
        if (treffer < 4) {
            // Rows that did not match fall to the bottom, grey with the minus icon.
            QCOMPARE(s.zeilen().last().symbol, QStringLiteral("ICONMINUS"));
            QCOMPARE(s.zeilen().last().farbe, ListenZeile::Grau);
            QCOMPARE(s.data(s.index(3, ListenSeite::Rang)).toString(), QStringLiteral("000000000001"));
        }
    }

    void filternUnterbrochen()
    {
        QStringList pfade;
        for (int i = 0; i < 3000; ++i)
            pfade << QStringLiteral("/d/datei%1.rtf").arg(i);
        ListenSeite s;
        s.laden(MerklisteLesen(merkdatei(QStringLiteral("viel.txt"), pfade)), {}, {});
        const QString kopf = s.kopf();
        // An abort callback that returns true at once makes filtern return -1 and leaves the
        // header and the row order as they were.
        QCOMPARE(s.filtern(QStringLiteral("datei2999"), [] { return true; }), qint64(-1));
        QCOMPARE(s.kopf(), kopf);
        QCOMPARE(s.zeile(0).name, QStringLiteral("datei0.rtf"));
        // The same search run without a callback finds its single match among 3000 rows and lifts
        // it to row 0.
        QCOMPARE(s.filtern(QStringLiteral("datei2999")), qint64(1));
        QCOMPARE(s.zeile(0).name, QStringLiteral("datei2999.rtf"));
        QCOMPARE(s.suchfeldHinweis(), QStringLiteral("Suche. (Tipp: Speichern kann Liste verkleinern.)"));
    }

    void groesseSortiertNachZahl()
    {
        // The sizes of 900, 12000 and 2500 bytes give a clear numeric order; the fourth path in
        // the list does not exist.
        const QString klein = datei(QStringLiteral("klein.rtf"), 900);
        const QString gross = datei(QStringLiteral("gross.rtf"), 12000);
        const QString mittel = datei(QStringLiteral("mittel.rtf"), 2500);
        ListenSeite s;
        s.laden(MerklisteLesen(merkdatei(QStringLiteral("sort.txt"), {klein, gross, "/weg/fehlt.rtf", mittel})), {}, {});
        // infoFuellen must fill the information columns, here against today's date, before sorting
        // by size is accepted.
        QVERIFY(s.infoFuellen(QDate::currentDate()));
        QVERIFY(s.mitInfo());
        QVERIFY(s.sortierenNach(ListenSeite::Groesse));
        QVERIFY(s.absteigend());
        // The first sort by size is descending, and the missing file sorts below the smallest real
        // one.
        QCOMPARE(namen(s), (QStringList{"gross.rtf", "mittel.rtf", "klein.rtf", "fehlt.rtf"}));
        // 12000 bytes display as "12 KB" and 2500 bytes as "3 KB"; the missing file shows "?" as
        // found and "-" as size.
        QCOMPARE(s.data(s.index(0, ListenSeite::Groesse)).toString(), QStringLiteral("12 KB"));
        QCOMPARE(s.data(s.index(1, ListenSeite::Groesse)).toString(), QStringLiteral("3 KB"));
        QCOMPARE(s.data(s.index(3, ListenSeite::Gefunden)).toString(), QStringLiteral("?"));
        QCOMPARE(s.data(s.index(3, ListenSeite::Groesse)).toString(), QStringLiteral("-"));
        QCOMPARE(s.data(s.index(0, ListenSeite::Tage)).toString(), QStringLiteral("0"));
        // Sorting the same column again flips the order to ascending.
        QVERIFY(s.sortierenNach(ListenSeite::Groesse));
        QCOMPARE(namen(s), (QStringList{"fehlt.rtf", "klein.rtf", "mittel.rtf", "gross.rtf"}));
        QVERIFY(!s.sortierenNach(ListenSeite::Schalter)); // the last column toggles the information columns
    }

    void entfernenSpeichernRueckgaengig()
    {
        // Slashes are replaced because merkdatei writes straight into the temporary directory
        // without creating subfolders. The duplicate "/d/a.rtf" collapses, so three rows load.
        const QString md = merkdatei(QStringLiteral("rw/Merkliste.txt").replace(QLatin1Char('/'), QLatin1Char('_')),
                                     {"/d/a.rtf", "/d/b.rtf", "/d/a.rtf", "/d/c.rtf"});
        SettingsStore store(m_dir.filePath(QStringLiteral("s.sqlite")));
        ListenSeite s;
        s.laden(MerklisteLesen(md), {}, {});
        // An empty selection yields only the hint to mark rows first.
        QCOMPARE(s.entfernenFrage({}).zeilen.first(), QStringLiteral("Zuerst eine oder mehrere Zeilen markieren."));
        const Frage f = s.entfernenFrage({1});
        QCOMPARE(f.titel, QStringLiteral("Kritzmappe3 - Entfernen"));
        QCOMPARE(f.zeilen.at(0), QStringLiteral("1. b.rtf    /d/b.rtf"));
        QCOMPARE(f.zeilen.at(2), QStringLiteral("Diese 1 Zeile(n) aus der Merk-Liste entfernen?"));
        // Removing row 1 keeps the row on display, tags it GELOESCHT and marks the list edited.
        QCOMPARE(s.entfernen({1}), 1);
        QVERIFY(s.bearbeitet());
        QCOMPARE(s.zeile(1).symbol, QStringLiteral("GELOESCHT"));

        // Saving writes a header with weekday, date and time, then each remaining path once, then
        // a closing empty line. The old file goes to a backup whose path is stored under
        // Optionen/ListeSicherungskopie.
        const auto e = s.speichern(md, QDateTime(QDate(2026, 12, 13), QTime(9, 30)), m_dir.filePath(QStringLiteral("cache")), &store);
        QVERIFY2(e.ok, qPrintable(e.fehler));
        QCOMPARE(lies(md), QByteArray("[+++ Kritzmappe3, Liste gespeichert:  So 13.12.2026 09:30 +++]\r\n/d/a.rtf\r\n/d/c.rtf\r\n\r\n"));
        // After the save the header reads "3 Zeilen", not the two paths written, and the edited
        // flag is cleared.
        QCOMPARE(s.kopf(), QStringLiteral("3 Zeilen"));
        QVERIFY(!s.bearbeitet());
        QCOMPARE(s.zeile(0).symbol, QStringLiteral("HAKEN"));

        // "Liste rückgängig machen...": the backup brings the row back.
        const QString sicherung = store.read(QStringLiteral("Optionen"), QStringLiteral("ListeSicherungskopie"));
        QCOMPARE(sicherung, e.sicherung);
        // Reloading the backup brings the removed b.rtf back in its file order.
        s.laden(MerklisteLesen(sicherung), {}, {});
        s.setBearbeitet(true);
        QCOMPARE(namen(s), (QStringList{"a.rtf", "b.rtf", "c.rtf"}));
    }

    void wiederherstellen()
    {
        ListenSeite s;
        s.laden(MerklisteLesen(merkdatei(QStringLiteral("wh.txt"), {"/d/a.rtf", "/d/b.rtf", "/d/c.rtf"})), {}, {});
        // Removing all three rows blanks their names on display but keeps the rows.
        s.entfernen({0, 1, 2});
        // Restoring the selected row 1 with false gives it back its name and tags it UNDORECHTS;
        // an empty selection with true then restores the remaining two.
        QCOMPARE(s.wiederherstellen({1}, false), 1);
        QCOMPARE(namen(s), (QStringList{"", "b.rtf", ""}));
        QCOMPARE(s.zeile(1).symbol, QStringLiteral("UNDORECHTS"));
        QCOMPARE(s.wiederherstellen({}, true), 2);
        // speicherPfade lists every restored path in row order.
        QCOMPARE(s.speicherPfade(), (QStringList{"/d/a.rtf", "/d/b.rtf", "/d/c.rtf"}));
    }

    // A list read only in part must never overwrite the memo file.
    void teilweiseGelesenWirdNichtGespeichert()
    {
        QStringList pfade;
        for (int i = 0; i < 1200; ++i)
            pfade << QStringLiteral("/d/f%1.rtf").arg(i);
        const QString md = merkdatei(QStringLiteral("teil.txt"), pfade);
        const QByteArray vorher = lies(md);
        ListenSeite s;
        // An abort callback that always returns true stops the reading early, so some rows load
        // but the list is not complete.
        s.laden(MerklisteLesen(md, [] { return true; }), {}, {});
        QVERIFY(!s.vollstaendig());
        QVERIFY(s.rowCount() > 0);
        // No settings store is passed. The save must refuse with a "nicht vollständig" error
        // before it touches the file, whose bytes stay the same.
        const auto e = s.speichern(md, QDateTime::currentDateTime(), m_dir.filePath(QStringLiteral("cache")), nullptr);
        QVERIFY(!e.ok);
        QVERIFY(e.fehler.contains(QStringLiteral("nicht vollständig")));
        QCOMPARE(lies(md), vorher);
    }

    void ordnerAufnehmen()
    {
        QTemporaryDir d;
        // The png file must not be taken in, because the folder filter is "*.rtf;*.txt".
        for (const char *n : {"b.rtf", "a.txt", "bild.png"})
            schreibe(d.filePath(QString::fromLatin1(n)), "x");
        ListenSeite s;
        s.laden(MerklisteLesen(merkdatei(QStringLiteral("auf.txt"), {"/d/x.rtf"})), {}, {});
        // The two matching files are appended after the existing row in name order, tagged RECENT.
        // The header names the filter and the folder and adds "+2", and the list does not count as
        // edited.
        QCOMPARE(s.ordnerAufnehmen(d.path()), 2);
        QCOMPARE(namen(s), (QStringList{"x.rtf", "a.txt", "b.rtf"}));
        QCOMPARE(s.zeile(1).symbol, QStringLiteral("RECENT"));
        QCOMPARE(s.kopf(), QStringLiteral("3 Zeilen *.rtf;*.txt Aus: %1 +2").arg(d.path()));
        QVERIFY(!s.bearbeitet());
    }

    void fragen()
    {
        // These message builders are static and need no loaded list.
        const Frage leer = ListenSeite::leerMeldung(QStringLiteral("/p/Merkliste.txt"));
        QCOMPARE(leer.titel, QStringLiteral("Kritzmappe3 - Liste"));
        QCOMPARE(leer.zeilen, (QStringList{"/p/Merkliste.txt", "", "Die Liste ist (noch) leer, verschoben oder im Papierkorb?",
                                           "", "Tipp: Eine Datei öffnen."}));
        const Frage sp = ListenSeite::speichernFrage(QStringLiteral("/p/Merkliste.txt"));
        QCOMPARE(sp.zeilen.at(4), QStringLiteral("Verzeichnis: /p/Merkliste.txt"));
        QCOMPARE(sp.vorgabe, 1);
        QCOMPARE(ListenSeite::abbrechenFrage().vorgabe, 1);
        // The time text is year-month-day, hours:minutes, then the short weekday.
        QCOMPARE(ListenSeite::zeitText(QDateTime(QDate(2026, 12, 13), QTime(8, 5))), QStringLiteral("2026-12-13 08:05 So"));
        // With a total width of 9000, the file column gets 8200 when the information columns are
        // hidden and 2000 when they are shown; the size column gets 0 while they are hidden.
        QCOMPARE(ListenSeite::spaltenBreite(ListenSeite::Datei, false, 9000), 8200);
        QCOMPARE(ListenSeite::spaltenBreite(ListenSeite::Datei, true, 9000), 2000);
        QCOMPARE(ListenSeite::spaltenBreite(ListenSeite::Groesse, false, 9000), 0);
    }
};

KM_TEST_MAIN(TestListenSeite)
#include "tst_listenseite.moc"
