#pragma once

// A paragraph's indents as RTF and the edit control's properties count them
// (twips): \li the left edge of the text, \fi the first line against it.
// A list item stores them differently in the document: its level indents
// it already, and its marker stands in the hanging first line.

class QTextBlock;
class QTextBlockFormat;

namespace km::rtf {

struct Einzug
{
    long links = 0;  // \li
    long erste = 0;  // \fi
};

Einzug AbsatzEinzug(const QTextBlock &b);

// Sets f (the format of b) to the indents e.
void SetzeAbsatzEinzug(QTextBlockFormat &f, const QTextBlock &b, Einzug e);

} // namespace km::rtf
