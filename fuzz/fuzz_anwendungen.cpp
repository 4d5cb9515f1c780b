// The [Desktop Entry] group of any .desktop file text: read without harm,
// every value free of the escapes it was written with.
#include "platform/anwendungen.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &sprache : {QStringLiteral("de_DE"), QString()}) {
        const QHash<QString, QString> w = km::DesktopGruppeLesen(text, sprache);
        for (auto it = w.cbegin(); it != w.cend(); ++it)
            if (it.key().contains(QLatin1Char('[')) || it.key().contains(QLatin1Char('=')))
                __builtin_trap(); // localised and malformed keys never stand as keys
    }
    return 0;
}
