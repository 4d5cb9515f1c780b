// RichTextBox: the contract of the rich-text control.

#include "testmain.h"
#include "rtftesthilfe.h"

#include "platform/richtext/richtextbox.h"
#include "platform/richtext/rtftabelle.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextTable>

using namespace km;

namespace {

// Three paragraphs that several tests below count offsets in: a centred Arial 12-point line with
// the bold word "fette"; a paragraph with \li720\fi-360 holding the red word "rote" (colour table
// entry 1) and a \line break; and a Courier New 10-point line. Text() reads "Erste fette Zeile"
// (0-16), "\n" at 17, "Zweite rote Zeile" (18-34), the line break as "\n" at 35, "mit Umbruch"
// (36-46), "\n" at 47, and "Dritte Zeile" from 48.
const char *kDoc = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}{\\colortbl ;\\red255\\green0\\blue0;}"
                   "\\pard\\qc\\f0\\fs24 Erste \\b fette\\b0  Zeile\\par"
                   "\\pard\\li720\\fi-360 Zweite \\cf1 rote\\cf0  Zeile\\line mit Umbruch\\par"
                   "\\pard\\f1\\fs20 Dritte Zeile\\par}";

// Writes the bytes to a file in the test home directory and returns its path. The name comes from
// qHash of the content, so the same bytes always land in the same file and overwrite it.
QString schreibe(const QByteArray &daten)
{
    // QString::arg on the hash value gives its decimal digits, which are safe in a file name.
    const QString pfad = test::homeDir() + QStringLiteral("/datei-%1").arg(qHash(daten));
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(daten);
    return pfad;
}

// Reads the whole file back as raw bytes, so callers can compare exact encodings and line endings.
QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

// QtTest runs the private slots in declaration order. It pairs each test with its "_data" slot by
// name, not by position, so eingefuegtesHtmlLaedtNichts_data may sit apart from its test.
class TestRichTextBox : public QObject
{
    Q_OBJECT

private slots:
    void textUndTextRtf();
    void altMitBuchstabeIstKeinText();
    void ladenUndSpeichernRtf();
    void ladenUndSpeichernText_data();
    void ladenUndSpeichernText();
    void ladenFehler();
    void selStartUndSelLength();
    void selTextErsetztMitFormatDesErstenZeichens();
    void selRtfZurueckschreibenAendertNichts_data();
    void selRtfZurueckschreibenAendertNichts();
    void selRtfInListeZaehltWeiter_data();
    void selRtfInListeZaehltWeiter();
    void verstecktesWirdNichtGezeigt();
    void gemischteFormateLiefernNull_data();
    void gemischteFormateLiefernNull();
    void formateSetzen();
    void absatzFormate();
    void aufzaehlung();
    void tabs();
    void find_data();
    void find();
    void span_data();
    void span();
    void zeileAusZeichen();
    void bildZaehltAlsEinZeichen();
    void zwischenablage();
    void changeBeiJederAenderung();
    void tastenKoennenVerschlucktWerden();
    void rechterRand();
    void eingefuegtesHtmlLaedtNichts_data();
    void grossesDokumentMitFortschritt();
    void escBrichtGrossesLadenAb_data();
    void escBrichtGrossesLadenAb();
    void strgEndeWartetAufDasLayout();
    void eingefuegtesHtmlLaedtNichts();
    void tabelleBearbeiten();
    void langeTabelleUeberDieFuge();
    void tabelleSuchenUndKlartext();
};

void TestRichTextBox::textUndTextRtf()
{
    RichTextBox box;
    box.setTextRTF(QString::fromLatin1(kDoc));
    // Both \par and \line show as "\n" in Text(), and the formatting controls leave no trace in
    // it.
    QCOMPARE(box.Text(), QStringLiteral("Erste fette Zeile\nZweite rote Zeile\nmit Umbruch\nDritte Zeile"));
    const QString rtf = box.TextRTF();
    QVERIFY(rtf.startsWith(QLatin1String("{\\rtf1")));
    RichTextBox zwei;
    // Loading the control's own RTF output must give exactly the same output again, so TextRTF()
    // is a fixed point after one round.
    zwei.setTextRTF(rtf);
    QCOMPARE(zwei.TextRTF(), rtf);
    // plain text given as RTF shows as plain text
    zwei.setTextRTF(QStringLiteral("kein {rtf}\nzweite"));
    QCOMPARE(zwei.Text(), QStringLiteral("kein {rtf}\nzweite"));
    // setText drops formatting
    box.setText(QStringLiteral("neu"));
    QCOMPARE(box.Text(), QStringLiteral("neu"));
    // setText replaces the font table too; Courier New from kDoc must no longer appear in the RTF.
    QVERIFY(!box.TextRTF().contains(QLatin1String("Courier")));
    // characters beyond Latin-1 typed into RTF source survive
    box.setTextRTF(QStringLiteral("{\\rtf1 Grüße 日本}"));
    QCOMPARE(box.Text(), QStringLiteral("Grüße 日本"));
}

void TestRichTextBox::ladenUndSpeichernRtf()
{
    RichTextBox box;
    const QString pfad = schreibe(kDoc);
    // LadeErgebnis reports ok (the file was read), vollstaendig (nothing was lost) and a warnung
    // or fehler text.
    const LadeErgebnis r = box.LoadFile(pfad);
    QVERIFY(r.ok);
    QVERIFY(r.vollstaendig);
    QCOMPARE(box.Text().left(5), QStringLiteral("Erste"));
    const QString ziel = test::homeDir() + QStringLiteral("/aus.rtf");
    QVERIFY(box.SaveFile(ziel).ok);
    // The saved bytes, read as Latin-1, equal TextRTF(), so the file holds exactly that RTF text.
    QCOMPARE(QString::fromLatin1(lies(ziel)), box.TextRTF());
    // a damaged document loads as far as it can and says so
    const LadeErgebnis kaputt = box.LoadFile(schreibe("{\\rtf1 nur {\\b halb"));
    QVERIFY(kaputt.ok);
    QVERIFY(!kaputt.vollstaendig);
    QVERIFY(kaputt.warnung.contains(QStringLiteral("beschädigt")));
    QCOMPARE(box.Text(), QStringLiteral("nur halb"));
}

