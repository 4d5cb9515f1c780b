/*
 * Qt tests for the address helpers: percent decoding, mapping a web address to a local file or
 * folder, deriving a page's favicon file and its source address, and cutting the key part shown in
 * the address line. Each _data slot feeds rows to the slot of the same name. dateiAusWebadresse
 * instead builds a real temporary folder, because its result depends on what exists on disk.
 */
#include "testmain.h"

#include "web/adresse.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace km;

class TestWebadresse : public QObject
{
    Q_OBJECT
private slots:
    void prozent_data()
    {
        QTest::addColumn<QString>("ein");
        QTest::addColumn<QString>("aus");
        // Only certain codes are decoded. %41, the lowercase %e4 and %2F stay as they are, which
        // is what the next row checks.
        QTest::newRow("Umlaute und Blank") << "Gr%FC%DFe%20aus%20K%F6ln%23a" << "Grüße aus Köln#a";
        QTest::newRow("nur diese Codes") << "%41%e4%2F" << "%41%e4%2F";
        QTest::newRow("leer") << "" << "";
    }
    void prozent()
    {
        QFETCH(QString, ein);
        QFETCH(QString, aus);
        QCOMPARE(ProzentDekodieren(ein), aus);
    }

    void dateiAusWebadresse()
    {
        // QTemporaryDir removes the folder and the empty file when the test ends.
        QTemporaryDir d;
        const QString ordner = d.path() + QStringLiteral("/Ord ner");
        QVERIFY(QDir().mkpath(ordner));
        QFile f(ordner + QStringLiteral("/Brief ä.rtf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The space in the folder and the umlaut in the file name are percent-encoded, and the
        // decoded path of the existing file comes back.
        QCOMPARE(DateiAusWebadresse(QStringLiteral("file://") + QString(ordner).replace(QLatin1Char(' '), QStringLiteral("%20"))
                                    + QStringLiteral("/Brief%20%E4.rtf")),
                 d.path() + QStringLiteral("/Ord ner/Brief ä.rtf"));
        // An uppercase scheme with three slashes still resolves, and an existing folder gets a
        // trailing slash.
        QCOMPARE(DateiAusWebadresse(QStringLiteral("FILE:///") + d.path().mid(1) + QStringLiteral("/Ord ner")),
                 d.path() + QStringLiteral("/Ord ner/"));
        // A missing file in an existing folder gives that folder. A missing folder returns the
        // input unchanged.
        QCOMPARE(DateiAusWebadresse(d.path() + QStringLiteral("/Ord ner/fehlt.txt")), d.path() + QStringLiteral("/Ord ner/"));
        QCOMPARE(DateiAusWebadresse(d.path() + QStringLiteral("/weg/fehlt.txt")), d.path() + QStringLiteral("/weg/fehlt.txt"));
    }

    void symbol_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("quelle");
        QTest::newRow("www. fällt weg") << "https://WWW.Example.org/a/b.html" << "/c/example.org_favicon.ico"
                                        << "https://WWW.Example.org/favicon.ico";
        QTest::newRow("Host ohne www bleibt") << "http://Beispiel.de" << "/c/Beispiel.de_favicon.ico"
                                              << "http://Beispiel.de/favicon.ico";
        // Non-http addresses, local files and localhost give no favicon file and no source
        // address.
        QTest::newRow("kein http") << "ftp://example.org/x" << "" << "";
        QTest::newRow("lokale Datei") << "file:///home/a.b/x.html" << "" << "";
        QTest::newRow("ohne Host") << "https://localhost/x" << "" << "";
    }
    void symbol()
    {
        QFETCH(QString, adresse);
        QFETCH(QString, datei);
        QFETCH(QString, quelle);
        QCOMPARE(SeitenSymbolDatei(QStringLiteral("/c"), adresse), datei);
        QCOMPARE(SeitenSymbolAdresse(adresse), quelle);
    }

    void schluesselteil_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("webseite");
        QTest::addColumn<QString>("teil");
        // A text page gives the file name minus its last extension. A web page gives the host, or
        // the decoded file name for local pages.
        QTest::newRow("Textseite: Name ohne Endung") << "/home/u/Briefe/Brief.an.Oma.rtf" << false << "Brief.an.Oma";
        QTest::newRow("Textseite: ohne Punkt") << "/home/u/Notiz" << false << "Notiz";
        QTest::newRow("Webseite: Host") << "https://www.example.org/a.html" << true << "www.example.org";
        QTest::newRow("Webseite: file-Adresse") << "file:///home/u/Seite%20eins.html" << true << "Seite eins.html";
        QTest::newRow("Webseite: lokale Datei") << "/home/u/x/seite.html" << true << "seite.html";
        QTest::newRow("leer") << "" << true << "";
    }
    void schluesselteil()
    {
        QFETCH(QString, zeile);
        QFETCH(bool, webseite);
        QFETCH(QString, teil);
        QCOMPARE(AdressSchluesselteil(zeile, webseite), teil);
    }
};

KM_TEST_MAIN(TestWebadresse)
#include "tst_webadresse.moc"
