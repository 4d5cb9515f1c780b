/*
 * Builds and drives pages 2 to 4 of the slide-show part of the album window. Page 2 holds the
 * colour, size, name, target and switch fields with a live preview, page 3 the seconds and caption
 * texts, and page 4 a list of slide pages in the folder with a source editor, a rendered preview
 * and sample tags. Every user edit goes through aenderung, which restarts a 3-second single-shot
 * timer; zeitUm then either patches only the colours in the last preview file or rebuilds the
 * preview through vorschau. felder and setFelder move all inputs to and from a DiaschauFelder, and
 * auftrag wraps that into a job for DiaschauErstellen. On page 4, m_geaendert tracks unsaved
 * source edits, m_laedt keeps the code's own text replacements from counting as edits, and loading
 * another file or leaving asks before anything is discarded.
 */
#include "album/ui/diaschauseiten.h"

#include "accessories/farbtabelle.h"
#include "accessories/farbwahl.h"
#include "accessories/ui/farbauswahl.h"
#include "album/diafarbe.h"
#include "album/diafelder.h"
#include "album/diaschauseite.h"
#include "album/diavorschau.h"
#include "album/diaziel.h"
#include "album/diazielpruefung.h"
#include "album/quelltextfarben.h"
#include "album/seitendatei.h"
#include "album/seitennamen.h"
#include "album/seitenverweise.h"
#include "album/ui/albumknopf.h"
#include "app/rahmen.h"
#include "base/dialoge.h"
#include "base/pfade.h"
#include "base/textformat.h"
#include "base/uhr.h"
#include "filemanager/ordnerliste.h"
#include "platform/oeffner.h"
#include "platform/shell.h"
#include "platform/webview/webview.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace km {

namespace {

// Product name used as the title of the confirmation and warning boxes built here.
const QString kProduktName = QString::fromLatin1(kProdukt);
// Light red marks a problem or unsaved state: a missing target, existing output files, an empty
// path line, or edited source.
const QString kHellrot = QStringLiteral("#FFC0C0");
const QString kHellgruen = QStringLiteral("#C0FFC0");
// Kkept apart from kHellgruen: full green marks the active button (Text on page 3, Quelltext or
// Vorschau on page 4), light green the other choice.
const QString kGruen = QStringLiteral("#80FF80");

// Returns the page colour for a field value only when it comes out as a '#' code, so farbprobe
// never puts a value into a style sheet that is not such a code.
QString farbeAlsCss(const QString &feld)
{
    // The field text is first brought into the field form by DiaFarbfeld and then turned into a
    // page colour by DiaSeitenfarbe.
    const QString f = DiaSeitenfarbe(DiaFarbfeld(feld));
    return f.startsWith(QLatin1Char('#')) ? f : QString();
}

// Builds the HTML for the "Muster" view. Each line shows a tag escaped in gray Courier, so it can
// be copied, followed by the same markup rendered. The lines are joined with <br>.
QString musterHtml()
{
    const QString tag = QStringLiteral("<span style='color:gray;font-family:Courier'>%1</span>");
    // Escapes a tag so it shows as text instead of taking effect.
    auto t = [&](const QString &s) { return tag.arg(s.toHtmlEscaped()); };
    QStringList z;
    z << QStringLiteral("<p style='color:green'><b>&lt;!-- Kopierbare Musterzeilen für eine Web-Seite im HTML-Format --&gt;</b></p>");
    z << t(QStringLiteral("<html><head><title>Titel der Web-Seite</title></head>"));
    z << t(QStringLiteral("<body bgcolor=white>"));
    z << t(QStringLiteral("<center>")) + QStringLiteral("zentrierter Text") + t(QStringLiteral("</center>"));
    z << t(QStringLiteral("<font face=arial>")) + QStringLiteral("<span style='font-family:Arial'>Schriftart Arial</span>")
             + t(QStringLiteral("</font>"));
    z << t(QStringLiteral("<font color=red>")) + QStringLiteral("<span style='color:red'>roter Text</span>") + t(QStringLiteral("</font>"));
    for (int i = 1; i <= 7; ++i)
        z << t(QStringLiteral("<font size=%1>").arg(i)) + QStringLiteral("<font size=%1>Größe %1</font>").arg(i) + t(QStringLiteral("</font>"));
    z << t(QStringLiteral("<font face=courier size=4 color=blue>")) + QStringLiteral("<font face=courier size=4 color=blue>kombiniert</font>")
             + t(QStringLiteral("</font>"));
    z << t(QStringLiteral("<font color=blue><b>")) + QStringLiteral("<font color=blue><b>verschachtelt</b></font>")
             + t(QStringLiteral("</b></font>"));
    z << t(QStringLiteral("<br>")) + QStringLiteral(" <span style='color:green'>&lt;!-- Zeilenumbruch --&gt;</span>");
    z << t(QStringLiteral("<p>&nbsp;</p>")) + QStringLiteral(" <span style='color:green'>&lt;!-- Leerzeile --&gt;</span>");
    z << t(QStringLiteral("<font color=green>")) + QStringLiteral("<font color=green>Farbe mit Namen</font>") + t(QStringLiteral("</font>"));
    z << t(QStringLiteral("<font color=#FF0000>")) + QStringLiteral("<font color=#FF0000>Farbe mit #FF0000</font>") + t(QStringLiteral("</font>"));
    z << t(QStringLiteral("<b>")) + QStringLiteral("<b>fett</b>") + t(QStringLiteral("</b>"));
    z << t(QStringLiteral("<i>")) + QStringLiteral("<i>kursiv</i>") + t(QStringLiteral("</i>"));
    for (int i = 1; i <= 3; ++i)
        z << t(QStringLiteral("<h%1>").arg(i)) + QStringLiteral("<b><font size=%1>Überschrift %2</font></b>").arg(7 - i).arg(i)
                 + t(QStringLiteral("</h%1>").arg(i));
    z << t(QStringLiteral("<font face=\"Comic Sans MS\" color=purple size=5>"))
             + QStringLiteral("<font face='Comic Sans MS' color=purple size=5>Verspielt</font>") + t(QStringLiteral("</font>"));
    z << t(QStringLiteral("<font face=\"Times New Roman\" color=maroon size=5><i>"))
             + QStringLiteral("<font face='Times New Roman' color=maroon size=5><i>Klassisch</i></font>") + t(QStringLiteral("</i></font>"));
    z << t(QStringLiteral("<font face=impact color=navy size=6>"))
             + QStringLiteral("<font face=impact color=navy size=6>Plakativ</font>") + t(QStringLiteral("</font>"));
    z << t(QStringLiteral("</body></html>"));
    return z.join(QStringLiteral("<br>"));
}

} // namespace

