#pragma once

// The pages of the main window by their numbers (Seiteaktuell).

namespace km {

enum class Seite : int {
    Keine = 0,
    Text = 1,
    Code = 2,
    Einstellungen = 4,
    Hilfe = 5,
    Einfuegen = 6,
    Fehler = 7,
    Undo = 10,
    Backup = 11,
    Web = 12,
};

} // namespace km
