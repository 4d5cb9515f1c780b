/*
 * Checks the main window's page switching and the pure helpers around it without building any
 * widget. Seitenwechsel keeps the current page, the page before it and a tag for edits still
 * pending on an extra page. umschalten takes a target page, a Seitenlage with the window's state
 * and a ScriptedDialoge, and returns a Wechsel: whether it switched, what to save, which sound to
 * play, and a Seitenbild of what to show. Answers are queued on the script before the call that
 * asks, and the recorded questions are checked afterwards. The remaining tests feed fixed values
 * into the free functions for margins, panel modes, the Esc key, side labels and file tabs.
 */
#include "app/seitenwechsel.h"
#include "platform/dialogeskript.h"
#include "platform/richtext/rtf.h"
#include "settings/settingsstore.h"
#include "testmain.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTemporaryDir>

using namespace km;

namespace {

// Runs a list of switches ("7", "5", "hilfe", "fehler", "w", "q") and
// returns the page reached.
int fahre(Seitenwechsel &s, const QStringList &schritte, ScriptedDialoge &d)
{
    // One default Seitenlage serves every step, so no list hook or document path takes part, and
    // only the history kept inside Seitenwechsel decides the result.
    Seitenlage lage;
    for (const QString &x : schritte) {
        // toInt gives 0 for the word steps; the branches below then replace it with the target
        // Seitenwechsel works out from its current state.
        Seite ziel = Seite(x.toInt());
        if (x == QLatin1String("hilfe"))
            ziel = s.zielHilfe();
        else if (x == QLatin1String("fehler"))
            ziel = s.zielFehler();
        else if (x == QLatin1String("w"))
            ziel = s.zielStrgW();
        else if (x == QLatin1String("q"))
            ziel = Seitenwechsel::zielText();
        // The Wechsel returned is dropped; the rows check only the page finally reached.
        s.umschalten(ziel, lage, d);
    }
    return int(s.aktuell());
}

} // namespace

class TestSeitenwechsel : public QObject
{
    Q_OBJECT
private:
    // The temporary folder lives as long as the test object, so all tests share it. frischeDatei
    // counts up to give each store its own file (s1.sqlite, s2.sqlite and so on), so no setting
    // written by one test is read by another.
    QTemporaryDir m_dir;
    int m_n = 0;
    QString frischeDatei() { return m_dir.filePath(QStringLiteral("s%1.sqlite").arg(++m_n)); }

private slots:
    void ruecksprung_data()
    {
        // Each row is a sequence of switches for fahre and the page it must end on. Page 5 is
        // help, 7 the error list and 12 the web page, as the rows' names show.
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<int>("seite");
        // The trace 1, 7, help, help ends on 1 and not on 7, unlike the rows that open help from 2
        // or 12 and return to those pages.
        QTest::newRow("help from page 7 and back lands on page 1") << QStringList{"1", "7", "hilfe", "hilfe"} << 1;
        QTest::newRow("help from the code page returns there") << QStringList{"1", "2", "hilfe", "hilfe"} << 2;
        QTest::newRow("help from the web page returns there") << QStringList{"1", "12", "hilfe", "hilfe"} << 12;
        QTest::newRow("error list returns to the page it came from") << QStringList{"1", "11", "fehler", "fehler"} << 11;
        // The reverse does return: the error list opened from help goes back to help, page 5.
        QTest::newRow("error list opened from help returns to help") << QStringList{"1", "5", "fehler", "fehler"} << 5;
        // With no page shown before, the way back from help is the text page.
        QTest::newRow("help at the very start returns to text") << QStringList{"hilfe", "hilfe"} << 1;
        // Ctrl+W toggles: from any other page, help included, it opens page 12, and on page 12 it
        // goes back to text, page 1.
        QTest::newRow("Ctrl+W opens the web page") << QStringList{"1", "w"} << 12;
        QTest::newRow("Ctrl+W on the web page returns to text") << QStringList{"1", "w", "w"} << 1;
        QTest::newRow("Ctrl+W from the help page") << QStringList{"1", "5", "w"} << 12;
        // Ctrl+Q uses the static zielText, which needs no state and leads to text even from the
        // backup page, 11.
        QTest::newRow("Ctrl+Q from the backup page") << QStringList{"1", "11", "q"} << 1;
    }
    void ruecksprung()
    {
        QFETCH(QStringList, schritte);
        QFETCH(int, seite);
        ScriptedDialoge d;
        Seitenwechsel s;
        QCOMPARE(fahre(s, schritte, d), seite);
        // Nothing was marked as edited, so none of these switches may ask a question.
        QCOMPARE(d.fragen().size(), 0);
    }

