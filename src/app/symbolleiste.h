#pragma once

// The toolbar as data: its 30 command words, captions, picture names and
// sizes, the pop-up command list, the saved arrangement and the questions
// of the toolbar settings. The window (Menuladen) only turns this into
// buttons and menu items.

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include "base/dialoge.h"

namespace km {

class Befehlstabelle;
class SettingsStore;

namespace symbolleiste {

inline constexpr const char *kAbschnitt = "Optionen";
inline constexpr const char *kLeisteAbschnitt = "Symbolleiste"; // section of the saved arrangement
inline constexpr const char *kLeisteSchluessel = "Toolbar1";

// The 30 toolbar words in their fixed order.
const QStringList &woerter();

// "400x300", "32X32": width and height; a part that is not a whole number
// reads as 0. Text without "x" gives 0x0.
QSize teileBxH(const QString &text);
// The toolbar picture size from "SymbolleisteIcongroesse": each side 10 to
// 100, otherwise 32x32.
QSize icongroesse(const QString &text);
QSize icongroesse(const SettingsStore &store);

// The caption of a button: the first 6 characters of the word when the
// caption switch is on, else "".
QString beschriftung(const QString &wort, bool mitText);

// Picture names without extension: "Menu" + word + "-" (normal) and "_"
// (under the mouse), and their resource paths.
QString bildname(const QString &wort, bool hervorgehoben);
QString bildpfad(const QString &wort, bool hervorgehoben);

struct Knopf
{
    QString wort;           // key and tooltip
    QString beschriftung;
    QString tooltip;
    QString bildNormal;     // resource path
    QString bildHell;
    bool sichtbar = true;   // hidden through customising
    bool trennerDavor = false;
};

struct Leiste
{
    QSize groesse;
    bool mitText = true;
    QList<Knopf> knoepfe;   // in display order
};

// Everything Menuladen needs, read from the settings (caption switch,
// picture size and the saved arrangement).
Leiste laden(const SettingsStore &store);

// Hides the buttons whose command does nothing yet (its feature is not built
// or has no handler in the table). Returns the number of buttons left.
int abgleichen(Leiste &leiste, const Befehlstabelle &tabelle);

// Pop-up command list: 29 words plus the four extra items.
struct PopupEintrag
{
    QString text;
    QString tag;
};
QList<PopupEintrag> popupListe();
// The same without the words and extra items that do nothing yet
// ("[ Abbrechen ]" always stays).
QList<PopupEintrag> popupListe(const Befehlstabelle &tabelle);

enum class PopupAktion { Wort, Anpassen, Symbolgroesse, MitText, Abbrechen };
// What a chosen pop-up item does (tags compare in lower case).
PopupAktion popupAktion(const QString &tag);

// Tooltips renewed whenever the mouse enters the toolbar: word -> tooltip.
QList<QPair<QString, QString>> hoverTooltips(const QString &hilfsprogramm);
// Tooltip of the save button.
QString speichernTooltip(const QString &buch);

// The arrangement the toolbar saves itself (section "Symbolleiste", value
// "Toolbar1"). Text form, one entry per word in display order, separated by
// ",": the word, "-" in front when hidden, "|" in front when a separator
// precedes it; a leading "v1;" names the format. Reading is lenient:
// unknown words and repeats are dropped, missing words come back at the end.
class Anordnung
{
public:
    struct Eintrag
    {
        QString wort;
        bool sichtbar = true;
        bool trennerDavor = false;
    };

    static Anordnung standard();
    static Anordnung lesen(const QString &text);
    static Anordnung laden(const SettingsStore &store);
    bool speichern(SettingsStore &store) const;
    QString text() const;

    const QList<Eintrag> &eintraege() const { return m_eintraege; }
    int index(const QString &wort) const;   // -1 when unknown (case-insensitive)
    bool ausblenden(const QString &wort, bool aus);
    bool verschieben(const QString &wort, int nach);
    bool trenner(const QString &wort, bool davor);
    void zuruecksetzen() { *this = standard(); }
    bool operator==(const Anordnung &o) const;

private:
    QList<Eintrag> m_eintraege;
};

// Customising question (Ja = change the arrangement, Nein = restore the
// standard, Abbrechen = nothing).
Frage anpassenFrage();

// Result of a settings question of the toolbar: which switch sound to play
// and whether the toolbar has to be rebuilt (Menuladen + layout).
struct Ergebnis
{
    bool geaendert = false;
    QString ton;          // "standard", "abgebrochen" or ""
};

// The picture-size question and input box of the toolbar; stores
// "SymbolleisteIcongroesse". An empty answer ends silently.
Ergebnis icongroesseFragen(Dialoge &dialoge, SettingsStore &store);

} // namespace symbolleiste
} // namespace km
