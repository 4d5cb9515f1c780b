/*
 * Builds and drives the list page of the side panel: a button bar with a search field above a tree
 * view that shows a ListenSeite model read from the memo file. Reading, saving, undo from the
 * backup copy and row edits go through the model, while questions, sounds, progress, the error
 * list and file loading go through the Rahmen window passed in. Typing in the search field filters
 * the rows unless m_feldSperre is set by suchtextSetzen. m_beschaeftigt and m_filterLaeuft keep a
 * read or a filter pass from starting again while one runs. A delegate paints icons, colours and
 * bold face from the model's roles, and one event filter handles keys, right clicks, button
 * releases and resizes.
 */
#include "lists/ui/listenseitefenster.h"
#include "app/befehlsids.h"

#include "base/fehlerliste.h"
#include "base/pfade.h"
#include "app/rahmen.h"
#include "base/uhr.h"
#include "app/befehlstabelle.h"
#include "lists/listendateisuche.h"
#include "lists/listenloeschen.h"
#include "lists/merkliste.h"
#include "settings/storedlist.h"
#include "lists/ui/listensymbole.h"
#include "lists/ui/suchdropdown.h"
#include "base/dialoge.h"
#include "search/suchhilfen.h"
#include "platform/eingabe.h"
#include "platform/richtext/richtextbox.h"
#include "platform/oeffner.h"
#include "platform/shell.h"
#include "accessories/verknuepfungen.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace km {

namespace {

// Store section of the recent list-search texts; the same key feeds the drop-down, sucheMerken and
// the start-up text of the field.
const QString kSucheListe = QStringLiteral("Recent_SucheListe");
// Column widths are computed in twips and converted with this factor, e.g. 4500 twips become 300
// pixels.
constexpr int kTwipsProPixel = 15;

// Title of the plain notices about missing files and folders.
QString produkt() { return QString::fromLatin1(kProdukt); }

// Icons, colours and bold face of the rows come from the model's roles.
class ListenDelegate : public QStyledItemDelegate
{
public:
    // The search field is kept so rows of the Suchfeld colour take the field's current text
    // colour.
    ListenDelegate(QLineEdit *suchfeld, QObject *parent) : QStyledItemDelegate(parent), m_suchfeld(suchfeld) {}

protected:
    // Called for each painted cell, so icons are built once per symbol name and reused from
    // m_bilder.
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        // Only the file column carries an icon; an empty symbol name leaves the cell without
        // decoration.
        if (i.column() == ListenSeite::Datei) {
            const QString s = i.data(ListenSeite::SymbolRolle).toString();
            if (!s.isEmpty()) {
                auto it = m_bilder.find(s);
                if (it == m_bilder.end())
                    it = m_bilder.insert(s, ListenSymbol(s));
                o->icon = it.value();
                o->features |= QStyleOptionViewItem::HasDecoration;
            }
        }
        // An unknown or default colour code leaves the farbe invalid, so the style's normal text
        // colour stays.
        QColor farbe;
        switch (i.data(ListenSeite::FarbeRolle).toInt()) {
        case ListenZeile::Gruen: farbe = QColor(0, 192, 0); break;
        case ListenZeile::Suchfeld: farbe = m_suchfeld->palette().color(QPalette::Text); break;
        case ListenZeile::Grau: farbe = o->palette.color(QPalette::Mid); break;
        default: break;
        }
        if (farbe.isValid())
            o->palette.setColor(QPalette::Text, farbe);
        // Bold rows are the recent files; spaltenAnpassen measures its minimum widths with a bold
        // font for the same reason.
        if (i.data(ListenSeite::FettRolle).toBool())
            o->font.setBold(true);
    }

private:
    QLineEdit *m_suchfeld;
    // Mutable because initStyleOption is const; the cache grows by one entry per distinct symbol
    // name and is never cleared.
    mutable QHash<QString, QIcon> m_bilder;
};

} // namespace

