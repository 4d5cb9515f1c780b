// One-pass RTF parser with an explicit group stack. Skipped groups are
// consumed by a flat brace counter, so neither deep nesting nor huge
// destinations cost stack or memory.

#include "platform/richtext/rtfparser.h"

#include <QHash>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace km::rtf {

namespace {

enum class Ziel : std::uint8_t {
    Normal, Skip, FontTbl, ColorTbl, FeldInst, Pict, Marker, Pn, Upr,
    ListTbl,   // \listtable and \listoverridetable
    LevelText, // \leveltext of a list level
    PnTxtB,    // text before the number of a \pn paragraph (or its bullet)
    PnTxtA,    // text after the number
    Form,      // a shape or drawing object: only its text box is read
};

// What a group is, for the work to do when it closes.
enum GruppenArt : std::uint8_t {
    kArtTextbox = 1,    // \shptxt, \dptxbxtext: paragraphs of their own
    kArtShpPict = 2,    // \shppict: a metafile waits for the \nonshppict beside it
    kArtNonShpPict = 4, // \nonshppict read to compare with the \shppict picture
    kArtListe = 8,      // \list of the list table
    kArtEbene = 16,     // \listlevel
    kArtLfo = 32,       // \listoverride
};

enum class Kw : std::uint8_t {
    // destinations
    Rtf, FontTbl, ColorTbl, SkipZiel, Pict, Field, FldInst, FldRslt, PnText, ListText, Pn, ShpPict,
    NonShpPict, Upr, Ud, ListTable, List, ListId, ListLevel, LevelNfc, LevelStartAt, LevelText,
    LevelNoRestart, ListOverride, LfoLevel, PnStart, PnTxtB, PnTxtA, PnF, Shp, ShpInst, ShpTxt, ShpRslt,
    Sp, Do, DpTxbxText,
    // document
    Ansi, Mac, Pc, Pca, AnsiCpg, Deff, Uc, U, Bin,
    // font table
    F, FCharset, Cpg, Red, Green, Blue,
    // character
    Plain, Fs, B, I, Ul, UlNone, Strike, Cf, Cb, Highlight, ChCbPat, Up, Dn, Super, Sub, NoSuperSub, V,
    // paragraph
    Pard, Par, Sect, Page, Line, Tab, Ql, Qr, Qc, Qj, Li, Ri, Fi, Sb, Sa, Tx, Ls, Ilvl,
    // tables
    Cell, NestCell, Row, NestRow, InTbl, Itap, TRowD, TrLeft, TrAlign, TrGaph, CellX, ClMgf, ClMrg, ClVmgf,
    ClVmrg, ClCbPat, ClVertAl, RandZiel, BrdrAn, BrdrAus, BrdrW, BrdrCf, NestTableProps,
    PnLvlBlt, PnLvlBody, PnLvl, PnDec, PnLcLtr, PnUcLtr, PnLcRm, PnUcRm,
    // pictures
    PicW, PicH, PicWGoal, PicHGoal, PicScaleX, PicScaleY, PngBlip, JpegBlip, KeptBlip,
    // symbols
    Symbol,
};

struct KwInfo
{
    Kw kw;
    char16_t zeichen = 0; // for Kw::Symbol
};

const std::unordered_map<std::string_view, KwInfo> &woerter()
{
    static const std::unordered_map<std::string_view, KwInfo> m = {
        {"rtf", {Kw::Rtf}}, {"fonttbl", {Kw::FontTbl}}, {"colortbl", {Kw::ColorTbl}},
        {"stylesheet", {Kw::SkipZiel}}, {"info", {Kw::SkipZiel}}, {"header", {Kw::SkipZiel}},
        {"headerl", {Kw::SkipZiel}}, {"headerr", {Kw::SkipZiel}}, {"headerf", {Kw::SkipZiel}},
        {"footer", {Kw::SkipZiel}}, {"footerl", {Kw::SkipZiel}}, {"footerr", {Kw::SkipZiel}},
        {"footerf", {Kw::SkipZiel}}, {"footnote", {Kw::SkipZiel}}, {"annotation", {Kw::SkipZiel}},
        {"xe", {Kw::SkipZiel}}, {"tc", {Kw::SkipZiel}}, {"txe", {Kw::SkipZiel}}, {"rxe", {Kw::SkipZiel}},
        {"listtable", {Kw::ListTable}}, {"listoverridetable", {Kw::ListTable}}, {"revtbl", {Kw::SkipZiel}},
        {"list", {Kw::List}}, {"listid", {Kw::ListId}}, {"listlevel", {Kw::ListLevel}},
        {"levelnfc", {Kw::LevelNfc}}, {"levelnfcn", {Kw::LevelNfc}}, {"levelstartat", {Kw::LevelStartAt}},
        {"leveltext", {Kw::LevelText}}, {"levelnorestart", {Kw::LevelNoRestart}},
        {"levelnumbers", {Kw::SkipZiel}}, {"listname", {Kw::SkipZiel}}, {"listoverride", {Kw::ListOverride}},
        {"lfolevel", {Kw::LfoLevel}}, {"pnstart", {Kw::PnStart}}, {"pntxtb", {Kw::PnTxtB}},
        {"pntxta", {Kw::PnTxtA}}, {"pnf", {Kw::PnF}}, {"shp", {Kw::Shp}}, {"shpinst", {Kw::ShpInst}},
        {"shptxt", {Kw::ShpTxt}}, {"shprslt", {Kw::ShpRslt}}, {"sp", {Kw::Sp}}, {"sn", {Kw::Sp}},
        {"sv", {Kw::Sp}}, {"do", {Kw::Do}}, {"dptxbxtext", {Kw::DpTxbxText}},
        {"rsidtbl", {Kw::SkipZiel}}, {"filetbl", {Kw::SkipZiel}}, {"pgdsctbl", {Kw::SkipZiel}},
        {"objdata", {Kw::SkipZiel}}, {"objclass", {Kw::SkipZiel}}, {"template", {Kw::SkipZiel}},
        {"pict", {Kw::Pict}}, {"field", {Kw::Field}}, {"fldinst", {Kw::FldInst}}, {"fldrslt", {Kw::FldRslt}},
        {"pntext", {Kw::PnText}}, {"listtext", {Kw::ListText}}, {"pn", {Kw::Pn}},
        {"shppict", {Kw::ShpPict}}, {"nonshppict", {Kw::NonShpPict}}, {"upr", {Kw::Upr}}, {"ud", {Kw::Ud}},
        {"ansi", {Kw::Ansi}}, {"mac", {Kw::Mac}}, {"pc", {Kw::Pc}}, {"pca", {Kw::Pca}},
        {"ansicpg", {Kw::AnsiCpg}}, {"deff", {Kw::Deff}}, {"uc", {Kw::Uc}}, {"u", {Kw::U}}, {"bin", {Kw::Bin}},
        {"f", {Kw::F}}, {"fcharset", {Kw::FCharset}}, {"cpg", {Kw::Cpg}},
        {"red", {Kw::Red}}, {"green", {Kw::Green}}, {"blue", {Kw::Blue}},
        {"plain", {Kw::Plain}}, {"fs", {Kw::Fs}}, {"b", {Kw::B}}, {"i", {Kw::I}}, {"ul", {Kw::Ul}},
        {"uld", {Kw::Ul}}, {"uldb", {Kw::Ul}}, {"uldash", {Kw::Ul}}, {"ulth", {Kw::Ul}}, {"ulw", {Kw::Ul}},
        {"ulwave", {Kw::Ul}}, {"uldashd", {Kw::Ul}}, {"ulnone", {Kw::UlNone}}, {"strike", {Kw::Strike}},
        {"striked", {Kw::Strike}}, {"cf", {Kw::Cf}}, {"cb", {Kw::Cb}}, {"highlight", {Kw::Highlight}},
        {"chcbpat", {Kw::ChCbPat}}, {"up", {Kw::Up}}, {"dn", {Kw::Dn}}, {"super", {Kw::Super}},
        {"sub", {Kw::Sub}}, {"nosupersub", {Kw::NoSuperSub}}, {"v", {Kw::V}},
        {"pard", {Kw::Pard}}, {"par", {Kw::Par}}, {"sect", {Kw::Sect}}, {"page", {Kw::Page}},
        {"line", {Kw::Line}}, {"tab", {Kw::Tab}}, {"ql", {Kw::Ql}}, {"qr", {Kw::Qr}}, {"qc", {Kw::Qc}},
        {"qj", {Kw::Qj}}, {"li", {Kw::Li}}, {"lin", {Kw::Li}}, {"ri", {Kw::Ri}}, {"rin", {Kw::Ri}},
        {"fi", {Kw::Fi}}, {"sb", {Kw::Sb}}, {"sa", {Kw::Sa}}, {"tx", {Kw::Tx}},
        {"cell", {Kw::Cell}}, {"nestcell", {Kw::NestCell}}, {"row", {Kw::Row}}, {"nestrow", {Kw::NestRow}},
        {"intbl", {Kw::InTbl}}, {"itap", {Kw::Itap}}, {"trowd", {Kw::TRowD}}, {"trleft", {Kw::TrLeft}},
        {"trql", {Kw::TrAlign, 0}}, {"trqr", {Kw::TrAlign, 1}}, {"trqc", {Kw::TrAlign, 2}},
        {"trgaph", {Kw::TrGaph}}, {"cellx", {Kw::CellX}}, {"clmgf", {Kw::ClMgf}}, {"clmrg", {Kw::ClMrg}},
        {"clvmgf", {Kw::ClVmgf}}, {"clvmrg", {Kw::ClVmrg}}, {"clcbpat", {Kw::ClCbPat}},
        {"clvertalt", {Kw::ClVertAl, 0}}, {"clvertalc", {Kw::ClVertAl, 1}}, {"clvertalb", {Kw::ClVertAl, 2}},
        // border sides: 0-3 of the cell being defined, 4-9 of the row, -1 paragraph borders (not kept)
        {"clbrdrt", {Kw::RandZiel, 0}}, {"clbrdrl", {Kw::RandZiel, 1}}, {"clbrdrb", {Kw::RandZiel, 2}},
        {"clbrdrr", {Kw::RandZiel, 3}}, {"trbrdrt", {Kw::RandZiel, 4}}, {"trbrdrl", {Kw::RandZiel, 5}},
        {"trbrdrb", {Kw::RandZiel, 6}}, {"trbrdrr", {Kw::RandZiel, 7}}, {"trbrdrh", {Kw::RandZiel, 8}},
        {"trbrdrv", {Kw::RandZiel, 9}}, {"brdrt", {Kw::RandZiel, 0xFFFF}}, {"brdrb", {Kw::RandZiel, 0xFFFF}},
        {"brdrl", {Kw::RandZiel, 0xFFFF}}, {"brdrr", {Kw::RandZiel, 0xFFFF}}, {"box", {Kw::RandZiel, 0xFFFF}},
        {"brdrbtw", {Kw::RandZiel, 0xFFFF}}, {"brdrbar", {Kw::RandZiel, 0xFFFF}},
        {"brdrs", {Kw::BrdrAn}}, {"brdrth", {Kw::BrdrAn}}, {"brdrsh", {Kw::BrdrAn}}, {"brdrdb", {Kw::BrdrAn}},
        {"brdrdot", {Kw::BrdrAn}}, {"brdrdash", {Kw::BrdrAn}}, {"brdrhair", {Kw::BrdrAn}},
        {"brdrdashsm", {Kw::BrdrAn}}, {"brdrdashd", {Kw::BrdrAn}}, {"brdrdashdd", {Kw::BrdrAn}},
        {"brdrtriple", {Kw::BrdrAn}}, {"brdrwavy", {Kw::BrdrAn}}, {"brdrinset", {Kw::BrdrAn}},
        {"brdroutset", {Kw::BrdrAn}}, {"brdrengrave", {Kw::BrdrAn}}, {"brdremboss", {Kw::BrdrAn}},
        {"brdrnone", {Kw::BrdrAus}}, {"brdrnil", {Kw::BrdrAus}}, {"brdrw", {Kw::BrdrW}}, {"brdrcf", {Kw::BrdrCf}},
        {"nesttableprops", {Kw::NestTableProps}}, {"nonesttables", {Kw::SkipZiel}},
        {"ls", {Kw::Ls}}, {"ilvl", {Kw::Ilvl}}, {"pnlvlblt", {Kw::PnLvlBlt}}, {"pnlvlbody", {Kw::PnLvlBody}},
        {"pnlvl", {Kw::PnLvl}}, {"pndec", {Kw::PnDec}}, {"pnlcltr", {Kw::PnLcLtr}}, {"pnucltr", {Kw::PnUcLtr}},
        {"pnlcrm", {Kw::PnLcRm}}, {"pnucrm", {Kw::PnUcRm}},
        {"picw", {Kw::PicW}}, {"pich", {Kw::PicH}}, {"picwgoal", {Kw::PicWGoal}}, {"pichgoal", {Kw::PicHGoal}},
        {"picscalex", {Kw::PicScaleX}}, {"picscaley", {Kw::PicScaleY}}, {"pngblip", {Kw::PngBlip}},
        {"jpegblip", {Kw::JpegBlip}}, {"emfblip", {Kw::KeptBlip}}, {"wmetafile", {Kw::KeptBlip}},
        {"dibitmap", {Kw::KeptBlip}}, {"wbitmap", {Kw::KeptBlip}}, {"macpict", {Kw::KeptBlip}},
        {"pmmetafile", {Kw::KeptBlip}},
        {"emdash", {Kw::Symbol, 0x2014}}, {"endash", {Kw::Symbol, 0x2013}}, {"bullet", {Kw::Symbol, 0x2022}},
        {"lquote", {Kw::Symbol, 0x2018}}, {"rquote", {Kw::Symbol, 0x2019}},
        {"ldblquote", {Kw::Symbol, 0x201C}}, {"rdblquote", {Kw::Symbol, 0x201D}},
        {"emspace", {Kw::Symbol, 0x2003}}, {"enspace", {Kw::Symbol, 0x2002}}, {"qmspace", {Kw::Symbol, 0x2005}},
        {"zwj", {Kw::Symbol, 0x200D}}, {"zwnj", {Kw::Symbol, 0x200C}}, {"ltrmark", {Kw::Symbol, 0x200E}},
        {"rtlmark", {Kw::Symbol, 0x200F}}, {"zwbo", {Kw::Symbol, 0x200B}},
    };
    return m;
}

constexpr int kMaxParam = 1000000000;

int begrenzt(int v, int lo, int hi)
{
    return std::clamp(v, lo, hi);
}

bool isSymbolCp(int cp)
{
    return cp == kCpSymbol || cp == kCpWingdings;
}

int hexWert(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

ListArt artAusMarker(const QString &marker)
{
    QString t;
    for (QChar c : marker)
        if (!c.isSpace() && c != QChar(0xA0))
            t += c;
    if (t.isEmpty())
        return ListArt::Punkt;
    const QChar c = t.at(0);
    if (c.isDigit())
        return ListArt::Dezimal;
    QString buchstaben;
    for (QChar x : t)
        if (x.isLetter())
            buchstaben += x;
        else
            break;
    if (buchstaben.isEmpty() || t.size() > buchstaben.size() + 2)
        return ListArt::Punkt;
    const bool roemisch = buchstaben.size() > 1 || buchstaben.compare(QLatin1String("i"), Qt::CaseInsensitive) == 0;
    bool nurRoemisch = true;
    for (QChar x : buchstaben)
        if (!QStringLiteral("ivxlcdmIVXLCDM").contains(x))
            nurRoemisch = false;
    if (buchstaben.size() > 1 && !nurRoemisch)
        return ListArt::Punkt;
    if (roemisch && nurRoemisch)
        return c.isUpper() ? ListArt::GrossRoemisch : ListArt::KleinRoemisch;
    return c.isUpper() ? ListArt::GrossBuchstabe : ListArt::KleinBuchstabe;
}

// HYPERLINK "target" [\l "anchor"] [\o "tip"] ... -> target (or #anchor)
QString linkZiel(const QString &inst)
{
    QStringList teile;
    int i = 0;
    const int n = inst.size();
    while (i < n) {
        while (i < n && inst.at(i).isSpace())
            ++i;
        if (i >= n)
            break;
        QString t;
        if (inst.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n && inst.at(i) != QLatin1Char('"')) {
                if (inst.at(i) == QLatin1Char('\\') && i + 1 < n)
                    ++i;
                t += inst.at(i++);
            }
            ++i;
            teile << QLatin1Char('"') + t; // marks a quoted argument
        } else {
            while (i < n && !inst.at(i).isSpace())
                t += inst.at(i++);
            teile << t;
        }
    }
    if (teile.isEmpty() || teile.first().compare(QLatin1String("HYPERLINK"), Qt::CaseInsensitive) != 0)
        return {};
    QString ziel, anker;
    for (int k = 1; k < teile.size(); ++k) {
        const QString &t = teile.at(k);
        if (t.startsWith(QLatin1Char('\\'))) {
            const bool l = t.compare(QLatin1String("\\l"), Qt::CaseInsensitive) == 0;
            const bool mitArg = l || t.compare(QLatin1String("\\o"), Qt::CaseInsensitive) == 0
                                || t.compare(QLatin1String("\\t"), Qt::CaseInsensitive) == 0;
            if (mitArg && k + 1 < teile.size()) {
                QString a = teile.at(++k);
                if (a.startsWith(QLatin1Char('"')))
                    a.remove(0, 1);
                if (l)
                    anker = a;
            }
            continue;
        }
        if (ziel.isEmpty()) {
            ziel = t.startsWith(QLatin1Char('"')) ? t.mid(1) : t;
        }
    }
    if (ziel.isEmpty() && !anker.isEmpty())
        return QLatin1Char('#') + anker;
    if (!anker.isEmpty())
        return ziel + QLatin1Char('#') + anker;
    return ziel;
}

} // namespace

