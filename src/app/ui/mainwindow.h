#pragma once

#include "app/programmfenster.h"
#include "app/programmzustand.h"
#include "app/rahmen.h"
#include "base/fehlerliste.h"
#include "documents/wiederherstellung.h"
#include "platform/richtext/richtextbox.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QStatusBar;
class QTimer;
class QToolBar;

namespace km {

class Befehlstabelle;
class Dialoge;
class DokumentController;
class EinfuegenController;
class EinfuegeTexteController;
class ListenController;
class SuchController;
class UpdateController;
class WebController;
class Klang;
class Laufzeit;
class Programmende;
class Programmstart;
class Startdatei;
class Menueleiste;
class RichTextBox;
class Seiten;
class SettingsStore;
class Shell;
class Uhr;
class UntereLeiste;
class WebView;

// What the main window works with. Every member may stay empty: the window
// program then uses the user's settings store, the system clock, Qt's
// boxes, the real desktop and sound. Tests pass their own.
struct Form1Abhaengigkeiten
{
    QString einstellungsdatei;   // "" = SettingsStore::defaultFile()
    Uhr *uhr = nullptr;
    Dialoge *dialoge = nullptr;
    Shell *shell = nullptr;
    Klang *klang = nullptr;
    QString startargument;       // the optional file named on the command line
    bool fensterZeigen = true;   // false: the start-up leaves the window hidden
};

// The main window: owns the document state and composes one controller per
// subsystem. Handlers stay thin; behaviour lives in km_core.
class Form1 : public QMainWindow, public Rahmen, private ProgrammFenster
{
    Q_OBJECT
public:
    explicit Form1(const Form1Abhaengigkeiten &abh = {}, QWidget *parent = nullptr);
    ~Form1() override;

    // The start-up sequence (the window's load). False when the user ended
    // the program at the single-instance warning: the caller quits at once,
    // without the shutdown sequence.
    bool starten();
    // The shutdown sequence. False when the user cancelled the closing.
    // Closing the window runs it too (once).
    bool beenden();
    // The desktop ends the program (SIGTERM, SIGHUP, end of the session):
    // the shutdown without questions - snapshot of unsaved text, recovery
    // file, scratch pad, running time, the start flag cleared - then quit.
    void beendenOhneFragen();

    // Shared state (names as the whole program uses them), read through
    // accessors and written by their owners through the setters.
    // The file named on the command line, for the document loader.
    QString startargument() const { return Startargument; }
    // True while the start-up runs (no layout passes yet).
    bool nureinmal() const { return Nureinmal; }
    bool backupwarschonZRaum() const { return BackupwarschonZRaum; }

    SettingsStore &store() override { return *m_store; }
    const Uhr &uhr() const override { return *m_uhr; }
    Dialoge &dialoge() override { return *m_dialoge; }
    void setDialoge(Dialoge *d);
    Shell &shell() override { return *m_shell; }
    // The running time of this start and of today.
    const Laufzeit &laufzeit() const { return *m_laufzeit; }
    Klang &klang() { return *m_klang; }

    // The document's text area.
    RichTextBox *Text1() const override { return m_text1; }
    // The address line.
    QLineEdit *Eingabefeld() const override { return m_eingabefeld; }

    // The error list: adds an entry and lights the yellow lamp.
    void Fehlerliste(const QString &meldung) override;
    const km::Fehlerliste &fehlerliste() const { return m_fehler; }
    QString FehlermeldungEN() const { return m_fehler.text(); }
    bool fehlerLampeAn() const { return m_fehlerLampe; }
    void fehlerLampeLoeschen();

