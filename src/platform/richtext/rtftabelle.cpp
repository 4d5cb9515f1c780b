// Cells of a table row as RTF writes them.

#include "platform/richtext/rtftabelle.h"

#include "platform/richtext/rtfparser.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace km::rtf {

namespace {

// The table that ends just before pos (zurueck) or begins just after it.
QTextTable *tabelleAn(const QTextDocument *doc, int pos, bool zurueck)
{
    // QTextCursor needs a non-const document; the cursor here only reads positions and the tables
    // found there.
    QTextCursor c(const_cast<QTextDocument *>(doc));
    // One position back or forward from pos lies inside the table that ends or begins there, if
    // there is one.
    c.setPosition(zurueck ? pos - 1 : pos + 1);
    QTextTable *t = c.currentTable();
    // Walks outward through the parent frames until the table whose edge is right next to pos. For
    // example, if pos-1 lies in a cell of an inner table, that table's lastPosition()+1 is not
    // pos, so the table around it is tried. The walk stops with nullptr at a frame that is not a
    // table.
    while (t && (zurueck ? t->lastPosition() + 1 != pos : t->firstPosition() - 1 != pos)) {
        // the position may lie in a table nested in the one wanted
        QTextFrame *f = t->parentFrame();
        t = f ? qobject_cast<QTextTable *>(f) : nullptr;
    }
    return t;
}

} // namespace

bool istFuge(const QTextBlock &b)
{
    // A joint is an empty paragraph (length 1 is only its paragraph mark) with kTabellenFuge set.
    // Anything else is rejected before any cursor work is done.
    if (b.length() != 1 || !b.blockFormat().boolProperty(kTabellenFuge))
        return false;
    const QTextDocument *doc = b.document();
    const QTextTable *vor = tabelleAn(doc, b.position(), true);
    const QTextTable *nach = tabelleAn(doc, b.position(), false);
    // Both neighbours must be tables in the same parent frame. A marked paragraph between tables
    // of different frames is not a joint.
    return vor && nach && vor->parentFrame() == nach->parentFrame();
}

QTextTable *nachbarStueck(const QTextTable &t, bool zurueck)
{
    // The block just outside t's edge on the chosen side is the candidate joint.
    const QTextBlock fuge = t.document()->findBlock(zurueck ? t.firstPosition() - 1 : t.lastPosition() + 1);
    if (!fuge.isValid() || !istFuge(fuge))
        return nullptr;
    // From the joint, the table on its far side from t.
    return tabelleAn(t.document(), fuge.position(), zurueck);
}

QTextTable *stueckAnFuge(const QTextBlock &fuge, bool davor)
{
    return istFuge(fuge) ? tabelleAn(fuge.document(), fuge.position(), davor) : nullptr;
}

std::vector<ZellStueck> zeilenStuecke(const QTextTable &t, int r)
{
    std::vector<ZellStueck> out;
    const int spalten = t.columns();
    int c = 0;
    while (c < spalten) {
        const QTextTableCell zelle = t.cellAt(r, c);
        // An invalid cell ends the row early; the pieces then cover only the columns before it.
        if (!zelle.isValid())
            break;
        // bis is the last grid column the cell covers, and the max with c always moves the loop
        // forward. For example, a cell at column 1 spanning 3 columns gives bis 3.
        const int bis = std::max(c, zelle.column() + zelle.columnSpan() - 1);
        ZellStueck st;
        st.spalte = c;
        // vWeiter: the cell began in a row above r, so this row only holds a covered piece.
        // vStart: the cell begins here and reaches into rows below.
        st.vWeiter = zelle.row() != r;
        st.vStart = zelle.row() == r && zelle.rowSpan() > 1;
        // A cell merged from \clmgf/\clmrg is split back into one piece per column. The first
        // piece has hStart; the others have hWeiter and no vStart. For example, a cell at column 2
        // spanning 3 columns gives pieces 2 (hStart), 3 and 4 (hWeiter). vWeiter is copied to
        // every piece.
        if (bis > c && zelle.format().boolProperty(kZelleHVerbund)) {
            st.bisSpalte = c;
            st.hStart = true;
            out.push_back(st);
            st.vStart = false;
            st.hStart = false;
            st.hWeiter = true;
            for (int k = c + 1; k <= bis; ++k) {
                st.spalte = st.bisSpalte = k;
                out.push_back(st);
            }
        } else {
            // Any other cell is one piece from c to bis, written as one wide cell.
            st.bisSpalte = bis;
            out.push_back(st);
        }
        c = bis + 1;
    }
    return out;
}

void rahmenGehen(QTextFrame::iterator it, const AbsatzFolge &absatz, const TabellenFolge &tabelle)
{
    RahmenGang gang(it);
    while (gang.schritt(absatz, tabelle)) {
    }
}

bool RahmenGang::schritt(const AbsatzFolge &absatz, const TabellenFolge &tabelle)
{
    if (m_it.atEnd())
        return false;
    // The next iterator is taken before the visit. This tells the step whether a table follows and
    // whether this block is the frame's last.
    QTextFrame::iterator naechstes = m_it;
    ++naechstes;
    if (QTextFrame *f = m_it.currentFrame()) {
        // Tables go whole to the table callback. Other frames are walked with the same callbacks
        // by a walk of their own, which starts with a fresh first-block state.
        if (const QTextTable *t = qobject_cast<QTextTable *>(f))
            tabelle(*t);
        else
            rahmenGehen(f->begin(), absatz, tabelle);
    } else {
        const QTextBlock b = m_it.currentBlock();
        const bool vorTabelle = !naechstes.atEnd() && qobject_cast<QTextTable *>(naechstes.currentFrame());
        // A block is left out only when a table follows it. That holds when it is the frame's
        // first block, empty and not a list item, or when it comes right after a table and is a
        // joint.
        const bool ausgelassen = vorTabelle && ((m_erstes && b.length() == 1 && !b.textList())
                                                || (m_nachTabelle && istFuge(b)));
        if (!ausgelassen)
            absatz(b, naechstes.atEnd());
    }
    // Whether this step was a table, for the joint test on the next block.
    m_nachTabelle = m_it.currentFrame() && qobject_cast<QTextTable *>(m_it.currentFrame());
    m_erstes = false;
    m_it = naechstes;
    return true;
}

} // namespace km::rtf
