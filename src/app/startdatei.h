#pragma once

// The file opened at the start: the one named on the command line, or with
// "Startdatei" switched on the fixed file ("StartdateiVerzeichnis") or the
// last opened one. A timer ticks until the window is on the screen and the
// running time has begun; input meanwhile cancels the automatic start file
// (never the named one). "Startdatei..." switches it and chooses the file.

#include <QString>

namespace km {

class Laufzeit;
class ProgrammFenster;

class Startdatei
{
public:
    Startdatei(ProgrammFenster &fenster, const Laufzeit &laufzeit) : m_fenster(fenster), m_laufzeit(laufzeit) {}

    // At the start-up (after the single-start check): starts the timer when
    // there is a file to open, else the save indicator shows "no document".
    void planen(const QString &startargument);
    // One tick of the start-file timer.
    void tick();
    // "Startdatei...": the two questions.
    void waehlen();

private:
    ProgrammFenster &m_fenster;
    const Laufzeit &m_laufzeit;
    QString m_startargument;
    bool m_startargumentOffen = false;   // the command line's file waits for the shown window
};

} // namespace km