    // Plays a switch sound when "Schaltertöne" is 1.
    void Schalterton(const QString &nameOderNummer) override;
    // Puts a text into the address line without it counting as input.
    void Eingabefeld_setzen(const QString &text) override;
    // Loads a document; forwards to the documents controller once it exists.
    void Dateiladen(const QString &pfad) override;
    void setDateiLader(std::function<void(const QString &)> lader) override { m_dateiLader = std::move(lader); }
    void setWebprotokoll(std::function<QString()> quelle) override { m_webprotokoll = std::move(quelle); }
    QString webprotokoll() const { return m_webprotokoll ? m_webprotokoll() : QString(); }
    // Writes the settings file without asking (the settings subsystem hooks
    // in here); never after the shutdown wiped the store.
    void setEinstellungsdateiSchreiber(std::function<bool()> schreiber);

    // Menu operations of this window.
    void Startdatei_waehlen();          // "Startdatei..."
    void Notizen();                     // "Notizen"
    void KritzmappeOrdner();            // "Kritzmappe Ordner..."
    void FensterpositionSpeichern();    // "Fensterposition speichern"
    void GeheZuFensterposition();       // "Gehe zu Fensterposition"
    void FensterpositionEinschalten();  // "Fensterposition einschalten"
    void LaufzeitInfo();                // "Laufzeit-Info Heute="
    // Places the window from the settings.
    void Fensterposition();

    // The once-per-second running-time work (tests call it directly).
    void Laufzeit_Tick();
    // One tick of the start-file timer.
    void TimerStartdatei_Timer();
    bool startdateiTimerAktiv() const override;
    // "?" + 7 spaces + "Heute= " + today's total.
    QString hilfeMenueTitel() const;
    QString laufzeitHeuteText() const;

    // The status-bar panel by key: "DATEI", "SPEICHERN", "UHR", "FEHLER", "UPDATE".
    QLabel *statusPanel(const QString &schluessel) const override;
    // The menu entries by caption (tests trigger them like a user).
    QAction *menueEintrag(const QString &titel) const;
    QMenu *hilfeMenue() const { return m_hilfeMenue; }

    // The one command table. Controllers set the handlers of their rows and
    // mark their part as existing, then call menuesNeuAufbauen().
    Befehlstabelle &befehle() override { return *m_befehle; }
    const Befehlstabelle &befehle() const { return *m_befehle; }
    // Menus and toolbar show again what the table offers now.
    void menuesNeuAufbauen() override;
    // Switches the main window's page (1 text, 2 code, 5 help, 7 errors, ...).
    void Umschalten(Seite seite) override;
    // Pages, side panel and side-bar labels; menus, toolbar and keys.
    Seiten *seiten() const { return m_seiten; }
    Menueleiste *menueleiste() const { return m_menueleiste; }
    QToolBar *symbolleiste() const { return m_symbolleiste; }
    // The lower button bar (save lamp and labels) at the bottom of the page area.
    UntereLeiste *untereLeiste() const { return m_untereLeiste; }
    // Webseite_nachTextseite: while the web page is shown, "Umschalten zur
    // Textseite?"; false when the user refused (the text command stops).
    bool Webseite_nachTextseite();
    // A window colour design (the design subsystem hooks in here).
    void designAnwenden(int design);
    // The toolbar shown or hidden after "Symbolleiste" (never on pages 4, 6).
    void symbolleisteZeigen();
    void symbolleisteAktiv(bool an);
    void menueAktiv(const QString &menueId, bool an);
    // Fortschrittsanzeige: the progress bar over the status bar (0-100).
    void Fortschrittsanzeige(int wert) override;
    bool fortschrittSichtbar() const override;
    void fortschrittVerbergen() override;
    QMenu *dateiMenue() const override { return m_dateiMenue; }
    // The document, its change tracking and the file menu's lists.
    DokumentController *dokumente() const { return m_dokumente; }
    // Paste filters; insert texts; search and replace; the list page.
    EinfuegenController *einfuegen() const { return m_einfuegen; }
    EinfuegeTexteController *einfuegeTexte() const { return m_einfuegeTexte; }
    SuchController *suche() const { return m_suche; }
    ListenController *listen() const { return m_listen; }
    // The web page and its address line; the update check.
    WebController *web() const { return m_web; }
    UpdateController *update() const { return m_update; }