struct Parser::Impl
{
    struct Gruppe
    {
        Ziel ziel = Ziel::Normal;
        Zeichen z;
        int uc = 1;
        int feld = -1;
        bool nestProps = false; // inside {\*\nesttableprops}: row words define a nested row
        int tiefe = 0;          // table level of the paragraph when the group inside it opened
        std::uint8_t art = 0; // GruppenArt bits of this group (inherited by inner groups)
    };

    // One level of a list of the list table.
    struct Ebene
    {
        ListArt art = ListArt::Dezimal;
        int start = 1;
        bool keinNeustart = false;
        int font = -1;
        QString text; // \leveltext: bytes as U+F700 + byte, \uN as read
        char16_t zeichen = 0;
        QString vor, nach = QStringLiteral(".");
    };
    struct ListeDef
    {
        std::array<Ebene, 9> ebenen;
    };
    struct Lfo
    {
        int listId = 0;
        std::array<int, 9> start{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    };

    static constexpr int kMaxTabTiefe = 64;
    static constexpr int kMaxZellen = 512;

    static constexpr std::ptrdiff_t kMeldeSchritt = 64 * 1024;

    Parser &p;
    Sink &sink;
    std::function<bool(int)> fortschritt;
    const char *b;
    const char *e;
    const char *c;
    int maxTiefe;

