#include "app/ui/mainwindow.h"
#include "app/befehlsids.h"
#include "documents/ui/lampenbild.h"

#include "app/befehlstabelle.h"
#include "app/kommandozeile.h"
#include "base/datumformat.h"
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
#include "platform/desktopeintrag.h"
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
#include "accessories/ui/updatecontroller.h"
#include "web/ui/webcontroller.h"
#include "output/ui/druckcontroller.h"
#include "accessories/ui/zubehoercontroller.h"
#include "settings/ui/designcontroller.h"
#include "settings/ui/einstellungscontroller.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QSaveFile>
#include <QScreen>
#include <QSessionManager>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTextEdit>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <exception>

namespace km {

namespace {

const QString kProgramm = QStringLiteral("Kritzmappe3");

QString opt(const char *schluessel)
{
    return QString::fromUtf8(schluessel);
}

// The plain RTF of a short text: "\", "{", "}" escaped, other characters
// beyond ASCII as \uN with "?" for readers without Unicode.
QByteArray rtfZeilen(const QStringList &zeilen)
{
    QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs20 ";
    for (const QString &zeile : zeilen) {
        for (QChar c : zeile) {
            const ushort u = c.unicode();
            if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}'))
                r += '\\' + QByteArray(1, char(u));
            else if (u < 0x80)
                r += char(u);
            else
                r += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
        r += "\\par\r\n";
    }
    r += "}\r\n";
    return r;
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
    Startargument = Kommandozeilenpfad(abh.startargument);
    if (!m_dialoge) {
        m_eigeneDialoge = std::make_unique<QtDialoge>(this);
        m_dialoge = m_eigeneDialoge.get();
    }
    if (!m_shell) {
        m_eigeneShell = std::make_unique<Shell>();
        m_shell = m_eigeneShell.get();
    }
    if (!m_klang)
        m_klang = new Klang(m_store.get(), this);
    else
        m_klang->setStore(m_store.get());

    // The command table: the frame, the settings store, the documents and
    // the lists exist; rows without a handler stay out of sight.
    m_befehle = std::make_unique<Befehlstabelle>(Befehlstabelle::standard());
    m_befehle->setzeVorhanden({Teil::Start, Teil::Seiten, Teil::Befehle, Teil::Textfeld, Teil::Einstellungsspeicher,
                               Teil::Laden, Teil::Listen, Teil::Webseite});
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
    m_symbolleiste = new QToolBar(QStringLiteral("Symbolleiste"), this);
    addToolBar(Qt::TopToolBarArea, m_symbolleiste);
    m_symbolleiste->hide();
    m_menueleiste = new Menueleiste(*this, *m_befehle, menuBar(), m_symbolleiste);
    // Rows the controllers register get their menu entries at once; a
    // handler for a row that does not exist is a programming error, kept in
    // the error list where no assertion stops it.
    m_befehle->setzeNachRegistrierung([this](const QStringList &ids) { m_menueleiste->eintraegeNachtragen(ids); });
    m_befehle->setzeMelder([this](const QString &meldung) { Fehlerliste(meldung); });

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
    connect(m_seiten, &Seiten::seiteGewechselt, &m_signale, [this](int s) { emit m_signale.seiteGewechselt(Seite(s)); });
    // A filtered paste into a selection and what " Text+ " moves are
    // recorded in the paragraph undo store.
    m_einfuegen->setEinfuegeSchnappschuss([this](QWidget *feld, const QString &art) {
        if (m_dokumente && m_dokumente->absatz())
            m_dokumente->absatz()->einfuegeSchnappschuss(feld, art);
    });
    m_einfuegeTexte->setTextPlusSchnappschuss([this](const QString &art, const QString &inhalt) {
        if (m_dokumente && m_dokumente->absatz())
            m_dokumente->absatz()->inhaltSpeichern(art, inhalt);
    });
    // children of the window that reach nothing of it when they go
    new DruckController(*this);
    new ZubehoerController(*this);
    new DesignController(*this);
    new EinstellungsController(*this);
    // The save lamp of the lower bar follows the lamp the controller sets
    // (it sets the window's picture with it).
    connect(this, &QWidget::windowIconChanged, this, [this] {
        if (m_dokumente && m_untereLeiste)
            m_untereLeiste->lampeSetzen(m_dokumente->lampe());
    });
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

    m_laufzeitTimer = new QTimer(this);
    m_laufzeitTimer->setObjectName(QStringLiteral("TimerLaufzeit"));
    m_laufzeitTimer->setInterval(1000);
    connect(m_laufzeitTimer, &QTimer::timeout, this, &Form1::Laufzeit_Tick);
    m_startdateiTimer = new QTimer(this);
    m_startdateiTimer->setObjectName(QStringLiteral("TimerStartdatei"));
    m_startdateiTimer->setInterval(60);
    connect(m_startdateiTimer, &QTimer::timeout, this, &Form1::TimerStartdatei_Timer);

    // The desktop ends the program. The session first asks for the data (no
    // update offer at shutdown then), its end quits the application; SIGTERM
    // and SIGHUP arrive through the signal watcher. None of them waits for
    // an answer.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) {
            UpdateFragen = 100;
            if (m_laeuft && !m_beendet)
                sichernOhneFragen();
        });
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
    m_dateiMenue = m_menueleiste->menue(ids::mnuDatei);
    m_hilfeMenue = m_menueleiste->menue(ids::mnuHilfeMenue);
    if (m_hilfeMenue)
        connect(m_hilfeMenue, &QMenu::aboutToShow, this, &Form1::hilfeMenueAktualisieren);
}

