/*
 * Checks the date, number and duration formatting helpers against hand-checked text: German day
 * and month names, German thousands and decimal separators, rounding to whole numbers, reading and
 * writing stored times, and comparing calendar weeks. Each *_data slot fills rows, and the slot of
 * the same name fetches them and compares the result of a single call. The fixed example time
 * kBeispiel feeds most rows, so every expected string can be traced by hand.
 */
#include "base/datumformat.h"
#include "testmain.h"

#include <limits>

using namespace km;

namespace {
// Builds a local time with the clock parts defaulting to midnight.
QDateTime zeit(int j, int m, int t, int h = 0, int n = 0, int s = 0)
{
    return QDateTime(QDate(j, m, t), QTime(h, n, s));
}
// Tuesday, 10 January 2006, the date of the program's own examples.
const QDateTime kBeispiel = zeit(2006, 1, 10, 14, 5, 9);
} // namespace

class TestDatumFormat : public QObject
{
    Q_OBJECT
private slots:
    void muster_data()
    {
        QTest::addColumn<QDateTime>("zeit");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("erwartet");

        // Patterns the program uses, applied to the example date.
        QTest::newRow("date insert default") << kBeispiel << "ddd dd.mm.yyyy" << "Di 10.01.2006";
        QTest::newRow("error list stamp") << kBeispiel << "yyyy-mm-dd ddd hh:nn:ss" << "2006-01-10 Di 14:05:09";
        QTest::newRow("start marker") << kBeispiel << "ddd dd.mm.yyyy hh:nn" << "Di 10.01.2006 14:05";
        QTest::newRow("running time info") << kBeispiel << "hh:nn dddd dd.mm.yyyy" << "14:05 Dienstag 10.01.2006";
        QTest::newRow("file stamp") << kBeispiel << "ddd dd.mm.yyyy hh:nn:ss" << "Di 10.01.2006 14:05:09";
        // "mm" right after an hour token means minutes, so hh:mm gives 14:05; "Ddd" is the same
        // weekday token with a capital letter.
        QTest::newRow("slashes kept, mm after hh = minutes") << kBeispiel << "Ddd dd/mm/yyyy hh:mm:ss" << "Di 10/01/2006 14:05:09";
        QTest::newRow("minutes before weekday") << kBeispiel << "yyyy-mm-dd hh:mm ddd" << "2006-01-10 14:05 Di";
        QTest::newRow("dots in time") << kBeispiel << "yyyy-mm-dd ddd.hh.nn.ss" << "2006-01-10 Di.14.05.09";
        QTest::newRow("dashes in date") << kBeispiel << "ddd dd-mm-yyyy hh:nn" << "Di 10-01-2006 14:05";
        QTest::newRow("weekday last") << kBeispiel << "yyyy-mm-dd hh:nn:ss ddd" << "2006-01-10 14:05:09 Di";
        QTest::newRow("weekday capitalised") << kBeispiel << "yyyy-mm-dd hh:nn Ddd" << "2006-01-10 14:05 Di";
        QTest::newRow("collection folder") << kBeispiel << "yyyy-mm-dd-ddd" << "2006-01-10-Di";
        // Dots between the time parts are copied as they stand.
        QTest::newRow("undo snapshot key") << zeit(2009, 3, 4, 17, 5, 9) << "yyyy-mm-dd hh.nn.ss ddd" << "2009-03-04 17.05.09 Mi";
        QTest::newRow("edit page example")
            << kBeispiel << "\"Beispiel:\" ddd dd.mm.yyyy \"Uhr:\" hh:mm:ss  mmmm \"Tage:\" y \"Quartal:\" q \"Kalenderwoche:\" ww"
            << "Beispiel: Di 10.01.2006 Uhr: 14:05:09  Januar Tage: 10 Quartal: 1 Kalenderwoche: 2";

        // The y tooltip: y = 10, yy = 06, yyy = 10 & 06, yyyy = 2006.
        QTest::newRow("y day of year") << kBeispiel << "y" << "10";
        QTest::newRow("yy") << kBeispiel << "yy" << "06";
        // "yyy" is the day of year followed by the two-digit year: 10 and 06 give "1006".
        QTest::newRow("yyy") << kBeispiel << "yyy" << "1006";
        QTest::newRow("yyyy") << kBeispiel << "yyyy" << "2006";
        // The day of year counts the leap day, so the last day of a leap year gives 366.
        QTest::newRow("y leap year end") << zeit(2008, 12, 31) << "y" << "366";

        // Single letters print without leading zeros.
        QTest::newRow("no leading zeros") << zeit(2006, 3, 5, 7, 8, 9) << "d.m.yy h:n:s" << "5.3.06 7:8:9";
        QTest::newRow("upper case tokens") << kBeispiel << "DDD DD.MM.YYYY HH:NN:SS" << "Di 10.01.2006 14:05:09";
        // Quoted text between the hour and "m" doesn't break the link, so "m" is still minutes, 5.
        QTest::newRow("m after hour across quoted text") << kBeispiel << "h \"Uhr\" m" << "14 Uhr 5";
        // Once minutes have been printed, the next "m" is the month again, giving 1.
        QTest::newRow("m after minutes is month again") << kBeispiel << "hh:mm m" << "14:05 1";
        QTest::newRow("mm without hour is month") << kBeispiel << "mm" << "01";
        QTest::newRow("mmm short month") << zeit(2006, 3, 1) << "mmm" << "Mär";
        QTest::newRow("mmm after hour stays month name") << kBeispiel << "hh mmm" << "14 Jan";
        QTest::newRow("quarter") << zeit(2006, 11, 30) << "q" << "4";
        // The first day of the year, a Sunday, still belongs to week 52 of the previous ISO year;
        // the next row shows a late December Monday in week 1.
        QTest::newRow("ISO week at year start") << zeit(2006, 1, 1) << "ww" << "52";
        QTest::newRow("ISO week at year end") << zeit(2008, 12, 29) << "ww" << "1";
        QTest::newRow("single w is text") << kBeispiel << "w" << "w";
        QTest::newRow("other characters kept") << kBeispiel << "[dd]! Tag: dd" << "[10]! Tag: 10";
        QTest::newRow("quoted tokens copied") << kBeispiel << "\"dd mm yyyy\" dd" << "dd mm yyyy 10";
        // An unclosed quote drops the quote mark and copies the rest as plain text, tokens
        // included.
        QTest::newRow("unclosed quote copies the rest") << kBeispiel << "dd \"Rest yy" << "10 Rest yy";
        // Empty quotes print nothing, so "10" and "01" run together.
        QTest::newRow("empty quotes vanish") << kBeispiel << "dd\"\"mm" << "1001";
        QTest::newRow("empty pattern") << kBeispiel << "" << "";
        QTest::newRow("midnight") << zeit(2006, 1, 10) << "hh:nn:ss" << "00:00:00";
    }
    void muster()
    {
        QFETCH(QDateTime, zeit);
        QFETCH(QString, muster);
        QFETCH(QString, erwartet);
        QCOMPARE(DatumFormat(zeit, muster), erwartet);
    }

