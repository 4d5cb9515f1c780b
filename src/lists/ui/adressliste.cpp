/*
 * Drop list that rolls down under the address line and loads a chosen entry. pfeilKlick, F4 or
 * Alt+Down fill the rows for the current page and start a 60 ms timer. Each schritt tick grows or
 * shrinks the height by a fixed step. A left click or Enter stores the row's path and rolls up;
 * ende then loads the path, but only if the list was opened by the arrow. Right click opens a menu
 * created on first use for opening the path outside the program or showing its details.
 */
#include "lists/ui/adressliste.h"

#include "base/fehlerliste.h"
#include "base/pfade.h"
#include "app/ui/mainwindow.h"
#include "app/ui/seiten.h"
#include "lists/listenbeschriftung.h"
#include "settings/storedlist.h"
#include "lists/ui/listensymbole.h"
#include "lists/ui/suchdropdown.h"
#include "base/dialoge.h"
#include "platform/shell.h"
#include "platform/webview/webview.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>

namespace km {

namespace {
// Integer division gives 66 pixels per tick.
constexpr int kSchritt = 1000 / 15; // 1000 twips per tick
// Page index at which the list shows web addresses instead of files.
constexpr int kWebSeite = 12;
} // namespace

AdressListe::AdressListe(Form1 &form, QLineEdit *adresszeile, QWidget *bereich)
    : QTreeWidget(bereich), m_form(form), m_adresszeile(adresszeile)
{
    setObjectName(QStringLiteral("ListView3"));
    setRootIsDecorated(false);
    setHeaderHidden(true);
    // Only the first column is visible; the hidden columns carry the path or address (column 1,
    // read by zeileWaehlen and the menu), section, key and short name.
    setColumnCount(5);
    setHeaderLabels({QStringLiteral("Datei"), QStringLiteral("OrdnerDatei"), QString(), QString(), QString()});
    for (int c = 1; c < 5; ++c)
        setColumnHidden(c, true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformRowHeights(true);
    setFrameShape(QFrame::Box);
    if (adresszeile) {
        setFont(adresszeile->font());
        setPalette(adresszeile->palette());
        m_pfeil = adresszeile->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
        m_pfeil->setObjectName(QStringLiteral("Adresspfeil"));
        m_pfeil->setToolTip(QStringLiteral("Zuletzt geöffnete und gemerkte Dateien"));
        connect(m_pfeil, &QAction::triggered, this, &AdressListe::pfeilKlick);
        // The filter lets F4 and Alt+Down typed into the address line open the list.
        adresszeile->installEventFilter(this);
    }
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("TimerRollade"));
    m_timer->setInterval(60);
    connect(m_timer, &QTimer::timeout, this, &AdressListe::schritt);
    hide();
}

void AdressListe::pfeilKlick()
{
    if (!m_adresszeile || !parentWidget())
        return;
    m_vomPfeil = true;
    // RolladeMin just below the address line, RolladeMax down to the bottom
    // of the page area; left edge 40 twips inside.
    const QPoint oben = m_adresszeile->mapTo(parentWidget(), QPoint(0, m_adresszeile->height()));
    // Rolling down stops at the bottom of the parent; at least one step high so the roll always
    // has room.
    m_max = qMax(kSchritt, parentWidget()->height() - oben.y());
    // 40 / 15 is 2 pixels of indent, and 2 * 40 / 15 is 5 pixels taken off the width, with at
    // least 120 pixels left.
    setGeometry(oben.x() + 40 / 15, oben.y(), qMax(120, m_adresszeile->width() - 2 * 40 / 15), height());
    // A second click while shown rolls up with the choice unchanged; since opening clears it,
    // nothing is loaded unless a row was chosen.
    if (isVisible()) {
        rolladen(false);
        return;
    }
    fuellen();
    m_gewaehlt.clear();
    rolladen(true);
}

void AdressListe::fuellen()
{
    clear();
    // The first column fills the list minus 20 pixels, but never narrower than 60.
    setColumnWidth(0, qMax(60, width() - 300 / 15));
    QList<QTreeWidgetItem *> items;
    // On the web page rows come from sections "91" and "8", in that order; elsewhere
    // AdresslisteTextseite merges the menu entries of sections "3" and "2".
    if (m_form.Seiteaktuell == kWebSeite) {
        QList<AdressZeile> zeilen = WebAdressZeilen(91, Recent_einlesen(m_form.store(), QStringLiteral("91")));
        zeilen += WebAdressZeilen(8, Recent_einlesen(m_form.store(), QStringLiteral("8")));
        for (const AdressZeile &z : zeilen) {
            auto *i = new QTreeWidgetItem(QStringList{z.text, z.adresse, z.abschnitt, z.schluessel, z.kurzname});
            i->setIcon(0, ListenSymbol(z.symbol));
            i->setToolTip(0, z.adresse);
            items << i;
        }
    } else {
        const QList<AdresslistenZeile> zeilen =
            AdresslisteTextseite(RecentMenue(Recent_einlesen(m_form.store(), QStringLiteral("3"))),
                                 RecentMenue(Recent_einlesen(m_form.store(), QStringLiteral("2"))));
        for (const AdresslistenZeile &z : zeilen) {
            // The menu caption when the name is wider than the list.
            const bool breit = fontMetrics().horizontalAdvance(z.text) > columnWidth(0) - 24;
            auto *i = new QTreeWidgetItem(QStringList{breit ? z.beschriftung : z.text, z.pfad});
            i->setIcon(0, ListenSymbol(z.symbol));
            i->setToolTip(0, z.pfad);
            items << i;
        }
    }
    addTopLevelItems(items);
}

void AdressListe::zeileWaehlen(int zeile)
{
    QTreeWidgetItem *i = topLevelItem(zeile);
    // Out-of-range rows are ignored and the list stays open.
    if (!i)
        return;
    m_gewaehlt = i->text(1);
    rolladen(false);
}

void AdressListe::rolladen(bool runter)
{
    m_runter = runter;
    if (runter) {
        // Rolling down starts from height 0, so the list grows in from the address line.
        resize(width(), 0);
        show();
        raise();
    }
    m_timer->start();
}

void AdressListe::schritt()
{
    // Down: with m_max 400 the heights go 66, 132 … 396; the next 462 passes 400, so the height is
    // set to 400, the timer stops and the list takes focus.
    if (m_runter) {
        const int h = height() + kSchritt;
        if (h > m_max) {
            resize(width(), m_max);
            m_timer->stop();
            m_form.Schalterton(QStringLiteral("einblenden"));
            setFocus();
            return;
        }
        resize(width(), h);
        return;
    }
    // Up starts from no more than m_max. From 400: 334, 268, 202, 136, 70; the next, 4, is not
    // above one step, so the list hides and ende runs.
    const int h = (height() >= m_max ? m_max : height()) - kSchritt;
    if (h > kSchritt) {
        resize(width(), h);
        return;
    }
    m_timer->stop();
    hide();
    m_form.Schalterton(QStringLiteral("ausblenden"));
    ende();
}

void AdressListe::ende()
{
    // The chosen path is loaded once the list has rolled up.
    const QString pfad = m_gewaehlt;
    // Both flags are read and cleared before loading, so a later roll-up cannot load the same path
    // again.
    m_gewaehlt.clear();
    const bool vomPfeil = m_vomPfeil;
    m_vomPfeil = false;
    // Rolling up without a chosen row, or after an opening not made through the arrow, loads
    // nothing.
    if (pfad.isEmpty() || !vomPfeil)
        return;
    if (m_form.Seiteaktuell == kWebSeite) {
        // Without a web view the chosen address is dropped.
        if (WebView *w = m_form.seiten()->webView())
            w->navigieren(pfad);
        return;
    }
    m_form.Dateiladen(pfad);
}

void AdressListe::sofortRollen()
{
    // The 10000-tick cap ends the loop even if the timer never stops.
    for (int i = 0; i < 10000 && m_timer->isActive(); ++i)
        schritt();
}

QMenu *AdressListe::kontextMenue()
{
    // The menu is built once and kept; it belongs to the list and QPointer clears it if it is
    // deleted.
    if (m_menue)
        return m_menue;
    m_menue = new QMenu(this);
    m_menue->setObjectName(QStringLiteral("MenuListe"));
    // The path is read when an entry is triggered, so it follows whichever row is current at that
    // moment.
    auto pfadVon = [this] { return currentItem() ? currentItem()->text(1) : QString(); };
    connect(m_menue->addAction(QStringLiteral("Dateipfad öffnen...     extern")), &QAction::triggered, this, [this, pfadVon] {
        const QString p = pfadVon();
        if (p.isEmpty())
            return;
        // Web addresses open with the desktop's program, files in the file manager.
        const Ergebnis<> r = p.contains(QLatin1String("://")) ? m_form.shell().oeffnen(p)
                                                               : m_form.shell().imDateimanagerZeigen(p);
        if (!r)
            m_form.Fehlerliste(Fehlerliste::meldung(r.fehler(), QStringLiteral("Dateipfad öffnen")));
    });
    connect(m_menue->addAction(QStringLiteral("Ordner-Spalte einblenden")), &QAction::triggered, this, [this] {
        setColumnHidden(1, false);
        setColumnWidth(0, width() * 2 / 3);
        setColumnWidth(1, 3000);
    });
    connect(m_menue->addAction(QStringLiteral("Datei-Info")), &QAction::triggered, this, [this, pfadVon] {
        const QString p = pfadVon();
        if (p.isEmpty())
            return;
        Frage f;
        f.titel = QString::fromLatin1(kProdukt) + QStringLiteral(" - Dateipfad");
        f.symbol = Symbol::Information;
        f.zeilen = QStringList{p, QString(), currentItem()->text(0)};
        // Size and date are read only for files; on the web page the path is an address.
        if (m_form.Seiteaktuell != kWebSeite) {
            const QFileInfo fi(p);
            f.zeilen << QString()
                     << (fi.exists() ? QStringLiteral("Größe: %1 Bytes, geändert: %2")
                                           .arg(fi.size())
                                           .arg(fi.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm")))
                                     : QStringLiteral("Datei nicht vorhanden."));
        }
        m_form.dialoge().frage(f);
    });
    // This entry has no action; choosing it only closes the menu.
    m_menue->addAction(QStringLiteral("[ Abbrechen ]"));
    return m_menue;
}

void AdressListe::mouseReleaseEvent(QMouseEvent *e)
{
    // The base class runs first so the clicked row is selected, and it is made current so the menu
    // entries read its path.
    QTreeWidget::mouseReleaseEvent(e);
    QTreeWidgetItem *i = itemAt(e->position().toPoint());
    if (!i)
        return;
    setCurrentItem(i);
    if (e->button() == Qt::LeftButton)
        zeileWaehlen(indexOfTopLevelItem(i));
    else if (e->button() == Qt::RightButton)
        kontextMenue()->popup(e->globalPosition().toPoint());
}

void AdressListe::keyPressEvent(QKeyEvent *e)
{
    // Escape clears the choice so that rolling up loads nothing.
    if (e->key() == Qt::Key_Escape) {
        naechstesEscLoslassenSchlucken();
        m_gewaehlt.clear();
        rolladen(false);
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentItem()) {
        zeileWaehlen(indexOfTopLevelItem(currentItem()));
        return;
    }
    QTreeWidget::keyPressEvent(e);
}

bool AdressListe::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_adresszeile && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Consuming the key keeps F4 and Alt+Down from reaching the address line.
        if (k->key() == Qt::Key_F4 || (k->key() == Qt::Key_Down && (k->modifiers() & Qt::AltModifier))) {
            pfeilKlick();
            return true;
        }
    }
    return QTreeWidget::eventFilter(o, e);
}

} // namespace km
