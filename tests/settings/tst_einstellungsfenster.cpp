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
#include "settings/ui/einstellungscontroller.h"
#include "settings/ui/einstellungsseite.h"
#include "settings/ui/internetoptionenfenster.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <QFile>

using namespace km;

namespace {

// Reads the whole file as Latin-1 text so the tests can search for tab-separated lines. A file
// that cannot be opened gives an empty string, and every contains() check on it then fails.
QString dateiText(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

} // namespace

// Drives the main window that test::Form1Umgebung builds through its settings commands. Dialog
// answers are given to u.dlg in the order the questions will come, before the command runs. The
// questions actually asked are read back from u.dlg.fragen() afterwards.
class TestEinstellungsfenster : public QObject
{
    Q_OBJECT
private slots:
    // Every test starts without a settings file. The existence check in spurenSchalterNein and the
    // content checks after saving therefore see only what that test wrote.
    void init() { QFile::remove(Einstellungsdatei()); }
    void speichernUndEinlesen();
    void spurenSchalterNein();
    void alleLoeschenBisSchrittZwei();
    void seiteBearbeitenUndSpeichern();
    void seiteVerlassenFragtNachUngespeichertem();
    void internetoptionenFenster();
};

// Saving writes the Design option as a tab-separated line ending in CR LF. After the design
// changes, reading the standard file back restores the stored value in the store and in the
// applied design.
void TestEinstellungsfenster::speichernUndEinlesen()
{
    test::Form1Umgebung u;
    QVERIFY(optionSchreiben(u.store, QStringLiteral("Design"), QStringLiteral("7")));
    auto f = u.gestartet();
    QVERIFY(f);
    Befehlstabelle &t = f->befehle();
    // All four file-menu entries must be visible before any of them runs. The id itself serves as
    // the failure message.
    for (const char *id : {ids::mnuEinstellungenEinlesen, ids::mnuEinstellungenSpeichern,
                           ids::mnuEinstellungenDateiExtern, ids::mnuAlleEinstellungenLoeschen})
        QVERIFY2(t.sichtbar(QString::fromLatin1(id)), id);

    // Clears earlier questions so that index 1 below is the second question of this save. The
    // first asks whether to write, the second reports where the file went.
    u.fragenVergessen();
    u.dlg.antworte(Antwort::OK);        // write?
    // Abbrechen to the saved-to notice leaves the file unopened, which the empty shell.geoeffnet
    // list confirms.
    u.dlg.antworte(Antwort::Abbrechen); // "Gespeichert in ..." - do not open it
    QVERIFY(t.ausfuehren(QString::fromLatin1(ids::mnuEinstellungenSpeichern)));
    QVERIFY(u.dlg.fragen().at(1).zeilen.contains(QStringLiteral("Gespeichert in")));
    QVERIFY(dateiText(Einstellungsdatei()).contains(QLatin1String("Optionen\tDesign\t7\r\n")));
    QVERIFY(u.shell.geoeffnet.isEmpty());

    // another design, then the file read back: the stored one returns and is applied
    QVERIFY(t.ausfuehren(t.tastenBefehl(QStringLiteral("Ctrl+F5"))));
    QCOMPARE(optionZahl(u.store, QStringLiteral("Design")), 8);
    u.fragenVergessen();
    // Ja picks the standard file as the source. The next answer closes the notice that follows.
    u.dlg.antworte(Antwort::Ja); // the standard file
    u.dlg.antworte(Antwort::OK); // "... Programm-Einstellungen wurden aus der Datei eingelesen."
    QVERIFY(t.ausfuehren(QString::fromLatin1(ids::mnuEinstellungenEinlesen)));
    QCOMPARE(optionZahl(u.store, QStringLiteral("Design")), 7);
    // Checks the DesignController as well as the store, because reading the file must also apply
    // the design.
    QCOMPARE(f->findChild<DesignController *>()->angewandt(), 7);
}

// One menu entry toggles the shutdown wipe and its check mark. Nein to its question turns the
// switch on, and a second run answered with Ja turns it off again.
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
    // init() deleted the file, so its presence shows the command saved the settings before
    // switching. No question was answered for that save.
    QVERIFY(QFile::exists(Einstellungsdatei())); // written first, without questions
    QVERIFY(f->befehle().finde(QString::fromLatin1(ids::mnuSpurenLoeschen))->markiert());
    u.dlg.antworte(Antwort::Ja); // keep
    // The return value is not checked here; only the switch state after the second run matters.
    f->befehle().ausfuehren(QString::fromLatin1(ids::mnuSpurenLoeschen));
    QVERIFY(!optionSchalter(u.store, QStringLiteral("EinstellungenimPCbeimBeendenLoeschen")));
}

