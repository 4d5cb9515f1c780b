#pragma once

// Small file fixtures for the file manager tests: files with content and a
// modification time in a temporary folder.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>

namespace km::test {

inline void datei(const QString &pfad, const QByteArray &inhalt, qint64 zeit = 0)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(pfad));
    f.write(inhalt);
    f.close();
    if (zeit > 0) {
        const struct timespec t[2] = {{zeit, 0}, {zeit, 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(pfad).constData(), t, 0);
    }
}

inline QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

inline qint64 mtime(const QString &pfad)
{
    struct stat st;
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 ? qint64(st.st_mtim.tv_sec) : -1;
}

// The sorted file names of a folder (hidden ones included).
inline QStringList namen(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace km::test
