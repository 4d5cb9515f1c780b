/*
 * Checks Aenderungsverfolgung, which counts text and scratch-pad changes and drives the change LED
 * and the idle-second counter. On each takt it reports whether an automatic snapshot or a
 * scratch-pad save is due. Each test fixes a TestUhr at a chosen time, steps it by hand, and
 * passes takt a fresh SettingsStore file from which the interval setting is read.
 */
#include "base/uhr.h"
#include "documents/aenderung.h"
#include "settings/settingsstore.h"
#include "testmain.h"

using namespace km;

namespace {
QDateTime um(const char *zeit) { return QDateTime(QDate(2026, 12, 13), QTime::fromString(QString::fromLatin1(zeit), QStringLiteral("hh:mm:ss"))); }
}

class TestAenderung : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    int m_n = 0;
    // Each call names a new database file (e1, e2, ...) in m_dir.
    QString neueDb() { return m_dir.filePath(QStringLiteral("e%1.sqlite").arg(++m_n)); }

    // Runs Timer1 second by second up to bis; true when it asked for the
    // automatic snapshot on the last second.
    static bool bisLaufen(TestUhr &uhr, Aenderungsverfolgung &a, SettingsStore &s, const QDateTime &bis, bool *vorher = nullptr)
    {
        // Only the last tick's answer is returned; an earlier request is reported through vorher,
        // so a test can require the backup exactly at bis.
        bool zuletzt = false;
        while (uhr.jetzt() < bis) {
            uhr.weiter(1);
            zuletzt = a.takt(s).autoBackup;
            if (zuletzt && uhr.jetzt() < bis && vorher)
                *vorher = true;
        }
        return zuletzt;
    }

