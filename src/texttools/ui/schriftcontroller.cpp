/*
 * Connects the font and paragraph commands of the main window's command table to the rich-text
 * fields. Most handlers first pass zurTextseite, which may ask to leave the web page. They then
 * pick the target with ziel, which prefers the focused known field and otherwise a visible
 * fallback. Finally they apply the change to that field's selection or current format. The work
 * itself is done by helper functions such as SchalterNeu, GroesseSchritt, DoppelteAbsaetze and
 * FormatAnpassen. This class adds the questions, progress display, cursor restoring and focus
 * handling. Copied formats and the standard colour are kept as options in the settings store. The
 * font format dialog is created lazily and writes its results back by field name.
 */
#include "texttools/ui/schriftcontroller.h"

#include "accessories/farbwahl.h"
#include "accessories/ui/farbauswahl.h"
#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "app/kleinbefehle.h"
#include "app/rahmen.h"
#include "base/dialoge.h"
#include "platform/eingabe.h"
#include "platform/richtext/richtextbox.h"
#include "platform/shell.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"
#include "texttools/absatzformat.h"
#include "texttools/anfuehrungszeichen.h"
#include "texttools/doppelteabsaetze.h"
#include "texttools/einfuegetexte.h"
#include "texttools/farbmarkierung.h"
#include "texttools/schriftbefehle.h"
#include "texttools/schriftgroesse.h"
#include "texttools/ui/schriftdialog.h"

#include <QApplication>
#include <QDateTime>
#include <QFontDialog>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

namespace km {

namespace {

// The settings group checked for the chosen standard font.
const QString kOpt = QStringLiteral("Optionen");

// Progress is shown for selections longer than this.
constexpr int kLangeAuswahl = 1000;

} // namespace

SchriftController::SchriftController(Rahmen &form) : QObject(form.fenster()), m_form(form)
{
    setObjectName(QStringLiteral("SchriftController"));
    // Both default choosers read m_form.fenster() only when called, so the dialogs get the current
    // main window as parent.
    m_farbdialog = [this](qint64 start, const QString &titel) { return FarbdialogZeigen(m_form.fenster(), start, titel); };
    m_schriftwahl = [this](const QFont &start) -> std::optional<QFont> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, start, m_form.fenster(), QStringLiteral("Schrift-Format"));
        // A cancelled font dialog leaves ok false and yields nullopt.
        return ok ? std::optional<QFont>(f) : std::nullopt;
    };
    befehleSetzen();
    // After a document was loaded (or a new one begun) the caret writes in
    // the standard font, once the user has chosen one on the edit page.
    connect(&m_form.signale(), &RahmenSignale::buchGeaendert, this, [this] {
        RichTextBox *t = m_form.Text1();
        // The font is merged only when nothing is selected, so it affects the text typed next and
        // changes no existing text. Nothing happens until Standardschrift_Name exists in the
        // store.
        if (t && !t->textCursor().hasSelection()
            && m_form.store().contains(kOpt, QStringLiteral("Standardschrift_Name")))
            t->mergeCurrentCharFormat(SchriftAusEinstellungen(m_form.store(), true));
    });
}

SchriftController::~SchriftController()
{
    delete m_dialog;
}

SchriftDialog *SchriftController::dialog() const
{
    return m_dialog;
}

