// RTF reader and writer: golden files, formats, code pages, pictures,
// malformed input, the round-trip law and the corpus of real documents.

#include "testmain.h"
#include "rtftesthilfe.h"

#include "platform/richtext/rtf.h"
#include "platform/richtext/rtftabelle.h"
#include "platform/richtext/rtfzaehlung.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cctype>

using namespace km;

namespace {

// Returns the file's whole contents, or an empty array when it cannot be opened, so callers that
// need data check isEmpty() to turn a missing file into a test failure.
QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Joins a file name onto the golden fixture directory; with an empty name it yields the directory
// itself, which goldenDateien_data lists.
QString golden(const QString &name)
{
    return test::fixture(QStringLiteral("richtext/golden/")) + name;
}

// Writes the expected file when KM_GOLDEN_SCHREIBEN is set (to create or
// update a golden file after checking the change by eye).
void vergleicheGolden(const QByteArray &ist, const QString &pfad)
{
    if (qEnvironmentVariableIsSet("KM_GOLDEN_SCHREIBEN")) {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ist);
        return;
    }
    // The path goes into the failure message so a missing golden file is named; both sides are
    // compared as UTF-8 strings so a mismatch prints readable text rather than raw bytes.
    QVERIFY2(QFile::exists(pfad), qPrintable(pfad));
    QCOMPARE(QString::fromUtf8(ist), QString::fromUtf8(lies(pfad)));
}

// The law: reading what we wrote shows the same, and writing it again
// gives the same bytes.
void pruefeGesetz(const QTextDocument &doc, bool formateGleich = true)
{
    // Write, read back into a fresh document, and require an RTF, complete read; then visible
    // text, formats (unless the caller opts out), list structure and tables must all match the
    // source document before the second write is compared byte for byte.
    const QByteArray eins = RtfSchreiben(doc);
    QTextDocument zwei;
    const RtfLeseErgebnis r = RtfLesen(eins, zwei);
    QVERIFY(r.istRtf);
    QVERIFY2(r.vollstaendig, qPrintable(r.warnung));
    QCOMPARE(test::sichtbarerText(zwei), test::sichtbarerText(doc));
    if (formateGleich)
        QCOMPARE(test::beschreibung(zwei), test::beschreibung(doc));
    QCOMPARE(test::listenStruktur(zwei), test::listenStruktur(doc));
    QCOMPARE(test::tabellen(zwei), test::tabellen(doc));
    const QByteArray drei = RtfSchreiben(zwei);
    // On a byte difference, i ends at the first differing index (or at the shorter length), and a
    // 200-byte window starting 80 bytes before it is compared, e.g. a difference at 500 shows
    // bytes 420 to 619 of both, at 30 it starts at 0.
    if (drei != eins) {
        // show the first difference readably
        qsizetype i = 0;
        while (i < eins.size() && i < drei.size() && eins[i] == drei[i])
            ++i;
        QCOMPARE(QString::fromLatin1(drei.mid(std::max<qsizetype>(0, i - 80), 200)),
                 QString::fromLatin1(eins.mid(std::max<qsizetype>(0, i - 80), 200)));
    }
    // Also fails when the two writes differ only in length.
    QCOMPARE(drei.size(), eins.size());
}

// Rows and cells as RTF control words (\row, \nestrow, \cell, \nestcell).
struct Marken
{
    // Counters compared with the defaulted == in korpus and langeTabelleInStuecken; toString below
    // supplies the failure text.
    int zeilen = 0, zellen = 0;
    bool operator==(const Marken &) const = default;
};

// Scans raw RTF for control words without parsing: a backslash starts a word made only of letters,
// so \trowd and \cellx2000 read as "trowd" and "cellx" and are not counted, while \row and \cell
// are.
Marken tabellenMarken(const QByteArray &rtf)
{
    Marken m;
    // The bound i + 1 < size keeps rtf[j] in range; a trailing lone backslash is never looked at.
    for (qsizetype i = 0; i + 1 < rtf.size(); ++i) {
        if (rtf[i] != '\\')
            continue;
        qsizetype j = i + 1;
        // An escaped backslash is skipped as a pair so that literal text such as \\row does not
        // count as a row.
        if (rtf[j] == '\\') { // an escaped backslash
            i = j;
            continue;
        }
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
            ++j;
        const QByteArray wort = rtf.mid(i + 1, j - i - 1);
        if (wort == "row" || wort == "nestrow")
            ++m.zeilen;
        else if (wort == "cell" || wort == "nestcell")
            ++m.zellen;
        // Puts i on the last letter so the loop's ++i lands on the first byte after the word; for
        // \'xx or \{ the word is empty, nothing is counted and scanning resumes right after the
        // backslash.
        i = j - 1;
    }
    return m;
}

// The text QTest prints for both sides when a Marken comparison fails, e.g. "130 Zeilen, 260
// Zellen".
char *toString(const Marken &m)
{
    return QTest::toString(QStringLiteral("%1 Zeilen, %2 Zellen").arg(m.zeilen).arg(m.zellen));
}

} // namespace

namespace {

// List paragraphs by kind: "nummer" and "punkt".
QPair<int, int> listenAbsaetze(const QTextDocument &doc)
{
    // Blocks outside a list are ignored; rtf::listZeichen on the list's style decides whether a
    // paragraph counts as bulleted (second) or numbered (first).
    int nummer = 0, punkt = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (const QTextList *l = b.textList())
            ++(rtf::listZeichen(l->format().style()) ? punkt : nummer);
    return {nummer, punkt};
}

// List item markers in RTF bytes ({\listtext or {\pntext groups with a
// number or bullet in them), without reading the document: how many list
// paragraphs its writer meant.
int markerGruppen(const QByteArray &rtf)
{
    static const QRegularExpression anfang(QStringLiteral("\\{(?:\\\\\\*)?\\\\(?:listtext|pntext)(?![a-z])"));
    static const QRegularExpression steuerwort(QStringLiteral("\\\\(?!u-?[0-9])[a-z]+-?[0-9]* ?|[{}\\s]"));
    // Latin-1 maps each byte to one character, so string positions are byte positions.
    const QString text = QString::fromLatin1(rtf);
    int n = 0;
    for (const auto &m : anfang.globalMatch(text)) {
        qsizetype i = m.capturedEnd();
        // Depth starts at 1 for the brace the match opened; the loop stops one past the matching
        // closing brace, or at the end of the text if it never closes.
        for (int tiefe = 1; i < text.size() && tiefe > 0; ++i)
            tiefe += text.at(i) == QLatin1Char('{') ? 1 : text.at(i) == QLatin1Char('}') ? -1 : 0;
        // A group counts only if something is left after stripping control words, braces and
        // spaces: "{\listtext\tab}" counts 0, while "{\pntext\f1\'b7\tab}" keeps \'b7 and
        // "{\listtext ... Rucksack}" keeps its word, so both count 1.
        n += text.mid(m.capturedEnd(), i - m.capturedEnd()).remove(steuerwort).isEmpty() ? 0 : 1;
    }
    return n;
}

// Shared list header: a font table with a Symbol font at \f1, six list definitions \listid10 to
// \listid15 and overrides that map them one to one onto \ls1 to \ls6; the outer \rtf1 group is
// left open so each test row appends its body and the closing brace.
const QByteArray kListenKopf =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
    "{\\*\\listtable"
    "{\\list{\\listlevel\\levelnfc0\\levelstartat3{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}\\listid10}"
    "{\\list{\\listlevel\\levelnfc4\\levelstartat1{\\leveltext\\'02\\'00);}{\\levelnumbers\\'01;}}\\listid11}"
    "{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}{\\listlevel\\levelnfc4{\\leveltext\\'02\\'01.;}}\\listid12}"
    "{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}\\f1}\\listid13}"
    "{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01-;}}\\listid14}"
    "{\\list{\\listlevel\\levelnfc1{\\leveltext\\'03(\\'00);}}\\listid15}}"
    "{\\*\\listoverridetable{\\listoverride\\listid10\\listoverridecount0\\ls1}"
    "{\\listoverride\\listid11\\listoverridecount0\\ls2}{\\listoverride\\listid12\\listoverridecount0\\ls3}"
    "{\\listoverride\\listid13\\listoverridecount0\\ls4}{\\listoverride\\listid14\\listoverridecount0\\ls5}"
    "{\\listoverride\\listid15\\listoverridecount1{\\lfolevel\\listoverridestartat\\levelstartat4}\\ls6}}";

} // namespace

