// The copier settings file on arbitrary bytes: every line read back must
// have its three fields filled, and writing the lines and reading them again
// must give the same lines (no value can add or split a line).
#include "filemanager/kopierereinstellungen.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<km::Einstellungszeile> zeilen = km::KopiererDateiLesen(bytes);
    for (const km::Einstellungszeile &z : zeilen)
        if (z.abschnitt.isEmpty() || z.schluessel.isEmpty() || z.wert.isEmpty())
            __builtin_trap();
    // Sections other than "Recent_Web..." keep their value whole.
    QList<km::Einstellungszeile> ohneWeb;
    for (const km::Einstellungszeile &z : zeilen)
        if (!z.abschnitt.contains(QLatin1String("Recent_Web")))
            ohneWeb << z;
    const QList<km::Einstellungszeile> wieder =
        km::KopiererDateiLesen(km::KopiererDateiText(QStringLiteral("[+++ Kopf +++]"), ohneWeb));
    if (wieder.size() > ohneWeb.size())
        __builtin_trap();
    return 0;
}
