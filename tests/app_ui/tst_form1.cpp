// Start-up and shutdown of the main window, headless, with scripted
// answers and a clock that stands still until a test moves it.

#include "testmain.h"
#include "form1umgebung.h"

#include "base/datumformat.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "app/laufzeit.h"
#include "app/ui/mainwindow.h"
#include "app/ui/seiten.h"
#include "documents/sicherungskopie.h"
#include "documents/wiederherstellung.h"
#include "platform/richtext/richtextbox.h"
#include "platform/dialogeskript.h"
#include "platform/klang.h"
#include "platform/shell.h"
#include "settings/settingsstore.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>

#include <csignal>

using namespace km;

namespace {

// Settings group that holds nearly every key these tests read and write.
const QString kOpt = QStringLiteral("Optionen");

// Returns an empty array when the file cannot be opened, so a following contains() check fails
// instead of crashing.
QByteArray lesen(const QString &pfad)
{
    QFile d(pfad);
    return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
}

// Answers from the script and notes whether the window was on the screen
// when each question came.
class SichtbarProtokoll : public ScriptedDialoge
{
public:
    // Set by the test once the window exists; while it is null, every question is recorded as not
    // visible.
    QWidget *fenster = nullptr;
    QList<bool> sichtbar;
    // Records whether the window was visible before handing the question on to the scripted
    // answers.
    Antwort frage(const Frage &f) override
    {
        sichtbar << (fenster && fenster->isVisible());
        return ScriptedDialoge::frage(f);
    }
};

} // namespace

class TestForm1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void ersterStart();
    void neustartNachAbsturz_Abbrechen();
    void neustartNachAbsturz_OK();
    void laufzeitNeuerTag_data();
    void laufzeitNeuerTag();
    void laufzeitAnzeige();
    void fensterMaximiert();
    void fensterpositionSpeichernUndEinschalten();
    void startdatei_data();
    void startdatei();
    void startdateiFragen_data();
    void startdateiFragen();
    void notizenLegtDateiAn();
    void kritzmappeOrdner_data();
    void kritzmappeOrdner();
    void fehlerlisteLampe();
    void beendenOhneBuchKeinBak();
    void beendenAbbrechenBleibtOffen();
    void beendenLoeschtEinstellungen();
    void programmeintragWirdAngelegt();
    void beendenDurchSignal_data();
    void beendenDurchSignal();
    void startargumentNachDemZeigen_data();
    void startargumentNachDemZeigen();
    void keineEinstellungsdateiNachLoeschen_data();
    void keineEinstellungsdateiNachLoeschen();

private:
    // A fresh window on the test's store, clock and answers.
    std::unique_ptr<Form1> neu(const QString &startargument = QString());
    SettingsStore &store() { return m_u->store; }

    // Fresh environment for each test function and data row, built in init() and destroyed in
    // cleanup().
    std::unique_ptr<test::Form1Umgebung> m_u;
};

// Builds a new environment, with its own store, clock, dialog script, shell and sound recorder,
// before every test.
void TestForm1::init()
{
    m_u = std::make_unique<test::Form1Umgebung>();
}

// Fails any test that queued more scripted answers than the window asked questions, then tears
// down the environment.
void TestForm1::cleanup()
{
    QCOMPARE(m_u->dlg.offeneAntworten(), 0);
    m_u.reset();
}

std::unique_ptr<Form1> TestForm1::neu(const QString &startargument)
{
    return m_u->form(startargument);
}

// With an empty store, start-up asks nothing, sizes and places the window by default, writes the
// start marker and running-time keys, and defers loading the file named as the start argument.
void TestForm1::ersterStart()
{
    auto f = neu(QStringLiteral("/home/anna/brief.rtf"));
    QVERIFY(f->starten());
    QVERIFY(f->isVisible());
    QCOMPARE(m_u->dlg.protokoll().size(), 0);
    // The title hint appears on a first start; with a recent file the title is bare, as
    // startdatei() shows.
    QCOMPARE(f->windowTitle(), QStringLiteral("Kritzmappe3 - Tipp: Datei > ''Einstellungen'' aus Datei einlesen."));
    const double dpi = f->screen()->logicalDotsPerInch();
    // The default side is 12000 twips at 1440 twips per inch; at 96 dpi that is 12000*96/1440 =
    // 800 pixels.
    const int seite = qRound(12000 * dpi / 1440);
    QCOMPARE(f->size(), QSize(seite, seite));
    QCOMPARE(f->pos(), f->screen()->availableGeometry().topLeft());
    QCOMPARE(f->buch(), QString());
    QCOMPARE(f->startargument(), QStringLiteral("/home/anna/brief.rtf"));
    // The named file waits for the shown window.
    QVERIFY(m_u->geladen.isEmpty());
    QVERIFY(f->zwischenraumDatei().endsWith(QStringLiteral("/Kritzmappe3/Kritzmappe3_Zwischenraum.rtf")));
    // The start marker holds the standing clock's time in the short weekday-date-minute form.
    QCOMPARE(store().read(kOpt, QStringLiteral("Programm_gestartet")), QStringLiteral("Di 10.03.2026 09:30"));
    QCOMPARE(store().read(kOpt, QStringLiteral("Startzeit")), ZeitSpeichertext(m_u->uhr.jetzt()));
    QCOMPARE(store().read(kOpt, QStringLiteral("Laufzeitheute")), QStringLiteral("0"));
    QVERIFY(!store().read(kOpt, QStringLiteral("PfadProgramm")).isEmpty());
    QVERIFY(!f->fehlerLampeAn());
    QVERIFY(f->FehlermeldungEN().isEmpty());
    QCOMPARE(f->statusPanel(QStringLiteral("DATEI"))->text(), QStringLiteral("Noch ohne Datei"));
    QCOMPARE(f->statusPanel(QStringLiteral("UPDATE"))->toolTip(), QStringLiteral("Updateprüfung: "));
    QCOMPARE(f->statusPanel(QStringLiteral("UHR"))->text(), QStringLiteral("Di 10.03.2026 09:30:00"));
}

