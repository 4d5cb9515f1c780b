/*
 * Checks how SettingsStore reads, writes, lists and removes values, each case working on its own
 * new file in one temporary directory. Section and key names are matched without regard to case,
 * umlauts included, while list() keeps entries in the order they were inserted. Two stores opened
 * on the same path see each other's changes. A file that cannot be used is renamed aside, and the
 * error is reported exactly once.
 */
#include "settings/settingsstore.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using km::SettingsStore;

class TestSettingsStore : public QObject
{
    Q_OBJECT
private:
    // Lives as long as the test object, so every file created by freshFile() is removed together
    // with the directory.
    QTemporaryDir m_dir;
    int m_n = 0;
    // The pre-increment makes the names s1.sqlite, s2.sqlite and so on, so no two cases share a
    // file unless they reuse the same returned path.
    QString freshFile() { return m_dir.filePath(QStringLiteral("s%1.sqlite").arg(++m_n)); }

private slots:
    // Only an absent key yields the defaults ("dflt", 1). A stored text parses its leading number:
    // "  7" skips the blanks and gives 7, "400x300" gives 400, and "abc" or "" give 0, not the
    // default.
    void readDefaults_data()
    {
        QTest::addColumn<QString>("stored"); // "<missing>" = key absent
        QTest::addColumn<QString>("text");
        QTest::addColumn<long long>("number");
        QTest::newRow("missing gives default") << "<missing>" << "dflt" << 1LL;
        QTest::newRow("empty is empty and 0") << "" << "" << 0LL;
        QTest::newRow("leading number") << "12abc" << "12abc" << 12LL;
        QTest::newRow("negative") << "-1" << "-1" << -1LL;
        QTest::newRow("blanks first") << "  7" << "  7" << 7LL;
        QTest::newRow("not a number") << "abc" << "abc" << 0LL;
        QTest::newRow("size text") << "400x300" << "400x300" << 400LL;
    }
    void readDefaults()
    {
        QFETCH(QString, stored);
        QFETCH(QString, text);
        QFETCH(long long, number);
        SettingsStore s(freshFile());
        // The "<missing>" sentinel leaves the key unwritten, so both reads must fall back to their
        // defaults.
        if (stored != QLatin1String("<missing>"))
            s.write(QStringLiteral("Optionen"), QStringLiteral("Schaltertöne"), stored);
        QCOMPARE(s.read(QStringLiteral("Optionen"), QStringLiteral("Schaltertöne"), QStringLiteral("dflt")), text);
        QCOMPARE(s.readNumber(QStringLiteral("Optionen"), QStringLiteral("Schaltertöne"), 1), number);
    }

    // The second write differs from the first only in case and hits the same entry. It replaces
    // the value but keeps the first spelling of the section and the key.
    void caseInsensitiveWithUmlauts()
    {
        SettingsStore s(freshFile());
        s.write(QStringLiteral("Recent_Einfügen"), QStringLiteral("ÄnderungÖ"), QStringLiteral("1"));
        s.write(QStringLiteral("RECENT_EINFÜGEN"), QStringLiteral("änderungö"), QStringLiteral("2"));
        QCOMPARE(s.read(QStringLiteral("recent_einfügen"), QStringLiteral("ÄNDERUNGÖ")), QStringLiteral("2"));
        const auto pairs = s.list(QStringLiteral("Recent_EINFÜGEN"));
        QCOMPARE(pairs.size(), 1);
        QCOMPARE(pairs.first().first, QStringLiteral("ÄnderungÖ")); // first spelling kept
        QCOMPARE(s.sections(), QStringList{QStringLiteral("Recent_Einfügen")});
    }

    // Overwriting Recent01 keeps its place. Removing Recent00 and writing it again as "recent00"
    // puts it last, under the new spelling.
    void listOrder()
    {
        SettingsStore s(freshFile());
        const QString sec = QStringLiteral("Recent_Liste");
        for (const char *k : {"Recent00", "Recent01", "Recent02", "Recent03"})
            s.write(sec, QString::fromLatin1(k), QString::fromLatin1(k).toLower());
        s.write(sec, QStringLiteral("Recent01"), QStringLiteral("neu")); // overwrite keeps place
        s.removeKey(sec, QStringLiteral("Recent00"));
        s.write(sec, QStringLiteral("recent00"), QStringLiteral("wieder")); // re-written comes last
        QStringList keys, values;
        for (const auto &p : s.list(sec)) {
            keys << p.first;
            values << p.second;
        }
        QCOMPARE(keys, (QStringList{"Recent01", "Recent02", "Recent03", "recent00"}));
        QCOMPARE(values, (QStringList{"neu", "recent02", "recent03", "wieder"}));
        // An unknown section gives an empty list.
        QVERIFY(s.list(QStringLiteral("gibtsnicht")).isEmpty());
    }

    void removeSectionAndAll()
    {
        SettingsStore s(freshFile());
        s.write(QStringLiteral("Optionen"), QStringLiteral("Design"), QStringLiteral("3"));
        s.write(QStringLiteral("Symbolleiste"), QStringLiteral("Toolbar1"), QStringLiteral("x"));
        s.write(QStringLiteral("Recent_Ordner"), QStringLiteral("Recent01"), QStringLiteral("/home"));
        // The lower-case name removes "Recent_Ordner" and leaves the other sections in place.
        s.removeSection(QStringLiteral("recent_ordner"));
        QVERIFY(!s.contains(QStringLiteral("Recent_Ordner"), QStringLiteral("Recent01")));
        QVERIFY(s.contains(QStringLiteral("Optionen"), QStringLiteral("Design")));
        s.removeAll();
        // After removeAll the stored "3" is gone, so readNumber falls back to its default.
        QCOMPARE(s.readNumber(QStringLiteral("Optionen"), QStringLiteral("Design"), 1), 1LL);
        QVERIFY(s.sections().isEmpty());
    }

    void secondStoreSeesWrites()
    {
        const QString f = freshFile();
        SettingsStore a(f);
        SettingsStore b(f);
        a.write(QStringLiteral("Optionen"), QStringLiteral("Design"), QStringLiteral("4"));
        QCOMPARE(b.read(QStringLiteral("Optionen"), QStringLiteral("Design")), QStringLiteral("4"));
        // The removal uses a different case from the write, and the change must be visible through
        // the other store at once.
        b.removeKey(QStringLiteral("Optionen"), QStringLiteral("design"));
        QVERIFY(!a.contains(QStringLiteral("Optionen"), QStringLiteral("Design")));
    }

    // 4096 bytes of 'x' are not a usable store. The store still opens, moves the old file to
    // "<name>.defekt-*" with its bytes intact, and accepts writes to a new file.
    void corruptFileIsMovedAside()
    {
        const QString f = freshFile();
        {
            QFile junk(f);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write(QByteArray(4096, 'x'));
        }
        SettingsStore s(f);
        QVERIFY(s.isOpen());
        const QString error = s.takeOpenError();
        QVERIFY2(error.contains(QStringLiteral("beiseitegelegt")), qPrintable(error));
        // takeOpenError hands the message out once and is empty after that.
        QVERIFY(s.takeOpenError().isEmpty()); // reported once
        QVERIFY(s.write(QStringLiteral("Optionen"), QStringLiteral("Design"), QStringLiteral("2")));
        const QStringList aside = QDir(m_dir.path()).entryList({QFileInfo(f).fileName() + QStringLiteral(".defekt-*")});
        QCOMPARE(aside.size(), 1);
        QFile kept(m_dir.filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray(4096, 'x'));
    }
};

KM_TEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
