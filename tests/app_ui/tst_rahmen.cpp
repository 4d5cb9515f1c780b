// The main window's frame: pages switched through the command table, the
// code view as a copy, the help and error toggles, Ctrl+W, the side panel
// through resizes, and menus and toolbar that show only what does something.

#include "testmain.h"
#include "form1umgebung.h"

#include "app/befehlstabelle.h"
#include "app/seitenwechsel.h"
#include "base/uhr.h"
#include "app/ui/mainwindow.h"
#include "app/ui/menueleiste.h"
#include "app/ui/seiten.h"
#include "app/ui/statuspanels.h"
#include "app/ui/symbolleistedialog.h"
#include "app/ui/untereleiste.h"
#include "app/symbolleiste.h"
#include "app/kleinbefehle.h"
#include "base/pfade.h"
#include "documents/ui/dokumentcontroller.h"
#include "platform/dialogeskript.h"
#include "platform/klang.h"
#include "platform/richtext/richtextbox.h"
#include "platform/shell.h"
#include "settings/settingsstore.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QTextBlock>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QListWidget>
#include <QTimer>
#include <QToolBar>

using namespace km;

namespace {

// A key typed in the window: the window's keys act on the release of a
// key whose press they saw.
void fensterTaste(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    // The press comes first so that the window, which acts on a release only when it saw the
    // matching press, treats this as one typed key; a release on its own is ignored, as the end of
    // notizBleibtNachGroesse checks.
    QTest::keyPress(w, k, m);
    QTest::keyRelease(w, k, m);
}
// Settings group that the tests write before starting the form and read back afterwards, through
// m_u->store or f->store().
const QString kOpt = QStringLiteral("Optionen");
}

// Each private slot is one Qt test case; init and cleanup run around every one, so no case sees
// the window, settings or recorded calls of another.
class TestRahmen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void hilfeVonFehlerseiteLandetAufText();
    void fragezeichenReiterOeffnetEinfuegeseite();
    void tasteUeberDasFensterSystem();
    void fehlerseiteFolgtDerListe();
    void codeseiteIstNurKopie();
    void backupOhneBak();
    void strgWWechselt();
    void webKnopfleisteUnterDenReitern();
    void notizBleibtNachGroesse();
    void notizWirdGeladenUndGespeichert();
    // Each slot ending in _data adds rows; the slot of the same name without the suffix then runs
    // once per row and reads the columns with QFETCH.
    void menuesZeigenNurWasEtwasTut_data();
    void menuesZeigenNurWasEtwasTut();
    void reiterNurFuerVorhandeneSeiten();
    void untereLeisteNurAufTextseite();
    void untereLeisteLampeUndKlicks();
    void befehleNachAussen_data();
    void befehleNachAussen();
    void papierkorbOhneDesktop();
    void systemprogrammFehlt();
    void bildSkalieren_data();
    void bildSkalieren();
    void bildOhneMarkierung();
    void suchinOeffnetOrdnersuche();
    void symbolleisteAnpassenNurVorhandene();
    void statusPanelKlick_data();
    void statusPanelKlick();
    void updatePanelZeigtStand();
    void gehezumTextende();

private:
    // Starts the main window from the current environment; every caller checks the result with
    // QVERIFY before using it.
    std::unique_ptr<Form1> neu();

    // Created in init and destroyed in cleanup; it carries the scripted dialog answers (dlg), the
    // settings store, the shell recorder and the folder (dir) the tests use.
    std::unique_ptr<test::Form1Umgebung> m_u;
};

// A fresh environment per test keeps queued answers, stored options and recorded shell calls from
// leaking into the next case.
void TestRahmen::init()
{
    m_u = std::make_unique<test::Form1Umgebung>();
}

void TestRahmen::cleanup()
{
    // Every answer a test queued must have been used up; a leftover one means an expected question
    // never came. The check runs before reset because reset destroys the dialog script.
    QCOMPARE(m_u->dlg.offeneAntworten(), 0);
    m_u.reset();
}

std::unique_ptr<Form1> TestRahmen::neu()
{
    return m_u->gestartet();
}

void TestRahmen::hilfeVonFehlerseiteLandetAufText()
{
    // hilfeVonFehlerseiteLandetAufText: the help toggle entered from the error page, and where it
    // leaves the window when closed.
    auto f = neu();
    QVERIFY(f);
    QCOMPARE(f->seiteaktuell(), Seite::Text);
    // ausfuehren returns true when the command id was run; each call is wrapped in QVERIFY so an
    // unknown or refused id fails the case.
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuFehlermeldungen")));
    QCOMPARE(f->seiteaktuell(), Seite::Fehler);
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuHilfe")));
    QCOMPARE(f->seiteaktuell(), Seite::Hilfe);
    // The help document came through the RTF reader.
    QVERIFY(f->seiten()->hilfe()->Text().size() > 200);
    // On the help page the extra tab row is shown and the page tab row is hidden; isVisibleTo is
    // used because the window itself is never shown here.
    QVERIFY(f->seiten()->extraReiter()->isVisibleTo(f.get()));
    QVERIFY(!f->seiten()->seitenReiter()->isVisibleTo(f.get()));
    // Closing the help page does not go back to the error page.
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuHilfe")));
    QCOMPARE(f->seiteaktuell(), Seite::Text);
    QVERIFY(f->Text1()->isVisibleTo(f.get()));
}

void TestRahmen::fragezeichenReiterOeffnetEinfuegeseite()
{
    auto f = neu();
    QVERIFY(f);
    f->show();
    // fragezeichenReiterOeffnetEinfuegeseite: the tab labelled "&?" is expected as the last tab of
    // the file tab row, and a mouse click on its centre must open the insert page.
    QTabBar *t = f->seiten()->dateiReiter();
    const int letzter = t->count() - 1;
    QCOMPARE(t->tabText(letzter), QStringLiteral("&?"));
    QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(letzter).center());
    QCOMPARE(f->seiteaktuell(), Seite::Einfuegen);
}

