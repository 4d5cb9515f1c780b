/*
 * Builds the command rows of the print and clipboard aids as one list, which the print controller
 * registers together with its handlers.
 */
#include "output/befehle.h"

#include "app/befehlsids.h"

namespace km {

QList<Befehl> DruckBefehle()
{
    using T = Teil;
    QList<Befehl> z;
    Befehl drucken = befehlsZeile(ids::mnuDrucken, "Drucken...", ids::mnuDatei, T::Drucken, ids::Drucken, "Ctrl+P",
                                  "Strg+P");
    // Only two rows set vor, each to the id of another entry.
    drucken.vor = ids::mnuAlbumDatei;
    z << drucken << befehlsZeile(ids::mnuDruckenExtern, "Drucken extern...", ids::mnuDatei, T::Drucken)
      << befehlsZeile(ids::mnuFotografieren, "Fotografieren... ", ids::mnuDatei, T::Drucken);
    Befehl ablage = befehlsZeile(ids::mnuZwischenablage, "&Zwischenablage...", ids::mnuBearbeiten, T::Zwischenablage);
    ablage.vor = ids::mnuPapierkorb;
    z << ablage;
    return z;
}

} // namespace km
