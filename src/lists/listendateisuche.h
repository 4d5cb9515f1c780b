#pragma once

// "Datei suchen..." of the list page: a row whose file is gone is looked
// for by its name - in its old folder tree first, then on every drive -
// and, when the user agrees, replaced by the file found.

#include <QString>

namespace km {

class ListenSeite;
struct Listendienste;

// DateiAufLaufwerkSuchen: the path found ("" when none, or stopped by input).
QString DateiAufLaufwerkSuchen(const QString &name, const QString &alterPfad, const Listendienste &d);
// The whole flow for a row with its questions; the row now holding the
// file found, or -1 when nothing was replaced.
int ListenDateiSuchen(ListenSeite &modell, int zeile, const Listendienste &d);

} // namespace km
