#pragma once

// DateiAufLaufwerkSuchen's walking part: a file of a given name in a folder
// tree, and the roots of the drives to search when the old folder does not
// hold it. Walks iteratively, follows no symbolic links and asks
// `abbrechen` every 200 entries (pending input stops the walk).

#include <QString>
#include <QStringList>

#include <functional>

namespace km {

// The first file named `name` (exact name) below `wurzel`, the folder itself
// first; "" when there is none or the walk was stopped (*abgebrochen then
// true).
QString DateiImBaumSuchen(const QString &wurzel, const QString &name, const std::function<bool()> &abbrechen = {},
                          bool *abgebrochen = nullptr);

// The roots to search after the old folder, in order: "/" and every other
// mounted real file system (block devices: USB sticks, further disks);
// pseudo file systems (proc, sysfs, tmpfs, ...) are left out.
QStringList Laufwerkswurzeln();

} // namespace km
