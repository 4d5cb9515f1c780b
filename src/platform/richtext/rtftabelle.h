#pragma once

// How a table row is written as RTF cells: the writer and the plain text
// of a document walk a row the same way, so "cell\tcell" lines match what
// a reader of our RTF sees.

#include <QTextFrame>
#include <QTextTable>

#include <functional>
#include <vector>

namespace km::rtf {

struct ZellStueck
{
    int spalte = 0;       // first grid column
    int bisSpalte = 0;    // last grid column
    bool vStart = false;  // \clvmgf: the cell goes on in the rows below
    bool vWeiter = false; // \clvmrg: covered by the cell above
    bool hStart = false;  // \clmgf: the first of its column pieces
    bool hWeiter = false; // \clmrg: a further column piece
    // true: the piece holds the cell's content (else it is written empty)
    bool inhalt() const { return !vWeiter && !hWeiter; }
};

// Rows of a piece of a long table. The reader cuts a long table into
// QTextTables of about this many rows, joined by a hidden empty paragraph
// (kTabellenFuge): an edit then lays out one piece, not the whole table.
// Writer, plain text and counting take the pieces as one table.
constexpr std::size_t kTabellenStueck = 50;

// The hidden paragraph between two pieces of one table?
bool istFuge(const QTextBlock &b);
// The piece after t, or before it (zurueck), when a joining paragraph
// stands between them; nullptr otherwise.
QTextTable *nachbarStueck(const QTextTable &t, bool zurueck);
// The piece that ends just before the joining paragraph fuge (davor), or
// begins just after it.
QTextTable *stueckAnFuge(const QTextBlock &fuge, bool davor);

// The cells of row r from left to right: a cell spanning columns is one
// piece, or one piece per column when it was read as \clmgf/\clmrg.
std::vector<ZellStueck> zeilenStuecke(const QTextTable &t, int r);

// Walks the paragraphs and tables of a frame (the document or a table cell)
// in order; letzter: the last paragraph of the frame. The empty paragraph
// Qt keeps before a table at the start of a frame is left out: a reader
// makes it again; so is the paragraph joining two pieces of a table.
using AbsatzFolge = std::function<void(const QTextBlock &, bool letzter)>;
using TabellenFolge = std::function<void(const QTextTable &)>;
void rahmenGehen(QTextFrame::iterator it, const AbsatzFolge &absatz, const TabellenFolge &tabelle);

// The same walk a step at a time: one paragraph or table (or a frame of
// another kind, whole) per schritt(). The document must not change between
// steps.
class RahmenGang
{
public:
    explicit RahmenGang(QTextFrame::iterator it) : m_it(it) {}
    // false: the frame was walked to its end.
    bool schritt(const AbsatzFolge &absatz, const TabellenFolge &tabelle);

private:
    QTextFrame::iterator m_it;
    bool m_erstes = true;
    bool m_nachTabelle = false;
};

} // namespace km::rtf