// Builds all three pages at once and only then reads the stored fields. setFelder dereferences
// every registered field and check box, so felderLesen must run after the builders.
DiaschauSeiten::DiaschauSeiten(Rahmen &rahmen, DiaschauQuelle quelle) : m_r(rahmen), m_q(std::move(quelle))
{
    m_takt = new QTimer(this);
    m_takt->setSingleShot(true);
    // Debounce: aenderung restarts this 3000 ms single-shot timer on every change, so zeitUm runs
    // once, 3 seconds after the last edit.
    m_takt->setInterval(3000);
    connect(m_takt, &QTimer::timeout, this, &DiaschauSeiten::zeitUm);
    m_s2 = seite2Bauen();
    m_s3 = seite3Bauen();
    m_s4 = seite4Bauen();
    felderLesen();
}

DiaschauSeiten::~DiaschauSeiten() = default;

// Only page numbers 2, 3 and 4 exist here; any other number gives nullptr.
QWidget *DiaschauSeiten::seite(int nummer) const
{
    return nummer == 2 ? m_s2 : nummer == 3 ? m_s3 : nummer == 4 ? m_s4 : nullptr;
}

// Creates a line edit, registers it by name for feld(), and routes user edits to aenderung.
QLineEdit *DiaschauSeiten::neuesFeld(const QString &name, QWidget *eltern)
{
    auto *f = new QLineEdit(eltern);
    f->setObjectName(name);
    // Names must be unique, because a second insert under the same name would replace the first
    // field in the lookup.
    m_felder.insert(name, f);
    // textEdited fires only for user typing, not for setText, so setFelder and farbenNormalisieren
    // do not start the timer.
    connect(f, &QLineEdit::textEdited, this, [this, name] {
        // m_nurFarben stays true only while every edit since the last full preview touched a
        // colour field. Any other field clears it until vorschau sets it again.
        m_nurFarben = m_nurFarben && (name == QLatin1String("Hintergrund") || name == QLatin1String("Textfarbe"));
        aenderung();
    });
    return f;
}

QLineEdit *DiaschauSeiten::feld(const QString &name) const
{
    // Yields nullptr for a name that neuesFeld never registered, and every caller dereferences the
    // result.
    return m_felder.value(name);
}

QCheckBox *DiaschauSeiten::schalter(const QString &name) const
{
    return m_schalter.value(name);
}