void TestRichTextBox::ladenUndSpeichernText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The literal is split after "\x9f" because a hex escape would otherwise swallow the following
    // "e" as another hex digit.
    QTest::newRow("utf8 lf") << QByteArray("Gr\xc3\xbc\xc3\x9f" "e\nZeile\n");
    QTest::newRow("utf8 bom crlf") << QByteArray("\xef\xbb\xbfGr\xc3\xbc\xc3\x9f" "e\r\nZeile\r\n");
    // Windows-1252 with CRLF line endings and no final line break. Together, the three rows cover
    // the BOM, both line-ending styles and a trailing newline, present or absent.
    QTest::newRow("1252 crlf") << QByteArray("Gr\xfc\xdf" "e \x80\r\nZeile");
}

void TestRichTextBox::ladenUndSpeichernText()
{
    QFETCH(QByteArray, bytes);
    RichTextBox box;
    QVERIFY(box.LoadFile(schreibe(bytes), RichTextBox::rtfText).ok);
    QVERIFY(box.Text().startsWith(QStringLiteral("Grüße")));
    const QString ziel = test::homeDir() + QStringLiteral("/aus.txt");
    QVERIFY(box.SaveFile(ziel, RichTextBox::rtfText).ok);
    // A byte-for-byte match shows that the detected encoding, the BOM and the line-ending style
    // are all kept and reproduced on save.
    QCOMPARE(lies(ziel), bytes);
    // a character Windows-1252 lacks is reported, not silently dropped
    if (box.textKodierung().kodierung == Kodierung::Windows1252) {
        box.setText(QStringLiteral("日本"));
        const LadeErgebnis r = box.SaveFile(ziel, RichTextBox::rtfText);
        QVERIFY(r.ok);
        QVERIFY(!r.vollstaendig);
        QVERIFY(!r.warnung.isEmpty());
        QCOMPARE(QString::fromUtf8(lies(ziel)), QStringLiteral("日本"));
    }
}

void TestRichTextBox::ladenFehler()
{
    RichTextBox box;
    box.setText(QStringLiteral("bleibt"));
    // A missing file fails with an error that mentions opening, and the text already in the
    // control stays untouched.
    const LadeErgebnis r = box.LoadFile(test::homeDir() + QStringLiteral("/gibtsnicht.rtf"));
    QVERIFY(!r.ok);
    QVERIFY(r.fehler.contains(QStringLiteral("nicht geöffnet")));
    QCOMPARE(box.Text(), QStringLiteral("bleibt"));
    // The parent directory does not exist, so the save must fail with an error that mentions
    // saving.
    const LadeErgebnis s = box.SaveFile(test::homeDir() + QStringLiteral("/gibtsnicht/x.rtf"));
    QVERIFY(!s.ok);
    QVERIFY(s.fehler.contains(QLatin1String("nicht gespeichert")));
}

void TestRichTextBox::selStartUndSelLength()
{
    RichTextBox box;
    // Seven characters, with the newline counted as one. Start 2 and length 3 cover "c", "\n" and
    // "d".
    box.setText(QStringLiteral("abc\ndef"));
    box.setSelStart(2);
    box.setSelLength(3);
    QCOMPARE(box.SelStart(), 2);
    QCOMPARE(box.SelLength(), 3);
    QCOMPARE(box.SelText(), QStringLiteral("c\nd"));
    box.setSelStart(5); // clears the selection
    QCOMPARE(box.SelLength(), 0);
    // setSelStart clamps to the range 0 to the text length, so 1000 becomes 7 and -4 becomes 0.
    box.setSelStart(1000);
    QCOMPARE(box.SelStart(), 7);
    box.setSelStart(-4);
    QCOMPARE(box.SelStart(), 0);
    // The length is clamped to what remains after the start: from 0, that is 7.
    box.setSelLength(1000);
    QCOMPARE(box.SelLength(), 7);
}

void TestRichTextBox::selTextErsetztMitFormatDesErstenZeichens()
{
    RichTextBox box;
    // Text "normal fett rest": "normal " is 0-6, "fett" is 7-10, the space is 11 and "rest" is
    // 12-15.
    box.setTextRTF(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 normal \\b fett\\b0  rest}"));
    box.setSelStart(7);
    box.setSelLength(9); // "fett rest"
    box.setSelText(QStringLiteral("NEU\nZEILE"));
    QCOMPARE(box.Text(), QStringLiteral("normal NEU\nZEILE"));
    // The caret ends after the inserted text: 7 plus the 9 characters of "NEU\nZEILE" gives 16.
    QCOMPARE(box.SelStart(), 16);
    box.setSelStart(7);
    box.setSelLength(9);
    // The same 9 characters, newline included, are all bold because the replacement took the
    // format of the first replaced character, the bold "f".
    QCOMPARE(box.SelBold(), QVariant(true));
    // insert at the caret when nothing is selected
    box.setSelStart(0);
    box.setSelText(QStringLiteral(">"));
    QCOMPARE(box.Text().left(3), QStringLiteral(">no"));
}

void TestRichTextBox::selRtfZurueckschreibenAendertNichts_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("laenge");
    // Offsets are into kDoc's Text(). The rows start and end inside a line, cross a paragraph end
    // (17), cover the whole second paragraph with its line break (18-47), take everything
    // (clamped), and select nothing.
    QTest::newRow("innerhalb einer zeile") << 2 << 5;
    QTest::newRow("ueber zwei absaetze") << 6 << 20;
    QTest::newRow("bis hinter absatzende") << 0 << 18;
    QTest::newRow("ganzer absatz ab anfang") << 18 << 30;
    QTest::newRow("alles") << 0 << 1000;
    QTest::newRow("leer") << 4 << 0;
}

void TestRichTextBox::selRtfZurueckschreibenAendertNichts()
{
    QFETCH(int, start);
    QFETCH(int, laenge);
    RichTextBox box;
    box.setTextRTF(QString::fromLatin1(kDoc));
    const QString vorher = box.TextRTF();
    // The structural description from the test helper catches changes that the RTF text alone
    // might not show.
    const QStringList vorherB = test::beschreibung(*box.document());
    box.setSelStart(start);
    box.setSelLength(laenge);
    const QString teil = box.SelRTF();
    box.setSelRTF(teil);
    // Replacing a selection with its own RTF must change neither the document structure nor the
    // RTF output.
    QCOMPARE(test::beschreibung(*box.document()), vorherB);
    QCOMPARE(box.TextRTF(), vorher);
}

