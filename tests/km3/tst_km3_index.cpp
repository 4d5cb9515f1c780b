// km3 hands "index" to km3-index (QtCore only) and every other command to
// km3-gui beside it; km3-gui answers index commands exactly alike.

#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Tests how the km3 launcher splits commands: index commands run in km3-index and everything else
// runs in km3-gui. initTestCase builds one index file over a small tree, and all later slots
// search that file. They therefore depend on it running first and on the shared temporary folder
// m_dir. Every search runs through both km3 and km3-gui and the bytes are compared. Other slots
// cover the age command, usage errors, passing arguments on to km3-gui, and a km3 copy that has
// km3-index but no km3-gui beside it.
struct Lauf
{
    int code = -1;
    QByteArray aus, fehler;
};

// Returns a Lauf with code -1 and empty output when the child crashes or does not finish within 30
// seconds. A later code comparison then fails instead of reading partial output.
Lauf starten(const QString &programm, const QStringList &args)
{
    QProcess p;
    p.start(programm, args);
    Lauf l;
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
        return l;
    l.code = p.exitCode();
    l.aus = p.readAllStandardOutput();
    l.fehler = p.readAllStandardError();
    return l;
}

// Creates the parent folders, then writes a single byte. Returns true only if the file opened and
// the byte was written.
bool datei(const QString &pfad)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

// Takes the list by value and sorts the copy, so results can be compared whatever order they were
// printed in.
QStringList sortiert(QStringList l)
{
    l.sort();
    return l;
}

} // namespace

