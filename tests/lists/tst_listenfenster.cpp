// The list side of the real main window: the list page in the side panel,
// its search field and drop-down, saving and undoing, the reading-room
// hand-over, "Datei suchen...", the file tabs from list 3 and the address
// drop list - driven through Form1 as the user would.

#include "testmain.h"
#include "form1umgebung.h"

#include "app/befehlstabelle.h"
#include "app/seitenwechsel.h"
#include "app/ui/mainwindow.h"
#include "app/ui/seiten.h"
#include "lists/listenseite.h"
#include "lists/ui/adressliste.h"
#include "lists/ui/dialogoeffnenliste.h"
#include "lists/ui/listencontroller.h"
#include "lists/ui/listenseitefenster.h"
#include "lists/ui/suchdropdown.h"
#include "platform/richtext/richtextbox.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>

using namespace km;

namespace {

void schreiben(const QString &pfad, const QByteArray &inhalt)
{
    // Creates the parent folders first, so nested names such as "projekt/archiv/2025/notiz.rtf"
    // can be written in one call.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile d(pfad);
    // QVERIFY in a void helper records the failure and leaves only this helper; the calling test
    // goes on with the file unwritten.
    QVERIFY(d.open(QIODevice::WriteOnly));
    d.write(inhalt);
}

QByteArray lesen(const QString &pfad)
{
    QFile d(pfad);
    // A file that cannot be opened reads as an empty array, so the later contains() checks count
    // it as "not in the memo file".
    return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
}

QByteArray eintrag(const QString &pfad)
{
    // One memo-file entry is two CRLF lines: the full path, then an indented "opened on" line.
    // Four entries therefore make eight file lines, whatever the paths are.
    return pfad.toUtf8() + "\r\n    [Geöffnet am 10.03.2026]\r\n";
}

// Gives the display names of all rows in model order, so a test can compare order and the merging
// of duplicates in one QCOMPARE.
QStringList namen(const ListenSeite &m)
{
    QStringList r;
    for (const ListenZeile &z : m.zeilen())
        r << z.name;
    return r;
}

} // namespace

// Each test builds a fresh main window through neu() on the environment made in init; cleanup then
// checks that no unexpected dialog appeared and that every scripted answer was used.
class TestListenfenster : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void merkListeZeigtDieMerkdatei();
    void layoutLiestNichtNeuEin();
    void suchfeldHebtTrefferUndMerktSich();
    void dropdownZeigtListeUndOeffnenListe();
    void entfernenSpeichernRueckgaengig();
    void abbrechenFragtNachAenderungen_data();
    void abbrechenFragtNachAenderungen();
    void leseraumUebernimmtDatei();
    void fehlendeDateiBekommtFragezeichen();
    void dateiSuchenTraegtFundEin_data();
    void dateiSuchenTraegtFundEin();
    void dateiSuchenJaOeffnetOrdnersuche();
    void dateiReiterFolgenDerListe();
    void adresslisteLaedtErstNachDemHochrollen();
    void escImDropdownLaesstNotizZu();
    void infosOeffnenMitUndVerknuepfung();

private:
    std::unique_ptr<Form1> neu();
    QString datei(const QString &name, const QByteArray &inhalt = "{\\rtf1\\ansi Notiz\\par}");
    // Reaches the list page through the window's list controller; the reference is only good while
    // that Form1 lives.
    ListenSeiteFenster &seite(Form1 &f) { return *f.listen()->seite(); }
    // "Merk-Liste..." from the file menu; the list is built once the panel shows.
    void merkListe(Form1 &f);

    // Recreated in init and dropped in cleanup, so no store, folder or scripted dialog state
    // carries over between tests.
    std::unique_ptr<test::Form1Umgebung> m_u;
};

void TestListenfenster::init()
{
    // With UnerwartetSammeln, texts of unexpected dialogs are gathered in m_u->unerwartet, and
    // cleanup reports them all together.
    m_u = std::make_unique<test::Form1Umgebung>(test::Form1Umgebung::Verborgen | test::Form1Umgebung::UnerwartetSammeln);
}

