/*
 * Checks the switch-sound module in three areas. An argument given as a number or a name maps to a
 * lower-case sound name and number, and anything unknown falls back to "abgebrochen" and 1. Each
 * of the ten named sounds yields a distinct and repeatable 16-bit mono PCM WAV clip that is short
 * and loud enough to hear. The on/off switch read from a SettingsStore is on by default only when
 * its key is absent.
 */
#include "platform/schalterton.h"
#include "settings/settingsstore.h"
#include "testmain.h"

#include <QSet>
#include <QtEndian>

using namespace km;

namespace {
// Reads little-endian integers at a byte offset with no bounds check, so the caller must keep at+4
// (or at+2) within b.
quint32 u32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
} // namespace

class TestSchalterton : public QObject
{
    Q_OBJECT
private slots:
    // Numbers 1 to 10 and names, in any letter case, map into the same table; 0, 11, an empty
    // string or an unknown word all fall back to sound 1, "abgebrochen".
    void namen_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("nummer");
        QTest::newRow("1") << "1" << "abgebrochen" << 1;
        QTest::newRow("3") << "3" << "blubb" << 3;
        QTest::newRow("8") << "8" << "speichern" << 8;
        QTest::newRow("10") << "10" << "speichernhoch" << 10;
        QTest::newRow("name") << "papierkorb" << "papierkorb" << 7;
        QTest::newRow("name in capitals") << "Speichernharfe" << "speichernharfe" << 9;
        QTest::newRow("11 is unknown") << "11" << "abgebrochen" << 1;
        QTest::newRow("0 is unknown") << "0" << "abgebrochen" << 1;
        QTest::newRow("empty") << "" << "abgebrochen" << 1;
        QTest::newRow("other word") << "tusch" << "abgebrochen" << 1;
    }
    void namen()
    {
        QFETCH(QString, argument);
        QFETCH(QString, name);
        QFETCH(int, nummer);
        QCOMPARE(SchaltertonName(argument), name);
        QCOMPARE(SchaltertonNummer(argument), nummer);
    }

    // Reads each clip through the fixed offsets of a 44-byte canonical WAV header, then checks its
    // length, peak loudness, repeatability and that no two clips are alike.
    void wavJederKlang()
    {
        QCOMPARE(SchaltertonNamen().size(), 10);
        QSet<QByteArray> verschieden;
        for (const QString &name : SchaltertonNamen()) {
            const QByteArray wav = SchaltertonWav(name);
            QVERIFY2(wav.size() > 44, qPrintable(name));
            QCOMPARE(wav.left(4), QByteArray("RIFF"));
            // The RIFF size field counts everything after itself, so it is the total size minus
            // the 4-byte tag and the 4-byte field.
            QCOMPARE(u32(wav, 4), quint32(wav.size() - 8));
            QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
            QCOMPARE(u16(wav, 20), quint16(1));  // PCM
            QCOMPARE(u16(wav, 22), quint16(1));  // mono
            const quint32 rate = u32(wav, 24);
            QCOMPARE(u16(wav, 34), quint16(16)); // bits
            QCOMPARE(wav.mid(36, 4), QByteArray("data"));
            const quint32 bytes = u32(wav, 40);
            QCOMPARE(bytes, quint32(wav.size() - 44));
            // Duration is data bytes / 2 bytes per mono 16-bit sample / sample rate; for example,
            // 8820 bytes at 22050 Hz gives 0.2 s, which is inside the allowed range.
            const double sekunden = double(bytes) / 2 / rate;
            QVERIFY2(sekunden > 0.05 && sekunden < 0.4, qPrintable(name));
            int spitze = 0;
            // Each sample is cast to qint16 so that negative values are read as signed before
            // taking the absolute peak.
            for (quint32 i = 0; i < bytes / 2; ++i)
                spitze = qMax(spitze, qAbs(int(qint16(u16(wav, 44 + int(i) * 2)))));
            QVERIFY2(spitze > 3000, qPrintable(name)); // audible
            QCOMPARE(SchaltertonWav(name), wav);      // the same clip every time
            verschieden.insert(wav);
        }
        // A set size of 10 proves that all ten clips differ byte for byte.
        QCOMPARE(verschieden.size(), 10);
        QCOMPARE(SchaltertonWav(QStringLiteral("unbekannt")), SchaltertonWav(QStringLiteral("abgebrochen")));
    }

    void nurWennEingeschaltet_data()
    {
        QTest::addColumn<QString>("gespeichert"); // "<fehlt>" = key missing
        QTest::addColumn<bool>("an");
        QTest::newRow("missing: default on") << "<fehlt>" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("empty is 0, not the default") << "" << false;
    }
    void nurWennEingeschaltet()
    {
        QFETCH(QString, gespeichert);
        QFETCH(bool, an);
        // Each data row gets its own database file named after its data tag, so values stored by
        // one row never reach another.
        SettingsStore store(km::test::homeDir() + QStringLiteral("/ton-%1.sqlite").arg(QTest::currentDataTag()));
        // The "<fehlt>" row writes nothing, so the key is truly absent; an empty string instead
        // counts as 0.
        if (gespeichert != QLatin1String("<fehlt>"))
            store.write(QStringLiteral("Optionen"), QStringLiteral("Schaltertöne"), gespeichert);
        QCOMPARE(SchaltertoeneAn(store), an);
    }
};

KM_TEST_MAIN(TestSchalterton)
#include "tst_schalterton.moc"
