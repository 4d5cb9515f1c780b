#pragma once

// Rows of the command table that belong to the list page: the word "Liste",
// "Merk-Liste..." of "&Datei" and the list and reading-room entries of
// "&Ansicht". The list controller registers them with its handlers.

#include "app/befehlstabelle.h"

#include <QList>

namespace km {

// The rows of the list page, each with its place in the frame's menus. The
// file menu's entry follows "Öffnen-Liste..." of the documents, which are
// registered first.
QList<Befehl> ListenBefehle();

} // namespace km