    std::vector<Gruppe> stapel;
    Gruppe st;
    bool wurzelZu = false;

    QString puffer;
    Zeichen pufferFmt;
    QByteArray bytes;
    int bytesCp = 0;
    bool trailNoetig = false;
    int skip = 0;
    bool stern = false;

    Absatz abs;
    Absatz markerAbs;            // paragraph properties given inside \listtext
    std::vector<std::pair<QString, Zeichen>> markerTeile; // its text with formats
    std::vector<Absatz> vorTextbox; // paragraph properties around open text boxes
    std::vector<std::size_t> vorTextboxTiefe; // group depth of each open text box
    bool formText = false;       // the current shape's text box was read: skip its \shprslt
    Bild aufgeschoben;           // \shppict metafile waiting for the \nonshppict choice
    Zeichen aufgeschobenZ;
    bool hatAufgeschoben = false;
    bool nonShpVergleich = false;
    QString pnText;

    // list table
    std::unordered_map<int, ListeDef> listen; // by \listid
    std::unordered_map<int, Lfo> lfos;        // by \ls
    ListeDef ltListe;
    int ltListId = 0;
    int ltEbene = -1;
    Lfo ltLfo;
    int ltLs = -1;
    int ltLfoEbene = -1;
    bool absLeer = true;
    bool nachPar = false;
    bool imVerborgenen = false; // the last text was hidden

    // row definitions per nesting level (index 0 = level 1), the cell being
    // defined and the border side the next \brdrXXX words apply to
    std::vector<Zeilendef> zeilendefs;
    Zellendef neueZelle;
    int randZiel = -1;

    int ansiCpg = 1252;
    int deffNr = 0;
    bool deffGesetzt = false;
    std::unordered_map<int, int> fontIndex;
    int letzterFontNr = INT32_MIN;
    int letzterFontCp = 0;

    // font table entry under construction
    int ftNr = -1;
    int ftCharset = 0;
    int ftCpg = 0;
    QString ftName;
    QByteArray ftBytes;
    // colour table entry
    int rot = -1, gruen = -1, blau = -1;

    std::vector<QString> felderInst;
    QHash<QString, int> linkIndex;

    Bild bild;
    int pictTiefe = -1;
    int pictStart = 0; // offset of the backslash of \pict
    int nibble = -1;
    QString marker;

    Impl(Parser &parser, Sink &s, const QByteArray &data, int tiefe)
        : p(parser), sink(s), b(data.constData()), e(data.constData() + data.size()), c(b),
          maxTiefe(std::max(1, tiefe))
    {
    }

    // --- text output -------------------------------------------------------

    int fontCodepage(int nr)
    {
        if (nr == letzterFontNr)
            return letzterFontCp;
        int cp = ansiCpg;
        auto it = fontIndex.find(nr);
        if (it != fontIndex.end()) {
            const Font &f = p.m_fonts[it->second];
            if (f.codepage)
                cp = f.codepage;
        }
        letzterFontNr = nr;
        letzterFontCp = cp;
        return cp;
    }

    void pufferLeeren()
    {
        if (!puffer.isEmpty()) {
            sink.text(puffer, pufferFmt);
            puffer.resize(0);
        }
    }

    void bytesLeeren()
    {
        if (bytes.isEmpty())
            return;
        const QString s = dekodieren(bytesCp, bytes.constData(), int(bytes.size()));
        bytes.resize(0);
        trailNoetig = false;
        zielText(s);
    }

    // Text that reached the current destination (already decoded).
    void zielText(QStringView s)
    {
        switch (st.ziel) {
        case Ziel::Normal:
            if (st.z.hidden && !imVerborgenen) {
                imVerborgenen = true;
                ++p.m_verborgen;
            }
            normalText(s);
            break;
        case Ziel::FeldInst:
            if (st.feld >= 0)
                felderInst[st.feld] += s;
            break;
        case Ziel::Marker:
            marker += s;
            if (markerTeile.empty() || !(markerTeile.back().second == st.z))
                markerTeile.emplace_back(QString(), st.z);
            markerTeile.back().first += s;
            break;
        case Ziel::LevelText:
            if (ltEbene >= 0)
                ltListe.ebenen[ltEbene].text += s;
            break;
        case Ziel::PnTxtB:
        case Ziel::PnTxtA:
            pnText += s;
            break;
        case Ziel::FontTbl:
            ftFlush();
            ftName += s;
            break;
        default:
            break;
        }
    }

    void normalText(QStringView s) { normalText(s, st.z); }

    void normalText(QStringView s, const Zeichen &z)
    {
        if (!z.hidden)
            imVerborgenen = false;
        if (!(z == pufferFmt)) {
            pufferLeeren();
            pufferFmt = z;
        }
        puffer.append(s);
        absLeer = false;
        nachPar = false;
    }

    void byteText(unsigned char ch)
    {
        if (st.ziel == Ziel::FontTbl) {
            ftBytes += char(ch);
            return;
        }
        if (st.ziel == Ziel::LevelText) {
            // decoded when the level's font is known
            bytesLeeren();
            zielText(QString(QChar(0xF700 + ch)));
            return;
        }
        const int cp = fontCodepage(st.z.font);
        if (!bytes.isEmpty() && cp != bytesCp)
            bytesLeeren();
        bytesCp = cp;
        bytes += char(ch);
        trailNoetig = trailNoetig ? false : istLeadByte(cp, ch);
    }

    void zeichen(char16_t ch)
    {
        bytesLeeren();
        zielText(QStringView(&ch, 1));
    }

    // --- paragraphs ----------------------------------------------------------

    void absatzEnde()
    {
        bytesLeeren();
        pufferLeeren();
        listeAufloesen();
        sink.absatz(abs, st.z, absLeer);
        absLeer = true;
        nachPar = true;
    }

    // The list of a \ls paragraph from the list table; without one the
    // marker text or the \pn properties decide.
    void listeAufloesen()
    {
        if (abs.ls < 0)
            return;
        const auto lfo = lfos.find(abs.ls);
        const auto def = lfo == lfos.end() ? listen.end() : listen.find(lfo->second.listId);
        if (def == listen.end()) {
            if (abs.liste == ListArt::Keine && abs.ls > 0)
                abs.liste = ListArt::Punkt;
            return;
        }
        const int e = std::clamp(abs.ebene, 0, 8);
        const Ebene &ev = def->second.ebenen[e];
        abs.liste = ev.art;
        abs.start = lfo->second.start[e] >= 0 ? lfo->second.start[e] : ev.start;
        abs.zeichen = ev.zeichen;
        abs.vor = ev.vor;
        abs.nach = ev.nach;
        abs.keinNeustart = ev.keinNeustart;
    }

