#pragma once

// What a subsystem's controller sees of the main window: the shared
// procedures, the shared state (read; written only by its owner), the page
// and panel slots, the menus of the command table and the signals other
// subsystems follow. Form1 implements it; controllers get a Rahmen& and
// never reach into Form1 or into another controller - what one needs of
// another goes through a procedure or a signal here.

#include "app/seite.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QColor;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QWidget;

namespace km {

class Befehlstabelle;
class Dialoge;
class RichTextBox;
class SettingsStore;
class Shell;
class Uhr;
class WebView;

// The secondary windows that take a path handed over by another window.
enum class Zielfenster {
    Album,           // the album window's folder line
    Dateimanager1,   // the file manager, pane 1
    Dateimanager2,   // the file manager, pane 2
    Ordnersuche,     // the search window
};

// The signals of the frame (Rahmen itself is no QObject: Form1 already is one).
class RahmenSignale : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The document path (Buch) or its changed flag (Text1veraendert) changed.
    void buchGeaendert(const QString &buch);
    void veraendertGeaendert(bool veraendert);
    // Recent list 1 (folders), 2 (remembered files) or 3 (files) was
    // written by another window or another copy of the program.
    void listeGeaendert(int liste);
    // Ja in the unsaved-page question: the owner of page 4 or 6 saves.
    void seiteSpeichern(km::Seite seite);
    // A file tab was chosen.
    void dateiReiterGewaehlt(const QString &pfad);
    // The side panel shows mode `modus` now (2: the list is to be built
    // when `listeAufbauen`).
    void zweitfensterGewechselt(int modus, bool listeAufbauen);
    // After every page switch.
    void seiteGewechselt(km::Seite seite);
    // Eingabefeld_setzen put this text into the address line.
    void eingabefeldGesetzt(const QString &text);
    // The once-per-second work of Timer1 ran.
    void sekunde();
    // The update check (forced or not) and the update start of our own
    // update page are asked for.
    void updatePruefungVerlangt(bool erzwungen);
    void updateStartenVerlangt();
    // A version check stored its result (the update indicator follows).
    void updateGeprueft();
    // Settings were read from a file or wiped: windows take them anew
    // (the design, for one).
    void einstellungenGeaendert();
    // A window hands a path (folder or file; empty: none) to another
    // window: the target window shows itself, puts the path into its
    // address line and reads it. Only the target's controller answers.
    void pfadUebergeben(km::Zielfenster ziel, const QString &pfad);
    // The highlighter bar is minimised: the window's backdrop takes this
    // flat colour as a reminder that marking is on; an invalid colour gives
    // the design back.
    void hintergrundErinnerung(const QColor &farbe);
};

class Rahmen
{
public:
    virtual ~Rahmen() = default;

    virtual RahmenSignale &signale() = 0;

    // Services.
    virtual SettingsStore &store() = 0;
    virtual const Uhr &uhr() const = 0;
    virtual Dialoge &dialoge() = 0;
    virtual Shell &shell() = 0;
    virtual Befehlstabelle &befehle() = 0;

    // Shared state. Buch and Text1veraendert belong to the documents.
    virtual QString buch() const = 0;
    virtual void setBuch(const QString &buch) = 0;
    virtual bool text1veraendert() const = 0;
    virtual void setText1veraendert(bool veraendert) = 0;
    virtual void setBackupwarschon(bool text, bool zwischenraum) = 0;
    // UpdateFragen: 1 = the shutdown offers no update any more.
    virtual void setUpdateFragen(int wert) = 0;
    virtual Seite seiteaktuell() const = 0;
    virtual QString merkdatei() const = 0;
    virtual QString zwischenraumDatei() const = 0;   // Kritzmappe_Zwischenraum

