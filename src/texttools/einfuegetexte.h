#pragma once

// Insert texts, date stamps and the source line: the ">&Einfügen<" menu as
// data, the texts the insert commands put at the caret, the Ctrl+digit keys,
// the side-panel bar commands and the model of the edit page
// ">Einfügen< bearbeiten" (page 6). No widgets: the window builds its menu
// from EinfuegeMenue(), asks the questions composed here and inserts the
// returned text as plain text in the insert-and-quote font.

#include "app/befehlstabelle.h"
#include "base/dialoge.h"
#include "base/fehler.h"
#include "texttools/einfuegen.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace km {

class SettingsStore;

// --- Settings ---------------------------------------------------------------

inline constexpr int kEinfuegetexteMax = 40;
// "Recent_Einfügen"
QString EinfuegeAbschnitt();
// The choices of "Anzahl der Einfügetexte": 3, 10, 20, 30, 40.
const QList<int> &EinfuegeAnzahlWahl();

// "AnzahlEinfügeTexte" (default 20), kept within 0 .. 40.
int EinfuegeAnzahl(const SettingsStore &store);
// "EinfügenplusZeitstempel" = 1.
bool MitZeitstempel(const SettingsStore &store);
// "ErgänzungDatum" (default "ddd dd.mm.yyyy").
QString ErgaenzungMuster(const SettingsStore &store);

// Moves the older keys "Ergänzung00" .. "Ergänzung40" of "Optionen" to
// "Recent00" .. "Recent40" of "Recent_Einfügen" when "Ergänzung01" exists.
// Empty old values are deleted without being copied. Returns the number of
// texts moved; fails naming a step the store refused (its old key stays for
// the next try).
Ergebnis<int> ErgaenzungMigrieren(SettingsStore &store);

// --- What the insert commands insert ------------------------------------------

// Today's date in the pattern; the time of day counts as 00:00.
QString Datumstempel(const QString &muster, const QDateTime &jetzt);
QString Datumstempel(const SettingsStore &store, const QDateTime &jetzt);

// Stored insert text n ("" when the slot is missing or n is out of range).
QString Einfuegetext(const SettingsStore &store, int n);
// EinfuegetextEinfuegen: text n, with the date stamp switched on followed
// by three blanks and the date stamp.
QString EinfuegetextZumEinfuegen(const SettingsStore &store, int n, const QDateTime &jetzt);

// The address of the source line: the address line's text while the web
// view is visible, otherwise the address of the page last loaded in it.
QString QuellAdresse(bool webSichtbar, const QString &adresszeile, const QString &letzteSeite);
// QuelleEinfuegen: "\n" "Quelle: " address "\n" date stamp "\n".
QString Quellzeile(const QString &adresse, const SettingsStore &store, const QDateTime &jetzt);

// Ctrl+1 .. Ctrl+9 (number row or pad) -> insert text 1 .. 9; any other
// combination (Shift, Alt, no Ctrl, another key) -> 0.
int EinfuegetextTaste(int qtKey, bool ctrl, bool shift, bool alt);

// The insertion step the window runs first while the web page is shown:
// "Umschalten zur Textseite?" (OK/Abbrechen, question, Abbrechen default).
Frage UmschaltenZurTextseiteFrage();

// --- The menu ---------------------------------------------------------------

// Ids of the menu rows (all in menu "mnuEinfuegetexte").
QString EinfuegetextId(int n);          // "mnuEinfuegetextX(n)"
QString AnzahlWahlId(int v);            // "mnuAnzahlEinfuegetexteX(v)"

struct EinfuegeEintrag
{
    int nummer = 0;   // 1 .. N
    QString tag;      // the stored text
    QString text;     // caption: n ". >" text "<" ("..." for a missing text)
};

// EinfuegetexteEinlesen: migrates the older keys, then returns entries
// 1 .. N with their captions as built.
QList<EinfuegeEintrag> EinfuegetexteEinlesen(SettingsStore &store);

// The caption of insert text n as built: n ". >" text "<" ("..." for none).
QString EinfuegeEintragText(int nummer, const QString &text);

// Captions as the menu shows them once it has opened.
// The date entry: ">" + date stamp + "<".
QString DatumEintragText(const SettingsStore &store, const QDateTime &jetzt);
// The source entry: "Quelle: Browser-Adresszeile und >Zeit<" with "F3"
// behind a tab.
QString QuelleEintragText();
// The date-stamp switch entry.
QString ZeitstempelEintragText();
// An insert text entry on opening: "     +Zeit" appended with the stamp
// switched on (once), entries 2 .. 9 get "\tStrg+" n (once).
QString EinfuegeEintragBeimOeffnen(const QString &text, int nummer, bool mitZeitstempel);

// Rows of the command table for the ">&Einfügen<" menu, the count submenu
// under Datei > Einstellungen and the keys F4 and F5. The window sets the
// handlers by id; the insert-text rows carry their captions as built by
// EinfuegetexteEinlesen. Call again after every change of texts, count or
// switch; rows of texts beyond the count are not returned (remove them).
QList<Befehl> EinfuegeMenue(SettingsStore &store, const QDateTime &jetzt);

// Date stamp switch: the question and applying the answer (Ja stores 1,
// Nein 0, Abbrechen nothing). Returns true when the setting changed.
Frage ZeitstempelFrage(const SettingsStore &store);
bool ZeitstempelAntwort(SettingsStore &store, Antwort a);

// Count of insert texts: v + " Zeilen für Einfügetexte?" (OK/Abbrechen,
// title "Kritzmappe3 - Datei > Einstellungen..."). OK stores v.
Frage AnzahlFrage(int v);
bool AnzahlAntwort(SettingsStore &store, int v, Antwort a);

