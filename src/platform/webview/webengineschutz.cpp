/*
 * Collects the effective user id, the two engine environment variables and the command line into a
 * WebEngineUmgebung. From that struct alone, it decides whether the browser engine may start, so a
 * caller can also pass a struct of its own.
 */
#include "platform/webview/webengineschutz.h"

#include <QCoreApplication>

#include <unistd.h>

namespace km {

namespace {

const QString kOhneSandbox = QStringLiteral("--no-sandbox");

} // namespace

WebEngineUmgebung webEngineUmgebung()
{
    WebEngineUmgebung u;
    u.root = ::geteuid() == 0;
    u.sandboxAus = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    u.chromiumSchalter = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (QCoreApplication::instance())
        u.argumente = QCoreApplication::arguments().mid(1);
    return u;
}

bool sandboxAusPerArgument(const WebEngineUmgebung &u)
{
    return u.argumente.contains(kOhneSandbox);
}

bool sandboxAusdruecklichAus(const WebEngineUmgebung &u)
{
    // Only the exact value 1 counts, after trimming.
    if (u.sandboxAus.trimmed() == "1" || sandboxAusPerArgument(u))
        return true;
    // simplified() collapses runs of whitespace so the split gives whole words; "--foo
    // --no-sandbox" matches, but "--no-sandbox=1" does not.
    const QList<QByteArray> schalter = u.chromiumSchalter.simplified().split(' ');
    return schalter.contains(kOhneSandbox.toLatin1());
}

QString webEngineSperre(const WebEngineUmgebung &u)
{
    if (!u.root || sandboxAusdruecklichAus(u))
        return QString();
    return QStringLiteral(
        "Die Webseite kann nicht angezeigt werden: Das Programm läuft als Administrator (root).\n\n"
        "Die Web-Anzeige startet als root nur ohne ihren Schutz (Sandbox), und der wird nicht "
        "stillschweigend abgeschaltet. Alles andere im Programm arbeitet normal weiter.\n\n"
        "Abhilfe: Das Programm als normaler Benutzer starten.\n"
        "Wer den Schutz bewusst abschalten will, startet das Programm mit der Option --no-sandbox "
        "oder setzt die Umgebungsvariable QTWEBENGINE_DISABLE_SANDBOX=1.");
}

} // namespace km
