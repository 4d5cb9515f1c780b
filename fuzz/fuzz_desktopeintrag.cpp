// .desktop entries: an Exec line from any file splits without harm, and the
// arguments we write come back unchanged (program and argument list are
// never glued into a command line that reads differently).
#include "platform/desktopeintrag.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)km::desktopExecZerlegen(text, QStringLiteral("/tmp/a b.rft"));

    // Round trip: up to four words separated by NUL; the first is the program.
    QStringList woerter = text.split(QChar(0));
    while (woerter.size() > 4)
        woerter.removeLast();
    for (QString &w : woerter)
        w.remove(QChar(0));
    if (woerter.first().isEmpty())
        return 0;
    static QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("e.desktop"));
    km::DesktopEintrag e;
    e.name = QStringLiteral("Probe");
    e.programm = woerter.first();
    e.argumente = woerter.mid(1);
    if (!km::desktopEintragSchreiben(datei, e).ok())
        return 0;
    QStringList zurueck = km::desktopExecZerlegen(km::desktopExecLesen(datei), QStringLiteral("/f"));
    if (zurueck.isEmpty() || zurueck.last() != QLatin1String("/f"))
        __builtin_trap();
    zurueck.removeLast();
    // A carriage return cannot survive a line-based file reader unescaped:
    // we write it as "\r", so it must come back as well.
    if (zurueck != woerter)
        __builtin_trap();
    return 0;
}
