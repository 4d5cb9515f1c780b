// The album window in the main window: "Album" opens Form2_DiaOrdner on its
// first use with the last folder, a handed-over file is read with its
// extension added to the filter and marked, the counts follow the pictures
// per page and the selection mode, the album preview and the saved album
// are written with escaped names and shown, Esc interrupts with "Weiter?",
// the view pane walks the list and deletes only after asking, the frame
// list ticks the stored size, and the slide-show pages preview, test, save
// and edit their pages.

#include "testmain.h"
#include "form1umgebung.h"

#include "album/diafelder.h"
#include "album/ui/albumcontroller.h"
#include "album/ui/albumknopf.h"
#include "album/ui/diafenster.h"
#include "album/ui/diaordner.h"
#include "album/ui/diaschauseiten.h"
#include "app/befehlstabelle.h"
#include "app/rahmen.h"
#include "base/textformat.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QTreeView>
#include <QTreeWidget>

using namespace km;

namespace {

// The file's bytes are decoded with Cp1252Dekodieren. A file that cannot be opened returns
// "<fehlt>", so a later contains() check fails instead of matching against empty text.
QString lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? Cp1252Dekodieren(f.readAll()) : QStringLiteral("<fehlt>");
}

} // namespace

class TestDiaOrdner : public QObject
{
    Q_OBJECT
private slots:
    // Each test gets a new hidden environment with 61 pictures and one text file. The stored last
    // folder and filter make the album window open on that folder.
    void init()
    {
        m_u = std::make_unique<test::Form1Umgebung>(test::Form1Umgebung::Verborgen);
        m_bilder = m_u->dir.filePath(QStringLiteral("Bilder/"));
        // The two-digit, zero-padded numbers make alphabetical order equal numeric order, so row 0
        // is "Urlaub 01.jpg" and row 59 is "Urlaub 60.jpg". At 1000 bytes each, 61 files give 0,1
        // MB in the count line.
        for (int i = 1; i <= 61; ++i)
            m_u->datei(QStringLiteral("Bilder/Urlaub %1.jpg").arg(i, 2, 10, QLatin1Char('0')), QByteArray(1000, 'x'));
        m_u->datei(QStringLiteral("Bilder/notiz.txt"), "text");
        m_u->store.write(QStringLiteral("Optionen"), QStringLiteral("LetzerAlbumOrdner"), m_bilder);
        m_u->store.write(QStringLiteral("Optionen"), QStringLiteral("LetzerAlbumFilter"), QStringLiteral("*.jpg"));
        m_f = m_u->gestartet();
        QVERIFY(m_f);
        m_u->fragenVergessen();
    }
    void cleanup()
    {
        // Every queued dialog answer must have been used. A leftover means a question the test
        // expected never came.
        QCOMPARE(m_u->dlg.offeneAntworten(), 0);
        // The window is reset before the environment it was started from.
        m_f.reset();
        m_u.reset();
    }

    void oeffnetErstBeimGebrauch()
    {
        auto *c = m_f->findChild<AlbumController *>();
        QVERIFY(c);
        // No window exists until the Album command is first used.
        QVERIFY(!c->fenster());
        QVERIFY(m_f->befehle().sichtbar(QStringLiteral("mnuAlbumDatei")));
        QVERIFY(m_f->befehle().sichtbar(QStringLiteral("mnuAlbum")));
        Form2_DiaOrdner *w = fenster();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Album: Bilder  - Kritzmappe3"));
        QCOMPARE(w->ordner(), m_bilder);
        QCOMPARE(w->anzahl(), 61);
        QCOMPARE(w->name(0), QStringLiteral("Urlaub 01.jpg"));
        QCOMPARE(w->ordnerLabel()->text(), QStringLiteral("Ordner: Bilder"));
        // 61 pictures at 30 per page need 3 pages. The count line says 62 files because notiz.txt
        // is outside the *.jpg filter.
        QCOMPARE(w->albumKnopf()->text(), QStringLiteral("&Album  (3 S.)"));
        QCOMPARE(w->anzahlLabel()->text(), QStringLiteral("Filter: 61 von 62 Dateien, 3 S. 0,1 MB"));
        QCOMPARE(w->infoLabel()->text(), QStringLiteral("Neu einlesen? Abbrechen mit [Esc]"));
        QCOMPARE(w->seitenLabel()->text(), QStringLiteral("3 Seiten"));
        QCOMPARE(w->proSeiteLabel()->text(), QStringLiteral("1 Seite = 30 Bilder"));
        QCOMPARE(w->menueText(1), QStringLiteral(">1.Album<"));
        QCOMPARE(m_u->store.read(QStringLiteral("Recent_ListeAlbum"), QStringLiteral("Recent01")), m_bilder);
        // The same window again; closing stores folder, filter and mode.
        m_f->befehle().buttonClick(QStringLiteral("Album"));
        QCOMPARE(c->fenster(), w);
        // Mode 1, set before closing, is stored as "1" under LetzerAlbumFilterSchalter.
        w->setModus(1);
        w->close();
        QCOMPARE(m_u->store.read(QStringLiteral("Optionen"), QStringLiteral("LetzerAlbumOrdner")), m_bilder);
        QCOMPARE(m_u->store.read(QStringLiteral("Optionen"), QStringLiteral("LetzerAlbumFilterSchalter")), QStringLiteral("1"));
    }

