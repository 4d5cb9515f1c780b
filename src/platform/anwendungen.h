#pragma once

// The installed programs that can open a file type, read from the
// freedesktop .desktop files and mimeapps.list: what our open-with chooser
// offers.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace km {

struct Anwendung
{
    QString id;       // desktop file id ("org.gnome.TextEditor.desktop")
    QString name;     // Name=, localised
    QString exec;     // Exec=
    QString symbol;   // Icon=
    QString datei;    // path of the .desktop file
    bool standard = false; // the default program of the type
};

// The [Desktop Entry] group of a .desktop file: key -> value, escapes
// (\s \n \t \r \\) undone; for localised keys the best match of `sprache`
// ("de_DE": Name[de_DE], then Name[de], then Name) is stored under the
// plain key.
QHash<QString, QString> DesktopGruppeLesen(const QByteArray &text, const QString &sprache = QStringLiteral("de_DE"));

// The programs for the MIME types (the file's own type first, then its
// parent types), in this order: the defaults of mimeapps.list, the added
// associations, then every other .desktop file naming a type, by name.
// `datenOrdner`: XDG data folders, most important first (each holds
// applications/); `konfigOrdner`: XDG config folders (mimeapps.list).
// Hidden, NoDisplay, non-application entries and removed associations are
// left out; so is an entry whose TryExec program does not exist.
QList<Anwendung> AnwendungenFuer(const QStringList &mimeTypen, const QStringList &datenOrdner, const QStringList &konfigOrdner,
                                 const QString &sprache = QStringLiteral("de_DE"));

// The XDG folders of this user ($XDG_DATA_HOME, $XDG_DATA_DIRS; $XDG_CONFIG_HOME,
// $XDG_CONFIG_DIRS with their defaults).
QStringList XdgDatenOrdner();
QStringList XdgKonfigOrdner();

} // namespace km
