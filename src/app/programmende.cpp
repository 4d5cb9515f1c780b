/*
 * Runs the program's shutdown steps in a fixed order against the window, the shared state
 * m_zustand and the running time. beenden asks the save and settings-wipe questions and returns
 * false when the user cancels, which leaves the program running. Once beenden or beendenOhneFragen
 * has set m_zustand.beendet, later calls return at once. beendenOhneFragen and sitzungEndet keep
 * unsaved text, the scratch pad and the running time without any question. The settings file is
 * written through an optional writer callback, which is skipped once the store has been wiped.
 */
#include "app/programmende.h"

#include "app/laufzeit.h"
#include "app/programmeintrag.h"
#include "app/programmfenster.h"
#include "app/programmzustand.h"
#include "base/datumformat.h"
#include "base/dialoge.h"
#include "base/fehlerliste.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "platform/desktopeintrag.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace km {

namespace {

const QString kProgramm = QString::fromLatin1(kProdukt);

} // namespace

bool Programmende::beenden()
{
    // If the run has already finished, or is marked to end without the closing steps, nothing more
    // is done and closing goes ahead.
    if (m_zustand.beendet || m_zustand.ohneAbschluss)
        return true;
    SettingsStore &store = m_fenster.store();
    Dialoge &dialoge = m_fenster.dialoge();
    const QString buch = m_fenster.buch();

    // 2. An unchanged document without a file.
    if (!m_fenster.text1veraendert() && !DateiVorhanden(buch)) {
        // An example is an unedited document whose path names no existing file: Save As is
        // offered, and declining continues the shutdown.
        Frage f;
        f.zeilen = QStringList{buch, QString(), QStringLiteral("Datei nicht gefunden. Neu, gelöscht, verschoben, umbenannt?"),
                               QString(), QStringLiteral("Speichern?")};
        f.knoepfe = Knoepfe::OKAbbrechen;
        f.symbol = Symbol::Frage;
        if (dialoge.frage(f) == Antwort::OK)
            m_fenster.speichernUnter();
    }
    // 3. Unsaved changes.
    if (m_fenster.text1veraendert()) {
        // Cancel stops the whole shutdown. After Ja, a failed save also returns false, because
        // speicherfrage passes on the result of speichernBeimBeenden.
        if (!speicherfrage())
            return false;
        // Without a document there is nothing to back up (never a "~.bak"
        // of its own in the working folder).
        if (!m_fenster.buch().isEmpty())
            m_fenster.sicherungBeimBeenden();
    }
    // 4./5. Wipe the settings, or the weekly settings file.
    if (optionZahl(store, QStringLiteral("EinstellungenimPCbeimBeendenLoeschen")) == 1) {
        // Cancel in wipeFrage also aborts the shutdown.
        if (!wipeFrage())
            return false;
    } else {
        const QDateTime zuletzt = ZeitLesen(optionLesen(store, QStringLiteral("EinstellungeninDateiAutomatisch")));
        const QDateTime jetzt = m_fenster.uhr().jetzt();
        // The file is written at most once per calendar week: a stamp from Monday of the current
        // week with a Friday shutdown skips the write. A missing or unreadable stamp writes at
        // once. The stamp is stored only after a successful write, so a failed write is tried
        // again at the next shutdown.
        if (!zuletzt.isValid() || !GleicheKalenderwoche(zuletzt, jetzt)) {
            if (einstellungenInDateiSchreiben())
                optionSchreiben(store, QStringLiteral("EinstellungeninDateiAutomatisch"), ZeitSpeichertext(jetzt));
        }
    }
    // 6. Start-menu entry.
    programmeintragPruefen();
    // 7. The generated web page list.
    m_fenster.webseitenListeEntfernen();
    // 8. Scratch pad, running time.
    m_fenster.zwischenraumSpeichern();
    laufzeitAbschliessen();
    m_fenster.Schalterton(QStringLiteral("standard"));
    // 9. Update.
    if (optionZahl(store, QStringLiteral("automUpdatedateiladen")) > 0 && m_zustand.updateFragen == 0) {
        einstellungenInDateiSchreiben();
        m_fenster.updatePruefen();
    }
    // 10. The other windows.
    m_fenster.andereFensterSchliessen();
    // 11. Clean exit.
    m_fenster.laufzeitTimer(false);
    m_fenster.startdateiTimer(false);
    m_fenster.wiederherstellungEntfernen();
    // The emptied "Programm_gestartet" value records the finished run in the settings, and beendet
    // makes later calls return at once.
    optionSchreiben(store, QStringLiteral("Programm_gestartet"), QString());
    m_zustand.beendet = true;
    return true;
}

