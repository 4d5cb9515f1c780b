#pragma once

// The program's running time: since this start (ZeitvergangeneProgramm) and
// today in total (Laufzeitheute, kept in the settings across starts of the
// same day). The first start of a day notes its time ("Startzeit") and
// begins the day's total at 0. Every full minute of running the day's
// total is stored, so that a crash costs at most a minute.

#include "base/dialoge.h"

#include <QDateTime>
#include <QString>

namespace km {

class SettingsStore;
class Uhr;

class Laufzeit
{
public:
    Laufzeit(SettingsStore &store, const Uhr &uhr) : m_store(store), m_uhr(uhr) {}

    // At the start: this run begins now; the day's total is read back, or
    // begun at 0 when the last first start was on another day.
    void beginnen();
    // Once a second: the time since the start; at a new minute the day's total is stored.
    void tick();
    // Stores the day's total now.
    void speichern();

    QDateTime programmstart() const { return m_start; }   // Laufzeitprogramm
    qint64 vergangen() const { return m_vergangen; }       // ZeitvergangeneProgramm, seconds
    qint64 heute() const { return m_heute; }               // Laufzeitheute before this run, seconds
    // Today's total as "hh:nn:ss".
    QString heuteText() const;
    // "?" + 7 spaces + "Heute= " + today's total.
    QString hilfeMenueTitel() const;
    // The clock panel at the last tick: "ddd dd.mm.yyyy hh:nn:ss".
    QString uhrText() const;
    // "Laufzeit-Info Heute=": the box with today's first start, this start and the totals.
    Frage infoFrage() const;

    // Without a start: no time has passed yet.
    void zuruecksetzen();

private:
    SettingsStore &m_store;
    const Uhr &m_uhr;
    QDateTime m_start;
    QDateTime m_tickZeit;
    qint64 m_vergangen = 0;
    qint64 m_heute = 0;
    qint64 m_letzteMinute = 0;
};

} // namespace km
