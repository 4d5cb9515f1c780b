/*
 * Fills a Frage from lines, buttons and icon, and uses kProdukt as the title when none is given.
 */
#include "album/seitenfrage.h"

#include "base/pfade.h"

namespace km {

Frage SeitenFrage(const QStringList &zeilen, Knoepfe knoepfe, Symbol symbol, const QString &titel)
{
    Frage f;
    f.titel = titel.isEmpty() ? QString::fromLatin1(kProdukt) : titel;
    f.zeilen = zeilen;
    f.knoepfe = knoepfe;
    f.symbol = symbol;
    return f;
}

} // namespace km
