/*
 * Runs the search window over the index list. It builds the widgets and menus, then either builds
 * the index through Suchmaschine or searches the index file through SucheTextinSuchmaschinenDatei,
 * showing the rows of either in the Ergebnisliste model with a preview page, a tree of searched
 * folders and a collect-copy function. Runs are synchronous: SucheStarten prepares the window,
 * calls indexLauf or suchLauf, then endeSchritte restores it. During a run the callbacks call
 * zwischendurch, which lets window events through so that Esc, a click on "Suche" or closing set
 * m_abbruch or m_schliessen and end the run.
 */
#include "search/ui/ordnersuche.h"

#include "app/kleinbefehle.h"
#include "app/rahmen.h"
#include "base/datumformat.h"
#include "base/dialoge.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "filemanager/dateischritt.h"
#include "filemanager/unterbrechung.h"
#include "filemanager/vorschauseite.h"
#include "lists/ui/dialogoeffnenliste.h"
#include "platform/eingabe.h"
#include "platform/fensterplatz.h"
#include "platform/oeffner.h"
#include "platform/shell.h"
#include "platform/webview/webview.h"
#include "search/ergebnisliste.h"
#include "search/indexsuche.h"
#include "search/sammelkopie.h"
#include "search/suchfenster.h"
#include "search/suchhilfen.h"
#include "search/ui/suchsymbole.h"
#include "settings/designplan.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace km {

namespace {

// Settings section holding the last search text; the constructor reads it and closeEvent writes it
// back.
const QString kOptionen = QStringLiteral("Optionen");

// Builds a style-sheet fragment, e.g. farbe(128, 255, 128) gives "background-color: rgb(128, 255,
// 128);", which callers set on labels and buttons or wrap into a QTreeView rule.
QString farbe(int r, int g, int b)
{
    return QStringLiteral("background-color: rgb(%1, %2, %3);").arg(r).arg(g).arg(b);
}

// The resting colour of the result list and the "Suche" label: the tool-tip background colour of
// the current tool-tip palette.
QString tooltipFarbe()
{
    const QColor c = QToolTip::palette().color(QPalette::ToolTipBase);
    return farbe(c.red(), c.green(), c.blue());
}

// A frameless label that only looks clickable; it acts once the caller installs the window's event
// filter on it, and eventFilter then recognises it by pointer or by object name.
QLabel *klickLabel(const QString &text, const QString &name, const QString &tip, QWidget *eltern)
{
    auto *l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setToolTip(tip);
    l->setCursor(Qt::PointingHandCursor);
    l->setFrameShape(QFrame::NoFrame);
    return l;
}

} // namespace

// Builds the window once; closing only hides it, so the same object with its rows and switches can
// be shown again.
Form3_Ordnersuche::Form3_Ordnersuche(Rahmen &rahmen, QWidget *parent)
    : QMainWindow(parent, Qt::Window), m_r(rahmen), m_indexDatei(StandardIndexDatei())
{
    setObjectName(QStringLiteral("Form3_Ordnersuche"));
    setWindowTitle(OrdnersucheTitel());
    // With WA_DeleteOnClose off, closeEvent does not destroy the window, so members such as
    // m_modell and m_web outlive a close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (QWidget *haupt = m_r.fenster())
        setWindowIcon(haupt->windowIcon());
    resize(1000, 680);
    // The file-step object must exist before any trash move or collect copy; SammelKopieren also
    // hangs its progress callback on it.
    m_schritt = std::make_unique<Dateischritt>();
    // Start time for the running time that info() reports.
    m_programmstart = m_r.uhr().jetzt();
    aufbauen();
    menuesAufbauen();
    // Opening: the status bar, the index label and the last search text.
    m_suchfeld->setText(m_r.store().read(kOptionen, QLatin1String(kLetzteEingabeSchluessel)));
    // View 2 and the colours are set before the first showing; showEvent recomputes the columns
    // once the list has its real width.
    ErgebnisSpalten(2);
    listeFarbe(false);
    led(false);
    panel1Aktualisieren();
    IndexLabelAktualisieren();
    // Fills the date and time panels at once instead of after the first timer tick.
    sekunde();
}

Form3_Ordnersuche::~Form3_Ordnersuche() = default;

// ------------------------------------------------------------------ building

