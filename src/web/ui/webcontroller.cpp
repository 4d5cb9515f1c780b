/*
 * Joins the main window's web page to the web view and the navigation guard. It builds the button
 * row with the lock and guard switches, registers the web menu commands, and passes each view
 * event to Navigationswaechter, then carries out the decision: cancel, stop, set the address line,
 * and run command words one event-loop turn later. After document-complete it may defuse the page,
 * and progress events enforce the lock and count foreign changes. It also writes the generated web
 * page list, fills the web menu with visited pages and keeps the tab lamp in step every second.
 * The view is fetched lazily through view(), which connects its signals the first time it gets
 * one.
 */
#include "web/ui/webcontroller.h"

#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "app/rahmen.h"
#include "base/datumformat.h"
#include "base/dialoge.h"
#include "base/fehlerliste.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "lists/listenbeschriftung.h"
#include "lists/ui/dialogoeffnenliste.h"
#include "platform/onlinestatus.h"
#include "platform/webview/webview.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"
#include "settings/storedlist.h"
#include "web/adresse.h"
#include "web/seiteentschaerfen.h"
#include "web/ui/adresszeile.h"
#include "web/webeintraege.h"
#include "web/webknoepfe.h"
#include "web/webseitenliste.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QTextStream>
#include <QTimer>

namespace km {

namespace {

// The settings section that einstellung reads from.
const QString kOptionen = QString::fromLatin1(km::kOptionen);
const QString kListenName = QStringLiteral("Webseiten_Liste.html");

QString produkt() { return QString::fromLatin1(kProdukt); }

// A setting of "Optionen" read with the caller's own default.
QString einstellung(const SettingsStore &s, const QString &schluessel, const QString &vorgabe)
{
    // The caller's default applies when the key is absent from "Optionen".
    return s.read(kOptionen, schluessel, vorgabe);
}

// The two pictures of the web page list.
void listenBilderSchreiben(const QString &ordner)
{
    // The white 16×16 picture is written only when missing; the 24×24 folder picture is drawn and
    // saved on every call.
    const QString weiss = ordner + QStringLiteral("weiss_favicon.bmp");
    if (!QFileInfo::exists(weiss)) {
        QImage w(16, 16, QImage::Format_RGB32);
        w.fill(Qt::white);
        w.save(weiss, "BMP");
    }
    QImage o(24, 24, QImage::Format_RGB32);
    o.fill(Qt::white);
    QPainter p(&o);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x80, 0x60, 0x10));
    p.setBrush(QColor(0xF0, 0xC8, 0x40));
    p.drawRoundedRect(QRectF(2.5, 4.5, 8, 4), 1, 1);
    p.drawRoundedRect(QRectF(2.5, 6.5, 19, 13), 1.5, 1.5);
    // Ending the painter before saving makes the finished drawing go into the file.
    p.end();
    o.save(ordner + QStringLiteral("ordner_icon.bmp"), "BMP");
}

} // namespace

// The guard gets the real file system tests; the address line gets callbacks into this controller
// for the foreign check, the view's location, navigation and the folder view.
WebController::WebController(Rahmen &rahmen)
    : QObject(rahmen.fenster()), m_r(rahmen),
      m_w(Navigationswaechter::Dateisystem{[](const QString &p) { return QFileInfo(p).isFile(); },
                                           [](const QString &p) { return QFileInfo(p).isDir(); }})
{
    setObjectName(QStringLiteral("WebController"));
    Adresszeile::Webseite web;
    web.fremd = [this] { return InternetIstFremdadresse(); };
    web.ort = [this] { return m_view ? m_view->location() : QString(); };
    web.navigieren = [this](const QString &a) { navigieren(a); };
    web.ordnerAnsicht = [this] { OrdnerInWebAnsicht(); };
    m_zeile = new Adresszeile(m_r, m_w, web);
    knoepfeBauen();
    befehleSetzen();
    // The frame sees the guard's protocol only while the Web or Code page is current, otherwise an
    // empty text.
    m_r.setWebprotokoll([this]() -> QString {
        return m_r.seiteaktuell() == Seite::Web || m_r.seiteaktuell() == Seite::Code ? m_w.zustand().protokoll : QString();
    });
    RahmenSignale &s = m_r.signale();
    connect(&s, &RahmenSignale::seiteGewechselt, this, &WebController::seiteGewechselt);
    connect(&s, &RahmenSignale::sekunde, this, &WebController::reiterLampe);
    m_w.zustand().webseiteAktiv = m_r.seiteaktuell() == Seite::Web;
    // The application-wide filter catches Esc in the main window and the hover over two of the
    // buttons.
    qApp->installEventFilter(this);
}

WebController::~WebController()
{
    // The frame drops the callback that holds this controller.
    m_r.setWebprotokoll({});
}

