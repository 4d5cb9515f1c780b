/*
 * Builds the list page's command rows; the placement fields vor and nach anchor each entry next to
 * an existing menu entry.
 */
#include "lists/befehle.h"

#include "app/befehlsids.h"

namespace km {

QList<Befehl> ListenBefehle()
{
    QList<Befehl> z;
    z << befehlsZeile(ids::Liste, ids::Liste, {}, Teil::Listenseite);
    Befehl merkListe = befehlsZeile(ids::mnuMerkListe, "Merk-Liste...", ids::mnuDatei, Teil::Listenseite);
    merkListe.nach = ids::mnuOeffnenListe;
    Befehl leseraum = befehlsZeile(ids::mnuLeseraum, "Leseraum für Liste", ids::mnuAnsicht, Teil::Listenseite);
    leseraum.nach = ids::mnuZwischenraum;
    // The last argument links this menu entry to the "Liste" command row added first.
    Befehl liste = befehlsZeile(ids::mnuListe, "Liste...", ids::mnuAnsicht, Teil::Listenseite, ids::Liste);
    liste.vor = ids::mnuAnsichtTrennerFensterposition;
    z << merkListe << leseraum << liste;
    return z;
}

} // namespace km
