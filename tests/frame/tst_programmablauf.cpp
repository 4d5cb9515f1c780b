// The start-up and the shutdown of the program without a window: a fake
// ProgrammFenster records what the sequences ask of the window, the
// questions are answered by the script, the clock stands still until the
// test moves it, the settings live in a temporary folder.

#include "testmain.h"

#include "app/laufzeit.h"
#include "app/programmende.h"
#include "app/programmfenster.h"
#include "app/programmstart.h"
#include "app/programmzustand.h"
#include "app/startdatei.h"
#include "base/datumformat.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "platform/dialogeskript.h"
#include "platform/shell.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace km;

namespace {

const QString kOpt = QStringLiteral("Optionen");

// The window as the sequences see it; every call is noted by name.
class FensterAttrappe : public ProgrammFenster
{
public:
    FensterAttrappe(SettingsStore &s, const Uhr &u, Dialoge &d) : m_store(s), m_uhr(u), m_dialoge(d) {}

    QStringList aufrufe;
    QString dokument;
    bool veraendert = false;
    bool speichernGelingt = true;
    QStringList wiederherstellung;      // the hint lines of a found recovery file
    QString fehlerText;                 // what fehlerAnhaengen() added
    QStringList fehler;                 // entries of the error list
    QString hilfeTitel;
    bool laufzeitTimerAn = false;
    bool startdateiTimerAn = false;
    int einstellungsdateien = 0;        // settings files written

    SettingsStore &store() override { return m_store; }
    const Uhr &uhr() const override { return m_uhr; }
    Dialoge &dialoge() override { return m_dialoge; }
    Shell &shell() override { return m_shell; }
    void Fehlerliste(const QString &meldung) override { fehler << meldung; }
    void fehlerAnhaengen(const QString &text) override { fehlerText += text; }
    void Schalterton(const QString &ton) override { aufrufe << QStringLiteral("Ton ") + ton; }
    QString buch() const override { return dokument; }
    bool text1veraendert() const override { return veraendert; }

    void fensterVerbergen() override { aufrufe << QStringLiteral("verbergen"); }
    void dateienSetzen(const Programmdateien &) override {}
    void seitenVorbereiten(bool) override {}
    void dokumentLeeren() override { dokument.clear(); }
    QStringList wiederherstellungSuchen() override { return wiederherstellung; }
    bool wiederherstellungVorhanden() const override { return !wiederherstellung.isEmpty(); }
    void wiederherstellungAnbieten() override { aufrufe << QStringLiteral("Wiederherstellung anbieten"); }
    void fensterPlatzieren(int) override { aufrufe << QStringLiteral("platzieren"); }
    void fensterRotMarkieren() override { aufrufe << QStringLiteral("rot"); }
    void speicheranzeigeLeeren() override {}
    void updateTippSetzen(const QString &) override {}
    void fensterZeigen() override { aufrufe << QStringLiteral("zeigen"); }
    bool fensterAufDemSchirm() const override { return true; }
    void eingabeBereit() override {}
    QString eingabefeldText() const override { return QString(); }
    void Eingabefeld_setzen(const QString &) override {}
    void titelSetzen(const QString &) override {}
    void Dateiladen(const QString &pfad) override { aufrufe << QStringLiteral("laden ") + pfad; }
    void laufzeitTimer(bool an) override { laufzeitTimerAn = an; }
    void startdateiTimer(bool an) override { startdateiTimerAn = an; }
    bool startdateiTimerAktiv() const override { return startdateiTimerAn; }
    void laufzeitZeigen(const QString &titel, const QString &) override { hilfeTitel = titel; }

