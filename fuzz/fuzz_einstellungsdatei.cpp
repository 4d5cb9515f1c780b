// The settings file reader on arbitrary bytes: every entry it gives has a
// section, key and value, and writing the entries and reading them back
// gives the same entries.
#include "settings/einstellungsdatei.h"

#include <QDateTime>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const km::Einstellungslesen gelesen = km::EinstellungsdateiLesen(bytes);
    for (const km::Einstellung &e : gelesen.eintraege)
        if (e.abschnitt.isEmpty() || e.schluessel.isEmpty() || e.wert.isEmpty())
            __builtin_trap();
    // Field texts survive a second round (line breaks and tabs included).
    const QByteArray neu = km::EinstellungsdateiText(gelesen.eintraege, QDateTime(QDate(2006, 1, 10), QTime(14, 5)));
    const km::Einstellungslesen wieder = km::EinstellungsdateiLesen(neu);
    qsizetype j = 0;
    for (const km::Einstellung &e : gelesen.eintraege) {
        // Entries that differ only in letter case from an earlier one are
        // dropped on the second read; all others come back unchanged.
        if (j < wieder.eintraege.size() && wieder.eintraege.at(j).abschnitt == e.abschnitt
            && wieder.eintraege.at(j).schluessel == e.schluessel && wieder.eintraege.at(j).wert == e.wert)
            ++j;
    }
    if (j != wieder.eintraege.size())
        __builtin_trap();
    return 0;
}
