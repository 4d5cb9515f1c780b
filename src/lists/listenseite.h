#pragma once

// The list page: the memo file "Merkliste.txt" as a table of distinct files,
// with information columns, the pattern search that lifts matching rows to
// the top, and the edits that "Speichern" writes back. Model only; the
// page's widgets show it through a QTreeView (no widget per row).

#include "lists/merkliste.h"
#include "base/dialoge.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QString>
#include <QVector>

#include <functional>

namespace km {

class SettingsStore;

// The pattern language of the list search: "*" any run of characters (also
// none), "?" any one character, "#" one digit, "[abc]" one of the listed
// characters, "[!abc]" any other, "a-z" inside brackets a range. The whole
// text must match. Matching is iterative (no recursion, no regular
// expression), so no pattern can make it hang.
class Suchmuster
{
public:
    explicit Suchmuster(const QString &muster);
    // False for a text that is not a valid pattern (an opening bracket
    // without its closing one, a reversed range); such a pattern matches
    // every text.
    bool gueltig() const { return m_gueltig; }
    bool passt(QStringView text) const;

private:
    struct Stueck
    {
        enum Art { Beliebig, EinZeichen, Ziffer, Menge, Zeichen } art = Zeichen;
        QChar zeichen;
        QVector<QPair<QChar, QChar>> bereiche;
        bool nicht = false;
    };
    bool stueckPasst(const Stueck &s, QChar c) const;

    QVector<Stueck> m_stuecke;
    bool m_gueltig = true;
};

// The list page's pattern from the search field's text: "*" + text in lower
// case + "*", every blank a "*".
QString ListenSuchmuster(const QString &feldText);

struct ListenZeile
{
    enum Farbe { Normal, Gruen, Suchfeld, Grau };
    QString name;       // 0 "Datei" ("" while removed)
    QString groesse;    // 1 "Größe"
    QString gefunden;   // 2 "Gefunden"
    QString pfad;       // 3 "Verzeichnis"
    qint64 bytes = 0;   // 4 (length, for sorting)
    QString geaendert;  // 5 "Geändert"
    QString erstellt;   // 6 "Erstellt"
    QString tage;       // 7 "Tage"
    qint64 rang = 0;    // 8 "Rang" (twelve digits)
    QString symbol;     // "GEMERKT", "GELOESCHT", "ICONLEDGRUEN", ...
    Farbe farbe = Normal;
    bool fett = false;
    QString schluessel; // search key: the columns, each followed by "@", in lower case
};

class ListenSeite : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Rolle { SymbolRolle = Qt::UserRole + 1, FarbeRolle, FettRolle };
    enum Spalte { Datei, Groesse, Gefunden, Verzeichnis, Laenge, Geaendert, Erstellt, Tage, Rang, Schalter, SpaltenAnzahl };

