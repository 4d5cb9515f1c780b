#pragma once

// The open-list dialog's logic: it shows every key and value of one section
// of the settings store, lets the user mark rows for removal, restore them,
// change the order, and writes the result back on "Übernehmen". The window
// (lists/ui/dialogoeffnenliste) only shows these rows and forwards clicks.

#include "base/dialoge.h"
#include "base/fehler.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace km {

class SettingsStore;

// What "Übernehmen" did: the section written ("" when there were no rows)
// and whether the store took every step (a failure's zeile() is the
// error-list line).
struct Uebernahme
{
    QString abschnitt;
    Ergebnis<> ergebnis;
};

struct OeffnenZeile
{
    QString anzeige;           // column 0: "3. notiz.rtf"; "" while marked for removal
    QString wert;              // column 1: stored value, NUL shown as "_vbNullChar_"
    QString schluessel;        // column 2: the key the row will be written to
    QString abschnitt;         // column 3
    QString liste;             // column 4: the numbered text, kept for restoring
    QString anfangsschluessel; // column 5: the key the row was read from
    QString symbol;            // "ICONLEDGRUEN", "GELOESCHT", "FRAGEROT", "FRAGE"
    bool markiert = false;

    bool entfernt() const { return anzeige.isEmpty(); }
};

class OeffnenListe
{
public:
    explicit OeffnenListe(SettingsStore &store);

    // DialogOeffnenListe_starten: compacts a numbered list first, then reads
    // the section. A non-empty window title replaces the caption; the title
    // follows the rules of the dialog ("" -> the delete question, "+text" ->
    // the question and the text).
    void starten(const QString &abschnitt, const QString &fensterTitel, const QString &titel);
    // Reads the section again (after a write-back), keeping caption and title.
    void neuLesen();

    QString abschnitt() const { return m_abschnitt; }
    QString fensterTitel() const { return m_fensterTitel; }
    QString titel() const { return m_titel; }
    // The reorder switch is disabled for the undo list.
    bool reihenfolgeErlaubt() const { return m_reihenfolgeErlaubt; }
    bool reihenfolge() const { return m_reihenfolge; }
    void setReihenfolge(bool an) { m_reihenfolge = an && m_reihenfolgeErlaubt; }
    // Pending changes ("Übernehmen" light yellow).
    bool aenderungen() const { return m_aenderungen; }

    const QList<OeffnenZeile> &zeilen() const { return m_zeilen; }
    int anzahl() const { return int(m_zeilen.size()); }

    // Marking (mouse released over the list, reorder mode off): the selected
    // rows are marked for removal, all others get their text back.
    void markieren(const QList<int> &ausgewaehlt);
    // "Alle Zeilen entfernen?"
    void alleEntfernen();
    // "Alle Zeilen wiederherstellen?": every row back to its text and initial
    // key; pending only when a row's value differs from the store.
    void alleWiederherstellen();
    // Reorder mode: moves row `index` (0-based) one place up or down by
    // swapping its key with its neighbour's. Returns the new index (the old
    // one when nothing moved).
    int hoch(int index);
    int runter(int index);

    // "Übernehmen": deletes the keys of marked rows, writes changed values,
    // compacts the section (numbered lists) and reads it in again.
    [[nodiscard]] Uebernahme uebernehmen();

    // Texts of the dialog.
    static QString loeschFrage();      // "Liste löschen?\n(Die Ordner und Dateien bleiben unberührt)"
    static QString standardFensterTitel(); // "Öffnen-Liste... - Kritzmappe3"
    static QStringList spaltenKoepfe(const QString &abschnitt);
    static QString tippZeile();
    // The short text of a value (column 0 without its number).
    static QString kurztext(const QString &schluessel, const QString &wert);
    // "Recent7" < "Recent10" < "Recent100": keys with numbers compare by number.
    static bool schluesselVor(const QString &a, const QString &b);

private:
    void sortieren();
    void symboleSetzen();

    SettingsStore &m_store;
    QString m_abschnitt;
    QString m_fensterTitel;
    QString m_titel;
    bool m_reihenfolgeErlaubt = true;
    bool m_reihenfolge = false;
    bool m_aenderungen = false;
    QList<OeffnenZeile> m_zeilen;
};

// The message-box stand-in used when the dialog could not be shown: lists
// the entries, asks twice, and deletes the whole section on two OKs.
// Returns true when the section was deleted (the caller plays "loeschen").
bool OeffnenListeErsatz(SettingsStore &store, Dialoge &dialoge, const QString &abschnitt);

// The first question of that stand-in (for tests and the window alike).
Frage OeffnenListeErsatzFrage(const SettingsStore &store, const QString &abschnitt);

} // namespace km
