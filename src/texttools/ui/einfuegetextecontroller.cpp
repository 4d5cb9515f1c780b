/*
 * Connects the insert texts to the main window. The table entries are rebuilt from the settings by
 * menueAufbauen(), and their slot names are bound to handlers here. menueZeigen() refills the menu
 * from the table each time it opens. The editor page and the count submenu are created and their
 * signals routed to window actions. Inserting the texts, the date and the source line goes through
 * zielFeld(), then zurTextseite(), then einfuegenIn(). The side panel's "Text+" and "Einf.+" act
 * on the second-window box chosen by zweitfensterFeld().
 */
#include "texttools/ui/einfuegetextecontroller.h"
#include "app/befehlsids.h"

#include "texttools/befehle.h"

#include "app/befehlstabelle.h"
#include "app/seitenwechsel.h"
#include "base/uhr.h"
#include "app/rahmen.h"
#include "lists/ui/dialogoeffnenliste.h"
#include "lists/ui/listenbote.h"
#include "platform/richtext/richtextbox.h"
#include "platform/webview/webview.h"
#include "settings/settingsstore.h"
#include "texttools/einfuegen.h"
#include "texttools/einfuegetexte.h"
#include "texttools/schriftformate.h"
#include "texttools/ui/einfuegeseite.h"
#include "texttools/ui/suchleiste.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTextCursor>

namespace km {

namespace {

const QString kMenue = QStringLiteral("mnuEinfuegetexte");

// The date entry and the insert texts work while the text and web area is shown.
bool hauptbereich(Seite seite)
{
    // Every page in this list shows the text and web area; on any other page, such as the editor
    // page, the date and text commands are disabled.
    return seite == Seite::Text || seite == Seite::Code || seite == Seite::Undo || seite == Seite::Backup
        || seite == Seite::Web;
}

// The insert-and-quote font on a character format.
QTextCharFormat zitatFormat(const SettingsStore &store, QTextCharFormat f)
{
    // With QTextCharFormat::merge, the properties set in the stored font win, and every other
    // property of the cursor's current format stays as it was.
    f.merge(SchriftAusEinstellungen(store, false));
    return f;
}

} // namespace

// The window is the Qt parent, so the controller lives as long as the window does.
EinfuegeTexteController::EinfuegeTexteController(Rahmen &form) : QObject(form.fenster()), m_form(form)
{
    m_anzahlMenue = new QMenu(m_form.fenster());
    m_anzahlMenue->setObjectName(QStringLiteral("mnuAnzahlEinfuegetexteMenue"));
    // One checkable entry for each allowed count. Choosing one runs the AnzahlWahlId command
    // through the command table, the same path the menu entries use.
    for (int v : EinfuegeAnzahlWahl()) {
        QAction *a = m_anzahlMenue->addAction(QString::number(v));
        a->setObjectName(AnzahlWahlId(v));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, v] { m_form.befehle().ausfuehren(AnzahlWahlId(v)); });
    }
    connect(m_anzahlMenue, &QMenu::aboutToShow, this, [this] {
        // The check marks are set from the stored count each time the menu opens; with a stored
        // count of 5, only the entry "5" is checked.
        const int n = EinfuegeAnzahl(m_form.store());
        for (QAction *a : m_anzahlMenue->actions())
            a->setChecked(a->text().toInt() == n);
    });

    {
        m_seite = new EinfuegeSeiteWidget(m_form.store(), m_form.dialoge(), m_form.uhr());
        m_form.setEinfuegeInhalt(m_seite);
        m_seite->setAnzahlMenue([this](const QPoint &p) { m_anzahlMenue->popup(p); });
        // The page's change state becomes the window's extra page tag only while the editor page
        // is the current page.
        connect(m_seite, &EinfuegeSeiteWidget::geaendert, this, [this](bool an) {
            if (m_form.seiteaktuell() == Seite::Einfuegen)
                m_form.setSeitenExtraTag(an ? Seite::Einfuegen : Seite::Keine);
        });
        // After a save the insert entries are rebuilt from the new settings, so captions and count
        // follow at once.
        connect(m_seite, &EinfuegeSeiteWidget::gespeichert, this, [this] {
            menueAufbauen();
            m_form.Schalterton(QStringLiteral("standard"));
        });
        connect(m_seite, &EinfuegeSeiteWidget::speicherFehler, this, [this](const QString &z) { m_form.Fehlerliste(z); });
        connect(m_seite, &EinfuegeSeiteWidget::abbrechen, this, [this] { m_form.Umschalten(Seite::Text); });
        connect(m_seite, &EinfuegeSeiteWidget::gezeigt, this, [this] {
            // Shown without pending edits: the page shows the stored settings.
            if (!m_seite->modell().geaendert())
                m_seite->oeffnen();
        });
        // The window's general save request is answered with the page's own save question, and
        // only for the editor page.
        connect(&m_form.signale(), &RahmenSignale::seiteSpeichern, this, [this](Seite seite) {
            if (seite == Seite::Einfuegen && m_seite)
                m_seite->speichernFragen();
        });
        connect(&m_form.signale(), &RahmenSignale::zweitfensterGewechselt, this, [this] { panelAbgleichen(); });
        panelBauen();
    }
    befehleSetzen();
    menueAufbauen();
    // The menu is rebuilt when the list with the insert section name changes; the name is compared
    // without regard to case.
    connect(&ListenBote::instanz(), &ListenBote::geaendert, this, [this](const QString &abschnitt) {
        if (abschnitt.compare(EinfuegeAbschnitt(), Qt::CaseInsensitive) == 0)
            menueAufbauen();
    });
}

