#pragma once

// The window keys of the main window: which row of the command table a key
// release runs, given where the window stands. The window's key filter
// passes every key release here before the focused control has finished
// with it.

#include "app/seite.h"

#include <QString>

namespace km {

struct Tastenlage
{
    Seite seite = Seite::Text;      // Seiteaktuell
    bool zweitfenster = false;      // the side panel is shown
    bool farbfueller = false;       // Farbfueller: Ctrl release colours the selection
};

// Qt key code and modifiers of a key release -> the id of the row to run,
// or "" when the window leaves the key to the control. `keypad` is true for
// keys of the numeric pad.
QString fenstertaste(int key, bool ctrl, bool shift, bool alt, bool keypad, const Tastenlage &lage);

// After every handled key (except when Esc only hid the progress bar) the
// document's change guard is set to "1" and, while there are unsaved
// changes, the save indicator goes to state 1.
bool nachTasteAufraeumen(const QString &id, bool escNurFortschritt);

} // namespace km
