#pragma once

// The address drop list (ListView3): a list that rolls down under the
// address line and offers the recent and remembered files (on the web page
// the visited and remembered pages) for loading with one click. Opened and
// closed by the arrow at the right end of the address line (or Alt+Down /
// F4 in it); a chosen row is loaded once the list has rolled up again.

#include <QPointer>
#include <QTreeWidget>

class QAction;
class QLineEdit;
class QMenu;
class QTimer;

namespace km {

class Rahmen;

class AdressListe : public QTreeWidget
{
    Q_OBJECT
public:
    AdressListe(Rahmen &form, QLineEdit *adresszeile, QWidget *bereich);

    // The arrow's action inside the address line.
    QAction *pfeil() const { return m_pfeil; }
    // Left button on the arrow: rolls up when shown, else fills and rolls down.
    void pfeilKlick();
    // Fills the rows for the current page.
    void fuellen();
    // Left click on a row: its path is chosen and the list rolls up.
    void zeileWaehlen(int zeile);
    // "+" down, "-" up; one step of the roll per tick of the 60 ms timer.
    void rolladen(bool runter);
    void schritt();
    bool rolltRunter() const { return m_runter; }
    QString gewaehlterPfad() const { return m_gewaehlt; }
    QMenu *kontextMenue();

    // Rolls at once (tests): the timer ticks until the list stands still.
    void sofortRollen();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void ende();

    Rahmen &m_form;
    QPointer<QLineEdit> m_adresszeile;
    QAction *m_pfeil = nullptr;
    QTimer *m_timer = nullptr;
    QPointer<QMenu> m_menue;
    QString m_gewaehlt;     // the arrow's tag: the chosen path
    bool m_vomPfeil = false; // the list's tag "1"
    bool m_runter = false;
    int m_max = 0;          // RolladeMax in pixels
};

} // namespace km