EinfuegeTexteController::~EinfuegeTexteController() = default;

QMenu *EinfuegeTexteController::menue() const
{
    return m_form.menue(kMenue);
}

// ---------------------------------------------------------------- commands

void EinfuegeTexteController::befehleSetzen()
{
    // Registers the insert commands and binds fixed handlers: Einfuegetext1 to 9, the source line,
    // the side panel commands and both editor page entries. The active-state lambdas are evaluated
    // later, whenever the table asks, so they follow the current page.
    Befehlstabelle &t = m_form.befehle();
    t.registriere(EinfuegetexteBefehle());
    const auto imHauptbereich = [this] { return hauptbereich(m_form.seiteaktuell()); };
    for (int n = 1; n <= 9; ++n) {
        const QString id = QStringLiteral("Einfuegetext") + QString::number(n);
        t.setzeHandler(id, [this, n] { EinfuegetextEinfuegen(n); });
        t.setzeAktiv(id, imHauptbereich);
    }
    t.setzeHandler(ids::Quellzeile, [this] { QuelleEinfuegen(); });
    t.setzeHandler(ids::Label15_Quelle, [this] { QuelleInsZweitfenster(); });
    t.setzeHandler(ids::Label15_TextPlus, [this] { TextPlus(); });
    t.setzeHandler(ids::Label15_Kopieren, [this] {
        if (RichTextBox *b = zweitfensterFeld())
            b->copy();
    });
    t.setzeHandler(ids::Label15_Einfuegen, [this] { einfPlus(true); });
    t.setzeHandler(ids::mnuEinfuegetexteBearbeiten, [this] { seiteOeffnen(); });
    t.setzeHandler(ids::mnuEinfuegenBearbeiten, [this] { seiteOeffnen(); });
    t.setzeVorhanden(Teil::Einfuegetexte);

    // The menu is refilled from the table each time it opens, so the enabled, check and caption
    // states are current.
    if (QMenu *m = menue())
        connect(m, &QMenu::aboutToShow, this, &EinfuegeTexteController::menueZeigen);
}