void Form1::menuesNeuAufbauen()
{
    for (const Befehl *b : m_befehle->menue(QString()))
        if (QAction *a = m_menueleiste->aktion(b->id))
            a->setVisible(!b->versteckt && m_befehle->sichtbar(b->id));
    for (const Befehl *b : m_befehle->menue(QString()))
        if (b->art == Art::Menue)
            m_menueleiste->menueAktualisieren(b->id);
    if (m_symbolleiste->isVisible() || optionZahl(*m_store, QStringLiteral("Symbolleiste")) == 1)
        m_menueleiste->menuladen();
    m_seiten->reiterAbgleichen();
}

void Form1::symbolleisteZeigen()
{
    const bool an = optionZahl(*m_store, QStringLiteral("Symbolleiste")) == 1 && Seiteaktuell != 4 && Seiteaktuell != 6;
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
    m_fortschritt->setValue(qBound(0, wert, 100));
    m_fortschritt->show();
}

bool Form1::fortschrittSichtbar() const
{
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
        m_panels << l;
    }
    m_fortschritt = new QProgressBar(statusBar());
    m_fortschritt->setObjectName(QStringLiteral("Fortschrittsanzeige"));
    m_fortschritt->setRange(0, 100);
    m_fortschritt->setMaximumWidth(200);
    m_fortschritt->hide();
    statusBar()->addPermanentWidget(m_fortschritt);
}

QLabel *Form1::statusPanel(const QString &schluessel) const
{
    for (QLabel *l : m_panels)
        if (l->objectName() == schluessel)
            return l;
    return nullptr;
}

QAction *Form1::menueEintrag(const QString &titel) const
{
    for (QAction *a : findChildren<QAction *>())
        if (a->objectName() == titel)
            return a;
    return nullptr;
}

void Form1::lampeZeigen(QLabel *panel, const QString &name)
{
    if (!panel)
        return;
    if (name.isEmpty())
        panel->setPixmap(QPixmap());
    else
        panel->setPixmap(LampenBild(name, 16));
}

// ---------------------------------------------------------------- start-up

