// The album window's list without the window: reading a folder through the
// filter, the counts and captions, the rows of the frame, filter and folder
// drop lists, the filter after a hand-over and after saving, the input of
// pictures per page; the builder's stored fields, the colour change of a
// shown preview and the list of slide pages.

#include "testmain.h"

#include "album/albumliste.h"
#include "album/diafelder.h"
#include "platform/dialogeskript.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace km;

namespace {

// Each file gets five bytes, so sizes in the tests are multiples of five. A failing QVERIFY only
// leaves this helper, and the calling test carries on.
void anlegen(const QString &ordner, const QStringList &namen)
{
    QDir().mkpath(ordner);
    for (const QString &n : namen) {
        QFile f(ordner + QLatin1Char('/') + n);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("12345");
    }
}

// Gives the visible text of every list row, in order, for comparing whole lists.
QStringList texte(const QList<AlbumListenzeile> &zeilen)
{
    QStringList t;
    for (const AlbumListenzeile &z : zeilen)
        t << z.text;
    return t;
}

} // namespace

class TestAlbumliste : public QObject
{
    Q_OBJECT
private slots:
    void lesen()
    {
        QTemporaryDir d;
        anlegen(d.path(), {"Urlaub 1.JPG", "urlaub2.jpg", "urlaub2mini2.jpg", "notiz.txt", ".versteckt.jpg"});
        // Given a file path, the reader reads that file's folder and marks the file.
        const AlbumListing l = AlbumOrdnerLesen(d.filePath(QStringLiteral("urlaub2.jpg")), QStringLiteral("*.jpg;(Bilder ohne Mini)"));
        QVERIFY(l.lesbar);
        QCOMPARE(l.ordner, d.path() + QLatin1Char('/'));
        QCOMPARE(l.markieren, QStringLiteral("urlaub2.jpg"));
        // Five files were made and four are counted, so the hidden file is left out of the total.
        QCOMPARE(l.alle, 4);
        QStringList namen;
        for (const Albumdatei &z : l.zeilen)
            namen << z.name;
        // The rows are sorted first, because only which names come through is checked here, not
        // their order.
        namen.sort(Qt::CaseInsensitive);
        // The filter drops the text file and, through its "ohne Mini" caption, the "mini" picture.
        QCOMPARE(namen, QStringList({"Urlaub 1.JPG", "urlaub2.jpg"}));
        // Two rows of five bytes each.
        QCOMPARE(l.bytes, 10);

        // The abort check ends the reading with the rows so far.
        const AlbumListing halb = AlbumOrdnerLesen(d.path(), QStringLiteral("*.*"), [](int gelesen) { return gelesen < 2; });
        QVERIFY(halb.abgebrochen);
        QCOMPARE(halb.zeilen.size(), 1);

        const AlbumListing fehlt = AlbumOrdnerLesen(d.filePath(QStringLiteral("gibtsnicht/")), QStringLiteral("*.*"));
        // A missing folder comes back unreadable with no rows.
        QVERIFY(!fehlt.lesbar);
        QCOMPARE(fehlt.zeilen.size(), 0);
    }

