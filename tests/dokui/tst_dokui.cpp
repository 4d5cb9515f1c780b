// The document side of the main window, headless: loading, typing, saving
// and a failed save as the window shows them (lamp, labels, lists).

#include "testmain.h"
#include "form1umgebung.h"

#include "app/befehlstabelle.h"
#include "app/ui/mainwindow.h"
#include "app/ui/menueleiste.h"
#include "app/seitenwechsel.h"
#include "app/ui/seiten.h"
#include "documents/aenderung.h"
#include "documents/dateisystem.h"
#include "documents/ui/dokumentcontroller.h"
#include "app/seitenwechsel.h"
#include "lists/ui/dialogoeffnenliste.h"
#include "platform/richtext/richtextbox.h"
#include "settings/settingsstore.h"

#include <QAction>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QLineEdit>
#include <QTabBar>
#include <QTextEdit>

using namespace km;

namespace {

// The real file system whose writes fail as on a full disk.
class VollePlatte : public Dateisystem
{
public:
    // Ignores path and data, reports failure and fills the error from errno 28; a save through it
    // therefore never changes the document's file, as speicherfehlerBleibtVeraendert checks.
    bool tempSchreiben(const QString &, const QByteArray &, QString &, DateiFehler &f) override
    {
        f = DateiFehlerAusErrno(28);
        return false;
    }
};

// Returns the whole file, or an empty array when the file cannot be opened, so a missing file and
// an empty file look the same.
QByteArray lesen(const QString &pfad)
{
    QFile d(pfad);
    return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
}

} // namespace

// Each slot runs in its own environment from init(); cleanup() checks only for unused dialog
// answers, so the tests that care about unexpected messages check m_u->unerwartet themselves.
class TestDokui : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void ladenIstUnveraendert_data();
    void ladenIstUnveraendert();
    void tippenMachtRot();
    void speichernSchreibtUndVermerkt();
    void speicherfehlerBleibtVeraendert();
    void beendenMitFehlschlagBleibtOffen();
    void zeichenzahlImTakt();
    void listenBeimStartUndMerken();
    void listenFolgenAenderungen_data();
    void listenFolgenAenderungen();
    void ordnerMerkenAufDerWebseite();
    void symbolleistenwortSpeichert();
    void dateimenueAusDerTabelle();
    void sicherungskopieMenue();
    void zwischenraumNachEinerMinute();
    void escBrichtLadenAb_data();
    void escBrichtLadenAb();
    void enterInDerAdresszeileLaedt();
    void ladenZeigtDieTextseite_data();
    void ladenZeigtDieTextseite();
    void sicherungskopieMenueLaedt_data();
    void sicherungskopieMenueLaedt();
    void zwischenraumNachLadefehler_data();
    void zwischenraumNachLadefehler();
    void neuImDokumentenordner();
    void startargumentWirdAbsolut();

private:
    std::unique_ptr<Form1> neu();
    QString datei(const QString &name, const QByteArray &inhalt);
    DokumentController &dok(Form1 &f) { return *f.dokumente(); }

    std::unique_ptr<test::Form1Umgebung> m_u;
};

void TestDokui::init()
{
    m_u = std::make_unique<test::Form1Umgebung>(test::Form1Umgebung::Verborgen | test::Form1Umgebung::UnerwartetSammeln);
}

void TestDokui::cleanup()
{
    QCOMPARE(m_u->dlg.offeneAntworten(), 0);
    m_u.reset();
}

std::unique_ptr<Form1> TestDokui::neu()
{
    auto f = m_u->form(QString(), true);
    f->starten();
    // Questions asked while the window starts are forgotten, so letzteFrage() and fragen() reflect
    // only the test's own actions.
    m_u->fragenVergessen();
    return f;
}

QString TestDokui::datei(const QString &name, const QByteArray &inhalt)
{
    // Writes the file into the environment's folder and returns its path, which the tests then
    // load and compare with buch().
    return m_u->datei(name, inhalt);
}

void TestDokui::ladenIstUnveraendert_data()
{
    QTest::addColumn<QString>("quelle");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("rtf") << QStringLiteral("brief.rtf") << QStringLiteral("Hallo Welt");
    QTest::newRow("text") << QStringLiteral("notiz.txt") << QStringLiteral("Zeile eins");
    // The third row exists only when shared RTF test data is available; its empty expected text
    // skips the content check.
    const QString fremd = km::test::sharedTestData(QStringLiteral("rtf"));
    if (!fremd.isEmpty())
        QTest::newRow("libreoffice") << fremd + QStringLiteral("/lo-brief.rtf") << QString();
}