// QtTest test class: each private slot runs as a test, and a slot ending in _data fills the rows
// that its partner reads with QFETCH.
class TestRtf : public QObject
{
    Q_OBJECT

private slots:
    void goldenDateien_data();
    void goldenDateien();
    void formate_data();
    void formate();
    void codepages_data();
    void codepages();
    void bilderPngBleibenByteGleich();
    void bilderBehaltenesFormatUnveraendert();
    void bildGeschriebenAlsPict();
    void bildMittenInDerGruppe();
    void kaputteEingaben_data();
    void kaputteEingaben();
    void tiefeVerschachtelungOhneRekursion();
    void absturzFaelleAusDemFuzzer();
    void gesetzUeberGemischteFormate();
    void bereichSchreiben();
    void korpus_data();
    void korpus();
    void listen_data();
    void listen();
    void listenEinzugWieImQuelltext_data();
    void listenEinzugWieImQuelltext();
    void nichtsVerloren_data();
    void nichtsVerloren();
    void shppictWaehltDasBessereBild_data();
    void shppictWaehltDasBessereBild();
    void verstecktBleibtVersteckt();
    void hochUndTiefMitBetrag();
    void tabellen_data();
    void tabellen();
    void tabelleKlartext();
    void langeTabelleInStuecken();
};

// One row per golden input, sorted by name; writer outputs (*.aus.rtf) share the .rtf suffix and
// are left out, and chopped(4) drops ".rtf", so "liste.rtf" becomes the row "liste".
void TestRtf::goldenDateien_data()
{
    QTest::addColumn<QString>("name");
    const QDir dir(golden(QString()));
    for (const QString &f : dir.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name))
        if (!f.endsWith(QLatin1String(".aus.rtf")))
            QTest::newRow(qPrintable(f)) << f.chopped(4);
}

// Golden files: name.rtf in, name.txt (plain text), name.fmt (paragraphs and
// runs), name.aus.rtf (what we write).
void TestRtf::goldenDateien()
{
    // Each input is checked four ways: plain text straight from the bytes, the format description
    // of the read document, the exact bytes the writer produces, and the round-trip law.
    QFETCH(QString, name);
    const QByteArray ein = lies(golden(name + QStringLiteral(".rtf")));
    QVERIFY(!ein.isEmpty());
    QTextDocument doc;
    // The reader's result is not checked here; the golden files record whatever it produced.
    RtfLesen(ein, doc);
    vergleicheGolden(RtfZuText(ein).toUtf8(), golden(name + QStringLiteral(".txt")));
    // Lines of the description are joined with newlines and end with one, matching a text file's
    // last line.
    vergleicheGolden(test::beschreibung(doc).join(QLatin1Char('\n')).toUtf8() + '\n', golden(name + QStringLiteral(".fmt")));
    const QByteArray aus = RtfSchreiben(doc);
    vergleicheGolden(aus, golden(name + QStringLiteral(".aus.rtf")));
    pruefeGesetz(doc);
}

void TestRtf::formate_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("erwartet");
    // Font 0 is Arial and the default font; colour table entry 0 is empty, entry 1 is red and
    // entry 2 green, which the cf/highlight/cb rows refer to by index.
    const QByteArray kopf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
                            "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}";
    QTest::newRow("b0 schaltet aus") << kopf + "\\b x\\b0 y}" << 1 << "Arial 24";
    QTest::newRow("b1 schaltet ein") << kopf + "\\b1 x}" << 0 << "Arial 24 b";
    QTest::newRow("plain setzt zurueck") << kopf + "\\b\\i\\ul\\cf1\\f1\\fs40 x\\plain y}" << 1 << "Arial 24";
    QTest::newRow("gruppe stellt wieder her") << kopf + "{\\b x}y}" << 1 << "Arial 24";
    QTest::newRow("farbe 0 automatisch") << kopf + "\\cf0 x}" << 0 << "Arial 24";
    QTest::newRow("farbe fehlt in tabelle") << kopf + "\\cf9 x}" << 0 << "Arial 24";
    QTest::newRow("vordergrund und hintergrund") << kopf + "\\cf1\\highlight2 x}" << 0 << "Arial 24 cf#ff0000 bg#008000";
    QTest::newRow("cb und chcbpat") << kopf + "\\cb1 x\\cb0\\chcbpat2 y}" << 1 << "Arial 24 bg#008000";
    QTest::newRow("up hochgestellt") << kopf + "\\up6 x}" << 0 << "Arial 24 super";
    QTest::newRow("dn tiefgestellt") << kopf + "\\dn6 x}" << 0 << "Arial 24 sub";
    QTest::newRow("fs ungerade") << kopf + "\\fs21 x}" << 0 << "Arial 21";
    QTest::newRow("font fehlt in tabelle") << kopf + "\\f7 x}" << 0 << QFont().family() + " 24";
    // Parameters far beyond int range must not wrap around; the row expects the font size held at
    // a fixed ceiling and the out-of-range colour ignored.
    QTest::newRow("riesige parameter") << kopf + "\\fs99999999999999\\cf-99999999999 x}" << 0 << "Arial 3276";
    QTest::newRow("hyperlink") << kopf + "{\\field{\\*\\fldinst HYPERLINK \"http://a.b/c\"}{\\fldrslt x}}}" << 0
                               << "Arial 24 link=http://a.b/c";
    // The bytes hold four backslashes per separator: RTF unescaping leaves two and the quoted
    // field argument one, giving the single backslash the row expects.
    QTest::newRow("hyperlink pfad") << kopf + "{\\field{\\*\\fldinst HYPERLINK \"C:\\\\\\\\x\\\\\\\\y.rtf\"}{\\fldrslt x}}}" << 0
                                    << "Arial 24 link=C:\\x\\y.rtf";
}

// Reads the row's RTF and compares the character format at index pos, rendered against the
// document's default font.
void TestRtf::formate()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, pos);
    QFETCH(QString, erwartet);
    QTextDocument doc;
    RtfLesen(rtf, doc);
    QTextCursor c(&doc);
    // A cursor's charFormat is that of the character before its position, so pos + 1 reads
    // character pos; in "b0 schaltet aus" pos 1 is "y".
    c.setPosition(pos + 1);
    QCOMPARE(test::zeichenText(c.charFormat(), doc.defaultFont()), erwartet);
}

