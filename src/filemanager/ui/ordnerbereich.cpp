/*
 * One folder pane of the two-folder file manager: an address line with a status LED, a folder
 * tree, a file list that can be swapped for a web preview, a rename panel and a filter row with
 * sort buttons. Reading a folder runs OrdnerAlles, then OrdnerEinlesen, which lists the folder,
 * fills the model, sorts, updates the recent list and rebuilds the tree; OrdnerInfos keeps
 * m_ordner, the LED and the labels in step with the address. Deleting, renaming, special tree
 * nodes and path transfers are not carried out here: the pane emits a signal with its number, and
 * the results come back through zeigen, vergleichZeigen and markierungZeigen. Abort flag,
 * visited-folder string and info and progress output are shared through the Fensterteil passed in,
 * and most mouse input arrives through eventFilter on button release.
 */
#include "filemanager/ui/ordnerbereich.h"

#include "app/rahmen.h"
#include "base/datumformat.h"
#include "base/dialoge.h"
#include "base/pfade.h"
#include "filemanager/dateinamen.h"
#include "filemanager/filterliste.h"
#include "filemanager/markierung.h"
#include "filemanager/ordnerauswahl.h"
#include "filemanager/ordnerliste.h"
#include "filemanager/schutzordner.h"
#include "filemanager/unterbrechung.h"
#include "filemanager/vorschauseite.h"
#include "filemanager/ui/dateilistenansicht.h"
#include "filemanager/ui/dateisymbole.h"
#include "lists/ui/dialogoeffnenliste.h"
#include "platform/eingabe.h"
#include "platform/shell.h"
#include "platform/webview/webview.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"
#include "settings/storedlist.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace km {

