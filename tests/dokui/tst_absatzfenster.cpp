// The paragraph undo store in the main window, headless: typing under the
// main timer's steps, the paste keys, the Undo page with its button, and
// the menu entries that lead there.

#include "testmain.h"
#include "form1umgebung.h"

#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "app/ui/mainwindow.h"
#include "app/ui/menueleiste.h"
#include "app/ui/seiten.h"
#include "base/pfade.h"
#include "documents/absatzdatei.h"
#include "documents/ui/absatzcontroller.h"
#include "documents/ui/dokumentcontroller.h"
#include "texttools/ui/einfuegetextecontroller.h"
#include "platform/richtext/richtextbox.h"
#include "settings/settingsstore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>

using namespace km;

namespace {
// Section of the settings store holding the paragraph undo snapshots: each key is a time stamp
// with the weekday and the source of the text, and each value is the paragraph text itself.
const QString kListe = QStringLiteral("Recent_Undo");
// Options section where the Undo page's dialog stores the maximum number of paragraphs, under the
// key "UndoMaxAbsätze", as a string.
const QString kOpt = QStringLiteral("Optionen");
} // namespace

// Each test slot gets a fresh environment from init(), which cleanup() checks and then destroys,
// so no window, clock or queued dialog answer carries over between tests.
class TestAbsatzfenster : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void tippenErscheintAufDerUndoSeite();
    void strgVNimmtDieZwischenablage_data();
    void strgVNimmtDieZwischenablage();
    void undoLoeschenBehaeltDieLetzten();
    void maximumUeberKnopfUndMenue();
    void gefiltertesEinfuegenWirdVermerkt();
    void zwischenraumTippenUndTextPlus();

private:
    std::unique_ptr<Form1> neu();
    AbsatzController &absatz(Form1 &f) { return *f.dokumente()->absatz(); }
    // n seconds of Timer1.
    void sekunden(Form1 &f, int n);
    QByteArray speicherdatei(Form1 &f);

    std::unique_ptr<test::Form1Umgebung> m_u;
};

void TestAbsatzfenster::init()
{
    // The environment stays hidden and collects unexpected messages instead of failing at once;
    // cleanup() then turns any collected message into a failure.
    m_u = std::make_unique<test::Form1Umgebung>(test::Form1Umgebung::Verborgen | test::Form1Umgebung::UnerwartetSammeln);
    // Removes the store file at the temp folder's path, so no snapshot from an earlier test can
    // show up in speicherdatei() or on the Undo page.
    QFile::remove(Absatzdatei::Pfad(TempOrdner()));
}

void TestAbsatzfenster::cleanup()
{
    // All collected messages are joined with '|' so a single failure shows every one of them.
    QVERIFY2(m_u->unerwartet.isEmpty(), qPrintable(m_u->unerwartet.join(QLatin1Char('|'))));
    // Every answer a test queues must be used up, so a test that queues an answer for a question
    // that never comes fails here.
    QCOMPARE(m_u->dlg.offeneAntworten(), 0);
    m_u.reset();
}

std::unique_ptr<Form1> TestAbsatzfenster::neu()
{
    auto f = m_u->form(QString(), true);
    f->starten();
    // Questions asked while the window starts are dropped, so dlg.fragen() later counts only the
    // questions the test itself causes.
    m_u->fragenVergessen();
    return f;
}

void TestAbsatzfenster::sekunden(Form1 &f, int n)
{
    // Each step first moves the test clock by one second and then runs one tick, so the tick
    // always sees a new second; with n = 3 the ticks see +1, +2 and +3 seconds.
    for (int s = 0; s < n; ++s) {
        m_u->uhr.weiter(1);
        f.dokumente()->timer1Tick();
    }
}

