#pragma once

// HTML to plain text ("Einfügen 4 ohne <HTML-Tags>", km3 html-to-text).
//
// A pure function: the body of the page, tags turned into line breaks,
// list bullets, rules and link addresses, the named character references of
// Latin-1 replaced by their characters. One pass over the input, so pasted
// text of any size converts in linear time. Line breaks in the result are
// "\n".

#include <QString>

namespace km {

QString HTMLNurText(const QString &html, const QString &bildVorlage = QString());

// The character of a named reference ("auml" -> "ä"); a null QChar when the
// name is not in the table. Names are case-sensitive.
QChar htmlZeichenReferenz(QStringView name);

} // namespace km
