/*
 * Builds and drives the main page area: a column of nine side labels, a tab row of file tabs and
 * page tabs, the extra-page tabs, an address line, and a vertical splitter with a stack of main
 * pages above and the side panel stack below. A page switch is decided by m_wechsel from a
 * snapshot made by lage(). This class only applies the result: ausfuehren plays the tone, asks for
 * a save and hands the page picture to bildAnwenden, which shows and fills the widgets, marks the
 * tabs and then runs reiterAbgleichen and layoutAnpassen. The side panel is decided in the same
 * way by km::umschaltenZweitfenster, from the stored options and the state of the three panel
 * fields. Other subsystems plug their widgets in through the set methods, the web view is created
 * on first use, and mouse events on the labels and on watched widgets come in through eventFilter.
 */
#include "app/ui/seiten.h"
#include "app/befehlsids.h"
#include "base/uhr.h"

#include "app/befehlstabelle.h"
#include "base/pfade.h"
#include "app/ui/mainwindow.h"
#include "app/ui/menueleiste.h"
#include "platform/richtext/richtextbox.h"
#include "platform/webview/webview.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"
#include "texttools/textfiltern.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace km {

namespace {


// The palette's button colour, used as the background of the read-only views in Text1b and the
// help field.
QColor knopfflaeche() { return QApplication::palette().color(QPalette::Button); }

// Tabs keep their natural width and scroll when the row is too narrow, with no base line under
// them.
QTabBar *neueReiter(QWidget *parent, const QString &name)
{
    auto *t = new QTabBar(parent);
    t->setObjectName(name);
    t->setDrawBase(false);
    t->setExpanding(false);
    t->setUsesScrollButtons(true);
    t->setDocumentMode(true);
    return t;
}

// The key is stored as tab data, and every lookup goes by this key, not by the caption: the web
// tab has the key "Browser" and the caption "Web".
void reiter(QTabBar *t, const QString &key, const QString &text, const QString &tipp)
{
    const int i = t->addTab(text);
    t->setTabData(i, key);
    t->setTabToolTip(i, tipp);
}

// Linear search by key; returns -1 when no tab carries it.
int reiterIndex(const QTabBar *t, const QString &key)
{
    for (int i = 0; i < t->count(); ++i)
        if (t->tabData(i).toString() == key)
            return i;
    return -1;
}

// Each field of the page area is a RichTextBox with a styled frame and an object name.
RichTextBox *neuesFeld(QWidget *parent, const QString &name)
{
    auto *r = new RichTextBox(parent);
    r->setObjectName(name);
    r->setFrameShape(QFrame::StyledPanel);
    return r;
}

} // namespace

