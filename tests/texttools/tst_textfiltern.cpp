/*
 * Tests the paste filters: reading and writing stored filter rules, loading and saving rule lists
 * in a settings store, and the code-mode, text-mode and document filters. Other slots check filter
 * 3 on RTF files with pictures, the clipboard summary and menu captions, the paste rows in the
 * command table, and the HTML source highlighter. Every test that needs settings opens a new
 * SQLite file from frisch(), so no stored rule carries over from one slot to the next. Local
 * helpers build stored rule strings and measure RTF brace depth for the picture and highlighter
 * checks.
 */
#include "platform/richtext/rtf.h"
#include "settings/settingsstore.h"
#include "app/befehlstabelle.h"
#include "texttools/befehle.h"
#include "texttools/einfuegen.h"
#include "texttools/filterregel.h"
#include "texttools/textfiltern.h"
#include "alletabelle.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

using namespace km;

namespace {
// Literal text that separates the fields of a stored rule; regelSchreiben checks that the stored
// form uses this text and never a NUL character.
const QString kNul = QStringLiteral("_vbNullChar_");

// Each field is followed by the separator, so six fields give six separators; for example {"a",
// "b"} gives "a_vbNullChar_b_vbNullChar_".
QString regelText(const QStringList &felder)
{
    return felder.join(kNul) + kNul;
}

// Open groups left at the end of an RTF text (escapes and \bin data
// skipped); -1 when a "}" closes more than was opened.
int klammerTiefe(const QByteArray &rtf)
{
    // Counts opened minus closed braces. A running total below zero ends the scan at once.
    int tiefe = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        // A \bin control word is followed by a decimal count, one optional space and then that
        // many raw bytes. Those bytes may hold braces, so they are jumped over instead of counted.
        // For "\bin3 }{}", n is 3, the space is skipped, and the scan resumes after the three
        // bytes.
        if (c == '\\' && rtf.mid(i + 1, 3) == "bin") {
            qsizetype j = i + 4;
            qsizetype n = 0;
            while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf.at(j))))
                n = n * 10 + (rtf.at(j++) - '0');
            if (j < rtf.size() && rtf.at(j) == ' ')
                ++j;
            // The minus one makes up for the loop's ++i. With no digits, n is 0 and the scan
            // resumes at j.
            i = j + n - 1;
        } else if (c == '\\') {
            // Any other backslash skips the character after it, so "\{", "\}" and "\\" leave the
            // depth unchanged.
            ++i;
        } else if (c == '{') {
            ++tiefe;
        } else if (c == '}' && --tiefe < 0) {
            return -1;
        }
    }
    return tiefe;
}

// True only for balanced text. A cut-off file (positive depth) and an early close (-1) both fail.
bool klammernStimmen(const QByteArray &rtf)
{
    return klammerTiefe(rtf) == 0;
}

