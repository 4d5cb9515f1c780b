/*
 * Tests the functions that turn stored recent lists into labels for menus, the tab bar and
 * drop-downs. This includes the web-bookmark variants and the shortening of long names. Most slots
 * feed string lists in directly and compare the labels. startZeigtGespeicherteListe instead reads
 * a real SettingsStore through Recent_einlesen and passes the result to RecentMenue and
 * RecentTabs, the path taken at start-up. Menu entries keep the stored path in tag and the shown
 * text in beschriftung.
 */
#include "lists/listenbeschriftung.h"
#include "settings/storedlist.h"
#include "settings/settingsstore.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace km;

class TestListenbeschriftung : public QObject
{
    Q_OBJECT
private slots:
    void menue_data()
    {
        QTest::addColumn<QStringList>("eintraege");
        QTest::addColumn<QStringList>("beschriftungen");
        // The second entry's name matches the first's when case is ignored, so only the second is
        // decorated. The decoration is the parent folder in capitals in brackets and, in these
        // rows, the first path component in parentheses.
        QTest::newRow("same name in two folders")
            << QStringList{"/E/A/notiz.rtf", "/D/B/Notiz.rtf"}
            << QStringList{"1. notiz.rtf", "2. Notiz.rtf  (/D) [B]"};
        // A folder entry has an empty name part, which leaves three spaces after the number. It is
        // decorated even when nothing clashes.
        QTest::newRow("a folder is always decorated")
            << QStringList{"/home/u/Briefe/"} << QStringList{"1.   (/home) [BRIEFE]"};
        // Names are compared whole: ller is only the end of Müller, so it is not a clash.
        QTest::newRow("a name ending like another is shown plainly")
            << QStringList{"/x/Müller", "/y/ller"} << QStringList{"1. Müller", "2. ller"};
        QTest::newRow("file at the root")
            << QStringList{"/a.rtf", "/b/a.rtf"} << QStringList{"1. a.rtf", "2. a.rtf  (/b) [B]"};
        // The file name has 15 + 1 + 40 + 4 = 60 characters. It is cut to its first 25 characters
        // (15 a, the dash and 9 z), three dots and its last 25 (21 z and .rtf).
        const QString lang = QStringLiteral("/") + QString(40, QLatin1Char('n')) + QStringLiteral("/")
            + QString(15, QLatin1Char('a')) + QStringLiteral("-") + QString(40, QLatin1Char('z')) + QStringLiteral(".rtf");
        QTest::newRow("name over 50 characters is shortened")
            << QStringList{lang}
            << QStringList{QStringLiteral("1. ") + QString(15, QLatin1Char('a')) + QStringLiteral("-")
                           + QString(9, QLatin1Char('z')) + QStringLiteral("...") + QString(21, QLatin1Char('z'))
                           + QStringLiteral(".rtf")};
        // An empty list gives an empty menu.
        QTest::newRow("empty list") << QStringList{} << QStringList{};
    }
    void menue()
    {
        QFETCH(QStringList, eintraege);
        QFETCH(QStringList, beschriftungen);
        const auto m = RecentMenue(eintraege);
        QStringList b;
        for (const auto &e : m)
            b << e.beschriftung;
        QCOMPARE(b, beschriftungen);
        // tag holds each entry exactly as given, whatever the label shows.
        for (int i = 0; i < m.size(); ++i)
            QCOMPARE(m.at(i).tag, eintraege.at(i));
    }

    void menueAktivNurWennVorhanden()
    {
        QTemporaryDir dir;
        const QString datei = dir.filePath(QStringLiteral("da.rtf"));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // An existing file and an existing folder give active entries; a missing file gives an
        // inactive one.
        const auto m = RecentMenue({datei, dir.path() + QStringLiteral("/"), dir.filePath(QStringLiteral("weg.rtf"))});
        QVERIFY(m.at(0).aktiv);
        QVERIFY(m.at(1).aktiv);
        QVERIFY(!m.at(2).aktiv);
    }

