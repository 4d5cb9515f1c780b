#pragma once

// The listing of a pane: the files of one folder that match the filter,
// their columns, the sort modes, the count texts and the pane's lists.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace km {

class SettingsStore;

// One row of a pane's file list.
struct Dateizeile
{
    QString name;
    qint64 geaendert = 0; // modification time, seconds since the epoch
    qint64 groesse = 0;
    int eingang = 0;      // reading order, from 1
};

// Columns 2 to 7 of a row.
QString ZeitSpalte(const Dateizeile &z);                 // "yyyy-mm-dd hh:nn:ss ddd"
QString GroesseSpalte(const Dateizeile &z);              // bytes, zero-padded to 10 digits
QString KBSpalte(qint64 groesse);                        // "0,5 KB", "1.234 KB"
QString EndungSpalte(const Dateizeile &z);               // text after the last "."
QString TypSpalte(const Dateizeile &z);                  // the desktop's type description
QString EingangSpalte(const Dateizeile &z, int anzahl);  // zero-padded to the count's digits
// "PUNKTGROSS", "PUNKTMITTEL", "PUNKTKLEIN".
QString GroessenSymbol(qint64 groesse);

// The file pattern of a filter text: blanks become "*", "*" on both
// sides, "**" becomes "*" ("abc" -> "*abc*", "*.*" stays).
QString DateimusterAusFilter(const QString &filter);
// Matches like the old platform's patterns, ignoring letter case: "?" one
// character, "*" any run, several patterns separated by ";"; "*.*" and a
// final ".*" also match names without ".".
bool MusterPasst(const QString &name, const QString &muster);

struct Ordnerlisting
{
    QString ordner;          // the folder read, with a trailing "/"
    bool lesbar = false;
    QList<Dateizeile> zeilen; // the matching files in the folder's order
    int alle = 0;            // every file of the folder (A)
    qint64 bytes = 0;        // sum of the matching files' sizes (B)
    bool abgebrochen = false;
};

// OrdnerEinlesen: the files (regular files and links to them; hidden names
// beginning with "." are left out) of the folder part of pfad that match
// the filter. weiter is asked every 300 files and ends the listing early
// with false (the rows read so far stay).
Ordnerlisting OrdnerEinlesen(const QString &pfad, const QString &filter,
                             const std::function<bool(int gelesen)> &weiter = {});

// DateienSortieren for the modes 0 (name), 1 (time, newest first), 2
// (size), 3 (extension, descending), 4 (type, descending). Stable.
void DateienSortieren(QList<Dateizeile> &zeilen, int modus);

// The count label after a listing (N of A, B bytes) and its tooltip.
QString AnzahlText(int n, int a, qint64 b);
QString AnzahlTooltip(const QString &text, qint64 b);
// The count label after marking: K marked rows with S bytes.
QString AuswahlText(int k, qint64 s, int n, int a);

// PfadKuerzen: a text longer than 2 * n becomes its first n characters,
// "..." and its last n characters.
QString PfadKuerzen(const QString &text, int n);

// RecentOrdnen: "Recent00" .. "Recent" + grenze are read and deleted; empty
// values and later repetitions (ignoring case) are dropped, the rest
// written back as "Recent01", "Recent02", ... (at most grenze of them)
void RecentOrdnen(SettingsStore &store, const QString &abschnitt, int grenze);
// A new entry: stored as "Recent00", then RecentOrdnen.
void RecentVorne(SettingsStore &store, const QString &abschnitt, const QString &wert, int grenze);

} // namespace km
