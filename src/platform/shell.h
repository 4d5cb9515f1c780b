#pragma once

// Programs, the desktop's openers, the file manager and the trash. Never a
// shell and never a command line glued from strings: programs get argument
// lists. Virtual, so that tests can record what would have been started.

#include <QString>
#include <QStringList>

namespace km {

class Shell
{
public:
    virtual ~Shell() = default;

    // Starts a program detached. The program is a name found on PATH or a
    // path. False (with a German reason in fehler) when it cannot start.
    virtual bool starten(const QString &programm, const QStringList &argumente,
                         const QString &arbeitsordner = QString(), QString *fehler = nullptr);
    // Opens a file, folder or web address with the desktop's program for it.
    virtual bool oeffnen(const QString &pfadOderAdresse, QString *fehler = nullptr);
    // Opens a file with the desktop's default program for the given type
    // (the notes file "*.rft" is RTF whatever its name says); falls back on
    // oeffnen().
    virtual bool oeffnenAls(const QString &pfad, const QString &mimeTyp, QString *fehler = nullptr);
    // Shows the item selected in the file manager; falls back on opening
    // its folder.
    virtual bool imDateimanagerZeigen(const QString &pfad, QString *fehler = nullptr);
    // Moves a file or folder into the trash; never deletes for good.
    virtual bool inPapierkorb(const QString &pfad, QString *fehler = nullptr);

    // The first of the candidates that is installed ("" when none is).
    static QString erstesProgramm(const QStringList &kandidaten);
};

} // namespace km
