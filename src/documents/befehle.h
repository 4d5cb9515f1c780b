#pragma once

// Rows of the command table for loading, saving and backup copies: the
// "&Datei" entries, their keys and the toolbar words. The window adds the
// ones its table does not have yet and sets their handlers to the
// Dokumentspeicher operations named in `slot`.

#include "app/befehlstabelle.h"

#include <QList>

namespace km {

QList<Befehl> DokumentBefehle();

} // namespace km
