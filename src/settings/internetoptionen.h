#pragma once

// The Internet settings window (IO) without its widgets: the five rows,
// the size line under a cache folder, the questions and the emptying of a
// cache folder. Only the program's own folders are ever emptied: the work
// folder and the web engine's cache.

#include "base/dialoge.h"
#include "base/fehler.h"

#include <QString>

namespace km {

class SettingsStore;

// The rows of the window.
enum class IoZeile { BrowserStartseite = 0, Startseite = 1, Suchseite = 2, Cache = 3, BrowserCache = 4 };

// The caption left of the field.
QString IoBeschriftung(IoZeile zeile);
// The setting a row edits ("BrowserStartseite", "InternetStartseite",
// "Suchmaschine"); "" for the two cache rows.
QString IoSchluessel(IoZeile zeile);
// The value shown when the window opens.
QString IoWert(const SettingsStore &store, IoZeile zeile, const QString &arbeitsordner, const QString &browserCache);
// "&OK" of rows 0-2: stores the field's text and gives the stored value.
QString IoSpeichern(SettingsStore &store, IoZeile zeile, const QString &text);
// The information box of row 0's "&OK".
Frage IoStartseiteHinweis(const QString &adresse, bool gespeichert);

// The bytes below a folder (files of every sub-folder).
qint64 OrdnerGroesse(const QString &ordner);
// What stands under a cache field: "" for an empty path,
// "0 KBytes (nicht vorhanden)" for a missing folder, else
// "1,5 MB (1.572.864 Bytes)".
QString OrdnerGroesseText(const QString &ordner);

// The question before a cache folder is emptied (Ja = delete, Nein = show
// the folder).
Frage CacheLoeschenFrage(IoZeile zeile, const QString &ordner, const QString &groesse);
// The folder is still there after the deletion.
Frage CacheNichtGeloeschtHinweis(const QString &ordner);
// Deletes a cache folder with everything in it, when it is one of the two
// given folders of the program; any other folder is refused untouched.
// The work folder keeps the files that hold the user's own words
// (ArbeitsdateiBewahren) and so stays when it holds any.
Ergebnis<> CacheOrdnerLoeschen(const QString &ordner, const QString &arbeitsordner, const QString &browserCache);

} // namespace km
