/*
 * Drives the search line shown above the address line. It forwards the line's clicks and Enter to
 * search and replace steps on the text area focused last, fills the line's drop-downs from the
 * stored recent lists, and registers the search commands in the window's command table. A step
 * builds a SucheErsetzen from the window's store and dialogs, loads it with m_zustand, runs it on
 * a Feldsuche wrapper around the target area, and copies the state back, so m_zustand is what
 * carries from one step to the next. Focus changes and GotFocus keep m_textfocus on the text area
 * that had the focus last, so a step started from the line's own fields still works on the text.
 */
#include "texttools/ui/suchcontroller.h"

#include "app/befehlsids.h"

#include "app/befehlstabelle.h"
#include "app/seitenwechsel.h"
#include "app/rahmen.h"
#include "lists/listenbeschriftung.h"
#include "settings/storedlist.h"
#include "lists/ui/dialogoeffnenliste.h"
#include "lists/ui/listenbote.h"
#include "platform/richtext/richtextbox.h"
#include "settings/settingsstore.h"
#include "texttools/einfuegetexte.h"
#include "texttools/ui/suchleiste.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>

#include <optional>

namespace km {

namespace {

// Settings sections of the two recent lists; they are also matched, case-insensitively, against
// the section ListenBote reports as changed.
const QString kSuche = QStringLiteral("Recent_Suche");
const QString kErsetze = QStringLiteral("Recent_Ersetze");

// A text area of the window as the search sees it: every selection the
// search makes shows in the control at once (the wrap question is asked
// with the caret at the end of the text).
class Feldsuche : public Suchfeld
{
public:
    // Searches with a copy of the box's cursor in the box's document; line numbers come from the
    // box's GetLineFromChar.
    explicit Feldsuche(RichTextBox *box) : m_box(box), m_feld(box->document(), box->textCursor())
    {
        m_feld.setZeilenfunktion([box](int pos) { return box->GetLineFromChar(pos); });
    }
    int selStart() const override { return m_feld.selStart(); }
    int selLength() const override { return m_feld.selLength(); }
    QString selText() const override { return m_feld.selText(); }
    // Each selection or replacement is pushed back into the box and scrolled into view.
    void setAuswahl(int start, int laenge) override
    {
        m_feld.setAuswahl(start, laenge);
        zeigen();
    }
    int textLaenge() const override { return m_feld.textLaenge(); }
    int finde(const QString &text, int start, bool grossKlein) const override
    {
        return m_feld.finde(text, start, grossKlein);
    }
    void ersetzeAuswahl(const QString &text) override
    {
        m_feld.ersetzeAuswahl(text);
        zeigen();
    }
    int zeileVon(int pos) const override { return m_feld.zeileVon(pos); }

private:
    void zeigen()
    {
        m_box->setTextCursor(m_feld.cursor());
        m_box->ensureCursorVisible();
    }

    RichTextBox *m_box;
    DokumentSuchfeld m_feld;
};

// The small glyph in the address line that brings the search line.
QIcon lupe()
{
    // A 16 x 16 transparent pixmap with a ring and a handle running down to the lower right.
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(QColor(60, 60, 60), 2));
    m.drawEllipse(QRectF(2, 2, 8, 8));
    m.drawLine(QPointF(9, 9), QPointF(14, 14));
    return QIcon(p);
}

} // namespace

