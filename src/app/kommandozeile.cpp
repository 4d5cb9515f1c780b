/*
 * Makes a command-line argument an absolute local path.
 */
#include "app/kommandozeile.h"

#include "base/pfade.h"

#include <QDir>

namespace km {

QString Kommandozeilenpfad(const QString &argument)
{
    if (argument.isEmpty())
        return QString();
    if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return PfadAusDateiUrl(argument);
    // For example, "a/../b.rtf" with working folder /home/u gives "/home/u/b.rtf".
    return QDir::cleanPath(QDir::current().absoluteFilePath(argument));
}

} // namespace km
