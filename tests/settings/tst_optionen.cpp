/*
 * Tests the option table and its readers. optionLesen, optionZahl and optionSchalter read a key
 * from the Optionen section of a SettingsStore and take the table's default when the key is
 * missing, some of those defaults computed at run time. Data rows cover stored, empty and missing
 * values, letter case, and keys outside the table. Further tests check the named switches, that no
 * key appears twice in the table, and the order of the section list.
 */
#include "base/pfade.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"
#include "testmain.h"

#include <QSet>
#include <QTemporaryDir>

using namespace km;

class TestOptionen : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    int m_n = 0;
    // Each call gives a new file name, so every data row starts with an empty store.
    QString freshFile() { return m_dir.filePath(QStringLiteral("o%1.sqlite").arg(++m_n)); }

private slots:
    void lesen_data()
    {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("gespeichert"); // "<fehlt>" = key missing
        QTest::addColumn<QString>("text");
        QTest::addColumn<long long>("zahl");
        QTest::addColumn<bool>("schalter");
        // A missing sound key reads as on, while a stored empty string reads as off and 0. The
        // default applies only to a missing key, not to an empty one.
        QTest::newRow("sounds missing: on") << "Schaltertöne" << "<fehlt>" << "1" << 1LL << true;
        QTest::newRow("sounds stored empty: 0, not 1") << "Schaltertöne" << "" << "" << 0LL << false;
        QTest::newRow("sounds stored 0") << "Schaltertöne" << "0" << "0" << 0LL << false;
        // Key lookup ignores letter case, so the upper-case key reaches the stored value.
        QTest::newRow("key in other letter case") << "SCHALTERTÖNE" << "0" << "0" << 0LL << false;
        QTest::newRow("window width") << "FensterPosRechts" << "<fehlt>" << "12000" << 12000LL << false;
        // optionZahl keeps negative values.
        QTest::newRow("maximised marker") << "FensterPosLinks" << "-1" << "-1" << -1LL << false;
        QTest::newRow("date pattern") << "ErgänzungDatum" << "<fehlt>" << "ddd dd.mm.yyyy" << 0LL << false;
        QTest::newRow("paste filter 2") << "EinfügenFilter2" << "<fehlt>" << "\\cell\\row,\\row\\cell,," << 0LL << false;
        QTest::newRow("picture filter") << "EinfügenFilter3" << "<fehlt>" << "{\\pict,},," << 0LL << false;
        QTest::newRow("design colour grey") << "FFARBE" << "<fehlt>" << "12632256" << 12632256LL << false;
        // optionZahl takes the leading number of a text: "120x90" gives 120, and text without
        // leading digits gives 0.
        QTest::newRow("frame size") << "AlbumrahmenHxB" << "<fehlt>" << "120x90" << 120LL << false;
        QTest::newRow("slide effect") << "DiaFensterÜbergangseffekt" << "<fehlt>" << "33" << 33LL << false;
        QTest::newRow("update download") << "automUpdatedateiladen" << "<fehlt>" << "1" << 1LL << true;
        QTest::newRow("start page") << "InternetStartseite" << "<fehlt>" << "file://C:/Kalendoro/meinehomepage.htm" << 0LL << false;
        // A table key with an empty default and a key outside the table both read as empty and 0.
        // Once stored, a key outside the table reads its stored value.
        QTest::newRow("caller's default") << "LetzerAlbumOrdner" << "<fehlt>" << "" << 0LL << false;
        QTest::newRow("not in the table") << "GibtEsNicht" << "<fehlt>" << "" << 0LL << false;
        QTest::newRow("not in the table, stored") << "GibtEsNicht" << "7" << "7" << 7LL << false;
    }
    void lesen()
    {
        QFETCH(QString, schluessel);
        QFETCH(QString, gespeichert);
        QFETCH(QString, text);
        QFETCH(long long, zahl);
        QFETCH(bool, schalter);
        SettingsStore store(freshFile());
        if (gespeichert != QLatin1String("<fehlt>"))
            QVERIFY(optionSchreiben(store, schluessel, gespeichert));
        QCOMPARE(optionLesen(store, schluessel), text);
        QCOMPARE(optionZahl(store, schluessel), zahl);
        QCOMPARE(optionSchalter(store, schluessel), schalter);
    }

    // The named switches read the stored key; missing, they take the table's default.
    void schalter_data()
    {
        QTest::addColumn<int>("schalter");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<bool>("vorgabe");
        QTest::newRow("toolbar") << int(Schalter::Symbolleiste) << "Symbolleiste" << true;
        QTest::newRow("toolbar text") << int(Schalter::SymbolleistemitText) << "SymbolleistemitText" << true;
        QTest::newRow("tab bar") << int(Schalter::Reiterleiste) << "Reiterleiste" << true;
        QTest::newRow("lower bar") << int(Schalter::UntereSchalterleiste) << "UntereSchalterleisteEinAus" << true;
        QTest::newRow("mini margin") << int(Schalter::Minirandschalter) << "Minirandschalter" << true;
        QTest::newRow("go to end") << int(Schalter::GehezumTextende) << "GehezumTextende" << true;
        QTest::newRow("sounds") << int(Schalter::Schaltertoene) << "Schaltertöne" << true;
        QTest::newRow("start file") << int(Schalter::Startdatei) << "Startdatei" << false;
        QTest::newRow("window position") << int(Schalter::FensterPositionEinschalten) << "FensterPositionEinschalten" << false;
    }
    // Each named switch maps to a key that is in the table. A new store gives the default, writing
    // the opposite flips it, and optionZahl gives the matching 0 or 1.
    void schalter()
    {
        QFETCH(int, schalter);
        QFETCH(QString, schluessel);
        QFETCH(bool, vorgabe);
        const auto s = Schalter(schalter);
        QCOMPARE(schalterSchluessel(s), schluessel);
        QVERIFY(istOption(schluessel));
        SettingsStore store(freshFile());
        QCOMPARE(optionSchalter(store, s), vorgabe);
        QVERIFY(optionSchreiben(store, schluessel, vorgabe ? QStringLiteral("0") : QStringLiteral("1")));
        QCOMPARE(optionSchalter(store, s), !vorgabe);
        QCOMPARE(optionZahl(store, s), vorgabe ? 0LL : 1LL);
    }

    // optionSchreiben stores under the Optionen section. After removeAll, Design reads its table
    // default of 1.
    void geschriebenLandetInOptionen()
    {
        SettingsStore store(freshFile());
        optionSchreiben(store, QStringLiteral("Design"), QStringLiteral("7"));
        QCOMPARE(store.read(QStringLiteral("Optionen"), QStringLiteral("Design")), QStringLiteral("7"));
        store.removeAll();
        QCOMPARE(optionZahl(store, QStringLiteral("Design")), 1LL); // defaults after wiping
    }

    // Checks defaults computed at run time. The notes file defaults to the documents folder, the
    // two colours must be numbers from 0 to 0xffffff, the default font name is not empty, and the
    // quote font size is positive.
    void laufzeitVorgaben()
    {
        SettingsStore store(freshFile());
        QCOMPARE(optionLesen(store, QStringLiteral("Notizdatei")), Dokumentenordner());
        QCOMPARE(NotizdateiStandard(), Dokumentenordner() + QStringLiteral("Kritzmappe3 Notizen.rft"));
        for (const char *farbe : {"DIALOGFARBE", "FarbeAndere"}) {
            bool zahl = false;
            const long long n = optionLesen(store, QString::fromLatin1(farbe)).toLongLong(&zahl);
            QVERIFY2(zahl && n >= 0 && n <= 0xffffff, farbe);
        }
        QVERIFY(!optionLesen(store, QStringLiteral("Standardschrift_Name")).isEmpty());
        QVERIFY(optionZahl(store, QStringLiteral("Zitatschrift_Size")) > 0);
    }

    // Keys are compared after case folding, since lookups ignore case, so two keys differing only
    // in case count as duplicates. A lower-case key with ä is still found.
    void tabelleOhneDoppelte()
    {
        QSet<QString> gesehen;
        for (const Option &o : Optionen()) {
            const QString k = QString::fromUtf8(o.schluessel).toCaseFolded();
            QVERIFY2(!gesehen.contains(k), o.schluessel);
            gesehen.insert(k);
        }
        QVERIFY(istOption(QStringLiteral("undomaxabsätze")));
        QVERIFY(!istOption(QStringLiteral("Ergänzung01"))); // retired keys are not options
    }

    void abschnitteInDateireihenfolge()
    {
        // The section list holds 27 distinct names in file order, each one either Optionen or
        // starting with Recent_; Symbolleiste is not among them.
        const QStringList &a = Einstellungsabschnitte();
        QCOMPARE(a.size(), 27);
        QCOMPARE(a.first(), QStringLiteral("Recent_Ordner"));
        QCOMPARE(a.at(3), QStringLiteral("Optionen"));
        QCOMPARE(a.at(10), QStringLiteral("Recent_Einfügen"));
        QCOMPARE(a.last(), QStringLiteral("Recent_FarbmarkierungenHG"));
        QVERIFY(!a.contains(QStringLiteral("Symbolleiste")));
        QCOMPARE(QSet<QString>(a.begin(), a.end()).size(), 27);
        for (const QString &s : a)
            QVERIFY2(s == QLatin1String("Optionen") || s.startsWith(QLatin1String("Recent_")), qPrintable(s));
    }
};

KM_TEST_MAIN(TestOptionen)
#include "tst_optionen.moc"