// Page 2: colours, image size, first file name, the "Abbrechen" target, switches, the run buttons
// and the preview.
QWidget *DiaschauSeiten::seite2Bauen()
{
    auto *w = new QWidget(m_q.eltern);
    auto *l = new QVBoxLayout(w);
    auto *g = new QGridLayout;
    int zeile = 0;

    auto *hg = new AlbumKnopf(QStringLiteral("Hintergrund-Farbe"), w);
    // A left click opens the plain colour dialog and a right click opens the stored colour picker.
    // See farbeWaehlen.
    connect(hg, &QPushButton::clicked, this, [this] { farbeWaehlen(true, false); });
    connect(hg, &AlbumKnopf::rechtsGeklickt, this, [this] { farbeWaehlen(true, true); });
    g->addWidget(hg, zeile, 0);
    g->addWidget(neuesFeld(QStringLiteral("Hintergrund"), w), zeile++, 1);
    auto *tf = new AlbumKnopf(QStringLiteral("Text-Farbe"), w);
    connect(tf, &QPushButton::clicked, this, [this] { farbeWaehlen(false, false); });
    connect(tf, &AlbumKnopf::rechtsGeklickt, this, [this] { farbeWaehlen(false, true); });
    g->addWidget(tf, zeile, 0);
    g->addWidget(neuesFeld(QStringLiteral("Textfarbe"), w), zeile++, 1);
    g->addWidget(new QLabel(QStringLiteral("Bildhöhe in % vom Fenster"), w), zeile, 0);
    g->addWidget(neuesFeld(QStringLiteral("Hoehe"), w), zeile++, 1);
    g->addWidget(new QLabel(QStringLiteral("Bildbreite in % vom Fenster"), w), zeile, 0);
    g->addWidget(neuesFeld(QStringLiteral("Breite"), w), zeile++, 1);

    auto *nameInfo = new AlbumKnopf(QStringLiteral("Erste Diaschau-Datei:"), w);
    nameInfo->setFlat(true);
    connect(nameInfo, &QPushButton::clicked, this, [this] { m_r.dialoge().frage(DiaNamenInfoFrage()); });
    g->addWidget(nameInfo, zeile, 0);
    g->addWidget(neuesFeld(QStringLiteral("Name"), w), zeile++, 1);
    auto *oeffnen = new AlbumKnopf(QStringLiteral("Ordner öffnen..."), w);
    connect(oeffnen, &QPushButton::clicked, this, [this] {
        // Shows the first slide file if it exists under the lower-cased, trimmed name, otherwise
        // just the slide-show folder.
        const QString erste = OrdnerMitSchraegstrich(m_q.ordner()) + feld(QStringLiteral("Name"))->text().trimmed().toLower();
        (void)ImExplorerZeigen(m_r.shell(), QFileInfo::exists(erste) ? erste : m_q.ordner());
    });
    auto *oeffnenTest = new AlbumKnopf(QStringLiteral("Ordner öffnen... (Test)"), w);
    oeffnenTest->setToolTip(QStringLiteral("Die erste Testdatei im Arbeitsordner zeigen"));
    connect(oeffnenTest, &QPushButton::clicked, this, [this] {
        // Asks which files a test run would write and shows the first of them if it exists,
        // otherwise the temp folder.
        const QStringList p = DiaschauSeitendateien(auftrag(DiaschauArt::Test));
        (void)ImExplorerZeigen(m_r.shell(), !p.isEmpty() && QFileInfo::exists(p.first()) ? p.first() : TempOrdner());
    });
    auto *oeffnenReihe = new QHBoxLayout;
    oeffnenReihe->addWidget(oeffnen);
    oeffnenReihe->addWidget(oeffnenTest);
    g->addLayout(oeffnenReihe, zeile++, 1);
    g->setColumnStretch(1, 1);

    g->addWidget(new QLabel(QStringLiteral("''Abbrechen''-Verzweigung:"), w), zeile, 0);
    g->addWidget(neuesFeld(QStringLiteral("Ziel"), w), zeile++, 1);
    auto *zielReihe = new QHBoxLayout;
    auto *waehlen = new AlbumKnopf(QStringLiteral("Datei auswählen..."), w);
    connect(waehlen, &QPushButton::clicked, this, &DiaschauSeiten::zielWaehlen);
    auto *pruefen = new AlbumKnopf(QStringLiteral("Funktion ''Abbrechen >>'' und weiter zur >> Datei "), w);
    // Right click and the "?" button first show an explanation and continue only on OK. See
    // zielPruefen.
    connect(pruefen, &QPushButton::clicked, this, [this] { zielPruefen(false); });
    connect(pruefen, &AlbumKnopf::rechtsGeklickt, this, [this] { zielPruefen(true); });
    auto *frage = new AlbumKnopf(QStringLiteral("?"), w);
    frage->setMaximumWidth(30);
    connect(frage, &QPushButton::clicked, this, [this] { zielPruefen(true); });
    zielReihe->addWidget(waehlen);
    zielReihe->addWidget(pruefen, 1);
    zielReihe->addWidget(frage);
    g->addLayout(zielReihe, zeile++, 0, 1, 2);

    auto *schalterReihe = new QHBoxLayout;
    // Three switches. The object name is also the lookup key for schalter(); only "Endlos" has a
    // caption that differs from its key.
    for (const auto &[name, text] : {std::pair{QStringLiteral("weich"), QStringLiteral("weich")},
                                     std::pair{QStringLiteral("z"), QStringLiteral("z")},
                                     std::pair{QStringLiteral("Endlos"), QStringLiteral("Endlos-Schleife")}}) {
        auto *c = new QCheckBox(text, w);
        c->setObjectName(name);
        m_schalter.insert(name, c);
        // clicked, not toggled, so setChecked in setFelder never counts as an edit. Any switch
        // change forces a full rebuild.
        connect(c, &QCheckBox::clicked, this, [this] {
            m_nurFarben = false;
            aenderung();
        });
        schalterReihe->addWidget(c);
    }
    m_programmzeile = new QLabel(w);
    m_programmzeile->setObjectName(QStringLiteral("Programmzeile"));
    // A minimum width of 1 lets the label shrink instead of widening the page when the text is
    // long.
    m_programmzeile->setMinimumWidth(1);
    m_programmzeile->setStyleSheet(QStringLiteral("color: silver;"));
    auto *pz = new AlbumKnopf(QStringLiteral("Programmzeile"), w);
    connect(pz, &QPushButton::clicked, this, &DiaschauSeiten::programmzeileUmschalten);
    schalterReihe->addWidget(pz);
    schalterReihe->addWidget(m_programmzeile, 1);
    g->addLayout(schalterReihe, zeile++, 0, 1, 2);
    l->addLayout(g);

    // Two rows of four, so the page stays narrow.
    Knopfraster raster(w, 4);
    // All buttons are added to the shared raster in creation order, and that order fixes their
    // place in the two rows.
    auto knopf = [&](const QString &text) { return raster.knopf(text); };
    AlbumKnopf *speichern = knopf(QStringLiteral("Speichern..."));
    connect(speichern, &QPushButton::clicked, this, [this] { lauf(DiaschauArt::Speichern); });
    m_test2 = knopf(QStringLiteral("Dia-&Test"));
    connect(m_test2, &QPushButton::clicked, this, [this] { lauf(DiaschauArt::Test); });
    AlbumKnopf *neu = knopf(QStringLiteral("Neu einlesen"));
    connect(neu, &QPushButton::clicked, this, &DiaschauSeiten::vorschau);
    AlbumKnopf *album = knopf(QStringLiteral("zur &Albumseite"));
    connect(album, &QPushButton::clicked, this, [this] { m_q.seiteZeigen(1); });
    AlbumKnopf *bearbeiten = knopf(QStringLiteral("Bearbeiten...>"));
    connect(bearbeiten, &QPushButton::clicked, this, [this] { m_q.seiteZeigen(4); });
    m_text = knopf(QStringLiteral("Text..."));
    connect(m_text, &QPushButton::clicked, this, [this] { m_q.seiteZeigen(3); });
    AlbumKnopf *x = knopf(QStringLiteral("x"));
    x->setToolTip(QStringLiteral("Eingabe-Felder zurück setzen"));
    connect(x, &QPushButton::clicked, this, &DiaschauSeiten::zuruecksetzen);
    l->addLayout(raster.layout());

    // Placeholder text; lauf replaces the count once a run has written files.
    m_ersteDatei = new QLabel(QStringLiteral("Erste Datei im Ordner:  (0x)"), w);
    l->addWidget(m_ersteDatei);
    m_vorschauLabel = new QLabel(QStringLiteral("Vorschau (hier ohne Funktionen)"), w);
    m_vorschauLabel->setObjectName(QStringLiteral("Vorschau"));
    l->addWidget(m_vorschauLabel);
    // Scripts are off in the preview, which matches the label's note that the preview has no
    // functions.
    m_view = new VorschauWebView(&m_r.dialoge(), w);
    m_view->setSkripte(false);
    m_view->setMinimumHeight(200);
    l->addWidget(m_view, 1);
    return w;
}

// Page 3: seconds per page plus the heading and caption texts used on every slide page.
QWidget *DiaschauSeiten::seite3Bauen()
{
    auto *w = new QWidget(m_q.eltern);
    auto *l = new QVBoxLayout(w);
    auto *sekReihe = new QHBoxLayout;
    m_sek = new AlbumKnopf(QStringLiteral("Sek."), w);
    connect(m_sek, &QPushButton::clicked, this, [this] { m_q.seiteZeigen(2); });
    sekReihe->addWidget(new QLabel(QStringLiteral("Sekunden pro Seite:"), w));
    QLineEdit *sek = neuesFeld(QStringLiteral("Sekunden"), w);
    // textChanged also fires on setText, so the "Sek." button caption follows values loaded by
    // setFelder.
    connect(sek, &QLineEdit::textChanged, this, [this](const QString &t) { m_sek->setText(t.trimmed() + QStringLiteral(" Sek.")); });
    sekReihe->addWidget(sek);
    sekReihe->addWidget(m_sek);
    l->addLayout(sekReihe);
    l->addWidget(new QLabel(QStringLiteral("Überschrift für alle Seiten"), w));
    m_titel = new QPlainTextEdit(w);
    m_titel->setObjectName(QStringLiteral("Ueberschrift"));
    l->addWidget(m_titel, 1);
    l->addWidget(new QLabel(QStringLiteral("Unterschrifttext für alle Seiten"), w));
    m_untertitel = new QPlainTextEdit(w);
    m_untertitel->setObjectName(QStringLiteral("Unterschrift"));
    l->addWidget(m_untertitel, 1);
    // Plain text edits send textChanged on setPlainText as well. setFelder therefore blocks these
    // two while it fills them.
    for (QPlainTextEdit *e : {m_titel, m_untertitel})
        connect(e, &QPlainTextEdit::textChanged, this, [this] {
            m_nurFarben = false;
            aenderung();
        });
    Knopfraster raster(w, 4);
    AlbumKnopf *x = raster.knopf(QStringLiteral("x"));
    x->setToolTip(QStringLiteral("Links: Muster-Werte / Rechts: gemerkte Werte"));
    connect(x, &QPushButton::clicked, this, [this] { seite3Zuruecksetzen(false); });
    // Left click loads sample values and right click restores the remembered ones. See
    // seite3Zuruecksetzen.
    connect(x, &AlbumKnopf::rechtsGeklickt, this, [this] { seite3Zuruecksetzen(true); });
    AlbumKnopf *muster = raster.knopf(QStringLiteral("Muster"));
    connect(muster, &QPushButton::clicked, this, &DiaschauSeiten::musterZeigen);
    m_test3 = raster.knopf(QStringLiteral("Dia-&Test"));
    connect(m_test3, &QPushButton::clicked, this, [this] { lauf(DiaschauArt::Test); });
    AlbumKnopf *zurueck = raster.knopf(QStringLiteral("&zur Vorseite"));
    connect(zurueck, &QPushButton::clicked, this, [this] { m_q.seiteZeigen(2); });
    l->addLayout(raster.layout());
    return w;
}

