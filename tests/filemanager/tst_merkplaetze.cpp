// What the file manager remembers besides its folder lists: the filter
// list beside a filter field, the folder pairs in numbered places and the
// caption of the helper program.

#include "testmain.h"

#include "filemanager/filterliste.h"
#include "filemanager/hilfsprogrammab.h"
#include "filemanager/ordnerauswahl.h"
#include "filemanager/ordnermerker.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QTemporaryDir>

using namespace km;

// Qt Test runs each private slot of this class as its own test case; each slot that needs settings
// builds its own temporary store, so no stored value carries over from one slot to the next.
class TestMerkplaetze : public QObject
{
    Q_OBJECT
private slots:
    // Builds the filter dropdown from a remembered-filters section and a used-filters section and
    // checks which stored values survive. Traced from the expected list: rows 1 to 5 are fixed,
    // including "*.pdf;*.zip" and "*.j*pg". Memory rows follow "Aktuellen Filter merken..." even
    // when they equal a fixed row. A used value is dropped when it equals, ignoring case, a fixed
    // row, a memory row or an earlier used value, so of the used values only "brief" remains.
    void filterliste()
    {
        QTemporaryDir dir;
        SettingsStore s(dir.filePath(QStringLiteral("k.sqlite")));
        const QString merker = QStringLiteral("Recent_FilterMerkerDIRizadedu");
        const QString benutzt = QStringLiteral("Recent_FilterDIRizadedu");
        s.write(merker, QStringLiteral("Recent01"), QStringLiteral("*.pdf;*.zip")); // listed although a fixed row
        s.write(merker, QStringLiteral("Recent02"), QStringLiteral("urlaub"));
        // The Recent00 entry "slot" does not appear among the expected rows, although it is stored
        // in the used section.
        s.write(benutzt, QStringLiteral("Recent00"), QStringLiteral("slot"));
        s.write(benutzt, QStringLiteral("Recent01"), QStringLiteral("*.J*PG"));   // equals a fixed row
        s.write(benutzt, QStringLiteral("Recent02"), QStringLiteral("URLAUB"));   // equals a memory value
        s.write(benutzt, QStringLiteral("Recent03"), QStringLiteral("brief"));
        // Differs from Recent03 only in case, so it is dropped as a duplicate.
        s.write(benutzt, QStringLiteral("Recent04"), QStringLiteral("Brief"));
        const QList<Filterzeile> z = FilterlistenZeilen(s, 20);
        QStringList texte;
        for (const Filterzeile &r : z)
            texte << r.text;
        // Index map for the checks below: 0 is cancel, 1 to 5 are the fixed filters, 6 is the
        // remember command, 7 and 8 are memory rows, 9 opens the memory list, 10 is "brief", 11
        // opens the used list, and 12 is the closing cancel row.
        QCOMPARE(texte, (QStringList{"[Abbrechen]", "*.*;(Alle Dateien,  Leerzeichen=*)",
                                     "*.bmp;*.g*f;*.ico;*.j*pg;*.png;(Einige Bildformate)", "*.txt;*.rtf;*.doc;(Einige Textformate)",
                                     "*.pdf;*.zip", "*.j*pg", "Aktuellen Filter merken...", "*.pdf;*.zip", "urlaub",
                                     "Öffnen-Liste...", "brief", "Öffnen-Liste...", "[Abbrechen]"}));
        // Memory and used rows carry their section name in abschnitt, so a chosen row knows which
        // stored list it came from.
        QCOMPARE(z.at(8).art, Filterzeile::Merker);
        QCOMPARE(z.at(8).abschnitt, merker);
        QCOMPARE(z.at(10).art, Filterzeile::Benutzt);
        // The "Öffnen-Liste..." row after the used rows names the section it opens.
        QCOMPARE(z.at(11).abschnitt, benutzt);
        // The two cancel rows differ: only the last is bold, and the first has an empty section.
        QCOMPARE(z.last().art, Filterzeile::Fett);
        QVERIFY(z.first().abschnitt.isEmpty());

        // Each row text is wrapped in '@' on both sides, so neighbouring rows meet as "@@"; the
        // first row "[Abbrechen]" becomes "@[Abbrechen]@".
        const QString tag = FilterlistenTag(z);
        QVERIFY(tag.startsWith(QStringLiteral("@[Abbrechen]@@*.*;(Alle Dateien,  Leerzeichen=*)@")));
        // The lookup ignores case and needs the whole text between two '@'. "BRIEF" matches
        // "@brief@", so nothing needs remembering. "brie" is only part of that text, so it does
        // need remembering.
        QVERIFY(!FilterMerkenNoetig(tag, QStringLiteral("BRIEF")));
        QVERIFY(FilterMerkenNoetig(tag, QStringLiteral("brie")));
    }

