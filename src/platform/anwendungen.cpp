/*
 * Finds the desktop applications that can open the given MIME types, using desktop entry files and
 * mimeapps.list. desktopDateien collects every .desktop file of the data folders by id, and
 * gruppenLesen and DesktopGruppeLesen parse their ini-like text, including localized keys.
 * AnwendungenFuer merges the default, added and removed associations of every mimeapps.list and
 * checks each candidate against its entry. The result starts with the listed applications in list
 * order, followed by the other matching applications sorted by name.
 */
#include "platform/anwendungen.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

namespace km {

namespace {

// Larger files are skipped, both mimeapps.list files and desktop files.
constexpr qint64 kHoechstDesktopDatei = 1024 * 1024;

// Undoes the escapes \s, \n, \t, \r and \\; a backslash at the very end stays. Example: 'A\sB'
// becomes 'A B'.
QString entschluesseln(const QString &wert)
{
    QString s;
    s.reserve(wert.size());
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const QChar c = wert.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= wert.size()) {
            s += c;
            continue;
        }
        const QChar n = wert.at(++i);
        if (n == QLatin1Char('s'))
            s += QLatin1Char(' ');
        else if (n == QLatin1Char('n'))
            s += QLatin1Char('\n');
        else if (n == QLatin1Char('t'))
            s += QLatin1Char('\t');
        else if (n == QLatin1Char('r'))
            s += QLatin1Char('\r');
        else if (n == QLatin1Char('\\'))
            s += QLatin1Char('\\');
        else
            s += QLatin1Char('\\') + n; // Exec keeps its own escapes
    }
    return s;
}

// Group name -> (key -> raw value) of an ini-like file.
QHash<QString, QHash<QString, QString>> gruppenLesen(const QByteArray &text)
{
    QHash<QString, QHash<QString, QString>> g;
    QString gruppe;
    for (const QByteArray &roh : text.split('\n')) {
        const QString zeile = QString::fromUtf8(roh).trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        if (zeile.startsWith(QLatin1Char('[')) && zeile.endsWith(QLatin1Char(']'))) {
            gruppe = zeile.mid(1, zeile.size() - 2);
            continue;
        }
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        // Lines without '=', lines with an empty key, and keys before any group header are
        // ignored.
        if (gleich <= 0 || gruppe.isEmpty())
            continue;
        const QString schluessel = zeile.left(gleich).trimmed();
        if (!g[gruppe].contains(schluessel)) // the first definition counts
            g[gruppe].insert(schluessel, zeile.mid(gleich + 1).trimmed());
    }
    return g;
}

QStringList liste(const QString &wert)
{
    // Example: ' a.desktop ; ;b.desktop;' gives a.desktop and b.desktop, because entries that are
    // blank after trimming are dropped.
    QStringList l = wert.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &s : l)
        s = s.trimmed();
    l.removeAll(QString());
    return l;
}

// Every .desktop file under the applications folders: id -> path; the
// first folder that has an id wins.
QHash<QString, QString> desktopDateien(const QStringList &datenOrdner, QStringList &reihenfolge)
{
    QHash<QString, QString> dateien;
    for (const QString &ordner : datenOrdner) {
        const QString basis = QDir(ordner).filePath(QStringLiteral("applications"));
        // Subfolders count; the id joins the relative path with '-', so kde/foo.desktop becomes
        // kde-foo.desktop.
        QDirIterator it(basis, {QStringLiteral("*.desktop")}, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
        QStringList hier;
        while (it.hasNext())
            hier << it.next();
        // Sorting fixes the order within a folder, which the iterator does not guarantee.
        hier.sort();
        for (const QString &pfad : hier) {
            QString id = QDir(basis).relativeFilePath(pfad);
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            // A later folder cannot replace an id found earlier, so the order of datenOrdner
            // decides which file an id means.
            if (!dateien.contains(id)) {
                dateien.insert(id, pfad);
                reihenfolge << id;
            }
        }
    }
    return dateien;
}

bool tryExecVorhanden(const QString &tryExec)
{
    // With no TryExec there is nothing to check; an absolute path must be executable, and a bare
    // name must be found on the search path.
    if (tryExec.isEmpty())
        return true;
    if (QFileInfo(tryExec).isAbsolute())
        return QFileInfo(tryExec).isExecutable();
    return !QStandardPaths::findExecutable(tryExec).isEmpty();
}

} // namespace

QHash<QString, QString> DesktopGruppeLesen(const QByteArray &text, const QString &sprache)
{
    const QHash<QString, QString> roh = gruppenLesen(text).value(QStringLiteral("Desktop Entry"));
    // Example: sprache 'de_DE' gives kurz 'de', so Name[de_DE] is preferred, then Name[de], then
    // the plain Name.
    const QString kurz = sprache.section(QLatin1Char('_'), 0, 0);
    QHash<QString, QString> w;
    // Only keys without '[' become base keys, so a localized key whose base key is missing never
    // appears.
    for (auto it = roh.cbegin(); it != roh.cend(); ++it)
        if (!it.key().contains(QLatin1Char('[')))
            w.insert(it.key(), entschluesseln(it.value()));
    for (const QString &basis : w.keys()) {
        for (const QString &s : {sprache, kurz}) {
            const QString k = basis + QLatin1Char('[') + s + QLatin1Char(']');
            if (!s.isEmpty() && roh.contains(k)) {
                w.insert(basis, entschluesseln(roh.value(k)));
                break;
            }
        }
    }
    return w;
}

