/*
 * Turns the typed "Abbrechen" target into the relative form for saved pages or the absolute form
 * for tests and checks, and finds the file system a path lies on. Web addresses pass through both
 * forms unchanged. aufgeloest is the shared step that anchors a relative input at the album
 * folder.
 */
#include "album/diaziel.h"

#include "base/pfade.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace km {

namespace {

QString aufgeloest(const QString &eingabe, const QString &albumOrdner)
{
    // cleanPath folds "." and ".." away: album "/a/b" with "../index.htm" gives "/a/index.htm".
    return QDir::cleanPath(eingabe.startsWith(QLatin1Char('/')) ? eingabe : albumOrdner + QLatin1Char('/') + eingabe);
}

} // namespace

bool DiaZielIstWebadresse(const QString &eingabe)
{
    return eingabe.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
           || eingabe.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

QString DiaZielRelativ(const QString &eingabe, const QString &albumOrdner)
{
    // A name without "/" already lies in the album folder, so it needs no rewriting.
    if (DiaZielIstWebadresse(eingabe) || !eingabe.contains(QLatin1Char('/')))
        return eingabe;
    return QDir(albumOrdner).relativeFilePath(aufgeloest(eingabe, albumOrdner));
}

QString DiaZielAbsolut(const QString &eingabe, const QString &albumOrdner)
{
    if (DiaZielIstWebadresse(eingabe))
        return eingabe;
    if (eingabe.startsWith(QLatin1Char('/'))) {
        if (QFileInfo(eingabe).isFile())
            return eingabe;
        // An absolute path that is not an existing file falls back to its name part inside the
        // album folder.
        return QDir::cleanPath(albumOrdner + QLatin1Char('/') + Dateinamenteil(eingabe));
    }
    return aufgeloest(eingabe, albumOrdner);
}

QString DiaLaufwerk(const QString &pfad)
{
    QFileInfo fi(pfad);
    QString ordner = fi.isDir() ? fi.absoluteFilePath() : fi.absolutePath();
    // This climbs toward "/" until it reaches an existing folder for QStorageInfo. For example,
    // "/media/usb/neu/x.htm" with "neu" missing ends at "/media/usb".
    while (!QFileInfo(ordner).isDir() && ordner != QLatin1String("/"))
        ordner = QFileInfo(ordner).absolutePath();
    return QStorageInfo(ordner).rootPath();
}

} // namespace km
