/*
 * Table-driven Qt tests for three pure helpers of the web address line. AdresszeileBild turns an
 * Adresszeilenlage into a lamp icon name, a red flag, the highlighted key range of the text and a
 * visited flag. KnopfToenung picks a button tint and the location to remember next.
 * NeuEinlesenFrage builds a yes/no/cancel question. Each _data slot fills rows that QtTest feeds
 * one at a time to the slot of the same name, which builds the input, calls the helper and checks
 * each result field against its column.
 */
#include "testmain.h"

#include "web/adresszeilenbild.h"
#include "web/webknoepfe.h"

using namespace km;

class TestAdresszeilenbild : public QObject
{
    Q_OBJECT
private slots:
    // The lamp, the red text and the key part for a line on a page.
    void bild_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("web");
        QTest::addColumn<bool>("sperre");
        QTest::addColumn<bool>("fremd");
        QTest::addColumn<bool>("veraendert");
        QTest::addColumn<QString>("lampe");
        QTest::addColumn<bool>("rot");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<bool>("besucht");
        // The book is the lowercase notiz.rtf, so these two rows show the text matching it
        // regardless of case. Only veraendert turns rot on.
        QTest::newRow("Notiz selbst") << "/home/u/Notiz.rtf" << false << false << false << false << "ICONLEDDATEI" << false << "Notiz" << false;
        QTest::newRow("Notiz verändert: rot") << "/home/u/NOTIZ.rtf" << false << false << false << true << "ICONLEDDATEI" << true << "NOTIZ" << false;
        // Other existing files give ICONLEDNEU. A path the istDatei stub rejects gives
        // ICONLEDFRAGEROT.
        QTest::newRow("andere Datei") << "/home/u/b.txt" << false << false << false << false << "ICONLEDNEU" << false << "b" << false;
        QTest::newRow("fehlt") << "/home/u/weg.txt" << false << false << false << false << "ICONLEDFRAGEROT" << false << "weg" << false;
        // Empty web text has no key part, so schluesselAnfang is negative.
        QTest::newRow("leer") << "" << true << false << false << false << "ICONLEDFRAGE" << false << "" << false;
        // On web pages the key part is the host with its www, and the lock or foreign flags pick
        // their own lamp.
        QTest::newRow("Web gesperrt") << "https://www.example.org/a" << true << true << false << false << "ICONSCHLOSS" << false << "www.example.org" << false;
        QTest::newRow("Web fremd") << "https://example.org/" << true << false << true << false << "ICONLEDDATEIROT" << false << "example.org" << false;
        // For a web page, veraendert marks the page as visited and leaves rot off.
        QTest::newRow("Web besucht") << "https://example.org/x.html" << true << false << false << true << "ICONLEDFRAGE" << false << "example.org" << true;
    }
    void bild()
    {
        QFETCH(QString, text);
        QFETCH(bool, web);
        QFETCH(bool, sperre);
        QFETCH(bool, fremd);
        QFETCH(bool, veraendert);
        Adresszeilenlage l;
        l.text = text;
        l.webseite = web;
        l.buch = QStringLiteral("/home/u/notiz.rtf");
        l.veraendert = veraendert;
        l.sperreAn = sperre;
        l.fremd = fremd;
        // Paths count as files only under /home/u/ and only when they do not contain weg, so the
        // fehlt and leer rows are not files.
        l.istDatei = [](const QString &p) { return p.startsWith(QLatin1String("/home/u/")) && !p.contains(QLatin1String("weg")); };
        const Adresszeilenbild b = AdresszeileBild(l);
        QTEST(b.lampe, "lampe");
        QTEST(b.rot, "rot");
        // A negative start means no key part, compared as a null string. Otherwise the range is
        // cut from the input, so /home/u/Notiz.rtf yields Notiz.
        QTEST(b.schluesselAnfang < 0 ? QString() : text.mid(b.schluesselAnfang, b.schluesselLaenge), "schluessel");
        QTEST(b.besuchteSeite, "besucht");
    }

    // The tint of a pressed web button and the location remembered next.
    void toenung_data()
    {
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("gemerkt");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<int>("farbe");
        QTest::addColumn<QString>("neuGemerkt");
        // A location other than the remembered one gives light green and keeps a. Going back to
        // the remembered a from b gives light red and remembers b. No change gives the highlight
        // tint and an empty location.
        QTest::newRow("neue Seite") << "b" << "a" << "a" << int(Knopftoenung::Hellgruen) << "a";
        QTest::newRow("zurück zur gemerkten") << "a" << "a" << "b" << int(Knopftoenung::Hellrot) << "b";
        QTest::newRow("nichts geändert") << "a" << "a" << "a" << int(Knopftoenung::Hervorhebung) << "";
    }
    void toenung()
    {
        QFETCH(QString, ort);
        QFETCH(QString, gemerkt);
        QFETCH(QString, vorher);
        const Knopftoenung t = KnopfToenung(ort, gemerkt, vorher);
        QTEST(int(t.farbe), "farbe");
        QTEST(t.gemerkt, "neuGemerkt");
    }

    void neuEinlesen()
    {
        // The title appends " - Neu einlesen" to the product name. The lines pair Ja and Nein with
        // the two addresses around an empty line, and the default answer index is 2.
        const Frage f = NeuEinlesenFrage(QStringLiteral("Kritzmappe3"), QStringLiteral("https://a.org/"), QStringLiteral("https://b.org/"));
        QCOMPARE(f.titel, QStringLiteral("Kritzmappe3 - Neu einlesen"));
        QCOMPARE(f.zeilen.join(QLatin1Char('\n')), QStringLiteral("Ja = https://a.org/\n\nNein = https://b.org/\n"));
        QCOMPARE(f.knoepfe, Knoepfe::JaNeinAbbrechen);
        QCOMPARE(f.vorgabe, 2);
    }
};

KM_TEST_MAIN(TestAdresszeilenbild)
#include "tst_adresszeilenbild.moc"
