// RTF writer: deterministic bytes, tables in the order of first use.

#include "platform/richtext/absatzeinzug.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/rtfparser.h"
#include "platform/richtext/rtftabelle.h"

#include <QBuffer>
#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <array>
#include <cmath>
#include <vector>
#include <limits>
#include <optional>
#include <utility>

namespace km {

namespace {

using rtf::ZellStueck;
using rtf::zeilenStuecke;

// Appends a control word followed directly by its number, e.g. ("\\fs", 24) gives "\fs24". The
// caller supplies any delimiter.
void zahl(QByteArray &out, const char *wort, long long n)
{
    out += wort;
    out += QByteArray::number(n);
}

// Text with RTF escapes: \'xx where Windows-1252 holds the character,
// \uN? otherwise; control words are always followed by a space.
void textSchreiben(QByteArray &out, QStringView s)
{
    for (QChar qc : s) {
        const char16_t c = qc.unicode();
        // Printable ASCII is written as it is, with backslash and braces escaped.
        if (c >= 0x20 && c < 0x80) {
            if (c == '\\' || c == '{' || c == '}')
                out += '\\';
            out += char(c);
            continue;
        }
        switch (c) {
        case 0: continue; // a NUL cannot be stored in RTF
        case '\t': out += "\\tab "; continue;
        case 0x2028: out += "\\line "; continue;
        // Non-breaking space, soft hyphen and non-breaking hyphen have RTF control symbols of
        // their own.
        case 0x00A0: out += "\\~"; continue;
        case 0x00AD: out += "\\-"; continue;
        case 0x2011: out += "\\_"; continue;
        default: break;
        }
        const int b = c >= 0x80 ? rtf::cp1252Byte(c) : -1;
        if (b >= 0) {
            static const char hex[] = "0123456789abcdef";
            out += "\\'";
            out += hex[(b >> 4) & 0xF];
            out += hex[b & 0xF];
        } else {
            zahl(out, "\\u", c > 0x7FFF ? int(c) - 65536 : int(c));
            out += '?';
        }
    }
}

// Text in a Symbol or Wingdings font: every character that the font's
// bytes would turn into another one is written as \uN.
void symbolTextSchreiben(QByteArray &out, QStringView s, int codepage)
{
    for (QChar qc : s) {
        const char16_t c = qc.unicode();
        if (c >= 0x20 && c < 0x80 && rtf::symbolZeichen(codepage, static_cast<unsigned char>(c)) == c) {
            textSchreiben(out, QStringView(&qc, 1));
            continue;
        }
        // Control characters take the normal path, so a tab still becomes \tab.
        if (c < 0x20) {
            textSchreiben(out, QStringView(&qc, 1));
            continue;
        }
        zahl(out, "\\u", c > 0x7FFF ? int(c) - 65536 : int(c));
        out += '?';
    }
}

bool punktStil(QTextListFormat::Style stil)
{
    // A style counts as a bullet style when listZeichen gives it a character.
    return rtf::listZeichen(stil) != 0;
}

// Number of a list item as the style shows it.
QString nummerText(int n, QTextListFormat::Style stil)
{
    switch (stil) {
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha: {
        // Numbers below 1 fall through to decimal.
        if (n < 1)
            break;
        QString t;
        const char16_t a = stil == QTextListFormat::ListLowerAlpha ? u'a' : u'A';
        // Letters without a zero: 1→a, 26→z, 27→aa. Trace for 27: (27-1)%26 = 0 gives 'a', then k
        // = 26/26 = 1 gives another 'a', so "aa".
        for (int k = n; k > 0; k = (k - 1) / 26)
            t.prepend(QChar(char16_t(a + (k - 1) % 26)));
        return t;
    }
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman: {
        // Roman numerals only for 1..3999; other numbers are written in decimal.
        if (n < 1 || n > 3999)
            break;
        static const struct { int wert; const char *zeichen; } teile[] = {
            {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
            {40, "xl"}, {10, "x"}, {9, "ix"}, {5, "v"}, {4, "iv"}, {1, "i"}};
        QString t;
        // Greedy subtraction from the largest part: 1994 gives m, cm, xc, iv = "mcmxciv".
        for (const auto &[wert, zeichen] : teile)
            for (; n >= wert; n -= wert)
                t += QLatin1String(zeichen);
        return stil == QTextListFormat::ListUpperRoman ? t.toUpper() : t;
    }
    default:
        break;
    }
    return QString::number(n);
}

int listStart(const QTextListFormat &lf)
{
    // Without kListeStart a list starts at 1.
    return lf.hasProperty(rtf::kListeStart) ? lf.intProperty(rtf::kListeStart) : 1;
}

QString listNach(const QTextListFormat &lf)
{
    // Only a missing suffix property gives "."; an explicitly empty suffix stays empty.
    return lf.hasProperty(QTextFormat::ListNumberSuffix) ? lf.numberSuffix() : QStringLiteral(".");
}

QChar listPunkt(const QTextListFormat &lf)
{
    const QString z = lf.stringProperty(rtf::kListeZeichen);
    // A stored bullet character wins over the style's own character.
    return z.isEmpty() ? QChar(rtf::listZeichen(lf.style())) : z.at(0);
}

// \levelnfc of a style.
int nfc(QTextListFormat::Style stil)
{
    switch (stil) {
    case QTextListFormat::ListUpperRoman: return 1;
    case QTextListFormat::ListLowerRoman: return 2;
    case QTextListFormat::ListUpperAlpha: return 3;
    case QTextListFormat::ListLowerAlpha: return 4;
    case QTextListFormat::ListDecimal: return 0;
    // Every style not listed, bullet styles included, gets 23.
    default: return 23;
    }
}

void hexSchreiben(QByteArray &out, const QByteArray &daten)
{
    static const char hex[] = "0123456789abcdef";
    out.reserve(out.size() + daten.size() * 2 + daten.size() / 32 + 4);
    for (qsizetype i = 0; i < daten.size(); ++i) {
        // A line break stands before every 64 bytes (128 hex digits), the first byte included.
        if (i % 64 == 0)
            out += "\r\n";
        const auto b = static_cast<unsigned char>(daten[i]);
        out += hex[b >> 4];
        out += hex[b & 0xF];
    }
}

class Schreiber
{
public:
    explicit Schreiber(const QTextDocument &doc) : m_doc(doc) {}

    QByteArray dokument(int from, int to, bool ganz)
    {
        // The same three steps that RtfSchrittweise spreads over several calls, here run at once.
        beginnen(from, to, ganz);
        while (schritt()) {
        }
        return abschluss();
    }

    // The written range; the paragraphs and tables of the document then
    // follow one schritt() at a time.
    void beginnen(int from, int to, bool ganz)
    {
        // characterCount() counts the final paragraph mark, so max is the last position. A
        // negative or too large end means the end, and from is clamped to 0..to.
        const int max = std::max(0, m_doc.characterCount() - 1);
        if (to < 0 || to > max)
            to = max;
        from = std::clamp(from, 0, to);
        m_von = from;
        m_bis = to;
        m_ganz = ganz;
        m_gang.emplace(m_doc.rootFrame()->begin());
    }

    // One paragraph or table of the document; false once all are written.
    bool schritt()
    {
        // Each step writes to m_body. The header is built only at the end, because fonts, colours
        // and lists are collected while the body is written.
        return m_gang->schritt([&](const QTextBlock &b, bool letzter) { absatzImRahmen(m_body, b, letzter, false); },
                               [&](const QTextTable &t) { tabelle(m_body, t); });
    }

    // The header and what the steps wrote.
    QByteArray abschluss()
    {
        QByteArray out = kopf();
        out.reserve(out.size() + m_body.size() + 4);
        // m_body is moved out and left empty.
        out += std::exchange(m_body, QByteArray());
        out += "}\r\n";
        return out;
    }

    // What the steps wrote so far, taken away.
    QByteArray body() { return std::exchange(m_body, QByteArray()); }

    // The header: fonts, colours and lists in the order of first use.
    QByteArray kopf()
    {
        QByteArray out;
        out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1";
        out += "{\\fonttbl";
        // If no text used a font, the default family is entered so that \deff0 names a font.
        if (m_fonts.isEmpty())
            fontIndex(standardFamilie());
        for (int i = 0; i < m_fontListe.size(); ++i) {
            zahl(out, "{\\f", i);
            // Every font is written as \fnil with \fcharset0.
            out += "\\fnil\\fcharset0 ";
            QString name = m_fontListe.at(i);
            QByteArray n;
            textSchreiben(n, name);
            // ';' ends a font table entry, so a ';' inside a name is written as its hex escape.
            n.replace(";", "\\'3b");
            out += n;
            out += ";}";
        }
        // The leading ';' is the empty entry 0. farbIndex() relies on this by numbering colours
        // from 1.
        out += "}\r\n{\\colortbl ;";
        for (QRgb c : std::as_const(m_farbListe)) {
            zahl(out, "\\red", qRed(c));
            zahl(out, "\\green", qGreen(c));
            zahl(out, "\\blue", qBlue(c));
            out += ';';
        }
        out += "}\r\n";
        listTabellen(out);
        out += "\\viewkind4\r\n";
        return out;
    }

private:
    // Lists are written as RTF lists (\ls): the QTextLists of the levels of
    // one list share an \ls; each level of it holds one QTextList.
    struct ListPlatz
    {
        int ls = 0;
        int ebene = 0;
    };

    ListPlatz listPlatz(QTextList *l)
    {
        auto it = m_listen.constFind(l);
        if (it == m_listen.constEnd()) {
            // The list's indent picks the level: indent 1 gives level 0, clamped to 0..8.
            const int ebene = std::clamp(l->format().indent() - 1, 0, 8);
            // A new \ls starts when there is none yet or when the current one already has a list
            // at this level. Otherwise the list joins the current \ls. For example, an indent-1
            // list followed by an indent-2 list share an \ls as levels 0 and 1, while a second
            // indent-1 list opens a new one.
            if (m_aktListe < 0 || m_lsListen[m_aktListe][ebene]) {
                m_lsListen.push_back({});
                m_aktListe = int(m_lsListen.size()) - 1;
            }
            m_lsListen[m_aktListe][ebene] = l;
            // \ls numbers are the index plus 1.
            it = m_listen.insert(l, ListPlatz{m_aktListe + 1, ebene});
        }
        // Meeting a known list makes its \ls current again, so a deeper list that follows joins
        // it.
        m_aktListe = it->ls - 1;
        return *it;
    }

    void ebeneSchreiben(QByteArray &out, const QTextList *l, int ebene)
    {
        // Levels that no QTextList filled get l == nullptr and are written as decimal levels
        // starting at 1.
        const QTextListFormat lf = l ? l->format() : QTextListFormat();
        const QTextListFormat::Style stil = l ? lf.style() : QTextListFormat::ListDecimal;
        out += "{\\listlevel";
        zahl(out, "\\levelnfc", nfc(stil));
        zahl(out, "\\levelnfcn", nfc(stil));
        out += "\\leveljc0\\leveljcn0\\levelfollow0";
        zahl(out, "\\levelstartat", l ? listStart(lf) : 1);
        out += "\\levelnorestart{\\leveltext";
        // A bullet level's \leveltext is the length 1 followed by the bullet, with no level
        // numbers.
        if (punktStil(stil)) {
            out += "\\'01";
            textSchreiben(out, QString(listPunkt(lf)));
            out += ";}{\\levelnumbers;}";
        } else {
            const QString vor = rtf::listMarkerText(lf.numberPrefix());
            const QString nach = rtf::listMarkerText(l ? listNach(lf) : QStringLiteral("."));
            static const char hex[] = "0123456789abcdef";
            const auto byte = [&out](int b) {
                out += "\\'";
                out += hex[(b >> 4) & 0xF];
                out += hex[b & 0xF];
            };
            // \leveltext begins with its length as a byte: prefix, one placeholder byte, suffix.
            // The placeholder is the level index. For example, an empty prefix, suffix "." and
            // level 0 give \'02, \'00, ".".
            byte(int(vor.size() + 1 + nach.size()));
            textSchreiben(out, vor);
            byte(ebene);
            textSchreiben(out, nach);
            out += ";}{\\levelnumbers";
            // \levelnumbers gives the 1-based position of the placeholder after the length byte,
            // here vor.size()+1.
            byte(int(vor.size() + 1));
            out += ";}";
        }
        zahl(out, "\\fi", -360);
        // The marker hangs 360 to the left, and the indent grows by 720 per level: level 0 gives
        // \li720, level 2 gives \li2160.
        zahl(out, "\\li", 720 * (ebene + 1));
        out += '}';
    }

    void listTabellen(QByteArray &out)
    {
        if (m_lsListen.empty())
            return;
        out += "{\\*\\listtable";
        for (std::size_t i = 0; i < m_lsListen.size(); ++i) {
            // List i gets template id and list id i+1. Its override then maps \ls i+1 to that list
            // id with no overrides.
            zahl(out, "\r\n{\\list\\listtemplateid", qint64(i) + 1);
            // All nine levels are always written.
            for (int ebene = 0; ebene < 9; ++ebene)
                ebeneSchreiben(out, m_lsListen[i][ebene], ebene);
            zahl(out, "\\listid", qint64(i) + 1);
            out += '}';
        }
        out += "}\r\n{\\*\\listoverridetable";
        for (std::size_t i = 0; i < m_lsListen.size(); ++i) {
            zahl(out, "{\\listoverride\\listid", qint64(i) + 1);
            zahl(out, "\\listoverridecount0\\ls", qint64(i) + 1);
            out += '}';
        }
        out += "}\r\n";
    }

    // The item's marker for readers without lists: {\listtext} and \pn.
    void listMarker(QByteArray &out, QTextList *l, const QTextBlock &b)
    {
        const QTextListFormat lf = l->format();
        const QTextListFormat::Style stil = lf.style();
        const bool punkt = punktStil(stil);
        out += "{\\listtext ";
        if (punkt)
            textSchreiben(out, QString(listPunkt(lf)));
        else
            textSchreiben(out, lf.numberPrefix() + nummerText(listStart(lf) + l->itemNumber(b), stil) + listNach(lf));
        // A tab ends the \listtext marker. The \pn form follows inside a {\*...} group.
        out += "\\tab}{\\*\\pn";
        if (punkt) {
            // A bullet is written as \pnlvlblt with the bullet as the text before the number.
            out += "\\pnlvlblt{\\pntxtb ";
            textSchreiben(out, QString(listPunkt(lf)));
            out += "}}";
            return;
        }
        out += "\\pnlvlbody";
        switch (stil) {
        case QTextListFormat::ListLowerAlpha: out += "\\pnlcltr"; break;
        case QTextListFormat::ListUpperAlpha: out += "\\pnucltr"; break;
        case QTextListFormat::ListLowerRoman: out += "\\pnlcrm"; break;
        case QTextListFormat::ListUpperRoman: out += "\\pnucrm"; break;
        default: out += "\\pndec"; break;
        }
        // \pn gets the list's start, not the item's own number.
        zahl(out, "\\pnstart", listStart(lf));
        if (!lf.numberPrefix().isEmpty()) {
            out += "{\\pntxtb ";
            textSchreiben(out, lf.numberPrefix());
            out += '}';
        }
        out += "{\\pntxta ";
        textSchreiben(out, listNach(lf));
        out += "}}";
    }

    // The blocks and tables of a frame (the document or a table cell) in
    // [m_von, m_bis]; zelle: its last paragraph ends the cell.
    void rahmen(QByteArray &out, QTextFrame::iterator it, bool zelle)
    {
        // The paragraphs of a cell frame go through the same walk, with the cell ending written at
        // their last one.
        rtf::rahmenGehen(
            it, [&](const QTextBlock &b, bool letzter) { absatzImRahmen(out, b, letzter, zelle); },
            [&](const QTextTable &t) { tabelle(out, t); });
    }

    // A paragraph of a frame, when it shares characters with [m_von, m_bis].
    void absatzImRahmen(QByteArray &out, const QTextBlock &b, bool letzter, bool zelle)
    {
        const int bStart = b.position();
        // b.length() counts the mark: a block at 10 with 4 characters has length 5, and its mark
        // is at 14.
        const int bEnde = bStart + b.length() - 1; // position of the paragraph mark
        // The mark counts as part of the paragraph, so a range that reaches only the mark still
        // writes the paragraph.
        if (bEnde < m_von || bStart > m_bis)
            return;
        const char *schluss = nullptr;
        // The last paragraph of a cell ends the cell instead of taking \par. Other paragraphs take
        // \par when the whole document is written or when the range goes past their mark. A range
        // ending inside a paragraph leaves it open.
        if (zelle && letzter)
            schluss = m_tiefe > 1 ? "\\nestcell\r\n" : "\\cell\r\n";
        else if (m_ganz || bEnde < m_bis)
            schluss = "\\par\r\n";
        absatz(out, b, std::max(m_von, bStart), std::min(m_bis, bEnde), schluss);
    }

    // Right edges of the grid columns in twips, from the column widths.
    std::vector<long> kanten(const QTextTable &t, long links) const
    {
        const QList<QTextLength> breiten = t.format().columnWidthConstraints();
        std::vector<long> k;
        double summe = 0;
        for (int c = 0; c < t.columns(); ++c) {
            // Columns without a usable width constraint get 1440.
            double tw = 1440;
            // Fixed widths are multiplied by 15, percentages by 96.
            if (c < breiten.size() && breiten[c].type() == QTextLength::FixedLength)
                tw = breiten[c].rawValue() * 15.0;
            else if (c < breiten.size() && breiten[c].type() == QTextLength::PercentageLength)
                tw = breiten[c].rawValue() * 96.0;
            // Each column is at least 1 and the edges add up from the left: left 0 and two fixed
            // columns of 100 give 1500 and 3000.
            summe += std::max(1.0, tw);
            k.push_back(links + std::lround(summe));
        }
        return k;
    }

    void randSchreiben(QByteArray &out, const QTextTableCellFormat &f, QTextFormat::Property seite, const char *wort)
    {
        if (!f.hasProperty(seite))
            return;
        // The width is the value times 15. A width that rounds to 0 or less writes no border at
        // all.
        const long w = std::lround(f.doubleProperty(seite) * 15.0);
        if (w <= 0)
            return;
        out += wort;
        zahl(out, "\\brdrs\\brdrw", w);
        // the brush of a side follows its width by 8 properties
        const QTextFormat::Property pinsel = QTextFormat::Property(seite + 8);
        // A colour is written only for a brush that is not NoBrush.
        if (f.hasProperty(pinsel) && f.brushProperty(pinsel).style() != Qt::NoBrush)
            zahl(out, "\\brdrcf", farbIndex(f.brushProperty(pinsel).color()));
    }

    QByteArray zeilendef(const QTextTable &t, int r, const std::vector<ZellStueck> &stuecke)
    {
        const QTextTableFormat tf = t.format();
        // kTabelleLinks holds \trleft as read. Without it, the left margin times 15 is used.
        const long links = tf.hasProperty(rtf::kTabelleLinks) ? tf.intProperty(rtf::kTabelleLinks)
                                                              : std::lround(tf.leftMargin() * 15.0);
        const std::vector<long> k = kanten(t, links);
        QByteArray d = "\\trowd";
        if (tf.hasProperty(rtf::kTabelleAbstand))
            zahl(d, "\\trgaph", tf.intProperty(rtf::kTabelleAbstand));
        zahl(d, "\\trleft", links);
        // Left alignment writes nothing.
        const Qt::Alignment a = tf.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignRight)
            d += "\\trqr";
        else if (a & Qt::AlignHCenter)
            d += "\\trqc";
        for (const ZellStueck &st : stuecke) {
            // The format of the cell covering the piece's first column. Every piece of a merged
            // cell thus repeats that cell's borders and shading.
            const QTextTableCellFormat f = t.cellAt(r, st.spalte).format().toTableCellFormat();
            if (st.vStart)
                d += "\\clvmgf";
            if (st.vWeiter)
                d += "\\clvmrg";
            if (st.hStart)
                d += "\\clmgf";
            if (st.hWeiter)
                d += "\\clmrg";
            if (f.verticalAlignment() == QTextCharFormat::AlignMiddle)
                d += "\\clvertalc";
            else if (f.verticalAlignment() == QTextCharFormat::AlignBottom)
                d += "\\clvertalb";
            randSchreiben(d, f, QTextFormat::TableCellTopBorder, "\\clbrdrt");
            randSchreiben(d, f, QTextFormat::TableCellLeftBorder, "\\clbrdrl");
            randSchreiben(d, f, QTextFormat::TableCellBottomBorder, "\\clbrdrb");
            randSchreiben(d, f, QTextFormat::TableCellRightBorder, "\\clbrdrr");
            if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
                zahl(d, "\\clcbpat", farbIndex(f.background().color()));
            // A piece ends at the right edge of its last grid column, so a spanning piece is one
            // wide cell.
            zahl(d, "\\cellx", k[std::size_t(st.bisSpalte)]);
        }
        return d;
    }

    // A table: the rows it shares with the written range. A range inside
    // one cell is that cell's paragraphs only.
    void tabelle(QByteArray &out, const QTextTable &t)
    {
        // A table wholly outside the range is skipped.
        if (t.lastPosition() < m_von || t.firstPosition() > m_bis)
            return;
        if (!m_ganz) {
            // When both ends of a partial range lie in the same cell, only that cell's paragraphs
            // are written, without any table words.
            const QTextTableCell a = t.cellAt(m_von), b = t.cellAt(m_bis);
            if (a.isValid() && a == b) {
                rahmen(out, a.begin(), false);
                return;
            }
        }
        // Saved here and restored after each row, because a row is written with the whole-document
        // settings.
        const int von = m_von, bis = m_bis;
        const bool ganz = m_ganz;
        // m_tiefe is 1 for a top-level table and grows with each nested table.
        ++m_tiefe;
        for (int r = 0; r < t.rows(); ++r) {
            const std::vector<ZellStueck> stuecke = zeilenStuecke(t, r);
            if (stuecke.empty())
                continue;
            const QTextTableCell erste = t.cellAt(r, 0), letzte = t.cellAt(r, t.columns() - 1);
            // In a partial range, rows wholly before or after it are skipped. A row that touches
            // the range is written whole.
            if (!ganz && (letzte.lastPosition() < von || erste.firstPosition() > bis))
                continue;
            // a row is written whole
            m_von = 0;
            m_bis = std::numeric_limits<int>::max();
            m_ganz = true;
            const QByteArray def = zeilendef(t, r, stuecke);
            // A top-level row puts its definition before the cells. A nested row puts it after
            // them, inside {\*\nesttableprops}, which the reader applies to the nested level.
            if (m_tiefe == 1) {
                out += def;
                out += "\r\n";
            }
            for (const ZellStueck &st : stuecke) {
                const QTextTableCell zelle = t.cellAt(r, st.spalte);
                if (st.inhalt()) {
                    rahmen(out, zelle.begin(), true);
                } else {
                    // a piece of a merged cell: empty
                    absatzAnfang(out);
                    out += m_tiefe > 1 ? "\\nestcell\r\n" : "\\cell\r\n";
                }
            }
            if (m_tiefe == 1) {
                out += "\\row\r\n";
            } else {
                out += "{\\*\\nesttableprops";
                out += def;
                // {\nonesttables\par} gives readers without nested tables a paragraph break after
                // the row.
                out += "\\nestrow}{\\nonesttables\\par}\r\n";
            }
            // The outer range is back in force for the next row and the rest of the document.
            m_von = von;
            m_bis = bis;
            m_ganz = ganz;
        }
        --m_tiefe;
    }

    // \pard and the table level of the paragraph.
    void absatzAnfang(QByteArray &out)
    {
        out += "\\pard";
        // Paragraphs in a table carry \intbl; from the second level on, \itap gives the level too.
        if (m_tiefe > 0)
            out += "\\intbl";
        if (m_tiefe > 1)
            zahl(out, "\\itap", m_tiefe);
    }

    QString standardFamilie() const
    {
        const QString f = m_doc.defaultFont().family();
        // "Arial" is used when the default font has no family.
        return f.isEmpty() ? QStringLiteral("Arial") : f;
    }

    int fontIndex(const QString &name)
    {
        auto it = m_fonts.constFind(name);
        if (it != m_fonts.constEnd())
            return it.value();
        // Font numbers follow first use, starting at 0.
        const int i = int(m_fontListe.size());
        m_fonts.insert(name, i);
        m_fontListe.append(name);
        return i;
    }

    int farbIndex(const QColor &c)
    {
        // Alpha is forced to opaque, so colours that differ only in alpha share one entry.
        const QRgb rgb = c.rgb() | 0xFF000000u;
        auto it = m_farben.constFind(rgb);
        if (it != m_farben.constEnd())
            return it.value();
        m_farbListe.append(rgb);
        const int i = int(m_farbListe.size()); // 0 is "automatic"
        m_farben.insert(rgb, i);
        return i;
    }

    QString familie(const QTextCharFormat &f) const
    {
        // The first entry of FontFamilies wins over FontFamily.
        const QVariant fams = f.property(QTextFormat::FontFamilies);
        if (fams.isValid()) {
            const QStringList l = fams.toStringList();
            if (!l.isEmpty() && !l.first().isEmpty())
                return l.first();
        }
        const QString fam = f.property(QTextFormat::FontFamily).toString();
        return fam.isEmpty() ? standardFamilie() : fam;
    }

    int halbpunkte(const QTextCharFormat &f) const
    {
        // Half points come from the point size, else the pixel size times 0.75, else the default
        // font, else 12 pt. The result is clamped to 2..3276, e.g. 10.5 pt gives 21.
        double pt = f.fontPointSize();
        if (pt <= 0 && f.hasProperty(QTextFormat::FontPixelSize))
            pt = f.intProperty(QTextFormat::FontPixelSize) * 0.75;
        if (pt <= 0) {
            const QFont d = m_doc.defaultFont();
            pt = d.pointSizeF() > 0 ? d.pointSizeF() : d.pixelSize() > 0 ? d.pixelSize() * 0.75 : 12;
        }
        return std::clamp(int(std::lround(pt * 2)), 2, 3276);
    }

    QByteArray zeichenFormat(const QTextCharFormat &f)
    {
        // Each format starts with \plain and states all its properties, so it never depends on the
        // run before it. This lets formatSetzen() compare whole strings.
        QByteArray s = "\\plain";
        zahl(s, "\\f", fontIndex(familie(f)));
        zahl(s, "\\fs", halbpunkte(f));
        if (f.fontWeight() >= QFont::DemiBold)
            s += "\\b";
        if (f.fontItalic())
            s += "\\i";
        if (f.fontUnderline())
            s += "\\ul";
        if (f.fontStrikeOut())
            s += "\\strike";
        // Raised or lowered by an amount: \up / \dn with it, else \super / \sub.
        const int versatz = f.intProperty(rtf::kHochVersatz);
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            versatz > 0 ? zahl(s, "\\up", versatz) : void(s += "\\super");
        else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            versatz < 0 ? zahl(s, "\\dn", -versatz) : void(s += "\\sub");
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            zahl(s, "\\cf", farbIndex(f.foreground().color()));
        // A character background is written as \highlight.
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
            zahl(s, "\\highlight", farbIndex(f.background().color()));
        if (f.boolProperty(rtf::kVersteckt))
            s += "\\v";
        // The trailing space delimits the last word, so text may follow directly.
        s += ' ';
        return s;
    }

    void formatSetzen(QByteArray &out, const QTextCharFormat &f)
    {
        const QByteArray s = zeichenFormat(f);
        // A format equal to the last one is not repeated. m_letztesFormat must be cleared wherever
        // a group boundary can change the current format, as linkSetzen() does.
        if (s != m_letztesFormat) {
            out += s;
            m_letztesFormat = s;
        }
    }

    void linkSetzen(QByteArray &out, const QString &href)
    {
        // The same link as before writes nothing, so neighbouring fragments stay in one field.
        if (href == m_offenerLink)
            return;
        if (!m_offenerLink.isEmpty()) {
            // Closes the inner group, \fldrslt and the field. The format inside is gone, so the
            // next format is written again.
            out += "}}}";
            m_letztesFormat.clear();
        }
        m_offenerLink = href;
        if (!href.isEmpty()) {
            QString h = href;
            // Backslashes and quotes are escaped for the quoted field argument. textSchreiben()
            // then doubles every backslash once more for RTF.
            h.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
            h.replace(QLatin1Char('"'), QLatin1String("\\\""));
            out += "{\\field{\\*\\fldinst{HYPERLINK \"";
            textSchreiben(out, h);
            out += "\"}}{\\fldrslt{";
            // Inside the new result group the format is written anew.
            m_letztesFormat.clear();
        }
    }

    void absatzKopf(QByteArray &out, const QTextBlock &b)
    {
        const QTextBlockFormat bf = b.blockFormat();
        absatzAnfang(out);
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignRight)
            out += "\\qr";
        else if (a & Qt::AlignHCenter)
            out += "\\qc";
        else if (a & Qt::AlignJustify)
            out += "\\qj";
        const auto twips = [](double px) { return std::lround(px * 15.0); };
        // The indents from AbsatzEinzug are written as they come, without conversion. A value of 0
        // writes nothing.
        const rtf::Einzug einzug = rtf::AbsatzEinzug(b);
        if (einzug.links)
            zahl(out, "\\li", einzug.links);
        // A right margin is written when it is non-zero, including a negative one. Space before
        // and after is written only when positive.
        if (long v = twips(bf.rightMargin()))
            zahl(out, "\\ri", v);
        if (einzug.erste)
            zahl(out, "\\fi", einzug.erste);
        if (long v = twips(bf.topMargin()); v > 0)
            zahl(out, "\\sb", v);
        if (long v = twips(bf.bottomMargin()); v > 0)
            zahl(out, "\\sa", v);
        for (const QTextOption::Tab &t : bf.tabPositions())
            zahl(out, "\\tx", std::max(0L, twips(t.position)));
        if (QTextList *l = b.textList()) {
            const ListPlatz platz = listPlatz(l);
            zahl(out, "\\ls", platz.ls);
            zahl(out, "\\ilvl", platz.ebene);
            out += ' ';
            listMarker(out, l, b);
            m_letztesFormat.clear(); // the marker group may have changed nothing, but be explicit
        } else {
            out += ' ';
        }
    }