void SchriftController::befehleSetzen()
{
    Befehlstabelle &t = m_form.befehle();
    // Several ids share a handler. Schriftanpassen and mnuFormatLinks both call
    // formatAnpassen(true). Only Links resets bullets and indents, while Mittig and Rechts change
    // the alignment alone.
    t.registriere(SchriftBefehle(),
                  {
                      {ids::Fett, [this] { schalter(Schriftschalter::Fett); }},
                      {ids::Kursiv, [this] { schalter(Schriftschalter::Kursiv); }},
                      {ids::Unter, [this] { schalter(Schriftschalter::Unterstrichen); }},
                      {ids::Durch, [this] { schalter(Schriftschalter::Durchgestrichen); }},
                      {ids::Standard, [this] { schriftAufMarkierung(true); }},
                      {ids::Zitat, [this] { schriftAufMarkierung(false); }},
                      {ids::Farbe, [this] { standardfarbe(); }},
                      {ids::Schriftanpassen, [this] { formatAnpassen(true); }},
                      {ids::Striche, [this] { anfuehrungszeichen(); }},
                      {ids::Punkte, [this] { Aufzaehlung(); }},
                      {ids::Links, [this] { ausrichten(RichTextBox::rtfLeft, true); }},
                      {ids::Mittig, [this] { ausrichten(RichTextBox::rtfCenter, false); }},
                      {ids::Rechts, [this] { ausrichten(RichTextBox::rtfRight, false); }},
                      {ids::Linkszug, [this] { zug(false); }},
                      {ids::Rechtszug, [this] { zug(true); }},
                      {ids::DoppelteAbsaetze, [this] { doppelteAbsaetze(true, true); }},
                      {ids::Schriftformat, [this] { schriftdialogUmschalten(); }},
                      {ids::ZweiPunktKleiner, [this] { groesseSchritt(-2); }},
                      {ids::ZweiPunktGroesser, [this] { groesseSchritt(2); }},
                      {ids::mnuFormatKopieren, [this] { formatKopieren(); }},
                      {ids::mnuFormatEinfuegen, [this] { formatEinfuegen(); }},
                      {ids::mnuFormatLinks, [this] { formatAnpassen(true); }},
                      {ids::mnuFormatRechts, [this] { formatAnpassen(false); }},
                      {ids::mnuGrossbuchstaben, [this] { schreibweise(true); }},
                      {ids::mnuKleinbuchstaben, [this] { schreibweise(false); }},
                      {ids::mnuStandardFarbeEinstellung, [this] { standardfarbeEinstellen(); }},
                      {ids::mnuSchriftFormate, [this] { Schriftdialog(); }},
                      {ids::mnuSonderzeichen, [this] { sonderzeichen(); }},
                      {ids::mnuMarkierungLoeschen, [this] { markierungLoeschen(); }},
                      {ids::mnuAllesMarkieren, [this] { allesMarkieren(); }},
                      {ids::mnuEingabePosition, [this] { eingabePositionZeigen(); }},
                      {ids::mnuAbsatzVorMarkierung, [this] { AbsatzVorMarkierung(); }},
                      {ids::mnuDoppelteMarkieren, [this] { doppelteAbsaetze(false, false); }},
                      {ids::mnuDoppelteEntfernen, [this] { doppelteAbsaetze(false, true); }},
                      {ids::mnuSchriftformatAnpassen, [this] { formatAnpassenFragen(); }},
                  });
    // These captions are produced by functions, so the menu text is computed when it is needed and
    // not fixed here.
    t.setzeBeschriftung(ids::mnuUnterstrichen, [] { return UnterstrichenBeschriftung(); });
    t.setzeBeschriftung(ids::mnuZweiPunktKleiner, [] { return GroessenBeschriftung(false); });
    t.setzeBeschriftung(ids::mnuZweiPunktGroesser, [] { return GroessenBeschriftung(true); });
    t.setzeAktiv(ids::mnuMarkierungLoeschen, [this] {
        auto *w = qobject_cast<QTextEdit *>(QApplication::focusWidget());
        RichTextBox *z = ziel();
        // When a QTextEdit has focus, only its own selection counts, even if the target field has
        // one. ziel() is consulted only when the focus is elsewhere.
        return (w && w->textCursor().hasSelection()) || (!w && z && z->textCursor().hasSelection());
    });
    t.setzeVorhanden(Teil::Schriftformate);
    // Menus are rebuilt after the registration, so the new entries, captions and enable checks
    // take effect.
    m_form.menuesNeuAufbauen();
}

