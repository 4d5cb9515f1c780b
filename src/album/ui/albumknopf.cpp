#include "album/ui/albumknopf.h"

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

} // namespace km
