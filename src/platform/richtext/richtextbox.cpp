/*
 * Wraps QTextEdit in a property-style API over the selection, covering text, RTF, character and
 * paragraph formats and tabs, and adds file load and save through the RTF and plain-text readers
 * and writers, search, and key, mouse and focus signals. Every load replaces the whole
 * QTextDocument through neuesDokument. Large inputs are built on a worker thread while LadeSperre
 * blocks input; large documents are then laid out in timed slices by layoutSchritt, during which
 * Ctrl+End and the keys after it wait in m_wartendeTasten. m_kodierung carries the plain-text
 * format from load to save. Hidden join paragraphs between table pieces are stepped over by Tab,
 * caret moves and search.
 */
#include "platform/richtext/richtextbox.h"
#include "platform/richtext/absatzeinzug.h"
#include "platform/richtext/bilderkopie.h"
#include "platform/richtext/rtfparser.h"
#include "platform/richtext/rtftabelle.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QResizeEvent>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextTable>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextList>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>

namespace km {

namespace {

// Twips per pixel, the same factor the indent helpers use: twips(30.0) gives 450, and pixel(450)
// gives 30.0.
constexpr double kTwipsProPixel = 15.0;

// Rounds to the nearest twip, so sizes a fraction of a pixel apart can give the same value: both
// 1.0 px and 1.03 px give 15.
int twips(double px)
{
    return int(std::lround(px * kTwipsProPixel));
}

double pixel(int tw)
{
    return tw / kTwipsProPixel;
}

// Packs modifiers into bits for the key and mouse signals: 1 for Shift, 2 for Ctrl, 4 for Alt.
// Ctrl+Shift gives 3; any other modifier is dropped.
int shiftMaske(Qt::KeyboardModifiers m)
{
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}

// Uses the same bit scheme for buttons: 1 for left, 2 for right, 4 for middle. Other buttons give
// no bit.
int knopfMaske(Qt::MouseButtons b)
{
    return ((b & Qt::LeftButton) ? 1 : 0) | ((b & Qt::RightButton) ? 2 : 0) | ((b & Qt::MiddleButton) ? 4 : 0);
}

QByteArray rtfBytes(const QString &rtf)
{
    // Characters beyond Latin-1 cannot stand raw in RTF: write them as \uN?.
    QByteArray b;
    b.reserve(rtf.size());
    for (QChar c : rtf) {
        const char16_t u = c.unicode();
        if (u <= 0xFF) {
            b += char(u);
        } else {
            b += "\\u";
            b += QByteArray::number(u > 0x7FFF ? int(u) - 65536 : int(u));
            b += '?';
        }
    }
    return b;
}

// Copies the picture resources that a fragment document refers to.
// The list of a neighbour of the inserted blocks at the same level (deeper
// levels between are passed over), when it looks the same.
QTextList *nachbarListe(QTextBlock b, bool rueckwaerts, const QTextList *neu)
{
    // Compares by the list format's indent level, so neighbours of another nesting depth never
    // match.
    const QTextListFormat f = neu->format();
    // Walks block by block away from b. A block outside any list, or in a list shallower than neu,
    // ends the search with nullptr, because the surrounding list is interrupted there.
    for (b = rueckwaerts ? b.previous() : b.next(); b.isValid(); b = rueckwaerts ? b.previous() : b.next()) {
        QTextList *l = b.textList();
        if (!l || l->format().indent() < f.indent())
            return nullptr;
        // Blocks of neu itself and of deeper sublists are passed over, so a nested list between
        // two items does not hide the outer neighbour.
        if (l == neu || l->format().indent() > f.indent())
            continue;
        const QTextListFormat g = l->format();
        // Lists count as alike when style, number prefix and suffix, and the custom marker
        // property all match. Only the first list found at neu's level is compared; a mismatch
        // gives nullptr rather than searching further.
        const bool gleich = g.style() == f.style() && g.numberPrefix() == f.numberPrefix()
                            && g.numberSuffix() == f.numberSuffix()
                            && g.property(rtf::kListeZeichen) == f.property(rtf::kListeZeichen);
        return gleich ? l : nullptr;
    }
    return nullptr;
}

// Inserted list items join the list around them of the same style and level,
// so that a list pasted into a list goes on counting.
void listenAnschliessen(QTextDocument &doc, int von, int bis)
{
    // Holds the lists already handled, including those merged into, so a list is looked at only
    // once even though it spans many blocks.
    QList<QTextList *> erledigt;
    // von and bis are document positions of the inserted text. Every block that starts at or
    // before bis is visited.
    for (QTextBlock b = doc.findBlock(von); b.isValid() && b.position() <= bis; b = b.next()) {
        QTextList *neu = b.textList();
        if (!neu || erledigt.contains(neu))
            continue;
        erledigt.append(neu);
        const QTextBlock erster = neu->item(0);
        const QTextBlock letzter = neu->item(neu->count() - 1);
        if (erster.position() < doc.findBlock(von).position() || letzter.position() > bis)
            continue; // not a list of the inserted text only
        // The list before the inserted one is tried first; the one after is tried only if no list
        // before matches.
        QTextList *ziel = nachbarListe(erster, true, neu);
        if (!ziel)
            ziel = nachbarListe(letzter, false, neu);
        if (!ziel)
            continue;
        // Items are copied out first, because adding a block to ziel takes it out of neu and would
        // shift neu->item(i) while the loop runs.
        QList<QTextBlock> items;
        for (int i = 0; i < neu->count(); ++i)
            items.append(neu->item(i));
        for (const QTextBlock &item : std::as_const(items))
            ziel->add(item); // neu goes away with its last item
        erledigt.append(ziel);
    }
}

} // namespace

// Change is a signal of the box, forwarded straight from textChanged. The zero-interval timer runs
// layoutSchritt on each pass of the event loop for as long as it is active.
RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    // Mouse tracking makes MouseMove fire without a pressed button.
    setMouseTracking(true);
    connect(this, &QTextEdit::textChanged, this, &RichTextBox::Change);
    m_layoutTakt = new QTimer(this);
    m_layoutTakt->setInterval(0);
    connect(m_layoutTakt, &QTimer::timeout, this, &RichTextBox::layoutSchritt);
    // Every caret move goes through fugeUeberspringen, and every edit through fugenPruefen, to
    // keep the join paragraphs between table pieces hidden and off limits.
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::fugeUeberspringen);
    connect(this, &QTextEdit::textChanged, this, &RichTextBox::fugenPruefen);
}

// Keys still queued for the background layout are heap copies made in keyPressEvent and owned by
// the box.
RichTextBox::~RichTextBox()
{
    qDeleteAll(m_wartendeTasten);
}

// --- layout of large documents ------------------------------------------------------

namespace {
// Below this size QTextEdit's own lazy layout is quick enough.
constexpr int kLayoutImHintergrundAb = 100000;
} // namespace

namespace {

// Hidden text stays in the document with its own format; the layout draws
// it with an overlay that leaves it transparent and next to no width.
class VerstecktAusblender final : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    // Runs for each block the highlighter processes. Every fragment whose format has the hidden
    // property gets the invisible overlay, at offsets counted from the block start.
    void highlightBlock(const QString &) override
    {
        const QTextBlock b = currentBlock();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.isValid() && f.charFormat().boolProperty(rtf::kVersteckt))
                setFormat(f.position() - b.position(), f.length(), unsichtbar());
        }
    }

