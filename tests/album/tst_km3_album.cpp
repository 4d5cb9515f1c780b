// km3 album and km3 slideshow: the pages of a folder from the command line.

#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Result of one program run: exit code plus standard output and standard error, both decoded as
// UTF-8.
struct Lauf
{
    int code = -1;
    QString aus, fehler;
};

// Starts the program at KM3_EXE with the given arguments, waits up to 60 seconds, then gathers the
// exit code and both output streams in one Lauf.
Lauf km3(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(KM3_EXE), args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

void datei(const QString &pfad)
{
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write("bild");
}

// Returns an empty string when the file can't be opened, so a missing page makes the following
// contains() checks fail.
QString lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

} // namespace

class TestKm3Album : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Picture folder inside the temporary directory; it always ends with '/', so file names are
    // appended to it directly.
    QString m_ordner;

private slots:
    // Runs before each test: removing and recreating the folder drops pages written by an earlier
    // test, so every test starts with three pictures and one text file.
    void init()
    {
        m_ordner = m_dir.path() + QStringLiteral("/Bilder/");
        QDir(m_ordner).removeRecursively();
        QDir().mkpath(m_ordner);
        for (const char *n : {"c.jpg", "A b.JPG", "b.png", "notiz.txt"})
            datei(m_ordner + QString::fromLatin1(n));
    }

    void album()
    {
        // Three pictures at two per page give two pages: the first holds two pictures, the second
        // holds one.
        Lauf l = km3({QStringLiteral("album"), m_ordner, QStringLiteral("--per-page"), QStringLiteral("2"), QStringLiteral("--frame"),
                      QStringLiteral("x"), QStringLiteral("--title"), QStringLiteral("Ferien")});
        QCOMPARE(l.code, 0);
        const QString erste = m_ordner + QStringLiteral("albumseite_kritzmappe3_001.html");
        QCOMPARE(l.aus, QStringLiteral("2 Albumseiten mit 3 Bildern: ") + erste + QStringLiteral("\n"));
        const QString s = lesen(erste);
        // The title is written with CRLF line breaks, so the expected text spells out "\r\n".
        QVERIFY(s.contains(QStringLiteral("<font face=arial size=3>\r\nFerien</font>\r\n<p>\r\n")));
        // Name order, letter case ignored; the text file is no picture.
        const qsizetype a = s.indexOf(QStringLiteral("href=\"A%20b.JPG\""));
        const qsizetype b = s.indexOf(QStringLiteral("href=\"b.png\""));
        QVERIFY(a > 0 && b > a);
        QVERIFY(s.contains(QStringLiteral("alt=\"A b.JPG\" border=1 vspace=5 hspace=5></a>")));
        // The third picture by name order, c.jpg, is the one that falls onto the second page.
        QVERIFY(lesen(m_ordner + QStringLiteral("albumseite_kritzmappe3_002.html")).contains(QStringLiteral("href=\"c.jpg\"")));
        QVERIFY(!s.contains(QStringLiteral("notiz")));

        // Existing pages stop the command unless --overwrite is given.
        l = km3({QStringLiteral("album"), m_ordner});
        // A second run finds the pages from the first run, exits with 1 and reports on standard
        // error.
        QCOMPARE(l.code, 1);
        QVERIFY(l.fehler.contains(QStringLiteral("schon vorhanden")));
        QCOMPARE(km3({QStringLiteral("album"), m_ordner, QStringLiteral("--overwrite")}).code, 0);
    }

    void albumAndererOrdner()
    {
        const QString aus = m_dir.path() + QStringLiteral("/web");
        const Lauf l = km3({QStringLiteral("album"), m_ordner, QStringLiteral("--out"), aus});
        QCOMPARE(l.code, 0);
        // With --out the links lead from the output folder back to the pictures through the
        // relative path "../Bilder/".
        QVERIFY(lesen(aus + QStringLiteral("/albumseite_kritzmappe3_001.html")).contains(QStringLiteral("href=\"../Bilder/c.jpg\"")));
    }

    void diaschau()
    {
        const Lauf l = km3({QStringLiteral("slideshow"), m_ordner, QStringLiteral("--loop"), QStringLiteral("--seconds"),
                            QStringLiteral("3"), QStringLiteral("--no-soft")});
        QCOMPARE(l.code, 0);
        // One page per picture, three in all; the output names the first page.
        QCOMPARE(l.aus, QStringLiteral("3 Diaschau-Seiten: ") + m_ordner + QStringLiteral("diaschau001.htm\n"));
        const QString letzte = lesen(m_ordner + QStringLiteral("diaschau003.htm"));
        QVERIFY(letzte.contains(QStringLiteral("<img src=\"c.jpg\"")));
        // With --loop the last page refreshes after the three seconds given by --seconds and goes
        // back to the first page.
        QVERIFY(letzte.contains(QStringLiteral("content=\"3; URL=diaschau001.htm\">")));
        QVERIFY(letzte.contains(QStringLiteral("<!-- \xdc" "bergangseffekt ausgeschaltet --->")));
        QCOMPARE(km3({QStringLiteral("slideshow"), m_ordner}).code, 1);
    }

    // '@' stands for the picture folder and is replaced in fehler(). Argument errors end with 2; a
    // missing folder or no matching pictures ends with 1.
    void fehler_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::newRow("ohne Ordner") << QStringList{"album"} << 2;
        QTest::newRow("null pro Seite") << QStringList{"album", "@", "--per-page", "0"} << 2;
        QTest::newRow("Rahmen") << QStringList{"album", "@", "--frame", "12x"} << 2;
        QTest::newRow("unbekannt") << QStringList{"slideshow", "@", "--bunt"} << 2;
        QTest::newRow("Name mit Ordner") << QStringList{"slideshow", "@", "--name", "../x1.htm"} << 2;
        QTest::newRow("Ordner fehlt") << QStringList{"album", "@fehlt"} << 1;
        QTest::newRow("keine Bilder") << QStringList{"slideshow", "@", "--filter", "*.gibtsnicht"} << 1;
    }

    void fehler()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        for (QString &a : args)
            a.replace(QLatin1Char('@'), m_ordner);
        const Lauf l = km3(args);
        QCOMPARE(l.code, code);
        QVERIFY(!l.fehler.isEmpty());
        // No case may leave pages behind; "*.htm*" matches both the album's .html and the
        // slideshow's .htm names.
        QCOMPARE(QDir(m_ordner).entryList({QStringLiteral("*.htm*")}, QDir::Files).size(), 0);
    }
};

KM_TEST_MAIN(TestKm3Album)
#include "tst_km3_album.moc"
