#pragma once

// Form2_OrdnerDateien ("DIRizadedu - Kritzmappe3"): the two-folder file
// manager. Two panes (Ordnerbereich) around the axis with the copy and
// restore buttons and the memory places between them; the menus "&Datei",
// "&Bearbeiten", "&1. Ordner", "&2. Ordner", "&Verlauf", "&Filtermerker",
// "&Extern-Bearbeiten", "Design" and "&?". The file operations, their
// questions and undo are km_core's (Kopierer); the window hands both panes
// in and shows the marks that come back.

#include "filemanager/dateischritt.h"
#include "filemanager/kopierer.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTimer;

namespace km {

class Ordnerbereich;
class Dialoge;
class Rahmen;

class Form2_OrdnerDateien : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form2_OrdnerDateien(Rahmen &rahmen, QWidget *parent = nullptr);
    ~Form2_OrdnerDateien() override;

    Ordnerbereich *bereich(int nummer) const;
    Kopierer &kopierer() { return *m_kopierer; }

    // DateiVorgang (Funktion, pane).
    void DateiVorgang(int funktion, int pane);
    void Wiederherstellen1x();
    void VergleicheBeidseitig();
    void VergleicheMarkierte(int pane);
    void VorschauDateiLoeschen(int pane);
    void MarkierungAnwenden(const QString &satz);
    void FilterMerken(int pane);
    void KopiererHilfsprogramm(int modus);
    // The caption of "&Bearbeiten" item 8 ("Hilfsprogramm:").
    QString hilfsprogrammBeschriftung() const;
    // Esc: the abort flag and everything it closes.
    void abbrechen();
    bool abbruch() const { return m_abbruch; }
    QString infoText() const;
    QPushButton *wiederherstellenKnopf() const { return m_wiederherstellen; }
    QSplitter *achse() const { return m_achse; }
    // The pane whose list or field was used last.
    int letzterBereich() const { return m_letzter; }

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void menuesAufbauen();
    void dateiMenueFuellen(QMenu *m);
    void ordnerMenueFuellen(QMenu *m, int pane);
    void verlaufFuellen(QMenu *m);
    void filtermerkerFuellen(QMenu *m);
    void einstellungenFuellen(QMenu *m);
    void ergebnisZeigen(const Vorgangsergebnis &e, int pane);
    void info(const QString &text, bool rot);
    void fortschritt(int wert);
    void sekunde();
    void achseGezogen();
    void merkplatz(int platz, bool links);
    void fehlermeldungenZeigen();
    // "System-Suche": the desktop's find window on the folder; without one
    // our own folder search takes the folder.
    void systemSuche(const QString &ordner);
    // "Design     (Standard)" / "(Hauptfenster)": the window's background.
    void designAnwenden();
    void achsePruefen();
    Antwort frage(const QStringList &zeilen, Knoepfe k, Symbol s, int vorgabe, const QString &titel = QString());

    Rahmen &m_r;
    QString m_besucht;
    bool m_abbruch = false;
    bool m_aktiviert = false;
    int m_letzter = 1;
    QString m_infoHistorie;
    QString m_hilfsprogrammText;
    std::unique_ptr<Dialoge> m_fragen;
    std::unique_ptr<Dateischritt> m_schritt;
    std::unique_ptr<Kopierer> m_kopierer;
    Ordnerbereich *m_b1 = nullptr;
    Ordnerbereich *m_b2 = nullptr;
    QSplitter *m_achse = nullptr;
    QWidget *m_mitte = nullptr;
    QPushButton *m_wiederherstellen = nullptr;
    QList<QLabel *> m_slots;
    QLabel *m_panel1 = nullptr;
    QLabel *m_panel2 = nullptr;
    QLabel *m_info = nullptr;
    QProgressBar *m_fortschritt = nullptr;
    QTimer *m_sekunde = nullptr;
};

} // namespace km
