#pragma once

// Page 4 of the main window: the settings list ListView2 with the section,
// key and value fields (Text4 0-2), the change label Label7, the row
// picture Image7 and the buttons Command1 0-7. The list's rows are an
// Einstellungsliste; what reaches beyond the page (reading and writing the
// settings file, applying settings, the page state) goes through the frame
// and the callbacks of the settings controller.

#include "settings/einstellungsliste.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace km {

class Rahmen;

class EinstellungsSeite : public QWidget
{
    Q_OBJECT
public:
    struct Ablauf
    {
        std::function<bool()> dateiSchreiben;   // settings file without questions
        std::function<int()> dateiLesen;        // settings file with questions (-1: cancelled)
        std::function<bool()> zuruecksetzen;    // "Alles zurücksetzen (Neuzustand)"
        std::function<void()> anwenden;         // EinstellungenAnwenden
    };

    EinstellungsSeite(Rahmen &rahmen, Ablauf ablauf, QWidget *parent = nullptr);

    // "Einstellungen bearbeiten...": the snapshot of the store into the list.
    void fuellen();
    const Einstellungsliste &liste() const { return m_liste; }

    // The buttons 0-7 and the label, as a user presses them.
    void knopf(int nummer);
    void aendernOderSuchen();
    void zeileWaehlen(int zeile);
    void bildKlick();
    bool suchModus() const { return m_suchModus; }

    QTreeWidget *listView() const { return m_view; }
    QLineEdit *feld(int nummer) const;

    // Ja in the unsaved-page question: save the list (button 1).
    void speichern();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void zeilenZeigen();
    void zeileZeigen(int i);
    void zustand(bool geaendert);
    void loeschen();
    void rueckgaengig();
    void suchModusUmschalten();
    void suchen();
    void andereEinstellungen();
    void allesZuruecksetzen();
    void wertGetippt();
    void kopfKlick();
    int gewaehlteZeile() const;

    Rahmen &m_r;
    Ablauf m_ablauf;
    Einstellungsliste m_liste;
    QTreeWidget *m_view = nullptr;
    QLineEdit *m_feld[3] = {};
    QLabel *m_label7 = nullptr;
    QLabel *m_bild7 = nullptr;
    QString m_bildName;
    QPushButton *m_knopf[8] = {};
    bool m_suchModus = false;
    int m_suchPosition = 0;
    bool m_absteigend = true;
};

} // namespace km
