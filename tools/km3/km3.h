#pragma once

// Sub-commands of km3 register themselves with a static Km3Command object in
// their own cmd_*.cpp file; main.cpp only dispatches and prints the help.

#include <QStringList>
#include <QTextStream>

namespace km3 {

enum Exit { Ok = 0, Failed = 1, Usage = 2 };

struct Command
{
    const char *name;     // first word on the command line ("date-format")
    const char *synopsis; // arguments, shown in the help
    const char *summary;  // one German line
    int (*run)(const QStringList &args); // args after the command word
    bool needsGui = false; // true: needs a QGuiApplication (fonts, documents)
};

// Adds a command at static initialisation; keep one object per command.
struct Register
{
    explicit Register(const Command &command);
};

QTextStream &out();
QTextStream &err();

// German message on stderr; returns Failed.
int fail(const QString &message);
// "Aufruf: km3 <name> <synopsis>" on stderr; returns Usage.
int usage(const char *name);

} // namespace km3