// ---------------------------------------------------------------- helpers

RichTextBox *SchriftController::ziel() const
{
    QWidget *fenster = m_form.fenster();
    const QList<RichTextBox *> felder = {m_form.Text1(), m_form.Text1b(), m_form.Text1c(), m_form.Text1d(), m_form.Hilfe()};
    // A focused field wins, but only if it is one of the five known fields, Hilfe included.
    if (auto *f = qobject_cast<RichTextBox *>(QApplication::focusWidget()); f && felder.contains(f))
        return f;
    RichTextBox *b = m_form.Textfocus();
    // A remembered field that is hidden falls back to Text1, then Text1b, and otherwise to no
    // target. With no main window the remembered field is returned unchecked.
    if (b && fenster && !b->isVisibleTo(fenster)) {
        if (m_form.Text1() && m_form.Text1()->isVisibleTo(fenster))
            b = m_form.Text1();
        else if (m_form.Text1b() && m_form.Text1b()->isVisibleTo(fenster))
            b = m_form.Text1b();
        else
            b = nullptr;
    }
    return b;
}

// Webseite_nachTextseite: while the web page is shown (and the list is not
// what the side panel shows), "Umschalten zur Textseite?"; false = stop.
bool SchriftController::zurTextseite()
{
    // Away from the web page no question is asked.
    if (m_form.seiteaktuell() != Seite::Web)
        return true;
    // This is the same exemption as in allesMarkieren: with the panel visible and the second
    // window at 2, the text fields are usable as they are.
    if (m_form.panelSichtbar() && m_form.zweitfensterGezeigt() == 2)
        return true;
    if (m_form.dialoge().frage(UmschaltenZurTextseiteFrage()) != Antwort::OK)
        return false;
    m_form.Umschalten(Seite::Text);
    if (m_form.Text1())
        m_form.Text1()->setFocus();
    // The switch is checked again instead of assumed, so a switch that did not happen still stops
    // the command.
    return m_form.seiteaktuell() == Seite::Text;
}

RichTextBox *SchriftController::zielNachWache()
{
    return zurTextseite() ? ziel() : nullptr;
}

bool SchriftController::abbrechenGefragt()
{
    // groesseSchritt and doppelteAbsaetze call eingabeZuruecksetzen just before their long run and
    // poll this as the abort check.
    return eingabeAnstehend();
}

// ---------------------------------------------------------------- character formats

void SchriftController::schalter(Schriftschalter s)
{
    RichTextBox *b = zielNachWache();
    if (!b)
        return;
    // SchalterNeu derives the new on/off state from the cursor's current format, and the result is
    // applied to the whole selection.
    const bool an = SchalterNeu(s, b->textCursor());
    switch (s) {
    case Schriftschalter::Fett: b->setSelBold(an); break;
    case Schriftschalter::Kursiv: b->setSelItalic(an); break;
    case Schriftschalter::Unterstrichen: b->setSelUnderline(an); break;
    case Schriftschalter::Durchgestrichen: b->setSelStrikeThru(an); break;
    }
}

void SchriftController::schriftAufMarkierung(bool standard)
{
    if (!zurTextseite())
        return;
    RichTextBox *b = ziel();
    // Without a selection the user gets a notice, and no format is stored for the next typing.
    if (!b || !b->textCursor().hasSelection()) {
        m_form.dialoge().frage(OhneAuswahlFrage());
        return;
    }
    QTextCursor c = b->textCursor();
    c.mergeCharFormat(SchriftAusEinstellungen(m_form.store(), standard));
}

// Unlike schriftAufMarkierung, this uses no page guard. Without a selection it sets the format for
// the next typed text.
void SchriftController::Standardschrift(bool standard)
{
    RichTextBox *b = ziel();
    if (!b)
        return;
    const QTextCharFormat f = SchriftAusEinstellungen(m_form.store(), standard);
    QTextCursor c = b->textCursor();
    if (c.hasSelection())
        c.mergeCharFormat(f);
    else
        b->mergeCurrentCharFormat(f);
}

