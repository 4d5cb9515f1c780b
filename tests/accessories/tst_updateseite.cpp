/*
 * Checks how the downloaded update page is read and rewritten. Version strings are normalised and
 * compared into a weighted difference. The page's placeholders are filled with an HTML summary for
 * the installed product and, when the web view is visible, for sibling programs. The package
 * checksum line is also read. Every test builds a fixed UpdateUmgebung with injected lookups for
 * installed files and file versions, so no real installation, clock or disk is consulted.
 */
#include "testmain.h"

#include "accessories/updateseite.h"
#include "accessories/updateversion.h"

#include <QUrl>

#include <limits>

using namespace km;

namespace {

// Writes a local path as a fully percent-encoded file URL, the form the expected links use.
QString url(const QString &pfad) { return QUrl::fromLocalFile(pfad).toString(QUrl::FullyEncoded); }

// This computer: Kritzmappe3 3.1.9 installed in /opt/Kritzmappe3/ (and
// running from there), a sibling "Notizblock" 1.0.0 in /opt/Notizblock/.
UpdateUmgebung umgebung()
{
    // The clock is fixed at 14.12.2026 09:05:07, which is the download time that appears in the
    // summary block.
    UpdateUmgebung u;
    u.produkt = QStringLiteral("Kritzmappe3");
    u.laufendeDatei = QStringLiteral("/opt/Kritzmappe3/kritzmappe3");
    u.laufendeVersion = QStringLiteral("3.1.9");
    u.tempOrdner = QStringLiteral("/home/u/.cache/Kritzmappe3/");
    u.seitenDatei = u.tempOrdner + QStringLiteral("update_info.htm");
    u.paketName = UpdatePaketName(u.produkt);
    u.jetzt = QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7));
    // Only the two named products resolve to a file under /opt. Any other name, such as Fremd in
    // the sibling rows, yields an empty path.
    u.installierteDatei = [](const QString &name, const QString &datei) -> QString {
        if (name == QLatin1String("Kritzmappe3") || name == QLatin1String("Notizblock"))
            return QStringLiteral("/opt/") + name + QLatin1Char('/') + datei;
        return QString();
    };
    // Any path containing Notizblock reports 1.0.0; every other path reports the running 3.1.9.
    u.dateiVersion = [](const QString &pfad) {
        return pfad.contains(QLatin1String("Notizblock")) ? QStringLiteral("1.0.0") : QStringLiteral("3.1.9");
    };
    return u;
}

} // namespace

class TestUpdateseite : public QObject
{
    Q_OBJECT
private slots:
    void version_data()
    {
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<qint64>("differenz");
        QTest::newRow("Revision zweistellig, F=100") << "3.1.12" << "3.1.9" << "3.1.12" << qint64(3);
        QTest::newRow("Minor, F=10") << "3.2.0" << "3.1.9" << "3.2.0" << qint64(91);
        QTest::newRow("vierter Teil zur Revision") << "3.1.9.3" << "3.1.9" << "3.1.12" << qint64(3);
        QTest::newRow("gleich") << "3.1.9" << "3.1.9" << "3.1.9" << qint64(0);
        QTest::newRow("älter") << "3.0.5" << "3.1.9" << "3.0.5" << qint64(-104);
        QTest::newRow("Blanks und Text nach der Zahl") << " 3 . 2b . 1x" << "3.1.9" << "3.2.1" << qint64(92);
        QTest::newRow("ohne Punkt") << "4" << "3.1.9" << "4.0.0" << qint64(891);
        QTest::newRow("keine Zahl") << "abc" << "0.0.0" << "0.0.0" << qint64(0);
        QTest::newRow("Zeilenumbruch vor der Zahl") << "3.\n2.0" << "3.1.9" << "3.2.0" << qint64(91);
        QTest::newRow("riesig, gesättigt") << "99999999999999999999.1.99999999999999" << "0.0.0"
                                          << "999999999.1.999999999" << qint64(-1);
    }
    void version()
    {
        QFETCH(QString, neu);
        QFETCH(QString, alt);
        QFETCH(QString, normal);
        QFETCH(qint64, differenz);
        QCOMPARE(VersionZerlegen(neu).text(), normal);
        // The -1 in the saturated row is a marker, not an expected value. Rows whose normal form
        // starts with the nine-digit cap are compared against the largest qint64 instead.
        if (differenz < 0 && normal.startsWith(QLatin1String("999999999"))) {
            // No overflow: the value is capped, not wrapped into a negative one.
            QCOMPARE(VersionsDifferenz(VersionZerlegen(neu), VersionZerlegen(alt)), std::numeric_limits<qint64>::max());
            return;
        }
        QCOMPARE(VersionsDifferenz(VersionZerlegen(neu), VersionZerlegen(alt)), differenz);
    }

