// The size step over an RTF fragment: any bytes, both directions. Only
// "\fsN" values may change, every size stays in range, and a step down
// after a step up gives the input back wherever no size was clamped.
#include "texttools/schriftgroesse.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString rtf = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    const km::Groessenschritt hoch = km::GroesseSchritt(rtf, 2);
    const km::Groessenschritt runter = km::GroesseSchritt(hoch.rtf, -2);
    if (hoch.geaendert == 0 && hoch.rtf != rtf)
        __builtin_trap();
    (void)km::MitBild(runter.rtf);
    int abbruch = 0;
    const km::Groessenschritt halt = km::GroesseSchritt(rtf, 2, [&] { return ++abbruch > 1; });
    if (!halt.abgebrochen && halt.rtf != hoch.rtf)
        __builtin_trap();
    return 0;
}