private:
    // Shrinks each hidden character to a 1 pt size with -1 absolute letter spacing, and the
    // transparent foreground hides what is left.
    static QTextCharFormat unsichtbar()
    {
        QTextCharFormat f;
        f.setForeground(Qt::transparent);
        f.setFontPointSize(1);
        f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        f.setFontLetterSpacing(-1);
        return f;
    }
};

} // namespace

// Attaches at most one highlighter to each document. If the current document already has one,
// nothing happens; otherwise one is made only when some format in the document carries the hidden
// flag. It is created with the document as parent, so it goes away with that document.
void RichTextBox::verstecktesAusblenden()
{
    if (m_ausblender && m_ausblender->document() == document())
        return;
    const QList<QTextFormat> formate = document()->allFormats();
    const bool hat = std::any_of(formate.cbegin(), formate.cend(),
                                 [](const QTextFormat &f) { return f.boolProperty(rtf::kVersteckt); });
    if (hat)
        m_ausblender = new VerstecktAusblender(document());
}

bool RichTextBox::LayoutLaeuft() const
{
    return m_layoutTakt->isActive();
}

void RichTextBox::layoutStarten()
{
    verstecktesAusblenden();
    // Below 100000 characters, any running pass is stopped and QTextEdit's own lazy layout is left
    // to do the work. Otherwise the pass starts over at 0, because a new document or a new width
    // voids what was laid out before.
    if (document()->characterCount() < kLayoutImHintergrundAb) {
        m_layoutTakt->stop();
        return;
    }
    m_layoutBis = 0;
    m_layoutTakt->start();
}

// One slice of at most ~12 ms: lays out the blocks after the part done so
// far (QTextEdit would otherwise lay out everything before a far position
// in one go when the caret jumps there).
void RichTextBox::layoutSchritt()
{
    QTextDocument *doc = document();
    QAbstractTextDocumentLayout *lay = doc->documentLayout();
    // The last cursor position. characterCount includes the closing paragraph separator; an empty
    // document gives 0.
    const int ende = std::max(0, doc->characterCount() - 1);
    QElapsedTimer scheibe;
    scheibe.start();
    // Each timer tick works for at most about 12 ms, then returns to the event loop so that
    // painting and input go on between slices.
    while (m_layoutBis < ende && scheibe.elapsed() < 12) {
        QElapsedTimer schritt;
        schritt.start();
        // Aims m_layoutSchritt characters past the part already done. Asking for that block's
        // bounding rect makes the layout lay out every block before it as well.
        const QTextBlock b = doc->findBlock(std::min(ende, m_layoutBis + m_layoutSchritt));
        if (!b.isValid())
            break;
        lay->blockBoundingRect(b);
        // The max with m_layoutBis + 1 makes each step advance by at least one position, even when
        // the block found ends before the mark.
        m_layoutBis = std::max(m_layoutBis + 1, b.position() + b.length());
        // A quick step may have run over blocks QTextEdit's own lazy layout
        // had done already, so the step grows only up to what fresh text
        // costs in about 8 ms (rich text: roughly 0.2 us per character).
        const qint64 ns = schritt.nsecsElapsed();
        // The step doubles when it took under 2 ms and halves above 8 ms, staying between 500 and
        // 40000 characters. For example, 1000 characters done in 1 ms make the next step 2000.
        if (ns < 2000000)
            m_layoutSchritt = std::min(m_layoutSchritt * 2, 40000);
        else if (ns > 8000000)
            m_layoutSchritt = std::max(m_layoutSchritt / 2, 500);
    }
    // Not done yet: the timer stays active, and the next tick goes on from m_layoutBis.
    if (m_layoutBis < ende)
        return;
    m_layoutTakt->stop();
    // The keys that waited for the layout, in their order.
    const QList<QKeyEvent *> tasten = std::exchange(m_wartendeTasten, {});
    // The busy cursor is set only when a key is queued, so it is reset only then.
    if (!tasten.isEmpty())
        viewport()->unsetCursor();
    for (QKeyEvent *e : tasten) {
        // Queued keys go to the base handler, not to keyPressEvent, so KeyDown is not emitted
        // again and they are not queued a second time.
        QTextEdit::keyPressEvent(e);
        delete e;
    }
}

void RichTextBox::resizeEvent(QResizeEvent *e)
{
    // The widths are compared before the base handler runs; a change of height alone starts no new
    // layout.
    const bool breiteNeu = e->size().width() != e->oldSize().width();
    QTextEdit::resizeEvent(e);
    // a new width lays out everything again
    if (breiteNeu && lineWrapMode() == WidgetWidth)
        layoutStarten();
}

// Returns the highest valid cursor position, with the closing paragraph separator left out; an
// empty document gives 0.
int RichTextBox::maxPos() const
{
    return std::max(0, document()->characterCount() - 1);
}

QString RichTextBox::standardFamilie() const
{
    return document()->defaultFont().family();
}

// --- whole content ------------------------------------------------------------

QString RichTextBox::Text() const
{
    return DokumentText(*document(), true);
}

// Replaces the content of the current document as plain text. Unlike the load paths, no new
// document is built and no background thread is used.
void RichTextBox::setText(const QString &text)
{
    setPlainText(text);
    layoutStarten();
}

QString RichTextBox::TextRTF() const
{
    return QString::fromLatin1(RtfSchreiben(*document()));
}

void RichTextBox::setTextRTF(const QString &rtf)
{
    QTextDocument *doc = document();
    // The undo setting is saved before RtfLesen and put back after it, so the document keeps the
    // setting it had, whatever the reader does with it.
    const bool undo = doc->isUndoRedoEnabled();
    // Reads into the current document on this thread, whatever the size, unlike RtfLaden, which
    // builds a new document.
    RtfLesen(rtfBytes(rtf), *doc);
    doc->setUndoRedoEnabled(undo);
    moveCursor(QTextCursor::Start);
    layoutStarten();
    emit Change();
}

void RichTextBox::neuesDokument(std::unique_ptr<QTextDocument> neu)
{
    QTextDocument *doc = neu.release();
    QTextDocument *alt = document();
    // The first document belongs to QTextEdit's inner control, which deletes
    // it on setDocument; documents we set belong to us.
    const bool meins = alt && alt->parent() == this;
    // The box becomes the parent of the new document; the unique_ptr has given up ownership above.
    doc->setParent(this);
    // The old default font carries over, so text without a font of its own looks the same as
    // before.
    if (alt)
        doc->setDefaultFont(alt->defaultFont());
    setDocument(doc);
    // The old document is deleted only if the box set it. deleteLater leaves that to the event
    // loop, after setDocument has switched over.
    if (meins)
        alt->deleteLater();
    moveCursor(QTextCursor::Start);
    // Every replacement ends the same way: caret to the start, layout restarted, Change emitted.
    layoutStarten();
    emit Change();
}

