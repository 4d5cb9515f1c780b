#pragma once

// The steps of the update check around the page scan: when a check is due,
// whether a package in the work folder is young enough to reuse, and the
// questions and notes of the install offer, of "Update starten" and of the
// "?" menu entries.

#include "base/dialoge.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace km {

// Calendar days since the last completed check ("Updateprüfung"); 2 when
// forced or when the stored value is no date; an empty value means today.
int UpdateTageSeitPruefung(const QString &gespeichert, const QDateTime &jetzt, bool erzwungen);
// A check downloads only when more than one day passed.
inline bool UpdatePruefungFaellig(int tage) { return tage > 1; }

// A package of at most seven days is reused without a new download.
bool UpdatePaketWiederverwenden(const std::optional<QDate> &paketDatum, const QDate &heute);

// "ältere", "gleiche" or "neuere".
QString UpdateVergleichswort(qint64 differenz);

// The install offer: Ja = end and install, Nein = only show the folder.
Frage UpdateAngebotFrage(const QString &produkt, qint64 differenz, const QString &paketAdresse,
                         const QString &paketName, bool paketDa);
// Offline with a package in the work folder.
Frage UpdatePaketGefundenFrage();
Frage UpdateDownloadFehler(const QString &produkt);
// A package whose checksum did not match.
Frage UpdatePruefsummeFehler(const QString &produkt, const QString &paketName);
Frage UpdateStartenFrage(const QString &produkt, const QString &seite);
Frage UpdateKeineNeuere(const QString &differenz);
// "?" menu: the maker's site or only the version check.
Frage UpdateHerstellerFrage(const QString &seite);
// "?" menu: automatic package download on or off.
Frage UpdateAutomatischFrage(const QString &produkt, bool an, const QString &version, const QString &paketName);
// "?" menu: how to update by hand.
Frage UpdateVonHandFrage(const QString &produkt, const QString &programmDatei, const QString &version,
                         const QString &paketName, int jahr);

// Notice texts while the package is prepared and loaded.
QString UpdateVorbereitetHinweis();
QString UpdateLaedtHinweis(const QString &seite, const QString &paketName);

} // namespace km
