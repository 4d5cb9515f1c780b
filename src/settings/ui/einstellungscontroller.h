#pragma once

// The settings file in the window: reading and writing it from the file
// menu, opening it in the text editor, the complete wipe and the switch
// that wipes the settings at every shutdown.

#include <QObject>

namespace km {

class Rahmen;
struct Einstellungsumgebung;

class EinstellungsController : public QObject
{
    Q_OBJECT
public:
    explicit EinstellungsController(Rahmen &form);

    void dateiEinlesen();
    void dateiSpeichern();
    void dateiExtern();
    void alleLoeschen();
    void spurenSchalter();

private:
    Einstellungsumgebung umgebung();
    // EinstellungenAnwenden: the lists and the design anew.
    void anwenden();
    // After each menu command the current page is shown again.
    void seiteWieder();

    Rahmen &m_form;
};

} // namespace km
