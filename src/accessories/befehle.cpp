/*
 * Builds the accessories' one command-table row, the colour names entry, with nach set to
 * mnuLumigraf.
 */
#include "accessories/befehle.h"

#include "app/befehlsids.h"

namespace km {

QList<Befehl> ZubehoerBefehle()
{
    Befehl farbnamen =
        befehlsZeile(ids::mnuFarbnamen, "Farbnamen  Tafel mit Umrechnungen...", ids::mnuHilfeMenue, Teil::Farbnamen);
    farbnamen.nach = ids::mnuLumigraf;
    return {farbnamen};
}

} // namespace km
