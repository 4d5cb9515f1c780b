// Windows code pages for \'xx escapes and raw 8-bit text in RTF.
// Single-byte pages use a 256-entry table built once from Qt's converter
// (ICU); double-byte pages go through the converter for each run of bytes.

#include "platform/richtext/rtfparser.h"

#include "base/textformat.h"

#include <QHash>
#include <QMutex>
#include <QStringDecoder>

#include <map>
#include <memory>

namespace km::rtf {

namespace {

// Returns the converter name QStringDecoder is given for a Windows or Mac code page number, or
// nullptr when the page has none; tabelleFuer then decodes that page as 1252, and dekodieren falls
// back to its per-byte table.
const char *codepageName(int cp)
{
    switch (cp) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 852: return "IBM852";
    case 866: return "IBM866";
    case 874: return "windows-874";
    case 932: return "windows-31j";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1252: return "windows-1252";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 1361: return "johab";
    case 10000: return "macintosh";
    case 10001: return "Shift_JIS";
    case 10006: return "x-mac-greek";
    case 10007: return "x-mac-cyrillic";
    case 10029: return "x-mac-centraleurroman";
    default: return nullptr;
    }
}

// These pages can take two bytes per character, so dekodieren hands a whole run of their bytes to
// the converter instead of mapping each byte on its own.
bool istDoppelbyte(int cp)
{
    return cp == 932 || cp == 936 || cp == 949 || cp == 950 || cp == 1361 || cp == 10001;
}

using Tabelle = std::array<char16_t, 256>;

// The function-local static is initialized once, on the first call, even with concurrent callers.
// Each entry is the UTF-16 unit that Cp1252Dekodieren gives for that single byte.
const Tabelle &tabelle1252()
{
    static const Tabelle t = [] {
        Tabelle x{};
        for (int i = 0; i < 256; ++i) {
            const char c = char(i);
            x[i] = Cp1252Dekodieren(QByteArrayView(&c, 1)).at(0).unicode();
        }
        return x;
    }();
    return t;
}

// Pages 0 and 1252 return the shared 1252 table without taking the lock. Any other page is built
// once under the mutex and kept in the map. The map is never erased, so the returned pointer stays
// valid for the rest of the process.
const Tabelle *tabelleFuer(int cp)
{
    if (cp == 1252 || cp == 0)
        return &tabelle1252();
    static QMutex mutex;
    static std::map<int, std::unique_ptr<Tabelle>> tabellen; // built once per page, kept for the process
    QMutexLocker lock(&mutex);
    auto it = tabellen.find(cp);
    if (it != tabellen.end())
        return it->second ? it->second.get() : &tabelle1252(); // nullptr: unknown page
    const char *name = codepageName(cp);
    std::unique_ptr<Tabelle> t;
    if (name) {
        // Stateless decoding makes each single-byte decode below start fresh, so no leftover state
        // from one byte affects the next.
        QStringDecoder dec(name, QStringDecoder::Flag::Stateless);
        if (dec.isValid()) {
            // The table starts as a copy of 1252. Bytes 0x80 and above always get the converter's
            // value, and a byte that decodes to more or fewer than one unit becomes U+FFFD.
            t = std::make_unique<Tabelle>(tabelle1252());
            for (int i = 0x80; i < 256; ++i) {
                const char c = char(i);
                const QString s = dec.decode(QByteArrayView(&c, 1));
                (*t)[i] = s.size() == 1 ? s.at(0).unicode() : char16_t(0xFFFD);
            }
            // Below 0x80, the converter's value replaces the 1252 value only when it gives exactly
            // one unit; otherwise the 1252 value stays.
            for (int i = 0; i < 0x80; ++i) {
                const char c = char(i);
                const QString s = dec.decode(QByteArrayView(&c, 1));
                if (s.size() == 1)
                    (*t)[i] = s.at(0).unicode();
            }
        }
    }
    // For example, page 437 is built on its first call and found in the map on the second. A page
    // number missing from codepageName stores nullptr and returns the 1252 table.
    const Tabelle *ergebnis = t ? t.get() : &tabelle1252(); // unknown page: decoded as 1252
    tabellen.emplace(cp, std::move(t));
    return ergebnis;
}

// Symbol font, 0x20-0xFF; 0 = no Unicode form (kept as U+F0xx).
constexpr char16_t kSymbol[224] = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,
    0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,
    0, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0};

