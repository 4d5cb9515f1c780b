#pragma once

// The helper programs and openers of the main window: "Hilfsprogramm
// starten..." (F7, toolbar "Hilfsprogramm") with its two setting entries,
// the submenu "Öffnen mit..." for the document, the chooser window for the
// helper and the picture program. Registers its rows when created.

#include <QObject>
#include <QPointer>

namespace km {

class HilfsprogrammFenster;
class Rahmen;

class HilfsprogrammController : public QObject
{
    Q_OBJECT
public:
    explicit HilfsprogrammController(Rahmen &form);
    ~HilfsprogrammController() override;

    // Menu items 0 (start), 1 (choose another) and 2 (open list).
    void hilfsprogrammStarten(int punkt);
    // The chooser window for a settings key ("" = "Hilfsprogramm").
    void waehlerZeigen(const QString &schluessel);
    // "Öffnen mit..." items 0 to 4 for the document.
    void oeffnenMit(int punkt);

    HilfsprogrammFenster *waehler() const;

private:
    void fehler(const QString &text);

    Rahmen &m_form;
    QPointer<HilfsprogrammFenster> m_waehler;
};

} // namespace km
