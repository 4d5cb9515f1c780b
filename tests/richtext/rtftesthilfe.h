/*
 * Turns the visible content of a QTextDocument into plain strings so rich-text tests can compare
 * two documents with QCOMPARE and read the difference. beschreibung gives one line per paragraph
 * from absatzText and one per run of equal character format from zeichenText, while
 * listenStruktur, sichtbarerText and tabellen each describe only lists, text or tables. Lengths in
 * pixels are multiplied by 15 and rounded, giving the twips the table description names. pngBytes
 * makes small PNG pictures for documents that contain images. All helpers are free inline
 * functions with no shared state.
 */
#pragma once

// Helpers shared by the rich-text tests: readable descriptions of what a
// document shows, so that two documents can be compared.

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <QTextTable>

#include "platform/richtext/absatzeinzug.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/rtfparser.h"

#include "platform/richtext/rtfparser.h"

namespace km::test {

// Unset family and size show as the document's default font.
inline QString zeichenText(const QTextCharFormat &f, const QFont &standard = QFont())
{
    QStringList t;
    // A picture is described only by its size, and the function returns early, so font attributes
    // set on an image format never show.
    if (f.isImageFormat()) {
        const QTextImageFormat im = f.toImageFormat();
        t << QStringLiteral("bild %1x%2").arg(qRound(im.width() * 15)).arg(qRound(im.height() * 15));
        return t.join(QLatin1Char(' '));
    }
    const QStringList fam = f.property(QTextFormat::FontFamilies).toStringList();
    t << (fam.isEmpty() ? standard.family() : fam.first());
    // The point size is doubled and rounded, giving half-points: 12 pt shows as "24", 10.5 pt as
    // "21".
    t << QString::number(qRound((f.fontPointSize() > 0 ? f.fontPointSize() : standard.pointSizeF()) * 2));
    // Any weight from DemiBold up counts as bold, so a DemiBold run and a Bold run describe the
    // same.
    if (f.fontWeight() >= QFont::DemiBold)
        t << QStringLiteral("b");
    if (f.fontItalic())
        t << QStringLiteral("i");
    if (f.fontUnderline())
        t << QStringLiteral("ul");
    if (f.fontStrikeOut())
        t << QStringLiteral("strike");
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        t << QStringLiteral("super");
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        t << QStringLiteral("sub");
    // Colours show only when set explicitly, so an inherited default colour does not make two runs
    // differ.
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        t << QStringLiteral("cf") + f.foreground().color().name();
    if (f.hasProperty(QTextFormat::BackgroundBrush))
        t << QStringLiteral("bg") + f.background().color().name();
    if (f.isAnchor())
        t << QStringLiteral("link=") + f.anchorHref();
    if (f.boolProperty(rtf::kVersteckt))
        t << QStringLiteral("versteckt");
    return t.join(QLatin1Char(' '));
}

inline QString absatzText(const QTextBlock &b)
{
    const QTextBlockFormat f = b.blockFormat();
    QStringList t;
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    // Right is tested before centre and justify, and anything else, including no alignment set,
    // counts as left.
    t << ((a & Qt::AlignRight) ? QStringLiteral("r") : (a & Qt::AlignHCenter) ? QStringLiteral("c")
                                                     : (a & Qt::AlignJustify) ? QStringLiteral("j")
                                                                               : QStringLiteral("l"));
    const auto tw = [](double px) { return QString::number(qRound(px * 15)); };
    const rtf::Einzug e = rtf::AbsatzEinzug(b);
    // The indents from AbsatzEinzug are printed unconverted, unlike the margins and tabs that go
    // through tw.
    if (e.links)
        t << QStringLiteral("li%1").arg(e.links);
    if (f.rightMargin())
        t << QStringLiteral("ri") + tw(f.rightMargin());
    if (e.erste)
        t << QStringLiteral("fi%1").arg(e.erste);
    if (f.topMargin())
        t << QStringLiteral("sb") + tw(f.topMargin());
    if (f.bottomMargin())
        t << QStringLiteral("sa") + tw(f.bottomMargin());
    for (const QTextOption::Tab &tab : f.tabPositions())
        t << QStringLiteral("tx") + tw(tab.position);
    // The list part carries style, indent level and the item's marker text as the list would
    // display it.
    if (QTextList *l = b.textList())
        t << QStringLiteral("liste%1/%2:%3").arg(int(l->format().style())).arg(l->format().indent()).arg(l->itemText(b));
    return t.join(QLatin1Char(' '));
}

// One line per paragraph and one per run: the whole visible content.
inline QStringList beschreibung(const QTextDocument &doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        out << QStringLiteral("P[") + absatzText(b) + QLatin1Char(']');
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (fr.isValid())
                out << QStringLiteral("  ") + zeichenText(fr.charFormat(), doc.defaultFont()) + QStringLiteral(": ") + fr.text();
        }
    }
    // merge runs of equal format that Qt happened to split
    QStringList merged;
    for (const QString &l : out) {
        // Only two consecutive run lines can merge, so a paragraph line in between keeps runs of
        // different paragraphs apart.
        if (!merged.isEmpty() && l.startsWith(QLatin1String("  ")) && merged.last().startsWith(QLatin1String("  "))) {
            const int a = int(merged.last().indexOf(QLatin1String(": ")));
            const int b = int(l.indexOf(QLatin1String(": ")));
            // Lines merge when everything before ": " is equal: "  Arial 24: Hal" and "  Arial 24:
            // lo" become "  Arial 24: Hallo". A picture line never joins the line before it.
            if (merged.last().left(a) == l.left(b) && !l.contains(QStringLiteral("bild "))) {
                merged.last() += l.mid(b + 2);
                continue;
            }
        }
        merged << l;
    }
    return merged;
}

