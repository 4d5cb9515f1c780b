#pragma once

// The helper program of the main window (F7) and the picture program: the
// built-in candidates, the chooser window's rows, the stored list
// "Recent_Hilfsprogramm" and the start with its fallbacks. Decisions only;
// the window (accessories/ui/hilfsprogrammfenster) shows them.
//
// The old layout's folders map to Linux: the Program Files folder is /opt/
// (a program of the same maker lives in /opt/<name>/), the system folder is
// /usr/bin/. The old system's own tools are their Linux stand-ins (the
// first installed of ErsatzprogrammKandidaten).

#include "base/fehler.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace km {

class SettingsStore;

inline constexpr char kHilfsprogrammListe[] = "Recent_Hilfsprogramm";
inline constexpr int kHilfsprogrammKapazitaet = 20;

// "/opt/" and "/usr/bin/" (with "/").
QString ProgrammeOrdner();
QString SystemOrdner();

// The stand-in of an old tool ("snippingtool", "mspaint", "write",
// "notepad", ...): the first installed, else the system folder + the first
// candidate's name (so that the list still shows what would fit).
QString Ersatzprogramm(const QString &kennung);

// The twelve built-in programs of the chooser, in their order.
QStringList HilfsprogrammVorgaben();

// The program F7 starts: "Hilfsprogramm" when that file exists, else the
// first existing of the sibling viewer, the screen-capture tool, the small
// and the plain text editor; none exists: the stored value.
QString HilfsprogrammFuerStart(const SettingsStore &store);
// The slide-show window's helper: as above with its own fallbacks
// (nothing is stored).
QString DiaHilfsprogramm(const SettingsStore &store);

// The default of the chooser's current program (the screen-capture tool).
QString HilfsprogrammVorgabe();

// One row of the chooser's list.
struct HilfsprogrammZeile
{
    enum class Art { Programm, Anderes, AnderesAlternativ, OeffnenListe };
    Art art = Art::Programm;
    QString text;        // "3. gnome-screenshot", "Anderes Programm..."
    QString pfad;        // path column ("Löschen..." for the list row)
    bool ausListe = false; // from "Recent_Hilfsprogramm" (blue)
    bool vorhanden = false;
    bool aktuell = false;  // the program of the window's setting (tick)
};

// The chooser's rows for the settings key ("Hilfsprogramm" or
// "HilfsprogrammBild"; "" = "Hilfsprogramm"): the built-in programs, the
// stored list's entries (not "Recent00"), each path once (letter case
// ignored, no path without a file name), numbered from 1; then the three
// command rows.
QList<HilfsprogrammZeile> HilfsprogrammZeilen(const SettingsStore &store, const QString &schluessel);

// The program of a key ("" = "Hilfsprogramm"), with the chooser's default.
QString HilfsprogrammAktuell(const SettingsStore &store, const QString &schluessel);

// Remembers an existing program in "Recent_Hilfsprogramm" ("Recent00",
// then the list compacted to 20). False for a missing file. A failing store
// gives the error-list line "<n> = <text>, Recent_Hilfsprogramm <key>
// DI-Rizadedu, Recents speichern".
Ergebnis<bool> HilfsprogrammMerken(SettingsStore &store, const QString &pfad);
Ergebnis<> HilfsprogrammListeKompaktieren(SettingsStore &store);

} // namespace km