void TestRahmen::tasteUeberDasFensterSystem()
{
    // As the desktop delivers it: to the window first, then to the focused
    // control and its parents.
    auto f = neu();
    QVERIFY(f);
    f->show();
    // The window must be exposed before the key is sent to its QWindow; sending it there walks the
    // platform path, through the window and then the focused control.
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->Text1()->setFocus();
    const bool vorher = f->seiten()->panel()->isVisible();
    // Alt+Z toggles the side panel, so the expected state is the opposite of whatever was read
    // before the key.
    QTest::keyClick(f->windowHandle(), Qt::Key_Z, Qt::AltModifier);
    QCOMPARE(f->seiten()->panel()->isVisible(), !vorher);
}

void TestRahmen::fehlerseiteFolgtDerListe()
{
    auto f = neu();
    QVERIFY(f);
    // Umschalten changes page directly without going through the command table; the error page
    // text begins with its heading line and each Fehlerliste call must appear in it.
    f->Umschalten(Seite::Fehler);
    QVERIFY(f->seiten()->hilfe()->Text().startsWith(QStringLiteral("Fehlermeldungen:\n")));
    f->Fehlerliste(QStringLiteral("5 = Zugriff verweigert, Speichern"));
    QVERIFY(f->seiten()->hilfe()->Text().contains(QStringLiteral("5 = Zugriff verweigert, Speichern")));
    // The error toggle goes back to where it came from.
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuFehlermeldungen")));
    QCOMPARE(f->seiteaktuell(), Seite::Text);
}