Seiten::Seiten(Form1 &form, QWidget *parent) : QWidget(parent), m_form(form)
{
    setObjectName(QStringLiteral("Hauptbereich"));
    // The window may be made as small as the user likes (stored places in
    // twips included); the pages then clip.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *aussen = new QHBoxLayout(this);
    // There is no bottom margin, so the lowest widget of the column sits on the window edge.
    aussen->setContentsMargins(2, 2, 2, 0);
    aussen->setSpacing(2);

    // Side-bar labels: a narrow column at the left window edge.
    auto *leiste = new QWidget(this);
    leiste->setObjectName(QStringLiteral("Minirand"));
    auto *lv = new QVBoxLayout(leiste);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->setSpacing(1);
    // Nine labels; the stretch placed before label 6 keeps labels 0 to 5 at the top and pushes 6
    // to 8 to the bottom edge. Each label sends its events to eventFilter, which turns a click
    // into labelKlick(i).
    for (int i = 0; i < 9; ++i) {
        auto *l = new QLabel(leiste);
        l->setObjectName(QStringLiteral("Label14_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setFixedSize(18, 18);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        m_labels << l;
        if (i == 6)
            lv->addStretch(1);
        lv->addWidget(l);
    }
    // A small window clips the column rather than growing for it.
    leiste->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    aussen->addWidget(leiste);

    auto *spalte = new QVBoxLayout;
    // Kept so that widgets added later can be inserted relative to the address line, the splitter
    // and the lower button bar.
    m_spalte = spalte;
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(2);
    aussen->addLayout(spalte, 1);

    // Tab row: file tabs filling the row, page tabs at its right end; the
    // extra-page tabs take the whole row instead.
    m_reiterZeile = new QWidget(this);
    auto *rz = new QHBoxLayout(m_reiterZeile);
    rz->setContentsMargins(0, 0, 0, 0);
    m_tab1 = neueReiter(m_reiterZeile, QStringLiteral("TabStrip1"));
    m_tab2 = neueReiter(m_reiterZeile, QStringLiteral("TabStrip2"));
    // The order of these six page tabs is relied on by position: the id tables in the click
    // handler and in reiterAbgleichen list the same six commands in this order.
    reiter(m_tab2, QStringLiteral("Text"), QStringLiteral("Text"), QStringLiteral("Textseite"));
    reiter(m_tab2, QStringLiteral("Code"), QStringLiteral("Code"), QStringLiteral("Quelltext für Text-Seite oder Web-Seite"));
    reiter(m_tab2, QStringLiteral("Extern"), QStringLiteral("Extern"), QStringLiteral("Vorschau im Standardprogramm"));
    reiter(m_tab2, QStringLiteral("Undo"), QStringLiteral("Undo"), QStringLiteral("letzte Absatzsicherung"));
    reiter(m_tab2, QStringLiteral("Backup"), QStringLiteral("Backup"), QStringLiteral("automatisch erstellte letzte Sicherungskopie"));
    reiter(m_tab2, QStringLiteral("Browser"), QStringLiteral("Web"), QStringLiteral("Internet, Rot=Aktiv, Grau=Passiv, Schwarz=Aus"));
    // The file tabs take all spare width; the page tabs keep their own width at the right end.
    rz->addWidget(m_tab1, 1);
    rz->addWidget(m_tab2, 0);
    // The extra-page tabs live outside the tab row, below the web button row, so they can show
    // while the tab row is hidden.
    m_tab3 = neueReiter(this, QStringLiteral("TabStrip3"));
    reiter(m_tab3, QStringLiteral("Hilfe"), QStringLiteral("Hilfe"), QStringLiteral("Hilfe"));
    reiter(m_tab3, QStringLiteral("Fehlermeldungen"), QStringLiteral("Fehlermeldungen"), QStringLiteral("Fehlermeldungen"));
    reiter(m_tab3, QStringLiteral("Einstellungen"), QStringLiteral("Einstellungen"), QStringLiteral("Einstellungen"));
    reiter(m_tab3, QStringLiteral("Einfuegen"), QStringLiteral(">Einfügen<"), QStringLiteral(">Einfügen<"));
    reiter(m_tab3, QStringLiteral("Abbrechen"), QStringLiteral("Abbrechen"), QStringLiteral("Schließen und zurück zur Textseite"));
    spalte->addWidget(m_reiterZeile);
    // The web page's button row (filled by the web page's owner).
    m_webKnopfleiste = new QWidget(this);
    m_webKnopfleiste->setObjectName(QStringLiteral("WebKnopfleiste"));
    auto *wk = new QHBoxLayout(m_webKnopfleiste);
    wk->setContentsMargins(0, 0, 0, 0);
    wk->setSpacing(1);
    m_webKnopfleiste->hide();
    spalte->addWidget(m_webKnopfleiste);
    spalte->addWidget(m_tab3);

    m_eingabefeld = new QLineEdit(this);
    m_eingabefeld->setObjectName(QStringLiteral("Eingabefeld"));
    m_eingabefeld->setPlaceholderText(QStringLiteral("Datei oder Internetadresse"));
    m_eingabefeld->setToolTip(QStringLiteral("Adresszeile: Dateipfad oder Internetadresse"));
    spalte->addWidget(m_eingabefeld);

    // Main area above, side panel below, the splitter handle is the divider.
    m_teiler = new QSplitter(Qt::Vertical, this);
    m_teiler->setObjectName(QStringLiteral("Trennlinie"));
    // Neither half of the splitter can be dragged down to zero height.
    m_teiler->setChildrenCollapsible(false);
    m_teiler->setHandleWidth(6);
    m_haupt = new QStackedWidget(m_teiler);
    m_haupt->setObjectName(QStringLiteral("Seitenstapel"));
    // Text1b serves both the code view and the backup view, and the help field serves both the
    // help page and the error page.
    m_text1 = neuesFeld(m_haupt, QStringLiteral("Text1"));
    m_text1b = neuesFeld(m_haupt, QStringLiteral("Text1b"));
    m_hilfe = neuesFeld(m_haupt, QStringLiteral("Hilfe"));
    m_hilfe->setReadOnly(true);
    m_webSeite = new QWidget(m_haupt);
    m_webSeite->setObjectName(QStringLiteral("Webseite"));
    auto *wl = new QVBoxLayout(m_webSeite);
    wl->setContentsMargins(0, 0, 0, 0);
    m_einstellungsSeite = new QWidget(m_haupt);
    m_einstellungsSeite->setObjectName(QStringLiteral("Einstellungsseite"));
    new QVBoxLayout(m_einstellungsSeite);
    m_einfuegeSeite = new QWidget(m_haupt);
    m_einfuegeSeite->setObjectName(QStringLiteral("Einfuegeseite"));
    new QVBoxLayout(m_einfuegeSeite);
    for (QWidget *w : {static_cast<QWidget *>(m_text1), static_cast<QWidget *>(m_text1b), static_cast<QWidget *>(m_hilfe),
                       m_webSeite, m_einstellungsSeite, m_einfuegeSeite})
        m_haupt->addWidget(w);

    // The panel stacks the scratch pad (Text1c), the list and the reading field (Text1d); the list
    // starts as a placeholder label that setListenInhalt replaces.
    m_panel = new QWidget(m_teiler);
    m_panel->setObjectName(QStringLiteral("Frame1"));
    auto *pl = new QVBoxLayout(m_panel);
    pl->setContentsMargins(0, 0, 0, 0);
    m_panelStapel = new QStackedWidget(m_panel);
    m_text1c = neuesFeld(m_panelStapel, QStringLiteral("Text1c"));
    m_text1c->setBackColor(notizFarbe());
    m_text1c->setToolTip(QStringLiteral("[Zwischenraum]    Esc-Taste"));
    m_text1d = neuesFeld(m_panelStapel, QStringLiteral("Text1d"));
    m_listeLeer = new QLabel(QStringLiteral("Liste"), m_panelStapel);
    m_listeLeer->setObjectName(QStringLiteral("ListView1"));
    m_listeLeer->setAlignment(Qt::AlignCenter);
    m_panelStapel->addWidget(m_text1c);
    m_panelStapel->addWidget(m_listeLeer);
    m_listeInhalt = m_listeLeer;
    m_panelStapel->addWidget(m_text1d);
    pl->addWidget(m_panelStapel);
    m_teiler->addWidget(m_haupt);
    m_teiler->addWidget(m_panel);
    // Equal stretch, so both halves grow alike when the window is resized.
    m_teiler->setStretchFactor(0, 1);
    m_teiler->setStretchFactor(1, 1);
    // The side panel starts hidden; umschaltenZweitfenster opens it.
    m_panel->hide();
    spalte->addWidget(m_teiler, 1);

    // tabBarClicked also fires for the tab that is already current, so clicking the shown page
    // runs its command again; -1 comes for a click beside the tabs.
    connect(m_tab2, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i < 0)
            return;
        static const char *const ids[] = {"Text", "mnuQuelltextSeite", "mnuVorschauExtern", "mnuUndoSeite", "mnuBackupSeite", "Web"};
        const QString key = m_tab2->tabData(i).toString();
        const int n = reiterIndex(m_tab2, key);
        // The index of the first tab with the clicked key picks the command from the table above,
        // so a tab beyond the sixth runs nothing.
        if (n >= 0 && n < 6)
            m_form.befehle().ausfuehren(QString::fromLatin1(ids[n]));
    });
    connect(m_tab3, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i < 0)
            return;
        const QString key = m_tab3->tabData(i).toString();
        // Settings and Insert run their commands; every other extra tab is handed to m_wechsel
        // together with the current snapshot.
        if (key == QLatin1String("Einstellungen") || key == QLatin1String("Einfuegen")) {
            m_form.befehle().ausfuehren(key == QLatin1String("Einstellungen") ? QStringLiteral("mnuEinstellungenSeite")
                                                                             : QStringLiteral("mnuEinfuegenBearbeiten"));
            return;
        }
        ausfuehren(m_wechsel.extraReiter(key, lage(), m_form.dialoge()));
    });
    connect(m_tab1, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i < 0)
            return;
        const QString tag = m_tab1->tabData(i).toString();
        if (tag == QLatin1String("Hilfe"))
            m_form.befehle().ausfuehren(ids::mnuEinfuegenBearbeiten); // the "&?" tab: page 6
        else
            emit dateiReiterGewaehlt(tag);
    });
    // The side labels show whether the panel fields hold text, so they are refreshed on every
    // change of these two fields.
    connect(m_text1c, &RichTextBox::Change, this, &Seiten::labelsAktualisieren);
    connect(m_text1d, &RichTextBox::Change, this, &Seiten::labelsAktualisieren);
    // The file tab row is filled from an empty list of paths once, before any document is known.
    dateiReiterSetzen({});
}

