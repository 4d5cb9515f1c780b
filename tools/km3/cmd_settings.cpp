// km3 settings export DATEI [--store DB]
// km3 settings import DATEI [--store DB]
// Writes the settings store into a settings file, or reads one into the
// store, in the same form as the program's "Einstellungen" file menu.

#include "km3.h"

#include "settings/einstellungsdatei.h"
#include "settings/settingsstore.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

// Collects all entries from the store and writes them as a settings file stamped with the current
// time, then prints how many were written.
int exportieren(km::SettingsStore &store, const QString &datei)
{
    const km::Einstellungssammlung s = km::EinstellungenSammeln(store);
    const km::Ergebnis<> r = km::EinstellungsdateiSchreiben(datei, km::EinstellungsdateiText(s.eintraege, QDateTime::currentDateTime()));
    if (!r)
        return km3::fail(r.fehler().text);
    km3::out() << s.eintraege.size() << " Programm-Einstellungen gespeichert in " << datei << '\n';
    return km3::Ok;
}

// The count printed is the number actually stored; if fewer than were read from the file, the
// command still fails after printing it.
int importieren(km::SettingsStore &store, const QString &datei)
{
    if (!QFileInfo(datei).isFile())
        return km3::fail(QStringLiteral("Die Datei mit Programm-Einstellungen wurde nicht gefunden: ") + datei);
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return km3::fail(QStringLiteral("Die Datei kann nicht gelesen werden: %1 (%2)").arg(datei, f.errorString()));
    // The whole file is read into memory and handed to the parser in one piece.
    const km::Einstellungslesen gelesen = km::EinstellungsdateiLesen(f.readAll());
    const int n = km::EinstellungenUebernehmen(store, gelesen.eintraege);
    km3::out() << n << " Programm-Einstellungen wurden aus der Datei eingelesen.\n";
    if (n < gelesen.eintraege.size())
        return km3::fail(QStringLiteral("%1 Einstellungen konnten nicht gespeichert werden.").arg(gelesen.eintraege.size() - n));
    return km3::Ok;
}

int run(const QStringList &args)
{
    QString richtung;
    QString datei;
    QString db;
    bool habeDb = false;
    QStringList frei;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        // A second --store, or --store as the last argument, is a usage error.
        if (a == QLatin1String("--store")) {
            if (habeDb || i + 1 >= args.size())
                return km3::usage("settings");
            db = args.at(++i);
            habeDb = true;
        } else if (a.startsWith(QLatin1String("--store="))) {
            if (habeDb)
                return km3::usage("settings");
            // mid(8) skips the eight characters of "--store=", so "--store=a.sqlite" gives
            // "a.sqlite".
            db = a.mid(8);
            habeDb = true;
        } else if (a.startsWith(QLatin1String("--")) && a.size() > 2) {
            return km3::usage("settings");
        } else {
            frei << a;
        }
    }
    // Exactly two free arguments are required, the direction and a non-empty file name; an empty
    // "--store=" value is refused as well.
    if (frei.size() != 2 || (frei.at(0) != QLatin1String("export") && frei.at(0) != QLatin1String("import"))
        || frei.at(1).isEmpty() || (habeDb && db.isEmpty()))
        return km3::usage("settings");
    richtung = frei.at(0);
    datei = frei.at(1);
    if (!habeDb)
        db = km::SettingsStore::defaultFile();
    // Only export insists that the store file already exists.
    if (richtung == QLatin1String("export") && !QFileInfo(db).isFile())
        return km3::fail(QStringLiteral("Der Einstellungsspeicher wurde nicht gefunden: ") + db);

    km::SettingsStore store(db);
    if (!store.isOpen())
        return km3::fail(QStringLiteral("Der Einstellungsspeicher kann nicht geöffnet werden: ") + db);
    // A message from opening the store is only printed as a warning; the command still runs.
    const QString hinweis = store.takeOpenError();
    if (!hinweis.isEmpty())
        km3::err() << "km3: " << hinweis << Qt::endl;
    return richtung == QLatin1String("export") ? exportieren(store, datei) : importieren(store, datei);
}

km3::Register reg({"settings", "export|import DATEI [--store DB]",
                   "Schreibt die Programm-Einstellungen in eine Einstellungsdatei (export) oder liest eine ein (import); "
                   "Vorgabe für --store: der Einstellungsspeicher des Benutzers.",
                   &run, false});

} // namespace