void Programmende::laufzeitAbschliessen()
{
    // tick runs first so that the stored total includes the seconds since the last tick, not only
    // the last full minute.
    m_laufzeit.tick();
    m_fenster.laufzeitZeigen(m_laufzeit.hilfeMenueTitel(), m_laufzeit.uhrText());
    m_laufzeit.speichern();
}

void Programmende::sichernOhneFragen()
{
    // Changed text is kept through ungesichertesBewahren instead of a save question.
    if (m_fenster.text1veraendert())
        m_fenster.ungesichertesBewahren();
    m_fenster.zwischenraumSpeichern();
    laufzeitAbschliessen();
}

void Programmende::sitzungEndet()
{
    m_zustand.updateFragen = 100;
    // updateFragen is always set, but saving happens only while the program runs and has not yet
    // finished.
    if (m_zustand.laeuft && !m_zustand.beendet)
        sichernOhneFragen();
}

bool Programmende::beendenOhneFragen()
{
    // Returns false when there is nothing to do, and true when this call finished the run or
    // marked it.
    if (m_zustand.beendet || m_zustand.ohneAbschluss || !m_zustand.gestartet)
        return false;
    if (m_zustand.laeuft) {
        m_zustand.updateFragen = 100;
        sichernOhneFragen();
        m_fenster.laufzeitTimer(false);
        m_fenster.startdateiTimer(false);
        optionSchreiben(m_fenster.store(), QStringLiteral("Programm_gestartet"), QString());
        m_zustand.beendet = true;
    } else {
        // Still at the single-start warning: the flag is not this run's.
        m_zustand.ohneAbschluss = true;
    }
    return true;
}

bool Programmende::speicherfrage()
{
    Frage f;
    f.titel = kProgramm + QStringLiteral(" - Text");
    f.zeilen = QStringList{m_fenster.buch(), QStringLiteral("Alle Veränderungen gehen ohne ''Speichern'' verloren."), QString(), QString(),
                           QStringLiteral("Vor dem Verlassen speichern?")};
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    const Antwort a = m_fenster.dialoge().frage(f);
    if (a == Antwort::Abbrechen)
        return false;
    if (a == Antwort::Ja)
        return m_fenster.speichernBeimBeenden();
    // Nein continues the shutdown and drops the changes.
    return true;
}

bool Programmende::wipeFrage()
{
    SettingsStore &store = m_fenster.store();
    m_fenster.Umschalten(Seite::Einstellungen);
    Frage f;
    f.titel = kProgramm + QStringLiteral(" - Werte zurücksetzen");
    const QString einzug(13, QLatin1Char(' '));
    f.zeilen = QStringList{QStringLiteral("Alle Einstellungen und Einträge im Programm löschen:"), QString(), QString(),
                           QStringLiteral("Ja = Ab jetzt Einträge wieder behalten"),
                           einzug + QStringLiteral("(Alte Einstellungen einlesen)"),
                           einzug + QStringLiteral("(Dateien bleiben unberührt)"), QString(), QString(),
                           QStringLiteral("Nein = Alle Einträge löschen (Neuzustand)")};
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    const Antwort a = m_fenster.dialoge().frage(f);
    if (a == Antwort::Ja) {
        // Ja reads the kept settings back from the file and turns the wipe switch off.
        m_fenster.einstellungenAusDateiLesen();
        m_fenster.Umschalten(Seite::Text);
        optionSchreiben(store, QStringLiteral("EinstellungenimPCbeimBeendenLoeschen"), QStringLiteral("0"));
        return true;
    }
    if (a == Antwort::Nein) {
        // This empties the whole store and sets einstellungenGeloescht, which then blocks
        // einstellungenInDateiSchreiben. The switch is written back as "1", so the next shutdown
        // asks again.
        store.removeAll();
        m_zustand.einstellungenGeloescht = true;
        optionSchreiben(store, QStringLiteral("EinstellungenimPCbeimBeendenLoeschen"), QStringLiteral("1"));
        return true;
    }
    return false;
}

// The settings file, written without asking. After the shutdown wiped the
// store it would hold nothing but the wipe switch and replace the user's
// kept settings, the ones "Alte Einstellungen einlesen" reads back.
bool Programmende::einstellungenInDateiSchreiben()
{
    if (m_zustand.einstellungenGeloescht || !m_einstellungsdateiSchreiber)
        return false;
    return m_einstellungsdateiSchreiber();
}

void Programmende::programmeintragPruefen()
{
    EintragDienste d{m_fenster.dialoge(), [this](const QString &t) { m_fenster.Schalterton(t); },
                     [this](const QString &z) { m_fenster.Fehlerliste(z); }};
    // Not forced: an entry that exists is left alone, and only a missing one is offered.
    ProgrammeintragPruefen(d, false);
}

} // namespace km
