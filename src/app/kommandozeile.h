#pragma once

// The file named on the command line.

#include <QString>

namespace km {

// Absolute against the working folder of the start (a "file:" address
// becomes its local path; "" stays ""), so that it names the same file
// whatever the working folder is later.
QString Kommandozeilenpfad(const QString &argument);

} // namespace km
