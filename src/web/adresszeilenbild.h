#pragma once

// How the address line shows its text: the state lamp left of it, the red
// text of an unsaved note, the key part drawn bold blue, and whether the
// line feeds the visited pages (web page only).

#include <QString>

#include <functional>

namespace km {

struct Adresszeilenlage
{
    QString text;
    bool webseite = false;      // the main window shows the web page
    QString buch;               // the note document
    bool veraendert = false;    // the note has unsaved changes
    bool sperreAn = false;      // Internet lock on
    bool fremd = false;         // the foreign address check is true
    std::function<bool(const QString &)> istDatei;
};

struct Adresszeilenbild
{
    QString lampe;              // "ICONLEDDATEI", "ICONLEDNEU", ...
    bool rot = false;           // the text red instead of black
    qsizetype schluesselAnfang = -1; // the key part (bold blue); -1 = none
    qsizetype schluesselLaenge = 0;
    // Web page: go on with the visited-pages entry and the site icon (the
    // lamp then only says what shows when no icon comes).
    bool besuchteSeite = false;
};

Adresszeilenbild AdresszeileBild(const Adresszeilenlage &l);

} // namespace km
