/*
 * Generates the design pictures procedurally: seamless 256-pixel background tiles from hashed and
 * smoothed noise, separator lines cut from those tiles, and picture buttons, LEDs and arrows drawn
 * on a magenta ground. bauen reads the name and picks the generator. DesignBild caches every
 * result, null ones included, in a static hash by name. BildRegion turns a picture back into a
 * shape by dropping every pixel that matches the top-left one, which for the shaped pictures is
 * the magenta ground.
 */
#include "settings/designbilder.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace km {

namespace {

// The colour around shaped pictures: it stays outside their region.
const QColor kRand(255, 0, 255);

// The backgrounds are tiles of this size; everything on them repeats with
// it, so the tiles join without a seam.
constexpr int kKachel = 256;

// Repeatable noise in 0..1.
double rauschen(int x, int y, quint32 saat)
{
    // Coordinates wrap into 0..255 even when negative, e.g. x = -1 gives ((-1 % 256) + 256) % 256
    // = 255, so the noise repeats with the tile.
    x = ((x % kKachel) + kKachel) % kKachel;
    y = ((y % kKachel) + kKachel) % kKachel;
    // Unsigned multiplication wraps modulo 2^32, which mixes x, y and the seed into one hash. The
    // low 24 bits divided by 0xffffff give a value in 0..1.
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + saat * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0xffffff);
}

// Smooth noise: between the corners of a grid of cells (zx x zy pixels,
// dividing the tile), wrapping at the tile's edge.
double weich(double x, double y, int zx, int zy, quint32 saat)
{
    // px and py are the number of cells across the tile. A cell size that does not divide 256
    // leaves a seam.
    const int px = kKachel / zx, py = kKachel / zy;
    // Example: x = 40 with zx = 16 gives cell gx = 2 and fraction fx = 0.5.
    const int gx = int(std::floor(x / zx)), gy = int(std::floor(y / zy));
    const double fx = x / zx - gx, fy = y / zy - gy;
    // The smoothstep curve maps 0 to 0, 0.5 to 0.5 and 1 to 1, with zero slope at both ends, so
    // the cell borders show no creases.
    const auto s = [](double t) { return t * t * (3 - 2 * t); };
    // Corner indices wrap modulo the cell count, so the corner past the last cell is corner 0 and
    // the tile joins at its edge.
    const auto eck = [&](int i, int j) { return rauschen(((i % px) + px) % px, ((j % py) + py) % py, saat); };
    const double a = eck(gx, gy), b = eck(gx + 1, gy);
    const double c = eck(gx, gy + 1), d = eck(gx + 1, gy + 1);
    // Bilinear blend: first along x on the top and bottom edges of the cell, then between those
    // two along y.
    return (a + (b - a) * s(fx)) + ((c + (d - c) * s(fx)) - (a + (b - a) * s(fx))) * s(fy);
}

