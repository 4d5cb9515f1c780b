/*
 * Turns a text document into printed pages and builds the texts around printing. DokumentDrucken
 * clones the document and lays the clone out at screen resolution. It cuts the clone into pages
 * the size of the margin rectangle and paints each page scaled to the device, with the footer from
 * DruckFusszeile below it. The caller's document stays unchanged, and the abort callback can stop
 * the job between pages. DruckVorschau shapes the excerpt that is shown before printing.
 */
#include "output/drucken.h"

#include "base/datumformat.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

#include <memory>

namespace km {

QString DruckFusszeile(const QDateTime &zeit)
{
    // The date part ends in a space, so the time follows it directly, and an 'h' closes the
    // string.
    return DatumFormat(zeit, QStringLiteral("ddd dd.mm.yyyy ")) + DatumFormat(zeit, QStringLiteral("hh:nn")) + QLatin1Char('h');
}

QString DruckVorschau(const QString &klartext, int caret)
{
    const QString strich(30, QLatin1Char('-'));
    // The caret at the end: objects without text (pictures) count in the
    // caret position, not in the plain text.
    const int anhaenge = caret - int(klartext.size());
    const int ende = std::min(int(klartext.size()), caret);
    // When ende is 200 or less, the part before the caret already lies within the first 300
    // characters, so this part stays empty.
    const QString vorCaret = ende > 200 ? klartext.mid(ende - 200, 200) : QString();
    QString s = QStringLiteral("Inhalt:\n") + strich + QLatin1Char('\n') + klartext.left(300) + QStringLiteral("\n...\n...\n...\n")
                + vorCaret + QLatin1Char('\n') + strich;
    if (anhaenge > 0)
        s += QStringLiteral("\n+") + QString::number(anhaenge) + QStringLiteral(" Anhang ohne Text. Tipp: Vorher löschen.");
    return s;
}

DruckErgebnis DokumentDrucken(const QTextDocument &doc, QPagedPaintDevice &geraet, const QDateTime &zeit,
                              const std::function<bool()> &abbrechen, QPointF versatz, const Druckraender &r)
{
    DruckErgebnis e;
    QPainter p;
    if (!p.begin(&geraet))
        return e;
    // These are device pixels per twip. At 1200 dpi, dx is 1200/1440, so the 1200-twip left margin
    // becomes 1000 pixels.
    const double dx = geraet.logicalDpiX() / 1440.0, dy = geraet.logicalDpiY() / 1440.0;
    const QRectF seite(0, 0, geraet.width(), geraet.height());
    // The offsets are taken off the left and top margins and added to the right and bottom edges,
    // so the margins count from the paper's edges and not from the printable area.
    const QRectF text(QPointF(r.links * dx - versatz.x() * dx, r.oben * dy - versatz.y() * dy),
                      QPointF(seite.width() - r.rechts * dx + versatz.x() * dx, seite.height() - r.unten * dy + versatz.y() * dy));
    // When the margins leave no room, nothing is printed and seiten stays 0.
    if (text.width() <= 0 || text.height() <= 0) {
        p.end();
        return e;
    }

    // The text is laid out as on the screen (pixels of 1/96 inch: margins,
    // list indents and pictures keep their proportions) and drawn scaled
    // to the device.
    const double sx = geraet.logicalDpiX() / 96.0, sy = geraet.logicalDpiY() / 96.0;
    std::unique_ptr<QTextDocument> d(doc.clone());
    d->setDocumentMargin(0);
    const QSizeF seitenGroesse(text.width() / sx, text.height() / sy);
    d->setPageSize(seitenGroesse);
    // An empty document still gets one page with its footer.
    const int seiten = std::max(1, d->pageCount());

    QFont fuss(QStringLiteral("Courier New"));
    fuss.setStyleHint(QFont::Monospace);
    fuss.setPointSize(11);
    const QString fussText = DruckFusszeile(zeit);
    // The footer band is as wide as the text and runs from the text rectangle's bottom to the
    // device's bottom edge.
    const QRectF band(text.left(), text.bottom(), text.width(), seite.bottom() - text.bottom());

    for (int n = 0; n < seiten; ++n) {
        if (abbrechen && abbrechen()) {
            e.abgebrochen = true;
            break;
        }
        // A failed newPage ends the job, so seiten counts only the pages that were drawn.
        if (n > 0 && !geraet.newPage())
            break;
        p.save();
        p.setClipRect(text);
        p.translate(text.left(), text.top());
        p.scale(sx, sy);
        // Shifting up by n page heights brings page n of the laid-out clone into the clipped
        // rectangle, and ctx.clip limits the drawing to that slice.
        p.translate(0, -n * seitenGroesse.height());
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = QRectF(0, n * seitenGroesse.height(), seitenGroesse.width(), seitenGroesse.height());
        // Text that has no colour of its own is drawn black, not in the palette's text colour.
        ctx.palette.setColor(QPalette::Text, Qt::black);
        d->documentLayout()->draw(&p, ctx);
        p.restore();
        p.setFont(fuss);
        p.setPen(Qt::black);
        p.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter, fussText);
        p.drawText(band, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Seite ") + QString::number(n + 1));
        ++e.seiten;
    }
    p.end();
    return e;
}

} // namespace km
