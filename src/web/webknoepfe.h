#pragma once

// The web page's button row and its pop-up menu "MenuWeb": captions,
// tooltips, the tint a pressed button gets, the reload question and the
// command rows the web page registers.

#include "app/befehlstabelle.h"
#include "base/dialoge.h"

#include <QList>
#include <QString>

namespace km {

// The eleven buttons by index (Index 0 opens "MenuWeb", 10 the find dialog).
enum class Webknopf {
    Menue = 0,
    StartseiteImProgramm = 1,
    Zurueck = 2,
    Stopp = 3,
    Vor = 4,
    Merken = 5,
    Liste = 6,
    NeuEinlesen = 7,
    Startseite = 8,
    Suchmaschine = 9,
    SuchenInSeite = 10,
};
inline constexpr int kWebknoepfe = 11;

struct WebknopfText
{
    QString text;
    QString tipp;
    QString tag;   // buttons 1 and 9: what the hover tooltip names
};
WebknopfText WebknopfBeschriftung(Webknopf k);

// Tooltip of button 1 or 9 while the mouse is over it: the setting's value,
// "= " and the button's tag.
QString WebknopfHoverTipp(const QString &einstellung, const QString &tag);

// The two switches right of the buttons.
QString InternetSperreTipp();
QString AdressSicherungTipp();

// After a button's action: the pressed button's tint and the location
// remembered for the next press.
struct Knopftoenung
{
    enum Farbe { Hellgruen, Hellrot, Hervorhebung };
    Farbe farbe = Hellrot;
    QString gemerkt;
};
// `ort`: the view's location now, `gemerkt`: the one remembered at the
// previous press, `vorher`: the location before this press.
Knopftoenung KnopfToenung(const QString &ort, const QString &gemerkt, const QString &vorher);

// Reload when the address line differs from the location: Ja = location,
// Nein = address line, Abbrechen preselected.
Frage NeuEinlesenFrage(const QString &produkt, const QString &ort, const QString &zeile);

// "Seite merken": the text of the question.
Frage SeiteMerkenFrage(const QString &adresse, const QString &titel, const QString &frage);

// The registered start page: question, success and failure notes.
Frage StartseiteFrage(const QString &anzeige);
Frage StartseiteGeaendert(const QString &anzeige);
Frage StartseiteFehler(const QString &anzeige);

// A settings line to delete through a link of our own pages.
Frage ZeileLoeschenLeer(const QString &produkt, const QString &koerper);
Frage ZeileLoeschenFrage(const QString &produkt, const QString &koerper);

// The command rows of the web page: the entries of "MenuWeb" and the
// keys and words that reach the page.
QList<Befehl> WebBefehle();

} // namespace km
