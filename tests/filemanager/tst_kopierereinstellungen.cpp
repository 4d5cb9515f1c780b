// The copier settings file: round trip, the reading rules, values that
// try to add lines, and the three modes with their questions.

#include "testmain.h"

#include "base/uhr.h"
#include "filemanager/kopierereinstellungen.h"
#include "platform/dialogeskript.h"
#include "settings/settingsstore.h"

#include <QFile>
#include <QTemporaryDir>

using namespace km;

// Each test gets a fresh store and scripted dialogs, where any unscripted question fails. The
// settings file path lives in the temp directory.
class TestKopiererEinstellungen : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        m_store.reset(new SettingsStore(m_dir->path() + "/e.sqlite"));
        m_dialoge.reset(new ScriptedDialoge);
        m_dialoge->setUnerwartetHandler([](const QString &t) { QTest::qFail(qPrintable(t), __FILE__, __LINE__); });
        // Same file name that KopiererEinstellungenPfad ends with, but kept in the temp directory.
        m_pfad = m_dir->path() + "/Kritzmappe3-DIRizadedu_Einstellungen.txt";
    }

    void kopfzeile()
    {
        // The header line embeds weekday, date and minute-precision time of the given moment, and
        // names TAB as the separator.
        QCOMPARE(KopiererKopfzeile(QDateTime(QDate(2024, 5, 1), QTime(10, 7))),
                 QStringLiteral("[+++ Kritzmappe3-DIRizadedu, Liste gespeichert:  Mi 01.05.2024 10:07. Trennzeichen = TABulator. "
                                "Einlesbare Einstellungen, Vorsicht bei Veränderungen. +++]"));
        QVERIFY(KopiererEinstellungenPfad().endsWith(QStringLiteral("/Kritzmappe3-DIRizadedu_Einstellungen.txt")));
    }

    void rundreise()
    {
        m_store->write("Recent_OrdnerAB1b", "Recent01", "/home/anna/Bilder/");
        m_store->write("Recent_OrdnerAB1", "Recent01", "/home/anna/");
        // The marker value contains two NUL characters, and the filter value contains CR LF and
        // tabs shaped like a file line.
        m_store->write("Recent_MarkierungAB", "Recent01", QStringLiteral("2024|/a/|/a/x") + QChar(0) + QChar(0) + "|*.*");
        m_store->write("Recent_FilterMerkerDIRizadedu", "Recent01", "böse\r\nRecent_OrdnerAB1\tRecent01\t/etc/\t");
        m_store->write("Optionen", "RecentAnzahlmax", "10"); // not a section of the file
        const QList<Einstellungszeile> vorher = KopiererSammeln(*m_store);
        // Only the four file sections are collected. Optionen is left out.
        QCOMPARE(vorher.size(), 4);
        // KopiererSammeln orders by the file's section order, so Recent_OrdnerAB1 comes first
        // although it was written second.
        QCOMPARE(vorher.first().abschnitt, QStringLiteral("Recent_OrdnerAB1")); // file order, not store order
        const QByteArray datei = KopiererDateiText(KopiererKopfzeile(m_uhr.jetzt()), vorher);
        // Six CR LF pairs: the header, one per line, and the closing empty line. The CR LF inside
        // the filter value is therefore not written as a raw line break.
        QCOMPARE(datei.count("\r\n"), 6); // header, four lines, the closing empty line
        QVERIFY(datei.endsWith("\t\r\n\r\n"));
        // Reading the text back gives the same four lines, NULs and embedded tabs included.
        QCOMPARE(KopiererDateiLesen(datei), vorher);
    }

    void lesen_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("erwartet");
        // Reading rules: a line needs tab separators, and an empty value drops the line. Any
        // section is accepted. A repeat that differs only in case keeps the first value. A fourth
        // field is kept only for Recent_Webseiten. Bytes that are not UTF-8 are read as
        // Windows-1252, and LF-only endings also work.
        QTest::newRow("line without tab") << QByteArray("Recent_A Recent01 x\r\n") << QStringList{};
        QTest::newRow("missing value") << QByteArray("Recent_A\tRecent01\t\t\r\n") << QStringList{};
        QTest::newRow("any section") << QByteArray("Fremd\tSchluessel\tWert\t\r\n") << QStringList{"Fremd/Schluessel=Wert"};
        QTest::newRow("repeated line ignoring case")
            << QByteArray("Recent_A\tRecent01\tx\t\r\nrecent_a\trecent01\tX\t\r\n") << QStringList{"Recent_A/Recent01=x"};
        QTest::newRow("web value with a tab") << QByteArray("Recent_Webseiten\tRecent01\tTitel\thttps://x.de/\r\n")
                                              << QStringList{"Recent_Webseiten/Recent01=Titel\thttps://x.de/"};
        QTest::newRow("other value keeps its first field") << QByteArray("Recent_A\tRecent01\tTitel\thttps://x.de/\r\n")
                                                           << QStringList{"Recent_A/Recent01=Titel"};
        QTest::newRow("Windows-1252 file") << QByteArray("Recent_A\tRecent01\tC:\\B\xfc" "cher\\\t\r\n")
                                           << QStringList{"Recent_A/Recent01=C:\\Bücher\\"};
        QTest::newRow("LF only") << QByteArray("Recent_A\tRecent01\tx\t\nRecent_A\tRecent02\ty\t\n")
                                 << QStringList{"Recent_A/Recent01=x", "Recent_A/Recent02=y"};
    }
    void lesen()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, erwartet);
        QStringList gelesen;
        for (const Einstellungszeile &z : KopiererDateiLesen(datei))
            gelesen << z.abschnitt + "/" + z.schluessel + "=" + z.wert;
        QCOMPARE(gelesen, erwartet);
    }

    void schreibenUndEinlesen()
    {
        m_store->write("Recent_OrdnerAB1", "Recent01", "/home/anna/");
        KopiererEinstellungen k(*m_dialoge, m_uhr, *m_store);
        QString geoeffnet;
        // Replaces the text-program launch so the test can see which path would be opened.
        k.imTextprogramm = [&](const QString &p) { geoeffnet = p; };
        m_dialoge->antworte(Antwort::OK);
        m_dialoge->antworte(Antwort::OK);
        // Two OKs are used: one confirms saving and one answers the follow-up that leads to
        // opening the file.
        QVERIFY(k.schreiben(m_pfad));
        QCOMPARE(m_dialoge->fragen().first().zeilen,
                 QStringList({m_pfad, "", "1 Programm-Einstellungen als Datei speichern?", "(vorher Sicherungskopie erstellen)"}));
        QCOMPARE(geoeffnet, m_pfad);
        // Written again: the old file is kept under its backup name.
        m_dialoge->antworte(Antwort::OK);
        m_dialoge->antworte(Antwort::Abbrechen);
        // Writing again keeps the old file under a name with the clock's timestamp. Abbrechen at
        // the second question still leaves schreiben returning true.
        QVERIFY(k.schreiben(m_pfad));
        const QString sicherung = m_pfad + " Sicherungskopie 2024-05-01 Mi 10.00.00.txt";
        QVERIFY(QFile::exists(sicherung));
        QCOMPARE(m_dialoge->letzteFrage().zeilen.first(), sicherung);

        m_store->removeSection("Recent_OrdnerAB1");
        // The section is removed first so reading must restore it. Ja confirms, OK closes the
        // report, and lesen returns the number of lines taken in.
        m_dialoge->antworte(Antwort::Ja);
        m_dialoge->antworte(Antwort::OK);
        QCOMPARE(k.lesen(m_pfad), 1);
        QCOMPARE(m_store->read("Recent_OrdnerAB1", "Recent01"), QStringLiteral("/home/anna/"));
        QVERIFY(m_dialoge->letzteFrage().zeilen.last().startsWith(QStringLiteral("1 Programm-Einstellungen wurden aus der Datei eingelesen.")));
    }

    void zuruecksetzenBehaeltFiltermerker()
    {
        for (const QString &a : KopiererAbschnitte())
            m_store->write(a, "Recent01", "wert");
        KopiererEinstellungen k(*m_dialoge, m_uhr, *m_store);
        // Nein and OK as scripted: every copier section except Recent_FilterMerkerDIRizadedu is
        // removed. No file exists at m_pfad, and the final message says so.
        m_dialoge->antworte(Antwort::Nein);
        m_dialoge->antworte(Antwort::OK);
        QVERIFY(k.zuruecksetzen(m_pfad));
        QCOMPARE(KopiererSammeln(*m_store).size(), 1);
        QCOMPARE(m_store->read("Recent_FilterMerkerDIRizadedu", "Recent01"), QStringLiteral("wert"));
        QVERIFY(!QFile::exists(m_pfad));
        QCOMPARE(m_dialoge->letzteFrage().zeilen.last(), m_pfad + " Datei nicht vorhanden");
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<ScriptedDialoge> m_dialoge;
    TestUhr m_uhr{QDateTime(QDate(2024, 5, 1), QTime(10, 0))};
    QString m_pfad;
};

KM_TEST_MAIN(TestKopiererEinstellungen)
#include "tst_kopierereinstellungen.moc"