// Page 4: a list of slide pages in the folder, a path line, and a stack that switches between
// source text, rendered preview and sample tags.
QWidget *DiaschauSeiten::seite4Bauen()
{
    auto *w = new QWidget(m_q.eltern);
    auto *l = new QVBoxLayout(w);
    auto *oben = new QHBoxLayout;
    m_plusHtm = new AlbumKnopf(QStringLiteral("+*.htm"), w);
    m_plusHtm->setCheckable(true);
    // The toggle colours the button yellow while it is on and relists the folder, with or without
    // the extra .htm files.
    connect(m_plusHtm, &QPushButton::toggled, this, [this](bool an) {
        m_plusHtm->setFarbe(an ? QStringLiteral("yellow") : QString());
        seitenListen();
    });
    oben->addWidget(new QLabel(QStringLiteral("Diaschau-Seiten im Ordner:"), w), 1);
    oben->addWidget(m_plusHtm);
    l->addLayout(oben);
    m_liste = new QTreeWidget(w);
    m_liste->setObjectName(QStringLiteral("Diaseiten"));
    m_liste->setHeaderLabels({QStringLiteral("Sortieren"), QStringLiteral("Datum"), QStringLiteral("Größe"), QStringLiteral("Eing.")});
    m_liste->setRootIsDecorated(false);
    m_liste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_liste, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *i) {
        // Loading a clicked row can ask first about unsaved edits. See seiteLaden.
        seiteLaden(OrdnerMitSchraegstrich(m_q.ordner()) + i->text(0));
    });
    connect(m_liste, &QTreeWidget::itemDoubleClicked, this, [this] { (void)OeffnenMitAuswahl(m_r.shell(), m_pfad->text()); });
    connect(m_liste, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        // The context menu acts only on a row under the mouse; empty space is ignored.
        if (QTreeWidgetItem *i = m_liste->itemAt(p))
            DateiZeileRechtsklick(m_r.dialoge(), m_r.shell(), OrdnerMitSchraegstrich(m_q.ordner()) + i->text(0));
    });
    l->addWidget(m_liste, 1);
    m_pfad = new QLineEdit(w);
    m_pfad->setObjectName(QStringLiteral("Pfadzeile"));
    l->addWidget(m_pfad);
    Knopfraster raster(w, 4);
    auto knopf = [&](const QString &text) { return raster.knopf(text); };
    m_vorschauKnopf = knopf(QStringLiteral("Vorschau"));
    connect(m_vorschauKnopf, &QPushButton::clicked, this, &DiaschauSeiten::seite4Vorschau);
    m_quelltextKnopf = knopf(QStringLiteral("Quelltext"));
    connect(m_quelltextKnopf, &QPushButton::clicked, this, [this] { quelltextZeigen(false); });
    connect(m_quelltextKnopf, &AlbumKnopf::rechtsGeklickt, this, [this] { quelltextZeigen(true); });
    AlbumKnopf *mit = knopf(QStringLiteral("Öffnen mit..."));
    connect(mit, &QPushButton::clicked, this, [this] { (void)OeffnenMitAuswahl(m_r.shell(), m_pfad->text()); });
    AlbumKnopf *neu = knopf(QStringLiteral("Neu einlesen"));
    connect(neu, &QPushButton::clicked, this, [this] { seiteLaden(m_pfad->text()); });
    m_speichern4 = knopf(QStringLiteral("Speichern..."));
    connect(m_speichern4, &QPushButton::clicked, this, &DiaschauSeiten::seiteSpeichern);
    AlbumKnopf *muster = knopf(QStringLiteral("Muster"));
    connect(muster, &QPushButton::clicked, this, &DiaschauSeiten::musterZeigen);
    AlbumKnopf *abbr = knopf(QStringLiteral("&Abbrechen"));
    connect(abbr, &QPushButton::clicked, this, &DiaschauSeiten::seite4Abbrechen);
    l->addLayout(raster.layout());
    m_quelleOderWeb = new QStackedWidget(w);
    m_quelle = new QTextEdit(m_quelleOderWeb);
    m_quelle->setObjectName(QStringLiteral("Quelltext"));
    // Plain text only, so pasted formatting does not enter the page source.
    m_quelle->setAcceptRichText(false);
    m_quelle->setLineWrapMode(QTextEdit::NoWrap);
    connect(m_quelle, &QTextEdit::textChanged, this, [this] {
        // m_laedt is true while the code itself replaces the text (loading or colouring), so those
        // changes are not marked as user edits.
        if (!m_laedt)
            quelleMarkieren(true);
    });
    m_view4 = new VorschauWebView(&m_r.dialoge(), m_quelleOderWeb);
    m_view4->setSkripte(false);
    m_muster = new QTextBrowser(m_quelleOderWeb);
    m_muster->setObjectName(QStringLiteral("Muster"));
    // Stack order: source, then rendered preview, then samples. quelltextZeigen, seite4Vorschau
    // and musterZeigen select by widget, not by index.
    m_quelleOderWeb->addWidget(m_quelle);
    m_quelleOderWeb->addWidget(m_view4);
    m_quelleOderWeb->addWidget(m_muster);
    l->addWidget(m_quelleOderWeb, 2);
    return w;
}

// --- Fields --------------------------------------------------------------------------------------

