#pragma once

// Window positions are stored in twips (1/1440 inch); on screen
// px = twips * logical DPI / 1440. Placement of the main window from the
// settings, without widgets.

#include <QRect>

namespace km {

class SettingsStore;

int twipsZuPixel(long long twips, double dpi);
long long pixelZuTwips(int pixel, double dpi);

struct Fensterplatz
{
    bool maximiert = false;
    QRect rechteck; // in pixels, screen coordinates
};

// "FensterPositionEinschalten" 0: normal at the screen's top left, 12000 x
// 12000 twips. Otherwise "FensterPosLinks" negative: maximised; else the
// stored rectangle, shifted so that its right and bottom edges are on the
// screen, but never to the left of or above the screen's top left corner
// (a window larger than the screen keeps its title bar reachable).
Fensterplatz fensterplatzBerechnen(const SettingsStore &store, const QRect &bildschirm, double dpi);

} // namespace km