void TestRichTextBox::selRtfInListeZaehltWeiter_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("laenge");
    // eins 0-4, zwei 5-9, drei 10-14, vier 15-19, Ende 20-24
    QTest::newRow("ein punkt") << 5 << 4;
    QTest::newRow("zwei punkte ganz") << 5 << 10;
    QTest::newRow("ab dem ersten") << 0 << 10;
    QTest::newRow("mitten in zwei punkten") << 6 << 6;
    QTest::newRow("bis zum ende der liste") << 10 << 10;
    QTest::newRow("liste und danach") << 15 << 9;
}

// The RTF of a part of a list written back keeps the numbering going.
void TestRichTextBox::selRtfInListeZaehltWeiter()
{
    QFETCH(int, start);
    QFETCH(int, laenge);
    RichTextBox box;
    // Four paragraphs in list 1, then "Ende" after \pard, which is outside the list.
    box.setTextRTF(QStringLiteral("{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid1}}"
                                  "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
                                  "\\pard\\ls1 eins\\par zwei\\par drei\\par vier\\par\\pard Ende\\par}"));
    const QString vorher = test::listenStruktur(*box.document());
    // The expected string has one entry for each numbered paragraph, counting 1 to 4, and "-" for
    // the paragraph outside the list.
    QCOMPARE(vorher, QStringLiteral("L0:1:-4:1|L0:1:-4:2|L0:1:-4:3|L0:1:-4:4|-"));
    box.setSelStart(start);
    box.setSelLength(laenge);
    // Writing the selection's RTF back must neither restart the numbering nor move paragraphs in
    // or out of the list, whichever part of the list was selected.
    box.setSelRTF(box.SelRTF());
    QCOMPARE(box.Text(), QStringLiteral("eins\nzwei\ndrei\nvier\nEnde"));
    QCOMPARE(test::listenStruktur(*box.document()), vorher);
}

// Hidden text stays in the text but is drawn transparent and next to no width.
void TestRichTextBox::verstecktesWirdNichtGezeigt()
{
    RichTextBox box;
    box.setTextRTF(QStringLiteral("{\\rtf1 a{\\v bbb}c\\par}"));
    // The hidden "bbb" stays in Text(), so offsets and searches count it.
    QCOMPARE(box.Text(), QStringLiteral("abbbc"));
    // Lets pending events run so that the block layout has its extra format ranges before they are
    // read.
    QCoreApplication::processEvents();
    const QList<QTextLayout::FormatRange> f = box.document()->begin().layout()->formats();
    // Exactly one range, covering the three hidden characters at 1-3, is drawn with a fully
    // transparent foreground.
    QCOMPARE(f.size(), 1);
    QCOMPARE(f.first().start, 1);
    QCOMPARE(f.first().length, 3);
    QCOMPARE(f.first().format.foreground().color().alpha(), 0);
    // The hidden flag is written back as \v, so saving does not reveal or drop the text.
    QVERIFY(box.TextRTF().contains(QStringLiteral("\\v bbb")));
}

void TestRichTextBox::gemischteFormateLiefernNull_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("laenge");
    // Each bool column says whether that property must come back as a null QVariant, which is how
    // the control reports a selection with mixed values. fontNull covers both name and size.
    QTest::addColumn<bool>("fettNull");
    QTest::addColumn<bool>("farbeNull");
    QTest::addColumn<bool>("fontNull");
    QTest::addColumn<bool>("ausrichtungNull");
    QTest::newRow("einheitlich") << 0 << 5 << false << false << false << false;
    // "fette" (6-10) is bold and the space before it is not, so 4-7 mixes the two.
    QTest::newRow("normal und fett") << 4 << 4 << true << false << false << false;
    // 23-27 is "e rot": the last letter of "Zweite" in black, then "rot" in colour table red.
    QTest::newRow("schwarz und rot") << 23 << 5 << false << true << false << false;
    // 4-21 runs from the centred first paragraph into the left-aligned second one, and mixes bold
    // with plain text.
    QTest::newRow("zwei absaetze") << 4 << 18 << true << false << false << true;
    // 40-49 spans "Umbruch", the paragraph end and "Dr": Arial 12 point against Courier New 10
    // point.
    QTest::newRow("zwei schriften") << 40 << 10 << false << false << true << false;
}

void TestRichTextBox::gemischteFormateLiefernNull()
{
    QFETCH(int, start);
    QFETCH(int, laenge);
    QFETCH(bool, fettNull);
    QFETCH(bool, farbeNull);
    QFETCH(bool, fontNull);
    QFETCH(bool, ausrichtungNull);
    RichTextBox box;
    box.setTextRTF(QString::fromLatin1(kDoc));
    box.setSelStart(start);
    box.setSelLength(laenge);
    QCOMPARE(box.SelBold().isNull(), fettNull);
    QCOMPARE(box.SelColor().isNull(), farbeNull);
    QCOMPARE(box.SelFontName().isNull(), fontNull);
    QCOMPARE(box.SelFontSize().isNull(), fontNull);
    QCOMPARE(box.SelAlignment().isNull(), ausrichtungNull);
}

