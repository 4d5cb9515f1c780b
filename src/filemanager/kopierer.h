#pragma once

// The file operations of the two-folder file manager: move, copy, delete
// into the trash and rename the marked files of a pane (DateiVorgang), and
// "Wiederherstellen 1x" (undo, then redo, of the last move, copy or
// rename). The window hands in both panes as data, the questions go
// through Dialoge, every change of a file goes through the one Dateischritt,
// and the window gets back how to mark the rows of both panes.

#include "filemanager/dateischritt.h"
#include "base/dialoge.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace km {

class SettingsStore;
class Uhr;

// The values of Funktion.
enum Funktion { Verschieben = 0, Kopieren = 1, Loeschen = 2, Umbenennen = 3 };

// One pane as an operation sees it.
struct Bereich
{
    QString ordner;       // the pane's folder (address line), with a trailing "/"
    QString filter;       // the filter field
    QStringList zeilen;   // the names of all rows, in list order
    QStringList markiert; // the names of the marked rows, in list order
};

// How one row is to look after an operation.
struct Zeilenmarke
{
    QString name;
    QString symbol;        // "ICONKOPIERER", "LOESCHEN", "NEUNAME", "FRAGEROT", "UNDO", "REDO"
    bool markiert = true;
    bool fett = false;
    bool grau = false;
    bool nameLeeren = false; // the file is gone: the row stays with an empty name
};

// What the window does with one pane afterwards.
struct Bereichsbild
{
    bool neuEinlesen = false; // list the pane again (with filter below) before marking
    QString ordner;
    QString filter;           // "" = keep the filter field
    bool alleAbwaehlen = false;
    QList<Zeilenmarke> zeilen;
};

struct Vorgangsergebnis
{
    bool dateienBeruehrt = false;
    Bereichsbild seite1, seite2; // pane 1 and pane 2
    int fokus = 1;             // the pane whose list gets the focus
    QString fehlerBox;         // information box text ("" = none)
    QString klang;             // switch sound ("blubb", "papierkorb", "abgebrochen", "")
    bool fehlerLampe = false;  // "LEDROT" in the pane's status panel
    QString markierung;        // the marker record stored ("" = none)
};

// One entry of the undo and redo lists.
struct Undoeintrag
{
    QString block;            // "BlockNr."
    QStringList quellen;      // "Quelldatei"
    QStringList ziele;        // "Zieldatei"
    int funktion = 0;         // 0 moved or renamed, 1 copied, 3 renamed after the rename list
    QString muster1;          // "File1.pattern": the source pane's file pattern
    QString muster1b;         // "File1b.pattern": the other pane's
    int richtung = 1;         // "<Richtung>": the source pane
    QList<qint64> groessen;   // "FileLen"
    QString ersetzen;         // "4" for the dated renames
    QList<Dateimarke> marken; // the copies as made (Funktion 1), to take them back safely
};

struct KopiererDienste
{
    Dialoge &dialoge;
    const Uhr &uhr;
    SettingsStore &einstellungen;
    Dateischritt &schritt;
};

class Kopierer
{
public:
    explicit Kopierer(KopiererDienste dienste) : m_d(dienste) {}

    // DateiVorgang (funktion, pane): pane is 1 or 2. For Umbenennen the
    // rename list is computed from neuerName and the marked names.
    Vorgangsergebnis dateiVorgang(int funktion, int pane, const Bereich &bereich1, const Bereich &bereich2,
                                  const QString &neuerName = QString());

    // Wiederherstellen1x.
    Vorgangsergebnis wiederherstellen1x();
    bool kannWiederherstellen() const { return !m_undo.isEmpty() || !m_redo.isEmpty(); }

    const QList<Undoeintrag> &undoListe() const { return m_undo; }
    const QList<Undoeintrag> &redoListe() const { return m_redo; }

    // The question of an operation ("Datei(en) kopieren?" ...).
    static QString frageText(int funktion);
    // Size text T: "0,1 MB (123.456 Bytes)".
    static QString groessenText(qint64 bytes);
    // A path list: each path followed by NUL, one more NUL at the end.
    static QString pfadliste(const QStringList &pfade);

private:
    struct Lauf;
    Vorgangsergebnis verschiebenKopieren(Lauf &l);
    Vorgangsergebnis loeschen(Lauf &l);
    Vorgangsergebnis umbenennen(Lauf &l, const QString &neuerName);
    Undoeintrag eintrag(const Lauf &l, int funktion, const QStringList &quellen, const QStringList &ziele,
                        const SchrittErgebnis &e, const QString &ersetzen = QString()) const;
    QString markierungSpeichern(const Lauf &l, const QStringList &quellen, const QStringList &ziele,
                                const QStringList &datiert);
    Frage keineAuswahl(const Lauf &l, int n) const;

    KopiererDienste m_d;
    QList<Undoeintrag> m_undo;
    QList<Undoeintrag> m_redo;
};

} // namespace km
