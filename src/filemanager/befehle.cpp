/*
 * Builds the single command row for KopierenAB, with its nach set to ids::Album.
 */
#include "filemanager/befehle.h"

#include "app/befehlsids.h"

namespace km {

QList<Befehl> DateimanagerBefehle()
{
    Befehl wort = befehlsZeile(ids::KopierenAB, ids::KopierenAB, {}, Teil::Dateimanager);
    wort.nach = ids::Album;
    return {wort};
}

} // namespace km
