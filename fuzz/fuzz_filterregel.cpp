// The stored rule format: parsing arbitrary values and writing them back.
#include "texttools/filterregel.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString wert = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const km::FilterRegel r = km::FilterRegel::aus(wert);
    (void)km::FilterRegel::istLeer(wert);
    // what we write reads back as the same rule, unless a field holds a
    // separator itself (the format cannot carry that)
    bool traegtTrenner = false;
    for (const QString *f : {&r.anfang, &r.ende, &r.anfangErsetzen, &r.endeErsetzen})
        traegtTrenner = traegtTrenner || f->contains(km::kNullZeichenText) || f->contains(QChar(0));
    if (!traegtTrenner && !(km::FilterRegel::aus(r.gespeichert()) == r))
        __builtin_trap();
    if (!traegtTrenner && !(km::FilterRegel::aus(r.satz()) == r))
        __builtin_trap();
    (void)km::filterAusKommaText(wert, true);
    return 0;
}
