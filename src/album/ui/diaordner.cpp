/*
 * Builds the album window: a splitter with the folder's file list, or a view pane in its place, on
 * the left and four stacked pages on the right, the album page built here and three pages owned by
 * DiaschauSeiten. OrdnerEinlesen reads the folder named in the folder line through the filter into
 * the Dateiliste model; setModus then sorts and restores marks and the current row, and
 * AuswahlAnzahl recomputes counts, bytes and page labels. The window also serves as the slide
 * show's list, so DiaFenster and the slide pages move the same selection. Long loops poll weiter()
 * for pending input and ask whether to go on.
 */
#include "album/ui/diaordner.h"

#include "accessories/farbtabelle.h"
#include "accessories/farbwahl.h"
#include "accessories/ui/farbauswahl.h"
#include "album/albumeinstellungen.h"
#include "album/albumfilter.h"
#include "album/albumlauf.h"
#include "album/albumvorschau.h"
#include "album/seitendatei.h"
#include "album/seitenfrage.h"
#include "album/seitennamen.h"
#include "album/seitenverweise.h"
#include "album/ui/albumknopf.h"
#include "album/ui/diafenster.h"
#include "album/ui/diaschauseiten.h"
#include "app/rahmen.h"
#include "base/dialoge.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "filemanager/dateiliste.h"
#include "filemanager/unterbrechung.h"
#include "filemanager/ui/dateilistenansicht.h"
#include "filemanager/ui/dateisymbole.h"
#include "lists/ui/dialogoeffnenliste.h"
#include "platform/eingabe.h"
#include "platform/ioknopf.h"
#include "platform/oeffner.h"
#include "platform/shell.h"
#include "platform/webview/webview.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace km {

namespace {

const QString kProduktName = QString::fromLatin1(kProdukt);
const QString kOpt = QStringLiteral("Optionen");
const QString kHellgruen = QStringLiteral("#C0FFC0");  // platform colour 12648384
const QString kHellrot = QStringLiteral("#FFC0C0");    // platform colour 12632319
const QString kGruen = QStringLiteral("#80FF80");

// Menu texts of the four pages; entry i stands for page i+1, and seiteZeigen wraps the current
// page's text in > and <.
const QStringList kSeitenTexte = {QStringLiteral("1.Album"), QStringLiteral("2.Diaschau-erstellen"),
                                  QStringLiteral("Dia-Text"), QStringLiteral("Dia-bearbeiten")};

QString standardTitel(int jahr)
{
    return kProduktName + QStringLiteral(" - Album ") + QString::number(jahr);
}

// The sample title: a large link to a web address and the word "Bilder".
QString musterTitel()
{
    return QStringLiteral("<font size=6><a href=\"https://www.example.org/\">www.example.org</a></font>\n"
                          "<font face=Arial size=3 color=black>Bilder</font>");
}

// Lines for the title panel's '?' button, one markup feature per line; the loop adds the font
// sizes 1 to 7.
QStringList demoZeilen()
{
    QStringList z = {QStringLiteral("<H1>Titel</H1>"), QStringLiteral("<H2>Titel</H2>"), QStringLiteral("<H3>Titel</H3>"),
                     QStringLiteral("<FONT COLOR=RED>Text</FONT>"), QStringLiteral("<FONT COLOR=BLUE>Text</FONT>"),
                     QStringLiteral("<FONT COLOR=GREEN>Text</FONT>"), QStringLiteral("<FONT COLOR=BLACK>Text</FONT>"),
                     QStringLiteral("<FONT COLOR=SILVER>Text</FONT>"), QStringLiteral("<FONT COLOR=#00AFAF>Text</FONT>"),
                     QStringLiteral("<BR>")};
    for (int i = 1; i <= 7; ++i)
        z << QStringLiteral("<FONT SIZE=%1>Text</FONT>").arg(i);
    z << QStringLiteral("<BR>") << QStringLiteral("<B>Text</B>") << QStringLiteral("<i>Text</i>")
      << QStringLiteral("<hr size=3 color=Blue>") << QStringLiteral("...Text...");
    return z;
}

QLabel *label(const QString &text, QWidget *eltern)
{
    auto *l = new QLabel(text, eltern);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

// Builds a single style sheet from the given colours and leaves empty ones out, so two empty
// arguments remove any colour set earlier.
void labelFarbe(QLabel *l, const QString &vorder, const QString &hinter = QString())
{
    QString s;
    if (!vorder.isEmpty())
        s += QStringLiteral("color: %1;").arg(vorder);
    if (!hinter.isEmpty())
        s += QStringLiteral("background: %1;").arg(hinter);
    l->setStyleSheet(s);
}

} // namespace

Form2_DiaOrdner::Form2_DiaOrdner(Rahmen &rahmen, QWidget *parent) : QMainWindow(parent, Qt::Window), m_r(rahmen)
{
    setObjectName(QStringLiteral("Form2_DiaOrdner"));
    setWindowTitle(QStringLiteral("Album - ") + kProduktName);
    resize(1150, 720);

    // Each page action is bound to its 1-based page number, which seiteZeigen expects.
    for (int i = 0; i < kSeitenTexte.size(); ++i) {
        QAction *a = menuBar()->addAction(kSeitenTexte.at(i));
        connect(a, &QAction::triggered, this, [this, i] { seiteZeigen(i + 1); });
        m_seitenAktionen << a;
    }

    auto *teiler = new QSplitter(Qt::Horizontal, this);
    teiler->addWidget(linkeSeite());
    m_seiten = new QStackedWidget(teiler);
    m_seiten->addWidget(albumSeite());
    // The slide pages get only callbacks into this window, so each call reads the folder, rows,
    // marks and abort protocol as they are at that moment.
    DiaschauQuelle quelle;
    quelle.ordner = [this] { return m_ordner; };
    quelle.zeilen = [this] { return bildzeilen(); };
    quelle.nurMarkierte = [this] { return nurMarkierte(); };
    quelle.ablauf = [this] { return ablauf(); };
    quelle.seiteZeigen = [this](int s) { seiteZeigen(s); };
    quelle.eltern = this;
    m_diaschau = std::make_unique<DiaschauSeiten>(m_r, quelle);
    // The stack holds page n at index n-1; pages 2 to 4 come from DiaschauSeiten, and seiteZeigen
    // relies on this order.
    m_seiten->addWidget(m_diaschau->seite(2));
    m_seiten->addWidget(m_diaschau->seite(3));
    m_seiten->addWidget(m_diaschau->seite(4));
    teiler->addWidget(m_seiten);
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 2);
    setCentralWidget(teiler);

    auto *diaKurz = new QShortcut(QKeySequence(QStringLiteral("Ctrl+D")), this);
    connect(diaKurz, &QShortcut::activated, this, &Form2_DiaOrdner::diaSeite);
    auto *diaAlt = new QShortcut(QKeySequence(QStringLiteral("Alt+D")), this);
    connect(diaAlt, &QShortcut::activated, this, &Form2_DiaOrdner::diaSeite);
    auto *vorschauAlt = new QShortcut(QKeySequence(QStringLiteral("Alt+V")), this);
    connect(vorschauAlt, &QShortcut::activated, this, &Form2_DiaOrdner::vorschauZeigen);

    // Load: the settings, the last folder, filter and mode.
    const int jahr = m_r.uhr().jetzt().date().year();
    // The last stored title is used, or the default title of the current year when none is stored.
    m_titel = optionLesen(m_r.store(), QStringLiteral("letzteAlbumWebTitel"));
    if (m_titel.isEmpty())
        m_titel = standardTitel(jahr);
    // These setters need the widgets built above, so they run only after the page construction.
    m_albumname->setText(AlbumStandardname());
    proSeiteLabelSetzen();
    rahmenLabelSetzen();
    hintergrundZeigen();
    m_filterzeile->setText(optionLesen(m_r.store(), QStringLiteral("LetzerAlbumFilter")));
    m_filtern->setFarbe(QString());
    QString letzter = optionLesen(m_r.store(), QStringLiteral("LetzerAlbumOrdner"));
    // Without a remembered folder the line starts with m_r.buch().
    if (letzter.isEmpty())
        letzter = m_r.buch();
    m_ordnerzeile->setText(letzter);
    // The stored mode is clamped so that a value outside 0..5 can never index m_modi or the column
    // table in spaltenSetzen.
    m_modus = qBound(0, int(optionZahl(m_r.store(), QStringLiteral("LetzerAlbumFilterSchalter"))), 5);
    // Save mode starts off, so the album command builds a preview and the page-name controls stay
    // hidden.
    setSpeichernSchalter(false);
    // The folder is not read here; the first showEvent schedules aktivieren, which reads it.
    seiteZeigen(1);
}

