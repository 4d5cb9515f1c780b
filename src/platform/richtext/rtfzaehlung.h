#pragma once

// What a rich-text document holds, counted: paragraphs, tables, rows and
// cells, list paragraphs by kind, pictures (km3 rtf-info, the corpus test).

#include <QString>

#include <map>

class QTextDocument;

namespace km {

struct RtfZaehlung
{
    int absaetze = 0;
    int tabellen = 0;   // nested tables count as well
    int zeilen = 0;
    int zellen = 0;     // as RTF writes them: each \clmgf/\clmrg and \clvmrg piece is a cell
    int bilder = 0;
    std::map<QString, int> listenAbsaetze; // German kind ("Aufzählung", "Zahlen", ...) -> paragraphs
};

RtfZaehlung RtfZaehlen(const QTextDocument &doc);

} // namespace km