QByteArray TestAbsatzfenster::speicherdatei(Form1 &f)
{
    Absatzdatei &d = absatz(f).datei();
    // warten() comes before the file is opened; the checks that follow rely on the file already
    // holding the entry written by the last tick.
    d.warten();
    QFile datei(d.pfad());
    // Returns an empty array when the file cannot be opened, so a missing file makes every
    // contains() check false.
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

void TestAbsatzfenster::tippenErscheintAufDerUndoSeite()
{
    // A one-paragraph RTF document; the typed paragraph is added after it, so the snapshot can be
    // told apart from text that was loaded.
    const QString pfad = m_u->datei(QStringLiteral("brief.rtf"), "{\\rtf1\\ansi Erster Absatz\\par}");
    auto f = neu();
    f->Dateiladen(pfad);
    f->Text1()->moveCursor(QTextCursor::End);
    const QString getippt = QStringLiteral("Ein neuer Absatz, der mehr als fuenfzig Zeichen lang getippt wird");
    // Return plus the 65 typed characters make 66 changes, more than the 50 that a snapshot needs.
    QTest::keyClick(f->Text1(), Qt::Key_Return);
    QTest::keyClicks(f->Text1(), getippt);

    // Every third second after more than 50 changes: one snapshot.
    sekunden(*f, 2);
    // Two ticks are not yet a third second, so nothing is stored.
    QVERIFY(f->store().list(kListe).isEmpty());
    sekunden(*f, 1);
    const auto liste = f->store().list(kListe);
    QCOMPARE(liste.size(), 1);
    // The settings key writes the time with dots, while the store file writes it with colons; the
    // stored value is only the new paragraph, without "Erster Absatz".
    QCOMPARE(liste.first().first, QStringLiteral("2026-03-10 09.30.03 Di Eingabe/Tastatur"));
    QCOMPARE(liste.first().second, getippt);
    // The store file numbers its entries, starting at #0001#.
    QVERIFY(speicherdatei(*f).contains("#0001# 2026-03-10 09:30:03 Di Eingabe/Tastatur"));
    // The count starts again: three more quiet seconds take nothing.
    sekunden(*f, 3);
    QCOMPARE(f->store().list(kListe).size(), 1);

    // The Undo tab shows both stores and the button.
    QTabBar *reiter = f->seiten()->seitenReiter();
    // Tab index 3 of the page tabs is the Undo tab; it must be visible before it is clicked.
    QVERIFY(reiter->isTabVisible(3));
    // The signal is emitted directly, as a real click on the tab would emit it.
    emit reiter->tabBarClicked(3);
    QCOMPARE(f->seiteaktuell(), Seite::Undo);
    const QString seite = f->Text1b()->toPlainText();
    QVERIFY2(seite.contains(QStringLiteral("+++Undo+")), qPrintable(seite));
    // On the page each entry shows its number, its key with colons and, on the next line, its
    // text.
    QVERIFY(seite.contains(QStringLiteral("1.  2026-03-10 09:30:03 Di Eingabe/Tastatur\n") + getippt));
    QVERIFY(seite.contains(QStringLiteral("Absätze: 1\n")));
    QVERIFY(seite.contains(QStringLiteral("Formatierter RTF-Text: siehe oben bei Linie +++Undo+, #0001#")));
    // The paragraph button shows only on the Undo page; switching back to the text page hides it
    // again.
    QVERIFY(absatz(*f).knopf()->isVisibleTo(f.get()));
    QVERIFY(!f->windowTitle().startsWith(QStringLiteral("Undo-Absätze einlesen")));
    // What the page shows is no input to the document.
    QVERIFY(f->text1veraendert());

    f->Umschalten(Seite::Text);
    QVERIFY(!absatz(*f).knopf()->isVisibleTo(f.get()));
}

void TestAbsatzfenster::strgVNimmtDieZwischenablage_data()
{
    QTest::addColumn<int>("modifikatoren");
    QTest::addColumn<bool>("genommen");
    // Only Ctrl+V counts as pasting; the Shift+V row checks that neither the label nor the
    // clipboard text reaches the store file.
    QTest::newRow("Strg+V") << int(Qt::ControlModifier) << true;
    QTest::newRow("Umschalt+V") << int(Qt::ShiftModifier) << false;
}

void TestAbsatzfenster::strgVNimmtDieZwischenablage()
{
    QFETCH(int, modifikatoren);
    QFETCH(bool, genommen);
    const QString pfad = m_u->datei(QStringLiteral("brief.rtf"), "{\\rtf1\\ansi Erster Absatz\\par}");
    auto f = neu();
    f->Dateiladen(pfad);
    f->Text1()->moveCursor(QTextCursor::End);
    // Two typed letters and one tick come before the paste, so the store already has a state to
    // compare against when the second tick runs.
    QTest::keyClicks(f->Text1(), QStringLiteral("ab"));
    sekunden(*f, 1);
    // The clipboard is offered as both RTF and plain text; QClipboard takes ownership of the mime
    // data.
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("text/rtf"), "{\\rtf1\\ansi Aus der Ablage\\par}");
    mime->setText(QStringLiteral("Aus der Ablage"));
    QApplication::clipboard()->setMimeData(mime);
    QTest::keyClick(f->Text1(), Qt::Key_V, Qt::KeyboardModifiers(modifikatoren));
    sekunden(*f, 1);
    // The label can sit in the file with the umlaut RTF-escaped or as plain text, and either form
    // counts.
    QCOMPARE(speicherdatei(*f).contains("Einf\\'fcgen Strg+V") || speicherdatei(*f).contains("Einfügen Strg+V"), genommen);
    QCOMPARE(speicherdatei(*f).contains("Aus der Ablage"), genommen);
    // The clipboard goes into the store file only.
    QVERIFY(f->store().list(kListe).isEmpty());
}

