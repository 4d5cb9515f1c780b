/*
 * Tests the memo file functions. MerkEintrag formats one record and Dateienmerken appends records,
 * creating folders as needed. MerklisteLesen parses a file into de-duplicated rows with their
 * 1-based source line numbers and honours an abort callback. MerklisteSchreiben rewrites the file
 * under a header, but only after it has copied the old file to a backup and recorded that backup
 * path in the settings store.
 */
#include "lists/merkliste.h"
#include "settings/settingsstore.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace km;

namespace {

QByteArray lies(const QString &datei)
{
    QFile f(datei);
    // Returns an empty array when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Overwrites the file; a failed open returns only from this helper.
void schreibe(const QString &datei, const QByteArray &inhalt)
{
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

} // namespace

class TestMerkliste : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    void eintragFormat()
    {
        // A record is the path, CRLF, an indented "opened on" line with the date as
        // day.month.year, and CRLF again; non-ASCII characters are written as UTF-8.
        QCOMPARE(MerkEintrag(QStringLiteral("/home/u/Notiz ä.rtf"), QDate(2026, 3, 7)),
                 QByteArray("/home/u/Notiz \xc3\xa4.rtf\r\n    [Ge\xc3\xb6""ffnet am 07.03.2026]\r\n"));
    }

    void anhaengenLegtOrdnerUndDateiAn()
    {
        // The nested folders do not exist yet, so the first append has to create them.
        const QString datei = m_dir.filePath(QStringLiteral("neu/ordner/Merkliste.txt"));
        QVERIFY(Dateienmerken(datei, QStringLiteral("/a/eins.rtf"), QDate(2026, 1, 2)));
        // The second append follows the first one and no header is added.
        QVERIFY(Dateienmerken(datei, QStringLiteral("/a/zwei.txt"), QDate(2026, 1, 3)));
        QCOMPARE(lies(datei), QByteArray("/a/eins.rtf\r\n    [Geöffnet am 02.01.2026]\r\n"
                                         "/a/zwei.txt\r\n    [Geöffnet am 03.01.2026]\r\n"));
    }

    // An empty path or a path with a line break is refused before any file is created; a break
    // would split one record across two lines.
    void anhaengenVerweigert_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::newRow("empty path") << "";
        QTest::newRow("line break in path") << "/a/b\n/c";
    }
    void anhaengenVerweigert()
    {
        QFETCH(QString, pfad);
        const QString datei = m_dir.filePath(QStringLiteral("verweigert.txt"));
        QVERIFY(!Dateienmerken(datei, pfad, QDate(2026, 1, 2)));
        QVERIFY(!QFile::exists(datei));
    }

    void anhaengenUnschreibbar()
    {
        // The folder would have to be created inside a file.
        const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
        schreibe(blocker, "x");
        QVERIFY(!Dateienmerken(blocker + QStringLiteral("/Merkliste.txt"), QStringLiteral("/a.rtf"), QDate(2026, 1, 2)));
    }

