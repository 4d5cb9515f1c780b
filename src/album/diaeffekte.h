#pragma once

// The transition effects of the full-screen slide-show window: 0 to 28 are
// drawn by the web view from the generated page, 29 to 33 by the program
// itself as a cross-fade. The web view has no page-exit transitions; the
// page carries the old line for the record and an equivalent CSS
// animation with which the new picture enters.

#include <QString>
#include <QStringList>

namespace km {

inline constexpr int kDiaEffekte = 34;         // 0 .. 33
inline constexpr int kDiaEffektVorgabe = 33;   // "DiaFensterÜbergangseffekt"
inline constexpr int kDiaSekundenVorgabe = 4;  // "DiaFensterDauerSekunden"
inline constexpr int kDiaEigenerUebergang = 29; // from here on drawn by the program
inline constexpr int kDiaZufallsEffekt = 23;
inline constexpr int kDiaOhneEffekt = 28;
inline constexpr int kDiaZoom = 29;
inline constexpr int kDiaNurBilder = 32;
inline constexpr int kDiaSchwarz = 33;

// The description of an effect ("" outside 0..33).
QString DiaEffektText(int effekt);
// A picker row: two-digit number + ". " + description ("07. Aufroll-...").
QString DiaEffektZeile(int effekt);
// Rows shown bold in the picker (23, 24, 27, 29, 30, 31).
bool DiaEffektFett(int effekt);
// 29 .. 33: the program cross-fades; 0 .. 28: the web view's page.
bool DiaEigenerUebergang(int effekt);
// A stored value outside 0..33 (or no number) reads as the default 33.
int DiaEffektLesen(const QString &gespeichert);

// The old page-exit line of an effect 0..27 ("" for 28 and the program's
// own effects).
QString DiaSeitenausgangZeile(int effekt);

// The CSS that stands in for the page-exit transition of effect 0..27: a
// style block animating the page's picture as it enters. `zufall` is the
// effect 0..22 that 23 and 27 show (drawn by the caller). "" for 28 and
// for 29..33.
QStringList DiaEffektStil(int effekt, int zufall);
// How long that animation runs, in seconds (0 for none).
int DiaEffektDauer(int effekt);

} // namespace km
