/*
 * Decides which helper program to start and builds the chooser's rows. It mixes the twelve
 * built-in candidates with the entries of the stored list "Recent_Hilfsprogramm". Paths only count
 * when they name an existing regular file. The list is read through SettingsStore and written
 * through StoredList, and every remembered program is followed by compacting the list to its
 * capacity.
 */
#include "accessories/hilfsprogramm.h"

#include "base/pfade.h"
#include "platform/oeffner.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"
#include "settings/storedlist.h"

#include <QFileInfo>
#include <QSet>

namespace km {

namespace {

const QString kAbschnitt = QString::fromLatin1(kHilfsprogrammListe);

bool vorhanden(const QString &pfad)
{
    // An empty path is rejected before the file system is asked, and directories do not count as
    // programs.
    return !pfad.isEmpty() && QFileInfo(pfad).isFile();
}

QString erstesVorhandenes(const QStringList &l)
{
    for (const QString &p : l)
        if (vorhanden(p))
            return p;
    return QString();
}

// An empty key means the main window's key "Hilfsprogramm".
QString schluesselOderVorgabe(const QString &schluessel)
{
    return schluessel.isEmpty() ? QStringLiteral("Hilfsprogramm") : schluessel;
}

} // namespace

QString ProgrammeOrdner()
{
    return QStringLiteral("/opt/");
}

QString SystemOrdner()
{
    return QStringLiteral("/usr/bin/");
}

QString Ersatzprogramm(const QString &kennung)
{
    const QStringList k = ErsatzprogrammKandidaten(kennung);
    const QString p = ErstesInstalliertes(k);
    // An installed candidate is returned as found. With no candidates at all, the empty result is
    // returned too. Otherwise the system folder is joined to the first candidate's name, so
    // candidates {a, b} with neither installed give "/usr/bin/a".
    if (!p.isEmpty() || k.isEmpty())
        return p;
    return SystemOrdner() + k.first();
}

QStringList HilfsprogrammVorgaben()
{
    const QString pf = ProgrammeOrdner();
    // The order of this list fixes the chooser's numbering. Its length (twelve) is where
    // HilfsprogrammZeilen separates built-in rows from stored ones.
    return {pf + QStringLiteral("quadrafix/quadrafix"),
            pf + QStringLiteral("pfadschau/quadrafix"),
            Ersatzprogramm(QStringLiteral("snippingtool")),
            Ersatzprogramm(QStringLiteral("mspaint")),
            pf + QStringLiteral("tintora/tintora"),
            Ersatzprogramm(QStringLiteral("write")),
            Ersatzprogramm(QStringLiteral("notepad")),
            SystemOrdner() + QStringLiteral("libreoffice"),
            SystemOrdner() + QStringLiteral("soffice"),
            Ersatzprogramm(QStringLiteral("winword")),
            Ersatzprogramm(QStringLiteral("calc")),
            Ersatzprogramm(QStringLiteral("regedit"))};
}

QString HilfsprogrammVorgabe()
{
    return Ersatzprogramm(QStringLiteral("snippingtool"));
}

QString HilfsprogrammFuerStart(const SettingsStore &store)
{
    const QString gespeichert = optionLesen(store, QStringLiteral("Hilfsprogramm"));
    if (vorhanden(gespeichert))
        return gespeichert;
    const QString ersatz = erstesVorhandenes({ProgrammeOrdner() + QStringLiteral("pfadschau/quadrafix"),
                                              Ersatzprogramm(QStringLiteral("snippingtool")),
                                              Ersatzprogramm(QStringLiteral("write")),
                                              Ersatzprogramm(QStringLiteral("notepad"))});
    // When no fallback exists either, the stored value is returned even though its file is missing
    // (it may be empty).
    return ersatz.isEmpty() ? gespeichert : ersatz;
}

QString DiaHilfsprogramm(const SettingsStore &store)
{
    const QString gespeichert = optionLesen(store, QStringLiteral("Hilfsprogramm"));
    if (vorhanden(gespeichert))
        return gespeichert;
    // Unlike HilfsprogrammFuerStart, this gives an empty string when neither the setting nor any
    // fallback exists.
    return erstesVorhandenes({ProgrammeOrdner() + QStringLiteral("pfadschau/quadrafix"),
                              ProgrammeOrdner() + QStringLiteral("quadrafix/quadrafix"),
                              Ersatzprogramm(QStringLiteral("snippingtool")), Ersatzprogramm(QStringLiteral("write")),
                              Ersatzprogramm(QStringLiteral("notepad")), Ersatzprogramm(QStringLiteral("mspaint"))});
}

QString HilfsprogrammAktuell(const SettingsStore &store, const QString &schluessel)
{
    return store.read(QStringLiteral("Optionen"), schluesselOderVorgabe(schluessel), HilfsprogrammVorgabe());
}

QList<HilfsprogrammZeile> HilfsprogrammZeilen(const SettingsStore &store, const QString &schluessel)
{
    QStringList kandidaten = HilfsprogrammVorgaben();
    // Candidates at an index of `eingebaut` or more come from the stored list, which sets
    // `ausListe`.
    const int eingebaut = int(kandidaten.size());
    // Empty entries are skipped, and so is the key "Recent00" (letter case ignored).
    for (const SettingsStore::Pair &p : store.list(kAbschnitt))
        if (!p.second.isEmpty() && p.first.compare(QLatin1String("Recent00"), Qt::CaseInsensitive) != 0)
            kandidaten << p.second;
    const QString aktuell = HilfsprogrammAktuell(store, schluessel);

    QList<HilfsprogrammZeile> zeilen;
    QSet<QString> schon;
    for (int i = 0; i < kandidaten.size(); ++i) {
        const QString &pfad = kandidaten.at(i);
        const QString name = Dateinamenteil(pfad);
        // Duplicates are found by the case-folded path. The first occurrence wins, so a built-in
        // program hides the same path stored in the list.
        if (name.isEmpty() || pfad.endsWith(QLatin1Char('/')) || schon.contains(pfad.toCaseFolded()))
            continue;
        schon.insert(pfad.toCaseFolded());
        HilfsprogrammZeile z;
        // Numbers follow the rows actually added, so skipped candidates leave no gaps. If the
        // second candidate is a duplicate, the third one becomes "2.".
        z.text = QString::number(zeilen.size() + 1) + QStringLiteral(". ") + name;
        z.pfad = pfad;
        z.ausListe = i >= eingebaut;
        z.vorhanden = vorhanden(pfad);
        // The tick needs both an existing file and a case-insensitive match with the key's current
        // program.
        z.aktuell = z.vorhanden && pfad.compare(aktuell, Qt::CaseInsensitive) == 0;
        zeilen << z;
    }
    using A = HilfsprogrammZeile::Art;
    HilfsprogrammZeile anderes;
    anderes.art = A::Anderes;
    anderes.text = QStringLiteral("Anderes Programm...");
    HilfsprogrammZeile alternativ;
    alternativ.art = A::AnderesAlternativ;
    alternativ.text = QStringLiteral("Anderes Programm...2.Alternativversion");
    HilfsprogrammZeile liste;
    liste.art = A::OeffnenListe;
    liste.text = QStringLiteral("Öffnen-Liste...");
    // The list row shows "Löschen..." in the path column instead of a path.
    liste.pfad = QStringLiteral("Löschen...");
    // The three command rows always come last, even when no program row was added.
    zeilen << anderes << alternativ << liste;
    return zeilen;
}

Ergebnis<> HilfsprogrammListeKompaktieren(SettingsStore &store)
{
    StoredList l(store, kAbschnitt);
    // The list is compacted to 20 entries. On failure, the store's error number is kept and its
    // text is wrapped with the section name into the error-list line.
    if (Ergebnis<> r = l.kompaktieren(kHilfsprogrammKapazitaet); !r)
        return Fehler{r.fehler().nummer, QStringLiteral("Einstellung nicht gespeichert, ") + kAbschnitt + QLatin1Char(' ')
                                             + r.fehler().text + QStringLiteral(" DI-Rizadedu, Recents speichern")};
    return {};
}

Ergebnis<bool> HilfsprogrammMerken(SettingsStore &store, const QString &pfad)
{
    // A missing file gives false and writes nothing.
    if (!vorhanden(pfad))
        return false;
    // The path is inserted into the stored list, then the whole list is compacted. Only an error
    // from compacting comes back as the error.
    StoredList(store, kAbschnitt).einfuegen(pfad);
    if (Ergebnis<> r = HilfsprogrammListeKompaktieren(store); !r)
        return r.fehler();
    return true;
}

} // namespace km
