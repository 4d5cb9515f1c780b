/*
 * Form1 is the main window, and its constructor builds the settings store, command table, page
 * area, lower bar, toolbar, menu bar, status panels and the feature controllers. It then sets up
 * the running-time and start-file timers and the hooks that end the program. Dependencies given in
 * Form1Abhaengigkeiten are used when present, otherwise the window creates and owns its own. Most
 * other methods forward to the page area (Seiten), the menu bar, the documents controller or the
 * start, end and running-time objects, often after checking that pointer. Construction order
 * matters: later parts take earlier ones, and the destructor removes the controllers before the
 * window's own members go.
 */
#include "app/ui/mainwindow.h"
#include "app/befehlsids.h"
#include "documents/ui/lampenbild.h"

#include "app/befehlstabelle.h"
#include "app/kommandozeile.h"
#include "app/laufzeit.h"
#include "app/notizdatei.h"
#include "app/programmende.h"
#include "app/programmstart.h"
#include "app/startdatei.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "app/ui/menueleiste.h"
#include "app/ui/rahmenbefehle.h"
#include "app/ui/seiten.h"
#include "app/ui/statuspanels.h"
#include "app/ui/untereleiste.h"
#include "documents/ui/absatzcontroller.h"
#include "documents/ui/dokumentcontroller.h"
#include "lists/ui/listencontroller.h"
#include "platform/dialogeqt.h"
#include "platform/eingabe.h"
#include "platform/fensterplatz.h"
#include "platform/klang.h"
#include "platform/richtext/richtextbox.h"
#include "platform/shell.h"
#include "platform/signalwaechter.h"
#include "platform/webview/webview.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"
#include "texttools/ui/einfuegencontroller.h"
#include "texttools/ui/einfuegetextecontroller.h"
#include "texttools/einfuegetexte.h"
#include "texttools/ui/suchcontroller.h"
#include "texttools/ui/schriftcontroller.h"
#include "texttools/ui/farbcontroller.h"
#include "accessories/ui/updatecontroller.h"
#include "web/ui/webcontroller.h"
#include "output/ui/druckcontroller.h"
#include "filemanager/ui/dateimanagercontroller.h"
#include "album/ui/albumcontroller.h"
#include "search/ui/ordnersuchecontroller.h"
#include "accessories/ui/zubehoercontroller.h"
#include "accessories/ui/hilfsprogrammcontroller.h"
#include "accessories/ui/verknuepfungcontroller.h"
#include "settings/ui/designcontroller.h"
#include "settings/ui/einstellungscontroller.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QSessionManager>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTextEdit>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