namespace {

// Colour of tree entries for folders already read in this session (see unterordnerAnhaengen).
const QColor kGruen(0, 192, 0);

// Appends a slash unless the path is empty or already ends with one, e.g. "/home/u" becomes
// "/home/u/"; an empty path stays empty so callers can still test for it.
QString ordnerForm(const QString &p)
{
    return p.isEmpty() || p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
}

// An empty location from QStandardPaths stays empty through ordnerForm.
QString standardOrt(QStandardPaths::StandardLocation ort)
{
    return ordnerForm(QStandardPaths::writableLocation(ort));
}

// The recent-list limit from the options, raised to at least 1, so an option of 0 or a negative
// value still gives 1.
int grenze(const SettingsStore &s)
{
    return qMax(1, int(optionZahl(s, QStringLiteral("RecentAnzahlmax"))));
}

// A label that acts as a button; its clicks are handled on mouse release in eventFilter, which is
// why every such label gets the event filter installed.
QLabel *klickLabel(const QString &text, const QString &tip, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setToolTip(tip);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

} // namespace

// Any number other than 2 becomes 1, so m_nummer is always 1 or 2; object names, label texts,
// tooltips and the recent-list section all depend on it.
Ordnerbereich::Ordnerbereich(int nummer, Fensterteil fenster, QWidget *parent)
    : QWidget(parent), m_nummer(nummer == 2 ? 2 : 1), m_f(fenster)
{
    setObjectName(m_nummer == 1 ? QStringLiteral("Ordnerbereich1") : QStringLiteral("Ordnerbereich2"));
    aufbauen();
}

Ordnerbereich::~Ordnerbereich() = default;

WebView *Ordnerbereich::vorschau() const
{
    return m_web;
}

// Pane 1 uses "Recent_OrdnerAB1" and pane 2 "Recent_OrdnerAB1b"; baumMenue tells the two apart by
// the trailing 'b'.
QString Ordnerbereich::listenAbschnitt() const
{
    return m_nummer == 1 ? QStringLiteral("Recent_OrdnerAB1") : QStringLiteral("Recent_OrdnerAB1b");
}

// Builds all widgets once from the constructor. The timers are created near the end, which works
// because the lambdas that use them run only after construction; sortKnoepfeFaerben runs last
// because it needs the finished button list.
void Ordnerbereich::aufbauen()
{
    auto *haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(2, 2, 2, 2);
    haupt->setSpacing(2);

    // Address panel: LED box, address line, list arrow.
    auto *adresszeile = new QHBoxLayout;
    // Left release opens the folder dialog, right release offers to copy the address line; both
    // are handled in eventFilter.
    m_led = klickLabel(QString(), QStringLiteral("Ordner mit Datei auswählen... / Adresszeile kopieren mit  re. Maustaste"), this);
    m_led->setFixedSize(18, 18);
    m_led->installEventFilter(this);
    m_adresse = new QLineEdit(this);
    m_adresse->setObjectName(QStringLiteral("Adresse"));
    m_adresse->setToolTip(QStringLiteral("Eingabe + Abschlußtaste / Menü"));
    m_listenPfeil = new QToolButton(this);
    m_listenPfeil->setArrowType(Qt::DownArrow);
    m_listenPfeil->setToolTip(QStringLiteral("Liste"));
    m_listenPfeil->installEventFilter(this);
    adresszeile->addWidget(m_led);
    adresszeile->addWidget(m_adresse, 1);
    adresszeile->addWidget(m_listenPfeil);
    haupt->addLayout(adresszeile);
    // Return reads the typed folder; plain typing only refreshes the LED and labels through
    // OrdnerInfos, without listing anything.
    connect(m_adresse, &QLineEdit::returnPressed, this, [this] { OrdnerAlles(); });
    connect(m_adresse, &QLineEdit::textEdited, this, [this] { OrdnerInfos(); });
    // clicked covers the left button and opens the folder dropdown; a right release reaches
    // eventFilter instead and opens the open-list of this pane's recent section.
    connect(m_listenPfeil, &QToolButton::clicked, this, &Ordnerbereich::OrdnerlisteZeigen);

    // Path label, "<" and ">", status label.
    auto *labels = new QHBoxLayout;
    m_pfadLabel = klickLabel(m_nummer == 1 ? QStringLiteral("1.Ordner: ") : QStringLiteral("2.Ordner: "), QString(), this);
    m_zurueck = klickLabel(QStringLiteral("<"), QStringLiteral("rückwärts 1x"), this);
    m_vor = klickLabel(QStringLiteral(">"), QStringLiteral("vorwärts 1x"), this);
    m_status = klickLabel(QStringLiteral("..."), QString(), this);
    // On release, path and status labels re-read the folder, "<" and ">" jump to entries 2 and 3
    // of the pane's recent list.
    for (QLabel *l : {m_pfadLabel, m_zurueck, m_vor, m_status})
        l->installEventFilter(this);
    QFont fett = m_pfadLabel->font();
    fett.setBold(true);
    m_pfadLabel->setFont(fett);
    labels->addWidget(m_pfadLabel);
    labels->addWidget(m_zurueck);
    labels->addWidget(m_vor);
    labels->addWidget(m_status, 1);
    haupt->addLayout(labels);

    auto *teiler = new QSplitter(Qt::Vertical, this);
    m_baum = new QTreeWidget(teiler);
    m_baum->setObjectName(QStringLiteral("Ordnerbaum"));
    m_baum->setHeaderHidden(true);
    m_baum->setIndentation(20);
    connect(m_baum, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *i) { baumKlick(i); });
    m_baum->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_baum, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &p) { baumMenue(m_baum->viewport()->mapToGlobal(p)); });
    // Lazy loading: a drive or folder node gets its children only on first expansion, and only
    // nodes whose key is a path starting with '/' are read; special nodes like SUCHE stay empty.
    connect(m_baum, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *i) {
        const QString key = i->data(0, Qt::UserRole).toString();
        if (key.startsWith(QLatin1Char('/')) && i->childCount() == 0)
            unterordnerAnhaengen(i, key);
    });

    auto *unten = new QWidget(teiler);
    auto *untenLayout = new QVBoxLayout(unten);
    untenLayout->setContentsMargins(0, 0, 0, 0);
    untenLayout->setSpacing(2);
    m_stapel = new QStackedWidget(unten);
    m_modell = new Dateiliste;
    m_liste = DateilistenAnsicht(m_modell, "Dateiliste", m_stapel);
    m_liste->header()->setSectionsClickable(true);
    m_liste->header()->setSortIndicatorShown(false);
    m_liste->installEventFilter(this);
    // Clicking a header sorts the model by that column, and m_kopfAbsteigend flips after each
    // click, so the order alternates ascending and descending.
    connect(m_liste->header(), &QHeaderView::sectionClicked, this, [this](int spalte) {
        // Each click reverses the order.
        const QStringList markiert = markierteNamen();
        m_modell->sort(spalte, m_kopfAbsteigend ? Qt::DescendingOrder : Qt::AscendingOrder);
        m_kopfAbsteigend = !m_kopfAbsteigend;
        QList<int> zeilen;
        for (const QString &n : markiert)
            zeilen << m_modell->zeileVon(n);
        auswahlSetzen(zeilen);
    });
    // A click marks this pane as the one in use and shows the count and size of the selection.
    connect(m_liste, &QTreeView::clicked, this, [this] {
        emit benutzt(m_nummer);
        AnzahlAuswahl();
    });
    // Double-click previews the file at the current row, built as m_ordner plus the row's name.
    connect(m_liste, &QTreeView::doubleClicked, this, [this] { mVorschaufensterWeb(m_ordner + markierteDatei()); });
    m_stapel->addWidget(m_liste);

    // Preview area and its buttons.
    m_vorschauSeite = new QWidget(m_stapel);
    auto *vl = new QVBoxLayout(m_vorschauSeite);
    vl->setContentsMargins(0, 0, 0, 0);
    auto *knoepfe = new QHBoxLayout;
    // Adds each preview button to the knoepfe row, which is put into the page layout after all
    // buttons exist.
    auto knopf = [&](const QString &text, const QString &tip) {
        auto *k = new QPushButton(text, m_vorschauSeite);
        k->setToolTip(tip);
        knoepfe->addWidget(k);
        return k;
    };
    QPushButton *schliessen = knopf(QStringLiteral("&Abbrechen [Esc]"), QString());
    m_dia = knopf(QStringLiteral("Dia"), QStringLiteral("automatisch einlesen  [Esc]=Abbruch [Leertaste]=nächste Datei"));
    QPushButton *loeschen = knopf(QStringLiteral("Die Datei löschen"), QString());
    QPushButton *info = knopf(QStringLiteral("i/ö"), QString());
    m_runter = knopf(QStringLiteral("↓"), QStringLiteral("Abwärts nächste Datei einlesen    [lange Leertaste]=nächste Datei"));
    m_hoch = knopf(QStringLiteral("↑"), QStringLiteral("Aufwärts nächste Datei einlesen"));
    info->installEventFilter(this);
    info->setObjectName(QStringLiteral("InfoOeffnen"));
    vl->addLayout(knoepfe);
    connect(schliessen, &QPushButton::clicked, this, &Ordnerbereich::VorschauSchliessen);
    connect(m_dia, &QPushButton::clicked, this, &Ordnerbereich::diaUmschalten);
    connect(loeschen, &QPushButton::clicked, this, [this] { emit vorschauLoeschenVerlangt(m_nummer); });
    // Shows name, folder, size in bytes and modification time of the previewed file in an
    // information box.
    connect(info, &QPushButton::clicked, this, [this] {
        // Properties: the file's facts in an information box.
        const QFileInfo fi(m_vorschauDatei);
        Frage f;
        f.titel = QString::fromLatin1(kProdukt) + QStringLiteral(" - Info");
        f.zeilen = {fi.fileName(), fi.absolutePath(),
                    ZahlFormat(double(fi.size()), QStringLiteral("###,###0")) + QStringLiteral(" Bytes"),
                    DatumFormat(fi.lastModified(), QStringLiteral("yyyy-mm-dd hh:nn:ss ddd"))};
        f.symbol = Symbol::Information;
        m_f.rahmen.dialoge().frage(f);
    });
    // Down and up step one row and preview that file; DateiBlaettern clamps at the list ends.
    connect(m_runter, &QPushButton::clicked, this, [this] { DateiBlaettern(1); });
    connect(m_hoch, &QPushButton::clicked, this, [this] { DateiBlaettern(-1); });
    m_stapel->addWidget(m_vorschauSeite);
    untenLayout->addWidget(m_stapel, 1);

    // Rename list with its field and buttons.
    m_namenBereich = new QWidget(unten);
    auto *nl = new QVBoxLayout(m_namenBereich);
    nl->setContentsMargins(0, 0, 0, 0);
    auto *nz = new QHBoxLayout;
    // The field starts with the text "NeuerName" as the name template.
    m_neuerName = new QLineEdit(QStringLiteral("NeuerName"), m_namenBereich);
    m_neuerName->setObjectName(QStringLiteral("NeuerName"));
    m_neuerName->setToolTip(QStringLiteral("Neuen Namen eingeben + Abschlusstaste"));
    m_neueN = new QPushButton(QStringLiteral("Neue N."), m_namenBereich);
    m_neueN->setToolTip(QStringLiteral("Dateinamen umbenennen"));
    auto *zu = new QPushButton(QStringLiteral("x"), m_namenBereich);
    zu->setToolTip(m_nummer == 1 ? QStringLiteral("Abbrechen, schliessen") : QStringLiteral("Abbrechen"));
    nz->addWidget(m_neuerName, 1);
    nz->addWidget(m_neueN);
    nz->addWidget(zu);
    m_namensliste = new QListWidget(m_namenBereich);
    m_namensliste->setToolTip(m_nummer == 1
        ? QStringLiteral("Vorschau      (vorhandene Namen werden mit einer Zahlerweiterung umgangen: Name001)    Zeilenklick > Name ins Textfeld")
        : QStringLiteral("Vorschau     Zeilenklick > Name ins Textfeld"));
    nl->addLayout(nz);
    nl->addWidget(m_namensliste);
    m_namenBereich->hide();
    untenLayout->addWidget(m_namenBereich);
    connect(zu, &QPushButton::clicked, this, &Ordnerbereich::NeueNamenEinAus);
    // A non-empty message from NamePruefen blocks the rename: it is shown in the info line and in
    // a box, and umbenennenVerlangt is not emitted.
    connect(m_neueN, &QPushButton::clicked, this, [this] {
        const QString meldung = NamePruefen(m_neuerName->text(), true);
        if (!meldung.isEmpty()) {
            m_f.info(meldung, true);
            Frage f;
            f.titel = QString::fromLatin1(kProdukt);
            f.zeilen = {meldung};
            f.symbol = Symbol::Information;
            m_f.rahmen.dialoge().frage(f);
            return;
        }
        emit umbenennenVerlangt(m_nummer);
    });
    connect(m_neuerName, &QLineEdit::returnPressed, m_neueN, &QPushButton::click);
    // The field turns light red while NamePruefen rejects the text; each keystroke restarts the
    // 2.5 s timer, whose timeout rebuilds the rename preview through namenTakt.
    connect(m_neuerName, &QLineEdit::textEdited, this, [this] {
        const QString meldung = NamePruefen(m_neuerName->text(), true);
        QPalette p = m_neuerName->palette();
        p.setColor(QPalette::Base, meldung.isEmpty() ? palette().color(QPalette::Base) : QColor(255, 192, 192));
        m_neuerName->setPalette(p);
        if (!meldung.isEmpty())
            m_f.info(meldung, true);
        m_namenTimer->start();
    });
    // A clicked preview line puts the name stem of the old file name, kept in UserRole, into the
    // field.
    connect(m_namensliste, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) {
        m_neuerName->setText(Namensstamm(i->data(Qt::UserRole).toString()));
    });

    // Filter row and sort buttons.
    auto *filterzeile = new QHBoxLayout;
    m_filterListenKnopf = new QToolButton(this);
    m_filterListenKnopf->setArrowType(Qt::DownArrow);
    m_filterListenKnopf->setToolTip(QStringLiteral("Liste vergangener Filterzeichen / Öffnen-Liste..."));
    m_filterListenKnopf->installEventFilter(this);
    m_filter = new QLineEdit(QStringLiteral("*.*"), this);
    m_filter->setObjectName(QStringLiteral("Filter"));
    m_filter->setToolTip(m_nummer == 1 ? QStringLiteral("Filter eingeben + Abschlusstaste     (Leerzeichen=*)(Einzelzeichen=?)")
                                       : QStringLiteral("Filter eingeben + Abschlusstaste     (Beispie*.txt, Beis?ie-0?0.txt)"));
    m_filtern = new QPushButton(QStringLiteral("Filtern"), this);
    filterzeile->addWidget(m_filterListenKnopf);
    filterzeile->addWidget(m_filter, 1);
    filterzeile->addWidget(m_filtern);
    // Six buttons whose index is the mode passed to DateienSortieren: 0 A-Z, 1 time, 2 size, 3
    // extension, 4 type, and 5 "▼", which does not sort but shows the marked rows. Buttons 2 and 5
    // also react to a right release in eventFilter.
    const QList<QPair<QString, QString>> sortierung = {
        {QStringLiteral("A-Z"), QString()},
        {QStringLiteral("0:0"), QString()},
        {QStringLiteral("KB"), QStringLiteral("Dateien nach Größe sortiert / Info  1000 KB = 1 MB")},
        {QStringLiteral(".az"), QString()},
        {QStringLiteral("Typ"), QString()},
        {QStringLiteral("▼"), QStringLiteral("zuletzt markierte Zeile im Sichtbereich zeigen / Alles markieren")}};
    for (int i = 0; i < sortierung.size(); ++i) {
        auto *k = new QToolButton(this);
        k->setText(sortierung[i].first);
        k->setToolTip(sortierung[i].second);
        k->setAutoFillBackground(true);
        k->installEventFilter(this);
        filterzeile->addWidget(k);
        m_sortKnoepfe << k;
        // i is captured by value, so each button keeps its own mode.
        connect(k, &QToolButton::clicked, this, [this, i] { DateienSortieren(i); });
    }
    auto *umbenennen = new QToolButton(this);
    umbenennen->setText(QStringLiteral("Ab"));
    umbenennen->setToolTip(QStringLiteral("Dateien umbenennen..."));
    auto *loeschKnopf = new QToolButton(this);
    loeschKnopf->setText(QStringLiteral("×"));
    loeschKnopf->setToolTip(QStringLiteral("Markierte Zeilen löschen"));
    auto *vorschauKnopf = new QToolButton(this);
    vorschauKnopf->setText(QStringLiteral("◻"));
    vorschauKnopf->setToolTip(m_nummer == 1 ? QStringLiteral("Vorschau-Fenster für die markierte Datei  [Strg+V]")
                                            : QStringLiteral("Vorschau-Fenster für die markierte Datei  [Strg+F]"));
    filterzeile->addWidget(umbenennen);
    filterzeile->addWidget(loeschKnopf);
    filterzeile->addWidget(vorschauKnopf);
    connect(umbenennen, &QToolButton::clicked, this, &Ordnerbereich::NeueNamenEinAus);
    connect(loeschKnopf, &QToolButton::clicked, this, [this] { emit loeschenVerlangt(m_nummer); });
    connect(vorschauKnopf, &QToolButton::clicked, this, [this] { mVorschaufensterWeb(m_ordner + markierteDatei()); });
    untenLayout->addLayout(filterzeile);

    // Hidden until FilterlisteZeigen; the filter sits on the viewport because item clicks land
    // there, not on the list widget itself.
    m_filterliste = new QListWidget(unten);
    m_filterliste->setToolTip(QStringLiteral("Eine Filter-Zeile auswählen"));
    m_filterliste->hide();
    m_filterliste->viewport()->installEventFilter(this);
    untenLayout->addWidget(m_filterliste);

    m_anzahl = new QLabel(this);
    m_anzahl->setObjectName(QStringLiteral("Anzahl"));
    untenLayout->addWidget(m_anzahl);
    // The tree gets one part of the splitter height and the lower area three.
    teiler->setStretchFactor(0, 1);
    teiler->setStretchFactor(1, 3);
    haupt->addWidget(teiler, 1);

    connect(m_filter, &QLineEdit::textEdited, this, &Ordnerbereich::filterGetippt);
    connect(m_filter, &QLineEdit::returnPressed, this, &Ordnerbereich::FilterAnwenden);
    connect(m_filtern, &QPushButton::clicked, this, &Ordnerbereich::FilterAnwenden);
    // Focus or press on these fields and the tree emits benutzt in eventFilter, so the controller
    // knows which pane is active.
    for (QWidget *w : {static_cast<QWidget *>(m_adresse), static_cast<QWidget *>(m_filter),
                       static_cast<QWidget *>(m_baum), static_cast<QWidget *>(m_neuerName)})
        w->installEventFilter(this);

    // Delay of the filter field and the rename field: applied after more
    // than two seconds without typing.
    m_filterTimer = new QTimer(this);
    m_filterTimer->setSingleShot(true);
    m_filterTimer->setInterval(2500);
    connect(m_filterTimer, &QTimer::timeout, this, &Ordnerbereich::FilterAnwenden);
    m_namenTimer = new QTimer(this);
    m_namenTimer->setSingleShot(true);
    m_namenTimer->setInterval(2500);
    // The name timer's timeout goes to namenTakt, which rebuilds the rename preview when the panel
    // is open and applies the filter otherwise.
    connect(m_namenTimer, &QTimer::timeout, this, &Ordnerbereich::namenTakt);
    // Slide mode: each file shows for about three seconds.
    m_diaTimer = new QTimer(this);
    // Repeating rather than single-shot, so it fires every 3 s until diaStoppen or the last row.
    m_diaTimer->setInterval(3000);
    connect(m_diaTimer, &QTimer::timeout, this, &Ordnerbereich::diaTakt);
    // Highlights the button of the current m_sortModus from the start.
    sortKnoepfeFaerben();
}

