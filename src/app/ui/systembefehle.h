#pragma once

// The window's small commands that reach outside the text: the trash and
// the file manager entries, the system entries and sibling programs of the
// "&?" menu, the search choice, the picture commands of "Bildgröße" and the
// next colour design (Ctrl+F5). Programs always get argument lists.

class QString;

namespace km {

class Form1;

// A system entry ("control", "calc", "taskmgr", "inetcpl", ...): the first
// installed of the Linux programs standing in for it. None installed: a
// note naming them (unless `hinweisWennFehlt` is false); a failed start is
// reported. False when nothing was started.
bool systemprogramm(Form1 &form, const QString &kennung, const QString &was, bool hinweisWennFehlt = true);

void systemBefehleSetzen(Form1 &form);

// "Bildkleiner" (halbieren) and "markiertes Bild" (to "BilderBxHEinstellung"):
// the selected picture of the last text area, scaled through the clipboard.
// False (after a German note) when no picture is selected.
bool markiertesBildSkalieren(Form1 &form, bool halbieren);

} // namespace km