void Form3_Ordnersuche::aufbauen()
{
    auto *mitte = new QWidget(this);
    auto *vl = new QVBoxLayout(mitte);
    vl->setContentsMargins(4, 4, 4, 2);
    vl->setSpacing(3);

    // Search row: label "Suche", field, templates, switches, busy indicator.
    auto *oben = new QHBoxLayout;
    // The label doubles as a button: a click starts a search or aborts a running one (see
    // eventFilter), and its caption changes during a run, which SucheStarten tests.
    m_sucheLabel = klickLabel(QStringLiteral("&Suche"), QStringLiteral("Suche"), QStringLiteral("Suchzeichen eingeben:"),
                              mitte);
    m_sucheLabel->setFrameShape(QFrame::Panel);
    m_sucheLabel->setMinimumWidth(60);
    m_sucheLabel->setAlignment(Qt::AlignCenter);
    m_sucheLabel->installEventFilter(this);
    m_suchfeld = new QLineEdit(mitte);
    m_suchfeld->setObjectName(QStringLiteral("Suchtext"));
    m_suchfeld->setToolTip(QStringLiteral("Suchzeichen eingeben:"));
    // The buddy lets the "&Suche" mnemonic move the focus into the field.
    m_sucheLabel->setBuddy(m_suchfeld);
    // Return in the field takes the same path as a click on "Suche" and the search menu entries.
    connect(m_suchfeld, &QLineEdit::returnPressed, this, &Form3_Ordnersuche::SucheEingabeUebernehmen);
    auto *vorlagenKnopf = new QPushButton(QStringLiteral("▼"), mitte);
    vorlagenKnopf->setObjectName(QStringLiteral("VorlagenKnopf"));
    vorlagenKnopf->setToolTip(QStringLiteral("Vorlagen für Suchzeichen"));
    vorlagenKnopf->setFixedWidth(28);
    connect(vorlagenKnopf, &QPushButton::clicked, this,
            [this] { VorlagenZeigen(m_stapel->currentWidget() != m_vorlagen); });
    m_ordner = new QCheckBox(QStringLiteral(" Ordner  "), mitte);
    m_ordner->setObjectName(QStringLiteral("Ordner"));
    m_dateien = new QCheckBox(QStringLiteral(" Dateien"), mitte);
    m_dateien->setObjectName(QStringLiteral("Dateien"));
    // Both switches start on; SucheEingabeUebernehmen later sets them back from the kind
    // SuchArtAusSchaltern chooses.
    m_ordner->setChecked(true);
    m_dateien->setChecked(true);
    // A click only flips m_genau and the label's green background through setGenau.
    m_genauLabel = klickLabel(QStringLiteral(" G "), QStringLiteral("Genau"),
                              QStringLiteral("Eingeschaltet = Genauer mit max. Suchpaketgröße (langsamer)    oder   "
                                             "Ausgeschaltet = Standard  (schneller)"),
                              mitte);
    m_genauLabel->setFrameShape(QFrame::Panel);
    m_genauLabel->installEventFilter(this);
    // led() sets the picture: red while a run, a details fill or a collect copy is going, green
    // otherwise.
    m_ledLabel = new QLabel(mitte);
    m_ledLabel->setObjectName(QStringLiteral("LED"));
    m_ledLabel->setToolTip(QStringLiteral("LED-Rot=Funktion läuft, LED-Grün=Funktion beendet"));
    m_ledLabel->setFixedSize(18, 18);
    m_ledLabel->setScaledContents(true);
    oben->addWidget(m_sucheLabel);
    oben->addWidget(m_suchfeld, 1);
    oben->addWidget(vorlagenKnopf);
    oben->addWidget(m_ordner);
    oben->addWidget(m_dateien);
    oben->addWidget(m_genauLabel);
    oben->addWidget(m_ledLabel);
    vl->addLayout(oben);

    // Index label.
    m_indexLabel = klickLabel(QString(), QStringLiteral("IndexLabel"),
                              QStringLiteral("Die Indexliste als Vorlage für die Suche gelegentlich aktualisieren, wenn "
                                             "Ordner oder Dateien verschoben, umbenannt, gelöscht, oder neu hinzu "
                                             "gekommen sind. "),
                              mitte);
    m_indexLabel->installEventFilter(this);
    vl->addWidget(m_indexLabel);

    // Path line and the labels below it.
    m_pfadzeile = new QTextEdit(mitte);
    m_pfadzeile->setObjectName(QStringLiteral("Pfadzeile"));
    m_pfadzeile->setToolTip(QStringLiteral("Aktueller oder markierter Pfad aus der Ergebnis-Liste"));
    m_pfadzeile->setAcceptRichText(false);
    m_pfadzeile->setLineWrapMode(QTextEdit::NoWrap);
    m_pfadzeile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pfadzeile->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One text line high with both scroll bars off; pfadzeileZeigen moves the cursor to the start
    // so the beginning of a long path stays visible.
    m_pfadzeile->setFixedHeight(m_pfadzeile->fontMetrics().height() + 12);
    vl->addWidget(m_pfadzeile);
    auto *labels = new QHBoxLayout;
    m_pfadKopieren = klickLabel(QStringLiteral("Pfad kopieren"), QStringLiteral("PfadKopieren"),
                                QStringLiteral("Pfadzeile in die Zwischenablage kopieren"), mitte);
    auto *infoOeffnen = klickLabel(QStringLiteral("Info / Öffnen"), QStringLiteral("InfoOeffnen"),
                                   QStringLiteral("Infos zur Datei / Datei öffnen mit Programmauswahl..."), mitte);
    // "&Abbrechen": Alt+A like the mnemonic of the label's caption.
    auto *schliessen = klickLabel(QStringLiteral("<u>A</u>bbrechen"), QStringLiteral("Schliessen"),
                                  QStringLiteral("Abbrechen und Seite beenden"), mitte);
    // Alt+A acts like the close label: the abort flag is set before close(), and closeEvent also
    // sets the close flag when a run is going.
    auto *altA = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_A), this);
    connect(altA, &QShortcut::activated, this, [this] {
        m_abbruch = true;
        close();
    });
    labels->addWidget(m_pfadKopieren);
    labels->addWidget(infoOeffnen);
    labels->addWidget(schliessen);
    labels->addStretch(1);
    // The four hand-over targets; the position of each label in m_weitergabe is the case number
    // pfadWeitergeben switches on, so this order must match it.
    const QStringList weitergabe = {QStringLiteral(">>Erste Adresszeile"), QStringLiteral(">>Album-Dia"),
                                    QStringLiteral(">>DIRizadedu 1.Ordnerpfad"), QStringLiteral(">>2.Ordnerpfad")};
    for (int i = 0; i < weitergabe.size(); ++i) {
        QLabel *l = klickLabel(weitergabe.at(i), QStringLiteral("Weitergabe%1").arg(i),
                               QStringLiteral("Pfad übergeben"), mitte);
        labels->addWidget(l);
        m_weitergabe << l;
    }
    // These labels act only through eventFilter; without the filter a click on them does nothing.
    for (QLabel *l : {m_pfadKopieren, infoOeffnen, schliessen})
        l->installEventFilter(this);
    for (QLabel *l : std::as_const(m_weitergabe))
        l->installEventFilter(this);
    vl->addLayout(labels);

    m_ergebnisLabel = new QLabel(QStringLiteral("Ergebnisse:"), mitte);
    m_ergebnisLabel->setObjectName(QStringLiteral("ErgebnisLabel"));
    vl->addWidget(m_ergebnisLabel);

    // Tree of searched folders beside the stack of list, status text,
    // template list and preview.
    m_teiler = new QSplitter(Qt::Horizontal, mitte);
    // The tree area starts hidden; indexLauf shows it during a build and OrdnerbaumZeigen on
    // demand.
    m_baumBereich = new QWidget(m_teiler);
    auto *bl = new QVBoxLayout(m_baumBereich);
    bl->setContentsMargins(0, 0, 0, 0);
    auto *baumZu = new QPushButton(QStringLiteral("Abbrechen"), m_baumBereich);
    baumZu->setObjectName(QStringLiteral("BaumSchliessen"));
    baumZu->setToolTip(QStringLiteral("Liste Durchsuchte_Ordner ausblenden."));
    connect(baumZu, &QPushButton::clicked, this, [this] { OrdnerbaumZeigen(false); });
    m_baum = new QTreeWidget(m_baumBereich);
    m_baum->setObjectName(QStringLiteral("Durchsuchte_Ordner"));
    m_baum->setHeaderHidden(true);
    bl->addWidget(baumZu);
    bl->addWidget(m_baum, 1);
    m_baumBereich->hide();

    // The stack holds four pages: result list, status box, template list and preview page; the
    // code switches pages by widget pointer, not by index.
    m_stapel = new QStackedWidget(m_teiler);
    m_modell = new Ergebnisliste(this);
    m_modell->setSymbolGeber(&SuchSymbol);
    m_liste = new QTreeView(m_stapel);
    m_liste->setObjectName(QStringLiteral("Ergebnisliste"));
    m_liste->setModel(m_modell);
    m_liste->setRootIsDecorated(false);
    m_liste->setUniformRowHeights(true);
    m_liste->setItemsExpandable(false);
    m_liste->setAllColumnsShowFocus(true);
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    // A custom context menu request lets the right button open the row's file with program choice
    // instead of showing a menu.
    m_liste->setContextMenuPolicy(Qt::CustomContextMenu);
    m_liste->header()->setSectionsClickable(true);
    m_liste->header()->setStretchLastSection(false);
    m_liste->header()->setMinimumSectionSize(0);
    connect(m_liste->header(), &QHeaderView::sectionClicked, this, &Form3_Ordnersuche::kopfGeklickt);
    connect(m_liste, &QTreeView::clicked, this, [this](const QModelIndex &i) { zeileGewaehlt(i.row()); });
    connect(m_liste->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &i) {
                // During a run rows change while the model fills, so the path line keeps the text
                // the run put there.
                if (i.isValid() && !m_laeuft)
                    pfadzeileZeigen(spalte3(i.row()));
            });
    connect(m_liste, &QTreeView::doubleClicked, this, [this](const QModelIndex &i) {
        const ErgebnisZeile &z = m_modell->zeile(i.row());
        // Only a full path counts: a bare name never resolves against the working folder.
        QString ziel;
        // The row text counts only when it is a local path naming an existing file; otherwise the
        // folder-file column is tried, and when neither names a file nothing opens.
        if (IstLokalerPfad(z.text) && QFileInfo(IndexPfadText(IndexPfadBytes(z.text))).isFile())
            ziel = z.text;
        else if (QFileInfo(z.ordnerDatei).isFile())
            ziel = z.ordnerDatei;
        if (!ziel.isEmpty()) {
            // Drops the always-on-top flag so the opened program can come in front; the same step
            // precedes every hand-over to another program or dialog.
            SucheImVordergrund(false);
            (void)OeffnenMitAuswahl(m_r.shell(), ziel);
        }
    });
    connect(m_liste, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        const QModelIndex i = m_liste->indexAt(p);
        if (!i.isValid())
            return;
        // The clicked row becomes current first, so the path line and later keys act on that row.
        auswahlSetzen(i.row());
        const ErgebnisZeile &z = m_modell->zeile(i.row());
        if ((IstLokalerPfad(z.text) && QFileInfo(z.text).isFile()) || QFileInfo(z.ordnerDatei).isFile()) {
            SucheImVordergrund(false);
            (void)OeffnenMitAuswahl(m_r.shell(), z.ordnerDatei);
        }
    });
    m_stapel->addWidget(m_liste);

    m_statusbox = new QTextEdit(m_stapel);
    m_statusbox->setObjectName(QStringLiteral("Statusbox"));
    m_statusbox->setReadOnly(true);
    m_stapel->addWidget(m_statusbox);

    m_vorlagen = new QListWidget(m_stapel);
    m_vorlagen->setObjectName(QStringLiteral("Vorlagen"));
    // The template list filters its own keys and its viewport's mouse releases, so Return picks an
    // entry and the right button closes the list.
    m_vorlagen->installEventFilter(this);
    m_vorlagen->viewport()->installEventFilter(this);
    connect(m_vorlagen, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *it) { vorlageGewaehlt(m_vorlagen->row(it)); });
    m_stapel->addWidget(m_vorlagen);

    m_vorschauSeite = new QWidget(m_stapel);
    auto *pv = new QVBoxLayout(m_vorschauSeite);
    pv->setContentsMargins(0, 0, 0, 0);
    auto *pk = new QHBoxLayout;
    auto knopf = [&](const QString &text, const QString &name, const QString &tip) {
        auto *k = new QPushButton(text, m_vorschauSeite);
        k->setObjectName(name);
        k->setToolTip(tip);
        pk->addWidget(k);
        return k;
    };
    QPushButton *vZu = knopf(QStringLiteral("&Abbrechen [Esc]"), QStringLiteral("VorschauSchliessen"), QString());
    // The slide button toggles m_diaTimer and shows green while the slide show runs.
    m_dia = knopf(QStringLiteral("Dia"), QStringLiteral("Dia"), QStringLiteral("Diaschau: etwa alle 3 Sekunden die nächste Zeile"));
    QPushButton *vLoeschen = knopf(QStringLiteral("Die Datei löschen"), QStringLiteral("VorschauLoeschen"),
                                   QStringLiteral("Die Datei in den Papierkorb verschieben"));
    QPushButton *vIo = knopf(QStringLiteral("i/ö"), QStringLiteral("VorschauIo"),
                             QStringLiteral("Infos zur Datei / Datei öffnen mit Programmauswahl... [F2]"));
    m_runter = knopf(QStringLiteral("↓"), QStringLiteral("VorschauRunter"), QStringLiteral("Nächste Zeile"));
    m_hoch = knopf(QStringLiteral("↑"), QStringLiteral("VorschauHoch"), QStringLiteral("Vorige Zeile"));
    pk->addStretch(1);
    pv->addLayout(pk);
    vIo->installEventFilter(this);
    connect(vZu, &QPushButton::clicked, this, &Form3_Ordnersuche::VorschauSchliessen);
    connect(m_dia, &QPushButton::clicked, this, [this] {
        if (m_diaTimer->isActive()) {
            m_diaTimer->stop();
            m_dia->setStyleSheet(QString());
        } else {
            m_diaTimer->start();
            m_dia->setStyleSheet(farbe(128, 255, 128));
        }
    });
    connect(vLoeschen, &QPushButton::clicked, this, &Form3_Ordnersuche::VorschauDateiLoeschen);
    connect(m_runter, &QPushButton::clicked, this, [this] { VorschauBlaettern(1); });
    connect(m_hoch, &QPushButton::clicked, this, [this] { VorschauBlaettern(-1); });
    m_diaTimer = new QTimer(this);
    // The slide show moves one row every 3000 ms.
    m_diaTimer->setInterval(3000);
    connect(m_diaTimer, &QTimer::timeout, this, [this] {
        // At the last row the slide show stops by itself and the button loses its colour; e.g.
        // with 10 rows it stops once row 9 is current.
        if (aktuelleZeile() >= m_modell->anzahl() - 1) {
            m_diaTimer->stop();
            m_dia->setStyleSheet(QString());
            return;
        }
        VorschauBlaettern(1);
    });
    m_stapel->addWidget(m_vorschauSeite);
    // Only the stack grows with the splitter; the tree area keeps its width.
    m_teiler->setStretchFactor(1, 1);
    vl->addWidget(m_teiler, 1);

    // Buttons below the list.
    auto *unten = new QHBoxLayout;
    auto untenKnopf = [&](const QString &text, const QString &name, const QString &tip) {
        auto *k = new QPushButton(text, mitte);
        k->setObjectName(name);
        k->setToolTip(tip);
        unten->addWidget(k);
        return k;
    };
    connect(untenKnopf(QStringLiteral("- Details +"), QStringLiteral("Details"),
                       QStringLiteral("mehr oder wengier Infos zu Ordner + Dateien (Größe, Datum, Typ...)")),
            &QPushButton::clicked, this, &Form3_Ordnersuche::detailsUmschalten);
    // The view numbers go to ErgebnisSpalten, which takes widths and sort column from
    // ErgebnisSpaltenBild; choosing a sorting view again reverses the order.
    connect(untenKnopf(QStringLiteral("Datei"), QStringLiteral("AnsichtDatei"), QStringLiteral("Spalte Dateien")),
            &QPushButton::clicked, this, [this] { ErgebnisSpalten(4); });
    connect(untenKnopf(QStringLiteral("Verzeichnis"), QStringLiteral("AnsichtVerzeichnis"),
                       QStringLiteral("Spalte Verzeichnisse")),
            &QPushButton::clicked, this, [this] { ErgebnisSpalten(5); });
    connect(untenKnopf(QStringLiteral("Datum"), QStringLiteral("AnsichtDatum"),
                       QStringLiteral("Spalte Datum (verändert am)")),
            &QPushButton::clicked, this, [this] { ErgebnisSpalten(6); });
    connect(untenKnopf(QStringLiteral("Größe"), QStringLiteral("AnsichtGroesse"),
                       QStringLiteral("Spalte Dateigröße in KB (1000 Bytes=1 KB , 1 MB = 1000 KB)")),
            &QPushButton::clicked, this, [this] { ErgebnisSpalten(7); });
    QPushButton *io = untenKnopf(QStringLiteral("i/ö"), QStringLiteral("Io"),
                                 QStringLiteral("Infos zur Datei / Datei öffnen mit Programmauswahl... [F2]"));
    // i/ö acts through eventFilter, so the left button shows the file's properties and any other
    // button opens it with program choice.
    io->installEventFilter(this);
    connect(untenKnopf(QStringLiteral("Ordner..."), QStringLiteral("OrdnerOeffnen"),
                       QStringLiteral("Ordner öffnen...   (aus markierter Zeile)")),
            &QPushButton::clicked, this, [this] {
                // The folder of the current row's path opens in the file manager; with no current
                // row the path is empty.
                SucheImVordergrund(false);
                (void)ImExplorerZeigen(m_r.shell(), spalte3(aktuelleZeile()), true);
            });
    connect(untenKnopf(QStringLiteral("Speichern..."), QStringLiteral("Speichern"),
                       QStringLiteral("Sammelfunktion: Dateien in einen neuen Über-Ordner+Datum kopieren")),
            &QPushButton::clicked, this, &Form3_Ordnersuche::SammelKopieren);
    connect(untenKnopf(QStringLiteral("Vorschau"), QStringLiteral("Vorschau"),
                       QStringLiteral("Vorschau-Fenster, Diaschau  (markierte Datei)")),
            &QPushButton::clicked, this, &Form3_Ordnersuche::Vorschau);
    unten->addStretch(1);
    vl->addLayout(unten);
    setCentralWidget(mitte);

    // Status bar: index list, date, time; the progress display over it.
    for (int i = 0; i < 3; ++i) {
        // Panel 1 (index status) takes the spare width; panels 2 and 3 hold date and time, and all
        // three take clicks through eventFilter.
        m_panel[i] = new QLabel(this);
        m_panel[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        m_panel[i]->setFrameShape(QFrame::Panel);
        m_panel[i]->setFrameShadow(QFrame::Sunken);
        m_panel[i]->installEventFilter(this);
        statusBar()->addPermanentWidget(m_panel[i], i == 0 ? 1 : 0);
    }
    // Hidden until fortschritt() gets a value of 0 or more; fortschritt(-1) hides it again.
    m_fortschritt = new QProgressBar(this);
    m_fortschritt->setRange(0, 100);
    m_fortschritt->setMaximumWidth(200);
    m_fortschritt->hide();
    statusBar()->addWidget(m_fortschritt);
    m_uhr = new QTimer(this);
    // Ticks every 60 ms; sekunde() rewrites the panels only when the second changes, so the clock
    // lags by at most about one tick.
    m_uhr->setInterval(60);
    connect(m_uhr, &QTimer::timeout, this, &Form3_Ordnersuche::sekunde);
    m_uhr->start();

    // Keys of the window.
    auto taste = [this](const QKeySequence &k, auto f) {
        auto *s = new QShortcut(k, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, f);
    };
    // F1 starts the current row's file directly and F2 opens it with program choice, the same
    // actions as the "?" menu.
    taste(QKeySequence(Qt::Key_F1), [this] { zeileStarten(); });
    taste(QKeySequence(Qt::Key_F2), [this] { zeileMitAuswahl(); });
}

