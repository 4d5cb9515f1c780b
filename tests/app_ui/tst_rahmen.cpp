// The main window's frame: pages switched through the command table, the
// code view as a copy, the help and error toggles, Ctrl+W, the side panel
// through resizes, and menus and toolbar that show only what does something.

#include "testmain.h"

#include "app/befehlstabelle.h"
#include "app/seitenwechsel.h"
#include "app/uhr.h"
#include "app/ui/mainwindow.h"
#include "app/ui/menueleiste.h"
#include "app/ui/seiten.h"
#include "platform/dialogeskript.h"
#include "platform/klang.h"
#include "platform/richtext/richtextbox.h"
#include "platform/shell.h"
#include "settings/settingsstore.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>

using namespace km;

namespace {
const QString kOpt = QStringLiteral("Optionen");
}

class TestRahmen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void hilfeVonFehlerseiteLandetAufText();
    void fehlerseiteFolgtDerListe();
    void codeseiteIstNurKopie();
    void backupOhneBak();
    void strgWWechselt();
    void notizBleibtNachGroesse();
    void notizWirdGeladenUndGespeichert();
    void menuesZeigenNurWasEtwasTut_data();
    void menuesZeigenNurWasEtwasTut();
    void reiterNurFuerVorhandeneSeiten();

private:
    std::unique_ptr<Form1> neu();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<TestUhr> m_uhr;
    std::unique_ptr<ScriptedDialoge> m_dlg;
    std::unique_ptr<Shell> m_shell;
    std::unique_ptr<Klang> m_klang;
};

void TestRahmen::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<SettingsStore>(m_dir->filePath(QStringLiteral("Kritzmappe3.sqlite")));
    m_uhr = std::make_unique<TestUhr>(QDateTime(QDate(2026, 3, 10), QTime(9, 30, 0)));
    m_dlg = std::make_unique<ScriptedDialoge>();
    m_dlg->setUnerwartetHandler([](const QString &t) { QTest::qFail(qPrintable(t), __FILE__, __LINE__); });
    m_shell = std::make_unique<Shell>();
    m_klang = std::make_unique<Klang>(nullptr);
    m_klang->setAusgabe(false);
}

void TestRahmen::cleanup()
{
    QCOMPARE(m_dlg->offeneAntworten(), 0);
    m_klang.reset();
    m_store.reset();
    m_dir.reset();
}

std::unique_ptr<Form1> TestRahmen::neu()
{
    Form1Abhaengigkeiten abh;
    abh.einstellungsdatei = m_store->file();
    abh.uhr = m_uhr.get();
    abh.dialoge = m_dlg.get();
    abh.shell = m_shell.get();
    abh.klang = m_klang.get();
    auto f = std::make_unique<Form1>(abh);
    f->setDateiLader([](const QString &) {});
    if (!f->starten())
        return nullptr;
    return f;
}

void TestRahmen::hilfeVonFehlerseiteLandetAufText()
{
    auto f = neu();
    QVERIFY(f);
    QCOMPARE(f->Seiteaktuell, seite::Text);
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuFehlermeldungen")));
    QCOMPARE(f->Seiteaktuell, seite::Fehler);
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuHilfe")));
    QCOMPARE(f->Seiteaktuell, seite::Hilfe);
    // The help document came through the RTF reader.
    QVERIFY(f->seiten()->hilfe()->Text().size() > 200);
    QVERIFY(f->seiten()->extraReiter()->isVisibleTo(f.get()));
    QVERIFY(!f->seiten()->seitenReiter()->isVisibleTo(f.get()));
    // Closing the help page does not go back to the error page.
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuHilfe")));
    QCOMPARE(f->Seiteaktuell, seite::Text);
    QVERIFY(f->Text1()->isVisibleTo(f.get()));
}

void TestRahmen::fehlerseiteFolgtDerListe()
{
    auto f = neu();
    QVERIFY(f);
    f->Umschalten(seite::Fehler);
    QVERIFY(f->seiten()->hilfe()->Text().startsWith(QStringLiteral("Fehlermeldungen:\n")));
    f->Fehlerliste(QStringLiteral("5 = Zugriff verweigert, Speichern"));
    QVERIFY(f->seiten()->hilfe()->Text().contains(QStringLiteral("5 = Zugriff verweigert, Speichern")));
    // The error toggle goes back to where it came from.
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuFehlermeldungen")));
    QCOMPARE(f->Seiteaktuell, seite::Text);
}

