#pragma once

// Pictures of a document live as resources beside its text. A piece of text
// moved into another document takes them along with this.

class QTextDocument;

namespace km {

// For every picture in ziel: its resources (the shown image and the raw
// bytes the RTF writer keeps) taken from quelle, where quelle has them.
void BilderUebernehmen(const QTextDocument &quelle, QTextDocument &ziel);

} // namespace km