// Reads the whole file into memory first. An open or read failure returns ok false, with a German
// message that names the path and Qt's error text.
LadeErgebnis RichTextBox::LoadFile(const QString &pfad, int art)
{
    LadeErgebnis r;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        r.fehler = QStringLiteral("Die Datei kann nicht geöffnet werden: %1 (%2)").arg(pfad, f.errorString());
        return r;
    }
    const QByteArray daten = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        r.fehler = QStringLiteral("Die Datei kann nicht gelesen werden: %1 (%2)").arg(pfad, f.errorString());
        return r;
    }
    f.close();
    // With rtfText the bytes are decoded as plain text. The detected format is kept in m_kodierung
    // for SaveFile, and any decoding loss becomes the warning, with vollstaendig false.
    if (art == rtfText) {
        const Klartext t = KlartextLesen(daten);
        if (!KlartextLaden(t.text)) {
            r.fehler = QStringLiteral("Laden abgebrochen");
            return r;
        }
        m_kodierung = t.format;
        r.ok = true;
        r.vollstaendig = t.verlust.isEmpty();
        r.warnung = t.verlust;
        return r;
    }
    // Every other art goes through RtfLaden, which replaces the document itself. Input that turns
    // out not to be RTF still loads and still counts as ok.
    const RtfLeseErgebnis erg = RtfLaden(daten);
    if (erg.abgebrochen) {
        r.fehler = QStringLiteral("Laden abgebrochen");
        return r;
    }
    if (!erg.istRtf) {
        // not RTF: shown as plain text, remembered like a text file
        m_kodierung = KlartextLesen(daten).format;
    }
    r.ok = true;
    r.vollstaendig = erg.vollstaendig;
    r.warnung = erg.warnung;
    return r;
}

namespace {

// While a large document is built on a worker thread the window keeps
// painting, but no input reaches it (no second load, no typing into the old
// text); Esc asks the reading to stop. The Esc release that follows a stop
// is swallowed as well, so it does not go on to the window's Esc key.
class LadeSperre : public QObject
{
public:
    // Installed on the application, so it sees events for every window and widget, not only this
    // box.
    explicit LadeSperre(std::atomic<bool> &stop) : m_stop(stop) { qApp->installEventFilter(this); }
    ~LadeSperre() override { qApp->removeEventFilter(this); }

    // The load is over: gone now, or once the Esc key is up again.
    void beenden()
    {
        // With no Esc pressed, the filter goes at once. After a stop it switches to trailing mode,
        // where only the Esc release is taken.
        if (!m_escGedrueckt) {
            delete this;
            return;
        }
        m_nachlauf = true;
        // The 3000 ms limit covers the case where the release already came during loading and was
        // swallowed then. The timer is bound to this object, so it is dropped if the release
        // arrives first and deletes the filter.
        QTimer::singleShot(3000, this, [this] { delete this; });
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        const bool esc = (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
                         && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape;
        // In trailing mode only a non-repeating Esc release is blocked. Deletion waits for a
        // zero-delay timer instead of happening inside the event dispatch that called this filter.
        if (m_nachlauf) {
            if (esc && e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent *>(e)->isAutoRepeat()) {
                QTimer::singleShot(0, this, [this] { delete this; });
                return true;
            }
            return QObject::eventFilter(o, e);
        }
        // Every key press is swallowed. Esc also sets the shared stop flag, which the reader sees
        // through its progress callback.
        switch (e->type()) {
        case QEvent::KeyPress:
            if (esc) {
                m_escGedrueckt = true;
                m_stop = true;
            }
            return true;
        // These events are dropped for every object, window close requests included. Paint, timer,
        // resize and mouse-move events pass, so the window stays drawn.
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Close:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::InputMethod:
            return true;
        default:
            return QObject::eventFilter(o, e);
        }
    }

private:
    // Refers to Abbruch::stop inside dokumentBauen. In trailing mode the filter can outlive that
    // frame, but it no longer writes the flag then.
    std::atomic<bool> &m_stop;
    bool m_escGedrueckt = false;
    bool m_nachlauf = false;
};

// From this size on a document is built on a worker thread.
constexpr qsizetype kHintergrundAb = 512 * 1024;

} // namespace

std::unique_ptr<QTextDocument> RichTextBox::dokumentBauen(qsizetype groesse,
                                                          const std::function<void(QTextDocument &, Abbruch &)> &bauen,
                                                          const std::function<void(int)> &fortschritt)
{
    Abbruch abbruch;
    // Below 512 KiB the document is built right here on the GUI thread, with no input lock and no
    // progress reports; stop stays false.
    if (groesse < kHintergrundAb) {
        auto doc = std::make_unique<QTextDocument>();
        bauen(*doc, abbruch);
        return doc;
    }
    // The document is created on the worker, so the worker itself moves it to the GUI thread
    // before it ends; only the owning thread may call moveToThread.
    QThread *gui = thread();
    std::unique_ptr<QTextDocument> doc;
    QEventLoop schleife;
    auto *sperre = new LadeSperre(abbruch.stop);
    // The worker captures locals by reference. This frame stays in place until the worker has
    // finished, because exec and wait below block here.
    const std::unique_ptr<QThread> arbeiter(QThread::create([&] {
        doc = std::make_unique<QTextDocument>();
        bauen(*doc, abbruch);
        doc->moveToThread(gui);
    }));
    connect(arbeiter.get(), &QThread::finished, &schleife, &QEventLoop::quit);
    QTimer takt;
    int gemeldet = -1;
    // Polls the atomic percentage every 50 ms and reports only changes. fortschritt therefore
    // always runs on the GUI thread, never on the worker.
    connect(&takt, &QTimer::timeout, &schleife, [&] {
        const int p = abbruch.prozent;
        if (p != gemeldet && fortschritt) {
            gemeldet = p;
            fortschritt(p);
        }
    });
    // 0 is reported at once, so a listener sees the start before the first tick.
    if (fortschritt) {
        gemeldet = 0;
        fortschritt(0);
    }
    takt.start(50);
    arbeiter->start();
    // The finished signal is queued to this thread: it cannot get lost
    // before the loop runs.
    schleife.exec();
    // The loop has ended on finished, so wait returns almost at once. It joins the worker before
    // doc and the stop flag are read here.
    arbeiter->wait();
    // Input stays blocked up to this point. beenden may keep the filter a little longer, to catch
    // the Esc release.
    sperre->beenden();
    // After a stop, whatever was built is thrown away: returning nullptr lets doc's unique_ptr
    // delete the partial document.
    if (abbruch.stop)
        return nullptr;
    return doc;
}

RtfLeseErgebnis RichTextBox::RtfLaden(const QByteArray &daten, const std::function<void(int)> &fortschritt)
{
    RtfLeseErgebnis erg;
    std::unique_ptr<QTextDocument> doc = dokumentBauen(daten.size(), [&](QTextDocument &d, Abbruch &a) {
        RtfLeseOptionen o;
        // Stores the percentage for the GUI timer, and returns false once Esc has set stop.
        o.fortschritt = [&a](int p) {
            a.prozent = p;
            return !a.stop;
        };
        erg = RtfLesen(daten, d, o);
    }, fortschritt);
    // A stop seen by dokumentBauen and a reader that ended early both count as aborted. The
    // current document is then left untouched.
    if (!doc || erg.abgebrochen) {
        erg.abgebrochen = true;
        return erg;
    }
    neuesDokument(std::move(doc));
    return erg;
}

bool RichTextBox::KlartextLaden(const QString &text, const std::function<void(int)> &fortschritt)
{
    // The size passed is the byte size of the UTF-16 text, so a string of 300000 characters
    // (600000 bytes) is built in the background.
    std::unique_ptr<QTextDocument> doc = dokumentBauen(text.size() * 2, [&](QTextDocument &d, Abbruch &) {
        // Undo is off while filling, so the loaded text is not an undoable step, and modified is
        // cleared so a freshly loaded text counts as unchanged. The Abbruch is not consulted: Esc
        // cannot cut setPlainText short, but dokumentBauen still drops the result and false comes
        // back.
        d.setUndoRedoEnabled(false);
        d.setPlainText(text);
        d.setUndoRedoEnabled(true);
        d.setModified(false);
    }, fortschritt);
    if (!doc)
        return false;
    neuesDokument(std::move(doc));
    return true;
}

LadeErgebnis RichTextBox::SaveFile(const QString &pfad, int art)
{
    LadeErgebnis r;
    // format starts as the remembered format and is stored back only after a successful write, so
    // whatever KlartextSchreiben leaves in it is what the next save uses.
    Textformat format = m_kodierung;
    QString hinweis;
    const QByteArray daten = art == rtfText ? KlartextSchreiben(Text(), format, &hinweis) : RtfSchreiben(*document());
    QSaveFile f(pfad);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(daten) != daten.size() || !f.commit()) {
        r.fehler = QStringLiteral("Die Datei kann nicht gespeichert werden: %1 (%2)").arg(pfad, f.errorString());
        return r;
    }
    r.ok = true;
    m_kodierung = format;
    // A note from the plain-text writer marks the save as incomplete, but it still counts as done.
    if (!hinweis.isEmpty()) {
        r.vollstaendig = false;
        r.warnung = hinweis;
    }
    return r;
}