// A start marker left in the store by an earlier run means that run never ended cleanly; answering
// Abbrechen ends this start at once.
void TestForm1::neustartNachAbsturz_Abbrechen()
{
    store().write(kOpt, QStringLiteral("Programm_gestartet"), QStringLiteral("Mo 09.03.2026 22:10"));
    store().write(kOpt, QStringLiteral("FensterPositionEinschalten"), QStringLiteral("1"));
    // Queued before neu(), because the warning is asked inside starten().
    m_u->dlg.antworte(Antwort::Abbrechen);
    auto f = neu();
    QVERIFY(!f->starten());
    QVERIFY(!f->isVisible());
    const Frage q = m_u->dlg.letzteFrage();
    QCOMPARE(q.titel, QStringLiteral("Kritzmappe3 - neu starten"));
    QCOMPARE(q.zeilen, (QStringList{QStringLiteral("Hinweis:"), QString(),
                                    QStringLiteral("Das Programm läuft schon oder war vor dem Beenden abgestürzt? "),
                                    QStringLiteral("Mo 09.03.2026 22:10"), QStringLiteral("Das neue Programm-Fenster wird ROT markiert"),
                                    QString(), QStringLiteral("Tipp: ABBRECHEN. Das Programm nur einmal starten.")}));
    QCOMPARE(q.knoepfe, Knoepfe::OKAbbrechen);
    QCOMPARE(q.symbol, Symbol::Warnung);
    // The preselected button is the second one of the OK/Abbrechen pair.
    QCOMPARE(ScriptedDialoge::vorgabeIndex(q), 1);
    // The second window is marked with a red style sheet even though it is never shown.
    QVERIFY(f->styleSheet().contains(QStringLiteral("#ff0000")));
    // Ends at once: no shutdown, the marker stays, no running time written.
    QVERIFY(f->close());
    QCOMPARE(store().read(kOpt, QStringLiteral("Programm_gestartet")), QStringLiteral("Mo 09.03.2026 22:10"));
    QVERIFY(!store().contains(kOpt, QStringLiteral("Startzeit")));
    QCOMPARE(m_u->dlg.fragen().size(), 1);
}

// Answering OK to the restart warning keeps the red window running, logs the note in
// FehlermeldungEN and replaces the old marker with the current time.
void TestForm1::neustartNachAbsturz_OK()
{
    store().write(kOpt, QStringLiteral("Programm_gestartet"), QStringLiteral("Mo 09.03.2026 22:10"));
    // The saved position is not applied in this case.
    store().write(kOpt, QStringLiteral("FensterPositionEinschalten"), QStringLiteral("1"));
    store().write(kOpt, QStringLiteral("FensterPosLinks"), QStringLiteral("-1"));
    m_u->dlg.antworte(Antwort::OK);
    auto f = neu();
    QVERIFY(f->starten());
    // FensterPosLinks -1 would maximize the window (see fensterMaximiert), so the window not being
    // maximized proves the saved position was skipped.
    QVERIFY(!(f->windowState() & Qt::WindowMaximized));
    QVERIFY(f->styleSheet().contains(QStringLiteral("#ff0000")));
    QCOMPARE(f->FehlermeldungEN(),
             QStringLiteral("\nDas Programm läuft schon (oder war vor dem Beenden abgestürzt?) seit: Mo 09.03.2026 22:10"));
    QVERIFY(!f->fehlerLampeAn()); // no indicator for this note
    QCOMPARE(store().read(kOpt, QStringLiteral("Programm_gestartet")), QStringLiteral("Di 10.03.2026 09:30"));
}

// Rows give the stored start time of today's first run: the previous day, today in ISO form, today
// in the older dotted form, unreadable text, or no key at all.
void TestForm1::laufzeitNeuerTag_data()
{
    QTest::addColumn<QString>("startzeit");
    QTest::addColumn<qint64>("heute");
    QTest::newRow("neuer Tag") << QStringLiteral("2026-03-09T23:50:00") << qint64(0);
    QTest::newRow("gleicher Tag, ISO") << QStringLiteral("2026-03-10T07:00:00") << qint64(4000);
    QTest::newRow("gleicher Tag, alte Schreibweise") << QStringLiteral("10.03.2026 07:00:00") << qint64(4000);
    QTest::newRow("unlesbar") << QStringLiteral("gestern") << qint64(0);
    QTest::newRow("Vorgabe 0") << QString() << qint64(0);
}

// Only a start time on the same day keeps the stored daily total; every other case resets it to 0
// and rewrites Startzeit with the current time.
void TestForm1::laufzeitNeuerTag()
{
    QFETCH(QString, startzeit);
    QFETCH(qint64, heute);
    if (!startzeit.isEmpty())
        store().write(kOpt, QStringLiteral("Startzeit"), startzeit);
    // 4000 seconds is stored in every row, so a kept total can be told apart from a reset one.
    store().write(kOpt, QStringLiteral("Laufzeitheute"), QStringLiteral("4000"));
    auto f = neu();
    QVERIFY(f->starten());
    QCOMPARE(f->laufzeit().heute(), heute);
    if (heute == 0) {
        QCOMPARE(store().read(kOpt, QStringLiteral("Laufzeitheute")), QStringLiteral("0"));
        QCOMPARE(store().read(kOpt, QStringLiteral("Startzeit")), ZeitSpeichertext(m_u->uhr.jetzt()));
    } else {
        QCOMPARE(store().read(kOpt, QStringLiteral("Startzeit")), startzeit);
    }
}

