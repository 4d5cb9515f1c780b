/*
 * Drives Dokumentspeicher through whole load, save, Save-as, new, snapshot, scratch-pad and
 * Auslagern flows over a temporary folder, and checks the result on disk, in the window, in the
 * change tracker, in the error list and in the dialog log. Each test builds an Umgebung holding a
 * fixed clock, scripted dialog answers, a file system that can fail a chosen call of a named
 * operation with an errno, a settings store, and a MeldendesFenster that records what the store
 * shows. Answers are queued before the flow runs and are used in the order the questions come, and
 * most tests end by requiring none left over, so a missing or extra question fails. The usual
 * pattern is: write a file, load it, mark a change, queue answers, run the flow, compare.
 */
#include "base/fehlerliste.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "documents/dateihilfen.h"
#include "documents/dokumentspeicher.h"
#include "documents/sicherungskopie.h"
#include "dokumenttest.h"
#include "platform/dialogeskript.h"
#include "settings/settingsstore.h"
#include "testmain.h"

#include <QDir>
#include <memory>

using namespace km;
using kmtest::lies;
using kmtest::schreib;

namespace {

// The control's change event fires whenever the program puts text into it,
// as the real control does; the guard must keep it from counting.
class MeldendesFenster : public kmtest::TestFenster
{
public:
    // Must be set before any load, because both load overrides call through it without a check;
    // Umgebung sets it in its constructor.
    Aenderungsverfolgung *aenderung = nullptr;
    bool escBeimLaden = false;   // the user stops the next load with Esc
    // Status-bar texts in the order shown, so a test can demand exactly one message.
    QStringList meldungen;
    // Reports a text change before loading, as the control does when the program fills it; a load
    // must still end unchanged, which shows the store's guard drops this event.
    bool rtfLaden(const QByteArray &r, QString &v) override
    {
        // std::exchange clears the flag while reading it, so only the next load is refused and
        // later loads work again.
        if (std::exchange(escBeimLaden, false))
            return false;
        aenderung->textGeaendert();
        return TestFenster::rtfLaden(r, v);
    }
    // Same behaviour as rtfLaden for plain text: refuse once on Esc, otherwise report a change and
    // load.
    bool klartextLaden(const QString &t) override
    {
        if (std::exchange(escBeimLaden, false))
            return false;
        aenderung->textGeaendert();
        return TestFenster::klartextLaden(t);
    }
    // Messages are collected rather than shown, for ladenAbgebrochen to check.
    void statusMeldung(const QString &t) override { meldungen << t; }
};

QDateTime um(const char *iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate); }

// Sets only the modification time, so a test can make a file look older or changed outside the
// program.
void setzeZeit(const QString &pfad, const QDateTime &t)
{
    // ReadWrite rather than WriteOnly, because opening a QFile write-only truncates it and would
    // destroy the content just written.
    QFile f(pfad);
    // QVERIFY in a void helper only leaves the helper; QTest records the failure but the calling
    // test goes on.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(t, QFileDevice::FileModificationTime));
}

// Everything one flow needs, over a fresh folder.
struct Umgebung
{
    // Members are built in declaration order: the folder comes first because the settings file and
    // the store's paths lie inside it, and the clock precedes everything that is constructed from
    // it.
    QTemporaryDir dir;
    // Every flow sees 2026-12-13 10:00:00 unless a test sets or advances the clock.
    TestUhr uhr{um("2026-12-13T10:00:00")};
    ScriptedDialoge dialoge;
    kmtest::FehlerDateisystem fs;
    // Created in the constructor body because its path comes from the folder.
    std::unique_ptr<SettingsStore> einstellungen;
    Fehlerliste fehler{uhr};
    Aenderungsverfolgung aenderung{uhr};
    MeldendesFenster fenster;
    // Declared last so it is destroyed first, before the services, tracker and window it was
    // given.
    std::unique_ptr<Dokumentspeicher> doc;

    Umgebung()
    {
        einstellungen = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("e.sqlite")));
        fenster.aenderung = &aenderung;
        // An unexpected question is only logged as a warning; tests catch it through the number of
        // questions and left-over answers.
        dialoge.setUnerwartetHandler([](const QString &t) { qWarning("unerwartete Frage: %s", qPrintable(t)); });
        // The Merkliste and the scratch-pad file both live in the temporary folder, so no flow
        // reaches files outside it.
        doc = std::make_unique<Dokumentspeicher>(
            DokumentDienste{fs, dialoge, uhr, *einstellungen, fehler, dir.filePath(QStringLiteral("Merkliste.txt")),
                            dir.filePath(QStringLiteral("Kritzmappe3_Zwischenraum.rtf"))},
            aenderung, fenster);
    }
    QString pfad(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }

    // A document on disk, loaded, then edited.
    void geladenUndGeaendert(const QString &p, const QByteArray &alt, const QDateTime &dateiZeit)
    {
        // The file time is pinned so the stamp taken at load is known, and so an extern-change
        // check compares against it.
        schreib(p, alt);
        setzeZeit(p, dateiZeit);
        QCOMPARE(doc->dateiladen(p), Dokumentspeicher::Ausgang::Erledigt);
        // The change is marked after loading, since a load leaves the document unchanged.
        aenderung.textGeaendert();
        // Whatever a following save writes comes from these window values: "neu" as RTF or as
        // plain text.
        fenster.rtfInhalt = "{\\rtf1 neu}";
        fenster.text = QStringLiteral("neu");
    }
    QStringList zwischendateien() const
    {
        // Temporary files of the form "*.km-*", hidden ones included; tests require none to remain
        // after any save, successful or not.
        return QDir(dir.path()).entryList({QStringLiteral("*.km-*")}, QDir::Files | QDir::Hidden);
    }
};

} // namespace

