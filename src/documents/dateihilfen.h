#pragma once

// File helpers of the documents: extension, size texts, file dates, the
// file stamp, generated names and the open/save dialog questions.

#include "documents/dateisystem.h"
#include "base/dialoge.h"

#include <QRgb>
#include <QString>
#include <QStringList>

namespace km {

class Dialoge;

// Characters after the last "." of the file-name part; "" without a ".".
QString Dateiendung(const QString &pfad);
// Loading: "rtf" (any letter case) is RTF, everything else plain text.
bool AlsRtfLaden(const QString &pfad);
// Saving: "rtf" or no extension at all is RTF.
bool AlsRtfSpeichern(const QString &pfad);

enum class Groesseneinheit { Bytes = 0, KB = 1, MB = 2, GB = 3 };
// The byte count divided by 1000 once per unit step, formatted "##,0".
QString GroesseText(qint64 bytes, Groesseneinheit einheit);
QString GroesseText(qint64 bytes, const QString &einheit); // "Bytes", "KB", "MB", "GB" or "0".."3"
QString GroesseText(const Dateisystem &fs, const QString &pfad, Groesseneinheit einheit);

// The file's modification date in a date pattern; "" when it cannot be read.
QString Dateidatum(const Dateisystem &fs, const QString &pfad, const QString &muster);

// The file stamp: "ddd dd.mm.yyyy hh:nn:ss", a tab, the length and " Bytes";
// "" for a missing file.
QString Dateistempel(const Dateisystem &fs, const QString &pfad);

// The old numbered shell folders 1..19 (1 and 2 have no counterpart and
// give "", 3 is the temporary folder); with a trailing "/" or "".
QString Sonderordner(int nummer);

// A path confirmed in the address line: quotation marks removed, a leading
// "file:///" or "file://" (any letter case) removed; the path stays absolute.
QString PfadAusAdresszeile(const QString &text);

// New document: folder + "~Neu" + n + ".rtf", counting zaehler up until the
// name is free.
QString NeuerDokumentname(const Dateisystem &fs, const QString &ordner, int &zaehler);

// Archive name of "Auslagern...": document path + " Ausgelagert am " + now
// as " yyyy-mm-dd ddd hh.nn.ss " + " Uhr" + "." + extension.
QString Auslagerungsname(const QString &buch, const QDateTime &jetzt);

// External preview copy in the work folder: "~Vorschau_Temp.rtf" / ".txt".
QString VorschauPfad(const QString &tempOrdner, bool richText);

// Colour of the loading display by the file's position in the remembered
// files (0 = not listed).
QRgb LadeFarbe(int position);

// A filter "Beschreibung (*.a;*.b)|*.a;*.b|" in the form the file dialog takes.
QString DialogFilter(const QString &beschreibung, const QString &muster);

// The question of `DateiOeffnenDialog`: open dialog in the folder of pfad
// with its file name preset, filters description + "(" + pattern + ")",
// "Nur-Text (*.txt)", "Alle Dateien (*.*)", the first selected.
DateiFrage DateiOeffnenFrage(const QString &pfad, const QString &titel, const QString &beschreibung,
                             const QString &muster);
// Asks it; "" when cancelled.
QString DateiOeffnenDialog(Dialoge &dialoge, const QString &pfad, const QString &titel,
                           const QString &beschreibung, const QString &muster);

// "Ö&ffnen...": the start path (Buch, or the documents folder +
// "Datei auswählen") and the dialog with its seven filters.
DateiFrage OeffnenFrage(const Dateisystem &fs, const QString &buch);
// "Öffnen im Zweitfenster...".
DateiFrage ZweitfensterFrage(const Dateisystem &fs, const QString &buch);

// "Speichern &unter...": the dialog with its seven filters, the one for the
// start path's extension preselected. It opens in the start path's folder,
// else in the first existing of ersatzOrdner (a new document, a name typed
// without a folder). The dialog itself does not ask before replacing a
// file: the name it returns is not yet the final one (the filter adds its
// extension), so the flow asks about the final name.
DateiFrage SpeichernUnterFrage(const QString &startpfad, const QStringList &ersatzOrdner = {});
// The final name for the name typed in and the filter chosen (0-based).
QString SpeichernUnterName(const QString &gewaehlt, int filterIndex);

} // namespace km
