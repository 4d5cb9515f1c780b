#pragma once

// The window's small commands that reach outside the text: the trash and
// the file manager entries, the system entries and sibling programs of the
// "&?" menu, the search choice, the picture commands of "Bildgröße" and the
// next colour design (Ctrl+F5). Programs always get argument lists.

namespace km {

class Form1;

void systemBefehleSetzen(Form1 &form);

// "Bildkleiner" (halbieren) and "markiertes Bild" (to "BilderBxHEinstellung"):
// the selected picture of the last text area, scaled through the clipboard.
// False (after a German note) when no picture is selected.
bool markiertesBildSkalieren(Form1 &form, bool halbieren);

} // namespace km