// The lists: per paragraph "-" or list number (in order of appearance),
// level, style, the item's number from the first one, text around the
// number and a bullet other than the style's own.
inline QString listenStruktur(const QTextDocument &doc)
{
    QList<const QTextList *> listen;
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextList *l = b.textList();
        if (!l) {
            out << QStringLiteral("-");
            continue;
        }
        // Lists are numbered by first appearance, so two documents match even when Qt stores their
        // lists in another order.
        if (!listen.contains(l))
            listen << l;
        const QTextListFormat f = l->format();
        // itemNumber counts from zero, so with kListeStart 3 the second item shows as 4; without
        // the property the first item is 1.
        const int start = f.hasProperty(rtf::kListeStart) ? f.intProperty(rtf::kListeStart) : 1;
        QString t = QStringLiteral("L%1:%2:%3:%4").arg(listen.indexOf(l)).arg(f.indent()).arg(int(f.style()))
                        .arg(start + l->itemNumber(b));
        // Prefix and suffix appear only when set, so a list with the style's default marker text
        // shows no extra field.
        if (f.hasProperty(QTextFormat::ListNumberPrefix) || f.hasProperty(QTextFormat::ListNumberSuffix))
            t += QStringLiteral(":%1#%2").arg(f.numberPrefix(), f.numberSuffix());
        if (f.hasProperty(rtf::kListeZeichen))
            t += QStringLiteral(":") + f.stringProperty(rtf::kListeZeichen);
        out << t;
    }
    return out.join(QLatin1Char('|'));
}

// Visible text: paragraphs and line breaks as "\n", a table row as
// "cell\tcell\n", pictures as nothing.
inline QString sichtbarerText(const QTextDocument &doc)
{
    QString t = DokumentText(doc);
    // Removes the object replacement character Qt puts where a picture sits, so pictures add
    // nothing to the text.
    t.remove(QChar(0xFFFC));
    return t;
}

// The tables of a document in the order they start, nested ones included:
// size, placement, column widths (twips) and every cell with its span and format.
inline QStringList tabellen(const QTextDocument &doc)
{
    QStringList out;
    // QTextCursor needs a non-const document, but the cursor only moves and reads, so the
    // const_cast leaves the document unchanged.
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    QList<QTextTable *> gesehen;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        c.setPosition(b.position());
        // currentTable gives the innermost table at the block, so a nested table is found when the
        // walk reaches its own blocks.
        QTextTable *t = c.currentTable();
        // Every cell block of a table leads back to it; the seen list keeps each table to one
        // description.
        if (!t || gesehen.contains(t))
            continue;
        gesehen.append(t);
        const QTextTableFormat tf = t->format();
        QStringList breiten;
        for (const QTextLength &l : tf.columnWidthConstraints())
            breiten << QString::number(qRound(l.rawValue() * 15));
        int tiefe = 0;
        // Parent frames are counted up to the root: a top-level table has depth 1, a table inside
        // a cell of it depth 2.
        for (QTextFrame *f = t->parentFrame(); f; f = f->parentFrame())
            ++tiefe;
        out << QStringLiteral("T%1 %2x%3 links=%4 abstand=%5 ausr=%6 breiten=%7")
                   .arg(tiefe).arg(t->rows()).arg(t->columns())
                   .arg(tf.property(rtf::kTabelleLinks).toInt()).arg(tf.property(rtf::kTabelleAbstand).toInt())
                   .arg(int(tf.alignment() & Qt::AlignHorizontal_Mask)).arg(breiten.join(QLatin1Char(',')));
        for (int r = 0; r < t->rows(); ++r)
            for (int k = 0; k < t->columns(); ++k) {
                const QTextTableCell z = t->cellAt(r, k);
                // For a merged cell cellAt returns the same cell at every covered position; only
                // its top-left position is listed, once.
                if (z.row() != r || z.column() != k)
                    continue;
                const QTextTableCellFormat f = z.format().toTableCellFormat();
                QString s = QStringLiteral("  %1,%2 %3x%4").arg(r).arg(k).arg(z.rowSpan()).arg(z.columnSpan());
                if (f.boolProperty(rtf::kZelleHVerbund))
                    s += QStringLiteral(" stuecke");
                if (f.hasProperty(QTextFormat::BackgroundBrush))
                    s += QStringLiteral(" bg") + f.background().color().name();
                if (f.verticalAlignment() != QTextCharFormat::AlignNormal)
                    s += QStringLiteral(" v%1").arg(int(f.verticalAlignment()));
                const QTextFormat::Property seiten[4] = {QTextFormat::TableCellTopBorder, QTextFormat::TableCellLeftBorder,
                                                         QTextFormat::TableCellBottomBorder, QTextFormat::TableCellRightBorder};
                // Borders are listed in the fixed order top, left, bottom, right, and only those
                // the cell sets.
                for (QTextFormat::Property p : seiten)
                    if (f.hasProperty(p))
                        s += QStringLiteral(" rand%1").arg(qRound(f.doubleProperty(p) * 15));
                out << s;
            }
    }
    return out;
}

inline QByteArray pngBytes(int w, int h, QRgb farbe)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(farbe);
    // A black diagonal makes the picture non-uniform: a 3x2 image gets black pixels at (0,0) and
    // (1,1).
    for (int i = 0; i < std::min(w, h); ++i)
        img.setPixel(i, i, qRgb(0, 0, 0));
    QByteArray d;
    // The PNG is written into the returned byte array through the buffer, so no file is needed.
    QBuffer buf(&d);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return d;
}

} // namespace km::test
