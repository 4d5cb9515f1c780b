#pragma once

// F9 and the toolbar word "Striche": double quotation marks around the
// selection (leading and trailing blanks and line ends stay outside), or
// the marks of the selection taken out.

#include "base/dialoge.h"

#include <QString>

class QTextCursor;

namespace km {

// Asked when the selection already holds a double quotation mark:
// Ja = add, Nein = remove, Abbrechen. With a hint when it holds an apostrophe.
Frage AnfuehrungsFrage(const QString &text);

// Puts a pair of marks around the selected text without its outer blanks;
// without a selection (or only blanks) a pair at the caret. The position
// the caret goes to: after the closing mark, or between an inserted pair.
int AnfuehrungszeichenSetzen(QTextCursor &auswahl);

// Takes every double quotation mark out of the selection; the selection
// covers what is left. The number taken out.
int AnfuehrungszeichenEntfernen(QTextCursor &auswahl);

} // namespace km
