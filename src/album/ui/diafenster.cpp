/*
 * Shows the files of the shared DiaListe as a full-screen slide show: a picture area takes the
 * space above a bottom bar of buttons, an editable seconds field and a position slider. A file is
 * shown in one of two ways. Either a generated page is written into the temp folder and loaded
 * into a web view that is created on first need, or, when eigenerUebergang() is true, the image is
 * read here and handed to a DiaFensterTrans, which fades it in and then calls back uebernehmen and
 * nachUeberblendung. A 60 ms timer runs the timed show through DiaSekundenzaehler, and a 10 ms
 * timer runs the zoom by resizing the web view. An application-wide event filter sends this
 * window's key presses and clicks to taste and the click handlers.
 */
#include "album/ui/diafenster.h"

#include "accessories/hilfsprogramm.h"
#include "album/diaeffekte.h"
#include "album/diafensterseite.h"
#include "album/seitendatei.h"
#include "album/seitenverweise.h"
#include "album/ui/diafenstertrans.h"
#include "album/ui/dialiste.h"
#include "album/ui/diaregler.h"
#include "app/rahmen.h"
#include "base/dialoge.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "platform/oeffner.h"
#include "platform/webview/webview.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace km {

namespace {

// Settings section and keys read in the constructor and written by speichern, so the effect and
// the seconds per picture carry over to the next opening.
const QString kOptionen = QStringLiteral("Optionen");
const QString kEffektSchluessel = QStringLiteral("DiaFensterÜbergangseffekt");
const QString kSekundenSchluessel = QStringLiteral("DiaFensterDauerSekunden");
const QString kStartText = QStringLiteral("F1 Diaschau");
const QString kStoppText = QStringLiteral("Stopp [Leertaste]");
// Red marks a step button that has reached a boundary of the list (see positionAktualisieren);
// green marks a running show and the open effect list.
const QString kRot = QStringLiteral("background-color: #ff4040;");
const QString kGruen = QStringLiteral("background-color: #40d040;");
// Shown under the counter when an effect that needs a picture gets a file that DiaBildLesen cannot
// read.
const QString kHinweis32 = QStringLiteral("Effekt oder Filter ändern für Bildformate: *.jpg;*.bmp");

} // namespace

DiaFenster::DiaFenster(Rahmen &rahmen, DiaListe &liste, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_rahmen(rahmen), m_liste(liste)
{
    setObjectName(QStringLiteral("Form2_DiaFenster"));
    setWindowTitle(QStringLiteral("DiaFenster - ") + QString::fromLatin1(kProdukt));
    setFocusPolicy(Qt::StrongFocus);

    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    // The picture area gets all spare height (stretch 1); the web view, picture label, counter,
    // effect list and an in-area cross-fade are its children, and anordnen sizes them to its
    // rectangle.
    m_flaeche = new QWidget(this);
    m_flaeche->setObjectName(QStringLiteral("Bildflaeche"));
    m_flaeche->setAutoFillBackground(true);
    QPalette pal = m_flaeche->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 0x30));
    m_flaeche->setPalette(pal);
    lay->addWidget(m_flaeche, 1);

    // Hidden until uebernehmen puts a decoded picture into it; scaled contents make the pixmap
    // fill the label.
    m_bild = new QLabel(m_flaeche);
    m_bild->setScaledContents(true);
    m_bild->hide();

    // The row counter at the top left; a click on it toggles whether its text is shown (see
    // eventFilter).
    m_zaehlerLabel = new QLabel(m_flaeche);
    m_zaehlerLabel->setObjectName(QStringLiteral("Zaehler"));
    QFont gross = m_zaehlerLabel->font();
    gross.setPointSize(28);
    gross.setBold(true);
    m_zaehlerLabel->setFont(gross);
    m_zaehlerLabel->setStyleSheet(QStringLiteral("color: #8080a0; background: transparent;"));
    m_zaehlerLabel->setToolTip(QStringLiteral("Klick: Nummer zeigen / verbergen"));

    leisteBauen();
    lay->addWidget(m_leiste);

    effektlisteBauen();

    // The stored seconds pass through DiaSekundenWert before they reach the field, and sekunden()
    // reads them back from the field, so the button text below already uses the normalised value.
    QString sek = m_rahmen.store().read(kOptionen, kSekundenSchluessel, QString::number(kDiaSekundenVorgabe));
    m_sekunden->setText(QString::number(DiaSekundenWert(sek)));
    m_effekt = DiaEffektLesen(m_rahmen.store().read(kOptionen, kEffektSchluessel, QString::number(kDiaEffektVorgabe)));
    m_effektKnopf->setText(QStringLiteral("Effekt ") + QString::number(m_effekt));
    m_sekundenKnopf->setText(QString::number(sekunden()) + QStringLiteral(" Sek."));

    // Polls often; sekundenTakt only acts on ticks where m_zaehler.takt returns true, so the
    // countdown on the button follows the clock closely.
    m_sekundenTimer.setInterval(60);
    connect(&m_sekundenTimer, &QTimer::timeout, this, &DiaFenster::sekundenTakt);
    // A precise 10 ms timer gives the zoom small, even steps.
    m_zoomTimer.setTimerType(Qt::PreciseTimer);
    m_zoomTimer.setInterval(10);
    connect(&m_zoomTimer, &QTimer::timeout, this, &DiaFenster::zoomTakt);

    // Filtering the whole application lets key presses and clicks that reach any child of this
    // window (web view, list, buttons) pass through eventFilter; the destructor must remove the
    // filter again so no events reach a deleted window.
    qApp->installEventFilter(this);
}