void TestRichTextBox::formateSetzen()
{
    RichTextBox box;
    box.setText(QStringLiteral("eins zwei drei"));
    // Selects "zwei" (5-8) in "eins zwei drei".
    box.setSelStart(5);
    box.setSelLength(4);
    box.setSelBold(true);
    box.setSelItalic(true);
    box.setSelUnderline(true);
    box.setSelStrikeThru(true);
    box.setSelColor(QColor(0, 0, 255));
    box.setSelFontName(QStringLiteral("Courier New"));
    box.setSelFontSize(18);
    box.setSelBackColor(QColor(255, 255, 0));
    QCOMPARE(box.SelBold(), QVariant(true));
    QCOMPARE(box.SelItalic(), QVariant(true));
    QCOMPARE(box.SelUnderline(), QVariant(true));
    QCOMPARE(box.SelStrikeThru(), QVariant(true));
    QCOMPARE(box.SelColor().value<QColor>(), QColor(0, 0, 255));
    QCOMPARE(box.SelFontName().toString(), QStringLiteral("Courier New"));
    QCOMPARE(box.SelFontSize().toDouble(), 18.0);
    QCOMPARE(box.SelBackColor().value<QColor>(), QColor(255, 255, 0));
    const QString rtf = box.TextRTF();
    // The RTF writes the flags in this order. Colours get colour table entries in the order they
    // were set: blue as 1 and yellow as 2.
    QVERIFY(rtf.contains(QLatin1String("\\b\\i\\ul\\strike\\cf1\\highlight2 zwei")));
    // An invalid QColor removes the background colour instead of setting one.
    box.setSelBackColor(QColor());
    QVERIFY(!box.SelBackColor().value<QColor>().isValid());
    // at the caret: the format applies to what is typed next
    box.setSelStart(0);
    // With no selection, the format goes to the caret and so to the next inserted text.
    box.setSelBold(true);
    box.insertPlainText(QStringLiteral("X"));
    box.setSelStart(0);
    box.setSelLength(1);
    QCOMPARE(box.SelBold(), QVariant(true));
}

void TestRichTextBox::absatzFormate()
{
    RichTextBox box;
    box.setTextRTF(QString::fromLatin1(kDoc));
    // Position 20 is inside "Zweite", in the paragraph with \li720\fi-360.
    box.setSelStart(20); // second paragraph: \li720\fi-360
    // SelIndent is the first-line position, 720 - 360 = 360 twips. SelHangingIndent is how much
    // further the following lines sit: 360.
    QCOMPARE(box.SelIndent(), QVariant(360));
    QCOMPARE(box.SelHangingIndent(), QVariant(360));
    // Changing the indent keeps the hanging indent, and changing the hanging indent keeps the
    // indent.
    box.setSelIndent(1440);
    QCOMPARE(box.SelIndent(), QVariant(1440));
    QCOMPARE(box.SelHangingIndent(), QVariant(360));
    box.setSelHangingIndent(0);
    QCOMPARE(box.SelIndent(), QVariant(1440));
    QCOMPARE(box.SelHangingIndent(), QVariant(0));
    box.setSelRightIndent(720);
    QCOMPARE(box.SelRightIndent(), QVariant(720));
    // Alignment codes as read back here: 0 for left, 1 for right, and 2 for the \qc first
    // paragraph.
    QCOMPARE(box.SelAlignment(), QVariant(0));
    box.setSelAlignment(RichTextBox::rtfRight);
    QCOMPARE(box.SelAlignment(), QVariant(1));
    box.setSelStart(0);
    QCOMPARE(box.SelAlignment(), QVariant(2));
    // With a hanging indent of 0, \li is indent plus hanging indent, 1440 + 0, and no \fi is
    // written.
    QVERIFY(box.TextRTF().contains(QLatin1String("\\pard\\qr\\li1440\\ri720 ")));
}

void TestRichTextBox::aufzaehlung()
{
    RichTextBox box;
    box.setText(QStringLiteral("a\nb\nc"));
    box.setBulletIndent(360);
    box.setSelStart(0);
    // "a\nb" touches the first two paragraphs.
    box.setSelLength(3); // a and b
    QCOMPARE(box.SelBullet(), QVariant(false));
    box.setSelBullet(true);
    QCOMPARE(box.SelBullet(), QVariant(true));
    box.setSelLength(5);
    // Length 5 reaches "c", which has no bullet, so the mixed state reads as null.
    QVERIFY(box.SelBullet().isNull());
    box.setSelLength(0);
    // The bullet indent set above became the hanging indent of the bulleted paragraph.
    QCOMPARE(box.SelHangingIndent(), QVariant(360));
    RichTextBox zwei;
    zwei.setTextRTF(box.TextRTF());
    // Position 2 is in "b"; the bullet must survive a round trip through RTF.
    zwei.setSelStart(2);
    QCOMPARE(zwei.SelBullet(), QVariant(true));
    // The selection start is still 0, so this again covers "a" and "b".
    box.setSelLength(3);
    box.setSelBullet(false);
    QCOMPARE(box.SelBullet(), QVariant(false));
}

void TestRichTextBox::tabs()
{
    RichTextBox box;
    box.setText(QStringLiteral("a\tb"));
    QCOMPARE(box.SelTabCount(), QVariant(0));
    // Raising the count creates stops, the first one here at 720 twips. Positions are in twips and
    // come out as \tx controls.
    box.setSelTabCount(2);
    QCOMPARE(box.SelTabCount(), QVariant(2));
    QCOMPARE(box.SelTabs(0), QVariant(720));
    box.setSelTabs(1, 2000);
    QCOMPARE(box.SelTabs(1), QVariant(2000));
    QVERIFY(box.TextRTF().contains(QLatin1String("\\tx720\\tx2000")));
}

void TestRichTextBox::find_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("ende");
    QTest::addColumn<int>("optionen");
    QTest::addColumn<int>("erwartet");
    // "Haus Hausboot\nhaus ende\nEnde"
    QTest::newRow("einfach") << "Haus" << 0 << -1 << 0 << 0;
    // Without rtfMatchCase, the search from 1 finds the "Haus" of "Hausboot" at 5.
    QTest::newRow("ab start") << "haus" << 1 << -1 << 0 << 5;
    QTest::newRow("gross klein") << "haus" << 1 << -1 << int(RichTextBox::rtfMatchCase) << 14;
    // Whole-word search skips "Hausboot" and, ignoring case, lands on "haus" at 14.
    QTest::newRow("ganzes wort") << "haus" << 1 << -1 << int(RichTextBox::rtfWholeWord) << 14;
    // The match must end before the end bound: "ende" at 19-22 needs an end of 23, and "Ende" at
    // 24 lies beyond both bounds.
    QTest::newRow("ende begrenzt") << "ende" << 0 << 22 << 0 << -1;
    QTest::newRow("ende genau") << "ende" << 0 << 23 << 0 << 19;
    QTest::newRow("ueber zeilenumbruch") << "boot\nhaus" << 0 << -1 << 0 << 9;
    // "\r\n" in the search string matches a single line break, so the match starts at 19.
    QTest::newRow("umbruch cr lf") << "ende\r\nEnde" << 0 << -1 << int(RichTextBox::rtfMatchCase) << 19;
    QTest::newRow("umbruch ganzes wort") << "ende\nende" << 0 << -1 << int(RichTextBox::rtfWholeWord) << 19;
    QTest::newRow("nichts") << "xyz" << 0 << -1 << 0 << -1;
}

