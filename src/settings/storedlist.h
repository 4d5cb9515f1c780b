#pragma once

// Stored lists: every recent and remembered list of the program lives in one
// section of the settings store under the keys "Recent01", "Recent02", ...
// (newest first). "Recent00" is the insertion slot: a new value goes there and
// the list is then compacted, which moves it to "Recent01".

#include "base/fehler.h"

#include <QString>
#include <QStringList>

namespace km {

class SettingsStore;

// One row of the list-number table.
struct ListenArt
{
    int nummer = 0;          // 0: not a numbered list
    QString abschnitt;       // section in the settings store
    int leseGrenze = 0;      // keys read by Recent_einlesen (list 3: setting "RecentAnzahl")
    bool kompaktiert = false; // false for 91 and for unnumbered sections
};

class StoredList
{
public:
    StoredList(SettingsStore &store, const QString &abschnitt);

    // "Recent" + position with at least two digits ("Recent07", "Recent123").
    static QString schluessel(int position);

    // Maps a list number ("3") or a section name ("Recent_Liste") to its row
    // of the table; the first matching row wins, so "Recent_Webseiten" by name
    // is 7. Unknown input gives nummer 0 with the section as given.
    static ListenArt art(const QString &listeOderAbschnitt, const SettingsStore *store = nullptr);
    static ListenArt art(int nummer, const SettingsStore *store = nullptr);

    // The read limit of a numbered list (lists 1, 2 and 4-9: 20; list 3:
    // "Optionen"/"RecentAnzahl", default 12).
    static int leseGrenze(int nummer, const SettingsStore *store);

    const QString &abschnitt() const { return m_abschnitt; }

    // Reading as Recent_einlesen does: "Recent01" .. "Recent<grenze>", empty
    // values and repeated values (whole value, letter case ignored) skipped.
    QStringList lesen(int grenze) const;

    // Number of distinct non-empty entries among "Recent01".."Recent<grenze>"
    // (what the list's menu shows once it has been read).
    int angezeigt(int grenze) const;

    // Compaction with capacity M: keys 0 .. 2*M are scanned; every non-empty
    // scanned key is deleted, its value kept unless an equal value (letter
    // case ignored) was kept already or M values are kept; the kept values
    // become "Recent01"... Entries past the capacity are thus cut off; keys
    // past 2*M are left alone. Fails when the store refused a step; the
    // error's text is then the position reached.
    Ergebnis<> kompaktieren(int kapazitaet);

    // Writes the value into "Recent00" (nothing else).
    bool einfuegen(const QString &wert);

    // Two values count as the same entry when they are equal regardless of
    // letter case (whole values only: "ller" is not the same as "Müller").
    static bool gleich(const QString &a, const QString &b);

private:
    SettingsStore &m_store;
    QString m_abschnitt;
};

// Recent_speichern: compacts a numbered list (1-9); any other argument does
// nothing and returns true. Capacity of lists 1-3: the entries its menu shows
// (counted from the store, up to the read limit) + 1; lists 4-9: 20.
// A failure's zeile() is the error-list line.
Ergebnis<> Recent_speichern(SettingsStore &store, const QString &listeOderAbschnitt);

// Adding an entry as every caller does: the value goes into "Recent00" and
// the list is compacted - numbered lists by Recent_speichern, any other
// section with the capacity its owner gives (0: the value only waits in
// "Recent00" for the owner's own compaction). An empty value changes nothing.
Ergebnis<> RecentHinzufuegen(SettingsStore &store, const QString &listeOderAbschnitt, const QString &wert,
                             int kapazitaet = 0);

// The reading half of Recent_einlesen: the entries the display of that list
// shows, in order (empty for unknown lists and for "Recent_Einfügen", which
// has its own reader).
QStringList Recent_einlesen(const SettingsStore &store, const QString &listeOderAbschnitt);

} // namespace km
