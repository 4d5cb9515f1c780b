/*
 * Decodes outside file bytes as UTF-8, or as Windows-1252 when the UTF-8 decoder reports an error.
 */
#include "texttools/textdekodierung.h"

#include "base/cp1252.h"

#include <QStringDecoder>

namespace km {

QString textAusBytes(const QByteArray &bytes, bool *warUtf8)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (warUtf8)
        *warUtf8 = !utf8.hasError();
    // On error, the partly decoded UTF-8 text is discarded.
    return utf8.hasError() ? Cp1252Dekodieren(bytes) : text;
}

} // namespace km
