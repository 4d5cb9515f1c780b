#pragma once

// freedesktop .desktop files, our counterpart of shell shortcut files:
// writing a program entry (Exec quoted as the freedesktop Desktop Entry rules
// say) and splitting an Exec line into program and arguments.

#include "base/fehler.h"

#include <QString>
#include <QStringList>

namespace km {

struct DesktopEintrag
{
    QString name;          // Name=
    QString kommentar;     // Comment= (optional)
    QString programm;      // absolute path of the executable
    QStringList argumente; // fixed arguments after the program
    QString arbeitsordner; // Path= (optional)
    QString symbol;        // Icon= (name or absolute path; optional)
};

// One Exec argument, quoted when it holds a reserved character; "%" doubled.
// The result is already escaped for the file (a backslash in quotes is
// written as four).
QString desktopExecArgument(const QString &argument);
// The file text of a Type=Application entry (UTF-8, "\n" line ends).
QByteArray desktopEintragText(const DesktopEintrag &e);
// Writes the entry completely or not at all.
Ergebnis<> desktopEintragSchreiben(const QString &datei, const DesktopEintrag &e);

// The Exec value of a .desktop file's [Desktop Entry] group ("" when none).
QString desktopExecLesen(const QString &datei);
// Splits an Exec value into program and arguments (quotes and escapes
// undone); field codes are dropped except %f %F %u %U, which become the
// given file (or its file URL for %u %U). No file argument in the line:
// the file is appended.
QStringList desktopExecZerlegen(const QString &exec, const QString &datei);

} // namespace km