Form2_DiaOrdner::~Form2_DiaOrdner()
{
    delete m_dia;
}

QWidget *Form2_DiaOrdner::linkeSeite()
{
    auto *w = new QWidget(this);
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(4, 4, 4, 4);
    l->setSpacing(3);

    // Folder line with its buttons.
    auto *ordnerReihe = new QHBoxLayout;
    auto *ordnerKnopf = new AlbumKnopf(QStringLiteral("Ordner öffnen..."), w);
    ordnerKnopf->setToolTip(QStringLiteral("Links: eine Datei im Ordner markieren / Rechts: Pfadzeile kopieren"));
    // Left click: pick any file in the folder; its full path goes into the folder line, and
    // OrdnerEinlesen derives the folder from that path.
    connect(ordnerKnopf, &QPushButton::clicked, this, [this] {
        DateiFrage f;
        f.titel = m_ordner + QStringLiteral("  eine beliebige Datei markieren");
        f.ordner = m_ordner;
        f.filter = {QStringLiteral("Alle Dateien (*)")};
        const QString d = m_r.dialoge().datei(f);
        if (d.isEmpty())
            return;
        m_ordnerzeile->setText(d);
        OrdnerEinlesen();
    });
    // Right click copies only the text of the folder line, and only after confirmation.
    connect(ordnerKnopf, &AlbumKnopf::rechtsGeklickt, this, [this] {
        const Antwort a = m_r.dialoge().frage(SeitenFrage(
            {QStringLiteral("Pfadzeile in die Zwischenablage kopieren? (nur Zeile, ohne Inhalt)")}, Knoepfe::OKAbbrechen, Symbol::Frage));
        if (a == Antwort::OK)
            QApplication::clipboard()->setText(m_ordnerzeile->text());
    });
    m_ordnerzeile = new QLineEdit(w);
    m_ordnerzeile->setObjectName(QStringLiteral("Ordnerzeile"));
    connect(m_ordnerzeile, &QLineEdit::returnPressed, this, &Form2_DiaOrdner::OrdnerEinlesen);
    auto *ordnerListe = new AlbumKnopf(QStringLiteral("▼"), w);
    ordnerListe->setToolTip(QStringLiteral("Ordnerliste"));
    ordnerListe->setMaximumWidth(30);
    // Each menu is built fresh on every click and deletes itself on close, so it always shows the
    // current stored lists.
    connect(ordnerListe, &QPushButton::clicked, this, [this, ordnerListe] { menueZeigen(ordnerMenue(), ordnerListe); });
    auto *merken = new AlbumKnopf(QStringLiteral("Ordner merken"), w);
    connect(merken, &QPushButton::clicked, this, &Form2_DiaOrdner::ordnerMerken);
    ordnerReihe->addWidget(ordnerKnopf);
    ordnerReihe->addWidget(m_ordnerzeile, 1);
    ordnerReihe->addWidget(ordnerListe);
    ordnerReihe->addWidget(merken);
    l->addLayout(ordnerReihe);

    // Filter line.
    auto *filterReihe = new QHBoxLayout;
    filterReihe->addWidget(label(QStringLiteral("Filter:"), w));
    m_filterzeile = new QLineEdit(w);
    m_filterzeile->setObjectName(QStringLiteral("Filterzeile"));
    connect(m_filterzeile, &QLineEdit::returnPressed, this, &Form2_DiaOrdner::filtern);
    // Editing the filter turns the button green while the new text is not yet applied; filtern
    // clears the colour again.
    connect(m_filterzeile, &QLineEdit::textEdited, this, [this] { m_filtern->setFarbe(kGruen); });
    m_filtern = new AlbumKnopf(QStringLiteral("Filtern"), w);
    connect(m_filtern, &QPushButton::clicked, this, &Form2_DiaOrdner::filtern);
    auto *filterListe = new AlbumKnopf(QStringLiteral("▼"), w);
    filterListe->setMaximumWidth(30);
    filterListe->setToolTip(QStringLiteral("Filterliste (rechts: Öffnen-Liste...)"));
    connect(filterListe, &QPushButton::clicked, this, [this, filterListe] { menueZeigen(filterMenue(), filterListe); });
    connect(filterListe, &AlbumKnopf::rechtsGeklickt, this, [this] {
        OeffnenListeStarten(this, m_r.store(), m_r.dialoge(), QStringLiteral("Recent_FilterAlbum"));
    });
    filterReihe->addWidget(m_filterzeile, 1);
    filterReihe->addWidget(filterListe);
    filterReihe->addWidget(m_filtern);
    l->addLayout(filterReihe);

    // Mode switches and marking.
    auto *modusReihe = new QHBoxLayout;
    const QStringList modusTexte = {QStringLiteral("A-Z"), QStringLiteral("0:0"), QStringLiteral("KB"),
                                    QStringLiteral(".az"), QStringLiteral("Typ"), QStringLiteral("✓")};
    // Button i selects mode i: 0 to 4 are sort orders, 5 is selection mode. setModus colours the
    // buttons by index, so the list order must match the mode numbers.
    for (int i = 0; i < modusTexte.size(); ++i) {
        auto *k = new AlbumKnopf(modusTexte.at(i), w);
        k->setToolTip(modusTooltip(i));
        k->setMaximumWidth(48);
        connect(k, &QPushButton::clicked, this, [this, i] { setModus(i); });
        connect(k, &AlbumKnopf::rechtsGeklickt, this, [this] {
            m_r.dialoge().frage(SeitenFrage(
                {QStringLiteral("Sortieren:"), QStringLiteral("A-Z = Name aufsteigend"),
                 QStringLiteral("0:0 = Änderungszeit, neueste zuerst"), QStringLiteral("KB = Größe in Bytes aufsteigend"),
                 QStringLiteral(".az = Dateiendung absteigend"), QStringLiteral("Typ = Dateityp absteigend"),
                 QStringLiteral("✓ = Auswahl: nur markierte Dateien zählen"), QString(),
                 QStringLiteral("1 Byte = 8 Bit; 1 KB = 1.000 Bytes; 1 MB = 1.000.000 Bytes (Teiler 1000)."),
                 QStringLiteral("Die Dateigröße ist die Länge der Datei in Bytes.")},
                Knoepfe::OK, Symbol::Information, kProduktName + QStringLiteral(" - Info")));
        });
        m_modi << k;
        modusReihe->addWidget(k);
    }
    // Left click toggles all marks, right click clears them (see alleMarkieren).
    auto *alle = new AlbumKnopf(QStringLiteral("Alle Dateien markieren (Auswahl)  /  alle entmarkieren"), w);
    connect(alle, &QPushButton::clicked, this, [this] { alleMarkieren(false); });
    connect(alle, &AlbumKnopf::rechtsGeklickt, this, [this] { alleMarkieren(true); });
    modusReihe->addWidget(alle, 1);
    l->addLayout(modusReihe);

    // The file list, or the view pane in its place.
    m_links = new QStackedWidget(w);
    m_modell = new Dateiliste;
    m_liste = DateilistenAnsicht(m_modell, "Albumliste", m_links);
    m_liste->setContextMenuPolicy(Qt::CustomContextMenu);
    // Both the view and its viewport are filtered, but eventFilter acts only on key presses at the
    // view itself.
    m_liste->installEventFilter(this);
    m_liste->viewport()->installEventFilter(this);
    // Only selection mode refreshes the counts on each selection change, because only there do the
    // marks decide which bytes count.
    connect(m_liste->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_modus == 5)
            AuswahlAnzahl();
    });
    connect(m_liste, &QTreeView::doubleClicked, this, &Form2_DiaOrdner::diaSeite);
    // A right click on empty space, where there is no valid index, opens nothing.
    connect(m_liste, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        const QModelIndex i = m_liste->indexAt(p);
        if (i.isValid())
            DateiZeileRechtsklick(m_r.dialoge(), m_r.shell(), m_ordner + m_modell->name(i.row()));
    });
    // Stack index 0 is the list and index 1 the view pane; vorschauOffen tests for index 1.
    m_links->addWidget(m_liste);
    m_links->addWidget(vorschauPaneBauen());
    l->addWidget(m_links, 1);

    // Counts.
    m_ordnerLabel = label(QStringLiteral("Ordner:"), w);
    m_anzahl = label(QString(), w);
    m_anzahl->setObjectName(QStringLiteral("Anzahl"));
    m_info = label(QString(), w);
    m_info->setObjectName(QStringLiteral("Info"));
    l->addWidget(m_ordnerLabel);
    l->addWidget(m_anzahl);
    auto *unten = new QHBoxLayout;
    unten->addWidget(m_info, 1);
    auto *io = new AlbumKnopf(QStringLiteral("i/ö"), w);
    io->setToolTip(QStringLiteral("Links: Eigenschaften / Rechts: Öffnen mit..."));
    // The i/ö button acts on aktuelleDatei, which is empty when there is no current row.
    IoKnopfVerbinden(io, m_r.shell(), [this] { return aktuelleDatei(); });
    auto *vorschau = new AlbumKnopf(QStringLiteral("Vorschau-Fenster für die markierte Datei"), w);
    vorschau->setToolTip(QStringLiteral("Alt+V, Leertaste"));
    connect(vorschau, &QPushButton::clicked, this, &Form2_DiaOrdner::vorschauZeigen);
    auto *dia = new AlbumKnopf(QStringLiteral("zur Dia-Seite (Vollbild)"), w);
    dia->setToolTip(QStringLiteral("Alt+D, Strg+D, Doppelklick"));
    connect(dia, &QPushButton::clicked, this, &Form2_DiaOrdner::diaSeite);
    unten->addWidget(io);
    unten->addWidget(vorschau);
    unten->addWidget(dia);
    l->addLayout(unten);
    return w;
}