    void vorherigeSeite()
    {
        ScriptedDialoge d;
        Seitenwechsel s;
        Seitenlage lage;
        // On the first switch the page before is the initial 0.
        s.umschalten(Seite::Code, lage, d);
        QCOMPARE(s.vorher(), Seite::Text); // 0 counts as the text page
        s.umschalten(Seite::Web, lage, d);
        QCOMPARE(s.vorher(), Seite::Code);
        QCOMPARE(s.aktuell(), Seite::Web);
        // umschalten refuses such a number: gewechselt is false and the current page stays as it
        // was.
        QVERIFY(!s.umschalten(Seite(3), lage, d).gewechselt); // 3, 8, 9 are no pages
        QCOMPARE(s.aktuell(), Seite::Web);
    }

    void ungespeicherteSeite_data()
    {
        // seite is the edited extra page and antwort the queued reply. erwartet is the page after
        // trying to leave for text. speichern is the page whose edits the caller must save, or 0
        // for none. titel is the question's title, which names that page.
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("erwartet");
        QTest::addColumn<int>("speichern");
        QTest::addColumn<QString>("titel");
        const QString t4 = QStringLiteral("Einstellungen bearbeiten - Kritzmappe3");
        const QString t6 = QStringLiteral(">Einfügen< bearbeiten - Kritzmappe3");
        QTest::newRow("settings, Abbrechen keeps page 4") << 4 << int(Antwort::Abbrechen) << 4 << 0 << t4;
        QTest::newRow("settings, Ja saves and leaves") << 4 << int(Antwort::Ja) << 1 << 4 << t4;
        QTest::newRow("settings, Nein leaves unsaved") << 4 << int(Antwort::Nein) << 1 << 0 << t4;
        QTest::newRow("insert texts, Abbrechen keeps page 6") << 6 << int(Antwort::Abbrechen) << 6 << 0 << t6;
        QTest::newRow("insert texts, Ja saves and leaves") << 6 << int(Antwort::Ja) << 1 << 6 << t6;
    }
    void ungespeicherteSeite()
    {
        QFETCH(int, seite);
        QFETCH(int, antwort);
        QFETCH(int, erwartet);
        QFETCH(int, speichern);
        QFETCH(QString, titel);
        ScriptedDialoge d;
        Seitenwechsel s;
        Seitenlage lage;
        s.umschalten(Seite(seite), lage, d);
        // bearbeitet marks the extra page now shown as changed; from then on extraTag holds that
        // page's number and leaving the page asks first.
        s.bearbeitet();
        QCOMPARE(int(s.extraTag()), seite);
        d.antworte(Antwort(antwort));
        // Leaving for text asks the one question: Abbrechen keeps the page, Ja and Nein leave it,
        // and only Ja asks for a save.
        const Wechsel w = s.umschalten(Seite::Text, lage, d);
        QCOMPARE(int(s.aktuell()), erwartet);
        QCOMPARE(w.gewechselt, erwartet != seite);
        QCOMPARE(int(w.speichern), speichern);
        // Every row expects the sound "abgebrochen", whatever the answer.
        QCOMPARE(w.ton, QStringLiteral("abgebrochen"));
        QCOMPARE(d.fragen().size(), 1);
        const Frage f = d.letzteFrage();
        QCOMPARE(f.titel, titel);
        QCOMPARE(f.zeilen, (QStringList{"Einstellungen wurden verändert und nicht gespeichert.", "", "Speichern?"}));
        QCOMPARE(f.knoepfe, Knoepfe::JaNeinAbbrechen);
        QCOMPARE(f.symbol, Symbol::Frage);
        // Of Ja, Nein and Abbrechen, the preset button is the third.
        QCOMPARE(ScriptedDialoge::vorgabeIndex(f), 2); // Abbrechen
        // After Abbrechen the edits are still pending and asked about again.
        QCOMPARE(int(s.extraTag()), erwartet == seite ? seite : 0);
    }

    void ohneAenderungKeineFrage()
    {
        ScriptedDialoge d;
        Seitenwechsel s;
        Seitenlage lage;
        // The settings page was opened but bearbeitet was never called, so leaving it switches at
        // once with no answer queued or asked for.
        s.umschalten(Seite::Einstellungen, lage, d);
        QVERIFY(s.umschalten(Seite::Text, lage, d).gewechselt);
        QCOMPARE(d.fragen().size(), 0);
    }

    void abbrechenReiterFragtEinmal()
    {
        ScriptedDialoge d;
        Seitenwechsel s;
        Seitenlage lage;
        s.umschalten(Seite::Einfuegen, lage, d);
        s.bearbeitet();
        d.antworte(Antwort::Nein);
        // The "Abbrechen" tab of the extra tab bar asks about the pending edits once. With Nein it
        // drops them, returns to text and clears extraTag, so no second question follows.
        const Wechsel w = s.extraReiter(QStringLiteral("Abbrechen"), lage, d);
        QVERIFY(w.gewechselt);
        QCOMPARE(s.aktuell(), Seite::Text);
        QCOMPARE(d.fragen().size(), 1);
        QCOMPARE(int(s.extraTag()), 0);
    }