Seiten::~Seiten() = default;

QLabel *Seiten::label14(int i) const
{
    // Null for any index outside the nine labels.
    return (i >= 0 && i < m_labels.size()) ? m_labels.at(i) : nullptr;
}

Seitenlage Seiten::lage() const
{
    // A snapshot of the page area for m_wechsel, which decides every switch from it.
    Seitenlage l;
    l.buch = m_form.buch();
    l.adresszeile = m_eingabefeld->text();
    l.reiterleiste = optionSchalter(m_form.store(), Schalter::Reiterleiste);
    l.untereLeiste = optionSchalter(m_form.store(), Schalter::UntereSchalterleiste);
    // True unless a search bar is set in front and also placed above the address line; with the
    // front flag set but no such bar, it stays true.
    l.adressleisteTag1 = !m_suchleisteVorn || !m_leisteUeberAdresse;
    l.textLeer = m_text1->document()->isEmpty();
    return l;
}

bool Seiten::umschalten(Seite seite)
{
    // Returns whether the page changed; ausfuehren applies the outcome.
    return ausfuehren(m_wechsel.umschalten(seite, lage(), m_form.dialoge()));
}

bool Seiten::ausfuehren(const Wechsel &w)
{
    // A switch that m_wechsel refuses can still play its tone and still ask for a page to be
    // saved; only the picture waits for gewechselt.
    if (!w.ton.isEmpty())
        m_form.Schalterton(w.ton);
    if (w.speichern != Seite::Keine)
        emit seiteSpeichern(w.speichern);
    if (!w.gewechselt)
        return false;
    bildAnwenden(w.bild);
    return true;
}

