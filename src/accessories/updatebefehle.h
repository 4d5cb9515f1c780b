#pragma once

// The update commands of the "?" menu.

#include "app/befehlstabelle.h"

#include <QList>

namespace km {

QList<Befehl> UpdateBefehle(const QString &paketName);

} // namespace km
