/*
 * Reads and changes character formats through QTextCursor ranges of a document. The toggles
 * inspect every run of the selection, case changes rewrite runs inside one edit block, and the
 * format copy moves a reduced format through a one-letter RTF document. jederLauf is the shared
 * walk over the blocks and fragments of a range, clipped to that range. SchriftEigenschaften
 * reduces any format to face, size, weight, italic, underline, strike-out and colour, which keeps
 * copies, adjustments and the settings fonts comparable. The remaining functions build the message
 * boxes the font commands show.
 */
#include "texttools/schriftformate.h"

#include "platform/richtext/rtf.h"
#include "settings/settingsstore.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace km {

namespace {

// Window title of every message built here, unless a caller passes another title.
const QString kProdukt = QStringLiteral("Kritzmappe3");

// Bold counts from DemiBold upward, the same threshold SchriftEigenschaften uses when it reduces a
// weight to Bold or Normal.
bool hat(Schriftschalter s, const QTextCharFormat &f)
{
    switch (s) {
    case Schriftschalter::Fett: return f.fontWeight() >= QFont::DemiBold;
    case Schriftschalter::Kursiv: return f.fontItalic();
    case Schriftschalter::Unterstrichen: return f.fontUnderline();
    case Schriftschalter::Durchgestrichen: return f.fontStrikeOut();
    }
    return false;
}

// Calls f(start, end, format) for every run of [von, bis).
template<typename F>
void jederLauf(const QTextDocument &doc, int von, int bis, F f)
{
    // Starts at the block holding von and stops at the first block that starts at or after bis.
    // Each fragment is clipped to [von, bis), and the callback also gets the clipped text.
    // Example: a fragment at 8 of length 10 with the range [12, 15) gives (12, 15, format,
    // text.mid(4, 3)).
    for (QTextBlock b = doc.findBlock(von); b.isValid() && b.position() < bis; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const int a = qMax(von, fr.position());
            const int e = qMin(bis, fr.position() + fr.length());
            if (a < e)
                f(a, e, fr.charFormat(), fr.text().mid(a - fr.position(), e - a));
        }
    }
}

// titel defaults to the product name.
Frage info(const QStringList &zeilen, const QString &titel = kProdukt)
{
    Frage f;
    f.titel = titel;
    f.zeilen = zeilen;
    f.symbol = Symbol::Information;
    return f;
}

Frage jaNeinAbbrechen(const QStringList &zeilen)
{
    Frage f;
    f.titel = kProdukt;
    f.zeilen = zeilen;
    f.symbol = Symbol::Frage;
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    return f;
}

} // namespace

bool SchalterNeu(Schriftschalter s, const QTextCursor &auswahl)
{
    // With only a caret, the toggle flips the format the caret would type with.
    if (!auswahl.hasSelection())
        return !hat(s, auswahl.charFormat());
    // Starts true and is and-ed per run, so a single run lacking the property is enough to return
    // true, that is, to switch it on.
    bool alle = true;
    jederLauf(*auswahl.document(), auswahl.selectionStart(), auswahl.selectionEnd(),
              [&](int, int, const QTextCharFormat &f, const QString &) { alle = alle && hat(s, f); });
    return !alle;
}

bool SchreibweiseAendern(QTextCursor &auswahl, bool gross)
{
    if (!auswahl.hasSelection())
        return false;
    QTextDocument &doc = *auswahl.document();
    const int von = auswahl.selectionStart();
    const int bis = auswahl.selectionEnd();
    struct Lauf
    {
        int a, e;
        QString neu;
    };
    QList<Lauf> laeufe;
    // Runs are only collected here, because changing the document during the walk would alter the
    // fragments being walked.
    jederLauf(doc, von, bis, [&](int a, int e, const QTextCharFormat &f, const QString &text) {
        // Image runs are skipped, so their object characters stay as they are.
        if (f.isImageFormat())
            return;
        const QString neu = gross ? text.toUpper() : text.toLower();
        // Runs already in the target case are left out, so a selection needing no change returns
        // false without opening an edit block.
        if (neu != text)
            laeufe.append({a, e, neu});
    });
    if (laeufe.isEmpty())
        return false;
    int verschiebung = 0;
    // One edit block makes all the run replacements a single undo step.
    QTextCursor c(&doc);
    c.beginEditBlock();
    for (const Lauf &l : std::as_const(laeufe)) {
        c.setPosition(l.a + verschiebung);
        c.setPosition(l.e + verschiebung, QTextCursor::KeepAnchor);
        // The replaced run's format is read before insertText, so the new text keeps it.
        const QTextCharFormat f = c.charFormat();
        c.insertText(l.neu, f);
        // A case mapping can change a run's length. verschiebung holds the sum of those
        // differences, so later runs, whose positions were recorded before any edit, are found at
        // their shifted places.
        verschiebung += int(l.neu.size()) - (l.e - l.a);
    }
    c.endEditBlock();
    // The selection is rebuilt over the new text, from the old start to the old end plus the total
    // shift.
    auswahl.setPosition(von);
    auswahl.setPosition(bis + verschiebung, QTextCursor::KeepAnchor);
    return true;
}

