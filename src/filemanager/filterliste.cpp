/*
 * Builds the rows of a pane's filter list from fixed rows and two settings sections, and decides
 * whether a filter needs storing. The remembered filters (keys 1 to grenze) come after the fixed
 * rows, then the used filters, each shown once, each section closed by an "Öffnen-Liste..." row.
 */
#include "filemanager/filterliste.h"

#include "settings/settingsstore.h"
#include "settings/storedlist.h"

#include <algorithm>

namespace km {

namespace {

// Settings section names for the used filters and the remembered filters.
const QString kBenutzt = QStringLiteral("Recent_FilterDIRizadedu");
const QString kMerker = QStringLiteral("Recent_FilterMerkerDIRizadedu");

} // namespace

QList<Filterzeile> FilterlistenZeilen(const SettingsStore &store, int grenze)
{
    using A = Filterzeile::Art;
    const QString abbrechen = QStringLiteral("[Abbrechen]");
    const QString oeffnen = QStringLiteral("Öffnen-Liste...");
    QList<Filterzeile> z = {
        {abbrechen, {}, A::Schlicht},
        {QStringLiteral("*.*;(Alle Dateien,  Leerzeichen=*)"), kBenutzt, A::Schlicht},
        {QStringLiteral("*.bmp;*.g*f;*.ico;*.j*pg;*.png;(Einige Bildformate)"), kBenutzt, A::Schlicht},
        {QStringLiteral("*.txt;*.rtf;*.doc;(Einige Textformate)"), kBenutzt, A::Schlicht},
        {QStringLiteral("*.pdf;*.zip"), kBenutzt, A::Schlicht},
        {QStringLiteral("*.j*pg"), kBenutzt, A::Schlicht},
        {QStringLiteral("Aktuellen Filter merken..."), kMerker, A::Merker},
    };
    // Empty remembered entries are skipped, so gaps in the keys leave no blank rows.
    for (int i = 1; i <= grenze; ++i) {
        const QString w = store.read(kMerker, StoredList::schluessel(i));
        if (!w.isEmpty())
            z.append({w, kMerker, A::Merker});
    }
    z.append({oeffnen, kMerker, A::Merker});
    // A used filter equal by StoredList::gleich to any row already listed is left out, so a filter
    // also present among fixed or remembered rows appears once.
    auto schonDa = [&z](const QString &t) {
        return std::any_of(z.cbegin(), z.cend(), [&](const Filterzeile &r) { return StoredList::gleich(r.text, t); });
    };
    for (const SettingsStore::Pair &p : store.list(kBenutzt)) {
        // The entry under key 0 is skipped, as are empty values.
        if (p.second.isEmpty() || StoredList::gleich(p.first, StoredList::schluessel(0)) || schonDa(p.second))
            continue;
        z.append({p.second, kBenutzt, A::Benutzt});
    }
    z.append({oeffnen, kBenutzt, A::Benutzt});
    z.append({abbrechen, {}, A::Fett});
    return z;
}

QString FilterlistenTag(const QList<Filterzeile> &zeilen)
{
    QString tag;
    for (const Filterzeile &z : zeilen)
        tag += QLatin1Char('@') + z.text + QLatin1Char('@');
    return tag;
}

bool FilterMerkenNoetig(const QString &tag, const QString &filter)
{
    // Both sides are lower-cased and wrapped in "@", so only a whole row matches: "*.pdf" is not
    // found in "@*.pdf;*.zip@", and storing is needed.
    return !tag.toLower().contains(QLatin1Char('@') + filter.toLower() + QLatin1Char('@'));
}

} // namespace km
