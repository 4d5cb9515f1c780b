#pragma once

// The text of one slide-show page: timed forwarding, page-exit transition,
// the picture, backward and forward links, the "Abbrechen" link, title and
// subtitle and the number list of all pages.

#include <QDateTime>
#include <QString>

namespace km {

// What every page of one slide show shares.
struct DiaschauSeitenRahmen
{
    QString hintergrund;      // colour text as normalised
    QString textfarbe;
    QString breite, hoehe;    // picture size in percent of the window, as typed
    QString sekunden;         // seconds per page
    QString titel, untertitel;
    QString uebergang;        // the transition line
    QString ziel;             // reference of the "Abbrechen" target
    QString programmzeile;    // credit line text; "" = switched off
    qsizetype anzahl = 0;
    QDateTime zeit;
};

// What differs from page to page. References are ready for an attribute.
struct DiaschauSeitenVerweise
{
    qsizetype nummer = 1;     // position 1 .. count
    QString vorher, naechste; // the backward and forward links
    QString weiter;           // where the page forwards to
    QString bild;             // the picture reference
    QString bildText;         // the picture named in its alt text (escaped)
};

// The page around its number list: page text = vor + number list + nach.
struct DiaschauSeitenText
{
    QString vor;
    QString nach;
};
DiaschauSeitenText DiaschauSeite(const DiaschauSeitenRahmen &r, const DiaschauSeitenVerweise &v);

// The transition line of the switches "weich" (soft) and "z" (random).
QString DiaschauUebergang(bool weich, bool zufall);
// Title block: "" or "<p>&nbsp;</p>" (over 80 percent height: "") for an
// empty title, else the title in "<center>".
QString DiaschauTitelblock(const QString &titel, const QString &hoehe);
// Subtitle block: "" or the subtitle + "<br>" + line break.
QString DiaschauUntertitelblock(const QString &untertitel);
// The credit line text: year + " Software: Kritzmappe3" + the maker reference.
QString DiaschauProgrammzeile(int jahr);
// The leading number of a typed text ("4", "2.5"; nothing = 0) as written.
QString DiaschauZahl(const QString &text);

} // namespace km
