/*
 * Checks the path helpers: splitting a path into folder and name, existence checks, finding a
 * folder in a path, the program, document, temporary and special folders, spotting local paths,
 * file URLs, and paths from the command line. initTestCase builds a small tree under
 * km::test::homeDir(), so the existence checks run against real files. In data rows '@' stands for
 * that tree's root and is replaced before each call. The folder checks expect their results to lie
 * inside the test home.
 */
#include "app/kommandozeile.h"
#include "base/pfade.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace km;

class TestPfade : public QObject
{
    Q_OBJECT
private:
    // Has no trailing slash; pfad() appends a rest that starts with '/'.
    QString m_wurzel; // a small tree in the test's temporary home
    QString pfad(const QString &rest) const { return m_wurzel + rest; }

private slots:
    void initTestCase()
    {
        m_wurzel = km::test::homeDir() + QStringLiteral("/baum");
        // The folder name contains blanks, so every check on this tree also covers names with
        // spaces.
        QVERIFY(QDir().mkpath(m_wurzel + QStringLiteral("/ordner mit leer")));
        QFile f(m_wurzel + QStringLiteral("/ordner mit leer/notiz.rtf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 x}");
    }

    void teile_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("name");
        // Ordnerteil keeps the trailing slash; Dateinamenteil is whatever follows the last '/'.
        QTest::newRow("file in folder") << "/home/a/b.rtf" << "/home/a/" << "b.rtf";
        QTest::newRow("name only") << "b.rtf" << "" << "b.rtf";
        QTest::newRow("trailing slash") << "/home/a/" << "/home/a/" << "";
        QTest::newRow("root") << "/" << "/" << "";
        QTest::newRow("empty") << "" << "" << "";
        // Only '/' separates parts, so a backslash stays inside the name.
        QTest::newRow("backslash is a name character") << "/home/a\\b.rtf" << "/home/" << "a\\b.rtf";
    }
    void teile()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, ordner);
        QFETCH(QString, name);
        QCOMPARE(Ordnerteil(pfad), ordner);
        QCOMPARE(Dateinamenteil(pfad), name);
    }

    void vorhanden_data()
    {
        QTest::addColumn<QString>("pfad"); // "@" stands for the test tree
        QTest::addColumn<bool>("datei");
        QTest::addColumn<bool>("ordner");
        QTest::newRow("existing file") << "@/ordner mit leer/notiz.rtf" << true << false;
        QTest::newRow("existing folder") << "@/ordner mit leer" << false << true;
        QTest::newRow("folder with slash") << "@/ordner mit leer/" << false << true;
        QTest::newRow("missing") << "@/fehlt.rtf" << false << false;
        QTest::newRow("empty") << "" << false << false;
        // Wildcards are not expanded: a pattern that would match the existing file still counts as
        // missing.
        QTest::newRow("star") << "@/ordner mit leer/*.rtf" << false << false;
        QTest::newRow("question mark") << "@/ordner mit leer/notiz.rt?" << false << false;
        // A NUL inside the path doesn't let the part before it match the existing file.
        QTest::newRow("NUL inside") << QStringLiteral("@/ordner mit leer/notiz.rtf") + QChar(0) + QStringLiteral("x") << false << false;
    }
    void vorhanden()
    {
        QFETCH(QString, pfad);
        QFETCH(bool, datei);
        QFETCH(bool, ordner);
        pfad.replace(QLatin1Char('@'), m_wurzel);
        QCOMPARE(DateiVorhanden(pfad), datei);
        QCOMPARE(OrdnerVorhanden(pfad), ordner);
    }

    void relativerDateinameIstKeineDatei()
    {
        // A bare name must not find a file in the working folder.
        const QString alt = QDir::currentPath();
        QDir::setCurrent(pfad(QStringLiteral("/ordner mit leer")));
        const bool gefunden = DateiVorhanden(QStringLiteral("notiz.rtf"));
        // The working folder is restored before QVERIFY, because a failing QVERIFY returns at once
        // and would leave it changed for later tests.
        QDir::setCurrent(alt);
        QVERIFY(!gefunden);
    }

    void ordnerAusPfad_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("erwartet");
        // An existing folder gets a trailing slash, a file or a missing name in an existing folder
        // gives that folder, and a path where nothing exists comes back unchanged.
        QTest::newRow("folder gets a slash") << "@/ordner mit leer" << "@/ordner mit leer/";
        QTest::newRow("folder with slash") << "@/ordner mit leer/" << "@/ordner mit leer/";
        QTest::newRow("file gives its folder") << "@/ordner mit leer/notiz.rtf" << "@/ordner mit leer/";
        QTest::newRow("missing file in existing folder") << "@/ordner mit leer/neu.rtf" << "@/ordner mit leer/";
        QTest::newRow("nothing exists") << "@/fehlt/auch/x.txt" << "@/fehlt/auch/x.txt";
        QTest::newRow("empty") << "" << "";
    }
    void ordnerAusPfad()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, erwartet);
        pfad.replace(QLatin1Char('@'), m_wurzel);
        erwartet.replace(QLatin1Char('@'), m_wurzel);
        QCOMPARE(OrdnerAusPfad(pfad), erwartet);
    }

    void ordnerAusRelativemPfadWirdAbsolut()
    {
        // A relative path is made absolute against the working folder even when nothing in it
        // exists.
        QCOMPARE(OrdnerAusPfad(QStringLiteral("gibtsnicht/x.txt")), QDir::currentPath() + QStringLiteral("/gibtsnicht/x.txt"));
    }

    void programmUndDokumente()
    {
        const QString p = Programmordner();
        QVERIFY(p.endsWith(QStringLiteral("/Kritzmappe3/")));
        QVERIFY(QFileInfo(p).isDir());
        QVERIFY(p.startsWith(km::test::homeDir()));
        const QString d = Dokumentenordner();
        QVERIFY(d.endsWith(u'/'));
        QVERIFY(d.startsWith(km::test::homeDir()));
    }

    void tempOrdnerPrivat()
    {
        const QString t = TempOrdner();
        QCOMPARE(t, QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Kritzmappe3/"));
        QVERIFY(t.startsWith(km::test::homeDir()));
        const QFileInfo info(t);
        QVERIFY(info.isDir());
        // Group and other permission bits are masked out; an empty result means only the owner may
        // use the folder.
        QCOMPARE(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                       | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
                 QFileDevice::Permissions());
    }

    void tempOrdnerAusweichen()
    {
        // A plain file where the work folder should be: the system temporary folder is used.
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        QVERIFY(QDir().mkpath(cache));
        QFile sperre(cache + QStringLiteral("/Gesperrt"));
        QVERIFY(sperre.open(QIODevice::WriteOnly));
        sperre.close();
        // The argument names the subfolder of the cache; when a plain file sits there, the result
        // falls back to the system temporary folder with a slash.
        QCOMPARE(TempOrdner(QStringLiteral("Gesperrt")), QDir::tempPath() + u'/');
    }

    void sonderordner_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("erwartet");
        const QString konfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        const QString daten = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString programme = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + u'/';
        QTest::newRow("Desktop") << "Desktop" << QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + u'/';
        QTest::newRow("MyDocuments") << "MyDocuments" << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + u'/';
        QTest::newRow("Startup") << "Startup" << konfig + QStringLiteral("/autostart/");
        // StartMenu and Programs map to the same folder; a name not in the table, like Recent,
        // gives an empty string.
        QTest::newRow("StartMenu") << "StartMenu" << programme;
        QTest::newRow("Programs") << "Programs" << programme;
        QTest::newRow("Favorites") << "Favorites" << daten + QStringLiteral("/Kritzmappe3/Favoriten/");
        QTest::newRow("MyPictures") << "MyPictures" << QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + u'/';
        QTest::newRow("unknown") << "Recent" << "";
    }
    void sonderordner()
    {
        QFETCH(QString, name);
        QFETCH(QString, erwartet);
        QCOMPARE(Sonderordner(name), erwartet);
    }

    void sonderordnerPfadAnlegenUndPruefen()
    {
        // Index 6 gives the favourites folder, without a trailing slash. With both flags false,
        // the path comes back even though the folder is missing.
        const QString fav = SonderordnerPfad(6, false, false);
        QVERIFY(fav.endsWith(QStringLiteral("/Kritzmappe3/Favoriten")));
        QVERIFY(!QFileInfo::exists(fav));
        // The third argument set alone asks for an existing folder and gets an empty string.
        // Adding the second creates it, so this call must come before the creating one.
        QCOMPARE(SonderordnerPfad(6, false, true), QString()); // verified: missing
        QCOMPARE(SonderordnerPfad(6, true, true), fav);         // created
        QVERIFY(QFileInfo(fav).isDir());
        // Indexes outside the table, high or negative, give an empty string.
        QCOMPARE(SonderordnerPfad(999), QString());
        QCOMPARE(SonderordnerPfad(-1), QString());
    }

    void lokal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("lokal");
        // Only absolute POSIX paths count as local; URLs, host names, drive letters, relative and
        // empty text don't.
        QTest::newRow("absolute path") << "/home/a/b.htm" << true;
        QTest::newRow("web address") << "https://example.org/a" << false;
        QTest::newRow("host only") << "www.example.org" << false;
        QTest::newRow("file URL") << "file:///home/a.htm" << false;
        QTest::newRow("drive letter") << "C:\\Daten\\a.rtf" << false;
        QTest::newRow("relative") << "a/b.rtf" << false;
        QTest::newRow("empty") << "" << false;
    }
    void lokal()
    {
        QFETCH(QString, text);
        QFETCH(bool, lokal);
        QCOMPARE(IstLokalerPfad(text), lokal);
    }

    void dateiUrl_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << "/tmp/x.htm" << "file:///tmp/x.htm";
        // '#' and '?' are percent-encoded so they aren't read as fragment or query, and
        // PfadAusDateiUrl decodes them back.
        QTest::newRow("hash and question mark are encoded") << "/home/a/#1?.htm" << "file:///home/a/%231%3F.htm";
    }
    void dateiUrl()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, url);
        QCOMPARE(DateiUrl(pfad), url);
        QCOMPARE(PfadAusDateiUrl(url), pfad);
    }

    void dateiUrlRundreise()
    {
        // The round trip must keep umlauts, blanks, '#' and a literal '%'.
        const QString p = QStringLiteral("/home/ä ö/Grüße #2 100%.rtf");
        QCOMPARE(PfadAusDateiUrl(DateiUrl(p)), p);
    }

    void pfadAusUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("pfad");
        // Only file URLs with no host or with localhost give a path; a plain absolute path passes
        // through, and anything else gives an empty string.
        QTest::newRow("encoded blank") << "file:///home/a%20b/c.htm" << "/home/a b/c.htm";
        QTest::newRow("localhost") << "file://localhost/etc/x.htm" << "/etc/x.htm";
        QTest::newRow("path stays") << "/schon/ein/pfad.htm" << "/schon/ein/pfad.htm";
        // Here "C:" is read as a host, so the URL is not local.
        QTest::newRow("drive letter host is not local") << "file://C:/Kalendoro/meinehomepage.htm" << "";
        QTest::newRow("other host") << "file://server/share/x.htm" << "";
        QTest::newRow("relative stays out") << "file:relativ/x.htm" << "";
        QTest::newRow("double slash path") << "file:////server/x.htm" << "";
        QTest::newRow("web address") << "https://example.org/x.htm" << "";
        QTest::newRow("empty") << "" << "";
    }
    void pfadAusUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, pfad);
        QCOMPARE(PfadAusDateiUrl(url), pfad);
    }

    // A file named on the command line is loaded whatever the working
    // folder is later: it is made absolute at once.
    void kommandozeilenpfad_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("pfad");   // "@" = the working folder
        QTest::newRow("relative") << "brief.rtf" << "@/brief.rtf";
        // "." and ".." are resolved, a file URL is decoded to its path, and empty text stays
        // empty.
        QTest::newRow("dots") << "./a/../b c.rtf" << "@/b c.rtf";
        QTest::newRow("absolute stays") << "/home/anna/brief.rtf" << "/home/anna/brief.rtf";
        QTest::newRow("file address") << "file:///tmp/a%20b.rtf" << "/tmp/a b.rtf";
        QTest::newRow("empty") << "" << "";
    }
    void kommandozeilenpfad()
    {
        QFETCH(QString, argument);
        QFETCH(QString, pfad);
        // replace() changes the fetched pfad in place, putting the working folder where '@' stood.
        QCOMPARE(Kommandozeilenpfad(argument), pfad.replace(QLatin1Char('@'), QDir::currentPath()));
    }
};

KM_TEST_MAIN(TestPfade)
#include "tst_pfade.moc"
