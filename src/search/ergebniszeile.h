#pragma once

// One row of the search window's result list, as data. The window only shows
// these rows; every text in them is composed here in km_core.

#include <QString>

#include <array>

namespace km {

enum class ZeilenFarbe { Standard, Grau, Gruen, Rot, Blau };

struct ErgebnisZeile
{
    QString eingang;     // 1 "Eingang": running number of the row
    QString text;        // 2 "Text" ("Ergebnisse"): folder path or file name, or a message
    QString ordnerDatei; // 3 "OrdnerDatei" ("Verzeichnis"): the full path
    QString ordner;      // 4 "Ordner" ("Ordner-Rang"): running number, folder rows only
    QString datei;       // 5 "Datei" ("Datei-Rang"): running number, file rows only
    QString filelen;     // 6 "Filelen": size in bytes, 12 digits (details)
    QString groesse;     // 7 "Größe" (details)
    QString veraendert;  // 8 "Verändert" (details)
    QString typ;         // 9 "Typ" (details)
    QString rang;        // 10 "Rang": running number
    QString mehr;        // 11 "Mehr" ("mehr"): path from its second-to-last "/" on
    QString tag;         // the full path ("" for message rows without a path)
    QString symbol;      // "ORDNER", "1KB", "ICONGELB", "ERNEUERT", "FRAGE" or ""
    ZeilenFarbe farbe = ZeilenFarbe::Standard;
    bool fett = false;

    // Column n (1..11); "" outside.
    QString spalte(int n) const;
    // Is this a hit row (folder or file) rather than a message?
    bool istTreffer() const { return !ordner.isEmpty() || !datei.isEmpty(); }
};

struct ErgebnisSpalte
{
    const char *schluessel; // column key
    const char *kopf;       // header text (UTF-8)
};

// The eleven columns of the result list in their order.
extern const std::array<ErgebnisSpalte, 11> kErgebnisSpalten;

// The path from its second-to-last "/" on: "/home/a/Dok/Datei.txt" ->
// "/Dok/Datei.txt", "/home/a/Dok/" -> "/Dok/"; a path with fewer separators whole.
QString MehrText(const QString &pfad);

// A message row (column 2) with colour, boldness and icon; the path, when
// given, goes into column 3 and the tag.
ErgebnisZeile Meldungszeile(const QString &text, ZeilenFarbe farbe = ZeilenFarbe::Standard, bool fett = false,
                            const QString &symbol = QString(), const QString &pfad = QString());

} // namespace km
