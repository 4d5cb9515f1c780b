#pragma once

// The update package in the work folder is kept, reused or shown only when
// its SHA-256 is the one the update page lists; otherwise it is deleted.
// The program never starts it.

#include <QString>

namespace km {

enum class Paketpruefung {
    Fehlt,      // no package there
    Stimmt,     // the package matches the listed checksum
    Geloescht,  // it did not match (or no checksum is listed) and was deleted
    NichtGeloescht, // it did not match and could not be deleted
};

// The file's SHA-256 in lower-case hex, "" when it cannot be read.
QString DateiSha256(const QString &pfad);

Paketpruefung UpdatePaketPruefen(const QString &pfad, const QString &pruefsumme);

} // namespace km
