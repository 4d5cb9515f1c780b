/*
 * Connects the main frame's command table to the helper program actions: starting the stored
 * helper, opening the current document with other programs, and the chooser window. The
 * constructor registers each command row with a handler, plus a label that reads the stored helper
 * each time it is built. Failures when starting or opening go to the frame's error list. The
 * chooser window is created on first need and reused afterwards.
 */
#include "accessories/ui/hilfsprogrammcontroller.h"

#include "accessories/hilfsprogramm.h"
#include "accessories/hilfsprogrammbefehle.h"
#include "accessories/ui/hilfsprogrammfenster.h"
#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "app/kleinbefehle.h"
#include "app/rahmen.h"
#include "base/dialoge.h"
#include "base/fehlerliste.h"
#include "lists/ui/dialogoeffnenliste.h"
#include "platform/oeffner.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"
#include "texttools/einfuegetexte.h"

#include <QFileInfo>
#include <QWidget>

namespace km {

// The controller is a child of the main window, and the registered lambdas call back into it.
HilfsprogrammController::HilfsprogrammController(Rahmen &form) : QObject(form.fenster()), m_form(form)
{
    setObjectName(QStringLiteral("HilfsprogrammController"));
    Befehlstabelle &t = m_form.befehle();
    t.registriere(HilfsprogrammBefehle(),
                  {{ids::Hilfsprogramm, [this] { hilfsprogrammStarten(0); }},
                   {ids::mnuHilfsprogrammWaehlen, [this] { hilfsprogrammStarten(1); }},
                   {ids::mnuHilfsprogrammListe, [this] { hilfsprogrammStarten(2); }},
                   {ids::mnuOeffnenMitX0, [this] { oeffnenMit(0); }},
                   {ids::mnuOeffnenMitX1, [this] { oeffnenMit(1); }},
                   {ids::mnuOeffnenMitX2, [this] { oeffnenMit(2); }},
                   {ids::mnuOeffnenMitX3, [this] { oeffnenMit(3); }},
                   {ids::mnuOeffnenMitX4, [this] { oeffnenMit(4); }},
                   {ids::mnuBildProgrammWaehlen, [this] { waehlerZeigen(QStringLiteral("HilfsprogrammBild")); }}});
    SettingsStore *st = &m_form.store();
    // The label lambda captures the store pointer and reads the option anew each time the label is
    // requested.
    t.setzeBeschriftung(ids::mnuHilfsprogrammStarten, [st] { return hilfsprogrammText(optionLesen(*st, QStringLiteral("Hilfsprogramm"))); });
    t.setzeVorhanden(Teil::Hilfsprogramme);
}

HilfsprogrammController::~HilfsprogrammController()
{
    // m_waehler is a QPointer, so it is null if the window was already destroyed, and deleting
    // null does nothing.
    delete m_waehler;
}

HilfsprogrammFenster *HilfsprogrammController::waehler() const
{
    return m_waehler;
}

void HilfsprogrammController::fehler(const QString &text)
{
    m_form.Fehlerliste(Fehlerliste::meldung(0, text, QStringLiteral("Kritzmappe3 - Hilfsprogramm")));
}

void HilfsprogrammController::hilfsprogrammStarten(int punkt)
{
    // Item 2 first tries the open list; only when that returns false does it fall through to the
    // chooser below.
    if (punkt == 2 && OeffnenListeStarten(m_form.fenster(), m_form.store(), m_form.dialoge(), QString::fromLatin1(kHilfsprogrammListe)))
        return;
    const QString programm = HilfsprogrammFuerStart(m_form.store());
    if (punkt != 0) {
        waehlerZeigen(QStringLiteral("Hilfsprogramm"));
        return;
    }
    // Item 0 needs an existing file at the stored path; an empty path also fails isFile.
    if (!QFileInfo(programm).isFile()) {
        // Nothing to start: the error list says so, and the chooser opens.
        fehler(QStringLiteral("Kein Hilfsprogramm gefunden: ") + programm);
        waehlerZeigen(QStringLiteral("Hilfsprogramm"));
        return;
    }
    // The path is written back before starting, even if the launch then fails.
    optionSchreiben(m_form.store(), QStringLiteral("Hilfsprogramm"), programm);
    if (const Ergebnis<> r = ProgrammStarten(m_form.shell(), programm); !r)
        fehler(r.fehler().text);
}

void HilfsprogrammController::waehlerZeigen(const QString &schluessel)
{
    // Created on first use with the main window as parent; later calls reuse it and only switch
    // the settings key.
    if (!m_waehler)
        m_waehler = new HilfsprogrammFenster(m_form, m_form.fenster());
    m_waehler->oeffnen(schluessel);
}

void HilfsprogrammController::oeffnenMit(int punkt)
{
    // On the web page the user must agree to switch to the text page; declining cancels the whole
    // action.
    if (m_form.seiteaktuell() == Seite::Web) {
        if (m_form.dialoge().frage(UmschaltenZurTextseiteFrage()) != Antwort::OK)
            return;
        m_form.Umschalten(Seite::Text);
    }
    // When the text has changes, the save command runs through the command table before the book
    // path is handed to another program.
    if (m_form.text1veraendert())
        m_form.befehle().ausfuehren(ids::mnuSpeichern);
    const QString buch = m_form.buch();
    Ergebnis<> r;
    switch (punkt) {
    case 0:
        r = OeffnenMitAuswahl(m_form.shell(), buch);
        break;
    case 1:
        r = ProgrammStarten(m_form.shell(), QStringLiteral("Wordpad"), buch);
        break;
    case 2:
        r = ProgrammStarten(m_form.shell(), QStringLiteral("Winword"), buch);
        break;
    case 3:
        // Item 3 passes an empty program name together with the document.
        r = ProgrammStarten(m_form.shell(), QString(), buch);
        break;
    // Item 4, and any other number, starts the stored helper instead of opening the document.
    default:
        hilfsprogrammStarten(0);
        return;
    }
    if (!r)
        m_form.Fehlerliste(Fehlerliste::meldung(r.fehler(), QStringLiteral("Öffnen mit")));
}

} // namespace km