    void Umschalten(Seite seite) override { aufrufe << QStringLiteral("Seite %1").arg(int(seite)); }
    void speichernUnter() override { aufrufe << QStringLiteral("speichern unter"); }
    bool speichernBeimBeenden() override
    {
        aufrufe << QStringLiteral("speichern");
        return speichernGelingt;
    }
    void sicherungBeimBeenden() override { aufrufe << QStringLiteral("Sicherung"); }
    void ungesichertesBewahren() override { aufrufe << QStringLiteral("bewahren"); }
    void wiederherstellungEntfernen() override { aufrufe << QStringLiteral("Wiederherstellung entfernen"); }
    bool einstellungenAusDateiLesen() override
    {
        aufrufe << QStringLiteral("Einstellungen einlesen");
        return true;
    }
    void webseitenListeEntfernen() override {}
    void zwischenraumSpeichern() override { aufrufe << QStringLiteral("Zwischenraum"); }
    void updatePruefen() override {}
    void andereFensterSchliessen() override {}

private:
    SettingsStore &m_store;
    const Uhr &m_uhr;
    Dialoge &m_dialoge;
    Shell m_shell;
};

// One run of the program: the sequences on one store, clock and script.
struct Lauf
{
    Lauf(SettingsStore &store, TestUhr &uhr, ScriptedDialoge &dlg)
        : fenster(store, uhr, dlg), laufzeit(store, uhr), startdatei(fenster, laufzeit),
          start(fenster, zustand, laufzeit, startdatei), ende(fenster, zustand, laufzeit)
    {
        ende.setEinstellungsdateiSchreiber([this] {
            ++fenster.einstellungsdateien;
            return true;
        });
    }
    FensterAttrappe fenster;
    Programmzustand zustand;
    Laufzeit laufzeit;
    Startdatei startdatei;
    Programmstart start;
    Programmende ende;
};

} // namespace

class TestProgrammablauf : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void einzelstart_data();
    void einzelstart();
    void laufzeitUeberTageswechsel();
    void beendenMitUngespeichertemText_data();
    void beendenMitUngespeichertemText();
    void einstellungenLoeschen_data();
    void einstellungenLoeschen();
    void beendenOhneFragenLoeschtDieAbsturzmarke();

private:
    // Answers "Programm merken?" in advance: the program entry is there.
    void programmeintragAnlegen();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<TestUhr> m_uhr;
    std::unique_ptr<ScriptedDialoge> m_dlg;
};

void TestProgrammablauf::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<SettingsStore>(m_dir->filePath(QStringLiteral("Kritzmappe3.sqlite")));
    m_uhr = std::make_unique<TestUhr>(QDateTime(QDate(2026, 3, 10), QTime(9, 30, 0)));
    m_dlg = std::make_unique<ScriptedDialoge>();
    m_dlg->setUnerwartetHandler([](const QString &t) { QTest::qFail(qPrintable(t), __FILE__, __LINE__); });
    programmeintragAnlegen();
}

void TestProgrammablauf::cleanup()
{
    QCOMPARE(m_dlg->offeneAntworten(), 0);
    m_dlg.reset();
    m_store.reset();
    m_dir.reset();
}

void TestProgrammablauf::programmeintragAnlegen()
{
    const QString ordner = Sonderordner(QStringLiteral("Programs"));
    QDir().mkpath(ordner);
    QFile eintrag(ordner + QStringLiteral("Kritzmappe3.desktop"));
    QVERIFY(eintrag.open(QIODevice::WriteOnly));
}

void TestProgrammablauf::einzelstart_data()
{
    QTest::addColumn<QString>("marke");          // "Programm_gestartet" before the start
    QTest::addColumn<QStringList>("hinweis");    // lines about a recovery file
    QTest::addColumn<int>("antwort");            // -1: no question expected
    QTest::addColumn<bool>("laeuft");
    const QString marke = QStringLiteral("Mo 09.03.2026 22:10");
    const QStringList hinweis{QStringLiteral("Ungesicherter Text vom 09.03.2026 22:09 wird angeboten.")};
    QTest::newRow("erster Start") << QString() << QStringList() << -1 << true;
    QTest::newRow("Absturz: OK") << marke << QStringList() << int(Antwort::OK) << true;
    QTest::newRow("Absturz: Abbrechen") << marke << QStringList() << int(Antwort::Abbrechen) << false;
    QTest::newRow("Absturz mit ungesichertem Text") << marke << hinweis << int(Antwort::OK) << true;
}

