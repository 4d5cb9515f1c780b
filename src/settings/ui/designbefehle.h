#pragma once

// Rows of the command table that belong to the window designs: the 22
// items of "Desig&n". The design controller registers them.

#include "app/befehlstabelle.h"

#include <QList>

namespace km {

QList<Befehl> DesignBefehle();
// The id of design item n (1..22).
QString DesignZeile(int nummer);

} // namespace km
