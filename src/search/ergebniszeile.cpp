/*
 * Holds the result list's column table and the code that fills rows: spalte maps column numbers to
 * fields, MehrText cuts a path to its tail, and Meldungszeile builds rows that carry only a
 * message.
 */
#include "search/ergebniszeile.h"

namespace km {

const std::array<ErgebnisSpalte, 11> kErgebnisSpalten = {{
    {"Eingang", ""},
    {"Text", "Ergebnisse"},
    {"OrdnerDatei", "Verzeichnis"},
    {"Ordner", "Ordner-Rang"},
    {"Datei", "Datei-Rang"},
    {"Filelen", ""},
    {"Größe", "Größe"},
    {"Verändert", "Verändert"},
    {"Typ", "Typ"},
    {"Rang", "Rang"},
    {"Mehr", "mehr"},
}};

QString ErgebnisZeile::spalte(int n) const
{
    // Numbers follow kErgebnisSpalten, so column n has the key kErgebnisSpalten[n - 1]; 0,
    // negatives and 12 up give an empty string.
    switch (n) {
    case 1: return eingang;
    case 2: return text;
    case 3: return ordnerDatei;
    case 4: return ordner;
    case 5: return datei;
    case 6: return filelen;
    case 7: return groesse;
    case 8: return veraendert;
    case 9: return typ;
    case 10: return rang;
    case 11: return mehr;
    default: return QString();
    }
}

QString MehrText(const QString &pfad)
{
    const qsizetype letzter = pfad.lastIndexOf(QLatin1Char('/'));
    // No slash, or only one at index 0 as in "/a", leaves the path whole.
    if (letzter <= 0)
        return pfad;
    const qsizetype vorletzter = pfad.lastIndexOf(QLatin1Char('/'), letzter - 1);
    return vorletzter < 0 ? pfad : pfad.mid(vorletzter);
}

ErgebnisZeile Meldungszeile(const QString &text, ZeilenFarbe farbe, bool fett, const QString &symbol, const QString &pfad)
{
    ErgebnisZeile z;
    z.text = text;
    z.farbe = farbe;
    z.fett = fett;
    z.symbol = symbol;
    z.ordnerDatei = pfad;
    z.tag = pfad;
    return z;
}

} // namespace km
