// Colouring of HTML source for editing: one tag per line, tags, links,
// scripts and visible text told apart.

#include "testmain.h"

#include "album/quelltextfarben.h"

using namespace km;

namespace {

// The coloured ranges written as "[art:text]" into the text.
QString markiert(const QuelltextFarbung &f)
{
    // Letters indexed by int(b.art); they assume the enum's values run in the order Tag, Skript,
    // Verweis, Text.
    static const char *kArten[] = {"T", "S", "V", "X"};
    QString aus;
    qsizetype pos = 0;
    // Ranges must be sorted and must not overlap. Text between ranges is copied unmarked, e.g.
    // "ab<x>" with a Tag range at 2 of length 3 gives "ab[T:<x>]".
    for (const QuelltextBereich &b : f.bereiche) {
        aus += f.text.mid(pos, b.start - pos);
        aus += QLatin1Char('[') + QLatin1String(kArten[int(b.art)]) + QLatin1Char(':') + f.text.mid(b.start, b.laenge) + QLatin1Char(']');
        pos = b.start + b.laenge;
    }
    return aus + f.text.mid(pos);
}

} // namespace

class TestQuelltextfarben : public QObject
{
    Q_OBJECT

private slots:
    void faerben_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("ergebnis");
        // The coloured text gets a line break after some tags, so f.text is longer than the input
        // and the expected strings contain "\n".
        QTest::newRow("Tags je Zeile") << QStringLiteral("<html><body>Hallo</body></html>")
                                       << QStringLiteral("[T:<html>]\n[T:<body>][X:Hallo][T:</body>]\n[T:</html>]");
        QTest::newRow("Verweise") << QStringLiteral("<a href=\"x\">Text</a> <img src=b.jpg>")
                                  << QStringLiteral("[V:<a href=\"x\">][X:Text][V:</a>] [V:<img src=b.jpg>]");
        QTest::newRow("Skript") << QStringLiteral("<script>var a = f();</script>")
                                << QStringLiteral("[S:<script>][S:var a = f();][S:</script>]");
        QTest::newRow("Stil") << QStringLiteral("<style>A:link {color: red}</style>")
                              << QStringLiteral("[T:<style>][S:A:link {color: red}][T:</style>]");
        // A comment of the form "<!--Bild+++-->" counts as a link; other comments, and whatever
        // follows them up to "-->", count as tags.
        QTest::newRow("Kommentare") << QStringLiteral("<!--Bild+++--><!-- a -->// x -->")
                                    << QStringLiteral("[V:<!--Bild+++-->]\n[T:<!-- a -->][T:// x -->]");
        QTest::newRow("Absatz") << QStringLiteral("a<br>b<p>c") << QStringLiteral("[X:a]\n[T:<br>][X:b]\n[T:<p>][X:c]");
        // A '<' with no closing '>' is plain text up to the end.
        QTest::newRow("offenes Tag") << QStringLiteral("x <b") << QStringLiteral("[X:x <b]");
        QTest::newRow("leer") << QString() << QString();
    }

    void faerben()
    {
        QFETCH(QString, html);
        QFETCH(QString, ergebnis);
        QCOMPARE(markiert(QuelltextFaerben(html)), ergebnis);
    }

    void formate()
    {
        QCOMPARE(QuelltextFormat(Quelltextart::Tag).farbe, QColor(128, 128, 128));
        QCOMPARE(QuelltextFormat(Quelltextart::Verweis).punkte, 14);
        QCOMPARE(QuelltextFormat(Quelltextart::Skript).farbe, QColor(Qt::red));
        QVERIFY(QuelltextFormat(Quelltextart::Text).fett);
    }

    void abbruch()
    {
        Seitenablauf ablauf;
        int n = 0;
        // weiter() returns true only on its first call, so colouring stops after the first tag.
        // The rest still gets its line breaks but stays unmarked, and abgebrochen is set.
        ablauf.weiter = [&] { return ++n <= 1; };
        const QuelltextFarbung f = QuelltextFaerben(QStringLiteral("<a><b><c>"), ablauf);
        QVERIFY(f.abgebrochen);
        QCOMPARE(markiert(f), QStringLiteral("[T:<a>]\n<b>\n<c>"));
    }
};

KM_TEST_MAIN(TestQuelltextfarben)
#include "tst_quelltextfarben.moc"
