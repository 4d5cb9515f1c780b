#pragma once

// DialogFilter: edits one paste filter list (ten rule rows of start and end
// marker, two replacements, text/code and on/off switch), with the proposed
// rules, an editor box for values with line breaks and a test area that
// shows RTF text beside its source. Modeless; the paste controller keeps
// one instance and calls starten() with the list's section.

#include "texttools/filterregel.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace km {

class Dialoge;
class RichTextBox;
class SettingsStore;

class DialogFilter : public QDialog
{
    Q_OBJECT
public:
    DialogFilter(SettingsStore &store, Dialoge &dialoge, QWidget *parent = nullptr);
    ~DialogFilter() override;

    // Sets the section ("" = filter list 1), the title, and loads the
    // stored rows; the editor box and the test area are closed.
    void starten(const QString &sektion);
    QString sektion() const { return m_sektion; }

    // The rows 0..10 as the fields show them now (row 0 is always empty).
    QList<FilterRegel> zeilen() const;
    // "&Speichern" is marked: something changed since loading or saving.
    bool aenderungenOffen() const { return m_offen; }

    // The buttons and clicks (tests run them like a user).
    bool speichern();                  // "&Speichern"
    void neuEinlesen();                // "Neu einlesen, aktualisieren" with its question
    void zeilenLaden(bool vorschlaege); // stored rows, or the proposed ones
    void alleUmschalten();             // "Alle"
    void editorUmschalten();           // "?" and the example label
    void testfeldUmschalten();         // "Test-Feld Text+Code"
    void feldGeklickt(int zeile, int spalte);
    void einAusGeklickt(int zeile);
    void textCodeGeklickt(int zeile);
    void editorUebernehmen();          // "OK / Abs.", left button
    void editorAbsatzzeichen();        // "OK / Abs.", other button
    void textKopieren();               // "Text *.rtf kopieren"
    void quelltextKopieren();          // "Quelltext kopieren"
    void textNachQuelltext();          // ">"
    void quelltextNachText();          // "<"
    void testfelderLeeren();           // "c"
    void listeOeffnen();               // "Öffnen-Liste..."

    // Controls, for tests. Row 1..10, column 1..4.
    QLineEdit *feld(int zeile, int spalte) const;
    QToolButton *einAus(int zeile) const;
    QToolButton *textCode(int zeile) const;
    QPlainTextEdit *editor() const { return m_editor; }
    QWidget *editorBox() const { return m_editorBox; }
    QWidget *testBereich() const { return m_test; }
    RichTextBox *testText() const { return m_testText; }
    QPlainTextEdit *testQuelle() const { return m_testQuelle; }
    QPushButton *speichernKnopf() const { return m_speichern; }
    QLabel *titel() const { return m_titel; }
    QLabel *beispiel() const { return m_beispiel; }

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    struct Zeile
    {
        QToolButton *einAus = nullptr;
        QLabel *nummer = nullptr;
        QLineEdit *felder[4] = {};
        QToolButton *textCode = nullptr;
    };

    QWidget *zeilenBauen();
    QWidget *editorBauen();
    QWidget *testBauen();
    void zeileSetzen(int i, const FilterRegel &r);
    void feldFarbe(QLineEdit *f);
    void markerFarben(int i);
    void editorFarbe(bool code);
    void schalterText(int i);
    void setOffen(bool an);
    void editorZeigen(bool an);

    SettingsStore &m_store;
    Dialoge &m_dialoge;
    QString m_sektion;
    QList<Zeile> m_zeilen;   // 1..10 at index 0..9
    QLabel *m_titel = nullptr;
    QLabel *m_titelSchatten = nullptr;
    QLabel *m_beispiel = nullptr;
    QLabel *m_fragezeichen = nullptr;
    QLabel *m_testLabel = nullptr;
    QWidget *m_editorBox = nullptr;
    QPlainTextEdit *m_editor = nullptr;
    QLabel *m_ok = nullptr;
    QWidget *m_test = nullptr;
    RichTextBox *m_testText = nullptr;
    QPlainTextEdit *m_testQuelle = nullptr;
    QPushButton *m_speichern = nullptr;
    int m_zielZeile = 0;
    int m_zielSpalte = 0;
    bool m_laden = false;
    bool m_offen = false;
};

} // namespace km
