// The search window in the main window: "Ordner-Datei-Suche" opens
// Form3_Ordnersuche on its first use with the last search text and the
// address line in its path line; an index run over a temporary tree and a
// search show their rows, the summary and the remembered text; Esc during
// a search asks WeiterFrage and keeps the rows found; a missing index and a
// short text ask first; the details view, the template list, the preview
// page, the collect function and the hand-over of the path to the other
// windows.

#include "testmain.h"
#include "form1umgebung.h"

#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "app/rahmen.h"
#include "app/ui/mainwindow.h"
#include "platform/webview/webview.h"
#include "search/ergebnisliste.h"
#include "search/suchfenster.h"
#include "search/suchhilfen.h"
#include "search/ui/ordnersuche.h"
#include "search/ui/ordnersuchecontroller.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

using namespace km;

namespace {

QStringList spalte(const Ergebnisliste *m, int s)
{
    QStringList aus;
    for (int i = 0; i < m->anzahl(); ++i)
        aus << m->zeile(i).spalte(s);
    return aus;
}

} // namespace

class TestOrdnersuche : public QObject
{
    Q_OBJECT
private slots:
    // Each test gets a fresh hidden main-window environment: four files in three branches of a
    // temporary tree, an index path whose folder exists but whose file does not, and a stored last
    // search text. The window is started and the questions asked so far are cleared before the
    // test body runs.
    void init()
    {
        m_u = std::make_unique<test::Form1Umgebung>(test::Form1Umgebung::Verborgen);
        // m_baum ends with a slash, so the tests build expected folder and file paths by plain
        // concatenation.
        m_baum = m_u->dir.filePath(QStringLiteral("baum/"));
        // The two urlaub1.jpg files lie in different Fotos folders, so a search for "fotos
        // urlaub1" finds both and collecting them needs a numbered copy name.
        m_u->datei(QStringLiteral("baum/Urlaub/Fotos/urlaub1.jpg"), "eins");
        m_u->datei(QStringLiteral("baum/Urlaub/Fotos/urlaub2.jpg"), "zwei");
        m_u->datei(QStringLiteral("baum/Alt/Fotos/urlaub1.jpg"), "alt");
        // The "<b>&" in this name lets the preview test check that the page escapes the name.
        m_u->datei(QStringLiteral("baum/Texte/bericht <b>&.txt"), "text");
        m_index = m_u->dir.filePath(QStringLiteral("index/Suchmachine.txt"));
        // Only the folder is created; the index file stays missing until a test builds the index
        // or writes it itself.
        QDir().mkpath(QFileInfo(m_index).absolutePath());
        m_u->store.write(QStringLiteral("Optionen"), QLatin1String(kLetzteEingabeSchluessel), QStringLiteral("vom letzten Mal"));
        m_f = m_u->gestartet();
        QVERIFY(m_f);
        m_u->fragenVergessen();
    }
    void cleanup()
    {
        // Every queued dialog answer must have been used up. A leftover answer means a question
        // the test expected never came.
        QCOMPARE(m_u->dlg.offeneAntworten(), 0);
        // The window is destroyed before the environment that started it.
        m_f.reset();
        m_u.reset();
    }