DiaFenster::~DiaFenster()
{
    qApp->removeEventFilter(this);
}

// Buttons take no focus, so a click leaves keyboard focus where it was and the focus check in
// eventFilter still matches the next key press.
QPushButton *DiaFenster::knopf(const QString &text, const QString &tipp)
{
    auto *k = new QPushButton(text, m_leiste);
    k->setToolTip(tipp);
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}

void DiaFenster::leisteBauen()
{
    m_leiste = new QWidget(this);
    m_leiste->setObjectName(QStringLiteral("Menueleiste"));
    auto *spalte = new QVBoxLayout(m_leiste);
    spalte->setContentsMargins(4, 2, 4, 2);
    spalte->setSpacing(2);
    auto *reihe = new QHBoxLayout;
    reihe->setSpacing(3);

    m_abbrechen = knopf(QStringLiteral("[Esc] &Abbrechen"), QStringLiteral("Diafenster schließen"));
    m_start = knopf(kStartText, QStringLiteral("Diaschau starten oder anhalten [F1], [Pause]"));
    m_oeffnenMit = knopf(QStringLiteral("Öffnen mit..."), QStringLiteral("Die Datei mit einem Programm öffnen"));
    m_info = knopf(QStringLiteral("i / Hilfsp."), QStringLiteral("Links: Eigenschaften der Datei / Rechts: Hilfsprogramm starten"));
    // With a custom context menu a right click emits customContextMenuRequested, which is wired to
    // hilfsprogramm, while a left click stays with eigenschaften.
    m_info->setContextMenuPolicy(Qt::CustomContextMenu);
    m_sekunden = new QLineEdit(m_leiste);
    m_sekunden->setObjectName(QStringLiteral("Sekunden"));
    m_sekunden->setMaximumWidth(50);
    m_sekunden->setAlignment(Qt::AlignRight);
    m_sekunden->setToolTip(QStringLiteral("Sekunden pro Bild, [Enter] = Diaschau"));
    m_sekundenKnopf = knopf(QStringLiteral("Sek."), QStringLiteral("Sekunden pro Bild eingeben"));
    m_effektKnopf = knopf(QStringLiteral("Effekt"), QStringLiteral("Übergangseffekt wählen"));
    m_davor = knopf(QStringLiteral("Datei davor"), QStringLiteral("Vorherige Datei [Links], [Bild ab]"));
    m_danach = knopf(QStringLiteral("Datei danach"), QStringLiteral("Nächste Datei [Rechts], [Bild auf], [Leertaste]"));
    m_vollbild = knopf(QStringLiteral("Vollbild ein/aus [F11]"), QStringLiteral("Menüleiste verbergen / zeigen"));
    m_musik = knopf(QStringLiteral("Musik..."), QStringLiteral("Eine Musik-Datei wählen und öffnen"));
    m_position = new QLabel(m_leiste);
    m_position->setObjectName(QStringLiteral("Position"));

    for (QWidget *w : std::initializer_list<QWidget *>{m_abbrechen, m_start, m_oeffnenMit, m_info, m_sekunden, m_sekundenKnopf,
                                                       m_effektKnopf, m_davor, m_danach, m_vollbild, m_musik})
        reihe->addWidget(w);
    reihe->addWidget(m_position, 1);
    spalte->addLayout(reihe);
    m_regler = new DiaRegler(m_leiste);
    spalte->addWidget(m_regler);

    connect(m_abbrechen, &QPushButton::clicked, this, &QWidget::close);
    connect(m_start, &QPushButton::clicked, this, &DiaFenster::diaschauUmschalten);
    connect(m_oeffnenMit, &QPushButton::clicked, this, &DiaFenster::oeffnenMit);
    connect(m_info, &QPushButton::clicked, this, &DiaFenster::eigenschaften);
    connect(m_info, &QWidget::customContextMenuRequested, this, &DiaFenster::hilfsprogramm);
    // textEdited fires only for user edits, so the setText here does not re-enter; the text is
    // replaced only when it differs from its normalised form, which leaves the cursor alone on
    // valid input.
    connect(m_sekunden, &QLineEdit::textEdited, this, [this](const QString &t) {
        const QString wert = QString::number(DiaSekundenWert(t));
        if (wert != t)
            m_sekunden->setText(wert);
    });
    connect(m_sekunden, &QLineEdit::returnPressed, this, &DiaFenster::diaschauStarten);
    connect(m_sekundenKnopf, &QPushButton::clicked, this, [this] {
        m_sekunden->setFocus();
        m_sekunden->selectAll();
    });
    connect(m_effektKnopf, &QPushButton::clicked, this, [this] {
        if (effektwahlOffen())
            effektwahlSchliessen();
        else
            effektwahlOeffnen();
    });
    connect(m_davor, &QPushButton::clicked, this, &DiaFenster::dateiDavor);
    connect(m_danach, &QPushButton::clicked, this, &DiaFenster::dateiDanach);
    connect(m_vollbild, &QPushButton::clicked, this, &DiaFenster::vollbildUmschalten);
    connect(m_musik, &QPushButton::clicked, this, &DiaFenster::musikWaehlen);
    // The direction follows the slider's move: from row 5, choosing row 3 shows it backwards,
    // while choosing 5 or 8 shows it forwards.
    connect(m_regler, &DiaRegler::zeileGewaehlt, this, [this](int z) { zeileZeigen(z, z >= zeile()); });
}