void TestListenfenster::cleanup()
{
    // Joins every collected text with a separator into one failure message, so all surprises of
    // one test show at once.
    QVERIFY2(m_u->unerwartet.isEmpty(), qPrintable(m_u->unerwartet.join(QStringLiteral("\n---\n"))));
    // A leftover scripted answer means a question the test expected was never asked, so this
    // counts as a failure too.
    QCOMPARE(m_u->dlg.offeneAntworten(), 0);
    // The open-list dialog is reached through a static instance, so one left open by a test is
    // closed here before the environment goes.
    if (DialogOeffnenListe *d = DialogOeffnenListe::instanz())
        d->close();
    m_u.reset();
}

std::unique_ptr<Form1> TestListenfenster::neu()
{
    // The main window is built on this test's environment; starten() must run before the window is
    // shown.
    auto f = m_u->form(QString(), true);
    f->starten();
    f->resize(900, 700);
    f->show();
    // Lets the show and the first layout pass run before the test acts on the window.
    QCoreApplication::processEvents();
    // Forgets the questions asked during start-up, so indexes such as fragen().at(1) count only
    // the test's own dialogs.
    m_u->fragenVergessen();
    return f;
}

QString TestListenfenster::datei(const QString &name, const QByteArray &inhalt)
{
    return m_u->datei(name, inhalt);
}

void TestListenfenster::merkListe(Form1 &f)
{
    // The command must be visible as well as run, so a hidden menu entry fails here rather than
    // later.
    QVERIFY(f.befehle().sichtbar(QStringLiteral("mnuMerkListe")));
    QVERIFY(f.befehle().ausfuehren(QStringLiteral("mnuMerkListe")));
    // The list is built only once the panel shows, so this waits. A logged dialog also ends the
    // wait, so an empty or failing list fails fast instead of timing out.
    QTRY_VERIFY(seite(f).modell().rowCount() > 0 || !m_u->dlg.protokoll().isEmpty());
}

void TestListenfenster::merkListeZeigtDieMerkdatei()
{
    const QString a = datei(QStringLiteral("a.rtf"));
    const QString b = datei(QStringLiteral("b.rtf"));
    auto f = neu();
    // The memo file is written only after neu(), because its path comes from the window. a appears
    // three times and b once.
    schreiben(f->merkdatei(), eintrag(a) + eintrag(a) + eintrag(b) + eintrag(a));
    {
        // The store object lives only in this block, so it is gone before the list reads
        // Recent_Dateien. b is listed there, which makes row 1 a remembered file.
        SettingsStore s(m_u->store.file());
        s.write(QStringLiteral("Recent_Dateien"), QStringLiteral("Recent01"), b);
    }
    merkListe(*f);
    ListenSeite &m = seite(*f).modell();
    // The three entries for a merge into one row, in order of first appearance.
    QCOMPARE(namen(m), (QStringList{QStringLiteral("a.rtf"), QStringLiteral("b.rtf")}));
    // Worked number: two distinct files give 2 rows, and 4 entries × 2 lines give "Dateizeilen 8".
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Merkliste, 2 Zeilen, Dateizeilen 8"));
    // The panel shows the list with its bar, not the panel commands.
    QCOMPARE(f->seiten()->zweitfensterGezeigt(), zweitfenster::Liste);
    QVERIFY(seite(*f).isVisible());
    QVERIFY(seite(*f).ansicht()->isVisible());
    // A remembered file: green, bold, "GEMERKT".
    QCOMPARE(m.zeile(1).symbol, QStringLiteral("GEMERKT"));
    QVERIFY(m.zeile(1).fett);
    QVERIFY(f->befehle().finde(QStringLiteral("mnuMerkListe"))->markiert());
    // The toolbar word "Liste" (and "Liste..." of the view menu) toggles to the reading room and back.
    QCOMPARE(f->befehle().buttonClick(QStringLiteral("Liste")), QStringLiteral("Liste"));
    QCOMPARE(f->seiten()->zweitfensterGezeigt(), zweitfenster::Leseraum);
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuListe")));
    QCOMPARE(f->seiten()->zweitfensterGezeigt(), zweitfenster::Liste);
}

void TestListenfenster::layoutLiestNichtNeuEin()
{
    const QString a = datei(QStringLiteral("a.rtf"));
    auto f = neu();
    schreiben(f->merkdatei(), eintrag(a));
    merkListe(*f);
    QCOMPARE(seite(*f).modell().rowCount(), 1);
    // Every layout pass re-applies the panel mode; the list stays as read.
    schreiben(f->merkdatei(), eintrag(a) + eintrag(datei(QStringLiteral("b.rtf"))));
    f->resize(800, 650);
    // A forced layout pass with a new size: the list must stay at the one row read before.
    f->seiten()->layoutAnpassen();
    QCoreApplication::processEvents();
    QCOMPARE(seite(*f).modell().rowCount(), 1);
    // "Merk-Liste..." while the list is shown reads it again.
    f->befehle().ausfuehren(QStringLiteral("mnuMerkListe"));
    QCOMPARE(seite(*f).modell().rowCount(), 2);
}