void TestRahmen::codeseiteIstNurKopie()
{
    auto f = neu();
    QVERIFY(f);
    f->Text1()->setText(QStringLiteral("Grüße an Anna"));
    f->Text1()->setSelStart(0);
    f->Text1()->setSelLength(6);
    // The first six characters are made bold so that the RTF carries a bold control word, which
    // the code view must then show.
    f->Text1()->setSelBold(true);
    // The RTF is captured now so that, at the end, both the text and its formatting can be proved
    // unchanged.
    const QString vorher = f->Text1()->TextRTF();
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuQuelltextSeite")));
    QCOMPARE(f->seiteaktuell(), Seite::Code);
    const QString code = f->seiten()->text1b()->toPlainText();
    // The code view shows the RTF source as plain text; bold appears as \b followed by either a
    // space or another control word, and the first 80 characters go into the failure message.
    QVERIFY2(code.startsWith(QStringLiteral("{\\rtf1")), qPrintable(code.left(80)));
    QVERIFY(code.contains(QStringLiteral("\\b ")) || code.contains(QStringLiteral("\\b\\")));
    QVERIFY(!f->Text1()->isVisibleTo(f.get()));
    // Typing into the code view and going back leaves the document alone.
    f->seiten()->text1b()->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->seiten()->text1b(), QStringLiteral("xyz"));
    QVERIFY(f->seiten()->text1b()->toPlainText().endsWith(QStringLiteral("xyz")));
    // Ctrl+Q leaves the code view for the Text page; both comparisons after it show that the typed
    // "xyz" never reached the document.
    fensterTaste(f->seiten()->text1b(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(f->seiteaktuell(), Seite::Text);
    QCOMPARE(f->Text1()->Text(), QStringLiteral("Grüße an Anna"));
    QCOMPARE(f->Text1()->TextRTF(), vorher);
}

void TestRahmen::backupOhneBak()
{
    auto f = neu();
    QVERIFY(f);
    // The document path lies in the test folder, and no file has to exist at it.
    f->setBuch(m_u->dir.filePath(QStringLiteral("Neu1.rtf")));
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuBackupSeite")));
    QCOMPARE(f->seiteaktuell(), Seite::Backup);
    // With no backup file present, the backup page shows the text from backupFehltText().
    QCOMPARE(f->seiten()->text1b()->Text(), backupFehltText());

    // The backup name is the document path with "~.bak" appended, here ".../Neu1.rtf~.bak".
    QFile bak(f->buch() + QStringLiteral("~.bak"));
    QVERIFY(bak.open(QIODevice::WriteOnly));
    bak.write("{\\rtf1\\ansi Alte Fassung\\par}");
    bak.close();
    // Leaving the page and entering it again makes it read the backup that now exists; its RTF
    // body "Alte Fassung" comes back as plain text.
    f->Umschalten(Seite::Text);
    f->Umschalten(Seite::Backup);
    QCOMPARE(f->seiten()->text1b()->Text().trimmed(), QStringLiteral("Alte Fassung"));
}

void TestRahmen::strgWWechselt()
{
    auto f = neu();
    QVERIFY(f);
    // A stand-in for the web controller's page keeps the engine out of the test.
    auto *web = new QLabel(QStringLiteral("Web"));
    f->seiten()->setWebseite(web);
    // Ctrl+W from Text opens the Web page, whose page tab carries the data "Browser"; Ctrl+F1
    // returns to Text, and Ctrl+W toggles between Web and Text.
    fensterTaste(f->Text1(), Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(f->seiteaktuell(), Seite::Web);
    QVERIFY(web->isVisibleTo(f.get()));
    QCOMPARE(f->seiten()->seitenReiter()->tabData(f->seiten()->seitenReiter()->currentIndex()).toString(), QStringLiteral("Browser"));
    fensterTaste(f->Text1(), Qt::Key_F1, Qt::ControlModifier);
    QCOMPARE(f->seiteaktuell(), Seite::Text);
    fensterTaste(f->Text1(), Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(f->seiteaktuell(), Seite::Web);
    fensterTaste(f->Text1(), Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(f->seiteaktuell(), Seite::Text);
    // Ctrl+Shift+W is not the window's key.
    fensterTaste(f->Text1(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f->seiteaktuell(), Seite::Text);
}

void TestRahmen::webKnopfleisteUnterDenReitern()
{
    auto f = neu();
    QVERIFY(f);
    // A fixed width gives the button row a known size, so the per-button width check below works
    // against concrete numbers.
    f->resize(910, 600);
    f->seiten()->setWebseite(new QLabel(QStringLiteral("Web")));
    // The web page's row: eleven buttons and the two switches.
    QWidget *leiste = f->seiten()->webKnopfleiste();
    const QList<QAbstractButton *> knoepfe = leiste->findChildren<QAbstractButton *>();
    // Thirteen is the eleven buttons plus the two switches found as QAbstractButton children of
    // the row.
    QCOMPARE(knoepfe.size(), 13);
    QVERIFY(!leiste->isVisible());
    f->Umschalten(Seite::Web);
    QVERIFY(leiste->isVisible());
    // Processing events lets the layout run, so the geometries measured below are final.
    QCoreApplication::processEvents();
    // Just below the tab row, each button one thirteenth of the row.
    QVERIFY(leiste->y() >= f->seiten()->seitenReiter()->parentWidget()->geometry().bottom());
    // Each button must lie within 2 pixels of the row width divided by 13 in integer division; a
    // row 897 pixels wide, for example, gives 69.
    for (QAbstractButton *k : knoepfe)
        QVERIFY2(qAbs(k->width() - leiste->width() / 13) <= 2, qPrintable(QString::number(k->width())));
    // Without the tab row there is no button row either.
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuReiterleiste")));
    QVERIFY(!leiste->isVisible());
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuReiterleiste")));
    QVERIFY(leiste->isVisible());
    f->Umschalten(Seite::Text);
    QVERIFY(!leiste->isVisible());
}

void TestRahmen::notizBleibtNachGroesse()
{
    // The panel mode is stored as "1" before the start, so the form opens with the side panel and
    // its note box visible.
    m_u->store.write(kOpt, QStringLiteral("Zwischenraumfenster"), QStringLiteral("1"));
    auto f = neu();
    QVERIFY(f);
    QVERIFY(f->seiten()->panel()->isVisible());
    QVERIFY(f->seiten()->text1c()->isVisible());
    QCOMPARE(f->seiten()->text1c()->BackColor(), notizFarbe());
    // A resize and the layout it triggers must not close the panel; the same holds further down
    // once the panel is closed.
    f->resize(f->width() + 40, f->height() + 30);
    QCoreApplication::processEvents();
    QVERIFY(f->seiten()->panel()->isVisible());

    // Alt+Z closes it; the stored mode follows and survives the next resize.
    fensterTaste(f->Text1(), Qt::Key_Z, Qt::AltModifier);
    QVERIFY(!f->seiten()->panel()->isVisible());
    QCOMPARE(m_u->store.read(kOpt, QStringLiteral("Zwischenraumfenster")), QStringLiteral("0"));
    f->resize(f->width() - 40, f->height() - 30);
    QCoreApplication::processEvents();
    QVERIFY(!f->seiten()->panel()->isVisible());

    // Esc toggles it back - but first only hides a shown progress bar.
    f->Fortschrittsanzeige(30);
    fensterTaste(f->Text1(), Qt::Key_Escape);
    QVERIFY(!f->fortschrittSichtbar());
    QVERIFY(!f->seiten()->panel()->isVisible());
    fensterTaste(f->Text1(), Qt::Key_Escape);
    QVERIFY(f->seiten()->panel()->isVisible());
    QCOMPARE(m_u->store.read(kOpt, QStringLiteral("Zwischenraumfenster")), QStringLiteral("1"));

    // The release of an Esc pressed elsewhere (the one that closed a
    // dialog or a drop-down) changes nothing here.
    QTest::keyRelease(f->Text1(), Qt::Key_Escape);
    QVERIFY(f->seiten()->panel()->isVisible());
}

void TestRahmen::notizWirdGeladenUndGespeichert()
{
    // The panel starts closed, so it is the click on "Z" that shows the pad and loads its file.
    m_u->store.write(kOpt, QStringLiteral("Zwischenraumfenster"), QStringLiteral("0"));
    auto f = neu();
    QVERIFY(f);
    // The inner scope closes the QFile, so its content is on disk before the label click reads it.
    const QString datei = f->zwischenraumDatei();
    {
        QFile d(datei);
        QVERIFY(d.open(QIODevice::WriteOnly));
        d.write("{\\rtf1\\ansi Einkaufsliste: Brot\\par}");
    }
    // Label "Z" shows the scratch pad and loads the file once.
    QVERIFY(f->seiten()->label14(2)->isVisible());
    QTest::mouseClick(f->seiten()->label14(2), Qt::LeftButton);
    QVERIFY(f->seiten()->text1c()->isVisible());
    QCOMPARE(f->seiten()->text1c()->Text().trimmed(), QStringLiteral("Einkaufsliste: Brot"));
    // Holding text, "Z" turns red.
    QVERIFY(f->seiten()->label14(2)->styleSheet().contains(QStringLiteral("#ff0000")));
    f->seiten()->text1c()->moveCursor(QTextCursor::End);
    // With the cursor at the end, setSelText appends ", Milch", so the saved file must hold "Brot,
    // Milch".
    f->seiten()->text1c()->setSelText(QStringLiteral(", Milch"));
    // The shutdown's own questions (no file, start-menu entry) are not the point here.
    m_u->dlg.setUnerwartetHandler([](const QString &) {});
    // beenden must report a completed shutdown; a fresh RichTextBox then reads the pad's file back
    // to prove it was saved.
    QVERIFY(f->beenden());
    RichTextBox neuGelesen;
    QVERIFY(neuGelesen.LoadFile(datei).ok);
    QVERIFY(neuGelesen.Text().contains(QStringLiteral("Brot, Milch")));
}

void TestRahmen::menuesZeigenNurWasEtwasTut_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("sichtbar");
    QTest::newRow("Kopieren hat einen Handler") << QStringLiteral("mnuKopieren") << true;
    QTest::newRow("Hilfe-Seite") << QStringLiteral("mnuHilfeSeite") << true;
    QTest::newRow("Laufzeit-Info") << QStringLiteral("mnuLaufzeitInfo") << true;
    QTest::newRow("Zwischenablage") << QStringLiteral("mnuZwischenablage") << true;
    QTest::newRow("Papierkorb") << QStringLiteral("mnuPapierkorb") << true;
    QTest::newRow("Untere Schalterleiste") << QStringLiteral("mnuUntereSchalterleiste") << true;
    QTest::newRow("Bild verkleinern") << QStringLiteral("mnuBildHalbieren") << true;
    QTest::newRow("Anderes Bildprogramm") << QStringLiteral("mnuBildProgrammWaehlen") << true;
    QTest::newRow("Hilfsprogramm starten") << QStringLiteral("mnuHilfsprogrammStarten") << true;
    QTest::newRow("Öffnen mit") << QStringLiteral("mnuOeffnenMit") << true;
    QTest::newRow("Symbol auf dem Desktop") << QStringLiteral("mnuSymbolDesktop(1)") << true;
    QTest::newRow("Datei-Verknüpfung") << QStringLiteral("mnuDateiVerknuepfung") << true;
    QTest::newRow("Update-Seite") << QStringLiteral("mnuHerstellerSeite") << true;
    QTest::newRow("Schrift-Menü") << QStringLiteral("mnuSchrift") << true;
    QTest::newRow("Textmarkierer") << QStringLiteral("mnuTextmarkierer") << true;
    QTest::newRow("Doppelte Absätze entfernen") << QStringLiteral("mnuDoppelteEntfernen") << true;
    QTest::newRow("Drucken") << QStringLiteral("mnuDrucken") << true;
}

void TestRahmen::menuesZeigenNurWasEtwasTut()
{
    QFETCH(QString, id);
    QFETCH(bool, sichtbar);
    auto f = neu();
    QVERIFY(f);
    // The menu bar holds a QAction for each id, and the command table returns the matching
    // command.
    QAction *a = f->menueleiste()->aktion(id);
    QVERIFY(a);
    const Befehl *b = f->befehle().finde(id);
    // Visibility is applied when a menu is refreshed, so the command's own menu is refreshed first
    // whenever it names one.
    if (!b->menue.isEmpty())
        f->menueleiste()->menueAktualisieren(b->menue);
    QCOMPARE(a->isVisible(), sichtbar);
}

void TestRahmen::reiterNurFuerVorhandeneSeiten()
{
    auto f = neu();
    QVERIFY(f);
    QTabBar *t = f->seiten()->seitenReiter();
    QStringList gezeigt;
    // Collects the data of the visible tabs in tab order; a tab stays hidden when its page's part
    // is absent.
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
            gezeigt << t->tabData(i).toString();
    QCOMPARE(gezeigt, (QStringList{QStringLiteral("Text"), QStringLiteral("Code"), QStringLiteral("Extern"), QStringLiteral("Undo"),
                                   QStringLiteral("Backup"), QStringLiteral("Browser")}));
    // The file manager's and the album's toolbar words have their windows now.
    QVERIFY(f->menueleiste()->knopf(QStringLiteral("Album"))->isVisible());
    QVERIFY(f->menueleiste()->knopf(QStringLiteral("KopierenAB"))->isVisible());
    // Without its part the page's tab goes.
    f->befehle().setzeVorhanden(Teil::Absatzspeicher, false);
    f->menuesNeuAufbauen();
    QVERIFY(!t->isTabVisible(3));

    // A controller wires its rows; menus, toolbar and tabs follow.
    f->befehle().setzeVorhanden(Teil::Album);
    f->befehle().setzeVorhanden(Teil::Absatzspeicher);
    int album = 0;
    f->befehle().setzeHandler(QStringLiteral("Album"), [&album] { ++album; });
    f->befehle().setzeHandler(QStringLiteral("mnuUndoSeite"), [] {});
    f->befehle().setzeHandler(QStringLiteral("mnuPapierkorb"), [] {});
    f->menuesNeuAufbauen();
    QAction *knopf = f->menueleiste()->knopf(QStringLiteral("Album"));
    QVERIFY(knopf->isVisible());
    QCOMPARE(knopf->text(), QStringLiteral("Album"));
    // Triggering the toolbar action runs the "Album" handler exactly once.
    knopf->trigger();
    QCOMPARE(album, 1);
    QVERIFY(t->isTabVisible(3));
    // The mnuPapierkorb entry only shows its visibility after its menu, mnuBearbeiten, is
    // refreshed.
    f->menueleiste()->menueAktualisieren(QStringLiteral("mnuBearbeiten"));
    QVERIFY(f->menueleiste()->aktion(QStringLiteral("mnuPapierkorb"))->isVisible());
}

namespace {
// The first picture of a document and its pixel size.
QSize bildGroesse(QTextDocument *d)
{
    // Walks every fragment of every block and stops at the first with an image format; its name is
    // the key of the image resource whose size is returned. With no picture at all the result is
    // an invalid QSize.
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QString name = it.fragment().charFormat().toImageFormat().name();
                return d->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>().size();
            }
    return QSize();
}
} // namespace

void TestRahmen::untereLeisteNurAufTextseite()
{
    auto f = neu();
    QVERIFY(f);
    UntereLeiste *u = f->untereLeiste();
    QVERIFY(u);
    // The documents controller writes into the bar's labels.
    QCOMPARE(f->dokumente()->speicherLabelWidget(), u->gespeichert1());
    QCOMPARE(f->dokumente()->zuletztLabelWidget(), u->label4());
    QCOMPARE(f->dokumente()->zeichenLabelWidget(), u->label5());
    QVERIFY(u->isVisible());
    // At the bottom of the page area, below the text.
    QVERIFY(u->mapTo(f.get(), QPoint(0, 0)).y() > f->Text1()->mapTo(f.get(), QPoint(0, f->Text1()->height())).y() - 1);
    // The bar is shown only on the Text page; the Help and Backup pages hide it.
    f->Umschalten(Seite::Hilfe);
    QVERIFY(!u->isVisible());
    f->Umschalten(Seite::Backup);
    QVERIFY(!u->isVisible());
    f->Umschalten(Seite::Text);
    QVERIFY(u->isVisible());

    // Label "6" switches it off for good; the label turns black.
    QLabel *sechs = f->seiten()->label14(4);
    QVERIFY(sechs->styleSheet().contains(QStringLiteral("#0000ff")));
    QTest::mouseClick(sechs, Qt::LeftButton);
    // A click stores "0" and hides the bar; it stays hidden across page switches until
    // mnuUntereSchalterleiste shows it again.
    QCOMPARE(m_u->store.read(kOpt, QStringLiteral("UntereSchalterleisteEinAus")), QStringLiteral("0"));
    QVERIFY(!u->isVisible());
    QVERIFY(!sechs->styleSheet().contains(QStringLiteral("#0000ff")));
    f->Umschalten(Seite::Code);
    f->Umschalten(Seite::Text);
    QVERIFY(!u->isVisible());
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuUntereSchalterleiste")));
    QVERIFY(u->isVisible());
}

void TestRahmen::untereLeisteLampeUndKlicks()
{
    auto f = neu();
    QVERIFY(f);
    UntereLeiste *u = f->untereLeiste();
    f->Text1()->setFocus();
    // Typing changes the document, and the bar's lamp must match the controller's lamp state.
    QTest::keyClicks(f->Text1(), QStringLiteral("Hallo"));
    QCOMPARE(u->lampenName(), f->dokumente()->lampe());
    QCOMPARE(u->lampe()->toolTip(), QStringLiteral("Inhalt verändert"));

    // Each antworte queues the answer for the next question; clicking the lamp must ask one whose
    // first line is "LED-Anzeige:".
    m_u->dlg.antworte(Antwort::OK);
    QTest::mouseClick(u->lampe(), Qt::LeftButton);
    QCOMPARE(m_u->dlg.letzteFrage().zeilen.first(), QStringLiteral("LED-Anzeige:"));

    // "Hallo", a line break, "Welt": 9 characters + 1 break = 11.
    f->Text1()->setText(QStringLiteral("Hallo\nWelt"));
    m_u->dlg.antworte(Antwort::OK);
    QTest::mouseClick(u->label5(), Qt::LeftButton);
    QCOMPARE(m_u->dlg.letzteFrage().zeilen.first(), QStringLiteral("9 Zeichen + 1 Zeilenumbrüche = 11 Zeichen"));

    // The save label without a file.
    m_u->dlg.antworte(Antwort::OK);
    // With no file set for the document, clicking the save label reports that the file does not
    // exist yet.
    QTest::mouseClick(u->gespeichert1(), Qt::LeftButton);
    QCOMPARE(m_u->dlg.letzteFrage().zeilen.first(), QStringLiteral("Datei noch nicht vorhanden."));
}

void TestRahmen::befehleNachAussen_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("gezeigt");   // what the file manager shows ("" = nothing)
    QTest::addColumn<QString>("geoeffnet"); // what the desktop opens ("" = nothing)
    // The "shown" column is matched with endsWith, so a full path passes as long as it ends with
    // the expected text. Without a document, the file-folder command shows the program file, like
    // the program-folder one.
    QTest::newRow("Programm-Ordner") << QStringLiteral("mnuProgrammOrdner") << QCoreApplication::applicationFilePath() << QString();
    QTest::newRow("Datei-Ordner ohne Dokument") << QStringLiteral("mnuDateiOrdner") << QCoreApplication::applicationFilePath() << QString();
    QTest::newRow("Papierkorb") << QStringLiteral("mnuPapierkorb") << QString() << QStringLiteral("trash:///");
    QTest::newRow("Laufwerke Info") << QStringLiteral("mnuLaufwerkeInfo") << QStringLiteral("/") << QString();
    QTest::newRow("Eigene Dateien") << QStringLiteral("mnuEigeneDateien2") << QString() << Dokumentenordner();
    // The regedit command shows the settings file, expected to end in "Kritzmappe3.sqlite".
    QTest::newRow("regedit: der Einstellungsspeicher") << QStringLiteral("mnuRegedit") << QStringLiteral("Kritzmappe3.sqlite") << QString();
}

void TestRahmen::befehleNachAussen()
{
    QFETCH(QString, id);
    QFETCH(QString, gezeigt);
    QFETCH(QString, geoeffnet);
    auto f = neu();
    QVERIFY(f);
    // The command must be both visible and runnable.
    QVERIFY(f->befehle().sichtbar(id));
    QVERIFY(f->befehle().ausfuehren(id));
    // An empty expectation means no show call at all; otherwise exactly one, and the failure
    // message lists every recorded call.
    if (gezeigt.isEmpty())
        QVERIFY(m_u->shell.gezeigt.isEmpty());
    else
        QVERIFY2(m_u->shell.gezeigt.size() == 1 && m_u->shell.gezeigt.first().endsWith(gezeigt), qPrintable(m_u->shell.gezeigt.join(u',')));
    QCOMPARE(m_u->shell.geoeffnet, geoeffnet.isEmpty() ? QStringList() : QStringList{geoeffnet});
    // None of these rows may start a program; opening and showing are the only ways out.
    QVERIFY(m_u->shell.gestartet.isEmpty());
}

void TestRahmen::papierkorbOhneDesktop()
{
    auto f = neu();
    QVERIFY(f);
    // Opening through the desktop is made to fail from here on.
    m_u->shell.oeffnenGelingt = false;
    // No trash yet in the test's home: a note, nothing else.
    QVERIFY(!QFileInfo::exists(papierkorbOrdner()));
    m_u->dlg.antworte(Antwort::OK);
    // buttonClick returns the word it handled, which must be the word that was passed in.
    QVERIFY(f->befehle().buttonClick(QStringLiteral("Papierkorb")) == QStringLiteral("Papierkorb"));
    QCOMPARE(m_u->dlg.letzteFrage().zeilen.first(), QStringLiteral("Der Papierkorb ist leer oder noch nicht angelegt."));
    // With a trash folder its files are shown.
    QVERIFY(QDir().mkpath(papierkorbOrdner()));
    m_u->dlg.antworte(Antwort::OK); // the failed open is reported
    f->befehle().buttonClick(QStringLiteral("Papierkorb"));
    QCOMPARE(m_u->shell.geoeffnet.last(), papierkorbOrdner());
    QVERIFY(f->FehlermeldungEN().contains(QStringLiteral("Papierkorb")));
}

void TestRahmen::systemprogrammFehlt()
{
    auto f = neu();
    QVERIFY(f);
    // A sibling program that is not installed: the path tried last, the
    // offer of the maker's page; OK leads on to the maker-page question.
    m_u->dlg.antworte(Antwort::OK);
    m_u->dlg.antworte(Antwort::Abbrechen);
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuPfadschau")));
    const QList<Frage> fragen = m_u->dlg.fragen();
    QCOMPARE(fragen.size(), 2);
    const Frage q = fragen.first();
    QCOMPARE(q.zeilen.first(), QStringLiteral("/opt/pfadschau/pfadschau"));
    QCOMPARE(q.zeilen.at(2), QStringLiteral("Programmdatei nicht gefunden. Noch nicht installiert?"));
    QCOMPARE(q.zeilen.last(), QStringLiteral("Weiter zur Internet-Adresse https://kritzmappe3.example.org/..."));
    QCOMPARE(q.knoepfe, Knoepfe::OKAbbrechen);
    QVERIFY(m_u->shell.gestartet.isEmpty());
    QVERIFY(m_u->shell.geoeffnet.isEmpty());
    // The picture program: a path from the settings is started as it stands,
    // without arguments and without a shell.
    m_u->store.write(kOpt, QStringLiteral("HilfsprogrammBild"), QStringLiteral("/usr/bin/mein bild; rm -rf ~"));
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuBildProgramm")));
    QCOMPARE(m_u->shell.gestartet, QStringList{QStringLiteral("/usr/bin/mein bild; rm -rf ~ ")});
}

void TestRahmen::bildSkalieren_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("einstellung");
    QTest::addColumn<QSize>("erwartet");
    // Halving takes the 40x30 test picture to 20x15.
    QTest::newRow("halbieren") << QStringLiteral("Bildkleiner") << QString() << QSize(20, 15);
    // A setting of "10x25" is used as width by height, without keeping the aspect ratio of 40x30.
    QTest::newRow("auf Einstellung, ohne Seitenverhältnis") << QStringLiteral("mnuBildAufGroesse") << QStringLiteral("10x25") << QSize(10, 25);
    // A setting that cannot be read, such as "abc", falls back to 400x300.
    QTest::newRow("unbrauchbare Einstellung: 400x300") << QStringLiteral("mnuBildAufGroesse") << QStringLiteral("abc") << QSize(400, 300);
}

void TestRahmen::bildSkalieren()
{
    QFETCH(QString, id);
    QFETCH(QString, einstellung);
    QFETCH(QSize, erwartet);
    // An empty setting in the row leaves the option unwritten; a value is written before the form
    // is started.
    if (!einstellung.isEmpty())
        m_u->store.write(kOpt, QStringLiteral("BilderBxHEinstellung"), einstellung);
    auto f = neu();
    QVERIFY(f);
    RichTextBox *t = f->Text1();
    t->setText(QStringLiteral("vorher  nachher"));
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    QTextCursor c = t->textCursor();
    // "vorher " is seven characters, so position 7 puts the picture between the two spaces, and
    // the one-character selection from 7 covers it.
    c.setPosition(7);
    c.insertImage(bild);
    t->setSelStart(7);
    t->setSelLength(1);
    t->setFocus();
    // The command scales the selected picture in place and also puts the scaled image on the
    // clipboard.
    QVERIFY(f->befehle().ausfuehren(id));
    QCOMPARE(bildGroesse(t->document()), erwartet);
    QCOMPARE(QGuiApplication::clipboard()->image().size(), erwartet);
    // The text around it is kept, the picture replaced (not added).
    QCOMPARE(t->Text().size(), QStringLiteral("vorher  nachher").size() + 1);
    QVERIFY(t->Text().startsWith(QStringLiteral("vorher ")));
    QVERIFY(t->Text().endsWith(QStringLiteral(" nachher")));
    // The picture survives saving as RTF.
    RichTextBox zurueck;
    // A round trip through RTF in a separate box must keep the picture at its scaled size.
    zurueck.setTextRTF(t->TextRTF());
    QCOMPARE(bildGroesse(zurueck.document()), erwartet);
}

void TestRahmen::bildOhneMarkierung()
{
    auto f = neu();
    QVERIFY(f);
    f->Text1()->setText(QStringLiteral("nur Text"));
    f->Text1()->setSelStart(0);
    f->Text1()->setSelLength(4);
    m_u->dlg.antworte(Antwort::OK);
    // With only text selected, "Bildkleiner" reports "Kein Bild markiert." through the queued OK
    // and leaves the text as it was.
    QVERIFY(f->befehle().buttonClick(QStringLiteral("Bildkleiner")) == QStringLiteral("Bildkleiner"));
    QCOMPARE(m_u->dlg.letzteFrage().zeilen.first(), QStringLiteral("Kein Bild markiert."));
    QCOMPARE(f->Text1()->Text(), QStringLiteral("nur Text"));
}

void TestRahmen::suchinOeffnetOrdnersuche()
{
    auto f = neu();
    QVERIFY(f);
    // Abbrechen to the first question ends the command after a single question.
    m_u->dlg.antworte(Antwort::Abbrechen);
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuSucheImPC")));
    QCOMPARE(m_u->dlg.letzteFrage().zeilen.first(), QStringLiteral("Ja = Suche Ordner+Dateien"));
    QCOMPARE(m_u->dlg.fragen().size(), 1);
    // Ja: the folder search window, nothing started outside.
    m_u->dlg.antworte(Antwort::Ja);
    f->befehle().buttonClick(QStringLiteral("Suchin"));
    QCOMPARE(m_u->dlg.fragen().size(), 2);
    QWidget *suche = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Form3_Ordnersuche"))
            suche = w;
    QVERIFY(suche);
    QVERIFY(suche->isVisible());
    QVERIFY(m_u->shell.gestartet.isEmpty());
}

// The customise dialog lists only words whose command exists; the others
// keep their places in the stored arrangement.
void TestRahmen::symbolleisteAnpassenNurVorhandene()
{
    auto f = neu();
    QVERIFY(f);
    QStringList gezeigt;
    // The zero-delay timer is queued before the dialog opens and fires inside its event loop; it
    // records the listed words from Qt::UserRole, moves the first word to the end and accepts. If
    // no dialog is found, nothing is recorded and the check below fails.
    QTimer::singleShot(0, f.get(), [&] {
        auto *d = f->findChild<SymbolleisteDialog *>();
        if (!d)
            return;
        for (int i = 0; i < d->liste()->count(); ++i)
            gezeigt << d->liste()->item(i)->data(Qt::UserRole).toString();
        // The first listed word goes to the end.
        d->liste()->addItem(d->liste()->takeItem(0));
        d->accept();
    });
    // The one queued Ja must be taken by a question during this command, or cleanup's check of
    // open answers fails.
    m_u->dlg.antworte(Antwort::Ja);
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuSymbolleisteAnpassen")));
    QVERIFY(!gezeigt.isEmpty());
    for (const QString &w : std::as_const(gezeigt))
        QVERIFY2(f->befehle().sichtbar(w), qPrintable(w));
    QVERIFY(gezeigt.contains(QStringLiteral("Album")));
    QVERIFY(gezeigt.contains(QStringLiteral("KopierenAB")));
    // The stored arrangement keeps as many entries as the standard one; a standard word that was
    // not listed stays at its standard index.
    const symbolleiste::Anordnung a = symbolleiste::Anordnung::laden(f->store());
    const symbolleiste::Anordnung standard = symbolleiste::Anordnung::standard();
    QCOMPARE(a.eintraege().size(), standard.eintraege().size());
    // A word of a part not present keeps its place.
    for (const symbolleiste::Anordnung::Eintrag &e : standard.eintraege())
        if (!gezeigt.contains(e.wort)) {
            QCOMPARE(a.index(e.wort), standard.index(e.wort));
            break;
        }
    // Moving the first listed word to the end puts it behind the word that was listed last.
    QVERIFY(a.index(gezeigt.first()) > a.index(gezeigt.last()));
}

// The five status-bar panels answer a click as the user expects.
void TestRahmen::statusPanelKlick_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("mitDokument");
    QTest::addColumn<int>("antwort");     // to the first question (-1: none asked)
    QTest::addColumn<QString>("frage");   // its first line
    QTest::addColumn<QString>("ergebnis"); // "gezeigt", "geoeffnet", "gespeichert", "fehlerseite", "webseite", ""
    // "ORDNER" in the question column is replaced at run time by the folder of the document path.
    QTest::newRow("Datei: Ordner zeigen") << "DATEI" << true << int(Antwort::OK) << "ORDNER" << "gezeigt";
    QTest::newRow("Datei: Abbrechen") << "DATEI" << true << int(Antwort::Abbrechen) << "ORDNER" << "";
    QTest::newRow("Datei ohne Dokument: Dokumente") << "DATEI" << false << int(Antwort::OK) << Dokumentenordner() << "geoeffnet";
    QTest::newRow("Speichern") << "SPEICHERN" << true << -1 << "" << "gespeichert";
    QTest::newRow("Uhr: Abbrechen") << "UHR" << false << int(Antwort::Abbrechen)
                                    << "Systemsteuerung öffnen? (Zeit, Uhr...)" << "";
    QTest::newRow("Fehler: Fehlerseite") << "FEHLER" << false << -1 << "" << "fehlerseite";
    QTest::newRow("Update: Abbrechen") << "UPDATE" << false << int(Antwort::Abbrechen) << "Umschalten zur Web-Seite?" << "";
    QTest::newRow("Update: Nein bleibt") << "UPDATE" << false << int(Antwort::Nein) << "Umschalten zur Web-Seite?"
                                         << "";
}