// Order of construction matters: the model exists before the view is given it, and the search
// field exists before the delegate and the drop-down that keep pointers to it.
ListenSeiteFenster::ListenSeiteFenster(Rahmen &form, QWidget *parent) : QWidget(parent), m_form(form)
{
    setObjectName(QStringLiteral("Listenseite"));
    m_modell = new ListenSeite(this);

    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(2);

    // Button bar: insert, " Suche", the search field, its arrow, then the
    // list commands.
    auto *leiste = new QWidget(this);
    leiste->setObjectName(QStringLiteral("Listenleiste"));
    auto *zeile = new QHBoxLayout(leiste);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(2);
    // Builds one bar button; SP_CustomBase stands for "no icon", and a button with empty text
    // shows only its icon. The index ends up in the object name, e.g. index 5 gives "Command2_5".
    auto knopf = [&](int index, const QString &text, const QString &tipp, QStyle::StandardPixmap bild = QStyle::SP_CustomBase) {
        auto *k = new QToolButton(leiste);
        k->setObjectName(QStringLiteral("Command2_%1").arg(index));
        if (!text.isEmpty())
            k->setText(text);
        if (bild != QStyle::SP_CustomBase)
            k->setIcon(style()->standardIcon(bild));
        k->setToolTip(tipp);
        k->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
        // The filter sees every button so right clicks on buttons 0, 5 and 6 and left releases on
        // 0 and 6 reach eventFilter; buttons 0 and 6 have no clicked connection and act only
        // there.
        k->installEventFilter(this); // right clicks
        return k;
    };
    // Indices are fixed and used throughout: 1 remove, 2 save, 3 undo, 4 cancel, 5 drop-down, 6
    // infos; the layout below places them in a different order.
    m_knoepfe.resize(7);
    m_knoepfe[0] = knopf(0, QStringLiteral(">"), QStringLiteral("Markierten Text oder Kopie hier einfügen >"));
    m_knoepfe[1] = knopf(1, QString(), QStringLiteral("Markierte Zeilen entfernen"), QStyle::SP_DialogDiscardButton);
    m_knoepfe[2] = knopf(2, QStringLiteral("Speichern"), QStringLiteral("Liste speichern..."));
    m_knoepfe[3] = knopf(3, QString(), QStringLiteral("Liste rückgängig machen..."), QStyle::SP_ArrowBack);
    m_knoepfe[4] = knopf(4, QStringLiteral("Abbrechen"), QStringLiteral("Liste abbrechen"));
    m_knoepfe[5] = knopf(5, QString(), QStringLiteral("Liste vergangener Suchzeichen / Öffnen-Liste..."), QStyle::SP_ArrowDown);
    m_knoepfe[6] = knopf(6, QStringLiteral("i/ö"), QStringLiteral("Infos zur Datei / Datei öffnen mit Programmauswahl..."));

    // A left click on the label runs the filter and remembers the search (see eventFilter).
    m_suchLabel = new QLabel(QStringLiteral(" Suche"), leiste);
    m_suchLabel->setObjectName(QStringLiteral("Label12"));
    m_suchLabel->setToolTip(QStringLiteral("Suche in Liste (Ordner/Datei, Größe, Zeit)"));
    m_suchLabel->setCursor(Qt::PointingHandCursor);
    m_suchLabel->installEventFilter(this);

    // The field's base colour is the tooltip colour; einlesen turns it light green while reading
    // and sets it back to this colour.
    m_suchfeld = new QLineEdit(leiste);
    m_suchfeld->setObjectName(QStringLiteral("ComboText1"));
    m_suchfeld->setToolTip(QStringLiteral("Suchzeichen eingeben. * = für beliebige Zeichnen"));
    QFont f(QStringLiteral("Arial"), 12);
    f.setBold(true);
    m_suchfeld->setFont(f);
    QPalette p = m_suchfeld->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    m_suchfeld->setPalette(p);
    m_suchfeld->installEventFilter(this);

    zeile->addWidget(m_knoepfe[0]);
    zeile->addWidget(m_suchLabel);
    zeile->addWidget(m_suchfeld, 1);
    zeile->addWidget(m_knoepfe[5]);
    zeile->addWidget(m_knoepfe[1]);
    zeile->addWidget(m_knoepfe[2]);
    zeile->addWidget(m_knoepfe[3]);
    zeile->addWidget(m_knoepfe[6]);
    zeile->addWidget(m_knoepfe[4]);
    spalte->addWidget(leiste);

    m_ansicht = new QTreeView(this);
    m_ansicht->setObjectName(QStringLiteral("ListView1"));
    m_ansicht->setModel(m_modell);
    // The delegate is parented to the view, so it lives as long as the view does.
    m_ansicht->setItemDelegate(new ListenDelegate(m_suchfeld, m_ansicht));
    m_ansicht->setRootIsDecorated(false);
    m_ansicht->setUniformRowHeights(true);
    m_ansicht->setAllColumnsShowFocus(true);
    m_ansicht->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_ansicht->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ansicht->setEditTriggers(QAbstractItemView::NoEditTriggers); // renaming in place is refused
    m_ansicht->setContextMenuPolicy(Qt::CustomContextMenu);
    m_ansicht->header()->setSectionsClickable(true);
    m_ansicht->header()->setStretchLastSection(false);
    m_ansicht->installEventFilter(this);
    spalte->addWidget(m_ansicht, 1);

    // The drop-down fills the search field from the stored list-search texts and takes its width
    // together with button 5.
    m_dropdown = new SuchDropdown(m_suchfeld, form.store(), form.dialoge(), kSucheListe, this);
    m_dropdown->setObjectName(QStringLiteral("ComboListView1"));
    m_dropdown->setBreitenPartner(m_knoepfe[5]);
    m_dropdown->installEventFilter(this);

    // Programmatic text changes go through suchtextSetzen, which raises m_feldSperre so only
    // typing starts a filter pass.
    connect(m_suchfeld, &QLineEdit::textChanged, this, [this] {
        if (!m_feldSperre)
            filtern();
    });
    // Return first stores the text as newest search, then filters with it.
    connect(m_suchfeld, &QLineEdit::returnPressed, this, [this] {
        sucheMerken();
        filtern();
    });
    // Picking an entry goes through setText without the lock, so the choice filters at once.
    connect(m_dropdown, &SuchDropdown::gewaehlt, this, [this](const QString &t) { m_suchfeld->setText(t); });
    connect(m_knoepfe[1], &QToolButton::clicked, this, &ListenSeiteFenster::zeilenEntfernen);
    connect(m_knoepfe[2], &QToolButton::clicked, this, [this] { speichern(); });
    connect(m_knoepfe[3], &QToolButton::clicked, this, &ListenSeiteFenster::rueckgaengig);
    connect(m_knoepfe[4], &QToolButton::clicked, this, &ListenSeiteFenster::abbrechen);
    connect(m_knoepfe[5], &QToolButton::clicked, m_dropdown, &SuchDropdown::umschalten);
    connect(m_ansicht, &QTreeView::doubleClicked, this, [this](const QModelIndex &i) { zeileOeffnen(i.row()); });
    // A right click on a row that is not yet selected selects just that row; a row inside a
    // selection keeps the whole selection for the menu commands. A click on empty space still
    // opens the menu with the current row unchanged.
    connect(m_ansicht, &QTreeView::customContextMenuRequested, this, [this](const QPoint &pos) {
        const QModelIndex i = m_ansicht->indexAt(pos);
        if (i.isValid()) {
            // An empty flags argument means the whole row must be selected in any column.
            if (!m_ansicht->selectionModel()->isRowSelected(i.row(), {}))
                zeileWaehlen(i.row());
            suchtextSetzen(m_modell->zeile(i.row()).name);
        }
        kontextMenue()->popup(m_ansicht->viewport()->mapToGlobal(pos));
    });
    connect(m_ansicht->header(), &QHeaderView::sectionClicked, this, &ListenSeiteFenster::spaltenKlick);
    // A plain click puts the row's name into the field without filtering, e.g. for a later Return
    // or label click.
    connect(m_ansicht, &QTreeView::clicked, this, [this](const QModelIndex &i) {
        // A click puts the row's name into the search field without filtering.
        suchtextSetzen(m_modell->zeile(i.row()).name);
    });

    // At start-up the field holds the last list search.
    suchtextSetzen(form.store().read(kSucheListe, QStringLiteral("Recent01")));
    // Initial widths are computed before the view is shown; the Resize branch of eventFilter
    // recomputes them once the viewport has its real width.
    spaltenAnpassen();
    knoepfeAktualisieren();
}

