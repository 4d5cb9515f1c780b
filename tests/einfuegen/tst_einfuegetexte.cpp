/*
 * Checks the insert-text functions against a settings store and a fixed clock. Covers reading a
 * stored text with an optional date stamp, date patterns, the source line, the Ctrl+digit keys,
 * moving old option keys into the insert-text section, the entry count, the time-stamp toggle
 * question and the menu they build. It also drives the EinfuegeSeite edit page through opening,
 * editing, saving, the pattern example, resetting and undo/redo. Every test opens its own sqlite
 * settings file from neueDatei, so the stored values of one test never reach another. All date
 * output is computed from kZeit.
 */
#include "app/befehlstabelle.h"
#include "base/uhr.h"
#include "settings/storedlist.h"
#include "platform/dialogeskript.h"
#include "settings/settingsstore.h"
#include "texttools/einfuegetexte.h"
#include "testmain.h"

#include <QTemporaryDir>

using namespace km;

namespace {
// Tuesday, 10 January 2006, in the afternoon: date stamps ignore the time.
const QDateTime kZeit(QDate(2006, 1, 10), QTime(14, 5, 9));
// The section that the option keys below are written to.
const QString kOpt = QStringLiteral("Optionen");
} // namespace

class TestEinfuegetexte : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Numbers the settings files s1, s2, …, so each call to neueDatei gets a file no earlier test
    // has touched.
    int m_zaehler = 0;

    QString neueDatei() { return m_dir.filePath(QStringLiteral("s%1.sqlite").arg(++m_zaehler)); }

