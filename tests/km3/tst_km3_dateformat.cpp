/*
 * Runs km3 date-format as a child process with a pattern and an optional --at moment, then
 * compares the exit code, the exact output and an error fragment. The table shows the pattern
 * codes: dd day, mm month, mmmm month name, yyyy year, hh hour, nn minute, ss second and ddd short
 * German weekday. ohneZeitpunktJetzt covers the call without --at, which formats the current time.
 */
#include "testmain.h"

#include <QDate>
#include <QProcess>

class TestKm3DateFormat : public QObject
{
    Q_OBJECT
private slots:
    void aufruf_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stdoutText");
        QTest::addColumn<QString>("stderrContains");
        // 2006-01-10 is a Tuesday, printed as Di. mm is the month and nn the minute, so 14:05
        // comes from hh:nn.
        QTest::newRow("pattern at a moment")
            << QStringList{"ddd dd.mm.yyyy hh:nn", "--at", "2006-01-10T14:05:09"} << 0 << "Di 10.01.2006 14:05\n" << "";
        // Options may come before the pattern and may use the --at=value form.
        QTest::newRow("--at= before the pattern")
            << QStringList{"--at=2009-03-04T17:05:09", "yyyy-mm-dd hh.nn.ss ddd"} << 0 << "2009-03-04 17.05.09 Mi\n" << "";
        QTest::newRow("umlaut in the output")
            << QStringList{"mmmm", "--at", "2006-03-01T00:00:00"} << 0 << "März\n" << "";
        // Month 13 and a date without a time part both fail with exit 1, not as usage errors.
        QTest::newRow("bad moment") << QStringList{"dd", "--at", "2006-13-10T00:00:00"} << 1 << ""
                                    << "Ungültige Zeitangabe";
        QTest::newRow("moment without time") << QStringList{"dd", "--at", "2006-01-10"} << 1 << ""
                                             << "Ungültige Zeitangabe";
        // Exactly one pattern is required. A missing or second pattern, a bare --at or an unknown
        // option gives exit 2.
        QTest::newRow("no pattern") << QStringList{} << 2 << "" << "Aufruf: km3 date-format";
        QTest::newRow("two patterns") << QStringList{"dd", "mm"} << 2 << "" << "Aufruf: km3 date-format";
        QTest::newRow("--at without value") << QStringList{"dd", "--at"} << 2 << "" << "Aufruf";
        QTest::newRow("unknown option") << QStringList{"dd", "--zeit", "x"} << 2 << "" << "Aufruf";
    }
    void aufruf()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, stdoutText);
        QFETCH(QString, stderrContains);
        QProcess p;
        p.start(QStringLiteral(KM3_EXE), QStringList{QStringLiteral("date-format")} + args);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), exitCode);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), stdoutText);
        QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains(stderrContains));
    }

    void ohneZeitpunktJetzt()
    {
        QProcess p;
        // The year is read both before and after the run, so a change of year while the child runs
        // does not fail the test.
        const int jahrVorher = QDate::currentDate().year();
        p.start(QStringLiteral(KM3_EXE), {QStringLiteral("date-format"), QStringLiteral("yyyy")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        // trimmed drops the trailing newline so that toInt can parse the year.
        const int jahr = QString::fromUtf8(p.readAllStandardOutput()).trimmed().toInt();
        QVERIFY(jahr == jahrVorher || jahr == QDate::currentDate().year());
    }
};

KM_TEST_MAIN(TestKm3DateFormat)
#include "tst_km3_dateformat.moc"
