#pragma once

// The list page of the side panel (mode 2): the memo file "Merkliste.txt"
// as ListView1 over the ListenSeite model (no widget per row, fast for
// 100,000 rows), its button bar with the list search (ComboText1, its
// drop-down of "Recent_SucheListe"), and the commands of the list's context
// menu. Everything the user can do here is also a public function, so the
// controller's menu rows and the tests run the same code.

#include "lists/listendienste.h"
#include "lists/listenseite.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QTreeView;

namespace km {

class Rahmen;
class SuchDropdown;

class ListenSeiteFenster : public QWidget
{
    Q_OBJECT
public:
    explicit ListenSeiteFenster(Rahmen &form, QWidget *parent = nullptr);
    ~ListenSeiteFenster() override;

    ListenSeite &modell() { return *m_modell; }
    QTreeView *ansicht() const { return m_ansicht; }
    QLineEdit *suchfeld() const { return m_suchfeld; }
    SuchDropdown *dropdown() const { return m_dropdown; }
    QToolButton *knopf(int index) const; // Command2(0..6)
    // The list was read since the panel last showed another mode.
    bool geladen() const { return m_geladen; }
    void setGeladen(bool ja) { m_geladen = ja; }
    // Rows selected in the view (model rows, ascending).
    QList<int> auswahl() const;
    // The row under the caret (-1 when none).
    int aktuelleZeile() const;
    void zeileWaehlen(int zeile);

    // MerklisteEinlesen: "" = the memo file. False when the question
    // about unsaved edits was cancelled.
    bool einlesen(const QString &pfad = QString());
    // "Speichern" with its question; true when the memo file was written.
    bool speichern();
    void zeilenEntfernen();
    void zeilenWiederherstellen();
    void rueckgaengig();
    // "Abbrechen": the question about unsaved edits, then the panel closes.
    void abbrechen();
    // Double click / "Ö&ffnen im Hauptfenster" (ausMenue: the menu entry).
    void zeileOeffnen(int zeile, bool ausMenue = false);
    void imLeseraumOeffnen(int zeile);
    void dateiInfos(int zeile);
    void oeffnenMit(int zeile);
    void imOrdnerZeigen(int zeile);
    void namenKopieren(int zeile);
    void dateiSuchen(int zeile);
    void dateiLoeschen();
    void ordnerAufnehmen();
    // InfoSpalten: 0 toggle, 1 compact, 2 with information.
    void infoSpalten(int modus);
    // A click on a column header.
    void spaltenKlick(int spalte);
    // The list filter over the field's text (Algorithms 6 of the search).
    void filtern();
    // SucheListeMerken.
    void sucheMerken();
    // Code puts a text into the search field without filtering.
    void suchtextSetzen(const QString &text);
    // The insert button: left = "*" + selection or clipboard + "*"; right = clipboard.
    void einfuegeKnopf(bool links);
    // The context menu as the right mouse button shows it (tests read it).
    QMenu *kontextMenue();

signals:
    // The side panel is to close ("Abbrechen").
    void schliessenGewuenscht();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void spaltenAnpassen();
    void knoepfeAktualisieren();
    void fehler(const QString &text, const QString &kontext);
    QString titel(const QString &zusatz) const;
    // The frame's services for the flows of lists/ (search, delete).
    Listendienste dienste();
    bool abbrechenGefragt();

    Rahmen &m_form;
    ListenSeite *m_modell = nullptr;
    QTreeView *m_ansicht = nullptr;
    QLineEdit *m_suchfeld = nullptr;
    QLabel *m_suchLabel = nullptr;
    SuchDropdown *m_dropdown = nullptr;
    QList<QToolButton *> m_knoepfe;
    QPointer<QMenu> m_menue;
    bool m_geladen = false;
    bool m_feldSperre = false;   // ComboText1's tag "1": code sets the text
    bool m_filterLaeuft = false;
    bool m_filterNochmal = false;
    bool m_beschaeftigt = false;
};

} // namespace km