namespace km {

namespace {

// Window title set in the constructor.
const QString kProgramm = QStringLiteral("Kritzmappe3");

QString opt(const char *schluessel)
{
    // Turns a literal option key into a QString for the option functions.
    return QString::fromUtf8(schluessel);
}

} // namespace

Form1::Form1(const Form1Abhaengigkeiten &abh, QWidget *parent)
    : QMainWindow(parent),
      m_eigeneUhr(abh.uhr ? nullptr : std::make_unique<Uhr>()),
      m_uhr(abh.uhr ? abh.uhr : m_eigeneUhr.get()),
      m_store(std::make_unique<SettingsStore>(abh.einstellungsdatei.isEmpty() ? SettingsStore::defaultFile() : abh.einstellungsdatei)),
      m_dialoge(abh.dialoge),
      m_shell(abh.shell),
      m_klang(abh.klang),
      m_fehler(*m_uhr),
      m_fensterZeigen(abh.fensterZeigen)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kProgramm);
    setWindowIcon(QIcon(QStringLiteral(":/icons/kritzmappe3.svg")));
    // Keeps the command-line path that starten later hands to Programmstart.
    Startargument = Kommandozeilenpfad(abh.startargument);
    // Without injected dialogs the window creates Qt dialogs parented to itself and owns them.
    if (!m_dialoge) {
        m_eigeneDialoge = std::make_unique<QtDialoge>(this);
        m_dialoge = m_eigeneDialoge.get();
    }
    if (!m_shell) {
        m_eigeneShell = std::make_unique<Shell>();
        m_shell = m_eigeneShell.get();
    }
    // A sound object given from outside is pointed at this window's store; otherwise one is
    // created as the window's child.
    if (!m_klang)
        m_klang = new Klang(m_store.get(), this);
    else
        m_klang->setStore(m_store.get());

    // The command table: the frame, the settings store, the documents and
    // the lists exist; rows without a handler stay out of sight.
    m_befehle = std::make_unique<Befehlstabelle>(Befehlstabelle::standard());
    m_befehle->setzeVorhanden({Teil::Start, Teil::Seiten, Teil::Befehle, Teil::Textfeld, Teil::Einstellungsspeicher,
                               Teil::Laden, Teil::Listen, Teil::Webseite});
    // The page area comes first because the text field, the input field and the central widget
    // below are all taken from it.
    m_seiten = new Seiten(*this, this);
    // What other subsystems follow of the page area.
    connect(m_seiten, &Seiten::seiteSpeichern, &m_signale, &RahmenSignale::seiteSpeichern);
    connect(m_seiten, &Seiten::dateiReiterGewaehlt, &m_signale, &RahmenSignale::dateiReiterGewaehlt);
    connect(m_seiten, &Seiten::zweitfensterGewechselt, &m_signale, &RahmenSignale::zweitfensterGewechselt);
    m_text1 = m_seiten->text1();
    m_eingabefeld = m_seiten->eingabefeld();
    setCentralWidget(m_seiten);
    // The lower bar exists before the documents controller looks up its labels.
    m_untereLeiste = new UntereLeiste(*this, m_seiten);
    m_seiten->setUntereLeiste(m_untereLeiste);
    // The toolbar starts hidden; symbolleisteZeigen shows it once its option is on and the current
    // page allows it.
    m_symbolleiste = new QToolBar(QStringLiteral("Symbolleiste"), this);
    addToolBar(Qt::TopToolBarArea, m_symbolleiste);
    m_symbolleiste->hide();
    // The menu bar takes the table and the toolbar, which both exist by now.
    m_menueleiste = new Menueleiste(*this, *m_befehle, menuBar(), m_symbolleiste);
    // Rows the controllers register get their menu entries at once; a
    // handler for a row that does not exist is a programming error, kept in
    // the error list where no assertion stops it.
    m_befehle->setzeNachRegistrierung([this](const QStringList &ids) { m_menueleiste->eintraegeNachtragen(ids); });
    m_befehle->setzeMelder([this](const QString &meldung) { Fehlerliste(meldung); });

    // Menus and status panels are built before any controller is created; rows registered later
    // reach the menus through the callback set above.
    menuesAufbauen();
    statusleisteAufbauen();
    new StatusPanels(*this);
    m_dokumente = new DokumentController(*this);
    m_listen = new ListenController(*this);
    m_einfuegen = new EinfuegenController(*this);
    m_einfuegeTexte = new EinfuegeTexteController(*this);
    m_suche = new SuchController(*this);
    m_web = new WebController(*this);
    m_update = new UpdateController(*this);
    connect(m_seiten, &Seiten::seiteGewechselt, &m_signale, &RahmenSignale::seiteGewechselt);
    // A filtered paste into a selection and what " Text+ " moves are
    // recorded in the paragraph undo store.
    m_einfuegen->setEinfuegeSchnappschuss([this](QWidget *feld, const QString &art) {
        // Both callbacks do nothing while there is no documents controller or it has no paragraph
        // part.
        if (m_dokumente && m_dokumente->absatz())
            m_dokumente->absatz()->einfuegeSchnappschuss(feld, art);
    });
    m_einfuegeTexte->setTextPlusSchnappschuss([this](const QString &art, const QString &inhalt) {
        if (m_dokumente && m_dokumente->absatz())
            m_dokumente->absatz()->inhaltSpeichern(art, inhalt);
    });
    // children of the window that reach nothing of it when they go
    new DruckController(*this);
    new DateimanagerController(*this);
    new AlbumController(*this);
    new OrdnersucheController(*this);
    new SchriftController(*this);
    new FarbController(*this);
    new ZubehoerController(*this);
    new HilfsprogrammController(*this);
    new VerknuepfungController(*this);
    new DesignController(*this);
    new EinstellungsController(*this);
    // The save lamp of the lower bar follows the lamp the controller sets
    // (it sets the window's picture with it).
    connect(this, &QWidget::windowIconChanged, this, [this] {
        if (m_dokumente && m_untereLeiste)
            m_untereLeiste->lampeSetzen(m_dokumente->lampe());
    });
    // Sets the lamp once now as well, not only on later icon changes.
    if (m_dokumente)
        m_untereLeiste->lampeSetzen(m_dokumente->lampe());
    // Entering one of these elements runs the hover reset.
    m_seiten->hoverBeobachten(m_symbolleiste, QStringLiteral("Symbolleiste"));
    m_seiten->hoverBeobachten(m_text1, QStringLiteral("Text1"));
    m_seiten->hoverBeobachten(m_seiten->text1b(), QStringLiteral("Text1b"));
    m_seiten->hoverBeobachten(m_seiten->text1c(), QStringLiteral("Text1c"));
    m_seiten->hoverBeobachten(m_seiten->text1d(), QStringLiteral("Text1d"));
    m_seiten->hoverBeobachten(m_eingabefeld, QStringLiteral("Eingabefeld"));
    m_seiten->hoverBeobachten(statusBar(), QStringLiteral("StatusBar1"));
    m_seiten->hoverBeobachten(m_untereLeiste, QStringLiteral("UntereSchalterleiste"));

    // Running time, start file, start and end share the store, the clock and m_lauf; Startdatei
    // and Laufzeit are built first because the start and end objects take them by reference.
    m_laufzeit = std::make_unique<Laufzeit>(*m_store, *m_uhr);
    ProgrammFenster &fenster = *this;
    m_startdatei = std::make_unique<Startdatei>(fenster, *m_laufzeit);
    m_programmstart = std::make_unique<Programmstart>(fenster, m_lauf, *m_laufzeit, *m_startdatei);
    m_programmende = std::make_unique<Programmende>(fenster, m_lauf, *m_laufzeit);
    m_laufzeitTimer = new QTimer(this);
    m_laufzeitTimer->setObjectName(QStringLiteral("TimerLaufzeit"));
    // The running time ticks once a second through Laufzeit_Tick.
    m_laufzeitTimer->setInterval(1000);
    connect(m_laufzeitTimer, &QTimer::timeout, this, &Form1::Laufzeit_Tick);
    m_startdateiTimer = new QTimer(this);
    m_startdateiTimer->setObjectName(QStringLiteral("TimerStartdatei"));
    // The start-file timer ticks every 60 ms; neither timer is started here.
    m_startdateiTimer->setInterval(60);
    connect(m_startdateiTimer, &QTimer::timeout, this, &Form1::TimerStartdatei_Timer);

    // The desktop ends the program. The session first asks for the data (no
    // update offer at shutdown then), its end quits the application; SIGTERM
    // and SIGHUP arrive through the signal watcher. None of them waits for
    // an answer.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { m_programmende->sitzungEndet(); });
        connect(app, &QCoreApplication::aboutToQuit, this, &Form1::beendenOhneFragen);
    }
    if (Signalwaechter *w = Signalwaechter::instanz())
        connect(w, &Signalwaechter::beendenVerlangt, this, &Form1::beendenOhneFragen);

    eingabeBeobachten();
}

