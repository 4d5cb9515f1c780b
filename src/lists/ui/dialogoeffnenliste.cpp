/*
 * Window for OeffnenListe, held as one shared dialog in g_instanz. starten hands the section to
 * the model and sizes the columns. Each button, checkbox or selection change calls the model, then
 * anzeigen rebuilds the tree from the model's rows, so the tree never holds state of its own.
 * m_fuellen blocks selection signals while the tree is rebuilt. OeffnenListeStarten falls back to
 * message-box questions when the window does not stay visible.
 */
#include "lists/ui/dialogoeffnenliste.h"
#include "lists/ui/listenbote.h"
#include "lists/ui/listensymbole.h"

#include "settings/settingsstore.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace km {

namespace {

// Because the dialog deletes itself on close, the QPointer turns null then and the next holen
// builds a new dialog.
QPointer<DialogOeffnenListe> g_instanz;

QIcon symbolBild(const QString &name)
{
    // A kept row shows the green light also when the model names none.
    return ListenSymbol(name.isEmpty() ? QStringLiteral("ICONLEDGRUEN") : name);
}

} // namespace

DialogOeffnenListe::DialogOeffnenListe(SettingsStore &store, QWidget *parent)
    : QDialog(parent), m_store(store), m_modell(store)
{
    setObjectName(QStringLiteral("DialogOeffnenListe"));
    setWindowTitle(OeffnenListe::standardFensterTitel());
    setModal(false);
    // Closing with Abbrechen deletes the dialog; changes not yet taken over are lost.
    setAttribute(Qt::WA_DeleteOnClose);
    if (parent)
        setWindowIcon(parent->windowIcon());
    resize(760, 520);

    m_titel = new QLabel(this);
    m_titel->setObjectName(QStringLiteral("titel"));
    m_titel->setAlignment(Qt::AlignCenter);
    QFont f = m_titel->font();
    f.setBold(true);
    m_titel->setFont(f);
    m_titel->setWordWrap(true);

    m_liste = new QTreeWidget(this);
    m_liste->setObjectName(QStringLiteral("liste"));
    m_liste->setRootIsDecorated(false);
    m_liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Sorting stays off: row order must match the model's row indices, which selection and moves
    // are passed by.
    m_liste->setSortingEnabled(false);
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->viewport()->setCursor(Qt::PointingHandCursor);
    connect(m_liste, &QTreeWidget::itemSelectionChanged, this, &DialogOeffnenListe::auswahlGeaendert);

    auto *hochKnopf = new QPushButton(this);
    hochKnopf->setObjectName(QStringLiteral("hoch"));
    hochKnopf->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    hochKnopf->setToolTip(QStringLiteral("markierte Zeile hochrücken"));
    auto *rangKnopf = new QPushButton(QStringLiteral("R A N G"), this);
    rangKnopf->setObjectName(QStringLiteral("rang"));
    rangKnopf->setToolTip(QStringLiteral("aktuelle Zeile hervorheben"));
    auto *runterKnopf = new QPushButton(this);
    runterKnopf->setObjectName(QStringLiteral("runter"));
    runterKnopf->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    runterKnopf->setToolTip(QStringLiteral("markierte Zeile runterrücken"));
    connect(hochKnopf, &QPushButton::clicked, this, &DialogOeffnenListe::hoch);
    connect(rangKnopf, &QPushButton::clicked, this, &DialogOeffnenListe::rang);
    connect(runterKnopf, &QPushButton::clicked, this, &DialogOeffnenListe::runter);
    m_reihenKnoepfe = new QWidget(this);
    auto *spalte = new QVBoxLayout(m_reihenKnoepfe);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addStretch();
    spalte->addWidget(hochKnopf);
    spalte->addWidget(rangKnopf);
    spalte->addWidget(runterKnopf);
    spalte->addStretch();
    m_reihenKnoepfe->hide();

    m_tipp = new QLabel(OeffnenListe::tippZeile(), this);

    m_reihenfolge = new QCheckBox(QStringLiteral("Reihenfolge ändern"), this);
    m_reihenfolge->setObjectName(QStringLiteral("reihenfolge"));
    connect(m_reihenfolge, &QCheckBox::toggled, this, &DialogOeffnenListe::setReihenfolge);

    auto *entfernen = new QPushButton(this);
    entfernen->setObjectName(QStringLiteral("alleEntfernen"));
    entfernen->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    entfernen->setToolTip(QStringLiteral("Alle Zeilen entfernen?"));
    auto *wieder = new QPushButton(this);
    wieder->setObjectName(QStringLiteral("alleWiederherstellen"));
    wieder->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    wieder->setToolTip(QStringLiteral("Alle Zeilen wiederherstellen?"));
    m_uebernehmen = new QPushButton(QStringLiteral("Übernehmen"), this);
    m_uebernehmen->setObjectName(QStringLiteral("uebernehmen"));
    m_uebernehmen->setToolTip(QStringLiteral("Liste übernehmen?"));
    m_uebernehmen->setAutoDefault(false);
    m_abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    m_abbrechen->setObjectName(QStringLiteral("abbrechen"));
    m_abbrechen->setAutoDefault(false);
    connect(entfernen, &QPushButton::clicked, this, &DialogOeffnenListe::alleEntfernen);
    connect(wieder, &QPushButton::clicked, this, &DialogOeffnenListe::alleWiederherstellen);
    connect(m_uebernehmen, &QPushButton::clicked, this, &DialogOeffnenListe::uebernehmen);
    connect(m_abbrechen, &QPushButton::clicked, this, &QDialog::close);

    auto *mitte = new QHBoxLayout;
    mitte->addWidget(m_reihenKnoepfe);
    mitte->addWidget(m_liste, 1);
    auto *unten = new QHBoxLayout;
    unten->addWidget(m_reihenfolge);
    for (QPushButton *k : {entfernen, wieder, m_uebernehmen, m_abbrechen})
        unten->addWidget(k, 1);
    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(m_titel);
    haupt->addLayout(mitte, 1);
    haupt->addWidget(m_tipp);
    haupt->addLayout(unten);

    // Focus starts on Abbrechen, and Tab goes from there into the list.
    setTabOrder(m_abbrechen, m_liste);
    m_abbrechen->setFocus();
}

