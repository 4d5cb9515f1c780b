#include "app/ui/mainwindow.h"
#include "platform/dialogeskript.h"

#include <QApplication>
#include <QDateTime>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

namespace {

// KM_BENCH_STARTUP=1: bench/startup.sh measures start-up and shutdown. The
// program prints its moments (milliseconds since the epoch) on stderr and
// closes itself once the window is shown.
void benchZeit(const char *was)
{
    std::fprintf(stderr, "KM_BENCH %s %lld\n", was, static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    std::fflush(stderr);
}

} // namespace

int main(int argc, char *argv[])
{
    const bool bench = qEnvironmentVariableIntValue("KM_BENCH_STARTUP") == 1;
    if (bench)
        benchZeit("main");
    // No Qt::AA_ShareOpenGLContexts: it would bring up the GL stack at every
    // start; the web engine module makes the shared context when it loads.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kritzmappe3"));
    QApplication::setOrganizationName(QString());
    QApplication::setApplicationVersion(QStringLiteral(KM_VERSION));

    // The program speaks German whatever the desktop's language: Qt's own
    // texts too (key names like "Strg+T", standard buttons and menus).
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtDeutsch);

    if (bench)
        benchZeit("app");
    km::Form1Abhaengigkeiten abh;
    // The first argument that is no option ("--no-sandbox") names a file.
    const QStringList args = QCoreApplication::arguments();
    for (const QString &a : args.mid(1)) {
        if (!a.startsWith(QLatin1String("--"))) {
            abh.startargument = a;
            break;
        }
    }
    km::ScriptedDialoge benchAntworten;
    if (bench) {
        // No one answers in a benchmark: every question takes its safe default.
        benchAntworten.setUnerwartetHandler([](const QString &) {});
        abh.dialoge = &benchAntworten;
    }

    km::Form1 fenster(abh);
    if (bench)
        benchZeit("form");
    if (!fenster.starten())
        return 0;
    if (bench) {
        QTimer::singleShot(0, &fenster, [&fenster] {
            benchZeit("shown");
            benchZeit("close");
            fenster.close();
            benchZeit("closed");
            QCoreApplication::quit();
        });
    }
    return app.exec();
}
