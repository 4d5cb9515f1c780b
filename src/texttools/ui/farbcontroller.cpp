/*
 * Two floating colour bars are run from here: a text-colour bar that colours the selection of the
 * focused box, and a highlighter bar that sets its background. Each bar is created on first
 * opening, is parented to the main window, and reloads its button colours from the settings store
 * on every opening. The chosen button index and colour are written under "Optionen", and textfarbe
 * and markierfarbe read them back. The highlighter works on mouse-up in the text boxes, and only
 * while m_modus is not Neutral. m_erinnert tracks whether the main window is currently tinted.
 */
#include "texttools/ui/farbcontroller.h"

#include "accessories/farbwahl.h"
#include "accessories/ui/farbauswahl.h"
#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "app/rahmen.h"
#include "base/dialoge.h"
#include "lists/ui/dialogoeffnenliste.h"
#include "platform/richtext/richtextbox.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"
#include "texttools/schriftbefehle.h"
#include "texttools/ui/markiererleiste.h"
#include "texttools/ui/textfarbleiste.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

namespace km {

namespace {

// Settings keys: kTopf and kTopfHG hold the chosen button index of each bar; kTopfFarbe and
// kTopfFarbeHG hold its colour as a number.
const QString kOpt = QStringLiteral("Optionen");
const QString kTopf = QStringLiteral("Farbmarkierungstopf");
const QString kTopfFarbe = QStringLiteral("FarbmarkierungstopfFarbe");
const QString kTopfHG = QStringLiteral("FarbmarkierungstopfHG");
const QString kTopfFarbeHG = QStringLiteral("FarbmarkierungstopfFarbeHG");

// An unset Knopffarbe falls back to the palette's button colour, so callers always get a valid
// colour to turn into a number.
QColor knopfFarbe(const Knopffarbe &f)
{
    return f ? *f : QApplication::palette().color(QPalette::Button);
}

} // namespace

// The controller is a child of the main window. Each picker is stored as a function whose result
// is empty when nothing was chosen.
FarbController::FarbController(Rahmen &form) : QObject(form.fenster()), m_form(form)
{
    setObjectName(QStringLiteral("FarbController"));
    m_farbdialog = [this](qint64 start, const QString &titel) { return FarbdialogZeigen(m_form.fenster(), start, titel); };
    // The name picker ignores the title and is started with false.
    m_namenwahl = [this](qint64 start, const QString &) {
        return FarbeWaehlen(m_form.fenster(), m_form.dialoge(), m_form.store(), start, false);
    };
    // The highlighter colours every selection made with the mouse.
    for (RichTextBox *b : {m_form.Text1(), m_form.Text1b(), m_form.Text1c(), m_form.Text1d(), m_form.Hilfe()})
        if (b)
            connect(b, &RichTextBox::MouseUp, this, [this] {
                // A hidden or never-opened highlighter bar ignores mouse-ups. A visible bar in
                // Neutral mode still reaches TextMarkierungHG, which then returns at once.
                if (m_hg && m_hg->isVisible())
                    TextMarkierungHG();
            });
    befehleSetzen();
}

FarbController::~FarbController()
{
    delete m_text;
    delete m_hg;
}

TextfarbLeiste *FarbController::textleiste() const
{
    return m_text;
}

MarkiererLeiste *FarbController::markierer() const
{
    return m_hg;
}

void FarbController::befehleSetzen()
{
    Befehlstabelle &t = m_form.befehle();
    // FarbleistenEsc closes only the text bar and resets the highlighter mode; it leaves the
    // highlighter bar open.
    t.registriere(FarbBefehle(), {
                                     {ids::Farbfuellung, [this] { textleisteUmschalten(); }},
                                     {ids::mnuTextmarkierer, [this] { markiererUmschalten(); }},
                                     {ids::FarbeMitStrg, [this] { FarbeMitStrg(); }},
                                     {ids::FarbleistenEsc, [this] {
                                          textleisteSchliessen();
                                          modusSetzen(Markiermodus::Neutral);
                                      }},
                                 });
    // Colouring with Ctrl is enabled, and the text-colour menu entry checked, only while the text
    // bar is shown.
    t.setzeAktiv(ids::FarbeMitStrg, [this] { return Farbfueller(); });
    t.setzeMarkiert(ids::mnuTextfarbe, [this] { return Farbfueller(); });
    t.setzeMarkiert(ids::mnuTextmarkierer, [this] { return m_modus != Markiermodus::Neutral; });
    // The part is marked present before the menus are rebuilt, so the registered entries appear in
    // them.
    t.setzeVorhanden(Teil::Farbmarkierung);
    m_form.menuesNeuAufbauen();
}

bool FarbController::Farbfueller() const
{
    return m_text && m_text->isVisible();
}

RichTextBox *FarbController::letztesFeld() const
{
    // A box that has focus but is not visible within the main window counts as none, and callers
    // then colour nothing.
    RichTextBox *b = m_form.Textfocus();
    return b && m_form.fenster() && b->isVisibleTo(m_form.fenster()) ? b : nullptr;
}

QColor FarbController::textfarbe() const
{
    // Once the bar exists, even hidden, its selected button wins over the stored number; with
    // neither, the stored default 0 is used.
    if (m_text)
        return knopfFarbe(m_text->farbe(m_text->gewaehlt()));
    return FarbeAusNummer(m_form.store().readNumber(kOpt, kTopfFarbe, 0));
}

QColor FarbController::markierfarbe() const
{
    return FarbeAusNummer(optionZahl(m_form.store(), kTopfFarbeHG));
}

void FarbController::platzieren(QWidget *leiste, bool unten)
{
    QWidget *f = m_form.fenster();
    if (!f)
        return;
    const QRect r = f->frameGeometry();
    // 700 twips narrower than the main area.
    const int weniger = 700 * f->logicalDpiX() / 1440;
    const int breite = qMax(200, f->width() - weniger);
    leiste->resize(breite, leiste->sizeHint().height());
    // Left edges line up. The text bar sits inside the bottom of the window frame; the highlighter
    // sits one bar-height below the frame's top.
    QPoint p(f->mapToGlobal(QPoint(0, 0)).x(), unten ? r.bottom() - leiste->height() : r.top() + leiste->height());
    if (const QScreen *s = f->screen()) {
        const QRect g = s->availableGeometry();
        // The bar is kept on the available screen area. qMax keeps the lower bound at or below the
        // upper one when the bar is larger than the screen.
        p.setX(qBound(g.left(), p.x(), qMax(g.left(), g.right() - leiste->width())));
        p.setY(qBound(g.top(), p.y(), qMax(g.top(), g.bottom() - leiste->height())));
    }
    leiste->move(p);
}

// ---------------------------------------------------------------- opening and closing

void FarbController::leisteUmschalten(Farbleiste art, bool vonLeiste)
{
    FarbleisteFenster *l = art == Farbleiste::Text ? static_cast<FarbleisteFenster *>(m_text)
                                                   : static_cast<FarbleisteFenster *>(m_hg);
    // Inside a bar its own key closes it only after two seconds.
    if (vonLeiste && l && l->isVisible() && l->sekundenOffen() <= 2 && l->isActiveWindow())
        return;
    if (art == Farbleiste::Text)
        textleisteUmschalten();
    else
        markiererUmschalten();
}

void FarbController::textleisteUmschalten()
{
    if (Farbfueller())
        textleisteSchliessen();
    else
        textleisteOeffnen();
}

void FarbController::textleisteSchliessen()
{
    if (m_text && m_text->isVisible())
        m_text->close();
}

void FarbController::textleisteOeffnen()
{
    // The connections are made only once, when the bar is first created; later openings reuse
    // them.
    if (!m_text) {
        m_text = new TextfarbLeiste(m_form.fenster());
        m_text->setWindowIcon(m_form.fenster() ? m_form.fenster()->windowIcon() : QIcon());
        connect(m_text, &FarbleisteFenster::knopfLinks, this, &FarbController::textknopfLinks);
        connect(m_text, &FarbleisteFenster::knopfRechts, this, [this](int i) { knopfRechts(Farbleiste::Text, i); });
        connect(m_text, &FarbleisteFenster::leisteUmschalten, this, [this](Farbleiste a) { leisteUmschalten(a, true); });
        connect(m_text, &TextfarbLeiste::zuruecksetzen, this, [this] { zuruecksetzen(Farbleiste::Text, true); });
        connect(m_text, &TextfarbLeiste::hilfe, this, &FarbController::textHilfe);
        connect(m_text, &TextfarbLeiste::einfuegen, this, [this] {
            // The clipboard text replaces the search field's content.
            m_text->feld()->setText(QGuiApplication::clipboard()->text());
        });
        // A non-empty field colours each occurrence of its text inside the selection (see
        // MarkierungFaerben).
        connect(m_text, &TextfarbLeiste::ersetzen, this, [this] { MarkierungFaerben(m_text->feld()->text()); });
        connect(m_text, &TextfarbLeiste::markieren, this, [this] { markKnopf(true); });
        // After closing, the font menu is refreshed so the checked state of the text-colour entry
        // follows the bar.
        connect(m_text, &FarbleisteFenster::geschlossen, this, [this] { m_form.menueAktualisieren(ids::mnuSchrift); });
    }
    // The colours are read again at every opening.
    m_text->setFarben(PaletteLaden(m_form.store(), Farbleiste::Text));
    // The stored index is clamped to a real button: 99 becomes kFarbknoepfe-1 and a negative value
    // becomes 0.
    const int topf = int(qBound(0LL, m_form.store().readNumber(kOpt, kTopf, 0), qint64(kFarbknoepfe - 1)));
    m_text->waehlen(topf);
    m_text->feldFaerben(m_text->farbe(topf));
    m_text->markHervorheben(false);
    platzieren(m_text, true);
    m_text->show();
    m_text->raise();
    m_form.menueAktualisieren(ids::mnuSchrift);
}

void FarbController::markiererUmschalten()
{
    if (m_hg && m_hg->isVisible()) {
        m_hg->close();
        return;
    }
    markiererOeffnen();
}

void FarbController::markiererOeffnen()
{
    if (!m_hg) {
        m_hg = new MarkiererLeiste(m_form.fenster());
        m_hg->setWindowIcon(m_form.fenster() ? m_form.fenster()->windowIcon() : QIcon());
        connect(m_hg, &FarbleisteFenster::knopfLinks, this, &FarbController::markiererKnopfLinks);
        connect(m_hg, &FarbleisteFenster::knopfRechts, this, [this](int i) { knopfRechts(Farbleiste::Hintergrund, i); });
        connect(m_hg, &FarbleisteFenster::leisteUmschalten, this, [this](Farbleiste a) { leisteUmschalten(a, true); });
        // A mode takes effect on the current selection right away, not only on the next mouse-up.
        connect(m_hg, &MarkiererLeiste::modusGewaehlt, this, [this](Markiermodus m) {
            modusSetzen(m);
            TextMarkierungHG();
        });
        connect(m_hg, &MarkiererLeiste::markierenGeklickt, this, [this](bool links) {
            // Left click starts the colour dialog from the last ("+") button's colour; right click
            // starts the name picker from the stored highlighter colour. Either result becomes the
            // "+" button's colour.
            const qint64 start = links ? NummerAusFarbe(knopfFarbe(m_hg->farbe(kFarbknoepfe - 1)))
                                       : optionZahl(m_form.store(), kTopfFarbeHG);
            const std::optional<qint64> neu = links ? m_farbdialog(start, FarbdialogTitel()) : m_namenwahl(start, QString());
            if (neu)
                markierfarbeSetzen(FarbeAusNummer(*neu), true);
        });
        connect(m_hg, &MarkiererLeiste::gelb, this, [this] { markierfarbeSetzen(QColor(255, 255, 0), true); });
        connect(m_hg, &MarkiererLeiste::zuruecksetzen, this, [this] { zuruecksetzen(Farbleiste::Hintergrund, true); });
        connect(m_hg, &MarkiererLeiste::markieren, this, [this] { markKnopf(false); });
        connect(m_hg, &MarkiererLeiste::hilfe, this, [this] { m_form.dialoge().frage(MarkiererHilfeFrage()); });
        // Closing the highlighter ends marking and removes any tint from the main window.
        connect(m_hg, &FarbleisteFenster::geschlossen, this, [this] {
            modusSetzen(Markiermodus::Neutral);
            erinnern(false);
        });
        connect(m_hg, &MarkiererLeiste::zustandGeaendert, this, &FarbController::markiererZustand);
    }
    m_hg->setFarben(PaletteLaden(m_form.store(), Farbleiste::Hintergrund));
    m_hg->waehlen(int(qBound(0LL, m_form.store().readNumber(kOpt, kTopfHG, 0), qint64(kFarbknoepfe - 1))));
    m_hg->setMarkierfarbe(markierfarbe(), Qt::black);
    // Every opening starts in Neutral mode, so nothing is coloured until a mode is picked.
    modusSetzen(Markiermodus::Neutral);
    platzieren(m_hg, false);
    m_hg->show();
    m_hg->raise();
}

// Minimised, the bar tints the main window with the highlighter colour (a
// reminder that marking is on); restored, the design comes back; maximised,
// it returns to normal, 900 twips high, where it opened.
void FarbController::markiererZustand()
{
    erinnern(m_hg->isMinimized());
    if (m_hg->isMaximized()) {
        // showNormal comes first: the bar is then placed again, and its height is set to 900
        // twips, which is 60 pixels at 96 dpi.
        m_hg->showNormal();
        platzieren(m_hg, false);
        m_hg->resize(m_hg->width(), 900 * m_hg->logicalDpiY() / 1440);
    }
}

// The window's design is given back only when it was tinted: applying a
// design draws its pictures anew.
void FarbController::erinnern(bool an)
{
    // Only real changes are emitted, so repeated minimise notifications do not re-send the tint.
    // An invalid QColor means no tint.
    if (an == m_erinnert)
        return;
    m_erinnert = an;
    emit m_form.signale().hintergrundErinnerung(an ? markierfarbe() : QColor());
}

void FarbController::modusSetzen(Markiermodus m)
{
    // Both the bar's display and the menu's checked state follow m_modus.
    m_modus = m;
    if (m_hg)
        m_hg->setModus(m);
    m_form.menueAktualisieren(ids::mnuSchrift);
}

// ---------------------------------------------------------------- buttons

void FarbController::textknopfLinks(int index)
{
    // The index and colour are stored before anything is coloured. With an empty search field the
    // selection is coloured directly; otherwise only the field is tinted, and occurrences are
    // coloured later through ersetzen.
    m_form.store().write(kOpt, kTopf, QString::number(index));
    m_form.store().write(kOpt, kTopfFarbe, QString::number(NummerAusFarbe(knopfFarbe(m_text->farbe(index)))));
    m_text->markHervorheben(false);
    if (m_text->feld()->text().isEmpty())
        MarkierungFaerben(QString());
    m_text->feldFaerben(m_text->farbe(index));
}

void FarbController::knopfRechts(Farbleiste art, int index)
{
    FarbleisteFenster *l = art == Farbleiste::Text ? static_cast<FarbleisteFenster *>(m_text)
                                                   : static_cast<FarbleisteFenster *>(m_hg);
    if (!l)
        return;
    // No bar stays on top of a dialog.
    l->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    // The last button is the "+" button: it uses the name picker, and every other button uses the
    // colour dialog.
    const bool plus = index == kFarbknoepfe - 1;
    const QString abschnitt = FarbAbschnitt(art);
    const QString gespeichert = m_form.store().read(abschnitt, FarbSchluessel(index));
    // A stored number for the button is the starting value; without one, the button's current
    // colour is used.
    const qint64 start = gespeichert.isEmpty() ? NummerAusFarbe(knopfFarbe(l->farbe(index))) : gespeichert.toLongLong();
    const std::optional<qint64> neu = plus ? m_namenwahl(start, QString()) : m_farbdialog(start, FarbdialogTitel());
    // Changing window flags hides a shown widget, so the flag is restored and the bar shown again,
    // even after a cancel.
    l->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    l->show();
    if (!neu)
        return;
    const QColor farbe = FarbeAusNummer(*neu);
    l->setFarbe(index, farbe);
    if (art == Farbleiste::Text) {
        // A colour picked by name for "+" is not stored.
        if (!plus)
            KnopffarbeSpeichern(m_form.store(), art, index, farbe);
        m_text->feldFaerben(farbe);
        m_text->markHervorheben(false);
        return;
    }
    // On the highlighter every button, "+" included, is stored. The new colour becomes the current
    // highlighter colour and is applied to the selection, but kTopfHG keeps its old index.
    KnopffarbeSpeichern(m_form.store(), art, index, farbe);
    m_form.store().write(kOpt, kTopfFarbeHG, QString::number(*neu));
    m_hg->setMarkierfarbe(farbe, Qt::black);
    TextMarkierungHG();
}

void FarbController::markiererKnopfLinks(int index)
{
    // Selecting a highlighter button stores both its index and its colour, then applies the colour
    // to the current selection.
    const QColor farbe = knopfFarbe(m_hg->farbe(index));
    m_form.store().write(kOpt, kTopfHG, QString::number(index));
    m_form.store().write(kOpt, kTopfFarbeHG, QString::number(NummerAusFarbe(farbe)));
    m_hg->setMarkierfarbe(farbe, Qt::black);
    TextMarkierungHG();
}

void FarbController::markierfarbeSetzen(const QColor &farbe, bool alsPlus)
{
    // Without a highlighter bar nothing is stored.
    if (!m_hg)
        return;
    m_form.store().write(kOpt, kTopfFarbeHG, QString::number(NummerAusFarbe(farbe)));
    if (alsPlus) {
        m_hg->setFarbe(kFarbknoepfe - 1, farbe);
        KnopffarbeSpeichern(m_form.store(), Farbleiste::Hintergrund, kFarbknoepfe - 1, farbe);
    }
    m_hg->setMarkierfarbe(farbe, Qt::black);
    TextMarkierungHG();
}

void FarbController::zuruecksetzen(Farbleiste art, bool fragen)
{
    // Only an OK answer resets; with fragen false the reset happens without a question. A bar that
    // was never created is not touched, but the stored palette is still reset.
    if (fragen && m_form.dialoge().frage(ZuruecksetzenFrage(art)) != Antwort::OK)
        return;
    const QList<Knopffarbe> farben = PaletteZuruecksetzen(m_form.store(), art);
    if (art == Farbleiste::Text && m_text)
        m_text->setFarben(farben);
    else if (art == Farbleiste::Hintergrund && m_hg)
        m_hg->setFarben(farben);
}

void FarbController::textHilfe(bool links)
{
    // Right click goes straight to the list. Left click asks first: Ja opens the list, Nein resets
    // without a second question, and any other answer does nothing.
    Antwort a = Antwort::Ja;
    if (links)
        a = m_form.dialoge().frage(FarbeHilfeFrage());
    if (a == Antwort::Ja)
        OeffnenListeStarten(m_form.fenster(), m_form.store(), m_form.dialoge(), FarbAbschnitt(Farbleiste::Text));
    else if (a == Antwort::Nein)
        zuruecksetzen(Farbleiste::Text, false);
}

void FarbController::markKnopf(bool textleiste)
{
    if (textleiste && m_text) {
        // A second press on the text bar's button only removes the highlight and leaves the focus
        // in the bar.
        if (m_text->markHervorgehoben()) {
            m_text->markHervorheben(false);
            return;
        }
        m_text->markHervorheben(true);
    }
    // Focus goes back to the main window's last visible box, so the next selection can be made
    // there.
    if (RichTextBox *b = letztesFeld()) {
        if (m_form.fenster())
            m_form.fenster()->activateWindow();
        b->setFocus();
        b->setTextCursor(b->textCursor());
    }
}

// ---------------------------------------------------------------- colouring

void FarbController::MarkierungFaerben(const QString &text)
{
    // The colour is read before the box is touched.
    const QColor k = textfarbe();
    RichTextBox *b = letztesFeld();
    QString beschriftung;
    if (!b) {
        // With no usable box, only the caption text is built.
        beschriftung = FaerbenBeschriftung(text, QString(), true, 0);
    } else {
        QTextCursor c = b->textCursor();
        const int von = c.selectionStart();
        const int bis = c.selectionEnd();
        const QString auswahl = b->SelText();
        int anzahl = 0;
        // With no selection nothing is coloured, but the caption is still built with the
        // no-selection flag set and a count of 0.
        if (bis > von) {
            // An empty search text colours the whole selection. Otherwise VorkommenFaerben colours
            // the occurrences between von and bis and returns their count, with a waiting caption
            // shown meanwhile.
            if (text.isEmpty()) {
                b->setSelColor(k);
            } else {
                if (m_text)
                    m_text->setWindowTitle(QStringLiteral("Fülle. Bitte warten..."));
                anzahl = VorkommenFaerben(*b->document(), von, bis, text, k);
            }
        }
        beschriftung = FaerbenBeschriftung(text, auswahl, bis <= von, anzahl);
        // The selection as it was (the cursor followed the edits).
        b->setTextCursor(c);
    }
    if (m_text) {
        m_text->setWindowTitle(beschriftung);
        // Focus returns to the search field so typing can continue there.
        m_text->feld()->setFocus();
    }
}

void FarbController::FarbeMitStrg()
{
    // The key was released in the main window: its focused control.
    auto *b = qobject_cast<RichTextBox *>(m_form.fenster() ? m_form.fenster()->focusWidget() : nullptr);
    if (!b || !b->textCursor().hasSelection())
        return;
    b->setSelColor(textfarbe());
    if (m_text)
        m_text->setWindowTitle(TextKuerzen(b->SelText(), 50, 30, 20));
}

void FarbController::TextMarkierungHG()
{
    if (m_modus == Markiermodus::Neutral)
        return;
    RichTextBox *b = letztesFeld();
    if (!b)
        return;
    const QString auswahl = b->SelText();
    // Only a selection is coloured: a plain click writes nothing and leaves
    // the document unchanged; so does a background that is already right.
    if (b->textCursor().hasSelection()) {
        // Einfuegen mode writes the highlighter colour; any other non-neutral mode writes an
        // invalid QColor.
        const QColor soll = m_modus == Markiermodus::Einfuegen ? markierfarbe() : QColor();
        const QVariant ist = b->SelBackColor();
        // Only rgb is compared, so alpha differences count as equal. An invalid QVariant from
        // SelBackColor never counts as already right, so the colour is then written.
        const bool schonSo = ist.isValid() && (soll.isValid() ? ist.value<QColor>().rgb() == soll.rgb() && ist.value<QColor>().isValid()
                                                              : !ist.value<QColor>().isValid());
        if (!schonSo)
            b->setSelBackColor(soll);
    }
    if (!m_hg)
        return;
    // Caption and preview follow the selection: the highlighter colour over the selection's text
    // colour, or over black when that colour is invalid.
    m_hg->setWindowTitle(MarkiererBeschriftung(auswahl));
    const QVariant farbe = b->SelColor();
    m_hg->setMarkierfarbe(markierfarbe(), farbe.isValid() ? farbe.value<QColor>() : QColor(Qt::black));
    // A minimised bar hands the focus back to the box; a visible bar is activated so its keys
    // reach it.
    if (m_hg->isMinimized())
        b->setFocus();
    else if (m_hg->isVisible())
        m_hg->activateWindow();
}

} // namespace km