// ---------------------------------------------------------------- listing

QString Ordnerbereich::adresse() const
{
    return m_adresse->text();
}

void Ordnerbereich::setAdresse(const QString &text)
{
    m_adresse->setText(text);
}

QString Ordnerbereich::filter() const
{
    return m_filter->text();
}

void Ordnerbereich::setFilter(const QString &text)
{
    m_filter->setText(text);
}

// The folder part of the trimmed address text, not m_ordner.
QString Ordnerbereich::adressOrdner() const
{
    return OrdnerAusPfad(m_adresse->text().trimmed());
}

// Main entry for reading: the given folder, else the address text, else the documents folder. A
// file path is reduced to its folder and a slash appended. The shared abort flag is cleared first
// so an earlier abort cannot stop this listing.
void Ordnerbereich::OrdnerAlles(const QString &ordner)
{
    QString f = ordner.isEmpty() ? m_adresse->text().trimmed() : ordner;
    if (f.isEmpty())
        f = Dokumentenordner();
    if (QFileInfo(f).isFile())
        f = Ordnerteil(f);
    f = ordnerForm(f);
    m_f.abbruch = false;
    OrdnerEinlesen(f);
    AnzahlDateien();
}

// Called from the listing callback after input arrived: the list is tinted red while the question
// is open and restored afterwards. The abort flag is cleared whatever the answer, and the answer
// is returned so the listing goes on or stops.
bool Ordnerbereich::weiterNachAbbruch(const QString &meldung)
{
    // AbbruchKopierer: the info label, the list red, then WeiterFrage.
    m_f.info(QStringLiteral("Abgebrochen durch Eingabe"), true);
    m_liste->setStyleSheet(QStringLiteral("QTreeView { background: #ffc0c0; }"));
    m_status->setText(QStringLiteral("Neu einlesen?"));
    const bool weiter = WeiterFragen(m_f.rahmen.dialoge(), meldung);
    m_f.abbruch = false;
    m_liste->setStyleSheet(QString());
    if (weiter)
        m_f.info(QStringLiteral("..."), false);
    return weiter;
}

// Lists folder f with the current filter and refreshes everything that depends on it. There is no
// early return, so the wait cursor set at the start is always restored at the end.
void Ordnerbereich::OrdnerEinlesen(const QString &f)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_adresse->setText(f);
    // The slide show and a pending filter timer are stopped so neither fires during the listing;
    // an open rename panel is closed because its preview belongs to the old folder.
    diaStoppen();
    m_filterTimer->stop();
    if (neueNamenOffen())
        NeueNamenEinAus();
    // Visited folders are kept in one string as "@path@" pieces; the '@' on both sides keeps "/a/"
    // from matching inside "/a/b/", and the contains check keeps each folder in it once.
    if (!m_f.besucht.contains(QLatin1Char('@') + f + QLatin1Char('@')))
        m_f.besucht += QLatin1Char('@') + f + QLatin1Char('@');
    m_f.info(QStringLiteral("Einlesen...") + f, false);

    // Clears input that is already waiting, so only keys or clicks made during the listing count
    // as an abort.
    eingabeZuruecksetzen();
    // The callback gets the number of entries read so far and returns whether to go on: true while
    // no abort is set, otherwise the user's answer from weiterNachAbbruch.
    Ordnerlisting l = km::OrdnerEinlesen(f, m_filter->text(), [this](int gelesen) {
        m_f.fortschritt(gelesen);
        // Esc or any other key or click while listing asks whether to go on.
        if (eingabeAnstehend())
            m_f.abbruch = true;
        return !m_f.abbruch || weiterNachAbbruch(QString());
    });
    // m_gelesen is the folder actually listed; OrdnerInfos falls back to it when the address
    // points nowhere.
    m_gelesen = l.ordner;
    OrdnerInfos(l.ordner);
    m_modell->setzen(l.zeilen);
    m_alle = l.alle;
    m_bytes = l.bytes;
    // Mode 5 is not a sort order, so in that case the list is sorted A-Z.
    DateienSortieren(m_sortModus == 5 ? 0 : m_sortModus);
    // Removes the green "pending filter" colour from the Filtern button.
    m_filtern->setStyleSheet(QString());

    // Moves the folder to the front of this pane's recent list, cut to the option limit.
    RecentVorne(m_f.rahmen.store(), listenAbschnitt(), f, grenze(m_f.rahmen.store()));
    OrdnerbaumAufbauen();
    OrdnerbaumFuellen(f);
    m_adresse->setText(f);
    // A folder that does not exist is reported in the info line and in the frame's error list.
    if (!OrdnerVorhanden(f)) {
        m_f.info(QStringLiteral("Nicht bereit: ") + f, true);
        m_f.rahmen.Fehlerliste(QStringLiteral("Nicht bereit: ") + f);
    } else {
        m_f.info(QStringLiteral("..."), false);
    }
    m_f.fortschritt(-1);
    QApplication::restoreOverrideCursor();
}

