#pragma once

// The list side of the main window: the list page of the side panel
// (mode 2), the recent-file tab bar fed from list 3, the address drop list
// under the address line, and the command rows "Merk-Liste...", "Liste..."
// and "Leseraum für Liste". The drop-down under a search field is the
// reusable SuchDropdown (lists/ui/suchdropdown.h).

#include <QObject>

namespace km {

class AdressListe;
class Rahmen;
class ListenSeiteFenster;

class ListenController : public QObject
{
    Q_OBJECT
public:
    explicit ListenController(Rahmen &form);
    ~ListenController() override;

    ListenSeiteFenster *seite() const { return m_seite; }
    AdressListe *adressliste() const { return m_adressliste; }

    // "Merk-Liste...": the side panel shows the list, read from the memo file.
    void merkListe();
    // "Liste..." / toolbar word "Liste": list mode on or off.
    void listeUmschalten();
    // "Leseraum für Liste".
    void leseraumUmschalten();
    // The file tabs from list 3 (after every change of the file menu's list).
    void dateiReiterAufbauen();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void zweitfensterGewechselt(int modus, bool listeAufbauen);
    void befehleSetzen();

    Rahmen &m_form;
    ListenSeiteFenster *m_seite = nullptr;   // owned by the page area
    AdressListe *m_adressliste = nullptr;
    bool m_reiterFaellig = false;
    int m_modus = 0; // the side panel mode last reported
};

} // namespace km