// The help menu title shows today's running total, which is the stored 600 s = 00:10:00 plus time
// elapsed since start.
void TestForm1::laufzeitAnzeige()
{
    store().write(kOpt, QStringLiteral("Startzeit"), QStringLiteral("2026-03-10T07:00:00"));
    store().write(kOpt, QStringLiteral("Laufzeitheute"), QStringLiteral("600"));
    auto f = neu();
    QVERIFY(f->starten());
    QCOMPARE(f->hilfeMenue()->title(), QStringLiteral("?       Heute= 00:10:00"));
    // Advancing 3661 s gives a session of 01:01:01 and a day total of 600+3661 = 4261 s =
    // 01:11:01; the clock moves from 09:30 to 10:31.
    m_u->uhr.weiter(3661);
    f->Laufzeit_Tick();
    QCOMPARE(f->laufzeit().vergangen(), qint64(3661));
    QCOMPARE(f->hilfeMenue()->title(), QStringLiteral("?       Heute= 01:11:01"));
    // Every full minute the day's total is stored.
    QCOMPARE(store().read(kOpt, QStringLiteral("Laufzeitheute")), QStringLiteral("4261"));

    // Answer for the information box opened by the next menu entry.
    m_u->dlg.antworte(Antwort::OK);
    f->menueEintrag(QStringLiteral("Laufzeit-Info Heute="))->trigger();
    const Frage q = m_u->dlg.letzteFrage();
    // The box lists the current time, today's first start (the stored Startzeit), this start, the
    // session length and the day total, all from the numbers above.
    QCOMPARE(q.zeilen, (QStringList{QStringLiteral("10:31 Uhrzeit im Computer"), QString(), QStringLiteral("Erster Programmstart heute:"),
                                    QStringLiteral("07:00 Dienstag 10.03.2026"), QString(), QStringLiteral("Aktueller Programmstart heute:"),
                                    QStringLiteral("09:30 Dienstag 10.03.2026"), QStringLiteral("Laufzeit = 01:01:01"), QString(),
                                    QStringLiteral("Laufzeit heute insgesamt = 01:11:01")}));
    QCOMPARE(q.symbol, Symbol::Information);
    QCOMPARE(q.knoepfe, Knoepfe::OK);
}

// With saved positions switched on, a stored left edge of -1 starts the window maximized.
void TestForm1::fensterMaximiert()
{
    store().write(kOpt, QStringLiteral("FensterPositionEinschalten"), QStringLiteral("1"));
    store().write(kOpt, QStringLiteral("FensterPosLinks"), QStringLiteral("-1"));
    auto f = neu();
    QVERIFY(f->starten());
    QVERIFY(f->windowState() & Qt::WindowMaximized);
}

// Saving stores the size and position in twips, and the "einschalten" entry toggles between the
// saved place and the default one.
void TestForm1::fensterpositionSpeichernUndEinschalten()
{
    auto f = neu();
    QVERIFY(f->starten());
    const double dpi = f->screen()->logicalDotsPerInch();
    const QPoint ursprung = f->screen()->availableGeometry().topLeft();
    f->resize(300, 200);
    f->move(ursprung + QPoint(30, 20));
    f->menueEintrag(QStringLiteral("Fensterposition speichern"))->trigger();
    // 300 px at 96 dpi is 300*1440/96 = 4500 twips; the position uses the offset from the
    // available area's top-left corner.
    QCOMPARE(store().readNumber(kOpt, QStringLiteral("FensterPosRechts")), qRound64(300 * 1440 / dpi));
    QCOMPARE(store().readNumber(kOpt, QStringLiteral("FensterPosLinks")), qRound64(30 * 1440 / dpi));
    QCOMPARE(m_u->klang.gespielt().last(), QStringLiteral("standard"));

    // Switched off: the default place; "Gehe zu" switches on and goes there.
    f->resize(500, 500);
    // The first toggle switches positions on and applies the saved 300x200, replacing the 500x500
    // set just before.
    f->menueEintrag(QStringLiteral("Fensterposition einschalten"))->trigger();
    QCOMPARE(store().read(kOpt, QStringLiteral("FensterPositionEinschalten")), QStringLiteral("1"));
    QCOMPARE(f->size(), QSize(300, 200));
    f->menueEintrag(QStringLiteral("Fensterposition einschalten"))->trigger();
    QCOMPARE(store().read(kOpt, QStringLiteral("FensterPositionEinschalten")), QStringLiteral("0"));
    // Switched off, the window returns to the default width from the twip conversion.
    QCOMPARE(f->size().width(), qRound(12000 * dpi / 1440));
    // "Gehe zu" switches positions on again and restores both the saved size and the saved place.
    f->menueEintrag(QStringLiteral("Gehe zu Fensterposition"))->trigger();
    QCOMPARE(store().read(kOpt, QStringLiteral("FensterPositionEinschalten")), QStringLiteral("1"));
    QCOMPARE(f->size(), QSize(300, 200));
    QCOMPARE(f->pos(), ursprung + QPoint(30, 20));
}