// Each expected text ends in "\n" because RtfZuText closes the last paragraph with one; codepages
// adds the same newline to the document's text.
void TestRtf::codepages_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::newRow("1252 standard") << QByteArray("{\\rtf1\\ansi \\'e4\\'f6\\'fc\\'df\\'80\\'84}") << QStringLiteral("äöüß€„\n");
    QTest::newRow("ansicpg1250") << QByteArray("{\\rtf1\\ansi\\ansicpg1250 \\'9a\\'e8}") << QStringLiteral("šč\n");
    // The font's \fcharset wins over the document's \ansicpg for bytes written in that font.
    QTest::newRow("fcharset238 schlaegt ansicpg") << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset238 X;}}\\f0 \\'9a}")
                                                  << QStringLiteral("š\n");
    QTest::newRow("ansicpg1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}") << QStringLiteral("При\n");
    QTest::newRow("fcharset161 griechisch") << QByteArray("{\\rtf1{\\fonttbl{\\f1\\fcharset161 G;}}\\f1 \\'e1\\'e2}") << QStringLiteral("αβ\n");
    QTest::newRow("932 doppelbyte") << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0\\'82\\'a2}") << QStringLiteral("あい\n");
    // A literal character after a lead byte is taken as its trail byte.
    QTest::newRow("932 zweites byte als zeichen") << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'83X}") << QStringLiteral("ス\n");
    QTest::newRow("936") << QByteArray("{\\rtf1\\ansi\\ansicpg936 \\'d6\\'d0\\'ce\\'c4}") << QStringLiteral("中文\n");
    QTest::newRow("949") << QByteArray("{\\rtf1\\ansi\\ansicpg949 \\'c7\\'d1}") << QStringLiteral("한\n");
    QTest::newRow("950") << QByteArray("{\\rtf1\\ansi\\ansicpg950 \\'a4\\'a4}") << QStringLiteral("中\n");
    QTest::newRow("rohe 8-bit bytes") << QByteArray("{\\rtf1\\ansi M\xfc" "nchen}") << QStringLiteral("München\n");
    QTest::newRow("u mit uc1") << QByteArray("{\\rtf1\\uc1 \\u8364?x}") << QStringLiteral("€x\n");
    QTest::newRow("u negativ") << QByteArray("{\\rtf1 \\u-3966?}") << QString(QChar(0xF082)) + QLatin1Char('\n');
    // -10179 and -8704 plus 65536 give 0xD83D and 0xDE00, a surrogate pair that joins to U+1F600.
    QTest::newRow("u surrogatpaar") << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << QStringLiteral("😀\n");
    QTest::newRow("u ueber 32767 ohne vorzeichen") << QByteArray("{\\rtf1 \\u55357?\\u56832?}") << QStringLiteral("😀\n");
    QTest::newRow("uc2 ueberspringt hex") << QByteArray("{\\rtf1\\uc2 \\u12354\\'82\\'a0z}") << QStringLiteral("あz\n");
    QTest::newRow("uc0") << QByteArray("{\\rtf1\\uc0 \\u228 x}") << QStringLiteral("äx\n");
    QTest::newRow("uc gilt in gruppe") << QByteArray("{\\rtf1{\\uc3 \\u228 abc}\\u246?d}") << QStringLiteral("äöd\n");
    QTest::newRow("ueberspringen endet an klammer") << QByteArray("{\\rtf1\\uc5{\\u228 a}b}") << QStringLiteral("äb\n");
    // Hex bytes inside the font name stay in the font table and must not reach the text.
    QTest::newRow("fontname cp949") << QByteArray("{\\rtf1\\ansi\\ansicpg949{\\fonttbl{\\f0\\fcharset129 \\'b1\\'bc\\'b8\\'b2;}}\\f0 x}")
                                    << QStringLiteral("x\n");
}

// Checks both routes to text, the direct converter and the read document, then the round trip.
void TestRtf::codepages()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(RtfZuText(rtf), text);
    QTextDocument doc;
    RtfLesen(rtf, doc);
    QCOMPARE(test::sichtbarerText(doc) + QLatin1Char('\n'), text);
    pruefeGesetz(doc);
}

// A PNG must come out with its original bytes: the picture is 7x5 pixels with a goal width of 210
// twips scaled by \picscalex200.
void TestRtf::bilderPngBleibenByteGleich()
{
    const QByteArray png = test::pngBytes(7, 5, qRgb(10, 200, 30));
    const QByteArray rtf = "{\\rtf1{\\pict\\pngblip\\picw7\\pich5\\picwgoal210\\pichgoal150\\picscalex200\\picscaley100 "
                           + png.toHex() + "}}";
    QTextDocument doc;
    const RtfLeseErgebnis r = RtfLesen(rtf, doc);
    QCOMPARE(r.bilder, 1);
    // The second character is the paragraph separator that closes the document.
    QCOMPARE(doc.characterCount(), 2); // the picture counts as one character
    const QStringList b = test::beschreibung(doc);
    // The 200% scale is folded into the width: 210 * 2 = 420, while the height stays 150 at 100%.
    QVERIFY2(b.contains(QStringLiteral("  bild 420x150: ") + QChar(0xFFFC)), qPrintable(b.join('\n')));
    const QByteArray aus = RtfSchreiben(doc);
    // The writer emits the scaled goal size and no \picscalex, so a second read does not apply the
    // scale again.
    QVERIFY(aus.contains("{\\pict\\pngblip\\picw7\\pich5\\picwgoal420\\pichgoal150"));
    // 12 is the length of "\pichgoal150"; the hex runs to the group's '}', and QByteArray::fromHex
    // skips any non-hex characters such as line breaks in it.
    QByteArray hex = aus.mid(aus.indexOf("\\pichgoal150") + 12);
    hex = hex.left(hex.indexOf('}'));
    QCOMPARE(QByteArray::fromHex(hex), png);
    pruefeGesetz(doc);
}

void TestRtf::bilderBehaltenesFormatUnveraendert()
{
    // A WMF whose hex data runs past a CRLF, and an EMF given as six raw \bin bytes, among them
    // NUL, braces, a backslash and 0xff, which must be taken as data and not parsed as RTF.
    const QByteArray wmf = "{\\pict\\wmetafile8\\picw2000\\pich1000\\picwgoal1134\\pichgoal567 \r\n"
                           "0100090000035a00000000003100000000000400000003010800050000000b0200000000}";
    // The explicit length is needed because the literal contains a NUL byte.
    const QByteArray emfBin = QByteArray("{\\pict\\emfblip\\picwgoal300\\pichgoal300\\bin6 ") + QByteArray("\x00}{\\\xff\x01", 6) + "}";
    QTextDocument doc;
    // The \shppict picture is kept and the \nonshppict alternative dropped, so "a", picture, "b",
    // picture, "c" plus the final separator make six characters.
    RtfLesen("{\\rtf1\\ansi a" + wmf + "b{\\*\\shppict" + emfBin + "}{\\nonshppict{\\pict\\wmetafile8 00}}c}", doc);
    QCOMPARE(test::sichtbarerText(doc), QStringLiteral("abc"));
    QCOMPARE(doc.characterCount(), 6);
    const QByteArray aus = RtfSchreiben(doc);
    // Kept pictures are written back byte for byte, including the line break inside the hex, and
    // the dropped alternative does not reappear.
    QVERIFY2(aus.contains(wmf), aus.constData());
    QVERIFY(aus.contains(emfBin));
    QVERIFY(!aus.contains("nonshppict"));
    pruefeGesetz(doc);
}

void TestRtf::bildGeschriebenAlsPict()
{
    // A picture that came from elsewhere (no original bytes) is written as PNG.
    QTextDocument doc;
    // The image is 4x3 pixels but placed at 8x6; the writer expects \picw4\pich3 from the image
    // and goal sizes of 8 * 15 = 120 and 6 * 15 = 90 twips from the format.
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("fremd.png")), img);
    QTextCursor c(&doc);
    QTextImageFormat f;
    f.setName(QStringLiteral("fremd.png"));
    f.setWidth(8);
    f.setHeight(6);
    c.insertImage(f);
    const QByteArray aus = RtfSchreiben(doc);
    QVERIFY(aus.contains("{\\pict\\pngblip\\picw4\\pich3\\picwgoal120\\pichgoal90\r\n89504e47"));
    // After one read the picture has bytes of its own, so writing again must reproduce the output
    // exactly.
    QTextDocument zwei;
    RtfLesen(aus, zwei);
    QCOMPARE(RtfSchreiben(zwei), aus);
}

// \pict after text and paragraph marks in the same group: the kept picture
// carries only its own bytes, so writing it back adds no paragraph and moves
// no paragraph format.
void TestRtf::bildMittenInDerGruppe()
{
    // Paragraphs A, B, C with the picture, and D; C sets \li720, which the reader turns into 720 /
    // 15 = 48 pixels, and D's \pard resets it to 0.
    const QByteArray ein("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\qc A\\par"
                         "{\\b B\\par\\pard\\li720\\tx560 C\\pict\\wmetafile8\\picw10\\pich10 0100}\\par"
                         "\\pard D\\par}");
    QTextDocument doc;
    const RtfLeseErgebnis r = RtfLesen(ein, doc);
    QCOMPARE(r.bilder, 1);
    QCOMPARE(doc.blockCount(), 4);
    QCOMPARE(doc.findBlockByNumber(2).blockFormat().leftMargin(), 48.0);
    QCOMPARE(doc.findBlockByNumber(3).blockFormat().leftMargin(), 0.0);
    const QByteArray aus = RtfSchreiben(doc);
    QVERIFY(aus.contains("{\\pict\\wmetafile8\\picw10\\pich10 0100}"));
    pruefeGesetz(doc);
}

