#pragma once

// The settings file procedures with their questions (EinstellungenDatei
// reading and writing), the complete wipe "Alle Einstellungen löschen...",
// the shutdown wipe switch and "Alles zurücksetzen (Neuzustand)". The
// questions go through Dialoge; what the window does around them (progress
// display, sounds, re-reading lists, the design) comes in as callbacks.

#include "base/fehler.h"
#include "base/dialoge.h"

#include <QString>

#include <functional>

namespace km {

class SettingsStore;
class Uhr;

struct Einstellungsumgebung
{
    SettingsStore &store;
    Dialoge &dialoge;
    const Uhr &uhr;
    std::function<bool()> eingabeAnstehend;          // pending keyboard or mouse input
    std::function<void(int)> fortschritt;            // progress display 0..100; -1 hides it
    std::function<void(const QString &)> fehler;     // one error-list entry
    std::function<void(const QString &)> ton;        // switch sound by name
    std::function<void(const QString &)> oeffnen;    // open a text file in the text editor
    std::function<void()> anwenden;                  // EinstellungenAnwenden
};

// Writing without questions: the file, then the AutoBackup file beside it.
// An empty path means Einstellungsdatei(). True when both were written.
bool EinstellungenSchreiben(const Einstellungsumgebung &u, const QString &pfad = QString());

// Writing with questions: asks, copies an existing file to its dated name,
// writes, then offers to open it. "Gespeichert in" is shown only after a
// successful write; when the write fails the dated copy is removed (the
// old file stays in place) and the error is shown and logged.
bool EinstellungenSchreibenMitFragen(const Einstellungsumgebung &u, const QString &pfad = QString());

// Reading (always with questions): the standard file or a chosen one.
// Returns the number of stored entries (0 for a missing standard file),
// -1 when the user cancelled or stopped the reading.
int EinstellungenLesen(const Einstellungsumgebung &u, const QString &pfad = QString());

// The questions, for the window and the tests.
Frage EinstellungenSchreibenFrage(const QString &pfad, int anzahl);
Frage EinstellungenGespeichertFrage(const QString &datiert, const QString &pfad);
Frage EinstellungenUnterbrochenFrage();   // while collecting
Frage EinstellungenLesenFrage(const QString &pfad, bool vorhanden);
Frage EinstellungenLadenUnterbrochenFrage();
Frage EinstellungenEingelesenHinweis(int anzahl);

// The complete wipe "Alle Einstellungen löschen...     Einträge, Cache-Dateien".
struct Wipeschritte
{
    std::function<void()> listenNeuLesen;      // the three recent lists
    std::function<void()> designNull;          // design 0, layout, hover reset
    std::function<bool()> internetoptionen;    // false: the window shows its information box
    std::function<void(const QString &)> imDateimanagerZeigen;
};
// The caption of the menu entry, the questions' title after "Kritzmappe3 - ".
QString WipeMenuetext();
QList<Frage> WipeFragen(const QString &arbeitsordner, const QString &buch, const QString &einstellungsdatei);
// Asks the four questions in turn; Abbrechen ends at any step. Returns the
// number of steps carried out (0 .. 4).
int AlleEinstellungenLoeschen(const Einstellungsumgebung &u, const Wipeschritte &s, const QString &arbeitsordner,
                              const QString &buch);

// Deletes the files (not the sub-folders) of the program's own work folder
// and gives their number. Any other folder is refused (nothing is deleted);
// files that could not be deleted are named in the error. The user's own
// words stay (see ArbeitsdateiBewahren).
Ergebnis<int> ArbeitsordnerLeeren(const QString &ordner);
// Files of the work folder that hold text the user wrote and no cache:
// the scratch pad "Kritzmappe3_Zwischenraum.rtf" and the recovery files
// "Kritzmappe3_Wiederherstellung*" of unsaved text.
bool ArbeitsdateiBewahren(const QString &dateiname);
// Is this folder the program's own work folder (TempOrdner)?
bool IstEigenerArbeitsordner(const QString &ordner);

// "Einstellungen und Spuren löschen beim Beenden..." (the switch
// "EinstellungenimPCbeimBeendenLoeschen"): Ja = keep (0), Nein = write the
// settings file without questions and switch on (1).
Frage SpurenSchalterFrage(bool an, const QString &einstellungsdatei);
void SpurenSchalter(const Einstellungsumgebung &u);

// "Alles zurücksetzen (Neuzustand)": Ja writes the settings file first, Ja
// and Nein then delete every section. True when the store was wiped.
Frage ZuruecksetzenFrage();
bool AllesZuruecksetzen(const Einstellungsumgebung &u);

} // namespace km