// Runs the complete wipe through its three questions. The third answer declines emptying the work
// folder, so a marker file there must survive while the stored Design value is gone.
void TestEinstellungsfenster::alleLoeschenBisSchrittZwei()
{
    test::Form1Umgebung u;
    QVERIFY(optionSchreiben(u.store, QStringLiteral("Design"), QStringLiteral("9")));
    auto f = u.gestartet();
    QVERIFY(f);
    // An empty marker file in the work folder. It only shows that Abbrechen at the third question
    // leaves the folder's files alone.
    const QString merker = QDir(TempOrdner()).filePath(QStringLiteral("bleibt.txt"));
    QFile m(merker);
    QVERIFY(m.open(QIODevice::WriteOnly));
    m.close();
    u.fragenVergessen();
    u.dlg.antworte(Antwort::OK);        // go on
    u.dlg.antworte(Antwort::OK);        // delete every section
    u.dlg.antworte(Antwort::Abbrechen); // keep the work folder's files
    QVERIFY(f->befehle().ausfuehren(QString::fromLatin1(ids::mnuAlleEinstellungenLoeschen)));
    // Exactly three questions are asked: go on, delete every section, and the work folder.
    QCOMPARE(u.dlg.fragen().size(), 3);
    // After the wipe, reading the key returns an empty string.
    QCOMPARE(u.store.read(QStringLiteral("Optionen"), QStringLiteral("Design")), QString());
    QVERIFY(QFile::exists(merker));
    // Removes the marker so later tests using the same temp folder start without it.
    QFile::remove(merker);
}

namespace {

// Searches linearly by the key a row had when it was filled (schluesselAlt). That key stays set
// even after a delete clears schluessel. Returns -1 when no row has it.
int zeileVon(const EinstellungsSeite &s, const QString &schluessel)
{
    for (int i = 0; i < s.liste().anzahl(); ++i)
        if (s.liste().zeile(i).schluesselAlt == schluessel)
            return i;
    return -1;
}

} // namespace

