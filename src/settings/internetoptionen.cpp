/*
 * Supplies the Internet options window's logic without its widgets: captions, setting keys and
 * shown values for each IoZeile, storing the three page rows through the options section, the size
 * text of a cache folder, the question boxes, and the emptying of a cache folder. The two cache
 * rows have no setting key. Their values come from the folders the caller passes, and IoSpeichern
 * returns their text unchanged. CacheOrdnerLoeschen resolves every folder to its canonical path
 * before comparing and refuses anything but the two given folders.
 */
#include "settings/internetoptionen.h"

#include "base/pfade.h"
#include "settings/einstellungsablauf.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>

namespace km {

namespace {

QString produkt() { return QString::fromLatin1(kProdukt); }

QString kanonisch(const QString &ordner)
{
    // Canonical paths resolve symlinks and ".." and are empty for a missing folder; an empty input
    // is kept empty without building a QFileInfo.
    return ordner.isEmpty() ? QString() : QFileInfo(ordner).canonicalFilePath();
}

} // namespace

QString IoBeschriftung(IoZeile zeile)
{
    switch (zeile) {
    case IoZeile::BrowserStartseite: return QStringLiteral("Startseite ändern (Web + IE-Browser):");
    case IoZeile::Startseite: return QStringLiteral("Startseite ändern (Web):");
    case IoZeile::Suchseite: return QStringLiteral("Suchseite ändern (Web):");
    case IoZeile::Cache: return QStringLiteral("Cache-Ordner (Web):");
    case IoZeile::BrowserCache: return QStringLiteral("Cache-Ordner (IE-Browser):");
    }
    // This is reached only for a value outside the enum.
    return QString();
}

QString IoSchluessel(IoZeile zeile)
{
    switch (zeile) {
    case IoZeile::BrowserStartseite: return QStringLiteral("BrowserStartseite");
    case IoZeile::Startseite: return QStringLiteral("InternetStartseite");
    case IoZeile::Suchseite: return QStringLiteral("Suchmaschine");
    // Cache and BrowserCache give "", which IoSpeichern uses to skip storing.
    default: return QString();
    }
}

QString IoWert(const SettingsStore &store, IoZeile zeile, const QString &arbeitsordner, const QString &browserCache)
{
    if (zeile == IoZeile::Cache)
        return arbeitsordner;
    if (zeile == IoZeile::BrowserCache)
        return browserCache;
    // A missing key falls back to the table default through optionLesen.
    return optionLesen(store, IoSchluessel(zeile));
}

QString IoSpeichern(SettingsStore &store, IoZeile zeile, const QString &text)
{
    const QString schluessel = IoSchluessel(zeile);
    if (schluessel.isEmpty())
        return text;
    optionSchreiben(store, schluessel, text);
    // The value is read back instead of echoing text, so the caller sees what the store holds
    // after the write.
    return optionLesen(store, schluessel);
}

Frage IoStartseiteHinweis(const QString &adresse, bool gespeichert)
{
    Frage f;
    f.titel = produkt();
    f.zeilen = {adresse, QString(),
                gespeichert ? QStringLiteral("Der Eintrag wurde erfolgreich geändert.")
                            : QStringLiteral("Die neue Startseite konnte nicht eingetragen werden.")};
    // Failure switches the box to the warning symbol.
    f.symbol = gespeichert ? Symbol::Information : Symbol::Warnung;
    return f;
}

qint64 OrdnerGroesse(const QString &ordner)
{
    qint64 summe = 0;
    // Symlinks are skipped, so link targets are not counted, while hidden and system files are. A
    // missing folder yields 0.
    QDirIterator it(ordner, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        summe += it.fileInfo().size();
    }
    return summe;
}

QString OrdnerGroesseText(const QString &ordner)
{
    if (ordner.isEmpty())
        return QString();
    if (!QFileInfo(ordner).isDir())
        return QStringLiteral("0 KBytes (nicht vorhanden)");
    const qint64 bytes = OrdnerGroesse(ordner);
    // The German locale gives a decimal comma and dot grouping: 3145728 bytes become "3,0 MB
    // (3.145.728 Bytes)".
    const QLocale de(QLocale::German, QLocale::Germany);
    return de.toString(double(bytes) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB (") + de.toString(bytes)
        + QStringLiteral(" Bytes)");
}

Frage CacheLoeschenFrage(IoZeile zeile, const QString &ordner, const QString &groesse)
{
    Frage f;
    // Only BrowserCache gets its own title and the manual-deletion hint; every other row uses the
    // plain cache texts.
    const bool browser = zeile == IoZeile::BrowserCache;
    f.titel = produkt() + (browser ? QStringLiteral(" - IE-Browser-Cache") : QStringLiteral(" - Cache"));
    f.zeilen = {ordner, groesse, QString(), QStringLiteral("Ja = Cache-Ordner löschen"), QString(),
                browser ? QStringLiteral("Nein = Ordner sehen    (manuell löschen)") : QStringLiteral("Nein = Ordner sehen")};
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

Frage CacheNichtGeloeschtHinweis(const QString &ordner)
{
    Frage f;
    f.titel = produkt() + QStringLiteral(" - Cache");
    f.zeilen = {QStringLiteral("Der Ordner wurde nicht gelöscht:"), ordner, QString(),
                QStringLiteral("Nicht freigegeben, Datei offen?"), QStringLiteral("Tipp: Dateipfad öffnen... und im Ordner löschen"),
                QStringLiteral("(Alternativ: Schalter Internetoptionen... löschen)")};
    f.symbol = Symbol::Information;
    return f;
}

Ergebnis<> CacheOrdnerLoeschen(const QString &ordner, const QString &arbeitsordner, const QString &browserCache)
{
    const QFileInfo info(ordner);
    // A missing folder counts as success with nothing to do.
    if (!info.isDir())
        return {};
    const QString echt = kanonisch(ordner);
    // The folder must not itself be a symlink and must resolve to one of the two given folders. A
    // given folder that is missing canonicalizes to empty, which never equals the non-empty echt.
    const bool eigen = !info.isSymLink() && !echt.isEmpty() && (echt == kanonisch(arbeitsordner) || echt == kanonisch(browserCache));
    // Never a folder of the system, even when a setting pointed there.
    bool fremd = false;
    // A setting that points at the temp, home or root folder is refused even when it equals a
    // given folder.
    for (const QString &f : {QDir::tempPath(), QDir::homePath(), QDir::rootPath()})
        fremd = fremd || echt == kanonisch(f);
    if (!eigen || fremd)
        return Fehler{0, QStringLiteral("Nicht gelöscht: ") + ordner + QStringLiteral(" ist kein Cache-Ordner des Programms")};
    // The work folder is emptied entry by entry so the files kept by ArbeitsdateiBewahren survive.
    // Sub-folders are removed recursively, but symlinked ones only as links through QFile::remove.
    if (echt == kanonisch(arbeitsordner)) {
        bool bewahrt = false;
        const QDir dir(echt);
        for (const QFileInfo &f : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            if (f.isFile() && ArbeitsdateiBewahren(f.fileName()))
                bewahrt = true;
            else if (f.isDir() && !f.isSymLink())
                QDir(f.absoluteFilePath()).removeRecursively();
            else
                QFile::remove(f.absoluteFilePath());
        }
        // A kept file leaves the folder in place, and this still counts as success.
        if (bewahrt)
            return {};
        // rmdir removes only the folder that is now empty.
        dir.rmdir(echt);
    } else {
        QDir(echt).removeRecursively();
    }
    // Success is judged by the result: a folder that still holds entries reports an error, while a
    // leftover empty folder passes.
    if (QFileInfo::exists(echt) && !QDir(echt).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        return Fehler{0, QStringLiteral("Nicht gelöscht: ") + ordner};
    return {};
}

} // namespace km
