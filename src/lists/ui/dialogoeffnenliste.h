#pragma once

// DialogOeffnenListe: the one window that edits any stored list. Modeless;
// one instance exists, opening it again refills it with the new section.

#include "lists/oeffnenliste.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace km {

class Dialoge;
class SettingsStore;

class DialogOeffnenListe : public QDialog
{
    Q_OBJECT
public:
    DialogOeffnenListe(SettingsStore &store, QWidget *parent = nullptr);

    // The open instance (nullptr when none was created yet).
    static DialogOeffnenListe *instanz();
    // The instance for this store, created on first use.
    static DialogOeffnenListe *holen(SettingsStore &store, QWidget *parent);

    // DialogOeffnenListe_starten: fills the dialog with the section.
    void starten(const QString &abschnitt, const QString &fensterTitel, const QString &titel);

    const OeffnenListe &modell() const { return m_modell; }
    QTreeWidget *liste() const { return m_liste; }

    // The buttons, for the window's keys and for tests.
    void alleEntfernen();
    void alleWiederherstellen();
    void uebernehmen();
    void hoch();
    void runter();
    void rang();
    void setReihenfolge(bool an);

signals:
    // After "Übernehmen": the owner re-reads the list's menu or drop-down
    // (Recent_einlesen) and regenerates the web page list when it shows it.
    void listeUebernommen(const QString &abschnitt);
    // A store step failed: one line for the error list.
    void fehler(const QString &zeile);

private:
    void anzeigen(int auswahl = -1);
    void auswahlGeaendert();
    void knopfFarbe();

    SettingsStore &m_store;
    OeffnenListe m_modell;
    QLabel *m_titel = nullptr;
    QTreeWidget *m_liste = nullptr;
    QLabel *m_tipp = nullptr;
    QCheckBox *m_reihenfolge = nullptr;
    QWidget *m_reihenKnoepfe = nullptr;
    QPushButton *m_uebernehmen = nullptr;
    QPushButton *m_abbrechen = nullptr;
    bool m_fuellen = false;
};

// The entry point of every caller: shows the dialog in front, fills it with
// the section and returns true when it is visible afterwards. An empty
// section returns false at once. When the dialog cannot be shown, the
// message-box stand-in runs through `dialoge` (see OeffnenListeErsatz) and
// the result is false.
bool OeffnenListeStarten(QWidget *parent, SettingsStore &store, Dialoge &dialoge, const QString &abschnitt,
                         const QString &fensterTitel = QString(), const QString &titel = QString());

} // namespace km