// Columns: the input, the text RtfZuText must return (ending in "\n"), and whether the reader may
// call the input complete; every row with false must also come with a warning.
void TestRtf::kaputteEingaben_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("vollstaendig");
    QTest::newRow("fehlende schliessende klammern") << QByteArray("{\\rtf1 abc{\\b def") << "abcdef\n" << false;
    // Text after the outer group has closed is ignored, yet the input counts as complete.
    QTest::newRow("zu viele schliessende klammern") << QByteArray("{\\rtf1 abc}}}xyz") << "abc\n" << true;
    QTest::newRow("hex abgeschnitten") << QByteArray("{\\rtf1 a\\'4") << "a\n" << false;
    // Invalid hex digits are kept as text, but the read is marked incomplete.
    QTest::newRow("hex ungueltig") << QByteArray("{\\rtf1 a\\'zzb}") << "azzb\n" << false;
    QTest::newRow("backslash am ende") << QByteArray("{\\rtf1 a\\") << "a\n" << false;
    QTest::newRow("bin riesig") << QByteArray("{\\rtf1 a\\bin999999999999 xyz}") << "a\n" << false;
    QTest::newRow("bin negativ") << QByteArray("{\\rtf1 a\\bin-5 b}") << "ab\n" << true;
    QTest::newRow("pict abgeschnitten") << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504") << "a\n" << false;
    QTest::newRow("langes steuerwort") << QByteArray("{\\rtf1 a\\") + QByteArray(5000, 'x') + " b}" << "ab\n" << true;
    // \* outside a destination group makes the rest of the group, and everything after it, unread;
    // the read still counts as complete.
    QTest::newRow("stern ohne gruppe") << QByteArray("{\\rtf1 a\\*\\foo b}c") << "a\n" << true;
    QTest::newRow("farbtabelle ohne semikolon") << QByteArray("{\\rtf1{\\colortbl\\red1}\\cf5 a}") << "a\n" << true;
    QTest::newRow("fonttabelle kaputt") << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset999999999 ;}{\\f}}\\f0 a}") << "a\n" << true;
    QTest::newRow("u riesig") << QByteArray("{\\rtf1 \\u99999999999 a}") << QStringLiteral("\uFFFD\n") << true;
    QTest::newRow("leer") << QByteArray("{\\rtf1}") << "\n" << true;
    QTest::newRow("nur kopf") << QByteArray("{\\rtf") << "\n" << false;
    // The explicit length 11 keeps the NUL in the array; the NUL itself does not reach the text.
    QTest::newRow("nul bytes") << QByteArray("{\\rtf1 a\0b}", 11) << "ab\n" << true;
}

// Both the converter and the document reader must report the same completeness, and the law must
// hold over whatever was read.
void TestRtf::kaputteEingaben()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(bool, vollstaendig);
    RtfLeseErgebnis r;
    QCOMPARE(RtfZuText(rtf, &r), text);
    QCOMPARE(r.vollstaendig, vollstaendig);
    if (!vollstaendig)
        QVERIFY(!r.warnung.isEmpty());
    QTextDocument doc;
    const RtfLeseErgebnis r2 = RtfLesen(rtf, doc);
    QCOMPARE(r2.vollstaendig, vollstaendig);
    QCOMPARE(test::sichtbarerText(doc) + QLatin1Char('\n'), text);
    pruefeGesetz(doc);
}

void TestRtf::tiefeVerschachtelungOhneRekursion()
{
    // 200000 nested groups are over the reader's depth limit, while 100 are within it; the second
    // call reuses r, so its vollstaendig must be set back to true.
    const int n = 200000;
    const QByteArray rtf = "{\\rtf1 a" + QByteArray(n, '{') + "tief" + QByteArray(n, '}') + "b}";
    RtfLeseErgebnis r;
    // deeper than the limit: the inner groups are dropped, the rest is read
    QCOMPARE(RtfZuText(rtf, &r), QStringLiteral("ab\n"));
    QVERIFY(!r.vollstaendig);
    const QByteArray flach = "{\\rtf1 a" + QByteArray(100, '{') + "tief" + QByteArray(100, '}') + "b}";
    QCOMPARE(RtfZuText(flach, &r), QStringLiteral("atiefb\n"));
    QVERIFY(r.vollstaendig);
}

// Each file in the richtext/kaputt fixture directory must be read, written and read again without
// crashing; the converter's result is not checked, only that it returns.
void TestRtf::absturzFaelleAusDemFuzzer()
{
    const QDir dir(test::fixture(QStringLiteral("richtext/kaputt")));
    const QStringList dateien = dir.entryList(QDir::Files, QDir::Name);
    for (const QString &f : dateien) {
        const QByteArray daten = lies(dir.filePath(f));
        RtfZuText(daten);
        QTextDocument doc;
        const bool istRtf = RtfLesen(daten, doc).istRtf;
        const QByteArray aus = RtfSchreiben(doc);
        QTextDocument zwei;
        RtfLesen(aus, zwei);
        // the law over what was read (a NUL cannot be stored in RTF; plain
        // text gains explicit fonts when written as RTF)
        QVERIFY2(test::sichtbarerText(zwei) == test::sichtbarerText(doc).remove(QChar(0)), qPrintable(f));
        if (istRtf)
            QVERIFY2(test::beschreibung(zwei) == test::beschreibung(doc), qPrintable(f));
        // A second write of the re-read document must give the same bytes as the first.
        QVERIFY2(RtfSchreiben(zwei) == aus, qPrintable(f));
    }
}

