/*
 * Carries out single file-system changes through POSIX calls (rename, copy, a move to another file
 * system, moving into the trash, taking back a copy) and runs them over parallel path lists.
 * umbenennen tries renameat2 with RENAME_NOREPLACE, falls back to link and unlink, and on EXDEV
 * hands over to kopierendVerschieben, which copies through kopieren with sichern set, syncs the
 * target folder, compares the source size and only then unlinks the source. kopieren creates its
 * target exclusively and returns a Dateimarke of the finished copy; kopieZuruecknehmen later
 * removes a path only while its current mark equals that one. ausfuehren and inPapierkorb ask
 * abbrechen before each entry, refuse paths in a Systembereich and collect one German error line
 * per failed entry.
 */
#include "filemanager/dateischritt.h"

#include "base/pfade.h"
#include "documents/dateisystem.h"
#include "filemanager/schutzordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace km {

namespace {

QByteArray lokal(const QString &pfad)
{
    // Converts to the local 8-bit file-name encoding expected by the POSIX calls of this file.
    return QFile::encodeName(pfad);
}

QString errnoText(int e)
{
    // Only the description text of the DateiFehlerAusErrno result is kept.
    return DateiFehlerAusErrno(e).beschreibung;
}

const QString &zielVorhandenText()
{
    // Built once on first use and shared by umbenennen and kopieren, so a taken target is reported
    // with the same text in both.
    static const QString t = QStringLiteral("Ziel schon vorhanden (nicht ersetzt)");
    return t;
}

Dateimarke markeAus(const struct stat &st)
{
    Dateimarke m;
    // Only regular files give a valid mark, so a link or folder can never match a stored copy
    // mark.
    m.gueltig = S_ISREG(st.st_mode);
    m.groesse = st.st_size;
    // Seconds and nanoseconds are folded into one count: tv_sec 2 and tv_nsec 5 give 2000000005.
    m.geaendertNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    // Device and inode let kopieZuruecknehmen tell a new file of the same size and time apart from
    // the copy itself.
    m.geraet = st.st_dev;
    m.inode = st.st_ino;
    return m;
}

// True (with the reason) when the folder of the path lies in a system area.
bool geschuetzt(const QString &pfad, QString &fehler)
{
    // An empty area name means the folder lies in no system area.
    const QString bereich = Systembereich(Ordnerteil(pfad));
    if (bereich.isEmpty())
        return false;
    fehler = QStringLiteral("Systembereich %1: Abbruch aus Sicherheitsgründen").arg(bereich);
    return true;
}

// Copies the rest of in into out: copy_file_range, then sendfile, then
// read/write, each taken when the one before is not supported here.
bool datenKopieren(int in, int out, int &fehlerNr)
{
    // The method in use only moves forward: once a call fails with one of the listed errors, every
    // later chunk uses the next method. Both offset pointers are null, so the descriptors' own
    // offsets advance and a switch continues where the previous method stopped. Each call asks for
    // at most 1 GiB.
    enum { Bereich, Sendfile, Lesen } weg = Bereich;
    QByteArray puffer;
    for (;;) {
        ssize_t n = 0;
        if (weg == Bereich) {
            n = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP || errno == EBADF)) {
                weg = Sendfile;
                continue;
            }
        } else if (weg == Sendfile) {
            n = ::sendfile(out, in, nullptr, size_t(1) << 30);
            if (n < 0 && (errno == EINVAL || errno == ENOSYS)) {
                weg = Lesen;
                continue;
            }
        } else {
            // The 1 MiB buffer is allocated only when the read/write path is reached.
            if (puffer.isEmpty())
                puffer.resize(1 << 20);
            n = ::read(in, puffer.data(), size_t(puffer.size()));
            // Short writes advance geschrieben until all n bytes read are written; EINTR retries
            // the same write.
            for (ssize_t geschrieben = 0; n > 0 && geschrieben < n;) {
                const ssize_t w = ::write(out, puffer.constData() + geschrieben, size_t(n - geschrieben));
                if (w < 0 && errno == EINTR)
                    continue;
                if (w < 0) {
                    fehlerNr = errno;
                    return false;
                }
                geschrieben += w;
            }
        }
        // A negative result from any of the three methods ends up here: EINTR retries the chunk,
        // any other errno is reported.
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fehlerNr = errno;
            return false;
        }
        // Zero bytes means end of the source, which is the only successful exit.
        if (n == 0)
            return true;
    }
}

