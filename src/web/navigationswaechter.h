#pragma once

// The navigation guard of the web page: decides about every navigation
// request of the web view (Internet lock, command words in addresses,
// address guard against foreign changes during a page build, jump
// markers) and keeps the state of the current build. It does nothing
// itself: the web page carries out what a decision asks for.

#include <QDateTime>
#include <QString>

#include <functional>

namespace km {

struct Webzustand
{
    bool webseiteAktiv = false;   // the main window shows the web page
    bool sperreAn = true;         // Internet lock on: every navigation refused
    bool sicherungAn = true;      // address guard on
    QString hauptadresse;         // main address of the page being built
    int wechsel = 0;              // foreign-change counter; above 1 = caught
    QString seite;                // last reached address
    QString titel;                // title of the current page
    QString protokoll;            // "n. text" lines, each ended by CR LF
    int reihenfolge = 0;          // number of the last protocol line
    QString adresszeileVorher;    // HTML history of the current build
};

struct Navigationsanfrage
{
    QString adresse;
    bool hauptrahmen = true;      // the request is for the main frame
    // The request comes from one of our own generated pages (the web page
    // list, the update page) or from the program itself. Only then are the
    // command words and jump markers in an address obeyed.
    bool vonEigenerSeite = false;
};

struct Navigationsentscheidung
{
    enum class Befehl {
        Keiner,
        StartseiteRegistrieren, // argument: the address
        UpdateStarten,
        ZeileLoeschen,          // argument: the address
        OeffnenListe,           // argument: "Recent_Webseiten" or "Recent_WebMerker"
        Springen,               // argument: the local path to show instead
    };
    bool erlauben = true;
    bool stoppen = false;          // stop the view as well
    Befehl befehl = Befehl::Keiner;
    QString argument;
    bool adresszeileSetzen = false; // put `adresszeile` into the address line
    QString adresszeile;
    bool fremdpruefung = false;    // run the foreign address check now
};

class Navigationswaechter
{
public:
    // File system questions, so tests can decide them.
    struct Dateisystem
    {
        std::function<bool(const QString &)> istDatei;
        std::function<bool(const QString &)> istOrdner;
    };

    explicit Navigationswaechter(Dateisystem fs = {});

    Webzustand &zustand() { return m_z; }
    const Webzustand &zustand() const { return m_z; }

    // Before-navigate.
    Navigationsentscheidung vorNavigation(const Navigationsanfrage &a, const QDateTime &jetzt);
    // A change of the address line on the web page (typed or set): the
    // history grows, and a line without the main address of the page being
    // built counts as a foreign change (by one).
    void adresszeileGeaendert(const QString &zeile, const QDateTime &jetzt);
    // Navigate-complete.
    void navigiert(const QString &adresse);
    // Document-complete; true when the page is to be defused now.
    bool dokumentFertig(const QString &adresse);
    // Status text of the view; true when the view is to be stopped (another page shown).
    bool statustext(const QString &text);

    // The main address a navigation to `adresse` sets.
    QString hauptadresseZu(const QString &adresse) const;

    // The foreign address check: true when a foreign change was caught
    // (the address line turns yellow, the view is stopped).
    struct Fremdstand
    {
        bool fremd = false;
        bool schalterGelb = false; // the guard switch's background
    };
    Fremdstand fremdadresse(const QString &adresszeile) const;

private:
    Webzustand m_z;
    Dateisystem m_fs;
};

} // namespace km