void TestListenfenster::suchfeldHebtTrefferUndMerktSich()
{
    auto f = neu();
    // Three entries, none created as a file: only the text filter is tested here.
    schreiben(f->merkdatei(), eintrag(m_u->dir.filePath(QStringLiteral("brief an anna.rtf")))
                                + eintrag(m_u->dir.filePath(QStringLiteral("rechnung.txt")))
                                + eintrag(m_u->dir.filePath(QStringLiteral("anna brief 2.rtf"))));
    merkListe(*f);
    ListenSeiteFenster &s = seite(*f);
    QLineEdit *feld = s.suchfeld();
    feld->setFocus();
    feld->clear();
    // Two words: the first, and somewhere after it the second.
    QTest::keyClicks(feld, QStringLiteral("brief 2"));
    QCOMPARE(namen(s.modell()).first(), QStringLiteral("anna brief 2.rtf"));
    QCOMPARE(s.modell().headerData(0, Qt::Horizontal).toString(), QStringLiteral("Merkliste, 1 von 3 Zeilen"));
    // The hit moves to the top with the green mark; rows that do not match stay in the model with
    // the minus mark.
    QCOMPARE(s.modell().zeile(0).symbol, QStringLiteral("ICONLEDGRUEN"));
    QCOMPARE(s.modell().zeile(1).symbol, QStringLiteral("ICONMINUS"));
    // Enter remembers the text as the newest entry of list 6.
    QTest::keyClick(feld, Qt::Key_Return);
    // The search text becomes Recent01 of Recent_SucheListe, the store section that also feeds the
    // drop-down.
    QCOMPARE(f->store().read(QStringLiteral("Recent_SucheListe"), QStringLiteral("Recent01")), QStringLiteral("brief 2"));
    // A click on a row puts its name into the field without filtering.
    const QModelIndex zweite = s.modell().index(1, 0);
    const QString name = s.modell().zeile(1).name;
    // The second row is a non-match; putting its name into the field must not filter again, so the
    // hit stays on top.
    QTest::mouseClick(s.ansicht()->viewport(), Qt::LeftButton, {}, s.ansicht()->visualRect(zweite).center());
    QCOMPARE(feld->text(), name);
    QCOMPARE(namen(s.modell()).first(), QStringLiteral("anna brief 2.rtf"));
}

void TestListenfenster::dropdownZeigtListeUndOeffnenListe()
{
    auto f = neu();
    // Two stored searches; the drop-down lists them in key order, then adds its two fixed rows.
    f->store().write(QStringLiteral("Recent_SucheListe"), QStringLiteral("Recent01"), QStringLiteral("rechnung"));
    f->store().write(QStringLiteral("Recent_SucheListe"), QStringLiteral("Recent02"), QStringLiteral("brief"));
    schreiben(f->merkdatei(), eintrag(m_u->dir.filePath(QStringLiteral("rechnung.txt"))));
    merkListe(*f);
    ListenSeiteFenster &s = seite(*f);
    SuchDropdown *d = s.dropdown();
    // Button 5 opens the search drop-down.
    QTest::mouseClick(s.knopf(5), Qt::LeftButton);
    QVERIFY(d->isVisible());
    QCOMPARE(d->zeilenTexte(), (QStringList{QStringLiteral("rechnung"), QStringLiteral("brief"),
                                            QStringLiteral("Öffnen-Liste..."), QStringLiteral("[Abbrechen]")}));
    // "Öffnen-Liste..." opens the dialog on list 6; the drop-down stays.
    d->waehlen(2);
    QVERIFY(DialogOeffnenListe::instanz() && DialogOeffnenListe::instanz()->isVisible());
    QCOMPARE(DialogOeffnenListe::instanz()->modell().abschnitt(), QStringLiteral("Recent_SucheListe"));
    QVERIFY(d->isVisible());
    // An entry goes into the field (which filters) and closes the list.
    d->waehlen(1);
    QVERIFY(!d->isVisible());
    QCOMPARE(s.suchfeld()->text(), QStringLiteral("brief"));
    QCOMPARE(s.modell().headerData(0, Qt::Horizontal).toString(), QStringLiteral("Merkliste, 0 von 1 Zeilen"));
    // "[Abbrechen]" only closes.
    d->oeffnen();
    d->waehlen(3);
    QVERIFY(!d->isVisible());
    QCOMPARE(s.suchfeld()->text(), QStringLiteral("brief"));
}

