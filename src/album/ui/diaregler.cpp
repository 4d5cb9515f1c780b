/*
 * A slider widget draws a track and a handle for the current row of a list of a given size, set
 * through setStand. Pressing starts a drag in which the handle follows the mouse, keeping the
 * point where it was grabbed. Releasing turns the handle's left edge into a row through
 * DiaReglerZeile and emits zeileGewaehlt.
 */
#include "album/ui/diaregler.h"

#include "album/diafensterlauf.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace km {

DiaRegler::DiaRegler(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(22);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToolTip(QStringLiteral("Position in der Liste: ziehen und loslassen"));
}

void DiaRegler::setStand(int zeile, int anzahl)
{
    m_zeile = zeile;
    m_anzahl = anzahl;
    update();
}

double DiaRegler::schritt() const
{
    return DiaReglerSchritt(width(), kGriffBreite, m_anzahl);
}

int DiaRegler::griffLinks() const
{
    if (m_ziehen)
        return m_ziehLinks;
    // Outside a drag the handle is clamped so it never runs past the right edge; during a drag the
    // raw mouse position is drawn unclamped.
    return std::min(DiaReglerPosition(m_zeile, schritt()), std::max(0, width() - kGriffBreite));
}

QString DiaRegler::griffText() const
{
    return DiaReglerGriffText(m_zeile, m_anzahl);
}

void DiaRegler::loslassen(int links)
{
    m_ziehen = false;
    const int zeile = DiaReglerZeile(links, schritt(), m_anzahl);
    update();
    // A row of zero or below emits nothing; the handle then falls back to the position last given
    // by setStand.
    if (zeile > 0)
        emit zeileGewaehlt(zeile);
}

QSize DiaRegler::sizeHint() const
{
    return QSize(200, 22);
}

void DiaRegler::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int mitte = height() / 2;
    p.setPen(QColor(90, 90, 110));
    p.drawLine(0, mitte, width(), mitte);
    // With no rows only the track is drawn.
    if (m_anzahl < 1)
        return;
    const QRect griff(griffLinks(), 1, kGriffBreite, height() - 2);
    p.setPen(QColor(40, 40, 60));
    p.setBrush(QColor(200, 200, 215));
    p.drawRect(griff.adjusted(0, 0, -1, -1));
    // The line at the handle's centre marks the position.
    p.setPen(QColor(180, 0, 0));
    p.drawLine(griff.center().x(), griff.top() + 1, griff.center().x(), griff.bottom() - 1);
    const QString text = griffText();
    if (!text.isEmpty()) {
        p.setPen(Qt::black);
        p.drawText(griff, Qt::AlignCenter, text);
    }
}

void DiaRegler::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || m_anzahl < 1)
        return;
    const int links = griffLinks();
    const int x = qRound(e->position().x());
    // A press inside the handle keeps its offset, so the handle does not jump: handle left 40,
    // press at 50 gives offset 10 and drag left 40. A press outside centres the handle under the
    // cursor.
    m_fassStelle = x >= links && x < links + kGriffBreite ? x - links : kGriffBreite / 2;
    m_ziehLinks = x - m_fassStelle;
    m_ziehen = true;
    update();
}

void DiaRegler::mouseMoveEvent(QMouseEvent *e)
{
    if (!m_ziehen)
        return;
    m_ziehLinks = qRound(e->position().x()) - m_fassStelle;
    update();
}

void DiaRegler::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_ziehen)
        return;
    loslassen(qRound(e->position().x()) - m_fassStelle);
}

} // namespace km