Form1::~Form1()
{
    // The controllers are children of the window and reach back into it when
    // they go (the document controller unsets its loader). Qt would delete
    // them only after the window's own members are gone: delete them first,
    // in the reverse order of their creation.
    delete m_update;
    delete m_web;
    delete m_suche;
    delete m_einfuegeTexte;
    delete m_einfuegen;
    delete m_listen;
    delete m_dokumente;
}

void Form1::setDialoge(Dialoge *d)
{
    // Null restores the own dialogs, and if none were made yet they are created now, so m_dialoge
    // is not left null.
    m_dialoge = d ? d : m_eigeneDialoge.get();
    if (!m_dialoge) {
        m_eigeneDialoge = std::make_unique<QtDialoge>(this);
        m_dialoge = m_eigeneDialoge.get();
    }
}

// ---------------------------------------------------------------- building

void Form1::menuesAufbauen()
{
    rahmenBefehleSetzen(*this);
    m_menueleiste->menuesAufbauen();
    // File and help menus are kept for later use; the help menu's title is refreshed each time it
    // opens.
    m_dateiMenue = m_menueleiste->menue(ids::mnuDatei);
    m_hilfeMenue = m_menueleiste->menue(ids::mnuHilfeMenue);
    if (m_hilfeMenue)
        connect(m_hilfeMenue, &QMenu::aboutToShow, this, &Form1::hilfeMenueAktualisieren);
}

void Form1::menuesNeuAufbauen()
{
    // First pass: each command's action is shown only when the command is not marked hidden and
    // the table shows it.
    for (const Befehl *b : m_befehle->menue(QString()))
        if (QAction *a = m_menueleiste->aktion(b->id))
            a->setVisible(!b->versteckt && m_befehle->sichtbar(b->id));
    // Second pass refreshes the content of every menu command.
    for (const Befehl *b : m_befehle->menue(QString()))
        if (b->art == Art::Menue)
            m_menueleiste->menueAktualisieren(b->id);
    // The toolbar is rebuilt only when it is shown or its option is 1.
    if (m_symbolleiste->isVisible() || optionZahl(*m_store, QStringLiteral("Symbolleiste")) == 1)
        m_menueleiste->menuladen();
    m_seiten->reiterAbgleichen();
}

void Form1::symbolleisteZeigen()
{
    // Shown only with option value 1, and never on the settings or the insert page.
    const bool an = optionZahl(*m_store, QStringLiteral("Symbolleiste")) == 1 && m_seiteaktuell != Seite::Einstellungen
                    && m_seiteaktuell != Seite::Einfuegen;
    m_symbolleiste->setVisible(an);
}

void Form1::symbolleisteAktiv(bool an)
{
    m_menueleiste->symbolleisteAktiv(an);
    symbolleisteZeigen();
}

void Form1::menueAktiv(const QString &menueId, bool an)
{
    if (QAction *a = m_menueleiste->aktion(menueId))
        a->setEnabled(an);
}

void Form1::Fortschrittsanzeige(int wert)
{
    // The value is clamped, e.g. 150 shows 100 and -5 shows 0; every call also shows the bar.
    m_fortschritt->setValue(qBound(0, wert, 100));
    m_fortschritt->show();
}

bool Form1::fortschrittSichtbar() const
{
    // Visibility is relative to the window, so this is true while the window itself is hidden.
    return m_fortschritt->isVisibleTo(const_cast<Form1 *>(this));
}

