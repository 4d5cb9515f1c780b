// The stored rule format: parsing arbitrary values and writing them back.
#include "texttools/filterregel.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString wert = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const km::FilterRegel r = km::FilterRegel::aus(wert);
    (void)km::FilterRegel::istLeer(wert);
    // What we write reads back as the same rule, unless the separator text
    // turns up anywhere but between the fields (a field holding it, or a
    // field ending in "_vbNullChar" that runs into the next separator): the
    // format cannot carry that.
    const bool traegtTrenner = r.gespeichert().count(km::kNullZeichenText) != 6;
    if (!traegtTrenner && !(km::FilterRegel::aus(r.gespeichert()) == r))
        __builtin_trap();
    if (!traegtTrenner && !(km::FilterRegel::aus(r.satz()) == r))
        __builtin_trap();
    (void)km::filterAusKommaText(wert, true);
    return 0;
}
