#pragma once

// What the list page's flows (finding a file again, deleting files) need
// of the frame, and the shape of the list page's boxes. The window fills it
// from the frame; tests fill it with scripted answers.

#include "base/dialoge.h"
#include "base/pfade.h"
#include "lists/dateisuche.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace km {

class Shell;

struct Listendienste
{
    Dialoge &dialoge;
    Shell &shell;
    QString merkdatei;
    std::function<void(const QString &)> ton;                     // Schalterton
    std::function<void(int)> fortschritt;                         // 0-100; -1 hides it
    std::function<void(const QString &)> wartetitel;              // the window's title while searching; "" = as before
    std::function<void(const QString &, const QString &)> fehler; // text and context into the error list
    // "Ordner-Datei-Suche..." for a file name; false when that window is not in this version.
    std::function<bool(const QString &)> ordnersuche;
    // Where to search after the file's old folder.
    std::function<QStringList()> wurzeln = Laufwerkswurzeln;
};

// "Kritzmappe3" or "Kritzmappe3 - <zusatz>".
inline QString listenTitel(const QString &zusatz)
{
    const QString produkt = QString::fromLatin1(kProdukt);
    return zusatz.isEmpty() ? produkt : produkt + QStringLiteral(" - ") + zusatz;
}

inline Frage listenInfo(const QString &titel, const QStringList &zeilen, Symbol s = Symbol::Information)
{
    return Frage{titel, zeilen, Knoepfe::OK, s, -1};
}

inline Frage listenFrage(const QString &titel, const QStringList &zeilen, Knoepfe k, int vorgabe = -1)
{
    return Frage{titel, zeilen, k, Symbol::Frage, vorgabe};
}

} // namespace km
