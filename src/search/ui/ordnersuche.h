#pragma once

// Form3_Ordnersuche ("Kritzmappe3 - Ordner-Datei-Suche"): finds folders and
// files by a few words in the index list. The window holds the search
// field with its template list, the switches, the path line and its
// hand-over labels, the result list (Ergebnisliste) with its views and
// details, the tree of searched folders, the preview, the status bar and
// the menus. The index run and the search are km_core's; the window runs
// them on its own thread, handles pending window events between entries
// (so Esc, the label "Suche" and the close label can ask for the abort,
// which WeiterFrage confirms) and shows their rows.

#include "base/dialoge.h"
#include "search/suchmaschine.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTextEdit;
class QTimer;
class QTreeView;
class QTreeWidget;

namespace km {

class Dateischritt;
class Ergebnisliste;
class Rahmen;
class WebView;

class Form3_Ordnersuche : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form3_Ordnersuche(Rahmen &rahmen, QWidget *parent = nullptr);
    ~Form3_Ordnersuche() override;

    // The index list and its folder list (work folder, or set by tests).
    QString indexDatei() const { return m_indexDatei; }
    void setIndexDatei(const QString &pfad) { m_indexDatei = pfad; }
    // The folders an index run in the standard scope walks (tests: a temp tree;
    // empty = the whole system scope).
    void setIndexWurzeln(const QStringList &wurzeln) { m_indexWurzeln = wurzeln; }
    // When the program started (for the information box).
    void setProgrammstart(const QDateTime &start) { m_programmstart = start; }

    // SucheEingabeUebernehmen: search kind from the switches, the text
    // remembered, then the search.
    void SucheEingabeUebernehmen();
    // SucheStarten (1 = index run in `umfang`, 2 = search).
    void SucheStarten(int art, IndexUmfang umfang = IndexUmfang::Standard);
    // ErgebnisSpalten (view 1..7).
    void ErgebnisSpalten(int ansicht);
    void DetailsFuellen();
    // "- Details +".
    void detailsUmschalten();
    void SammelKopieren();
    // PfadKopieren: the answer (OK or Abbrechen).
    Antwort PfadKopieren();
    void SucheImVordergrund(bool an);
    bool imVordergrund() const;
    // The preview of the selected row.
    void Vorschau();
    void VorschauSchliessen();
    bool vorschauOffen() const;
    void VorschauBlaettern(int schritt);
    void VorschauDateiLoeschen();
    // Esc.
    void abbrechen();
    // The tree of searched folders (menu "Durchsuchte_Ordner").
    void OrdnerbaumZeigen(bool an);
    // The template list of search texts.
    void VorlagenZeigen(bool an);
    // A row of the template list as if clicked.
    void vorlageGewaehlt(int zeile);
    // The index label: text and its question.
    void IndexLabelAktualisieren();
    void IndexLabelGeklickt();
    // The path line gets a path (hand-over from another window).
    void setPfadzeile(const QString &pfad);
    // The search field (the lists page hands a name over through the list).
    void setSuchtext(const QString &text);
    // Hand-overs of the path line: 0 main window, 1 album, 2 and 3 file manager panes.
    void pfadWeitergeben(int ziel);
    // Row actions: the open-with chooser (F2), open with its program (F1).
    void zeileMitAuswahl();
    void zeileStarten();
    // Left click on a row.
    void zeileGewaehlt(int zeile);
    // Header click on the 0-based column.
    void kopfGeklickt(int spalte);

