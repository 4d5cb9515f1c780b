/*
 * Renders an RTF file to PDF through km3 print and checks exit codes and error texts. When
 * pdftotext is installed, it also checks the text inside the PDF. initTestCase writes one RTF
 * letter into a temporary folder shared by all rows. Each row runs with that folder as its working
 * directory, so relative names resolve there.
 */
#include "testmain.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

class TestKm3Print : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile f(m_dir.filePath(QStringLiteral("brief.rtf")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24 ";
        for (int i = 1; i <= 80; ++i)
            rtf += "Absatz " + QByteArray::number(i) + " " + QByteArray("Gr\\'fc\\'dfe aus K\\'f6ln. ").repeated(12) + "\\par ";
        f.write(rtf + "}");
    }

    void aufruf_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stderrContains");
        // --at fixes the time shown in the page header, so the output can be matched.
        QTest::newRow("PDF") << QStringList{"brief.rtf", "--pdf", "aus.pdf", "--at", "2026-12-14T09:05:00"} << 0 << "";
        QTest::newRow("falsche Zeit") << QStringList{"brief.rtf", "--pdf", "x.pdf", "--at", "14.12.2026"} << 1 << "Keine gültige Zeit";
        QTest::newRow("Datei fehlt") << QStringList{"fehlt.rtf", "--pdf", "x.pdf"} << 1 << "kann nicht gelesen werden";
        QTest::newRow("ohne --pdf") << QStringList{"brief.rtf"} << 2 << "Aufruf: km3 print";
        // A path below /proc cannot be created, so writing the PDF fails.
        QTest::newRow("Ziel nicht schreibbar") << QStringList{"brief.rtf", "--pdf", "/proc/nein/x.pdf"} << 1 << "PDF kann nicht geschrieben werden";
    }
    void aufruf()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, stderrContains);
        QProcess p;
        p.setWorkingDirectory(m_dir.path());
        p.start(QStringLiteral(KM3_EXE), QStringList{QStringLiteral("print")} + args);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), exitCode);
        QVERIFY2(QString::fromUtf8(p.readAllStandardError()).contains(stderrContains), qPrintable(stderrContains));
        // Every failing row names x.pdf as its target, and none of them may leave that file
        // behind.
        if (exitCode != 0) {
            QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("x.pdf"))));
            return;
        }
        QVERIFY(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral(" Seiten")));
        // Without pdftotext the remaining checks are skipped, not failed.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext fehlt (poppler-utils)");
        QProcess t;
        t.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), m_dir.filePath(QStringLiteral("aus.pdf")), QStringLiteral("-")});
        QVERIFY(t.waitForFinished(30000));
        const QString text = QString::fromUtf8(t.readAllStandardOutput());
        QVERIFY(text.contains(QStringLiteral("Grüße aus Köln.")));
        // The header shows the weekday, the date and the time followed by h, then the page number.
        // -layout pads the space between them, hence the + in the pattern.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Mo 14\\.12\\.2026 09:05h +Seite 1\\n"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Mo 14\\.12\\.2026 09:05h +Seite 2\\n"))));
        // The last paragraph is present, so nothing was cut off.
        QVERIFY(text.contains(QStringLiteral("Absatz 80 ")));
    }

private:
    QTemporaryDir m_dir;
};

KM_TEST_MAIN(TestKm3Print)
#include "tst_km3_print.moc"