// The Wingdings pictures that have a Unicode form in common fonts.
struct WingdingsZeichen
{
    // The byte value as it stands in the font's text.
    unsigned char byte;
    // This is char32_t because some code points lie beyond U+FFFF and become two UTF-16 units when
    // decoded.
    char32_t zeichen;
};
// symbolZeichen scans this table from start to end. A byte not listed here falls back to the
// private-use form.
constexpr WingdingsZeichen kWingdings[] = {
    {0x20, 0x0020}, {0x21, 0x270F}, {0x22, 0x2702}, {0x23, 0x2701}, {0x28, 0x260E}, {0x29, 0x2706},
    {0x2A, 0x2709}, {0x36, 0x231B}, {0x37, 0x2328}, {0x3E, 0x2707}, {0x3F, 0x270D}, {0x41, 0x270C},
    {0x42, 0x1F44C}, {0x43, 0x1F44D}, {0x44, 0x1F44E}, {0x45, 0x261C}, {0x46, 0x261E}, {0x47, 0x261D},
    {0x48, 0x261F}, {0x4A, 0x263A}, {0x4C, 0x2639}, {0x4E, 0x2620}, {0x51, 0x2708}, {0x52, 0x263C},
    {0x54, 0x2744}, {0x56, 0x271E}, {0x58, 0x2720}, {0x59, 0x2721}, {0x5A, 0x262A}, {0x5B, 0x262F},
    {0x5D, 0x2638}, {0x5E, 0x2648}, {0x5F, 0x2649}, {0x60, 0x264A}, {0x61, 0x264B}, {0x62, 0x264C},
    {0x63, 0x264D}, {0x64, 0x264E}, {0x65, 0x264F}, {0x66, 0x2650}, {0x67, 0x2651}, {0x68, 0x2652},
    {0x69, 0x2653}, {0x6C, 0x25CF}, {0x6E, 0x25A0}, {0x6F, 0x25A1}, {0x71, 0x2751}, {0x72, 0x2752},
    {0x73, 0x2B27}, {0x74, 0x29EB}, {0x75, 0x25C6}, {0x76, 0x2756}, {0x77, 0x2B25}, {0x78, 0x2327},
    {0x7A, 0x2318}, {0x7B, 0x2740}, {0x7C, 0x273F}, {0x7D, 0x275D}, {0x7E, 0x275E}, {0x9F, 0x2022},
    {0xA1, 0x25CB}, {0xA7, 0x25AA}, {0xA8, 0x25FB}, {0xAB, 0x2605}, {0xD8, 0x27A2}, {0xE8, 0x2794},
    {0xEF, 0x21E6}, {0xF0, 0x21E8}, {0xF1, 0x21E7}, {0xF2, 0x21E9}, {0xFB, 0x2718}, {0xFC, 0x2714},
    {0xFD, 0x2612}, {0xFE, 0x2611}};

} // namespace

// The font name must match one of the two names exactly, ignoring case. Any other name gives 0,
// which means the font is not a symbol font.
int symbolCodepage(QStringView name)
{
    if (name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
        return kCpSymbol;
    if (name.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0)
        return kCpWingdings;
    return 0;
}

// For Symbol, bytes 0x20 to 0xFF index kSymbol from 0; a zero entry, a byte below 0x20 or an
// unknown page yields 0xF000 + byte. For example, Wingdings byte 0x40 is not in kWingdings, so it
// gives U+F040.
char32_t symbolZeichen(int cp, unsigned char byte)
{
    char32_t z = 0;
    if (cp == kCpSymbol && byte >= 0x20) {
        z = kSymbol[byte - 0x20];
    } else if (cp == kCpWingdings) {
        for (const WingdingsZeichen &w : kWingdings)
            if (w.byte == byte)
                z = w.zeichen;
    }
    return z ? z : char32_t(0xF000 + byte);
}

// Maps an RTF \fcharset value to a code page number. Callers treat 0 as the document's own page.
int codepageFuerCharset(int charset)
{
    switch (charset) {
    case 77: return 10000;
    case 78: return 10001;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0; // 0 ANSI, 1 default, 2 symbol: the document's page
    }
}

// Returns true when the byte starts a two-byte character on that page. It always returns false for
// single-byte pages, so each byte there stands alone.
bool istLeadByte(int cp, unsigned char c)
{
    switch (cp) {
    case 932:
    case 10001:
        return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    case 936:
    case 949:
    case 950:
        return c >= 0x81 && c <= 0xFE;
    case 1361:
        return (c >= 0x84 && c <= 0xD3) || (c >= 0xD8 && c <= 0xF9);
    default:
        return false;
    }
}

// Takes one of three routes. Symbol fonts are mapped byte by byte, with control bytes kept as they
// are. Two-byte pages are decoded as a whole run so byte pairs stay together. Every other page
// goes through the per-byte table. An empty or negative length gives an empty string.
QString dekodieren(int cp, const char *p, int n)
{
    if (n <= 0)
        return {};
    if (cp == kCpSymbol || cp == kCpWingdings) {
        QString s;
        s.reserve(n);
        for (int i = 0; i < n; ++i) {
            const unsigned char b = static_cast<unsigned char>(p[i]);
            if (b < 0x20) {
                s += QChar(b);
                continue;
            }
            const char32_t z = symbolZeichen(cp, b);
            // fromUcs4 yields two UTF-16 units for code points above U+FFFF, so the result can be
            // longer than n.
            s += QStringView(QString::fromUcs4(&z, 1));
        }
        return s;
    }
    if (istDoppelbyte(cp)) {
        if (const char *name = codepageName(cp)) {
            QStringDecoder dec(name, QStringDecoder::Flag::Stateless);
            // If the converter is not valid, the run falls through to the per-byte table below.
            if (dec.isValid())
                return dec.decode(QByteArrayView(p, n));
        }
    }
    const Tabelle &t = *tabelleFuer(cp);
    // Leaving the string uninitialized works because the loop below writes every one of its n
    // positions, one QChar per input byte.
    QString s(n, Qt::Uninitialized);
    QChar *o = s.data();
    for (int i = 0; i < n; ++i)
        o[i] = QChar(t[static_cast<unsigned char>(p[i])]);
    return s;
}

// This is the reverse direction for 1252 and simply passes the character to Cp1252Byte.
int cp1252Byte(char16_t c)
{
    return Cp1252Byte(c);
}

} // namespace km::rtf
