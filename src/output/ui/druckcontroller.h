#pragma once

// The output aids of the main window: "Drucken..." (Strg+P, Strg+D) of the
// active text area or of the web page, "Drucken extern...", the window
// photo (Strg+1 in every secondary window) and the clipboard window.
// Registers its rows when created.

#include <QObject>
#include <QPointer>

#include <functional>

class QPrinter;
class QWidget;

namespace km {

class Rahmen;
class ZwischenablageFenster;

class DruckController : public QObject
{
    Q_OBJECT
public:
    explicit DruckController(Rahmen &form);
    ~DruckController() override;

    void drucken();
    void druckenExtern();
    // The window photo of `fenster` (the main window when null); without
    // the question for Strg+1 in the secondary windows.
    void fotografieren(bool fragen = true, QWidget *fenster = nullptr);
    void zwischenablageZeigen();

    // The printer dialog; tests set a printer (e.g. to a PDF file) instead.
    // false: cancelled.
    void setDruckerWahl(std::function<bool(QPrinter &)> f) { m_druckerWahl = std::move(f); }
    // The path of the last window photo ("" before the first).
    QString letztesFoto() const { return m_letztesFoto; }
    ZwischenablageFenster *zwischenablageFenster() const;

protected:
    // Strg+1 in any secondary window of the program takes its photo.
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void befehleSetzen();

    Rahmen &m_form;
    std::function<bool(QPrinter &)> m_druckerWahl;
    QString m_letztesFoto;
    QPointer<ZwischenablageFenster> m_ablage;
};

} // namespace km
