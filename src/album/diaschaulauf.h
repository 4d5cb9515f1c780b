#pragma once

// The slide-show run: one page per taken picture with timed forwarding, as
// a test (into the work folder with absolute file links), saved (into the
// album folder with relative links) or as a preview of the first page only.
// Questions go through Dialoge; pages are written one by one through atomic
// replaces, so memory does not grow with the pages' total size.

#include "album/seitenablauf.h"

#include <QStringList>

namespace km {

class Dialoge;
class Uhr;

// The builder's fields with their defaults.
struct DiaschauFelder
{
    QString hintergrund = QStringLiteral("weiss");
    QString textfarbe = QStringLiteral("8421504");
    QString ersteSeite = QStringLiteral("diaschau001.htm");
    QString hoehe = QStringLiteral("80");
    QString breite = QStringLiteral("100");
    QString ziel = QStringLiteral("index.htm"); // the "Abbrechen" target
    QString sekunden = QStringLiteral("4");
    QString titel;
    QString untertitel;
    bool weich = true;         // soft transition
    bool zufall = false;       // random transitions
    bool endlos = false;       // the last page forwards to the first
    bool programmzeile = true; // credit line at the foot
};

enum class DiaschauArt { Test, Speichern, Vorschau };

struct DiaschauAuftrag
{
    QString ordner;           // album folder with the pictures, with "/"
    QString seitenOrdner;     // where saved pages go ("" = the album folder)
    QString tempOrdner;       // the work folder: test pages and previews ("" = TempOrdner())
    QList<Bildzeile> zeilen;  // the file list in display order
    bool nurMarkierte = false;
    DiaschauFelder felder;
    DiaschauArt art = DiaschauArt::Speichern;
};

struct DiaschauErgebnis
{
    QString ersteSeite;       // first page written (preview: the preview page)
    QString vorschauSeite;    // last page with forwarding and links off (test and save runs)
    qsizetype anzahl = 0;     // taken pictures
    qsizetype geschrieben = 0;
    bool abgebrochen = false; // a Cancel stopped the run
    QString fehler;           // the first write error
};

// The page files a test or save run writes, in order.
QStringList DiaschauSeitendateien(const DiaschauAuftrag &auftrag);

DiaschauErgebnis DiaschauErstellen(const DiaschauAuftrag &auftrag, Dialoge &dialoge, const Uhr &uhr,
                                   const Seitenablauf &ablauf = {});

} // namespace km
