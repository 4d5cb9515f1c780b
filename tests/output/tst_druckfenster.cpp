// The output aids in the window: printing the active text area (to a PDF
// instead of a printer), the window photo and the clipboard window.

#include "testmain.h"
#include "form1umgebung.h"

#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "app/ui/mainwindow.h"
#include "output/ui/druckcontroller.h"
#include "output/ui/zwischenablagefenster.h"
#include "platform/richtext/richtextbox.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>

using namespace km;

namespace {

// Reads the PDF file's text in layout mode. If pdftotext cannot run, the standard output is empty.
QString pdfText(const QString &datei)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// 90 long paragraphs joined by newlines, enough to fill at least three A4 pages.
QString langerText()
{
    QStringList absaetze;
    for (int i = 1; i <= 90; ++i)
        absaetze << QStringLiteral("Absatz %1 ").arg(i) + QStringLiteral("Lorem ipsum dolor sit amet. ").repeated(8);
    return absaetze.join(QLatin1Char('\n'));
}

} // namespace

class TestDruckfenster : public QObject
{
    Q_OBJECT
private slots:
    void zeilenSindSichtbar();
    void druckenSeitenMitFusszeile();
    void druckerdialogAbgebrochen();
    void druckenAbgebrochenInDerFrage();
    void fotoNachFrage();
    void zwischenablageFenster();
    void druckenExternFragtNachDerTextseite();
};

void TestDruckfenster::zeilenSindSichtbar()
{
    test::Form1Umgebung u;
    auto f = u.gestartet();
    QVERIFY(f);
    // All four output commands must be visible in the command table, and the failure message names
    // the id that is not.
    for (const char *id : {ids::mnuDrucken, ids::mnuDruckenExtern, ids::mnuFotografieren, ids::mnuZwischenablage})
        QVERIFY2(f->befehle().sichtbar(QString::fromLatin1(id)), id);
    // Ctrl+D is bound to the Drucken id, not to the menu id.
    QCOMPARE(f->befehle().tastenBefehl(QStringLiteral("Ctrl+D")), QString::fromLatin1(ids::Drucken));
}

void TestDruckfenster::druckenSeitenMitFusszeile()
{
    test::Form1Umgebung u;
    auto f = u.gestartet();
    QVERIFY(f);
    u.fragenVergessen();
    f->Text1()->setText(langerText());
    const QString titel = f->windowTitle();
    auto *d = f->findChild<DruckController *>();
    QVERIFY(d);
    const QString pdf = u.dir.filePath(QStringLiteral("aus.pdf"));
    // This stands in for the printer dialog: it points the printer at a PDF file and returns true,
    // as if a printer had been chosen.
    d->setDruckerWahl([&pdf](QPrinter &p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    // OK answers the confirmation question that comes before printing.
    u.dlg.antworte(Antwort::OK);
    QVERIFY(f->befehle().ausfuehren(QString::fromLatin1(ids::mnuDrucken)));
    const QList<Frage> fragen = u.dlg.fragen();
    QCOMPARE(fragen.size(), 1);
    const QString frage = fragen.first().zeilen.join(QLatin1Char('\n'));
    // The question begins with the preview of the text area and ends with the tip line and the
    // "Drucken?" prompt.
    QVERIFY(frage.startsWith(QLatin1String("Inhalt:\n------------------------------\nAbsatz 1 Lorem")));
    QVERIFY(frage.endsWith(QLatin1String("Tipp: Alternativ ''Drucken extern...''\n\nDrucken?")));
    QCOMPARE(fragen.first().vorgabe, 1); // Abbrechen preselected
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QLatin1String("Absatz 90")), qPrintable(text.right(400)));
    // every page with the same footer (the test clock: Tuesday 10 March 2026, 9:30)
    int seiten = 0;
    // Pages are counted by finding "Seite 1", "Seite 2", ... in a row until one is missing.
    while (text.contains(QStringLiteral("Seite %1").arg(seiten + 1)))
        ++seiten;
    QVERIFY2(seiten >= 3, qPrintable(QString::number(seiten)));
    QCOMPARE(int(text.count(QLatin1String("Di 10.03.2026 09:30h"))), seiten);
    // Printing leaves the window title unchanged and leaves no temporary RTF file in the temp
    // folder.
    QCOMPARE(f->windowTitle(), titel);
    QVERIFY(!QFile::exists(QDir(TempOrdner()).filePath(QStringLiteral("~Drucken_Temp.rtf"))));
}

void TestDruckfenster::druckerdialogAbgebrochen()
{
    test::Form1Umgebung u;
    auto f = u.gestartet();
    QVERIFY(f);
    u.fragenVergessen();
    f->Text1()->setText(QStringLiteral("kurz"));
    auto *d = f->findChild<DruckController *>();
    bool gefragt = false;
    // Returning false acts as a cancelled printer dialog.
    d->setDruckerWahl([&gefragt](QPrinter &) {
        gefragt = true;
        return false;
    });
    u.dlg.antworte(Antwort::OK);
    // Runs the command through the Ctrl+D id; after OK, the printer choice is still reached.
    f->befehle().ausfuehren(QString::fromLatin1(ids::Drucken));
    QVERIFY(gefragt);
    QVERIFY(!QFile::exists(QDir(TempOrdner()).filePath(QStringLiteral("~Drucken_Temp.rtf"))));
    // After the cancel, no temporary RTF file remains and the progress display is hidden.
    QVERIFY(!f->fortschrittSichtbar());
}

