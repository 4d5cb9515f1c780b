#pragma once

// Building the index list: a breadth-first walk over the chosen folders that
// writes every folder path and file name into "Suchmachine.txt".

#include "search/ergebniszeile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace km {

class Uhr;

enum class IndexUmfang {
    Standard,   // "/" without the system folders and trash folders, with the
                // file system that holds the home folder
    AlleMedien, // "/" and every mounted real file system
    Ordner,     // the given folders, nothing left out
};

struct IndexAuftrag
{
    QString indexDatei;       // ".../Suchmachine.txt"; the folder list goes beside it
    IndexUmfang umfang = IndexUmfang::Standard;
    QStringList wurzeln;      // IndexUmfang::Ordner: the folders to walk
    // Paths left out (absolute, without trailing "/"; a trailing "*" leaves
    // out every name starting so). Standard fills it with StandardAusschluss().
    QStringList ausschluss;
    // Leave out trash folders (".Trash", ".Trash-N" at a walk root and
    // ".local/share/Trash"). Standard turns it on.
    bool papierkoerbe = false;
    // The walk also enters the file systems of this folder and of every
    // folder on the way to it (a separate /home partition, a btrfs
    // subvolume). Standard takes the user's home folder when it is empty.
    // Symbolic links are still never followed.
    QString heimordner;
};

struct IndexFortschritt
{
    enum class Schritt { Laufwerk, Ordner, Speichern };
    Schritt schritt = Schritt::Ordner;
    qint64 genommen = 0;     // folders taken from the queue so far
    qint64 ordner = 0;       // folders counted
    qint64 dateien = 0;      // files counted
    QString laufwerk;        // the walk root ("/")
    QString ordnerPfad;      // folder being listed
    QString letzterName;     // last name found
    bool anzeigen = false;   // true at a drive, every 500 folders and when saving
    QString statusText;      // text for the status box (when anzeigen)
    QString titelText;       // text for the window caption (every 500 folders)
};

// Called at every folder (and every few thousand entries of a large one);
// return false to abort the run.
using IndexRueckruf = std::function<bool(const IndexFortschritt &)>;

struct IndexErgebnis
{
    bool vollstaendig = false;   // index list and folder list replaced
    bool abgebrochen = false;    // stopped through the callback
    QString fehlerText;          // writing failed (German); the old files stay
    qint64 ordner = 0;           // folder lines of the list; a drive root ("/") is not counted
    qint64 dateien = 0;
    qint64 unlesbar = 0;         // folders that could not be listed (skipped silently)
    qint64 namenUebersprungen = 0; // names holding CR or LF, left out
    qint64 sekunden = 0;
    qint64 tmpGroesse = 0;       // bytes written to the ".tmp" file
    QStringList laufwerke;       // walk roots in order
    QStringList hauptordner;     // lines of the folder list (roots and first-level folders)
    QList<ErgebnisZeile> zeilen; // rows of the result list after the run
    QString zusammenfassung;     // "Durchsucht ... Ordner und ... Dateien"
};

// "/proc", "/sys", "/dev", "/run", "/boot", "/usr", "/bin", "/sbin", "/lib*",
// "/etc", "/var", "/snap", "/opt", "/srv", "/tmp", "/lost+found".
QStringList StandardAusschluss();
// "/" and the root of every mounted real file system, "/" first.
QStringList AlleMedienWurzeln();

// Walks, writes the ".tmp" file and, after a complete run, replaces the index
// list with it and writes the folder list anew. An aborted or failed run
// leaves both files as they were.
IndexErgebnis Suchmaschine(const IndexAuftrag &auftrag, const Uhr &uhr, const IndexRueckruf &rueckruf = {});

// The first row during a run and the status text at its start.
QString IndexLaeuftZeile();  // "Die Indexliste wird aktualisiert. Bitte warten... Abbrechen mit [Esc]"
QString IndexPfadzeileText(); // "Die einmalige Erstellung der Index-Liste ..."

} // namespace km
