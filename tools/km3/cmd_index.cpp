// km3 index build|search|age: the index list of the folder and file search.

#include "km3.h"

#include "base/uhr.h"
#include "search/indexsuche.h"
#include "search/suchhilfen.h"
#include "search/suchmaschine.h"

#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace {

int build(const QStringList &args)
{
    km::IndexAuftrag auftrag;
    // Defaults to the folder scope. This applies when folders are named on the command line.
    auftrag.umfang = km::IndexUmfang::Ordner;
    bool standard = false, alle = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--out") && i + 1 < args.size())
            auftrag.indexDatei = args.at(++i);
        else if (a == QLatin1String("--standard"))
            standard = true;
        else if (a == QLatin1String("--all-media"))
            alle = true;
        else if (a.startsWith(QLatin1String("--")))
            return km3::usage("index");
        else
            auftrag.wurzeln.append(a);
    }
    // Requires --out, plus exactly one of --standard, --all-media or a list of folders. For
    // example, "--standard dir" counts 2 and is a usage error.
    if (auftrag.indexDatei.isEmpty() || int(standard) + int(alle) + int(!auftrag.wurzeln.isEmpty()) != 1)
        return km3::usage("index");
    if (standard)
        auftrag.umfang = km::IndexUmfang::Standard;
    if (alle)
        auftrag.umfang = km::IndexUmfang::AlleMedien;
    for (const QString &w : std::as_const(auftrag.wurzeln))
        if (!QFileInfo(w).isDir())
            return km3::fail(QStringLiteral("Ordner nicht gefunden: ") + w);
    auftrag.indexDatei = QFileInfo(auftrag.indexDatei).absoluteFilePath();
    // The index file's folder must already exist. It is not created here.
    if (!QFileInfo(QFileInfo(auftrag.indexDatei).absolutePath()).isDir())
        return km3::fail(QStringLiteral("Ordner für die Indexliste nicht gefunden: ")
                         + QFileInfo(auftrag.indexDatei).absolutePath());

    // Progress is shown only when stderr is a terminal, so redirected error output stays free of
    // it.
    const bool zeigen = isatty(STDERR_FILENO);
    km::IndexRueckruf rueckruf;
    if (zeigen)
        rueckruf = [](const km::IndexFortschritt &f) {
            if (f.anzeigen && !f.titelText.isEmpty())
                km3::err() << '\r' << f.titelText.left(70).leftJustified(70) << Qt::flush;
            return true;
        };
    km::Uhr uhr;
    const km::IndexErgebnis e = km::Suchmaschine(auftrag, uhr, rueckruf);
    if (zeigen)
        km3::err() << '\r' << QString(70, QLatin1Char(' ')) << '\r' << Qt::flush;
    if (!e.fehlerText.isEmpty())
        return km3::fail(e.fehlerText);
    // The summary goes to stdout, while the skipped-folder and skipped-name counts go to stderr.
    km3::out() << e.zusammenfassung << '\n';
    if (e.unlesbar)
        km3::err() << "Nicht lesbare Ordner übersprungen: " << e.unlesbar << '\n';
    if (e.namenUebersprungen)
        km3::err() << "Namen mit Zeilenumbruch übersprungen: " << e.namenUebersprungen << '\n';
    return km3::Ok;
}

// The first argument is the index file. The rest are search words, or --kind with 1 (folders), 2
// (files) or 3 (both).
int search(const QStringList &args)
{
    if (args.isEmpty())
        return km3::usage("index");
    const QString datei = args.first();
    km::SuchArt art = km::SuchArt::Beide;
    QStringList woerter;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        // A --kind given as the last argument has no value, so it is taken as a search word.
        if (a == QLatin1String("--kind") && i + 1 < args.size()) {
            const QString k = args.at(++i);
            if (k == QLatin1String("1"))
                art = km::SuchArt::Ordner;
            else if (k == QLatin1String("2"))
                art = km::SuchArt::Dateien;
            else if (k == QLatin1String("3"))
                art = km::SuchArt::Beide;
            else
                return km3::usage("index");
        } else {
            woerter.append(a);
        }
    }
    if (woerter.isEmpty())
        return km3::usage("index");
    if (!QFileInfo(datei).isFile())
        return km3::fail(QStringLiteral("Datei im Verzeichnis (noch) nicht vorhanden. Abbruch. ") + datei);

    // All words are joined by single spaces into one search text.
    const QString text = woerter.join(QLatin1Char(' '));
    const QByteArray muster = km::SuchMuster(km::SuchtextBereinigen(text));
    // A short pattern only triggers a warning. The search still runs.
    if (km::MusterZuKurz(muster))
        km3::err() << "Mindestens 3 Zeichen eingeben. Große Liste = langsam.\n" << Qt::flush;

    km::Indexliste liste;
    if (const km::Ergebnis<> r = liste.laden(datei); !r)
        return km3::fail(r.fehler().text);
    std::vector<km::IndexTreffer> treffer;
    liste.suchen(muster, art, treffer);

    // Raw bytes, one path per line: names stay exactly as stored.
    km3::out().flush();
    const std::string_view d = liste.daten();
    // One small buffer, written whenever it fills: a large result never
    // needs a second copy of itself in memory.
    constexpr size_t kPuffer = 64 * 1024;
    std::string aus;
    aus.reserve(kPuffer);
    auto schreiben = [&aus] {
        fwrite(aus.data(), 1, aus.size(), stdout);
        aus.clear();
    };
    // Counts folders and files separately for the summary printed at the end.
    qint64 ordner = 0, dateien = 0;
    for (const km::IndexTreffer &t : treffer) {
        if (t.istOrdner)
            ++ordner;
        else
            ++dateien;
        // Writes out the buffer first when this line would overflow it. A single line longer than
        // the buffer just grows the string.
        if (aus.size() + size_t(t.ordnerLaenge + t.zeileLaenge) + 1 > kPuffer)
            schreiben();
        // A folder hit has zeile equal to ordner, so its path is printed once. A file hit gets its
        // folder's bytes and then its own.
        if (t.zeile != t.ordner) // a file line: its folder first
            aus.append(d.data() + t.ordner, size_t(t.ordnerLaenge));
        aus.append(d.data() + t.zeile, size_t(t.zeileLaenge));
        aus.push_back('\n');
    }
    schreiben();
    fflush(stdout);
    // The summary goes to stderr, so stdout carries only the paths.
    km3::err() << km::SuchZusammenfassung(art, ordner, dateien) << '\n';
    if (treffer.empty())
        km3::err() << "Nicht gefunden mit Filter " << text << '\n';
    return km3::Ok;
}

int age(const QStringList &args)
{
    if (args.size() != 1)
        return km3::usage("index");
    km::Uhr uhr;
    km3::out() << km::Indexlistezeitdifferenz(args.first(), uhr) << '\n';
    return km3::Ok;
}

// Dispatches on the first word. The remaining arguments go to the chosen subcommand, and an
// unknown word is a usage error.
int run(const QStringList &args)
{
    if (args.isEmpty())
        return km3::usage("index");
    const QString was = args.first();
    const QStringList rest = args.mid(1);
    if (was == QLatin1String("build"))
        return build(rest);
    if (was == QLatin1String("search"))
        return search(rest);
    if (was == QLatin1String("age"))
        return age(rest);
    return km3::usage("index");
}

km3::Register reg({"index",
                   "build --out DATEI (--standard | --all-media | ORDNER...) | search DATEI [--kind 1|2|3] WÖRTER... | age DATEI",
                   "Indexliste der Datei- und Ordnersuche erstellen, durchsuchen oder ihr Alter zeigen", &run, false});

} // namespace