void TestRahmen::codeseiteIstNurKopie()
{
    auto f = neu();
    QVERIFY(f);
    f->Text1()->setText(QStringLiteral("Grüße an Anna"));
    f->Text1()->setSelStart(0);
    f->Text1()->setSelLength(6);
    f->Text1()->setSelBold(true);
    const QString vorher = f->Text1()->TextRTF();
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuQuelltextSeite")));
    QCOMPARE(f->Seiteaktuell, seite::Code);
    const QString code = f->seiten()->text1b()->toPlainText();
    QVERIFY2(code.startsWith(QStringLiteral("{\\rtf1")), qPrintable(code.left(80)));
    QVERIFY(code.contains(QStringLiteral("\\b ")) || code.contains(QStringLiteral("\\b\\")));
    QVERIFY(!f->Text1()->isVisibleTo(f.get()));
    // Typing into the code view and going back leaves the document alone.
    f->seiten()->text1b()->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->seiten()->text1b(), QStringLiteral("xyz"));
    QVERIFY(f->seiten()->text1b()->toPlainText().endsWith(QStringLiteral("xyz")));
    QTest::keyRelease(f->seiten()->text1b(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(f->Seiteaktuell, seite::Text);
    QCOMPARE(f->Text1()->Text(), QStringLiteral("Grüße an Anna"));
    QCOMPARE(f->Text1()->TextRTF(), vorher);
}

void TestRahmen::backupOhneBak()
{
    auto f = neu();
    QVERIFY(f);
    f->Buch = m_dir->filePath(QStringLiteral("Neu1.rtf"));
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuBackupSeite")));
    QCOMPARE(f->Seiteaktuell, seite::Backup);
    QCOMPARE(f->seiten()->text1b()->Text(), backupFehltText());

    QFile bak(f->Buch + QStringLiteral("~.bak"));
    QVERIFY(bak.open(QIODevice::WriteOnly));
    bak.write("{\\rtf1\\ansi Alte Fassung\\par}");
    bak.close();
    f->Umschalten(seite::Text);
    f->Umschalten(seite::Backup);
    QCOMPARE(f->seiten()->text1b()->Text().trimmed(), QStringLiteral("Alte Fassung"));
}

void TestRahmen::strgWWechselt()
{
    auto f = neu();
    QVERIFY(f);
    // A stand-in for the web controller's page keeps the engine out of the test.
    auto *web = new QLabel(QStringLiteral("Web"));
    f->seiten()->setWebseite(web);
    QTest::keyRelease(f->Text1(), Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(f->Seiteaktuell, seite::Web);
    QVERIFY(web->isVisibleTo(f.get()));
    QCOMPARE(f->seiten()->seitenReiter()->tabData(f->seiten()->seitenReiter()->currentIndex()).toString(), QStringLiteral("Browser"));
    QTest::keyRelease(f->Text1(), Qt::Key_F1, Qt::ControlModifier);
    QCOMPARE(f->Seiteaktuell, seite::Text);
    QTest::keyRelease(f->Text1(), Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(f->Seiteaktuell, seite::Web);
    QTest::keyRelease(f->Text1(), Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(f->Seiteaktuell, seite::Text);
    // Ctrl+Shift+W is not the window's key.
    QTest::keyRelease(f->Text1(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f->Seiteaktuell, seite::Text);
}

void TestRahmen::notizBleibtNachGroesse()
{
    m_store->write(kOpt, QStringLiteral("Zwischenraumfenster"), QStringLiteral("1"));
    auto f = neu();
    QVERIFY(f);
    QVERIFY(f->seiten()->panel()->isVisible());
    QVERIFY(f->seiten()->text1c()->isVisible());
    QCOMPARE(f->seiten()->text1c()->BackColor(), notizFarbe());
    f->resize(f->width() + 40, f->height() + 30);
    QCoreApplication::processEvents();
    QVERIFY(f->seiten()->panel()->isVisible());

    // Alt+Z closes it; the stored mode follows and survives the next resize.
    QTest::keyRelease(f->Text1(), Qt::Key_Z, Qt::AltModifier);
    QVERIFY(!f->seiten()->panel()->isVisible());
    QCOMPARE(m_store->read(kOpt, QStringLiteral("Zwischenraumfenster")), QStringLiteral("0"));
    f->resize(f->width() - 40, f->height() - 30);
    QCoreApplication::processEvents();
    QVERIFY(!f->seiten()->panel()->isVisible());

    // Esc toggles it back - but first only hides a shown progress bar.
    f->Fortschrittsanzeige(30);
    QTest::keyRelease(f->Text1(), Qt::Key_Escape);
    QVERIFY(!f->fortschrittSichtbar());
    QVERIFY(!f->seiten()->panel()->isVisible());
    QTest::keyRelease(f->Text1(), Qt::Key_Escape);
    QVERIFY(f->seiten()->panel()->isVisible());
    QCOMPARE(m_store->read(kOpt, QStringLiteral("Zwischenraumfenster")), QStringLiteral("1"));
}

void TestRahmen::notizWirdGeladenUndGespeichert()
{
    m_store->write(kOpt, QStringLiteral("Zwischenraumfenster"), QStringLiteral("0"));
    auto f = neu();
    QVERIFY(f);
    const QString datei = f->Kritzmappe_Zwischenraum;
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
    f->seiten()->text1c()->setSelText(QStringLiteral(", Milch"));
    // The shutdown's own questions (no file, start-menu entry) are not the point here.
    m_dlg->setUnerwartetHandler([](const QString &) {});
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
    QTest::newRow("Zwischenablage: Teil fehlt") << QStringLiteral("mnuZwischenablage") << false;
    QTest::newRow("Papierkorb: Wort ohne Handler") << QStringLiteral("mnuPapierkorb") << false;
    QTest::newRow("Schrift-Menü: Teil fehlt") << QStringLiteral("mnuSchrift") << false;
    QTest::newRow("Drucken: Teil fehlt") << QStringLiteral("mnuDrucken") << false;
}

void TestRahmen::menuesZeigenNurWasEtwasTut()
{
    QFETCH(QString, id);
    QFETCH(bool, sichtbar);
    auto f = neu();
    QVERIFY(f);
    QAction *a = f->menueleiste()->aktion(id);
    QVERIFY(a);
    const Befehl *b = f->befehle().finde(id);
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
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
            gezeigt << t->tabData(i).toString();
    QCOMPARE(gezeigt, (QStringList{QStringLiteral("Text"), QStringLiteral("Code"), QStringLiteral("Backup"), QStringLiteral("Browser")}));
    QVERIFY(!f->menueleiste()->knopf(QStringLiteral("Fett"))->isVisible());

    // A controller wires its rows; menus, toolbar and tabs follow.
    f->befehle().setzeVorhanden(Teil::Schriftformate);
    f->befehle().setzeVorhanden(Teil::Absatzspeicher);
    int fett = 0;
    f->befehle().setzeHandler(QStringLiteral("Fett"), [&fett] { ++fett; });
    f->befehle().setzeHandler(QStringLiteral("mnuUndoSeite"), [] {});
    f->befehle().setzeHandler(QStringLiteral("mnuPapierkorb"), [] {});
    f->menuesNeuAufbauen();
    QAction *knopf = f->menueleiste()->knopf(QStringLiteral("Fett"));
    QVERIFY(knopf->isVisible());
    QCOMPARE(knopf->text(), QStringLiteral("Fett"));
    knopf->trigger();
    QCOMPARE(fett, 1);
    QVERIFY(t->isTabVisible(3));
    f->menueleiste()->menueAktualisieren(QStringLiteral("mnuBearbeiten"));
    QVERIFY(f->menueleiste()->aktion(QStringLiteral("mnuPapierkorb"))->isVisible());
}

KM_GUI_TEST_MAIN(TestRahmen)
#include "tst_rahmen.moc"
