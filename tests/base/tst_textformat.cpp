// The one plain-text codec. Each row says what a file's bytes load as and
// what a text is written as; the rows marked "settled" are the cases in
// which the older readers and writers used to disagree.

#include "base/textformat.h"
#include "testmain.h"

#include <QFile>

using namespace km;

class TestTextformat : public QObject
{
    Q_OBJECT

private slots:
    void lesen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kodierung");
        QTest::addColumn<bool>("crlf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("zurueck"); // written back in the format it was read with
        QTest::addColumn<bool>("verlust");

        const int u8 = int(Kodierung::Utf8), bom = int(Kodierung::Utf8MitBom), w = int(Kodierung::Windows1252);
        QTest::newRow("leer") << QByteArray() << u8 << false << QString() << QByteArray() << false;
        QTest::newRow("UTF-8 LF") << QByteArray("Gr\xc3\xbc\xc3\x9f" "e\nx\n") << u8 << false << QStringLiteral("Grüße\nx\n")
                                  << QByteArray("Gr\xc3\xbc\xc3\x9f" "e\nx\n") << false;
        QTest::newRow("UTF-8 Euro") << QByteArray("\xc3\xa4\xe2\x82\xac") << u8 << false << QStringLiteral("ä€")
                                    << QByteArray("\xc3\xa4\xe2\x82\xac") << false;
        QTest::newRow("UTF-8 BOM CRLF") << QByteArray("\xef\xbb\xbf" "a\r\nb") << bom << true << QStringLiteral("a\nb")
                                        << QByteArray("\xef\xbb\xbf" "a\r\nb") << false;
        QTest::newRow("nur BOM") << QByteArray("\xef\xbb\xbf" "x") << bom << false << QStringLiteral("x")
                                 << QByteArray("\xef\xbb\xbf" "x") << false;
        QTest::newRow("doppeltes BOM") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf" "x") << bom << false << QStringLiteral("\uFEFFx")
                                       << QByteArray("\xef\xbb\xbf\xef\xbb\xbf" "x") << false;
        QTest::newRow("Windows-1252 CRLF") << QByteArray("\x80 M\xfc" "de\r\n") << w << true << QStringLiteral("€ Müde\n")
                                           << QByteArray("\x80 M\xfc" "de\r\n") << false;
        QTest::newRow("Windows-1252 Anführung") << QByteArray("\x80\x93\xe4") << w << false << QStringLiteral("€“ä")
                                                << QByteArray("\x80\x93\xe4") << false;
        QTest::newRow("unbelegtes Byte") << QByteArray("a\x81z") << w << false << QStringLiteral("a\u0081z")
                                         << QByteArray("a\x81z") << false;
        QTest::newRow("CR vor CR LF") << QByteArray("a\r\r\nb\r\n") << u8 << true << QStringLiteral("a\r\nb\n")
                                      << QByteArray("a\r\r\nb\r\n") << false;
        QTest::newRow("Null-Zeichen") << QByteArray("a\0b", 3) << u8 << false << QString::fromUtf8("a\0b", 3)
                                      << QByteArray("a\0b", 3) << true;
        // settled: the rich-text control read these as UTF-8 with U+FFFD in
        // place of the bad bytes (lost on saving); the document and page
        // readers as Windows-1252. Windows-1252 loses nothing.
        QTest::newRow("settled: BOM vor ungültigen Bytes") << QByteArray("\xef\xbb\xbf" "a\xff") << w << false
                                                           << QStringLiteral("ï»¿aÿ") << QByteArray("\xef\xbb\xbf" "a\xff") << false;
        // settled: the document reader took CR LF as soon as one was in the
        // file, the rich-text control when at least half of the breaks were;
        // now the majority decides, a tie goes to CR LF.
        QTest::newRow("settled: gemischt, mehr LF") << QByteArray("a\r\nb\nc\n") << u8 << false << QStringLiteral("a\nb\nc\n")
                                                    << QByteArray("a\nb\nc\n") << false;
        QTest::newRow("settled: gemischt, halb CR LF") << QByteArray("a\r\nb\n") << u8 << true << QStringLiteral("a\nb\n")
                                                       << QByteArray("a\r\nb\r\n") << false;
    }
    void lesen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kodierung);
        QFETCH(bool, crlf);
        QFETCH(QString, text);
        QFETCH(QByteArray, zurueck);
        QFETCH(bool, verlust);
        QCOMPARE(int(KodierungErkennen(bytes)), kodierung);
        const Klartext k = KlartextLesen(bytes);
        QCOMPARE(int(k.format.kodierung), kodierung);
        QCOMPARE(k.format.crlf, crlf);
        QCOMPARE(k.text, text);
        QCOMPARE(!k.verlust.isEmpty(), verlust);
        // Lists and settings files get the same characters, line ends as they stand.
        QCOMPARE(TextDekodieren(bytes).replace(QLatin1String("\r\n"), QLatin1String("\n")), text);
        Textformat tf = k.format;
        QString hinweis;
        QCOMPARE(KlartextSchreiben(k.text, tf, &hinweis), zurueck);
        QVERIFY(hinweis.isEmpty());
    }

    void schreiben_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kodierung");
        QTest::addColumn<bool>("crlf");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("geschrieben"); // the encoding the file then has
        QTest::addColumn<bool>("hinweis");

        const int u8 = int(Kodierung::Utf8), bom = int(Kodierung::Utf8MitBom), w = int(Kodierung::Windows1252);
        QTest::newRow("UTF-8") << QStringLiteral("Grüße\nx") << u8 << false << QByteArray("Gr\xc3\xbc\xc3\x9f" "e\nx") << u8 << false;
        QTest::newRow("UTF-8 BOM CRLF") << QStringLiteral("a\nb") << bom << true << QByteArray("\xef\xbb\xbf" "a\r\nb") << bom << false;
        QTest::newRow("UTF-8 CR vor LF") << QStringLiteral("a\r\nb") << u8 << true << QByteArray("a\r\r\nb") << u8 << false;
        QTest::newRow("Windows-1252") << QStringLiteral("€ Müde\n") << w << true << QByteArray("\x80 M\xfc" "de\r\n") << w << false;
        QTest::newRow("Windows-1252 unbelegt") << QStringLiteral("a\u0081z") << w << false << QByteArray("a\x81z") << w << false;
        // settled: the rich-text control wrote "?" for characters that
        // Windows-1252 lacks; the document save switches to UTF-8 and says so.
        QTest::newRow("settled: Windows-1252 fehlt Zeichen") << QStringLiteral("Müde → wach") << w << false
                                                             << QByteArray("M\xc3\xbc" "de \xe2\x86\x92 wach") << u8 << true;
        QTest::newRow("settled: Windows-1252 CJK CRLF") << QStringLiteral("日本\n") << w << true
                                                        << QByteArray("\xe6\x97\xa5\xe6\x9c\xac\r\n") << u8 << true;
        QTest::newRow("settled: C1 ohne Byte") << QStringLiteral("\u0080") << w << false << QByteArray("\xc2\x80") << u8 << true;
    }
    void schreiben()
    {
        QFETCH(QString, text);
        QFETCH(int, kodierung);
        QFETCH(bool, crlf);
        QFETCH(QByteArray, bytes);
        QFETCH(int, geschrieben);
        QFETCH(bool, hinweis);
        Textformat tf{Kodierung(kodierung), crlf};
        QString h;
        QCOMPARE(KlartextSchreiben(text, tf, &h), bytes);
        QCOMPARE(int(tf.kodierung), geschrieben);
        QCOMPARE(tf.crlf, crlf);
        QCOMPARE(!h.isEmpty(), hinweis);
        // nothing lost: what was written reads back as the text
        QCOMPARE(KlartextLesen(bytes).text, text);
    }

    // Fuzz finds, kept as fixtures: loading and saving gives the same bytes.
    void funde_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("doppeltes BOM") << "klartext-doppeltes-bom.txt";
    }
    void funde()
    {
        QFETCH(QString, datei);
        QFile f(km::test::fixture(QStringLiteral("base")) + QLatin1Char('/') + datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const Klartext k = KlartextLesen(bytes);
        Textformat tf = k.format;
        QCOMPARE(KlartextSchreiben(k.text, tf), bytes);
    }
};

KM_TEST_MAIN(TestTextformat)
#include "tst_textformat.moc"
