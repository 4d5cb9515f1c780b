// The font formats and the colour bars in the main window: the "Schrif&t"
// menu, the size step by Ctrl with the numeric-pad plus (which never types
// a "+"), toggles over mixed selections, F9, repeated paragraphs with their
// message, colouring all occurrences from the text colour bar, Ctrl
// released while the bar is open, Esc, and the highlighter that leaves a
// plain click alone.

#include "testmain.h"
#include "form1umgebung.h"

#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "app/ui/mainwindow.h"
#include "app/ui/menueleiste.h"
#include "platform/richtext/richtextbox.h"
#include "texttools/ui/farbcontroller.h"
#include "texttools/ui/markiererleiste.h"
#include "texttools/ui/schriftdialog.h"
#include "texttools/ui/schriftcontroller.h"
#include "texttools/ui/textfarbleiste.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

using namespace km;

namespace {

// QTextCursor::charFormat gives the format of the character before the cursor, so pos + 1 reads
// the character at pos.
QTextCharFormat formatBei(RichTextBox *t, int pos)
{
    QTextCursor c(t->document());
    c.setPosition(pos + 1);
    return c.charFormat();
}

// Selects [von, bis) with the anchor at von, then installs the cursor on the box so that window
// commands act on that selection.
void waehlen(RichTextBox *t, int von, int bis)
{
    QTextCursor c(t->document());
    c.setPosition(von);
    c.setPosition(bis, QTextCursor::KeepAnchor);
    t->setTextCursor(c);
}

} // namespace