void Form3_Ordnersuche::menuesAufbauen()
{
    QMenuBar *mb = menuBar();
    // Adds a menu entry, connects it and returns the action so an entry's caption can be changed
    // later.
    auto eintrag = [this](QMenu *m, const QString &text, auto f) {
        QAction *a = m->addAction(text);
        connect(a, &QAction::triggered, this, f);
        return a;
    };

    QMenu *index = mb->addMenu(QStringLiteral("1.Indexliste erstellen"));
    index->setObjectName(QStringLiteral("mnuIndex"));
    // Both build entries call SucheStarten with run type 1 and differ only in the IndexUmfang
    // passed.
    eintrag(index,
            QStringLiteral("Indexliste erstellen       (Standard, System-Festplatte ohne System-Ordner, schneller)    "
                           "Gelegentlich erneuern"),
            [this] { SucheStarten(1, IndexUmfang::Standard); });
    eintrag(index, QStringLiteral("Indexliste erstellen       (alle Ordner + Dateien in allen verfügbaren Speichermedien)"),
            [this] { SucheStarten(1, IndexUmfang::AlleMedien); });
    QAction *oeffnen = eintrag(index, QStringLiteral("Indexliste öffnen..."), [this] {
        SucheImVordergrund(false);
        (void)OeffnenMitAuswahl(m_r.shell(), m_indexDatei);
    });
    eintrag(index, QStringLiteral("Indexliste im Ordner..."), [this] {
        SucheImVordergrund(false);
        (void)ImExplorerZeigen(m_r.shell(), m_indexDatei, true);
    });
    // Re-labels the open entry each time the menu opens, so its caption is computed from the index
    // file and the clock at that moment.
    connect(index, &QMenu::aboutToShow, this, [this, oeffnen] {
        oeffnen->setText(IndexOeffnenBeschriftung(QStringLiteral("Indexliste öffnen..."), m_indexDatei, m_r.uhr()));
    });

    QMenu *suche = mb->addMenu(QStringLiteral("2.Suche"));
    suche->setObjectName(QStringLiteral("mnuSuche"));
    // Sets both switches and starts a search at once; each of these menu entries thus chooses the
    // search kind and runs it.
    auto art = [this](bool o, bool d) {
        m_ordner->setChecked(o);
        m_dateien->setChecked(d);
        SucheEingabeUebernehmen();
    };
    eintrag(suche, QStringLiteral("Suche nur Ordner                   (schneller)"), [art] { art(true, false); });
    eintrag(suche, QStringLiteral("Suche nur Dateien"), [art] { art(false, true); });
    eintrag(suche, QStringLiteral("Suche Ordner + Dateien      (Standard)"), [art] { art(true, true); });
    suche->addSeparator();
    // The folder part of the path line is the folder handed to the external search program.
    eintrag(suche, QStringLiteral("Suche extern..."), [this] { extern_(OrdnerAusPfad(pfadzeilenText())); });

    QMenu *ordner = mb->addMenu(QStringLiteral("&Ordner"));
    ordner->setObjectName(QStringLiteral("mnuOrdner"));
    const QStringList ordnerTexte = {
        QStringLiteral("Eigene Dateien  (Privat, Benutzer)"), QStringLiteral("Eigene Dateien (Öffentlich, Alle Benutzer)"),
        QStringLiteral("Favoriten, Internetlesezeichen  (IE)"), QStringLiteral("Cookies"), QStringLiteral("System-Ordner"),
        QStringLiteral("Temp-Ordner"), QStringLiteral("Programme  (installierte)")};
    // Entry i calls ordnerMenueWahl(i) for 0 to 6; the two entries after the separator pass 8 and
    // 9.
    for (int i = 0; i < ordnerTexte.size(); ++i)
        eintrag(ordner, ordnerTexte.at(i), [this, i] { ordnerMenueWahl(i); });
    ordner->addSeparator();
    eintrag(ordner, QStringLiteral("Aktueller Ordner im Hauptprogramm"), [this] { ordnerMenueWahl(8); });
    eintrag(ordner, QStringLiteral("Ordner extern bearbeiten..."), [this] { ordnerMenueWahl(9); });
    eintrag(ordner,
            QStringLiteral("Speichern...           Sammelfunktion. Dateien in ''einen'' ausgewählten Über-Ordner+Datum "
                           "kopieren (Kopie speichern)    "),
            [this] { SammelKopieren(); });

    // A menu-bar entry that shows or hides the tree at once.
    QAction *baum = mb->addAction(QStringLiteral("Durchsuchte_Ordner"));
    baum->setObjectName(QStringLiteral("mnuDurchsuchteOrdner"));
    // The entry toggles the tree from its current visibility; showing it rereads the folder list.
    connect(baum, &QAction::triggered, this, [this] { OrdnerbaumZeigen(!m_baumBereich->isVisible()); });

    QMenu *hilfe = mb->addMenu(QStringLiteral("&?"));
    eintrag(hilfe, QStringLiteral("Markierte Datei direckt starten...  [F1]"), [this] { zeileStarten(); });
    eintrag(hilfe, QStringLiteral("Markierte Datei mit ausgewähltem Programm starten...  [F2]"),
            [this] { zeileMitAuswahl(); });
    hilfe->addSeparator();
    eintrag(hilfe, QStringLiteral("Info"), [this] { info(); });
}

