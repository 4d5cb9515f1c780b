#pragma once

// Rows of the command table that belong to the shortcuts: the program
// symbol toggles at the end of "Einstellungen" (desktop, autostart, start
// menu, applications list) and "Datei-Verknüpfung erstellen...  (startet
// Datei + Programm)" of "&Bearbeiten".

#include "app/befehlstabelle.h"

#include <QList>

namespace km {

QList<Befehl> VerknuepfungBefehle();

} // namespace km
