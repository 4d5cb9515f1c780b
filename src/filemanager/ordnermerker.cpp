/*
 * Reads, writes and removes the two folders of a numbered memory place and builds the menu
 * captions that show them. Place p uses the two-digit keys 2p - 1 and 2p, so place 3 is stored as
 * "Recent05" and "Recent06".
 */
#include "filemanager/ordnermerker.h"

#include "filemanager/markierung.h"
#include "filemanager/ordnerliste.h"
#include "settings/settingsstore.h"

namespace km {

namespace {

const QString kAbschnitt = QStringLiteral("Recent_OrdnerMerkerAB");

QString schluessel(int nummer)
{
    return QStringLiteral("Recent%1").arg(nummer, 2, 10, QLatin1Char('0'));
}

QString namenUndPfade(const Ordnerpaar &p)
{
    // The last folder names come before the tab and the paths after it, each path cut to at most
    // 63 characters by PfadKuerzen.
    return LetzterOrdnername(p.ordner1) + QStringLiteral(" + ") + LetzterOrdnername(p.ordner2) + QLatin1Char('\t')
           + PfadKuerzen(p.ordner1, 30) + QStringLiteral(" + ") + PfadKuerzen(p.ordner2, 30);
}

} // namespace

Ordnerpaar OrdnerMerkerLesen(const SettingsStore &store, int platz)
{
    return {store.read(kAbschnitt, schluessel(2 * platz - 1)), store.read(kAbschnitt, schluessel(2 * platz))};
}

void OrdnerMerkerSpeichern(SettingsStore &store, int platz, const Ordnerpaar &paar)
{
    store.write(kAbschnitt, schluessel(2 * platz - 1), paar.ordner1);
    store.write(kAbschnitt, schluessel(2 * platz), paar.ordner2);
}

void OrdnerMerkerLoeschen(SettingsStore &store, int platz)
{
    store.removeKey(kAbschnitt, schluessel(2 * platz - 1));
    store.removeKey(kAbschnitt, schluessel(2 * platz));
}

QString OrdnerMerkerBeschriftung(int platz, const Ordnerpaar &paar)
{
    return QStringLiteral("M%1   ").arg(platz) + namenUndPfade(paar);
}

QString MerkenInBeschriftung(int platz, const Ordnerpaar &paar)
{
    // Both "%1" markers are filled with platz, so place 2 gives "2. Merken in M2... ".
    return QStringLiteral("%1. Merken in M%1... ").arg(platz) + namenUndPfade(paar);
}

QString MerkplatzHinweis(int platz, const QString &ordner)
{
    // An empty folder gives "M4: noch Leer?" for place 4.
    const QString name = ordner.isEmpty() ? QStringLiteral("noch Leer") : LetzterOrdnername(ordner);
    return QStringLiteral("M%1: ").arg(platz) + name + QLatin1Char('?');
}

} // namespace km
