#include "texttools/ui/einfuegencontroller.h"
#include "app/befehlsids.h"

#include "app/befehlstabelle.h"
#include "app/seitenwechsel.h"
#include "app/rahmen.h"
#include "base/dialoge.h"
#include "platform/eingabe.h"
#include "platform/richtext/richtextbox.h"
#include "texttools/befehle.h"
#include "texttools/einfuegen.h"
#include "texttools/filterregel.h"
#include "texttools/htmlnurtext.h"
#include "texttools/ui/dialogfilter.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace km {

namespace {

const QString kArtEinfuegen = QStringLiteral("Einfügen");

// Rows of the table (texttools/befehle.cpp).
QString zeile(int i)
{
    return QStringLiteral("mnuEinfuegenX(%1)").arg(i);
}

bool istTextfeld(const QWidget *w)
{
    return qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
           || qobject_cast<const QLineEdit *>(w);
}

bool nurLesen(const QWidget *w)
{
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return t->isReadOnly();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return p->isReadOnly();
    if (auto *l = qobject_cast<const QLineEdit *>(w))
        return l->isReadOnly();
    return true;
}

// The control's own paste (Ctrl+V).
void gewoehnlichEinfuegen(QWidget *w)
{
    if (auto *t = qobject_cast<QTextEdit *>(w))
        t->paste();
    else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        p->paste();
    else if (auto *l = qobject_cast<QLineEdit *>(w))
        l->paste();
}

// Plain text in place of the selection of any text control.
void textErsetzen(QWidget *w, const QString &text)
{
    if (auto *r = qobject_cast<RichTextBox *>(w)) {
        r->setSelText(text);
    } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
        t->insertPlainText(text);
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
        p->insertPlainText(text);
    } else if (auto *l = qobject_cast<QLineEdit *>(w)) {
        QString einzeilig = text;
        einzeilig.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
        l->insert(einzeilig);
    }
}

} // namespace

void EinfuegenController::bildEinfuegen(RichTextBox &box)
{
    const QMimeData *m = mimeDaten();
    const bool rtf = m && (m->hasFormat(QStringLiteral("text/rtf")) || m->hasFormat(QStringLiteral("application/rtf")));
    const QImage bild = m && m->hasImage() ? qvariant_cast<QImage>(m->imageData()) : QImage();
    if (rtf || bild.isNull()) {
        // RTF brings its pictures along; the control's paste reads it.
        box.paste();
        return;
    }
    // A bare picture: into the document as a resource, which the RTF
    // writer saves as PNG.
    box.setTag(QStringLiteral("1"));
    const QString name = QStringLiteral("einfuegen-bild-%1-%2").arg(QDateTime::currentMSecsSinceEpoch()).arg(++m_bilder);
    box.document()->addResource(QTextDocument::ImageResource, QUrl(name), bild);
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(bild.width());
    f.setHeight(bild.height());
    QTextCursor c = box.textCursor();
    c.insertImage(f);
    box.setTextCursor(c);
}

EinfuegenController::EinfuegenController(Rahmen &form) : QObject(form.fenster()), m_form(form)
{
    Befehlstabelle &t = m_form.befehle();
    t.registriere(EinfuegefilterBefehle());
    const auto gefiltert = [this](int filter) { return [this, filter] { EinfuegenGefiltert(filter, 0); }; };
    t.setzeHandler(ids::Einfuegen, gefiltert(1)); // toolbar word, F2, "E&infügen 1"
    t.setzeHandler(zeile(3), gefiltert(2));
    t.setzeHandler(zeile(5), gefiltert(3));
    t.setzeHandler(zeile(0), [this] { einfuegenNurText(); });
    t.setzeHandler(zeile(6), [this] { einfuegenOhneHtml(); });
    t.setzeHandler(zeile(2), [this] { filterDialogOeffnen(1); });
    t.setzeHandler(zeile(4), [this] { filterDialogOeffnen(2); });
    t.setzeHandler(ids::mnuEinfuegen, [this] {
        if (QWidget *w = zielFeld(); w && !nurLesen(w))
            gewoehnlichEinfuegen(w);
    });

    // Captions and the enabled state, refreshed when "&Bearbeiten" opens.
    t.setzeBeschriftung(zeile(1), [this] { return einfuegen1Beschriftung(ablage()); });
    t.setzeBeschriftung(zeile(2), [] { return filterEinstellungBeschriftung(1); });
    t.setzeBeschriftung(zeile(4), [] { return filterEinstellungBeschriftung(2); });
    t.setzeAktiv(zeile(0), [this] { return nurTextAktiv(ablage()); });

    t.setzeVorhanden(Teil::Einfuegefilter);
    t.setzeVorhanden(Teil::Filterdialog);
    t.setzeVorhanden(Teil::HtmlText);

    // The target of a paste is the text control that had the focus last:
    // opening a menu or pressing a toolbar button must not lose it.
    if (qApp)
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *jetzt) { fokusMerken(jetzt); });
    // Ctrl+T is the shortcut of a menu entry that is enabled only with
    // something on the clipboard: the state follows the clipboard, not only
    // the opening of the menu.
    if (QClipboard *c = QGuiApplication::clipboard())
        connect(c, &QClipboard::dataChanged, this, [this] {
            m_form.menueAktualisieren(ids::mnuBearbeiten);
        });
    m_form.menuesNeuAufbauen();
}

