// The two-folder file manager in the main window: "KopierenAB" opens
// Form2_OrdnerDateien with the folders of the last closing, both panes list
// their temporary folders, a copy with a name clash is refused or numbered,
// restore alternates between undo and redo, compare marks both panes, the
// filter is applied and remembered, delete goes into the trash, a protected
// target is refused, the marker menu restores the marks, and Esc closes the
// preview.

#include "testmain.h"
#include "form1umgebung.h"

#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "app/rahmen.h"
#include "app/ui/mainwindow.h"
#include "baum.h"
#include "filemanager/dateiliste.h"
#include "filemanager/ui/dateimanagercontroller.h"
#include "filemanager/ui/ordnerbereich.h"
#include "filemanager/ui/ordnerdateien.h"
#include "platform/webview/webview.h"

#include <QDirIterator>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeView>
#include <QTreeWidget>

using namespace km;
using km::test::datei;

namespace {

// Selects the rows of the given names across every column, replacing whatever was selected before.
// A name missing from the model fails the test through QVERIFY2, which returns from this helper
// before any selection is applied.
void markieren(Ordnerbereich *b, const QStringList &namen)
{
    QItemSelection s;
    for (const QString &n : namen) {
        const int z = b->modell()->zeileVon(n);
        QVERIFY2(z >= 0, qPrintable(n));
        s.select(b->modell()->index(z, 0), b->modell()->index(z, Dateiliste::Spaltenzahl - 1));
    }
    // Rows selects whole rows and ClearAndSelect drops the earlier marks, so after the call
    // exactly the named files are marked.
    b->liste()->selectionModel()->select(s, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Returns "<fehlt>" for a name not in the model, so a failing comparison shows a readable value
// instead of asking the model for row -1.
QString symbolVon(Ordnerbereich *b, const QString &name)
{
    const int z = b->modell()->zeileVon(name);
    return z < 0 ? QStringLiteral("<fehlt>") : b->modell()->symbol(z);
}

} // namespace

// Each test starts from a fresh hidden main window and two folders, "eins" and "zwei", built in
// init and torn down in cleanup; fenster() opens or fetches the file manager window through the
// "KopierenAB" command.
class TestOrdnerdateien : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test. The files are chosen for the comparisons: a.txt in
    // eins is newer than a.txt in zwei, g.txt has the same content and time in both, and b.txt
    // exists only in eins. The last arguments are modification times in seconds and matter only
    // for their order.
    void init()
    {
        m_u = std::make_unique<test::Form1Umgebung>(test::Form1Umgebung::Verborgen);
        m_d1 = m_u->dir.filePath(QStringLiteral("eins/"));
        m_d2 = m_u->dir.filePath(QStringLiteral("zwei/"));
        datei(m_d1 + "a.txt", "neu in eins", 1700000000);
        datei(m_d1 + "b.txt", "nur in eins", 1600000000);
        datei(m_d1 + "g.txt", "gleich", 1500000000);
        datei(m_d2 + "a.txt", "alt in zwei", 1690000000);
        datei(m_d2 + "g.txt", "gleich", 1500000000);
        // Stored as the folders of the last closing, so the window opens with eins in pane 1 and
        // zwei in pane 2.
        m_u->store.write(QStringLiteral("Optionen"), QStringLiteral("LetzerDIRizadeduOrdner1"), m_d1);
        m_u->store.write(QStringLiteral("Optionen"), QStringLiteral("LetzerDIRizadeduOrdner1b"), m_d2);
        m_f = m_u->gestartet();
        QVERIFY(m_f);
        m_u->fragenVergessen();
    }
    // Every queued dialog answer must have been used by the test; the main window is destroyed
    // before the environment it was started from.
    void cleanup()
    {
        QCOMPARE(m_u->dlg.offeneAntworten(), 0);
        m_f.reset();
        m_u.reset();
    }

    // The file manager window exists only after its command has run. A second run reuses the same
    // window, and closing it stores the folders for the next opening.
    void oeffnetErstBeimGebrauch()
    {
        auto *c = m_f->findChild<DateimanagerController *>();
        QVERIFY(c);
        QVERIFY(!c->fenster()); // never at start-up
        QVERIFY(m_f->befehle().sichtbar(QStringLiteral("KopierenAB")));
        QCOMPARE(m_f->befehle().buttonClick(QStringLiteral("KopierenAB")), QStringLiteral("KopierenAB"));
        Form2_OrdnerDateien *w = c->fenster();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("DIRizadedu - Kritzmappe3"));
        QCOMPARE(w->bereich(1)->ordner(), m_d1);
        QCOMPARE(w->bereich(2)->ordner(), m_d2);
        QCOMPARE(w->bereich(1)->modell()->namen(), (QStringList{"a.txt", "b.txt", "g.txt"}));
        // The three files are a few bytes each, so the size rounds to 0,0 MB.
        QCOMPARE(w->bereich(1)->anzahlLabel()->text(), QStringLiteral("3 von 3 Datei(en) = 0,0 MB"));
        QCOMPARE(w->bereich(1)->pfadLabel()->text(), QStringLiteral("1.Ordner: eins"));
        QCOMPARE(w->bereich(2)->pfadLabel()->text(), QStringLiteral("2.Ordner: zwei"));
        QCOMPARE(w->bereich(1)->ledZustand(), QStringLiteral("ORDNER"));
        QVERIFY(w->bereich(1)->baum()->currentItem());
        QCOMPARE(w->bereich(1)->baum()->currentItem()->text(0), QStringLiteral("eins"));
        // The pane's folder list remembers the listing.
        QCOMPARE(m_u->store.read(QStringLiteral("Recent_OrdnerAB1"), QStringLiteral("Recent01")), m_d1);
        // A second use shows the same window; closing keeps the folders.
        m_f->befehle().buttonClick(QStringLiteral("KopierenAB"));
        QCOMPARE(c->fenster(), w);
        // Pane 2 is switched to eins before closing, so the stored second folder becomes eins.
        w->bereich(2)->OrdnerAlles(m_d1);
        w->close();
        QCOMPARE(m_u->store.read(QStringLiteral("Optionen"), QStringLiteral("LetzerDIRizadeduOrdner1b")), m_d1);
    }

