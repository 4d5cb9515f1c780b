#pragma once

// RTF reader and writer over QTextDocument.
//
// The reader runs in one pass over the bytes with an explicit group stack
// (no recursion on the nesting depth of the input) and hands what it finds to
// a sink: text runs with their character format, paragraph ends, pictures.
// One sink builds a QTextDocument, a light one only collects plain text.
//
// The writer produces deterministic bytes: no time stamps or generator ids,
// font and colour tables in the order of first use, every run with explicit
// \f and \fs. Law: RtfLesen(RtfSchreiben(doc)) shows the same text, formats,
// paragraphs and pictures, and writing that again gives the same bytes.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QTextDocument;

namespace km {

struct RtfLeseErgebnis
{
    bool istRtf = true;        // false: the bytes did not start with "{\rtf" and were taken as plain text
    bool vollstaendig = true;  // false: something could not be read (see warnung)
    QString warnung;           // German text for the error list when not complete
    int bilder = 0;            // pictures found (shown or kept)
    bool abgebrochen = false;  // the progress callback stopped the reading; the document is incomplete
    int verborgen = 0;         // runs of hidden text (\v) found
};

struct RtfLeseOptionen
{
    // A fragment (SelRTF) keeps a closing paragraph mark as a paragraph
    // break; a whole document drops the empty paragraph after its last \par.
    bool fragment = false;
    // Depth of nested groups kept; deeper groups are skipped as a whole.
    int maxTiefe = 512;
    // Called now and then with how far the reading is (0-100), on the thread
    // that reads; false stops it (RtfLeseErgebnis::abgebrochen).
    std::function<bool(int prozent)> fortschritt;
};

// Replaces the content of doc with the RTF (or plain text) in bytes.
RtfLeseErgebnis RtfLesen(const QByteArray &bytes, QTextDocument &doc,
                         const RtfLeseOptionen &optionen = {});

// Plain text of an RTF document without building a QTextDocument: "\n" after
// every paragraph and for \line, table cells separated by tabs, pictures as
// nothing. Needs no QGuiApplication.
QString RtfZuText(const QByteArray &bytes, RtfLeseErgebnis *ergebnis = nullptr);

// Plain text of a document as a reader of our RTF sees it: "\n" between
// paragraphs and for line breaks, a table row as one line of its cells
// separated by tabs, pictures as U+FFFC. RtfZuText(RtfSchreiben(doc)) is
// this text and "\n". Hidden text is left out unless verborgenes is true
// (the control's Text keeps it, as its positions do).
QString DokumentText(const QTextDocument &doc, bool verborgenes = false);

// The same with one character for every position of the document, for
// searching by position: a row's cells are separated by tabs as well, but
// the merged-away pieces of a cell have no character, and a table at the
// start of the document or of a cell begins with an empty line.
QString DokumentTextPositionsgleich(const QTextDocument &doc, int von = 0, int bis = -1);

// One character of plain text for a short RTF file written by hand: "\",
// "{", "}" escaped, other characters beyond ASCII as \uN with "?" for
// readers without Unicode.
QByteArray RtfZeichen(QChar c);

// The document (from = 0, to = -1) or the characters [from, to) as RTF.
// A whole document ends with \par after its last paragraph; a range writes
// \par only for the paragraph breaks inside it.
QByteArray RtfSchreiben(const QTextDocument &doc, int from = 0, int to = -1);

// A whole document as RtfSchreiben writes it, a paragraph or table at a
// time, for work that must not hold the window's thread for long. The
// document must neither change nor go away between the steps (start anew
// when it did).
class RtfSchrittweise
{
public:
    explicit RtfSchrittweise(const QTextDocument &doc);
    ~RtfSchrittweise();
    RtfSchrittweise(const RtfSchrittweise &) = delete;
    RtfSchrittweise &operator=(const RtfSchrittweise &) = delete;
    // Writes on for about ms milliseconds; true once all is written.
    bool weiter(int ms);
    // The bytes, once weiter() said true. Touches the document no more:
    // another thread may call it (joining large bytes takes a while).
    QByteArray ergebnis() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace km
