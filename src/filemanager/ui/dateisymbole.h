#pragma once

// The small row pictures of the file manager by their names ("PUNKTKLEIN",
// "ICONKOPIERER", "NEU", "ALT", "GLEICH", "FRAGEROT", "LOESCHEN",
// "NEUNAME", "UNDO", "REDO", "GEMERKT", "ORDNER", "ICONORDNER-" ...),
// drawn in code.

#include <QIcon>
#include <QString>

namespace km {

// An empty icon for an empty or unknown name.
QIcon DateiSymbol(const QString &name);

} // namespace km