WebView *WebController::view()
{
    // The view is connected the first time the frame hands one out; after that the stored view is
    // returned.
    if (!m_view) {
        m_view = m_r.webView();
        if (m_view)
            viewVerbinden(m_view);
    }
    return m_view;
}

// ---------------------------------------------------------------- building

void WebController::knoepfeBauen()
{
    QList<QWidget *> row;
    // Button i stands for Webknopf(i); only buttons with a tag get the filter that refreshes their
    // hover tooltip.
    for (int i = 0; i < kWebknoepfe; ++i) {
        const WebknopfText t = WebknopfBeschriftung(Webknopf(i));
        auto *b = new QPushButton(t.text);
        b->setObjectName(QStringLiteral("WebKnopf%1").arg(i));
        b->setToolTip(t.tipp);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoFillBackground(true);
        // Narrow enough that the row with its two switches fits a small window.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(t.text) + 10);
        // An ignored horizontal policy lets the layout shrink the buttons below their size hint.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        if (!t.tag.isEmpty())
            b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, i] { knopf(i); });
        m_knoepfe << b;
        row << b;
    }
    // Both switches start checked; webseiteBetreten sets them from the stored options.
    m_sperre = new QCheckBox(QStringLiteral("Sperre"));
    m_sperre->setObjectName(QStringLiteral("Check1_0"));
    m_sperre->setToolTip(InternetSperreTipp());
    m_sperre->setChecked(true);
    connect(m_sperre, &QCheckBox::clicked, this, &WebController::sperreGeklickt);
    m_sicherung = new QCheckBox(QStringLiteral("Sicherung"));
    m_sicherung->setObjectName(QStringLiteral("Check1_1"));
    m_sicherung->setToolTip(AdressSicherungTipp());
    m_sicherung->setChecked(true);
    m_sicherung->setAutoFillBackground(true);
    connect(m_sicherung, &QCheckBox::clicked, this, &WebController::sicherungGeklickt);
    // The percent label stays hidden until a foreign change is caught.
    m_prozent = new QLabel;
    m_prozent->setObjectName(QStringLiteral("Text2_0"));
    m_prozent->hide();
    row << m_sperre << m_sicherung << m_prozent;
    m_r.setWebKnoepfe(row);
}

void WebController::befehleSetzen()
{
    Befehlstabelle &t = m_r.befehle();
    t.registriere(WebBefehle(), {
        {ids::mnuWebOeffnen, [this] { m_zeile->WebAdresseOeffnen(QString()); }},
        {ids::mnuWebAllesMarkieren, [this] { if (view()) view()->allesMarkieren(); }},
        {ids::mnuWebKopieren, [this] { if (view()) view()->kopieren(); }},
        {ids::mnuWebSpeichernUnter, [this] { if (view()) view()->speichernUnter(); }},
        {ids::mnuWebDrucken, [this] {
             if (!view())
                 return;
             // A local path in the line is printed at once; any other address opens the print
             // preview.
             if (IstLokalerPfad(m_r.Eingabefeld()->text()))
                 view()->drucken();
             else
                 view()->druckvorschau();
         }},
        {ids::mnuWebFavoriten, [this] { favoritenOeffnen(); }},
        {ids::mnuWebEinstellungen, [this] { m_r.befehle().ausfuehren(ids::Internetoptionen); }},
        {ids::mnuWebOrdner, [this] { OrdnerInWebAnsicht(); }},
        {ids::mnuWebAbbrechen, [] {}},
        {ids::WebListe, [this] { knopf(int(Webknopf::Liste)); }},
    });
    // Ctrl+Left and Ctrl+Right run the back and forward buttons.
    t.setzeHandler(ids::WebZurueck, [this] { knopf(int(Webknopf::Zurueck)); });
    t.setzeHandler(ids::WebVor, [this] { knopf(int(Webknopf::Vor)); });
    // The three parts are marked as present before the menus are rebuilt.
    t.setzeVorhanden(Teil::Webseite);
    t.setzeVorhanden(Teil::Webliste);
    t.setzeVorhanden(Teil::Adresszeile);
    m_r.menuesNeuAufbauen();
}

void WebController::viewVerbinden(WebView *v)
{
    v->setDialoge(&m_r.dialoge());
    connect(v, &WebView::vorNavigation, this, &WebController::vorNavigation);
    // Navigate-complete only updates the guard's state.
    connect(v, &WebView::navigationFertig, this, [this](const QString &a) { m_w.navigiert(a); });
    connect(v, &WebView::dokumentFertig, this, &WebController::dokumentFertig);
    // The title is taken only while the web page is current, for both the window and the guard.
    connect(v, &WebView::titelGeaendert, this, [this](const QString &t) {
        if (m_r.seiteaktuell() != Seite::Web)
            return;
        m_r.fenster()->setWindowTitle(t);
        m_w.zustand().titel = t;
    });
    // The status text shows for five seconds; the guard decides whether the view is to be stopped.
    connect(v, &WebView::statusTextGeaendert, this, [this](const QString &s) {
        if (m_r.statusleiste())
            m_r.statusleiste()->showMessage(s, 5000);
        if (m_w.statustext(s) && m_view)
            m_view->stoppen();
    });
    connect(v, &WebView::fortschritt, this, &WebController::fortschritt);
}

