/*
 * Returns the four settings command rows: reading settings from a file, saving them to a file and
 * opening the file externally, all under mnuEinstellungen, and Internet options with no parent
 * menu id.
 */
#include "settings/ui/einstellungsbefehle.h"

#include "app/befehlsids.h"

namespace km {

QList<Befehl> EinstellungsBefehle()
{
    using T = Teil;
    Befehl lesen = befehlsZeile(ids::mnuEinstellungenEinlesen, "Einstellungen aus Datei einlesen...          (Backup)",
                                ids::mnuEinstellungen, T::Einstellungsseite);
    // Only the reading row gets vor, naming the edit item.
    lesen.vor = ids::mnuEinstellungenBearbeiten;
    return {lesen,
            befehlsZeile(ids::mnuEinstellungenSpeichern, "Einstellungen als Datei speichern...", ids::mnuEinstellungen,
                         T::Einstellungsseite),
            befehlsZeile(ids::mnuEinstellungenDateiExtern, "Datei extern öffnen...                  re. Maustaste >Bearbeiten",
                         ids::mnuEinstellungen, T::Einstellungsseite),
            // The Internet settings window, opened from the web menu.
            befehlsZeile(ids::Internetoptionen, "Internetoptionen...", QString(), T::Einstellungsseite)};
}

} // namespace km