    void uebergabeEinerDatei()
    {
        const QString png = m_u->datei(QStringLiteral("Anderswo/Strand.PNG"), "png");
        m_u->datei(QStringLiteral("Anderswo/Meer.jpg"), "jpg");
        // The folder is read after the signal returns, so QTRY_COMPARE waits for it. The extension
        // is added in its own case, giving "*.jpg;*.PNG". The handed file becomes the current row
        // and the only marked one.
        emit m_f->signale().pfadUebergeben(Zielfenster::Album, png);
        auto *c = m_f->findChild<AlbumController *>();
        QVERIFY(c->fenster());
        Form2_DiaOrdner *w = c->fenster();
        QTRY_COMPARE(w->ordner(), m_u->dir.filePath(QStringLiteral("Anderswo/")));
        QCOMPARE(w->filterzeile()->text(), QStringLiteral("*.jpg;*.PNG"));
        QCOMPARE(w->namen(), QStringList({"Meer.jpg", "Strand.PNG"}));
        QCOMPARE(w->name(w->aktuelleZeile()), QStringLiteral("Strand.PNG"));
        QCOMPARE(w->markierteNamen(), QStringList{"Strand.PNG"});
        // Another window's target is not ours.
        emit m_f->signale().pfadUebergeben(Zielfenster::Ordnersuche, m_bilder);
        QCOMPARE(w->ordner(), m_u->dir.filePath(QStringLiteral("Anderswo/")));
    }

    void zaehlenUndAuswahl()
    {
        Form2_DiaOrdner *w = fenster();
        // In mode 5 the counts follow the marked files, so with none marked they show 0 pages and
        // 0,0 MB.
        w->setModus(5);
        QCOMPARE(w->anzahlLabel()->text(), QStringLiteral("Markiert: 0 von 62 Dateien, 0 S. Datei(en) auswählen 0,0 MB"));
        QCOMPARE(w->infoLabel()->text(), QStringLiteral(" Datei(en) auswählen"));
        // With nothing marked, this marks all 61. Two marked files then need only 1 page.
        w->alleMarkieren(false);
        QCOMPARE(w->markierteNamen().size(), 61);
        QCOMPARE(w->albumKnopf()->text(), QStringLiteral("&Album  (3 S.)"));
        w->markieren({QStringLiteral("Urlaub 01.jpg"), QStringLiteral("Urlaub 02.jpg")});
        QCOMPARE(w->albumKnopf()->text(), QStringLiteral("&Album  (1 S.)"));
        // Both ends marked: the button unmarks all.
        w->alleMarkieren(false);
        w->alleMarkieren(false);
        QCOMPARE(w->markierteNamen().size(), 0);
        w->setModus(0);
        // The queued "2" answers the per-page prompt: 61 pictures at 2 per page make 31 pages.
        m_u->dlg.eingabeAntwort(QStringLiteral("2"));
        w->proSeiteEingeben();
        QCOMPARE(w->proSeiteLabel()->text(), QStringLiteral("1 Seite = 2 Bilder"));
        QCOMPARE(w->albumKnopf()->text(), QStringLiteral("&Album  (31 S.)"));
        // A filter that matches nothing, a missing folder.
        w->filterWaehlen(QStringLiteral("*.pdf"));
        QCOMPARE(w->infoLabel()->text(), QStringLiteral(" Filter ändern"));
        QCOMPARE(m_u->store.read(QStringLiteral("Recent_FilterAlbum"), QStringLiteral("Recent01")), QStringLiteral("*.pdf"));
        // A missing folder sets the info text and colours the folder line with #FFC0C0.
        w->ordnerWaehlen(m_u->dir.filePath(QStringLiteral("gibtsnicht/")));
        QCOMPARE(w->infoLabel()->text(), QStringLiteral(" Ordner ändern"));
        QVERIFY(w->ordnerzeile()->styleSheet().contains(QStringLiteral("#FFC0C0")));
    }

