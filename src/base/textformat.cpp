/*
 * Detects, decodes and encodes plain text as UTF-8 with or without BOM, or as Windows-1252.
 * Decoding tries UTF-8 once and otherwise maps every byte to one character, through kHoch for
 * 0x80..0x9F and Latin-1 for the rest, so each byte maps back. KlartextLesen adds line-end
 * detection and KlartextSchreiben reverses it, switching to UTF-8 when a character has no
 * code-page byte.
 */
#include "base/textformat.h"

#include <QStringDecoder>

namespace km {

namespace {

constexpr QByteArrayView kBom("\xEF\xBB\xBF");

// Windows-1252 for 0x80..0x9F; the rest of the code page is Latin-1.
constexpr char16_t kHoch[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The text and the encoding in one pass: the bytes are decoded as UTF-8
// once, and only when that fails again as Windows-1252.
QString dekodieren(QByteArrayView bytes, Kodierung &kodierung)
{
    const bool bom = bytes.startsWith(kBom);
    // A second BOM is text of the file, not a mark to drop.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(bom ? bytes.sliced(kBom.size()) : bytes);
    if (!utf8.hasError()) {
        kodierung = bom ? Kodierung::Utf8MitBom : Kodierung::Utf8;
        return text;
    }
    kodierung = Kodierung::Windows1252; // a BOM before invalid bytes is not one
    return Cp1252Dekodieren(bytes);
}

} // namespace

bool IstUtf8(QByteArrayView bytes)
{
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoded string is discarded; with Stateless, a character cut off at the end counts as an
    // error rather than being held back for a next call.
    const QString s = dec.decode(bytes);
    Q_UNUSED(s);
    return !dec.hasError();
}

Kodierung KodierungErkennen(QByteArrayView bytes)
{
    if (bytes.startsWith(kBom))
        return IstUtf8(bytes.sliced(kBom.size())) ? Kodierung::Utf8MitBom : Kodierung::Windows1252;
    return IstUtf8(bytes) ? Kodierung::Utf8 : Kodierung::Windows1252;
}

bool SiehtBinaerAus(QByteArrayView bytes)
{
    const QByteArrayView kopf = bytes.first(qMin<qsizetype>(bytes.size(), 8192));
    if (kopf.contains('\0'))
        return true;
    // A multi-byte character cut at the end of the head is still UTF-8.
    bool utf8 = false;
    // Tries the head with 0 to 3 trailing bytes removed: a head ending in two bytes of a
    // three-byte character fails with 0 and 1 removed and passes with 2.
    for (int weg = 0; weg <= 3 && weg < kopf.size() && !utf8; ++weg)
        utf8 = IstUtf8(kopf.chopped(weg));
    qsizetype fremd = 0;
    for (const char c : kopf) {
        const uchar b = uchar(c);
        if (b < 0x20) {
            if (b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != '\v' && b != 0x1b && b != 0x1a)
                ++fremd;
        } else if (!utf8 && (b == 0x81 || b == 0x8d || b == 0x8f || b == 0x90 || b == 0x9d)) {
            ++fremd;
        }
    }
    // More than one in twenty: in a 1000-byte head, 51 foreign bytes make it binary and 50 do not.
    return fremd * 20 > kopf.size();
}

QString TextDekodieren(QByteArrayView bytes)
{
    Kodierung kodierung;
    return dekodieren(bytes, kodierung);
}

Klartext KlartextLesen(QByteArrayView bytes)
{
    Klartext k;
    k.text = dekodieren(bytes, k.format.kodierung);
    const qsizetype crlf = k.text.count(QLatin1String("\r\n"));
    // The "\n" count is taken before replacement and includes the LF of each CR LF: 3 CR LF among
    // 6 breaks gives crlf, since 6 >= 6.
    k.format.crlf = crlf > 0 && crlf * 2 >= k.text.count(QLatin1Char('\n'));
    if (crlf)
        k.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (k.text.contains(QChar(0)))
        k.verlust = QStringLiteral("Die Datei enthält Null-Zeichen; diese kann das Textfeld nicht darstellen.");
    return k;
}

QString Cp1252Dekodieren(QByteArrayView bytes)
{
    // One character per byte, so the same index serves both.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *d = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHoch[b - 0x80]) : QChar(b);
    }
    return text;
}

int Cp1252Byte(char16_t zeichen)
{
    // U+0081 gives 0x81 through the table, so the five unassigned bytes survive a decode and
    // encode.
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return zeichen;
    for (int i = 0; i < 32; ++i)
        if (kHoch[i] == zeichen)
            return 0x80 + i;
    return -1;
}

bool Cp1252Kodieren(QStringView text, QByteArray &out)
{
    out.clear();
    out.reserve(text.size());
    for (QChar ch : text) {
        const int b = Cp1252Byte(ch.unicode());
        if (b < 0)
            return false;
        out.append(char(b));
    }
    return true;
}

QByteArray KlartextSchreiben(QStringView text, Textformat &format, QString *hinweis)
{
    QString t = text.toString();
    // Each "\n" becomes "\r\n" before encoding, so the text should hold bare "\n" as KlartextLesen
    // gives it.
    if (format.crlf)
        t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (format.kodierung == Kodierung::Windows1252) {
        QByteArray out;
        if (Cp1252Kodieren(t, out))
            return out;
        // The caller's format is changed, so later saves stay UTF-8 without BOM.
        format.kodierung = Kodierung::Utf8;
        if (hinweis)
            *hinweis = QStringLiteral("Der Text enthält Zeichen, die Windows-1252 nicht kennt; die Datei wird als UTF-8 gespeichert.");
    }
    QByteArray out = t.toUtf8();
    if (format.kodierung == Kodierung::Utf8MitBom)
        out.prepend(kBom);
    return out;
}

} // namespace km