// Builds a random mixed document and checks the round trip over it; the fixed seed 4711 gives the
// same document on every run, so a failure can be reproduced.
void TestRtf::gesetzUeberGemischteFormate()
{
    QRandomGenerator zufall(4711);
    // The last family name holds ';', braces and a non-ASCII letter, which the font table has to
    // escape.
    const QStringList familien = {QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                                  QStringLiteral("Courier New"), QStringLiteral("Schrift;mit{Zeichen}ä")};
    const QList<double> groessen = {8, 10, 11, 12, 14.5, 28};
    const QList<QColor> farben = {Qt::red, QColor(0, 128, 0), QColor(1, 2, 3)};
    // The text parts cover escaping (backslash and braces), a tab, U+2028, a no-break space, a
    // character outside the BMP and CJK text.
    const QStringList teile = {QStringLiteral("Grüße "), QStringLiteral("€ und „Zitat“ "), QStringLiteral("😀"),
                               QStringLiteral("Ελληνικά "), QStringLiteral("\t"), QStringLiteral("\\{}"),
                               QString(QChar(0x2028)), QString(QChar(0xA0)), QStringLiteral("日本語"),
                               QStringLiteral("plain ascii text ")};
    const QList<QTextListFormat::Style> stile = {QTextListFormat::ListDisc, QTextListFormat::ListDecimal,
                                                 QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperRoman};
    QTextDocument doc;
    QTextCursor c(&doc);
    const QByteArray png = test::pngBytes(6, 4, qRgb(0, 0, 255));
    QImage img;
    img.loadFromData(png);
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("bild.png")), img);
    for (int p = 0; p < 40; ++p) {
        QTextBlockFormat bf;
        const int a = zufall.bounded(4);
        // bounded(4) yields 0 to 3, picking left, absolute right, centre or justified.
        bf.setAlignment(a == 0 ? Qt::AlignLeft : a == 1 ? Qt::AlignRight | Qt::AlignAbsolute : a == 2 ? Qt::AlignHCenter : Qt::AlignJustify);
        if (zufall.bounded(2))
            bf.setLeftMargin(zufall.bounded(100));
        if (zufall.bounded(3) == 0)
            bf.setTextIndent(-zufall.bounded(30));
        if (zufall.bounded(3) == 0)
            bf.setTabPositions({QTextOption::Tab(96, QTextOption::LeftTab)});
        // A new document already has one block, so the first paragraph takes its format instead of
        // inserting a second block.
        if (p == 0)
            c.setBlockFormat(bf);
        else
            c.insertBlock(bf, QTextCharFormat());
        if (zufall.bounded(4) == 0) {
            QTextListFormat lf;
            lf.setStyle(stile.at(zufall.bounded(int(stile.size()))));
            lf.setIndent(1 + zufall.bounded(2));
            // A paragraph joins the previous paragraph's list only when the list formats are
            // equal; otherwise it starts a new list, so adjacent lists of different style stay
            // separate.
            if (c.block().previous().textList() && c.block().previous().textList()->format() == lf)
                c.block().previous().textList()->add(c.block());
            else
                c.createList(lf);
        }
        // Between 0 and 5 runs per paragraph; about one run in ten is an image at a random size.
        const int runs = zufall.bounded(6);
        for (int r = 0; r < runs; ++r) {
            if (zufall.bounded(10) == 0) {
                QTextImageFormat imf;
                imf.setName(QStringLiteral("bild.png"));
                imf.setWidth(6 + zufall.bounded(20));
                imf.setHeight(4 + zufall.bounded(20));
                c.insertImage(imf);
                continue;
            }
            QTextCharFormat f;
            f.setFontFamilies({familien.at(zufall.bounded(int(familien.size())))});
            f.setFontPointSize(groessen.at(zufall.bounded(int(groessen.size()))));
            if (zufall.bounded(3) == 0)
                f.setFontWeight(QFont::Bold);
            if (zufall.bounded(3) == 0)
                f.setFontItalic(true);
            if (zufall.bounded(4) == 0)
                f.setFontUnderline(true);
            if (zufall.bounded(6) == 0)
                f.setFontStrikeOut(true);
            if (zufall.bounded(6) == 0)
                f.setVerticalAlignment(zufall.bounded(2) ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
            if (zufall.bounded(3) == 0)
                f.setForeground(farben.at(zufall.bounded(int(farben.size()))));
            if (zufall.bounded(4) == 0)
                f.setBackground(farben.at(zufall.bounded(int(farben.size()))));
            if (zufall.bounded(8) == 0) {
                f.setAnchor(true);
                // The link target contains quotes and an ampersand that the field instruction has
                // to carry through.
                f.setAnchorHref(QStringLiteral("https://example.org/?q=\"x\"&p=%1").arg(p));
            }
            c.insertText(teile.at(zufall.bounded(int(teile.size()))), f);
        }
        // A paragraph with no runs gets a block char format so that even an empty paragraph
        // carries a font and size through the round trip.
        if (runs == 0) {
            QTextCharFormat leer;
            leer.setFontFamilies({QStringLiteral("Arial")});
            leer.setFontPointSize(20);
            c.setBlockCharFormat(leer);
        }
    }
    pruefeGesetz(doc);
}

void TestRtf::bereichSchreiben()
{
    QTextDocument doc;
    RtfLesen("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\qc Hallo \\b Welt\\b0\\par\\pard zweite\\par}", doc);
    // Positions: "Hallo " is 0 to 5, "Welt" 6 to 9, the break 10, "zw" 11 and 12, so the range 6
    // to 13 is "Welt\nzw".
    QCOMPARE(doc.toPlainText(), QStringLiteral("Hallo Welt\nzweite"));
    // "Welt\nzw": the paragraph break inside the range is written, none after it
    const QByteArray teil = RtfSchreiben(doc, 6, 13);
    QTextDocument frag;
    RtfLeseOptionen o;
    o.fragment = true;
    RtfLesen(teil, frag, o);
    QCOMPARE(frag.toPlainText(), QStringLiteral("Welt\nzw"));
    // The fragment keeps the first paragraph's centring and the bold of "Welt".
    QCOMPARE(frag.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(frag.begin().begin().fragment().charFormat().fontWeight() >= QFont::Bold);
    // a range ending after a paragraph mark keeps it as a fragment
    QTextDocument frag2;
    // Range 0 to 11 ends after the break at 10: read as a fragment the break stays as a trailing
    // "\n", read as a whole document it closes the last paragraph and leaves none.
    RtfLesen(RtfSchreiben(doc, 0, 11), frag2, o);
    QCOMPARE(frag2.toPlainText(), QStringLiteral("Hallo Welt\n"));
    QTextDocument ganz;
    RtfLesen(RtfSchreiben(doc, 0, 11), ganz);
    QCOMPARE(ganz.toPlainText(), QStringLiteral("Hallo Welt"));
}

// Without the shared corpus directory no rows are added.
void TestRtf::korpus_data()
{
    QTest::addColumn<QString>("pfad");
    const QString dir = test::sharedTestData(QStringLiteral("rtf"));
    if (dir.isEmpty())
        return;
    for (const QFileInfo &fi : QDir(dir).entryInfoList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(fi.fileName())) << fi.absoluteFilePath();
}

// Every real document loads, keeps its visible text and round-trips.
void TestRtf::korpus()
{
    // The skip message names the missing directory; the check comes before QFETCH.
    if (test::sharedTestData(QStringLiteral("rtf")).isEmpty())
        QSKIP("Kein Korpus: ../shared/testdata/rtf fehlt");
    QFETCH(QString, pfad);
    const QByteArray ein = lies(pfad);
    QVERIFY(!ein.isEmpty());
    QTextDocument doc;
    const RtfLeseErgebnis r = RtfLesen(ein, doc);
    QVERIFY(r.istRtf);
    const QString text = test::sichtbarerText(doc);
    // A document may have no visible text only when it holds at least one picture.
    QVERIFY(!text.trimmed().isEmpty() || r.bilder > 0);
    QCOMPARE(RtfZuText(ein), text + QLatin1Char('\n'));
    pruefeGesetz(doc);
    // the tables survive a save: as many rows and cells in our RTF as in the source
    const QByteArray aus = RtfSchreiben(doc);
    // Rows and cells are counted in the source bytes and must match both the written bytes and the
    // counts RtfZaehlen gets from the document.
    const Marken quelle = tabellenMarken(ein);
    QCOMPARE(tabellenMarken(aus), quelle);
    const RtfZaehlung z = RtfZaehlen(doc);
    QCOMPARE(z.zeilen, quelle.zeilen);
    QCOMPARE(z.zellen, quelle.zellen);
    // the numbered and bulleted paragraphs survive a save: as many as the
    // source has item markers, each written back with its marker
    const auto [nummer, punkt] = listenAbsaetze(doc);
    QTextDocument zwei;
    RtfLesen(aus, zwei);
    QCOMPARE(listenAbsaetze(zwei), qMakePair(nummer, punkt));
    QCOMPARE(markerGruppen(aus), nummer + punkt);
    // AbiWord writes whole paragraphs as markers, without lists
    if (!QFileInfo(pfad).fileName().startsWith(QLatin1String("abiword")))
        QCOMPARE(nummer + punkt, markerGruppen(ein));
    qInfo("Listenabsaetze: %d nummeriert, %d mit Punkt", nummer, punkt);
}


// In the expected strings each paragraph is one entry separated by '|', '-' marks a paragraph
// outside a list, and the third field of an 'L' entry is a QTextListFormat::Style value, e.g. -4
// ListDecimal, -5 ListLowerAlpha, -1 ListDisc, -8 ListUpperRoman.
void TestRtf::listen_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("struktur");
    const QString dez = QString::number(QTextListFormat::ListDecimal);
    // \ls1 maps to \listid10 with \levelstartat3, so the items read 3 and 4.
    QTest::newRow("nummeriert ab 3") << kListenKopf + "\\pard\\ls1 eins\\par\\pard\\ls1 zwei\\par}"
                                     << "L0:1:-4:3|L0:1:-4:4";
    QTest::newRow("buchstaben mit klammer") << kListenKopf + "{\\listtext a)\\tab}\\pard\\ls2 eins\\par{\\listtext b)\\tab}zwei\\par}"
                                            << "L0:1:-5:1:#)|L0:1:-5:2:#)";
    QTest::newRow("zwei ebenen") << kListenKopf + "\\pard\\ls3 A\\par\\pard\\ls3\\ilvl1 a\\par b\\par\\pard\\ls3 B\\par"
                                                  "\\pard\\ls3\\ilvl1 a\\par}"
                                 << "L0:1:-4:1|L1:2:-5:1|L1:2:-5:2|L0:1:-4:2|L2:2:-5:1";
    // The paragraph in between leaves the list, and C continues the same list with 3.
    QTest::newRow("unterbrochen und fortgesetzt") << kListenKopf + "\\pard\\ls3 A\\par B\\par\\pard dazwischen\\par\\pard\\ls3 C\\par}"
                                                  << "L0:1:-4:1|L0:1:-4:2|-|L0:1:-4:3";
    QTest::newRow("symbol-punkt") << kListenKopf + "\\pard\\ls4 eins\\par}" << "L0:1:-1:1";
    QTest::newRow("strich als punkt") << kListenKopf + "\\pard\\ls5 eins\\par}" << "L0:1:-1:1:-";
    // The override for \ls6 restarts the level at 4, so the items number 4 and 5.
    QTest::newRow("roemisch mit start aus override") << kListenKopf + "\\pard\\ls6 eins\\par zwei\\par}"
                                                     << "L0:1:-8:4:(#)|L0:1:-8:5:(#)";
    // Old-style \pn paragraph numbering with \pnstart3 gives the same structure as the list-table
    // row above.
    QTest::newRow("pn ab 3") << QByteArray("{\\rtf1{\\pntext 3.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart3{\\pntxta .}}eins\\par"
                                          "{\\pntext 4.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart3{\\pntxta .}}zwei\\par}")
                             << "L0:1:-4:3|L0:1:-4:4";
    QTest::newRow("pn symbol-punkt") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                                                  "{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}eins\\par}")
                                     << "L0:1:-1:1";
    QTest::newRow("pn buchstaben in klammern") << QByteArray("{\\rtf1{\\*\\pn\\pnlvlbody\\pnlcltr{\\pntxtb (}{\\pntxta )}}eins\\par}")
                                               << "L0:1:-5:1:(#)";
    QTest::newRow("pn zahl ohne punkt") << QByteArray("{\\rtf1{\\*\\pn\\pnlvlbody\\pndec}eins\\par}") << "L0:1:-4:1:#";
    Q_UNUSED(dez);
}

