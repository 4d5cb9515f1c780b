#pragma once

// RichTextBox: the rich-text edit control behind every text area of the
// program, a QTextEdit with the members the system relies on.
//
// Units: caret positions count every character once (a paragraph break, a
// line break and a picture are one character each); indents and tab stops
// are in twips (1/1440 inch; 15 twips = 1 document pixel).
// Getters of selection formats return a null QVariant where the selection
// holds mixed values.

#include "base/textformat.h"
#include "platform/richtext/rtf.h"

#include <QColor>
#include <QPointer>
#include <QSyntaxHighlighter>
#include <QTextEdit>
#include <QTimer>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>

namespace km {

// Result of LoadFile/SaveFile. ok = false: nothing was changed and fehler
// says why (German). ok = true with vollstaendig = false: the content was
// loaded, but something was lost (warnung, German) - for the error list.
struct LadeErgebnis
{
    bool ok = false;
    bool vollstaendig = true;
    QString fehler;
    QString warnung;
};

class RichTextBox : public QTextEdit
{
    Q_OBJECT

public:
    enum Dateiart { rtfRTF = 0, rtfText = 1 };
    enum Suchoption { rtfWholeWord = 2, rtfMatchCase = 4, rtfNoHighlight = 8 };
    enum Ausrichtung { rtfLeft = 0, rtfRight = 1, rtfCenter = 2 };

    explicit RichTextBox(QWidget *parent = nullptr);
    ~RichTextBox() override;

    // whole content
    QString Text() const;                     // plain text, "\n" between paragraphs, a table row as "cell\tcell"
    void setText(const QString &text);        // replaces all, drops formatting
    QString TextRTF() const;                  // the document as RTF
    void setTextRTF(const QString &rtf);      // RTF, or plain text when it is none
    LadeErgebnis LoadFile(const QString &pfad, int art = rtfRTF);
    LadeErgebnis SaveFile(const QString &pfad, int art = rtfRTF);
    // RTF (or plain text when the bytes are none) as the new content. From
    // 512 KB on, the document is built on a worker thread: the window keeps
    // painting but takes no input, fortschritt (called on this thread) hears
    // 0-100, and Esc stops the reading - the control then keeps its content
    // unchanged and the result says abgebrochen.
    RtfLeseErgebnis RtfLaden(const QByteArray &daten, const std::function<void(int)> &fortschritt = {});
    // Plain text the same way (Esc is honoured once the text is built);
    // false: stopped, the content is unchanged.
    bool KlartextLaden(const QString &text, const std::function<void(int)> &fortschritt = {});
    // Encoding and line ends remembered from the last plain-text load.
    Textformat textKodierung() const { return m_kodierung; }

    // selection
    int SelStart() const;
    void setSelStart(int pos);                // clears the selection
    int SelLength() const;
    void setSelLength(int laenge);
    QString SelText() const;
    void setSelText(const QString &text);     // takes the format of the first replaced character
    QString SelRTF() const;
    void setSelRTF(const QString &rtf);

    // character format (null over mixed formatting)
    QVariant SelFontName() const;
    void setSelFontName(const QString &name);
    QVariant SelFontSize() const;             // points
    void setSelFontSize(double punkte);
    QVariant SelBold() const;
    void setSelBold(bool an);
    QVariant SelItalic() const;
    void setSelItalic(bool an);
    QVariant SelUnderline() const;
    void setSelUnderline(bool an);
    QVariant SelStrikeThru() const;
    void setSelStrikeThru(bool an);
    QVariant SelColor() const;                // QColor
    void setSelColor(const QColor &farbe);
    // Background (highlight) of the selected characters; an invalid colour removes it.
    QVariant SelBackColor() const;
    void setSelBackColor(const QColor &farbe);

    // paragraph format of the selected paragraphs (twips)
    QVariant SelAlignment() const;            // 0 left, 1 right, 2 centre
    void setSelAlignment(int ausrichtung);
    QVariant SelIndent() const;               // left edge of the first line
    void setSelIndent(int twips);
    QVariant SelHangingIndent() const;        // following lines relative to the first
    void setSelHangingIndent(int twips);
    QVariant SelRightIndent() const;
    void setSelRightIndent(int twips);
    QVariant SelBullet() const;
    void setSelBullet(bool an);
    int BulletIndent() const { return m_bulletIndent; }
    void setBulletIndent(int twips);
    QVariant SelTabCount() const;
    void setSelTabCount(int anzahl);
    QVariant SelTabs(int index) const;
    void setSelTabs(int index, int twips);

