// The helper programs: the stored list's compaction, the chooser's rows,
// the F7 fallbacks, and in the window: F7, the chooser for the picture
// program, its OK, and the "Öffnen mit..." entries for the document.

#include "testmain.h"
#include "form1umgebung.h"

#include "accessories/hilfsprogramm.h"
#include "accessories/ui/hilfsprogrammcontroller.h"
#include "accessories/ui/hilfsprogrammfenster.h"
#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "output/ui/druckcontroller.h"
#include "settings/storedlist.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTreeWidget>

using namespace km;

namespace {

const QString kListe = QString::fromLatin1(kHilfsprogrammListe);
const QString kOpt = QStringLiteral("Optionen");

// An executable file in the test's home.
QString programm(const QString &name)
{
    const QString pfad = test::homeDir() + QStringLiteral("/bin/") + name;
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write("#!/bin/sh\n");
    f.close();
    QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return pfad;
}

int zeileMit(QTreeWidget *l, const QString &pfad)
{
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (l->topLevelItem(i)->text(1) == pfad)
            return i;
    return -1;
}

} // namespace

class TestHilfsprogramm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Only our own programs are "installed".
        qputenv("PATH", (test::homeDir() + QStringLiteral("/bin")).toUtf8());
    }

    // 21 different entries keep the first 20; repeats (any letter case) and
    // empty values go.
    void kompaktieren()
    {
        SettingsStore store(test::homeDir() + QStringLiteral("/k.sqlite"));
        for (int i = 0; i <= 20; ++i)
            store.write(kListe, StoredList::schluessel(i), QStringLiteral("/p/prog%1").arg(i));
        QVERIFY(HilfsprogrammListeKompaktieren(store).ok());
        const QList<SettingsStore::Pair> l = store.list(kListe);
        QCOMPARE(l.size(), 20);
        QCOMPARE(l.first(), qMakePair(QStringLiteral("Recent01"), QStringLiteral("/p/prog0")));
        QCOMPARE(l.last(), qMakePair(QStringLiteral("Recent20"), QStringLiteral("/p/prog19")));
        store.removeSection(kListe);
        store.write(kListe, QStringLiteral("Recent03"), QStringLiteral("/p/B"));
        store.write(kListe, QStringLiteral("Recent01"), QStringLiteral("/p/a"));
        store.write(kListe, QStringLiteral("Recent02"), QString());
        store.write(kListe, QStringLiteral("Recent04"), QStringLiteral("/P/A"));
        QVERIFY(HilfsprogrammListeKompaktieren(store).ok());
        QCOMPARE(StoredList(store, kListe).lesen(20), (QStringList{QStringLiteral("/p/a"), QStringLiteral("/p/B")}));
        // Only existing programs are remembered, at the top.
        QCOMPARE(HilfsprogrammMerken(store, QStringLiteral("/gibt/es/nicht")).wertOder(true), false);
        const QString neu = programm(QStringLiteral("werkzeug"));
        QVERIFY(HilfsprogrammMerken(store, neu).wertOder(false));
        QCOMPARE(store.read(kListe, QStringLiteral("Recent01")), neu);
    }

    // Each program once (a built-in path repeated in other letter case),
    // the stored ones blue, the current one ticked, the command rows last.
    void zeilen()
    {
        SettingsStore store(test::homeDir() + QStringLiteral("/z.sqlite"));
        const QString eigenes = programm(QStringLiteral("mein werkzeug"));
        const QStringList vorgaben = HilfsprogrammVorgaben();
        QCOMPARE(vorgaben.size(), 12);
        QCOMPARE(vorgaben.first(), QStringLiteral("/opt/quadrafix/quadrafix"));
        store.write(kListe, QStringLiteral("Recent00"), QStringLiteral("/nicht/aus/dem/schlitz"));
        store.write(kListe, QStringLiteral("Recent01"), vorgaben.first().toUpper());
        store.write(kListe, QStringLiteral("Recent02"), eigenes);
        store.write(kListe, QStringLiteral("Recent03"), QStringLiteral("/ohne/name/"));
        store.write(kOpt, QStringLiteral("HilfsprogrammBild"), eigenes);
        const QList<HilfsprogrammZeile> z = HilfsprogrammZeilen(store, QStringLiteral("HilfsprogrammBild"));
        QCOMPARE(z.size(), 12 + 1 + 3);
        QCOMPARE(z.at(0).text, QStringLiteral("1. quadrafix"));
        QVERIFY(!z.at(0).vorhanden);
        const HilfsprogrammZeile &e = z.at(12);
        QCOMPARE(e.text, QStringLiteral("13. mein werkzeug"));
        QVERIFY(e.ausListe && e.vorhanden && e.aktuell);
        QCOMPARE(z.at(13).text, QStringLiteral("Anderes Programm..."));
        QCOMPARE(z.at(14).text, QStringLiteral("Anderes Programm...2.Alternativversion"));
        QCOMPARE(z.at(15).pfad, QStringLiteral("Löschen..."));
        // The other key: not the current program.
        QVERIFY(!HilfsprogrammZeilen(store, QString()).at(12).aktuell);
    }

    // F7 without a valid program: the screen-capture tool, then the small
    // word processor, then the text editor, whichever exists first.
    void startErsatz()
    {
        SettingsStore store(test::homeDir() + QStringLiteral("/s.sqlite"));
        store.write(kOpt, QStringLiteral("Hilfsprogramm"), QStringLiteral("/weg/prog"));
        QCOMPARE(HilfsprogrammFuerStart(store), QStringLiteral("/weg/prog"));
        const QString editor = programm(QStringLiteral("gedit"));
        QCOMPARE(HilfsprogrammFuerStart(store), editor);
        const QString schreiber = programm(QStringLiteral("abiword"));
        QCOMPARE(HilfsprogrammFuerStart(store), schreiber);
        const QString foto = programm(QStringLiteral("spectacle"));
        QCOMPARE(HilfsprogrammFuerStart(store), foto);
        store.write(kOpt, QStringLiteral("Hilfsprogramm"), editor);
        QCOMPARE(HilfsprogrammFuerStart(store), editor);
        for (const QString &p : {editor, schreiber, foto})
            QFile::remove(p);
    }

    void fensterUndMenue()
    {
        test::Form1Umgebung u;
        auto f = u.gestartet();
        QVERIFY(f);
        auto *c = f->findChild<HilfsprogrammController *>();
        QVERIFY(c);
        const QString werkzeug = programm(QStringLiteral("werkzeug"));
        u.store.write(kOpt, QStringLiteral("Hilfsprogramm"), werkzeug);

        // F7 / toolbar word: started without a file, no shell.
        QVERIFY(f->befehle().sichtbar(QString::fromLatin1(ids::mnuHilfsprogrammStarten)));
        QCOMPARE(f->befehle().aktuellerText(QString::fromLatin1(ids::mnuHilfsprogrammStarten)),
                 QStringLiteral("Hilfsprogramm starten...  werkzeug"));
        QCOMPARE(f->befehle().finde(QString::fromLatin1(ids::mnuHilfsprogrammStarten))->taste, QStringLiteral("F7"));
        QVERIFY(f->befehle().ausfuehren(QString::fromLatin1(ids::Hilfsprogramm)));
        QCOMPARE(u.shell.gestartet, QStringList{werkzeug + QLatin1Char(' ')});

        // The chooser for the picture program.
        QVERIFY(f->befehle().ausfuehren(QString::fromLatin1(ids::mnuBildProgrammWaehlen)));
        HilfsprogrammFenster *w = c->waehler();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Hilfsprogramm wählen... - Kritzmappe3"));
        QCOMPARE(w->schluessel(), QStringLiteral("HilfsprogrammBild"));
        QTreeWidget *l = w->liste();
        QCOMPARE(l->headerItem()->text(0), QStringLiteral("Programme"));
        QCOMPARE(l->topLevelItem(0)->text(1), QStringLiteral("/opt/quadrafix/quadrafix"));
        QCOMPARE(HilfsprogrammFenster::symbolName(l->topLevelItem(0)), QStringLiteral("FRAGEGRAU"));
        // "Anderes Programm...": the program dialog; the choice is a new, selected row.
        u.dlg.dateiAntwort(werkzeug);
        w->zeileKlicken(l->topLevelItemCount() - 3);
        QCOMPARE(u.dlg.protokoll().last().titel, QStringLiteral("Ein Programm (*.exe) auswählen..."));
        QCOMPARE(l->currentItem()->text(1), werkzeug);
        QCOMPARE(HilfsprogrammFenster::symbolName(l->currentItem()), QStringLiteral("HAKEN"));
        QCOMPARE(w->info()->text(), QStringLiteral("werkzeug"));
        QCOMPARE(u.store.read(kListe, QStringLiteral("Recent01")), werkzeug);
        // OK on a command row closes without a change.
        l->setCurrentItem(l->topLevelItem(l->topLevelItemCount() - 2));
        w->bestaetigen();
        QCOMPARE(u.store.read(kOpt, QStringLiteral("HilfsprogrammBild"), QStringLiteral("mspaint")), QStringLiteral("mspaint"));
        // Built anew, the stored program is listed (blue), chosen and kept by OK.
        w->oeffnen(QStringLiteral("HilfsprogrammBild"));
        const int zeile = zeileMit(l, werkzeug);
        QVERIFY(zeile >= 12);
        w->zeileKlicken(zeile);
        QCOMPARE(HilfsprogrammFenster::symbolName(l->topLevelItem(zeile)), QStringLiteral("HAKEN"));
        w->testen();
        QCOMPARE(u.shell.gestartet.last(), werkzeug + QLatin1Char(' '));
        w->bestaetigen();
        QVERIFY(!w->isVisible());
        QCOMPARE(u.store.read(kOpt, QStringLiteral("HilfsprogrammBild")), werkzeug);
        // Ctrl+1: the window photo of the chooser.
        w->oeffnen(QString());
        auto *druck = f->findChild<DruckController *>();
        QVERIFY(druck);
        QTest::keyClick(w, Qt::Key_1, Qt::ControlModifier);
        QVERIFY(!druck->letztesFoto().isEmpty());
        QCOMPARE(u.shell.geoeffnet.last(), druck->letztesFoto());
        // "Test" on a missing program: the note.
        w->zeileKlicken(0);
        u.dlg.antworte(Antwort::OK);
        w->testen();
        QCOMPARE(u.dlg.letzteFrage().zeilen, QStringList{QStringLiteral("Ein existierendes Programm auswählen.")});
        w->close();

        // "Öffnen mit..." for the document.
        const QString doc = u.datei(QStringLiteral("Brief mit $ und \"x\".rtf"), "{\\rtf1 x}");
        f->setBuch(doc);
        u.shell.geoeffnet.clear();
        QVERIFY(f->befehle().ausfuehren(QString::fromLatin1(ids::mnuOeffnenMitX0)));
        QCOMPARE(u.shell.auswahl, QStringList{doc});
        QVERIFY(f->befehle().ausfuehren(QString::fromLatin1(ids::mnuOeffnenMitX3)));
        QCOMPARE(u.shell.geoeffnet, QStringList{QStringLiteral("text/rtf ") + doc});
        const QString schreiber = programm(QStringLiteral("abiword"));
        QVERIFY(f->befehle().ausfuehren(QString::fromLatin1(ids::mnuOeffnenMitX1)));
        QCOMPARE(u.shell.gestartet.last(), schreiber + QLatin1Char(' ') + doc);
        QCOMPARE(u.dlg.offeneAntworten(), 0);
    }
};

KM_GUI_TEST_MAIN(TestHilfsprogramm)
#include "tst_hilfsprogramm.moc"
