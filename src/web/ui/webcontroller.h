#pragma once

// The web page (page 12) of the main window: the web view with its button
// row and the two switches (Internet lock, address guard), the navigation
// guard between the view and the pages it loads, the defused page, the
// remembered pages, the start page, the web page list and the pop-up menu
// "MenuWeb". The address line's own behaviour lives in Adresszeile.

#include "app/seite.h"
#include "web/navigationswaechter.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QCheckBox;
class QColor;
class QLabel;
class QPushButton;

namespace km {

class Adresszeile;
class Rahmen;
class WebView;

class WebController : public QObject
{
    Q_OBJECT
public:
    explicit WebController(Rahmen &rahmen);
    ~WebController() override;

    Navigationswaechter &waechter() { return m_w; }
    Adresszeile *adresszeile() const { return m_zeile; }
    WebView *view();

    // The button row: index 0-10 (see Webknopf).
    void knopf(int index);
    QPushButton *knopfWidget(int index) const;
    QCheckBox *sperrSchalter() const { return m_sperre; }
    QCheckBox *sicherungsSchalter() const { return m_sicherung; }
    // Switches clicked (the box is already ticked or unticked).
    void sperreGeklickt();
    void sicherungGeklickt();

    // The procedures of the web page.
    bool InternetIstFremdadresse();
    void SeiteEntschaerfen();
    void SeiteMerken();
    void StartseiteRegistrieren(const QString &adresse);
    void EinstellungsZeileLoeschen(const QString &adresse);
    void WebseiteninHTML();
    void OrdnerInWebAnsicht();
    void favoritenOeffnen();
    void webMenueZeigen();
    // A visited-pages entry of the web menu.
    void webMenueEintrag(const QString &tag);
    // The web view shows "about:blank".
    void leeren();
    // Once a second: the "Browser" tab's lamp.
    void reiterLampe();
    // Our own generated pages: the web page list and the update page.
    static bool eigeneSeite(const QString &adresse);
    static QString listenDatei();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void knoepfeBauen();
    void befehleSetzen();
    void viewVerbinden(WebView *v);
    void seiteGewechselt(Seite seite);
    void webseiteBetreten();
    void vorNavigation(const QString &adresse, bool &abbrechen);
    void befehlAusfuehren(Navigationsentscheidung e);
    void dokumentFertig(const QString &adresse);
    void fortschritt(int wert, int maximum);
    void neuEinlesen();
    void knopfFarbe(int index, const QColor &farbe);
    void navigieren(const QString &adresse);

    Rahmen &m_r;
    Navigationswaechter m_w;
    Adresszeile *m_zeile = nullptr;
    QList<QPushButton *> m_knoepfe;
    QCheckBox *m_sperre = nullptr;
    QCheckBox *m_sicherung = nullptr;
    QLabel *m_prozent = nullptr;      // Text2(0)
    QString m_prozentText;
    QString m_entschaerftVon;   // the page a defused page was made from
    QPointer<WebView> m_view;
    QString m_gemerkterOrt;           // location at the previous button press
    bool m_updateGeprueft = false;    // the automatic update check ran in this run
    QList<QAction *> m_menueEintraege; // visited pages in "MenuWeb"
};

} // namespace km