    void listenfrageHaeltSeite()
    {
        ScriptedDialoge d;
        Seitenwechsel s;
        Seitenlage lage;
        s.umschalten(Seite::Text, lage, d);
        // A list hook returning false refuses the switch away from the text page, and the text
        // page stays current.
        lage.listeVerlassen = [] { return false; };
        QVERIFY(!s.umschalten(Seite::Code, lage, d).gewechselt);
        QCOMPARE(s.aktuell(), Seite::Text);
    }

    void label1()
    {
        ScriptedDialoge d;
        Seitenwechsel s;
        Seitenlage lage;
        s.umschalten(Seite::Code, lage, d);
        // From the code page, label1 opens the insert texts page, 6, and label1Tag then holds the
        // code page.
        s.label1(lage, d);
        QCOMPARE(s.aktuell(), Seite::Einfuegen);
        QCOMPARE(s.label1Tag(), Seite::Code);
        s.label1(lage, d); // above page 3: leaves like "Abbrechen"
        QCOMPARE(s.aktuell(), Seite::Text);
    }

    void seitenbild_data()
    {
        // Per page, the expected parts of the window. The extra pages 4, 5, 6 and 7 hide the main
        // area and select their own extra tab; only 5 and 7 show the help field, and only 4 and 6
        // turn the tool bar off.
        QTest::addColumn<int>("seite");
        QTest::addColumn<bool>("hauptbereich");
        QTest::addColumn<bool>("hilfe");
        QTest::addColumn<bool>("text1b");
        QTest::addColumn<bool>("untereLeiste");
        QTest::addColumn<bool>("symbolleisteAktiv");
        QTest::addColumn<QString>("markiert");
        QTest::addColumn<QString>("extra");
        QTest::newRow("text") << 1 << true << false << false << true << true << "Text" << "";
        QTest::newRow("code") << 2 << true << false << true << false << true << "Code" << "";
        QTest::newRow("settings") << 4 << false << false << false << false << false << "" << "Einstellungen";
        QTest::newRow("help") << 5 << false << true << false << false << true << "" << "Hilfe";
        QTest::newRow("insert texts") << 6 << false << false << false << false << false << "" << "Einfuegen";
        QTest::newRow("errors") << 7 << false << true << false << false << true << "" << "Fehlermeldungen";
        QTest::newRow("undo") << 10 << true << false << true << false << true << "Undo" << "";
        QTest::newRow("backup") << 11 << true << false << true << false << true << "Backup" << "";
        // The web page shows the main area but marks no page tab and selects no extra tab.
        QTest::newRow("web") << 12 << true << false << false << false << true << "" << "";
    }
    void seitenbild()
    {
        QFETCH(int, seite);
        QFETCH(bool, hauptbereich);
        QFETCH(bool, hilfe);
        QFETCH(bool, text1b);
        QFETCH(bool, untereLeiste);
        QFETCH(bool, symbolleisteAktiv);
        QFETCH(QString, markiert);
        QFETCH(QString, extra);
        ScriptedDialoge d;
        Seitenwechsel s;
        Seitenlage lage;
        // The document path feeds the window title, which the test expects as file name and
        // program name on every page.
        lage.buch = QStringLiteral("/home/u/Notizen/brief.rtf");
        const Seitenbild b = s.umschalten(Seite(seite), lage, d).bild;
        QCOMPARE(b.hauptbereich, hauptbereich);
        QCOMPARE(b.hilfeFeld, hilfe);
        QCOMPARE(b.text1b, text1b);
        QCOMPARE(b.untereLeiste, untereLeiste);
        QCOMPARE(b.symbolleisteAktiv, symbolleisteAktiv);
        QCOMPARE(b.seitenReiterMarkiert, markiert);
        QCOMPARE(b.extraReiterAuswahl, extra);
        QCOMPARE(b.fensterTitel, QStringLiteral("brief.rtf - Kritzmappe3"));
        QCOMPARE(b.extraReiter, !extra.isEmpty());
        // Page tabs belong to pages 1, 2, 10, 11 and 12, and file tabs to the same pages except
        // the web page.
        QCOMPARE(b.seitenReiter, seite == 1 || seite == 2 || seite == 10 || seite == 11 || seite == 12);
        QCOMPARE(b.dateiReiter, seite == 1 || seite == 2 || seite == 10 || seite == 11);
    }

    void reiterleisteAus()
    {
        ScriptedDialoge d;
        Seitenwechsel s;
        Seitenlage lage;
        // With the tab bar switched off, the web page loses its page tabs and its button bar but
        // keeps the address bar. The status tooltip offers to open the internet options.
        lage.reiterleiste = false;
        const Seitenbild b = s.umschalten(Seite::Web, lage, d).bild;
        QVERIFY(!b.seitenReiter);
        QVERIFY(!b.webKnopfleiste);
        QVERIFY(b.adressleiste);
        QCOMPARE(b.statusTooltip, QStringLiteral("Internetoptionen öffnen?"));
    }

