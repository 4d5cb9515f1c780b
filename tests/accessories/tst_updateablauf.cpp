/*
 * Checks the update-schedule rules without a clock or network: how many days have passed since the
 * stored last check, when a check is due, how long a downloaded package may be reused, and the
 * wording of the install offer. Each test calls the functions directly with fixed dates, so the
 * results do not depend on when the test runs.
 */
#include "testmain.h"

#include "accessories/updateablauf.h"

using namespace km;

class TestUpdateablauf : public QObject
{
    Q_OBJECT
private slots:
    // The rows are measured against 14.12.2026 09:00. A stored time on the previous calendar day
    // counts as one day, even when it is less than 24 hours earlier. An unreadable stored value
    // and the forced flag both give 2, and 2 is the first count the last column expects to be due.
    void tage_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<bool>("erzwungen");
        QTest::addColumn<int>("tage");
        QTest::addColumn<bool>("faellig");
        QTest::newRow("noch nie: heute") << "" << false << 0 << false;
        QTest::newRow("gleicher Tag") << "2026-12-14T08:00:00" << false << 0 << false;
        QTest::newRow("gestern") << "2026-12-13T23:00:00" << false << 1 << false;
        QTest::newRow("vorgestern") << "2026-12-12T10:00:00" << false << 2 << true;
        QTest::newRow("kein Datum") << "irgendwas" << false << 2 << true;
        QTest::newRow("erzwungen") << "2026-12-14T08:00:00" << true << 2 << true;
    }
    void tage()
    {
        QFETCH(QString, gespeichert);
        QFETCH(bool, erzwungen);
        const int t = UpdateTageSeitPruefung(gespeichert, QDateTime(QDate(2026, 12, 14), QTime(9, 0)), erzwungen);
        QTEST(t, "tage");
        QTEST(UpdatePruefungFaellig(t), "faellig");
    }

    void paketAlter()
    {
        const QDate heute(2026, 12, 14);
        // With today as 14.12.2026, a package dated 7.12. (seven days back) is reused and one
        // dated 6.12. (eight days back) is not. A package with no date is not reused.
        QVERIFY(UpdatePaketWiederverwenden(QDate(2026, 12, 7), heute));
        QVERIFY(!UpdatePaketWiederverwenden(QDate(2026, 12, 6), heute));
        QVERIFY(!UpdatePaketWiederverwenden(std::nullopt, heute));
    }

    void angebot()
    {
        // A negative difference of -4 turns the second line into the note about an older version.
        // With the last argument false, line index 10 carries the package-not-found note.
        const Frage f = UpdateAngebotFrage(QStringLiteral("Kritzmappe3"), -4, QStringLiteral("https://x.org/p.zip"),
                                           QStringLiteral("kritzmappe3_entpacken_.zip"), false);
        QCOMPARE(f.titel, QStringLiteral("Kritzmappe3 - Update"));
        QCOMPARE(f.zeilen.at(0), QStringLiteral("Diff.: -4"));
        QCOMPARE(f.zeilen.at(1), QStringLiteral("(Update auf ältere Version möglich)"));
        QCOMPARE(f.zeilen.at(10), QStringLiteral("Nein = Nur Ordner öffnen...   (Updatepaket nicht gefunden)"));
        QCOMPARE(f.knoepfe, Knoepfe::JaNeinAbbrechen);
        QCOMPARE(UpdateVergleichswort(0), QStringLiteral("gleiche"));
        QCOMPARE(UpdateVergleichswort(3), QStringLiteral("neuere"));
    }
};

KM_TEST_MAIN(TestUpdateablauf)
#include "tst_updateablauf.moc"
