#pragma once

// The start-up sequence of the program (the main window's load), against
// ProgrammFenster: every step is attempted and the last failure is
// reported once; a second copy - or one whose last run crashed - shows the
// single-start warning with its red window, and the user may end it there.

#include <QString>
#include <QStringList>

namespace km {

class Laufzeit;
class ProgrammFenster;
class Startdatei;
struct Programmzustand;

class Programmstart
{
public:
    Programmstart(ProgrammFenster &fenster, Programmzustand &zustand, Laufzeit &laufzeit, Startdatei &startdatei)
        : m_fenster(fenster), m_zustand(zustand), m_laufzeit(laufzeit), m_startdatei(startdatei)
    {
    }

    // False when the user ended the program at the single-start warning:
    // the caller quits at once, without the shutdown sequence. A second
    // call changes nothing.
    bool starten(const QString &startargument);

private:
    // "Programm_gestartet" is set: the warning (false = Abbrechen). Else the
    // window goes to its saved place.
    bool einzelstartPruefen();
    // The first start ever: a hint in the window title.
    void ersterStartHinweis();
    // The recovery offer while the start-file timer waits.
    void wiederherstellungAnbieten();

    ProgrammFenster &m_fenster;
    Programmzustand &m_zustand;
    Laufzeit &m_laufzeit;
    Startdatei &m_startdatei;
    QStringList m_wiederherstellungsHinweis;
};

} // namespace km