    void adresszeileNachWeb()
    {
        ScriptedDialoge d;
        Seitenwechsel s;
        Seitenlage lage;
        // A web address in the address line is left alone by a switch to text, unless that switch
        // comes from the web page.
        lage.adresszeile = QStringLiteral("https://example.org/");
        QVERIFY(!s.umschalten(Seite::Text, lage, d).bild.adresszeileAufBuch); // an address stays
        s.umschalten(Seite::Web, lage, d);
        QVERIFY(s.umschalten(Seite::Text, lage, d).bild.adresszeileAufBuch); // back from the web: Buch again
    }

    void backupseite()
    {
        ScriptedDialoge d;
        Seitenwechsel s;
        Seitenlage lage;
        // The document does not exist yet; its backup is looked for as the document path with
        // "~.bak" appended.
        lage.buch = m_dir.filePath(QStringLiteral("neu.rtf"));
        Seitenbild b = s.umschalten(Seite::Backup, lage, d).bild;
        // Without that file the page has no backup file and shows a hint instead.
        QVERIFY(b.backupDatei.isEmpty());
        QCOMPARE(b.backupText, QStringLiteral("Backup (noch) nicht vorhanden. Siehe im Menü > Datei > Sicherungskopie"));

        QFile bak(lage.buch + QStringLiteral("~.bak"));
        QVERIFY(bak.open(QIODevice::WriteOnly));
        // Only the file's presence matters here; the bytes are a minimal RTF document.
        bak.write("{\\rtf1 x}");
        bak.close();
        b = s.umschalten(Seite::Backup, lage, d).bild;
        QCOMPARE(b.backupDatei, lage.buch + QStringLiteral("~.bak"));
        QVERIFY(b.backupText.isEmpty());

        lage.buch.clear(); // no document: no "~.bak" next to nothing
        QVERIFY(s.umschalten(Seite::Backup, lage, d).bild.backupDatei.isEmpty());
    }

    void hilfeUndFehlerseite()
    {
        ScriptedDialoge d;
        Seitenwechsel s;
        Seitenlage lage;
        // The help page loads its document from a Qt resource path.
        QCOMPARE(s.umschalten(Seite::Hilfe, lage, d).bild.hilfeDatei, QStringLiteral(":/hilfe/hilfe.rtf"));
        // fehlerseitenText puts a heading and a blank line before the logged lines and follows
        // them with an explanation and a line carrying the version passed in.
        const QString text = fehlerseitenText(QStringLiteral("2026-12-13 So 10:00:00  5 = x, Neu\n"), QStringLiteral("3.0.0"));
        const QStringList z = text.split(QLatin1Char('\n'));
        QCOMPARE(z.at(0), QStringLiteral("Fehlermeldungen:"));
        QCOMPARE(z.at(1), QString());
        QCOMPARE(z.at(2), QStringLiteral("2026-12-13 So 10:00:00  5 = x, Neu"));
        QVERIFY(text.contains(QStringLiteral("\nFehlermeldungen \n...sind Hinweise auf Fehler im Programmablauf.")));
        QVERIFY(text.contains(QStringLiteral("Kritzmappe3  Version 3.0.0. Neu oder überarbeitet ab Version 3.1.123x: \n")));
    }

    // The help page's document: plain ANSI RTF that our reader takes in
    // completely, with bold, larger headings and the umlauts intact.
    void hilfedokument()
    {
        QFile f(QString::fromLatin1(kHilfeRessource));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray rtf = f.readAll();
        // The header declares ANSI with code page 1252, and the loop below allows only bytes below
        // 128, so every umlaut and the dash in the title must be written as an RTF escape.
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
        for (char c : rtf)
            QVERIFY(static_cast<unsigned char>(c) < 128);
        QTextDocument doc;
        const RtfLeseErgebnis e = RtfLesen(rtf, doc);
        // vollstaendig reports whether the reader took in all of the document; if not, its warning
        // is printed with the failure.
        QVERIFY2(e.vollstaendig, qPrintable(e.warnung));
        const QString text = doc.toPlainText();
        // The phrases are decoded from UTF-8 because some hold umlauts or a dash; a failing check
        // prints its phrase.
        for (const char *s : {"Kritzmappe3 – Hilfe", "Zwischenraum", "Sicherungskopie1_von", "km3 index build",
                              "~/.config/Kritzmappe3/Kritzmappe3.sqlite", "~/.cache/Kritzmappe3/", "Einfügen 4",
                              "Merkliste.txt", "Strg+W"})
            QVERIFY2(text.contains(QString::fromUtf8(s)), s);
        const QTextBlock titel = doc.begin();
        QCOMPARE(titel.text(), QStringLiteral("Kritzmappe3 – Hilfe"));
        auto format = [](const QTextBlock &b) {
            // QTextCursor::charFormat gives the format of the character before the cursor, so the
            // cursor steps one character into the block to read the format of the block's first
            // character.
            QTextCursor c(b);
            c.movePosition(QTextCursor::NextCharacter);
            return c.charFormat();
        };
        QVERIFY(format(titel).fontWeight() >= QFont::Bold);
        // The title must be bold and larger than the block after it, and that block must be of
        // normal weight.
        QVERIFY(format(titel).fontPointSize() > format(titel.next()).fontPointSize());
        QCOMPARE(format(titel.next()).fontWeight(), int(QFont::Normal));
    }

