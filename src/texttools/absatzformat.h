#pragma once

// Paragraph commands of the font formats: "Linkszug" / "Rechtszug" (the
// left indent by 500 twips), and the bullet switch "Punkte".

#include "base/dialoge.h"

#include <QString>
#include <QVariant>

namespace km {

inline constexpr int kZugTwips = 500;
inline constexpr int kPunkteEinzugTwips = 200;

// Left indent 500 twips less; 0 when that is 0 or less.
int Linkszug(int einzugTwips);
// Left indent 500 twips more; 0 once it reaches the area's width.
int Rechtszug(int einzugTwips, int breiteTwips);

enum class Punkteschritt { Gemischt, Aus, An };
// From the selection's bullet state (null = mixed): what "Punkte" does.
Punkteschritt PunkteSchritt(const QVariant &bullet);
// "Gemischte Auswahl. ..." with the bullet entry's caption in the title.
Frage PunkteGemischtFrage(const QString &beschriftung);

} // namespace km
