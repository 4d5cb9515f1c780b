#include "documents/absatzausschnitt.h"

#include "platform/richtext/bilderkopie.h"
#include "platform/richtext/rtf.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace km {

namespace {

bool istUmbruch(QChar c)
{
    return c == QChar(0x2029) || c == QChar(0x2028) || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

bool istSatzzeichen(QChar c)
{
    return QStringView(u",;:.?!").contains(c);
}

// From p backwards while the character before it passes; stops at grenze.
template<typename F>
int rueckwaerts(const QTextDocument &doc, int p, int grenze, F passt)
{
    while (p > grenze && passt(doc.characterAt(p - 1)))
        --p;
    return p;
}

} // namespace

Absatzausschnitt Ausschnitt(QTextDocument &doc, int von, int bis)
{
    const int max = std::max(0, doc.characterCount() - 1);
    bis = std::clamp(bis, 0, max);
    von = std::clamp(von, 0, bis);
    Absatzausschnitt a;
    a.von = von;
    a.bis = bis;
    if (von == bis)
        return a;
    QTextCursor c(&doc);
    c.setPosition(von);
    c.setPosition(bis, QTextCursor::KeepAnchor);
    a.text = c.selectedText();
    a.text.replace(QChar(0x2029), QLatin1Char('\n'));
    a.text.replace(QChar(0x2028), QLatin1Char('\n'));
    // Only the piece is written: a copy of it in a document of its own, so
    // that the cost does not grow with the size of the whole document.
    QTextDocument stueck;
    stueck.setDefaultFont(doc.defaultFont());
    QTextCursor(&stueck).insertFragment(QTextDocumentFragment(c));
    BilderUebernehmen(stueck, doc, stueck);
    a.rtf = RtfSchreiben(stueck, 0, stueck.characterCount() - 1);
    return a;
}

Absatzausschnitt AbsatzAmCursor(QTextDocument &doc, int selStart, int selLaenge)
{
    const int max = std::max(0, doc.characterCount() - 1);
    const int start = std::clamp(selStart, 0, max);
    const int ende = std::clamp(selStart + std::max(0, selLaenge), start, max);
    const int grenze = std::max(0, start - kAbsatzRueckgriff);
    int von = rueckwaerts(doc, start, grenze, [](QChar c) { return !istUmbruch(c); });
    if (von == ende)
        von = rueckwaerts(doc, start, grenze, [](QChar c) { return !istSatzzeichen(c); });
    return Ausschnitt(doc, von, ende);
}

} // namespace km
