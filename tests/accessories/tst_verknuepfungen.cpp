// Shortcuts as desktop entries: the text of program and document entries
// (escaped so that no name adds a line or an argument), the program symbol
// toggles with their questions and check marks, the applications-list
// entry and the document symbol flow.

#include "testmain.h"
#include "form1umgebung.h"

#include "accessories/verknuepfungen.h"
#include "app/programmeintrag.h"
#include "base/pfade.h"
#include "platform/desktopeintrag.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>

using namespace km;

namespace {

// Returns the whole file decoded as UTF-8, or an empty string when it cannot be opened, so a
// missing shortcut makes the contains checks fail.
QString lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Creates the parent folders and a small RTF file at pfad, then returns the path so it can be
// passed straight into the call under test.
QString anlegen(const QString &pfad)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly))
        f.write("{\\rtf1 x}");
    return pfad;
}

// Bundles scripted dialogs, a recording shell, and two lists that collect the sound names and
// error texts passed to SymbolDienste.
struct Umgebung
{
    ScriptedDialoge dlg;
    test::ShellProtokoll shell;
    QStringList toene;
    QStringList fehler;
    // The callbacks capture this, so an Umgebung must stay at the address where it was built and
    // must not be copied or moved.
    SymbolDienste dienste{dlg, shell, [this](const QString &t) { toene << t; }, [this](const QString &z) { fehler << z; }};
    Umgebung()
    {
        // Any dialog question without a queued answer fails the running test.
        dlg.setUnerwartetHandler([](const QString &t) { QTest::qFail(qPrintable(t), __FILE__, __LINE__); });
    }
};

} // namespace