void EinfuegeTexteController::menueAufbauen()
{
    // Rebuilds the table entries from the settings and binds handlers by each entry's slot name.
    // Every insert entry up to kEinfuegetexteMax is hidden first; EinfuegeMenue() then adds the
    // entries for the current count, and those stay visible.
    Befehlstabelle &t = m_form.befehle();
    SettingsStore &store = m_form.store();
    // Entries beyond the count stay in the table, out of sight.
    for (int n = 1; n <= kEinfuegetexteMax; ++n)
        if (Befehl *b = t.finde(EinfuegetextId(n)))
            b->versteckt = true;
    const auto imHauptbereich = [this] { return hauptbereich(m_form.seiteaktuell()); };
    for (const Befehl &b : EinfuegeMenue(store, m_form.uhr().jetzt()))
        t.hinzufuegen(b);
    for (const Befehl &b : t.alle()) {
        // Only entries of this feature that name a slot get a handler; all other entries keep
        // whatever they had.
        if (b.teil != Teil::Einfuegetexte || b.slot.isEmpty())
            continue;
        const QString id = b.id;
        if (b.slot == QLatin1String("QuelleEinfuegen")) {
            t.setzeHandler(id, [this] { QuelleEinfuegen(); });
        } else if (b.slot == QLatin1String("DatumEinfuegen")) {
            t.setzeHandler(id, [this] { DatumEinfuegen(); });
            t.setzeAktiv(id, imHauptbereich);
            t.setzeBeschriftung(id, [this] { return DatumEintragText(m_form.store(), m_form.uhr().jetzt()); });
        } else if (b.slot == QLatin1String("ZeitstempelSchalter")) {
            t.setzeHandler(id, [this] { zeitstempelUmschalten(); });
            t.setzeMarkiert(id, [this] { return MitZeitstempel(m_form.store()); });
        } else if (b.slot == QLatin1String("EinfuegetextEinfuegen")) {
            // The number comes from the id: the text after the first '(' with the last character
            // dropped. For example an id ending in "(3)" gives "3" and thus text 3.
            const int n = id.mid(id.indexOf(QLatin1Char('(')) + 1).chopped(1).toInt();
            t.setzeHandler(id, [this, n] { EinfuegetextEinfuegen(n); });
            t.setzeAktiv(id, imHauptbereich);
            // The caption shows the text as stored now (another window may have changed it).
            t.setzeBeschriftung(id, [this, n] {
                const SettingsStore &st = m_form.store();
                // The caption is computed when the entry is shown, from the stored text, its
                // number and the timestamp setting.
                return EinfuegeEintragBeimOeffnen(EinfuegeEintragText(n, Einfuegetext(st, n)), n, MitZeitstempel(st));
            });
        } else if (b.slot == QLatin1String("EinfuegeSeiteOeffnen")) {
            t.setzeHandler(id, [this] { seiteOeffnen(); });
        } else if (b.slot == QLatin1String("EinfuegenOeffnenListe")) {
            // The dialog does not wait: "Übernehmen" there rebuilds the menu (below).
            t.setzeHandler(id, [this] { OeffnenListeStarten(m_form.fenster(), m_form.store(), m_form.dialoge(), EinfuegeAbschnitt()); });
        } else if (b.slot == QLatin1String("AnzahlEinfuegetexte")) {
            // The count value is parsed from the id the same way as the text number above.
            const int v = id.mid(id.indexOf(QLatin1Char('(')) + 1).chopped(1).toInt();
            t.setzeHandler(id, [this, v] { anzahlSetzen(v); });
            t.setzeMarkiert(id, [this, v] { return EinfuegeAnzahl(m_form.store()) == v; });
        }
    }
    // The count submenu hangs at its entry under Datei > Einstellungen.
    if (QAction *a = m_form.menueAktion(ids::mnuAnzahlEinfuegetexte))
        if (a->menu() != m_anzahlMenue)
            a->setMenu(m_anzahlMenue);
    // The open menu's actions are refilled right away, then the window rebuilds its own menus from
    // the table.
    menueZeigen();
    m_form.menuesNeuAufbauen();
}

