// HTMLNurText on arbitrary bytes (UTF-8 or Windows-1252 as km3 reads them).
#include "texttools/htmlnurtext.h"
#include "base/textformat.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = km::HTMLNurText(km::TextDekodieren(bytes));
    // the result never starts or ends with a blank or a line break
    if (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\n' || text.back() == u' ' || text.back() == u'\n'))
        __builtin_trap();
    return 0;
}
