#pragma once

// One pane of the two-folder file manager ("1.Ordner" left, "2.Ordner"
// right; the window holds this class twice): address line with its LED
// box, path and status labels, folder tree, filter field with its delay and
// filter list, sort buttons, the file list with its counts, the preview in
// a web view (slide mode) and the rename list. Listing, counting, sorting
// and naming are km_core's; the pane shows them.

#include "filemanager/dateiliste.h"
#include "filemanager/kopierer.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPoint;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolButton;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

namespace km {

class Rahmen;
class WebView;

// What a pane needs of its window.
struct Fensterteil
{
    Rahmen &rahmen;
    // The visited folders of this run ("@" + folder + "@" ...).
    QString &besucht;
    // Esc was pressed: long loops ask AbbruchKopierer.
    bool &abbruch;
    // The info label of the window: text, red.
    std::function<void(const QString &, bool)> info;
    // The progress display: -1 hides it.
    std::function<void(int)> fortschritt;
};

class Ordnerbereich : public QWidget
{
    Q_OBJECT
public:
    Ordnerbereich(int nummer, Fensterteil fenster, QWidget *parent = nullptr);
    ~Ordnerbereich() override;

    int nummer() const { return m_nummer; }

    // OrdnerAlles1 / OrdnerAlles1b: an empty folder means the address line.
    void OrdnerAlles(const QString &ordner = QString());
    // OrdnerInfos1: the folder state display; returns the current folder.
    QString OrdnerInfos(const QString &ordner = QString());
    void DateienSortieren(int modus);
    void FilterAnwenden();
    void AllesMarkieren();
    void AnzahlAuswahl();
    // The pane's data for the file operations.
    Bereich bereich() const;
    // The marks of an operation: relist first when asked, then mark.
    void zeigen(const Bereichsbild &bild);
    // Compare marks, parallel to the rows.
    void vergleichZeigen(const QList<QString> &symbole, const QList<bool> &markiert);
    // Marks of a marker record, parallel to the rows.
    void markierungZeigen(const QList<bool> &markiert, const QList<bool> &fett);

    // Preview.
    void mVorschaufensterWeb(const QString &pfad);
    void VorschauSchliessen();
    void DateiBlaettern(int schritt);
    bool vorschauOffen() const;
    void diaUmschalten();
    void diaStoppen();
    // The rename list.
    void NeueNamenEinAus();
    void NeueNamenVorschau();
    bool neueNamenOffen() const;

    // Esc: plain editors, slide mode, preview.
    void abbrechenAnzeigen();
    // The folder tree.
    void OrdnerbaumAufbauen();
    void OrdnerbaumFuellen(const QString &pfad);
    // The folder dropdown below the address line.
    void OrdnerlisteZeigen();
    void OrdnerDialog();
    void OrdnerErstellen();
    void FilterlisteZeigen();

    QString ordner() const { return m_ordner; }
    QString adresse() const;
    void setAdresse(const QString &text);
    QString filter() const;
    void setFilter(const QString &text);
    int sortModus() const { return m_sortModus; }
    QString markierteDatei() const;   // the current row's name
    QStringList markierteNamen() const;
    QString pfadText() const;
    QString listenAbschnitt() const;

    // For the window and tests.
    QLineEdit *adresszeile() const { return m_adresse; }
    QLineEdit *filterfeld() const { return m_filter; }
    QLineEdit *neuerNameFeld() const { return m_neuerName; }
    QTreeView *liste() const { return m_liste; }
    Dateiliste *modell() const { return m_modell; }
    QTreeWidget *baum() const { return m_baum; }
    QLabel *anzahlLabel() const { return m_anzahl; }
    QLabel *pfadLabel() const { return m_pfadLabel; }
    QLabel *statusLabel() const { return m_status; }
    QLabel *ledLabel() const { return m_led; }
    QListWidget *neueNamenListe() const { return m_namensliste; }
    QListWidget *filterListe() const { return m_filterliste; }
    WebView *vorschau() const;
    QString vorschauDatei() const { return m_vorschauDatei; }
    QString ledZustand() const { return m_ledZustand; }
    void setPfadHinweis(const QString &text, bool blau);

signals:
    // A control of this pane was used (decides the pane of shared commands).
    void benutzt(int nummer);
    // "1.Ordnerpfad > 2.Ordnerpfad" (true) or "<" (false) of the tree menu.
    void pfadUebertragen(bool einsNachZwei);
    // The rename button "Neue N.", the delete key and the delete button.
    void umbenennenVerlangt(int nummer);
    void loeschenVerlangt(int nummer);
    void vorschauLoeschenVerlangt(int nummer);
    // A tree key that is no folder ("EXTERN", "SUCHE", "PAPIERKORB").
    void sonderKnoten(int nummer, const QString &schluessel);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void aufbauen();
    void OrdnerEinlesen(const QString &f);
    void AnzahlDateien();
    void sortKnoepfeFaerben();
    void baumKlick(QTreeWidgetItem *item);
    void baumMenue(const QPoint &wo);
    void unterordnerAnhaengen(QTreeWidgetItem *knoten, const QString &ordner);
    void filterGetippt();
    void filterListeKlick(int zeile);
    void diaTakt();
    void namenTakt();
    QString adressOrdner() const;
    bool weiterNachAbbruch(const QString &meldung);
    void auswahlSetzen(const QList<int> &zeilen, int sichtbar = -1);

    const int m_nummer;
    Fensterteil m_f;
    QString m_ordner;        // current folder, trailing "/"
    QString m_gelesen;       // the folder the list actually read
    QString m_anzahlText;
    int m_sortModus = 0;
    int m_alle = 0;
    qint64 m_bytes = 0;
    QString m_ledZustand;
    QString m_vorschauDatei;
    QString m_filterTag;
    bool m_kopfAbsteigend = false;

    QLabel *m_led = nullptr;
    QLineEdit *m_adresse = nullptr;
    QToolButton *m_listenPfeil = nullptr;
    QLabel *m_pfadLabel = nullptr;
    QLabel *m_zurueck = nullptr;
    QLabel *m_vor = nullptr;
    QLabel *m_status = nullptr;
    QTreeWidget *m_baum = nullptr;
    QStackedWidget *m_stapel = nullptr;
    QTreeView *m_liste = nullptr;
    Dateiliste *m_modell = nullptr;
    QWidget *m_vorschauSeite = nullptr;
    QPointer<WebView> m_web;
    QPushButton *m_dia = nullptr;
    QPushButton *m_hoch = nullptr;
    QPushButton *m_runter = nullptr;
    QWidget *m_namenBereich = nullptr;
    QLineEdit *m_neuerName = nullptr;
    QListWidget *m_namensliste = nullptr;
    QPushButton *m_neueN = nullptr;
    QLineEdit *m_filter = nullptr;
    QPushButton *m_filtern = nullptr;
    QToolButton *m_filterListenKnopf = nullptr;
    QListWidget *m_filterliste = nullptr;
    QList<QToolButton *> m_sortKnoepfe;
    QLabel *m_anzahl = nullptr;
    QTimer *m_filterTimer = nullptr;
    QTimer *m_diaTimer = nullptr;
    QTimer *m_namenTimer = nullptr;
    QMenu *m_ordnerMenue = nullptr;
};

} // namespace km
