// km3 compare DIR1 DIR2: the file manager's two-sided comparison by date.
// One line per name listed in both folders: the mark of folder 1, TAB, the
// mark of folder 2, TAB, the name; sorted by the name's bytes.
// km3 list DIR [FILTER]: a pane's listing, sorted by name: the file names,
// then the count line.
// km3 copy|move SRC... DIR: the file manager's file step. Every clash is
// refused before anything is done (exit 1, nothing overwritten).

#include "km3.h"

#include "base/pfade.h"
#include "filemanager/dateinamen.h"
#include "filemanager/dateischritt.h"
#include "filemanager/ordnerliste.h"
#include "filemanager/schutzordner.h"
#include "filemanager/vergleich.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Needs exactly two folders, and reads each with the filter "*".
int vergleichen(const QStringList &args)
{
    if (args.size() != 2)
        return km3::usage("compare");
    km::Ordnerlisting l[2];
    for (int i = 0; i < 2; ++i) {
        if (!km::OrdnerVorhanden(args[i]))
            return km3::fail(QStringLiteral("Ordner nicht gefunden: %1").arg(args[i]));
        l[i] = km::OrdnerEinlesen(km::OrdnerAusPfad(args[i]), QStringLiteral("*"));
        if (!l[i].lesbar)
            return km3::fail(QStringLiteral("Ordner nicht lesbar: %1").arg(args[i]));
    }
    // The marks of each side are indexed like that side's rows. The loops below rely on this.
    const km::Vergleichsergebnis v = km::VergleicheBeidseitig(l[0].zeilen, l[1].zeilen);
    QHash<QString, km::Vergleichsmarke> zweite;
    // Maps each name in folder 2 to its mark, so the matching row of folder 1 can be found by
    // name.
    for (qsizetype i = 0; i < l[1].zeilen.size(); ++i)
        zweite.insert(l[1].zeilen[i].name, v.seite2.marken[i]);
    struct Zeile
    {
        QByteArray name;
        km::Vergleichsmarke m1, m2;
    };
    std::vector<Zeile> zeilen;
    // Keeps only the names found in both folders. Names present on just one side are not printed.
    for (qsizetype i = 0; i < l[0].zeilen.size(); ++i) {
        const auto it = zweite.constFind(l[0].zeilen[i].name);
        if (it != zweite.constEnd())
            zeilen.push_back({QFile::encodeName(l[0].zeilen[i].name), v.seite1.marken[i], *it});
    }
    // Sorts by the encoded bytes, so the order does not depend on the locale. For example, "B.txt"
    // comes before "a.txt", because 0x42 is less than 0x61.
    std::sort(zeilen.begin(), zeilen.end(), [](const Zeile &a, const Zeile &b) { return a.name < b.name; });
    QByteArray aus;
    for (const Zeile &z : zeilen)
        aus += km::MarkenName(z.m1).toLatin1() + '\t' + km::MarkenName(z.m2).toLatin1() + '\t' + z.name + '\n';
    // The lines go to stdout as raw bytes, so file names keep their encoded form.
    std::fwrite(aus.constData(), 1, size_t(aus.size()), stdout);
    return km3::Ok;
}

// Takes a folder and an optional filter. Without a filter, "*.*" is used.
int auflisten(const QStringList &args)
{
    if (args.isEmpty() || args.size() > 2)
        return km3::usage("list");
    if (!km::OrdnerVorhanden(args[0]))
        return km3::fail(QStringLiteral("Ordner nicht gefunden: %1").arg(args[0]));
    km::Ordnerlisting l = km::OrdnerEinlesen(km::OrdnerAusPfad(args[0]), args.value(1, QStringLiteral("*.*")));
    km::DateienSortieren(l.zeilen, 0);
    QByteArray aus;
    // Reserves an estimated size per line so the buffer grows less often while names are appended.
    aus.reserve(l.zeilen.size() * 24);
    for (const km::Dateizeile &z : std::as_const(l.zeilen))
        aus += QFile::encodeName(z.name) + '\n';
    // The count line comes after the names, built from the number of rows shown together with
    // l.alle and l.bytes.
    aus += km::AnzahlText(int(l.zeilen.size()), l.alle, l.bytes).toUtf8() + '\n';
    std::fwrite(aus.constData(), 1, size_t(aus.size()), stdout);
    return km3::Ok;
}

