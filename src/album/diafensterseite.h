#pragma once

// The page the slide-show window's web view shows for one file: the file as
// a picture stretched across the window on a dark or white background,
// with the transition of the chosen effect. Written into the work folder.

#include <QImage>
#include <QSize>
#include <QString>

namespace km {

struct DiaSeitenWunsch
{
    QString pfad;            // the file to show
    QString ersatzbild;      // shown when the file is missing
    int effekt = 33;
    int zufall = 0;          // the effect 0..22 that 23 and 27 show
    bool leisteSichtbar = true;
    int bildflaecheHoehe = 0; // height of the picture area in pixels
};

// The page text (lines joined by CR LF).
QString DiaFensterSeite(const DiaSeitenWunsch &w);

// The top and bottom margin of the picture: (height - 45) / 8 / 2, rounded
// half to even, never below 0.
int DiaBildrand(int bildflaecheHoehe);

// The three pages in the work folder: the window's own view (0), the window
// at the end of a cross-fade (1), the cross-fade window (2).
QString DiaFensterSeitenPfad(const QString &tempOrdner, int art = 0);

// The program's picture for a file that is missing: a small SVG drawing.
QString DiaErsatzbildSvg();
// Writes it into the work folder (once) and gives its path.
QString DiaErsatzbildPfad(const QString &tempOrdner);

// The picture of a file for the program's own cross-fade, decoded with an
// allocation limit (a broken or huge file gives a null picture, never a
// crash); larger pictures are decoded at most at the size of `flaeche`.
// A null picture also for every file that is no picture format.
QImage DiaBildLesen(const QString &pfad, const QSize &flaeche, int grenzeMB = 256);

} // namespace km