// Opens the settings page, changes one row, marks another for deletion and saves. Edits stay in
// the page until Speichern, which writes the store, applies the design and rewrites the settings
// file.
void TestEinstellungsfenster::seiteBearbeitenUndSpeichern()
{
    test::Form1Umgebung u;
    QVERIFY(optionSchreiben(u.store, QStringLiteral("Design"), QStringLiteral("7")));
    u.store.write(QStringLiteral("Recent_Dateien"), QStringLiteral("1"), QStringLiteral("/home/anna/brief.rtf"));
    auto f = u.gestartet();
    QVERIFY(f);
    QVERIFY(f->befehle().ausfuehren(QString::fromLatin1(ids::mnuEinstellungenBearbeiten)));
    QCOMPARE(f->seiteaktuell(), Seite::Einstellungen);
    EinstellungsSeite *s = f->findChild<EinstellungsController *>()->seite();
    QVERIFY(s && s->isVisible());
    const int n = s->liste().anzahl();
    QVERIFY(n >= 2);
    // The tree has one top-level item per list row, and field 1 shows that count.
    QCOMPARE(s->listView()->topLevelItemCount(), n);
    QCOMPARE(s->feld(1)->text(), QStringLiteral("%1 Zeilen").arg(n));
    // The recent file's path does not exist, so its row carries the FRAGE image, which the item
    // keeps in data role UserRole + 1.
    QCOMPARE(s->listView()->topLevelItem(zeileVon(*s, QStringLiteral("1")))->data(0, Qt::UserRole + 1).toString(),
             QStringLiteral("FRAGE")); // the file is missing

    // choose the design row, type a new value, "  Ändern "
    const int d = zeileVon(*s, QStringLiteral("Design"));
    // Selecting a row fills the fields: field 0 with its section, field 2 with its value.
    s->listView()->setCurrentItem(s->listView()->topLevelItem(d));
    QCOMPARE(s->feld(0)->text(), QStringLiteral("Optionen"));
    QCOMPARE(s->feld(2)->text(), QStringLiteral("7"));
    s->feld(2)->setText(QStringLiteral("9"));
    // Outside search mode, this applies field 2 to the selected row as a change, marked UMBENANNT.
    s->aendernOderSuchen();
    QCOMPARE(s->liste().zeile(d).bild, QStringLiteral("UMBENANNT"));
    QCOMPARE(optionZahl(u.store, QStringLiteral("Design")), 7); // not saved yet

    // mark the recent file for deletion
    s->listView()->clearSelection();
    s->listView()->topLevelItem(zeileVon(*s, QStringLiteral("1")))->setSelected(true);
    u.fragenVergessen();
    u.dlg.antworte(Antwort::OK);
    // Button 0 asks the removal question, which lists each selected row as "key = value". The OK
    // given above confirms it.
    s->knopf(0);
    QCOMPARE(u.dlg.fragen().first().titel, QStringLiteral("Kritzmappe3 - Entfernen"));
    QCOMPARE(u.dlg.fragen().first().zeilen.first(), QStringLiteral("1 = /home/anna/brief.rtf"));

    // "Speichern": the store and the settings file follow
    u.fragenVergessen();
    u.dlg.antworte(Antwort::OK);
    // Button 1 saves. Its question starts with Verändert because the list holds changes.
    s->knopf(1);
    QCOMPARE(u.dlg.fragen().first().zeilen.first(), QStringLiteral("Verändert"));
    QCOMPARE(optionZahl(u.store, QStringLiteral("Design")), 9);
    QVERIFY(!u.store.contains(QStringLiteral("Recent_Dateien"), QStringLiteral("1")));
    QCOMPARE(f->findChild<DesignController *>()->angewandt(), 9);
    QVERIFY(dateiText(Einstellungsdatei()).contains(QLatin1String("Optionen\tDesign\t9\r\n")));
    // Once saved, the changed row is marked HAKEN.
    QCOMPARE(s->liste().zeile(d).bild, QStringLiteral("HAKEN"));

    // search mode: Enter looks for the text
    s->knopf(6);
    QVERIFY(s->suchModus());
    s->feld(2)->setText(QStringLiteral("design"));
    s->aendernOderSuchen();
    QCOMPARE(s->listView()->selectedItems().size(), 1);
    QCOMPARE(s->listView()->selectedItems().first()->text(1), QStringLiteral("Design"));
}

// Leaving the page through button 3 with unsaved edits asks first. Abbrechen keeps the page open;
// Ja saves after its own save question and returns to the text page.
void TestEinstellungsfenster::seiteVerlassenFragtNachUngespeichertem()
{
    test::Form1Umgebung u;
    QVERIFY(optionSchreiben(u.store, QStringLiteral("Design"), QStringLiteral("7")));
    auto f = u.gestartet();
    QVERIFY(f);
    QVERIFY(f->befehle().ausfuehren(QString::fromLatin1(ids::mnuEinstellungenBearbeiten)));
    EinstellungsSeite *s = f->findChild<EinstellungsController *>()->seite();
    const int d = zeileVon(*s, QStringLiteral("Design"));
    s->zeileWaehlen(d);
    s->feld(2)->setText(QStringLiteral("5"));
    s->aendernOderSuchen();

    // a second fill keeps the edits
    QVERIFY(f->befehle().ausfuehren(QString::fromLatin1(ids::mnuEinstellungenSeite)));
    QCOMPARE(s->liste().zeile(d).wert, QStringLiteral("5"));

    // "Abbrechen" asks; Abbrechen stays, Ja saves and leaves
    u.fragenVergessen();
    u.dlg.antworte(Antwort::Abbrechen);
    s->knopf(3);
    QCOMPARE(f->seiteaktuell(), Seite::Einstellungen);
    QCOMPARE(u.dlg.fragen().first().zeilen.first(), QStringLiteral("Einstellungen wurden verändert und nicht gespeichert."));
    u.fragenVergessen();
    u.dlg.antworte(Antwort::Ja); // save the page
    // Two answers are needed because Ja leads on to the save question, which OK confirms.
    u.dlg.antworte(Antwort::OK); // "Einstellungen speichern?"
    s->knopf(3);
    QCOMPARE(f->seiteaktuell(), Seite::Text);
    QCOMPARE(optionZahl(u.store, QStringLiteral("Design")), 5);
}

