#pragma once

// The file step of the file manager: the only code that changes user files
// (rename, move, copy, delete into the trash, take back a copy). Every other
// part of the file manager decides what to do and hands parallel lists of
// source and target paths to it.
//
// What it promises:
// - An existing file is never replaced: renames use RENAME_NOREPLACE (or a
//   hard link and unlink), copies create their target exclusively; a target
//   that appeared since the listing is reported, not replaced.
// - A copy keeps the modification time and permissions of its source; a
//   failed copy removes the half-written target (its own file, nothing else).
// - A move to another file system copies, flushes, compares the size and
//   only then removes the source.
// - Deleting goes into the trash; without a trash nothing is deleted.
// - Taking back a copy removes it only while it is the very file the copy
//   made (same inode, size and modification time); a changed copy stays.
// - Sources and targets in protected system folders (schutzordner.h),
//   after resolving links, are refused.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace km {

// The step numbers and their names ("Verschieben/Umbenennen", "Kopieren",
// "Löschen", "NeuerName").
enum class Schritt { Verschieben = 0, Kopieren = 1, Loeschen = 2, NeuerName = 3 };
QString SchrittName(Schritt s);

// What identifies one state of a file: taken right after a copy was made.
struct Dateimarke
{
    bool gueltig = false;
    qint64 groesse = 0;
    qint64 geaendertNs = 0; // modification time, nanoseconds since the epoch
    quint64 geraet = 0;
    quint64 inode = 0;
    bool operator==(const Dateimarke &o) const = default;
};

// The mark of a path (not following a final link); gueltig false when the
// path is missing or not a regular file.
Dateimarke DateimarkeVon(const QString &pfad);

struct SchrittErgebnis
{
    QList<bool> erledigt;        // per entry: done
    QList<Dateimarke> marken;    // per entry: the copy made (Kopieren), else invalid
    QStringList fehler;          // one "source-target, description" per failed entry
    bool abgebrochen = false;    // the loop was stopped by the abort callback
    int anzahlErledigt() const;
    // The error entries joined by line breaks ("" when none failed).
    QString fehlertext() const;
};

class Dateischritt
{
public:
    virtual ~Dateischritt() = default;
    // Asked between entries: true ends the loop (Esc and "Abbrechen").
    std::function<bool()> abbrechen;
    // Progress after each entry: index, count, the source's file name.
    std::function<void(int, int, const QString &)> fortschritt;

    // DateilisteAusfuehren: sources and targets are parallel; empty sources
    // are skipped. Verschieben and NeuerName rename (across file systems:
    // copy, flush, verify, remove), Kopieren copies, Loeschen takes back
    // copies: it removes each source only when its mark in marken (parallel)
    // is valid and still matches, and never anything else.
    SchrittErgebnis ausfuehren(Schritt schritt, const QStringList &quellen, const QStringList &ziele,
                               const QList<Dateimarke> &marken = {});

    // InPapierkorb: moves each path into the trash. A path that cannot go
    // there stays where it is and is reported.
    SchrittErgebnis inPapierkorb(const QStringList &pfade);

    // Single steps; false with a German description in fehler.
    static bool umbenennen(const QString &quelle, const QString &ziel, QString &fehler);
    static bool kopieren(const QString &quelle, const QString &ziel, QString &fehler, Dateimarke *kopie = nullptr,
                         bool sichern = false);
    static bool kopieZuruecknehmen(const QString &pfad, const Dateimarke &marke, QString &fehler);
    // One file into the trash (QFile::moveToTrash); false when there is no
    // trash for it. Virtual: tests stand in a missing trash.
    virtual bool papierkorb(const QString &pfad, QString &fehler);
};

} // namespace km
