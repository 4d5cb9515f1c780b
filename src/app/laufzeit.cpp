/*
 * Keeps two running times: the time since this start and today's total, which is stored in the
 * settings under "Startzeit" and "Laufzeitheute". beginnen must run first, because it fixes
 * m_start and reads back the day's earlier total. tick then derives m_vergangen from the Uhr and
 * stores the sum through speichern whenever a new minute begins. The text methods add m_vergangen
 * and m_heute together for display.
 */
#include "app/laufzeit.h"

#include "base/datumformat.h"
#include "base/uhr.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

namespace km {

void Laufzeit::zuruecksetzen()
{
    m_start = m_uhr.jetzt();
    m_vergangen = 0;
}

void Laufzeit::beginnen()
{
    const QDateTime jetzt = m_uhr.jetzt();
    m_start = jetzt;
    m_heute = 0;
    m_vergangen = 0;
    m_letzteMinute = 0;
    const QDateTime start = ZeitLesen(optionLesen(m_store, QStringLiteral("Startzeit")));
    // The earlier total is kept only if the stored Startzeit falls on today's date, and a negative
    // stored total is clamped to 0. An unreadable Startzeit, or one from another day, restarts the
    // day's count at the current time with 0.
    if (start.isValid() && start.date().daysTo(jetzt.date()) == 0) {
        m_heute = qMax<long long>(0, optionZahl(m_store, QStringLiteral("Laufzeitheute")));
    } else {
        optionSchreiben(m_store, QStringLiteral("Startzeit"), ZeitSpeichertext(jetzt));
        optionSchreiben(m_store, QStringLiteral("Laufzeitheute"), QStringLiteral("0"));
    }
}

void Laufzeit::speichern()
{
    optionSchreiben(m_store, QStringLiteral("Laufzeitheute"), QString::number(m_vergangen + m_heute));
}

void Laufzeit::tick()
{
    m_tickZeit = m_uhr.jetzt();
    // qMax keeps the elapsed time at 0 or more when the clock reads earlier than m_start.
    m_vergangen = qMax<qint64>(0, m_start.secsTo(m_tickZeit));
    const qint64 minute = m_vergangen / 60;
    // For example, 119 seconds gives minute 1 and 120 seconds gives minute 2, so speichern runs
    // once per change. The first save comes after 60 seconds, because m_letzteMinute starts at 0.
    if (minute != m_letzteMinute) {
        m_letzteMinute = minute;
        speichern();
    }
}

QString Laufzeit::heuteText() const
{
    return DauerText(m_vergangen + m_heute);
}

QString Laufzeit::hilfeMenueTitel() const
{
    return QStringLiteral("?       Heute= ") + heuteText();
}

QString Laufzeit::uhrText() const
{
    // Before the first tick, m_tickZeit is invalid, so the clock's current time is shown instead.
    return DatumFormat(m_tickZeit.isValid() ? m_tickZeit : m_uhr.jetzt(), QStringLiteral("ddd dd.mm.yyyy hh:nn:ss"));
}

Frage Laufzeit::infoFrage() const
{
    const QString muster = QStringLiteral("hh:nn dddd dd.mm.yyyy");
    const QDateTime jetzt = m_uhr.jetzt();
    const QString gespeichert = optionLesen(m_store, QStringLiteral("Startzeit"));
    const QDateTime start = ZeitLesen(gespeichert);
    Frage f;
    // If the stored Startzeit cannot be read, it is shown as the raw stored text.
    f.zeilen = QStringList{DatumFormat(jetzt, QStringLiteral("hh:nn")) + QStringLiteral(" Uhrzeit im Computer"),
                           QString(),
                           QStringLiteral("Erster Programmstart heute:"),
                           start.isValid() ? DatumFormat(start, muster) : gespeichert,
                           QString(),
                           QStringLiteral("Aktueller Programmstart heute:"),
                           DatumFormat(m_start, muster),
                           QStringLiteral("Laufzeit = ") + DauerText(m_vergangen),
                           QString(),
                           QStringLiteral("Laufzeit heute insgesamt = ") + heuteText()};
    f.knoepfe = Knoepfe::OK;
    f.symbol = Symbol::Information;
    return f;
}

} // namespace km