void TestRichTextBox::find()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, ende);
    QFETCH(int, optionen);
    QFETCH(int, erwartet);
    RichTextBox box;
    box.setText(QStringLiteral("Haus Hausboot\nhaus ende\nEnde"));
    QCOMPARE(box.Find(text, start, ende, optionen), erwartet);
    if (erwartet >= 0) {
        QCOMPARE(box.SelStart(), erwartet);
        // The selected match is as long as the search string with each CRLF counted as one
        // character.
        QCOMPARE(box.SelText().size(), QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).size());
    }
}

void TestRichTextBox::span_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("zeichen");
    QTest::addColumn<bool>("vorwaerts");
    QTest::addColumn<bool>("negate");
    QTest::addColumn<QString>("auswahl");
    // "erste Zeile\nzweite Zeile<line break>mit Umbruch\ndritte"
    QTest::newRow("bis absatzende") << 14 << "\r\n" << true << true << "eite Zeile";
    QTest::newRow("bis absatzanfang") << 14 << "\r\n" << false << true << "zw";
    // Without negate, the set is read character by character, not as a substring: e, r, s, t, e
    // are all in "erst", and the space stops the selection.
    QTest::newRow("ueber buchstaben") << 0 << "erst" << true << false << "erste";
    // From 39 the span runs to the end of the document, where no paragraph end follows.
    QTest::newRow("am ende") << 39 << "\n" << true << true << "itte";
}

void TestRichTextBox::span()
{
    QFETCH(int, start);
    QFETCH(QString, zeichen);
    QFETCH(bool, vorwaerts);
    QFETCH(bool, negate);
    QFETCH(QString, auswahl);
    RichTextBox box;
    box.setTextRTF(QStringLiteral("{\\rtf1 erste Zeile\\par zweite Zeile\\line mit Umbruch\\par dritte}"));
    box.setSelStart(start);
    box.Span(zeichen, vorwaerts, negate);
    QCOMPARE(box.SelText(), auswahl);
}

void TestRichTextBox::zeileAusZeichen()
{
    RichTextBox box;
    // A fixed size keeps the short lines from wrapping, so each paragraph is one line.
    box.resize(400, 300);
    box.setText(QStringLiteral("eins\nzwei\ndrei"));
    QCOMPARE(box.GetLineFromChar(0), 0);
    QCOMPARE(box.GetLineFromChar(6), 1);
    QCOMPARE(box.GetLineFromChar(12), 2);
    QCOMPARE(box.GetLineFromChar(1000), 2);
}

void TestRichTextBox::bildZaehltAlsEinZeichen()
{
    const QByteArray png = test::pngBytes(3, 3, qRgb(1, 2, 3));
    RichTextBox box;
    // The picture data is the PNG as hexadecimal text after \pngblip.
    box.setTextRTF(QStringLiteral("{\\rtf1 a{\\pict\\pngblip\\picw3\\pich3 %1}b}").arg(QString::fromLatin1(png.toHex())));
    // "a", the picture and "b" make 3 characters, so "b" is at index 2.
    QCOMPARE(box.Text().size(), 3);
    QCOMPARE(box.Find(QStringLiteral("b")), 2);
    box.setSelStart(1);
    box.setSelLength(1);
    const QString bild = box.SelRTF();
    QVERIFY(bild.contains(QLatin1String("\\pngblip")));
    box.setSelStart(3);
    box.setSelRTF(bild); // pasted picture keeps its bytes
    QCOMPARE(box.Text().size(), 4);
    // The first 40 hex digits appear twice, so the pasted copy carries its own picture bytes and
    // not only a reference.
    QCOMPARE(box.TextRTF().count(QString::fromLatin1(png.toHex().left(40))), 2);
}

void TestRichTextBox::zwischenablage()
{
    RichTextBox box;
    box.setTextRTF(QString::fromLatin1(kDoc));
    box.setSelStart(6);
    // "fette" is 6-10 in kDoc.
    box.setSelLength(5); // "fette"
    box.copy();
    const QMimeData *m = QApplication::clipboard()->mimeData();
    QVERIFY(m);
    // Some platforms keep only certain clipboard formats; without text/rtf, the rest of the test
    // has nothing to check.
    if (!m->hasFormat(QStringLiteral("text/rtf")))
        QSKIP("Keine Zwischenablage auf dieser Plattform");
    QCOMPARE(m->text(), QStringLiteral("fette"));
    QVERIFY(m->hasHtml());
    // The copy carries plain text, HTML and RTF, and the RTF keeps the bold.
    QVERIFY(m->data(QStringLiteral("text/rtf")).contains("\\b fette"));
    RichTextBox ziel;
    ziel.setText(QStringLiteral("[]"));
    ziel.setSelStart(1);
    ziel.paste();
    QCOMPARE(ziel.Text(), QStringLiteral("[fette]"));
    ziel.setSelStart(1);
    ziel.setSelLength(5);
    QCOMPARE(ziel.SelBold(), QVariant(true));
    // A single undo removes the whole paste, formatting included.
    ziel.undo();
    QCOMPARE(ziel.Text(), QStringLiteral("[]"));
}