void Seiten::bildAnwenden(const Seitenbild &b)
{
    // Steps 3-11 of a switch: every step is tried, a failure is logged once.
    m_form.setSeiteaktuell(b.seite);
    {
        // The guard on Text1 lasts to the end of this block, so it is released before the tab
        // check, the layout pass and the focus change below.
        const TagWaechter sperre(*m_text1, QStringLiteral("0"));
        // Without a document the title is the program's name alone.
        m_form.setWindowTitle(m_form.buch().isEmpty() ? QString::fromLatin1(kProdukt) : b.fensterTitel);
        m_text1c->setBackColor(notizFarbe());
        // Leaving the web page takes the web view offline and hides it.
        if (m_webView && b.seite != Seite::Web) {
            m_webView->setOffline(true);
            m_webView->hide();
        }

        // The first set flag wins, in the order Text1b, help field, web page, settings page,
        // insert page; when none is set, Text1 is shown.
        QWidget *haupt = m_text1;
        if (b.text1b) {
            haupt = m_text1b;
            m_text1b->setBackColor(knopfflaeche());
        } else if (b.hilfeFeld) {
            haupt = m_hilfe;
            m_hilfe->setBackColor(b.hilfeWeiss ? QColor(Qt::white) : knopfflaeche());
        } else if (b.webansicht) {
            haupt = m_webSeite;
        } else if (b.einstellungsseite) {
            haupt = m_einstellungsSeite;
        } else if (b.einfuegeEditor) {
            haupt = m_einfuegeSeite;
        }
        m_haupt->setCurrentWidget(haupt);

        // The tab row shows when either of its strips does; the extra tabs are outside it and
        // follow their own flag.
        m_reiterZeile->setVisible(b.seitenReiter || b.dateiReiter);
        m_tab1->setVisible(b.dateiReiter);
        m_tab2->setVisible(b.seitenReiter);
        m_tab3->setVisible(b.extraReiter);
        // The address line also serves the search bar when no separate bar has been set above it.
        m_eingabefeld->setVisible(b.adressleiste || (b.suchleiste && !m_leisteUeberAdresse));
        if (m_leisteUeberAdresse)
            m_leisteUeberAdresse->setVisible(b.suchleiste);
        if (b.adresszeileAufBuch)
            m_form.Eingabefeld_setzen(m_form.buch());
        if (m_untereLeiste)
            m_untereLeiste->setVisible(b.untereLeiste);
        // The web button row stays hidden while nobody has put buttons in it.
        m_webKnopfleiste->setVisible(b.webKnopfleiste && m_webKnopfleiste->layout()->count() > 0);

        // Page contents.
        if (!b.hilfeDatei.isEmpty()) {
            // A help file that fails to load leaves the field empty and logs the error; the caret
            // goes to the start in either case.
            const LadeErgebnis e = m_hilfe->LoadFile(b.hilfeDatei, RichTextBox::rtfRTF);
            if (!e.ok) {
                m_hilfe->setText(QString());
                m_form.Fehlerliste(Fehlerliste::meldung(0, e.fehler, QString::fromLatin1(kFehlerUmschaltenA)));
            }
            m_hilfe->setSelStart(0);
        }
        if (b.seite == Seite::Fehler)
            fehlerlisteGeaendert();
        if (b.seite == Seite::Backup) {
            const TagWaechter sperreB(*m_text1b, QStringLiteral("0"));
            // A backup file is read behind a placeholder text, and on failure the error text
            // itself stays in the field; without a file, the backup text from the picture is
            // shown.
            if (!b.backupDatei.isEmpty()) {
                m_text1b->setText(QStringLiteral("...Backup einlesen..."));
                const LadeErgebnis e = m_text1b->LoadFile(b.backupDatei, RichTextBox::rtfRTF);
                if (!e.ok) {
                    m_text1b->setText(e.fehler);
                    m_form.Fehlerliste(Fehlerliste::meldung(0, e.fehler, QString::fromLatin1(kFehlerUmschaltenA)));
                }
            } else {
                m_text1b->setText(b.backupText);
            }
        }
        if (m_undoKnopf)
            m_undoKnopf->setVisible(b.undoLoeschen);
        // The filler given to setUndoSeite runs on every switch to the undo page.
        if (b.seite == Seite::Undo && m_undoFueller)
            m_undoFueller();
        if (b.webansicht) {
            // A WebView is only created here when no other widget was given as the web page
            // content through setWebseite.
            if (!m_webInhalt)
                webView();
            if (m_webView)
                m_webView->show();
        }

        // Tab highlight: the current page among Text, Code, Undo, Backup.
        {
            // Blocked so that marking the tabs does not reach listeners of currentChanged.
            const QSignalBlocker s2(m_tab2);
            // No tab carries the key "Web", so a mark of "Web" falls back: on the web page to the
            // "Browser" tab (index 5), elsewhere to the "Text" tab.
            const int i = reiterIndex(m_tab2, b.seitenReiterMarkiert == QLatin1String("Web") ? QString() : b.seitenReiterMarkiert);
            m_tab2->setCurrentIndex(i >= 0 ? i : reiterIndex(m_tab2, b.seite == Seite::Web ? QStringLiteral("Browser") : QStringLiteral("Text")));
            const QSignalBlocker s3(m_tab3);
            const int j = reiterIndex(m_tab3, b.extraReiterAuswahl);
            // The extra tabs keep their current tab when the picture names no known key.
            if (j >= 0)
                m_tab3->setCurrentIndex(j);
        }
        if (QLabel *p = m_form.statusPanel(QStringLiteral("DATEI")))
            p->setToolTip(b.statusTooltip);
        m_form.symbolleisteAktiv(b.symbolleisteAktiv);
        m_form.menueAktiv(ids::mnuBearbeiten, b.bearbeitenMenue);
    }
    // After the block: tabs whose command row is hidden disappear, and the layout pass applies the
    // stored side panel mode.
    reiterAbgleichen();
    layoutAnpassen();
    if (b.text1)
        m_text1->setFocus();
    else if (b.text1b)
        m_text1b->setFocus();
    // Emitted last, after focus and layout, so listeners see the finished page.
    emit seiteGewechselt(b.seite);
}