void TestAbsatzfenster::undoLoeschenBehaeltDieLetzten()
{
    auto f = neu();
    // Five entries whose keys differ only in the minute digit, so they are listed in the order 1
    // to 5.
    for (int i = 1; i <= 5; ++i)
        f->store().write(kListe, QStringLiteral("2026-03-10 09.0%1.00 Di Eingabe/Tastatur").arg(i), QStringLiteral("Absatz %1").arg(i));
    // The Undo page is opened through the command table rather than by a tab click; its count line
    // reads "Absätze: 5".
    QVERIFY(f->befehle().ausfuehren(ids::mnuUndoSeite));
    QVERIFY(f->Text1b()->toPlainText().contains(QStringLiteral("Absätze: 5")));

    // With Nein the button keeps the newest three: of five entries the first two go, so "Absatz 3"
    // becomes the first one.
    m_u->dlg.antworte(Antwort::Nein);
    absatz(*f).knopf()->click();
    // Each click asks exactly one question, with the program's title for the Undo page.
    QCOMPARE(m_u->dlg.fragen().size(), 1);
    QCOMPARE(m_u->dlg.letzteFrage().titel, QStringLiteral("Kritzmappe3 - Undo-Seite"));
    const auto liste = f->store().list(kListe);
    QCOMPARE(liste.size(), 3);
    QCOMPARE(liste.first().second, QStringLiteral("Absatz 3"));
    const QString seite = f->Text1b()->toPlainText();
    QVERIFY2(seite.contains(QStringLiteral("Absätze: 3")), qPrintable(seite));
    QVERIFY(!seite.contains(QStringLiteral("Absatz 1")));

    // With Ja the whole list is deleted, and the page then counts 0 paragraphs.
    m_u->dlg.antworte(Antwort::Ja);
    absatz(*f).knopf()->click();
    QVERIFY(f->store().list(kListe).isEmpty());
    QVERIFY(f->Text1b()->toPlainText().contains(QStringLiteral("Absätze: 0")));
}

void TestAbsatzfenster::maximumUeberKnopfUndMenue()
{
    auto f = neu();
    // The settings menu is refreshed first, since the entry's visibility is only checked after
    // that.
    f->menueleiste()->menueAktualisieren(ids::mnuEinstellungen);
    QAction *eintrag = f->menueleiste()->aktion(ids::mnuUndoEinstellung);
    QVERIFY(eintrag && eintrag->isVisible());
    // Both the input text and the OK are queued before the trigger, which uses them up.
    m_u->dlg.eingabeAntwort(QStringLiteral("7"));
    m_u->dlg.antworte(Antwort::OK);
    eintrag->trigger();
    QCOMPARE(f->store().read(kOpt, QString::fromUtf8("UndoMaxAbsätze")), QStringLiteral("7"));

    // The right button of "Undo löschen..." opens the same dialog.
    QVERIFY(f->befehle().ausfuehren(ids::mnuSicherungskopieX4));
    QCOMPARE(f->seiteaktuell(), Seite::Undo);
    // 1001 is entered through the button's context menu, and the test expects the stored 7 to stay
    // in place; cleanup() demands that both queued answers are used, so the right-click has to
    // open the dialog.
    m_u->dlg.eingabeAntwort(QStringLiteral("1001"));
    m_u->dlg.antworte(Antwort::OK);
    emit absatz(*f).knopf()->customContextMenuRequested(QPoint(2, 2));
    QCOMPARE(f->store().read(kOpt, QString::fromUtf8("UndoMaxAbsätze")), QStringLiteral("7"));
}