// Row i of the list stands for effect i; one extra "[Abbrechen]" row follows at index kDiaEffekte.
void DiaFenster::effektlisteBauen()
{
    m_effektliste = new QListWidget(m_flaeche);
    m_effektliste->setObjectName(QStringLiteral("Effektliste"));
    for (int i = 0; i < kDiaEffekte; ++i) {
        auto *z = new QListWidgetItem(DiaEffektZeile(i), m_effektliste);
        if (DiaEffektFett(i)) {
            QFont f = z->font();
            f.setBold(true);
            z->setFont(f);
        }
    }
    auto *ende = new QListWidgetItem(QStringLiteral("[Abbrechen]"), m_effektliste);
    QFont f = ende->font();
    f.setBold(true);
    ende->setFont(f);
    m_effektliste->hide();
    // A click or Enter on a row picks it; "[Abbrechen]" only closes.
    const auto gewaehlt = [this](QListWidgetItem *z) {
        // One click can emit both itemClicked and itemActivated; the first handling hides the
        // list, so the second call finds it hidden and does nothing.
        if (m_effektliste->isHidden())
            return; // a click that also activates: once is enough
        const int i = m_effektliste->row(z);
        if (i >= 0 && i < kDiaEffekte)
            effektWaehlen(i);
        else
            effektwahlSchliessen();
    };
    connect(m_effektliste, &QListWidget::itemClicked, this, gewaehlt);
    connect(m_effektliste, &QListWidget::itemActivated, this, gewaehlt);
}

// The geometry is set to the screen first, then full screen is requested, so the window covers the
// screen even when full screen has no effect of its own.
void DiaFenster::starten()
{
    // Without a window manager full screen is only the screen's size.
    if (QScreen *s = screen())
        setGeometry(s->geometry());
    showFullScreen();
    raise();
    activateWindow();
    // Only the first start puts focus into the seconds field; later starts keep the focus the user
    // left.
    if (!m_gestartet) {
        m_gestartet = true;
        m_sekunden->setFocus();
    }
    // Laying out before showing means the web view and bildRechteck already use the full-screen
    // size.
    anordnen();
    dateiZeigen();
}