    void bildSchreiben(QByteArray &out, const QTextImageFormat &f)
    {
        const QUrl url(f.name());
        const int art = f.intProperty(rtf::kBildArt);
        // The bytes of a picture as it was read, kept under rohName(). For art 3 they are written
        // back as stored, whole.
        const QByteArray roh = m_doc.resource(rtf::kRohRessource, QUrl(rtf::rohName(f.name()))).toByteArray();
        if (art == 3 && !roh.isEmpty()) {
            out += roh;
            return;
        }
        // Art 1 and 2 reuse the stored bytes as PNG or JPEG. Anything else, or missing bytes, is
        // encoded again from the image resource as PNG, with its pixel size as \picw/\pich.
        QByteArray daten = (art == 1 || art == 2) ? roh : QByteArray();
        bool jpeg = art == 2 && !daten.isEmpty();
        int picw = f.intProperty(rtf::kBildPicW);
        int pich = f.intProperty(rtf::kBildPicH);
        if (daten.isEmpty()) {
            const QVariant v = m_doc.resource(QTextDocument::ImageResource, url);
            QImage img = v.value<QImage>();
            if (img.isNull() && v.canConvert<QPixmap>())
                img = v.value<QPixmap>().toImage();
            // Without an image nothing is written for the character.
            if (img.isNull())
                return;
            QBuffer buf(&daten);
            buf.open(QIODevice::WriteOnly);
            img.save(&buf, "PNG");
            jpeg = false;
            picw = img.width();
            pich = img.height();
        }
        // The goal size is the format's size times 15, else the picture's own size times 15.
        const long wGoal = f.width() > 0 ? std::lround(f.width() * 15.0) : picw * 15L;
        const long hGoal = f.height() > 0 ? std::lround(f.height() * 15.0) : pich * 15L;
        out += jpeg ? "{\\pict\\jpegblip" : "{\\pict\\pngblip";
        zahl(out, "\\picw", picw);
        zahl(out, "\\pich", pich);
        zahl(out, "\\picwgoal", wGoal);
        zahl(out, "\\pichgoal", hGoal);
        hexSchreiben(out, daten);
        out += "}";
    }

