#pragma once

// The file manager's helper program (F7, "HilfsprogrammAB"): the standard
// program when none is chosen, and the caption of its menu entry.

#include <QString>
#include <QStringList>

namespace km {

// The candidates for the standard helper program, in the order they are
// tried: a screenshot tool, a text editor, a paint program.
QStringList StandardHilfsprogrammKandidaten();

// mHilfsprogramm_exe: "Hilfsprogramm:" in the caption becomes
// "Hilfsprogramm > " + the program's file name; a caption already changed
// stays. An empty file name leaves the caption.
QString HilfsprogrammBeschriftung(const QString &beschriftung, const QString &dateiname);

} // namespace km
