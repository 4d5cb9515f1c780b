/*
 * Finds a file by exact name in a folder tree, with a cancel check during the walk, and lists the
 * mount roots of real drives.
 */
#include "lists/dateisuche.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStorageInfo>

namespace km {

QString DateiImBaumSuchen(const QString &wurzel, const QString &name, const std::function<bool()> &abbrechen,
                          bool *abgebrochen)
{
    if (abgebrochen)
        *abgebrochen = false;
    // The name has to be a single path component; a bad or empty root gives "" with *abgebrochen
    // left false.
    if (wurzel.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/')) || !QFileInfo(wurzel).isDir())
        return QString();
    // The top folder is checked directly, so a file there is found without starting the walk.
    const QString direkt = QDir(wurzel).filePath(name);
    if (QFileInfo(direkt).isFile())
        return QDir::cleanPath(direkt);
    // QDirIterator keeps its own stack of folders: no recursion here, and
    // with NoSymLinks no loop through a linked folder.
    QDirIterator it(wurzel, {name}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    int n = 0;
    while (it.hasNext()) {
        const QString pfad = it.next();
        // n counts every entry visited, so the callback runs on entries 200, 400, and so on; a
        // null callback never stops the walk.
        if (++n % 200 == 0 && abbrechen && abbrechen()) {
            if (abgebrochen)
                *abgebrochen = true;
            return QString();
        }
        // The iterator's name filter is a wildcard pattern that may match more widely, so this
        // comparison keeps exact names only.
        if (it.fileName() == name)
            return pfad;
    }
    return QString();
}

QStringList Laufwerkswurzeln()
{
    QStringList r{QStringLiteral("/")};
    for (const QStorageInfo &s : QStorageInfo::mountedVolumes()) {
        // Only volumes backed by a "/dev/" device count, which leaves out the pseudo file systems.
        if (!s.isValid() || !s.isReady() || !s.device().startsWith("/dev/"))
            continue;
        const QString w = s.rootPath();
        // The root "/" and any mount point seen twice are listed only once.
        if (!r.contains(w))
            r << w;
    }
    return r;
}

} // namespace km
