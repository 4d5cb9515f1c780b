/*
 * Builds page 4 from three fields, a label and a picture, a tree view with five columns (two of
 * them hidden) and eight buttons. An Einstellungsliste holds the rows, and the view is redrawn
 * from it by index through zeilenZeigen and zeileZeigen. The row the user chose is kept as the
 * "zeile" property of the value field. Any edit marks the page as changed through zustand, which
 * sets the frame's extra tag and colours the Save button. Saving, reading and resetting go through
 * the Ablauf callbacks and usually finish with anwenden. Clicks on Label7 and Image7 reach the
 * page through eventFilter.
 */
#include "settings/ui/einstellungsseite.h"

#include "app/rahmen.h"
#include "base/dialoge.h"
#include "lists/ui/listensymbole.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace km {

namespace {

// Colours of the page (the older platform's numbers are BGR).
const QColor kHellrot(255, 192, 192);    // 12632319: "Speichern" with unsaved edits
const QColor kHellgruen(192, 255, 192);  // &HC0FFC0: search mode, reading

// An invalid colour, such as a default QColor(), restores the standard palette. Otherwise both
// Base and Button are set, so line edits and buttons are tinted alike.
void hintergrund(QWidget *w, const QColor &farbe)
{
    if (!farbe.isValid()) {
        w->setPalette(QPalette()); // back to the window's own colours
        return;
    }
    QPalette p = w->palette();
    p.setColor(QPalette::Base, farbe);
    p.setColor(QPalette::Button, farbe);
    w->setPalette(p);
}

// Converts twips to pixels at 15 per pixel: 2000 gives 133 and 1500 gives 100.
int twips(int t) { return t / 15; }

} // namespace

EinstellungsSeite::EinstellungsSeite(Rahmen &rahmen, Ablauf ablauf, QWidget *parent)
    : QWidget(parent), m_r(rahmen), m_ablauf(std::move(ablauf))
{
    setObjectName(QStringLiteral("EinstellungsSeiteInhalt"));
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(2, 2, 2, 2);

    auto *felder = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        m_feld[i] = new QLineEdit(this);
        m_feld[i]->setObjectName(QStringLiteral("Text4_%1").arg(i));
    }
    // Section and key can't be typed into; they only show the chosen row. The user edits only the
    // value field.
    m_feld[0]->setReadOnly(true);
    m_feld[1]->setReadOnly(true);
    m_feld[2]->setToolTip(QStringLiteral("Wert: Eine Zeile in der Liste markieren und den Eintrag hier ändern"));
    m_label7 = new QLabel(QStringLiteral("  Ändern "), this);
    m_label7->setObjectName(QStringLiteral("Label7"));
    m_label7->setCursor(Qt::PointingHandCursor);
    m_label7->installEventFilter(this);
    m_bild7 = new QLabel(this);
    m_bild7->setObjectName(QStringLiteral("Image7"));
    m_bild7->setFixedSize(20, 20);
    m_bild7->setToolTip(QStringLiteral("Standardwert = keine Eingabe"));
    m_bild7->installEventFilter(this);
    felder->addWidget(m_feld[0], 0, 0);
    felder->addWidget(m_feld[1], 0, 1);
    felder->addWidget(m_bild7, 0, 2);
    felder->addWidget(m_label7, 0, 3);
    felder->addWidget(m_feld[2], 0, 4);
    felder->setColumnStretch(4, 1);
    spalte->addLayout(felder);

    m_view = new QTreeWidget(this);
    m_view->setObjectName(QStringLiteral("ListView2"));
    m_view->setRootIsDecorated(false);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Columns 3 and 4 carry the old key and the old value for each row and stay hidden.
    m_view->setHeaderLabels({QStringLiteral("Bereich"), QStringLiteral("Schlüssel"), QStringLiteral("Wert"), QString(), QString()});
    m_view->setColumnHidden(3, true);
    m_view->setColumnHidden(4, true);
    m_view->setColumnWidth(0, twips(2000));
    m_view->setColumnWidth(1, twips(1500));
    m_view->header()->setSectionsClickable(true);
    spalte->addWidget(m_view, 1);

    static const char *const knoepfe[8][2] = {
        {"Löschen", "Markierte Zeilen entfernen"},
        {"Speichern", "Liste speichern"},
        {"Rückgängig", "Liste rückgängig machen"},
        {"Abbrechen", "Schließen"},
        {"?", "Info"},
        {"Andere Einstellungen...", "Andere Einstellungen...  (Backup) "},
        {"Suchen", "Suchen"},
        {"Alles zurücksetzen (Neuzustand)", "Alles zurücksetzen (Neuzustand)"},
    };
    // Two rows, so that every caption fits a small window: the list's own
    // commands first, then the ones that reach the whole store.
    auto *reihen = new QGridLayout;
    // Grid cell (row, column) for each button index. The loop gives buttons 5 and 7 two columns,
    // so row 0 reads Löschen, Speichern, Rückgängig, Suchen, Abbrechen, ?, and row 1 holds the two
    // wide store buttons.
    static const int platz[8][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 4}, {0, 5}, {1, 0}, {0, 3}, {1, 2}};
    for (int i = 0; i < 8; ++i) {
        m_knopf[i] = new QPushButton(QString::fromUtf8(knoepfe[i][0]), this);
        m_knopf[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        m_knopf[i]->setToolTip(QString::fromUtf8(knoepfe[i][1]));
        connect(m_knopf[i], &QPushButton::clicked, this, [this, i] { knopf(i); });
        reihen->addWidget(m_knopf[i], platz[i][0], platz[i][1], 1, i >= 5 && i != 6 ? 2 : 1);
    }
    reihen->setColumnStretch(6, 1);
    spalte->addLayout(reihen);

    // The current item can be null, for example while the view is cleared, so only a real item
    // selects a row.
    connect(m_view, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            zeileWaehlen(m_view->indexOfTopLevelItem(item));
    });
    connect(m_view->header(), &QHeaderView::sectionClicked, this, [this] { kopfKlick(); });
    // textEdited fires only on typing, not on setText, so filling the fields never triggers
    // wertGetippt.
    for (int i = 0; i < 3; ++i)
        connect(m_feld[i], &QLineEdit::textEdited, this, [this] { wertGetippt(); });
    connect(m_feld[2], &QLineEdit::returnPressed, this, [this] { aendernOderSuchen(); });
    // The frame asks pages to save. This page reacts only when the request names the settings
    // page.
    connect(&m_r.signale(), &RahmenSignale::seiteSpeichern, this, [this](Seite s) {
        if (s == Seite::Einstellungen)
            speichern();
    });
}

