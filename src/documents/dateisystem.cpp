/*
 * Maps errno values to the numbered file errors and carries out the real disk operations behind
 * each save step. A save first builds a hidden sibling file with tempSchreiben, which picks a free
 * name from Zwischenname, writes everything, flushes it and closes it. umbenennen then puts that
 * file in place in one step, and ordnerSync makes the new folder entry durable. kopieAnlegen
 * prefers a hard link and otherwise goes through the same temporary-file path, but never replaces
 * an existing name. Every failing step reports through a DateiFehler built by the file-local
 * helper fehler, which always returns false.
 */
#include "documents/dateisystem.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace km {

// Several errno values share one number, so a caller can tell only the group apart; for example
// ENOSPC, EDQUOT and EFBIG all give 61. Values not listed give 57 with the system's message text.
DateiFehler DateiFehlerAusErrno(int e)
{
    switch (e) {
    case 0:
        return {};
    case ENOENT:
        return {53, QStringLiteral("Datei nicht gefunden")};
    case EEXIST:
        return {58, QStringLiteral("Datei existiert bereits")};
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return {61, QStringLiteral("Datenträger voll")};
    case EACCES:
    case EPERM:
    case EROFS:
        return {70, QStringLiteral("Zugriff verweigert")};
    case EBUSY:
    case ETXTBSY:
    case EISDIR:
    case EXDEV:
    case ENAMETOOLONG:
        return {75, QStringLiteral("Fehler beim Zugriff auf Pfad/Datei")};
    case ENOTDIR:
        return {76, QStringLiteral("Pfad nicht gefunden")};
    default:
        return {57, QStringLiteral("Fehler beim Lesen/Schreiben der Datei (%1)").arg(QString::fromLocal8Bit(strerror(e)))};
    }
}

namespace {

// Converts to the byte form the POSIX calls expect, using Qt's file-name encoding.
QByteArray lokal(const QString &pfad) { return QFile::encodeName(pfad); }

bool fehler(DateiFehler &f, int e)
{
    // An errno of 0 at this point would otherwise map to "no error", so it is replaced by EIO and
    // the caller always gets a set error.
    f = DateiFehlerAusErrno(e ? e : EIO);
    return false;
}

// Writes in chunks of at most 1 MiB (1 << 20 bytes) and retries a write cut off by a signal
// (EINTR). On false, errno still holds the cause for the caller to read.
bool allesSchreiben(int fd, const char *p, qint64 n)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, size_t(qMin<qint64>(n, 1 << 20)));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += w;
        n -= w;
    }
    return true;
}

} // namespace

