#pragma once

// Form2_DiaOrdner ("Album"): turns a folder's pictures into album pages
// and slide shows. Left the folder line, the filter, the mode switches and
// the file list with its counts; right the four pages chosen in the menu
// bar ("1.Album", "2.Diaschau-erstellen", "Dia-Text", "Dia-bearbeiten").
// Reading, counting, the drop lists and the page writers are km_core's
// (album/); the window shows their results. The slide-show window works on
// this window's list through DiaListe.

#include "album/albumliste.h"
#include "album/seitenablauf.h"
#include "album/ui/dialiste.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QTextEdit;
class QTimer;
class QTreeView;

namespace km {

class AlbumKnopf;
class DiaFenster;
class DiaschauSeiten;
class Dateiliste;
class Dialoge;
class Rahmen;
class WebView;

class Form2_DiaOrdner : public QMainWindow, public DiaListe
{
    Q_OBJECT
public:
    explicit Form2_DiaOrdner(Rahmen &rahmen, QWidget *parent = nullptr);
    ~Form2_DiaOrdner() override;

    // DiaListe
    QString ordner() const override { return m_ordner; }
    int anzahl() const override;
    int aktuelleZeile() const override;
    void setAktuelleZeile(int zeile) override;
    QString name(int zeile) const override;

    // Opening with a hand-over path (folder or file; "" = none): shows the
    // window and reads the path on activation.
    void uebergeben(const QString &pfad);

    // Reading the folder line through the filter line (Enter, a picked
    // folder, after filtering).
    void OrdnerEinlesen();
    // "Filtern" and Enter in the filter line.
    void filtern();
    // A mode switch 0..5.
    void setModus(int modus);
    int modus() const { return m_modus; }
    // "Alle Dateien markieren (Auswahl) / alle entmarkieren".
    void alleMarkieren(bool rechts);
    // Recounts the rows and refreshes the captions.
    void AuswahlAnzahl();
    // The "Album" button and "Speichern...".
    void albumKlick(bool rechts);
    void speichernKlick();
    void setSpeichernSchalter(bool an);
    bool speichernSchalter() const { return m_speichern; }
    // Pictures per page (input box), frame and filter rows.
    void proSeiteEingeben();
    void rahmenWaehlen(const QString &wert);
    void filterWaehlen(const QString &filter);
    void ordnerWaehlen(const QString &ordner);
    void ordnerMerken();
    // The menus of the drop buttons, as they would open now.
    QMenu *rahmenMenue();
    QMenu *filterMenue();
    QMenu *ordnerMenue();
    // The background colour of album pages (left: colour dialog, right: colour choice).
    void hintergrundWaehlen(bool rechts);
    // The full-screen slide show over the list.
    void diaSeite();
    DiaFenster *diaFenster() const;
    // The view pane.
    void vorschauZeigen();
    void vorschauSchritt(int richtung);
    void vorschauDateiLoeschen();
    void setVorschauDia(bool an);
    bool vorschauOffen() const;
    // The title panel.
    void titelPanel(bool zeigen);
    void titelUebernehmen();
    QString titel() const { return m_titel; }
    // Esc: the abort flag and all it closes.
    void abbrechen();
    // The four pages (1..4).
    void seiteZeigen(int seite);
    int seite() const { return m_seite; }

    // The abort check of every long loop (false: stop).
    bool weiter();
    Seitenablauf ablauf();
    // The rows of the list in display order, marked in selection mode.
    QList<Bildzeile> bildzeilen() const;
    bool nurMarkierte() const { return m_modus == 5; }
    QStringList namen() const;
    QStringList markierteNamen() const;
    void markieren(const QStringList &namen);

