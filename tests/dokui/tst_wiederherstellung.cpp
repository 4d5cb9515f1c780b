// The recovery file of the work folder in the window, headless: written
// after typing pauses (untitled text too), gone after a save or a clean
// exit, and offered for the reading room after a crash.

#include "testmain.h"
#include "form1umgebung.h"

#include "app/befehlstabelle.h"
#include "base/datumformat.h"
#include "base/pfade.h"
#include "app/ui/mainwindow.h"
#include "app/ui/seiten.h"
#include "documents/dateisystem.h"
#include "documents/ui/dokumentcontroller.h"
#include "documents/wiederherstellung.h"
#include "platform/richtext/richtextbox.h"
#include "settings/settingsstore.h"

#include <QFile>
#include <QTextCursor>

using namespace km;

namespace {

// Reads a whole file as bytes. A missing or unreadable file yields an empty array, so a following
// contains() check simply fails rather than stopping the test.
QByteArray lesen(const QString &pfad)
{
    QFile d(pfad);
    return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
}

// Asks Wiederherstellung for the path inside the test's temp folder, so the test checks the same
// file the window writes.
QString rtfPfad()
{
    return Wiederherstellung::rtfPfad(TempOrdner());
}

} // namespace

// Each test row gets a fresh hidden environment in init, and cleanup demands that every queued
// dialog answer was used.
class TestWiederherstellung : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void nachDerPause_data();
    void nachDerPause();
    void grossesDokumentHoechstensMinuetlich();
    void wegNachSpeichernUndBeenden_data();
    void wegNachSpeichernUndBeenden();
    void angebotBeimStart_data();
    void angebotBeimStart();

private:
    std::unique_ptr<Form1> neu();
    // Seconds of the main timer.
    void sekunden(Form1 &f, int n);

    std::unique_ptr<test::Form1Umgebung> m_u;
};

void TestWiederherstellung::init()
{
    // A new environment for every row, so clock, dialog queue and files never carry over between
    // data rows.
    m_u = std::make_unique<test::Form1Umgebung>(test::Form1Umgebung::Verborgen);
}

void TestWiederherstellung::cleanup()
{
    // A leftover answer means a question the test expected was never asked, and it would otherwise
    // answer a question in a later row.
    QCOMPARE(m_u->dlg.offeneAntworten(), 0);
    m_u.reset();
}

std::unique_ptr<Form1> TestWiederherstellung::neu()
{
    // Starts a window with no document. A failed start returns null; on success fragenVergessen is
    // called on the environment before the window is handed back.
    auto f = m_u->form(QString(), true);
    if (!f->starten())
        return nullptr;
    m_u->fragenVergessen();
    return f;
}

void TestWiederherstellung::sekunden(Form1 &f, int n)
{
    // Per simulated second the clock moves on first and the document timer fires after it, so the
    // timer sees the new time; n seconds means exactly n ticks.
    for (int i = 0; i < n; ++i) {
        m_u->uhr.weiter(1);
        f.dokumente()->timer1Tick();
    }
}

void TestWiederherstellung::nachDerPause_data()
{
    QTest::addColumn<bool>("mitDatei");
    QTest::newRow("Text ohne Datei") << false;
    QTest::newRow("Dokument mit Datei") << true;
}

// A few seconds after the last key, never on each key; typing again starts
// the pause anew.
void TestWiederherstellung::nachDerPause()
{
    // Trace: "abc", then kRuheSekunden-1 ticks; "def" starts the pause anew, and a further
    // kRuheSekunden-1 ticks still leave no file. Only the next tick completes a full pause after
    // "def", and the file then holds "abcdef".
    QFETCH(bool, mitDatei);
    auto f = neu();
    const QString brief = m_u->datei(QStringLiteral("brief.rtf"), "{\\rtf1\\ansi Hallo\\par}");
    if (mitDatei)
        f->Dateiladen(brief);
    f->Text1()->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->Text1(), QStringLiteral("abc"));
    sekunden(*f, Wiederherstellung::kRuheSekunden - 1);
    QTest::keyClicks(f->Text1(), QStringLiteral("def"));
    sekunden(*f, Wiederherstellung::kRuheSekunden - 1);
    QVERIFY(!QFile::exists(rtfPfad()));
    sekunden(*f, 1);
    QVERIFY(lesen(rtfPfad()).contains("abcdef"));
    // The info records the loaded document's path (empty for untitled text) and the clock time at
    // which the file was written.
    const WiederherstellungsFund fund = Wiederherstellung::finden(EchtesDateisystem(), TempOrdner());
    QCOMPARE(fund.dokument, mitDatei ? brief : QString());
    QCOMPARE(fund.zeit, m_u->uhr.jetzt());
    // Nothing new: not written again.
    QFile::remove(rtfPfad());
    sekunden(*f, 5);
    QVERIFY(!QFile::exists(rtfPfad()));
    QTest::keyClicks(f->Text1(), QStringLiteral("g"));
    // A single key followed by one full pause is enough to write again.
    sekunden(*f, Wiederherstellung::kRuheSekunden);
    QVERIFY(lesen(rtfPfad()).contains("abcdefg"));
}