void TestRahmen::statusPanelKlick()
{
    QFETCH(QString, panel);
    QFETCH(bool, mitDokument);
    QFETCH(int, antwort);
    QFETCH(QString, frage);
    QFETCH(QString, ergebnis);
    auto f = neu();
    QVERIFY(f);
    // The document file is created in every row; it only becomes the window's document when
    // mitDokument is set.
    const QString dokument = m_u->datei(QStringLiteral("ordner/brief.txt"), "Brief");
    if (mitDokument)
        f->setBuch(dokument);
    if (frage == QLatin1String("ORDNER"))
        frage = QFileInfo(dokument).absolutePath();
    int gespeichert = 0;
    // Counting the "Speichern" handler's runs shows whether the save panel saved exactly once.
    f->befehle().setzeHandler(QStringLiteral("Speichern"), [&gespeichert] { ++gespeichert; });
    if (antwort >= 0)
        m_u->dlg.antworte(Antwort(antwort));
    if (ergebnis == QLatin1String("hinweis"))
        m_u->dlg.antworte(Antwort::OK);
    // Only the error panel may change the page; every other row must leave the page that was
    // current before the click.
    const int seiteVorher = int(f->seiteaktuell());
    QLabel *p = f->statusPanel(panel);
    QVERIFY(p);
    QTest::mouseClick(p, Qt::LeftButton);
    if (antwort >= 0) {
        const QList<Frage> fragen = m_u->dlg.fragen();
        QVERIFY(!fragen.isEmpty());
        // Only the first line of the first question asked is compared.
        QCOMPARE(fragen.first().zeilen.first(), frage);
    }
    // Each row expects exactly one kind of outside effect, and the others must stay empty or zero.
    QCOMPARE(m_u->shell.gezeigt, ergebnis == QLatin1String("gezeigt") ? QStringList{dokument} : QStringList());
    QCOMPARE(m_u->shell.geoeffnet, ergebnis == QLatin1String("geoeffnet") ? QStringList{Dokumentenordner()} : QStringList());
    QCOMPARE(gespeichert, ergebnis == QLatin1String("gespeichert") ? 1 : 0);
    if (ergebnis == QLatin1String("fehlerseite"))
        QCOMPARE(int(f->seiteaktuell()), int(Seite::Fehler));
    else
        QCOMPARE(int(f->seiteaktuell()), seiteVorher);
    if (ergebnis == QLatin1String("hinweis"))
        QCOMPARE(m_u->dlg.letzteFrage().zeilen.first(),
                 QStringLiteral("Die Update-Prüfung ist in dieser Programmversion noch nicht eingerichtet."));
}