    // \leveltext: a length, then text with the places of the level numbers
    // (bytes 0-8); the bullet or the text around the number.
    void ebeneFertig()
    {
        if (ltEbene < 0 || ltEbene > 8)
            return;
        Ebene &ev = ltListe.ebenen[ltEbene];
        const QString t = std::exchange(ev.text, QString());
        if (t.isEmpty())
            return;
        const int cp = fontCodepage(ev.font);
        const auto roh = [](QChar c) {
            return c.unicode() >= 0xF700 && c.unicode() <= 0xF7FF ? int(c.unicode() - 0xF700) : -1;
        };
        const int laenge = roh(t.at(0)) >= 0 ? roh(t.at(0)) : int(t.at(0).unicode());
        QString vor, nach, alles;
        bool nummer = false;
        for (int i = 1; i < t.size() && i <= laenge; ++i) {
            const QChar c = t.at(i);
            const int r = roh(c);
            if (r >= 0 && r < 9) {
                nummer = true;
                nach.clear();
                continue;
            }
            QString z;
            if (r >= 0) {
                const char b = char(r);
                z = dekodieren(cp, &b, 1);
            } else if (c.unicode() >= 0xF020 && c.unicode() <= 0xF0FF) {
                // a bullet from a symbol font: Symbol's unless the font says otherwise
                const char32_t u = symbolZeichen(isSymbolCp(cp) ? cp : kCpSymbol, static_cast<unsigned char>(c.unicode() & 0xFF));
                z = QString::fromUcs4(&u, 1);
            } else {
                z = c;
            }
            (nummer ? nach : vor) += z;
            alles += z;
        }
        if (ev.art == ListArt::Punkt) {
            ev.zeichen = alles.isEmpty() ? 0 : alles.at(0).unicode();
            ev.vor.clear();
            ev.nach.clear();
        } else {
            ev.vor = vor;
            ev.nach = nach;
        }
    }

    // A paragraph inside \listtext (AbiWord writes whole list items so):
    // what was taken for the marker is its text.
    void markerAlsAbsatz()
    {
        bytesLeeren();
        st.ziel = Ziel::Normal;
        for (auto it = stapel.rbegin(); it != stapel.rend() && it->ziel == Ziel::Marker; ++it)
            it->ziel = Ziel::Normal;
        for (const auto &[text, z] : markerTeile)
            normalText(text, z);
        markerTeile.clear();
        marker.clear();
        abs = markerAbs;
    }

    // The text of a text box: paragraphs of their own where the shape stands.
    void textboxAnfang()
    {
        bytesLeeren();
        if (!absLeer)
            absatzEnde();
        vorTextbox.push_back(abs);
        vorTextboxTiefe.push_back(stapel.size());
        st.ziel = Ziel::Normal;
        st.art |= kArtTextbox;
        formText = true;
    }

    void textboxEnde()
    {
        bytesLeeren();
        if (!absLeer)
            absatzEnde();
        abs = vorTextbox.back();
        vorTextbox.pop_back();
        vorTextboxTiefe.pop_back();
    }

    void bildZeigen(Bild &&b, const Zeichen &z)
    {
        pufferLeeren();
        absLeer = false;
        nachPar = false;
        sink.bild(std::move(b), z);
    }

    // After \shppict: a metafile picture waits when a \nonshppict follows,
    // which may hold the same picture as PNG or JPEG.
    void shpPictZu()
    {
        if (!hatAufgeschoben)
            return;
        const char *k = c;
        while (k < e && (*k == ' ' || *k == '\r' || *k == '\n'))
            ++k;
        static constexpr std::string_view kNon = "{\\nonshppict";
        if (std::string_view(k, std::min<std::size_t>(std::size_t(e - k), kNon.size())) == kNon)
            nonShpVergleich = true;
        else
            aufgeschobenesBildZeigen();
    }

    void aufgeschobenesBildZeigen()
    {
        nonShpVergleich = false;
        if (!hatAufgeschoben)
            return;
        hatAufgeschoben = false;
        bildZeigen(std::move(aufgeschoben), aufgeschobenZ);
        aufgeschoben = Bild{};
    }

    void gruppenArtZu(const Gruppe &alt)
    {
        const std::uint8_t zu = alt.art & ~st.art;
        if (zu & kArtEbene)
            ebeneFertig();
        if (zu & kArtListe) {
            if (ltListId != 0)
                listen[ltListId] = ltListe;
            ltListId = 0;
            ltEbene = -1;
        }
        if ((zu & kArtLfo) && ltLs >= 0)
            lfos[ltLs] = ltLfo;
        if (zu & kArtShpPict)
            shpPictZu();
        if (zu & kArtNonShpPict)
            aufgeschobenesBildZeigen();
    }

    // --- tables -------------------------------------------------------------------

    // Level whose row the row words (\trowd, \cellx, ...) define: inside
    // {\*\nesttableprops} the nested level of the paragraph, else the top level.
    int defTiefe() const
    {
        return st.nestProps ? std::max(2, abs.tiefe) : 1;
    }

    Zeilendef &zeilendef(int tiefe)
    {
        tiefe = std::clamp(tiefe, 1, kMaxTabTiefe);
        if (int(zeilendefs.size()) < tiefe)
            zeilendefs.resize(std::size_t(tiefe));
        return zeilendefs[std::size_t(tiefe - 1)];
    }

    Rand *rand()
    {
        if (randZiel < 0)
            return nullptr;
        if (randZiel < 4) {
            Rand *r[] = {&neueZelle.randOben, &neueZelle.randLinks, &neueZelle.randUnten, &neueZelle.randRechts};
            return r[randZiel];
        }
        Zeilendef &d = zeilendef(defTiefe());
        Rand *r[] = {&d.randOben, &d.randLinks, &d.randUnten, &d.randRechts, &d.randH, &d.randV};
        return randZiel < 10 ? r[randZiel - 4] : nullptr;
    }

    void zellenEnde(int tiefe)
    {
        bytesLeeren();
        pufferLeeren();
        listeAufloesen();
        sink.zelle(abs, st.z, absLeer, tiefe);
        absLeer = true;
        nachPar = false;
    }

    void zeilenEnde(int tiefe)
    {
        bytesLeeren();
        pufferLeeren();
        sink.zeile(zeilendef(tiefe), std::clamp(tiefe, 1, kMaxTabTiefe));
        absLeer = true;
        nachPar = false;
    }

    // --- groups ----------------------------------------------------------------

    void gruppeAuf()
    {
        bytesLeeren();
        skip = 0;
        if (int(stapel.size()) >= maxTiefe) {
            p.m_vollstaendig = false;
            gruppeUeberspringen();
            return;
        }
        if (st.ziel == Ziel::Pict) {
            // groups inside a picture carry nothing we show; the picture keeps
            // its bytes as read
            gruppeUeberspringen();
            return;
        }
        st.tiefe = abs.tiefe;
        stapel.push_back(st);
        stern = false;
    }

    void gruppeZu()
    {
        bytesLeeren();
        skip = 0;
        stern = false;
        if (stapel.empty()) {
            wurzelZu = true;
            return;
        }
        const Gruppe alt = st;
        st = stapel.back();
        stapel.pop_back();
        // like every paragraph property, the table level ends with its group
        // (AbiWord writes each table as one group)
        if (abs.tiefe != st.tiefe) {
            pufferLeeren(); // text read so far stays at the level it was read at
            abs.tiefe = st.tiefe;
        }
        if (stapel.empty())
            wurzelZu = true;
        while (!vorTextboxTiefe.empty() && vorTextboxTiefe.back() > stapel.size())
            textboxEnde();
        if (alt.art != st.art) [[unlikely]]
            gruppenArtZu(alt);
        if (alt.ziel == Ziel::Pict && int(stapel.size()) == pictTiefe) {
            pictTiefe = -1;
            bildFertig();
        } else if (alt.ziel == Ziel::Marker && st.ziel != Ziel::Marker) {
            if (abs.liste == ListArt::Keine)
                abs.liste = artAusMarker(marker);
            marker.clear();
            markerTeile.clear();
        } else if ((alt.ziel == Ziel::PnTxtB || alt.ziel == Ziel::PnTxtA) && st.ziel == Ziel::Pn) {
            if (alt.ziel == Ziel::PnTxtA)
                abs.nach = pnText;
            else if (abs.liste == ListArt::Punkt)
                abs.zeichen = pnText.isEmpty() ? 0 : pnText.at(0).unicode();
            else
                abs.vor = pnText;
            pnText.clear();
        } else if (alt.ziel == Ziel::FontTbl) {
            fontFertig();
        } else if (alt.feld != st.feld && alt.feld >= 0 && st.feld < 0) {
            // a field closed; its instruction text is no longer needed
            felderInst[alt.feld].clear();
        }
    }

