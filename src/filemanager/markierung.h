#pragma once

// Marker records: every completed file operation leaves one in
// "Recent_MarkierungAB" (ten fields joined by "|", path lists separated by
// NUL); the "&Verlauf" menu lists them and restores the marks of that
// moment in both panes.

#include <QList>
#include <QString>
#include <QStringList>

namespace km {

class SettingsStore;

struct Markierung
{
    QString zeitUndFrage;   // field 1
    QString ordner1;        // field 2
    QStringList liste1;     // pane 1's side (after the exchange for source pane 2)
    QString filter1;        // field 4, "*.*" when empty
    QString ordner2;        // field 5
    QStringList liste2;     // pane 2's side
    QString filter2;        // field 7, "*.*" when empty
    int quelle = 1;         // field 8
    int funktion = 0;       // field 9
    QStringList datiert;    // field 10
};

// Splits a record (at "@" when it holds no "|").
Markierung MarkierungLesen(const QString &satz);

// MarkierungenAnzeigen, step 1: the records in store order, keys other
// than "Recent00", empty and repeated values (ignoring case) left out.
QStringList MarkierungenSammeln(const SettingsStore &store);
// The caption of marker entry i (from 1) for a record; "Markierungen: -"
// for an empty record.
QString MarkierungsBeschriftung(int i, const QString &satz);

// The last folder name of a path (a file path gives its folder's name).
QString LetzterOrdnername(const QString &pfad);

// MarkierungAnwenden for the rows of both panes (names in list order):
// which rows are marked, which are bold (dated names); both get the icon
// "GEMERKT", every other row is unmarked and keeps its icon. fokus: the pane
// whose list gets the focus.
struct MarkierungsBild
{
    QList<bool> markiert1, markiert2;
    QList<bool> fett1, fett2;
    int fokus = 1;
};
MarkierungsBild MarkierungAnwenden(const Markierung &m, const QStringList &zeilen1, const QStringList &zeilen2);

} // namespace km