void Form1::fortschrittVerbergen()
{
    m_fortschritt->hide();
}

void Form1::statusleisteAufbauen()
{
    struct Panel
    {
        const char *schluessel;
        const char *text;
        const char *tipp;
        int breite;
    };
    // A width of 0 makes the panel a stretching normal item (the file panel); a positive width
    // makes a permanent, centred item with that minimum width.
    static const Panel panels[] = {
        {"DATEI", "Noch ohne Datei", "Verzeichnis extern öffnen?", 0},
        {"SPEICHERN", "", "Speichern? LED-Rot=verändert, 60=S-Kopie", 40},
        {"UHR", "", "Datum+Uhrzeit nach Computeruhr", 150},
        {"FEHLER", "", "Fehler", 28},
        {"UPDATE", "Update", "? = Neues Update", 60},
    };
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(true);
    // The panels draw their own sunken frames.
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
    for (const Panel &p : panels) {
        auto *l = new QLabel(QString::fromUtf8(p.text), statusBar());
        l->setObjectName(QString::fromLatin1(p.schluessel));
        l->setToolTip(QString::fromUtf8(p.tipp));
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setContentsMargins(4, 0, 4, 0);
        if (p.breite > 0) {
            l->setMinimumWidth(p.breite);
            l->setAlignment(Qt::AlignCenter);
            statusBar()->addPermanentWidget(l);
        } else {
            statusBar()->addWidget(l, 1);
        }
        // m_panels keeps table order; statusPanel finds each panel by its key as object name.
        m_panels << l;
    }
    // The progress bar is a permanent item added after the panels and stays hidden until
    // Fortschrittsanzeige.
    m_fortschritt = new QProgressBar(statusBar());
    m_fortschritt->setObjectName(QStringLiteral("Fortschrittsanzeige"));
    m_fortschritt->setRange(0, 100);
    m_fortschritt->setMaximumWidth(200);
    m_fortschritt->hide();
    statusBar()->addPermanentWidget(m_fortschritt);
}

QLabel *Form1::statusPanel(const QString &schluessel) const
{
    // Linear search by object name; an unknown key gives null.
    for (QLabel *l : m_panels)
        if (l->objectName() == schluessel)
            return l;
    return nullptr;
}

QAction *Form1::menueEintrag(const QString &titel) const
{
    // Searches every QAction below the window by object name and returns the first match, or null.
    for (QAction *a : findChildren<QAction *>())
        if (a->objectName() == titel)
            return a;
    return nullptr;
}

void Form1::lampeZeigen(QLabel *panel, const QString &name)
{
    if (!panel)
        return;
    // An empty name clears the lamp; otherwise a 16-pixel lamp picture is set.
    if (name.isEmpty())
        panel->setPixmap(QPixmap());
    else
        panel->setPixmap(LampenBild(name, 16));
}

// ------------------------------------------------------- start-up and end

bool Form1::starten()
{
    return m_programmstart->starten(Startargument);
}

bool Form1::beenden()
{
    return m_programmende->beenden();
}

void Form1::beendenOhneFragen()
{
    // Closes and quits only when Programmende agrees to end without questions.
    if (!m_programmende->beendenOhneFragen())
        return;
    close();
    QCoreApplication::quit();
}

void Form1::closeEvent(QCloseEvent *e)
{
    // Before the start has completed, a close is always accepted; afterwards beenden decides.
    if (!m_lauf.gestartet || beenden())
        e->accept();
    else
        e->ignore();
}

void Form1::setEinstellungsdateiSchreiber(std::function<bool()> schreiber)
{
    m_programmende->setEinstellungsdateiSchreiber(std::move(schreiber));
}

void Form1::fehlerAnhaengen(const QString &text)
{
    m_fehler.anhaengen(text);
}

void Form1::fensterVerbergen()
{
    // Hides the window and resets m_aenderungsSperre to 0; eingabeBereit later sets it to 1.
    setVisible(false);
    m_aenderungsSperre = 0;
    Nureinmal = true;
}

void Form1::dateienSetzen(const Programmdateien &dateien)
{
    Merkdatei = dateien.merkdatei;
    Webseiten_inHTML = dateien.webseitenListe;
    Kritzmappe_Zwischenraum = dateien.zwischenraum;
}

void Form1::seitenVorbereiten(bool symbolleiste)
{
    popupMenuesVerstecken();
    symbolschriftErsatz();
    Umschalten(Seite::Text);
    einfuegeMenueAufbauen();
    if (symbolleiste)
        symbolleisteAufbauen();
    recentListenEinlesen();
}

void Form1::dokumentLeeren()
{
    m_eingabefeld->clear();
    m_buch.clear();
    Buch2.clear();
}

QStringList Form1::wiederherstellungSuchen()
{
    if (m_dokumente)
        m_fund = m_dokumente->wiederherstellungFinden();
    // Returns one hint line when a recovery was found, else an empty list; without a documents
    // controller the previous find is kept.
    return m_fund.vorhanden() ? QStringList{WiederherstellungsHinweis(m_fund)} : QStringList();
}

