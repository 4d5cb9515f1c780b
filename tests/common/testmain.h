#pragma once

// Test entry points. Every test runs in a temporary home with Qt's test-mode
// standard paths, so it never touches the real user's settings, work folder
// or documents.

#include <QApplication>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace km::test {

// Points HOME and the XDG folders into a fresh temporary folder that lives
// as long as the process.
void isolateHome();
// The temporary home of this test process.
QString homeDir();
// A shared test-data folder (../shared/testdata/<sub>); "" when absent.
QString sharedTestData(const QString &sub);
// The repository's own fixtures (tests/data/<sub>).
QString fixture(const QString &sub);

} // namespace km::test

// Tests of km_core (QTextDocument needs a QGuiApplication).
#define KM_TEST_MAIN(TestObject)                                      \
    int main(int argc, char *argv[])                                  \
    {                                                                 \
        km::test::isolateHome();                                      \
        QGuiApplication app(argc, argv);                              \
        QGuiApplication::setApplicationName(QStringLiteral("Kritzmappe3")); \
        QStandardPaths::setTestModeEnabled(true);                     \
        TestObject tc;                                                \
        return QTest::qExec(&tc, argc, argv);                         \
    }

// Tests of windows and controls.
#define KM_GUI_TEST_MAIN(TestObject)                                  \
    int main(int argc, char *argv[])                                  \
    {                                                                 \
        km::test::isolateHome();                                      \
        QApplication app(argc, argv);                                 \
        QApplication::setApplicationName(QStringLiteral("Kritzmappe3")); \
        QStandardPaths::setTestModeEnabled(true);                     \
        TestObject tc;                                                \
        return QTest::qExec(&tc, argc, argv);                         \
    }