// Lists keep style, level, first number and marker text, also through a save.
void TestRtf::listen()
{
    // The read must be complete and yield the expected structure, then survive the round trip.
    QFETCH(QByteArray, rtf);
    QFETCH(QString, struktur);
    QTextDocument doc;
    QVERIFY(RtfLesen(rtf, doc).vollstaendig);
    QCOMPARE(test::listenStruktur(doc), struktur);
    pruefeGesetz(doc);
    // what older readers see: a marker for each item and the \pn fallback
    const QByteArray aus = RtfSchreiben(doc);
    // The output must carry one marker group and one \pn fallback per list paragraph, i.e. per 'L'
    // in the expected string, besides the list and override tables.
    QCOMPARE(markerGruppen(aus), int(struktur.count(QLatin1Char('L'))));
    QVERIFY(aus.contains("{\\*\\listtable"));
    QVERIFY(aus.contains("{\\*\\listoverridetable"));
    QCOMPARE(int(aus.count("{\\*\\pn\\pnlvl")), int(struktur.count(QLatin1Char('L'))));
}

// A list item's text starts where its \\li puts it, whatever its level, so
// a nested item of a deeper \\li stands right of its parent; its marker
// sits in the hanging first line.
void TestRtf::listenEinzugWieImQuelltext_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QList<int>>("linksPx");
    const QByteArray kopf("{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}"
                          "{\\listlevel\\levelnfc0{\\leveltext\\'02\\'01.;}}\\listid1}"
                          "{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}}\\listid2}}"
                          "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}{\\listoverride\\listid2\\ls2}}");
    // \li in twips over 15 gives pixels: 720 gives 48, 1080 gives 72 and 1440 gives 96.
    QTest::newRow("ebene 1 bei li720") << kopf + "\\pard\\fi-360\\li720\\ls1 eins\\par}" << QList<int>{48};
    QTest::newRow("verschachtelt: groesseres li steht rechts, gleich welche ebene")
        << kopf + "\\pard\\fi-360\\li1080\\ls1\\ilvl1 a\\par\\pard\\fi-360\\li1440\\ls2 aa\\par"
                  "\\pard\\fi-360\\li1080\\ls1\\ilvl1 b\\par}"
        << QList<int>{72, 96, 72};
    // Without \li the indent comes from the list level, 40 pixels per level, so levels 1 and 2
    // start at 40 and 80.
    QTest::newRow("ohne li: einzug der ebene") << kopf + "\\pard\\ls1 x\\par\\pard\\ls1\\ilvl1 y\\par}"
                                               << QList<int>{40, 80};
}

// With a zero document margin, the x of a block's first line is its left indent; only as many
// blocks as expected are checked, and each must be in a list.
void TestRtf::listenEinzugWieImQuelltext()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QList<int>, linksPx);
    QTextDocument doc;
    doc.setDocumentMargin(0);
    QVERIFY(RtfLesen(rtf, doc).vollstaendig);
    doc.setTextWidth(800);
    // Asking for the size forces layout, without which the block layouts have no lines to measure.
    doc.size(); // lays the document out
    QList<int> ist;
    for (QTextBlock b = doc.begin(); b.isValid() && ist.size() < linksPx.size(); b = b.next()) {
        QVERIFY(b.textList());
        ist << qRound(b.layout()->lineAt(0).x());
        // the marker is drawn in the item's own font
        QCOMPARE(b.charFormat().fontPointSize(), b.begin().fragment().charFormat().fontPointSize());
    }
    QCOMPARE(ist, linksPx);
    pruefeGesetz(doc);
}

void TestRtf::nichtsVerloren_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    // Each row holds content inside groups or destinations that a reader might skip; both the
    // document and RtfZuText must keep it all.
    QTest::newRow("fldrslt mit innerer gruppe")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"http://a.b\"}{\\*\\fldrslt{\\ul Verweis}}} danach}")
        << "Verweis danach";
    QTest::newRow("absaetze in listtext")
        << QByteArray("{\\rtf1\\pard eins\\par{\\listtext\\pard\\li720{\\f0\\tab Rucksack}{\\f0\\par}}"
                      "{\\listtext\\pard\\li720{\\f0\\tab M\\'fctze}{\\f0\\par}}\\pard ende\\par}")
        << "eins\n\tRucksack\n\tMütze\nende";
    // The same box text stands in \shptxt and in the \shprslt fallback, yet the expected text has
    // it once.
    QTest::newRow("textfeld shptxt")
        << QByteArray("{\\rtf1 vor {\\shp{\\*\\shpinst\\shpleft0{\\sp{\\sn fFilled}{\\sv 0}}{\\shptxt \\pard Im Kasten\\par}}"
                      "{\\shprslt{\\*\\do\\dptxbx{\\dptxbxtext \\pard Im Kasten\\par}}}}nach\\par}")
        << "vor \nIm Kasten\nnach";
    QTest::newRow("zeichenobjekt dptxbx")
        << QByteArray("{\\rtf1 vor{\\*\\do\\dobxcolumn\\dptxbx{\\dptxbxtext \\pard Kasten\\par}\\dpx10\\dpy10}nach\\par}")
        << "vor\nKasten\nnach";
    QTest::newRow("formeigenschaften ohne shpinst")
        << QByteArray("{\\rtf1 a{\\sp{\\sn fFilled}{\\sv 0}}b\\par}") << "ab";
    // A lead byte and its trail byte are matched across group boundaries and plain characters, and
    // a trail byte may be the same byte as a backslash.
    QTest::newRow("doppelbyte geteilt ueber gruppen")
        << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0{\\'83X}\\'83\\'5c\\par}") << "あスソ";
    QTest::newRow("doppelbyte trail als backslash")
        << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'83\\\\x\\par}") << "ソx";
    QTest::newRow("doppelbyte in fcharset128")
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset128 MS Mincho;}}\\f1 \\'82\\'a0\\'82\\'a2\\f0 a\\par}")
        << "あいa";
    QTest::newRow("doppelbyte 950 mit ascii-trail")
        << QByteArray("{\\rtf1\\ansi\\ansicpg950 \\'a4@\\par}") << "一";
    // Hidden text is absent from the visible text.
    QTest::newRow("versteckter text")
        << QByteArray("{\\rtf1 sicht{\\v bar}\\v0 weiter\\par}") << "sichtweiter";
    QTest::newRow("symbol und wingdings")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}{\\f2\\fcharset2 Wingdings;}}"
                      "{\\f1 \\'b7 \\'61\\'62\\'ae\\u-3913 ?}{\\f2 \\'fc\\'d8}\\par}")
        << "• αβ→•✔➢";
}

