// Insert texts, date stamps, the source line, the page ">Einfügen< bearbeiten"
// and the search line in the real main window, driven like a user does:
// keys on release, menu entries, clicks on the search line's labels.

#include "testmain.h"
#include "form1umgebung.h"

#include "app/befehlstabelle.h"
#include "base/uhr.h"
#include "app/ui/mainwindow.h"
#include "app/ui/seiten.h"
#include "settings/storedlist.h"
#include "lists/ui/dialogoeffnenliste.h"
#include "platform/dialogeskript.h"
#include "platform/klang.h"
#include "platform/richtext/richtextbox.h"
#include "platform/shell.h"
#include "settings/settingsstore.h"
#include "texttools/einfuegetexte.h"
#include "texttools/ui/einfuegencontroller.h"
#include "texttools/ui/einfuegeseite.h"
#include "texttools/ui/einfuegetextecontroller.h"
#include "texttools/ui/suchcontroller.h"
#include "texttools/ui/suchleiste.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTreeWidget>
#include <QTemporaryDir>

using namespace km;

namespace {

// Settings section for options; kTexte is the section holding the insert texts under Recent01,
// Recent02, …
const QString kOpt = QStringLiteral("Optionen");
const QString kTexte = QStringLiteral("Recent_Einfügen");

// Clicks at (2, 2), inside even a small label.
void klick(QWidget *w, Qt::MouseButton b = Qt::LeftButton)
{
    QTest::mouseClick(w, b, Qt::NoModifier, QPoint(2, 2));
}

} // namespace

// init gives every test a fresh environment with a fixed clock. cleanup demands that all queued
// dialog answers were used.
class TestTexteFenster : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void strgZifferFuegtTextEin_data();
    void strgZifferFuegtTextEin();
    void menueFolgtDerAnzahl();
    void menueFolgtDerListe();
    void zeitstempelSchalterFragt();
    void datumUndQuelle();
    void seiteBearbeitenUndSpeichern();
    void seiteVerlassenAbbrechenBleibt();
    void suchleisteErsetztAdresszeile();
    void sucheVonTrefferZuTreffer();
    void groszKleinZaehlt();
    void ersetzeZyklus();
    void gemerkteWorteImDropdown();
    void textPlusAnsEnde();

private:
    std::unique_ptr<Form1> neu();
    SettingsStore &store() { return m_u->store; }
    void tasteLoslassen(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m);

    std::unique_ptr<test::Form1Umgebung> m_u;
};

void TestTexteFenster::init()
{
    m_u = std::make_unique<test::Form1Umgebung>();
    // A fixed time, so date stamps and date patterns give known text.
    m_u->uhr.setzen(QDateTime(QDate(2006, 1, 10), QTime(9, 30, 0)));
}

void TestTexteFenster::cleanup()
{
    // A leftover answer means an expected question never came.
    QCOMPARE(m_u->dlg.offeneAntworten(), 0);
    m_u.reset();
}

std::unique_ptr<Form1> TestTexteFenster::neu()
{
    // The window starts and becomes active so key events reach it, Text1 gets the focus, and
    // pending events run. Then the dialog log is emptied, so only questions asked by the test
    // itself are counted.
    auto f = m_u->gestartet();
    f->show();
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f.get()))
        qWarning("window not active");
    f->Text1()->setFocus();
    QCoreApplication::processEvents();
    m_u->dlg.leeren();
    return f;
}

void TestTexteFenster::tasteLoslassen(QWidget *w, Qt::Key k, Qt::KeyboardModifiers m)
{
    // Press and release are both sent, since the window acts on these keys on release.
    QTest::keyPress(w, k, m);
    QTest::keyRelease(w, k, m);
}

// ---------------------------------------------------------------- insert texts

void TestTexteFenster::strgZifferFuegtTextEin_data()
{
    QTest::addColumn<bool>("zeitstempel");
    QTest::addColumn<QString>("erwartet");
    // 10 January 2006 was a Tuesday: "Di".
    QTest::newRow("ohne Zeitstempel") << false << QStringLiteral("Fünf");
    // The stamp follows the text after three spaces.
    QTest::newRow("mit Zeitstempel") << true << QStringLiteral("Fünf   Di 10.01.2006");
}

