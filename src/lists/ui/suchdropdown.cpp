/*
 * Implements the drop-down under a search field as a hidden QTreeWidget laid over the window.
 * oeffnen fills it from the stored section through DropdownZeilen, places it below the field and
 * shows it. A click or Enter goes through waehlen, which acts on each row's kind. ListenBote's
 * geaendert signal re-reads the rows when its section matches. A one-shot application filter
 * swallows the Esc release that closed the list.
 */
#include "lists/ui/suchdropdown.h"

#include "lists/listenbeschriftung.h"
#include "settings/storedlist.h"
#include "lists/ui/dialogoeffnenliste.h"
#include "lists/ui/listenbote.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace km {

namespace {

// Each row's DropdownZeile::Art is stored under this role, so waehlen tells entries from the two
// command rows without comparing texts.
constexpr int kArtRolle = Qt::UserRole + 1;

class EscSchlucker : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Returning true consumes the release. An auto-repeated release is swallowed too, but the
        // filter stays installed until the real release, then deletes itself.
        if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
            if (!static_cast<QKeyEvent *>(e)->isAutoRepeat())
                deleteLater();
            return true;
        }
        return false;
    }
};

} // namespace

void naechstesEscLoslassenSchlucken()
{
    // Filters installed last run first: this one sees the release before
    // the window's key handling.
    if (auto *app = QCoreApplication::instance())
        app->installEventFilter(new EscSchlucker(app));
}

SuchDropdown::SuchDropdown(QLineEdit *feld, SettingsStore &store, Dialoge &dialoge, const QString &abschnitt,
                           QWidget *fenster)
    : QTreeWidget(fenster), m_feld(feld), m_store(store), m_dialoge(dialoge), m_abschnitt(abschnitt)
{
    // The list's number is looked up once here and passed to DropdownZeilen on every fill.
    m_nummer = StoredList::art(abschnitt).nummer;
    setRootIsDecorated(false);
    setColumnCount(1);
    setHeaderLabels({DropdownKopf()});
    header()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);
    setFrameShape(QFrame::Box);
    setToolTip(QStringLiteral("Eine Zeile auswählen für Suche"));
    hide();
    // "Übernehmen" in the open-list dialog shows here at once, whoever opened it.
    connect(&ListenBote::instanz(), &ListenBote::geaendert, this, &SuchDropdown::uebernommen);
}

QStringList SuchDropdown::zeilenTexte() const
{
    QStringList t;
    for (int i = 0; i < topLevelItemCount(); ++i)
        t << topLevelItem(i)->text(0);
    return t;
}

void SuchDropdown::umschalten()
{
    if (isVisible())
        schliessen();
    else
        oeffnen();
}

void SuchDropdown::oeffnen()
{
    // The list is refilled on every opening, so entries stored while it was hidden appear. Focus
    // moves to the list so Esc and Enter reach keyPressEvent, and row 0 is made current so Enter
    // picks it at once.
    fuellen();
    platzieren();
    show();
    raise();
    setFocus();
    if (topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0));
}

void SuchDropdown::schliessen()
{
    // Focus goes back to the field only if the list held it, so closing never pulls focus from
    // another widget.
    const bool hatteFokus = hasFocus();
    hide();
    if (hatteFokus && m_feld)
        m_feld->setFocus();
}

void SuchDropdown::neuLesen()
{
    if (isVisible())
        fuellen();
}

void SuchDropdown::oeffnenListe()
{
    OeffnenListeStarten(window(), m_store, m_dialoge, m_abschnitt);
}

void SuchDropdown::uebernommen(const QString &abschnitt)
{
    // The section is compared ignoring case, so a change to "recent_suche" refreshes a list on
    // "Recent_Suche".
    if (abschnitt.compare(m_abschnitt, Qt::CaseInsensitive) == 0)
        neuLesen();
}

void SuchDropdown::fuellen()
{
    clear();
    const QList<DropdownZeile> zeilen = DropdownZeilen(m_nummer, Recent_einlesen(m_store, m_abschnitt));
    QList<QTreeWidgetItem *> items;
    for (const DropdownZeile &z : zeilen) {
        auto *item = new QTreeWidgetItem(QStringList{z.text});
        item->setData(0, kArtRolle, int(z.art));
        item->setToolTip(0, z.text);
        if (z.blau)
            item->setForeground(0, QColor(0, 0, 255));
        if (z.fett) {
            QFont f = font();
            f.setBold(true);
            item->setFont(0, f);
        }
        items << item;
    }
    addTopLevelItems(items);
}

void SuchDropdown::platzieren()
{
    QWidget *fenster = parentWidget();
    if (!m_feld || !fenster)
        return;
    const QPoint links = m_feld->mapTo(fenster, QPoint(0, m_feld->height()));
    int rechts = links.x() + m_feld->width();
    if (m_partner && m_partner->isVisible())
        rechts = qMax(rechts, m_partner->mapTo(fenster, QPoint(m_partner->width(), 0)).x());
    int unten = fenster->height();
    if (m_unten && m_unten->isVisible())
        unten = m_unten->mapTo(fenster, QPoint(0, m_unten->height())).y();
    // Example: the field's bottom at window y=50 and a window 400 high give a height of 350, but
    // never less than six text lines. The width is at least 120.
    const int hoehe = qMax(unten - links.y(), 6 * fontMetrics().height());
    setGeometry(links.x(), links.y(), qMax(rechts - links.x(), 120), hoehe);
    // The single column fills the width minus 8, at least 40: a width of 200 gives 192.
    setColumnWidth(0, qMax(40, width() - 8));
}

void SuchDropdown::waehlen(int i)
{
    QTreeWidgetItem *item = topLevelItem(i);
    // topLevelItem returns null for an index out of range, so waehlen(-1) does nothing.
    if (!item)
        return;
    switch (DropdownZeile::Art(item->data(0, kArtRolle).toInt())) {
    case DropdownZeile::OeffnenListe:
        oeffnenListe();
        return;
    case DropdownZeile::Abbrechen:
        schliessen();
        return;
    case DropdownZeile::Eintrag:
        break;
    }
    // The text is read before closing, and gewaehlt is emitted after, so the receiver sees the
    // list already hidden.
    const QString text = item->text(0);
    schliessen();
    emit gewaehlt(text);
}

void SuchDropdown::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        naechstesEscLoslassenSchlucken();
        schliessen();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentItem()) {
        waehlen(indexOfTopLevelItem(currentItem()));
        return;
    }
    QTreeWidget::keyPressEvent(e);
}

void SuchDropdown::mouseReleaseEvent(QMouseEvent *e)
{
    // The base handler runs first so the selection follows the click. A right click anywhere, even
    // on empty space, opens the dialog; a left click on empty space does nothing.
    QTreeWidget::mouseReleaseEvent(e);
    if (e->button() == Qt::RightButton) {
        oeffnenListe();
        return;
    }
    if (e->button() == Qt::LeftButton)
        if (QTreeWidgetItem *item = itemAt(e->position().toPoint()))
            waehlen(indexOfTopLevelItem(item));
}

} // namespace km