// init gives each test a fresh environment and started main window. cleanup checks that all queued
// dialog answers were used, then releases both.
class TestSchriftFenster : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_u = std::make_unique<test::Form1Umgebung>();
        m_f = m_u->form(QString(), true);
        QVERIFY(m_f->starten());
        m_u->fragenVergessen();
    }
    void cleanup()
    {
        // Every answer queued with dlg.antworte must have been taken by a dialog; a leftover means
        // an expected question never came.
        QCOMPARE(m_u->dlg.offeneAntworten(), 0);
        // The window is released before the environment it was obtained from.
        m_f.reset();
        m_u.reset();
    }

    void schriftMenue()
    {
        // The menu action and its items are looked up by id string through the menu bar.
        QAction *menue = m_f->menueleiste()->aktion(ids::mnuSchrift);
        QVERIFY(menue);
        QVERIFY(menue->isVisible());
        // The menu is refreshed before its items are checked, so their visibility reflects the
        // refresh.
        m_f->menueleiste()->menueAktualisieren(ids::mnuSchrift);
        for (const char *id : {ids::mnuFormatKopieren, ids::mnuZweiPunktGroesser, ids::mnuAnfuehrungszeichen, ids::mnuFett,
                               ids::mnuTextfarbe, ids::mnuTextmarkierer, ids::mnuSonderzeichen})
            QVERIFY2(m_f->menueleiste()->aktion(QString::fromLatin1(id))->isVisible(), id);
        // The shortcut text follows a tab in the action text.
        QCOMPARE(m_f->menueleiste()->aktion(ids::mnuUnterstrichen)->text(), QStringLiteral("Unterstrichen\tF10"));
        QCOMPARE(m_f->menueleiste()->aktion(ids::mnuAnfuehrungszeichen)->shortcut(), QKeySequence(Qt::Key_F9));
        QVERIFY(m_f->menueleiste()->knopf(ids::Fett)->isVisible());
        m_f->menueleiste()->menueAktualisieren(ids::mnuBearbeiten);
        QVERIFY(m_f->menueleiste()->aktion(ids::mnuDoppelteEntfernen)->isVisible());
        QVERIFY(m_f->menueleiste()->aktion(ids::mnuSuchenFaerben)->isVisible());
    }

    // Ctrl with the numeric-pad plus steps the size of the selection up and
    // leaves its text alone.
    void groesseMitZiffernblock()
    {
        RichTextBox *t = m_f->Text1();
        m_f->activateWindow();
        t->setFocus();
        // RTF sizes are in half points: \fs20 is 10 pt and \fs22 is 11 pt.
        t->setTextRTF(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 eins {\\fs22 zwei}\\par}"));
        // Positions 0..8 cover "eins zwe", so both runs are selected.
        waehlen(t, 0, 8);
        QTest::keyClick(t, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        // The text is unchanged, so the keypad plus was not typed into the box.
        QCOMPARE(t->Text(), QStringLiteral("eins zwei"));
        // One step up raises each run by one point: 10 becomes 11 and 11 becomes 12.
        QCOMPARE(formatBei(t, 0).fontPointSize(), 11.0);
        QCOMPARE(formatBei(t, 6).fontPointSize(), 12.0);
        // The selection survives the size change.
        QCOMPARE(t->SelStart(), 0);
        QCOMPARE(t->SelLength(), 8);
        QTest::keyClick(t, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
        // Ctrl with keypad minus steps the first run back from 11 to 10.
        QCOMPARE(formatBei(t, 0).fontPointSize(), 10.0);
        QCOMPARE(t->Text(), QStringLiteral("eins zwei"));
    }

    void groesseOhneBild()
    {
        RichTextBox *t = m_f->Text1();
        // The selection contains a picture group, so the size command must refuse.
        t->setTextRTF(QStringLiteral("{\\rtf1\\ansi a{\\pict\\pngblip\\picw1\\pich1 89504e470d0a1a0a}b\\par}"));
        t->selectAll();
        const QString vorher = t->TextRTF();
        // The OK answer is queued for the refusal message.
        m_u->dlg.antworte(Antwort::OK);
        QVERIFY(m_f->befehle().ausfuehren(ids::mnuZweiPunktGroesser));
        QCOMPARE(m_u->dlg.letzteFrage().zeilen.first(), QStringLiteral("Auswahl bitte ohne Bild bzw. unsichtbare Strebe. Abbruch."));
        // Comparing the whole RTF proves that nothing was changed.
        QCOMPARE(t->TextRTF(), vorher);
    }

    void fettUeberGemischteAuswahl()
    {
        RichTextBox *t = m_f->Text1();
        t->setTextRTF(QStringLiteral("{\\rtf1\\ansi {\\b ab}cd\\par}"));
        t->setFocus();
        t->selectAll();
        // buttonClick returns the id it handled. Only part of the selection is bold, so bold turns
        // on for all of it.
        QVERIFY(m_f->befehle().buttonClick(ids::Fett) == QLatin1String(ids::Fett));
        QCOMPARE(t->SelBold(), QVariant(true));
        // Now that all of it is bold, the same toggle from the menu turns it off.
        QVERIFY(m_f->befehle().ausfuehren(ids::mnuFett));
        QCOMPARE(t->SelBold(), QVariant(false));
        // F10 (a window key) underlines.
        QTest::keyClick(t, Qt::Key_F10);
        QCOMPARE(t->SelUnderline(), QVariant(true));
    }

    void anfuehrungszeichen()
    {
        RichTextBox *t = m_f->Text1();
        t->setText(QStringLiteral("x wort y"));
        t->setFocus();
        // Selecting " wort " with its blanks puts the marks inside the blanks, and the caret lands
        // after the closing mark at 8.
        waehlen(t, 1, 7);
        QVERIFY(m_f->befehle().ausfuehren(ids::mnuAnfuehrungszeichen));
        QCOMPARE(t->Text(), QStringLiteral("x \"wort\" y"));
        QCOMPARE(t->SelStart(), 8);
        // Marks in the selection: asked first; Nein takes them out.
        waehlen(t, 0, 10);
        // Nein is queued because the selection now contains marks, which triggers the question.
        m_u->dlg.antworte(Antwort::Nein);
        QVERIFY(m_f->befehle().ausfuehren(ids::Striche));
        QCOMPARE(m_u->dlg.letzteFrage().zeilen.last(), QStringLiteral("Nein = Anführungszeichen entfernen"));
        QCOMPARE(t->Text(), QStringLiteral("x wort y"));
    }

    void doppelteAbsaetze()
    {
        RichTextBox *t = m_f->Text1();
        // Four paragraphs, with the caret at the end and no selection.
        t->setText(QStringLiteral("x\nA\nB\nA"));
        t->setFocus();
        t->moveCursor(QTextCursor::End);
        // The toolbar word without a selection: all paragraphs?, then remove.
        m_u->dlg.antworte(Antwort::OK);
        m_u->dlg.antworte(Antwort::Ja);
        QVERIFY(m_f->befehle().ausfuehren(ids::DoppelteAbsaetze));
        // Only the later repetition of "A" is removed.
        QCOMPARE(t->Text(), QStringLiteral("x\nA\nB"));
        // "AB" does not repeat "A", so marking finds nothing and reports it; the text stays as it
        // was.
        t->setText(QStringLiteral("x\nA\nAB"));
        t->selectAll();
        m_u->dlg.antworte(Antwort::OK);
        QVERIFY(m_f->befehle().ausfuehren(ids::mnuDoppelteMarkieren));
        QCOMPARE(m_u->dlg.letzteFrage().zeilen, QStringList{QStringLiteral("Keine doppelten Absätze gefunden.")});
        QCOMPARE(m_u->dlg.letzteFrage().titel, QStringLiteral("Kritzmappe3 - doppelte Absätze markieren"));
        QCOMPARE(t->Text(), QStringLiteral("x\nA\nAB"));
    }

    // " Ersetze" (Enter in the field) colours the three occurrences; the
    // caption counts them.
    void alleVorkommenFaerben()
    {
        // The colour controller is found as a child object of the window.
        FarbController *fc = m_f->findChild<FarbController *>();
        QVERIFY(fc);
        RichTextBox *t = m_f->Text1();
        t->setText(QStringLiteral("ab xab ab"));
        t->setFocus();
        t->selectAll();
        // With the text selected, Farbfuellung opens the text colour bar.
        QVERIFY(m_f->befehle().ausfuehren(ids::Farbfuellung));
        TextfarbLeiste *leiste = fc->textleiste();
        QVERIFY(leiste && leiste->isVisible());
        QVERIFY(fc->Farbfueller());
        QCOMPARE(leiste->windowTitle(), QStringLiteral("Text markieren und färben mit [Strg]-Taste  - Kritzmappe3"));
        QVERIFY(!leiste->knopf(18)->styleSheet().contains(QLatin1String("background")));   // "19" is empty at first
        // Text in the search field makes the ersetze button visible.
        leiste->feld()->setText(QStringLiteral("ab"));
        QVERIFY(leiste->ersetze()->isVisibleTo(leiste));
        leiste->knopf(6)->click();   // red; the field holds text, so nothing is coloured yet
        QVERIFY(formatBei(t, 0).foreground().color() != QColor(255, 0, 0));
        // Return colours every "ab" in the selection, at positions 0-1, 4-5 and 7-8; the 'x' at 3
        // keeps its colour.
        QTest::keyClick(leiste->feld(), Qt::Key_Return);
        QCOMPARE(leiste->windowTitle(), QStringLiteral("In Markierung: ab     3x"));
        for (int i : {0, 1, 4, 5, 7, 8})
            QCOMPARE(formatBei(t, i).foreground().color(), QColor(255, 0, 0));
        QVERIFY(formatBei(t, 3).foreground().color() != QColor(255, 0, 0));
        // The whole selection of nine characters stays selected.
        QCOMPARE(t->SelLength(), 9);
        // The chosen button index, 6, is stored under Optionen.
        QCOMPARE(m_u->store.read(QStringLiteral("Optionen"), QStringLiteral("Farbmarkierungstopf")), QStringLiteral("6"));

        // Nothing selected: the caption says so.
        leiste->feld()->clear();
        t->moveCursor(QTextCursor::End);
        // With the field empty and no selection, a colour button only changes the caption.
        leiste->knopf(8)->click();
        QCOMPARE(leiste->windowTitle(),
                 QStringLiteral("Markierung: Keine Textmarkierung gefunden. Zuerst eine Auswahl markieren."));

        // Ctrl released in the main window colours the selection (blue now).
        m_f->activateWindow();
        t->setFocus();
        // Selects "xab" (3..6); the caption later shows this text.
        waehlen(t, 3, 6);
        // A key click is a press and a release; releasing Ctrl with the bar open colours the
        // selection with the last button chosen, here 8.
        QTest::keyClick(t, Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(formatBei(t, 4).foreground().color(), QColor(0, 0, 255));
        QCOMPARE(leiste->windowTitle(), QStringLiteral("xab"));

        // Esc closes the bar and leaves the scratch pad alone.
        QVERIFY(m_f->befehle().ausfuehren(ids::Esc));
        QVERIFY(!leiste->isVisible());
        QVERIFY(!fc->Farbfueller());
        QVERIFY(!m_f->Text1c()->isVisibleTo(m_f.get()));
    }

    // With the highlighter on, a plain click writes nothing (the document
    // stays unchanged); a selection takes the background at once.
    void markiererKlickOhneAenderung()
    {
        // The file is written by the environment; loading it leaves the modified flag clear.
        const QString pfad = m_u->datei(QStringLiteral("notiz.rtf"), "{\\rtf1\\ansi Hallo Welt\\par}");
        m_f->Dateiladen(pfad);
        QVERIFY(!m_f->text1veraendert());
        FarbController *fc = m_f->findChild<FarbController *>();
        QVERIFY(m_f->befehle().ausfuehren(ids::mnuTextmarkierer));
        MarkiererLeiste *hg = fc->markierer();
        QVERIFY(hg && hg->isVisible());
        QCOMPARE(fc->TextmarkierungHGAn(), Markiermodus::Neutral);
        // Switching to Einfuegen makes each mouse release apply the highlight.
        hg->schalter(Markiermodus::Einfuegen)->click();
        QCOMPARE(fc->TextmarkierungHGAn(), Markiermodus::Einfuegen);
        RichTextBox *t = m_f->Text1();
        t->setFocus();
        t->moveCursor(QTextCursor::Start);
        // With no selection the release changes nothing, and the caption says so.
        emit t->MouseUp(1, 0, 3, 3);
        QVERIFY(!m_f->text1veraendert());
        QCOMPARE(hg->windowTitle(), QStringLiteral("Ohne Markierung"));
        waehlen(t, 0, 5);
        emit t->MouseUp(1, 0, 3, 3);
        // The selection gets a yellow background at once and the document counts as modified.
        QCOMPARE(t->SelBackColor().value<QColor>(), QColor(255, 255, 0));
        QVERIFY(m_f->text1veraendert());
        QCOMPARE(hg->windowTitle(), QStringLiteral("Hallo"));
        // "Aus" takes it away; closing makes the mode neutral.
        hg->schalter(Markiermodus::Entfernen)->click();
        // Entfernen clears the background: no valid colour is left on the selection.
        QVERIFY(!t->SelBackColor().value<QColor>().isValid());
        hg->close();
        QCOMPARE(fc->TextmarkierungHGAn(), Markiermodus::Neutral);
    }

    // Minimised, the highlighter bar tints the main window with its colour;
    // restored or closed, the design is back.
    void markiererMinimiertFaerbtDasFenster()
    {
        QWidget *fenster = m_f.get();
        // The window colour is remembered so that its restoration can be checked.
        const QColor vorher = fenster->palette().color(QPalette::Window);
        FarbController *fc = m_f->findChild<FarbController *>();
        QVERIFY(m_f->befehle().ausfuehren(ids::mnuTextmarkierer));
        MarkiererLeiste *hg = fc->markierer();
        QVERIFY(hg);
        hg->setWindowState(Qt::WindowMinimized);
        // While the bar is minimised, the window takes the marker colour.
        QCOMPARE(fenster->palette().color(QPalette::Window), fc->markierfarbe());
        hg->setWindowState(Qt::WindowNoState);
        QCOMPARE(fenster->palette().color(QPalette::Window), vorher);
        hg->setWindowState(Qt::WindowMinimized);
        hg->close();
        QCOMPARE(fenster->palette().color(QPalette::Window), vorher);
        // Maximised, it comes back as a normal bar.
        QVERIFY(m_f->befehle().ausfuehren(ids::mnuTextmarkierer));
        // A maximise request is undone: the bar stays normal at 900 twips high. Twips are 1/1440
        // inch, so at 96 dpi that is 900 * 96 / 1440 = 60 pixels.
        hg->setWindowState(Qt::WindowMaximized);
        QVERIFY(!hg->isMaximized());
        QCOMPARE(hg->height(), 900 * hg->logicalDpiY() / 1440);
        hg->close();
    }

    // "Hochstellung ²" raises the preview by size x size / 2 twips, which a
    // save keeps as \up in half points; unchecked it is back on the line.
    void hochstellungMitBetrag()
    {
        SchriftDialog d(m_u->store, nullptr);
        d.oeffnen(QStringLiteral("Text1"), QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Wort\\par}"));
        // The boxes are read from the current text first, so box 6 starts unchecked.
        d.kaestenLesen();
        QVERIFY(!d.kasten(6)->isChecked());
        d.kasten(6)->setChecked(true);
        // setChecked does not emit clicked, so the click handler is called directly.
        d.kastenGeklickt(6);
        QVERIFY2(d.vorschau()->SelRTF().contains(QLatin1String("\\up7 Wort")), qPrintable(d.vorschau()->SelRTF()));
        d.kasten(6)->setChecked(false);
        d.kastenGeklickt(6);
        QVERIFY(!d.vorschau()->SelRTF().contains(QLatin1String("\\up")));
    }

    void standardfarbeHinUndZurueck()
    {
        // F11 is sent as a key event, so the window is made active and waited for first.
        QApplication::setActiveWindow(m_f.get());
        QVERIFY(QTest::qWaitForWindowActive(m_f.get()));
        RichTextBox *t = m_f->Text1();
        t->setText(QStringLiteral("schwarz"));
        t->setFocus();
        t->selectAll();
        // F11 turns black text red.
        QTest::keyClick(t, Qt::Key_F11);
        QCOMPARE(t->SelColor().value<QColor>(), QColor(255, 0, 0));
        QVERIFY(m_f->befehle().ausfuehren(ids::Farbe));
        // Running Farbe again restores the remembered black. rgb() is compared so that differences
        // in colour spec do not matter.
        QCOMPARE(t->SelColor().value<QColor>().rgb(), QColor(Qt::black).rgb());
    }

    void formatAnpassenOhneAenderung()
    {
        RichTextBox *t = m_f->Text1();
        // "a" is plain and "b" is bold, so "Format rechts" gives both the bold format of the last
        // character.
        t->setTextRTF(QStringLiteral("{\\rtf1\\ansi a{\\b b}\\par}"));
        t->setFocus();
        waehlen(t, 0, 2);
        QVERIFY(m_f->befehle().ausfuehren(ids::mnuFormatRechts));
        QCOMPARE(t->SelBold(), QVariant(true));
        m_u->dlg.antworte(Antwort::OK);
        // The characters already share one format, so the second run only reports "Keine
        // Änderung.".
        QVERIFY(m_f->befehle().ausfuehren(ids::mnuFormatRechts));
        QCOMPARE(m_u->dlg.letzteFrage().zeilen.first(), QStringLiteral("Keine Änderung."));
    }

    // After a load the caret writes in the standard font chosen on the edit page.
    void standardschriftNachDemLaden()
    {
        // The standard font is stored before loading. "-1" in Standardschrift_Bold is expected to
        // mean bold.
        m_u->store.write(QStringLiteral("Optionen"), QStringLiteral("Standardschrift_Name"), QStringLiteral("DejaVu Serif"));
        m_u->store.write(QStringLiteral("Optionen"), QStringLiteral("Standardschrift_Size"), QStringLiteral("15"));
        m_u->store.write(QStringLiteral("Optionen"), QStringLiteral("Standardschrift_Bold"), QStringLiteral("-1"));
        const QString pfad = m_u->datei(QStringLiteral("brief.rtf"), "{\\rtf1\\ansi Hallo\\par}");
        m_f->Dateiladen(pfad);
        const QTextCharFormat f = m_f->Text1()->currentCharFormat();
        QCOMPARE(f.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
        QCOMPARE(f.fontPointSize(), 15.0);
        QVERIFY(f.fontWeight() >= QFont::Bold);
        // Applying the standard font to the caret does not mark the text as modified.
        QVERIFY(!m_f->text1veraendert());
    }

private:
    std::unique_ptr<test::Form1Umgebung> m_u;
    std::unique_ptr<Form1> m_f;
};

KM_GUI_TEST_MAIN(TestSchriftFenster)
#include "tst_schriftfenster.moc"