// ---------------------------------------------------------------- pages

void WebController::seiteGewechselt(Seite seite)
{
    // Every switch closes both locks, puts the view offline and ends a
    // caught foreign change.
    Webzustand &z = m_w.zustand();
    // With both locks closed and the counter at zero, a new page build starts from a clean state.
    z.webseiteAktiv = seite == Seite::Web;
    z.sperreAn = true;
    z.sicherungAn = true;
    z.wechsel = 0;
    if (m_view)
        m_view->setOffline(true);
    m_zeile->setGelb(false);
    m_prozent->hide();
    if (seite == Seite::Web)
        webseiteBetreten();
}

void WebController::webseiteBetreten()
{
    WebView *v = view();
    Webzustand &z = m_w.zustand();
    SettingsStore &s = m_r.store();
    // The stored value mirrors the lock switch: nonzero means checked, zero opens the lock and
    // puts the view online.
    const bool sperre = optionZahl(s, QStringLiteral("InternetSperreIstOffen")) != 0;
    m_sperre->setChecked(sperre);
    if (!sperre) {
        z.sperreAn = false;
        if (v)
            v->setOffline(false);
        // The update check is asked for only once per controller, the first time the lock is open
        // on the web page.
        if (!m_updateGeprueft) {
            m_updateGeprueft = true;
            emit m_r.signale().updatePruefungVerlangt(false);
        }
        // A location without a dot, such as "about:blank", counts as no page yet; the stored start
        // page is loaded, or the web page list when none is set.
        if (v && !v->location().contains(QLatin1Char('.'))) {
            const QString start = einstellung(s, QStringLiteral("InternetStartseite"), QString());
            if (start.isEmpty())
                WebseiteninHTML();
            else
                navigieren(start);
        }
    }
    const bool sicherung = optionZahl(s, QStringLiteral("AdresssperreOffen")) != 0;
    m_sicherung->setChecked(sicherung);
    z.sicherungAn = sicherung;
    // The last reached address comes back into the line; without one, the change handling runs on
    // the line as it stands.
    if (!z.seite.isEmpty())
        m_r.Eingabefeld_setzen(z.seite);
    else
        m_zeile->aenderung();
    if (QLabel *p = m_r.statusPanel(QStringLiteral("DATEI")))
        p->setToolTip(QStringLiteral("Internetoptionen öffnen?"));
    reiterLampe();
}

void WebController::leeren()
{
    if (m_view)
        m_view->navigieren(QStringLiteral("about:blank"));
}

void WebController::navigieren(const QString &adresse)
{
    if (WebView *v = view())
        v->navigieren(adresse);
}

// ---------------------------------------------------------------- the guard

QString WebController::listenDatei()
{
    // The list lives in the view's cache folder.
    return WebView::cacheOrdner() + kListenName;
}