    QLineEdit *ordnerzeile() const { return m_ordnerzeile; }
    QLineEdit *filterzeile() const { return m_filterzeile; }
    QLineEdit *albumname() const { return m_albumname; }
    QTreeView *liste() const { return m_liste; }
    QLabel *anzahlLabel() const { return m_anzahl; }
    QLabel *infoLabel() const { return m_info; }
    QLabel *seitenLabel() const { return m_seitenLabel; }
    QLabel *proSeiteLabel() const { return m_proSeite; }
    QLabel *rahmenLabel() const { return m_rahmen; }
    QLabel *ordnerLabel() const { return m_ordnerLabel; }
    AlbumKnopf *albumKnopf() const { return m_album; }
    AlbumKnopf *modusKnopf(int modus) const { return m_modi.value(modus); }
    QTextEdit *titelfeld() const { return m_titelfeld; }
    WebView *vorschauView() const { return m_vorschauView; }
    DiaschauSeiten *diaschau() const { return m_diaschau.get(); }
    QString menueText(int seite) const;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QWidget *linkeSeite();
    QWidget *albumSeite();
    QWidget *titelPanelBauen();
    QWidget *vorschauPaneBauen();
    void menueZeigen(QMenu *m, QWidget *unter);
    void aktivieren();
    void info(const QString &text, bool rot);
    void listeFarbe(const QString &farbe);
    void fortschritt(int wert);
    void spaltenSetzen();
    void titelZeigen();
    void rahmenLabelSetzen();
    void proSeiteLabelSetzen();
    void hintergrundZeigen();
    void titelVorschau();
    void albumZeigen(const QString &ersteSeite, bool rechts);
    void fehler(const QString &zeile);
    QString aktuelleDatei() const;
    QString modusTooltip(int modus) const;

    Rahmen &m_r;
    std::unique_ptr<Dialoge> m_fragen;
    QString m_ordner;
    QString m_uebergabe;
    bool m_uebergabeDa = false;
    bool m_aktiviert = false;
    bool m_abbruch = false;
    bool m_abgebrochen = false;
    bool m_speichern = false;
    int m_modus = 0;
    int m_seite = 1;
    int m_alle = 0;
    QString m_titel;
    QString m_eigenerName; // the user's own album name while the default shows

    QLineEdit *m_ordnerzeile = nullptr;
    QLineEdit *m_filterzeile = nullptr;
    QLineEdit *m_albumname = nullptr;
    AlbumKnopf *m_filtern = nullptr;
    QList<AlbumKnopf *> m_modi;
    QTreeView *m_liste = nullptr;
    Dateiliste *m_modell = nullptr;
    QLabel *m_ordnerLabel = nullptr;
    QLabel *m_anzahl = nullptr;
    QLabel *m_info = nullptr;
    QLabel *m_seitenLabel = nullptr;
    QLabel *m_proSeite = nullptr;
    QLabel *m_rahmen = nullptr;
    AlbumKnopf *m_album = nullptr;
    AlbumKnopf *m_speichernKnopf = nullptr;
    AlbumKnopf *m_albumnameKnopf = nullptr;
    AlbumKnopf *m_titelKnopf = nullptr;
    AlbumKnopf *m_hgKnopf = nullptr;
    QStackedWidget *m_seiten = nullptr;
    QStackedWidget *m_links = nullptr;
    QWidget *m_titelPanel = nullptr;
    QTextEdit *m_titelfeld = nullptr;
    WebView *m_titelView = nullptr;
    QWidget *m_vorschauPane = nullptr;
    WebView *m_vorschauView = nullptr;
    AlbumKnopf *m_vorschauDia = nullptr;
    AlbumKnopf *m_vorschauRunter = nullptr;
    AlbumKnopf *m_vorschauHoch = nullptr;
    QTimer *m_vorschauTakt = nullptr;
    int m_vorschauZaehler = 0;
    QString m_demoGemerkt;
    bool m_demo = false;
    QList<QAction *> m_seitenAktionen;
    std::unique_ptr<DiaschauSeiten> m_diaschau;
    QPointer<DiaFenster> m_dia;
};

} // namespace km