    // Consumes the rest of the current group (its '{' already read) and
    // leaves the stack as it was before that '{'.
    void gruppeUeberspringen(bool gepusht = false)
    {
        int tiefe = 1;
        while (c < e) {
            const char ch = *c++;
            if (ch == '{') {
                ++tiefe;
            } else if (ch == '}') {
                if (--tiefe == 0)
                    break;
            } else if (ch == '\\' && c < e) {
                if (*c == 'b' && e - c > 3 && c[1] == 'i' && c[2] == 'n'
                    && (c + 3 == e || !std::isalpha(static_cast<unsigned char>(c[3])))) {
                    c += 3;
                    const long long n = zahlLesen();
                    if (n > 0)
                        c += std::min<long long>(n, e - c);
                } else {
                    ++c;
                }
            }
        }
        if (tiefe > 0)
            p.m_vollstaendig = false;
        if (gepusht) {
            if (!stapel.empty()) {
                st = stapel.back();
                stapel.pop_back();
            }
            if (stapel.empty())
                wurzelZu = true;
        }
        skip = 0;
        stern = false;
    }

    // Reads an optional parameter after "\bin" (and its delimiter space).
    long long zahlLesen()
    {
        bool neg = false;
        if (c < e && *c == '-') {
            neg = true;
            ++c;
        }
        long long v = 0;
        while (c < e && *c >= '0' && *c <= '9') {
            if (v < kMaxParam)
                v = v * 10 + (*c - '0');
            ++c;
        }
        if (c < e && *c == ' ')
            ++c;
        return neg ? -v : v;
    }

    // --- tables of the header ---------------------------------------------------

    int ftCodepage() const
    {
        const int cp = ftCpg ? ftCpg : codepageFuerCharset(ftCharset);
        return cp ? cp : ansiCpg;
    }

    void ftFlush()
    {
        if (!ftBytes.isEmpty()) {
            ftName += dekodieren(ftCodepage(), ftBytes.constData(), int(ftBytes.size()));
            ftBytes.clear();
        }
    }

    void fontFertig()
    {
        if (ftNr < 0)
            return;
        ftFlush();
        Font f;
        f.charset = ftCharset;
        f.codepage = ftCpg ? ftCpg : codepageFuerCharset(ftCharset);
        f.name = ftName.trimmed();
        if (const int sym = symbolCodepage(f.name))
            f.codepage = sym;
        fontIndex[ftNr] = int(p.m_fonts.size());
        p.m_fonts.push_back(f);
        letzterFontNr = INT32_MIN;
        ftNr = -1;
        ftName.clear();
    }

    void farbeFertig()
    {
        if (rot < 0 && gruen < 0 && blau < 0) {
            p.m_farben.push_back(0); // automatic
        } else {
            const auto k = [](int v) { return std::uint32_t(std::clamp(v, 0, 255)); };
            p.m_farben.push_back(0xFF000000u | (k(rot) << 16) | (k(gruen) << 8) | k(blau));
        }
        rot = gruen = blau = -1;
    }

    // --- pictures ------------------------------------------------------------

    void bildFertig()
    {
        ++p.m_bilder;
        if (nibble >= 0)
            p.m_vollstaendig = false; // odd number of hex digits
        nibble = -1;
        if (bild.art == Bild::Behalten) {
            // kept from \pict to the closing brace: whatever stood before
            // \pict in the same group (text, paragraph marks) was read already
            // and must not come back with the picture
            const qsizetype ende = c - b;
            bild.roh = QByteArray(1, '{');
            bild.roh.append(b + pictStart, ende - pictStart);
            bild.daten.clear();
        }
        bytesLeeren();
        if (st.ziel == Ziel::Normal && !st.z.hidden) {
            if (st.art & kArtNonShpPict) {
                // the better of the two: PNG or JPEG over a metafile
                --p.m_bilder;
                if (bild.art != Bild::Behalten) {
                    hatAufgeschoben = false;
                    aufgeschoben = Bild{};
                    bildZeigen(std::move(bild), st.z);
                } else {
                    aufgeschobenesBildZeigen();
                }
            } else if ((st.art & kArtShpPict) && bild.art == Bild::Behalten && !hatAufgeschoben) {
                aufgeschoben = std::move(bild);
                aufgeschobenZ = st.z;
                hatAufgeschoben = true;
            } else {
                bildZeigen(std::move(bild), st.z);
            }
        }
        bild = Bild{};
    }

    void pictHex()
    {
        // hex digits until the next control character
        const bool sammeln = bild.art != Bild::Behalten;
        while (c < e) {
            const unsigned char ch = static_cast<unsigned char>(*c);
            if (ch == '\\' || ch == '{' || ch == '}')
                return;
            ++c;
            if (!sammeln)
                continue;
            const int v = hexWert(ch);
            if (v < 0)
                continue;
            if (nibble < 0) {
                nibble = v;
            } else {
                bild.daten += char((nibble << 4) | v);
                nibble = -1;
            }
        }
    }

    // --- control words -------------------------------------------------------------