    // Listing a folder that does not exist clears pane 2 and shows a red question mark with the
    // hint "Ordner ändern". It also reports the folder in the window's info line and in the main
    // window's error list.
    void fehlenderOrdner()
    {
        Form2_OrdnerDateien *w = fenster();
        Ordnerbereich *b2 = w->bereich(2);
        const QString fehlt = m_u->dir.filePath(QStringLiteral("fehlt/"));
        b2->OrdnerAlles(fehlt);
        QCOMPARE(b2->ledZustand(), QStringLiteral("FRAGEROT"));
        QCOMPARE(b2->statusLabel()->text(), QStringLiteral("Ordnerpfad prüfen"));
        QCOMPARE(b2->modell()->rowCount(), 0);
        QCOMPARE(b2->anzahlLabel()->text(), QStringLiteral("0 von 0 Datei(en) = Ordner ändern 0,0 MB"));
        QCOMPARE(w->infoText(), QStringLiteral("Nicht bereit: ") + fehlt);
        QVERIFY(m_f->fehlerliste().text().contains(QStringLiteral("Nicht bereit: ") + fehlt));
    }

    // Copies a.txt and b.txt from eins to zwei, where a.txt already exists. Each dialog answer is
    // queued before the call that asks for it. The same copy runs twice, first cancelled and then
    // accepted.
    void kopierenMitNamenskonflikt()
    {
        Form2_OrdnerDateien *w = fenster();
        markieren(w->bereich(1), {QStringLiteral("a.txt"), QStringLiteral("b.txt")});
        // Abbrechen: nothing is touched.
        m_u->dlg.antworte(Antwort::Abbrechen);
        w->DateiVorgang(Kopieren, 1);
        const Frage f = m_u->dlg.letzteFrage();
        QCOMPARE(f.titel, QStringLiteral("Kritzmappe3 - Datei(en) kopieren?"));
        QVERIFY(f.zeilen.contains(QStringLiteral("1 Dateinamen im Ziel schon vorhanden")));
        QCOMPARE(test::namen(m_d2), (QStringList{"a.txt", "g.txt"}));
        QCOMPARE(test::inhalt(m_d2 + "a.txt"), QByteArray("alt in zwei"));
        // Ja: the copy gets a numbered name, nothing is replaced.
        m_u->dlg.antworte(Antwort::Ja);
        w->DateiVorgang(Kopieren, 1);
        QCOMPARE(test::namen(m_d2), (QStringList{"a Kopie (1).txt", "a.txt", "b.txt", "g.txt"}));
        QCOMPARE(test::inhalt(m_d2 + "a.txt"), QByteArray("alt in zwei"));
        QCOMPARE(test::mtime(m_d2 + "b.txt"), qint64(1600000000)); // the copy keeps its time
        Ordnerbereich *b2 = w->bereich(2);
        // Both copies and the source carry the copy icon, and the copies become pane 2's marking.
        // The operation is also stored as a marking entry for the marker menu.
        QCOMPARE(symbolVon(b2, QStringLiteral("a Kopie (1).txt")), QStringLiteral("ICONKOPIERER"));
        QCOMPARE(symbolVon(b2, QStringLiteral("b.txt")), QStringLiteral("ICONKOPIERER"));
        QCOMPARE(b2->markierteNamen(), (QStringList{"a Kopie (1).txt", "b.txt"}));
        QCOMPARE(symbolVon(w->bereich(1), QStringLiteral("a.txt")), QStringLiteral("ICONKOPIERER"));
        QVERIFY(!m_u->store.read(QStringLiteral("Recent_MarkierungAB"), QStringLiteral("Recent01")).isEmpty());

        // Restore: undo deletes the copies, the next press copies again.
        QTRY_VERIFY(w->wiederherstellenKnopf()->isEnabled());
        m_u->dlg.antworte(Antwort::OK);
        // The first restore undoes the copy; the second, through Wiederherstellen1x, repeats it
        // and gives the copies the REDO icon.
        w->wiederherstellenKnopf()->click();
        QCOMPARE(test::namen(m_d2), (QStringList{"a.txt", "g.txt"}));
        QCOMPARE(m_u->dlg.letzteFrage().zeilen.last(), QStringLiteral("Kopieren rückgängig machen?"));
        m_u->dlg.antworte(Antwort::OK);
        w->Wiederherstellen1x();
        QCOMPARE(test::namen(m_d2), (QStringList{"a Kopie (1).txt", "a.txt", "b.txt", "g.txt"}));
        QCOMPARE(symbolVon(w->bereich(2), QStringLiteral("b.txt")), QStringLiteral("REDO"));

        // The marker menu lists the copy and marks its files again.
        QMenu *verlauf = w->menuBar()->findChild<QMenu *>(QStringLiteral("mnuVerlauf"));
        QVERIFY(verlauf);
        // The menu fills its entries when about to show, so the signal is emitted by hand before
        // looking for mnuMarkierung1.
        emit verlauf->aboutToShow();
        QAction *erster = verlauf->findChild<QAction *>(QStringLiteral("mnuMarkierung1"));
        QVERIFY(erster);
        QVERIFY(erster->text().startsWith(QStringLiteral("1. Markierungen: 2026-03-10 09:30:00 Di Datei(en) kopieren?   eins <> zwei")));
        w->bereich(1)->liste()->clearSelection();
        // Triggering the entry after pane 1 was cleared marks the copied source files again and
        // gives them the GEMERKT icon.
        erster->trigger();
        QCOMPARE(w->bereich(1)->markierteNamen(), (QStringList{"a.txt", "b.txt"}));
        QCOMPARE(symbolVon(w->bereich(1), QStringLiteral("a.txt")), QStringLiteral("GEMERKT"));
    }

