#pragma once

// Rows of the command table that belong to the output aids: "Drucken...",
// "Drucken extern..." and "Fotografieren... " of "&Datei", and
// "&Zwischenablage..." of "&Bearbeiten". The print controller registers
// them with its handlers; the command word "Drucken" and its key Strg+D are
// rows of the frame.

#include "app/befehlstabelle.h"

#include <QList>

namespace km {

QList<Befehl> DruckBefehle();

} // namespace km