    void steuerwort()
    {
        // c points after the backslash at a letter
        const char *w = c;
        while (c < e && std::isalpha(static_cast<unsigned char>(*c)))
            ++c;
        const std::string_view wort(w, std::size_t(c - w));
        bool hatParam = false;
        bool neg = false;
        long long v = 0;
        if (c < e && *c == '-' && c + 1 < e && std::isdigit(static_cast<unsigned char>(c[1]))) {
            neg = true;
            ++c;
        }
        while (c < e && std::isdigit(static_cast<unsigned char>(*c))) {
            hatParam = true;
            if (v < kMaxParam)
                v = v * 10 + (*c - '0');
            ++c;
        }
        if (c < e && *c == ' ')
            ++c;
        const int param = int(neg ? -std::min<long long>(v, kMaxParam) : std::min<long long>(v, kMaxParam));

        const auto &m = woerter();
        const auto it = wort.size() <= 32 ? m.find(wort) : m.end();
        const bool warStern = stern;
        stern = false;

        if (it == m.end()) {
            if (warStern)
                gruppeUeberspringen(true);
            else if (skip > 0)
                --skip;
            return;
        }
        const KwInfo info = it->second;

        if (info.kw == Kw::Bin) {
            long long n = hatParam && !neg ? v : 0;
            n = std::min<long long>(n, e - c);
            if (st.ziel == Ziel::Pict && bild.art != Bild::Behalten)
                bild.daten.append(c, qsizetype(n));
            c += n;
            return;
        }
        if (skip > 0 && info.kw != Kw::U) {
            --skip;
            return;
        }
        if (warStern && !(info.kw == Kw::FldInst || info.kw == Kw::Pn || info.kw == Kw::ShpPict
                          || info.kw == Kw::Ud || info.kw == Kw::ListText || info.kw == Kw::PnText
                          || info.kw == Kw::FldRslt || info.kw == Kw::ListTable || info.kw == Kw::ShpInst
                          || info.kw == Kw::Do || info.kw == Kw::NonShpPict || info.kw == Kw::NestTableProps)) {
            gruppeUeberspringen(true);
            return;
        }

        const bool normal = st.ziel == Ziel::Normal;
        // paragraph properties: of the paragraph, or of one written inside
        // \listtext (kept only when that turns out to hold a whole paragraph)
        const bool absatzZiel = normal || st.ziel == Ziel::Upr;
        Absatz *const za = absatzZiel ? &abs : st.ziel == Ziel::Marker ? &markerAbs : nullptr;
        switch (info.kw) {
        // destinations
        case Kw::Rtf:
            break;
        case Kw::FontTbl:
            if (!normal) {
                gruppeUeberspringen(true);
                break;
            }
            bytesLeeren();
            st.ziel = Ziel::FontTbl;
            ftNr = -1;
            break;
        case Kw::ColorTbl:
            if (!normal) {
                gruppeUeberspringen(true);
                break;
            }
            st.ziel = Ziel::ColorTbl;
            p.m_farben.clear();
            rot = gruen = blau = -1;
            break;
        case Kw::SkipZiel:
            if (st.ziel == Ziel::Normal || st.ziel == Ziel::Upr || st.ziel == Ziel::Skip
                || st.ziel == Ziel::ListTbl || st.ziel == Ziel::Form)
                gruppeUeberspringen(true);
            break;
        case Kw::NonShpPict:
            if (normal && nonShpVergleich) {
                // read to choose between its picture and the waiting one
                nonShpVergleich = false;
                st.art |= kArtNonShpPict;
            } else {
                gruppeUeberspringen(true);
            }
            break;
        case Kw::Pict:
            if (!normal || st.z.hidden) {
                gruppeUeberspringen(true);
                break;
            }
            if (!sink.willBilder()) {
                ++p.m_bilder;
                gruppeUeberspringen(true);
                absLeer = false;
                nachPar = false;
                sink.bild(Bild{}, st.z); // where it stands, without its data
                break;
            }
            bytesLeeren();
            st.ziel = Ziel::Pict;
            pictTiefe = int(stapel.size()) - 1;
            pictStart = int(w - b) - 1;
            bild = Bild{};
            bild.art = Bild::Behalten;
            nibble = -1;
            break;
        case Kw::Field:
            if (normal) {
                felderInst.emplace_back();
                st.feld = int(felderInst.size()) - 1;
            }
            break;
        case Kw::FldInst:
            if (normal && st.feld >= 0)
                st.ziel = Ziel::FeldInst;
            else
                gruppeUeberspringen(true);
            break;
        case Kw::FldRslt:
            if (st.feld >= 0 && st.ziel == Ziel::Normal) {
                const QString ziel = linkZiel(felderInst[st.feld].trimmed());
                if (!ziel.isEmpty()) {
                    auto li = linkIndex.constFind(ziel);
                    int idx;
                    if (li == linkIndex.constEnd()) {
                        idx = int(p.m_links.size());
                        p.m_links.push_back(ziel);
                        linkIndex.insert(ziel, idx);
                    } else {
                        idx = li.value();
                    }
                    st.z.link = idx;
                }
            }
            break;
        case Kw::PnText:
        case Kw::ListText:
            if (normal) {
                bytesLeeren();
                st.ziel = Ziel::Marker;
                marker.clear();
            } else {
                gruppeUeberspringen(true);
            }
            break;
        case Kw::Pn:
            if (normal) {
                st.ziel = Ziel::Pn;
                abs.liste = ListArt::Dezimal;
                abs.start = 1;
                abs.vor.clear();
                abs.nach.clear();
            } else {
                gruppeUeberspringen(true);
            }
            break;
        case Kw::ShpPict:
            if (normal)
                st.art |= kArtShpPict;
            break;
        case Kw::Upr:
            if (normal)
                st.ziel = Ziel::Upr;
            break;
        case Kw::Ud:
            if (st.ziel == Ziel::Upr)
                st.ziel = Ziel::Normal;
            else
                gruppeUeberspringen(true);
            break;

        // document
        case Kw::Ansi:
            if (!normal)
                break;
            ansiCpg = 1252;
            letzterFontNr = INT32_MIN;
            break;
        case Kw::Mac:
            if (!normal)
                break;
            ansiCpg = 10000;
            letzterFontNr = INT32_MIN;
            break;
        case Kw::Pc:
            if (!normal)
                break;
            ansiCpg = 437;
            letzterFontNr = INT32_MIN;
            break;
        case Kw::Pca:
            if (!normal)
                break;
            ansiCpg = 850;
            letzterFontNr = INT32_MIN;
            break;
        case Kw::AnsiCpg:
            if (!normal)
                break;
            if (hatParam && param > 0 && param < 100000) {
                ansiCpg = param;
                letzterFontNr = INT32_MIN;
            }
            break;
        case Kw::Deff:
            if (!normal)
                break;
            deffNr = param;
            deffGesetzt = true;
            if (st.ziel == Ziel::Normal)
                st.z.font = param;
            for (Gruppe &g : stapel)
                g.z.font = param;
            break;
        case Kw::Uc:
            st.uc = begrenzt(param, 0, 16);
            break;
        case Kw::U: {
            int n = param;
            if (n < 0)
                n += 65536;
            if (n < 0)
                n = 0xFFFD;
            if (skip > 0) // \u inside a fallback: ends that fallback
                skip = 0;
            if (n > 0xFFFF) {
                if (n <= 0x10FFFF) {
                    bytesLeeren();
                    const char32_t cp = char32_t(n);
                    const QString s = QString::fromUcs4(&cp, 1);
                    zielText(s);
                } else {
                    zeichen(0xFFFD);
                }
            } else if (n >= 0xF020 && n <= 0xF0FF && st.ziel != Ziel::LevelText
                       && isSymbolCp(fontCodepage(st.z.font))) {
                bytesLeeren();
                const char32_t u = symbolZeichen(fontCodepage(st.z.font), static_cast<unsigned char>(n & 0xFF));
                zielText(QString::fromUcs4(&u, 1));
            } else if (n != 0) {
                zeichen(char16_t(n));
            }
            skip = st.uc;
            break;
        }
        case Kw::Bin:
            break;

        // font table
        case Kw::F:
            if (st.ziel == Ziel::FontTbl) {
                fontFertig();
                ftNr = std::max(0, param);
                ftCharset = 0;
                ftCpg = 0;
                ftName.clear();
                ftBytes.clear();
            } else if (normal || st.ziel == Ziel::Marker || st.ziel == Ziel::Upr) {
                bytesLeeren();
                st.z.font = param;
            } else if (st.ziel == Ziel::ListTbl && (st.art & kArtEbene) && ltEbene >= 0 && ltEbene < 9) {
                ltListe.ebenen[ltEbene].font = param;
            }
            break;
        case Kw::FCharset:
            if (st.ziel == Ziel::FontTbl)
                ftCharset = param;
            break;
        case Kw::Cpg:
            if (st.ziel == Ziel::FontTbl && param > 0 && param < 100000)
                ftCpg = param;
            break;
        case Kw::Red:
            if (st.ziel == Ziel::ColorTbl)
                rot = param;
            break;
        case Kw::Green:
            if (st.ziel == Ziel::ColorTbl)
                gruen = param;
            break;
        case Kw::Blue:
            if (st.ziel == Ziel::ColorTbl)
                blau = param;
            break;

        // character
        case Kw::Plain: {
            bytesLeeren();
            const int link = st.z.link;
            st.z = Zeichen{};
            st.z.font = deffGesetzt ? deffNr : -1;
            st.z.link = link;
            break;
        }
        case Kw::Fs:
            st.z.fs = hatParam ? begrenzt(param, 2, 3276) : 24;
            break;
        case Kw::B:
            st.z.b = !hatParam || param != 0;
            break;
        case Kw::I:
            st.z.i = !hatParam || param != 0;
            break;
        case Kw::Ul:
            st.z.ul = !hatParam || param != 0;
            break;
        case Kw::UlNone:
            st.z.ul = false;
            break;
        case Kw::Strike:
            st.z.strike = !hatParam || param != 0;
            break;
        case Kw::Cf:
            st.z.cf = std::max(0, param);
            break;
        case Kw::Cb:
        case Kw::Highlight:
        case Kw::ChCbPat:
            st.z.bg = std::max(0, param);
            break;
        case Kw::Up:
        case Kw::Super:
            st.z.vert = (info.kw == Kw::Super || !hatParam || param > 0) ? 1 : 0;
            break;
        case Kw::Dn:
        case Kw::Sub:
            st.z.vert = (info.kw == Kw::Sub || !hatParam || param > 0) ? -1 : 0;
            break;
        case Kw::NoSuperSub:
            st.z.vert = 0;
            break;
        case Kw::V:
            bytesLeeren();
            st.z.hidden = !hatParam || param != 0;
            break;

        // paragraph
        case Kw::Pard:
            if (za)
                *za = Absatz{};
            if (absatzZiel)
                randZiel = -1;
            break;
        case Kw::Par:
        case Kw::Sect:
            if (st.ziel == Ziel::Marker && info.kw == Kw::Par)
                markerAlsAbsatz();
            if (st.ziel == Ziel::Normal)
                absatzEnde();
            break;
        case Kw::Page:
            if (normal && !absLeer)
                absatzEnde();
            break;
        case Kw::Line:
            zeichen(0x2028);
            break;
        case Kw::Tab:
            zeichen(u'\t');
            break;
        case Kw::Ql:
            if (za)
                za->align = 0;
            break;
        case Kw::Qr:
            if (za)
                za->align = 1;
            break;
        case Kw::Qc:
            if (za)
                za->align = 2;
            break;
        case Kw::Qj:
            if (za)
                za->align = 3;
            break;
        case Kw::Li:
            if (za)
                za->li = begrenzt(param, -1000000, 1000000);
            break;
        case Kw::Ri:
            if (za)
                za->ri = begrenzt(param, -1000000, 1000000);
            break;
        case Kw::Fi:
            if (za)
                za->fi = begrenzt(param, -1000000, 1000000);
            break;
        case Kw::Sb:
            if (za)
                za->sb = begrenzt(param, 0, 1000000);
            break;
        case Kw::Sa:
            if (za)
                za->sa = begrenzt(param, 0, 1000000);
            break;
        case Kw::Tx:
            if (za && za->tabs.size() < 64 && param >= 0)
                za->tabs.append(begrenzt(param, 0, 1000000));
            break;
        case Kw::Cell:
            if (normal)
                zellenEnde(1);
            break;
        case Kw::NestCell:
            if (normal)
                zellenEnde(std::max(2, abs.tiefe));
            break;
        case Kw::Row:
            if (normal)
                zeilenEnde(1);
            break;
        case Kw::NestRow:
            if (normal)
                zeilenEnde(std::max(2, abs.tiefe));
            break;
        case Kw::InTbl:
            if (absatzZiel)
                abs.tiefe = std::max(abs.tiefe, 1);
            break;
        case Kw::Itap:
            if (absatzZiel)
                abs.tiefe = begrenzt(param, 0, kMaxTabTiefe);
            break;
        case Kw::NestTableProps:
            if (normal)
                st.nestProps = true;
            else
                gruppeUeberspringen(true);
            break;
        case Kw::TRowD:
            if (normal) {
                zeilendef(defTiefe()) = Zeilendef{};
                neueZelle = Zellendef{};
                randZiel = -1;
            }
            break;
        case Kw::TrLeft:
            if (normal)
                zeilendef(defTiefe()).links = begrenzt(param, -100000, 100000);
            break;
        case Kw::TrAlign:
            if (normal)
                zeilendef(defTiefe()).align = info.zeichen;
            break;
        case Kw::TrGaph:
            if (normal)
                zeilendef(defTiefe()).abstand = begrenzt(param, 0, 10000);
            break;
        case Kw::CellX:
            if (normal) {
                Zeilendef &d = zeilendef(defTiefe());
                neueZelle.rechts = begrenzt(param, -100000, 200000 + kMaxZellen);
                if (int(d.zellen.size()) < kMaxZellen)
                    d.zellen.push_back(neueZelle);
                neueZelle = Zellendef{};
                randZiel = -1;
            }
            break;
        case Kw::ClMgf:
            neueZelle.hStart = true;
            break;
        case Kw::ClMrg:
            neueZelle.hWeiter = true;
            break;
        case Kw::ClVmgf:
            neueZelle.vStart = true;
            break;
        case Kw::ClVmrg:
            neueZelle.vWeiter = true;
            break;
        case Kw::ClCbPat:
            neueZelle.schattierung = std::max(0, param);
            break;
        case Kw::ClVertAl:
            neueZelle.vAlign = info.zeichen;
            break;
        case Kw::RandZiel:
            randZiel = info.zeichen == 0xFFFF ? -1 : int(info.zeichen);
            break;
        case Kw::BrdrAn:
            if (Rand *r = rand()) {
                r->an = true;
                if (r->breite == 0)
                    r->breite = 10;
            }
            break;
        case Kw::BrdrAus:
            if (Rand *r = rand())
                *r = Rand{};
            break;
        case Kw::BrdrW:
            if (Rand *r = rand())
                r->breite = begrenzt(param, 0, 1000);
            break;
        case Kw::BrdrCf:
            if (Rand *r = rand())
                r->farbe = std::max(0, param);
            break;
        case Kw::Ls:
            if (za)
                za->ls = begrenzt(param, 0, 100000);
            else if (st.ziel == Ziel::ListTbl && (st.art & kArtLfo))
                ltLs = param;
            break;
        case Kw::Ilvl:
            if (za)
                za->ebene = begrenzt(param, 0, 8);
            break;
        case Kw::PnLvlBlt:
            if (st.ziel == Ziel::Pn)
                abs.liste = ListArt::Punkt;
            break;
        case Kw::PnLvlBody:
            break;
        case Kw::PnStart:
            if (st.ziel == Ziel::Pn)
                abs.start = begrenzt(param, 0, 32767);
            break;
        case Kw::PnF:
            if (st.ziel == Ziel::Pn) {
                bytesLeeren();
                st.z.font = param;
            }
            break;
        case Kw::PnTxtB:
        case Kw::PnTxtA:
            if (st.ziel == Ziel::Pn) {
                st.ziel = info.kw == Kw::PnTxtB ? Ziel::PnTxtB : Ziel::PnTxtA;
                pnText.clear();
            } else {
                gruppeUeberspringen(true);
            }
            break;

        // list table
        case Kw::ListTable:
            if (normal)
                st.ziel = Ziel::ListTbl;
            else
                gruppeUeberspringen(true);
            break;
        case Kw::List:
            if (st.ziel == Ziel::ListTbl) {
                st.art |= kArtListe;
                ltListe = ListeDef{};
                ltListId = 0;
                ltEbene = -1;
            }
            break;
        case Kw::ListLevel:
            if (st.ziel == Ziel::ListTbl && (st.art & kArtListe) && !(st.art & kArtEbene)) {
                st.art |= kArtEbene;
                ++ltEbene;
            }
            break;
        case Kw::ListId:
            if (st.ziel == Ziel::ListTbl) {
                if (st.art & kArtLfo)
                    ltLfo.listId = param;
                else
                    ltListId = param;
            }
            break;
        case Kw::LevelNfc:
            if (st.ziel == Ziel::ListTbl && (st.art & kArtEbene) && ltEbene >= 0 && ltEbene < 9) {
                ltListe.ebenen[ltEbene].art = param == 1   ? ListArt::GrossRoemisch
                                            : param == 2   ? ListArt::KleinRoemisch
                                            : param == 3   ? ListArt::GrossBuchstabe
                                            : param == 4   ? ListArt::KleinBuchstabe
                                            : param == 23  ? ListArt::Punkt
                                            : param == 255 ? ListArt::Keine
                                                           : ListArt::Dezimal;
            }
            break;
        case Kw::LevelStartAt:
            if (st.ziel != Ziel::ListTbl)
                break;
            if ((st.art & kArtEbene) && ltEbene >= 0 && ltEbene < 9)
                ltListe.ebenen[ltEbene].start = begrenzt(param, 0, 32767);
            else if ((st.art & kArtLfo) && ltLfoEbene >= 0 && ltLfoEbene < 9)
                ltLfo.start[ltLfoEbene] = begrenzt(param, 0, 32767);
            break;
        case Kw::LevelNoRestart:
            if (st.ziel == Ziel::ListTbl && (st.art & kArtEbene) && ltEbene >= 0 && ltEbene < 9)
                ltListe.ebenen[ltEbene].keinNeustart = !hatParam || param != 0;
            break;
        case Kw::LevelText:
            if (st.ziel == Ziel::ListTbl && (st.art & kArtEbene) && ltEbene >= 0 && ltEbene < 9) {
                bytesLeeren();
                st.ziel = Ziel::LevelText;
                ltListe.ebenen[ltEbene].text.clear();
            } else {
                gruppeUeberspringen(true);
            }
            break;
        case Kw::ListOverride:
            if (st.ziel == Ziel::ListTbl) {
                st.art |= kArtLfo;
                ltLfo = Lfo{};
                ltLs = -1;
                ltLfoEbene = -1;
            }
            break;
        case Kw::LfoLevel:
            if (st.ziel == Ziel::ListTbl && (st.art & kArtLfo))
                ++ltLfoEbene;
            break;

        // shapes and drawing objects: only the text of a text box is shown
        case Kw::Shp:
            if (normal)
                formText = false;
            break;
        case Kw::ShpInst:
        case Kw::Do:
            if (normal || st.ziel == Ziel::Form) {
                bytesLeeren();
                st.ziel = Ziel::Form;
            } else {
                gruppeUeberspringen(true);
            }
            break;
        case Kw::ShpTxt:
        case Kw::DpTxbxText:
            if (st.ziel == Ziel::Form)
                textboxAnfang();
            else
                gruppeUeberspringen(true);
            break;
        case Kw::ShpRslt:
            // the shape again for readers without shapes: not twice
            if (formText || !normal)
                gruppeUeberspringen(true);
            break;
        case Kw::Sp:
            gruppeUeberspringen(true);
            break;
        case Kw::PnLvl:
            if (st.ziel == Ziel::Pn)
                abs.ebene = begrenzt(param - 1, 0, 8);
            break;
        case Kw::PnDec:
        case Kw::PnLcLtr:
        case Kw::PnUcLtr:
        case Kw::PnLcRm:
        case Kw::PnUcRm:
            if (st.ziel == Ziel::Pn && abs.liste != ListArt::Punkt) {
                abs.liste = info.kw == Kw::PnDec     ? ListArt::Dezimal
                            : info.kw == Kw::PnLcLtr ? ListArt::KleinBuchstabe
                            : info.kw == Kw::PnUcLtr ? ListArt::GrossBuchstabe
                            : info.kw == Kw::PnLcRm  ? ListArt::KleinRoemisch
                                                     : ListArt::GrossRoemisch;
            }
            break;

        // pictures
        case Kw::PicW:
            if (st.ziel == Ziel::Pict)
                bild.picw = begrenzt(param, 0, 1000000);
            break;
        case Kw::PicH:
            if (st.ziel == Ziel::Pict)
                bild.pich = begrenzt(param, 0, 1000000);
            break;
        case Kw::PicWGoal:
            if (st.ziel == Ziel::Pict)
                bild.breiteTwips = begrenzt(param, 0, 1000000);
            break;
        case Kw::PicHGoal:
            if (st.ziel == Ziel::Pict)
                bild.hoeheTwips = begrenzt(param, 0, 1000000);
            break;
        case Kw::PicScaleX:
            if (st.ziel == Ziel::Pict)
                bild.skalaX = begrenzt(param, 1, 10000);
            break;
        case Kw::PicScaleY:
            if (st.ziel == Ziel::Pict)
                bild.skalaY = begrenzt(param, 1, 10000);
            break;
        case Kw::PngBlip:
            if (st.ziel == Ziel::Pict)
                bild.art = Bild::Png;
            break;
        case Kw::JpegBlip:
            if (st.ziel == Ziel::Pict)
                bild.art = Bild::Jpeg;
            break;
        case Kw::KeptBlip:
            if (st.ziel == Ziel::Pict)
                bild.art = Bild::Behalten;
            break;
        case Kw::Symbol:
            zeichen(info.zeichen);
            break;
        }
    }

