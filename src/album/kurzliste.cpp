/*
 * Only lists of more than ten entries are shortened.
 */
#include "album/kurzliste.h"

namespace km {

QStringList Kurzliste(const QStringList &eintraege)
{
    QStringList aus;
    const qsizetype n = eintraege.size();
    for (qsizetype i = 0; i < n; ++i) {
        // At the sixth entry the index jumps to the last five, so the numbers keep the real
        // positions: twelve entries give 1–5, "...", 8–12.
        if (n > 10 && i == 5) {
            aus << QStringLiteral("...");
            i = n - 5;
        }
        const QString &e = eintraege.at(i);
        aus << QString::number(i + 1) + QStringLiteral(". ") + (e.size() > 50 ? e.left(50) + QStringLiteral("...") : e);
    }
    return aus;
}

} // namespace km