QWidget *Form2_DiaOrdner::albumSeite()
{
    auto *w = new QWidget(this);
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(6, 6, 6, 6);

    auto *g = new QGridLayout;
    // AuswahlAnzahl overwrites this caption with the real page count.
    m_album = new AlbumKnopf(QStringLiteral("&Album  (0 S.)"), w);
    m_album->setObjectName(QStringLiteral("Album"));
    m_album->setToolTip(QStringLiteral("Links: Album zeigen / Rechts: Öffnen mit..."));
    m_album->setMinimumHeight(40);
    connect(m_album, &QPushButton::clicked, this, [this] { albumKlick(false); });
    connect(m_album, &AlbumKnopf::rechtsGeklickt, this, [this] { albumKlick(true); });
    m_speichernKnopf = new AlbumKnopf(QStringLiteral("Speichern..."), w);
    m_speichernKnopf->setMinimumHeight(40);
    connect(m_speichernKnopf, &QPushButton::clicked, this, &Form2_DiaOrdner::speichernKlick);
    // Left and right click on the save button both run the same confirmation path.
    connect(m_speichernKnopf, &AlbumKnopf::rechtsGeklickt, this, &Form2_DiaOrdner::speichernKlick);
    m_seitenLabel = label(QStringLiteral("0 Seite"), w);
    g->addWidget(m_album, 0, 0);
    g->addWidget(m_speichernKnopf, 0, 1);
    g->addWidget(m_seitenLabel, 0, 2);

    auto *schalter = new AlbumKnopf(QStringLiteral("Album in den Ordner speichern: Ein/Aus"), w);
    schalter->setObjectName(QStringLiteral("Speicherschalter"));
    connect(schalter, &QPushButton::clicked, this, [this] { setSpeichernSchalter(!m_speichern); });
    g->addWidget(schalter, 1, 0, 1, 3);

    m_albumname = new QLineEdit(w);
    m_albumname->setToolTip(QStringLiteral("Name der Albumseiten"));
    m_albumnameKnopf = new AlbumKnopf(QStringLiteral("Standard / Eigener"), w);
    // Swaps between the standard name and an own name: the own name is kept when switching to the
    // standard one, and restored when switching back, or 'album_' if none was kept yet.
    connect(m_albumnameKnopf, &QPushButton::clicked, this, [this] {
        if (m_albumname->text() == AlbumStandardname()) {
            m_albumname->setText(m_eigenerName.isEmpty() ? QStringLiteral("album_") : m_eigenerName);
        } else {
            m_eigenerName = m_albumname->text();
            m_albumname->setText(AlbumStandardname());
        }
    });
    m_titelKnopf = new AlbumKnopf(QStringLiteral("Titel"), w);
    m_titelKnopf->setToolTip(QStringLiteral("Links: Titel bearbeiten / Rechts: Standardtitel"));
    connect(m_titelKnopf, &QPushButton::clicked, this, [this] { titelPanel(!m_titelPanel->isVisible()); });
    // Right click resets only m_titel and the field to the year's default; the stored title stays
    // as it was until OK.
    connect(m_titelKnopf, &AlbumKnopf::rechtsGeklickt, this, [this] {
        m_titel = standardTitel(m_r.uhr().jetzt().date().year());
        titelZeigen();
    });
    g->addWidget(m_albumname, 2, 0, 1, 2);
    g->addWidget(m_albumnameKnopf, 2, 2);
    g->addWidget(m_titelKnopf, 3, 0);

    auto *rahmenKnopf = new AlbumKnopf(QStringLiteral("Album-Rahmengröße einstellen"), w);
    connect(rahmenKnopf, &QPushButton::clicked, this, [this, rahmenKnopf] { menueZeigen(rahmenMenue(), rahmenKnopf); });
    m_rahmen = label(QString(), w);
    g->addWidget(rahmenKnopf, 4, 0);
    g->addWidget(m_rahmen, 4, 1, 1, 2);
    auto *proSeite = new AlbumKnopf(QStringLiteral("Bilder pro Seite..."), w);
    connect(proSeite, &QPushButton::clicked, this, &Form2_DiaOrdner::proSeiteEingeben);
    m_proSeite = label(QString(), w);
    g->addWidget(proSeite, 5, 0);
    g->addWidget(m_proSeite, 5, 1, 1, 2);
    l->addLayout(g);
    l->addWidget(titelPanelBauen(), 1);
    l->addStretch();
    return w;
}

QWidget *Form2_DiaOrdner::titelPanelBauen()
{
    m_titelPanel = new QWidget(this);
    auto *l = new QVBoxLayout(m_titelPanel);
    l->setContentsMargins(0, 0, 0, 0);
    m_titelfeld = new QTextEdit(m_titelPanel);
    // Plain text only, so the title's markup stays editable as source.
    m_titelfeld->setAcceptRichText(false);
    m_titelfeld->setObjectName(QStringLiteral("Titelfeld"));
    // A single-shot 400 ms timer is restarted on each edit, so the preview is rebuilt once, when
    // typing pauses.
    auto *takt = new QTimer(m_titelPanel);
    takt->setSingleShot(true);
    takt->setInterval(400);
    connect(takt, &QTimer::timeout, this, &Form2_DiaOrdner::titelVorschau);
    connect(m_titelfeld, &QTextEdit::textChanged, takt, qOverload<>(&QTimer::start));
    m_titelView = new VorschauWebView(&m_r.dialoge(), m_titelPanel);
    m_titelView->setSkripte(false);
    m_titelView->setMinimumHeight(120);
    auto *knoepfe = new QHBoxLayout;
    auto knopf = [&](const QString &text) {
        auto *k = new AlbumKnopf(text, m_titelPanel);
        knoepfe->addWidget(k);
        return k;
    };
    AlbumKnopf *standard = knopf(QStringLiteral("Standardtitel"));
    connect(standard, &QPushButton::clicked, this, [this] {
        m_titelfeld->setPlainText(standardTitel(m_r.uhr().jetzt().date().year()));
    });
    AlbumKnopf *vorlage = knopf(QStringLiteral("Vorl. / www.example.org"));
    // Left click loads the stored title, or the sample title if none is stored; right click always
    // loads the sample.
    connect(vorlage, &QPushButton::clicked, this, [this] {
        const QString t = optionLesen(m_r.store(), QStringLiteral("letzteAlbumWebTitel"));
        m_titelfeld->setPlainText(t.isEmpty() ? musterTitel() : t);
    });
    connect(vorlage, &AlbumKnopf::rechtsGeklickt, this, [this] { m_titelfeld->setPlainText(musterTitel()); });
    AlbumKnopf *ok = knopf(QStringLiteral("&OK"));
    connect(ok, &QPushButton::clicked, this, &Form2_DiaOrdner::titelUebernehmen);
    AlbumKnopf *abbr = knopf(QStringLiteral("&Abbrechen"));
    connect(abbr, &QPushButton::clicked, this, [this] { titelPanel(false); });
    AlbumKnopf *demo = knopf(QStringLiteral("?"));
    // Toggles between the demo lines and the text saved before them; m_demo tells titelUebernehmen
    // to keep the saved text instead of the demo.
    connect(demo, &QPushButton::clicked, this, [this] {
        if (!m_demo) {
            m_demoGemerkt = m_titelfeld->toPlainText();
            m_titelfeld->setPlainText(demoZeilen().join(QLatin1Char('\n')));
        } else {
            m_titelfeld->setPlainText(m_demoGemerkt);
        }
        m_demo = !m_demo;
    });
    m_hgKnopf = knopf(QStringLiteral("HG-Farbe"));
    m_hgKnopf->setToolTip(QStringLiteral("Hintergrundfarbe der Albumseiten (rechts: Farbnamen)"));
    connect(m_hgKnopf, &QPushButton::clicked, this, [this] { hintergrundWaehlen(false); });
    connect(m_hgKnopf, &AlbumKnopf::rechtsGeklickt, this, [this] { hintergrundWaehlen(true); });
    l->addWidget(m_titelfeld, 1);
    l->addLayout(knoepfe);
    l->addWidget(m_titelView, 1);
    // The panel starts hidden; titelPanel shows it and fills it from m_titel.
    m_titelPanel->hide();
    return m_titelPanel;
}

