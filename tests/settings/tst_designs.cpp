/*
 * Checks the design table and the pictures behind it. DesignNr maps the numbers 1 to 22 to table
 * entries and sends any other number to design 1, while NaechstesDesign steps forward and wraps
 * back to 1. The picture helpers are then checked: which designs use pictures or lack buttons,
 * which button set a picture stem falls back to, and whether every name a design can produce loads
 * from DesignBild the same way each time. The last check is how BildRegion cuts a picture's key
 * colour out of its clickable area.
 */
#include "testmain.h"

#include "settings/designbilder.h"
#include "settings/designs.h"

using namespace km;

class TestDesigns : public QObject
{
    Q_OBJECT
private slots:
    void tabelle()
    {
        QCOMPARE(Designs().size(), 22);
        QCOMPARE(DesignNr(1).text, QStringLiteral("Grau Standard                    weiter mit   Strg+F5"));
        // 12632319 is 255 + 192 * 256 + 192 * 65536, the red-lowest packing spelled out for design
        // 21 below. It is the same colour the plan test expects for design 14.
        QCOMPARE(DesignNr(14).farbe, std::optional<int>(12632319));
        QCOMPARE(DesignNr(21).farbe, std::optional<int>(89 + 133 * 256 + 222 * 65536));
        // Design 22 has no colour in the table; the plan takes it from an option.
        QVERIFY(!DesignNr(22).farbe);
        // For design 13 the bild field holds an option name instead of a picture stem.
        QCOMPARE(DesignNr(13).bild, QStringLiteral("FHINTERGRUNDBILD"));
        for (int falsch : {0, 23, -5})
            QCOMPARE(DesignNr(falsch).nummer, 1);
        QCOMPARE(NaechstesDesign(22), 1);
        QCOMPARE(NaechstesDesign(0), 1);
        QCOMPARE(NaechstesDesign(23), 1);
        QCOMPARE(NaechstesDesign(5), 6);
        QVERIFY(IstBilddesign(2) && IstBilddesign(13) && !IstBilddesign(1) && !IstBilddesign(14));
        // DesignOhneKnoepfe is asked with the design's picture stem, not with its number.
        for (int ohne : {5, 12, 13})
            QVERIFY(DesignOhneKnoepfe(DesignNr(ohne).bild));
        QVERIFY(!DesignOhneKnoepfe(DesignNr(6).bild));
        // Names without a button set of their own are mapped to one of the three sets that bilder
        // checks.
        QCOMPARE(DesignKnopfschluessel(QStringLiteral("ROSA")), QStringLiteral("GRAU"));
        QCOMPARE(DesignKnopfschluessel(QStringLiteral("HOLZRAHMEN")), QStringLiteral("HOLZRAHMEN"));
        QCOMPARE(DesignKnopfschluessel(QStringLiteral("JEANS")), QStringLiteral("GELB"));
    }

    // Every picture a design names exists; the same name gives the same picture.
    void bilder()
    {
        // Fixed pictures first, then background and line pictures for the stems of designs 1 to
        // 12, then both the '-' and the '_' variant of each button for every button set.
        QStringList namen{"GELBTEXT", "LEDGRUEN", "LEDROT", "PFEIL-", "PFEIL_", "ICONPFEILMINI-", "ICONPFEILMINI_"};
        for (int d = 1; d <= 12; ++d)
            namen << DesignNr(d).bild + QStringLiteral("HINTERGRUND") << DesignNr(d).bild + QStringLiteral("LINIE");
        namen << QStringLiteral("ALUMINIUMHINTERGRUND");
        for (const char *k : {"GRAU", "GELB", "HOLZRAHMEN"})
            for (const char *s : {"SPEICHERN-", "SPEICHERN_", "ORDNER-", "ORDNER_", "ENDE-", "ENDE_"})
                namen << QLatin1String(k) + QLatin1String(s);
        for (const QString &n : namen) {
            const QImage b = DesignBild(n);
            QVERIFY2(!b.isNull(), qPrintable(n));
            QVERIFY2(b == DesignBild(n), qPrintable(n));
        }
        QVERIFY(DesignBild(QStringLiteral("KEINBILD")).isNull());
        // Pressed and released buttons differ.
        QVERIFY(DesignBild(QStringLiteral("GELBENDE-")) != DesignBild(QStringLiteral("GELBENDE_")));
    }

    void region()
    {
        // Key colour at the top left; the same colour inside makes a hole.
        QImage b(4, 3, QImage::Format_RGB32);
        b.fill(Qt::black);
        b.setPixel(0, 0, qRgb(255, 0, 255));
        b.setPixel(2, 1, qRgb(255, 0, 255));
        const QRegion r = BildRegion(b);
        QVERIFY(!r.contains(QPoint(0, 0)));
        QVERIFY(!r.contains(QPoint(2, 1)));
        QVERIFY(r.contains(QPoint(1, 0)) && r.contains(QPoint(3, 1)) && r.contains(QPoint(0, 2)));
        int flaeche = 0;
        // QRegion iterates over non-overlapping rectangles, so their areas add up to the covered
        // pixel count: 12 pixels minus the two key-coloured ones.
        for (const QRect &q : r)
            flaeche += q.width() * q.height();
        QCOMPARE(flaeche, 12 - 2);
        // A LED is round: its corners are outside.
        const QRegion led = BildRegion(DesignBild(QStringLiteral("LEDROT")));
        QVERIFY(!led.contains(QPoint(0, 13)) && led.contains(QPoint(6, 6)));
        // A null image gives an empty region, not a full one.
        QVERIFY(BildRegion(QImage()).isEmpty());
    }
};

KM_TEST_MAIN(TestDesigns)
#include "tst_designs.moc"
