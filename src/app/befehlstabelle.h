#pragma once

// The one command table of the main window. Every command word of the
// toolbar and the pop-up list (ButtonClick), every menu and menu entry and
// every window key is one row: id -> German caption, shortcut, menu, the
// toolbar word it runs, enabled/checked/caption hooks and the handler.
// Menus, toolbar, pop-up list and keys are all built from here, and tests
// trigger commands by id (the ids are the constants of befehlsids.h).
//
// The frame's table (standard()) is the menu skeleton with the frame's own
// rows and the rows of parts still to be written; each subsystem registers
// its rows - from a plain function of its logic folder, so tests build the
// whole table without windows - when its controller is created:
//
//     t.registriere(DokumentBefehle(), {{ids::mnuNeu, [this] { neu(); }}, ...});
//
// A row names its place with `nach` (after that row; a menu's id = the top
// of that menu) or `vor`; rows without either follow the row registered
// before them. Naming a row that does not exist is a programming error.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace km {

// Which subsystem builds a command's behaviour. The window lists the ones
// that exist; rows of the others stay out of menus and toolbar.
enum class Teil {
    Start,              // start-up, shutdown, folders
    Seiten,             // pages of the main window, side panel
    Textfeld,           // rich-text control (cut, copy, select)
    Befehle,            // commands, menus, toolbar and keys
    Laden,              // document load and save
    Aenderungen,        // change tracking and save indicator
    Sicherungskopien,   // backup copies
    Absatzspeicher,     // paragraph undo store
    Listen,             // recent lists and memo list
    Listendialog,       // open-list dialog
    Listenseite,        // list page, address drop list
    Einfuegefilter,     // paste filters
    Filterdialog,       // filter settings dialog
    HtmlText,           // HTML to text
    Einfuegetexte,      // insert texts, date stamps, source line
    Suchen,             // search and replace
    Schriftformate,     // font formats
    Farbmarkierung,     // colour marking
    Einstellungsspeicher, // settings store and keys
    Einstellungsseite,  // settings page and files
    Designs,            // window colour designs
    Webseite,           // web page, navigation guard
    Webliste,           // web page list
    Adresszeile,        // address line
    Dateimanager,       // two-folder file manager
    Album,              // album and slide show
    Ordnersuche,        // folder and file search
    Farbnamen,          // colour names table
    Update,             // update check
    Hilfsprogramme,     // helper programs and openers
    Verknuepfungen,     // shortcuts and autostart
    Drucken,            // printing, window photo
    Zwischenablage,     // clipboard window
};
QString teilName(Teil t);

enum class Art {
    Befehl,     // a command (word or menu entry)
    Menue,      // a menu or submenu: holds other rows
    Trenner,    // a separator line in a menu
    Taste,      // a window key (runs another row)
};

struct Befehl
{
    QString id;            // command word ("Neu") or "mnu..." / "key:..." name
    QString text;          // German caption as shown (menu) or the word
    QString menue;         // id of the menu the row sits in ("" = none)
    QString wort;          // command word run through ButtonClick ("" = own handler)
    QString ziel;          // keys: the row the key runs
    QString taste;         // shortcut, portable form ("Ctrl+Q", "Num+Ctrl+-")
    QString tasteText;     // shortcut as shown ("Strg+Q")
    QString einstellung;   // setting (section "Optionen") behind a check mark
    Art art = Art::Befehl;
    Teil teil = Teil::Befehle;
    bool versteckt = false; // hidden pop-up menus ("Maus", "MenuMenue", ...)

    // Set by the window (and the controllers).
    std::function<void()> ausfuehren;
    std::function<bool()> aktiv;
    std::function<bool()> markiert;
    std::function<QString()> beschriftung; // caption refreshed when the menu opens
    QString slot;          // name of the window slot, for wiring by name

    // Place when registered (see Befehlstabelle::registriere).
    QString nach;          // after this row; a menu's id = first in that menu
    QString vor;           // before this row
};

class Befehlstabelle
{
public:
    // The table of the main window with every command word, menu entry and
    // key, without handlers.
    static Befehlstabelle standard();

    // Adds a row at the end, or replaces the row with the same id in place
    // (rows a subsystem rebuilds, such as the insert-text menu).
    void hinzufuegen(const Befehl &b);

