/*
 * Finds repeated paragraphs in a character range of a QTextDocument and deletes or greys them, and
 * builds the messages around that command. A first pass walks the blocks, clips the first and last
 * to the range, keeps the text of each paragraph that counts in a set and collects the span of
 * each repeat. A second pass edits those spans in reverse order inside one edit block, so earlier
 * positions stay valid. Progress and abort are checked on every tenth paragraph walked.
 */
#include "texttools/doppelteabsaetze.h"

#include <QSet>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace km {

DoppelteErgebnis DoppelteAbsaetze(QTextDocument &doc, int von, int bis, bool entfernen, const QColor &grau,
                                  const std::function<void(int)> &fortschritt,
                                  const std::function<bool()> &abbrechen)
{
    DoppelteErgebnis e;
    e.neuesEnde = bis;
    struct Stelle
    {
        int a, e;
    };
    QList<Stelle> doppelt;
    QSet<QString> gesehen;
    int absaetze = 0;
    const QTextBlock erster = doc.findBlock(von);
    // gesamt is the number of blocks in the range, at least 1 so the later division is safe; bis -
    // 1 is used because bis itself lies outside the range.
    int gesamt = qMax(1, doc.findBlock(qMax(von, bis - 1)).blockNumber() - erster.blockNumber() + 1);
    for (QTextBlock b = erster; b.isValid() && b.position() <= bis; b = b.next()) {
        const int a = qMax(von, b.position());
        const int ende = qMin(bis, b.position() + b.length() - 1);
        // Skips a block with nothing in the range, and a block that starts before von when its one
        // position in the range is its own end, which holds only its line break.
        if (a > ende || (a == ende && b.position() < von))
            continue;
        const QString text = b.text().mid(a - b.position(), ende - a);
        if (++absaetze % 10 == 0) {
            if (fortschritt)
                fortschritt(qBound(10, 10 + 90 * absaetze / gesamt, 100));
            if (abbrechen && abbrechen()) {
                e.abgebrochen = true;
                break;
            }
        }
        if (text.isEmpty() || text == QLatin1String(" "))
            continue;
        if (!gesehen.contains(text)) {
            gesehen.insert(text);
            continue;
        }
        // A repetition is never the first paragraph: it has its line break before it.
        doppelt.append({a - 1, ende});
    }
    if (doppelt.isEmpty())
        return e;
    QTextCursor c(&doc);
    c.beginEditBlock();
    QTextCharFormat f;
    f.setForeground(grau);
    for (auto it = doppelt.crbegin(); it != doppelt.crend(); ++it) {
        c.setPosition(it->a);
        c.setPosition(it->e, QTextCursor::KeepAnchor);
        if (entfernen) {
            c.removeSelectedText();
            // Each removed span shortens the reported end by its length; greying leaves the end
            // unchanged.
            e.neuesEnde -= it->e - it->a;
        } else {
            c.mergeCharFormat(f);
        }
    }
    c.endEditBlock();
    e.anzahl = int(doppelt.size());
    return e;
}

QString DoppelteTitel(bool entfernen)
{
    return QStringLiteral("Kritzmappe3") + (entfernen ? QStringLiteral(" - doppelte Absätze entfernen")
                                                       : QStringLiteral(" - doppelte Absätze markieren"));
}

Frage DoppelteAlleFrage(bool entfernen)
{
    Frage f;
    f.titel = DoppelteTitel(entfernen);
    f.symbol = Symbol::Frage;
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.zeilen = {QStringLiteral("Ohne Auswahl?"), QString(), QStringLiteral("(Hinweis: In ein Textfeld klicken)"), QString(),
                QStringLiteral("Alle Absätze?")};
    return f;
}

Frage DoppelteArtFrage()
{
    Frage f;
    f.titel = QStringLiteral("Kritzmappe3");
    f.symbol = Symbol::Frage;
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.zeilen = {QStringLiteral("Ja = Doppelte Absätze entfernen"), QString(),
                QStringLiteral("Nein = Doppelte Absätze nur farblich markieren")};
    return f;
}

Frage KeineDoppeltenFrage(bool entfernen)
{
    Frage f;
    f.titel = DoppelteTitel(entfernen);
    f.symbol = Symbol::Information;
    f.zeilen = {QStringLiteral("Keine doppelten Absätze gefunden.")};
    return f;
}

} // namespace km
