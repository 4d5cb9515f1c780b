// Where the scratch pad is written: the stored file only by a pad that
// holds its content, otherwise a file of its own beside it.

#include "app/notizablage.h"
#include "testmain.h"

using namespace km;

class TestNotizablage : public QObject
{
    Q_OBJECT
private slots:
    // Each row sets the pad's load state, whether the pad is empty and whether the stored file
    // exists. ziel names the expected path, and an empty ziel means nothing is written. Read
    // together, the rows expect a loaded pad to keep the file even when emptied, an empty pad that
    // was not loaded to write nothing, and a pad never loaded to take the file only while none
    // exists yet.
    void ziel_data()
    {
        QTest::addColumn<QString>("zustand");   // "geladen", "Ladefehler", "nie geladen", "Ladefehler, dann geladen"
        QTest::addColumn<bool>("leer");
        QTest::addColumn<bool>("dateiVorhanden");
        QTest::addColumn<QString>("ziel");      // "Datei", "Ersatz" or ""
        QTest::newRow("geladen") << "geladen" << false << true << "Datei";
        QTest::newRow("geladen, geleert") << "geladen" << true << true << "Datei";
        QTest::newRow("Ladefehler, getippt") << "Ladefehler" << false << true << "Ersatz";
        QTest::newRow("Ladefehler, leer") << "Ladefehler" << true << true << "";
        QTest::newRow("nie geladen, leer") << "nie geladen" << true << true << "";
        QTest::newRow("nie geladen, keine Datei") << "nie geladen" << false << false << "Datei";
        QTest::newRow("nie geladen, Datei da") << "nie geladen" << false << true << "Ersatz";
        // A successful load after a load error makes the stored file the target again.
        QTest::newRow("Ladefehler, dann geladen") << "Ladefehler, dann geladen" << false << true << "Datei";
    }
    void ziel()
    {
        QFETCH(QString, zustand);
        QFETCH(bool, leer);
        QFETCH(bool, dateiVorhanden);
        QFETCH(QString, ziel);
        const QDateTime fehlerZeit(QDate(2026, 3, 10), QTime(9, 30, 5));
        const QString datei = QStringLiteral("/home/u/.cache/Kritzmappe3/Kritzmappe3_Zwischenraum.rtf");
        // The spare file's name carries fehlerZeit as date and time. It can only be predicted
        // because the same fixed time goes to ladefehler and to ziel.
        const QString ersatz = QStringLiteral("/home/u/.cache/Kritzmappe3/Kritzmappe3_Zwischenraum_Ersatz 2026-03-10 09.30.05.rtf");
        Notizablage a;
        a.setDatei(datei);
        // The states are built by calls: ladefehler for both error states, geladen for the loaded
        // one and the mixed one, so in the mixed state the error comes first.
        if (zustand.startsWith(QLatin1String("Ladefehler")))
            a.ladefehler(fehlerZeit);
        if (zustand == QLatin1String("geladen") || zustand.endsWith(QLatin1String("dann geladen")))
            a.geladen();
        const QString erwartet = ziel == QLatin1String("Datei") ? datei : ziel == QLatin1String("Ersatz") ? ersatz : QString();
        // The follow-up check passes a time one minute later and an existing file, and still
        // expects the same path, so a target once chosen is not rebuilt.
        QCOMPARE(a.ziel(leer, dateiVorhanden, fehlerZeit), erwartet);
        // The next write goes to the same place.
        if (!erwartet.isEmpty())
            QCOMPARE(a.ziel(leer, true, fehlerZeit.addSecs(60)), erwartet);
    }

    void ohneDateiNichts()
    {
        // Without setDatei, even a pad with text and no existing file gets an empty target.
        Notizablage a;
        QCOMPARE(a.ziel(false, false, QDateTime::currentDateTime()), QString());
    }
};

KM_TEST_MAIN(TestNotizablage)
#include "tst_notizablage.moc"