// Parented to the main window, so it lives as long as the window; the line is placed before the
// wiring and the command registration.
SuchController::SuchController(Rahmen &form) : QObject(form.fenster()), m_form(form)
{
    m_leiste = new Suchleiste;
    m_form.setLeisteUeberAdresse(m_leiste);
    leisteVerdrahten();
    befehleSetzen();

    // Every focus change in the application goes through fokusGewechselt.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *jetzt) { fokusGewechselt(jetzt); });
    {
        // The text page is where the program starts: Text1 has the focus.
        m_textfocus = m_form.Text1();
        for (RichTextBox *b : {m_form.Text1(), m_form.Text1b(), m_form.Text1c(), m_form.Text1d(), m_form.Hilfe()})
            if (b)
                connect(b, &RichTextBox::GotFocus, this, [this, b] { m_textfocus = b; });
        // Cursorposmerken: the caret at every key release and click in the
        // document, the code view and the reading room.
        for (RichTextBox *b : {m_form.Text1(), m_form.Text1b(), m_form.Text1d()}) {
            if (!b)
                continue;
            // The caret position is kept on each key release and click, but only for Text1, Text1b
            // and Text1d.
            connect(b, &RichTextBox::KeyUp, this, [this, b](int *, int) { m_zustand.cursorposmerken = b->SelStart(); });
            connect(b, &RichTextBox::MouseUp, this,
                    [this, b](int, int, int, int) { m_zustand.cursorposmerken = b->SelStart(); });
        }
        // The side panel's mode change hides the search drop-down.
        connect(&m_form.signale(), &RahmenSignale::zweitfensterGewechselt, this, [this] {
            m_leiste->dropdownVerbergen(Suchleiste::Suche);
            m_leiste->dropdownVerbergen(Suchleiste::Ersetze);
        });
        if (QLineEdit *adresse = m_form.Eingabefeld()) {
            // Only when the address line exists, its trailing glyph toggles the search line.
            m_adresseAus = adresse->addAction(lupe(), QLineEdit::TrailingPosition);
            m_adresseAus->setObjectName(QStringLiteral("AdresseAus"));
            m_adresseAus->setToolTip(suchleiste::adresseAusTipp());
            connect(m_adresseAus, &QAction::triggered, this, &SuchController::suchleisteUmschalten);
        }
    }
    // The replace half starts shown or hidden as the setting says.
    m_leiste->setErsetzenGezeigt(ErsetzenGezeigt(m_form.store()));
    // "Übernehmen" in the open-list dialog: an open drop-down shows the new list.
    connect(&ListenBote::instanz(), &ListenBote::geaendert, this, [this](const QString &abschnitt) {
        // h runs over both halves, 0 and 1; a half is refilled only when the changed section is
        // its own list and its drop-down is open.
        for (int h : {0, 1}) {
            const QString eigener = h == Suchleiste::Ersetze ? kErsetze : kSuche;
            if (abschnitt.compare(eigener, Qt::CaseInsensitive) == 0 && m_leiste->dropdownGezeigt(Suchleiste::Haelfte(h)))
                dropdownFuellen(h);
        }
    });
}

SuchController::~SuchController() = default;

void SuchController::suchwortSetzen()
{
    // Both fields show "?".
    m_leiste->setText(Suchleiste::Suche, QStringLiteral("?"));
    m_leiste->setText(Suchleiste::Ersetze, QStringLiteral("?"));
}

// ---------------------------------------------------------------- wiring

void SuchController::befehleSetzen()
{
    Befehlstabelle &t = m_form.befehle();
    // The menu entry and the Suchen command both toggle the line; each list command opens the list
    // for its half.
    t.registriere(SuchBefehle(), {{ids::mnuSuchen, [this] { suchleisteUmschalten(); }},
                                  {ids::Suchen, [this] { suchleisteUmschalten(); }},
                                  {ids::mnuErsetzen, [this] { ersetzenUmschalten(); }},
                                  {ids::mnuSuchenOeffnenListe, [this] { oeffnenListe(false); }},
                                  {ids::mnuErsetzenOeffnenListe, [this] { oeffnenListe(true); }}});
    t.setzeVorhanden(Teil::Suchen);

    // Rebuilt after registration so the menus can pick up the new commands.
    m_form.menuesNeuAufbauen();
}

void SuchController::leisteVerdrahten()
{
    Suchleiste *l = m_leiste;
    // Typing a new search text drops the remembered previous position.
    connect(l, &Suchleiste::suchtextGetippt, this, [this] { m_zustand.cursorposvorher.clear(); });
    // Enter runs one step on the half it was pressed in.
    connect(l, &Suchleiste::enter, this, [this](int h) {
        if (h == Suchleiste::Suche)
            sucheWeiter();
        else
            ersetzeWeiter();
        // The next Enter searches on: it must not land in the text area,
        // where it would overwrite the match just selected.
        m_leiste->feld(Suchleiste::Haelfte(h))->setFocus();
    });
    // On a half's label, the left button runs a step and the right button opens the stored list.
    connect(l, &Suchleiste::labelGeklickt, this, [this](int h, bool links) {
        if (!links)
            oeffnenListe(h == Suchleiste::Ersetze);
        else if (h == Suchleiste::Suche)
            sucheWeiter();
        else
            ersetzeWeiter();
    });
    // On the arrow, the left button toggles the drop-down and the right button opens the list.
    connect(l, &Suchleiste::pfeilGeklickt, this, [this](int h, bool links) {
        if (links)
            dropdownUmschalten(h);
        else
            oeffnenListe(h == Suchleiste::Ersetze);
    });
    connect(l, &Suchleiste::dropdownRechtsklick, this, [this](int h) { oeffnenListe(h == Suchleiste::Ersetze); });
    // The left button toggles the whole search line, the right button the replace half.
    connect(l, &Suchleiste::ausGeklickt, this, [this](bool, bool links) {
        if (links)
            suchleisteUmschalten();
        else
            ersetzenUmschalten();
    });
    connect(l, &Suchleiste::einfuegenGeklickt, this, [this](int h, bool links) {
        // EinfuegeKnopfText chooses the inserted text from the button pressed, the focused area's
        // selection and the clipboard; a new search text also drops the previous position.
        const QString t = EinfuegeKnopfText(links, markierterText(), zwischenablage());
        m_leiste->setText(Suchleiste::Haelfte(h), t);
        if (h == Suchleiste::Suche)
            m_zustand.cursorposvorher.clear();
    });
    connect(l, &Suchleiste::zeileGewaehlt, this, &SuchController::zeileGewaehlt);
}

