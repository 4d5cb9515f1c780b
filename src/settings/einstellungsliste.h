#pragma once

// The list of the settings page (page 4): a snapshot of the store's 27
// copied sections taken at the fill, edited row by row (change a value,
// mark rows for deletion, undo all, search) and written back to the store
// only on "Speichern". Each row keeps the key and value of the fill, so
// undo and saving know what was there before.

#include "base/dialoge.h"

#include <QList>
#include <QString>

#include <functional>

namespace km {

class SettingsStore;

// The row pictures by their names.
namespace zeilenbild {
inline constexpr const char *Frage = "FRAGE";           // names a missing folder or file
inline constexpr const char *Geloescht = "GELOESCHT";   // marked for deletion
inline constexpr const char *Umbenannt = "UMBENANNT";   // value changed
inline constexpr const char *Undo = "UNDO";             // restored
inline constexpr const char *Haken = "HAKEN";           // saved
inline constexpr const char *Treffer = "ICONLEDGRUEN";  // search hit
inline constexpr const char *KeinTreffer = "ICONMINUS"; // no hit
} // namespace zeilenbild

struct Einstellungszeile
{
    QString abschnitt;
    QString schluessel;       // emptied when the row is marked for deletion
    QString wert;
    QString schluesselAlt;    // at the fill
    QString wertAlt;          // at the fill
    QString bild;             // one of zeilenbild, or ""
    bool ausgewaehlt = false;

    // lower-cased section + "." + key + "." + value
    QString tag() const;
};

// A value naming a file or folder: it holds ":\" (a path of the older
// platform) or starts with "/". Ending with "\" or "/" names a folder.
bool IstPfadwert(const QString &wert);
// The picture and tooltip while a path is typed ("HAKEN"/"FRAGEROT"); empty
// for text that is no path.
struct Pfadpruefung
{
    QString bild;
    QString tooltip;
};
Pfadpruefung PfadPruefen(const QString &text);

class Einstellungsliste
{
public:
    // The fill: every entry of the 27 sections; "FRAGE" for a path value
    // that names nothing. Page state back to unchanged.
    void fuellen(const SettingsStore &store);

    int anzahl() const { return int(m_zeilen.size()); }
    const Einstellungszeile &zeile(int i) const { return m_zeilen.at(i); }
    const QList<Einstellungszeile> &zeilen() const { return m_zeilen; }
    // Unsaved edits in the list (page state "4").
    bool geaendert() const { return m_geaendert; }

    void auswaehlen(int i, bool an);
    void auswahlAufheben();
    QList<int> auswahl() const;

    // "  Ändern ": the row still showing `abschnitt` and `schluessel` takes
    // the new value and "UMBENANNT". False when the row no longer matches.
    bool aendern(int i, const QString &abschnitt, const QString &schluessel, const QString &wert);

    // Delete (button 0): the lines of the question (key + " = " + value of
    // the selected rows with a section, cut after 800 characters) and the
    // marking itself. Returns the number of marked rows.
    QStringList loeschenZeilen() const;
    int loeschen();

    // Undo (button 2): every row whose key or value differs from the fill
    // gets them back and "UNDO"; the others lose their picture. Returns the
    // number of restored rows.
    int rueckgaengig();

    // Search: the lower-cased text in section, key, value or fill-time key.
    // Hits are selected with "ICONLEDGRUEN", the others deselected with
    // "ICONMINUS". Returns the row to show: the first hit after `position`,
    // else the first hit; -1 without a hit.
    int suchen(const QString &text, int position);

    // "Speichern": rows with an empty key delete their fill-time key, every
    // other row stores its value; each row gets "HAKEN". Returns the number
    // of rows written.
    int speichern(SettingsStore &store);

    // Header click: by section, descending or ascending (stable).
    void sortieren(bool absteigend);

private:
    QList<Einstellungszeile> m_zeilen;
    bool m_geaendert = false;
};

// The page's questions and notes.
Frage LoeschenKeineAuswahlHinweis();
Frage ZeilenLoeschenFrage(const QStringList &zeilen, int anzahl);
Frage ListeRueckgaengigFrage();
Frage KeineVeraenderungHinweis();
Frage ListeSpeichernFrage(bool veraendert);
Frage EinstellungsseiteInfo();
// The picture's click: the row's value, the edited value when it differs,
// the tip with the picture's tooltip.
Frage WertHinweis(const QString &wert, const QString &bearbeitet, const QString &bildTooltip);

} // namespace km
