#pragma once

// The two preview pages of the album window, both in the work folder: the
// view pane's page for the selected file and the preview of the album
// title.

#include <QString>

namespace km {

// "~VorschaufensterAlbum.html": the file as a picture filling the page,
// linked to itself. The path goes in as a proper file address, the name
// escaped; a missing or empty path shows `ersatzbild` instead.
QString AlbumBildvorschau(const QString &pfad, const QString &ersatzbild);
QString AlbumBildvorschauPfad(const QString &tempOrdner);

// "~VorschauAlbumTitel.html": the title on the album background
// (`hintergrund` as "#RRGGBB").
QString AlbumTitelvorschau(const QString &titel, const QString &hintergrund);
QString AlbumTitelvorschauPfad(const QString &tempOrdner);

} // namespace km
