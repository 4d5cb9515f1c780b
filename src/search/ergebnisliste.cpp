/*
 * Ergebnisliste keeps its rows in a vector and serves them as a Qt table model whose 0-based view
 * columns map to the rows' 1-based spalte texts, which sorting and padding use too. setzen and
 * leeren reset the model, anhaengen inserts at the end and ersetzen changes one row; sortieren
 * reorders the rows and moves persistent indexes with them. detailsFuellen first pads the number
 * columns through nummernAuffuellen, then fills size, time and type from stat row by row,
 * reporting progress through a callback that can stop it.
 */
#include "search/ergebnisliste.h"

#include "base/datumformat.h"
#include "search/suchhilfen.h"

#include <QBrush>
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QMimeDatabase>

#include <algorithm>
#include <numeric>

#include <sys/stat.h>

namespace km {

namespace {

// Maps a 1-based column to its writable field; any other number gives null, which
// nummernAuffuellen skips.
QString *feld(ErgebnisZeile &z, int spalte)
{
    switch (spalte) {
    case 1: return &z.eingang;
    case 2: return &z.text;
    case 3: return &z.ordnerDatei;
    case 4: return &z.ordner;
    case 5: return &z.datei;
    case 6: return &z.filelen;
    case 7: return &z.groesse;
    case 8: return &z.veraendert;
    case 9: return &z.typ;
    case 10: return &z.rang;
    case 11: return &z.mehr;
    default: return nullptr;
    }
}

QColor farbeVon(ZeilenFarbe f)
{
    switch (f) {
    case ZeilenFarbe::Grau: return QColor(128, 128, 128);
    case ZeilenFarbe::Gruen: return QColor(0, 128, 0);
    case ZeilenFarbe::Rot: return QColor(255, 0, 0);
    case ZeilenFarbe::Blau: return QColor(0, 0, 255);
    // Standard yields an invalid colour, so data returns no foreground and the view's own colour
    // applies.
    case ZeilenFarbe::Standard: break;
    }
    return QColor();
}

bool istVerknuepfung(const QString &pfad)
{
    // Decided by the name's ending only, case ignored: "A.LNK" counts.
    return pfad.endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive)
        || pfad.endsWith(QLatin1String(".desktop"), Qt::CaseInsensitive);
}

} // namespace

Ergebnisliste::Ergebnisliste(QObject *parent) : QAbstractTableModel(parent) {}

int Ergebnisliste::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_zeilen.size());
}

int Ergebnisliste::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(kErgebnisSpalten.size());
}

QVariant Ergebnisliste::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_zeilen.size()))
        return {};
    const ErgebnisZeile &z = m_zeilen[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        // View column 0 is spalte(1).
        return z.spalte(index.column() + 1);
    case Qt::FontRole:
        if (z.fett) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::ForegroundRole: {
        const QColor c = farbeVon(z.farbe);
        return c.isValid() ? QVariant(QBrush(c)) : QVariant();
    }
    case Qt::DecorationRole:
        // The icon sits in the column that every view shows.
        if (index.column() == 1 && m_symbole && !z.symbol.isEmpty())
            return m_symbole(z.symbol);
        return {};
    case SymbolRolle:
        return z.symbol;
    case PfadRolle:
        return z.tag;
    default:
        return {};
    }
}

QVariant Ergebnisliste::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(kErgebnisSpalten.size()))
        return {};
    if (role == Qt::DisplayRole) {
        // Column 11's header comes from m_mehrKopf, so setMehrKopf can change it; the others come
        // from kErgebnisSpalten.
        if (section == 10)
            return m_mehrKopf;
        return QString::fromUtf8(kErgebnisSpalten[size_t(section)].kopf);
    }
    if (role == Qt::DecorationRole && m_symbole) {
        if (section == 0 && !m_eingangSymbol.isEmpty())
            return m_symbole(m_eingangSymbol);
        if (section == 10 && !m_mehrSymbol.isEmpty())
            return m_symbole(m_mehrSymbol);
    }
    return {};
}