    void zaehlen_data()
    {
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("markiert");
        QTest::addColumn<int>("alle");
        QTest::addColumn<bool>("auswahl");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("anzahl");
        QTest::addColumn<QString>("info");
        QTest::addColumn<bool>("rot");
        // Pages are the row count divided by 30, rounded up: 61 gives 3 and 60 gives 2.
        QTest::newRow("61 zu 30") << 61 << 0 << 61 << false << "&Album  (3 S.)"
                                  << "Filter: 61 von 61 Dateien, 3 S. 1,5 MB" << "Neu einlesen? Abbrechen mit [Esc]" << false;
        QTest::newRow("60 zu 30") << 60 << 0 << 70 << false << "&Album  (2 S.)"
                                  << "Filter: 60 von 70 Dateien, 2 S. 1,5 MB" << "Neu einlesen? Abbrechen mit [Esc]" << false;
        // With nothing found, the noun is singular, and the hint to change the folder is shown in
        // red.
        QTest::newRow("leerer Ordner") << 0 << 0 << 0 << false << "&Album  (0 S.)"
                                       << "Filter: 0 von 0 Datei, 0 S. Ordner ändern 1,5 MB" << " Ordner ändern" << true;
        // Files exist but the filter passes none, so the hint asks for a filter change instead.
        QTest::newRow("Filter leer") << 0 << 0 << 5 << false << "&Album  (0 S.)"
                                     << "Filter: 0 von 5 Dateien, 0 S. Filter ändern 1,5 MB" << " Filter ändern" << true;
        // In selection mode the marked files are counted instead of the rows, and the count is red
        // in both selection rows.
        QTest::newRow("nichts markiert") << 4 << 0 << 4 << true << "&Album  (0 S.)"
                                         << "Markiert: 0 von 4 Dateien, 0 S. Datei(en) auswählen 1,5 MB"
                                         << " Datei(en) auswählen" << true;
        QTest::newRow("einer markiert") << 4 << 1 << 1 << true << "&Album  (1 S.)"
                                        << "Markiert: 1 von 1 Datei, 1 S. 1,5 MB" << "Neu einlesen? Abbrechen mit [Esc]" << true;
    }
    void zaehlen()
    {
        QFETCH(int, zeilen);
        QFETCH(int, markiert);
        QFETCH(int, alle);
        QFETCH(bool, auswahl);
        AlbumZaehlung z;
        z.zeilen = zeilen;
        z.markiert = markiert;
        z.alle = alle;
        z.auswahlModus = auswahl;
        // 1495001 bytes shows as "1,5 MB" in the text and as "1.495.001 Bytes" in full in the
        // tooltip.
        z.bytes = 1495001;
        const AlbumZaehltexte t = AlbumZaehlen(z);
        QTEST(t.albumKnopf, "knopf");
        QTEST(t.anzahl, "anzahl");
        QTEST(t.info, "info");
        QTEST(t.anzahlRot, "rot");
        QVERIFY(t.tooltip.endsWith(QStringLiteral("1.495.001 Bytes")));
        // The page label is singular for zero pages and for one page.
        QCOMPARE(t.seitenLabel, QString::number(t.seiten) + (t.seiten > 1 ? QStringLiteral(" Seiten") : QStringLiteral(" Seite")));

        z.abgebrochen = true;
        // After an abort the info line ends with "Abbruch. " and is red.
        QVERIFY(AlbumZaehlen(z).info.endsWith(QStringLiteral("Abbruch. ")));
        QVERIFY(AlbumZaehlen(z).infoRot);
        // No division by zero with a stored 0.
        z.proSeite = 0;
        QVERIFY(AlbumZaehlen(z).seiten >= 0);
    }

    void rahmen()
    {
        // The argument is the current frame size, which receives the check mark.
        const QList<AlbumListenzeile> z = AlbumRahmenZeilen(QStringLiteral("120x90"));
        QCOMPARE(texte(z), QStringList({"[Abbrechen]", "x", "FxF", "32x32", "100x100", "200x200", "300x300", "60x45", "100x75",
                                        "120x90", "160x120", "200x150", "250x188", "300x225", "400x300", "500x375", "800x600",
                                        "1000x750", "80x45", "150x84", "200x112", "300x169", "400x225", "500x281", "800x450",
                                        "1000x562", "[Abbrechen]"}));
        // The "x" row means the frame takes the picture's size, and the 16:9 sizes start at row
        // 18.
        QCOMPARE(z.at(1).zweite, QStringLiteral("Rahmen = Bildgröße"));
        QCOMPARE(z.at(18).zweite, QStringLiteral("Seitenverhältnis 16:9"));
        // The list is framed by two cancel rows, and only the last one is bold.
        QVERIFY(z.last().fett && !z.first().fett);
        auto haken = [](const QList<AlbumListenzeile> &zeilen) {
            return std::count_if(zeilen.cbegin(), zeilen.cend(), [](const AlbumListenzeile &r) { return r.symbol == "HAKEN"; });
        };
        QCOMPARE(haken(z), 1);
        QCOMPARE(z.at(9).symbol, QStringLiteral("HAKEN"));
        // A size that is not in the list marks no row.
        QCOMPARE(haken(AlbumRahmenZeilen(QStringLiteral("123x45"))), 0);
    }

