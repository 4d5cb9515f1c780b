// What applying a design puts on the window, and the window's design menu
// and Strg+F5.

#include "testmain.h"
#include "form1umgebung.h"

#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "settings/designplan.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"
#include "settings/ui/designbefehle.h"
#include "settings/ui/designcontroller.h"

#include <QFile>
#include <QTemporaryDir>

using namespace km;

namespace {

// Produces a picture file of exactly groesse bytes that still loads as an 8×8 image. It saves a
// small BMP and then grows the file with resize, so the byte limit can be tested at its exact
// boundary without a real large picture.
QString dateiMitGroesse(const QTemporaryDir &d, const QString &name, qint64 groesse)
{
    const QString pfad = d.filePath(name);
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    bild.save(pfad, "BMP");
    QFile f(pfad);
    f.open(QIODevice::ReadWrite);
    f.resize(groesse); // a BMP reader ignores what follows the pixels
    return pfad;
}

} // namespace

class TestDesignplan : public QObject
{
    Q_OBJECT
private slots:
    void planJeDesign_data();
    void planJeDesign();
    void eigenesBildHoechstensZweiMillionenBytes();
    void ablehnungsText();
    void fensterMenueUndStrgF5();
};

// Columns: the design number asked for, the number the plan actually applies, whether it uses a
// picture, whether it shows buttons, and a colour that is left unchecked when it is an invalid
// QColor.
void TestDesignplan::planJeDesign_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<int>("angewandt");
    QTest::addColumn<bool>("bild");
    QTest::addColumn<bool>("knoepfe");
    QTest::addColumn<QColor>("farbe");
    // Numbers outside 1 to 22 are not rejected: both 0 and 23 become design 1, which has neither a
    // picture nor buttons.
    QTest::newRow("0 wird 1") << 0 << 1 << false << false << QColor();
    QTest::newRow("23 wird 1") << 23 << 1 << false << false << QColor();
    QTest::newRow("Jeans mit Knoepfen") << 6 << 6 << true << true << QColor();
    QTest::newRow("Blau ohne Knoepfe") << 5 << 5 << true << false << QColor();
    QTest::newRow("Aluminium ohne Knoepfe") << 12 << 12 << true << false << QColor();
    QTest::newRow("Rosa flach") << 14 << 14 << false << false << QColor(255, 192, 192);
    QTest::newRow("Tagesguckblau") << 21 << 21 << false << false << QColor(89, 133, 222);
    // Design 22 takes its colour from the FarbeAndere option, which planJeDesign sets to
    // Farbnummer(1, 2, 3) before every row, hence QColor(1, 2, 3).
    QTest::newRow("Andere Farbe") << 22 << 22 << false << false << QColor(1, 2, 3);
}

void TestDesignplan::planJeDesign()
{
    QFETCH(int, nummer);
    QFETCH(int, angewandt);
    QFETCH(bool, bild);
    QFETCH(bool, knoepfe);
    QFETCH(QColor, farbe);
    QTemporaryDir d;
    SettingsStore store(d.filePath(QStringLiteral("s.sqlite")));
    QVERIFY(optionSchreiben(store, QStringLiteral("FarbeAndere"), QString::number(Farbnummer(1, 2, 3))));
    const DesignPlan p = DesignPlanen(nummer, store);
    QCOMPARE(p.nummer, angewandt);
    QCOMPARE(p.bild, bild);
    QCOMPARE(p.knoepfe, knoepfe);
    // Design 13 loads its picture from the FHINTERGRUNDBILD option, which is not set here, so only
    // the other picture designs must carry a loaded background.
    if (bild && angewandt != 13)
        QVERIFY(!p.hintergrund.isNull());
    if (farbe.isValid())
        QCOMPARE(p.farbe, farbe);
    // Planning any listed number, the out-of-range ones included, reports no error.
    QVERIFY(p.fehler.isEmpty());
}

