/*
 * Marks the rows of two file lists against each other by name and modification time. A hash of the
 * other side's times (name to time) is built first, then each row looks up its name in it and gets
 * Neu, Alt or Gleich. The both-sides compare runs this twice, once per direction; the marked-only
 * compare narrows pane one to its marked rows and compares the other list only against those.
 */
#include "filemanager/vergleich.h"

#include <QHash>

namespace km {

namespace {

// Compares raw time values, so 100 against 90 gives Neu, 90 against 100 Alt, and equal values
// Gleich.
Vergleichsmarke marke(qint64 eigen, qint64 anders)
{
    if (eigen > anders)
        return Vergleichsmarke::Neu;
    return eigen < anders ? Vergleichsmarke::Alt : Vergleichsmarke::Gleich;
}

// With duplicate names QHash::insert keeps the time of the last such row only.
QHash<QString, qint64> zeiten(const QList<Dateizeile> &liste)
{
    QHash<QString, qint64> h;
    h.reserve(liste.size());
    for (const Dateizeile &z : liste)
        h.insert(z.name, z.geaendert);
    return h;
}

// One side against the other: rows with a counterpart get their mark,
// "NEU" rows are marked; rows without one keep Keine.
Vergleichsseite seite(const QList<Dateizeile> &liste, const QHash<QString, qint64> &andere)
{
    Vergleichsseite s;
    // Both lists start parallel to the rows, so every index is valid even for rows that are
    // skipped below.
    s.marken.fill(Vergleichsmarke::Keine, liste.size());
    s.markiert.fill(false, liste.size());
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const auto it = andere.constFind(liste[i].name);
        if (it == andere.constEnd())
            continue;
        s.marken[i] = marke(liste[i].geaendert, *it);
        // Only Neu rows are marked; Alt and Gleich rows carry their mark but stay unmarked.
        s.markiert[i] = s.marken[i] == Vergleichsmarke::Neu;
        s.neu += s.markiert[i] ? 1 : 0;
    }
    return s;
}

} // namespace

QString MarkenName(Vergleichsmarke m)
{
    switch (m) {
    case Vergleichsmarke::Neu:
        return QStringLiteral("NEU");
    case Vergleichsmarke::Alt:
        return QStringLiteral("ALT");
    case Vergleichsmarke::Gleich:
        return QStringLiteral("GLEICH");
    case Vergleichsmarke::Keine:
        break;
    }
    return QString();
}

Vergleichsergebnis VergleicheBeidseitig(const QList<Dateizeile> &liste1, const QList<Dateizeile> &liste2)
{
    Vergleichsergebnis e;
    e.seite1 = seite(liste1, zeiten(liste2));
    e.seite2 = seite(liste2, zeiten(liste1));
    // For example, 3 new rows in pane two against 3 in pane one gives 1, while 4 against 3 gives
    // 2.
    e.fokus = e.seite2.neu > e.seite1.neu ? 2 : 1;
    return e;
}

Vergleichsergebnis VergleicheMarkierte(const QList<Dateizeile> &eigene, const QList<bool> &markiert,
                                       const QList<Dateizeile> &andere)
{
    // Only the marked rows, which later serve as the sole counterparts for the other list.
    QList<Dateizeile> gewaehlt;
    for (qsizetype i = 0; i < eigene.size(); ++i)
        if (i < markiert.size() && markiert[i])
            gewaehlt << eigene[i];
    Vergleichsergebnis e;
    const QHash<QString, qint64> andereZeiten = zeiten(andere);
    e.seite1 = seite(eigene, andereZeiten);
    // The first pass compared every own row; this loop undoes it for the unmarked ones and fills
    // in the marked rows that had no counterpart.
    for (qsizetype i = 0; i < eigene.size(); ++i) {
        const bool gefragt = i < markiert.size() && markiert[i];
        if (!gefragt) {
            // Unmarked rows are left as they were.
            e.seite1.marken[i] = Vergleichsmarke::Keine;
            e.seite1.markiert[i] = false;
        } else if (!andereZeiten.contains(eigene[i].name)) {
            e.seite1.marken[i] = Vergleichsmarke::Neu;
            e.seite1.markiert[i] = true;
        }
    }
    // Recounted because the loop above both removed and added Neu marks.
    e.seite1.neu = int(e.seite1.markiert.count(true));
    // Rows of the other list whose names match no marked row keep Keine and stay unmarked.
    e.seite2 = seite(andere, zeiten(gewaehlt));
    return e;
}

} // namespace km