// --- selection -------------------------------------------------------------------

int RichTextBox::SelStart() const
{
    return textCursor().selectionStart();
}

// Collapses any selection to a caret. Out-of-range values are clamped, so -5 becomes 0.
void RichTextBox::setSelStart(int pos)
{
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(pos, 0, maxPos()));
    setTextCursor(c);
}

int RichTextBox::SelLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

// Rebuilds the selection forward from its start, whichever end held the anchor. A negative length
// counts as 0, and the end is clamped to maxPos.
void RichTextBox::setSelLength(int laenge)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    c.setPosition(std::clamp(start + std::max(0, laenge), 0, maxPos()), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

// selectedText puts U+2029 between paragraphs and U+2028 at line breaks; both are returned as \n.
QString RichTextBox::SelText() const
{
    QString t = textCursor().selectedText();
    t.replace(QChar(0x2029), QLatin1Char('\n'));
    t.replace(QChar(0x2028), QLatin1Char('\n'));
    return t;
}

void RichTextBox::setSelText(const QString &text)
{
    QTextCursor c = textCursor();
    QTextCharFormat f = c.charFormat();
    // With a selection, the format comes from just after its start, that of its first character,
    // since the cursor's own format is that of the character before the selection.
    if (c.hasSelection()) {
        QTextCursor k(document());
        k.setPosition(c.selectionStart() + 1);
        f = k.charFormat();
    }
    // An image format is not carried onto the new text; it gets an empty format instead.
    if (f.isImageFormat())
        f = QTextCharFormat();
    QString t = text;
    // Each CRLF becomes a single \n, so one Windows line break makes one paragraph break rather
    // than two characters.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Removing the selection and inserting the text form a single undo step.
    c.beginEditBlock();
    c.removeSelectedText();
    c.insertText(t, f);
    c.endEditBlock();
    setTextCursor(c);
}

QString RichTextBox::SelRTF() const
{
    const QTextCursor c = textCursor();
    return QString::fromLatin1(RtfSchreiben(*document(), c.selectionStart(), c.selectionEnd()));
}

void RichTextBox::setSelRTF(const QString &rtf)
{
    QTextDocument teil;
    RtfLeseOptionen o;
    o.fragment = true;
    const RtfLeseErgebnis r = RtfLesen(rtfBytes(rtf), teil, o);
    // Text that does not read as RTF is inserted as plain text, exactly as given.
    if (!r.istRtf) {
        setSelText(rtf);
        return;
    }
    // Pictures are copied into this document before the fragment goes in. teil is both the moving
    // piece and the document its pictures come from.
    BilderUebernehmen(teil, teil, *document());
    QTextCursor c = textCursor();
    c.beginEditBlock();
    // Taken before the removal: this is where the inserted text will begin.
    const int start = c.selectionStart();
    c.removeSelectedText();
    c.insertFragment(QTextDocumentFragment(&teil));
    // insertFragment keeps the format of the paragraph it starts in; the
    // first paragraph of the fragment brings its own.
    const QTextBlockFormat erster = teil.begin().blockFormat();
    QTextCursor k(document());
    k.setPosition(start);
    QTextBlockFormat bf = erster;
    // The first paragraph's format is applied only when neither side is a list item, so list
    // membership and list indents are not overwritten.
    if (teil.begin().textList() == nullptr && k.block().textList() == nullptr)
        k.setBlockFormat(bf);
    // A fragment that begins with a list item, inserted at the start of a
    // paragraph, gets an empty paragraph before it from Qt: not ours.
    if (const QTextBlock leer = document()->findBlock(start); start > 0 && leer.position() == start
        && leer.length() == 1 && teil.begin().length() > 1 && teil.begin().textList()) {
        // Selecting from start - 1 to start takes the separator before the empty block; removing
        // it merges that block into the paragraph before it.
        k.setPosition(start - 1);
        k.setPosition(start, QTextCursor::KeepAnchor);
        k.removeSelectedText();
    }
    // c has been shifted by the document along with the edits, so its position is the end of the
    // inserted text even after the removal above.
    listenAnschliessen(*document(), start, c.position());
    c.endEditBlock();
    // Pasted RTF may bring the first hidden text into the document, so the overlay check runs
    // again.
    verstecktesAusblenden();
    setTextCursor(c);
}

// --- character format --------------------------------------------------------------

template<typename F>
QVariant RichTextBox::zeichenWert(F wert) const
{
    // Returns the value wert gives if it is the same over the whole selection, or an invalid
    // QVariant as soon as two fragments differ. Without a selection it uses the format for the
    // next typed text.
    const QTextCursor c = textCursor();
    if (!c.hasSelection())
        return wert(c.charFormat());
    const int s = c.selectionStart();
    const int e = c.selectionEnd();
    QVariant ergebnis;
    bool erster = true;
    for (QTextBlock b = document()->findBlock(s); b.isValid() && b.position() < e; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            // Fragments that only touch the selection at an edge are skipped. A fragment partly
            // inside counts in full.
            if (fr.position() + fr.length() <= s || fr.position() >= e)
                continue;
            const QVariant v = wert(fr.charFormat());
            if (erster) {
                ergebnis = v;
                erster = false;
            } else if (v != ergebnis) {
                return QVariant();
            }
        }
    }
    if (erster) // only paragraph marks selected
        return wert(c.charFormat());
    return ergebnis;
}

// Merges the format, so only properties set in f change. Without a selection, the change goes to
// the format of the next typed text.
void RichTextBox::zeichenAendern(const QTextCharFormat &f)
{
    QTextCursor c = textCursor();
    if (c.hasSelection())
        c.mergeCharFormat(f);
    else
        mergeCurrentCharFormat(f);
}

QVariant RichTextBox::SelFontName() const
{
    const QString standard = standardFamilie();
    // FontFamilies takes priority over the single FontFamily. With neither set, the document's
    // default family is reported, so unformatted text compares equal to text set to that family.
    return zeichenWert([&](const QTextCharFormat &f) {
        const QStringList l = f.property(QTextFormat::FontFamilies).toStringList();
        if (!l.isEmpty() && !l.first().isEmpty())
            return QVariant(l.first());
        const QString fam = f.property(QTextFormat::FontFamily).toString();
        return QVariant(fam.isEmpty() ? standard : fam);
    });
}

