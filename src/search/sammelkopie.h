#pragma once

// "Sammelfunktion": copies of result files collected into one new dated
// folder beside (or, for the root, inside) a folder the user picks. Each
// file goes into a folder named like its own folder; a name that is taken
// there - by an earlier copy of this run or by a file already present -
// gets the file manager's numbered copy name. Copies never replace a file:
// the file manager's file step creates every target exclusively.

#include "base/dialoge.h"
#include "filemanager/dateischritt.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace km {

// The opening question: Ja = all rows, Nein = the marked rows.
Frage SammelFrage();
// Nein while no marked row names a file.
Frage KeineMarkiertenMeldung();
// The prompt of the folder dialog.
QString SammelOrdnerTitel();

// Does a row path count as a file to collect (not empty, not a folder row)?
bool SammelPfad(const QString &pfad);

// The collection folder Z: the chosen folder without its trailing "/",
// directly followed by the date as "yyyy-mm-dd-ddd", and "/". For the root
// folder "/" the dated folder lies inside it ("/2026-12-14-Mo/").
QString SammelZiel(const QString &gewaehlt, const QDateTime &heute);

struct Sammelplan
{
    QString ziel;          // Z, with a trailing "/"
    QStringList quellen;   // parallel to ziele
    QStringList ziele;
    QStringList ordner;    // folders to create below Z, in order
    int uebersprungen = 0; // rows left out (folder rows, files of the chosen folder)
};

// The pairs for the row paths: folder rows and empty paths are skipped,
// and so are files whose folder is the chosen one (ignoring case). The
// target is Z + the name of the file's own folder + "/" + its name, a
// taken name replaced by the numbered copy name.
Sammelplan SammelPlanen(const QStringList &pfade, const QString &gewaehlt, const QDateTime &heute);

// Creates the folders of the plan and copies through the file step.
SchrittErgebnis SammelAusfuehren(const Sammelplan &plan, Dateischritt &schritt);

} // namespace km