    // What the controllers see (Rahmen).
    RahmenSignale &signale() override { return m_signale; }
    QString buch() const override { return m_buch; }
    void setBuch(const QString &buch) override;
    bool text1veraendert() const override { return m_text1veraendert; }
    void setText1veraendert(bool veraendert) override;
    void setBackupwarschon(bool text, bool zwischenraum) override;
    void setUpdateFragen(int wert) override { m_lauf.updateFragen = wert; }
    Seite seiteaktuell() const override { return m_seiteaktuell; }
    // The page shown now; only the page area sets it when it switches.
    void setSeiteaktuell(Seite seite) { m_seiteaktuell = seite; }
    QString merkdatei() const override { return Merkdatei; }
    QString zwischenraumDatei() const override { return Kritzmappe_Zwischenraum; }
    void DateiladeninLeseraum(const QString &pfad) override;
    bool EinfuegenGefiltert(int filterliste, int art, RichTextBox *ziel) override;
    RichTextBox *Textfocus() const override;
    QWidget *fenster() override { return this; }
    QStatusBar *statusleiste() override;
    QLabel *leistenLabel(const QString &name) const override;
    RichTextBox *Text1b() const override;
    RichTextBox *Text1c() const override;
    RichTextBox *Text1d() const override;
    RichTextBox *Hilfe() const override;
    WebView *webView() override;
    QWidget *seitenbereich() override;
    void setEinfuegeInhalt(QWidget *w) override;
    void setEinstellungsInhalt(QWidget *w) override;
    void setListenInhalt(QWidget *w) override;
    void setLeisteUeberAdresse(QWidget *w) override;
    bool suchleisteVorn() const override;
    void setSuchleisteVorn(bool vorn) override;
    bool panelSichtbar() const override;
    int zweitfensterGezeigt() const override;
    void zweitfensterToggle(int modus) override;
    void umschaltenZweitfenster(int modus) override;
    void layoutAnpassen() override;              // lay out the pages
    void setSeitenExtraTag(Seite seite) override;
    void setPanelBefehle(QWidget *leiste) override;
    void setWebKnoepfe(const QList<QWidget *> &knoepfe) override;
    void webReiterLampe(const QString &lampe) override;
    QString webReiterLampe() const override;
    void setUndoSeite(QWidget *knopf, std::function<void()> fuellen) override;
    QString notizZiel(const QString &datei) override;
    void dateiReiterSetzen(const QStringList &pfade) override;
    QMenu *menue(const QString &menueId) const override;
    QAction *menueAktion(const QString &id) const override;
    void menueAktualisieren(const QString &menueId) override;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    QString Buch2;
    bool Nureinmal = false;
    QString Merkdatei;
    QString Webseiten_inHTML;
    QString Kritzmappe_Zwischenraum;
    bool Backupwarschon = false;
    bool BackupwarschonZRaum = false;
    QString Startargument;

    void menuesAufbauen();
    void statusleisteAufbauen();
    void hilfeMenueAktualisieren();
    void lampeZeigen(QLabel *panel, const QString &name);

    // What the start-up and the shutdown ask of the window (ProgrammFenster).
    void fehlerAnhaengen(const QString &text) override;
    void fensterVerbergen() override;
    void dateienSetzen(const Programmdateien &dateien) override;
    void seitenVorbereiten(bool symbolleiste) override;
    void dokumentLeeren() override;
    QStringList wiederherstellungSuchen() override;
    bool wiederherstellungVorhanden() const override;
    void wiederherstellungAnbieten() override;
    void fensterPlatzieren(int design) override;
    void fensterRotMarkieren() override;
    void speicheranzeigeLeeren() override;
    void updateTippSetzen(const QString &tipp) override;
    void fensterZeigen() override;
    bool fensterAufDemSchirm() const override;
    void eingabeBereit() override;
    QString eingabefeldText() const override;
    void titelSetzen(const QString &titel) override;
    void laufzeitTimer(bool an) override;
    void startdateiTimer(bool an) override;
    void laufzeitZeigen(const QString &hilfeTitel, const QString &uhrText) override;
    void speichernUnter() override;     // "Speichern unter..." of the documents controller
    bool speichernBeimBeenden() override;
    void sicherungBeimBeenden() override; // Buch + "~.bak" (RTF) with the notice "Backup erstellen"
    void ungesichertesBewahren() override;
    void wiederherstellungEntfernen() override;
    bool einstellungenAusDateiLesen() override; // read the settings file back (with prompts)
    void webseitenListeEntfernen() override; // the generated web page list
    void zwischenraumSpeichern() override;   // the scratch pad as RTF
    void updatePruefen() override;           // the update check with download
    void andereFensterSchliessen() override;

