#pragma once

// Rows of the command table that belong to the helper programs and the
// openers: the command word "Hilfsprogramm" (toolbar), "Hilfsprogramm
// starten..." (F7) with "    - Einstellung: Anderes Hilfsprogramm
// wählen..." and "    - Öffnen-Liste..." in "&Ansicht", the submenu
// "Öffnen mit..." of "&Bearbeiten" (items 0 to 4) and "    - Einstellung:
// Anderes Programm wählen..." of "Bildgröße". The helper controller
// registers them with its handlers.

#include "app/befehlstabelle.h"

#include <QList>

namespace km {

QList<Befehl> HilfsprogrammBefehle();

} // namespace km
