#pragma once

// Pages 2 to 4 of the album window: the slide-show builder. Page 2 holds
// the colours, the picture size, the first page's name, the "Abbrechen"
// target, the switches and the live preview (3 seconds after the last
// change); page 3 the seconds, title and subtitle; page 4 lists the slide
// pages of the folder with a source view and a web view for editing. The
// runs and the page texts are km_core's (diaschaulauf, diafelder).

#include "album/diaschaulauf.h"
#include "album/seitenablauf.h"

#include <QObject>
#include <QHash>
#include <QPointer>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTextBrowser;
class QTextEdit;
class QTimer;
class QTreeWidget;
class QWidget;

namespace km {

class AlbumKnopf;
class Rahmen;
class WebView;

// What the builder gets from the album window.
struct DiaschauQuelle
{
    std::function<QString()> ordner;            // the album folder (with "/")
    std::function<QList<Bildzeile>()> zeilen;   // the file list in display order
    std::function<bool()> nurMarkierte;         // selection mode
    std::function<Seitenablauf()> ablauf;       // progress and abort check
    std::function<void(int)> seiteZeigen;       // the window's page 1..4
    QWidget *eltern = nullptr;
};

class DiaschauSeiten : public QObject
{
    Q_OBJECT
public:
    DiaschauSeiten(Rahmen &rahmen, DiaschauQuelle quelle);
    ~DiaschauSeiten() override;

    QWidget *seite(int nummer) const;
    // Switching to page 2 runs a preview and the target check, page 3 puts
    // the caret at the end of the seconds, page 4 lists the slide pages.
    void betreten(int seite);

    DiaschauFelder felder() const;
    void setFelder(const DiaschauFelder &f);
    void felderLesen();
    void felderSpeichern();
    // Blank views (the window closes).
    void leeren();

    // A field changed: the timer starts anew.
    void aenderung();
    // What the timer does after 3 seconds: the target check and the preview.
    void zeitUm();
    // "Neu einlesen" / the preview label: the preview-only run.
    void vorschau();
    // "Dia-Test" and "Speichern...".
    DiaschauErgebnis lauf(DiaschauArt art);
    // Colour fields normalised (before every run and on reset).
    void farbenNormalisieren();
    // "x" on page 2 (question) and page 3 (left: sample, right: stored).
    void zuruecksetzen();
    void seite3Zuruecksetzen(bool rechts);
    void programmzeileUmschalten();
    void farbeWaehlen(bool hintergrund, bool rechts);
    void zielWaehlen();
    void zielPruefen(bool info);

    // Page 4.
    void seitenListen();
    void seiteLaden(const QString &pfad);
    bool seiteSpeichern();
    void seite4Abbrechen();
    void seite4Vorschau();
    void quelltextZeigen(bool faerben);
    void musterZeigen();

    QLineEdit *feld(const QString &name) const;
    QCheckBox *schalter(const QString &name) const;
    QLabel *vorschauLabel() const { return m_vorschauLabel; }
    QLabel *ersteDateiLabel() const { return m_ersteDatei; }
    QLabel *programmzeileLabel() const { return m_programmzeile; }
    AlbumKnopf *testKnopf() const { return m_test2; }
    WebView *view() const { return m_view; }
    WebView *view4() const { return m_view4; }
    QTimer *takt() const { return m_takt; }
    QTreeWidget *seitenliste() const { return m_liste; }
    QTextEdit *quelltext() const { return m_quelle; }
    QLineEdit *pfadzeile() const { return m_pfad; }
    QString vorschauSeite() const { return m_vorschauSeite; }
    bool quelleGeaendert() const { return m_geaendert; }

private:
    QWidget *seite2Bauen();
    QWidget *seite3Bauen();
    QWidget *seite4Bauen();
    QLineEdit *neuesFeld(const QString &name, QWidget *eltern);
    DiaschauAuftrag auftrag(DiaschauArt art) const;
    void farbprobe();
    void quelleMarkieren(bool geaendert);
    void ersatzbildZeigen(WebView *v);

    Rahmen &m_r;
    DiaschauQuelle m_q;
    QWidget *m_s2 = nullptr;
    QWidget *m_s3 = nullptr;
    QWidget *m_s4 = nullptr;
    QHash<QString, QLineEdit *> m_felder;
    QHash<QString, QCheckBox *> m_schalter;
    QPlainTextEdit *m_titel = nullptr;
    QPlainTextEdit *m_untertitel = nullptr;
    QLabel *m_vorschauLabel = nullptr;
    QLabel *m_ersteDatei = nullptr;
    QLabel *m_programmzeile = nullptr;
    AlbumKnopf *m_test2 = nullptr;
    AlbumKnopf *m_test3 = nullptr;
    AlbumKnopf *m_sek = nullptr;
    AlbumKnopf *m_text = nullptr;
    AlbumKnopf *m_speichern4 = nullptr;
    AlbumKnopf *m_plusHtm = nullptr;
    AlbumKnopf *m_quelltextKnopf = nullptr;
    AlbumKnopf *m_vorschauKnopf = nullptr;
    WebView *m_view = nullptr;
    WebView *m_view4 = nullptr;
    QTimer *m_takt = nullptr;
    QTreeWidget *m_liste = nullptr;
    QTextEdit *m_quelle = nullptr;
    QStackedWidget *m_quelleOderWeb = nullptr;
    QTextBrowser *m_muster = nullptr;
    QLineEdit *m_pfad = nullptr;
    QString m_geladen;
    QString m_vorschauSeite;       // the preview page in the work folder
    QString m_vorschauHintergrund; // the colours it was written with
    QString m_vorschauText;
    bool m_nurFarben = false;      // only colours changed since the preview
    bool m_geaendert = false;      // page 4's source was edited
    bool m_laedt = false;
    bool m_programmzeileAn = true;
};

} // namespace km
