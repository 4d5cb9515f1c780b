#pragma once

// Inside of the RTF reader: the parser and the sink it feeds. Not for use
// outside platform/richtext; the public API is in rtf.h.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <QTextFormat>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace km::rtf {

// Character format as the parser keeps it: plain numbers, cheap to copy and
// compare. Indexes refer to the parser's tables.
struct Zeichen
{
    int font = -1;        // index into Parser::fonts(), -1 = none
    int fs = 24;          // half points
    int cf = 0;           // colour index, 0 = automatic
    int bg = 0;           // background colour index, 0 = none
    int link = -1;        // index into Parser::links(), -1 = none
    std::int8_t vert = 0; // 1 superscript, -1 subscript
    int versatz = 0;      // \up / \dn amount in half points (+ up, - down), 0 = none
    bool b = false, i = false, ul = false, strike = false, hidden = false;

    bool operator==(const Zeichen &) const = default;
};

enum class ListArt : std::uint8_t { Keine, Punkt, Dezimal, KleinBuchstabe, GrossBuchstabe, KleinRoemisch, GrossRoemisch };

struct Absatz
{
    int align = 0;        // 0 left, 1 right, 2 centre, 3 justify
    int li = 0, ri = 0, fi = 0, sb = 0, sa = 0; // twips
    QList<int> tabs;      // twips
    ListArt liste = ListArt::Keine;
    int ls = -1;          // list override number (-1 = none)
    int ebene = 0;        // list level
    int start = 1;        // number of the first item
    char16_t zeichen = 0; // bullet character, 0 = the usual one
    QString vor, nach;    // text before and after the number
    bool keinNeustart = false; // the level goes on counting after a higher level's item
    int tiefe = 0;        // table nesting level (\intbl = 1, \itapN = N; 0 = not in a table)
};

// One side of a cell border.
struct Rand
{
    bool an = false;
    int breite = 0;       // twips
    int farbe = 0;        // colour index, 0 = automatic
    bool operator==(const Rand &) const = default;
};

// A cell as the row definition gives it (\clXXX ... \cellxN).
struct Zellendef
{
    int rechts = 0;       // right edge in twips (\cellx), relative to the page margin
    bool hStart = false, hWeiter = false; // \clmgf, \clmrg
    bool vStart = false, vWeiter = false; // \clvmgf, \clvmrg
    int schattierung = 0; // \clcbpat colour index, 0 = none
    int vAlign = 0;       // 0 top, 1 centre, 2 bottom
    Rand randOben, randLinks, randUnten, randRechts;
};

// A table row definition (\trowd ... \cellx ...).
struct Zeilendef
{
    int links = 0;        // \trleft, twips
    int align = 0;        // 0 left, 1 right, 2 centre
    int abstand = -1;     // \trgaph, twips; -1 = not given
    Rand randOben, randLinks, randUnten, randRechts, randH, randV; // \trbrdrX: for cells without own borders
    std::vector<Zellendef> zellen;
};

struct Bild
{
    enum Art { Png, Jpeg, Behalten } art = Behalten;
    QByteArray daten;     // picture bytes (Png, Jpeg)
    QByteArray roh;       // the whole {\pict ...} group as read (Behalten)
    int picw = 0, pich = 0;         // as given
    int breiteTwips = 0, hoeheTwips = 0; // \picwgoal, \pichgoal; 0 = from the picture
    int skalaX = 100, skalaY = 100;      // per cent
};

struct Font
{
    QString name;
    int charset = 0;
    int codepage = 0;     // 0 = document code page
};

class Parser;

class Sink
{
public:
    virtual ~Sink() = default;
    virtual void text(QStringView s, const Zeichen &z) = 0;
    // End of a paragraph; leer: no text or picture since the last one.
    virtual void absatz(const Absatz &a, const Zeichen &z, bool leer) = 0;
    virtual void bild(Bild &&b, const Zeichen &z) = 0;
    // End of a table cell (\cell, \nestcell) of nesting level tiefe; it ends
    // the cell's last paragraph as well.
    virtual void zelle(const Absatz &a, const Zeichen &z, bool leer, int tiefe) = 0;
    // End of a table row (\row, \nestrow) of nesting level tiefe.
    virtual void zeile(const Zeilendef &def, int tiefe) = 0;
    // Called once at the end with the format of the last, unterminated paragraph.
    virtual void ende(const Absatz &a, const Zeichen &z, bool letzterLeer, bool nachPar) = 0;
    // false: the parser skips picture data without decoding it (bild()
    // then gets an empty picture).
    virtual bool willBilder() const { return true; }
};

