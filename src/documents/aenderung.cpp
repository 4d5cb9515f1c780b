/*
 * Counts changes to the document and the scratch pad, and turns the 60 ms ticks into one Sekunde
 * report per clock second. textGeaendert counts only while the guard is on, and records the time
 * of the first unsaved change. takt compares the formatted time with the previous one, so extra
 * ticks within the same second do nothing.
 */
#include "documents/aenderung.h"

#include "base/datumformat.h"
#include "base/uhr.h"
#include "documents/sicherungskopie.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

namespace km {

Aenderungsverfolgung::Aenderungsverfolgung(const Uhr &uhr) : m_uhr(uhr) {}

bool Aenderungsverfolgung::textGeaendert()
{
    if (!m_waechter)
        return false;
    if (!m_veraendert)
        m_ersteAenderung = m_uhr.jetzt();
    m_veraendert = true;
    m_zeitEingabe = 0;
    ++m_eingabemenge;
    // Each counted change allows the automatic snapshot again.
    m_backupwarschon = false;
    return true;
}

bool Aenderungsverfolgung::tasteLosgelassen()
{
    m_waechter = true;
    return m_veraendert;
}

void Aenderungsverfolgung::zwischenraumGeaendert()
{
    ++m_eingabemenge;
    m_zeitEingabeZRaum = 0;
    m_backupwarschonZRaum = false;
}

void Aenderungsverfolgung::zuruecksetzen()
{
    m_veraendert = false;
    m_ersteAenderung = QDateTime();
}

Aenderungsverfolgung::Sekunde Aenderungsverfolgung::takt(const SettingsStore &einstellungen)
{
    Sekunde s;
    const QDateTime jetzt = m_uhr.jetzt();
    const QString text = DatumFormat(jetzt, QStringLiteral("ddd dd.mm.yyyy hh:nn:ss"));
    if (text == m_letzteSekunde)
        return s;
    m_letzteSekunde = text;
    s.neu = true;
    s.uhrText = text;
    if (m_zeitEingabe != m_panel2) {
        m_panel2 = m_zeitEingabe;
        s.panel2 = QString::number(m_zeitEingabe);
    }

    if (m_veraendert) {
        ++m_zeitEingabe;
        s.labelsRot = true;
        // m_zeitEingabe counts seconds since the last counted change; at 60 it may ask for the
        // automatic snapshot and then starts again from 0.
        if (m_zeitEingabe % 60 == 0) {
            // A full minute without typing: the automatic snapshot, but only
            // on every n-th minute boundary since the first change.
            const long long intervall = optionZahl(einstellungen, QStringLiteral("Speichern_Erinnerung_nach_Minuten"));
            if (intervall > 0 && !m_backupwarschon) {
                const QDateTime erste = m_ersteAenderung.isValid() ? m_ersteAenderung : jetzt;
                // Example: with interval 5, if Minutengrenzen returns 10 for the first change and
                // now, then 10 % 5 == 0 and autoBackup is set.
                if (Minutengrenzen(erste, jetzt) % intervall == 0)
                    s.autoBackup = true;
            }
            m_zeitEingabe = 0;
        }
    } else {
        m_zeitEingabe = 0;
    }

    if (!m_backupwarschonZRaum) {
        ++m_zeitEingabeZRaum;
        if (m_zeitEingabeZRaum % 60 == 0) {
            s.zwischenraumSichern = true;
            // The scratch pad is saved once per idle minute, until zwischenraumGeaendert clears
            // the flag again.
            m_backupwarschonZRaum = true;
            m_zeitEingabeZRaum = 0;
        }
    }

    s.minutenwechsel = jetzt.time().second() == 0;
    return s;
}

} // namespace km
