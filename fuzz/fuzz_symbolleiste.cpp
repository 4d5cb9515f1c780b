// The stored toolbar layout and the picture-size text on arbitrary bytes:
// reading never fails, and what is written back reads back the same.
#include "app/symbolleiste.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto anordnung = km::symbolleiste::Anordnung::lesen(text);
    const auto wieder = km::symbolleiste::Anordnung::lesen(anordnung.text());
    if (!(wieder == anordnung))
        __builtin_trap();
    const QSize groesse = km::symbolleiste::icongroesse(text);
    if (groesse.width() < 10 || groesse.width() > 100 || groesse.height() < 10 || groesse.height() > 100)
        __builtin_trap();
    return 0;
}
