/*
 * Turns a picture name into a 16×16 icon painted at run time. A fixed table maps each known name
 * to a shape, a colour and an optional short text, and malen draws that description onto a
 * transparent pixmap. DateiSymbol keeps every painted result in a per-name cache, so each name is
 * drawn at most once. Unknown names are cached as an empty icon, and empty names yield an empty
 * icon without touching the cache.
 */
#include "filemanager/ui/dateisymbole.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace km {

namespace {

// One table entry: which of the three shapes to paint, its fill colour, the text shown on a badge,
// and a size that only dots use.
struct Bild
{
    enum Form { Punkt, Schild, Ordner } form;
    QColor farbe;
    QString text;
    // Read only in the Punkt case; badges and folders keep the default 8 without using it.
    int groesse = 8; // dots: diameter
};

// The pixmap is filled transparent first, so everything outside the painted shape stays
// see-through in menus and trees.
QIcon malen(const Bild &b)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    switch (b.form) {
    case Bild::Punkt: {
        // The radius is half the diameter, e.g. PUNKTGROSS with 11 gives 5.5, so the dot spans 2.5
        // to 13.5 around the centre (8,8).
        const double r = b.groesse / 2.0;
        m.setPen(Qt::NoPen);
        m.setBrush(b.farbe);
        m.drawEllipse(QPointF(8, 8), r, r);
        break;
    }
    case Bild::Ordner:
        // The outline is the fill colour made darker by factor 150, so light folder colours still
        // get a visible edge.
        m.setPen(b.farbe.darker(150));
        m.setBrush(b.farbe);
        // The half-pixel offsets put the one-pixel outline on pixel centres; the 13×9 body sits
        // under a 6×2 tab at its top left.
        m.drawRect(QRectF(1.5, 4.5, 13, 9));
        m.drawRect(QRectF(1.5, 2.5, 6, 2));
        break;
    case Bild::Schild: {
        m.setPen(Qt::NoPen);
        m.setBrush(b.farbe);
        m.drawRoundedRect(QRectF(0, 2, 16, 12), 3, 3);
        QFont f = m.font();
        // Texts longer than two characters, such as "NEU" or "ALT", get a 7-pixel font so they fit
        // the 16-pixel width; one or two characters get 10 pixels.
        f.setPixelSize(b.text.size() > 2 ? 7 : 10);
        f.setBold(true);
        m.setFont(f);
        m.setPen(Qt::white);
        m.drawText(QRectF(0, 2, 16, 12), Qt::AlignCenter, b.text);
        break;
    }
    }
    return QIcon(p);
}

