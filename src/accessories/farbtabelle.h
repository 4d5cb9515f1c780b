#pragma once

// The table of named web colours and the conversions between the four
// colour notations of the program:
//   colour number  red + 256 * green + 65536 * blue, in decimal ("255" = red)
//   "#" code       "#" + two hex digits each of red, green, blue
//   RGB text       "RGB(255,0,0)" (the table writes "RGB(255, 0, 0)")
//   name           a web colour name

#include <QList>
#include <QString>

#include <optional>

namespace km {

struct Farbzeile
{
    QString name;  // "aliceblue"; "Gray" and "Tan" with a capital letter
    QString code;  // "#f0f8ff" (lower case)
    qint64 wert = 0;   // 16775408
    QString rgb;   // "RGB(240, 248, 255)"
};

// The 145 rows in alphabetical order.
const QList<Farbzeile> &Farbtabelle();

// The forms a lookup can give.
enum class Farbform { Name = 1, Code = 2, Wert = 3, Rgb = 4 };

// The row that `schluessel` names: its name (letter case ignored), its "#"
// code, its colour number or its RGB text (blanks and letter case ignored).
// The first matching row wins; nullptr when no row matches.
const Farbzeile *FarbeSuchen(const QString &schluessel);
// The row's text in the wanted form ("" when no row matches).
QString FarbeNachschlagen(const QString &schluessel, Farbform form);

// Conversions. A text that is not a colour gives 0 (black).
// "#FF0000" -> 255: six digits are read as red, green, blue; other lengths
// are read as one hexadecimal number as they stand.
qint64 CodeZuWert(const QString &code);
// 255 -> "#FF0000" (upper case).
QString WertZuCode(qint64 wert);
// 255 -> "RGB(255,0,0)".
QString WertZuRgb(qint64 wert);
// "RGB(255, 0, 0)" -> 255; blanks, "RGB", "(" and ")" are removed and the
// rest split at ",". Components beyond 255 count as 255.
qint64 RgbZuWert(const QString &rgb);
int Rotanteil(qint64 wert);
int Gruenanteil(qint64 wert);
int Blauanteil(qint64 wert);

// Strict readers for callers that must tell a colour from other text (the
// command line): nullopt when the text is not a colour of that notation.
std::optional<qint64> CodeLesen(const QString &text);   // "#" + 6 hex digits
std::optional<qint64> WertLesen(const QString &text);   // 0 .. 16777215
std::optional<qint64> RgbLesen(const QString &text);    // three numbers 0..255

// A number above 16777215 names a system colour of the desktop by its low
// 24 bits (0 scroll bar, 5 window, 8 window text, 15 button face ...); its
// current colour number is returned. Other numbers are returned unchanged.
qint64 FarbwertAufloesen(qint64 wert);

} // namespace km
