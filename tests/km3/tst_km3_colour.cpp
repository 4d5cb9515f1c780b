/*
 * Runs the km3 executable's colour subcommand as a child process once per row of a data table and
 * checks its exit code, its exact standard output and a piece of its standard error. Rows cover
 * conversions between colour names, hex codes, decimal values and rgb text, input that names no
 * colour (exit 1), and calls with a missing or extra argument (exit 2).
 */
#include "testmain.h"

#include <QProcess>

class TestKm3Colour : public QObject
{
    Q_OBJECT
private slots:
    void aufruf_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stdoutText");
        QTest::addColumn<QString>("stderrContains");
        QTest::newRow("name to hex") << QStringList{"aliceblue", "--to", "hex"} << 0 << "#f0f8ff\n" << "";
        QTest::newRow("hex to name") << QStringList{"#F0F8FF", "--to", "name"} << 0 << "aliceblue\n" << "";
        QTest::newRow("number to rgb") << QStringList{"16775408", "--to=rgb"} << 0 << "RGB(240, 248, 255)\n" << "";
        QTest::newRow("rgb text to value") << QStringList{"rgb(240,248,255)", "--to", "value"} << 0 << "16775408\n" << "";
        // The printed name is the table's own spelling, not the spelling that was typed.
        QTest::newRow("table spelling Gray") << QStringList{"gray", "--to", "name"} << 0 << "Gray\n" << "";
        QTest::newRow("form in capitals, value last") << QStringList{"--to", "NAME", "Tan"} << 0 << "Tan\n" << "";
        QTest::newRow("code of no row converted") << QStringList{"#123456", "--to", "rgb"} << 0 << "RGB(18,52,86)\n" << "";
        QTest::newRow("code of no row to value") << QStringList{"#123456", "--to", "value"} << 0 << "5649426\n" << "";
        QTest::newRow("number of no row to hex") << QStringList{"1", "--to", "hex"} << 0 << "#010000\n" << "";
        QTest::newRow("rgb of no row to hex") << QStringList{"RGB(1, 2, 3)", "--to", "hex"} << 0 << "#010203\n" << "";
        QTest::newRow("no name for it") << QStringList{"#123456", "--to", "name"} << 1 << "" << "Kein Farbname";
        QTest::newRow("unknown name") << QStringList{"salmon", "--to", "hex"} << 1 << "" << "Unbekannte Farbe: \"salmon\"";
        // 16777216 is 2^24, one above the largest 24-bit colour value.
        QTest::newRow("number too large") << QStringList{"16777216", "--to", "hex"} << 1 << "" << "Unbekannte Farbe";
        QTest::newRow("unknown form") << QStringList{"red", "--to", "cmyk"} << 1 << "" << "Unbekannte Form";
        QTest::newRow("no form") << QStringList{"red"} << 2 << "" << "Aufruf: km3 colour";
        QTest::newRow("no value") << QStringList{"--to", "hex"} << 2 << "" << "Aufruf: km3 colour";
        QTest::newRow("two values") << QStringList{"red", "blue", "--to", "hex"} << 2 << "" << "Aufruf";
    }
    void aufruf()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, stdoutText);
        QFETCH(QString, stderrContains);
        QProcess p;
        // The subcommand name goes first, then the row's arguments in order. QProcess passes them
        // on without a shell.
        p.start(QStringLiteral(KM3_EXE), QStringList{QStringLiteral("colour")} + args);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        // When the expected fragment is missing, the child's error text becomes the failure
        // message.
        QVERIFY2(fehler.contains(stderrContains), qPrintable(fehler));
        QCOMPARE(p.exitCode(), exitCode);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), stdoutText);
    }
};

KM_TEST_MAIN(TestKm3Colour)
#include "tst_km3_colour.moc"