    void zurWebansicht()
    {
        // Without a path the question is one line; with a path, a blank line and the path follow.
        // It has no title and offers OK and Abbrechen.
        Frage f = umschaltenZuWebFrage(QString());
        QCOMPARE(f.zeilen, QStringList{QStringLiteral("Umschalten zur Web-Ansicht?")});
        QVERIFY(f.titel.isEmpty());
        QCOMPARE(f.knoepfe, Knoepfe::OKAbbrechen);
        f = umschaltenZuWebFrage(QStringLiteral("/home/u/Bilder/"));
        QCOMPARE(f.zeilen, (QStringList{"Umschalten zur Web-Ansicht?", "", "/home/u/Bilder/"}));
    }

    void codeseite()
    {
        // The code page shows the web source when the document path starts with a web scheme in
        // any letter case, or when the web page is current; a local file path on the text page
        // does not.
        QVERIFY(codeseiteZeigtWebquelle(QStringLiteral("HTTP://example.org"), Seite::Text));
        QVERIFY(codeseiteZeigtWebquelle(QString(), Seite::Web));
        QVERIFY(codeseiteZeigtWebquelle(QStringLiteral("https://example.org"), Seite::Text));
        QVERIFY(!codeseiteZeigtWebquelle(QStringLiteral("/home/u/a.rtf"), Seite::Text));
        // 60000000 bytes are shown as 60000000 / 1000 = 60000 KB, written with a dot as thousands
        // separator: "60.000 KB".
        const Frage f = grosserQuelltextFrage(60000000);
        QCOMPARE(f.titel, QStringLiteral("Kritzmappe3 - Quelltext"));
        QCOMPARE(f.zeilen, (QStringList{"Großer Inhalt: 60.000 KB", "", "Weiter?"}));
        QCOMPARE(f.knoepfe, Knoepfe::OKAbbrechen);
    }

    // The code page shows the RTF source; editing that copy leaves the
    // document as it was.
    void quelltext()
    {
        QTextDocument doc;
        QTextCursor c(&doc);
        QTextCharFormat fett;
        fett.setFontWeight(QFont::Bold);
        c.insertText(QStringLiteral("Grüße "));
        c.insertText(QStringLiteral("fett"), fett);
        const QString vorher = doc.toPlainText();
        // The RTF source comes back as a string of its own, taken from the document.
        QString code = quelltextVon(doc);
        QVERIFY(code.startsWith(QLatin1String("{\\rtf1")));
        QVERIFY(code.contains(QLatin1String("\\b")));
        QVERIFY(code.contains(QLatin1String("Gr\\'fc\\'dfe")) || code.contains(QLatin1String("\\u")));
        code.replace(QLatin1String("fett"), QLatin1String("getippt"));
        // Changing the returned string leaves the document's text as it was.
        QCOMPARE(doc.toPlainText(), vorher);
    }

    void layout_data()
    {
        QTest::addColumn<int>("design");
        QTest::addColumn<bool>("minirand");
        QTest::addColumn<bool>("holz");
        QTest::addColumn<QMargins>("rand");
        // On a 1000 by 600 page, design 2 takes 2 percent on each side: 20 left and right, 12 top
        // and bottom.
        QTest::newRow("design 2: 2 percent") << 2 << true << false << QMargins(20, 12, 20, 12);
        // Design 1 takes 1.2 percent of the width, 12, on left and right, and nothing on top and
        // bottom.
        QTest::newRow("design 1: 1.2 percent across") << 1 << true << false << QMargins(12, 0, 12, 0);
        // Without minirand the margins are zero.
        QTest::newRow("design 1 without side labels") << 1 << false << false << QMargins(0, 0, 0, 0);
        // With holz the row expects 60 and 36, three times the design 2 margins.
        QTest::newRow("wooden frame triples") << 3 << true << true << QMargins(60, 36, 60, 36);
    }
    void layout()
    {
        QFETCH(int, design);
        QFETCH(bool, minirand);
        QFETCH(bool, holz);
        QFETCH(QMargins, rand);
        QCOMPARE(seitenrand(QSize(1000, 600), design, minirand, holz), rand);
    }