void RichTextBox::setSelFontName(const QString &name)
{
    QTextCharFormat f;
    f.setFontFamilies({name});
    zeichenAendern(f);
}

QVariant RichTextBox::SelFontSize() const
{
    const double standard = document()->defaultFont().pointSizeF();
    return zeichenWert([&](const QTextCharFormat &f) {
        // A size of 0 or less means unset, and the document's default point size is reported
        // instead.
        return QVariant(f.fontPointSize() > 0 ? f.fontPointSize() : standard);
    });
}

void RichTextBox::setSelFontSize(double punkte)
{
    if (punkte <= 0)
        return;
    QTextCharFormat f;
    f.setFontPointSize(punkte);
    zeichenAendern(f);
}

QVariant RichTextBox::SelBold() const
{
    // Weights from DemiBold up count as bold, while setSelBold writes only Bold or Normal.
    return zeichenWert([](const QTextCharFormat &f) { return QVariant(f.fontWeight() >= QFont::DemiBold); });
}

void RichTextBox::setSelBold(bool an)
{
    QTextCharFormat f;
    f.setFontWeight(an ? QFont::Bold : QFont::Normal);
    zeichenAendern(f);
}

QVariant RichTextBox::SelItalic() const
{
    return zeichenWert([](const QTextCharFormat &f) { return QVariant(f.fontItalic()); });
}

void RichTextBox::setSelItalic(bool an)
{
    QTextCharFormat f;
    f.setFontItalic(an);
    zeichenAendern(f);
}

QVariant RichTextBox::SelUnderline() const
{
    return zeichenWert([](const QTextCharFormat &f) { return QVariant(f.fontUnderline()); });
}

void RichTextBox::setSelUnderline(bool an)
{
    QTextCharFormat f;
    f.setFontUnderline(an);
    zeichenAendern(f);
}

QVariant RichTextBox::SelStrikeThru() const
{
    return zeichenWert([](const QTextCharFormat &f) { return QVariant(f.fontStrikeOut()); });
}

void RichTextBox::setSelStrikeThru(bool an)
{
    QTextCharFormat f;
    f.setFontStrikeOut(an);
    zeichenAendern(f);
}

QVariant RichTextBox::SelColor() const
{
    // Text without a foreground brush reports black rather than invalid, so it compares equal to
    // text that is explicitly black.
    return zeichenWert([](const QTextCharFormat &f) {
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            return QVariant(f.foreground().color());
        return QVariant(QColor(Qt::black));
    });
}

void RichTextBox::setSelColor(const QColor &farbe)
{
    QTextCharFormat f;
    f.setForeground(farbe);
    zeichenAendern(f);
}

QVariant RichTextBox::SelBackColor() const
{
    return zeichenWert([](const QTextCharFormat &f) {
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            return QVariant(f.background().color());
        // No background gives an invalid QColor, the same value that setSelBackColor takes as a
        // request to remove it.
        return QVariant(QColor());
    });
}

void RichTextBox::setSelBackColor(const QColor &farbe)
{
    if (farbe.isValid()) {
        QTextCharFormat f;
        f.setBackground(farbe);
        zeichenAendern(f);
        return;
    }
    // remove the background: fragment by fragment
    QTextCursor c = textCursor();
    // Without a selection, the current format is replaced rather than merged, because a merge
    // cannot take a property away.
    if (!c.hasSelection()) {
        QTextCharFormat f = c.charFormat();
        f.clearBackground();
        setCurrentCharFormat(f);
        return;
    }
    const int s = c.selectionStart();
    const int e = c.selectionEnd();
    c.beginEditBlock();
    // The ranges are collected before anything changes, because setCharFormat splits and joins
    // fragments and would upset the iteration.
    QList<QPair<int, int>> stuecke;
    for (QTextBlock b = document()->findBlock(s); b.isValid() && b.position() < e; b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const int a = std::max(s, fr.position());
            const int z = std::min(e, fr.position() + fr.length());
            if (a < z && fr.charFormat().hasProperty(QTextFormat::BackgroundBrush))
                stuecke.append({a, z});
        }
    // Each range lies within one fragment, so its characters share a format. Reading it at a + 1
    // gives that format; with the background cleared, it replaces the range's format.
    for (const auto &[a, z] : stuecke) {
        QTextCursor k(document());
        k.setPosition(a);
        k.setPosition(z, QTextCursor::KeepAnchor);
        QTextCharFormat f = k.charFormat();
        QTextCursor k1(document());
        k1.setPosition(a + 1);
        f = k1.charFormat();
        f.clearBackground();
        k.setCharFormat(f);
    }
    c.endEditBlock();
}

// --- paragraph format --------------------------------------------------------------

template<typename F>
QVariant RichTextBox::absatzWert(F wert) const
{
    // Compares wert over every block, from the one holding the selection start to the one holding
    // its end. Any difference gives an invalid QVariant.
    const QTextCursor c = textCursor();
    QTextBlock b = document()->findBlock(c.selectionStart());
    const QTextBlock letzter = document()->findBlock(c.selectionEnd());
    const QVariant erster = wert(b);
    while (b.isValid() && b != letzter) {
        b = b.next();
        if (b.isValid() && wert(b) != erster)
            return QVariant();
    }
    return erster;
}

template<typename F>
void RichTextBox::absatzAendern(F aendern)
{
    // Every block of the selection changes inside one edit block, so the change is a single undo
    // step. aendern gets the current format and the block, for list-aware indents.
    QTextCursor c = textCursor();
    c.beginEditBlock();
    QTextBlock b = document()->findBlock(c.selectionStart());
    const QTextBlock letzter = document()->findBlock(c.selectionEnd());
    while (b.isValid()) {
        QTextCursor k(b);
        QTextBlockFormat f = b.blockFormat();
        aendern(f, b);
        k.setBlockFormat(f);
        if (b == letzter)
            break;
        b = b.next();
    }
    c.endEditBlock();
}

QVariant RichTextBox::SelAlignment() const
{
    return absatzWert([](const QTextBlock &b) {
        const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        // Right is 1 and center is 2; anything else, justify included, is 0.
        return QVariant((a & Qt::AlignRight) ? 1 : (a & Qt::AlignHCenter) ? 2 : 0);
    });
}

void RichTextBox::setSelAlignment(int ausrichtung)
{
    absatzAendern([&](QTextBlockFormat &f, const QTextBlock &) {
        // AlignAbsolute keeps left and right from swapping in right-to-left text. Any value other
        // than the right and center constants sets left.
        f.setAlignment(ausrichtung == rtfRight    ? Qt::AlignRight | Qt::AlignAbsolute
                       : ausrichtung == rtfCenter ? Qt::AlignHCenter
                                                  : Qt::AlignLeft | Qt::AlignAbsolute);
    });
}

QVariant RichTextBox::SelIndent() const
{
    return absatzWert([](const QTextBlock &b) {
        // The value is where the first line starts, \li plus \fi: \li 720 with \fi -360 reports
        // 360.
        const rtf::Einzug e = rtf::AbsatzEinzug(b);
        return QVariant(int(e.links + e.erste));
    });
}