// ------------------------------------------------------------------ helpers

Antwort Form3_Ordnersuche::frage(const Frage &f)
{
    // Every dialog of this window goes through here, so no answer keystroke is later mistaken for
    // an abort request.
    const Antwort a = m_r.dialoge().frage(f);
    // The key or click that answered is no input that interrupts a run.
    eingabeZuruecksetzen();
    return a;
}

QLabel *Form3_Ordnersuche::statusPanel(int nummer) const
{
    // Panels are numbered from 1; any number outside 1 to 3 gives null.
    return nummer >= 1 && nummer <= 3 ? m_panel[nummer - 1] : nullptr;
}

int Form3_Ordnersuche::aktuelleZeile() const
{
    // -1 when no row is current; spalte3 turns that into an empty string, which callers test.
    const QModelIndex i = m_liste->currentIndex();
    return i.isValid() ? i.row() : -1;
}

QString Form3_Ordnersuche::spalte3(int zeile) const
{
    // The row's folder-file column, or an empty string for any row outside 0 to anzahl-1.
    return zeile >= 0 && zeile < m_modell->anzahl() ? m_modell->zeile(zeile).ordnerDatei : QString();
}

QString Form3_Ordnersuche::pfadzeilenText() const
{
    // Line breaks are dropped so a path pasted or typed across lines reads as one path.
    QString t = m_pfadzeile->toPlainText();
    t.remove(QLatin1Char('\n'));
    t.remove(QLatin1Char('\r'));
    return t;
}

void Form3_Ordnersuche::auswahlSetzen(int zeile)
{
    if (zeile < 0 || zeile >= m_modell->anzahl())
        return;
    const QModelIndex i = m_modell->index(zeile, 0);
    // Replaces any selection with the whole row and makes it current, which also fires the
    // currentRowChanged handler that refreshes the path line.
    m_liste->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_liste->scrollTo(i);
}

void Form3_Ordnersuche::listeFarbe(bool gruen)
{
    // The list turns green while a run or details fill is going and back to the tool-tip colour
    // after it.
    m_liste->setStyleSheet(QStringLiteral("QTreeView { ") + (gruen ? farbe(128, 255, 128) : tooltipFarbe())
                           + QStringLiteral(" }"));
}

void Form3_Ordnersuche::led(bool rot)
{
    // The picture name is kept in m_led as well as shown in the label.
    m_led = rot ? QStringLiteral("LEDROT") : QStringLiteral("LEDGRUEN");
    m_ledLabel->setPixmap(SuchSymbol(m_led).pixmap(16, 16));
}

void Form3_Ordnersuche::statusText(const QString &text)
{
    m_statusbox->setPlainText(text);
}

void Form3_Ordnersuche::fortschritt(int prozent)
{
    // A negative value hides the bar; other values are clamped, e.g. 130 shows 100.
    if (prozent < 0) {
        m_fortschritt->hide();
        return;
    }
    m_fortschritt->setValue(qBound(0, prozent, 100));
    m_fortschritt->show();
}

void Form3_Ordnersuche::panel1Aktualisieren()
{
    m_panel[0]->setText(IndexStatusText(m_indexDatei));
}

void Form3_Ordnersuche::sekunde()
{
    const QDateTime jetzt = m_r.uhr().jetzt();
    const QString s = DatumFormat(jetzt, QStringLiteral("hh:mm:ss"));
    // Called many times a second; the panels are rewritten only when the formatted second differs
    // from the last one.
    if (s == m_letzteSekunde)
        return;
    m_letzteSekunde = s;
    m_panel[1]->setText(DatumFormat(jetzt, QStringLiteral("Ddd dd.mm.yyyy")));
    m_panel[2]->setText(s);
}

void Form3_Ordnersuche::setGenau(bool an)
{
    m_genau = an;
    // The flag and the label colour change together; green means on.
    m_genauLabel->setStyleSheet(an ? farbe(0, 200, 0) : QString());
}

bool Form3_Ordnersuche::imVordergrund() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void Form3_Ordnersuche::SucheImVordergrund(bool an)
{
    // Nothing happens when the flag already matches; changing window flags hides a visible window
    // in Qt, so it is shown again afterward.
    if (imVordergrund() == an)
        return;
    const bool sichtbar = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, an);
    if (sichtbar)
        show();
}

// ------------------------------------------------------------------ path line

void Form3_Ordnersuche::setPfadzeile(const QString &pfad)
{
    pfadzeileZeigen(pfad);
}

void Form3_Ordnersuche::setSuchtext(const QString &text)
{
    m_suchfeld->setText(text);
    // The cursor goes to the end so typing continues after an inserted template or folder.
    m_suchfeld->setCursorPosition(int(text.size()));
}

void Form3_Ordnersuche::pfadzeileZeigen(const QString &pfad, bool nurDateiname)
{
    // Signals of the path line are blocked while its text and formats are rewritten.
    QSignalBlocker sperre(m_pfadzeile);
    m_pfadzeile->setPlainText(pfad);
    QTextCursor c(m_pfadzeile->document());
    c.select(QTextCursor::Document);
    // The whole text is first reset to plain black so marks from the previous path do not remain.
    QTextCharFormat normal;
    normal.setForeground(Qt::black);
    normal.setFontWeight(QFont::Normal);
    normal.setFontItalic(false);
    normal.setFontUnderline(false);
    c.setCharFormat(normal);
    QTextCharFormat blau;
    blau.setForeground(Qt::blue);
    blau.setFontWeight(QFont::Bold);
    QList<Textbereich> bereiche;
    if (nurDateiname) {
        // In file-name mode the bold range runs from the end of the folder part to the end; e.g.
        // if Ordnerteil gives 8 characters of a 13-character path, characters 8 to 12 turn bold
        // blue.
        const int anfang = int(Ordnerteil(pfad).size());
        bereiche.append({anfang, int(pfad.size()) - anfang});
    } else {
        // Otherwise Hervorhebungen marks the matches of the last run's search text; the field's
        // text is used only while no run has stored one, so editing the field after a search keeps
        // the marks.
        bereiche = Hervorhebungen(pfad, m_suchtextLauf.isEmpty() ? m_suchfeld->text() : m_suchtextLauf);
    }
    for (const Textbereich &b : std::as_const(bereiche)) {
        QTextCursor h(m_pfadzeile->document());
        h.setPosition(b.anfang);
        h.setPosition(b.anfang + b.laenge, QTextCursor::KeepAnchor);
        h.mergeCharFormat(blau);
    }
    QTextCursor ende = m_pfadzeile->textCursor();
    // Cursor back to position 0 so the start of the path stays in view in the one-line field.
    ende.setPosition(0);
    m_pfadzeile->setTextCursor(ende);
}

void Form3_Ordnersuche::zeileGewaehlt(int zeile)
{
    const QString p = spalte3(zeile);
    pfadzeileZeigen(p);
    statusText(p);
}

Antwort Form3_Ordnersuche::PfadKopieren()
{
    // The path line is selected and focused so the user sees which text the following question is
    // about.
    m_pfadzeile->selectAll();
    m_pfadzeile->setFocus();
    const QString pfad = pfadzeilenText();
    // An empty or non-existing path only shows a message and reports Abbrechen.
    if (!QFileInfo(pfad).exists() || pfad.isEmpty()) {
        raise();
        frage(PfadKeinZielMeldung(pfad));
        return Antwort::Abbrechen;
    }
    raise();
    const Antwort a = frage(PfadKopierenFrage(pfad));
    // Only an OK answer puts the path on the clipboard; the answer is returned either way.
    if (a == Antwort::OK)
        QApplication::clipboard()->setText(pfad);
    return a;
}