bool Form1::starten()
{
    if (m_gestartet)
        return !m_ohneAbschluss;
    m_gestartet = true;

    // Every step is attempted; the last failure is reported once (step 16).
    int fehlerSchritt = 0;
    QString fehlerText;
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
        setVisible(false);
        m_aenderungsSperre = 0;
        Nureinmal = true;
        const QString offen = m_store->takeOpenError();
        if (!offen.isEmpty())
            Fehlerliste(Fehlerliste::meldung(0, offen, QStringLiteral("Einstellungen öffnen")));
        return QString();
    });
    // 2. Where the program lives.
    schritt(2, [&] {
        popupMenuesVerstecken();
        return optionSchreiben(*m_store, opt("PfadProgramm"), QCoreApplication::applicationFilePath()) ? QString() : nichtGespeichert;
    });
    // 3. Fixed files; creates the work folder.
    schritt(3, [&] {
        Merkdatei = Programmordner() + QStringLiteral("Merkliste.txt");
        Webseiten_inHTML = QStringLiteral("Webseiten_Liste.html");
        Kritzmappe_Zwischenraum = TempOrdner() + kProgramm + QStringLiteral("_Zwischenraum.rtf");
        return OrdnerVorhanden(TempOrdner()) ? QString() : QStringLiteral("Arbeitsordner nicht vorhanden");
    });
    // 4. Symbol font.
    schritt(4, [&] {
        symbolschriftErsatz();
        return QString();
    });
    // 5. Text page, menus from the lists, toolbar.
    schritt(5, [&] {
        Umschalten(1);
        einfuegeMenueAufbauen();
        if (optionZahl(*m_store, opt("Symbolleiste")) == 1)
            symbolleisteAufbauen();
        recentListenEinlesen();
        return QString();
    });
    // 6. No document yet.
    schritt(6, [&] {
        m_eingabefeld->clear();
        Buch.clear();
        Buch2.clear();
        Laufzeitprogramm = m_uhr->jetzt();
        ZeitvergangeneProgramm = 0;
        return QString();
    });
    // 7./8. Single-instance check, then placement and design.
    bool weiter = true;
    schritt(7, [&] {
        if (m_dokumente)
            m_fund = m_dokumente->wiederherstellungFinden();
        weiter = einzelstartPruefen();
        return QString();
    });
    if (!weiter) {
        m_ohneAbschluss = true;
        return false;
    }
    // 9. This copy runs.
    schritt(9, [&] {
        const QString jetzt = DatumFormat(m_uhr->jetzt(), QStringLiteral("ddd dd.mm.yyyy hh:nn"));
        m_laeuft = true;
        return optionSchreiben(*m_store, opt("Programm_gestartet"), jetzt) ? QString() : nichtGespeichert;
    });
    // 10. Start file.
    schritt(10, [&] {
        if (!Startargument.isEmpty()) {
            // The window shows first; the start-file timer then loads the
            // named file with the load's progress in view.
            m_startargumentOffen = true;
            m_startdateiTimer->start();
        } else if (optionZahl(*m_store, opt("Startdatei")) != 0) {
            eingabeZuruecksetzen();
            m_startdateiTimer->start();
        } else {
            speicheranzeigeSetzen(0);
        }
        return QString();
    });
    // 11. Running time.
    schritt(11, [&] {
        laufzeitBeginnen();
        return QString();
    });
    // 12. Update panel.
    schritt(12, [&] {
        if (QLabel *p = statusPanel(QStringLiteral("UPDATE")))
            p->setToolTip(QStringLiteral("Updateprüfung: ") + optionLesen(*m_store, QStringLiteral("Updateprüfung")));
        return QString();
    });
    // 13. Show the window.
    schritt(13, [&] {
        nullschalter();
        Nureinmal = false;
        if (m_fensterZeigen) {
            if (windowState() & Qt::WindowMaximized)
                showMaximized();
            else
                show();
        }
        layoutAnpassen();
        wiederherstellungAnbieten();
        return QString();
    });
    // 14. Search word, blank web page, backup flags, marker mode; count changes from now on.
    schritt(14, [&] {
        suchwortSetzen();
        webseiteLeeren();
        Backupwarschon = true;
        BackupwarschonZRaum = true;
        markierungsModusSetzen(2);
        m_aenderungsSperre = 1;
        return QString();
    });
    // 15. First-run hint.
    schritt(15, [&] {
        ersterStartHinweis();
        return QString();
    });
    // 16. Report the last failure once.
    if (fehlerSchritt != 0)
        Fehlerliste(Fehlerliste::meldung(fehlerSchritt, fehlerText, QStringLiteral("Programm laden")));

    Laufzeit_Tick();
    m_laufzeitTimer->start();
    return true;
}

bool Form1::einzelstartPruefen()
{
    const QString gestartet = optionLesen(*m_store, opt("Programm_gestartet"));
    if (gestartet.isEmpty()) {
        Fensterposition();
        designAnwenden(int(optionZahl(*m_store, opt("Design"))));
        return true;
    }
    designAnwenden(1);
    fensterRot();
    resize(twipsZuPixel(12000, logicalDpiX()), twipsZuPixel(12000, logicalDpiY()));
    Frage f;
    f.titel = kProgramm + QStringLiteral(" - neu starten");
    f.zeilen = QStringList{QStringLiteral("Hinweis:"), QString(),
                           QStringLiteral("Das Programm läuft schon oder war vor dem Beenden abgestürzt? "), gestartet,
                           QStringLiteral("Das neue Programm-Fenster wird ROT markiert"), QString(),
                           QStringLiteral("Tipp: ABBRECHEN. Das Programm nur einmal starten.")};
    if (m_fund.vorhanden())
        f.zeilen << QString() << WiederherstellungsHinweis(m_fund);
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Warnung;
    f.vorgabe = 1;
    if (m_dialoge->frage(f) != Antwort::OK)
        return false;
    m_fehler.anhaengen(QStringLiteral("\nDas Programm läuft schon (oder war vor dem Beenden abgestürzt?) seit: ") + gestartet);
    return true;
}

void Form1::fensterRot()
{
    setStyleSheet(QStringLiteral("QMainWindow#Form1, QWidget#Hauptbereich { background-color: #ff0000; }"));
}

void Form1::ersterStartHinweis()
{
    const bool listeLeer = m_store->read(QStringLiteral("Recent_Liste"), QStringLiteral("Recent01")).isEmpty();
    if (listeLeer && m_eingabefeld->text().isEmpty())
        setWindowTitle(kProgramm + QStringLiteral(" - Tipp: Datei > ''Einstellungen'' aus Datei einlesen."));
}

