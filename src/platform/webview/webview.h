#pragma once

// The embedded web view: a widget with the operations and events the
// program relies on, over the browser engine of the shared module
// "kritzmappe3-webengine" (webengineteil.h). The module is loaded and the
// engine created only when the view is first shown; until then navigations
// and written documents wait, and location() already reports the address
// asked for. Where the engine cannot start (as root with its sandbox on, or
// without the module) the view shows a German notice instead.

#include "platform/webview/webengineteil.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <memory>

class QLabel;
class QVBoxLayout;

namespace km {

class Dialoge;

class WebView : public QWidget, private WebEngineKunde
{
    Q_OBJECT
public:
    explicit WebView(QWidget *parent = nullptr);
    ~WebView() override;

    // Web address, "file://" address, local file or folder path, "about:blank".
    void navigieren(const QString &adresse);
    void zurueck();
    void vor();
    void startseite();
    void suchseite();
    void stoppen();
    void aktualisieren();

    QString location() const;
    bool busy() const { return m_busy; }
    bool offline() const { return m_offline; }
    // While offline, no request leaves the computer (http, https, ftp, ws).
    void setOffline(bool an);
    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }
    QString titel() const { return m_titel; }

    // JavaScript for the pages loaded from now on (on by default).
    void setSkripte(bool an);
    bool skripte() const { return m_skripte; }
    // What the navigation being asked about (vorNavigation) is: for the
    // page itself or a frame in it, a link the user clicked, or started by
    // the program (navigieren).
    bool anfrageHauptrahmen() const { return m_anfrageHauptrahmen; }
    bool anfrageLink() const { return m_anfrageLink; }
    bool anfrageVomProgramm() const { return m_anfrageVomProgramm; }

    void setStartseitenAdresse(const QString &a) { m_startseite = a; }
    void setSuchseitenAdresse(const QString &a) { m_suchseite = a; }
    void setDialoge(Dialoge *d) { m_dialoge = d; }

    // The root element's outer HTML of the shown page. Waits for the engine
    // (at most a few seconds); before the engine exists, the written
    // document or "".
    QString dokument();
    // Writing a page: open, write (repeatedly), close. The written text
    // replaces the shown page.
    void dokumentOeffnen();
    void dokumentSchreiben(const QString &text);
    void dokumentSchliessen();

    void allesMarkieren();
    void kopieren();
    void speichernUnter();
    void druckvorschau();
    void drucken();
    void suchenDialog();

    // Has the engine been created (the view was shown)?
    bool engineErstellt() const { return m_engine != nullptr; }
    // The engine; creates it. Null where it cannot start (see hinweis()).
    WebEngineTeil *engine();
    // The notice shown in place of the engine, "" while there is none.
    QString hinweis() const;
    // The engine's cache folder (the web page list lives here), without
    // creating the engine.
    static QString cacheOrdner();
    // Where the engine keeps cookies and site data.
    static QString speicherOrdner();

Q_SIGNALS:
    // Before a page is loaded; setting abbrechen refuses it.
    void vorNavigation(const QString &adresse, bool &abbrechen);
    void statusTextGeaendert(const QString &text);
    // Progress of the page build; wert -1 or maximum 0: finished.
    void fortschritt(int wert, int maximum);
    void navigationFertig(const QString &adresse);
    void titelGeaendert(const QString &titel);
    void dokumentFertig(const QString &adresse);

protected:
    void showEvent(QShowEvent *e) override;

private:
    // WebEngineKunde
    bool navigationErlaubt(const QUrl &url, bool hauptrahmen, bool link) override;
    void ordnerGewaehlt(const QString &pfad) override;
    void ladenBegonnen() override;
    void ladeFortschritt(int prozent) override;
    void adresseGeaendert(const QUrl &url) override;
    void titelGemeldet(const QString &titel) override;
    void linkUeberfahren(const QString &adresse) override;
    void ladenBeendet(bool ok) override;

    bool fragen(const QUrl &url);
    void laden(const QUrl &url);
    void htmlZeigen(const QString &html, const QUrl &basis);
    void ordnerZeigen(const QString &pfad);
    void ausstehendeAusfuehren();
    Dialoge *dialoge();

    QVBoxLayout *m_layout;
    std::unique_ptr<WebEngineTeil> m_engine;
    QLabel *m_hinweis = nullptr;

    // Waiting for the engine: an address or a written page.
    enum class Ausstehend { Nichts, Url, Html };
    Ausstehend m_ausstehend = Ausstehend::Nichts;
    QUrl m_ausstehendUrl;
    QString m_ausstehendHtml;
    QUrl m_ausstehendBasis;

    QString m_adresse = QStringLiteral("about:blank");
    QString m_titel;
    QString m_tag;
    QString m_startseite = QStringLiteral("about:blank");
    QString m_suchseite = QStringLiteral("https://duckduckgo.com/");
    QString m_geschrieben;
    QString m_schreibpuffer;
    bool m_schreibtGerade = false;
    bool m_busy = false;
    bool m_offline = false;
    bool m_navigationGemeldet = false;
    bool m_skripte = true;
    bool m_anfrageHauptrahmen = true;
    bool m_anfrageLink = false;
    bool m_anfrageVomProgramm = false;
    QUrl m_gefragt;
    Dialoge *m_dialoge = nullptr;
    Dialoge *m_eigeneDialoge = nullptr;
};

// The preview variant for secondary windows: asks before any network
// address goes online ("Verbindungsaufbau erlauben?").
class VorschauWebView : public WebView
{
    Q_OBJECT
public:
    explicit VorschauWebView(Dialoge *dialoge, QWidget *parent = nullptr);
};

} // namespace km