ListenSeiteFenster::~ListenSeiteFenster() = default;

// Returns nullptr for an index outside 0..6 instead of asserting.
QToolButton *ListenSeiteFenster::knopf(int index) const
{
    return (index >= 0 && index < m_knoepfe.size()) ? m_knoepfe.at(index) : nullptr;
}

// Selected rows in ascending order, one entry per row; an empty list when nothing is selected.
QList<int> ListenSeiteFenster::auswahl() const
{
    QList<int> r;
    for (const QModelIndex &i : m_ansicht->selectionModel()->selectedRows())
        r << i.row();
    std::sort(r.begin(), r.end());
    return r;
}

// The current index wins even if it is not selected; otherwise the lowest selected row, or -1 for
// an empty view.
int ListenSeiteFenster::aktuelleZeile() const
{
    const QModelIndex i = m_ansicht->currentIndex();
    if (i.isValid())
        return i.row();
    const QList<int> a = auswahl();
    return a.isEmpty() ? -1 : a.first();
}

// Out-of-range rows, including -1 from a failed zeileVon lookup, are ignored and the selection
// stays as it was.
void ListenSeiteFenster::zeileWaehlen(int zeile)
{
    if (zeile < 0 || zeile >= m_modell->rowCount())
        return;
    const QModelIndex i = m_modell->index(zeile, 0);
    // Replaces the selection with this single whole row and makes it current, so aktuelleZeile
    // returns it afterwards.
    m_ansicht->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_ansicht->scrollTo(i);
}

QString ListenSeiteFenster::titel(const QString &zusatz) const
{
    return listenTitel(zusatz);
}

// Every error of the page goes to the main window's error list with code 0 and a context naming
// the command.
void ListenSeiteFenster::fehler(const QString &text, const QString &kontext)
{
    m_form.Fehlerliste(Fehlerliste::meldung(0, text, kontext));
}

// Sets the field text while m_feldSperre is up, so textChanged does not start a filter pass.
void ListenSeiteFenster::suchtextSetzen(const QString &text)
{
    m_feldSperre = true;
    m_suchfeld->setText(text);
    m_feldSperre = false;
}

// ---------------------------------------------------------------- reading

bool ListenSeiteFenster::einlesen(const QString &pfad)
{
    // Reads a list into the model, from the memo file when pfad is empty, otherwise from pfad. It
    // returns false while another read runs or when the user cancels the question about unsaved
    // edits. Answering Ja saves first; if that save is declined or fails the reading still goes
    // on, and Nein drops the edits.
    if (m_beschaeftigt)
        return false;
    // 1. Unsaved edits.
    if (m_modell->bearbeitet()) {
        const Antwort a = m_form.dialoge().frage(ListenSeite::neuEinlesenFrage());
        if (a == Antwort::Abbrechen)
            return false;
        if (a == Antwort::Ja)
            speichern();
    }
    // From here the flag blocks new reads and filter passes until the end of the method.
    m_beschaeftigt = true;
    const QString datei = pfad.isEmpty() ? m_form.merkdatei() : pfad;
    // 2. The field turns light green while loading.
    QPalette p = m_suchfeld->palette();
    p.setColor(QPalette::Base, QColor(192, 255, 192));
    m_suchfeld->setPalette(p);

    // 3. Reading; pending input stops it (the rows so far stay, and such a
    // list is never saved over the file).
    eingabeZuruecksetzen();
    // Reading and colouring stop when user input is pending; eingabeZuruecksetzen above clears
    // older input so only new key or mouse input counts.
    const auto abbrechen = [] { return eingabeAnstehend(); };
    // The progress callback forwards percentages to the window's progress bar, which is hidden
    // again after loading.
    const MerklisteGelesen g = MerklisteLesen(datei, abbrechen, [this](int pz) { m_form.Fortschrittsanzeige(pz); });
    if (!g.fehler.isEmpty())
        fehler(g.fehler, QStringLiteral("Merkliste"));

    // 5. Recent and remembered files colour their rows.
    const QStringList zuletzt = Recent_einlesen(m_form.store(), QStringLiteral("3"));
    const QStringList gemerkt = Recent_einlesen(m_form.store(), QStringLiteral("2"));
    // Rows whose paths appear in list 3 or list 2 get their colour or bold face from these two
    // recent lists.
    m_modell->laden(g, zuletzt, gemerkt, abbrechen);
    // A freshly read list counts as unedited, even if the read was stopped early.
    m_modell->setBearbeitet(false);
    m_geladen = true;

    // 4. A large list: the hint in the search field (without filtering).
    if (!m_modell->suchfeldHinweis().isEmpty())
        suchtextSetzen(m_modell->suchfeldHinweis());
    // Widths depend on whether the model now carries the info columns.
    spaltenAnpassen();
    // The new rows are not in any column order, so a sort arrow from an earlier sort is removed.
    m_ansicht->header()->setSortIndicatorShown(false);

    // 8. Field colour, progress bar, buttons.
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    m_suchfeld->setPalette(p);
    m_form.fortschrittVerbergen();
    knoepfeAktualisieren();
    // Cleared before the empty-list message so the page is usable again while that message is
    // open.
    m_beschaeftigt = false;
    // 7. An empty list.
    if (m_modell->rowCount() == 0) {
        // An empty result plays the cancel sound and tells which file gave no rows.
        m_form.Schalterton(QStringLiteral("abgebrochen"));
        m_form.dialoge().frage(ListenSeite::leerMeldung(datei));
    } else {
        m_ansicht->setFocus();
    }
    return true;
}

