/*
 * Builds the questions for collecting copies of result files, plans the copies and runs them.
 * SammelZiel makes the dated collection folder Z. SammelPlanen turns the row paths into parallel
 * source and target lists plus the folders to create, keeping one name list per target folder so
 * that repeated names get numbered copy names. SammelAusfuehren takes that plan, creates its
 * folders first and then hands the pairs to the file step for copying.
 */
#include "search/sammelkopie.h"

#include "base/datumformat.h"
#include "base/pfade.h"
#include "filemanager/dateinamen.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <memory>

namespace km {

Frage SammelFrage()
{
    return Frage{QString::fromLatin1(kProdukt) + QStringLiteral(" - In einen neuen Über-Ordner kopieren (Backup)"),
        {QStringLiteral("Sammelfunktion: Es werden Datei-Kopien in einem hiernach auswählbaren Ordner zentral "
                        "gespeichert. Die vorhandenen Dateien bleiben unberührt."),
            QString(), QString(), QStringLiteral("Ja = Alle Dateien kopieren"), QString(),
            QStringLiteral("Nein = nur markierte Zeilen/Dateien kopieren"), QString(),
            QStringLiteral("Tipp: 'Ordner+Datum' kann markiert und komplett in den Papierkorb verschoben werden "
                           "(Rückgängigmachen im Papierkorb)."),
            QStringLiteral("Hinweis: Ein Ordnerfenster wird geöffnet.")},
        Knoepfe::JaNeinAbbrechen, Symbol::Frage, 2};
}

Frage KeineMarkiertenMeldung()
{
    return Frage{QString::fromLatin1(kProdukt), {QStringLiteral("Keine markierten Dateien gefunden. Abbruch.")},
        Knoepfe::OK, Symbol::Information};
}

QString SammelOrdnerTitel()
{
    return QStringLiteral("Sammelfunktion > Ordner+Datum. Bitte einen Ordner wählen:");
}

bool SammelPfad(const QString &pfad)
{
    // A trailing "/" marks a folder row, so "/a/b/" is left out and "/a/b.txt" counts.
    return !pfad.isEmpty() && !pfad.endsWith(QLatin1Char('/'));
}

QString SammelZiel(const QString &gewaehlt, const QDateTime &heute)
{
    QString basis = gewaehlt;
    // Extra trailing slashes are stripped, but size() > 1 stops at a lone "/". So "/home/x//"
    // becomes "/home/x", and the date is appended right after it, giving a folder beside x whose
    // name starts with "x".
    while (basis.size() > 1 && basis.endsWith(QLatin1Char('/')))
        basis.chop(1);
    const QString datum = DatumFormat(heute, QStringLiteral("yyyy-mm-dd-ddd"));
    // The root keeps its "/": the dated folder goes inside it, never into
    // a relative path.
    if (basis == QLatin1String("/") || basis.isEmpty())
        return QStringLiteral("/") + datum + QLatin1Char('/');
    return basis + datum + QLatin1Char('/');
}

Sammelplan SammelPlanen(const QStringList &pfade, const QString &gewaehlt, const QDateTime &heute)
{
    Sammelplan p;
    p.ziel = SammelZiel(gewaehlt, heute);
    // The chosen folder is given a trailing "/" because it is compared with the folder part of
    // each source, which the chop below treats as ending in "/".
    QString gewaehltOrdner = gewaehlt;
    if (!gewaehltOrdner.endsWith(QLatin1Char('/')))
        gewaehltOrdner += QLatin1Char('/');
    // The names taken in each target folder: what is there already and what
    // this run puts there.
    QHash<QString, std::shared_ptr<Namensliste>> namen;
    for (const QString &quelle : pfade) {
        if (!SammelPfad(quelle)) {
            ++p.uebersprungen;
            continue;
        }
        const QString ordner = Ordnerteil(quelle);
        // Files that already lie in the chosen folder are skipped, with case ignored: "/A/b.txt"
        // with the choice "/a" is not copied.
        if (ordner.compare(gewaehltOrdner, Qt::CaseInsensitive) == 0) {
            ++p.uebersprungen;
            continue;
        }
        // The name of the file's own folder: "/a/b/c.txt" gives "/a/b/", then "/a/b", then "b", so
        // the target folder is Z + "b/". A file directly in "/" gives an empty name and lands in Z
        // itself.
        QString eigener = ordner;
        eigener.chop(1);
        eigener = Dateinamenteil(eigener);
        const QString zielOrdner = eigener.isEmpty() ? p.ziel : p.ziel + eigener + QLatin1Char('/');
        // A target folder is seen for the first time when its entry is still null. Its name list
        // is then seeded from the folder's existing contents (if it is a directory), and the
        // folder is queued once in p.ordner, in first-seen order.
        auto &liste = namen[zielOrdner];
        if (!liste) {
            liste = std::make_shared<Namensliste>(
                QFileInfo(zielOrdner).isDir() ? Namensliste::lesen(zielOrdner) : Namensliste());
            p.ordner << zielOrdner;
        }
        QString name = Dateinamenteil(quelle);
        // A taken name is swapped for the numbered copy name built against the same list. A free
        // name is recorded so that a later file of the same name in this run gets a copy name.
        if (liste->enthaelt(name))
            name = KopieName(name, *liste);
        else
            liste->hinzufuegen(name);
        // Sources and targets are appended together so that their indices stay paired for the file
        // step.
        p.quellen << quelle;
        p.ziele << zielOrdner + name;
    }
    return p;
}

SchrittErgebnis SammelAusfuehren(const Sammelplan &plan, Dateischritt &schritt)
{
    // The target folders are created before the copy so that every target path has a parent
    // folder.
    for (const QString &o : plan.ordner)
        QDir().mkpath(o);
    return schritt.ausfuehren(Schritt::Kopieren, plan.quellen, plan.ziele);
}

} // namespace km