    // Shared procedures.
    virtual void Umschalten(Seite seite) = 0;
    virtual void Dateiladen(const QString &pfad) = 0;
    virtual void DateiladeninLeseraum(const QString &pfad) = 0;
    virtual void setDateiLader(std::function<void(const QString &)> lader) = 0;
    virtual void Fehlerliste(const QString &meldung) = 0;
    virtual void Schalterton(const QString &nameOderNummer) = 0;
    virtual void Eingabefeld_setzen(const QString &text) = 0;
    // What the code page shows above a web page's source (the web page's
    // navigation protocol).
    virtual void setWebprotokoll(std::function<QString()> quelle) = 0;
    virtual void Fortschrittsanzeige(int wert) = 0;
    virtual bool fortschrittSichtbar() const = 0;
    virtual void fortschrittVerbergen() = 0;
    // The filtered paste into `ziel` (the paste filters' procedure).
    virtual bool EinfuegenGefiltert(int filterliste, int art, RichTextBox *ziel) = 0;
    // Textfocus: the text area that had the focus last (search bar's owner).
    virtual RichTextBox *Textfocus() const = 0;

    // The window and its areas.
    virtual QWidget *fenster() = 0;
    virtual QStatusBar *statusleiste() = 0;
    virtual QLabel *statusPanel(const QString &schluessel) const = 0;
    // Labels of the lower button bar by name ("Gespeichert1", "Label4", "Label5").
    virtual QLabel *leistenLabel(const QString &name) const = 0;
    virtual RichTextBox *Text1() const = 0;
    virtual RichTextBox *Text1b() const = 0;
    virtual RichTextBox *Text1c() const = 0;   // scratch pad
    virtual RichTextBox *Text1d() const = 0;   // reading room
    virtual RichTextBox *Hilfe() const = 0;
    virtual QLineEdit *Eingabefeld() const = 0;
    virtual WebView *webView() = 0;

    // Page and panel slots. Content a controller puts into the page area:
    // page 6 (insert-text editor), the side panel's list, a bar above the
    // address line (search and replace), the panel commands.
    virtual QWidget *seitenbereich() = 0;
    virtual void setEinfuegeInhalt(QWidget *w) = 0;
    virtual void setEinstellungsInhalt(QWidget *w) = 0;   // page 4
    virtual void setListenInhalt(QWidget *w) = 0;
    virtual void setLeisteUeberAdresse(QWidget *w) = 0;
    virtual bool suchleisteVorn() const = 0;
    virtual void setSuchleisteVorn(bool vorn) = 0;
    virtual bool panelSichtbar() const = 0;
    virtual int zweitfensterGezeigt() const = 0;
    virtual void zweitfensterToggle(int modus) = 0;
    virtual void umschaltenZweitfenster(int modus) = 0;
    virtual void layoutAnpassen() = 0;
    virtual void setSeitenExtraTag(Seite seite) = 0;
    virtual void setPanelBefehle(QWidget *leiste) = 0;
    // The web page's button row below the tabs, and the lamp of its
    // "Browser" tab ("ICONLEDROT", "ICONLEDGRAU", "ICONLEDSCHWARZ").
    virtual void setWebKnoepfe(const QList<QWidget *> &knoepfe) = 0;
    virtual void webReiterLampe(const QString &lampe) = 0;
    virtual QString webReiterLampe() const = 0;
    // Page 10: the button shown only there and what fills Text1b whenever
    // the page opens.
    virtual void setUndoSeite(QWidget *knopf, std::function<void()> fuellen) = 0;
    virtual QString notizZiel(const QString &datei) = 0;
    virtual void dateiReiterSetzen(const QStringList &pfade) = 0;

    // Menus built from the command table.
    virtual void menuesNeuAufbauen() = 0;
    virtual QMenu *menue(const QString &menueId) const = 0;
    virtual QAction *menueAktion(const QString &id) const = 0;
    virtual void menueAktualisieren(const QString &menueId) = 0;
    virtual QMenu *dateiMenue() const = 0;
};

} // namespace km