class TestVerknuepfungen : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts without shortcut folders left over from an earlier test, so the existence
    // checks reflect only the current test.
    void init()
    {
        for (const char *o : {"Desktop", "Startup", "StartMenu", "Favorites"})
            QDir(SymbolOrdner(QString::fromLatin1(o))).removeRecursively();
    }

    // Desktop maps under the home folder, Startup to autostart, StartMenu to the same applications
    // folder as Programs, and Recent to no folder. The home folder lies inside the test's own
    // home.
    void ordner()
    {
        QCOMPARE(SymbolOrdner(QStringLiteral("Desktop")), QDir::homePath() + QStringLiteral("/Desktop/"));
        QVERIFY(SymbolOrdner(QStringLiteral("Startup")).endsWith(QStringLiteral("/autostart/")));
        QVERIFY(SymbolOrdner(QStringLiteral("Programs")).endsWith(QStringLiteral("/applications/")));
        QCOMPARE(SymbolOrdner(QStringLiteral("StartMenu")), SymbolOrdner(QStringLiteral("Programs")));
        QCOMPARE(SymbolOrdner(QStringLiteral("Recent")), QString());
        QVERIFY(SymbolOrdner(QStringLiteral("Desktop")).startsWith(test::homeDir()));
    }

    // Brief.rtf in Texte on the desktop: Brief.rtf.desktop, working folder
    // Texte with "/", opened by xdg-open.
    void dokumentEintrag()
    {
        const QString doc = anlegen(test::homeDir() + QStringLiteral("/Texte/Brief.rtf"));
        const Ergebnis<QString> r = Symbolerstellen_in(doc, QStringLiteral("Desktop"));
        QVERIFY(r.ok());
        QCOMPARE(*r, QDir::homePath() + QStringLiteral("/Desktop/Brief.rtf.desktop"));
        const QString text = lesen(*r);
        QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\nType=Application\n")));
        QVERIFY(text.contains(QStringLiteral("\nName=Brief.rtf\n")));
        QVERIFY(text.contains(QStringLiteral("\nExec=xdg-open ") + doc + QLatin1Char('\n')));
        QVERIFY(text.contains(QStringLiteral("\nPath=") + test::homeDir() + QStringLiteral("/Texte/\n")));
        QVERIFY(text.contains(QStringLiteral("\nIcon=") + QMimeDatabase().mimeTypeForFile(doc).iconName() + QLatin1Char('\n')));
        // An empty document or an empty place yields an empty path as the result value.
        QVERIFY(Symbolerstellen_in(QString(), QStringLiteral("Desktop"))->isEmpty());
        QVERIFY(Symbolerstellen_in(doc, QString())->isEmpty());
    }

    // Each name tries to break the desktop entry: a newline that would start an Exec key, quotes,
    // shell substitutions, field codes, backslashes, a carriage return and a tab.
    void boeseNamen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Zeilenumbruch mit Schlüssel") << QStringLiteral("a\nExec=rm -rf ~.rtf");
        QTest::newRow("Anführungszeichen") << QStringLiteral("Brief \"neu\" x.rtf");
        QTest::newRow("Dollar und Backtick") << QStringLiteral("$(id) `id` $HOME.rtf");
        QTest::newRow("Rückstriche und Prozent") << QStringLiteral("a\\\\b %f %u.rtf");
        QTest::newRow("Wagenrücklauf und Tab") << QStringLiteral("a\rb\tc.rtf");
    }
    // The name stays one value and one argument: no extra line, no extra word.
    void boeseNamen()
    {
        QFETCH(QString, name);
        const QString doc = anlegen(test::homeDir() + QStringLiteral("/Texte/") + name);
        const Ergebnis<QString> r = Symbolerstellen_in(doc, QStringLiteral("Desktop"));
        QVERIFY(r.ok());
        QVERIFY(QFileInfo::exists(*r));
        // Splitting on newlines and keeping the text before the first '=' must give exactly the
        // nine expected keys in order.
        const QStringList zeilen = lesen(*r).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList schluessel;
        for (const QString &z : zeilen)
            schluessel << z.section(QLatin1Char('='), 0, 0);
        QCOMPARE(schluessel, (QStringList{QStringLiteral("[Desktop Entry]"), QStringLiteral("Type"), QStringLiteral("Version"),
                                          QStringLiteral("Name"), QStringLiteral("Comment"), QStringLiteral("Exec"),
                                          QStringLiteral("Path"), QStringLiteral("Icon"), QStringLiteral("Terminal")}));
        // Parsing Exec back with /nie as the file argument must give exactly three words:
        // xdg-open, the unchanged document path, and /nie.
        QCOMPARE(desktopExecZerlegen(desktopExecLesen(*r), QStringLiteral("/nie")),
                 (QStringList{QStringLiteral("xdg-open"), doc, QStringLiteral("/nie")}));
    }

    void programmEintrag()
    {
        // The program entry carries the product name, starts the running executable in the program
        // folder, and points at an icon file that exists.
        const DesktopEintrag e = ProgrammDesktopEintrag();
        QCOMPARE(e.name, QStringLiteral("Kritzmappe3"));
        QCOMPARE(e.programm, QCoreApplication::applicationFilePath());
        QCOMPARE(e.arbeitsordner, Programmordner());
        QVERIFY(QFileInfo::exists(e.symbol));
        QCOMPARE(ProgrammEintragName(), QStringLiteral("Kritzmappe3.desktop"));
    }

    // Desktop symbol: Ja writes (again over the old one), Nein to the
    // trash; the check mark follows the file.
    void programmSymbolUmschalten()
    {
        Umgebung u;
        // Place 1 is the desktop and place 2 is autostart, as the expected paths show.
        const QString pfad = ProgrammSymbolPfad(1);
        QCOMPARE(pfad, QDir::homePath() + QStringLiteral("/Desktop/Kritzmappe3.desktop"));
        QVERIFY(!ProgrammSymbolVorhanden(1));
        u.dlg.antworte(Antwort::Ja);
        ProgrammSymbolUmschalten(u.dienste, 1);
        // The question for a missing symbol lists the path, the finding, and what Ja and Nein do.
        // Abbrechen, tried below, leaves the file as it is.
        QCOMPARE(u.dlg.letzteFrage().zeilen,
                 (QStringList{pfad, QString(), QStringLiteral("Das Programm-Symbol (Icon) wurde NICHT auf dem Bildschirm (Desktop) gefunden."),
                              QString(), QStringLiteral("Ja = Symbol erstellen"), QString(), QStringLiteral("Nein = Symbol entfernen")}));
        QCOMPARE(u.dlg.letzteFrage().knoepfe, Knoepfe::JaNeinAbbrechen);
        QVERIFY(ProgrammSymbolVorhanden(1));
        QVERIFY(lesen(pfad).contains(QStringLiteral("Name=Kritzmappe3\n")));
        // Shrinking the file to three bytes lets the next Ja prove that it is written again over
        // the old one.
        QFile::resize(pfad, 3);
        u.dlg.antworte(Antwort::Ja);
        ProgrammSymbolUmschalten(u.dienste, 1);
        QCOMPARE(u.dlg.letzteFrage().zeilen.at(2), QStringLiteral("Das Programm-Symbol (Icon) wurde dem Bildschirm (Desktop) gefunden."));
        QVERIFY(QFileInfo(pfad).size() > 3);
        u.dlg.antworte(Antwort::Abbrechen);
        ProgrammSymbolUmschalten(u.dienste, 1);
        QVERIFY(ProgrammSymbolVorhanden(1));
        u.dlg.antworte(Antwort::Nein);
        ProgrammSymbolUmschalten(u.dienste, 1);
        QVERIFY(!ProgrammSymbolVorhanden(1));
        // The two creations play blubb and the removal plays papierkorb. The cancelled round plays
        // nothing.
        QCOMPARE(u.toene, (QStringList{QStringLiteral("blubb"), QStringLiteral("blubb"), QStringLiteral("papierkorb")}));
        QVERIFY(u.fehler.isEmpty());
        // Autostart: the entry lands in ~/.config/autostart.
        u.dlg.antworte(Antwort::Ja);
        ProgrammSymbolUmschalten(u.dienste, 2);
        QVERIFY(ProgrammSymbolPfad(2).endsWith(QStringLiteral("/autostart/Kritzmappe3.desktop")));
        QVERIFY(ProgrammSymbolVorhanden(2));
    }

    void programmeintrag()
    {
        Umgebung u;
        // EintragDienste takes only the dialogs and the two recorders; no shell is passed.
        EintragDienste d{u.dlg, [&u](const QString &t) { u.toene << t; }, [&u](const QString &z) { u.fehler << z; }};
        const QString ordner = Sonderordner(QStringLiteral("Programs"));
        QDir(ordner).removeRecursively();
        // Missing: asked, written.
        u.dlg.antworte(Antwort::OK);
        // In a forced check with no entry, the single question ends with Programm merken?, and OK
        // writes the entry.
        ProgrammeintragPruefen(d, true);
        QCOMPARE(u.dlg.letzteFrage().zeilen.last(), QStringLiteral("Programm merken?"));
        QVERIFY(QFileInfo::exists(ordner + QStringLiteral("Kritzmappe3.desktop")));
        // Kept in a sub-folder: at shutdown nothing is asked.
        QDir().mkpath(ordner + QStringLiteral("Buero"));
        QVERIFY(QFile::rename(ordner + QStringLiteral("Kritzmappe3.desktop"), ordner + QStringLiteral("Buero/Kritzmappe3.desktop")));
        // This unforced check queues no answer, so any question here would fail the test through
        // the unexpected handler.
        ProgrammeintragPruefen(d, false);
        // Forced: found, and deleted on OK.
        u.dlg.antworte(Antwort::OK);
        // The forced check finds the entry in the subfolder, and OK deletes it.
        ProgrammeintragPruefen(d, true);
        QCOMPARE(u.dlg.letzteFrage().zeilen,
                 (QStringList{QStringLiteral("Dieser Eintrag wurde gefunden: "), ordner + QStringLiteral("Buero/Kritzmappe3.desktop"), QString(),
                              QStringLiteral("Diesen Merk-Eintrag in der Start-Programme-Liste löschen?")}));
        QVERIFY(!QFileInfo::exists(ordner + QStringLiteral("Buero/Kritzmappe3.desktop")));
        // The sound is blubb for writing and loeschen for deleting.
        QCOMPARE(u.toene, (QStringList{QStringLiteral("blubb"), QStringLiteral("loeschen")}));
        QCOMPARE(u.dlg.offeneAntworten(), 0);
    }

    void dokumentSymbol()
    {
        Umgebung u;
        const QString doc = anlegen(test::homeDir() + QStringLiteral("/Texte/Brief.rtf"));
        // Place 5 is the Favorites folder, as the expected path and window title show.
        const QString pfad = SymbolOrdner(QStringLiteral("Favorites")) + QStringLiteral("Brief.rtf.desktop");
        // Create, then decline to look at it.
        u.dlg.antworte(Antwort::OK);
        u.dlg.antworte(Antwort::Abbrechen);
        DokumentSymbol(u.dienste, doc, 5);
        QList<Frage> f = u.dlg.fragen();
        QCOMPARE(f.first().titel, QStringLiteral("Symbol in Favoriten  (Browser-Lesezeichen) - Kritzmappe3"));
        QCOMPARE(f.first().zeilen.at(2), QStringLiteral("Eine Verknüpfung mit dem Datei-Namen erstellen?"));
        QCOMPARE(f.last().zeilen, QStringList{QStringLiteral("Verknüpfungsdatei im Ordner einsehen?")});
        QVERIFY(QFileInfo::exists(pfad));
        QVERIFY(u.shell.gezeigt.isEmpty());
        // There: removal into the trash; the document stays.
        u.dlg.leeren();
        u.dlg.antworte(Antwort::OK);
        DokumentSymbol(u.dienste, doc, 5);
        QCOMPARE(u.dlg.letzteFrage().zeilen.at(2), QStringLiteral("Verknüpfungs-Symboldatei gefunden."));
        QCOMPARE(u.dlg.letzteFrage().zeilen.last(), QStringLiteral("(Datei bleibt unberührt)"));
        QVERIFY(!QFileInfo::exists(pfad));
        QVERIFY(QFileInfo::exists(doc));
        // A missing document: the note, OK shows the folder.
        u.dlg.leeren();
        u.dlg.antworte(Antwort::OK);
        // For place 1 with a document that does not exist, OK reveals the desktop folder.
        DokumentSymbol(u.dienste, doc + QStringLiteral("x"), 1);
        QCOMPARE(u.dlg.letzteFrage().zeilen.at(2), QStringLiteral("Datei nicht gefunden."));
        QCOMPARE(u.shell.gezeigt, QStringList{SymbolOrdner(QStringLiteral("Desktop"))});
        // The recent-documents place has no counterpart: nothing happens.
        u.dlg.leeren();
        // Place 4 asks nothing. Since no answer is queued, any question would fail the test.
        DokumentSymbol(u.dienste, doc, 4);
        QVERIFY(u.dlg.fragen().isEmpty());
        // The sounds are unchanged from the first two rounds, so neither the missing-document
        // round nor place 4 played one.
        QCOMPARE(u.toene, (QStringList{QStringLiteral("blubb"), QStringLiteral("loeschen")}));
    }
};

KM_GUI_TEST_MAIN(TestVerknuepfungen)
#include "tst_verknuepfungen.moc"
