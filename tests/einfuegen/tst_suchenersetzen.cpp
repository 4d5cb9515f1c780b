/*
 * Tests the search-and-replace logic without a window. SucheErsetzen searches a QTextDocument
 * through a DokumentSuchfeld. Each test gets its own SettingsStore on a fresh SQLite file, so
 * remembered word lists start empty. ScriptedDialoge answers the questions from a queue filled
 * with antworte, and records every question for later checks. Most tests follow one order: build
 * store, dialogs, document and field, then the search object, queue the answers, then call
 * sucheWeiter or ersetzeWeiter repeatedly and inspect selection, result and recorded questions.
 * The last tests call free helper functions for line excerpts, the search bar and the drop-down
 * directly.
 */
#include "settings/storedlist.h"
#include "platform/dialogeskript.h"
#include "settings/settingsstore.h"
#include "texttools/suchenersetzen.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QTextDocument>

using namespace km;

namespace {

// A text with "abc" at exactly the given positions (filler elsewhere).
QString textMitTreffern(const QList<int> &positionen, int laenge)
{
    // Dots are the filler, so "abc" occurs only where it is placed. replace overwrites exactly
    // three characters at each position, so the callers keep every position at most laenge-3 to
    // hold the length: {5, 120, 150} in 200 gives a 200-character text with three matches.
    QString t(laenge, QLatin1Char('.'));
    for (int p : positionen)
        t.replace(p, 3, QStringLiteral("abc"));
    return t;
}

} // namespace

// Every slot builds its own store, dialogs and document on the stack, so no state carries from one
// test to the next except the file counter.
class TestSuchenErsetzen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Only ever incremented, so every neueDatei call in a run yields a new file name.
    int m_zaehler = 0;
    // Pre-increment gives s1.sqlite, s2.sqlite, … inside the temporary directory, so each
    // SettingsStore opens an empty database.
    QString neueDatei() { return m_dir.filePath(QStringLiteral("s%1.sqlite").arg(++m_zaehler)); }

