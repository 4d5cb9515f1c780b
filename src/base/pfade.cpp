/*
 * Finds the program's folders and checks, splits and converts paths, all with "/" as separator.
 * Folder results mostly end in "/" through mitSchraegstrich, while SonderordnerPfad strips
 * trailing slashes and Sonderordner adds one back. The old shell folder numbers are mapped to Qt
 * standard locations in sonderordnerRoh, and the templates folder is read from the XDG user-dirs
 * file. File addresses are converted both ways; the reverse direction accepts only local files
 * with no host or localhost.
 */
#include "base/pfade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace km {

namespace {

// Empty stays empty, so callers can still tell "no folder" from the root "/".
QString mitSchraegstrich(const QString &ordner)
{
    if (ordner.isEmpty() || ordner.endsWith(QLatin1Char('/')))
        return ordner;
    return ordner + QLatin1Char('/');
}

QString ohneSchraegstrich(const QString &ordner)
{
    QString s = ordner;
    // The size check keeps a lone "/" as the root; "/a//" becomes "/a".
    while (s.size() > 1 && s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

bool hatPlatzhalter(const QString &pfad)
{
    // Wildcards and NUL make both existence checks answer false without asking the file system.
    return pfad.contains(QLatin1Char('*')) || pfad.contains(QLatin1Char('?')) || pfad.contains(QChar(0));
}

QString ort(QStandardPaths::StandardLocation was)
{
    return QStandardPaths::writableLocation(was);
}

QString home()
{
    return QDir::homePath();
}

} // namespace

QString Programmordner()
{
    QString basis = ort(QStandardPaths::GenericDataLocation);
    // Qt may report no writable location; the XDG default under the home folder stands in.
    if (basis.isEmpty())
        basis = home() + QStringLiteral("/.local/share");
    const QString ordner = basis + QLatin1Char('/') + QString::fromLatin1(kProdukt);
    // The result of mkpath is ignored, so the path is returned even when the folder could not be
    // created.
    QDir().mkpath(ordner);
    return mitSchraegstrich(ordner);
}

QString TempOrdner(const QString &produkt)
{
    const QString basis = ort(QStandardPaths::GenericCacheLocation);
    // With no cache location or an empty product name, the per-product folder is skipped and the
    // system temporary folder is used.
    if (!basis.isEmpty() && !produkt.isEmpty()) {
        const QString ordner = basis + QLatin1Char('/') + produkt;
        QDir().mkpath(ordner);
        if (QFileInfo(ordner).isDir()) {
            // Owner-only rights are set on every call, also on an existing folder; the result is
            // not checked.
            QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            return mitSchraegstrich(ordner);
        }
    }
    return mitSchraegstrich(QDir::tempPath());
}

QString Dokumentenordner()
{
    QString ordner = ort(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty())
        ordner = home();
    return mitSchraegstrich(ordner);
}

bool DateiVorhanden(const QString &pfad)
{
    // Relative paths are refused here, unlike OrdnerVorhanden, where QFileInfo resolves them
    // against the working folder.
    if (pfad.isEmpty() || !pfad.startsWith(QLatin1Char('/')) || hatPlatzhalter(pfad))
        return false;
    return QFileInfo(pfad).isFile();
}

bool OrdnerVorhanden(const QString &pfad)
{
    if (pfad.isEmpty() || hatPlatzhalter(pfad))
        return false;
    return QFileInfo(pfad).isDir();
}

QString Ordnerteil(const QString &pfad)
{
    const qsizetype i = pfad.lastIndexOf(QLatin1Char('/'));
    // The slash is kept: "/a/b.txt" gives "/a/", and "b.txt" gives "".
    return i < 0 ? QString() : pfad.left(i + 1);
}

QString Dateinamenteil(const QString &pfad)
{
    const qsizetype i = pfad.lastIndexOf(QLatin1Char('/'));
    return i < 0 ? pfad : pfad.mid(i + 1);
}

QString OrdnerAusPfad(const QString &pfad)
{
    // Tries the path as a folder, then its folder part, and else gives the absolute form of the
    // argument, which need not exist and has no trailing "/"; "x/y" with neither folder present
    // gives the working folder + "/x/y".
    if (OrdnerVorhanden(pfad))
        return mitSchraegstrich(pfad);
    const QString teil = Ordnerteil(pfad);
    if (OrdnerVorhanden(teil))
        return teil;
    if (pfad.isEmpty())
        return QString();
    return QFileInfo(pfad).absoluteFilePath();
}

namespace {

// The old shell's folder numbers that have a counterpart here.
enum : int {
    kDesktop = 0,
    kProgramme = 2,
    kDokumente = 5,
    kFavoriten = 6,
    kAutostart = 7,
    kStartmenue = 11,
    kMusik = 13,
    kVideos = 14,
    kDesktopOrdner = 16,
    kVorlagen = 21,
    kBilder = 39,
    kProfil = 40,
};

// The XDG templates folder from user-dirs.dirs; Qt has no location for it.
QString vorlagenordner()
{
    QFile datei(ort(QStandardPaths::GenericConfigLocation) + QStringLiteral("/user-dirs.dirs"));
    if (datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!datei.atEnd()) {
            const QString zeile = QString::fromUtf8(datei.readLine()).trimmed();
            if (!zeile.startsWith(QLatin1String("XDG_TEMPLATES_DIR=")))
                continue;
            // 18 is the length of "XDG_TEMPLATES_DIR="; the value may be quoted and may start with
            // $HOME, which is expanded.
            QString wert = zeile.mid(18);
            if (wert.size() >= 2 && wert.startsWith(QLatin1Char('"')) && wert.endsWith(QLatin1Char('"')))
                wert = wert.mid(1, wert.size() - 2);
            if (wert.startsWith(QLatin1String("$HOME")))
                wert = home() + wert.mid(5);
            // The first matching line decides: a relative value or the home folder itself
            // (trailing slashes ignored) is not used, and the search falls back to ~/Vorlagen if
            // it exists, else ~/Templates.
            if (wert.startsWith(QLatin1Char('/')) && ohneSchraegstrich(wert) != ohneSchraegstrich(home()))
                return wert;
            break;
        }
    }
    const QString deutsch = home() + QStringLiteral("/Vorlagen");
    return QFileInfo(deutsch).isDir() ? deutsch : home() + QStringLiteral("/Templates");
}

QString sonderordnerRoh(int id)
{
    switch (id) {
    case kDesktop:
    // Both desktop numbers give the same folder.
    case kDesktopOrdner:
        return ort(QStandardPaths::DesktopLocation);
    case kDokumente:
        return ort(QStandardPaths::DocumentsLocation);
    case kBilder:
        return ort(QStandardPaths::PicturesLocation);
    case kMusik:
        return ort(QStandardPaths::MusicLocation);
    case kVideos:
        return ort(QStandardPaths::MoviesLocation);
    case kProfil:
        return home();
    case kAutostart: {
        const QString konfig = ort(QStandardPaths::GenericConfigLocation);
        // Built under the config location; "" when Qt reports none, and likewise for favourites
        // under the data location.
        return konfig.isEmpty() ? QString() : konfig + QStringLiteral("/autostart");
    }
    case kStartmenue:
    case kProgramme:
        return ort(QStandardPaths::ApplicationsLocation);
    case kFavoriten: {
        const QString daten = ort(QStandardPaths::GenericDataLocation);
        return daten.isEmpty() ? QString() : daten + QLatin1Char('/') + QString::fromLatin1(kProdukt) + QStringLiteral("/Favoriten");
    }
    case kVorlagen:
        return vorlagenordner();
    default:
        return QString();
    }
}

} // namespace

QString SonderordnerPfad(int id, bool anlegen, bool pruefen)
{
    // Trailing slashes are stripped, so the result has none; "" means an unknown number or no
    // location.
    const QString pfad = ohneSchraegstrich(sonderordnerRoh(id));
    if (pfad.isEmpty())
        return QString();
    if (anlegen)
        QDir().mkpath(pfad);
    // With pruefen, a path that is not an existing folder also gives "".
    if (pruefen && !QFileInfo(pfad).isDir())
        return QString();
    return pfad;
}

QString Sonderordner(const QString &name)
{
    static const struct {
        const char *name;
        int id;
    } kNamen[] = {
        {"Desktop", kDesktop},     {"MyDocuments", kDokumente}, {"Startup", kAutostart},
        {"StartMenu", kStartmenue}, {"Programs", kProgramme},   {"Favorites", kFavoriten},
        {"Templates", kVorlagen},  {"MyPictures", kBilder},     {"MyMusic", kMusik},
        {"MyVideos", kVideos},     {"Profile", kProfil},
    };
    // Names match regardless of case; mitSchraegstrich leaves a "" result empty.
    for (const auto &n : kNamen)
        if (name.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0)
            return mitSchraegstrich(SonderordnerPfad(n.id));
    return QString();
}

bool IstLokalerPfad(const QString &text)
{
    return text.startsWith(QLatin1Char('/'));
}

QString DateiUrl(const QString &pfad)
{
    if (pfad.isEmpty())
        return QString();
    // A relative path is made absolute against the working folder before conversion.
    return QUrl::fromLocalFile(QFileInfo(pfad).isAbsolute() ? pfad : QFileInfo(pfad).absoluteFilePath()).toString();
}

QString PfadAusDateiUrl(const QString &url)
{
    const QString s = url.trimmed();
    // Text that already is an absolute path is returned trimmed, without parsing.
    if (s.startsWith(QLatin1Char('/')))
        return s;
    const QUrl u(s);
    if (!u.isValid() || !u.isLocalFile())
        return QString();
    const QString host = u.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return QString();
    const QString pfad = u.path(QUrl::FullyDecoded);
    // A path that is not absolute would silently refer to the working folder.
    if (!pfad.startsWith(QLatin1Char('/')) || pfad.startsWith(QLatin1String("//")))
        return QString();
    return pfad;
}

} // namespace km