    // Compares both panes by date: a.txt is newer in eins, so it is NEU there and ALT in zwei, and
    // g.txt is GLEICH in both. Only NEU rows are marked, so pane 2 ends up unmarked.
    void vergleichsmarken()
    {
        Form2_OrdnerDateien *w = fenster();
        w->VergleicheBeidseitig();
        Ordnerbereich *b1 = w->bereich(1), *b2 = w->bereich(2);
        QCOMPARE(symbolVon(b1, QStringLiteral("a.txt")), QStringLiteral("NEU"));
        QCOMPARE(symbolVon(b1, QStringLiteral("g.txt")), QStringLiteral("GLEICH"));
        QCOMPARE(symbolVon(b1, QStringLiteral("b.txt")), QStringLiteral("PUNKTKLEIN")); // only in pane 1: keeps its icon
        QCOMPARE(symbolVon(b2, QStringLiteral("a.txt")), QStringLiteral("ALT"));
        QCOMPARE(symbolVon(b2, QStringLiteral("g.txt")), QStringLiteral("GLEICH"));
        QCOMPARE(b1->markierteNamen(), QStringList{QStringLiteral("a.txt")});
        QVERIFY(b2->markierteNamen().isEmpty());
        QVERIFY(b1->anzahlLabel()->text().startsWith(QStringLiteral("Markiert: 1 von 3 Datei(en)")));

        // Marked files only: b.txt has no counterpart and stays "NEU".
        markieren(b1, {QStringLiteral("a.txt"), QStringLiteral("b.txt")});
        w->VergleicheMarkierte(1);
        QCOMPARE(symbolVon(b1, QStringLiteral("b.txt")), QStringLiteral("NEU"));
        QCOMPARE(b1->markierteNamen(), (QStringList{"a.txt", "b.txt"}));
    }

