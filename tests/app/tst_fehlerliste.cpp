/*
 * Checks the error list, which stamps each entry with the time of a clock passed to its
 * constructor. A TestUhr set to a fixed start makes the stamps predictable, and weiter() moves it
 * forward between entries. New entries go to the top, anhaengen() adds text at the end without a
 * stamp, and old text is cut back when a new entry arrives.
 */
#include "base/fehlerliste.h"
#include "base/uhr.h"
#include "testmain.h"

using namespace km;

class TestFehlerliste : public QObject
{
    Q_OBJECT
private:
    static QDateTime start() { return QDateTime(QDate(2006, 1, 10), QTime(14, 5, 9)); }

private slots:
    void eintragNeuesterZuerst()
    {
        TestUhr uhr(start());
        Fehlerliste liste(uhr);
        QVERIFY(liste.leer());
        // meldung() builds the "number = text, place" form that follows the stamp.
        liste.hinzufuegen(Fehlerliste::meldung(53, QStringLiteral("Datei nicht gefunden"), QStringLiteral("Datei laden /a.rtf")));
        // One day and one minute later, so the second stamp differs in both date and minute.
        uhr.weiter(86400 + 60);
        liste.hinzufuegen(QStringLiteral("5 = Ungültiger Prozeduraufruf, Neu"));
        // The newest entry comes first; two blanks separate each stamp from its text.
        QCOMPARE(liste.text(),
                 QStringLiteral("2006-01-11 Mi 14:06:09  5 = Ungültiger Prozeduraufruf, Neu\n"
                                "2006-01-10 Di 14:05:09  53 = Datei nicht gefunden, Datei laden /a.rtf\n"));
    }

    void anhaengenOhneZeitstempel()
    {
        TestUhr uhr(start());
        Fehlerliste liste(uhr);
        liste.hinzufuegen(QStringLiteral("1 = a, b"));
        liste.anhaengen(QStringLiteral("\nDas Programm läuft schon (oder war vor dem Beenden abgestürzt?) seit: Di 10.01.2006 14:00"));
        QVERIFY(liste.text().endsWith(QStringLiteral("b\n\nDas Programm läuft schon (oder war vor dem Beenden abgestürzt?) seit: Di 10.01.2006 14:00")));
    }

    void kuerzen_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("rest"); // what follows the new entry
        const QString genau(10000, QLatin1Char('x'));
        QTest::newRow("10000 characters stay") << genau << genau;
        // Old text over 10000 characters is cut to 10000 and "..." is added; the new entry's line
        // is not counted.
        QTest::newRow("10001 characters are cut") << genau + QLatin1Char('y') << genau + QStringLiteral("...");
        // A character outside the BMP across the cut is not split in half.
        const QString paar = QString(9999, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("zz");
        // 9999 characters plus a surrogate pair make 10001 code units. A cut at 10000 would split
        // the pair, so the cut moves back to 9999.
        QTest::newRow("surrogate pair at the cut") << paar << QString(9999, QLatin1Char('x')) + QStringLiteral("...");
    }
    void kuerzen()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, rest);
        TestUhr uhr(start());
        Fehlerliste liste(uhr);
        liste.setText(vorher);
        liste.hinzufuegen(QStringLiteral("neu"));
        QCOMPARE(liste.text(), QStringLiteral("2006-01-10 Di 14:05:09  neu\n") + rest);
    }
};

KM_TEST_MAIN(TestFehlerliste)
#include "tst_fehlerliste.moc"
