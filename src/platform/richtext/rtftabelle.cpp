// Cells of a table row as RTF writes them.

#include "platform/richtext/rtftabelle.h"

#include "platform/richtext/rtfparser.h"

#include <QTextBlock>

#include <algorithm>

namespace km::rtf {

std::vector<ZellStueck> zeilenStuecke(const QTextTable &t, int r)
{
    std::vector<ZellStueck> out;
    const int spalten = t.columns();
    int c = 0;
    while (c < spalten) {
        const QTextTableCell zelle = t.cellAt(r, c);
        if (!zelle.isValid())
            break;
        const int bis = std::max(c, zelle.column() + zelle.columnSpan() - 1);
        ZellStueck st;
        st.spalte = c;
        st.vWeiter = zelle.row() != r;
        st.vStart = zelle.row() == r && zelle.rowSpan() > 1;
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
            st.bisSpalte = bis;
            out.push_back(st);
        }
        c = bis + 1;
    }
    return out;
}

void rahmenGehen(QTextFrame::iterator it, const std::function<void(const QTextBlock &, bool letzter)> &absatz,
                 const std::function<void(const QTextTable &)> &tabelle)
{
    bool erstes = true;
    while (!it.atEnd()) {
        QTextFrame::iterator naechstes = it;
        ++naechstes;
        if (QTextFrame *f = it.currentFrame()) {
            if (const QTextTable *t = qobject_cast<QTextTable *>(f))
                tabelle(*t);
            else
                rahmenGehen(f->begin(), absatz, tabelle);
        } else {
            const QTextBlock b = it.currentBlock();
            const bool vorTabelle = erstes && b.length() == 1 && !b.textList() && !naechstes.atEnd()
                                    && qobject_cast<QTextTable *>(naechstes.currentFrame());
            if (!vorTabelle)
                absatz(b, naechstes.atEnd());
        }
        erstes = false;
        it = naechstes;
    }
}

} // namespace km::rtf
