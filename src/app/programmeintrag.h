#pragma once

// The program's own desktop entry (our counterpart of the old shortcut to
// the executable): its content, writing it, and Programmeintrag_pruefen, the
// check of the applications menu that the shutdown runs (not forced) and
// the "Einstellungen" menu runs (forced).

#include "base/fehler.h"
#include "platform/desktopeintrag.h"

#include <QString>

#include <functional>

namespace km {

class Dialoge;

// Type=Application, Name=Kritzmappe3, Exec = the running executable,
// Path = the program folder, Icon = the program's picture (kept beside its
// data, copied there on first use).
DesktopEintrag ProgrammDesktopEintrag();
// Writes it (folders made on the way).
Ergebnis<> ProgrammEintragSchreiben(const QString &datei);

// The file name of the program's entries: "Kritzmappe3.desktop".
QString ProgrammEintragName();

struct EintragDienste
{
    Dialoge &dialoge;
    std::function<void(const QString &)> ton;     // switch sound by name
    std::function<void(const QString &)> fehler;  // error-list line
};

// Programmeintrag_pruefen: the applications folder's tree is searched for
// "Kritzmappe3.desktop". Found and forced: asks to delete it (for good,
// sound "loeschen"); found, not forced: nothing. Not found: asks
// "Programm merken?" and writes the entry (sound "blubb"). Not forced, an
// entry that an installed package brings counts as found.
void ProgrammeintragPruefen(EintragDienste &d, bool erzwungen);

} // namespace km
