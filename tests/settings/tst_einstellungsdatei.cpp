/*
 * Tests the settings file from end to end: its name, backup names and header, how store entries
 * become tab-separated CRLF lines and are read back, and the _km3Zeilen_ encoding of values with
 * line breaks. It also covers the question-driven procedures that write, read, wipe, switch
 * deletion at shutdown and reset. init gives every slot a fresh SQLite store and first removes the
 * real settings file, its backup and its dated copy, because the procedures use the fixed path in
 * the program folder. Dialog answers are queued on ScriptedDialoge before a procedure runs and are
 * used in the order the questions come; an unexpected question fails the slot, and cleanup fails
 * if any queued answer is left over. The callbacks in Einstellungsumgebung only record errors,
 * tones, opened files and how often settings were applied, so the slots assert on those records.
 */
#include "testmain.h"

#include "base/pfade.h"
#include "base/uhr.h"
#include "platform/dialogeskript.h"
#include "settings/einstellungsablauf.h"
#include "settings/einstellungsdatei.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace km;

namespace {

// A fixed time for TestUhr, so dated file names and the header text can be compared literally.
const QDateTime kJetzt(QDate(2006, 1, 10), QTime(14, 5, 9));

// Gives an empty array for a file that cannot be opened, so an absent file compares as empty.
QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened and every byte was written.
bool schreiben(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

class TestEinstellungsdatei : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // init replaces it with a file that takes the next number from m_nr, so no slot sees the
    // entries of an earlier one.
    std::unique_ptr<SettingsStore> m_store;
    ScriptedDialoge m_dialoge;
    TestUhr m_uhr{kJetzt};
    int m_nr = 0;
    QStringList m_fehler;
    QStringList m_toene;
    QStringList m_geoeffnet;
    int m_angewendet = 0;
    // Returned by the input-pending callback; when true, the long procedures treat their checks as
    // an interruption by the user and ask whether to go on.
    bool m_eingabe = false;

    SettingsStore &store() { return *m_store; }

    Einstellungsumgebung umgebung()
    {
        // The members in order are store, dialogs, clock, the input-pending check, a fifth member
        // left default, then the error, tone, open-file and applied callbacks.
        return Einstellungsumgebung{store(),
                                    m_dialoge,
                                    m_uhr,
                                    [this] { return m_eingabe; },
                                    {},
                                    [this](const QString &t) { m_fehler << t; },
                                    [this](const QString &t) { m_toene << t; },
                                    [this](const QString &t) { m_geoeffnet << t; },
                                    [this] { ++m_angewendet; }};
    }

    std::unique_ptr<SettingsStore> neuerStore()
    {
        return std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("s%1.sqlite").arg(++m_nr)));
    }

    // A store with what the program really keeps, values with tabs and
    // line breaks included.
    void fuellen(SettingsStore &s)
    {
        // Eight of these ten entries lie in copied sections. Symbolleiste and Fremd never reach
        // the file, which is why hinUndZurueck expects 8 lines and the confirmation question says
        // 8.
        s.write(QStringLiteral("Optionen"), QStringLiteral("Design"), QStringLiteral("3"));
        s.write(QStringLiteral("Optionen"), QStringLiteral("ErgänzungDatum"), QStringLiteral("ddd dd.mm.yyyy"));
        s.write(QStringLiteral("Recent_Ordner"), QStringLiteral("Recent01"), QStringLiteral("/home/anna/Notizen/"));
        s.write(QStringLiteral("Recent_WebMerker"), QStringLiteral("Recent01"), QStringLiteral("Titel\thttps://example.org/\tmehr"));
        // Holds CR, LF and a tab inside one value, plus text that looks like a whole file line, so
        // encoding must keep it all on one line.
        s.write(QStringLiteral("Recent_Undo"), QStringLiteral("Recent01"), QStringLiteral("Erste Zeile\r\nZweite\tZeile\nOptionen\tDesign\t9\r"));
        s.write(QStringLiteral("Recent_Undo"), QStringLiteral("Recent02"), QStringLiteral("C:\\neu\\datei.rtf\nend\\"));
        // Begins with the encoding marker itself, so the marker must survive as literal text.
        s.write(QStringLiteral("Recent_Einfügen"), QStringLiteral("Recent01"), QStringLiteral("_km3Zeilen_ steht am Anfang"));
        s.write(QStringLiteral("Recent_Einfügen"), QStringLiteral("Recent02"), QStringLiteral("\tTab am Anfang und Ende\t"));
        s.write(QStringLiteral("Symbolleiste"), QStringLiteral("Toolbar1"), QStringLiteral("1,2,3"));
        s.write(QStringLiteral("Fremd"), QStringLiteral("x"), QStringLiteral("y"));
    }

