#pragma once

// May the browser engine start? Its sandbox refuses to run for root, and the
// engine then ends the whole program. As root it starts only when the user
// turned the sandbox off on purpose; otherwise the web page shows why it
// stays empty. The program never turns the sandbox off by itself. No
// widgets: km_core.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace km {

struct WebEngineUmgebung
{
    bool root = false;              // effective user id 0
    QByteArray sandboxAus;          // QTWEBENGINE_DISABLE_SANDBOX
    QByteArray chromiumSchalter;    // QTWEBENGINE_CHROMIUM_FLAGS
    QStringList argumente;          // the program's command line
};

// The running program's user, environment and command line.
WebEngineUmgebung webEngineUmgebung();

// Did the user turn the sandbox off: QTWEBENGINE_DISABLE_SANDBOX=1, or
// "--no-sandbox" on the command line or in QTWEBENGINE_CHROMIUM_FLAGS?
bool sandboxAusdruecklichAus(const WebEngineUmgebung &u);

// Only the command line says "--no-sandbox": the engine does not read the
// program's own arguments, so the view hands the choice on through
// QTWEBENGINE_DISABLE_SANDBOX before the engine starts.
bool sandboxAusPerArgument(const WebEngineUmgebung &u);

// Why the engine must not start, as the web page shows it; "" when it may.
QString webEngineSperre(const WebEngineUmgebung &u);

} // namespace km
