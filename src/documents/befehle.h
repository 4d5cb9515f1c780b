#pragma once

// Rows of the command table that belong to the documents: the entries of
// the "Sicherungskopie" submenu of "&Datei". The other document rows
// ("&Neu", "Ö&ffnen...", "&Speichern", ... and the words "Neu",
// "Speichern") are part of the window's standard table; the document
// controller sets the handlers of all of them.

#include "app/befehlstabelle.h"

#include <QList>

namespace km {

// "mnuSicherungskopieX(0)" ... "(6)" in menu order; `slot` names what the
// controller runs ("sicherungskopieLaden", "sicherungsordner",
// "absatzspeicherSeite", "backupSeite", "merkliste").
QList<Befehl> SicherungskopieBefehle();

} // namespace km
