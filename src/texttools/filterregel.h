#pragma once

// Paste filter rules: one rule removes everything from a start marker up to
// an end marker and puts two replacement texts in its place, either in the
// visible text (text mode) or in the RTF source (code mode).
//
// Stored form (filter lists 1 and 2): the six fields, each followed by a
// separator. The separator is the NUL character; the settings store keeps it
// as the literal text "_vbNullChar_". Readers accept both.

#include <QList>
#include <QString>
#include <QStringList>

namespace km {

class SettingsStore;

struct FilterRegel
{
    QString anfang;          // start marker
    QString ende;            // end marker
    QString anfangErsetzen;  // put in place of the span / of a lone start marker
    QString endeErsetzen;    // put after it / in place of a lone end marker
    bool code = false;       // true: on the RTF source
    bool ein = false;        // rule switched on

    bool operator==(const FilterRegel &) const = default;

    // Parses a record in either separator form. Missing fields are empty;
    // flags are read as numbers (any non-zero value counts as set).
    static FilterRegel aus(const QString &gespeichert);
    // Record with NUL separators.
    QString satz() const;
    // Record as stored in the settings store ("_vbNullChar_" separators).
    QString gespeichert() const;
    // A record counts as empty when nothing is left after removing every
    // separator and every "0".
    static bool istLeer(const QString &satz);
    bool istLeer() const { return istLeer(satz()); }
};

inline constexpr int kFilterRegelnMax = 10;
inline const QString kNullZeichenText = QStringLiteral("_vbNullChar_");

// Section of filter list 1 or 2 ("Recent_EinfuegenFilter1" / "...2").
QString filterSektion(int liste);

// The rules of a stored filter list, for pasting: the keys "Recent01" ...
// "Recent10" of the section in key order; empty values are skipped, a
// repeated rule is applied again. Rules switched off are included (the
// caller skips them).
QList<FilterRegel> filterListeLesen(const SettingsStore &store, const QString &sektion);

// Fixed filter 3 ("ohne Bilder"): setting "EinfügenFilter3" in "Optionen",
// four comma-separated fields; default "{\pict,},,". Always code mode, on.
FilterRegel filter3Lesen(const SettingsStore &store);

// --- rows of the filter dialog -------------------------------------------
// Row i (1..10) of the dialog; row 0 is the empty template.
// The proposed rule of a row (switched off). Rows 7 and 8 come from the
// older settings "EinfügenFilter" and "EinfügenFilter2" in "Optionen".
FilterRegel filterVorschlag(const SettingsStore &store, int zeile);
// All eleven rows (0..10) as the dialog loads them: the stored record of the
// row, or its proposed rule when the stored one is missing or empty.
QList<FilterRegel> filterZeilenLaden(const SettingsStore &store, const QString &sektion);
// All eleven proposed rows (the dialog's "Standard-Werte einlesen").
QList<FilterRegel> filterVorschlaegeLaden(const SettingsStore &store);
// Stores rows 0..10: an empty row deletes its key. Afterwards the older
// settings "EinfügenFilter" and "EinfügenFilter2" are deleted.
bool filterZeilenSpeichern(SettingsStore &store, const QString &sektion, const QList<FilterRegel> &zeilen);

// A proposed value "start,end,repl1,repl2" (padded to three commas) as a rule.
FilterRegel filterAusKommaText(const QString &text, bool code);

// --- texts of the filter dialog ------------------------------------------
// "Einstellungen Filterliste1:" or "...2:" (an empty section is list 1).
QString filterDialogTitel(const QString &sektion);
// The six lines of the example text.
QStringList filterBeispielZeilen();
// The question of "Neu einlesen, aktualisieren" (Ja = stored, Nein =
// proposed rows, Abbrechen).
QStringList filterNeuEinlesenZeilen();
// "OK / Abs." with the other mouse button: a text with line breaks shows
// each of them (CR LF, LF or CR) as the paragraph sign; a text without
// gets a CR LF for every paragraph sign.
QString absatzzeichenUmschalten(const QString &text);
// The text an editor box gives back: its line breaks as CR LF.
QString editorZeilenenden(const QString &text);
// The search text of "Text > Quelltext": the selected text when it has at
// least 3 characters, else the (up to) 3 characters before the caret.
QString quelltextSuchwort(const QString &text, int auswahlStart, int auswahlEnde);

} // namespace km