    void filterZeilen()
    {
        QTemporaryDir d;
        SettingsStore s(d.filePath(QStringLiteral("k.sqlite")));
        s.write(QStringLiteral("Recent_FilterAlbum"), QStringLiteral("Recent00"), QStringLiteral("*.nie"));
        s.write(QStringLiteral("Recent_FilterAlbum"), QStringLiteral("Recent01"), QStringLiteral("urlaub"));
        s.write(QStringLiteral("Recent_FilterAlbum"), QStringLiteral("Recent02"), QStringLiteral("*.PDF"));
        // The year is used to build the "2026*..." row.
        const QList<AlbumListenzeile> z = AlbumFilterZeilen(s, 2026);
        // The stored "*.nie" does not appear, and "*.PDF" shows only as "*.pdf". The stored
        // "urlaub" comes after the fixed filters.
        QCOMPARE(texte(z), QStringList({"[Abbrechen]", "*.*;(Alle Dateien)", "*.bmp;*.j*pg;*.png;*.g*f;*.ico;*.cur;(Einige Bildformate)",
                                        "*.bmp;(Bilder ohne Mini*.*)", "*.j*pg;*.bmp;(Auswahl für ein Dia-Effekt)",
                                        "*.txt;*.rtf;*.doc;(Einige Textformate)", "*.pdf", "*.jpg", "2026*.bmp;*.j*pg;*.png",
                                        "urlaub", "Öffnen-Liste...", "[Abbrechen]"}));
        QVERIFY(z.at(9).gespeichert);
        // The row that opens the list carries the name of the store section it reads.
        QCOMPARE(z.at(10).zweite, QStringLiteral("Recent_FilterAlbum"));
    }

    void ordnerZeilen()
    {
        QTemporaryDir d;
        SettingsStore s(d.filePath(QStringLiteral("k.sqlite")));
        const QString bilder = d.filePath(QStringLiteral("Bilder/"));
        QDir().mkpath(bilder);
        s.write(QStringLiteral("Recent_ListeAlbum"), QStringLiteral("Recent01"), bilder);
        // The same folder in capitals and, below, the folder of a stored file test removal of
        // repeats.
        s.write(QStringLiteral("Recent_OrdnerMerkenAlbum"), QStringLiteral("Recent01"), bilder.toUpper());
        s.write(QStringLiteral("Recent_Dateien"), QStringLiteral("Recent01"), bilder + QStringLiteral("brief.rtf"));
        // This folder does not exist.
        s.write(QStringLiteral("Recent_Ordner"), QStringLiteral("Recent01"), d.filePath(QStringLiteral("weg/")));
        AlbumFesteOrdner f;
        f.dokumente = d.path();
        const QList<AlbumListenzeile> z = AlbumOrdnerZeilen(s, f);
        // The first row is the album's own stored folder, shown by its last name and drawn in
        // blue.
        QCOMPARE(z.at(0).zweite, bilder);
        QCOMPARE(z.at(0).text, QStringLiteral("Bilder"));
        QVERIFY(z.at(0).blau);
        QCOMPARE(z.at(0).symbol, QStringLiteral("ORDNER"));
        // The same folder in other letters and the folder of a file come once.
        QCOMPARE(z.at(1).zweite, d.filePath(QStringLiteral("weg/")));
        // A missing folder is marked with the red question symbol and greyed instead of blue.
        QCOMPARE(z.at(1).symbol, QStringLiteral("FRAGEROT"));
        QVERIFY(z.at(1).grau && !z.at(1).blau);
        // The documents folder gains a trailing slash and the green folder symbol.
        QCOMPARE(z.at(2).zweite, d.path() + QLatin1Char('/'));
        QCOMPARE(z.at(2).symbol, QStringLiteral("ORDNERGRUEN"));
        QCOMPARE(z.size(), 3 + 5 + 3);
        QCOMPARE(z.last().text, QStringLiteral("[Abbrechen]"));
        // The row just before the final cancel row is the alternative for choosing another folder.
        QCOMPARE(z.at(z.size() - 2).art, AlbumListenzeile::Art::AndererOrdnerAlternativ);
    }

