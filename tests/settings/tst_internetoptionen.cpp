// The Internet settings window's rows: stored values, the size line of a
// cache folder and the emptying that touches only the program's own folders.

#include "testmain.h"

#include "settings/internetoptionen.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace km;

namespace {

// Writes a file of the given size filled with 'x', creating its parent folders first.
void datei(const QString &pfad, int bytes)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
}

} // namespace

// Calls the Internet option functions directly. All tests share one temporary folder, so each uses
// its own subfolder names.
class TestInternetoptionen : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void werteUndSpeichern()
    {
        SettingsStore store(m_dir.filePath(QStringLiteral("s.sqlite")));
        // In an empty store the start page falls back to its table default, and each cache row
        // returns the work or browser cache folder passed in.
        QCOMPARE(IoWert(store, IoZeile::Startseite, QString(), QString()),
                 QStringLiteral("file://C:/Kalendoro/meinehomepage.htm"));
        QCOMPARE(IoWert(store, IoZeile::Cache, QStringLiteral("/w/"), QStringLiteral("/c/")), QStringLiteral("/w/"));
        QCOMPARE(IoWert(store, IoZeile::BrowserCache, QStringLiteral("/w/"), QStringLiteral("/c/")), QStringLiteral("/c/"));
        // IoSpeichern returns the text it stored, and the search page row lands under
        // Optionen/Suchmaschine.
        QCOMPARE(IoSpeichern(store, IoZeile::Suchseite, QStringLiteral("https://example.org/?q=")),
                 QStringLiteral("https://example.org/?q="));
        QCOMPARE(store.read(QStringLiteral("Optionen"), QStringLiteral("Suchmaschine")), QStringLiteral("https://example.org/?q="));
        QCOMPARE(IoSpeichern(store, IoZeile::BrowserStartseite, QStringLiteral("https://a.example/")),
                 QStringLiteral("https://a.example/"));
        QCOMPARE(IoWert(store, IoZeile::BrowserStartseite, QString(), QString()), QStringLiteral("https://a.example/"));
        QCOMPARE(IoStartseiteHinweis(QStringLiteral("x"), true).zeilen.last(),
                 QStringLiteral("Der Eintrag wurde erfolgreich geändert."));
    }

    // An empty path gives an empty text, and a missing folder gives a zero line. The size includes
    // subfolders: 1048576 + 524288 = 1572864 bytes, shown as "1,5 MB" with German separators.
    void groesseText()
    {
        QCOMPARE(OrdnerGroesseText(QString()), QString());
        QCOMPARE(OrdnerGroesseText(m_dir.filePath(QStringLiteral("fehlt"))), QStringLiteral("0 KBytes (nicht vorhanden)"));
        const QString o = m_dir.filePath(QStringLiteral("cache"));
        datei(o + QStringLiteral("/a.bin"), 1048576);
        datei(o + QStringLiteral("/unter/b.bin"), 524288);
        QCOMPARE(OrdnerGroesse(o), qint64(1572864));
        QCOMPARE(OrdnerGroesseText(o), QStringLiteral("1,5 MB (1.572.864 Bytes)"));
    }

    // CacheOrdnerLoeschen deletes only when the folder is the work or web folder passed in; a
    // foreign folder returns false and keeps its file. A link to the foreign folder is refused
    // even when it is also passed as the work folder. A trailing slash still matches, and deleted
    // folders are gone entirely.
    void nurEigeneOrdnerWerdenGeloescht()
    {
        const QString arbeit = m_dir.filePath(QStringLiteral("arbeit"));
        const QString web = m_dir.filePath(QStringLiteral("web"));
        const QString fremd = m_dir.filePath(QStringLiteral("fremd"));
        datei(arbeit + QStringLiteral("/t.rtf"), 10);
        datei(web + QStringLiteral("/x/y.bin"), 10);
        datei(fremd + QStringLiteral("/brief.rtf"), 10);
        QVERIFY(!CacheOrdnerLoeschen(fremd, arbeit, web));
        QVERIFY(QFile::exists(fremd + QStringLiteral("/brief.rtf")));
        // a link to a foreign folder is no cache folder
        QVERIFY(QFile::link(fremd, m_dir.filePath(QStringLiteral("verweis"))));
        QVERIFY(!CacheOrdnerLoeschen(m_dir.filePath(QStringLiteral("verweis")), m_dir.filePath(QStringLiteral("verweis")), web));
        QVERIFY(QFile::exists(fremd + QStringLiteral("/brief.rtf")));
        QVERIFY(CacheOrdnerLoeschen(web, arbeit, web));
        QVERIFY(!QFileInfo::exists(web));
        QVERIFY(CacheOrdnerLoeschen(arbeit + QLatin1Char('/'), arbeit, web));
        QVERIFY(!QFileInfo::exists(arbeit));
    }

    // The scratch pad and the recovery file are the user's words, no cache.
    void notizenBleiben()
    {
        // Only update_info.htm and the QtWebEngine folder are removed; both named rtf files stay,
        // and the call still returns true. An empty web folder argument is accepted.
        const QString arbeit = m_dir.filePath(QStringLiteral("arbeit2"));
        datei(arbeit + QStringLiteral("/Kritzmappe3_Zwischenraum.rtf"), 10);
        datei(arbeit + QStringLiteral("/Kritzmappe3_Wiederherstellung.rtf"), 10);
        datei(arbeit + QStringLiteral("/update_info.htm"), 10);
        datei(arbeit + QStringLiteral("/QtWebEngine/x.bin"), 10);
        QVERIFY(CacheOrdnerLoeschen(arbeit, arbeit, QString()));
        QVERIFY(QFile::exists(arbeit + QStringLiteral("/Kritzmappe3_Zwischenraum.rtf")));
        QVERIFY(QFile::exists(arbeit + QStringLiteral("/Kritzmappe3_Wiederherstellung.rtf")));
        QVERIFY(!QFile::exists(arbeit + QStringLiteral("/update_info.htm")));
        QVERIFY(!QFileInfo::exists(arbeit + QStringLiteral("/QtWebEngine")));
    }

    void fragen()
    {
        // The title follows the row, and the last line explains Nein; the question offers Ja, Nein
        // and Abbrechen.
        const Frage f = CacheLoeschenFrage(IoZeile::BrowserCache, QStringLiteral("/c/"), QStringLiteral("1,0 MB"));
        QCOMPARE(f.titel, QStringLiteral("Kritzmappe3 - IE-Browser-Cache"));
        QCOMPARE(f.zeilen.last(), QStringLiteral("Nein = Ordner sehen    (manuell löschen)"));
        QCOMPARE(f.knoepfe, Knoepfe::JaNeinAbbrechen);
        QCOMPARE(CacheLoeschenFrage(IoZeile::Cache, QStringLiteral("/c/"), QString()).titel, QStringLiteral("Kritzmappe3 - Cache"));
    }
};

KM_TEST_MAIN(TestInternetoptionen)
#include "tst_internetoptionen.moc"