// Turns the list's 0-based selection into a 1-based row: an empty list gives 0, and a missing or
// out-of-range selection counts as row 1. With 10 files, selection -1 gives 1 and selection 4
// gives 5.
int DiaFenster::zeile() const
{
    const int n = m_liste.anzahl();
    const int z = m_liste.aktuelleZeile();
    if (n < 1)
        return 0;
    return z < 0 || z >= n ? 1 : z + 1;
}

int DiaFenster::sekunden() const
{
    return DiaSekundenWert(m_sekunden->text());
}

bool DiaFenster::eigenerUebergang() const
{
    return DiaEigenerUebergang(m_effekt);
}

QString DiaFenster::aktuelleDatei() const
{
    const int z = zeile();
    if (z < 1)
        return QString();
    // Row z is list index z - 1; the folder is joined with a slash added by
    // OrdnerMitSchraegstrich.
    return OrdnerMitSchraegstrich(m_liste.ordner()) + m_liste.name(z - 1);
}

void DiaFenster::anordnen()
{
    const QRect r = m_flaeche->rect();
    // While the zoom runs, the web view's geometry belongs to zoomTakt and is not reset here.
    if (m_web && !zoomLaeuft())
        m_web->setGeometry(r);
    m_bild->setGeometry(r);
    m_zaehlerLabel->move(12, 6);
    m_zaehlerLabel->adjustSize();
    // The effect list is centred, at most 640 wide and as high as all rows plus 8, each capped at
    // the area minus 20 and never below 100. On a 1280-wide area it is 640 wide at x = 320; on a
    // 300-wide area it is 280 wide at x = 10.
    const int breite = std::min(r.width() - 20, 640);
    const int hoehe = std::min(r.height() - 20, m_effektliste->sizeHintForRow(0) * (kDiaEffekte + 1) + 8);
    m_effektliste->setGeometry((r.width() - breite) / 2, (r.height() - hoehe) / 2, std::max(breite, 100), std::max(hoehe, 100));
    // A cross-fade in its own top-level window keeps its own geometry; only the in-area kind
    // follows the area.
    if (m_trans && m_trans->isVisible() && !m_trans->eigenesFenster())
        m_trans->setGeometry(r);
}

WebView *DiaFenster::webView() const
{
    return m_web.data();
}

// Created on first use; the counter and effect list are raised afterwards so the new view does not
// stack above them.
WebView *DiaFenster::web()
{
    if (!m_web) {
        m_web = new WebView(m_flaeche);
        m_web->setObjectName(QStringLiteral("DiaWeb"));
        m_web->setSkripte(false);
        m_web->setGeometry(m_flaeche->rect());
        m_web->show();
        m_zaehlerLabel->raise();
        m_effektliste->raise();
    }
    return m_web;
}

// Created once, with the choice between an in-area fade and a window with its own opacity; its
// signals feed back into uebernehmen and nachUeberblendung, a click shows the bar again and a key
// stops the show.
DiaFensterTrans *DiaFenster::transFenster()
{
    if (!m_trans) {
        m_trans = new DiaFensterTrans(m_flaeche, DiaFensterTrans::fensterDeckkraftMoeglich());
        connect(m_trans, &DiaFensterTrans::uebergeben, this, &DiaFenster::uebernehmen);
        connect(m_trans, &DiaFensterTrans::fertig, this, &DiaFenster::nachUeberblendung);
        connect(m_trans, &DiaFensterTrans::geklickt, this, [this] { leisteZeigen(true); });
        connect(m_trans, &DiaFensterTrans::taste, this, [this] {
            // A key in the transparent window ends its show.
            diaschauStoppen();
            activateWindow();
        });
    }
    return m_trans;
}

// The text is kept even while hidden, so clicking the counter again can bring it back.
void DiaFenster::zaehlerSetzen(const QString &text)
{
    m_zaehlerText = text;
    m_zaehlerLabel->setText(m_zaehlerLeer ? QString() : text);
    m_zaehlerLabel->adjustSize();
}