    // The whole summary block of an installed program that is the running one.
    void zusammenfassungInstalliert()
    {
        UpdateUmgebung u = umgebung();
        // The page holds the product marker Kritzmappe3=@, the @@@ placeholder and the entry line.
        // In the expected text, the marker becomes the installed version plus a link, @@@ becomes
        // the summary block, and the entry line is kept unchanged.
        const QString seite = QStringLiteral("<html>Kritzmappe3=@<p>@@@</p>==Kritzmappe3=kritzmappe3=3.1.12<br>\n</html>");
        const UpdateAuswertung a = UpdateSeiteAuswerten(seite, u);
        QVERIFY(a.verwendbar);
        QCOMPARE(a.differenz, std::optional<qint64>(3));
        // The difference link opens the folder of the running file and shows +3 in green with the
        // words Neue Version.
        const QString link = QStringLiteral("<a href=\"") + url(QStringLiteral("/opt/Kritzmappe3/"))
                             + QStringLiteral("\" title=\"/opt/Kritzmappe3/\"><b>+<font color=green>3</font><br><font color=green>Neue Version</font></b></a>");
        const QString block =
            QStringLiteral("Kritzmappe3: 3.1.9<br>Update-Version: 3.1.12<br>Differenz: ") + link
            + QStringLiteral("<br>Ein Update auf eine neuere Version ist möglich.<br>update-info runtergeladen am: Mo 14.12.2026 09:05:07"
                             "<br>/opt/Kritzmappe3/<br><a href=\"")
            + url(u.tempOrdner) + QStringLiteral("\" title=Temp_Ordner>Temp-Ordnerpfad öffnen?</a><br><a href=\"") + url(u.seitenDatei)
            + QStringLiteral("#update_starten\" title=siehe_auch_unter_Programm-Menue><h2> [Update starten]</h2></a>"
                             "<font color=darkblue></font>");
        QCOMPARE(a.text, QStringLiteral("<html>3.1.9=") + link + QStringLiteral("<p>") + block
                             + QStringLiteral("</p>==Kritzmappe3=kritzmappe3=3.1.12<br>\n</html>"));
    }

    // enthaelt lists substrings the rewritten text must contain and nicht those it must not.
    // differenz holds the expected number as text.
    void seiten_data()
    {
        QTest::addColumn<QString>("seite");
        QTest::addColumn<bool>("webseite");
        QTest::addColumn<bool>("verwendbar");
        QTest::addColumn<QString>("differenz"); // "" = empty
        QTest::addColumn<QStringList>("enthaelt");
        QTest::addColumn<QStringList>("nicht");
        // Without the product name anywhere, the page is not usable, even though it contains a
        // placeholder.
        QTest::newRow("ohne Produktname") << "<b>==Anderes=a=1.0</b> @@@" << true << false << "" << QStringList()
                                          << QStringList();
        // The product name alone makes the page usable. With no matching entry, the placeholder is
        // still removed, which leaves an empty paragraph.
        QTest::newRow("Produkt ohne Eintrag") << "Kritzmappe3 <p>@@@</p>" << false << true << ""
                                              << QStringList{"<p></p>"} << QStringList{"@@@"};
        // For an equal version, the summary reports the product as current with +0, and the yellow
        // rule used for a running copy elsewhere is absent.
        QTest::newRow("gleiche Version") << "==Kritzmappe3=kritzmappe3=3.1.9<br>@@@" << false << true << "0"
                                         << QStringList{"<br>Aktuell", "Keine neuere Version vorhanden.", "+0"}
                                         << QStringList{"<hr color=Yellow>"};
        QTest::newRow("ältere Version") << "==Kritzmappe3=kritzmappe3=3.0.5<br>@@@" << false << true << "-104"
                                        << QStringList{"Ein Update auf eine ältere Version ist möglich.", "<b>+-104<br><font color=green>"}
                                        << QStringList();
        // Sibling markers are left untouched while the web view is hidden.
        QTest::newRow("Geschwister nur bei gezeigter Webseite") << "Kritzmappe3 Notizblock=@ Fremd=@ ==Notizblock=nb=1.2.0<"
                                                                << false << true << "" << QStringList{"Notizblock=@", "Fremd=@"}
                                                                << QStringList();
        // With the web view visible, Notizblock 1.2.0 against its installed 1.0.0 gives 2 × 100 =
        // 200. Fremd has no installed file and gets " - ".
        QTest::newRow("Geschwister gefüllt, fremdes Programm -") << "Kritzmappe3 Notizblock=@ Fremd=@ ==Notizblock=nb=1.2.0<br>==Fremd=f=2.0<br>"
                                                                  << true << true << ""
                                                                  << QStringList{"1.0.0=<a href=", "<b>+<font color=green>200</font>", " - "}
                                                                  << QStringList{"Notizblock=@", "Fremd=@"};
        // A version without a dot is not compared: there is no difference, the marker is left in
        // place, and both version fields in the block stay empty.
        QTest::newRow("Version ohne Punkt: kein Vergleich") << "==Kritzmappe3=kritzmappe3=neu<br>Kritzmappe3=@ @@@" << false << true << ""
                                                             << QStringList{"Kritzmappe3=@", "Kritzmappe3: <br>Update-Version: <br>"}
                                                             << QStringList();
        // An entry with an empty name matches no marker, so a=@ survives the rewrite.
        QTest::newRow("namenloser Eintrag ersetzt nichts") << "Kritzmappe3 a=@ ===x=1.0<br>" << true << true << ""
                                                           << QStringList{"a=@"} << QStringList();
    }
    void seiten()
    {
        QFETCH(QString, seite);
        QFETCH(bool, webseite);
        QFETCH(bool, verwendbar);
        QFETCH(QString, differenz);
        QFETCH(QStringList, enthaelt);
        QFETCH(QStringList, nicht);
        UpdateUmgebung u = umgebung();
        u.webseiteSichtbar = webseite;
        const UpdateAuswertung a = UpdateSeiteAuswerten(seite, u);
        QCOMPARE(a.verwendbar, verwendbar);
        QCOMPARE(a.differenz ? QString::number(*a.differenz) : QString(), differenz);
        for (const QString &s : enthaelt)
            QVERIFY2(a.text.contains(s), qPrintable(s + QStringLiteral(" fehlt in ") + a.text));
        for (const QString &s : nicht)
            QVERIFY2(!a.text.contains(s), qPrintable(s + QStringLiteral(" steht in ") + a.text));
    }