    // schluss: what ends the paragraph (\par, \cell, \nestcell), nullptr for nothing.
    void absatz(QByteArray &out, const QTextBlock &b, int von, int bis, const char *schluss)
    {
        absatzKopf(out, b);
        bool hatInhalt = false;
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            const int fStart = frag.position();
            const int fEnde = fStart + frag.length();
            // Only the part of the fragment inside [von, bis) is written.
            const int s = std::max(von, fStart);
            const int e = std::min(bis, fEnde);
            if (s >= e)
                continue;
            const QTextCharFormat cf = frag.charFormat();
            // Every fragment, pictures included, opens, keeps or closes its link before it is
            // written.
            linkSetzen(out, cf.isAnchor() ? cf.anchorHref() : QString());
            hatInhalt = true;
            if (cf.isImageFormat()) {
                // a picture after hidden text must not be read as hidden
                if (m_letztesFormat.contains("\\v ") && !cf.boolProperty(rtf::kVersteckt))
                    formatSetzen(out, cf);
                const QTextImageFormat imf = cf.toImageFormat();
                // One image fragment may hold several image characters; each is written as a
                // picture.
                for (int k = s; k < e; ++k)
                    bildSchreiben(out, imf);
                continue;
            }
            formatSetzen(out, cf);
            const QString text = frag.text();
            // A non-zero code page marks a Symbol or Wingdings family.
            if (const int sym = rtf::symbolCodepage(familie(cf)))
                symbolTextSchreiben(out, QStringView(text).mid(s - fStart, e - s), sym);
            else
                textSchreiben(out, QStringView(text).mid(s - fStart, e - s));
        }
        // Any open link is closed before the paragraph ends, so a field never spans a \par.
        linkSetzen(out, QString());
        if (schluss) {
            // An empty paragraph still gets the block's character format before its mark, so its
            // font and size are written.
            if (!hatInhalt && b.length() == 1) {
                QTextCharFormat f = b.charFormat();
                if (m_tiefe > 0) // in a cell it may be the cell's format: its shading is no highlight
                    f.clearProperty(QTextFormat::BackgroundBrush);
                formatSetzen(out, f);
            }
            out += schluss;
        }
    }

