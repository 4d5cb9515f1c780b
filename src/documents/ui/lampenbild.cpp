/*
 * Turns a named status lamp into a square pixmap of the given edge length.
 */
#include "documents/ui/lampenbild.h"

#include "documents/anzeige.h"

#include <QPainter>
#include <QSvgRenderer>

namespace km {

QPixmap LampenBild(const QString &name, int groesse)
{
    QSvgRenderer svg(LampenSvg(name));
    QPixmap bild(groesse, groesse);
    // The fill stays in place when the SVG is invalid, so the picture is transparent.
    bild.fill(Qt::transparent);
    if (svg.isValid()) {
        QPainter p(&bild);
        svg.render(&p);
    }
    return bild;
}

} // namespace km
