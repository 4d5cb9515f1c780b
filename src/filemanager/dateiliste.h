#pragma once

// The file list of a pane as a table model: the seven columns of a row
// ("Sortieren" x 6, "Eing."), the row's picture (its size dot, or the mark
// an operation or a comparison gave it), bold and grey rows, and the sort
// modes and header sorts. Column texts are made when a row is shown, so a
// folder of 100,000 files lists at once.

#include "filemanager/ordnerliste.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>

#include <functional>

namespace km {

class Dateiliste : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Spalte { Name = 0, Zeit, Bytes, KB, Endung, Typ, Eingang, Spaltenzahl };
    // The picture name of a row ("PUNKTKLEIN", "NEU", "ICONKOPIERER" ...).
    static constexpr int SymbolRolle = Qt::UserRole + 1;

    explicit Dateiliste(QObject *parent = nullptr);

    // The pictures by name (the window draws them); none without it.
    void setSymbole(std::function<QIcon(const QString &)> symbole) { m_symbole = std::move(symbole); }

    // A new listing: every row with its size dot, nothing bold or grey.
    void setzen(const QList<Dateizeile> &zeilen);
    void leeren() { setzen({}); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // A header click: column sort; the KB column sorts by the bytes.
    void sort(int column, Qt::SortOrder order) override;

    // DateienSortieren: modes 0 to 4 (see ordnerliste.h).
    void sortieren(int modus);

    const Dateizeile &zeile(int i) const { return m_zeilen.at(i).datei; }
    QString name(int i) const { return m_zeilen.at(i).datei.name; }
    QStringList namen() const;
    QString symbol(int i) const { return m_zeilen.at(i).symbol; }
    bool fett(int i) const { return m_zeilen.at(i).fett; }
    bool grau(int i) const { return m_zeilen.at(i).grau; }
    // The row of a name (exactly as listed), -1 when none.
    int zeileVon(const QString &name) const;
    qint64 bytesGesamt() const;

    // Marks of an operation or a comparison; "" symbol keeps the picture.
    void setSymbol(int i, const QString &symbol);
    void setFett(int i, bool fett);
    void setGrau(int i, bool grau);
    // The file is gone: the row keeps its place with an empty name.
    void nameLeeren(int i);
    // Back to the size dots, nothing bold or grey.
    void symboleZuruecksetzen();

private:
    struct Listenzeile
    {
        Dateizeile datei;
        QString symbol;
        bool fett = false;
        bool grau = false;
    };
    void ordnen(const std::function<bool(const Listenzeile &, const Listenzeile &)> &vor);
    void indexNeu();
    void zeileGeaendert(int i);

    QList<Listenzeile> m_zeilen;
    QHash<QString, int> m_index;
    std::function<QIcon(const QString &)> m_symbole;
};

} // namespace km