void TestDokui::ladenIstUnveraendert()
{
    QFETCH(QString, quelle);
    QFETCH(QString, erwartet);
    QString pfad = quelle;
    // The two local rows write a file with known contents first; any other source, like the shared
    // file, is loaded by the path as it stands.
    if (quelle == QLatin1String("brief.rtf"))
        pfad = datei(quelle, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 Hallo Welt\\par}");
    else if (quelle == QLatin1String("notiz.txt"))
        pfad = datei(quelle, "Zeile eins\nZeile zwei\n");
    auto f = neu();
    f->Dateiladen(pfad);
    QCOMPARE(f->buch(), pfad);
    // Loading must count as no change: neither the text flag nor the change tracker is set, and
    // the lamp is not red.
    QVERIFY(!f->text1veraendert());
    QVERIFY(!dok(*f).aenderung().veraendert());
    QVERIFY(dok(*f).lampe() != QLatin1String("ICONLEDROT"));
    QVERIFY(!f->Text1()->toPlainText().isEmpty());
    if (!erwartet.isEmpty())
        QVERIFY(f->Text1()->toPlainText().contains(erwartet));
    QCOMPARE(m_u->unerwartet, QStringList());
}

void TestDokui::tippenMachtRot()
{
    const QString pfad = datei(QStringLiteral("brief.rtf"), "{\\rtf1\\ansi Hallo\\par}");
    auto f = neu();
    f->Dateiladen(pfad);
    f->Text1()->moveCursor(QTextCursor::End);
    // A single key press is enough to mark the document changed and turn the lamp to "ICONLEDROT".
    QTest::keyClick(f->Text1(), Qt::Key_X);
    QVERIFY(f->text1veraendert());
    QVERIFY(dok(*f).aenderung().veraendert());
    QCOMPARE(dok(*f).lampe(), QStringLiteral("ICONLEDROT"));
}

void TestDokui::speichernSchreibtUndVermerkt()
{
    const QString pfad = datei(QStringLiteral("brief.rtf"), "{\\rtf1\\ansi Hallo\\par}");
    auto f = neu();
    f->Dateiladen(pfad);
    f->Text1()->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->Text1(), QStringLiteral("Zusatz"));
    m_u->uhr.weiter(120);
    // The queued OK answers the save question that the command asks.
    m_u->dlg.antworte(Antwort::OK); // "Speichern?"
    QVERIFY(dok(*f).ausfuehren(QStringLiteral("mnuSpeichern")));
    QVERIFY2(m_u->unerwartet.isEmpty(), qPrintable(m_u->unerwartet.join(QLatin1Char('|'))));
    QVERIFY(lesen(pfad).contains("Zusatz"));
    QVERIFY(!f->text1veraendert());
    QVERIFY(dok(*f).lampe() != QLatin1String("ICONLEDROT"));
    QVERIFY(dok(*f).speicherLabelWidget()->text().startsWith(QStringLiteral("Gespeichert: ")));
    // The recent list, its menu and the memo list know the file.
    QCOMPARE(f->store().read(QStringLiteral("Recent_Liste"), QStringLiteral("Recent01")), pfad);
    // Entries of list 3 carry the full path as their data and show a number followed by the file
    // name.
    const QList<QAction *> zuletzt = dok(*f).listenEintraege(3);
    QCOMPARE(zuletzt.size(), 1);
    QCOMPARE(zuletzt.at(0)->data().toString(), pfad);
    QCOMPARE(zuletzt.at(0)->text(), QStringLiteral("1. brief.rtf"));
    // right above the file menu's one "Öffnen-Liste..."
    const QList<QAction *> datei = f->dateiMenue()->actions();
    // The recent entry sits directly above the single "Öffnen-Liste..." entry in the file menu.
    QCOMPARE(datei.at(datei.indexOf(zuletzt.at(0)) + 1), f->menueleiste()->aktion(QStringLiteral("mnuOeffnenListe")));
    // The memo file exists and names the saved path.
    QVERIFY(!f->merkdatei().isEmpty());
    QVERIFY(QString::fromUtf8(lesen(f->merkdatei())).contains(pfad));
    // The menu entry runs the same command.

}

void TestDokui::speicherfehlerBleibtVeraendert()
{
    const QByteArray alt = "{\\rtf1\\ansi Hallo\\par}";
    const QString pfad = datei(QStringLiteral("brief.rtf"), alt);
    auto f = neu();
    // Set before loading so that the save below goes through the failing file system; the test
    // clears it again before platte is destroyed.
    VollePlatte platte;
    dok(*f).setDateisystem(&platte);
    f->Dateiladen(pfad);
    f->Text1()->moveCursor(QTextCursor::End);
    QTest::keyClick(f->Text1(), Qt::Key_X);
    m_u->dlg.antworte(Antwort::OK); // "Speichern?"
    // The return value is not checked, since this save is meant to fail.
    dok(*f).ausfuehren(QStringLiteral("mnuSpeichern"));
    QVERIFY(f->text1veraendert());
    QVERIFY(dok(*f).aenderung().veraendert());
    QCOMPARE(dok(*f).lampe(), QStringLiteral("ICONLEDROT"));
    // The file still holds its old bytes, so a failed save leaves the original untouched.
    QCOMPARE(lesen(pfad), alt);
    // The error lamp must be on; if it is not, the message lists what was collected.
    QVERIFY2(f->fehlerLampeAn(), qPrintable(m_u->unerwartet.join(QLatin1Char('|'))));
    dok(*f).setDateisystem(nullptr);
}

