#pragma once

// The interruption question of the file manager's long loops (listing,
// marking, the file operations): asked after Esc or pending input.

#include "base/dialoge.h"

#include <QString>

namespace km {

// WeiterFrage: the message and a blank line (when given), then
// "Der Vorgang wurde durch eine Eingabe unterbrochen.", a blank line and
// "Weiter?"; OK/Abbrechen.
Frage WeiterFrage(const QString &meldung = QString());
// Asks it; true when the loop goes on.
bool WeiterFragen(Dialoge &dialoge, const QString &meldung = QString());

} // namespace km