    // Memory place n stores its two folders under keys Recent(2n-1) and Recent(2n) of
    // Recent_OrdnerMerkerAB. Place 2 therefore uses Recent03 and Recent04, as checked here.
    void ordnerpaare()
    {
        QTemporaryDir dir;
        SettingsStore s(dir.filePath(QStringLiteral("k.sqlite")));
        OrdnerMerkerSpeichern(s, 2, {QStringLiteral("/home/u/Bilder/"), QStringLiteral("/media/stick/Fotos/")});
        QCOMPARE(s.read(QStringLiteral("Recent_OrdnerMerkerAB"), QStringLiteral("Recent03")), QStringLiteral("/home/u/Bilder/"));
        QCOMPARE(s.read(QStringLiteral("Recent_OrdnerMerkerAB"), QStringLiteral("Recent04")), QStringLiteral("/media/stick/Fotos/"));
        const Ordnerpaar p = OrdnerMerkerLesen(s, 2);
        // The caption puts the last folder name of each path before the tab and both full paths
        // after it.
        QCOMPARE(OrdnerMerkerBeschriftung(2, p),
                 QStringLiteral("M2   Bilder + Fotos\t/home/u/Bilder/ + /media/stick/Fotos/"));
        QCOMPARE(MerkenInBeschriftung(2, p),
                 QStringLiteral("2. Merken in M2... Bilder + Fotos\t/home/u/Bilder/ + /media/stick/Fotos/"));
        // The hint names only the first folder, by its last folder name; an unused place reads
        // "noch Leer" instead.
        QCOMPARE(MerkplatzHinweis(2, p.ordner1), QStringLiteral("M2: Bilder?"));
        QCOMPARE(MerkplatzHinweis(1, OrdnerMerkerLesen(s, 1).ordner1), QStringLiteral("M1: noch Leer?"));
        OrdnerMerkerLoeschen(s, 2);
        QVERIFY(OrdnerMerkerLesen(s, 2).ordner1.isEmpty());
        // Deleting place 2 removes both of its keys; the section then lists nothing, since place 1
        // was never written.
        QVERIFY(s.list(QStringLiteral("Recent_OrdnerMerkerAB")).isEmpty());
    }

