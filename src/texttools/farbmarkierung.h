#pragma once

// Colour marking: the two colour bars' built-in palettes and their stored
// colours, colouring every occurrence of a text in a range, and the
// captions the bars show about the selection.

#include "base/dialoge.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QTextDocument;

namespace km {

class SettingsStore;

inline constexpr int kFarbknoepfe = 20;

enum class Farbleiste {
    Text,        // "Textfarbe" (foreground), section "Recent_Farbmarkierungen"
    Hintergrund, // "Textmarkierer" (background), section "Recent_FarbmarkierungenHG"
};

// Highlighter modes (TextmarkierungHGAn).
enum class Markiermodus { Einfuegen = 0, Entfernen = 1, Neutral = 2 };

// A button's colour: nullopt = none (the button shows the button face).
using Knopffarbe = std::optional<QColor>;

// The built-in colours of the 20 buttons of a bar.
QList<Knopffarbe> EingebautePalette(Farbleiste leiste);
// "1" .. "19" for indices 0 .. 18, "+" for 19.
QString KnopfBeschriftung(int index);

QString FarbAbschnitt(Farbleiste leiste);
// "Recent" + two-digit index.
QString FarbSchluessel(int index);

// Colour number (red + 256 * green + 65536 * blue) <-> colour.
QColor FarbeAusNummer(long long nummer);
long long NummerAusFarbe(const QColor &farbe);

// The palette a bar shows when it opens. Text colour bar: button 0 keeps
// its built-in colour; for 1 .. 19 a stored colour wins, otherwise 1 .. 16
// keep theirs and 17 .. 19 are empty; what results is stored. Only when no
// button had a stored colour, the older keys "Farbmarkierung00" ..
// "Farbmarkierung19" of "Optionen" are taken over once (and deleted).
// Highlighter bar: a stored colour for each of 0 .. 19, else the built-in one.
QList<Knopffarbe> PaletteLaden(SettingsStore &store, Farbleiste leiste);
// A colour chosen for a button, under "Recent" + index.
void KnopffarbeSpeichern(SettingsStore &store, Farbleiste leiste, int index, const QColor &farbe);
// "S": the bar's section is deleted; the built-in palette.
QList<Knopffarbe> PaletteZuruecksetzen(SettingsStore &store, Farbleiste leiste);

// Colours every occurrence of `text` (letter case counting) in [von, bis)
// of doc; the search always moves on past a match. The number coloured.
int VorkommenFaerben(QTextDocument &doc, int von, int bis, const QString &text, const QColor &farbe,
                     const std::function<bool()> &abbrechen = {});

// Whole when shorter than `grenze` characters, else the first `vorn`,
// " <...> " and the last `hinten`.
QString TextKuerzen(const QString &text, int grenze, int vorn, int hinten);

// The text colour bar's caption after MarkierungFaerben: "Markierung: " or
// "In Markierung: " (with a search text) and what was coloured.
QString FaerbenBeschriftung(const QString &suchtext, const QString &auswahl, bool auswahlLeer, int anzahl);
// The highlighter's caption: "Ohne Markierung" or the shortened selection.
QString MarkiererBeschriftung(const QString &auswahl);

// The text colour bar's title and the highlighter's.
QString TextfarbeTitel();
QString MarkiererTitel();

// "S" of the text colour bar and of the highlighter (OK/Abbrechen).
Frage ZuruecksetzenFrage(Farbleiste leiste);
// "?" of the text colour bar (Ja/Nein/Abbrechen) and of the highlighter (information).
Frage FarbeHilfeFrage();
Frage MarkiererHilfeFrage();

} // namespace km
