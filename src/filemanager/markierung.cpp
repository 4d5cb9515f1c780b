/*
 * Parses and applies the marker records that remember which rows of both panes an operation
 * touched. A record is one string of fields separated by '|', or by '@' when it has no '|', with
 * the path lists inside fields separated by NUL. MarkierungLesen turns a record into a Markierung,
 * MarkierungsBeschriftung into a menu label, and MarkierungAnwenden into per-row marked and bold
 * flags plus the pane to focus. Paths are compared as lowercase full paths.
 */
#include "filemanager/markierung.h"

#include "base/pfade.h"
#include "filemanager/ordnerliste.h"
#include "settings/storedlist.h"
#include "settings/settingsstore.h"

#include <QSet>

namespace km {

namespace {

QStringList pfade(const QString &liste)
{
    return liste.split(QChar(0), Qt::SkipEmptyParts);
}

QSet<QString> klein(const QStringList &pfade)
{
    QSet<QString> s;
    for (const QString &p : pfade)
        s.insert(p.toLower());
    return s;
}

} // namespace

Markierung MarkierungLesen(const QString &satz)
{
    // Field order: 0 time and question, 1 folder 1, 2 list 1, 3 filter 1, 4 folder 2, 5 list 2, 6
    // filter 2, 7 source pane, 8 function, 9 dated paths. Missing fields read as empty or 0.
    const QStringList f = satz.split(satz.contains(QLatin1Char('|')) ? QLatin1Char('|') : QLatin1Char('@'));
    Markierung m;
    m.zeitUndFrage = f.value(0);
    m.ordner1 = f.value(1);
    m.liste1 = pfade(f.value(2));
    m.filter1 = f.value(3).isEmpty() ? QStringLiteral("*.*") : f.value(3);
    m.ordner2 = f.value(4);
    m.liste2 = pfade(f.value(5));
    m.filter2 = f.value(6).isEmpty() ? QStringLiteral("*.*") : f.value(6);
    m.quelle = f.value(7).toInt();
    m.funktion = f.value(8).toInt();
    m.datiert = pfade(f.value(9));
    // When the source field is anything but 1, the two lists are swapped so that liste1 pairs with
    // ordner1.
    if (m.quelle != 1)
        std::swap(m.liste1, m.liste2);
    return m;
}

QStringList MarkierungenSammeln(const SettingsStore &store)
{
    QStringList saetze;
    for (const SettingsStore::Pair &p : store.list(QStringLiteral("Recent_MarkierungAB"))) {
        // Empty values and the entry under StoredList::schluessel(0) are skipped. Records that are
        // equal by StoredList::gleich keep only their first occurrence.
        if (p.second.isEmpty() || StoredList::gleich(p.first, StoredList::schluessel(0)))
            continue;
        if (std::none_of(saetze.cbegin(), saetze.cend(), [&](const QString &s) { return StoredList::gleich(s, p.second); }))
            saetze << p.second;
    }
    return saetze;
}

QString LetzterOrdnername(const QString &pfad)
{
    QString p = pfad;
    // A trailing slash is added only for an existing folder. "C:/a/b" as a folder gives "b", while
    // a file path "C:/a/f.txt" gives "a".
    if (OrdnerVorhanden(p) && !p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    const QStringList teile = p.split(QLatin1Char('/'));
    return teile.size() >= 2 ? teile.at(teile.size() - 2) : QString();
}

QString MarkierungsBeschriftung(int i, const QString &satz)
{
    if (satz.isEmpty())
        return QStringLiteral("Markierungen: -");
    const QStringList f = satz.split(satz.contains(QLatin1Char('|')) ? QLatin1Char('|') : QLatin1Char('@'));
    const QString d1 = f.value(1), d2 = f.value(4);
    return QStringLiteral("%1. Markierungen: ").arg(i) + f.value(0) + QStringLiteral("   ") + LetzterOrdnername(d1)
           + QStringLiteral(" <> ") + LetzterOrdnername(d2) + QLatin1Char('\t') + PfadKuerzen(d1, 20) + QStringLiteral(" - ")
           + PfadKuerzen(d2, 20);
}

MarkierungsBild MarkierungAnwenden(const Markierung &m, const QStringList &zeilen1, const QStringList &zeilen2)
{
    MarkierungsBild b;
    // Matches across both panes when the operation was a delete or rename (funktion above 1) or
    // when both panes show the same folder. Otherwise each pane matches only its own list.
    const bool beide = m.funktion > 1 || QString::compare(m.ordner1, m.ordner2, Qt::CaseInsensitive) == 0;
    const QSet<QString> l1 = klein(m.liste1), l2 = klein(m.liste2), l3 = klein(m.datiert);
    auto seite = [&](const QString &ordner, const QStringList &zeilen, const QSet<QString> &eigene,
                     const QSet<QString> &andere, QList<bool> &markiert, QList<bool> &fett) {
        for (const QString &name : zeilen) {
            const QString pfad = (ordner + name).toLower();
            const bool datiert = beide && l3.contains(pfad);
            markiert << (eigene.contains(pfad) || (beide && andere.contains(pfad)));
            fett << datiert;
        }
    };
    seite(m.ordner1, zeilen1, l1, l2, b.markiert1, b.fett1);
    seite(m.ordner2, zeilen2, l2, l1, b.markiert2, b.fett2);
    // After a move (funktion 0) the focus goes to the pane that was not the source. After any
    // other operation it goes to the source pane.
    if (m.quelle == 1)
        b.fokus = m.funktion == 0 ? 2 : 1;
    else
        b.fokus = m.funktion == 0 ? 1 : 2;
    return b;
}

} // namespace km