void TestTexteFenster::strgZifferFuegtTextEin()
{
    QFETCH(bool, zeitstempel);
    QFETCH(QString, erwartet);
    {
        SettingsStore &s = store();
        s.write(kTexte, QStringLiteral("Recent05"), QStringLiteral("Fünf"));
        // Written before neu, so the window reads these settings when it starts.
        s.write(kOpt, QStringLiteral("EinfügenplusZeitstempel"), zeitstempel ? QStringLiteral("1") : QStringLiteral("0"));
    }
    auto f = neu();
    RichTextBox *t = f->Text1();
    t->setText(QStringLiteral("A"));
    t->moveCursor(QTextCursor::End);

    // Ctrl+Shift+5 is no insert key.
    tasteLoslassen(t, Qt::Key_Percent, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(t->Text(), QStringLiteral("A"));

    tasteLoslassen(t, Qt::Key_5, Qt::ControlModifier);
    // The caret was at the end of "A", so the text goes in after it.
    QCOMPARE(t->Text(), QStringLiteral("A") + erwartet);
    // Selection empty, caret after the inserted text.
    QCOMPARE(t->SelLength(), 0);
    // One for "A" plus the inserted length: with "Fünf" the caret stands at 5.
    QCOMPARE(t->SelStart(), int(erwartet.size()) + 1);

    // F5 is insert text 1 (none stored: with the stamp only the date goes in).
    t->setText(QString());
    tasteLoslassen(t, Qt::Key_F5, Qt::NoModifier);
    // No text 1 is stored, so only the stamp goes in, or nothing without it.
    QCOMPARE(t->Text(), zeitstempel ? QStringLiteral("   Di 10.01.2006") : QString());
}

void TestTexteFenster::menueFolgtDerAnzahl()
{
    {
        SettingsStore &s = store();
        // The older keys are moved on the first build of the menu.
        s.write(kOpt, QStringLiteral("Ergänzung01"), QStringLiteral("Eins"));
        s.write(kOpt, QStringLiteral("Ergänzung04"), QStringLiteral("Vier"));
    }
    auto f = neu();
    // The default "weg" comes back, which proves the old key was removed.
    QCOMPARE(store().read(kOpt, QStringLiteral("Ergänzung01"), QStringLiteral("weg")), QStringLiteral("weg"));
    // The old key Ergänzung04 now lives as Recent04 in the insert text list.
    QCOMPARE(store().read(kTexte, QStringLiteral("Recent04"), QString()), QStringLiteral("Vier"));

    QMenu *m = f->einfuegeTexte()->menue();
    QVERIFY(m);
    // Emits aboutToShow first so the menu rebuilds, then collects only the entries whose object
    // name starts with mnuEinfuegetextX.
    auto eintraege = [&] {
        emit m->aboutToShow();
        QStringList l;
        for (QAction *a : m->actions())
            if (a->objectName().startsWith(QLatin1String("mnuEinfuegetextX")))
                l << a->text();
        return l;
    };
    // Twenty entries by default. An empty slot shows ">...<", text 1 carries F5 and the others
    // Ctrl with their number.
    QCOMPARE(eintraege().size(), 20);
    QCOMPARE(eintraege().at(0), QStringLiteral("1. >Eins<\tF5"));
    QCOMPARE(eintraege().at(1), QStringLiteral("2. >...<\tStrg+2"));

    // Datei > Einstellungen > Anzahl der Einfügetexte > 3.
    m_u->dlg.antworte(Antwort::OK);
    f->befehle().ausfuehren(AnzahlWahlId(3));
    QCOMPARE(m_u->dlg.letzteFrage().zeilen.value(0), QStringLiteral("3 Zeilen für Einfügetexte?"));
    QCOMPARE(eintraege().size(), 3);
    // Ctrl+4 has no entry now.
    f->Text1()->setText(QString());
    tasteLoslassen(f->Text1(), Qt::Key_4, Qt::ControlModifier);
    QCOMPARE(f->Text1()->Text(), QString());

    // Raised again: text 4 is still stored and shows.
    m_u->dlg.antworte(Antwort::OK);
    // Raising the count shows text 4 again, since lowering it did not delete the stored value.
    f->befehle().ausfuehren(AnzahlWahlId(10));
    QCOMPARE(eintraege().size(), 10);
    QCOMPARE(eintraege().at(3), QStringLiteral("4. >Vier<\tStrg+4"));
}

// The menu shows the texts as stored: changed by another window, or
// reordered in the open-list dialog ("Übernehmen" rebuilds it at once).
void TestTexteFenster::menueFolgtDerListe()
{
    store().write(kTexte, QStringLiteral("Recent01"), QStringLiteral("Eins"));
    store().write(kTexte, QStringLiteral("Recent02"), QStringLiteral("Zwei"));
    auto f = neu();
    QMenu *m = f->einfuegeTexte()->menue();
    QVERIFY(m);
    // Unlike the lambda in menueFolgtDerAnzahl, this one emits no aboutToShow. The last check can
    // therefore only pass if "Übernehmen" rebuilt the menu itself.
    auto eintraege = [&] {
        QStringList l;
        for (QAction *a : m->actions())
            if (a->objectName().startsWith(QLatin1String("mnuEinfuegetextX")))
                l << a->text();
        return l.mid(0, 2);
    };
    emit m->aboutToShow();
    QCOMPARE(eintraege(), (QStringList{"1. >Eins<\tF5", "2. >Zwei<\tStrg+2"}));

    // Written straight to the store, as another window would. The next aboutToShow picks up the
    // change.
    store().write(kTexte, QStringLiteral("Recent01"), QStringLiteral("Neu"));
    emit m->aboutToShow();
    QCOMPARE(eintraege(), (QStringList{"1. >Neu<\tF5", "2. >Zwei<\tStrg+2"}));

    DialogOeffnenListe *d = DialogOeffnenListe::holen(f->store(), f.get());
    d->starten(kTexte, QString(), QString());
    // With the order editable, moving the second item up swaps the first two stored texts.
    d->setReihenfolge(true);
    d->liste()->setCurrentItem(d->liste()->topLevelItem(1));
    d->hoch();
    d->uebernehmen();
    QCOMPARE(store().read(kTexte, QStringLiteral("Recent01")), QStringLiteral("Zwei"));
    QCOMPARE(eintraege(), (QStringList{"1. >Zwei<\tF5", "2. >Neu<\tStrg+2"})); // without opening it
    d->close();
}

void TestTexteFenster::zeitstempelSchalterFragt()
{
    auto f = neu();
    // Ja accepts the question, which names the current state and switches the stamp on ("1").
    m_u->dlg.antworte(Antwort::Ja);
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuZeitstempel")));
    QCOMPARE(m_u->dlg.letzteFrage().zeilen.value(0), QStringLiteral("Einstellung für Einfügetexte: Ohne Zeitstempel"));
    QCOMPARE(store().read(kOpt, QStringLiteral("EinfügenplusZeitstempel"), QString()), QStringLiteral("1"));
    QMenu *m = f->einfuegeTexte()->menue();
    emit m->aboutToShow();
    const QList<QAction *> a = m->actions();
    auto it = std::find_if(a.begin(), a.end(), [](QAction *x) { return x->objectName() == QLatin1String("mnuZeitstempel"); });
    QVERIFY(it != a.end());
    QVERIFY((*it)->isChecked());
    // Every insert text caption tells the stamp once.
    auto t1 = std::find_if(a.begin(), a.end(), [](QAction *x) { return x->objectName() == EinfuegetextId(1); });
    // The first insert text caption carries the "+Zeit" marker once the stamp is on.
    QVERIFY((*t1)->text().contains(QStringLiteral("     +Zeit")));

    // Abbrechen changes nothing.
    m_u->dlg.antworte(Antwort::Abbrechen);
    f->befehle().ausfuehren(QStringLiteral("mnuZeitstempel"));
    QCOMPARE(store().read(kOpt, QStringLiteral("EinfügenplusZeitstempel"), QString()), QStringLiteral("1"));
}

void TestTexteFenster::datumUndQuelle()
{
    // With this pattern and the fixed clock, F4 inserts "2006-01-10".
    store().write(kOpt, QStringLiteral("ErgänzungDatum"), QStringLiteral("yyyy-mm-dd"));
    auto f = neu();
    RichTextBox *t = f->Text1();
    tasteLoslassen(t, Qt::Key_F4, Qt::NoModifier);
    QCOMPARE(t->Text(), QStringLiteral("2006-01-10"));
    // Ctrl+F3 is the search line, never the source line.
    tasteLoslassen(t, Qt::Key_F3, Qt::ControlModifier);
    QCOMPARE(t->Text(), QStringLiteral("2006-01-10"));
    QVERIFY(f->suche()->leiste()->isVisible());
    f->befehle().ausfuehren(QStringLiteral("mnuSuchen"));
    t->setFocus();
    t->setText(QString());
    tasteLoslassen(t, Qt::Key_F3, Qt::NoModifier);
    // The source line is a paragraph break, "Quelle: ", the date and another paragraph break.
    QCOMPARE(t->Text(), QStringLiteral("\nQuelle: \n2006-01-10\n"));
    // The date entry is off where no text area is shown.
    f->Umschalten(Seite::Fehler);
    // On the error page the date command is not carried out, and ausfuehren returns false.
    QVERIFY(!f->befehle().ausfuehren(QStringLiteral("mnuDatumEinfuegen")));
}

// ---------------------------------------------------------------- page 6

void TestTexteFenster::seiteBearbeitenUndSpeichern()
{
    auto f = neu();
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuEinfuegenBearbeiten")));
    QCOMPARE(f->seiteaktuell(), Seite::Einfuegen);
    EinfuegeSeiteWidget *p = f->einfuegeTexte()->seite();
    QVERIFY(p && p->isVisible());
    // Twenty fields, each empty slot showing LeererText.
    QCOMPARE(p->textFelder(), 20);
    QCOMPARE(p->textFeld(0)->text(), EinfuegeSeite::LeererText());

    // Typing marks the page; the preview follows the pattern at once.
    p->textFeld(1)->selectAll();
    QTest::keyClicks(p->textFeld(1), QStringLiteral("Zwei"));
    p->musterFeld()->selectAll();
    QTest::keyClicks(p->musterFeld(), QStringLiteral("yyyy"));
    // The preview formats the fixed clock with the typed pattern at once: "yyyy" gives "2006".
    QCOMPARE(p->vorschau()->text(), QStringLiteral("2006"));
    QCOMPARE(int(f->seiten()->wechsel().extraTag()), 6);

    // Leaving asks; Ja saves through the save question.
    m_u->dlg.antworte(Antwort::Ja);
    m_u->dlg.antworte(Antwort::OK);
    f->Umschalten(Seite::Text);
    QCOMPARE(f->seiteaktuell(), Seite::Text);
    QCOMPARE(m_u->dlg.fragen().value(0).zeilen.value(0), QStringLiteral("Einstellungen wurden verändert und nicht gespeichert."));
    QCOMPARE(m_u->dlg.fragen().value(1).zeilen.value(0), QStringLiteral("Einstellungen speichern?"));
    SettingsStore &s = store();
    QCOMPARE(s.read(kTexte, QStringLiteral("Recent02"), QString()), QStringLiteral("Zwei"));
    // The untouched field is saved as LeererText itself.
    QCOMPARE(s.read(kTexte, QStringLiteral("Recent01"), QString()), EinfuegeSeite::LeererText());
    QCOMPARE(s.read(kOpt, QStringLiteral("ErgänzungDatum"), QString()), QStringLiteral("yyyy"));
    // The menu shows the saved text.
    QMenu *m = f->einfuegeTexte()->menue();
    emit m->aboutToShow();
    bool gefunden = false;
    for (QAction *a : m->actions())
        gefunden = gefunden || a->text().startsWith(QStringLiteral("2. >Zwei<"));
    QVERIFY(gefunden);
}

void TestTexteFenster::seiteVerlassenAbbrechenBleibt()
{
    auto f = neu();
    f->befehle().ausfuehren(QStringLiteral("mnuEinfuegenBearbeiten"));
    EinfuegeSeiteWidget *p = f->einfuegeTexte()->seite();
    QTest::keyClicks(p->textFeld(0), QStringLiteral("x"));
    const QString getippt = p->textFeld(0)->text();

    // Abbrechen keeps the page and the typed text.
    m_u->dlg.antworte(Antwort::Abbrechen);
    f->Umschalten(Seite::Text);
    QCOMPARE(f->seiteaktuell(), Seite::Einfuegen);
    QCOMPARE(p->textFeld(0)->text(), getippt);

    // Undo brings the loaded state back (green), redo the edit again.
    p->findChild<QPushButton *>(QStringLiteral("Undo"))->click();
    QCOMPARE(p->textFeld(0)->text(), EinfuegeSeite::LeererText());
    p->findChild<QPushButton *>(QStringLiteral("Redo"))->click();
    QCOMPARE(p->textFeld(0)->text(), getippt);

    // Nein leaves the page without saving, so the store still returns the default "nichts".
    m_u->dlg.antworte(Antwort::Nein);
    f->Umschalten(Seite::Text);
    QCOMPARE(f->seiteaktuell(), Seite::Text);
    QCOMPARE(store().read(kTexte, QStringLiteral("Recent01"), QStringLiteral("nichts")), QStringLiteral("nichts"));
}

// ---------------------------------------------------------------- search line

void TestTexteFenster::suchleisteErsetztAdresszeile()
{
    auto f = neu();
    Suchleiste *l = f->suche()->leiste();
    RichTextBox *t = f->Text1();
    t->setText(QStringLiteral("eins zwei drei"));
    t->setSelStart(5);
    t->setSelLength(4);
    // Ctrl+F3 with "zwei" selected (start 5, length 4) shows the search line in place of the
    // address line, prefilled with the selection.
    tasteLoslassen(t, Qt::Key_F3, Qt::ControlModifier);
    QVERIFY(l->isVisible());
    QVERIFY(!f->Eingabefeld()->isVisible());
    QCOMPARE(l->text(Suchleiste::Suche), QStringLiteral("zwei"));
    QCOMPARE(l->text(Suchleiste::Ersetze), QStringLiteral("?"));
    QVERIFY(!l->ersetzenGezeigt());

    // Other pages have no search line; page 1 brings it back.
    f->Umschalten(Seite::Fehler);
    QVERIFY(!l->isVisible());
    f->Umschalten(Seite::Text);
    QVERIFY(l->isVisible());

    // The close glyph: left = the address line again, right = replace half.
    klick(l->aus(Suchleiste::Suche), Qt::RightButton);
    QVERIFY(l->ersetzenGezeigt());
    QCOMPARE(store().read(kOpt, QStringLiteral("SucheErsetzeLeiste"), QString()), QStringLiteral("1"));
    klick(l->aus(Suchleiste::Suche));
    QVERIFY(!l->isVisible());
    QVERIFY(f->Eingabefeld()->isVisible());
}

void TestTexteFenster::sucheVonTrefferZuTreffer()
{
    auto f = neu();
    Suchleiste *l = f->suche()->leiste();
    RichTextBox *t = f->Text1();
    // Matches at 0, 7 and 14; the caret stands at 5.
    t->setText(QStringLiteral("abc xx\nabc yy\nabc"));
    f->befehle().ausfuehren(QStringLiteral("mnuSuchen"));
    l->setText(Suchleiste::Suche, QStringLiteral("abc"));
    t->setFocus();
    t->setSelStart(5);

    QList<int> gefunden;
    for (int i = 0; i < 3; ++i) {
        // Releasing Return in the search field runs the next search.
        QTest::keyRelease(l->feld(Suchleiste::Suche), Qt::Key_Return);
        gefunden << t->SelStart();
        QCOMPARE(t->SelLength(), 3);
    }
    QCOMPARE(gefunden, (QList<int>{7, 14, 0}));
    // Enter keeps the focus in the search field: a further Enter never
    // overwrites the selected match.
    QVERIFY(l->feld(Suchleiste::Suche)->hasFocus());
    // Sent to whatever has the focus, which is the search field, so the text stays unchanged.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(t->Text(), QStringLiteral("abc xx\nabc yy\nabc"));
    QCOMPARE(l->zeilenLabel()->text(), QString());
    QVERIFY(!l->zeilenLabel()->isVisible());

    // Back at 7: the wrap question; Nein starts again from the top.
    m_u->dlg.antworte(Antwort::Nein);
    klick(l->label(Suchleiste::Suche));
    QCOMPARE(m_u->dlg.fragen().size(), 1);
    QCOMPARE(m_u->dlg.letzteFrage().zeilen.value(4), QStringLiteral("Der Such-Durchlauf ist wieder am Ausgangspunkt."));
    QCOMPARE(t->SelStart(), 0);
    QCOMPARE(t->SelLength(), 0);
    // From 0, the match at 0 itself comes first, then 7 with the label "in Zeile 2".
    klick(l->label(Suchleiste::Suche));
    QCOMPARE(t->SelStart(), 0);
    QCOMPARE(t->SelLength(), 3);
    klick(l->label(Suchleiste::Suche));
    QCOMPARE(t->SelStart(), 7);
    QCOMPARE(l->zeilenLabel()->text(), QStringLiteral("in Zeile 2"));
    // The word is remembered first in list 4.
    QCOMPARE(Recent_einlesen(store(), QStringLiteral("Recent_Suche")).value(0), QStringLiteral("abc"));
}

void TestTexteFenster::groszKleinZaehlt()
{
    auto f = neu();
    Suchleiste *l = f->suche()->leiste();
    RichTextBox *t = f->Text1();
    t->setText(QStringLiteral("Abc Abc"));
    f->befehle().ausfuehren(QStringLiteral("mnuSuchen"));
    l->setText(Suchleiste::Suche, QStringLiteral("abc"));
    // "abc" does not match "Abc" with the default case setting, so the first click asks at once.
    m_u->dlg.antworte(Antwort::Abbrechen);
    klick(l->label(Suchleiste::Suche));
    QCOMPARE(m_u->dlg.fragen().size(), 1);
    // Abbrechen: the caret stays at the end.
    QCOMPARE(t->SelStart(), 7);
}

void TestTexteFenster::ersetzeZyklus()
{
    // The stored flag shows the replace half as soon as the search line opens.
    store().write(kOpt, QStringLiteral("SucheErsetzeLeiste"), QStringLiteral("1"));
    auto f = neu();
    Suchleiste *l = f->suche()->leiste();
    RichTextBox *t = f->Text1();
    t->setText(QStringLiteral("rot und rot"));
    t->setSelStart(0);
    f->befehle().ausfuehren(QStringLiteral("mnuSuchen"));
    QVERIFY(l->ersetzenGezeigt());
    l->setText(Suchleiste::Suche, QStringLiteral("rot"));
    l->setText(Suchleiste::Ersetze, QStringLiteral("blau"));
    t->setFocus();

    // The first click only selects "rot". The second replaces it and keeps "blau" selected. The
    // third skips to the next "rot" at 9, after "blau und ".
    klick(l->label(Suchleiste::Ersetze));
    QCOMPARE(t->SelText(), QStringLiteral("rot"));
    QCOMPARE(t->SelStart(), 0);
    klick(l->label(Suchleiste::Ersetze));
    QCOMPARE(t->Text(), QStringLiteral("blau und rot"));
    QCOMPARE(t->SelText(), QStringLiteral("blau"));
    klick(l->label(Suchleiste::Ersetze));
    QCOMPARE(t->SelStart(), 9);
    // Return released in the replace field replaces the selected match.
    QTest::keyRelease(l->feld(Suchleiste::Ersetze), Qt::Key_Return);
    QCOMPARE(t->Text(), QStringLiteral("blau und blau"));
    QCOMPARE(Recent_einlesen(store(), QStringLiteral("Recent_Ersetze")).value(0), QStringLiteral("blau"));
}

void TestTexteFenster::gemerkteWorteImDropdown()
{
    {
        SettingsStore &s = store();
        // Stored newest first, so the drop-down lists "zwei" before "eins", then the two fixed
        // rows.
        s.write(QStringLiteral("Recent_Suche"), QStringLiteral("Recent01"), QStringLiteral("zwei"));
        s.write(QStringLiteral("Recent_Suche"), QStringLiteral("Recent02"), QStringLiteral("eins"));
    }
    auto f = neu();
    Suchleiste *l = f->suche()->leiste();
    RichTextBox *t = f->Text1();
    t->setText(QStringLiteral("eins zwei"));
    f->befehle().ausfuehren(QStringLiteral("mnuSuchen"));
    t->setFocus();
    klick(l->pfeil(Suchleiste::Suche));
    QListWidget *d = l->dropdown(Suchleiste::Suche);
    QVERIFY(d && d->isVisible());
    QStringList zeilen;
    for (int i = 0; i < d->count(); ++i)
        zeilen << d->item(i)->text();
    QCOMPARE(zeilen, (QStringList{QStringLiteral("zwei"), QStringLiteral("eins"), QStringLiteral("Öffnen-Liste..."),
                                  QStringLiteral("[Abbrechen]")}));
    // A word searches at once and closes the drop-down.
    emit l->zeileGewaehlt(Suchleiste::Suche, QStringLiteral("eins"));
    QCOMPARE(t->SelStart(), 0);
    QCOMPARE(t->SelText(), QStringLiteral("eins"));
    QVERIFY(!d->isVisible());
    QCOMPARE(Recent_einlesen(store(), QStringLiteral("Recent_Suche")),
             (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
    // "[Abbrechen]" only closes.
    klick(l->pfeil(Suchleiste::Suche));
    // Picking "[Abbrechen]" closes the drop-down and leaves the selection as it was.
    emit l->zeileGewaehlt(Suchleiste::Suche, QStringLiteral("[Abbrechen]"));
    QVERIFY(!d->isVisible());
    QCOMPARE(t->SelText(), QStringLiteral("eins"));
}

// ---------------------------------------------------------------- side panel

void TestTexteFenster::textPlusAnsEnde()
{
    auto f = neu();
    RichTextBox *t = f->Text1();
    t->setText(QStringLiteral("Notiz"));
    // Shows the second box, whose command panel must be visible for the labels below.
    f->seiten()->umschaltenZweitfenster(1);
    RichTextBox *c = f->seiten()->text1c();
    c->setText(QStringLiteral("Zwischen"));
    QVERIFY(f->einfuegeTexte()->panelBefehle()->isVisible());
    // Ctrl+F12 in the box appends its content to the note and empties the box.
    tasteLoslassen(c, Qt::Key_F12, Qt::ControlModifier);
    // The box goes in as RTF: its last paragraph mark comes along.
    QVERIFY(t->Text().startsWith(QStringLiteral("Notiz\n\nZwischen")));
    QVERIFY(c->Text().isEmpty());

    // " [F3] Quelle" goes into the shown box.
    c->setFocus();
    klick(f->einfuegeTexte()->panelBefehle()->findChild<QLabel *>(QStringLiteral("Label15.Quelle")));
    QVERIFY(c->Text().contains(QStringLiteral("Quelle: ")));
    QVERIFY(!t->Text().contains(QStringLiteral("Quelle: ")));

    // " [F2] Einf.+" pastes into the box as well, never into the note.
    QMimeData ablage;
    ablage.setText(QStringLiteral("Kopiertes"));
    // Replaces the clipboard with local data, so the paste uses known text.
    f->einfuegen()->setZwischenablageQuelle([&ablage] { return &ablage; });
    klick(f->einfuegeTexte()->panelBefehle()->findChild<QLabel *>(QStringLiteral("Label15.Einfuegen")));
    QVERIFY(c->Text().contains(QStringLiteral("Kopiertes")));
    QVERIFY(!t->Text().contains(QStringLiteral("Kopiertes")));
}

KM_GUI_TEST_MAIN(TestTexteFenster)
#include "tst_textefenster.moc"
