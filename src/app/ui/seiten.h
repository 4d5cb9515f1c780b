#pragma once

// The page area of the main window: the tab strips, the address line, the
// main area with its pages (Text1, Text1b, Hilfe, web page, ...), the side
// panel below it (scratch pad Text1c, list, reading room Text1d) with its
// divider, and the side-bar labels (Label14). It executes what Seitenwechsel
// decides; it never picks a page, tab or view on its own.

#include "app/notizablage.h"
#include "app/seitenwechsel.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

namespace km {

class Form1;
class RichTextBox;
class WebView;

class Seiten : public QWidget
{
    Q_OBJECT
public:
    explicit Seiten(Form1 &form, QWidget *parent = nullptr);
    ~Seiten() override;

    RichTextBox *text1() const { return m_text1; }
    RichTextBox *text1b() const { return m_text1b; }
    RichTextBox *text1c() const { return m_text1c; }
    RichTextBox *text1d() const { return m_text1d; }
    RichTextBox *hilfe() const { return m_hilfe; }
    QLineEdit *eingabefeld() const { return m_eingabefeld; }
    QTabBar *seitenReiter() const { return m_tab2; }
    QTabBar *dateiReiter() const { return m_tab1; }
    QTabBar *extraReiter() const { return m_tab3; }
    QLabel *label14(int i) const;
    QWidget *panel() const { return m_panel; }
    Seitenwechsel &wechsel() { return m_wechsel; }

    // Umschalten(page): false when a question kept the current page.
    bool umschalten(Seite seite);
    // The text page command (tab "Text", Ctrl+Q): nothing typed into the
    // code, undo or backup view is taken over.
    void textseite();
    // The code page of the document (or the web page's source).
    void codeseite();
    void hilfeUmschalten();
    void fehlerUmschalten();
    void strgW();
    // The page a web controller shows on page 12 (else our own web view).
    void setWebseite(QWidget *w);
    // Content a controller puts into the page area: page 4 (settings),
    // page 6 (insert-text editor), the side panel's list (mode 2), and a
    // bar above the address line (search and replace).
    void setEinstellungsInhalt(QWidget *w);
    void setEinfuegeInhalt(QWidget *w);
    void setListenInhalt(QWidget *w);
    void setLeisteUeberAdresse(QWidget *w);
    // The search line in front instead of the address line (the address
    // panel's tag "0"); shown where the page shows its top line.
    void setSuchleisteVorn(bool vorn);
    bool suchleisteVorn() const { return m_suchleisteVorn; }
    // The panel commands (" Text+ ", " [F1] Kopi.+", ...) below the page
    // area; shown in side panel modes 0, 1 and 3.
    void setPanelBefehle(QWidget *w);
    // Page 10: its button above the view (shown only there) and what fills
    // the view whenever the page opens.
    void setUndoSeite(QWidget *knopf, std::function<void()> fuellen);
    // The lower button bar at the bottom of the page area (text page only,
    // while "UntereSchalterleisteEinAus" is 1).
    void setUntereLeiste(QWidget *w);
    // The web page's button row just below the tab row, each button an
    // equal share of its width; shown on page 12 while "Reiterleiste" is 1.
    void setWebKnoepfe(const QList<QWidget *> &knoepfe);
    QWidget *webKnopfleiste() const { return m_webKnopfleiste; }
    QWidget *listenInhalt() const { return m_listeInhalt; }
    WebView *webView();

    // Side panel.
    int zweitfensterGezeigt() const { return m_zweitfenster; }
    void umschaltenZweitfenster(int modus);
    void zweitfensterToggle(int modus);
    void notizToggle();   // Alt+Z, Ctrl+F10, Esc
    // The scratch pad into Kritzmappe_Zwischenraum (shutdown), or beside it
    // when that file is not the pad's (Notizablage).
    bool notizSpeichern(const QString &pfad);
    // The file the pad is to be written to instead of `datei` ("" = none).
    QString notizZiel(const QString &datei);

    // The page tabs, file tabs and extra tabs show only what exists.
    void reiterAbgleichen();
    void dateiReiterSetzen(const QStringList &pfade);
    // The error page follows the error list while it is shown.
    void fehlerlisteGeaendert();
    // Layout pass: the stored side panel mode, halves, label states.
    void layoutAnpassen();
    void labelsAktualisieren();
    // Nullschalter: the mouse came to another element of the window; hover
    // highlights are removed, the side-bar colours set again, the progress
    // bar hidden and, for the toolbar, its tooltips renewed. Nothing happens
    // while the element stays the same (an empty name always resets).
    void nullschalter(const QString &element);
    QString elementname() const { return m_elementname; }
    // Elements whose entering runs the hover reset with their name.
    void hoverBeobachten(QWidget *w, const QString &element);

signals:
    // Ja in the unsaved-page question: the owner of page 4 or 6 saves.
    void seiteSpeichern(km::Seite seite);
    void dateiReiterGewaehlt(const QString &pfad);
    // After every page switch (the update indicator follows).
    void seiteGewechselt(km::Seite seite);
    // The side panel shows mode `modus` now (2: the list is to be built
    // when `listeAufbauen`).
    void zweitfensterGewechselt(int modus, bool listeAufbauen);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    Seitenlage lage() const;
    void bildAnwenden(const Seitenbild &b);
    bool ausfuehren(const Wechsel &w);
    void labelKlick(int i);
    bool eventFilter(QObject *o, QEvent *e) override;

    Form1 &m_form;
    Seitenwechsel m_wechsel;
    QTabBar *m_tab1 = nullptr;  // file tabs
    QTabBar *m_tab2 = nullptr;  // page tabs
    QTabBar *m_tab3 = nullptr;  // extra-page tabs
    QWidget *m_reiterZeile = nullptr;
    QLineEdit *m_eingabefeld = nullptr;
    QSplitter *m_teiler = nullptr;
    QStackedWidget *m_haupt = nullptr;
    QStackedWidget *m_panelStapel = nullptr;
    QWidget *m_panel = nullptr;
    RichTextBox *m_text1 = nullptr;
    RichTextBox *m_text1b = nullptr;
    RichTextBox *m_text1c = nullptr;
    RichTextBox *m_text1d = nullptr;
    RichTextBox *m_hilfe = nullptr;
    QWidget *m_webSeite = nullptr;      // container of page 12
    QPointer<QWidget> m_webInhalt;
    QPointer<WebView> m_webView;
    QWidget *m_einstellungsSeite = nullptr;
    QWidget *m_einfuegeSeite = nullptr;
    QLabel *m_listeLeer = nullptr;
    QWidget *m_listeInhalt = nullptr;
    QWidget *m_panelBefehle = nullptr;   // m_listeLeer until a list controller sets its view
    QWidget *m_leisteUeberAdresse = nullptr;
    bool m_suchleisteVorn = false;
    QVBoxLayout *m_spalte = nullptr;
    QWidget *m_untereLeiste = nullptr;
    QWidget *m_webKnopfleiste = nullptr;
    QPointer<QWidget> m_undoKnopf;
    std::function<void()> m_undoFueller;
    QString m_elementname;
    QList<QLabel *> m_labels;
    int m_zweitfenster = 0;
    Notizablage m_notiz;
    bool m_imLayout = false;
};

} // namespace km
