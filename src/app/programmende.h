#pragma once

// The shutdown sequence of the program, against ProgrammFenster: the
// questions for a document without a file and for unsaved text, the wipe
// of the settings or the weekly settings file, the start-menu entry, the
// scratch pad, the running time, and finally the start flag cleared - the
// sign of a clean end that the next start looks for. The desktop's end
// (signal, session) takes the same way without questions.

#include <functional>

namespace km {

class Laufzeit;
class ProgrammFenster;
struct Programmzustand;

class Programmende
{
public:
    Programmende(ProgrammFenster &fenster, Programmzustand &zustand, Laufzeit &laufzeit)
        : m_fenster(fenster), m_zustand(zustand), m_laufzeit(laufzeit)
    {
    }

    // False when the user cancelled the closing. Runs once; afterwards (and
    // after an end at the single-start warning) true at once.
    bool beenden();
    // The desktop ends the program: what an unasked shutdown keeps, the
    // start flag cleared. True when the window is to close and the program
    // to quit now (false: not started, or already ended).
    bool beendenOhneFragen();
    // The session asks for the data before it ends: no update offer at the
    // end, and the unsaved text kept at once.
    void sitzungEndet();

    // Writes the settings file without asking (the settings subsystem hooks
    // in here); never after the shutdown wiped the store.
    void setEinstellungsdateiSchreiber(std::function<bool()> schreiber) { m_einstellungsdateiSchreiber = std::move(schreiber); }
    bool einstellungenInDateiSchreiben();

private:
    // "Vor dem Verlassen speichern?"; false = Abbrechen.
    bool speicherfrage();
    // "Werte zurücksetzen": Ja reads the settings file back, Nein wipes the store.
    bool wipeFrage();
    // The desktop entry in the programs folder, created when the user agrees.
    void programmeintragPruefen();
    // The unsaved text, the scratch pad and the running time, without asking.
    void sichernOhneFragen();
    void laufzeitAbschliessen();

    ProgrammFenster &m_fenster;
    Programmzustand &m_zustand;
    Laufzeit &m_laufzeit;
    std::function<bool()> m_einstellungsdateiSchreiber;
};

} // namespace km
