// The maker's update page on arbitrary bytes: scanned twice (web page shown
// and not), with every program of the page installed here.
#include "accessories/updateseite.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString seite = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    km::UpdateUmgebung u;
    u.produkt = QStringLiteral("Kritzmappe3");
    u.laufendeDatei = QStringLiteral("/opt/Kritzmappe3/kritzmappe3");
    u.laufendeVersion = QStringLiteral("3.0.0");
    u.tempOrdner = QStringLiteral("/tmp/km/");
    u.seitenDatei = QStringLiteral("/tmp/km/update_info.htm");
    u.paketName = km::UpdatePaketName(u.produkt);
    u.jetzt = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    u.installierteDatei = [](const QString &name, const QString &datei) { return QStringLiteral("/opt/") + name + QLatin1Char('/') + datei; };
    u.dateiVersion = [](const QString &pfad) { return pfad.right(7); };
    for (bool webseite : {false, true}) {
        u.webseiteSichtbar = webseite;
        const km::UpdateAuswertung a = km::UpdateSeiteAuswerten(seite, u);
        if (!a.verwendbar && !a.text.isEmpty())
            __builtin_trap(); // a page without the product is not used
    }
    km::UpdatePaketPruefsumme(seite, u.produkt);
    return 0;
}