void TestRichTextBox::changeBeiJederAenderung()
{
    RichTextBox box;
    QSignalSpy spy(&box, &RichTextBox::Change);
    box.setText(QStringLiteral("a"));
    // Programmatic changes emit Change at least once; the exact count is left open.
    QVERIFY(spy.count() >= 1);
    spy.clear();
    box.setTextRTF(QStringLiteral("{\\rtf1 b}"));
    QVERIFY(spy.count() >= 1);
    spy.clear();
    box.LoadFile(schreibe("{\\rtf1 c}"));
    QVERIFY(spy.count() >= 1);
    spy.clear();
    box.setSelStart(0);
    box.setSelLength(1);
    box.setSelBold(true);
    QVERIFY(spy.count() >= 1);
    spy.clear();
    QTest::keyClicks(&box, QStringLiteral("xy"));
    // Each typed key emits Change exactly once.
    QCOMPARE(spy.count(), 2);
    // the guard: handlers ignore changes while the tag is set
    QVERIFY(!box.ChangeGesperrt());
    {
        // TagWaechter sets the tag for its scope, and ChangeGesperrt reports that state. Once the
        // guard is gone, Tag() is empty again.
        TagWaechter w(box, QStringLiteral("0"));
        QVERIFY(box.ChangeGesperrt());
    }
    QCOMPARE(box.Tag(), QString());
}

void TestRichTextBox::tastenKoennenVerschlucktWerden()
{
    RichTextBox box;
    QList<int> unten;
    // KeyDown hands over a pointer to the key code, and setting it to 0 swallows the key. The
    // second argument is the modifier state, 1 for Shift.
    connect(&box, &RichTextBox::KeyDown, this, [&](int *taste, int shift) {
        // The Shift key sends its own KeyDown; it is left out of the list.
        if (*taste != Qt::Key_Shift)
            unten << *taste << shift;
        if (*taste == Qt::Key_X)
            *taste = 0;
    });
    QSignalSpy hoch(&box, &RichTextBox::KeyUp);
    QTest::keyClick(&box, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyClick(&box, Qt::Key_X);
    // "x" was swallowed, so only "a" reached the text.
    QCOMPARE(box.Text(), QStringLiteral("a"));
    QCOMPARE(unten, (QList<int>{Qt::Key_A, 1, Qt::Key_X, 0}));
    QVERIFY(hoch.count() >= 2);
    QSignalSpy dbl(&box, &RichTextBox::DblClick);
    QSignalSpy up(&box, &RichTextBox::MouseUp);
    QTest::mouseDClick(box.viewport(), Qt::LeftButton);
    QCOMPARE(dbl.count(), 1);
    QTest::mouseClick(box.viewport(), Qt::LeftButton);
    QVERIFY(up.count() >= 1);
    // MouseUp's first argument is the button, 1 for the left button.
    QCOMPARE(up.first().at(0).toInt(), 1);
}

void TestRichTextBox::rechterRand()
{
    RichTextBox box;
    // 1500 twips become a fixed wrap width of 100 pixels, which is 15 twips per pixel. A margin of
    // 0 goes back to wrapping at the widget width.
    box.setRightMargin(1500);
    QCOMPARE(box.lineWrapMode(), QTextEdit::FixedPixelWidth);
    QCOMPARE(box.lineWrapColumnOrWidth(), 100);
    box.setRightMargin(0);
    QCOMPARE(box.lineWrapMode(), QTextEdit::WidgetWidth);
    box.setBackColor(QColor(1, 2, 3));
    QCOMPARE(box.BackColor(), QColor(1, 2, 3));
}

void TestRichTextBox::eingefuegtesHtmlLaedtNichts_data()
{
    QTest::addColumn<QString>("quelle");   // src of the pasted <img>, %1 = the picture's path
    QTest::addColumn<bool>("gezeigt");     // the picture may be shown (it came with the paste)
    QTest::newRow("file-URL") << QStringLiteral("file://%1") << false;
    QTest::newRow("Pfad") << QStringLiteral("%1") << false;
    QTest::newRow("relativ") << QStringLiteral("bild.png") << false;
    // "data:" is a marker that the test replaces with a base64 PNG, the only source that carries
    // the picture inside the fragment.
    QTest::newRow("data-URL") << QStringLiteral("data:") << true;
}

// A pasted fragment that names a picture file on this computer must not
// make the control read it; a picture carried in the fragment itself shows.
void TestRichTextBox::eingefuegtesHtmlLaedtNichts()
{
    QFETCH(QString, quelle);
    QFETCH(bool, gezeigt);
    QImage bild(7, 5, QImage::Format_RGB32);
    bild.fill(Qt::red);
    const QString ordner = test::homeDir() + QStringLiteral("/bilder");
    QDir().mkpath(ordner);
    const QString pfad = ordner + QStringLiteral("/bild.png");
    QVERIFY(bild.save(pfad, "PNG"));
    const QString altesCwd = QDir::currentPath();
    // The working directory is moved to the folder that holds bild.png, so that the relative
    // source would find the file if the control tried to read it.
    QDir::setCurrent(ordner);
    if (quelle == QLatin1String("data:")) {
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        bild.save(&puffer, "PNG");
        quelle = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    } else {
        // The other rows get the absolute path put in for %1.
        quelle = quelle.arg(pfad);
    }

    RichTextBox box;
    box.resize(300, 200);
    box.show();
    auto *daten = new QMimeData;
    daten->setHtml(QStringLiteral("<p>vor <img src=\"%1\"> nach</p>").arg(quelle));
    QApplication::clipboard()->setMimeData(daten);
    box.paste();
    // Processing events and repainting make the document lay out and draw the image, which is when
    // it asks for the image resource.
    QApplication::processEvents();
    box.viewport()->repaint();

    QString name;
    // Collects the name of the last image in the document; the fragment holds only one.
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                name = it.fragment().charFormat().toImageFormat().name();
    QVERIFY(!name.isEmpty());
    const QImage geladen = box.document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    QDir::setCurrent(altesCwd);
    // Only a picture sent along with the paste may come back at 7x5. A named file must give no
    // image, or one of another size.
    QCOMPARE(geladen.size() == QSize(7, 5), gezeigt);
    QVERIFY(box.Text().contains(QStringLiteral("nach")));
}

namespace {

// An RTF document of about mb megabytes: formatted paragraphs with umlauts.
QByteArray grossesRtf(int mb)
{
    QByteArray r = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ";
    // \'f6, \'e4 and \'df are RTF hex escapes; they must come out as umlauts, such as "Wörtern".
    const QByteArray absatz = "Ein Absatz mit \\b fetten\\b0  W\\'f6rtern und \\i schr\\'e4gen\\i0  Teilen, "
                              "der sich wiederholt, bis das Dokument gro\\'df ist.\\par\n";
    while (r.size() < qsizetype(mb) * 1024 * 1024)
        r += absatz;
    r += "Ende\\par}";
    return r;
}

} // namespace

void TestRichTextBox::grossesDokumentMitFortschritt()
{
    RichTextBox box;
    QList<int> schritte;
    const RtfLeseErgebnis r = box.RtfLaden(grossesRtf(3), [&](int p) { schritte << p; });
    QVERIFY(!r.abgebrochen);
    QVERIFY(r.vollstaendig);
    QVERIFY(box.Text().endsWith(QStringLiteral("Ende")));
    QVERIFY(box.Text().contains(QStringLiteral("Wörtern")));
    QVERIFY(!schritte.isEmpty());
    // Progress values must never go down and must end at 100 or less.
    QVERIFY(std::is_sorted(schritte.cbegin(), schritte.cend()));
    QVERIFY(schritte.constLast() <= 100);
}

void TestRichTextBox::escBrichtGrossesLadenAb_data()
{
    QTest::addColumn<bool>("alsText");
    QTest::newRow("RTF") << false;
    QTest::newRow("Nur-Text") << true;
}

// Esc while a large document is read: the control keeps what it showed,
// no input reaches the old text meanwhile, and the Esc release stays out
// of the window's own Esc handling.
void TestRichTextBox::escBrichtGrossesLadenAb()
{
    QFETCH(bool, alsText);
    RichTextBox box;
    box.setTextRTF(QString::fromLatin1(kDoc));
    const QString vorher = box.TextRTF();
    QSignalSpy aenderung(&box, &RichTextBox::Change);
    int gemeldet = 0;
    // On the first progress report only, it sends "x" and then Esc into the control while the load
    // is still running.
    auto esc = [&](int) {
        if (gemeldet++ == 0) {
            QTest::keyPress(&box, Qt::Key_X);        // swallowed while loading
            QTest::keyPress(&box, Qt::Key_Escape);
        }
    };
    bool abgebrochen = false;
    if (alsText)
        abgebrochen = !box.KlartextLaden(QString(600 * 1024, QLatin1Char('a')), esc);
    else
        abgebrochen = box.RtfLaden(grossesRtf(2), esc).abgebrochen;
    QVERIFY(abgebrochen);
    QVERIFY(gemeldet > 0);
    // A stopped load leaves the earlier document unchanged, emits no Change, and the "x" pressed
    // during the load is not typed.
    QCOMPARE(box.TextRTF(), vorher);
    QCOMPARE(aenderung.count(), 0);

    // The release of the Esc key that stopped the load goes nowhere.
    QSignalSpy hoch(&box, &RichTextBox::KeyUp);
    QTest::keyRelease(&box, Qt::Key_Escape);
    // The Esc release that belongs to the stopped load produces no KeyUp.
    QCOMPARE(hoch.count(), 0);
    QTest::keyClick(&box, Qt::Key_Y);
    // Later input is handled normally again.
    QVERIFY(box.Text().contains(QLatin1Char('y')));
}

// Right after a large document is open, Strg+Ende does not lay out the
// whole text at once: the jump, and what is typed after it, wait for the
// layout that runs in slices, and then act in their order.
void TestRichTextBox::strgEndeWartetAufDasLayout()
{
    RichTextBox box;
    box.resize(600, 400);
    box.show();
    box.RtfLaden(grossesRtf(2));
    // Right after a large load, the layout is still running in slices.
    QVERIFY(box.LayoutLaeuft());
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Z);
    // Both keys are held back: the caret has not moved and "z" is not in the text yet.
    QCOMPARE(box.SelStart(), 0);
    QVERIFY(!box.Text().contains(QLatin1String("Endez")));
    // Waits up to 120 seconds for the sliced layout to finish.
    QTRY_VERIFY_WITH_TIMEOUT(!box.LayoutLaeuft(), 120000);
    QVERIFY(box.Text().endsWith(QLatin1String("Endez")));
    // Once the layout is done, the jump ran first and the "z" went after "Ende". The caret sits at
    // characterCount() - 1, the last position, because the count includes the final paragraph
    // separator.
    QCOMPARE(box.SelStart(), box.document()->characterCount() - 1);
    // Without a layout running, keys act at once.
    QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(box.SelStart(), 0);
}