// Nothing of this is dropped, and all of it survives a save.
void TestRtf::nichtsVerloren()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument doc;
    RtfLesen(rtf, doc);
    QCOMPARE(test::sichtbarerText(doc), text);
    QCOMPARE(RtfZuText(rtf), text + QLatin1Char('\n'));
    pruefeGesetz(doc);
}

// The art column is compared with the picture's rtf::kBildArt property: rows where a PNG is on
// either side expect 1, and EMF against WMF or alone expects 3.
void TestRtf::shppictWaehltDasBessereBild_data()
{
    QTest::addColumn<QByteArray>("shppict");
    QTest::addColumn<QByteArray>("nonshppict");
    QTest::addColumn<int>("art");
    const QByteArray png = "{\\pict\\pngblip\\picw6\\pich4 " + test::pngBytes(6, 4, qRgb(0, 0, 255)).toHex() + "}";
    const QByteArray emf = "{\\pict\\emfblip\\picw6\\pich4 0102030405}";
    const QByteArray wmf = "{\\pict\\wmetafile8\\picw6\\pich4 0a0b0c}";
    QTest::newRow("png vor wmf") << png << wmf << 1;
    QTest::newRow("emf gegen png") << emf << png << 1;
    QTest::newRow("emf gegen wmf") << emf << wmf << 3;
    QTest::newRow("emf ohne nonshppict") << emf << QByteArray() << 3;
}

void TestRtf::shppictWaehltDasBessereBild()
{
    QFETCH(QByteArray, shppict);
    QFETCH(QByteArray, nonshppict);
    QFETCH(int, art);
    // A CRLF between the two groups must not become text; the input closes with "b\par}".
    QByteArray rtf = "{\\rtf1 a{\\*\\shppict" + shppict + "}";
    if (!nonshppict.isEmpty())
        rtf += "\r\n{\\nonshppict" + nonshppict + "}";
    rtf += "b\\par}";
    QTextDocument doc;
    const RtfLeseErgebnis r = RtfLesen(rtf, doc);
    QCOMPARE(r.bilder, 1);
    // toRawText shows the picture as U+FFFC between "a" and "b", at index 1; setPosition(2) then
    // reads the picture's format.
    QCOMPARE(doc.toRawText(), QStringLiteral("a\uFFFCb"));
    QTextCursor c(&doc);
    c.setPosition(2);
    QCOMPARE(c.charFormat().intProperty(rtf::kBildArt), art);
    // Where EMF was chosen, the writer must emit it as EMF.
    if (art == 3)
        QVERIFY(RtfSchreiben(doc).contains("\\emfblip"));
    pruefeGesetz(doc);
}

// Hidden text stays in the document as hidden and is written back with \v.
void TestRtf::verstecktBleibtVersteckt()
{
    // Hidden "bar" stays in toPlainText; setPosition(6) reads index 5, the hidden "b", and
    // setPosition(5) reads index 4, the visible "t".
    QTextDocument doc;
    RtfLesen("{\\rtf1 sicht{\\v bar}weiter\\par}", doc);
    QCOMPARE(doc.toPlainText(), QStringLiteral("sichtbarweiter"));
    QTextCursor c(&doc);
    c.setPosition(6);
    QVERIFY(c.charFormat().boolProperty(rtf::kVersteckt));
    c.setPosition(5);
    QVERIFY(!c.charFormat().boolProperty(rtf::kVersteckt));
    const QByteArray aus = RtfSchreiben(doc);
    QVERIFY(aus.contains("\\v bar"));
    // Written back with \v, the hidden text is dropped again by RtfZuText.
    QCOMPARE(RtfZuText(aus), QStringLiteral("sichtweiter\n"));
}

// Raised and lowered text keeps its amount through a save; plain
// superscript stays \super.
void TestRtf::hochUndTiefMitBetrag()
{
    QTextDocument doc;
    RtfLesen("{\\rtf1 a{\\up6 b}{\\dn4 c}{\\super d}e\\par}", doc);
    QTextCursor c(&doc);
    c.setPosition(2);
    QCOMPARE(c.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
    QCOMPARE(c.charFormat().intProperty(rtf::kHochVersatz), 6);
    const QByteArray aus = RtfSchreiben(doc);
    QVERIFY2(aus.contains("\\up6 b"), aus.constData());
    QVERIFY2(aus.contains("\\dn4 c"), aus.constData());
    QVERIFY2(aus.contains("\\super d"), aus.constData());
    // The raise must end with its group and not reach "e".
    QVERIFY2(!aus.contains("\\up6 e") && !aus.contains("\\up6e"), aus.constData());
    QCOMPARE(RtfZuText(aus), QStringLiteral("abcde\n"));
}

void TestRtf::tabellen_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tabellen");
    // Font 0 is Arial at 12 points; colour 1 is red and colour 2 blue.
    const QByteArray kopf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\\f0\\fs24 ";
    // Widths come from \cellx boundaries: with \trleft-108 the first cell is 2000 - (-108) = 2108
    // wide and the second 4000 - 2000 = 2000.
    QTest::newRow("einfach 2x2")
        << kopf + "vor\\par\\trowd\\trgaph108\\trleft-108\\cellx2000\\cellx4000\\pard\\intbl a\\cell \\b b\\b0\\cell\\row"
                  "\\trowd\\trgaph108\\trleft-108\\cellx2000\\cellx4000\\pard\\intbl\\qc c\\par c2\\cell d\\cell\\row\\pard nach\\par}"
        << QStringLiteral("vor\na\tb\nc\nc2\td\nnach")
        << QStringList{"T1 2x2 links=-108 abstand=108 ausr=0 breiten=2108,2000", "  0,0 1x1", "  0,1 1x1", "  1,0 1x1", "  1,1 1x1"};
    // \clmgf and \clmrg merge the first two cells of row 0 into one cell spanning two columns; the
    // empty merged cell still contributes its tab.
    QTest::newRow("horizontal verbunden")
        << kopf + "\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\cellx3000\\pard\\intbl ab\\cell\\cell c\\cell\\row"
                  "\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl d\\cell e\\cell f\\cell\\row}"
        << QStringLiteral("ab\t\tc\nd\te\tf\n")
        << QStringList{"T1 2x3 links=0 abstand=0 ausr=0 breiten=1000,1000,1000", "  0,0 1x2 stuecke", "  0,2 1x1",
                       "  1,0 1x1", "  1,1 1x1", "  1,2 1x1"};
    QTest::newRow("vertikal verbunden und breite zelle")
        << kopf + "\\trowd\\clvmgf\\cellx1000\\cellx3000\\pard\\intbl a\\cell b\\cell\\row"
                  "\\trowd\\clvmrg\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl\\cell c\\cell d\\cell\\row}"
        << QStringLiteral("a\tb\n\tc\td\n")
        << QStringList{"T1 2x3 links=0 abstand=0 ausr=0 breiten=1000,1000,1000", "  0,0 2x1", "  0,1 1x2", "  1,1 1x1", "  1,2 1x1"};
    // \itap2 cells with \nestcell and \nestrow build a second table inside the outer row's second
    // cell, widths 3000 and 5000 - 3000 = 2000.
    QTest::newRow("verschachtelt")
        << kopf + "\\trowd\\cellx2000\\cellx6000\\pard\\intbl aussen\\cell"
                  "\\pard\\intbl\\itap2 x\\nestcell y\\nestcell{\\*\\nesttableprops\\trowd\\cellx3000\\cellx5000\\nestrow}{\\nonesttables\\par}"
                  "\\pard\\intbl\\itap1 danach\\cell\\row\\pard ende\\par}"
        << QStringLiteral("aussen\tx\ty\ndanach\nende")
        << QStringList{"T1 1x2 links=0 abstand=0 ausr=0 breiten=2000,4000", "  0,0 1x1", "  0,1 1x1",
                       "T2 1x2 links=0 abstand=0 ausr=0 breiten=3000,2000", "  0,0 1x1", "  0,1 1x1"};
    QTest::newRow("in einem listenpunkt")
        << kopf + "\\pard\\ls1\\ilvl0{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}eins\\par"
                  "\\trowd\\trleft720\\cellx2720\\cellx4720\\pard\\intbl a\\cell b\\cell\\row"
                  "\\pard\\ls1\\ilvl0{\\pntext 2.\\tab}{\\*\\pn\\pnlvlbody\\pndec{\\pntxta .}}zwei\\par}"
        << QStringLiteral("eins\na\tb\nzwei")
        << QStringList{"T1 1x2 links=720 abstand=0 ausr=0 breiten=2000,2000", "  0,0 1x1", "  0,1 1x1"};
    QTest::newRow("direkt nach einem bild")
        << kopf + "{\\pict\\pngblip\\picw2\\pich2 " + test::pngBytes(2, 2, qRgb(1, 2, 3)).toHex()
                  + "}\\trowd\\trqc\\clcbpat1\\clbrdrt\\brdrs\\brdrw15\\brdrcf2\\clvertalc\\cellx1500\\pard\\intbl a\\cell\\row}"
        << QStringLiteral("\uFFFC\na\n")
        << QStringList{"T1 1x1 links=0 abstand=0 ausr=4 breiten=1500", "  0,0 1x1 bg#ff0000 v3 rand15"};
    // Without \trowd or \cellx the row expects default widths of 1440 each and no \row at the end.
    QTest::newRow("am anfang und ohne row")
        << kopf + "\\intbl a\\cell b\\cell}"
        << QStringLiteral("a\tb\n")
        << QStringList{"T1 1x2 links=0 abstand=0 ausr=0 breiten=1440,1440", "  0,0 1x1", "  0,1 1x1"};
}