void DiaFenster::positionAktualisieren()
{
    const int n = m_liste.anzahl();
    const int z = zeile();
    m_regler->setStand(z, n);
    // With no row the label gets the text for position 0 of 0, so an empty list still clears the
    // old position.
    m_position->setText(z > 0 ? DiaPositionText(z, n, m_liste.name(z - 1)) : DiaPositionText(0, 0, QString()));
    const bool umlauf = eigenerUebergang();
    m_davor->setStyleSheet(DiaDavorRot(z, n, umlauf) ? kRot : QString());
    m_danach->setStyleSheet(DiaDanachRot(z, n, umlauf) ? kRot : QString());
    m_effektKnopf->setText(QStringLiteral("Effekt ") + QString::number(m_effekt));
}

// The position is updated first, so even an empty list resets the slider and label before
// returning.
void DiaFenster::dateiZeigen(bool vorwaerts)
{
    positionAktualisieren();
    const int z = zeile();
    if (z < 1) {
        zaehlerSetzen(QString());
        return;
    }
    const QString pfad = aktuelleDatei();
    if (eigenerUebergang()) {
        ueberblenden(pfad, vorwaerts);
        return;
    }
    zoomStoppen();
    setWindowTitle(QStringLiteral("DiaFenster - ") + QString::fromLatin1(kProdukt));
    zaehlerSetzen(QString::number(z));
    webZeigen(pfad, 0);
}

// art picks which page file is written (0 for plain display, 1 after a cross-fade); the random
// value passed to the page is in 0..22. If writing fails, the error goes to the frame's error list
// and the current view stays as it is.
void DiaFenster::webZeigen(const QString &pfad, int art)
{
    const QString ordner = TempOrdner();
    DiaSeitenWunsch w;
    w.pfad = pfad;
    w.ersatzbild = DiaErsatzbildPfad(ordner);
    w.effekt = m_effekt;
    w.zufall = int(QRandomGenerator::global()->bounded(23));
    w.leisteSichtbar = leisteSichtbar();
    w.bildflaecheHoehe = m_flaeche->height();
    const QString seite = DiaFensterSeitenPfad(ordner, art);
    QString fehler;
    if (!SeiteSchreiben(seite, SeitenBytes(DiaFensterSeite(w)), &fehler)) {
        m_rahmen.Fehlerliste(fehler + QStringLiteral(", Diafenster ") + seite);
        return;
    }
    m_bild->hide();
    WebView *v = web();
    v->show();
    v->navigieren(seite);
}

QRect DiaFenster::bildRechteck() const
{
    const QRect r = m_flaeche->rect();
    // Without the bar, or in picture-only mode, the picture uses the whole area.
    if (m_effekt == kDiaNurBilder || !leisteSichtbar())
        return r;
    // Where the page puts the picture: the whole width, 80 percent high,
    // below the margin.
    const int rand = DiaBildrand(r.height());
    // For a 1920 x 1000 area the rectangle is 1920 x 800, starting at y = DiaBildrand(1000).
    return QRect(0, rand, r.width(), std::max(1, r.height() * 8 / 10));
}

// Cases: an unreadable file under kDiaNurBilder keeps the old picture and explains in the counter;
// an unreadable file under another effect goes straight to the web view without a fade; a readable
// one is faded in with a wipe chosen at random for the effect.
void DiaFenster::ueberblenden(const QString &pfad, bool vorwaerts)
{
    zoomStoppen();
    const int z = zeile();
    setWindowTitle(QString::number(z) + QStringLiteral(". ") + pfad);
    const QImage bild = DiaBildLesen(pfad, m_flaeche->size());
    if (bild.isNull() && m_effekt == kDiaNurBilder) {
        // The picture stays; the counter says why.
        zaehlerSetzen(QString::number(z) + QStringLiteral(". ") + Dateinamenteil(pfad) + QLatin1Char('\n') + kHinweis32);
        return;
    }
    zaehlerSetzen(QString::number(z));
    m_neuPfad = pfad;
    m_neuBild = bild;
    if (bild.isNull()) {
        // No picture format: the view shows it without a fade.
        uebernehmen();
        nachUeberblendung();
        return;
    }
    DiaFensterTrans *t = transFenster();
    t->einblenden(bild, DiaWischerWaehlen(m_effekt, *QRandomGenerator::global()), bildRechteck(), vorwaerts);
}