bool Form1::wiederherstellungVorhanden() const
{
    return m_fund.vorhanden() && m_dokumente;
}

void Form1::wiederherstellungAnbieten()
{
    // The find is copied and cleared before the offer, so it is offered only once; this expects
    // the documents controller to exist.
    const WiederherstellungsFund fund = m_fund;
    m_fund = {};
    m_dokumente->wiederherstellungAnbieten(fund);
}

void Form1::fensterPlatzieren(int design)
{
    Fensterposition();
    designAnwenden(design);
}

void Form1::fensterRotMarkieren()
{
    // Design 1, a red background for the window and main area, and a size of 12000 by 12000 twips.
    designAnwenden(1);
    setStyleSheet(QStringLiteral("QMainWindow#Form1, QWidget#Hauptbereich { background-color: #ff0000; }"));
    resize(twipsZuPixel(12000, logicalDpiX()), twipsZuPixel(12000, logicalDpiY()));
}

void Form1::speicheranzeigeLeeren()
{
    speicheranzeigeSetzen(0);
}

void Form1::updateTippSetzen(const QString &tipp)
{
    if (QLabel *p = statusPanel(QStringLiteral("UPDATE")))
        p->setToolTip(tipp);
}

void Form1::fensterZeigen()
{
    // Clears the side-bar hover highlights before showing.
    nullschalter();
    Nureinmal = false;
    // With m_fensterZeigen off the window is not shown, but the layout is still fitted.
    if (m_fensterZeigen) {
        // Keeps a maximised state that Fensterposition set.
        if (windowState() & Qt::WindowMaximized)
            showMaximized();
        else
            show();
    }
    layoutAnpassen();
}

bool Form1::fensterAufDemSchirm() const
{
    // When showing is off the window counts as on screen; otherwise it must be visible with an
    // exposed native window.
    return !m_fensterZeigen || (isVisible() && windowHandle() && windowHandle()->isExposed());
}

void Form1::eingabeBereit()
{
    // Clears the search word and web view, marks both backups as done, and sets marker mode 2 and
    // m_aenderungsSperre 1.
    suchwortSetzen();
    webseiteLeeren();
    Backupwarschon = true;
    BackupwarschonZRaum = true;
    markierungsModusSetzen(2);
    m_aenderungsSperre = 1;
}

QString Form1::eingabefeldText() const
{
    return m_eingabefeld->text();
}

void Form1::titelSetzen(const QString &titel)
{
    setWindowTitle(titel);
}

// Starting an already active QTimer restarts its interval.
void Form1::laufzeitTimer(bool an) { an ? m_laufzeitTimer->start() : m_laufzeitTimer->stop(); }
void Form1::startdateiTimer(bool an) { an ? m_startdateiTimer->start() : m_startdateiTimer->stop(); }

void Form1::laufzeitZeigen(const QString &hilfeTitel, const QString &uhrText)
{
    // The help menu is retitled only when the title has changed.
    if (hilfeTitel != m_hilfeTitel) {
        m_hilfeTitel = hilfeTitel;
        m_hilfeMenue->setTitle(hilfeTitel);
    }
    if (QLabel *uhr = statusPanel(QStringLiteral("UHR")))
        uhr->setText(uhrText);
}

bool Form1::speichernBeimBeenden()
{
    return !m_dokumente || m_dokumente->speichernBeimBeenden();
}

void Form1::ungesichertesBewahren()
{
    if (m_dokumente)
        m_dokumente->ungesichertesBewahren();
}

void Form1::wiederherstellungEntfernen()
{
    if (m_dokumente)
        m_dokumente->wiederherstellungEntfernen();
}

void Form1::webseitenListeEntfernen()
{
    // The list file lives in the web cache folder; nothing happens when its name is empty or the
    // file is absent.
    const QString datei = WebView::cacheOrdner() + Webseiten_inHTML;
    if (Webseiten_inHTML.isEmpty() || !QFileInfo::exists(datei))
        return;
    // The web view is emptied before its file is removed.
    webseiteLeeren();
    QFile::remove(datei);
}

// ------------------------------------------------------------ running time

QString Form1::laufzeitHeuteText() const
{
    return m_laufzeit->heuteText();
}

QString Form1::hilfeMenueTitel() const
{
    return m_laufzeit->hilfeMenueTitel();
}

void Form1::hilfeMenueAktualisieren()
{
    const QString t = hilfeMenueTitel();
    if (t != m_hilfeTitel) {
        m_hilfeTitel = t;
        m_hilfeMenue->setTitle(t);
    }
}

void Form1::Laufzeit_Tick()
{
    m_laufzeit->tick();
    // Each tick advances the running time, then shows the new help title and clock text.
    laufzeitZeigen(m_laufzeit->hilfeMenueTitel(), m_laufzeit->uhrText());
}

void Form1::LaufzeitInfo()
{
    m_dialoge->frage(m_laufzeit->infoFrage());
}