// --- Side-panel bar ---------------------------------------------------------

// " [F2] Einf.+": filter list 1 with the left button, 2 with any other.
int EinfPlusFilterliste(bool linkeMaustaste);

// " Text+ " (Ctrl+F12): what goes to the end of the note. The window first
// records `inhalt` in the paragraph undo store with `eingabeart`, empties
// the box, runs filterAnwenden(inhalt, filter) and appends the result at
// the end of the note (two line breaks, then the content).
struct TextPlusAuftrag
{
    bool leer = true;            // nothing to move
    QString eingabeart;          // "[Zwischenraum]" or "[Leseraum]"
    EinfuegeInhalt inhalt;       // the box's whole content as RTF
    int filter = 0;              // no filter
    bool zielEnde = true;        // appended at the end of the note
};
// modus: the side panel's mode (1 scratch pad, 3 reading room).
TextPlusAuftrag TextPlus(int modus, const QString &rtf, const QString &klartext);

// --- Edit page ">Einfügen< bearbeiten" (page 6) ---------------------------------

struct Schrift
{
    QString name;
    double groesse = 10;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;
    long long farbe = 0;   // colour number

    bool operator==(const Schrift &o) const = default;
};

// Reads the keys prefix + "_Name", "_Size", "_Bold", ... of a section
// (missing name/size: the rich-text control's default font; flags "0"/"-1").
Schrift SchriftLesen(const SettingsStore &store, const QString &abschnitt, const QString &praefix);
bool SchriftSchreiben(SettingsStore &store, const QString &abschnitt, const QString &praefix, const Schrift &s);

class EinfuegeSeite
{
public:
    enum class Quelle { Einstellungen, Undo, Redo };
    enum class Hintergrund { Normal, Gruen, Gelb };   // green (234, 253, 234), light yellow
    enum class Feld { Standardschrift, Einfuegeschrift, Muster, Texte };
    enum class Letzte { Keine, Undo, Redo };

    // standard: the rich-text control's default font in the window text
    // colour, for the reset buttons.
    EinfuegeSeite(SettingsStore &store, const Schrift &standard);

    // Static texts of the page.
    static QString MusterHilfeText();      // "Datum-Format eingeben:" ...
    static QString MusterHilfeTipp();      // the tooltip with the 10.01.2006 example
    static QString BeispielMuster();       // the example pattern
    static QString FeldTipp(int n);        // n ". >Einfügen< (Text eingeben)"
    static QString LeererText();           // " Quelle: ... "
    static QString Titel();                // ">Einfügen< bearbeiten - Kritzmappe3"

    // Opening: load the settings, write both snapshots with that state.
    void oeffnen();
    void laden(Quelle q);

    // State shown.
    const Schrift &standardschrift() const { return m_standard; }
    const Schrift &einfuegeschrift() const { return m_einfuege; }
    QString muster() const { return m_muster; }
    const QStringList &texte() const { return m_texte; }
    int anzahl() const { return int(m_texte.size()); }
    QString standardLabel() const;         // "Standardschrift: " name size
    QString einfuegeLabel() const;         // "Einfügeschrift + Zitatschrift: " name size
    QString anzahlLabel() const;           // N " reservierte Zeilen ..." / after reset "20 Zeilen ..."
    QString vorschau(const QDateTime &jetzt) const;
    Hintergrund hintergrund(Feld f) const;
    Hintergrund texthintergrund(int index) const;
    bool geaendert() const { return m_ungespeichert; }
    Letzte letzte() const { return m_letzte; }
    bool musterBeispielGezeigt() const { return m_beispiel; }

    // Edits (mark the field light yellow and the page changed).
    void textAendern(int index, const QString &text);
    void musterAendern(const QString &muster);
    void schriftAendern(Feld f, const Schrift &s);
    // Click on the pattern help: swaps the field with the example pattern.
    void musterHilfeKlick();

    // Reset buttons.
    Frage zuruecksetzenFrage(Feld f) const;
    void zuruecksetzen(Feld f);

    // "Speichern": the question, then speichern() on OK. speichern()
    // writes everything, reloads the page; fails when the store refused
    // (zeile() is the error-list line, context "Standardschriftenspeichern").
    static Frage SpeichernFrage();
    Ergebnis<> speichern();

    // "Abbrechen" with a changed page: the unsaved-page question.
    static Frage UngespeichertFrage();

    // "Alles rückgängig 1x" / "Alles wiederherstellen 1x".
    void undo();
    void redo();

private:
    Ergebnis<> schreibenNach(const QString &abschnitt, bool alsEinstellungen);
    void schnappschuss(const QString &abschnitt);
    void markieren(Feld f);

    SettingsStore &m_store;
    Schrift m_vorgabe;
    Schrift m_standard;
    Schrift m_einfuege;
    QString m_muster;
    QString m_musterGetauscht;
    QStringList m_texte;
    QList<Hintergrund> m_textFarben;
    Hintergrund m_farbeStandard = Hintergrund::Normal;
    Hintergrund m_farbeEinfuege = Hintergrund::Normal;
    Hintergrund m_farbeMuster = Hintergrund::Normal;
    bool m_beispiel = false;
    bool m_zurueckgesetzt = false;    // the texts were reset (count label wording)
    bool m_bearbeitet = false;        // edited since the last load
    bool m_ungespeichert = false;     // differs from the stored settings
    Letzte m_letzte = Letzte::Keine;
};

} // namespace km
