/*
 * Draws a square grid of numbered colour cells that fills the widget, and turns mouse input into
 * cell numbers. setZellen stores the cells and makes them all visible. filtern hides the cells
 * that fail FarbzelleSichtbar, and both trigger a repaint. zellenRechteck and zelleBei map between
 * 1-based cell numbers and pixels, and painting, clicks, hover and tool tips all use them. Hidden
 * cells are painted as plain background, and zelleBei reports 0 for them, so they also ignore the
 * mouse.
 */
#include "accessories/ui/farbgitter.h"

#include "accessories/farbtabelle.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace km {

namespace {

QColor farbe(qint64 wert)
{
    return QColor(Rotanteil(wert), Gruenanteil(wert), Blauanteil(wert));
}

} // namespace

Farbgitter::Farbgitter(QWidget *eltern) : QWidget(eltern)
{
    setMouseTracking(true);
    setMinimumSize(13 * 24, 13 * 24);
}

void Farbgitter::setZellen(const QList<Farbzelle> &zellen)
{
    m_zellen = zellen;
    // The visibility list is rebuilt to the new cell count, so filtern and sichtbar can index both
    // lists the same way.
    m_sichtbar = QList<bool>(zellen.size(), true);
    update();
}

const Farbzelle *Farbgitter::zelle(int nummer) const
{
    // Cell numbers are 1-based; 0, negative numbers and numbers past the end give null.
    if (nummer < 1 || nummer > m_zellen.size())
        return nullptr;
    return &m_zellen.at(nummer - 1);
}

void Farbgitter::filtern(Farbfilter feld, const QString &text)
{
    for (qsizetype i = 0; i < m_zellen.size(); ++i)
        m_sichtbar[i] = FarbzelleSichtbar(m_zellen.at(i), feld, text);
    update();
}

bool Farbgitter::sichtbar(int nummer) const
{
    return nummer >= 1 && nummer <= m_sichtbar.size() && m_sichtbar.at(nummer - 1);
}

QRect Farbgitter::zellenRechteck(int nummer) const
{
    const int k = FarbgitterSeite();
    const int i = nummer - 1;
    // Edges come from the scaled index rather than a fixed cell size, so rounding spreads over the
    // cells and the grid fills the widget exactly: with k = 13 and width 320, cell 14 (row 1,
    // column 0) spans x 0 to 24 and cell 2 spans x 24 to 49.
    const int x0 = (i % k) * width() / k;
    const int y0 = (i / k) * height() / k;
    const int x1 = (i % k + 1) * width() / k;
    const int y1 = (i / k + 1) * height() / k;
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

int Farbgitter::zelleBei(const QPoint &p) const
{
    if (width() <= 0 || height() <= 0 || !rect().contains(p))
        return 0;
    const int k = FarbgitterSeite();
    // Row and column come from scaling the point back: with k = 13 and a 312 x 312 widget, the
    // point (30, 50) lies in row 50*13/312 = 2 and column 30*13/312 = 1, so in cell 2*13+1+1 = 28.
    const int nummer = (p.y() * k / height()) * k + p.x() * k / width() + 1;
    return sichtbar(nummer) ? nummer : 0;
}

void Farbgitter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QFont klein = font();
    // Numbers are drawn two points smaller than the widget font, but never below 6 points.
    klein.setPointSizeF(qMax(6.0, klein.pointSizeF() - 2));
    p.setFont(klein);
    for (const Farbzelle &z : m_zellen) {
        const QRect r = zellenRechteck(z.nummer);
        if (!sichtbar(z.nummer)) {
            p.fillRect(r, palette().window());
            continue;
        }
        p.fillRect(r, farbe(z.wert));
        if (z.nutzer) {
            p.setPen(Qt::black);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        } else {
            // Table cells get white text on dark colours and black text on light ones, judged by
            // grey level; user slots get a black frame and keep the black pen.
            p.setPen(qGray(farbe(z.wert).rgb()) < 128 ? Qt::white : Qt::black);
        }
        p.drawText(r, Qt::AlignCenter, QString::number(z.nummer));
    }
}

void Farbgitter::mousePressEvent(QMouseEvent *e)
{
    const int nummer = zelleBei(e->position().toPoint());
    if (!nummer)
        return;
    // Left clicks count on any visible cell, right clicks only on user slots.
    if (e->button() == Qt::LeftButton)
        emit gewaehlt(nummer);
    else if (e->button() == Qt::RightButton && zelle(nummer)->nutzer)
        emit rechtsGeklickt(nummer);
}

void Farbgitter::mouseMoveEvent(QMouseEvent *e)
{
    const int nummer = zelleBei(e->position().toPoint());
    if (nummer && nummer != m_zuletztGezeigt)
        emit gezeigt(nummer);
    // Storing 0 too means that leaving the grid and returning to the same cell emits gezeigt
    // again.
    m_zuletztGezeigt = nummer;
}

bool Farbgitter::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip) {
        auto *h = static_cast<QHelpEvent *>(e);
        const int nummer = zelleBei(h->pos());
        // The tip shows the cell's name and is bound to the cell's rectangle; off the cells the
        // tip is hidden, and the event is consumed in both cases.
        if (nummer)
            QToolTip::showText(h->globalPos(), zelle(nummer)->name, this, zellenRechteck(nummer));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

} // namespace km