// A missing or unreadable file gives an empty array. Callers check isEmpty, so the test fails
// there instead of comparing against nothing.
QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Qt Test slots for the filter module. The _data slots fill the tables that their matching slots
// fetch row by row.
class TestTextFiltern : public QObject
{
    Q_OBJECT
private:
    // Shared by all slots of the object. Each store file inside it gets its own name from
    // frisch().
    QTemporaryDir m_dir;
    int m_n = 0;
    // Pre-increments m_n, so the calls give s1.sqlite, s2.sqlite and so on, and each SettingsStore
    // starts empty.
    QString frisch() { return m_dir.filePath(QStringLiteral("s%1.sqlite").arg(++m_n)); }

private slots:
    // --- stored form -------------------------------------------------------
    void regelLesen_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QStringList>("felder");
        QTest::addColumn<bool>("code");
        QTest::addColumn<bool>("ein");
        // The fifth field sets code and the sixth sets ein. Here "0" and "1" give false and true.
        QTest::newRow("text form") << regelText({"<", ">", "[", "]", "0", "1"}) << QStringList{"<", ">", "[", "]"} << false << true;
        // NUL characters also separate fields: "a|b||d|1|0|" reads as a, b, an empty field, d,
        // then code true and ein false.
        QTest::newRow("NUL form") << QString(QStringLiteral("a|b||d|1|0|")).replace(u'|', QChar(0)) << QStringList{"a", "b", "", "d"} << true << false;
        // Both kinds of separator may appear in one string and split it the same way.
        QTest::newRow("mixed separators") << QString(QStringLiteral("a_vbNullChar_b|c_vbNullChar_d|1_vbNullChar_1")).replace(u'|', QChar(0))
                                          << QStringList{"a", "b", "c", "d"} << true << true;
        // Any non-zero number counts as true, including a negative one.
        QTest::newRow("flag any non-zero") << regelText({"x", "", "", "", "2", "-1"}) << QStringList{"x", "", "", ""} << true << true;
        // A flag that is not a number reads as false, and so does an empty one.
        QTest::newRow("flag not a number") << regelText({"x", "", "", "", "ja", ""}) << QStringList{"x", "", "", ""} << false << false;
        // Fields missing at the end are filled with empty strings, and the flags are false.
        QTest::newRow("fields missing") << QStringLiteral("nur") << QStringList{"nur", "", "", ""} << false << false;
        QTest::newRow("empty") << QString() << QStringList{"", "", "", ""} << false << false;
    }
    void regelLesen()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QStringList, felder);
        QFETCH(bool, code);
        QFETCH(bool, ein);
        // Read from the stored text. The four text fields are compared as one list, in stored
        // order.
        const FilterRegel r = FilterRegel::aus(gespeichert);
        QCOMPARE((QStringList{r.anfang, r.ende, r.anfangErsetzen, r.endeErsetzen}), felder);
        QCOMPARE(r.code, code);
        QCOMPARE(r.ein, ein);
        // written back and read again: the same rule
        QCOMPARE(FilterRegel::aus(r.gespeichert()), r);
        QCOMPARE(FilterRegel::aus(r.satz()), r);
    }

    // Fuzz find: a field that ends in "_vbNullChar" runs into the separator
    // behind it. Reading such a value is well-defined; the format simply
    // cannot carry it, so writing it back gives a different rule.
    void trennerImFeld()
    {
        // The fixture holds bytes in which a field's text runs straight into the separator after
        // it.
        const QByteArray bytes = lies(km::test::fixture(QStringLiteral("texttools")) + QStringLiteral("/filterregel-trenner-im-feld.bin"));
        QVERIFY(!bytes.isEmpty());
        const FilterRegel r = FilterRegel::aus(QString::fromUtf8(bytes));
        QCOMPARE(r.anfang, QStringLiteral("<"));
        // The replacement field keeps the "_vbNullChar" text that stands before the full
        // separator.
        QCOMPARE(r.anfangErsetzen, QStringLiteral("1_vbNullChar"));
        QVERIFY(!r.code);
        // More than six separators show that the field's own text, joined with the separator after
        // it, forms an extra match. Reading the written form back would split it differently.
        QVERIFY(r.gespeichert().count(kNul) > 6);
    }

    void regelSchreiben()
    {
        // Field order is anfang, ende, anfangErsetzen, endeErsetzen, code, ein, the same order
        // regelLesen compares.
        const FilterRegel r{QStringLiteral("{\\pict"), QStringLiteral("}"), QString(), QStringLiteral("x\ny"), true, true};
        // Flags are written as "1" and "0". An empty field leaves two separators side by side, and
        // a line break inside a field is written unchanged.
        QCOMPARE(r.gespeichert(), QStringLiteral("{\\pict_vbNullChar_}_vbNullChar__vbNullChar_x\ny_vbNullChar_1_vbNullChar_1_vbNullChar_"));
        QVERIFY(!r.gespeichert().contains(QChar(0)));
        // satz() puts a NUL character after each of the six fields instead of the text separator.
        QCOMPARE(r.satz().count(QChar(0)), 6);
    }

    void leer_data()
    {
        QTest::addColumn<QString>("satz");
        QTest::addColumn<bool>("leer");
        QTest::newRow("all zero") << regelText({"", "", "", "", "0", "0"}) << true;
        QTest::newRow("switched on only") << regelText({"", "", "", "", "0", "1"}) << false;
        // Markers made only of zeros still count as empty. Here the code flag being set is what
        // makes the rule non-empty.
        QTest::newRow("marker 0 only") << regelText({"0", "00", "", "", "1", "0"}) << false;
        // Zeros in the markers and both flags off give an empty rule, the same as in the "all
        // zero" row.
        QTest::newRow("zeros everywhere") << regelText({"0", "00", "", "", "0", "0"}) << true;
        QTest::newRow("a marker") << regelText({"<", "", "", "", "0", "0"}) << false;
    }
    void leer()
    {
        QFETCH(QString, satz);
        QFETCH(bool, leer);
        QCOMPARE(FilterRegel::istLeer(satz), leer);
    }

    // --- stored lists --------------------------------------------------------
    void listeLesen()
    {
        // filterSektion(1) names the section that holds list 1; the next two lines check the name
        // for lists 1 and 2.
        SettingsStore s(frisch());
        const QString sek = filterSektion(1);
        QCOMPARE(sek, QStringLiteral("Recent_EinfuegenFilter1"));
        QCOMPARE(filterSektion(2), QStringLiteral("Recent_EinfuegenFilter2"));
        // Keys are written out of order, with an out-of-range slot, an upper-case key holding an
        // empty value, a repeat and an unrelated key.
        s.write(sek, QStringLiteral("Recent03"), regelText({"c", "", "", "", "0", "1"}));
        s.write(sek, QStringLiteral("Recent01"), regelText({"a", "", "", "", "0", "1"}));
        s.write(sek, QStringLiteral("Recent00"), regelText({"slot", "", "", "", "0", "1"}));
        s.write(sek, QStringLiteral("RECENT02"), QString());
        s.write(sek, QStringLiteral("Recent04"), regelText({"a", "", "", "", "0", "1"})); // repeated
        s.write(sek, QStringLiteral("Recent10"), regelText({"j", "", "", "", "1", "0"}));
        s.write(sek, QStringLiteral("Recent11"), regelText({"k", "", "", "", "0", "1"}));
        s.write(sek, QStringLiteral("Notiz"), QStringLiteral("x"));
        QStringList anfaenge;
        for (const FilterRegel &r : filterListeLesen(s, sek))
            anfaenge << r.anfang;
        // The expected list follows slot number, not write order. Recent00, Recent11, the empty
        // RECENT02 and Notiz give no rule, while Recent10 is read even though its ein flag is 0.
        QCOMPARE(anfaenge, (QStringList{"a", "c", "a", "j"})); // a repeated rule runs twice
        QVERIFY(filterListeLesen(s, filterSektion(2)).isEmpty());
    }

    void filter3()
    {
        SettingsStore s(frisch());
        // With nothing stored, filter 3 is the picture-group rule, in code mode and switched on.
        FilterRegel r = filter3Lesen(s);
        QCOMPARE(r, (FilterRegel{"{\\pict", "}", "", "", true, true}));
        // A stored value without commas fills only the start marker.
        s.write(QStringLiteral("Optionen"), QStringLiteral("EinfügenFilter3"), QStringLiteral("{\\object"));
        r = filter3Lesen(s);
        QCOMPARE(r, (FilterRegel{"{\\object", "", "", "", true, true}));
        // A comma-separated value fills the four text fields in order. The fifth part "e" is not
        // used.
        s.write(QStringLiteral("Optionen"), QStringLiteral("EinfügenFilter3"), QStringLiteral("a,b,c,d,e"));
        QCOMPARE(filter3Lesen(s), (FilterRegel{"a", "b", "c", "d", true, true}));
    }

    // The dialog's rows: proposals for rows never stored, older settings in
    // rows 7 and 8, empty rows deleted on saving.
    void zeilenLadenSpeichern()
    {
        SettingsStore s(frisch());
        const QString sek = filterSektion(2);
        // An older setting under Optionen, a comma pair; the load below expects it as the proposal
        // in row 7.
        s.write(QStringLiteral("Optionen"), QStringLiteral("EinfügenFilter"), QStringLiteral("[,]"));
        QList<FilterRegel> z = filterZeilenLaden(s, sek);
        // Eleven rows. Row 0 and rows 8 to 10 are empty, rows 1 to 6 hold proposals, and row 7
        // holds the older setting. Every proposal is switched off.
        QCOMPARE(z.size(), 11);
        QCOMPARE(z[0], FilterRegel{});
        QCOMPARE(z[1], (FilterRegel{"<", ">", "[...", "]", false, false}));
        QCOMPARE(z[2], (FilterRegel{"<", ">", "", "", false, false}));
        // Proposals 3 to 5 are code-mode rules; the other proposals use text mode.
        QCOMPARE(z[3], (FilterRegel{"\\cell\\row", "\\row\\cell", "", "", true, false}));
        QCOMPARE(z[4], (FilterRegel{"{\\pict", "}", "", "", true, false}));
        QCOMPARE(z[5], (FilterRegel{"{\\pict\\wmetafile", "}", "", "", true, false}));
        QCOMPARE(z[6], (FilterRegel{"')", ".html", "", "", false, false}));
        QCOMPARE(z[7], (FilterRegel{"[", "]", "", "", false, false}));
        QCOMPARE(z[8], FilterRegel{});
        QCOMPARE(z[10], FilterRegel{});

        z[2].ein = true;
        z[6] = FilterRegel{}; // cleared by the user
        // Saving writes one key per non-empty row, named after the row index. The cleared row 6
        // and the empty rows 8 to 10 get no key.
        QVERIFY(filterZeilenSpeichern(s, sek, z));
        QStringList keys;
        for (const auto &p : s.list(sek))
            keys << p.first;
        QCOMPARE(keys, (QStringList{"Recent01", "Recent02", "Recent03", "Recent04", "Recent05", "Recent07"}));
        // Saving also removes the older Optionen entry.
        QVERIFY(!s.contains(QStringLiteral("Optionen"), QStringLiteral("EinfügenFilter")));
        // Row 2 was switched on before saving, so its last field is stored as "1".
        QCOMPARE(s.read(sek, QStringLiteral("Recent02")), regelText({"<", ">", "", "", "0", "1"}));

        // Reloaded: the cleared row proposes its rule again (off), row 7 is
        // stored, and the older setting is gone for the proposals.
        z = filterZeilenLaden(s, sek);
        QCOMPARE(z[6], (FilterRegel{"')", ".html", "", "", false, false}));
        QCOMPARE(z[7], (FilterRegel{"[", "]", "", "", false, false}));
        QVERIFY(z[2].ein);
        // Row 7 is no longer proposed once the older setting is gone, while the built-in proposals
        // stay.
        QCOMPARE(filterVorschlaegeLaden(s)[7], FilterRegel{});
        QCOMPARE(filterVorschlaegeLaden(s)[2], (FilterRegel{"<", ">", "", "", false, false}));
    }

    // --- code mode -----------------------------------------------------------
    void codeModus_data()
    {
        QTest::addColumn<QString>("ein");
        QTest::addColumn<QStringList>("regel");
        QTest::addColumn<QString>("aus");
        QTest::newRow("example") << "Dies ist ein <Beispiel> Text." << QStringList{"<", ">", "x", "y"} << "Dies ist ein xy Text.";
        QTest::newRow("every span") << "a[1]b[2]c" << QStringList{"[", "]", "", ""} << "abc";
        // With both markers empty the text is left unchanged, even with replacements given.
        QTest::newRow("both markers empty") << "a[1]b" << QStringList{"", "", "x", "y"} << "a[1]b";
        // A start marker with an empty end marker replaces every occurrence with anfangErsetzen.
        // The end replacement "z" is not used.
        QTest::newRow("lone start, end empty") << "a,b,c" << QStringList{",", "", ";", "z"} << "a;b;c";
        QTest::newRow("start marker deleted") << "a--b--c" << QStringList{"--", "", "", ""} << "abc";
        // A start with no end after it is handled like a lone marker: "[" becomes "(", and the "]"
        // before it stays.
        QTest::newRow("start without end after it") << "x]a[b" << QStringList{"[", "]", "(", ")"} << "x]a(b";
        QTest::newRow("end before start untouched") << "a}b" << QStringList{"{\\pict", "}", "", ""} << "a}b";
        // An empty start marker replaces every end marker with endeErsetzen.
        QTest::newRow("start empty: every end marker") << "a;b;c" << QStringList{"", ";", "x", "!"} << "a!b!c";
        QTest::newRow("exactly the end marker") << "ab;cd" << QStringList{"", ";", "", ""} << "abcd";
        // A replacement that contains the marker is not scanned again: each of the three a's
        // becomes "aa", giving six.
        QTest::newRow("replacement contains marker") << "aaa" << QStringList{"a", "", "aa", ""} << "aaaaaa";
        QTest::newRow("span replacement contains markers") << "<a><b>" << QStringList{"<", ">", "<<", ">>"} << "<<>><<>>";
        QTest::newRow("case matters") << "<P>" << QStringList{"<p", ">", "", ""} << "<P>";
        // Markers may span several lines; "\r\n\r\n" becomes "\r\n" once here.
        QTest::newRow("multi-line marker") << "a\r\nb\r\n\r\nc" << QStringList{"\r\n\r\n", "", "\r\n", ""} << "a\r\nb\r\nc";
        // For "{\pict" with end "}", the span follows brace nesting, so the whole nested group is
        // removed.
        QTest::newRow("nested picture group")
            << "A{\\pict{\\*\\picprop{\\sp{\\sn x}{\\sv 1}}}\\pngblip 8950}B" << QStringList{"{\\pict", "}", "", ""} << "AB";
        // Escaped braces and backslashes inside the group are not counted. The "}" after B lies
        // outside the group and stays.
        QTest::newRow("escaped braces in group") << "A{\\pict \\} \\{ \\\\}B}" << QStringList{"{\\pict", "}", "", ""} << "AB}";
        // "\bin3 " is followed by the three raw bytes "}{}", which are skipped. The next "}"
        // closes the group.
        QTest::newRow("bin data with braces") << "A{\\pict\\bin3 }{}}B" << QStringList{"{\\pict", "}", "", ""} << "AB";
        // With the group never closed, the span ends at the first "}", so "{\pict{x}" is removed
        // and "AB" is left.
        QTest::newRow("unclosed group: first brace") << "A{\\pict{x}B" << QStringList{"{\\pict", "}", "", ""} << "AB";
        // A removed group is replaced by both replacements joined: "[" + "Bild]".
        QTest::newRow("group rule with replacement") << "A{\\pict{a}b}C" << QStringList{"{\\pict", "}", "[", "Bild]"} << "A[Bild]C";
        // A replacement is scanned again, unless it holds the marker itself.
        QTest::newRow("two spaces to one, eight spaces") << "a        b" << QStringList{"  ", "", " ", ""} << "a b";
        QTest::newRow("blank lines gone") << "a\r\n\r\n\r\n\r\n\r\nb\r\n\r\nc" << QStringList{"\r\n\r\n", "", "\r\n", ""}
                                          << "a\r\nb\r\nc";
        // "ab" becomes "a", and "a" followed by the rest "bbc" forms "ab" again. This repeats
        // until "ac".
        QTest::newRow("marker across replacement and rest") << "abbbc" << QStringList{"ab", "", "a", ""} << "ac";
        // The span "ab…c" becomes "a", which with the rest "bc" forms the span again, leaving "a".
        QTest::newRow("span out of replacement and rest") << "abcbc" << QStringList{"ab", "c", "a", ""} << "a";
        // ";;" becomes ";", which together with the following ";" forms ";;" again. Four
        // semicolons end as one.
        QTest::newRow("end marker scanned again") << "x;;;;y" << QStringList{"", ";;", "", ";"} << "x;y";
        // Each space becomes two. These contain the marker, so scanning goes on behind them and
        // the two spaces become four.
        QTest::newRow("replacement with marker goes on behind") << "a  b" << QStringList{" ", "", "  ", ""} << "a    b";
    }
    void codeModus()
    {
        QFETCH(QString, ein);
        QFETCH(QStringList, regel);
        QFETCH(QString, aus);
        // Argument order: text, start marker, end marker, start replacement, end replacement. No
        // abort callback is passed here, so abgebrochen must stay false.
        const FilterErgebnis e = TextFilternQuelltext(ein, regel[0], regel[1], regel[2], regel[3]);
        QCOMPARE(e.text, aus);
        QVERIFY(!e.abgebrochen);
    }

    // Many starts without an end, and a replacement that grows the text:
    // both stay linear (this would hang if every start searched again).
    void codeModusOhneEnde()
    {
        // Each of 300000 starts has no end behind it, so each becomes "(" on its own.
        const QString viele(300000, u'{');
        QCOMPARE(TextFilternQuelltext(viele, QStringLiteral("{"), QStringLiteral("]"), QStringLiteral("("), QString()).text,
                 QString(300000, u'('));
        // Doubling each "{" gives 600000 characters. The replacement contains the marker, so it is
        // not rescanned.
        QCOMPARE(TextFilternQuelltext(viele, QStringLiteral("{"), QString(), QStringLiteral("{{"), QString()).text.size(), 600000);
    }

    // The abort callback stops the rule: the text as far as processed plus
    // the untouched rest.
    void abbruch()
    {
        int schritte = 0;
        // Returns true from the third call on. The expected "b1b2a3a4" shows that two replacements
        // were made before that.
        const Abbruch nachZwei = [&] { return ++schritte > 2; };
        const FilterErgebnis e = TextFilternQuelltext(QStringLiteral("a1a2a3a4"), QStringLiteral("a"), QString(),
                                                      QStringLiteral("b"), QString(), nachZwei);
        QVERIFY(e.abgebrochen);
        // The result joins the processed part with the untouched rest.
        QCOMPARE(e.text, QStringLiteral("b1b2a3a4"));
        QCOMPARE(unterbrechungsZeilen().join(u'\n'),
                 QStringLiteral("Der Vorgang wurde durch eine Eingabe unterbrochen.\n\nWeiter?"));
    }

    // --- text mode -----------------------------------------------------------
    void textModus_data()
    {
        QTest::addColumn<QString>("ein");
        QTest::addColumn<QStringList>("regel");
        QTest::addColumn<QString>("aus");
        QTest::newRow("brackets removed") << "Eins [1] zwei [22]." << QStringList{"[", "]", "", ""} << "Eins  zwei ."; 
        QTest::newRow("tags with x y") << "Dies ist ein <Beispiel> Text." << QStringList{"<", ">", "x", "y"} << "Dies ist ein xy Text.";
        // In text mode "<<" becomes a single "«" and does not start a span.
        QTest::newRow("<< becomes one «") << "a << b <i>c</i>" << QStringList{"<", ">", "", ""} << "a « b c";
        // "<>" becomes "«»" and ">>" becomes "»", so these pairs survive the tag rule.
        QTest::newRow("<> and >>") << "x <> y >> z" << QStringList{"<", ">", "", ""} << "x «» y » z";
        // "<" followed by a blank becomes "«" and the blank is dropped; "<b>" is then removed,
        // leaving the trailing space.
        QTest::newRow("< and blank") << "1 < 2 <b>" << QStringList{"<", ">", "", ""} << "1 «2 ";
        // Without an end marker this protection does not apply, and both "<" are deleted.
        QTest::newRow("no protection for other rules") << "a << b >" << QStringList{"<", "", "", ""} << "a  b >";
        QTest::newRow("lone end marker: exactly it") << "ab;cd" << QStringList{"", ";", "", "-"} << "ab-cd";
        // In text mode a "\r\n" marker matches a bare "\n" line break.
        QTest::newRow("marker with CR LF") << "a\nb" << QStringList{"\r\n", "", " ", ""} << "a b";
        QTest::newRow("replacement with marker") << "aa" << QStringList{"a", "", "aa", ""} << "aaaa";
        QTest::newRow("two spaces to one, eight spaces") << "a        b" << QStringList{"  ", "", " ", ""} << "a b";
        // "\r\n\r\n" matches "\n\n" here, and the repeated rescans collapse every run of blank
        // lines.
        QTest::newRow("blank lines gone") << "a\n\n\n\n\nb\n\nc" << QStringList{"\r\n\r\n", "", "\r\n", ""} << "a\nb\nc";
        QTest::newRow("span out of replacement and rest") << "abcbc" << QStringList{"ab", "c", "a", ""} << "a";
    }
    void textModus()
    {
        QFETCH(QString, ein);
        QFETCH(QStringList, regel);
        QFETCH(QString, aus);
        // The string filter and the QTextDocument filter must give the same plain text for each
        // row.
        QCOMPARE(TextFilternNurText(ein, regel[0], regel[1], regel[2], regel[3]).text, aus);
        QTextDocument doc;
        doc.setPlainText(ein);
        QVERIFY(TextFilternDokument(doc, regel[0], regel[1], regel[2], regel[3]));
        QCOMPARE(doc.toPlainText(), aus);
    }

    // Formatting of the rest stays; a replacement takes the format of the
    // text it replaces.
    void textModusFormat()
    {
        QTextDocument doc;
        // Spans sit inside bold, inside italic, and across two paragraphs.
        doc.setHtml(QStringLiteral("<p>vor <b>fett [weg] fett</b> <i>[kursiv]</i> nach</p><p>[zwei</p><p>Zeilen]</p>"));
        QVERIFY(TextFilternDokument(doc, QStringLiteral("["), QStringLiteral("]"), QStringLiteral("("), QStringLiteral(")")));
        // The span from "[zwei" to "Zeilen]" crosses the paragraph break, so the two paragraphs
        // merge into one holding "()".
        QCOMPARE(doc.toPlainText(), QStringLiteral("vor fett () fett () nach\n()"));
        QTextCursor c(&doc);
        // Position inside the first "()", which replaced text within the bold run.
        c.setPosition(doc.toPlainText().indexOf(u'(') + 1);
        QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
        // The "fett" after the replacement keeps its bold weight.
        c.setPosition(doc.toPlainText().lastIndexOf(QStringLiteral("fett")) + 2);
        QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
        // Searching from index 12 finds the second "()", which replaced italic text.
        c.setPosition(doc.toPlainText().indexOf(QStringLiteral("()"), 12) + 1);
        QVERIFY(c.charFormat().fontItalic());
    }

    void textModusRtf()
    {
        const QString rtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Eins {\\b [fett]} zwei [3]\\par}");
        // TextFiltern1 takes RTF source and returns RTF. Converting it back shows that both
        // bracket spans are gone from the visible text.
        const FilterErgebnis e = TextFiltern1(rtf, QStringLiteral("["), QStringLiteral("]"), QString(), QString());
        QVERIFY(!e.abgebrochen);
        QCOMPARE(RtfZuText(e.text.toLatin1()).trimmed(), QStringLiteral("Eins  zwei"));
    }

    // --- filters 1-3 over the content ---------------------------------------
    void filterListeAnwenden()
    {
        SettingsStore s(frisch());
        const QString sek = filterSektion(1);
        s.write(sek, QStringLiteral("Recent01"), regelText({"[", "]", "", "", "0", "1"}));
        // Code-mode rule on the RTF source: each "\b " control word becomes "\i ", turning bold
        // into italic.
        s.write(sek, QStringLiteral("Recent02"), regelText({"\\b ", "", "\\i ", "", "1", "1"}));
        // This rule is switched off, so "zwei" stays unchanged in the result.
        s.write(sek, QStringLiteral("Recent03"), regelText({"zwei", "", "ZWEI", "", "0", "0"})); // off
        const QString rtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Eins {\\b fett [weg]} zwei\\par}");
        // Filter number 1 applies the rules of section 1 in slot order to RTF content.
        EinfuegeErgebnis e = filterAnwenden(EinfuegeInhalt::ausRtf(rtf.toLatin1()), 1, s);
        QVERIFY(e.inhalt.rtf);
        QVERIFY(!e.abgebrochen);
        QTextDocument doc;
        RtfLesen(e.inhalt.rtfBytes(), doc);
        // The text-mode rule removed "[weg]", leaving two spaces before "zwei".
        QCOMPARE(doc.toPlainText().trimmed(), QStringLiteral("Eins fett  zwei"));
        QTextCursor c(&doc);
        // Position 7 lies inside "fett", which the code-mode rule turned from bold to italic.
        c.setPosition(7);
        QVERIFY(c.charFormat().fontItalic());
        QVERIFY(c.charFormat().fontWeight() != QFont::Bold);

        // plain text content, and filter 0 and an empty list change nothing
        e = filterAnwenden({QStringLiteral("a [b] c"), false}, 1, s);
        // Plain text content stays plain text after filtering.
        QCOMPARE(e.inhalt.daten, QStringLiteral("a  c"));
        QVERIFY(!e.inhalt.rtf);
        // Filter 0 and the still-empty section 2 leave the content as it was.
        QCOMPARE(filterAnwenden({QStringLiteral("a [b]"), false}, 0, s).inhalt.daten, QStringLiteral("a [b]"));
        QCOMPARE(filterAnwenden({QStringLiteral("a [b]"), false}, 2, s).inhalt.daten, QStringLiteral("a [b]"));

        // two identical rules both run
        const QString zwei = filterSektion(2);
        s.write(zwei, QStringLiteral("Recent01"), regelText({"x", "", "xy", "", "0", "1"}));
        s.write(zwei, QStringLiteral("Recent02"), regelText({"x", "", "xy", "", "0", "1"}));
        // "1x2" becomes "1xy2" after the first rule and "1xyy2" after the second, so identical
        // rules are not merged.
        QCOMPARE(filterAnwenden({QStringLiteral("1x2"), false}, 2, s).inhalt.daten, QStringLiteral("1xyy2"));
    }

    // Cancel during a rule: its text so far is pasted, later rules do not run.
    void filterListeAbbruch()
    {
        SettingsStore s(frisch());
        const QString sek = filterSektion(2);
        s.write(sek, QStringLiteral("Recent01"), regelText({"a", "", "b", "", "1", "1"}));
        s.write(sek, QStringLiteral("Recent02"), regelText({"b", "", "c", "", "1", "1"}));
        int schritte = 0;
        // True from the third call on. The first rule stops after two replacements, and the second
        // rule, which would turn b into c, never runs.
        const EinfuegeErgebnis e = filterAnwenden({QStringLiteral("aaaa"), false}, 2, s, [&] { return ++schritte > 2; });
        QVERIFY(e.abgebrochen);
        QCOMPARE(e.inhalt.daten, QStringLiteral("bbaa"));
    }

    // Filter 3 on RTF with pictures: no picture left, text unchanged, the
    // braces still balance.
    void filter3Bilder_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("fixture") << km::test::fixture(QStringLiteral("texttools")) + QStringLiteral("/bilder.rtf");
        // Shared RTF files are optional. A row is added only when the directory is known and the
        // file exists.
        const QString geteilt = km::test::sharedTestData(QStringLiteral("rtf"));
        for (const char *name : {"word-png-wmf-hyperlinks.rtf", "word-jpeg-pictures.rtf", "word97-bin-picture.rtf",
                                 "wordpad-wmf-picture.rtf", "lo-brief.rtf", "unknown-wordlike-png-pictures.rtf"})
            if (!geteilt.isEmpty() && QFile::exists(geteilt + u'/' + QLatin1String(name)))
                QTest::newRow(name) << geteilt + u'/' + QLatin1String(name);
    }
    void filter3Bilder()
    {
        QFETCH(QString, datei);
        const QByteArray rtf = lies(datei);
        QVERIFY(!rtf.isEmpty());
        QVERIFY(rtf.contains("{\\pict"));
        SettingsStore s(frisch());
        // A fresh store gives filter 3 its default picture rule.
        const EinfuegeErgebnis e = filterAnwenden(EinfuegeInhalt::ausRtf(rtf), 3, s);
        const QByteArray aus = e.inhalt.rtfBytes();
        QVERIFY(!aus.contains("{\\pict"));
        // The depths are compared rather than required to be zero, so an input that is already
        // unbalanced stays as it was.
        QCOMPARE(klammerTiefe(aus), klammerTiefe(rtf)); // one shared file is cut off
        RtfLeseErgebnis vorher, nachher;
        // RtfZuText also fills the reader's result, whose picture count shows that the input had
        // pictures and the output has none.
        const QString textVorher = RtfZuText(rtf, &vorher);
        const QString textNachher = RtfZuText(aus, &nachher);
        QCOMPARE(textNachher, textVorher);
        QVERIFY(vorher.bilder > 0);
        QCOMPARE(nachher.bilder, 0);
    }

    // --- clipboard -------------------------------------------------------------
    void zwischenablage_data()
    {
        QTest::addColumn<QStringList>("formate");
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("wort");
        QTest::newRow("text") << QStringList{"text/plain"} << QByteArray() << "Text";
        QTest::newRow("picture") << QStringList{"image/png"} << QByteArray() << "Bild";
        QTest::newRow("text and picture") << QStringList{"text/plain", "image/png"} << QByteArray() << "Text+Bild";
        QTest::newRow("rtf") << QStringList{"text/plain", "text/rtf"} << QByteArray("{\\rtf1 a}") << "Text, RTF-Format";
        QTest::newRow("rtf with picture") << QStringList{"application/rtf"} << QByteArray("{\\rtf1 {\\pict 00}}")
                                          << "Text+Bild, RTF-Format";
        QTest::newRow("rtf and dib") << QStringList{"text/richtext", "image/bmp"} << QByteArray("{\\rtf1 a}") << "Bild, RTF-Format";
        QTest::newRow("html only") << QStringList{"text/html"} << QByteArray() << "Leer";
        QTest::newRow("nothing") << QStringList{} << QByteArray() << "Leer";
    }
    void zwischenablage()
    {
        QFETCH(QStringList, formate);
        QFETCH(QByteArray, rtf);
        QFETCH(QString, wort);
        QMimeData m;
        for (const QString &f : formate)
            m.setData(f, f.contains(QLatin1String("rtf")) || f.contains(QLatin1String("richtext")) ? rtf : QByteArray("x"));
        const Zwischenablage z = zwischenablageLesen(&m);
        QCOMPARE(zwischenablageWort(z), wort);
        // The caption pads the word with six spaces before it and 31 after it, followed by the key
        // "[F2]".
        QCOMPARE(einfuegen1Beschriftung(z), QStringLiteral("E&infügen 1      ") + wort + QString(31, u' ') + QStringLiteral("[F2]"));
        // Plain-text paste is enabled whenever the summary word is not "Leer".
        QCOMPARE(nurTextAktiv(z), wort != QLatin1String("Leer"));
        // With RTF on the clipboard, the content built from it must carry exactly the same bytes.
        if (z.hatRtf) {
            const EinfuegeInhalt inhalt = EinfuegeInhalt::aus(z);
            QVERIFY(inhalt.rtf);
            QCOMPARE(inhalt.rtfBytes(), rtf);
        }
    }

    // The rows for the command table: unique ids, the exact captions.
    void befehle()
    {
        // The window's table holds them in "&Bearbeiten" after the
        // control's own paste.
        Befehlstabelle tabelle = alleBefehle();
        // Seven paste rows in the order the menu must show them.
        const QList<Befehl> zeilen = EinfuegeBefehle();
        QCOMPARE(zeilen.size(), 7);
        QStringList ids;
        for (const Befehl *b : tabelle.menue(QStringLiteral("mnuBearbeiten")))
            ids << b->id;
        // start > 0 requires the control's own paste entry to be found, and not as the first
        // entry.
        const int start = int(ids.indexOf(QStringLiteral("mnuEinfuegen")));
        QVERIFY(start > 0);
        // Each paste row must follow directly after it, in the same order.
        for (int i = 0; i < zeilen.size(); ++i)
            QCOMPARE(ids.value(start + 1 + i), zeilen.at(i).id);
        QCOMPARE(tabelle.finde(QStringLiteral("mnuEinfuegenX(0)"))->taste, QStringLiteral("Ctrl+T"));
        QCOMPARE(tabelle.finde(QStringLiteral("mnuEinfuegenX(6)"))->text, QStringLiteral("Einfügen 4       ohne <HTML-Tags>"));
        QCOMPARE(tabelle.finde(QStringLiteral("mnuEinfuegenX(1)"))->wort, QStringLiteral("Einfuegen"));
        QCOMPARE(filterEinstellungBeschriftung(2), QStringLiteral("    - Einstellungen: Filterliste2"));
        QCOMPARE(einfuegeTitel(QStringLiteral("Einfügen als Nur-Text   ")), QStringLiteral("Kritzmappe3 - Einfügen als Nur-Text"));
        QCOMPARE(ohneAuswahlZeilen().join(u'\n'), QStringLiteral("Ohne Auswahl?\n\nTipp: In ein Textfeld klicken."));
        Zwischenablage z;
        z.text = QStringLiteral("<p>eins</p><p>zwei &amp; drei</p>");
        // Paragraphs are separated by a blank line, and the entity "&amp;" is decoded.
        QCOMPARE(einfuegen4Text(z), QStringLiteral("eins\n\nzwei & drei"));
    }

    // --- HTML source highlighter ---------------------------------------------
    void quelltext_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("stile"); // one letter per piece: S page text, T tag, R red, B blue, P tag after \par
        QTest::newRow("page") << "vor<html><head><script>var a;</script></head><body><p>Text</p>{x:1}<br>nach" << "SBBRSRBTPSTRPS";
        QTest::newRow("comment") << "<!-- x // y -->" << "T";
        QTest::newRow("script text") << "<div>f();</div><i>a';</i>" << "TRTTRT";
        // An unclosed "<d" at the end counts as page text, not as a tag.
        QTest::newRow("unclosed tag at the end") << "a<b>c<d" << "STSS";
        QTest::newRow("no tag") << "nur Text" << "S";
    }
    void quelltext()
    {
        QFETCH(QString, html);
        QFETCH(QString, stile);
        QString ist;
        QString zusammen;
        // stil indexes "STRB", so the values 0 to 3 map to those letters.
        for (const QuellStueck &s : quelltextStuecke(html)) {
            const char *buchstaben = "STRB";
            const char b = buchstaben[int(s.stil)];
            // A piece that starts after a paragraph is marked P, whatever its style.
            ist += s.absatzDavor ? QChar(u'P') : QChar(QLatin1Char(b));
            zusammen += s.text;
        }
        QCOMPARE(ist, stile);
        QCOMPARE(zusammen, html); // nothing dropped
    }

    // The coloured document shows all of the source: braces, backslashes,
    // umlauts and LF line ends.
    void quelltextRtf()
    {
        const QString html = QStringLiteral("Anfang\n<style>p {color:red}</style>\n<p>Grüße \\ {x}</p>\nEnde");
        // Turns the HTML into coloured RTF source, using "<" and ">" as the tag markers.
        const QString rtf = TextFiltern_Quelltexttags2(html, QStringLiteral("<"), QStringLiteral(">"));
        QVERIFY(rtf.startsWith(QLatin1String("{\\rtf1")));
        QVERIFY(rtf.endsWith(QLatin1String("\\par }")));
        // The colour table holds grey, red, blue and black in that order.
        QVERIFY(rtf.contains(QLatin1String("\\red128\\green128\\blue128;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green0\\blue0;")));
        // The first text uses colour 4 and font 4 at 12 points (RTF counts font size in
        // half-points) and is bold.
        QVERIFY(rtf.contains(QLatin1String("\\cf4\\f4\\fs24\\b1 Anfang")));
        // Braces and backslashes from the source must be escaped, or the group depth would not
        // return to zero.
        QVERIFY(klammernStimmen(rtf.toLatin1()));
        QTextDocument doc;
        RtfLesen(rtf.toLatin1(), doc);
        QString erwartet = html;
        // In the read-back document each "<p>" starts on a new line.
        erwartet.replace(QLatin1String("<p>"), QLatin1String("\n<p>"));
        QCOMPARE(doc.toPlainText().trimmed(), erwartet);
    }
};

// The moc output is included after this because TestTextFiltern is declared with Q_OBJECT inside
// this source file.
KM_TEST_MAIN(TestTextFiltern)
#include "tst_textfiltern.moc"
