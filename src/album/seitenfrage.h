#pragma once

// The questions and messages of the page runs as data for Dialoge.

#include "base/dialoge.h"

namespace km {

// A box with the given title (the product name when empty), lines, buttons
// and icon; the last button is preselected.
Frage SeitenFrage(const QStringList &zeilen, Knoepfe knoepfe, Symbol symbol, const QString &titel = QString());

} // namespace km
