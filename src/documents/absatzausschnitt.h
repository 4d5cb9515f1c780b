#pragma once

// What a typing snapshot of the paragraph undo store takes from a document:
// the paragraph at the caret, never the whole document.

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace km {

struct Absatzausschnitt
{
    int von = 0;
    int bis = 0;
    QByteArray rtf;   // the characters [von, bis) as RTF
    QString text;     // the same as plain text ("\n" for every break)
};

// The backward search for the start of a snapshot goes at most this far.
inline constexpr int kAbsatzRueckgriff = 30000;

// The selection (selStart, selLaenge) of a control, extended backwards from
// its start over every character that is not a paragraph or line break, so
// that it reaches the start of the paragraph. When that holds no text (the
// caret right after a break), it reaches back instead to the nearest of
// ",;:.?!" - across breaks. Neither search goes further back than
// kAbsatzRueckgriff characters.
Absatzausschnitt AbsatzAmCursor(QTextDocument &doc, int selStart, int selLaenge);

// The characters [von, bis) of doc (a pasted range).
Absatzausschnitt Ausschnitt(QTextDocument &doc, int von, int bis);

} // namespace km