    void steuersymbol()
    {
        const unsigned char ch = static_cast<unsigned char>(*c++);
        const bool warStern = stern;
        stern = false;
        if (ch == '\'') {
            int hi = c < e ? hexWert(static_cast<unsigned char>(*c)) : -1;
            if (hi < 0) {
                p.m_vollstaendig = false; // truncated hex escape: dropped
                return;
            }
            ++c;
            int lo = c < e ? hexWert(static_cast<unsigned char>(*c)) : -1;
            if (lo < 0) {
                p.m_vollstaendig = false;
                return;
            }
            ++c;
            if (skip > 0) {
                --skip;
                return;
            }
            if (st.ziel == Ziel::Pict)
                return;
            byteText(static_cast<unsigned char>((hi << 4) | lo));
            return;
        }
        if (ch == '*') {
            stern = true;
            return;
        }
        (void)warStern;
        if (skip > 0) {
            --skip;
            return;
        }
        switch (ch) {
        case '\\':
        case '{':
        case '}':
            literal(ch);
            break;
        case '~':
            zeichen(0x00A0);
            break;
        case '-':
            zeichen(0x00AD);
            break;
        case '_':
            zeichen(0x2011);
            break;
        case '\r':
        case '\n':
            if (st.ziel == Ziel::Normal)
                absatzEnde();
            break;
        case '\t':
            zeichen(u'\t');
            break;
        default:
            break; // \: \| and unknown symbols
        }
    }