    void uebergabeUndSpeichern()
    {
        QTemporaryDir d;
        anlegen(d.path(), {"bild.PNG", "ohne"});
        // The handed-over file's extension is added in its own case when the filter does not
        // already cover it.
        QCOMPARE(AlbumUebergabeFilter(QStringLiteral("*.jpg"), d.filePath(QStringLiteral("bild.PNG"))), QStringLiteral("*.jpg;*.PNG"));
        // The check ignores case, so "*.png" already covers "bild.PNG".
        QCOMPARE(AlbumUebergabeFilter(QStringLiteral("*.png"), d.filePath(QStringLiteral("bild.PNG"))), QStringLiteral("*.png"));
        QCOMPARE(AlbumUebergabeFilter(QStringLiteral("*.*"), d.filePath(QStringLiteral("bild.PNG"))), QStringLiteral("*.*"));
        // A folder or a file without an extension leaves the filter unchanged.
        QCOMPARE(AlbumUebergabeFilter(QStringLiteral("*.jpg"), d.path()), QStringLiteral("*.jpg"));
        QCOMPARE(AlbumUebergabeFilter(QStringLiteral("*.jpg"), d.filePath(QStringLiteral("ohne"))), QStringLiteral("*.jpg"));

        const QString einmal = AlbumFilterNachSpeichern(QStringLiteral("*.jpg"), QStringLiteral("urlaub_"));
        // Saving adds the page prefix with "*.htm*".
        QCOMPARE(einmal, QStringLiteral("*.jpg;urlaub_*.htm*"));
        // Saving twice with the same prefix does not add it again.
        QCOMPARE(AlbumFilterNachSpeichern(einmal, QStringLiteral("urlaub_")), einmal);
        // "*.*" already passes the pages, so it stays as it is.
        QCOMPARE(AlbumFilterNachSpeichern(QStringLiteral("*.*"), QStringLiteral("urlaub_")), QStringLiteral("*.*"));
    }

    void proSeite()
    {
        // Answers are queued in advance and used up in the order the input and the questions ask
        // for them.
        ScriptedDialoge dlg;
        dlg.eingabeAbbrechen();
        QVERIFY(!AlbumProSeiteEingeben(dlg, 30));
        dlg.eingabeAntwort(QString());
        // An empty input counts as cancelling, just like the cancel button.
        QVERIFY(!AlbumProSeiteEingeben(dlg, 30));
        dlg.eingabeAntwort(QStringLiteral("0"));
        dlg.antworte(Antwort::OK);
        QVERIFY(!AlbumProSeiteEingeben(dlg, 30));
        // Zero raises an error question that shows the rejected input and still returns nothing.
        QCOMPARE(dlg.letzteFrage().zeilen, QStringList({"Fehler. Abbruch", QString(), "0"}));
        dlg.eingabeAntwort(QStringLiteral("150"));
        dlg.antworte(Antwort::Abbrechen);
        // 150 has to be confirmed by a question ending in "Übernehmen?", and cancelling it returns
        // nothing.
        QVERIFY(!AlbumProSeiteEingeben(dlg, 30));
        QCOMPARE(dlg.letzteFrage().zeilen.last(), QStringLiteral("Übernehmen?"));
        dlg.eingabeAntwort(QStringLiteral("150"));
        dlg.antworte(Antwort::OK);
        QCOMPARE(AlbumProSeiteEingeben(dlg, 30), std::optional<int>(150));
        dlg.eingabeAntwort(QStringLiteral("12"));
        // 12 is taken with no further answer queued.
        QCOMPARE(AlbumProSeiteEingeben(dlg, 30), std::optional<int>(12));
        QCOMPARE(AlbumProSeiteText(12), QStringLiteral("1 Seite = 12 Bilder"));
        QCOMPARE(AlbumProSeiteText(1), QStringLiteral("1 Seite = 1 Bild"));
        // Every queued answer was used, so no input asked for more or fewer questions than
        // expected.
        QCOMPARE(dlg.offeneAntworten(), 0);
    }