// Rows: a fixed start file; an empty directory, which means the most recent file from Recent01;
// and a keypress during the wait, which cancels the load.
void TestForm1::startdatei_data()
{
    QTest::addColumn<QString>("verzeichnis");
    QTest::addColumn<bool>("eingabe");
    QTest::addColumn<QStringList>("geladen");
    QTest::newRow("feste Datei") << QStringLiteral("/home/anna/fest.rtf") << false << QStringList{QStringLiteral("/home/anna/fest.rtf")};
    QTest::newRow("zuletzt geöffnete") << QString() << false << QStringList{QStringLiteral("/home/anna/zuletzt.rtf")};
    QTest::newRow("Eingabe bricht ab") << QStringLiteral("/home/anna/fest.rtf") << true << QStringList{};
}

// The start file is loaded by a timer after the window is shown: the first tick only shows a wait
// message, and the load happens on a later tick.
void TestForm1::startdatei()
{
    QFETCH(QString, verzeichnis);
    QFETCH(bool, eingabe);
    QFETCH(QStringList, geladen);
    store().write(kOpt, QStringLiteral("Startdatei"), QStringLiteral("1"));
    store().write(kOpt, QStringLiteral("StartdateiVerzeichnis"), verzeichnis);
    store().write(QStringLiteral("Recent_Liste"), QStringLiteral("Recent01"), QStringLiteral("/home/anna/zuletzt.rtf"));
    auto f = neu();
    QVERIFY(f->starten());
    // The timer runs after starten(), and no file has been loaded yet.
    QVERIFY(f->startdateiTimerAktiv());
    // No hint when there is a recent file.
    QCOMPARE(f->windowTitle(), QStringLiteral("Kritzmappe3"));
    f->TimerStartdatei_Timer();
    QCOMPARE(f->Eingabefeld()->text(), QStringLiteral("Startdatei wird geladen. Bitte warten..."));
    QVERIFY(m_u->geladen.isEmpty());
    // A key typed into Text1 during the wait cancels the load; in that case nothing is loaded and
    // the input field is cleared.
    if (eingabe)
        QTest::keyClick(f->Text1(), Qt::Key_X);
    // The clock moves one second before the second tick.
    m_u->uhr.weiter(1);
    f->Laufzeit_Tick();
    f->TimerStartdatei_Timer();
    QVERIFY(!f->startdateiTimerAktiv());
    QCOMPARE(m_u->geladen, geladen);
    if (eingabe)
        QCOMPARE(f->Eingabefeld()->text(), QString());
}

// vorher is the Startdatei value before the menu opens; the queued answers must match the number
// of questions asked; startdatei and verzeichnis are the stored values expected afterwards.
void TestForm1::startdateiFragen_data()
{
    QTest::addColumn<QString>("vorher");       // "Startdatei"
    QTest::addColumn<QList<int>>("antworten");
    QTest::addColumn<QString>("startdatei");
    QTest::addColumn<QString>("verzeichnis");
    const QString fest = QStringLiteral("/home/anna/fest.rtf");
    // Abbrechen and Nein end after one question; Ja asks which file, and there Ja picks the most
    // recent file (empty directory), while Nein or Abbrechen keep the fixed path.
    QTest::newRow("Abbrechen") << QStringLiteral("1") << QList<int>{int(Antwort::Abbrechen)} << QStringLiteral("1") << fest;
    QTest::newRow("Nein schaltet aus") << QStringLiteral("1") << QList<int>{int(Antwort::Nein)} << QStringLiteral("0") << fest;
    QTest::newRow("Ja, zuletzt geöffnete") << QStringLiteral("0") << QList<int>{int(Antwort::Ja), int(Antwort::Ja)} << QStringLiteral("1") << QString();
    QTest::newRow("Ja, diese Datei behalten") << QStringLiteral("0") << QList<int>{int(Antwort::Ja), int(Antwort::Nein)} << QStringLiteral("1") << fest;
    QTest::newRow("Ja, dann Abbrechen") << QStringLiteral("0") << QList<int>{int(Antwort::Ja), int(Antwort::Abbrechen)} << QStringLiteral("1") << fest;
}

void TestForm1::startdateiFragen()
{
    QFETCH(QString, vorher);
    QFETCH(QList<int>, antworten);
    QFETCH(QString, startdatei);
    QFETCH(QString, verzeichnis);
    const QString fest = QStringLiteral("/home/anna/fest.rtf");
    store().write(kOpt, QStringLiteral("StartdateiVerzeichnis"), fest);
    store().write(QStringLiteral("Recent_Liste"), QStringLiteral("Recent01"), QStringLiteral("/home/anna/zuletzt.rtf"));
    auto f = neu();
    QVERIFY(f->starten());
    // Written after starten(), so only the menu dialog sees this row's value.
    store().write(kOpt, QStringLiteral("Startdatei"), vorher);
    for (int a : antworten)
        m_u->dlg.antworte(Antwort(a));
    f->menueEintrag(QStringLiteral("Startdatei..."))->trigger();
    const QList<Frage> fragen = m_u->dlg.fragen();
    QCOMPARE(fragen.size(), antworten.size());
    QCOMPARE(fragen[0].zeilen.value(2), vorher == QLatin1String("1")
                 ? QStringLiteral("Ja = EINSCHALTEN x       (weitere Auswahl...)")
                 : QStringLiteral("Ja = EINSCHALTEN       (weitere Auswahl...)"));
    QCOMPARE(fragen[0].zeilen.value(4), vorher == QLatin1String("1") ? QStringLiteral("Nein = AUSSCHALTEN") : QStringLiteral("Nein = AUSSCHALTEN x"));
    QCOMPARE(fragen[0].titel, QString());
    if (fragen.size() > 1) {
        // The second question names the most recent file as an example and the fixed file as the
        // alternative.
        QCOMPARE(fragen[1].zeilen, (QStringList{QStringLiteral("Welche Datei soll beim nächsten Start des Programms automatisch geöffnet werden?  "),
                                                QString(), QStringLiteral("Ja = Die ZULETZT geöffnete Datei beim Programmstart laden: "),
                                                QStringLiteral("Aktuelles Beispiel: "), QStringLiteral("/home/anna/zuletzt.rtf"), QString(),
                                                QStringLiteral("Nein = Immer diese Datei laden: "), fest}));
    }
    QCOMPARE(store().read(kOpt, QStringLiteral("Startdatei")), startdatei);
    QCOMPARE(store().read(kOpt, QStringLiteral("StartdateiVerzeichnis")), verzeichnis);
}