EinfuegenController::~EinfuegenController() = default;

void EinfuegenController::fokusMerken(QWidget *jetzt)
{
    if (jetzt && jetzt->window() == m_form.fenster() && istTextfeld(jetzt))
        m_letztesFeld = jetzt;
}

QWidget *EinfuegenController::zielFeld() const
{
    QWidget *f = QApplication::focusWidget();
    if (f && f->window() == m_form.fenster() && istTextfeld(f))
        return f;
    if (m_letztesFeld && m_letztesFeld->isVisible())
        return m_letztesFeld;
    return nullptr;
}

const QMimeData *EinfuegenController::mimeDaten() const
{
    if (m_quelle)
        return m_quelle();
    const QClipboard *c = QGuiApplication::clipboard();
    return c ? c->mimeData() : nullptr;
}

Zwischenablage EinfuegenController::ablage() const
{
    return zwischenablageLesen(mimeDaten());
}

bool EinfuegenController::zurTextseite(const QString &befehlsId)
{
    // Only while the web page is shown and the list page is hidden.
    if (m_form.seiteaktuell() != Seite::Web)
        return true;
    if (m_form.zweitfensterGezeigt() == 2)
        return true;
    Frage f;
    const Befehl *b = m_form.befehle().finde(befehlsId);
    f.titel = einfuegeTitel(b ? m_form.befehle().aktuellerText(befehlsId).section(u'\t', 0, 0) : QString());
    f.zeilen = {QStringLiteral("Umschalten zur Textseite?")};
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    if (m_form.dialoge().frage(f) != Antwort::OK)
        return false;
    m_form.Umschalten(Seite::Text);
    if (m_form.Text1())
        m_form.Text1()->setFocus();
    m_letztesFeld = m_form.Text1();
    return m_form.seiteaktuell() == Seite::Text;
}

bool EinfuegenController::abbrechenGefragt()
{
    // Pending input is looked for at most every 30 ms: the test delivers
    // the waiting window events, which is too costly for every step.
    const qint64 jetzt = QDateTime::currentMSecsSinceEpoch();
    if (jetzt - m_letztePruefung < 30)
        return false;
    m_letztePruefung = jetzt;
    if (!eingabeAnstehend())
        return false;
    Frage f;
    f.titel = einfuegeTitel(QStringLiteral("Einfügen"));
    f.zeilen = unterbrechungsZeilen();
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    const bool stop = m_form.dialoge().frage(f) != Antwort::OK;
    eingabeZuruecksetzen();
    m_letztePruefung = QDateTime::currentMSecsSinceEpoch();
    return stop;
}