    // Builds pane 2's folder dropdown from the pane lists, the memory places, the recent files and
    // the recent folders. Traced: Recent00 of Recent_OrdnerAB1 is skipped. The upper-cased Bilder
    // in pane 2's list is dropped, while the memory place still shows Bilder. The folder of the
    // recent file brief.rtf appears as Texte, with the symbol given for its path in the last
    // argument. The missing folder "weg" is grey with a red question mark.
    void ordnerliste()
    {
        QTemporaryDir dir;
        SettingsStore s(dir.filePath(QStringLiteral("k.sqlite")));
        const QString bilder = dir.filePath(QStringLiteral("Bilder/"));
        const QString texte = dir.filePath(QStringLiteral("Texte/"));
        QDir().mkpath(bilder);
        QDir().mkpath(texte);
        s.write(QStringLiteral("Recent_OrdnerAB1"), QStringLiteral("Recent00"), QStringLiteral("/nicht/gezeigt/"));
        s.write(QStringLiteral("Recent_OrdnerAB1"), QStringLiteral("Recent01"), bilder);
        s.write(QStringLiteral("Recent_OrdnerAB1b"), QStringLiteral("Recent01"), texte);
        s.write(QStringLiteral("Recent_OrdnerAB1b"), QStringLiteral("Recent02"), bilder.toUpper()); // a folder seen before
        s.write(QStringLiteral("Recent_OrdnerMerkerAB"), QStringLiteral("Recent01"), bilder);       // memory places repeat
        s.write(QStringLiteral("Recent_Dateien"), QStringLiteral("Recent01"), texte + QStringLiteral("brief.rtf"));
        s.write(QStringLiteral("Recent_Ordner"), QStringLiteral("Recent01"), dir.filePath(QStringLiteral("weg/")));
        // For pane 2 only "1b. Texte", the row from pane 2's own list, is blue; pane 1's row and
        // the memory row stay black.
        const QList<Ordnerzeile> z = OrdnerlistenZeilen(s, 2, {{QString(), QStringLiteral("ORDNEROFFEN")}, {texte, QStringLiteral("ORDNERGRUEN")}});
        QStringList texteListe;
        for (const Ordnerzeile &r : z)
            texteListe << r.text + QLatin1Char('|') + r.symbol + (r.blau ? QStringLiteral("|blau") : QString()) + (r.grau ? QStringLiteral("|grau") : QString());
        // Rows 5 to 8 are four "Öffnen-Liste..." rows whose pfad holds a section name, row 5
        // Recent_OrdnerAB1 and row 8 Recent_Ordner; "[Abbrechen]" is the only row without a
        // symbol.
        QCOMPARE(texteListe, (QStringList{"1a. Bilder|ORDNER", "1b. Texte|ORDNER|blau", "M. Bilder|GEMERKT", "weg|FRAGEROT|grau",
                                          "Texte|ORDNERGRUEN", "Öffnen-Liste...|MINUS", "Öffnen-Liste...|MINUS",
                                          "Öffnen-Liste...|MINUS", "Öffnen-Liste...|MINUS", "Anderen Ordner...|PUNKTE",
                                          "[Abbrechen]|"}));
        QCOMPARE(z.at(5).pfad, QStringLiteral("Recent_OrdnerAB1"));
        QCOMPARE(z.at(8).pfad, QStringLiteral("Recent_Ordner"));
        // Pane 1's dropdown: its own list and the others blue, pane 2's black.
        const QList<Ordnerzeile> z1 = OrdnerlistenZeilen(s, 1, {});
        QVERIFY(z1.at(0).blau);
        QVERIFY(!z1.at(1).blau);
        QVERIFY(z1.at(2).blau);
    }

    // "Hilfsprogramm:" with "gimp" loses its colon and gains " > gimp"; with an empty program name
    // the caption stays as it was.
    void hilfsprogrammBeschriftung()
    {
        QCOMPARE(HilfsprogrammBeschriftung(QStringLiteral("Hilfsprogramm:"), QStringLiteral("gimp")),
                 QStringLiteral("Hilfsprogramm > gimp"));
        // Once replaced, later calls leave the caption.
        QCOMPARE(HilfsprogrammBeschriftung(QStringLiteral("Hilfsprogramm > gimp"), QStringLiteral("kate")),
                 QStringLiteral("Hilfsprogramm > gimp"));
        QCOMPARE(HilfsprogrammBeschriftung(QStringLiteral("Hilfsprogramm:"), QString()), QStringLiteral("Hilfsprogramm:"));
    }
};

KM_TEST_MAIN(TestMerkplaetze)
#include "tst_merkplaetze.moc"
