#pragma once

// DiaFenster: the full-screen slide-show window over the album window's list.

#include <QWidget>

namespace km {

class DiaListe;
class Rahmen;

class DiaFenster : public QWidget
{
    Q_OBJECT
public:
    DiaFenster(Rahmen &rahmen, DiaListe &liste, QWidget *parent = nullptr);
    ~DiaFenster() override;

    // Shows the window full screen on the list's selected row.
    void starten();

signals:
    // The window was closed; the album window takes over again.
    void beendet();

private:
    Rahmen &m_rahmen;
    DiaListe &m_liste;
};

} // namespace km