    const QTextDocument &m_doc;
    QHash<QString, int> m_fonts;
    QStringList m_fontListe;
    QHash<QRgb, int> m_farben;
    QList<QRgb> m_farbListe;
    QHash<QTextList *, ListPlatz> m_listen;
    std::vector<std::array<QTextList *, 9>> m_lsListen; // per \ls: the list of each level
    int m_aktListe = -1;                              // index of the \ls last written
    QByteArray m_letztesFormat;
    QString m_offenerLink;
    int m_von = 0, m_bis = 0; // the written range
    bool m_ganz = true;       // the whole document: every paragraph ends with \par
    int m_tiefe = 0;          // table nesting level of the paragraphs being written
    std::optional<rtf::RahmenGang> m_gang; // the walk over the document's own frame
    QByteArray m_body;        // what the steps wrote so far
};

} // namespace

QByteArray RtfZeichen(QChar c)
{
    const char16_t u = c.unicode();
    if (u == '\\' || u == '{' || u == '}')
        return '\\' + QByteArray(1, char(u));
    if (u < 0x80)
        return QByteArray(1, char(u));
    return "\\u" + QByteArray::number(qint16(u)) + '?';
}

QByteArray RtfSchreiben(const QTextDocument &doc, int from, int to)
{
    Schreiber s(doc);
    // Only from 0 with no end gives whole-document mode, where every paragraph ends with \par. Any
    // other range is written as a part.
    return s.dokument(from, to, from == 0 && to < 0);
}

