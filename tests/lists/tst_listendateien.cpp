// The list page's flows without a window: finding a vanished file again
// and deleting the files of selected rows, with scripted answers and a
// shell that only records the trash.

#include "testmain.h"

#include "lists/listendateisuche.h"
#include "lists/listendienste.h"
#include "lists/listenloeschen.h"
#include "lists/listenseite.h"
#include "lists/merkliste.h"
#include "platform/dialogeskript.h"
#include "platform/shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace km;

namespace {

class PapierkorbProtokoll : public Shell
{
public:
    QStringList weg;
    Ergebnis<> inPapierkorb(const QString &pfad) override
    {
        weg << pfad;
        QFile::remove(pfad);
        return {};
    }
};

} // namespace

class TestListendateien : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void suchen_data();
    void suchen();
    void loeschen_data();
    void loeschen();

private:
    QString datei(const QString &name);
    // The memo file with these paths, read into the model.
    void liste(const QStringList &pfade);
    Listendienste dienste();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedDialoge> m_dlg;
    PapierkorbProtokoll m_shell;
    ListenSeite m_modell;
    QStringList m_toene;
    QString m_merkdatei;
};

void TestListendateien::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_dlg = std::make_unique<ScriptedDialoge>();
    m_dlg->setUnerwartetHandler([](const QString &t) { QTest::qFail(qPrintable(t), __FILE__, __LINE__); });
    m_shell.weg.clear();
    m_toene.clear();
    m_merkdatei = m_dir->filePath(QStringLiteral("Merkliste.txt"));
}

void TestListendateien::cleanup()
{
    QCOMPARE(m_dlg->offeneAntworten(), 0);
}

QString TestListendateien::datei(const QString &name)
{
    const QString pfad = m_dir->filePath(name);
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write("{\\rtf1 x}") < 0)
        QTest::qFail("nicht geschrieben", __FILE__, __LINE__);
    return pfad;
}