    void gekuerzt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        const QString sechzig = QString(25, QLatin1Char('a')) + QString(10, QLatin1Char('m')) + QString(25, QLatin1Char('z'));
        // 60 characters become the first 25, three dots and the last 25, which is 53 in all. 50
        // characters are left alone.
        QTest::newRow("60 characters") << sechzig << QString(25, QLatin1Char('a')) + "..." + QString(25, QLatin1Char('z'));
        QTest::newRow("50 stay") << QString(50, QLatin1Char('x')) << QString(50, QLatin1Char('x'));
    }
    void gekuerzt()
    {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QCOMPARE(Gekuerzt(text), erwartet);
    }

    // Start-up: the recent list as stored (gap, repeat, empty value) becomes
    // the file menu's entries and the tab bar.
    void startZeigtGespeicherteListe()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(QStringLiteral("s.sqlite")));
        const QString ab = QStringLiteral("Recent_Liste");
        store.write(ab, QStringLiteral("Recent01"), QStringLiteral("/home/u/Briefe/Brief.rtf"));
        store.write(ab, QStringLiteral("Recent02"), QString());
        store.write(ab, QStringLiteral("Recent04"), QStringLiteral("/home/u/Alt/brief.rtf"));
        store.write(ab, QStringLiteral("Recent05"), QStringLiteral("/HOME/U/BRIEFE/BRIEF.RTF"));
        store.write(ab, QStringLiteral("Recent06"), QStringLiteral("/home/u/Notizen.txt"));
        // Recent02 is empty, Recent03 is missing and Recent05 repeats Recent01 in different case.
        // All three are dropped, and the rest are numbered again from 1.
        const auto menue = RecentMenue(Recent_einlesen(store, QStringLiteral("3")));
        QStringList b;
        for (const auto &e : menue)
            b << e.beschriftung;
        // brief.rtf clashes with Brief.rtf only when case is ignored, so it gets its folder
        // decoration.
        QCOMPARE(b, (QStringList{"1. Brief.rtf", "2. brief.rtf  (/home) [ALT]", "3. Notizen.txt"}));
        const auto tabs = RecentTabs(menue, 5);
        // Tab labels drop the file extension, and the tooltip is the full path.
        QCOMPARE(tabs.at(0).beschriftung, QStringLiteral("1. Brief"));
        QCOMPARE(tabs.at(2).tooltip, QStringLiteral("/home/u/Notizen.txt"));
        // A tab beyond the entries shows only its number, and the last tab is &?.
        QCOMPARE(tabs.at(3).beschriftung, QStringLiteral("4. "));
        QCOMPARE(tabs.at(4).beschriftung, QStringLiteral("&?"));
    }

    void tabs()
    {
        const auto menue = RecentMenue({"/a/Ein sehr langer Dateiname.rtf", "/b/kurz.txt"});
        const auto t = RecentTabs(menue, 4);
        QCOMPARE(t.size(), 4);
        // The 25-character name is cut to its first ten characters, three dots and its last ten.
        QCOMPARE(t.at(0).beschriftung, QStringLiteral("1. Ein sehr l... Dateiname"));
        QCOMPARE(t.at(0).tag, QStringLiteral("/a/Ein sehr langer Dateiname.rtf"));
        QCOMPARE(t.at(0).tooltip, t.at(0).tag);
        QCOMPARE(t.at(1).beschriftung, QStringLiteral("2. kurz"));
        // Tabs beyond the menu entries have an empty tag; the last tab's tag is Hilfe.
        QCOMPARE(t.at(2).tag, QString());
        QCOMPARE(t.at(3).beschriftung, QStringLiteral("&?"));
        QCOMPARE(t.at(3).tag, QStringLiteral("Hilfe"));
    }

    void dropdown_data()
    {
        QTest::addColumn<int>("liste");
        QTest::addColumn<bool>("blau");
        QTest::newRow("search") << 4 << true;
        QTest::newRow("replace") << 5 << false;
        QTest::newRow("list page") << 6 << true;
    }
    void dropdown()
    {
        QFETCH(int, liste);
        QFETCH(bool, blau);
        QCOMPARE(DropdownKopf(), QStringLiteral("Suche"));
        // With no entries the drop-down still has two rows. The first is Öffnen-Liste..., blue for
        // lists 4 and 6 but not 5. The second is a bold [Abbrechen].
        const auto leer = DropdownZeilen(liste, {});
        QCOMPARE(leer.size(), 2);
        QCOMPARE(leer.at(0).text, QStringLiteral("Öffnen-Liste..."));
        QCOMPARE(leer.at(0).blau, blau);
        QCOMPARE(leer.at(1).text, QStringLiteral("[Abbrechen]"));
        QVERIFY(leer.at(1).fett);
        const auto z = DropdownZeilen(liste, {"abc", "x y"});
        // The entries come first in the given order, before the two fixed rows.
        QCOMPARE(z.size(), 4);
        QCOMPARE(z.at(1).text, QStringLiteral("x y"));
        QCOMPARE(z.at(1).art, DropdownZeile::Eintrag);
    }

    void webKurzname_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("kurz");
        QTest::addColumn<QString>("titel");
        QTest::newRow("host without www") << "https://www.Example.com/a/b.html\tBeispiel" << "example.com" << "Beispiel";
        QTest::newRow("host without title") << "http://de.wikipedia.org/wiki/X" << "de.wikipedia.org" << "";
        // A local path gives its file name.
        QTest::newRow("local file") << "/home/u/Seite.html\tMeine Seite" << "Seite.html" << "Meine Seite";
        QTest::newRow("no dot in host") << "http://localhost/x" << "localhost" << "";
        QTest::newRow("plain text") << "suchwort" << "suchwort" << "";
        QTest::newRow("empty") << "" << "" << "";
    }
    void webKurzname()
    {
        QFETCH(QString, eintrag);
        QFETCH(QString, kurz);
        QFETCH(QString, titel);
        QCOMPARE(WebKurzname(eintrag), kurz);
        QCOMPARE(WebTitel(eintrag), titel);
    }

    void webKurznameOrdner()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Fotos")));
        // An existing folder with a trailing slash gives the folder's name.
        QCOMPARE(WebKurzname(dir.filePath(QStringLiteral("Fotos")) + QStringLiteral("/\tBilder")), QStringLiteral("Fotos"));
    }

    void webAdressZeilen()
    {
        // The entry with nothing before the tab has an empty short name and is skipped. Numbering
        // and keys still keep its place, so b.org is third with key Recent03.
        const auto z = WebAdressZeilen(8, {"https://www.a.de/x\tA-Seite", "\tnur Titel", "http://b.org/"});
        QCOMPARE(z.size(), 2); // an empty short name skips the entry
        // The text is the number and the short name, followed by " = " and the title when there is
        // one.
        QCOMPARE(z.at(0).text, QStringLiteral("1. a.de = A-Seite"));
        QCOMPARE(z.at(0).adresse, QStringLiteral("https://www.a.de/x"));
        QCOMPARE(z.at(0).abschnitt, QStringLiteral("Recent_WebMerker"));
        QCOMPARE(z.at(0).schluessel, QStringLiteral("Recent01"));
        QCOMPARE(z.at(0).symbol, QStringLiteral("GEMERKT"));
        QCOMPARE(z.at(1).text, QStringLiteral("3. b.org"));
        QCOMPARE(z.at(1).schluessel, QStringLiteral("Recent03"));
        // The symbol depends on the list number: 8 gives GEMERKT and 91 gives OFFEN.
        QCOMPARE(WebAdressZeilen(91, {"http://b.org/"}).at(0).symbol, QStringLiteral("OFFEN"));
    }

    void webMenue()
    {
        const auto m = WebMenue({"https://www.Heise.de/news\tNachrichten", "/home/u/Fotos/index.html\t", "ohne punkt"});
        // Three entries plus two fixed rows.
        QCOMPARE(m.size(), 5);
        QCOMPARE(m.at(0).beschriftung, QStringLiteral("1. heise.de\tNachrichten"));
        QCOMPARE(m.at(0).tag, QStringLiteral("https://www.Heise.de/news"));
        // With an empty title, a local page's label shows the lower-cased folder name. After the
        // tab it shows Ordner= and the full path.
        QCOMPARE(m.at(1).beschriftung, QStringLiteral("2. fotos\tOrdner= /home/u/Fotos/index.html"));
        // An entry without a dot stays in the menu but is hidden.
        QVERIFY(!m.at(2).sichtbar);
        QCOMPARE(m.at(3).tag, QStringLiteral("Öffnen-Liste..."));
        QCOMPARE(m.at(4).beschriftung, QStringLiteral("[ Abbrechen ]"));
        // The cancel row has an empty tag.
        QCOMPARE(m.at(4).tag, QString());
    }
};

KM_TEST_MAIN(TestListenbeschriftung)
#include "tst_listenbeschriftung.moc"