// Column widths come from ListenSeite::spaltenBreite in twips for the viewport width; a width of
// zero or less hides the column. Example: a viewport of 300 pixels gives 4500 twips, and a
// returned 1500 twips becomes 100 pixels.
void ListenSeiteFenster::spaltenAnpassen()
{
    const bool info = m_modell->mitInfo();
    // Viewports narrower than 200 pixels are treated as 200, so a hidden or squeezed view still
    // gets usable widths.
    const int breite = qMax(200, m_ansicht->viewport()->width()) * kTwipsProPixel;
    QFont fett = m_ansicht->font();
    fett.setBold(true); // rows of recent files are bold
    const QFontMetrics fm(fett);
    for (int c = 0; c < ListenSeite::SpaltenAnzahl; ++c) {
        int w = ListenSeite::spaltenBreite(c, info, breite) / kTwipsProPixel;
        m_ansicht->setColumnHidden(c, w <= 0);
        // The twips of the layout assume a small font: a shown time or size
        // column is at least as wide as its text.
        if (w > 0 && c == ListenSeite::Geaendert)
            w = qMax(w, fm.horizontalAdvance(QStringLiteral("2026-12-31 23:59 Mi")) + 12);
        else if (w > 0 && c == ListenSeite::Groesse)
            w = qMax(w, fm.horizontalAdvance(QStringLiteral("999.999 KB")) + 12);
        // Hidden columns keep their last width; only shown columns are resized.
        if (w > 0)
            m_ansicht->setColumnWidth(c, w);
    }
}

// Refreshes the two buttons whose look depends on state: the save button's colour and the undo
// button's enabled state.
void ListenSeiteFenster::knoepfeAktualisieren()
{
    // "Speichern" light red while the list has unsaved edits.
    QToolButton *s = m_knoepfe[2];
    s->setStyleSheet(m_modell->bearbeitet() ? QStringLiteral("QToolButton { background: rgb(255,192,192); }") : QString());
    // The edit state is also exposed as a dynamic property of the button.
    s->setProperty("bearbeitet", m_modell->bearbeitet());
    // The backup path is read from the options each time, so the button follows a file that
    // appeared or vanished since the last check.
    const QString sicherung = m_form.store().read(QStringLiteral("Optionen"), QStringLiteral("ListeSicherungskopie"));
    m_knoepfe[3]->setEnabled(!sicherung.isEmpty() && QFileInfo(sicherung).isFile());
}

// ---------------------------------------------------------------- saving

bool ListenSeiteFenster::speichern()
{
    // The progress bar is raised before the question and hidden on every return path.
    m_form.Fortschrittsanzeige(30);
    // Any answer other than OK, including closing the box, cancels without writing.
    if (m_form.dialoge().frage(ListenSeite::speichernFrage(m_form.merkdatei())) != Antwort::OK) {
        m_form.fortschrittVerbergen();
        return false;
    }
    // The model writes the memo file with the current time, may use the temp folder, and is handed
    // the store.
    const MerklisteGeschrieben e =
        m_modell->speichern(m_form.merkdatei(), m_form.uhr().jetzt(), TempOrdner(), &m_form.store());
    m_form.fortschrittVerbergen();
    // On failure the edits stay marked, the error goes to the error list and a warning box shows
    // the same text.
    if (!e.ok) {
        fehler(e.fehler, QStringLiteral("Liste speichern"));
        m_form.Schalterton(QStringLiteral("abgebrochen"));
        m_form.dialoge().frage(listenInfo(titel(QStringLiteral("Liste speichern")), {e.fehler}, Symbol::Warnung));
        knoepfeAktualisieren();
        return false;
    }
    // Success: the button loses its red colour because the model no longer counts as edited.
    m_form.Schalterton(QStringLiteral("speichernharfe"));
    knoepfeAktualisieren();
    // The memo file is the open document: offer to load it again.
    if (!m_form.buch().isEmpty() && QFileInfo(m_form.buch()) == QFileInfo(m_form.merkdatei())
        && m_form.dialoge().frage(ListenSeite::neuLadenFrage(m_form.merkdatei())) == Antwort::OK)
        m_form.Dateiladen(m_form.merkdatei());
    return true;
}

// Reloads the list from the backup copy named in the options and leaves it marked as edited, so
// only a later save writes it over the memo file.
void ListenSeiteFenster::rueckgaengig()
{
    const QString sicherung = m_form.store().read(QStringLiteral("Optionen"), QStringLiteral("ListeSicherungskopie"));
    const QFileInfo fi(sicherung);
    // Checked again here because the file can vanish after knoepfeAktualisieren enabled the
    // button.
    if (sicherung.isEmpty() || !fi.isFile()) {
        m_form.dialoge().frage(listenInfo(titel(QString()), {QStringLiteral("Die Sicherungskopie vor dem Speichern (noch) nicht gefunden.")}));
        m_knoepfe[3]->setEnabled(false);
        return;
    }
    m_knoepfe[3]->setEnabled(true);
    // The question shows the current time, the backup path and its modification time; only OK
    // continues.
    if (m_form.dialoge().frage(ListenSeite::rueckgaengigFrage(m_form.uhr().jetzt(), sicherung, fi.lastModified()))
        != Antwort::OK)
        return;
    // The backup becomes the list; "Speichern" makes it the memo file again.
    m_modell->setBearbeitet(false);
    // The flag is cleared first so einlesen does not ask about unsaved edits before reading the
    // backup.
    einlesen(sicherung);
    m_form.Schalterton(QStringLiteral("blubb"));
    // The backup rows now differ from the memo file, so they count as an unsaved edit.
    m_modell->setBearbeitet(true);
    knoepfeAktualisieren();
}

