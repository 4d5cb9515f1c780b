/*
 * Data-driven tests for HTMLNurText, which turns HTML into plain text. regeln_data lists
 * input/expected pairs grouped by topic: body extraction, blank collapsing, tags that form lines,
 * links, character references, and script, style, pre and blockquote. regeln runs each row through
 * HTMLNurText and compares the result exactly. seite compares a whole page against a golden text
 * fixture. ohneSchluss feeds very long runs of '&' and '<' that never get their closing character.
 */
#include "base/textformat.h"
#include "texttools/htmlnurtext.h"
#include "testmain.h"

#include <QDir>
#include <QFile>

using km::HTMLNurText;

class TestHtmlNurText : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs an HTML input with the exact plain text expected. The rules hold
    // independently of each other, so a row usually varies only one of them.
    void regeln_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("text");

        // body
        QTest::newRow("only the body") << "<html><head><title>Kopf</title></head><body bgcolor=\"#fff\">Inhalt</body></html>danach"
                                       << "Inhalt";
        // The body tag is found whatever its case, and everything before and after the body is
        // dropped.
        QTest::newRow("body in capitals") << "vorher<BODY>Inhalt</BODY>nach" << "Inhalt";
        // With no body tag the whole input is converted and tags are simply removed.
        QTest::newRow("no body: all") << "ohne <i>Rumpf</i>" << "ohne Rumpf";
        // A body tag whose '>' never comes gives an empty result, not the text before it.
        QTest::newRow("unclosed body tag") << "vorher<body class=" << "";

        // blanks and line breaks
        QTest::newRow("spaces collapse") << "a    b" << "a b";
        // Runs of spaces and CR/LF collapse to one space, so source line breaks never reach the
        // output; only tags make line breaks.
        QTest::newRow("three spaces and a line break") << "a   \r\nb" << "a b";
        QTest::newRow("line break alone") << "a\nb" << "a b";
        QTest::newRow("CR alone") << "a\rb" << "a b";
        QTest::newRow("spaces after a line break") << "a\n    b" << "a b";
        // Tabs are not treated as blanks and survive unchanged.
        QTest::newRow("tabs stay") << "a\tb" << "a\tb";
        QTest::newRow("no tags at all") << "  Nur   Text\r\n\r\n mit  Leerraum  " << "Nur Text mit Leerraum";
        // The two br and the p would add line breaks, but trimming at both ends removes them along
        // with the spaces, leaving "x".
        QTest::newRow("ends trimmed") << "<br><br> x <p>" << "x";

        // line-forming tags
        QTest::newRow("br") << "eins<br>zwei" << "eins\nzwei";
        QTest::newRow("br self-closing") << "eins<br/>zwei<BR />drei" << "eins\nzwei\ndrei";
        // Each paragraph tag gives one blank line between texts, and none stays at the start.
        QTest::newRow("two paragraphs") << "<p>Erster</p><p>Zweiter</p>" << "Erster\n\nZweiter";
        QTest::newRow("p with attributes") << "a<p class=\"x\">b" << "a\n\nb";
        // Paragraph breaks do not stack: two p tags in a row still give a single blank line.
        QTest::newRow("p after p adds nothing") << "a<p><p>b" << "a\n\nb";
        // A second </div> in a row adds no further line break.
        QTest::newRow("div end once") << "<div>a</div></div>b" << "a\nb";
        // Each li starts a line with a three-space indent and "- ". The first item loses its
        // indent here only because the output is trimmed at the start.
        QTest::newRow("list") << "<ul><li>A</li><li>B</li></ul>" << "- A\n   - B";
        // ol/ul open with a blank line after preceding text, and the closing list tag ends the
        // line.
        QTest::newRow("list inside text") << "x<ol><li>A<li>B</ol>y" << "x\n\n   - A\n   - B\ny";
        // hr becomes a line of 70 dashes on a line of its own.
        QTest::newRow("hr") << "a<hr>b" << "a\n" + QString(70, u'-') + "\nb";
        // sigboundary becomes the "-- " signature separator line.
        QTest::newRow("sigboundary") << "a<sigboundary>b" << "a\n-- \nb";
        QTest::newRow("other tags vanish") << "<span style=\"x\">a</span><img src=\"b.png\">c" << "ac";
        // A lone '<' with no '>' is dropped, yet both spaces around it stay, giving two spaces.
        QTest::newRow("unclosed <") << "a < b" << "a  b";
        QTest::newRow("tag name case") << "a<BR>b<Li>c" << "a\nb\n   - c";

        // links
        QTest::newRow("link with address") << "<a href=\"http://example.org/s\">Seite</a>" << "Seite [http://example.org/s]";
        // When the link text equals the address, the address is not repeated.
        QTest::newRow("link text is address") << "<a href=\"http://example.org/\">http://example.org/</a>" << "http://example.org/";
        QTest::newRow("link text is address without http") << "<a href=\"http://example.org\">example.org</a>" << "example.org";
        // The mailto: prefix is removed inside the brackets. Row 57 shows it is matched
        // case-insensitively.
        QTest::newRow("mailto") << "<a href=\"mailto:a@b.de\">Schreiben</a>" << "Schreiben [a@b.de]";
        QTest::newRow("mailto text is address") << "<a href=\"MAILTO:a@b.de\">a@b.de</a> x" << "a@b.de x";
        // href may follow other attributes, and quoted values may contain spaces.
        QTest::newRow("href later, quoted spaces") << "<a title=\"a b\" HREF=\"x y.html\">T</a>" << "T [x y.html]";
        QTest::newRow("href single quotes") << "<a href='s.html'>T</a>" << "T [s.html]";
        QTest::newRow("href unquoted") << "<a href=s.html>T</a>" << "T [s.html]";
        QTest::newRow("href after a line break") << "<a\nclass=\"k\"\nhref=\"s.html\">T</a>" << "T [s.html]";
        QTest::newRow("anchor without href") << "<a name=\"oben\">T</a>" << "T";
        // An anchor without href gets no brackets, even right after a linked one.
        QTest::newRow("address shown once") << "<a href=\"h.html\">A</a> <a name=\"x\">B</a>" << "A [h.html] B";

        // character references
        QTest::newRow("auml Auml") << "&auml;&Auml;" << "äÄ";
        // Reference names are case-sensitive; unknown names stay exactly as written.
        QTest::newRow("capitals unknown") << "&AUML;" << "&AUML;";
        // Numeric references are not decoded at all.
        QTest::newRow("numeric stays") << "&#228;&#x41;" << "&#228;&#x41;";
        // &nbsp; becomes an ordinary space.
        QTest::newRow("basic five") << "&amp;&quot;&lt;&gt;&nbsp;x" << "&\"<> x";
        // A blank between '&' and ';' means no reference, so the text stays literal.
        QTest::newRow("space before ;") << "Tom & Jerry; x" << "Tom & Jerry; x";
        QTest::newRow("no ; at all") << "a&b" << "a&b";
        QTest::newRow("unknown name") << "&foo;x" << "&foo;x";
        QTest::newRow("brvbar") << "&brvbar;" << "|";
        QTest::newRow("shy not known") << "a&shy;b" << "a&shy;b";
        // iexcl, yuml and szlig decode, while euro stays as written.
        QTest::newRow("ends of the table") << "&iexcl;&yuml;&szlig;&euro;" << "¡ÿß&euro;";
        // The '<' produced by &lt; is kept as text and does not start a tag.
        QTest::newRow("lt does not open a tag") << "&lt;b&gt;" << "<b>";

        // script, style, pre, quotes
        QTest::newRow("script removed") << "a<script type=\"x\">if (a<b) x='</p>';</SCRIPT>b" << "ab";
        // An unclosed script tag removes only the tag; the text after it stays.
        QTest::newRow("script unclosed") << "a<script>b" << "ab";
        // Style tags vanish but their content is kept.
        QTest::newRow("style text stays") << "<style>p{}</style>a" << "p{}a";
        // Inside pre, spaces, line breaks and references stay raw, and the block is set on its own
        // lines.
        QTest::newRow("pre raw") << "a<pre>  x &amp;\n  y</pre>b" << "a\n  x &amp;\n  y\nb";
        QTest::newRow("pre unclosed") << "a<pre>b" << "a\n\nb";
        // Within a blockquote each line break is followed by "> ". The break from the <br> after
        // </blockquote> gets no prefix.
        QTest::newRow("blockquote") << "<blockquote>eins<br>zwei</blockquote><br>drei"
                                    << "eins\n> zwei\ndrei";
    }
    void regeln()
    {
        QFETCH(QString, html);
        QFETCH(QString, text);
        QCOMPARE(HTMLNurText(html), text);
    }

    // A whole page: golden file.
    void seite()
    {
        const QString dir = km::test::fixture(QStringLiteral("texttools"));
        QFile in(dir + QStringLiteral("/seite.html"));
        QFile soll(dir + QStringLiteral("/seite.txt"));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QVERIFY(soll.open(QIODevice::ReadOnly));
        // The page bytes go through TextDekodieren first. chopped(1) drops the golden file's final
        // character, which the trimmed converter output never contains.
        QCOMPARE(HTMLNurText(km::TextDekodieren(in.readAll())), QString::fromUtf8(soll.readAll()).chopped(1));
    }

    // Long runs of "&" and "<" without their closing characters.
    void ohneSchluss()
    {
        // 200000 '&' with no ';' anywhere must come back unchanged.
        const QString amp(200000, u'&');
        QCOMPARE(HTMLNurText(amp), amp);
        // Every unclosed '<' is dropped, leaving only the final "x".
        QCOMPARE(HTMLNurText(QString(200000, u'<') + u'x'), QStringLiteral("x"));
        QString gemischt;
        for (int i = 0; i < 50000; ++i)
            gemischt += QStringLiteral("&a<");
        // Each "&a<" keeps "&a" and loses '<', so "&a<&a<" becomes "&a&a"; the expected value is
        // the input with all '<' removed.
        QCOMPARE(HTMLNurText(gemischt), QString(gemischt).remove(u'<'));
    }
};

KM_TEST_MAIN(TestHtmlNurText)
#include "tst_htmlnurtext.moc"
