/*
 * Tests the commands that remember things. DateiMerken and OrdnerMerken store a path in a settings
 * list and return a MerkErgebnis with flags and a message to show. OrdnerListeDialogStart builds
 * the start path for the folder dialog. AdresslisteTextseite turns two RecentMenue lists into
 * text-page rows. Each slot opens a fresh SQLite settings file from neueDatei, so list contents
 * never leak from one slot into the next.
 */
#include "lists/listenbeschriftung.h"
#include "lists/merkbefehle.h"
#include "settings/storedlist.h"
#include "settings/settingsstore.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace km;

class TestMerkbefehle : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    int m_n = 0;
    // The counter gives every call a new file name, so every store starts empty.
    QString neueDatei() { return m_dir.filePath(QStringLiteral("s%1.sqlite").arg(++m_n)); }
    QString datei(const QString &name)
    {
        // Writes one byte so the path exists on disk for the existence checks.
        const QString p = m_dir.filePath(name);
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write("x");
        return p;
    }

private slots:
    void dateiMerken()
    {
        SettingsStore s(neueDatei());
        const QString a = datei(QStringLiteral("a.rtf"));
        const QString b = datei(QStringLiteral("b.rtf"));
        MerkErgebnis e = DateiMerken(s, a);
        QVERIFY(e.gemerkt);
        QCOMPARE(e.meldung.titel, QStringLiteral("Kritzmappe3 - Datei merken"));
        QCOMPARE(e.meldung.zeilen, QStringList{"Datei gemerkt."});
        QCOMPARE(e.meldung.symbol, Symbol::Information);
        DateiMerken(s, b);
        // Already remembered: it moves to the top and stays once.
        e = DateiMerken(s, a);
        QVERIFY(e.schon);
        QCOMPARE(e.meldung.zeilen, QStringList{"Die Datei war schon gemerkt."});
        // List "2" holds the remembered files. Remembering a again moves it above b without adding
        // a second entry.
        QCOMPARE(Recent_einlesen(s, QStringLiteral("2")), (QStringList{a, b}));
    }

    void dateiMerkenOhneDatei_data()
    {
        QTest::addColumn<QString>("buch");
        QTest::newRow("new document") << "";
        // Both an empty path and a path that was never saved are refused, and no settings section
        // gets created.
        QTest::newRow("never saved") << "/nirgends/~Neu1.rtf";
    }
    void dateiMerkenOhneDatei()
    {
        QFETCH(QString, buch);
        SettingsStore s(neueDatei());
        const MerkErgebnis e = DateiMerken(s, buch);
        QVERIFY(!e.gemerkt);
        QCOMPARE(e.meldung.zeilen, QStringList{"Erst speichern oder eine Datei öffnen."});
        QCOMPARE(s.sections(), QStringList{});
    }

    void ordnerMerken_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("web");
        QTest::addColumn<QStringList>("zeilen");
        // The folder path ends in a slash; a document inside the temporary directory therefore
        // yields an existing folder.
        const QString ordner = m_dir.path() + QStringLiteral("/");
        QTest::newRow("folder of the document") << ordner + "a.rtf" << false << QStringList{"Ordner gemerkt."};
        QTest::newRow("web address") << "https://example.org/x.html" << true
                                     << QStringList{"Kein Ordner, Internetseite",
                                                    "Nicht gefunden. Erst speichern oder eine Datei öffnen."};
        QTest::newRow("missing folder") << "/gibt/es/nicht/a.rtf" << false
                                        << QStringList{"/gibt/es/nicht/",
                                                       "Nicht gefunden. Erst speichern oder eine Datei öffnen."};
    }
    void ordnerMerken()
    {
        QFETCH(QString, adresse);
        QFETCH(bool, web);
        QFETCH(QStringList, zeilen);
        SettingsStore s(neueDatei());
        const MerkErgebnis e = OrdnerMerken(s, adresse, web);
        QCOMPARE(e.meldung.titel, QStringLiteral("Kritzmappe3 - Ordner merken"));
        QCOMPARE(e.meldung.zeilen, zeilen);
        // List "1" holds the folders. It has one entry exactly when the folder was remembered, and
        // a second call reports that it was already there.
        QCOMPARE(Recent_einlesen(s, QStringLiteral("1")).size(), e.gemerkt ? 1 : 0);
        if (e.gemerkt)
            QCOMPARE(OrdnerMerken(s, adresse, web).meldung.zeilen, QStringList{"Der Ordner war schon gemerkt."});
    }

    void ordnerListeDialogStart()
    {
        QCOMPARE(OrdnerListeDialogStart(QStringLiteral("/home/u/Briefe/")), QStringLiteral("/home/u/Briefe/Datei auswählen"));
    }

    void adresslisteTextseite()
    {
        const QString a = datei(QStringLiteral("da.rtf"));
        // The first menu holds a and a missing path; the second holds a alone.
        const auto zeilen = AdresslisteTextseite(RecentMenue({a, "/weg/b.rtf"}), RecentMenue({a}));
        QCOMPARE(zeilen.size(), 3);
        QCOMPARE(zeilen.at(0).text, QStringLiteral("da.rtf"));
        QCOMPARE(zeilen.at(0).pfad, a);
        // The three rows are the existing file with the ORDNER symbol, the missing file with FRAGE
        // and a numbered label, and the entry from the second menu with GEMERKT.
        QCOMPARE(zeilen.at(0).symbol, QStringLiteral("ORDNER"));
        QCOMPARE(zeilen.at(1).symbol, QStringLiteral("FRAGE"));
        QCOMPARE(zeilen.at(1).beschriftung, QStringLiteral("2. b.rtf"));
        QCOMPARE(zeilen.at(2).symbol, QStringLiteral("GEMERKT"));
    }
};

KM_TEST_MAIN(TestMerkbefehle)
#include "tst_merkbefehle.moc"
