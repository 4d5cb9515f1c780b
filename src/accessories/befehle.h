#pragma once

// Rows of the command table that belong to the accessories: the colour
// names window "Farbnamen  Tafel mit Umrechnungen..." of the "?" menu.

#include "app/befehlstabelle.h"

#include <QList>

namespace km {

QList<Befehl> ZubehoerBefehle();

} // namespace km
