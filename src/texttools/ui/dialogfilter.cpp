/*
 * Builds and drives the editor for one paste filter list. The constructor assembles a two-label
 * title header, a grid of kFilterRegelnMax rule rows, an example label with its toggles, a hidden
 * editor box, a hidden test area and the bottom buttons. zeilenLaden fills the fields while
 * m_laden is set, so their textChanged handlers only recolour and do not mark changes; after that,
 * every edit turns "&Speichern" yellow through setOffen. Each field keeps its loaded value in the
 * "geladen" property, and feldFarbe compares the current text against it. Mouse releases on labels
 * and fields reach eventFilter, which toggles the editor box or the test area; opening either one
 * closes the other.
 */
#include "texttools/ui/dialogfilter.h"

#include "lists/ui/dialogoeffnenliste.h"
#include "base/dialoge.h"
#include "platform/richtext/richtextbox.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace km {

namespace {

// Background of columns 1 and 2 (start and end marker); grundfarbe gives columns 3 and 4 (the
// replacements) the dark blue below.
const QColor kHellgruen(204, 255, 204);
const QColor kDunkelblau(0, 0, 128);
// Marks a field whose text differs from its loaded value, and the save button while changes are
// pending.
const QColor kTooltipGelb(255, 255, 225);
// Text colour of the marker fields in a row switched to Code.
const QColor kCodeGrau(192, 192, 192);
const QColor kEditorGrau(224, 224, 224);

// Name of the dynamic property on each rule field that holds the value as last loaded or saved.
const char *kGeladen = "geladen";

// Base is the background of an editable text control and Text its text colour, so both roles are
// set on the widget's own palette.
void farben(QWidget *w, const QColor &grund, const QColor &schrift)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, grund);
    p.setColor(QPalette::Text, schrift);
    w->setPalette(p);
}

// spalte is 1-based: 1 and 2 are the markers, 3 and 4 the replacements, so spalte 3 gives dark
// blue.
QColor grundfarbe(int spalte)
{
    return spalte <= 2 ? kHellgruen : kDunkelblau;
}

} // namespace

