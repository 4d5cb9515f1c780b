#pragma once

// Reading a folder for the album and slide-show pages without the window:
// the files that pass the filter, in name order (A-Z, letter case ignored).

#include "album/seitenablauf.h"

namespace km {

struct Bilderordner
{
    QList<Bildzeile> zeilen;     // every row counts (none is "marked")
    qsizetype dateienImOrdner = 0;
    bool lesbar = false;         // false: the folder does not exist or cannot be read
};

// Files only (no folders), symbolic links not followed into folders.
Bilderordner BilderordnerLesen(const QString &ordner, const QString &filterzeile);

} // namespace km