void TestListenfenster::entfernenSpeichernRueckgaengig()
{
    const QString a = datei(QStringLiteral("a.rtf"));
    const QString b = datei(QStringLiteral("b.rtf"));
    auto f = neu();
    schreiben(f->merkdatei(), eintrag(a) + eintrag(b) + eintrag(a));
    merkListe(*f);
    ListenSeiteFenster &s = seite(*f);
    // Nothing selected: the hint, nothing removed.
    s.ansicht()->clearSelection();
    // This answer closes the "select rows first" hint that button 1 shows when no row is selected.
    m_u->dlg.antworte(Antwort::OK);
    QTest::mouseClick(s.knopf(1), Qt::LeftButton);
    QCOMPARE(m_u->dlg.letzteFrage().zeilen.first(), QStringLiteral("Zuerst eine oder mehrere Zeilen markieren."));
    QVERIFY(!s.modell().bearbeitet());

    s.zeileWaehlen(0);
    // Answers the confirmation that Delete asks for the selected row.
    m_u->dlg.antworte(Antwort::OK);
    s.ansicht()->setFocus();
    QTest::keyClick(s.ansicht(), Qt::Key_Delete);
    // The row is only marked as deleted and stays visible; the save button's "bearbeitet" property
    // shows the unsaved change.
    QCOMPARE(s.modell().zeile(0).symbol, QStringLiteral("GELOESCHT"));
    QVERIFY(s.knopf(2)->property("bearbeitet").toBool());

    m_u->dlg.antworte(Antwort::OK);
    // Saving drops both a.rtf entries, because the one row stands for all three of them.
    QTest::mouseClick(s.knopf(2), Qt::LeftButton);
    QVERIFY(!lesen(f->merkdatei()).contains("a.rtf"));
    QVERIFY(lesen(f->merkdatei()).contains("b.rtf"));
    QVERIFY(!s.knopf(2)->property("bearbeitet").toBool());
    // After a save, button 3 ("Liste rückgängig machen...") is enabled.
    QVERIFY(s.knopf(3)->isEnabled());

    // "Liste rückgängig machen..." brings the row back until the next save.
    m_u->dlg.antworte(Antwort::OK);
    // Undo brings the row back in the model only; the memo file keeps the saved state until
    // speichern() writes again.
    QTest::mouseClick(s.knopf(3), Qt::LeftButton);
    QCOMPARE(namen(s.modell()), (QStringList{QStringLiteral("a.rtf"), QStringLiteral("b.rtf")}));
    QVERIFY(s.modell().bearbeitet());
    QVERIFY(!lesen(f->merkdatei()).contains("a.rtf"));
    m_u->dlg.antworte(Antwort::OK);
    QVERIFY(s.speichern());
    QVERIFY(lesen(f->merkdatei()).contains("a.rtf"));
}

void TestListenfenster::abbrechenFragtNachAenderungen_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("offen");
    QTest::addColumn<bool>("geschrieben");
    // Answer to "Die Liste wurde verändert!", whether the panel stays open, and whether the
    // removal reaches the memo file.
    QTest::newRow("Ja speichert und schließt") << int(Antwort::Ja) << false << true;
    QTest::newRow("Nein schließt ohne Speichern") << int(Antwort::Nein) << false << false;
    QTest::newRow("Abbrechen bleibt") << int(Antwort::Abbrechen) << true << false;
}