void Seiten::reiterAbgleichen()
{
    // Hides each tab whose command row is not visible, so a missing subsystem leaves no dead tab.
    const Befehlstabelle &t = m_form.befehle();
    static const char *const ids[] = {"Text", "mnuQuelltextSeite", "mnuVorschauExtern", "mnuUndoSeite", "mnuBackupSeite", "Web"};
    // Same order as the tabs created in the constructor.
    for (int i = 0; i < 6 && i < m_tab2->count(); ++i)
        m_tab2->setTabVisible(i, t.sichtbar(QString::fromLatin1(ids[i])));
    m_tab3->setTabVisible(reiterIndex(m_tab3, QStringLiteral("Einstellungen")), t.sichtbar(ids::mnuEinstellungenSeite));
    m_tab3->setTabVisible(reiterIndex(m_tab3, QStringLiteral("Einfuegen")), t.sichtbar(ids::mnuEinfuegenBearbeiten));
}

void Seiten::dateiReiterSetzen(const QStringList &pfade)
{
    // Blocked so that removing and adding tabs sends no currentChanged.
    const QSignalBlocker s(m_tab1);
    while (m_tab1->count() > 0)
        m_tab1->removeTab(0);
    // Rebuilt from scratch from km::dateiReiter, with the first tab marked.
    for (const Reiter &r : km::dateiReiter(pfade))
        reiter(m_tab1, r.tag, r.text, r.tooltip);
    m_tab1->setCurrentIndex(0);
}

void Seiten::textseite()
{
    // The code, undo and backup views are copies: leaving them takes nothing over.
    umschalten(Seite::Text);
}

void Seiten::codeseite()
{
    // The address is read before the switch, because the switch may change the address line; it is
    // written back afterwards.
    const QString adresse = m_eingabefeld->text();
    if (codeseiteZeigtWebquelle(adresse, m_form.seiteaktuell()) && (m_webView || m_webInhalt)) {
        // The page source is taken before the switch: switching to the code page takes the web
        // view offline and hides it. With only another web content widget and no WebView, the
        // source is empty.
        const QString html = m_webView ? m_webView->dokument() : QString();
        if (!umschalten(Seite::Code))
            return;
        if (m_eingabefeld->text() != adresse)
            m_form.Eingabefeld_setzen(adresse);
        const TagWaechter sperre(*m_text1b, QStringLiteral("0"));
        // The web source in colour: tags grey, scripts red, page text bold.
        const QString protokoll = m_form.webprotokoll();
        // The first line is the web protocol or, when that is empty, the address, followed by
        // three line breaks and the page source; progress is reported during the colouring and
        // hidden after it.
        m_text1b->setTextRTF(TextFiltern_Quelltexttags2((protokoll.isEmpty() ? adresse : protokoll) + QStringLiteral("\n\n\n") + html, QStringLiteral("<"),
                                                        QStringLiteral(">"),
                                                        [this](int p) { m_form.Fortschrittsanzeige(p); }));
        m_form.fortschrittVerbergen();
        return;
    }
    {
        const TagWaechter sperre(*m_text1b, QStringLiteral("0"));
        // The code view is emptied first, so a cancelled question below still leaves it empty.
        m_text1b->setText(QString());
    }
    const QFileInfo fi(m_form.buch());
    // Only an existing file larger than kGrosserQuelltext asks first; cancelling plays the cancel
    // tone and stays on the current page.
    if (!m_form.buch().isEmpty() && fi.isFile() && fi.size() > kGrosserQuelltext) {
        if (m_form.dialoge().frage(grosserQuelltextFrage(fi.size())) != Antwort::OK) {
            m_form.Schalterton(QStringLiteral("abgebrochen"));
            return;
        }
    }
    if (!umschalten(Seite::Code))
        return;
    // The source is written from the document in memory: no file of the
    // document in the shared work folder.
    const TagWaechter sperre(*m_text1b, QStringLiteral("0"));
    m_text1b->setText(QStringLiteral("...wird geladen..."));
    m_text1b->setPlainText(quelltextVon(*m_text1->document()));
    m_text1b->moveCursor(QTextCursor::Start);
    m_form.Schalterton(QStringLiteral("einblenden"));
}

void Seiten::hilfeUmschalten()
{
    // The help target, like the error and Ctrl+W targets below, comes from m_wechsel and then goes
    // through a normal switch.
    umschalten(m_wechsel.zielHilfe());
}

void Seiten::fehlerUmschalten()
{
    umschalten(m_wechsel.zielFehler());
}

void Seiten::strgW()
{
    umschalten(m_wechsel.zielStrgW());
}

void Seiten::setWebseite(QWidget *w)
{
    // The same widget again changes nothing; a new one hides the old content, which stays in the
    // page, and a null one only hides it.
    if (m_webInhalt == w)
        return;
    if (m_webInhalt)
        m_webInhalt->hide();
    m_webInhalt = w;
    if (w) {
        w->setParent(m_webSeite);
        m_webSeite->layout()->addWidget(w);
    }
}

namespace {
// A null widget is ignored; each call adds another widget to the page's layout, and the earlier
// ones remain there.
void inhaltSetzen(QWidget *seite, QWidget *w)
{
    if (!w)
        return;
    w->setParent(seite);
    seite->layout()->addWidget(w);
}
} // namespace

void Seiten::setEinstellungsInhalt(QWidget *w) { inhaltSetzen(m_einstellungsSeite, w); }
void Seiten::setEinfuegeInhalt(QWidget *w) { inhaltSetzen(m_einfuegeSeite, w); }

