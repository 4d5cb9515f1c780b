#pragma once

// The two commands of the Undo page's button "Undo löschen...": clearing the
// stores (left button) and the maximum count (right button, and the entry
// "Undo...  (max. Anzahl, Absätze)" of the settings menu). Questions go
// through Dialoge.

#include <QString>

namespace km {

class Absatzdatei;
class Dialoge;
class SettingsStore;

// How many typed paragraphs "Nein" keeps.
inline constexpr int kUndoBehalten = 3;

struct UndoLoeschenErgebnis
{
    bool geloescht = false;  // something was cleared: empty the view and fill the page again
    QString fehler;          // error-list message ("" = none)
};

// "Undo löschen...": Ja clears everything, Nein clears the store file and
// keeps the last kUndoBehalten entries of the list, Abbrechen nothing.
UndoLoeschenErgebnis UndoLoeschen(Dialoge &dialoge, SettingsStore &einstellungen, Absatzdatei &datei);

// "Undo, max. Anzahl": asks for a number from 0 to 1000 and, after a
// confirmation, stores it as "UndoMaxAbsätze". True when it was stored.
bool UndoMaximumFragen(Dialoge &dialoge, SettingsStore &einstellungen);

} // namespace km