    // Steps that belong to parts of the program still being built; each
    // runs the owner's procedure once it exists.
    void popupMenuesVerstecken();       // hide "Maus", "MenuMenue", "MenuListe", "MenuWeb"
    void symbolschriftErsatz();         // captions for the missing "Marlett" font
    void einfuegeMenueAufbauen();       // the insert-text menu
    void symbolleisteAufbauen();        // the toolbar
    void recentListenEinlesen();        // the recent lists into their menus
    void speicheranzeigeSetzen(int zustand); // the save indicator
    void nullschalter();                // reset hover highlights
    void suchwortSetzen();              // first remembered search word into the search box
    void webseiteLeeren();              // the web page shows "about:blank"
    void markierungsModusSetzen(int m); // background-marker mode

    RahmenSignale m_signale;
    QString m_buch;                      // Buch
    bool m_text1veraendert = false;      // Text1veraendert
    Seite m_seiteaktuell = Seite::Text;  // Seiteaktuell
    std::unique_ptr<Uhr> m_eigeneUhr;
    const Uhr *m_uhr;
    std::unique_ptr<SettingsStore> m_store;
    Dialoge *m_dialoge;
    std::unique_ptr<Dialoge> m_eigeneDialoge;
    Shell *m_shell;
    std::unique_ptr<Shell> m_eigeneShell;
    Klang *m_klang;
    km::Fehlerliste m_fehler;
    std::function<void(const QString &)> m_dateiLader;
    std::function<QString()> m_webprotokoll;
    bool m_fensterZeigen;
    // The start-up and the shutdown (km_core) and what they share.
    Programmzustand m_lauf;
    std::unique_ptr<Laufzeit> m_laufzeit;
    std::unique_ptr<Startdatei> m_startdatei;
    std::unique_ptr<Programmstart> m_programmstart;
    std::unique_ptr<Programmende> m_programmende;

    RichTextBox *m_text1 = nullptr;
    std::unique_ptr<Befehlstabelle> m_befehle;
    Seiten *m_seiten = nullptr;
    UntereLeiste *m_untereLeiste = nullptr;
    Menueleiste *m_menueleiste = nullptr;
    QToolBar *m_symbolleiste = nullptr;
    QProgressBar *m_fortschritt = nullptr;
    DokumentController *m_dokumente = nullptr;
    EinfuegenController *m_einfuegen = nullptr;
    EinfuegeTexteController *m_einfuegeTexte = nullptr;
    SuchController *m_suche = nullptr;
    ListenController *m_listen = nullptr;
    WebController *m_web = nullptr;
    UpdateController *m_update = nullptr;
    QLineEdit *m_eingabefeld = nullptr;
    QMenu *m_dateiMenue = nullptr;
    QMenu *m_hilfeMenue = nullptr;
    QAction *m_fensterEinschalten = nullptr;
    QList<QLabel *> m_panels;
    QTimer *m_laufzeitTimer = nullptr;
    QTimer *m_startdateiTimer = nullptr;
    QString m_hilfeTitel;
    bool m_fehlerLampe = false;
    int m_aenderungsSperre = 0;          // the text control's tag: 0 = changes not counted
    int m_markierungsModus = 0;
    WiederherstellungsFund m_fund;        // unsaved text of an earlier run
};

} // namespace km
