// The album's readers of typed or loaded text: the source colouring of a
// slide page, its preview with links resolved, the slide name, the filter
// line and the colour fields.
#include "album/albumfilter.h"
#include "album/diafarbe.h"
#include "album/diavorschau.h"
#include "album/quelltextfarben.h"
#include "album/seitennamen.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    // The ranges lie in the reworked text, in order and without overlap,
    // and the text loses no character of the source.
    const km::QuelltextFarbung f = km::QuelltextFaerben(text);
    qsizetype ende = 0;
    for (const km::QuelltextBereich &b : f.bereiche) {
        if (b.start < ende || b.laenge <= 0 || b.start + b.laenge > f.text.size())
            __builtin_trap();
        ende = b.start + b.laenge;
    }
    QString ohneUmbrueche = f.text;
    QString quelle = text;
    if (ohneUmbrueche.remove(QLatin1Char('\n')) != quelle.remove(QLatin1Char('\n')))
        __builtin_trap();

    (void)km::DiaseitenVorschau(text, QStringLiteral("/bilder/ordner 1/"));
    const km::DiaschauName n = km::DiaschauNameZerlegen(text);
    if (n.praefix.contains(QLatin1Char('/')) || n.endung.contains(QLatin1Char('/')))
        __builtin_trap();
    (void)km::DiaschauSeitenname(n, km::DiaschauStartnummer(n), km::DiaschauZiffern(n, 1000));
    (void)km::AlbumFilter(text).passt(QStringLiteral("Bild 1.jpg"));
    (void)km::DiaFarbfeld(text);
    return 0;
}
