/*
 * Shows a list of helper programs and command rows for one settings key, and lets the user test,
 * choose and store one. aufbauen fills the tree from HilfsprogrammZeilen and marks the current
 * program. Each row keeps its path, kind and picture name in data roles of column 0, and later
 * steps read these roles rather than the visible text. Clicks reach the class through an event
 * filter on the list viewport and on three labels, and go to zeileKlicken or to the file dialog;
 * after a choice, markieren redraws every row picture. bestaetigen writes the chosen path into the
 * "Optionen" section under the current key.
 */
#include "accessories/ui/hilfsprogrammfenster.h"

#include "accessories/hilfsprogramm.h"
#include "app/rahmen.h"
#include "base/dialoge.h"
#include "base/fehlerliste.h"
#include "base/pfade.h"
#include "lists/ui/dialogoeffnenliste.h"
#include "platform/oeffner.h"
#include "platform/shell.h"
#include "settings/settingsstore.h"
#include "settings/storedlist.h"

#include <QApplication>
#include <QClipboard>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace km {

namespace {

using Art = HilfsprogrammZeile::Art;
// Custom item data roles on column 0: the file path, the row kind as an int, and the picture name
// that symbolName returns.
constexpr int kRollePfad = Qt::UserRole;
constexpr int kRolleArt = Qt::UserRole + 1;
constexpr int kRolleSymbol = Qt::UserRole + 2;

// The row pictures: a green and a red lamp, a tick, a grey question mark
// and three dots.
QIcon symbolBild(const QString &name)
{
    // Every picture is drawn on a transparent 16 x 16 pixmap; an unknown name gives an empty,
    // transparent icon.
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    if (name == QLatin1String("ICONLEDGRUEN") || name == QLatin1String("ICONLEDROT")) {
        // Both lamps share one shape and differ only in fill colour, with a darker outline.
        const QColor c = name == QLatin1String("ICONLEDROT") ? QColor(0xd0, 0x20, 0x20) : QColor(0x20, 0xb0, 0x30);
        m.setPen(c.darker(150));
        m.setBrush(c);
        m.drawEllipse(QRectF(3, 3, 10, 10));
    } else if (name == QLatin1String("HAKEN")) {
        m.setPen(QPen(QColor(0x10, 0x90, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath h;
        h.moveTo(3, 8.5);
        h.lineTo(6.5, 12);
        h.lineTo(13, 4);
        m.drawPath(h);
    } else if (name == QLatin1String("FRAGEGRAU")) {
        QFont f = m.font();
        f.setBold(true);
        f.setPixelSize(14);
        m.setFont(f);
        m.setPen(Qt::gray);
        m.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("?"));
    } else if (name == QLatin1String("PUNKTE")) {
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::darkGray);
        for (int i = 0; i < 3; ++i)
            m.drawEllipse(QRectF(2 + i * 4.5, 7, 3, 3));
    }
    return QIcon(p);
}

// Builds the window's message box; by default it has one OK button and the information symbol.
Frage hinweisFrage(const QStringList &zeilen, Knoepfe k = Knoepfe::OK, Symbol s = Symbol::Information)
{
    Frage f;
    f.titel = QStringLiteral("Hilfsprogramm wählen... - Kritzmappe3");
    f.zeilen = zeilen;
    f.knoepfe = k;
    f.symbol = s;
    return f;
}

// A label that acts like a link; QLabel has no clicked signal, so its clicks are caught in
// eventFilter.
QLabel *klickLabel(const QString &text, const QString &name, QWidget *eltern)
{
    auto *l = new QLabel(text, eltern);
    l->setObjectName(name);
    l->setCursor(Qt::PointingHandCursor);
    // The hover effect: an opaque background under the mouse.
    l->setStyleSheet(QStringLiteral("QLabel { padding: 2px; } QLabel:hover { background: palette(highlight); color: palette(highlighted-text); }"));
    return l;
}

} // namespace

HilfsprogrammFenster::HilfsprogrammFenster(Rahmen &rahmen, QWidget *parent) : QWidget(parent, Qt::Window), m_rahmen(rahmen)
{
    setObjectName(QStringLiteral("Hilfsprogramm"));
    setWindowTitle(QStringLiteral("Hilfsprogramm wählen... - Kritzmappe3"));
    if (rahmen.fenster())
        setWindowIcon(rahmen.fenster()->windowIcon());
    auto *lay = new QVBoxLayout(this);

    auto *oben = new QHBoxLayout;
    m_bild = new QLabel(this);
    m_bild->setFixedSize(36, 36);
    m_bild->setAlignment(Qt::AlignCenter);
    m_info = klickLabel(QStringLiteral("..."), QStringLiteral("Info"), this);
    m_info->setToolTip(QStringLiteral("Eigenschaften der Programmdatei"));
    oben->addWidget(m_bild);
    oben->addWidget(m_info, 1);
    m_neu = new QPushButton(QStringLiteral("Neu einlesen"), this);
    m_neu->setObjectName(QStringLiteral("NeuEinlesen"));
    oben->addWidget(m_neu);
    lay->addLayout(oben);

    m_liste = new QTreeWidget(this);
    m_liste->setObjectName(QStringLiteral("Liste"));
    m_liste->setColumnCount(2);
    m_liste->setHeaderLabels({QStringLiteral("Programme"), QStringLiteral("Pfad")});
    m_liste->setRootIsDecorated(false);
    // Sorting is off so rows stay in the order aufbauen adds them; they are sorted only through
    // the header handler below.
    m_liste->setSortingEnabled(false);
    m_liste->header()->setSectionsClickable(true);
    // Mouse releases on the rows are caught here and routed to zeileKlicken.
    m_liste->viewport()->installEventFilter(this);
    lay->addWidget(m_liste, 1);

    auto *unten = new QHBoxLayout;
    m_waehlen = klickLabel(QStringLiteral("Ein Hilfsprogramm auswählen"), QStringLiteral("Auswaehlen"), this);
    m_anderes = klickLabel(QStringLiteral("Anderes Hilfsprogramm wählen..."), QStringLiteral("Anderes"), this);
    m_test = new QPushButton(QStringLiteral("Test"), this);
    m_x = new QPushButton(QStringLiteral("x"), this);
    m_x->setStyleSheet(QStringLiteral("QPushButton { color: white; background: #c00000; font-weight: bold; }"));
    m_x->setToolTip(QStringLiteral("Löschen mit  Öffnen-Liste...    (danach neu einlesen)"));
    m_x->setFixedWidth(28);
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setToolTip(QStringLiteral("Programmauswahl bestätigen und Fenster schließen."));
    m_ok->setDefault(true);
    unten->addWidget(m_waehlen);
    unten->addWidget(m_anderes);
    unten->addStretch(1);
    unten->addWidget(m_test);
    unten->addWidget(m_x);
    unten->addWidget(m_ok);
    lay->addLayout(unten);
    // The three labels get the same filter, so left clicks on them act like buttons.
    for (QLabel *l : {m_info, m_waehlen, m_anderes})
        l->installEventFilter(this);

    connect(m_neu, &QPushButton::clicked, this, &HilfsprogrammFenster::aufbauen);
    connect(m_test, &QPushButton::clicked, this, &HilfsprogrammFenster::testen);
    connect(m_x, &QPushButton::clicked, this, &HilfsprogrammFenster::oeffnenListe);
    connect(m_ok, &QPushButton::clicked, this, &HilfsprogrammFenster::bestaetigen);
    connect(m_liste->header(), &QHeaderView::sectionClicked, this, [this](int spalte) {
        // Clicking the column already sorted ascending switches it to descending; any other click
        // sorts that column ascending. Clicking "Pfad" three times gives ascending, descending,
        // then ascending again.
        const Qt::SortOrder neu = m_liste->header()->sortIndicatorSection() == spalte
                && m_liste->header()->sortIndicatorOrder() == Qt::AscendingOrder
            ? Qt::DescendingOrder
            : Qt::AscendingOrder;
        m_liste->sortItems(spalte, neu);
        m_liste->header()->setSortIndicator(spalte, neu);
        m_liste->header()->setSortIndicatorShown(true);
    });
    resize(640, 420);
}

void HilfsprogrammFenster::oeffnen(const QString &schluessel)
{
    // An empty key falls back to the default, so the window always writes to a named option.
    m_schluessel = schluessel.isEmpty() ? QStringLiteral("Hilfsprogramm") : schluessel;
    aufbauen();
    // showNormal also restores a minimised window; raise and activateWindow bring a reused window
    // to the front.
    showNormal();
    raise();
    activateWindow();
}

QTreeWidgetItem *HilfsprogrammFenster::zeileHinzufuegen(const QString &text, const QString &pfad, int art, bool blau)
{
    // Path and kind are stored as data next to the shown text, so later lookups do not depend on
    // what the columns display.
    auto *z = new QTreeWidgetItem(m_liste, {text, pfad});
    z->setData(0, kRollePfad, pfad);
    z->setData(0, kRolleArt, art);
    // Blue marks rows that come from the stored list or that the user has just added.
    if (blau) {
        z->setForeground(0, QColor(Qt::blue));
        z->setForeground(1, QColor(Qt::blue));
    }
    return z;
}

void HilfsprogrammFenster::setzeSymbol(QTreeWidgetItem *z, const QString &name)
{
    z->setData(0, kRolleSymbol, name);
    z->setIcon(0, symbolBild(name));
}

QString HilfsprogrammFenster::symbolName(const QTreeWidgetItem *z)
{
    return z ? z->data(0, kRolleSymbol).toString() : QString();
}

void HilfsprogrammFenster::aufbauen()
{
    // The list is hidden while it is cleared and refilled, and shown again when complete. The sort
    // indicator is hidden because the new rows are in source order.
    m_liste->setVisible(false);
    m_liste->clear();
    m_liste->header()->setSortIndicatorShown(false);
    QTreeWidgetItem *aktuell = nullptr;
    for (const HilfsprogrammZeile &r : HilfsprogrammZeilen(m_rahmen.store(), m_schluessel)) {
        QTreeWidgetItem *z = zeileHinzufuegen(r.text, r.pfad, int(r.art), r.ausListe);
        // Each row gets a picture: command rows get dots, programs with a missing file get a
        // question mark and grey text, the current program gets a tick, and other existing
        // programs a green lamp. If several rows are marked current, the last one is kept.
        if (r.art != Art::Programm) {
            setzeSymbol(z, QStringLiteral("PUNKTE"));
        } else if (!r.vorhanden) {
            setzeSymbol(z, QStringLiteral("FRAGEGRAU"));
            z->setForeground(0, QColor(Qt::gray));
            z->setForeground(1, QColor(Qt::gray));
        } else if (r.aktuell) {
            setzeSymbol(z, QStringLiteral("HAKEN"));
            aktuell = z;
        } else {
            setzeSymbol(z, QStringLiteral("ICONLEDGRUEN"));
        }
    }
    m_liste->resizeColumnToContents(0);
    // Column 0 is widened to fit its content, but to at least half the list width.
    m_liste->setColumnWidth(0, qMax(m_liste->columnWidth(0), m_liste->width() / 2));
    m_liste->setVisible(true);
    m_liste->setFocus();
    if (aktuell) {
        m_liste->setCurrentItem(aktuell);
        m_liste->scrollToItem(aktuell);
    }
    // With no current program, auswahlZeigen(nullptr) shows the question mark and "...".
    auswahlZeigen(aktuell);
}

void HilfsprogrammFenster::auswahlZeigen(QTreeWidgetItem *z)
{
    const QString pfad = z ? z->data(0, kRollePfad).toString() : QString();
    // Only an existing file shows its system icon and file name; anything else, null included,
    // falls back to the grey question mark.
    if (z && QFileInfo(pfad).isFile()) {
        m_bild->setPixmap(QFileIconProvider().icon(QFileInfo(pfad)).pixmap(32, 32));
        m_info->setText(Dateinamenteil(pfad));
    } else {
        m_bild->setPixmap(symbolBild(QStringLiteral("FRAGEGRAU")).pixmap(32, 32));
        m_info->setText(QStringLiteral("..."));
    }
}

void HilfsprogrammFenster::markieren()
{
    QTreeWidgetItem *gewaehlt = m_liste->currentItem();
    // Unlike aufbauen, every row with an existing file gets a red lamp here, so after a click only
    // the chosen row carries the tick. Rows without a file are told apart by their text: text
    // containing "..." gets dots, other text a question mark.
    for (int i = 0; i < m_liste->topLevelItemCount(); ++i) {
        QTreeWidgetItem *z = m_liste->topLevelItem(i);
        const QString pfad = z->data(0, kRollePfad).toString();
        if (QFileInfo(pfad).isFile())
            setzeSymbol(z, QStringLiteral("ICONLEDROT"));
        else
            setzeSymbol(z, z->text(0).contains(QLatin1String("...")) ? QStringLiteral("PUNKTE") : QStringLiteral("FRAGEGRAU"));
    }
    // The tick and preview are set only when the current row's file exists; otherwise the preview
    // is reset.
    if (gewaehlt && QFileInfo(gewaehlt->data(0, kRollePfad).toString()).isFile()) {
        setzeSymbol(gewaehlt, QStringLiteral("HAKEN"));
        m_liste->scrollToItem(gewaehlt);
        auswahlZeigen(gewaehlt);
    } else {
        auswahlZeigen(nullptr);
    }
}

QString HilfsprogrammFenster::gewaehlterPfad() const
{
    const QTreeWidgetItem *z = m_liste->currentItem();
    // Command rows and an empty selection give an empty path, so testen and bestaetigen act only
    // on program rows.
    if (!z || z->data(0, kRolleArt).toInt() != int(Art::Programm))
        return QString();
    return z->data(0, kRollePfad).toString();
}

void HilfsprogrammFenster::zeileKlicken(int zeile, Qt::MouseButton knopf)
{
    QTreeWidgetItem *z = m_liste->topLevelItem(zeile);
    // Indexes outside the list give null and are ignored.
    if (!z)
        return;
    m_liste->setCurrentItem(z);
    const QString pfad = z->data(0, kRollePfad).toString();
    // A right click only offers to copy the path text, and returns before marking, so the pictures
    // stay as they were.
    if (knopf == Qt::RightButton) {
        if (m_rahmen.dialoge().frage(hinweisFrage({pfad, QString(), QStringLiteral("Pfadzeile in die Zwischenablage kopieren? (nur Zeile, ohne Inhalt)")},
                                          Knoepfe::OKAbbrechen, Symbol::Frage))
            == Antwort::OK)
            QApplication::clipboard()->setText(pfad);
        return;
    }
    switch (Art(z->data(0, kRolleArt).toInt())) {
    case Art::AnderesAlternativ: {
        // The alternative choice uses the folder dialog. A blue row is added and selected only
        // when HilfsprogrammMerken reports true; marking then runs after the switch.
        const QString p = OrdnerWaehlen(m_rahmen.dialoge(), QStringLiteral("Bitte ein Hilfsprogramm (*.exe) auswählen"), true,
                                        ProgrammeOrdner());
        const Ergebnis<bool> r = HilfsprogrammMerken(m_rahmen.store(), p);
        if (!r)
            m_rahmen.Fehlerliste(Fehlerliste::meldung(r.fehler(), QStringLiteral("Kritzmappe3 - Hilfsprogramm")));
        else if (*r)
            m_liste->setCurrentItem(zeileHinzufuegen(Dateinamenteil(p), p, int(Art::Programm), true));
        break;
    }
    // These cases return at once: programmDateiWaehlen marks on its own, and the open list does
    // not change the rows.
    case Art::Anderes:
        programmDateiWaehlen();
        return;
    case Art::OeffnenListe:
        oeffnenListe();
        return;
    case Art::Programm:
        break;
    }
    markieren();
}

void HilfsprogrammFenster::programmDateiWaehlen()
{
    DateiFrage f;
    f.titel = QStringLiteral("Ein Programm (*.exe) auswählen...");
    f.ordner = OrdnerAusPfad(ProgrammeOrdner()) + QStringLiteral("eine Datei markieren");
    // The filter accepts every file name.
    f.filter = {QStringLiteral("Programme (*)")};
    const QString p = m_rahmen.dialoge().datei(f);
    const Ergebnis<bool> r = HilfsprogrammMerken(m_rahmen.store(), p);
    // A failure to remember is reported, and marking still runs so the pictures follow the current
    // selection.
    if (!r)
        m_rahmen.Fehlerliste(Fehlerliste::meldung(r.fehler(), QStringLiteral("Kritzmappe3 - Hilfsprogramm")));
    if (r && *r)
        m_liste->setCurrentItem(zeileHinzufuegen(Dateinamenteil(p), p, int(Art::Programm), true));
    markieren();
}

void HilfsprogrammFenster::oeffnenListe()
{
    // The first entry of the helper list is emptied before the open list starts. The rows here are
    // not rebuilt; "Neu einlesen" does that.
    m_rahmen.store().write(QString::fromLatin1(kHilfsprogrammListe), StoredList::schluessel(0), QString());
    OeffnenListeStarten(this, m_rahmen.store(), m_rahmen.dialoge(), QString::fromLatin1(kHilfsprogrammListe));
}

void HilfsprogrammFenster::testen()
{
    const QString pfad = gewaehlterPfad();
    // Without an existing file only a hint is shown; command rows land here too, because their
    // path is empty.
    if (!QFileInfo(pfad).isFile()) {
        m_rahmen.dialoge().frage(hinweisFrage({QStringLiteral("Ein existierendes Programm auswählen.")}));
        return;
    }
    // The program starts without a document.
    if (const Ergebnis<> r = ProgrammStarten(m_rahmen.shell(), pfad); !r)
        m_rahmen.Fehlerliste(Fehlerliste::meldung(r.fehler(), QStringLiteral("Kritzmappe3 - Hilfsprogramm")));
}

void HilfsprogrammFenster::bestaetigen()
{
    const QString pfad = gewaehlterPfad();
    // A missing file or a non-program selection leaves the stored option unchanged; the window
    // closes either way.
    if (QFileInfo(pfad).isFile())
        m_rahmen.store().write(QStringLiteral("Optionen"), m_schluessel, pfad);
    close();
}

bool HilfsprogrammFenster::eventFilter(QObject *o, QEvent *e)
{
    // Only mouse releases are handled here; presses and all other events pass on.
    if (e->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(o, e);
    const auto *m = static_cast<QMouseEvent *>(e);
    if (o == m_liste->viewport()) {
        // Any button reaches zeileKlicken. Returning false lets the tree handle the release as
        // well, so its own selection keeps working.
        QTreeWidgetItem *z = m_liste->itemAt(m->position().toPoint());
        if (z)
            zeileKlicken(m_liste->indexOfTopLevelItem(z), m->button());
        return false;
    }
    // On the labels, only the left button acts.
    if (m->button() != Qt::LeftButton)
        return QWidget::eventFilter(o, e);
    if (o == m_info) {
        const QString pfad = gewaehlterPfad();
        // Properties open only for a program row that has a path.
        if (!pfad.isEmpty())
            DateiEigenschaften(m_rahmen.shell(), pfad);
        return true;
    }
    if (o == m_waehlen || o == m_anderes) {
        // Both labels open the same file dialog.
        programmDateiWaehlen();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

} // namespace km
