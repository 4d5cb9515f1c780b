#pragma once

// What applying a window design puts on the window, decided without the
// window: the background and line pictures, the flat colour, whether the
// picture buttons and LEDs show, and the error-list entry when the user's
// background picture is too large. Also the checks of the design menu.

#include "base/dialoge.h"

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QString>

#include <optional>

namespace km {

class SettingsStore;

struct DesignPlan
{
    int nummer = 1;            // the design applied (0 or 23 become 1)
    bool bild = false;         // a picture design (2 to 13)
    QImage hintergrund;        // picture designs: the tiled background (may be null)
    QImage linie;              // the separator line picture
    QColor farbe;              // flat designs: the colour of window and backdrops
    bool knoepfe = false;      // picture buttons and LEDs shown
    QString knopfschluessel;   // "GRAU", "GELB", "HOLZRAHMEN"
    QString fehler;            // entry for the error list ("" = none)
};

// The plan of design `nummer` with the settings "FHINTERGRUNDBILD" and
// "FarbeAndere" of `store`.
DesignPlan DesignPlanen(int nummer, const SettingsStore &store);

// The palette a window takes for plan `p`, starting from `basis`: the
// tiled picture (frames shaded from its mean colour) or the flat colour;
// design 1 gives the desktop's own colours back.
QPalette DesignPalette(const DesignPlan &p, QPalette basis);

// The plan of the file manager and the folder search window
// ("DesignDIRizadeduEinAus"): 0 their own aluminium picture, 1 the main
// window's design.
DesignPlan ZweitfensterPlan(const SettingsStore &store);

// A stored colour value (blue high, red low) as a colour; values with the
// top bit set name a desktop colour, given as the button-face colour.
QColor DesignFarbe(long long wert);

// "Anderes Hintergrundbild...": the open dialog in the folder of the stored
// picture with its name preset.
DateiFrage HintergrundbildFrage(const QString &gespeichert);

// "Anderes Hintergrundbild...": the refusal of a picture file that is too
// large, or nothing when it may be used.
std::optional<Frage> HintergrundbildAblehnung(const QString &pfad, long long groesse);

} // namespace km