DialogFilter::DialogFilter(SettingsStore &store, Dialoge &dialoge, QWidget *parent)
    : QDialog(parent), m_store(store), m_dialoge(dialoge)
{
    setObjectName(QStringLiteral("DialogFilter"));
    setWindowTitle(QStringLiteral("Filter - Kritzmappe3"));
    setModal(false);

    auto *haupt = new QVBoxLayout(this);

    // The title, shown twice: a white copy a little offset over the coloured one.
    auto *kopf = new QWidget(this);
    kopf->setObjectName(QStringLiteral("FilterKopf"));
    kopf->setAutoFillBackground(true);
    {
        QPalette p = kopf->palette();
        // The gradient runs over 48 px while the header is fixed at 44, so its lower edge stops
        // just short of the end colour.
        QLinearGradient g(0, 0, 0, 48);
        g.setColorAt(0, QColor(236, 238, 240));
        g.setColorAt(1, QColor(190, 194, 200));
        p.setBrush(QPalette::Window, g);
        kopf->setPalette(p);
    }
    kopf->setFixedHeight(44);
    QFont tf = font();
    tf.setPointSizeF(tf.pointSizeF() * 1.6);
    tf.setBold(true);
    // The coloured copy is created first, so the white sibling created later paints over it; being
    // 2 px further up and left, it leaves a coloured edge below and to the right.
    m_titelSchatten = new QLabel(kopf);
    m_titelSchatten->setFont(tf);
    m_titelSchatten->setStyleSheet(QStringLiteral("color: rgb(0, 64, 160);"));
    m_titelSchatten->move(10, 8);
    m_titel = new QLabel(kopf);
    m_titel->setObjectName(QStringLiteral("FilterTitel"));
    m_titel->setFont(tf);
    m_titel->setStyleSheet(QStringLiteral("color: white;"));
    m_titel->move(8, 6);
    haupt->addWidget(kopf);

    haupt->addWidget(zeilenBauen());

    // Example label, "Alle", "?", "Test-Feld Text+Code".
    auto *mitte = new QHBoxLayout;
    // The label and the editor both start out with the same example lines.
    m_beispiel = new QLabel(filterBeispielZeilen().join(u'\n'), this);
    m_beispiel->setObjectName(QStringLiteral("FilterBeispiel"));
    m_beispiel->installEventFilter(this);
    mitte->addWidget(m_beispiel, 1);
    auto *alle = new QPushButton(QStringLiteral("Alle"), this);
    alle->setToolTip(QStringLiteral("Alle Filter Ein- oder Ausschalten"));
    alle->setAutoDefault(false);
    connect(alle, &QPushButton::clicked, this, &DialogFilter::alleUmschalten);
    mitte->addWidget(alle, 0, Qt::AlignTop);
    m_fragezeichen = new QLabel(QStringLiteral(" ? "), this);
    m_fragezeichen->setObjectName(QStringLiteral("FilterFragezeichen"));
    m_fragezeichen->setToolTip(QStringLiteral("Umschalten  Beispiel  <>  Textfeld"));
    m_fragezeichen->setAutoFillBackground(true);
    // Background filling is needed so that the highlight palette set by editorZeigen shows behind
    // the "?".
    m_fragezeichen->installEventFilter(this);
    mitte->addWidget(m_fragezeichen, 0, Qt::AlignTop);
    m_testLabel = new QLabel(QStringLiteral("Test-Feld Text+Code"), this);
    m_testLabel->setObjectName(QStringLiteral("FilterTestLabel"));
    m_testLabel->setToolTip(QStringLiteral("Testfelder Text + Quelltext"));
    m_testLabel->installEventFilter(this);
    mitte->addWidget(m_testLabel, 0, Qt::AlignTop);
    haupt->addLayout(mitte);

    haupt->addWidget(editorBauen());
    haupt->addWidget(testBauen());

    // Along the bottom: list, reload, save, cancel.
    auto *unten = new QHBoxLayout;
    auto *liste = new QPushButton(QStringLiteral("Öffnen-Liste...   (Löschen, Reihenfolge ändern)"), this);
    connect(liste, &QPushButton::clicked, this, &DialogFilter::listeOeffnen);
    unten->addWidget(liste);
    auto *neu = new QToolButton(this);
    neu->setObjectName(QStringLiteral("FilterNeuEinlesen"));
    neu->setText(QStringLiteral("Neu einlesen, aktualisieren"));
    neu->setToolTip(QStringLiteral("Neu einlesen, aktualisieren"));
    neu->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    neu->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    neu->setAutoRaise(false);
    connect(neu, &QToolButton::clicked, this, &DialogFilter::neuEinlesen);
    unten->addWidget(neu);
    unten->addStretch(1);
    m_speichern = new QPushButton(QStringLiteral("&Speichern"), this);
    m_speichern->setToolTip(QStringLiteral("Filter-Einstellungen speichern"));
    // Background filling lets the Button colour that setOffen sets show as the pending-change
    // mark.
    m_speichern->setAutoFillBackground(true);
    m_speichern->setAutoDefault(false);
    // The bool result is dropped here; a failed save has already shown its warning.
    connect(m_speichern, &QPushButton::clicked, this, [this] { speichern(); });
    unten->addWidget(m_speichern);
    auto *abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    abbrechen->setToolTip(QStringLiteral("Seite schließen."));
    abbrechen->setAutoDefault(false);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    unten->addWidget(abbrechen);
    haupt->addLayout(unten);

    // An empty section loads filter list 1 and closes the editor box and the test area.
    starten(QString());
}

DialogFilter::~DialogFilter() = default;