// Panel 5 shows the state of the last update check, renewed at every page switch.
void TestRahmen::updatePanelZeigtStand()
{
    auto f = neu();
    QVERIFY(f);
    QLabel *p = f->statusPanel(QStringLiteral("UPDATE"));
    // Every page switch renews the panel; with no update recorded it reads "Version" and a tooltip
    // with Diff.=0.
    f->Umschalten(Seite::Code);
    QCOMPARE(p->accessibleName(), QStringLiteral("Version"));
    QVERIFY(p->toolTip().startsWith(QStringLiteral("Update Diff.=0, geprüft ")));
    // After the update count and check date are written, the next page switch shows "Neue
    // Version", a tooltip built from those two values, and the yellow question icon in the "bild"
    // property.
    f->store().write(kOpt, QStringLiteral("NeuesUpdate"), QStringLiteral("3"));
    f->store().write(kOpt, QStringLiteral("Updateprüfung"), QStringLiteral("2026-03-01"));
    f->Umschalten(Seite::Hilfe);
    QCOMPARE(p->accessibleName(), QStringLiteral("Neue Version"));
    QCOMPARE(p->toolTip(), QStringLiteral("Neues Update abholbar, Diff.=3, geprüft 2026-03-01"));
    QCOMPARE(p->property("bild").toString(), QStringLiteral("ICONFRAGEGELB"));
}