    // A subsystem's rows at their places, with the handlers by id. A row id
    // that is taken, a place or a handler id that names no row is a
    // programming error (see unbekannteZeile). Runs the registration hook.
    void registriere(const QList<Befehl> &zeilen,
                     const QHash<QString, std::function<void()>> &handler = {});
    // One row in one call (a small subsystem's own entry).
    void registriere(const QString &id, const QString &text, const QString &menue, const QString &nach,
                     const QString &taste, const QString &wort, Teil teil, std::function<void()> handler);
    // Called after every registration with the new ids (the menu bar adds
    // their entries).
    void setzeNachRegistrierung(std::function<void(const QStringList &)> f) { m_nachRegistrierung = std::move(f); }

    // Attaching to an id without a row is a programming error: an assertion
    // in debug builds (unless only reporting is asked for, as tests of this
    // path do), an entry of the error list through the reporter in release.
    void setzeMelder(std::function<void(const QString &)> f) { m_melder = std::move(f); }
    void setzeNurMelden(bool ja) { m_nurMelden = ja; }
    bool enthaelt(const QString &id) const;
    const Befehl *finde(const QString &id) const;
    Befehl *finde(const QString &id);
    const QList<Befehl> &alle() const { return m_zeilen; }

    // Rows of a menu in order (""= the menu bar).
    QList<const Befehl *> menue(const QString &menueId) const;
    // Rows that run a command word through ButtonClick.
    QList<const Befehl *> mitWort(const QString &wort) const;

    // Hooks. False (and a programming error) for an id without a row.
    bool setzeHandler(const QString &id, std::function<void()> f);
    bool setzeAktiv(const QString &id, std::function<bool()> f);
    bool setzeMarkiert(const QString &id, std::function<bool()> f);
    bool setzeBeschriftung(const QString &id, std::function<QString()> f);

    // Which subsystems exist. A row is shown only when its subsystem exists
    // and it does something (a handler, a word that does, or - for menus -
    // at least one shown row).
    void setzeVorhanden(const QSet<Teil> &teile) { m_vorhanden = teile; }
    void setzeVorhanden(Teil t, bool ja = true);
    bool vorhanden(Teil t) const { return m_vorhanden.contains(t); }
    bool sichtbar(const QString &id) const;

    // Runs a row: its handler, else its command word. false when nothing ran.
    bool ausfuehren(const QString &id);
    // ButtonClick(word): the row of the word; any word that is not a command
    // word opens the pop-up list ("Menue"). Returns the id that ran or "".
    QString buttonClick(const QString &wort);

    // The row bound to a key ("key:Ctrl+Q"), or "" (see fenstertasten.h for
    // the context rules).
    QString tastenBefehl(const QString &portabel) const;

    // The caption when its menu opens: the hook's text, else the stored one;
    // a shortcut text that is part of it gets the shortcut column.
    QString aktuellerText(const QString &id) const;

    // What a menu shows when it opens: its rows with the refreshed caption,
    // check mark and enabled state; rows that are not shown are left out,
    // and so are separators at the start, at the end and in a row.
    struct Menuezeile
    {
        const Befehl *befehl = nullptr;
        QString text;
        bool aktiv = true;
        bool markiert = false;
        bool trenner = false;
    };
    QList<Menuezeile> menueStand(const QString &menueId) const;

private:
    bool sichtbar(const Befehl &b, int tiefe) const;
    Befehl *zeileFuer(const QString &id, const char *wozu);
    void unbekannteZeile(const QString &id, const char *wozu) const;
    void einfuegenAn(int pos, const Befehl &b);

    QList<Befehl> m_zeilen;
    QHash<QString, int> m_index;   // case-folded id -> row
    QSet<Teil> m_vorhanden;
    std::function<void(const QStringList &)> m_nachRegistrierung;
    std::function<void(const QString &)> m_melder;
    bool m_nurMelden = false;
};

// A row for a subsystem's list of rows: an entry of `menue` (a command word
// when `menue` is empty and the id is the word itself).
Befehl befehlsZeile(const QString &id, const QString &text, const QString &menue, Teil teil,
                    const QString &wort = QString(), const QString &taste = QString(),
                    const QString &tasteText = QString());

// Shortcut column: a caption that contains one of the shortcut texts
// ("Strg+V", "[F1]  Strg+C", ...) loses every tab and gets one tab before
// that shortcut text.
QString mitTastenspalte(const QString &caption);

} // namespace km
