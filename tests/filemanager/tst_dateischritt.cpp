/*
 * Tests the single file steps behind copy, move, rename and delete, plus the check that refuses
 * targets in system folders. Each test slot gets a fresh temporary folder from init, builds files
 * with the baum.h helpers, runs either a static step of Dateischritt or a whole Schritt through
 * ausfuehren, and checks both the returned SchrittErgebnis and the bytes, times and rights left on
 * disk. Taking back a copy depends on the marks the copy returned: the delete step is handed
 * k.marken, and without marks it removes nothing. A subclass replaces the trash step to show that
 * a failing trash leaves the file in place.
 */
#include "testmain.h"

#include "baum.h"
#include "filemanager/dateischritt.h"
#include "filemanager/schutzordner.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using namespace km;
using km::test::datei;
using km::test::inhalt;

namespace {

// A trash that is never there.
class OhnePapierkorb : public Dateischritt
{
public:
    // Replaces the trash step so that each call fails with this message; inPapierkorb must pass it
    // on in its errors and keep the file.
    bool papierkorb(const QString &, QString &fehler) override
    {
        fehler = QStringLiteral("Kein Papierkorb verfügbar, nichts gelöscht");
        return false;
    }
};

// The trash folder under the user's generic data location; the trash test reads the moved file
// back from here.
QString papierkorbOrdner()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files/");
}

} // namespace