    void bereicheUndTrenner()
    {
        const QRect r(10, 50, 800, 501);
        // Without the panel the main area keeps the whole rectangle and the panel rectangle is
        // empty.
        QCOMPARE(bereiche(r, false).haupt, r);
        QVERIFY(bereiche(r, false).panel.isEmpty());
        const Bereiche b = bereiche(r, true);
        // With the panel, the height of 501 is split by whole-number halving: the main area gets
        // 250 from y 50, and the panel the remaining 251 from y 300.
        QCOMPARE(b.haupt, QRect(10, 50, 800, 250));
        QCOMPARE(b.panel, QRect(10, 300, 800, 251));
        // The expected values keep the divider between 80 and 500 minus 30: 10 is raised to 80,
        // 300 stays, and 490 is lowered to 470.
        QCOMPARE(trennerPosition(10, 80, 500, 30), 80);
        QCOMPARE(trennerPosition(300, 80, 500, 30), 300);
        QCOMPARE(trennerPosition(490, 80, 500, 30), 470);
        // With 60 against 50 the search button gets the short label; with 40 it gets the long one.
        QCOMPARE(suchmaKnopfText(60, 50), QStringLiteral("S.."));
        QCOMPARE(suchmaKnopfText(40, 50), QStringLiteral("Suchm."));
    }

    // --- side panel -------------------------------------------------------

    void zweitfensterUmschalten_data()
    {
        // Modes, as the row names give them: 0 no panel, 1 scratch pad, 2 list, 3 reading room.
        // Asking for the mode shown toggles it: 1 to 0, 2 to 3, 3 to 2. Asking for another mode
        // switches straight to it, and 0 closes.
        QTest::addColumn<int>("gewuenscht");
        QTest::addColumn<int>("gezeigt");
        QTest::addColumn<int>("neu");
        QTest::newRow("scratch pad opens") << 1 << 0 << 1;
        QTest::newRow("scratch pad closes") << 1 << 1 << 0;
        QTest::newRow("scratch pad replaces list") << 1 << 2 << 1;
        QTest::newRow("list opens") << 2 << 0 << 2;
        QTest::newRow("list toggles to reading room") << 2 << 2 << 3;
        QTest::newRow("reading room toggles to list") << 3 << 3 << 2;
        QTest::newRow("reading room from scratch pad") << 3 << 1 << 3;
        QTest::newRow("close") << 0 << 3 << 0;
    }
    void zweitfensterUmschalten()
    {
        QFETCH(int, gewuenscht);
        QFETCH(int, gezeigt);
        QFETCH(int, neu);
        QCOMPARE(km::zweitfensterUmschalten(gewuenscht, gezeigt), neu);
    }

    void gespeicherterModusUeberstehtLayout()
    {
        SettingsStore store(frischeDatei());
        Zweitfensterlage lage;
        // Opening the scratch pad stores the mode ...
        int modus = km::zweitfensterUmschalten(zweitfenster::Notiz, zweitfensterModus(store));
        Zweitfensterbild b = umschaltenZweitfenster(modus, store, lage);
        // gespeichert is true on the call that changes the stored mode; the later passes with the
        // stored mode leave it false.
        QVERIFY(b.gespeichert);
        QVERIFY(b.panel && b.notiz && !b.liste && !b.leseraum);
        // ... and every layout pass (a resize) shows it again.
        for (int i = 0; i < 3; ++i) {
            b = umschaltenZweitfenster(zweitfensterModus(store), store, lage);
            QVERIFY(b.panel && b.notiz);
            QVERIFY(!b.gespeichert);
        }
        // Toggling again closes it for good.
        modus = km::zweitfensterUmschalten(zweitfenster::Notiz, zweitfensterModus(store));
        umschaltenZweitfenster(modus, store, lage);
        // Closing writes mode 0 back, and a pass with that mode shows no panel.
        QCOMPARE(zweitfensterModus(store), 0);
        QVERIFY(!umschaltenZweitfenster(zweitfensterModus(store), store, lage).panel);
    }

