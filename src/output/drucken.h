#pragma once

// Printing a text: page by page into the rectangle inside the fixed
// margins, each page with the footer (date and time centred, "Seite N"
// at the right). The window prints to the printer, km3 to a PDF file;
// both go through here.

#include <QDateTime>
#include <QPointF>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QTextDocument;

namespace km {

// Margins in twips from the paper's edges.
struct Druckraender
{
    int links = 1200;
    int oben = 1000;
    int rechts = 1000;
    int unten = 1000;
};

// "Mo 14.12.2026 09:05h"
QString DruckFusszeile(const QDateTime &zeit);

// What the print question shows of the text: the first 300 characters, the
// 200 in front of the caret and, when the caret lies beyond the plain text,
// the number of positions without text (pictures).
QString DruckVorschau(const QString &klartext, int caret);

struct DruckErgebnis
{
    int seiten = 0;          // pages put on the device
    bool abgebrochen = false; // input was pending before a page
};

// Prints `doc` (left as it is; a copy is laid out) onto `geraet`.
// `versatz`: the printer's unprintable offsets in twips. `abbrechen` is
// asked before every page.
DruckErgebnis DokumentDrucken(const QTextDocument &doc, QPagedPaintDevice &geraet, const QDateTime &zeit,
                              const std::function<bool()> &abbrechen = {}, QPointF versatz = {},
                              const Druckraender &r = {});

} // namespace km
