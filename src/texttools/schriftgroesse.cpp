/*
 * Steps the font sizes of an RTF fragment in a single scan that tells control symbols, control
 * words with their numeric parameters, and plain text apart. Everything except changed "\fsN"
 * words is copied as written. Binary data after "\bin" is passed over untouched. An optional
 * callback can stop the scan, checked after every 256 control words.
 */
#include "texttools/schriftgroesse.h"

namespace km {

namespace {

// Only ASCII letters count, as RTF control words consist of these.
bool buchstabe(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool ziffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

Groessenschritt GroesseSchritt(const QString &rtf, int halbpunkte, const std::function<bool()> &abbrechen)
{
    Groessenschritt e;
    QString &aus = e.rtf;
    aus.reserve(rtf.size() + 16);
    const qsizetype n = rtf.size();
    qsizetype i = 0;
    int woerter = 0;
    while (i < n) {
        const QChar c = rtf.at(i);
        if (c != QLatin1Char('\\')) {
            aus.append(c);
            ++i;
            continue;
        }
        // A backslash at the very end is copied alone, since mid returns only what is left.
        if (i + 1 >= n || !buchstabe(rtf.at(i + 1))) {
            // A control symbol ("\\", "\{", "\'e4", ...): its second character is no word.
            aus.append(rtf.mid(i, 2));
            i += 2;
            continue;
        }
        // A control word: letters, an optional signed number, an optional blank.
        qsizetype j = i + 1;
        while (j < n && buchstabe(rtf.at(j)))
            ++j;
        const QStringView name = QStringView(rtf).mid(i + 1, j - i - 1);
        qsizetype zahlAnfang = j;
        // A minus counts as part of the number only when a digit follows it.
        if (j < n && rtf.at(j) == QLatin1Char('-') && j + 1 < n && ziffer(rtf.at(j + 1)))
            ++j;
        while (j < n && ziffer(rtf.at(j)))
            ++j;
        const QStringView zahl = QStringView(rtf).mid(zahlAnfang, j - zahlAnfang);
        if (name == QLatin1String("fs") && !zahl.isEmpty()) {
            bool ok = false;
            const long long alt = zahl.toLongLong(&ok);
            // Example with +2: "\fs24" becomes "\fs26". "\fs3276" bounds to 3276, equals its own
            // value and is copied as written without being counted. A number too large for long
            // long is taken as 24 before the step.
            const long long neu = qBound((long long)kKleinsteHalbpunkte, (ok ? alt : 24LL) + halbpunkte, (long long)kGroessteHalbpunkte);
            if (ok && neu == alt) {
                aus.append(QStringView(rtf).mid(i, j - i));
            } else {
                aus.append(QStringLiteral("\\fs")).append(QString::number(neu));
                ++e.geaendert;
            }
        } else {
            aus.append(QStringView(rtf).mid(i, j - i));
        }
        // A blank ending the control word is not consumed here; it is copied as plain text on the
        // next turn of the loop.
        i = j;
        if (name == QLatin1String("bin") && !zahl.isEmpty()) {
            // Binary data follows the blank: copied untouched.
            if (i < n && rtf.at(i) == QLatin1Char(' '))
                aus.append(rtf.at(i++));
            // The length is bounded by the characters left, so a count that is too large copies
            // only the rest.
            const qsizetype laenge = qBound(qsizetype(0), qsizetype(zahl.toLongLong()), n - i);
            aus.append(QStringView(rtf).mid(i, laenge));
            i += laenge;
        }
        // On a stop, the unscanned rest is appended unchanged, so the result is still a complete
        // fragment.
        if (++woerter % 256 == 0 && abbrechen && abbrechen()) {
            e.abgebrochen = true;
            aus.append(QStringView(rtf).mid(i));
            return e;
        }
    }
    return e;
}

bool MitBild(const QString &rtf)
{
    return rtf.contains(QLatin1String("\\pic"), Qt::CaseInsensitive);
}

Frage GroesseBildFrage()
{
    Frage f;
    f.titel = QStringLiteral("Kritzmappe3");
    f.zeilen = {QStringLiteral("Auswahl bitte ohne Bild bzw. unsichtbare Strebe. Abbruch.")};
    f.symbol = Symbol::Information;
    return f;
}

} // namespace km