QWidget *DialogFilter::zeilenBauen()
{
    auto *w = new QWidget(this);
    auto *g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    // Seven header cells for grid columns 0 to 6; column 1, above the row numbers, stays
    // unlabelled.
    const QStringList koepfe = {QStringLiteral("Ein/Aus"), QString(), QStringLiteral("''Anfang''  bis"),
                                QStringLiteral("''Ende''"), QStringLiteral("''Anfang'' ersetzen"),
                                QStringLiteral("''Ende'' ersetzen"), QStringLiteral("Text/Code")};
    for (int s = 0; s < koepfe.size(); ++s)
        g->addWidget(new QLabel(koepfe.at(s), w), 0, s);
    // Grid row i holds rule i (row 0 holds the headers); m_zeilen keeps rule i at index i - 1.
    for (int i = 1; i <= kFilterRegelnMax; ++i) {
        Zeile z;
        z.einAus = new QToolButton(w);
        z.einAus->setObjectName(QStringLiteral("EinAus%1").arg(i));
        z.einAus->setCheckable(true);
        z.einAus->setMinimumWidth(44);
        // i is captured by value, so each button reports its own row.
        connect(z.einAus, &QToolButton::clicked, this, [this, i] { einAusGeklickt(i); });
        g->addWidget(z.einAus, i, 0);
        z.nummer = new QLabel(QString::number(i) + QStringLiteral(". "), w);
        g->addWidget(z.nummer, i, 1, Qt::AlignRight);
        // Columns 2 to 5 hold start, end, start replacement and end replacement, the order used by
        // zeileSetzen and zeilen().
        for (int s = 0; s < 4; ++s) {
            auto *f = new QLineEdit(w);
            f->setObjectName(QStringLiteral("Feld%1_%2").arg(i).arg(s + 1));
            f->setMinimumWidth(120);
            // Lets a click in the field open the editor box with its value through feldGeklickt.
            f->installEventFilter(this);
            // textChanged also fires for the setText calls made while loading; m_laden then keeps
            // the change mark off, but the colour is still updated.
            connect(f, &QLineEdit::textChanged, this, [this, f] {
                feldFarbe(f);
                if (!m_laden)
                    setOffen(true);
            });
            z.felder[s] = f;
            g->addWidget(f, i, 2 + s);
        }
        z.textCode = new QToolButton(w);
        z.textCode->setObjectName(QStringLiteral("TextCode%1").arg(i));
        z.textCode->setCheckable(true);
        z.textCode->setMinimumWidth(48);
        z.textCode->setToolTip(QStringLiteral("im Text oder im Code (Quelltext) "));
        connect(z.textCode, &QToolButton::clicked, this, [this, i] { textCodeGeklickt(i); });
        g->addWidget(z.textCode, i, 6);
        m_zeilen.append(z);
    }
    return w;
}

QWidget *DialogFilter::editorBauen()
{
    m_editorBox = new QWidget(this);
    m_editorBox->setObjectName(QStringLiteral("FilterEditorBox"));
    auto *l = new QHBoxLayout(m_editorBox);
    l->setContentsMargins(0, 0, 0, 0);
    m_editor = new QPlainTextEdit(m_editorBox);
    m_editor->setObjectName(QStringLiteral("FilterEditor"));
    m_editor->setPlainText(filterBeispielZeilen().join(u'\n'));
    m_editor->setMaximumHeight(120);
    l->addWidget(m_editor, 1);
    m_ok = new QLabel(QStringLiteral("OK / Abs."), m_editorBox);
    m_ok->setObjectName(QStringLiteral("FilterOK"));
    m_ok->setToolTip(QStringLiteral("Wert übernehmen / Absatzzeichen ") + QChar(0x00B6) + QStringLiteral(" sichtbar machen"));
    m_ok->setFrameShape(QFrame::Panel);
    m_ok->setFrameShadow(QFrame::Raised);
    // A left-button release adopts the editor text; any other button toggles the visible paragraph
    // marks.
    m_ok->installEventFilter(this);
    l->addWidget(m_ok, 0, Qt::AlignBottom);
    m_editorBox->hide();
    return m_editorBox;
}