void TestDokui::beendenMitFehlschlagBleibtOffen()
{
    const QString pfad = datei(QStringLiteral("brief.rtf"), "{\\rtf1\\ansi Hallo\\par}");
    auto f = neu();
    VollePlatte platte;
    dok(*f).setDateisystem(&platte);
    f->Dateiladen(pfad);
    QTest::keyClick(f->Text1(), Qt::Key_X);
    // Two answers for the two questions of closing: Ja to saving first, then OK to the save
    // question itself.
    m_u->dlg.antworte(Antwort::Ja); // "Vor dem Verlassen speichern?"
    m_u->dlg.antworte(Antwort::OK); // "Speichern?"
    // The save fails: closing would lose the typing, so the window stays.
    QVERIFY(!f->beenden());
    QVERIFY(f->text1veraendert());
    // With the real file system back, the messages from the failed attempt are cleared and the
    // same two answers are queued again, so this time beenden() saves and returns true.
    dok(*f).setDateisystem(nullptr);
    m_u->unerwartet.clear();
    m_u->dlg.antworte(Antwort::Ja);
    m_u->dlg.antworte(Antwort::OK);
    QVERIFY2(f->beenden(), qPrintable(m_u->unerwartet.join(QLatin1Char('|'))));
    // The typed x follows "Hallo" in the saved file.
    QVERIFY2(lesen(pfad).contains("Hallox"), lesen(pfad).constData());
    QVERIFY(!f->text1veraendert());
}

void TestDokui::zeichenzahlImTakt()
{
    auto f = neu();
    QTest::keyClicks(f->Text1(), QStringLiteral("abc"));
    m_u->uhr.weiter(1);
    // The character label is only updated by the tick: three typed characters give "3 Zeichen",
    // and the clock panel has text after the tick.
    dok(*f).timer1Tick();
    QCOMPARE(dok(*f).zeichenLabelWidget()->text(), QStringLiteral("3 Zeichen"));
    QVERIFY(!f->statusPanel(QStringLiteral("UHR"))->text().isEmpty());
}

void TestDokui::listenBeimStartUndMerken()
{
    // The "&" in the name checks that the menu text escapes it.
    const QString pfad = datei(QStringLiteral("A&B.rtf"), "{\\rtf1\\ansi Hallo\\par}");
    {
        SettingsStore s(m_u->store.file());
        s.write(QStringLiteral("Recent_Liste"), QStringLiteral("Recent01"), pfad);
        s.write(QStringLiteral("Recent_Liste"), QStringLiteral("Recent02"), m_u->dir.filePath(QStringLiteral("weg.rtf")));
    }
    auto f = neu();
    const QList<QAction *> zuletzt = dok(*f).listenEintraege(3);
    QCOMPARE(zuletzt.size(), 2);
    // "&" is no mnemonic; a missing file is greyed out.
    QCOMPARE(zuletzt.at(0)->text(), QStringLiteral("1. A&&B.rtf"));
    QVERIFY(zuletzt.at(0)->isEnabled());
    QVERIFY(!zuletzt.at(1)->isEnabled());
    // Triggering the first entry loads its file.
    zuletzt.at(0)->trigger();
    QCOMPARE(f->buch(), pfad);

    // Before anything is remembered, list 2 holds only "Öffnen-Liste...".
    QCOMPARE(dok(*f).listenEintraege(2).size(), 1); // only "Öffnen-Liste..."
    // "Datei merken" adds the current document to list 2 at the first place.
    f->menueEintrag(QStringLiteral("Datei merken"))->trigger();
    const QList<QAction *> gemerkt = dok(*f).listenEintraege(2);
    QCOMPARE(gemerkt.size(), 2);
    QCOMPARE(gemerkt.at(0)->data().toString(), pfad);
}

// The file menu's lists follow every change at once: "Ordner merken", the
// open-list dialog's "Übernehmen" (list 3 with the file tabs), and changes
// made elsewhere when the file menu opens.
void TestDokui::listenFolgenAenderungen_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<int>("liste");
    QTest::newRow("Ordner merken: Ordner-Liste") << "merken" << 1;
    QTest::newRow("Übernehmen: Ordner-Liste") << "uebernehmen" << 1;
    QTest::newRow("Übernehmen: Dateien-Liste") << "uebernehmen" << 2;
    QTest::newRow("Übernehmen: zuletzt geöffnet und Reiter") << "uebernehmen" << 3;
    QTest::newRow("Datei-Menü öffnet: Ordner-Liste") << "oeffnen" << 1;
    QTest::newRow("Datei-Menü öffnet: Dateien-Liste") << "oeffnen" << 2;
}

