/*
 * Qt tests for Navigationswaechter and for SeiteEntschaerfen. Navigationswaechter decides before
 * each navigation whether it may go ahead and whether it carries a command word. It also tracks
 * the main address of the page being built, counts host changes, and tells when a finished page
 * has to be defused. SeiteEntschaerfen rewrites such a page. The helper waechter returns a guard
 * over a fake file system with the web page active, the lock off and the guard on. Each test takes
 * a fresh copy and edits zustand() before calling it. vorNavigation, statustext,
 * adresszeileGeaendert and dokumentFertig all read and write that shared state, so the tests call
 * them in the order of a page load.
 */
#include "testmain.h"

#include "web/navigationswaechter.h"
#include "web/seiteentschaerfen.h"

using namespace km;
using Befehl = Navigationsentscheidung::Befehl;

// Registers the command enum with QMetaType so it can serve as a QTest column and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(km::Navigationsentscheidung::Befehl)

namespace {

// Returned by value, so every test starts from the same state. The lambdas answer true for one
// page file and for one folder, written with or without a trailing slash.
Navigationswaechter waechter()
{
    Navigationswaechter::Dateisystem fs;
    fs.istDatei = [](const QString &p) { return p == QLatin1String("/home/u/a/seite.html"); };
    fs.istOrdner = [](const QString &p) { return p == QLatin1String("/home/u/a") || p == QLatin1String("/home/u/a/"); };
    Navigationswaechter w(fs);
    w.zustand().webseiteAktiv = true;
    w.zustand().sperreAn = false;
    w.zustand().sicherungAn = true;
    return w;
}

// Fixed time handed to vorNavigation, so the time stamp 10:00:05 in history entries is
// predictable.
const QDateTime kJetzt(QDate(2026, 12, 14), QTime(10, 0, 5));

} // namespace