void RichTextBox::setSelIndent(int tw)
{
    absatzAendern([&](QTextBlockFormat &f, const QTextBlock &b) {
        const rtf::Einzug e = rtf::AbsatzEinzug(b);
        // Moves the whole paragraph so its first line lands at tw and the other lines keep their
        // offset: with \fi -360, a tw of 1000 sets \li 1360.
        rtf::SetzeAbsatzEinzug(f, b, {tw - e.erste, e.erste});
    });
}

QVariant RichTextBox::SelHangingIndent() const
{
    // The hanging indent is -\fi, the distance by which the other lines stand right of the first.
    return absatzWert([](const QTextBlock &b) { return QVariant(int(-rtf::AbsatzEinzug(b).erste)); });
}

void RichTextBox::setSelHangingIndent(int tw)
{
    absatzAendern([&](QTextBlockFormat &f, const QTextBlock &b) {
        const rtf::Einzug e = rtf::AbsatzEinzug(b);
        // Keeps the first line where it is and moves the rest: a first line at 360 with a tw of
        // 360 gives \li 720 and \fi -360.
        rtf::SetzeAbsatzEinzug(f, b, {e.links + e.erste + tw, -tw});
    });
}

QVariant RichTextBox::SelRightIndent() const
{
    return absatzWert([](const QTextBlock &b) { return QVariant(twips(b.blockFormat().rightMargin())); });
}

void RichTextBox::setSelRightIndent(int tw)
{
    absatzAendern([&](QTextBlockFormat &f, const QTextBlock &) { f.setRightMargin(pixel(tw)); });
}

QVariant RichTextBox::SelBullet() const
{
    return absatzWert([](const QTextBlock &b) { return QVariant(b.textList() != nullptr); });
}

void RichTextBox::setSelBullet(bool an)
{
    // When turning on, consecutive paragraphs not yet in a list join one new disc list created at
    // the first of them; paragraphs already in a list stay in theirs. When turning off, each item
    // leaves its list.
    QTextCursor c = textCursor();
    c.beginEditBlock();
    QTextBlock b = document()->findBlock(c.selectionStart());
    const QTextBlock letzter = document()->findBlock(c.selectionEnd());
    QTextList *liste = nullptr;
    while (b.isValid()) {
        if (an) {
            if (!b.textList()) {
                if (!liste) {
                    QTextCursor k(b);
                    QTextListFormat lf;
                    lf.setStyle(QTextListFormat::ListDisc);
                    // Level 1 means one indentWidth is added to the left edge, and AbsatzEinzug
                    // counts it in.
                    lf.setIndent(1);
                    liste = k.createList(lf);
                } else {
                    liste->add(b);
                }
                // With a bullet indent set, the text edge moves right by m_bulletIndent from where
                // it stands with the list level, and the first line hangs back by the same amount:
                // \li 600 with a bullet indent of 360 gives \li 960 and \fi -360.
                if (m_bulletIndent) {
                    QTextCursor k(b);
                    QTextBlockFormat f = b.blockFormat();
                    const rtf::Einzug e = rtf::AbsatzEinzug(b);
                    rtf::SetzeAbsatzEinzug(f, b, {e.links + m_bulletIndent, -m_bulletIndent});
                    k.setBlockFormat(f);
                }
            }
        } else if (QTextList *l = b.textList()) {
            l->remove(b);
            QTextCursor k(b);
            QTextBlockFormat f = b.blockFormat();
            // The block's own indent level is reset to 0, so the paragraph does not keep an indent
            // from the list it left.
            f.setIndent(0);
            k.setBlockFormat(f);
        }
        if (b == letzter)
            break;
        b = b.next();
    }
    c.endEditBlock();
}

void RichTextBox::setBulletIndent(int tw)
{
    // Negative values count as 0, which turns the extra bullet indent off in setSelBullet.
    m_bulletIndent = std::max(0, tw);
}

QVariant RichTextBox::SelTabCount() const
{
    return absatzWert([](const QTextBlock &b) { return QVariant(int(b.blockFormat().tabPositions().size())); });
}

void RichTextBox::setSelTabCount(int anzahl)
{
    // A paragraph has at most 64 tab stops; the same limit holds in setSelTabs.
    anzahl = std::clamp(anzahl, 0, 64);
    absatzAendern([&](QTextBlockFormat &f, const QTextBlock &) {
        QList<QTextOption::Tab> tabs = f.tabPositions();
        while (tabs.size() > anzahl)
            tabs.removeLast();
        // Missing stops are added every 720 twips (48 px) after the last one: from none, a count
        // of 3 gives stops at 720, 1440 and 2160 twips.
        while (tabs.size() < anzahl) {
            const double letzte = tabs.isEmpty() ? 0 : tabs.last().position;
            tabs.append(QTextOption::Tab(letzte + pixel(720), QTextOption::LeftTab));
        }
        f.setTabPositions(tabs);
    });
}

QVariant RichTextBox::SelTabs(int index) const
{
    return absatzWert([&](const QTextBlock &b) {
        const QList<QTextOption::Tab> tabs = b.blockFormat().tabPositions();
        // An index beyond a paragraph's stops reports 0 rather than an invalid value, so
        // paragraphs that lack the stop compare equal.
        return index >= 0 && index < tabs.size() ? QVariant(twips(tabs.at(index).position)) : QVariant(0);
    });
}

void RichTextBox::setSelTabs(int index, int tw)
{
    // Indices outside 0 to 63 are ignored.
    if (index < 0 || index >= 64)
        return;
    absatzAendern([&](QTextBlockFormat &f, const QTextBlock &) {
        QList<QTextOption::Tab> tabs = f.tabPositions();
        // Stops up to the index are filled in every 720 twips first, so setting index 2 on a
        // paragraph without tabs also creates stops at 720 and 1440 twips.
        while (tabs.size() <= index)
            tabs.append(QTextOption::Tab(tabs.isEmpty() ? pixel(720) : tabs.last().position + pixel(720), QTextOption::LeftTab));
        tabs[index].position = pixel(tw);
        f.setTabPositions(tabs);
    });
}

// --- search and navigation -----------------------------------------------------------

