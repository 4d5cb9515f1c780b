// km3 compare, copy and move: the file manager's comparison and file step
// from the command line.

#include "testmain.h"

#include "../filemanager/baum.h"

#include <QProcess>
#include <QTemporaryDir>

using km::test::datei;
using km::test::inhalt;

namespace {

// Drives km3 compare, copy and move as child processes against two fresh temporary folders a/ and
// b/, checking exit codes, printed lines and the files left behind. Lauf collects the exit code
// and the decoded standard output and error, and km3() fills it after waiting up to a minute. init
// runs before every test slot and replaces the temporary folder, so no slot sees another slot's
// files. The third argument of datei is a modification time, as the mtime check in
// kopierenUndVerschieben shows.
struct Lauf
{
    int code = -1;
    QString aus, fehler;
};

Lauf km3(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(KM3_EXE), args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class TestKm3Dateien : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Resetting the pointer deletes the previous slot's temporary folder together with its
        // files.
        m_dir.reset(new QTemporaryDir);
        m_a = m_dir->path() + "/a/";
        m_b = m_dir->path() + "/b/";
        QDir().mkpath(m_a);
        QDir().mkpath(m_b);
    }

    void vergleich()
    {
        // a is newer for neu.txt and older for Zebra. For gleich the times are equal although the
        // contents differ.
        datei(m_a + "neu.txt", "1", 2000);
        datei(m_b + "neu.txt", "1", 1000);
        datei(m_a + "gleich", "1", 1500);
        datei(m_b + "gleich", "2", 1500);
        datei(m_a + "Zebra", "1", 1000);
        datei(m_b + "Zebra", "1", 3000);
        datei(m_a + "nur-links", "1");
        datei(m_b + "nur-rechts", "1");
        datei(m_a + "ü", "1", 1000);
        datei(m_b + "ü", "1", 1000);
        const Lauf l = km3({"compare", m_a, m_b});
        QCOMPARE(l.code, 0);
        // Each line gives the left status, the right status and the name. Only names present in
        // both folders appear, so nur-links and nur-rechts are absent. Lines follow code point
        // order: Zebra, then gleich, then neu.txt, with ü after all ASCII names. gleich counts as
        // GLEICH on equal time, despite its different content.
        QCOMPARE(l.aus, QStringLiteral("ALT\tNEU\tZebra\nGLEICH\tGLEICH\tgleich\nNEU\tALT\tneu.txt\nGLEICH\tGLEICH\tü\n"));
    }

    void vergleichOhneOrdner()
    {
        // A missing folder is a runtime error (exit 1); a single folder argument is a usage error
        // (exit 2).
        const Lauf l = km3({"compare", m_a, m_dir->path() + "/fehlt"});
        QCOMPARE(l.code, 1);
        QVERIFY(l.fehler.contains(QStringLiteral("Ordner nicht gefunden")));
        QCOMPARE(km3({"compare", m_a}).code, 2);
    }

    void kopierenUndVerschieben()
    {
        datei(m_a + "x.txt", "xx", 1234567890);
        datei(m_a + "y.txt", "yy");
        Lauf l = km3({"copy", m_a + "x.txt", m_b});
        QCOMPARE(l.code, 0);
        QCOMPARE(inhalt(m_b + "x.txt"), QByteArray("xx"));
        // copy keeps the source file's modification time.
        QCOMPARE(km::test::mtime(m_b + "x.txt"), qint64(1234567890));
        l = km3({"move", m_a + "y.txt", m_b});
        QCOMPARE(l.code, 0);
        QVERIFY(!QFile::exists(m_a + "y.txt"));
        QCOMPARE(inhalt(m_b + "y.txt"), QByteArray("yy"));
    }

    void namenskonfliktAendertNichts_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::newRow("copy") << "copy";
        QTest::newRow("move") << "move";
    }
    void namenskonfliktAendertNichts()
    {
        QFETCH(QString, befehl);
        datei(m_a + "frei.txt", "frei");
        datei(m_a + "x.txt", "neu");
        datei(m_b + "X.TXT", "alt");
        // b already holds X.TXT, which clashes with x.txt only when case is ignored. The whole
        // call fails before anything is copied or moved, so even frei.txt stays where it was.
        const Lauf l = km3({befehl, m_a + "frei.txt", m_a + "x.txt", m_b});
        QCOMPARE(l.code, 1);
        QVERIFY2(l.fehler.contains(QStringLiteral("Dieser Dateiname ist im Ziel schon vorhanden")), qPrintable(l.fehler));
        QCOMPARE(km::test::namen(m_b), QStringList{"X.TXT"});
        QCOMPARE(inhalt(m_b + "X.TXT"), QByteArray("alt"));
        QCOMPARE(inhalt(m_a + "frei.txt"), QByteArray("frei"));
    }

    void systembereichAbgelehnt()
    {
        datei(m_a + "x.txt", "x");
        // /usr/ as a destination is refused with exit 1, and nothing is written there.
        const Lauf l = km3({"copy", m_a + "x.txt", "/usr/"});
        QCOMPARE(l.code, 1);
        QVERIFY(l.fehler.contains(QStringLiteral("/usr/: Systembereich. Abbruch aus Sicherheitsgründen.")));
        QVERIFY(!QFile::exists("/usr/x.txt"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_a, m_b;
};

KM_TEST_MAIN(TestKm3Dateien)
#include "tst_km3_dateien.moc"
