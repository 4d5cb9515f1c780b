#include "album/ui/albumknopf.h"

#include <QGridLayout>
#include <QMouseEvent>

namespace km {

AlbumKnopf::AlbumKnopf(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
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
