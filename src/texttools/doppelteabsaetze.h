#pragma once

// "DoppelteAbsaetze": every further occurrence of a paragraph already seen
// in the range is removed (with the line break before it) or greyed. The
// paragraphs seen are kept in a hash, so long texts take linear time.

#include "base/dialoge.h"

#include <QColor>

#include <functional>

class QTextDocument;

namespace km {

struct DoppelteErgebnis
{
    int anzahl = 0;           // repetitions removed or greyed
    int neuesEnde = 0;        // end of the range afterwards
    bool abgebrochen = false;
};

// The paragraphs of [von, bis) (the first and the last as far as they lie
// in the range); empty paragraphs and a single blank never count. The
// first paragraph takes part as the first occurrence of its text.
// `fortschritt` hears 10..100 every 10 paragraphs; `abbrechen` true stops.
DoppelteErgebnis DoppelteAbsaetze(QTextDocument &doc, int von, int bis, bool entfernen, const QColor &grau,
                                  const std::function<void(int)> &fortschritt = {},
                                  const std::function<bool()> &abbrechen = {});

// Title of the messages: product + " - doppelte Absätze entfernen" / "markieren".
QString DoppelteTitel(bool entfernen);
// "Ohne Auswahl?" ... "Alle Absätze?" (OK/Abbrechen).
Frage DoppelteAlleFrage(bool entfernen);
// "Ja = Doppelte Absätze entfernen" / "Nein = ... nur farblich markieren".
Frage DoppelteArtFrage();
// "Keine doppelten Absätze gefunden." (information).
Frage KeineDoppeltenFrage(bool entfernen);

} // namespace km