// A notes path that does not exist yet, inside a folder that does not exist either, is created as
// a small RTF file after OK, then opened through the shell.
void TestForm1::notizenLegtDateiAn()
{
    // The braces and spaces in the path test the RTF escaping and the creation of the missing
    // folder.
    const QString pfad = m_u->dir.filePath(QStringLiteral("Ordner {neu}/Kritzmappe3 Notizen.rft"));
    store().write(kOpt, QStringLiteral("Notizdatei"), pfad);
    auto f = neu();
    QVERIFY(f->starten());
    m_u->dlg.antworte(Antwort::OK);
    f->menueEintrag(QStringLiteral("Notizen"))->trigger();
    const Frage q = m_u->dlg.letzteFrage();
    QCOMPARE(q.titel, QStringLiteral("Kritzmappe3"));
    QCOMPARE(q.zeilen, (QStringList{QStringLiteral("Datei nicht gefunden. Neue Datei erstellen?"), pfad,
                                    QStringLiteral("Tipp: Datei verschoben, umbenannt oder gelöscht?"),
                                    QStringLiteral("Tipp: Siehe extern im Papierkorb oder Start>Suchen")}));
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray rtf = datei.readAll();
    QVERIFY(rtf.startsWith("{\\rtf1"));
    // RTF escapes braces as \{ and \}, so the path appears in the file text with backslashes
    // before them.
    QVERIFY(rtf.contains("Ordner \\{neu\\}/Kritzmappe3 Notizen.rft\\par"));
    QVERIFY(rtf.contains("Notizen bearbeiten und speichern.\\par"));
    // The shell records each open as the MIME type, a space, then the path.
    QCOMPARE(m_u->shell.geoeffnet, QStringList{QStringLiteral("application/rtf ") + pfad});
    QCOMPARE(m_u->klang.gespielt().last(), QStringLiteral("blubb"));

    // Second time: the file is there, no question.
    f->Notizen();
    // The file now exists, so the shell opens it a second time and no further question is added.
    QCOMPARE(m_u->shell.geoeffnet.size(), 2);
    QCOMPARE(m_u->dlg.fragen().size(), 1);
}

// Rows combine the answer to "Einstellung ändern?" with the file dialog's result; "-" means no
// file dialog, and "=" means the expected value is the standard path.
void TestForm1::kritzmappeOrdner_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("gewaehlt"); // file dialog answer; "-" = no dialog
    QTest::addColumn<QString>("erwartet"); // "Notizdatei" afterwards; "=" = standard
    QTest::addColumn<QString>("ton");
    QTest::newRow("Ja: Standard") << int(Antwort::Ja) << QStringLiteral("-") << QStringLiteral("=") << QStringLiteral("standard");
    QTest::newRow("Nein: Datei gewählt") << int(Antwort::Nein) << QStringLiteral("/home/anna/meine notizen.rft")
                                          << QStringLiteral("/home/anna/meine notizen.rft") << QStringLiteral("standard");
    // A cancelled file dialog returns an empty path, keeps the old value and plays "abgebrochen".
    QTest::newRow("Nein: Dialog abgebrochen") << int(Antwort::Nein) << QString() << QStringLiteral("/alt.rft") << QStringLiteral("abgebrochen");
    // Abbrechen plays no sound, so the expected sound is empty.
    QTest::newRow("Abbrechen") << int(Antwort::Abbrechen) << QStringLiteral("-") << QStringLiteral("/alt.rft") << QString();
}

// The notes-file question lists the current path and offers the standard path or a file choice,
// and its answer decides the stored Notizdatei and the sound played.
void TestForm1::kritzmappeOrdner()
{
    QFETCH(int, antwort);
    QFETCH(QString, gewaehlt);
    QFETCH(QString, erwartet);
    QFETCH(QString, ton);
    store().write(kOpt, QStringLiteral("Notizdatei"), QStringLiteral("/alt.rft"));
    auto f = neu();
    QVERIFY(f->starten());
    m_u->dlg.antworte(Antwort(antwort));
    // The file answer is queued only for rows that expect the file dialog.
    if (gewaehlt != QLatin1String("-"))
        m_u->dlg.dateiAntwort(gewaehlt);
    f->menueEintrag(QStringLiteral("Kritzmappe Ordner..."))->trigger();
    const QString standard = Dokumentenordner() + QStringLiteral("Kritzmappe3 Notizen.rft");
    const Frage q = m_u->dlg.fragen().first();
    QCOMPARE(q.titel, QStringLiteral("Kritzmappe3 - Datei für Kritzmappe"));
    QCOMPARE(q.zeilen, (QStringList{QStringLiteral("/alt.rft"), QStringLiteral("Einstellung ändern?"),
                                    QStringLiteral("Ja  = Standard-Einstellung (") + standard + QStringLiteral(")"),
                                    QStringLiteral("Nein = Datei wählen...")}));
    if (gewaehlt != QLatin1String("-")) {
        // The file dialog is the last entry in the protocol and is opened with three filters, the
        // first one preselected.
        const DateiFrage d = m_u->dlg.protokoll().last().datei;
        QCOMPARE(d.titel, QStringLiteral("Eine Datei für Kritzmappe auswählen... "));
        QCOMPARE(d.filter.size(), 3);
        QCOMPARE(d.filterIndex, 0);
    }
    QCOMPARE(store().read(kOpt, QStringLiteral("Notizdatei")), erwartet == QLatin1String("=") ? standard : erwartet);
    // An empty sound list maps to an empty string, so the Abbrechen row can be compared without
    // calling last() on an empty list.
    QCOMPARE(m_u->klang.gespielt().isEmpty() ? QString() : m_u->klang.gespielt().last(), ton);
}

