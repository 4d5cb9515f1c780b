#pragma once

// Rows of the command table that belong to the settings file: reading,
// writing and opening it from "&Datei" > "Einstellungen". The settings
// controller registers them with the wipe and the shutdown-wipe switch.

#include "app/befehlstabelle.h"

#include <QList>

namespace km {

QList<Befehl> EinstellungsBefehle();

} // namespace km
