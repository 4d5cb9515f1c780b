// The operations of the two-folder file manager with scripted answers:
// copy into an empty folder, name clashes answered Ja and Nein, undo and
// redo, move and back, rename patterns, protected targets, the trash.

#include "testmain.h"

#include "base/uhr.h"
#include "baum.h"
#include "filemanager/dateinamen.h"
#include "filemanager/kopierer.h"
#include "filemanager/markierung.h"
#include "filemanager/ordnerliste.h"
#include "platform/dialogeskript.h"
#include "settings/settingsstore.h"

#include <QStandardPaths>
#include <QTemporaryDir>

using namespace km;
using km::test::datei;
using km::test::inhalt;
using km::test::namen;

namespace {

// A file step whose trash call always fails with a fixed message. It lets the delete test check
// that the file stays and that the step's own text reaches the error box.
class OhnePapierkorb : public Dateischritt
{
public:
    // Leaves the path alone, fills fehler and returns false on every call.
    bool papierkorb(const QString &, QString &fehler) override
    {
        fehler = QStringLiteral("Kein Papierkorb verfügbar, nichts gelöscht");
        return false;
    }
};

// Answers from the script; while the first question is open another
// program puts a file into the target folder.
class DazwischenDialoge : public ScriptedDialoge
{
public:
    QString neuerPfad;
    // Before passing the question on to the script, creates the file at neuerPfad once.
    // std::exchange empties the member, so later questions create nothing. The file therefore
    // appears after the copier has taken its pane snapshot but before it acts on the answer.
    Antwort frage(const Frage &f) override
    {
        if (!neuerPfad.isEmpty())
            km::test::datei(std::exchange(neuerPfad, QString()), "von einem anderen Programm");
        return ScriptedDialoge::frage(f);
    }
};

// Builds a pane as the copier receives it: the folder, its filter, the row names as OrdnerEinlesen
// lists them at this moment, and the marked names. The rows are a snapshot, so files created or
// removed later are not reflected in zeilen.
Bereich bereich(const QString &ordner, const QStringList &markiert, const QString &filter = QStringLiteral("*.*"))
{
    Bereich b;
    b.ordner = ordner;
    b.filter = filter;
    for (const Dateizeile &z : OrdnerEinlesen(ordner, filter).zeilen)
        b.zeilen << z.name;
    b.markiert = markiert;
    return b;
}

// Returns a pointer into s.zeilen for the first row with exactly this name, or nullptr. The
// pointer is only usable while s exists.
const Zeilenmarke *zeile(const Bereichsbild &s, const QString &name)
{
    for (const Zeilenmarke &z : s.zeilen)
        if (z.name == name)
            return &z;
    return nullptr;
}

// Joins the question lines with newlines so a whole dialog can be compared as one string. Empty
// entries in zeilen become runs of newlines, as in the expected texts below.
QString text(const Frage &f)
{
    return f.zeilen.join(QLatin1Char('\n'));
}

} // namespace

