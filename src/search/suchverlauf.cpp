// The parts of the search helpers that need the program's folders and its
// settings store; they stay out of km_base so that the index commands of km3
// start without SQLite.

#include "search/suchhilfen.h"

#include "base/pfade.h"
#include "settings/settingsstore.h"

#include <QSet>
#include <QStringList>

namespace km {

QString StandardIndexDatei()
{
    return TempOrdner() + QLatin1String(kIndexDateiName);
}

void SucheMerken(SettingsStore &store, const QString &suchtext)
{
    store.write(QLatin1String(kSuchlisteAbschnitt), QStringLiteral("Recent00"), suchtext);
    SuchlisteOrdnen(store);
}

void SuchlisteOrdnen(SettingsStore &store)
{
    const QString abschnitt = QLatin1String(kSuchlisteAbschnitt);
    QStringList behalten;
    QSet<QString> gesehen;
    for (int i = 0; i <= 40; ++i) {
        const QString schluessel = QStringLiteral("Recent%1").arg(i, 2, 10, QLatin1Char('0'));
        const QString wert = store.read(abschnitt, schluessel);
        if (wert.isEmpty())
            continue;
        store.removeKey(abschnitt, schluessel);
        const QString vergleich = wert.toCaseFolded();
        if (gesehen.contains(vergleich) || behalten.size() >= kSuchlisteGroesse)
            continue;
        gesehen.insert(vergleich);
        behalten.append(wert);
    }
    for (int i = 0; i < behalten.size(); ++i)
        store.write(abschnitt, QStringLiteral("Recent%1").arg(i + 1, 2, 10, QLatin1Char('0')), behalten.at(i));
}

} // namespace km
