// Windows code pages for \'xx escapes and raw 8-bit text in RTF.
// Single-byte pages use a 256-entry table built once from Qt's converter
// (ICU); double-byte pages go through the converter for each run of bytes.

#include "platform/richtext/rtfparser.h"

#include <QHash>
#include <QMutex>
#include <QStringDecoder>

#include <map>
#include <memory>

namespace km::rtf {

namespace {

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

bool istDoppelbyte(int cp)
{
    return cp == 932 || cp == 936 || cp == 949 || cp == 950 || cp == 1361 || cp == 10001;
}

// cp1252 for 0x80..0x9F; the rest equals Latin-1. Undefined bytes map to
// the C1 control of the same value, as Windows does.
constexpr char16_t kCp1252Hoch[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

using Tabelle = std::array<char16_t, 256>;

const Tabelle &tabelle1252()
{
    static const Tabelle t = [] {
        Tabelle x{};
        for (int i = 0; i < 256; ++i)
            x[i] = (i >= 0x80 && i < 0xA0) ? kCp1252Hoch[i - 0x80] : char16_t(i);
        return x;
    }();
    return t;
}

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
        QStringDecoder dec(name, QStringDecoder::Flag::Stateless);
        if (dec.isValid()) {
            t = std::make_unique<Tabelle>(tabelle1252());
            for (int i = 0x80; i < 256; ++i) {
                const char c = char(i);
                const QString s = dec.decode(QByteArrayView(&c, 1));
                (*t)[i] = s.size() == 1 ? s.at(0).unicode() : char16_t(0xFFFD);
            }
            for (int i = 0; i < 0x80; ++i) {
                const char c = char(i);
                const QString s = dec.decode(QByteArrayView(&c, 1));
                if (s.size() == 1)
                    (*t)[i] = s.at(0).unicode();
            }
        }
    }
    const Tabelle *ergebnis = t ? t.get() : &tabelle1252(); // unknown page: decoded as 1252
    tabellen.emplace(cp, std::move(t));
    return ergebnis;
}

} // namespace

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

QString dekodieren(int cp, const char *p, int n)
{
    if (n <= 0)
        return {};
    if (istDoppelbyte(cp)) {
        if (const char *name = codepageName(cp)) {
            QStringDecoder dec(name, QStringDecoder::Flag::Stateless);
            if (dec.isValid())
                return dec.decode(QByteArrayView(p, n));
        }
    }
    const Tabelle &t = *tabelleFuer(cp);
    QString s(n, Qt::Uninitialized);
    QChar *o = s.data();
    for (int i = 0; i < n; ++i)
        o[i] = QChar(t[static_cast<unsigned char>(p[i])]);
    return s;
}

int cp1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
        return c; // bytes Windows-1252 leaves undefined read back as these
    for (int i = 0; i < 32; ++i)
        if (kCp1252Hoch[i] == c && c >= 0x100)
            return 0x80 + i;
    return -1;
}

} // namespace km::rtf
