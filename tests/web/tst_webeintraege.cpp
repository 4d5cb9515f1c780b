/*
 * Qt tests for the helpers that build stored entries for visited and remembered pages, the start
 * page address and the request to delete a settings line. istDatei fakes a file system holding one
 * page file and is passed to the helpers that decide whether an address is local. A visited entry
 * is an address and a title joined by a tab. BesuchteSeiteSpeichern compares such an entry with
 * the newest stored one, recent00, to decide whether to store it.
 */
#include "testmain.h"

#include "web/webeintraege.h"

using namespace km;

namespace {
bool istDatei(const QString &p) { return p == QLatin1String("/home/u/seite.html"); }
} // namespace

class TestWebeintraege : public QObject
{
    Q_OBJECT
private slots:
    void besucht_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("adresse");
        // Double quotes in the title become two single quotes.
        QTest::newRow("Webadresse mit Titel") << "https://example.org/a" << "https://example.org/a" << "Ein \"Titel\""
                                              << "https://example.org/a\tEin ''Titel''" << "https://example.org/a";
        // Without a title, the typed line serves as the title, and the address comes from the
        // location.
        QTest::newRow("ohne Titel: die Zeile") << "example.org" << "https://example.org/" << ""
                                               << "https://example.org/\texample.org" << "https://example.org/";
        // A file: address of an existing file becomes the plain path and is used as the title too,
        // so T is ignored.
        QTest::newRow("lokale Datei über file:") << "file:///home/u/seite.html" << "file:///home/u/seite.html" << "T"
                                                 << "/home/u/seite.html\t/home/u/seite.html" << "/home/u/seite.html";
        // A local path in the line wins over the location.
        QTest::newRow("lokaler Pfad") << "/home/u/seite.html" << "egal" << "T" << "/home/u/seite.html\t/home/u/seite.html"
                                      << "/home/u/seite.html";
        QTest::newRow("Ort nur http://") << "x.y" << "http://" << "T" << "http://\tT" << "";
        // A line without a dot yields no entry at all.
        QTest::newRow("kein Punkt") << "localhost" << "http://localhost/" << "T" << "" << "";
    }
    void besucht()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, ort);
        QFETCH(QString, titel);
        QFETCH(QString, eintrag);
        QFETCH(QString, adresse);
        const BesuchteSeite b = BesuchteSeiteZu(zeile, ort, titel, istDatei);
        QCOMPARE(b.eintrag, eintrag);
        QCOMPARE(b.adresse, adresse);
    }

    void speichern_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("recent00");
        QTest::addColumn<bool>("ja");
        // An entry is stored only when its address differs from recent00's, so the same page under
        // another title is not stored again.
        QTest::newRow("neu") << "https://a.org/\tA" << "https://b.org/\tB" << true;
        QTest::newRow("dieselbe Seite, anderer Titel") << "https://a.org/\tA2" << "https://a.org/\tA" << false;
        QTest::newRow("gleich") << "https://a.org/\tA" << "https://a.org/\tA" << false;
        // The list file itself, the update page and about:blank are never stored, whatever
        // recent00 holds.
        QTest::newRow("die Liste selbst") << "/c/Webseiten_Liste.html\t/c/webseiten_liste.html" << "" << false;
        QTest::newRow("Update-Seite") << "/t/update_info.htm\tx" << "" << false;
        QTest::newRow("leere Seite nach dem Entschärfen") << "about:blank\tSTOPP:Umleiter" << "" << false;
    }
    void speichern()
    {
        QFETCH(QString, eintrag);
        QFETCH(QString, recent00);
        QFETCH(bool, ja);
        BesuchteSeite b;
        b.eintrag = eintrag;
        // The address is the first tab-separated field of the entry.
        b.adresse = eintrag.section(QLatin1Char('\t'), 0, 0);
        QCOMPARE(BesuchteSeiteSpeichern(b, recent00, QStringLiteral("Webseiten_Liste.html")), ja);
    }

    void merken()
    {
        // An uppercase FILE: address of an existing file becomes the plain path. An empty title
        // falls back to that path.
        GemerkteSeite g = GemerkteSeiteZu(QStringLiteral("FILE:///home/u/seite.html"), QString(), QString(), istDatei);
        QCOMPARE(g.adresse, QStringLiteral("/home/u/seite.html"));
        QCOMPARE(g.titel, g.adresse);
        QCOMPARE(g.frage, QStringLiteral("Ordner-Seite merken?"));
        // A folder address keeps its trailing slash in the title.
        g = GemerkteSeiteZu(QStringLiteral("file:///home/u/x/"), QString(), QString(), istDatei);
        QCOMPARE(g.titel, QStringLiteral("/home/u/x/"));
        // A web page takes its address from the location and its title as given.
        g = GemerkteSeiteZu(QStringLiteral("example.org"), QStringLiteral("https://example.org/"), QStringLiteral("Beispiel"), istDatei);
        QCOMPARE(g.adresse + QLatin1Char('|') + g.titel + QLatin1Char('|') + g.frage,
                 QStringLiteral("https://example.org/|Beispiel|Web-Seite merken?"));
    }

    void startseite()
    {
        // The start page fragment is cut off. The address stays encoded, while the displayed form
        // is decoded.
        const Startseite s = StartseiteZu(QStringLiteral("file:///c/Web%20Liste.html#registrierealsstartseite"), QStringLiteral("/c/x.html"));
        QCOMPARE(s.adresse, QStringLiteral("file:///c/Web%20Liste.html"));
        QCOMPARE(s.anzeige, QStringLiteral("file:///c/Web Liste.html"));
        // Without an address, the list file is used as a file: URL.
        QCOMPARE(StartseiteZu(QString(), QStringLiteral("/c/Webseiten_Liste.html")).adresse, QStringLiteral("file:///c/Webseiten_Liste.html"));
    }

    void zeileLoeschen()
    {
        // The parts are separated by @, and the second part, decoded, is what is shown.
        const Einstellungszeile z = EinstellungszeileZu(QStringLiteral("file:///c/s.html@Gr%FC%DFe@Recent_Liste@Recent01@zeile_loeschen"));
        QCOMPARE(z.anzeige, QStringLiteral("Grüße"));
        // The text lists the shown name, a line of 70 underscores, the key and the decoded value,
        // then the underscores again.
        QCOMPARE(EinstellungszeileText(z, QStringLiteral("/home/a%20b.rtf")),
                 QStringLiteral("Grüße\n") + QString(70, QLatin1Char('_')) + QStringLiteral("\nRecent_Liste= Recent01\nWert= /home/a b.rtf\n")
                     + QString(70, QLatin1Char('_')));
        // True for Recent01 only among these names, not for Recent02 or a non-numeric suffix.
        QVERIFY(EinstellungszeileMitRecent00(QStringLiteral("Recent01")));
        QVERIFY(!EinstellungszeileMitRecent00(QStringLiteral("Recent02")));
        QVERIFY(!EinstellungszeileMitRecent00(QStringLiteral("Recentx")));
    }
};

KM_TEST_MAIN(TestWebeintraege)
#include "tst_webeintraege.moc"
