#pragma once

// Folder memory places of the file manager: place i keeps a folder of pane
// 1 under "Recent" + (2i - 1) and one of pane 2 under "Recent" + 2i in
// "Recent_OrdnerMerkerAB" (fixed places, never renumbered), and the
// captions of the "&Datei" menu entries that show them.

#include <QString>

namespace km {

class SettingsStore;

struct Ordnerpaar
{
    QString ordner1;
    QString ordner2;
};

Ordnerpaar OrdnerMerkerLesen(const SettingsStore &store, int platz);
void OrdnerMerkerSpeichern(SettingsStore &store, int platz, const Ordnerpaar &paar);
void OrdnerMerkerLoeschen(SettingsStore &store, int platz);

// "M" + i + "   " + last folder names + TAB + the shortened paths.
QString OrdnerMerkerBeschriftung(int platz, const Ordnerpaar &paar);
// i + ". Merken in M" + i + "... " + last folder names + TAB + paths.
QString MerkenInBeschriftung(int platz, const Ordnerpaar &paar);
// The path label while the mouse is over slot picture k: "M" + k + ": " +
// the last folder name + "?" ("noch Leer" for a missing value).
QString MerkplatzHinweis(int platz, const QString &ordner);

} // namespace km
