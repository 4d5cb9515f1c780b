/*
 * Converts between bytes and text in Windows-1252. Bytes 0x80..0x9F go through a 32-entry table,
 * and every other byte has the code point of the same number. Decoding gives exactly one character
 * per byte. Encoding maps characters straight when they fall in those direct ranges and otherwise
 * looks them up in the table.
 */
#include "base/cp1252.h"

#include <QStringDecoder>

namespace km {

namespace {
// 0x80..0x9F; the rest of the code page is Latin-1.
constexpr char16_t kHoch[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

bool IstUtf8(QByteArrayView bytes)
{
    // A stateless decoder holds nothing back for a later call, so a sequence cut off at the end
    // counts as an error.
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = dec.decode(bytes);
    Q_UNUSED(s);
    return !dec.hasError();
}

QString Cp1252Dekodieren(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *d = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Example: byte 0x41 becomes U+0041, while bytes 0x80..0x9F take their table entry.
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHoch[b - 0x80]) : QChar(b);
    }
    return text;
}

bool Cp1252Kodieren(QStringView text, QByteArray &out)
{
    out.clear();
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        // Characters below 0x80 and from 0xA0 to 0xFF are written as the same byte; anything else
        // needs a table hit, found by a linear scan of the 32 entries.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out.append(char(c));
            continue;
        }
        int i = 0;
        while (i < 32 && kHoch[i] != c)
            ++i;
        // On failure, out keeps the bytes encoded up to that point.
        if (i == 32)
            return false;
        out.append(char(0x80 + i));
    }
    return true;
}

} // namespace km