void Form3_Ordnersuche::pfadWeitergeben(int ziel)
{
    const QString pfad = pfadzeilenText();
    // The used hand-over label gets a box frame as a mark; a number outside the list marks nothing
    // and falls through the switch.
    if (ziel >= 0 && ziel < m_weitergabe.size())
        m_weitergabe.at(ziel)->setFrameShape(QFrame::Box);
    SucheImVordergrund(false);
    switch (ziel) {
    case 0:
        // Target 0 writes the path into the main window's input field, colours the field yellow
        // and brings that window forward, then also offers to copy the path.
        if (QWidget *haupt = m_r.fenster()) {
            haupt->show();
            haupt->raise();
            m_r.Eingabefeld_setzen(pfad);
            if (QLineEdit *e = m_r.Eingabefeld())
                e->setStyleSheet(QStringLiteral("background-color: yellow;"));
            haupt->activateWindow();
        }
        PfadKopieren();
        break;
    // Targets 1 to 3 go out only as a signal naming the target window; whatever listens on it
    // takes the path.
    case 1: emit m_r.signale().pfadUebergeben(Zielfenster::Album, pfad); break;
    case 2: emit m_r.signale().pfadUebergeben(Zielfenster::Dateimanager1, pfad); break;
    case 3: emit m_r.signale().pfadUebergeben(Zielfenster::Dateimanager2, pfad); break;
    default: break;
    }
}

void Form3_Ordnersuche::zeileMitAuswahl()
{
    const QString p = spalte3(aktuelleZeile());
    if (p.isEmpty())
        return;
    SucheImVordergrund(false);
    (void)OeffnenMitAuswahl(m_r.shell(), p);
}

void Form3_Ordnersuche::zeileStarten()
{
    const QString p = spalte3(aktuelleZeile());
    if (p.isEmpty())
        return;
    SucheImVordergrund(false);
    (void)ProgrammStarten(m_r.shell(), QString(), p);
}

// ------------------------------------------------------------------ views

void Form3_Ordnersuche::ErgebnisSpalten(int ansicht)
{
    // Views 6 and 7 show date and size, which need details; they are read first when missing and
    // the list is not empty.
    if ((ansicht == 6 || ansicht == 7) && !m_modell->detailsDa() && m_modell->anzahl() > 0)
        DetailsFuellen();
    // A logical DPI of zero or less falls back to 96, and the viewport width counts as at least 1
    // before it is converted.
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96.0;
    const int breite = int(pixelZuTwips(qMax(1, m_liste->viewport()->width()), dpi));
    const Spaltenbild b = ErgebnisSpaltenBild(ansicht, breite);
    QHeaderView *kopf = m_liste->header();
    // Each width of the picture is converted back to pixels with the same DPI; zero or less hides
    // that column instead of resizing it.
    for (int i = 0; i < int(b.breiten.size()); ++i) {
        const int px = twipsZuPixel(b.breiten[size_t(i)], dpi);
        kopf->setSectionHidden(i, px <= 0);
        if (px > 0)
            kopf->resizeSection(i, px);
    }
    m_modell->setMehrKopf(b.mehrKopf, b.mehrSymbol);
    m_ansicht = ansicht;
    // Only views with a sort column sort; the direction flag is shared by all views and flips each
    // time, e.g. "Datum" then "Größe" sorts the second descending.
    if (b.sortierSpalte > 0) {
        m_modell->sortieren(b.sortierSpalte, m_ansichtAbsteigend ? Qt::DescendingOrder : Qt::AscendingOrder);
        m_ansichtAbsteigend = !m_ansichtAbsteigend;
    }
    if (m_liste->currentIndex().isValid())
        m_liste->scrollTo(m_liste->currentIndex());
}

void Form3_Ordnersuche::DetailsFuellen()
{
    // Red LED, green list and the bar show while the details are read; the callback always returns
    // true, so this fill cannot be aborted.
    led(true);
    listeFarbe(true);
    fortschritt(0);
    const QString text = m_suchtextLauf.isEmpty() ? m_suchfeld->text() : m_suchtextLauf;
    m_modell->detailsFuellen(text, [this](int i, int n) {
        // Percent of rows done, e.g. row 50 of 200 shows 25.
        fortschritt(n > 0 ? i * 100 / n : 0);
        return true;
    });
    fortschritt(-1);
    listeFarbe(false);
    led(false);
}

void Form3_Ordnersuche::detailsUmschalten()
{
    // Details count as shown when column 7 is visible and at least 2 pixels wide; then the button
    // goes back to view 2.
    const bool detailsGezeigt = !m_liste->header()->isSectionHidden(7) && m_liste->header()->sectionSize(7) >= 2;
    if (detailsGezeigt) {
        ErgebnisSpalten(2);
        return;
    }
    const int n = m_modell->anzahl();
    // Both the first and last rows lacking a length counts as "no details yet"; only then are they
    // read before switching to view 3.
    if (n > 0 && m_modell->zeile(0).filelen.isEmpty() && m_modell->zeile(n - 1).filelen.isEmpty())
        DetailsFuellen();
    ErgebnisSpalten(3);
}

void Form3_Ordnersuche::kopfGeklickt(int spalte)
{
    // Header column 10 toggles details like the Details button.
    if (spalte == 10) {
        const bool detailsGezeigt = !m_liste->header()->isSectionHidden(7) && m_liste->header()->sectionSize(7) >= 2;
        ErgebnisSpalten(detailsGezeigt ? 2 : 3);
        return;
    }
    // Sorting by column 0 first lets the model fill its numbers for columns 1, 4, 5 and 10.
    if (spalte == 0)
        m_modell->nummernAuffuellen({1, 4, 5, 10});
    const Qt::SortOrder o = m_kopfAbsteigend ? Qt::DescendingOrder : Qt::AscendingOrder;
    // The model counts sort columns from 1, so header column s sorts model column s + 1.
    m_modell->sortieren(spalte + 1, o);
    // The arrow symbol shows the direction just used; the flag then flips so the next click
    // reverses it.
    m_modell->setEingangSymbol(m_kopfAbsteigend ? QStringLiteral("ICONPFEILOBEN") : QStringLiteral("ICONPFEILUNTEN"));
    m_kopfAbsteigend = !m_kopfAbsteigend;
}

// ------------------------------------------------------------------ runs

void Form3_Ordnersuche::SucheEingabeUebernehmen()
{
    VorlagenZeigen(false);
    // The switches are set back from the kind actually chosen, so a combination
    // SuchArtAusSchaltern does not keep is shown as the one searched.
    const SuchArt art = SuchArtAusSchaltern(m_ordner->isChecked(), m_dateien->isChecked());
    m_ordner->setChecked(art != SuchArt::Dateien);
    m_dateien->setChecked(art != SuchArt::Ordner);
    // The text enters the recent-searches list (SucheMerken writes it and reorders) and goes out
    // through suchtextGemerkt before the search starts.
    SucheMerken(m_r.store(), m_suchfeld->text());
    emit suchtextGemerkt(m_suchfeld->text());
    SucheStarten(2);
}

bool Form3_Ordnersuche::zwischendurch()
{
    // Window events between entries, a few times a second: Esc, the label
    // "Suche" and the close label set the abort flag there.
    if (!m_zwischendurch.isValid() || m_zwischendurch.elapsed() >= 40) {
        // Events are processed at most once per 40 ms, for up to 20 ms each time, so the run keeps
        // most of the time.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        m_zwischendurch.restart();
    }
    // A close request ends the run without asking.
    if (m_schliessen)
        return false;
    if (!m_abbruch)
        return true;
    // An abort request asks whether to go on; "go on" clears the flag, and a close request that
    // arrives during the question still ends the run.
    const bool weiter = WeiterFragen(m_r.dialoge());
    eingabeZuruecksetzen();
    if (weiter)
        m_abbruch = false;
    return weiter && !m_schliessen;
}

void Form3_Ordnersuche::SucheStarten(int art, IndexUmfang umfang)
{
    m_sucheLabel->setStyleSheet(tooltipFarbe());
    m_pfadKopieren->setStyleSheet(farbe(212, 208, 200));
    // A call during a run only requests an abort; a caption containing "ab", as in "Abbrechen mit
    // [Esc]", also counts as a run in progress.
    if (m_laeuft || m_sucheLabel->text().contains(QLatin1String("ab"), Qt::CaseInsensitive)) {
        m_abbruch = true;
        return;
    }
    // The cleaned text replaces the field's text and is kept in m_suchtextLauf for the highlights
    // of the path line.
    const QString sauber = SuchtextBereinigen(m_suchfeld->text());
    if (sauber != m_suchfeld->text())
        m_suchfeld->setText(sauber);
    m_suchtextLauf = sauber;
    // Stays on top during the run; every hand-over to another program drops the flag again.
    SucheImVordergrund(true);
    // Both flags are cleared so an Esc pressed while idle does not stop the new run at once.
    m_abbruch = false;
    m_schliessen = false;
    m_stapel->setCurrentWidget(m_statusbox);
    led(true);
    panel1Aktualisieren();
    m_ergebnisLabel->setText(QStringLiteral("Ergebnisse:"));
    // The old rows are removed before the run; a build uses view 1, a search view 2.
    m_modell->leeren();
    ErgebnisSpalten(art == 1 ? 1 : 2);
    listeFarbe(true);
    m_zusammenfassung.clear();
    m_laeuft = true;
    // An invalid timer makes the first zwischendurch call process events at once.
    m_zwischendurch.invalidate();
    eingabeZuruecksetzen();
    const QDateTime start = m_r.uhr().jetzt();

    bool abgebrochen = false;
    // Type 1 builds the index; any other type searches, first asking when the index file is
    // missing.
    if (art == 1) {
        m_sucheLabel->setText(QStringLiteral("Indexliste erstellen. Abbrechen mit [Esc]"));
        indexLauf(umfang);
        abgebrochen = m_abbruch || m_schliessen;
    } else if (!QFileInfo(m_indexDatei).isFile()) {
        const Antwort a = frage(IndexFehltFrage(m_indexDatei));
        // Abbrechen restores the idle window and returns without endeSchritte, so no summary or
        // duration appears.
        if (a == Antwort::Abbrechen) {
            m_laeuft = false;
            m_sucheLabel->setText(QStringLiteral("&Suche"));
            m_stapel->setCurrentWidget(m_liste);
            listeFarbe(false);
            led(false);
            return;
        }
        // Ja builds a standard index instead of searching; any other answer but Abbrechen runs
        // nothing and ends with an empty list.
        if (a == Antwort::Ja) {
            m_sucheLabel->setText(QStringLiteral("Indexliste erstellen. Abbrechen mit [Esc]"));
            indexLauf(IndexUmfang::Standard);
            abgebrochen = m_abbruch || m_schliessen;
        }
    } else {
        m_sucheLabel->setText(QStringLiteral("Suche. Abbrechen mit [Esc]"));
        suchLauf();
        abgebrochen = m_abbruch || m_schliessen;
    }
    // The duration is appended even when the run left no summary, so the result label may read ",
    // Dauer " followed by the duration text.
    m_laeuft = false;
    m_zusammenfassung += QStringLiteral(", Dauer ") + DauerText(start.secsTo(m_r.uhr().jetzt()));
    endeSchritte(abgebrochen);
}

