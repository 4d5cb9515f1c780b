// Plain text of a document with tables: a row is one line of
// tab-separated cells.

#include "platform/richtext/rtf.h"
#include "platform/richtext/rtfparser.h"
#include "platform/richtext/rtftabelle.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>

namespace km {

namespace {

void rahmenText(QString &out, QTextFrame::iterator it, bool verborgenes);

void tabellenText(QString &out, const QTextTable &t, bool verborgenes)
{
    for (int r = 0; r < t.rows(); ++r) {
        bool erste = true;
        for (const rtf::ZellStueck &st : rtf::zeilenStuecke(t, r)) {
            if (!erste)
                out += QLatin1Char('\t');
            erste = false;
            if (st.inhalt())
                rahmenText(out, t.cellAt(r, st.spalte).begin(), verborgenes);
        }
        out += QLatin1Char('\n');
    }
}

// Paragraphs and tables of a frame; the paragraph before a table ends with
// it (as in the document), a table ends with its last row's line end.
void rahmenText(QString &out, QTextFrame::iterator it, bool verborgenes)
{
    rtf::rahmenGehen(
        it,
        [&out, verborgenes](const QTextBlock &b, bool letzter) {
            QString t;
            for (auto f = b.begin(); !f.atEnd(); ++f)
                if (f.fragment().isValid()
                    && (verborgenes || !f.fragment().charFormat().boolProperty(rtf::kVersteckt)))
                    t += f.fragment().text();
            t.replace(QChar(0x2028), QLatin1Char('\n'));
            out += t;
            if (!letzter)
                out += QLatin1Char('\n');
        },
        [&out, verborgenes](const QTextTable &t) { tabellenText(out, t, verborgenes); });
}

// Marks of the tables in frame f (and in their cells) inside [von, bis).
void tabellenMarken(QString &t, const QTextFrame *f, int von, int bis)
{
    const auto setzen = [&](int pos, QChar c) {
        if (pos >= von && pos < bis)
            t[pos - von] = c;
    };
    for (const QTextFrame *kind : f->childFrames()) {
        if (kind->lastPosition() < von || kind->firstPosition() - 1 >= bis)
            continue;
        if (const auto *tab = qobject_cast<const QTextTable *>(kind)) {
            // the mark before the first cell ends the paragraph before the table
            setzen(kind->firstPosition() - 1, QLatin1Char('\n'));
            int zeile = 0;
            for (int r = 0; r < tab->rows(); ++r)
                for (int c = 0; c < tab->columns(); ++c) {
                    const QTextTableCell z = tab->cellAt(r, c);
                    if (z.row() != r || z.column() != c || z.firstPosition() == kind->firstPosition())
                        continue;
                    setzen(z.firstPosition() - 1, r == zeile ? QLatin1Char('\t') : QLatin1Char('\n'));
                    zeile = r;
                }
            setzen(kind->lastPosition(), QLatin1Char('\n'));
        }
        tabellenMarken(t, kind, von, bis);
    }
}

} // namespace

QString DokumentText(const QTextDocument &doc, bool verborgenes)
{
    QString out;
    rahmenText(out, doc.rootFrame()->begin(), verborgenes);
    return out;
}

QString DokumentTextPositionsgleich(const QTextDocument &doc, int von, int bis)
{
    const int max = std::max(0, doc.characterCount() - 1);
    if (bis < 0 || bis > max)
        bis = max;
    von = std::clamp(von, 0, bis);
    // block by block: each ends with one mark (paragraph, cell or table
    // mark), taken as a line end first
    QString t;
    t.reserve(bis - von);
    for (QTextBlock b = doc.findBlock(von); b.isValid() && b.position() < bis; b = b.next()) {
        const QString s = b.text() + QLatin1Char('\n');
        const int start = b.position();
        const int a = std::max(von, start) - start;
        const int e = std::min<int>(bis - start, int(s.size()));
        if (e > a)
            t += QStringView(s).mid(a, e - a);
    }
    t.resize(bis - von, QLatin1Char('\n'));
    t.replace(QChar(0x2028), QLatin1Char('\n'));
    tabellenMarken(t, doc.rootFrame(), von, bis);
    return t;
}

} // namespace km
