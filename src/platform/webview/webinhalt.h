#pragma once

// What the web view shows for an address, the listing page for a folder and
// the preview views' connection question. No widgets: km_core.

#include "base/dialoge.h"

#include <QString>
#include <QUrl>

namespace km {

struct WebZiel
{
    enum Art { Leer, Web, Datei, Ordner };
    Art art = Leer;
    QUrl url;        // what the engine loads (Web, Datei; about:blank for Leer)
    QString pfad;    // local path for Datei and Ordner, absolute
};

// Sorts an address the way navigate takes it: "about:blank" or "" (Leer),
// a web address (with or without scheme), a "file://" address or a local
// path; local ones naming a folder become Ordner. A relative local path is
// taken from the current folder.
WebZiel webZiel(const QString &adresse);

// The listing page of a folder: parent folder link, sub-folders, then files
// (letter case ignored), each with size and date. Names are HTML-escaped and
// links percent-encoded; the page has no script. Hidden entries (".name")
// are left out. A folder that cannot be read gives a page saying so.
QString ordnerListeHtml(const QString &ordner);

// Preview views ask before going online: true for every address that
// names a computer in the network (http, https, ftp, ws, also a web address
// typed without its scheme); false for local files and folders, "about:"
// and "data:".
bool vorschauFrageNoetig(const QString &adresse);
// The question: address, empty line, "Verbindungsaufbau erlauben?", empty
// line; OK/Abbrechen, question icon, Abbrechen preselected.
Frage vorschauFrage(const QString &adresse);

} // namespace km
