#pragma once

// Rows of the command table that belong to the documents: the words "Neu"
// and "Speichern", the load and save entries and the file lists of
// "&Datei", the "Sicherungskopie" submenu and the external preview. The
// document controller registers them with its handlers; tests build the
// whole table with them.

#include "app/befehlstabelle.h"

#include <QList>

namespace km {

// Every row of the documents, each with its place in the frame's menus.
QList<Befehl> DokumentBefehle();

// "mnuSicherungskopieX(0)" ... "(6)" in menu order; `slot` names what the
// controller runs ("sicherungskopieLaden", "sicherungsordner",
// "absatzspeicherSeite", "backupSeite", "merkliste").
QList<Befehl> SicherungskopieBefehle();

// The paragraph undo store's own rows: "Undo-Seite  (Absatzkopie)" in
// "&Ansicht" and "Undo...  (max. Anzahl, Absätze)" in "Einstellungen" (its
// entry of the "Sicherungskopie" submenu is one of the rows above).
QList<Befehl> AbsatzBefehle();

} // namespace km
