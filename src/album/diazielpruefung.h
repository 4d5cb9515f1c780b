#pragma once

// The check of the "Abbrechen" target that the builder shows on request:
// the album folder, the input, the relative and the absolute call, whether
// the file is found and whether it lies on another file system.

#include "base/dialoge.h"

namespace km {

Frage DiaZielPruefung(const QString &eingabe, const QString &albumOrdner);

// The target field is marked while this is false.
bool DiaZielGefunden(const QString &eingabe, const QString &albumOrdner);

} // namespace km