void TestDokui::listenFolgenAenderungen()
{
    QFETCH(QString, weg);
    QFETCH(int, liste);
    // Maps list numbers 1 to 3 onto their sections in the store.
    const QString abschnitt = QStringList{"Recent_Ordner", "Recent_Dateien", "Recent_Liste"}.at(liste - 1);
    const QString eins = datei(QStringLiteral("a/eins.rtf"), "{\\rtf1\\ansi 1\\par}");
    const QString zwei = datei(QStringLiteral("b/zwei.rtf"), "{\\rtf1\\ansi 2\\par}");
    // The folder list stores the absolute folder with a trailing slash, the other lists store the
    // file path; e.g. ".../a/eins.rtf" gives ".../a/" for list 1.
    auto eintrag = [liste](const QString &pfad) { return liste == 1 ? QFileInfo(pfad).absolutePath() + u'/' : pfad; };
    // Seeded before the window is created, so the menu shows it from the start.
    m_u->store.write(abschnitt, QStringLiteral("Recent01"), eintrag(eins));
    auto f = neu();
    // Collects the paths of the entries; entries with no data, such as "Öffnen-Liste...", are left
    // out.
    auto eintraege = [&] {
        QStringList l;
        for (QAction *a : dok(*f).listenEintraege(liste))
            if (!a->data().toString().isEmpty())
                l << a->data().toString();
        return l;
    };
    QCOMPARE(eintraege(), QStringList{eintrag(eins)});
    // For list 3 the first file tab shows the same path as its tooltip.
    if (liste == 3)
        QCOMPARE(f->seiten()->dateiReiter()->tabToolTip(0), eins);

    if (weg == QLatin1String("merken")) {
        // The input field names a file in folder b; "Ordner merken" remembers that file's folder,
        // confirms with one line and puts the new folder first.
        f->Eingabefeld_setzen(zwei);
        m_u->dlg.antworte(Antwort::OK);
        QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuOrdnerMerken")));
        QCOMPARE(m_u->dlg.letzteFrage().zeilen, QStringList{QStringLiteral("Ordner gemerkt.")});
        QCOMPARE(eintraege(), (QStringList{eintrag(zwei), eintrag(eins)}));
    } else if (weg == QLatin1String("uebernehmen")) {
        // The dialog removes every entry and applies; the menu list is empty right after
        // uebernehmen(), with no menu refresh.
        DialogOeffnenListe *d = DialogOeffnenListe::holen(f->store(), f.get());
        d->starten(abschnitt, QString(), QString());
        d->alleEntfernen();
        d->uebernehmen();
        QCOMPARE(eintraege(), QStringList());
        if (liste == 3) {
            QCoreApplication::processEvents(); // the tabs follow the menu in one pass
            // No file tab may still point to the removed file.
            for (int i = 0; i < f->seiten()->dateiReiter()->count(); ++i)
                QVERIFY(f->seiten()->dateiReiter()->tabToolTip(i) != eins);
        }
    } else {
        // Another window (or a second copy of the program) wrote the list.
        m_u->store.write(abschnitt, QStringLiteral("Recent01"), eintrag(zwei));
        m_u->store.write(abschnitt, QStringLiteral("Recent02"), eintrag(eins));
        // Opening the file menu reads the lists again, so the order written behind the window's
        // back shows at once.
        emit f->dateiMenue()->aboutToShow();
        QCOMPARE(eintraege(), (QStringList{eintrag(zwei), eintrag(eins)}));
    }
}

// On the web page "Ordner merken" remembers no folder of a web address.
void TestDokui::ordnerMerkenAufDerWebseite()
{
    auto f = neu();
    f->setSeiteaktuell(Seite::Web);
    // A web address in the input field has no folder to remember.
    f->Eingabefeld_setzen(QStringLiteral("https://www.example.org/seite/index.html"));
    m_u->dlg.antworte(Antwort::OK);
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuOrdnerMerken")));
    // Two message lines explain that nothing was remembered, and the folder section stays empty.
    QCOMPARE(m_u->dlg.letzteFrage().zeilen,
             (QStringList{QStringLiteral("Kein Ordner, Internetseite"),
                          QStringLiteral("Nicht gefunden. Erst speichern oder eine Datei öffnen.")}));
    QVERIFY(m_u->store.list(QStringLiteral("Recent_Ordner")).isEmpty());
}

void TestDokui::symbolleistenwortSpeichert()
{
    const QString pfad = datei(QStringLiteral("notiz.rtf"), "{\\rtf1\\ansi Notiz\\par}");
    auto f = neu();
    // Both toolbar words are visible before anything is loaded.
    QVERIFY(f->befehle().sichtbar(QStringLiteral("Speichern")));
    QVERIFY(f->befehle().sichtbar(QStringLiteral("Neu")));
    f->Dateiladen(pfad);
    f->Text1()->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->Text1(), QStringLiteral("Knopf"));
    m_u->uhr.weiter(120);
    m_u->dlg.antworte(Antwort::OK); // "Speichern?"
    // buttonClick() returns the word it ran; the save through the toolbar must then write the
    // typed text.
    QCOMPARE(f->befehle().buttonClick(QStringLiteral("Speichern")), QStringLiteral("Speichern"));
    QVERIFY2(m_u->unerwartet.isEmpty(), qPrintable(m_u->unerwartet.join(QLatin1Char('|'))));
    QVERIFY(lesen(pfad).contains("Knopf"));
    QVERIFY(!f->text1veraendert());
}