void SuchController::fokusGewechselt(QWidget *jetzt)
{
    // A null widget, which means the focus left the application, is ignored.
    if (!jetzt)
        return;
    // Only the five text areas count, so moving the focus into the search line keeps m_textfocus
    // on the area used before.
    for (RichTextBox *b : {m_form.Text1(), m_form.Text1b(), m_form.Text1c(), m_form.Text1d(), m_form.Hilfe()})
        if (b && jetzt == b)
            m_textfocus = b;
}

QString SuchController::zwischenablage() const
{
    // When m_ablage is set it replaces the system clipboard; without a clipboard the text is
    // empty.
    if (m_ablage)
        return m_ablage();
    const QClipboard *c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}

QString SuchController::markierterText() const
{
    // The selection of the area focused last, empty when there is none.
    return m_textfocus ? m_textfocus->SelText() : QString();
}

RichTextBox *SuchController::textfocusSetzen()
{
    RichTextBox *b = m_textfocus;
    // An area no longer shown cannot take the focus: the page's own text
    // area stands in for it.
    if (b && !b->isVisibleTo(m_form.fenster())) {
        if (m_form.Text1() && m_form.Text1()->isVisibleTo(m_form.fenster()))
            b = m_form.Text1();
        else if (m_form.Text1b() && m_form.Text1b()->isVisibleTo(m_form.fenster()))
            b = m_form.Text1b();
    }
    if (b)
        b->setFocus();
    // Returns the area that got the focus, or nullptr when there is none.
    return b;
}

// ---------------------------------------------------------------- the search line

void SuchController::suchleisteUmschalten()
{
    // liste is true when the side panel shows and its second window reports 2.
    const bool liste = m_form.panelSichtbar() && m_form.zweitfensterGezeigt() == 2;
    // SuchleisteUmschalten decides from the web page flag, liste and whether the line is behind:
    // do nothing, bring the address line forward, or show the search line.
    switch (SuchleisteUmschalten(m_form.seiteaktuell() == Seite::Web, liste, !m_form.suchleisteVorn())) {
    case SuchleistenSchritt::WebSuche:
        // The web page brings its own find once it exists.
        return;
    case SuchleistenSchritt::AdresszeileZeigen:
        // Going back to the address line closes both drop-downs.
        m_leiste->dropdownVerbergen(Suchleiste::Suche);
        m_leiste->dropdownVerbergen(Suchleiste::Ersetze);
        m_form.setSuchleisteVorn(false);
        return;
    case SuchleistenSchritt::SuchleisteZeigen:
        break;
    }
    m_form.setSuchleisteVorn(true);
    m_leiste->setErsetzenGezeigt(ErsetzenGezeigt(m_form.store()));
    // The search text is Text1's selection when Text1 is visible, else Text1b's.
    RichTextBox *quelle = m_form.Text1() && m_form.Text1()->isVisibleTo(m_form.fenster()) ? m_form.Text1() : m_form.Text1b();
    m_leiste->setText(Suchleiste::Suche, quelle ? quelle->SelText() : QString());
    m_leiste->setText(Suchleiste::Ersetze, QStringLiteral("?"));
    m_zustand.cursorposvorher.clear();
    // The field is focused with everything selected, so typing replaces the carried-over text.
    m_leiste->feld(Suchleiste::Suche)->setFocus();
    m_leiste->feld(Suchleiste::Suche)->selectAll();
}

void SuchController::ersetzenUmschalten()
{
    // Webseite_nachTextseite first.
    if (m_form.seiteaktuell() == Seite::Web) {
        // Any answer other than OK leaves both the page and the setting unchanged.
        if (m_form.dialoge().frage(UmschaltenZurTextseiteFrage()) != Antwort::OK)
            return;
        m_form.Umschalten(Seite::Text);
    }
    // Flips the stored setting and returns the new state; the line comes forward either way.
    const bool an = ErsetzenUmschalten(m_form.store());
    m_form.setSuchleisteVorn(true);
    m_leiste->setErsetzenGezeigt(an);
    m_leiste->setText(Suchleiste::Ersetze, QStringLiteral("?"));
}

