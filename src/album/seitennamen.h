#pragma once

// Names and numbers of the generated page files. Only these names are
// lower case; the user's own files keep theirs.

#include <QString>

namespace km {

// Default album name when saving into the folder: "Albumseite_Kritzmappe3_".
QString AlbumStandardname();
// Base name of preview albums: "Album_Kritzmappe3_".
QString AlbumVorschauname();

// Pages for n pictures at k per page (ceiling; k below 1 counts as 1).
qsizetype AlbumSeitenzahl(qsizetype bilder, int proSeite);
// Digits of the page number: 3, or 4 when rows / pictures per page exceeds 999.
int AlbumZiffern(qsizetype zeilen, int proSeite);
// base + number zero-padded + ".html", lower case.
QString AlbumSeitenname(const QString &basis, qsizetype nummer, int ziffern);

// The entered name of the first slide page, split: prefix (the base name
// without its trailing digits), the trailing digits and the extension. A
// folder part is dropped: the pages always go into the album folder.
struct DiaschauName
{
    QString praefix;
    QString ziffern;
    QString endung;
};
DiaschauName DiaschauNameZerlegen(const QString &eingabe);
// The entered number (1 when the name ends in no digits).
qint64 DiaschauStartnummer(const DiaschauName &name);
// Largest of: the entered digits, the digits of the picture count, the
// digits of picture count + entered number.
int DiaschauZiffern(const DiaschauName &name, qsizetype anzahl);
// Page `nummer` (counted from the entered number): prefix + number
// zero-padded + "." + extension, lower case.
QString DiaschauSeitenname(const DiaschauName &name, qint64 nummer, int ziffern);

} // namespace km
