/*
 * Paints the search window's small icons in code and looks them up by name. A static table is
 * built on the first call, with each icon painted once through the helpers. Any name the table
 * lacks is passed on to DateiSymbol, which covers the file manager's pictures and what an empty or
 * unknown name gives.
 */
#include "search/ui/suchsymbole.h"

#include "filemanager/ui/dateisymbole.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace km {

namespace {

// A 16 x 16 picture on a transparent ground, painted by `malen`.
QIcon bild(const std::function<void(QPainter &)> &malen)
{
    // A new QPixmap's content is undefined, so it is cleared to transparent before painting.
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    malen(m);
    // The painter is ended before the pixmap is wrapped, so all painting is finished in the icon.
    m.end();
    return QIcon(p);
}

// A rounded label 16 wide and 12 high, centred vertically, with white bold text on the given
// colour.
QIcon schild(const QColor &farbe, const QString &text)
{
    return bild([&](QPainter &m) {
        m.setPen(Qt::NoPen);
        m.setBrush(farbe);
        m.drawRoundedRect(QRectF(0, 2, 16, 12), 3, 3);
        QFont f = m.font();
        // Longer texts get a smaller font to fit 16 pixels: "1KB" (3 characters) is drawn at 7
        // pixels, "?" at 10.
        f.setPixelSize(text.size() > 2 ? 7 : 10);
        f.setBold(true);
        m.setFont(f);
        m.setPen(Qt::white);
        m.drawText(QRectF(0, 2, 16, 12), Qt::AlignCenter, text);
    });
}

// A filled arrow: 0 up, 1 down, 2 right, 3 left.
QIcon pfeil(int richtung, const QColor &farbe)
{
    return bild([&](QPainter &m) {
        QPainterPath w;
        switch (richtung) {
        // Triangles inside the 16 x 16 square. Any direction other than 0, 1 or 2 falls to the
        // default and gives the left arrow.
        case 0: w.moveTo(8, 3), w.lineTo(14, 12), w.lineTo(2, 12); break;
        case 1: w.moveTo(2, 4), w.lineTo(14, 4), w.lineTo(8, 13); break;
        case 2: w.moveTo(4, 2), w.lineTo(13, 8), w.lineTo(4, 14); break;
        default: w.moveTo(12, 2), w.lineTo(12, 14), w.lineTo(3, 8); break;
        }
        w.closeSubpath();
        m.setPen(Qt::NoPen);
        m.setBrush(farbe);
        m.drawPath(w);
    });
}

QIcon haus()
{
    return bild([](QPainter &m) {
        m.setPen(QColor(90, 50, 20));
        m.setBrush(QColor(200, 60, 40));
        QPainterPath dach;
        // The roof is a closed triangle from (1,8) over the peak (8,1) to (15,8). The wall below
        // sits on half-pixel coordinates, so its 1-pixel outline falls on whole pixels with
        // antialiasing on.
        dach.moveTo(1, 8), dach.lineTo(8, 1), dach.lineTo(15, 8);
        dach.closeSubpath();
        m.drawPath(dach);
        m.setBrush(QColor(240, 220, 170));
        m.drawRect(QRectF(3.5, 8.5, 9, 6));
    });
}

// The busy lamp: a round light.
QIcon lampe(const QColor &farbe)
{
    return bild([&](QPainter &m) {
        m.setPen(farbe.darker(160));
        m.setBrush(farbe);
        // The outline is a darker shade of the fill, so the light keeps an edge on light and dark
        // backgrounds.
        m.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    });
}

} // namespace

QIcon SuchSymbol(const QString &name)
{
    // The function-local static is initialised once, on the first call, so every icon here is
    // painted only once and then copied out of the table.
    static const QHash<QString, QIcon> eigene = {
        {QStringLiteral("1KB"), schild(QColor(60, 120, 160), QStringLiteral("1KB"))},
        {QStringLiteral("ICONGELB"), schild(QColor(230, 180, 0), QStringLiteral("▭"))},
        {QStringLiteral("ERNEUERT"), schild(QColor(0, 150, 60), QStringLiteral("✓"))},
        {QStringLiteral("FRAGE"), schild(QColor(220, 0, 0), QStringLiteral("?"))},
        {QStringLiteral("ICONHAUS"), haus()},
        {QStringLiteral("ICONPFEILOBEN"), pfeil(0, QColor(60, 60, 60))},
        {QStringLiteral("ICONPFEILUNTEN"), pfeil(1, QColor(60, 60, 60))},
        {QStringLiteral("PFEILRECHTS"), pfeil(2, QColor(40, 90, 190))},
        {QStringLiteral("PFEILLINKS"), pfeil(3, QColor(40, 90, 190))},
        {QStringLiteral("LEDROT"), lampe(QColor(220, 30, 30))},
        {QStringLiteral("LEDGRUEN"), lampe(QColor(30, 180, 50))},
    };
    const auto it = eigene.constFind(name);
    // The file manager's pictures ("ORDNER", "LOESCHEN") for the rest.
    return it != eigene.constEnd() ? *it : DateiSymbol(name);
}

} // namespace km