QLineEdit *EinstellungsSeite::feld(int nummer) const
{
    // A number outside 0 to 2 gives null.
    return nummer >= 0 && nummer < 3 ? m_feld[nummer] : nullptr;
}

void EinstellungsSeite::zustand(bool geaendert)
{
    // The extra tag tells the frame that this page has unsaved edits. The Save button turns light
    // red at the same time.
    m_r.setSeitenExtraTag(geaendert ? Seite::Einstellungen : Seite::Keine);
    hintergrund(m_knopf[1], geaendert ? kHellrot : QColor());
}

// Switches to the page first, then reloads from the store. Sorting goes back to descending,
// "zeile" goes to -1 (no row chosen), the search starts again from position 0, and the page counts
// as unchanged.
void EinstellungsSeite::fuellen()
{
    if (m_r.seiteaktuell() != Seite::Einstellungen)
        m_r.Umschalten(Seite::Einstellungen);
    m_feld[2]->setText(QStringLiteral("...wird eingelesen..."));
    hintergrund(m_feld[2], kHellgruen);
    m_r.Fortschrittsanzeige(70);
    m_liste.fuellen(m_r.store());
    m_absteigend = true;
    zeilenZeigen();
    m_view->headerItem()->setIcon(0, ListenSymbol(QStringLiteral("ICONPFEIL-")));
    m_feld[0]->clear();
    m_feld[1]->setText(QStringLiteral("%1 Zeilen").arg(m_liste.anzahl()));
    m_feld[2]->clear();
    m_feld[2]->setProperty("zeile", -1);
    hintergrund(m_feld[2], QColor());
    m_bild7->clear();
    m_bildName.clear();
    m_suchPosition = 0;
    zustand(false);
    m_r.fortschrittVerbergen();
}

void EinstellungsSeite::zeilenZeigen()
{
    // Updates are off while the view is rebuilt. Empty items are added in one batch and then
    // filled by index, so view item i always shows list row i.
    m_view->setUpdatesEnabled(false);
    m_view->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(m_liste.anzahl());
    for (int i = 0; i < m_liste.anzahl(); ++i)
        items.append(new QTreeWidgetItem);
    m_view->addTopLevelItems(items);
    for (int i = 0; i < m_liste.anzahl(); ++i)
        zeileZeigen(i);
    m_view->setUpdatesEnabled(true);
}

void EinstellungsSeite::zeileZeigen(int i)
{
    QTreeWidgetItem *it = m_view->topLevelItem(i);
    if (!it)
        return;
    const Einstellungszeile &z = m_liste.zeile(i);
    it->setText(0, z.abschnitt);
    it->setText(1, z.schluessel);
    it->setText(2, z.wert);
    it->setText(3, z.schluesselAlt);
    it->setText(4, z.wertAlt);
    // The row's tag and picture name are stored in UserRole and UserRole + 1 of column 0.
    it->setData(0, Qt::UserRole, z.tag());
    it->setData(0, Qt::UserRole + 1, z.bild);
    it->setIcon(0, ListenSymbol(z.bild));
    it->setSelected(z.ausgewaehlt);
}

