#pragma once

// Every key of section "Optionen" with the value a reader gets when the key
// is missing, the settings sections in the order of the settings file, and
// typed readers that take their default from this one table.

#include <QList>
#include <QString>
#include <QStringList>

namespace km {

class SettingsStore;

inline constexpr const char *kOptionen = "Optionen";

// Where the default of a key comes from.
enum class Vorgabeart {
    Text,              // the fixed text in Option::vorgabe
    Dokumentenordner,  // the user's documents folder, computed at run time
    Knopffarbe,        // the desktop's button-face colour as a colour number
    Menueleistenfarbe, // the desktop's menu-bar colour as a colour number
    Schriftname,       // family of the rich-text control's default font
    Schriftgroesse,    // its size in points
    Aufrufer,          // the caller knows the default (state of a window);
                       // the table gives "" and the caller passes its own
};

struct Option
{
    const char *schluessel; // UTF-8, spelled as stored
    const char *vorgabe;    // UTF-8; used when art is Text
    Vorgabeart art = Vorgabeart::Text;
};

// The table, grouped as the settings are grouped in the program.
const QList<Option> &Optionen();

// Is this a key of the table (letter case ignored)?
bool istOption(const QString &schluessel);
// The default of a key; "" for keys that are not in the table.
QString optionVorgabe(const QString &schluessel);

// Readers of section "Optionen" with the table's default. A key that is
// stored as "" reads as "" and as 0, never as the default.
QString optionLesen(const SettingsStore &store, const QString &schluessel);
// Leading number of the value (see SettingsStore::leadingNumber).
long long optionZahl(const SettingsStore &store, const QString &schluessel);
// optionZahl(...) == 1.
bool optionSchalter(const SettingsStore &store, const QString &schluessel);

// The switches read most, by name instead of by key text.
enum class Schalter {
    Symbolleiste,
    SymbolleistemitText,
    Reiterleiste,
    UntereSchalterleiste, // key "UntereSchalterleisteEinAus"
    Minirandschalter,
    GehezumTextende,
    Schaltertoene,        // key "Schaltertöne"
    Startdatei,
    FensterPositionEinschalten,
};
QString schalterSchluessel(Schalter schalter);
// The switch's value, and whether it is 1 ("on").
long long optionZahl(const SettingsStore &store, Schalter schalter);
bool optionSchalter(const SettingsStore &store, Schalter schalter);

// Writes one key of section "Optionen".
bool optionSchreiben(SettingsStore &store, const QString &schluessel, const QString &wert);

// The 27 sections that the settings file copies, in file order
// ("Optionen" and the 26 list sections; not "Symbolleiste").
const QStringList &Einstellungsabschnitte();

// Default notes file: the default folder of "Notizdatei" (the documents
// folder) + "Kritzmappe3 Notizen.rft".
QString NotizdateiStandard();
// The notes file as stored ("" stays ""); NotizdateiStandard() when none is.
QString Notizdatei(const SettingsStore &store);

// Colour number red + 256 * green + 65536 * blue.
constexpr long long Farbnummer(int rot, int gruen, int blau)
{
    return (long long)(rot & 0xff) + 256LL * (gruen & 0xff) + 65536LL * (blau & 0xff);
}

} // namespace km
