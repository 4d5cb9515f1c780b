// The real program ended by the desktop: started as its own process in a
// temporary home with a document named on the command line, then sent
// SIGTERM or SIGHUP. It must end normally and leave a clean start flag.

#include "testmain.h"

#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

using namespace km;

// Runs the built program as its own process under a temporary home, with the XDG folders
// redirected into it, an offscreen display, and a small RTF document named on the command line.
// The test polls the program's settings database until that document heads the recent list. It
// then sends the data row's signal with kill. The program must exit normally with code 0, leave an
// empty start flag, and have written the Laufzeitheute option.
class TestSignalende : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endetSauber_data();
    void endetSauber();
};

// Each row runs endetSauber once with the signal number it names.
void TestSignalende::endetSauber_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestSignalende::endetSauber()
{
    QFETCH(int, signal);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString brief = home.filePath(QStringLiteral("brief.rtf"));
    {
        QFile d(brief);
        QVERIFY(d.open(QIODevice::WriteOnly));
        d.write("{\\rtf1\\ansi Hallo\\par}");
    }
    const QString lauf = home.filePath(QStringLiteral(".run"));
    QDir().mkpath(lauf);
    // Owner-only access (0700), the mode expected of an XDG_RUNTIME_DIR.
    QFile::setPermissions(lauf, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), lauf);
    // The offscreen platform lets the window start without any display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess programm;
    programm.setProcessEnvironment(env);
    programm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    programm.start(QStringLiteral(KM_PROGRAMM), {brief});
    QVERIFY(programm.waitForStarted());
    const QString db = home.filePath(QStringLiteral(".config/Kritzmappe3/Kritzmappe3.sqlite"));
    // Running, with the named document loaded (it heads the recent list).
    auto geladen = [&] {
        // A fresh SettingsStore opens the database on each poll, so each check sees what the
        // running program has written so far.
        return QFile::exists(db) && SettingsStore(db).read(QStringLiteral("Recent_Liste"), QStringLiteral("Recent01")) == brief;
    };
    QTRY_VERIFY_WITH_TIMEOUT(geladen(), 60000);
    // The start flag is set while the program runs, so clearing it later shows that shutdown ran.
    QVERIFY(!SettingsStore(db).read(QStringLiteral("Optionen"), QStringLiteral("Programm_gestartet")).isEmpty());

    QCOMPARE(::kill(pid_t(programm.processId()), signal), 0);
    QVERIFY(programm.waitForFinished(30000));
    // With the default handling, SIGTERM or SIGHUP would end the process as a crash, so NormalExit
    // means the program caught the signal itself.
    QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programm.exitCode(), 0);
    SettingsStore s(db);
    QCOMPARE(s.read(QStringLiteral("Optionen"), QStringLiteral("Programm_gestartet"), QStringLiteral("?")), QString());
    QVERIFY(s.contains(QStringLiteral("Optionen"), QStringLiteral("Laufzeitheute")));
}

KM_GUI_TEST_MAIN(TestSignalende)
#include "tst_signalende.moc"