QWidget *Form2_DiaOrdner::vorschauPaneBauen()
{
    m_vorschauPane = new QWidget(this);
    auto *l = new QVBoxLayout(m_vorschauPane);
    l->setContentsMargins(0, 0, 0, 0);
    auto *knoepfe = new QHBoxLayout;
    auto knopf = [&](const QString &text, const QString &tip) {
        auto *k = new AlbumKnopf(text, m_vorschauPane);
        k->setToolTip(tip);
        knoepfe->addWidget(k);
        return k;
    };
    AlbumKnopf *zu = knopf(QStringLiteral("&Abbrechen [Esc]"), QStringLiteral("Vorschau schließen"));
    // Closing stops auto-advance, returns to the list and gives it the keyboard focus back.
    connect(zu, &QPushButton::clicked, this, [this] {
        setVorschauDia(false);
        m_links->setCurrentIndex(0);
        m_liste->setFocus();
    });
    m_vorschauDia = knopf(QStringLiteral("Dia"), QStringLiteral("Automatisch weiter (etwa alle 3 Sekunden)"));
    // The toggle reads the timer state, not the button colour.
    connect(m_vorschauDia, &QPushButton::clicked, this, [this] { setVorschauDia(!m_vorschauTakt->isActive()); });
    AlbumKnopf *loeschen = knopf(QStringLiteral("Löschen..."), QStringLiteral("Datei in den Papierkorb"));
    connect(loeschen, &QPushButton::clicked, this, &Form2_DiaOrdner::vorschauDateiLoeschen);
    AlbumKnopf *io = knopf(QStringLiteral("i/ö"), QStringLiteral("Links: Eigenschaften / Rechts: Öffnen mit..."));
    IoKnopfVerbinden(io, m_r.shell(), [this] { return aktuelleDatei(); });
    m_vorschauRunter = knopf(QStringLiteral("▼"), QStringLiteral("nächste Datei (Leertaste)"));
    connect(m_vorschauRunter, &QPushButton::clicked, this, [this] { vorschauSchritt(1); });
    m_vorschauHoch = knopf(QStringLiteral("▲"), QStringLiteral("vorherige Datei"));
    connect(m_vorschauHoch, &QPushButton::clicked, this, [this] { vorschauSchritt(-1); });
    knoepfe->addStretch();
    m_vorschauView = new VorschauWebView(&m_r.dialoge(), m_vorschauPane);
    m_vorschauView->setSkripte(false);
    l->addLayout(knoepfe);
    l->addWidget(m_vorschauView, 1);
    // The timer ticks every second and a counter steps on every third tick, so setVorschauDia can
    // restart the 3 s rhythm by resetting the counter.
    m_vorschauTakt = new QTimer(this);
    m_vorschauTakt->setInterval(1000);
    connect(m_vorschauTakt, &QTimer::timeout, this, [this] {
        // Every third second the next file, up to the end of the list.
        if (++m_vorschauZaehler % 3 != 0)
            return;
        // At the last row auto-advance switches itself off instead of stepping into the clamp of
        // vorschauSchritt.
        if (aktuelleZeile() >= anzahl() - 1) {
            setVorschauDia(false);
            return;
        }
        vorschauSchritt(1);
    });
    return m_vorschauPane;
}

// --- DiaListe ------------------------------------------------------------------

int Form2_DiaOrdner::anzahl() const
{
    return m_modell->rowCount();
}