// A set start flag means a second copy or a crash: the warning with its red
// window; Abbrechen ends the program at once and leaves the flag alone.
void TestProgrammablauf::einzelstart()
{
    QFETCH(QString, marke);
    QFETCH(QStringList, hinweis);
    QFETCH(int, antwort);
    QFETCH(bool, laeuft);
    if (!marke.isEmpty())
        m_store->write(kOpt, QStringLiteral("Programm_gestartet"), marke);
    if (antwort >= 0)
        m_dlg->antworte(Antwort(antwort));
    Lauf l(*m_store, *m_uhr, *m_dlg);
    l.fenster.wiederherstellung = hinweis;

    QCOMPARE(l.start.starten(QString()), laeuft);
    QCOMPARE(l.fenster.aufrufe.contains(QStringLiteral("rot")), !marke.isEmpty());
    QCOMPARE(l.fenster.aufrufe.contains(QStringLiteral("platzieren")), marke.isEmpty());
    QCOMPARE(l.fenster.aufrufe.contains(QStringLiteral("zeigen")), laeuft);
    QCOMPARE(l.fenster.aufrufe.contains(QStringLiteral("Wiederherstellung anbieten")), laeuft && !hinweis.isEmpty());
    QCOMPARE(l.fenster.laufzeitTimerAn, laeuft);
    if (antwort >= 0) {
        const Frage q = m_dlg->letzteFrage();
        QCOMPARE(q.titel, QStringLiteral("Kritzmappe3 - neu starten"));
        QCOMPARE(q.zeilen.value(3), marke);
        QCOMPARE(q.zeilen.mid(7), hinweis.isEmpty() ? QStringList() : QStringList{QString()} + hinweis);
        QCOMPARE(q.knoepfe, Knoepfe::OKAbbrechen);
    } else {
        QVERIFY(m_dlg->protokoll().isEmpty());
    }
    QCOMPARE(l.fenster.fehlerText.isEmpty(), !(laeuft && !marke.isEmpty()));
    QCOMPARE(m_store->read(kOpt, QStringLiteral("Programm_gestartet")), laeuft ? QStringLiteral("Di 10.03.2026 09:30") : marke);
    QCOMPARE(m_store->contains(kOpt, QStringLiteral("Startzeit")), laeuft);
    QVERIFY(l.fenster.fehler.isEmpty());

    // A second start changes nothing; the end after Abbrechen asks nothing
    // and leaves the flag for the copy that runs.
    QCOMPARE(l.start.starten(QString()), laeuft);
    if (!laeuft) {
        QVERIFY(l.ende.beenden());
        QVERIFY(!l.ende.beendenOhneFragen());
        QCOMPARE(m_store->read(kOpt, QStringLiteral("Programm_gestartet")), marke);
    }
}

// The day's total runs on over midnight until the program ends; the first
// start of the new day begins it at 0.
void TestProgrammablauf::laufzeitUeberTageswechsel()
{
    m_store->write(kOpt, QStringLiteral("Startzeit"), QStringLiteral("2026-03-10T08:00:00"));
    m_store->write(kOpt, QStringLiteral("Laufzeitheute"), QStringLiteral("600"));
    m_uhr->setzen(QDateTime(QDate(2026, 3, 10), QTime(23, 59, 0)));
    {
        Lauf l(*m_store, *m_uhr, *m_dlg);
        QVERIFY(l.start.starten(QString()));
        QCOMPARE(l.laufzeit.heute(), qint64(600));
        QCOMPARE(l.fenster.hilfeTitel, QStringLiteral("?       Heute= 00:10:00"));
        m_uhr->weiter(30);
        l.laufzeit.tick();
        QCOMPARE(m_store->read(kOpt, QStringLiteral("Laufzeitheute")), QStringLiteral("600")); // not a full minute yet
        m_uhr->weiter(90);                                                                     // 00:01 on the next day
        l.laufzeit.tick();
        QCOMPARE(m_store->read(kOpt, QStringLiteral("Laufzeitheute")), QStringLiteral("720"));
        QCOMPARE(l.laufzeit.heuteText(), QStringLiteral("00:12:00"));
        m_uhr->weiter(45);
        l.fenster.dokument = m_dir->filePath(QStringLiteral("Kritzmappe3.sqlite")); // an existing file: no "Speichern?"
        QVERIFY(l.ende.beenden());
        QCOMPARE(m_store->read(kOpt, QStringLiteral("Laufzeitheute")), QStringLiteral("765"));
        QCOMPARE(l.fenster.hilfeTitel, QStringLiteral("?       Heute= 00:12:45"));
    }
    m_uhr->weiter(240);
    Lauf neu(*m_store, *m_uhr, *m_dlg);
    QVERIFY(neu.start.starten(QString()));
    QCOMPARE(neu.laufzeit.heute(), qint64(0));
    QCOMPARE(m_store->read(kOpt, QStringLiteral("Laufzeitheute")), QStringLiteral("0"));
    QCOMPARE(m_store->read(kOpt, QStringLiteral("Startzeit")), ZeitSpeichertext(m_uhr->jetzt()));
    const Frage info = neu.laufzeit.infoFrage();
    QCOMPARE(info.zeilen.value(3), QStringLiteral("00:05 Mittwoch 11.03.2026"));
    QCOMPARE(info.zeilen.last(), QStringLiteral("Laufzeit heute insgesamt = 00:00:00"));
}