// Opens the Internet options window from the web menu and checks its defaults. It then edits a
// field and puts it back, stores the start page, and empties the work folder.
void TestEinstellungsfenster::internetoptionenFenster()
{
    test::Form1Umgebung u;
    auto f = u.gestartet();
    QVERIFY(f);
    // from the web menu
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuWebEinstellungen")));
    InternetoptionenFenster *io = f->findChild<EinstellungsController *>()->internetoptionen();
    QVERIFY(io && io->isVisible());
    QCOMPARE(io->windowTitle(), QStringLiteral("Internetoptionen - Kritzmappe3"));
    // A fresh store shows the start page's table default, and the cache row shows TempOrdner().
    QCOMPARE(io->feld(IoZeile::Startseite)->text(), QStringLiteral("file://C:/Kalendoro/meinehomepage.htm"));
    QCOMPARE(io->feld(IoZeile::Cache)->text(), TempOrdner());
    // Nothing is edited yet, so restoring is disabled.
    QVERIFY(!io->wiederherstellenKnopf()->isEnabled());

    // an edit turns the field light red and can be put back
    QTest::keyClicks(io->feld(IoZeile::Suchseite), QStringLiteral("x"));
    // One typed character makes the field differ from its stored value. That turns its base colour
    // light red and enables the restore button.
    QCOMPARE(io->feld(IoZeile::Suchseite)->palette().color(QPalette::Base), QColor(255, 192, 192));
    QVERIFY(io->wiederherstellenKnopf()->isEnabled());
    io->wiederherstellen();
    QCOMPARE(io->feld(IoZeile::Suchseite)->text(), optionLesen(u.store, QStringLiteral("Suchmaschine")));

    // "&OK" stores the start page
    io->feld(IoZeile::Startseite)->setText(QStringLiteral("https://example.org/"));
    // The row's button stores the field's text, and the field turns light green.
    io->zeilenKnopfKlick(IoZeile::Startseite);
    QCOMPARE(optionLesen(u.store, QStringLiteral("InternetStartseite")), QStringLiteral("https://example.org/"));
    QCOMPARE(io->feld(IoZeile::Startseite)->palette().color(QPalette::Base), QColor(192, 255, 192));

    // emptying the work folder: Nein shows it, Ja deletes it and makes it anew
    QFile m(QDir(TempOrdner()).filePath(QStringLiteral("alt.tmp")));
    QVERIFY(m.open(QIODevice::WriteOnly));
    m.write("1234");
    m.close();
    // The cache row's link carries an open label followed by the folder's size.
    QVERIFY(io->link(IoZeile::Cache)->text().startsWith(QStringLiteral("Öffnen...  Größe: ")));
    u.fragenVergessen();
    // Nein opens the folder through the shell and keeps the file; Ja then deletes the folder. That
    // makes two questions since fragenVergessen.
    u.dlg.antworte(Antwort::Nein);
    io->zeilenKnopfKlick(IoZeile::Cache);
    QVERIFY(m.exists());
    QVERIFY(!u.shell.geoeffnet.isEmpty());
    u.dlg.antworte(Antwort::Ja);
    io->zeilenKnopfKlick(IoZeile::Cache);
    QVERIFY(!m.exists());
    QCOMPARE(u.dlg.fragen().size(), 2);
    // Closes the window so no window is left open after the test.
    io->close();
}

KM_GUI_TEST_MAIN(TestEinstellungsfenster)
#include "tst_einstellungsfenster.moc"