// Returns true when the page may close: nothing edited, the user answered Nein and drops the
// edits, or Ja and the save succeeded. Abbrechen, or a declined or failed save, returns false.
bool ListenSeiteFenster::abbrechenGefragt()
{
    if (!m_modell->bearbeitet())
        return true;
    m_form.Schalterton(QStringLiteral("abgebrochen"));
    const Antwort a = m_form.dialoge().frage(ListenSeite::abbrechenFrage());
    if (a == Antwort::Abbrechen)
        return false;
    if (a == Antwort::Ja)
        return speichern();
    return true;
}

// The search is remembered before the signal, because the controller's handler closes the panel.
void ListenSeiteFenster::abbrechen()
{
    if (!abbrechenGefragt())
        return;
    sucheMerken();
    emit schliessenGewuenscht();
}

// ---------------------------------------------------------------- rows

void ListenSeiteFenster::zeilenEntfernen()
{
    // The model builds the question for the sorted selection; a question with only an OK button is
    // a plain notice, e.g. when nothing can be removed, and nothing changes.
    const QList<int> a = auswahl();
    const Frage f = m_modell->entfernenFrage(a);
    if (f.knoepfe == Knoepfe::OK) {
        m_form.Schalterton(QStringLiteral("abgebrochen"));
        m_form.dialoge().frage(f);
        return;
    }
    // Only OK removes the rows; the buttons are refreshed afterwards because the list is now
    // edited.
    if (m_form.dialoge().frage(f) != Antwort::OK)
        return;
    m_modell->entfernen(a);
    knoepfeAktualisieren();
}

void ListenSeiteFenster::zeilenWiederherstellen()
{
    // Abbrechen stops; otherwise the answer Ja is passed as the flag, Nein as false.
    const Antwort a = m_form.dialoge().frage(ListenSeite::wiederherstellenFrage());
    if (a == Antwort::Abbrechen)
        return;
    m_modell->wiederherstellen(auswahl(), a == Antwort::Ja);
}

// ausMenue is set only by the context menu entry; a double click or Return on a missing file shows
// a notice instead of the open dialog.
void ListenSeiteFenster::zeileOeffnen(int zeile, bool ausMenue)
{
    if (zeile < 0 || zeile >= m_modell->rowCount())
        return;
    const QString pfad = m_modell->zeile(zeile).pfad;
    // A missing file plays the cancel sound on both paths.
    if (!QFileInfo(pfad).isFile()) {
        m_form.Schalterton(QStringLiteral("abgebrochen"));
        if (ausMenue) {
            // The menu entry offers the open dialog in the missing file's folder.
            DateiFrage d;
            d.titel = titel(QStringLiteral("Öffnen"));
            d.ordner = QFileInfo(pfad).absolutePath();
            d.filter = {QStringLiteral("RTF Text (*.rtf)"), QStringLiteral("Textdateien (*.txt)"), QStringLiteral("Alle Dateien (*)")};
            const QString gewaehlt = m_form.dialoge().datei(d);
            if (!gewaehlt.isEmpty())
                m_form.Dateiladen(gewaehlt);
            return;
        }
        Frage f = listenInfo(produkt(), {pfad, QString(), QStringLiteral("Nicht gefunden. Abbrechen."),
                                   QStringLiteral("Tipp: Umbenannt, verschoben, gelöscht, im Papierkorb?")},
                       Symbol::Frage);
        m_form.dialoge().frage(f);
        // The row is marked so the missing file stands out until the next read.
        m_modell->setSymbol(zeile, QStringLiteral("FRAGEROT"));
        return;
    }
    // Loading may change the recent lists and through them the model, so the row index from before
    // is not reused.
    m_form.Dateiladen(pfad);
    // The model may have been read again meanwhile (the row moved).
    const int neu = m_modell->zeileVon(pfad);
    // The mark is set only when the open document is now this path, i.e. the load took effect.
    if (neu >= 0 && m_form.buch() == pfad)
        m_modell->setSymbol(neu, QStringLiteral("GELESEN"));
}

// Unlike zeileOeffnen, the row is marked as read right after the reading-room load is started,
// without checking the result.
void ListenSeiteFenster::imLeseraumOeffnen(int zeile)
{
    if (zeile < 0 || zeile >= m_modell->rowCount())
        return;
    const QString pfad = m_modell->zeile(zeile).pfad;
    if (!QFileInfo(pfad).isFile()) {
        m_form.Schalterton(QStringLiteral("abgebrochen"));
        m_form.dialoge().frage(listenInfo(produkt(), {pfad, QString(), QStringLiteral("Datei nicht vorhanden.")}, Symbol::Frage));
        m_modell->setSymbol(zeile, QStringLiteral("FRAGEROT"));
        return;
    }
    // The documents' reading-room load: the panel opens, shows the path
    // while loading, then the file.
    m_form.DateiladeninLeseraum(pfad);
    m_modell->setSymbol(zeile, QStringLiteral("GELESEN"));
}

// An invalid row, e.g. -1 when nothing is selected, shows the properties of the open document
// instead.
void ListenSeiteFenster::dateiInfos(int zeile)
{
    const QString pfad = zeile >= 0 && zeile < m_modell->rowCount() ? m_modell->zeile(zeile).pfad : m_form.buch();
    DateiEigenschaften(m_form.shell(), pfad);
}