void SchriftController::standardfarbe()
{
    RichTextBox *b = zielNachWache();
    if (!b)
        return;
    const QColor k = FarbeAusNummer(optionZahl(m_form.store(), QStringLiteral("Farbe_festlegen")));
    // StandardfarbeSchritt chooses the next colour from the selection's colour, the stored
    // Farbe_festlegen colour and m_gemerkteFarbe.
    b->setSelColor(StandardfarbeSchritt(b->SelColor(), k, m_gemerkteFarbe));
}

void SchriftController::standardfarbeEinstellen()
{
    const qint64 k = optionZahl(m_form.store(), QStringLiteral("Farbe_festlegen"));
    std::optional<qint64> neu;
    // Ja opens the desktop colour dialog and Nein the choice by names. Any other answer leaves the
    // option unchanged.
    switch (m_form.dialoge().frage(StandardfarbeEinstellungFrage())) {
    case Antwort::Ja:
        neu = m_farbdialog(k, FarbdialogTitel());
        break;
    case Antwort::Nein:
        neu = FarbeWaehlen(m_form.fenster(), m_form.dialoge(), m_form.store(), k, false);
        break;
    default:
        return;
    }
    // A cancelled chooser returns nullopt, so the stored colour stays as it was.
    if (neu)
        optionSchreiben(m_form.store(), QStringLiteral("Farbe_festlegen"), QString::number(*neu));
}

void SchriftController::groesseSchritt(int halbpunkte)
{
    if (!zurTextseite())
        return;
    RichTextBox *b = ziel();
    // Without a selection the command does nothing and gives no message.
    if (!b || !b->textCursor().hasSelection())
        return;
    const QString rtf = b->SelRTF();
    // A selection that contains a picture is refused with a notice before any RTF is changed.
    if (MitBild(rtf)) {
        m_form.dialoge().frage(GroesseBildFrage());
        return;
    }
    const int start = b->SelStart();
    const int laenge = b->SelLength();
    eingabeZuruecksetzen();
    const Groessenschritt s = GroesseSchritt(rtf, halbpunkte, [this] { return abbrechenGefragt(); });
    if (s.geaendert == 0)
        return;
    b->setSelRTF(s.rtf);
    // setSelRTF replaces the selected text, so the saved start and length restore the selection
    // afterwards, ready for the next step.
    b->setSelStart(start);
    b->setSelLength(laenge);
}

void SchriftController::anfuehrungszeichen()
{
    RichTextBox *b = zielNachWache();
    if (!b)
        return;
    QTextCursor c = b->textCursor();
    const QString text = b->SelText();
    const bool lang = text.size() > kLangeAuswahl;
    // For selections longer than kLangeAuswahl, progress is shown at 30 and hidden again on every
    // exit path below.
    if (lang)
        m_form.Fortschrittsanzeige(30);
    bool entfernen = false;
    // The question is asked only when a straight double quote is present. Ja sets quotes, Nein
    // removes them, and any other answer cancels. Without a quote the quotes are simply set.
    if (text.contains(QLatin1Char('"'))) {
        const Antwort a = m_form.dialoge().frage(AnfuehrungsFrage(text));
        if (a != Antwort::Ja && a != Antwort::Nein) {
            if (lang)
                m_form.fortschrittVerbergen();
            return;
        }
        entfernen = a == Antwort::Nein;
    }
    if (entfernen)
        AnfuehrungszeichenEntfernen(c);
    else
        AnfuehrungszeichenSetzen(c);
    // The helpers edit a copy of the cursor, so it is written back to keep the resulting
    // selection.
    b->setTextCursor(c);
    if (lang)
        m_form.fortschrittVerbergen();
    b->setFocus();
}

