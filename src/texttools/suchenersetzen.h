#pragma once

// Search and replace in the text areas: the search line's "Suche" and
// "Ersetze" steps from match to match with the wrap-around and its question,
// the remembered search and replace words (lists 4 and 5), the search
// line's switches, texts and drop-down rows, and Zeilenauszug.
// The list page's pattern search lives with the list page (lists/listenseite.h).

#include "app/befehlstabelle.h"
#include "base/dialoge.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTextCursor>

#include <functional>

class QTextDocument;

namespace km {

class SettingsStore;

// Short numbered listing of a long multi-line text for message boxes: the
// first `kopf` and the last `schwanz` parts (split at `trenner`), each
// numbered "n: " and cut to `breite` characters followed by "..." when
// longer, with `trennzeile` after the head. A text of no more parts than
// kopf + schwanz is listed whole.
QString Zeilenauszug(const QString &text, const QString &trenner = QStringLiteral("\n"), int kopf = 5,
                     int schwanz = 5, int breite = 50, const QString &trennzeile = QString(50, QLatin1Char('.')));

// A text area as the search sees it. Positions count every character once
// (a paragraph break is one character).
class Suchfeld
{
public:
    virtual ~Suchfeld() = default;
    // A rich-text area (false: a plain text box).
    virtual bool richText() const { return true; }
    virtual int selStart() const = 0;
    virtual int selLength() const = 0;
    virtual QString selText() const = 0;
    virtual void setAuswahl(int start, int laenge) = 0;
    virtual int textLaenge() const = 0;
    // First match at or after start, -1 when none.
    virtual int finde(const QString &text, int start, bool grossKlein) const = 0;
    virtual void ersetzeAuswahl(const QString &text) = 0;
    // 0-based line of a position.
    virtual int zeileVon(int pos) const = 0;
};

// The plain text of a document for searching, kept beside it: copied once,
// then patched with the spans the document reports as changed, so a search
// after typing copies only what was typed. Paragraph and line separators
// read as "\n"; positions are the document's.
class Textspiegel : public QObject
{
    Q_OBJECT
public:
    // The document's mirror (created on first use, owned by the document).
    static Textspiegel &von(QTextDocument *doc);
    const QString &text();

private:
    explicit Textspiegel(QTextDocument *doc);
    void geaendert(int von, int entfernt, int hinzu);

    QTextDocument *m_doc;
    QString m_text;
    bool m_gebaut = false;
    bool m_schmutzig = false;
    int m_lo = 0, m_hiAlt = 0, m_hiNeu = 0;
};

// Suchfeld over a QTextDocument and a cursor (the window hands its control's
// document and text cursor and takes the cursor back). Searches run over the
// document's Textspiegel.
class DokumentSuchfeld : public Suchfeld
{
public:
    explicit DokumentSuchfeld(QTextDocument *doc);
    DokumentSuchfeld(QTextDocument *doc, const QTextCursor &cursor);

    const QTextCursor &cursor() const { return m_cursor; }
    // Lines as the control wraps them (GetLineFromChar); default: the
    // document's own layout, or paragraphs when it has none.
    void setZeilenfunktion(std::function<int(int)> f) { m_zeile = std::move(f); }

    int selStart() const override;
    int selLength() const override;
    QString selText() const override;
    void setAuswahl(int start, int laenge) override;
    int textLaenge() const override;
    int finde(const QString &text, int start, bool grossKlein) const override;
    void ersetzeAuswahl(const QString &text) override;
    int zeileVon(int pos) const override;

private:
    QTextDocument *m_doc;
    QTextCursor m_cursor;
    std::function<int(int)> m_zeile;
};

// The search line's state kept by the main window.
struct SuchZustand
{
    QString cursorposvorher;   // positions shown in this run, newest first, each + ","
    int cursorposmerken = 0;   // caret at the last key release or click
    int gemerkteLaenge = 0;    // selection length at the start of the last search
};

struct SuchErgebnis
{
    enum Art { OhneAuswahl, Treffer, Ausgangspunkt };
    Art art = OhneAuswahl;
    int position = -1;
    QString zeilenLabel;       // "in Zeile n"; "" = label hidden
    Antwort antwort = Antwort::Abbrechen;  // Ausgangspunkt: the answer given
    bool listeGeaendert = false;  // the remembered list changed: re-read an open drop-down
    bool ersetzt = false;      // Ersetze: the selection was replaced
    QString fehler;            // error-list line ("" = none)
};

class SucheErsetzen
{
public:
    SucheErsetzen(SettingsStore &store, Dialoge &dialoge);

