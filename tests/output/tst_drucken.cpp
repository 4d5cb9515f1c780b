/*
 * Tests the printing helpers at a fixed time. DruckFusszeile formats the footer text from a
 * timestamp. DruckVorschau builds the text of the confirmation question from a text and a caret
 * position. DokumentDrucken lays a QTextDocument out on a paint device with the footer and page
 * numbers, and stops when a callback reports pending input. The PDF checks write to an in-memory
 * buffer and read the text back with the pdftotext tool; when that tool is absent, those checks
 * are skipped.
 */
#include "testmain.h"

#include "output/drucken.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

using namespace km;

namespace {

// Per the footer test, this date is a Monday and the seconds are dropped.
const QDateTime kZeit(QDate(2026, 12, 14), QTime(9, 5, 30));

// Paragraphs "Absatz 1" ... enough to fill `seiten` A4 pages and a bit.
void fuellen(QTextDocument &doc, int absaetze)
{
    QTextCursor c(&doc);
    for (int i = 1; i <= absaetze; ++i) {
        // New blocks are inserted only between paragraphs, so the document starts directly with
        // "Absatz 1".
        if (i > 1)
            c.insertBlock();
        c.insertText(QStringLiteral("Absatz %1 ").arg(i) + QStringLiteral("Lorem ipsum dolor sit amet. ").repeated(8));
    }
}

QString pdfText(const QByteArray &pdf, QTemporaryDir &d)
{
    const QString datei = d.filePath(QStringLiteral("d.pdf"));
    QFile f(datei);
    // If the file cannot be written, the empty text makes the later contains checks fail.
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(pdf);
    f.close();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestDrucken : public QObject
{
    Q_OBJECT
private slots:
    void fusszeile()
    {
        QCOMPARE(DruckFusszeile(kZeit), QStringLiteral("Mo 14.12.2026 09:05h"));
    }

    void vorschau_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("erwartet");
        const QString strich(30, QLatin1Char('-'));
        QTest::newRow("kurz: nichts vor dem Caret") << "Hallo" << 5
                                                     << "Inhalt:\n" + strich + "\nHallo\n...\n...\n...\n\n" + strich;
        const QString lang = QString(250, QLatin1Char('a')) + QString(250, QLatin1Char('b'));
        // The text has 500 characters and the caret is at the end. The preview shows the first
        // 300, three "..." lines, then the 200 characters that end at the caret, which here are
        // all 'b'.
        QTest::newRow("lang") << lang << 500
                              << "Inhalt:\n" + strich + "\n" + lang.left(300) + "\n...\n...\n...\n" + QString(200, QLatin1Char('b')) + "\n" + strich;
        // The caret is 2 past the 5 characters of text, and the expected preview adds a line
        // reporting those 2 as attachments without text.
        QTest::newRow("mit Bildern") << "Bild:" << 7
                                     << "Inhalt:\n" + strich + "\nBild:\n...\n...\n...\n\n" + strich
                                            + "\n+2 Anhang ohne Text. Tipp: Vorher löschen.";
    }
    void vorschau()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, erwartet);
        QCOMPARE(DruckVorschau(text, caret), erwartet);
    }

    // A document of several pages: every page with the same footer and its number.
    void mehrereSeitenPdf()
    {
        QTextDocument doc;
        fuellen(doc, 60);
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        DruckErgebnis e;
        {
            // Scoping the writer ends it before the buffer's bytes are read below.
            QPdfWriter w(&puffer);
            w.setResolution(600);
            w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            e = DokumentDrucken(doc, w, kZeit);
        }
        // The page count and the flag are checked before the pdftotext skip, so they run even when
        // the tool is missing.
        QVERIFY(e.seiten >= 3);
        QVERIFY(!e.abgebrochen);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext fehlt (poppler-utils)");
        QTemporaryDir d;
        const QString text = pdfText(puffer.data(), d);
        // The footer appears exactly once per page.
        QCOMPARE(text.count(QStringLiteral("Mo 14.12.2026 09:05h")), e.seiten);
        for (int n = 1; n <= e.seiten; ++n)
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Mo 14\\.12\\.2026 09:05h +Seite %1\\n").arg(n))), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Seite %1").arg(e.seiten + 1)));
        // Nothing lost between the pages.
        for (int i = 1; i <= 60; ++i)
            QVERIFY2(text.contains(QStringLiteral("Absatz %1 ").arg(i)), qPrintable(QString::number(i)));
    }

    // A paragraph's left margin (1 inch = 96 pixels) is one inch on paper,
    // whatever the device's resolution.
    void einzugIstPapiermass_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("600 dpi") << 600;
        QTest::newRow("1200 dpi") << 1200;
    }
    void einzugIstPapiermass()
    {
        QFETCH(int, dpi);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext fehlt (poppler-utils)");
        QTextDocument doc;
        QTextCursor c(&doc);
        c.insertText(QStringLiteral("Links"));
        QTextBlockFormat f;
        // 96 pixels is one inch, which is 72 pt in the PDF.
        f.setLeftMargin(96);
        c.insertBlock(f);
        c.insertText(QStringLiteral("Eingerückt"));
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter w(&puffer);
            w.setResolution(dpi);
            w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            QCOMPARE(DokumentDrucken(doc, w, kZeit).seiten, 1);
        }
        QTemporaryDir d;
        const QString datei = d.filePath(QStringLiteral("e.pdf"));
        QFile out(datei);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(puffer.data());
        out.close();
        QProcess p;
        // With -bbox, pdftotext prints each word with its box coordinates in points, and the regex
        // pulls out the xMin of a word.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), datei, QStringLiteral("-")});
        p.waitForFinished(30000);
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        const auto xMin = [&html](const QString &wort) {
            const QRegularExpression re(QStringLiteral("xMin=\"([0-9.]+)\"[^>]*>") + wort + QStringLiteral("<"));
            return re.match(html).captured(1).toDouble();
        };
        const double links = xMin(QStringLiteral("Links")), rechts = xMin(QStringLiteral("Eingerückt"));
        QVERIFY2(links > 50, qPrintable(html)); // the left margin of 1200 twips = 60 pt
        // The indent must come out as 72 pt, within 1.5 pt, at both 600 and 1200 dpi.
        QVERIFY2(qAbs(rechts - links - 72) < 1.5, qPrintable(QStringLiteral("%1 %2").arg(links).arg(rechts)));
    }

    // Input pending before a page stops the job after the pages already sent.
    void abbruch()
    {
        QTextDocument doc;
        fuellen(doc, 32);
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter w(&puffer);
        int gefragt = 0;
        // The callback returns false on its first call and true on its second. So page 1 is
        // printed, the second check stops the job, and one page with the cancel flag remains.
        const DruckErgebnis e = DokumentDrucken(doc, w, kZeit, [&] { return ++gefragt == 2; });
        QCOMPARE(e.seiten, 1);
        QVERIFY(e.abgebrochen);
    }
};

KM_TEST_MAIN(TestDrucken)
#include "tst_drucken.moc"
