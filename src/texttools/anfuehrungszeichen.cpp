/*
 * Adds or strips straight double quotation marks in a QTextCursor selection, and builds the
 * question asked when the selection already holds one. Setting trims blanks, line ends and
 * paragraph ends from both ends of the selected text before placing the marks. Both edit functions
 * work through a second cursor inside one edit block, so each change undoes as one step, and then
 * move the caller's cursor.
 */
#include "texttools/anfuehrungszeichen.h"

#include <QTextCursor>
#include <QTextDocument>

namespace km {

namespace {

const QChar kZeichen = QLatin1Char('"');

// Blanks, line ends and paragraph ends stay outside the marks.
bool rand(QChar c)
{
    // QTextCursor::selectedText reports paragraph breaks as U+2029 and line breaks as U+2028, so
    // both count as blanks here.
    return c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0x2029)
        || c == QChar(0x2028);
}

} // namespace

Frage AnfuehrungsFrage(const QString &text)
{
    Frage f;
    f.titel = QStringLiteral("Kritzmappe3");
    f.symbol = Symbol::Frage;
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.zeilen = {QStringLiteral("Anführungsstriche ''...'' im markierten Text gefunden"), QString(), QString()};
    if (text.contains(QLatin1Char('\'')))
        f.zeilen << QString()
                 << QStringLiteral("Hinweis = 'Einzelstriche' gefunden. '' Zwei Einzelstriche sind ähnlich, aber "
                                   "ungleich zu Anführungsstriche \".")
                 << QString() << QString();
    f.zeilen << QStringLiteral("Ja = Anführungszeichen hinzufügen") << QString()
             << QStringLiteral("Nein = Anführungszeichen entfernen");
    return f;
}

int AnfuehrungszeichenSetzen(QTextCursor &auswahl)
{
    QTextDocument &doc = *auswahl.document();
    const int von = auswahl.selectionStart();
    const QString text = auswahl.selectedText();
    int erstes = 0;
    while (erstes < text.size() && rand(text.at(erstes)))
        ++erstes;
    int letztes = int(text.size()) - 1;
    while (letztes >= erstes && rand(text.at(letztes)))
        --letztes;
    QTextCursor c(&doc);
    c.beginEditBlock();
    int caret;
    if (letztes < erstes) {
        // Nothing to put in marks: a pair at the caret.
        c.setPosition(auswahl.selectionEnd());
        c.insertText(QString(2, kZeichen));
        caret = auswahl.selectionEnd() - 1;
    } else {
        // The closing mark first, so that the opening one keeps its place;
        // each takes the format of the character it stands beside.
        c.setPosition(von + letztes + 1);
        c.insertText(QString(kZeichen));
        c.setPosition(von + erstes + 1);
        const QTextCharFormat f = c.charFormat();
        c.setPosition(von + erstes);
        c.insertText(QString(kZeichen), f);
        // Example: von 10 and selected text "  ab " give erstes 2 and letztes 3; the closing mark
        // goes to 14 and the opening one to 12, which moves 'b' to 14 and the closing mark to 15,
        // so the caret lands at 16, just after it.
        caret = von + letztes + 3;
    }
    c.endEditBlock();
    auswahl.setPosition(caret);
    return caret;
}

int AnfuehrungszeichenEntfernen(QTextCursor &auswahl)
{
    QTextDocument &doc = *auswahl.document();
    const int von = auswahl.selectionStart();
    const int bis = auswahl.selectionEnd();
    const QString text = auswahl.selectedText();
    int weg = 0;
    QTextCursor c(&doc);
    c.beginEditBlock();
    // Walking from the end backwards keeps the offsets of earlier characters valid while marks are
    // deleted.
    for (int i = int(text.size()) - 1; i >= 0; --i) {
        if (text.at(i) != kZeichen)
            continue;
        c.setPosition(von + i);
        c.deleteChar();
        ++weg;
    }
    c.endEditBlock();
    auswahl.setPosition(von);
    // The selection shrinks by the count removed: 10..20 with two marks in it becomes 10..18.
    auswahl.setPosition(bis - weg, QTextCursor::KeepAnchor);
    return weg;
}

} // namespace km