    void diaFelder()
    {
        QTemporaryDir d;
        SettingsStore s(d.filePath(QStringLiteral("k.sqlite")));
        // An empty store gives the default fields.
        DiaschauFelder f = DiaschauFelderLesen(s);
        QCOMPARE(f.hintergrund, QStringLiteral("#FFFFFF"));
        QCOMPARE(f.textfarbe, QStringLiteral("#808080"));
        QCOMPARE(f.ersteSeite, QStringLiteral("diaschau001.htm"));
        f.hintergrund = QStringLiteral("rot");
        f.textfarbe = QStringLiteral("HELL16711680");
        f.titel = QStringLiteral("<b>Urlaub</b>");
        DiaschauFelderSchreiben(s, f);
        // A colour field is stored as a number, while text that is not a colour, like the "HELL"
        // form, is stored as it stands.
        QCOMPARE(s.read(QStringLiteral("Optionen"), QStringLiteral("AlbumDia_HintergrundFarbe")), QStringLiteral("255"));
        QCOMPARE(s.read(QStringLiteral("Optionen"), QStringLiteral("AlbumDia_TextFarbe")), QStringLiteral("HELL16711680"));
        const DiaschauFelder wieder = DiaschauFelderLesen(s);
        QCOMPARE(wieder.hintergrund, QStringLiteral("#FF0000"));
        QCOMPARE(wieder.titel, QStringLiteral("<b>Urlaub</b>"));
        DiaschauFelder z = wieder;
        // Resetting the second page puts back its own colours and keeps the title.
        DiaschauSeite2Zuruecksetzen(z);
        QCOMPARE(z.hintergrund, QStringLiteral("#FFFFFF"));
        QCOMPARE(z.textfarbe, QStringLiteral("#C0C0C0"));
        QCOMPARE(z.titel, wieder.titel);
    }

    void vorschauFarben()
    {
        const QString seite = QStringLiteral("<body bgcolor=\"#ffffff\" text=\"#808080\" link=\"#808080\">");
        // Both the old and the new colours go through the same field rules. The old text colour
        // given as a number matches "#808080" on the page, and the short "#FF0" is padded to
        // "#ff0000". The link attribute keeps its colour although it matches the old text colour.
        QCOMPARE(DiaVorschauFarbenErsetzen(seite, QStringLiteral("weiss"), QStringLiteral("8421504"), QStringLiteral("schwarz"),
                                           QStringLiteral("#FF0")),
                 QStringLiteral("<body bgcolor=\"#000000\" text=\"#ff0000\" link=\"#808080\">"));
    }

    void diaseiten()
    {
        QTemporaryDir d;
        anlegen(d.path(), {"diaschau001.htm", "diaschau002.htm", "meine_diaschau9.htm.bak", "index.html", "bild.jpg"});
        // Without the flag, only ".htm" pages are listed. The first page is flagged, and a page
        // with a longer name and a ".bak" ending is greyed.
        QList<Diaseitenzeile> z = DiaseitenListe(d.path(), QStringLiteral("diaschau001.htm"), false);
        QCOMPARE(z.size(), 3);
        QCOMPARE(z.at(0).name, QStringLiteral("diaschau001.htm"));
        QVERIFY(z.at(0).erste && !z.at(0).grau);
        QVERIFY(z.at(2).grau);
        // With the flag set, "index.html" is listed as well, also greyed.
        z = DiaseitenListe(d.path(), QStringLiteral("diaschau001.htm"), true);
        QCOMPARE(z.size(), 4);
        QCOMPARE(z.at(2).name, QStringLiteral("index.html"));
        QVERIFY(z.at(2).grau);
    }
};

KM_TEST_MAIN(TestAlbumliste)
#include "tst_albumliste.moc"