class TestKm3Index : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // m_baum is the root of the indexed tree; m_index is the index file built from it.
    QString m_baum, m_index;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_baum = m_dir.filePath(QStringLiteral("baum"));
        QVERIFY(datei(m_baum + QStringLiteral("/Zebra Liste.txt")));
        QVERIFY(datei(m_baum + QStringLiteral("/alt/streifen-ZEBRA.rtf")));
        QVERIFY(datei(m_baum + QStringLiteral("/alt/katze.txt")));
        QVERIFY(datei(m_baum + QStringLiteral("/zebrafell/fell.txt")));
        QVERIFY(datei(m_baum + QStringLiteral("/Übersicht & Co/zebra #1.txt")));
        QVERIFY(datei(m_baum + QStringLiteral("/Übersicht & Co/pferd.txt")));
        m_index = m_dir.filePath(QStringLiteral("Suchmachine.txt"));
        // --out names the index file, and the tree root comes last.
        const Lauf l = starten(QStringLiteral(KM3_EXE),
                               {QStringLiteral("index"), QStringLiteral("build"), QStringLiteral("--out"), m_index, m_baum});
        QCOMPARE(l.code, 0);
        // Four folder lines in the list: the chosen folder and three below it.
        QCOMPARE(l.aus, QByteArray("Durchsucht 4 Ordner und 6 Dateien\n"));
        QVERIFY(QFileInfo(m_index).size() > 0);
    }

    void suchen_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("treffer"); // printed paths, relative to the tree
        QTest::addColumn<QString>("zusammenfassung");
        // Matching ignores case and looks at the whole path. fell.txt is found through its folder
        // zebrafell, which is itself listed with a trailing slash, while katze.txt and pferd.txt
        // are not. One folder and four files match.
        QTest::newRow("word, both kinds")
            << QStringList{"zebra"}
            << QStringList{"/Zebra Liste.txt", "/alt/streifen-ZEBRA.rtf", "/zebrafell/", "/zebrafell/fell.txt",
                           "/Übersicht & Co/zebra #1.txt"}
            << "Gefunden: 1 Ordner und 4 Dateien";
        // --kind 1 keeps folders only, and the summary then names folders alone.
        QTest::newRow("folders only") << QStringList{"--kind", "1", "zebra"} << QStringList{"/zebrafell/"}
                                      << "Gefunden: 1 Ordner";
        // All the words must match. Lowercase übersicht finds Übersicht, and ? stands for one
        // character, here the # before 1.
        QTest::newRow("files only, umlaut and ?")
            << QStringList{"--kind", "2", "übersicht", "?1"} << QStringList{"/Übersicht & Co/zebra #1.txt"}
            << "Gefunden: 1 Dateien";
        // # in a pattern stands for one digit. #.txt matches the 1.txt in zebra #1.txt, and
        // nothing else in the tree has a digit before .txt.
        QTest::newRow("digit wildcard") << QStringList{"zebra", "#.txt"} << QStringList{"/Übersicht & Co/zebra #1.txt"}
                                        << "Gefunden: 0 Ordner und 1 Dateien";
        // With no hit, a second line on standard error repeats the filter.
        QTest::newRow("no hit") << QStringList{"nashorn"} << QStringList{}
                                << "Gefunden: 0 Ordner und 0 Dateien\nNicht gefunden mit Filter nashorn";
    }
    void suchen()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, treffer);
        QFETCH(QString, zusammenfassung);
        const QStringList aufruf = QStringList{QStringLiteral("index"), QStringLiteral("search"), m_index} + args;
        const Lauf l = starten(QStringLiteral(KM3_EXE), aufruf);
        QCOMPARE(l.code, 0);
        QStringList erwartet;
        // Expected hits are stored relative to the tree, so the tree root is put in front of each.
        for (const QString &t : std::as_const(treffer))
            erwartet << m_baum + t;
        // Hits are printed one per line on standard output; the summary goes to standard error.
        QCOMPARE(sortiert(QString::fromUtf8(l.aus).split(QLatin1Char('\n'), Qt::SkipEmptyParts)), sortiert(erwartet));
        QCOMPARE(QString::fromUtf8(l.fehler).trimmed(), zusammenfassung);

        // km3-gui holds the same command: the same bytes come out.
        const Lauf voll = starten(QStringLiteral(KM3_GUI_EXE), aufruf);
        QCOMPARE(voll.code, 0);
        QCOMPARE(voll.aus, l.aus);
        QCOMPARE(voll.fehler, l.fehler);
    }

    void alter()
    {
        const Lauf l = starten(QStringLiteral(KM3_EXE), {QStringLiteral("index"), QStringLiteral("age"), m_index});
        QCOMPARE(l.code, 0);
        // The index was built moments earlier, so its age is given in seconds or minutes.
        QVERIFY2(l.aus.endsWith(" Sek.\n") || l.aus.endsWith(" Min.\n"), l.aus.constData());
        const Lauf fehlt = starten(QStringLiteral(KM3_EXE),
                                   {QStringLiteral("index"), QStringLiteral("age"), m_dir.filePath("fehlt.txt")});
        // A missing index file is reported on standard output, not as an error text.
        QCOMPARE(fehlt.aus, QByteArray("Fehlt noch\n"));
    }

    void falscherAufruf()
    {
        // search with no words is a usage error, and the usage text begins with the build line.
        const Lauf l = starten(QStringLiteral(KM3_EXE), {QStringLiteral("index"), QStringLiteral("search"), m_index});
        QCOMPARE(l.code, 2);
        QVERIFY(l.fehler.startsWith("Aufruf: km3 index build --out"));
        // A missing index file with words given is a runtime error, exit 1.
        const Lauf fehlt = starten(QStringLiteral(KM3_EXE), {QStringLiteral("index"), QStringLiteral("search"),
                                                             m_dir.filePath("fehlt.txt"), QStringLiteral("zebra")});
        QCOMPARE(fehlt.code, 1);
        QVERIFY(fehlt.fehler.contains("Datei im Verzeichnis (noch) nicht vorhanden"));
    }

    // Other commands go on to km3-gui with their arguments untouched (no shell).
    void weiterreichen()
    {
        // The pattern holds shell characters, quotes and umlauts. The output shows they reach
        // km3-gui unchanged: the double-quoted part is printed literally without its quotes, and
        // dd becomes 10.
        const QString muster = QStringLiteral("\"Grüße; $(false) * `x`\" dd");
        const Lauf l = starten(QStringLiteral(KM3_EXE), {QStringLiteral("date-format"), muster,
                                                          QStringLiteral("--at"), QStringLiteral("2006-01-10T14:05:09")});
        QCOMPARE(l.code, 0);
        QCOMPARE(QString::fromUtf8(l.aus), QStringLiteral("Grüße; $(false) * `x` 10\n"));

        // --help lists the commands of both programs.
        const Lauf hilfe = starten(QStringLiteral(KM3_EXE), {QStringLiteral("--help")});
        QCOMPARE(hilfe.code, 0);
        QVERIFY(hilfe.aus.contains("  index build --out"));
        QVERIFY(hilfe.aus.contains("  date-format "));
        const Lauf version = starten(QStringLiteral(KM3_EXE), {QStringLiteral("--version")});
        QVERIFY(version.aus.startsWith("km3 (Kritzmappe3) "));
        // An unknown command is a usage error.
        const Lauf unbekannt = starten(QStringLiteral(KM3_EXE), {QStringLiteral("gibtsnicht")});
        QCOMPARE(unbekannt.code, 2);
        QVERIFY(unbekannt.fehler.contains("unbekannter Befehl: gibtsnicht"));
    }

    // Without km3-gui beside it the index commands still work; the others say why not.
    void ohneGuiTeil()
    {
        const QString ordner = m_dir.filePath(QStringLiteral("allein"));
        QVERIFY(QDir().mkpath(ordner));
        // Only km3 and km3-index are copied into the new folder, so this km3 has no km3-gui beside
        // it.
        QVERIFY(QFile::copy(QStringLiteral(KM3_EXE), ordner + QStringLiteral("/km3")));
        QVERIFY(QFile::copy(QStringLiteral(KM3_INDEX_EXE), ordner + QStringLiteral("/km3-index")));
        const QString allein = ordner + QStringLiteral("/km3");
        const Lauf suche = starten(allein, {QStringLiteral("index"), QStringLiteral("search"), m_index,
                                            QStringLiteral("--kind"), QStringLiteral("1"), QStringLiteral("zebra")});
        QCOMPARE(suche.code, 0);
        // The search still answers, giving only the folder zebrafell.
        QCOMPARE(QString::fromUtf8(suche.aus), m_baum + QStringLiteral("/zebrafell/\n"));
        const Lauf datum = starten(allein, {QStringLiteral("date-format"), QStringLiteral("dd")});
        QCOMPARE(datum.code, 1);
        // A non-index command fails with exit 1 and a message naming the km3-gui path it could not
        // start.
        QVERIFY2(datum.fehler.startsWith("km3: Programmteil ") && datum.fehler.contains("/km3-gui nicht startbar"),
                 datum.fehler.constData());
    }
};

KM_TEST_MAIN(TestKm3Index)
#include "tst_km3_index.moc"