QColor mischen(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Fills a b x h picture pixel by pixel from the colour function. Each RGB32 scan line is an array
// of QRgb.
QImage flaeche(int b, int h, const std::function<QColor(int, int)> &farbe)
{
    QImage bild(b, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
        for (int x = 0; x < b; ++x)
            zeile[x] = farbe(x, y).rgb();
    }
    return bild;
}

// Square cells. A call with four arguments, such as weich(x, y, 16, 2), means cell 16 and seed 2.
// The five-argument weich(x, y, 64, 1, 13) uses cells 64 wide and 1 high, so each row varies on
// its own: streaks along x.
double weich(double x, double y, int zelle, quint32 saat) { return weich(x, y, zelle, zelle, saat); }

// A wave along y that repeats `wellen` times per tile.
double welle(double y, int wellen) { return std::sin(y * 2 * M_PI * wellen / kKachel) * 0.5 + 0.5; }

// Every known key gives a 256 x 256 tile. Each uses its own seeds, so the textures differ.
QImage hintergrund(const QString &k)
{
    constexpr int n = kKachel;
    if (k == QLatin1String("GRAU"))
        return flaeche(n, n, [](int x, int y) { return mischen(QColor(212, 212, 210), QColor(196, 196, 194), rauschen(x, y, 1) * 0.6); });
    if (k == QLatin1String("GELB"))
        return flaeche(n, n, [](int x, int y) {
            return mischen(QColor(255, 244, 170), QColor(240, 222, 130), weich(x, y, 16, 2) * 0.7 + rauschen(x, y, 3) * 0.2);
        });
    if (k == QLatin1String("ROSA"))
        return flaeche(n, n, [](int x, int y) { return mischen(QColor(255, 214, 220), QColor(240, 190, 200), weich(x, y, 32, 4)); });
    if (k == QLatin1String("BLAUHELL"))
        return flaeche(n, n, [](int x, int y) {
            return mischen(QColor(206, 226, 250), QColor(170, 200, 240), welle(y, 1) * 0.6 + rauschen(x, y, 5) * 0.2);
        });
    if (k == QLatin1String("JEANS"))
        return flaeche(n, n, [](int x, int y) {
            // Twill: diagonal ribs, a little thread noise.
            const double rippe = ((x + y) % 8 < 4) ? 0.0 : 0.35;
            // (x + y) % 8 makes diagonal bands 4 pixels wide. 8 divides 256, so the ribs continue
            // across the tile edge.
            return mischen(QColor(70, 100, 150), QColor(40, 62, 105), rippe + rauschen(x, y, 6) * 0.35 + weich(x, y, 32, 7) * 0.2);
        });
    if (k == QLatin1String("HOLZHELL") || k == QLatin1String("HOLZRAHMEN")) {
        const bool hell = k == QLatin1String("HOLZHELL");
        const QColor a = hell ? QColor(236, 206, 160) : QColor(150, 96, 52), b = hell ? QColor(206, 166, 112) : QColor(104, 60, 28);
        return flaeche(n, n, [a, b](int x, int y) {
            // Grain along x: rings bent by smooth noise.
            const double ring = welle(y + weich(x, y, 32, 8) * 30.0, 14);
            // 14 waves per tile along y, shifted by up to 30 pixels of smooth noise, bend the
            // stripes into rings.
            return mischen(a, b, ring * 0.7 + rauschen(x, y, 9) * 0.15);
        });
    }
    if (k == QLatin1String("TAPETEBLAU") || k == QLatin1String("TAPETETON")) {
        const bool blau = k == QLatin1String("TAPETEBLAU");
        const QColor grund = blau ? QColor(190, 206, 236) : QColor(226, 204, 180), muster = blau ? QColor(150, 172, 220) : QColor(200, 170, 140);
        return flaeche(n, n, [grund, muster](int x, int y) {
            // Stripes with a diamond in every field.
            const int fx = x % 32, fy = y % 32;
            // 32 divides 256, so there are 8 x 8 fields per tile. Each has a 2-pixel stripe at its
            // left.
            const bool streifen = fx < 2;
            // Pixels whose city-block distance from the field centre (16,16) is below 7 form the
            // diamond.
            const bool raute = std::abs(fx - 16) + std::abs(fy - 16) < 7;
            return mischen(grund, muster, (streifen || raute ? 0.8 : 0.0) + rauschen(x, y, 10) * 0.15);
        });
    }
    if (k == QLatin1String("BUNT"))
        return flaeche(n, n, [](int x, int y) {
            // Hue wanders with smooth noise at low saturation 0.25, and the value stays between
            // 0.94 and 0.99, giving pale shifting colours.
            return QColor::fromHsvF(float(weich(x, y, 64, 11)), 0.25f, float(0.94 + rauschen(x, y, 12) * 0.05));
        });
    if (k == QLatin1String("ALUMINIUM"))
        return flaeche(n, n, [](int x, int y) {
            // Brushed: streaks along x.
            return mischen(QColor(224, 226, 230), QColor(176, 180, 186), weich(x, y, 64, 1, 13) * 0.6 + rauschen(x, y, 14) * 0.15);
        });
    // Unknown keys give a null image, which DesignBild caches and returns.
    return QImage();
}

QImage linie(const QString &k)
{
    const QImage h = hintergrund(k);
    if (h.isNull())
        return h;
    // The line is the top 6 rows of the tile with a light stripe at row 1 and a dark one at row 4.
    // A null tile gives a null line.
    QImage l = h.copy(0, 0, h.width(), 6);
    QPainter p(&l);
    p.setPen(QColor(255, 255, 255, 160));
    p.drawLine(0, 1, l.width(), 1);
    p.setPen(QColor(0, 0, 0, 110));
    p.drawLine(0, 4, l.width(), 4);
    return l;
}

QImage form(int b, int h)
{
    QImage bild(b, h, QImage::Format_RGB32);
    // The magenta fill stays wherever nothing is painted. BildRegion later takes that top-left
    // colour as the outside.
    bild.fill(kRand);
    return bild;
}

QColor knopfFarbe(const QString &k)
{
    if (k == QLatin1String("GRAU"))
        return QColor(200, 200, 204);
    if (k == QLatin1String("HOLZRAHMEN"))
        return QColor(170, 112, 60);
    return QColor(250, 220, 90);
}

QImage knopf(const QString &k, const QString &symbol, bool gedrueckt)
{
    QImage bild = form(36, 36);
    QPainter p(&bild);
    // Without antialiasing, no edge pixel is a blend with magenta, which BildRegion would
    // otherwise count as part of the shape.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor f = knopfFarbe(k);
    QLinearGradient g(0, 0, 0, 36);
    // A pressed button swaps the light: darker at the top, lighter at the bottom.
    g.setColorAt(0, gedrueckt ? f.darker(130) : f.lighter(125));
    g.setColorAt(1, gedrueckt ? f.lighter(110) : f.darker(125));
    QPainterPath rund;
    rund.addRoundedRect(QRectF(1, 1, 34, 34), 7, 7);
    p.fillPath(rund, g);
    p.setPen(f.darker(170));
    p.drawPath(rund);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(Qt::NoBrush);
    // A pressed button's symbol moves 1 pixel right and down.
    const int d = gedrueckt ? 1 : 0;
    if (symbol == QLatin1String("SPEICHERN")) {
        p.drawRect(10 + d, 9 + d, 16, 18);
        p.fillRect(13 + d, 10 + d, 10, 6, QColor(40, 40, 40));
        p.drawRect(13 + d, 20 + d, 10, 6);
    } else if (symbol == QLatin1String("ORDNER")) {
        p.drawPolygon(QPolygon({QPoint(8 + d, 12 + d), QPoint(15 + d, 12 + d), QPoint(17 + d, 14 + d), QPoint(28 + d, 14 + d),
                                QPoint(28 + d, 26 + d), QPoint(8 + d, 26 + d)}));
    } else {
        p.drawRect(11 + d, 9 + d, 12, 18);
        p.drawLine(20 + d, 18 + d, 29 + d, 18 + d);
        p.drawLine(26 + d, 15 + d, 29 + d, 18 + d);
        p.drawLine(26 + d, 21 + d, 29 + d, 18 + d);
    }
    return bild;
}

QImage led(const QColor &f)
{
    QImage bild = form(14, 14);
    QPainter p(&bild);
    // The gradient centre lies up and left of the middle, which puts a highlight on the round
    // light.
    QRadialGradient g(QPointF(5, 5), 8);
    g.setColorAt(0, f.lighter(170));
    g.setColorAt(1, f.darker(140));
    p.setBrush(g);
    p.setPen(f.darker(200));
    p.drawEllipse(1, 1, 11, 11);
    return bild;
}

QImage pfeil(int groesse, bool gedrueckt)
{
    QImage bild = form(groesse, groesse);
    QPainter p(&bild);
    const QColor f = gedrueckt ? QColor(90, 120, 200) : QColor(60, 60, 60);
    p.setBrush(f);
    p.setPen(f);
    const double r = groesse / 4.0;
    // A downward triangle with a quarter-size margin. Example, size 16: r = 4 and the points are
    // (4,6), (12,6) and (8,12).
    p.drawPolygon(QPolygonF({QPointF(r, r * 1.5), QPointF(groesse - r, r * 1.5), QPointF(groesse / 2.0, groesse - r)}));
    return bild;
}

QImage gelbText()
{
    QImage bild = knopf(QStringLiteral("GELB"), QString(), false);
    QPainter p(&bild);
    // The yellow button is drawn without a symbol name, so the frame-and-arrow symbol is painted
    // first and then covered with the flat button colour before the text lines.
    p.fillRect(8, 8, 20, 20, knopfFarbe(QStringLiteral("GELB")));
    p.setPen(QPen(QColor(40, 40, 40), 2));
    // The loop draws lines at y = 11, 15, 19 and 23.
    for (int y = 11; y <= 25; y += 4)
        p.drawLine(10, y, y == 25 ? 20 : 26, y);
    return bild;
}

QImage bauen(const QString &name)
{
    // Suffix roles: "HOLZRAHMENLINIE" gives key "HOLZRAHMEN" and the line picture. A bare "LINIE"
    // gives an empty key and a null image.
    for (const char *rolle : {"HINTERGRUND", "LINIE"}) {
        const QString r = QLatin1String(rolle);
        if (name.endsWith(r)) {
            const QString k = name.left(name.size() - r.size());
            return r == QLatin1String("LINIE") ? linie(k) : hintergrund(k);
        }
    }
    // 3 keys x 3 symbols x 2 endings make 18 button names; '-' is released and '_' pressed. E.g.
    // "GELBORDNER_" gives knopf("GELB", "ORDNER", true).
    for (const char *k : {"GRAU", "GELB", "HOLZRAHMEN"})
        for (const char *s : {"SPEICHERN", "ORDNER", "ENDE"})
            for (const char z : {'-', '_'})
                if (name == QLatin1String(k) + QLatin1String(s) + QLatin1Char(z))
                    return knopf(QLatin1String(k), QLatin1String(s), z == '_');
    if (name == QLatin1String("GELBTEXT"))
        return gelbText();
    if (name == QLatin1String("LEDGRUEN"))
        return led(QColor(40, 200, 60));
    if (name == QLatin1String("LEDROT"))
        return led(QColor(230, 40, 30));
    // The trailing '_' marks the pressed arrow, as on the buttons. The plain arrow is 16 pixels
    // and the mini arrow 10.
    if (name == QLatin1String("PFEIL-") || name == QLatin1String("PFEIL_"))
        return pfeil(16, name.endsWith(QLatin1Char('_')));
    if (name == QLatin1String("ICONPFEILMINI-") || name == QLatin1String("ICONPFEILMINI_"))
        return pfeil(10, name.endsWith(QLatin1Char('_')));
    return QImage();
}

} // namespace

QImage DesignBild(const QString &name)
{
    // Null results are cached as well, so an unknown name is built only once.
    static QHash<QString, QImage> schon;
    const auto it = schon.constFind(name);
    if (it != schon.constEnd())
        return *it;
    const QImage bild = bauen(name);
    schon.insert(name, bild);
    return bild;
}

QRegion BildRegion(const QImage &bild)
{
    QRegion r;
    if (bild.isNull())
        return r;
    // Converting to RGB32 makes each pixel comparable as one 32-bit value.
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    const QRgb rand = b.pixel(0, 0);
    for (int y = 0; y < b.height(); ++y) {
        const auto *zeile = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        int x = 0;
        // Each row splits into runs: border pixels are skipped, then the following non-border
        // pixels become one rectangle 1 pixel high. Example row M M X X X M gives QRect(2, y, 3,
        // 1).
        while (x < b.width()) {
            while (x < b.width() && zeile[x] == rand)
                ++x;
            const int x0 = x;
            while (x < b.width() && zeile[x] != rand)
                ++x;
            if (x > x0)
                r += QRect(x0, y, x - x0, 1);
        }
    }
    return r;
}

} // namespace km