    void rahmenliste()
    {
        Form2_DiaOrdner *w = fenster();
        QMenu *m = w->rahmenMenue();
        int haken = 0;
        // Exactly one entry carries "HAKEN" as its data, the one for the stored size.
        for (QAction *a : m->actions())
            haken += a->data().toString() == QLatin1String("HAKEN");
        QCOMPARE(haken, 1);
        const QList<QAction *> a = m->actions();
        a.at(1)->trigger(); // "x"
        QCOMPARE(m_u->store.read(QStringLiteral("Optionen"), QStringLiteral("AlbumrahmenHxB")), QStringLiteral("x"));
        QCOMPARE(w->rahmenLabel()->text(), QStringLiteral("x Pixel"));
        // The menu is deleted here by the caller that received it.
        delete m;
    }

    void albumVorschauUndSpeichern()
    {
        // The name holds HTML-special characters and umlauts to test both escaping in the alt text
        // and percent-encoding in the URL.
        m_u->datei(QStringLiteral("Bilder/<b>&\"Grüße\" #1.jpg"), "x");
        Form2_DiaOrdner *w = fenster();
        w->OrdnerEinlesen();
        // The preview pages go to the work folder, numbered from 001, and the first is opened.
        // Nothing is written into the picture folder yet.
        w->albumKlick(false);
        const QString erste = TempOrdner() + QStringLiteral("album_kritzmappe3_001.html");
        QCOMPARE(m_u->shell.geoeffnet.value(0), erste);
        const QString seite = lesen(erste);
        QVERIFY(seite.contains(QStringLiteral("alt=\"&lt;b&gt;&amp;&quot;Grüße&quot; #1.jpg\"")));
        QVERIFY(seite.contains(QStringLiteral("src=\"file://") + QUrl::fromLocalFile(m_bilder).toString(QUrl::FullyEncoded).mid(7)
                               + QStringLiteral("%3Cb%3E&amp;%22Gr%C3%BC%C3%9Fe%22%20%231.jpg\"")));
        QVERIFY(!QFileInfo::exists(m_bilder + QStringLiteral("albumseite_kritzmappe3_001.html")));

        // Saving asks twice and puts the pages into the folder, then lists them.
        m_u->dlg.antworte(Antwort::OK);
        m_u->dlg.antworte(Antwort::OK);
        w->speichernKlick();
        QVERIFY(w->speichernSchalter());
        QCOMPARE(m_u->dlg.letzteFrage().zeilen.value(2), QStringLiteral("Albumdateien in diesen Ordner speichern?"));
        QVERIFY(QFileInfo::exists(m_bilder + QStringLiteral("albumseite_kritzmappe3_001.html")));
        QVERIFY(QFileInfo::exists(m_bilder + QStringLiteral("albumseite_kritzmappe3_003.html")));
        // The filter is widened so the saved pages appear in the list, and the first page is
        // selected in the shell.
        QCOMPARE(w->filterzeile()->text(), QStringLiteral("*.jpg;albumseite_kritzmappe3_*.htm*"));
        QVERIFY(w->namen().contains(QStringLiteral("albumseite_kritzmappe3_002.html")));
        QCOMPARE(m_u->shell.auswahl.value(0), m_bilder + QStringLiteral("albumseite_kritzmappe3_001.html"));
        const QString gespeichert = lesen(m_bilder + QStringLiteral("albumseite_kritzmappe3_001.html"));
        QVERIFY(gespeichert.contains(QStringLiteral("Kritzmappe3 - Album 2026")));
        // The saved page uses a relative src, with & percent-encoded as %26 rather than escaped as
        // &amp;.
        QVERIFY(gespeichert.contains(QStringLiteral("src=\"%3Cb%3E%26%22Gr%C3%BC%C3%9Fe%22%20%231.jpg\"")));

        // A folder line naming another folder stops with the message.
        w->ordnerzeile()->setText(m_u->dir.filePath(QStringLiteral("fehlt/")));
        m_u->dlg.antworte(Antwort::OK);
        w->albumKlick(false);
        QCOMPARE(m_u->dlg.letzteFrage().zeilen, QStringList{"Die Ordnerauswahl fehlt oder wurde nicht erkannt."});
    }