QList<Anwendung> AnwendungenFuer(const QStringList &mimeTypen, const QStringList &datenOrdner, const QStringList &konfigOrdner,
                                 const QString &sprache)
{
    QStringList alleIds;
    const QHash<QString, QString> dateien = desktopDateien(datenOrdner, alleIds);

    // mimeapps.list: config folders first, then the data folders' applications/.
    QStringList listen;
    for (const QString &o : konfigOrdner)
        listen << QDir(o).filePath(QStringLiteral("mimeapps.list"));
    for (const QString &o : datenOrdner)
        listen << QDir(o).filePath(QStringLiteral("applications/mimeapps.list"));
    QStringList standard, hinzu;
    QSet<QString> entfernt;
    for (const QString &pfad : listen) {
        QFile f(pfad);
        // Lists that are missing or too large are skipped without a message; earlier lists add
        // their ids first, which decides the order of the result.
        if (!f.open(QIODevice::ReadOnly) || f.size() > kHoechstDesktopDatei)
            continue;
        const auto g = gruppenLesen(f.readAll());
        for (const QString &typ : mimeTypen) {
            standard << liste(g.value(QStringLiteral("Default Applications")).value(typ));
            hinzu << liste(g.value(QStringLiteral("Added Associations")).value(typ));
            // A removal in any list keeps the id out of all three passes, wherever else it is
            // listed.
            for (const QString &id : liste(g.value(QStringLiteral("Removed Associations")).value(typ)))
                entfernt.insert(id);
        }
    }

    QList<Anwendung> ergebnis;
    QSet<QString> schon;
    const auto aufnehmen = [&](const QString &id, bool istStandard, bool mussTypNennen) {
        // Each id is taken once, with the first pass that reaches it winning; ids without a
        // desktop file are dropped.
        if (schon.contains(id) || entfernt.contains(id) || !dateien.contains(id))
            return;
        QFile f(dateien.value(id));
        if (!f.open(QIODevice::ReadOnly) || f.size() > kHoechstDesktopDatei)
            return;
        const QHash<QString, QString> w = DesktopGruppeLesen(f.readAll(), sprache);
        // An entry must have Type Application and an Exec, must not be Hidden or NoDisplay, and
        // must have its TryExec present if it names one.
        if (w.value(QStringLiteral("Type")) != QLatin1String("Application") || w.value(QStringLiteral("Exec")).isEmpty()
            || w.value(QStringLiteral("Hidden")) == QLatin1String("true") || w.value(QStringLiteral("NoDisplay")) == QLatin1String("true")
            || !tryExecVorhanden(w.value(QStringLiteral("TryExec"))))
            return;
        // Only the last pass, over all ids, requires the entry's MimeType to name one of the asked
        // types; listed associations skip that check.
        if (mussTypNennen) {
            const QStringList typen = liste(w.value(QStringLiteral("MimeType")));
            if (std::none_of(mimeTypen.cbegin(), mimeTypen.cend(), [&](const QString &t) { return typen.contains(t); }))
                return;
        }
        schon.insert(id);
        Anwendung a;
        a.id = id;
        // Name falls back to the id.
        a.name = w.value(QStringLiteral("Name"), id);
        a.exec = w.value(QStringLiteral("Exec"));
        a.symbol = w.value(QStringLiteral("Icon"));
        a.datei = dateien.value(id);
        a.standard = istStandard;
        ergebnis << a;
    };
    // ergebnis.isEmpty() marks only the first default actually taken as standard; a default that
    // fails the checks passes the mark on to the next one.
    for (const QString &id : standard)
        aufnehmen(id, ergebnis.isEmpty(), false);
    for (const QString &id : hinzu)
        aufnehmen(id, false, false);
    // Everything before vorne keeps list order; only the applications found by scanning are
    // sorted.
    const qsizetype vorne = ergebnis.size();
    for (const QString &id : alleIds)
        aufnehmen(id, false, true);
    // Names are compared by German collation, ignoring case.
    QCollator c{QLocale(QLocale::German)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(ergebnis.begin() + vorne, ergebnis.end(), [&](const Anwendung &a, const Anwendung &b) { return c.compare(a.name, b.name) < 0; });
    return ergebnis;
}

QStringList XdgDatenOrdner()
{
    QStringList o;
    // An unset XDG_DATA_HOME falls back to ~/.local/share, which comes first and so wins over the
    // system folders for the same id.
    const QString heim = qEnvironmentVariable("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
    o << heim;
    // An unset XDG_DATA_DIRS defaults to /usr/local/share and /usr/share, and empty pieces between
    // colons are skipped.
    o << qEnvironmentVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return o;
}

QStringList XdgKonfigOrdner()
{
    QStringList o;
    // Config follows the same pattern: XDG_CONFIG_HOME or ~/.config first, then XDG_CONFIG_DIRS or
    // /etc/xdg.
    o << qEnvironmentVariable("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
    o << qEnvironmentVariable("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return o;
}

} // namespace km