    void deutscheNamen()
    {
        const QStringList kurz = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
        const QStringList lang = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
        // The lists start at Sunday because the loop starts on a Sunday, so index i matches the
        // weekday.
        for (int i = 0; i < 7; ++i) // 8 January 2006 is a Sunday
            QCOMPARE(DatumFormat(zeit(2006, 1, 8 + i), QStringLiteral("ddd dddd")), kurz.at(i) + u' ' + lang.at(i));
        const QStringList monate = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli",
                                    "August", "September", "Oktober", "November", "Dezember"};
        for (int m = 1; m <= 12; ++m)
            QCOMPARE(DatumFormat(zeit(2006, m, 1), QStringLiteral("mmmm")), monate.at(m - 1));
    }

    void ungueltigeZeit()
    {
        // An invalid time gives an empty string rather than a formatted default.
        QCOMPARE(DatumFormat(QDateTime(), QStringLiteral("dd.mm.yyyy")), QString());
    }

    // In the pattern ',' marks grouping and '.' marks the decimal point; the output uses '.'
    // between thousands and ',' before decimals.
    void zahl_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("##,0 zero") << 0.0 << "##,0" << "0";
        QTest::newRow("##,0 small") << 999.0 << "##,0" << "999";
        QTest::newRow("##,0 grouping") << 1234567.0 << "##,0" << "1.234.567";
        // Half is rounded away from zero here (1234.5 gives 1235, -1234.5 gives -1235), unlike
        // GanzzahlGerundet further down, which rounds to even.
        QTest::newRow("##,0 half away from zero") << 1234.5 << "##,0" << "1.235";
        QTest::newRow("##,0 negative half") << -1234.5 << "##,0" << "-1.235";
        QTest::newRow("##,0 below half") << 0.4 << "##,0" << "0";
        // With only '#' placeholders a zero value prints nothing; a trailing '0' placeholder
        // forces "0".
        QTest::newRow("#,### zero is empty") << 0.0 << "#,###" << "";
        QTest::newRow("#,### grouping") << 1234.0 << "#,###" << "1.234";
        QTest::newRow("#,###0 zero") << 0.0 << "#,###0" << "0";
        QTest::newRow("#,###0 grouping") << 12345.0 << "#,###0" << "12.345";
        QTest::newRow("###,###0 KB") << 2000.0 << "###,###0" << "2.000";
        QTest::newRow("0000 padding") << 7.0 << "0000" << "0007";
        QTest::newRow("0000 longer number") << 12345.0 << "0000" << "12345";
        QTest::newRow("0000 rounds half up") << 2.5 << "0000" << "0003";
        QTest::newRow("0000 negative") << -7.0 << "0000" << "-0007";
        QTest::newRow("0.0 half away from zero") << 1.25 << "0.0" << "1,3";
        // 0.15 is stored slightly below 0.15 in binary yet gives 0,2, so the rounding works on the
        // decimal value.
        QTest::newRow("0.0 decimal half (0.15)") << 0.15 << "0.0" << "0,2";
        QTest::newRow("0.0 carry") << 9.96 << "0.0" << "10,0";
        QTest::newRow("0.0 zero") << 0.0 << "0.0" << "0,0";
        // -0.04 rounds to 0,0 and the minus sign is dropped with it.
        QTest::newRow("0.0 tiny negative shows no sign") << -0.04 << "0.0" << "0,0";
        QTest::newRow("0.0 no grouping") << 1234.56 << "0.0" << "1234,6";
        QTest::newRow("literal suffix kept") << 1500.0 << "##,0 KB" << "1.500 KB";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "##,0" << "";
    }
    void zahl()
    {
        QFETCH(double, wert);
        QFETCH(QString, muster);
        QFETCH(QString, erwartet);
        QCOMPARE(ZahlFormat(wert, muster), erwartet);
    }

    // Hours are not wrapped at 24. From one full day on, a suffix gives the whole days: 90061 =
    // 86400 + 3600 + 60 + 1 gives "25:01:01 >1Tag", and two days give the plural "Tage".
    void dauer_data()
    {
        QTest::addColumn<qint64>("sekunden");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("zero") << qint64(0) << "hh:nn:ss" << "00:00:00";
        QTest::newRow("hour minute second") << qint64(3661) << "hh:nn:ss" << "01:01:01";
        QTest::newRow("last second of a day") << qint64(86399) << "hh:nn:ss" << "23:59:59";
        QTest::newRow("exactly one day") << qint64(86400) << "hh:nn:ss" << "24:00:00 >1Tag";
        QTest::newRow("more than a day") << qint64(90061) << "hh:nn:ss" << "25:01:01 >1Tag";
        QTest::newRow("two days") << qint64(2 * 86400 + 5) << "hh:nn:ss" << "48:00:05 >2Tage";
        // 3700 seconds is 1 h 1 min 40 s; with hh:nn the seconds are dropped, not rounded, giving
        // 01:01.
        QTest::newRow("other format") << qint64(3700) << "hh:nn" << "01:01";
        QTest::newRow("negative") << qint64(-60) << "hh:nn:ss" << "-00:01:00";
    }
    void dauer()
    {
        QFETCH(qint64, sekunden);
        QFETCH(QString, format);
        QFETCH(QString, erwartet);
        QCOMPARE(DauerText(sekunden, format), erwartet);
    }

    // Rounds half to even; NaN gives 0, and values beyond the qint64 range clamp to its limits.
    void ganzzahl_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<qint64>("erwartet");
        QTest::newRow("0.5 to even") << 0.5 << qint64(0);
        QTest::newRow("1.5 to even") << 1.5 << qint64(2);
        QTest::newRow("2.5 to even") << 2.5 << qint64(2);
        QTest::newRow("-0.5 to even") << -0.5 << qint64(0);
        QTest::newRow("-1.5 to even") << -1.5 << qint64(-2);
        QTest::newRow("below half") << 2.4999 << qint64(2);
        QTest::newRow("above half") << 2.6 << qint64(3);
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
        QTest::newRow("huge") << 1e300 << std::numeric_limits<qint64>::max();
        QTest::newRow("huge negative") << -1e300 << std::numeric_limits<qint64>::min();
    }
    void ganzzahl()
    {
        QFETCH(double, wert);
        QFETCH(qint64, erwartet);
        QCOMPARE(GanzzahlGerundet(wert), erwartet);
    }

    void zeitLesen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("erwartet"); // invalid = not a date
        QTest::newRow("ISO") << "2006-01-10T14:05:09" << kBeispiel;
        QTest::newRow("German with seconds") << "10.01.2006 14:05:09" << kBeispiel;
        QTest::newRow("German minutes") << "10.01.2006 14:05" << zeit(2006, 1, 10, 14, 5);
        QTest::newRow("start marker with weekday") << "Di 10.01.2006 14:05" << zeit(2006, 1, 10, 14, 5);
        QTest::newRow("date only") << "10.01.2006" << zeit(2006, 1, 10);
        QTest::newRow("blanks around") << "  10.01.2006  " << zeit(2006, 1, 10);
        QTest::newRow("empty") << "" << QDateTime();
        // The text "0" counts as no date at all.
        QTest::newRow("the old default 0") << "0" << QDateTime();
        QTest::newRow("text") << "gestern" << QDateTime();
        // Out-of-range fields make the result invalid instead of rolling over into the next month
        // or day.
        QTest::newRow("day out of range") << "32.01.2006" << QDateTime();
        QTest::newRow("hour out of range") << "10.01.2006 25:00" << QDateTime();
    }
    void zeitLesen()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, erwartet);
        const QDateTime gelesen = ZeitLesen(text);
        // Validity is compared first; values are compared only when a valid time is expected.
        QCOMPARE(gelesen.isValid(), erwartet.isValid());
        if (erwartet.isValid())
            QCOMPARE(gelesen, erwartet);
    }

    void speichertextLiestSichZurueck()
    {
        // The stored form is ISO text without a zone, and ZeitLesen reads it back to the same
        // time; an invalid time is stored as an empty string.
        QCOMPARE(ZeitSpeichertext(kBeispiel), QStringLiteral("2006-01-10T14:05:09"));
        QCOMPARE(ZeitLesen(ZeitSpeichertext(kBeispiel)), kBeispiel);
        QCOMPARE(ZeitSpeichertext(QDateTime()), QString());
    }

    void kalenderwoche_data()
    {
        QTest::addColumn<QDateTime>("a");
        QTest::addColumn<QDateTime>("b");
        QTest::addColumn<bool>("gleich");
        // Weeks run from Monday to Sunday, as in ISO weeks.
        QTest::newRow("Monday and Sunday") << zeit(2006, 1, 9) << zeit(2006, 1, 15, 23, 59) << true;
        QTest::newRow("Sunday and next Monday") << zeit(2006, 1, 8) << zeit(2006, 1, 9) << false;
        // A week that starts in one year and ends in the next counts as one week.
        QTest::newRow("across new year") << zeit(2008, 12, 29) << zeit(2009, 1, 4) << true;
        // Both dates lie in ISO week 1, but of different years, so they differ.
        QTest::newRow("week 1 of another year") << zeit(2005, 1, 3) << zeit(2006, 1, 2) << false;
        QTest::newRow("invalid") << QDateTime() << zeit(2006, 1, 9) << false;
    }
    void kalenderwoche()
    {
        QFETCH(QDateTime, a);
        QFETCH(QDateTime, b);
        QFETCH(bool, gleich);
        QCOMPARE(GleicheKalenderwoche(a, b), gleich);
    }
};

KM_TEST_MAIN(TestDatumFormat)
#include "tst_datumformat.moc"