    void abbruchFragtWeiter()
    {
        Form2_DiaOrdner *w = fenster();
        // abbrechen only sets the flag; the question comes at the next weiter() check, and
        // Abbrechen there stops the work.
        w->abbrechen();
        m_u->dlg.antworte(Antwort::Abbrechen);
        QVERIFY(!w->weiter());
        QCOMPARE(m_u->dlg.letzteFrage().zeilen.last(), QStringLiteral("Weiter?"));
        QCOMPARE(w->infoLabel()->text(), QStringLiteral("Abgebrochen durch Eingabe"));
        // The flag is cleared: the next check goes on without asking.
        QVERIFY(w->weiter());
    }

    void vorschauFenster()
    {
        Form2_DiaOrdner *w = fenster();
        // Row 59 is "Urlaub 60.jpg". Two steps forward reach row 60, the last of 61, and stay
        // there.
        w->setAktuelleZeile(59);
        w->vorschauZeigen();
        QVERIFY(w->vorschauOffen());
        const QString seite = lesen(TempOrdner() + QStringLiteral("~VorschaufensterAlbum.html"));
        QVERIFY(seite.contains(QUrl::fromLocalFile(m_bilder + QStringLiteral("Urlaub 60.jpg")).toString(QUrl::FullyEncoded)));
        w->vorschauSchritt(1);
        w->vorschauSchritt(1);
        QCOMPARE(w->aktuelleZeile(), 60); // stops at the end
        // Delete asks first; Abbrechen keeps the file.
        m_u->dlg.antworte(Antwort::Abbrechen);
        w->vorschauDateiLoeschen();
        QVERIFY(QFileInfo::exists(m_bilder + QStringLiteral("Urlaub 61.jpg")));
        m_u->dlg.antworte(Antwort::OK);
        // After confirming, "Urlaub 61.jpg" is removed from disk and from the list, leaving 60. A
        // later abbrechen closes the preview.
        w->vorschauDateiLoeschen();
        QVERIFY(!QFileInfo::exists(m_bilder + QStringLiteral("Urlaub 61.jpg")));
        QCOMPARE(w->anzahl(), 60);
        w->abbrechen();
        QVERIFY(!w->vorschauOffen());
    }

    void diaSeiteUeberDieListe()
    {
        Form2_DiaOrdner *w = fenster();
        w->setAktuelleZeile(3);
        w->diaSeite();
        QVERIFY(w->diaFenster());
        // The slide-show window reaches the list through DiaListe. Moving the row through that
        // interface moves the album's own current row, here to "Urlaub 05.jpg".
        DiaListe &l = *w;
        QCOMPARE(l.ordner(), m_bilder);
        QCOMPARE(l.aktuelleZeile(), 3);
        l.setAktuelleZeile(4);
        QCOMPARE(w->name(w->aktuelleZeile()), QStringLiteral("Urlaub 05.jpg"));
        // The end of the slide show brings the album button back to the page count.
        emit w->diaFenster()->beendet();
        QCOMPARE(w->albumKnopf()->text(), QStringLiteral("&Album  (3 S.)"));
    }

