// The settings file from the window's file menu: written with its
// questions, read back (the design follows), the shutdown-wipe switch and
// the complete wipe.

#include "testmain.h"
#include "form1umgebung.h"

#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "settings/einstellungsdatei.h"
#include "settings/optionen.h"
#include "settings/ui/designcontroller.h"

#include <QFile>

using namespace km;

namespace {

QString dateiText(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

} // namespace

class TestEinstellungsfenster : public QObject
{
    Q_OBJECT
private slots:
    void init() { QFile::remove(Einstellungsdatei()); }
    void speichernUndEinlesen();
    void spurenSchalterNein();
    void alleLoeschenBisSchrittZwei();
};

void TestEinstellungsfenster::speichernUndEinlesen()
{
    test::Form1Umgebung u;
    QVERIFY(optionSchreiben(u.store, QStringLiteral("Design"), QStringLiteral("7")));
    auto f = u.gestartet();
    QVERIFY(f);
    Befehlstabelle &t = f->befehle();
    for (const char *id : {ids::mnuEinstellungenEinlesen, ids::mnuEinstellungenSpeichern,
                           ids::mnuEinstellungenDateiExtern, ids::mnuAlleEinstellungenLoeschen})
        QVERIFY2(t.sichtbar(QString::fromLatin1(id)), id);

    u.fragenVergessen();
    u.dlg.antworte(Antwort::OK);        // write?
    u.dlg.antworte(Antwort::Abbrechen); // "Gespeichert in ..." - do not open it
    QVERIFY(t.ausfuehren(QString::fromLatin1(ids::mnuEinstellungenSpeichern)));
    QVERIFY(u.dlg.fragen().at(1).zeilen.contains(QStringLiteral("Gespeichert in")));
    QVERIFY(dateiText(Einstellungsdatei()).contains(QLatin1String("Optionen\tDesign\t7\r\n")));
    QVERIFY(u.shell.geoeffnet.isEmpty());

    // another design, then the file read back: the stored one returns and is applied
    QVERIFY(t.ausfuehren(t.tastenBefehl(QStringLiteral("Ctrl+F5"))));
    QCOMPARE(optionZahl(u.store, QStringLiteral("Design")), 8);
    u.fragenVergessen();
    u.dlg.antworte(Antwort::Ja); // the standard file
    u.dlg.antworte(Antwort::OK); // "... Programm-Einstellungen wurden aus der Datei eingelesen."
    QVERIFY(t.ausfuehren(QString::fromLatin1(ids::mnuEinstellungenEinlesen)));
    QCOMPARE(optionZahl(u.store, QStringLiteral("Design")), 7);
    QCOMPARE(f->findChild<DesignController *>()->angewandt(), 7);
}

void TestEinstellungsfenster::spurenSchalterNein()
{
    test::Form1Umgebung u;
    auto f = u.gestartet();
    QVERIFY(f);
    u.fragenVergessen();
    u.dlg.antworte(Antwort::Nein); // wipe at shutdown
    QVERIFY(f->befehle().ausfuehren(QString::fromLatin1(ids::mnuSpurenLoeschen)));
    QCOMPARE(u.dlg.fragen().first().titel, QStringLiteral("Kritzmappe3 - Einstellungen"));
    QVERIFY(optionSchalter(u.store, QStringLiteral("EinstellungenimPCbeimBeendenLoeschen")));
    QVERIFY(QFile::exists(Einstellungsdatei())); // written first, without questions
    QVERIFY(f->befehle().finde(QString::fromLatin1(ids::mnuSpurenLoeschen))->markiert());
    u.dlg.antworte(Antwort::Ja); // keep
    f->befehle().ausfuehren(QString::fromLatin1(ids::mnuSpurenLoeschen));
    QVERIFY(!optionSchalter(u.store, QStringLiteral("EinstellungenimPCbeimBeendenLoeschen")));
}

void TestEinstellungsfenster::alleLoeschenBisSchrittZwei()
{
    test::Form1Umgebung u;
    QVERIFY(optionSchreiben(u.store, QStringLiteral("Design"), QStringLiteral("9")));
    auto f = u.gestartet();
    QVERIFY(f);
    const QString merker = QDir(TempOrdner()).filePath(QStringLiteral("bleibt.txt"));
    QFile m(merker);
    QVERIFY(m.open(QIODevice::WriteOnly));
    m.close();
    u.fragenVergessen();
    u.dlg.antworte(Antwort::OK);        // go on
    u.dlg.antworte(Antwort::OK);        // delete every section
    u.dlg.antworte(Antwort::Abbrechen); // keep the work folder's files
    QVERIFY(f->befehle().ausfuehren(QString::fromLatin1(ids::mnuAlleEinstellungenLoeschen)));
    QCOMPARE(u.dlg.fragen().size(), 3);
    QCOMPARE(u.store.read(QStringLiteral("Optionen"), QStringLiteral("Design")), QString());
    QVERIFY(QFile::exists(merker));
    QFile::remove(merker);
}

KM_GUI_TEST_MAIN(TestEinstellungsfenster)
#include "tst_einstellungsfenster.moc"
