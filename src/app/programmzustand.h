#pragma once

// Where this run of the program stands between its start-up and its end;
// shared by Programmstart and Programmende.

namespace km {

struct Programmzustand
{
    bool gestartet = false;              // the start-up has begun
    bool ohneAbschluss = false;          // ended at the single-start warning: no shutdown
    bool laeuft = false;                 // "Programm_gestartet" holds this run's start
    bool beendet = false;                // the shutdown sequence has finished
    bool einstellungenGeloescht = false; // the shutdown wiped the store: no settings file
    int updateFragen = 0;                // UpdateFragen: 100 = no update offer at the end
};

} // namespace km
