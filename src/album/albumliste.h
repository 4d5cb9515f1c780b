#pragma once

// The file list of the album window: reading a folder through the filter
// line, the counts and captions under the list, the rows of its drop lists
// (frame sizes, filters, folders) and the small decisions around them.
// The window shows what comes back.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace km {

class Dialoge;
class SettingsStore;

// --- Reading ---------------------------------------------------------------

// One listed file.
struct Albumdatei
{
    QString name;
    qint64 geaendert = 0; // modification time, seconds since the epoch
    qint64 groesse = 0;
    int eingang = 0;      // reading order, from 1
};

struct AlbumListing
{
    QString ordner;           // the folder read, with a trailing "/"
    bool lesbar = false;      // false: the folder does not exist or cannot be read
    QList<Albumdatei> zeilen; // the files that pass the filter, in the folder's order
    int alle = 0;             // every file of the folder
    qint64 bytes = 0;         // sum of the listed files' sizes
    QString markieren;        // the file the folder line named (to be marked), or ""
    bool abgebrochen = false; // the abort check ended the reading early
};

// The folder line names a folder or a file in it. `weiter` is asked once
// per file with the count read so far; false ends the reading with the
// rows so far. Names beginning with "." are left out, as everywhere.
AlbumListing AlbumOrdnerLesen(const QString &ordnerzeile, const QString &filterzeile,
                              const std::function<bool(int gelesen)> &weiter = {});

// --- Counts and captions -----------------------------------------------------

struct AlbumZaehlung
{
    int zeilen = 0;           // rows of the list
    int markiert = 0;         // marked rows
    int alle = 0;             // files in the folder
    qint64 bytes = 0;         // bytes of the rows that count
    int proSeite = 30;
    bool auswahlModus = false; // mode 5: only marked rows count
    bool abgebrochen = false;  // the last reading was stopped
};

struct AlbumZaehltexte
{
    qsizetype seiten = 0;
    QString seitenLabel;   // "3 Seiten" / "1 Seite"
    QString albumKnopf;    // "&Album  (3 S.)"
    QString hinweis;       // " Datei(en) auswählen", " Filter ändern", " Ordner ändern" or ""
    QString info;          // the hint, or "Neu einlesen? Abbrechen mit [Esc]" (+ "Abbruch. ")
    bool infoRot = false;
    QString anzahl;        // "Filter: 61 von 61 Dateien, 3 S. 0,1 MB"
    QString tooltip;       // ends with the bytes
    bool anzahlRot = false;
};
AlbumZaehltexte AlbumZaehlen(const AlbumZaehlung &z);

// "1 Seite = 30 Bilder" / "1 Seite = 1 Bild".
QString AlbumProSeiteText(int n);

// The input of "pictures per page": empty input or Cancel gives nullopt;
// 0 (or no number) gives the error box; above 100 asks first.
std::optional<int> AlbumProSeiteEingeben(Dialoge &dialoge, int bisher);

// --- Drop lists --------------------------------------------------------------

struct AlbumListenzeile
{
    enum class Art { Abbrechen, Wert, OeffnenListe, AndererOrdner, AndererOrdnerAlternativ };
    Art art = Art::Wert;
    QString text;       // first column (the value for frames and filters, the folder name)
    QString zweite;     // second column (a note, the full path, a section name)
    QString symbol;     // "HAKEN", "MINUS", "ORDNER", "GEMERKT", "FRAGEROT" ...
    bool fett = false;
    bool blau = false;  // from the album's own lists
    bool grau = false;  // a folder that does not exist
    bool gespeichert = false; // a stored filter (in the filter line's text colour)
};

// The frame list: "[Abbrechen]", the sizes, a bold "[Abbrechen]". The
// stored value carries "HAKEN", every other size "MINUS".
QList<AlbumListenzeile> AlbumRahmenZeilen(const QString &gespeichert);

// The filter drop list: the fixed rows, the year row, the stored filters
// of "Recent_FilterAlbum" not already listed, "Öffnen-Liste...", a bold
// "[Abbrechen]".
QList<AlbumListenzeile> AlbumFilterZeilen(const SettingsStore &store, int jahr);

// The sections whose folders the folder drop list offers, in order.
QStringList AlbumOrdnerAbschnitte();

struct AlbumFesteOrdner
{
    QString dokument;  // folder of the main window's current document
    QString cache;     // the web view's cache folder
    QString bilder;    // the pictures folder
    QString dokumente; // the documents folder
};
// The folder drop list: the folders of the stored lists (the folder part
// of each entry, each folder once regardless of letter case), the fixed
// folders, one "Öffnen-Liste..." row per section, the two "Anderen
// Ordner..." rows and a bold "[Abbrechen]".
QList<AlbumListenzeile> AlbumOrdnerZeilen(const SettingsStore &store, const AlbumFesteOrdner &feste);

// --- Hand-over and after saving ------------------------------------------------

// The filter after a path was handed over: an existing file whose
// extension the filter does not cover ("*.*" or "." + extension) gets
// ";*." + extension appended.
QString AlbumUebergabeFilter(const QString &filter, const QString &pfad);

// The filter after album pages were saved: unless it holds "*.*", an
// earlier ";" + album name + "*.htm*" is taken out and appended anew, so
// the new pages show in the list.
QString AlbumFilterNachSpeichern(const QString &filter, const QString &albumname);

// A recent list of the window: `wert` into "Recent00", then compacted to 20.
// A failure gives the error-list line ("... Album, Recents speichern"), else "".
QString AlbumRecentVorne(SettingsStore &store, const QString &abschnitt, const QString &wert);

} // namespace km