void Ergebnisliste::sort(int column, Qt::SortOrder order)
{
    sortieren(column + 1, order);
}

void Ergebnisliste::leeren()
{
    beginResetModel();
    m_zeilen.clear();
    endResetModel();
}

void Ergebnisliste::setzen(const QList<ErgebnisZeile> &zeilen)
{
    beginResetModel();
    m_zeilen.assign(zeilen.begin(), zeilen.end());
    endResetModel();
}

void Ergebnisliste::anhaengen(const ErgebnisZeile &zeile)
{
    beginInsertRows({}, int(m_zeilen.size()), int(m_zeilen.size()));
    m_zeilen.push_back(zeile);
    endInsertRows();
}

void Ergebnisliste::anhaengen(const QList<ErgebnisZeile> &zeilen)
{
    if (zeilen.isEmpty())
        return;
    // The last new row is size plus count minus 1: appending 3 rows to 5 announces rows 5 to 7.
    beginInsertRows({}, int(m_zeilen.size()), int(m_zeilen.size() + size_t(zeilen.size())) - 1);
    m_zeilen.insert(m_zeilen.end(), zeilen.begin(), zeilen.end());
    endInsertRows();
}

void Ergebnisliste::ersetzen(int zeile, const ErgebnisZeile &neu)
{
    // Rows out of range are ignored.
    if (zeile < 0 || zeile >= anzahl())
        return;
    m_zeilen[size_t(zeile)] = neu;
    emit dataChanged(index(zeile, 0), index(zeile, columnCount() - 1));
}

void Ergebnisliste::setMehrKopf(const QString &text, const QString &symbol)
{
    // An empty text or symbol keeps the current one, so neither can be cleared here.
    if (!text.isEmpty())
        m_mehrKopf = text;
    if (!symbol.isEmpty())
        m_mehrSymbol = symbol;
    emit headerDataChanged(Qt::Horizontal, 10, 10);
}

void Ergebnisliste::setEingangSymbol(const QString &symbol)
{
    m_eingangSymbol = symbol;
    emit headerDataChanged(Qt::Horizontal, 0, 0);
}

