/*
 * Reads and rewrites the recent lists kept in settings sections, found by list number or section
 * name through one table. art() turns a number or name into the section, its read limit and its
 * compaction flag. StoredList reads entries from Recent01 upward, puts a new value in Recent00 and
 * compacts the keys. Recent_speichern and RecentHinzufuegen join these steps with each list's
 * capacity, and Recent_einlesen reads a list for display. Every step goes straight to the
 * SettingsStore, so a StoredList holds only the store and the section name.
 */
#include "settings/storedlist.h"

#include "settings/optionen.h"
#include "settings/settingsstore.h"

namespace km {

namespace {

struct Zeile
{
    int nummer;
    const char *abschnitt;
    bool kompaktiert;
};

// The list-number table. Lists 9 and 91 share the section of list 7 and are
// reached by number only (a name finds the first row).
constexpr Zeile kTabelle[] = {
    {1, "Recent_Ordner", true},
    {2, "Recent_Dateien", true},
    {3, "Recent_Liste", true},
    {4, "Recent_Suche", true},
    {5, "Recent_Ersetze", true},
    {6, "Recent_SucheListe", true},
    {7, "Recent_Webseiten", true},
    {8, "Recent_WebMerker", true},
    {9, "Recent_Webseiten", true},
    {91, "Recent_Webseiten", false},
};

// Capacity of lists 4-9 and read limit of every table list but 3, including 91.
constexpr int kStandardGrenze = 20;

Fehler nichtGespeichert(const QString &abschnitt, const QString &argument, const QString &schritt)
{
    // zeile(): error number, " = ", description, ", ", section, " ", argument, ...
    return Fehler{1, QStringLiteral("Einstellung nicht gespeichert, ") + abschnitt + QLatin1Char(' ') + argument
                         + QLatin1Char(' ') + schritt};
}

} // namespace

StoredList::StoredList(SettingsStore &store, const QString &abschnitt)
    : m_store(store), m_abschnitt(abschnitt)
{
}

// Zero-padded to width two, so position 0 gives "Recent00", the insertion slot.
QString StoredList::schluessel(int position)
{
    return QStringLiteral("Recent%1").arg(position, 2, 10, QLatin1Char('0'));
}

bool StoredList::gleich(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int StoredList::leseGrenze(int nummer, const SettingsStore *store)
{
    // With a store the stored value counts, otherwise the table's default text is parsed; the
    // clamp then turns 5000 into 999 and -3 into 0.
    if (nummer == 3) {
        const long long n = store ? optionZahl(*store, QStringLiteral("RecentAnzahl"))
                                  : optionVorgabe(QStringLiteral("RecentAnzahl")).toLongLong();
        // A stored nonsense value must not make the menu huge or negative.
        return int(qBound(0LL, n, 999LL));
    }
    for (const Zeile &z : kTabelle)
        if (z.nummer == nummer)
            return kStandardGrenze;
    return 0;
}

ListenArt StoredList::art(int nummer, const SettingsStore *store)
{
    for (const Zeile &z : kTabelle) {
        if (z.nummer == nummer) {
            ListenArt a;
            a.nummer = z.nummer;
            a.abschnitt = QString::fromUtf8(z.abschnitt);
            a.leseGrenze = leseGrenze(z.nummer, store);
            a.kompaktiert = z.kompaktiert;
            return a;
        }
    }
    return {};
}

ListenArt StoredList::art(const QString &listeOderAbschnitt, const SettingsStore *store)
{
    const QString t = listeOderAbschnitt.trimmed();
    bool zahl = false;
    // Text that parses as an integer, " 3 " included after trimming, is looked up by number only;
    // a number not in the table gives an empty ListenArt with no section.
    const int n = t.toInt(&zahl);
    if (zahl)
        return art(n, store);
    for (const Zeile &z : kTabelle)
        if (t.compare(QString::fromUtf8(z.abschnitt), Qt::CaseInsensitive) == 0)
            return art(z.nummer, store);
    // An unknown name keeps the caller's untrimmed text as the section with nummer 0, so
    // RecentHinzufuegen can still write to it.
    ListenArt a;
    a.abschnitt = listeOderAbschnitt;
    return a;
}

QStringList StoredList::lesen(int grenze) const
{
    // Example: Recent01 "A", Recent02 "a", Recent03 missing and Recent04 "B" with limit 4 give
    // ["A", "B"]; the first spelling wins, and a missing key reads as a null string and is skipped
    // like an empty one.
    QStringList genommen;
    for (int k = 1; k <= grenze; ++k) {
        const QString wert = m_store.read(m_abschnitt, schluessel(k));
        if (wert.isEmpty())
            continue;
        bool schon = false;
        for (const QString &g : genommen) {
            if (gleich(g, wert)) {
                schon = true;
                break;
            }
        }
        if (!schon)
            genommen << wert;
    }
    return genommen;
}

int StoredList::angezeigt(int grenze) const
{
    return int(lesen(grenze).size());
}

bool StoredList::einfuegen(const QString &wert)
{
    return m_store.write(m_abschnitt, schluessel(0), wert);
}

Ergebnis<> StoredList::kompaktieren(int kapazitaet)
{
    // Example with capacity 3: Recent00 "x", Recent01 "X", Recent02 "y", Recent03 "z", Recent04
    // "w" end as Recent01 "x", Recent02 "y", Recent03 "z"; "X" repeats "x", "w" is past capacity,
    // and all five scanned keys are removed first. Capacity 0 or less scans only Recent00, removes
    // it and keeps nothing.
    const int m = qMax(0, kapazitaet);
    QStringList gesammelt;
    bool ok = true;
    int stelle = 0;
    for (int k = 0; k <= 2 * m; ++k) {
        stelle = k;
        const QString key = schluessel(k);
        const QString wert = m_store.read(m_abschnitt, key);
        if (wert.isEmpty())
            continue;
        if (!m_store.removeKey(m_abschnitt, key))
            ok = false;
        if (gesammelt.size() >= m)
            continue; // past the capacity: the entry drops out
        bool schon = false;
        for (const QString &g : gesammelt) {
            if (gleich(g, wert)) {
                schon = true;
                break;
            }
        }
        if (!schon)
            gesammelt << wert;
    }
    for (int i = 0; i < gesammelt.size(); ++i) {
        stelle = i + 1;
        if (!m_store.write(m_abschnitt, schluessel(i + 1), gesammelt.at(i)))
            ok = false;
    }
    // stelle holds the last position handled, which becomes the error text; with nothing kept it
    // is still 2*M from the scan.
    if (!ok)
        return Fehler{1, QString::number(stelle)};
    return {};
}

Ergebnis<> Recent_speichern(SettingsStore &store, const QString &listeOderAbschnitt)
{
    const ListenArt a = StoredList::art(listeOderAbschnitt, &store);
    if (a.nummer < 1 || a.nummer > 9)
        return {};
    StoredList liste(store, a.abschnitt);
    // Lists 1-3 keep one entry more than their menu shows. The figure is
    // counted from the store (what the menu shows once read), so a
    // compaction before the menu was read does not shrink the list.
    const int kapazitaet = a.nummer <= 3 ? liste.angezeigt(a.leseGrenze) + 1 : kStandardGrenze;
    if (const Ergebnis<> r = liste.kompaktieren(kapazitaet); !r)
        return nichtGespeichert(a.abschnitt, listeOderAbschnitt, r.fehler().text + QStringLiteral(" Recents speichern"));
    return {};
}

Ergebnis<> RecentHinzufuegen(SettingsStore &store, const QString &listeOderAbschnitt, const QString &wert,
                             int kapazitaet)
{
    if (wert.isEmpty())
        return {};
    const ListenArt a = StoredList::art(listeOderAbschnitt, &store);
    StoredList liste(store, a.abschnitt);
    if (!liste.einfuegen(wert))
        return nichtGespeichert(a.abschnitt, listeOderAbschnitt, QStringLiteral("0 Recents speichern"));
    // Lists 1-9 ignore the capacity argument; list 91 and unnumbered sections go on to use it.
    if (a.nummer >= 1 && a.nummer <= 9)
        return Recent_speichern(store, listeOderAbschnitt);
    if (kapazitaet <= 0)
        return {};
    if (const Ergebnis<> r = liste.kompaktieren(kapazitaet); !r)
        return nichtGespeichert(a.abschnitt, listeOderAbschnitt, r.fehler().text + QStringLiteral(" Recents speichern"));
    return {};
}

QStringList Recent_einlesen(const SettingsStore &store, const QString &listeOderAbschnitt)
{
    const ListenArt a = StoredList::art(listeOderAbschnitt, &store);
    if (a.nummer == 0)
        return {};
    // Reading never writes; the const_cast only satisfies the shared class.
    StoredList liste(const_cast<SettingsStore &>(store), a.abschnitt);
    return liste.lesen(a.leseGrenze);
}

} // namespace km