// ------------------------------------------------------------ window place

void Form1::Fensterposition()
{
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect bereich = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    const double dpi = s ? s->logicalDotsPerInch() : 96.0;
    const Fensterplatz p = fensterplatzBerechnen(*m_store, bereich, dpi);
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
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) {
        optionSchreiben(*m_store, opt("FensterPosLinks"), QStringLiteral("-1"));
    } else {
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
    optionSchreiben(*m_store, opt("FensterPositionEinschalten"), QStringLiteral("1"));
    Fensterposition();
}

void Form1::FensterpositionEinschalten()
{
    const bool an = optionZahl(*m_store, opt("FensterPositionEinschalten")) == 1;
    optionSchreiben(*m_store, opt("FensterPositionEinschalten"), an ? QStringLiteral("0") : QStringLiteral("1"));
    Fensterposition();
}

// ------------------------------------------------------------ running time

void Form1::laufzeitBeginnen()
{
    const QDateTime jetzt = m_uhr->jetzt();
    Laufzeitprogramm = jetzt;
    Laufzeitheute = 0;
    ZeitvergangeneProgramm = 0;
    m_letzteMinute = 0;
    const QDateTime start = ZeitLesen(optionLesen(*m_store, opt("Startzeit")));
    if (start.isValid() && start.date().daysTo(jetzt.date()) == 0) {
        Laufzeitheute = qMax<long long>(0, optionZahl(*m_store, opt("Laufzeitheute")));
    } else {
        optionSchreiben(*m_store, opt("Startzeit"), ZeitSpeichertext(jetzt));
        optionSchreiben(*m_store, opt("Laufzeitheute"), QStringLiteral("0"));
    }
}

void Form1::laufzeitSpeichern()
{
    optionSchreiben(*m_store, opt("Laufzeitheute"), QString::number(ZeitvergangeneProgramm + Laufzeitheute));
}

QString Form1::laufzeitHeuteText() const
{
    return DauerText(ZeitvergangeneProgramm + Laufzeitheute);
}

QString Form1::hilfeMenueTitel() const
{
    return QStringLiteral("?       Heute= ") + laufzeitHeuteText();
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
    const QDateTime jetzt = m_uhr->jetzt();
    ZeitvergangeneProgramm = qMax<qint64>(0, Laufzeitprogramm.secsTo(jetzt));
    const qint64 minute = ZeitvergangeneProgramm / 60;
    if (minute != m_letzteMinute) {
        m_letzteMinute = minute;
        laufzeitSpeichern();
    }
    hilfeMenueAktualisieren();
    if (QLabel *uhr = statusPanel(QStringLiteral("UHR")))
        uhr->setText(DatumFormat(jetzt, QStringLiteral("ddd dd.mm.yyyy hh:nn:ss")));
}

void Form1::LaufzeitInfo()
{
    const QString muster = QStringLiteral("hh:nn dddd dd.mm.yyyy");
    const QDateTime jetzt = m_uhr->jetzt();
    const QDateTime start = ZeitLesen(optionLesen(*m_store, opt("Startzeit")));
    Frage f;
    f.zeilen = QStringList{DatumFormat(jetzt, QStringLiteral("hh:nn")) + QStringLiteral(" Uhrzeit im Computer"),
                           QString(),
                           QStringLiteral("Erster Programmstart heute:"),
                           start.isValid() ? DatumFormat(start, muster) : optionLesen(*m_store, opt("Startzeit")),
                           QString(),
                           QStringLiteral("Aktueller Programmstart heute:"),
                           DatumFormat(Laufzeitprogramm, muster),
                           QStringLiteral("Laufzeit = ") + DauerText(ZeitvergangeneProgramm),
                           QString(),
                           QStringLiteral("Laufzeit heute insgesamt = ") + laufzeitHeuteText()};
    f.knoepfe = Knoepfe::OK;
    f.symbol = Symbol::Information;
    m_dialoge->frage(f);
}

// -------------------------------------------------------------- start file

bool Form1::startdateiTimerAktiv() const
{
    return m_startdateiTimer->isActive();
}