// The document entries are rows of the window's one table: each shows once,
// keys sit on those entries only, and menu entry, key and toolbar word run
// the same handler.
void TestDokui::dateimenueAusDerTabelle()
{
    auto f = neu();
    QMenu *menue = f->dateiMenue();
    QVERIFY(menue);
    QStringList texte;
    int mitStrgS = 0;
    // Counts Ctrl+S over every action in the window, not just the file menu, so a second entry
    // with the same key would be caught.
    for (QAction *a : f->findChildren<QAction *>()) {
        if (a->shortcut() == QKeySequence(QStringLiteral("Ctrl+S")))
            ++mitStrgS;
    }
    // Only visible, non-separator entries count; each listed text must appear exactly once.
    for (QAction *a : menue->actions())
        if (a->isVisible() && !a->isSeparator())
            texte << a->text();
    QCOMPARE(mitStrgS, 1);
    for (const char *eintrag : {"&Neu", "Ö&ffnen...", "Öffnen im Zweitfenster...", "Sicherungskopie", "Speichern &unter...",
                                "Auslagern...", "Ordner-Liste", "Dateien-Liste", "Datei merken", "Ordner merken",
                                "Merk-Liste als Datei öffnen", "Öffnen-Liste..."})
        QCOMPARE(texte.count(QString::fromUtf8(eintrag)), 1);
    // Only the save entry contains "&Speichern"; "Speichern &unter..." has its ampersand elsewhere
    // and does not match.
    QCOMPARE(texte.filter(QStringLiteral("&Speichern")).size(), 1);

    // The menu entry saves like the toolbar word.
    const QString pfad = datei(QStringLiteral("brief.rtf"), "{\\rtf1\\ansi Hallo\\par}");
    f->Dateiladen(pfad);
    f->Text1()->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->Text1(), QStringLiteral("Menue"));
    m_u->uhr.weiter(120);
    m_u->dlg.antworte(Antwort::OK); // "Speichern?"
    // The menu's save entry runs the same save as the toolbar word.
    f->menueleiste()->aktion(QStringLiteral("mnuSpeichern"))->trigger();
    QVERIFY(lesen(pfad).contains("Menue"));
    QVERIFY(!f->text1veraendert());
}

void TestDokui::sicherungskopieMenue()
{
    const QString pfad = datei(QStringLiteral("brief.rtf"), "{\\rtf1\\ansi Version eins\\par}");
    auto f = neu();
    f->Dateiladen(pfad);
    Menueleiste &leiste = *f->menueleiste();
    // The file menu is refreshed before the entries' enabled states are read.
    leiste.menueAktualisieren(QStringLiteral("mnuDatei"));
    QAction *minuten = leiste.aktion(QStringLiteral("mnuSicherungskopieX(0)"));
    QVERIFY(minuten);
    QVERIFY(leiste.aktion(QStringLiteral("mnuSicherungskopie"))->isVisible());
    // The minutes slot is disabled until a copy exists, while X(3) is already enabled.
    QVERIFY(!minuten->isEnabled()); // no copy yet
    QVERIFY(leiste.aktion(QStringLiteral("mnuSicherungskopieX(3)"))->isEnabled()); // the folder

    // Saving twice within minutes puts the previous version into the minutes slot.
    f->Text1()->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->Text1(), QStringLiteral(" zwei"));
    m_u->uhr.weiter(60);
    m_u->dlg.antworte(Antwort::OK); // "Speichern?"
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuSpeichern")));
    leiste.menueAktualisieren(QStringLiteral("mnuDatei"));
    // After one save the minutes entry is enabled and its text differs from the bare
    // "Sicherungskopie Minuten".
    QVERIFY(minuten->isEnabled());
    QVERIFY2(minuten->text() != QStringLiteral("Sicherungskopie Minuten"), qPrintable(minuten->text()));
    // The slot file beside the document holds the version from before the save.
    const QString slot = QFileInfo(pfad).absolutePath() + QStringLiteral("/Sicherungskopie3_von brief.rtf");
    QVERIFY(lesen(slot).contains("Version eins"));
    QVERIFY2(m_u->unerwartet.isEmpty(), qPrintable(m_u->unerwartet.join(QLatin1Char('|'))));
}