// ------------------------------------------------- start file, notes file

bool Form1::startdateiTimerAktiv() const
{
    return m_startdateiTimer->isActive();
}

void Form1::TimerStartdatei_Timer()
{
    m_startdatei->tick();
}

void Form1::Startdatei_waehlen()
{
    m_startdatei->waehlen();
}

void Form1::Notizen()
{
    km::Notizen(static_cast<ProgrammFenster &>(*this));
}

void Form1::KritzmappeOrdner()
{
    km::KritzmappeOrdner(static_cast<ProgrammFenster &>(*this));
}


// ------------------------------------------------------------ window place

void Form1::Fensterposition()
{
    // Falls back to the primary screen, then to 1024x768 at 96 dpi when no screen exists at all.
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect bereich = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    const double dpi = s ? s->logicalDotsPerInch() : 96.0;
    const Fensterplatz p = fensterplatzBerechnen(*m_store, bereich, dpi);
    // When maximised only the state is set, and applied at once if visible; the stored rectangle
    // is not used.
    if (p.maximiert) {
        setWindowState(Qt::WindowMaximized);
        if (isVisible())
            showMaximized();
        return;
    }
    setWindowState(Qt::WindowNoState);
    resize(p.rechteck.size());
    move(p.rechteck.topLeft());
}

void Form1::FensterpositionSpeichern()
{
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInch() : 96.0;
    const QPoint ursprung = s ? s->availableGeometry().topLeft() : QPoint();
    // Maximised or minimised stores only -1 as the left edge and leaves the other three values as
    // they were.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) {
        optionSchreiben(*m_store, opt("FensterPosLinks"), QStringLiteral("-1"));
    } else {
        // The position is stored relative to the screen's available area and in twips, e.g. 800
        // pixels at 96 dpi are 12000 twips.
        const QPoint pos = this->pos() - ursprung;
        optionSchreiben(*m_store, opt("FensterPosLinks"), QString::number(pixelZuTwips(pos.x(), dpi)));
        optionSchreiben(*m_store, opt("FensterPosOben"), QString::number(pixelZuTwips(pos.y(), dpi)));
        optionSchreiben(*m_store, opt("FensterPosRechts"), QString::number(pixelZuTwips(width(), dpi)));
        optionSchreiben(*m_store, opt("FensterPosUnten"), QString::number(pixelZuTwips(height(), dpi)));
    }
    Schalterton(QStringLiteral("standard"));
}

void Form1::GeheZuFensterposition()
{
    // Switches the option on, then places the window.
    optionSchreiben(*m_store, opt("FensterPositionEinschalten"), QStringLiteral("1"));
    Fensterposition();
}

void Form1::FensterpositionEinschalten()
{
    const bool an = optionZahl(*m_store, opt("FensterPositionEinschalten")) == 1;
    // Toggles the option: 1 becomes 0, and any other value becomes 1.
    optionSchreiben(*m_store, opt("FensterPositionEinschalten"), an ? QStringLiteral("0") : QStringLiteral("1"));
    Fensterposition();
}

// ------------------------------------------------------------ shared bits

void Form1::Fehlerliste(const QString &meldung)
{
    // Adds to the list, lights the yellow error lamp and tells the page area, if it exists yet.
    m_fehler.hinzufuegen(meldung);
    m_fehlerLampe = true;
    lampeZeigen(statusPanel(QStringLiteral("FEHLER")), QStringLiteral("ICONLEDGELB"));
    if (m_seiten)
        m_seiten->fehlerlisteGeaendert();
}

void Form1::fehlerLampeLoeschen()
{
    m_fehlerLampe = false;
    lampeZeigen(statusPanel(QStringLiteral("FEHLER")), QString());
}

void Form1::Schalterton(const QString &nameOderNummer)
{
    m_klang->spielen(nameOderNummer);
}

void Form1::Eingabefeld_setzen(const QString &text)
{
    // Blocks the field's own signals during clear and setText.
    const QSignalBlocker sperre(m_eingabefeld);
    m_eingabefeld->clear();
    m_eingabefeld->setText(text);
    // On the web page the cursor goes after the first character, or to 0 for empty text.
    if (m_seiteaktuell == Seite::Web)
        m_eingabefeld->setCursorPosition(qMin(1, int(text.size())));
    // The change handling runs once, for the whole text.
    emit m_signale.eingabefeldGesetzt(text);
}

void Form1::Dateiladen(const QString &pfad)
{
    // Does nothing until a loader has been set.
    if (m_dateiLader)
        m_dateiLader(pfad);
}


