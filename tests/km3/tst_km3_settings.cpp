/*
 * Exercises km3 settings export and import against SettingsStore files in a temporary folder.
 * exportUndImport fills a source store directly and exports it to a text file, which it checks
 * line by line. It then imports that file into a second store and reads the values back. fehler
 * runs each row of fehler_data after making sure leer.sqlite exists with one entry, then checks
 * the exit code and the error text.
 */
#include "testmain.h"

#include "settings/einstellungsdatei.h"
#include "settings/settingsstore.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace km;

class TestKm3Settings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Holds the result of one run; exitCode stays -1 when the child does not finish within 30
    // seconds.
    struct Lauf
    {
        int exitCode = -1;
        QString out;
        QString err;
    };

    Lauf km3(const QStringList &args)
    {
        QProcess p;
        // Every call gets the settings subcommand put in front.
        p.start(QStringLiteral(KM3_EXE), QStringList{QStringLiteral("settings")} + args);
        Lauf l;
        if (!p.waitForFinished(30000))
            return l;
        l.exitCode = p.exitCode();
        l.out = QString::fromUtf8(p.readAllStandardOutput());
        l.err = QString::fromUtf8(p.readAllStandardError());
        return l;
    }

private slots:
    void exportUndImport()
    {
        const QString quelle = m_dir.filePath(QStringLiteral("quelle.sqlite"));
        const QString ziel = m_dir.filePath(QStringLiteral("ziel.sqlite"));
        const QString datei = m_dir.filePath(QStringLiteral("Kritzmappe3_Einstellungen.txt"));
        {
            SettingsStore s(quelle);
            s.write(QStringLiteral("Optionen"), QStringLiteral("Design"), QStringLiteral("7"));
            s.write(QStringLiteral("Recent_WebMerker"), QStringLiteral("Recent01"), QStringLiteral("Seite\thttps://example.org/"));
            s.write(QStringLiteral("Recent_Undo"), QStringLiteral("Recent01"), QStringLiteral("Absatz eins\r\nAbsatz zwei"));
            // Symbolleiste is written so the test can show that this section is neither counted,
            // exported nor imported.
            s.write(QStringLiteral("Symbolleiste"), QStringLiteral("Toolbar1"), QStringLiteral("x"));
        }
        Lauf l = km3({QStringLiteral("export"), datei, QStringLiteral("--store"), quelle});
        QCOMPARE(l.exitCode, 0);
        // Three entries are counted, not four, because the Symbolleiste entry is left out.
        QCOMPARE(l.out, QStringLiteral("3 Programm-Einstellungen gespeichert in ") + datei + QLatin1Char('\n'));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> zeilen = f.readAll().split('\n');
        // The first line is a header. The rest give section, key and value separated by tabs, each
        // ending in CR LF. They are sorted by section rather than kept in write order.
        QVERIFY(zeilen.at(0).startsWith("[+++ Kritzmappe3, Liste gespeichert:  "));
        // A value with line breaks gets the _km3Zeilen_ prefix, and its CR LF is written as
        // backslash escapes. A tab inside a value stays as it is, so everything after the second
        // tab is the value. The empty last element comes from splitting after the final newline.
        QCOMPARE(zeilen.mid(1), (QList<QByteArray>{"Optionen\tDesign\t7\r", "Recent_Undo\tRecent01\t_km3Zeilen_Absatz eins\\r\\nAbsatz zwei\r",
                                                   "Recent_WebMerker\tRecent01\tSeite\thttps://example.org/\r", ""}));

        // --store=path works the same as --store path.
        l = km3({QStringLiteral("import"), datei, QStringLiteral("--store=") + ziel});
        QCOMPARE(l.exitCode, 0);
        QCOMPARE(l.out, QStringLiteral("3 Programm-Einstellungen wurden aus der Datei eingelesen.\n"));
        SettingsStore s(ziel);
        QCOMPARE(s.read(QStringLiteral("Optionen"), QStringLiteral("Design")), QStringLiteral("7"));
        // Import turns the escaped line breaks back into CR LF.
        QCOMPARE(s.read(QStringLiteral("Recent_Undo"), QStringLiteral("Recent01")), QStringLiteral("Absatz eins\r\nAbsatz zwei"));
        QCOMPARE(s.read(QStringLiteral("Recent_WebMerker"), QStringLiteral("Recent01")), QStringLiteral("Seite\thttps://example.org/"));
        QVERIFY(!s.contains(QStringLiteral("Symbolleiste"), QStringLiteral("Toolbar1")));
    }

    void fehler_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stderrContains");
        // fehler creates leer.sqlite before each row runs; fehlt.sqlite is never created.
        const QString db = m_dir.filePath(QStringLiteral("leer.sqlite"));
        QTest::newRow("missing file") << QStringList{"import", m_dir.filePath("fehlt.txt"), "--store", db} << 1
                                      << "wurde nicht gefunden";
        // export needs an existing store and does not create one.
        QTest::newRow("missing store") << QStringList{"export", m_dir.filePath("x.txt"), "--store", m_dir.filePath("fehlt.sqlite")}
                                       << 1 << "Einstellungsspeicher wurde nicht gefunden";
        QTest::newRow("unwritable file") << QStringList{"export", "/proc/km3_nicht/x.txt", "--store", db} << 1
                                         << "kann nicht geschrieben werden";
        // The first argument must be export or import. Anything else, including a path, is a usage
        // error with exit 2.
        QTest::newRow("no direction") << QStringList{m_dir.filePath("x.txt")} << 2 << "Aufruf: km3 settings";
        QTest::newRow("unknown direction") << QStringList{"copy", "x.txt"} << 2 << "Aufruf: km3 settings";
        QTest::newRow("--store without value") << QStringList{"import", "x.txt", "--store"} << 2 << "Aufruf";
        QTest::newRow("unknown option") << QStringList{"import", "x.txt", "--db", "y"} << 2 << "Aufruf";
    }
    void fehler()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, stderrContains);
        {
            SettingsStore s(m_dir.filePath(QStringLiteral("leer.sqlite")));
            s.write(QStringLiteral("Optionen"), QStringLiteral("Design"), QStringLiteral("1"));
        }
        const Lauf l = km3(args);
        QCOMPARE(l.exitCode, exitCode);
        QVERIFY2(l.err.contains(stderrContains), qPrintable(l.err));
    }
};

KM_TEST_MAIN(TestKm3Settings)
#include "tst_km3_settings.moc"