void Seiten::setListenInhalt(QWidget *w)
{
    // A null widget or the current list is ignored.
    if (!w || w == m_listeInhalt)
        return;
    // If the list was on display, the new content replaces it on screen at once; the old one stays
    // in the stack.
    const bool gezeigt = m_panelStapel->currentWidget() == m_listeInhalt;
    m_panelStapel->addWidget(w);
    if (m_listeInhalt == m_listeLeer)
        m_listeLeer->setObjectName(QString());
    m_listeInhalt = w;
    if (gezeigt)
        m_panelStapel->setCurrentWidget(w);
}

void Seiten::setLeisteUeberAdresse(QWidget *w)
{
    if (!w)
        return;
    w->setParent(this);
    // Inserted directly above the address line and kept hidden until a page shows the search bar.
    m_spalte->insertWidget(m_spalte->indexOf(m_eingabefeld), w);
    m_leisteUeberAdresse = w;
    w->setVisible(false);
}

void Seiten::setSuchleisteVorn(bool vorn)
{
    // The flag is stored in every case, because lage() reads it.
    m_suchleisteVorn = vorn;
    if (!m_leisteUeberAdresse)
        return;
    // Only where the page shows a top line at all.
    if (!m_eingabefeld->isVisibleTo(this) && !m_leisteUeberAdresse->isVisibleTo(this))
        return;
    // The bar and the address line take turns on one line.
    m_eingabefeld->setVisible(!vorn);
    m_leisteUeberAdresse->setVisible(vorn);
}

void Seiten::setPanelBefehle(QWidget *w)
{
    if (!w)
        return;
    w->setParent(this);
    // Above the lower button bar, which stays at the bottom.
    const int unten = m_untereLeiste ? m_spalte->indexOf(m_untereLeiste) : -1;
    m_spalte->insertWidget(unten, w);
    m_panelBefehle = w;
    // Hidden while the panel shows the list; umschaltenZweitfenster sets it again from each new
    // panel picture.
    w->setVisible(m_zweitfenster != zweitfenster::Liste);
}

void Seiten::setUndoSeite(QWidget *knopf, std::function<void()> fuellen)
{
    // The filler is replaced on every call, even when the button is the same.
    m_undoFueller = std::move(fuellen);
    if (m_undoKnopf == knopf)
        return;
    m_undoKnopf = knopf;
    if (!knopf)
        return;
    knopf->setParent(this);
    // Placed just above the splitter, left-aligned, and hidden until a switch to the undo page
    // shows it.
    m_spalte->insertWidget(m_spalte->indexOf(m_teiler), knopf, 0, Qt::AlignLeft);
    knopf->hide();
}

void Seiten::setUntereLeiste(QWidget *w)
{
    if (!w)
        return;
    w->setParent(this);
    m_spalte->addWidget(w);
    m_untereLeiste = w;
    // Shown or hidden by the stored switch of the lower button bar.
    w->setVisible(optionSchalter(m_form.store(), Schalter::UntereSchalterleiste));
}

WebView *Seiten::webView()
{
    // Made on first call and hidden; it becomes the web page content only when none was set, so a
    // widget given through setWebseite keeps its place. Never returns null.
    if (!m_webView) {
        m_webView = new WebView(m_webSeite);
        m_webView->setObjectName(QStringLiteral("WebBrowser1"));
        m_webView->setDialoge(&m_form.dialoge());
        m_webView->hide();
        if (!m_webInhalt) {
            m_webSeite->layout()->addWidget(m_webView);
            m_webInhalt = m_webView.data();
        }
    }
    return m_webView;
}

void Seiten::fehlerlisteGeaendert()
{
    // Only while the error page is shown; at other times the text is built when the page is
    // opened.
    if (m_form.seiteaktuell() != Seite::Fehler)
        return;
    const TagWaechter sperre(*m_hilfe, QStringLiteral("0"));
    m_hilfe->setText(fehlerseitenText(m_form.FehlermeldungEN(), QCoreApplication::applicationVersion()));
    m_hilfe->setSelStart(0);
}

// ---------------------------------------------------------------- side panel

void Seiten::umschaltenZweitfenster(int modus)
{
    Zweitfensterlage l;
    // m_notiz is given the current file name on every call, since the name can change between
    // calls.
    l.notizLeer = m_text1c->document()->isEmpty();
    m_notiz.setDatei(m_form.zwischenraumDatei());
    l.notizGeladen = m_notiz.istGeladen();
    l.notizDateiVorhanden = !m_form.zwischenraumDatei().isEmpty() && QFileInfo(m_form.zwischenraumDatei()).isFile();
    l.leseraumLeer = m_text1d->document()->isEmpty();
    // The list is always reported as empty.
    l.listeLeer = true;
    const Zweitfensterbild b = km::umschaltenZweitfenster(modus, m_form.store(), l);
    m_zweitfenster = b.modus;
    // The pad is read with the progress display at 50 and the display hidden afterwards.
    if (b.notizLaden) {
        const TagWaechter sperre(*m_text1c, QStringLiteral("0"));
        m_form.Fortschrittsanzeige(50);
        const LadeErgebnis e = m_text1c->LoadFile(m_form.zwischenraumDatei(), RichTextBox::rtfRTF);
        m_form.fortschrittVerbergen();
        // A file that could not be read is never overwritten: what is typed
        // into the pad goes to a file of its own.
        if (e.ok) {
            m_notiz.geladen();
        } else {
            m_notiz.ladefehler(m_form.uhr().jetzt());
            m_form.Fehlerliste(Fehlerliste::meldung(0, e.fehler + QStringLiteral(" Die Datei bleibt unverändert; der [Zwischenraum] wird in ")
                                                           + m_notiz.ersatz() + QStringLiteral(" gespeichert."),
                                                    QString::fromLatin1(kFehlerZweitfenster)));
        }
    } else if (b.notiz && !l.notizDateiVorhanden && !m_form.zwischenraumDatei().isEmpty()) {
        m_notiz.geladen();
    }
    if (!b.leseraumText.isEmpty()) {
        const TagWaechter sperre(*m_text1d, QStringLiteral("0"));
        m_text1d->setText(b.leseraumText);
    }
    if (b.notiz)
        m_panelStapel->setCurrentWidget(m_text1c);
    else if (b.liste)
        m_panelStapel->setCurrentWidget(m_listeInhalt);
    else if (b.leseraum)
        m_panelStapel->setCurrentWidget(m_text1d);
    if (m_panelBefehle)
        m_panelBefehle->setVisible(b.label15);
    // Checked against this widget, so a hidden window still counts the panel as open.
    const bool warOffen = m_panel->isVisibleTo(this);
    m_panel->setVisible(b.panel);
    if (b.panel && !warOffen) {
        // The halves of the page area.
        const int h = m_teiler->height();
        // A newly opened panel gets half of the splitter: at 601 pixels high, 300 above and 301
        // below.
        m_teiler->setSizes({h / 2, h - h / 2});
    }
    labelsAktualisieren();
    emit zweitfensterGewechselt(b.modus, b.listeAufbauen);
}

