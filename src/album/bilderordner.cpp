/*
 * Lists a folder's regular files, hidden and system ones included, and keeps each one whose name
 * passes the album filter, with its size and unmarked. A missing or unreadable folder gives an
 * empty result with lesbar false.
 */
#include "album/bilderordner.h"

#include "album/albumfilter.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace km {

Bilderordner BilderordnerLesen(const QString &ordner, const QString &filterzeile)
{
    Bilderordner b;
    const QFileInfo info(ordner);
    if (!info.isDir() || !info.isReadable())
        return b;
    b.lesbar = true;
    const AlbumFilter filter(filterzeile);
    QDirIterator it(ordner, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        // Counted before the filter, so dateienImOrdner includes the rejected files.
        ++b.dateienImOrdner;
        if (filter.passt(fi.fileName()))
            b.zeilen.append({fi.fileName(), fi.size(), false});
    }
    std::sort(b.zeilen.begin(), b.zeilen.end(), [](const Bildzeile &x, const Bildzeile &y) {
        const int c = x.name.compare(y.name, Qt::CaseInsensitive);
        // Names that differ only in case are ordered case-sensitively, so the result is
        // deterministic: "A.jpg" comes before "a.jpg" because 'A' < 'a'.
        return c != 0 ? c < 0 : x.name < y.name;
    });
    return b;
}

} // namespace km