    // Columns: the input bytes, the expected paths in order, the file line each row came from, and
    // the total number of lines counted.
    void lesen_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QStringList>("pfade");
        QTest::addColumn<QList<qint64>>("zeilen");
        QTest::addColumn<qint64>("dateizeilen");
        QTest::newRow("three opens of one file")
            << QByteArray("/d/a.rtf\r\n    [Geöffnet am 01.01.2026]\r\n/d/a.rtf\r\n    [Geöffnet am 02.01.2026]\r\n"
                          "/d/a.rtf\r\n    [Geöffnet am 03.01.2026]\r\n")
            << QStringList{"/d/a.rtf"} << QList<qint64>{1} << qint64(6);
        // "/d/a.rtf" repeats "/D/A.RTF" apart from letter case and is dropped; paths that only
        // share the ending "a.rtf" stay separate rows.
        QTest::newRow("repeat in other case dropped, ending alike kept")
            << QByteArray("/home/u/a.rtf\r\n/D/A.RTF\r\n/a.rtf\r\n/d/a.rtf\r\n")
            << QStringList{"/home/u/a.rtf", "/D/A.RTF", "/a.rtf"} << QList<qint64>{1, 2, 3} << qint64(4);
        QTest::newRow("header and date lines are not rows")
            << QByteArray("[+++ Kritzmappe3, Liste gespeichert:  So 13.12.2026 18:00 +++]\r\n/x/y.txt\r\n")
            << QStringList{"/x/y.txt"} << QList<qint64>{2} << qint64(2);
        QTest::newRow("LF only and no final line end")
            << QByteArray("/a\n/b") << QStringList{"/a", "/b"} << QList<qint64>{1, 2} << qint64(2);
        // The first line is not valid UTF-8 and is read as Windows-1252, while the next line is
        // still read as UTF-8.
        QTest::newRow("Windows-1252 line")
            << QByteArray("/d/M\xfcller \x80.rtf\r\n/d/\xc3\xa4.rtf\r\n")
            << QStringList{QStringLiteral("/d/Müller €.rtf"), QStringLiteral("/d/ä.rtf")} << QList<qint64>{1, 2}
            << qint64(2);
        // An empty file exists and is complete but yields no rows and zero lines.
        QTest::newRow("empty file") << QByteArray() << QStringList{} << QList<qint64>{} << qint64(0);
    }
    void lesen()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QStringList, pfade);
        QFETCH(QList<qint64>, zeilen);
        QFETCH(qint64, dateizeilen);
        const QString datei = m_dir.filePath(QStringLiteral("lesen.txt"));
        schreibe(datei, inhalt);
        const MerklisteGelesen g = MerklisteLesen(datei);
        QVERIFY(g.vorhanden);
        QVERIFY(g.vollstaendig);
        QStringList p;
        QList<qint64> z;
        for (const auto &r : g.zeilen) {
            p << r.pfad;
            z << r.zeile;
        }
        QCOMPARE(p, pfade);
        QCOMPARE(z, zeilen);
        QCOMPARE(g.dateizeilen, dateizeilen);
    }

    void lesenFehlt()
    {
        // A missing file is reported as not present, with no rows.
        const MerklisteGelesen g = MerklisteLesen(m_dir.filePath(QStringLiteral("gibtsnicht.txt")));
        QVERIFY(!g.vorhanden);
        QVERIFY(g.zeilen.isEmpty());
    }

    void lesenUnterbrochen()
    {
        QByteArray inhalt;
        for (int i = 0; i < 2000; ++i)
            inhalt += "/d/datei" + QByteArray::number(i) + ".rtf\r\n";
        const QString datei = m_dir.filePath(QStringLiteral("lang.txt"));
        schreibe(datei, inhalt);
        int gefragt = 0;
        const MerklisteGelesen g = MerklisteLesen(datei, [&] { return ++gefragt == 2; });
        QVERIFY(!g.vollstaendig);
        QCOMPARE(g.dateizeilen, qint64(1000));
        QCOMPARE(g.zeilen.size(), 999); // lines 1..999 became rows; line 1000 stopped the reading
    }

    void schreibenMitSicherung()
    {
        const QString datei = m_dir.filePath(QStringLiteral("rw/Merkliste.txt"));
        // The test creates the subfolder itself, because MerklisteSchreiben is given an existing
        // file to replace.
        QDir().mkpath(QFileInfo(datei).absolutePath());
        const QByteArray alt("/a.rtf\r\n    [Geöffnet am 01.01.2026]\r\n/a.rtf\r\n/b.rtf\r\n");
        schreibe(datei, alt);
        SettingsStore store(m_dir.filePath(QStringLiteral("s.sqlite")));
        // The empty entry in the path list is skipped, so only the two real paths follow the
        // header, which is built from the given time.
        const auto e = MerklisteSchreiben(datei, {"/b.rtf", "", "/a.rtf"}, QDateTime(QDate(2026, 12, 13), QTime(18, 5)),
                                          m_dir.filePath(QStringLiteral("cache")), &store);
        QVERIFY2(e.ok, qPrintable(e.fehler));
        QCOMPARE(lies(datei), QByteArray("[+++ Kritzmappe3, Liste gespeichert:  So 13.12.2026 18:05 +++]\r\n"
                                         "/b.rtf\r\n/a.rtf\r\n\r\n")); // ends with its empty line
        // The backup holds the old bytes unchanged, and its path is the one stored in the
        // settings.
        QCOMPARE(lies(e.sicherung), alt);
        QCOMPARE(store.read(QStringLiteral("Optionen"), QStringLiteral("ListeSicherungskopie")), e.sicherung);
    }

    void schreibenOhneSicherungSchreibtNichts()
    {
        const QString datei = m_dir.filePath(QStringLiteral("keep/Merkliste.txt"));
        QDir().mkpath(QFileInfo(datei).absolutePath());
        schreibe(datei, "/a.rtf\r\n");
        // A regular file stands where the cache folder's parent should be, so the backup cannot be
        // made.
        const QString blocker = m_dir.filePath(QStringLiteral("keinordner"));
        schreibe(blocker, "x");
        SettingsStore store(m_dir.filePath(QStringLiteral("s2.sqlite")));
        const auto e = MerklisteSchreiben(datei, {"/neu.rtf"}, QDateTime(QDate(2026, 12, 13), QTime(18, 5)),
                                          blocker + QStringLiteral("/cache"), &store);
        // Without a backup the write is refused: the memo file keeps its old bytes and no backup
        // path is stored.
        QVERIFY(!e.ok);
        QVERIFY(e.fehler.startsWith(QStringLiteral("Sicherungskopie der Merkliste nicht möglich")));
        QCOMPARE(lies(datei), QByteArray("/a.rtf\r\n"));
        QCOMPARE(store.read(QStringLiteral("Optionen"), QStringLiteral("ListeSicherungskopie")), QString());
    }
};

KM_TEST_MAIN(TestMerkliste)
#include "tst_merkliste.moc"