DiaschauFelder DiaschauSeiten::felder() const
{
    // Colour values and the two texts are taken as typed; all other line fields are trimmed.
    DiaschauFelder f;
    f.hintergrund = feld(QStringLiteral("Hintergrund"))->text();
    f.textfarbe = feld(QStringLiteral("Textfarbe"))->text();
    f.ersteSeite = feld(QStringLiteral("Name"))->text().trimmed();
    f.hoehe = feld(QStringLiteral("Hoehe"))->text().trimmed();
    f.breite = feld(QStringLiteral("Breite"))->text().trimmed();
    f.ziel = feld(QStringLiteral("Ziel"))->text().trimmed();
    f.sekunden = feld(QStringLiteral("Sekunden"))->text().trimmed();
    f.titel = m_titel->toPlainText();
    f.untertitel = m_untertitel->toPlainText();
    f.weich = schalter(QStringLiteral("weich"))->isChecked();
    f.zufall = schalter(QStringLiteral("z"))->isChecked();
    f.endlos = schalter(QStringLiteral("Endlos"))->isChecked();
    f.programmzeile = m_programmzeileAn;
    return f;
}

void DiaschauSeiten::setFelder(const DiaschauFelder &f)
{
    // Blocks the two text edits so filling them does not call aenderung. The line fields need no
    // blocker because setText does not send textEdited.
    const QSignalBlocker b1(m_titel), b2(m_untertitel);
    feld(QStringLiteral("Hintergrund"))->setText(f.hintergrund);
    feld(QStringLiteral("Textfarbe"))->setText(f.textfarbe);
    feld(QStringLiteral("Name"))->setText(f.ersteSeite);
    feld(QStringLiteral("Hoehe"))->setText(f.hoehe);
    feld(QStringLiteral("Breite"))->setText(f.breite);
    feld(QStringLiteral("Ziel"))->setText(f.ziel);
    // The target field's tooltip mirrors its text, so long paths can be read in full.
    feld(QStringLiteral("Ziel"))->setToolTip(f.ziel);
    feld(QStringLiteral("Sekunden"))->setText(f.sekunden);
    m_titel->setPlainText(f.titel);
    m_untertitel->setPlainText(f.untertitel);
    schalter(QStringLiteral("weich"))->setChecked(f.weich);
    schalter(QStringLiteral("z"))->setChecked(f.zufall);
    schalter(QStringLiteral("Endlos"))->setChecked(f.endlos);
    m_programmzeileAn = f.programmzeile;
    // When on, the label shows "© " and the program line for the current year from the frame's
    // clock; when off, it is empty.
    m_programmzeile->setText(m_programmzeileAn ? QStringLiteral("© ") + DiaschauProgrammzeile(m_r.uhr().jetzt().date().year())
                                               : QString());
    // Re-colours the two colour fields for the values just set.
    farbprobe();
}

void DiaschauSeiten::felderLesen()
{
    DiaschauFelder f = DiaschauFelderLesen(m_r.store());
    // The program-line flag is not taken from the store. The current in-memory state is kept
    // across a reread.
    f.programmzeile = m_programmzeileAn;
    setFelder(f);
}

void DiaschauSeiten::felderSpeichern()
{
    DiaschauFelderSchreiben(m_r.store(), felder());
}

void DiaschauSeiten::leeren()
{
    // Stops any pending rebuild and blanks both web views.
    m_takt->stop();
    m_view->navigieren(QStringLiteral("about:blank"));
    m_view4->navigieren(QStringLiteral("about:blank"));
}

void DiaschauSeiten::farbenNormalisieren()
{
    for (const QString &n : {QStringLiteral("Hintergrund"), QStringLiteral("Textfarbe")})
        feld(n)->setText(DiaFarbfeld(feld(n)->text()));
    farbprobe();
}

void DiaschauSeiten::farbprobe()
{
    // Both colour fields get the same style, so each shows the background and text colour
    // together. A value that is not a '#' code is left out of the style.
    const QString hg = farbeAlsCss(feld(QStringLiteral("Hintergrund"))->text());
    const QString tx = farbeAlsCss(feld(QStringLiteral("Textfarbe"))->text());
    QString s;
    if (!hg.isEmpty())
        s += QStringLiteral("background: %1;").arg(hg);
    if (!tx.isEmpty())
        s += QStringLiteral("color: %1;").arg(tx);
    feld(QStringLiteral("Hintergrund"))->setStyleSheet(s);
    feld(QStringLiteral("Textfarbe"))->setStyleSheet(s);
}

void DiaschauSeiten::farbeWaehlen(bool hintergrund, bool rechts)
{
    QLineEdit *f = feld(hintergrund ? QStringLiteral("Hintergrund") : QStringLiteral("Textfarbe"));
    // Starts the dialog from the field's code when it can be read, otherwise from a fixed default
    // for background or text.
    const qint64 aktuell = CodeLesen(DiaFarbfeld(f->text())).value_or(hintergrund ? 16777215 : 8421504);
    // A right click goes through FarbeWaehlen with the settings store, a left click through the
    // plain colour dialog titled FarbdialogTitel.
    const std::optional<qint64> neu = rechts ? FarbeWaehlen(m_r.fenster(), m_r.dialoge(), m_r.store(), aktuell, true)
                                             : FarbdialogZeigen(m_q.eltern, aktuell, FarbdialogTitel());
    // A cancelled dialog or an unchanged colour leaves the field and the timer alone.
    if (!neu || *neu == aktuell)
        return;
    f->setText(WertZuCode(*neu));
    farbprobe();
    // The colour field keeps m_nurFarben as it is, so this edit can still use the colour-only
    // patch in zeitUm.
    aenderung();
}

void DiaschauSeiten::zuruecksetzen()
{
    // Ja resets the fields to defaults, Nein rereads the remembered values, and any other answer
    // returns without marking a change.
    const Antwort a = m_r.dialoge().frage(Frage{kProduktName,
                                                {QStringLiteral("Ja = Eingabe-Felder zurück setzen (Standardwerte)"), QString(),
                                                 QStringLiteral("Nein = neu einlesen (gemerkte Werte)")},
                                                Knoepfe::JaNeinAbbrechen, Symbol::Frage});
    if (a == Antwort::Ja) {
        DiaschauFelder f = felder();
        // Defaults are applied to a copy of the current fields, so fields that
        // DiaschauSeite2Zuruecksetzen does not touch keep their values.
        DiaschauSeite2Zuruecksetzen(f);
        setFelder(f);
    } else if (a == Antwort::Nein) {
        felderLesen();
    } else {
        return;
    }
    m_nurFarben = false;
    aenderung();
}

void DiaschauSeiten::seite3Zuruecksetzen(bool rechts)
{
    DiaschauFelder f = felder();
    // The right click restores only seconds, heading and caption from the store; the left click
    // fills in the sample values for page 3. Page 2 fields stay as they are in both cases.
    if (rechts) {
        const DiaschauFelder gemerkt = DiaschauFelderLesen(m_r.store());
        f.sekunden = gemerkt.sekunden;
        f.titel = gemerkt.titel;
        f.untertitel = gemerkt.untertitel;
    } else {
        DiaschauSeite3Muster(f);
    }
    setFelder(f);
    m_nurFarben = false;
    aenderung();
}

