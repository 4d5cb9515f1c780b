/*
 * Decides whether a folder lies in a protected system area and asks about it. OrdnerAufgeloest
 * resolves the folder. Systembereich then cuts the top-level folder from the result and checks it
 * against a fixed list. Folder_SystembOrdnerTrueFalse shows SystembereichFrage and reports the
 * protection to the caller.
 */
#include "filemanager/schutzordner.h"

#include "base/pfade.h"

#include <QDir>
#include <QFileInfo>

namespace km {

namespace {

QString mitSchraegstrich(QString pfad)
{
    if (!pfad.endsWith(QLatin1Char('/')))
        pfad += QLatin1Char('/');
    return pfad;
}

bool istSystemOrdner(const QString &oben)
{
    static const QStringList bereiche = {
        QStringLiteral("/bin/"),  QStringLiteral("/boot/"), QStringLiteral("/dev/"),   QStringLiteral("/etc/"),
        QStringLiteral("/lib/"),  QStringLiteral("/lib32/"), QStringLiteral("/lib64/"), QStringLiteral("/libx32/"),
        QStringLiteral("/opt/"),  QStringLiteral("/proc/"), QStringLiteral("/run/"),   QStringLiteral("/sbin/"),
        QStringLiteral("/snap/"), QStringLiteral("/srv/"),  QStringLiteral("/sys/"),   QStringLiteral("/usr/"),
        QStringLiteral("/var/")};
    return oben == QLatin1String("/") || bereiche.contains(oben);
}

} // namespace

QString OrdnerAufgeloest(const QString &ordner)
{
    // A relative folder is taken against the current working folder.
    QString pfad = QDir::cleanPath(QDir::isAbsolutePath(ordner) ? ordner : QDir::current().absoluteFilePath(ordner));
    QString rest;
    // Walk up to the deepest existing folder, resolve it, put the rest back.
    while (!pfad.isEmpty()) {
        // canonicalFilePath is empty for a path that does not exist, and that drives the walk. For
        // "/usr/share/neu/x" with "neu" missing, the rest grows to "/neu/x", "/usr/share"
        // resolves, and the result is "/usr/share/neu/x/".
        const QString echt = QFileInfo(pfad).canonicalFilePath();
        if (!echt.isEmpty())
            return mitSchraegstrich(QDir::cleanPath(echt + rest));
        const int schnitt = pfad.lastIndexOf(QLatin1Char('/'));
        if (schnitt < 0)
            break;
        rest.prepend(pfad.mid(schnitt));
        pfad = schnitt == 0 ? QStringLiteral("/") : pfad.left(schnitt);
        // If even the root cannot be resolved, the walk ends and the unresolved path is returned
        // cleaned.
        if (pfad == QLatin1String("/") && QFileInfo(pfad).canonicalFilePath().isEmpty())
            break;
    }
    return mitSchraegstrich(QDir::cleanPath(pfad + rest));
}

QString Systembereich(const QString &ordner)
{
    if (ordner.isEmpty())
        return QString();
    const QString f = OrdnerAufgeloest(ordner);
    const QString klein = f.toLower();
    // The check runs anywhere in the lower-cased resolved path, so "/var/tmp/x/" is allowed.
    if (klein.contains(QLatin1String("/tmp/")) || klein.contains(QLatin1String("/temp/")))
        return QString();
    // f always ends with "/", so a second slash exists except for the root itself. "/usr/share/x/"
    // gives "/usr/"; "/home/a/" gives "/home/", which is not protected.
    const int zweiter = f.indexOf(QLatin1Char('/'), 1);
    const QString oben = zweiter < 0 ? QStringLiteral("/") : f.left(zweiter + 1);
    return istSystemOrdner(oben) ? oben : QString();
}

Frage SystembereichFrage(const QString &bereich)
{
    Frage f;
    f.titel = QString::fromLatin1(kProdukt);
    f.zeilen = {bereich, QString(), QStringLiteral("Systembereich. Abbruch aus Sicherheitsgründen."), QString(), QString(),
                QStringLiteral("Alternativ: Ordner öffnen... und extern bearbeiten?")};
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Information;
    f.vorgabe = 1;
    return f;
}

bool Folder_SystembOrdnerTrueFalse(const QString &ordner, Dialoge &dialoge,
                                   const std::function<void(const QString &)> &oeffnen)
{
    const QString bereich = Systembereich(ordner);
    if (bereich.isEmpty())
        return false;
    // The result is true whatever the answer; oeffnen runs only on OK and only when it is set.
    if (dialoge.frage(SystembereichFrage(bereich)) == Antwort::OK && oeffnen)
        oeffnen(bereich);
    return true;
}

} // namespace km