void Form1::andereFensterSchliessen()
{
    static const char *reihenfolge[] = {"Dialog", "DialogFilter", "DialogOeffnenListe", "DiaFenster", "DiaFensterTrans",
                                        "FarbM", "FarbMHG", "Hilfsprogramm", "Infofenster", "IO", "DiaOrdner",
                                        "OrdnerDateien", "Zablage", "Ordnersuche", "FarbenNamen"};
    const QWidgetList fenster = QApplication::topLevelWidgets();
    // Closes, in list order, every visible top-level window named n, "Form2_" + n or "Form3_" + n,
    // skipping the main window.
    for (const char *n : reihenfolge) {
        const QString name = QString::fromLatin1(n);
        for (QWidget *w : fenster) {
            if (w == this || !w->isVisible())
                continue;
            const QString on = w->objectName();
            if (on == name || on == QStringLiteral("Form2_") + name || on == QStringLiteral("Form3_") + name)
                w->close();
        }
    }
}

// ----------------------------------------------------------------- hooks

void Form1::popupMenuesVerstecken() {}            // the four pop-up menus are never in the menu bar
void Form1::symbolschriftErsatz() {}              // no "Marlett" here: the side-bar labels take their fallback captions when built
void Form1::Umschalten(Seite seite)
{
    // Without the page area only the current page is recorded.
    if (m_seiten)
        m_seiten->umschalten(seite);
    else
        m_seiteaktuell = seite;
}
void Form1::einfuegeMenueAufbauen()                // the insert-text menu
{
    m_einfuegeTexte->menueAufbauen();
}
void Form1::symbolleisteAufbauen()                // the toolbar (Menuladen)
{
    m_menueleiste->menuladen();
    symbolleisteZeigen();
}
void Form1::recentListenEinlesen()                // the recent lists into their menus
{
    if (m_dokumente)
        m_dokumente->recentListenEinlesen();
}
void Form1::designAnwenden(int) {}                // the window colour designs
bool Form1::Webseite_nachTextseite()
{
    // No question is asked when not on the web page, or when the panel is visible with
    // second-window mode 2.
    if (m_seiteaktuell != Seite::Web || (m_seiten && m_seiten->panel()->isVisible() && m_seiten->zweitfensterGezeigt() == 2))
        return true;
    // Only OK switches; the result tells whether the text page is now current.
    if (m_dialoge->frage(UmschaltenZurTextseiteFrage()) != Antwort::OK)
        return false;
    Umschalten(Seite::Text);
    return m_seiteaktuell == Seite::Text;
}
void Form1::speicheranzeigeSetzen(int zustand)
{
    // When the documents controller exists it handles the lamp; zustand is used only there.
    if (m_dokumente) {
        m_dokumente->ledEinAus(zustand);
        return;
    }
    // The save indicator's lamp; its states arrive with the change tracking.
    // Until then: a document that is not an existing file shows the question mark.
    lampeZeigen(statusPanel(QStringLiteral("SPEICHERN")), DateiVorhanden(m_buch) ? QStringLiteral("ICONLEDGRUEN") : QStringLiteral("ICONLEDFRAGE"));
}
void Form1::nullschalter()                          // hover highlights of the side bar
{
    m_seiten->nullschalter(QString());
}
void Form1::layoutAnpassen()                        // page layout
{
    m_seiten->layoutAnpassen();
}
void Form1::suchwortSetzen()                        // search box of the search and replace bar
{
    m_suche->suchwortSetzen();
}
void Form1::webseiteLeeren()                        // the web page's view shows "about:blank"
{
    if (m_web)
        m_web->leeren();
}
void Form1::markierungsModusSetzen(int m) { m_markierungsModus = m; } // background-marker mode
void Form1::speichernUnter()                       // "Speichern unter..." of the documents controller
{
    if (m_dokumente)
        m_dokumente->speichernUnter();
}
void Form1::sicherungBeimBeenden()
{
    // The message stays for 2 seconds.
    statusBar()->showMessage(QStringLiteral("Backup erstellen"), 2000);
    if (m_dokumente)
        m_dokumente->sicherungBeimBeenden();
}
bool Form1::einstellungenAusDateiLesen() { return false; }   // the settings file, read with prompts
void Form1::zwischenraumSpeichern()                 // the scratch pad as RTF
{
    m_seiten->notizSpeichern(Kritzmappe_Zwischenraum);
}
void Form1::updatePruefen()                         // the update offer with the package download
{
    if (m_update)
        m_update->angebotBeimBeenden();
}

} // namespace km

