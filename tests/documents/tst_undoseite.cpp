/*
 * Tests the undo page. It fills a text document from the undo list in the settings store and from
 * an RTF store file, deletes that list after a three-way question, and asks for the maximum entry
 * count. Each test builds a fresh Umgebung in its own numbered folder under one temporary
 * directory. Dialogs opened by the code under test take queued answers from ScriptedDialoge in
 * order, and afterwards the tests check the questions, the page text and the stored keys.
 */
#include "base/uhr.h"
#include "documents/absatzdatei.h"
#include "documents/undobefehle.h"
#include "documents/undoseite.h"
#include "dokumenttest.h"
#include "undotest.h"
#include "platform/dialogeskript.h"
#include "platform/richtext/rtf.h"
#include "settings/settingsstore.h"
#include "testmain.h"

#include <QTextCursor>
#include <QTextDocument>

using namespace km;

using kmtest::kMittwoch;

namespace {
// Section of the settings store that holds the undo list. It is shared with the undotest helpers,
// so keys written here are the ones schluessel() reports.
const QString kAbschnitt = kmtest::kUndoListe;
// Section for the undo counters and flags, such as UndoZählerinDatei, Undo_lesen_Fehler and
// UndoMaxAbsätze.
const QString kOpt = QStringLiteral("Optionen");
} // namespace

class TestUndoSeite : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Pre-incremented in umgebung(), so the first environment gets 1 and no two tests share a
    // store folder.
    int m_n = 0;

    // Bundles the stores inherited from UndoStores with the page under test. dialoge is declared
    // before seite and the base class is built first, so every reference seite takes already
    // points to a constructed object.
    struct Umgebung : kmtest::UndoStores
    {
        ScriptedDialoge dialoge;
        UndoSeite seite{einstellungen, dialoge, uhr, datei};
        Umgebung(const QString &ordner, int n) : UndoStores(ordner, n)
        {
            // A dialog for which no answer was queued records a test failure carrying the dialog's
            // text, so unplanned questions never pass silently.
            dialoge.setUnerwartetHandler([](const QString &t) { QFAIL(qPrintable(t)); });
        }
        // Writes keys for 2009-03-04 10:00:01, 10:00:02 and so on, with values "Absatz i".
        // Example: i = 7 gives key "2009-03-04 10.00.07 Mi Eingabe/Tastatur" and value "Absatz 7".
        // Zero-padding to two digits keeps the keys sorted in entry order up to 99.
        void eintraege(int anzahl)
        {
            for (int i = 1; i <= anzahl; ++i)
                einstellungen.write(kAbschnitt, QStringLiteral("2009-03-04 10.00.%1 Mi Eingabe/Tastatur").arg(i, 2, 10, QLatin1Char('0')),
                                    QStringLiteral("Absatz %1").arg(i));
        }
        // A store file last changed 65 seconds before the clock's time.
        void dateiAnlegen(const QByteArray &rtf)
        {
            // Creates the file's folder first, because a fresh temporary directory has none.
            QDir().mkpath(QFileInfo(datei.pfad()).absolutePath());
            kmtest::schreib(datei.pfad(), rtf);
            QFile f(datei.pfad());
            // QFileDevice::setFileTime needs an open file. Setting the time to 65 seconds before
            // kMittwoch gives 17:04:04, so the clock stands at 17:05:09.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(kMittwoch.addSecs(-65), QFileDevice::FileModificationTime));
        }
    };
    std::unique_ptr<Umgebung> umgebung() { return std::make_unique<Umgebung>(m_dir.path(), ++m_n); }