void TestListenfenster::abbrechenFragtNachAenderungen()
{
    QFETCH(int, antwort);
    QFETCH(bool, offen);
    QFETCH(bool, geschrieben);
    const QString a = datei(QStringLiteral("a.rtf"));
    auto f = neu();
    schreiben(f->merkdatei(), eintrag(a) + eintrag(datei(QStringLiteral("b.rtf"))));
    merkListe(*f);
    ListenSeiteFenster &s = seite(*f);
    s.zeileWaehlen(0);
    m_u->dlg.antworte(Antwort::OK);
    // Removes a.rtf, so the list has an unsaved change when it is closed.
    s.zeilenEntfernen();

    // Search text that closing stores in list 6, and only closing does.
    s.suchtextSetzen(QStringLiteral("a.rtf"));
    m_u->dlg.antworte(Antwort(antwort));
    // Ja leads to a second question, the save confirmation, so it needs one more answer.
    if (Antwort(antwort) == Antwort::Ja)
        m_u->dlg.antworte(Antwort::OK); // "Die Merk-Liste speichern?"
    // Button 4 closes the list page.
    QTest::mouseClick(s.knopf(4), Qt::LeftButton);
    // Question 0 is the removal confirmation, so the change warning is question 1.
    QCOMPARE(m_u->dlg.fragen().at(1).zeilen.first(), QStringLiteral("Die Liste wurde verändert!"));
    QCOMPARE(f->seiten()->panel()->isVisible(), offen);
    // Written exactly when a.rtf is gone from the memo file, which happens only on Ja.
    QCOMPARE(!lesen(f->merkdatei()).contains("a.rtf"), geschrieben);
    // Closing keeps the list search in list 6.
    QCOMPARE(f->store().read(QStringLiteral("Recent_SucheListe"), QStringLiteral("Recent01")),
             offen ? QString() : QStringLiteral("a.rtf"));
}

void TestListenfenster::leseraumUebernimmtDatei()
{
    // The file's text is unique, so the check below can find it in the reading-room box.
    const QString a = datei(QStringLiteral("lesen.rtf"), "{\\rtf1\\ansi Lesestoff im Leseraum\\par}");
    auto f = neu();
    schreiben(f->merkdatei(), eintrag(a));
    merkListe(*f);
    ListenSeiteFenster &s = seite(*f);
    // Shows row 0 in the reading room and marks it read, without loading it as the window's
    // document.
    s.imLeseraumOeffnen(0);
    QCOMPARE(f->seiten()->zweitfensterGezeigt(), zweitfenster::Leseraum);
    QVERIFY(f->seiten()->text1d()->toPlainText().contains(QStringLiteral("Lesestoff im Leseraum")));
    QCOMPARE(s.modell().zeile(0).symbol, QStringLiteral("GELESEN"));
    // The document itself is untouched; back to the list, the rows are still there.
    QVERIFY(f->buch().isEmpty());
    // Running the reading-room command while it is shown goes back to the list; the row keeps its
    // "read" mark.
    f->befehle().ausfuehren(QStringLiteral("mnuLeseraum"));
    QCOMPARE(f->seiten()->zweitfensterGezeigt(), zweitfenster::Liste);
    QCOMPARE(s.modell().zeile(0).symbol, QStringLiteral("GELESEN"));
}

