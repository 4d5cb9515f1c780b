#pragma once

// The main window's row of the two-folder file manager: the command word
// "KopierenAB" (toolbar, pop-up list) shows the window. The file manager's
// controller registers it with its handler.

#include "app/befehlstabelle.h"

#include <QList>

namespace km {

QList<Befehl> DateimanagerBefehle();

} // namespace km