// Runs when the fade hands over, or directly for files with no picture: picture-only mode puts the
// image into the label and hides the web view, and the other modes load the page with art 1. The
// raise calls keep the counter, effect list and fade above the new content.
void DiaFenster::uebernehmen()
{
    if (m_effekt == kDiaNurBilder && !m_neuBild.isNull()) {
        m_bild->setPixmap(QPixmap::fromImage(m_neuBild));
        m_bild->setGeometry(m_flaeche->rect());
        m_bild->show();
        m_bild->raise();
        if (m_web)
            m_web->hide();
        m_zaehlerLabel->raise();
        m_effektliste->raise();
        if (m_trans && !m_trans->eigenesFenster())
            m_trans->raise();
        return;
    }
    if (!m_neuPfad.isEmpty() || m_neuBild.isNull())
        webZeigen(m_neuPfad, 1);
    if (m_trans && !m_trans->eigenesFenster())
        m_trans->raise();
}

// Only the zoom effect continues after the fade, and only once the fade has finished.
void DiaFenster::nachUeberblendung()
{
    if (m_effekt == kDiaZoom)
        zoomStarten();
}

// Without a visible web view there is nothing to zoom; m_zoom.neu resets the zoom before the timer
// starts.
void DiaFenster::zoomStarten()
{
    if (!m_web || !m_web->isVisible())
        return;
    m_zoom.neu();
    m_zoomTimer.start();
}

// Each tick advances m_zoom and sets the web view to the rectangle it computes from the area and
// the screen's logical DPI; if the view is gone (the QPointer is null), the timer stops.
void DiaFenster::zoomTakt()
{
    if (!m_web) {
        m_zoomTimer.stop();
        return;
    }
    m_zoom.schritt();
    m_web->setGeometry(m_zoom.rechteck(m_flaeche->rect(), logicalDpiX()));
}

// Resetting to the full area undoes any zoom step already applied.
void DiaFenster::zoomStoppen()
{
    m_zoomTimer.stop();
    m_zoom.neu();
    if (m_web)
        m_web->setGeometry(m_flaeche->rect());
}

// Rows outside 1..count are ignored; for example, letzteZeile on an empty list passes 0 and
// nothing happens.
void DiaFenster::zeileZeigen(int z, bool vorwaerts)
{
    if (z < 1 || z > m_liste.anzahl())
        return;
    m_liste.setAktuelleZeile(z - 1);
    dateiZeigen(vorwaerts);
}

void DiaFenster::dateiDanach()
{
    // DiaZeileDanach decides the next row, given whether the program's own transitions are in use;
    // zeileZeigen drops any out-of-range result.
    zeileZeigen(DiaZeileDanach(zeile(), m_liste.anzahl(), eigenerUebergang()), true);
}

void DiaFenster::dateiDavor()
{
    zeileZeigen(DiaZeileDavor(zeile(), m_liste.anzahl(), eigenerUebergang()), false);
}

void DiaFenster::ersteZeile()
{
    zeileZeigen(1, false);
}

void DiaFenster::letzteZeile()
{
    zeileZeigen(m_liste.anzahl(), true);
}

void DiaFenster::startKnopfAktualisieren()
{
    m_start->setText(m_diaschau ? kStoppText : kStartText);
    m_start->setStyleSheet(m_diaschau ? kGruen : QString());
}

void DiaFenster::diaschauStarten()
{
    // An empty list never starts a show; the counter starts from the clock's current time.
    if (m_liste.anzahl() < 1)
        return;
    m_diaschau = true;
    m_zaehler.neu(m_rahmen.uhr().jetzt());
    m_sekundenKnopf->setText(m_zaehler.knopfText(sekunden(), eigenerUebergang()));
    startKnopfAktualisieren();
    m_sekundenTimer.start();
}

void DiaFenster::diaschauStoppen()
{
    m_diaschau = false;
    m_sekundenTimer.stop();
    m_sekundenKnopf->setText(QString::number(sekunden()) + QStringLiteral(" Sek."));
    startKnopfAktualisieren();
}

void DiaFenster::diaschauUmschalten()
{
    if (m_diaschau)
        diaschauStoppen();
    else
        diaschauStarten();
}

// Gates in order: no show running, effect list open or window minimized (the show pauses), no
// change from the clock, and seconds not yet up. Page-based effects stop at the last row; own
// transitions leave the next row to dateiDanach.
void DiaFenster::sekundenTakt()
{
    if (!m_diaschau)
        return;
    if (effektwahlOffen() || isMinimized())
        return;
    if (!m_zaehler.takt(m_rahmen.uhr().jetzt()))
        return;
    const bool eigen = eigenerUebergang();
    const int sek = sekunden();
    m_sekundenKnopf->setText(m_zaehler.knopfText(sek, eigen));
    if (!m_zaehler.faellig(sek, eigen))
        return;
    if (!eigen && zeile() >= m_liste.anzahl()) {
        diaschauStoppen();
        return;
    }
    dateiDanach();
}