void TestDokui::zwischenraumNachEinerMinute()
{
    auto f = neu();
    // The pad's file is removed so that the existence checks below see only what this test makes
    // it write.
    QVERIFY(!f->zwischenraumDatei().isEmpty());
    QFile::remove(f->zwischenraumDatei());
    RichTextBox *notiz = f->seiten()->text1c();
    QTest::keyClicks(notiz, QStringLiteral("Notiz am Rand"));
    // After 59 ticks the pad is still unwritten.
    for (int s = 0; s < 59; ++s) {
        m_u->uhr.weiter(1);
        dok(*f).timer1Tick();
    }
    QVERIFY(!QFile::exists(f->zwischenraumDatei()));
    // Two more ticks, 61 seconds in all, write the pad file with the typed note and set the flag.
    for (int s = 0; s < 2; ++s) {
        m_u->uhr.weiter(1);
        dok(*f).timer1Tick();
    }
    QVERIFY(QFile::exists(f->zwischenraumDatei()));
    QVERIFY(lesen(f->zwischenraumDatei()).contains("Notiz am Rand"));
    QVERIFY(f->backupwarschonZRaum());
}

void TestDokui::escBrichtLadenAb_data()
{
    QTest::addColumn<bool>("veraendert");
    QTest::newRow("unverändert") << false;
    QTest::newRow("verändert") << true;
}

// Esc during a large load: the previous document, Buch and the changed
// state stay exactly as they were, and the status bar says so.
void TestDokui::escBrichtLadenAb()
{
    QFETCH(bool, veraendert);
    const QString alt = datei(QStringLiteral("alt.rtf"), "{\\rtf1\\ansi Der alte Text\\par}");
    // The RTF is built up to past 2 MiB so the load runs long enough for the progress bar to pass
    // 50.
    QByteArray gross = "{\\rtf1\\ansi ";
    while (gross.size() < 2 * 1024 * 1024)
        gross += "Viel Text in einem gro\\'dfen Dokument.\\par\n";
    gross += "}";
    const QString neuPfad = datei(QStringLiteral("gross.rtf"), gross);
    auto f = neu();
    f->Dateiladen(alt);
    if (veraendert) {
        f->Text1()->moveCursor(QTextCursor::End);
        QTest::keyClick(f->Text1(), Qt::Key_X);
        // With unsaved changes loading asks twice: Nein to saving first, then OK to the warning
        // that the changes are lost.
        m_u->dlg.antworte(Antwort::Nein);  // save first? no
        m_u->dlg.antworte(Antwort::OK);    // changes are lost: go on
    }
    const QString textVorher = f->Text1()->toPlainText();
    bool escGedrueckt = false;
    // Esc is pressed once, at the first progress value above 50; the lambda uses f and
    // escGedrueckt by reference, and the connection goes away with the progress bar when f is
    // destroyed.
    connect(f->findChild<QProgressBar *>(QStringLiteral("Fortschrittsanzeige")), &QProgressBar::valueChanged, this,
            [&](int wert) {
                // past 50 the new document is being read
                if (wert > 50 && !escGedrueckt) {
                    escGedrueckt = true;
                    QTest::keyPress(f->Text1(), Qt::Key_Escape);
                }
            });
    f->Dateiladen(neuPfad);
    // The abort leaves everything as before: Buch, the text, both change flags and the lamp, with
    // the status bar message and the progress bar hidden.
    QVERIFY(escGedrueckt);
    QCOMPARE(f->buch(), alt);
    QCOMPARE(f->Text1()->toPlainText(), textVorher);
    QCOMPARE(f->text1veraendert(), veraendert);
    QCOMPARE(dok(*f).aenderung().veraendert(), veraendert);
    QCOMPARE(f->statusBar()->currentMessage(), QStringLiteral("Laden abgebrochen"));
    QVERIFY(!f->fortschrittSichtbar());
    QCOMPARE(dok(*f).lampe() == QLatin1String("ICONLEDROT"), veraendert);
    // Typing afterwards counts as before.
    QTest::keyClick(f->Text1(), Qt::Key_Y);
    QVERIFY(f->text1veraendert());
}


void TestDokui::enterInDerAdresszeileLaedt()
{
    const QString a = datei(QStringLiteral("a.rtf"), "{\\rtf1\\ansi Erste\\par}");
    const QString b = datei(QStringLiteral("b.txt"), "Zweite Datei\n");
    auto f = neu();
    f->Dateiladen(a);
    f->Text1()->moveCursor(QTextCursor::End);
    QTest::keyClick(f->Text1(), Qt::Key_X);
    QVERIFY(f->text1veraendert());

    // Abbrechen at the save question: nothing is loaded, the line shows Buch again.
    f->Eingabefeld()->setText(QStringLiteral("\"file://") + b + QLatin1Char('"'));
    // Abbrechen at the save question loads nothing and puts Buch back into the input field.
    m_u->dlg.antworte(Antwort::Abbrechen);
    QTest::keyClick(f->Eingabefeld(), Qt::Key_Return);
    QCOMPARE(f->buch(), a);
    QVERIFY(f->text1veraendert());
    QCOMPARE(f->Eingabefeld()->text(), a);

    // Nein and OK to the loss warning: the named file is loaded, quotes
    // and "file://" removed; the question came once.
    f->Eingabefeld()->setText(QStringLiteral("\"file://") + b + QLatin1Char('"'));
    // Nein to saving and OK to the loss warning; the loaded file starts out unchanged, and no
    // extra question was collected.
    m_u->dlg.antworte(Antwort::Nein);
    m_u->dlg.antworte(Antwort::OK);
    QTest::keyClick(f->Eingabefeld(), Qt::Key_Return);
    QCOMPARE(f->buch(), b);
    QVERIFY(f->Text1()->toPlainText().contains(QStringLiteral("Zweite Datei")));
    QVERIFY(!f->text1veraendert());
    QCOMPARE(m_u->unerwartet, QStringList());
}