class TestDokumentspeicher : public QObject
{
    Q_OBJECT
private slots:
    void ladenSetztKeineAenderung_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<uint>("hintergrund");
        // Normal files load on white; a "~.bak" snapshot loads on light red (255, 192, 192).
        QTest::newRow("rtf") << "Notiz.rtf" << QByteArray("{\\rtf1 a}") << uint(0xffffffff);
        QTest::newRow("txt") << "Notiz.txt" << QByteArray("a\r\nb") << uint(0xffffffff);
        QTest::newRow("bak hellrot") << "Notiz.rtf~.bak" << QByteArray("{\\rtf1 a}") << uint(qRgb(255, 192, 192));
    }
    void ladenSetztKeineAenderung()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(uint, hintergrund);
        Umgebung u;
        const QString p = u.dir.filePath(name);
        schreib(p, inhalt);
        // One load must set Buch, address line, title, green LED, sound, the first entry of the
        // recent list and the stamp, without counting as a change.
        QCOMPARE(u.doc->dateiladen(p), Dokumentspeicher::Ausgang::Erledigt);
        QVERIFY(!u.aenderung.veraendert());
        QVERIFY(u.aenderung.waechter());
        QCOMPARE(u.doc->buch(), p);
        QCOMPARE(u.fenster.adresse, p);
        QCOMPARE(uint(u.fenster.hintergrund), hintergrund);
        QCOMPARE(u.fenster.titel, name + QStringLiteral("  -  Kritzmappe3"));
        QCOMPARE(u.fenster.leds.last(), int(LedGruen));
        QCOMPARE(u.fenster.klaenge.last(), QStringLiteral("blubb"));
        QCOMPARE(u.einstellungen->read(QStringLiteral("Recent_Liste"), QStringLiteral("Recent00")), p);
        // The stored stamp equals a fresh read from disk, the reference for later extern-change
        // checks.
        QCOMPARE(u.doc->stempel(), Dateistempel(EchtesDateisystem(), p));
        if (name.endsWith(QLatin1String(".rtf")))
            QCOMPARE(u.fenster.geladenesRtf, inhalt);
        else
            QCOMPARE(u.fenster.geladenerText, QString::fromUtf8(inhalt).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        // One typed character turns it red.
        QVERIFY(u.aenderung.textGeaendert());
        QVERIFY(u.aenderung.veraendert());
        // The first typed character after a load must turn the LED red.
        QVERIFY(u.aenderung.ledRotNoetig());
        // A first load of a file that exists and is not binary asks nothing.
        QCOMPARE(u.dialoge.fragen().size(), 0);
    }

    void ladenFarbeNachMerkliste()
    {
        Umgebung u;
        const QString p = u.pfad("a.rtf");
        schreib(p, "{\\rtf1 }");
        // Remembered position 1 gives the same dark blue as LadeFarbe(1).
        u.fenster.merkPosition = 1;
        u.doc->dateiladen(p);
        QCOMPARE(uint(u.fenster.ladefarbe), uint(qRgb(0, 0, 128)));
    }

    void ladenFragen_data()
    {
        QTest::addColumn<QString>("name");       // file to load ("" = missing file)
        QTest::addColumn<bool>("veraendert");
        QTest::addColumn<QList<int>>("antworten");
        QTest::addColumn<QStringList>("ersteZeilen"); // first line of each question
        QTest::addColumn<bool>("geladen");
        const int ja = int(Antwort::Ja), nein = int(Antwort::Nein), ok = int(Antwort::OK), ab = int(Antwort::Abbrechen);
        // A missing file asks one question starting with its path; Abbrechen keeps the old
        // document.
        QTest::newRow("fehlt") << "" << false << QList<int>{ab} << QStringList{"@"} << false;
        // A .doc file asks once, and OK goes on to load it.
        QTest::newRow("doc weiter") << "x.doc" << false << QList<int>{ok} << QStringList{"@"} << true;
        QTest::newRow("doc abbrechen") << "x.doc" << false << QList<int>{ab} << QStringList{"@"} << false;
        // With unsaved changes, Nein at "save first?" leads to a second question about the same
        // document: OK loads and drops the changes, Abbrechen stops.
        QTest::newRow("verändert Nein, OK") << "x.txt" << true << QList<int>{nein, ok}
                                            << QStringList{"%", "%"} << true;
        QTest::newRow("verändert Nein, Abbrechen") << "x.txt" << true << QList<int>{nein, ab}
                                                   << QStringList{"%", "%"} << false;
        QTest::newRow("verändert Abbrechen") << "x.txt" << true << QList<int>{ab} << QStringList{"%"} << false;
        Q_UNUSED(ja);
    }
    void ladenFragen()
    {
        QFETCH(QString, name);
        QFETCH(bool, veraendert);
        QFETCH(QList<int>, antworten);
        QFETCH(QStringList, ersteZeilen);
        QFETCH(bool, geladen);
        Umgebung u;
        const QString alt = u.pfad("alt.rtf");
        schreib(alt, "{\\rtf1 alt}");
        u.doc->dateiladen(alt);
        if (veraendert)
            u.aenderung.textGeaendert();
        // Row "fehlt" uses a name that is never written, so the file really is missing.
        const QString p = u.dir.filePath(name.isEmpty() ? QStringLiteral("fehlt.rtf") : name);
        if (!name.isEmpty())
            schreib(p, "Inhalt");
        for (int a : antworten)
            u.dialoge.antworte(Antwort(a));
        const auto ausgang = u.doc->dateiladen(p);
        QCOMPARE(ausgang == Dokumentspeicher::Ausgang::Erledigt, geladen);
        QCOMPARE(u.doc->buch(), geladen ? p : alt);
        const auto fragen = u.dialoge.fragen();
        QCOMPARE(fragen.size(), ersteZeilen.size());
        for (int i = 0; i < fragen.size(); ++i) {
            // "@" = the path to load, "%" = the current document
            const QString erwartet = ersteZeilen[i] == QLatin1String("@") ? p : ersteZeilen[i] == QLatin1String("%") ? alt : ersteZeilen[i];
            QCOMPARE(fragen[i].zeilen.first(), erwartet);
        }
        // The changed state survives only if the new file was not loaded; a finished load clears
        // it.
        QCOMPARE(u.aenderung.veraendert(), veraendert && !geladen);
        // No queued answer may be left, so each row's answer list matches exactly the questions
        // asked.
        QCOMPARE(u.dialoge.offeneAntworten(), 0);
    }

    // A file another program holds (access error) gets one more attempt
    // after OK; a file that cannot be read leaves the document as it was.
    void gesperrteDatei_data()
    {
        QTest::addColumn<int>("fehlschlaege");
        QTest::addColumn<int>("errnoNr");
        QTest::addColumn<QList<int>>("antworten");
        QTest::addColumn<bool>("geladen");
        const int ok = int(Antwort::OK), ab = int(Antwort::Abbrechen);
        // EBUSY stands for a file another program holds: one failed read asks once, and OK
        // retries.
        QTest::newRow("2. Versuch klappt") << 1 << EBUSY << QList<int>{ok} << true;
        QTest::newRow("Abbrechen") << 1 << EBUSY << QList<int>{ab} << false;
        // With two failures the retry fails too, and the load is reported as an error.
        QTest::newRow("2. Versuch scheitert") << 2 << EBUSY << QList<int>{ok} << false;
        // EIO fails at once, without a question.
        QTest::newRow("Lesefehler ohne Frage") << 1 << EIO << QList<int>{} << false;
    }
    void gesperrteDatei()
    {
        QFETCH(int, fehlschlaege);
        QFETCH(int, errnoNr);
        QFETCH(QList<int>, antworten);
        QFETCH(bool, geladen);
        Umgebung u;
        const QString alt = u.pfad("alt.rtf");
        schreib(alt, "{\\rtf1 alt}");
        u.doc->dateiladen(alt);
        const QString p = u.pfad("gesperrt.rtf");
        schreib(p, "{\\rtf1 gesperrt}");
        u.fs.op = QStringLiteral("lesen");
        // Reads are counted from the store's start, so failures hit reads 2 up to bisBeim: one
        // failure spoils only the first attempt on gesperrt.rtf, two also spoil the retry.
        u.fs.beim = 2; // the first read was alt.rtf
        u.fs.bisBeim = 1 + fehlschlaege;
        u.fs.fehlerNr = errnoNr;
        for (int a : antworten)
            u.dialoge.antworte(Antwort(a));
        const auto ausgang = u.doc->dateiladen(p);
        QCOMPARE(ausgang == Dokumentspeicher::Ausgang::Erledigt, geladen);
        QCOMPARE(u.doc->buch(), geladen ? p : alt);
        // After a failed load, the window still holds the old RTF.
        QCOMPARE(u.fenster.rtfInhalt, geladen ? QByteArray("{\\rtf1 gesperrt}") : QByteArray("{\\rtf1 alt}"));
        QCOMPARE(u.doc->stempel(), Dateistempel(EchtesDateisystem(), geladen ? p : alt));
        QCOMPARE(u.dialoge.offeneAntworten(), 0);
        if (!antworten.isEmpty())
            QCOMPARE(u.dialoge.fragen().first().zeilen.last(), QStringLiteral("2. Versuch. Jetzt öffnen?"));
        // The error list names the load only when it failed without the user cancelling: an
        // Abbrechen is not an error, while a failed retry or a read error is.
        QCOMPARE(u.fehler.text().contains(QStringLiteral("Datei laden ") + p), !geladen && antworten != QList<int>{int(Antwort::Abbrechen)});
        QVERIFY(!u.aenderung.veraendert());
    }

    void speichernAblauf_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("externGeaendert");
        QTest::addColumn<bool>("adresseGeaendert");
        QTest::addColumn<QList<int>>("antworten");
        QTest::addColumn<QStringList>("titel");
        QTest::addColumn<bool>("gespeichert");
        const int ok = int(Antwort::OK), ab = int(Antwort::Abbrechen), nein = int(Antwort::Nein);
        const QString bestaetigen = QStringLiteral("Kritzmappe3 - Text          Strg+S");
        const QString extern_ = QStringLiteral("Kritzmappe3 - Speichern");
        // Each save asks for confirmation in a window titled with "Strg+S"; OK writes and
        // Abbrechen leaves the disk untouched.
        QTest::newRow("OK speichert") << "Notiz.rtf" << false << false << QList<int>{ok} << QStringList{bestaetigen} << true;
        QTest::newRow("Abbrechen speichert nicht") << "Notiz.rtf" << false << false << QList<int>{ab} << QStringList{bestaetigen} << false;
        QTest::newRow("txt mit Nur-Text-Hinweis") << "Notiz.txt" << false << false << QList<int>{ok} << QStringList{bestaetigen} << true;
        // A file whose time changed since loading gets an extern warning first; Abbrechen there
        // ends the save, OK moves on to the normal confirmation.
        QTest::newRow("extern verändert, Abbrechen") << "Notiz.rtf" << true << false << QList<int>{ab} << QStringList{extern_} << false;
        QTest::newRow("extern verändert, trotzdem") << "Notiz.rtf" << true << false << QList<int>{ok, ok}
                                                    << QStringList{extern_, bestaetigen} << true;
        // A changed address line raises a question with no title; Nein saves under the old name,
        // Abbrechen saves nothing.
        QTest::newRow("Name verändert, Nein = alt") << "Notiz.rtf" << false << true << QList<int>{nein, ok}
                                                    << QStringList{QString(), bestaetigen} << true;
        QTest::newRow("Name verändert, Abbrechen") << "Notiz.rtf" << false << true << QList<int>{ab} << QStringList{QString()} << false;
    }
    void speichernAblauf()
    {
        QFETCH(QString, name);
        QFETCH(bool, externGeaendert);
        QFETCH(bool, adresseGeaendert);
        QFETCH(QList<int>, antworten);
        QFETCH(QStringList, titel);
        QFETCH(bool, gespeichert);
        Umgebung u;
        const QString p = u.dir.filePath(name);
        u.geladenUndGeaendert(p, "alt", um("2026-12-13T09:00:00"));
        QByteArray aufPlatte = "alt";
        // The other program's write gets 09:30, later than the 09:00 seen at load, so the stamps
        // differ.
        if (externGeaendert) {
            aufPlatte = "von einem anderen Programm";
            schreib(p, aufPlatte);
            setzeZeit(p, um("2026-12-13T09:30:00"));
        }
        if (adresseGeaendert)
            u.fenster.adresse = u.pfad("Anders.rtf");
        for (int a : antworten)
            u.dialoge.antworte(Antwort(a));

        const auto ausgang = u.doc->speichern();
        const auto fragen = u.dialoge.fragen();
        QCOMPARE(fragen.size(), titel.size());
        for (int i = 0; i < titel.size(); ++i)
            QCOMPARE(fragen[i].titel, titel[i]);
        QCOMPARE(u.dialoge.offeneAntworten(), 0);
        QCOMPARE(ausgang == Dokumentspeicher::Ausgang::Erledigt, gespeichert);
        QCOMPARE(u.aenderung.veraendert(), !gespeichert);
        const bool text = name.endsWith(QLatin1String(".txt"));
        if (gespeichert) {
            // A .txt document gets the plain text, any other the RTF.
            QCOMPARE(lies(p), text ? QByteArray("neu") : QByteArray("{\\rtf1 neu}"));
            QCOMPARE(u.doc->stempel(), Dateistempel(EchtesDateisystem(), p));
            QCOMPARE(u.fenster.klaenge.last(), QStringLiteral("speichern"));
            QCOMPARE(u.fenster.gewartet, 2000);
            // Loaded at 09:00 and saved at 10:00 crosses one hour boundary, so the previous disk
            // content lands in the hour slot, the other program's text included.
            QCOMPARE(lies(SlotPfad(p, Sicherungsslot::Stunde)), aufPlatte); // previous version kept
            // The snapshot beside the document is written as RTF even for a .txt document.
            QCOMPARE(lies(p + QStringLiteral("~.bak")), QByteArray("{\\rtf1 neu}")); // always RTF
            QCOMPARE(u.fenster.adresse, p);
            QCOMPARE(u.fenster.leds.last(), int(LedGruen));
        } else {
            QCOMPARE(lies(p), aufPlatte);
        }
        const Frage letzte = fragen.last();
        // Only the confirmation question carries the plain-text warning, and only for a .txt name.
        if (letzte.titel.endsWith(QLatin1String("Strg+S")))
            QCOMPARE(letzte.zeilen.contains(QStringLiteral("Format: Nur-Text. Alle Formate gehen verloren.")), text);
        if (externGeaendert) {
            QCOMPARE(fragen.first().zeilen.first(), QStringLiteral("Die Datei wurde extern verändert. Vorgang abbrechen."));
            // The fifth line of the extern warning starts with the extern time.
            QVERIFY(fragen.first().zeilen.at(4).startsWith(QStringLiteral("Extern: \t")));
        }
        // No temporary file may survive a save, whether it succeeded or was cancelled.
        QVERIFY(u.zwischendateien().isEmpty());
    }

    // An injected failure at each step of a save: the document is the old or
    // the new version, the backup slot holds a whole file, the changed state
    // stays unless the new version is on disk, and the error is reported.
    void schreibfehler_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("beim");
        QTest::addColumn<int>("errnoNr");
        QTest::addColumn<bool>("neuAufPlatte");
        QTest::addColumn<QString>("slot");      // expected content of the minutes slot
        QTest::addColumn<QString>("meldung");   // expected in the error list
        // Order of the steps: "~.bak" (tempSchreiben 1, umbenennen 1), document
        // (tempSchreiben 2), copy of the old version (kopieAnlegen 1), the new
        // version's rename (umbenennen 2), the copy into its slot (umbenennen 3).
        QTest::newRow("bak: Platte voll") << "tempSchreiben" << 1 << ENOSPC << true << "v1" << "61 = Datenträger voll, Backup";
        QTest::newRow("bak: umbenennen") << "umbenennen" << 1 << EACCES << true << "v1" << "70 = Zugriff verweigert, Backup";
        // A failure writing or renaming the document leaves v1 on disk and the minutes slot as it
        // was, and shows an error box.
        QTest::newRow("Dokument: Platte voll") << "tempSchreiben" << 2 << ENOSPC << false << "alt-slot" << "61 = Datenträger voll, Speichern";
        QTest::newRow("Dokument: kein Zugriff") << "tempSchreiben" << 2 << EACCES << false << "alt-slot" << "70 = Zugriff verweigert, Speichern";
        // A failed slot copy still saves the document; only the backup is missing and reported.
        QTest::newRow("Kopie: fehlgeschlagen") << "kopieAnlegen" << 1 << EIO << true << "alt-slot" << ", Sicherungskopie";
        QTest::newRow("Dokument: umbenennen") << "umbenennen" << 2 << EBUSY << false << "alt-slot" << "75 = Fehler beim Zugriff auf Pfad/Datei, Speichern";
        QTest::newRow("Slot: umbenennen") << "umbenennen" << 3 << EACCES << true << "alt-slot" << "70 = Zugriff verweigert, Sicherungskopie";
    }
    void schreibfehler()
    {
        QFETCH(QString, op);
        QFETCH(int, beim);
        QFETCH(int, errnoNr);
        QFETCH(bool, neuAufPlatte);
        QFETCH(QString, slot);
        QFETCH(QString, meldung);
        Umgebung u;
        const QString p = u.pfad("Notiz.rtf");
        const QString minuten = SlotPfad(p, Sicherungsslot::Minuten);
        // The minutes slot is prefilled so a test can tell whether it was replaced.
        schreib(minuten, "alt-slot");
        // File time 30 seconds before 10:00:00 crosses one minute boundary, which picks the
        // minutes slot.
        u.geladenUndGeaendert(p, "v1", u.uhr.jetzt().addSecs(-30));
        u.fs.op = op;
        u.fs.beim = beim;
        u.fs.fehlerNr = errnoNr;
        u.dialoge.antworte(Antwort::OK); // confirmation
        if (!neuAufPlatte)
            u.dialoge.antworte(Antwort::OK); // the error box
        const auto ausgang = u.doc->speichern();

        QCOMPARE(lies(p), neuAufPlatte ? QByteArray("{\\rtf1 neu}") : QByteArray("v1"));
        // The slot always holds a whole file, never a partly written one: either the old
        // "alt-slot" or v1.
        QCOMPARE(QString::fromLatin1(lies(minuten)), neuAufPlatte && slot == QLatin1String("v1") ? QStringLiteral("v1") : slot);
        QCOMPARE(u.aenderung.veraendert(), !neuAufPlatte);
        QCOMPARE(ausgang == Dokumentspeicher::Ausgang::Erledigt, neuAufPlatte);
        QVERIFY2(u.fehler.text().contains(meldung), qPrintable(u.fehler.text()));
        if (!neuAufPlatte) {
            // A failed document save plays the cancel sound and never the save sound.
            QCOMPARE(u.fenster.klaenge.last(), QStringLiteral("abgebrochen"));
            QVERIFY(!u.fenster.klaenge.contains(QStringLiteral("speichern")));
            // The error box is flagged as an error and says the file on disk is unchanged.
            QCOMPARE(u.dialoge.letzteFrage().symbol, Symbol::Fehler);
            QVERIFY(u.dialoge.letzteFrage().zeilen.contains(QStringLiteral("Die Datei auf dem Datenträger ist unverändert.")));
            // The stamp still belongs to the old file, so the next save's extern check does not
            // fire on the store's own failure.
            QCOMPARE(u.doc->stempel(), Dateistempel(EchtesDateisystem(), p)); // still the old file's
        }
        QCOMPARE(u.dialoge.offeneAntworten(), 0);
        QVERIFY2(u.zwischendateien().isEmpty(), qPrintable(u.zwischendateien().join(QLatin1Char(' '))));
    }

    // Two saves in one minute both use the minutes slot: the first moves v1 in, replacing "ganz
    // alt"; the second moves in the first save's text.
    void slotZweimalInEinerMinute()
    {
        Umgebung u;
        const QString p = u.pfad("Notiz.rtf");
        const QString minuten = SlotPfad(p, Sicherungsslot::Minuten);
        schreib(minuten, "ganz alt");
        u.geladenUndGeaendert(p, "v1", u.uhr.jetzt().addSecs(-20));
        u.dialoge.antworte(Antwort::OK);
        QCOMPARE(u.doc->speichern(), Dokumentspeicher::Ausgang::Erledigt);
        QCOMPARE(lies(minuten), QByteArray("v1"));
        u.uhr.weiter(30);
        u.aenderung.textGeaendert();
        // The second save writes v3, so the disk version it replaces, "neu", goes to the slot.
        u.fenster.rtfInhalt = "{\\rtf1 v3}";
        u.dialoge.antworte(Antwort::OK);
        QCOMPARE(u.doc->speichern(), Dokumentspeicher::Ausgang::Erledigt);
        QCOMPARE(lies(minuten), QByteArray("{\\rtf1 neu}")); // replaced by the previous save's version
        QCOMPARE(lies(p), QByteArray("{\\rtf1 v3}"));
        // letzteSicherungskopie names the slot file the last save filled.
        QCOMPARE(u.doc->letzteSicherungskopie(), minuten);
    }

    void slotGesternSpaetAbends()
    {
        Umgebung u;
        // Clock just after midnight, with the file from 23:50 the day before.
        u.uhr.setzen(um("2026-12-13T00:10:00"));
        const QString p = u.pfad("Notiz.rtf");
        u.geladenUndGeaendert(p, "gestern", um("2026-12-12T23:50:00"));
        u.dialoge.antworte(Antwort::OK);
        QCOMPARE(u.doc->speichern(), Dokumentspeicher::Ausgang::Erledigt);
        // 23:50 to 00:10 crosses one hour boundary, so the hour slot gets yesterday's text and no
        // day-slot file is created.
        QCOMPARE(lies(SlotPfad(p, Sicherungsslot::Stunde)), QByteArray("gestern"));
        QVERIFY(!QFile::exists(SlotPfad(p, Sicherungsslot::Tag)));
    }

    void neueDateiFragtSpeichernUnter()
    {
        Umgebung u;
        // The Notizdatei setting points into the temporary folder; new documents are named in that
        // folder.
        u.einstellungen->write(QStringLiteral("Optionen"), QStringLiteral("Notizdatei"), u.pfad("Kritzmappe3 Notizen.rft"));
        schreib(u.pfad("~Neu1.rtf"), "x");
        schreib(u.pfad("~Neu2.rtf"), "x");
        // ~Neu1 and ~Neu2 exist, so the first free number is 3.
        QCOMPARE(u.doc->neu(), Dokumentspeicher::Ausgang::Erledigt);
        QCOMPARE(u.doc->buch(), u.pfad("~Neu3.rtf"));
        // A document not yet on disk shows "- ? -" as its save label.
        QCOMPARE(u.fenster.speicherLabels.last(), QStringLiteral("- ? -"));
        QCOMPARE(u.fenster.zuletzt, QStringLiteral("Neu "));
        QVERIFY(!u.aenderung.veraendert());
        // Neu only sets the name; the file appears only after the first save.
        QVERIFY(!QFile::exists(u.pfad("~Neu3.rtf"))); // nothing on disk before the first save
        // The counter only grows within a run, also when a name is free again.
        QFile::remove(u.pfad("~Neu1.rtf"));
        u.doc->neu();
        // ~Neu1 is free again, but the count continues at 4.
        QCOMPARE(u.doc->buch(), u.pfad("~Neu4.rtf"));

        // Saving the new document: not on disk yet -> Save as.
        u.aenderung.textGeaendert();
        // Saving a name that does not exist yet first asks, and OK leads on to Save as.
        u.dialoge.antworte(Antwort::OK);                 // "Datei (noch) nicht gefunden" -> Save as
        u.dialoge.dateiAntwort(u.pfad("~Neu4.rtf"));     // save dialog
        u.dialoge.antworte(Antwort::OK);                 // "Speichern?"
        QCOMPARE(u.doc->speichern(), Dokumentspeicher::Ausgang::Erledigt);
        // The third line of that question says the file is not found yet.
        QCOMPARE(u.dialoge.fragen().first().zeilen.at(2), QStringLiteral("Datei (noch) nicht gefunden."));
        QCOMPARE(lies(u.pfad("~Neu4.rtf")), u.fenster.rtfInhalt);
        QVERIFY(!u.aenderung.veraendert());
        QCOMPARE(u.dialoge.offeneAntworten(), 0);
    }

    void speichernUnterFilterTxt()
    {
        Umgebung u;
        const QString p = u.pfad("Notiz.rtf");
        u.geladenUndGeaendert(p, "{\\rtf1 alt}", um("2026-12-13T09:00:00"));
        u.fenster.text = QStringLiteral("Zeile 1\nZeile 2");
        // Filter 1 turns the chosen Notiz.rtf into Notiz.txt.
        u.dialoge.dateiAntwort(p, 1); // filter "Nur-Textdatei (*.txt)"
        u.dialoge.antworte(Antwort::OK); // Nur-Text warning
        u.dialoge.antworte(Antwort::OK); // "Speichern?"
        QCOMPARE(u.doc->speichernUnter(), Dokumentspeicher::Ausgang::Erledigt);
        const QString txt = u.pfad("Notiz.txt");
        // The .txt becomes the new Buch and receives only the plain text with LF line ends.
        QCOMPARE(u.doc->buch(), txt);
        QCOMPARE(lies(txt), QByteArray("Zeile 1\nZeile 2"));
        QCOMPARE(lies(p), QByteArray("{\\rtf1 alt}"));          // the RTF file is left alone
        QCOMPARE(lies(p + QStringLiteral("~.bak")), QByteArray("{\\rtf1 neu}")); // RTF snapshot beside the old Buch
        // The confirmation lists exactly the final path and "Speichern?".
        QCOMPARE(u.dialoge.fragen().at(1).zeilen, (QStringList{txt, QStringLiteral("Speichern?")}));
        QVERIFY(!u.aenderung.veraendert());
    }

    void speichernUnterAbgebrochenBehaeltBuch()
    {
        Umgebung u;
        const QString p = u.pfad("Notiz.rtf");
        const QString anderes = u.pfad("Anderes.rtf");
        schreib(anderes, "{\\rtf1 anderes}");
        u.geladenUndGeaendert(p, "{\\rtf1 alt}", um("2026-12-13T09:00:00"));
        // Filter 2 keeps .rtf, so the existing Anderes.rtf is the target and an overwrite question
        // follows.
        u.dialoge.dateiAntwort(anderes, 2);
        u.dialoge.antworte(Antwort::Abbrechen); // "Überschreiben?"
        // Abbrechen there leaves Buch, address line, the other file and the changed state as they
        // were.
        QCOMPARE(u.doc->speichernUnter(), Dokumentspeicher::Ausgang::Abgebrochen);
        QCOMPARE(u.dialoge.letzteFrage().zeilen.last(), QStringLiteral("Überschreiben?"));
        QCOMPARE(u.doc->buch(), p);
        QCOMPARE(u.fenster.adresse, p);
        QCOMPARE(lies(anderes), QByteArray("{\\rtf1 anderes}"));
        QVERIFY(u.aenderung.veraendert());
    }

    void textdateiBehaeltKodierung()
    {
        Umgebung u;
        const QString p = u.pfad("alt.txt");
        // The file holds non-UTF-8 bytes and CRLF line ends; the window shows them decoded with
        // LF.
        schreib(p, "M\xfc" "de\r\nGr\xfc\xdf" "e");
        u.doc->dateiladen(p);
        QCOMPARE(u.fenster.geladenerText, QStringLiteral("Müde\nGrüße"));
        u.aenderung.textGeaendert();
        u.fenster.text = QStringLiteral("Müde\nGrüße!");
        u.dialoge.antworte(Antwort::OK);
        QCOMPARE(u.doc->speichern(), Dokumentspeicher::Ausgang::Erledigt);
        // Saving writes back in the bytes and line ends read, so the added "!" is the only change
        // on disk.
        QCOMPARE(lies(p), QByteArray("M\xfc" "de\r\nGr\xfc\xdf" "e!"));
    }

    void ladeverlustSteht()
    {
        Umgebung u;
        const QString p = u.pfad("null.txt");
        // A NUL byte makes the file binary, which asks first; Ja opens it as text anyway.
        schreib(p, QByteArray("a\0b", 3));
        u.dialoge.antworte(Antwort::Ja); // open the binary file as text anyway
        u.doc->dateiladen(p);
        // Opening it that way sets ladeverlust and logs an error for the load.
        QVERIFY(u.doc->ladeverlust());
        QVERIFY(u.fehler.text().contains(QStringLiteral("Datei laden ") + p));
        u.aenderung.textGeaendert();
        u.dialoge.antworte(Antwort::Abbrechen);
        u.doc->speichern();
        // The next save's confirmation ends with a warning about the load, and Abbrechen writes
        // nothing.
        QVERIFY(u.dialoge.letzteFrage().zeilen.last().startsWith(QStringLiteral("Achtung: Beim Laden")));
    }

    void schnappschussOhneBuchSchreibtNichts()
    {
        Umgebung u;
        const QString vorher = QDir::currentPath();
        // The working folder is switched to the temporary folder, so a "~.bak" written by a
        // relative name would show up there.
        QDir::setCurrent(u.dir.path());
        u.aenderung.textGeaendert();
        // Without a Buch, both snapshot kinds return false even though the text is changed.
        QVERIFY(!u.doc->autoSchnappschuss());
        QVERIFY(!u.doc->textSchnappschuss());
        QVERIFY(!QFile::exists(u.pfad("~.bak")));
        QDir::setCurrent(vorher);
    }

    // Esc during the load: Buch, stamp, text format, text and the changed
    // state stay as they were, and the status bar says so.
    void ladenAbgebrochen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("veraendert");
        QTest::newRow("RTF") << QStringLiteral("neu.rtf") << false;
        QTest::newRow("Text, verändert") << QStringLiteral("neu.txt") << true;
    }
    void ladenAbgebrochen()
    {
        QFETCH(QString, name);
        QFETCH(bool, veraendert);
        Umgebung u;
        const QString alt = u.pfad("alt.txt");
        schreib(alt, "alt\r\nzweite Zeile\r\n");
        QCOMPARE(u.doc->dateiladen(alt), Dokumentspeicher::Ausgang::Erledigt);
        const QString stempel = u.doc->stempel();
        const Textformat format = u.doc->textformat();
        if (veraendert) {
            u.aenderung.textGeaendert();
            u.dialoge.antworte(Antwort::Nein); // save first?
            u.dialoge.antworte(Antwort::OK);   // the changes are lost: go on
        }
        const QString p = u.dir.filePath(name);
        schreib(p, "{\\rtf1 neu}");
        // The window refuses the next load, as if Esc were pressed during it.
        u.fenster.escBeimLaden = true;
        QCOMPARE(u.doc->dateiladen(p), Dokumentspeicher::Ausgang::Abgebrochen);
        QCOMPARE(u.doc->buch(), alt);
        QCOMPARE(u.doc->stempel(), stempel);
        // The old document's line-end format stays, so a later save writes CRLF as before.
        QCOMPARE(u.doc->textformat().crlf, format.crlf);
        QCOMPARE(u.fenster.text, QStringLiteral("alt\nzweite Zeile\n"));
        QCOMPARE(u.aenderung.veraendert(), veraendert);
        // Exactly one status message, and no error dialog.
        QCOMPARE(u.fenster.meldungen, QStringList{QStringLiteral("Laden abgebrochen")});
        QCOMPARE(u.fenster.adresse, alt);
        QCOMPARE(u.dialoge.offeneAntworten(), 0);
        // Typing still counts afterwards.
        u.aenderung.textGeaendert();
        QVERIFY(u.aenderung.veraendert());
    }

    // A window without a scratch pad hands back nothing: the stored file stays.
    void zwischenraumOhneNotizBleibt()
    {
        Umgebung u;
        schreib(u.pfad("Kritzmappe3_Zwischenraum.rtf"), "{\\rtf1 gespeichert}");
        // Marked changed, but the window has no notiz, so nothing replaces the stored file.
        u.aenderung.zwischenraumGeaendert();
        // zwischenraumSichern returns false and the stored scratch pad stays.
        QVERIFY(!u.doc->zwischenraumSichern());
        QCOMPARE(lies(u.pfad("Kritzmappe3_Zwischenraum.rtf")), QByteArray("{\\rtf1 gespeichert}"));
    }

    void autoSchnappschuss()
    {
        Umgebung u;
        const QString p = u.pfad("Notiz.txt");
        u.geladenUndGeaendert(p, "alt", um("2026-12-13T09:00:00"));
        // Both the document and the scratch pad are changed, so the snapshot covers both.
        u.aenderung.zwischenraumGeaendert();
        u.fenster.rtfInhalt = "{\\rtf1 snap}";
        u.fenster.notiz = "{\\rtf1 Notiz}";
        QVERIFY(u.doc->autoSchnappschuss());
        // The snapshot takes the window's current RTF and goes beside the .txt document.
        QCOMPARE(lies(p + QStringLiteral("~.bak")), QByteArray("{\\rtf1 snap}"));
        QVERIFY(u.aenderung.backupWarSchon());
        QVERIFY(u.aenderung.backupWarSchonZRaum());
        QCOMPARE(lies(u.pfad("Kritzmappe3_Zwischenraum.rtf")), QByteArray("{\\rtf1 Notiz}"));
        // The save label shows the snapshot time from the clock and the snapshot's name.
        QCOMPARE(u.fenster.speicherLabels.last(), QStringLiteral("autom. Backup 10:00\nNotiz.txt~.bak"));
        QCOMPARE(lies(p), QByteArray("alt"));
        // A snapshot is no save: the document on disk and the changed state stay.
        QVERIFY(u.aenderung.veraendert());
    }

    void auslagern()
    {
        Umgebung u;
        // The clock is set so the archive name carries a known date and time.
        u.uhr.setzen(um("2007-03-05T14:22:01"));
        const QString p = u.pfad("Notiz.rtf");
        schreib(p, "{\\rtf1 viel Text}");
        u.doc->dateiladen(p);
        u.dialoge.antworte(Antwort::OK); // "Auslagern"
        u.dialoge.antworte(Antwort::OK); // "Ausgelagert"
        QCOMPARE(u.doc->auslagern(), Dokumentspeicher::Ausgang::Erledigt);
        const QString archiv = p + QStringLiteral(" Ausgelagert am  2007-03-05 Mo 14.22.01  Uhr.rtf");
        // The eighth line of the first question shows the archive path.
        QCOMPARE(u.dialoge.fragen().first().zeilen.at(7), archiv);
        // The whole old content moves to the archive file.
        QCOMPARE(lies(archiv), QByteArray("{\\rtf1 viel Text}"));
        // The document keeps its name and now holds a text pointing to the archive.
        QVERIFY(lies(p).contains("Ausgelagert in "));
        QCOMPARE(u.doc->buch(), p);
        QVERIFY(!u.aenderung.veraendert());
        QVERIFY(u.fenster.speicherLabels.last().endsWith(QStringLiteral("\nAusgelagert")));
        QCOMPARE(u.dialoge.letzteFrage().zeilen.last(), QStringLiteral("Ausgelagert"));
        QCOMPARE(u.dialoge.offeneAntworten(), 0);
    }

    void auslagernOhneDatei()
    {
        Umgebung u;
        u.dialoge.antworte(Antwort::OK);
        QCOMPARE(u.doc->auslagern(), Dokumentspeicher::Ausgang::Abgebrochen);
        // Without an open document, one OK-only message is shown and nothing is archived.
        QCOMPARE(u.dialoge.letzteFrage().zeilen.first(), QStringLiteral("Keine offene Datei. Zuerst speichern oder öffnen."));
    }

    void adresszeileMitDateiUrl()
    {
        Umgebung u;
        const QString p = u.pfad("ä b.rtf");
        schreib(p, "{\\rtf1 x}");
        // A quoted file: URL, with the space and umlaut percent-encoded by QUrl, loads the plain
        // local path.
        QCOMPARE(u.doc->adresszeileLaden(QStringLiteral("\"") + QUrl::fromLocalFile(p).toString() + QStringLiteral("\"")),
                 Dokumentspeicher::Ausgang::Erledigt);
        QCOMPARE(u.doc->buch(), p);
    }

    // A load that fails or is refused leaves the previous document in the
    // window and in the save label ("Lade..." does not stay); a file the
    // user may not read is reported as such, not as held by another program.
    void ladenFehlgeschlagen_data()
    {
        QTest::addColumn<int>("errnoNr");       // 0: the read works
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QList<int>>("antworten");
        QTest::addColumn<QString>("frage");     // a line of the question asked ("" = none)
        QTest::addColumn<QString>("meldung");   // in the error list ("" = nothing)
        const int ok = int(Antwort::OK), ab = int(Antwort::Abbrechen), nein = int(Antwort::Nein);
        // EACCES gets its own message and an error entry, not the held-by-another-program
        // question.
        QTest::newRow("kein Zugriff") << EACCES << QByteArray("Text") << QList<int>{ok}
                                      << "Zugriff verweigert: Die Datei darf nicht gelesen werden." << "70 = Zugriff verweigert, Datei laden ";
        // EBUSY asks about a second attempt; Abbrechen logs nothing.
        QTest::newRow("gesperrt, Abbrechen") << EBUSY << QByteArray("Text") << QList<int>{ab}
                                             << "2. Versuch. Jetzt öffnen?" << "";
        // EIO asks nothing and logs an error.
        QTest::newRow("Lesefehler") << EIO << QByteArray("Text") << QList<int>{} << "" << "57 = ";
        // Binary bytes in a .txt ask first, and Nein refuses the file without an error entry.
        QTest::newRow("Binärdatei, Nein") << 0 << QByteArray("PK\x03\x04\0\0\x14\0", 8) << QList<int>{nein}
                                          << "Nein = Nicht öffnen" << "";
    }
    void ladenFehlgeschlagen()
    {
        QFETCH(int, errnoNr);
        QFETCH(QByteArray, inhalt);
        QFETCH(QList<int>, antworten);
        QFETCH(QString, frage);
        QFETCH(QString, meldung);
        Umgebung u;
        const QString alt = u.pfad("alt.txt");
        schreib(alt, "alt");
        QCOMPARE(u.doc->dateiladen(alt), Dokumentspeicher::Ausgang::Erledigt);
        const QString altLabel = u.fenster.speicherLabels.last();
        const QString p = u.pfad("neu.txt");
        schreib(p, inhalt);
        // Reads 2 and 3 fail: the first attempt on neu.txt and any retry.
        if (errnoNr != 0) {
            u.fs.op = QStringLiteral("lesen");
            u.fs.beim = 2;
            u.fs.bisBeim = 3;
            u.fs.fehlerNr = errnoNr;
        }
        for (int a : antworten)
            u.dialoge.antworte(Antwort(a));
        QVERIFY(u.doc->dateiladen(p) != Dokumentspeicher::Ausgang::Erledigt);
        QCOMPARE(u.doc->buch(), alt);
        QCOMPARE(u.fenster.text, QStringLiteral("alt"));
        QCOMPARE(u.fenster.adresse, alt);
        QCOMPARE(u.fenster.titel, QStringLiteral("alt.txt  -  Kritzmappe3"));
        // The save label goes back to the old document's text rather than staying on the loading
        // text.
        QCOMPARE(u.fenster.speicherLabels.last(), altLabel);
        const QList<Frage> fragen = u.dialoge.fragen();
        QCOMPARE(fragen.size(), frage.isEmpty() ? 0 : 1);
        if (!frage.isEmpty()) {
            QVERIFY2(fragen.first().zeilen.contains(frage), qPrintable(fragen.first().zeilen.join(QLatin1Char('|'))));
            // Only EBUSY may speak of another program.
            QVERIFY(!fragen.first().zeilen.join(QLatin1Char(' ')).contains(QStringLiteral("anderen Programm")) || errnoNr == EBUSY);
        }
        if (meldung.isEmpty())
            QVERIFY2(!u.fehler.text().contains(QStringLiteral("Datei laden ") + p), qPrintable(u.fehler.text()));
        else
            QVERIFY2(u.fehler.text().contains(meldung), qPrintable(u.fehler.text()));
        QCOMPARE(u.dialoge.offeneAntworten(), 0);
    }

    // What is no text (NUL bytes, control characters in the first KB) is
    // opened as text only after Ja; text in any of the encodings read is not asked about.
    void binaerdateiFragt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("fragt");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("geladen");
        const int ja = int(Antwort::Ja), nein = int(Antwort::Nein);
        // 200 bytes alternating 'a' and a control character: no NUL, but control characters early
        // in the file.
        QByteArray steuer;
        for (int i = 0; i < 200; ++i)
            steuer += char(i % 2 ? 'a' : 0x07);
        // Over 9000 bytes of multi-byte UTF-8; the row expects a character cut off at the end not
        // to make it binary.
        QByteArray kyrillisch;
        while (kyrillisch.size() < 9000)
            kyrillisch += "\xd0\x9d\xd0\xb0\xd1\x88 \xd0\x90\xd0\x9d ";
        QTest::newRow("NUL, Ja") << "bild.txt" << QByteArray("GIF89a\0\0\x01", 9) << true << ja << true;
        QTest::newRow("NUL, Nein") << "bild.txt" << QByteArray("GIF89a\0\0\x01", 9) << true << nein << false;
        QTest::newRow("Steuerzeichen") << "daten.csv" << steuer << true << nein << false;
        // Form feed, tab and a trailing 0x1a in single-byte text still count as text.
        QTest::newRow("Windows-1252") << "alt.txt" << QByteArray("Gr\xfc\xdf" "e\r\n\x0c" "Seite 2\t\x1a") << false << 0 << true;
        QTest::newRow("UTF-8 kyrillisch, am Ende angeschnitten") << "ru.txt" << kyrillisch << false << 0 << true;
        // An empty file loads without a question.
        QTest::newRow("leer") << "leer.txt" << QByteArray() << false << 0 << true;
        // RTF files are never checked, even with a NUL inside.
        QTest::newRow("RTF wird nicht gefragt") << "x.rtf" << QByteArray("{\\rtf1 a\0b}", 11) << false << 0 << true;
    }
    void binaerdateiFragt()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, fragt);
        QFETCH(int, antwort);
        QFETCH(bool, geladen);
        Umgebung u;
        const QString p = u.dir.filePath(name);
        schreib(p, inhalt);
        if (fragt)
            u.dialoge.antworte(Antwort(antwort));
        const auto ausgang = u.doc->dateiladen(p);
        QCOMPARE(ausgang == Dokumentspeicher::Ausgang::Erledigt, geladen);
        // A refused first load leaves no Buch.
        QCOMPARE(u.doc->buch(), geladen ? p : QString());
        QCOMPARE(u.dialoge.fragen().size(), fragt ? 1 : 0);
        if (fragt) {
            const Frage f = u.dialoge.fragen().first();
            // The question is titled with the file name and offers Ja and Nein, with the path as
            // its first line.
            QCOMPARE(f.titel, name + QStringLiteral(" - Kritzmappe3"));
            QCOMPARE(f.knoepfe, Knoepfe::JaNein);
            QCOMPARE(f.zeilen.first(), p);
        }
        if (!geladen)
            QCOMPARE(u.fenster.speicherLabels.last(), QStringLiteral("- Datei wählen -"));
        QCOMPARE(u.dialoge.offeneAntworten(), 0);
    }

    // Ja at the save question counts only when the text is on disk
    // afterwards: after a cancelled or failed save, New keeps the text and
    // "Auslagern..." moves nothing.
    void nurNachGelungenemSpeichern_data()
    {
        QTest::addColumn<QString>("vorgang");
        QTest::addColumn<QString>("speichern");
        // Six rows: Neu and Auslagern, each after one of three ways the save can fail.
        for (const char *v : {"Neu", "Auslagern"}) {
            for (const char *sp : {"Bestätigung abgebrochen", "extern verändert", "Platte voll"})
                QTest::addRow("%s, %s", v, sp) << QString::fromLatin1(v) << QString::fromUtf8(sp);
        }
    }
    void nurNachGelungenemSpeichern()
    {
        QFETCH(QString, vorgang);
        QFETCH(QString, speichern);
        Umgebung u;
        const QString p = u.pfad("Notiz.rtf");
        u.geladenUndGeaendert(p, "{\\rtf1 alt}", u.uhr.jetzt().addSecs(-3600));
        QByteArray aufPlatte = "{\\rtf1 alt}";
        // Ja at "save first?" starts a save, which then fails in the way the row names.
        u.dialoge.antworte(Antwort::Ja); // save first?
        if (speichern == QLatin1String("Bestätigung abgebrochen")) {
            u.dialoge.antworte(Antwort::Abbrechen); // "Speichern?"
        } else if (speichern == QLatin1String("extern verändert")) {
            aufPlatte = "{\\rtf1 von einem anderen Programm}";
            schreib(p, aufPlatte);
            // The newer disk content raises the extern warning, and Abbrechen ends the save.
            u.dialoge.antworte(Antwort::Abbrechen); // "Die Datei wurde extern verändert."
        } else {
            u.fs.op = QStringLiteral("tempSchreiben");
            u.fs.beim = 2; // the document (the "~.bak" is the first)
            u.dialoge.antworte(Antwort::OK); // "Speichern?"
            u.dialoge.antworte(Antwort::OK); // the error box
        }
        const auto ausgang = vorgang == QLatin1String("Neu") ? u.doc->neu() : u.doc->auslagern();
        // Neu and Auslagern must stop, keep Buch, window text and changed state, leave the disk as
        // it was and create no archive.
        QCOMPARE(ausgang, Dokumentspeicher::Ausgang::Abgebrochen);
        QCOMPARE(u.fenster.rtfInhalt, QByteArray("{\\rtf1 neu}"));
        QCOMPARE(u.doc->buch(), p);
        QVERIFY(u.aenderung.veraendert());
        QCOMPARE(lies(p), aufPlatte);
        QCOMPARE(QDir(u.dir.path()).entryList({QStringLiteral("*Ausgelagert*")}, QDir::Files), QStringList());
        QCOMPARE(u.dialoge.offeneAntworten(), 0);
    }

    // Save with an empty address line repairs the line and saves nothing.
    void leereAdresszeileWirdRepariert_data()
    {
        QTest::addColumn<bool>("aufPlatte");
        QTest::addColumn<int>("antwort");     // -1: no question
        QTest::addColumn<bool>("buchInZeile");
        QTest::newRow("OK") << true << int(Antwort::OK) << true;
        QTest::newRow("Abbrechen") << true << int(Antwort::Abbrechen) << false;
        // A document set by setBuch, with no file behind it, is not asked about.
        QTest::newRow("neues Dokument") << false << -1 << false;
    }
    void leereAdresszeileWirdRepariert()
    {
        QFETCH(bool, aufPlatte);
        QFETCH(int, antwort);
        QFETCH(bool, buchInZeile);
        Umgebung u;
        const QString p = u.pfad("Notiz.rtf");
        if (aufPlatte)
            u.geladenUndGeaendert(p, "{\\rtf1 alt}", u.uhr.jetzt().addSecs(-3600));
        else
            u.doc->setBuch(p);
        // Clears only the address line; Buch stays.
        u.fenster.adresse.clear();
        if (antwort >= 0)
            u.dialoge.antworte(Antwort(antwort));
        QCOMPARE(u.doc->speichern(), Dokumentspeicher::Ausgang::Abgebrochen);
        QCOMPARE(u.dialoge.fragen().size(), antwort >= 0 ? 1 : 0);
        if (antwort >= 0) {
            const Frage f = u.dialoge.fragen().first();
            QCOMPARE(f.titel, QStringLiteral("Kritzmappe3 - Dateiname in Adresszeile reparieren"));
            QCOMPARE(f.zeilen, QStringList{QStringLiteral("Datei-Namen reparieren?")});
            // The repair question has one line and OK/Abbrechen; OK puts Buch back into the line.
            QCOMPARE(f.knoepfe, Knoepfe::OKAbbrechen);
        }
        QCOMPARE(u.fenster.adresse, buchInZeile ? p : QString());
        QCOMPARE(lies(p), aufPlatte ? QByteArray("{\\rtf1 alt}") : QByteArray("<fehlt>"));
        QCOMPARE(u.dialoge.offeneAntworten(), 0);
    }

    // "Notiz.rtf" and "notiz.rtf" are two files: a changed letter case in
    // the address line is a changed name.
    void grossKleinIstEinAndererName()
    {
        Umgebung u;
        const QString p = u.pfad("Notiz.rtf");
        u.geladenUndGeaendert(p, "{\\rtf1 alt}", u.uhr.jetzt().addSecs(-3600));
        // Only the case of the first letter differs.
        u.fenster.adresse = u.pfad("notiz.rtf");
        u.dialoge.antworte(Antwort::Abbrechen); // "Der Dateiname wurde verändert!"
        QCOMPARE(u.doc->speichern(), Dokumentspeicher::Ausgang::Abgebrochen);
        QCOMPARE(u.dialoge.fragen().size(), 1);
        // The second line of the question says the name was changed.
        QCOMPARE(u.dialoge.fragen().first().zeilen.at(1), QStringLiteral("Der Dateiname wurde verändert!"));
        QCOMPARE(lies(p), QByteArray("{\\rtf1 alt}"));
    }

    // Save as opens where the document is, else where the last one was,
    // else in the documents folder (never the working folder); the dialog
    // leaves the overwrite question to the flow, which asks about the name
    // really written.
    void speichernUnterStartordner_data()
    {
        QTest::addColumn<QString>("adresse");   // "@/" = the temporary folder
        QTest::addColumn<QString>("letzte");    // Recent01
        QTest::addColumn<QString>("ordner");    // expected start of the dialog
        // "@/" is the temporary folder and "%" the documents folder; a full path in the line is
        // used as given.
        QTest::newRow("Ordner der Zeile") << "@/a/Notiz.rtf" << "@/b/alt.rtf" << "@/a/Notiz.rtf";
        QTest::newRow("neu: Ordner der letzten Datei") << "" << "@/b/alt.rtf" << "@/b/";
        // A name without a folder gets the folder of the last recent file.
        QTest::newRow("Name ohne Ordner") << "brief.rtf" << "@/b/alt.rtf" << "@/b/brief.rtf";
        QTest::newRow("ohne Liste: Dokumente") << "" << "" << "%";
        // A missing folder falls back to the documents folder and keeps the name.
        QTest::newRow("Ordner fehlt: Dokumente") << "@/weg/x.rtf" << "@/weg/y.rtf" << "%x.rtf";
    }
    void speichernUnterStartordner()
    {
        QFETCH(QString, adresse);
        QFETCH(QString, letzte);
        QFETCH(QString, ordner);
        Umgebung u;
        QDir().mkpath(u.pfad("a"));
        QDir().mkpath(u.pfad("b"));
        // The documents folder must exist before the dialog can start there.
        QVERIFY(QDir().mkpath(Dokumentenordner()));
        auto ersetzen = [&](QString t) {
            return t.replace(QStringLiteral("@/"), u.dir.path() + QLatin1Char('/')).replace(QStringLiteral("%"), Dokumentenordner());
        };
        u.einstellungen->write(QStringLiteral("Recent_Liste"), QStringLiteral("Recent01"), ersetzen(letzte));
        u.fenster.adresse = ersetzen(adresse);
        // An empty file answer cancels the dialog, so the flow stops with Abbrechen.
        u.dialoge.dateiAntwort(QString());
        QCOMPARE(u.doc->speichernUnter(), Dokumentspeicher::Ausgang::Abgebrochen);
        // The last logged request is the file dialog; its start folder is compared.
        const DateiFrage d = u.dialoge.protokoll().last().datei;
        QCOMPARE(d.ordner, ersetzen(ordner));
    }

    // The RTF filter with an existing "x.txt" typed: the question is about
    // x.rtf, the file written; x.txt stays as it is.
    void speichernUnterFragtNachDemEndgueltigenNamen()
    {
        Umgebung u;
        const QString txt = u.pfad("x.txt");
        schreib(txt, "Text von vorher");
        u.geladenUndGeaendert(u.pfad("Notiz.rtf"), "{\\rtf1 alt}", u.uhr.jetzt().addSecs(-3600));
        // Filter 2 changes the typed x.txt to x.rtf.
        u.dialoge.dateiAntwort(txt, 2);      // "RTF Text+Bilder RichTextFormat (*.rtf)"
        u.dialoge.antworte(Antwort::OK);      // "Speichern?"
        QCOMPARE(u.doc->speichernUnter(), Dokumentspeicher::Ausgang::Erledigt);
        // x.rtf does not exist, so only the confirmation is asked, not an overwrite question about
        // x.txt.
        QCOMPARE(u.dialoge.fragen().size(), 1);
        QCOMPARE(u.dialoge.fragen().first().zeilen, (QStringList{u.pfad("x.rtf"), QStringLiteral("Speichern?")}));
        QCOMPARE(lies(txt), QByteArray("Text von vorher"));
        QCOMPARE(lies(u.pfad("x.rtf")), QByteArray("{\\rtf1 neu}"));
        QCOMPARE(u.doc->buch(), u.pfad("x.rtf"));
    }

    void speicherFrage()
    {
        Umgebung u;
        // An unchanged document returns OK without asking.
        QCOMPARE(u.doc->speicherFrage(), Antwort::OK); // unchanged: nothing asked
        QCOMPARE(u.dialoge.fragen().size(), 0);
        u.aenderung.textGeaendert();
        u.dialoge.antworte(Antwort::Nein);
        // A changed document asks with Ja/Nein/Abbrechen and returns the answer given.
        QCOMPARE(u.doc->speicherFrage(), Antwort::Nein);
        const Frage f = u.dialoge.letzteFrage();
        QCOMPARE(f.titel, QStringLiteral("Kritzmappe3 - Text"));
        QCOMPARE(f.knoepfe, Knoepfe::JaNeinAbbrechen);
        QCOMPARE(f.zeilen.last(), QStringLiteral("Vor dem Verlassen speichern?"));
    }
};

KM_TEST_MAIN(TestDokumentspeicher)
#include "tst_dokumentspeicher.moc"
