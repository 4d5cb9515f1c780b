// The memo list file and the list page's search pattern on arbitrary bytes:
// the first line is taken as the pattern, the rest as the memo file.
#include "lists/listenseite.h"
#include "lists/merkliste.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype cut = bytes.indexOf('\n');
    const QString muster = QString::fromUtf8(cut < 0 ? bytes : bytes.left(cut));
    const QByteArray datei = cut < 0 ? QByteArray() : bytes.mid(cut + 1);

    const QString pfad = dir.filePath(QStringLiteral("Merkliste.txt"));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    f.write(datei);
    f.close();

    const km::MerklisteGelesen gelesen = km::MerklisteLesen(pfad);
    if (!gelesen.vollstaendig)
        __builtin_trap(); // nothing interrupts this read
    const km::Suchmuster suche(km::ListenSuchmuster(muster));
    const km::Suchmuster roh(muster);
    for (const km::MerkZeile &z : gelesen.zeilen) {
        if (!z.pfad.contains(QLatin1Char('/')))
            __builtin_trap(); // only lines with a path become rows
        suche.passt(z.pfad);
        roh.passt(z.pfad);
    }
    return 0;
}
