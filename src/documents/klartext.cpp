/*
 * Turns file bytes into editable text and back while keeping the encoding and line ending in a
 * Textformat. KlartextLesen drops a UTF-8 BOM, decodes as UTF-8 or falls back to Windows-1252, and
 * folds CRLF into "\n". KlartextSchreiben undoes those steps from the same Textformat.
 * SiehtBinaerAus stands apart and judges only the first 8 KB.
 */
#include "documents/klartext.h"

#include "base/cp1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace km {

Klartext KlartextLesen(const QByteArray &bytes)
{
    Klartext k;
    QByteArray b = bytes;
    if (b.startsWith("\xEF\xBB\xBF")) {
        b.remove(0, 3);
        k.format.kodierung = Kodierung::Utf8MitBom;
    }
    // Validity is tested on the bytes after the BOM was removed.
    if (IstUtf8(b)) {
        // A second BOM is text of the file, not a mark to drop.
        QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        k.text = dec(b);
    } else {
        // The original bytes are decoded, so the three BOM bytes become ordinary characters.
        k.format.kodierung = Kodierung::Windows1252; // a BOM before invalid bytes is not one
        k.text = Cp1252Dekodieren(bytes);
    }
    // A single CRLF marks the whole file as CRLF, so a file that mixes CRLF and lone LF is written
    // back all CRLF.
    k.format.crlf = k.text.contains(QLatin1String("\r\n"));
    if (k.format.crlf)
        k.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (k.text.contains(QChar(0)))
        k.verlust = QStringLiteral("Die Datei enthält Null-Zeichen; diese kann das Textfeld nicht darstellen.");
    return k;
}

bool SiehtBinaerAus(const QByteArray &bytes)
{
    const QByteArray kopf = bytes.left(8192);
    if (kopf.contains('\0'))
        return true;
    // A multi-byte character cut at the end of the head is still UTF-8.
    bool utf8 = false;
    // Chopping 0 to 3 trailing bytes lets a character split by the 8192-byte cut still count as
    // UTF-8.
    for (int weg = 0; weg <= 3 && weg < kopf.size() && !utf8; ++weg)
        utf8 = IstUtf8(QByteArrayView(kopf).chopped(weg));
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
    // Example: a full 8192-byte head is binary from 410 foreign bytes on (410 × 20 = 8200 > 8192).
    return fremd * 20 > kopf.size();
}

QByteArray KlartextSchreiben(const QString &text, Textformat &format, QString *hinweis)
{
    QString t = text;
    if (format.crlf)
        t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (format.kodierung == Kodierung::Windows1252) {
        QByteArray out;
        if (Cp1252Kodieren(t, out))
            return out;
        format.kodierung = Kodierung::Utf8;
        if (hinweis)
            *hinweis = QStringLiteral("Der Text enthält Zeichen, die Windows-1252 nicht kennt; die Datei wird als UTF-8 gespeichert.");
    }
    QByteArray out = t.toUtf8();
    // A fallback from Windows-1252 arrives here as plain Utf8, so it gets no BOM.
    if (format.kodierung == Kodierung::Utf8MitBom)
        out.prepend("\xEF\xBB\xBF");
    return out;
}

} // namespace km