QTextCharFormat SchriftEigenschaften(const QTextCharFormat &f)
{
    QTextCharFormat n;
    // Face and size are copied only when the source sets them; otherwise they stay unset and the
    // document default applies.
    const QStringList familien = f.fontFamilies().toStringList();
    if (!familien.isEmpty())
        n.setFontFamilies(familien);
    if (f.fontPointSize() > 0)
        n.setFontPointSize(f.fontPointSize());
    // Weight is reduced to two values: e.g. Medium stays Normal and Black becomes Bold.
    n.setFontWeight(f.fontWeight() >= QFont::DemiBold ? QFont::Bold : QFont::Normal);
    n.setFontItalic(f.fontItalic());
    n.setFontUnderline(f.fontUnderline());
    n.setFontStrikeOut(f.fontStrikeOut());
    // A foreground without a brush becomes black, so the result always carries a colour.
    n.setForeground(f.foreground().style() == Qt::NoBrush ? QBrush(Qt::black) : f.foreground());
    return n;
}

QTextCharFormat FormatAmEnde(const QTextCursor &auswahl)
{
    if (!auswahl.hasSelection())
        return auswahl.charFormat();
    // A fresh cursor at the selection end has no selection, and its format is that of the
    // character just before that position, the last selected one.
    QTextCursor k(auswahl.document());
    k.setPosition(auswahl.selectionEnd());
    return k.charFormat();
}

QString FormatKopie(const QTextCharFormat &f)
{
    // Scratch document holding a single "a" in the reduced format; its RTF bytes are turned into
    // the stored string as Latin-1.
    QTextDocument d;
    QTextCursor c(&d);
    c.insertText(QStringLiteral("a"), SchriftEigenschaften(f));
    return QString::fromLatin1(RtfSchreiben(d));
}

std::optional<QTextCharFormat> FormatAusKopie(const QString &rtf)
{
    if (rtf.trimmed().isEmpty())
        return std::nullopt;
    QTextDocument d;
    const RtfLeseErgebnis r = RtfLesen(rtf.toLatin1(), d);
    // Fewer than two characters means the document holds nothing but its closing paragraph
    // separator. Input that RtfLesen does not report as RTF is refused too.
    if (!r.istRtf || d.characterCount() < 2)
        return std::nullopt;
    QTextCursor c(&d);
    // At position 1 the cursor's format is that of the first character.
    c.setPosition(1);
    return SchriftEigenschaften(c.charFormat());
}

bool FormatAnpassen(QTextCursor &auswahl, bool erstesZeichen)
{
    QTextDocument &doc = *auswahl.document();
    const int von = auswahl.selectionStart();
    const int bis = auswahl.selectionEnd();
    if (bis <= von)
        return false;
    // The range's RTF from before the change is kept, to decide afterwards whether the merge
    // changed anything.
    const QByteArray vorher = RtfSchreiben(doc, von, bis);
    QTextCursor zeichen(&doc);
    // At von + 1 the cursor reports the first selected character; at bis it reports the last.
    zeichen.setPosition(erstesZeichen ? von + 1 : bis);
    QTextCharFormat f = SchriftEigenschaften(zeichen.charFormat());
    // A run in the document's own font names it, so that it reaches every run.
    if (!f.hasProperty(QTextFormat::FontFamilies))
        f.setFontFamilies(QStringList{doc.defaultFont().family()});
    if (!f.hasProperty(QTextFormat::FontPointSize))
        f.setFontPointSize(doc.defaultFont().pointSizeF());
    QTextCursor c(&doc);
    c.setPosition(von);
    c.setPosition(bis, QTextCursor::KeepAnchor);
    // mergeCharFormat overrides only the properties f carries, which is why face and size were
    // filled in from the default font above.
    c.mergeCharFormat(f);
    // Compares the RTF of the same range before and after, so a selection already in that format
    // returns false.
    return RtfSchreiben(doc, von, bis) != vorher;
}

