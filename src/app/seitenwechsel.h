#pragma once

// Page switching of the main window (Umschalten), the side panel
// (UmschaltenZweitfenster), the side-bar labels (Label14), the hover reset
// and the file tab captions, as decisions. The window executes a Seitenbild
// or Zweitfensterbild and never decides on its own which page, tab or view
// to show.

#include <QColor>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

#include "app/seite.h"
#include "base/dialoge.h"

class QTextDocument;

namespace km {

class SettingsStore;

// The pages of the main window.
namespace seite {
bool gueltig(Seite s);
// "Text", "Code", ... as the tab / menu calls it.
QString name(Seite s);
} // namespace seite

// Labels of the error-list entries of the frame (number, " = ",
// description, ", " and the label).
inline constexpr const char *kFehlerUmschaltenA = "Umschaltseite a";   // steps 1-8 of a switch
inline constexpr const char *kFehlerUmschaltenB = "Umschaltseite b";   // steps 9-11
inline constexpr const char *kFehlerZweitfenster = "Umschalten Zweitfenster";
inline constexpr const char *kFehlerLayout = "Seiten-Aufbau";
inline constexpr const char *kFehlerMenuladen = " Programmstart Menuladen";

// What the window does on every switch besides the Seitenbild: refresh the
// "Z" and "L" colours, hide the web view and set it offline, close both web
// locks, reset the address line's background, store the page in the Hilfe
// control's tag (Seitenwechsel does that), hide every page container, show
// the save labels, give the scratch pad its light green, set the caption,
// the change guard "0" and enable all toolbar buttons; afterwards refresh
// the status indicators, lay out, apply symbolleisteAktiv, highlight the
// tab, show Buch in the save label when the lower bar is shown and set the
// change guard "1".

// UmschaltenzuWeb(folder): "Umschalten zur Web-Ansicht?" and, when a folder
// is given, an empty line and the folder. OK switches to page 12.
Frage umschaltenZuWebFrage(const QString &ordner);

// The built-in help document and what page 11 shows without a backup copy.
inline constexpr const char *kHilfeRessource = ":/hilfe/hilfe.rtf";
QString backupFehltText();
// The text of the error page: heading, the error list, the explanation and
// the version note.
QString fehlerseitenText(const QString &fehlerliste, const QString &version);

// What the window knows at the moment of a switch.
struct Seitenlage
{
    QString buch;                 // current document ("" when none)
    QString adresszeile;          // text of the address line
    bool reiterleiste = true;     // setting "Reiterleiste"
    bool untereLeiste = true;     // setting "UntereSchalterleisteEinAus"
    bool adressleisteTag1 = false; // the address bar (not the search bar) is chosen
    bool textLeer = false;        // the document control is empty
    // Main area and list both shown and the list edited: the list's own
    // question (false = Abbrechen, stay). Empty when it does not apply.
    std::function<bool()> listeVerlassen;
};

// What the window shows after a switch.
struct Seitenbild
{
    Seite seite = Seite::Text;
    QString fensterTitel;
    QString statusTooltip;         // tooltip of the first status panel

    bool hauptbereich = false;     // main area (Text1 / Text1b / web view)
    bool text1 = false;
    bool text1b = false;           // code, undo, backup view (button-face background)
    bool webansicht = false;
    bool hilfeFeld = false;        // the Hilfe control
    bool hilfeWeiss = false;       // white (help) or button face (error list)
    bool einstellungsseite = false;
    bool einfuegeEditor = false;
    bool undoLoeschen = false;     // "Undo löschen..." button

    bool seitenReiter = false;     // TabStrip2
    bool dateiReiter = false;      // TabStrip1
    bool extraReiter = false;      // TabStrip3
    bool webKnopfleiste = false;
    bool adressleiste = false;
    bool suchleiste = false;
    bool untereLeiste = false;     // lower button bar
    bool zuletztGespeichertLabel = false;
    bool bearbeitenMenue = true;   // "&Bearbeiten" enabled
    bool symbolleisteAktiv = true; // false: all buttons but the last disabled
    bool adresszeileAufBuch = false; // put Buch into the address line
    bool textAuffrischen = false;  // refresh the empty document control

    QString seitenReiterMarkiert;  // "Text", "Code", "Undo", "Backup" or ""
    QString extraReiterAuswahl;    // "Hilfe", "Fehlermeldungen", "Einstellungen", "Einfuegen" or ""

