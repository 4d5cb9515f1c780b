// km3 memo-list generate FILE N      writes a memo list of N files (two lines each)
// km3 memo-list bench FILE PATTERN   times reading, loading, sorting and filtering
// km3 memo-list add FILE PATH        appends the record of one file (as opening it does)
// km3 memo-list rows FILE            prints the distinct paths the list page shows

#include "km3.h"

#include "lists/listenseite.h"
#include "lists/merkliste.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>

#include <ctime>

namespace {

int generate(const QString &datei, const QString &anzahlText)
{
    bool ok = false;
    const qint64 n = anzahlText.toLongLong(&ok);
    if (!ok || n < 0 || n > 100000000)
        return km3::fail(QStringLiteral("Ungültige Anzahl: ") + anzahlText);
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly))
        return km3::fail(QStringLiteral("Datei kann nicht geschrieben werden: ") + datei);
    const QDate start(2020, 1, 1);
    static const char *const ordner[] = {"Briefe", "Notizen", "Rezepte", "Arbeit/Berichte", "Verein", "Reisen/2025"};
    for (qint64 i = 0; i < n; ++i) {
        const QString pfad = QStringLiteral("/home/nutzer/Dokumente/%1/Datei %2 Nr%3.rtf")
                                 .arg(QLatin1String(ordner[i % 6]))
                                 .arg(i % 997)
                                 .arg(i);
        f.write(km::MerkEintrag(pfad, start.addDays(i % 2000)));
    }
    if (!f.commit())
        return km3::fail(QStringLiteral("Datei kann nicht geschrieben werden: ") + datei);
    km3::out() << n << " Einträge geschrieben: " << datei << Qt::endl;
    return km3::Ok;
}

// Wall-clock and processor time of each step (the processor time shows the
// cost when other programs share the machine).
struct Messung
{
    QElapsedTimer uhr;
    std::clock_t cpu = 0;
    void start()
    {
        uhr.start();
        cpu = std::clock();
    }
    QString weiter()
    {
        const qint64 ms = uhr.restart();
        const std::clock_t jetzt = std::clock();
        const qint64 cpuMs = qint64(jetzt - cpu) * 1000 / CLOCKS_PER_SEC;
        cpu = jetzt;
        return QStringLiteral("%1 ms (CPU %2 ms)").arg(ms, 5).arg(cpuMs, 5);
    }
};

int bench(const QString &datei, const QString &muster)
{
    Messung m;
    m.start();
    const km::MerklisteGelesen gelesen = km::MerklisteLesen(datei);
    const QString lesen = m.weiter();
    if (!gelesen.fehler.isEmpty())
        return km3::fail(gelesen.fehler);
    km::ListenSeite seite;
    // Once without the modification times (the pass that pending input
    // stops), once with them.
    seite.laden(gelesen, {}, {}, [] { return true; });
    const QString ohneZeiten = m.weiter();
    seite.laden(gelesen, {}, {});
    const QString laden = m.weiter();
    seite.sortierenNach(km::ListenSeite::Datei);
    const QString sortieren = m.weiter();
    const qint64 treffer = seite.filtern(muster);
    const QString filtern = m.weiter();
    km3::out() << "Dateizeilen: " << gelesen.dateizeilen << ", Zeilen: " << seite.rowCount() << ", Treffer: " << treffer
               << '\n'
               << "Einlesen (Datei):        " << lesen << '\n'
               << "Laden (ohne Zeiten):     " << ohneZeiten << '\n'
               << "Laden (mit Dateizeiten): " << laden << '\n'
               << "Sortieren (Datei):       " << sortieren << '\n'
               << "Filtern (" << muster << "): " << filtern << Qt::endl;
    return km3::Ok;
}

int run(const QStringList &args)
{
    if (args.isEmpty())
        return km3::usage("memo-list");
    const QString &was = args.first();
    if (was == QLatin1String("generate") && args.size() == 3)
        return generate(args.at(1), args.at(2));
    if (was == QLatin1String("bench") && args.size() == 3)
        return bench(args.at(1), args.at(2));
    if (was == QLatin1String("add") && args.size() == 3) {
        if (!km::Dateienmerken(args.at(1), args.at(2), QDate::currentDate()))
            return km3::fail(QStringLiteral("Eintrag nicht geschrieben: ") + args.at(1));
        return km3::Ok;
    }
    if (was == QLatin1String("rows") && args.size() == 2) {
        const km::MerklisteGelesen g = km::MerklisteLesen(args.at(1));
        if (!g.fehler.isEmpty())
            return km3::fail(g.fehler);
        for (const km::MerkZeile &z : g.zeilen)
            km3::out() << z.pfad << '\n';
        km3::out().flush();
        return km3::Ok;
    }
    return km3::usage("memo-list");
}

km3::Register reg({"memo-list", "generate DATEI N | bench DATEI MUSTER | add DATEI PFAD | rows DATEI",
                   "Merkliste: erzeugen, messen (Einlesen, Sortieren, Filtern), Eintrag anhängen, Zeilen zeigen", &run,
                   false});

} // namespace
