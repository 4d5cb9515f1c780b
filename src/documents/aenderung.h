#pragma once

// Change tracking of the document and the once-per-second work of the main
// timer (Timer1). The window forwards the control's change events and its
// 60 ms timer ticks; this class keeps the counters and says what to do.

#include <QDateTime>
#include <QString>

namespace km {

class SettingsStore;
class Uhr;

// Save indicator states (argument of LED_EinAus).
enum LedZustand { LedGrau = 0, LedRot = 1, LedGelb = 2, LedGruen = 3 };

class Aenderungsverfolgung
{
public:
    explicit Aenderungsverfolgung(const Uhr &uhr);

    // The guard (tag of Text1): false ("0") while the program changes the
    // text itself, true ("1") when edits are counted.
    void setWaechter(bool zaehlen) { m_waechter = zaehlen; }
    bool waechter() const { return m_waechter; }

    // Change event of the document control. Returns true when it was
    // counted; ledRotNoetig() then tells whether the lamp must turn red.
    bool textGeaendert();
    bool ledRotNoetig() const { return m_ledZustand != LedRot; }
    // A key was released anywhere in the main window: counting resumes;
    // returns true when the indicator must be set to state 1 again.
    bool tasteLosgelassen();
    // A change in the scratch pad.
    void zwischenraumGeaendert();

    // Text1verändert.
    bool veraendert() const { return m_veraendert; }
    void setVeraendert(bool v) { m_veraendert = v; }
    // After a successful load, save, New or move out: unchanged, and the
    // time of the first unsaved change back to "none".
    void zuruecksetzen();
    // The first change after the last load or save (invalid when none).
    QDateTime ersteAenderung() const { return m_ersteAenderung; }

    // The state last given to LED_EinAus (tag of LED1B).
    int ledZustand() const { return m_ledZustand; }
    void setLedZustand(int z) { m_ledZustand = z; }

    int zeitvergangeneEingabe() const { return m_zeitEingabe; }
    int eingabemenge() const { return m_eingabemenge; }
    void setEingabemenge(int n) { m_eingabemenge = n; }
    bool backupWarSchon() const { return m_backupwarschon; }
    void setBackupWarSchon(bool b) { m_backupwarschon = b; }
    bool backupWarSchonZRaum() const { return m_backupwarschonZRaum; }
    void setBackupWarSchonZRaum(bool b) { m_backupwarschonZRaum = b; }

    // What one second of Timer1 asks of the window.
    struct Sekunde
    {
        bool neu = false;             // false: same second, nothing to do
        QString uhrText;              // status panel 3
        QString panel2;               // status panel 2 (ZeitvergangeneEingabe), "" = unchanged
        bool labelsRot = false;       // last-saved label and save label red
        bool autoBackup = false;      // write the automatic snapshot now
        bool zwischenraumSichern = false; // save and snapshot the scratch pad now
        bool minutenwechsel = false;  // second 0: last-saved label, "Laufzeitheute"
    };
    // Called on every timer tick; does its work once per second.
    Sekunde takt(const SettingsStore &einstellungen);

private:
    const Uhr &m_uhr;
    bool m_waechter = true;
    bool m_veraendert = false;
    QDateTime m_ersteAenderung;
    int m_ledZustand = LedGrau;
    int m_zeitEingabe = 0;
    int m_panel2 = -1;
    int m_eingabemenge = 0;
    bool m_backupwarschon = true;
    bool m_backupwarschonZRaum = true;
    int m_zeitEingabeZRaum = 0;
    QString m_letzteSekunde;
};

} // namespace km