    // The filter "b" matches only b.txt, the count keeps the total of 3, and the filter is stored
    // first among the used filters.
    void filterUndSortierung()
    {
        Form2_OrdnerDateien *w = fenster();
        Ordnerbereich *b1 = w->bereich(1);
        b1->filterfeld()->setText(QStringLiteral("b"));
        b1->FilterAnwenden();
        QCOMPARE(b1->modell()->namen(), QStringList{QStringLiteral("b.txt")});
        QCOMPARE(b1->anzahlLabel()->text(), QStringLiteral("1 von 3 Datei(en) = 0,0 MB"));
        QCOMPARE(m_u->store.read(QStringLiteral("Recent_FilterDIRizadedu"), QStringLiteral("Recent01")), QStringLiteral("b"));
        b1->filterfeld()->setText(QStringLiteral("zzz"));
        b1->FilterAnwenden();
        // With no match the count text adds the hint "Filter ändern".
        QCOMPARE(b1->anzahlLabel()->text(), QStringLiteral("0 von 3 Datei(en) = Filter ändern 0,0 MB"));
        b1->filterfeld()->setText(QStringLiteral("*.*"));
        b1->FilterAnwenden();
        // Newest first orders by the times from init: a.txt, then b.txt, then g.txt. The time
        // column is shown only in this mode and is hidden again by mode 0.
        b1->DateienSortieren(1); // newest first
        QCOMPARE(b1->modell()->namen(), (QStringList{"a.txt", "b.txt", "g.txt"}));
        QVERIFY(!b1->liste()->isColumnHidden(Dateiliste::Zeit));
        b1->DateienSortieren(0);
        QVERIFY(b1->liste()->isColumnHidden(Dateiliste::Zeit));
    }