// The last argument is the destination folder, and every argument before it is a source file.
int uebertragen(const QStringList &args, bool verschieben)
{
    const char *name = verschieben ? "move" : "copy";
    if (args.size() < 2)
        return km3::usage(name);
    const QString ordner = km::OrdnerAusPfad(args.last());
    if (!km::OrdnerVorhanden(args.last()))
        return km3::fail(QStringLiteral("Fehler. Ordner nicht betriebsbereit? %1").arg(args.last()));
    // Starts with the destination folder. Each source's folder is added below, and all of them are
    // checked for system areas.
    QStringList ordnerPruefen{ordner};
    QStringList quellen, ziele;
    km::Namensliste zielNamen = km::Namensliste::lesen(ordner);
    for (qsizetype i = 0; i + 1 < args.size(); ++i) {
        const QFileInfo info(args[i]);
        if (!info.isFile())
            return km3::fail(QStringLiteral("Keine Datei: %1").arg(args[i]));
        const QString dateiname = info.fileName();
        // Any clash stops the command before a single file has been copied or moved.
        if (zielNamen.enthaelt(dateiname))
            return km3::fail(QStringLiteral("Dieser Dateiname ist im Ziel schon vorhanden: %1 - nichts wurde %2.")
                                 .arg(ordner + dateiname, verschieben ? QStringLiteral("verschoben") : QStringLiteral("kopiert")));
        // Each accepted name is added to the destination list, so two sources with the same file
        // name also clash. For example, a/x.jpg and b/x.jpg: the second is refused.
        zielNamen.hinzufuegen(dateiname);
        quellen << info.absoluteFilePath();
        ziele << ordner + dateiname;
        ordnerPruefen << info.absolutePath();
    }
    // The system area check covers the destination and every source folder, and runs before the
    // file step starts.
    for (const QString &o : std::as_const(ordnerPruefen)) {
        const QString bereich = km::Systembereich(o);
        if (!bereich.isEmpty())
            return km3::fail(QStringLiteral("%1: Systembereich. Abbruch aus Sicherheitsgründen.").arg(bereich));
    }
    km::Dateischritt schritt;
    const km::SchrittErgebnis e = schritt.ausfuehren(verschieben ? km::Schritt::Verschieben : km::Schritt::Kopieren, quellen, ziele);
    if (!e.fehler.isEmpty())
        return km3::fail(QStringLiteral("%1 von %2 Datei(en)\nFehlermeldung:\n%3")
                             .arg(e.anzahlErledigt()).arg(quellen.size()).arg(e.fehlertext()));
    return km3::Ok;
}

int kopieren(const QStringList &args)
{
    return uebertragen(args, false);
}

int verschieben(const QStringList &args)
{
    return uebertragen(args, true);
}

const km3::Register compareBefehl({"compare", "DIR1 DIR2",
                                   "Vergleicht die Dateien zweier Ordner nach Datum (NEU/ALT/GLEICH)", vergleichen});
const km3::Register listBefehl({"list", "ORDNER [FILTER]",
                                "Listet die Dateien eines Ordners wie ein Dateifenster (nach Namen sortiert)", auflisten});
const km3::Register copyBefehl({"copy", "QUELLE... ORDNER",
                                "Kopiert Dateien in einen Ordner; vorhandene Namen werden nie ersetzt", kopieren});
const km3::Register moveBefehl({"move", "QUELLE... ORDNER",
                                "Verschiebt Dateien in einen Ordner; vorhandene Namen werden nie ersetzt", verschieben});

} // namespace