QColor StandardfarbeSchritt(const QVariant &auswahlFarbe, const QColor &k, QColor &gemerkt)
{
    // An invalid value stands for mixed colours; it gets k and leaves gemerkt untouched.
    if (!auswahlFarbe.isValid())
        return k;
    const QColor ist = auswahlFarbe.value<QColor>();
    // Colours are compared by rgb() only. Example with k black: a red selection stores red in
    // gemerkt and gets black; pressing again on the now black selection gives red back.
    if (ist.rgb() == k.rgb())
        return gemerkt;
    gemerkt = ist;
    return k;
}

QTextCharFormat SchriftFormat(const Schrift &s)
{
    QTextCharFormat f;
    // An empty name, or a size of zero or less, leaves that property unset.
    if (!s.name.isEmpty())
        f.setFontFamilies({s.name});
    if (s.groesse > 0)
        f.setFontPointSize(s.groesse);
    f.setFontWeight(s.fett ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.kursiv);
    f.setFontUnderline(s.unterstrichen);
    f.setFontStrikeOut(s.durchgestrichen);
    // farbe holds red in the low byte, green in the next byte and blue in the third; e.g. 0x0000FF
    // gives red 255, green 0 and blue 0.
    f.setForeground(QColor(int(s.farbe & 0xff), int((s.farbe >> 8) & 0xff), int((s.farbe >> 16) & 0xff)));
    return f;
}

QTextCharFormat SchriftAusEinstellungen(const SettingsStore &store, bool standard)
{
    // Both fonts are read from the "Optionen" section, under the key "Standardschrift" or
    // "Zitatschrift".
    return SchriftFormat(SchriftLesen(store, QStringLiteral("Optionen"),
                                      standard ? QStringLiteral("Standardschrift") : QStringLiteral("Zitatschrift")));
}

Frage KeineAenderungFrage()
{
    return info({QStringLiteral("Keine Änderung."), QString(),
                 QStringLiteral("Tipp: In ein Textfeld klicken und bis zu einem gewünschten Schriftzeichen mit anderem "
                                "Schriftformat markieren (Typ, Größe, Fett, Kursiv, Farbe...)")});
}

Frage OhneAuswahlFrage()
{
    return info({QStringLiteral("Ohne Auswahl?"), QString(),
                 QStringLiteral("(Hinweis: In ein Textfeld klicken und Text markieren.)")});
}

Frage BitteTextfeldFrage()
{
    return info({QStringLiteral("Bitte zuvor in ein Textfeld klicken und Text markieren.")},
                kProdukt + QStringLiteral(" - Eingabeposition (''|'' Cursor)"));
}

Frage StandardfarbeEinstellungFrage()
{
    // Shown with a question symbol and the Ja, Nein and Abbrechen buttons.
    return jaNeinAbbrechen({QStringLiteral("Ja = Farbe aus Farbskala wählen"), QString(),
                            QStringLiteral("Nein = Farbe mit Namen wählen")});
}

Frage FormatAnpassenFrage()
{
    return jaNeinAbbrechen({QStringLiteral("Schriftformat in der Markierung"), QString(),
                            QStringLiteral("Ja = < Links anpassen"), QString(), QStringLiteral("Nein = Rechts anpassen >")});
}

Frage AllesMarkierenFrage()
{
    // Same opening line as OhneAuswahlFrage, but with its own window title and tip.
    return info({QStringLiteral("Ohne Auswahl?"), QString(), QStringLiteral("Tipp: In ein Textfeld klicken.")},
                kProdukt + QStringLiteral(" - Alles markieren"));
}

} // namespace km