    // Page contents the window loads.
    QString hilfeDatei;            // page 5: resource to load into Hilfe
    QString hilfeText;             // page 7: the error page text
    QString backupDatei;           // page 11: Buch + "~.bak" when it exists
    QString backupText;            // page 11: text when it does not
};

// Outcome of a switch request.
struct Wechsel
{
    bool gewechselt = false;       // false: a question kept the page
    Seite speichern = Seite::Keine; // Einstellungen or Einfuegen: save that page's edits first
    QString ton;                   // switch sound to play ("abgebrochen")
    Seitenbild bild;               // valid when gewechselt
};

// The page state of the main window: Seiteaktuell, Seitevorher, the page
// remembered in the Hilfe control's tag and the extra-page tag.
class Seitenwechsel
{
public:
    Seite aktuell() const { return m_aktuell; }
    Seite vorher() const { return m_vorher; }
    Seite hilfeTag() const { return m_hilfeTag; }
    // Keine until a setting on page 4 or 6 is edited; then that page.
    Seite extraTag() const { return m_extraTag; }
    void setExtraTag(Seite seite) { m_extraTag = seite; }
    void bearbeitet() { if (m_aktuell == Seite::Einstellungen || m_aktuell == Seite::Einfuegen) m_extraTag = m_aktuell; }
    // The page remembered by side-bar label 1.
    Seite label1Tag() const { return m_label1Tag; }

    // Umschalten(page). Asks the unsaved-page question when page 4 or 6 with
    // unsaved edits is left, then the list question of the lage.
    Wechsel umschalten(Seite ziel, const Seitenlage &lage, Dialoge &dialoge);

    // The unsaved-page question (only when the extra tag is not 0). Returns
    // false on Abbrechen; speichern receives 4 or 6 on Ja. Ja and Nein
    // settle the edits, so the tag goes back to 0.
    bool verlassenFragen(Dialoge &dialoge, Seite &speichern, QString &ton);
    static Frage verlassenFrage(Seite tag);

    // Target pages of the toggles and keys.
    Seite zielHilfe() const;       // help command
    Seite zielFehler() const;      // error-list command
    Seite zielStrgW() const;       // Ctrl+W, Ctrl+F1
    static Seite zielText() { return Seite::Text; } // Ctrl+Q, tab "Text"
    // The text page command first refreshes the character count when the
    // code, undo or backup view was shown.
    bool zeichenzahlVorText() const;

    // Leaving an extra page through its "Abbrechen" tab, its button or label
    // 1: the question, then page 1 and tag 0.
    Wechsel abbrechen(const Seitenlage &lage, Dialoge &dialoge);
    // Side-bar label 1: above page 3 as Abbrechen, otherwise remember the
    // page and open page 6.
    Wechsel label1(const Seitenlage &lage, Dialoge &dialoge);
    // An extra-page tab by its key ("Hilfe", "Fehlermeldungen",
    // "Einstellungen", "Einfuegen", "Abbrechen").
    Wechsel extraReiter(const QString &key, const Seitenlage &lage, Dialoge &dialoge);
    // A page tab by its key ("Text", "Code", "Undo", "Backup", "Browser").
    // "Extern" is no page: returns Keine.
    static Seite seitenReiterZiel(const QString &key);

    // The picture of the current page again (layout pass, Reiterleiste).
    Seitenbild bild(const Seitenlage &lage) const;

private:
    Seitenbild baueBild(Seite nr, const Seitenlage &lage) const;

