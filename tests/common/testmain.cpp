/*
 * Sets up one temporary home per test process, pointing HOME and the XDG folders into it. It also
 * builds paths into the shared test data and the repository fixtures from the compile-time roots
 * KM_TESTDATA_SHARED and KM_TEST_DATA.
 */
#include "testmain.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace km::test {

namespace {
QTemporaryDir *g_home = nullptr;
}

void isolateHome()
{
    // Later calls keep the first folder, so all variables point at one home.
    if (g_home)
        return;
    g_home = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/km3-test-XXXXXX"));
    const QByteArray home = g_home->path().toUtf8();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_RUNTIME_DIR", home + "/.run");
    QDir().mkpath(g_home->path() + QStringLiteral("/.run"));
    // Owner-only access, as the XDG rules require of a runtime folder.
    QFile::setPermissions(g_home->path() + QStringLiteral("/.run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString homeDir()
{
    return g_home ? g_home->path() : QString();
}

QString sharedTestData(const QString &sub)
{
    const QString dir = QStringLiteral(KM_TESTDATA_SHARED) + QLatin1Char('/') + sub;
    return QFileInfo(dir).isDir() ? QDir(dir).absolutePath() : QString();
}

QString fixture(const QString &sub)
{
    return QStringLiteral(KM_TEST_DATA) + QLatin1Char('/') + sub;
}

} // namespace km::test