QWidget *DialogFilter::testBauen()
{
    m_test = new QWidget(this);
    m_test->setObjectName(QStringLiteral("FilterTestBereich"));
    auto *l = new QVBoxLayout(m_test);
    l->setContentsMargins(0, 0, 0, 0);
    auto *felder = new QHBoxLayout;
    m_testText = new RichTextBox(m_test);
    m_testText->setObjectName(QStringLiteral("FilterTestText"));
    m_testText->setMinimumHeight(120);
    felder->addWidget(m_testText, 1);
    m_testQuelle = new QPlainTextEdit(m_test);
    m_testQuelle->setObjectName(QStringLiteral("FilterTestQuelle"));
    farben(m_testQuelle, kEditorGrau, Qt::black);
    felder->addWidget(m_testQuelle, 1);
    l->addLayout(felder);
    auto *knoepfe = new QHBoxLayout;
    struct Knopf
    {
        const char *text;
        const char *tipp;
        // Member-function pointer, so that one loop can create and connect all five buttons.
        void (DialogFilter::*tun)();
    };
    const Knopf liste[] = {
        {"Text *.rtf kopieren", "Inhalt kopieren", &DialogFilter::textKopieren},
        {"Quelltext kopieren", "Quelltext kopieren", &DialogFilter::quelltextKopieren},
        {">", "Text > Quelltext", &DialogFilter::textNachQuelltext},
        {"<", "Text < Quelltext", &DialogFilter::quelltextNachText},
        {"c", "Clear, Testfelder leeren.", &DialogFilter::testfelderLeeren},
    };
    for (const Knopf &k : liste) {
        auto *b = new QPushButton(QString::fromUtf8(k.text), m_test);
        b->setToolTip(QString::fromUtf8(k.tipp));
        b->setAutoDefault(false);
        const auto tun = k.tun;
        // tun is copied into the lambda because k refers to an element of the local array, which
        // is gone when the button is clicked.
        connect(b, &QPushButton::clicked, this, [this, tun] { (this->*tun)(); });
        knoepfe->addWidget(b);
    }
    knoepfe->addStretch(1);
    l->addLayout(knoepfe);
    m_test->hide();
    return m_test;
}

// ---------------------------------------------------------------- loading

void DialogFilter::starten(const QString &sektion)
{
    m_sektion = sektion.isEmpty() ? filterSektion(1) : sektion;
    const QString t = filterDialogTitel(m_sektion);
    m_titel->setText(t);
    m_titelSchatten->setText(t);
    // The title labels are placed with move() and not by a layout, so without adjustSize they
    // would keep their size from the previous text.
    m_titel->adjustSize();
    m_titelSchatten->adjustSize();
    zeilenLaden(false);
    editorZeigen(false);
    m_test->hide();
    m_testLabel->setFrameShape(QFrame::NoFrame);
    // No editor target until a field is clicked; editorUebernehmen ignores 0.
    m_zielZeile = m_zielSpalte = 0;
}

void DialogFilter::zeilenLaden(bool vorschlaege)
{
    // Index 0 of the loaded list is not used; rows are set only while i < size, so a list of 6
    // entries fills rows 1 to 5 and leaves rows 6 to 10 as they were.
    const QList<FilterRegel> regeln = vorschlaege ? filterVorschlaegeLaden(m_store) : filterZeilenLaden(m_store, m_sektion);
    m_laden = true;
    for (int i = 1; i <= kFilterRegelnMax && i < regeln.size(); ++i)
        zeileSetzen(i, regeln.at(i));
    m_laden = false;
    // Right after loading, no change is pending.
    setOffen(false);
}