// Checks a path, the argument or else the address text, and updates LED, status text, m_ordner,
// tooltips and path label. An existing folder gets ORDNER, anything else FRAGEROT. When the path
// is neither folder nor file, m_ordner falls back to the last folder read, e.g. a typed "/nix/"
// shows "Ordnerpfad prüfen" while m_ordner keeps the listed folder. Returns the new m_ordner.
QString Ordnerbereich::OrdnerInfos(const QString &ordner)
{
    QString f = ordner.isEmpty() ? m_adresse->text().trimmed() : ordner;
    m_status->setText(QStringLiteral("Neu einlesen?"));
    if (OrdnerVorhanden(f)) {
        m_ledZustand = QStringLiteral("ORDNER");
    } else {
        m_ledZustand = QStringLiteral("FRAGEROT");
        if (!QFileInfo(f).isFile()) {
            m_status->setText(QStringLiteral("Ordnerpfad prüfen"));
            f = m_gelesen;
        }
    }
    m_led->setPixmap(DateiSymbol(m_ledZustand == QLatin1String("ORDNER") ? QStringLiteral("ORDNER")
                                                                          : QStringLiteral("FRAGEROT")).pixmap(16, 16));
    m_ordner = OrdnerAusPfad(f);
    m_pfadLabel->setToolTip(QStringLiteral("Neu einlesen? ") + m_ordner);
    m_status->setToolTip(QStringLiteral("Neu einlesen? ") + m_ordner);
    m_pfadLabel->setText(pfadText());
    m_pfadLabel->setStyleSheet(QString());
    return m_ordner;
}

// The pane's label followed by the last folder name of m_ordner.
QString Ordnerbereich::pfadText() const
{
    return (m_nummer == 1 ? QStringLiteral("1.Ordner: ") : QStringLiteral("2.Ordner: ")) + LetzterOrdnername(m_ordner);
}

// An empty text restores the normal path label; blau colours the hint blue.
void Ordnerbereich::setPfadHinweis(const QString &text, bool blau)
{
    m_pfadLabel->setText(text.isEmpty() ? pfadText() : text);
    m_pfadLabel->setStyleSheet(blau ? QStringLiteral("color: blue;") : QString());
}

// Shows the visible row count against m_alle and m_bytes from the last listing, in red when no row
// is shown; the text is kept in m_anzahlText for DateienSortieren.
void Ordnerbereich::AnzahlDateien()
{
    const int n = m_modell->rowCount();
    m_anzahlText = AnzahlText(n, m_alle, m_bytes);
    m_anzahl->setText(m_anzahlText);
    m_anzahl->setToolTip(AnzahlTooltip(m_anzahlText, m_bytes));
    m_anzahl->setStyleSheet(n == 0 ? QStringLiteral("color: red;") : QString());
}

// Adds up the sizes of the selected rows and shows count and sum against the visible and total
// counts; red when nothing is selected. The current row is scrolled into view.
void Ordnerbereich::AnzahlAuswahl()
{
    const QModelIndexList zeilen = m_liste->selectionModel()->selectedRows();
    qint64 s = 0;
    for (const QModelIndex &i : zeilen)
        s += m_modell->zeile(i.row()).groesse;
    const int k = int(zeilen.size());
    const QString text = AuswahlText(k, s, m_modell->rowCount(), m_alle);
    m_anzahl->setText(text);
    m_anzahl->setToolTip(AnzahlTooltip(text, s));
    m_anzahl->setStyleSheet(k == 0 ? QStringLiteral("color: red;") : QString());
    if (m_liste->currentIndex().isValid())
        m_liste->scrollTo(m_liste->currentIndex());
}

// The button of the current mode gets the tooltip background colour; DateienSortieren never stores
// mode 5, so the "▼" button is not highlighted by it.
void Ordnerbereich::sortKnoepfeFaerben()
{
    for (int i = 0; i < m_sortKnoepfe.size(); ++i) {
        QPalette p = m_sortKnoepfe[i]->palette();
        p.setColor(QPalette::Button, i == m_sortModus ? QApplication::palette().color(QPalette::ToolTipBase) : QApplication::palette().color(QPalette::Button));
        m_sortKnoepfe[i]->setPalette(p);
    }
}

void Ordnerbereich::DateienSortieren(int modus)
{
    // Mode 5 only refreshes the selection count and scrolls to the last selected row; sort order
    // and m_sortModus stay as they are.
    if (modus == 5) {
        AnzahlAuswahl();
        const QModelIndexList zeilen = m_liste->selectionModel()->selectedRows();
        if (!zeilen.isEmpty())
            m_liste->scrollTo(zeilen.last());
        return;
    }
    const QStringList markiert = markierteNamen();
    m_sortModus = modus;
    m_modell->sortieren(modus);
    // Column 1 takes the width the shown sort column and "Eing." leave.
    for (int c = Dateiliste::Zeit; c <= Dateiliste::Typ; ++c)
        m_liste->setColumnHidden(c, true);
    // Modes 1 to 4 map to the time, size, extension and type column; -1 means no extra column.
    const int gezeigt = modus == 1 ? Dateiliste::Zeit : modus == 2 ? Dateiliste::KB : modus == 3 ? Dateiliste::Endung
                        : modus == 4 ? Dateiliste::Typ : -1;
    // Widths are measured in the current font: seven digits plus 12 for "Eing.", and a full date
    // string plus 16 for any shown extra column, which leaves room for the longest value.
    const int eingang = fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12;
    const int breit = gezeigt > 0 ? fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 00:00:00 Mo")) + 16 : 0;
    if (gezeigt > 0) {
        m_liste->setColumnHidden(gezeigt, false);
        m_liste->setColumnWidth(gezeigt, breit);
    }
    m_liste->setColumnHidden(Dateiliste::Eingang, false);
    m_liste->setColumnWidth(Dateiliste::Eingang, eingang);
    // The name column takes the rest of the viewport but at least 120 pixels, e.g. a 600-pixel
    // viewport with 150 and 60 taken leaves 390.
    m_liste->setColumnWidth(Dateiliste::Name, qMax(120, m_liste->viewport()->width() - breit - eingang));
    // Marked files are found again by name after sorting; names no longer present give -1, which
    // auswahlSetzen skips.
    QList<int> zeilen;
    for (const QString &n : markiert)
        zeilen << m_modell->zeileVon(n);
    auswahlSetzen(zeilen);
    sortKnoepfeFaerben();
    // Puts the last file count back in the label, which may be showing a selection count.
    if (!m_anzahlText.isEmpty()) {
        m_anzahl->setText(m_anzahlText);
        m_anzahl->setStyleSheet(m_modell->rowCount() == 0 ? QStringLiteral("color: red;") : QString());
    }
}

// Removes newlines, e.g. from pasted text, marks the Filtern button green as pending and restarts
// the 2.5 s timer.
void Ordnerbereich::filterGetippt()
{
    QString t = m_filter->text();
    if (t.contains(QLatin1Char('\n')))
        m_filter->setText(t.remove(QLatin1Char('\n')));
    m_filtern->setStyleSheet(QStringLiteral("background: #80ff80;"));
    m_filterTimer->start();
}

void Ordnerbereich::FilterAnwenden()
{
    m_filterTimer->stop();
    const QString f = m_filter->text();
    // m_filterTag is only built here when FilterlisteZeigen has not set it; FilterMerkenNoetig
    // decides against it whether the filter goes to the front of the filter recent list. The tag
    // is cleared after each use so the next call builds it fresh.
    if (m_filterTag.isEmpty())
        m_filterTag = FilterlistenTag(FilterlistenZeilen(m_f.rahmen.store(), grenze(m_f.rahmen.store())));
    if (!f.isEmpty() && FilterMerkenNoetig(m_filterTag, f))
        RecentVorne(m_f.rahmen.store(), QStringLiteral("Recent_FilterDIRizadedu"), f, grenze(m_f.rahmen.store()));
    m_filterTag.clear();
    // Re-reads the folder, and OrdnerEinlesen lists it with the current filter text.
    OrdnerAlles();
}