// Each slot works on two real folders, eins and zwei, inside a fresh temporary directory. The
// copier reaches dialogs, clock, settings store and file step only through the references it
// receives. The fixed clock makes the dated names and marker timestamps below predictable.
class TestKopierer : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init before every test function, so each test starts with empty folders and
    // empty undo and redo lists. The copier is created last because it is handed the other
    // members.
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        m_eins = m_dir->path() + QStringLiteral("/eins/");
        m_zwei = m_dir->path() + QStringLiteral("/zwei/");
        QDir().mkpath(m_eins);
        QDir().mkpath(m_zwei);
        m_store.reset(new SettingsStore(m_dir->path() + QStringLiteral("/e.sqlite")));
        m_dialoge.reset(new DazwischenDialoge);
        // A question with no scripted answer fails the running test with its text instead of
        // waiting for input.
        m_dialoge->setUnerwartetHandler([](const QString &t) { QTest::qFail(qPrintable(t), __FILE__, __LINE__); });
        m_schritt.reset(new Dateischritt);
        m_kopierer.reset(new Kopierer({*m_dialoge, m_uhr, *m_store, *m_schritt}));
    }

    void kopierenInLeerenOrdner()
    {
        datei(m_eins + "a.txt", "aaaa", 1300000000);
        datei(m_eins + "b.txt", "bb", 1300000100);
        m_dialoge->antworte(Antwort::OK);
        // Kopieren with 1 as the acting pane: a.txt and b.txt are marked in eins, and nothing is
        // marked in zwei.
        const Vorgangsergebnis e = m_kopierer->dateiVorgang(Kopieren, 1, bereich(m_eins, {"a.txt", "b.txt"}), bereich(m_zwei, {}));
        const Frage f = m_dialoge->letzteFrage();
        QCOMPARE(f.titel, QStringLiteral("Kritzmappe3 - Datei(en) kopieren?"));
        // 6 Bytes is 4 + 2 from the two sources. The megabyte figure uses a decimal comma and
        // rounds to 0,0.
        QCOMPARE(text(f), QStringLiteral("2 Datei(en)     0,0 MB (6 Bytes)\n0 Dateinamen im Ziel schon vorhanden\n\n\n"
                                         "Zielname:\n1: a.txt\n2: b.txt\n\n\nDatei(en) kopieren?"));
        QCOMPARE(f.knoepfe, Knoepfe::OKAbbrechen);
        QCOMPARE(f.vorgabe, 1);
        QCOMPARE(namen(m_zwei), QStringList({"a.txt", "b.txt"}));
        QCOMPARE(inhalt(m_zwei + "a.txt"), QByteArray("aaaa"));
        // The copy keeps the source's modification time, not the time of copying.
        QCOMPARE(km::test::mtime(m_zwei + "b.txt"), qint64(1300000100));
        QCOMPARE(namen(m_eins), QStringList({"a.txt", "b.txt"}));
        QVERIFY(e.fehlerBox.isEmpty());
        QCOMPARE(e.klang, QStringLiteral("blubb"));
        // Focus goes to pane 2, the pane that received the files. Pane 2 is re-read with its
        // filter, and the copies are marked there.
        QCOMPARE(e.fokus, 2);
        QVERIFY(e.seite2.neuEinlesen);
        QCOMPARE(e.seite2.filter, QStringLiteral("*.*"));
        QCOMPARE(zeile(e.seite2, "a.txt")->symbol, QStringLiteral("ICONKOPIERER"));
        QVERIFY(zeile(e.seite2, "a.txt")->markiert);
        // The source rows in pane 1 get the same symbol as the copies.
        QCOMPARE(zeile(e.seite1, "b.txt")->symbol, QStringLiteral("ICONKOPIERER"));
        QCOMPARE(m_kopierer->undoListe().size(), 1);
        QCOMPARE(m_kopierer->undoListe().first().funktion, 1);
        // The marker record: ten fields, stored first in its list.
        const QStringList felder = e.markierung.split(QLatin1Char('|'));
        QCOMPARE(felder.size(), 10);
        // Field 0 combines the clock time with the question text. Field 2 holds the source paths
        // and field 5 the target paths, both in pfadliste form.
        QCOMPARE(felder[0], QStringLiteral("2024-05-01 10:00:00 Mi Datei(en) kopieren?"));
        QCOMPARE(felder[2], Kopierer::pfadliste({m_eins + "a.txt", m_eins + "b.txt"}));
        QCOMPARE(felder[5], Kopierer::pfadliste({m_zwei + "a.txt", m_zwei + "b.txt"}));
        QCOMPARE(felder.mid(7), QStringList({"1", "1", ""}));
        // The record is also stored in the settings store as the first recent entry.
        QCOMPARE(m_store->read("Recent_MarkierungAB", "Recent01"), e.markierung);

        // Applied later: the sources marked in pane 1, the copies in pane 2.
        QCOMPARE(MarkierungenSammeln(*m_store), QStringList{e.markierung});
        QVERIFY(MarkierungsBeschriftung(1, e.markierung).startsWith(QStringLiteral("1. Markierungen: 2024-05-01 10:00:00 Mi Datei(en) kopieren?   eins <> zwei\t")));
        datei(m_zwei + "c.txt", "c");
        // The panes are passed in a different order, and pane 2 has an extra c.txt. Marking
        // matches by name: both sources are marked in pane 1, and pane 2 follows its own row order
        // a, c, b as true, false, true, because c.txt is not in the record.
        const MarkierungsBild bild = MarkierungAnwenden(MarkierungLesen(e.markierung), {"b.txt", "a.txt"}, {"a.txt", "c.txt", "b.txt"});
        QCOMPARE(bild.markiert1, QList<bool>({true, true}));
        QCOMPARE(bild.markiert2, QList<bool>({true, false, true}));
        QCOMPARE(bild.fokus, 1);
    }

    void markierungEinesVerschiebensAusPane2()
    {
        datei(m_zwei + "x.txt", "x");
        m_dialoge->antworte(Antwort::OK);
        // Move from pane 2 into pane 1, so the moved file now lives in eins.
        const Vorgangsergebnis e = m_kopierer->dateiVorgang(Verschieben, 2, bereich(m_eins, {}), bereich(m_zwei, {"x.txt"}));
        const Markierung m = MarkierungLesen(e.markierung);
        // The record stores paths per pane, not per source and target. liste1 therefore holds the
        // new location in eins, and applying the record marks x.txt in pane 1.
        QCOMPARE(m.liste1, QStringList{m_eins + "x.txt"}); // exchanged: pane 1's side
        const MarkierungsBild bild = MarkierungAnwenden(m, {"x.txt"}, {});
        QCOMPARE(bild.markiert1, QList<bool>({true}));
        QCOMPARE(bild.fokus, 1);
    }

    // Each row gives the names already in the target and the name the incoming copy must get when
    // Ja is answered.
    void namenskonfliktJa_data()
    {
        QTest::addColumn<QStringList>("imZiel");
        QTest::addColumn<QString>("kopie");
        QTest::newRow("first number") << QStringList{"a.txt"} << "a Kopie (1).txt";
        QTest::newRow("next free number") << QStringList{"a.txt", "a Kopie (1).txt"} << "a Kopie (2).txt";
        // Clash detection ignores letter case: A.TXT blocks a.txt. The copy still takes the
        // source's spelling plus the number.
        QTest::newRow("other letter case") << QStringList{"A.TXT"} << "a Kopie (1).txt";
    }
    // With Ja, the incoming copy gets the next free "Kopie (n)" number, and every file already in
    // the target keeps its content.
    void namenskonfliktJa()
    {
        QFETCH(QStringList, imZiel);
        QFETCH(QString, kopie);
        datei(m_eins + "a.txt", "neu");
        for (const QString &n : imZiel)
            datei(m_zwei + n, "alt " + n.toUtf8());
        m_dialoge->antworte(Antwort::Ja);
        m_kopierer->dateiVorgang(Kopieren, 1, bereich(m_eins, {"a.txt"}), bereich(m_zwei, {}));
        const Frage f = m_dialoge->letzteFrage();
        QCOMPARE(f.knoepfe, Knoepfe::JaNeinAbbrechen);
        QVERIFY(text(f).contains(QStringLiteral("1 Dateinamen im Ziel schon vorhanden\n\n\nDieser Dateiname ist im Ziel schon vorhanden:\n1: a.txt")));
        // The dated name offered for the Nein choice comes from the fixed test clock.
        QVERIFY(text(f).endsWith(QStringLiteral("Ja = Die Kopie umbenennen mit ''Kopie (x)''    (empfohlen)\n\n"
                                                "Nein = Die vorh. Datei umbenennen ''2024-05-01 Mi.10.00.00'' (Ersetze)")));
        QCOMPARE(inhalt(m_zwei + kopie), QByteArray("neu"));
        for (const QString &n : imZiel)
            QCOMPARE(inhalt(m_zwei + n), "alt " + n.toUtf8());
    }

    // With Nein, the existing target file is renamed with a date stamp before its extension, and
    // the copy takes the original name.
    void namenskonfliktNeinUndZurueck()
    {
        datei(m_eins + "a.txt", "neu", 1400000000);
        datei(m_zwei + "a.txt", "alt", 1300000000);
        m_dialoge->antworte(Antwort::Nein);
        const Vorgangsergebnis e = m_kopierer->dateiVorgang(Kopieren, 1, bereich(m_eins, {"a.txt"}), bereich(m_zwei, {}));
        const QString datiert = QStringLiteral("a 2024-05-01 Mi.10.00.00.txt");
        QCOMPARE(namen(m_zwei), QStringList({"a 2024-05-01 Mi.10.00.00.txt", "a.txt"}));
        QCOMPARE(inhalt(m_zwei + datiert), QByteArray("alt"));
        QCOMPARE(inhalt(m_zwei + "a.txt"), QByteArray("neu"));
        // Section 9 of the marker record onward holds the renamed old file's path.
        QCOMPARE(e.markierung.section(QLatin1Char('|'), 9), Kopierer::pfadliste({m_zwei + datiert}));
        QCOMPARE(zeile(e.seite2, datiert)->symbol, QStringLiteral("ICONKOPIERER"));
        QVERIFY(zeile(e.seite2, datiert)->fett);
        // Two undo entries, one for the rename and one for the copy. The first entry carries
        // ersetzen "4".
        QCOMPARE(m_kopierer->undoListe().size(), 2);
        QCOMPARE(m_kopierer->undoListe().first().ersetzen, QStringLiteral("4"));

        // Undo: one question (the dated rename is not asked), the copy goes,
        // the old file gets its name back.
        m_dialoge->leeren();
        m_dialoge->antworte(Antwort::OK);
        // A single confirmation undoes both entries. The copy is removed and the dated file
        // returns to a.txt.
        const Vorgangsergebnis u = m_kopierer->wiederherstellen1x();
        QCOMPARE(m_dialoge->fragen().size(), 1);
        QVERIFY(text(m_dialoge->letzteFrage()).endsWith(QStringLiteral("Kopieren rückgängig machen?")));
        QCOMPARE(namen(m_zwei), QStringList({"a.txt"}));
        QCOMPARE(inhalt(m_zwei + "a.txt"), QByteArray("alt"));
        QCOMPARE(inhalt(m_eins + "a.txt"), QByteArray("neu"));
        QVERIFY(u.fehlerBox.isEmpty());
        QVERIFY(m_kopierer->undoListe().isEmpty());
        // Both undone entries move to the redo list, so the next call of the same method redoes
        // them.
        QCOMPARE(m_kopierer->redoListe().size(), 2);

        // Redo replays both in their first order.
        m_dialoge->antworte(Antwort::OK);
        // With the undo list empty, wiederherstellen1x replays the redo list, and the rows are
        // marked REDO.
        const Vorgangsergebnis r = m_kopierer->wiederherstellen1x();
        QCOMPARE(namen(m_zwei), QStringList({"a 2024-05-01 Mi.10.00.00.txt", "a.txt"}));
        QCOMPARE(inhalt(m_zwei + "a.txt"), QByteArray("neu"));
        QCOMPARE(zeile(r.seite2, "a.txt")->symbol, QStringLiteral("REDO"));
    }

    // A copy that was changed after copying is not removed by undo. The error box reports it, and
    // the error lamp is set.
    void rueckgaengigBehaeltVeraenderteKopie()
    {
        datei(m_eins + "a.txt", "original");
        m_dialoge->antworte(Antwort::OK);
        m_kopierer->dateiVorgang(Kopieren, 1, bereich(m_eins, {"a.txt"}), bereich(m_zwei, {}));
        // Overwrites the copy, so it no longer matches what was copied.
        datei(m_zwei + "a.txt", "seither bearbeitet");
        m_dialoge->antworte(Antwort::OK);
        const Vorgangsergebnis u = m_kopierer->wiederherstellen1x();
        QCOMPARE(inhalt(m_zwei + "a.txt"), QByteArray("seither bearbeitet"));
        QVERIFY(u.fehlerBox.contains(QStringLiteral("seither verändert und bleibt erhalten")));
        QVERIFY(u.fehlerLampe);
    }

    // Abbrechen at the first question leaves the files as they were, adds no undo entry and writes
    // no marker record.
    void abbrechenAendertNichts()
    {
        datei(m_eins + "a.txt", "a");
        m_dialoge->antworte(Antwort::Abbrechen);
        const Vorgangsergebnis e = m_kopierer->dateiVorgang(Verschieben, 1, bereich(m_eins, {"a.txt"}), bereich(m_zwei, {}));
        QVERIFY(!e.dateienBeruehrt);
        QCOMPARE(namen(m_zwei), QStringList());
        QVERIFY(!m_kopierer->kannWiederherstellen());
        QVERIFY(m_store->read("Recent_MarkierungAB", "Recent01").isEmpty());
    }

    // With nothing marked, the copier shows a notice instead of the confirmation. The scripted OK
    // answers that notice, and no undo entry is created.
    void keineAuswahl()
    {
        datei(m_eins + "a.txt", "a");
        m_dialoge->antworte(Antwort::OK);
        m_kopierer->dateiVorgang(Kopieren, 1, bereich(m_eins, {}), bereich(m_zwei, {}));
        QCOMPARE(text(m_dialoge->letzteFrage()),
                 QStringLiteral("0 Datei(en)\n\nLeer oder keine Auswahl gefunden. Zuerst Dateien markieren."));
        QVERIFY(!m_kopierer->kannWiederherstellen());
    }

    // A move keeps the content and the modification time. The source row is flagged nameLeeren,
    // and focus goes to pane 1, the receiving pane.
    void verschiebenUndZurueck()
    {
        datei(m_zwei + "x.rtf", "xx", 1250000000);
        m_dialoge->antworte(Antwort::OK);
        const Vorgangsergebnis e = m_kopierer->dateiVorgang(Verschieben, 2, bereich(m_eins, {}), bereich(m_zwei, {"x.rtf"}));
        QCOMPARE(namen(m_zwei), QStringList());
        QCOMPARE(inhalt(m_eins + "x.rtf"), QByteArray("xx"));
        QCOMPARE(km::test::mtime(m_eins + "x.rtf"), qint64(1250000000));
        QVERIFY(zeile(e.seite2, "x.rtf")->nameLeeren);
        QCOMPARE(e.fokus, 1);
        // Undo moves the file back into zwei. Pane 2 stays on its folder and shows the row with
        // the UNDO symbol.
        m_dialoge->antworte(Antwort::OK);
        const Vorgangsergebnis u = m_kopierer->wiederherstellen1x();
        QVERIFY(text(m_dialoge->letzteFrage()).endsWith(QStringLiteral("Verschieben rückgängig machen?")));
        QCOMPARE(namen(m_eins), QStringList());
        QCOMPARE(inhalt(m_zwei + "x.rtf"), QByteArray("xx"));
        QCOMPARE(zeile(u.seite2, "x.rtf")->symbol, QStringLiteral("UNDO"));
        QCOMPARE(u.seite2.ordner, m_zwei);
    }

    // While the confirmation is open, a file with the same name appears in the target. The move
    // then overwrites nothing and reports "0 von 1": none of the one file succeeded.
    void zielErscheintNachDerListe()
    {
        datei(m_eins + "a.txt", "meins");
        m_dialoge->neuerPfad = m_zwei + "a.txt";
        m_dialoge->antworte(Antwort::OK);
        const Vorgangsergebnis e = m_kopierer->dateiVorgang(Verschieben, 1, bereich(m_eins, {"a.txt"}), bereich(m_zwei, {}));
        QCOMPARE(inhalt(m_zwei + "a.txt"), QByteArray("von einem anderen Programm"));
        QCOMPARE(inhalt(m_eins + "a.txt"), QByteArray("meins"));
        QVERIFY(e.fehlerBox.startsWith(QStringLiteral("0 von 1\n\nFehlermeldung:")));
        QVERIFY(e.fehlerBox.contains(QStringLiteral("Ziel schon vorhanden (nicht ersetzt)")));
        // The source row is flagged FRAGEROT, and the undo entry is still added but lists no
        // sources.
        QCOMPARE(zeile(e.seite1, "a.txt")->symbol, QStringLiteral("FRAGEROT"));
        QVERIFY(m_kopierer->undoListe().first().quellen.isEmpty());
    }

    // Source and target are the same folder. Nein keeps a.txt and adds a dated file with the same
    // content. Because both hold "inhalt", the test does not show which of the two is the new
    // copy.
    void gleicherOrdnerNein()
    {
        datei(m_eins + "a.txt", "inhalt", 1300000000);
        m_dialoge->antworte(Antwort::Nein);
        m_kopierer->dateiVorgang(Kopieren, 1, bereich(m_eins, {"a.txt"}), bereich(m_eins, {}));
        QVERIFY(text(m_dialoge->letzteFrage()).contains(QStringLiteral("Vorgang im selben Ordner!")));
        QCOMPARE(namen(m_eins), QStringList({"a 2024-05-01 Mi.10.00.00.txt", "a.txt"}));
        QCOMPARE(inhalt(m_eins + "a.txt"), QByteArray("inhalt"));
        QCOMPARE(inhalt(m_eins + "a 2024-05-01 Mi.10.00.00.txt"), QByteArray("inhalt"));
    }

    // With Ja in the same folder, a "Kopie (1)" copy appears next to the original.
    void gleicherOrdnerJa()
    {
        datei(m_eins + "a.txt", "inhalt");
        m_dialoge->antworte(Antwort::Ja);
        m_kopierer->dateiVorgang(Kopieren, 1, bereich(m_eins, {"a.txt"}), bereich(m_eins, {}));
        QCOMPARE(namen(m_eins), QStringList({"a Kopie (1).txt", "a.txt"}));
    }

    // The pane snapshot lists weg.txt, which does not exist on disk. A check question comes before
    // the main one. Abbrechen stops there, the missing row is flagged FRAGEROT and nothing is
    // copied.
    void fehlendeZeilenFragen()
    {
        datei(m_eins + "a.txt", "a");
        Bereich b = bereich(m_eins, {"a.txt"});
        b.zeilen << "weg.txt";
        m_dialoge->antworte(Antwort::Abbrechen);
        const Vorgangsergebnis e = m_kopierer->dateiVorgang(Kopieren, 1, b, bereich(m_zwei, {}));
        const Frage f = m_dialoge->letzteFrage();
        QCOMPARE(f.titel, QStringLiteral("Kritzmappe3 - Prüfvorgang"));
        QCOMPARE(text(f), QStringLiteral("1 Datei(en) nicht gefunden\n(Umbenannt, verschoben, gelöscht...?)\n\n"
                                         "Tipp: Ordner neu einlesen und den Vorgang wiederholen.\n\nWeiter?"));
        QCOMPARE(zeile(e.seite1, "weg.txt")->symbol, QStringLiteral("FRAGEROT"));
        QCOMPARE(namen(m_zwei), QStringList());
    }

    // Two protected targets: a system folder given directly, and a symlink in the temp directory
    // pointing at /etc. The notice names the resolved area, so the link is followed before the
    // check.
    void geschuetztesZiel_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("bereichText");
        QTest::newRow("usr") << "/usr/share/" << "/usr/";
        QTest::newRow("link to etc") << "verweis/" << "/etc/";
    }
    void geschuetztesZiel()
    {
        QFETCH(QString, ziel);
        QFETCH(QString, bereichText);
        // The link can only be made at run time inside the per-test directory, so the data row
        // holds just "verweis/" and the real path is built here.
        if (ziel == QLatin1String("verweis/")) {
            QVERIFY(QFile::link(QStringLiteral("/etc"), m_dir->path() + "/verweis"));
            ziel = m_dir->path() + "/verweis/";
        }
        datei(m_eins + "a.txt", "a");
        m_dialoge->antworte(Antwort::Abbrechen);
        // The notice uses the Information symbol. No file is touched, and nothing can be undone.
        const Vorgangsergebnis e = m_kopierer->dateiVorgang(Kopieren, 1, bereich(m_eins, {"a.txt"}), bereich(ziel, {}));
        QCOMPARE(text(m_dialoge->letzteFrage()),
                 bereichText + QStringLiteral("\n\nSystembereich. Abbruch aus Sicherheitsgründen.\n\n\n"
                                              "Alternativ: Ordner öffnen... und extern bearbeiten?"));
        QCOMPARE(m_dialoge->letzteFrage().symbol, Symbol::Information);
        QVERIFY(!e.dateienBeruehrt);
        QVERIFY(!m_kopierer->kannWiederherstellen());
    }

    // The same check covers the source pane: a move out of /etc is refused before any file is
    // touched.
    void geschuetzteQuelle()
    {
        m_dialoge->antworte(Antwort::Abbrechen);
        const Vorgangsergebnis e = m_kopierer->dateiVorgang(Verschieben, 1, bereich(QStringLiteral("/etc/"), {"hostname"}),
                                                            bereich(m_zwei, {}));
        QVERIFY(text(m_dialoge->letzteFrage()).startsWith(QStringLiteral("/etc/\n\nSystembereich.")));
        QVERIFY(!e.dateienBeruehrt);
        QCOMPARE(namen(m_zwei), QStringList());
    }

    // Deleting moves the marked file into the trash under GenericDataLocation/Trash/files, and
    // unmarked files stay. The question lists source names (Quellname), not target names.
    void loeschenInDenPapierkorb()
    {
        datei(m_eins + "a.txt", "a");
        datei(m_eins + "b.txt", "b");
        m_dialoge->antworte(Antwort::OK);
        const Vorgangsergebnis e = m_kopierer->dateiVorgang(Loeschen, 1, bereich(m_eins, {"a.txt"}), bereich(m_zwei, {}));
        QCOMPARE(text(m_dialoge->letzteFrage()),
                 QStringLiteral("1 Datei(en)     0,0 MB (1 Bytes)\n\nQuellname:\n1: a.txt\n\n\nDatei(en) löschen?"));
        QCOMPARE(namen(m_eins), QStringList({"b.txt"}));
        const QString korb = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files/";
        QCOMPARE(inhalt(korb + "a.txt"), QByteArray("a"));
        QCOMPARE(e.klang, QStringLiteral("papierkorb"));
        QCOMPARE(zeile(e.seite1, "a.txt")->symbol, QStringLiteral("LOESCHEN"));
        QVERIFY(!m_kopierer->kannWiederherstellen()); // deleting is restored from the trash only
    }

    // A separate copier uses the failing step but shares the dialogs, clock and store. The file
    // stays, the sound is "abgebrochen" and the error box lists the file with the step's message.
    void ohnePapierkorbNichtsGeloescht()
    {
        datei(m_eins + "a.txt", "a");
        OhnePapierkorb schritt;
        Kopierer k({*m_dialoge, m_uhr, *m_store, schritt});
        m_dialoge->antworte(Antwort::OK);
        const Vorgangsergebnis e = k.dateiVorgang(Loeschen, 1, bereich(m_eins, {"a.txt"}), bereich(m_zwei, {}));
        QCOMPARE(inhalt(m_eins + "a.txt"), QByteArray("a"));
        QCOMPARE(e.klang, QStringLiteral("abgebrochen"));
        QVERIFY(e.fehlerBox.startsWith(QStringLiteral("Fehlermeldung:\n\n1: a.txt")));
        QVERIFY(e.fehlerBox.contains(QStringLiteral("Kein Papierkorb verfügbar, nichts gelöscht")));
        QCOMPARE(zeile(e.seite1, "a.txt")->symbol, QStringLiteral("FRAGEROT"));
    }

    // Rename patterns work on names only. Files are numbered in marked order and each keeps its
    // own extension. Example: c.jpg becomes Urlaub1.jpg, a.jpg becomes Urlaub2.jpg and b.png
    // becomes Urlaub3.png.
    void neueNamen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("markiert");
        QTest::addColumn<QStringList>("imOrdner");
        QTest::addColumn<QStringList>("erwartet");
        const QStringList drei = {"c.jpg", "a.jpg", "b.png"};
        QStringList zwoelf;
        for (int i = 0; i < 12; ++i)
            zwoelf << QStringLiteral("bild%1.jpg").arg(i);
        QStringList zwoelfNeu;
        for (int i = 1; i <= 12; ++i)
            zwoelfNeu << QStringLiteral("Urlaub%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        QTest::newRow("three files") << "Urlaub" << drei << drei << QStringList{"Urlaub1.jpg", "Urlaub2.jpg", "Urlaub3.png"};
        QTest::newRow("twelve files") << "Urlaub" << zwoelf << zwoelf << zwoelfNeu;
        // Trailing digits in the text set both the start and the width: 005, 006, 007.
        QTest::newRow("start at 005") << "Urlaub005" << drei << drei << QStringList{"Urlaub005.jpg", "Urlaub006.jpg", "Urlaub007.png"};
        QTest::newRow("one file") << "Urlaub" << QStringList{"x.jpg"} << QStringList{"x.jpg"} << QStringList{"Urlaub.jpg"};
        // A single file gets no number unless the plain name is taken. The check ignores case, so
        // urlaub.jpg blocks it and 1 is used.
        QTest::newRow("one file, name taken") << "Urlaub" << QStringList{"x.jpg"} << QStringList{"x.jpg", "urlaub.jpg"}
                                              << QStringList{"Urlaub1.jpg"};
        // The counter runs across all files. Urlaub2.jpg is taken, so a.jpg gets 3 and b.png gets
        // 4, even though Urlaub2.png would be free.
        QTest::newRow("taken number skipped") << "Urlaub" << drei << (drei + QStringList{"Urlaub2.jpg"})
                                              << QStringList{"Urlaub1.jpg", "Urlaub3.jpg", "Urlaub4.png"};
        QTest::newRow("no extension") << "Neu" << QStringList{"liesmich", "b.txt"} << QStringList{"liesmich", "b.txt"}
                                      << QStringList{"Neu1", "Neu2.txt"};
    }
    void neueNamen()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, markiert);
        QFETCH(QStringList, imOrdner);
        QFETCH(QStringList, erwartet);
        QStringList neu;
        // Namensliste wraps the folder's names for the clash checks. NeueNamen returns one entry
        // per marked name.
        for (const NeuerName &n : NeueNamen(text, markiert, Namensliste(imOrdner)))
            neu << n.neu;
        QCOMPARE(neu, erwartet);
    }

    void umbenennenUndZurueck()
    {
        datei(m_eins + "b.jpg", "bb");
        datei(m_eins + "a.jpg", "a");
        m_dialoge->antworte(Antwort::OK);
        // Rename takes its pattern as the extra argument, and marked order decides the numbers:
        // b.jpg becomes Urlaub1.jpg. 3 Bytes is 2 + 1.
        const Vorgangsergebnis e = m_kopierer->dateiVorgang(Umbenennen, 1, bereich(m_eins, {"b.jpg", "a.jpg"}), bereich(m_zwei, {}),
                                                            QStringLiteral("Urlaub"));
        QCOMPARE(text(m_dialoge->letzteFrage()),
                 QStringLiteral("2 Datei(en)     0,0 MB (3 Bytes)\n\nZielname:\n1: Urlaub1.jpg\n2: Urlaub2.jpg\n\n\nDatei(en) umbenennen?"));
        QCOMPARE(inhalt(m_eins + "Urlaub1.jpg"), QByteArray("bb"));
        QCOMPARE(inhalt(m_eins + "Urlaub2.jpg"), QByteArray("a"));
        // The pane 1 filter gets ";Urlaub*.*" appended. Pane 2 is not involved, so it is not
        // re-read.
        QCOMPARE(e.seite1.filter, QStringLiteral("*.**;Urlaub*.*"));
        QCOMPARE(zeile(e.seite1, "Urlaub1.jpg")->symbol, QStringLiteral("NEUNAME"));
        QVERIFY(!e.seite2.neuEinlesen);
        m_dialoge->antworte(Antwort::OK);
        // Undo restores both old names with their own contents.
        m_kopierer->wiederherstellen1x();
        QVERIFY(text(m_dialoge->letzteFrage()).endsWith(QStringLiteral("Umbenennen rückgängig machen?")));
        QCOMPARE(namen(m_eins), QStringList({"a.jpg", "b.jpg"}));
        QCOMPARE(inhalt(m_eins + "b.jpg"), QByteArray("bb"));
    }

    void namePruefen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("nurName");
        QTest::addColumn<QString>("meldung");
        const QString zeichen = QStringLiteral("\\ / : * ? < > |\"\" Diese Zeichen sind im Namen für Ordner&Dateien nicht möglich.");
        QTest::newRow("fine") << "Urlaub" << true << "";
        QTest::newRow("slash in name") << "a/b" << true << zeichen;
        QTest::newRow("colon in name") << "a:b" << true << zeichen;
        QTest::newRow("too long") << QString(231, QLatin1Char('x')) << true << "Zuviele Zeichen. Zeichenfolge verkürzen.";
        QTest::newRow("path with colon") << "a:b" << false << "";
        QTest::newRow("path with star") << "a*b" << false << zeichen;
    }
    void namePruefen()
    {
        QFETCH(QString, text);
        QFETCH(bool, nurName);
        QFETCH(QString, meldung);
        QCOMPARE(NamePruefen(text, nurName), meldung);
    }

    void langeNamenPassen()
    {
        // The numbered name never grows past what Linux allows (255 bytes).
        const QString lang = QString(120, QChar(0x00FC)) + QStringLiteral(".txt"); // 244 bytes
        Namensliste liste({lang});
        // Plain appending of " Kopie (1)" (10 bytes) would give 244 + 10 = 254 bytes. The check
        // allows up to 255, whether or not the stem is cut.
        const QString kopie = KopieName(lang, liste);
        QVERIFY(kopie.endsWith(QStringLiteral(" Kopie (1).txt")));
        QVERIFY(kopie.toUtf8().size() <= 255);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_eins, m_zwei;
    // All dated names and marker timestamps in these tests come from this fixed time.
    TestUhr m_uhr{QDateTime(QDate(2024, 5, 1), QTime(10, 0))};
    std::unique_ptr<SettingsStore> m_store;
    // Kept as the concrete type so tests can set neuerPfad.
    std::unique_ptr<DazwischenDialoge> m_dialoge;
    // The default file step does the real disk work. The trash test swaps it by building its own
    // copier.
    std::unique_ptr<Dateischritt> m_schritt;
    std::unique_ptr<Kopierer> m_kopierer;
};

KM_TEST_MAIN(TestKopierer)
#include "tst_kopierer.moc"