void DiaschauSeiten::programmzeileUmschalten()
{
    DiaschauFelder f = felder();
    // Toggles the flag and rebuilds the preview at once instead of waiting for the timer.
    f.programmzeile = !f.programmzeile;
    setFelder(f);
    vorschau();
}

void DiaschauSeiten::zielWaehlen()
{
    // Starts in the last stored choice, or in the slide-show folder when nothing is stored yet.
    QString start = optionLesen(m_r.store(), QStringLiteral("LetzterDiaOrdnerAbbrechen"));
    if (start.isEmpty())
        start = m_q.ordner();
    DateiFrage d;
    d.titel = start + QStringLiteral("  eine Datei markieren");
    d.ordner = start;
    d.filter = {QStringLiteral("Web-Dateien HTML (*.htm*)")};
    const QString gewaehlt = m_r.dialoge().datei(d);
    // An empty result means the dialog was cancelled, and nothing changes.
    if (gewaehlt.isEmpty())
        return;
    feld(QStringLiteral("Ziel"))->setText(gewaehlt);
    feld(QStringLiteral("Ziel"))->setToolTip(gewaehlt);
    // Remembers the choice under "Optionen" so the next dialog starts there.
    m_r.store().write(QStringLiteral("Optionen"), QStringLiteral("LetzterDiaOrdnerAbbrechen"), gewaehlt);
    m_nurFarben = false;
    aenderung();
}

void DiaschauSeiten::zielPruefen(bool info)
{
    // With info set, the explanation comes first and the check runs only on OK.
    if (info && m_r.dialoge().frage(DiaZielInfoFrage()) != Antwort::OK)
        return;
    m_r.dialoge().frage(DiaZielPruefung(feld(QStringLiteral("Ziel"))->text().trimmed(), m_q.ordner()));
}

// --- Preview and runs -------------------------------------------------------------------------------

void DiaschauSeiten::aenderung()
{
    // Every change restarts the timer, so a run of quick edits leads to one rebuild.
    feld(QStringLiteral("Ziel"))->setToolTip(feld(QStringLiteral("Ziel"))->text());
    m_takt->start();
}

void DiaschauSeiten::zeitUm()
{
    QLineEdit *ziel = feld(QStringLiteral("Ziel"));
    // Marks the target field light red when DiaZielGefunden finds no target for the trimmed text
    // in the slide-show folder.
    ziel->setStyleSheet(DiaZielGefunden(ziel->text().trimmed(), m_q.ordner()) ? QString()
                                                                              : QStringLiteral("background: %1;").arg(kHellrot));
    farbprobe();
    // The preview only exists on pages 2 and 3; on page 4 only the field marks are refreshed.
    if (!m_s2->isVisible() && !m_s3->isVisible())
        return;
    // Only the colours changed and the preview is there: the colours are
    // replaced in it, the rest is not rebuilt.
    const QString hg = feld(QStringLiteral("Hintergrund"))->text();
    const QString tx = feld(QStringLiteral("Textfarbe"))->text();
    // Colour-only path: reads the last preview file as CP1252, swaps the old colours for the new
    // ones, writes it back and reloads it. Any failure along the way falls through to a full
    // vorschau.
    if (m_nurFarben && !m_vorschauSeite.isEmpty() && QFileInfo::exists(m_vorschauSeite)) {
        QFile f(m_vorschauSeite);
        if (f.open(QIODevice::ReadOnly)) {
            const QString alt = Cp1252Dekodieren(f.readAll());
            f.close();
            const QString neu = DiaVorschauFarbenErsetzen(alt, m_vorschauHintergrund, m_vorschauText, hg, tx);
            if (SeiteSchreiben(m_vorschauSeite, SeitenBytes(neu))) {
                // The new colours are now the ones in the file, so the next patch searches for
                // them.
                m_vorschauHintergrund = hg;
                m_vorschauText = tx;
                m_view->navigieren(QUrl::fromLocalFile(m_vorschauSeite).toString());
                return;
            }
        }
    }
    vorschau();
}

DiaschauAuftrag DiaschauSeiten::auftrag(DiaschauArt art) const
{
    DiaschauAuftrag a;
    // The folder gets a trailing slash, so file names can be appended directly.
    a.ordner = OrdnerMitSchraegstrich(m_q.ordner());
    a.zeilen = m_q.zeilen();
    a.nurMarkierte = m_q.nurMarkierte();
    a.felder = felder();
    a.art = art;
    return a;
}

void DiaschauSeiten::vorschau()
{
    // Stops the timer so a pending zeitUm does not rebuild the preview a second time.
    m_takt->stop();
    const DiaschauAuftrag a = auftrag(DiaschauArt::Vorschau);
    const DiaschauErgebnis e = DiaschauErstellen(a, m_r.dialoge(), m_r.uhr());
    // After a full build, colour-only edits may patch the result until some other field changes.
    m_nurFarben = true;
    // With nothing to show, the label turns red and the preview page is forgotten, so zeitUm
    // cannot patch a stale file; the placeholder image is shown instead.
    if (e.anzahl == 0 || e.ersteSeite.isEmpty()) {
        m_vorschauLabel->setText(QStringLiteral("Noch keine Dateien ausgewählt. Leer."));
        m_vorschauLabel->setStyleSheet(QStringLiteral("color: red;"));
        m_vorschauSeite.clear();
        ersatzbildZeigen(m_view);
        return;
    }
    m_vorschauLabel->setText(QStringLiteral("Vorschau (hier ohne Funktionen)"));
    m_vorschauLabel->setStyleSheet(QString());
    m_vorschauSeite = e.ersteSeite;
    // Records the colours written into this page; DiaVorschauFarbenErsetzen replaces these values
    // later.
    m_vorschauHintergrund = a.felder.hintergrund;
    m_vorschauText = a.felder.textfarbe;
    m_view->navigieren(QUrl::fromLocalFile(e.ersteSeite).toString());
}