class TestNavigationswaechter : public QObject
{
    Q_OBJECT
private slots:
    // One navigation against a prepared state: allowed or refused, which command.
    void entscheidung_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("eigene");
        QTest::addColumn<bool>("webseite");
        QTest::addColumn<bool>("sperre");
        QTest::addColumn<bool>("erlaubt");
        QTest::addColumn<Befehl>("befehl");
        QTest::addColumn<QString>("argument");
        // The address of the page list itself. Rows built on it stand for navigation from our own
        // page.
        const QString liste = QStringLiteral("file:///c/Webseiten_Liste.html");
        QTest::newRow("normale Adresse") << "https://example.org/" << false << true << false << true << Befehl::Keiner << "";
        // The lock refuses every plain navigation, even to our own list, and so does a state where
        // another kind of page is shown.
        QTest::newRow("Sperre an") << "https://example.org/" << false << true << true << false << Befehl::Keiner << "";
        QTest::newRow("Sperre an, auch eigene Liste") << liste << true << true << true << false << Befehl::Keiner << "";
        QTest::newRow("andere Seite gezeigt") << "https://example.org/" << false << false << false << false << Befehl::Keiner << "";
        // The start page command still fires with the lock on and no web page shown. Its argument
        // is the full address with the fragment, and the navigation itself is refused.
        QTest::newRow("Startseite trotz Sperre") << liste + "#registrierealsstartseite" << true << false << true << false
                                                 << Befehl::StartseiteRegistrieren << liste + "#registrierealsstartseite";
        // The same fragment on a foreign page is just an ordinary navigation.
        QTest::newRow("Startseite von fremder Seite: nur Navigation") << "https://x.org/#registrierealsstartseite" << false << true << false
                                                                      << true << Befehl::Keiner << "";
        // Command words from our own page refuse the navigation and hand over a command. The
        // update command carries no argument, while the delete command gets the whole address.
        QTest::newRow("Update") << "file:///t/update_info.htm#update_starten" << true << true << false << false << Befehl::UpdateStarten << "";
        QTest::newRow("Update fremd") << "https://x.org/update_starten" << false << true << false << true << Befehl::Keiner << "";
        QTest::newRow("Zeile löschen") << "file:///c/x.html@Text@Recent_Liste@Recent01@zeile_loeschen" << true << true << false << false
                                       << Befehl::ZeileLoeschen << "file:///c/x.html@Text@Recent_Liste@Recent01@zeile_loeschen";
        // The list to open is the section name after the dots.
        QTest::newRow("Öffnen-Liste besucht") << "file:///c/Öffnen-Liste...Recent_Webseiten" << true << true << false << false
                                              << Befehl::OeffnenListe << "Recent_Webseiten";
        QTest::newRow("Öffnen-Liste gemerkt") << "file:///c/Öffnen-Liste...Recent_WebMerker" << true << true << false << false
                                              << Befehl::OeffnenListe << "Recent_WebMerker";
        // /home/u/a is a folder in the fake file system, so the jump target gets a trailing slash.
        QTest::newRow("Sprungmarke Ordner") << liste + "#Recent_WebMerker#/home/u/a" << true << true << false << false << Befehl::Springen
                                            << "/home/u/a/";
        // Percent escapes are decoded before the path is made absolute. A missing file in an
        // unknown folder is still jumped to by its path.
        QTest::newRow("Sprungmarke mit Escapes") << liste + "#Recent_WebMerker#/home/u/Gr%FC%DFe/fehlt.txt" << true << true << false << false
                                                 << Befehl::Springen << QDir(QStringLiteral("/home/u/Grüße/fehlt.txt")).absolutePath();
        // An empty jump target or a foreign page gives no command, and the navigation is allowed.
        QTest::newRow("Sprungmarke leer") << liste + "#Recent_WebMerker#" << true << true << false << true << Befehl::Keiner << "";
        QTest::newRow("Sprungmarke fremd: keine lokale Datei") << "https://x.org/#Recent_WebMerker#/etc/passwd" << false << true << false
                                                               << true << Befehl::Keiner << "";
    }
    void entscheidung()
    {
        QFETCH(QString, adresse);
        QFETCH(bool, eigene);
        QFETCH(bool, webseite);
        QFETCH(bool, sperre);
        QFETCH(bool, erlaubt);
        QFETCH(Befehl, befehl);
        QFETCH(QString, argument);
        // Only webseite and sperre vary per row. The guard stays on and the fake file system stays
        // the same.
        Navigationswaechter w = waechter();
        w.zustand().webseiteAktiv = webseite;
        w.zustand().sperreAn = sperre;
        Navigationsanfrage a;
        a.adresse = adresse;
        a.vonEigenerSeite = eigene;
        const Navigationsentscheidung e = w.vorNavigation(a, kJetzt);
        QCOMPARE(e.erlauben, erlaubt);
        QCOMPARE(e.befehl, befehl);
        QCOMPARE(e.argument, argument);
    }

    void hauptadresse_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("haupt");
        QTest::newRow("Host mit www") << "https://www.Example.org/a" << ".example.org/";
        QTest::newRow("Host") << "http://example.org" << "example.org/";
        QTest::newRow("Datei") << "/home/u/a/seite.html" << "seite.html";
        QTest::newRow("Ordner") << "/home/u/a" << "a";
        QTest::newRow("fehlende Datei im Ordner") << "/home/u/a/x.txt" << "a";
    }
    void hauptadresse()
    {
        QFETCH(QString, adresse);
        QFETCH(QString, haupt);
        QCOMPARE(waechter().hauptadresseZu(adresse), haupt);
    }

    // A build: the first address sets the main address, a subpage is not
    // foreign, a redirect to another host is caught and the page defused.
    void seitenaufbau()
    {
        Navigationswaechter w = waechter();
        Navigationsanfrage a;
        a.adresse = QStringLiteral("https://www.example.org/");
        Navigationsentscheidung e = w.vorNavigation(a, kJetzt);
        QVERIFY(e.erlauben && e.adresszeileSetzen);
        QCOMPARE(w.zustand().hauptadresse, QStringLiteral(".example.org/"));
        QCOMPARE(w.zustand().protokoll, QStringLiteral("1. https://www.example.org/\r\n"));
        a.adresse = QStringLiteral("https://www.example.org/unter/seite");
        e = w.vorNavigation(a, kJetzt);
        // A subpage on the same host adds no change.
        QCOMPARE(w.zustand().wechsel, 0);
        // "www.example.org" to "example.org": foreign (the main address starts with ".").
        a.adresse = QStringLiteral("https://example.org/");
        e = w.vorNavigation(a, kJetzt);
        QVERIFY(e.erlauben);
        QVERIFY(e.fremdpruefung);
        QVERIFY(!e.adresszeileSetzen);
        // This one foreign main-frame navigation raises the change count from 0 to 2.
        // dokumentFertig reads that count later.
        QCOMPARE(w.zustand().wechsel, 2);
        // The old www host now counts as foreign, while the known local file does not.
        QVERIFY(w.fremdadresse(QStringLiteral("https://www.example.org/")).fremd);
        QVERIFY(!w.fremdadresse(QStringLiteral("/home/u/a/seite.html")).fremd);
        QVERIFY(w.statustext(QStringLiteral("Fertig")) == false);
        QCOMPARE(w.zustand().protokoll, QStringLiteral("1. https://example.org/\r\n2. Fertig\r\n"));
        // With the guard on and changes counted, the finished document is to be defused, and the
        // main address is cleared.
        QVERIFY(w.dokumentFertig(QStringLiteral("https://example.org/")));
        QVERIFY(w.zustand().hauptadresse.isEmpty());
        // Guard off: never defused.
        w.zustand().sicherungAn = false;
        w.zustand().wechsel = 3;
        QVERIFY(!w.dokumentFertig(QStringLiteral("https://example.org/")));
    }

    // A frame of another host counts as foreign; one of the same host
    // changes nothing of the build. Typing without the main address counts one.
    void rahmenUndTippen()
    {
        Navigationswaechter w = waechter();
        Navigationsanfrage a;
        a.adresse = QStringLiteral("https://example.org/seite");
        // Sets the main address to example.org/. The later requests are frames, because
        // hauptrahmen is false.
        w.vorNavigation(a, kJetzt);
        a.hauptrahmen = false;
        a.adresse = QStringLiteral("https://example.org/rahmen.html");
        // A frame on the same host neither sets the address line nor starts a foreign check, and
        // the protocol stays unchanged.
        Navigationsentscheidung e = w.vorNavigation(a, kJetzt);
        QVERIFY(e.erlauben && !e.adresszeileSetzen && !e.fremdpruefung);
        QCOMPARE(w.zustand().protokoll, QStringLiteral("1. https://example.org/seite\r\n"));
        a.adresse = QStringLiteral("https://werbung.example.net/x");
        // A frame from another host triggers the foreign check and adds two changes, yet the main
        // address stays.
        e = w.vorNavigation(a, kJetzt);
        QVERIFY(e.erlauben && e.fremdpruefung);
        QCOMPARE(w.zustand().wechsel, 2);
        QCOMPARE(w.zustand().hauptadresse, QStringLiteral("example.org/"));
        // A frame never carries our command words.
        a.vonEigenerSeite = true;
        a.adresse = QStringLiteral("file:///t/update_info.htm#update_starten");
        QCOMPARE(w.vorNavigation(a, kJetzt).befehl, Befehl::Keiner);

        // A second guard checks typing. With the main address set by hand, typing a page on that
        // host adds nothing. Another host adds one change and appends a linked history entry with
        // the time.
        Navigationswaechter t = waechter();
        t.zustand().hauptadresse = QStringLiteral("example.org/");
        t.adresszeileGeaendert(QStringLiteral("https://example.org/a"), kJetzt);
        QCOMPARE(t.zustand().wechsel, 0);
        t.adresszeileGeaendert(QStringLiteral("https://anders.net/"), kJetzt);
        QCOMPARE(t.zustand().wechsel, 1);
        QVERIFY(t.zustand().adresszeileVorher.endsWith(QStringLiteral("<br><a href=https://anders.net/>https://anders.net/</a> 10:00:05")));
    }

    void historie()
    {
        Navigationswaechter w = waechter();
        // A 501-character history is replaced rather than extended. The new entry escapes quotes
        // and angle brackets in both the href and the link text.
        w.zustand().adresszeileVorher = QString(501, QLatin1Char('x'));
        Navigationsanfrage a;
        a.adresse = QStringLiteral("https://x.org/\"><b>");
        w.vorNavigation(a, kJetzt);
        QCOMPARE(w.zustand().adresszeileVorher,
                 QStringLiteral("<br><a href=https://x.org/&quot;&gt;&lt;b&gt;>https://x.org/&quot;&gt;&lt;b&gt;</a> 10:00:05"));
        w.navigiert(QStringLiteral("HTTP:///"));
        QVERIFY(w.zustand().seite.isEmpty());
        w.zustand().webseiteAktiv = false;
        // With no web page active, statustext returns true.
        QVERIFY(w.statustext(QStringLiteral("x")));
    }

    void entschaerfen()
    {
        Entschaerfung e;
        e.produkt = QStringLiteral("Kritzmappe3");
        e.jetzt = kJetzt;
        e.schalterTipp = QStringLiteral("Adress-Sicherung   Ein/Aus");
        e.adresszeileVorher = QStringLiteral("<br>v");
        e.listenDatei = QStringLiteral("/c/Webseiten_Liste.html");
        // Six visited pages are given, but only five get a link.
        for (int i = 1; i <= 6; ++i)
            e.besucht.append({QStringLiteral("https://s%1.org/").arg(i), QStringLiteral("%1. s").arg(i)});
        // Handler, script, window, class and style words are lowercased, split after the first
        // letter and prefixed with X, so OnLoad becomes Xo_nload. The inserted table block comes
        // before the rewritten page.
        const QString aus = SeiteEntschaerfen(QStringLiteral("<body OnLoad=\"x()\"><SCRIPT>Window.open()</SCRIPT><div Class=a style=b>"), e);
        QVERIFY(aus.endsWith(QStringLiteral("<!-- table-Abschnitt automatisch eingefügt, Ende -->"
                                            "<body Xo_nload=\"x()\"><Xs_cript>Xw_indow.open()</Xs_cript><div Xc_lass=a Xs_tyle=b>")));
        QVERIFY(aus.contains(QStringLiteral("<br>Kritzmappe3 Mo 14.12.2026 10:00:05. <font color=silver>Adress-Sicherung   Ein/Aus<br>Tipp:")));
        // The previous history gets "...abgebrochen" appended, followed by the total count in
        // green and the links to the visited pages.
        QVERIFY(aus.contains(QStringLiteral("<br>v...abgebrochen<p><br><b><font color=green face=marlett>6</font></b><br><a href=https://s1.org/>1. s</a>")));
        // After the fifth link comes a link to the list file, and the table closes.
        QVERIFY(aus.contains(QStringLiteral("5. s</a><br><a href=\"file:///c/Webseiten_Liste.html\">[mehr...]</a></font></td></tr></table>")));
        QVERIFY(!aus.contains(QStringLiteral("6. s")));
        // The check recognizes the rewritten output.
        QVERIFY(SeiteSchonEntschaerft(aus));
    }
};

KM_TEST_MAIN(TestNavigationswaechter)
#include "tst_navigationswaechter.moc"
