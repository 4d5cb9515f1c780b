/*
 * Builds the index list: each root is walked breadth-first with the getdents64 system call, folder
 * paths and file names are gathered in two byte arenas, and the result is written sorted by folder
 * path into a ".tmp" file beside the index. Lauf holds the state shared across roots (queue,
 * arenas, devices and folders already seen, counters), so wurzel runs once per root and schreiben
 * comes last. Suchmaschine picks roots and allowed devices, drives Lauf, then writes the folder
 * list and renames the ".tmp" over the index only when the walk finished and both writes
 * succeeded. The progress callback can stop the walk at each report.
 */
#include "search/suchmaschine.h"

#include "base/datumformat.h"
#include "base/uhr.h"
#include "search/suchhilfen.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace km {

namespace {

// Mirrors the records getdents64 packs into the buffer; d_name is NUL-terminated and runs past its
// declared size, and the next record starts d_reclen bytes later.
struct Kernel64Eintrag // struct linux_dirent64
{
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

// One queued folder, stored as offsets into the path and file arenas instead of separate strings;
// every path ends with '/'. A folder that is not read keeps the empty range 0/0.
struct OrdnerSatz
{
    size_t pfadAnfang = 0;
    size_t pfadLaenge = 0;
    size_t dateiAnfang = 0; // its file lines ("name\r\n" ...) in the file arena
    size_t dateiLaenge = 0;
    int tiefe = 0;          // 0 = walk root
};

// Identifies a folder by device and inode, so one reached by two routes (a bind mount, overlapping
// roots) is read once.
struct GeraetKnoten
{
    dev_t dev;
    ino_t ino;
    bool operator==(const GeraetKnoten &o) const { return dev == o.dev && ino == o.ino; }
};
struct GeraetKnotenHash
{
    size_t operator()(const GeraetKnoten &k) const
    {
        return std::hash<unsigned long long>()((unsigned long long)k.ino * 1000003ULL ^ (unsigned long long)k.dev);
    }
};

// Pseudo and system file systems that "all media" leaves out.
bool istEchtesDateisystem(const QByteArray &typ)
{
    static const std::set<std::string_view> pseudo = {
        "proc", "sysfs", "devtmpfs", "devpts", "tmpfs", "cgroup", "cgroup2", "securityfs", "pstore",
        "debugfs", "tracefs", "configfs", "fusectl", "mqueue", "hugetlbfs", "bpf", "autofs",
        "binfmt_misc", "efivarfs", "squashfs", "nsfs", "ramfs", "rpc_pipefs", "nfsd", "selinuxfs",
        "fuse.portal", "fuse.gvfsd-fuse", "overlay-lower"};
    // An empty type counts as not real; other names are matched exactly, so fuse types not in the
    // set pass.
    return !typ.isEmpty() && pseudo.find(std::string_view(typ.constData(), size_t(typ.size()))) == pseudo.end();
}

std::string mitSchraegstrich(const QString &pfad)
{
    // The path is made absolute and cleaned, then encoded to file-system bytes; the added '/' lets
    // children be built as parent + name + "/", e.g. "/home" gives "/home/" and "/" stays "/".
    std::string s = QFile::encodeName(QDir::cleanPath(QDir(pfad).absolutePath())).toStdString();
    if (s.empty() || s.back() != '/')
        s.push_back('/');
    return s;
}

bool istPapierkorbName(std::string_view name)
{
    if (name == ".Trash")
        return true;
    // Matches ".Trash" or ".Trash-" followed by at least one digit: ".Trash-1000" matches,
    // ".Trash-" and ".Trash-1a" do not.
    if (!name.starts_with(".Trash-") || name.size() == 7)
        return false;
    return std::all_of(name.begin() + 7, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Walk state shared by all roots of one run; it keeps references to the job and callback, which
// must outlive it.
class Lauf
{
public:
    Lauf(const IndexAuftrag &auftrag, const IndexRueckruf &rueckruf)
        : m_auftrag(auftrag), m_rueckruf(rueckruf)
    {
        // Exclusions become byte strings: trailing '/' removed (a lone "/" kept), a trailing '*'
        // makes a prefix rule, and the part up to the last '/' is the parent folder that needs
        // checking. Example: "/lib*" gives prefix "/lib" under parent "/", "/usr/" gives exact
        // "/usr". Entries with no '/' are dropped.
        for (const QString &a : auftrag.ausschluss) {
            std::string s = QFile::encodeName(a).toStdString();
            while (s.size() > 1 && s.back() == '/')
                s.pop_back();
            const bool praefix = !s.empty() && s.back() == '*';
            if (praefix)
                s.pop_back();
            const size_t schnitt = s.rfind('/');
            if (schnitt == std::string::npos)
                continue;
            m_ausschlussEltern.insert(s.substr(0, schnitt + 1));
            (praefix ? m_ausschlussPraefix : m_ausschlussGenau).push_back(s);
        }
    }

    // Walks one root; false when aborted.
    bool wurzel(const std::string &w, const std::unordered_set<dev_t> &erlaubt)
    {
        // Allowed devices are replaced per root, while folders already seen stay in m_besucht from
        // earlier roots.
        m_erlaubt = erlaubt;
        IndexFortschritt f;
        f.schritt = IndexFortschritt::Schritt::Laufwerk;
        f.laufwerk = QFile::decodeName(QByteArray::fromStdString(w));
        f.anzeigen = true;
        f.statusText = QStringLiteral("Suche Ordner und Dateien...");
        f.ordner = ordner;
        f.dateien = dateien;
        // A false answer aborts before this root is read at all.
        if (m_rueckruf && !m_rueckruf(f))
            return false;
        m_laufwerk = f.laufwerk;
        // m_ordner doubles as the breadth-first queue: ordnerLesen appends children while this
        // loop runs, which is why it indexes instead of iterating; erster skips folders of earlier
        // roots, which stay for schreiben.
        const size_t erster = m_ordner.size();
        neuerOrdner(w, 0);
        for (size_t i = erster; i < m_ordner.size(); ++i)
            if (!ordnerLesen(i))
                return false;
        return true;
    }

    bool ordnerLesen(size_t i)
    {
        // Counts folders taken from the queue, read or not; every call reports progress, and every
        // 500th also carries the path and last entry name for display.
        ++genommen;
        const std::string pfad = m_pfade.substr(m_ordner[i].pfadAnfang, m_ordner[i].pfadLaenge);
        const int tiefe = m_ordner[i].tiefe;
        if (m_rueckruf) {
            IndexFortschritt f;
            f.genommen = genommen;
            f.ordner = ordner;
            f.dateien = dateien;
            f.laufwerk = m_laufwerk;
            if (genommen % 500 == 0) {
                f.anzeigen = true;
                f.ordnerPfad = QFile::decodeName(QByteArray::fromStdString(pfad));
                f.letzterName = QFile::decodeName(QByteArray::fromStdString(m_letzterName));
                f.statusText = QStringLiteral("Suche Ordner und Dateien...\n") + QString::number(genommen)
                    + QLatin1Char(' ') + f.ordnerPfad + f.letzterName;
                f.titelText = QString::number(genommen) + QStringLiteral(", ") + f.letzterName;
            }
            if (!m_rueckruf(f))
                return false;
        }
        // Depth 1 means a direct child of the root; these paths form the folder list written next
        // to the index.
        if (tiefe == 1)
            hauptordner.append(QFile::decodeName(QByteArray::fromStdString(pfad)));

        // Below the root, O_NOFOLLOW keeps links to folders from being entered, while the root
        // itself may be a link. An open failure counts as unreadable but does not stop the walk.
        const int fd = ::open(pfad.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (tiefe > 0 ? O_NOFOLLOW : 0));
        if (fd < 0) {
            ++unlesbar;
            return true;
        }
        struct stat st;
        bool lesen = ::fstat(fd, &st) == 0;
        if (lesen && tiefe > 0 && !m_erlaubt.count(st.st_dev))
            lesen = false; // another file system
        if (lesen && !m_besucht.insert(GeraetKnoten{st.st_dev, st.st_ino}).second)
            lesen = false; // seen before (bind mount)
        if (!lesen) {
            ::close(fd);
            return true;
        }

        // Only folders that are the parent of some exclusion pay for the name checks.
        const bool ausschlussHier = m_ausschlussEltern.count(pfad) > 0;
        // With papierkoerbe set, trash folders are skipped by name: ".Trash" or ".Trash-N" in a
        // root, "Trash" inside any folder ending in "/.local/share/".
        const bool papierkorbHier = m_auftrag.papierkoerbe
            && (tiefe == 0 || std::string_view(pfad).ends_with("/.local/share/"));
        // Folders are read one at a time, so this folder's file lines form one contiguous range of
        // m_dateien.
        m_ordner[i].dateiAnfang = m_dateien.size();
        bool weiter = true;
        qint64 eintraege = 0;
        alignas(8) char puffer[64 * 1024];
        for (;;) {
            const long n = ::syscall(SYS_getdents64, fd, puffer, sizeof puffer);
            // 0 means the end of the folder; an error counts as unreadable and keeps what was read
            // so far.
            if (n <= 0) {
                if (n < 0)
                    ++unlesbar;
                break;
            }
            for (long off = 0; off < n;) {
                const auto *e = reinterpret_cast<const Kernel64Eintrag *>(puffer + off);
                // The offset advances before any continue, so skipped entries still move on to the
                // next record.
                off += e->d_reclen;
                const std::string_view name(e->d_name);
                if (name == "." || name == "..")
                    continue;
                // eintraege and m_letzterName include names that are skipped below.
                ++eintraege;
                m_letzterName.assign(name);
                if (name.find_first_of("\r\n") != std::string_view::npos) {
                    ++namenUebersprungen; // would forge lines of the list
                    continue;
                }
                if (ausschlussHier && ausgeschlossen(pfad, name))
                    continue;
                if (papierkorbHier
                    && (tiefe == 0 ? istPapierkorbName(name) : name == "Trash"))
                    continue;
                bool istOrdner = e->d_type == DT_DIR;
                // Where no type is reported, fstatat without following links decides, so a link to
                // a folder is listed as a file, as it is with DT_LNK.
                if (e->d_type == DT_UNKNOWN) {
                    struct stat es;
                    istOrdner = ::fstatat(fd, e->d_name, &es, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(es.st_mode);
                }
                if (istOrdner) {
                    // Folders are counted when found, even if opening them fails later.
                    ++ordner;
                    std::string kind;
                    kind.reserve(pfad.size() + name.size() + 1);
                    kind.append(pfad).append(name).push_back('/');
                    neuerOrdner(kind, tiefe + 1);
                } else {
                    ++dateien;
                    m_dateien.append(name).append("\r\n");
                }
                // A report every 4096 entries keeps huge folders abortable: eintraege & 4095 is 0
                // at 4096, 8192 and so on.
                if (m_rueckruf && (eintraege & 4095) == 0) {
                    IndexFortschritt f;
                    f.genommen = genommen;
                    f.ordner = ordner;
                    f.dateien = dateien;
                    f.laufwerk = m_laufwerk;
                    if (!m_rueckruf(f)) {
                        weiter = false;
                        break;
                    }
                }
            }
            if (!weiter)
                break;
        }
        ::close(fd);
        // Also set after an abort, so the partial range is written too.
        m_ordner[i].dateiLaenge = m_dateien.size() - m_ordner[i].dateiAnfang;
        return weiter;
    }

    // Writes header, entries sorted by folder path and (when complete) the
    // footer through fd; returns the bytes written or -1.
    qint64 schreiben(int fd, const QByteArray &kopf, const QByteArray &fuss) const
    {
        // Indexes are sorted instead of records, so the arenas stay untouched; string_view
        // compares bytes as unsigned, and stable_sort keeps duplicate paths in queue order.
        std::vector<size_t> ordnung(m_ordner.size());
        std::iota(ordnung.begin(), ordnung.end(), size_t(0));
        auto pfadVon = [this](size_t i) {
            return std::string_view(m_pfade.data() + m_ordner[i].pfadAnfang, m_ordner[i].pfadLaenge);
        };
        std::stable_sort(ordnung.begin(), ordnung.end(),
                         [&](size_t a, size_t b) { return pfadVon(a) < pfadVon(b); });
        std::string aus;
        aus.reserve(1 << 20);
        qint64 gesamt = 0;
        // Writes the whole buffer despite short writes, retries EINTR and leaves errno set on
        // failure; gesamt counts only bytes flushed.
        auto leeren = [&]() -> bool {
            size_t done = 0;
            while (done < aus.size()) {
                const ssize_t w = ::write(fd, aus.data() + done, aus.size() - done);
                if (w < 0) {
                    if (errno == EINTR)
                        continue;
                    return false;
                }
                done += size_t(w);
            }
            gesamt += qint64(aus.size());
            aus.clear();
            return true;
        };
        aus.append(kopf.constData(), size_t(kopf.size()));
        std::string_view vorher;
        for (size_t i : ordnung) {
            const std::string_view p = pfadVon(i);
            if (p != vorher) // the same folder reached twice gets one line
                aus.append(p).append("\r\n");
            vorher = p;
            // The file lines of each occurrence follow the one path line; a repeated folder's
            // block is empty when m_besucht refused the second read.
            aus.append(m_dateien.data() + m_ordner[i].dateiAnfang, m_ordner[i].dateiLaenge);
            // Flushing at 1 MiB keeps the buffer near its reserved size.
            if (aus.size() >= (1 << 20) && !leeren())
                return -1;
        }
        aus.append(fuss.constData(), size_t(fuss.size()));
        if (!leeren())
            return -1;
        return gesamt;
    }

    // Counters read by Suchmaschine: folders taken, folders and files found, unreadable folders or
    // listings, and names skipped for CR or LF.
    qint64 genommen = 0;
    qint64 ordner = 0;
    qint64 dateien = 0;
    qint64 unlesbar = 0;
    qint64 namenUebersprungen = 0;
    // Paths of depth-1 folders in queue order, gathered across all roots.
    QStringList hauptordner;

private:
    void neuerOrdner(const std::string &pfad, int tiefe)
    {
        OrdnerSatz s;
        s.pfadAnfang = m_pfade.size();
        s.pfadLaenge = pfad.size();
        s.tiefe = tiefe;
        m_pfade.append(pfad);
        m_ordner.push_back(s);
    }

    bool ausgeschlossen(const std::string &eltern, std::string_view name) const
    {
        for (const std::string &a : m_ausschlussGenau)
            if (a.size() == eltern.size() + name.size() && std::string_view(a).starts_with(eltern)
                && std::string_view(a).substr(eltern.size()) == name)
                return true;
        for (const std::string &a : m_ausschlussPraefix)
            if (a.size() >= eltern.size() && std::string_view(a).starts_with(eltern)
                && name.starts_with(std::string_view(a).substr(eltern.size())))
                return true;
        return false;
    }

    const IndexAuftrag &m_auftrag;
    const IndexRueckruf &m_rueckruf;
    std::vector<OrdnerSatz> m_ordner;
    std::string m_pfade;
    std::string m_dateien;
    std::string m_letzterName;
    QString m_laufwerk;
    std::unordered_set<dev_t> m_erlaubt;
    // Kept across roots so a folder reached from two roots is read once.
    std::unordered_set<GeraetKnoten, GeraetKnotenHash> m_besucht;
    std::set<std::string> m_ausschlussEltern;
    std::vector<std::string> m_ausschlussGenau;
    std::vector<std::string> m_ausschlussPraefix;
};

QString zeitText(const QDateTime &t)
{
    return DatumFormat(t, QStringLiteral("Ddd dd.mm.yyyy")) + QStringLiteral("  ")
        + DatumFormat(t, QStringLiteral("hh:nn")) + QStringLiteral(" Uhr");
}

QString zahl(qint64 n, const char *muster)
{
    return ZahlFormat(double(n), QString::fromLatin1(muster));
}

} // namespace

QStringList StandardAusschluss()
{
    // "/lib*" is a prefix rule, so every name in "/" starting with "lib" is excluded.
    return {QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev"), QStringLiteral("/run"),
            QStringLiteral("/boot"), QStringLiteral("/usr"), QStringLiteral("/bin"), QStringLiteral("/sbin"),
            QStringLiteral("/lib*"), QStringLiteral("/etc"), QStringLiteral("/var"), QStringLiteral("/snap"),
            QStringLiteral("/opt"), QStringLiteral("/srv"), QStringLiteral("/tmp"), QStringLiteral("/lost+found")};
}

QStringList AlleMedienWurzeln()
{
    // "/" comes first; other mount points follow, sorted and without duplicates, and only when
    // they are of a real type and existing folders.
    QStringList wurzeln{QStringLiteral("/")};
    QStringList weitere;
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady() || !istEchtesDateisystem(v.fileSystemType()))
            continue;
        const QString w = v.rootPath();
        if (w != QLatin1String("/") && QFileInfo(w).isDir() && !weitere.contains(w))
            weitere.append(w);
    }
    weitere.sort();
    return wurzeln + weitere;
}

QString IndexLaeuftZeile()
{
    return QStringLiteral("Die Indexliste wird aktualisiert. Bitte warten... Abbrechen mit [Esc]");
}

QString IndexPfadzeileText()
{
    return QStringLiteral("Die einmalige Erstellung der Index-Liste für die ''Suche'' kann einige Minuten dauern.");
}

IndexErgebnis Suchmaschine(const IndexAuftrag &auftragEin, const Uhr &uhr, const IndexRueckruf &rueckruf)
{
    IndexErgebnis e;
    // Defaults go into a local copy; Standard starts at "/" with trash skipping on, and fills
    // exclusions and home folder only when they are empty.
    IndexAuftrag auftrag = auftragEin;
    QStringList wurzeln;
    switch (auftrag.umfang) {
    case IndexUmfang::Standard:
        wurzeln = {QStringLiteral("/")};
        if (auftrag.ausschluss.isEmpty())
            auftrag.ausschluss = StandardAusschluss();
        auftrag.papierkoerbe = true;
        if (auftrag.heimordner.isEmpty())
            auftrag.heimordner = QDir::homePath();
        break;
    case IndexUmfang::AlleMedien:
        wurzeln = AlleMedienWurzeln();
        break;
    case IndexUmfang::Ordner:
        wurzeln = auftrag.wurzeln;
        break;
    }

    const QString tmpPfad = auftrag.indexDatei + QStringLiteral(".tmp");
    // A leftover ".tmp" from an earlier run is removed first.
    QFile::remove(tmpPfad);
    const QDateTime start = uhr.jetzt();
    // This first row is replaced by the title at the end, so it must stay at index 0.
    e.zeilen.append(Meldungszeile(IndexLaeuftZeile()));

    // Devices a walk may enter: its own, or with all media every real one;
    // and the home folder's together with those on the way to it.
    std::unordered_set<dev_t> alleGeraete;
    if (auftrag.umfang == IndexUmfang::AlleMedien) {
        for (const QString &w : wurzeln) {
            struct stat st;
            if (::stat(QFile::encodeName(w).constData(), &st) == 0)
                alleGeraete.insert(st.st_dev);
        }
    }
    // Walks from the home folder up to "/", e.g. "/home/u/", "/home/", "/", adding the device of
    // each ancestor that is a folder (lstat skips links), so a walk from "/" may enter a home
    // folder on its own file system.
    if (!auftrag.heimordner.isEmpty()) {
        std::string weg = mitSchraegstrich(auftrag.heimordner);
        for (;;) {
            struct stat st;
            if (::lstat(weg.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                alleGeraete.insert(st.st_dev);
            if (weg.size() <= 1)
                break;
            // pop_back drops the trailing '/', and erase keeps everything up to the previous '/':
            // "/home/u/" becomes "/home/".
            weg.pop_back();
            weg.erase(weg.rfind('/') + 1);
        }
    }

    Lauf lauf(auftrag, rueckruf);
    for (const QString &w : wurzeln) {
        const std::string wurzel = mitSchraegstrich(w);
        const QString anzeige = QFile::decodeName(QByteArray::fromStdString(wurzel));
        // Each root may also enter its own device; stat follows links here, so a root given as a
        // link uses its target's device.
        std::unordered_set<dev_t> erlaubt = alleGeraete;
        struct stat st;
        if (::stat(wurzel.c_str(), &st) == 0)
            erlaubt.insert(st.st_dev);
        e.laufwerke.append(anzeige);
        e.hauptordner.append(anzeige);
        // lauf.hauptordner grows over all roots; the part after vorher belongs to this root and
        // follows its display name.
        const QStringList vorher = lauf.hauptordner;
        const QDateTime laufwerkStart = uhr.jetzt();
        const bool weiter = lauf.wurzel(wurzel, erlaubt);
        e.hauptordner.append(lauf.hauptordner.mid(vorher.size()));
        ErgebnisZeile z = Meldungszeile(QStringLiteral("Suche Dateien im Laufwerk ") + anzeige, ZeilenFarbe::Standard,
                                        false, QStringLiteral("ICONGELB"));
        z.text += QStringLiteral("    ") + QString::number(laufwerkStart.secsTo(uhr.jetzt()))
            + QStringLiteral(" Sekunden");
        e.zeilen.append(z);
        // An abort ends the run, and later roots are not walked.
        if (!weiter) {
            e.abgebrochen = true;
            break;
        }
    }
    e.ordner = lauf.ordner;
    // Chosen folders are folders of the list too (a drive root is not).
    if (auftrag.umfang == IndexUmfang::Ordner) {
        // Example: roots "/a/", "/a/", "/b/" add 2.
        QStringList verschieden = e.laufwerke;
        verschieden.removeDuplicates();
        e.ordner += verschieden.size();
    }
    e.dateien = lauf.dateien;
    e.unlesbar = lauf.unlesbar;
    e.namenUebersprungen = lauf.namenUebersprungen;

    // Writing the ".tmp" file.
    if (rueckruf) {
        IndexFortschritt f;
        f.schritt = IndexFortschritt::Schritt::Speichern;
        f.anzeigen = true;
        f.ordner = e.ordner;
        f.dateien = e.dateien;
        f.statusText = QStringLiteral("Suche beendet. Indexliste speichern...");
        // The answer is ignored, so saving cannot be aborted.
        rueckruf(f);
    }
    const qsizetype speichernZeile = e.zeilen.size();
    e.zeilen.append(Meldungszeile(QStringLiteral("Liste speichern..."), ZeilenFarbe::Grau));
    const QDateTime geschrieben = uhr.jetzt();
    e.sekunden = start.secsTo(geschrieben);
    const QByteArray kopf = (QStringLiteral("Suchmaschine: Kritzmappe3  Liste automatisch erstellt am ")
                             + zeitText(geschrieben) + QStringLiteral("\r\n")).toUtf8();
    QByteArray fuss;
    // A footer with counts and duration is written only for a complete walk.
    if (!e.abgebrochen)
        fuss = (QStringLiteral("Suchmaschine: Liste automatisch erstellt am ") + zeitText(geschrieben)
                + QStringLiteral(". Ordner ") + QString::number(e.ordner) + QStringLiteral(", Dateien ")
                + QString::number(e.dateien) + QStringLiteral("  Dauer: ") + QString::number(e.sekunden)
                + QStringLiteral(" Sekunden\r\n"))
                   .toUtf8();

    const QByteArray tmpName = QFile::encodeName(tmpPfad);
    // O_NOFOLLOW refuses a link in place of the ".tmp", and O_TRUNC empties any file left there.
    const int fd = ::open(tmpName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    bool geschriebenOk = fd >= 0;
    // errno is taken right after each failing call, before later calls can change it; a close
    // error counts only if nothing failed earlier.
    int fehler = fd < 0 ? errno : 0;
    if (fd >= 0) {
        e.tmpGroesse = lauf.schreiben(fd, kopf, fuss);
        // fdatasync runs only for a complete list, the one that will replace the index.
        if (e.tmpGroesse < 0 || (!e.abgebrochen && ::fdatasync(fd) != 0)) {
            fehler = errno;
            geschriebenOk = false;
        }
        if (::close(fd) != 0 && geschriebenOk) {
            fehler = errno;
            geschriebenOk = false;
        }
    }
    // On failure the ".tmp" is removed; after an abort with a successful write it stays, and the
    // index file is left as it was.
    if (!geschriebenOk) {
        e.fehlerText = QStringLiteral("Die Indexliste konnte nicht geschrieben werden: ") + tmpPfad
            + QStringLiteral(" (") + QString::fromLocal8Bit(strerror(fehler)) + QLatin1Char(')');
        ::unlink(tmpName.constData());
        e.tmpGroesse = 0;
    }

    const QString dateiName = QFileInfo(auftrag.indexDatei).fileName();
    auto mitListeZeile = [&]() {
        // Megabytes rounded to two decimals: 1234567 bytes gives 123.4567, rounded 123, so 1.23.
        const double mb = std::round(double(e.tmpGroesse) / 1000.0 / 1000.0 * 100.0) / 100.0;
        return Meldungszeile(QStringLiteral("Datei mit Liste: ") + zahl(e.tmpGroesse, "###,###0")
                             + QStringLiteral(" Bytes (") + ZahlFormat(mb, QStringLiteral("###,###0.0"))
                             + QStringLiteral(" MB)"));
    };
    const QString zaehlText = zahl(e.ordner, "###,###") + QStringLiteral(" Ordner  und ")
        + zahl(e.dateien, "###,###") + QStringLiteral(" Dateien");
    const QString zeitZeile = QStringLiteral("Zeit: ") + QString::number(e.sekunden) + QStringLiteral(" Sekunden");

    if (geschriebenOk && !e.abgebrochen) {
        // The folder list first, then the index list replaces the old one in one step.
        QSaveFile liste(OrdnerlisteZu(auftrag.indexDatei));
        QByteArray text;
        for (const QString &z : std::as_const(e.hauptordner))
            text += QFile::encodeName(z) + "\r\n";
        // Each main folder on its own CRLF line, then one empty line.
        text += "\r\n";
        bool ok = liste.open(QIODevice::WriteOnly) && liste.write(text) == text.size() && liste.commit();
        if (!ok) {
            e.fehlerText = QStringLiteral("Die Ordnerliste konnte nicht geschrieben werden: ") + liste.fileName()
                + QStringLiteral(" (") + liste.errorString() + QLatin1Char(')');
        } else if (::rename(tmpName.constData(), QFile::encodeName(auftrag.indexDatei).constData()) != 0) {
            e.fehlerText = QStringLiteral("Die Indexliste konnte nicht ersetzt werden: ") + auftrag.indexDatei
                + QStringLiteral(" (") + QString::fromLocal8Bit(strerror(errno)) + QLatin1Char(')');
            ok = false;
        }
        // vollstaendig is set only when the walk finished, both files were written and the rename
        // succeeded.
        e.vollstaendig = ok;
    }

    if (e.vollstaendig) {
        e.zeilen[speichernZeile].text = QStringLiteral("Liste gespeichert.");
        e.zeilen.append(mitListeZeile());
        const QDateTime geaendert = QFileInfo(auftrag.indexDatei).lastModified();
        e.zeilen.append(Meldungszeile(QStringLiteral("FERTIG! ") + dateiName + QStringLiteral(" Zuletzt verändert: ")
                                          + DatumFormat(geaendert, QStringLiteral("ddd dd.mm.yyyy hh:mm:ss")),
                                      ZeilenFarbe::Gruen, true, QStringLiteral("ERNEUERT"), auftrag.indexDatei));
        e.zeilen.append(Meldungszeile(zaehlText));
        e.zeilen.append(Meldungszeile(zeitZeile));
        e.zeilen.append(Meldungszeile(QStringLiteral("Tipp: Den Computer gelegentlich neu durchsuchen lassen."),
                                      ZeilenFarbe::Rot, true));
        e.zeilen.append(Meldungszeile(
            QStringLiteral("Die Suchergebnisse stehen nun zur Verfügung im Eingabefeld ''Suche''"), ZeilenFarbe::Blau,
            true));
    } else {
        // Covers aborts and write failures; the size row appears only when the ".tmp" was written,
        // and the date is the old index's, empty when none exists.
        if (geschriebenOk)
            e.zeilen.append(mitListeZeile());
        const QFileInfo alt(auftrag.indexDatei);
        e.zeilen.append(Meldungszeile(dateiName + QStringLiteral(" Zuletzt verändert: ")
                                          + (alt.exists() ? DatumFormat(alt.lastModified(),
                                                                        QStringLiteral("ddd dd.mm.yyyy hh:mm:ss"))
                                                          : QString()),
                                      ZeilenFarbe::Gruen, true));
        e.zeilen.append(Meldungszeile(zaehlText));
        e.zeilen.append(Meldungszeile(zeitZeile));
        if (!e.fehlerText.isEmpty())
            e.zeilen.append(Meldungszeile(e.fehlerText, ZeilenFarbe::Rot, true, QStringLiteral("FRAGE")));
        e.zeilen.append(Meldungszeile(QStringLiteral("ABGEBROCHEN! Die Suchergebnisse wurden nicht notiert."),
                                      ZeilenFarbe::Rot, true, QStringLiteral("FRAGE")));
    }
    // The running row from the start becomes the title.
    e.zeilen[0].text = QStringLiteral("Indexliste aktualisiert:");
    e.zeilen.append(Meldungszeile(QStringLiteral("Liste als Textdatei öffnen mit...   (hier rechte Maustaste drücken)"),
                                  ZeilenFarbe::Grau, false, QString(), auftrag.indexDatei));
    e.zusammenfassung = QStringLiteral("Durchsucht ") + zahl(e.ordner, "##,##0") + QStringLiteral(" Ordner und ")
        + zahl(e.dateien, "##,##0") + QStringLiteral(" Dateien");
    return e;
}

} // namespace km
