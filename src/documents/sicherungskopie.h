#pragma once

// Backup copies beside the document: the three rolling slots holding the
// previous file version, the "~.bak" snapshot of the current text (always
// RTF) and the automatic snapshot while changes stay unsaved.

#include "documents/dateisystem.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace km {

enum class Sicherungsslot { Tag = 1, Stunde = 2, Minuten = 3 };

// Minute and hour boundaries passed between two times (10:00:59 -> 10:01:00
// is one minute boundary).
qint64 Minutengrenzen(const QDateTime &von, const QDateTime &bis);
qint64 Stundengrenzen(const QDateTime &von, const QDateTime &bis);

// The slot for a file last modified at dateiZeit, saved now: minutes copy
// below 5 minute boundaries, day copy from 24 hour boundaries on, else the
// hour copy.
Sicherungsslot SlotWahl(const QDateTime &dateiZeit, const QDateTime &jetzt);
// Folder + "Sicherungskopie<n>_von " + file name.
QString SlotPfad(const QString &buch, Sicherungsslot slot);
// Buch + "~.bak"; "" without a document (nothing is written then).
QString BakPfad(const QString &buch);

// A label shortened to its first 25 characters, "..." and its last 25
// when it would exceed 50 characters.
QString KurzLabel(const QString &text);

// Entries of the "Sicherungskopie" menu whose look depends on the files.
struct SicherungsEintrag
{
    QString caption;
    QString tag;     // slot path of an enabled copy entry
    bool aktiv = false;
};
// Minutes, hour and day copy, then "autom. Backup  Datei.bak".
QList<SicherungsEintrag> SicherungsMenue(const Dateisystem &fs, const QString &buch);
// The fixed captions of the menu in its order (indices 0 to 6).
QStringList SicherungsMenueCaptions();

// Writes the "~.bak" snapshot (RTF) beside buch without ever leaving a
// half-written file. False (and nothing written) when buch is empty.
bool TextSchnappschussSchreiben(Dateisystem &fs, const QString &buch, const QByteArray &rtf, DateiFehler &f);

// Save label after an automatic snapshot: "autom. Backup hh:nn", a line
// break, the file name of the snapshot.
QString AutoBackupLabel(const QDateTime &jetzt, const QString &buch);

} // namespace km