void ordnerSync(const QString &pfad)
{
    // Flushing the folder itself puts the new or removed entry on disk; a folder that cannot be
    // opened is passed over.
    const int fd = ::open(lokal(Ordnerteil(pfad)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A move to another file system: a flushed, verified copy first, then the
// source goes.
bool kopierendVerschieben(const QString &quelle, const QString &ziel, QString &fehler)
{
    struct stat st;
    // lstat does not follow a final link, so a link is refused below instead of moving its
    // target's content.
    if (::lstat(lokal(quelle).constData(), &st) != 0) {
        fehler = errnoText(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        fehler = QStringLiteral("Nur Dateien lassen sich auf einen anderen Datenträger verschieben");
        return false;
    }
    Dateimarke kopie;
    // sichern makes kopieren fsync the copy before closing it.
    if (!Dateischritt::kopieren(quelle, ziel, fehler, &kopie, true))
        return false;
    ordnerSync(ziel);
    struct stat jetzt;
    // The size is compared once the copy is finished; when it differs, or the source cannot be
    // read, both files stay.
    if (::lstat(lokal(quelle).constData(), &jetzt) != 0 || jetzt.st_size != kopie.groesse) {
        fehler = QStringLiteral("Die Quelle hat sich beim Kopieren verändert; sie bleibt erhalten, die Kopie auch");
        return false;
    }
    // When the source cannot be removed, the copy remains beside it and the step counts as failed.
    if (::unlink(lokal(quelle).constData()) != 0) {
        fehler = QStringLiteral("Kopiert, aber die Quelle ließ sich nicht entfernen: %1").arg(errnoText(errno));
        return false;
    }
    ordnerSync(quelle);
    return true;
}

} // namespace

QString SchrittName(Schritt s)
{
    // A value outside the enum falls through to an empty name.
    switch (s) {
    case Schritt::Verschieben:
        return QStringLiteral("Verschieben/Umbenennen");
    case Schritt::Kopieren:
        return QStringLiteral("Kopieren");
    case Schritt::Loeschen:
        return QStringLiteral("Löschen");
    case Schritt::NeuerName:
        return QStringLiteral("NeuerName");
    }
    return QString();
}

Dateimarke DateimarkeVon(const QString &pfad)
{
    struct stat st;
    // An empty path or a failing lstat gives the default mark with gueltig false.
    if (pfad.isEmpty() || ::lstat(lokal(pfad).constData(), &st) != 0)
        return {};
    return markeAus(st);
}

int SchrittErgebnis::anzahlErledigt() const
{
    // Entries skipped or not reached stay false and are not counted.
    return int(erledigt.count(true));
}

QString SchrittErgebnis::fehlertext() const
{
    return fehler.join(QLatin1Char('\n'));
}

bool Dateischritt::umbenennen(const QString &quelle, const QString &ziel, QString &fehler)
{
    const QByteArray q = lokal(quelle), z = lokal(ziel);
    // AT_FDCWD resolves relative paths against the current directory; RENAME_NOREPLACE fails with
    // EEXIST when the target exists.
    if (::renameat2(AT_FDCWD, q.constData(), AT_FDCWD, z.constData(), RENAME_NOREPLACE) == 0)
        return true;
    int e = errno;
    // These errors mean the flag is not supported. link fails with EEXIST on an existing target,
    // so nothing is replaced either way; when unlinking the old name fails, the new link is
    // removed again so the file keeps its single name.
    if (e == EINVAL || e == ENOSYS || e == EOPNOTSUPP) {
        // The file system knows no "do not replace": a second name, then the
        // old name goes (link() never replaces).
        if (::link(q.constData(), z.constData()) == 0) {
            if (::unlink(q.constData()) == 0)
                return true;
            e = errno;
            ::unlink(z.constData());
            fehler = errnoText(e);
            return false;
        }
        e = errno;
        // These link errors, like EXDEV from link itself, lead to the copying move below.
        if (e == EPERM || e == EOPNOTSUPP || e == EMLINK)
            e = EXDEV; // no hard links here: copy and remove
    }
    // ENOTEMPTY is what a rename onto a non-empty folder reports.
    if (e == EEXIST || e == ENOTEMPTY) {
        fehler = zielVorhandenText();
        return false;
    }
    if (e == EXDEV)
        return kopierendVerschieben(quelle, ziel, fehler);
    fehler = errnoText(e);
    return false;
}

bool Dateischritt::kopieren(const QString &quelle, const QString &ziel, QString &fehler, Dateimarke *kopie, bool sichern)
{
    const int in = ::open(lokal(quelle).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        fehler = errnoText(errno);
        return false;
    }
    struct stat st;
    // fstat on the open descriptor checks exactly the file that is read afterwards.
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        fehler = QStringLiteral("Keine Datei");
        ::close(in);
        return false;
    }
    const QByteArray z = lokal(ziel);
    // O_CREAT with O_EXCL fails with EEXIST on any existing entry, and O_NOFOLLOW refuses a final
    // link; mode 0600 keeps the content private until the source's permissions are set after
    // copying.
    const int out = ::open(z.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (out < 0) {
        fehler = errno == EEXIST ? zielVorhandenText() : errnoText(errno);
        ::close(in);
        return false;
    }
    struct stat nach {};
    ::fstat(out, &nach);
    // The inode of the file just created lets the cleanup below remove only that file.
    const ino_t eigener = nach.st_ino;
    int fehlerNr = 0;
    bool ok = datenKopieren(in, out, fehlerNr);
    // Success also needs equal sizes: a 1000-byte source with a 900-byte copy is reported as
    // incomplete.
    if (ok && (::fstat(out, &nach) != 0 || nach.st_size != st.st_size)) {
        ok = false;
        fehler = QStringLiteral("Die Kopie ist nicht vollständig");
    } else if (!ok) {
        fehler = errnoText(fehlerNr);
    }
    if (ok) {
        // futimens expects access time first, then modification time; the fchmod mask keeps only
        // the nine permission bits, and its result is not checked.
        const struct timespec zeiten[2] = {st.st_atim, st.st_mtim};
        ::fchmod(out, st.st_mode & 0777);
        // The final fstat runs after the times were set, so the returned mark holds the copied
        // modification time.
        if (::futimens(out, zeiten) != 0 || (sichern && ::fsync(out) != 0) || ::fstat(out, &nach) != 0) {
            ok = false;
            fehler = errnoText(errno);
        }
    }
    // A close error replaces the message only when everything before succeeded, so the first error
    // text is kept.
    if (::close(out) != 0 && ok) {
        ok = false;
        fehler = errnoText(errno);
    }
    ::close(in);
    if (!ok) {
        // Our own half-written file (created exclusively above) goes again.
        struct stat da;
        // When the path now holds a different inode, something else took its place and it is left
        // alone.
        if (::lstat(z.constData(), &da) == 0 && da.st_ino == eigener)
            ::unlink(z.constData());
        return false;
    }
    if (kopie)
        *kopie = markeAus(nach);
    return true;
}

bool Dateischritt::kopieZuruecknehmen(const QString &pfad, const Dateimarke &marke, QString &fehler)
{
    const Dateimarke jetzt = DateimarkeVon(pfad);
    // A missing path or one that is no longer a regular file cannot be taken back.
    if (!jetzt.gueltig) {
        fehler = QStringLiteral("Kopie nicht gefunden");
        return false;
    }
    // A stored mark that is invalid never permits removal; equality compares validity, size, time,
    // device and inode.
    if (!marke.gueltig || !(jetzt == marke)) {
        fehler = QStringLiteral("Die Kopie wurde seither verändert und bleibt erhalten");
        return false;
    }
    if (::unlink(lokal(pfad).constData()) != 0) {
        fehler = errnoText(errno);
        return false;
    }
    return true;
}

bool Dateischritt::papierkorb(const QString &pfad, QString &fehler)
{
    const QFileInfo info(pfad);
    // A dangling link does not exist for QFileInfo but is still a path to trash, hence the
    // isSymLink test.
    if (pfad.isEmpty() || (!info.exists() && !info.isSymLink())) {
        fehler = QStringLiteral("Datei nicht gefunden");
        return false;
    }
    // Without the data folder Qt would not find the home trash.
    const QString daten = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!daten.isEmpty())
        QDir().mkpath(daten);
    QFile datei(pfad);
    // The absolute path is taken before the move, because a successful moveToTrash changes the
    // file name of datei.
    const QString vorher = info.absoluteFilePath();
    if (!datei.moveToTrash()) {
        fehler = QStringLiteral("Kein Papierkorb verfügbar, nichts gelöscht (%1)").arg(datei.errorString());
        return false;
    }
    // The code treats a non-absolute name after the move as no trash found: the file is renamed
    // back to its former path and the step fails with that message instead.
    if (!QFileInfo(datei.fileName()).isAbsolute()) {
        umbenennen(QFileInfo(datei.fileName()).absoluteFilePath(), vorher, fehler);
        fehler = QStringLiteral("Kein Papierkorb gefunden, nichts gelöscht");
        return false;
    }
    return true;
}

SchrittErgebnis Dateischritt::ausfuehren(Schritt schritt, const QStringList &quellen, const QStringList &ziele,
                                         const QList<Dateimarke> &marken)
{
    SchrittErgebnis e;
    const int n = int(quellen.size());
    // erledigt and marken are sized to the sources up front, so their indexes stay parallel even
    // when entries are skipped or the loop is aborted.
    e.erledigt.fill(false, n);
    e.marken.resize(n);
    for (int i = 0; i < n; ++i) {
        // Asked before each entry; entries not reached keep false.
        if (abbrechen && abbrechen()) {
            e.abgebrochen = true;
            break;
        }
        const QString &q = quellen[i];
        // A missing target index gives an empty target.
        const QString z = i < ziele.size() ? ziele[i] : QString();
        if (q.isEmpty())
            continue;
        QString fehler;
        bool ok = false;
        // For Loeschen only the source is checked, since deleting takes back copies and uses no
        // target list.
        if (geschuetzt(q, fehler) || (schritt != Schritt::Loeschen && geschuetzt(z, fehler))) {
            ok = false;
        } else if (schritt == Schritt::Loeschen) {
            // A path that is neither a regular file nor a link is skipped: it is not reported as
            // an error and no progress is sent for it.
            if (!DateimarkeVon(q).gueltig && !QFileInfo(q).isSymLink())
                continue; // nothing left to take back
            // Without a stored mark for this index the default invalid mark is passed, and
            // kopieZuruecknehmen refuses.
            ok = kopieZuruecknehmen(q, i < marken.size() ? marken[i] : Dateimarke{}, fehler);
        } else if (z.isEmpty()) {
            fehler = QStringLiteral("Kein Ziel");
        } else if (schritt == Schritt::Kopieren) {
            // The copy's mark is written straight into the result at the same index.
            ok = kopieren(q, z, fehler, &e.marken[i]);
        } else {
            // Verschieben and NeuerName both end in umbenennen.
            ok = umbenennen(q, z, fehler);
        }
        e.erledigt[i] = ok;
        if (!ok)
            e.fehler << q + QStringLiteral(" - ") + z + QStringLiteral(", ") + fehler;
        if (fortschritt)
            fortschritt(i + 1, n, Dateinamenteil(q));
    }
    return e;
}

SchrittErgebnis Dateischritt::inPapierkorb(const QStringList &pfade)
{
    SchrittErgebnis e;
    const int n = int(pfade.size());
    e.erledigt.fill(false, n);
    e.marken.resize(n);
    for (int i = 0; i < n; ++i) {
        if (abbrechen && abbrechen()) {
            e.abgebrochen = true;
            break;
        }
        QString fehler;
        // The && chain stops at the first failure; an empty path fails without an error line,
        // while geschuetzt and papierkorb fill fehler for the report.
        const bool ok = !pfade[i].isEmpty() && !geschuetzt(pfade[i], fehler) && papierkorb(pfade[i], fehler);
        e.erledigt[i] = ok;
        if (!ok && !pfade[i].isEmpty())
            e.fehler << pfade[i] + QStringLiteral(", ") + fehler;
        if (fortschritt)
            fortschritt(i + 1, n, Dateinamenteil(pfade[i]));
    }
    return e;
}

} // namespace km