void DialogFilter::zeileSetzen(int i, const FilterRegel &r)
{
    Zeile &z = m_zeilen[i - 1];
    const QString werte[4] = {r.anfang, r.ende, r.anfangErsetzen, r.endeErsetzen};
    for (int s = 0; s < 4; ++s) {
        // The property is set before the text, so that feldFarbe, called from textChanged, already
        // sees the field as unchanged.
        z.felder[s]->setProperty(kGeladen, werte[s]);
        z.felder[s]->setText(werte[s]);
        // Shows the start of long values.
        z.felder[s]->setCursorPosition(0);
        // Needed when setText leaves the text unchanged, because textChanged then does not fire,
        // although the property may be new.
        feldFarbe(z.felder[s]);
    }
    z.einAus->setChecked(r.ein);
    z.textCode->setChecked(r.code);
    schalterText(i);
    // Recolours with the row's new Code state, which the earlier feldFarbe calls could not see
    // yet, because setChecked comes after them.
    markerFarben(i);
}

QList<FilterRegel> DialogFilter::zeilen() const
{
    // Placeholder row 0, so that the list index equals the row number.
    QList<FilterRegel> l{FilterRegel{}};
    for (const Zeile &z : m_zeilen) {
        FilterRegel r;
        r.anfang = z.felder[0]->text();
        r.ende = z.felder[1]->text();
        r.anfangErsetzen = z.felder[2]->text();
        r.endeErsetzen = z.felder[3]->text();
        r.code = z.textCode->isChecked();
        r.ein = z.einAus->isChecked();
        l.append(r);
    }
    return l;
}

// ---------------------------------------------------------------- colours

void DialogFilter::feldFarbe(QLineEdit *f)
{
    int spalte = 0;
    int zeile = 0;
    // Linear search through all rows; the outer loop stops as soon as spalte is set.
    for (int i = 0; i < m_zeilen.size() && !spalte; ++i)
        for (int s = 0; s < 4; ++s)
            if (m_zeilen.at(i).felder[s] == f) {
                zeile = i + 1;
                spalte = s + 1;
                break;
            }
    // Fields outside the grid keep their colours.
    if (!spalte)
        return;
    const bool code = m_zeilen.at(zeile - 1).textCode->isChecked();
    // Marker text is black in text mode and grey in code mode; replacement text is white on the
    // dark blue.
    QColor schrift = spalte <= 2 ? (code ? kCodeGrau : QColor(Qt::black)) : QColor(Qt::white);
    QColor grund = grundfarbe(spalte);
    if (f->text() != f->property(kGeladen).toString()) {
        // Changed: the tooltip colour, with dark text to stay readable.
        grund = kTooltipGelb;
        // White text would be unreadable on the yellow background.
        if (spalte > 2)
            schrift = Qt::black;
    }
    farben(f, grund, schrift);
}

void DialogFilter::markerFarben(int i)
{
    for (int s = 0; s < 4; ++s)
        feldFarbe(m_zeilen.at(i - 1).felder[s]);
}

void DialogFilter::schalterText(int i)
{
    const Zeile &z = m_zeilen.at(i - 1);
    z.einAus->setText(z.einAus->isChecked() ? QStringLiteral("Ein") : QStringLiteral("Aus"));
    z.textCode->setText(z.textCode->isChecked() ? QStringLiteral("Code") : QStringLiteral("Text"));
}

void DialogFilter::editorFarbe(bool code)
{
    farben(m_editor, code ? kEditorGrau : QColor(Qt::white), Qt::black);
}

void DialogFilter::setOffen(bool an)
{
    m_offen = an;
    // Starts from the application palette, so an=false restores the normal button colour.
    QPalette p = QApplication::palette(m_speichern);
    if (an)
        p.setColor(QPalette::Button, kTooltipGelb);
    m_speichern->setPalette(p);
}

void DialogFilter::editorZeigen(bool an)
{
    m_editorBox->setVisible(an);
    if (an)
        m_test->hide();
    // The boxed frame on the test label shows whether the test area is open.
    m_testLabel->setFrameShape(m_test->isVisible() ? QFrame::Box : QFrame::NoFrame);
    QPalette p = QApplication::palette(m_fragezeichen);
    if (an) {
        p.setColor(QPalette::Window, palette().color(QPalette::Highlight));
        p.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
    }
    m_fragezeichen->setPalette(p);
}