void EinfuegeTexteController::menueZeigen()
{
    QMenu *m = menue();
    if (!m)
        return;
    m->clear();
    // Each menu line is either a separator or a command, with its text and its current enabled and
    // checked state. Every action is rebuilt from scratch, because clear() removed the old ones.
    for (const Befehlstabelle::Menuezeile &z : m_form.befehle().menueStand(kMenue)) {
        if (z.trenner) {
            m->addSeparator();
            continue;
        }
        const Befehl *b = z.befehl;
        QString text = z.text;
        // F4 and F5 stand in the shortcut column like the others.
        if (!text.contains(QLatin1Char('\t')) && !b->tasteText.isEmpty())
            text += QLatin1Char('\t') + b->tasteText;
        QAction *a = m->addAction(text);
        a->setObjectName(b->id);
        a->setProperty("befehl", b->id);
        a->setEnabled(z.aktiv);
        // Only commands that have a check function become checkable entries.
        if (b->markiert) {
            a->setCheckable(true);
            a->setChecked(z.markiert);
        }
        const QString id = b->id;
        // Triggering an entry runs its command through the table, so the table's handler, not this
        // menu, decides what happens.
        connect(a, &QAction::triggered, this, [this, id] { m_form.befehle().ausfuehren(id); });
    }
}

void EinfuegeTexteController::zeitstempelUmschalten()
{
    // The answer is handed to the settings as it is, whatever it was; the rebuild then shows the
    // new check mark and captions.
    const Antwort a = m_form.dialoge().frage(ZeitstempelFrage(m_form.store()));
    ZeitstempelAntwort(m_form.store(), a);
    menueAufbauen();
}

void EinfuegeTexteController::anzahlSetzen(int v)
{
    // The sound plays before the question. If AnzahlAntwort reports that nothing changed, the menu
    // and the page stay as they are.
    m_form.Schalterton(QStringLiteral("standard"));
    const Antwort a = m_form.dialoge().frage(AnzahlFrage(v));
    if (!AnzahlAntwort(m_form.store(), v, a))
        return;
    menueAufbauen();
    // Only an open editor page is reloaded; on any other page the new count shows the next time
    // the page is opened.
    if (m_form.seiteaktuell() != Seite::Einfuegen || !m_seite)
        return;
    // The page shows the new count, after the question about its edits.
    if (m_seite->modell().geaendert()) {
        const Antwort s = m_form.dialoge().frage(EinfuegeSeite::UngespeichertFrage());
        // Cancelling keeps the page's edits on screen, although the new count is already stored
        // and the menu rebuilt. Ja saves, with its own question; any other answer drops the edits
        // at the reload below.
        if (s == Antwort::Abbrechen)
            return;
        if (s == Antwort::Ja)
            m_seite->speichernFragen();
    }
    // The reload shows one field per text of the new count and clears the window's changed tag.
    m_seite->oeffnen();
    m_form.setSeitenExtraTag(Seite::Keine);
}

void EinfuegeTexteController::seiteOeffnen()
{
    // No page switch when the editor page is already shown.
    if (m_form.seiteaktuell() == Seite::Einfuegen)
        return;
    m_form.Umschalten(Seite::Einfuegen);
}

// ---------------------------------------------------------------- inserting

bool EinfuegeTexteController::zurTextseite()
{
    // There is no question except while the web page is shown. With the side panel showing second
    // window 2, the insert goes on without one, and the web page stays in view.
    const bool liste = m_form.panelSichtbar() && m_form.zweitfensterGezeigt() == 2;
    if (m_form.seiteaktuell() != Seite::Web || liste)
        return true;
    // Only OK switches to the text page; any other answer stops the insert.
    if (m_form.dialoge().frage(UmschaltenZurTextseiteFrage()) != Antwort::OK)
        return false;
    m_form.Umschalten(Seite::Text);
    return true;
}

RichTextBox *EinfuegeTexteController::zielFeld() const
{
    // Only these four boxes can be targets, and each must be visible within the window and
    // writable. The order of preference is: the focused widget, the box that had the focus last,
    // Text1, then Text1b. Text1c and Text1d are reached only through the first two.
    const QList<RichTextBox *> felder = {m_form.Text1(), m_form.Text1b(), m_form.Text1c(), m_form.Text1d()};
    auto taugt = [&](RichTextBox *b) { return b && felder.contains(b) && b->isVisibleTo(m_form.fenster()) && !b->isReadOnly(); };
    auto *fokus = qobject_cast<RichTextBox *>(QApplication::focusWidget());
    if (taugt(fokus))
        return fokus;
    if (taugt(m_form.Textfocus()))
        return m_form.Textfocus();
    if (taugt(m_form.Text1()))
        return m_form.Text1();
    return taugt(m_form.Text1b()) ? m_form.Text1b() : nullptr;
}

