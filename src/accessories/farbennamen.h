#pragma once

// The logic of the colour names window (FarbenNamen): the grid of table
// colours and user slots, its filters, the four fields under it and the
// converter. The window (accessories/ui/farbennamenfenster) draws the cells
// and forwards the user's input here.

#include <QList>
#include <QString>

namespace km {

class SettingsStore;

// Section and key of the window's memory in the settings store.
QString FarbenNamenAbschnitt(); // "Recent_FarbenNamen"

// k x k cells, k = (square root of the table's rows, rounded) + 1 = 13.
int FarbgitterSeite();
inline constexpr int kErsterNutzerplatz = 146;
inline constexpr int kLetzterNutzerplatz = 169;
inline constexpr qint64 kNutzerplatzVorgabe = 16777215; // white

struct Farbzelle
{
    int nummer = 0;        // 1 .. 169, row by row
    qint64 wert = 0;       // colour number
    QString name;          // tooltip: the table name, or "Farbtopf > re. Maustaste"
    QString code;          // tag: "#" code (the table's lower case; user slots upper case)
    bool nutzer = false;   // one of the 24 user slots
};

// The cells in number order: 1 to 145 the table, 146 to 169 the user slots
// with their stored colours.
QList<Farbzelle> Farbzellen(const SettingsStore &store);
// Stores the colour of a user slot under "Recent_FarbenNamen" + number.
bool NutzerplatzSpeichern(SettingsStore &store, int nummer, qint64 wert);
// The colour passed into and chosen in the window ("Recent_FarbenNamen").
qint64 GewaehlteFarbe(const SettingsStore &store, qint64 vorgabe = 0);
bool GewaehlteFarbeSpeichern(SettingsStore &store, qint64 wert);

// The field whose text filters the grid.
enum class Farbfilter { Name, Code, Wert };
// Name: the cell's name contains the text; Code: its "#" code contains the
// text without "#"; Wert (value and RGB field): its colour number in decimal
// contains the text. Letter case is ignored; an empty text shows all cells.
bool FarbzelleSichtbar(const Farbzelle &zelle, Farbfilter feld, const QString &text);

// The four fields under the grid.
struct Farbfelder
{
    QString name;
    QString code;  // upper case
    QString wert;
    QString rgb;

    bool operator==(const Farbfelder &) const = default;
};

Farbfelder FelderAusZelle(const Farbzelle &zelle);
// The table name whose "#" code is that colour's ("" when none).
QString TabellennameVon(qint64 wert);

// How the name field shows the picked colour.
enum class Schriftfarbe { Weiss, Schwarz, Grau };
struct Namensfeldstil
{
    qint64 hintergrund = 0;
    Schriftfarbe schrift = Schriftfarbe::Schwarz;
    bool klein = false;  // 8 pt for the user slots' "Farbtopf" text
};
Namensfeldstil NamensfeldStil(qint64 wert, const QString &code, const QString &name);

// Caption of the sample button for a picked cell ("17 >").
QString MusterBeschriftung(int nummer);

// The converter: the field the user typed in gives the other fields. The
// "#" field is read without "#" and padded with "0" at the end to six
// digits; a text that is not a colour gives 0 (black).
Farbfelder AusCodeUmrechnen(const QString &code);
Farbfelder AusWertUmrechnen(const QString &wert);
Farbfelder AusRgbUmrechnen(const QString &rgb);
// The "#" field as shown after the converter is switched off: "#" + six
// upper-case digits of the colour it names.
QString CodeNormalisieren(const QString &code);

} // namespace km