void TestProgrammablauf::beendenMitUngespeichertemText_data()
{
    QTest::addColumn<QString>("dokument");
    QTest::addColumn<int>("antwort");            // "Vor dem Verlassen speichern?"
    QTest::addColumn<bool>("speichernGelingt");
    QTest::addColumn<bool>("beendet");
    QTest::addColumn<QStringList>("schritte");   // what the window was asked to do with the document
    const QString brief = QStringLiteral("/home/anna/brief.rtf");
    QTest::newRow("Ja: gespeichert, Sicherung") << brief << int(Antwort::Ja) << true << true
                                                << QStringList{QStringLiteral("speichern"), QStringLiteral("Sicherung")};
    QTest::newRow("Ja: Speichern misslingt") << brief << int(Antwort::Ja) << false << false << QStringList{QStringLiteral("speichern")};
    QTest::newRow("Nein: nur die Sicherung") << brief << int(Antwort::Nein) << true << true << QStringList{QStringLiteral("Sicherung")};
    QTest::newRow("Nein ohne Dokument: keine Sicherung") << QString() << int(Antwort::Nein) << true << true << QStringList();
    QTest::newRow("Abbrechen") << brief << int(Antwort::Abbrechen) << true << false << QStringList();
}

// The closing question for changed text; a cancelled end keeps the start
// flag and the timers, a finished one clears both.
void TestProgrammablauf::beendenMitUngespeichertemText()
{
    QFETCH(QString, dokument);
    QFETCH(int, antwort);
    QFETCH(bool, speichernGelingt);
    QFETCH(bool, beendet);
    QFETCH(QStringList, schritte);
    Lauf l(*m_store, *m_uhr, *m_dlg);
    QVERIFY(l.start.starten(QString()));
    l.fenster.dokument = dokument;
    l.fenster.veraendert = true;
    l.fenster.speichernGelingt = speichernGelingt;
    l.fenster.aufrufe.clear();
    m_dlg->antworte(Antwort(antwort));

    QCOMPARE(l.ende.beenden(), beendet);
    const Frage q = m_dlg->letzteFrage();
    QCOMPARE(q.titel, QStringLiteral("Kritzmappe3 - Text"));
    QCOMPARE(q.zeilen.first(), dokument);
    QCOMPARE(q.knoepfe, Knoepfe::JaNeinAbbrechen);
    QStringList getan;
    for (const QString &a : l.fenster.aufrufe)
        if (a == QLatin1String("speichern") || a == QLatin1String("Sicherung"))
            getan << a;
    QCOMPARE(getan, schritte);
    QCOMPARE(m_store->read(kOpt, QStringLiteral("Programm_gestartet")).isEmpty(), beendet);
    QCOMPARE(l.fenster.laufzeitTimerAn, !beendet);
    QCOMPARE(l.fenster.aufrufe.contains(QStringLiteral("Wiederherstellung entfernen")), beendet);
    // The weekly settings file and the one before the update check come
    // with a finished end only.
    QCOMPARE(l.fenster.einstellungsdateien, beendet ? 2 : 0);
}

