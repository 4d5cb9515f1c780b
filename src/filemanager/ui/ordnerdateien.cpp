/*
 * Builds the two-pane file manager window: a horizontal splitter holds pane 1, a narrow strip of
 * copy, restore, memory-place and filter-equal controls, and pane 2, with a status bar below and a
 * menu bar above. File operations run through one Kopierer. It is given the window's dialogs,
 * clock, store and a Dateischritt whose abort and progress callbacks read the shared m_abbruch
 * flag and drive the info label and progress bar. Each result goes back to both panes as
 * Bereichsbild pictures. The panes share the window's visited-folder string and abort flag and
 * report use, rename, delete and tree requests through signals, while m_letzter remembers the pane
 * used last. Most menus are rebuilt from the settings store each time they open, a one-second
 * timer refreshes the status bar and restore button, and the first show loads the folders saved at
 * the last close.
 */
#include "filemanager/ui/ordnerdateien.h"

#include "app/rahmen.h"
#include "base/dialoge.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "filemanager/hilfsprogrammab.h"
#include "filemanager/kopierereinstellungen.h"
#include "filemanager/markierung.h"
#include "filemanager/ordnerliste.h"
#include "filemanager/ordnermerker.h"
#include "filemanager/unterbrechung.h"
#include "filemanager/vergleich.h"
#include "filemanager/vorschauseite.h"
#include "filemanager/ui/dateisymbole.h"
#include "filemanager/ui/ordnerbereich.h"
#include "lists/ui/dialogoeffnenliste.h"
#include "platform/eingabe.h"
#include "platform/oeffner.h"
#include "platform/shell.h"
#include "settings/designplan.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"
#include "settings/storedlist.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>

