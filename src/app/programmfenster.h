#pragma once

// What the start-up and the shutdown of the program ask of the main window.
// The sequences themselves (Programmstart, Programmende, Laufzeit,
// Startdatei, Notizdatei) live in km_core and decide; the window only
// builds, shows and hides its parts and forwards to the subsystems that own
// the document. Tests drive the sequences with a small fake of this
// interface instead of a window.

#include "app/seite.h"

#include <QString>
#include <QStringList>

namespace km {

class Dialoge;
class SettingsStore;
class Shell;
class Uhr;

// The fixed files of a run (Merkdatei, Webseiten_inHTML, Kritzmappe_Zwischenraum).
struct Programmdateien
{
    QString merkdatei;
    QString webseitenListe;
    QString zwischenraum;
};

class ProgrammFenster
{
public:
    virtual ~ProgrammFenster() = default;

    // Services.
    virtual SettingsStore &store() = 0;
    virtual const Uhr &uhr() const = 0;
    virtual Dialoge &dialoge() = 0;
    virtual Shell &shell() = 0;
    virtual void Fehlerliste(const QString &meldung) = 0;
    // A note appended to the error text without lighting the lamp.
    virtual void fehlerAnhaengen(const QString &text) = 0;
    virtual void Schalterton(const QString &nameOderNummer) = 0;

    // The document's state (owned by the documents).
    virtual QString buch() const = 0;
    virtual bool text1veraendert() const = 0;

    // ---- start-up
    // Hidden while loading; changes are not counted yet.
    virtual void fensterVerbergen() = 0;
    virtual void dateienSetzen(const Programmdateien &dateien) = 0;
    // Pages and menus: the text page, the insert-text menu, the toolbar
    // (`symbolleiste`), the recent lists.
    virtual void seitenVorbereiten(bool symbolleiste) = 0;
    // No document: the address line and the document path emptied.
    virtual void dokumentLeeren() = 0;
    // Looks for unsaved text of an earlier run and keeps it for
    // wiederherstellungAnbieten(); the lines the single-start warning adds
    // about it ("" list: nothing found).
    virtual QStringList wiederherstellungSuchen() = 0;
    virtual bool wiederherstellungVorhanden() const = 0;
    // Offers what wiederherstellungSuchen() kept (once).
    virtual void wiederherstellungAnbieten() = 0;
    // The window at its saved place, in design `design`.
    virtual void fensterPlatzieren(int design) = 0;
    // The second copy's window: design 1, red, the default size.
    virtual void fensterRotMarkieren() = 0;
    // The save indicator without a document.
    virtual void speicheranzeigeLeeren() = 0;
    virtual void updateTippSetzen(const QString &tipp) = 0;
    // Shows the window (when it is to be shown) and lays out the pages.
    virtual void fensterZeigen() = 0;
    // Whether the shown window is on the screen (always true for a window
    // that stays hidden on purpose).
    virtual bool fensterAufDemSchirm() const = 0;
    // Search word, blank web page, backup flags, marker mode; changes count from now on.
    virtual void eingabeBereit() = 0;
    virtual QString eingabefeldText() const = 0;
    virtual void Eingabefeld_setzen(const QString &text) = 0;
    virtual void titelSetzen(const QString &titel) = 0;
    virtual void Dateiladen(const QString &pfad) = 0;

    // Timers: the running time (every second) and the start file.
    virtual void laufzeitTimer(bool an) = 0;
    virtual void startdateiTimer(bool an) = 0;
    virtual bool startdateiTimerAktiv() const = 0;
    // The running time in the help menu's title and the clock panel.
    virtual void laufzeitZeigen(const QString &hilfeTitel, const QString &uhrText) = 0;

    // ---- shutdown
    virtual void Umschalten(Seite seite) = 0;
    virtual void speichernUnter() = 0;
    // Ja at the closing question; false: not saved, the program stays open.
    virtual bool speichernBeimBeenden() = 0;
    // Buch + "~.bak" with the notice "Backup erstellen".
    virtual void sicherungBeimBeenden() = 0;
    // The unsaved text kept without asking (backup beside the document, recovery file).
    virtual void ungesichertesBewahren() = 0;
    virtual void wiederherstellungEntfernen() = 0;
    // Reads the settings file back (with its prompts).
    virtual bool einstellungenAusDateiLesen() = 0;
    // The generated web page list of this run.
    virtual void webseitenListeEntfernen() = 0;
    virtual void zwischenraumSpeichern() = 0;
    virtual void updatePruefen() = 0;
    virtual void andereFensterSchliessen() = 0;
};

} // namespace km