    explicit ListenSeite(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // MerklisteEinlesen, after the file was read: one row per path; rows of
    // recent files green and bold without icon, remembered files green, bold,
    // "GEMERKT"; the first recent file bold. `abbrechen` is asked every 300
    // rows while the modification times are read (pending input stops that
    // pass; the rows stay).
    void laden(const MerklisteGelesen &gelesen, const QStringList &zuletzt, const QStringList &gemerkt,
               const std::function<bool()> &abbrechen = {});
    const QList<ListenZeile> &zeilen() const { return m_zeilen; }
    const ListenZeile &zeile(int i) const { return m_zeilen.at(i); }
    // True only when the memo file was read to its end: "Speichern" is refused otherwise.
    bool vollstaendig() const { return m_vollstaendig; }
    qint64 dateizeilen() const { return m_dateizeilen; }
    // The header of column 1 ("Merkliste, 3 Zeilen, Dateizeilen 6").
    QString kopf() const { return m_kopf; }
    // "Suche. (Tipp: Speichern kann Liste verkleinern.)" for a large list, else "".
    QString suchfeldHinweis() const { return m_hinweis; }
    // The list was edited and not saved ("Speichern" light red).
    bool bearbeitet() const { return m_bearbeitet; }
    void setBearbeitet(bool b) { m_bearbeitet = b; }

    // The information columns, filled from each file (a missing file: "-",
    // "?", "0", "-", "-", "-"). False when `abbrechen` stopped the pass.
    bool infoFuellen(const QDate &heute, const std::function<bool()> &abbrechen = {});
    bool mitInfo() const { return m_mitInfo; }
    void setMitInfo(bool an) { m_mitInfo = an; }

    // The list filter: rows matching the pattern of `feldText` get rank
    // n + 10^12 in the order met, bold, the search field's colour and
    // "ICONLEDGRUEN"; others rank 1, grey, "ICONMINUS". Then the rows are
    // sorted by rank descending. Returns the number of matches, or -1 when
    // `abbrechen` stopped the pass (then nothing changed).
    qint64 filtern(const QString &feldText, const std::function<bool()> &abbrechen = {});

    // A click on a column header: the sort order alternates (descending
    // first after loading); "Größe" and "Tage" sort by number. Returns
    // false for the last column, which toggles the information columns.
    bool sortierenNach(int spalte);
    bool absteigend() const { return m_absteigend; }

    // "Zeilen ausschneiden...": the question for the selected rows, or the
    // information "Zuerst eine oder mehrere Zeilen markieren." when none
    // of them has a file name.
    Frage entfernenFrage(const QList<int> &auswahl) const;
    // Marks the rows removed ("GELOESCHT", empty name); the list is edited.
    int entfernen(const QList<int> &auswahl);
    // "Zeilen wiederherstellen...": the question, and the restore of all
    // removed rows (or of the selected ones): name back, "UNDORECHTS".
    static Frage wiederherstellenFrage();
    int wiederherstellen(const QList<int> &auswahl, bool alle);

    // Rows with a name in their current order: what "Speichern" writes.
    QStringList speicherPfade() const;
    static Frage speichernFrage(const QString &merkdatei);
    // MerklisteSpeichern: refuses a list that was not read completely;
    // otherwise writes the memo file through a backup, marks the written
    // rows "HAKEN" and sets the header to the row count.
    MerklisteGeschrieben speichern(const QString &merkdatei, const QDateTime &jetzt, const QString &tempOrdner,
                                   SettingsStore *store);

    // Single rows: the icon, the "Gefunden" text, and "Datei suchen..."'s
    // replacement of a row by the file found elsewhere (name, size, "Ja",
    // path, length, modification time, days from creation to modification;
    // the list is edited).
    void setSymbol(int zeile, const QString &symbol);
    void setGefunden(int zeile, const QString &gefunden);
    void zeileErsetzen(int zeile, const QString &pfad);
    // The row of a path (letter case ignored), -1 when none.
    int zeileVon(const QString &pfad) const;

    // "Weitere Dateinamen in die Merkliste aufnehmen": adds the *.rtf and
    // *.txt files of the folder as rows ("RECENT"); returns the count added.
    int ordnerAufnehmen(const QString &ordner);

    // Questions of the page.
    static Frage leerMeldung(const QString &merkdatei);
    static Frage neuEinlesenFrage();      // "Liste wurde bearbeitet" ...
    static Frage abbrechenFrage();        // "Die Liste wurde verändert!" ...
    static Frage neuLadenFrage(const QString &merkdatei); // the memo file is the open document
    static Frage rueckgaengigFrage(const QDateTime &jetzt, const QString &sicherung, const QDateTime &sicherungsZeit);

    // Column widths in twips for a list `listenBreite` twips wide, compact or
    // with the information columns.
    static int spaltenBreite(int spalte, bool mitInfo, int listenBreite);

    static QString zeitText(const QDateTime &zeit); // "yyyy-mm-dd hh:nn Ddd"
    static QString rangText(qint64 rang);           // at least twelve digits

private:
    QString zellText(const ListenZeile &z, int spalte) const;
    void schluesselBauen(ListenZeile &z) const;

    QList<ListenZeile> m_zeilen;
    QString m_kopf = QStringLiteral("Datei");
    QString m_hinweis;
    qint64 m_dateizeilen = 0;
    bool m_vollstaendig = false;
    bool m_bearbeitet = false;
    bool m_mitInfo = false;
    bool m_absteigend = false;
    int m_sortSpalte = 0;
};

} // namespace km