int RichTextBox::Find(const QString &text, int start, int ende, int optionen)
{
    // Returns the start position of the match, or -1 when nothing is found or the text is empty.
    // The match must end at or before ende, and a negative or too-large ende means the end of the
    // document.
    if (text.isEmpty())
        return -1;
    const int max = maxPos();
    start = std::clamp(start, 0, max);
    if (ende < 0 || ende > max)
        ende = max;
    const bool ganzesWort = optionen & rtfWholeWord;
    const Qt::CaseSensitivity cs = (optionen & rtfMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QString suche = text;
    // Each line break becomes a single \n, so "a\r\nb" and "a\rb" both search for "a\nb".
    suche.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    suche.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    int gefunden = -1;
    int laenge = int(suche.size());
    const auto istWortzeichen = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    // a tab may stand between two table cells: searched in the plain text
    if (!suche.contains(QLatin1Char('\n')) && !suche.contains(QLatin1Char('\t'))) {
        // Single-line text goes through QTextDocument::find, which works on document positions
        // directly and needs no mapping.
        QTextDocument::FindFlags flags;
        if (cs == Qt::CaseSensitive)
            flags |= QTextDocument::FindCaseSensitively;
        if (ganzesWort)
            flags |= QTextDocument::FindWholeWords;
        QTextCursor c(document());
        c.setPosition(start);
        const QTextCursor treffer = document()->find(suche, c, flags);
        // A match that ends beyond ende counts as none; no earlier match is searched for.
        if (!treffer.isNull() && treffer.selectionEnd() <= ende)
            gefunden = treffer.selectionStart();
    } else {
        // the hidden paragraphs joining the pieces of a long table are no
        // text: searched without them, found places mapped back
        const QString voll = DokumentTextPositionsgleich(*document());
        std::vector<int> fugen; // their positions, less the joins before each
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
            if (rtf::istFuge(b))
                fugen.push_back(b.position() - int(fugen.size()));
        QString t = voll;
        // Removed from the back so earlier indices stay valid; fugen[k] + k is the join's original
        // position again.
        for (std::size_t k = fugen.size(); k-- > 0;)
            t.remove(fugen[k] + int(k), 1);
        // davor(p) counts the joins at or before p in the reduced text, which is how far p moves
        // when mapped back: with 10 and 19 stored, reduced position 15 maps to 16.
        const auto davor = [&fugen](int p) { return int(std::upper_bound(fugen.begin(), fugen.end(), p) - fugen.begin()); };
        // Maps a document position into the reduced text by subtracting the joins before it:
        // position 21, with joins at 10 and 20, becomes 19.
        const auto ohneFugen = [&](int pos) {
            int k = 0;
            while (k < int(fugen.size()) && fugen[k] + k < pos)
                ++k;
            return pos - k;
        };
        int p = ohneFugen(start);
        const int bis = ohneFugen(ende);
        // Searches the reduced text; a match must end by the mapped ende.
        while ((p = int(t.indexOf(suche, p, cs))) >= 0 && p + suche.size() <= bis) {
            // The whole-word test is done by hand: letters, digits and _ count as word characters
            // on both sides.
            const bool links = p == 0 || !istWortzeichen(t.at(p - 1));
            const bool rechts = p + suche.size() >= t.size() || !istWortzeichen(t.at(p + suche.size()));
            if (!ganzesWort || (links && rechts)) {
                gefunden = p + davor(p);
                const int letztes = int(p + suche.size() - 1);
                // Both ends are mapped back, so a match that spans a join also covers it in the
                // document and is one character longer.
                laenge = letztes + davor(letztes) + 1 - gefunden;
                break;
            }
            // The next search starts one character on, so overlapping matches are tried as well.
            ++p;
        }
    }
    // With rtfNoHighlight the position is only returned; otherwise the match is selected.
    if (gefunden >= 0 && !(optionen & rtfNoHighlight)) {
        QTextCursor c = textCursor();
        c.setPosition(gefunden);
        c.setPosition(gefunden + laenge, QTextCursor::KeepAnchor);
        setTextCursor(c);
    }
    return gefunden;
}

void RichTextBox::Span(const QString &zeichen, bool vorwaerts, bool negate)
{
    QString menge = zeichen;
    // A set with \r or \n also takes Qt's paragraph and line separators, since characterAt returns
    // those at breaks.
    if (menge.contains(QLatin1Char('\r')) || menge.contains(QLatin1Char('\n')))
        menge += QChar(0x2029) + QString(QChar(0x2028));
    const QTextDocument *doc = document();
    // negate flips the test: the span then runs over characters that are not in the set.
    const auto passt = [&](int pos) { return menge.contains(doc->characterAt(pos)) != negate; };
    QTextCursor c = textCursor();
    const int s = c.selectionStart();
    const int e = c.selectionEnd();
    const int max = maxPos();
    // Forward extends the selection end, with the start as anchor. Backward extends the start,
    // with the end as anchor, so the caret ends at the front.
    if (vorwaerts) {
        int p = e;
        while (p < max && passt(p))
            ++p;
        c.setPosition(s);
        c.setPosition(p, QTextCursor::KeepAnchor);
    } else {
        int p = s;
        while (p > 0 && passt(p - 1))
            --p;
        c.setPosition(e);
        c.setPosition(p, QTextCursor::KeepAnchor);
    }
    setTextCursor(c);
}

int RichTextBox::GetLineFromChar(int pos) const
{
    const QTextBlock b = document()->findBlock(std::clamp(pos, 0, maxPos()));
    if (!b.isValid())
        return 0;
    document()->documentLayout()->blockBoundingRect(b); // lays out up to this block
    const QTextLayout *l = b.layout();
    int zeile = 0;
    if (l && l->lineCount() > 0) {
        const QTextLine line = l->lineForTextPosition(pos - b.position());
        zeile = line.isValid() ? line.lineNumber() : 0;
    }
    // A negative firstLineNumber falls back to the block number, which counts each paragraph
    // before as one line.
    const int erste = b.firstLineNumber();
    return (erste >= 0 ? erste : b.blockNumber()) + zeile;
}

void RichTextBox::setRightMargin(int tw)
{
    // 0 wraps at the widget edge. Any other value wraps at that fixed width in pixels, at least 1:
    // 7200 twips give 480 px.
    m_rightMargin = std::max(0, tw);
    if (m_rightMargin == 0) {
        setLineWrapMode(QTextEdit::WidgetWidth);
    } else {
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        setLineWrapColumnOrWidth(std::max(1, int(std::lround(pixel(m_rightMargin)))));
    }
}

QColor RichTextBox::BackColor() const
{
    return palette().color(QPalette::Base);
}

void RichTextBox::setBackColor(const QColor &farbe)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, farbe);
    setPalette(p);
}

// --- events -------------------------------------------------------------------------

void RichTextBox::focusInEvent(QFocusEvent *e)
{
    QTextEdit::focusInEvent(e);
    emit GotFocus();
}