private slots:
    // Matches at 5, 120 and 150, caret at 100: 120, 150, then from the top
    // 5, then the run meets 120 again and asks.
    void suchlauf()
    {
        SettingsStore s(neueDatei());
        ScriptedDialoge d;
        // Any question without a queued answer fails the test. This proves the three plain matches
        // below ask nothing.
        d.setUnerwartetHandler([](const QString &m) { QFAIL(qPrintable(m)); });
        QTextDocument doc(textMitTreffern({5, 120, 150}, 200));
        DokumentSuchfeld feld(&doc);
        // The caret is placed at 100 and also recorded with cursorMerken as the run's starting
        // point. The search therefore begins after 100 and skips the match at 5 until it wraps.
        feld.setAuswahl(100, 0);
        SucheErsetzen suche(s, d);
        suche.cursorMerken(100);
        QString suchtext = QStringLiteral("abc");

        QList<int> gefunden;
        // Three calls give 120 and 150 forward, then 5 after wrapping from the top, each selecting
        // exactly "abc".
        for (int i = 0; i < 3; ++i) {
            const SuchErgebnis e = suche.sucheWeiter(&feld, suchtext, QString());
            QCOMPARE(e.art, SuchErgebnis::Treffer);
            QCOMPARE(feld.selLength(), 3);
            QCOMPARE(feld.selText(), QStringLiteral("abc"));
            gefunden << feld.selStart();
        }
        QCOMPARE(gefunden, (QList<int>{120, 150, 5}));
        // cursorposvorher holds the visited positions newest first, each followed by a comma:
        // after 120, 150, 5 it reads "5,150,120,".
        QCOMPARE(suche.zustand().cursorposvorher, QStringLiteral("5,150,120,"));

        // Queued before the fourth call, which would meet 120 again, the first match of this run,
        // and therefore asks instead of selecting it.
        d.antworte(Antwort::Ja);
        const SuchErgebnis e = suche.sucheWeiter(&feld, suchtext, QString());
        QCOMPARE(e.art, SuchErgebnis::Ausgangspunkt);
        QCOMPARE(d.fragen().size(), 1);
        const Frage f = d.letzteFrage();
        QCOMPARE(f.titel, QStringLiteral("Kritzmappe3 - Suche"));
        QCOMPARE(f.zeilen.join(QLatin1Char('\n')),
                 QStringLiteral("Suche: \nabc\n\n\nDer Such-Durchlauf ist wieder am Ausgangspunkt.\n\n"
                                "Tipp: Suchzeichen genau eingeben (Abc <> a b C)\n\n\nJa = zurück zur Cursorposition\n\n"
                                "Nein = Zurück zum Anfang (Vorgang wiederholen)\n"));
        QCOMPARE(f.knoepfe, Knoepfe::JaNeinAbbrechen);
        QCOMPARE(f.symbol, Symbol::Frage);
        // Also pins which button the question offers as default.
        QCOMPARE(ScriptedDialoge::vorgabeIndex(f), 2);
        // Ja: back to the caret recorded before the run, with the length of the last selection.
        QCOMPARE(feld.selStart(), 100);
        QCOMPARE(feld.selLength(), 3);
        // Answering Ja empties the recorded positions, so the next search starts a fresh run.
        QVERIFY(suche.zustand().cursorposvorher.isEmpty());
    }

    // Each row pairs an answer with the selection expected afterwards in a 40-character text with
    // no match. Nein goes to 0, Abbrechen to the end at 40, Ja to the remembered 7, always with an
    // empty selection.
    void ausgangspunktAntworten_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("laenge");
        QTest::newRow("Nein: an den Anfang") << int(Antwort::Nein) << 0 << 0;
        QTest::newRow("Abbrechen: am Textende") << int(Antwort::Abbrechen) << 40 << 0;
        QTest::newRow("Ja: gemerkte Stelle") << int(Antwort::Ja) << 7 << 0;
    }
    void ausgangspunktAntworten()
    {
        QFETCH(int, antwort);
        QFETCH(int, start);
        QFETCH(int, laenge);
        SettingsStore s(neueDatei());
        ScriptedDialoge d;
        // Only 'x' characters, so "nicht da" is never found and the very first call reaches the
        // starting point and asks.
        QTextDocument doc(QString(40, QLatin1Char('x')));
        DokumentSuchfeld feld(&doc);
        feld.setAuswahl(7, 0);
        SucheErsetzen suche(s, d);
        suche.cursorMerken(7);
        // The answer travels through the data table as int and is cast back to Antwort here.
        d.antworte(Antwort(antwort));
        QString suchtext = QStringLiteral("nicht da");
        QCOMPARE(suche.sucheWeiter(&feld, suchtext, QString()).art, SuchErgebnis::Ausgangspunkt);
        QCOMPARE(feld.selStart(), start);
        QCOMPARE(feld.selLength(), laenge);
    }

    // After Nein the next search starts at the top and shows the first
    // match, also when it sits at the very first character.
    void treffervorne()
    {
        SettingsStore s(neueDatei());
        ScriptedDialoge d;
        QTextDocument doc(QStringLiteral("abc und abc"));
        DokumentSuchfeld feld(&doc);
        // Caret at 5, between the matches at 0 and 8; no cursorMerken call here.
        feld.setAuswahl(5, 0);
        SucheErsetzen suche(s, d);
        QString t = QStringLiteral("abc");
        // The first call finds 8 and the second wraps and finds 0. The third would meet 8 again
        // and asks.
        QCOMPARE(suche.sucheWeiter(&feld, t, QString()).position, 8);
        QCOMPARE(suche.sucheWeiter(&feld, t, QString()).position, 0);   // wrap includes position 0
        d.antworte(Antwort::Nein);
        // Nein puts the caret at 0 with an empty selection.
        QCOMPARE(suche.sucheWeiter(&feld, t, QString()).art, SuchErgebnis::Ausgangspunkt);
        QCOMPARE(feld.selStart(), 0);
        // From 0 with nothing selected, the match starting at 0 itself is reported before the one
        // at 8.
        QCOMPARE(suche.sucheWeiter(&feld, t, QString()).position, 0);
        QCOMPARE(suche.sucheWeiter(&feld, t, QString()).position, 8);
    }

    // A position of -1 marks a row with no match. The last row's search text contains a line break
    // and still matches across the paragraph boundary at 0.
    void grossKlein_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("suche");
        QTest::addColumn<bool>("genau");
        QTest::addColumn<int>("position");
        // Exact case: "abc" is not in "Abc", so the row expects -1 and no match.
        QTest::newRow("abc in Abc genau") << "xx Abc" << "abc" << true << -1;
        QTest::newRow("abc in Abc ohne Fall") << "xx Abc" << "abc" << false << 3;
        QTest::newRow("Abc genau") << "xx Abc" << "Abc" << true << 3;
        QTest::newRow("ueber Absatz") << "eins\nzwei drei" << "eins\nzwei" << true << 0;
    }
    void grossKlein()
    {
        QFETCH(QString, text);
        QFETCH(QString, suche);
        QFETCH(bool, genau);
        QFETCH(int, position);
        SettingsStore s(neueDatei());
        ScriptedDialoge d;
        QTextDocument doc(text);
        DokumentSuchfeld feld(&doc);
        SucheErsetzen such(s, d);
        such.setGrossKlein(genau);
        // Only the rows without a match queue Abbrechen, because a failed search reaches the
        // starting point and asks.
        if (position < 0)
            d.antworte(Antwort::Abbrechen);
        const SuchErgebnis e = such.sucheWeiter(&feld, suche, QString());
        QCOMPARE(e.art, position < 0 ? SuchErgebnis::Ausgangspunkt : SuchErgebnis::Treffer);
        // With no match, the result carries position -1.
        QCOMPARE(e.position, position);
        // Checks that a queued answer was used, and that no unused one is left.
        QCOMPARE(d.offeneAntworten(), 0);
    }

    // The search's copy of the text follows every edit of the document.
    void spiegelFolgtAenderungen_data()
    {
        // Example: "zwei Stellen" first inserts "xxx" at 5, then removes two characters at 1 and
        // inserts nothing.
        QTest::addColumn<QList<int>>("schritte");   // triples: position, characters removed, text length added
        QTest::newRow("vorne einfuegen") << QList<int>{0, 0, 2};
        QTest::newRow("hinten loeschen") << QList<int>{20, 3, 0};
        QTest::newRow("zwei Stellen") << QList<int>{5, 0, 3, 1, 2, 0};
        QTest::newRow("ueberlappend") << QList<int>{4, 2, 6, 2, 5, 1, 10, 0, 4};
        QTest::newRow("hinter der Spanne") << QList<int>{2, 0, 1, 18, 1, 3};
    }
    // Each triple becomes one QTextCursor edit: select from position over the removed count, then
    // insertText.
    void spiegelFolgtAenderungen()
    {
        QFETCH(QList<int>, schritte);
        QTextDocument doc(QStringLiteral("Hund und\nKatze und Maus"));
        // Compared before the edits too, so both the initial copy and the copy after edits are
        // checked.
        QCOMPARE(Textspiegel::von(&doc).text(), doc.toPlainText());
        for (int i = 0; i + 2 < schritte.size(); i += 3) {
            QTextCursor c(&doc);
            c.setPosition(schritte.at(i));
            c.setPosition(schritte.at(i) + schritte.at(i + 1), QTextCursor::KeepAnchor);
            // Triples start at i = 0, 3, 6, …, so i % 2 alternates. Even steps insert that many
            // 'x', odd steps up to five characters of "\nneu\n", paragraph breaks included. For
            // "hinter der Spanne" the second step turns one character at 18 into "\nn".
            c.insertText(i % 2 ? QStringLiteral("\nneu\n").left(schritte.at(i + 2)) : QString(schritte.at(i + 2), u'x'));
        }
        QCOMPARE(Textspiegel::von(&doc).text(), doc.toPlainText());
        // setPlainText replaces the whole document, and the copy must follow this as well.
        doc.setPlainText(QStringLiteral("ganz neu"));
        QCOMPARE(Textspiegel::von(&doc).text(), QStringLiteral("ganz neu"));
    }

    void zeilenlabel()
    {
        SettingsStore s(neueDatei());
        ScriptedDialoge d;
        QTextDocument doc(QStringLiteral("abc\nzwei\ndrei abc"));
        DokumentSuchfeld feld(&doc);
        SucheErsetzen suche(s, d);
        QString t = QStringLiteral("abc");
        const SuchErgebnis erste = suche.sucheWeiter(&feld, t, QString());
        QCOMPARE(erste.position, 0);
        // A match on the first line gets no line label.
        QVERIFY(erste.zeilenLabel.isEmpty());
        const SuchErgebnis zweite = suche.sucheWeiter(&feld, t, QString());
        QCOMPARE(zweite.position, 14);
        QCOMPARE(zweite.zeilenLabel, QStringLiteral("in Zeile 3"));
    }

    void ersetzZyklus()
    {
        SettingsStore s(neueDatei());
        ScriptedDialoge d;
        // No question may come up in this cycle; any unexpected one fails the test.
        d.setUnerwartetHandler([](const QString &m) { QFAIL(qPrintable(m)); });
        QTextDocument doc(QStringLiteral("Hund, Hund und Katze"));
        DokumentSuchfeld feld(&doc);
        SucheErsetzen suche(s, d);
        QString such = QStringLiteral("Hund");
        QString ersetz = QStringLiteral("Dackel");

        // 1: nothing selected -> the next match is selected
        SuchErgebnis e = suche.ersetzeWeiter(&feld, such, ersetz, QString());
        QVERIFY(!e.ersetzt);
        QCOMPARE(feld.selText(), QStringLiteral("Hund"));
        // 2: replaced, the replacement stays selected
        e = suche.ersetzeWeiter(&feld, such, ersetz, QString());
        QVERIFY(e.ersetzt);
        QCOMPARE(doc.toPlainText(), QStringLiteral("Dackel, Hund und Katze"));
        QCOMPARE(feld.selStart(), 0);
        QCOMPARE(feld.selText(), QStringLiteral("Dackel"));
        // 3: the selection equals the replacement -> the following match
        e = suche.ersetzeWeiter(&feld, such, ersetz, QString());
        QVERIFY(!e.ersetzt);
        QCOMPARE(feld.selStart(), 8);
        // The fourth call replaces the "Hund" selected at 8.
        e = suche.ersetzeWeiter(&feld, such, ersetz, QString());
        QCOMPARE(doc.toPlainText(), QStringLiteral("Dackel, Dackel und Katze"));
        // After two replacements, "Dackel" appears once in the stored list Recent_Ersetze and once
        // in ersetzworte.
        QCOMPARE(Recent_einlesen(s, QStringLiteral("Recent_Ersetze")), QStringList{QStringLiteral("Dackel")});
        QCOMPARE(suche.ersetzworte(), QStringList{QStringLiteral("Dackel")});
    }

    void gemerkteWorte()
    {
        SettingsStore s(neueDatei());
        ScriptedDialoge d;
        QTextDocument doc(QStringLiteral("alpha beta Beta gamma"));
        DokumentSuchfeld feld(&doc);
        SucheErsetzen suche(s, d);
        for (const char *w : {"alpha", "beta", "gamma"}) {
            QString t = QString::fromUtf8(w);
            // Each search follows a suchfeldGetippt call, the way typing in the field would come
            // before it.
            suche.suchfeldGetippt();
            suche.sucheWeiter(&feld, t, QString());
        }
        // An older equal entry (letter case ignored) goes, the new one comes first.
        QString t = QStringLiteral("Beta");
        suche.suchfeldGetippt();
        suche.sucheWeiter(&feld, t, QString());
        // Newest first. The older "beta" is dropped as equal to "Beta" when case is ignored, which
        // leaves three entries.
        QCOMPARE(suche.suchworte(), (QStringList{QStringLiteral("Beta"), QStringLiteral("gamma"), QStringLiteral("alpha")}));

        // An emptied field takes the clipboard text and remembers it.
        QString leer;
        // The search text is passed by reference. The empty field is filled from the third
        // argument, the clipboard text. The last selection was "Beta" at 11, so the search
        // continues to "gamma" at 16.
        const SuchErgebnis e = suche.sucheWeiter(&feld, leer, QStringLiteral("gamma"));
        QCOMPARE(leer, QStringLiteral("gamma"));
        QCOMPARE(e.art, SuchErgebnis::Treffer);
        QCOMPARE(e.position, 16);
        QCOMPARE(suche.suchworte().value(0), QStringLiteral("gamma"));
        // listeGeaendert reports that the remembered list changed, so a caller can refresh its
        // display.
        QVERIFY(e.listeGeaendert);
    }

    void ohneTextfeld()
    {
        SettingsStore s(neueDatei());
        ScriptedDialoge d;
        // Two OK answers, one each for the notices from search and from replace without a field.
        d.antworte(Antwort::OK);
        d.antworte(Antwort::OK);
        SucheErsetzen suche(s, d);
        QString t = QStringLiteral("x");
        QString r = QStringLiteral("y");
        // A null field yields OhneAuswahl and a notice instead of a search.
        QCOMPARE(suche.sucheWeiter(nullptr, t, QString()).art, SuchErgebnis::OhneAuswahl);
        QCOMPARE(d.letzteFrage().zeilen, (QStringList{QStringLiteral("Ohne Auswahl?"), QString(),
                                                      QStringLiteral("(Hinweis: In ein Textfeld klicken)"), QString()}));
        QCOMPARE(d.letzteFrage().titel, QStringLiteral("Kritzmappe3 - Suche"));
        QCOMPARE(suche.ersetzeWeiter(nullptr, t, r, QString()).art, SuchErgebnis::OhneAuswahl);
        // The replace notice is recorded with an empty title, unlike the search notice.
        QCOMPARE(d.letzteFrage().titel, QString());
        // Without a field the replace word is not remembered.
        QVERIFY(suche.ersetzworte().isEmpty());
    }

    void zeilenauszug_data()
    {
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("breite");
        QTest::addColumn<QString>("erwartet");
        // Short lines come back whole, each prefixed with its number and ": ".
        QTest::newRow("kurz ganz") << 3 << 5 << "1: 00000\n2: 11111\n3: 22222";
        QTest::newRow("lang gekuerzt") << 12 << 60
                                       << QStringLiteral("1: %1...\n2: %2...\n3: %3...\n4: %4...\n5: %5...\n%6\n"
                                                         "8: %7...\n9: %8...\n10: %9...\n11: %10...\n12: %11...")
                                              .arg(QString(50, u'0'), QString(50, u'1'), QString(50, u'2'),
                                                   QString(50, u'3'), QString(50, u'4'), QString(50, u'.'),
                                                   QString(50, u'7'), QString(50, u'8'), QString(50, u'9'))
                                              .arg(QString(50, u':'), QString(50, u';'));
    }
    void zeilenauszug()
    {
        QFETCH(int, zeilen);
        QFETCH(int, breite);
        QFETCH(QString, erwartet);
        QStringList teile;
        for (int i = 0; i < zeilen; ++i)
            teile << QString(breite, QChar(u'0' + i));
        QCOMPARE(Zeilenauszug(teile.join(QLatin1Char('\n'))), erwartet);
    }

    void langerSuchtextInDerFrage()
    {
        QStringList zeilen;
        for (int i = 0; i < 20; ++i)
            zeilen << QString(30, QLatin1Char('z'));
        // Twenty lines of 30 'z'. The question's second line holds the excerpt, numbered and
        // shortened with the dots line.
        const Frage f = SucheErsetzen::AusgangspunktFrage(zeilen.join(QLatin1Char('\n')));
        QVERIFY(f.zeilen.value(1).startsWith(QStringLiteral("1: zzz")));
        QVERIFY(f.zeilen.value(1).contains(QString(50, QLatin1Char('.'))));
        // A long text without line breaks is shown whole.
        const QString lang(500, QLatin1Char('q'));
        // A single line is not shortened even at 500 characters.
        QCOMPARE(SucheErsetzen::AusgangspunktFrage(lang).zeilen.value(1), lang);
    }

    void leiste()
    {
        // Pins the step chosen for three combinations of the flags.
        QCOMPARE(SuchleisteUmschalten(true, false, true), SuchleistenSchritt::WebSuche);
        QCOMPARE(SuchleisteUmschalten(true, true, true), SuchleistenSchritt::SuchleisteZeigen);
        QCOMPARE(SuchleisteUmschalten(false, false, false), SuchleistenSchritt::AdresszeileZeigen);
        SettingsStore s(neueDatei());
        QVERIFY(!ErsetzenGezeigt(s));
        // ErsetzenUmschalten flips the stored flag, writes "1" when it turns on, and returns the
        // new state. The second call returns false.
        QVERIFY(ErsetzenUmschalten(s));
        QCOMPARE(s.read(QStringLiteral("Optionen"), QStringLiteral("SucheErsetzeLeiste")), QStringLiteral("1"));
        QVERIFY(!ErsetzenUmschalten(s));
        // With the first flag set, marked text wins over copied text, and with neither the button
        // reads "Erst markieren...". With the flag clear, the copied text is used even when text
        // is marked.
        QCOMPARE(EinfuegeKnopfText(true, QString(), QString()), QStringLiteral("Erst markieren..."));
        QCOMPARE(EinfuegeKnopfText(true, QString(), QStringLiteral("kopiert")), QStringLiteral("kopiert"));
        QCOMPARE(EinfuegeKnopfText(true, QStringLiteral("markiert"), QStringLiteral("kopiert")), QStringLiteral("markiert"));
        QCOMPARE(EinfuegeKnopfText(false, QStringLiteral("markiert"), QStringLiteral("kopiert")), QStringLiteral("kopiert"));
        // The two fixed drop-down rows map to their own choices; any other row is a word to use.
        QCOMPARE(DropdownWahlVon(QStringLiteral("Öffnen-Liste...")), DropdownWahl::OeffnenListe);
        QCOMPARE(DropdownWahlVon(QStringLiteral("[Abbrechen]")), DropdownWahl::Abbrechen);
        QCOMPARE(DropdownWahlVon(QStringLiteral("Wort")), DropdownWahl::Text);
    }
};

KM_TEST_MAIN(TestSuchenErsetzen)
#include "tst_suchenersetzen.moc"