private slots:
    void autoBackupMinutengrenzen_data()
    {
        QTest::addColumn<int>("intervall");
        QTest::addColumn<QDateTime>("letzteEingabe");
        QTest::addColumn<bool>("schreibt");
        // First change 10:00:30 in every row; the idle minute ends one minute
        // after the last change.
        QTest::newRow("3 Grenzen bei 5: nichts") << 5 << um("10:02:40") << false;
        QTest::newRow("5 Grenzen bei 5: schreibt") << 5 << um("10:04:10") << true;
        QTest::newRow("Intervall 1") << 1 << um("10:02:40") << true;
        QTest::newRow("Intervall 0 aus") << 0 << um("10:04:10") << false;
    }
    void autoBackupMinutengrenzen()
    {
        QFETCH(int, intervall);
        QFETCH(QDateTime, letzteEingabe);
        QFETCH(bool, schreibt);
        SettingsStore s(neueDb());
        s.write(QStringLiteral("Optionen"), QStringLiteral("Speichern_Erinnerung_nach_Minuten"), QString::number(intervall));
        TestUhr uhr(um("10:00:30"));
        Aenderungsverfolgung a(uhr);
        a.takt(s);
        QVERIFY(a.textGeaendert());
        QCOMPARE(a.ersteAenderung(), um("10:00:30"));
        // Typing every 20 seconds keeps the idle counter below a minute.
        while (uhr.jetzt().addSecs(20) <= letzteEingabe) {
            uhr.weiter(20);
            a.textGeaendert();
        }
        // The last change falls exactly on letzteEingabe, so the idle minute ends 60 seconds
        // later.
        uhr.setzen(letzteEingabe);
        a.textGeaendert();
        bool vorher = false;
        QCOMPARE(bisLaufen(uhr, a, s, letzteEingabe.addSecs(60), &vorher), schreibt);
        QVERIFY(!vorher);
        QCOMPARE(a.zeitvergangeneEingabe(), 0); // restarts after the full minute
    }

    void keinZweitesBackupOhneAenderung()
    {
        SettingsStore s(neueDb());
        TestUhr uhr(um("10:00:30"));
        Aenderungsverfolgung a(uhr);
        a.textGeaendert();
        QVERIFY(bisLaufen(uhr, a, s, um("10:01:30")));
        a.setBackupWarSchon(true); // what the snapshot does
        // With the flag set and no new change, the next idle minute asks for nothing.
        QVERIFY(!bisLaufen(uhr, a, s, um("10:02:30")));
        a.textGeaendert();
        QVERIFY(bisLaufen(uhr, a, s, um("10:03:30")));
    }

    void einZeichenMachtRot()
    {
        SettingsStore s(neueDb());
        TestUhr uhr(um("10:00:00"));
        Aenderungsverfolgung a(uhr);
        a.setLedZustand(LedGruen);
        QVERIFY(!a.veraendert());
        QVERIFY(a.textGeaendert());
        QVERIFY(a.veraendert());
        QVERIFY(a.ledRotNoetig());
        a.setLedZustand(LedRot);
        QVERIFY(!a.ledRotNoetig());
        // Panel 2 counts the idle seconds from 0 and starts again after 60.
        uhr.weiter(1);
        // The first tick after the change shows 0 idle seconds.
        QCOMPARE(a.takt(s).panel2, QStringLiteral("0"));
        for (int i = 0; i < 58; ++i) {
            uhr.weiter(1);
            a.takt(s);
        }
        // One tick plus 58 more gives 59; the 60th sets the labels red and restarts at 0.
        QCOMPARE(a.zeitvergangeneEingabe(), 59);
        uhr.weiter(1);
        QVERIFY(a.takt(s).labelsRot);
        QCOMPARE(a.zeitvergangeneEingabe(), 0);
    }

    void waechterIgnoriertProgrammaenderungen()
    {
        TestUhr uhr(um("10:00:00"));
        Aenderungsverfolgung a(uhr);
        a.setWaechter(false); // loading
        // While the watcher is off, a change is ignored and counts as already backed up.
        QVERIFY(!a.textGeaendert());
        QVERIFY(!a.veraendert());
        QVERIFY(a.backupWarSchon());
        QVERIFY(!a.tasteLosgelassen()); // releasing a key counts again, nothing changed yet
        QVERIFY(a.waechter());
        QVERIFY(a.textGeaendert());
        a.zuruecksetzen();
        QVERIFY(!a.veraendert());
        QVERIFY(!a.ersteAenderung().isValid());
    }

    void einmalProSekunde()
    {
        SettingsStore s(neueDb());
        TestUhr uhr(um("10:00:00"));
        Aenderungsverfolgung a(uhr);
        const auto erste = a.takt(s);
        QVERIFY(erste.neu);
        QVERIFY(erste.minutenwechsel);
        QCOMPARE(erste.uhrText, QStringLiteral("So 13.12.2026 10:00:00"));
        // A second call within the same second reports nothing new.
        QVERIFY(!a.takt(s).neu); // the next 60 ms tick in the same second
        uhr.weiter(1);
        const auto zweite = a.takt(s);
        QVERIFY(zweite.neu);
        QVERIFY(!zweite.minutenwechsel);
    }

    void zwischenraumAuchOhneErinnerung()
    {
        SettingsStore s(neueDb());
        s.write(QStringLiteral("Optionen"), QStringLiteral("Speichern_Erinnerung_nach_Minuten"), QStringLiteral("0"));
        TestUhr uhr(um("10:00:00"));
        Aenderungsverfolgung a(uhr);
        a.zwischenraumGeaendert();
        int gesichert = 0;
        for (int i = 0; i < 130; ++i) {
            uhr.weiter(1);
            gesichert += a.takt(s).zwischenraumSichern ? 1 : 0;
        }
        // The scratch pad is saved even with the reminder interval at 0, and only once in 130
        // seconds.
        QCOMPARE(gesichert, 1); // once, a minute after the change
        QVERIFY(a.backupWarSchonZRaum());
    }
};

KM_TEST_MAIN(TestAenderung)
#include "tst_aenderung.moc"