void Form1::TimerStartdatei_Timer()
{
    if (m_startargumentOffen) {
        // The file named on the command line: once the window is on the
        // screen; input meanwhile does not cancel it (the load asks the
        // save question when text was typed).
        const bool gezeigt = !m_fensterZeigen || (isVisible() && windowHandle() && windowHandle()->isExposed());
        if (!gezeigt) {
            Eingabefeld_setzen(QStringLiteral("Startdatei wird geladen. Bitte warten..."));
            return;
        }
        m_startdateiTimer->stop();
        m_startargumentOffen = false;
        Dateiladen(Startargument);
        return;
    }
    if (ZeitvergangeneProgramm <= 0) {
        Eingabefeld_setzen(QStringLiteral("Startdatei wird geladen. Bitte warten..."));
        return;
    }
    m_startdateiTimer->stop();
    if (eingabeAnstehend()) {
        // The user is already at work: no start file, and no stale notice.
        Eingabefeld_setzen(QString());
        return;
    }
    QString datei = optionLesen(*m_store, opt("StartdateiVerzeichnis"));
    if (datei.isEmpty())
        datei = m_store->read(QStringLiteral("Recent_Liste"), QStringLiteral("Recent01"));
    Dateiladen(datei);
}

void Form1::Startdatei_waehlen()
{
    const bool an = optionZahl(*m_store, opt("Startdatei")) != 0;
    Frage f1;
    f1.zeilen = QStringList{QStringLiteral("Beim nächsten Start des Programms automatisch eine Datei öffnen?  "), QString(),
                            QStringLiteral("Ja = EINSCHALTEN") + (an ? QStringLiteral(" x") : QString()) + QStringLiteral("       (weitere Auswahl...)"),
                            QString(), QStringLiteral("Nein = AUSSCHALTEN") + (an ? QString() : QStringLiteral(" x"))};
    f1.knoepfe = Knoepfe::JaNeinAbbrechen;
    f1.symbol = Symbol::Frage;
    const Antwort a1 = m_dialoge->frage(f1);
    if (a1 == Antwort::Nein) {
        optionSchreiben(*m_store, opt("Startdatei"), QStringLiteral("0"));
        return;
    }
    if (a1 != Antwort::Ja)
        return;
    optionSchreiben(*m_store, opt("Startdatei"), QStringLiteral("1"));

    // The file the Nein answer keeps: the open document, else the one kept before.
    QString merken;
    if (DateiVorhanden(Buch))
        merken = Buch;
    else
        merken = m_store->read(opt(kOptionen), opt("StartdateiVerzeichnis"), Buch);
    Frage f2;
    f2.zeilen = QStringList{QStringLiteral("Welche Datei soll beim nächsten Start des Programms automatisch geöffnet werden?  "), QString(),
                            QStringLiteral("Ja = Die ZULETZT geöffnete Datei beim Programmstart laden: "),
                            QStringLiteral("Aktuelles Beispiel: "),
                            m_store->read(QStringLiteral("Recent_Liste"), QStringLiteral("Recent01")),
                            QString(), QStringLiteral("Nein = Immer diese Datei laden: "),
                            merken.isEmpty() ? QStringLiteral("Aktuell keine Datei zum Merken geöffnet. Hinweis: Eine Datei öffnen.") : merken};
    f2.knoepfe = Knoepfe::JaNeinAbbrechen;
    f2.symbol = Symbol::Frage;
    const Antwort a2 = m_dialoge->frage(f2);
    if (a2 == Antwort::Ja)
        optionSchreiben(*m_store, opt("StartdateiVerzeichnis"), QString());
    else if (a2 == Antwort::Nein && !merken.isEmpty())
        optionSchreiben(*m_store, opt("StartdateiVerzeichnis"), merken);
}

// ------------------------------------------------------------- notes file

bool Form1::notizdateiAnlegen(const QString &pfad)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)
        || f.write(rtfZeilen({pfad, QStringLiteral("Notizen bearbeiten und speichern.")})) < 0 || !f.commit()) {
        Fehlerliste(Fehlerliste::meldung(0, f.errorString(), QStringLiteral("Notizen ") + pfad));
        return false;
    }
    return true;
}

void Form1::Notizen()
{
    QString pfad = m_store->read(opt(kOptionen), opt("Notizdatei"), NotizdateiStandard());
    if (pfad.isEmpty())
        pfad = NotizdateiStandard();
    bool da = DateiVorhanden(pfad);
    if (!da) {
        Frage f;
        f.titel = kProgramm;
        f.zeilen = QStringList{QStringLiteral("Datei nicht gefunden. Neue Datei erstellen?"), pfad,
                               QStringLiteral("Tipp: Datei verschoben, umbenannt oder gelöscht?"),
                               QStringLiteral("Tipp: Siehe extern im Papierkorb oder Start>Suchen")};
        f.knoepfe = Knoepfe::OKAbbrechen;
        f.symbol = Symbol::Frage;
        if (m_dialoge->frage(f) == Antwort::OK)
            da = notizdateiAnlegen(pfad);
    }
    if (da) {
        // The notes file is RTF whatever its extension says.
        if (const Ergebnis<> r = m_shell->oeffnenAls(pfad, QStringLiteral("application/rtf")); !r)
            Fehlerliste(Fehlerliste::meldung(0, r.fehler().text, QStringLiteral("Notizen")));
    }
    Schalterton(QStringLiteral("blubb"));
}