    void zweitfensterInhalte()
    {
        SettingsStore store(frischeDatei());
        Zweitfensterlage lage;
        lage.notizDateiVorhanden = true;
        // The pad's content is to be loaded when its file exists and it has not been loaded in
        // this run yet.
        QVERIFY(umschaltenZweitfenster(1, store, lage).notizLaden);
        lage.notizGeladen = true; // once per run
        QVERIFY(!umschaltenZweitfenster(1, store, lage).notizLaden);
        const Zweitfensterbild liste = umschaltenZweitfenster(2, store, lage);
        // The list brings its bar and asks for the list to be built. The reading room drops that
        // bar and shows label15 with a placeholder text instead.
        QVERIFY(liste.liste && liste.listenleiste && liste.listeAufbauen && !liste.label15);
        const Zweitfensterbild lese = umschaltenZweitfenster(3, store, lage);
        QVERIFY(lese.leseraum && !lese.listenleiste && lese.label15);
        QCOMPARE(lese.leseraumText, QStringLiteral("Leseraum für Liste ''L''. Eine Datei aus der Liste auswählen."));
        // A stored mode outside the known ones, here 9, reads as 0.
        store.write(QStringLiteral("Optionen"), QStringLiteral("Zwischenraumfenster"), QStringLiteral("9"));
        QCOMPARE(zweitfensterModus(store), 0);
    }

    void escTaste()
    {
        EscLage lage;
        // A visible progress bar takes the first Esc: only that bar is hidden, and the panel mode
        // stays unchanged, which -1 signals.
        lage.fortschrittSichtbar = true;
        EscSchritte e = esc(lage);
        QVERIFY(e.nurFortschrittVerbergen);
        QCOMPARE(e.zweitfensterNeu, -1);
        QVERIFY(!e.nachTaste);
        // The second Esc: the bar is gone, the scratch pad opens ...
        lage.fortschrittSichtbar = false;
        e = esc(lage);
        QVERIFY(!e.nurFortschrittVerbergen);
        // With the bar gone, Esc on a closed panel opens the scratch pad, 1, and shows the caret.
        QCOMPARE(e.zweitfensterNeu, 1);
        QVERIFY(e.caretZeigen);
        // ... and the next one closes it.
        lage.zweitfenster = e.zweitfensterNeu;
        QCOMPARE(esc(lage).zweitfensterNeu, 0);
        // With the text colour bar active Esc only closes that bar.
        lage.farbleisteAktiv = true;
        e = esc(lage);
        QVERIFY(e.farbleisteSchliessen);
        QCOMPARE(e.zweitfensterNeu, -1);
        // A busy web page is stopped first.
        EscLage web;
        web.seite = Seite::Web;
        web.webBeschaeftigt = true;
        // On the busy web page the caret also stays hidden.
        QVERIFY(esc(web).webStopKnopf);
        QVERIFY(!esc(web).caretZeigen);
    }

    void notizTaste()
    {
        // The first argument says whether the main area is shown. With the pad shown, the key
        // closes it (0). With the main area hidden, it opens the pad even though the mode is
        // already the pad. From the list it switches to the pad.
        QCOMPARE(notizUmschalten(true, zweitfenster::Notiz), 0);
        QCOMPARE(notizUmschalten(false, zweitfenster::Notiz), 1); // main area hidden: open
        QCOMPARE(notizUmschalten(true, zweitfenster::Liste), 1);
    }

    // --- side-bar labels ------------------------------------------------------

    void labels_data()
    {
        // farben holds one letter per label, 0 to 5. The rows expect label 1 blue on the settings
        // page; label 2 blue while the pad is shown and red when the closed pad holds text; label
        // 3 blue for the list and red for the reading room's placeholder. Labels 0, 4 and 5 stay
        // blue.
        QTest::addColumn<int>("seite");
        QTest::addColumn<int>("zweit");
        QTest::addColumn<bool>("notizText");
        QTest::addColumn<QString>("leseraum");
        QTest::addColumn<QString>("farben"); // s = black, b = blue, r = red for labels 0-5
        QTest::newRow("text page, panel closed") << 1 << 0 << false << "" << "bsssbb";
        QTest::newRow("settings page") << 4 << 0 << false << "" << "bbssbb";
        QTest::newRow("scratch pad shown") << 1 << 1 << false << "" << "bsbsbb";
        QTest::newRow("scratch pad holds text") << 1 << 0 << true << "" << "bsrsbb";
        QTest::newRow("list shown") << 1 << 2 << false << "" << "bssbbb";
        QTest::newRow("reading room placeholder")
            << 1 << 3 << false << "Leseraum für Liste ''L''. Eine Datei aus der Liste auswählen." << "bssrbb";
    }
    void labels()
    {
        QFETCH(int, seite);
        QFETCH(int, zweit);
        QFETCH(bool, notizText);
        QFETCH(QString, leseraum);
        QFETCH(QString, farben);
        Labellage lage;
        lage.seite = Seite(seite);
        lage.zweitfenster = zweit;
        lage.notizHatText = notizText;
        lage.leseraumText = leseraum;
        const QList<Seitenlabel> l = seitenlabels(lage);
        // Nine labels are expected whatever the state; the loop checks the colours of the first
        // six.
        QCOMPARE(l.size(), 9);
        for (int i = 0; i < 6; ++i) {
            const QChar c = farben.at(i);
            const Labelfarbe f = c == QLatin1Char('b') ? Labelfarbe::Blau
                : c == QLatin1Char('r') ? Labelfarbe::Rot : Labelfarbe::Schwarz;
            QVERIFY2(l.at(i).farbe == f, qPrintable(QStringLiteral("Label %1").arg(i)));
        }
        // Label 3 is opaque only in reading-room mode; labels 7 and 8 show only while a panel is
        // open.
        QCOMPARE(l.at(3).deckend, zweit == 3);
        QCOMPARE(l.at(7).sichtbar, zweit != 0);
        QCOMPARE(l.at(8).sichtbar, zweit != 0);
    }