DialogOeffnenListe *DialogOeffnenListe::instanz()
{
    return g_instanz.data();
}

DialogOeffnenListe *DialogOeffnenListe::holen(SettingsStore &store, QWidget *parent)
{
    // A dialog bound to another store is replaced.
    if (!g_instanz || &g_instanz->m_store != &store)
        g_instanz = new DialogOeffnenListe(store, parent);
    return g_instanz.data();
}

void DialogOeffnenListe::starten(const QString &abschnitt, const QString &fensterTitel, const QString &titel)
{
    m_modell.starten(abschnitt, fensterTitel, titel);
    setWindowTitle(m_modell.fensterTitel());
    m_titel->setText(m_modell.titel());
    m_reihenfolge->setEnabled(m_modell.reihenfolgeErlaubt());
    // An undo list forces the checkbox off; the model then gets the checkbox state, and it refuses
    // reorder mode for such lists anyway.
    if (!m_modell.reihenfolgeErlaubt())
        m_reihenfolge->setChecked(false);
    m_modell.setReihenfolge(m_reihenfolge->isChecked());

    m_liste->setHeaderLabels(OeffnenListe::spaltenKoepfe(abschnitt));
    anzeigen();
    // Column 1 gets the width of 'x' times the longest value, counting at least 40 and at most
    // 1000 characters.
    int laengste = 40;
    for (const OeffnenZeile &z : m_modell.zeilen())
        laengste = qMax(laengste, int(z.wert.size()));
    const int x = m_liste->fontMetrics().horizontalAdvance(QLatin1Char('x'));
    m_liste->setColumnWidth(0, qMax(120, m_liste->viewport()->width() - 70));
    m_liste->setColumnWidth(1, x * qMin(laengste, 1000));
    m_liste->setColumnWidth(2, 130);
    // Columns 3 to 5 (section, numbered text, original key) stay in the items but are hidden.
    for (int c = 3; c <= 5; ++c)
        m_liste->setColumnHidden(c, true);
}

void DialogOeffnenListe::anzeigen(int auswahl)
{
    // clear and setSelected would emit itemSelectionChanged; the flag makes auswahlGeaendert
    // ignore those signals so the rebuild does not re-mark rows.
    m_fuellen = true;
    m_liste->clear();
    const auto &zeilen = m_modell.zeilen();
    QList<QTreeWidgetItem *> items;
    items.reserve(zeilen.size());
    for (const OeffnenZeile &z : zeilen) {
        auto *item = new QTreeWidgetItem(
            QStringList{z.anzeige, z.wert, z.schluessel, z.abschnitt, z.liste, z.anfangsschluessel});
        item->setIcon(0, symbolBild(z.symbol));
        item->setData(0, Qt::UserRole, z.symbol);
        items << item;
    }
    m_liste->addTopLevelItems(items);
    // In reorder mode only the row given by auswahl becomes current, as after hoch or runter;
    // otherwise the selection shows which rows are marked.
    if (m_modell.reihenfolge()) {
        if (auswahl >= 0 && auswahl < items.size()) {
            m_liste->setCurrentItem(items.at(auswahl));
            m_liste->scrollToItem(items.at(auswahl));
        }
    } else {
        for (int i = 0; i < zeilen.size(); ++i)
            items.at(i)->setSelected(zeilen.at(i).markiert);
    }
    m_fuellen = false;
    knopfFarbe();
}

