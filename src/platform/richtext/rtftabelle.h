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

// The cells of row r from left to right: a cell spanning columns is one
// piece, or one piece per column when it was read as \clmgf/\clmrg.
std::vector<ZellStueck> zeilenStuecke(const QTextTable &t, int r);

// Walks the paragraphs and tables of a frame (the document or a table cell)
// in order; letzter: the last paragraph of the frame. The empty paragraph
// Qt keeps before a table at the start of a frame is left out: a reader
// makes it again.
void rahmenGehen(QTextFrame::iterator it, const std::function<void(const QTextBlock &, bool letzter)> &absatz,
                 const std::function<void(const QTextTable &)> &tabelle);

} // namespace km::rtf
