#pragma once

// The colour fields of a slide show (background and text): colour words
// (German or English), "#" codes, colour numbers and names of the colour
// names table.

#include <QString>

namespace km {

// The field as normalised: German words to English, English words to
// colour numbers (anywhere in the text), a table name to its number, then
// upper case; a number becomes its "#RRGGBB" form. A text that is none of
// these stays as typed, in upper case ("hellblau" -> "HELL16711680").
QString DiaFarbfeld(const QString &feld);

// The colour as a page writes it: a "#" value lower-cased and padded with
// "0" at the end to 7 characters; anything else unchanged.
QString DiaSeitenfarbe(const QString &feld);

} // namespace km