struct RtfSchrittweise::Impl
{
    // The walk over the whole document starts at once.
    explicit Impl(const QTextDocument &doc) : s(doc) { s.beginnen(0, -1, true); }
    Schreiber s;
    bool fertig = false;
    QByteArray kopf, body; // joined by ergebnis(), which needs no document
};

RtfSchrittweise::RtfSchrittweise(const QTextDocument &doc) : d(std::make_unique<Impl>(doc)) {}

RtfSchrittweise::~RtfSchrittweise() = default;

bool RtfSchrittweise::weiter(int ms)
{
    // Once the result is complete, further calls only return true.
    if (d->fertig)
        return true;
    QElapsedTimer uhr;
    uhr.start();
    // Steps run until ms milliseconds have passed, so ms of 0 or less makes no step and returns
    // false. A step is a whole paragraph or top-level table, so one large table can take longer
    // than ms.
    while (uhr.elapsed() < ms)
        if (!d->s.schritt()) {
            // The header is built once the body is complete. Both are stored, so ergebnis() needs
            // no document.
            d->kopf = d->s.kopf();
            d->body = d->s.body();
            d->fertig = true;
            return true;
        }
    return false;
}

QByteArray RtfSchrittweise::ergebnis() const
{
    // Before weiter() has returned true, kopf and body are empty and only the closing brace comes
    // out.
    QByteArray out;
    out.reserve(d->kopf.size() + d->body.size() + 4);
    out += d->kopf;
    out += d->body;
    out += "}\r\n";
    return out;
}

} // namespace km
