#include "app/startdatei.h"

#include "app/laufzeit.h"
#include "app/programmfenster.h"
#include "base/dialoge.h"
#include "base/pfade.h"
#include "platform/eingabe.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

namespace km {

namespace {

const QString kWarten = QStringLiteral("Startdatei wird geladen. Bitte warten...");

QString zuletztGeoeffnet(const SettingsStore &store)
{
    return store.read(QStringLiteral("Recent_Liste"), QStringLiteral("Recent01"));
}

} // namespace

void Startdatei::planen(const QString &startargument)
{
    m_startargument = startargument;
    if (!startargument.isEmpty()) {
        // The window shows first; the timer then loads the named file with
        // the load's progress in view.
        m_startargumentOffen = true;
        m_fenster.startdateiTimer(true);
    } else if (optionZahl(m_fenster.store(), Schalter::Startdatei) != 0) {
        eingabeZuruecksetzen();
        m_fenster.startdateiTimer(true);
    } else {
        m_fenster.speicheranzeigeLeeren();
    }
}

void Startdatei::tick()
{
    if (m_startargumentOffen) {
        // The file named on the command line: once the window is on the
        // screen; input meanwhile does not cancel it (the load asks the
        // save question when text was typed).
        if (!m_fenster.fensterAufDemSchirm()) {
            m_fenster.Eingabefeld_setzen(kWarten);
            return;
        }
        m_fenster.startdateiTimer(false);
        m_startargumentOffen = false;
        m_fenster.Dateiladen(m_startargument);
        return;
    }
    if (m_laufzeit.vergangen() <= 0) {
        m_fenster.Eingabefeld_setzen(kWarten);
        return;
    }
    m_fenster.startdateiTimer(false);
    if (eingabeAnstehend()) {
        // The user is already at work: no start file, and no stale notice.
        m_fenster.Eingabefeld_setzen(QString());
        return;
    }
    QString datei = optionLesen(m_fenster.store(), QStringLiteral("StartdateiVerzeichnis"));
    if (datei.isEmpty())
        datei = zuletztGeoeffnet(m_fenster.store());
    m_fenster.Dateiladen(datei);
}

void Startdatei::waehlen()
{
    SettingsStore &store = m_fenster.store();
    const bool an = optionZahl(store, Schalter::Startdatei) != 0;
    Frage f1;
    f1.zeilen = QStringList{QStringLiteral("Beim nächsten Start des Programms automatisch eine Datei öffnen?  "), QString(),
                            QStringLiteral("Ja = EINSCHALTEN") + (an ? QStringLiteral(" x") : QString()) + QStringLiteral("       (weitere Auswahl...)"),
                            QString(), QStringLiteral("Nein = AUSSCHALTEN") + (an ? QString() : QStringLiteral(" x"))};
    f1.knoepfe = Knoepfe::JaNeinAbbrechen;
    f1.symbol = Symbol::Frage;
    const Antwort a1 = m_fenster.dialoge().frage(f1);
    if (a1 == Antwort::Nein) {
        optionSchreiben(store, QStringLiteral("Startdatei"), QStringLiteral("0"));
        return;
    }
    if (a1 != Antwort::Ja)
        return;
    optionSchreiben(store, QStringLiteral("Startdatei"), QStringLiteral("1"));

    // The file the Nein answer keeps: the open document, else the one kept
    // before; where none was ever kept, the document's path as it stands.
    const QString buch = m_fenster.buch();
    const QString schluessel = QStringLiteral("StartdateiVerzeichnis");
    QString merken;
    if (DateiVorhanden(buch))
        merken = buch;
    else
        merken = store.contains(QString::fromLatin1(kOptionen), schluessel) ? optionLesen(store, schluessel) : buch;
    Frage f2;
    f2.zeilen = QStringList{QStringLiteral("Welche Datei soll beim nächsten Start des Programms automatisch geöffnet werden?  "), QString(),
                            QStringLiteral("Ja = Die ZULETZT geöffnete Datei beim Programmstart laden: "),
                            QStringLiteral("Aktuelles Beispiel: "), zuletztGeoeffnet(store),
                            QString(), QStringLiteral("Nein = Immer diese Datei laden: "),
                            merken.isEmpty() ? QStringLiteral("Aktuell keine Datei zum Merken geöffnet. Hinweis: Eine Datei öffnen.") : merken};
    f2.knoepfe = Knoepfe::JaNeinAbbrechen;
    f2.symbol = Symbol::Frage;
    const Antwort a2 = m_fenster.dialoge().frage(f2);
    if (a2 == Antwort::Ja)
        optionSchreiben(store, schluessel, QString());
    else if (a2 == Antwort::Nein && !merken.isEmpty())
        optionSchreiben(store, schluessel, merken);
}

} // namespace km