namespace km {

// ---------------------------------------------------------------- Rahmen

void Form1::setWebKnoepfe(const QList<QWidget *> &knoepfe)
{
    m_seiten->setWebKnoepfe(knoepfe);
}

void Form1::webReiterLampe(const QString &lampe)
{
    QTabBar *t = m_seiten->seitenReiter();
    // Looks for the first tab whose data is "Browser" or whose text is "Web", and stops there.
    for (int i = 0; i < t->count(); ++i) {
        if (t->tabData(i).toString() != QLatin1String("Browser") && t->tabText(i) != QLatin1String("Web"))
            continue;
        // The current lamp is kept as a property of the tab bar, so the icon is replaced only when
        // the lamp changes; without such a tab nothing is stored.
        if (t->property("webLampe").toString() != lampe) {
            t->setTabIcon(i, QIcon(LampenBild(lampe, 16)));
            t->setProperty("webLampe", lampe);
        }
        return;
    }
}

QString Form1::webReiterLampe() const
{
    // Empty until a lamp has been set on a web tab.
    return m_seiten->seitenReiter()->property("webLampe").toString();
}

void Form1::setBuch(const QString &buch)
{
    // Signals only on a real change of the book path.
    if (m_buch == buch)
        return;
    m_buch = buch;
    emit m_signale.buchGeaendert(buch);
}

void Form1::setText1veraendert(bool veraendert)
{
    // Signals only when the changed flag really flips.
    if (m_text1veraendert == veraendert)
        return;
    m_text1veraendert = veraendert;
    emit m_signale.veraendertGeaendert(veraendert);
}

void Form1::setBackupwarschon(bool text, bool zwischenraum)
{
    Backupwarschon = text;
    BackupwarschonZRaum = zwischenraum;
}

void Form1::DateiladeninLeseraum(const QString &pfad)
{
    if (m_dokumente)
        m_dokumente->speicher().dateiladenInLeseraum(pfad);
}

bool Form1::EinfuegenGefiltert(int filterliste, int art, RichTextBox *ziel)
{
    return m_einfuegen && m_einfuegen->EinfuegenGefiltert(filterliste, art, ziel);
}

RichTextBox *Form1::Textfocus() const
{
    return m_suche ? m_suche->textfocus() : nullptr;
}

QStatusBar *Form1::statusleiste()
{
    return statusBar();
}

QLabel *Form1::leistenLabel(const QString &name) const
{
    // Maps four names to the lower bar's labels; any other name, or a missing bar, gives null.
    if (!m_untereLeiste)
        return nullptr;
    if (name == QLatin1String("Gespeichert1"))
        return m_untereLeiste->gespeichert1();
    if (name == QLatin1String("Label4"))
        return m_untereLeiste->label4();
    if (name == QLatin1String("Label5"))
        return m_untereLeiste->label5();
    if (name == QLatin1String("LED1"))
        return m_untereLeiste->lampe();
    return nullptr;
}

RichTextBox *Form1::Text1b() const { return m_seiten ? m_seiten->text1b() : nullptr; }
RichTextBox *Form1::Text1c() const { return m_seiten ? m_seiten->text1c() : nullptr; }
RichTextBox *Form1::Text1d() const { return m_seiten ? m_seiten->text1d() : nullptr; }
RichTextBox *Form1::Hilfe() const { return m_seiten ? m_seiten->hilfe() : nullptr; }
WebView *Form1::webView() { return m_seiten ? m_seiten->webView() : nullptr; }
QWidget *Form1::seitenbereich() { return m_seiten; }
void Form1::setEinfuegeInhalt(QWidget *w) { m_seiten->setEinfuegeInhalt(w); }
void Form1::setEinstellungsInhalt(QWidget *w) { m_seiten->setEinstellungsInhalt(w); }
void Form1::setListenInhalt(QWidget *w) { m_seiten->setListenInhalt(w); }
void Form1::setLeisteUeberAdresse(QWidget *w) { m_seiten->setLeisteUeberAdresse(w); }
bool Form1::suchleisteVorn() const { return m_seiten && m_seiten->suchleisteVorn(); }
void Form1::setSuchleisteVorn(bool vorn) { m_seiten->setSuchleisteVorn(vorn); }

bool Form1::panelSichtbar() const
{
    return m_seiten && m_seiten->panel() && m_seiten->panel()->isVisibleTo(m_seiten);
}

// Reports closed when there is no page area.
int Form1::zweitfensterGezeigt() const { return m_seiten ? m_seiten->zweitfensterGezeigt() : zweitfenster::Zu; }
void Form1::zweitfensterToggle(int modus) { m_seiten->zweitfensterToggle(modus); }
void Form1::umschaltenZweitfenster(int modus) { m_seiten->umschaltenZweitfenster(modus); }
void Form1::setSeitenExtraTag(Seite seite) { m_seiten->wechsel().setExtraTag(seite); }
void Form1::setPanelBefehle(QWidget *leiste) { m_seiten->setPanelBefehle(leiste); }
void Form1::setUndoSeite(QWidget *knopf, std::function<void()> fuellen) { m_seiten->setUndoSeite(knopf, std::move(fuellen)); }
QString Form1::notizZiel(const QString &datei) { return m_seiten ? m_seiten->notizZiel(datei) : datei; }
void Form1::dateiReiterSetzen(const QStringList &pfade) { m_seiten->dateiReiterSetzen(pfade); }

QMenu *Form1::menue(const QString &menueId) const
{
    return m_menueleiste ? m_menueleiste->menue(menueId) : nullptr;
}

QAction *Form1::menueAktion(const QString &id) const
{
    return m_menueleiste ? m_menueleiste->aktion(id) : nullptr;
}

void Form1::menueAktualisieren(const QString &menueId)
{
    if (m_menueleiste)
        m_menueleiste->menueAktualisieren(menueId);
}

} // namespace km