void TestRichTextBox::altMitBuchstabeIstKeinText()
{
    RichTextBox box;
    // Alt with a letter counts as a shortcut and inserts nothing.
    QTest::keyClick(&box, Qt::Key_Z, Qt::AltModifier);
    QCOMPARE(box.Text(), QString());
    QTest::keyClick(&box, Qt::Key_Z);
    QCOMPARE(box.Text(), QStringLiteral("z"));
}

namespace {
// "vor", a 2x2 table with cells a, b / c, d, and "nach". Text() shows it as
// "vor\na\tb\nc\td\nnach": cells split by tabs, rows by line breaks.
const char *kTabelle = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 vor\\par"
                       "\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row"
                       "\\trowd\\cellx2000\\cellx4000\\pard\\intbl c\\cell d\\cell\\row\\pard nach\\par}";
}

// Typing, Enter and Tab in a cell keep the table; the RTF keeps what was typed.
void TestRichTextBox::tabelleBearbeiten()
{
    RichTextBox box;
    box.setTextRTF(QString::fromLatin1(kTabelle));
    box.setSelStart(5); // after "a"
    QVERIFY(box.textCursor().currentTable());
    QTest::keyClicks(&box, QStringLiteral("x"));
    // Return inside a cell splits the cell into two paragraphs and stays in the table.
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("y"));
    QCOMPARE(box.Text(), QStringLiteral("vor\nax\ny\tb\nc\td\nnach"));
    // Tab: to the next cell, its content selected
    QTest::keyClick(&box, Qt::Key_Tab);
    QCOMPARE(box.SelText(), QStringLiteral("b"));
    QTest::keyClicks(&box, QStringLiteral("B"));
    QTest::keyClick(&box, Qt::Key_Backtab);
    QCOMPARE(box.SelText(), QStringLiteral("ax\ny"));
    // Tab in the last cell adds a row
    box.setSelStart(int(box.Text().indexOf(QLatin1Char('d'))) + 1);
    // Tab in the last cell appends a row whose cells are empty. "e" goes into its first cell,
    // which makes 3 rows.
    QTest::keyClick(&box, Qt::Key_Tab);
    QTest::keyClicks(&box, QStringLiteral("e"));
    QCOMPARE(box.Text(), QStringLiteral("vor\nax\ny\tB\nc\td\ne\t\nnach"));
    QTextTable *t = box.textCursor().currentTable();
    QVERIFY(t);
    QCOMPARE(t->rows(), 3);
    // what was typed survives a save and a load
    const QString rtf = box.TextRTF();
    RichTextBox zwei;
    zwei.setTextRTF(rtf);
    QCOMPARE(zwei.Text(), box.Text());
    // The table structure, and not only the text, must survive the RTF round trip.
    QCOMPARE(test::tabellen(*zwei.document()), test::tabellen(*box.document()));
    QCOMPARE(zwei.TextRTF(), rtf);
}

