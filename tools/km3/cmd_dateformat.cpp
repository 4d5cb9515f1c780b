// km3 date-format PATTERN [--at YYYY-MM-DDTHH:MM:SS]
// Applies a date pattern of the program to a moment (default: now).

#include "km3.h"

#include "base/datumformat.h"

#include <QDateTime>

namespace {

// Parses the arguments like colour's run: one pattern plus an optional --at, given as "--at TIME"
// or "--at=TIME".
int run(const QStringList &args)
{
    QString muster;
    bool habeMuster = false;
    QString zeitText;
    bool habeZeit = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--at")) {
            if (habeZeit || i + 1 >= args.size())
                return km3::usage("date-format");
            zeitText = args.at(++i);
            habeZeit = true;
        } else if (a.startsWith(QLatin1String("--at="))) {
            if (habeZeit)
                return km3::usage("date-format");
            zeitText = a.mid(5);
            habeZeit = true;
        } else if (a.startsWith(QLatin1String("--")) && a.size() > 2) {
            return km3::usage("date-format");
        } else if (!habeMuster) {
            muster = a;
            habeMuster = true;
        } else {
            return km3::usage("date-format");
        }
    }
    if (!habeMuster)
        return km3::usage("date-format");

    QDateTime zeit = QDateTime::currentDateTime();
    if (habeZeit) {
        // The text must match this layout exactly, for example "2006-01-10T14:05:09". Any other
        // form gives an invalid time and the command fails.
        zeit = QDateTime::fromString(zeitText, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
        if (!zeit.isValid())
            return km3::fail(QStringLiteral("Ungültige Zeitangabe für --at: \"%1\" (erwartet JJJJ-MM-TTTHH:MM:SS, z. B. 2006-01-10T14:05:09)")
                                 .arg(zeitText));
    }
    km3::out() << km::DatumFormat(zeit, muster) << '\n';
    return km3::Ok;
}

km3::Register reg({"date-format", "MUSTER [--at JJJJ-MM-TTTHH:MM:SS]",
                   "Wendet ein Datumsmuster (z. B. \"ddd dd.mm.yyyy hh:nn\") auf einen Zeitpunkt an (Vorgabe: jetzt).",
                   &run, false});

} // namespace