private slots:
    void init()
    {
        m_store = neuerStore();
        m_dialoge.leeren();
        // Any question that has no queued answer fails the current slot at once.
        m_dialoge.setUnerwartetHandler([](const QString &t) { QFAIL(qPrintable(t)); });
        m_fehler.clear();
        m_toene.clear();
        m_geoeffnet.clear();
        m_angewendet = 0;
        m_eingabe = false;
        // The procedures use the fixed path in the program folder, so leftovers of earlier slots
        // are removed here.
        QFile::remove(Einstellungsdatei());
        QFile::remove(EinstellungsdateiAutoBackup(Einstellungsdatei()));
        QFile::remove(EinstellungsdateiDatiert(Einstellungsdatei(), kJetzt));
    }
    void cleanup()
    {
        // Every queued answer must have been used, which also proves that each expected question
        // was asked.
        QCOMPARE(m_dialoge.offeneAntworten(), 0);
    }

    void namenUndKopf()
    {
        QCOMPARE(Einstellungsdatei(), Programmordner() + QStringLiteral("Kritzmappe3_Einstellungen.txt"));
        // The backup name inserts AutoBackup before the .txt of the given path.
        QCOMPARE(EinstellungsdateiAutoBackup(QStringLiteral("/a/b/Kritzmappe3_Einstellungen.txt")),
                 QStringLiteral("/a/b/Kritzmappe3_EinstellungenAutoBackup.txt"));
        // The dated name adds the date, the short weekday and the time with dots before .txt; the
        // header shows the time only to the minute.
        QCOMPARE(EinstellungsdateiDatiert(QStringLiteral("/a/Kritzmappe3_Einstellungen.txt"), kJetzt),
                 QStringLiteral("/a/Kritzmappe3_Einstellungen 2006-01-10 Di 14.05.09.txt"));
        QCOMPARE(EinstellungsdateiKopf(kJetzt),
                 QStringLiteral("[+++ Kritzmappe3, Liste gespeichert:  Di 10.01.2006 14:05. Trennzeichen = TABulator. "
                                "Einlesbare Einstellungen, Vorsicht bei Veränderungen. +++]"));
    }

    void dateiText()
    {
        store().write(QStringLiteral("Optionen"), QStringLiteral("Design"), QStringLiteral("3"));
        store().write(QStringLiteral("Recent_Ordner"), QStringLiteral("Recent01"), QStringLiteral("/home/anna/"));
        store().write(QStringLiteral("Recent_FarbmarkierungenHG"), QStringLiteral("Recent01"), QStringLiteral("65535"));
        store().write(QStringLiteral("Symbolleiste"), QStringLiteral("Toolbar1"), QStringLiteral("x"));
        // Symbolleiste is left out, and the lines do not follow the order of the writes above.
        // Recent_Ordner comes before Optionen although it was written later, so the output follows
        // a fixed section order. The header and every line end with CRLF.
        const QByteArray erwartet = EinstellungsdateiKopf(kJetzt).toUtf8()
            + "\r\nRecent_Ordner\tRecent01\t/home/anna/\r\nOptionen\tDesign\t3\r\nRecent_FarbmarkierungenHG\tRecent01\t65535\r\n";
        QCOMPARE(EinstellungsdateiText(EinstellungenSammeln(store()).eintraege, kJetzt), erwartet);
    }

    void hinUndZurueck()
    {
        fuellen(store());
        const QByteArray text = EinstellungsdateiText(EinstellungenSammeln(store()).eintraege, kJetzt);
        // Every line but the header is one entry of a copied section.
        const QList<QByteArray> zeilen = text.split('\n');
        // Splitting on LF gives the header, the 8 entries and one empty piece after the final
        // CRLF: 1 + 8 + 1 = 10. A line break left unencoded inside a value would raise this count.
        QCOMPARE(zeilen.size(), 1 + 8 + 1);
        for (qsizetype i = 1; i + 1 < zeilen.size(); ++i)
            QVERIFY2(Einstellungsabschnitte().contains(QString::fromUtf8(zeilen.at(i).left(zeilen.at(i).indexOf('\t')))),
                     zeilen.at(i).constData());

        auto ziel = neuerStore();
        const Einstellungslesen g = EinstellungsdateiLesen(text);
        // Reading the written text into an empty store takes over exactly the 8 entries and makes
        // every copied section match the source; sections that were never written stay empty.
        QVERIFY(g.vollstaendig);
        QCOMPARE(EinstellungenUebernehmen(*ziel, g.eintraege), 8);
        for (const QString &a : Einstellungsabschnitte())
            QCOMPARE(ziel->list(a), store().list(a));
        QVERIFY(ziel->list(QStringLiteral("Symbolleiste")).isEmpty());
        QVERIFY(ziel->list(QStringLiteral("Fremd")).isEmpty());
    }

    void kodierung_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("geschrieben");
        // A backslash in a value without line breaks stays as it is, so values from files written
        // without the marker read back unchanged.
        QTest::newRow("plain") << "C:\\neu\\x.rtf" << "C:\\neu\\x.rtf";
        QTest::newRow("tab stays") << "a\tb" << "a\tb";
        // A value with a line break gets the marker, CR and LF become \r and \n, and each
        // backslash already present is doubled so decoding cannot mistake it for an escaped line
        // break.
        QTest::newRow("line breaks") << "a\r\nb\\n" << "_km3Zeilen_a\\r\\nb\\\\n";
        // A value that already starts with the marker gets a second one, so decoding removes only
        // the first.
        QTest::newRow("marker at the start") << "_km3Zeilen_x" << "_km3Zeilen__km3Zeilen_x";
    }
    void kodierung()
    {
        QFETCH(QString, feld);
        QFETCH(QString, geschrieben);
        QCOMPARE(EinstellungKodieren(feld), geschrieben);
        // Each row is checked in both directions, so encoding and decoding must stay inverse.
        QCOMPARE(EinstellungDekodieren(geschrieben), feld);
    }

    void dateiLesen_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QStringList>("eintraege"); // "section|key|value"
        // The header line is skipped, and lines that end in LF alone are accepted.
        QTest::newRow("header skipped, LF only")
            << QByteArray("[+++ Kritzmappe3, Liste +++]\nOptionen\tDesign\t3\n") << QStringList{"Optionen|Design|3"};
        // Lines that differ only in the letter case of section and key count once, and the first
        // spelling is kept.
        QTest::newRow("same line twice, other letter case")
            << QByteArray("Optionen\tDesign\t3\r\nOptionen\tDesign\t3\r\noptionen\tDESIGN\t3\r\n") << QStringList{"Optionen|Design|3"};
        // A different value for the same key becomes a second entry, not a replacement.
        QTest::newRow("later value of the same key")
            << QByteArray("Optionen\tDesign\t3\r\nOptionen\tDesign\t4\r\n") << QStringList{"Optionen|Design|3", "Optionen|Design|4"};
        // Lines with an empty section, key or value, or with only one tab, give no entry.
        QTest::newRow("empty fields and one tab")
            << QByteArray("Optionen\tX\t\r\n\tX\t1\r\nOptionen\t\t1\r\nOptionen\tY\r\n") << QStringList{};
        // Everything after the second tab is the value, further tabs and a trailing tab included.
        QTest::newRow("fourth field of any section")
            << QByteArray("Recent_Einfügen\tRecent01\ta\tb\t\r\n") << QStringList{"Recent_Einfügen|Recent01|a\tb\t"};
        // Sections outside the copied list are still read.
        QTest::newRow("foreign section") << QByteArray("Fremd\tk\tv\r\n") << QStringList{"Fremd|k|v"};
        QTest::newRow("old file in Windows-1252")
            << QByteArray("Optionen\tErg\xe4nzungDatum\tGr\xfc\xdf" "e\r\n") << QStringList{"Optionen|ErgänzungDatum|Grüße"};
        QTest::newRow("old value with backslash n") << QByteArray("Recent_Dateien\tRecent01\tC:\\neu\\a.rtf\r\n")
                                                    << QStringList{"Recent_Dateien|Recent01|C:\\neu\\a.rtf"};
        // After the marker, \r and \n become CR and LF, while an unknown escape such as \x stays
        // as written.
        QTest::newRow("encoded line breaks")
            << QByteArray("Recent_Undo\tRecent01\t_km3Zeilen_a\\r\\nb\\x\r\n") << QStringList{"Recent_Undo|Recent01|a\r\nb\\x"};
    }
    void dateiLesen()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QStringList, eintraege);
        QStringList ist;
        for (const Einstellung &e : EinstellungsdateiLesen(datei).eintraege)
            ist << e.abschnitt + QLatin1Char('|') + e.schluessel + QLatin1Char('|') + e.wert;
        QCOMPARE(ist, eintraege);
    }

    // ---------------------------------------------------------- procedures

    void schreibenOhneFragen()
    {
        fuellen(store());
        // Without pending input this writer asks nothing; it writes the file and an AutoBackup
        // copy with the same bytes.
        QVERIFY(EinstellungenSchreiben(umgebung()));
        const QByteArray text = lesen(Einstellungsdatei());
        QVERIFY(text.startsWith("[+++ Kritzmappe3, Liste gespeichert:  Di 10.01.2006 14:05."));
        QCOMPARE(lesen(EinstellungsdateiAutoBackup(Einstellungsdatei())), text);
        QVERIFY(m_dialoge.protokoll().isEmpty());
    }

    void schreibenMitFragen()
    {
        fuellen(store());
        // An existing file must end up under the dated name before the new text replaces it.
        QVERIFY(schreiben(Einstellungsdatei(), "alt\r\n"));
        // The first OK confirms saving; the second answers the closing question, so the file is
        // opened through the callback.
        m_dialoge.antworte(Antwort::OK);
        m_dialoge.antworte(Antwort::OK);
        QVERIFY(EinstellungenSchreibenMitFragen(umgebung()));
        const QString datiert = EinstellungsdateiDatiert(Einstellungsdatei(), kJetzt);
        QCOMPARE(lesen(datiert), QByteArray("alt\r\n"));
        QVERIFY(lesen(Einstellungsdatei()).contains("Recent_Ordner\tRecent01\t/home/anna/Notizen/\r\n"));
        // The asking writer leaves no AutoBackup; only EinstellungenSchreiben made one above.
        QVERIFY(!QFile::exists(EinstellungsdateiAutoBackup(Einstellungsdatei())));
        const QList<Frage> f = m_dialoge.fragen();
        QCOMPARE(f.size(), 2);
        QCOMPARE(f.at(0).zeilen, (QStringList{Einstellungsdatei(), "", "8 Programm-Einstellungen als Datei speichern?",
                                             "(Im selben Ordner eine Sicherungskopie der vorhandenen Datei erstellen > Name+Datum)", ""}));
        QCOMPARE(f.at(0).knoepfe, Knoepfe::OKAbbrechen);
        QCOMPARE(f.at(1).zeilen, (QStringList{datiert, "", "Gespeichert in", Einstellungsdatei(), "",
                                             "Vorgang beendet. Die Datei öffnen und sehen?"}));
        QCOMPARE(m_geoeffnet, QStringList{Einstellungsdatei()});
    }

    void schreibenMitFragenAbgebrochen()
    {
        fuellen(store());
        QVERIFY(schreiben(Einstellungsdatei(), "alt\r\n"));
        // Abbrechen at the first question leaves the old file in place and makes no dated copy.
        m_dialoge.antworte(Antwort::Abbrechen);
        QVERIFY(!EinstellungenSchreibenMitFragen(umgebung()));
        QCOMPARE(lesen(Einstellungsdatei()), QByteArray("alt\r\n"));
        QVERIFY(!QFile::exists(EinstellungsdateiDatiert(Einstellungsdatei(), kJetzt)));
    }

    // A write that fails never says "Gespeichert in"; the old file stays.
    void schreibenFehlgeschlagen()
    {
        fuellen(store());
        // The target is a folder: no backup copy, nothing written.
        const QString ordner = m_dir.filePath(QStringLiteral("Kritzmappe3_Einstellungen.txt"));
        QVERIFY(QDir().mkpath(ordner));
        m_dialoge.antworte(Antwort::OK);
        m_dialoge.antworte(Antwort::OK);
        // The second argument replaces the target path. Both queued answers are used: one for the
        // confirmation and one for a closing note that says nothing was saved.
        QVERIFY(!EinstellungenSchreibenMitFragen(umgebung(), ordner));
        QVERIFY(QFileInfo(ordner).isDir());
        QVERIFY(!QFile::exists(EinstellungsdateiDatiert(ordner, kJetzt)));
        QVERIFY(!m_dialoge.letzteFrage().zeilen.contains(QStringLiteral("Gespeichert in")));
        QVERIFY(m_dialoge.letzteFrage().zeilen.contains(QStringLiteral("Die Einstellungen wurden nicht gespeichert.")));
        // Exactly one error is reported, and its text ends with the area name.
        QCOMPARE(m_fehler.size(), 1);
        QVERIFY(m_fehler.first().endsWith(QStringLiteral(", Einstellungen, Speichern/Laden")));

        // A folder that cannot be created.
        m_fehler.clear();
        m_dialoge.antworte(Antwort::OK);
        m_dialoge.antworte(Antwort::OK);
        // A path whose folder cannot be created fails the same way, and the silent writer returns
        // false for it too.
        QVERIFY(!EinstellungenSchreibenMitFragen(umgebung(), QStringLiteral("/proc/km3_gibt_es_nicht/x.txt")));
        QVERIFY(!m_dialoge.letzteFrage().zeilen.contains(QStringLiteral("Gespeichert in")));
        QCOMPARE(m_fehler.size(), 1);
        QVERIFY(!EinstellungenSchreiben(umgebung(), QStringLiteral("/proc/km3_gibt_es_nicht/x.txt")));
    }

    void lesenMitFragen_data()
    {
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<QList<int>>("antworten");
        QTest::addColumn<bool>("dateiWaehlen");
        QTest::addColumn<int>("ergebnis");
        // Results: the number of entries read, -1 on cancel, and 0 when the standard file is
        // missing after Ja.
        QTest::newRow("standard file") << true << QList<int>{int(Antwort::Ja), int(Antwort::OK)} << false << 2;
        QTest::newRow("cancel") << true << QList<int>{int(Antwort::Abbrechen)} << false << -1;
        // Nein at the first question opens the file dialog, which here picks the file placed
        // elsewhere.
        QTest::newRow("chosen file") << false << QList<int>{int(Antwort::Nein), int(Antwort::OK)} << true << 2;
        QTest::newRow("missing standard file") << false << QList<int>{int(Antwort::Ja), int(Antwort::OK)} << false << 0;
    }
    void lesenMitFragen()
    {
        QFETCH(bool, vorhanden);
        QFETCH(QList<int>, antworten);
        QFETCH(bool, dateiWaehlen);
        QFETCH(int, ergebnis);
        const QByteArray inhalt("[+++ Kopf +++]\r\nOptionen\tDesign\t5\r\nRecent_Undo\tRecent01\t_km3Zeilen_a\\nb\r\n");
        const QString anderswo = m_dir.filePath(QStringLiteral("mitgebracht.txt"));
        QVERIFY(schreiben(vorhanden ? Einstellungsdatei() : anderswo, inhalt));
        // Answers are queued in question order: the first answer, then the file dialog's answer if
        // a file is chosen, then the rest.
        m_dialoge.antworte(Antwort(antworten.first()));
        if (dateiWaehlen)
            m_dialoge.dateiAntwort(anderswo);
        for (qsizetype i = 1; i < antworten.size(); ++i)
            m_dialoge.antworte(Antwort(antworten.at(i)));
        QCOMPARE(EinstellungenLesen(umgebung()), ergebnis);
        const Frage erste = m_dialoge.fragen().first();
        QCOMPARE(erste.titel, QStringLiteral("Kritzmappe3 - Programm-Einstellungen öffnen... "));
        // The first line names the standard file when it exists and otherwise says it was not
        // found; in both cases Ja, Nein and Abbrechen are offered.
        QCOMPARE(erste.zeilen.first(), vorhanden ? Einstellungsdatei()
                                                 : QStringLiteral("Die Datei mit Programm-Einstellungen wurde nicht gefunden. "));
        QCOMPARE(erste.knoepfe, Knoepfe::JaNeinAbbrechen);
        if (ergebnis > 0) {
            QCOMPARE(store().read(QStringLiteral("Optionen"), QStringLiteral("Design")), QStringLiteral("5"));
            // The encoded value comes back with a real line break.
            QCOMPARE(store().read(QStringLiteral("Recent_Undo"), QStringLiteral("Recent01")), QStringLiteral("a\nb"));
            // Settings are applied once after reading, and the closing note counts the 2 entries.
            QCOMPARE(m_angewendet, 1);
            QCOMPARE(m_dialoge.letzteFrage().zeilen.last(),
                     QStringLiteral("2 Programm-Einstellungen wurden aus der Datei eingelesen. Alle Einstellungen werden wirksam "
                                    "beim nächsten Programmstart."));
        } else {
            QVERIFY(store().list(QStringLiteral("Optionen")).isEmpty());
            // A missing file still triggers one apply and a cancel triggers none; Optionen stays
            // empty in both cases.
            QCOMPARE(m_angewendet, ergebnis == 0 ? 1 : 0);
        }
        if (dateiWaehlen) {
            // The file dialog is the second recorded dialog, right after the first question.
            const DateiFrage d = m_dialoge.protokoll().at(1).datei;
            QCOMPARE(d.titel, QStringLiteral("Öffnen... Einstellungen [*.txt, Nur-Text]"));
            QCOMPARE(d.filter, QStringList{QStringLiteral("*Kritzmappe3*Einstellung*.txt (*.txt)")});
        }
    }

    void lesenUnterbrochen_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("Nein stops") << int(Antwort::Nein) << -1;
        QTest::newRow("Ja goes on") << int(Antwort::Ja) << 700;
    }
    void lesenUnterbrochen()
    {
        QFETCH(int, antwort);
        QFETCH(int, ergebnis);
        QByteArray inhalt;
        // 700 lines give the reader more than one point to check for input.
        for (int i = 0; i < 700; ++i)
            inhalt += "Recent_Dateien\tRecent" + QByteArray::number(i) + "\t/a\r\n";
        QVERIFY(schreiben(Einstellungsdatei(), inhalt));
        // Input is always pending, so every check the reader makes counts as an interruption.
        m_eingabe = true;
        // Ja opens the standard file; the next answer goes to the first interruption.
        m_dialoge.antworte(Antwort::Ja);
        m_dialoge.antworte(Antwort(antwort));
        if (antwort == int(Antwort::Ja)) {
            m_dialoge.antworte(Antwort::Ja); // the second interruption at line 600
            m_dialoge.antworte(Antwort::OK); // the closing note
        }
        QCOMPARE(EinstellungenLesen(umgebung()), ergebnis);
        // Question 1 is the first interruption, and a tone is played for it.
        QCOMPARE(m_dialoge.fragen().at(1).zeilen.first(), QStringLiteral("Der Ladevorgang wurde durch eine Eingabe abgebrochen."));
        QCOMPARE(m_toene.first(), QStringLiteral("abgebrochen"));
        // After Nein none of the lines read so far are kept, since qMax(0, -1) = 0 entries; after
        // Ja all 700 are stored.
        QCOMPARE(store().list(QStringLiteral("Recent_Dateien")).size(), qMax(0, ergebnis));
    }

    void schreibenUnterbrochen()
    {
        fuellen(store());
        // Pending input makes the otherwise silent writer ask; Nein stops it before any file
        // exists.
        m_eingabe = true;
        m_dialoge.antworte(Antwort::Nein);
        QVERIFY(!EinstellungenSchreiben(umgebung()));
        QVERIFY(!QFile::exists(Einstellungsdatei()));
        QCOMPARE(m_dialoge.letzteFrage().zeilen.first(), QStringLiteral("Unterbrochen durch eine Eingabe!"));
    }

    // ---------------------------------------------------------- wipe

    void wipe_data()
    {
        // oks is the number of OKs given before Abbrechen; with 4 there is no Abbrechen, and the
        // procedure returns that same count.
        QTest::addColumn<int>("oks");
        QTest::newRow("Abbrechen at once") << 0;
        QTest::newRow("after the first question") << 1;
        QTest::newRow("entries deleted") << 2;
        QTest::newRow("work folder emptied") << 3;
        QTest::newRow("all four steps") << 4;
    }
    void wipe()
    {
        QFETCH(int, oks);
        fuellen(store());
        const QString arbeit = TempOrdner();
        // One file lies directly in the work folder and one in a subfolder; only the first may be
        // removed.
        QVERIFY(schreiben(arbeit + QStringLiteral("~undo_temp.rtf"), "x"));
        QVERIFY(QDir().mkpath(arbeit + QStringLiteral("unterordner")));
        QVERIFY(schreiben(arbeit + QStringLiteral("unterordner/bleibt.txt"), "x"));
        for (int i = 0; i < oks; ++i)
            m_dialoge.antworte(Antwort::OK);
        if (oks < 4)
            m_dialoge.antworte(Antwort::Abbrechen);
        int gelesen = 0, design = 0, internet = 0;
        QStringList gezeigt;
        // The counters record how often each step's callback ran; the third callback returns true
        // and the fourth receives a path to show.
        const Wipeschritte s{[&] { ++gelesen; }, [&] { ++design; },
                             [&] {
                                 ++internet;
                                 return true;
                             },
                             [&](const QString &p) { gezeigt << p; }};
        QCOMPARE(AlleEinstellungenLoeschen(umgebung(), s, arbeit, QStringLiteral("/home/anna/notiz.rtf")), oks);
        const QList<Frage> f = m_dialoge.fragen();
        QCOMPARE(f.first().titel, QStringLiteral("Kritzmappe3 - Alle Einstellungen löschen...     Einträge, Cache-Dateien"));
        QCOMPARE(f.first().knoepfe, Knoepfe::OKAbbrechen);
        // Two OKs delete the entries, reread once and play the delete tone. Three also empty the
        // work folder and call the design step. Four also run the internet step and show a path.
        QCOMPARE(store().list(QStringLiteral("Optionen")).isEmpty(), oks >= 2);
        QCOMPARE(gelesen, oks >= 2 ? 1 : 0);
        QCOMPARE(m_toene, oks >= 2 ? QStringList{"loeschen"} : QStringList{});
        QCOMPARE(QFile::exists(arbeit + QStringLiteral("~undo_temp.rtf")), oks < 3);
        QVERIFY(QFile::exists(arbeit + QStringLiteral("unterordner/bleibt.txt")));
        QCOMPARE(design, oks >= 3 ? 1 : 0);
        QCOMPARE(internet, oks >= 4 ? 1 : 0);
        if (oks >= 3)
            QCOMPARE(f.at(2).zeilen, (QStringList{"Alle Dateien im Ordner löschen?", "Temp-Ordner (Cache): " + arbeit, "",
                                                 "Siehe Sicherungskopie: /home/anna/notiz.rtf~.bak", "", "Weiter...? "}));
        QCOMPARE(gezeigt.size(), oks >= 4 ? 1 : 0);
        // No step reports an error, however far the dialog gets.
        QVERIFY(m_fehler.isEmpty());
    }

    // Only the program's own work folder is emptied.
    void arbeitsordnerNurDerEigene()
    {
        QTemporaryDir fremd;
        const QString falsch = fremd.path() + QStringLiteral("/Kritzmappe3/");
        QVERIFY(QDir().mkpath(falsch));
        QVERIFY(schreiben(falsch + QStringLiteral("a.txt"), "x"));
        // A folder with the right name in a foreign place is refused with an error and keeps its
        // files; wertOder(-1) gives -1 whenever an error came back.
        const Ergebnis<int> r = ArbeitsordnerLeeren(falsch);
        QCOMPARE(r.wertOder(-1), -1);
        QVERIFY(r.fehler().text.contains(QStringLiteral("nicht der Arbeitsordner")));
        QVERIFY(QFile::exists(falsch + QStringLiteral("a.txt")));
        // The system temp folder, the home folder and an empty path are refused too.
        QCOMPARE(ArbeitsordnerLeeren(QDir::tempPath()).wertOder(-1), -1);
        QCOMPARE(ArbeitsordnerLeeren(QDir::homePath()).wertOder(-1), -1);
        QCOMPARE(ArbeitsordnerLeeren(QString()).wertOder(-1), -1);
        // A link named like the work folder does not count either.
        const QString link = fremd.path() + QStringLiteral("/link");
        QVERIFY(QFile::link(falsch, link));
        // A link to that foreign folder is refused as well.
        QCOMPARE(ArbeitsordnerLeeren(link).wertOder(-1), -1);
        QVERIFY(schreiben(TempOrdner() + QStringLiteral("b.txt"), "x"));
        // the scratch pad and the recovery file hold the user's words
        QVERIFY(schreiben(TempOrdner() + QStringLiteral("Kritzmappe3_Zwischenraum.rtf"), "{\\rtf1 Notiz}"));
        QVERIFY(schreiben(TempOrdner() + QStringLiteral("Kritzmappe3_Wiederherstellung.txt"), "Dokument="));
        // The real work folder is emptied and at least b.txt counts, but the scratch pad and the
        // recovery file stay.
        QVERIFY(ArbeitsordnerLeeren(TempOrdner()).wertOder(-1) >= 1);
        QVERIFY(!QFile::exists(TempOrdner() + QStringLiteral("b.txt")));
        QVERIFY(QFile::exists(TempOrdner() + QStringLiteral("Kritzmappe3_Zwischenraum.rtf")));
        QVERIFY(QFile::exists(TempOrdner() + QStringLiteral("Kritzmappe3_Wiederherstellung.txt")));
        // Removed here so that they do not remain in the shared work folder for later slots.
        QFile::remove(TempOrdner() + QStringLiteral("Kritzmappe3_Zwischenraum.rtf"));
        QFile::remove(TempOrdner() + QStringLiteral("Kritzmappe3_Wiederherstellung.txt"));
    }

    void spurenSchalter_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<bool>("datei");
        // The option is 1 when settings are deleted at shutdown. Ja sets it to 0; Nein sets it to
        // 1 and also writes the settings file; Abbrechen changes nothing.
        QTest::newRow("Ja keeps") << "1" << int(Antwort::Ja) << "0" << false;
        QTest::newRow("Nein wipes at shutdown") << "0" << int(Antwort::Nein) << "1" << true;
        QTest::newRow("Abbrechen") << "0" << int(Antwort::Abbrechen) << "0" << false;
    }
    void spurenSchalter()
    {
        QFETCH(QString, vorher);
        QFETCH(int, antwort);
        QFETCH(QString, nachher);
        QFETCH(bool, datei);
        optionSchreiben(store(), QStringLiteral("EinstellungenimPCbeimBeendenLoeschen"), vorher);
        m_dialoge.antworte(Antwort(antwort));
        SpurenSchalter(umgebung());
        QCOMPARE(optionLesen(store(), QStringLiteral("EinstellungenimPCbeimBeendenLoeschen")), nachher);
        QCOMPARE(QFile::exists(Einstellungsdatei()), datei);
        const Frage f = m_dialoge.letzteFrage();
        QCOMPARE(f.titel, QStringLiteral("Kritzmappe3 - Einstellungen"));
        const bool an = vorher == QLatin1String("1");
        // The first line shows the current state, and the answer line marked [x] is the one that
        // matches it.
        QCOMPARE(f.zeilen.first(), an ? QStringLiteral("Einstellungen und Spuren beim Beenden: LÖSCHEN [x]")
                                      : QStringLiteral("Einstellungen und Spuren beim Beenden: Behalten [x]"));
        QVERIFY(f.zeilen.contains(an ? QStringLiteral("Nein = beim Beenden löschen  [x]")
                                     : QStringLiteral("Ja = Die Programm-Einstellungen behalten (Standard)  [x]")));
        QVERIFY(f.zeilen.at(2).startsWith(QStringLiteral("Das Programm KRITZMAPPE3 sichert")));
    }

    void zuruecksetzen_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("geloescht");
        QTest::addColumn<bool>("datei");
        // Ja deletes after writing a backup file, Nein deletes without one, and Abbrechen keeps
        // everything. Deletion also covers sections that never reach the file, such as
        // Symbolleiste.
        QTest::newRow("Ja: with backup") << int(Antwort::Ja) << true << true;
        QTest::newRow("Nein: without") << int(Antwort::Nein) << true << false;
        QTest::newRow("Abbrechen") << int(Antwort::Abbrechen) << false << false;
    }
    void zuruecksetzen()
    {
        QFETCH(int, antwort);
        QFETCH(bool, geloescht);
        QFETCH(bool, datei);
        fuellen(store());
        m_dialoge.antworte(Antwort(antwort));
        QCOMPARE(AllesZuruecksetzen(umgebung()), geloescht);
        QCOMPARE(store().list(QStringLiteral("Optionen")).isEmpty(), geloescht);
        QCOMPARE(store().list(QStringLiteral("Symbolleiste")).isEmpty(), geloescht);
        QCOMPARE(QFile::exists(Einstellungsdatei()), datei);
        if (datei)
            QVERIFY(lesen(Einstellungsdatei()).contains("Optionen\tDesign\t3\r\n"));
        // Settings are applied once, and only after a deletion.
        QCOMPARE(m_angewendet, geloescht ? 1 : 0);
    }
};

KM_TEST_MAIN(TestEinstellungsdatei)
#include "tst_einstellungsdatei.moc"
