/*
 * Holds the stepping logic of the full-screen slide-show window. It covers row navigation with or
 * without wrap-around and the mapping between a slider handle's pixel position and a row. It also
 * has the seconds counter that decides when the next picture is due and the zoom motion. The rest
 * is the choice and geometry of a wiping rectangle and a fade value that first rises and then
 * falls. Rows count from 1, and 0 means there are none.
 */
#include "album/diafensterlauf.h"

#include "album/diaeffekte.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace km {

namespace {

int imBereich(int zeile, int anzahl)
{
    // An out-of-range row counts as row 1 for the red-button checks.
    return zeile < 1 || zeile > anzahl ? 1 : zeile;
}

// One of the four zoom values: moves by 5 and turns at its bounds.
void zoomSchritt(int &wert, int &richtung, int grenze)
{
    // Moves by 5 and is clamped to the range between 0 and grenze; for grenze -1000 the range is
    // -1000..0, and reaching either end reverses the direction.
    wert += 5 * richtung;
    const int tief = std::min(0, grenze);
    const int hoch = std::max(0, grenze);
    if (wert >= hoch) {
        wert = hoch;
        richtung = -1;
    } else if (wert <= tief) {
        wert = tief;
        richtung = 1;
    }
}

} // namespace

int DiaZeileDanach(int zeile, int anzahl, bool umlauf)
{
    // No rows gives 0 in both directions.
    if (anzahl < 1)
        return 0;
    // An invalid row restarts at 1, whichever direction was asked for.
    if (zeile < 1 || zeile > anzahl)
        return 1;
    if (zeile < anzahl)
        return zeile + 1;
    // The last row either wraps to 1 or stays on itself.
    return umlauf ? 1 : anzahl;
}

int DiaZeileDavor(int zeile, int anzahl, bool umlauf)
{
    if (anzahl < 1)
        return 0;
    if (zeile < 1 || zeile > anzahl)
        return 1;
    if (zeile > 1)
        return zeile - 1;
    return umlauf ? anzahl : 1;
}

bool DiaDavorRot(int zeile, int anzahl, bool umlauf)
{
    // Without wrap-around the back button turns red on the first row, and an invalid row counts as
    // the first.
    return !umlauf && anzahl > 0 && imBereich(zeile, anzahl) == 1;
}

bool DiaDanachRot(int zeile, int anzahl, bool umlauf)
{
    return !umlauf && anzahl > 0 && imBereich(zeile, anzahl) == anzahl;
}

double DiaReglerSchritt(int leistenbreite, int griffbreite, int anzahl)
{
    // A zero step means there is no room or no rows, and DiaReglerZeile handles that case on its
    // own.
    if (anzahl < 1 || leistenbreite <= griffbreite)
        return 0;
    // For example a bar of 500 px, a 20 px handle and 48 rows give 480 / 48 = 10 px per row.
    return double(leistenbreite - griffbreite) / anzahl;
}

int DiaReglerPosition(int zeile, double schritt)
{
    // Row 3 at a step of 10 sits at 30 px.
    return static_cast<int>(std::nearbyint(zeile * schritt));
}

int DiaReglerZeile(int links, double schritt, int anzahl)
{
    if (anzahl < 1)
        return 0;
    // Without a step, any position right of 0 means the last row.
    if (!(schritt > 0))
        return links > 0 ? anzahl : 1;
    // At a step of 10, a position of 25 gives 2.5, which rounds to 2 in the default rounding mode,
    // and 35 gives 4; the result is then clamped to 1..anzahl.
    const double zeile = std::nearbyint(links / schritt); // half to even
    if (zeile < 1)
        return 1;
    if (zeile > anzahl)
        return anzahl;
    return static_cast<int>(zeile);
}

QString DiaReglerGriffText(int zeile, int anzahl)
{
    // The handle shows its number only up to 99 rows.
    return anzahl <= 99 && zeile > 0 ? QString::number(zeile) : QString();
}

QString DiaPositionText(int zeile, int anzahl, const QString &name)
{
    return QString::number(zeile) + QStringLiteral(" von ") + QString::number(anzahl) + QStringLiteral("  ") + name;
}

int DiaSekundenWert(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype n = 0;
    // Takes up to six leading digits: "12 Sek." reads as 12, "abc" as 0, and the largest value,
    // 999999, fits an int.
    while (n < t.size() && t.at(n).isDigit() && n < 6)
        ++n;
    return n == 0 ? 0 : t.left(n).toInt();
}

void DiaSekundenzaehler::neu(const QDateTime &jetzt)
{
    m_sekunde = jetzt.toSecsSinceEpoch();
    m_zaehler = 0;
}

