#pragma once

// The 22 window designs: twelve picture designs, one with the user's own
// background picture and nine flat colours.

#include <QList>
#include <QString>

#include <optional>

namespace km {

struct Design
{
    int nummer = 1;
    QString text;         // menu caption
    QString bild;         // picture key ("GRAU", "JEANS", ..., "FHINTERGRUNDBILD", "FANDERE")
    // The flat colour as the stored colour value (blue high, red low);
    // empty for picture designs, for design 1 (the menu-bar colour) and for
    // design 22 (the setting "FarbeAndere").
    std::optional<int> farbe;
};

const QList<Design> &Designs();
// 1..22; anything else gives design 1.
const Design &DesignNr(int nummer);
// Ctrl+F5: the next design, 22 wraps to 1.
int NaechstesDesign(int nummer);

// Designs 2 to 13 lay a picture over the window.
bool IstBilddesign(int nummer);
// Picture designs without picture buttons and LEDs (5, 12, 13).
bool DesignOhneKnoepfe(const QString &bild);
// Key of the button pictures: "GRAU" for GRAU and ROSA, "HOLZRAHMEN" for
// HOLZRAHMEN, "GELB" for all others.
QString DesignKnopfschluessel(const QString &bild);

// The user's background picture may have at most this many bytes.
inline constexpr qint64 kHintergrundbildHoechstGroesse = 2000000;

} // namespace km
