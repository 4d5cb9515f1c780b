#include "documents/klartext.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace km {

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the unassigned ones.
const char16_t kCp1252[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

bool gueltigesUtf8(const QByteArray &b)
{
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = dec(b);
    Q_UNUSED(s);
    return !dec.hasError();
}

QString ausCp1252(const QByteArray &b)
{
    QString s;
    s.reserve(b.size());
    for (char c : b) {
        const uchar u = uchar(c);
        if (u >= 0x80 && u < 0xA0 && kCp1252[u - 0x80])
            s.append(QChar(kCp1252[u - 0x80]));
        else
            s.append(QChar(u));
    }
    return s;
}

bool inCp1252(const QString &s, QByteArray &out)
{
    out.clear();
    out.reserve(s.size());
    for (QChar ch : s) {
        const char16_t c = ch.unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out.append(char(c));
            continue;
        }
        if (c >= 0x80 && c < 0xA0 && !kCp1252[c - 0x80]) { // kept unassigned byte
            out.append(char(c));
            continue;
        }
        int i = 0;
        while (i < 32 && kCp1252[i] != c)
            ++i;
        if (i == 32)
            return false;
        out.append(char(0x80 + i));
    }
    return true;
}

} // namespace

Klartext KlartextLesen(const QByteArray &bytes)
{
    Klartext k;
    QByteArray b = bytes;
    if (b.startsWith("\xEF\xBB\xBF")) {
        b.remove(0, 3);
        k.format.kodierung = Kodierung::Utf8MitBom;
    }
    if (gueltigesUtf8(b)) {
        // A second BOM is text of the file, not a mark to drop.
        QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        k.text = dec(b);
    } else {
        k.format.kodierung = Kodierung::Windows1252; // a BOM before invalid bytes is not one
        k.text = ausCp1252(bytes);
    }
    k.format.crlf = k.text.contains(QLatin1String("\r\n"));
    if (k.format.crlf)
        k.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (k.text.contains(QChar(0)))
        k.verlust = QStringLiteral("Die Datei enthält Null-Zeichen; diese kann das Textfeld nicht darstellen.");
    return k;
}

QByteArray KlartextSchreiben(const QString &text, Textformat &format, QString *hinweis)
{
    QString t = text;
    if (format.crlf)
        t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (format.kodierung == Kodierung::Windows1252) {
        QByteArray out;
        if (inCp1252(t, out))
            return out;
        format.kodierung = Kodierung::Utf8;
        if (hinweis)
            *hinweis = QStringLiteral("Der Text enthält Zeichen, die Windows-1252 nicht kennt; die Datei wird als UTF-8 gespeichert.");
    }
    QByteArray out = t.toUtf8();
    if (format.kodierung == Kodierung::Utf8MitBom)
        out.prepend("\xEF\xBB\xBF");
    return out;
}

} // namespace km
