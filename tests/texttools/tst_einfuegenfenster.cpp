// The paste commands and the filter dialog in the main window: clipboard
// contents as LibreOffice, Firefox and Chromium offer them, the menu
// captions, F2 and the menu entries, the web page question, an interrupted
// filter run, and the dialog's rows, colours and storing.

#include "testmain.h"
#include "form1umgebung.h"

#include "app/befehlstabelle.h"
#include "app/ui/mainwindow.h"
#include "app/ui/menueleiste.h"
#include "app/ui/seiten.h"
#include "platform/richtext/richtextbox.h"
#include "settings/settingsstore.h"
#include "texttools/filterregel.h"
#include "texttools/ui/dialogfilter.h"
#include "texttools/ui/einfuegencontroller.h"

#include <QAction>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

using namespace km;

namespace {

// RTF as LibreOffice Writer puts it on the clipboard (shortened): a font
// and colour table, a bold word, a bracketed remark and a picture group.
const QByteArray kLibreOfficeRtf =
    "{\\rtf1\\ansi\\deff4\\adeflang1025\n"
    "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f4\\fswiss\\fprq2\\fcharset0 Liberation Sans;}}\n"
    "{\\colortbl;\\red0\\green0\\blue0;}\n"
    "\\pard\\plain \\f4\\fs24 Vorher {\\b fett} [Anmerkung] nachher"
    "{\\*\\shppict{\\pict\\pngblip\\picw10\\pich10 89504e470d0a1a0a}}"
    " Ende\\par }";

// Builds clipboard data with one entry per requested format. "text/plain" gets text, "text/html"
// gets the given html or text wrapped in <b>, any "image/" format gets only the eight header bytes
// of a PNG, and every other format name (text/rtf, application/rtf, text/richtext) gets the rtf
// bytes. An empty list gives empty data, as in the "Leer" row. The caller passes the result to
// ablage.
QMimeData *mime(const QStringList &formate, const QByteArray &rtf, const QString &text, const QString &html = {})
{
    auto *m = new QMimeData;
    for (const QString &f : formate) {
        if (f == QLatin1String("text/plain"))
            m->setText(text);
        else if (f == QLatin1String("text/html"))
            m->setHtml(html.isEmpty() ? QStringLiteral("<b>") + text + QStringLiteral("</b>") : html);
        else if (f.startsWith(QLatin1String("image/")))
            m->setData(f, QByteArray("\x89PNG\r\n\x1a\n", 8));
        else
            m->setData(f, rtf);
    }
    return m;
}

void ablage(QMimeData *m)
{
    // QClipboard::setMimeData takes ownership of m, so callers never delete it.
    QGuiApplication::clipboard()->setMimeData(m);
}

} // namespace

// Each case gets a new environment from init(). cleanup() then requires that no unexpected message
// was collected and that every answer queued with dlg.antworte() was used, so each queued answer
// must meet exactly one question.
class TestEinfuegenFenster : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void menueZeigtAblage_data();
    void menueZeigtAblage();
    void f2FiltertListe1();
    void menueeintraege_data();
    void menueeintraege();
    void bildWirdNichtGefiltert();
    void nurTextErsetztAuswahl();
    void ohneFeldDieFrage();
    void ohneHtmlTags();
    void ansEndeDerNotiz();
    void webseiteFragtZuerst_data();
    void webseiteFragtZuerst();
    void eingabeUnterbricht_data();
    void eingabeUnterbricht();
    void schnappschussNachEinfuegen();
    void codeseiteFaerbtWebquelle();

    void dialogErsterAufruf();
    void dialogFarbenUndOffen();
    void dialogLeereZeileUndAlle();
    void dialogEditorUndAbsatzzeichen();
    void dialogNeuEinlesen();
    void dialogTestbereich();

private:
    std::unique_ptr<Form1> neu(bool zeigen = true);
    QString text1(Form1 &f) const { return f.Text1()->toPlainText(); }
    void regel(int liste, int nr, const FilterRegel &r);

    std::unique_ptr<test::Form1Umgebung> m_u;
};

void TestEinfuegenFenster::init()
{
    m_u = std::make_unique<test::Form1Umgebung>(test::Form1Umgebung::Verborgen | test::Form1Umgebung::UnerwartetSammeln);
    // Clears the clipboard so that no case sees content left over from the previous one.
    QGuiApplication::clipboard()->clear();
}