// A document loaded while the code, help, error, undo or backup page is
// shown appears on the text page; the copy view is hidden.
void TestDokui::ladenZeigtDieTextseite_data()
{
    QTest::addColumn<int>("seite");
    QTest::addColumn<bool>("zwischenraum");
    QTest::newRow("Code") << int(Seite::Code) << false;
    QTest::newRow("Hilfe") << int(Seite::Hilfe) << false;
    QTest::newRow("Fehlermeldungen") << int(Seite::Fehler) << false;
    QTest::newRow("Undo") << int(Seite::Undo) << false;
    QTest::newRow("Backup") << int(Seite::Backup) << false;
    QTest::newRow("Code, Zwischenraum offen") << int(Seite::Code) << true;
    QTest::newRow("Hilfe, Zwischenraum offen") << int(Seite::Hilfe) << true;
}

void TestDokui::ladenZeigtDieTextseite()
{
    QFETCH(int, seite);
    QFETCH(bool, zwischenraum);
    const QString pfad = datei(QStringLiteral("brief.rtf"), "{\\rtf1\\ansi Hallo Welt\\par}");
    auto f = neu();
    // Two rows open the scratch pad first, to check that loading keeps it shown.
    if (zwischenraum)
        f->seiten()->zweitfensterToggle(zweitfenster::Notiz);
    f->Umschalten(Seite(seite));
    QCOMPARE(int(f->seiteaktuell()), seite);
    f->Dateiladen(pfad);
    QCOMPARE(f->buch(), pfad);
    // Whatever page was shown before, the load ends on the text page with the other views hidden;
    // the panel keeps its earlier visibility.
    QCOMPARE(f->seiteaktuell(), Seite::Text);
    QVERIFY(f->Text1()->isVisibleTo(f.get()));
    QVERIFY(!f->seiten()->text1b()->isVisibleTo(f.get()));
    QVERIFY(!f->seiten()->hilfe()->isVisibleTo(f.get()));
    QCOMPARE(f->seiten()->panel()->isVisibleTo(f->seiten()), zwischenraum);
    QCOMPARE(m_u->unerwartet, QStringList());
}

// "autom. Backup  Datei.bak" opens the Backup page with the snapshot as
// RTF; a rolling copy is loaded like any file.
void TestDokui::sicherungskopieMenueLaedt_data()
{
    QTest::addColumn<QString>("eintrag");
    QTest::newRow("autom. Backup") << QStringLiteral("mnuSicherungskopieX(5)");
    QTest::newRow("Sicherungskopie Minuten") << QStringLiteral("mnuSicherungskopieX(0)");
}

void TestDokui::sicherungskopieMenueLaedt()
{
    QFETCH(QString, eintrag);
    const QString pfad = datei(QStringLiteral("brief.rtf"), "{\\rtf1\\ansi Version eins\\par}");
    auto f = neu();
    f->Dateiladen(pfad);
    f->Text1()->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->Text1(), QStringLiteral(" zwei"));
    // After one save both the "~.bak" snapshot and the rolling minutes copy exist, so both menu
    // entries are enabled.
    m_u->uhr.weiter(60);
    m_u->dlg.antworte(Antwort::OK); // "Speichern?"
    QVERIFY(f->befehle().ausfuehren(QStringLiteral("mnuSpeichern")));
    QVERIFY(QFile::exists(pfad + QStringLiteral("~.bak")));
    const QString slot = QFileInfo(pfad).absolutePath() + QStringLiteral("/Sicherungskopie3_von brief.rtf");
    QVERIFY(QFile::exists(slot));
    f->menueleiste()->menueAktualisieren(QStringLiteral("mnuDatei"));
    QVERIFY(f->menueleiste()->aktion(eintrag)->isEnabled());
    f->menueleiste()->aktion(eintrag)->trigger();
    // The entry's view shows no raw RTF.
    QVERIFY(!f->seiten()->text1d()->toPlainText().contains(QStringLiteral("\\rtf")));
    // X(5) keeps Buch and shows the saved state on the Backup page, while X(0) loads the older
    // copy as the document, unchanged.
    if (eintrag.endsWith(QLatin1String("(5)"))) {
        QCOMPARE(int(f->seiteaktuell()), int(Seite::Backup));
        QCOMPARE(f->buch(), pfad);
        const QString backup = f->seiten()->text1b()->toPlainText();
        QVERIFY2(backup.contains(QStringLiteral("Version eins zwei")), qPrintable(backup));
        QVERIFY(!backup.contains(QStringLiteral("\\rtf")));
    } else {
        QCOMPARE(int(f->seiteaktuell()), int(Seite::Text));
        QCOMPARE(f->buch(), slot);
        QCOMPARE(f->Text1()->toPlainText().trimmed(), QStringLiteral("Version eins"));
        QVERIFY(!f->text1veraendert());
    }
    QCOMPARE(m_u->unerwartet, QStringList());
}

