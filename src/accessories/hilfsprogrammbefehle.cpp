/*
 * Builds, in a fixed order, the command table rows for the helper programs. These are the toolbar
 * command word, three items of "&Ansicht", the "Öffnen mit..." submenu of "&Bearbeiten" with its
 * five entries, and one item under "Bildgröße".
 */
#include "accessories/hilfsprogrammbefehle.h"

#include "app/befehlsids.h"

namespace km {

QList<Befehl> HilfsprogrammBefehle()
{
    using T = Teil;
    QList<Befehl> z;
    // The command word is used both as id and as text, and has no parent menu.
    z << befehlsZeile(ids::Hilfsprogramm, ids::Hilfsprogramm, {}, T::Hilfsprogramme);

    Befehl starten = befehlsZeile(ids::mnuHilfsprogrammStarten, "Hilfsprogramm starten...", ids::mnuAnsicht,
                                  T::Hilfsprogramme, ids::Hilfsprogramm, "F7", "F7");
    // `vor` places the F7 item before the window-position separator of "&Ansicht".
    starten.vor = ids::mnuAnsichtTrennerFensterposition;
    z << starten
      << befehlsZeile(ids::mnuHilfsprogrammWaehlen, "    - Einstellung: Anderes Hilfsprogramm wählen...", ids::mnuAnsicht,
                      T::Hilfsprogramme)
      << befehlsZeile(ids::mnuHilfsprogrammListe, "    - Öffnen-Liste...", ids::mnuAnsicht, T::Hilfsprogramme);

    Befehl oeffnenMit = befehlsZeile(ids::mnuOeffnenMit, "Öffnen mit...", ids::mnuBearbeiten, T::Hilfsprogramme);
    // `Art::Menue` turns this row into a submenu. The five rows that follow name
    // `ids::mnuOeffnenMit` as their parent.
    oeffnenMit.art = Art::Menue;
    oeffnenMit.nach = ids::mnuPapierkorb;
    z << oeffnenMit;
    Befehl auswahl = befehlsZeile(ids::mnuOeffnenMitX0, "Programm auswählen...", ids::mnuOeffnenMit, T::Hilfsprogramme);
    // The first submenu entry sets `nach` to the submenu's own id.
    auswahl.nach = ids::mnuOeffnenMit;
    z << auswahl
      << befehlsZeile(ids::mnuOeffnenMitX1, "Öffnen mit kleinem Textprogramm", ids::mnuOeffnenMit, T::Hilfsprogramme)
      << befehlsZeile(ids::mnuOeffnenMitX2, "Öffnen mit großem Textprogramm", ids::mnuOeffnenMit, T::Hilfsprogramme)
      << befehlsZeile(ids::mnuOeffnenMitX3, "Öffnen mit Standardprogramm", ids::mnuOeffnenMit, T::Hilfsprogramme)
      << befehlsZeile(ids::mnuOeffnenMitX4, "Hilfsprogramm starten...    F7", ids::mnuOeffnenMit, T::Hilfsprogramme);

    Befehl bild = befehlsZeile(ids::mnuBildProgrammWaehlen, "    - Einstellung: Anderes Programm wählen...",
                               ids::mnuBildgroesse, T::Hilfsprogramme);
    // The picture program setting is placed after `ids::mnuBildProgramm` within "Bildgröße".
    bild.nach = ids::mnuBildProgramm;
    z << bild;
    return z;
}

} // namespace km