void SchriftController::schreibweise(bool gross)
{
    RichTextBox *b = zielNachWache();
    if (!b)
        return;
    QTextCursor c = b->textCursor();
    // The cursor is written back only when SchreibweiseAendern reports a change.
    if (SchreibweiseAendern(c, gross))
        b->setTextCursor(c);
}

void SchriftController::formatKopieren()
{
    RichTextBox *b = zielNachWache();
    if (!b)
        return;
    const QTextCursor c = b->textCursor();
    // With a selection, the format at its end is copied; otherwise the caret's current format is.
    const QTextCharFormat f = c.hasSelection() ? FormatAmEnde(c) : b->currentCharFormat();
    optionSchreiben(m_form.store(), QStringLiteral("LabelSchriftkopie"), FormatKopie(f));
}

void SchriftController::formatEinfuegen()
{
    if (!zurTextseite())
        return;
    // The copy is read from the same LabelSchriftkopie option that formatKopieren writes. An empty
    // result or a missing field ends the command.
    const std::optional<QTextCharFormat> f = FormatAusKopie(optionLesen(m_form.store(), QStringLiteral("LabelSchriftkopie")));
    RichTextBox *b = ziel();
    if (!f || !b)
        return;
    QTextCursor c = b->textCursor();
    if (c.hasSelection())
        c.mergeCharFormat(*f);
    else
        b->mergeCurrentCharFormat(*f);
}

void SchriftController::formatAnpassen(bool erstesZeichen)
{
    RichTextBox *b = zielNachWache();
    if (!b)
        return;
    b->setFocus();
    // Focus is set first so the field is active while the progress bar (at 50) is shown for long
    // selections.
    const bool lang = b->SelLength() > kLangeAuswahl;
    if (lang)
        m_form.Fortschrittsanzeige(50);
    QTextCursor c = b->textCursor();
    const bool geaendert = FormatAnpassen(c, erstesZeichen);
    if (lang)
        m_form.fortschrittVerbergen();
    if (!geaendert)
        m_form.dialoge().frage(KeineAenderungFrage());
}

void SchriftController::formatAnpassenFragen()
{
    const Antwort a = m_form.dialoge().frage(FormatAnpassenFrage());
    // Ja adapts to the first character (true), Nein to false, and any other answer does nothing.
    if (a == Antwort::Ja)
        formatAnpassen(true);
    else if (a == Antwort::Nein)
        formatAnpassen(false);
}

// ---------------------------------------------------------------- paragraphs

void SchriftController::ausrichten(int ausrichtung, bool allesZurueck)
{
    RichTextBox *b = zielNachWache();
    if (!b)
        return;
    QTextCursor block = b->textCursor();
    // The edit block groups the alignment and the indent and bullet resets into one undo step.
    block.beginEditBlock();
    b->setSelAlignment(ausrichtung);
    if (allesZurueck) {
        b->setSelBullet(false);
        b->setSelHangingIndent(0);
        b->setSelIndent(0);
        b->setSelRightIndent(0);
    }
    block.endEditBlock();
}

void SchriftController::zug(bool rechts)
{
    RichTextBox *b = zielNachWache();
    if (!b)
        return;
    // An invalid SelIndent, as for a mixed selection, counts as indent 0.
    const int jetzt = b->SelIndent().isValid() ? b->SelIndent().toInt() : 0;
    // The area's width in twips (15 twips to a document pixel).
    const int breite = b->viewport()->width() * 15;
    b->setSelIndent(rechts ? Rechtszug(jetzt, breite) : Linkszug(jetzt));
}

