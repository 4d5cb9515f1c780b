#pragma once

// Rows of the command table for the font formats and the colour marking:
// the command words of the toolbar ("Fett", "Zitat", "Striche", ...), the
// entries of "Schrif&t", the selection and formatting entries of
// "&Bearbeiten" and the window keys F10, Ctrl (released) and Ctrl with the
// numeric-pad minus and plus. The font controller registers them with
// their handlers; the menu "Schrif&t" itself is part of the frame's skeleton.

#include "app/befehlstabelle.h"

#include <QList>

namespace km {

QList<Befehl> SchriftBefehle();
QList<Befehl> FarbBefehle();

// "Unterstrichen" with a tab before "F10" (the key is a window key, not a
// shortcut of the entry, so the caption brings it into the shortcut column).
QString UnterstrichenBeschriftung();
// "2p kleiner" / "2p größer" with their keys (Ctrl with the numeric-pad
// minus / plus, window keys too) in the shortcut column.
QString GroessenBeschriftung(bool groesser);

} // namespace km