    Seite m_aktuell = Seite::Keine;
    Seite m_vorher = Seite::Keine;
    Seite m_hilfeTag = Seite::Keine;
    Seite m_extraTag = Seite::Keine;
    Seite m_label1Tag = Seite::Keine;
};

// --- Code page -------------------------------------------------------------

// Web source when the address line holds "http:" or "https:" (any case) or
// the web page is current; else the document's RTF source.
bool codeseiteZeigtWebquelle(const QString &adresszeile, Seite aktuelleSeite);
// Documents above this size ask before their source is shown.
inline constexpr qint64 kGrosserQuelltext = 50000000;
// The large-file question ("Großer Inhalt: ..."), for a size in bytes.
Frage grosserQuelltextFrage(qint64 bytes);

// The code page's text for a document: its RTF source as plain text. The
// code view is a copy; what is typed there never reaches the document.
QString quelltextVon(const QTextDocument &doc);

// --- Layout ------------------------------------------------------------------

// Margins of the page area inside the design background: 2 % of its width
// and height on each side; design 1 uses 1.2 % horizontally and none
// vertically, or none at all when "Minirandschalter" is 0; the design
// "HOLZRAHMEN" triples them.
QMargins seitenrand(QSize hintergrund, int design, bool minirand, bool holzrahmen);
// Main area and side panel: the whole page area with the panel closed,
// otherwise the upper and the lower half.
struct Bereiche
{
    QRect haupt;
    QRect panel;   // empty when closed
};
Bereiche bereiche(const QRect &seitenbereich, bool panelOffen);
// Where the divider may be dragged: between the bottom of the address bar
// and the top of the lower button bar minus the list button bar's height.
int trennerPosition(int maus, int adressleisteUnten, int untereLeisteOben, int listenleisteHoehe);
// Caption of the web button "Suchma.": "S.." when the "Extern" tab is wider
// than the button, else "Suchm.".
QString suchmaKnopfText(int externReiterBreite, int knopfBreite);

// --- Side panel ------------------------------------------------------------

namespace zweitfenster {
inline constexpr int Zu = 0;
inline constexpr int Notiz = 1;     // scratch pad Text1c
inline constexpr int Liste = 2;
inline constexpr int Leseraum = 3;  // Text1d
} // namespace zweitfenster

// Light green of the scratch pad.
QColor notizFarbe();
// Placeholder of the empty reading room.
QString leseraumPlatzhalter();
// Does the reading room still show its placeholder (first 50 characters
// contain "leseraum", any case)?
bool leseraumMitPlatzhalter(const QString &text);

struct Zweitfensterlage
{
    bool notizLeer = true;          // Text1c is empty
    bool notizGeladen = false;      // scratch pad file already loaded in this run
    bool notizDateiVorhanden = false;
    bool leseraumLeer = true;
    bool listeLeer = true;
};

struct Zweitfensterbild
{
    int modus = zweitfenster::Zu;
    bool panel = false;
    bool notiz = false;             // Text1c
    bool liste = false;             // ListView1
    bool listenleiste = false;      // its button bar
    bool leseraum = false;          // Text1d
    bool label15 = true;            // " Text+ ", " [F1] Kopi.+", ...
    bool notizLaden = false;        // load the scratch pad file now (then mark it loaded)
    bool listeAufbauen = false;     // build the empty list
    QString leseraumText;           // placeholder to put into an empty reading room
    bool gespeichert = false;       // the mode was written to "Zwischenraumfenster"
};

// The stored side panel mode ("Zwischenraumfenster", 0-3).
int zweitfensterModus(const SettingsStore &store);
// UmschaltenZweitfenster(mode): stores the mode when it differs and tells
// what to show.
Zweitfensterbild umschaltenZweitfenster(int modus, SettingsStore &store, const Zweitfensterlage &lage);
// Side-panel toggle: the mode the panel gets when toggled from `shown`
// (the mode shown now; 0 = closed).
int zweitfensterUmschalten(int gewuenscht, int gezeigt);
// Alt+Z, Ctrl+F10 (and Esc): close the scratch pad when main area, panel and
// scratch pad are all shown, otherwise open it. Returns the new mode.
int notizUmschalten(bool hauptbereich, int gezeigt);

// --- Esc ----------------------------------------------------------------------

struct EscLage
{
    Seite seite = Seite::Text;
    bool webBeschaeftigt = false;
    bool fortschrittSichtbar = false;
    bool farbleisteAktiv = false;   // the text colour bar was active
    bool hauptbereich = true;
    int zweitfenster = zweitfenster::Zu;
};

struct EscSchritte
{
    bool adressfeldVerbergen = true;  // hide the multi-line address field
    bool webStopKnopf = false;        // "Seitenaufbau stoppen [Esc]" first
    bool webStoppen = false;
    bool suchStopp = true;            // SearchFlag for running searches and filters
    bool nurFortschrittVerbergen = false; // hide the progress bar and end
    bool caretZeigen = false;         // page 1
    bool farbleisteSchliessen = false;
    int zweitfensterNeu = -1;         // new side panel mode, -1 = unchanged
    bool nachTaste = true;            // the usual after-key steps run
};
EscSchritte esc(const EscLage &lage);

// --- Side-bar labels (Label14 0-8) ----------------------------------------------

enum class Labelfarbe { Schwarz, Blau, Rot };

struct Seitenlabel
{
    QString text;
    QString tooltip;
    Labelfarbe farbe = Labelfarbe::Schwarz;
    bool deckend = false;   // opaque background
    bool sichtbar = true;
};

struct Labellage
{
    bool minirand = true;          // "Minirandschalter": labels shown
    Seite seite = Seite::Text;
    bool reiterGezeigt = true;     // a tab strip is shown
    bool notizHatText = false;
    int zweitfenster = zweitfenster::Zu;
    QString leseraumText;
    bool untereLeiste = true;
    bool symbolleiste = true;
    bool marlett = false;          // the symbol font exists (never on Linux)
};

QColor labelfarbe(Labelfarbe f);
// The nine labels with captions, tooltips, colours and visibility.
QList<Seitenlabel> seitenlabels(const Labellage &lage);

// --- Hover reset ---------------------------------------------------------------

// Nullschalter(element): true when the highlights are to be reset (the name
// is empty or differs from the stored one); stores the name.
class Nullschalter
{
public:
    bool pruefen(const QString &element);
    QString element() const { return m_element; }

private:
    QString m_element;
};

// --- File tabs ----------------------------------------------------------------

struct Reiter
{
    QString text;
    QString tag;
    QString tooltip;
};
// "12. name" with names over 20 characters shortened to 10 + "..." + 10.
QString dateiReiterText(int nummer, const QString &pfad);
// One tab per recent file, then "&?" (tag and tooltip "Hilfe").
QList<Reiter> dateiReiter(const QStringList &pfade);

} // namespace km
