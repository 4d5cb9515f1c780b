/*
 * Checks the verification of a downloaded package against a listed SHA-256 sum. Each data row
 * writes a package file, or none, into a temporary folder, runs the check, and compares both the
 * result and whether the file still exists afterwards. Only a matching sum, in either letter case,
 * keeps the file. A wrong or missing sum deletes it, and a missing file reports Fehlt.
 */
#include "testmain.h"

#include "accessories/updatepaket.h"

#include <QFile>
#include <QTemporaryDir>

using namespace km;

// Registers the result enum so that QTest can hold it in a data column and compare it.
Q_DECLARE_METATYPE(km::Paketpruefung)

class TestUpdatepaket : public QObject
{
    Q_OBJECT
private slots:
    void pruefen_data()
    {
        QTest::addColumn<QByteArray>("inhalt"); // "" = no package
        QTest::addColumn<QString>("summe");
        QTest::addColumn<Paketpruefung>("ergebnis");
        QTest::addColumn<bool>("bleibt");
        // sha256("abc")
        const QString abc = QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        QTest::newRow("stimmt") << QByteArray("abc") << abc << Paketpruefung::Stimmt << true;
        QTest::newRow("stimmt, Großbuchstaben") << QByteArray("abc") << abc.toUpper() << Paketpruefung::Stimmt << true;
        QTest::newRow("falsch: gelöscht") << QByteArray("abd") << abc << Paketpruefung::Geloescht << false;
        QTest::newRow("keine Summe: gelöscht") << QByteArray("abc") << QString() << Paketpruefung::Geloescht << false;
        QTest::newRow("fehlt") << QByteArray() << abc << Paketpruefung::Fehlt << false;
    }
    void pruefen()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, summe);
        QFETCH(Paketpruefung, ergebnis);
        QFETCH(bool, bleibt);
        // QTemporaryDir removes the folder and any file left in it when d goes out of scope, so
        // each row starts empty.
        QTemporaryDir d;
        const QString pfad = d.filePath(QStringLiteral("kritzmappe3_entpacken_.zip"));
        if (!inhalt.isEmpty()) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }
        QCOMPARE(UpdatePaketPruefen(pfad, summe), ergebnis);
        QCOMPARE(QFile::exists(pfad), bleibt);
    }
};

KM_TEST_MAIN(TestUpdatepaket)
#include "tst_updatepaket.moc"
