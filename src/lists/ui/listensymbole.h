#pragma once

// The small row pictures of the lists ("GEMERKT", "GELOESCHT", "FRAGEROT",
// ...) by their names, drawn from the platform style: one place for the
// open-list dialog, the list page and the address drop list.

#include <QIcon>
#include <QString>

namespace km {

// An empty icon for an empty or unknown name.
QIcon ListenSymbol(const QString &name);

} // namespace km