void TestProgrammablauf::einstellungenLoeschen_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("beendet");
    QTest::addColumn<bool>("geloescht");
    QTest::addColumn<QString>("schalter");       // "EinstellungenimPCbeimBeendenLoeschen" afterwards
    QTest::newRow("Ja: alte Einstellungen einlesen") << int(Antwort::Ja) << true << false << QStringLiteral("0");
    QTest::newRow("Nein: alles löschen") << int(Antwort::Nein) << true << true << QStringLiteral("1");
    QTest::newRow("Abbrechen") << int(Antwort::Abbrechen) << false << false << QStringLiteral("1");
}

// "Werte zurücksetzen": the settings page is shown for the question; after
// the wipe no settings file replaces the user's kept one.
void TestProgrammablauf::einstellungenLoeschen()
{
    QFETCH(int, antwort);
    QFETCH(bool, beendet);
    QFETCH(bool, geloescht);
    QFETCH(QString, schalter);
    m_store->write(kOpt, QStringLiteral("EinstellungenimPCbeimBeendenLoeschen"), QStringLiteral("1"));
    m_store->write(QStringLiteral("Recent_Liste"), QStringLiteral("Recent01"), QStringLiteral("/home/anna/a.rtf"));
    Lauf l(*m_store, *m_uhr, *m_dlg);
    QVERIFY(l.start.starten(QString()));
    l.fenster.dokument = m_dir->filePath(QStringLiteral("Kritzmappe3.sqlite")); // an existing file: no "Speichern?"
    l.fenster.aufrufe.clear();
    m_dlg->antworte(Antwort(antwort));

    QCOMPARE(l.ende.beenden(), beendet);
    QCOMPARE(m_dlg->letzteFrage().titel, QStringLiteral("Kritzmappe3 - Werte zurücksetzen"));
    QCOMPARE(l.fenster.aufrufe.value(0), QStringLiteral("Seite 4"));
    QCOMPARE(l.fenster.aufrufe.contains(QStringLiteral("Einstellungen einlesen")), antwort == int(Antwort::Ja));
    QCOMPARE(m_store->list(QStringLiteral("Recent_Liste")).isEmpty(), geloescht);
    QCOMPARE(m_store->read(kOpt, QStringLiteral("EinstellungenimPCbeimBeendenLoeschen")), schalter);
    // Kept settings are written before the update check; wiped ones never.
    QCOMPARE(l.fenster.einstellungsdateien, beendet && !geloescht ? 1 : 0);
    QCOMPARE(l.ende.einstellungenInDateiSchreiben(), !geloescht);
}

// The desktop ends the program: nothing is asked, the unsaved text and the
// running time are kept and the start flag is cleared, so that the next
// start shows no crash warning. Only the first end counts.
void TestProgrammablauf::beendenOhneFragenLoeschtDieAbsturzmarke()
{
    {
        Lauf l(*m_store, *m_uhr, *m_dlg);
        QVERIFY(!l.ende.beendenOhneFragen()); // not started yet: nothing to end
        QVERIFY(l.start.starten(QString()));
        l.fenster.veraendert = true;
        l.fenster.aufrufe.clear();
        m_uhr->weiter(125);

        QVERIFY(l.ende.beendenOhneFragen());
        QVERIFY(m_dlg->protokoll().isEmpty());
        QCOMPARE(l.fenster.aufrufe, (QStringList{QStringLiteral("bewahren"), QStringLiteral("Zwischenraum")}));
        QCOMPARE(m_store->read(kOpt, QStringLiteral("Programm_gestartet"), QStringLiteral("?")), QString());
        QCOMPARE(m_store->read(kOpt, QStringLiteral("Laufzeitheute")), QStringLiteral("125"));
        QVERIFY(!l.fenster.laufzeitTimerAn);
        QVERIFY(!l.ende.beendenOhneFragen());
        QVERIFY(l.ende.beenden());
        QVERIFY(m_dlg->protokoll().isEmpty());
    }
    Lauf neu(*m_store, *m_uhr, *m_dlg);
    QVERIFY(neu.start.starten(QString()));
    QVERIFY(m_dlg->protokoll().isEmpty());
    QVERIFY(!neu.fenster.aufrufe.contains(QStringLiteral("rot")));
}

KM_TEST_MAIN(TestProgrammablauf)
#include "tst_programmablauf.moc"
