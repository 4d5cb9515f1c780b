// km3 paste-filter --list 1|2|3 [--store FILE] INPUT.rtf: runs a stored
// filter list over an RTF file and prints the resulting RTF.

#include "km3.h"

#include "settings/settingsstore.h"
#include "texttools/einfuegen.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Takes exactly one input path plus --list and an optional --store, in any order, and writes the
// filtered RTF to stdout as raw bytes, so a caller can redirect it straight into a file.
int run(const QStringList &args)
{
    // Stays 0 until --list gets a valid value, so 0 at the check below means the option was never
    // given.
    int liste = 0;
    QString store;
    QString eingabe;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        // An option only takes a value when one follows; a trailing "--list" falls to the "--"
        // branch and ends in the usage message.
        if (a == QLatin1String("--list") && i + 1 < args.size()) {
            bool ok = false;
            liste = args.at(++i).toInt(&ok);
            if (!ok || liste < 1 || liste > 3)
                return km3::fail(QStringLiteral("--list erwartet 1, 2 oder 3, nicht \"%1\".").arg(args.at(i)));
        } else if (a == QLatin1String("--store") && i + 1 < args.size()) {
            store = args.at(++i);
        } else if (a.startsWith(QLatin1String("--")) || !eingabe.isEmpty()) {
            // Any other option, or a second free argument, is a usage error, since the command
            // reads exactly one input file.
            return km3::usage("paste-filter");
        } else {
            eingabe = a;
        }
    }
    if (liste == 0 || eingabe.isEmpty())
        return km3::usage("paste-filter");
    // A file named with --store must exist (it is never created here); the
    // user's own store may be missing yet: then the lists are empty and
    // filter 3 has its default.
    QTemporaryDir leer;
    if (store.isEmpty()) {
        store = km::SettingsStore::defaultFile();
        // A missing user store is replaced by a path inside the temporary directory leer, which
        // lives until run returns, so the path stays valid for the whole filter run.
        if (!QFileInfo(store).isFile())
            store = leer.filePath(QStringLiteral("leer.sqlite"));
    } else if (!QFileInfo(store).isFile()) {
        return km3::fail(QStringLiteral("Die Einstellungsdatei \"%1\" gibt es nicht.").arg(store));
    }

    QFile datei(eingabe);
    if (!datei.open(QIODevice::ReadOnly))
        return km3::fail(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2").arg(eingabe, datei.errorString()));
    const QByteArray rtf = datei.readAll();
    // Leading whitespace is allowed; anything not starting with "{\rtf" after trimming is refused
    // before the store is opened.
    if (!rtf.trimmed().startsWith("{\\rtf"))
        return km3::fail(QStringLiteral("Die Datei \"%1\" ist keine RTF-Datei.").arg(eingabe));

    km::SettingsStore einstellungen(store);
    if (!einstellungen.isOpen())
        return km3::fail(QStringLiteral("Die Einstellungsdatei \"%1\" kann nicht geöffnet werden.").arg(store));
    // An open message on a store that did open is only printed as a warning; filtering still goes
    // ahead.
    const QString fehler = einstellungen.takeOpenError();
    if (!fehler.isEmpty())
        km3::err() << "km3: " << fehler << Qt::endl;

    const km::EinfuegeErgebnis e = km::filterAnwenden(km::EinfuegeInhalt::ausRtf(rtf), liste, einstellungen);
    const QByteArray aus = e.inhalt.rtfBytes();
    // The QTextStream is flushed before the raw fwrite, so nothing buffered in it can land after
    // or inside the RTF bytes.
    km3::out().flush();
    // A short write or a failing fflush both count as failure, so a full disk or a closed pipe
    // gives a non-zero exit.
    if (std::fwrite(aus.constData(), 1, size_t(aus.size()), stdout) != size_t(aus.size()) || std::fflush(stdout) != 0)
        return km3::fail(QStringLiteral("Die Ausgabe konnte nicht geschrieben werden."));
    return km3::Ok;
}

// needsGui is true, so main creates a QGuiApplication before run is called.
km3::Register reg({"paste-filter", "--list 1|2|3 [--store DATEI] EINGABE.rtf",
                   "Filterliste 1 oder 2 (oder Filter 3 \"ohne Bilder\") auf eine RTF-Datei anwenden und das RTF ausgeben",
                   &run, true});

} // namespace