void Seiten::zweitfensterToggle(int modus)
{
    // A hidden panel counts as closed, whatever mode it last held.
    const int gezeigt = m_panel->isVisibleTo(this) ? m_zweitfenster : zweitfenster::Zu;
    umschaltenZweitfenster(zweitfensterUmschalten(modus, gezeigt));
    // The layout pass runs umschaltenZweitfenster once more, with the stored mode.
    layoutAnpassen();
}

void Seiten::notizToggle()
{
    const int gezeigt = m_panel->isVisibleTo(this) ? m_zweitfenster : zweitfenster::Zu;
    // The settings and insert pages do not count as the main area.
    const bool hauptbereich = m_haupt->currentWidget() != m_einstellungsSeite && m_haupt->currentWidget() != m_einfuegeSeite;
    umschaltenZweitfenster(notizUmschalten(hauptbereich, gezeigt));
    // The pad takes the focus only when it ended up shown.
    if (m_panel->isVisible() && m_zweitfenster == zweitfenster::Notiz)
        m_text1c->setFocus();
}

QString Seiten::notizZiel(const QString &datei)
{
    // An empty file name gives an empty target, which means nothing is written.
    if (datei.isEmpty())
        return QString();
    m_notiz.setDatei(datei);
    // m_notiz picks the target from whether the pad is empty, whether the file exists and the
    // current time; an empty target means nothing to write.
    return m_notiz.ziel(m_text1c->document()->isEmpty(), QFileInfo(datei).isFile(), m_form.uhr().jetzt());
}

bool Seiten::notizSpeichern(const QString &pfad)
{
    // Only a scratch pad that holds the file's content replaces it; an
    // untouched pad never wipes the stored one.
    const QString ziel = notizZiel(pfad);
    // Nothing to write counts as success.
    if (ziel.isEmpty())
        return true;
    const LadeErgebnis e = m_text1c->SaveFile(ziel, RichTextBox::rtfRTF);
    // A failed save is logged and returns false.
    if (!e.ok)
        m_form.Fehlerliste(Fehlerliste::meldung(0, e.fehler, QStringLiteral("Zwischenraum speichern")));
    return e.ok;
}

void Seiten::layoutAnpassen()
{
    // Nothing before the start-up has named the work files.
    if (m_imLayout || m_form.nureinmal() || m_form.zwischenraumDatei().isEmpty())
        return;
    m_imLayout = true;
    // Every layout pass ends with the stored side panel mode.
    umschaltenZweitfenster(zweitfensterModus(m_form.store()));
    m_imLayout = false;
}

void Seiten::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Every resize applies the stored side panel mode again.
    layoutAnpassen();
}

// ---------------------------------------------------------------- side-bar labels

void Seiten::labelsAktualisieren()
{
    Labellage l;
    l.minirand = optionZahl(m_form.store(), Schalter::Minirandschalter) != 0;
    l.seite = m_form.seiteaktuell();
    l.reiterGezeigt = m_reiterZeile->isVisibleTo(this) || m_tab3->isVisibleTo(this);
    l.notizHatText = !m_text1c->document()->isEmpty();
    l.zweitfenster = m_panel->isVisibleTo(this) ? m_zweitfenster : zweitfenster::Zu;
    // Only the first 60 characters of the reading field are passed on.
    l.leseraumText = m_text1d->toPlainText().left(60);
    l.untereLeiste = optionSchalter(m_form.store(), Schalter::UntereSchalterleiste);
    l.symbolleiste = optionSchalter(m_form.store(), Schalter::Symbolleiste);
    const QList<Seitenlabel> s = seitenlabels(l);
    // Labels beyond the list from seitenlabels keep their old state, and entries beyond the nine
    // labels are dropped.
    for (int i = 0; i < s.size() && i < m_labels.size(); ++i) {
        QLabel *lb = m_labels.at(i);
        lb->setText(s.at(i).text.trimmed());
        lb->setToolTip(s.at(i).tooltip);
        lb->setVisible(s.at(i).sichtbar);
        // The style sheet is replaced as a whole, which also removes the hover highlight that
        // eventFilter appends.
        lb->setStyleSheet(QStringLiteral("QLabel { color: %1; %2 }")
                              .arg(labelfarbe(s.at(i).farbe).name(),
                                   s.at(i).deckend ? QStringLiteral("background: #ffffe0; border: 1px solid #a0a0a0;")
                                                   : QStringLiteral("background: transparent;")));
    }
}