void TestListendateien::liste(const QStringList &pfade)
{
    QFile f(m_merkdatei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(MerklisteText(pfade, QDateTime(QDate(2026, 3, 10), QTime(9, 30))));
    f.close();
    m_modell.laden(MerklisteLesen(m_merkdatei), {}, {});
    QCOMPARE(m_modell.rowCount(), pfade.size());
    // The information columns tell which files exist ("Gefunden").
    QVERIFY(m_modell.infoFuellen(QDate(2026, 3, 10)));
}

Listendienste TestListendateien::dienste()
{
    Listendienste d{*m_dlg, m_shell, m_merkdatei};
    d.ton = [this](const QString &t) { m_toene << t; };
    d.fortschritt = [](int) {};
    d.wartetitel = [](const QString &) {};
    d.fehler = [](const QString &t, const QString &) { QTest::qFail(qPrintable(t), __FILE__, __LINE__); };
    d.ordnersuche = [](const QString &) { return false; };
    // The second "drive" is a folder of the test.
    d.wurzeln = [this] { return QStringList{m_dir->filePath(QStringLiteral("laufwerk"))}; };
    return d;
}

void TestListendateien::suchen_data()
{
    QTest::addColumn<bool>("vorhanden");    // the file lies on the second drive
    QTest::addColumn<int>("eintragen");     // answer to "Ersatz in die Liste eintragen?"
    QTest::addColumn<bool>("ersetzt");
    QTest::newRow("gefunden, eingetragen") << true << int(Antwort::OK) << true;
    QTest::newRow("gefunden, nicht eingetragen") << true << int(Antwort::Abbrechen) << false;
    QTest::newRow("nirgends") << false << -1 << false;
}

// Not in its old folder: the drives are searched; the first find is
// offered, and the row takes the new path only when the user agrees.
void TestListendateien::suchen()
{
    QFETCH(bool, vorhanden);
    QFETCH(int, eintragen);
    QFETCH(bool, ersetzt);
    QDir().mkpath(m_dir->filePath(QStringLiteral("alt")));
    QDir().mkpath(m_dir->filePath(QStringLiteral("laufwerk")));
    const QString alt = m_dir->filePath(QStringLiteral("alt/notiz.rtf"));
    const QString neu = vorhanden ? datei(QStringLiteral("laufwerk/ablage/notiz.rtf")) : QString();
    liste({alt});
    m_dlg->antworte(Antwort::Nein);        // "Nein = Datei suchen  (alternativ)"
    if (vorhanden) {
        m_dlg->antworte(Antwort::Nein);    // "Gefunden in: ... Weiter suchen?"
        m_dlg->antworte(Antwort(eintragen));
    } else {
        m_dlg->antworte(Antwort::OK);      // "Datei nicht gefunden."
    }

    const int zeile = ListenDateiSuchen(m_modell, 0, dienste());
    QCOMPARE(zeile, ersetzt ? 0 : -1);
    QCOMPARE(m_modell.zeile(0).pfad, ersetzt ? neu : alt);
    QCOMPARE(m_modell.bearbeitet(), ersetzt);
    if (vorhanden) {
        QCOMPARE(m_dlg->fragen().at(1).zeilen.value(3), neu);
        QCOMPARE(m_dlg->letzteFrage().titel, QStringLiteral("Kritzmappe3 - Suchergebnis eintragen"));
    } else {
        QCOMPARE(m_dlg->letzteFrage().zeilen.last(), QStringLiteral("Datei nicht gefunden."));
    }
    QCOMPARE(m_toene.value(0), vorhanden ? QStringLiteral("blubb") : QStringLiteral("abgebrochen"));
}

void TestListendateien::loeschen_data()
{
    QTest::addColumn<QString>("gewaehlt");   // "vorhanden", "fehlt", "Merkliste"
    QTest::addColumn<QList<int>>("antworten");
    QTest::addColumn<int>("ausgang");
    QTest::newRow("vorhandene Datei") << QStringLiteral("vorhanden") << QList<int>{int(Antwort::OK)} << int(Loeschausgang::Geloescht);
    QTest::newRow("vorhandene Datei, Abbrechen") << QStringLiteral("vorhanden") << QList<int>{int(Antwort::Abbrechen)}
                                                 << int(Loeschausgang::Abgebrochen);
    QTest::newRow("nur eine fehlende") << QStringLiteral("fehlt") << QList<int>{int(Antwort::OK)} << int(Loeschausgang::KeineDateien);
    QTest::newRow("die Merkliste selbst: Warnung") << QStringLiteral("Merkliste") << QList<int>{int(Antwort::Abbrechen)}
                                                   << int(Loeschausgang::Abgebrochen);
}

// Only rows with an existing file go into the trash, after a question;
// the memo file itself needs a warning first.
void TestListendateien::loeschen()
{
    QFETCH(QString, gewaehlt);
    QFETCH(QList<int>, antworten);
    QFETCH(int, ausgang);
    const QString da = datei(QStringLiteral("da.rtf"));
    const QString fehlt = m_dir->filePath(QStringLiteral("fehlt.rtf"));
    liste({da, fehlt, m_merkdatei});
    const QString pfad = gewaehlt == QLatin1String("vorhanden") ? da : gewaehlt == QLatin1String("fehlt") ? fehlt : m_merkdatei;
    for (int a : antworten)
        m_dlg->antworte(Antwort(a));

    const int zeile = m_modell.zeileVon(pfad);
    QCOMPARE(int(ListenDateienLoeschen(m_modell, {zeile}, dienste())), ausgang);
    const bool geloescht = ausgang == int(Loeschausgang::Geloescht);
    QCOMPARE(m_shell.weg, geloescht ? QStringList{da} : QStringList());
    QCOMPARE(QFile::exists(pfad), !geloescht && gewaehlt != QLatin1String("fehlt"));
    QCOMPARE(m_modell.zeile(zeile).symbol == QLatin1String("PAPIERKORB"), geloescht);
    QCOMPARE(m_modell.bearbeitet(), geloescht);
    if (gewaehlt == QLatin1String("fehlt"))
        QCOMPARE(m_dlg->letzteFrage().zeilen.value(1), QStringLiteral("vorhandene Dateien = 0"));
    if (gewaehlt == QLatin1String("Merkliste"))
        QCOMPARE(m_dlg->letzteFrage().symbol, Symbol::Warnung);
}

KM_TEST_MAIN(TestListendateien)
#include "tst_listendateien.moc"
