#pragma once

// The file menu's commands "Datei merken" and "Ordner merken" and the click
// on an entry of the folder list. The window plays the sound "standard",
// shows the message and re-reads the menu of the list afterwards.

#include "base/dialoge.h"

#include <QString>

namespace km {

class SettingsStore;

struct MerkErgebnis
{
    bool gemerkt = false;   // the list was written
    bool schon = false;     // the entry was remembered before (it moved to the top)
    Frage meldung;          // information to show (empty titel: none)
    QString fehler;         // error-list line when the store refused a step
};

// "Datei merken" for the open document `buch` (the web page is handled by
// the caller, which remembers the page instead).
MerkErgebnis DateiMerken(SettingsStore &store, const QString &buch);

// "Ordner merken": the folder is the address line's text up to and including
// its last "/"; while the web page shows a web address the folder is the
// text "Kein Ordner, Internetseite".
MerkErgebnis OrdnerMerken(SettingsStore &store, const QString &adresszeile, bool webseiteGezeigt);

// A click on an entry of the "Ordner-Liste": the proposed file of the
// file-open dialog (the folder followed by "Datei auswählen").
QString OrdnerListeDialogStart(const QString &ordnerEintrag);

} // namespace km