// Over 1 MB: a longer pause, and at most once a minute.
void TestWiederherstellung::grossesDokumentHoechstensMinuetlich()
{
    // Appends whole lines until the RTF passes 1.2 million bytes, well over the 1 MB threshold,
    // then closes the group.
    QByteArray gross = "{\\rtf1\\ansi ";
    while (gross.size() < 1200 * 1000)
        gross += "Viel Text in einem gro\\'dfen Dokument.\\par\n";
    gross += "}";
    const QString pfad = m_u->datei(QStringLiteral("gross.rtf"), gross);
    auto f = neu();
    f->Dateiladen(pfad);
    QCOMPARE(f->buch(), pfad);
    f->Text1()->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->Text1(), QStringLiteral("eins"));
    // After the normal pause a large document still has no file; only the remaining seconds up to
    // kRuheSekundenGross start the write.
    sekunden(*f, Wiederherstellung::kRuheSekunden);
    QVERIFY(!QFile::exists(rtfPfad()));
    sekunden(*f, Wiederherstellung::kRuheSekundenGross - Wiederherstellung::kRuheSekunden);
    // written in the background, between the window's events
    Wiederherstellung &w = f->dokumente()->wiederherstellung();
    // Right after the tick the write is still running; QTRY_VERIFY keeps the event loop turning
    // until it has finished.
    QVERIFY(w.imHintergrund());
    QTRY_VERIFY(!w.imHintergrund());
    QVERIFY(lesen(rtfPfad()).contains("eins"));
    QTest::keyClicks(f->Text1(), QStringLiteral("zwei"));
    // 30 seconds after "zwei" the file still lacks it, and a further kAbstandGrossSekunden-30
    // seconds start the next background write.
    sekunden(*f, 30);
    QVERIFY(!lesen(rtfPfad()).contains("zwei"));
    sekunden(*f, Wiederherstellung::kAbstandGrossSekunden - 30);
    // typing while it is being written stops it; the next pause writes anew
    QVERIFY(w.imHintergrund());
    // Typing during the background write stops it at once; qWait then runs events, and the file
    // still lacks "zwei", so the stopped write left nothing behind.
    QTest::keyClicks(f->Text1(), QStringLiteral("drei"));
    QVERIFY(!w.imHintergrund());
    QTest::qWait(50);
    QVERIFY(!lesen(rtfPfad()).contains("zwei"));
    // A fresh large pause writes everything typed so far, all three words in order.
    sekunden(*f, Wiederherstellung::kRuheSekundenGross);
    QVERIFY(w.imHintergrund());
    QTRY_VERIFY(!w.imHintergrund());
    QVERIFY(lesen(rtfPfad()).contains("einszweidrei"));
}

void TestWiederherstellung::wegNachSpeichernUndBeenden_data()
{
    QTest::addColumn<QString>("weg");
    QTest::newRow("Speichern") << QStringLiteral("speichern");
    QTest::newRow("Beenden ohne Speichern") << QStringLiteral("beenden");
}

// Both ways out, saving or exiting without saving, must remove the recovery text and its info
// file.
void TestWiederherstellung::wegNachSpeichernUndBeenden()
{
    QFETCH(QString, weg);
    const QString brief = m_u->datei(QStringLiteral("brief.rtf"), "{\\rtf1\\ansi Hallo\\par}");
    auto f = neu();
    f->Dateiladen(brief);
    f->Text1()->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->Text1(), QStringLiteral(" Welt"));
    sekunden(*f, Wiederherstellung::kRuheSekunden);
    QVERIFY(QFile::exists(rtfPfad()));
    if (weg == QLatin1String("speichern")) {
        // Answers are queued before the command that asks, and they are used in the order queued.
        m_u->dlg.antworte(Antwort::OK); // Speichern?
        QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuSpeichern")));
        QVERIFY(!f->text1veraendert());
    } else {
        m_u->dlg.antworte(Antwort::Nein);      // Vor dem Verlassen speichern?
        m_u->dlg.antworte(Antwort::Abbrechen); // start-menu entry
        QVERIFY(f->beenden());
    }
    QVERIFY(!QFile::exists(rtfPfad()));
    QVERIFY(!QFile::exists(Wiederherstellung::infoPfad(TempOrdner())));
}

