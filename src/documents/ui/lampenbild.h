#pragma once

#include <QPixmap>
#include <QString>

namespace km {

// The status lamps ("ICONLEDROT", "ICONLEDGELB", ...) drawn at the given
// size; an unknown name gives a transparent picture.
QPixmap LampenBild(const QString &name, int groesse);

} // namespace km