void Form1::KritzmappeOrdner()
{
    const QString standard = NotizdateiStandard();
    const QString aktuell = m_store->read(opt(kOptionen), opt("Notizdatei"), standard);
    Frage f;
    f.titel = kProgramm + QStringLiteral(" - Datei für Kritzmappe");
    f.zeilen = QStringList{aktuell, QStringLiteral("Einstellung ändern?"),
                           QStringLiteral("Ja  = Standard-Einstellung (") + standard + QStringLiteral(")"),
                           QStringLiteral("Nein = Datei wählen...")};
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    const Antwort a = m_dialoge->frage(f);
    if (a == Antwort::Ja) {
        optionSchreiben(*m_store, opt("Notizdatei"), standard);
        Schalterton(QStringLiteral("standard"));
    } else if (a == Antwort::Nein) {
        DateiFrage d;
        d.titel = QStringLiteral("Eine Datei für Kritzmappe auswählen... ");
        d.ordner = aktuell;
        d.filter = QStringList{QStringLiteral("RTF Text+Bilder RichTextFormat (*notizen.rft *Notizen.rft)"),
                               QStringLiteral("Textdatei (*.rtf *.txt *.csv)"), QStringLiteral("Alle Dateien (*)")};
        d.filterIndex = 0;
        const QString gewaehlt = m_dialoge->datei(d);
        if (gewaehlt.isEmpty()) {
            Schalterton(QStringLiteral("abgebrochen"));
        } else {
            optionSchreiben(*m_store, opt("Notizdatei"), gewaehlt);
            Schalterton(QStringLiteral("standard"));
        }
    }
}

// ------------------------------------------------------------ shared bits

void Form1::Fehlerliste(const QString &meldung)
{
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
    const QSignalBlocker sperre(m_eingabefeld);
    m_eingabefeld->clear();
    m_eingabefeld->setText(text);
    if (Seiteaktuell == 12)
        m_eingabefeld->setCursorPosition(qMin(1, int(text.size())));
    // The change handling runs once, for the whole text.
    emit m_signale.eingabefeldGesetzt(text);
}

void Form1::Dateiladen(const QString &pfad)
{
    if (m_dateiLader)
        m_dateiLader(pfad);
}

// ---------------------------------------------------------------- shutdown

void Form1::closeEvent(QCloseEvent *e)
{
    if (m_ohneAbschluss || m_beendet || !m_gestartet) {
        e->accept();
        return;
    }
    if (beenden())
        e->accept();
    else
        e->ignore();
}

bool Form1::beenden()
{
    if (m_beendet)
        return true;
    if (m_ohneAbschluss)
        return true;

    // 2. An unchanged document without a file.
    if (!Text1veraendert && !DateiVorhanden(Buch)) {
        Frage f;
        f.zeilen = QStringList{Buch, QString(), QStringLiteral("Datei nicht gefunden. Neu, gelöscht, verschoben, umbenannt?"),
                               QString(), QStringLiteral("Speichern?")};
        f.knoepfe = Knoepfe::OKAbbrechen;
        f.symbol = Symbol::Frage;
        if (m_dialoge->frage(f) == Antwort::OK)
            speichernUnter();
    }
    // 3. Unsaved changes.
    if (Text1veraendert) {
        if (!speicherfrage())
            return false;
        sicherungBeimBeenden();
    }
    // 4./5. Wipe the settings, or the weekly settings file.
    if (optionZahl(*m_store, opt("EinstellungenimPCbeimBeendenLoeschen")) == 1) {
        if (!wipeFrage())
            return false;
    } else {
        const QDateTime zuletzt = ZeitLesen(optionLesen(*m_store, opt("EinstellungeninDateiAutomatisch")));
        const QDateTime jetzt = m_uhr->jetzt();
        if (!zuletzt.isValid() || !GleicheKalenderwoche(zuletzt, jetzt)) {
            if (einstellungenInDateiSchreiben())
                optionSchreiben(*m_store, opt("EinstellungeninDateiAutomatisch"), ZeitSpeichertext(jetzt));
        }
    }
    // 6. Start-menu entry.
    programmeintragPruefen();
    // 7. The generated web page list.
    webseitenListeEntfernen();
    // 8. Scratch pad, running time.
    zwischenraumSpeichern();
    Laufzeit_Tick();
    laufzeitSpeichern();
    Schalterton(QStringLiteral("standard"));
    // 9. Update.
    if (optionZahl(*m_store, opt("automUpdatedateiladen")) > 0 && UpdateFragen == 0) {
        einstellungenInDateiSchreiben();
        updatePruefen();
    }
    // 10. The other windows.
    andereFensterSchliessen();
    // 11. Clean exit.
    m_laufzeitTimer->stop();
    m_startdateiTimer->stop();
    if (m_dokumente)
        m_dokumente->wiederherstellungEntfernen();
    optionSchreiben(*m_store, opt("Programm_gestartet"), QString());
    m_beendet = true;
    return true;
}

