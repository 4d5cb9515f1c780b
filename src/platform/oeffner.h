#pragma once

// The openers every window uses to hand a file to another program:
//
//   ProgrammStarten(shell, "gimp", pfad)    a program with the file as its one argument
//   ProgrammStarten(shell, "", pfad)        the file with its desktop program
//   OeffnenMitAuswahl(shell, pfad)          our open-with chooser for the file's type
//   ImExplorerZeigen(shell, pfad)           the file manager with the item selected
//   DateiEigenschaften(shell, pfad)         our properties dialog
//   OrdnerWaehlen(dialoge, titel, ...)      a folder (or, when asked, a file)
//   DateiZeileRechtsklick(dialoge, shell, pfad)  the right-click question of file rows
//
// Programs always get an argument list: no shell and no command line glued
// from strings, so blanks, quotes, "$" or line breaks in a name stay inside
// its one argument. Failures come back as Ergebnis; callers that follow the
// old "swallow every failure" rule may ignore them.

#include "base/dialoge.h"
#include "base/fehler.h"
#include "platform/anwendungen.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace km {

class Shell;

// Linux programs standing in for the old system's programs and entries
// ("control", "calc", "taskmgr", "mspaint", "notepad", "wordpad",
// "winword", "snippingtool", "regedit", "soffice", "findfiles"): names in order of
// preference; {} for an unknown name.
QStringList ErsatzprogrammKandidaten(const QString &kennung);

// The path of the first of the names that is installed on PATH ("" when none is).
QString ErstesInstalliertes(const QStringList &kandidaten);

// The program ProgrammStarten runs for `programm`: a path as it stands; a
// name found on PATH; else the first installed stand-in of the old name
// ("Wordpad" -> a word processor); "" when none is installed.
QString ProgrammAufloesen(const QString &programm);

// The argument list ProgrammStarten passes: the file alone (its
// surrounding double quotes dropped, the quotes of old callers), or nothing.
QStringList ProgrammArgumente(const QString &datei);

// Starts `programm` with `datei` as its one argument (without a file: the
// program alone). An empty program, or one that does not start, opens the
// file with its desktop program (RTF files, also "*.rft", as RTF).
Ergebnis<> ProgrammStarten(Shell &shell, const QString &programm, const QString &datei = QString());

// The open-with chooser over the installed programs for the file's type.
Ergebnis<> OeffnenMitAuswahl(Shell &shell, const QString &pfad);
// The file manager with the file or folder selected (falls back on opening
// the folder). An empty path shows the home folder. The focus flag of the
// old system has no counterpart: the desktop decides.
Ergebnis<> ImExplorerZeigen(Shell &shell, const QString &pfad, bool fokus = true);
// Our properties dialog of a file or folder.
void DateiEigenschaften(Shell &shell, const QString &pfad);
// The folder dialog with the title; with `dateienAuch` a file may be
// chosen instead (an open dialog over all files). "" when cancelled.
QString OrdnerWaehlen(Dialoge &dialoge, const QString &titel, bool dateienAuch = false, const QString &start = QString());

// A right click on a file row: the file name, three line breaks, "Ja = Datei
// öffnen mit Standardprogramm", two line breaks, "Nein = Programm wählen..."
// (Ja/Nein/Abbrechen, question, Abbrechen preselected). Ja opens the file
// with its desktop program, Nein offers the open-with chooser.
Frage DateiOeffnenFrage(const QString &pfad);
void DateiZeileRechtsklick(Dialoge &dialoge, Shell &shell, const QString &pfad);

// --- What the open-with chooser and the properties dialog show -----------------

// The MIME types of a file, its own type first, then its parent types
// ("*.rft" counts as RTF).
QStringList DateiMimeTypen(const QString &pfad);
// The installed programs for the file's type, from the XDG folders of this
// user ($XDG_DATA_HOME, $XDG_DATA_DIRS, mimeapps.list).
QList<Anwendung> OeffnenMitKandidaten(const QString &pfad);
// Program and arguments that open `pfad` with the application (its Exec
// line with the file put in; "" entries never).
QStringList OeffnenMitAufruf(const Anwendung &a, const QString &pfad);

// The properties of a file or folder as (label, value) rows: name, folder,
// type, size, changed, created, last read, permissions, owner; a missing
// item gives one row "Datei nicht vorhanden.".
QList<QPair<QString, QString>> EigenschaftenZeilen(const QString &pfad);
// Permissions in the "rwxr-x---" form.
QString RechteText(const QString &pfad);

} // namespace km