    // Deletes b.txt from eins and checks that it landed, with its content, in the trash under the
    // test's home.
    void loeschenInDenPapierkorb()
    {
        Form2_OrdnerDateien *w = fenster();
        markieren(w->bereich(1), {QStringLiteral("b.txt")});
        m_u->dlg.antworte(Antwort::OK);
        w->DateiVorgang(Loeschen, 1);
        QCOMPARE(m_u->dlg.letzteFrage().zeilen.last(), QStringLiteral("Datei(en) löschen?"));
        QVERIFY(!QFileInfo::exists(m_d1 + "b.txt"));
        // In the trash of the test's home, with its content.
        QString imPapierkorb;
        // Hidden entries are included so the search also enters hidden folders; the loop stops at
        // the first b*.txt whose path lies in a Trash/files folder.
        QDirIterator it(test::homeDir(), {QStringLiteral("b*.txt")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext() && imPapierkorb.isEmpty()) {
            const QString p = it.next();
            if (p.contains(QStringLiteral("/Trash/files/")))
                imPapierkorb = p;
        }
        QVERIFY(!imPapierkorb.isEmpty());
        QCOMPARE(test::inhalt(imPapierkorb), QByteArray("nur in eins"));
        // The row stays, nameless, with the delete mark.
        QCOMPARE(w->bereich(1)->modell()->rowCount(), 3);
        QCOMPARE(w->bereich(1)->modell()->symbol(1), QStringLiteral("LOESCHEN"));
    }

    // A copy into /usr/ is refused before any file is written: the question carries the
    // system-area message and is answered with Abbrechen.
    void geschuetztesZiel()
    {
        Form2_OrdnerDateien *w = fenster();
        w->bereich(2)->OrdnerAlles(QStringLiteral("/usr/"));
        markieren(w->bereich(1), {QStringLiteral("a.txt")});
        m_u->dlg.antworte(Antwort::Abbrechen);
        w->DateiVorgang(Kopieren, 1);
        QVERIFY(m_u->dlg.letzteFrage().zeilen.contains(QStringLiteral("Systembereich. Abbruch aus Sicherheitsgründen.")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/usr/a.txt")));
    }

    // Opens the web preview for the marked a.txt, pages to the next file, then closes the preview
    // with the window's cancel and finally closes the window.
    void vorschauUndEsc()
    {
        Form2_OrdnerDateien *w = fenster();
        Ordnerbereich *b1 = w->bereich(1);
        markieren(b1, {QStringLiteral("a.txt")});
        // NoUpdate makes row 0 current without changing the selection.
        b1->liste()->selectionModel()->setCurrentIndex(b1->modell()->index(0, 0), QItemSelectionModel::NoUpdate);
        b1->mVorschaufensterWeb(b1->ordner() + b1->markierteDatei());
        QVERIFY(b1->vorschauOffen());
        QCOMPARE(b1->statusLabel()->text(), QStringLiteral("a.txt =ANFANG"));
        QVERIFY(b1->vorschau());
        // The preview page runs without scripts; its HTML file stays in the temp folder until the
        // window closes.
        QVERIFY(!b1->vorschau()->skripte());
        QVERIFY(QFileInfo::exists(TempOrdner() + QStringLiteral("~VorschaufensterKopieren.html")));
        // With the preview open only the shown file counts as marked.
        QCOMPARE(b1->bereich().markiert, QStringList{QStringLiteral("a.txt")});
        // Paging by 1 moves the preview from a.txt to the next row, b.txt.
        b1->DateiBlaettern(1);
        QCOMPARE(b1->vorschauDatei(), m_d1 + QStringLiteral("b.txt"));
        w->abbrechen();
        QVERIFY(!b1->vorschauOffen());
        w->close();
        QVERIFY(!QFileInfo::exists(TempOrdner() + QStringLiteral("~VorschaufensterKopieren.html")));
    }

    // Three questions are expected: the copy confirmation, the interruption question answered with
    // Abbrechen, and a summary whose first line "0 von 1" shows that no file was copied. The abort
    // flag is cleared afterwards.
    void escUnterbrichtDasKopieren()
    {
        Form2_OrdnerDateien *w = fenster();
        markieren(w->bereich(1), {QStringLiteral("b.txt")});
        // Esc waits in the queue; the file step sees it before its first file.
        QCoreApplication::postEvent(w->bereich(1)->liste(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        m_u->dlg.antworte(Antwort::OK);        // Datei(en) kopieren?
        m_u->dlg.antworte(Antwort::Abbrechen); // Weiter?
        m_u->dlg.antworte(Antwort::OK);        // the box of the files not copied
        w->DateiVorgang(Kopieren, 1);
        const QList<Frage> fragen = m_u->dlg.fragen();
        QCOMPARE(fragen.size(), 3);
        QCOMPARE(fragen.at(1).zeilen, (QStringList{"Der Vorgang wurde durch eine Eingabe unterbrochen.", "", "Weiter?"}));
        QCOMPARE(fragen.at(2).zeilen.first(), QStringLiteral("0 von 1"));
        QVERIFY(!QFileInfo::exists(m_d2 + "b.txt"));
        QVERIFY(!w->abbruch());
    }

    // Deleting the previewed b.txt leaves row 1 nameless with the delete icon and switches the
    // preview to the blank picture in the temp folder.
    void vorschauDateiInDenPapierkorb()
    {
        Form2_OrdnerDateien *w = fenster();
        Ordnerbereich *b1 = w->bereich(1);
        markieren(b1, {QStringLiteral("b.txt")});
        b1->liste()->selectionModel()->setCurrentIndex(b1->modell()->index(1, 0), QItemSelectionModel::NoUpdate);
        b1->mVorschaufensterWeb(m_d1 + QStringLiteral("b.txt"));
        w->VorschauDateiLoeschen(1);
        QVERIFY(!QFileInfo::exists(m_d1 + "b.txt"));
        QCOMPARE(b1->modell()->symbol(1), QStringLiteral("LOESCHEN"));
        QCOMPARE(b1->modell()->name(1), QString());
        QCOMPARE(b1->vorschauDatei(), TempOrdner() + QStringLiteral("LeeresFarbbild.bmp"));
    }

    // The new name "Urlaub" gives the three marked files Urlaub1 to Urlaub3, each keeping .txt; a
    // single restore brings back the old names.
    void umbenennenNummeriert()
    {
        Form2_OrdnerDateien *w = fenster();
        Ordnerbereich *b1 = w->bereich(1);
        markieren(b1, {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("g.txt")});
        b1->neuerNameFeld()->setText(QStringLiteral("Urlaub"));
        b1->NeueNamenEinAus();
        QCOMPARE(b1->neueNamenListe()->count(), 3);
        m_u->dlg.antworte(Antwort::OK);
        w->DateiVorgang(Umbenennen, 1);
        QCOMPARE(test::namen(m_d1), (QStringList{"Urlaub1.txt", "Urlaub2.txt", "Urlaub3.txt"}));
        m_u->dlg.antworte(Antwort::OK);
        w->Wiederherstellen1x();
        QCOMPARE(test::namen(m_d1), (QStringList{"a.txt", "b.txt", "g.txt"}));
    }

    // A right click on place 1, once confirmed, stores both panes' folders at Recent01 and
    // Recent02. A left click lists them again, even after the panes were swapped.
    void merkplatzUndFiltermerker()
    {
        Form2_OrdnerDateien *w = fenster();
        auto *m1 = w->findChild<QLabel *>(QStringLiteral("Merkplatz1"));
        QVERIFY(m1);
        // Another button: keep both address lines in place 1.
        m_u->dlg.antworte(Antwort::OK);
        QTest::mouseClick(m1, Qt::RightButton);
        QCOMPARE(m_u->dlg.letzteFrage().zeilen.last(), QStringLiteral("Ordner merken in Platz 1?"));
        QCOMPARE(m_u->store.read(QStringLiteral("Recent_OrdnerMerkerAB"), QStringLiteral("Recent01")), m_d1);
        QCOMPARE(m_u->store.read(QStringLiteral("Recent_OrdnerMerkerAB"), QStringLiteral("Recent02")), m_d2);
        // The left button lists both panes with the place's folders.
        w->bereich(1)->OrdnerAlles(m_d2);
        w->bereich(2)->OrdnerAlles(m_d1);
        QTest::mouseClick(m1, Qt::LeftButton);
        QCOMPARE(w->bereich(1)->ordner(), m_d1);
        QCOMPARE(w->bereich(2)->ordner(), m_d2);

        // After confirmation, pane 2's filter is remembered first in the memory section.
        w->bereich(2)->setFilter(QStringLiteral("*.txt"));
        m_u->dlg.antworte(Antwort::OK);
        w->FilterMerken(2);
        QCOMPARE(m_u->store.read(QStringLiteral("Recent_FilterMerkerDIRizadedu"), QStringLiteral("Recent01")), QStringLiteral("*.txt"));
    }

    // The helper program is a script file set in the options. F7 starts it, and the recorded
    // command is the program path followed by a space. Once the file is removed, triggering stores
    // a different program and still starts one.
    void hilfsprogrammMitF7()
    {
        const QString programm = m_u->datei(QStringLiteral("bin/zeichner"), "#!/bin/sh\n");
        m_u->store.write(QStringLiteral("Optionen"), QStringLiteral("HilfsprogrammAB"), programm);
        Form2_OrdnerDateien *w = fenster();
        QMenu *bearbeiten = w->menuBar()->findChild<QMenu *>(QStringLiteral("mnuBearbeiten"));
        QAction *f7 = bearbeiten->findChild<QAction *>(QStringLiteral("mnuHilfsprogramm"));
        QCOMPARE(f7->shortcut(), QKeySequence(Qt::Key_F7));
        f7->trigger();
        QCOMPARE(m_u->shell.gestartet, QStringList{programm + QLatin1Char(' ')});
        // The caption is refreshed when the menu is about to show and names the program's file.
        emit bearbeiten->aboutToShow();
        QCOMPARE(f7->text(), QStringLiteral("Hilfsprogramm > zeichner"));
        // A program that is gone is replaced by the standard one, and stored.
        QFile::remove(programm);
        f7->trigger();
        QVERIFY(m_u->store.read(QStringLiteral("Optionen"), QStringLiteral("HilfsprogrammAB")) != programm);
        QCOMPARE(m_u->shell.gestartet.size(), 2);
    }

    // Paths go to and come from the other windows through the frame.
    void uebergaben()
    {
        // Collects every path the frame's signal carries, together with its target window.
        QList<QPair<Zielfenster, QString>> gesendet;
        connect(&m_f->signale(), &RahmenSignale::pfadUebergeben, this,
                [&gesendet](Zielfenster z, const QString &p) { gesendet << qMakePair(z, p); });
        // A hand-over to pane 2 opens the window and lists the folder there.
        emit m_f->signale().pfadUebergeben(Zielfenster::Dateimanager2, m_d1 + QStringLiteral("b.txt"));
        auto *c = m_f->findChild<DateimanagerController *>();
        Form2_OrdnerDateien *w = c->fenster();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->bereich(2)->ordner(), m_d1);
        QCOMPARE(w->bereich(1)->ordner(), m_d1);
        // "&Album+Dia" hands over the folder and file of the pane used last.
        w->bereich(2)->OrdnerAlles(m_d2);
        // benutzt(2) makes pane 2 the pane used last, so the album entry takes pane 2's current
        // file, g.txt.
        emit w->bereich(2)->benutzt(2);
        Ordnerbereich *b2 = w->bereich(2);
        b2->liste()->setCurrentIndex(b2->modell()->index(b2->modell()->zeileVon(QStringLiteral("g.txt")), 0));
        gesendet.clear();
        QMenu *album = w->menuBar()->findChild<QMenu *>(QStringLiteral("mnuAlbumDia"));
        QVERIFY(album);
        album->actions().value(0)->trigger();
        QCOMPARE(gesendet.value(0), qMakePair(Zielfenster::Album, m_d2 + QStringLiteral("g.txt")));
        // F1 hands pane 1's address line to the folder search.
        QMenu *suche = w->menuBar()->findChild<QMenu *>(QStringLiteral("mnuOrdnerDateiSuche"));
        QVERIFY(suche);
        // The first search entry names pane 1's folder; the F1 entry is the fourth, at index 3.
        emit suche->aboutToShow();
        QCOMPARE(suche->actions().value(0)->text(), QStringLiteral("System-Suche  1.Ordner: eins"));
        gesendet.clear();
        QAction *f1 = suche->actions().value(3);
        QCOMPARE(f1->shortcut(), QKeySequence(Qt::Key_F1));
        f1->trigger();
        QCOMPARE(gesendet.value(0), qMakePair(Zielfenster::Ordnersuche, w->bereich(1)->adresse()));
    }

    // "Design": its own aluminium picture, or the main window's design.
    void design()
    {
        // By default the window background is a picture texture and the first design entry is
        // checked. The second entry follows the main window's design, stored as "1", which drops
        // the texture, and the first entry brings it back.
        Form2_OrdnerDateien *w = fenster();
        QVERIFY(!w->palette().brush(QPalette::Window).texture().isNull());
        QMenu *design = nullptr;
        // Finds the top-level menu by its title; if several match, the last one wins.
        for (QAction *a : w->menuBar()->actions())
            if (a->text() == QLatin1String("Design"))
                design = a->menu();
        QVERIFY(design);
        emit design->aboutToShow();
        QVERIFY(design->actions().at(0)->isChecked());
        // The main window shows design 1: the desktop's colours.
        m_u->store.write(QStringLiteral("Optionen"), QStringLiteral("Design"), QStringLiteral("1"));
        design->actions().at(1)->trigger();
        QCOMPARE(m_u->store.read(QStringLiteral("Optionen"), QStringLiteral("DesignDIRizadeduEinAus")), QStringLiteral("1"));
        QVERIFY(w->palette().brush(QPalette::Window).texture().isNull());
        design->actions().at(0)->trigger();
        QVERIFY(!w->palette().brush(QPalette::Window).texture().isNull());
    }

private:
    // Runs the "KopierenAB" command so the window exists, then returns it, or nullptr if no
    // controller is found.
    Form2_OrdnerDateien *fenster()
    {
        m_f->befehle().ausfuehren(QStringLiteral("KopierenAB"));
        auto *c = m_f->findChild<DateimanagerController *>();
        return c ? c->fenster() : nullptr;
    }

    // Rebuilt for every test in init.
    std::unique_ptr<test::Form1Umgebung> m_u;
    std::unique_ptr<Form1> m_f;
    // Paths of eins and zwei, each ending in '/', so file names are appended directly.
    QString m_d1, m_d2;
};

KM_GUI_TEST_MAIN(TestOrdnerdateien)
#include "tst_ordnerdateien.moc"