void Form3_Ordnersuche::indexLauf(IndexUmfang umfang)
{
    // The tree of searched folders during the walk.
    m_baum->clear();
    // The tree gets a root "Arbeitsplatz"; the callback adds one checked node under it per walk
    // root.
    auto *wurzel = new QTreeWidgetItem(m_baum, {QStringLiteral("Arbeitsplatz")});
    wurzel->setIcon(0, SuchSymbol(QStringLiteral("ICONHAUS")));
    wurzel->setExpanded(true);
    m_baumBereich->show();
    pfadzeileZeigen(IndexPfadzeileText());
    // The running message row stays until the result rows replace the whole list.
    m_modell->anhaengen(Meldungszeile(IndexLaeuftZeile()));
    statusText(QStringLiteral("Die Suche kann einige Minuten dauern. Bitte warten."));
    // The wait cursor is pushed here and popped at the end of this method; a return in between
    // would leave it on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The caption is saved because the callback may replace it with progress text.
    const QString titel = windowTitle();

    IndexAuftrag auftrag;
    auftrag.indexDatei = m_indexDatei;
    auftrag.umfang = umfang;
    // Folders in m_indexWurzeln override the chosen scope: the walk then covers exactly those.
    if (!m_indexWurzeln.isEmpty()) {
        auftrag.umfang = IndexUmfang::Ordner;
        auftrag.wurzeln = m_indexWurzeln;
    }
    // The callback captures by reference; it runs only inside Suchmaschine, while wurzel and the
    // window still exist.
    const IndexErgebnis e = Suchmaschine(auftrag, m_r.uhr(), [&](const IndexFortschritt &f) {
        // Each new walk root adds a yellow-icon message row and a checked tree node.
        if (f.schritt == IndexFortschritt::Schritt::Laufwerk) {
            m_modell->anhaengen(Meldungszeile(QStringLiteral("Suche Dateien im Laufwerk ") + f.laufwerk,
                                              ZeilenFarbe::Standard, false, QStringLiteral("ICONGELB")));
            auto *k = new QTreeWidgetItem(wurzel, {f.laufwerk});
            k->setIcon(0, SuchSymbol(QStringLiteral("ORDNER")));
            k->setCheckState(0, Qt::Checked);
            k->setExpanded(true);
        }
        if (f.anzeigen && !f.statusText.isEmpty())
            statusText(f.statusText);
        if (!f.titelText.isEmpty())
            setWindowTitle(f.titelText);
        // The saving step returns true without zwischendurch, so once saving begins the window can
        // no longer stop it.
        if (f.schritt == IndexFortschritt::Schritt::Speichern) {
            m_modell->anhaengen(Meldungszeile(QStringLiteral("Liste speichern..."), ZeilenFarbe::Grau));
            return true;
        }
        // For every other step the answer of zwischendurch decides whether the walk goes on.
        return zwischendurch();
    });
    m_baumBereich->hide();
    // The result rows replace everything, including the message rows added during the walk.
    m_modell->setzen(e.zeilen);
    if (e.vollstaendig)
        statusText(QStringLiteral("Fertig"));
    // A write error goes to the error list; Suchmaschine then leaves the old index and folder list
    // in place.
    if (!e.fehlerText.isEmpty())
        m_r.Fehlerliste(e.fehlerText);
    m_zusammenfassung = e.zusammenfassung;
    setWindowTitle(titel);
    QApplication::restoreOverrideCursor();
}

void Form3_Ordnersuche::suchLauf()
{
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    statusText(QStringLiteral("Suche in ") + m_indexDatei);
    const QString text = m_suchfeld->text();
    // A pattern MusterZuKurz rejects asks first; Abbrechen ends with "Abgebrochen" as the summary.
    if (MusterZuKurz(SuchMuster(text)) && frage(ZuKurzFrage()) == Antwort::Abbrechen) {
        m_zusammenfassung = QStringLiteral("Abgebrochen");
        return;
    }
    m_ergebnisLabel->setText(QStringLiteral("Suche in Indexliste... Abbrechen mit [Esc]"));
    fortschritt(0);
    const SuchArt art = SuchArtAusSchaltern(m_ordner->isChecked(), m_dateien->isChecked());
    // The share read (0.0 to 1.0) becomes percent, e.g. 0.375 shows 37, and zwischendurch decides
    // whether to go on.
    const IndexSuchErgebnis e = SucheTextinSuchmaschinenDatei(m_indexDatei, text, art, m_r.uhr(), [this](double anteil) {
        fortschritt(int(anteil * 100));
        return zwischendurch();
    });
    fortschritt(-1);
    // A missing file shows a message and a read error goes only to the error list; in both cases
    // the list stays as cleared.
    switch (e.status) {
    case IndexSuchErgebnis::Status::Fehlt:
        frage(IndexNichtVorhandenMeldung(m_indexDatei));
        return;
    case IndexSuchErgebnis::Status::Fehler:
        // Quietly: the error list keeps it.
        m_r.Fehlerliste(e.fehlerText + QStringLiteral(", Suche"));
        return;
    default:
        break;
    }
    m_modell->setzen(e.zeilen);
    m_zusammenfassung = e.zusammenfassung;
    // A finished search without hits switches to view 1.
    if (e.status == IndexSuchErgebnis::Status::Fertig && e.keineTreffer())
        ErgebnisSpalten(1);
}

void Form3_Ordnersuche::endeSchritte(bool abgebrochen)
{
    panel1Aktualisieren();
    listeFarbe(false);
    m_stapel->setCurrentWidget(m_liste);
    m_ergebnisLabel->setText(m_zusammenfassung);
    led(false);
    // Light red after an abort or close, light green otherwise.
    m_sucheLabel->setStyleSheet(abgebrochen ? farbe(255, 192, 192) : farbe(192, 255, 192));
    m_sucheLabel->setText(QStringLiteral("&Suche"));
    fortschritt(-1);
    const int n = m_modell->anzahl();
    // Copying the path is offered only while the list holds rows.
    m_pfadKopieren->setEnabled(n > 0);
    bool treffer = false;
    // Stops at the first hit row.
    for (int i = 0; i < n && !treffer; ++i)
        treffer = m_modell->zeile(i).istTreffer();
    // Only when a hit exists is row 0 selected and the list focused, so lists of message rows keep
    // no selection.
    if (treffer) {
        auswahlSetzen(0);
        pfadzeileZeigen(spalte3(0));
        m_liste->setFocus();
    }
    IndexLabelAktualisieren();
}

void Form3_Ordnersuche::abbrechen()
{
    // Esc while idle also sets the flag; SucheStarten clears it before the next run.
    m_abbruch = true;
    VorlagenZeigen(false);
    OrdnerbaumZeigen(false);
    if (vorschauOffen())
        VorschauSchliessen();
    m_stapel->setCurrentWidget(m_liste);
    // During a run the caption stays as it is, so SucheStarten's test for "ab" also treats a new
    // start as an abort.
    if (!m_laeuft)
        m_sucheLabel->setText(QStringLiteral("&Suche"));
    led(false);
}

// ------------------------------------------------------------------ index label, tree, templates

void Form3_Ordnersuche::IndexLabelAktualisieren()
{
    m_indexLabel->setText(IndexLabelText(m_indexDatei, m_r.uhr()));
    // The label turns red when IndexLabelRot judges the index file by the clock, black otherwise.
    m_indexLabel->setStyleSheet(IndexLabelRot(m_indexDatei, m_r.uhr()) ? QStringLiteral("color: red;")
                                                                         : QStringLiteral("color: black;"));
}

void Form3_Ordnersuche::IndexLabelGeklickt()
{
    SucheImVordergrund(false);
    const Antwort a = frage(IndexLabelFrage(m_indexDatei, m_r.uhr()));
    // Ja builds the standard index, Nein builds over all media; any other answer does nothing.
    if (a == Antwort::Ja)
        SucheStarten(1, IndexUmfang::Standard);
    else if (a == Antwort::Nein)
        SucheStarten(1, IndexUmfang::AlleMedien);
}

