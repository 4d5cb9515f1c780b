#pragma once

// speichernunterAlbumDia: writes the album pages for the file list - saved
// into the folder under the album name, or as a preview into the work
// folder with absolute file links. Questions and messages go through
// Dialoge; every page is written through an atomic replace.

#include "album/albumeinstellungen.h"
#include "album/albumseite.h"
#include "album/seitenablauf.h"

#include <QStringList>

namespace km {

class Dialoge;
class Uhr;

struct AlbumAuftrag
{
    QString ordner;             // folder of the pictures, with "/"
    QString seitenOrdner;       // where the pages go ("" = the folder; preview: the work folder)
    QString basis;              // album name ("" = "Album_Kritzmappe3_")
    bool vorschau = false;
    QList<Bildzeile> zeilen;    // the file list in display order
    bool nurMarkierte = false;  // selection mode: only marked rows count
    AlbumEinstellungen einstellungen;
    QString titel;              // HTML title of saved pages
    AlbumVorschaukopf kopf;     // preview header (its picture count is filled in)
    QString zufallsfarbe;       // page-number colour; "" = drawn at random
};

struct AlbumErgebnis
{
    QString ersteSeite;         // path of the first page, "" when none was written
    qsizetype seiten = 0;       // pages of the album
    qsizetype geschrieben = 0;  // pages written
    bool abgebrochen = false;   // stopped by a Cancel
    QString fehler;             // the first write error
};

// The page files the run writes, in order.
QStringList AlbumSeitendateien(const AlbumAuftrag &auftrag);

AlbumErgebnis speichernunterAlbumDia(const AlbumAuftrag &auftrag, Dialoge &dialoge, const Uhr &uhr,
                                     const Seitenablauf &ablauf = {});

// A random colour, each of red, green and blue from 1 to 255, as the
// upper-case hexadecimal digits of its platform value (blue, green, red;
// no leading zeros).
QString AlbumZufallsfarbe();

} // namespace km