// Tables read into QTextTables, their plain text as tab-separated rows,
// and the round trip keeps them.
void TestRtf::tabellen()
{
    // DokumentText shows pictures as U+FFFC while RtfZuText leaves them out, so the expected text
    // without them plus a newline is used for the converter.
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(QStringList, tabellen);
    QTextDocument doc;
    const RtfLeseErgebnis r = RtfLesen(rtf, doc);
    QVERIFY2(r.vollstaendig, qPrintable(r.warnung));
    QCOMPARE(DokumentText(doc), text);
    const QString ohneBilder = QString(text).remove(QChar(0xFFFC)) + QLatin1Char('\n');
    QCOMPARE(RtfZuText(rtf), ohneBilder);
    QCOMPARE(test::tabellen(doc), tabellen);
    pruefeGesetz(doc);
    // every cell written back; a row the source left open gets its \row
    const QByteArray aus = RtfSchreiben(doc);
    // Cells are compared with the source, but rows with RtfZaehlen, since a source row left open
    // gets its \row only on output.
    QCOMPARE(tabellenMarken(aus).zellen, tabellenMarken(rtf).zellen);
    QCOMPARE(tabellenMarken(aus).zeilen, RtfZaehlen(doc).zeilen);
    QCOMPARE(RtfZuText(aus), ohneBilder);
}

// The position-true text has one character per document position, and a
// row's cells stand in it separated by tabs.
void TestRtf::tabelleKlartext()
{
    // One character per position, and the last paragraph's separator is not part of the text,
    // hence characterCount() - 1.
    QTextDocument doc;
    RtfLesen("{\\rtf1 vor\\par\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row\\intbl c\\cell d\\cell\\row\\pard nach\\par}", doc);
    const QString t = DokumentTextPositionsgleich(doc);
    QCOMPARE(t.size(), doc.characterCount() - 1);
    QCOMPARE(t, QStringLiteral("vor\na\tb\nc\td\nnach"));
    // Positions: "vor" 0 to 2, break 3, a 4, tab 5, b 6, break 7, c 8, so the range 4 to 9 is
    // "a\tb\nc".
    QCOMPARE(DokumentTextPositionsgleich(doc, 4, 9), QStringLiteral("a\tb\nc"));
    QTextCursor c(&doc);
    // Index of 'd' in the text equals its document position, so the cursor lands in the table's
    // second column.
    c.setPosition(int(t.indexOf(QLatin1Char('d'))));
    QVERIFY(c.currentTable());
    QCOMPARE(c.currentTable()->cellAt(c).column(), 1);
}

// A long table is read as pieces joined by hidden paragraphs (an edit then
// lays out one piece); writer, plain text and counting see one table, and
// no cut goes through a cell that spans rows.
void TestRtf::langeTabelleInStuecken()
{
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 vor\\par\n";
    QString text = QStringLiteral("vor\n");
    // 130 rows of two cells; rows 48 to 52 form one vertically merged first cell, so rows 49 to 52
    // have an empty first cell and no number in the expected text.
    for (int i = 0; i < 130; ++i) {
        // rows 48 to 52 share their first cell
        const QByteArray erste = i == 48 ? "\\clvmgf" : i > 48 && i <= 52 ? "\\clvmrg" : "";
        const QByteArray inhalt = i > 48 && i <= 52 ? QByteArray() : QByteArray::number(i);
        rtf += "\\trowd\\trgaph108" + erste + "\\cellx2000\\cellx4000\\pard\\intbl " + inhalt + "\\cell z"
               + QByteArray::number(i) + "\\cell\\row\n";
        text += (i > 48 && i <= 52 ? QString() : QString::number(i)) + QStringLiteral("\tz%1\n").arg(i);
    }
    rtf += "\\pard nach\\par}";
    text += QStringLiteral("nach");
    QTextDocument doc;
    RtfLesen(rtf, doc);
    QList<QTextTable *> stuecke;
    for (QTextFrame *f : doc.rootFrame()->childFrames())
        stuecke << qobject_cast<QTextTable *>(f);
    // 130 rows in three pieces: 53, 50 and 27.
    QCOMPARE(stuecke.size(), 3);
    QCOMPARE(stuecke[0]->rows(), 53); // the cut waits for the end of the merged cell
    QCOMPARE(stuecke[1]->rows(), 50);
    // The first cut would fall inside the merged cell of rows 48 to 52, so the first piece runs to
    // row 52 and keeps the full span of 5.
    QCOMPARE(stuecke[0]->cellAt(48, 0).rowSpan(), 5);
    // rtf::nachbarStueck with false gives the next piece and with true the previous one; the first
    // piece has no previous one.
    QCOMPARE(rtf::nachbarStueck(*stuecke[0], false), stuecke[1]);
    QCOMPARE(rtf::nachbarStueck(*stuecke[1], true), stuecke[0]);
    QCOMPARE(rtf::nachbarStueck(*stuecke[0], true), nullptr);
    QCOMPARE(DokumentText(doc), text);
    const RtfZaehlung z = RtfZaehlen(doc);
    QCOMPARE(z.tabellen, 1);
    QCOMPARE(z.zeilen, 130);
    // "vor" and "nach" plus two cells per row, less the four cells merged into row 48: 2 + 260 - 4
    // = 258.
    QCOMPARE(z.absaetze, 2 + 130 * 2 - 4);
    pruefeGesetz(doc);
    const QByteArray aus = RtfSchreiben(doc);
    // Written as one table: 130 \row and 260 \cell, the merged-away cells included.
    QCOMPARE(tabellenMarken(aus), (Marken{130, 260}));
    QCOMPARE(RtfZuText(aus), text + QLatin1Char('\n'));
    // once a piece is gone, the paragraph that joined it is an ordinary one
    stuecke[2]->removeRows(0, stuecke[2]->rows());
    QCOMPARE(RtfZaehlen(doc).zeilen, 103);
    QVERIFY(!rtf::istFuge(doc.findBlock(stuecke[1]->lastPosition() + 1)));
    QVERIFY(DokumentText(doc).endsWith(QStringLiteral("z102\nnach")));
}

KM_TEST_MAIN(TestRtf)
#include "tst_rtf.moc"