// Only a regular file counts as present: an empty path, a missing path or a folder all give the
// default DateiInfo with vorhanden false.
DateiInfo Dateisystem::info(const QString &pfad) const
{
    DateiInfo i;
    if (pfad.isEmpty())
        return i;
    struct stat st;
    if (::stat(lokal(pfad).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return i;
    i.vorhanden = true;
    i.groesse = st.st_size;
    i.geaendert = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec);
    return i;
}

bool Dateisystem::lesen(const QString &pfad, QByteArray &inhalt, DateiFehler &f) const
{
    QFile d(pfad);
    if (!d.open(QIODevice::ReadOnly)) {
        const int e = errno;
        // Whether the file exists decides the error: an existing but unopenable file falls back to
        // EACCES (70) when errno is 0, and a missing one always gives ENOENT (53).
        return fehler(f, QFileInfo::exists(pfad) ? (e ? e : EACCES) : ENOENT);
    }
    inhalt = d.readAll();
    if (d.error() != QFileDevice::NoError)
        return fehler(f, EIO);
    return true;
}

QString Zwischenname(const QString &pfad)
{
    // A path without "/" gives -1 here, so the folder part is empty and the whole string becomes
    // the name.
    const int schnitt = pfad.lastIndexOf(QLatin1Char('/'));
    const QString ordner = pfad.left(schnitt + 1);
    const QString name = pfad.mid(schnitt + 1);
    // Keeps the low 40 bits of a random number and writes them in base 36, which gives at most 8
    // characters; for example "/d/Notiz.rtf" becomes "/d/.Notiz.rtf.km-" plus those characters
    // plus "~".
    const QString zufall = QString::number(QRandomGenerator::global()->generate64() & 0xffffffffffULL, 36);
    return ordner + QLatin1Char('.') + name + QStringLiteral(".km-") + zufall + QLatin1Char('~');
}

bool Dateisystem::tempSchreiben(const QString &ziel, const QByteArray &daten, QString &tempPfad, DateiFehler &f)
{
    // The new file gets the permissions of the file it will replace;
    // a new document gets the usual ones (0666 less the umask).
    mode_t modus = 0666;
    bool modusVomZiel = false;
    struct stat st;
    if (::stat(lokal(ziel).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        // Only the permission bits of an existing regular target are taken. open() applies the
        // umask to them, so they are set again with fchmod after writing.
        modus = st.st_mode & 07777;
        modusVomZiel = true;
    }
    int fd = -1;
    // O_EXCL makes open fail instead of reusing an existing file. A name collision (EEXIST) draws
    // a new random name, up to 20 times; any other error stops the loop at once.
    for (int versuch = 0; versuch < 20 && fd < 0; ++versuch) {
        tempPfad = Zwischenname(ziel);
        fd = ::open(lokal(tempPfad).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int e = errno;
        tempPfad.clear();
        return fehler(f, e);
    }
    int e = 0;
    if (!allesSchreiben(fd, daten.constData(), daten.size()))
        e = errno;
    if (!e && modusVomZiel && ::fchmod(fd, modus) != 0)
        e = 0; // a foreign owner's mode may not be settable; the content matters
    // The data is flushed to disk before close, so a later rename never puts a half-written file
    // under the document's name.
    if (!e && ::fsync(fd) != 0)
        e = errno;
    if (::close(fd) != 0 && !e)
        e = errno;
    // Any failure after the file was created removes it and clears tempPfad, so the caller has
    // nothing to clean up.
    if (e) {
        ::unlink(lokal(tempPfad).constData());
        tempPfad.clear();
        return fehler(f, e);
    }
    return true;
}

bool Dateisystem::kopieAnlegen(const QString &quelle, const QString &ziel, DateiFehler &f)
{
    const QByteArray q = lokal(quelle), z = lokal(ziel);
    // A hard link gives the copy in one step, and the link fails rather than replace an existing
    // ziel.
    if (::link(q.constData(), z.constData()) == 0)
        return true;
    const int linkFehler = errno;
    // EEXIST (the target exists) and ENOENT (the source is gone) would fail the same way on the
    // copy path, so they are reported at once.
    if (linkFehler == EEXIST || linkFehler == ENOENT)
        return fehler(f, linkFehler);
    // No hard links here (or not allowed): copy into a prepared name, flush,
    // then give it the final name without replacing anything.
    QByteArray inhalt;
    if (!lesen(quelle, inhalt, f))
        return false;
    QString temp;
    if (!tempSchreiben(ziel, inhalt, temp, f))
        return false;
    struct stat st;
    // rename() would silently replace an existing name, so the target is checked just before it;
    // lstat also sees a dangling symbolic link under that name.
    if (::lstat(z.constData(), &st) == 0) {
        ::unlink(lokal(temp).constData());
        return fehler(f, EEXIST);
    }
    if (::rename(lokal(temp).constData(), z.constData()) != 0) {
        const int e = errno;
        ::unlink(lokal(temp).constData());
        return fehler(f, e);
    }
    return true;
}

bool Dateisystem::umbenennen(const QString &von, const QString &nach, DateiFehler &f)
{
    if (::rename(lokal(von).constData(), lokal(nach).constData()) != 0)
        return fehler(f, errno);
    return true;
}

bool Dateisystem::entfernen(const QString &pfad, DateiFehler &f)
{
    if (::unlink(lokal(pfad).constData()) != 0)
        return fehler(f, errno);
    return true;
}

// An empty folder stands for the current directory. Errors from open and fsync are ignored,
// because the data itself is already flushed.
void Dateisystem::ordnerSync(const QString &ordner)
{
    const int fd = ::open(lokal(ordner.isEmpty() ? QStringLiteral(".") : ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

Dateisystem &EchtesDateisystem()
{
    // A single instance, created on the first call and shared by every caller.
    static Dateisystem fs;
    return fs;
}

bool SicherSchreiben(Dateisystem &fs, const QString &ziel, const QByteArray &daten, DateiFehler &f)
{
    QString temp;
    if (!fs.tempSchreiben(ziel, daten, temp, f))
        return false;
    if (!fs.umbenennen(temp, ziel, f)) {
        DateiFehler egal;
        fs.entfernen(temp, egal);
        return false;
    }
    // Passes the folder part including the trailing "/"; for a bare name that is "", which
    // ordnerSync turns into ".".
    fs.ordnerSync(ziel.left(ziel.lastIndexOf(QLatin1Char('/')) + 1));
    return true;
}

} // namespace km