bool DiaFenster::effektwahlOffen() const
{
    return m_effektliste->isVisible();
}

void DiaFenster::effektwahlOeffnen()
{
    // The current effect is shown by a green background; setCurrentRow with NoUpdate moves the
    // keyboard row there without selecting it, so arrows and Enter start from the current effect.
    for (int i = 0; i < m_effektliste->count(); ++i)
        m_effektliste->item(i)->setBackground(i == m_effekt ? QBrush(QColor(0x80, 0xff, 0x80)) : QBrush());
    anordnen();
    // The current effect is marked green, not by the selection.
    m_effektliste->setCurrentRow(m_effekt, QItemSelectionModel::NoUpdate);
    m_effektliste->clearSelection();
    m_effektliste->show();
    m_effektliste->raise();
    m_effektliste->setFocus();
    m_effektKnopf->setStyleSheet(kGruen);
}

void DiaFenster::effektwahlSchliessen()
{
    m_effektliste->hide();
    m_effektKnopf->setStyleSheet(QString());
    // Focus goes back to the seconds field, so later keys pass eventFilter's focus check from
    // there.
    m_sekunden->setFocus();
}

void DiaFenster::effektWaehlen(int effekt)
{
    // Out-of-range effects are ignored; a valid one is saved, any running fade is finished and the
    // zoom reset before the file is shown again with the new effect.
    if (effekt < 0 || effekt >= kDiaEffekte)
        return;
    m_effekt = effekt;
    speichern();
    effektwahlSchliessen();
    if (m_trans)
        m_trans->abschliessen();
    zoomStoppen();
    dateiZeigen();
}

void DiaFenster::speichern()
{
    m_rahmen.store().write(kOptionen, kEffektSchluessel, QString::number(m_effekt));
    m_rahmen.store().write(kOptionen, kSekundenSchluessel, QString::number(sekunden()));
}

bool DiaFenster::leisteSichtbar() const
{
    return !m_leiste->isHidden();
}

void DiaFenster::leisteZeigen(bool sichtbar)
{
    if (sichtbar == leisteSichtbar())
        return;
    // If focus was inside the bar when it is hidden, it moves to the window; otherwise no visible
    // widget would have focus. Activating the layout applies the new size at once, so anordnen
    // sees the changed area.
    const bool fokusInLeiste = m_leiste->isAncestorOf(QApplication::focusWidget());
    m_leiste->setVisible(sichtbar);
    if (!sichtbar && fokusInLeiste)
        setFocus();
    layout()->activate();
    anordnen();
}

void DiaFenster::vollbildUmschalten()
{
    diaschauStoppen();
    zoomStoppen();
    if (m_trans)
        m_trans->abschliessen();
    leisteZeigen(!leisteSichtbar());
    // The page follows the new picture area; effect 29 zooms again.
    dateiZeigen();
}

bool DiaFenster::taste(int key, Qt::KeyboardModifiers mod)
{
    // Alt+D and Alt+S are checked before the modifier test, which rejects every other key held
    // with Ctrl, Alt or Meta.
    const bool alt = mod & Qt::AltModifier;
    if (alt && key == Qt::Key_D) {
        diaschauStarten();
        return true;
    }
    if (alt && key == Qt::Key_S) {
        diaschauStoppen();
        return true;
    }
    if (mod & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key) {
    // Escape undoes one level per press: it closes the effect list, else ends an own-transition
    // show and shows the bar, else shows a hidden bar, else stops a show or zoom, and only then
    // closes the window.
    case Qt::Key_Escape:
        if (effektwahlOffen()) {
            effektwahlSchliessen();
        } else if (m_diaschau && eigenerUebergang()) {
            leisteZeigen(true);
            if (m_trans)
                m_trans->abschliessen();
            diaschauStoppen();
        } else if (!leisteSichtbar()) {
            leisteZeigen(true);
        } else if (m_diaschau || zoomLaeuft()) {
            diaschauStoppen();
            zoomStoppen();
        } else {
            close();
        }
        return true;
    case Qt::Key_F1:
        diaschauUmschalten();
        return true;
    case Qt::Key_F11:
        vollbildUmschalten();
        return true;
    case Qt::Key_Space:
        if (m_diaschau)
            diaschauStoppen();
        else
            dateiDanach();
        return true;
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        dateiDanach();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        dateiDavor();
        return true;
    case Qt::Key_Home:
        ersteZeile();
        return true;
    case Qt::Key_End:
        letzteZeile();
        return true;
    case Qt::Key_Pause:
        diaschauUmschalten();
        return true;
    default:
        return false;
    }
}

