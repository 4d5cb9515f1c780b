#pragma once

// The memo file "Merkliste.txt" in the program folder: a plain-text log of
// every file that was opened or saved. Each open or save appends two lines
// (the path; "    [Geöffnet am dd.mm.yyyy]"), CR LF ends, UTF-8. The list
// page reads it back as one row per distinct path and may rewrite it.

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace km {

class SettingsStore;

// Program folder + "Merkliste.txt".
QString Merkdatei();

// The two lines of one record, CR LF included.
QByteArray MerkEintrag(const QString &pfad, const QDate &datum);

// Dateienmerken: appends the record for `pfad` to `merkdatei` in one write
// (no half record after a crash), creating the folder and the file when
// missing. An empty path writes nothing. Returns false when the file could
// not be written (callers skip that silently).
bool Dateienmerken(const QString &merkdatei, const QString &pfad, const QDate &datum);

// One row read from the memo file.
struct MerkZeile
{
    QString pfad;
    qint64 zeile = 0; // line number in the file (1-based)
};

struct MerklisteGelesen
{
    QList<MerkZeile> zeilen;
    qint64 dateizeilen = 0;     // all lines read
    qint64 dateigroesse = 0;    // bytes
    bool vorhanden = false;     // the file exists
    bool vollstaendig = false;  // read to the end (not interrupted, no read error)
    QString fehler;             // German description of a read error
};

// Reads the memo file: a line becomes a row when it contains "/" and its
// path was not taken before (whole path, letter case ignored). Each line is
// decoded as UTF-8 or, when it is not valid UTF-8, as Windows-1252 (files
// from the older platform). Every 500 lines `abbrechen` is asked (pending
// user input stops the reading; the rows so far stay, vollstaendig is
// false) and `fortschritt` gets the share read (0..100).
MerklisteGelesen MerklisteLesen(const QString &merkdatei,
                                const std::function<bool()> &abbrechen = {},
                                const std::function<void(int)> &fortschritt = {});

// The text "Speichern" writes: "[+++ Kritzmappe3, Liste gespeichert:  ddd
// dd.mm.yyyy hh:nn +++]", then every path; each line ends with CR LF, and
// the file ends with one empty line (a final CR LF).
QByteArray MerklisteText(const QStringList &pfade, const QDateTime &jetzt);

struct MerklisteGeschrieben
{
    bool ok = false;
    QString sicherung; // the backup copy of the previous file ("" when there was none)
    QString fehler;    // German description when ok is false
};

// Rewrites the memo file safely: the current file is first copied to a new
// backup in `sicherungsOrdner` (the work folder); if that copy fails,
// nothing is written. The new text then replaces the file atomically. On
// success the backup path is stored in "Optionen"/"ListeSicherungskopie".
MerklisteGeschrieben MerklisteSchreiben(const QString &merkdatei, const QStringList &pfade,
                                        const QDateTime &jetzt, const QString &sicherungsOrdner,
                                        SettingsStore *store);

} // namespace km