void SchriftController::Aufzaehlung()
{
    RichTextBox *b = zielNachWache();
    if (!b)
        return;
    QTextCursor block = b->textCursor();
    // PunkteSchritt decides from the current bullet state. A mixed selection only gets a message
    // that names the menu entry with its tab characters removed.
    switch (PunkteSchritt(b->SelBullet())) {
    case Punkteschritt::Gemischt:
        m_form.dialoge().frage(PunkteGemischtFrage(
            m_form.befehle().aktuellerText(ids::mnuAufzaehlung).remove(QLatin1Char('\t'))));
        return;
    case Punkteschritt::Aus:
        block.beginEditBlock();
        b->setSelBullet(false);
        b->setSelHangingIndent(0);
        block.endEditBlock();
        return;
    case Punkteschritt::An:
        block.beginEditBlock();
        b->setSelBullet(true);
        b->setSelHangingIndent(kPunkteEinzugTwips);
        block.endEditBlock();
        return;
    }
}

void SchriftController::doppelteAbsaetze(bool mitFragen, bool entfernen)
{
    if (!zurTextseite())
        return;
    RichTextBox *b = ziel();
    bool gefragt = false;
    if (mitFragen) {
        if (b && !b->textCursor().hasSelection()) {
            // With mitFragen and no selection, the whole-document question is asked up front, and
            // gefragt keeps it from being asked again below.
            if (m_form.dialoge().frage(DoppelteAlleFrage(true)) != Antwort::OK)
                return;
            gefragt = true;
        }
        const Antwort a = m_form.dialoge().frage(DoppelteArtFrage());
        if (a != Antwort::Ja && a != Antwort::Nein)
            return;
        // Ja means remove the duplicates and Nein means mark them. Any other answer stops before
        // any change.
        entfernen = a == Antwort::Ja;
    }
    if (!b)
        return;
    b->setFocus();
    QTextCursor c = b->textCursor();
    if (!c.hasSelection()) {
        // Without a selection the whole document is selected, after one confirmation at most.
        if (!gefragt && m_form.dialoge().frage(DoppelteAlleFrage(entfernen)) != Antwort::OK)
            return;
        c.select(QTextCursor::Document);
        b->setTextCursor(c);
    }
    m_form.Fortschrittsanzeige(10);
    eingabeZuruecksetzen();
    // The disabled-text colour of the application palette is the grey passed to DoppelteAbsaetze
    // together with the range and mode.
    const QColor grau = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
    const DoppelteErgebnis e = DoppelteAbsaetze(
        *b->document(), c.selectionStart(), c.selectionEnd(), entfernen, grau,
        [this](int p) { m_form.Fortschrittsanzeige(p); }, [this] { return abbrechenGefragt(); });
    m_form.fortschrittVerbergen();
    if (e.anzahl == 0) {
        m_form.dialoge().frage(KeineDoppeltenFrage(entfernen));
    } else {
        QTextCursor neu = b->textCursor();
        neu.setPosition(c.selectionStart());
        // Removing paragraphs moves the end of the range, so the new selection ends at e.neuesEnde
        // reported by DoppelteAbsaetze.
        neu.setPosition(e.neuesEnde, QTextCursor::KeepAnchor);
        b->setTextCursor(neu);
    }
    b->setFocus();
}

// ---------------------------------------------------------------- font format dialog

void SchriftController::Schriftdialog()
{
    RichTextBox *b = ziel();
    if (b)
        b->setFocus();
    // The help field is excluded as a target, and so is a missing field.
    if (!b || b == m_form.Hilfe()) {
        m_form.dialoge().frage(BitteTextfeldFrage());
        return;
    }
    // The dialog is created once and reused. Its signal connections are made only at that point,
    // so they are never duplicated.
    if (!m_dialog) {
        m_dialog = new SchriftDialog(m_form.store(), m_form.fenster());
        m_dialog->setFarbdialog(m_farbdialog);
        m_dialog->setSchriftwahl(m_schriftwahl);
        connect(m_dialog, &SchriftDialog::uebernehmen, this, [this](const QString &feld, const QString &rtf) {
            // The dialog reports the field by objectName. The RTF replaces the selection of the
            // first of the four text fields with that name; if none matches, nothing happens.
            for (RichTextBox *t : {m_form.Text1(), m_form.Text1b(), m_form.Text1c(), m_form.Text1d()})
                if (t && t->objectName() == feld) {
                    t->setSelRTF(rtf);
                    return;
                }
        });
        connect(m_dialog, &SchriftDialog::fehler, this, [this](const QString &m) { m_form.Fehlerliste(m); });
    }
    m_dialog->oeffnen(b->objectName(), b->SelRTF());
}