void Form1::sichernOhneFragen()
{
    if (Text1veraendert && m_dokumente)
        m_dokumente->ungesichertesBewahren();
    zwischenraumSpeichern();
    Laufzeit_Tick();
    laufzeitSpeichern();
}

void Form1::beendenOhneFragen()
{
    if (m_beendet || m_ohneAbschluss || !m_gestartet)
        return;
    if (m_laeuft) {
        UpdateFragen = 100;
        sichernOhneFragen();
        m_laufzeitTimer->stop();
        m_startdateiTimer->stop();
        optionSchreiben(*m_store, opt("Programm_gestartet"), QString());
        m_beendet = true;
    } else {
        // Still at the single-instance warning: the flag is not this run's.
        m_ohneAbschluss = true;
    }
    close();
    QCoreApplication::quit();
}

bool Form1::speicherfrage()
{
    Frage f;
    f.titel = kProgramm + QStringLiteral(" - Text");
    f.zeilen = QStringList{Buch, QStringLiteral("Alle Veränderungen gehen ohne ''Speichern'' verloren."), QString(), QString(),
                           QStringLiteral("Vor dem Verlassen speichern?")};
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    const Antwort a = m_dialoge->frage(f);
    if (a == Antwort::Abbrechen)
        return false;
    if (a == Antwort::Ja && m_dokumente)
        return m_dokumente->speichernBeimBeenden();
    return true;
}

bool Form1::wipeFrage()
{
    Umschalten(4);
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
    const Antwort a = m_dialoge->frage(f);
    if (a == Antwort::Ja) {
        einstellungenAusDateiLesen();
        Umschalten(1);
        optionSchreiben(*m_store, opt("EinstellungenimPCbeimBeendenLoeschen"), QStringLiteral("0"));
        return true;
    }
    if (a == Antwort::Nein) {
        m_store->removeAll();
        m_einstellungenGeloescht = true;
        optionSchreiben(*m_store, opt("EinstellungenimPCbeimBeendenLoeschen"), QStringLiteral("1"));
        return true;
    }
    return false;
}