// A long table read in pieces: Tab, Umschalt+Tab and the arrow keys go on
// across the hidden paragraph that joins two pieces; nothing is typed into it.
void TestRichTextBox::langeTabelleUeberDieFuge()
{
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 vor\\par\n";
    // 120 rows, each opened with its own \trowd. The reader splits them into several tables joined
    // by a hidden paragraph.
    for (int i = 0; i < 120; ++i)
        rtf += "\\trowd\\cellx2000\\cellx4000\\pard\\intbl a" + QByteArray::number(i) + "\\cell b"
               + QByteArray::number(i) + "\\cell\\row\n";
    rtf += "\\pard nach\\par}";
    RichTextBox box;
    box.resize(400, 300);
    box.show();
    box.setTextRTF(QString::fromLatin1(rtf));
    const QString text = box.Text();
    QTextTable *eins = qobject_cast<QTextTable *>(box.document()->rootFrame()->childFrames().value(0));
    QVERIFY(eins);
    // The piece after eins, as the Tab check below confirms.
    QTextTable *zwei = rtf::nachbarStueck(*eins, false);
    QVERIFY(zwei);
    // The first piece holds rows a0 to a(n-1), so the next piece starts with a(n).
    const int n = eins->rows();
    const auto stehtIn = [&box](const QTextTable *t, int zeile, int spalte) {
        const QTextCursor c = box.textCursor();
        return c.currentTable() == t && t->cellAt(c).row() == zeile && t->cellAt(c).column() == spalte;
    };
    // Tab from the last cell of the first piece to the first cell of the next
    box.setTextCursor(eins->cellAt(n - 1, 1).lastCursorPosition());
    QTest::keyClick(&box, Qt::Key_Tab);
    QVERIFY(stehtIn(zwei, 0, 0));
    QCOMPARE(box.SelText(), QStringLiteral("a%1").arg(n));
    QTest::keyClick(&box, Qt::Key_Backtab);
    QVERIFY(stehtIn(eins, n - 1, 1));
    QCOMPARE(box.SelText(), QStringLiteral("b%1").arg(n - 1));
    // the arrow keys pass the joining paragraph in both directions
    box.setTextCursor(eins->cellAt(n - 1, 0).lastCursorPosition());
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(box.textCursor().currentTable(), zwei);
    QTest::keyClick(&box, Qt::Key_Up);
    QCOMPARE(box.textCursor().currentTable(), eins);
    box.setTextCursor(eins->cellAt(n - 1, 1).lastCursorPosition());
    QTest::keyClick(&box, Qt::Key_Right);
    QVERIFY(stehtIn(zwei, 0, 0));
    QTest::keyClick(&box, Qt::Key_Left);
    QVERIFY(stehtIn(eins, n - 1, 1));
    // a search across the join finds the rows as the plain text shows them
    const QString ueber = QStringLiteral("b%1\na%2\tb").arg(n - 1).arg(n);
    // The hidden joining paragraph adds no line to the searched text: the row of the next piece
    // follows right after "b(n-1)\n".
    QCOMPARE(box.Find(ueber), eins->cellAt(n - 1, 1).firstPosition());
    // Text() has 122 lines ("vor", 120 rows, "nach"), so 121 line breaks; 121 - 2 = 119 names the
    // last row, "b119".
    QCOMPARE(box.Find(QStringLiteral("b%1\nnach").arg(text.count(QLatin1Char('\n')) - 2)),
             int(box.document()->characterCount() - 10)); // "b119", table end, "nach", end
    box.setTextCursor(eins->cellAt(n - 1, 1).lastCursorPosition());
    // Typing at the end of the last cell of the first piece goes into that cell, not into the
    // joining paragraph.
    QTest::keyClicks(&box, QStringLiteral("x"));
    QCOMPARE(box.Text(), QString(text).replace(QStringLiteral("b%1\n").arg(n - 1), QStringLiteral("b%1x\n").arg(n - 1)));
    // the joining paragraph takes no room
    const QTextBlock fuge = box.document()->findBlock(zwei->firstPosition() - 1);
    QCOMPARE(box.document()->documentLayout()->blockBoundingRect(fuge).height(), 0.0);
}

// Find sees a row as "cell\tcell"; the plain-text save writes the rows.
void TestRichTextBox::tabelleSuchenUndKlartext()
{
    RichTextBox box;
    box.setTextRTF(QString::fromLatin1(kTabelle));
    // The cells' text is 4-7 as "a\tb\nc\td", so "b\nc\td" starts at 6.
    QCOMPARE(box.Find(QStringLiteral("b\nc\td")), 6);
    QCOMPARE(box.SelStart(), 6);
    // across two cells (Qt then selects the cells themselves)
    QCOMPARE(box.Find(QStringLiteral("a\tb")), 4);
    const QString pfad = test::homeDir() + QStringLiteral("/tabelle.txt");
    QVERIFY(box.SaveFile(pfad, RichTextBox::rtfText).ok);
    // The plain-text save writes each row as its cells joined by tabs, with rows on separate
    // lines, and adds no final line break.
    QCOMPARE(QString::fromUtf8(lies(pfad)), QStringLiteral("vor\na\tb\nc\td\nnach"));
}

// Because this .cpp file declares a Q_OBJECT class, the moc output included after it is needed for
// the build.
KM_GUI_TEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
