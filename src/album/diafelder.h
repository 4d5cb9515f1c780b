#pragma once

// The slide-show builder of the album window: its fields in the settings
// store, the reset values, the colour change of a shown preview without
// rebuilding it, the list of slide pages to edit and the questions around
// saving an edited page.

#include "album/diaschaulauf.h"
#include "base/dialoge.h"

#include <QList>
#include <QString>

namespace km {

class SettingsStore;

// The stored fields (section "Optionen", "AlbumDia_..."); the switches
// are not stored and keep their defaults.
DiaschauFelder DiaschauFelderLesen(const SettingsStore &store);
// Colours are stored as their resolved colour number where they have one.
void DiaschauFelderSchreiben(SettingsStore &store, const DiaschauFelder &felder);

// "x" on page 2, Ja: the fields of page 2 back to their standard values
// (colours normalised); page 3's fields stay.
void DiaschauSeite2Zuruecksetzen(DiaschauFelder &felder);
// "x" on page 3, left click: 4 seconds and the gallery title and subtitle.
void DiaschauSeite3Muster(DiaschauFelder &felder);

// The preview after a colour change: `bgcolor="alt"` and `text="alt"`
// take the new colours (as the pages write them).
QString DiaVorschauFarbenErsetzen(QString seite, const QString &altHintergrund, const QString &altText,
                                  const QString &neuHintergrund, const QString &neuText);

// The information on relative paths of the "Abbrechen" target (right
// click on the check button and its "?"); OK shows the check.
Frage DiaZielInfoFrage();
// The information of the first-page name label.
Frage DiaNamenInfoFrage();

// One row of the list of slide pages (page 4).
struct Diaseitenzeile
{
    QString name;
    qint64 groesse = 0;
    qint64 geaendert = 0;  // seconds since the epoch
    bool grau = false;     // not prefix + "*." + extension
    bool erste = false;    // the first page's name
};
// The folder's files matching "*" + prefix + "*." + extension + "*", with
// `auchHtm` also every "*.htm*" file; in name order.
QList<Diaseitenzeile> DiaseitenListe(const QString &ordner, const QString &ersteSeite, bool auchHtm);

// "Speichern..." on page 4 with another path in the path line: Ja keeps
// the loaded file, Nein takes the path line.
Frage DiaseiteNamensFrage(const QString &geladen, const QString &pfadzeile);
// The question before writing: "Überschreiben?" or "Speichern?".
Frage DiaseiteSpeichernFrage(const QString &pfad, bool vorhanden);
// "&Abbrechen" with an unsaved source.
Frage DiaseiteVerworfenFrage(const QString &pfad);

} // namespace km