    // search and navigation
    // Position of the first match in [start, ende) (ende -1 = to the end), -1
    // when none; selects it unless rtfNoHighlight. Options: rtfWholeWord, rtfMatchCase.
    int Find(const QString &text, int start = 0, int ende = -1, int optionen = 0);
    // Extends the selection forwards (from its end) or backwards (from its
    // start) over the characters in zeichen, or with negate up to the first
    // of them. "\r" and "\n" stand for paragraph and line breaks.
    void Span(const QString &zeichen, bool vorwaerts = true, bool negate = false);
    int GetLineFromChar(int pos) const;       // 0-based line (wrapped lines count)
    int RightMargin() const { return m_rightMargin; }
    void setRightMargin(int twips);           // 0 = wrap at the window edge

    // A large document is laid out in the background in short slices right
    // after it is set (the window stays responsive); a jump to the end
    // (Strg+Ende) and the keys after it wait for that instead of laying
    // out everything at once.
    bool LayoutLaeuft() const;

    QColor BackColor() const;
    void setBackColor(const QColor &farbe);
    QString Tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }
    // Guard: Tag "0" or any non-empty tag tells Change handlers to ignore
    // the change (set by code around its own changes).
    bool ChangeGesperrt() const { return !m_tag.isEmpty() && m_tag != QLatin1String("1"); }

signals:
    void Change();
    void GotFocus();
    // Shift mask: 1 Shift, 2 Ctrl, 4 Alt. Setting *taste = 0 swallows the key.
    void KeyDown(int *taste, int shift);
    void KeyUp(int *taste, int shift);
    // Button mask: 1 left, 2 right, 4 middle; x, y in pixels.
    void MouseMove(int knopf, int shift, int x, int y);
    void MouseUp(int knopf, int shift, int x, int y);
    void DblClick();

protected:
    void focusInEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    // Pictures come only from the document itself (our own pictures and
    // data: URLs): a pasted <img src="file:..."> or any other address never
    // makes the control read a file or fetch anything.
    QVariant loadResource(int type, const QUrl &name) override;

private:
    template<typename F>
    QVariant zeichenWert(F wert) const;
    template<typename F>
    QVariant absatzWert(F wert) const;
    template<typename F>
    void absatzAendern(F aendern);
    void zeichenAendern(const QTextCharFormat &f);
    // Tab and Umschalt+Tab in a table: to the next or previous cell, its
    // content selected; Tab in the last cell adds a row. false: not in a table.
    bool zelleWechseln(bool zurueck);
    // The caret never rests in the hidden paragraph between two pieces of
    // a long table: it goes on into the piece in the direction it moved.
    void fugeUeberspringen();
    void fugenPruefen();
    int maxPos() const;
    // Takes the document over (it becomes a child of the control).
    void neuesDokument(std::unique_ptr<QTextDocument> doc);
    struct Abbruch
    {
        std::atomic<bool> stop = false;
        std::atomic<int> prozent = 0;
    };
    // A new document built by bauen (on a worker thread from 512 KB on);
    // nullptr when Esc stopped it.
    std::unique_ptr<QTextDocument> dokumentBauen(qsizetype groesse, const std::function<void(QTextDocument &, Abbruch &)> &bauen,
                                 const std::function<void(int)> &fortschritt);
    QString standardFamilie() const;

    void layoutStarten();
    void layoutSchritt();
    // Hidden text (\v) is drawn as nothing once the document holds any.
    void verstecktesAusblenden();

    QString m_tag;
    Textformat m_kodierung;
    QTimer *m_layoutTakt = nullptr;
    int m_layoutBis = 0;          // laid out up to this position
    int m_layoutSchritt = 20000;  // characters per step, adapted to ~5 ms
    QList<QKeyEvent *> m_wartendeTasten; // owned; replayed once the layout is done
    int m_rightMargin = 0;
    int m_letztePos = 0;          // caret position before the last move
    int m_bulletIndent = 0;
    QPointer<QSyntaxHighlighter> m_ausblender; // belongs to the document
};

// Sets a guard tag for the lifetime of the object and restores the old one.
class TagWaechter
{
public:
    TagWaechter(RichTextBox &box, const QString &tag) : m_box(box), m_alt(box.Tag()) { box.setTag(tag); }
    ~TagWaechter() { m_box.setTag(m_alt); }
    TagWaechter(const TagWaechter &) = delete;
    TagWaechter &operator=(const TagWaechter &) = delete;

private:
    RichTextBox &m_box;
    QString m_alt;
};

} // namespace km
