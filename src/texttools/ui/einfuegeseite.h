#pragma once

// The page ">Einfügen< bearbeiten" (page 6 of the main window): the two
// fonts, the date pattern with its help and preview, the insert texts, the
// reset buttons, saving, one-step undo and redo. The state lives in the
// EinfuegeSeite model of km_core; this widget shows it and passes edits on.

#include "texttools/einfuegetexte.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace km {

class Klicklabel;
class Uhr;

class EinfuegeSeiteWidget : public QWidget
{
    Q_OBJECT
public:
    EinfuegeSeiteWidget(SettingsStore &store, Dialoge &dialoge, const Uhr &uhr, QWidget *parent = nullptr);
    ~EinfuegeSeiteWidget() override;

    EinfuegeSeite &modell() { return *m_seite; }

    // Opening the page: load the settings, both snapshots, nothing changed.
    void oeffnen();
    // "Speichern" with its question; true when saved.
    bool speichernFragen();
    // The font dialog (tests give their own): nullopt when cancelled.
    void setSchriftwahl(std::function<std::optional<Schrift>(const Schrift &)> f) { m_schriftwahl = std::move(f); }
    // The count submenu under the count label.
    void setAnzahlMenue(std::function<void(const QPoint &)> f) { m_anzahlMenue = std::move(f); }

    // Widgets, by their roles.
    QLineEdit *musterFeld() const { return m_muster; }
    QLineEdit *textFeld(int index) const;
    int textFelder() const { return int(m_felder.size()); }
    QLabel *vorschau() const { return m_vorschau; }
    QLabel *anzahlLabel() const;
    Klicklabel *musterHilfe() const { return m_musterHilfe; }

signals:
    // The page differs from the stored settings (or no longer does).
    void geaendert(bool an);
    // Saved: the menu is to be rebuilt.
    void gespeichert();
    // "Abbrechen" pressed: back to the text page.
    void abbrechen();
    // Saving failed: one line for the error list.
    void speicherFehler(const QString &zeile);
    // The page came into view.
    void gezeigt();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void anzeigen();
    void textfelderBauen();
    void hintergrund(QWidget *w, EinfuegeSeite::Hintergrund h);
    void vorschauZeigen();
    void nachAenderung();
    void schriftWaehlen(EinfuegeSeite::Feld f);
    void zuruecksetzen(EinfuegeSeite::Feld f);

    Dialoge &m_dialoge;
    const Uhr &m_uhr;
    std::unique_ptr<EinfuegeSeite> m_seite;
    std::function<std::optional<Schrift>(const Schrift &)> m_schriftwahl;
    std::function<void(const QPoint &)> m_anzahlMenue;

    Klicklabel *m_standard = nullptr;
    Klicklabel *m_einfuege = nullptr;
    Klicklabel *m_musterHilfe = nullptr;
    QLineEdit *m_muster = nullptr;
    QLabel *m_vorschau = nullptr;
    Klicklabel *m_anzahl = nullptr;
    QPushButton *m_undo = nullptr;
    QPushButton *m_redo = nullptr;
    QWidget *m_texte = nullptr;
    QVBoxLayout *m_texteLayout = nullptr;
    QList<QLineEdit *> m_felder;
};

} // namespace km