int EinstellungsSeite::gewaehlteZeile() const
{
    bool ok = false;
    // If the property is missing or not a number, toInt fails and the result is -1, the same value
    // fuellen sets.
    const int i = m_feld[2]->property("zeile").toInt(&ok);
    return ok ? i : -1;
}

void EinstellungsSeite::zeileWaehlen(int i)
{
    if (i < 0 || i >= m_liste.anzahl())
        return;
    const Einstellungszeile &z = m_liste.zeile(i);
    m_bildName = z.bild;
    m_bild7->setPixmap(ListenSymbol(z.bild).pixmap(16, 16));
    m_feld[0]->setText(z.abschnitt);
    m_feld[1]->setText(z.schluessel);
    // In search mode the value field keeps the search text while rows are selected.
    if (!m_suchModus)
        m_feld[2]->setText(z.wert);
    m_feld[2]->setProperty("zeile", i);
    m_feld[0]->setToolTip(QStringLiteral("Bereich: ") + z.abschnitt);
    m_feld[1]->setToolTip(QStringLiteral("Schlüssel: ") + z.schluessel);
}

void EinstellungsSeite::wertGetippt()
{
    if (m_suchModus)
        return;
    const Pfadpruefung p = PfadPruefen(m_feld[2]->text());
    // PfadPruefen decides the picture. If it returns no picture, the current picture and tooltip
    // stay.
    if (p.bild.isEmpty())
        return;
    m_bildName = p.bild;
    m_bild7->setPixmap(ListenSymbol(p.bild).pixmap(16, 16));
    m_bild7->setToolTip(p.tooltip);
}

void EinstellungsSeite::aendernOderSuchen()
{
    if (m_suchModus) {
        suchen();
        return;
    }
    const int i = gewaehlteZeile();
    // Nothing is redrawn or marked when aendern refuses the change, for example while "zeile" is
    // still -1 after a fill.
    if (!m_liste.aendern(i, m_feld[0]->text(), m_feld[1]->text(), m_feld[2]->text()))
        return;
    zeileZeigen(i);
    if (QTreeWidgetItem *it = m_view->topLevelItem(i)) {
        m_view->clearSelection();
        it->setSelected(true);
        m_view->scrollToItem(it);
    }
    zustand(true);
    m_view->setFocus();
}

void EinstellungsSeite::bildKlick()
{
    const int i = gewaehlteZeile();
    // Uses the stored value of the chosen row, or an empty text when no row in range is chosen.
    const QString wert = i >= 0 && i < m_liste.anzahl() ? m_liste.zeile(i).wert : QString();
    m_r.dialoge().frage(WertHinweis(wert, m_feld[2]->text(), m_bild7->toolTip()));
}

void EinstellungsSeite::knopf(int nummer)
{
    switch (nummer) {
    case 0: loeschen(); break;
    case 1: speichern(); break;
    case 2: rueckgaengig(); break;
    case 3:
        // The unsaved-page question of the page switch decides.
        m_r.Umschalten(Seite::Text);
        // The page switch can be refused through the unsaved-page question, so the state is
        // cleared only if the text page is really current.
        if (m_r.seiteaktuell() == Seite::Text)
            zustand(false);
        break;
    case 4: m_r.dialoge().frage(EinstellungsseiteInfo()); break;
    case 5: andereEinstellungen(); break;
    case 6: suchModusUmschalten(); break;
    case 7: allesZuruecksetzen(); break;
    default: break;
    }
}

void EinstellungsSeite::loeschen()
{
    // The view's selection is copied into the list. Only rows with a non-empty section are
    // counted: if three rows are selected and one has no section, the count is 2. A count of 0
    // plays the cancel sound and shows a hint.
    m_liste.auswahlAufheben();
    for (QTreeWidgetItem *it : m_view->selectedItems())
        m_liste.auswaehlen(m_view->indexOfTopLevelItem(it), true);
    const QStringList zeilen = m_liste.loeschenZeilen();
    int anzahl = 0;
    for (int i : m_liste.auswahl())
        anzahl += m_liste.zeile(i).abschnitt.isEmpty() ? 0 : 1;
    if (anzahl == 0) {
        m_r.Schalterton(QStringLiteral("abgebrochen"));
        m_r.dialoge().frage(LoeschenKeineAuswahlHinweis());
        return;
    }
    if (m_r.dialoge().frage(ZeilenLoeschenFrage(zeilen, anzahl)) != Antwort::OK)
        return;
    m_liste.loeschen();
    // After deleting, only the rows in the selection are redrawn, by their indices.
    for (int i : m_liste.auswahl())
        zeileZeigen(i);
    zustand(true);
    m_r.Schalterton(QStringLiteral("loeschen"));
}

