#pragma once

// "2p kleiner" / "2p größer": every font-size control word of an RTF
// fragment one step down or up. The RTF is read as control words (a "\fs"
// that is escaped text or the start of a longer word such as "\fswiss"
// stays), and every size stays between 1 and 1638 points.

#include "base/dialoge.h"

#include <QString>

#include <functional>

namespace km {

// RTF sizes are half-points: 1 point and 1638 points.
inline constexpr int kKleinsteHalbpunkte = 2;
inline constexpr int kGroessteHalbpunkte = 3276;

struct Groessenschritt
{
    QString rtf;             // the fragment with the new sizes
    int geaendert = 0;       // control words changed
    bool abgebrochen = false; // pending input stopped the scan (what was changed stays)
};

// Adds `halbpunkte` (-2 or +2) to the value of every "\fsN". `abbrechen`
// is asked now and then; true stops the scan.
Groessenschritt GroesseSchritt(const QString &rtf, int halbpunkte, const std::function<bool()> &abbrechen = {});

// Does the fragment hold a picture ("\pic", letter case ignored)?
bool MitBild(const QString &rtf);

// "Auswahl bitte ohne Bild bzw. unsichtbare Strebe. Abbruch." (information).
Frage GroesseBildFrage();

} // namespace km