void Form1::programmeintragPruefen()
{
    const QString ordner = Sonderordner(QStringLiteral("Programs"));
    if (ordner.isEmpty())
        return;
    const QString name = kProgramm + QStringLiteral(".desktop");
    if (QFileInfo::exists(ordner + name))
        return;
    QDirIterator it(ordner, QStringList{name}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    if (it.hasNext())
        return;
    // The entry an installed package brings counts as well.
    if (!QStandardPaths::locate(QStandardPaths::ApplicationsLocation, QStringLiteral("kritzmappe3.desktop")).isEmpty())
        return;
    Frage f;
    f.titel = kProgramm;
    f.zeilen = QStringList{QStringLiteral("Der Eintrag in der Software-Liste fehlt. Siehe in '' >Start > Programme''."), QString(),
                           QStringLiteral("Programm merken?")};
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    if (m_dialoge->frage(f) != Antwort::OK)
        return;
    QDir().mkpath(ordner);
    DesktopEintrag e;
    e.name = kProgramm;
    e.kommentar = QStringLiteral("Notizen in RTF und Text schreiben");
    e.programm = QCoreApplication::applicationFilePath();
    e.arbeitsordner = Programmordner();
    // The program's own picture, kept beside its data.
    const QString symbol = Programmordner() + QStringLiteral("kritzmappe3.svg");
    if (!QFileInfo::exists(symbol)) {
        QFile::copy(QStringLiteral(":/icons/kritzmappe3.svg"), symbol);
        QFile::setPermissions(symbol, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    e.symbol = symbol;
    if (const Ergebnis<> r = desktopEintragSchreiben(ordner + name, e); !r) {
        Fehlerliste(Fehlerliste::meldung(r.fehler(), QStringLiteral("Programmeintrag")));
        return;
    }
    Schalterton(QStringLiteral("blubb"));
}

void Form1::webseitenListeEntfernen()
{
    const QString datei = WebView::cacheOrdner() + Webseiten_inHTML;
    if (Webseiten_inHTML.isEmpty() || !QFileInfo::exists(datei))
        return;
    webseiteLeeren();
    QFile::remove(datei);
}

// Unsaved text of an earlier run: put aside and offered for the reading
// room once the window is on the screen. The start-file timer waits meanwhile.
void Form1::wiederherstellungAnbieten()
{
    if (!m_fund.vorhanden() || !m_dokumente)
        return;
    const WiederherstellungsFund fund = m_fund;
    m_fund = {};
    const bool startdatei = m_startdateiTimer->isActive();
    m_startdateiTimer->stop();
    m_dokumente->wiederherstellungAnbieten(fund);
    if (startdatei)
        m_startdateiTimer->start();
}

void Form1::andereFensterSchliessen()
{
    static const char *reihenfolge[] = {"Dialog", "DialogFilter", "DialogOeffnenListe", "DiaFenster", "DiaFensterTrans",
                                        "FarbM", "FarbMHG", "Hilfsprogramm", "Infofenster", "IO", "DiaOrdner",
                                        "OrdnerDateien", "Zablage", "Ordnersuche", "FarbenNamen"};
    const QWidgetList fenster = QApplication::topLevelWidgets();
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
void Form1::Umschalten(int seite)
{
    if (m_seiten)
        m_seiten->umschalten(seite);
    else
        Seiteaktuell = seite;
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
    if (Seiteaktuell != seite::Web || (m_seiten && m_seiten->panel()->isVisible() && m_seiten->zweitfensterGezeigt() == 2))
        return true;
    if (m_dialoge->frage(UmschaltenZurTextseiteFrage()) != Antwort::OK)
        return false;
    Umschalten(seite::Text);
    return Seiteaktuell == seite::Text;
}
void Form1::speicheranzeigeSetzen(int zustand)
{
    if (m_dokumente) {
        m_dokumente->ledEinAus(zustand);
        return;
    }
    // The save indicator's lamp; its states arrive with the change tracking.
    // Until then: a document that is not an existing file shows the question mark.
    lampeZeigen(statusPanel(QStringLiteral("SPEICHERN")), DateiVorhanden(Buch) ? QStringLiteral("ICONLEDGRUEN") : QStringLiteral("ICONLEDFRAGE"));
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
    // Without a document there is nothing to back up (never a "~.bak" of
    // its own in the working folder).
    if (Buch.isEmpty())
        return;
    statusBar()->showMessage(QStringLiteral("Backup erstellen"), 2000);
    if (m_dokumente)
        m_dokumente->sicherungBeimBeenden();
}
bool Form1::einstellungenAusDateiLesen() { return false; }   // the settings file, read with prompts
// The settings file, written without asking. After the shutdown wiped the
// store it would hold nothing but the wipe switch and replace the user's
// kept settings, the ones "Alte Einstellungen einlesen" reads back.
bool Form1::einstellungenInDateiSchreiben()
{
    if (m_einstellungenGeloescht || !m_einstellungsdateiSchreiber)
        return false;
    return m_einstellungsdateiSchreiber();
}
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
    for (int i = 0; i < t->count(); ++i) {
        if (t->tabData(i).toString() != QLatin1String("Browser") && t->tabText(i) != QLatin1String("Web"))
            continue;
        if (t->property("webLampe").toString() != lampe) {
            t->setTabIcon(i, QIcon(LampenBild(lampe, 16)));
            t->setProperty("webLampe", lampe);
        }
        return;
    }
}

QString Form1::webReiterLampe() const
{
    return m_seiten->seitenReiter()->property("webLampe").toString();
}

void Form1::setBuch(const QString &buch)
{
    if (Buch == buch)
        return;
    Buch = buch;
    emit m_signale.buchGeaendert(buch);
}

void Form1::setText1veraendert(bool veraendert)
{
    if (Text1veraendert == veraendert)
        return;
    Text1veraendert = veraendert;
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
void Form1::setListenInhalt(QWidget *w) { m_seiten->setListenInhalt(w); }
void Form1::setLeisteUeberAdresse(QWidget *w) { m_seiten->setLeisteUeberAdresse(w); }
bool Form1::suchleisteVorn() const { return m_seiten && m_seiten->suchleisteVorn(); }
void Form1::setSuchleisteVorn(bool vorn) { m_seiten->setSuchleisteVorn(vorn); }

bool Form1::panelSichtbar() const
{
    return m_seiten && m_seiten->panel() && m_seiten->panel()->isVisibleTo(m_seiten);
}

int Form1::zweitfensterGezeigt() const { return m_seiten ? m_seiten->zweitfensterGezeigt() : zweitfenster::Zu; }
void Form1::zweitfensterToggle(int modus) { m_seiten->zweitfensterToggle(modus); }
void Form1::umschaltenZweitfenster(int modus) { m_seiten->umschaltenZweitfenster(modus); }
void Form1::setSeitenExtraTag(int seite) { m_seiten->wechsel().setExtraTag(seite); }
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