    // Parts for tests and the controller.
    Ergebnisliste *modell() const { return m_modell; }
    QTreeView *liste() const { return m_liste; }
    QLineEdit *suchfeld() const { return m_suchfeld; }
    QTextEdit *pfadzeile() const { return m_pfadzeile; }
    QLabel *ergebnisLabel() const { return m_ergebnisLabel; }
    QLabel *sucheLabel() const { return m_sucheLabel; }
    QLabel *indexLabel() const { return m_indexLabel; }
    QLabel *statusPanel(int nummer) const;
    QCheckBox *ordnerSchalter() const { return m_ordner; }
    QCheckBox *dateienSchalter() const { return m_dateien; }
    QListWidget *vorlagen() const { return m_vorlagen; }
    QTreeWidget *ordnerbaum() const { return m_baum; }
    WebView *vorschauAnsicht() const { return m_web; }
    int ansicht() const { return m_ansicht; }
    bool laeuft() const { return m_laeuft; }
    bool genau() const { return m_genau; }
    void setGenau(bool an);
    QString ledZustand() const { return m_led; }
    QString zusammenfassung() const { return m_zusammenfassung; }

signals:
    // The window remembered a search text (the controller follows the list).
    void suchtextGemerkt(const QString &text);

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void aufbauen();
    void menuesAufbauen();
    void ordnerMenueWahl(int eintrag);
    void indexLauf(IndexUmfang umfang);
    void suchLauf();
    void endeSchritte(bool abgebrochen);
    bool zwischendurch();
    void led(bool rot);
    void statusText(const QString &text);
    void panel1Aktualisieren();
    void sekunde();
    void fortschritt(int prozent);
    void pfadzeileZeigen(const QString &pfad, bool nurDateiname = false);
    void vorschauLaden(const QString &pfad);
    void extern_(const QString &ordner);
    void systemsteuerung();
    void info();
    int aktuelleZeile() const;
    QString spalte3(int zeile) const;
    QString pfadzeilenText() const;
    void listeFarbe(bool gruen);
    void auswahlSetzen(int zeile);
    Antwort frage(const Frage &f);

    Rahmen &m_r;
    QString m_indexDatei;
    QStringList m_indexWurzeln;
    QDateTime m_programmstart;
    std::unique_ptr<Dateischritt> m_schritt;

    Ergebnisliste *m_modell = nullptr;
    QTreeView *m_liste = nullptr;
    QStackedWidget *m_stapel = nullptr;
    QSplitter *m_teiler = nullptr;
    QLineEdit *m_suchfeld = nullptr;
    QTextEdit *m_pfadzeile = nullptr;
    QTextEdit *m_statusbox = nullptr;
    QListWidget *m_vorlagen = nullptr;
    QWidget *m_baumBereich = nullptr;
    QTreeWidget *m_baum = nullptr;
    QWidget *m_vorschauSeite = nullptr;
    WebView *m_web = nullptr;
    QPushButton *m_dia = nullptr;
    QPushButton *m_hoch = nullptr;
    QPushButton *m_runter = nullptr;
    QTimer *m_diaTimer = nullptr;
    QLabel *m_sucheLabel = nullptr;
    QLabel *m_genauLabel = nullptr;
    QLabel *m_ledLabel = nullptr;
    QLabel *m_indexLabel = nullptr;
    QLabel *m_ergebnisLabel = nullptr;
    QLabel *m_pfadKopieren = nullptr;
    QList<QLabel *> m_weitergabe;
    QCheckBox *m_ordner = nullptr;
    QCheckBox *m_dateien = nullptr;
    QLabel *m_panel[3] = {nullptr, nullptr, nullptr};
    QProgressBar *m_fortschritt = nullptr;
    QTimer *m_uhr = nullptr;
    QString m_letzteSekunde;

    int m_ansicht = 2;
    bool m_ansichtAbsteigend = true;
    bool m_kopfAbsteigend = true;
    bool m_genau = false;
    bool m_laeuft = false;
    bool m_abbruch = false;
    bool m_schliessen = false; // the window closes: abort without asking
    bool m_gezeigt = false;
    QString m_led = QStringLiteral("LEDGRUEN");
    QString m_zusammenfassung;
    QString m_suchtextLauf; // the search text of the last run
    QElapsedTimer m_zwischendurch;
};

} // namespace km