// ---------------------------------------------------------------- buttons

bool DialogFilter::speichern()
{
    // zeilen() includes the empty row 0.
    if (!filterZeilenSpeichern(m_store, m_sektion, zeilen())) {
        // The rows stay in the fields; nothing is lost.
        Frage f;
        f.titel = windowTitle();
        f.zeilen = {QStringLiteral("Die Filter-Einstellungen konnten nicht gespeichert werden."), QString(),
                    QStringLiteral("Die Werte bleiben im Fenster; bitte erneut speichern.")};
        f.symbol = Symbol::Warnung;
        m_dialoge.frage(f);
        return false;
    }
    // Reloading makes the saved values the new "geladen" baseline, which resets the field colours
    // and the change mark.
    zeilenLaden(false);
    editorZeigen(false);
    return true;
}

void DialogFilter::neuEinlesen()
{
    Frage f;
    f.titel = windowTitle();
    f.zeilen = filterNeuEinlesenZeilen();
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    // Ja loads the stored rows again, Nein the proposed rules, and Abbrechen leaves everything as
    // it is.
    const Antwort a = m_dialoge.frage(f);
    if (a == Antwort::Ja) {
        zeilenLaden(false);
    } else if (a == Antwort::Nein) {
        // The proposed rows are shown; stored only by "&Speichern".
        zeilenLaden(true);
        // zeilenLaden has just cleared the mark, but the proposed rows are not stored yet.
        setOffen(true);
    }
}

void DialogFilter::alleUmschalten()
{
    // If any row is on, all are switched off; otherwise all are switched on. With 3 rows on, all
    // 10 end up off.
    bool einer = false;
    for (const Zeile &z : std::as_const(m_zeilen))
        einer = einer || z.einAus->isChecked();
    for (int i = 1; i <= m_zeilen.size(); ++i) {
        // setChecked does not emit clicked, so einAusGeklickt does not run and the caption is
        // updated here.
        m_zeilen.at(i - 1).einAus->setChecked(!einer);
        schalterText(i);
    }
    setOffen(true);
}

void DialogFilter::editorUmschalten()
{
    editorZeigen(!m_editorBox->isVisible());
}

void DialogFilter::testfeldUmschalten()
{
    const bool an = !m_test->isVisible();
    m_test->setVisible(an);
    if (an)
        editorZeigen(false);
    m_testLabel->setFrameShape(an ? QFrame::Box : QFrame::NoFrame);
}

void DialogFilter::feldGeklickt(int zeile, int spalte)
{
    // Out-of-range rows or columns are ignored, so the editor target stays valid for
    // editorUebernehmen.
    if (zeile < 1 || zeile > m_zeilen.size() || spalte < 1 || spalte > 4)
        return;
    m_zielZeile = zeile;
    m_zielSpalte = spalte;
    m_editor->setPlainText(m_zeilen.at(zeile - 1).felder[spalte - 1]->text());
    // A grey editor background shows that the row filters the code.
    editorFarbe(m_zeilen.at(zeile - 1).textCode->isChecked());
    editorZeigen(true);
}

void DialogFilter::einAusGeklickt(int zeile)
{
    schalterText(zeile);
    setOffen(true);
}

// The clicked signal comes after the button has toggled itself, so the caption and colours follow
// the new state; the editor then shows the row's start marker.
void DialogFilter::textCodeGeklickt(int zeile)
{
    const Zeile &z = m_zeilen.at(zeile - 1);
    schalterText(zeile);
    markerFarben(zeile);
    m_editor->setPlainText(z.felder[0]->text());
    editorFarbe(z.textCode->isChecked());
    editorZeigen(true);
    setOffen(true);
    z.felder[0]->setFocus();
}