// The stored scratch pad that could not be read is never replaced, also
// when the user types into the empty pad: the typed text goes to a file
// beside it. (A link to /proc/self/mem stands for a file that cannot be
// read; it cannot be made unreadable otherwise for root.)
void TestDokui::zwischenraumNachLadefehler_data()
{
    QTest::addColumn<bool>("beimBeenden");
    QTest::newRow("nach einer Minute") << false;
    QTest::newRow("beim Beenden") << true;
}

void TestDokui::zwischenraumNachLadefehler()
{
    QFETCH(bool, beimBeenden);
    auto f = neu();
    // Removes the pad file and every "*_Ersatz *" file; it runs before the test and again at its
    // end.
    const QString datei = f->zwischenraumDatei();
    const QString ordner = QFileInfo(datei).absolutePath();
    auto aufraeumen = [&] {
        QFile::remove(datei);
        for (const QString &n : QDir(ordner).entryList({QStringLiteral("*_Ersatz *")}, QDir::Files))
            QFile::remove(ordner + QLatin1Char('/') + n);
    };
    aufraeumen();
    // The pad file becomes a symbolic link to /proc/self/mem.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), datei));
    // Opening the pad meets the read error; the error text names an "_Ersatz " file and the pad
    // starts empty.
    f->seiten()->zweitfensterToggle(zweitfenster::Notiz);
    QVERIFY2(f->FehlermeldungEN().contains(QStringLiteral("_Ersatz ")), qPrintable(f->FehlermeldungEN()));
    RichTextBox *notiz = f->seiten()->text1c();
    QVERIFY(notiz->document()->isEmpty());
    QTest::keyClicks(notiz, QStringLiteral("Nach dem Ladefehler getippt"));
    if (beimBeenden) {
        // The row for closing saves through notizSpeichern(); the other row lets 61 ticks pass.
        QVERIFY(f->seiten()->notizSpeichern(datei));
    } else {
        for (int s = 0; s < 61; ++s) {
            m_u->uhr.weiter(1);
            dok(*f).timer1Tick();
        }
    }
    // The link is not replaced; exactly one replacement file holds the typed text.
    QVERIFY(QFileInfo(datei).isSymLink());
    const QStringList ersatz = QDir(ordner).entryList({QStringLiteral("Kritzmappe3_Zwischenraum_Ersatz *.rtf")}, QDir::Files);
    QCOMPARE(ersatz.size(), 1);
    QVERIFY(lesen(ordner + QLatin1Char('/') + ersatz.first()).contains("Nach dem Ladefehler getippt"));
    aufraeumen();
}

// "Neu" names the document in the desktop's documents folder (XDG user
// folders: "Dokumente" on a German desktop).
void TestDokui::neuImDokumentenordner()
{
    // The test's own home gets a user-dirs.dirs that points the documents folder at "Dokumente",
    // and that folder is created.
    const QString home = QDir::homePath();
    QDir().mkpath(home + QStringLiteral("/.config"));
    QFile dirs(home + QStringLiteral("/.config/user-dirs.dirs"));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    dirs.close();
    QVERIFY(QDir().mkpath(home + QStringLiteral("/Dokumente")));
    auto f = neu();
    // The test mode of the standard paths leaves the user folders out; the
    // home is this test's own.
    QStandardPaths::setTestModeEnabled(false);
    const bool ok = f->befehle().ausfuehren(QStringLiteral("mnuNeu"));
    // Test mode is switched on again before the check, so a failing command does not leave it off
    // for later tests.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(ok);
    const QString buch = f->buch();
    // The config file is removed before the comparison, so a failed comparison leaves no file
    // behind.
    dirs.remove();
    // The first new document is named "~Neu1.rtf" in that folder.
    QCOMPARE(buch, home + QStringLiteral("/Dokumente/~Neu1.rtf"));
}

// A file named on the command line with a relative path is loaded from the
// folder the program was started in.
void TestDokui::startargumentWirdAbsolut()
{
    const QString vorher = QDir::currentPath();
    // The working directory is changed only while the window is created and is then restored; the
    // relative argument must already be absolute at that point.
    QDir::setCurrent(m_u->dir.path());
    auto f = m_u->form(QStringLiteral("unter/brief.rtf"));
    QDir::setCurrent(vorher);
    QCOMPARE(f->startargument(), m_u->dir.path() + QStringLiteral("/unter/brief.rtf"));
}

KM_GUI_TEST_MAIN(TestDokui)
#include "tst_dokui.moc"
