/*
 * Formats dates and numbers with letter patterns and German names, and turns durations into clock
 * text. It also rounds doubles to integers and writes and reads timestamps. DatumFormat and
 * ZahlFormat read their pattern one character at a time, and DauerText builds its result from
 * DatumFormat. ZeitSpeichertext writes the form that the ISO branch of ZeitLesen reads back;
 * ZeitLesen also accepts German day.month.year text.
 */
#include "base/datumformat.h"

#include <QRegularExpression>

#include <cfenv>
#include <cmath>
#include <limits>

namespace km {

namespace {

const char *const kTagKurz[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
const char *const kTagLang[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
const char *const kMonatKurz[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
const char *const kMonatLang[] = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
                                  "September", "Oktober", "November", "Dezember"};

QString zahl(int wert, int stellen)
{
    // Example: zahl(5, 2) gives "05"; a wider value such as 123 is not cut.
    return QString::number(wert).rightJustified(stellen, QLatin1Char('0'));
}

// Qt counts weekdays 1 = Monday .. 7 = Sunday; the name tables start on Sunday.
int tagIndex(const QDate &d)
{
    // Example: Sunday, 7, gives 0 and Monday, 1, gives 1.
    return d.dayOfWeek() % 7;
}

} // namespace

QString DatumFormat(const QDateTime &zeit, const QString &muster)
{
    if (!zeit.isValid())
        return QString();
    const QDate d = zeit.date();
    const QTime t = zeit.time();
    QString aus;
    aus.reserve(muster.size() + 16);
    bool nachStunde = false; // the last token was h or hh: m and mm mean minutes
    const qsizetype n = muster.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = muster.at(i);
        // Text in double quotes is copied without the quotes; an unclosed quote takes the rest of
        // the pattern as text.
        if (c == QLatin1Char('"')) {
            const qsizetype ende = muster.indexOf(QLatin1Char('"'), i + 1);
            if (ende < 0) {
                aus += muster.mid(i + 1);
                break;
            }
            aus += muster.mid(i + 1, ende - i - 1);
            i = ende + 1;
            continue;
        }
        const QChar k = c.toLower();
        const char16_t u = k.unicode();
        // The letters are matched case-insensitively; every other character, including ':' and
        // '.', is copied and leaves nachStunde unchanged.
        if (u != u'd' && u != u'm' && u != u'y' && u != u'h' && u != u'n' && u != u's' && u != u'q' && u != u'w') {
            aus += c;
            ++i;
            continue;
        }
        qsizetype lauf = 1;
        while (i + lauf < n && muster.at(i + lauf).toLower() == k)
            ++lauf;
        // One run of the same letter may hold several tokens; take them one by one.
        qsizetype rest = lauf;
        while (rest > 0) {
            // A token takes at most four letters. Example: "ddddd" gives the long weekday name,
            // then the day number.
            int nimm = int(qMin<qsizetype>(rest, 4));
            switch (u) {
            case u'd':
                if (nimm == 1)
                    aus += QString::number(d.day());
                else if (nimm == 2)
                    aus += zahl(d.day(), 2);
                else if (nimm == 3)
                    aus += QString::fromUtf8(kTagKurz[tagIndex(d)]);
                else
                    aus += QString::fromUtf8(kTagLang[tagIndex(d)]);
                nachStunde = false;
                break;
            case u'm':
                // Because ':' leaves nachStunde set, "hh:mm" gives minutes, while "dd.mm" gives
                // the month.
                if (nimm <= 2 && nachStunde) {
                    aus += nimm == 1 ? QString::number(t.minute()) : zahl(t.minute(), 2);
                } else if (nimm == 1) {
                    aus += QString::number(d.month());
                } else if (nimm == 2) {
                    aus += zahl(d.month(), 2);
                } else if (nimm == 3) {
                    aus += QString::fromUtf8(kMonatKurz[d.month() - 1]);
                } else {
                    aus += QString::fromUtf8(kMonatLang[d.month() - 1]);
                }
                nachStunde = false;
                break;
            case u'y':
                // "yyy" is day of the year followed by the two-digit year.
                if (nimm == 3)
                    nimm = 1;
                if (nimm == 1)
                    aus += QString::number(d.dayOfYear());
                else if (nimm == 2)
                    aus += zahl(d.year() % 100, 2);
                else
                    aus += zahl(d.year(), 4);
                nachStunde = false;
                break;
            case u'h':
                // Runs of h are cut into tokens of at most two letters, so "hhh" gives "hh" then
                // "h".
                nimm = qMin(nimm, 2);
                aus += nimm == 1 ? QString::number(t.hour()) : zahl(t.hour(), 2);
                nachStunde = true;
                break;
            case u'n':
                nimm = qMin(nimm, 2);
                aus += nimm == 1 ? QString::number(t.minute()) : zahl(t.minute(), 2);
                nachStunde = false;
                break;
            case u's':
                nimm = qMin(nimm, 2);
                aus += nimm == 1 ? QString::number(t.second()) : zahl(t.second(), 2);
                nachStunde = false;
                break;
            case u'q':
                nimm = 1;
                aus += QString::number((d.month() - 1) / 3 + 1);
                nachStunde = false;
                break;
            case u'w':
                // weekNumber is the ISO week of the year.
                if (rest >= 2) {
                    nimm = 2;
                    aus += QString::number(d.weekNumber());
                    nachStunde = false;
                } else {
                    // A single "w" is no token: kept as written.
                    nimm = 1;
                    // The last letter of the run, with its case as written.
                    aus += muster.at(i + lauf - 1);
                }
                break;
            default:
                break;
            }
            rest -= nimm;
        }
        i += lauf;
    }
    return aus;
}

namespace {

// Decimal digits of |wert| rounded half away from zero to `nachkomma`
// places, from the shortest text that reads back as the same double (so
// that 0.15 rounds like the decimal number the user sees).
QString gerundeteZiffern(double wert, int nachkomma, QString &ganz, QString &bruch)
{
    // Example: 0.15 with one place gives s = "0.15"; digit '5' rounds up, so ganz is "0" and bruch
    // is "2".
    QString s = QString::number(std::fabs(wert), 'f', QLocale::FloatingPointShortest);
    qsizetype punkt = s.indexOf(QLatin1Char('.'));
    QString g = punkt < 0 ? s : s.left(punkt);
    QString b = punkt < 0 ? QString() : s.mid(punkt + 1);
    bool aufrunden = b.size() > nachkomma && b.at(nachkomma) >= QLatin1Char('5');
    b = b.left(nachkomma).leftJustified(nachkomma, QLatin1Char('0'));
    if (aufrunden) {
        QString alles = g + b;
        qsizetype k = alles.size() - 1;
        // The carry moves left through nines. Example: 9.96 with one place gives "99", which
        // becomes "00" and then "100", so ganz is "10" and bruch is "0".
        while (k >= 0) {
            if (alles.at(k) == QLatin1Char('9')) {
                alles[k] = QLatin1Char('0');
                --k;
            } else {
                alles[k] = QChar(alles.at(k).unicode() + 1);
                break;
            }
        }
        if (k < 0)
            alles.prepend(QLatin1Char('1'));
        g = alles.left(alles.size() - nachkomma);
        b = alles.right(nachkomma);
    }
    // Leading zeros are removed but one digit is kept.
    while (g.size() > 1 && g.startsWith(QLatin1Char('0')))
        g.remove(0, 1);
    ganz = g;
    bruch = b;
    return g + b;
}

bool istZahlzeichen(QChar c)
{
    return c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char(',') || c == QLatin1Char('.');
}

} // namespace

QString ZahlFormat(double wert, const QString &muster)
{
    if (!std::isfinite(wert))
        return QString();
    // Literal text before and after the number part is kept.
    qsizetype anfang = 0;
    // Only the first run of number characters is the number part; the text before and after it is
    // kept.
    while (anfang < muster.size() && !istZahlzeichen(muster.at(anfang)))
        ++anfang;
    qsizetype ende = anfang;
    while (ende < muster.size() && istZahlzeichen(muster.at(ende)))
        ++ende;
    const QString vor = muster.left(anfang);
    const QString nach = muster.mid(ende);
    const QString teil = muster.mid(anfang, ende - anfang);

    const qsizetype punkt = teil.indexOf(QLatin1Char('.'));
    const QString ganzMuster = punkt < 0 ? teil : teil.left(punkt);
    // Commas in the fraction pattern are ignored.
    const QString bruchMuster = punkt < 0 ? QString() : teil.mid(punkt + 1).remove(QLatin1Char(','));
    const bool gruppieren = ganzMuster.contains(QLatin1Char(','));
    const int mindestGanz = int(ganzMuster.count(QLatin1Char('0')));
    const int nachkomma = int(bruchMuster.size());
    // Example: ".0#" shows at least 1 decimal and ".##" none, because lastIndexOf gives -1.
    const int mindestBruch = [&] {
        // digits up to the last "0" are always shown
        const qsizetype letzte = bruchMuster.lastIndexOf(QLatin1Char('0'));
        return int(letzte + 1);
    }();

    QString ganz, bruch;
    const QString ziffern = gerundeteZiffern(wert, nachkomma, ganz, bruch);
    // null is true when all digits are zero after rounding, so -0.001 with "0.00" shows "0,00",
    // not "-0,00".
    const bool null = !ziffern.contains(QRegularExpression(QStringLiteral("[1-9]")));

    // A lone zero integer part is dropped and only comes back through the "0"s of the pattern.
    // Example: 0.5 with "#.##" gives ",5".
    if (ganz == QLatin1String("0"))
        ganz.clear();
    if (ganz.size() < mindestGanz)
        ganz = ganz.rightJustified(mindestGanz, QLatin1Char('0'));
    // The dot groups three digits from the right; the comma is the decimal sign.
    if (gruppieren && ganz.size() > 3) {
        QString g;
        const qsizetype len = ganz.size();
        for (qsizetype k = 0; k < len; ++k) {
            if (k > 0 && (len - k) % 3 == 0)
                g += QLatin1Char('.');
            g += ganz.at(k);
        }
        ganz = g;
    }
    while (bruch.size() > mindestBruch && bruch.endsWith(QLatin1Char('0')))
        bruch.chop(1);

    QString aus = ganz;
    // The comma appears when fraction digits remain or the pattern asks for some.
    if (!bruch.isEmpty() || (punkt >= 0 && mindestBruch > 0))
        aus += QLatin1Char(',') + bruch;
    if (wert < 0 && !null && !aus.isEmpty())
        aus.prepend(QLatin1Char('-'));
    return vor + aus + nach;
}

QString DauerText(qint64 sekunden, const QString &format)
{
    // Beyond a day the clock would wrap: a full day shows as 24 hours.
    const bool negativ = sekunden < 0;
    // Subtracting in unsigned arithmetic also handles the smallest qint64 without overflow.
    const quint64 betrag = negativ ? quint64(0) - quint64(sekunden) : quint64(sekunden);
    const QString vorzeichen = negativ ? QStringLiteral("-") : QString();
    const QDateTime uhr(QDate(2000, 1, 1), QTime(0, 0).addSecs(int(betrag % 86400)));
    if (betrag < 86400)
        return vorzeichen + DatumFormat(uhr, format);
    const quint64 stunden = betrag / 3600;
    const quint64 tage = betrag / 86400;
    // mid(2) assumes the format starts with two hour digits. Example: 90000 s with "hh:nn:ss"
    // gives 25, then ":00:00" from the 01:00:00 clock, then " >1Tag".
    return vorzeichen + QString::number(stunden) + DatumFormat(uhr, format).mid(2) + QStringLiteral(" >")
        + QString::number(tage) + (tage == 1 ? QStringLiteral("Tag") : QStringLiteral("Tage"));
}

qint64 GanzzahlGerundet(double wert)
{
    if (std::isnan(wert))
        return 0;
    constexpr double grenze = 9.2233720368547748e18; // 2^63
    // Values beyond the qint64 range are clamped to its limits.
    if (wert >= grenze)
        return std::numeric_limits<qint64>::max();
    if (wert <= -grenze)
        return std::numeric_limits<qint64>::min();
    // Under the default mode, halves go to the even neighbour, e.g. 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(wert); // banker's rounding in the default mode
    if (std::fegetround() == FE_TONEAREST)
        return qint64(r);
    // Someone changed the rounding mode: do it by hand.
    const double unten = std::floor(wert);
    const double diff = wert - unten;
    if (diff < 0.5)
        return qint64(unten);
    if (diff > 0.5)
        return qint64(unten) + 1;
    // Halves go to the even neighbour: floor 2 gives 2, floor 3 gives 4.
    return std::fmod(unten, 2.0) == 0.0 ? qint64(unten) : qint64(unten) + 1;
}

QString ZeitSpeichertext(const QDateTime &zeit)
{
    if (!zeit.isValid())
        return QString();
    // No offset is written, so the value is read back as local time.
    return zeit.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

QDateTime ZeitLesen(const QString &text)
{
    const QString s = text.trimmed();
    if (s.isEmpty())
        return QDateTime();
    QDateTime iso = QDateTime::fromString(s, Qt::ISODate);
    if (iso.isValid())
        return iso;
    // An optional leading weekday word, e.g. "Mo.,", then d.m.yyyy with an optional hh:mm or
    // hh:mm:ss.
    static const QRegularExpression deutsch(QStringLiteral(
        "^(?:[A-Za-zÄÖÜäöüß]+\\.?,?\\s+)?(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    const QRegularExpressionMatch m = deutsch.match(s);
    if (!m.hasMatch())
        return QDateTime();
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    QTime t(0, 0);
    if (m.hasCaptured(4) && !m.captured(4).isEmpty())
        t = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).isEmpty() ? 0 : m.captured(6).toInt());
    // An impossible date such as 31.2. gives an invalid QDateTime rather than a moved date.
    if (!d.isValid() || !t.isValid())
        return QDateTime();
    return QDateTime(d, t);
}

bool GleicheKalenderwoche(const QDateTime &a, const QDateTime &b)
{
    if (!a.isValid() || !b.isValid())
        return false;
    int jahrA = 0, jahrB = 0;
    // weekNumber also returns the week's year, so late December can belong to week 1 of the next
    // year; both the week and the year must match.
    const int wocheA = a.date().weekNumber(&jahrA);
    const int wocheB = b.date().weekNumber(&jahrB);
    return wocheA == wocheB && jahrA == jahrB;
}

} // namespace km
