#pragma once

// The search and replace bar over the address line and its commands:
// "&Suchen..." (Ctrl+F3, toolbar word "Suchen"), "&Ersetzen...", their
// open-list entries, Suche_weiter and Ersetze_weiter from match to match,
// the remembered words in the drop-downs, Textfocus and Cursorposmerken.

#include "texttools/suchenersetzen.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QWidget;

namespace km {

class Rahmen;
class RichTextBox;
class Suchleiste;

class SuchController : public QObject
{
    Q_OBJECT
public:
    explicit SuchController(Rahmen &form);
    ~SuchController() override;

    // The search line's fields start with "?".
    void suchwortSetzen();

    Suchleiste *leiste() const { return m_leiste; }
    SuchZustand &zustand() { return m_zustand; }

    // Algorithms of the search line.
    void suchleisteUmschalten();
    void ersetzenUmschalten();
    void sucheWeiter();
    void ersetzeWeiter();
    void oeffnenListe(bool ersetze);

    // Textfocus: the text area that last had the focus (nullptr: none yet).
    RichTextBox *textfocus() const { return m_textfocus; }
    // Textfocus_setzen(""): focuses that area again; nullptr when there is none.
    RichTextBox *textfocusSetzen();

    // Where the clipboard text comes from (tests give their own).
    void setZwischenablage(std::function<QString()> f) { m_ablage = std::move(f); }

private:
    void befehleSetzen();
    void leisteVerdrahten();
    void fokusGewechselt(QWidget *jetzt);
    QString zwischenablage() const;
    QString markierterText() const;
    void dropdownUmschalten(int haelfte);
    void dropdownFuellen(int haelfte);
    void zeileGewaehlt(int haelfte, const QString &text);
    // Suche_weiter (false) or Ersetze_weiter (true) on the last text area.
    void schritt(bool ersetzen);
    void ergebnisZeigen(const SuchErgebnis &e);

    Rahmen &m_form;
    Suchleiste *m_leiste = nullptr;
    QAction *m_adresseAus = nullptr;
    QPointer<RichTextBox> m_textfocus;
    SuchZustand m_zustand;
    std::function<QString()> m_ablage;
};

} // namespace km