private slots:
    void einfuegetext_data()
    {
        QTest::addColumn<QString>("stempel");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("erwartet");
        // With the stamp on, three spaces and the stamp follow the text. In the "hh:nn" row
        // kZeit's 14:05 shows as 00:00, because the stamp uses only the date. Entry 7 is empty, so
        // only the stamp or nothing is left, and 41 lies past the 40 allowed entries.
        QTest::newRow("ohne Stempel") << "0" << "" << 2 << "Zweiter Text";
        QTest::newRow("mit Stempel") << "1" << "ddd dd.mm.yyyy" << 2 << "Zweiter Text   Di 10.01.2006";
        QTest::newRow("Stempel ohne Uhrzeit") << "1" << "dd.mm.yyyy hh:nn" << 2 << "Zweiter Text   10.01.2006 00:00";
        QTest::newRow("fehlender Platz nur Stempel") << "1" << "ddd dd.mm.yyyy" << 7 << "   Di 10.01.2006";
        QTest::newRow("fehlender Platz ohne Stempel") << "0" << "" << 7 << "";
        QTest::newRow("Nummer ausserhalb") << "0" << "" << 41 << "";
    }
    void einfuegetext()
    {
        QFETCH(QString, stempel);
        QFETCH(QString, muster);
        QFETCH(int, nummer);
        QFETCH(QString, erwartet);
        SettingsStore s(neueDatei());
        s.write(EinfuegeAbschnitt(), QStringLiteral("Recent02"), QStringLiteral("Zweiter Text"));
        // The switch is stored as the string "0" or "1".
        s.write(kOpt, QStringLiteral("EinfügenplusZeitstempel"), stempel);
        if (!muster.isEmpty())
            s.write(kOpt, QStringLiteral("ErgänzungDatum"), muster);
        QCOMPARE(EinfuegetextZumEinfuegen(s, nummer, kZeit), erwartet);
    }

    void datumstempel_data()
    {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("erwartet");
        // An empty pattern falls back to "ddd dd.mm.yyyy". For kZeit, "y" gives 10, which matches
        // 10 January being day 10 of the year; "yy" and "yyyy" give the two- and four-digit year.
        QTest::newRow("Vorgabe") << "" << "Di 10.01.2006";
        QTest::newRow("y") << "y" << "10";
        QTest::newRow("yy") << "yy" << "06";
        QTest::newRow("yyyy") << "yyyy" << "2006";
        // Text in double quotes is copied as it stands, without the quotes, and is not read as
        // pattern letters.
        QTest::newRow("Zitat bleibt") << "\"Heute:\" dd.mm." << "Heute: 10.01.";
    }
    void datumstempel()
    {
        QFETCH(QString, muster);
        QFETCH(QString, erwartet);
        SettingsStore s(neueDatei());
        if (!muster.isEmpty())
            s.write(kOpt, QStringLiteral("ErgänzungDatum"), muster);
        QCOMPARE(Datumstempel(s, kZeit), erwartet);
        // DatumEintragText is the same stamp framed by '>' and '<', the form used in the menu.
        QCOMPARE(DatumEintragText(s, kZeit), QLatin1Char('>') + erwartet + QLatin1Char('<'));
    }

    void quellzeile_data()
    {
        QTest::addColumn<bool>("webSichtbar");
        QTest::addColumn<QString>("erwartet");
        // QuellAdresse takes the typed address while the web page is shown and the last loaded one
        // otherwise. The line becomes newline, "Quelle: " with the address, newline, stamp,
        // newline.
        QTest::newRow("Webseite gezeigt: Adresszeile") << true << "\nQuelle: https://a.example/getippt\nDi 10.01.2006\n";
        QTest::newRow("Textseite: zuletzt geladen") << false << "\nQuelle: https://b.example/seite\nDi 10.01.2006\n";
    }
    void quellzeile()
    {
        QFETCH(bool, webSichtbar);
        QFETCH(QString, erwartet);
        SettingsStore s(neueDatei());
        const QString adresse = QuellAdresse(webSichtbar, QStringLiteral("https://a.example/getippt"),
                                             QStringLiteral("https://b.example/seite"));
        QCOMPARE(Quellzeile(adresse, s, kZeit), erwartet);
    }

    void taste_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<int>("text");
        // Only Ctrl alone with a digit from 1 to 9 gives that number. Adding Shift or Alt, leaving
        // out Ctrl, or pressing 0 gives 0, and so does '%', which a German layout reports for
        // Shift+5.
        QTest::newRow("Strg+5") << int(Qt::Key_5) << true << false << false << 5;
        QTest::newRow("Strg+1") << int(Qt::Key_1) << true << false << false << 1;
        QTest::newRow("Strg+9") << int(Qt::Key_9) << true << false << false << 9;
        QTest::newRow("Strg+Umschalt+5") << int(Qt::Key_5) << true << true << false << 0;
        QTest::newRow("Strg+Alt+5") << int(Qt::Key_5) << true << false << true << 0;
        QTest::newRow("5 allein") << int(Qt::Key_5) << false << false << false << 0;
        QTest::newRow("Strg+0") << int(Qt::Key_0) << true << false << false << 0;
        // Shift+5 on a German keyboard reports '%'.
        QTest::newRow("Strg+Prozent") << int(Qt::Key_Percent) << true << true << false << 0;
    }
    void taste()
    {
        QFETCH(int, key);
        QFETCH(bool, ctrl);
        QFETCH(bool, shift);
        QFETCH(bool, alt);
        QFETCH(int, text);
        QCOMPARE(EinfuegetextTaste(key, ctrl, shift, alt), text);
    }

    void migration()
    {
        SettingsStore s(neueDatei());
        // Old Ergänzung01..40 keys move into the insert-text section as Recent01..40. The empty
        // Ergänzung02 does not replace the existing Recent02 "bleibt", and ErgänzungDatum stays in
        // place.
        s.write(kOpt, QStringLiteral("Ergänzung01"), QStringLiteral("eins"));
        s.write(kOpt, QStringLiteral("Ergänzung02"), QString());
        s.write(kOpt, QStringLiteral("Ergänzung40"), QStringLiteral("vierzig"));
        s.write(kOpt, QStringLiteral("ErgänzungDatum"), QStringLiteral("dd.mm.yy"));
        s.write(EinfuegeAbschnitt(), QStringLiteral("Recent02"), QStringLiteral("bleibt"));

        const QList<EinfuegeEintrag> e = EinfuegetexteEinlesen(s);
        QCOMPARE(s.read(EinfuegeAbschnitt(), QStringLiteral("Recent01")), QStringLiteral("eins"));
        QCOMPARE(s.read(EinfuegeAbschnitt(), QStringLiteral("Recent02")), QStringLiteral("bleibt"));
        QCOMPARE(s.read(EinfuegeAbschnitt(), QStringLiteral("Recent40")), QStringLiteral("vierzig"));
        for (const char *k : {"Ergänzung01", "Ergänzung02", "Ergänzung40"})
            QVERIFY2(!s.contains(kOpt, QString::fromUtf8(k)), k);
        // The date pattern shares the prefix but is not an old text.
        QCOMPARE(s.read(kOpt, QStringLiteral("ErgänzungDatum")), QStringLiteral("dd.mm.yy"));
        // The count defaults to 20. Stored texts show as "N. >text<", and entry 3 has no text, so
        // it shows "3. >...<".
        QCOMPARE(e.size(), 20);
        QCOMPARE(e.at(0).text, QStringLiteral("1. >eins<"));
        QCOMPARE(e.at(2).text, QStringLiteral("3. >...<"));
        // A second build finds nothing more to move.
        QCOMPARE(ErgaenzungMigrieren(s).wertOder(-1), 0);
    }

    void anzahl()
    {
        SettingsStore s(neueDatei());
        // Stores five texts, T1 to T5, under the list's key scheme; Recent05 is read back below as
        // T5.
        for (int i = 1; i <= 5; ++i)
            s.write(EinfuegeAbschnitt(), StoredList::schluessel(i), QStringLiteral("T%1").arg(i));
        ScriptedDialoge d;
        d.antworte(Antwort::OK);
        // OK lowers the count to 3, but Recent05 stays in the store, so raising the count to 10
        // later shows T5 again at index 4. Abbrechen returns false and leaves the count at 3.
        QVERIFY(AnzahlAntwort(s, 3, d.frage(AnzahlFrage(3))));
        QCOMPARE(d.letzteFrage().zeilen, QStringList{QStringLiteral("3 Zeilen für Einfügetexte?")});
        QCOMPARE(d.letzteFrage().titel, QStringLiteral("Kritzmappe3 - Datei > Einstellungen..."));
        QCOMPARE(EinfuegetexteEinlesen(s).size(), 3);
        QCOMPARE(s.read(EinfuegeAbschnitt(), QStringLiteral("Recent05")), QStringLiteral("T5"));
        QVERIFY(!AnzahlAntwort(s, 10, Antwort::Abbrechen));
        QCOMPARE(EinfuegeAnzahl(s), 3);
        QVERIFY(AnzahlAntwort(s, 10, Antwort::OK));
        const QList<EinfuegeEintrag> e = EinfuegetexteEinlesen(s);
        QCOMPARE(e.size(), 10);
        QCOMPARE(e.at(4).tag, QStringLiteral("T5"));
        // A stored count beyond 40 shows 40 entries.
        s.write(kOpt, QStringLiteral("AnzahlEinfügeTexte"), QStringLiteral("999"));
        QCOMPARE(EinfuegeAnzahl(s), 40);
    }

    void zeitstempelSchalter_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("erste");
        QTest::addColumn<bool>("nachher");
        // The first line states the current setting. Ja switches the stamp on and Nein off;
        // Abbrechen keeps what was there. The default button sits at index 2.
        QTest::newRow("aus, Ja") << "0" << int(Antwort::Ja) << "Einstellung für Einfügetexte: Ohne Zeitstempel" << true;
        QTest::newRow("an, Nein") << "1" << int(Antwort::Nein) << "Einstellung für Einfügetexte: Mit Zeitstempel" << false;
        QTest::newRow("an, Abbrechen") << "1" << int(Antwort::Abbrechen) << "Einstellung für Einfügetexte: Mit Zeitstempel"
                                       << true;
    }
    void zeitstempelSchalter()
    {
        QFETCH(QString, vorher);
        QFETCH(int, antwort);
        QFETCH(QString, erste);
        QFETCH(bool, nachher);
        SettingsStore s(neueDatei());
        s.write(kOpt, QStringLiteral("EinfügenplusZeitstempel"), vorher);
        const Frage f = ZeitstempelFrage(s);
        QCOMPARE(f.zeilen.value(0), erste);
        QCOMPARE(f.zeilen.mid(1), (QStringList{QString(), QStringLiteral("Ja = Mit Zeitstempel"), QString(),
                                               QStringLiteral("Nein = ohne Zeitstempel")}));
        QCOMPARE(f.knoepfe, Knoepfe::JaNeinAbbrechen);
        QCOMPARE(ScriptedDialoge::vorgabeIndex(f), 2);
        ZeitstempelAntwort(s, Antwort(antwort));
        QCOMPARE(MitZeitstempel(s), nachher);
    }

    void menueBeimOeffnen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<bool>("stempel");
        QTest::addColumn<QString>("erwartet");
        // A "\tStrg+N" hint is added only for 2 to 9, so entries 1 and 10 have none. A stamp adds
        // "     +Zeit", and text that already holds a hint is returned unchanged.
        QTest::newRow("1 ohne Taste") << "1. >a<" << 1 << false << "1. >a<";
        QTest::newRow("2 mit Strg") << "2. >b<" << 2 << false << "2. >b<\tStrg+2";
        QTest::newRow("2 mit Zeit") << "2. >b<" << 2 << true << "2. >b<     +Zeit\tStrg+2";
        QTest::newRow("schon da") << "2. >b<     +Zeit\tstrg+2" << 2 << true << "2. >b<     +Zeit\tstrg+2";
        QTest::newRow("10 ohne Taste") << "10. >c<" << 10 << false << "10. >c<";
    }
    void menueBeimOeffnen()
    {
        QFETCH(QString, text);
        QFETCH(int, nummer);
        QFETCH(bool, stempel);
        QFETCH(QString, erwartet);
        QCOMPARE(EinfuegeEintragBeimOeffnen(text, nummer, stempel), erwartet);
    }

    void menueZeilen()
    {
        SettingsStore s(neueDatei());
        // With the count at 3 the menu lists the source line, the date entry, the stamp toggle and
        // an empty separator, then three entries. Another separator and the two edit items follow.
        s.write(kOpt, QStringLiteral("AnzahlEinfügeTexte"), QStringLiteral("3"));
        s.write(EinfuegeAbschnitt(), QStringLiteral("Recent01"), QStringLiteral("Gruß"));
        Befehlstabelle t = Befehlstabelle::standard();
        for (const Befehl &b : EinfuegeMenue(s, kZeit))
            t.hinzufuegen(b);
        QStringList texte;
        for (const Befehl *b : t.menue(QStringLiteral("mnuEinfuegetexte")))
            texte << b->text;
        QCOMPARE(texte, (QStringList{QStringLiteral("Quelle: Browser-Adresszeile und >Zeit<"),
                                     QStringLiteral(">Di 10.01.2006<"),
                                     QStringLiteral("    -  Einfügetext mit >Zeit<         Ein/Aus"), QString(),
                                     QStringLiteral("1. >Gruß<"), QStringLiteral("2. >...<"), QStringLiteral("3. >...<"),
                                     QString(), QStringLiteral("Einfügetexte bearbeiten..."),
                                     QStringLiteral("Öffnen-Liste...              (Reihenfolge ändern)")}));
        // The count submenu has five entries; F5 runs the first insert text and F4 inserts the
        // date.
        QCOMPARE(t.menue(QStringLiteral("mnuAnzahlEinfuegetexte")).size(), 5);
        QCOMPARE(t.tastenBefehl(QStringLiteral("F5")), EinfuegetextId(1));
        QCOMPARE(t.tastenBefehl(QStringLiteral("F4")), QStringLiteral("mnuDatumEinfuegen"));
    }

    void textPlus_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("klartext");
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("leer");
        // Mode 1 gives "[Zwischenraum]" and mode 3 "[Leseraum]". Plain text of only blanks and a
        // line break counts as empty. In every row the RTF is passed on unchanged, with filter 0
        // and the target at the end.
        QTest::newRow("Zwischenraum") << 1 << "Notiz" << "[Zwischenraum]" << false;
        QTest::newRow("Leseraum") << 3 << "Notiz" << "[Leseraum]" << false;
        QTest::newRow("leer") << 1 << "  \n" << "[Zwischenraum]" << true;
    }
    void textPlus()
    {
        QFETCH(int, modus);
        QFETCH(QString, klartext);
        QFETCH(QString, art);
        QFETCH(bool, leer);
        const QString rtf = QStringLiteral("{\\rtf1 ") + klartext + QStringLiteral("}");
        const TextPlusAuftrag a = TextPlus(modus, rtf, klartext);
        QCOMPARE(a.eingabeart, art);
        QCOMPARE(a.leer, leer);
        QCOMPARE(a.filter, 0);
        QVERIFY(a.zielEnde);
        QVERIFY(a.inhalt.rtf);
        QCOMPARE(a.inhalt.daten, rtf);
        // The filter list gives 1 when passed true and 2 when passed false.
        QCOMPARE(EinfPlusFilterliste(true), 1);
        QCOMPARE(EinfPlusFilterliste(false), 2);
    }

    // --- the edit page -----------------------------------------------------

    void seiteLeer()
    {
        // An empty store opens with 20 default rows and the "reservierte" label. Saving the
        // unchanged page still writes every row and the count.
        SettingsStore s(neueDatei());
        EinfuegeSeite seite(s, Schrift{QStringLiteral("Sans"), 10});
        seite.oeffnen();
        QCOMPARE(seite.anzahl(), 20);
        for (const QString &t : seite.texte())
            QCOMPARE(t, QStringLiteral(" Quelle: ... "));
        QCOMPARE(seite.anzahlLabel(), QStringLiteral("20 reservierte Zeilen für Einfügetexte:"));
        QCOMPARE(seite.muster(), QStringLiteral("ddd dd.mm.yyyy"));
        QCOMPARE(seite.vorschau(kZeit), QStringLiteral("Di 10.01.2006"));
        QVERIFY(!seite.geaendert());
        QVERIFY(seite.speichern().ok());
        QCOMPARE(s.read(EinfuegeAbschnitt(), QStringLiteral("Recent20")), QStringLiteral(" Quelle: ... "));
        QCOMPARE(s.read(kOpt, QStringLiteral("AnzahlEinfügeTexte")), QStringLiteral("20"));
    }

    void seiteSpeichern()
    {
        SettingsStore s(neueDatei());
        s.write(kOpt, QStringLiteral("AnzahlEinfügeTexte"), QStringLiteral("3"));
        s.write(EinfuegeAbschnitt(), QStringLiteral("Recent05"), QStringLiteral("bleibt gespeichert"));
        // A size of 11.6 shows as 12 in the label, and a Bold value of "-1" opens as bold.
        s.write(kOpt, QStringLiteral("Zitatschrift_Name"), QStringLiteral("Serif"));
        s.write(kOpt, QStringLiteral("Zitatschrift_Size"), QStringLiteral("11.6"));
        s.write(kOpt, QStringLiteral("Zitatschrift_Bold"), QStringLiteral("-1"));
        EinfuegeSeite seite(s, Schrift{QStringLiteral("Sans"), 10});
        seite.oeffnen();
        QCOMPARE(seite.einfuegeLabel(), QStringLiteral("Einfügeschrift + Zitatschrift: Serif 12"));
        QVERIFY(seite.einfuegeschrift().fett);

        // Row index 1 is stored as Recent02, so rows count from 0 and keys from 1. Changed fields
        // turn yellow until saved.
        seite.textAendern(1, QStringLiteral("neu"));
        seite.musterAendern(QStringLiteral("dd.mm.yyyy"));
        QVERIFY(seite.geaendert());
        QCOMPARE(seite.texthintergrund(1), EinfuegeSeite::Hintergrund::Gelb);
        QCOMPARE(seite.texthintergrund(0), EinfuegeSeite::Hintergrund::Normal);
        QCOMPARE(seite.hintergrund(EinfuegeSeite::Feld::Muster), EinfuegeSeite::Hintergrund::Gelb);
        QCOMPARE(seite.vorschau(kZeit), QStringLiteral("10.01.2006"));

        // The unsaved-changes question, checked for its lines and its title.
        ScriptedDialoge d;
        d.antworte(Antwort::Ja);
        QCOMPARE(d.frage(EinfuegeSeite::UngespeichertFrage()), Antwort::Ja);
        QCOMPARE(d.letzteFrage().zeilen, (QStringList{QStringLiteral("Einstellungen wurden verändert und nicht gespeichert."),
                                                      QString(), QStringLiteral("Speichern?")}));
        QCOMPARE(d.letzteFrage().titel, QStringLiteral(">Einfügen< bearbeiten - Kritzmappe3"));

        // Saving clears the yellow marks and keeps Recent05, which lies past the count of 3. It
        // also writes "0" for Italic, which was not stored before.
        QVERIFY(seite.speichern().ok());
        QVERIFY(!seite.geaendert());
        QCOMPARE(s.read(EinfuegeAbschnitt(), QStringLiteral("Recent02")), QStringLiteral("neu"));
        QCOMPARE(s.read(EinfuegeAbschnitt(), QStringLiteral("Recent05")), QStringLiteral("bleibt gespeichert"));
        QCOMPARE(s.read(kOpt, QStringLiteral("ErgänzungDatum")), QStringLiteral("dd.mm.yyyy"));
        QCOMPARE(s.read(kOpt, QStringLiteral("Zitatschrift_Bold")), QStringLiteral("-1"));
        QCOMPARE(s.read(kOpt, QStringLiteral("Zitatschrift_Italic")), QStringLiteral("0"));
        QCOMPARE(seite.hintergrund(EinfuegeSeite::Feld::Muster), EinfuegeSeite::Hintergrund::Normal);
    }

    void seiteMusterHilfe()
    {
        SettingsStore s(neueDatei());
        EinfuegeSeite seite(s, Schrift{});
        seite.oeffnen();
        // The first click shows the example pattern. Saving meanwhile stores the user's pattern,
        // and two more clicks return to it.
        seite.musterHilfeKlick();
        QCOMPARE(seite.muster(), QStringLiteral("\"Beispiel:\" ddd dd.mm.yyyy \"Uhr:\" hh:mm:ss  mmmm \"Tage:\" y "
                                                "\"Quartal:\" q \"Kalenderwoche:\" ww"));
        // Saving while the example is shown keeps the user's pattern.
        QVERIFY(seite.speichern().ok());
        QCOMPARE(s.read(kOpt, QStringLiteral("ErgänzungDatum")), QStringLiteral("ddd dd.mm.yyyy"));
        seite.musterHilfeKlick();
        seite.musterHilfeKlick();
        QCOMPARE(seite.muster(), QStringLiteral("ddd dd.mm.yyyy"));
    }

    void seiteZuruecksetzen()
    {
        SettingsStore s(neueDatei());
        s.write(kOpt, QStringLiteral("AnzahlEinfügeTexte"), QStringLiteral("3"));
        // A 1000-character text is cut to 900 characters in the first line of the reset question.
        s.write(EinfuegeAbschnitt(), QStringLiteral("Recent01"), QString(1000, QLatin1Char('x')));
        s.write(kOpt, QStringLiteral("Standardschrift_Name"), QStringLiteral("Serif"));
        s.write(kOpt, QStringLiteral("Standardschrift_Size"), QStringLiteral("10"));
        EinfuegeSeite seite(s, Schrift{QStringLiteral("Sans"), 9, false, false, false, false, 0});
        seite.oeffnen();

        const Frage f = seite.zuruecksetzenFrage(EinfuegeSeite::Feld::Texte);
        QCOMPARE(f.zeilen.value(0).size(), 900);
        QCOMPARE(f.zeilen.mid(1), (QStringList{QString(), QStringLiteral("Löschen und auf Standardwert setzen?")}));
        QCOMPARE(f.knoepfe, Knoepfe::OKAbbrechen);
        // Resetting the texts gives 20 default rows, and the label then drops "reservierte".
        seite.zuruecksetzen(EinfuegeSeite::Feld::Texte);
        QCOMPARE(seite.anzahl(), 20);
        QCOMPARE(seite.anzahlLabel(), QStringLiteral("20 Zeilen für Einfügetexte:"));
        QCOMPARE(seite.texte().value(0), QStringLiteral(" Quelle: ... "));

        QCOMPARE(seite.zuruecksetzenFrage(EinfuegeSeite::Feld::Standardschrift).zeilen.value(0),
                 QStringLiteral("Standardschrift: Serif 10"));
        // Resetting the standard font takes the font given to the constructor, Sans 9, not the
        // stored Serif 10, and marks the field changed.
        seite.zuruecksetzen(EinfuegeSeite::Feld::Standardschrift);
        QCOMPARE(seite.standardLabel(), QStringLiteral("Standardschrift: Sans 9"));
        QCOMPARE(seite.hintergrund(EinfuegeSeite::Feld::Standardschrift), EinfuegeSeite::Hintergrund::Gelb);
        QVERIFY(seite.geaendert());
    }

    void seiteUndoRedo()
    {
        SettingsStore s(neueDatei());
        s.write(kOpt, QStringLiteral("AnzahlEinfügeTexte"), QStringLiteral("3"));
        // Opening copies the stored texts into the Undo and Redo sections of the store.
        s.write(EinfuegeAbschnitt(), QStringLiteral("Recent01"), QStringLiteral("gespeichert"));
        EinfuegeSeite seite(s, Schrift{});
        seite.oeffnen();
        QCOMPARE(s.read(QStringLiteral("Undo"), QStringLiteral("Recent01")), QStringLiteral("gespeichert"));
        QCOMPARE(s.read(QStringLiteral("Redo"), QStringLiteral("Recent01")), QStringLiteral("gespeichert"));

        // Undo after an edit restores the stored text and marks the row green; the Redo section
        // now holds the edit. Redo brings the edit back in yellow.
        seite.textAendern(0, QStringLiteral("bearbeitet"));
        seite.undo();
        QCOMPARE(seite.texte().value(0), QStringLiteral("gespeichert"));
        QCOMPARE(seite.texthintergrund(0), EinfuegeSeite::Hintergrund::Gruen);
        QCOMPARE(seite.letzte(), EinfuegeSeite::Letzte::Undo);
        QCOMPARE(s.read(QStringLiteral("Redo"), QStringLiteral("Recent01")), QStringLiteral("bearbeitet"));

        seite.redo();
        QCOMPARE(seite.texte().value(0), QStringLiteral("bearbeitet"));
        QCOMPARE(seite.texthintergrund(0), EinfuegeSeite::Hintergrund::Gelb);
        QCOMPARE(seite.letzte(), EinfuegeSeite::Letzte::Redo);
        QVERIFY(seite.geaendert());   // a restored state still waits to be saved

        // Undo, edit, undo again: the stored settings; a further undo the snapshot.
        seite.undo();
        seite.textAendern(0, QStringLiteral("dritte"));
        seite.undo();
        QCOMPARE(seite.texte().value(0), QStringLiteral("gespeichert"));
        QCOMPARE(seite.texthintergrund(0), EinfuegeSeite::Hintergrund::Normal);
        QVERIFY(!seite.geaendert());
        seite.undo();
        QCOMPARE(seite.texthintergrund(0), EinfuegeSeite::Hintergrund::Gruen);
    }
};

KM_TEST_MAIN(TestEinfuegetexte)
#include "tst_einfuegetexte.moc"