void EinstellungsSeite::speichern()
{
    // Only OK writes the list into the store and applies it. The settings file is written in
    // either case.
    if (m_r.dialoge().frage(ListeSpeichernFrage(m_liste.geaendert())) == Antwort::OK) {
        hintergrund(m_feld[2], kHellgruen);
        m_r.Fortschrittsanzeige(70);
        m_liste.speichern(m_r.store());
        zeilenZeigen();
        hintergrund(m_feld[2], QColor());
        zustand(false);
        m_r.Schalterton(QStringLiteral("speichernhoch"));
        if (m_ablauf.anwenden)
            m_ablauf.anwenden();
        m_r.fortschrittVerbergen();
        m_r.layoutAnpassen();
    }
    // Whatever was answered, the settings file follows the store.
    if (m_ablauf.dateiSchreiben)
        m_ablauf.dateiSchreiben();
}

void EinstellungsSeite::rueckgaengig()
{
    if (m_r.dialoge().frage(ListeRueckgaengigFrage()) != Antwort::OK)
        return;
    m_feld[0]->clear();
    m_feld[1]->clear();
    m_feld[2]->setText(QStringLiteral("...wiederherstellen..."));
    // n is the number of restored rows. With 0, a hint says there was nothing to undo, yet the
    // count still appears in field 1.
    const int n = m_liste.rueckgaengig();
    zeilenZeigen();
    if (n == 0)
        m_r.dialoge().frage(KeineVeraenderungHinweis());
    m_feld[2]->clear();
    zustand(false);
    const QString text = QStringLiteral("%1 Zeilen wiederhergestellt").arg(n);
    m_feld[1]->setText(text);
    m_feld[1]->setToolTip(text);
    m_r.Schalterton(QStringLiteral("blubb"));
}

void EinstellungsSeite::suchModusUmschalten()
{
    // In search mode, Return and the label run suchen instead of changing a row, and field 2 and
    // button 6 turn light green.
    m_suchModus = !m_suchModus;
    hintergrund(m_feld[2], m_suchModus ? kHellgruen : QColor());
    hintergrund(m_knopf[6], m_suchModus ? kHellgruen : QColor());
    m_label7->setText(m_suchModus ? QStringLiteral("Suche") : QStringLiteral("  Ändern "));
    if (m_suchModus)
        m_feld[2]->setFocus();
}

void EinstellungsSeite::suchen()
{
    // The search starts at m_suchPosition. A hit becomes the start for the next search; a miss
    // leaves the position unchanged, though the rows are redrawn either way.
    const int i = m_liste.suchen(m_feld[2]->text(), m_suchPosition);
    zeilenZeigen();
    if (i < 0)
        return;
    m_suchPosition = i;
    if (QTreeWidgetItem *it = m_view->topLevelItem(i))
        m_view->scrollToItem(it);
    m_view->setFocus();
}

void EinstellungsSeite::andereEinstellungen()
{
    // The read result is ignored: the page is refilled from the store and applied even after a
    // cancel.
    if (m_ablauf.dateiLesen)
        m_ablauf.dateiLesen();
    zustand(false);
    fuellen();
    if (m_ablauf.anwenden)
        m_ablauf.anwenden();
}

void EinstellungsSeite::allesZuruecksetzen()
{
    // A missing callback or a false result (reset declined) leaves the page as it is.
    if (!m_ablauf.zuruecksetzen || !m_ablauf.zuruecksetzen())
        return;
    fuellen();
    if (m_ablauf.anwenden)
        m_ablauf.anwenden();
}

void EinstellungsSeite::kopfKlick()
{
    // Each header click flips the order and sorts the list again. The arrow icon on column 0 shows
    // the new direction.
    m_absteigend = !m_absteigend;
    m_liste.sortieren(m_absteigend);
    zeilenZeigen();
    m_view->headerItem()->setIcon(0, ListenSymbol(m_absteigend ? QStringLiteral("ICONPFEIL-") : QStringLiteral("ICONPFEIL_")));
}

bool EinstellungsSeite::eventFilter(QObject *o, QEvent *e)
{
    // A mouse release on the label changes the row or searches; on the picture it shows the value
    // hint. Both are consumed, and all other events go on to QWidget.
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == m_label7) {
            aendernOderSuchen();
            return true;
        }
        if (o == m_bild7) {
            bildKlick();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace km
