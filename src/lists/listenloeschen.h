#pragma once

// "Datei löschen... (>Papierkorb)" of the list page: the selected rows'
// existing files go into the trash after a question (a warning first for
// the memo file itself); the rows keep their place, marked "PAPIERKORB".

#include <QList>

namespace km {

class ListenSeite;
struct Listendienste;

enum class Loeschausgang {
    Abgebrochen,  // a question was cancelled: nothing deleted
    KeineDateien, // no selected row has an existing file (the information was shown)
    Geloescht,    // the files went into the trash; the list is edited
};

Loeschausgang ListenDateienLoeschen(ListenSeite &modell, const QList<int> &auswahl, const Listendienste &d);

} // namespace km