void SchriftController::schriftdialogUmschalten()
{
    if (m_dialog && m_dialog->isVisible()) {
        m_dialog->close();
        return;
    }
    Schriftdialog();
}

// ---------------------------------------------------------------- small commands

void SchriftController::sonderzeichen()
{
    const QStringList kandidaten = {QStringLiteral("gucharmap"), QStringLiteral("kcharselect"),
                                    QStringLiteral("gnome-characters")};
    // The first installed program from the list is started. If none is found, the hint names all
    // candidates.
    const QString programm = Shell::erstesProgramm(kandidaten);
    if (programm.isEmpty()) {
        m_form.dialoge().frage(programmFehltHinweis(QStringLiteral("Sonderzeichen, Symbole"), kandidaten));
        return;
    }
    if (const Ergebnis<> r = m_form.shell().starten(programm, {}, QString()); !r)
        m_form.Fehlerliste(r.fehler().zeile() + QStringLiteral(", Sonderzeichen"));
}

void SchriftController::markierungLoeschen()
{
    // Any focused QTextEdit is served first, including ones that are not among the main window's
    // fields.
    if (auto *w = qobject_cast<QTextEdit *>(QApplication::focusWidget())) {
        w->textCursor().removeSelectedText();
        return;
    }
    if (RichTextBox *b = ziel())
        b->textCursor().removeSelectedText();
}

void SchriftController::allesMarkieren()
{
    // On the web page the web command's own select-all runs, and no question about switching pages
    // is asked.
    if (m_form.seiteaktuell() == Seite::Web && !(m_form.panelSichtbar() && m_form.zweitfensterGezeigt() == 2)) {
        m_form.befehle().ausfuehren(ids::mnuWebAllesMarkieren);
        return;
    }
    RichTextBox *b = ziel();
    if (!b) {
        m_form.dialoge().frage(AllesMarkierenFrage());
        return;
    }
    b->setFocus();
    b->selectAll();
}

void SchriftController::eingabePositionZeigen()
{
    RichTextBox *b = ziel();
    const QList<RichTextBox *> felder = {m_form.Text1(), m_form.Text1b(), m_form.Text1c(), m_form.Text1d()};
    if (!b || !felder.contains(b))
        b = m_form.Text1();
    if (!b)
        return;
    b->setFocus();
    const QTextCursor c = b->textCursor();
    // Setting the unchanged cursor again, followed by ensureCursorVisible, scrolls the caret into
    // view.
    b->setTextCursor(c);
    b->ensureCursorVisible();
}

void SchriftController::AbsatzVorMarkierung()
{
    RichTextBox *b = zielNachWache();
    if (!b)
        return;
    QTextCursor c = b->textCursor();
    const int start = c.selectionStart();
    QTextCharFormat f;
    f.setFontFamilies(QStringList{b->document()->defaultFont().family()});
    f.setFontPointSize(12);
    QTextCursor k(b->document());
    k.setPosition(start);
    k.beginEditBlock();
    // Two paragraph breaks go in at the selection start, in the document's default family at 12
    // pt. An empty paragraph then separates the text before from the selected text.
    k.insertBlock(k.blockFormat(), f);
    k.insertBlock(k.blockFormat(), f);
    k.endEditBlock();
    // The cursor has no anchor, so the selection is dropped and the caret ends at the original
    // start, just before the first new break.
    k.setPosition(start);
    b->setTextCursor(k);
    b->setFocus();
}

} // namespace km
