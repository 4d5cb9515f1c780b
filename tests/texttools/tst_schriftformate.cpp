// The font formats and the colour marking without a window: the size step
// over RTF control words, the toggles over mixed runs, capitals, quotation
// marks, repeated paragraphs, colouring occurrences, captions, palettes
// and the stored colour lists.

#include "testmain.h"

#include "platform/richtext/rtf.h"
#include "settings/settingsstore.h"
#include "texttools/absatzformat.h"
#include "texttools/anfuehrungszeichen.h"
#include "texttools/doppelteabsaetze.h"
#include "texttools/farbmarkierung.h"
#include "texttools/schriftformate.h"
#include "texttools/schriftgroesse.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace km;

namespace {

// A document of runs: each pair is (text, format) in order.
struct Lauf
{
    // Text of the run, inserted as is.
    QString text;
    // Bold when true, normal weight otherwise.
    bool fett = false;
    // Font size in points, 10 unless given.
    double punkte = 10;
};

// Clears the document and inserts the runs in order, each with its own format. The runs adjoin in
// one paragraph unless their text holds line breaks.
void fuellen(QTextDocument &d, const QList<Lauf> &laeufe)
{
    d.clear();
    QTextCursor c(&d);
    for (const Lauf &l : laeufe) {
        QTextCharFormat f;
        f.setFontWeight(l.fett ? QFont::Bold : QFont::Normal);
        f.setFontPointSize(l.punkte);
        c.insertText(l.text, f);
    }
}

// Cursor with its anchor at von and its position at bis; von == bis gives a caret with no
// selection.
QTextCursor auswahl(QTextDocument &d, int von, int bis)
{
    QTextCursor c(&d);
    c.setPosition(von);
    c.setPosition(bis, QTextCursor::KeepAnchor);
    return c;
}

// charFormat is the format of the character before the cursor, so pos + 1 reads the character at
// pos.
QTextCharFormat formatBei(QTextDocument &d, int pos)
{
    QTextCursor c(&d);
    c.setPosition(pos + 1);
    return c.charFormat();
}

// toPlainText turns paragraph separators into '\n'.
QString text(const QTextDocument &d)
{
    return d.toPlainText();
}

} // namespace

