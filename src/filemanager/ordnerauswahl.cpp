/*
 * Builds the rows of a pane's folder dropdown from eight stored lists read in a fixed order, then
 * adds the fixed folders, one list-opening row per section that gave rows, and the two closing
 * rows. One set of lower-cased folders is shared by all sections, so a folder appears only under
 * the first section that lists it. The memory places section is the exception: it shows all its
 * rows.
 */
#include "filemanager/ordnerauswahl.h"

#include "base/pfade.h"
#include "filemanager/markierung.h"
#include "settings/settingsstore.h"
#include "settings/storedlist.h"

#include <QSet>
#include <QStringList>

namespace km {

QList<Ordnerzeile> OrdnerlistenZeilen(const SettingsStore &store, int pane, const QList<QPair<QString, QString>> &feste)
{
    static const QStringList abschnitte = {QStringLiteral("Recent_OrdnerAB1"),       QStringLiteral("Recent_OrdnerAB1b"),
                                           QStringLiteral("Recent_OrdnerMerkerAB"),  QStringLiteral("Recent_Ordner"),
                                           QStringLiteral("Recent_Dateien"),         QStringLiteral("Recent_Liste"),
                                           QStringLiteral("Recent_ListeAlbum"),      QStringLiteral("Recent_OrdnerMerkenAlbum")};
    QList<Ordnerzeile> z;
    QSet<QString> gesehen;
    QStringList mitZeilen;
    for (int a = 0; a < abschnitte.size(); ++a) {
        const QString &abschnitt = abschnitte[a];
        // n counts only the rows actually added, so the numbering "1a.", "2a." has no gaps after
        // skipped duplicates.
        int n = 0;
        for (const SettingsStore::Pair &p : store.list(abschnitt)) {
            if (p.second.isEmpty() || StoredList::gleich(p.first, StoredList::schluessel(0)))
                continue;
            const QString ordner = OrdnerAusPfad(p.second);
            // Memory places (index 2) skip this check but still record their folders, so a later
            // section cannot repeat them.
            if (a != 2 && gesehen.contains(ordner.toLower()))
                continue;
            gesehen.insert(ordner.toLower());
            ++n;
            Ordnerzeile r;
            const QString vorsatz = a == 0 ? QStringLiteral("%1a. ").arg(n)
                                    : a == 1 ? QStringLiteral("%1b. ").arg(n)
                                    : a == 2 ? QStringLiteral("M. ")
                                             : QString();
            r.text = vorsatz + LetzterOrdnername(p.second);
            r.pfad = p.second;
            const bool gemerkt = a == 2 || a == 3 || a == 4 || a == 7;
            // A missing folder is grey and gets the red question picture, which wins over the
            // remembered picture.
            r.grau = !OrdnerVorhanden(ordner);
            r.symbol = r.grau ? QStringLiteral("FRAGEROT") : gemerkt ? QStringLiteral("GEMERKT") : QStringLiteral("ORDNER");
            // Pane 1: the first four lists blue except pane 2's; pane 2: only its own.
            r.blau = pane == 2 ? a == 1 : (a < 4 && a != 1);
            z << r;
        }
        if (n > 0)
            mitZeilen << abschnitt;
    }
    for (const auto &f : feste) {
        if (f.first.isEmpty())
            continue;
        Ordnerzeile r;
        r.art = Ordnerzeile::Fest;
        r.text = LetzterOrdnername(f.first);
        r.pfad = f.first;
        r.symbol = f.second;
        z << r;
    }
    // Each section that gave rows gets one row carrying its section name, in section order.
    for (const QString &a : std::as_const(mitZeilen))
        z << Ordnerzeile{Ordnerzeile::OeffnenListe, QStringLiteral("Öffnen-Liste..."), a, QStringLiteral("MINUS")};
    z << Ordnerzeile{Ordnerzeile::Anderer, QStringLiteral("Anderen Ordner..."), {}, QStringLiteral("PUNKTE")};
    z << Ordnerzeile{Ordnerzeile::Abbrechen, QStringLiteral("[Abbrechen]"), {}, {}};
    return z;
}

} // namespace km
