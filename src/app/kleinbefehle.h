#pragma once

// The small commands of the main window that no feature owns: the delete
// question, picture halving and resizing, the search choice, the view
// switches, "weniger / mehr Funktionen", the picture-size setting, the
// sibling programs and the captions that menus refresh when they open.
// Questions are composed here and asked through Dialoge; the window does the
// clipboard, focus and shell work.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include "base/dialoge.h"

namespace km {

class SettingsStore;

// --- Delete ("Loeschen") ---------------------------------------------------------

// The preview of a selection: the whole text below 200 characters, else the
// first 100, a line break, "...", a line break and the last 100; when the
// selection's RTF holds a picture ("{\pic"), two line breaks and "[Bild]".
QString loeschenVorschau(const QString &text, const QString &rtf);
Frage loeschenFrage(const QString &text, const QString &rtf);

// --- Picture halving and resizing -------------------------------------------------

// The new size: halving divides both sides by 2 (at least 1 pixel),
// resizing takes the target exactly (proportions are not kept).
QSize bildZielgroesse(QSize natuerlich, bool halbieren, QSize ziel);
QImage bildSkaliert(const QImage &bild, bool halbieren, QSize ziel);
// "BilderBxHEinstellung" (default "400x300"); an unusable value gives 400x300.
QSize bilderBxH(const SettingsStore &store);

// The "Bildgröße" setting: input box, checks, confirmation; stores
// "BilderBxHEinstellung". Returns true when a new value was stored.
bool bildgroesseEinstellen(Dialoge &dialoge, SettingsStore &store);

// --- Search choice ("Suchin") ------------------------------------------------------

enum class Suchwahl { Abbrechen, Ordnersuche, Systemsuche };
Frage suchinFrage();
Suchwahl suchin(Dialoge &dialoge);

// --- Switches --------------------------------------------------------------------

// Flips a switch: stores "1" when the value was 0, otherwise "0". Returns
// the new value.
bool schalterUmlegen(SettingsStore &store, const QString &schluessel);

// "weniger / mehr Funktionen einblenden...": Ja = simple view, Nein = full
// view, Abbrechen = nothing. Returns true when the settings changed (then the
// window shows the side-bar labels, runs Menuladen and switches to the
// current page again).
Frage wenigerMehrFrage();
bool wenigerMehrFunktionen(Dialoge &dialoge, SettingsStore &store);

// Ctrl+F5: the design after `aktuell`, back to 1 after the last.
int naechstesDesign(int aktuell, int anzahl);

// --- Papierkorb, sibling programs, system entries --------------------------------------

// The root of the file system that holds the document (or the program
// folder when there is none): what "Papierkorb" / "Laufwerke Info" shows.
QString laufwerkVon(const QString &buch, const QString &programmordner);

// "-> Temp-Ordnerpfad...": the first file of the work folder (by name) to
// show selected, or the folder itself when it holds none.
QString tempOrdnerZiel(const QString &ordner);
// "Datei-Ordner...": the selected list row's path while the list is shown,
// else the document, else the program.
QString dateiOrdnerZiel(bool listeGezeigt, const QString &listenpfad, const QString &buch, const QString &programm);

// Sibling programs ("pfadschau", "lumigraf"): the candidate executables in
// search order; the first existing one is started.
QStringList geschwisterKandidaten(const QString &name);
// The question when none is installed (the path tried last first): OK
// leads on to the maker's web page `adresse`; without an address only the
// note is shown.
Frage geschwisterFehltFrage(const QString &pfad, const QString &adresse = QString());

// Linux programs standing in for the old system entries ("control", "calc",
// "taskmgr", "mspaint", "wordpad"): candidates in order of preference.
QStringList systemprogrammKandidaten(const QString &kennung);

// A program with its argument list (never a command line glued from text).
struct Programmaufruf
{
    QString programm;
    QStringList argumente;
};
// "Suchin", answer Nein: the desktop's file search started in `ordner`,
// candidates in order of preference.
QList<Programmaufruf> systemsucheKandidaten(const QString &ordner);
// The note when none of the programs standing in for `was` is installed.
Frage programmFehltHinweis(const QString &was, const QStringList &kandidaten);
// The folder of the home trash that holds the trashed files.
QString papierkorbOrdner();

// --- Label clicks of the lower button bar ---------------------------------------------

// The lamps LED1/LED1B: what green and red mean.
Frage lampenInfo();
// Last-saved label: its caption, its tooltip and an empty line.
Frage zuletztInfo(const QString &caption, const QString &tooltip);
// Character count label: characters without line breaks + line breaks
// (each counted as two) = the view's full length.
Frage zeichenInfo(const QString &text);
// Save label, other buttons: path, caption and length; OK copies the info
// text (the first line group) to the clipboard.
Frage speicherInfo(const QString &pfad, const QString &caption, qint64 laenge);
QString speicherInfoText(const QString &pfad, const QString &caption, qint64 laenge);

// --- Captions refreshed when menus open ------------------------------------------------

// "Startdatei...   " + the start file (or the most recent file), a text
// over 30 characters shortened to 15 + "..." + 15.
QString startdateiText(const QString &datei);
// "markiertes Bild" + three blanks + the setting + " Pixel".
QString bildMenueText(const QString &bxh);
// "Progamm starten...  " (sic, the program's own wording) + the folder name
// holding the program and "/" when the setting has a folder, then the file name.
QString bildProgrammText(const QString &hilfsprogrammBild);
// "Hilfsprogramm starten...  " + the file name of "Hilfsprogramm".
QString hilfsprogrammText(const QString &hilfsprogramm);
// "    - Einstellungen: " + "Filterliste1" / "Filterliste2".
QString filterEinstellungText(int liste);

// Hooks the rows with a setting to the store: switches get their check
// mark from it, "markiertes Bild", "Programm starten" and "Hilfsprogramm
// starten..." their caption. The store must outlive the table.
class Befehlstabelle;
void einstellungenVerbinden(Befehlstabelle &tabelle, const SettingsStore &store);

} // namespace km