void TestEinfuegenFenster::cleanup()
{
    QCOMPARE(m_u->unerwartet, QStringList());
    QCOMPARE(m_u->dlg.offeneAntworten(), 0);
    m_u.reset();
}

// With zeigen set, the window is shown, activated and Text1 focused, so key clicks and focus-based
// paste targets reach the note. A failed activation only warns. With zeigen false nothing has
// focus, which ohneFeldDieFrage relies on.
std::unique_ptr<Form1> TestEinfuegenFenster::neu(bool zeigen)
{
    auto f = m_u->form(QString(), true);
    f->starten();
    if (zeigen) {
        f->show();
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f.get()))
            qWarning("Fenster nicht aktiv");
        f->Text1()->setFocus();
        QCoreApplication::processEvents();
    }
    m_u->fragenVergessen();
    return f;
}

void TestEinfuegenFenster::regel(int liste, int nr, const FilterRegel &r)
{
    // Stores a rule the way the dialog saves it. liste 1, nr 3 writes key "Recent03" (two digits,
    // zero-padded) in filterSektion(1) with the value r.gespeichert().
    QVERIFY(m_u->store.write(filterSektion(liste), QStringLiteral("Recent%1").arg(nr, 2, 10, QLatin1Char('0')),
                             r.gespeichert()));
}

// --- the menu -------------------------------------------------------------

void TestEinfuegenFenster::menueZeigtAblage_data()
{
    // The formats on the clipboard choose the caption word and whether the plain-text entry is
    // enabled. Any RTF format gives "Text+Bild, RTF-Format", HTML plus plain text gives "Text", an
    // image listed first gives "Bild", and no format gives "Leer" with the plain-text entry
    // disabled.
    QTest::addColumn<QStringList>("formate");
    QTest::addColumn<QString>("wort");
    QTest::addColumn<bool>("nurText");
    QTest::newRow("LibreOffice Writer") << QStringList{"text/rtf", "text/richtext", "text/html", "text/plain"}
                                        << "Text+Bild, RTF-Format" << true;
    QTest::newRow("application/rtf only") << QStringList{"application/rtf"} << "Text+Bild, RTF-Format" << true;
    QTest::newRow("Firefox") << QStringList{"text/html", "text/plain"} << "Text" << true;
    QTest::newRow("Chromium picture") << QStringList{"image/png", "text/html"} << "Bild" << true;
    QTest::newRow("empty") << QStringList{} << "Leer" << false;
}

