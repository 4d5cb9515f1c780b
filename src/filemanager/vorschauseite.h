#pragma once

// The preview page of a pane ("~VorschaufensterKopieren.html" in the work
// folder): the file as a picture filling the page, linked to itself. The
// file name goes into the page escaped and the path as a proper file URL;
// the page holds no script (the view shows it with JavaScript off).

#include <QString>

namespace km {

// The page text, lines joined by CR LF.
QString VorschauSeite(const QString &pfad);
// The file name of the page in a work folder (with trailing "/").
QString VorschauSeitenPfad(const QString &tempOrdner);
// Writes the page of `pfad` to `seite`; a path that names no file shows
// the placeholder (a small plain red picture "LeeresFarbbild.bmp" in the
// work folder, saved anew). Returns the file the page shows.
QString VorschauSeiteSchreiben(const QString &seite, const QString &pfad, const QString &tempOrdner);

} // namespace km