void SuchController::ergebnisZeigen(const SuchErgebnis &e)
{
    // A hit shows its line label, and reaching the starting point clears the label unless the user
    // cancelled; other results keep it.
    if (e.art == SuchErgebnis::Treffer)
        m_leiste->setZeilenText(e.zeilenLabel);
    else if (e.art == SuchErgebnis::Ausgangspunkt && e.antwort != Antwort::Abbrechen)
        m_leiste->setZeilenText(QString());
    // When the engine changed a recent list, the open drop-downs are refilled.
    if (e.listeGeaendert) {
        for (int h : {0, 1})
            if (m_leiste->dropdownGezeigt(Suchleiste::Haelfte(h)))
                dropdownFuellen(h);
    }
    // Errors go to the window's error list.
    if (!e.fehler.isEmpty())
        m_form.Fehlerliste(e.fehler);
}

void SuchController::sucheWeiter()
{
    schritt(false);
}

void SuchController::ersetzeWeiter()
{
    schritt(true);
}

void SuchController::schritt(bool ersetzen)
{
    QString feld = m_leiste->text(Suchleiste::Suche);
    QString ersetz = m_leiste->text(Suchleiste::Ersetze);
    // The clipboard is read only when the search field is empty.
    const QString ablage = feld.isEmpty() ? zwischenablage() : QString();
    // Before the step the target gets the focus, which may be the fallback area.
    RichTextBox *ziel = textfocusSetzen();
    // An optional, because without a target the engine gets nullptr and no Feldsuche is built.
    std::optional<Feldsuche> f;
    if (ziel)
        f.emplace(ziel);
    Suchfeld *sf = f ? &*f : nullptr;
    SucheErsetzen suche(m_form.store(), m_form.dialoge());
    // The engine starts from the stored state, and its state is copied back below; this state is
    // the only thing kept between steps.
    suche.zustand() = m_zustand;
    const SuchErgebnis e = ersetzen ? suche.ersetzeWeiter(sf, feld, ersetz, ablage) : suche.sucheWeiter(sf, feld, ablage);
    // The focus goes back to the target; the Enter handler afterwards moves it on to the field.
    if (ziel)
        ziel->setFocus();
    m_zustand = suche.zustand();
    // The search field, and for a replace step the replace field, are set again from the step's
    // texts.
    m_leiste->setText(Suchleiste::Suche, feld);
    if (ersetzen)
        m_leiste->setText(Suchleiste::Ersetze, ersetz);
    ergebnisZeigen(e);
}

void SuchController::oeffnenListe(bool ersetze)
{
    // Opens the list dialog on the half's own recent list.
    OeffnenListeStarten(m_form.fenster(), m_form.store(), m_form.dialoge(), ersetze ? kErsetze : kSuche);
}

// ---------------------------------------------------------------- drop-downs

void SuchController::dropdownFuellen(int haelfte)
{
    const bool e = haelfte == Suchleiste::Ersetze;
    const QStringList eintraege = Recent_einlesen(m_form.store(), e ? kErsetze : kSuche);
    // The drop-down's height follows Text1, and is 300 when there is no Text1.
    const int hoehe = m_form.Text1() ? m_form.Text1()->height() : 300;
    // The replace half passes 5 and the search half 4 to DropdownZeilen, together with the stored
    // entries.
    m_leiste->dropdownZeigen(Suchleiste::Haelfte(haelfte), DropdownZeilen(e ? 5 : 4, eintraege), hoehe);
}

void SuchController::dropdownUmschalten(int haelfte)
{
    if (m_leiste->dropdownGezeigt(Suchleiste::Haelfte(haelfte)))
        m_leiste->dropdownVerbergen(Suchleiste::Haelfte(haelfte));
    else
        dropdownFuellen(haelfte);
}

void SuchController::zeileGewaehlt(int haelfte, const QString &text)
{
    const auto h = Suchleiste::Haelfte(haelfte);
    // DropdownWahlVon sorts the chosen line into the list entry, the cancel entry or a stored
    // text.
    switch (DropdownWahlVon(text)) {
    case DropdownWahl::OeffnenListe:
        oeffnenListe(h == Suchleiste::Ersetze);
        return;
    case DropdownWahl::Abbrechen:
        m_leiste->dropdownVerbergen(h);
        return;
    case DropdownWahl::Text:
        break;
    }
    // A stored text goes into the field and runs a step at once, and a search text drops the
    // previous position first; the drop-down closes afterwards.
    m_leiste->setText(h, text);
    if (h == Suchleiste::Suche) {
        m_zustand.cursorposvorher.clear();
        sucheWeiter();
    } else {
        ersetzeWeiter();
    }
    m_leiste->dropdownVerbergen(h);
}

} // namespace km
