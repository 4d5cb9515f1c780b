// Arbitrary bytes as an index list, searched with an arbitrary pattern.
// Input: the search text up to the first line break, then the index list.
// Besides not crashing or hanging, the quick-filter scan must give exactly
// the hits of the plain line-by-line scan.

#include "search/indexsuche.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

bool gleich(const std::vector<km::IndexTreffer> &a, const std::vector<km::IndexTreffer> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].zeile != b[i].zeile || a[i].zeileLaenge != b[i].zeileLaenge || a[i].ordner != b[i].ordner
            || a[i].ordnerLaenge != b[i].ordnerLaenge || a[i].istOrdner != b[i].istOrdner)
            return false;
    return true;
}

void pruefen(const km::Indexliste &liste, const QByteArray &muster)
{
    for (km::SuchArt art : {km::SuchArt::Ordner, km::SuchArt::Dateien, km::SuchArt::Beide}) {
        std::vector<km::IndexTreffer> schnell, zeilenweise;
        liste.suchen(muster, art, schnell);
        liste.suchen(muster, art, zeilenweise, {}, false);
        if (!gleich(schnell, zeilenweise))
            abort();
        for (const km::IndexTreffer &t : schnell)
            (void)liste.pfad(t);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const char *p = reinterpret_cast<const char *>(data);
    const void *nl = memchr(p, '\n', size);
    const size_t kopf = nl ? size_t(static_cast<const char *>(nl) - p) : size;
    if (kopf > 256)
        return 0;
    const QByteArray roh(p, qsizetype(kopf));
    const QByteArray index(nl ? p + kopf + 1 : p + size, qsizetype(nl ? size - kopf - 1 : 0));

    km::Indexliste liste;
    liste.setzen(index);
    // the pattern as the window makes it, and the raw bytes as a pattern
    const QString text = km::SuchtextBereinigen(QString::fromUtf8(roh));
    const QByteArray muster = km::SuchMuster(text);
    (void)km::MusterZuKurz(muster);
    pruefen(liste, muster);
    pruefen(liste, roh);

    const km::Wildcard w(roh);
    (void)w.passt(index.constData(), size_t(index.size()));
    return 0;
}
