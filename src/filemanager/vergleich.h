#pragma once

// Comparing the files of both panes by their modification time (to the
// second): "NEU" (newer than its counterpart), "ALT" (older), "GLEICH".

#include "filemanager/ordnerliste.h"

#include <QList>
#include <QString>

namespace km {

enum class Vergleichsmarke { Keine, Neu, Alt, Gleich };

// The icon name: "NEU", "ALT", "GLEICH"; "" for Keine (the row keeps its icon).
QString MarkenName(Vergleichsmarke m);

// The outcome for the rows of one list, parallel to them.
struct Vergleichsseite
{
    QList<Vergleichsmarke> marken;
    QList<bool> markiert;
    int neu = 0;
};

struct Vergleichsergebnis
{
    Vergleichsseite seite1, seite2;
    // The pane that gets the focus: the one with more "NEU" rows, 1 on a tie.
    int fokus = 1;
};

// VergleicheBeidseitig: every row whose name is listed on the other side
// too is marked by its time against that file; the others are unmarked
// and keep their icon. Names are matched exactly (file names on Linux may
// differ in letter case only).
Vergleichsergebnis VergleicheBeidseitig(const QList<Dateizeile> &liste1, const QList<Dateizeile> &liste2);

// VergleicheMarkierte: the marked rows of pane P (markiert parallel to
// eigene) against the other list. A marked row without counterpart is
// "NEU" and stays marked; every row of the other list is unmarked, the
// counterparts of marked rows get their mark ("NEU" marked when newer).
Vergleichsergebnis VergleicheMarkierte(const QList<Dateizeile> &eigene, const QList<bool> &markiert,
                                       const QList<Dateizeile> &andere);

} // namespace km