int Form2_DiaOrdner::aktuelleZeile() const
{
    const QModelIndex i = m_liste->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void Form2_DiaOrdner::setAktuelleZeile(int zeile)
{
    // Rows out of range, including -1, are ignored, so callers may pass any value.
    if (zeile < 0 || zeile >= anzahl())
        return;
    const QModelIndex i = m_modell->index(zeile, 0);
    // In selection mode the marks stay; otherwise the row is the selection.
    m_liste->selectionModel()->setCurrentIndex(
        i, m_modus == 5 ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_liste->scrollTo(i);
}

QString Form2_DiaOrdner::name(int zeile) const
{
    // Out-of-range rows, including -1 for no current row, give an empty name; aktuelleDatei and
    // setModus rely on this.
    return zeile >= 0 && zeile < anzahl() ? m_modell->name(zeile) : QString();
}

// --- Opening, reading ------------------------------------------------------------

void Form2_DiaOrdner::uebergeben(const QString &pfad)
{
    m_uebergabe = pfad;
    // The flag, not the path, marks a pending handover, so an empty path hands nothing over.
    m_uebergabeDa = !pfad.isEmpty();
    // The first showing reads through showEvent, every later one here.
    const bool schonAktiviert = m_aktiviert;
    show();
    raise();
    activateWindow();
    // On repeat showings showEvent does not schedule aktivieren, so it is called directly.
    if (schonAktiviert)
        aktivieren();
}

void Form2_DiaOrdner::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (!m_aktiviert) {
        m_aktiviert = true;
        // The call is deferred with a zero timer so the show completes before the possibly long
        // folder read starts.
        QTimer::singleShot(0, this, &Form2_DiaOrdner::aktivieren);
    }
}

void Form2_DiaOrdner::aktivieren()
{
    // A handed-over path takes priority over the folder line: the flag is cleared first so the
    // path is used once, the filter is adapted to it, and the folder is read anew.
    if (m_uebergabeDa) {
        m_uebergabeDa = false;
        m_ordnerzeile->setText(m_uebergabe);
        m_filterzeile->setText(AlbumUebergabeFilter(m_filterzeile->text(), m_uebergabe));
        OrdnerEinlesen();
        return;
    }
    const QString zeile = m_ordnerzeile->text();
    // Without a handover it re-reads only when the list is empty or the line now names a different
    // folder than the one read.
    if (m_modell->rowCount() == 0 || OrdnerAusPfad(zeile) != m_ordner)
        OrdnerEinlesen();
}

void Form2_DiaOrdner::OrdnerEinlesen()
{
    // Both abort flags and pending input are reset, so input made before the read cannot abort it.
    m_abbruch = false;
    m_abgebrochen = false;
    eingabeZuruecksetzen();
    const QString zeile = m_ordnerzeile->text().trimmed();
    info(QStringLiteral("Einlesen... 0 Dateien"), false);
    // Worked example of the callback: at 600 files the label shows 600 and the progress 2
    // (600/300); since 600 is also a multiple of 50, weiter() polls the input.
    const AlbumListing l = AlbumOrdnerLesen(zeile, m_filterzeile->text(), [this](int gelesen) {
        if (gelesen % 300 == 0) {
            info(QStringLiteral("Einlesen... ") + QString::number(gelesen) + QStringLiteral(" Dateien"), false);
            fortschritt(gelesen / 300);
        }
        // Between multiples of 50 the read continues unchecked unless an abort is already flagged;
        // returning false from weiter() ends the read.
        if (gelesen % 50 != 0 && !m_abbruch)
            return true;
        return weiter();
    });
    fortschritt(-1);
    m_abgebrochen = l.abgebrochen;
    // An unreadable folder still sets m_ordner from the line, so later commands name it, and the
    // line turns light red.
    m_ordner = l.lesbar ? l.ordner : OrdnerMitSchraegstrich(OrdnerAusPfad(zeile));
    m_alle = l.alle;
    m_ordnerzeile->setStyleSheet(l.lesbar ? QString() : QStringLiteral("background: %1;").arg(kHellrot));
    QList<Dateizeile> zeilen;
    zeilen.reserve(l.zeilen.size());
    for (const Albumdatei &d : l.zeilen)
        zeilen.append({d.name, d.geaendert, d.groesse, d.eingang});
    m_modell->setzen(zeilen);
    // Sort modes sort the fresh rows here; setModus then also restores the button colours, columns
    // and marks.
    if (m_modus >= 0 && m_modus <= 4)
        m_modell->sortieren(m_modus);
    setModus(m_modus);
    // The file that the read reports for marking becomes current and is centred, replacing the
    // selection.
    if (!l.markieren.isEmpty()) {
        const int z = m_modell->zeileVon(l.markieren);
        if (z >= 0) {
            const QModelIndex i = m_modell->index(z, 0);
            m_liste->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            m_liste->scrollTo(i, QAbstractItemView::PositionAtCenter);
        }
    }
    // The trailing slash of m_ordner is removed, if present, before the name part is taken for the
    // label and window title.
    const QString name = Dateinamenteil(m_ordner.chopped(m_ordner.endsWith(QLatin1Char('/')) ? 1 : 0));
    m_ordnerLabel->setText(QStringLiteral("Ordner: ") + name);
    setWindowTitle(QStringLiteral("Album: ") + name + QStringLiteral("  - ") + kProduktName);
    statusBar()->showMessage(m_ordner);
    // The handover path is consumed once a read has used it.
    m_uebergabe.clear();
    // Only readable folders go into the recent list; a non-empty return is an error line for the
    // error list.
    if (l.lesbar) {
        const QString f = AlbumRecentVorne(m_r.store(), QStringLiteral("Recent_ListeAlbum"), zeile);
        if (!f.isEmpty())
            m_r.Fehlerliste(f);
    }
    AuswahlAnzahl();
}

void Form2_DiaOrdner::filtern()
{
    // An empty filter becomes *.* before it is stored and applied.
    if (m_filterzeile->text().trimmed().isEmpty())
        m_filterzeile->setText(QStringLiteral("*.*"));
    // The filter text goes to the front of the recent filter list; a non-empty return is an error
    // line.
    const QString f = AlbumRecentVorne(m_r.store(), QStringLiteral("Recent_FilterAlbum"), m_filterzeile->text());
    if (!f.isEmpty())
        m_r.Fehlerliste(f);
    m_filtern->setFarbe(QString());
    OrdnerEinlesen();
}

QString Form2_DiaOrdner::modusTooltip(int modus) const
{
    static const QStringList t = {QStringLiteral("Sortieren nach Name (A-Z)"),
                                  QStringLiteral("Sortieren nach Datum (neueste zuerst)"),
                                  QStringLiteral("Sortieren nach Größe (KB)"),
                                  QStringLiteral("Sortieren nach Dateiendung"),
                                  QStringLiteral("Sortieren nach Dateityp"),
                                  QStringLiteral("Auswahl: nur markierte Dateien")};
    // value() returns an empty string for a mode outside the list.
    return t.value(modus);
}

void Form2_DiaOrdner::setModus(int modus)
{
    m_modus = qBound(0, modus, 5);
    // Marks and the current file are saved by name before sorting, because sorting moves rows;
    // zeileVon maps them back afterwards.
    const QStringList markiert = markierteNamen();
    const int aktuell = aktuelleZeile();
    const QString aktuellerName = name(aktuell);
    if (m_modus <= 4)
        m_modell->sortieren(m_modus);
    for (int i = 0; i < m_modi.size(); ++i)
        m_modi.at(i)->setFarbe(i == m_modus ? (m_modus == 5 ? QStringLiteral("white") : kGruen) : QString());
    spaltenSetzen();
    // Selection mode clears the list colour and sort modes other than 2 paint it light green; mode
    // 2 leaves the colour as it was.
    if (m_modus == 5)
        listeFarbe(QString());
    else if (m_modus != 2)
        listeFarbe(kHellgruen);
    markieren(markiert);
    if (!aktuellerName.isEmpty()) {
        const int z = m_modell->zeileVon(aktuellerName);
        // NoUpdate moves the current row without touching the marks restored just before.
        if (z >= 0)
            m_liste->selectionModel()->setCurrentIndex(m_modell->index(z, 0), QItemSelectionModel::NoUpdate);
    }
    AuswahlAnzahl();
}

void Form2_DiaOrdner::spaltenSetzen()
{
    // Indexed by mode: the extra column each sort mode shows; modes 0 and 5 show none, leaving
    // only Name and Eingang.
    static const int kSpalte[] = {-1, Dateiliste::Zeit, Dateiliste::KB, Dateiliste::Endung, Dateiliste::Typ, -1};
    const int sichtbar = kSpalte[m_modus];
    for (int c = 0; c < Dateiliste::Spaltenzahl; ++c)
        m_liste->setColumnHidden(c, !(c == Dateiliste::Name || c == Dateiliste::Eingang || c == sichtbar));
    // Widths as in twips: "Eing." 1500, an extra column 2500 (15 twips a pixel).
    const int breite = qMax(200, m_liste->viewport()->width());
    m_liste->setColumnWidth(Dateiliste::Eingang, 100);
    if (sichtbar >= 0)
        m_liste->setColumnWidth(sichtbar, 167);
    // Worked example: a 600-pixel viewport with an extra column gives Name 333 (600-267), without
    // one 500; a viewport narrower than 200 counts as 200, so Name falls back to its minimum of
    // 80.
    m_liste->setColumnWidth(Dateiliste::Name, qMax(80, breite - (sichtbar >= 0 ? 267 : 100)));
}

void Form2_DiaOrdner::listeFarbe(const QString &farbe)
{
    m_liste->setStyleSheet(farbe.isEmpty() ? QString() : QStringLiteral("QTreeView { background: %1; }").arg(farbe));
}

QStringList Form2_DiaOrdner::namen() const
{
    return m_modell->namen();
}

QStringList Form2_DiaOrdner::markierteNamen() const
{
    QStringList n;
    // selectedRows() yields each fully selected row once, so every marked row gives one name.
    for (const QModelIndex &i : m_liste->selectionModel()->selectedRows())
        n << m_modell->name(i.row());
    return n;
}

// Names no longer in the model are skipped; each found row is selected across all columns, and the
// result replaces the old selection.
void Form2_DiaOrdner::markieren(const QStringList &namen)
{
    QItemSelection s;
    for (const QString &n : namen) {
        const int z = m_modell->zeileVon(n);
        if (z >= 0)
            s.select(m_modell->index(z, 0), m_modell->index(z, Dateiliste::Spaltenzahl - 1));
    }
    m_liste->selectionModel()->select(s, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void Form2_DiaOrdner::alleMarkieren(bool rechts)
{
    QItemSelectionModel *s = m_liste->selectionModel();
    const int n = anzahl();
    // Whether all rows are marked is judged from the first and last rows only. Example: 10 rows
    // with rows 0 and 9 marked, so a click clears everything even if middle rows are unmarked.
    const bool beideEnden = n > 0 && s->isRowSelected(0) && s->isRowSelected(n - 1);
    if (rechts || beideEnden || n == 0) {
        s->clearSelection();
        listeFarbe(QString());
    } else {
        // Marks every row across all columns and colours the list light green as a sign that
        // everything is marked.
        s->select(QItemSelection(m_modell->index(0, 0), m_modell->index(n - 1, Dateiliste::Spaltenzahl - 1)),
                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        listeFarbe(kHellgruen);
    }
    AuswahlAnzahl();
}

QList<Bildzeile> Form2_DiaOrdner::bildzeilen() const
{
    QList<Bildzeile> z;
    z.reserve(anzahl());
    const QItemSelectionModel *s = m_liste->selectionModel();
    // Every row is passed with its size and mark; nurMarkierte, passed separately, decides whether
    // unmarked rows count.
    for (int i = 0; i < anzahl(); ++i)
        z.append({m_modell->name(i), m_modell->zeile(i).groesse, s->isRowSelected(i)});
    return z;
}

void Form2_DiaOrdner::AuswahlAnzahl()
{
    AlbumZaehlung z;
    z.zeilen = anzahl();
    z.alle = m_alle;
    z.proSeite = AlbumEinstellungenLesen(m_r.store()).proSeite;
    z.auswahlModus = m_modus == 5;
    z.abgebrochen = m_abgebrochen;
    const QItemSelectionModel *s = m_liste->selectionModel();
    // Marks are counted in every mode, but bytes include every row in sort modes and only marked
    // rows in selection mode. Example: files of 100, 200 and 300 bytes with the second marked give
    // 600 bytes in a sort mode and 200 in selection mode.
    for (int i = 0; i < z.zeilen; ++i) {
        const bool mark = s->isRowSelected(i);
        if (mark)
            ++z.markiert;
        if (!z.auswahlModus || mark)
            z.bytes += m_modell->zeile(i).groesse;
    }
    const AlbumZaehltexte t = AlbumZaehlen(z);
    m_seitenLabel->setText(t.seitenLabel);
    m_album->setText(t.albumKnopf);
    // The album button is green whenever the list has rows to build pages from.
    m_album->setFarbe(z.zeilen > 0 ? kGruen : QString());
    m_info->setText(t.info);
    labelFarbe(m_info, t.infoRot ? QStringLiteral("red") : QStringLiteral("black"));
    m_anzahl->setText(t.anzahl);
    m_anzahl->setToolTip(t.tooltip);
    labelFarbe(m_anzahl, t.anzahlRot ? QStringLiteral("red") : QString());
}

// --- Abort protocol ------------------------------------------------------------------

bool Form2_DiaOrdner::weiter()
{
    // Pending user input becomes an abort request; once set, the flag makes every later poll ask
    // the user until they answer.
    if (eingabeAnstehend())
        m_abbruch = true;
    if (!m_abbruch)
        return true;
    info(QStringLiteral("Abgebrochen durch Eingabe"), true);
    listeFarbe(kHellrot);
    const bool weiterMachen = WeiterFragen(m_r.dialoge());
    // Input and flag are reset after the question, so the click or key that answered it does not
    // abort the next poll.
    eingabeZuruecksetzen();
    m_abbruch = false;
    // When the user goes on, the info and list colour are cleared; when the user stops, the red
    // state stays as the sign of the abort.
    if (weiterMachen) {
        info(QStringLiteral("..."), false);
        listeFarbe(QString());
    }
    return weiterMachen;
}

Seitenablauf Form2_DiaOrdner::ablauf()
{
    Seitenablauf a;
    // Progress values go through fortschritt, so negatives hide the indicator and larger values
    // wrap.
    a.fortschritt = [this](int w) { fortschritt(w); };
    // The questions before the loop are answered by a click or a key: that
    // is no input that interrupts the loop after them.
    auto erst = std::make_shared<bool>(true);
    a.weiter = [this, erst] {
        if (*erst) {
            *erst = false;
            eingabeZuruecksetzen();
        }
        return weiter();
    };
    return a;
}

void Form2_DiaOrdner::abbrechen()
{
    // Esc flags an abort that a running loop sees at its next poll, then closes the title panel
    // and view pane and hides the progress.
    m_abbruch = true;
    titelPanel(false);
    if (vorschauOffen()) {
        setVorschauDia(false);
        m_links->setCurrentIndex(0);
        m_liste->setFocus();
    }
    fortschritt(-1);
}

void Form2_DiaOrdner::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        abbrechen();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

bool Form2_DiaOrdner::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_liste && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Space without modifiers opens the view pane, or steps to the next file when it is
        // already open; returning true keeps the view from handling the key itself.
        if (k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier) {
            vorschauZeigen();
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void Form2_DiaOrdner::info(const QString &text, bool rot)
{
    m_info->setText(text);
    labelFarbe(m_info, rot ? QStringLiteral("red") : QStringLiteral("black"));
}

// The main window's progress indicator, as every long loop of the program uses it.
void Form2_DiaOrdner::fortschritt(int wert)
{
    // Negative values hide the indicator; others wrap modulo 101, so 250 shows as 48.
    if (wert < 0)
        m_r.fortschrittVerbergen();
    else
        m_r.Fortschrittsanzeige(wert % 101);
}

void Form2_DiaOrdner::fehler(const QString &zeile)
{
    m_r.Fehlerliste(zeile);
}

QString Form2_DiaOrdner::aktuelleDatei() const
{
    const int z = aktuelleZeile();
    // The full path of the current file, or empty without a current row.
    return z < 0 ? QString() : m_ordner + name(z);
}

// --- Settings of the album pages ---------------------------------------------------------

void Form2_DiaOrdner::proSeiteEingeben()
{
    // A cancelled input returns no value and changes nothing.
    const std::optional<int> n = AlbumProSeiteEingeben(m_r.dialoge(), AlbumEinstellungenLesen(m_r.store()).proSeite);
    if (!n)
        return;
    m_r.store().write(kOpt, QStringLiteral("AlbumbilderproSeite"), QString::number(*n));
    proSeiteLabelSetzen();
    // The page count depends on pictures per page, so the counts are recomputed.
    AuswahlAnzahl();
}

void Form2_DiaOrdner::proSeiteLabelSetzen()
{
    m_proSeite->setText(AlbumProSeiteText(AlbumEinstellungenLesen(m_r.store()).proSeite));
}

QMenu *Form2_DiaOrdner::rahmenMenue()
{
    auto *m = new QMenu(this);
    m->setAttribute(Qt::WA_DeleteOnClose);
    for (const AlbumListenzeile &z : AlbumRahmenZeilen(optionLesen(m_r.store(), QStringLiteral("AlbumrahmenHxB")))) {
        QString text = z.text;
        if (!z.zweite.isEmpty())
            text += QStringLiteral("\t(") + z.zweite + QLatin1Char(')');
        QAction *a = m->addAction(DateiSymbol(z.symbol), text);
        // The symbol is kept as the action's data next to its icon.
        a->setData(z.symbol);
        QFont f = a->font();
        f.setBold(z.fett);
        a->setFont(f);
        // Only rows of the value kind get an action; the text is captured by value for the lambda.
        if (z.art == AlbumListenzeile::Art::Wert)
            connect(a, &QAction::triggered, this, [this, w = z.text] { rahmenWaehlen(w); });
    }
    return m;
}

void Form2_DiaOrdner::rahmenWaehlen(const QString &wert)
{
    m_r.store().write(kOpt, QStringLiteral("AlbumrahmenHxB"), wert);
    rahmenLabelSetzen();
}

void Form2_DiaOrdner::rahmenLabelSetzen()
{
    m_rahmen->setText(optionLesen(m_r.store(), QStringLiteral("AlbumrahmenHxB")) + QStringLiteral(" Pixel"));
}

QMenu *Form2_DiaOrdner::filterMenue()
{
    auto *m = new QMenu(this);
    m->setAttribute(Qt::WA_DeleteOnClose);
    // The filter rows are built for the current year.
    for (const AlbumListenzeile &z : AlbumFilterZeilen(m_r.store(), m_r.uhr().jetzt().date().year())) {
        QAction *a = m->addAction(z.text);
        QFont f = a->font();
        f.setBold(z.fett);
        a->setFont(f);
        // Value rows apply their text as the filter; open-list rows open the list named in
        // z.zweite.
        if (z.art == AlbumListenzeile::Art::Wert)
            connect(a, &QAction::triggered, this, [this, w = z.text] { filterWaehlen(w); });
        else if (z.art == AlbumListenzeile::Art::OeffnenListe)
            connect(a, &QAction::triggered, this, [this, ab = z.zweite] {
                OeffnenListeStarten(this, m_r.store(), m_r.dialoge(), ab);
            });
    }
    return m;
}

void Form2_DiaOrdner::filterWaehlen(const QString &filter)
{
    m_filterzeile->setText(filter);
    filtern();
}

QMenu *Form2_DiaOrdner::ordnerMenue()
{
    auto *m = new QMenu(this);
    m->setAttribute(Qt::WA_DeleteOnClose);
    AlbumFesteOrdner feste;
    // The document folder is offered only when a book path is set.
    feste.dokument = m_r.buch().isEmpty() ? QString() : Ordnerteil(m_r.buch());
    feste.cache = WebView::cacheOrdner();
    feste.bilder = Sonderordner(QStringLiteral("MyPictures"));
    feste.dokumente = Dokumentenordner();
    for (const AlbumListenzeile &z : AlbumOrdnerZeilen(m_r.store(), feste)) {
        using A = AlbumListenzeile::Art;
        QString text = z.text;
        if (!z.zweite.isEmpty())
            text += QLatin1Char('\t') + z.zweite;
        QAction *a = m->addAction(DateiSymbol(z.symbol), text);
        QFont f = a->font();
        f.setBold(z.fett);
        a->setFont(f);
        a->setData(z.symbol);
        switch (z.art) {
        case A::Wert:
            // For value rows z.zweite holds the folder path; the two other-folder kinds differ
            // only in the flag passed to OrdnerWaehlen, and Abbrechen connects nothing.
            connect(a, &QAction::triggered, this, [this, p = z.zweite] { ordnerWaehlen(p); });
            break;
        case A::OeffnenListe:
            connect(a, &QAction::triggered, this, [this, ab = z.zweite] {
                OeffnenListeStarten(this, m_r.store(), m_r.dialoge(), ab);
            });
            break;
        case A::AndererOrdner:
            connect(a, &QAction::triggered, this, [this] {
                const QString d = OrdnerWaehlen(m_r.dialoge(), QStringLiteral("Bitte eine Datei auswählen"), true, m_ordner);
                if (!d.isEmpty())
                    ordnerWaehlen(d);
            });
            break;
        case A::AndererOrdnerAlternativ:
            connect(a, &QAction::triggered, this, [this] {
                const QString d = OrdnerWaehlen(m_r.dialoge(), QStringLiteral("Bitte eine Datei auswählen"), false, m_ordner);
                if (!d.isEmpty())
                    ordnerWaehlen(d);
            });
            break;
        case A::Abbrechen:
            break;
        }
    }
    return m;
}

void Form2_DiaOrdner::ordnerWaehlen(const QString &ordner)
{
    m_ordnerzeile->setText(ordner);
    OrdnerEinlesen();
}

void Form2_DiaOrdner::ordnerMerken()
{
    // The remembered folder is m_ordner as read, not the text now in the folder line.
    const QString f = AlbumRecentVorne(m_r.store(), QStringLiteral("Recent_OrdnerMerkenAlbum"), m_ordner);
    if (!f.isEmpty())
        fehler(f);
    m_r.dialoge().frage(SeitenFrage({QStringLiteral("Gemerkt"), QString(), m_ordner}, Knoepfe::OK, Symbol::Information));
}

void Form2_DiaOrdner::menueZeigen(QMenu *m, QWidget *unter)
{
    // The menu opens at the lower left corner of the button.
    m->popup(unter->mapToGlobal(QPoint(0, unter->height())));
}

void Form2_DiaOrdner::hintergrundWaehlen(bool rechts)
{
    const qint64 aktuell = AlbumEinstellungenLesen(m_r.store()).hintergrund;
    // Right click uses the named-colour chooser and left click the colour dialog; a cancel or the
    // same colour stores nothing.
    const std::optional<qint64> neu = rechts ? FarbeWaehlen(m_r.fenster(), m_r.dialoge(), m_r.store(), aktuell, true)
                                             : FarbdialogZeigen(this, aktuell, FarbdialogTitel());
    if (!neu || *neu == aktuell)
        return;
    m_r.store().write(kOpt, QStringLiteral("Albumhintergrundfarbe"), QString::number(*neu));
    hintergrundZeigen();
    // titelVorschau rebuilds the preview only when the panel is visible or the field was edited.
    titelVorschau();
}

void Form2_DiaOrdner::hintergrundZeigen()
{
    // The stored colour value is turned into a colour code that colours the button and the page
    // label's background.
    const QString code = WertZuCode(AlbumEinstellungenLesen(m_r.store()).hintergrund);
    m_hgKnopf->setFarbe(code);
    labelFarbe(m_seitenLabel, QString(), code);
}

// --- Album command ---------------------------------------------------------------------------

void Form2_DiaOrdner::setSpeichernSchalter(bool an)
{
    // On shows the page-name controls and title button and hides the album button; off hides them
    // again and also closes the title panel.
    m_speichern = an;
    m_albumname->setVisible(an);
    m_albumnameKnopf->setVisible(an);
    m_titelKnopf->setVisible(an);
    m_album->setVisible(!an);
    m_speichernKnopf->setFarbe(an ? kGruen : QString());
    if (!an)
        titelPanel(false);
}

void Form2_DiaOrdner::speichernKlick()
{
    // Save mode is switched on before the question, so it stays on even if the user cancels.
    setSpeichernSchalter(true);
    const Antwort a = m_r.dialoge().frage(SeitenFrage({QString(), QStringLiteral("Albumseiten erstellen und in den Ordner speichern?")},
                                                      Knoepfe::OKAbbrechen, Symbol::Frage));
    if (a != Antwort::OK)
        return;
    // Saving runs as a right click, so the first page opens through the open-with choice unless
    // the web page is showing.
    albumKlick(true);
}

void Form2_DiaOrdner::albumKlick(bool rechts)
{
    m_abbruch = false;
    const QString zeilenOrdner = OrdnerAusPfad(m_ordnerzeile->text().trimmed());
    // Refuses when the read folder is gone or the line now names a different folder than the one
    // read, so pages are never built from another folder's list.
    if (!OrdnerVorhanden(m_ordner) || OrdnerMitSchraegstrich(zeilenOrdner) != m_ordner) {
        m_r.dialoge().frage(SeitenFrage({QStringLiteral("Die Ordnerauswahl fehlt oder wurde nicht erkannt.")}, Knoepfe::OK,
                                        Symbol::Information));
        return;
    }
    if (m_speichern) {
        const Antwort a = m_r.dialoge().frage(SeitenFrage(
            {m_ordner, QString(), QStringLiteral("Albumdateien in diesen Ordner speichern?"), QString(),
             QStringLiteral("Tipp: Albumseiten + Bilddateien u.a. zusammen verschieben oder kopieren in andere Ordner "
                            "(Speicher, Homepage)")},
            Knoepfe::OKAbbrechen, Symbol::Frage));
        if (a != Antwort::OK)
            return;
    }
    // Preview mode passes no base name; rows, marks, settings and the header texts all come from
    // the current window state.
    AlbumAuftrag auftrag;
    auftrag.ordner = m_ordner;
    auftrag.vorschau = !m_speichern;
    auftrag.basis = m_speichern ? m_albumname->text().trimmed() : QString();
    auftrag.zeilen = bildzeilen();
    auftrag.nurMarkierte = nurMarkierte();
    auftrag.einstellungen = AlbumEinstellungenLesen(m_r.store());
    auftrag.titel = m_titel;
    auftrag.kopf.dateienImOrdner = m_alle;
    auftrag.kopf.dateimuster = AlbumFilter(m_filterzeile->text()).muster();
    auftrag.kopf.modusText = modusTooltip(m_modus);
    const AlbumErgebnis e = speichernunterAlbumDia(auftrag, m_r.dialoge(), m_r.uhr(), ablauf());
    fortschritt(-1);
    // Without a first page there is nothing to re-read or show.
    if (e.ersteSeite.isEmpty())
        return;
    if (m_speichern) {
        // After saving, the line points at the first page and the filter is adjusted with the
        // lower-case base name before the folder is re-read.
        m_ordnerzeile->setText(e.ersteSeite);
        m_filterzeile->setText(AlbumFilterNachSpeichern(m_filterzeile->text(), auftrag.basis.toLower()));
        OrdnerEinlesen();
    }
    albumZeigen(e.ersteSeite, rechts);
}

void Form2_DiaOrdner::albumZeigen(const QString &ersteSeite, bool rechts)
{
    // When the main window shows its web page, the album opens there instead of in an outside
    // program.
    if (m_r.seiteaktuell() == Seite::Web && m_r.fenster()->isVisible()) {
        m_r.webView()->navigieren(QUrl::fromLocalFile(ersteSeite).toString());
        m_r.fenster()->raise();
        m_r.fenster()->activateWindow();
        return;
    }
    if (rechts)
        (void)OeffnenMitAuswahl(m_r.shell(), ersteSeite);
    else
        (void)ProgrammStarten(m_r.shell(), QString(), ersteSeite);
}

// --- Title panel -------------------------------------------------------------------------------

void Form2_DiaOrdner::titelPanel(bool zeigen)
{
    // The guard covers calls made before titelPanelBauen has created the panel.
    if (!m_titelPanel)
        return;
    if (zeigen) {
        titelZeigen();
        m_titelPanel->show();
    } else {
        m_titelPanel->hide();
    }
}

void Form2_DiaOrdner::titelZeigen()
{
    // Showing always leaves demo mode and reloads the field from m_titel.
    m_demo = false;
    m_titelfeld->setPlainText(m_titel);
    titelVorschau();
}

void Form2_DiaOrdner::titelUebernehmen()
{
    // In demo mode the text saved before the demo is taken, so the demo lines never become the
    // title.
    m_titel = m_demo ? m_demoGemerkt : m_titelfeld->toPlainText();
    m_r.store().write(kOpt, QStringLiteral("letzteAlbumWebTitel"), m_titel);
    titelPanel(false);
}

void Form2_DiaOrdner::titelVorschau()
{
    // Skips the work unless the panel is visible or the field was edited.
    if (!m_titelPanel->isVisible() && !m_titelfeld->document()->isModified())
        return;
    const QString pfad = AlbumTitelvorschauPfad(TempOrdner());
    const QString hg = WertZuCode(AlbumEinstellungenLesen(m_r.store()).hintergrund);
    // The preview page goes to a temp file, and the view navigates only if writing it succeeded.
    if (SeiteSchreiben(pfad, SeitenBytes(AlbumTitelvorschau(m_titelfeld->toPlainText(), hg))))
        m_titelView->navigieren(QUrl::fromLocalFile(pfad).toString());
}

// --- View pane -----------------------------------------------------------------------------------

bool Form2_DiaOrdner::vorschauOffen() const
{
    return m_links->currentIndex() == 1;
}

void Form2_DiaOrdner::vorschauZeigen()
{
    // A second call while the pane is open steps to the next file, so Space and Alt+V page through
    // the files.
    if (vorschauOffen()) {
        vorschauSchritt(1);
        return;
    }
    // Opening without a current row selects the first row.
    if (aktuelleZeile() < 0 && anzahl() > 0)
        setAktuelleZeile(0);
    m_links->setCurrentIndex(1);
    vorschauSchritt(0);
}

void Form2_DiaOrdner::vorschauSchritt(int richtung)
{
    const int n = anzahl();
    int z = aktuelleZeile() + richtung;
    // Worked example: with 5 rows at row 4, a step of 1 clamps back to 4 and nothing moves; with 0
    // rows z is 0 and no row is set.
    z = qBound(0, z, qMax(0, n - 1));
    if (n > 0 && z != aktuelleZeile())
        setAktuelleZeile(z);
    // The down and up buttons turn red at the last and first rows.
    m_vorschauRunter->setFarbe(n > 0 && z >= n - 1 ? QStringLiteral("red") : QString());
    m_vorschauHoch->setFarbe(n > 0 && z <= 0 ? QStringLiteral("red") : QString());
    // A missing file shows the program's own picture.
    const QString ersatz = TempOrdner() + QStringLiteral("~AlbumErsatzbild.svg");
    // The picture for missing files is copied from the resources only if the temp folder lacks it.
    if (!QFileInfo::exists(ersatz))
        QFile::copy(QStringLiteral(":/icons/kritzmappe3.svg"), ersatz);
    const QString pfad = AlbumBildvorschauPfad(TempOrdner());
    if (SeiteSchreiben(pfad, SeitenBytes(AlbumBildvorschau(aktuelleDatei(), ersatz))))
        m_vorschauView->navigieren(QUrl::fromLocalFile(pfad).toString());
}

void Form2_DiaOrdner::setVorschauDia(bool an)
{
    // The counter is reset so the first automatic step comes three seconds after switching on.
    m_vorschauZaehler = 0;
    if (an)
        m_vorschauTakt->start();
    else
        m_vorschauTakt->stop();
    m_vorschauDia->setFarbe(an ? kGruen : QString());
}

void Form2_DiaOrdner::vorschauDateiLoeschen()
{
    const QString pfad = aktuelleDatei();
    // Nothing happens without a current file that exists.
    if (pfad.isEmpty() || !QFileInfo::exists(pfad))
        return;
    const Antwort a = m_r.dialoge().frage(SeitenFrage({pfad, QString(), QStringLiteral("Datei in den Papierkorb verschieben?")},
                                                      Knoepfe::OKAbbrechen, Symbol::Frage));
    if (a != Antwort::OK)
        return;
    const Ergebnis<> e = m_r.shell().inPapierkorb(pfad);
    // A failure goes to the error list with context and is shown to the user; the list is left as
    // it was.
    if (!e) {
        fehler(e.fehler().zeile() + QStringLiteral(", Album, Datei löschen ") + pfad);
        m_r.dialoge().frage(SeitenFrage({pfad, QString(), e.fehler().text}, Knoepfe::OK, Symbol::Warnung));
        return;
    }
    const int z = aktuelleZeile();
    // The line is set to the folder itself, then the same row index, clamped, becomes current.
    // Example: deleting row 7 of 10 makes the former row 8 current, and deleting the last row 9
    // makes row 8 current.
    m_ordnerzeile->setText(m_ordner);
    OrdnerEinlesen();
    setAktuelleZeile(qMin(z, anzahl() - 1));
    if (vorschauOffen())
        vorschauSchritt(0);
}

// --- Slide show, pages, closing -----------------------------------------------------------------

void Form2_DiaOrdner::diaSeite()
{
    // Any previous slide-show window is scheduled for deletion before m_dia points to the new one.
    if (m_dia)
        m_dia->deleteLater();
    m_dia = new DiaFenster(m_r, *this, this);
    // When the slide show ends, the counts are refreshed because it works on the same selection,
    // and the list gets the focus back.
    connect(m_dia, &DiaFenster::beendet, this, [this] {
        AuswahlAnzahl();
        activateWindow();
        m_liste->setFocus();
    });
    m_dia->starten();
}

DiaFenster *Form2_DiaOrdner::diaFenster() const
{
    return m_dia;
}

QString Form2_DiaOrdner::menueText(int seite) const
{
    // value() gives nullptr for a page outside 1 to 4, and the text is then empty.
    return m_seitenAktionen.value(seite - 1) ? m_seitenAktionen.at(seite - 1)->text() : QString();
}

void Form2_DiaOrdner::seiteZeigen(int seite)
{
    const int alt = m_seite;
    // The page is clamped to 1..4, the range of the stack and the menu.
    m_seite = qBound(1, seite, 4);
    for (int i = 0; i < m_seitenAktionen.size(); ++i)
        m_seitenAktionen.at(i)->setText(i + 1 == m_seite ? QLatin1Char('>') + kSeitenTexte.at(i) + QLatin1Char('<')
                                                         : kSeitenTexte.at(i));
    m_seiten->setCurrentIndex(m_seite - 1);
    // DiaschauSeiten is told on each change of page and on each repeated showing of pages 2 to 4;
    // only a repeated showing of page 1 is skipped.
    if (m_seite != alt || m_seite != 1)
        m_diaschau->betreten(m_seite);
}

void Form2_DiaOrdner::closeEvent(QCloseEvent *e)
{
    // The folder stored is the one read, not the line text; filter and mode are stored as they
    // stand.
    m_r.store().write(kOpt, QStringLiteral("LetzerAlbumOrdner"), m_ordner);
    m_r.store().write(kOpt, QStringLiteral("LetzerAlbumFilter"), m_filterzeile->text());
    m_r.store().write(kOpt, QStringLiteral("LetzerAlbumFilterSchalter"), QString::number(m_modus));
    m_diaschau->felderSpeichern();
    m_diaschau->leeren();
    setVorschauDia(false);
    // Both views are blanked and the temp preview page is removed before the window closes.
    m_vorschauView->navigieren(QStringLiteral("about:blank"));
    m_titelView->navigieren(QStringLiteral("about:blank"));
    QFile::remove(AlbumBildvorschauPfad(TempOrdner()));
    if (m_dia)
        m_dia->close();
    QMainWindow::closeEvent(e);
}

} // namespace km
