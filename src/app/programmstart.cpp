/*
 * Runs the main window's load as a numbered series of steps against the ProgrammFenster interface,
 * with Programmzustand recording how far the run got and Laufzeit and Startdatei started along the
 * way. Each step runs inside a wrapper that turns a returned text or a thrown exception into the
 * pending failure, so a failing step never stops the steps after it. The single-start check reads
 * the "Programm_gestartet" option before step 9 writes this run's time into it, which is how a
 * second copy or a crashed run is noticed on the next start. Ending at the warning skips
 * everything after step 7, including the error report.
 */
#include "app/programmstart.h"

#include "app/laufzeit.h"
#include "app/programmfenster.h"
#include "app/programmzustand.h"
#include "app/startdatei.h"
#include "base/datumformat.h"
#include "base/dialoge.h"
#include "base/fehlerliste.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>

#include <exception>
#include <functional>

namespace km {

namespace {

// Built once from kProdukt; used in the warning's title and the first-start hint.
const QString kProgramm = QString::fromLatin1(kProdukt);

} // namespace

bool Programmstart::starten(const QString &startargument)
{
    // A repeated call does nothing and repeats the first answer: false only when the first call
    // ended at the single-start warning.
    if (m_zustand.gestartet)
        return !m_zustand.ohneAbschluss;
    m_zustand.gestartet = true;
    SettingsStore &store = m_fenster.store();

    // Every step is attempted; the last failure is reported once (step 16).
    int fehlerSchritt = 0;
    QString fehlerText;
    // Later failures overwrite earlier ones, so only the highest-numbered failing step is
    // reported; a step that returns an empty string counts as a success.
    auto schritt = [&](int nummer, const std::function<QString()> &f) {
        try {
            const QString fehler = f();
            if (!fehler.isEmpty()) {
                fehlerSchritt = nummer;
                fehlerText = fehler;
            }
        } catch (const std::exception &e) {
            fehlerSchritt = nummer;
            fehlerText = QString::fromLocal8Bit(e.what());
        } catch (...) {
            fehlerSchritt = nummer;
            fehlerText = QStringLiteral("Unbekannter Fehler");
        }
    };
    const QString nichtGespeichert = QStringLiteral("Einstellung konnte nicht gespeichert werden");

    // 1. Hidden while loading; changes are not counted yet.
    schritt(1, [&] {
        m_fenster.fensterVerbergen();
        const QString offen = store.takeOpenError();
        if (!offen.isEmpty())
            m_fenster.Fehlerliste(Fehlerliste::meldung(0, offen, QStringLiteral("Einstellungen öffnen")));
        return QString();
    });
    // 2. Where the program lives.
    schritt(2, [&] {
        return optionSchreiben(store, QStringLiteral("PfadProgramm"), QCoreApplication::applicationFilePath()) ? QString() : nichtGespeichert;
    });
    // 3. Fixed files; creates the work folder.
    schritt(3, [&] {
        m_fenster.dateienSetzen({Programmordner() + QStringLiteral("Merkliste.txt"), QStringLiteral("Webseiten_Liste.html"),
                                 TempOrdner() + kProgramm + QStringLiteral("_Zwischenraum.rtf")});
        // A work folder still missing after dateienSetzen becomes this step's failure text rather
        // than an exception.
        return OrdnerVorhanden(TempOrdner()) ? QString() : QStringLiteral("Arbeitsordner nicht vorhanden");
    });
    // 4./5. Text page, menus from the lists, toolbar.
    schritt(5, [&] {
        // Steps 4 and 5 share one wrapper, so a failure here is reported as step 5.
        m_fenster.seitenVorbereiten(optionSchalter(store, Schalter::Symbolleiste));
        return QString();
    });
    // 6. No document yet.
    schritt(6, [&] {
        m_fenster.dokumentLeeren();
        m_laufzeit.zuruecksetzen();
        return QString();
    });
    // 7./8. Single-start check, then placement and design.
    bool weiter = true;
    schritt(7, [&] {
        // The recovery search runs first because its lines are appended to the single-start
        // warning.
        m_wiederherstellungsHinweis = m_fenster.wiederherstellungSuchen();
        weiter = einzelstartPruefen();
        return QString();
    });
    // Ending here leaves laeuft false and skips the report, so failures collected so far are never
    // shown; ohneAbschluss makes later calls return false.
    if (!weiter) {
        m_zustand.ohneAbschluss = true;
        return false;
    }
    // 9. This copy runs.
    schritt(9, [&] {
        const QString jetzt = DatumFormat(m_fenster.uhr().jetzt(), QStringLiteral("ddd dd.mm.yyyy hh:nn"));
        // Set before the write, so the run counts as running even when storing the start time
        // fails.
        m_zustand.laeuft = true;
        // This time is what einzelstartPruefen finds on the next start if the shutdown does not
        // clear it.
        return optionSchreiben(store, QStringLiteral("Programm_gestartet"), jetzt) ? QString() : nichtGespeichert;
    });
    // 10. Start file.
    schritt(10, [&] {
        m_startdatei.planen(startargument);
        return QString();
    });
    // 11. Running time.
    schritt(11, [&] {
        m_laufzeit.beginnen();
        return QString();
    });
    // 12. Update panel.
    schritt(12, [&] {
        m_fenster.updateTippSetzen(QStringLiteral("Updateprüfung: ") + optionLesen(store, QStringLiteral("Updateprüfung")));
        return QString();
    });
    // 13. Show the window.
    schritt(13, [&] {
        m_fenster.fensterZeigen();
        wiederherstellungAnbieten();
        return QString();
    });
    // 14. Search word, blank web page, backup flags, marker mode; count changes from now on.
    schritt(14, [&] {
        m_fenster.eingabeBereit();
        return QString();
    });
    // 15. First-run hint.
    schritt(15, [&] {
        ersterStartHinweis();
        return QString();
    });
    // 16. Report the last failure once.
    if (fehlerSchritt != 0)
        m_fenster.Fehlerliste(Fehlerliste::meldung(fehlerSchritt, fehlerText, QStringLiteral("Programm laden")));

    // One tick at once, so the help menu title and the clock panel show the running time before
    // the one-second timer first fires.
    m_laufzeit.tick();
    m_fenster.laufzeitZeigen(m_laufzeit.hilfeMenueTitel(), m_laufzeit.uhrText());
    m_fenster.laufzeitTimer(true);
    return true;
}

bool Programmstart::einzelstartPruefen()
{
    SettingsStore &store = m_fenster.store();
    // A non-empty value means another copy wrote its start time and has not cleared it, or an
    // earlier run ended without clearing it.
    const QString gestartet = optionLesen(store, QStringLiteral("Programm_gestartet"));
    if (gestartet.isEmpty()) {
        m_fenster.fensterPlatzieren(int(optionZahl(store, QStringLiteral("Design"))));
        return true;
    }
    // On this path the window is not put at its saved place; the red marking sets its design and
    // size instead.
    m_fenster.fensterRotMarkieren();
    Frage f;
    f.titel = kProgramm + QStringLiteral(" - neu starten");
    f.zeilen = QStringList{QStringLiteral("Hinweis:"), QString(),
                           QStringLiteral("Das Programm läuft schon oder war vor dem Beenden abgestürzt? "), gestartet,
                           QStringLiteral("Das neue Programm-Fenster wird ROT markiert"), QString(),
                           QStringLiteral("Tipp: ABBRECHEN. Das Programm nur einmal starten.")};
    if (!m_wiederherstellungsHinweis.isEmpty())
        f.zeilen << QString() << m_wiederherstellungsHinweis;
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Warnung;
    f.vorgabe = 1;
    // Any answer other than OK ends the start, and starten returns false.
    if (m_fenster.dialoge().frage(f) != Antwort::OK)
        return false;
    // The other run's start time goes into the error text without lighting the error lamp.
    m_fenster.fehlerAnhaengen(QStringLiteral("\nDas Programm läuft schon (oder war vor dem Beenden abgestürzt?) seit: ") + gestartet);
    return true;
}

void Programmstart::ersterStartHinweis()
{
    const bool listeLeer = m_fenster.store().read(QStringLiteral("Recent_Liste"), QStringLiteral("Recent01")).isEmpty();
    // Only an empty first recent entry together with an empty address line counts as a first
    // start.
    if (listeLeer && m_fenster.eingabefeldText().isEmpty())
        m_fenster.titelSetzen(kProgramm + QStringLiteral(" - Tipp: Datei > ''Einstellungen'' aus Datei einlesen."));
}

// Unsaved text of an earlier run: put aside and offered for the reading
// room once the window is on the screen. The start-file timer waits meanwhile.
void Programmstart::wiederherstellungAnbieten()
{
    if (!m_fenster.wiederherstellungVorhanden())
        return;
    // Remembered so that the timer is turned back on only if it was running before the offer.
    const bool startdatei = m_fenster.startdateiTimerAktiv();
    m_fenster.startdateiTimer(false);
    m_fenster.wiederherstellungAnbieten();
    if (startdatei)
        m_fenster.startdateiTimer(true);
}

} // namespace km
