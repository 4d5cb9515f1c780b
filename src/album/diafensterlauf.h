#pragma once

// The rules of the full-screen slide-show window without the window:
// stepping through the rows, the position slider, the timed show counted in
// clock-second changes, the zoom movement and the wiper of the cross-fade.
// Rows are numbered from 1 as the window shows them; 0 means none.

#include <QColor>
#include <QDateTime>
#include <QRect>
#include <QString>

class QRandomGenerator;

namespace km {

// --- Stepping --------------------------------------------------------------

// The row after / before `zeile` in a list of `anzahl` rows. With `umlauf`
// (the program's own effects) the ends wrap around, else they are hard
// stops. 0 for an empty list; a row outside the list counts as row 1.
int DiaZeileDanach(int zeile, int anzahl, bool umlauf);
int DiaZeileDavor(int zeile, int anzahl, bool umlauf);

// The "Datei davor" / "Datei danach" buttons turn red on the first / last
// row while the ends are hard stops.
bool DiaDavorRot(int zeile, int anzahl, bool umlauf);
bool DiaDanachRot(int zeile, int anzahl, bool umlauf);

// --- Position slider -------------------------------------------------------

// The step per row: (bar width - handle width) / rows; 0 when there is no
// row or no room.
double DiaReglerSchritt(int leistenbreite, int griffbreite, int anzahl);
// The handle's left edge for a row: row x step.
int DiaReglerPosition(int zeile, double schritt);
// The row a released handle selects: left / step rounded half to even,
// beyond the left end row 1, beyond the right end the last row; 0 for an
// empty list. Never divides by zero.
int DiaReglerZeile(int links, double schritt, int anzahl);
// The handle's caption: the row number while the list has at most 99 rows.
QString DiaReglerGriffText(int zeile, int anzahl);
// The label beside it: row + " von " + rows + two blanks + file name.
QString DiaPositionText(int zeile, int anzahl, const QString &name);

// --- Timed show ------------------------------------------------------------

// Seconds from the seconds field: its leading whole number (0 without one).
int DiaSekundenWert(const QString &text);

// The counter of the timed show: it counts changes of the clock second.
class DiaSekundenzaehler
{
public:
    // Starts over (the next clock second counts as the first change).
    void neu(const QDateTime &jetzt);
    // Called by the window's timer. True when the clock second changed
    // since the last call (the counter went up).
    bool takt(const QDateTime &jetzt);
    int zaehler() const { return m_zaehler; }
    // Is the next picture due? Web effects: when the counter exceeds the
    // seconds; the program's own effects: when it reaches them. The
    // counter restarts then.
    bool faellig(int sekunden, bool eigenerUebergang);
    // The seconds button: counter + " / " + seconds + " Sek." (web effects)
    // or counter + "/" + seconds + " Sek." (own effects).
    QString knopfText(int sekunden, bool eigenerUebergang) const;

private:
    qint64 m_sekunde = -1;
    int m_zaehler = 0;
};

// --- Zoom movement (effect 29) ---------------------------------------------

// Each tick moves left and top by 5 twips between their base and 1000
// twips less, and width and height by 5 twips between their base and 2000
// twips more; each reverses at its own bounds, all starting positive.
class DiaZoom
{
public:
    void neu() { *this = DiaZoom(); }
    void schritt();
    // The offsets in twips from the base rectangle.
    int links() const { return m_links; }   // 0 .. -1000
    int oben() const { return m_oben; }
    int breite() const { return m_breite; } // 0 .. 2000
    int hoehe() const { return m_hoehe; }
    // The base rectangle moved by the offsets at `dpi` dots per inch.
    QRect rechteck(const QRect &basis, double dpi) const;

private:
    int m_links = 0, m_oben = 0, m_breite = 0, m_hoehe = 0;
    int m_rLinks = 1, m_rOben = 1, m_rBreite = 1, m_rHoehe = 1;
};

// --- Wiper of the cross-fade -----------------------------------------------

struct DiaWischer
{
    int modus = 0;            // 0 full panel, 1/2 shrinking width/height, 3/4 growing width/height
    QColor farbe;
    bool bildVerborgen = true; // the panel's copy of the picture is hidden
};

// The wiper of a new picture: effects 29, 30 and 33 mode 0, 31 and 32 a
// random mode 0..4. Mode 0: near-black (0, 0, 10) for 33, else white or
// near-black at random. Modes 1 and 2: a random colour, the picture copy
// hidden in half of the cases. Modes 3 and 4: a random colour.
DiaWischer DiaWischerWaehlen(int effekt, QRandomGenerator &zufall);

// The panel after `schritt` steps of the fade in an area of the given
// size: modes 1/2 shrink by 1/100 of the area per step (not below 1),
// modes 3/4 grow from 1 by 1/100 per step up to the full size.
QRect DiaWischerFlaeche(const DiaWischer &w, int schritt, const QSize &flaeche);

// The fade's opacity 0..255: forward steps start at 0, backward at 254;
// +5 per tick until it passes 254, then the picture is handed over and it
// falls by 5 per tick until it is below 0.
class DiaUeberblendung
{
public:
    void start(bool vorwaerts);
    // One tick. Returns true on the tick that hands the picture over.
    bool takt();
    bool laeuft() const { return m_laeuft; }
    bool uebergeben() const { return m_fallend; }
    int deckkraft() const;   // clamped to 0..255
    int schritte() const { return m_schritte; }
    void stopp() { m_laeuft = false; }

private:
    int m_wert = 0;
    int m_schritte = 0;
    bool m_fallend = false;
    bool m_laeuft = false;
};

} // namespace km