void Form3_Ordnersuche::OrdnerbaumZeigen(bool an)
{
    if (!an) {
        m_baumBereich->hide();
        return;
    }
    // The folder list lies beside the index file; OrdnerlisteZu gives its path.
    const QString liste = OrdnerlisteZu(m_indexDatei);
    const Suchordnerbaum b = SuchordnerbaumLesen(liste);
    // A missing list only shows a message; nothing in the tree changes.
    if (b.zustand == Suchordnerbaum::Zustand::Fehlt) {
        frage(OrdnerlisteFehltMeldung(liste));
        return;
    }
    m_baum->clear();
    if (b.zustand == Suchordnerbaum::Zustand::Leer) {
        new QTreeWidgetItem(m_baum, {QStringLiteral("Leer. Suchliste aktualisieren.")});
    } else {
        auto *wurzel = new QTreeWidgetItem(m_baum, {QStringLiteral("Arbeitsplatz")});
        wurzel->setIcon(0, SuchSymbol(QStringLiteral("ICONHAUS")));
        wurzel->setCheckState(0, Qt::Checked);
        QTreeWidgetItem *laufwerk = wurzel;
        // Level-1 nodes hang under "Arbeitsplatz" and become the parent of each following deeper
        // node; e.g. "/" at level 1, then "/home" and "/mnt" at level 2 puts both under "/". A
        // deeper node before any level-1 node goes under "Arbeitsplatz".
        for (const Baumknoten &k : b.knoten) {
            auto *it = new QTreeWidgetItem(k.ebene == 1 ? wurzel : laufwerk, {k.text});
            it->setIcon(0, SuchSymbol(QStringLiteral("ORDNER")));
            it->setCheckState(0, Qt::Checked);
            if (k.ebene == 1)
                laufwerk = it;
        }
        m_baum->expandAll();
    }
    m_baumBereich->show();
}

void Form3_Ordnersuche::VorlagenZeigen(bool an)
{
    if (!an) {
        // Hiding switches pages only when the templates are current, so it never pulls the list
        // over the preview or status box.
        if (m_stapel->currentWidget() == m_vorlagen)
            m_stapel->setCurrentWidget(m_liste);
        return;
    }
    m_vorlagen->clear();
    // Rebuilt on each opening from the store, the field's text and the documents folder.
    for (const Vorlagenzeile &z : VorlagenZeilen(m_r.store(), m_suchfeld->text(), Dokumentenordner())) {
        auto *it = new QListWidgetItem(z.text, m_vorlagen);
        // The entry's kind is stored as an int under Qt::UserRole; vorlageGewaehlt casts it back.
        it->setData(Qt::UserRole, int(z.art));
        QFont f = it->font();
        f.setBold(z.fett);
        it->setFont(f);
        if (z.dunkelblau)
            it->setForeground(QColor(0, 0, 128));
    }
    m_stapel->setCurrentWidget(m_vorlagen);
    m_vorlagen->setFocus();
}

void Form3_Ordnersuche::vorlageGewaehlt(int zeile)
{
    QListWidgetItem *it = m_vorlagen->item(zeile);
    if (!it)
        return;
    const auto art = Vorlagenzeile::Art(it->data(Qt::UserRole).toInt());
    VorlagenZeigen(false);
    // The "open list" entry starts the list dialog on the recent-searches section instead of
    // setting a text.
    if (art == Vorlagenzeile::Art::OeffnenListe) {
        SucheImVordergrund(false);
        OeffnenListeStarten(this, m_r.store(), m_r.dialoge(), QLatin1String(kSuchlisteAbschnitt));
        return;
    }
    // "[Abbrechen]" keeps what the user typed.
    if (art == Vorlagenzeile::Art::Abbrechen)
        return;
    // Other entries put their text, through VorlagenText, into the field without starting a
    // search.
    setSuchtext(VorlagenText(it->text()));
    m_suchfeld->setFocus();
}

// ------------------------------------------------------------------ menus

void Form3_Ordnersuche::ordnerMenueWahl(int eintrag)
{
    QString ordner;
    // Menu entries pass 0 to 6, 8 and 9; any other number returns without change.
    switch (eintrag) {
    case 0: ordner = Dokumentenordner(); break;
    case 1: ordner = QStandardPaths::writableLocation(QStandardPaths::PublicShareLocation); break;
    case 2: ordner = SonderordnerPfad(6); break;
    case 3: ordner = WebView::speicherOrdner(); break;
    case 4: ordner = QStringLiteral("/usr"); break;
    case 5: ordner = QDir::tempPath(); break;
    case 6: {
        const QString system = QStringLiteral("/usr/share/applications");
        const QString eigen = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        // Ja takes the system folder; any other answer but Abbrechen takes the user's own
        // applications folder.
        const Antwort a = frage(ProgrammeOrdnerFrage(system + QLatin1Char('/'), eigen + QLatin1Char('/')));
        if (a == Antwort::Abbrechen)
            return;
        ordner = a == Antwort::Ja ? system : eigen;
        break;
    }
    // 8 puts the folder of m_r.buch() (or the documents folder when it is empty) into the field; 9
    // opens the same folder in the file manager; both return before the trailing-slash step.
    case 8: {
        const QString buch = m_r.buch();
        setSuchtext(buch.isEmpty() ? Dokumentenordner() : Ordnerteil(buch));
        m_suchfeld->setFocus();
        return;
    }
    case 9: {
        const QString buch = m_r.buch();
        SucheImVordergrund(false);
        (void)ImExplorerZeigen(m_r.shell(), buch.isEmpty() ? Dokumentenordner() : Ordnerteil(buch), true);
        return;
    }
    default: return;
    }
    // An empty location, e.g. a standard path the system does not provide, leaves the field alone.
    if (ordner.isEmpty())
        return;
    // A trailing "/" is added, e.g. "/tmp" becomes "/tmp/".
    if (!ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');
    setSuchtext(ordner);
    m_suchfeld->setFocus();
}

void Form3_Ordnersuche::extern_(const QString &ordner)
{
    SucheImVordergrund(false);
    const QList<Programmaufruf> kandidaten = systemsucheKandidaten(ordner);
    // The first candidate whose program findExecutable locates is used, so the order of
    // systemsucheKandidaten is the preference.
    const auto da = std::find_if(kandidaten.begin(), kandidaten.end(), [](const Programmaufruf &p) {
        return !QStandardPaths::findExecutable(p.programm).isEmpty();
    });
    // With none found, the hint lists every candidate name.
    if (da == kandidaten.end()) {
        QStringList namen;
        for (const Programmaufruf &p : kandidaten)
            namen << p.programm;
        frage(programmFehltHinweis(QStringLiteral("Suche extern"), namen));
        return;
    }
    // A failed start goes only to the error list, tagged ", Suche extern".
    if (const Ergebnis<> r = m_r.shell().starten(da->programm, da->argumente, ordner); !r)
        m_r.Fehlerliste(r.fehler().zeile() + QStringLiteral(", Suche extern"));
}

void Form3_Ordnersuche::systemsteuerung()
{
    // Only an OK answer goes on.
    if (frage(SystemsteuerungFrage()) != Antwort::OK)
        return;
    const QStringList kandidaten = systemprogrammKandidaten(QStringLiteral("control"));
    // An empty result from erstesProgramm means no candidate was found; the hint then lists them
    // all.
    const QString programm = Shell::erstesProgramm(kandidaten);
    if (programm.isEmpty()) {
        frage(programmFehltHinweis(QStringLiteral("Systemsteuerung"), kandidaten));
        return;
    }
    SucheImVordergrund(false);
    if (const Ergebnis<> r = m_r.shell().starten(programm, {}, QString()); !r)
        m_r.Fehlerliste(r.fehler().zeile() + QStringLiteral(", Systemsteuerung"));
}

void Form3_Ordnersuche::info()
{
    const QString programm = QCoreApplication::applicationFilePath();
    const QFileInfo fi(programm);
    Frage f;
    f.titel = QString::fromLatin1(kProdukt) + QStringLiteral("  -  Info");
    // The running time is the seconds since the window was built.
    f.zeilen = InfoZeilen(programm, QCoreApplication::applicationVersion(), fi.lastModified(), fi.size(),
                          m_programmstart.secsTo(m_r.uhr().jetzt()));
    f.symbol = Symbol::Information;
    frage(f);
}

// ------------------------------------------------------------------ preview

bool Form3_Ordnersuche::vorschauOffen() const
{
    // The preview counts as open exactly while its page is the current page of the stack.
    return m_stapel->currentWidget() == m_vorschauSeite;
}

void Form3_Ordnersuche::Vorschau()
{
    const int z = aktuelleZeile();
    // Without a current row nothing opens.
    if (z < 0)
        return;
    vorschauLaden(spalte3(z));
    m_liste->scrollTo(m_liste->currentIndex());
}

void Form3_Ordnersuche::vorschauLaden(const QString &pfad)
{
    if (!m_web) {
        // Created on first use: JavaScript off, network addresses asked first.
        m_web = new VorschauWebView(&m_r.dialoge(), m_vorschauSeite);
        m_web->setObjectName(QStringLiteral("VorschauWeb"));
        m_web->setSkripte(false);
        // The view is inserted at position 0 of the page layout, above the button row, with
        // stretch 1.
        static_cast<QVBoxLayout *>(m_vorschauSeite->layout())->insertWidget(0, m_web, 1);
    }
    m_stapel->setCurrentWidget(m_vorschauSeite);
    // The preview page is written into the temp folder for this path and loaded from that file;
    // closeEvent removes it.
    const QString seite = SuchVorschauSeitenPfad(TempOrdner());
    VorschauSeiteSchreiben(seite, pfad, TempOrdner());
    m_web->navigieren(seite);
}

void Form3_Ordnersuche::VorschauSchliessen()
{
    // Closing stops the slide show and clears the colour marks of the slide and arrow buttons.
    m_diaTimer->stop();
    m_dia->setStyleSheet(QString());
    m_hoch->setStyleSheet(QString());
    m_runter->setStyleSheet(QString());
    m_stapel->setCurrentWidget(m_liste);
    if (m_liste->currentIndex().isValid())
        m_liste->scrollTo(m_liste->currentIndex());
    m_liste->setFocus();
}

void Form3_Ordnersuche::VorschauBlaettern(int schritt)
{
    const int n = m_modell->anzahl();
    if (n == 0)
        return;
    const int jetzt = aktuelleZeile();
    // The new row is clamped, e.g. with 5 rows, row 4 and step 1 stays 4; with no current row (-1)
    // and step -1 it goes to 0.
    const int neu = qBound(0, jetzt + schritt, n - 1);
    auswahlSetzen(neu);
    // The arrow of the end reached turns red: up at row 0, down at the last row.
    m_hoch->setStyleSheet(neu == 0 ? QStringLiteral("background: red;") : QString());
    m_runter->setStyleSheet(neu == n - 1 ? QStringLiteral("background: red;") : QString());
    const QString p = spalte3(neu);
    vorschauLaden(p);
    // While paging, the path line marks only the file name.
    pfadzeileZeigen(p, true);
}

void Form3_Ordnersuche::VorschauDateiLoeschen()
{
    const int z = aktuelleZeile();
    const QString pfad = spalte3(z);
    // No path or a file no longer present shows a message and plays the abort sound.
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile()) {
        frage(DateiNichtGefundenMeldung(pfad));
        m_r.Schalterton(QStringLiteral("abgebrochen"));
        return;
    }
    // The file goes to the trash through the file-step object; anything but exactly one done
    // counts as failure.
    const SchrittErgebnis e = m_schritt->inPapierkorb({pfad});
    if (e.anzahlErledigt() != 1) {
        m_r.Schalterton(QStringLiteral("abgebrochen"));
        m_r.Fehlerliste(e.fehlertext());
        return;
    }
    // The row stays in the list with symbol "LOESCHEN" and an empty text; its folder-file column
    // is kept.
    ErgebnisZeile neu = m_modell->zeile(z);
    neu.symbol = QStringLiteral("LOESCHEN");
    neu.text.clear();
    m_modell->ersetzen(z, neu);
    m_r.Schalterton(QStringLiteral("papierkorb"));
    // The preview then loads an empty path.
    vorschauLaden(QString());
}