void RichTextBox::keyPressEvent(QKeyEvent *e)
{
    int taste = e->key();
    // Handlers get the key by pointer; one that sets it to 0 swallows the key, as in
    // keyReleaseEvent.
    emit KeyDown(&taste, shiftMaske(e->modifiers()));
    if (taste == 0) {
        e->accept();
        return;
    }
    // Alt with a character key is a command of the window (Alt+Z), never
    // text; AltGr characters do not carry the Alt modifier here.
    const Qt::KeyboardModifiers mod = e->modifiers();
    if ((mod & Qt::AltModifier) && !(mod & Qt::ControlModifier) && !e->text().isEmpty() && e->text().at(0).isPrint()) {
        e->ignore();
        return;
    }
    // Ctrl with a key of the numeric pad is a command (Ctrl+plus / minus:
    // the size step), never the key's character over the selection.
    if ((mod & Qt::ControlModifier) && (mod & Qt::KeypadModifier) && !(mod & Qt::AltModifier) && !e->text().isEmpty()
        && e->text().at(0).isPrint()) {
        e->ignore();
        return;
    }
    // Only Ctrl+End starts the queue. Once it is non-empty, every later key joins it, so the keys
    // replay in the order typed.
    if (m_layoutTakt->isActive()
        && (!m_wartendeTasten.isEmpty() || (e->key() == Qt::Key_End && (e->modifiers() & Qt::ControlModifier)))) {
        // A jump to the end waits for the background layout (the keys after
        // it too, so that they act where the user expects).
        m_wartendeTasten << new QKeyEvent(e->type(), e->key(), e->modifiers(), e->nativeScanCode(),
                                          e->nativeVirtualKey(), e->nativeModifiers(), e->text(),
                                          e->isAutoRepeat(), ushort(e->count()));
        viewport()->setCursor(Qt::BusyCursor);
        e->accept();
        return;
    }
    // Tab and Shift+Tab move between table cells. Outside a table, zelleWechseln returns false and
    // the key goes on to QTextEdit.
    if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) && !(mod & (Qt::ControlModifier | Qt::AltModifier))
        && zelleWechseln(e->key() == Qt::Key_Backtab || (mod & Qt::ShiftModifier))) {
        e->accept();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

bool RichTextBox::zelleWechseln(bool zurueck)
{
    QTextCursor c = textCursor();
    QTextTable *t = c.currentTable();
    // Outside a table, or in a read-only box, the key is left to QTextEdit.
    if (!t || isReadOnly())
        return false;
    const QTextTableCell zelle = t->cellAt(c);
    int r = zelle.row();
    // Going forward starts after the cell's span, so a merged cell is left in one step: a cell at
    // column 1 spanning 2 goes to column 3.
    int k = zurueck ? zelle.column() - 1 : zelle.column() + zelle.columnSpan();
    // Running off a row wraps to the last cell of the row before, or to the first cell of the next
    // row.
    if (k < 0) {
        --r;
        k = t->columns() - 1;
    } else if (k >= t->columns()) {
        ++r;
        k = 0;
    }
    if (r < 0) {
        // on into the piece before, when the table was read in pieces
        t = rtf::nachbarStueck(*t, true);
        if (!t)
            return true; // the first cell: Umschalt+Tab stays
        r = t->rows() - 1;
        k = t->columns() - 1;
    }
    if (r >= t->rows()) {
        // Past the last row, the move goes on into the next piece if there is one; otherwise a row
        // is appended and r points at it.
        if (QTextTable *n = rtf::nachbarStueck(*t, false)) {
            t = n;
            r = 0;
        } else {
            t->appendRows(1); // Tab in the last cell adds a row, as in word processors
        }
    }
    // The target cell's whole text is selected, anchored at its start.
    const QTextTableCell ziel = t->cellAt(r, k);
    QTextCursor n = ziel.lastCursorPosition();
    n.setPosition(ziel.firstCursorPosition().position());
    n.setPosition(ziel.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    setTextCursor(n);
    return true;
}

void RichTextBox::fugeUeberspringen()
{
    QTextCursor c = textCursor();
    // The previous position tells the direction of the move, so m_letztePos is updated on every
    // call, even when nothing is skipped.
    const int alt = std::exchange(m_letztePos, c.position());
    const QTextBlock b = c.block();
    // Only an empty paragraph marked as a table join is stepped over.
    if (b.length() != 1 || !b.blockFormat().boolProperty(rtf::kTabellenFuge))
        return;
    // Moving back lands on the last cell of the piece before; moving forward lands on the first
    // cell of the piece after. A selection is extended rather than dropped.
    const bool zurueck = c.position() < alt;
    const QTextTable *t = rtf::stueckAnFuge(b, zurueck);
    if (!t)
        return;
    const QTextTableCell z = zurueck ? t->cellAt(t->rows() - 1, t->columns() - 1) : t->cellAt(0, 0);
    const int ziel = zurueck ? z.lastCursorPosition().position() : z.firstCursorPosition().position();
    c.setPosition(ziel, c.hasSelection() ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(c); // calls this again, now outside
}

void RichTextBox::fugenPruefen()
{
    // An edit that removed a piece of a table may leave its joining
    // paragraph merged with the one after it: that is shown again.
    const QTextBlock b = textCursor().block();
    // Checks the caret's block and its two neighbours. A hidden block that still has the join
    // mark, but that istFuge no longer accepts, is shown again, and markContentsDirty makes the
    // layout redo it.
    for (QTextBlock x : {b.previous(), b, b.next()}) {
        if (x.isValid() && !x.isVisible() && x.blockFormat().boolProperty(rtf::kTabellenFuge) && !rtf::istFuge(x)) {
            x.setVisible(true);
            document()->markContentsDirty(x.position(), x.length());
        }
    }
}

void RichTextBox::keyReleaseEvent(QKeyEvent *e)
{
    int taste = e->key();
    // A handler that sets the key to 0 swallows the release.
    emit KeyUp(&taste, shiftMaske(e->modifiers()));
    if (taste == 0) {
        e->accept();
        return;
    }
    QTextEdit::keyReleaseEvent(e);
}

void RichTextBox::mouseMoveEvent(QMouseEvent *e)
{
    QTextEdit::mouseMoveEvent(e);
    const QPoint p = e->position().toPoint();
    emit MouseMove(knopfMaske(e->buttons()), shiftMaske(e->modifiers()), p.x(), p.y());
}

void RichTextBox::mouseReleaseEvent(QMouseEvent *e)
{
    QTextEdit::mouseReleaseEvent(e);
    const QPoint p = e->position().toPoint();
    // button() is the one released, so the mask has a single bit; buttons() would no longer
    // include it.
    emit MouseUp(knopfMaske(e->button()), shiftMaske(e->modifiers()), p.x(), p.y());
}

void RichTextBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    QTextEdit::mouseDoubleClickEvent(e);
    emit DblClick();
}

// --- clipboard ----------------------------------------------------------------------

QMimeData *RichTextBox::createMimeDataFromSelection() const
{
    // Offers the selection as plain text with \n breaks, as HTML, and as RTF under both RTF MIME
    // names.
    auto *m = new QMimeData;
    const QTextCursor c = textCursor();
    m->setText(SelText());
    m->setHtml(c.selection().toHtml());
    const QByteArray rtf = RtfSchreiben(*document(), c.selectionStart(), c.selectionEnd());
    m->setData(QStringLiteral("text/rtf"), rtf);
    m->setData(QStringLiteral("application/rtf"), rtf);
    return m;
}

bool RichTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasFormat(QStringLiteral("text/rtf")) || source->hasFormat(QStringLiteral("application/rtf"))
           || QTextEdit::canInsertFromMimeData(source);
}

void RichTextBox::insertFromMimeData(const QMimeData *source)
{
    // RTF is preferred over every other format, text/rtf first. fromLatin1 turns each byte into
    // the character of the same value, and rtfBytes in setSelRTF turns it back into the same byte.
    for (const QString &typ : {QStringLiteral("text/rtf"), QStringLiteral("application/rtf")}) {
        if (source->hasFormat(typ)) {
            setSelRTF(QString::fromLatin1(source->data(typ)));
            return;
        }
    }
    QTextEdit::insertFromMimeData(source);
}

QVariant RichTextBox::loadResource(int type, const QUrl &name)
{
    // QTextDocument decodes data: URLs itself when we hand back nothing; for
    // every other address it would fall back to reading a local file.
    // A null image is not enough: the picture handler would then read the
    // name as a file path itself. A small grey frame stands in instead.
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0)
        return QVariant();
    // Only images get the 16 by 16 placeholder; any other type gets an empty byte array instead of
    // an invalid value.
    if (type == QTextDocument::ImageResource) {
        QImage ersatz(16, 16, QImage::Format_RGB32);
        ersatz.fill(QColor(0xE0, 0xE0, 0xE0));
        // Draws a one-pixel border along all four edges.
        for (int i = 0; i < 16; ++i) {
            ersatz.setPixel(i, 0, 0xFF808080);
            ersatz.setPixel(i, 15, 0xFF808080);
            ersatz.setPixel(0, i, 0xFF808080);
            ersatz.setPixel(15, i, 0xFF808080);
        }
        return QVariant(ersatz);
    }
    return QVariant(QByteArray());
}

} // namespace km