bool WebController::eigeneSeite(const QString &adresse)
{
    QString pfad = adresse;
    // A file URL becomes a local path and a jump marker is cut, so ".../Webseiten_Liste.html#oben"
    // still counts as the list; paths are compared in absolute form with the list and the update
    // info page.
    if (pfad.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        pfad = QUrl(pfad).toLocalFile();
    const qsizetype marke = pfad.indexOf(QLatin1Char('#'));
    if (marke >= 0)
        pfad.truncate(marke);
    if (pfad.isEmpty())
        return false;
    const QString datei = QFileInfo(pfad).absoluteFilePath();
    return datei == QFileInfo(listenDatei()).absoluteFilePath()
        || datei == QFileInfo(TempOrdner() + QStringLiteral("update_info.htm")).absoluteFilePath();
}

void WebController::vorNavigation(const QString &adresse, bool &abbrechen)
{
    WebView *v = m_view;
    Navigationsanfrage a;
    a.adresse = adresse;
    // Without a view, a request counts as main frame and as coming from the program.
    a.hauptrahmen = !v || v->anfrageHauptrahmen();
    // Command words count only from the program itself or from a link the
    // user clicked on one of our own pages.
    a.vonEigenerSeite = !v || v->anfrageVomProgramm() || (v->anfrageLink() && eigeneSeite(v->location()));
    const Navigationsentscheidung e = m_w.vorNavigation(a, m_r.uhr().jetzt());
    if (!e.erlauben)
        abbrechen = true;
    if (e.stoppen && v)
        v->stoppen();
    // An allowed main-frame navigation turns scripts off on our own pages and on everywhere else.
    if (e.erlauben && a.hauptrahmen && v)
        v->setSkripte(!eigeneSeite(adresse));
    // The address line is set only while the web page is current.
    if (e.adresszeileSetzen && m_r.seiteaktuell() == Seite::Web)
        m_r.Eingabefeld_setzen(e.adresszeile);
    if (e.fremdpruefung)
        InternetIstFremdadresse();
    // Questions and new navigations run after the engine has its answer.
    if (e.befehl != Navigationsentscheidung::Befehl::Keiner)
        QTimer::singleShot(0, this, [this, e] { befehlAusfuehren(e); });
}

void WebController::befehlAusfuehren(Navigationsentscheidung e)
{
    using B = Navigationsentscheidung::Befehl;
    switch (e.befehl) {
    case B::Keiner:
        return;
    case B::StartseiteRegistrieren:
        StartseiteRegistrieren(e.argument);
        return;
    case B::UpdateStarten:
        emit m_r.signale().updateStartenVerlangt();
        return;
    case B::ZeileLoeschen:
        EinstellungsZeileLoeschen(e.argument);
        return;
    case B::OeffnenListe:
        // After the list dialog, the web page list is written and shown anew.
        OeffnenListeStarten(m_r.fenster(), m_r.store(), m_r.dialoge(), e.argument);
        WebseiteninHTML();
        return;
    case B::Springen:
        navigieren(e.argument);
        return;
    }
}

void WebController::dokumentFertig(const QString &adresse)
{
    // A defused page is written by the program ("about:blank"): it stands
    // for the page it was made from, and so does the address line.
    const bool entschaerft = adresse == QLatin1String("about:blank") && !m_entschaerftVon.isEmpty();
    const QString ort = entschaerft ? m_entschaerftVon : adresse;
    // Cleared on every completion, so only the next "about:blank" after a defusing maps back to
    // the original page.
    m_entschaerftVon.clear();
    const bool entschaerfen = m_w.dokumentFertig(ort);
    // A defused page shows its original address; any other page shows the view's location.
    if (m_r.seiteaktuell() == Seite::Web && m_view)
        m_r.Eingabefeld_setzen(entschaerft ? ort : m_view->location());
    if (entschaerfen)
        SeiteEntschaerfen();
    m_r.fortschrittVerbergen();
}

void WebController::fortschritt(int wert, int maximum)
{
    if (m_r.seiteaktuell() != Seite::Web || !m_view)
        return;
    const Webzustand &z = m_w.zustand();
    bool gestoppt = false;
    // With the lock on, every progress event stops the view.
    if (z.sperreAn) {
        m_view->stoppen();
        gestoppt = true;
    } else if (z.sicherungAn
               && (z.wechsel > 1 || (!z.hauptadresse.isEmpty() && !m_r.Eingabefeld()->text().contains(z.hauptadresse)))) {
        ++m_w.zustand().wechsel;
        m_view->stoppen();
        gestoppt = true;
    }
    // When the view was stopped here, the foreign check is skipped; either way the progress bar
    // goes.
    if (gestoppt || InternetIstFremdadresse()) {
        m_r.fortschrittVerbergen();
        return;
    }
    m_prozentText.clear();
    // A value of -1 or a maximum of 0 means no measurable progress. Otherwise 37 of 150 gives
    // qRound(24.67) = 25, shown as "25 %"; the tab lamp turns red only while the view is busy.
    if (wert != -1 && maximum != 0) {
        const int prozent = qRound(double(wert) * 100.0 / maximum);
        m_prozentText = QString::number(prozent) + QStringLiteral(" %");
        m_r.Fortschrittsanzeige(prozent);
        if (m_view->busy())
            m_r.webReiterLampe(QStringLiteral("ICONLEDROT"));
    } else {
        m_r.fortschrittVerbergen();
        m_r.webReiterLampe(QStringLiteral("ICONLEDGRAU"));
    }
}

bool WebController::InternetIstFremdadresse()
{
    const QString zeile = m_r.Eingabefeld()->text();
    const Navigationswaechter::Fremdstand f = m_w.fremdadresse(zeile);
    // A caught change turns the line yellow, shows the last percent text only on the web page,
    // puts the location into the window title, stops the view three times and greys the tab lamp.
    if (f.fremd) {
        m_zeile->setGelb(true);
        m_prozent->setText(m_prozentText);
        m_prozent->setVisible(m_r.seiteaktuell() == Seite::Web);
        if (m_view) {
            m_r.fenster()->setWindowTitle(m_view->location());
            for (int i = 0; i < 3; ++i)
                m_view->stoppen();
        }
        m_r.webReiterLampe(QStringLiteral("ICONLEDGRAU"));
    } else if (m_w.zustand().sicherungAn) {
        m_prozent->hide();
        m_zeile->setGelb(false);
    }
    // The guard switch's background follows the guard's answer on every call.
    QPalette p = m_sicherung->palette();
    p.setColor(QPalette::Window, f.schalterGelb ? QColor(0xFF, 0xFF, 0x00) : QApplication::palette().color(QPalette::Button));
    m_sicherung->setPalette(p);
    m_sicherung->setProperty("gelb", f.schalterGelb);
    return f.fremd;
}

void WebController::SeiteEntschaerfen()
{
    WebView *v = view();
    if (!v)
        return;
    v->stoppen();
    m_r.Eingabefeld_setzen(m_r.seiteaktuell() == Seite::Web ? v->location() : m_r.Eingabefeld()->text());
    const QString html = v->dokument();
    // A page that already carries the banner is left as it is.
    if (SeiteSchonEntschaerft(html))
        return;
    Entschaerfung e;
    e.produkt = produkt();
    e.jetzt = m_r.uhr().jetzt();
    e.schalterTipp = m_sicherung->toolTip();
    e.adresszeileVorher = m_w.zustand().adresszeileVorher;
    e.listenDatei = listenDatei();
    // Visible entries of list "9" with a tag become the banner's links; SeiteEntschaerfen uses the
    // first five.
    for (const WebMenueEintrag &m : WebMenue(Recent_einlesen(m_r.store(), QStringLiteral("9"))))
        if (m.sichtbar && !m.tag.isEmpty())
            e.besucht << EntschaerfEintrag{m.tag, m.beschriftung};
    InternetIstFremdadresse();
    // The defused page runs without JavaScript.
    v->setSkripte(false);
    // dokumentFertig maps the coming "about:blank" completion back to this location.
    m_entschaerftVon = v->location();
    v->dokumentOeffnen();
    v->dokumentSchreiben(km::SeiteEntschaerfen(html, e));
    v->dokumentSchliessen();
    // The history, counter, reached page and main address start empty for the next build.
    Webzustand &z = m_w.zustand();
    z.adresszeileVorher.clear();
    z.wechsel = 0;
    z.seite.clear();
    z.hauptadresse.clear();
}

// ---------------------------------------------------------------- buttons

QPushButton *WebController::knopfWidget(int index) const
{
    // An index out of range gives null, and knopfFarbe then does nothing.
    return index >= 0 && index < m_knoepfe.size() ? m_knoepfe.at(index) : nullptr;
}

void WebController::knopfFarbe(int index, const QColor &farbe)
{
    QPushButton *b = knopfWidget(index);
    if (!b)
        return;
    QPalette p = b->palette();
    p.setColor(QPalette::Button, farbe);
    b->setPalette(p);
    // The colour's name is kept as the "farbe" property.
    b->setProperty("farbe", farbe.name());
}

void WebController::knopf(int index)
{
    WebView *v = view();
    const QColor normal = QApplication::palette().color(QPalette::Button);
    // Every button goes back to the normal colour before the pressed one may be tinted.
    for (int i = 0; i < m_knoepfe.size(); ++i)
        knopfFarbe(i, normal);
    // Each press starts a new build: no main address, counter at zero.
    m_w.zustand().hauptadresse.clear();
    m_w.zustand().wechsel = 0;
    // The location before the action, compared after it for the tint.
    const QString l0 = v ? v->location() : QString();
    SettingsStore &s = m_r.store();
    switch (Webknopf(index)) {
    case Webknopf::Menue:
        webMenueZeigen();
        break;
    case Webknopf::StartseiteImProgramm: {
        const QString start = optionLesen(s, QStringLiteral("InternetStartseite"));
        if (!start.isEmpty())
            navigieren(start);
        break;
    }
    case Webknopf::Zurueck:
        if (v)
            v->zurueck();
        break;
    case Webknopf::Stopp:
        InternetIstFremdadresse();
        if (v)
            v->stoppen();
        m_w.zustand().wechsel = 0;
        m_w.zustand().hauptadresse.clear();
        break;
    case Webknopf::Vor:
        if (v)
            v->vor();
        break;
    case Webknopf::Merken:
        SeiteMerken();
        break;
    case Webknopf::Liste:
        // When the line already shows the list, the button goes back; otherwise the list is
        // written and shown.
        if (m_r.Eingabefeld()->text().contains(kListenName) && v)
            v->zurueck();
        else
            WebseiteninHTML();
        break;
    case Webknopf::NeuEinlesen:
        neuEinlesen();
        break;
    case Webknopf::Startseite:
        if (v) {
            const QString home = einstellung(s, QStringLiteral("BrowserStartseite"), QString());
            // Without a stored home page the list file becomes the view's home and is written
            // anew.
            v->setStartseitenAdresse(home.isEmpty() ? listenDatei() : home);
            if (home.isEmpty())
                WebseiteninHTML();
            else
                v->startseite();
        }
        break;
    case Webknopf::Suchmaschine: {
        const QString such = einstellung(s, QStringLiteral("Suchmaschine"), QString());
        if (!such.isEmpty())
            navigieren(such);
        else if (v)
            v->suchseite();
        break;
    }
    case Webknopf::SuchenInSeite:
        if (v)
            v->suchenDialog();
        break;
    }
    // The tint comes from the location after the action, the remembered location and the one
    // before; the returned address is remembered for the next press.
    const Knopftoenung t = KnopfToenung(v ? v->location() : QString(), m_gemerkterOrt, l0);
    switch (t.farbe) {
    case Knopftoenung::Hellgruen: knopfFarbe(index, QColor(0xC0, 0xFF, 0xC0)); break;
    case Knopftoenung::Hellrot: knopfFarbe(index, QColor(0xFF, 0xEB, 0xEA)); break;
    case Knopftoenung::Hervorhebung: knopfFarbe(index, QApplication::palette().color(QPalette::Highlight)); break;
    }
    m_gemerkterOrt = t.gemerkt;
}

void WebController::neuEinlesen()
{
    WebView *v = view();
    if (!v)
        return;
    const QString l = v->location();
    const QString t = m_r.Eingabefeld()->text();
    v->stoppen();
    // When line and location differ, the question decides: cancel stops, Ja reloads the location
    // and puts it into the line, any other answer navigates to the typed text and brings the line
    // into step.
    if (t != l) {
        const Antwort a = m_r.dialoge().frage(NeuEinlesenFrage(produkt(), l, t));
        if (a == Antwort::Abbrechen)
            return;
        if (a == Antwort::Ja) {
            m_r.Eingabefeld_setzen(l);
            v->aktualisieren();
        } else {
            navigieren(t);
            if (v->location() != m_r.Eingabefeld()->text())
                m_r.Eingabefeld_setzen(v->location());
        }
    } else {
        v->aktualisieren();
        // A location containing ":/" is also navigated to the line's text after the reload.
        if (l.contains(QLatin1String(":/")))
            navigieren(t);
    }
    // Each reload ends with the foreign check.
    InternetIstFremdadresse();
}

void WebController::sperreGeklickt()
{
    const bool an = m_sperre->isChecked();
    // The switch is stored as "1" or "0", and the view goes offline while it is checked.
    optionSchreiben(m_r.store(), QStringLiteral("InternetSperreIstOffen"), an ? QStringLiteral("1") : QStringLiteral("0"));
    m_w.zustand().sperreAn = an;
    if (WebView *v = view())
        v->setOffline(an);
    // Opening the lock on the web page asks for the update check once, as webseiteBetreten does.
    if (!an && !m_updateGeprueft && m_r.seiteaktuell() == Seite::Web) {
        m_updateGeprueft = true;
        emit m_r.signale().updatePruefungVerlangt(false);
    }
    // Refreshes the line's lamp for the new lock state.
    m_zeile->aenderung();
}

void WebController::sicherungGeklickt()
{
    const bool an = m_sicherung->isChecked();
    optionSchreiben(m_r.store(), QStringLiteral("AdresssperreOffen"), an ? QStringLiteral("1") : QStringLiteral("0"));
    m_w.zustand().sicherungAn = an;
    // Turning the guard off resets the counter; the check then recolours the switch and the line.
    if (!an)
        m_w.zustand().wechsel = 0;
    InternetIstFremdadresse();
}

// ---------------------------------------------------------------- pages of our own

void WebController::SeiteMerken()
{
    WebView *v = view();
    const GemerkteSeite g = GemerkteSeiteZu(m_r.Eingabefeld()->text(), v ? v->location() : QString(),
                                            m_r.fenster()->windowTitle(), [](const QString &p) { return DateiVorhanden(p); });
    if (m_r.dialoge().frage(SeiteMerkenFrage(g.adresse, g.titel, g.frage)) != Antwort::OK)
        return;
    // The entry is address and title separated by a tab; a failed write lands in the error list.
    if (const Ergebnis<> r = RecentHinzufuegen(m_r.store(), QStringLiteral("Recent_WebMerker"), g.adresse + QLatin1Char('\t') + g.titel); !r)
        m_r.Fehlerliste(Fehlerliste::meldung(r.fehler(), QStringLiteral("SeiteMerken")));
}

void WebController::StartseiteRegistrieren(const QString &adresse)
{
    const Startseite s = StartseiteZu(adresse, listenDatei());
    if (m_r.dialoge().frage(StartseiteFrage(s.anzeige)) != Antwort::OK)
        return;
    // The web view's home page is a setting of ours.
    const bool ok = optionSchreiben(m_r.store(), QStringLiteral("BrowserStartseite"), s.adresse);
    // A second dialog reports whether the setting was written; the view then takes the address as
    // its home and shows it.
    m_r.dialoge().frage(ok ? StartseiteGeaendert(s.anzeige) : StartseiteFehler(s.anzeige));
    if (WebView *v = view()) {
        v->setStartseitenAdresse(s.adresse);
        v->startseite();
    }
}

void WebController::EinstellungsZeileLoeschen(const QString &adresse)
{
    const Einstellungszeile z = EinstellungszeileZu(adresse);
    // A missing key reads as "-?-", not as empty; a value with "%" is decoded before it is shown.
    QString wert = m_r.store().read(z.abschnitt, z.schluessel, QStringLiteral("-?-"));
    if (wert.contains(QLatin1Char('%')))
        wert = ProzentDekodieren(wert);
    const QString koerper = EinstellungszeileText(z, wert);
    // With no section, key or value there is nothing to delete and the dialog only informs.
    if (z.abschnitt.isEmpty() || z.schluessel.isEmpty() || wert.isEmpty()) {
        m_r.dialoge().frage(ZeileLoeschenLeer(produkt(), koerper));
        return;
    }
    if (m_r.dialoge().frage(ZeileLoeschenFrage(produkt(), koerper)) != Antwort::OK)
        return;
    m_r.store().removeKey(z.abschnitt, z.schluessel);
    // Some keys also take the list's key 0 with them; the list is then saved again and a failure
    // lands in the error list.
    if (EinstellungszeileMitRecent00(z.schluessel))
        m_r.store().removeKey(z.abschnitt, StoredList::schluessel(0));
    if (const Ergebnis<> r = Recent_speichern(m_r.store(), z.abschnitt); !r)
        m_r.Fehlerliste(r.fehler().zeile() + QStringLiteral(", EinstellungsZeileLoeschen"));
}

void WebController::WebseiteninHTML()
{
    const QString ordner = WebView::cacheOrdner();
    QDir().mkpath(ordner);
    listenBilderSchreiben(ordner);
    // Rows of list "91" come before those of list "8".
    QList<AdressZeile> zeilen = WebAdressZeilen(91, Recent_einlesen(m_r.store(), QStringLiteral("91")));
    zeilen += WebAdressZeilen(8, Recent_einlesen(m_r.store(), QStringLiteral("8")));
    WebseitenlistenOrt ort;
    ort.produkt = produkt();
    ort.cacheOrdner = ordner;
    ort.listenDatei = listenDatei();
    ort.tempOrdner = TempOrdner();
    ort.dateiVorhanden = [](const QString &p) { return DateiVorhanden(p); };
    QSaveFile f(ort.listenDatei);
    // QSaveFile replaces the list only on a successful commit; on failure the error is reported
    // and the navigation below still runs.
    if (!f.open(QIODevice::WriteOnly) || f.write(WebseitenlisteBytes(WebseitenlisteHtml(zeilen, ort))) < 0 || !f.commit())
        m_r.Fehlerliste(Fehlerliste::meldung(0, f.errorString(), QStringLiteral("WebseiteninHTML")));
    navigieren(ort.listenDatei);
}

void WebController::OrdnerInWebAnsicht()
{
    SettingsStore &s = m_r.store();
    QString start = optionLesen(s, QStringLiteral("letzteWebOrdnerDatei"));
    if (start.isEmpty())
        start = Dokumentenordner();
    DateiFrage f;
    f.titel = QStringLiteral("Ordner öffnen...");
    // The dialog picks files, so a placeholder file name stands in the start folder; only the
    // chosen file's folder is stored and shown.
    f.ordner = (start.endsWith(QLatin1Char('/')) ? start : start + QLatin1Char('/')) + QStringLiteral("eine beliebige Datei markieren");
    f.filter = QStringList{QStringLiteral("Alle Dateien (*)")};
    const QString gewaehlt = m_r.dialoge().datei(f);
    if (gewaehlt.isEmpty() || !DateiVorhanden(gewaehlt))
        return;
    const QString ordner = Ordnerteil(gewaehlt);
    optionSchreiben(s, QStringLiteral("letzteWebOrdnerDatei"), ordner);
    // A navigation the user chose resets the foreign counter.
    m_w.zustand().wechsel = 0;
    if (m_r.seiteaktuell() != Seite::Web)
        m_r.Umschalten(Seite::Web);
    navigieren(ordner);
}

void WebController::favoritenOeffnen()
{
    DateiFrage f;
    f.titel = produkt() + QStringLiteral(" - Öffnen...  Internetadresse, Lesezeichen");
    f.ordner = Sonderordner(QStringLiteral("Favorites")) + QStringLiteral("Lesezeichen öffnen.url");
    f.filter = QStringList{QStringLiteral("Favoriten, Lesezeichen, Link, URL (*.url *.desktop)")};
    const QString datei = m_r.dialoge().datei(f);
    if (datei.isEmpty())
        return;
    QFile q(datei);
    if (!q.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&q);
    for (int i = 0; i < 21 && !in.atEnd(); ++i) {
        const QString zeile = in.readLine();
        const qsizetype p = zeile.indexOf(QLatin1String("url="), 0, Qt::CaseInsensitive);
        if (p >= 0) {
            navigieren(zeile.mid(p + 4).trimmed());
            return;
        }
    }
}

void WebController::webMenueZeigen()
{
    QMenu *menue = m_r.menue(QString::fromLatin1(ids::mnuMenuWeb));
    if (!menue)
        return;
    // The entries added last time are deleted first, so the menu does not grow with each opening.
    qDeleteAll(m_menueEintraege);
    m_menueEintraege.clear();
    m_menueEintraege << menue->addSeparator();
    for (const WebMenueEintrag &e : WebMenue(Recent_einlesen(m_r.store(), QStringLiteral("9")))) {
        if (!e.sichtbar)
            continue;
        QAction *a = menue->addAction(e.beschriftung);
        const QString tag = e.tag;
        connect(a, &QAction::triggered, this, [this, tag] { webMenueEintrag(tag); });
        m_menueEintraege << a;
    }
    if (QAction *abbrechen = m_r.menueAktion(QString::fromLatin1(ids::mnuWebAbbrechen)))
        menue->setActiveAction(abbrechen);
    QWidget *erster = knopfWidget(0);
    // The menu opens below the first button, or at the cursor when there is none.
    const QPoint ort = erster ? erster->mapToGlobal(QPoint(0, erster->height())) : QCursor::pos();
    menue->popup(ort);
}

void WebController::webMenueEintrag(const QString &tag)
{
    if (tag.isEmpty())
        return;
    if (tag.contains(QLatin1String("Öffnen-Liste..."))) {
        OeffnenListeStarten(m_r.fenster(), m_r.store(), m_r.dialoge(), QStringLiteral("Recent_Webseiten"));
        return;
    }
    m_w.zustand().wechsel = 0;
    // An existing file opens its folder; any other tag is navigated to as it stands.
    if (DateiVorhanden(tag))
        navigieren(Ordnerteil(tag));
    else
        navigieren(tag);
}

void WebController::reiterLampe()
{
    // Only while the page tabs are shown.
    if (!m_view || !optionSchalter(m_r.store(), Schalter::Reiterleiste))
        return;
    // Called every second: while the view is busy the lamp switches between red and grey, since a
    // red lamp turns grey on the next tick; when not online it is black.
    if (m_view->busy() && m_r.webReiterLampe() != QLatin1String("ICONLEDROT"))
        m_r.webReiterLampe(QStringLiteral("ICONLEDROT"));
    else
        m_r.webReiterLampe(QStringLiteral("ICONLEDGRAU"));
    if (!IstOnline())
        m_r.webReiterLampe(QStringLiteral("ICONLEDSCHWARZ"));
}

bool WebController::eventFilter(QObject *o, QEvent *e)
{
    // Esc: the plain address editor goes, and on the web page a page that
    // is still loading is stopped through the stop button (its check of
    // the address, the counters); the window's Esc then runs as always.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape && o->isWidgetType()
        && static_cast<QWidget *>(o)->window() == m_r.fenster()) {
        if (QLineEdit *ed = m_zeile->editor())
            ed->hide();
        if (m_r.seiteaktuell() == Seite::Web && m_view && m_view->busy())
            knopf(int(Webknopf::Stopp));
        return false;
    }
    // Entering the start page or search engine button refreshes its tooltip from the current
    // setting.
    if (e->type() == QEvent::Enter) {
        if (o == knopfWidget(int(Webknopf::StartseiteImProgramm)))
            knopfWidget(1)->setToolTip(WebknopfHoverTipp(optionLesen(m_r.store(), QStringLiteral("InternetStartseite")),
                                                         WebknopfBeschriftung(Webknopf::StartseiteImProgramm).tag));
        else if (o == knopfWidget(int(Webknopf::Suchmaschine)))
            knopfWidget(9)->setToolTip(WebknopfHoverTipp(optionLesen(m_r.store(), QStringLiteral("Suchmaschine")),
                                                         WebknopfBeschriftung(Webknopf::Suchmaschine).tag));
    }
    return QObject::eventFilter(o, e);
}

} // namespace km