// Built once on first call and kept for the program's lifetime; entries given without a size keep
// groesse 8.
const QHash<QString, Bild> &bilder()
{
    static const QHash<QString, Bild> b = {
        {QStringLiteral("PUNKTKLEIN"), {Bild::Punkt, QColor(160, 160, 160), {}, 5}},
        {QStringLiteral("PUNKTMITTEL"), {Bild::Punkt, QColor(70, 110, 200), {}, 8}},
        {QStringLiteral("PUNKTGROSS"), {Bild::Punkt, QColor(200, 60, 40), {}, 11}},
        {QStringLiteral("ICONKOPIERER"), {Bild::Schild, QColor(0, 150, 60), QStringLiteral("»")}},
        {QStringLiteral("LOESCHEN"), {Bild::Schild, QColor(120, 120, 120), QStringLiteral("×")}},
        {QStringLiteral("NEUNAME"), {Bild::Schild, QColor(40, 90, 190), QStringLiteral("N")}},
        {QStringLiteral("FRAGEROT"), {Bild::Schild, QColor(220, 0, 0), QStringLiteral("?")}},
        {QStringLiteral("NEU"), {Bild::Schild, QColor(0, 170, 0), QStringLiteral("NEU")}},
        {QStringLiteral("ALT"), {Bild::Schild, QColor(150, 110, 60), QStringLiteral("ALT")}},
        {QStringLiteral("GLEICH"), {Bild::Schild, QColor(90, 90, 160), QStringLiteral("=")}},
        {QStringLiteral("UNDO"), {Bild::Schild, QColor(200, 120, 0), QStringLiteral("↶")}},
        {QStringLiteral("REDO"), {Bild::Schild, QColor(200, 120, 0), QStringLiteral("↷")}},
        {QStringLiteral("GEMERKT"), {Bild::Schild, QColor(230, 180, 0), QStringLiteral("M")}},
        {QStringLiteral("GELESEN"), {Bild::Punkt, QColor(0, 150, 60), {}, 6}},
        {QStringLiteral("MINUS"), {Bild::Schild, QColor(120, 120, 120), QStringLiteral("–")}},
        {QStringLiteral("PUNKTE"), {Bild::Schild, QColor(120, 120, 120), QStringLiteral("…")}},
        {QStringLiteral("ORDNER"), {Bild::Ordner, QColor(240, 200, 80), {}}},
        {QStringLiteral("ORDNEROFFEN"), {Bild::Ordner, QColor(250, 220, 120), {}}},
        {QStringLiteral("ORDNERKLEIN"), {Bild::Ordner, QColor(200, 200, 200), {}}},
        {QStringLiteral("ORDNERGRUEN"), {Bild::Ordner, QColor(120, 200, 100), {}}},
        {QStringLiteral("ICONORDNER-"), {Bild::Ordner, QColor(240, 200, 80), {}}},
        {QStringLiteral("ICONORDNER_"), {Bild::Ordner, QColor(250, 220, 120), {}}},
        {QStringLiteral("ICONORDNERSPEZIAL"), {Bild::Ordner, QColor(120, 160, 230), {}}},
        {QStringLiteral("ICONGRUEN"), {Bild::Ordner, QColor(120, 200, 100), {}}},
        {QStringLiteral("ICONARBEITSPLATZ"), {Bild::Schild, QColor(60, 60, 60), QStringLiteral("▣")}},
        {QStringLiteral("ICONEXTERN"), {Bild::Schild, QColor(60, 120, 160), QStringLiteral("↗")}},
        {QStringLiteral("ICONPAPIERKORB"), {Bild::Schild, QColor(140, 140, 140), QStringLiteral("▿")}},
        {QStringLiteral("ICONPAPIERKORBVOLL"), {Bild::Schild, QColor(90, 90, 90), QStringLiteral("▾")}},
        {QStringLiteral("ICONSUCHE"), {Bild::Schild, QColor(60, 120, 160), QStringLiteral("⌕")}},
        {QStringLiteral("ICONFESTPLATTE"), {Bild::Schild, QColor(90, 90, 110), QStringLiteral("▭")}},
        {QStringLiteral("ICONDISKETTE"), {Bild::Schild, QColor(60, 90, 150), QStringLiteral("▪")}},
        {QStringLiteral("ICONNETZWERK"), {Bild::Schild, QColor(40, 130, 130), QStringLiteral("≋")}},
        {QStringLiteral("ICONCD"), {Bild::Punkt, QColor(170, 170, 200), {}, 13}},
        {QStringLiteral("ICONRAMDISK"), {Bild::Schild, QColor(130, 70, 150), QStringLiteral("R")}},
    };
    return b;
}

} // namespace

// Looks in the cache first, then in the table, and stores whatever it finds, an empty icon
// included, so a repeated unknown name skips the table lookup.
QIcon DateiSymbol(const QString &name)
{
    static QHash<QString, QIcon> fertig;
    // Returns before the cache, so the empty name is never stored.
    if (name.isEmpty())
        return {};
    const auto it = fertig.constFind(name);
    if (it != fertig.constEnd())
        return *it;
    const auto b = bilder().constFind(name);
    const QIcon i = b == bilder().constEnd() ? QIcon() : malen(*b);
    fertig.insert(name, i);
    return i;
}

} // namespace km