void Ergebnisliste::sortieren(int spalte, Qt::SortOrder reihenfolge)
{
    // Column 6 holds the bytes as 12 zero-padded digits, which sort numerically as text.
    if (spalte == 7)
        spalte = 6;
    if (spalte < 1 || spalte > 11)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList alt = persistentIndexList();
    std::vector<int> ordnung(m_zeilen.size());
    std::iota(ordnung.begin(), ordnung.end(), 0);
    // Case-insensitive comparison in a stable sort; descending uses c > 0, so equal texts keep
    // their order in both directions.
    std::stable_sort(ordnung.begin(), ordnung.end(), [&](int a, int b) {
        const int c = m_zeilen[size_t(a)].spalte(spalte).compare(m_zeilen[size_t(b)].spalte(spalte), Qt::CaseInsensitive);
        return reihenfolge == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    std::vector<ErgebnisZeile> neu;
    neu.reserve(m_zeilen.size());
    // wohin maps each old row to its new row so persistent indexes can follow.
    std::vector<int> wohin(m_zeilen.size());
    for (size_t i = 0; i < ordnung.size(); ++i) {
        // Rows are moved out, and the old vector is replaced whole just after.
        neu.push_back(std::move(m_zeilen[size_t(ordnung[i])]));
        wohin[size_t(ordnung[i])] = int(i);
    }
    m_zeilen = std::move(neu);
    QModelIndexList neuListe;
    neuListe.reserve(alt.size());
    for (const QModelIndex &i : alt)
        neuListe << index(wohin[size_t(i.row())], i.column());
    changePersistentIndexList(alt, neuListe);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void Ergebnisliste::nummernAuffuellen(const QList<int> &spalten)
{
    // Digits of the row count, at least 1: with 250 rows "7" becomes "007", and an empty or
    // non-numeric cell "000".
    const int stellen = int(QString::number(qMax<qsizetype>(1, qsizetype(m_zeilen.size()))).size());
    for (ErgebnisZeile &z : m_zeilen) {
        for (int s : spalten) {
            QString *f = feld(z, s);
            if (!f)
                continue;
            bool ok = false;
            const qlonglong n = f->toLongLong(&ok);
            *f = QStringLiteral("%1").arg(ok ? n : 0, stellen, 10, QLatin1Char('0'));
        }
    }
    if (!m_zeilen.empty())
        emit dataChanged(index(0, 0), index(anzahl() - 1, columnCount() - 1));
}

bool Ergebnisliste::detailsDa() const
{
    // True when the list has rows and the first or the last row has a column 6 value.
    return !m_zeilen.empty() && !(m_zeilen.front().filelen.isEmpty() && m_zeilen.back().filelen.isEmpty());
}

void Ergebnisliste::detailsFuellen(const QString &suchtext, const std::function<bool(int, int)> &schritt)
{
    nummernAuffuellen({1, 4, 5});
    const QString stueck = ErstesSuchstueck(suchtext);
    const int n = anzahl();
    for (int i = 0; i < n; ++i) {
        ErgebnisZeile &z = m_zeilen[size_t(i)];
        // Cleared for every row, so a row whose stat fails keeps column 6 empty.
        z.filelen.clear();
        const QString &pfad = z.ordnerDatei;
        // A path ending in "/" is a folder row: with search text "archiv", "/home/Foto-Archiv/"
        // puts "foto-archiv" into column 2.
        if (pfad.endsWith(QLatin1Char('/'))) {
            if (!stueck.isEmpty()) {
                const QStringList teile = pfad.toLower().split(QLatin1Char('/'), Qt::SkipEmptyParts);
                for (const QString &t : teile)
                    if (t.contains(stueck)) {
                        z.text = t;
                        break;
                    }
            }
        } else if (!pfad.isEmpty()) {
            const QByteArray roh = IndexPfadBytes(pfad);
            struct stat st;
            // stat follows links; where it fails, lstat reports the link itself.
            if (::stat(roh.constData(), &st) == 0 || ::lstat(roh.constData(), &st) == 0) {
                const qint64 groesse = qint64(st.st_size);
                // 1536 bytes give "000000001536".
                z.filelen = QStringLiteral("%1").arg(groesse, 12, 10, QLatin1Char('0'));
                z.groesse = ZahlFormat(double(groesse) / 1000.0, QStringLiteral("###,###0")) + QStringLiteral(" KB");
                const QDateTime t = QDateTime::fromSecsSinceEpoch(qint64(st.st_mtim.tv_sec));
                z.veraendert = DatumFormat(t, QStringLiteral("yyyy-mm-dd hh:mm ddd"));
                // A path without a closing "/" that names a folder still gets "Ordner".
                z.typ = S_ISDIR(st.st_mode) ? QStringLiteral("Ordner") : DateiTypText(pfad);
            }
            if (istVerknuepfung(pfad))
                z.symbol = QStringLiteral("1KB");
        }
        // Called at rows 0, 10, 20 and so on; false stops after the current row, later rows keep
        // their values, and dataChanged still covers all rows.
        if (schritt && i % 10 == 0 && !schritt(i, n))
            break;
    }
    if (n > 0)
        emit dataChanged(index(0, 0), index(n - 1, columnCount() - 1));
}

QString DateiTypText(const QString &pfad)
{
    // Matched by the name's ending only; the file's content is not read.
    static const QMimeDatabase db;
    const QMimeType t = db.mimeTypeForFile(pfad, QMimeDatabase::MatchExtension);
    return t.isValid() ? t.comment() : QString();
}

QString ErstesSuchstueck(const QString &suchtext)
{
    // "ab  Urlaub*x" becomes "ab**urlaub*x", pieces "ab", "urlaub", "x", so "urlaub" is returned.
    QString t = suchtext.toLower();
    t.replace(QLatin1Char(' '), QLatin1Char('*'));
    for (const QString &s : t.split(QLatin1Char('*'), Qt::SkipEmptyParts))
        if (s.size() > 2)
            return s;
    return QString();
}

} // namespace km