    // One literal text byte (also escaped \ { }).
    void literal(unsigned char ch)
    {
        if (st.ziel == Ziel::FontTbl) {
            if (ch == ';') {
                fontFertig();
            } else if (ch >= 0x80) {
                ftBytes += char(ch);
            } else {
                ftFlush();
                ftName += QLatin1Char(char(ch));
            }
            return;
        }
        if (st.ziel == Ziel::ColorTbl) {
            if (ch == ';')
                farbeFertig();
            return;
        }
        if (!bytes.isEmpty() && trailNoetig) {
            // second byte of a double-byte character given as a plain character
            bytes += char(ch);
            trailNoetig = false;
            return;
        }
        if (ch >= 0x80 || (ch >= 0x20 && st.ziel == Ziel::Normal && isSymbolCp(fontCodepage(st.z.font)))) {
            byteText(ch);
            return;
        }
        bytesLeeren();
        const char16_t u = ch;
        zielText(QStringView(&u, 1));
    }

    void lesen()
    {
        // Not RTF at all is handled by the caller.
        const char *melden = fortschritt ? c : e;
        while (c < e && !wurzelZu) {
            if (c >= melden) [[unlikely]] {
                // now and then: how far, and whether to go on
                if (!fortschritt(int((c - b) * 100 / std::max<std::ptrdiff_t>(1, e - b)))) {
                    p.m_abgebrochen = true;
                    return;
                }
                melden = std::min(e, c + kMeldeSchritt);
            }
            const unsigned char ch = static_cast<unsigned char>(*c);
            if (ch == '{') {
                ++c;
                gruppeAuf();
                continue;
            }
            if (ch == '}') {
                ++c;
                gruppeZu();
                continue;
            }
            if (ch == '\\') {
                ++c;
                if (c >= e)
                    break;
                if (std::isalpha(static_cast<unsigned char>(*c)))
                    steuerwort();
                else
                    steuersymbol();
                continue;
            }
            if (ch == '\r' || ch == '\n' || ch == 0) {
                ++c;
                continue;
            }
            if (st.ziel == Ziel::Pict) {
                pictHex();
                continue;
            }
            if (st.ziel == Ziel::Skip || st.ziel == Ziel::Pn || st.ziel == Ziel::Upr || st.ziel == Ziel::Form) {
                ++c;
                continue;
            }
            if (skip > 0) {
                --skip;
                ++c;
                continue;
            }
            if (ch < 0x80 && st.ziel == Ziel::Normal && !(bytes.size() && trailNoetig)
                && !isSymbolCp(fontCodepage(st.z.font))) {
                // fast path: a run of plain ASCII text
                const char *s = c;
                while (c < e) {
                    const unsigned char x = static_cast<unsigned char>(*c);
                    if (x == '\\' || x == '{' || x == '}' || x == '\r' || x == '\n' || x >= 0x80 || x == 0)
                        break;
                    ++c;
                }
                bytesLeeren();
                if (!(st.z == pufferFmt)) {
                    pufferLeeren();
                    pufferFmt = st.z;
                }
                puffer.append(QLatin1StringView(s, c - s));
                if (!st.z.hidden) {
                    imVerborgenen = false;
                } else if (!imVerborgenen) {
                    imVerborgenen = true;
                    ++p.m_verborgen;
                }
                absLeer = false;
                nachPar = false;
                continue;
            }
            ++c;
            literal(ch);
        }
        if (!wurzelZu)
            p.m_vollstaendig = false; // unbalanced braces: read up to the end
        if (pictTiefe >= 0) {
            // document ended inside a picture: drop it
            pictTiefe = -1;
        }
        aufgeschobenesBildZeigen();
        while (!vorTextbox.empty())
            textboxEnde();
        bytesLeeren();
        pufferLeeren();
        listeAufloesen();
        sink.ende(abs, st.z, absLeer, nachPar);
        if (!p.m_vollstaendig)
            p.m_warnung = QStringLiteral("Das RTF-Dokument ist beschädigt oder unvollständig; "
                                         "es wurde gelesen, soweit es lesbar war.");
    }
};

Parser::Parser(const QByteArray &data, Sink &sink, int maxTiefe)
    : d(std::make_unique<Impl>(*this, sink, data, maxTiefe))
{
}

Parser::~Parser() = default;

void Parser::setFortschritt(std::function<bool(int)> f)
{
    d->fortschritt = std::move(f);
}

void Parser::lesen()
{
    d->lesen();
}

int Parser::tiefe() const
{
    return d->abs.tiefe;
}

const Font *Parser::font(int nummer) const
{
    auto it = d->fontIndex.find(nummer);
    return it == d->fontIndex.end() ? nullptr : &m_fonts[it->second];
}

} // namespace km::rtf
