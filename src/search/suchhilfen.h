#pragma once

// Small pieces around the index list that the search window needs: file
// names, the age text, status texts, the questions it asks, and the list of
// remembered search texts.

#include "base/dialoge.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUrl>

namespace km {

class SettingsStore;
class Uhr;

inline constexpr const char *kIndexDateiName = "Suchmachine.txt";
inline constexpr const char *kOrdnerlisteName = "SuchmaschineHauptOrdnerliste.txt";
inline constexpr const char *kSuchlisteAbschnitt = "Recent_OrdnerDateienSuche";
inline constexpr int kSuchlisteGroesse = 20;

// File names in the index list are the bytes the file system gave. A row
// shows them as UTF-8; a byte that is not part of valid UTF-8 keeps its value
// as the character U+DC80..U+DCFF (the "surrogate escape" of other tools),
// so that the row's path turns back into the exact bytes of the name.
QString IndexPfadText(QByteArrayView bytes);
// The exact bytes of a path made by IndexPfadText (for open(2) and friends).
QByteArray IndexPfadBytes(const QString &pfad);
// A "file://" address of those bytes (percent-encoded): the desktop opens it.
QUrl IndexPfadUrl(const QString &pfad);

// TempOrdner() + "Suchmachine.txt".
QString StandardIndexDatei();
// The folder list beside an index file.
QString OrdnerlisteZu(const QString &indexDatei);

// Age of the index list: "Fehlt noch", "N Tage", "N St.", "N Min." or "N Sek."
// (days, hours and minutes counted as calendar differences).
QString Indexlistezeitdifferenz(const QString &indexDatei, const Uhr &uhr);

// Size text of the index list: "" for an empty file, "1 KB" below 1000
// bytes, else bytes / 1000 as "###,###0" + " KB".
QString IndexGroesseText(qint64 bytes);
// Status bar panel 1: time "ddd dd.mm.yyyy hh:nn:ss", ", ", size text, ", ", path
// ("" when the file is missing).
QString IndexStatusText(const QString &indexDatei);

// Question before searching a missing index (Ja = build it, Nein = end steps,
// Abbrechen = end at once).
Frage IndexFehltFrage(const QString &indexDatei);
// Information box of a search whose index file is missing.
Frage IndexNichtVorhandenMeldung(const QString &indexDatei);
// Warning for a pattern of fewer than 3 characters (OK = search anyway).
Frage ZuKurzFrage();

// Stores the search text as "Recent00" of "Recent_OrdnerDateienSuche" and
// renumbers the list with SuchlisteOrdnen.
void SucheMerken(SettingsStore &store, const QString &suchtext);
// Reads "Recent00".."Recent40" in this order, deletes the key of every
// non-empty value, keeps values not seen before (ignoring case) up to 20 and
// writes them back as "Recent01", "Recent02", ...
void SuchlisteOrdnen(SettingsStore &store);

} // namespace km
