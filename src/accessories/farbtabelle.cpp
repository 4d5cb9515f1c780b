/*
 * Holds the built-in table of 145 named colours and the conversions between its four forms: name,
 * '#' code, colour number and RGB text. A colour number keeps red in the lowest byte, green in the
 * next and blue in the third, so a '#RRGGBB' code is read with its byte pairs reversed. The
 * readers come in two strengths: CodeLesen, WertLesen and RgbLesen refuse malformed text with
 * nullopt, while CodeZuWert and RgbZuWert fall back to 0 or clamp. Numbers outside 0..0xffffff are
 * system colour indexes, which FarbwertAufloesen turns into the current palette before a code or
 * RGB text is made.
 */
#include "accessories/farbtabelle.h"

#include "settings/optionen.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace km {

namespace {

// One raw table row: lower-case name and six hex digits without '#', both string literals.
struct Roh
{
    const char *name;
    const char *code;
};

// The named web colours without salmon and sandybrown; "Gray" and "Tan"
// keep the capital letter of the old table.
constexpr Roh kRoh[] = {
    {"aliceblue", "f0f8ff"}, {"antiquewhite", "faebd7"}, {"aqua", "00ffff"}, {"aquamarine", "7fffd4"},
    {"azure", "f0ffff"}, {"beige", "f5f5dc"}, {"bisque", "ffe4c4"}, {"black", "000000"},
    {"blanchedalmond", "ffebcd"}, {"blue", "0000ff"}, {"blueviolet", "8a2be2"}, {"brown", "a52a2a"},
    {"burlywood", "deb887"}, {"cadetblue", "5f9ea0"}, {"chartreuse", "7fff00"}, {"chocolate", "d2691e"},
    {"coral", "ff7f50"}, {"cornflowerblue", "6495ed"}, {"cornsilk", "fff8dc"}, {"crimson", "dc143c"},
    {"cyan", "00ffff"}, {"darkblue", "00008b"}, {"darkcyan", "008b8b"}, {"darkgoldenrod", "b8860b"},
    {"darkgray", "a9a9a9"}, {"darkgreen", "006400"}, {"darkgrey", "a9a9a9"}, {"darkkhaki", "bdb76b"},
    {"darkmagenta", "8b008b"}, {"darkolivegreen", "556b2f"}, {"darkorange", "ff8c00"}, {"darkorchid", "9932cc"},
    {"darkred", "8b0000"}, {"darksalmon", "e9967a"}, {"darkseagreen", "8fbc8f"}, {"darkslateblue", "483d8b"},
    {"darkslategray", "2f4f4f"}, {"darkslategrey", "2f4f4f"}, {"darkturquoise", "00ced1"}, {"darkviolet", "9400d3"},
    {"deeppink", "ff1493"}, {"deepskyblue", "00bfff"}, {"dimgray", "696969"}, {"dimgrey", "696969"},
    {"dodgerblue", "1e90ff"}, {"firebrick", "b22222"}, {"floralwhite", "fffaf0"}, {"forestgreen", "228b22"},
    {"fuchsia", "ff00ff"}, {"gainsboro", "dcdcdc"}, {"ghostwhite", "f8f8ff"}, {"gold", "ffd700"},
    {"goldenrod", "daa520"}, {"Gray", "808080"}, {"green", "008000"}, {"greenyellow", "adff2f"},
    {"grey", "808080"}, {"honeydew", "f0fff0"}, {"hotpink", "ff69b4"}, {"indianred", "cd5c5c"},
    {"indigo", "4b0082"}, {"ivory", "fffff0"}, {"khaki", "f0e68c"}, {"lavender", "e6e6fa"},
    {"lavenderblush", "fff0f5"}, {"lawngreen", "7cfc00"}, {"lemonchiffon", "fffacd"}, {"lightblue", "add8e6"},
    {"lightcoral", "f08080"}, {"lightcyan", "e0ffff"}, {"lightgoldenrodyellow", "fafad2"}, {"lightgray", "d3d3d3"},
    {"lightgreen", "90ee90"}, {"lightgrey", "d3d3d3"}, {"lightpink", "ffb6c1"}, {"lightsalmon", "ffa07a"},
    {"lightseagreen", "20b2aa"}, {"lightskyblue", "87cefa"}, {"lightslategray", "778899"}, {"lightslategrey", "778899"},
    {"lightsteelblue", "b0c4de"}, {"lightyellow", "ffffe0"}, {"lime", "00ff00"}, {"limegreen", "32cd32"},
    {"linen", "faf0e6"}, {"magenta", "ff00ff"}, {"maroon", "800000"}, {"mediumaquamarine", "66cdaa"},
    {"mediumblue", "0000cd"}, {"mediumorchid", "ba55d3"}, {"mediumpurple", "9370db"}, {"mediumseagreen", "3cb371"},
    {"mediumslateblue", "7b68ee"}, {"mediumspringgreen", "00fa9a"}, {"mediumturquoise", "48d1cc"},
    {"mediumvioletred", "c71585"}, {"midnightblue", "191970"}, {"mintcream", "f5fffa"}, {"mistyrose", "ffe4e1"},
    {"moccasin", "ffe4b5"}, {"navajowhite", "ffdead"}, {"navy", "000080"}, {"oldlace", "fdf5e6"},
    {"olive", "808000"}, {"olivedrab", "6b8e23"}, {"orange", "ffa500"}, {"orangered", "ff4500"},
    {"orchid", "da70d6"}, {"palegoldenrod", "eee8aa"}, {"palegreen", "98fb98"}, {"paleturquoise", "afeeee"},
    {"palevioletred", "db7093"}, {"papayawhip", "ffefd5"}, {"peachpuff", "ffdab9"}, {"peru", "cd853f"},
    {"pink", "ffc0cb"}, {"plum", "dda0dd"}, {"powderblue", "b0e0e6"}, {"purple", "800080"},
    {"red", "ff0000"}, {"rosybrown", "bc8f8f"}, {"royalblue", "4169e1"}, {"saddlebrown", "8b4513"},
    {"seagreen", "2e8b57"}, {"seashell", "fff5ee"}, {"sienna", "a0522d"}, {"silver", "c0c0c0"},
    {"skyblue", "87ceeb"}, {"slateblue", "6a5acd"}, {"slategray", "708090"}, {"slategrey", "708090"},
    {"snow", "fffafa"}, {"springgreen", "00ff7f"}, {"steelblue", "4682b4"}, {"Tan", "d2b48c"},
    {"teal", "008080"}, {"thistle", "d8bfd8"}, {"tomato", "ff6347"}, {"turquoise", "40e0d0"},
    {"violet", "ee82ee"}, {"wheat", "f5deb3"}, {"white", "ffffff"}, {"whitesmoke", "f5f5f5"},
    {"yellow", "ffff00"}, {"yellowgreen", "9acd32"},
};

// Value of one hex digit in either case, -1 for any other character.
int hexZiffer(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Hexadecimal digits as one number; nullopt for anything else or overflow.
std::optional<qint64> hexZahl(QStringView t)
{
    // At most eight digits keep the result below 2^32, far from the qint64 limit; an empty text is
    // no number.
    if (t.isEmpty() || t.size() > 8)
        return std::nullopt;
    qint64 z = 0;
    for (QChar c : t) {
        const int d = hexZiffer(c);
        if (d < 0)
            return std::nullopt;
        z = z * 16 + d;
    }
    return z;
}

// Drops every whitespace character, inner ones too, so 'Alice Blue' compares as 'AliceBlue'.
QString ohneLeerzeichen(const QString &t)
{
    QString r;
    r.reserve(t.size());
    for (QChar c : t)
        if (!c.isSpace())
            r += c;
    return r;
}

// Two upper-case hex digits, zero-padded: 10 gives '0A'. Callers pass masked bytes, so no wider
// value arrives.
QString zweiStellen(int v)
{
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}

// The numbers of an RGB text, or nullopt when it is not three numbers.
std::optional<QList<qint64>> rgbTeile(const QString &rgb)
{
    // 'RGB', '(' and ')' are removed wherever they stand, so 'rgb( 12 , 3,4 )' gives 12, 3, 4; a
    // negative or non-numeric part, or a count other than three, gives nullopt. Parts above 255
    // pass here and are judged by the caller.
    QString t = ohneLeerzeichen(rgb);
    t.remove(QStringLiteral("RGB"), Qt::CaseInsensitive);
    t.remove(QLatin1Char('('));
    t.remove(QLatin1Char(')'));
    const QStringList teile = t.split(QLatin1Char(','));
    if (teile.size() != 3)
        return std::nullopt;
    QList<qint64> z;
    for (const QString &s : teile) {
        bool ok = false;
        const qint64 v = s.toLongLong(&ok);
        if (!ok || v < 0)
            return std::nullopt;
        z << v;
    }
    return z;
}

} // namespace

const QList<Farbzeile> &Farbtabelle()
{
    // Built once on first use; the returned reference, and pointers into it from FarbeSuchen, stay
    // valid for the rest of the run. Example: coral 'ff7f50' gives value 5275647 and 'RGB(255,
    // 127, 80)'.
    static const QList<Farbzeile> tabelle = [] {
        QList<Farbzeile> t;
        t.reserve(int(std::size(kRoh)));
        for (const Roh &r : kRoh) {
            Farbzeile z;
            z.name = QString::fromLatin1(r.name);
            z.code = QLatin1Char('#') + QString::fromLatin1(r.code);
            z.wert = CodeZuWert(z.code);
            // This RGB text has a blank after each comma, unlike WertZuRgb's.
            z.rgb = QStringLiteral("RGB(%1, %2, %3)").arg(Rotanteil(z.wert)).arg(Gruenanteil(z.wert)).arg(Blauanteil(z.wert));
            t << z;
        }
        return t;
    }();
    return tabelle;
}

const Farbzeile *FarbeSuchen(const QString &schluessel)
{
    // Each row is tried in table order and the first hit wins: name ignoring case, '#' code in
    // lower case, decimal value, or RGB text without blanks in lower case. A code without '#'
    // matches no code, and an empty or blank key finds nothing.
    const QString k = ohneLeerzeichen(schluessel).toLower();
    if (k.isEmpty())
        return nullptr;
    for (const Farbzeile &z : Farbtabelle()) {
        if (k == z.name.toLower() || k == z.code || k == QString::number(z.wert)
            || k == ohneLeerzeichen(z.rgb).toLower())
            return &z;
    }
    return nullptr;
}

QString FarbeNachschlagen(const QString &schluessel, Farbform form)
{
    const Farbzeile *z = FarbeSuchen(schluessel);
    if (!z)
        return QString();
    switch (form) {
    case Farbform::Name:
        return z->name;
    case Farbform::Code:
        return z->code;
    case Farbform::Wert:
        return QString::number(z->wert);
    case Farbform::Rgb:
        return z->rgb;
    }
    return QString();
}

qint64 CodeZuWert(const QString &code)
{
    // One leading '#' is dropped; a six-digit code is reordered from RRGGBB to BBGGRR before
    // parsing, so '#ff7f50' becomes 0x507fff. Other lengths are parsed as they stand, and invalid
    // text gives 0.
    QString t = code.trimmed();
    if (t.startsWith(QLatin1Char('#')))
        t.remove(0, 1);
    if (t.size() == 6)
        t = t.mid(4, 2) + t.mid(2, 2) + t.left(2);
    return hexZahl(t).value_or(0);
}

QString WertZuCode(qint64 wert)
{
    // System colour numbers are resolved first, so the code shows the palette colour; digits are
    // upper case.
    const qint64 w = FarbwertAufloesen(wert);
    return QLatin1Char('#') + zweiStellen(Rotanteil(w)) + zweiStellen(Gruenanteil(w)) + zweiStellen(Blauanteil(w));
}

QString WertZuRgb(qint64 wert)
{
    const qint64 w = FarbwertAufloesen(wert);
    return QStringLiteral("RGB(%1,%2,%3)").arg(Rotanteil(w)).arg(Gruenanteil(w)).arg(Blauanteil(w));
}

qint64 RgbZuWert(const QString &rgb)
{
    // Parts above 255 are clamped rather than refused, and the 'rgb(' prefix is optional; a
    // malformed text gives 0, black.
    const auto teile = rgbTeile(rgb);
    if (!teile)
        return 0;
    return Farbnummer(int(qMin<qint64>(teile->at(0), 255)), int(qMin<qint64>(teile->at(1), 255)),
                      int(qMin<qint64>(teile->at(2), 255)));
}

int Rotanteil(qint64 wert)
{
    // Red is the lowest byte; bits above the third byte never reach any component.
    return int(wert & 0xff);
}

int Gruenanteil(qint64 wert)
{
    return int((wert >> 8) & 0xff);
}

int Blauanteil(qint64 wert)
{
    return int((wert >> 16) & 0xff);
}

std::optional<qint64> CodeLesen(const QString &text)
{
    const QString t = text.trimmed();
    // Only '#' plus exactly six hex digits after trimming passes; the value comes from CodeZuWert
    // with its byte swap.
    if (t.size() != 7 || !t.startsWith(QLatin1Char('#')) || !hexZahl(QStringView(t).mid(1)))
        return std::nullopt;
    return CodeZuWert(t);
}

std::optional<qint64> WertLesen(const QString &text)
{
    const QString t = text.trimmed();
    // Eight digits bound the text before toLongLong; QChar::isDigit also accepts non-ASCII digits,
    // hence the extra code-point test; signs and inner blanks fail.
    if (t.isEmpty() || t.size() > 8)
        return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    const qint64 v = t.toLongLong();
    // Above 0xffffff, 16777215, FarbwertAufloesen would treat the number as a system colour index.
    if (v > 0xffffff)
        return std::nullopt;
    return v;
}

std::optional<qint64> RgbLesen(const QString &text)
{
    // Stricter than RgbZuWert: the text must start with 'rgb(' once blanks are removed, and any
    // part above 255 refuses the whole text.
    if (!ohneLeerzeichen(text).startsWith(QLatin1String("rgb("), Qt::CaseInsensitive))
        return std::nullopt;
    const auto teile = rgbTeile(text);
    if (!teile)
        return std::nullopt;
    for (qint64 v : *teile)
        if (v > 255)
            return std::nullopt;
    return Farbnummer(int(teile->at(0)), int(teile->at(1)), int(teile->at(2)));
}

qint64 FarbwertAufloesen(qint64 wert)
{
    // Plain colour numbers pass unchanged; all else, negatives included, is taken as a system
    // colour index.
    if (wert >= 0 && wert <= 0xffffff)
        return wert;
    // The system colours by their old index, mapped onto the desktop palette.
    static constexpr QPalette::ColorRole kRollen[] = {
        QPalette::Button,          // 0 scroll bar
        QPalette::Window,          // 1 desktop
        QPalette::Highlight,       // 2 active title
        QPalette::Window,          // 3 inactive title
        QPalette::Window,          // 4 menu
        QPalette::Base,            // 5 window
        QPalette::Shadow,          // 6 window frame
        QPalette::WindowText,      // 7 menu text
        QPalette::Text,            // 8 window text
        QPalette::HighlightedText, // 9 title text
        QPalette::Window,          // 10 active border
        QPalette::Window,          // 11 inactive border
        QPalette::Dark,            // 12 application work space
        QPalette::Highlight,       // 13 selection
        QPalette::HighlightedText, // 14 selected text
        QPalette::Button,          // 15 button face
        QPalette::Mid,             // 16 button shadow
        QPalette::PlaceholderText, // 17 grey text
        QPalette::ButtonText,      // 18 button text
        QPalette::WindowText,      // 19 inactive title text
        QPalette::Light,           // 20 button highlight
        QPalette::Shadow,          // 21 dark shadow
        QPalette::Midlight,        // 22 light edge
        QPalette::ToolTipText,     // 23 tooltip text
        QPalette::ToolTipBase,     // 24 tooltip background
    };
    // The low three bytes give the index: -1 gives 16777215, beyond the 25 roles, so it falls back
    // to Button; 16777224 gives index 8, window text.
    const qint64 index = wert & 0xffffff;
    const QPalette::ColorRole rolle = index < qint64(std::size(kRollen)) ? kRollen[index] : QPalette::Button;
    QColor c(240, 240, 240); // without a window system: the old desktop's light grey
    // Without a QGuiApplication instance, including when no application exists, the light grey
    // above stands; otherwise the active palette's colour for that role is used.
    if (qobject_cast<const QGuiApplication *>(QCoreApplication::instance()))
        c = QGuiApplication::palette().color(QPalette::Active, rolle);
    return Farbnummer(c.red(), c.green(), c.blue());
}

} // namespace km
