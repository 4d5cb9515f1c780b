/*
 * Holds one pane's listing as rows of file data, picture name and bold and grey flags, and hands
 * them to Qt views; every column text is made in data() only when a view asks for it. setzen
 * replaces all rows inside a model reset. sort and sortieren reorder the rows through ordnen,
 * which wraps a stable sort in layout-change signals. m_index maps each non-empty name to its
 * current row and is rebuilt after every reset or reordering, so zeileVon follows the rows. The
 * mark setters change one row and report all its columns as changed.
 */
#include "filemanager/dateiliste.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <algorithm>

namespace km {

Dateiliste::Dateiliste(QObject *parent) : QAbstractTableModel(parent) {}

void Dateiliste::setzen(const QList<Dateizeile> &zeilen)
{
    // m_index is rebuilt before endResetModel, so a view that asks for rows right after the reset
    // already finds names at their new rows.
    beginResetModel();
    m_zeilen.clear();
    m_zeilen.reserve(zeilen.size());
    for (const Dateizeile &z : zeilen)
        m_zeilen.append({z, GroessenSymbol(z.groesse), false, false});
    indexNeu();
    endResetModel();
}

int Dateiliste::rowCount(const QModelIndex &parent) const
{
    // The table is flat: only the invisible root has rows, and no row has children.
    return parent.isValid() ? 0 : int(m_zeilen.size());
}

int Dateiliste::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Spaltenzahl;
}

QVariant Dateiliste::data(const QModelIndex &index, int role) const
{
    // A row past the end (a stale index) gives an empty value instead of reading outside the list.
    if (!index.isValid() || index.row() >= m_zeilen.size())
        return {};
    const Listenzeile &z = m_zeilen.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Name: return z.datei.name;
        case Zeit: return ZeitSpalte(z.datei);
        case Bytes: return GroesseSpalte(z.datei);
        case KB: return KBSpalte(z.datei.groesse);
        case Endung: return EndungSpalte(z.datei);
        case Typ: return TypSpalte(z.datei);
        case Eingang: return EingangSpalte(z.datei, int(m_zeilen.size()));
        }
        return {};
    case Qt::DecorationRole:
        // Pictures go only into the Name column, and only once setSymbole has given a drawing
        // function.
        if (index.column() == Name && m_symbole)
            return m_symbole(z.symbol);
        return {};
    case SymbolRolle:
        return z.symbol;
    case Qt::FontRole:
        if (z.fett) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::ForegroundRole:
        if (z.grau)
            return QBrush(QColor(Qt::gray));
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == KB || index.column() == Bytes)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    return {};
}

QVariant Dateiliste::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Every horizontal header except Eingang reads "Sortieren"; other orientations and roles fall
    // back to the base class.
    return section == Eingang ? QStringLiteral("Eing.") : QStringLiteral("Sortieren");
}

void Dateiliste::ordnen(const std::function<bool(const Listenzeile &, const Listenzeile &)> &vor)
{
    emit layoutAboutToBeChanged();
    // The sort is stable, so rows with equal keys keep their previous order; sorting by time after
    // sorting by name keeps names in order within the same time.
    std::stable_sort(m_zeilen.begin(), m_zeilen.end(), vor);
    // Rows have moved, so every name's row in m_index is stale until this runs.
    indexNeu();
    emit layoutChanged();
}

void Dateiliste::sort(int column, Qt::SortOrder order)
{
    // A descending order swaps the comparison instead of reversing the result afterwards.
    const bool ab = order == Qt::DescendingOrder;
    auto text = [](const Listenzeile &z, int spalte) {
        switch (spalte) {
        case Endung: return EndungSpalte(z.datei).toCaseFolded();
        case Typ: return TypSpalte(z.datei).toCaseFolded();
        default: return z.datei.name.toCaseFolded();
        }
    };
    switch (column) {
    case Zeit:
        ordnen([ab](const Listenzeile &a, const Listenzeile &b) {
            return ab ? a.datei.geaendert > b.datei.geaendert : a.datei.geaendert < b.datei.geaendert;
        });
        return;
    case Bytes:
    // KB shares the Bytes comparison, so both columns order by the exact byte count.
    case KB:
        ordnen([ab](const Listenzeile &a, const Listenzeile &b) {
            return ab ? a.datei.groesse > b.datei.groesse : a.datei.groesse < b.datei.groesse;
        });
        return;
    case Eingang:
        ordnen([ab](const Listenzeile &a, const Listenzeile &b) {
            return ab ? a.datei.eingang > b.datei.eingang : a.datei.eingang < b.datei.eingang;
        });
        return;
    default: {
        // Text keys are folded once, not at every comparison.
        QHash<int, QString> schluessel;
        // Keys are stored under eingang, so each row needs a distinct eingang; with duplicates,
        // rows would share the last key inserted.
        schluessel.reserve(m_zeilen.size());
        for (const Listenzeile &z : std::as_const(m_zeilen))
            schluessel.insert(z.datei.eingang, text(z, column));
        ordnen([&](const Listenzeile &a, const Listenzeile &b) {
            // The keys are already case-folded, so this comparison of UTF-16 units ignores case.
            const int c = QString::compare(schluessel.value(a.datei.eingang), schluessel.value(b.datei.eingang));
            return ab ? c > 0 : c < 0;
        });
    }
    }
}

