#pragma once

// DiaFenster: the full-screen slide-show window over the album window's
// list. It shows the file of the list's selected row, steps through the
// rows by keys, buttons or the position slider and runs a timed show with
// a transition effect: 0 to 28 through its web view and a generated page,
// 29 to 33 as a cross-fade drawn by the program (DiaFensterTrans).

#include "album/diafensterlauf.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace km {

class DiaFensterTrans;
class DiaListe;
class DiaRegler;
class Rahmen;
class WebView;

class DiaFenster : public QWidget
{
    Q_OBJECT
public:
    DiaFenster(Rahmen &rahmen, DiaListe &liste, QWidget *parent = nullptr);
    ~DiaFenster() override;

    // Shows the window full screen on the list's selected row.
    void starten();

    // The file of the selected row ("" without one).
    QString aktuelleDatei() const;
    // Shows the selected row's file with the current effect.
    void dateiZeigen(bool vorwaerts = true);
    void dateiDanach();
    void dateiDavor();
    void ersteZeile();
    void letzteZeile();
    // Row 1..count; 0 does nothing.
    void zeileZeigen(int zeile, bool vorwaerts = true);

    // The timed show.
    void diaschauStarten();
    void diaschauStoppen();
    void diaschauUmschalten();
    bool diaschauLaeuft() const { return m_diaschau; }
    // The 60 ms timer's work: acts when the clock second changed.
    void sekundenTakt();

    int effekt() const { return m_effekt; }
    // Picks an effect: stores it and the seconds, shows the file again.
    void effektWaehlen(int effekt);
    void effektwahlOeffnen();
    void effektwahlSchliessen();
    bool effektwahlOffen() const;

    // The menu bar at the bottom (hidden: the picture fills the screen).
    bool leisteSichtbar() const;
    void leisteZeigen(bool sichtbar);
    // F11: stops everything and toggles the menu bar.
    void vollbildUmschalten();

    bool zoomLaeuft() const { return m_zoomTimer.isActive(); }
    void zoomStoppen();

    // A key of the window's key table; false when the key is not one.
    bool taste(int key, Qt::KeyboardModifiers modifiers);

    void oeffnenMit();
    void eigenschaften();
    void hilfsprogramm();
    void musikWaehlen();

    // Parts the tests look at.
    QPushButton *startKnopf() const { return m_start; }
    QPushButton *sekundenKnopf() const { return m_sekundenKnopf; }
    QPushButton *effektKnopf() const { return m_effektKnopf; }
    QPushButton *davorKnopf() const { return m_davor; }
    QPushButton *danachKnopf() const { return m_danach; }
    QLineEdit *sekundenFeld() const { return m_sekunden; }
    QLabel *positionLabel() const { return m_position; }
    QLabel *zaehlerLabel() const { return m_zaehlerLabel; }
    QLabel *bildLabel() const { return m_bild; }
    DiaRegler *regler() const { return m_regler; }
    QListWidget *effektliste() const { return m_effektliste; }
    QWidget *leiste() const { return m_leiste; }
    QWidget *bildflaeche() const { return m_flaeche; }
    WebView *webView() const;
    DiaFensterTrans *trans() const { return m_trans; }

signals:
    // The window was closed; the album window takes over again.
    void beendet();

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QPushButton *knopf(const QString &text, const QString &tipp);
    void leisteBauen();
    void effektlisteBauen();
    void anordnen();
    WebView *web();
    DiaFensterTrans *transFenster();
    void webZeigen(const QString &pfad, int art);
    void ueberblenden(const QString &pfad, bool vorwaerts);
    void uebernehmen();
    void nachUeberblendung();
    QRect bildRechteck() const;
    void positionAktualisieren();
    void startKnopfAktualisieren();
    void zaehlerSetzen(const QString &text);
    void zoomStarten();
    void zoomTakt();
    int zeile() const;   // 1-based, 0 without one
    int sekunden() const;
    bool eigenerUebergang() const;
    void speichern();

    Rahmen &m_rahmen;
    DiaListe &m_liste;

    QWidget *m_flaeche = nullptr;
    QPointer<WebView> m_web;
    QLabel *m_bild = nullptr;
    QLabel *m_zaehlerLabel = nullptr;
    QListWidget *m_effektliste = nullptr;
    DiaFensterTrans *m_trans = nullptr;

    QWidget *m_leiste = nullptr;
    QPushButton *m_abbrechen = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_oeffnenMit = nullptr;
    QPushButton *m_info = nullptr;
    QLineEdit *m_sekunden = nullptr;
    QPushButton *m_sekundenKnopf = nullptr;
    QPushButton *m_effektKnopf = nullptr;
    QPushButton *m_davor = nullptr;
    QPushButton *m_danach = nullptr;
    QPushButton *m_vollbild = nullptr;
    QPushButton *m_musik = nullptr;
    QLabel *m_position = nullptr;
    DiaRegler *m_regler = nullptr;

    int m_effekt = 33;
    bool m_diaschau = false;
    bool m_gestartet = false;
    bool m_zaehlerLeer = false;
    QString m_zaehlerText;
    DiaSekundenzaehler m_zaehler;
    QTimer m_sekundenTimer;
    QTimer m_zoomTimer;
    DiaZoom m_zoom;
    // The picture being cross-faded in.
    QString m_neuPfad;
    QImage m_neuBild;
};

} // namespace km
