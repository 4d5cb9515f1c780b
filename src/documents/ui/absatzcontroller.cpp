/*
 * Connects the paragraph undo store to the main window. Key presses in the document and the
 * scratch pad reach the trigger through the event filter, and the document controller's
 * once-per-second call to sekunde lets the trigger decide which snapshot step to run. Every step
 * goes through ausfuehren, which reads the text position of the focused area and hands it, with
 * the clipboard reader, to SchnappschussAusfuehren. Errors from the store, the Undo page and the
 * background file writes all end in the window's error list. The constructor also builds the "Undo
 * löschen..." button and registers the commands, and the destructor removes the filters and the
 * page hookup again.
 */
#include "documents/ui/absatzcontroller.h"

#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "app/rahmen.h"
#include "base/pfade.h"
#include "documents/aenderung.h"
#include "documents/befehle.h"
#include "documents/undobefehle.h"
#include "documents/undoseite.h"
#include "platform/richtext/richtextbox.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QToolTip>

namespace km {

namespace {

// The clipboard's RTF (empty when it holds none).
QByteArray zwischenablageRtf()
{
    // Both RTF MIME names are tried in order and the first one present wins; without MIME data or
    // RTF the result is empty.
    const QMimeData *m = QApplication::clipboard()->mimeData();
    if (!m)
        return QByteArray();
    for (const QString &typ : {QStringLiteral("text/rtf"), QStringLiteral("application/rtf")})
        if (m->hasFormat(typ))
            return m->data(typ);
    return QByteArray();
}

} // namespace

// Members are initialised in declaration order, and that order matters here: m_speicher is built
// on m_datei, which is created just before it.
AbsatzController::AbsatzController(Rahmen &form, Aenderungsverfolgung &aenderung)
    : m_form(form),
      m_aenderung(aenderung),
      m_datei(Absatzdatei::Pfad(TempOrdner())),
      m_speicher(form.store(), form.uhr(), m_datei),
      m_ausloeser(aenderung)
{
    setObjectName(QStringLiteral("AbsatzController"));
    // The paste keys are recognised in the document and the scratch pad.
    for (RichTextBox *box : {form.Text1(), form.Text1c()})
        if (box)
            box->installEventFilter(this);
    // Typing in the reading room counts towards its snapshots as the
    // document's and the scratch pad's typing does.
    if (RichTextBox *leseraum = form.Text1d()) {
        // Changes made while the box's change guard is set do not count as typing.
        connect(leseraum, &RichTextBox::Change, this, [this, leseraum] {
            if (!leseraum->ChangeGesperrt())
                m_aenderung.setEingabemenge(m_aenderung.eingabemenge() + 1);
        });
    }

    // Created without a parent. The QPointer member turns null if the widget is destroyed
    // elsewhere.
    auto *knopf = new QPushButton(QStringLiteral("Undo löschen..."));
    knopf->setObjectName(QStringLiteral("UndoLoeschen"));
    knopf->setFont(UndoSeite::Schrift());
    knopf->setToolTip(QStringLiteral("Gespeicherte Absätze löschen /  re. Maustaste Undo-Anzahl"));
    knopf->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(knopf, &QPushButton::clicked, this, &AbsatzController::loeschen);
    // The right mouse button asks for the maximum count through the custom context menu signal,
    // not through a menu.
    connect(knopf, &QWidget::customContextMenuRequested, this, &AbsatzController::maximumFragen);
    m_knopf = knopf;
    // The page area gets the button and the callback that fills the Undo page.
    form.setUndoSeite(knopf, [this] { seiteFuellen(); });

    befehleSetzen();
}

AbsatzController::~AbsatzController()
{
    // The filters and the page callback are removed before the button is deleted, so neither
    // events nor page fills reach a controller that is going away.
    for (RichTextBox *box : {m_form.Text1(), m_form.Text1c()})
        if (box)
            box->removeEventFilter(this);
    m_form.setUndoSeite(nullptr, {});
    // Deleting through the QPointer does nothing when the button is already gone.
    delete m_knopf;
}

QPushButton *AbsatzController::knopf() const
{
    return m_knopf;
}

void AbsatzController::befehleSetzen()
{
    Befehlstabelle &t = m_form.befehle();
    const auto seite = [this] { m_form.Umschalten(Seite::Undo); };
    // The "Undo-Seite" command and the submenu row below share the same page switch.
    t.registriere(AbsatzBefehle(), {{ids::mnuUndoSeite, seite}, {ids::mnuUndoEinstellung, [this] { maximumFragen(); }}});
    // "letzte Eingaben, Absätze" of the "Sicherungskopie" submenu.
    t.setzeHandler(ids::mnuSicherungskopieX4, seite);
    // The part is marked as present before the menus are rebuilt, so the rebuild shows its rows.
    t.setzeVorhanden(Teil::Absatzspeicher);
    m_form.menuesNeuAufbauen();
}

// ---------------------------------------------------------------- snapshots

// Textfocus as far as the snapshots care.
Textfeld AbsatzController::fokusFeld() const
{
    const RichTextBox *f = m_form.Textfocus();
    // The f check stops a null focus from matching a text box that is absent and therefore also
    // null.
    if (f && f == m_form.Text1())
        return Textfeld::Dokument;
    if (f && f == m_form.Text1c())
        return Textfeld::Zwischenraum;
    if (f && f == m_form.Text1d())
        return Textfeld::Leseraum;
    return Textfeld::Anderes;
}

// The text area a snapshot reads: the focused control when it is one of the
// typed text areas; nullptr when another control has the focus. While no
// control of the program has the focus (another window is in front), the
// area that had it last.
RichTextBox *AbsatzController::fokusBox() const
{
    QWidget *w = QApplication::focusWidget();
    // While no widget of the program has the focus, the form's last text focus is used.
    if (!w)
        return m_form.Textfocus();
    for (RichTextBox *box : {m_form.Text1(), m_form.Text1c(), m_form.Text1d()})
        if (box && w == box)
            return box;
    // Any other focused control gives nullptr, which stelle turns into an empty Textstelle.
    return nullptr;
}

Textstelle AbsatzController::stelle(RichTextBox *box) const
{
    if (!box)
        return {};
    return {box->document(), box->SelStart(), box->SelLength()};
}

Absatzausloeser::Ausfuehrung AbsatzController::ausfuehren(const Absatzausloeser::Auftrag &a, RichTextBox *box)
{
    const Textstelle st = stelle(box);
    const Schrittergebnis r = SchnappschussAusfuehren(m_speicher, a, st, zwischenablageRtf);
    // The label is touched only when a document was read and the maximum is above 0, the same
    // condition inhaltSpeichern checks.
    if (st.doc && m_speicher.maximum() > 0)
        labelNachSchnappschuss(box);
    fehlerMelden(r.fehler);
    return r.ausfuehrung;
}

void AbsatzController::sekunde()
{
    dateifehlerMelden();
    // Background write errors are reported first. The lambda calls fokusBox only when the trigger
    // actually runs a step, so the focus is read at that moment.
    m_ausloeser.sekunde(m_form.panelSichtbar(), fokusFeld(),
                        [this](const Absatzausloeser::Auftrag &a) { return ausfuehren(a, fokusBox()); });
}

void AbsatzController::inhaltSpeichern(const QString &herkunft, const QString &inhalt)
{
    // Nothing is stored when the maximum is 0 or when no typed text area has the focus.
    if (m_speicher.maximum() == 0 || !fokusBox())
        return;
    fehlerMelden(m_speicher.speichern(herkunft, Schnappschuss::inhalt(inhalt)).fehler);
}

void AbsatzController::einfuegeSchnappschuss(QWidget *feld, const QString &art)
{
    auto *box = qobject_cast<RichTextBox *>(feld);
    if (!box)
        return;
    // When the pasted paragraph was taken, the typing count starts again from zero.
    if (ausfuehren({art, false}, box).absatzGenommen)
        m_aenderung.setEingabemenge(0);
}

// The character count label of the lower button bar tells what was taken.
void AbsatzController::labelNachSchnappschuss(RichTextBox *box)
{
    // The label is looked up by object name each time. A hidden or missing label stays as it is.
    QLabel *l = m_form.leistenLabel(QStringLiteral("Label5"));
    if (l && l->isVisible())
        l->setText(UndoLabel(l->text(), box->SelText()));
}

// ---------------------------------------------------------------- the Undo page

void AbsatzController::seiteFuellen()
{
    RichTextBox *ansicht = m_form.Text1b();
    if (!ansicht)
        return;
    QWidget *fenster = m_form.fenster();
    const QString titel = fenster->windowTitle();
    UndoSeite seite(m_form.store(), m_form.dialoge(), m_form.uhr(), m_datei);
    UndoSeite::Rueckmeldung r;
    // The page may retitle the window while it works. The old title is kept in titel for the
    // restore below.
    r.beschriftung = [fenster](const QString &t) { fenster->setWindowTitle(t); };
    r.fortschritt = [this] {
        // Steps through 10, 20, ... 90 and then back to 10: from 90, 90 % 90 + 10 gives 10.
        m_fortschritt = m_fortschritt % 90 + 10;
        m_form.Fortschrittsanzeige(m_fortschritt);
    };
    UndoSeite::Ergebnis e;
    {
        // What the page writes into the view is no input.
        const TagWaechter sperre(*ansicht, QStringLiteral("0"));
        e = seite.fuellen(*ansicht->document(), r);
        if (!e.abgebrochen) {
            ansicht->setBackColor(QToolTip::palette().color(QPalette::ToolTipBase));
            ansicht->moveCursor(QTextCursor::End);
        }
    }
    // The title is restored only when the page actually changed it.
    if (e.beschriftet)
        fenster->setWindowTitle(titel);
    m_form.fortschrittVerbergen();
    fehlerMelden(e.fehler);
}

void AbsatzController::loeschen()
{
    const UndoLoeschenErgebnis r = UndoLoeschen(m_form.dialoge(), m_form.store(), m_datei);
    fehlerMelden(r.fehler);
    // When nothing was deleted, the page stays as it is.
    if (!r.geloescht)
        return;
    if (RichTextBox *ansicht = m_form.Text1b()) {
        // The view is emptied under the same guard before it is filled again from the store.
        const TagWaechter sperre(*ansicht, QStringLiteral("0"));
        ansicht->clear();
    }
    seiteFuellen();
}

void AbsatzController::maximumFragen()
{
    UndoMaximumFragen(m_form.dialoge(), m_form.store());
}

// ---------------------------------------------------------------- errors

void AbsatzController::fehlerMelden(const QString &meldung)
{
    if (!meldung.isEmpty())
        m_form.Fehlerliste(meldung);
}

// Entries the store file could not take (written in the background).
void AbsatzController::dateifehlerMelden()
{
    // Hands on every message the file collected since the last call.
    for (const QString &m : m_datei.fehlerAbholen())
        fehlerMelden(m);
}

bool AbsatzController::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && (o == m_form.Text1() || o == m_form.Text1c()))
        m_ausloeser.taste(*static_cast<QKeyEvent *>(e));
    return QObject::eventFilter(o, e);
}

} // namespace km
