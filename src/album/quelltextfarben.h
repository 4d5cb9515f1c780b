#pragma once

// TextFiltern_QuelltexttagsDia: HTML source made readable for editing -
// one tag per line and each tag or text coloured by what it is. The result
// is data (the reworked text and its coloured ranges); the window applies
// it to its text field.

#include "album/seitenablauf.h"

#include <QColor>
#include <QList>
#include <QString>

namespace km {

enum class Quelltextart {
    Tag,     // grey Courier 10 pt: every other tag, comments of scripts
    Skript,  // red Courier 10 pt: script tags, style and script text
    Verweis, // blue Courier 14 pt: links, pictures, the "+++" comments
    Text,    // black bold Arial 12 pt: the text a reader sees
};

struct Quelltextformat
{
    QColor farbe;
    QString schrift;
    int punkte = 10;
    bool fett = false;
};
Quelltextformat QuelltextFormat(Quelltextart art);

struct QuelltextBereich
{
    qsizetype start = 0;
    qsizetype laenge = 0;
    Quelltextart art = Quelltextart::Tag;
};

struct QuelltextFarbung
{
    QString text;                     // "><" split into two lines, "<br" and "<p" on a new line
    QList<QuelltextBereich> bereiche; // in text order, not overlapping; the rest keeps the field's format
    bool abgebrochen = false;         // the abort check stopped it: the rest stays uncoloured
};

// Progress every 50 tags; the abort check once per tag.
QuelltextFarbung QuelltextFaerben(const QString &html, const Seitenablauf &ablauf = {});

} // namespace km