    void diaschauVorschauTestUndSpeichern()
    {
        Form2_DiaOrdner *w = fenster();
        DiaschauSeiten *d = w->diaschau();
        w->seiteZeigen(2);
        // The page on show is marked in the menu with > and <, and the other pages lose the mark.
        QCOMPARE(w->menueText(2), QStringLiteral(">2.Diaschau-erstellen<"));
        QCOMPARE(w->menueText(1), QStringLiteral("1.Album"));
        QCOMPARE(d->vorschauLabel()->text(), QStringLiteral("Vorschau (hier ohne Funktionen)"));
        const QString vorschau = d->vorschauSeite();
        QVERIFY(vorschau.startsWith(TempOrdner()));
        QVERIFY(lesen(vorschau).contains(QStringLiteral("DeaktiviertRefresh")));

        // A colour change reaches the preview after the delay without a rebuild.
        d->feld(QStringLiteral("Hintergrund"))->setText(QStringLiteral("schwarz"));
        // aenderung starts a 3000 ms timer. Calling zeitUm directly stands in for its timeout, and
        // the preview file then shows "schwarz" as #000000.
        d->aenderung();
        QVERIFY(d->takt()->isActive());
        QCOMPARE(d->takt()->interval(), 3000);
        d->zeitUm();
        QVERIFY(lesen(vorschau).contains(QStringLiteral("bgcolor=\"#000000\"")));

        // A test run: the target is missing (asked), the pages go into the work folder.
        m_u->dlg.antworte(Antwort::OK);
        DiaschauErgebnis e = d->lauf(DiaschauArt::Test);
        QCOMPARE(e.anzahl, 61);
        QVERIFY(e.ersteSeite.startsWith(TempOrdner()));
        QCOMPARE(d->ersteDateiLabel()->text(), QStringLiteral("Erste Datei im Ordner:  (61x)"));
        QCOMPARE(d->testKnopf()->text(), QStringLiteral("Dia-&Test  (61 S.)"));
        QCOMPARE(m_u->shell.auswahl.value(0), e.ersteSeite);
        QCOMPARE(d->feld(QStringLiteral("Hintergrund"))->text(), QStringLiteral("#000000"));

        // Saved: the pages go into the folder (after the count question).
        m_u->dlg.antworte(Antwort::OK);
        e = d->lauf(DiaschauArt::Speichern);
        QVERIFY(QFileInfo::exists(m_bilder + QStringLiteral("diaschau001.htm")));
        QVERIFY(QFileInfo::exists(m_bilder + QStringLiteral("diaschau061.htm")));

        // Page 4 lists them, loads the first, edits and saves after asking.
        w->seiteZeigen(4);
        QCOMPARE(d->seitenliste()->topLevelItemCount(), 61);
        QCOMPARE(d->pfadzeile()->text(), m_bilder + QStringLiteral("diaschau001.htm"));
        QVERIFY(d->quelltext()->toPlainText().contains(QStringLiteral("Diaschau 1 von 61")));
        d->quelltext()->moveCursor(QTextCursor::End);
        d->quelltext()->insertPlainText(QStringLiteral("<!-- bearbeitet -->"));
        QVERIFY(d->quelleGeaendert());
        // Saving asks "Überschreiben?" first. After writing, the changed flag is cleared.
        m_u->dlg.antworte(Antwort::OK);
        QVERIFY(d->seiteSpeichern());
        QCOMPARE(m_u->dlg.letzteFrage().zeilen.last(), QStringLiteral("Überschreiben?"));
        QVERIFY(lesen(m_bilder + QStringLiteral("diaschau001.htm")).endsWith(QStringLiteral("<!-- bearbeitet -->")));
        QVERIFY(!d->quelleGeaendert());
        // An unsaved change asks before leaving the page.
        d->quelltext()->insertPlainText(QStringLiteral("x"));
        // With an unsaved change, Abbrechen stays on page 4 and Nein leaves for page 2 without
        // saving.
        m_u->dlg.antworte(Antwort::Abbrechen);
        d->seite4Abbrechen();
        QCOMPARE(w->seite(), 4);
        m_u->dlg.antworte(Antwort::Nein);
        d->seite4Abbrechen();
        QCOMPARE(w->seite(), 2);

        // The fields are stored when the window closes.
        w->close();
        // The black background is stored as "0" when the window closes.
        QCOMPARE(m_u->store.read(QStringLiteral("Optionen"), QStringLiteral("AlbumDia_HintergrundFarbe")), QStringLiteral("0"));
    }

private:
    // Each call sends the Album command, which creates the window on first use and reuses it
    // after. Waiting and processing events lets queued work finish before the window is returned.
    // Without a controller or window it returns nullptr, so callers' checks fail.
    Form2_DiaOrdner *fenster()
    {
        m_f->befehle().buttonClick(QStringLiteral("Album"));
        auto *c = m_f->findChild<AlbumController *>();
        if (!c || !c->fenster())
            return nullptr;
        QTest::qWait(0);
        QCoreApplication::processEvents();
        return c->fenster();
    }

    std::unique_ptr<test::Form1Umgebung> m_u;
    std::unique_ptr<Form1> m_f;
    QString m_bilder;
};

KM_GUI_TEST_MAIN(TestDiaOrdner)
#include "tst_diaordner.moc"