class TestDateischritt : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test slot, so each slot starts with an empty folder; m_d ends with a slash
    // so file names can be appended directly.
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        m_d = m_dir->path() + QLatin1Char('/');
    }

    void vorhandenesZielBleibt_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::newRow("rename") << int(Schritt::Verschieben);
        QTest::newRow("copy") << int(Schritt::Kopieren);
        QTest::newRow("rename list") << int(Schritt::NeuerName);
    }
    // For each of the three step kinds an existing target stops the step: nothing counted as done,
    // exactly one error, and both files keep their bytes.
    void vorhandenesZielBleibt()
    {
        QFETCH(int, schritt);
        datei(m_d + "a.txt", "quelle");
        datei(m_d + "b.txt", "ziel");
        Dateischritt s;
        const SchrittErgebnis e = s.ausfuehren(Schritt(schritt), {m_d + "a.txt"}, {m_d + "b.txt"});
        QCOMPARE(e.anzahlErledigt(), 0);
        QCOMPARE(e.fehler.size(), 1);
        QVERIFY2(e.fehler.first().contains(QStringLiteral("Ziel schon vorhanden (nicht ersetzt)")), qPrintable(e.fehler.first()));
        QCOMPARE(inhalt(m_d + "a.txt"), QByteArray("quelle"));
        QCOMPARE(inhalt(m_d + "b.txt"), QByteArray("ziel"));
    }

    void kopieBehaeltZeitUndRechte()
    {
        // 300000 bytes with mtime 1000000000 and rights owner read/write plus group read, so the
        // copy must carry over content, time and rights.
        datei(m_d + "a.txt", QByteArray(300000, 'x'), 1000000000);
        QFile::setPermissions(m_d + "a.txt", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        Dateimarke marke;
        QString fehler;
        QVERIFY(Dateischritt::kopieren(m_d + "a.txt", m_d + "b.txt", fehler, &marke));
        QCOMPARE(inhalt(m_d + "b.txt"), inhalt(m_d + "a.txt"));
        QCOMPARE(km::test::mtime(m_d + "b.txt"), qint64(1000000000));
        QCOMPARE(QFileInfo(m_d + "b.txt").permissions(), QFileInfo(m_d + "a.txt").permissions());
        QVERIFY(marke.gueltig);
        // The mark filled by kopieren must equal a fresh mark taken from the copy on disk, since a
        // later take-back compares against such a mark.
        QCOMPARE(marke, DateimarkeVon(m_d + "b.txt"));
    }

    void gescheiterteKopieHinterlaesstNichts()
    {
        datei(m_d + "gross.bin", QByteArray(200000, 'g'));
        struct rlimit alt;
        ::getrlimit(RLIMIT_FSIZE, &alt);
        // SIGXFSZ is ignored so that writing past the file size limit makes the write fail with an
        // error instead of ending the process.
        const auto altesSignal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit klein = alt;
        // With the limit at 50000 bytes, writing the 200000-byte copy fails part way through.
        klein.rlim_cur = 50000;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &klein), 0);
        QString fehler;
        const bool ok = Dateischritt::kopieren(m_d + "gross.bin", m_d + "kopie.bin", fehler);
        ::setrlimit(RLIMIT_FSIZE, &alt);
        // Limit and signal handler are restored before any check, so a failing QVERIFY cannot
        // leave them set for later slots.
        std::signal(SIGXFSZ, altesSignal);
        QVERIFY(!ok);
        QVERIFY(!fehler.isEmpty());
        // A failed copy must leave no partial file at the target name, and the source stays whole.
        QVERIFY(!QFileInfo::exists(m_d + "kopie.bin"));
        QCOMPARE(inhalt(m_d + "gross.bin").size(), 200000);
    }

    void verschiebenUeberDateisysteme()
    {
        QTemporaryDir anderes(QStringLiteral("/dev/shm/km-test-XXXXXX"));
        // The slot is skipped when /dev/shm cannot hold a temporary folder, or below when it has
        // the same st_dev as the temporary folder.
        if (!anderes.isValid() || DateimarkeVon(m_d).geraet == 0)
            QSKIP("no second file system (/dev/shm)");
        struct stat a, b;
        ::stat(QFile::encodeName(m_d).constData(), &a);
        ::stat(QFile::encodeName(anderes.path()).constData(), &b);
        if (a.st_dev == b.st_dev)
            QSKIP("/dev/shm lies on the same file system");
        datei(m_d + "weg.txt", "über die Grenze", 1200000000);
        const QString ziel = anderes.path() + QStringLiteral("/weg.txt");
        QString fehler;
        // Across file systems a plain rename is not possible, yet umbenennen must succeed: the
        // source is gone, and content and mtime 1200000000 arrive at the target.
        QVERIFY2(Dateischritt::umbenennen(m_d + "weg.txt", ziel, fehler), qPrintable(fehler));
        QVERIFY(!QFileInfo::exists(m_d + "weg.txt"));
        QCOMPARE(inhalt(ziel), QByteArray("über die Grenze"));
        QCOMPARE(km::test::mtime(ziel), qint64(1200000000));
        // Back, onto a name that is taken in the meantime: refused, both stay.
        datei(m_d + "weg.txt", "neu da");
        // umbenennen refuses a target name that is taken rather than replacing it; the error text
        // is not checked here.
        QVERIFY(!Dateischritt::umbenennen(ziel, m_d + "weg.txt", fehler));
        QCOMPARE(inhalt(ziel), QByteArray("über die Grenze"));
        QCOMPARE(inhalt(m_d + "weg.txt"), QByteArray("neu da"));
    }

    void kopieZuruecknehmen_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<bool>("entfernt");
        QTest::newRow("unchanged") << "" << true;
        QTest::newRow("content changed") << "inhalt" << false;
        QTest::newRow("time changed") << "zeit" << false;
        QTest::newRow("replaced by another file") << "ersetzt" << false;
    }
    // Copies a.txt to b.txt, optionally changes b.txt, then deletes b.txt with the copy's marks.
    // Only the unchanged row removes it; new content, an mtime one second later, or another file
    // of equal size and time under the name makes the step keep the file and report it.
    void kopieZuruecknehmen()
    {
        QFETCH(QString, aenderung);
        QFETCH(bool, entfernt);
        datei(m_d + "a.txt", "original", 1100000000);
        Dateischritt s;
        const SchrittErgebnis k = s.ausfuehren(Schritt::Kopieren, {m_d + "a.txt"}, {m_d + "b.txt"});
        QCOMPARE(k.anzahlErledigt(), 1);
        if (aenderung == QLatin1String("inhalt"))
            datei(m_d + "b.txt", "geändert", 1100000000);
        else if (aenderung == QLatin1String("zeit"))
            datei(m_d + "b.txt", "original", 1100000001);
        else if (aenderung == QLatin1String("ersetzt")) {
            // Another file (made while the copy still exists, so that its
            // inode differs) with the same size and time takes the name.
            datei(m_d + "c.txt", "original", 1100000000);
            // c.txt was written before b.txt is removed, so the file system cannot hand the copy's
            // freed inode to it.
            QFile::remove(m_d + "b.txt");
            QFile::rename(m_d + "c.txt", m_d + "b.txt");
        }
        // k.marken are the marks from the copy; with them Loeschen tells an untouched copy from
        // one that changed since.
        const SchrittErgebnis r = s.ausfuehren(Schritt::Loeschen, {m_d + "b.txt"}, {}, k.marken);
        QCOMPARE(QFileInfo::exists(m_d + "b.txt"), !entfernt);
        QCOMPARE(r.fehler.isEmpty(), entfernt);
        if (!entfernt)
            QVERIFY(r.fehler.first().contains(QStringLiteral("seither verändert und bleibt erhalten")));
        QCOMPARE(inhalt(m_d + "a.txt"), QByteArray("original"));
    }

    // Without marks Loeschen removes nothing, although the file exists.
    void loeschenOhneMarkeLoeschtNichts()
    {
        datei(m_d + "a.txt", "bleibt");
        Dateischritt s;
        const SchrittErgebnis r = s.ausfuehren(Schritt::Loeschen, {m_d + "a.txt"}, {});
        QCOMPARE(r.anzahlErledigt(), 0);
        QCOMPARE(inhalt(m_d + "a.txt"), QByteArray("bleibt"));
    }

    void inDenPapierkorb()
    {
        datei(m_d + "müll.txt", "noch gebraucht?");
        Dateischritt s;
        // This uses the real trash of the user running the tests, at papierkorbOrdner.
        const SchrittErgebnis r = s.inPapierkorb({m_d + "müll.txt"});
        QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehlertext()));
        QVERIFY(!QFileInfo::exists(m_d + "müll.txt"));
        QCOMPARE(inhalt(papierkorbOrdner() + "müll.txt"), QByteArray("noch gebraucht?"));
    }

    void ohnePapierkorbBleibtAlles()
    {
        datei(m_d + "a.txt", "a");
        OhnePapierkorb s;
        const SchrittErgebnis r = s.inPapierkorb({m_d + "a.txt"});
        QCOMPARE(r.anzahlErledigt(), 0);
        QVERIFY(r.fehler.first().contains(QStringLiteral("nichts gelöscht")));
        QCOMPARE(inhalt(m_d + "a.txt"), QByteArray("a"));
    }

    // Each row maps a folder to the system area it lies in, or to an empty string when it lies in
    // none; covers a missing trailing slash, ".." leading into /etc, and folders below /usr that
    // do not exist.
    void systembereich_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("bereich");
        QTest::newRow("root") << "/" << "/";
        QTest::newRow("below /usr") << "/usr/share/doc/" << "/usr/";
        QTest::newRow("etc without slash") << "/etc" << "/etc/";
        QTest::newRow("dot-dot into etc") << "/home/../etc/x/" << "/etc/";
        QTest::newRow("proc") << "/proc/self/" << "/proc/";
        QTest::newRow("tmp allowed") << "/tmp/irgendwas/" << "";
        QTest::newRow("var tmp allowed") << "/var/tmp/" << "";
        QTest::newRow("home") << "/home/anna/Bilder/" << "";
        QTest::newRow("missing below usr") << "/usr/gibtsnicht/neu/" << "/usr/";
        QTest::newRow("empty") << "" << "";
    }
    void systembereich()
    {
        QFETCH(QString, ordner);
        QFETCH(QString, bereich);
        QCOMPARE(Systembereich(ordner), bereich);
    }

    void verknuepfungInDenSystembereich()
    {
        // A link in a free folder that leads into /etc is resolved first.
        QVERIFY(QFile::link(QStringLiteral("/etc"), m_d + "verweis"));
        QCOMPARE(Systembereich(m_d + "verweis/"), QStringLiteral("/etc/"));
        datei(m_d + "a.txt", "a");
        Dateischritt s;
        // The copy target lies behind the link; the step must see the resolved /etc/ and refuse,
        // naming the area in its error.
        const SchrittErgebnis e = s.ausfuehren(Schritt::Kopieren, {m_d + "a.txt"}, {m_d + "verweis/km-test-a.txt"});
        QCOMPARE(e.anzahlErledigt(), 0);
        QVERIFY(e.fehler.first().contains(QStringLiteral("Systembereich /etc/")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/etc/km-test-a.txt")));
    }

private:
    // Owns the current slot's temporary folder; init replaces it, which removes the previous
    // folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_d;
};

KM_TEST_MAIN(TestDateischritt)
#include "tst_dateischritt.moc"