bool EinfuegenController::EinfuegenGefiltert(int filter, int ziel, QWidget *feld)
{
    if (m_laeuft)
        return false;
    const QString befehl = filter == 2 ? zeile(3) : filter == 3 ? zeile(5) : zeile(1);
    if (!zurTextseite(befehl))
        return false;

    const Zwischenablage z = ablage();
    QPointer<RichTextBox> box;
    EinfuegeInhalt inhalt;
    if (ziel == 0) {
        QWidget *w = feld ? feld : zielFeld();
        if (!w)
            w = m_form.Text1();
        box = qobject_cast<RichTextBox *>(w);
        if (!box) {
            // Other controls get their own paste, unfiltered.
            if (w && !nurLesen(w))
                gewoehnlichEinfuegen(w);
            return w != nullptr;
        }
        if (box->isReadOnly())
            return false;
        if (z.hatBildformat()) {
            // Pictures are never filtered.
            bildEinfuegen(*box);
            return true;
        }
        inhalt = EinfuegeInhalt::aus(z);
    } else {
        box = m_form.Text1();
        // The end target takes the RTF; without RTF the plain text, so that
        // a cut scratch pad (" Text+ ") never gets lost.
        inhalt = EinfuegeInhalt::aus(z);
    }
    if (!box || inhalt.daten.isEmpty())
        return false;

    // The target as it stands now; the cursor follows edits made while the
    // filters run (input is delivered while they ask for it).
    const QTextCursor zielCursor = box->textCursor();
    const bool gross = inhalt.daten.size() > 10000;
    m_laeuft = true;
    eingabeZuruecksetzen();
    m_letztePruefung = 0;
    const EinfuegeErgebnis e = filterAnwenden(
        inhalt, filter, m_form.store(), [this] { return abbrechenGefragt(); },
        [this](int p) { m_form.Fortschrittsanzeige(p); });
    m_laeuft = false;
    if (!box) {
        m_form.fortschrittVerbergen();
        return false;
    }

    // A paste is the user's own change: the document counts it.
    box->setTag(QStringLiteral("1"));
    if (ziel == 0) {
        box->setTextCursor(zielCursor);
    } else {
        box->moveCursor(QTextCursor::End);
        box->setSelText(QStringLiteral("\n\n"));
    }
    if (e.inhalt.rtf)
        box->setSelRTF(e.inhalt.daten);
    else
        box->setSelText(e.inhalt.daten);
    if (gross)
        m_form.Fortschrittsanzeige(80);
    // The one place where a paste into a selection is recorded for the
    // paragraph undo store (input kind "Einfügen").
    if (ziel == 0 && m_schnappschuss)
        m_schnappschuss(box, kArtEinfuegen);
    if (gross)
        m_form.fortschrittVerbergen();
    box->ensureCursorVisible();
    return true;
}

QWidget *EinfuegenController::zielOderFrage(const QString &befehlsId)
{
    if (m_laeuft || !zurTextseite(befehlsId))
        return nullptr;
    QWidget *w = zielFeld();
    if (!w) {
        Frage f;
        f.titel = einfuegeTitel(m_form.befehle().finde(befehlsId) ? m_form.befehle().finde(befehlsId)->text
                                                                    : QString());
        f.zeilen = ohneAuswahlZeilen();
        f.knoepfe = Knoepfe::OK;
        f.symbol = Symbol::Information;
        m_form.dialoge().frage(f);
        return nullptr;
    }
    if (nurLesen(w))
        return nullptr;
    return w;
}

bool EinfuegenController::einfuegenNurText()
{
    QWidget *w = zielOderFrage(zeile(0));
    if (!w)
        return false;
    const Zwischenablage z = ablage();
    if (!z.hatText)
        return false;
    if (auto *r = qobject_cast<RichTextBox *>(w))
        r->setTag(QStringLiteral("1"));
    textErsetzen(w, z.text);
    return true;
}

bool EinfuegenController::einfuegenOhneHtml()
{
    QWidget *w = zielOderFrage(zeile(6));
    if (!w)
        return false;
    const Zwischenablage z = ablage();
    const QString text = einfuegen4Text(z);
    if (text.isEmpty())
        return false;
    if (auto *r = qobject_cast<RichTextBox *>(w)) {
        // As RTF: line breaks become paragraphs, everything else is text.
        r->setTag(QStringLiteral("1"));
        r->setSelRTF(QStringLiteral("{\\rtf1\\ansi ") + rtfText(text) + u'}');
        return true;
    }
    textErsetzen(w, text);
    return true;
}

DialogFilter *EinfuegenController::filterDialog() const
{
    return m_dialog;
}

DialogFilter *EinfuegenController::filterDialogOeffnen(int liste)
{
    if (!m_dialog) {
        m_dialog = new DialogFilter(m_form.store(), m_form.dialoge(), m_form.fenster());
        m_dialog->setWindowIcon(m_form.fenster()->windowIcon());
    }
    // Open on the same list: it stays as it is, edits included.
    if (!m_dialog->isVisible() || m_dialog->sektion() != filterSektion(liste))
        m_dialog->starten(filterSektion(liste));
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
    return m_dialog;
}

} // namespace km