class TestSchriftformate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // schritt is in half points, like \fs, so 2 is one point. geaendert counts the \fs words that
    // actually changed.
    void groesseSchritt_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<int>("geaendert");
        QTest::newRow("one run 10 pt up") << "{\\f0\\fs20 abc}" << 2 << "{\\f0\\fs22 abc}" << 1;
        QTest::newRow("two runs each once") << "{\\fs20 a}{\\fs22 b}" << 2 << "{\\fs22 a}{\\fs24 b}" << 2;
        QTest::newRow("down") << "\\fs24\\b x" << -2 << "\\fs22\\b x" << 1;
        // \fswiss begins with "fs" but is another control word, so it stays.
        QTest::newRow("font family word stays") << "{\\f1\\fswiss\\fs20 Arial;}" << 2 << "{\\f1\\fswiss\\fs22 Arial;}" << 1;
        // In the RTF, "\\fs20" is an escaped backslash followed by plain text and "\{" is an
        // escaped brace; only the final real \fs20 changes.
        QTest::newRow("escaped text stays") << "\\\\fs20 und \\{\\fs20" << 2 << "\\\\fs20 und \\{\\fs22" << 1;
        // The hex escape \'e4 is skipped whole, and the \fs20 after it still changes.
        QTest::newRow("hex escape") << "\\'e4\\fs20" << 2 << "\\'e4\\fs22" << 1;
        // The lower bound is \fs2 (1 pt): \fs2 stays and is not counted, while \fs3 - 2 = 1 is
        // raised to 2.
        QTest::newRow("no less than 1 pt") << "\\fs2 x\\fs3 y" << -2 << "\\fs2 x\\fs2 y" << 1;
        // The upper bound is \fs3276 (1638 pt): it cannot grow, and \fs9999 is clamped down to
        // 3276.
        QTest::newRow("no more than 1638 pt") << "\\fs3276 x\\fs9999 y" << 2 << "\\fs3276 x\\fs3276 y" << 1;
        // \bin6 and its space are followed by six raw bytes, "\fs20a", which are not parsed; only
        // the \fs20 after them changes.
        QTest::newRow("binary data untouched") << "\\bin6 \\fs20a\\fs20" << 2 << "\\bin6 \\fs20a\\fs22" << 1;
        // \fs with no number is left alone and counts nothing.
        QTest::newRow("without value") << "\\fs x" << 2 << "\\fs x" << 0;
        QTest::newRow("trailing backslash") << "\\fs20\\" << 2 << "\\fs22\\" << 1;
    }
    void groesseSchritt()
    {
        QFETCH(QString, rtf);
        QFETCH(int, schritt);
        QFETCH(QString, erwartet);
        QFETCH(int, geaendert);
        // The result carries the new RTF, the change count and whether the step was stopped.
        const Groessenschritt s = GroesseSchritt(rtf, schritt);
        QCOMPARE(s.rtf, erwartet);
        QCOMPARE(s.geaendert, geaendert);
        QVERIFY(!s.abgebrochen);
    }

    // Through our own writer and reader: runs of 10 and 11 points become 11 and 12.
    void groesseSchrittGemischteLaeufe()
    {
        QTextDocument d;
        fuellen(d, {{QStringLiteral("zehn "), false, 10}, {QStringLiteral("elf"), true, 11}});
        // The eight characters "zehn elf" are written as RTF bytes, which hold no picture.
        const QString rtf = QString::fromLatin1(RtfSchreiben(d, 0, 8));
        QVERIFY(!MitBild(rtf));
        const Groessenschritt s = GroesseSchritt(rtf, 2);
        QTextDocument neu;
        RtfLeseOptionen o;
        o.fragment = true;
        // The stepped RTF is read back as a fragment into a fresh document.
        RtfLesen(s.rtf.toLatin1(), neu, o);
        QCOMPARE(text(neu), QStringLiteral("zehn elf"));
        QCOMPARE(formatBei(neu, 0).fontPointSize(), 11.0);
        QCOMPARE(formatBei(neu, 6).fontPointSize(), 12.0);
        // The bold format of the second run survives the round trip.
        QVERIFY(formatBei(neu, 6).fontWeight() >= QFont::Bold);
    }

    void groesseSchrittHaeltAn()
    {
        QString rtf;
        for (int i = 0; i < 2000; ++i)
            rtf += QStringLiteral("\\fs20 x");
        int gefragt = 0;
        // The callback answers true on its second call, so the step stops partway, after some
        // words have already changed.
        const Groessenschritt s = GroesseSchritt(rtf, 2, [&] { return ++gefragt == 2; });
        QVERIFY(s.abgebrochen);
        QVERIFY(s.geaendert > 0 && s.geaendert < 2000);
        // What was not reached stays as it was; nothing is lost.
        QCOMPARE(s.rtf.size(), rtf.size());
        QVERIFY(s.rtf.endsWith(QStringLiteral("\\fs20 x")));
    }

    void bildWirdErkannt()
    {
        // The check finds \PICT in capitals inside a shppict group; the word "Bild" in plain text
        // is not a picture.
        QVERIFY(MitBild(QStringLiteral("{\\*\\shppict{\\PICT\\pngblip 00}}")));
        QVERIFY(!MitBild(QStringLiteral("{\\fs20 Bild}")));
        QCOMPARE(GroesseBildFrage().zeilen.first(), QStringLiteral("Auswahl bitte ohne Bild bzw. unsichtbare Strebe. Abbruch."));
    }

    void schalter_data()
    {
        // fett is the bold state of each of the two runs; neu is the state the toggle should
        // choose.
        QTest::addColumn<QList<bool>>("fett");
        QTest::addColumn<bool>("neu");
        QTest::newRow("all bold -> off") << QList<bool>{true, true} << false;
        QTest::newRow("none bold -> on") << QList<bool>{false, false} << true;
        QTest::newRow("mixed -> on") << QList<bool>{true, false} << true;
        QTest::newRow("mixed the other way -> on") << QList<bool>{false, true} << true;
    }
    void schalter()
    {
        QFETCH(QList<bool>, fett);
        QFETCH(bool, neu);
        QTextDocument d;
        fuellen(d, {{QStringLiteral("ab"), fett.at(0)}, {QStringLiteral("cd"), fett.at(1)}});
        // The 0..4 range covers both runs. The toggle turns off only when the whole selection is
        // already on.
        QCOMPARE(SchalterNeu(Schriftschalter::Fett, auswahl(d, 0, 4)), neu);
        // Italic, underline and strike-through are off everywhere: on.
        for (Schriftschalter s : {Schriftschalter::Kursiv, Schriftschalter::Unterstrichen, Schriftschalter::Durchgestrichen})
            QVERIFY(SchalterNeu(s, auswahl(d, 0, 4)));
        // Without a selection the caret's format decides.
        QCOMPARE(SchalterNeu(Schriftschalter::Fett, auswahl(d, 1, 1)), !fett.at(0));
    }

    void schreibweiseBehaeltFormate()
    {
        QTextDocument d;
        // "straße " is bold and "Ende" is plain; 0..11 selects all eleven characters.
        fuellen(d, {{QStringLiteral("straße "), true}, {QStringLiteral("Ende"), false}});
        QTextCursor c = auswahl(d, 0, 11);
        QVERIFY(SchreibweiseAendern(c, true));
        // Upper case turns ß into SS, growing the text to twelve characters, and the selection
        // follows.
        QCOMPARE(text(d), QStringLiteral("STRASSE ENDE"));
        QCOMPARE(c.selectedText(), QStringLiteral("STRASSE ENDE"));
        QVERIFY(formatBei(d, 0).fontWeight() >= QFont::Bold);
        // Position 8 is the 'E' of ENDE, which stays plain, so formats follow their characters.
        QVERIFY(formatBei(d, 8).fontWeight() < QFont::Bold);
        QVERIFY(SchreibweiseAendern(c, false));
        // Going back to lower case does not bring back ß.
        QCOMPARE(text(d), QStringLiteral("strasse ende"));
        // Returns false when nothing changes because the text is already lower case.
        QVERIFY(!SchreibweiseAendern(c, false));
    }

    void anfuehrungszeichenSetzen_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<int>("caret");
        QTest::newRow("blanks stay outside") << "x wort y" << 1 << 7 << "x \"wort\" y" << 8;
        // Positions 1..6 select "\nb c\n". The marks go inside both line ends, and the caret lands
        // at 7, after the closing mark.
        QTest::newRow("line ends stay outside") << "a\nb c\n" << 1 << 6 << "a\n\"b c\"\n" << 7;
        // With no selection a pair is inserted, and the caret at 2 sits between the marks.
        QTest::newRow("nothing selected: a pair") << "ab" << 1 << 1 << "a\"\"b" << 2;
        // A selection of blanks only gets a pair at its end, with the caret between the marks at
        // 4.
        QTest::newRow("only blanks: a pair at the end") << "a  b" << 1 << 3 << "a  \"\"b" << 4;
    }
    void anfuehrungszeichenSetzen()
    {
        QFETCH(QString, vorher);
        QFETCH(int, von);
        QFETCH(int, bis);
        QFETCH(QString, nachher);
        QFETCH(int, caret);
        QTextDocument d(vorher);
        QTextCursor c = auswahl(d, von, bis);
        // The return value is the new caret position.
        QCOMPARE(AnfuehrungszeichenSetzen(c), caret);
        QCOMPARE(text(d), nachher);
        QCOMPARE(c.position(), caret);
    }

    void anfuehrungszeichenEntfernen()
    {
        QTextDocument d(QStringLiteral("x \"a\" b\"c y"));
        // 2..9 selects "\"a\" b\"c", which holds three marks; all three are removed, and the
        // selection shrinks to "a bc".
        QTextCursor c = auswahl(d, 2, 9);
        QCOMPARE(AnfuehrungszeichenEntfernen(c), 3);
        QCOMPARE(text(d), QStringLiteral("x a bc y"));
        QCOMPARE(c.selectedText(), QStringLiteral("a bc"));
    }

    void anfuehrungsFrage()
    {
        // Text with double marks only gives the Ja/Nein/Abbrechen question with an empty line at
        // index 4.
        const Frage ohne = AnfuehrungsFrage(QStringLiteral("ein \"Wort\""));
        QCOMPARE(ohne.zeilen, (QStringList{QStringLiteral("Anführungsstriche ''...'' im markierten Text gefunden"), {}, {},
                                           QStringLiteral("Ja = Anführungszeichen hinzufügen"), {},
                                           QStringLiteral("Nein = Anführungszeichen entfernen")}));
        QCOMPARE(ohne.knoepfe, Knoepfe::JaNeinAbbrechen);
        const Frage mit = AnfuehrungsFrage(QStringLiteral("it's \"so\""));
        QCOMPARE(mit.zeilen.at(4), QStringLiteral("Hinweis = 'Einzelstriche' gefunden. '' Zwei Einzelstriche sind ähnlich, "
                                                  "aber ungleich zu Anführungsstriche \"."));
    }

    void doppelteAbsaetze_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<bool>("entfernen");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("nachher");
        // Block numbers expected grey after marking; when removing, none are greyed.
        QTest::addColumn<QList<int>>("grau");   // blocks greyed when marking
        // The first occurrence stays as it is; only the later repetition in block 3 is greyed.
        QTest::newRow("mark the second A only") << "x\nA\nB\nA" << false << 1 << "x\nA\nB\nA" << QList<int>{3};
        QTest::newRow("AB is no repetition of A") << "x\nA\nAB" << false << 0 << "x\nA\nAB" << QList<int>{};
        // Three repetitions are removed from A B A A B, leaving A B.
        QTest::newRow("remove every repetition") << "A\nB\nA\nA\nB" << true << 3 << "A\nB" << QList<int>{};
        // Empty and blank paragraphs repeat but are not counted. Only the second "a" is removed,
        // together with the separator before it.
        QTest::newRow("empty and blank paragraphs never count") << "a\n\n \n\n \na" << true << 1 << "a\n\n \n\n " << QList<int>{};
        QTest::newRow("letter case counts") << "Wort\nwort" << true << 0 << "Wort\nwort" << QList<int>{};
    }
    void doppelteAbsaetze()
    {
        QFETCH(QString, vorher);
        QFETCH(bool, entfernen);
        QFETCH(int, anzahl);
        QFETCH(QString, nachher);
        QFETCH(QList<int>, grau);
        QTextDocument d(vorher);
        const QColor g(128, 128, 128);
        // The range runs from 0 to the end. neuesEnde is where that end lies after the removals.
        const DoppelteErgebnis e = DoppelteAbsaetze(d, 0, int(vorher.size()), entfernen, g);
        QCOMPARE(e.anzahl, anzahl);
        QCOMPARE(text(d), nachher);
        QCOMPARE(e.neuesEnde, int(nachher.size()));
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
            // A block's length includes its separator, so a length below 2 means no character
            // whose colour could be read.
            if (b.length() < 2)
                continue;
            const bool istGrau = formatBei(d, b.position()).foreground().color() == g;
            QCOMPARE(istGrau, grau.contains(b.blockNumber()));
        }
    }

    // Only the selected range takes part; a long text takes one pass.
    void doppelteNurImBereich()
    {
        QTextDocument d(QStringLiteral("A\nA\nB\nB"));
        // The range 4..7 covers "B\nB" only, so the repeated A outside it stays.
        const DoppelteErgebnis e = DoppelteAbsaetze(d, 4, 7, true, Qt::gray);
        QCOMPARE(e.anzahl, 1);
        QCOMPARE(text(d), QStringLiteral("A\nA\nB"));
        QString lang;
        for (int i = 0; i < 20000; ++i)
            lang += QStringLiteral("Zeile %1\n").arg(i % 100);
        QTextDocument gross(lang);
        int meldungen = 0;
        const DoppelteErgebnis g = DoppelteAbsaetze(gross, 0, int(lang.size()), true, Qt::gray, [&](int) { ++meldungen; });
        QCOMPARE(g.anzahl, 19900);
        // 19900 repeats are removed, leaving 100 lines and the empty block after the final '\n',
        // which makes 101 blocks.
        QCOMPARE(gross.blockCount(), 101);
        // The progress callback must be called more than 100 times during the long pass.
        QVERIFY(meldungen > 100);
        // true selects the removing variant of the message, false the marking one with its own
        // title.
        QCOMPARE(KeineDoppeltenFrage(true).zeilen, QStringList{QStringLiteral("Keine doppelten Absätze gefunden.")});
        QCOMPARE(KeineDoppeltenFrage(false).titel, QStringLiteral("Kritzmappe3 - doppelte Absätze markieren"));
    }

    void vorkommenFaerben_data()
    {
        QTest::addColumn<QString>("inhalt");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        QTest::addColumn<QString>("suche");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("three times in the selection") << "ab xab ab" << 0 << 9 << "ab" << 3;
        QTest::newRow("letter case counts") << "Ab ab AB" << 0 << 8 << "ab" << 1;
        QTest::newRow("only inside the selection") << "ab ab ab" << 1 << 8 << "ab" << 2;
        // The search resumes after each match, so "aa" matches at 0 and 2 in "aaaaa", and the last
        // 'a' is left over.
        QTest::newRow("overlapping: moves on past a match") << "aaaaa" << 0 << 5 << "aa" << 2;
        // With bis at 2, the only "ab" (1..3) crosses the end and is not coloured.
        QTest::newRow("match crossing the end stays") << "xab" << 0 << 2 << "ab" << 0;
        QTest::newRow("empty search text") << "abc" << 0 << 3 << "" << 0;
    }
    void vorkommenFaerben()
    {
        QFETCH(QString, inhalt);
        QFETCH(int, von);
        QFETCH(int, bis);
        QFETCH(QString, suche);
        QFETCH(int, anzahl);
        QTextDocument d(inhalt);
        const QColor rot(255, 0, 0);
        QCOMPARE(VorkommenFaerben(d, von, bis, suche, rot), anzahl);
        int rote = 0;
        for (int i = 0; i < inhalt.size(); ++i)
            rote += formatBei(d, i).foreground().color() == rot ? 1 : 0;
        // Each match colours exactly suche.size() characters, so the red count must equal anzahl
        // times that length. Any overlap or overrun breaks the equality.
        QCOMPARE(rote, anzahl * int(suche.size()));
    }

    void beschriftung_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QString>("auswahl");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("nothing selected") << "" << "" << 0
                                          << "Markierung: Keine Textmarkierung gefunden. Zuerst eine Auswahl markieren.";
        QTest::newRow("whole selection") << "" << "drei Wörter hier" << 0 << "Markierung: drei Wörter hier";
        QTest::newRow("occurrences") << "ab" << "ab ab ab" << 3 << "In Markierung: ab     3x";
        // anzahl -1 keeps the third argument false, which yields the shorter message.
        QTest::newRow("selection of blanks shows nothing") << "" << "" << -1 << "Markierung: Keine Textmarkierung gefunden";
        const QString lang = QString(30, QLatin1Char('a')) + QString(20, QLatin1Char('m')) + QString(20, QLatin1Char('z'));
        // A selection of 70 characters is expected as its first 30 and last 20 joined by " <...>
        // ", which drops the run of m.
        QTest::newRow("long text shortened") << "" << lang << 0
                                             << "Markierung: " + QString(30, QLatin1Char('a')) + " <...> " + QString(20, QLatin1Char('z'));
    }
    void beschriftung()
    {
        QFETCH(QString, suche);
        QFETCH(QString, auswahl);
        QFETCH(int, anzahl);
        QFETCH(QString, erwartet);
        // The third argument is true only when anzahl is 0 and the selection is empty, which is
        // the "nothing selected" row.
        QCOMPARE(FaerbenBeschriftung(suche, auswahl, anzahl == 0 && auswahl.isEmpty(), anzahl), erwartet);
    }

    void markiererBeschriftung()
    {
        QCOMPARE(MarkiererBeschriftung(QString()), QStringLiteral("Ohne Markierung"));
        QCOMPARE(MarkiererBeschriftung(QStringLiteral("kurz")), QStringLiteral("kurz"));
        const QString lang = QString(40, QLatin1Char('a')) + QString(40, QLatin1Char('z'));
        // Here 80 characters are expected as the first 35 and the last 35 around " <...> ".
        QCOMPARE(MarkiererBeschriftung(lang), QString(35, QLatin1Char('a')) + " <...> " + QString(35, QLatin1Char('z')));
    }

    // First start: buttons "18", "19" and "+" are empty, the rest is the
    // table, and what the bar shows is stored.
    void paletteErsterStart()
    {
        QTemporaryDir dir;
        // A store in a fresh temporary directory holds nothing yet, so loading behaves as on first
        // start.
        SettingsStore store(dir.filePath(QStringLiteral("s.sqlite")));
        const QList<Knopffarbe> p = PaletteLaden(store, Farbleiste::Text);
        QCOMPARE(p.size(), kFarbknoepfe);
        // Knopffarbe tests false when a button has no colour; index 0 has none, like 17 to 19.
        QVERIFY(!p.at(0));
        QCOMPARE(*p.at(6), QColor(255, 0, 0));
        QCOMPARE(*p.at(16), QColor(255, 215, 0));
        QVERIFY(!p.at(17) && !p.at(18) && !p.at(19));
        // What the bar shows is stored under Recent_Farbmarkierungen with a two-digit index; red
        // is stored as "255".
        QCOMPARE(store.read(QStringLiteral("Recent_Farbmarkierungen"), QStringLiteral("Recent06")), QStringLiteral("255"));
        QCOMPARE(KnopfBeschriftung(0), QStringLiteral("1"));
        QCOMPARE(KnopfBeschriftung(18), QStringLiteral("19"));
        // Labels are the 1-based button numbers, except the last, which is "+".
        QCOMPARE(KnopfBeschriftung(19), QStringLiteral("+"));

        // A colour chosen for a button survives; "S" brings the table back.
        KnopffarbeSpeichern(store, Farbleiste::Text, 18, QColor(1, 2, 3));
        QCOMPARE(*PaletteLaden(store, Farbleiste::Text).at(18), QColor(1, 2, 3));
        // Resetting also fills 17 and 18, which first start left empty, and clears the stored
        // Recent18.
        const QList<Knopffarbe> zurueck = PaletteZuruecksetzen(store, Farbleiste::Text);
        QCOMPARE(*zurueck.at(17), QColor(0, 64, 0));
        QCOMPARE(*zurueck.at(18), QColor(255, 99, 71));
        QVERIFY(store.read(QStringLiteral("Recent_Farbmarkierungen"), QStringLiteral("Recent18")).isEmpty());

        // The background bar has its own table, and both of its ends are filled.
        const QList<Knopffarbe> hg = PaletteLaden(store, Farbleiste::Hintergrund);
        QCOMPARE(*hg.at(0), QColor(255, 192, 192));
        QCOMPARE(*hg.at(19), QColor(250, 240, 230));
    }

    // The older list in "Optionen" is taken over once and then deleted.
    void aelteresFormUebernommen()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(QStringLiteral("s.sqlite")));
        store.write(QStringLiteral("Optionen"), QStringLiteral("Farbmarkierung03"), QStringLiteral("65280"));
        store.write(QStringLiteral("Optionen"), QStringLiteral("Farbmarkierung18"), QStringLiteral("kaputt"));
        const QList<Knopffarbe> p = PaletteLaden(store, Farbleiste::Text);
        // The old value 65280 is expected to read as QColor(0, 255, 0) and is copied to Recent03
        // unchanged.
        QCOMPARE(*p.at(3), QColor(0, 255, 0));
        // The unreadable "kaputt" gives no colour, yet its old key is deleted all the same.
        QVERIFY(!p.at(18));
        QVERIFY(!store.contains(QStringLiteral("Optionen"), QStringLiteral("Farbmarkierung03")));
        QVERIFY(!store.contains(QStringLiteral("Optionen"), QStringLiteral("Farbmarkierung18")));
        QCOMPARE(store.read(QStringLiteral("Recent_Farbmarkierungen"), QStringLiteral("Recent03")), QStringLiteral("65280"));
    }

    void standardfarbe_data()
    {
        QTest::addColumn<QVariant>("auswahl");
        QTest::addColumn<QColor>("neu");
        QTest::addColumn<QColor>("gemerkt");
        const QColor rot(255, 0, 0);
        // Each row gives the selection's colour, the colour expected next and what the remembered
        // colour should be afterwards; merker starts dark green.
        QTest::newRow("black becomes red") << QVariant(QColor(Qt::black)) << rot << QColor(Qt::black);
        QTest::newRow("blue becomes red, blue remembered") << QVariant(QColor(Qt::blue)) << rot << QColor(Qt::blue);
        QTest::newRow("red gets the remembered colour") << QVariant(rot) << QColor(Qt::darkGreen) << QColor(Qt::darkGreen);
        // An invalid QVariant stands for mixed colours: they become red, and the remembered colour
        // is not changed.
        QTest::newRow("mixed colours become red") << QVariant() << rot << QColor(Qt::darkGreen);
    }
    void standardfarbe()
    {
        QFETCH(QVariant, auswahl);
        QFETCH(QColor, neu);
        QFETCH(QColor, gemerkt);
        QColor merker = Qt::darkGreen;
        // FarbeAusNummer(255) is the red that the palette test stores as "255".
        QCOMPARE(StandardfarbeSchritt(auswahl, FarbeAusNummer(255), merker), neu);
        QCOMPARE(merker, gemerkt);
    }

    void formatKopieUndAnpassen()
    {
        QTextDocument d;
        fuellen(d, {{QStringLiteral("a"), false, 10}, {QStringLiteral("b"), true, 14}});
        // FormatAmEnde takes the format of the last selected character (bold, 14 pt), and
        // FormatKopie serialises it as RTF.
        const QString kopie = FormatKopie(FormatAmEnde(auswahl(d, 0, 2)));
        QVERIFY(kopie.startsWith(QStringLiteral("{\\rtf")));
        const std::optional<QTextCharFormat> f = FormatAusKopie(kopie);
        QVERIFY(f);
        QVERIFY(f->fontWeight() >= QFont::Bold);
        QCOMPARE(f->fontPointSize(), 14.0);
        // An empty copy yields no format.
        QVERIFY(!FormatAusKopie(QString()));

        // "Format rechts>": both letters take the last one's format.
        QTextCursor c = auswahl(d, 0, 2);
        // Returns true because the format changed; "a" now has the bold 14 pt format of "b".
        QVERIFY(FormatAnpassen(c, false));
        QVERIFY(formatBei(d, 0).fontWeight() >= QFont::Bold);
        QCOMPARE(formatBei(d, 0).fontPointSize(), 14.0);
        QVERIFY(!FormatAnpassen(c, true));   // already one format: no change
        QCOMPARE(KeineAenderungFrage().zeilen.first(), QStringLiteral("Keine Änderung."));
    }

    void zug_data()
    {
        QTest::addColumn<bool>("rechts");
        QTest::addColumn<int>("vorher");
        QTest::addColumn<int>("nachher");
        QTest::newRow("right 500") << true << 0 << 500;
        QTest::newRow("right again") << true << 500 << 1000;
        // Rechtszug adds 500, and a result of at least the width starts again at 0: 9600 + 500 =
        // 10100 >= 10000 gives 0.
        QTest::newRow("right reaches the width: 0") << true << 9600 << 0;
        QTest::newRow("left 500") << false << 1000 << 500;
        // Linkszug subtracts 500 and clamps at 0, so 300 gives 0.
        QTest::newRow("left never below 0") << false << 300 << 0;
        QTest::newRow("left from 0") << false << 0 << 0;
    }
    void zug()
    {
        QFETCH(bool, rechts);
        QFETCH(int, vorher);
        QFETCH(int, nachher);
        QCOMPARE(rechts ? Rechtszug(vorher, 10000) : Linkszug(vorher), nachher);
    }

    void punkte()
    {
        // An invalid value (mixed selection) gives Gemischt, true gives Aus, and false gives An.
        QCOMPARE(PunkteSchritt(QVariant()), Punkteschritt::Gemischt);
        QCOMPARE(PunkteSchritt(true), Punkteschritt::Aus);
        QCOMPARE(PunkteSchritt(false), Punkteschritt::An);
        // The title puts the given name before a fixed suffix.
        QCOMPARE(PunkteGemischtFrage(QStringLiteral("o Punkte")).titel, QStringLiteral("o Punkte - Kritzmappe3"));
    }
};

KM_TEST_MAIN(TestSchriftformate)
#include "tst_schriftformate.moc"
