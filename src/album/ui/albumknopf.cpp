#include "album/ui/albumknopf.h"

#include <QGridLayout>
#include <QMouseEvent>

namespace km {

AlbumKnopf::AlbumKnopf(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    // Long captions may be cut when the window is narrow: the window must
    // fit a 1280-pixel screen; with room the button shows its whole text.
    setMinimumWidth(40);
}

void AlbumKnopf::setFarbe(const QString &farbe)
{
    if (m_farbe == farbe)
        return;
    m_farbe = farbe;
    setStyleSheet(farbe.isEmpty() ? QString() : QStringLiteral("QPushButton { background: %1; }").arg(farbe));
}

void AlbumKnopf::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton && rect().contains(e->position().toPoint())) {
        emit rechtsGeklickt();
        return;
    }
    QPushButton::mouseReleaseEvent(e);
}

Knopfraster::Knopfraster(QWidget *eltern, int spalten)
    : m_eltern(eltern), m_layout(new QGridLayout), m_spalten(qMax(1, spalten))
{
}

AlbumKnopf *Knopfraster::knopf(const QString &text)
{
    auto *k = new AlbumKnopf(text, m_eltern);
    m_layout->addWidget(k, m_platz / m_spalten, m_platz % m_spalten);
    ++m_platz;
    return k;
}

} // namespace km