// Opening "&Bearbeiten" tells what the clipboard holds, and the filter
// entries read "Filterliste1/2".
void TestEinfuegenFenster::menueZeigtAblage()
{
    QFETCH(QStringList, formate);
    QFETCH(QString, wort);
    QFETCH(bool, nurText);
    auto f = neu(false);
    ablage(mime(formate, kLibreOfficeRtf, QStringLiteral("Hallo")));
    // The captions are filled in when the menu is refreshed, so this runs before the actions are
    // read.
    f->menueleiste()->menueAktualisieren(QStringLiteral("mnuBearbeiten"));
    const QMenu *m = f->menueleiste()->menue(QStringLiteral("mnuBearbeiten"));
    QVERIFY(m);
    QStringList sichtbar;
    for (QAction *a : m->actions())
        if (a->isVisible() && !a->isSeparator())
            sichtbar << a->text();
    // For wort "Text" the expected caption is "E&infügen 1      Text" followed by 31 spaces, a tab
    // and "[F2]".
    const QString eins = QStringLiteral("E&infügen 1      ") + wort + QString(31, u' ') + QStringLiteral("\t[F2]");
    QVERIFY2(sichtbar.contains(eins), qPrintable(sichtbar.join(u'|')));
    QVERIFY(sichtbar.contains(QStringLiteral("    - Einstellungen: Filterliste1")));
    QVERIFY(sichtbar.contains(QStringLiteral("    - Einstellungen: Filterliste2")));
    QVERIFY(sichtbar.contains(QStringLiteral("Einfügen 4       ohne <HTML-Tags>")));
    const QAction *nur = f->menueleiste()->aktion(QStringLiteral("mnuEinfuegenX(0)"));
    QVERIFY(nur);
    QCOMPARE(nur->isEnabled(), nurText);
    QCOMPARE(nur->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    // The control's own paste heads the paste entries.
    int strgV = -1;
    // Finds the first paste entry with the Strg+V shortcut text. It must not be the first visible
    // entry, and "Einfügen als Nur-Text" must follow it directly.
    for (int i = 0; i < sichtbar.size() && strgV < 0; ++i)
        if (sichtbar.at(i).startsWith(QStringLiteral("Einfügen ")) && sichtbar.at(i).endsWith(QStringLiteral("\tStrg+V")))
            strgV = i;
    QVERIFY2(strgV > 0, qPrintable(sichtbar.join(u'|')));
    QCOMPARE(sichtbar.value(strgV + 1).trimmed(), QStringLiteral("Einfügen als Nur-Text"));
}

// F2 (the window key) pastes LibreOffice RTF through filter list 1: the
// bracketed remark goes, the bold word stays bold.
void TestEinfuegenFenster::f2FiltertListe1()
{
    auto f = neu();
    // Rule 1 removes everything from "[" to "]". Rule 2 is switched off (last flag false), so
    // "nachher" must stay unchanged.
    regel(1, 1, {QStringLiteral("["), QStringLiteral("]"), QString(), QString(), false, true});
    regel(1, 2, {QStringLiteral("nachher"), QString(), QStringLiteral("danach"), QString(), false, false}); // off
    ablage(mime({"text/rtf", "text/richtext", "text/plain"}, kLibreOfficeRtf, QStringLiteral("roh")));
    f->Text1()->setText(QStringLiteral("AB"));
    // The cursor sits between "A" and "B", so the pasted text lands inside the existing text.
    f->Text1()->setSelStart(1);
    QTest::keyClick(f->Text1(), Qt::Key_F2);
    const QString t = text1(*f);
    // "[Anmerkung]" is removed together with its brackets but not the blanks around it, which
    // leaves two spaces before "nachher".
    QVERIFY2(t.startsWith(QLatin1String("AVorher fett  nachher")), qPrintable(t));
    // The RTF's closing \par may end a paragraph, so "B" may follow either on the same line or
    // after a line break.
    QVERIFY2(t.endsWith(QLatin1String(" EndeB")) || t.contains(QLatin1String(" Ende\nB")), qPrintable(t));
    const int pos = t.indexOf(QLatin1String("fett"));
    QTextCursor c(f->Text1()->document());
    c.setPosition(pos + 1);
    // The character after the start of "fett" must keep the bold format from the RTF group {\b
    // fett}.
    QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(f->text1veraendert());
}

void TestEinfuegenFenster::menueeintraege_data()
{
    // mnuEinfuegenX(3) is the "Einfügen 2" entry and uses list 2, mnuEinfuegenX(5) is the fixed
    // "ohne Bilder" filter, and mnuEinfuegen is the control's own paste. Only the list-2 row
    // applies the rule stored in the case.
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<QString>("erwartet");
    // List 2: a code-mode rule on the source.
    QTest::newRow("Einfügen 2") << "mnuEinfuegenX(3)" << "Vorher fett [Anmerkung] ENDE";
    // Fixed filter 3: the picture group goes, the text stays.
    QTest::newRow("Einfügen 3 ohne Bilder") << "mnuEinfuegenX(5)" << "Vorher fett [Anmerkung] nachher Ende";
    QTest::newRow("Einfügen Strg+V") << "mnuEinfuegen" << "Vorher fett [Anmerkung] nachher";
}

void TestEinfuegenFenster::menueeintraege()
{
    QFETCH(QString, befehl);
    QFETCH(QString, erwartet);
    auto f = neu();
    // A code-mode rule (fifth flag) that is on, in list 2. It works on the RTF source, so its
    // match from "nachher" to "Ende" spans the picture group between them, and the text comes out
    // as "... [Anmerkung] ENDE".
    regel(2, 3, {QStringLiteral("nachher"), QStringLiteral("Ende"), QStringLiteral("ENDE"), QString(), true, true});
    ablage(mime({"text/rtf", "text/plain"}, kLibreOfficeRtf, QStringLiteral("roh")));
    QAction *a = f->menueleiste()->aktion(befehl);
    QVERIFY(a);
    a->trigger();
    const QString t = text1(*f).trimmed();
    QVERIFY2(t.startsWith(erwartet), qPrintable(t));
    if (befehl == QLatin1String("mnuEinfuegenX(5)"))
        QVERIFY(!f->Text1()->TextRTF().contains(QLatin1String("\\pict")));
}

// With a picture format on the clipboard, F2 pastes it unfiltered.
void TestEinfuegenFenster::bildWirdNichtGefiltert()
{
    auto f = neu();
    // This rule would change every "a", but a picture on the clipboard bypasses the filter list.
    regel(1, 1, {QStringLiteral("a"), QString(), QStringLiteral("X"), QString(), false, true});
    auto *m = new QMimeData;
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::red);
    m->setImageData(bild);
    ablage(m);
    // The first argument is the list number, the second the target (0 = at the selection, as
    // ansEndeDerNotiz and schnappschussNachEinfuegen show).
    QVERIFY(f->einfuegen()->EinfuegenGefiltert(1, 0));
    bool hatBild = false;
    for (QTextBlock b = f->Text1()->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            hatBild = hatBild || it.fragment().charFormat().isImageFormat();
    QVERIFY(hatBild);
    // Saved as a PNG picture.
    QVERIFY(f->Text1()->TextRTF().contains(QLatin1String("{\\pict\\pngblip\\picw4\\pich4")));
}

// Ctrl+T: the clipboard's plain text replaces the selection, without format.
void TestEinfuegenFenster::nurTextErsetztAuswahl()
{
    auto f = neu();
    ablage(mime({"text/html", "text/plain"}, {}, QStringLiteral("neu")));
    f->Text1()->setText(QStringLiteral("ein alter Satz"));
    f->Text1()->setSelStart(4);
    // Characters 4 to 8 select "alter", which the plain text "neu" replaces, giving "ein neu
    // Satz".
    f->Text1()->setSelLength(5);
    QAction *a = f->menueleiste()->aktion(QStringLiteral("mnuEinfuegenX(0)"));
    QVERIFY(a);
    a->trigger();
    QCOMPARE(text1(*f), QStringLiteral("ein neu Satz"));
    // Into the address line as well: the focused control is the target.
    f->Eingabefeld()->setFocus();
    QCoreApplication::processEvents();
    f->Eingabefeld()->clear();
    a->trigger();
    QCOMPARE(f->Eingabefeld()->text(), QStringLiteral("neu"));
}

void TestEinfuegenFenster::ohneFeldDieFrage()
{
    // The window is not shown, so no control has focus. The plain-text paste then fails, shows one
    // information message (answered by the queued OK) and leaves Text1 empty.
    auto f = neu(false);
    ablage(mime({"text/plain"}, {}, QStringLiteral("neu")));
    m_u->dlg.antworte(Antwort::OK);
    QVERIFY(!f->einfuegen()->einfuegenNurText());
    const Frage q = m_u->dlg.letzteFrage();
    QCOMPARE(q.titel, QStringLiteral("Kritzmappe3 - Einfügen als Nur-Text"));
    QCOMPARE(q.zeilen, (QStringList{"Ohne Auswahl?", "", "Tipp: In ein Textfeld klicken."}));
    QCOMPARE(q.symbol, Symbol::Information);
    QCOMPARE(text1(*f), QString());
}

// "Einfügen 4": the clipboard's text read as HTML, as paragraphs.
void TestEinfuegenFenster::ohneHtmlTags()
{
    auto f = neu();
    // Plain text containing markup is read as HTML. "&amp;" becomes "&", each paragraph and list
    // item becomes its own block, and no tag text remains.
    ablage(mime({"text/plain"}, {}, QStringLiteral("<p>eins &amp; zwei</p><ul><li>drei</li></ul>")));
    QAction *a = f->menueleiste()->aktion(QStringLiteral("mnuEinfuegenX(6)"));
    QVERIFY(a);
    a->trigger();
    const QString t = text1(*f);
    QVERIFY2(t.startsWith(QLatin1String("eins & zwei\n")), qPrintable(t));
    QVERIFY2(t.contains(QLatin1String("drei")), qPrintable(t));
    QVERIFY(!t.contains(u'<'));
    QCOMPARE(f->Text1()->document()->blockCount() > 1, true);
}

// Target 1 (the insert page's " Text+ "): two line breaks and the content at
// the end of the note; plain text when the clipboard has no RTF.
void TestEinfuegenFenster::ansEndeDerNotiz()
{
    auto f = neu();
    f->Text1()->setText(QStringLiteral("Anfang"));
    // Even with the cursor at 0, target 1 appends two line breaks and the content after the
    // existing text.
    f->Text1()->setSelStart(0);
    ablage(mime({"text/plain"}, {}, QStringLiteral("dazu")));
    QVERIFY(f->einfuegen()->EinfuegenGefiltert(0, 1));
    QCOMPARE(text1(*f), QStringLiteral("Anfang\n\ndazu"));
    // The second paste also goes to the end. This time the clipboard has RTF, so the RTF text (not
    // "roh") follows "dazu".
    ablage(mime({"text/rtf", "text/plain"}, kLibreOfficeRtf, QStringLiteral("roh")));
    QVERIFY(f->einfuegen()->EinfuegenGefiltert(0, 1));
    QVERIFY2(text1(*f).startsWith(QLatin1String("Anfang\n\ndazu\n\nVorher fett [Anmerkung]")), qPrintable(text1(*f)));
}

void TestEinfuegenFenster::webseiteFragtZuerst_data()
{
    // Antwort is carried as int in the data table and converted back when the answer is queued.
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("OK pastes on the text page") << int(Antwort::OK) << "dazu";
    QTest::newRow("Abbrechen stops") << int(Antwort::Abbrechen) << "";
}

void TestEinfuegenFenster::webseiteFragtZuerst()
{
    QFETCH(int, antwort);
    QFETCH(QString, erwartet);
    auto f = neu();
    ablage(mime({"text/plain"}, {}, QStringLiteral("dazu")));
    // While the web page is shown, the "Einfuegen" command asks first. OK switches to the text
    // page and pastes, Abbrechen pastes nothing.
    f->setSeiteaktuell(Seite::Web); // the web page is shown
    m_u->dlg.antworte(Antwort(antwort));
    f->befehle().ausfuehren(QStringLiteral("Einfuegen"));
    const Frage q = m_u->dlg.letzteFrage();
    QCOMPARE(q.zeilen, QStringList{"Umschalten zur Textseite?"});
    QCOMPARE(q.knoepfe, Knoepfe::OKAbbrechen);
    QCOMPARE(q.symbol, Symbol::Frage);
    QVERIFY(q.titel.startsWith(QLatin1String("Kritzmappe3 - E")));
    QCOMPARE(text1(*f), erwartet);
    if (antwort == int(Antwort::OK))
        QCOMPARE(f->seiteaktuell(), Seite::Text);
}

void TestEinfuegenFenster::eingabeUnterbricht_data()
{
    // Rule 2 (x to y) matches nothing in "a c a c". The two rows differ only in whether rule 1 (a
    // to b) finishes: OK gives "b c b c", Abbrechen leaves the text untouched.
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("Weiter: both rules") << int(Antwort::OK) << "b c b c";
    // Stopped at the first step of rule 1: the content as it was, rule 2 not run.
    QTest::newRow("Abbrechen: as far as processed") << int(Antwort::Abbrechen) << "a c a c";
}

// A key pressed during the run brings up the question.
void TestEinfuegenFenster::eingabeUnterbricht()
{
    QFETCH(int, antwort);
    QFETCH(QString, erwartet);
    auto f = neu();
    regel(1, 1, {QStringLiteral("a"), QString(), QStringLiteral("b"), QString(), false, true});
    regel(1, 2, {QStringLiteral("x"), QString(), QStringLiteral("y"), QString(), false, true});
    ablage(mime({"text/plain"}, {}, QStringLiteral("a c a c")));
    m_u->dlg.antworte(Antwort(antwort));
    // A key waiting in the queue when the paste starts.
    QCoreApplication::postEvent(f->Text1(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier));
    QVERIFY(f->einfuegen()->EinfuegenGefiltert(1, 0));
    const Frage q = m_u->dlg.letzteFrage();
    QCOMPARE(q.zeilen, (QStringList{"Der Vorgang wurde durch eine Eingabe unterbrochen.", "", "Weiter?"}));
    QCOMPARE(q.knoepfe, Knoepfe::OKAbbrechen);
    QCOMPARE(text1(*f), erwartet);
}

// The one call point of the paragraph undo store: after a paste into the
// selection, not after the end target.
void TestEinfuegenFenster::schnappschussNachEinfuegen()
{
    auto f = neu();
    QStringList aufgezeichnet;
    // Records each snapshot call as its kind plus ":Text1" when the widget is the note.
    f->einfuegen()->setEinfuegeSchnappschuss([&](QWidget *w, const QString &art) {
        aufgezeichnet << art + (w == f->Text1() ? QStringLiteral(":Text1") : QString());
    });
    ablage(mime({"text/plain"}, {}, QStringLiteral("x")));
    QVERIFY(f->einfuegen()->EinfuegenGefiltert(1, 0));
    // The end target must not call the snapshot hook, so exactly one record from the first paste
    // is expected.
    QVERIFY(f->einfuegen()->EinfuegenGefiltert(0, 1));
    QCOMPARE(aufgezeichnet, QStringList{"Einfügen:Text1"});
}

// The code page shows the web source through the highlighter: the address
// as page text (bold), backslashes kept.
void TestEinfuegenFenster::codeseiteFaerbtWebquelle()
{
    auto f = neu(false);
    // A plain QWidget stands in for the web view so the code page can be selected without a
    // browser.
    f->seiten()->setWebseite(new QWidget);
    f->Eingabefeld_setzen(QStringLiteral("https://beispiel.de/a\\b"));
    f->seiten()->codeseite();
    QCOMPARE(f->seiteaktuell(), Seite::Code);
    RichTextBox *code = f->seiten()->text1b();
    QVERIFY2(code->toPlainText().contains(QLatin1String("https://beispiel.de/a\\b")), qPrintable(code->toPlainText()));
    QTextCursor c(code->document());
    c.setPosition(code->toPlainText().indexOf(QLatin1String("https")) + 1);
    QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
    // Showing the source must not leave the progress display visible.
    QVERIFY(!f->fortschrittSichtbar());
}

// --- the filter dialog ----------------------------------------------------

// Filter list 2 for the first time: rows 1-6 proposed and off; "&Speichern"
// stores them as shown, 7 and 8 only with the older settings, 9/10 never,
// and removes the older settings.
void TestEinfuegenFenster::dialogErsterAufruf()
{
    // An entry under the older key "EinfügenFilter". Its "alt" appears in row 7, and the save
    // below must store row 7 and then delete this entry.
    m_u->store.write(QStringLiteral("Optionen"), QStringLiteral("EinfügenFilter"), QStringLiteral("alt,ende"));
    auto f = neu();
    QAction *a = f->menueleiste()->aktion(QStringLiteral("mnuEinfuegenX(4)"));
    QVERIFY(a);
    a->trigger();
    DialogFilter *d = f->einfuegen()->filterDialog();
    QVERIFY(d);
    QVERIFY(d->isVisible());
    QCOMPARE(d->windowTitle(), QStringLiteral("Filter - Kritzmappe3"));
    QCOMPARE(d->titel()->text(), QStringLiteral("Einstellungen Filterliste2:"));
    QCOMPARE(d->sektion(), QStringLiteral("Recent_EinfuegenFilter2"));
    QCOMPARE(d->feld(1, 1)->text(), QStringLiteral("<"));
    QCOMPARE(d->feld(1, 3)->text(), QStringLiteral("[..."));
    QCOMPARE(d->feld(3, 1)->text(), QStringLiteral("\\cell\\row"));
    QVERIFY(d->textCode(3)->isChecked());
    QCOMPARE(d->feld(7, 1)->text(), QStringLiteral("alt"));
    for (int i = 1; i <= 10; ++i)
        QVERIFY(!d->einAus(i)->isChecked());
    QVERIFY(!d->aenderungenOffen());
    QVERIFY(!d->editorBox()->isVisible());

    d->speichernKnopf()->click();
    QStringList schluessel;
    for (const auto &p : m_u->store.list(filterSektion(2)))
        schluessel << p.first;
    // Rows 1 to 6 hold proposals and row 7 holds the older value. Row 8 is not stored here, and
    // rows 9 and 10 are never stored while empty.
    QCOMPARE(schluessel, (QStringList{"Recent01", "Recent02", "Recent03", "Recent04", "Recent05", "Recent06",
                                      "Recent07"}));
    // A stored rule is six fields, each followed by the literal separator "_vbNullChar_". Row 4
    // has start "{\pict", end "}", two empty fields, code flag "1" and switch "0".
    QCOMPARE(m_u->store.read(filterSektion(2), QStringLiteral("Recent04")),
             QStringLiteral("{\\pict_vbNullChar_}_vbNullChar__vbNullChar__vbNullChar_1_vbNullChar_0_vbNullChar_"));
    QVERIFY(!m_u->store.contains(QStringLiteral("Optionen"), QStringLiteral("EinfügenFilter")));
    d->close();
}

// Typing turns a field light yellow and back; "&Speichern" stays marked.
void TestEinfuegenFenster::dialogFarbenUndOffen()
{
    auto f = neu();
    DialogFilter *d = f->einfuegen()->filterDialogOeffnen(1);
    QLineEdit *feld = d->feld(2, 3);
    // An unchanged field has a dark blue base (0,0,128). A changed field turns light yellow
    // (255,255,225) and returns to the original colour once its text matches again.
    const QColor vorher = feld->palette().color(QPalette::Base);
    QCOMPARE(vorher, QColor(0, 0, 128));
    QTest::keyClicks(feld, QStringLiteral("z"));
    QCOMPARE(feld->palette().color(QPalette::Base), QColor(255, 255, 225));
    QVERIFY(d->aenderungenOffen());
    QCOMPARE(d->speichernKnopf()->palette().color(QPalette::Button), QColor(255, 255, 225));
    QTest::keyClick(feld, Qt::Key_Backspace);
    QCOMPARE(feld->palette().color(QPalette::Base), vorher);
    // The pending-changes flag stays set after the Backspace, even though the field has its
    // original text again.
    QVERIFY(d->aenderungenOffen());
    // Code rows show their markers in grey.
    QCOMPARE(d->feld(4, 1)->palette().color(QPalette::Text), QColor(192, 192, 192));
    QCOMPARE(d->feld(1, 1)->palette().color(QPalette::Text), QColor(Qt::black));
    QTest::mouseClick(d->textCode(1), Qt::LeftButton);
    QCOMPARE(d->feld(1, 1)->palette().color(QPalette::Text), QColor(192, 192, 192));
    QVERIFY(d->editorBox()->isVisible());
    QCOMPARE(d->editor()->toPlainText(), QStringLiteral("<"));
    d->close();
}

// A row emptied and saved is deleted and shows its proposal again, off;
// "Alle" switches all on, then all off.
void TestEinfuegenFenster::dialogLeereZeileUndAlle()
{
    regel(1, 1, {QStringLiteral("eigen"), QString(), QString(), QString(), false, true});
    // Row 9 starts stored as an enabled code rule. It is then emptied, switched off and switched
    // back to text mode before saving.
    regel(1, 9, {QStringLiteral("neun"), QString(), QString(), QString(), true, true});
    auto f = neu();
    DialogFilter *d = f->einfuegen()->filterDialogOeffnen(1);
    QCOMPARE(d->feld(1, 1)->text(), QStringLiteral("eigen"));
    QVERIFY(d->einAus(1)->isChecked());
    QCOMPARE(d->einAus(1)->text(), QStringLiteral("Ein"));
    QCOMPARE(d->feld(9, 1)->text(), QStringLiteral("neun"));
    d->feld(9, 1)->clear();
    QTest::mouseClick(d->einAus(9), Qt::LeftButton);
    QTest::mouseClick(d->textCode(9), Qt::LeftButton);
    QVERIFY(d->speichern());
    // Saving deletes the emptied row's key instead of storing an empty rule. Row 9 has no
    // proposal, so the field stays empty.
    QVERIFY(!m_u->store.contains(filterSektion(1), QStringLiteral("Recent09")));
    QCOMPARE(d->feld(9, 1)->text(), QString());

    // alleUmschalten switches everything off when any row is on, and everything on otherwise.
    d->alleUmschalten(); // one is on: all off
    for (int i = 1; i <= 10; ++i)
        QVERIFY(!d->einAus(i)->isChecked());
    d->alleUmschalten();
    for (int i = 1; i <= 10; ++i)
        QVERIFY(d->einAus(i)->isChecked());
    d->close();
}

// Markers with a line break go through the editor box; "¶" shows them.
void TestEinfuegenFenster::dialogEditorUndAbsatzzeichen()
{
    auto f = neu();
    DialogFilter *d = f->einfuegen()->filterDialogOeffnen(1);
    // Clicking field 2 of row 10 opens the editor box, where a marker can contain a line break.
    QTest::mouseClick(d->feld(10, 2), Qt::LeftButton);
    QVERIFY(d->editorBox()->isVisible());
    d->editor()->setPlainText(QStringLiteral("\\par\n}"));
    // editorAbsatzzeichen toggles the editor between real line breaks and "¶" (U+00B6), so it must
    // be called twice to get the line break back.
    d->editorAbsatzzeichen();
    QCOMPARE(d->editor()->toPlainText(), QStringLiteral("\\par") + QChar(0xB6) + u'}');
    d->editorAbsatzzeichen();
    QCOMPARE(d->editor()->toPlainText(), QStringLiteral("\\par\n}"));
    // Clicking the "FilterOK" label copies the editor text into the field, with the line break
    // stored as "\r\n". The saved rule's end field keeps that form.
    QTest::mouseClick(d->findChild<QLabel *>(QStringLiteral("FilterOK")), Qt::LeftButton);
    QCOMPARE(d->feld(10, 2)->text(), QStringLiteral("\\par\r\n}"));
    QVERIFY(d->speichern());
    QCOMPARE(FilterRegel::aus(m_u->store.read(filterSektion(1), QStringLiteral("Recent10"))).ende,
             QStringLiteral("\\par\r\n}"));
    // Saving closes the box; "?" opens and closes it.
    QVERIFY(!d->editorBox()->isVisible());
    d->editorUmschalten();
    QVERIFY(d->editorBox()->isVisible());
    d->editorUmschalten();
    QVERIFY(!d->editorBox()->isVisible());
    d->close();
}

void TestEinfuegenFenster::dialogNeuEinlesen()
{
    regel(1, 1, {QStringLiteral("eigen"), QString(), QString(), QString(), false, true});
    auto f = neu();
    DialogFilter *d = f->einfuegen()->filterDialogOeffnen(1);
    // Nein loads the proposals: row 1 shows "<", switched off, and changes are marked as pending.
    // Nothing is written until a save, so the store still holds "eigen".
    m_u->dlg.antworte(Antwort::Nein);
    d->neuEinlesen();
    QCOMPARE(m_u->dlg.letzteFrage().zeilen,
             (QStringList{"Ja = gespeicherte Werte neu einlesen", "", "Nein = Standard-Werte einlesen"}));
    QCOMPARE(m_u->dlg.letzteFrage().knoepfe, Knoepfe::JaNeinAbbrechen);
    QCOMPARE(d->feld(1, 1)->text(), QStringLiteral("<"));
    QVERIFY(!d->einAus(1)->isChecked());
    QVERIFY(d->aenderungenOffen());
    // Not stored until "&Speichern".
    QCOMPARE(filterListeLesen(m_u->store, filterSektion(1)).value(0).anfang, QStringLiteral("eigen"));
    m_u->dlg.antworte(Antwort::Abbrechen);
    // Abbrechen leaves the fields as they are.
    d->neuEinlesen();
    QCOMPARE(d->feld(1, 1)->text(), QStringLiteral("<"));
    m_u->dlg.antworte(Antwort::Ja);
    // Ja reloads the stored rules and clears the pending-changes flag.
    d->neuEinlesen();
    QCOMPARE(d->feld(1, 1)->text(), QStringLiteral("eigen"));
    QVERIFY(!d->aenderungenOffen());
    d->close();
}

// ">" shows the RTF and selects the selected word in it; "<" reads it back.
void TestEinfuegenFenster::dialogTestbereich()
{
    auto f = neu();
    DialogFilter *d = f->einfuegen()->filterDialogOeffnen(1);
    d->testfeldUmschalten();
    QVERIFY(d->testBereich()->isVisible());
    d->testText()->setText(QStringLiteral("Hallo Welt"));
    d->testText()->setSelStart(6);
    d->testText()->setSelLength(4);
    // Converts the test text to RTF source and selects the source text for the selected range,
    // characters 6 to 9, "Welt".
    d->textNachQuelltext();
    QVERIFY(d->testQuelle()->toPlainText().startsWith(QLatin1String("{\\rtf1")));
    QCOMPARE(d->testQuelle()->textCursor().selectedText(), QStringLiteral("Welt"));
    d->testQuelle()->setPlainText(QStringLiteral("{\\rtf1\\ansi {\\b neu}\\par }"));
    // Reads the edited RTF back into the test text. Only the plain text "neu" is compared.
    d->quelltextNachText();
    QCOMPARE(d->testText()->toPlainText().trimmed(), QStringLiteral("neu"));
    // textKopieren puts RTF and plain text on the clipboard together.
    d->textKopieren();
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/rtf")));
    QCOMPARE(QGuiApplication::clipboard()->text().trimmed(), QStringLiteral("neu"));
    d->testfelderLeeren();
    QCOMPARE(d->testQuelle()->toPlainText(), QString());
    QCOMPARE(d->testText()->toPlainText(), QString());
    d->close();
}

KM_GUI_TEST_MAIN(TestEinfuegenFenster)
#include "tst_einfuegenfenster.moc"