void DialogOeffnenListe::auswahlGeaendert()
{
    // In reorder mode selection only picks the row to move.
    if (m_fuellen || m_modell.reihenfolge())
        return;
    QList<int> ausgewaehlt;
    // Indexes are positions in the tree, which match model rows because both keep the same order.
    for (QTreeWidgetItem *item : m_liste->selectedItems())
        ausgewaehlt << m_liste->indexOfTopLevelItem(item);
    m_modell.markieren(ausgewaehlt);
    // Only texts and icons change; the items and the selection stay.
    m_fuellen = true;
    const auto &zeilen = m_modell.zeilen();
    for (int i = 0; i < zeilen.size() && i < m_liste->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_liste->topLevelItem(i);
        item->setText(0, zeilen.at(i).anzeige);
        item->setIcon(0, symbolBild(zeilen.at(i).symbol));
        item->setData(0, Qt::UserRole, zeilen.at(i).symbol);
    }
    m_fuellen = false;
    knopfFarbe();
}

void DialogOeffnenListe::knopfFarbe()
{
    if (m_modell.aenderungen())
        m_uebernehmen->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192);"));
    else
        m_uebernehmen->setStyleSheet(QString());
}

void DialogOeffnenListe::alleEntfernen()
{
    m_modell.alleEntfernen();
    anzeigen();
}

void DialogOeffnenListe::alleWiederherstellen()
{
    m_modell.alleWiederherstellen();
    anzeigen();
}

void DialogOeffnenListe::uebernehmen()
{
    // The model has read the section again, so the tree is rebuilt before any error is reported.
    const auto [abschnitt, ergebnis] = m_modell.uebernehmen();
    anzeigen();
    if (!ergebnis)
        emit fehler(ergebnis.fehler().zeile());
    // With no rows there is no section to announce.
    if (!abschnitt.isEmpty()) {
        emit listeUebernommen(abschnitt);
        // Every window that shows this list reads it again.
        ListenBote::instanz().melden(abschnitt);
    }
}

void DialogOeffnenListe::hoch()
{
    QTreeWidgetItem *item = m_liste->currentItem();
    if (!item)
        return;
    // The model returns the row's new index (or the old one when nothing moved); anzeigen makes it
    // current, so repeated clicks keep moving the same row.
    anzeigen(m_modell.hoch(m_liste->indexOfTopLevelItem(item)));
}

void DialogOeffnenListe::runter()
{
    QTreeWidgetItem *item = m_liste->currentItem();
    if (!item)
        return;
    anzeigen(m_modell.runter(m_liste->indexOfTopLevelItem(item)));
}

void DialogOeffnenListe::rang()
{
    if (QTreeWidgetItem *item = m_liste->currentItem()) {
        item->setSelected(true);
        m_liste->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    }
    m_liste->setFocus();
}

void DialogOeffnenListe::setReihenfolge(bool an)
{
    // Called directly with a state the checkbox does not show, it only sets the checkbox; toggled
    // then calls back with matching states and the work below runs once.
    if (m_reihenfolge->isChecked() != an) {
        m_reihenfolge->setChecked(an); // comes back here through toggled
        return;
    }
    m_modell.setReihenfolge(an);
    // The UI follows the model's answer, which stays off for undo lists even when asked to switch
    // on.
    m_reihenKnoepfe->setVisible(m_modell.reihenfolge());
    m_tipp->setVisible(!m_modell.reihenfolge());
    m_liste->setSelectionMode(m_modell.reihenfolge() ? QAbstractItemView::SingleSelection
                                                     : QAbstractItemView::ExtendedSelection);
    m_liste->viewport()->setCursor(m_modell.reihenfolge() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // Rebuilding keeps the current row, so it stays selected in reorder mode.
    anzeigen(m_liste->currentItem() ? m_liste->indexOfTopLevelItem(m_liste->currentItem()) : -1);
}

bool OeffnenListeStarten(QWidget *parent, SettingsStore &store, Dialoge &dialoge, const QString &abschnitt,
                         const QString &fensterTitel, const QString &titel)
{
    // Without a section nothing is shown and nothing is asked.
    if (abschnitt.isEmpty())
        return false;
    DialogOeffnenListe *d = DialogOeffnenListe::holen(store, parent);
    d->showNormal();
    d->raise();
    d->activateWindow();
    d->starten(abschnitt, fensterTitel, titel);
    // Pending events run first so that a dialog which closed or failed to show is no longer
    // visible below.
    QCoreApplication::processEvents();
    if (d->isVisible())
        return true;
    // Falls back to the two questions; false is returned whether or not the section was deleted.
    OeffnenListeErsatz(store, dialoge, abschnitt);
    return false;
}

} // namespace km