private slots:
    // Full fill: five stored entries, an RTF file and a counter. The page shows the file's
    // formatted text framed by headers, followed by the numbered entries and a footer.
    void seitentext()
    {
        auto u = umgebung();
        auto &e = u->einstellungen;
        e.write(kAbschnitt, QStringLiteral("2009-02-25 09.00.00 Mi Eingabe/Tastatur"), QStringLiteral("vor einer Woche"));
        e.write(kAbschnitt, QStringLiteral("2009-03-02 10.00.00 Mo Eingabe/Tastatur"), QStringLiteral("montags"));
        // Entry with an empty value. Only four of the five entries are numbered on the page (r.n =
        // 4, r.N = 5), and this key is still in the list afterwards.
        e.write(kAbschnitt, QStringLiteral("2009-03-02 10.00.01 Mo [Leseraum]"), QString());
        e.write(kAbschnitt, QStringLiteral("2009-03-03 11.30.00 Di [Zwischenraum]"), QStringLiteral("dienstags\nzwei Zeilen"));
        e.write(kAbschnitt, QStringLiteral("2009-03-04 17.05.00 Mi Eingabe/Tastatur"), QStringLiteral("heute"));
        // The counter 12 appears in the footer zero-padded to four digits as "#0012#".
        e.write(kOpt, QString::fromUtf8("UndoZählerinDatei"), QStringLiteral("12"));
        u->dateiAnlegen("{\\rtf1 Formatiert\\par}");
        const QString pfad = u->datei.pfad();

        QTextDocument seite;
        // Old content that must be fully replaced, since the expected text does not contain it.
        seite.setPlainText(QStringLiteral("alter Inhalt"));
        QStringList titel;
        int schritte = 0;
        // The first callback collects caption texts and the second counts progress steps. Here the
        // caption is set once, at 0/5.
        const UndoSeite::Ergebnis r = u->seite.fuellen(seite, {[&](const QString &t) { titel << t; }, [&] { ++schritte; }});
        QVERIFY(r.fehler.isEmpty());
        QVERIFY(r.dateiGezeigt);
        QCOMPARE(r.n, 4);
        QCOMPARE(r.N, 5);
        QCOMPARE(titel, QStringList{QStringLiteral("Undo-Absätze einlesen 0/5")});
        QCOMPARE(schritte, 2);

        // The header carries the file's modification time 17:04:04 and its path. It appears once
        // before and once after the file's formatted text.
        const QString kopf = QStringLiteral("\n+++Undo+") + QString(30, QLatin1Char('+')) + QStringLiteral("\nUndo+ 2009-03-04 17:04:04 Mi ") + pfad
            + QStringLiteral("\n\n");
        // Keys store times with dots ("09.00.00"), while the page shows them with colons
        // ("09:00:00"). The age reads -00:01:05, matching the 65 seconds set in dateiAnlegen.
        const QString erwartet = kopf + QStringLiteral("Formatiert") + kopf + QStringLiteral("\n\n\n\n")
            + QStringLiteral("1.  2009-02-25 09:00:00 Mi Eingabe/Tastatur\nvor einer Woche\n\n"
                             "2.  2009-03-02 10:00:00 Mo Eingabe/Tastatur\nmontags\n\n"
                             "3.  2009-03-03 11:30:00 Di [Zwischenraum]\ndienstags\nzwei Zeilen\n\n"
                             "4.  2009-03-04 17:05:00 Mi Eingabe/Tastatur\nheute\n\n"
                             "Absätze: 4\n"
                             "Nur-Text\n"
                             "Formatierter RTF-Text: siehe oben bei Linie +++Undo+, #0012#\n"
                             "Tipp: Hier  +Undo+  markieren und Suche starten.\n"
                             "Cache: Siehe Menü ''?'' > Temp-Ordner: \n")
            + pfad + QStringLiteral(", Verändert: 2009-03-04 17:04:04 Mi (zuletzt vor: -00:01:05), Größe: 1 KB\n\n");
        QCOMPARE(DokumentText(seite), erwartet);

        // The page's own lines are in the button's font; the file keeps its own.
        QTextCursor c(&seite);
        // Position 3 lies inside the first header line, just after its leading newline.
        c.setPosition(3);
        QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(c.charFormat().fontPointSize(), 14.25);

        // Monday's entries were shown one last time; today's, yesterday's and
        // the Wednesday a week earlier stay (only the weekday counts).
        QCOMPARE(u->schluessel(), (QStringList{QStringLiteral("2009-02-25 09.00.00 Mi Eingabe/Tastatur"),
                                             QStringLiteral("2009-03-02 10.00.01 Mo [Leseraum]"),
                                             QStringLiteral("2009-03-03 11.30.00 Di [Zwischenraum]"),
                                             QStringLiteral("2009-03-04 17.05.00 Mi Eingabe/Tastatur")}));
        // After a read without errors the error flag is reset to "0".
        QCOMPARE(e.read(kOpt, QStringLiteral("Undo_lesen_Fehler")), QStringLiteral("0"));
    }

    // Without a store file there is no header: the page starts directly with entry 1 and
    // r.dateiGezeigt is false.
    void ohneDatei()
    {
        auto u = umgebung();
        u->eintraege(12);
        QTextDocument seite;
        QStringList titel;
        // The progress callback is left empty, and filling still works without it.
        const UndoSeite::Ergebnis r = u->seite.fuellen(seite, {[&](const QString &t) { titel << t; }, {}});
        QVERIFY(!r.dateiGezeigt);
        QVERIFY(DokumentText(seite).startsWith(QStringLiteral("1.  2009-03-04 10:00:01 Mi Eingabe/Tastatur\nAbsatz 1\n\n")));
        QVERIFY(DokumentText(seite).endsWith(QStringLiteral("Absatz 12\n\nAbsätze: 12\n")));
        // Caption on every 10th entry.
        QCOMPARE(titel, (QStringList{QStringLiteral("Undo-Absätze einlesen 0/12"), QStringLiteral("Undo-Absätze einlesen 10/12")}));
    }

    // Undo_lesen_Fehler set to "1" makes fuellen ask first. Abbrechen leaves the page and the list
    // untouched, Ja empties the list, and Nein reads the list again.
    void nachAbgebrochenemEinlesen_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("seitentext");
        QTest::addColumn<int>("eintraegeDanach");
        QTest::newRow("Abbrechen: nichts") << int(Antwort::Abbrechen) << QStringLiteral("alter Inhalt") << 2;
        QTest::newRow("Ja: Liste gelöscht") << int(Antwort::Ja) << QStringLiteral("Absätze: 0\n") << 0;
        QTest::newRow("Nein: erneuter Versuch") << int(Antwort::Nein)
                                                << QStringLiteral("1.  2009-03-04 10:00:01 Mi Eingabe/Tastatur\nAbsatz 1\n\n"
                                                                  "2.  2009-03-04 10:00:02 Mi Eingabe/Tastatur\nAbsatz 2\n\nAbsätze: 2\n")
                                                << 2;
    }
    void nachAbgebrochenemEinlesen()
    {
        QFETCH(int, antwort);
        QFETCH(QString, seitentext);
        QFETCH(int, eintraegeDanach);
        auto u = umgebung();
        u->eintraege(2);
        // This flag marks the previous reading as having failed, which triggers the question.
        u->einstellungen.write(kOpt, QStringLiteral("Undo_lesen_Fehler"), QStringLiteral("1"));
        u->dialoge.antworte(Antwort(antwort));
        QTextDocument seite;
        seite.setPlainText(QStringLiteral("alter Inhalt"));
        const UndoSeite::Ergebnis r = u->seite.fuellen(seite);
        QCOMPARE(r.abgebrochen, antwort == int(Antwort::Abbrechen));
        QCOMPARE(DokumentText(seite), seitentext);
        QCOMPARE(u->einstellungen.list(kAbschnitt).size(), eintraegeDanach);
        const Frage f = u->dialoge.letzteFrage();
        QCOMPARE(f.zeilen.join(QLatin1Char('\n')),
                 QStringLiteral("Bei der letzten Ausführung wurde ein Fehler gemeldet.\n\nJa = Undo-Absätze löschen? (empfohlen)...\n\nNein = erneuter Versuch"));
        QCOMPARE(f.knoepfe, Knoepfe::JaNeinAbbrechen);
        // Index 2 makes the third button, Abbrechen, the default.
        QCOMPARE(ScriptedDialoge::vorgabeIndex(f), 2);
        // The flag stays "1" only when the question was cancelled. Both other answers reset it to
        // "0".
        QCOMPARE(u->einstellungen.read(kOpt, QStringLiteral("Undo_lesen_Fehler")),
                 antwort == int(Antwort::Abbrechen) ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // Ja removes every entry. Nein keeps the last three keys, so with three entries or fewer
    // nothing is removed. Both answers delete the file; Abbrechen changes nothing.
    void loeschen_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("vorher");
        QTest::addColumn<QStringList>("danach");
        QTest::addColumn<bool>("dateiWeg");
        // Builds the same keys as Umgebung::eintraege, so expected lists can name entries by
        // number.
        const auto k = [](int i) { return QStringLiteral("2009-03-04 10.00.%1 Mi Eingabe/Tastatur").arg(i, 2, 10, QLatin1Char('0')); };
        QTest::newRow("Ja: alles") << int(Antwort::Ja) << 7 << QStringList() << true;
        QTest::newRow("Nein bei 7: die letzten 3 bleiben") << int(Antwort::Nein) << 7 << QStringList{k(5), k(6), k(7)} << true;
        QTest::newRow("Nein bei 3: Liste bleibt") << int(Antwort::Nein) << 3 << QStringList{k(1), k(2), k(3)} << true;
        QTest::newRow("Abbrechen") << int(Antwort::Abbrechen) << 2 << QStringList{k(1), k(2)} << false;
    }
    void loeschen()
    {
        QFETCH(int, antwort);
        QFETCH(int, vorher);
        QFETCH(QStringList, danach);
        QFETCH(bool, dateiWeg);
        auto u = umgebung();
        u->eintraege(vorher);
        u->einstellungen.write(kOpt, QString::fromUtf8("UndoZählerinDatei"), QStringLiteral("9"));
        u->dateiAnlegen("{\\rtf1 x\\par}");
        u->dialoge.antworte(Antwort(antwort));
        // Deletes the list and the store file according to the queued answer, without going
        // through the page object.
        const UndoLoeschenErgebnis r = UndoLoeschen(u->dialoge, u->einstellungen, u->datei);
        QCOMPARE(r.geloescht, dateiWeg);
        QVERIFY(r.fehler.isEmpty());
        QCOMPARE(u->schluessel(), danach);
        QCOMPARE(QFile::exists(u->datei.pfad()), !dateiWeg);
        // The file counter is reset to "0" only when the file was deleted; otherwise it keeps its
        // value of "9".
        QCOMPARE(u->einstellungen.read(kOpt, QString::fromUtf8("UndoZählerinDatei")), dateiWeg ? QStringLiteral("0") : QStringLiteral("9"));
        // The kept entries keep their values.
        if (!danach.isEmpty())
            QCOMPARE(u->einstellungen.read(kAbschnitt, danach.last()), QStringLiteral("Absatz %1").arg(vorher));

        const Frage f = u->dialoge.letzteFrage();
        QCOMPARE(f.titel, QStringLiteral("Kritzmappe3 - Undo-Seite"));
        QCOMPARE(f.zeilen.join(QLatin1Char('\n')),
                 QStringLiteral("Tipp: Siehe max. Anzahl unter Datei > Einstellungen > Undo...\n\n\n"
                                "Ja = Undo-Seite komplett löschen\n\nNein = löschen, bis auf die letzten 3 getippten Absätze.\n"));
        QCOMPARE(f.knoepfe, Knoepfe::JaNeinAbbrechen);
        QCOMPARE(f.symbol, Symbol::Frage);
        QCOMPARE(ScriptedDialoge::vorgabeIndex(f), 2);
    }

    // Checks the input box for the maximum: text that is not a number is stored as 0, and 1001 is
    // asked about but not stored, since only 0 to 1000 are accepted. An empty or cancelled input
    // ends without a confirmation question.
    void maximum_data()
    {
        QTest::addColumn<QString>("eingabe");     // "<abbrechen>" = box cancelled
        QTest::addColumn<int>("bestaetigung");     // -1: no confirmation asked
        QTest::addColumn<QString>("gespeichert");  // "" = nothing stored
        QTest::addColumn<QString>("bestaetigungstext");
        QTest::newRow("500 übernommen") << QStringLiteral("500") << int(Antwort::OK) << QStringLiteral("500")
                                        << QStringLiteral("Maximale Anzahl für Undo-Absätze: 500\n\nAnzahl übernehmen?");
        QTest::newRow("abc gibt 0: Schnappschüsse aus") << QStringLiteral("abc") << int(Antwort::OK) << QStringLiteral("0")
                                                        << QStringLiteral("Maximale Anzahl für Undo-Absätze: 0\n\nAnzahl übernehmen?");
        QTest::newRow("1001: nichts") << QStringLiteral("1001") << int(Antwort::OK) << QString()
                                      << QStringLiteral("Maximale Anzahl für Undo-Absätze: 1001\n\nAnzahl übernehmen?");
        QTest::newRow("bestätigt nicht") << QStringLiteral("30") << int(Antwort::Abbrechen) << QString()
                                         << QStringLiteral("Maximale Anzahl für Undo-Absätze: 30\n\nAnzahl übernehmen?");
        QTest::newRow("leer: Ende") << QString() << -1 << QString() << QString();
        QTest::newRow("abgebrochen: Ende") << QStringLiteral("<abbrechen>") << -1 << QString() << QString();
    }
    void maximum()
    {
        QFETCH(QString, eingabe);
        QFETCH(int, bestaetigung);
        QFETCH(QString, gespeichert);
        QFETCH(QString, bestaetigungstext);
        auto u = umgebung();
        if (eingabe == QLatin1String("<abbrechen>"))
            u->dialoge.eingabeAbbrechen();
        else
            u->dialoge.eingabeAntwort(eingabe);
        // A confirmation answer is queued only for rows that expect the second dialog. A dialog
        // without an answer would fail the test.
        if (bestaetigung >= 0)
            u->dialoge.antworte(Antwort(bestaetigung));
        // The function returns true exactly when a value was stored.
        QCOMPARE(UndoMaximumFragen(u->dialoge, u->einstellungen), !gespeichert.isEmpty());
        // The default "" makes a missing key compare equal to a row's empty gespeichert.
        QCOMPARE(u->einstellungen.read(kOpt, QString::fromUtf8("UndoMaxAbsätze"), QStringLiteral("")), gespeichert);
        const auto &p = u->dialoge.protokoll();
        QCOMPARE(p.first().titel, QStringLiteral("Undo, max. Anzahl"));
        QCOMPARE(p.first().text, QStringLiteral("Maximale Anzahl für Undo-Absätze\n(Zeitraum: 2 Tage)\n\nEine Zahl von 0 bis 1000 eingeben:"));
        // One record for the input box, plus one for the confirmation when that dialog was
        // expected.
        QCOMPARE(p.size(), bestaetigung >= 0 ? 2 : 1);
        if (bestaetigung >= 0) {
            QCOMPARE(p.last().frage.zeilen.join(QLatin1Char('\n')), bestaetigungstext);
            QCOMPARE(p.last().frage.knoepfe, Knoepfe::OKAbbrechen);
            QCOMPARE(ScriptedDialoge::vorgabeIndex(p.last().frage), 1);
        }
        // Every queued answer must have been used, which catches a dialog that was expected but
        // never opened.
        QCOMPARE(u->dialoge.offeneAntworten(), 0);
    }
};

KM_TEST_MAIN(TestUndoSeite)
#include "tst_undoseite.moc"