void TestWiederherstellung::angebotBeimStart_data()
{
    QTest::addColumn<bool>("absturz");     // "Programm_gestartet" still set
    QTest::addColumn<int>("antwort");      // open it in the reading room?
    QTest::newRow("Absturz, Ja") << true << int(Antwort::Ja);
    QTest::newRow("Absturz, Nein") << true << int(Antwort::Nein);
    QTest::newRow("vom Desktop beendet, Ja") << false << int(Antwort::Ja);
}

// An earlier run left unsaved text: the crash warning says so, and the
// question after the start-up opens it in the reading room. Either way it
// is put aside where this run's own recovery file does not replace it.
void TestWiederherstellung::angebotBeimStart()
{
    // A Wiederherstellung of its own writes the file as an earlier run would; the block ends and
    // destroys it before the window starts.
    QFETCH(bool, absturz);
    QFETCH(int, antwort);
    {
        Wiederherstellung w(EchtesDateisystem(), m_u->uhr, TempOrdner());
        DateiFehler fehler;
        QVERIFY(w.schreiben("{\\rtf1\\ansi Gerettete Zeilen\\par}", QStringLiteral("/home/anna/brief.rtf"), fehler));
    }
    const QDateTime stand = m_u->uhr.jetzt();
    if (absturz) {
        // A still-set start marker stands for a crash, which first brings a warning that is
        // answered with OK.
        m_u->store.write(QStringLiteral("Optionen"), QStringLiteral("Programm_gestartet"), QStringLiteral("Mo 09.03.2026 22:10"));
        m_u->dlg.antworte(Antwort::OK);
    }
    m_u->dlg.antworte(Antwort(antwort));
    // The clock moves on by an hour, so the expected "Stand" is the time of the earlier write and
    // not the time of this start.
    m_u->uhr.weiter(3600);
    auto f = m_u->form(QString(), true);
    QVERIFY(f->starten());

    const QList<Frage> fragen = m_u->dlg.fragen();
    // After a crash two questions are asked, the crash warning first, and its last line names the
    // document found.
    QCOMPARE(fragen.size(), absturz ? 2 : 1);
    if (absturz)
        QCOMPARE(fragen.first().zeilen.last(), QStringLiteral("Ungesicherter Text wurde gefunden: /home/anna/brief.rtf"));
    // The earlier file is moved to this separate name, so the normal recovery path is free for
    // this run.
    const QString gefunden = TempOrdner() + QStringLiteral("Kritzmappe3_Wiederherstellung_gefunden.rtf");
    const Frage q = fragen.last();
    QCOMPARE(q.titel, QStringLiteral("Kritzmappe3 - Wiederherstellung"));
    QCOMPARE(q.zeilen, (QStringList{QStringLiteral("Ungesicherter Text vom letzten Programmlauf wurde gefunden:"),
                                    QStringLiteral("/home/anna/brief.rtf"),
                                    QStringLiteral("Stand: ") + DatumFormat(stand, QStringLiteral("ddd dd.mm.yyyy hh:nn:ss")),
                                    QString(), QStringLiteral("Ja = Im Leseraum öffnen (Seitenfenster)"), QString(),
                                    QStringLiteral("Nein = Nicht öffnen. Die Datei bleibt im Arbeitsordner:"), gefunden}));
    QCOMPARE(q.knoepfe, Knoepfe::JaNein);
    QVERIFY(!QFile::exists(rtfPfad()));
    QVERIFY(lesen(gefunden).contains("Gerettete Zeilen"));
    // Only the answer Ja puts the rescued text into the reading room's text box.
    const bool imLeseraum = f->seiten()->text1d()->toPlainText().contains(QStringLiteral("Gerettete Zeilen"));
    QCOMPARE(imLeseraum, antwort == int(Antwort::Ja));
    // The next start finds nothing more to offer.
    QVERIFY(!Wiederherstellung::finden(EchtesDateisystem(), TempOrdner()).vorhanden());
}

KM_GUI_TEST_MAIN(TestWiederherstellung)
#include "tst_wiederherstellung.moc"
