#pragma once

// Programs, the desktop's openers, the file manager and the trash. Never a
// shell and never a command line glued from strings: programs get argument
// lists. Virtual, so that tests can record what would have been started.

#include "base/fehler.h"

#include <QString>
#include <QStringList>

namespace km {

class Shell
{
public:
    virtual ~Shell() = default;

    // Starts a program detached. The program is a name found on PATH or a
    // path. Fails with a German reason when it cannot start.
    virtual Ergebnis<> starten(const QString &programm, const QStringList &argumente,
                               const QString &arbeitsordner = QString());
    // Opens a file, folder or web address with the desktop's program for it.
    virtual Ergebnis<> oeffnen(const QString &pfadOderAdresse);
    // Opens a file with the desktop's default program for the given type
    // (the notes file "*.rft" is RTF whatever its name says); falls back on
    // oeffnen().
    virtual Ergebnis<> oeffnenAls(const QString &pfad, const QString &mimeTyp);
    // Shows the item selected in the file manager; falls back on opening
    // its folder.
    virtual Ergebnis<> imDateimanagerZeigen(const QString &pfad);
    // Moves a file or folder into the trash; never deletes for good.
    virtual Ergebnis<> inPapierkorb(const QString &pfad);
    // Our open-with chooser (platform/oeffnenmitdialog.h): the installed
    // programs for the file's type; starts the chosen one with the file.
    // Cancelling is no failure.
    virtual Ergebnis<> oeffnenMitAuswahl(const QString &pfad);
    // Our properties dialog of a file or folder (platform/eigenschaftendialog.h),
    // shown without blocking.
    virtual void eigenschaftenZeigen(const QString &pfad);

    // The first of the candidates that is installed ("" when none is).
    static QString erstesProgramm(const QStringList &kandidaten);
};

} // namespace km