void ListenSeiteFenster::oeffnenMit(int zeile)
{
    if (zeile < 0 || zeile >= m_modell->rowCount())
        return;
    // Errors of the open-with chooser go to the error list, no message box.
    if (const Ergebnis<> r = OeffnenMitAuswahl(m_form.shell(), m_modell->zeile(zeile).pfad); !r)
        fehler(r.fehler().text, QStringLiteral("Liste-Menü"));
}

void ListenSeiteFenster::imOrdnerZeigen(int zeile)
{
    // Same fallback to the open document as dateiInfos; with neither a row nor an open document
    // nothing happens.
    const QString pfad = zeile >= 0 && zeile < m_modell->rowCount() ? m_modell->zeile(zeile).pfad : m_form.buch();
    if (pfad.isEmpty())
        return;
    if (const Ergebnis<> r = m_form.shell().imDateimanagerZeigen(pfad); !r)
        fehler(r.fehler().text, QStringLiteral("Liste-Menü"));
}

// Copies the full path, not only the file name; invalid rows leave the clipboard unchanged.
void ListenSeiteFenster::namenKopieren(int zeile)
{
    if (zeile >= 0 && zeile < m_modell->rowCount())
        QApplication::clipboard()->setText(m_modell->zeile(zeile).pfad);
}

// ---------------------------------------------------------------- finding, deleting, adding

Listendienste ListenSeiteFenster::dienste()
{
    // Bundles the window's services as callbacks for the file search and file deletion helpers, so
    // they need no reference to the page.
    Listendienste d{m_form.dialoge(), m_form.shell(), m_form.merkdatei()};
    d.ton = [this](const QString &ton) { m_form.Schalterton(ton); };
    // A negative value hides the progress bar; zero and above show that value.
    d.fortschritt = [this](int wert) {
        if (wert < 0)
            m_form.fortschrittVerbergen();
        else
            m_form.Fortschrittsanzeige(wert);
    };
    // Each copy of the returned bundle keeps its own saved title: a non-empty text saves the
    // current window title and shows the text, an empty text puts the saved title back.
    d.wartetitel = [this, vorher = QString()](const QString &titel) mutable {
        if (titel.isEmpty()) {
            m_form.fenster()->setWindowTitle(vorher);
        } else {
            vorher = m_form.fenster()->windowTitle();
            m_form.fenster()->setWindowTitle(titel);
        }
    };
    d.fehler = [this](const QString &text, const QString &kontext) { fehler(text, kontext); };
    // Returns false when the folder search command is not visible, so the caller can take another
    // way; otherwise the name becomes the newest search text before the command runs.
    d.ordnersuche = [this](const QString &name) {
        if (!m_form.befehle().sichtbar(ids::mnuOrdnersuche))
            return false;
        // The folder search starts with its newest search text.
        SucheMerken(m_form.store(), name);
        m_form.befehle().ausfuehren(ids::mnuOrdnersuche);
        return true;
    };
    return d;
}

void ListenSeiteFenster::dateiSuchen(int zeile)
{
    const int ersetzt = ListenDateiSuchen(*m_modell, zeile, dienste());
    // A negative result means no row was replaced; otherwise the replaced row is selected and the
    // buttons show the edit.
    if (ersetzt < 0)
        return;
    zeileWaehlen(ersetzt);
    knoepfeAktualisieren();
}

void ListenSeiteFenster::dateiLoeschen()
{
    switch (ListenDateienLoeschen(*m_modell, auswahl(), dienste())) {
    // When the helper reports no files, the info columns are switched on if they are off.
    case Loeschausgang::KeineDateien:
        if (!m_modell->mitInfo())
            infoSpalten(2);
        break;
    case Loeschausgang::Geloescht:
        knoepfeAktualisieren();
        break;
    case Loeschausgang::Abgebrochen:
        break;
    }
}

// Offers to add file names from a folder: the folder of the current row, or, when that is missing,
// the open document's folder or the home folder. Ja reads the offered folder, Nein lets the user
// choose one, Abbrechen stops.
void ListenSeiteFenster::ordnerAufnehmen()
{
    const int z = aktuelleZeile();
    // With no current row the folder is empty, which isDir rejects, so the message shows the
    // not-found lines and the fallback folder.
    QString ordner = z >= 0 ? QFileInfo(m_modell->zeile(z).pfad).absolutePath() : QString();
    const QString aktuell = m_form.buch().isEmpty() ? QDir::homePath() : QFileInfo(m_form.buch()).absolutePath();
    QStringList zeilen{ordner};
    if (!QFileInfo(ordner).isDir())
        zeilen = QStringList{ordner, QStringLiteral("Ordner nicht gefunden!"), QString(), QStringLiteral("Aktuell: ") + aktuell};
    zeilen << QString() << QStringLiteral("Ja = Dateien einlesen (*.rtf;*.txt)") << QString()
           << QStringLiteral("Nein = Ordner wählen...");
    const Antwort a = m_form.dialoge().frage(listenFrage(produkt(), zeilen, Knoepfe::JaNeinAbbrechen));
    if (a == Antwort::Abbrechen)
        return;
    if (a == Antwort::Nein) {
        // The chooser starts in the offered folder if it exists, else in the fallback folder;
        // cancelling it returns an empty path and stops.
        ordner = m_form.dialoge().ordner(QStringLiteral("Ordner auswählen:"), QFileInfo(ordner).isDir() ? ordner : aktuell);
        if (ordner.isEmpty())
            return;
    }
    // A folder that still does not exist, e.g. the missing one after Ja, falls back to the current
    // folder.
    if (!QFileInfo(ordner).isDir())
        ordner = aktuell;
    // New rows are appended after the old ones: with 10 rows and 3 added, the view scrolls to row
    // 10, the first new one.
    const int vorher = m_modell->rowCount();
    if (m_modell->ordnerAufnehmen(ordner) > 0)
        m_ansicht->scrollTo(m_modell->index(vorher, 0));
}

