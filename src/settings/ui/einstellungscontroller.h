#pragma once

// The settings file in the window: reading and writing it from the file
// menu, opening it in the text editor, the complete wipe and the switch
// that wipes the settings at every shutdown; page 4, the settings list,
// created the first time it is filled.

#include <QObject>

namespace km {

class EinstellungsSeite;
class InternetoptionenFenster;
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
    // "Einstellungen bearbeiten...": page 4 with the store's entries.
    void seiteFuellen();
    EinstellungsSeite *seite() const { return m_seite; }
    // The Internet settings window IO (created the first time).
    void internetoptionenZeigen();
    InternetoptionenFenster *internetoptionen() const { return m_io; }

private:
    Einstellungsumgebung umgebung();
    // EinstellungenAnwenden: the lists and the design anew.
    void anwenden();
    // After each menu command the current page is shown again.
    void seiteWieder();

    Rahmen &m_form;
    EinstellungsSeite *m_seite = nullptr;
    InternetoptionenFenster *m_io = nullptr;
};

} // namespace km