void TestListenfenster::fehlendeDateiBekommtFragezeichen()
{
    // weg.rtf is never created, so opening row 0 must fail.
    const QString weg = m_u->dir.filePath(QStringLiteral("weg.rtf"));
    const QString da = datei(QStringLiteral("da.rtf"));
    auto f = neu();
    schreiben(f->merkdatei(), eintrag(weg) + eintrag(da));
    merkListe(*f);
    ListenSeiteFenster &s = seite(*f);
    // OK closes the "not found" message; the row then gets the red question mark, and nothing is
    // loaded.
    m_u->dlg.antworte(Antwort::OK);
    s.zeileOeffnen(0);
    QCOMPARE(m_u->dlg.letzteFrage().zeilen.at(2), QStringLiteral("Nicht gefunden. Abbrechen."));
    QCOMPARE(s.modell().zeile(0).symbol, QStringLiteral("FRAGEROT"));
    QVERIFY(f->buch().isEmpty());
    // A double click on an existing file loads it into the main window.
    const QPoint p = s.ansicht()->visualRect(s.modell().index(1, 0)).center();
    // A single click selects the row first, then the double click opens it as the main document.
    QTest::mouseClick(s.ansicht()->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(s.ansicht()->viewport(), Qt::LeftButton, {}, p);
    QCOMPARE(f->buch(), da);
    QCOMPARE(s.modell().zeile(s.modell().zeileVon(da)).symbol, QStringLiteral("GELESEN"));
}

void TestListenfenster::dateiSuchenTraegtFundEin_data()
{
    QTest::addColumn<int>("wahl");
    // Only the Nein row: Ja opens the folder-search window instead of asking on, and is tested
    // separately.
    QTest::newRow("Nein = Datei suchen") << int(Antwort::Nein);
}

void TestListenfenster::dateiSuchenTraegtFundEin()
{
    QFETCH(int, wahl);
    const QString alt = m_u->dir.filePath(QStringLiteral("projekt/notiz.rtf"));
    // The file exists only in a deeper folder, so the old path fails and the search has to find
    // the new one.
    const QString neuPfad = datei(QStringLiteral("projekt/archiv/2025/notiz.rtf"));
    auto f = neu();
    schreiben(f->merkdatei(), eintrag(alt));
    merkListe(*f);
    ListenSeiteFenster &s = seite(*f);
    m_u->dlg.antworte(Antwort(wahl));
    // Abbrechen at "keep searching?" stops the search with the file found so far.
    m_u->dlg.antworte(Antwort::Abbrechen); // "Gefunden: ... Weiter suchen?"
    m_u->dlg.antworte(Antwort::OK);        // "Ersatz in die Liste eintragen?"
    s.dateiSuchen(0);
    const QList<Frage> fr = m_u->dlg.fragen();
    QCOMPARE(fr.at(fr.size() - 2).zeilen.at(1), neuPfad);
    QCOMPARE(fr.last().titel, QStringLiteral("Kritzmappe3 - Suchergebnis eintragen"));
    QCOMPARE(s.modell().zeile(0).pfad, neuPfad);
    QCOMPARE(s.modell().zeile(0).gefunden, QStringLiteral("Ja"));
    QVERIFY(s.modell().bearbeitet());
    // The wait title set during the search must be gone again afterwards.
    QVERIFY(!f->windowTitle().contains(QStringLiteral("Bitte warten")));
}

// Ja: the folder search window opens with the file name as its search text.
void TestListenfenster::dateiSuchenJaOeffnetOrdnersuche()
{
    const QString alt = m_u->dir.filePath(QStringLiteral("projekt/notiz.rtf"));
    auto f = neu();
    schreiben(f->merkdatei(), eintrag(alt));
    merkListe(*f);
    ListenSeiteFenster &s = seite(*f);
    m_u->dlg.antworte(Antwort::Ja);
    s.dateiSuchen(0);
    // Ja goes straight to the folder search, with no further question.
    QCOMPARE(m_u->dlg.fragen().size(), 1);
    QLineEdit *suchtext = nullptr;
    // Looks through all top-level windows for the visible folder-search form and its search-text
    // field.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form3_Ordnersuche") && w->isVisible())
            suchtext = w->findChild<QLineEdit *>(QStringLiteral("Suchtext"));
    QVERIFY(suchtext);
    QCOMPARE(suchtext->text(), QStringLiteral("notiz.rtf"));
}

void TestListenfenster::dateiReiterFolgenDerListe()
{
    const QString a = datei(QStringLiteral("alpha.rtf"));
    const QString b = datei(QStringLiteral("beta.rtf"));
    {
        SettingsStore st(m_u->store.file());
        // Two files in Recent_Liste, list 3, which the file tabs show.
        st.write(QStringLiteral("Recent_Liste"), QStringLiteral("Recent01"), a);
        st.write(QStringLiteral("Recent_Liste"), QStringLiteral("Recent02"), b);
    }
    auto f = neu();
    QTabBar *t = f->seiten()->dateiReiter();
    // Two file tabs plus a fixed "&?" tab at the end.
    QCOMPARE(t->count(), 3);
    QCOMPARE(t->tabText(0), QStringLiteral("1. alpha"));
    QCOMPARE(t->tabText(2), QStringLiteral("&?"));
    // A click on a tab loads its file; the tabs follow the recent list.
    QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(1).center());
    QCOMPARE(f->buch(), b);
    QTRY_COMPARE(t->tabText(0), QStringLiteral("1. beta"));
    QCOMPARE(t->tabData(1).toString(), a);
    const QString c = datei(QStringLiteral("gamma.rtf"));
    // Loading a third file adds a tab in front, whose tooltip is the full path.
    f->Dateiladen(c);
    QTRY_COMPARE(t->count(), 4);
    QCOMPARE(t->tabToolTip(0), c);
}