void Seiten::setWebKnoepfe(const QList<QWidget *> &knoepfe)
{
    auto *h = static_cast<QHBoxLayout *>(m_webKnopfleiste->layout());
    for (QWidget *k : knoepfe) {
        k->setParent(m_webKnopfleiste);
        // Every button gets stretch 1 and ignores its own width, so the buttons share the row
        // equally.
        k->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        h->addWidget(k, 1);
    }
    // Here the row also needs the tab bar switch, besides being on the web page with at least one
    // button.
    m_webKnopfleiste->setVisible(m_form.seiteaktuell() == Seite::Web && h->count() > 0
                                 && optionSchalter(m_form.store(), Schalter::Reiterleiste));
}

void Seiten::nullschalter(const QString &element)
{
    // Entering the same non-empty element again does nothing; an empty element always runs
    // through.
    if (!element.isEmpty() && element == m_elementname)
        return;
    m_elementname = element;
    // labelsAktualisieren gives every label its state colour and takes the
    // highlight away.
    labelsAktualisieren();
    if (m_form.fortschrittSichtbar())
        m_form.fortschrittVerbergen();
    // Only the toolbar element renews the tooltips of the Menueleiste.
    if (element == QLatin1String("Symbolleiste") && m_form.menueleiste())
        m_form.menueleiste()->tooltipsErneuern();
}

void Seiten::hoverBeobachten(QWidget *w, const QString &element)
{
    if (!w)
        return;
    // The name rides on the element itself: nothing to clean up when it goes.
    w->setProperty("kmHoverElement", element);
    // The filter sends Enter on this widget to nullschalter with the stored name.
    w->installEventFilter(this);
}

void Seiten::labelKlick(int i)
{
    auto ende = [](RichTextBox *r) {
        r->moveCursor(QTextCursor::End);
        r->setFocus();
    };
    switch (i) {
    case 0:
        // Labels 0, 4 and 5 run commands of the table, so their handlers and check marks stay in
        // one place.
        m_form.befehle().ausfuehren(ids::mnuReiterleiste);
        break;
    case 1:
        ausfuehren(m_wechsel.label1(lage(), m_form.dialoge()));
        break;
    case 2:
        zweitfensterToggle(zweitfenster::Notiz);
        break;
    case 3:
        // The reading field's own command is used when its row is visible; otherwise the panel
        // toggles straight to the reading field.
        if (m_form.befehle().sichtbar(ids::mnuLeseraum))
            m_form.befehle().ausfuehren(ids::mnuLeseraum);
        else
            zweitfensterToggle(zweitfenster::Leseraum);
        break;
    case 4:
        m_form.befehle().ausfuehren(ids::mnuUntereSchalterleiste);
        break;
    case 5:
        m_form.befehle().ausfuehren(ids::mnuSymbolleisteAnsicht);
        break;
    case 6:
        // Moves to the end of the main text, or of Text1b when that is shown.
        ende(m_haupt->currentWidget() == m_text1b ? m_text1b : m_text1);
        break;
    case 7:
        // The end of the reading field when it is the panel mode, otherwise of the scratch pad.
        ende(m_zweitfenster == zweitfenster::Leseraum ? m_text1d : m_text1c);
        break;
    case 8: {
        // Puts a line break at the start of the panel field and leaves the caret at the start,
        // above the new empty line.
        RichTextBox *r = m_zweitfenster == zweitfenster::Leseraum ? m_text1d : m_text1c;
        r->setSelStart(0);
        r->setSelText(QStringLiteral("\n"));
        r->setSelStart(0);
        r->setFocus();
        break;
    }
    default:
        break;
    }
    // Every click ends with fresh labels, since each action may change what they show.
    labelsAktualisieren();
}

bool Seiten::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::Enter) {
        const int i = m_labels.indexOf(qobject_cast<QLabel *>(o));
        if (i >= 0) {
            // The label's object name is passed as the element name.
            nullschalter(o->objectName());
            // Refreshed here as well, because nullschalter returns early when the same label is
            // entered twice in a row.
            labelsAktualisieren();
            // The label under the mouse stands out.
            QLabel *l = m_labels.at(i);
            // Appended after the refresh, so the next refresh removes it again.
            l->setStyleSheet(l->styleSheet() + QStringLiteral(" QLabel { background: #dde8f8; border: 1px solid #7a9cc8; }"));
        } else if (o->property("kmHoverElement").isValid()) {
            nullschalter(o->property("kmHoverElement").toString());
        }
    }
    // Leaving a label refreshes it, which drops its highlight.
    if (e->type() == QEvent::Leave && m_labels.contains(qobject_cast<QLabel *>(o)))
        labelsAktualisieren();
    if (e->type() == QEvent::MouseButtonRelease) {
        const int i = m_labels.indexOf(qobject_cast<QLabel *>(o));
        if (i >= 0 && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            labelKlick(i);
            // A left click on a label is consumed; other buttons and other widgets go on to the
            // default handling.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace km
