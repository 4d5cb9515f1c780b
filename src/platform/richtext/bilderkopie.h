#pragma once

// Pictures of a document live as resources beside its text. A piece of text
// moved into another document takes them along with this.

class QTextDocument;

namespace km {

// For every picture in stueck: its resources (the shown image and the raw
// bytes the RTF writer keeps) from quelle into ziel, where quelle has them.
// stueck is the smaller of the two documents (the piece that moves), so the
// cost follows the piece, not the document it goes into or comes from.
void BilderUebernehmen(const QTextDocument &stueck, const QTextDocument &quelle, QTextDocument &ziel);

} // namespace km