DiaschauErgebnis DiaschauSeiten::lauf(DiaschauArt art)
{
    m_takt->stop();
    // Colours are normalized before the job is built, so the run uses DiaFarbfeld's form.
    farbenNormalisieren();
    const DiaschauAuftrag a = auftrag(art);
    // Only a save run checks whether any target file already exists; if one does, the name field
    // turns light red before DiaschauErstellen runs.
    const QStringList seiten = art == DiaschauArt::Speichern ? DiaschauSeitendateien(a) : QStringList();
    const bool vorhanden = std::any_of(seiten.cbegin(), seiten.cend(), [](const QString &p) { return QFileInfo::exists(p); });
    feld(QStringLiteral("Name"))->setStyleSheet(vorhanden ? QStringLiteral("background: %1;").arg(kHellrot) : QString());
    const DiaschauErgebnis e = DiaschauErstellen(a, m_r.dialoge(), m_r.uhr(), m_q.ablauf());
    m_r.fortschrittVerbergen();
    // When nothing was written, the early return keeps the warning on the name field and the old
    // counts.
    if (e.geschrieben == 0)
        return e;
    feld(QStringLiteral("Name"))->setStyleSheet(QString());
    // For 12 pages the label reads "(12x)" and both test buttons read "Dia-&Test  (12 S.)".
    m_ersteDatei->setText(QStringLiteral("Erste Datei im Ordner:  (") + QString::number(e.anzahl) + QStringLiteral("x)"));
    const QString test = QStringLiteral("Dia-&Test  (") + QString::number(e.anzahl) + QStringLiteral(" S.)");
    m_test2->setText(test);
    m_test3->setText(test);
    if (!e.vorschauSeite.isEmpty()) {
        m_vorschauSeite = e.vorschauSeite;
        m_vorschauHintergrund = a.felder.hintergrund;
        m_vorschauText = a.felder.textfarbe;
        m_view->navigieren(QUrl::fromLocalFile(e.vorschauSeite).toString());
    }
    if (!e.ersteSeite.isEmpty())
        (void)OeffnenMitAuswahl(m_r.shell(), e.ersteSeite);
    return e;
}

void DiaschauSeiten::ersatzbildZeigen(WebView *v)
{
    // The placeholder SVG is copied from the resources into the temp folder once and reused after
    // that; an existing file there is not replaced.
    const QString ersatz = TempOrdner() + QStringLiteral("~AlbumErsatzbild.svg");
    if (!QFileInfo::exists(ersatz))
        QFile::copy(QStringLiteral(":/icons/kritzmappe3.svg"), ersatz);
    v->navigieren(QUrl::fromLocalFile(ersatz).toString());
}

void DiaschauSeiten::betreten(int seite)
{
    // The Text button is green only while page 3 is shown.
    m_text->setFarbe(seite == 3 ? kGruen : QString());
    if (seite == 2) {
        // Entering page 2 forces a full rebuild at once: m_nurFarben is cleared and zeitUm is
        // called directly instead of waiting for the timer.
        m_nurFarben = false;
        zeitUm();
    } else if (seite == 3) {
        QLineEdit *s = feld(QStringLiteral("Sekunden"));
        s->setFocus();
        // Puts the cursor after the seconds value so typing appends to it.
        s->setCursorPosition(s->text().size());
    } else if (seite == 4) {
        // Page 4 relists the folder, which loads the first page, and shows the plain source.
        seitenListen();
        quelltextZeigen(false);
    }
}

// --- Page 4 ---------------------------------------------------------------------------------------

void DiaschauSeiten::seitenListen()
{
    const QString name = feld(QStringLiteral("Name"))->text().trimmed();
    // The list is built from the slide-show folder and the first-file name, with extra .htm files
    // only while the toggle is on.
    const QList<Diaseitenzeile> zeilen = DiaseitenListe(m_q.ordner(), name, m_plusHtm->isChecked());
    m_liste->clear();
    // Digit count of the row count: with 12 rows, row 3 shows as "03", so the column sorts as text
    // in numeric order.
    const int stellen = QString::number(zeilen.size()).size();
    QTreeWidgetItem *erste = nullptr;
    for (int i = 0; i < zeilen.size(); ++i) {
        const Diaseitenzeile &z = zeilen.at(i);
        auto *item = new QTreeWidgetItem(m_liste);
        Dateizeile d;
        d.name = z.name;
        d.geaendert = z.geaendert;
        d.groesse = z.groesse;
        d.eingang = i + 1;
        item->setText(0, z.name);
        item->setText(1, ZeitSpalte(d));
        item->setText(2, KBSpalte(z.groesse));
        item->setText(3, QString::number(i + 1).rightJustified(stellen, QLatin1Char('0')));
        // Gray rows are coloured in all four columns.
        if (z.grau)
            for (int c = 0; c < 4; ++c)
                item->setForeground(c, Qt::gray);
        // If more than one row is flagged as first, the last of them is selected.
        if (z.erste)
            erste = item;
    }
    // Name column: the list width less 5500 twips, date 3000, size 1000, "Eing." 1500.
    const int breite = m_liste->viewport()->width();
    // Each width is the twip figure divided by 15: 5500/15 ≈ 367, 3000/15 = 200, 1000/15 ≈ 67,
    // 1500/15 = 100. A viewport of 367 px or less gives the name column the whole width.
    m_liste->setColumnWidth(0, breite > 367 ? breite - 367 : breite);
    m_liste->setColumnWidth(1, 200);
    m_liste->setColumnWidth(2, 67);
    m_liste->setColumnWidth(3, 100);
    if (erste) {
        m_liste->setCurrentItem(erste);
        // Loading can ask about unsaved edits in the editor, so relisting is not silent when the
        // source was changed.
        seiteLaden(OrdnerMitSchraegstrich(m_q.ordner()) + erste->text(0));
    }
}

void DiaschauSeiten::quelleMarkieren(bool geaendert)
{
    // The flag and the light red marks on the editor and the save button always change together.
    m_geaendert = geaendert;
    m_quelle->setStyleSheet(geaendert ? QStringLiteral("QTextEdit { background: %1; }").arg(kHellrot) : QString());
    m_speichern4->setFarbe(geaendert ? kHellrot : QString());
}

