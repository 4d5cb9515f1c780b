// libFuzzer target for plain-text documents: whatever bytes a file holds,
// loading and saving it again without an edit gives back the same bytes,
// line ends aside.

#include "base/textformat.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)km::SiehtBinaerAus(bytes);
    const km::Klartext k = km::KlartextLesen(bytes);
    km::Textformat format = k.format;
    QByteArray aus = km::KlartextSchreiben(k.text, format);
    // The line end most breaks have is kept: a lone LF in a CR LF file is
    // written as CR LF, a CR LF in an LF file as LF; no other change is allowed.
    QByteArray erwartet = bytes;
    if (!k.format.crlf) {
        erwartet.replace("\r\n", "\n");
    } else {
        QByteArray e;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
                e += '\r';
            e += bytes[i];
        }
        erwartet = e;
    }
    if (aus != erwartet)
        std::abort();
    return 0;
}
