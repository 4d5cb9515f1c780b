#pragma once

// Protected system folders of the file manager. Before any file operation
// the source and the target folder are resolved (symbolic links followed,
// "." and ".." removed) and refused when they lie in a system area.
//
// The system areas are the top-level folders that hold the operating
// system and installed programs:
//   /  (files directly in the root), /bin, /boot, /dev, /etc, /lib, /lib32,
//   /lib64, /libx32, /opt, /proc, /run, /sbin, /snap, /srv, /sys, /usr, /var
// A resolved folder containing "/tmp/" or "/temp/" (any letter case) is
// always allowed.

#include "base/dialoge.h"

#include <QString>

#include <functional>

namespace km {

// The folder with links resolved, in folder form (trailing "/"). The part
// of the path that does not exist yet is appended unresolved to its
// deepest existing folder.
QString OrdnerAufgeloest(const QString &ordner);

// The top-level folder that decides protection ("/usr/" for
// "/usr/share/x/", "/" for the root itself), after resolving; "" when the
// folder is not protected.
QString Systembereich(const QString &ordner);

// The question shown for a protected top-level folder T: OK opens T in the
// file manager.
Frage SystembereichFrage(const QString &bereich);

// Folder_SystembOrdnerTrueFalse: true when the folder lies in a system
// area; the question is then asked (OK returns through oeffnen, which may
// be empty). An empty folder is not protected.
bool Folder_SystembOrdnerTrueFalse(const QString &ordner, Dialoge &dialoge,
                                   const std::function<void(const QString &)> &oeffnen = {});

} // namespace km
