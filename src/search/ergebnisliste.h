#pragma once

// The result list of the search window as a table model: the rows of the
// index run and the search (ergebniszeile.h) in the eleven columns, with
// the sorting of a report list (by a column's text, the size column by the
// bytes column) and the details (size, date, type) fetched on demand for
// all rows at once. A list of 100,000 rows stays fluid in a view with
// uniform row heights: the model only hands out the texts it holds.

#include "search/ergebniszeile.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QList>

#include <functional>
#include <vector>

namespace km {

class Ergebnisliste : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Rolle {
        SymbolRolle = Qt::UserRole,   // the row's icon name
        PfadRolle,                    // the row's tag (full path)
    };

    explicit Ergebnisliste(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Column `column` (0-based) as the header click sorts it.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The icons by name (drawn by the window); none without it.
    void setSymbolGeber(std::function<QIcon(const QString &)> geber) { m_symbole = std::move(geber); }

    void leeren();
    void setzen(const QList<ErgebnisZeile> &zeilen);
    void anhaengen(const ErgebnisZeile &zeile);
    void anhaengen(const QList<ErgebnisZeile> &zeilen);
    void ersetzen(int zeile, const ErgebnisZeile &neu);
    const ErgebnisZeile &zeile(int i) const { return m_zeilen[size_t(i)]; }
    int anzahl() const { return int(m_zeilen.size()); }

    // Header of column 11 ("mehr" / "weniger") with its icon, and the icon
    // of column 1's header ("ICONPFEILOBEN" / "ICONPFEILUNTEN", "" = none).
    void setMehrKopf(const QString &text, const QString &symbol);
    void setEingangSymbol(const QString &symbol);
    QString mehrKopf() const { return m_mehrKopf; }
    QString eingangSymbol() const { return m_eingangSymbol; }

    // Sorts by the 1-based column as text (ignoring case; the size column 7
    // by column 6). Stable: equal texts keep their order.
    void sortieren(int spalte, Qt::SortOrder reihenfolge);

    // Rewrites the numbers of the given 1-based columns zero-padded to the
    // digits of the row count (an empty cell becomes that many zeros).
    void nummernAuffuellen(const QList<int> &spalten);

    // Both the first and the last row have details (column 6)?
    bool detailsDa() const;

    // DetailsFuellen: columns 1, 4 and 5 padded, column 6 emptied; a folder
    // row gets in column 2 the first piece of its lower-cased path holding
    // the quick filter of the search text (its first piece between "*"
    // longer than 2 characters); a file row its size (column 6, 12 digits),
    // its size in KB (7), its modification time (8), its type (9) and the
    // icon "1KB" for a link. `schritt` is called every 10 rows with the row
    // and the count; false stops.
    void detailsFuellen(const QString &suchtext, const std::function<bool(int, int)> &schritt = {});

private:
    std::vector<ErgebnisZeile> m_zeilen;
    std::function<QIcon(const QString &)> m_symbole;
    QString m_mehrKopf = QStringLiteral("mehr");
    QString m_mehrSymbol;
    QString m_eingangSymbol;
};

// The type description of a file as the desktop names it (from its MIME type).
QString DateiTypText(const QString &pfad);
// The first piece of the lower-cased search text between "*" signs (after
// blanks became "*") that is longer than 2 characters; "" when none.
QString ErstesSuchstueck(const QString &suchtext);

} // namespace km