bool DiaFenster::eventFilter(QObject *o, QEvent *e)
{
    // Resizes of the picture area relayout its children and still pass through.
    if (o == m_flaeche && e->type() == QEvent::Resize) {
        anordnen();
        return false;
    }
    if (e->type() == QEvent::KeyPress) {
        auto *w = qobject_cast<QWidget *>(o);
        // Unhandled key presses travel up to parent widgets and pass this filter again at each
        // one; accepting only the focus widget handles each press once. When nothing has focus,
        // any widget of this window is accepted.
        if (!w || w->window() != this || (QApplication::focusWidget() && w != QApplication::focusWidget()))
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        // Pending input ends a running cross-fade.
        if (m_trans && m_trans->laeuft())
            m_trans->abschliessen();
        // While the effect list is open its own keys (arrows, Enter) go to the list; only Escape
        // is taken here.
        if (effektwahlOffen() && w == m_effektliste && k->key() != Qt::Key_Escape)
            return false;
        return taste(k->key(), k->modifiers());
    }
    if (e->type() == QEvent::MouseButtonPress) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->window() != this)
            return false;
        if (m_trans && m_trans->laeuft())
            m_trans->abschliessen();
        // A click on the counter toggles its text and is consumed.
        if (o == m_zaehlerLabel) {
            m_zaehlerLeer = !m_zaehlerLeer;
            zaehlerSetzen(m_zaehlerText);
            return true;
        }
        // A click on the picture, whether on the label, the web view or a child of it, with an own
        // transition shows the bar and moves on one file.
        const bool aufBild = o == m_bild || (m_web && (w == m_web.data() || m_web->isAncestorOf(w)));
        if (aufBild && eigenerUebergang()) {
            leisteZeigen(true);
            dateiDanach();
            return true;
        }
    }
    return false;
}

void DiaFenster::oeffnenMit()
{
    const QString pfad = aktuelleDatei();
    if (pfad.isEmpty())
        return;
    // The full-screen window is minimized first so the chooser is not covered by it.
    showMinimized();
    (void)OeffnenMitAuswahl(m_rahmen.shell(), pfad);
}

void DiaFenster::eigenschaften()
{
    const QString pfad = aktuelleDatei();
    if (pfad.isEmpty())
        return;
    showMinimized();
    DateiEigenschaften(m_rahmen.shell(), pfad);
}

void DiaFenster::hilfsprogramm()
{
    // The helper program comes from the settings; an empty entry starts nothing.
    const QString programm = DiaHilfsprogramm(m_rahmen.store());
    if (!programm.isEmpty())
        (void)ProgrammStarten(m_rahmen.shell(), programm);
}

void DiaFenster::musikWaehlen()
{
    DateiFrage f;
    f.titel = QStringLiteral("Eine Musik-Datei wählen...      (*.cda (CD-Audio), *.mp*, *.wma, *.wav u.a.)");
    f.ordner = m_rahmen.store().read(kOptionen, QStringLiteral("letzteDiaMusik"));
    f.filter = {QStringLiteral("Alle Dateien (*)")};
    const QString pfad = m_rahmen.dialoge().datei(f);
    // A cancelled dialog or a path that does not exist is ignored; only a valid choice is
    // remembered as the next start folder.
    if (pfad.isEmpty() || !DateiVorhanden(pfad))
        return;
    m_rahmen.store().write(kOptionen, QStringLiteral("letzteDiaMusik"), pfad);
    (void)OeffnenMitAuswahl(m_rahmen.shell(), pfad);
}

// Closing stops the show, zoom and fade, closes the effect list and saves the settings before
// telling the album window through beendet.
void DiaFenster::closeEvent(QCloseEvent *e)
{
    diaschauStoppen();
    zoomStoppen();
    if (m_trans) {
        m_trans->abschliessen();
        m_trans->hide();
    }
    effektwahlSchliessen();
    speichern();
    e->accept();
    emit beendet();
}

} // namespace km