// "Gehe zum Textende Ein/Aus" flips the setting and puts the caret there at once.
void TestRahmen::gehezumTextende()
{
    auto f = neu();
    QVERIFY(f);
    QVERIFY(f->befehle().sichtbar(QStringLiteral("mnuGehezumTextende")));
    // "Eins\nZwei\nDrei" has 4+1+4+1+4 = 14 characters; the selection spans positions 2 to 6.
    f->Text1()->setText(QStringLiteral("Eins\nZwei\nDrei"));
    QTextCursor c = f->Text1()->textCursor();
    c.setPosition(2);
    c.setPosition(6, QTextCursor::KeepAnchor);
    f->Text1()->setTextCursor(c);
    // The first run stores "0" and puts the caret at 0 without a selection; the second stores "1"
    // and puts it at the end, position 14. Either way focus returns to Text1.
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuGehezumTextende")));
    QCOMPARE(m_u->store.read(kOpt, QStringLiteral("GehezumTextende")), QStringLiteral("0"));
    QCOMPARE(f->Text1()->textCursor().position(), 0);
    QVERIFY(!f->Text1()->textCursor().hasSelection());
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuGehezumTextende")));
    QCOMPARE(m_u->store.read(kOpt, QStringLiteral("GehezumTextende")), QStringLiteral("1"));
    QCOMPARE(f->Text1()->textCursor().position(), 14);
    QVERIFY(!f->Text1()->textCursor().hasSelection());
    QCOMPARE(f->focusWidget(), static_cast<QWidget *>(f->Text1()));
}

KM_GUI_TEST_MAIN(TestRahmen)
#include "tst_rahmen.moc"