// Toggles the list of past filters. Each line keeps its section in UserRole for the right-click
// open-list and is styled by kind: remembered ones bold dark blue, used ones blue, others possibly
// bold. The tag is built here so FilterAnwenden can reuse it.
void Ordnerbereich::FilterlisteZeigen()
{
    if (m_filterliste->isVisible()) {
        m_filterliste->hide();
        return;
    }
    const QList<Filterzeile> zeilen = FilterlistenZeilen(m_f.rahmen.store(), grenze(m_f.rahmen.store()));
    m_filterTag = FilterlistenTag(zeilen);
    m_filterliste->clear();
    for (const Filterzeile &z : zeilen) {
        auto *i = new QListWidgetItem(z.text, m_filterliste);
        i->setData(Qt::UserRole, z.abschnitt);
        QFont f = i->font();
        if (z.art == Filterzeile::Merker) {
            f.setBold(true);
            i->setForeground(QColor(0, 0, 128));
        } else if (z.art == Filterzeile::Benutzt) {
            i->setForeground(Qt::blue);
        } else if (z.art == Filterzeile::Fett) {
            f.setBold(true);
        }
        i->setFont(f);
    }
    m_filterliste->show();
    m_filterliste->raise();
}

// Lines are recognised by their text: "Öffnen-Liste..." lines open the open-list of their section
// and leave the list visible, "Aktuellen Filter merken..." is passed on as FILTERMERKEN,
// "[Abbrechen]" only hides, and any other line becomes the filter and is applied at once.
void Ordnerbereich::filterListeKlick(int zeile)
{
    QListWidgetItem *i = m_filterliste->item(zeile);
    if (!i)
        return;
    const QString text = i->text();
    if (text.contains(QStringLiteral("Öffnen-Liste..."))) {
        OeffnenListeStarten(window(), m_f.rahmen.store(), m_f.rahmen.dialoge(), i->data(Qt::UserRole).toString());
        return;
    }
    if (text == QLatin1String("Aktuellen Filter merken...")) {
        m_filterliste->hide();
        emit sonderKnoten(m_nummer, QStringLiteral("FILTERMERKEN"));
        return;
    }
    m_filterliste->hide();
    if (text == QLatin1String("[Abbrechen]"))
        return;
    m_filter->setText(text);
    FilterAnwenden();
}

// ---------------------------------------------------------------- marks

QString Ordnerbereich::markierteDatei() const
{
    // Uses the current row, not the selection; empty when there is no current row.
    const QModelIndex i = m_liste->currentIndex();
    return i.isValid() ? m_modell->name(i.row()) : QString();
}

// Rows are sorted so the names come in list order, whatever order they were clicked in.
QStringList Ordnerbereich::markierteNamen() const
{
    QList<int> zeilen;
    for (const QModelIndex &i : m_liste->selectionModel()->selectedRows())
        zeilen << i.row();
    std::sort(zeilen.begin(), zeilen.end());
    QStringList namen;
    for (int z : zeilen)
        namen << m_modell->name(z);
    return namen;
}

// A snapshot handed to the other side: folder from the address text, filter, all names in list
// order and the marked names.
Bereich Ordnerbereich::bereich() const
{
    Bereich b;
    b.ordner = adressOrdner();
    b.filter = m_filter->text();
    b.zeilen = m_modell->namen();
    b.markiert = markierteNamen();
    // With the preview open, only the previewed file counts as marked.
    if (vorschauOffen())
        b.markiert = {Dateinamenteil(m_vorschauDatei)};
    return b;
}