bool DiaSekundenzaehler::takt(const QDateTime &jetzt)
{
    const qint64 s = jetzt.toSecsSinceEpoch();
    // Counts only when the wall-clock second changes, so several calls within one second count
    // once.
    if (s == m_sekunde)
        return false;
    m_sekunde = s;
    ++m_zaehler;
    return true;
}

bool DiaSekundenzaehler::faellig(int sekunden, bool eigenerUebergang)
{
    // The program's own transitions are due after exactly `sekunden` ticks and the web view's one
    // tick later; the counter restarts at 0 when due.
    const bool ja = eigenerUebergang ? m_zaehler >= sekunden : m_zaehler > sekunden;
    if (ja)
        m_zaehler = 0;
    return ja;
}

QString DiaSekundenzaehler::knopfText(int sekunden, bool eigenerUebergang) const
{
    return QString::number(m_zaehler) + (eigenerUebergang ? QStringLiteral("/") : QStringLiteral(" / ")) + QString::number(sekunden)
           + QStringLiteral(" Sek.");
}

void DiaZoom::schritt()
{
    zoomSchritt(m_links, m_rLinks, -1000);
    zoomSchritt(m_oben, m_rOben, -1000);
    zoomSchritt(m_breite, m_rBreite, 2000);
    zoomSchritt(m_hoehe, m_rHoehe, 2000);
}

QRect DiaZoom::rechteck(const QRect &basis, double dpi) const
{
    // Twips to pixels at 1440 per inch: for example -1000 twips at 96 dpi gives -66.67, which
    // rounds to -67 px.
    const auto px = [dpi](int twips) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); };
    return QRect(basis.x() + px(m_links), basis.y() + px(m_oben), basis.width() + px(m_breite), basis.height() + px(m_hoehe));
}

DiaWischer DiaWischerWaehlen(int effekt, QRandomGenerator &zufall)
{
    DiaWischer w;
    const auto farbe = [&zufall] { return QColor(zufall.bounded(256), zufall.bounded(256), zufall.bounded(256)); };
    // Only 31 and 32 draw a mode 0..4; every other effect keeps DiaWischer's default mode.
    if (effekt == 31 || effekt == kDiaNurBilder)
        w.modus = zufall.bounded(5);
    if (w.modus == 0) {
        // Effect 33 always wipes in near black, and the other mode-0 cases pick white or near
        // black with even odds.
        if (effekt == kDiaSchwarz)
            w.farbe = QColor(0, 0, 10);
        else
            w.farbe = zufall.bounded(2) == 0 ? QColor(Qt::white) : QColor(0, 0, 10);
    } else {
        w.farbe = farbe();
        // Modes 1 and 2 hide the picture half the time, and modes 3 and 4 always hide it.
        w.bildVerborgen = w.modus <= 2 ? zufall.bounded(2) == 0 : true;
    }
    return w;
}

QRect DiaWischerFlaeche(const DiaWischer &w, int schritt, const QSize &flaeche)
{
    const int b = flaeche.width();
    const int h = flaeche.height();
    // Each step is 1% of the area's side, and at least one pixel.
    const int db = std::max(1, b / 100);
    const int dh = std::max(1, h / 100);
    switch (w.modus) {
    case 1:
        // Modes 1 and 2 shrink from full size and never go below 1 px: a width of 800 at step 10
        // gives 800 - 80 = 720.
        return QRect(0, 0, std::max(1, b - schritt * db), h);
    case 2:
        return QRect(0, 0, b, std::max(1, h - schritt * dh));
    case 3:
        // Modes 3 and 4 grow from 1 px up to full size.
        return QRect(0, 0, std::min(b, 1 + schritt * db), h);
    case 4:
        return QRect(0, 0, b, std::min(h, 1 + schritt * dh));
    default:
        return QRect(0, 0, b, h);
    }
}

void DiaUeberblendung::start(bool vorwaerts)
{
    // Forward starts at 0, backward at 254, so a backward fade turns on its first tick.
    m_wert = vorwaerts ? 0 : 254;
    m_schritte = 0;
    m_fallend = false;
    m_laeuft = true;
}

bool DiaUeberblendung::takt()
{
    if (!m_laeuft)
        return false;
    ++m_schritte;
    if (!m_fallend) {
        m_wert += 5;
        // Rising from 0 reaches 255 after 51 ticks; takt reports true just once, at this turn.
        if (m_wert > 254) {
            m_fallend = true;
            return true;
        }
        return false;
    }
    // After the turn the value falls by 5 until it drops below 0, which stops the fade, and takt
    // returns false from then on.
    m_wert -= 5;
    if (m_wert < 0)
        m_laeuft = false;
    return false;
}

int DiaUeberblendung::deckkraft() const
{
    // Clamped because the value overshoots to 255..259 at the turn and below 0 at the end.
    return std::clamp(m_wert, 0, 255);
}

} // namespace km