void TestAbsatzfenster::gefiltertesEinfuegenWirdVermerkt()
{
    const QString pfad = m_u->datei(QStringLiteral("brief.rtf"), "{\\rtf1\\ansi Erster Absatz\\par}");
    auto f = neu();
    f->Dateiladen(pfad);
    f->Text1()->moveCursor(QTextCursor::End);
    auto *mime = new QMimeData;
    mime->setText(QStringLiteral("Eingefuegt durch den Filter"));
    QApplication::clipboard()->setMimeData(mime);
    // Filtered pasting writes its entry at once, with no timer tick, unlike Ctrl+V, which reaches
    // only the store file.
    QVERIFY(f->EinfuegenGefiltert(0, 0, f->Text1()));
    const auto liste = f->store().list(kListe);
    QCOMPARE(liste.size(), 1);
    // The key ends with the source " Einfügen", and the value contains the pasted text.
    QVERIFY2(liste.first().first.endsWith(QString::fromUtf8(" Einfügen")), qPrintable(liste.first().first));
    QVERIFY(liste.first().second.contains(QStringLiteral("Eingefuegt durch den Filter")));
}

// The scratch pad in the shown side panel: its typing is taken every third
// second, and " Text+ " records what it moves before the pad is emptied.
void TestAbsatzfenster::zwischenraumTippenUndTextPlus()
{
    auto f = neu();
    // The window is shown and activated because the focus check below needs a real focus widget;
    // failing to activate only gives a warning, and the Textfocus comparison catches the rest.
    f->show();
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f.get()))
        qWarning("window not active");
    // Shows the side panel; Text1c() is the scratch pad inside it.
    f->umschaltenZweitfenster(1);
    RichTextBox *notiz = f->Text1c();
    notiz->setFocus();
    // Lets the focus change be delivered before Textfocus() is compared.
    QCoreApplication::processEvents();
    QCOMPARE(f->Textfocus(), notiz);
    const QString getippt = QStringLiteral("Eine Notiz im Zwischenraum, getippt mit mehr als fuenfzig Zeichen");
    QTest::keyClicks(notiz, getippt);
    // Three ticks give one snapshot, whose source in the key is "[Zwischenraum]" rather than the
    // keyboard.
    sekunden(*f, 3);
    const auto liste = f->store().list(kListe);
    QCOMPARE(liste.size(), 1);
    QCOMPARE(liste.first().first, QStringLiteral("2026-03-10 09.30.03 Di [Zwischenraum]"));
    QCOMPARE(liste.first().second, getippt);

    // Text+ moves the pad's text into the document and empties the pad.
    QVERIFY(f->einfuegeTexte()->TextPlus());
    QVERIFY(notiz->Text().isEmpty());
    QVERIFY(f->Text1()->Text().contains(getippt));
    const QByteArray datei = speicherdatei(*f);
    // The clock did not move between the tick and Text+, so both entries in the store file carry
    // the same time: #0001# from the tick and #0002# from Text+.
    QVERIFY(datei.contains("#0001# 2026-03-10 09:30:03 Di [Zwischenraum]"));
    QVERIFY2(datei.contains("#0002# 2026-03-10 09:30:03 Di [Zwischenraum]"), datei.constData());
    f->hide();
}

KM_GUI_TEST_MAIN(TestAbsatzfenster)
#include "tst_absatzfenster.moc"