// ---------------------------------------------------------------- columns, sorting, filter

void ListenSeiteFenster::infoSpalten(int modus)
{
    // modus 2 switches the info columns on, modus 0 toggles them, any other value switches them
    // off. Example: modus 0 with info columns shown switches them off.
    const bool an = modus == 2 || (modus == 0 && !m_modell->mitInfo());
    if (an) {
        // Filling the info columns can be stopped by new input, as when reading.
        eingabeZuruecksetzen();
        m_modell->infoFuellen(m_form.uhr().jetzt().date(), [] { return eingabeAnstehend(); });
    } else {
        m_modell->setMitInfo(false);
        // Switching off only changes the model flag, so the header is told to redraw all its
        // columns.
        emit m_modell->headerDataChanged(Qt::Horizontal, 0, ListenSeite::SpaltenAnzahl - 1);
    }
    spaltenAnpassen();
}

// Sorts by the clicked column and keeps the current file selected by its path across the
// reordering.
void ListenSeiteFenster::spaltenKlick(int spalte)
{
    const int z = aktuelleZeile();
    const QString pfad = z >= 0 ? m_modell->zeile(z).pfad : QString();
    // When the model does not sort by this column, the click toggles the info columns instead and
    // no sort arrow is shown.
    if (!m_modell->sortierenNach(spalte)) {
        infoSpalten(0);
        return;
    }
    m_ansicht->header()->setSortIndicatorShown(true);
    // The arrow follows the direction the model chose, which can flip on repeated clicks.
    m_ansicht->header()->setSortIndicator(spalte, m_modell->absteigend() ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (!pfad.isEmpty())
        zeileWaehlen(m_modell->zeileVon(pfad));
}

// Filters the rows with the field text. A call while a pass runs only sets m_filterNochmal; the
// running pass then repeats with the newest text until no further request arrived or the view is
// hidden.
void ListenSeiteFenster::filtern()
{
    // Only while the list is shown; typing during a long pass stops it and
    // the newest text runs again.
    if (!m_ansicht->isVisible() || m_beschaeftigt)
        return;
    if (m_filterLaeuft) {
        m_filterNochmal = true;
        return;
    }
    // Pending input stops the current pass, and the textChanged that comes with that input
    // requests the next one.
    m_filterLaeuft = true;
    do {
        m_filterNochmal = false;
        eingabeZuruecksetzen();
        const qint64 n = m_modell->filtern(m_suchfeld->text(), [] { return eingabeAnstehend(); });
        // Scrolls to the top only when the pass returned a count of zero or more and rows remain.
        if (n >= 0 && m_modell->rowCount() > 0)
            m_ansicht->scrollTo(m_modell->index(0, 0));
    } while (m_filterNochmal && m_ansicht->isVisible());
    // Filtering reorders nothing by column, so a shown sort arrow would be misleading.
    m_ansicht->header()->setSortIndicatorShown(false);
    m_filterLaeuft = false;
}

// Adds the field text to the recent list-search texts; called on Return, on closing the panel and
// on a click on the label.
void ListenSeiteFenster::sucheMerken()
{
    const QString t = m_suchfeld->text();
    // The program's own hint in the field is no search word.
    if (t.isEmpty() || t == m_modell->suchfeldHinweis())
        return;
    // A failed store write goes to the error list, the drop-down is still re-read.
    if (const Ergebnis<> r = RecentHinzufuegen(m_form.store(), kSucheListe, t); !r)
        fehler(r.fehler().zeile(), QStringLiteral("Suchen Liste"));
    m_dropdown->neuLesen();
    // Re-reading the drop-down can change the field; the text is put back without filtering.
    if (m_suchfeld->text() != t)
        suchtextSetzen(t);
}

// Right click (links false) puts the clipboard text into the field as it is. Left click takes the
// editor's selected text, or the clipboard when nothing is selected, and turns it into a wildcard
// pattern.
void ListenSeiteFenster::einfuegeKnopf(bool links)
{
    const QString ablage = QApplication::clipboard()->text();
    if (!links) {
        m_suchfeld->setText(ablage);
        return;
    }
    QString t = m_form.Text1() ? m_form.Text1()->textCursor().selectedText() : QString();
    if (t.isEmpty())
        t = ablage;
    // Selected text from a QTextCursor separates paragraphs with U+2029; these become spaces so
    // the field holds one line.
    t.replace(QChar::ParagraphSeparator, QLatin1Char(' '));
    // At most 20 characters between stars, e.g. "Hallo Welt" gives "*Hallo Welt*"; empty text
    // gives "*?*".
    m_suchfeld->setText(t.isEmpty() ? QStringLiteral("*?*") : QLatin1Char('*') + t.left(20) + QLatin1Char('*'));
}

// ---------------------------------------------------------------- context menu, keys, clicks

QMenu *ListenSeiteFenster::kontextMenue()
{
    // Built on the first request and reused, so connections and actions are created once.
    if (m_menue)
        return m_menue;
    m_menue = new QMenu(this);
    m_menue->setObjectName(QStringLiteral("Maus"));
    // Each entry's object name is its caption, which keeps entries findable by text.
    auto eintrag = [this](const QString &text, std::function<void()> f) {
        QAction *a = m_menue->addAction(text);
        a->setObjectName(text);
        connect(a, &QAction::triggered, this, [f] { f(); });
        return a;
    };
    // A caption taken literally ("&" only where a mnemonic is meant).
    eintrag(QStringLiteral("Ö&ffnen im Hauptfenster"), [this] { zeileOeffnen(aktuelleZeile(), true); });
    eintrag(QStringLiteral("Öffnen im [Lesefenster]"), [this] { imLeseraumOeffnen(aktuelleZeile()); });
    eintrag(QStringLiteral("Datei-Infos"), [this] { dateiInfos(aktuelleZeile()); });
    QAction *album = eintrag(QStringLiteral("Album          (Ordnerinhalte)"), [this] {
        m_form.befehle().ausfuehren(ids::mnuAlbum);
    });
    eintrag(QStringLiteral("Mehr Info-Spalten Ein/Aus"), [this] { infoSpalten(0); });
    m_menue->addSeparator();
    eintrag(QStringLiteral("Zeilen ausschneiden..."), [this] { zeilenEntfernen(); });
    eintrag(QStringLiteral("Zeilen wiederherstellen..."), [this] { zeilenWiederherstellen(); });
    eintrag(QStringLiteral("Merk-Liste neu einlesen"), [this] { einlesen(); });
    m_menue->addSeparator();
    eintrag(QStringLiteral("Datei im Ordner...                 bearbeiten"), [this] { imOrdnerZeigen(aktuelleZeile()); });
    eintrag(QStringLiteral("Datei suchen..."), [this] { dateiSuchen(aktuelleZeile()); });
    eintrag(QStringLiteral("Datei-Namen kopieren       (>Zwischenablage)"), [this] { namenKopieren(aktuelleZeile()); });
    eintrag(QStringLiteral("Datei löschen...                 (>Papierkorb)"), [this] { dateiLoeschen(); });
    // The shortcut of the selected file; item k is location k + 1 (the
    // recent-documents place has no counterpart here and stays hidden).
    QMenu *symbole = m_menue->addMenu(QStringLiteral("Datei-Verknüpfung erstellen/entfernen"));
    symbole->setObjectName(QStringLiteral("DateiVerknuepfung"));
    // Six shortcut locations, one action each; location 4 is created but hidden.
    for (int ort = 1; ort <= 6; ++ort) {
        QAction *a = symbole->addAction(DokumentSymbolText(ort));
        a->setObjectName(a->text());
        a->setVisible(ort != 4);
        connect(a, &QAction::triggered, this, [this, ort] {
            const int zeile = aktuelleZeile();
            if (zeile < 0)
                return;
            SymbolDienste d{m_form.dialoge(), m_form.shell(), [this](const QString &t) { m_form.Schalterton(t); },
                            [this](const QString &z) { m_form.Fehlerliste(z); }};
            DokumentSymbol(d, m_modell->zeile(zeile).pfad, ort);
        });
    }
    m_menue->addSeparator();
    eintrag(QStringLiteral("Merk-Liste als Datei öffnen...     (inkl. Protokoll Datei-Startzeiten)"), [this] {
        if (!m_form.merkdatei().isEmpty())
            m_form.Dateiladen(m_form.merkdatei());
    });
    eintrag(QStringLiteral("Weitere Dateinamen in die Merkliste aufnehmen *.rtf;*.txt  (Ordner wählen...)"),
            [this] { ordnerAufnehmen(); });
    eintrag(QStringLiteral("Öffnen-Liste...                  Suchzeichen"), [this] { m_dropdown->oeffnenListe(); });
    // Before each showing: the album entry follows the command's visibility and the row-dependent
    // entries are enabled only when a current row exists.
    connect(m_menue, &QMenu::aboutToShow, this, [this, album] {
        // The album window belongs to a part of the program that may be missing.
        album->setVisible(m_form.befehle().sichtbar(ids::mnuAlbum));
        const bool zeile = aktuelleZeile() >= 0;
        // Entries are matched by caption prefix, so renaming one of these captions also needs this
        // test changed.
        for (QAction *a : m_menue->actions())
            if (a->text().startsWith(QLatin1String("Ö&ffnen")) || a->text().startsWith(QLatin1String("Öffnen im"))
                || a->text().startsWith(QLatin1String("Datei suchen")) || a->text().startsWith(QLatin1String("Datei-Namen")))
                a->setEnabled(zeile);
    });
    return m_menue;
}

// Delete and Return are taken from the view; mouse releases drive the label, the search field and
// the bar buttons; resizing the view recomputes the column widths.
bool ListenSeiteFenster::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_ansicht && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Delete) {
            zeilenEntfernen();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            zeileOeffnen(aktuelleZeile());
            return true;
        }
    } else if (e->type() == QEvent::MouseButtonRelease) {
        auto *m = static_cast<QMouseEvent *>(e);
        // A hint containing "(Tipp:" is cleared on release; the event still goes on to the field.
        if (o == m_suchfeld && m_suchfeld->text().contains(QLatin1String("(Tipp:"))) {
            m_suchfeld->clear();
        } else if (o == m_suchLabel && m->button() == Qt::LeftButton) {
            // Filters with the current text first, then stores it as the newest search.
            filtern();
            sucheMerken();
            return true;
        } else if (m->button() == Qt::RightButton) {
            if (o == m_knoepfe[0]) {
                einfuegeKnopf(false);
                return true;
            }
            if (o == m_knoepfe[5]) {
                m_dropdown->oeffnenListe();
                return true;
            }
            if (o == m_knoepfe[6]) {
                oeffnenMit(aktuelleZeile());
                return true;
            }
        } else if (m->button() == Qt::LeftButton) {
            // The release counts only inside the button, so pressing and dragging off the button
            // cancels the action.
            if (o == m_knoepfe[0] && m_knoepfe[0]->rect().contains(m->position().toPoint())) {
                einfuegeKnopf(true);
            } else if (o == m_knoepfe[6] && m_knoepfe[6]->rect().contains(m->position().toPoint())) {
                dateiInfos(aktuelleZeile());
            }
        }
    } else if (o == m_ansicht && e->type() == QEvent::Resize) {
        spaltenAnpassen();
    }
    // Unhandled events, including the button releases handled above, go on to their widget as
    // usual.
    return QWidget::eventFilter(o, e);
}

} // namespace km