void Dateiliste::sortieren(int modus)
{
    // Modes outside 0 to 4 leave the order unchanged.
    if (modus < 0 || modus > 4)
        return;
    QList<Dateizeile> dateien;
    dateien.reserve(m_zeilen.size());
    for (const Listenzeile &z : std::as_const(m_zeilen))
        dateien << z.datei;
    DateienSortieren(dateien, modus);
    // If DateienSortieren returns the files with eingang 3, 1, 2, then platz is {3:0, 1:1, 2:2};
    // ordnen puts the rows in that order, and each row keeps its symbol and flags.
    QHash<int, int> platz; // reading order -> new place
    platz.reserve(dateien.size());
    for (int i = 0; i < dateien.size(); ++i)
        platz.insert(dateien.at(i).eingang, i);
    ordnen([&](const Listenzeile &a, const Listenzeile &b) {
        return platz.value(a.datei.eingang) < platz.value(b.datei.eingang);
    });
}

QStringList Dateiliste::namen() const
{
    QStringList n;
    n.reserve(m_zeilen.size());
    for (const Listenzeile &z : m_zeilen)
        n << z.datei.name;
    return n;
}

int Dateiliste::zeileVon(const QString &name) const
{
    // The lookup is exact and case-sensitive; a name that nameLeeren cleared is no longer found.
    return m_index.value(name, -1);
}

qint64 Dateiliste::bytesGesamt() const
{
    qint64 s = 0;
    for (const Listenzeile &z : m_zeilen)
        s += z.datei.groesse;
    return s;
}

void Dateiliste::setSymbol(int i, const QString &symbol)
{
    // An empty symbol is ignored, so the row keeps its current picture.
    if (i < 0 || i >= m_zeilen.size() || symbol.isEmpty())
        return;
    m_zeilen[i].symbol = symbol;
    zeileGeaendert(i);
}

void Dateiliste::setFett(int i, bool fett)
{
    if (i < 0 || i >= m_zeilen.size())
        return;
    m_zeilen[i].fett = fett;
    zeileGeaendert(i);
}

void Dateiliste::setGrau(int i, bool grau)
{
    if (i < 0 || i >= m_zeilen.size())
        return;
    m_zeilen[i].grau = grau;
    zeileGeaendert(i);
}

void Dateiliste::nameLeeren(int i)
{
    if (i < 0 || i >= m_zeilen.size())
        return;
    // The name is removed from the index while the row still holds it; the row stays, so other
    // rows keep their numbers.
    m_index.remove(m_zeilen[i].datei.name);
    m_zeilen[i].datei.name.clear();
    zeileGeaendert(i);
}

void Dateiliste::symboleZuruecksetzen()
{
    for (Listenzeile &z : m_zeilen) {
        z.symbol = GroessenSymbol(z.datei.groesse);
        z.fett = false;
        z.grau = false;
    }
    // One dataChanged covers the whole table; it is skipped when the table is empty, because
    // index(-1, …) would be invalid.
    if (!m_zeilen.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_zeilen.size()) - 1, Spaltenzahl - 1));
}

void Dateiliste::indexNeu()
{
    m_index.clear();
    m_index.reserve(m_zeilen.size());
    for (int i = 0; i < m_zeilen.size(); ++i)
        if (!m_zeilen.at(i).datei.name.isEmpty())
            m_index.insert(m_zeilen.at(i).datei.name, i);
}

void Dateiliste::zeileGeaendert(int i)
{
    // All columns are reported, because bold, grey and the picture affect the whole row.
    emit dataChanged(index(i, 0), index(i, Spaltenzahl - 1));
}

} // namespace km
