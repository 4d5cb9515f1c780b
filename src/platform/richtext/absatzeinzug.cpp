/*
 * Converts a paragraph's indents between RTF twips (\li, \fi) and the pixel margins Qt keeps in
 * the block format. A list's level indent is added in when reading and taken out when writing. For
 * list items, a negative first-line indent is kept in a custom property rather than in textIndent.
 */
#include "platform/richtext/absatzeinzug.h"

#include "platform/richtext/rtfparser.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <cmath>

namespace km::rtf {

namespace {

double stufe(const QTextBlock &b)
{
    const QTextList *l = b.textList();
    // A list level counts as indent: level 2 with an indentWidth of 40 px adds 80 px.
    return l ? l->format().indent() * b.document()->indentWidth() : 0.0;
}

long twips(double px)
{
    return std::lround(px * 15.0);
}

} // namespace

Einzug AbsatzEinzug(const QTextBlock &b)
{
    const QTextBlockFormat f = b.blockFormat();
    Einzug e;
    e.links = twips(f.leftMargin() + stufe(b));
    e.erste = twips(f.textIndent());
    // The custom property is read only when textIndent is 0, which is how SetzeAbsatzEinzug leaves
    // a list item with a hanging first line.
    if (!e.erste && b.textList() && f.hasProperty(kListeHaengend))
        e.erste = f.intProperty(kListeHaengend);
    return e;
}

void SetzeAbsatzEinzug(QTextBlockFormat &f, const QTextBlock &b, Einzug e)
{
    // The level indent is taken out, so leftMargin holds only the rest: \li 1500 at level 1 with
    // 40 px per level gives 100 - 40 = 60 px.
    f.setLeftMargin(e.links / 15.0 - stufe(b));
    if (b.textList() && e.erste < 0) {
        f.setTextIndent(0);
        f.setProperty(kListeHaengend, int(e.erste));
    } else {
        f.setTextIndent(e.erste / 15.0);
        f.clearProperty(kListeHaengend);
    }
}

} // namespace km::rtf