void DiaschauSeiten::seiteLaden(const QString &pfad)
{
    // With unsaved edits: Abbrechen keeps the current page, Ja saves first and stops if saving
    // fails, and Nein discards the edits.
    if (m_geaendert) {
        const Antwort a = m_r.dialoge().frage(DiaseiteVerworfenFrage(m_geladen));
        if (a == Antwort::Abbrechen)
            return;
        if (a == Antwort::Ja && !seiteSpeichern())
            return;
    }
    // Suppresses edit marking while the editor text is replaced.
    m_laedt = true;
    QFile f(pfad);
    // Only a non-empty path to a regular file that opens counts as loaded; anything else clears
    // the editor and shows the placeholder.
    const bool da = !pfad.isEmpty() && QFileInfo(pfad).isFile() && f.open(QIODevice::ReadOnly);
    if (da) {
        m_quelle->setPlainText(Cp1252Dekodieren(f.readAll()));
        m_geladen = pfad;
        m_pfad->setText(pfad);
        m_pfad->setStyleSheet(QString());
        m_view4->navigieren(QUrl::fromLocalFile(pfad).toString());
        // Clears the icon on list rows with the same file name. MatchFixedString compares without
        // regard to case.
        for (QTreeWidgetItem *i : m_liste->findItems(Dateinamenteil(pfad), Qt::MatchFixedString))
            i->setIcon(0, QIcon());
    } else {
        m_quelle->clear();
        m_geladen.clear();
        m_pfad->setText(QStringLiteral("Leer. Noch keine Datei ausgewählt."));
        m_pfad->setStyleSheet(QStringLiteral("background: %1;").arg(kHellrot));
        ersatzbildZeigen(m_view4);
    }
    // New text is typed in the "Quelltext" button's font, 12 pt, blue, bold.
    QTextCharFormat neu;
    QFont schrift = m_quelltextKnopf->font();
    schrift.setPointSize(12);
    schrift.setBold(true);
    neu.setFont(schrift);
    neu.setForeground(Qt::blue);
    // The format is set at the end of the text, so only newly typed text gets it and the loaded
    // text keeps the default.
    m_quelle->moveCursor(QTextCursor::End);
    m_quelle->setCurrentCharFormat(neu);
    m_laedt = false;
    // A freshly loaded or cleared page starts unmarked.
    quelleMarkieren(false);
}

bool DiaschauSeiten::seiteSpeichern()
{
    QString ziel = m_geladen;
    const QString zeile = m_pfad->text().trimmed();
    // A different absolute local path in the path line leads to a question. Nein saves under that
    // path; any answer other than Abbrechen or Nein keeps the loaded path.
    if (!zeile.isEmpty() && zeile != m_geladen && IstLokalerPfad(zeile) && QFileInfo(zeile).isAbsolute()) {
        const Antwort a = m_r.dialoge().frage(DiaseiteNamensFrage(m_geladen, zeile));
        if (a == Antwort::Abbrechen)
            return false;
        if (a == Antwort::Nein)
            ziel = zeile;
    }
    // With no loaded file and no new path there is nowhere to save, so the save fails.
    if (ziel.isEmpty())
        return false;
    const bool vorhanden = QFileInfo::exists(ziel);
    if (m_r.dialoge().frage(DiaseiteSpeichernFrage(ziel, vorhanden)) != Antwort::OK)
        return false;
    QString fehler;
    // A failed write is added to the frame's error list and shown as a warning; the edit flag
    // stays set.
    if (!SeiteSchreiben(ziel, SeitenBytes(m_quelle->toPlainText()), &fehler)) {
        m_r.Fehlerliste(fehler + QStringLiteral(", Diaseite speichern ") + ziel);
        m_r.dialoge().frage(Frage{kProduktName, {ziel, QString(), fehler}, Knoepfe::OK, Symbol::Warnung});
        return false;
    }
    // The flag is cleared before the reload, so seiteLaden does not ask about the edits just
    // saved; the page is then read back from disk.
    m_geaendert = false;
    seiteLaden(ziel);
    return true;
}

void DiaschauSeiten::seite4Abbrechen()
{
    // On the sample view, Abbrechen only returns to the source and stays on page 4.
    if (m_quelleOderWeb->currentWidget() == m_muster) {
        quelltextZeigen(false);
        return;
    }
    if (m_geaendert) {
        const Antwort a = m_r.dialoge().frage(DiaseiteVerworfenFrage(m_geladen));
        if (a == Antwort::Abbrechen)
            return;
        if (a == Antwort::Ja && !seiteSpeichern())
            return;
        quelleMarkieren(false);
    }
    // Back on page 2, the last preview page is loaded again in the preview.
    m_q.seiteZeigen(2);
    if (!m_vorschauSeite.isEmpty())
        m_view->navigieren(QUrl::fromLocalFile(m_vorschauSeite).toString());
}

void DiaschauSeiten::seite4Vorschau()
{
    // Writes a transformed copy of the edited source to a temp file and shows it. The view
    // switches even when the write fails, leaving the previous content visible.
    const QString pfad = DiaseitenVorschauPfad(TempOrdner());
    if (SeiteSchreiben(pfad, SeitenBytes(DiaseitenVorschau(m_quelle->toPlainText(), m_q.ordner()))))
        m_view4->navigieren(QUrl::fromLocalFile(pfad).toString());
    m_quelleOderWeb->setCurrentWidget(m_view4);
    m_vorschauKnopf->setFarbe(kGruen);
    m_quelltextKnopf->setFarbe(QString());
}

void DiaschauSeiten::quelltextZeigen(bool faerben)
{
    m_quelleOderWeb->setCurrentWidget(m_quelle);
    m_quelltextKnopf->setFarbe(kGruen);
    // Light green marks the preview as the other choice.
    m_vorschauKnopf->setFarbe(kHellgruen);
    if (!faerben)
        return;
    const QString vorher = m_quelle->toPlainText();
    // Colouring can change the text as well as add ranges; the ranges are offsets into f.text.
    const QuelltextFarbung f = QuelltextFaerben(vorher, m_q.ablauf());
    // Keeps the prior edit state, so colouring alone never clears an existing mark.
    const bool war = m_geaendert;
    m_laedt = true;
    m_quelle->setPlainText(f.text);
    QTextCursor c(m_quelle->document());
    for (const QuelltextBereich &b : f.bereiche) {
        const Quelltextformat q = QuelltextFormat(b.art);
        QTextCharFormat fmt;
        fmt.setForeground(q.farbe);
        QFont s(q.schrift);
        s.setPointSize(q.punkte);
        s.setBold(q.fett);
        fmt.setFont(s);
        c.setPosition(int(b.start));
        // Selects each range from start to start + laenge and merges its format into that
        // selection.
        c.setPosition(int(b.start + b.laenge), QTextCursor::KeepAnchor);
        c.mergeCharFormat(fmt);
    }
    m_laedt = false;
    // Splitting the tags onto lines changes the text: it counts as an edit.
    quelleMarkieren(war || f.text != vorher);
}

void DiaschauSeiten::musterZeigen()
{
    // Pressing Muster again while the samples show returns to the source.
    if (m_quelleOderWeb->currentWidget() == m_muster) {
        quelltextZeigen(false);
        return;
    }
    m_muster->setHtml(musterHtml());
    m_quelleOderWeb->setCurrentWidget(m_muster);
    // If showing page 4 runs betreten(4), that switches the stack back to the source, so the
    // samples are selected again afterwards.
    if (!m_s4->isVisible())
        m_q.seiteZeigen(4);
    m_quelleOderWeb->setCurrentWidget(m_muster);
}

} // namespace km
