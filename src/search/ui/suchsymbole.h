#pragma once

// The small pictures of the search window by their names ("ORDNER", "1KB",
// "ICONGELB", "ERNEUERT", "FRAGE", "LOESCHEN", "ICONHAUS", the header
// arrows "ICONPFEILOBEN", "ICONPFEILUNTEN", "PFEILRECHTS", "PFEILLINKS",
// the busy lamp "LEDROT" and "LEDGRUEN"), drawn in code.

#include <QIcon>
#include <QString>

namespace km {

// An empty icon for an empty or unknown name.
QIcon SuchSymbol(const QString &name);

} // namespace km