// A short text shows its start and the three "..." lines only; Abbrechen
// prints nothing.
void TestDruckfenster::druckenAbgebrochenInDerFrage()
{
    test::Form1Umgebung u;
    auto f = u.gestartet();
    QVERIFY(f);
    u.fragenVergessen();
    f->Text1()->setText(QStringLiteral("Kurzer Text"));
    auto *d = f->findChild<DruckController *>();
    bool gefragt = false;
    // The assignment sets the flag and returns true, so a call here would count as a printer
    // chosen.
    d->setDruckerWahl([&gefragt](QPrinter &) { return gefragt = true; });
    u.dlg.antworte(Antwort::Abbrechen);
    f->befehle().ausfuehren(QString::fromLatin1(ids::mnuDrucken));
    // Abbrechen in the question ends the command before any printer choice.
    QVERIFY(!gefragt);
    QCOMPARE(u.dlg.fragen().first().zeilen.mid(0, 7),
             (QStringList{QStringLiteral("Inhalt:"), QString(30, QLatin1Char('-')), QStringLiteral("Kurzer Text"),
                          QStringLiteral("..."), QStringLiteral("..."), QStringLiteral("..."), QString()}));
}

void TestDruckfenster::fotoNachFrage()
{
    test::Form1Umgebung u;
    auto f = u.gestartet();
    QVERIFY(f);
    u.fragenVergessen();
    u.dlg.antworte(Antwort::Abbrechen);
    f->befehle().ausfuehren(QString::fromLatin1(ids::mnuFotografieren));
    // With Abbrechen, no photo is taken and nothing is opened.
    QVERIFY(u.shell.geoeffnet.isEmpty());
    QCOMPARE(u.dlg.fragen().first().titel, QStringLiteral("Kritzmappe3 - Foto vom Fenster"));

    // The clipboard is cleared first, so the size check below proves the photo was placed on it.
    QApplication::clipboard()->clear();
    u.dlg.antworte(Antwort::OK);
    f->befehle().ausfuehren(QString::fromLatin1(ids::mnuFotografieren));
    QCOMPARE(u.shell.geoeffnet.size(), 1);
    const QString foto = u.shell.geoeffnet.first();
    // The bitmap is saved in the temp folder and opened through the shell.
    QCOMPARE(QFileInfo(foto).absolutePath(), QDir::cleanPath(TempOrdner()));
    QVERIFY(foto.endsWith(QLatin1String(".bmp")));
    QImage bild;
    QVERIFY(bild.load(foto, "BMP"));
    // More than 100 pixels each way shows that a real window was captured.
    QVERIFY(bild.width() > 100 && bild.height() > 100);
    QCOMPARE(QApplication::clipboard()->image().size(), bild.size());
    QFile::remove(foto);
}

void TestDruckfenster::zwischenablageFenster()
{
    test::Form1Umgebung u;
    auto f = u.gestartet();
    QVERIFY(f);
    QImage bild(33, 22, QImage::Format_RGB32);
    bild.fill(Qt::green);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    // The clipboard takes ownership of the MIME data once it is set.
    auto *m = new QMimeData;
    m->setData(QStringLiteral("image/png"), png);
    m->setText(QStringLiteral("Nur Text"));
    // Three formats at once: image, plain text and RTF, each shown in its own field of the window.
    m->setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1 {\\b Fett} und mehr}"));
    QApplication::clipboard()->setMimeData(m);

    f->befehle().ausfuehren(QString::fromLatin1(ids::mnuZwischenablage));
    auto *d = f->findChild<DruckController *>();
    ZwischenablageFenster *z = d->zwischenablageFenster();
    QVERIFY(z && z->isVisible());
    QVERIFY(z->windowTitle().startsWith(QLatin1String("Zwischenablage - ")));
    QCOMPARE(z->bildText()->text(), QStringLiteral("Bild  33 x 22 Pixel"));
    QCOMPARE(z->nurText()->toPlainText(), QStringLiteral("Nur Text"));
    // The RTF appears as its plain text, with the bold code removed.
    QCOMPARE(z->formatText()->Text(), QStringLiteral("Fett und mehr"));

    // emptied and read again with the refresh button's procedure
    QApplication::clipboard()->clear();
    // With the clipboard cleared, a re-read empties both text fields, and the image label falls
    // back to the bare "Bild".
    z->einlesen();
    QCOMPARE(z->bildText()->text(), QStringLiteral("Bild"));
    QVERIFY(z->nurText()->toPlainText().isEmpty());
    QVERIFY(z->formatText()->Text().isEmpty());
}

void TestDruckfenster::druckenExternFragtNachDerTextseite()
{
    test::Form1Umgebung u;
    auto f = u.gestartet();
    QVERIFY(f);
    // Starts on the backup page, so external printing first asks to switch to the text page.
    f->Umschalten(Seite::Backup);
    u.fragenVergessen();
    u.dlg.antworte(Antwort::Abbrechen);
    f->befehle().ausfuehren(QString::fromLatin1(ids::mnuDruckenExtern));
    QCOMPARE(u.dlg.fragen().first().zeilen, QStringList{QStringLiteral("Umschalten zur Textseite?")});
    // Answering Abbrechen to the switch question keeps the window on the backup page.
    QCOMPARE(f->seiteaktuell(), Seite::Backup);
}

KM_GUI_TEST_MAIN(TestDruckfenster)
#include "tst_druckfenster.moc"