    // The controller exists from the start but creates no window until the command runs. The
    // window then takes the stored last search text into its field and the main window's address
    // line into its path line. Later runs reuse the same window and pick up a newer remembered
    // text. Closing writes the field's text back under the same key that init seeded.
    void oeffnetErstBeimGebrauch()
    {
        auto *c = m_f->findChild<OrdnersucheController *>();
        QVERIFY(c);
        QVERIFY(!c->fenster());
        QVERIFY(m_f->befehle().sichtbar(ids::mnuOrdnersuche));
        m_f->Eingabefeld()->setText(QStringLiteral("/home/anna/notiz.rtf"));
        QVERIFY(m_f->befehle().ausfuehren(ids::mnuOrdnersuche));
        Form3_Ordnersuche *w = c->fenster();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->objectName(), QStringLiteral("Form3_Ordnersuche"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Kritzmappe3 - Ordner-Datei-Suche"));
        // Its own aluminium picture unless it follows the main window.
        QVERIFY(!w->palette().brush(QPalette::Window).texture().isNull());
        QCOMPARE(w->suchfeld()->text(), QStringLiteral("vom letzten Mal"));
        QCOMPARE(w->pfadzeile()->toPlainText(), QStringLiteral("/home/anna/notiz.rtf"));
        QVERIFY(w->indexLabel()->text().contains(QStringLiteral("(-Fehlt noch) Aktualisieren?")));
        // Panels 3 and 2 hold time and date. The fixed expected strings only hold because the
        // environment runs on a fixed clock.
        QCOMPARE(w->statusPanel(3)->text(), QStringLiteral("09:30:00"));
        QCOMPARE(w->statusPanel(2)->text(), QStringLiteral("Di 10.03.2026"));
        // "Suchin", Ja: the same window.
        m_u->dlg.antworte(Antwort::Ja);
        m_f->befehle().buttonClick(QStringLiteral("Suchin"));
        QCOMPARE(c->fenster(), w);
        // A search text remembered by another window comes along.
        SucheMerken(m_u->store, QStringLiteral("bericht.rtf"));
        m_f->befehle().ausfuehren(ids::mnuOrdnersuche);
        QCOMPARE(w->suchfeld()->text(), QStringLiteral("bericht.rtf"));
        w->suchfeld()->setText(QStringLiteral("bleibt"));
        w->close();
        QCOMPARE(m_u->store.read(QStringLiteral("Optionen"), QLatin1String(kLetzteEingabeSchluessel)), QStringLiteral("bleibt"));
    }

    // SucheStarten(1) builds the index file and the folder list next to it. The summary's 6
    // folders are baum/, Urlaub/, Urlaub/Fotos/, Alt/, Alt/Fotos/ and Texte/, and the 4 files are
    // those written in init.
    void indexUndSuche()
    {
        Form3_Ordnersuche *w = fenster();
        w->SucheStarten(1);
        QVERIFY(QFileInfo(m_index).isFile());
        QVERIFY(QFileInfo(OrdnerlisteZu(m_index)).isFile());
        const Ergebnisliste *m = w->modell();
        QCOMPARE(m->zeile(0).text, QStringLiteral("Indexliste aktualisiert:"));
        QVERIFY(spalte(m, 2).contains(QStringLiteral("Tipp: Den Computer gelegentlich neu durchsuchen lassen.")));
        QCOMPARE(w->ergebnisLabel()->text(), QStringLiteral("Durchsucht 6 Ordner und 4 Dateien, Dauer 00:00:00"));
        QVERIFY(!w->indexLabel()->text().contains(QStringLiteral("Fehlt noch")));
        QCOMPARE(w->sucheLabel()->text(), QStringLiteral("&Suche"));
        QCOMPARE(w->ledZustand(), QStringLiteral("LEDGRUEN"));
        QVERIFY(w->imVordergrund());

        // Return in the field starts the search. Both urlaub1.jpg paths contain "fotos" and
        // "urlaub1". The Urlaub/Fotos/ folder has no "urlaub1", so no folder row appears. Column 5
        // numbers the file rows 1 and 2.
        w->suchfeld()->setText(QStringLiteral("fotos urlaub1"));
        QTest::keyClick(w->suchfeld(), Qt::Key_Return);
        QCOMPARE(spalte(m, 2), (QStringList{"urlaub1.jpg", "urlaub1.jpg"}));
        QCOMPARE(spalte(m, 5), (QStringList{"1", "2"}));
        QCOMPARE(w->ergebnisLabel()->text(), QStringLiteral("Gefunden: 0 Ordner und 2 Dateien, Dauer 00:00:00"));
        // The search text is remembered as Recent01 in the search-list section of the store.
        QCOMPARE(m_u->store.read(QLatin1String(kSuchlisteAbschnitt), QStringLiteral("Recent01")), QStringLiteral("fotos urlaub1"));
        QCOMPARE(w->liste()->currentIndex().row(), 0);
        // After a search the first row is current, and its path is copied into the path line.
        QCOMPARE(w->pfadzeile()->toPlainText(), m->zeile(0).ordnerDatei);
        // A successful search colours the label light green.
        QVERIFY(w->sucheLabel()->styleSheet().contains(QStringLiteral("192, 255, 192")));

        // Only folders: the folder rows; the switches follow the kind.
        w->dateienSchalter()->setChecked(false);
        w->suchfeld()->setText(QStringLiteral("fotos"));
        w->SucheEingabeUebernehmen();
        // With files switched off, only the two Fotos folders remain, Alt before Urlaub.
        QCOMPARE(spalte(m, 2), (QStringList{m_baum + "Alt/Fotos/", m_baum + "Urlaub/Fotos/"}));
        QVERIFY(w->ordnerSchalter()->isChecked());

        // No hit: view 1 and the three explaining rows.
        w->dateienSchalter()->setChecked(true);
        w->suchfeld()->setText(QStringLiteral("gibtesnicht"));
        w->SucheEingabeUebernehmen();
        // A search without hits gives three explaining rows and switches the list to view 1.
        QCOMPARE(m->anzahl(), 3);
        QCOMPARE(w->ansicht(), 1);
        QCOMPARE(m->zeile(1).text, QStringLiteral("Nicht gefunden mit Filter gibtesnicht"));
    }

    // With no index file, a search first asks whether to build it. Nein leaves no file and
    // restores the label text. Ja builds the index and then searches.
    void fehlendeIndexlisteUndKurzerText()
    {
        Form3_Ordnersuche *w = fenster();
        w->suchfeld()->setText(QStringLiteral("urlaub"));
        m_u->dlg.antworte(Antwort::Nein);
        w->SucheEingabeUebernehmen();
        QCOMPARE(m_u->dlg.letzteFrage().zeilen.last(),
                 QStringLiteral("Liste (noch) nicht gefunden. Die Index-Liste als Vorlage zur Suche aktualisieren?"));
        QVERIFY(!QFileInfo(m_index).exists());
        QCOMPARE(w->sucheLabel()->text(), QStringLiteral("&Suche"));

        // Ja builds the index first.
        m_u->dlg.antworte(Antwort::Ja);
        w->SucheEingabeUebernehmen();
        QVERIFY(QFileInfo(m_index).isFile());

        w->suchfeld()->setText(QStringLiteral("ur"));
        // The Abbrechen answer is for the message about too short text. The third search has a
        // long text and an existing index, so it asks nothing.
        m_u->dlg.antworte(Antwort::Abbrechen);
        w->SucheEingabeUebernehmen();
        QCOMPARE(m_u->dlg.letzteFrage().zeilen.first(), QStringLiteral("Mindestens 3 Zeichen eingeben."));
        // "/" typed stays "/" here; "<", ">" and "|" become "*".
        w->suchfeld()->setText(QStringLiteral("urlaub<1"));
        w->SucheEingabeUebernehmen();
        QCOMPARE(w->suchfeld()->text(), QStringLiteral("urlaub*1"));
        // "urlaub*1" matches the two urlaub1.jpg files.
        QCOMPARE(w->modell()->anzahl(), 2);
    }

    // Esc during a search asks WeiterFrage: OK goes on to the end, Abbrechen
    // keeps the rows found so far and colours the label light red.
    void escUnterbrichtDieSuche()
    {
        Form3_Ordnersuche *w = fenster();
        // The index is written by hand in the file's own layout: a header line, one folder line,
        // then file names, all with CRLF endings. With 150000 names the search runs long enough to
        // be interrupted.
        QByteArray index = "Suchmaschine: Kritzmappe3  Liste automatisch erstellt am Di 10.03.2026  09:00 Uhr\r\n/daten/\r\n";
        for (int i = 0; i < 150000; ++i)
            index += "treffer" + QByteArray::number(i) + ".txt\r\n";
        QFile f(m_index);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(index);
        f.close();
        w->suchfeld()->setText(QStringLiteral("treffer"));

        m_u->dlg.antworte(Antwort::OK);
        // A zero-time single shot fires only once the event loop runs, which here means from
        // inside the running search. If the search let no events through, the question would never
        // come and cleanup would fail on the unused answer.
        QTimer::singleShot(0, w, [w] { QTest::keyClick(w, Qt::Key_Escape); });
        w->SucheEingabeUebernehmen();
        QCOMPARE(m_u->dlg.letzteFrage().zeilen.first(), QStringLiteral("Der Vorgang wurde durch eine Eingabe unterbrochen."));
        // OK lets the search run to the end, so every file line becomes a row. The summary groups
        // the count with a dot.
        QCOMPARE(w->modell()->anzahl(), 150000);
        QCOMPARE(w->ergebnisLabel()->text(), QStringLiteral("Gefunden: 0 Ordner und 150.000 Dateien, Dauer 00:00:00"));

        m_u->dlg.antworte(Antwort::Abbrechen);
        QTimer::singleShot(0, w, [w] { QTest::keyClick(w, Qt::Key_Escape); });
        w->SucheEingabeUebernehmen();
        // Abbrechen stops part way, so the row count lies strictly between none and all.
        QVERIFY(w->modell()->anzahl() > 0);
        QVERIFY(w->modell()->anzahl() < 150000);
        QVERIFY(w->sucheLabel()->styleSheet().contains(QStringLiteral("255, 192, 192")));
        QCOMPARE(w->sucheLabel()->text(), QStringLiteral("&Suche"));
    }

    // A plain search leaves the byte column empty. Switching details on sets view 3, relabels the
    // extra header to "weniger", shows column 8 and fills the sizes. Switching again returns to
    // view 2.
    void detailsUndAnsichten()
    {
        Form3_Ordnersuche *w = fenster();
        w->SucheStarten(1);
        w->suchfeld()->setText(QStringLiteral("urlaub"));
        w->SucheEingabeUebernehmen();
        const Ergebnisliste *m = w->modell();
        QVERIFY(m->zeile(0).filelen.isEmpty());
        w->detailsUmschalten();
        QCOMPARE(w->ansicht(), 3);
        QCOMPARE(m->mehrKopf(), QStringLiteral("weniger"));
        QVERIFY(!w->liste()->header()->isSectionHidden(7));
        // The urlaub2.jpg row is looked up by path, so the check does not depend on the order of
        // the search's rows.
        int datei = -1;
        for (int i = 0; i < m->anzahl(); ++i)
            if (m->zeile(i).ordnerDatei == m_baum + QStringLiteral("Urlaub/Fotos/urlaub2.jpg"))
                datei = i;
        QVERIFY(datei >= 0);
        // The file holds "zwei", four bytes, padded to twelve digits for text sorting, and its KB
        // text reads 0.
        QCOMPARE(m->zeile(datei).filelen, QStringLiteral("000000000004"));
        QCOMPARE(m->zeile(datei).groesse, QStringLiteral("0 KB"));
        w->detailsUmschalten();
        QCOMPARE(w->ansicht(), 2);
        QCOMPARE(m->mehrKopf(), QStringLiteral("mehr"));
        // Header click on column 11 switches the view; on column 1 it pads and sorts.
        w->kopfGeklickt(10);
        QCOMPARE(w->ansicht(), 3);
        w->kopfGeklickt(0);
        QCOMPARE(m->eingangSymbol(), QStringLiteral("ICONPFEILOBEN"));
        // The first click on column 1 sorts ascending by the padded running numbers. The up-arrow
        // row 0 then holds the highest number, equal to the row count.
        QCOMPARE(m->zeile(0).eingang, QString::number(m->anzahl()));
        w->kopfGeklickt(0);
        QCOMPARE(m->eingangSymbol(), QStringLiteral("ICONPFEILUNTEN"));
    }

    // The list opens with [Abbrechen] at row 0, then the fixed template rows, then the remembered
    // texts, with the newest remembered text at row 8. The second-to-last row opens the list file.
    // Row 0 closes the list and keeps the typed text. Row 3, the image template, puts its bare
    // pattern into the field.
    void vorlagen()
    {
        Form3_Ordnersuche *w = fenster();
        SucheMerken(m_u->store, QStringLiteral("urlaub jpg"));
        SucheMerken(m_u->store, QStringLiteral("neuer Text"));
        w->suchfeld()->setText(QStringLiteral("getippt"));
        w->VorlagenZeigen(true);
        QListWidget *v = w->vorlagen();
        QVERIFY(v->isVisible());
        QCOMPARE(v->item(0)->text(), QStringLiteral("[Abbrechen]"));
        QCOMPARE(v->item(8)->text(), QStringLiteral("neuer Text"));
        QCOMPARE(v->item(v->count() - 2)->text(), QStringLiteral("Öffnen-Liste..."));
        w->vorlageGewaehlt(0);
        QVERIFY(!v->isVisible());
        QCOMPARE(w->suchfeld()->text(), QStringLiteral("getippt"));
        w->VorlagenZeigen(true);
        w->vorlageGewaehlt(3);
        QCOMPARE(w->suchfeld()->text(), QStringLiteral("*.j*pg"));
    }

    // The preview page names the file escaped and runs without JavaScript.
    void vorschau()
    {
        Form3_Ordnersuche *w = fenster();
        // The index is built first, so the search for "bericht" finds exactly the one file with
        // markup characters in its name.
        w->SucheStarten(1);
        w->suchfeld()->setText(QStringLiteral("bericht"));
        w->SucheEingabeUebernehmen();
        QCOMPARE(w->modell()->anzahl(), 1);
        QVERIFY(!w->vorschauAnsicht());
        w->Vorschau();
        QVERIFY(w->vorschauOffen());
        QVERIFY(w->vorschauAnsicht());
        // The web view runs the preview page with scripts switched off.
        QVERIFY(!w->vorschauAnsicht()->skripte());
        // The page is written into the temporary folder, and the check reads it back from that
        // path.
        QFile seite(SuchVorschauSeitenPfad(TempOrdner()));
        QVERIFY(seite.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(seite.readAll());
        QVERIFY(text.contains(QStringLiteral("bericht &lt;b&gt;&amp;.txt öffnen...")));
        QVERIFY(!text.contains(QStringLiteral("<b>&")));
        QVERIFY(!text.contains(QStringLiteral("<script")));
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->vorschauOffen());
        // A file that is gone: "Datei nicht gefunden." and nothing deleted.
        QFile::remove(m_baum + QStringLiteral("Texte/bericht <b>&.txt"));
        m_u->dlg.antworte(Antwort::OK);
        w->VorschauDateiLoeschen();
        QCOMPARE(m_u->dlg.letzteFrage().zeilen.first(), QStringLiteral("Datei nicht gefunden."));
    }

    // Ja to the collect question and the queued folder answer send every "urlaub" hit into a new
    // target folder. Only the last folder name of each source is kept below it. The second
    // urlaub1.jpg gets " Kopie (1)" because the first already took its name. Afterwards the shell
    // shows the target folder.
    void sammelfunktion()
    {
        Form3_Ordnersuche *w = fenster();
        w->SucheStarten(1);
        w->suchfeld()->setText(QStringLiteral("urlaub"));
        w->SucheEingabeUebernehmen();
        const QString ziel = m_u->dir.filePath(QStringLiteral("Sammlung"));
        QDir().mkpath(ziel);
        m_u->dlg.antworte(Antwort::Ja);
        m_u->dlg.ordnerAntwort(ziel);
        w->SammelKopieren();
        QVERIFY(!w->imVordergrund());
        QCOMPARE(m_u->dlg.fragen().last().titel,
                 QStringLiteral("Kritzmappe3 - In einen neuen Über-Ordner kopieren (Backup)"));
        // The target is the chosen folder with the clock's day and weekday appended directly, with
        // no slash between.
        const QString z = ziel + QStringLiteral("2026-03-10-Di/");
        QVERIFY(QFileInfo(z + QStringLiteral("Fotos/urlaub1.jpg")).isFile());
        QVERIFY(QFileInfo(z + QStringLiteral("Fotos/urlaub1 Kopie (1).jpg")).isFile());
        QVERIFY(QFileInfo(z + QStringLiteral("Fotos/urlaub2.jpg")).isFile());
        QCOMPARE(m_u->shell.gezeigt.last(), z);

        // Nein with no marked file row.
        w->liste()->clearSelection();
        m_u->dlg.antworte(Antwort::Nein);
        m_u->dlg.antworte(Antwort::OK);
        w->SammelKopieren();
        QCOMPARE(m_u->dlg.letzteFrage().zeilen.first(), QStringLiteral("Keine markierten Dateien gefunden. Abbruch."));
    }

    // Codes 2 and 1 send the path line to file manager 1 and to the album through the frame's
    // signal. Code 0 writes it into the main window's address line and then asks about the
    // clipboard. A path naming neither folder nor file makes PfadKopieren return Abbrechen. A
    // signal aimed at the search window fills its path line.
    void pfadUebergabe()
    {
        Form3_Ordnersuche *w = fenster();
        QSignalSpy spy(&m_f->signale(), &RahmenSignale::pfadUebergeben);
        w->setPfadzeile(m_baum);
        w->pfadWeitergeben(2);
        w->pfadWeitergeben(1);
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).at(0).value<Zielfenster>(), Zielfenster::Dateimanager1);
        QCOMPARE(spy.at(0).at(1).toString(), m_baum);
        QCOMPARE(spy.at(1).at(0).value<Zielfenster>(), Zielfenster::Album);
        // Into the main window's address line, then the copy question.
        m_u->dlg.antworte(Antwort::OK);
        w->pfadWeitergeben(0);
        QCOMPARE(m_f->Eingabefeld()->text(), m_baum);
        QCOMPARE(m_u->dlg.letzteFrage().zeilen.last(),
                 QStringLiteral("Die Pfadzeile in die Zwischenablage kopieren? (nur Zeile, ohne Inhalt)"));
        // A path that names nothing.
        w->setPfadzeile(QStringLiteral("/gibt/es/nicht"));
        m_u->dlg.antworte(Antwort::OK);
        QCOMPARE(w->PfadKopieren(), Antwort::Abbrechen);
        QCOMPARE(m_u->dlg.letzteFrage().zeilen.at(2), QStringLiteral("Der Pfad ist kein Ordner und keine Datei. Abbruch."));
        // Another window hands a path to the search window.
        emit m_f->signale().pfadUebergeben(Zielfenster::Ordnersuche, QStringLiteral("/von/woanders/"));
        QCOMPARE(w->pfadzeile()->toPlainText(), QStringLiteral("/von/woanders/"));
    }

    // Before any index run the folder list is missing, and asking for the tree shows a message.
    // After SucheStarten(1) the tree has "Arbeitsplatz" at the top with the searched root below
    // it, holding its three subfolders Urlaub, Alt and Texte. The row actions then hand the single
    // urlaub2.jpg hit to the shell's selection and open it once.
    void ordnerbaumUndZeilenaktionen()
    {
        Form3_Ordnersuche *w = fenster();
        m_u->dlg.antworte(Antwort::OK);
        w->OrdnerbaumZeigen(true);
        QCOMPARE(m_u->dlg.letzteFrage().zeilen.at(2), QStringLiteral("Datei nicht gefunden. Die Infos stehen nicht zur Verfügung."));
        w->SucheStarten(1);
        w->OrdnerbaumZeigen(true);
        QTreeWidget *b = w->ordnerbaum();
        QVERIFY(b->isVisible());
        QCOMPARE(b->topLevelItem(0)->text(0), QStringLiteral("Arbeitsplatz"));
        QCOMPARE(b->topLevelItem(0)->child(0)->text(0), m_baum);
        QCOMPARE(b->topLevelItem(0)->child(0)->childCount(), 3);
        w->suchfeld()->setText(QStringLiteral("urlaub2"));
        w->SucheEingabeUebernehmen();
        w->zeileMitAuswahl();
        w->zeileStarten();
        QCOMPARE(m_u->shell.auswahl, QStringList{m_baum + QStringLiteral("Urlaub/Fotos/urlaub2.jpg")});
        QCOMPARE(m_u->shell.geoeffnet.size(), 1);
        QVERIFY(m_u->shell.geoeffnet.first().endsWith(QStringLiteral("Urlaub/Fotos/urlaub2.jpg")));
    }

private:
    // Runs the menu command, which opens or reuses the window. It then points the window at the
    // test index path and at the temporary tree as its only root, so index runs cover just that
    // tree. It returns null when no controller or window exists.
    Form3_Ordnersuche *fenster()
    {
        m_f->befehle().ausfuehren(ids::mnuOrdnersuche);
        auto *c = m_f->findChild<OrdnersucheController *>();
        Form3_Ordnersuche *w = c ? c->fenster() : nullptr;
        if (w) {
            w->setIndexDatei(m_index);
            w->setIndexWurzeln({m_baum});
        }
        return w;
    }

    // m_u owns the environment. m_f is the main window started from it.
    std::unique_ptr<test::Form1Umgebung> m_u;
    std::unique_ptr<Form1> m_f;
    QString m_baum;
    QString m_index;
};

KM_GUI_TEST_MAIN(TestOrdnersuche)
#include "tst_ordnersuche.moc"