    // A copy run from elsewhere: both versions shown, the running difference counts.
    void laufendeKopieWoanders()
    {
        // The running file lies outside the installed folder and is older, and a package dated
        // 10.12. is reported as present in the temp folder.
        UpdateUmgebung u = umgebung();
        u.laufendeDatei = QStringLiteral("/home/u/bau/kritzmappe3");
        u.laufendeVersion = QStringLiteral("3.0.0");
        u.paketDatum = QDate(2026, 12, 10);
        const UpdateAuswertung a = UpdateSeiteAuswerten(QStringLiteral("==Kritzmappe3=kritzmappe3=3.1.12<br>@@@"), u);
        // 3.1.12 against the running 3.0.0, F from the running revision (1 digit): 10 x 10 + 12.
        QCOMPARE(a.differenz, std::optional<qint64>(112));
        QVERIFY(a.text.contains(QStringLiteral("<hr color=Yellow>Kritzmappe3: 3.0.0 (benutzte Version)<br>Differenz: <a href=\"")
                                + url(QStringLiteral("/home/u/bau/")) + QStringLiteral("\" title=\"/home/u/bau/\"><b><font color=green>112</font>")));
        // The installed folder is still listed as a separate path link.
        QVERIFY(a.text.contains(QStringLiteral("title=Dateipfad_öffnen>/opt/Kritzmappe3/</a>")));
        QVERIFY(a.text.contains(QStringLiteral("(1. kritzmappe3_entpacken_.zip \"Do 10.12.2026\") Update-Datei im Temp-Ordner gefunden!")));
    }

    // A marker above its entry is filled once, the entry read once.
    void markeVorDemEintrag()
    {
        UpdateUmgebung u = umgebung();
        u.webseiteSichtbar = true;
        // Wraps the original lookup to count how often an installed file is requested.
        int aufrufe = 0;
        const auto innen = u.installierteDatei;
        u.installierteDatei = [&](const QString &n, const QString &d) {
            ++aufrufe;
            return innen(n, d);
        };
        // Both markers come before their entries. Exactly two lookups, one per product, show that
        // each entry is read once although its marker was met first. Kritzmappe3 3.1.9 against the
        // installed 3.1.9 gives 0.
        const UpdateAuswertung a = UpdateSeiteAuswerten(
            QStringLiteral("Kritzmappe3=@ Notizblock=@ ==Notizblock=nb=1.0.1<br>==Kritzmappe3=k=3.1.9<br>"), u);
        QCOMPARE(aufrufe, 2);
        QCOMPARE(a.differenz, std::optional<qint64>(0));
    }

    void pruefsumme_data()
    {
        QTest::addColumn<QString>("seite");
        QTest::addColumn<QString>("summe");
        // Builds a 64-character lowercase hex string. The first row lists it in upper case and
        // expects lowercase back, so the read sum is normalised.
        const QString hex = QStringLiteral("0123456789abcdef").repeated(4);
        QTest::newRow("Zeile") << QStringLiteral("x\nkritzmappe3=sha256:") + hex.toUpper() + QStringLiteral("\n") << hex;
        // 63 or 65 hex characters, or a line for another product, yield no sum at all.
        QTest::newRow("zu kurz") << QStringLiteral("kritzmappe3=sha256:") + hex.left(63) << QString();
        QTest::newRow("zu lang") << QStringLiteral("kritzmappe3=sha256:") + hex + QStringLiteral("0") << QString();
        QTest::newRow("anderes Programm") << QStringLiteral("notizblock=sha256:") + hex << QString();
    }
    void pruefsumme()
    {
        QFETCH(QString, seite);
        QFETCH(QString, summe);
        // The lowercase kritzmappe3 line on the page matches the product name Kritzmappe3.
        QCOMPARE(UpdatePaketPruefsumme(seite, QStringLiteral("Kritzmappe3")), summe);
    }
};

KM_TEST_MAIN(TestUpdateseite)
#include "tst_updateseite.moc"
