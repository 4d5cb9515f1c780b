#pragma once

// The file system as the documents code sees it. Every step of a save goes
// through this seam, so a test can make any single step fail (full disk,
// permission denied, failed rename) and check what is left on disk.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace km {

// A failed file operation in the numbering the error list shows
// (53 not found, 57 read/write error, 58 exists, 61 disk full,
// 70 permission denied, 75 path/file access error, 76 path not found).
struct DateiFehler
{
    int nummer = 0;
    QString beschreibung;
    bool gesetzt() const { return nummer != 0; }
};

// Maps an errno value to the numbering above, with a German description.
DateiFehler DateiFehlerAusErrno(int fehlerNr);

struct DateiInfo
{
    bool vorhanden = false; // an existing regular file
    qint64 groesse = 0;
    QDateTime geaendert;    // local time, whole seconds
};

class Dateisystem
{
public:
    virtual ~Dateisystem() = default;

    virtual DateiInfo info(const QString &pfad) const;
    virtual bool lesen(const QString &pfad, QByteArray &inhalt, DateiFehler &f) const;

    // Writes daten into a new hidden file in the folder of ziel, pushes it to
    // the disk (fsync) and closes it; tempPfad gets its name. The new file
    // takes the permissions of an existing ziel. On failure nothing is left
    // behind.
    virtual bool tempSchreiben(const QString &ziel, const QByteArray &daten, QString &tempPfad, DateiFehler &f);
    // Makes a finished copy of quelle under the name ziel, which must not
    // exist yet: a hard link where the file system has them, otherwise a
    // copy that is flushed before it gets its name.
    virtual bool kopieAnlegen(const QString &quelle, const QString &ziel, DateiFehler &f);
    // Renames in one step; an existing nach is replaced.
    virtual bool umbenennen(const QString &von, const QString &nach, DateiFehler &f);
    virtual bool entfernen(const QString &pfad, DateiFehler &f);
    // Makes the folder's entries (new names) durable.
    virtual void ordnerSync(const QString &ordner);
};

// The real file system of the machine.
Dateisystem &EchtesDateisystem();

// A fresh name in the folder of pfad for a file being prepared
// ("." + name + ".km-" + random + "~"); not created.
QString Zwischenname(const QString &pfad);

// Writes daten to ziel so that ziel is at every moment either its old or
// its new content: temporary file, flush, rename. Nothing is changed when it
// fails.
bool SicherSchreiben(Dateisystem &fs, const QString &ziel, const QByteArray &daten, DateiFehler &f);

} // namespace km
