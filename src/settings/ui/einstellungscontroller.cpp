/*
 * Connects the settings commands of the menu to the settings procedures, and owns two windows that
 * are created the first time they are needed: the settings page and the Internet options dialog.
 * The constructor registers the commands with their handlers, marks the page and the store as
 * present, and then rebuilds the menus. Each procedure gets an Einstellungsumgebung that
 * umgebung() builds fresh for the call. It binds the frame's store, dialogs, clock, progress bar,
 * error list, sounds and text opener into callbacks. Most handlers end with seiteWieder, so the
 * page that was current is shown again.
 */
#include "settings/ui/einstellungscontroller.h"

#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "app/rahmen.h"
#include "base/dialoge.h"
#include "base/pfade.h"
#include "platform/eingabe.h"
#include "platform/shell.h"
#include "settings/einstellungsablauf.h"
#include "settings/einstellungsdatei.h"
#include "settings/ui/einstellungsbefehle.h"
#include "settings/ui/einstellungsseite.h"
#include "settings/ui/internetoptionenfenster.h"

#include <QFileInfo>
#include <QWidget>

namespace km {

// The frame's window is the QObject parent, so Qt deletes the controller together with that
// window.
EinstellungsController::EinstellungsController(Rahmen &form) : QObject(form.fenster()), m_form(form)
{
    setObjectName(QStringLiteral("EinstellungsController"));
    Befehlstabelle &t = form.befehle();
    t.registriere(EinstellungsBefehle(), {{ids::mnuEinstellungenEinlesen, [this] { dateiEinlesen(); }},
                                          {ids::mnuEinstellungenSpeichern, [this] { dateiSpeichern(); }},
                                          {ids::mnuEinstellungenDateiExtern, [this] { dateiExtern(); }},
                                          {ids::Internetoptionen, [this] { internetoptionenZeigen(); }}});
    t.setzeHandler(QString::fromLatin1(ids::mnuAlleEinstellungenLoeschen), [this] { alleLoeschen(); });
    t.setzeHandler(QString::fromLatin1(ids::mnuSpurenLoeschen), [this] { spurenSchalter(); });
    // Edit and page commands share seiteFuellen, so both open page 4 the same way.
    t.setzeHandler(QString::fromLatin1(ids::mnuEinstellungenBearbeiten), [this] { seiteFuellen(); });
    t.setzeHandler(QString::fromLatin1(ids::mnuEinstellungenSeite), [this] { seiteFuellen(); });
    t.setzeVorhanden(Teil::Einstellungsseite);
    t.setzeVorhanden(Teil::Einstellungsspeicher);
    // The menus are rebuilt last, so they see the handlers and both parts that were just marked
    // present.
    form.menuesNeuAufbauen();
}

Einstellungsumgebung EinstellungsController::umgebung()
{
    // The callbacks capture the frame by reference and the controller as this, so the environment
    // must not outlive either of them.
    Rahmen &f = m_form;
    return Einstellungsumgebung{
        f.store(),
        f.dialoge(),
        f.uhr(),
        [] { return eingabeAnstehend(); },
        [&f](int wert) {
            // A negative value hides the progress bar; any other value shows it. For example, -1
            // hides it and 70 shows 70.
            if (wert < 0)
                f.fortschrittVerbergen();
            else
                f.Fortschrittsanzeige(wert);
        },
        [&f](const QString &meldung) { f.Fehlerliste(meldung); },
        [&f](const QString &ton) { f.Schalterton(ton); },
        [&f](const QString &pfad) {
            // The path opens as plain text, and a failure is only written to the error list.
            if (const Ergebnis<> e = f.shell().oeffnenAls(pfad, QStringLiteral("text/plain")); !e)
                f.Fehlerliste(e.fehler().text);
        },
        [this] { anwenden(); }};
}

void EinstellungsController::anwenden()
{
    // Lists 1, 2 and 3 are each signalled before the general settings signal, and then the sound
    // plays.
    for (int liste = 1; liste <= 3; ++liste)
        emit m_form.signale().listeGeaendert(liste);
    emit m_form.signale().einstellungenGeaendert();
    m_form.Schalterton(QStringLiteral("einblenden"));
}

void EinstellungsController::seiteWieder()
{
    m_form.Umschalten(m_form.seiteaktuell());
}

void EinstellungsController::dateiEinlesen()
{
    // Input is reset before reading. A result of 0 or more refills page 4 from the store; a
    // negative result (cancelled) only shows the current page again.
    eingabeZuruecksetzen();
    if (EinstellungenLesen(umgebung()) >= 0)
        seiteFuellen();
    else
        seiteWieder();
}

void EinstellungsController::internetoptionenZeigen()
{
    // The dialog is made once and reused. laden runs on every call, so fields that were edited but
    // not saved are replaced by the store's values.
    if (!m_io)
        m_io = new InternetoptionenFenster(m_form);
    m_io->laden();
    m_io->show();
    m_io->raise();
    m_io->activateWindow();
}

void EinstellungsController::seiteFuellen()
{
    // The page is built on the first fill. Its Ablauf callbacks capture this, so they reach the
    // same environment as the menu commands, and dateiLesen resets input first, as dateiEinlesen
    // does.
    if (!m_seite) {
        EinstellungsSeite::Ablauf a;
        a.dateiSchreiben = [this] { return EinstellungenSchreiben(umgebung()); };
        a.dateiLesen = [this] {
            eingabeZuruecksetzen();
            return EinstellungenLesen(umgebung());
        };
        a.zuruecksetzen = [this] { return AllesZuruecksetzen(umgebung()); };
        a.anwenden = [this] { anwenden(); };
        m_seite = new EinstellungsSeite(m_form, std::move(a));
        m_form.setEinstellungsInhalt(m_seite);
    }
    // Unsaved edits are not thrown away by a second fill: the page is shown
    // as it stands ("Rückgängig" or "Andere Einstellungen..." start afresh).
    if (m_seite->liste().geaendert()) {
        m_form.Umschalten(Seite::Einstellungen);
        return;
    }
    m_seite->fuellen();
}

void EinstellungsController::dateiSpeichern()
{
    eingabeZuruecksetzen();
    (void)EinstellungenSchreibenMitFragen(umgebung());
    seiteWieder();
}

void EinstellungsController::dateiExtern()
{
    DateiFrage f;
    f.titel = QStringLiteral("Öffnen");
    f.ordner = Einstellungsdatei();
    f.filter = {QStringLiteral("Nur-Text (*.txt)")};
    const QString pfad = m_form.dialoge().datei(f);
    // Nothing opens unless the dialog returned a path that names an existing file.
    if (!pfad.isEmpty() && QFileInfo::exists(pfad)) {
        if (const Ergebnis<> e = m_form.shell().oeffnenAls(pfad, QStringLiteral("text/plain")); !e)
            m_form.Fehlerliste(e.fehler().text);
    }
    seiteWieder();
}

void EinstellungsController::alleLoeschen()
{
    Rahmen &f = m_form;
    // The wipe receives these steps as hooks. The lambdas capture the frame by reference and are
    // used only during the call below.
    Wipeschritte s;
    s.listenNeuLesen = [&f] {
        for (int liste = 1; liste <= 3; ++liste)
            emit f.signale().listeGeaendert(liste);
    };
    s.designNull = [&f] {
        emit f.signale().einstellungenGeaendert();
        f.layoutAnpassen();
    };
    // Linux has no system-wide Internet options: the web engine's cache is
    // the program's own and goes with the work folder.
    s.internetoptionen = [] { return false; };
    s.imDateimanagerZeigen = [&f](const QString &pfad) {
        if (const Ergebnis<> e = f.shell().imDateimanagerZeigen(pfad); !e)
            f.Fehlerliste(e.fehler().text);
    };
    (void)AlleEinstellungenLoeschen(umgebung(), s, TempOrdner(), f.buch());
}

void EinstellungsController::spurenSchalter()
{
    SpurenSchalter(umgebung());
    seiteWieder();
}

} // namespace km
