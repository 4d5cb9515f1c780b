#pragma once

// DiaFensterTrans: the cross-fade of the slide-show window's own effects.
// A new picture, with its wiper panel behind it, fades in over the picture
// area; at full strength the window underneath takes the picture and the
// fade goes out again. Where the platform makes windows semi-transparent
// this is a borderless window of its own over the picture area; where it
// ignores window opacity (no compositor, offscreen) it is a child of the
// picture area that paints itself semi-transparent.

#include "album/diafensterlauf.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

namespace km {

class DiaFensterTrans : public QWidget
{
    Q_OBJECT
public:
    DiaFensterTrans(QWidget *flaeche, bool eigenesFenster);

    // Does the platform draw windows semi-transparent?
    static bool fensterDeckkraftMoeglich();
    bool eigenesFenster() const { return m_eigenesFenster; }

    // Starts the fade of `bild` (drawn into `bildRechteck` of the picture
    // area) with the wiper `w`.
    void einblenden(const QImage &bild, const DiaWischer &w, const QRect &bildRechteck, bool vorwaerts);
    bool laeuft() const { return m_blende.laeuft(); }
    const DiaUeberblendung &blende() const { return m_blende; }
    const DiaWischer &wischer() const { return m_wischer; }
    // One tick of the fade (the timer's work).
    void takt();
    // Ends the fade at once: the picture is handed over if it was not yet,
    // the window is hidden.
    void abschliessen();

signals:
    // Full strength: the window underneath takes the picture now.
    void uebergeben();
    // The fade is over (or was ended).
    void fertig();
    // A key in the own window, or a click on its picture.
    void taste();
    void geklickt();

protected:
    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    void platzieren();
    // The timer's work: as many ticks as its period fits into the time
    // gone by, so a slow screen does not stretch the fade.
    void zeitTakt();

    QWidget *m_flaeche;
    bool m_eigenesFenster;
    QImage m_bild;        // scaled to its place
    QImage m_kopie;       // the panel's copy, scaled to the area
    QRect m_bildRechteck;
    DiaWischer m_wischer;
    DiaUeberblendung m_blende;
    QTimer m_timer;
    QElapsedTimer m_uhr;
    qint64 m_getaktet = 0;
};

} // namespace km