// Replaces the selection with the given rows over all columns, skipping negative rows. The largest
// row becomes current without changing the selection. Unless sichtbar is given, the view scrolls
// one row below it, capped at the last row, e.g. rows {3,7} of 10 make 7 current and scroll to 8.
void Ordnerbereich::auswahlSetzen(const QList<int> &zeilen, int sichtbar)
{
    QItemSelection auswahl;
    int letzte = -1;
    for (int z : zeilen) {
        if (z < 0)
            continue;
        auswahl.select(m_modell->index(z, 0), m_modell->index(z, Dateiliste::Spaltenzahl - 1));
        letzte = qMax(letzte, z);
    }
    QItemSelectionModel *s = m_liste->selectionModel();
    s->select(auswahl, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (letzte >= 0)
        s->setCurrentIndex(m_modell->index(letzte, 0), QItemSelectionModel::NoUpdate);
    const int zeigen = sichtbar >= 0 ? sichtbar : (letzte >= 0 ? qMin(letzte + 1, m_modell->rowCount() - 1) : -1);
    if (zeigen >= 0)
        m_liste->scrollTo(m_modell->index(zeigen, 0));
}

// Pending input is cleared before selecting all rows.
void Ordnerbereich::AllesMarkieren()
{
    eingabeZuruecksetzen();
    m_liste->selectAll();
    AnzahlAuswahl();
}

// Applies a result picture: when asked, the folder is re-read first, with the new filter set
// before reading. Each named row then gets its symbol, bold and grey state; names not in the list
// are skipped. The selection is replaced only when everything is to be unmarked or some row is
// marked, otherwise it stays.
void Ordnerbereich::zeigen(const Bereichsbild &bild)
{
    if (bild.neuEinlesen) {
        if (!bild.filter.isEmpty())
            m_filter->setText(bild.filter);
        OrdnerAlles(bild.ordner.isEmpty() ? QString() : bild.ordner);
    }
    QList<int> zeilen;
    for (const Zeilenmarke &z : bild.zeilen) {
        const int i = m_modell->zeileVon(z.name);
        if (i < 0)
            continue;
        m_modell->setSymbol(i, z.symbol);
        m_modell->setFett(i, z.fett);
        m_modell->setGrau(i, z.grau);
        if (z.markiert)
            zeilen << i;
        if (z.nameLeeren)
            m_modell->nameLeeren(i);
    }
    if (bild.alleAbwaehlen || !zeilen.isEmpty())
        auswahlSetzen(zeilen);
    AnzahlAuswahl();
}

// Symbols are applied by row position up to the shorter of the symbol list and the model;
// markiert.value gives false past its end. The view scrolls two rows below the first NEU row, e.g.
// NEU at row 4 shows row 6.
void Ordnerbereich::vergleichZeigen(const QList<QString> &symbole, const QList<bool> &markiert)
{
    QList<int> zeilen;
    for (int i = 0; i < symbole.size() && i < m_modell->rowCount(); ++i) {
        m_modell->setSymbol(i, symbole[i]);
        if (markiert.value(i))
            zeilen << i;
    }
    int neu = -1;
    for (int i = 0; i < symbole.size(); ++i)
        if (symbole[i] == QLatin1String("NEU")) {
            neu = i;
            break;
        }
    auswahlSetzen(zeilen, neu >= 0 ? qMin(neu + 2, m_modell->rowCount() - 1) : -1);
    AnzahlAuswahl();
}

// Rows that are marked or bold get the GEMERKT symbol, bold ones also bold text; the view scrolls
// to the last marked row.
void Ordnerbereich::markierungZeigen(const QList<bool> &markiert, const QList<bool> &fett)
{
    QList<int> zeilen;
    for (int i = 0; i < markiert.size() && i < m_modell->rowCount(); ++i) {
        if (markiert[i] || fett.value(i))
            m_modell->setSymbol(i, QStringLiteral("GEMERKT"));
        if (fett.value(i))
            m_modell->setFett(i, true);
        if (markiert[i])
            zeilen << i;
    }
    auswahlSetzen(zeilen, zeilen.isEmpty() ? -1 : zeilen.last());
    AnzahlAuswahl();
}

// ---------------------------------------------------------------- tree

void Ordnerbereich::OrdnerbaumAufbauen()
{
    m_baum->clear();
    auto *wurzel = new QTreeWidgetItem(m_baum, {QStringLiteral("Arbeitsplatz")});
    wurzel->setData(0, Qt::UserRole, QStringLiteral("arbeitsplatz"));
    wurzel->setIcon(0, DateiSymbol(QStringLiteral("ICONARBEITSPLATZ")));
    auto kind = [wurzel](const QString &text, const QString &key, const QString &bild) {
        auto *i = new QTreeWidgetItem(wurzel, {text});
        i->setData(0, Qt::UserRole, key);
        i->setIcon(0, DateiSymbol(bild));
        return i;
    };
    kind(QStringLiteral("Eigene Dateien"), QStringLiteral("MYDOCUMENTS"), QStringLiteral("ICONORDNERSPEZIAL"));
    kind(QStringLiteral("Öffentliche Dateien (alle Benutzer)"), QStringLiteral("MYDOCUMENTSOEFFENTLICH"), QStringLiteral("ICONGRUEN"));
    kind(QStringLiteral("Favoriten Internet"), QStringLiteral("FAVORITES"), QStringLiteral("ICONORDNERSPEZIAL"));
    kind(QStringLiteral("Extern"), QStringLiteral("EXTERN"), QStringLiteral("ICONEXTERN"));
    // The trash is taken from the "Trash/files" folder under the generic data location; hidden
    // entries count too, so any entry at all shows the full icon.
    const QDir papierkorb(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash/files"));
    const bool voll = papierkorb.exists() && !papierkorb.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    kind(QStringLiteral("Papierkorb"), QStringLiteral("PAPIERKORB"),
         voll ? QStringLiteral("ICONPAPIERKORBVOLL") : QStringLiteral("ICONPAPIERKORB"));
    kind(QStringLiteral("Suche"), QStringLiteral("SUCHE"), QStringLiteral("ICONSUCHE"));
    // The drives: the root, the home folder and the mounted volumes the user
    // mounted (removable media, network shares).
    QStringList wurzeln = {QStringLiteral("/"), ordnerForm(QDir::homePath())};
    for (const QStorageInfo &s : QStorageInfo::mountedVolumes()) {
        const QString r = ordnerForm(s.rootPath());
        if (s.isValid() && s.isReady() && (r.startsWith(QLatin1String("/media/")) || r.startsWith(QLatin1String("/mnt/"))
                                           || r.startsWith(QLatin1String("/run/media/"))))
            wurzeln << r;
    }
    // The root, home and mount points can coincide, so duplicates are dropped before nodes are
    // made.
    wurzeln.removeDuplicates();
    for (const QString &r : std::as_const(wurzeln)) {
        const QStorageInfo s(r);
        // The label uses the volume name, else "System" for the root or the last folder name, and
        // "Nicht bereit" when that is empty too.
        QString name = s.name();
        if (name.isEmpty())
            name = r == QLatin1String("/") ? QStringLiteral("System") : LetzterOrdnername(r);
        if (name.isEmpty())
            name = QStringLiteral("Nicht bereit");
        // The file system type prefix picks the network icon, /media and /run/media roots the
        // removable one, anything else the disk icon.
        const bool netz = s.fileSystemType().startsWith("nfs") || s.fileSystemType().startsWith("cifs")
                          || s.fileSystemType().startsWith("smb") || s.fileSystemType().startsWith("fuse.sshfs");
        const bool wechsel = r.startsWith(QLatin1String("/media/")) || r.startsWith(QLatin1String("/run/media/"));
        auto *i = kind(QStringLiteral("(") + r + QStringLiteral(")  [") + name + QLatin1Char(']'), r,
                       netz ? QStringLiteral("ICONNETZWERK") : wechsel ? QStringLiteral("ICONDISKETTE") : QStringLiteral("ICONFESTPLATTE"));
        // The expand indicator is shown before any child exists, so the user can expand and
        // trigger the lazy read.
        i->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    wurzel->setExpanded(true);
    // "Eigene Dateien" is current after every rebuild.
    m_baum->setCurrentItem(wurzel->child(0));
}

void Ordnerbereich::baumMenue(const QPoint &wo)
{
    // The first three folders of each pane's list, then the commands.
    QMenu m(this);
    const SettingsStore &s = m_f.rahmen.store();
    // Entries 1 to 3 of both recent sections become actions carrying their path as data; commands
    // and "[Abbrechen]" carry none, so they never reach the folder branch.
    for (const QString &abschnitt : {QStringLiteral("Recent_OrdnerAB1"), QStringLiteral("Recent_OrdnerAB1b")}) {
        const QString vorsatz = abschnitt.endsWith(QLatin1Char('b')) ? QStringLiteral("2. Ordner  ") : QStringLiteral("1. Ordner  ");
        for (int i = 1; i <= 3; ++i) {
            const QString ordner = s.read(abschnitt, StoredList::schluessel(i));
            if (!ordner.isEmpty())
                m.addAction(vorsatz + ordner)->setData(ordner);
        }
    }
    m.addSeparator();
    QAction *alles = m.addAction(QStringLiteral("Alles markieren  (gefilterte Dateien im Ordner)"));
    QAction *extern_ = m.addAction(QStringLiteral("Ordnerpfad extern öffnen...  bearbeiten"));
    QAction *nachZwei = m.addAction(QStringLiteral("1.Ordnerpfad > 2.Ordnerpfad"));
    QAction *nachEins = m.addAction(QStringLiteral("1.Ordnerpfad < 2.Ordnerpfad"));
    m.addAction(QStringLiteral("[Abbrechen]"));
    QAction *a = m.exec(wo);
    if (!a)
        return;
    if (a == alles)
        AllesMarkieren();
    else if (a == extern_)
        (void)m_f.rahmen.shell().imDateimanagerZeigen(m_ordner + markierteDatei());
    else if (a == nachZwei || a == nachEins)
        emit pfadUebertragen(a == nachZwei);
    else if (!a->data().toString().isEmpty() && OrdnerVorhanden(a->data().toString()))
        OrdnerAlles(a->data().toString());
}

// Adds each real subfolder, symlinks excluded and sorted case-insensitively, as a child with a
// slash-ended path key. The early return keeps a second expansion from adding the children twice.
// Folders found in the visited string get green bold text.
void Ordnerbereich::unterordnerAnhaengen(QTreeWidgetItem *knoten, const QString &ordner)
{
    if (knoten->childCount() > 0)
        return;
    const QStringList namen = QDir(ordner).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QString &n : namen) {
        const QString key = ordner + n + QLatin1Char('/');
        auto *i = new QTreeWidgetItem(knoten, {n});
        i->setData(0, Qt::UserRole, key);
        i->setIcon(0, DateiSymbol(QStringLiteral("ICONORDNER-")));
        i->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        if (m_f.besucht.contains(QLatin1Char('@') + key + QLatin1Char('@'))) {
            i->setForeground(0, kGruen);
            QFont f = i->font(0);
            f.setBold(true);
            i->setFont(0, f);
        }
    }
}

void Ordnerbereich::OrdnerbaumFuellen(const QString &pfad)
{
    const QString p = ordnerForm(pfad);
    // The deepest drive node whose root begins the path.
    QTreeWidgetItem *wurzel = m_baum->topLevelItem(0);
    QTreeWidgetItem *laufwerk = nullptr;
    QString start;
    for (int k = 0; wurzel && k < wurzel->childCount(); ++k) {
        const QString key = wurzel->child(k)->data(0, Qt::UserRole).toString();
        if (key.startsWith(QLatin1Char('/')) && p.startsWith(key) && key.size() > start.size()) {
            laufwerk = wurzel->child(k);
            start = key;
        }
    }
    if (!laufwerk)
        return;
    QTreeWidgetItem *i = laufwerk;
    QString prefix = start;
    // The rest of the path is split into folder names, e.g. "docs/alt/" gives "docs" and "alt";
    // each level is read and expanded on the way down.
    const QStringList teile = p.mid(start.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    unterordnerAnhaengen(i, prefix);
    i->setExpanded(true);
    for (const QString &t : teile) {
        prefix += t + QLatin1Char('/');
        QTreeWidgetItem *naechster = nullptr;
        for (int k = 0; k < i->childCount(); ++k)
            if (i->child(k)->data(0, Qt::UserRole).toString() == prefix)
                naechster = i->child(k);
        // Stops at the first name without a node, such as a symlinked or missing folder; the
        // deepest node reached is made bold and current.
        if (!naechster)
            break;
        i = naechster;
        unterordnerAnhaengen(i, prefix);
        i->setExpanded(true);
    }
    QFont f = i->font(0);
    f.setBold(true);
    i->setFont(0, f);
    m_baum->setCurrentItem(i);
    m_baum->scrollToItem(i);
}

// A click on the root or a node without key rebuilds the tree around m_ordner. The three document
// keys are turned into paths; keys that are still not paths, such as EXTERN, PAPIERKORB and SUCHE,
// are emitted as sonderKnoten for the other side, and paths are read.
void Ordnerbereich::baumKlick(QTreeWidgetItem *item)
{
    emit benutzt(m_nummer);
    QString key = item ? item->data(0, Qt::UserRole).toString() : QString();
    if (key.isEmpty() || key == QLatin1String("arbeitsplatz")) {
        OrdnerbaumAufbauen();
        OrdnerbaumFuellen(m_ordner);
        return;
    }
    if (key == QLatin1String("MYDOCUMENTS"))
        key = Dokumentenordner();
    else if (key == QLatin1String("MYDOCUMENTSOEFFENTLICH"))
        key = standardOrt(QStandardPaths::PublicShareLocation);
    else if (key == QLatin1String("FAVORITES"))
        key = ordnerForm(SonderordnerPfad(6, true));
    if (!key.startsWith(QLatin1Char('/'))) {
        emit sonderKnoten(m_nummer, key);
        return;
    }
    OrdnerAlles(key);
}

// ---------------------------------------------------------------- dropdown and dialogs

void Ordnerbereich::OrdnerlisteZeigen()
{
    SettingsStore &s = m_f.rahmen.store();
    // Fixed entries with their symbol names: the current book's folder, cache, pictures, documents
    // and public folder.
    const QList<QPair<QString, QString>> feste = {
        {Ordnerteil(m_f.rahmen.buch()), QStringLiteral("ORDNEROFFEN")},
        {standardOrt(QStandardPaths::CacheLocation), QStringLiteral("ORDNERKLEIN")},
        {standardOrt(QStandardPaths::PicturesLocation), QStringLiteral("ORDNERGRUEN")},
        {Dokumentenordner(), QStringLiteral("ORDNERGRUEN")},
        {standardOrt(QStandardPaths::PublicShareLocation), QStringLiteral("ORDNERGRUEN")}};
    QMenu m(this);
    QHash<QAction *, Ordnerzeile> zeilen;
    bool festeBegonnen = false;
    for (const Ordnerzeile &z : OrdnerlistenZeilen(s, m_nummer, feste)) {
        // One separator is inserted before the first row that is not a recent entry.
        if (z.art != Ordnerzeile::Eintrag && !festeBegonnen) {
            m.addSeparator();
            festeBegonnen = true;
        }
        // Text after the tab is shown by QMenu in its shortcut column, so paths line up on the
        // right.
        const QString text = z.art == Ordnerzeile::Eintrag || z.art == Ordnerzeile::Fest || z.art == Ordnerzeile::OeffnenListe
                                 ? z.text + QLatin1Char('\t') + z.pfad
                                 : z.text;
        QAction *a = m.addAction(DateiSymbol(z.symbol), text);
        QFont f = a->font();
        f.setBold(z.art == Ordnerzeile::Abbrechen);
        f.setItalic(z.grau);
        a->setFont(f);
        zeilen.insert(a, z);
    }
    QAction *gewaehlt = m.exec(m_adresse->mapToGlobal(QPoint(0, m_adresse->height())));
    if (!gewaehlt)
        return;
    const Ordnerzeile z = zeilen.value(gewaehlt);
    switch (z.art) {
    case Ordnerzeile::OeffnenListe:
        OeffnenListeStarten(window(), s, m_f.rahmen.dialoge(), z.pfad);
        break;
    case Ordnerzeile::Anderer:
        OrdnerDialog();
        break;
    case Ordnerzeile::Abbrechen:
        break;
    // Recent and fixed entries only put the folder into the address and refresh the infos; reading
    // follows on Return.
    default:
        m_adresse->setText(OrdnerAusPfad(z.pfad));
        OrdnerInfos();
    }
}

// Uses a file dialog starting at the address folder, or at the documents folder when that is empty
// or missing; the folder of a chosen file is read, and a cancelled dialog or a non-file does
// nothing.
void Ordnerbereich::OrdnerDialog()
{
    QString start = adressOrdner();
    if (start.isEmpty() || !OrdnerVorhanden(start))
        start = Dokumentenordner();
    DateiFrage d;
    d.titel = QStringLiteral("Ordner öffnen...");
    d.ordner = start;
    d.filter = {QStringLiteral("Alle Dateien (*)")};
    const QString datei = m_f.rahmen.dialoge().datei(d);
    if (!datei.isEmpty() && QFileInfo(datei).isFile())
        OrdnerAlles(Ordnerteil(datei));
}

void Ordnerbereich::OrdnerErstellen()
{
    const QString titel = QString::fromLatin1(kProdukt) + QStringLiteral(" - Neuer Ordner");
    QString name = QStringLiteral("Neuer Ordner");
    if (!m_f.rahmen.dialoge().eingabe(titel, m_ordner + QStringLiteral("  +\n\nNeuen Unterordner erstellen. Ordner-Namen eingeben:"), name)
        || name.isEmpty())
        return;
    // Builds the message boxes of this command; OK/Cancel boxes get button 1 as default.
    auto box = [&](const QStringList &zeilen, Symbol symbol, Knoepfe k = Knoepfe::OK) {
        Frage f;
        f.titel = titel;
        f.zeilen = zeilen;
        f.symbol = symbol;
        f.knoepfe = k;
        f.vorgabe = k == Knoepfe::OKAbbrechen ? 1 : -1;
        return m_f.rahmen.dialoge().frage(f);
    };
    const QString meldung = NamePruefen(name, true);
    if (!meldung.isEmpty()) {
        box({meldung}, Symbol::Information);
        return;
    }
    const QString pfad = m_ordner + name;
    // An existing name, file or folder, stops here before any confirmation.
    if (QFileInfo::exists(pfad)) {
        box({QStringLiteral("Der Ordnername ist schon vorhanden. Vorgang abbrechen."), pfad}, Symbol::Warnung);
        return;
    }
    if (box({QStringLiteral("Ordner erstellen?"), pfad}, Symbol::Frage, Knoepfe::OKAbbrechen) != Antwort::OK)
        return;
    // The errno text of the failed mkdir goes into the box.
    if (!QDir().mkdir(pfad) || !OrdnerVorhanden(pfad)) {
        box({QStringLiteral("Ordner nicht gefunden."), QString::fromLocal8Bit(strerror(errno)), pfad}, Symbol::Information);
        return;
    }
    // The new folder is read with a trailing slash, so the pane moves into it.
    OrdnerAlles(pfad + QLatin1Char('/'));
}

// ---------------------------------------------------------------- preview

bool Ordnerbereich::vorschauOffen() const
{
    return m_stapel->currentWidget() == m_vorschauSeite;
}

// Writes a preview page for pfad into the temporary folder and remembers the file that page shows.
// The web view is made on the first preview only, without scripts, and inserted above the buttons.
// The status shows the file name plus "=ANFANG" or "=ENDE" when the current row is the first or
// last.
void Ordnerbereich::mVorschaufensterWeb(const QString &pfad)
{
    emit benutzt(m_nummer);
    const QString seite = VorschauSeitenPfad(TempOrdner());
    const QString p = VorschauSeiteSchreiben(seite, pfad, TempOrdner());
    if (!m_web) {
        m_web = new WebView(m_vorschauSeite);
        m_web->setObjectName(QStringLiteral("Vorschau"));
        m_web->setSkripte(false);
        m_web->setDialoge(&m_f.rahmen.dialoge());
        static_cast<QVBoxLayout *>(m_vorschauSeite->layout())->insertWidget(0, m_web, 1);
    }
    m_vorschauDatei = p;
    m_stapel->setCurrentWidget(m_vorschauSeite);
    QString status = Dateinamenteil(p);
    const int zeile = m_liste->currentIndex().row();
    if (zeile == 0)
        status += QStringLiteral(" =ANFANG");
    else if (zeile >= 0 && zeile == m_modell->rowCount() - 1)
        status += QStringLiteral(" =ENDE");
    m_status->setText(status);
    m_web->navigieren(seite);
}

// Back to the list: preview file forgotten, slide show stopped, end colours removed and focus
// returned to the current row.
void Ordnerbereich::VorschauSchliessen()
{
    m_stapel->setCurrentWidget(m_liste);
    m_vorschauDatei.clear();
    m_status->setText(QStringLiteral("..."));
    diaStoppen();
    m_hoch->setStyleSheet(QString());
    m_runter->setStyleSheet(QString());
    if (m_liste->currentIndex().isValid())
        m_liste->scrollTo(m_liste->currentIndex());
    m_liste->setFocus();
}

// Moves schritt rows from the current one, clamped into the list; with no current row the start is
// -1, so both directions land on row 0. A button turns red at its end, e.g. with 5 rows, row 4 and
// step +1 stays at 4 with the down button red.
void Ordnerbereich::DateiBlaettern(int schritt)
{
    const int n = m_modell->rowCount();
    if (n == 0)
        return;
    const int jetzt = m_liste->currentIndex().isValid() ? m_liste->currentIndex().row() : -1;
    const int neu = qBound(0, jetzt + schritt, n - 1);
    auswahlSetzen({neu}, neu);
    m_hoch->setStyleSheet(neu == 0 ? QStringLiteral("background: red;") : QString());
    m_runter->setStyleSheet(neu == n - 1 ? QStringLiteral("background: red;") : QString());
    mVorschaufensterWeb(m_ordner + m_modell->name(neu));
}

void Ordnerbereich::diaUmschalten()
{
    // A running slide show is stopped, otherwise started with the Dia button green.
    if (m_diaTimer->isActive()) {
        diaStoppen();
        return;
    }
    m_diaTimer->start();
    m_dia->setStyleSheet(QStringLiteral("background: #80ff80;"));
}

void Ordnerbereich::diaStoppen()
{
    m_diaTimer->stop();
    if (m_dia)
        m_dia->setStyleSheet(QString());
}

// On the last row the slide show stops instead of showing it again.
void Ordnerbereich::diaTakt()
{
    const int jetzt = m_liste->currentIndex().isValid() ? m_liste->currentIndex().row() : -1;
    if (jetzt + 1 >= m_modell->rowCount()) {
        diaStoppen();
        return;
    }
    DateiBlaettern(1);
}

// ---------------------------------------------------------------- rename list

bool Ordnerbereich::neueNamenOffen() const
{
    return m_namenBereich->isVisible() || !m_namenBereich->isHidden();
}

// Opening runs Folder_SystembOrdnerTrueFalse with a callback that shows a path in the system file
// manager; the rename preview is built only when that call returns false. Closing also stops the
// name timer.
void Ordnerbereich::NeueNamenEinAus()
{
    if (m_namenBereich->isHidden()) {
        m_namenBereich->show();
        m_namenBereich->raise();
        if (!Folder_SystembOrdnerTrueFalse(m_ordner, m_f.rahmen.dialoge(),
                                           [this](const QString &t) { (void)m_f.rahmen.shell().imDateimanagerZeigen(t); }))
            NeueNamenVorschau();
        return;
    }
    m_namenBereich->hide();
    m_namenTimer->stop();
    m_status->setText(QStringLiteral("..."));
    m_liste->setFocus();
}

// Builds the preview from the template, the marked names and the names read from m_ordner; each
// line shows the new name, an arrow and the old name, with the old row's symbol, or row 0's if the
// name is not found.
void Ordnerbereich::NeueNamenVorschau()
{
    diaStoppen();
    m_f.info(QStringLiteral("Neue Namen. Bitte warten...  Abbruch mit [Esc]"), false);
    const QStringList markiert = markierteNamen();
    const QList<NeuerName> liste = NeueNamen(m_neuerName->text(), markiert, Namensliste::lesen(m_ordner));
    m_namensliste->clear();
    for (const NeuerName &n : liste) {
        auto *i = new QListWidgetItem(n.neu + QStringLiteral("   ←   ") + n.alt, m_namensliste);
        i->setData(Qt::UserRole, n.alt);
        i->setIcon(DateiSymbol(m_modell->symbol(qMax(0, m_modell->zeileVon(n.alt)))));
    }
    m_status->setText(QStringLiteral("Markiert: %1 von %2, sortiert n. Vorgabe").arg(liste.size()).arg(m_modell->rowCount()));
    m_neueN->setStyleSheet(QStringLiteral("background: #80ff80;"));
    m_f.info(QStringLiteral("..."), false);
}

// Runs when the name timer fires; the rename preview is rebuilt only while the panel is open,
// otherwise the filter is applied.
void Ordnerbereich::namenTakt()
{
    if (neueNamenOffen())
        NeueNamenVorschau();
    else
        FilterAnwenden();
}

// ---------------------------------------------------------------- Esc and events

void Ordnerbereich::abbrechenAnzeigen()
{
    diaStoppen();
    if (vorschauOffen())
        VorschauSchliessen();
    m_filterliste->hide();
    OrdnerInfos(m_gelesen);
}

// Focus or press on a filtered widget marks this pane as used. On the file list, Delete and Return
// are consumed and key release refreshes the count. All click handling waits for mouse release and
// returns true for the widgets it handles.
bool Ordnerbereich::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress)
        emit benutzt(m_nummer);
    if (e->type() == QEvent::KeyPress && o == m_liste) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Delete) {
            emit loeschenVerlangt(m_nummer);
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            mVorschaufensterWeb(m_ordner + markierteDatei());
            return true;
        }
    }
    if (e->type() == QEvent::KeyRelease && o == m_liste)
        AnzahlAuswahl();
    if (e->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(o, e);
    const auto *m = static_cast<QMouseEvent *>(e);
    const bool links = m->button() == Qt::LeftButton;
    if (o == m_led) {
        if (links) {
            OrdnerDialog();
        } else {
            Frage f;
            f.titel = QString::fromLatin1(kProdukt);
            f.zeilen = {m_adresse->text(), QString(), QStringLiteral("Pfadzeile in die Zwischenablage kopieren? (nur Zeile, ohne Inhalt)")};
            f.knoepfe = Knoepfe::OKAbbrechen;
            f.symbol = Symbol::Frage;
            f.vorgabe = 1;
            if (m_f.rahmen.dialoge().frage(f) == Antwort::OK)
                QApplication::clipboard()->setText(m_adresse->text());
        }
        return true;
    }
    if (o == m_pfadLabel || o == m_status) {
        OrdnerAlles();
        DateienSortieren(m_sortModus);
        return true;
    }
    if (o == m_zurueck || o == m_vor) {
        // "<" reads recent entry 2 and ">" entry 3; each read moves its folder to entry 1, so
        // entry 2 is the folder read before.
        const QString ziel = m_f.rahmen.store().read(listenAbschnitt(), StoredList::schluessel(o == m_zurueck ? 2 : 3));
        if (!ziel.isEmpty()) {
            OrdnerAlles(ziel);
            DateienSortieren(m_sortModus);
        }
        return true;
    }
    // A left click arrives through clicked; only the right release is handled here.
    if (o == m_listenPfeil && !links) {
        OeffnenListeStarten(window(), m_f.rahmen.store(), m_f.rahmen.dialoge(), listenAbschnitt());
        return true;
    }
    if (o == m_filterListenKnopf) {
        if (links)
            FilterlisteZeigen();
        else
            OeffnenListeStarten(window(), m_f.rahmen.store(), m_f.rahmen.dialoge(), QStringLiteral("Recent_FilterDIRizadedu"));
        return true;
    }
    // Release over the filter list: left chooses the line, right opens the open-list of the line's
    // section when it has one.
    if (o == m_filterliste->viewport()) {
        const QListWidgetItem *i = m_filterliste->itemAt(m->position().toPoint());
        if (!i)
            return true;
        if (links) {
            filterListeKlick(m_filterliste->row(i));
        } else if (!i->data(Qt::UserRole).toString().isEmpty()) {
            OeffnenListeStarten(window(), m_f.rahmen.store(), m_f.rahmen.dialoge(), i->data(Qt::UserRole).toString());
        }
        return true;
    }
    // Right click on the size button shows the sort and byte-size information; the size check
    // keeps the indexes valid.
    if (!links && m_sortKnoepfe.size() > 5 && o == m_sortKnoepfe[2]) {
        Frage f;
        f.titel = QString::fromLatin1(kProdukt) + QStringLiteral(" - Info");
        f.zeilen = {QStringLiteral("Dateien sortieren von A bis Z, nach Datum+Uhrzeit, nach Dateigröße in KB, nach Dateiformat.Endung, "
                                   "nach Datei-Typ wie Bild oder Text usw., nach Eingangs-Reihenfolge"),
                    QString(), QStringLiteral("Kleine Info zu Bit und Byte bzw. Dateigröße:"),
                    QStringLiteral("1000 KB oder 1024 KB = 1 MB"),
                    QStringLiteral("(je nach Berechnungsgrundlage sind deshalb unterschiedliche Größenangaben möglich)"),
                    QStringLiteral("1.000.000 Bytes = 1.000 KiloBytes = 1 MegaByte"),
                    QStringLiteral("1Bit=Wie Aus/Ein-Lichtschalter 0/1, 1 Byte=8 Bit Datenpäckchen für ein Zeichen wie A,b,c..1,2,3.... "),
                    QStringLiteral("Bilder bestehen aus vielen Pixeln (Bildpunkte). Ein Pixel ist wie ein Byte-Päckchen mit Buchstaben bzw. "
                                   "Zeichen. Bilder sind deshalb wie große Textseiten mit Buchstabensalat und oft viel größer als "
                                   "Text-Dateien ohne Bilder. Tipp: Große Bilder komprimieren oder verkleinern in einem "
                                   "Bildbearbeitsprogramm oder siehe Lumigraf.exe")};
        f.symbol = Symbol::Information;
        m_f.rahmen.dialoge().frage(f);
        return true;
    }
    if (!links && m_sortKnoepfe.size() > 5 && o == m_sortKnoepfe[5]) {
        AllesMarkieren();
        return true;
    }
    // Right click on the i/ö button opens the previewed file through the shell.
    if (!links && o->objectName() == QLatin1String("InfoOeffnen")) {
        (void)m_f.rahmen.shell().oeffnen(m_vorschauDatei);
        return true;
    }
    return QWidget::eventFilter(o, e);
}

} // namespace km