RichTextBox *EinfuegeTexteController::zweitfensterFeld() const
{
    // Second window 1 maps to Text1c and 3 to Text1d; second window 2 or a hidden panel gives no
    // box.
    if (!m_form.panelSichtbar())
        return nullptr;
    if (m_form.zweitfensterGezeigt() == 1)
        return m_form.Text1c();
    if (m_form.zweitfensterGezeigt() == 3)
        return m_form.Text1d();
    return nullptr;
}

bool EinfuegeTexteController::einfuegenIn(RichTextBox *ziel, const QString &text)
{
    // A missing target or empty text inserts nothing and returns false.
    if (!ziel || text.isEmpty())
        return false;
    QTextCursor c = ziel->textCursor();
    const QTextCharFormat f = zitatFormat(m_form.store(), c.charFormat());
    // QTextCursor::insertText replaces any selection, so the text lands in place of the selection,
    // in the quote font.
    c.insertText(text, f);
    ziel->setTextCursor(c);
    // The merged format becomes the current format too, so typing after the insert goes on in the
    // quote font.
    ziel->setCurrentCharFormat(f);
    ziel->ensureCursorVisible();
    ziel->setFocus();
    return true;
}

bool EinfuegeTexteController::EinfuegetextEinfuegen(int n)
{
    // Only the texts the menu offers (Ctrl+4 with three texts does nothing).
    if (n < 1 || n > EinfuegeAnzahl(m_form.store()) || !zurTextseite())
        return false;
    // zurTextseite() comes after the number check, so the web page question is asked only for a
    // text that will be inserted.
    return einfuegenIn(zielFeld(), EinfuegetextZumEinfuegen(m_form.store(), n, m_form.uhr().jetzt()));
}

bool EinfuegeTexteController::DatumEinfuegen()
{
    if (!zurTextseite())
        return false;
    return einfuegenIn(zielFeld(), Datumstempel(m_form.store(), m_form.uhr().jetzt()));
}

QString EinfuegeTexteController::quellzeile() const
{
    const bool web = m_form.seiteaktuell() == Seite::Web;
    // The view only when the web page has been shown (it is made on first use).
    const auto *view = m_form.fenster()->findChild<WebView *>(QStringLiteral("WebBrowser1"));
    // Which address is used depends on `web`. The entry field's text and the view's address are
    // both passed to QuellAdresse, and each is empty when its widget does not exist.
    const QString adresse = QuellAdresse(web, m_form.Eingabefeld() ? m_form.Eingabefeld()->text() : QString(),
                                         view ? view->location() : QString());
    return Quellzeile(adresse, m_form.store(), m_form.uhr().jetzt());
}

bool EinfuegeTexteController::QuelleEinfuegen()
{
    // The address is taken while the web page may still be shown.
    const QString zeile = quellzeile();
    if (!zurTextseite())
        return false;
    return einfuegenIn(zielFeld(), zeile);
}

bool EinfuegeTexteController::QuelleInsZweitfenster()
{
    RichTextBox *box = zweitfensterFeld();
    // Without a shown second-window box, the source line goes to the main text, with the web page
    // question.
    if (!box)
        return QuelleEinfuegen();
    // No web page question here: the target is the side panel's box.
    return einfuegenIn(box, quellzeile());
}

