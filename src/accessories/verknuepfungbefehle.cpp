#include "accessories/verknuepfungbefehle.h"

#include "app/befehlsids.h"

namespace km {

QList<Befehl> VerknuepfungBefehle()
{
    using T = Teil;
    QList<Befehl> z;
    Befehl trenner = befehlsZeile(ids::mnuEinstellungenTrennerSymbole, {}, ids::mnuEinstellungen, T::Verknuepfungen);
    trenner.art = Art::Trenner;
    trenner.nach = ids::mnuEinstellungenSymbolleiste;
    z << trenner
      << befehlsZeile(ids::mnuSymbolDesktop1, "Symbol auf dem Desktop (Bildschirm)...      Ein/Aus", ids::mnuEinstellungen,
                      T::Verknuepfungen)
      << befehlsZeile(ids::mnuSymbolDesktop2, "Symbol in Autostart (Programm startet mit Computer)...", ids::mnuEinstellungen,
                      T::Verknuepfungen)
      << befehlsZeile(ids::mnuSymbolDesktop3, "Symbol in Start > Menü... ", ids::mnuEinstellungen, T::Verknuepfungen)
      << befehlsZeile(ids::mnuSymbolDesktop4, "Eintrag in Start > Programme (Software-Liste)...", ids::mnuEinstellungen,
                      T::Verknuepfungen);
    Befehl dokument = befehlsZeile(ids::mnuDateiVerknuepfung, "Datei-Verknüpfung erstellen...  (startet Datei + Programm)",
                                   ids::mnuBearbeiten, T::Verknuepfungen);
    dokument.nach = ids::mnuOeffnenMit;
    z << dokument;
    return z;
}

} // namespace km
