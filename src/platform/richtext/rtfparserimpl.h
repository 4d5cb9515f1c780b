#pragma once

// Inside of the RTF parser, shared by the files that read its parts: the
// kinds of control words and the parser's state (Parser::Impl). The main
// loop, groups, text and paragraphs are in rtfparser.cpp; the words of the
// font and colour tables, of tables, of lists and of pictures each in a file
// of their own.

#include "platform/richtext/rtfparser.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace km::rtf {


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

// The control words by name.
const std::unordered_map<std::string_view, KwInfo> &woerter();

constexpr int kMaxParam = 1000000000;

inline int begrenzt(int v, int lo, int hi)
{
    return std::clamp(v, lo, hi);
}

inline bool isSymbolCp(int cp)
{
    return cp == kCpSymbol || cp == kCpWingdings;
}

inline int hexWert(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The kind of a list from the text of its marker ("1.", "a)", "\u2022").
ListArt artAusMarker(const QString &marker);

// A control word with its parameter and where it stands.
struct Wort
{
    KwInfo info;
    int param = 0;
    bool hatParam = false;
    bool normal = false;      // the destination is the text
    bool absatzZiel = false;  // paragraph properties go to the paragraph
    Absatz *za = nullptr;     // the paragraph properties it sets, if any
    const char *anfang = nullptr; // its first letter in the input
};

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

    int fontCodepage(int nr);

    void pufferLeeren();

    void bytesLeeren();

    // Text that reached the current destination (already decoded).
    void zielText(QStringView s);

    void normalText(QStringView s);

    void normalText(QStringView s, const Zeichen &z);

    void byteText(unsigned char ch);

    void zeichen(char16_t ch);

    // --- paragraphs ----------------------------------------------------------

    void absatzEnde();

    // The list of a \ls paragraph from the list table; without one the
    // marker text or the \pn properties decide.
    void listeAufloesen();

    // \leveltext: a length, then text with the places of the level numbers
    // (bytes 0-8); the bullet or the text around the number.
    void ebeneFertig();

    // A paragraph inside \listtext (AbiWord writes whole list items so):
    // what was taken for the marker is its text.
    void markerAlsAbsatz();

    // The text of a text box: paragraphs of their own where the shape stands.
    void textboxAnfang();

    void textboxEnde();

    void bildZeigen(Bild &&b, const Zeichen &z);

    // After \shppict: a metafile picture waits when a \nonshppict follows,
    // which may hold the same picture as PNG or JPEG.
    void shpPictZu();

    void aufgeschobenesBildZeigen();

    void gruppenArtZu(const Gruppe &alt);

    // --- tables -------------------------------------------------------------------

    // Level whose row the row words (\trowd, \cellx, ...) define: inside
    // {\*\nesttableprops} the nested level of the paragraph, else the top level.
    int defTiefe() const;

    Zeilendef &zeilendef(int tiefe);

    Rand *rand();

    void zellenEnde(int tiefe);

    void zeilenEnde(int tiefe);

    // --- groups ----------------------------------------------------------------

    void gruppeAuf();

    void gruppeZu();

    // Consumes the rest of the current group (its '{' already read) and
    // leaves the stack as it was before that '{'.
    void gruppeUeberspringen(bool gepusht = false);

    // Reads an optional parameter after "\bin" (and its delimiter space).
    long long zahlLesen();

    // --- tables of the header ---------------------------------------------------

    int ftCodepage() const;

    void ftFlush();

    void fontFertig();

    void farbeFertig();

    // --- pictures ------------------------------------------------------------

    void bildFertig();

    void pictHex();

    // --- control words -------------------------------------------------------------

    // Control words by kind (rtfkopflesen.cpp, rtftabellenlesen.cpp,
    // rtflistenlesen.cpp, rtfbilderlesen.cpp); false: not a word of that kind.
    bool kopfWort(const Wort &sw);
    bool tabellenWort(const Wort &sw);
    bool listenWort(const Wort &sw);
    bool bildWort(const Wort &sw);

    // A control word: the general ones here, the others by their kind.
    void steuerwort();

    void steuersymbol();

    // One literal text byte (also escaped \ { }).
    void literal(unsigned char ch);

    void lesen();
};

} // namespace km::rtf
