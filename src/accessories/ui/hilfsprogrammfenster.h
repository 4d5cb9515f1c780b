#pragma once

// The helper chooser window (Form2_Hilfsprogramm): the built-in programs
// and the ones chosen earlier ("Recent_Hilfsprogramm"), three command rows
// ("Anderes Programm...", "...2.Alternativversion", "Öffnen-Liste..."),
// "Test", the info label (properties), "x", "Neu einlesen" and "&OK", which
// stores the chosen program under the window's settings key
// ("Hilfsprogramm" or "HilfsprogrammBild"). Modeless, made on first use.

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace km {

class Rahmen;

class HilfsprogrammFenster : public QWidget
{
    Q_OBJECT
public:
    explicit HilfsprogrammFenster(Rahmen &rahmen, QWidget *parent = nullptr);

    // Opens the window for a settings key ("" = "Hilfsprogramm"), builds
    // the list and brings the window to the front.
    void oeffnen(const QString &schluessel);
    QString schluessel() const { return m_schluessel; }

    // The list is built anew (opening, "Neu einlesen").
    void aufbauen();
    // A click on a row (left: command rows act, every row is marked anew;
    // right: the copy-path question).
    void zeileKlicken(int zeile, Qt::MouseButton knopf = Qt::LeftButton);
    // "Test": the selected program without a file.
    void testen();
    // "&OK": stores the selected program when it exists, closes.
    void bestaetigen();
    // The program file dialog; an existing choice is remembered, added as a
    // selected row and marked.
    void programmDateiWaehlen();

    QTreeWidget *liste() const { return m_liste; }
    QLabel *info() const { return m_info; }
    // The picture name of a row ("ICONLEDGRUEN", "HAKEN", "FRAGEGRAU", "PUNKTE", "ICONLEDROT").
    static QString symbolName(const QTreeWidgetItem *z);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QTreeWidgetItem *zeileHinzufuegen(const QString &text, const QString &pfad, int art, bool blau);
    void markieren();
    void setzeSymbol(QTreeWidgetItem *z, const QString &name);
    void auswahlZeigen(QTreeWidgetItem *z);
    void oeffnenListe();
    QString gewaehlterPfad() const;

    Rahmen &m_rahmen;
    QString m_schluessel = QStringLiteral("Hilfsprogramm");
    QTreeWidget *m_liste;
    QLabel *m_bild;
    QLabel *m_info;
    QLabel *m_waehlen;
    QLabel *m_anderes;
    QPushButton *m_test;
    QPushButton *m_x;
    QPushButton *m_neu;
    QPushButton *m_ok;
};

} // namespace km