// ------------------------------------------------------------------ collecting

void Form3_Ordnersuche::SammelKopieren()
{
    raise();
    // Ja takes every row; any other answer but Abbrechen takes the selected rows that SammelPfad
    // accepts, and none of them shows a message.
    const Antwort a = frage(SammelFrage());
    if (a == Antwort::Abbrechen)
        return;
    QStringList pfade;
    if (a == Antwort::Ja) {
        // Every row's folder-file column, without the SammelPfad test.
        for (int i = 0; i < m_modell->anzahl(); ++i)
            pfade << m_modell->zeile(i).ordnerDatei;
    } else {
        const QModelIndexList markiert = m_liste->selectionModel()->selectedRows();
        for (const QModelIndex &i : markiert)
            if (SammelPfad(spalte3(i.row())))
                pfade << spalte3(i.row());
        if (pfade.isEmpty()) {
            frage(KeineMarkiertenMeldung());
            return;
        }
    }
    SucheImVordergrund(false);
    const QString gewaehlt = OrdnerWaehlen(m_r.dialoge(), SammelOrdnerTitel());
    // The folder dialog's closing keystroke is not taken as an abort request.
    eingabeZuruecksetzen();
    // A cancelled choice or one that is not a folder ends here.
    if (gewaehlt.isEmpty() || !QFileInfo(gewaehlt).isDir())
        return;
    // The plan is made from the paths, the chosen folder and the current time.
    const Sammelplan plan = SammelPlanen(pfade, gewaehlt, m_r.uhr().jetzt());
    led(true);
    // Progress runs through m_schritt's callback and is removed right after, so later trash moves
    // report none.
    m_schritt->fortschritt = [this](int i, int n, const QString &) { fortschritt(n > 0 ? i * 100 / n : 0); };
    const SchrittErgebnis e = SammelAusfuehren(plan, *m_schritt);
    m_schritt->fortschritt = nullptr;
    fortschritt(-1);
    led(false);
    // Errors go to the error list; the plan's target folder opens in the file manager in any case.
    if (!e.fehler.isEmpty())
        m_r.Fehlerliste(e.fehlertext() + QStringLiteral(", Sammelfunktion"));
    (void)ImExplorerZeigen(m_r.shell(), plan.ziel, true);
}

// ------------------------------------------------------------------ events

void Form3_Ordnersuche::keyPressEvent(QKeyEvent *e)
{
    // Esc runs abbrechen when it reaches the window; other keys go the usual way.
    if (e->key() == Qt::Key_Escape) {
        abbrechen();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

bool Form3_Ordnersuche::eventFilter(QObject *o, QEvent *e)
{
    // Return or Enter in the template list picks the current entry.
    if (e->type() == QEvent::KeyPress && (o == m_vorlagen)) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            vorlageGewaehlt(m_vorlagen->currentRow());
            return true;
        }
    }
    if (o == m_vorlagen->viewport() && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
        // The right button only closes the list.
        VorlagenZeigen(false);
        return true;
    }
    // From here on only mouse releases count, so these controls act on release.
    if (e->type() != QEvent::MouseButtonRelease)
        return QMainWindow::eventFilter(o, e);
    // The left button and other buttons differ only for the info and i/ö controls.
    const bool links = static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton;
    const QString name = o->objectName();
    // Clicking "Suche" hides the tree and either aborts the run or starts a search.
    if (o == m_sucheLabel) {
        OrdnerbaumZeigen(false);
        if (m_laeuft)
            m_abbruch = true;
        else
            SucheEingabeUebernehmen();
        return true;
    }
    if (o == m_genauLabel) {
        setGenau(!m_genau);
        return true;
    }
    if (o == m_indexLabel) {
        IndexLabelGeklickt();
        return true;
    }
    // A disabled copy label ignores clicks; endeSchritte disables it when the list is empty.
    if (o == m_pfadKopieren) {
        if (m_pfadKopieren->isEnabled())
            PfadKopieren();
        return true;
    }
    // The current row is scrolled into view; the left button shows the file's properties, another
    // button opens it with program choice.
    if (name == QLatin1String("InfoOeffnen")) {
        const int z = aktuelleZeile();
        if (z >= 0)
            m_liste->scrollTo(m_modell->index(z, 0));
        SucheImVordergrund(false);
        if (links)
            DateiEigenschaften(m_r.shell(), spalte3(z));
        else
            (void)OeffnenMitAuswahl(m_r.shell(), spalte3(z));
        return true;
    }
    // Unlike the info label, these buttons do nothing without a current row.
    if (name == QLatin1String("Io") || name == QLatin1String("VorschauIo")) {
        const QString p = spalte3(aktuelleZeile());
        if (p.isEmpty())
            return true;
        SucheImVordergrund(false);
        if (links)
            DateiEigenschaften(m_r.shell(), p);
        else
            (void)OeffnenMitAuswahl(m_r.shell(), p);
        return true;
    }
    // Same as Alt+A: abort flag, then close.
    if (name == QLatin1String("Schliessen")) {
        m_abbruch = true;
        close();
        return true;
    }
    // A hand-over label passes its position in m_weitergabe as the target number.
    const int weiter = m_weitergabe.indexOf(qobject_cast<QLabel *>(o));
    if (weiter >= 0) {
        pfadWeitergeben(weiter);
        return true;
    }
    // Panel 1 asks first, then shows the index file in the file manager.
    if (o == m_panel[0]) {
        raise();
        if (frage(StatusOrdnerFrage(m_indexDatei)) == Antwort::OK) {
            SucheImVordergrund(false);
            (void)ImExplorerZeigen(m_r.shell(), m_indexDatei, true);
        }
        return true;
    }
    // The date and time panels open the system settings.
    if (o == m_panel[1] || o == m_panel[2]) {
        systemsteuerung();
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

void Form3_Ordnersuche::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // Only the first showing sets the palette and columns.
    if (m_gezeigt)
        return;
    // Opening: the aluminium picture of its own, or the main window's design.
    setPalette(DesignPalette(ZweitfensterPlan(m_r.store()), QPalette()));
    // The first showing: the columns for the list's real width.
    m_gezeigt = true;
    // Columns are recomputed for the current view now that the list has its real width.
    ErgebnisSpalten(m_ansicht);
}

void Form3_Ordnersuche::closeEvent(QCloseEvent *e)
{
    if (m_laeuft) {
        // A run in progress ends without asking; the window closes after it.
        m_abbruch = true;
        m_schliessen = true;
    }
    // The slide show must not go on paging a hidden window.
    m_diaTimer->stop();
    // The field's text is stored so the next construction reads it back.
    m_r.store().write(kOptionen, QLatin1String(kLetzteEingabeSchluessel), m_suchfeld->text());
    // The preview page file in the temp folder is removed on each close.
    QFile::remove(SuchVorschauSeitenPfad(TempOrdner()));
    QMainWindow::closeEvent(e);
}

} // namespace km
