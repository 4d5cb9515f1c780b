// The file list model of a pane: columns, sort modes and header sorts
// (the size text sorts by bytes), marks of operations that survive a sort,
// and the row that keeps its place with an empty name.

#include "testmain.h"

#include "filemanager/dateiliste.h"

using namespace km;

namespace {

QList<Dateizeile> zeilen()
{
    // name, time, size, reading order
    return {{QStringLiteral("b.txt"), 1500000000, 2500, 1},
            {QStringLiteral("a.rtf"), 1600000000, 500, 2},
            {QStringLiteral("notiz"), 1400000000, 1600000, 3},
            {QStringLiteral("C.jpg"), 1550000000, 900, 4}};
}

QStringList spalte(const Dateiliste &m, int c = 0)
{
    QStringList s;
    for (int i = 0; i < m.rowCount(); ++i)
        s << m.data(m.index(i, c), Qt::DisplayRole).toString();
    return s;
}

} // namespace

class TestDateiliste : public QObject
{
    Q_OBJECT
private slots:
    void spaltenUndSymbole()
    {
        Dateiliste m;
        m.setzen(zeilen());
        QCOMPARE(m.columnCount(), 7);
        QCOMPARE(m.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Sortieren"));
        QCOMPARE(m.headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Eing."));
        QCOMPARE(m.data(m.index(0, Dateiliste::Bytes), Qt::DisplayRole).toString(), QStringLiteral("0000002500"));
        QCOMPARE(m.data(m.index(0, Dateiliste::KB), Qt::DisplayRole).toString(), QStringLiteral("3 KB"));
        QCOMPARE(m.data(m.index(2, Dateiliste::Endung), Qt::DisplayRole).toString(), QString());
        QCOMPARE(m.data(m.index(3, Dateiliste::Eingang), Qt::DisplayRole).toString(), QStringLiteral("4"));
        QCOMPARE(m.symbol(2), QStringLiteral("PUNKTGROSS"));
        QCOMPARE(m.symbol(1), QStringLiteral("PUNKTKLEIN"));
        QCOMPARE(m.bytesGesamt(), qint64(1603900));
    }

    void sortieren_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QStringList>("reihe");
        QTest::newRow("A-Z, ignoring case") << 0 << QStringList{"a.rtf", "b.txt", "C.jpg", "notiz"};
        QTest::newRow("newest first") << 1 << QStringList{"a.rtf", "C.jpg", "b.txt", "notiz"};
        QTest::newRow("by bytes") << 2 << QStringList{"a.rtf", "C.jpg", "b.txt", "notiz"};
        QTest::newRow("extension descending, none last") << 3 << QStringList{"b.txt", "a.rtf", "C.jpg", "notiz"};
    }
    void sortieren()
    {
        QFETCH(int, modus);
        QFETCH(QStringList, reihe);
        Dateiliste m;
        m.setzen(zeilen());
        m.sortieren(modus);
        QCOMPARE(spalte(m), reihe);
    }

    void kopfKlickNachBytes()
    {
        // The KB text column sorts by the byte count, not by its text
        // ("3 KB" would come after "1.600 KB" as text).
        Dateiliste m;
        m.setzen(zeilen());
        m.sort(Dateiliste::KB, Qt::DescendingOrder);
        QCOMPARE(spalte(m), (QStringList{"notiz", "b.txt", "C.jpg", "a.rtf"}));
        m.sort(Dateiliste::Eingang, Qt::AscendingOrder);
        QCOMPARE(spalte(m), (QStringList{"b.txt", "a.rtf", "notiz", "C.jpg"}));
    }

    void markenBleibenBeimSortieren()
    {
        Dateiliste m;
        m.setzen(zeilen());
        m.setSymbol(m.zeileVon(QStringLiteral("notiz")), QStringLiteral("NEU"));
        m.setFett(m.zeileVon(QStringLiteral("notiz")), true);
        m.nameLeeren(m.zeileVon(QStringLiteral("a.rtf")));
        QCOMPARE(m.zeileVon(QStringLiteral("a.rtf")), -1);
        m.sortieren(2);
        const int n = m.zeileVon(QStringLiteral("notiz"));
        QCOMPARE(n, 3);
        QCOMPARE(m.symbol(n), QStringLiteral("NEU"));
        QVERIFY(m.fett(n));
        QCOMPARE(m.data(m.index(n, 0), Dateiliste::SymbolRolle).toString(), QStringLiteral("NEU"));
        QCOMPARE(spalte(m).first(), QString()); // the moved file's row keeps its place, nameless
        m.symboleZuruecksetzen();
        QCOMPARE(m.symbol(n), QStringLiteral("PUNKTGROSS"));
        QVERIFY(!m.fett(n));
    }
};

KM_TEST_MAIN(TestDateiliste)
#include "tst_dateiliste.moc"