    SuchZustand &zustand() { return m_z; }
    const SuchZustand &zustand() const { return m_z; }

    // Letter case counts (default) or not.
    void setGrossKlein(bool an) { m_grossKlein = an; }
    bool grossKlein() const { return m_grossKlein; }

    // Typing in the search field begins a new run.
    void suchfeldGetippt() { m_z.cursorposvorher.clear(); }
    // Key release or click in a text area.
    void cursorMerken(int pos) { m_z.cursorposmerken = pos; }

    // Suche_weiter. ziel = the text area that last had the focus (nullptr:
    // none). suchfeld is read and written back (clipboard text when empty).
    SuchErgebnis sucheWeiter(Suchfeld *ziel, QString &suchfeld, const QString &zwischenablage);
    // Ersetze_weiter.
    SuchErgebnis ersetzeWeiter(Suchfeld *ziel, QString &suchfeld, QString &ersetzfeld, const QString &zwischenablage);

    // Remembered words, as the drop-downs show them.
    QStringList suchworte() const;
    QStringList ersetzworte() const;

    // The questions.
    static QString Titel();    // "Kritzmappe3 - Suche"
    static Frage AusgangspunktFrage(const QString &suchtext);
    static Frage OhneAuswahlFrage(const QString &titel);

private:
    QString merken(const QString &abschnitt, const QString &wert);
    bool gezeigt(int p) const;

    SettingsStore &m_store;
    Dialoge &m_dialoge;
    SuchZustand m_z;
    bool m_grossKlein = true;
};

// --- Search line ------------------------------------------------------------

// Algorithms 1: what the toggle does.
enum class SuchleistenSchritt { WebSuche, AdresszeileZeigen, SuchleisteZeigen };
SuchleistenSchritt SuchleisteUmschalten(bool webseiteGezeigt, bool listeSichtbar, bool adresszeileSichtbar);
// Whether the replace half is shown ("SucheErsetzeLeiste" not 0).
bool ErsetzenGezeigt(const SettingsStore &store);
// Algorithms 2: flips "SucheErsetzeLeiste"; returns the new state.
bool ErsetzenUmschalten(SettingsStore &store);

// Insert buttons: left = the selected text, else the clipboard text, else
// "Erst markieren..."; right = the clipboard text.
QString EinfuegeKnopfText(bool linkeMaustaste, const QString &markiert, const QString &zwischenablage);

// A chosen drop-down row.
enum class DropdownWahl { OeffnenListe, Abbrechen, Text };
DropdownWahl DropdownWahlVon(const QString &zeile);

// Tooltips and captions of the search line.
namespace suchleiste {
QString sucheCaption();          // " Suche"
QString ersetzeCaption();        // " Ersetze"
QString einfuegenTipp();
QString suchfeldTipp();
QString ersetzfeldTipp();
QString suchPfeilTipp();
QString sucheTipp();
QString ersetzeTipp();
QString sucheAusTipp();
QString ersetzeAusTipp();
QString suchDropdownTipp();
QString ersetzDropdownTipp();
QString adresseAusTipp();
QString zeilenLabel(int zeile);  // "in Zeile " + (zeile + 1)
} // namespace suchleiste

// Rows of the command table: "&Suchen..." (Ctrl+F3), "&Ersetzen..." and their
// "Öffnen-Liste..." entries in the edit menu.
QList<Befehl> SuchBefehle();

} // namespace km