class Parser
{
public:
    Parser(const QByteArray &data, Sink &sink, int maxTiefe);
    ~Parser();
    // Called now and then during lesen() with how far it is (0-100); false
    // stops the reading at once (abgebrochen() then says so).
    void setFortschritt(std::function<bool(int)> f);
    void lesen();
    bool abgebrochen() const { return m_abgebrochen; }
    // Table nesting level of the paragraph being read (0 = none).
    int tiefe() const;

    const std::vector<Font> &fonts() const { return m_fonts; }
    // Font of a \fN number, nullptr when the table has none.
    const Font *font(int nummer) const;
    // Colour table entries; invalid (alpha 0) = automatic.
    const std::vector<std::uint32_t> &farben() const { return m_farben; }
    const std::vector<QString> &links() const { return m_links; }
    bool vollstaendig() const { return m_vollstaendig; }
    QString warnung() const { return m_warnung; }
    int bilder() const { return m_bilder; }
    int verborgen() const { return m_verborgen; }

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    std::vector<Font> m_fonts;
    std::vector<std::uint32_t> m_farben;
    std::vector<QString> m_links;
    bool m_vollstaendig = true;
    QString m_warnung;
    int m_bilder = 0;
    int m_verborgen = 0;
    bool m_abgebrochen = false;
    friend struct Impl;
};

// Properties and resources the reader puts into a QTextDocument for the
// writer: how a picture was stored, and its original bytes.
enum : int {
    kBildArt = 0x100000 + 0x4B10,   // QTextFormat::UserProperty + n: 1 PNG, 2 JPEG, 3 kept as read
    kBildPicW = kBildArt + 1,
    kBildPicH = kBildArt + 2,
    kTabelleLinks = kBildArt + 3,   // table format: \trleft in twips
    kTabelleAbstand = kBildArt + 4, // table format: \trgaph in twips
    kZelleHVerbund = kBildArt + 5,  // cell format: spans columns as \clmgf/\clmrg pieces
    kRohRessource = 100 + 0x4B,     // QTextDocument::UserResource + n: QByteArray
    kVersteckt = kBildArt + 3,      // char format: hidden text (\v), kept but not shown
    kListeStart = kBildArt + 4,     // list format: number of the first item when not 1
    kListeZeichen = kBildArt + 5,   // list format: bullet character when not the style's own
    kTabellenFuge = kBildArt + 6,   // block format: the hidden paragraph joining two pieces of one table
    kListeHaengend = kBildArt + 7,  // block format: hanging first line (\fi twips) of a list item, whose
                                    // marker stands in that space, so its first line starts at the margin
    kHochVersatz = kBildArt + 8,    // char format: raised (+) or lowered (-) by this many half points (\up, \dn)
};

// Where the original bytes of a picture are kept (beside its image).
inline QString rohName(const QString &bildName)
{
    return bildName + QStringLiteral("?roh");
}

// Pseudo code pages of the symbol fonts: their bytes and the private-use
// characters U+F020-U+F0FF stand for the Unicode forms of their pictures.
constexpr int kCpSymbol = 42;
constexpr int kCpWingdings = 0x10000 + 42;
// Code page of a font by its name (kCpSymbol, kCpWingdings) or 0.
int symbolCodepage(QStringView fontName);
// Unicode form of a byte of a symbol font (kCpSymbol, kCpWingdings).
char32_t symbolZeichen(int codepage, unsigned char byte);

// The bullet a list style shows (0 for numbered styles).
inline char16_t listZeichen(QTextListFormat::Style stil)
{
    switch (stil) {
    case QTextListFormat::ListCircle: return 0x25E6;
    case QTextListFormat::ListSquare: return 0x25AA;
    case QTextListFormat::ListDisc:
    case QTextListFormat::ListStyleUndefined: return 0x2022;
    default: return 0;
    }
}

// Text before or after a list number as a list level can hold it: at most
// 20 characters, never half a surrogate pair. Reader and writer both cut
// with it, so a longer marker reads back as it was written.
inline QString listMarkerText(const QString &t)
{
    if (t.size() <= 20)
        return t;
    return t.left(t.at(19).isHighSurrogate() ? 19 : 20);
}

// Code pages: Windows code page for an RTF \fcharset value (0 = none).
int codepageFuerCharset(int charset);
// Decodes bytes of a Windows code page; unknown pages as 1252.
QString dekodieren(int codepage, const char *p, int n);
// cp1252 byte for a character, or -1.
int cp1252Byte(char16_t c);
// Lead byte of a double-byte code page?
bool istLeadByte(int codepage, unsigned char c);

} // namespace km::rtf