// The error lamp starts with no pixmap; the first Fehlerliste entry lights it and adds a
// time-stamped line.
void TestForm1::fehlerlisteLampe()
{
    auto f = neu();
    QVERIFY(f->starten());
    QVERIFY(f->statusPanel(QStringLiteral("FEHLER"))->pixmap().isNull());
    f->Fehlerliste(QStringLiteral("2 = Datei nicht gefunden, Datei laden /x.rtf"));
    QVERIFY(f->fehlerLampeAn());
    QVERIFY(!f->statusPanel(QStringLiteral("FEHLER"))->pixmap().isNull());
    // Each entry is written as the ISO date, the weekday, the time, two spaces, the message and a
    // newline.
    QCOMPARE(f->FehlermeldungEN(), QStringLiteral("2026-03-10 Di 09:30:00  2 = Datei nicht gefunden, Datei laden /x.rtf\n"));
}

// A changed text with no document file is closed with "Nein" to saving; no "~.bak" may appear
// anywhere, and the exit is recorded as clean.
void TestForm1::beendenOhneBuchKeinBak()
{
    auto f = neu();
    QVERIFY(f->starten());
    f->setText1veraendert(true);
    QVERIFY(f->buch().isEmpty());
    m_u->dlg.antworte(Antwort::Nein);      // Vor dem Verlassen speichern?
    // The shutdown also asks about the start-menu entry; Abbrechen declines it.
    m_u->dlg.antworte(Antwort::Abbrechen); // no start-menu entry
    const QString alt = QDir::currentPath();
    // The working directory is switched to the temporary folder so that a relatively named "~.bak"
    // would land there; the old directory is restored right after close().
    QDir::setCurrent(m_u->dir.path());
    m_u->uhr.weiter(125);
    QVERIFY(f->close());
    QDir::setCurrent(alt);
    QCOMPARE(m_u->dlg.fragen().first().zeilen.last(), QStringLiteral("Vor dem Verlassen speichern?"));
    QCOMPARE(m_u->dlg.fragen().first().titel, QStringLiteral("Kritzmappe3 - Text"));
    // The search covers subfolders and hidden files.
    QDirIterator it(m_u->dir.path(), {QStringLiteral("*~.bak")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QVERIFY(!it.hasNext());
    QVERIFY(!QFile::exists(m_u->dir.filePath(QStringLiteral("~.bak"))));
    // Clean exit.
    QCOMPARE(store().read(kOpt, QStringLiteral("Programm_gestartet"), QStringLiteral("?")), QString());
    // The stored daily total is the 125 s the clock advanced.
    QCOMPARE(store().read(kOpt, QStringLiteral("Laufzeitheute")), QStringLiteral("125"));
    QCOMPARE(m_u->klang.gespielt().last(), QStringLiteral("standard"));
}

// Abbrechen on the save question refuses the close: the window stays visible and the start marker
// stays set.
void TestForm1::beendenAbbrechenBleibtOffen()
{
    auto f = neu();
    QVERIFY(f->starten());
    f->setText1veraendert(true);
    m_u->dlg.antworte(Antwort::Abbrechen); // Vor dem Verlassen speichern?
    QVERIFY(!f->close());
    QVERIFY(f->isVisible());
    QCOMPARE(m_u->dlg.fragen().size(), 1);
    QVERIFY(!store().read(kOpt, QStringLiteral("Programm_gestartet")).isEmpty());
}

// With wipe-on-exit set, Nein on the reset question deletes every entry, but the wipe flag itself
// survives.
void TestForm1::beendenLoeschtEinstellungen()
{
    store().write(QStringLiteral("Recent_Liste"), QStringLiteral("Recent01"), QStringLiteral("/home/anna/a.rtf"));
    store().write(kOpt, QStringLiteral("Design"), QStringLiteral("5"));
    store().write(kOpt, QStringLiteral("EinstellungenimPCbeimBeendenLoeschen"), QStringLiteral("1"));
    auto f = neu();
    QVERIFY(f->starten());
    m_u->dlg.antworte(Antwort::Abbrechen); // Speichern?
    // The second question offers to keep the old settings (Ja) or delete all entries (Nein).
    m_u->dlg.antworte(Antwort::Nein);      // Werte zurücksetzen: delete all
    m_u->dlg.antworte(Antwort::Abbrechen); // start-menu entry
    QVERIFY(f->beenden());
    // Question 0 is the save question and question 1 is the reset question.
    const Frage wipe = m_u->dlg.fragen().at(1);
    QCOMPARE(wipe.titel, QStringLiteral("Kritzmappe3 - Werte zurücksetzen"));
    QCOMPARE(wipe.zeilen.value(4), QStringLiteral("             (Alte Einstellungen einlesen)"));
    QCOMPARE(wipe.zeilen.last(), QStringLiteral("Nein = Alle Einträge löschen (Neuzustand)"));
    QVERIFY(store().list(QStringLiteral("Recent_Liste")).isEmpty());
    QVERIFY(!store().contains(kOpt, QStringLiteral("Design")));
    QCOMPARE(store().read(kOpt, QStringLiteral("EinstellungenimPCbeimBeendenLoeschen")), QStringLiteral("1"));
}

// Without a start-menu entry, the shutdown offers to create one; OK writes a desktop file that
// points to this executable and the program folder.
void TestForm1::programmeintragWirdAngelegt()
{
    auto f = neu();
    QVERIFY(f->starten());
    m_u->dlg.antworte(Antwort::Abbrechen); // Speichern?
    m_u->dlg.antworte(Antwort::OK);        // Programm merken?
    QVERIFY(f->beenden());
    // Unchanged and never saved: "Speichern?" with an empty path line.
    const Frage speichern = m_u->dlg.fragen().first();
    QCOMPARE(speichern.zeilen, (QStringList{QString(), QString(), QStringLiteral("Datei nicht gefunden. Neu, gelöscht, verschoben, umbenannt?"),
                                            QString(), QStringLiteral("Speichern?")}));
    QCOMPARE(speichern.knoepfe, Knoepfe::OKAbbrechen);
    // The preselected button is the second one, Abbrechen.
    QCOMPARE(ScriptedDialoge::vorgabeIndex(speichern), 1);
    const Frage q = m_u->dlg.letzteFrage();
    QCOMPARE(q.titel, QStringLiteral("Kritzmappe3"));
    QCOMPARE(q.zeilen, (QStringList{QStringLiteral("Der Eintrag in der Software-Liste fehlt. Siehe in '' >Start > Programme''."),
                                    QString(), QStringLiteral("Programm merken?")}));
    // The entry is written into the Programs special folder.
    const QString datei = Sonderordner(QStringLiteral("Programs")) + QStringLiteral("Kritzmappe3.desktop");
    QVERIFY2(QFile::exists(datei), qPrintable(datei));
    QFile d(datei);
    QVERIFY(d.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(d.readAll());
    QVERIFY(text.contains(QStringLiteral("Exec=") + QCoreApplication::applicationFilePath()));
    QVERIFY(text.contains(QStringLiteral("Path=") + Programmordner()));
    QVERIFY(m_u->klang.gespielt().contains(QStringLiteral("blubb")));

    // The next shutdown finds it and does not ask.
    m_u->dlg.leeren();
    // A second window in the same environment finds the entry already present.
    auto g = neu();
    QVERIFY(g->starten());
    m_u->dlg.antworte(Antwort::Abbrechen); // Speichern?
    QVERIFY(g->beenden());
    // Only the save question is asked this time.
    QCOMPARE(m_u->dlg.fragen().size(), 1);
}

// Rows: SIGTERM with a loaded document, and SIGHUP with an unsaved text that has no file.
void TestForm1::beendenDurchSignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("mitDatei");
    QTest::newRow("SIGTERM, Dokument mit Datei") << int(SIGTERM) << true;
    QTest::newRow("SIGHUP, Text ohne Datei") << int(SIGHUP) << false;
}

// The desktop ends the program: nothing is asked, the unsaved text is kept
// ("~.bak" beside a document, the recovery file always), the scratch pad and
// the running time are written, and the next start shows no crash warning.
void TestForm1::beendenDurchSignal()
{
    QFETCH(int, signal);
    QFETCH(bool, mitDatei);
    // The same true second argument is passed in startargumentNachDemZeigen.
    auto f = m_u->form(QString(), true);
    QVERIFY(f->starten());
    // Writes a small RTF file into the test folder and returns its path.
    const QString brief = m_u->datei(QStringLiteral("brief.rtf"), "{\\rtf1\\ansi Hallo\\par}");
    if (mitDatei)
        f->Dateiladen(brief);
    f->Text1()->moveCursor(QTextCursor::End);
    // Typing through the widget sets the changed flag, which the signal shutdown must preserve.
    QTest::keyClicks(f->Text1(), QStringLiteral(" Welt"));
    QVERIFY(f->text1veraendert());
    f->seiten()->text1c()->setText(QStringLiteral("Notiz im Zwischenraum"));
    m_u->uhr.weiter(125);
    m_u->fragenVergessen();

    ::raise(signal);
    // The signal is handled through the event loop, so the test waits for the start marker to
    // become empty; read with the default "?", an empty result means the key is still there but
    // blank.
    QTRY_COMPARE(store().read(kOpt, QStringLiteral("Programm_gestartet"), QStringLiteral("?")), QString());
    QCOMPARE(m_u->dlg.protokoll().size(), 0);
    QVERIFY(!f->isVisible());
    QCOMPARE(store().read(kOpt, QStringLiteral("Laufzeitheute")), QStringLiteral("125"));
    QVERIFY(lesen(f->zwischenraumDatei()).contains("Notiz im Zwischenraum"));
    if (mitDatei)
        QVERIFY(lesen(BakPfad(brief)).contains("Welt"));
    // Without a document there must be no "~.bak"; with one, the line before has already checked
    // its content.
    QVERIFY(!QFile::exists(BakPfad(brief)) || mitDatei);
    // The recovery file in the temporary folder holds the typed text and names the document, or
    // nothing when there is no file.
    const WiederherstellungsFund fund = Wiederherstellung::finden(EchtesDateisystem(), TempOrdner());
    QVERIFY(fund.vorhanden());
    QVERIFY(lesen(fund.rtfPfad).contains("Welt"));
    QCOMPARE(fund.dokument, mitDatei ? brief : QString());
    // A second signal while ending changes nothing.
    ::raise(signal);
    // Lets any handling of the second signal run before the marker is checked again.
    QCoreApplication::processEvents();
    QCOMPARE(store().read(kOpt, QStringLiteral("Programm_gestartet"), QStringLiteral("?")), QString());
}

// Rows: the file named on the command line exists, or its path is missing.
void TestForm1::startargumentNachDemZeigen_data()
{
    QTest::addColumn<bool>("vorhanden");
    QTest::newRow("Datei vorhanden") << true;
    QTest::newRow("Pfad fehlt") << false;
}

// A file named on the command line is loaded once the window is on the
// screen; a missing one is reported over the shown window.
void TestForm1::startargumentNachDemZeigen()
{
    // The missing path points into the test folder but no file is written there.
    QFETCH(bool, vorhanden);
    const QString pfad = vorhanden ? m_u->datei(QStringLiteral("start.rtf"), "{\\rtf1\\ansi Startdatei\\par}")
                                   : m_u->dir.filePath(QStringLiteral("fehlt.rtf"));
    // A separate script records whether the window was visible when each question came; any
    // unexpected question fails the test.
    SichtbarProtokoll dlg;
    dlg.setUnerwartetHandler([](const QString &t) { QFAIL(qPrintable(t)); });
    auto f = m_u->form(pfad, true);
    f->setDialoge(&dlg);
    // Set before starten() so the very first question is already recorded correctly.
    dlg.fenster = f.get();
    // The only expected question is "Datei nicht gefunden", and Abbrechen declines opening the
    // folder.
    if (!vorhanden)
        dlg.antworte(Antwort::Abbrechen); // Datei nicht gefunden. Ordner öffnen?
    QVERIFY(f->starten());
    QVERIFY(f->isVisible());
    QCOMPARE(f->buch(), QString());
    QVERIFY(dlg.protokoll().isEmpty());
    QVERIFY(f->startdateiTimerAktiv());
    // Waits for the start-file timer to fire through the event loop after the window is shown.
    QTRY_VERIFY(!f->startdateiTimerAktiv());
    if (vorhanden) {
        QCOMPARE(f->buch(), pfad);
        QVERIFY(f->Text1()->toPlainText().contains(QStringLiteral("Startdatei")));
    } else {
        QCOMPARE(dlg.fragen().size(), 1);
        QVERIFY(dlg.letzteFrage().zeilen.contains(QStringLiteral("Datei nicht gefunden.")));
        // Exactly one question, asked while the window was visible.
        QCOMPARE(dlg.sichtbar, QList<bool>{true});
    }
    QCOMPARE(dlg.offeneAntworten(), 0);
    // Hands dialogs back to the shared script, whose leftover answers cleanup() checks.
    f->setDialoge(&m_u->dlg);
}

// Rows: the wipe flag set or not, the answer to the reset question (-1 means none is queued), and
// how many settings-file writes the shutdown makes.
void TestForm1::keineEinstellungsdateiNachLoeschen_data()
{
    QTest::addColumn<QString>("loeschen");   // "EinstellungenimPCbeimBeendenLoeschen"
    QTest::addColumn<int>("antwort");        // the wipe question's answer
    QTest::addColumn<int>("geschrieben");    // settings files written by the shutdown
    QTest::newRow("Nein löscht: keine Datei") << QStringLiteral("1") << int(Antwort::Nein) << 0;
    QTest::newRow("Ja behält: vor dem Update") << QStringLiteral("1") << int(Antwort::Ja) << 1;
    QTest::newRow("ohne Löschen: wöchentlich und vor dem Update") << QStringLiteral("0") << -1 << 2;
}

// The shutdown's wipe leaves the settings file alone: written after the
// wipe it would replace the user's kept settings with an empty store.
void TestForm1::keineEinstellungsdateiNachLoeschen()
{
    // Deleting leaves 0 writes; keeping leaves 1; without the flag there are 2 writes and no reset
    // question.
    QFETCH(QString, loeschen);
    QFETCH(int, antwort);
    QFETCH(int, geschrieben);
    store().write(kOpt, QStringLiteral("EinstellungenimPCbeimBeendenLoeschen"), loeschen);
    // The start-menu entry is there: the shutdown does not ask for it.
    QDir().mkpath(Sonderordner(QStringLiteral("Programs")));
    // An empty file is enough for the shutdown to find the start-menu entry.
    QFile eintrag(Sonderordner(QStringLiteral("Programs")) + QStringLiteral("Kritzmappe3.desktop"));
    QVERIFY(eintrag.open(QIODevice::WriteOnly));
    eintrag.close();
    auto f = neu();
    int schreibvorgaenge = 0;
    // The injected writer counts writes instead of writing a file, and returns true as success.
    f->setEinstellungsdateiSchreiber([&] {
        ++schreibvorgaenge;
        return true;
    });
    QVERIFY(f->starten());
    m_u->dlg.antworte(Antwort::Abbrechen); // Speichern?
    // A reset answer is queued only when the row asks the reset question.
    if (antwort >= 0)
        m_u->dlg.antworte(Antwort(antwort)); // Werte zurücksetzen
    QVERIFY(f->beenden());
    QCOMPARE(schreibvorgaenge, geschrieben);
    // Removes the entry so later tests find it missing again.
    QFile::remove(eintrag.fileName());
}

KM_GUI_TEST_MAIN(TestForm1)
#include "tst_form1.moc"