bool EinfuegeTexteController::TextPlus()
{
    // Moves the box's content to the end of Text1, filtered. It returns false when no box is
    // shown, Text1 is missing, or the box is empty.
    RichTextBox *box = zweitfensterFeld();
    RichTextBox *text1 = m_form.Text1();
    if (!box || !text1)
        return false;
    const TextPlusAuftrag auftrag = km::TextPlus(m_form.zweitfensterGezeigt(), box->TextRTF(), box->Text());
    if (auftrag.leer)
        return false;
    // The snapshot is taken before anything changes, with the input kind and the unfiltered
    // content.
    if (m_textPlusSchnappschuss)
        m_textPlusSchnappschuss(auftrag.eingabeart, auftrag.inhalt.daten);
    const EinfuegeErgebnis e = filterAnwenden(auftrag.inhalt, auftrag.filter, m_form.store());
    // The box is emptied before Text1 is touched; this is the cut half of the move.
    box->setText(QString());
    // Moving to the end and inserting there appends the content two line breaks after the existing
    // text.
    text1->moveCursor(QTextCursor::End);
    text1->setSelText(QStringLiteral("\n\n"));
    // Filtered content is inserted as rich text or plain text, as the filter result says.
    if (e.inhalt.rtf)
        text1->setSelRTF(e.inhalt.daten);
    else
        text1->setSelText(e.inhalt.daten);
    text1->ensureCursorVisible();
    return true;
}

// ---------------------------------------------------------------- side-panel bar

bool EinfuegeTexteController::einfPlus(bool linkeMaustaste)
{
    // " [F2] Einf.+": the filtered paste into the shown box at its caret.
    RichTextBox *box = zweitfensterFeld();
    if (!box)
        return false;
    // The mouse button picks the filter list, and target 0 means the filtered text replaces the
    // box's selection.
    return m_form.EinfuegenGefiltert(EinfPlusFilterliste(linkeMaustaste), 0, box);
}

void EinfuegeTexteController::panelBauen()
{
    // Builds the side panel bar. Each label's object name doubles as the command id it runs,
    // except the "Einf.+" label, which needs the mouse button.
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("Label15"));
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(2, 0, 2, 0);
    l->setSpacing(6);
    struct Knopf
    {
        QString text, id, tipp;
    };
    const QList<Knopf> knoepfe = {
        {QStringLiteral(" Text+ "), QStringLiteral("Label15.TextPlus"),
         QStringLiteral("Inhalt ausschneiden und am Ende des Textes anfügen  [Strg+F12]")},
        {QStringLiteral(" [F1] Kopi.+"), QStringLiteral("Label15.Kopieren"), QStringLiteral("Markierten Text kopieren")},
        {QStringLiteral(" [F2] Einf.+"), QStringLiteral("Label15.Einfuegen"),
         QStringLiteral("Einfügen mit Filter 1  /  Filter 2 mit re. Maustaste")},
        {QStringLiteral(" [F3] Quelle"), QStringLiteral("Label15.Quelle"),
         QStringLiteral("Quelle: Browser-Adresszeile und >Zeit< einfügen")},
    };
    for (const Knopf &k : knoepfe) {
        auto *lb = new Klicklabel(k.text, w);
        lb->setObjectName(k.id);
        lb->setToolTip(k.tipp);
        const QString id = k.id;
        connect(lb, &Klicklabel::geklickt, this, [this, id](Qt::MouseButton b) {
            if (id == QLatin1String("Label15.Einfuegen")) {
                // A left click uses one filter list and any other button the other one.
                einfPlus(b == Qt::LeftButton);
                return;
            }
            m_form.befehle().ausfuehren(id);
        });
        l->addWidget(lb);
    }
    // The quote button is kept in a member so panelAbgleichen() can show or hide it with the
    // Striche command.
    m_zitatKnopf = new Klicklabel(QStringLiteral(" „“ "), w);
    m_zitatKnopf->setObjectName(QStringLiteral("Label15.Striche"));
    m_zitatKnopf->setToolTip(QStringLiteral("''Anführungszeichen''  Einfügen/Entfernen"));
    connect(m_zitatKnopf, &Klicklabel::geklickt, this, [this] { m_form.befehle().ausfuehren(ids::Striche); });
    l->addWidget(m_zitatKnopf);
    l->addStretch(1);
    m_panel = w;
    // The window takes the bar; the visibility is then set once here and again on each
    // second-window change.
    m_form.setPanelBefehle(w);
    panelAbgleichen();
}

void EinfuegeTexteController::panelAbgleichen()
{
    // The quote button is shown exactly when the command table marks the Striche command as
    // visible.
    if (m_zitatKnopf)
        m_zitatKnopf->setVisible(m_form.befehle().sichtbar(ids::Striche));
}

} // namespace km