void DialogFilter::editorUebernehmen()
{
    // Does nothing until a field has been clicked.
    if (m_zielZeile < 1 || m_zielSpalte < 1)
        return;
    QString wert = editorZeilenenden(m_editor->toPlainText());
    // A NUL would split the stored record.
    wert.remove(QChar(0));
    // setText triggers textChanged, which recolours the field and marks the change.
    m_zeilen.at(m_zielZeile - 1).felder[m_zielSpalte - 1]->setText(wert);
}

void DialogFilter::editorAbsatzzeichen()
{
    // The cursor position is kept across the toggle and clamped, because the text length can
    // change: position 40 in a new 35-character text becomes 35.
    const int pos = m_editor->textCursor().position();
    m_editor->setPlainText(absatzzeichenUmschalten(m_editor->toPlainText()));
    QTextCursor c = m_editor->textCursor();
    c.setPosition(std::min(pos, int(m_editor->toPlainText().size())));
    m_editor->setTextCursor(c);
}

void DialogFilter::textKopieren()
{
    m_testText->selectAll();
    m_testText->copy();
}

void DialogFilter::quelltextKopieren()
{
    // clipboard() can be null when there is no GUI application.
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setText(m_testQuelle->toPlainText());
}

void DialogFilter::textNachQuelltext()
{
    const QTextCursor c = m_testText->textCursor();
    // The selection of the text field gives a search word; after conversion, find() moves the
    // source cursor to its first occurrence.
    const QString suchwort = quelltextSuchwort(m_testText->toPlainText(), c.selectionStart(), c.selectionEnd());
    m_testQuelle->setPlainText(m_testText->TextRTF());
    if (!suchwort.isEmpty())
        m_testQuelle->find(suchwort);
    m_testQuelle->setFocus();
}

void DialogFilter::quelltextNachText()
{
    // Clearing first makes setSelRTF replace the whole content instead of inserting at the
    // selection.
    m_testText->clear();
    m_testText->setSelRTF(m_testQuelle->toPlainText());
}

void DialogFilter::testfelderLeeren()
{
    m_testText->clear();
    m_testQuelle->clear();
}

void DialogFilter::listeOeffnen()
{
    OeffnenListeStarten(this, m_store, m_dialoge, m_sektion);
}

QLineEdit *DialogFilter::feld(int zeile, int spalte) const
{
    // Row and column are 1-based; outside the grid the result is nullptr.
    if (zeile < 1 || zeile > m_zeilen.size() || spalte < 1 || spalte > 4)
        return nullptr;
    return m_zeilen.at(zeile - 1).felder[spalte - 1];
}

QToolButton *DialogFilter::einAus(int zeile) const
{
    return zeile >= 1 && zeile <= m_zeilen.size() ? m_zeilen.at(zeile - 1).einAus : nullptr;
}

QToolButton *DialogFilter::textCode(int zeile) const
{
    return zeile >= 1 && zeile <= m_zeilen.size() ? m_zeilen.at(zeile - 1).textCode : nullptr;
}

bool DialogFilter::eventFilter(QObject *o, QEvent *e)
{
    // Only the release is handled; the press still reaches the control unchanged.
    if (e->type() == QEvent::MouseButtonRelease) {
        const auto *me = static_cast<QMouseEvent *>(e);
        if (o == m_beispiel || o == m_fragezeichen) {
            editorUmschalten();
        } else if (o == m_testLabel) {
            testfeldUmschalten();
        } else if (o == m_ok) {
            if (me->button() == Qt::LeftButton)
                editorUebernehmen();
            else
                editorAbsatzzeichen();
        } else {
            // A click in a rule field opens the editor box with that field's value.
            for (int i = 0; i < m_zeilen.size(); ++i)
                for (int s = 0; s < 4; ++s)
                    if (o == m_zeilen.at(i).felder[s])
                        feldGeklickt(i + 1, s + 1);
        }
    }
    // The event is passed on and not consumed, so the line edits still get their mouse release.
    return QDialog::eventFilter(o, e);
}

} // namespace km
