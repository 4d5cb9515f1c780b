/*
 * Turns the stored window settings into a pixel rectangle on one screen. Stored twips are
 * converted at the logical DPI. A switched-off position gives a fixed default size at the screen's
 * corner, and a negative left edge means maximised.
 */
#include "platform/fensterplatz.h"

#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QtGlobal>

#include <cmath>

namespace km {

int twipsZuPixel(long long twips, double dpi)
{
    // Rounds to the nearest pixel: 12000 twips at 96 DPI is 12000 * 96 / 1440 = 800 pixels, and
    // 1440 twips at 96 DPI is 96.
    return int(std::llround(double(twips) * dpi / 1440.0));
}

long long pixelZuTwips(int pixel, double dpi)
{
    // A DPI of zero or less gives 0 instead of dividing by it.
    return dpi > 0 ? std::llround(double(pixel) * 1440.0 / dpi) : 0;
}

Fensterplatz fensterplatzBerechnen(const SettingsStore &store, const QRect &bildschirm, double dpi)
{
    Fensterplatz p;
    const int standard = twipsZuPixel(12000, dpi);
    if (optionZahl(store, QStringLiteral("FensterPositionEinschalten")) == 0) {
        p.rechteck = QRect(bildschirm.left(), bildschirm.top(), standard, standard);
        return p;
    }
    const long long links = optionZahl(store, QStringLiteral("FensterPosLinks"));
    if (links < 0) {
        p.maximiert = true;
        p.rechteck = bildschirm;
        return p;
    }
    int x = twipsZuPixel(links, dpi);
    int y = twipsZuPixel(optionZahl(store, QStringLiteral("FensterPosOben")), dpi);
    int b = twipsZuPixel(optionZahl(store, QStringLiteral("FensterPosRechts")), dpi);
    int h = twipsZuPixel(optionZahl(store, QStringLiteral("FensterPosUnten")), dpi);
    // A zero or negative size would leave an invisible window.
    if (b < 100)
        b = standard;
    if (h < 100)
        h = standard;
    // The window is first shifted to fit and then clamped at 0, so one wider than the screen
    // starts at its left edge: width 1000 on an 800-wide screen gives x = -200, then 0.
    if (x + b > bildschirm.width())
        x = bildschirm.width() - b;
    if (y + h > bildschirm.height())
        y = bildschirm.height() - h;
    x = qMax(0, x);
    y = qMax(0, y);
    p.rechteck = QRect(bildschirm.left() + x, bildschirm.top() + y, b, h);
    return p;
}

} // namespace km
