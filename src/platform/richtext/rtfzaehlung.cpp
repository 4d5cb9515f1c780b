// Counting the content of a document.

#include "platform/richtext/rtfzaehlung.h"

#include "platform/richtext/rtftabelle.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace km {

namespace {

// Styles not listed here, such as disc, circle or square bullets, all fall into "Aufzählung".
QString listenArt(QTextListFormat::Style s)
{
    switch (s) {
    case QTextListFormat::ListDecimal: return QStringLiteral("Zahlen");
    case QTextListFormat::ListLowerAlpha: return QStringLiteral("Kleinbuchstaben");
    case QTextListFormat::ListUpperAlpha: return QStringLiteral("Großbuchstaben");
    case QTextListFormat::ListLowerRoman: return QStringLiteral("römisch klein");
    case QTextListFormat::ListUpperRoman: return QStringLiteral("römisch groß");
    default: return QStringLiteral("Aufzählung");
    }
}

// Walks the frame tree depth-first, so tables nested inside cells or other frames are found too;
// rows and cell pieces are summed over every table piece.
void tabellenZaehlen(RtfZaehlung &z, const QTextFrame *f)
{
    for (const QTextFrame *kind : f->childFrames()) {
        if (const auto *t = qobject_cast<const QTextTable *>(kind)) {
            if (!rtf::nachbarStueck(*t, true))
                ++z.tabellen; // a further piece of a long table is the same table
            z.zeilen += t->rows();
            for (int r = 0; r < t->rows(); ++r)
                z.zellen += int(rtf::zeilenStuecke(*t, r).size());
        }
        tabellenZaehlen(z, kind);
    }
}

} // namespace

RtfZaehlung RtfZaehlen(const QTextDocument &doc)
{
    RtfZaehlung z;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // Blocks for which rtf::istFuge holds count neither as paragraphs nor as list paragraphs
        // or pictures.
        if (rtf::istFuge(b))
            continue;
        ++z.absaetze;
        if (const QTextList *l = b.textList())
            ++z.listenAbsaetze[listenArt(l->format().style())];
        // Fragment length rather than one per fragment, since adjacent image characters with the
        // same format can share one fragment.
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                z.bilder += it.fragment().length();
    }
    // The block walk above already covers paragraphs inside table cells; this pass only adds
    // table, row and cell counts.
    tabellenZaehlen(z, doc.rootFrame());
    return z;
}

} // namespace km
