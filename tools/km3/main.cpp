/*
 * Sub-commands add themselves to one shared list through static Register objects, and main looks
 * the first argument up in it and calls that command's run with the remaining arguments. Before
 * the call it creates a QGuiApplication for commands marked needsGui and a QCoreApplication
 * otherwise. Help, the version and unknown commands are handled before any application object
 * exists. out and err are shared QTextStreams on stdout and stderr, which fail and usage write to,
 * returning Failed and Usage as exit codes.
 */
#include "km3.h"

#include <QCoreApplication>
#ifndef KM3_NUR_INDEX
#include <QGuiApplication>
#endif

#include <algorithm>
#include <memory>
#include <vector>

namespace km3 {

namespace {
// A function-local static, so the list exists as soon as the first Register constructor in any
// file calls it, whatever the order of static initialisation.
std::vector<Command> &commands()
{
    static std::vector<Command> all;
    return all;
}

const Command *find(const QString &name)
{
    // Linear search that returns the first command with that name, or nullptr.
    for (const Command &c : commands())
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

void printHelp()
{
    // Sorts a copy, so the help is alphabetical without reordering the registry.
    auto list = commands();
    std::sort(list.begin(), list.end(), [](const Command &a, const Command &b) { return qstrcmp(a.name, b.name) < 0; });
    out() << "km3 - Kommandozeilen-Begleiter von Kritzmappe3\n\n"
          << "Aufruf: km3 BEFEHL [ARGUMENTE]\n\n"
          << "Befehle:\n";
    for (const Command &c : list)
        out() << "  " << c.name << ' ' << c.synopsis << "\n      " << QString::fromUtf8(c.summary) << '\n';
    out() << "\nAllgemein:\n  --help     diese Hilfe\n  --version  Versionsnummer\n";
}
} // namespace

Register::Register(const Command &command)
{
    commands().push_back(command);
}

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

int fail(const QString &message)
{
    err() << "km3: " << message << Qt::endl;
    return Failed;
}

int usage(const char *name)
{
    const Command *c = find(QString::fromLatin1(name));
    // For a name that is not registered the synopsis is left empty.
    err() << "Aufruf: km3 " << name << ' ' << (c ? c->synopsis : "") << Qt::endl;
    return Usage;
}

} // namespace km3

int main(int argc, char *argv[])
{
    QStringList args;
    // Arguments are decoded with the local 8-bit encoding before any application object exists.
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // No arguments prints the help but exits with Usage, unlike an explicit --help.
    if (args.isEmpty()) {
        km3::printHelp();
        return km3::Usage;
    }
    if (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")
        || args.first() == QLatin1String("help")) {
        km3::printHelp();
        return km3::Ok;
    }
    if (args.first() == QLatin1String("--version")) {
        km3::out() << "km3 (Kritzmappe3) " << KM_VERSION << '\n';
        return km3::Ok;
    }
    const km3::Command *command = km3::find(args.first());
    if (!command) {
        km3::err() << "km3: unbekannter Befehl: " << args.first() << "\n(km3 --help zeigt alle Befehle)" << Qt::endl;
        return km3::Usage;
    }
    std::unique_ptr<QCoreApplication> app;
#ifndef KM3_NUR_INDEX
    if (command->needsGui) {
        // offscreen is set only when QT_QPA_PLATFORM is empty or unset, so a platform the user
        // chose wins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
#endif
    // Commands without needsGui, and every command in a KM3_NUR_INDEX build, get a plain
    // QCoreApplication.
    if (!app)
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kritzmappe3"));
    // Drops the command word so run sees only its own arguments.
    args.removeFirst();
    const int rc = command->run(args);
    // Flushes both shared streams before returning, so no buffered output is lost at exit.
    km3::out().flush();
    km3::err().flush();
    return rc;
}