    void labelTexte()
    {
        Labellage lage;
        const QList<Seitenlabel> l = seitenlabels(lage);
        // The default Labellage yields these texts, some with a trailing space.
        const QStringList texte = {"R", "> ", "Z", "L", "V ", "S", "E ", "E ", "L "};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(l.at(i).text, texte.at(i));
        QCOMPARE(l.at(2).tooltip, QStringLiteral("[Zwischenraum]    Esc-Taste"));
        QCOMPARE(l.at(6).tooltip, QStringLiteral("Textende \"|\""));
        lage.seite = Seite::Web;
        // On the web page label 6 is hidden; with minirand off, every label is.
        QVERIFY(!seitenlabels(lage).at(6).sichtbar);
        lage.minirand = false;
        for (const Seitenlabel &s : seitenlabels(lage))
            QVERIFY(!s.sichtbar);
    }

    void nullschalter()
    {
        Nullschalter n;
        // pruefen answers true when the name differs from the last one checked and false for the
        // same name again.
        QVERIFY(n.pruefen(QStringLiteral("Toolbar1")));
        QVERIFY(!n.pruefen(QStringLiteral("Toolbar1")));
        QVERIFY(n.pruefen(QStringLiteral("Text1")));
        QVERIFY(n.pruefen(QString()));
        QVERIFY(n.pruefen(QString())); // an empty name always resets
    }

    // --- file tabs ----------------------------------------------------------

    void dateiReiter_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("text");
        // The tab text is the number, a dot, a space and the file name without its last extension.
        QTest::newRow("short") << "/home/u/brief.rtf" << "3. brief";
        QTest::newRow("exactly 20") << "/a/abcdefghijklmnopqrst.txt" << "3. abcdefghijklmnopqrst";
        // Names of up to 20 characters stay whole. The 21-character name keeps its first 10 and
        // last 10 characters around "...": abcdefghij...lmnopqrstu.
        QTest::newRow("21 characters shortened") << "/a/abcdefghijklmnopqrstu.rtf" << "3. abcdefghij...lmnopqrstu";
        // Only the last extension goes, so the dots inside the name stay.
        QTest::newRow("dots inside the name") << "/a/Protokoll 2026.12.13.rtf" << "3. Protokoll 2026.12.13";
        QTest::newRow("no extension") << "/a/LIESMICH" << "3. LIESMICH";
    }
    void dateiReiter()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, text);
        QCOMPARE(dateiReiterText(3, pfad), text);
    }

    void dateiReiterListe()
    {
        // An empty path makes no tab and uses up no number, so the third path becomes tab 2. The
        // help tab is appended after the files, which gives three entries; a file tab's tooltip is
        // its full path.
        const QList<Reiter> r = km::dateiReiter({QStringLiteral("/a/eins.rtf"), QString(), QStringLiteral("/b/zwei.txt")});
        QCOMPARE(r.size(), 3);
        QCOMPARE(r.at(0).text, QStringLiteral("1. eins"));
        QCOMPARE(r.at(1).text, QStringLiteral("2. zwei"));
        QCOMPARE(r.at(1).tooltip, QStringLiteral("/b/zwei.txt"));
        QCOMPARE(r.last().text, QStringLiteral("&?"));
        QCOMPARE(r.last().tag, QStringLiteral("Hilfe"));
    }

    // The tab bar takes "&" as the mark of a key: a file name's "&" is doubled
    // so that the tab shows it, the help tab keeps its key.
    void dateiReiterMitUndZeichen()
    {
        // The tag keeps the path as it is; only the text doubles each "&", so the name "&&" shows
        // as four.
        const QList<Reiter> r = km::dateiReiter({QStringLiteral("/a/Tom & Jerry.rtf"), QStringLiteral("/a/&&.txt")});
        QCOMPARE(r.at(0).text, QStringLiteral("1. Tom && Jerry"));
        QCOMPARE(r.at(0).tag, QStringLiteral("/a/Tom & Jerry.rtf"));
        QCOMPARE(r.at(1).text, QStringLiteral("2. &&&&"));
        QCOMPARE(r.last().text, QStringLiteral("&?"));
    }
};

KM_TEST_MAIN(TestSeitenwechsel)
#include "tst_seitenwechsel.moc"