void TestListenfenster::adresslisteLaedtErstNachDemHochrollen()
{
    const QString a = datei(QStringLiteral("zuletzt.rtf"));
    const QString g = datei(QStringLiteral("gemerkt.txt"), "Text");
    {
        SettingsStore st(m_u->store.file());
        // One file in Recent_Liste and one in Recent_Dateien; both show in the address list, the
        // remembered one as row 1, with its path in column 1.
        st.write(QStringLiteral("Recent_Liste"), QStringLiteral("Recent01"), a);
        st.write(QStringLiteral("Recent_Dateien"), QStringLiteral("Recent01"), g);
    }
    auto f = neu();
    AdressListe *l = f->listen()->adressliste();
    QVERIFY(l->pfeil());
    l->pfeil()->trigger();
    // sofortRollen() follows each trigger, so the visibility checks see the rolled state at once.
    l->sofortRollen();
    QVERIFY(l->isVisible());
    QCOMPARE(l->topLevelItemCount(), 2);
    QCOMPARE(l->topLevelItem(1)->text(1), g);
    // Rolling up with the arrow loads nothing.
    l->pfeil()->trigger();
    l->sofortRollen();
    QVERIFY(!l->isVisible());
    QVERIFY(f->buch().isEmpty());
    // A chosen row is loaded after the list has rolled up.
    l->pfeil()->trigger();
    l->sofortRollen();
    // Choosing a row loads nothing yet; the file is loaded only once the list has rolled up.
    l->zeileWaehlen(1);
    QVERIFY(f->buch().isEmpty());
    l->sofortRollen();
    QVERIFY(!l->isVisible());
    QCOMPARE(f->buch(), g);
}

void TestListenfenster::escImDropdownLaesstNotizZu()
{
    auto f = neu();
    schreiben(f->merkdatei(), eintrag(datei(QStringLiteral("a.rtf"))));
    merkListe(*f);
    ListenSeiteFenster &s = seite(*f);
    s.dropdown()->oeffnen();
    // Esc only closes the drop-down; the list stays in the side panel.
    QTest::keyClick(s.dropdown(), Qt::Key_Escape);
    QVERIFY(!s.dropdown()->isVisible());
    // The window's Esc (scratch pad) does not run for this key.
    QCOMPARE(f->seiten()->zweitfensterGezeigt(), zweitfenster::Liste);
}

// "Datei-Infos", the "i/ö" button and the shortcut submenu act on the
// selected row's file.
void TestListenfenster::infosOeffnenMitUndVerknuepfung()
{
    const QString da = datei(QStringLiteral("Brief.rtf"));
    auto f = neu();
    schreiben(f->merkdatei(), eintrag(da));
    merkListe(*f);
    ListenSeiteFenster &s = seite(*f);
    // Sets the current row, because the context-menu actions and the i/ö button act on the current
    // row's file.
    s.ansicht()->setCurrentIndex(s.modell().index(0, 0));
    QMenu *m = s.kontextMenue();
    m->findChild<QAction *>(QStringLiteral("Datei-Infos"))->trigger();
    // The test shell records the file whose properties were asked for.
    QCOMPARE(m_u->shell.eigenschaften, QStringList{da});
    QToolButton *io = s.knopf(6);
    // A right click on button 6 hands the file to the shell's select action.
    QTest::mouseClick(io, Qt::RightButton);
    QCOMPARE(m_u->shell.auswahl, QStringList{da});

    QMenu *symbole = m->findChild<QMenu *>(QStringLiteral("DateiVerknuepfung"));
    QVERIFY(symbole);
    QStringList sichtbar;
    for (QAction *a : symbole->actions())
        if (a->isVisible())
            sichtbar << a->text();
    // Five visible entries in the shortcut submenu; the first one makes a desktop icon.
    QCOMPARE(sichtbar.size(), 5);
    QCOMPARE(sichtbar.first(), QStringLiteral("Symbol in Desktop (Bildschirm)"));
    // OK creates the shortcut, and Abbrechen declines to look at it.
    m_u->dlg.antworte(Antwort::OK);         // create
    m_u->dlg.antworte(Antwort::Abbrechen);  // do not look at it
    symbole->actions().first()->trigger();
    QVERIFY(QFileInfo::exists(QDir::homePath() + QStringLiteral("/Desktop/Brief.rtf.desktop")));
}

KM_GUI_TEST_MAIN(TestListenfenster)
#include "tst_listenfenster.moc"

