// The window photo's file and what the clipboard window reads of the
// clipboard's formats.

#include "testmain.h"

#include "output/fensterfoto.h"
#include "output/zwischenablageinhalt.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTime>

using namespace km;

namespace {

// Encodes a w x h red image as PNG bytes in memory, ready to use as a clipboard format's payload.
QByteArray png(int w, int h)
{
    QImage b(w, h, QImage::Format_RGB32);
    b.fill(Qt::red);
    QByteArray d;
    QBuffer puffer(&d);
    puffer.open(QIODevice::WriteOnly);
    b.save(&puffer, "PNG");
    return d;
}

} // namespace

class TestAusgabehilfen : public QObject
{
    Q_OBJECT
private slots:
    void fotoWirdBitmapImArbeitsordner();
    void fotoOhneBildIstEinFehler();
    void zwischenablage_data();
    void zwischenablage();
    void titelUndBildText();
};

void TestAusgabehilfen::fotoWirdBitmapImArbeitsordner()
{
    QTemporaryDir d;
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    // The "arbeit" folder does not exist in the fresh temporary folder, so the load below only
    // works if saving creates it.
    const Ergebnis<QString> eins = FotoSpeichern(bild, d.filePath(QStringLiteral("arbeit")));
    const Ergebnis<QString> zwei = FotoSpeichern(bild, d.filePath(QStringLiteral("arbeit")));
    QVERIFY(eins.ok() && zwei.ok());
    QVERIFY(eins.wert() != zwei.wert()); // a fresh name each time
    QCOMPARE(QFileInfo(eins.wert()).absolutePath(), d.filePath(QStringLiteral("arbeit")));
    QVERIFY(eins.wert().endsWith(QLatin1String(".bmp")));
    QImage gelesen;
    QVERIFY(gelesen.load(eins.wert(), "BMP"));
    QCOMPARE(gelesen.size(), QSize(40, 30));
    // BMP keeps colours exactly, so the pixel can be compared with an exact match.
    QCOMPARE(gelesen.pixelColor(5, 5), QColor(Qt::blue));
}

void TestAusgabehilfen::fotoOhneBildIstEinFehler()
{
    QTemporaryDir d;
    // A null image yields an error with a message and leaves the folder without files.
    const Ergebnis<QString> e = FotoSpeichern(QImage(), d.path());
    QVERIFY(!e.ok());
    QVERIFY(!e.fehler().text.isEmpty());
    QCOMPARE(QDir(d.path()).entryList(QDir::Files).size(), 0);
}

void TestAusgabehilfen::zwischenablage_data()
{
    // The typen and daten columns run in parallel, one MIME type per payload. The remaining
    // columns are what ZwischenablageLesen should extract.
    QTest::addColumn<QStringList>("typen");
    QTest::addColumn<QList<QByteArray>>("daten");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QSize>("bild");
    QTest::newRow("leer") << QStringList() << QList<QByteArray>() << QString() << QByteArray() << QSize();
    QTest::newRow("nur text") << QStringList{QStringLiteral("text/plain")} << QList<QByteArray>{"Grüße"}
                              << QStringLiteral("Grüße") << QByteArray() << QSize();
    QTest::newRow("rtf als text/rtf")
        << QStringList{QStringLiteral("text/plain"), QStringLiteral("text/rtf")}
        << QList<QByteArray>{"a", "{\\rtf1 a}"} << QStringLiteral("a") << QByteArray("{\\rtf1 a}") << QSize();
    // RTF is accepted under either MIME name.
    QTest::newRow("rtf als application/rtf (LibreOffice)")
        << QStringList{QStringLiteral("application/rtf")} << QList<QByteArray>{"{\\rtf1 b}"} << QString()
        << QByteArray("{\\rtf1 b}") << QSize();
    QTest::newRow("bild mit text")
        << QStringList{QStringLiteral("image/png"), QStringLiteral("text/plain")}
        << QList<QByteArray>{png(12, 7), "Bildunterschrift"} << QStringLiteral("Bildunterschrift") << QByteArray()
        << QSize(12, 7);
    // Bytes that do not decode give a null image, which shows up as an invalid QSize.
    QTest::newRow("kaputtes bild") << QStringList{QStringLiteral("image/png")} << QList<QByteArray>{"kein png"}
                                   << QString() << QByteArray() << QSize();
}

void TestAusgabehilfen::zwischenablage()
{
    QFETCH(QStringList, typen);
    QFETCH(QList<QByteArray>, daten);
    QFETCH(QString, text);
    QFETCH(QByteArray, rtf);
    QFETCH(QSize, bild);
    QMimeData m;
    for (int i = 0; i < typen.size(); ++i)
        m.setData(typen.at(i), daten.at(i));
    const ZwischenablageInhalt z = ZwischenablageLesen(&m);
    QCOMPARE(z.text, text);
    QCOMPARE(z.rtf, rtf);
    // A null image is mapped to an invalid QSize so that it compares equal to the expected
    // QSize().
    QCOMPARE(z.bild.isNull() ? QSize() : z.bild.size(), bild);
}

void TestAusgabehilfen::titelUndBildText()
{
    // Hours, minutes and seconds are each zero-padded to two digits.
    QCOMPARE(ZwischenablageTitel(QTime(9, 5, 7)), QStringLiteral("Zwischenablage - 09:05:07"));
    QCOMPARE(ZwischenablageBildText(QImage()), QStringLiteral("Bild"));
    // There are two spaces after "Bild", and a null image gives the bare word.
    QCOMPARE(ZwischenablageBildText(QImage(640, 480, QImage::Format_RGB32)), QStringLiteral("Bild  640 x 480 Pixel"));
    // A null MIME pointer is accepted and produces empty text.
    QCOMPARE(ZwischenablageLesen(nullptr).text, QString());
}

KM_TEST_MAIN(TestAusgabehilfen)
#include "tst_ausgabehilfen.moc"
