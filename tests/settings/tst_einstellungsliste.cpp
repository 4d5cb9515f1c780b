// The settings page's list: fill, change, delete marks, undo, search and
// saving back into the store.

#include "testmain.h"

#include "settings/einstellungsliste.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

using namespace km;

// Tests the settings list on its own, against a SettingsStore in a temporary folder. init() gives
// each test a new store holding four Optionen keys, one recent file and one key in a section that
// fill does not copy.
class TestEinstellungsliste : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Rebuilt on a new file before every test, so edits made by one test never reach the next.
    std::unique_ptr<SettingsStore> m_store;

    // Finds a row by the key it was filled with (schluesselAlt), which survives a delete; returns
    // -1 when absent.
    int zeileVon(const Einstellungsliste &l, const QString &schluessel)
    {
        for (int i = 0; i < l.anzahl(); ++i)
            if (l.zeile(i).schluesselAlt == schluessel)
                return i;
        return -1;
    }

private slots:
    void init()
    {
        // The counter makes each test's file name differ, e.g. s1.sqlite, then s2.sqlite.
        m_store = std::make_unique<SettingsStore>(m_dir.filePath(QStringLiteral("s%1.sqlite").arg(qrand_())));
        m_store->write(QStringLiteral("Optionen"), QStringLiteral("Design"), QStringLiteral("7"));
        // Arbeitsordner points to the existing temp folder and AlterOrdner to a subfolder that is
        // never made, so the two get different images when filled.
        m_store->write(QStringLiteral("Optionen"), QStringLiteral("Arbeitsordner"), m_dir.path() + QStringLiteral("/"));
        m_store->write(QStringLiteral("Optionen"), QStringLiteral("AlterOrdner"), m_dir.path() + QStringLiteral("/weg/"));
        m_store->write(QStringLiteral("Optionen"), QStringLiteral("Windowsdatei"), QStringLiteral("C:\\Briefe\\a.rtf"));
        m_store->write(QStringLiteral("Recent_Dateien"), QStringLiteral("1"), QStringLiteral("Brief an Anna"));
        m_store->write(QStringLiteral("Fremd"), QStringLiteral("x"), QStringLiteral("nicht kopiert"));
    }

    // Fill copies five rows. An existing folder and a plain value get no image, while a missing
    // folder and a backslash path get FRAGE. tag() joins the lower-case section, the key and the
    // value with dots.
    void fuellenMitPfadpruefung()
    {
        Einstellungsliste l;
        l.fuellen(*m_store);
        QCOMPARE(l.anzahl(), 5); // the foreign section is no copied section
        QCOMPARE(l.zeile(zeileVon(l, QStringLiteral("Design"))).bild, QString());
        QCOMPARE(l.zeile(zeileVon(l, QStringLiteral("Arbeitsordner"))).bild, QString());
        QCOMPARE(l.zeile(zeileVon(l, QStringLiteral("AlterOrdner"))).bild, QStringLiteral("FRAGE"));
        QCOMPARE(l.zeile(zeileVon(l, QStringLiteral("Windowsdatei"))).bild, QStringLiteral("FRAGE"));
        QCOMPARE(l.zeile(zeileVon(l, QStringLiteral("Design"))).tag(), QStringLiteral("optionen.Design.7"));
        QVERIFY(!l.geaendert());
    }

    // PfadPruefen alone gives other images than fill: HAKEN for an existing folder and FRAGEROT
    // for a missing one. A plain number gets neither image nor tooltip.
    void pfadPruefen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bild");
        QTest::addColumn<QString>("tooltip");
        const QString d = QDir::tempPath();
        QTest::newRow("no path") << "12632319" << "" << "";
        QTest::newRow("folder there") << d + "/" << "HAKEN" << "Dieser Ordner-Name existiert";
        QTest::newRow("folder missing") << d + "/gibtsnicht_km3/" << "FRAGEROT"
                                        << "Dieser Ordner-Name existiert so nicht. Umbenannt, verschoben, gelöscht?";
        QTest::newRow("file missing") << d + "/gibtsnicht_km3.rtf" << "FRAGEROT"
                                      << "Dieser Datei-Name existiert so nicht. Umbenannt, verschoben, gelöscht?";
        // A backslash path ending in a backslash counts as a folder, and here it does not exist.
        QTest::newRow("old platform folder") << "C:\\Briefe\\" << "FRAGEROT"
                                             << "Dieser Ordner-Name existiert so nicht. Umbenannt, verschoben, gelöscht?";
    }
    void pfadPruefen()
    {
        QFETCH(QString, text);
        QFETCH(QString, bild);
        QFETCH(QString, tooltip);
        const Pfadpruefung p = PfadPruefen(text);
        QCOMPARE(p.bild, bild);
        QCOMPARE(p.tooltip, tooltip);
    }

    // aendern applies only when the section and key given match the row. A different key returns
    // false and leaves the list unchanged. Saving writes the value, marks the row HAKEN and clears
    // geaendert.
    void aendernNurAufDerGezeigtenZeile()
    {
        Einstellungsliste l;
        l.fuellen(*m_store);
        const int i = zeileVon(l, QStringLiteral("Design"));
        QVERIFY(!l.aendern(i, QStringLiteral("Optionen"), QStringLiteral("Anderes"), QStringLiteral("3")));
        QVERIFY(!l.geaendert());
        QVERIFY(l.aendern(i, QStringLiteral("Optionen"), QStringLiteral("Design"), QStringLiteral("3")));
        QCOMPARE(l.zeile(i).bild, QStringLiteral("UMBENANNT"));
        QVERIFY(l.geaendert());
        QCOMPARE(m_store->read(QStringLiteral("Optionen"), QStringLiteral("Design")), QStringLiteral("7")); // not yet saved
        l.speichern(*m_store);
        QCOMPARE(m_store->read(QStringLiteral("Optionen"), QStringLiteral("Design")), QStringLiteral("3"));
        QCOMPARE(l.zeile(i).bild, QStringLiteral("HAKEN"));
        QVERIFY(!l.geaendert());
    }

    // Deleting a selected row empties its schluessel and marks it GELOESCHT. Saving then removes
    // that key from the store and leaves the other keys as they were.
    void loeschenUndSpeichernEntferntDenSchluessel()
    {
        Einstellungsliste l;
        l.fuellen(*m_store);
        l.auswaehlen(zeileVon(l, QStringLiteral("1")), true);
        // loeschenZeilen lists the selected rows as "key = value", and loeschen returns how many
        // rows it marked.
        QCOMPARE(l.loeschenZeilen(), QStringList{QStringLiteral("1 = Brief an Anna")});
        QCOMPARE(l.loeschen(), 1);
        const Einstellungszeile &z = l.zeile(zeileVon(l, QStringLiteral("1")));
        QCOMPARE(z.schluessel, QString());
        QCOMPARE(z.bild, QStringLiteral("GELOESCHT"));
        l.speichern(*m_store);
        QVERIFY(!m_store->contains(QStringLiteral("Recent_Dateien"), QStringLiteral("1")));
        QCOMPARE(m_store->read(QStringLiteral("Optionen"), QStringLiteral("Design")), QStringLiteral("7"));
    }

    // rueckgaengig returns the number of rows it put back: 0 before any change, 2 after one delete
    // and one change. The deleted row regains its key with the UNDO image, the changed row its old
    // value 7, and untouched rows keep no image.
    void rueckgaengigVorDemSpeichern()
    {
        Einstellungsliste l;
        l.fuellen(*m_store);
        QCOMPARE(l.rueckgaengig(), 0); // "Keine Veränderung gefunden"
        l.auswaehlen(zeileVon(l, QStringLiteral("1")), true);
        l.loeschen();
        const int d = zeileVon(l, QStringLiteral("Design"));
        l.aendern(d, QStringLiteral("Optionen"), QStringLiteral("Design"), QStringLiteral("2"));
        QCOMPARE(l.rueckgaengig(), 2);
        QCOMPARE(l.zeile(zeileVon(l, QStringLiteral("1"))).schluessel, QStringLiteral("1"));
        QCOMPARE(l.zeile(zeileVon(l, QStringLiteral("1"))).bild, QStringLiteral("UNDO"));
        QCOMPARE(l.zeile(d).wert, QStringLiteral("7"));
        QCOMPARE(l.zeile(zeileVon(l, QStringLiteral("Arbeitsordner"))).bild, QString());
        QVERIFY(!l.geaendert());
        l.speichern(*m_store);
        // After undo, saving keeps the recent file in the store.
        QVERIFY(m_store->contains(QStringLiteral("Recent_Dateien"), QStringLiteral("1")));
    }

    // suchen ignores letter case and selects every matching row (two here), marking them
    // ICONLEDGRUEN and the others ICONMINUS. Calling it again from the last hit moves to the next
    // hit and wraps back to the first. No match returns -1 and empties the selection.
    void suchenWandertDurchDieTreffer()
    {
        Einstellungsliste l;
        l.fuellen(*m_store);
        const int erster = l.suchen(QStringLiteral("ORDNER"), 0);
        QCOMPARE(l.zeile(erster).schluessel, QStringLiteral("Arbeitsordner"));
        QCOMPARE(l.auswahl().size(), 2);
        QCOMPARE(l.zeile(zeileVon(l, QStringLiteral("Design"))).bild, QStringLiteral("ICONMINUS"));
        QCOMPARE(l.zeile(erster).bild, QStringLiteral("ICONLEDGRUEN"));
        const int zweiter = l.suchen(QStringLiteral("ordner"), erster);
        QCOMPARE(l.zeile(zweiter).schluessel, QStringLiteral("AlterOrdner"));
        QCOMPARE(l.suchen(QStringLiteral("ordner"), zweiter), erster); // back to the first hit
        QCOMPARE(l.suchen(QStringLiteral("gibt es nicht"), 0), -1);
        QVERIFY(l.auswahl().isEmpty());
    }

    // Forty more 40-character entries make the removal list long enough to be cut. The last kept
    // line ends in "...", then come a "..." line and an empty line, and the joined text is 800 + 8
    // characters long.
    void langeLoeschlisteWirdGekuerzt()
    {
        for (int i = 0; i < 40; ++i)
            m_store->write(QStringLiteral("Recent_Dateien"), QString::number(100 + i), QString(40, QLatin1Char('x')));
        Einstellungsliste l;
        l.fuellen(*m_store);
        for (int i = 0; i < l.anzahl(); ++i)
            l.auswaehlen(i, true);
        const QStringList z = l.loeschenZeilen();
        QVERIFY(z.at(z.size() - 3).endsWith(QLatin1String("...")));
        QCOMPARE(z.mid(z.size() - 2), (QStringList{QStringLiteral("..."), QString()}));
        QCOMPARE(z.join(QLatin1Char('\n')).size(), 800 + 8);
        // Cutting changes only the question text; loeschen still marks every selected row.
        QCOMPARE(l.loeschen(), l.anzahl());
    }

    // The removal question puts the listed rows first, then the count and the hints, with OK and
    // Abbrechen. The save question starts with Verändert or Unverändert depending on its argument.
    void fragen()
    {
        const Frage f = ZeilenLoeschenFrage({QStringLiteral("1 = Brief")}, 1);
        QCOMPARE(f.titel, QStringLiteral("Kritzmappe3 - Entfernen"));
        QCOMPARE(f.zeilen, (QStringList{QStringLiteral("1 = Brief"), QString(), QStringLiteral("Diese 1 Zeile(n) entfernen?"),
                                        QStringLiteral("(Dateien bleiben unberührt)"), QString(),
                                        QStringLiteral("Tipp: Mit zusätzlich gedrückter Strg-Taste auswählen.")}));
        QCOMPARE(f.knoepfe, Knoepfe::OKAbbrechen);
        QCOMPARE(ListeSpeichernFrage(true).zeilen.first(), QStringLiteral("Verändert"));
        QCOMPARE(ListeSpeichernFrage(false).zeilen.first(), QStringLiteral("Unverändert"));
    }

private:
    // Counts up from 1 across the whole run, one step per call.
    static int qrand_()
    {
        static int n = 0;
        return ++n;
    }
};

KM_TEST_MAIN(TestEinstellungsliste)
#include "tst_einstellungsliste.moc"