void TestDesignplan::eigenesBildHoechstensZweiMillionenBytes()
{
    QTemporaryDir d;
    SettingsStore store(d.filePath(QStringLiteral("s.sqlite")));
    // The limit is inclusive: a file of exactly 2,000,000 bytes is taken, and one byte more is
    // refused.
    const QString genau = dateiMitGroesse(d, QStringLiteral("genau.bmp"), 2000000);
    QVERIFY(optionSchreiben(store, QStringLiteral("FHINTERGRUNDBILD"), genau));
    DesignPlan p = DesignPlanen(13, store);
    QVERIFY(p.fehler.isEmpty());
    QCOMPARE(p.hintergrund.size(), QSize(8, 8));
    // Design 13 shows no buttons even when its picture loads.
    QVERIFY(!p.knoepfe);
    // At the limit HintergrundbildAblehnung returns no question, which matches what DesignPlanen
    // accepted just above.
    QVERIFY(!HintergrundbildAblehnung(genau, 2000000));

    const QString zuGross = dateiMitGroesse(d, QStringLiteral("gross.bmp"), 2000001);
    QVERIFY(optionSchreiben(store, QStringLiteral("FHINTERGRUNDBILD"), zuGross));
    p = DesignPlanen(13, store);
    // A refused picture gives the error text with the file path appended directly, and it leaves
    // no background.
    QCOMPARE(p.fehler, QStringLiteral("..... = Design-Auswahl, Hintergrundbild, Bilddatei zu groß.") + zuGross);
    QVERIFY(p.hintergrund.isNull());
}

void TestDesignplan::ablehnungsText()
{
    const std::optional<Frage> f = HintergrundbildAblehnung(QStringLiteral("/b/x.jpg"), 3456789);
    QVERIFY(f);
    QCOMPARE(f->titel, QStringLiteral("Kritzmappe3 - Hintergrund-Bild"));
    // 3,456,789 bytes are shown as 3.456 KB: the size in thousands with a dot as grouping, with
    // the remaining 789 bytes dropped rather than rounded up.
    QCOMPARE(f->zeilen.first(), QStringLiteral("/b/x.jpg = 3.456 KB"));
    QCOMPARE(f->zeilen.at(2), QStringLiteral("Hinweis: Die Datei ist zu groß."));
}

void TestDesignplan::fensterMenueUndStrgF5()
{
    test::Form1Umgebung u;
    // Design 22 is stored before the window starts, so the controller must apply it at startup.
    QVERIFY(optionSchreiben(u.store, QStringLiteral("Design"), QStringLiteral("22")));
    auto f = u.gestartet();
    QVERIFY(f);
    auto *d = f->findChild<DesignController *>();
    QVERIFY(d);
    QCOMPARE(d->angewandt(), 22);
    Befehlstabelle &t = f->befehle();
    QVERIFY(t.sichtbar(QString::fromLatin1(ids::mnuDesign)));
    QCOMPARE(t.menue(QString::fromLatin1(ids::mnuDesign)).size(), 22);
    // Collects the design rows that carry a check mark; after each change exactly one row should.
    const auto markiert = [&t] {
        QList<int> m;
        for (int n = 1; n <= 22; ++n)
            if (t.finde(DesignZeile(n))->markiert())
                m << n;
        return m;
    };
    QCOMPARE(markiert(), QList<int>{22});
    // Strg+F5 from 22 wraps to 1, and goes on to 2
    QVERIFY(t.ausfuehren(t.tastenBefehl(QStringLiteral("Ctrl+F5"))));
    QCOMPARE(optionZahl(u.store, QStringLiteral("Design")), 1);
    QCOMPARE(d->angewandt(), 1);
    QVERIFY(t.ausfuehren(QString::fromLatin1(ids::NaechstesDesign)));
    QCOMPARE(d->angewandt(), 2);
    // Design 2 is a picture design, so the window brush now holds a texture instead of a flat
    // colour.
    QVERIFY(f->palette().brush(QPalette::Window).textureImage().width() > 0);
    // a flat design from the menu
    QVERIFY(t.ausfuehren(DesignZeile(17)));
    QCOMPARE(markiert(), QList<int>{17});
    QCOMPARE(f->palette().color(QPalette::Window), QColor(192, 255, 192));
    // "Anderes Hintergrundbild..." with a file that is too large changes nothing
    QTemporaryDir dir;
    // Clears the questions recorded so far, so that first() below is the refusal of the chosen
    // file.
    u.fragenVergessen();
    u.dlg.dateiAntwort(dateiMitGroesse(dir, QStringLiteral("gross.jpg"), 2000001));
    // The queued answers feed the file dialog first and then the refusal note, in the order they
    // are asked.
    u.dlg.antworte(Antwort::OK);
    QVERIFY(t.ausfuehren(DesignZeile(13)));
    QCOMPARE(u.dlg.fragen().first().zeilen.at(2), QStringLiteral("Hinweis: Die Datei ist zu groß."));
    // The refused picture changes neither the stored design nor the FHINTERGRUNDBILD option.
    QCOMPARE(optionZahl(u.store, QStringLiteral("Design")), 17);
    QCOMPARE(optionLesen(u.store, QStringLiteral("FHINTERGRUNDBILD")), QString());
}

KM_GUI_TEST_MAIN(TestDesignplan)
#include "tst_designplan.moc"