namespace km {

namespace {

// Window and message-box title, taken from the Latin-1 product constant once at start.
const QString kTitelProdukt = QString::fromLatin1(kProdukt);

// Number of memory places, recent entries and history rows the menus show. The stored option is
// clamped to at least 1, so a missing or zero value gives 1 and 20 stays 20.
int grenzeVon(const SettingsStore &s)
{
    return qMax(1, int(optionZahl(s, QStringLiteral("RecentAnzahlmax"))));
}

// Copies every row of a pane's model in list order, so the comparison functions get a snapshot
// that matches the row indices the panes later mark.
QList<Dateizeile> zeilenVon(const Dateiliste &m)
{
    QList<Dateizeile> z;
    z.reserve(m.rowCount());
    for (int i = 0; i < m.rowCount(); ++i)
        z << m.zeile(i);
    return z;
}

// The questions of an operation: the click or key that answers a box is
// no input that interrupts the work after it.
class AntwortVergessen : public Dialoge
{
public:
    // Holds only a reference to the frame, so the frame must outlive this object.
    explicit AntwortVergessen(Rahmen &r) : m_r(r) {}
    Antwort frage(const Frage &f) override
    {
        const Antwort a = m_r.dialoge().frage(f);
        eingabeZuruecksetzen();
        return a;
    }
    bool eingabe(const QString &titel, const QString &text, QString &wert) override
    {
        const bool ok = m_r.dialoge().eingabe(titel, text, wert);
        eingabeZuruecksetzen();
        return ok;
    }
    QString datei(const DateiFrage &f) override
    {
        const QString d = m_r.dialoge().datei(f);
        eingabeZuruecksetzen();
        return d;
    }
    QString ordner(const QString &titel, const QString &start) override
    {
        const QString o = m_r.dialoge().ordner(titel, start);
        eingabeZuruecksetzen();
        return o;
    }

private:
    Rahmen &m_r;
};

} // namespace

// The window is not deleted on close, only hidden. That is why showEvent guards its first-time
// loading with m_aktiviert.
Form2_OrdnerDateien::Form2_OrdnerDateien(Rahmen &rahmen, QWidget *parent) : QMainWindow(parent, Qt::Window), m_r(rahmen)
{
    setObjectName(QStringLiteral("Form2_OrdnerDateien"));
    setWindowTitle(QStringLiteral("DIRizadedu - ") + kTitelProdukt);
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(1100, 700);

    // The step object and the forgetting dialogs must exist before the Kopierer below, which takes
    // references to both.
    m_schritt = std::make_unique<Dateischritt>();
    m_fragen = std::make_unique<AntwortVergessen>(m_r);
    // Abort hook polled by long operations. Pending input or an Esc that already set m_abbruch
    // marks an interruption, the user is asked whether to go on, and the flag is cleared either
    // way. Returning true stops the operation; returning false lets it continue.
    m_schritt->abbrechen = [this] {
        if (eingabeAnstehend())
            m_abbruch = true;
        if (!m_abbruch)
            return false;
        info(QStringLiteral("Abgebrochen durch Eingabe"), true);
        const bool weiter = WeiterFragen(m_r.dialoge());
        m_abbruch = false;
        if (weiter)
            info(QStringLiteral("..."), false);
        return !weiter;
    };
    // Reports only every tenth step (i = 0, 10, 20 ...) to keep the label from flickering. The bar
    // gets i*100/n, e.g. 30 of 120 gives 25; with n = 0 it shows 0.
    m_schritt->fortschritt = [this](int i, int n, const QString &name) {
        if (i % 10 == 0) {
            info(QStringLiteral("%1 von %2 Bitte warten... ").arg(i).arg(n) + name, false);
            fortschritt(n > 0 ? i * 100 / n : 0);
        }
    };
    m_kopierer = std::make_unique<Kopierer>(KopiererDienste{*m_fragen, m_r.uhr(), m_r.store(), *m_schritt});

    // Each pane gets references to the window's m_besucht and m_abbruch, so both panes and the
    // window share one visited list and one abort flag. Info and progress calls are routed back to
    // this window.
    auto teil = [this]() {
        return Fensterteil{m_r, m_besucht, m_abbruch, [this](const QString &t, bool rot) { info(t, rot); },
                           [this](int w) { fortschritt(w); }};
    };
    m_achse = new QSplitter(Qt::Horizontal, this);
    m_achse->setObjectName(QStringLiteral("Achse"));
    // Widget order in the splitter is fixed: index 0 is pane 1, index 1 the middle strip, index 2
    // pane 2. achseGezogen and achsePruefen read sizes by these indices.
    m_b1 = new Ordnerbereich(1, teil(), m_achse);
    m_mitte = new QWidget(m_achse);
    m_b2 = new Ordnerbereich(2, teil(), m_achse);
    // Only the panes may collapse to zero width; the middle strip always stays, and only the panes
    // take extra width when the window grows.
    m_achse->setCollapsible(0, true);
    m_achse->setCollapsible(1, false);
    m_achse->setCollapsible(2, true);
    m_achse->setStretchFactor(0, 1);
    m_achse->setStretchFactor(2, 1);
    m_achse->setHandleWidth(6);
    // Handle 0 of a QSplitter is never shown, so the two visible handles are 1 and 2.
    for (int i = 1; i < 3; ++i)
        m_achse->handle(i)->setToolTip(
            QStringLiteral("Achse mit gedrückter Maustaste verschieben     (magnetische Wirkung nahe den Seiten)"));
    connect(m_achse, &QSplitter::splitterMoved, this, &Form2_OrdnerDateien::achseGezogen);
    setCentralWidget(m_achse);

    // The strip between the panes: copy buttons, restore, memory places, "=".
    auto *ml = new QVBoxLayout(m_mitte);
    ml->setContentsMargins(1, 30, 1, 1);
    auto *kopie12 = new QPushButton(QStringLiteral("»"), m_mitte);
    kopie12->setObjectName(QStringLiteral("Kopieren12"));
    kopie12->setToolTip(QStringLiteral("Kopiere markierte Datei(en) in den anderen 2.Ordner"));
    auto *kopie21 = new QPushButton(QStringLiteral("«"), m_mitte);
    kopie21->setObjectName(QStringLiteral("Kopieren21"));
    kopie21->setToolTip(QStringLiteral("Kopiere markierte Datei(en) in den anderen 1.Ordner"));
    m_wiederherstellen = new QPushButton(QStringLiteral("↶"), m_mitte);
    m_wiederherstellen->setObjectName(QStringLiteral("Wiederherstellen"));
    m_wiederherstellen->setToolTip(QStringLiteral("Wiederherstellen 1x  (Funktionen kopieren, umbenennen, verschieben)   "
                                                  "Gelöschte Dateien: Siehe Wiederherstsellen im Papierkorb."));
    m_wiederherstellen->setEnabled(false);
    for (QPushButton *k : {kopie12, kopie21, m_wiederherstellen}) {
        k->setFixedWidth(30);
        ml->addWidget(k);
    }
    // The stored last choice decides the button's meaning: 0 moves, any other value copies. Pane 1
    // is the source for "»" and pane 2 for "«".
    connect(kopie12, &QPushButton::clicked, this, [this] {
        const int voreinstellung = int(optionZahl(m_r.store(), QStringLiteral("LetzeABKopierVerschiebeTaste")));
        DateiVorgang(voreinstellung == 0 ? Verschieben : Kopieren, 1);
    });
    connect(kopie21, &QPushButton::clicked, this, [this] {
        const int voreinstellung = int(optionZahl(m_r.store(), QStringLiteral("LetzeABKopierVerschiebeTaste")));
        DateiVorgang(voreinstellung == 0 ? Verschieben : Kopieren, 2);
    });
    connect(m_wiederherstellen, &QPushButton::clicked, this, &Form2_OrdnerDateien::Wiederherstellen1x);
    ml->addSpacing(12);
    // Three memory-place labels M1 to M3. Clicks and hovering reach eventFilter, which finds the
    // place by the label's position in m_slots. WA_Hover makes the labels send the HoverEnter and
    // HoverLeave events used for the path hints.
    for (int k = 1; k <= 3; ++k) {
        auto *s = new QLabel(QStringLiteral("M%1").arg(k), m_mitte);
        s->setObjectName(QStringLiteral("Merkplatz%1").arg(k));
        s->setAlignment(Qt::AlignCenter);
        s->setFrameShape(QFrame::Panel);
        s->setCursor(Qt::PointingHandCursor);
        s->setToolTip(QStringLiteral("Ordnerpfade übernehmen? / Merken in Speicherplatz %1               (Öffnen-Liste... unter Menü>Datei)").arg(k));
        s->installEventFilter(this);
        s->setAttribute(Qt::WA_Hover);
        ml->addWidget(s);
        m_slots << s;
    }
    ml->addSpacing(12);
    // Clicking "=" copies one pane's filter into the other, handled in eventFilter by its object
    // name.
    auto *gleich = new QLabel(QStringLiteral("="), m_mitte);
    gleich->setObjectName(QStringLiteral("FilterGleich"));
    gleich->setAlignment(Qt::AlignCenter);
    gleich->setToolTip(QStringLiteral("1.Filter < 2.Filter  / 1. Filter > 2.Filter"));
    gleich->installEventFilter(this);
    ml->addWidget(gleich);
    ml->addStretch(1);
    m_mitte->setFixedWidth(36);

    // Both panes are wired alike; the pane number in each signal picks the pane the command acts
    // on.
    for (Ordnerbereich *b : {m_b1, m_b2}) {
        // Every use of a pane control updates m_letzter, which later picks the pane for Ctrl+V,
        // "Alles markieren", the album and the compare entry.
        connect(b, &Ordnerbereich::benutzt, this, [this](int n) { m_letzter = n; });
        connect(b, &Ordnerbereich::umbenennenVerlangt, this, [this](int n) { DateiVorgang(Umbenennen, n); });
        connect(b, &Ordnerbereich::loeschenVerlangt, this, [this](int n) { DateiVorgang(Loeschen, n); });
        connect(b, &Ordnerbereich::vorschauLoeschenVerlangt, this, &Form2_OrdnerDateien::VorschauDateiLoeschen);
        // Copies one pane's current folder into the other pane and relists it there.
        connect(b, &Ordnerbereich::pfadUebertragen, this, [this](bool einsNachZwei) {
            if (einsNachZwei)
                m_b2->OrdnerAlles(m_b1->ordner());
            else
                m_b1->OrdnerAlles(m_b2->ordner());
        });
        // Tree entries that are no folder: "EXTERN" opens the pane's folder in the desktop file
        // manager, "PAPIERKORB" opens the trash, "FILTERMERKEN" stores the pane's filter. Any
        // other key is ignored here.
        connect(b, &Ordnerbereich::sonderKnoten, this, [this](int n, const QString &key) {
            Ordnerbereich *p = bereich(n);
            if (key == QLatin1String("EXTERN"))
                (void)m_r.shell().imDateimanagerZeigen(p->ordner());
            else if (key == QLatin1String("PAPIERKORB"))
                (void)m_r.shell().oeffnen(QStringLiteral("trash:///"));
            else if (key == QLatin1String("FILTERMERKEN"))
                FilterMerken(n);
        });
    }

    // Status bar: the two folders, the info label, the progress display.
    m_panel1 = new QLabel(this);
    m_panel2 = new QLabel(this);
    m_info = new QLabel(QStringLiteral("..."), this);
    m_info->setObjectName(QStringLiteral("Info"));
    // Clicks on the info label and on the two folder panels are caught in eventFilter: the info
    // label shows its red-message history, a panel offers to open its folder externally.
    m_info->installEventFilter(this);
    m_panel1->installEventFilter(this);
    m_panel2->installEventFilter(this);
    m_fortschritt = new QProgressBar(this);
    m_fortschritt->setMaximumWidth(150);
    m_fortschritt->hide();
    statusBar()->addWidget(m_panel1, 1);
    statusBar()->addWidget(m_panel2, 1);
    statusBar()->addWidget(m_info, 2);
    statusBar()->addPermanentWidget(m_fortschritt);

    // Must run after both panes exist, because fuellbar fills each menu once at once and
    // ordnerMenueFuellen already calls into the pane.
    menuesAufbauen();

    // Once a second: the folders into the status bar, the restore button.
    m_sekunde = new QTimer(this);
    m_sekunde->setInterval(1000);
    connect(m_sekunde, &QTimer::timeout, this, &Form2_OrdnerDateien::sekunde);
    m_sekunde->start();
}

Form2_OrdnerDateien::~Form2_OrdnerDateien() = default;

Ordnerbereich *Form2_OrdnerDateien::bereich(int nummer) const
{
    // Any number other than 2, including 0 or 1, selects pane 1.
    return nummer == 2 ? m_b2 : m_b1;
}

// Builds a message box description and shows it through the frame's dialogs directly, not through
// AntwortVergessen. An empty title falls back to the product title.
Antwort Form2_OrdnerDateien::frage(const QStringList &zeilen, Knoepfe k, Symbol s, int vorgabe, const QString &titel)
{
    Frage f;
    f.titel = titel.isEmpty() ? kTitelProdukt : titel;
    f.zeilen = zeilen;
    f.knoepfe = k;
    f.symbol = s;
    f.vorgabe = vorgabe;
    return m_r.dialoge().frage(f);
}

void Form2_OrdnerDateien::info(const QString &text, bool rot)
{
    // Red messages are also appended to m_infoHistorie, which a click on the info label shows;
    // normal messages only replace the text.
    m_info->setText(text);
    m_info->setStyleSheet(rot ? QStringLiteral("color: red;") : QString());
    if (rot)
        m_infoHistorie += text + QLatin1Char('\n');
}

QString Form2_OrdnerDateien::infoText() const
{
    return m_info->text();
}

void Form2_OrdnerDateien::fortschritt(int wert)
{
    // A negative value hides the bar; 0 to 100 show as percent. Larger values wrap, e.g. 150 % 101
    // gives 49.
    if (wert < 0) {
        m_fortschritt->hide();
        return;
    }
    m_fortschritt->setRange(0, 100);
    m_fortschritt->setValue(wert % 101);
    m_fortschritt->show();
}

void Form2_OrdnerDateien::sekunde()
{
    // Shows each pane's current folder in its status panel; the restore button is enabled only
    // while the Kopierer has an entry to restore.
    m_panel1->setText(m_b1->ordner());
    m_panel2->setText(m_b2->ordner());
    m_wiederherstellen->setEnabled(m_kopierer->kannWiederherstellen());
}

// ---------------------------------------------------------------- operations

void Form2_OrdnerDateien::DateiVorgang(int funktion, int pane)
{
    // The source pane supplies its new-name field; the Kopierer always gets both panes' data, with
    // pane telling which side is the source.
    Ordnerbereich *quelle = bereich(pane);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The operation's question text loses its final character before the wait hint is appended.
    info(Kopierer::frageText(funktion).chopped(1) + QStringLiteral(". Bitte warten...  Abbruch mit [Esc]"), false);
    // Clears input and the abort flag before the work starts, so keys pressed earlier do not
    // cancel it at the first abort poll.
    eingabeZuruecksetzen();
    m_abbruch = false;
    const Vorgangsergebnis e = m_kopierer->dateiVorgang(funktion, pane, m_b1->bereich(), m_b2->bereich(),
                                                        quelle->neuerNameFeld()->text());
    // Paired with the setOverrideCursor above; the wait cursor is stacked, so each set needs one
    // restore.
    QApplication::restoreOverrideCursor();
    // When a delete touched files while this pane's preview is open, the preview is handed an
    // empty path so it stops showing the old file.
    if (funktion == Loeschen && quelle->vorschauOffen() && e.dateienBeruehrt)
        quelle->mVorschaufensterWeb(QString());
    ergebnisZeigen(e, pane);
    info(QStringLiteral("..."), false);
    if (!e.fehlerBox.isEmpty())
        info(QStringLiteral("Fehlermeldung"), true);
    // Hides the progress bar the step callback may have shown.
    fortschritt(-1);
}

// Applies an operation's result to the window. The receiving pane is shown first: with pane 1 as
// source, andere is 2, pane 2 gets seite2 and pane 1 then gets seite1. Afterwards come the sound,
// the source panel's error colour, the error box and the focus.
void Form2_OrdnerDateien::ergebnisZeigen(const Vorgangsergebnis &e, int pane)
{
    // The pane listed again first: the other one (it received the files).
    const int andere = pane == 1 ? 2 : 1;
    const Bereichsbild &zuerst = andere == 1 ? e.seite1 : e.seite2;
    const Bereichsbild &danach = andere == 1 ? e.seite2 : e.seite1;
    bereich(andere)->zeigen(zuerst);
    bereich(pane)->zeigen(danach);
    if (!e.klang.isEmpty())
        m_r.Schalterton(e.klang);
    QLabel *panel = pane == 1 ? m_panel1 : m_panel2;
    // The source pane's status panel turns red on error and is reset to plain on success, so an
    // old red mark does not stay.
    panel->setStyleSheet(e.fehlerLampe ? QStringLiteral("background: #ff8080;") : QString());
    // The error text is split at newlines because the message box takes one string per line.
    if (!e.fehlerBox.isEmpty())
        frage(e.fehlerBox.split(QLatin1Char('\n')), Knoepfe::OK, Symbol::Information, -1);
    // Focus moves to the list of the pane the result names, and only when files were touched.
    if (e.dateienBeruehrt)
        bereich(e.fokus)->liste()->setFocus();
    // Refreshes panels and the restore button at once instead of waiting up to a second.
    sekunde();
}

// Undoes the Kopierer's last stored operation once, then shows both sides of it. Unlike
// ergebnisZeigen, the error colour goes on the panel of the focus pane, and the focus is set even
// when no files were touched.
void Form2_OrdnerDateien::Wiederherstellen1x()
{
    // Nothing to restore: no message, no relisting.
    if (!m_kopierer->kannWiederherstellen())
        return;
    info(QStringLiteral("Wiederherstellen. Bitte warten...  Abbruch mit [Esc]"), false);
    eingabeZuruecksetzen();
    const Vorgangsergebnis e = m_kopierer->wiederherstellen1x();
    // Each relisted pane shows its side of the restored entry.
    for (int n : {1, 2})
        bereich(n)->zeigen(n == 1 ? e.seite1 : e.seite2);
    QLabel *panel = e.fokus == 1 ? m_panel1 : m_panel2;
    panel->setStyleSheet(e.fehlerLampe ? QStringLiteral("background: #ff8080;") : QString());
    if (!e.fehlerBox.isEmpty())
        frage(e.fehlerBox.split(QLatin1Char('\n')), Knoepfe::OK, Symbol::Information, -1);
    bereich(e.fokus)->liste()->setFocus();
    info(QStringLiteral("..."), false);
    sekunde();
}

// Compares the rows of both panes and shows each side's marks. Each mark value becomes its display
// name via MarkenName, passed with a marked flag per row, and the result's fokus pane gets the
// keyboard.
void Form2_OrdnerDateien::VergleicheBeidseitig()
{
    const Vergleichsergebnis v = km::VergleicheBeidseitig(zeilenVon(*m_b1->modell()), zeilenVon(*m_b2->modell()));
    for (int n : {1, 2}) {
        const Vergleichsseite &s = n == 1 ? v.seite1 : v.seite2;
        QStringList symbole;
        for (Vergleichsmarke m : s.marken)
            symbole << MarkenName(m);
        bereich(n)->vergleichZeigen(symbole, s.markiert);
    }
    bereich(v.fokus)->liste()->setFocus();
}

// Compares only the marked rows of one pane with the other pane.
void Form2_OrdnerDateien::VergleicheMarkierte(int pane)
{
    Ordnerbereich *eigen = bereich(pane);
    Ordnerbereich *fremd = bereich(pane == 1 ? 2 : 1);
    // Both panes must list the same filter set: when the filters differ, the other pane takes this
    // pane's filter and is relisted before its rows are read.
    if (eigen->filter() != fremd->filter()) {
        fremd->setFilter(eigen->filter());
        fremd->OrdnerAlles();
    }
    const QStringList markiertNamen = eigen->markierteNamen();
    // A set of marked names for lookup. Flags are built parallel to the rows, e.g. rows a, b, c
    // with only b marked give false, true, false.
    const QSet<QString> markiert(markiertNamen.cbegin(), markiertNamen.cend());
    QList<bool> flags;
    for (int i = 0; i < eigen->modell()->rowCount(); ++i)
        flags << markiert.contains(eigen->modell()->name(i));
    const Vergleichsergebnis v = km::VergleicheMarkierte(zeilenVon(*eigen->modell()), flags, zeilenVon(*fremd->modell()));
    auto zeigen = [](Ordnerbereich *b, const Vergleichsseite &s) {
        QStringList symbole;
        for (Vergleichsmarke m : s.marken)
            symbole << MarkenName(m);
        b->vergleichZeigen(symbole, s.markiert);
    };
    // Side 1 of the result belongs to the pane passed first, which here is this pane, not
    // necessarily pane 1.
    zeigen(eigen, v.seite1);
    zeigen(fremd, v.seite2);
    eigen->liste()->setFocus();
}

// Moves the file shown in a pane's preview to the trash. The name comes from the current row, and
// both an empty name and a path that is no regular file end in a message and the cancel sound.
void Form2_OrdnerDateien::VorschauDateiLoeschen(int pane)
{
    Ordnerbereich *b = bereich(pane);
    const QString pfad = b->ordner() + b->markierteDatei();
    if (b->markierteDatei().isEmpty() || !QFileInfo(pfad).isFile()) {
        frage({QStringLiteral("Datei nicht gefunden."), QString(), pfad}, Knoepfe::OK, Symbol::Information, -1);
        m_r.Schalterton(QStringLiteral("abgebrochen"));
        return;
    }
    // The click on the button is no input that interrupts the step.
    eingabeZuruecksetzen();
    // The button click that started this must not read as an interruption, and an old Esc must not
    // either.
    m_abbruch = false;
    // Exactly one file is handed over, so any count other than 1 means it failed; the step's error
    // text is shown.
    const SchrittErgebnis e = m_schritt->inPapierkorb({pfad});
    if (e.anzahlErledigt() != 1) {
        m_r.Schalterton(QStringLiteral("abgebrochen"));
        frage({QStringLiteral("Fehlermeldung:"), QString(), e.fehlertext()}, Knoepfe::OK, Symbol::Information, -1);
        return;
    }
    // A one-row picture marks the deleted name as removed in the pane without relisting the whole
    // folder.
    Bereichsbild bild;
    bild.zeilen.append({b->markierteDatei(), QStringLiteral("LOESCHEN"), true, true, false, true});
    b->zeigen(bild);
    m_r.Schalterton(QStringLiteral("papierkorb"));
    // The preview is handed an empty path because its file is now in the trash.
    b->mVorschaufensterWeb(QString());
}

// Restores a stored marker record: folders and filters first, then the marks on the rows.
void Form2_OrdnerDateien::MarkierungAnwenden(const QString &satz)
{
    const Markierung m = MarkierungLesen(satz);
    // Only a pane whose recorded folder still exists takes the recorded filter and folder; the
    // other pane keeps its current listing.
    if (OrdnerVorhanden(m.ordner1)) {
        m_b1->setFilter(m.filter1);
        m_b1->OrdnerAlles(m.ordner1);
    }
    if (OrdnerVorhanden(m.ordner2)) {
        m_b2->setFilter(m.filter2);
        m_b2->OrdnerAlles(m.ordner2);
    }
    // A pane whose folder is gone keeps its listing; rows are matched with
    // the record's folder in front of their names.
    Markierung mit = m;
    // The matching works on the row names of both models as they stand after the relisting above;
    // the result is one mark and one bold flag per row of each pane.
    const MarkierungsBild b = km::MarkierungAnwenden(mit, m_b1->modell()->namen(), m_b2->modell()->namen());
    m_b1->markierungZeigen(b.markiert1, b.fett1);
    m_b2->markierungZeigen(b.markiert2, b.fett2);
    bereich(b.fokus)->liste()->setFocus();
}

// Adds a pane's filter to the front of the stored filter list after a confirmation.
void Form2_OrdnerDateien::FilterMerken(int pane)
{
    const QString f = bereich(pane)->filter();
    const QString titel = kTitelProdukt + QStringLiteral(" - Filter merken");
    // An empty filter is not stored; the box only says so.
    if (f.isEmpty()) {
        frage({QStringLiteral("Filter-Eingabe noch leer."), QString(), QStringLiteral("Abbruch")}, Knoepfe::OK,
              Symbol::Information, -1, titel);
        return;
    }
    if (frage({f, QString(), QStringLiteral("Merken?")}, Knoepfe::OKAbbrechen, Symbol::Frage, 1, titel) != Antwort::OK)
        return;
    // RecentVorne is given the memory-place limit as its size bound.
    RecentVorne(m_r.store(), QStringLiteral("Recent_FilterMerkerDIRizadedu"), f, grenzeVon(m_r.store()));
}

QString Form2_OrdnerDateien::hilfsprogrammBeschriftung() const
{
    return m_hilfsprogrammText;
}

// Mode 0 starts the helper program; any other mode lets the user choose a new one. In both modes
// the path that ends up in h is written back and the menu label is rebuilt, so mode 0 stores the
// standard program when the stored path was not a file.
void Form2_OrdnerDateien::KopiererHilfsprogramm(int modus)
{
    const QString titel = kTitelProdukt + QStringLiteral(" - DI-Rizadedu Hilfsprogramm");
    QString h = m_r.store().read(QStringLiteral("Optionen"), QStringLiteral("HilfsprogrammAB"));
    // The first installed candidate; the last one when none is (its start
    // then reports that it is missing).
    QString standard = Shell::erstesProgramm(StandardHilfsprogrammKandidaten());
    // erstesProgramm returns empty when no candidate is installed; the last candidate is then used
    // anyway.
    if (standard.isEmpty())
        standard = StandardHilfsprogrammKandidaten().constLast();
    if (modus == 0) {
        if (!QFileInfo(h).isFile())
            h = standard;
        if (!h.isEmpty()) {
            // A failed start only shows its error text; the path is still written below.
            if (const Ergebnis<> r = m_r.shell().starten(h, {}); !r)
                frage({r.fehler().text}, Knoepfe::OK, Symbol::Information, -1, titel);
        }
    } else {
        const Antwort a = frage({QStringLiteral("Hilfsprogramm:"), h, QString(), QStringLiteral("Einstellung ändern:"), QString(),
                                 QStringLiteral("Ja  = Standard-Einstellung "), standard, QString(),
                                 QStringLiteral("Nein = Programm wählen...")},
                                Knoepfe::JaNeinAbbrechen, Symbol::Frage, 2, titel);
        if (a == Antwort::Abbrechen)
            return;
        if (a == Antwort::Ja) {
            h = standard;
        } else {
            const Antwort b = frage({QStringLiteral("Hilfsprogramm aus: "), QString(), QStringLiteral("Ja = Programme-Ordner..."),
                                     QString(), QStringLiteral("Nein = System-Ordner... (SnippingTool, Notpad, Paint, Calc u.a.)")},
                                    Knoepfe::JaNeinAbbrechen, Symbol::Frage, 2, titel);
            // Ja starts the file dialog in /opt/, Nein in /usr/bin/. Abbrechen in this second box
            // does not stop; the dialog then starts at the current program path.
            const QString start = b == Antwort::Ja ? QStringLiteral("/opt/") : b == Antwort::Nein ? QStringLiteral("/usr/bin/") : h;
            DateiFrage d;
            d.titel = QStringLiteral("Ein Programm (*.exe) auswählen...");
            d.ordner = start;
            d.filter = {QStringLiteral("Programme (*)")};
            const QString gewaehlt = m_r.dialoge().datei(d);
            // Only cancelling the file dialog leaves the stored setting unchanged.
            if (gewaehlt.isEmpty()) {
                m_r.Schalterton(QStringLiteral("abgebrochen"));
                return;
            }
            h = gewaehlt;
        }
    }
    m_r.store().write(QStringLiteral("Optionen"), QStringLiteral("HilfsprogrammAB"), h);
    // The label is only stored here; the Bearbeiten menu puts it on its helper entry each time it
    // opens.
    m_hilfsprogrammText = HilfsprogrammBeschriftung(QStringLiteral("Hilfsprogramm:"), Dateinamenteil(h));
    m_r.Schalterton(QStringLiteral("standard"));
}

// ---------------------------------------------------------------- menus

void Form2_OrdnerDateien::menuesAufbauen()
{
    QMenuBar *mb = menuBar();
    // A menu whose entries are made anew each time it opens.
    auto fuellbar = [this, mb](const QString &text, const QString &name, std::function<void(QMenu *)> fuellen) {
        QMenu *m = mb->addMenu(text);
        m->setObjectName(name);
        connect(m, &QMenu::aboutToShow, this, [m, fuellen] { fuellen(m); });
        fuellen(m);
    };
    fuellbar(QStringLiteral("&Datei"), QStringLiteral("mnuDatei"), [this](QMenu *m) { dateiMenueFuellen(m); });

    QMenu *bearbeiten = mb->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->setObjectName(QStringLiteral("mnuBearbeiten"));
    // A shortcut is set only when one is given. Window context makes it fire wherever the focus is
    // inside this window.
    auto eintrag = [this](QMenu *m, const QString &text, auto f, const QKeySequence &taste = {}) {
        QAction *a = m->addAction(text);
        if (!taste.isEmpty()) {
            a->setShortcut(taste);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    eintrag(bearbeiten, QStringLiteral("1.Ordner   > verschiebe markierte Dateien in   >   2.Ordner"), [this] { DateiVorgang(Verschieben, 1); });
    eintrag(bearbeiten, QStringLiteral("1.Ordner   < verschiebe markierte Dateien aus <   2.Ordner"), [this] { DateiVorgang(Verschieben, 2); });
    eintrag(bearbeiten, QStringLiteral("1.Ordner   > kopiere markierte Dateien in   >   2.Ordner"), [this] { DateiVorgang(Kopieren, 1); });
    eintrag(bearbeiten, QStringLiteral("1.Ordner   < kopiere markierte Dateien aus <   2.Ordner"), [this] { DateiVorgang(Kopieren, 2); });
    bearbeiten->addSeparator();
    QAction *wieder = eintrag(bearbeiten, QStringLiteral("Wiederherstellen 1x                         verschieben, kopieren, umbenennen"),
                              [this] { Wiederherstellen1x(); });
    wieder->setObjectName(QStringLiteral("mnuWiederherstellen"));
    eintrag(bearbeiten, QStringLiteral("siehe Papierkorb                              gelöschte"),
            [this] { (void)m_r.shell().oeffnen(QStringLiteral("trash:///")); });
    bearbeiten->addSeparator();
    QAction *hilfe = eintrag(bearbeiten, QStringLiteral("Hilfsprogramm:"), [this] { KopiererHilfsprogramm(0); }, QKeySequence(Qt::Key_F7));
    hilfe->setObjectName(QStringLiteral("mnuHilfsprogramm"));
    eintrag(bearbeiten, QStringLiteral("    - Anderes Hilfsprogramm wählen..."), [this] { KopiererHilfsprogramm(1); });
    eintrag(bearbeiten, QStringLiteral("Vergleiche beidseitig vorhandene Filter-Dateien 1.Ordner <>  2.Ordner          Datum=Neuer? [F4]"),
            [this] { VergleicheBeidseitig(); }, QKeySequence(Qt::Key_F4));
    // The Bearbeiten menu is built once, so its restore entry and helper label are updated when it
    // opens instead.
    connect(bearbeiten, &QMenu::aboutToShow, this, [this, wieder, hilfe] {
        wieder->setEnabled(m_kopierer->kannWiederherstellen());
        if (!m_hilfsprogrammText.isEmpty())
            hilfe->setText(m_hilfsprogrammText);
    });

    fuellbar(QStringLiteral("&1. Ordner"), QStringLiteral("mnuOrdner1"), [this](QMenu *m) { ordnerMenueFuellen(m, 1); });
    fuellbar(QStringLiteral("&2. Ordner"), QStringLiteral("mnuOrdner2"), [this](QMenu *m) { ordnerMenueFuellen(m, 2); });
    fuellbar(QStringLiteral("&Verlauf"), QStringLiteral("mnuVerlauf"), [this](QMenu *m) { verlaufFuellen(m); });
    fuellbar(QStringLiteral("&Filtermerker"), QStringLiteral("mnuFiltermerker"), [this](QMenu *m) { filtermerkerFuellen(m); });

    // "&Album+Dia": the album window takes the folder and the selected file
    // of the pane used last.
    QMenu *album = mb->addMenu(QStringLiteral("&Album+Dia"));
    album->setObjectName(QStringLiteral("mnuAlbumDia"));
    // Hands the folder plus the current file of the pane used last to the album window through the
    // frame's signals.
    connect(album->addAction(QStringLiteral("Album+Dia...")), &QAction::triggered, this, [this] {
        const Ordnerbereich *b = bereich(m_letzter);
        emit m_r.signale().pfadUebergeben(Zielfenster::Album, b->ordner() + b->markierteDatei());
    });

    QMenu *extern_ = mb->addMenu(QStringLiteral("&Extern-Bearbeiten"));
    QAction *e1 = extern_->addAction(QString());
    QAction *e2 = extern_->addAction(QString());
    // The two entries get their texts from the panes' path labels each time the menu opens; both
    // are empty until then.
    connect(extern_, &QMenu::aboutToShow, this, [this, e1, e2] {
        e1->setText(QStringLiteral("Extern bearbeiten... ") + m_b1->pfadText());
        e2->setText(QStringLiteral("Extern bearbeiten... ") + m_b2->pfadText());
    });
    connect(e1, &QAction::triggered, this, [this] { (void)m_r.shell().imDateimanagerZeigen(m_b1->ordner() + m_b1->markierteDatei()); });
    connect(e2, &QAction::triggered, this, [this] { (void)m_r.shell().imDateimanagerZeigen(m_b2->ordner() + m_b2->markierteDatei()); });

    QMenu *suche = mb->addMenu(QStringLiteral("&Ordner-Datei-Suche"));
    suche->setObjectName(QStringLiteral("mnuOrdnerDateiSuche"));
    QAction *s1 = suche->addAction(QString());
    QAction *s2 = suche->addAction(QString());
    suche->addSeparator();
    QAction *f1 = suche->addAction(QStringLiteral("Suche   Ordner+Dateien"));
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    f1->setShortcutContext(Qt::WindowShortcut);
    // Also added to the window's own actions, so F1 belongs to the window and not only to the
    // menu.
    addAction(f1);
    connect(suche, &QMenu::aboutToShow, this, [this, s1, s2] {
        s1->setText(QStringLiteral("System-Suche  ") + m_b1->pfadText());
        s2->setText(QStringLiteral("System-Suche  ") + m_b2->pfadText());
    });
    connect(s1, &QAction::triggered, this, [this] { systemSuche(m_b1->ordner()); });
    connect(s2, &QAction::triggered, this, [this] { systemSuche(m_b2->ordner()); });
    connect(f1, &QAction::triggered, this, [this] {
        // F1 always passes pane 1's address line, whichever pane was used last.
        emit m_r.signale().pfadUebergeben(Zielfenster::Ordnersuche, m_b1->adresse());
    });

    QMenu *design = mb->addMenu(QStringLiteral("Design"));
    // Two checkable entries write 0 or 1 to the design option and apply it at once. Their check
    // state is recomputed from the store on each opening of the menu.
    for (int w : {0, 1}) {
        QAction *a = design->addAction(w == 0 ? QStringLiteral("Design     (Standard)") : QStringLiteral("Design     (Hauptfenster)"));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, w] {
            m_r.store().write(QStringLiteral("Optionen"), QStringLiteral("DesignDIRizadeduEinAus"), QString::number(w));
            designAnwenden();
        });
        connect(design, &QMenu::aboutToShow, this, [this, a, w] {
            a->setChecked(optionZahl(m_r.store(), QStringLiteral("DesignDIRizadeduEinAus")) == w);
        });
    }

    QMenu *frageMenue = mb->addMenu(QStringLiteral("&?"));
    connect(frageMenue->addAction(QStringLiteral("Info")), &QAction::triggered, this, [this] {
        frage({kTitelProdukt, QString(), QStringLiteral("DIRizadedu - Ordner und Dateien kopieren, verschieben, vergleichen")},
              Knoepfe::OK, Symbol::Information, -1, kTitelProdukt + QStringLiteral(" - Info"));
    });
    connect(frageMenue->addAction(QStringLiteral("Fehlermeldungen")), &QAction::triggered, this,
            &Form2_OrdnerDateien::fehlermeldungenZeigen);

    // Keys of the window.
    auto taste = [this](const QKeySequence &k, auto f) {
        auto *s = new QShortcut(k, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, f);
    };
    // Ctrl+V toggles the preview of the pane used last, opening it on that pane's current file.
    taste(QKeySequence(Qt::CTRL | Qt::Key_V), [this] {
        Ordnerbereich *b = bereich(m_letzter);
        if (b->vorschauOffen())
            b->VorschauSchliessen();
        else
            b->mVorschaufensterWeb(b->ordner() + b->markierteDatei());
    });
}

// Rebuilt each time the menu opens, so its memory-place labels and the limit shown reflect the
// store at that moment.
void Form2_OrdnerDateien::dateiMenueFuellen(QMenu *m)
{
    m->clear();
    SettingsStore &s = m_r.store();
    const int grenze = grenzeVon(s);
    connect(m->addAction(QStringLiteral("Öffnen... 1.Ordner")), &QAction::triggered, this, [this] { m_b1->OrdnerDialog(); });
    connect(m->addAction(QStringLiteral("Öffnen... 2.Ordner")), &QAction::triggered, this, [this] { m_b2->OrdnerDialog(); });
    for (int pane : {1, 2}) {
        connect(m->addAction(QStringLiteral("Alternativ %1.Ordner...").arg(pane)), &QAction::triggered, this, [this, pane] {
            // An empty answer, which cancelling gives, or a folder that does not exist leaves the
            // pane unchanged.
            const QString o = m_r.dialoge().ordner(QStringLiteral("Ordner auswählen:"), bereich(pane)->ordner());
            if (!o.isEmpty() && OrdnerVorhanden(o))
                bereich(pane)->OrdnerAlles(o);
        });
    }
    m->addSeparator();
    QMenu *merken = m->addMenu(QStringLiteral("Merken in ...                (Ordner 1+2 merken oder löschen)"));
    // One entry per memory place up to the limit. Ja stores both pane folders in the place, Nein
    // clears it and Abbrechen does nothing; the default is button 2.
    for (int i = 1; i <= grenze; ++i) {
        const Ordnerpaar p = OrdnerMerkerLesen(s, i);
        connect(merken->addAction(MerkenInBeschriftung(i, p)), &QAction::triggered, this, [this, i] {
            const Antwort a = frage({QStringLiteral("1.Ordner:"), m_b1->ordner(), QString(), QStringLiteral("2.Ordner:"), m_b2->ordner(),
                                     QString(), QStringLiteral("Ja = merken"), QString(), QStringLiteral("Nein = Speicherplatz löschen")},
                                    Knoepfe::JaNeinAbbrechen, Symbol::Frage, 2);
            if (a == Antwort::Ja)
                OrdnerMerkerSpeichern(m_r.store(), i, {m_b1->ordner(), m_b2->ordner()});
            else if (a == Antwort::Nein)
                OrdnerMerkerLoeschen(m_r.store(), i);
        });
    }
    for (int i = 1; i <= grenze; ++i) {
        const Ordnerpaar p = OrdnerMerkerLesen(s, i);
        connect(m->addAction(OrdnerMerkerBeschriftung(i, p)), &QAction::triggered, this, [this, i] {
            // The place is read again when triggered, not taken from the label's snapshot p. An
            // empty half leaves that pane as it is.
            const Ordnerpaar q = OrdnerMerkerLesen(m_r.store(), i);
            if (!q.ordner1.isEmpty())
                m_b1->OrdnerAlles(q.ordner1);
            if (!q.ordner2.isEmpty())
                m_b2->OrdnerAlles(q.ordner2);
        });
    }
    connect(m->addAction(QStringLiteral("Öffnen-Liste...")), &QAction::triggered, this,
            [this] { OeffnenListeStarten(this, m_r.store(), m_r.dialoge(), QStringLiteral("Recent_OrdnerMerkerAB")); });
    m->addSeparator();
    // The submenu title shows the current memory-place limit after a tab.
    QMenu *einstellungen = m->addMenu(QStringLiteral("Einstellungen...") + QLatin1Char('\t')
                                      + QString::number(grenze) + QStringLiteral(" Merkplätze"));
    einstellungenFuellen(einstellungen);
    m->addSeparator();
    connect(m->addAction(QStringLiteral("&Schliessen")), &QAction::triggered, this, &QWidget::close);
}

// Fills the settings submenu of the Datei menu.
void Form2_OrdnerDateien::einstellungenFuellen(QMenu *m)
{
    // Each trigger builds a fresh settings object from the frame's dialogs, clock and store; its
    // hook opens a file in the system's text program.
    auto einst = [this]() {
        auto k = std::make_unique<KopiererEinstellungen>(m_r.dialoge(), m_r.uhr(), m_r.store());
        k->imTextprogramm = [this](const QString &p) { (void)m_r.shell().oeffnen(p); };
        return k;
    };
    // Only the folder trees need an explicit rebuild after new settings.
    auto neuAufbauen = [this] {
        // The folder lists and menus are rebuilt whenever they open; the
        // trees follow the next listing.
        m_b1->OrdnerbaumAufbauen();
        m_b2->OrdnerbaumAufbauen();
    };
    connect(m->addAction(QStringLiteral("Einstellungen in Datei speichern...")), &QAction::triggered, this,
            [einst] { einst()->schreiben(); });
    connect(m->addAction(QStringLiteral("Einstellungen aus Datei einlesen...")), &QAction::triggered, this,
            [this, einst, neuAufbauen] {
                // A negative result from lesen means nothing was read; only zero or more rebuilds
                // the trees and plays the sound.
                if (einst()->lesen() >= 0) {
                    neuAufbauen();
                    m_r.Schalterton(QStringLiteral("einblenden"));
                }
            });
    // Asks for a settings text file starting in the given folder. Anything that is not an existing
    // file, including a cancelled dialog, yields an empty string.
    auto waehlen = [this](const QString &start, const QString &typ) {
        DateiFrage d;
        d.titel = QStringLiteral("Öffnen... Einstellungen [*.txt, Nur-Text]");
        d.ordner = start;
        d.filter = {typ + QStringLiteral(" (*kopierer*Einstellung*.txt *DIRizadedu*Einstellung*.txt)"), QStringLiteral("Alle Dateien (*)")};
        const QString p = m_r.dialoge().datei(d);
        return QFileInfo(p).isFile() ? p : QString();
    };
    connect(m->addAction(QStringLiteral("Einstellungen aus Datei im Textprogramm öffnen")), &QAction::triggered, this, [this, waehlen] {
        const QString p = waehlen(KopiererEinstellungenPfad(), QStringLiteral("Kopierer Einstellungen *.txt"));
        if (!p.isEmpty())
            (void)m_r.shell().oeffnen(p);
    });
    // The sibling programs keep their files in their own data folders.
    const QString daten = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/');
    for (const QString &programm : {QStringLiteral("Pfadschau"), QStringLiteral("Lumigraf"), QStringLiteral("Kritzmappe3")}) {
        const QString text = programm == QLatin1String("Kritzmappe3")
                                 ? QStringLiteral("Einstellungen DIRizadedu aus  Programm Kritzmappe3 übernehmen...")
                                 : QStringLiteral("Einstellungen DIRizadedu aus Programm %1 übernehmen...").arg(programm);
        connect(m->addAction(text), &QAction::triggered, this, [einst, waehlen, daten, programm, neuAufbauen] {
            const QString p = waehlen(daten + programm + QLatin1Char('/'), QStringLiteral("Einstellungen Nur-Text*.txt"));
            if (!p.isEmpty() && einst()->lesen(p) >= 0)
                neuAufbauen();
        });
    }
    connect(m->addAction(QStringLiteral("Einstellungen zurück setzen   (Neuzustand DIRizadedu) ")), &QAction::triggered, this,
            [einst, neuAufbauen] {
                if (einst()->zuruecksetzen())
                    neuAufbauen();
            });
    m->addSeparator();
    QMenu *max = m->addMenu(QStringLiteral("Merkplätze maximal...\t") + QString::number(grenzeVon(m_r.store())));
    // Offers limits 3, 10 and 20. The check state is computed when the Datei menu builds this
    // submenu, and the new value only takes effect after reopening, as the box says.
    for (const auto &[wert, text] : {std::pair{3, QStringLiteral("3           (reservierte Ränge, Recent)")},
                                     std::pair{10, QStringLiteral("10")}, std::pair{20, QStringLiteral("20")}}) {
        QAction *a = max->addAction(text);
        a->setCheckable(true);
        a->setChecked(grenzeVon(m_r.store()) == wert);
        connect(a, &QAction::triggered, this, [this, w = wert] {
            m_r.store().write(QStringLiteral("Optionen"), QStringLiteral("RecentAnzahlmax"), QString::number(w));
            frage({QStringLiteral("Die geänderte Einstellung wird nach einem neuen Programmstart sichtbar. Fenster schliessen und neu öffnen.")},
                  Knoepfe::OK, Symbol::Information, -1);
        });
    }
}

// Rebuilt on each opening from the pane's stored folder list. Empty values and the entry with key
// index 0 are skipped, and numbering counts only shown entries, so skipping two of five gives 1 to
// 3.
void Form2_OrdnerDateien::ordnerMenueFuellen(QMenu *m, int pane)
{
    m->clear();
    Ordnerbereich *b = bereich(pane);
    SettingsStore &s = m_r.store();
    int n = 0;
    for (const SettingsStore::Pair &p : s.list(b->listenAbschnitt())) {
        if (p.second.isEmpty() || StoredList::gleich(p.first, StoredList::schluessel(0)))
            continue;
        const QString ordner = p.second;
        connect(m->addAction(QStringLiteral("%1. ").arg(++n) + LetzterOrdnername(ordner) + QLatin1Char('\t') + PfadKuerzen(ordner, 30)),
                &QAction::triggered, this, [this, b, ordner] {
                    // The folder is checked when the entry is chosen, not when the menu is built,
                    // since it may have vanished in between.
                    if (OrdnerVorhanden(ordner))
                        b->OrdnerAlles(ordner);
                    else
                        frage({ordner, QString(), QStringLiteral("Nicht bereit/Ordner nicht gefunden")}, Knoepfe::OK, Symbol::Information, -1);
                });
    }
    connect(m->addAction(QStringLiteral("Öffnen-Liste...")), &QAction::triggered, this,
            [this, b] { OeffnenListeStarten(this, m_r.store(), m_r.dialoge(), b->listenAbschnitt()); });
    m->addSeparator();
    auto eintrag = [this, m](const QString &text, auto f, const QKeySequence &taste = {}) {
        QAction *a = m->addAction(text);
        a->setShortcut(taste);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    // Toggles the slide view of this menu's pane; Ctrl+D belongs to pane 1, Ctrl+F to pane 2.
    eintrag(QStringLiteral("Dia-Ansicht            Ein/Aus        Doppelklick Datei "),
            [b] {
                if (b->vorschauOffen())
                    b->VorschauSchliessen();
                else
                    b->mVorschaufensterWeb(b->ordner() + b->markierteDatei());
            },
            QKeySequence(Qt::CTRL | (pane == 1 ? Qt::Key_D : Qt::Key_F)));
    eintrag(QStringLiteral("Ordner erstellen..."), [b] { b->OrdnerErstellen(); });
    // The shortcut depends on the menu (Ctrl+A or Ctrl+B), but the action marks all rows of the
    // pane used last.
    eintrag(QStringLiteral("Alles markieren"), [this] { bereich(m_letzter)->AllesMarkieren(); },
            QKeySequence(Qt::CTRL | (pane == 1 ? Qt::Key_A : Qt::Key_B)));
    eintrag(QStringLiteral("Ordnerpfad extern öffnen..."),
            [this, b] { (void)m_r.shell().imDateimanagerZeigen(b->ordner() + b->markierteDatei()); });
    // F2 exists only in pane 1's menu, so the key copies pane 1's folder to pane 2 once.
    eintrag(QStringLiteral("1.Ordnerpfad > 2.Ordnerpfad"), [this] { m_b2->OrdnerAlles(m_b1->ordner()); },
            pane == 1 ? QKeySequence(Qt::Key_F2) : QKeySequence());
    eintrag(QStringLiteral("1.Ordnerpfad < 2.Ordnerpfad"), [this] { m_b1->OrdnerAlles(m_b2->ordner()); });
    eintrag(QStringLiteral("Neu einlesen"), [b] { b->OrdnerAlles(); });
    eintrag(QStringLiteral("Ordner Pictures            (Bilder, privat)"),
            [b] { b->OrdnerAlles(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QLatin1Char('/')); });
    eintrag(QStringLiteral("Ordner Documents       (Texte, privat)"), [b] { b->OrdnerAlles(Dokumentenordner()); });
    eintrag(QStringLiteral("Ordner Documents       (öffentlich) mehr unter Adresszeilen-Liste"),
            [b] { b->OrdnerAlles(QStandardPaths::writableLocation(QStandardPaths::PublicShareLocation) + QLatin1Char('/')); });
    // Pane 1's entry compares from the pane used last, pane 2 only when that was the last one
    // used. Pane 2's entry with F3 always compares from pane 2.
    if (pane == 1)
        eintrag(QStringLiteral("Vergleiche MARKIERTE Dateien im 1.Ordner >  2.Ordner        Datum=Neu?"),
                [this] { VergleicheMarkierte(m_letzter == 2 ? 2 : 1); });
    else
        eintrag(QStringLiteral("Vergleiche MARKIERTE Dateien im 1.Ordner <  2.Ordner        Datum=Neu?  [F3]"),
                [this] { VergleicheMarkierte(2); }, QKeySequence(Qt::Key_F3));
}

// One entry per history place up to the limit. Places beyond the collected records get an empty
// record through value(), and triggering those does nothing.
void Form2_OrdnerDateien::verlaufFuellen(QMenu *m)
{
    m->clear();
    const QStringList saetze = MarkierungenSammeln(m_r.store());
    const int grenze = grenzeVon(m_r.store());
    for (int i = 1; i <= grenze; ++i) {
        const QString satz = saetze.value(i - 1);
        QAction *a = m->addAction(MarkierungsBeschriftung(i, satz));
        a->setObjectName(QStringLiteral("mnuMarkierung%1").arg(i));
        // The full record rides on the action as its data, so the entry can be found and read by
        // its object name.
        a->setData(satz);
        connect(a, &QAction::triggered, this, [this, satz] {
            if (!satz.isEmpty())
                MarkierungAnwenden(satz);
        });
    }
    connect(m->addAction(QStringLiteral("Öffnen-Liste...")), &QAction::triggered, this,
            [this] { OeffnenListeStarten(this, m_r.store(), m_r.dialoge(), QStringLiteral("Recent_MarkierungAB")); });
}

// Filter entries are read from the store when the menu opens. Choosing one asks for the target
// pane: Ja puts it into pane 1, Nein into pane 2, and the filter is applied at once.
void Form2_OrdnerDateien::filtermerkerFuellen(QMenu *m)
{
    m->clear();
    connect(m->addAction(QStringLiteral("Filter aus 1.Ordner  merken...   ")), &QAction::triggered, this, [this] { FilterMerken(1); });
    connect(m->addAction(QStringLiteral("Filter aus 2.Ordner  merken...   ")), &QAction::triggered, this, [this] { FilterMerken(2); });
    connect(m->addAction(QStringLiteral("Öffnen-Liste...")), &QAction::triggered, this,
            [this] { OeffnenListeStarten(this, m_r.store(), m_r.dialoge(), QStringLiteral("Recent_FilterMerkerDIRizadedu")); });
    m->addSeparator();
    const int grenze = grenzeVon(m_r.store());
    for (int i = 1; i <= grenze; ++i) {
        const QString wert = m_r.store().read(QStringLiteral("Recent_FilterMerkerDIRizadedu"), StoredList::schluessel(i));
        connect(m->addAction(QStringLiteral("%1. ").arg(i) + wert), &QAction::triggered, this, [this, wert] {
            const Antwort a = frage({wert, QString(), QStringLiteral("Ja = Einfügen in Filter 1.Ordnerpfad"), QString(),
                                     QStringLiteral("Nein = Einfügen in Filter 2.Ordnerpfad")},
                                    Knoepfe::JaNeinAbbrechen, Symbol::Frage, 2);
            if (a == Antwort::Abbrechen)
                return;
            Ordnerbereich *b = bereich(a == Antwort::Ja ? 1 : 2);
            b->setFilter(wert);
            b->FilterAnwenden();
        });
    }
}

// The aluminium picture of its own, or the main window's design.
void Form2_OrdnerDateien::designAnwenden()
{
    // Applies the palette of the window's design plan from the store, built on a default QPalette.
    setPalette(DesignPalette(ZweitfensterPlan(m_r.store()), QPalette()));
}

// Uses the first installed external search program on the folder. With none installed, the folder
// goes to the program's own folder-search window instead. A failed start is added to the frame's
// error list, not shown in a box.
void Form2_OrdnerDateien::systemSuche(const QString &ordner)
{
    const QString programm = ErstesInstalliertes(ErsatzprogrammKandidaten(QStringLiteral("findfiles")));
    if (programm.isEmpty()) {
        emit m_r.signale().pfadUebergeben(Zielfenster::Ordnersuche, ordner);
        return;
    }
    if (const auto e = ProgrammStarten(m_r.shell(), programm, ordner); !e)
        m_r.Fehlerliste(e.fehler().zeile());
}

// Switches the main window to its error page and brings that window forward if it exists.
void Form2_OrdnerDateien::fehlermeldungenZeigen()
{
    // The main window's error list is shown on its error page.
    m_r.Umschalten(Seite::Fehler);
    if (QWidget *f = m_r.fenster()) {
        f->show();
        f->raise();
        f->activateWindow();
    }
}

// ---------------------------------------------------------------- axis, places, keys, life

void Form2_OrdnerDateien::achseGezogen()
{
    // The snap rule: a pane pulled narrower than twice the axis closes;
    // the strip between the panes follows the pane just switched.
    const QList<int> g = m_achse->sizes();
    const int w = 2 * m_achse->handleWidth() + m_mitte->width();
    QList<int> neu = g;
    if (g.value(0) > 0 && g.value(0) < 2 * w)
        neu[0] = 0;
    else if (g.value(2) > 0 && g.value(2) < 2 * w)
        neu[2] = 0;
    if (neu != g)
        m_achse->setSizes(neu);
    // Runs on every drag, snapped or not, so a pane dragged shut by hand is also cleaned up.
    achsePruefen();
}

// A pane at zero width is not visible, so its slide timer, preview and rename list are shut down.
void Form2_OrdnerDateien::achsePruefen()
{
    const QList<int> g = m_achse->sizes();
    for (int n : {1, 2}) {
        if (g.value(n == 1 ? 0 : 2) == 0) {
            bereich(n)->diaStoppen();
            if (bereich(n)->vorschauOffen())
                bereich(n)->VorschauSchliessen();
            // NeueNamenEinAus toggles, so it is called only while the list is open to close it.
            if (bereich(n)->neueNamenOffen())
                bereich(n)->NeueNamenEinAus();
        }
    }
}

// Left click loads both folders of the place; an empty half relists that pane on its current
// address. Any other button asks and then stores both address lines, which may differ from the
// listed folders.
void Form2_OrdnerDateien::merkplatz(int platz, bool links)
{
    const Ordnerpaar p = OrdnerMerkerLesen(m_r.store(), platz);
    if (links) {
        m_b1->OrdnerAlles(p.ordner1.isEmpty() ? m_b1->adresse() : p.ordner1);
        m_b2->OrdnerAlles(p.ordner2.isEmpty() ? m_b2->adresse() : p.ordner2);
        return;
    }
    if (frage({m_b1->adresse(), QString(), m_b2->adresse(), QString(), QStringLiteral("Ordner merken in Platz %1?").arg(platz)},
              Knoepfe::OKAbbrechen, Symbol::Frage, 1) == Antwort::OK)
        OrdnerMerkerSpeichern(m_r.store(), platz, {m_b1->adresse(), m_b2->adresse()});
}

bool Form2_OrdnerDateien::eventFilter(QObject *o, QEvent *e)
{
    // indexOf gives -1 for any object that is no memory-place label, so platz is 0 there and 1 to
    // 3 for the places.
    const int platz = int(m_slots.indexOf(qobject_cast<QLabel *>(o))) + 1;
    // Hovering a place shows both of its folders in blue as hints in the panes; leaving clears
    // them.
    if (platz > 0 && e->type() == QEvent::HoverEnter) {
        const Ordnerpaar p = OrdnerMerkerLesen(m_r.store(), platz);
        m_b1->setPfadHinweis(MerkplatzHinweis(platz, p.ordner1), true);
        m_b2->setPfadHinweis(MerkplatzHinweis(platz, p.ordner2), true);
    } else if (platz > 0 && e->type() == QEvent::HoverLeave) {
        m_b1->setPfadHinweis(QString(), false);
        m_b2->setPfadHinweis(QString(), false);
    }
    // All actions below happen on button release only; other events pass to the base class.
    if (e->type() != QEvent::MouseButtonRelease)
        return QMainWindow::eventFilter(o, e);
    // Any button other than the left counts as the right-click variant.
    const bool links = static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton;
    if (platz > 0) {
        merkplatz(platz, links);
        return true;
    }
    // Left click copies pane 2's filter into pane 1, any other button the reverse. The panes are
    // not relisted here.
    if (o->objectName() == QLatin1String("FilterGleich")) {
        if (links)
            m_b1->setFilter(m_b2->filter());
        else
            m_b2->setFilter(m_b1->filter());
        return true;
    }
    // Shows every red message collected since the window was built, or a short note when there is
    // none.
    if (o == m_info) {
        frage({m_infoHistorie.isEmpty() ? QStringLiteral("Leer. Keine Meldung.")
                                        : m_infoHistorie + QStringLiteral("\nTipp: Anderes Gerät oder (noch) nicht bereit, Adresse "
                                                                          "umbenannt, verschoben, gelöscht (siehe Papierkorb)?")},
              Knoepfe::OK, Symbol::Information, -1, kTitelProdukt + QStringLiteral(" - Info"));
        return true;
    }
    if (o == m_panel1 || o == m_panel2) {
        Ordnerbereich *b = o == m_panel1 ? m_b1 : m_b2;
        if (frage({b->ordner(), QString(), QStringLiteral("Ordner extern öffnen?")}, Knoepfe::OKAbbrechen, Symbol::Frage, 1) == Antwort::OK)
            (void)m_r.shell().imDateimanagerZeigen(b->ordner());
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

// Esc handling: the flag is read by the step's abort hook, and each pane ends its own running
// displays.
void Form2_OrdnerDateien::abbrechen()
{
    m_abbruch = true;
    m_b1->abbrechenAnzeigen();
    m_b2->abbrechenAnzeigen();
    fortschritt(-1);
}

// Esc is handled before the base class sees it.
void Form2_OrdnerDateien::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        abbrechen();
        return;
    }
    // Space pages one file forward in every pane whose preview is open. Without an open preview
    // the key goes on to the base class.
    if (e->key() == Qt::Key_Space) {
        bool weiter = false;
        for (int n : {1, 2})
            if (bereich(n)->vorschauOffen()) {
                bereich(n)->DateiBlaettern(1);
                weiter = true;
            }
        if (weiter)
            return;
    }
    QMainWindow::keyPressEvent(e);
}

// The base class runs first. Loading happens on the first show only, because the window is hidden,
// not deleted, on close.
void Form2_OrdnerDateien::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (m_aktiviert)
        return;
    m_aktiviert = true;
    designAnwenden();
    // First activation: both panes with the folders of the last closing.
    const QString buch = m_r.buch();
    SettingsStore &s = m_r.store();
    // The frame's buch is passed as third argument of each read. An empty result opens the
    // documents folder in that pane.
    QString o1 = s.read(QStringLiteral("Optionen"), QStringLiteral("LetzerDIRizadeduOrdner1"), buch);
    QString o2 = s.read(QStringLiteral("Optionen"), QStringLiteral("LetzerDIRizadeduOrdner1b"), buch);
    m_b1->OrdnerAlles(o1.isEmpty() ? Dokumentenordner() : o1);
    m_b2->OrdnerAlles(o2.isEmpty() ? Dokumentenordner() : o2);
    // The helper label is set only when the stored path is an existing file; otherwise the menu
    // keeps its plain text.
    const QString h = s.read(QStringLiteral("Optionen"), QStringLiteral("HilfsprogrammAB"));
    if (QFileInfo(h).isFile())
        m_hilfsprogrammText = HilfsprogrammBeschriftung(QStringLiteral("Hilfsprogramm:"), Dateinamenteil(h));
    // Fills the status bar at once instead of after the first timer tick.
    sekunde();
}

// Slide timers stop before the window hides.
void Form2_OrdnerDateien::closeEvent(QCloseEvent *e)
{
    m_b1->diaStoppen();
    m_b2->diaStoppen();
    // Folders are written only after the first show, the same event that loads them from these
    // keys.
    if (m_aktiviert) {
        m_r.store().write(QStringLiteral("Optionen"), QStringLiteral("LetzerDIRizadeduOrdner1"), m_b1->ordner());
        m_r.store().write(QStringLiteral("Optionen"), QStringLiteral("LetzerDIRizadeduOrdner1b"), m_b2->ordner());
    }
    // Removes the preview page written into the temp folder.
    QFile::remove(VorschauSeitenPfad(TempOrdner()));
    QMainWindow::closeEvent(e);
}

} // namespace km
