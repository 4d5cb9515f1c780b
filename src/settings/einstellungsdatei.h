#pragma once

// The settings file: a copy of the settings store's 27 sections as a text
// file, one line per entry: section, tab, key, tab, value; a header line
// first; CR LF line ends; UTF-8 (read: UTF-8, or Windows-1252 for files of
// the older platform).
//
// Values may contain tabs (the web lists) and line breaks (the scratch pad,
// the undo store). Tabs stay as they are: everything after the key is the
// value. A value with CR or LF is written as "_km3Zeilen_" followed by the
// value with "\" written as "\\", CR as "\r", LF as "\n" (and tab as "\t"
// in a key), so that no line of it becomes an entry of its own. Values
// without line breaks are written as they are.

#include "base/fehler.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace km {

class SettingsStore;

struct Einstellung
{
    QString abschnitt;
    QString schluessel;
    QString wert;
};

// Program folder + "Kritzmappe3_Einstellungen.txt".
QString Einstellungsdatei();
// The AutoBackup file beside a settings file: its folder +
// "Kritzmappe3_EinstellungenAutoBackup.txt".
QString EinstellungsdateiAutoBackup(const QString &einstellungsdatei);
// The name an existing settings file is moved to before a write with
// questions: path without ".txt" + " yyyy-mm-dd ddd hh.nn.ss" + ".txt".
QString EinstellungsdateiDatiert(const QString &einstellungsdatei, const QDateTime &jetzt);

// "[+++ Kritzmappe3, Liste gespeichert:  ddd dd.mm.yyyy hh:mm. Trennzeichen
// = TABulator. Einlesbare Einstellungen, Vorsicht bei Veränderungen. +++]"
QString EinstellungsdateiKopf(const QDateTime &jetzt);

// The entries of the 27 sections in file order, each section in the
// store's listing order; entries with an empty key are left out.
// `weiter` is asked after every entry (false stops: the result is then
// incomplete and `vollstaendig` false).
struct Einstellungssammlung
{
    QList<Einstellung> eintraege;
    bool vollstaendig = true;
};
Einstellungssammlung EinstellungenSammeln(const SettingsStore &store,
                                          const std::function<bool(int gesammelt)> &weiter = {});

// The file's bytes.
QByteArray EinstellungsdateiText(const QList<Einstellung> &eintraege, const QDateTime &jetzt);

// One field as written ("_km3Zeilen_..." when it holds a line break) and back.
QString EinstellungKodieren(const QString &feld, bool schluessel = false);
QString EinstellungDekodieren(const QString &feld);

// Reading: a line is taken when it holds a tab and was not taken before
// (letter case ignored); section, key and value must not be empty. Lines
// without a tab (the header), repeats and incomplete lines are skipped.
struct Einstellungslesen
{
    QList<Einstellung> eintraege;
    qint64 zeilen = 0;           // lines read
    bool vollstaendig = true;    // false: stopped by `weiter`
};
// `weiter` is asked every 300 lines with the count so far (false stops).
Einstellungslesen EinstellungsdateiLesen(const QByteArray &bytes,
                                         const std::function<bool(qint64 zeilen)> &weiter = {});

// Writes the bytes safely (a temporary file renamed over the target).
Ergebnis<> EinstellungsdateiSchreiben(const QString &pfad, const QByteArray &bytes);

// Stores the read entries; returns how many were stored.
int EinstellungenUebernehmen(SettingsStore &store, const QList<Einstellung> &eintraege);

// Label of error-list entries about the settings file.
QString EinstellungsdateiFehlerLabel(); // "Einstellungen, Speichern/Laden"

} // namespace km
