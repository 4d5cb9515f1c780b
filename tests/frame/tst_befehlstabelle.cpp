/*
 * Tests for the command table and the frame helpers around it. Most table tests build either the
 * full table with `alleBefehle()` or the frame-only skeleton with `Befehlstabelle::standard()`.
 * They then add handlers with `setzeHandler`, features with `setzeVorhanden` and predicates with
 * `setzeAktiv`, and check what becomes visible, what runs and in which order menu rows appear. The
 * later slots test free functions: the window-key map `fenstertaste`, the delete preview, picture
 * sizing, on/off switches kept in a `SettingsStore`, and small caption helpers. Dialog-driven
 * functions get a `ScriptedDialoge` with answers queued beforehand, and each settings test opens
 * its own new store file.
 */
#include "app/befehlstabelle.h"
#include "app/fenstertasten.h"
#include "app/kleinbefehle.h"
#include "app/symbolleiste.h"
#include "platform/dialogeskript.h"
#include "settings/settingsstore.h"
#include "alletabelle.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace km;

// Qt Test fixture: each private slot is a test, and a slot ending in `_data` supplies the rows
// that the slot of the same name fetches with QFETCH.
class TestBefehlstabelle : public QObject
{
    Q_OBJECT
private:
    // Holds every settings file made during the run; QTemporaryDir removes it with the fixture.
    QTemporaryDir m_dir;
    // Counter for file names, so no two tests share a store.
    int m_n = 0;
    // Pre-increment gives s1.sqlite on the first call, s2.sqlite on the second and so on, so each
    // call names a file not used before in this run.
    QString frischeDatei() { return m_dir.filePath(QStringLiteral("s%1.sqlite").arg(++m_n)); }
    // Settings group under which every option key read or written in these tests lives.
    static QString opt() { return QStringLiteral("Optionen"); }

private slots:
    // Every toolbar word, pop-up tag and key target is a row of the table,
    // and no row points to a row that does not exist.
    void tabelleVollstaendig()
    {
        // The full table is needed here, because toolbar words, pop-up tags and keys refer to
        // subsystem rows that the skeleton lacks.
        const Befehlstabelle t = alleBefehle();
        // A toolbar word must be a plain command row; a menu or key row with that id would fail.
        for (const QString &w : symbolleiste::woerter())
            QVERIFY2(t.finde(w) && t.finde(w)->art == Art::Befehl, qPrintable(w));
        // These words are only required to exist as rows of any kind.
        for (const char *w : {"Durch", "Mittig", "Rechts", "Merken", "Liste", "Notizen", "Drucken", "Papierkorb", "Suchin"})
            QVERIFY2(t.enthaelt(QString::fromLatin1(w)), w);
        // Pop-up entries whose action is Abbrechen are exempt and need no row.
        for (const auto &p : symbolleiste::popupListe())
            if (symbolleiste::popupAktion(p.tag) != symbolleiste::PopupAktion::Abbrechen)
                QVERIFY2(t.enthaelt(p.tag), qPrintable(p.tag));
        // Cross-reference check over every row: a parent menu must be a Menue row, a word must
        // name a row, and a key row's target must name a row.
        for (const Befehl &b : t.alle()) {
            if (!b.menue.isEmpty())
                QVERIFY2(t.finde(b.menue) && t.finde(b.menue)->art == Art::Menue, qPrintable(b.id));
            if (!b.wort.isEmpty())
                QVERIFY2(t.enthaelt(b.wort), qPrintable(b.id));
            if (b.art == Art::Taste)
                QVERIFY2(t.enthaelt(b.ziel), qPrintable(b.id));
        }
    }

    // Checks the captions of the top menu bar and of the picture-size menu, mnemonics included.
    void menueleiste()
    {
        const Befehlstabelle t = alleBefehle();
        QStringList texte;
        // An empty menu id asks for the top-level rows; hidden ones are dropped here, so the list
        // is what a user sees.
        for (const Befehl *b : t.menue(QString()))
            if (!b->versteckt)
                texte << b->text;
        QCOMPARE(texte, (QStringList{"&Datei", "&Bearbeiten", "Bildgröße", "Schrif&t", ">&Einfügen<", "&Ansicht",
                                     "Desig&n", "Ordner-Datei-Suche", "&?"}));
        // Only Befehl rows are collected, so separators and any other kind of row in that menu do
        // not count toward the five.
        QStringList bild;
        for (const Befehl *b : t.menue(QStringLiteral("mnuBildgroesse")))
            if (b->art == Art::Befehl)
                bild << b->text;
        QCOMPARE(bild.first(), QStringLiteral("markiertes Bild verkleinern  M 1:2      (über  Zwischenablage)"));
        QCOMPARE(bild.size(), 5);
    }

    // Nothing is shown that does nothing, and nothing of a missing feature.
    void sichtbarkeit()
    {
        // Starts with no handlers and no features, so visibility comes only from the table's own
        // rules.
        Befehlstabelle t = alleBefehle();
        // A row with no handler is hidden, and a menu with no visible entry is hidden too.
        QVERIFY(!t.sichtbar(QStringLiteral("mnuHilfeSeite")));
        QVERIFY(!t.sichtbar(QStringLiteral("mnuAnsicht")));
        // setzeHandler returns true when the id is a row of the table.
        QVERIFY(t.setzeHandler(QStringLiteral("mnuHilfeSeite"), [] {}));
        QVERIFY(t.sichtbar(QStringLiteral("mnuHilfeSeite")));
        // The menu appears because one of its entries is now visible.
        QVERIFY(t.sichtbar(QStringLiteral("mnuAnsicht")));
        // Bearbeiten stays hidden because none of its entries got a handler.
        QVERIFY(!t.sichtbar(QStringLiteral("mnuBearbeiten")));

        // A menu entry that runs a word is shown once the word has a handler.
        QVERIFY(!t.sichtbar(QStringLiteral("mnuLaufwerkeInfo")));
        // One handler on the word makes both menu entries that run it visible.
        t.setzeHandler(QStringLiteral("Papierkorb"), [] {});
        QVERIFY(t.sichtbar(QStringLiteral("mnuLaufwerkeInfo")));
        QVERIFY(t.sichtbar(QStringLiteral("mnuPapierkorb")));

        // A handler alone is not enough while its feature does not exist.
        t.setzeHandler(QStringLiteral("Neu"), [] {});
        // mnuNeu has a handler through Neu but stays hidden until Teil::Laden is marked present on
        // the next line.
        QVERIFY(!t.sichtbar(QStringLiteral("mnuNeu")));
        t.setzeVorhanden(Teil::Laden);
        QVERIFY(t.sichtbar(QStringLiteral("mnuNeu")));
        // The Datei menu now has a visible entry in mnuNeu.
        QVERIFY(t.sichtbar(QStringLiteral("mnuDatei")));

        // Keys follow the row they run.
        QVERIFY(!t.sichtbar(QStringLiteral("key:Ctrl+5")));
        // The key row needs both the feature and the handler of the row it targets.
        t.setzeVorhanden(Teil::Einfuegetexte);
        t.setzeHandler(QStringLiteral("Einfuegetext5"), [] {});
        QVERIFY(t.sichtbar(QStringLiteral("key:Ctrl+5")));
    }

    // Checks which handler each kind of id reaches and that `ausfuehren` reports whether anything
    // ran.
    void ausfuehren()
    {
        Befehlstabelle t = alleBefehle();
        // Made present because, as sichtbarkeit shows, the key row to Einfuegetext5 counts only
        // with this feature.
        t.setzeVorhanden(Teil::Einfuegetexte);
        QStringList lauf;
        // The Menue handler is the fallback that buttonClick uses for ids without a word of their
        // own.
        t.setzeHandler(QStringLiteral("Menue"), [&] { lauf << QStringLiteral("Menue"); });
        t.setzeHandler(QStringLiteral("Papierkorb"), [&] { lauf << QStringLiteral("Papierkorb"); });
        t.setzeHandler(QStringLiteral("Einfuegetext5"), [&] { lauf << QStringLiteral("5"); });

        // buttonClick returns the id whose handler actually ran.
        QCOMPARE(t.buttonClick(QStringLiteral("Papierkorb")), QStringLiteral("Papierkorb"));
        // An unknown word falls back to the Menue handler.
        QCOMPARE(t.buttonClick(QStringLiteral("Unbekannt")), QStringLiteral("Menue")); // any other word
        // A menu id is not a word, so it also falls back.
        QCOMPARE(t.buttonClick(QStringLiteral("mnuNeu")), QStringLiteral("Menue"));     // menu ids are no words
        // The menu entry runs its word Papierkorb, whose handler appends to lauf.
        QVERIFY(t.ausfuehren(QStringLiteral("mnuLaufwerkeInfo")));                      // menu entry -> word
        // The key row runs its target row, whose handler appends "5".
        QVERIFY(t.ausfuehren(QStringLiteral("key:Ctrl+5")));                             // key -> row
        // A row with no handler returns false and runs nothing.
        QVERIFY(!t.ausfuehren(QStringLiteral("Fett")));                                  // nothing behind it
        // An activity predicate returning false blocks the row even though it has a handler.
        t.setzeAktiv(QStringLiteral("Papierkorb"), [] { return false; });
        QVERIFY(!t.ausfuehren(QStringLiteral("Papierkorb")));
        // Trace: Papierkorb from the click, Menue twice from the two fallbacks, Papierkorb via
        // mnuLaufwerkeInfo, 5 via the key; the blocked call adds nothing.
        QCOMPARE(lauf, (QStringList{"Papierkorb", "Menue", "Menue", "Papierkorb", "5"}));
    }

    // A caption function is called on each aktuellerText call, not once at registration.
    void beschriftungBeimOeffnen()
    {
        Befehlstabelle t = alleBefehle();
        QString wert = QStringLiteral("400x300");
        // The lambda captures wert by reference, so changing wert changes the next caption.
        t.setzeBeschriftung(QStringLiteral("mnuBildAufGroesse"), [&] { return bildMenueText(wert); });
        QCOMPARE(t.aktuellerText(QStringLiteral("mnuBildAufGroesse")), QStringLiteral("markiertes Bild   400x300 Pixel"));
        wert = QStringLiteral("640x480");
        QCOMPARE(t.aktuellerText(QStringLiteral("mnuBildAufGroesse")), QStringLiteral("markiertes Bild   640x480 Pixel"));
        // A row without a caption function gives its stored text, with the tab column inserted
        // before the shortcut as tastenspalte shows.
        QCOMPARE(t.aktuellerText(QStringLiteral("mnuRueckgaengig")), QStringLiteral("&Rückgängig     \tStrg+Z"));
    }

    // A menu shows only rows that do something, without stray separators,
    // with check marks and captions from the settings.
    void menueStand()
    {
        // A new store, so every switch starts at its default.
        SettingsStore store(frischeDatei());
        Befehlstabelle t = alleBefehle();
        // Hooks captions and check marks of the table to the store; menueStand reads them from
        // there.
        einstellungenVerbinden(t, store);
        // No entry of the picture menu has a handler yet, so the whole menu comes out empty.
        QVERIFY(t.menueStand(QStringLiteral("mnuBildgroesse")).isEmpty());
        for (const char *id : {"mnuBildAufGroesse", "mnuBildProgramm", "mnuReiterleiste", "mnuFensterpositionEinschalten",
                               "mnuMinirandschalter"})
            t.setzeHandler(QString::fromLatin1(id), [] {});
        // These values feed the captions of the picture and program entries.
        store.write(opt(), QStringLiteral("BilderBxHEinstellung"), QStringLiteral("640x480"));
        store.write(opt(), QStringLiteral("HilfsprogrammBild"), QStringLiteral("/usr/bin/kolourpaint"));
        QList<Befehlstabelle::Menuezeile> m = t.menueStand(QStringLiteral("mnuBildgroesse"));
        // mnuBildHalbieren, mnuBildGroesseEinstellung and mnuBildProgrammWaehlen have no handler
        // and are left out, leaving one separator between the two shown rows.
        QCOMPARE(m.size(), 3); // picture, separator, program
        QCOMPARE(m.at(0).text, QStringLiteral("markiertes Bild   640x480 Pixel"));
        QVERIFY(m.at(1).trenner);
        // The program path is cut to its last folder and file name, as bildProgrammText does in
        // kleinigkeiten.
        QCOMPARE(m.at(2).text, QStringLiteral("Progamm starten...  bin/kolourpaint"));

        // Separators next to hidden rows must be dropped: none first, none last and never two in a
        // row.
        m = t.menueStand(QStringLiteral("mnuAnsicht"));
        QVERIFY(!m.first().trenner);
        QVERIFY(!m.last().trenner);
        for (int i = 1; i < m.size(); ++i)
            QVERIFY(!(m.at(i).trenner && m.at(i - 1).trenner));
        // Reads menueStand anew on every call, so a changed setting shows at once; an id not shown
        // yields a default row whose befehl is null.
        auto zeile = [&](const char *id) {
            for (const auto &z : t.menueStand(QStringLiteral("mnuAnsicht")))
                if (z.befehl->id == QLatin1String(id))
                    return z;
            return Befehlstabelle::Menuezeile();
        };
        QVERIFY(zeile("mnuReiterleiste").markiert);                // default on
        QVERIFY(!zeile("mnuFensterpositionEinschalten").markiert); // default off
        // Flips the stored switch from its default; the next read of the menu must show the mark
        // removed.
        schalterUmlegen(store, QStringLiteral("Reiterleiste"));
        QVERIFY(!zeile("mnuReiterleiste").markiert);
        QVERIFY(!zeile("mnuSymbolleisteAnsicht").befehl);          // no handler: not shown
    }

    // The subsystems' rows land where the menus have always shown them.
    void menueReihenfolge_data()
    {
        // Menu id whose child rows are listed in order.
        QTest::addColumn<QString>("menue");
        QTest::addColumn<QStringList>("zeilen"); // "-" = separator
        // The expected ids of mnuDatei from top to bottom, separators as "-".
        QTest::newRow("Datei") << "mnuDatei"
            << QStringList{"mnuNeu", "mnuOeffnen", "mnuOeffnenZweitfenster", "-", "mnuSicherungskopie", "mnuStartdatei",
                           "mnuEigeneDateien", "-", "mnuOrdnerListe", "mnuOrdnerMerken", "mnuDateienListe", "mnuDateiMerken",
                           "-", "mnuSpeichern", "mnuSpeichernUnter", "mnuAuslagern", "-", "mnuDrucken", "mnuDruckenExtern",
                           "mnuFotografieren", "mnuAlbumDatei", "-", "mnuEinstellungen", "-", "mnuOeffnenListe",
                           "mnuMerkListe", "mnuMerkListeDatei", "-", "mnuBeenden"};
        // Ids with a number in parentheses are separate rows of the same kind, each checked at its
        // place.
        QTest::newRow("Einstellungen") << "mnuEinstellungen"
            << QStringList{"mnuNotizen", "mnuKritzmappeOrdner", "-", "mnuEinstellungenEinlesen",
                           "mnuEinstellungenSpeichern", "mnuEinstellungenDateiExtern", "mnuEinstellungenBearbeiten", "mnuAnzahlEinfuegetexte",
                           "mnuEinfuegetexteBearbeiten", "mnuUndoEinstellung", "mnuAlleEinstellungenLoeschen",
                           "mnuSpurenLoeschen", "mnuSchaltertoene", "mnuEinstellungenSymbolleiste", "-",
                           "mnuSymbolDesktop(1)", "mnuSymbolDesktop(2)", "mnuSymbolDesktop(3)", "mnuSymbolDesktop(4)"};
        QTest::newRow("Sicherungskopie") << "mnuSicherungskopie"
            << QStringList{"mnuSicherungskopieX(0)", "mnuSicherungskopieX(1)", "mnuSicherungskopieX(2)",
                           "mnuSicherungskopieX(3)", "mnuSicherungskopieX(4)", "mnuSicherungskopieX(5)",
                           "mnuSicherungskopieX(6)"};
        QTest::newRow("Bearbeiten") << "mnuBearbeiten"
            << QStringList{"mnuRueckgaengig", "mnuAusschneiden", "mnuKopieren", "mnuEinfuegen", "mnuEinfuegenX(0)",
                           "mnuEinfuegenX(1)", "mnuEinfuegenX(2)", "mnuEinfuegenX(3)", "mnuEinfuegenX(4)",
                           "mnuEinfuegenX(5)", "mnuEinfuegenX(6)", "-", "mnuMarkierungLoeschen", "mnuAllesMarkieren",
                           "mnuEingabePosition", "mnuAbsatzVorMarkierung", "mnuBuendigLinks", "mnuBuendigMittig",
                           "mnuBuendigRechts", "mnuMarkierungLinkszug", "mnuMarkierungRechtszug", "mnuDoppelteMarkieren",
                           "mnuDoppelteEntfernen", "mnuSuchenFaerben", "mnuSchriftformatAnpassen", "mnuAufzaehlung", "-",
                           "mnuSuchen", "mnuSuchenOeffnenListe",
                           "mnuErsetzen", "mnuErsetzenOeffnenListe", "-", "mnuZwischenablage", "mnuPapierkorb",
                           "mnuOeffnenMit", "mnuDateiVerknuepfung"};
        QTest::newRow("Schrift") << "mnuSchrift"
            << QStringList{"mnuFormatKopieren", "mnuFormatEinfuegen", "mnuFormatLinks", "mnuFormatRechts", "-",
                           "mnuZweiPunktKleiner", "mnuZweiPunktGroesser", "mnuAnfuehrungszeichen", "mnuGrossbuchstaben",
                           "mnuKleinbuchstaben", "-", "mnuZitatschrift", "mnuStandardschrift", "mnuStandardFarbe",
                           "mnuStandardFarbeEinstellung", "-", "mnuFett", "mnuSchriftFormate", "mnuUnterstrichen", "-",
                           "mnuTextfarbe", "mnuTextmarkierer", "mnuSonderzeichen"};
        QTest::newRow("Öffnen mit") << "mnuOeffnenMit"
            << QStringList{"mnuOeffnenMitX(0)", "mnuOeffnenMitX(1)", "mnuOeffnenMitX(2)", "mnuOeffnenMitX(3)", "mnuOeffnenMitX(4)"};
        QTest::newRow("Bildgröße") << "mnuBildgroesse"
            << QStringList{"mnuBildHalbieren", "mnuBildAufGroesse", "mnuBildGroesseEinstellung", "-", "mnuBildProgramm",
                           "mnuBildProgrammWaehlen"};
        QTest::newRow("Ansicht") << "mnuAnsicht"
            << QStringList{"mnuTextSeite", "mnuQuelltextSeite", "mnuVorschauExtern", "mnuUndoSeite", "mnuBackupSeite",
                           "mnuEinfuegenBearbeiten", "mnuEinstellungenSeite", "mnuFehlermeldungenSeite",
                           "mnuHilfeSeite", "mnuZwischenraum", "mnuLeseraum", "mnuWebSeite", "mnuAlbum", "-",
                           "mnuListe", "mnuHilfsprogrammStarten", "mnuHilfsprogrammWaehlen", "mnuHilfsprogrammListe", "-",
                           "mnuFensterpositionSpeichern",
                           "mnuGeheZuFensterposition", "mnuFensterpositionEinschalten", "-", "mnuMinirandschalter",
                           "mnuSymbolleisteAnsicht", "mnuReiterleiste", "mnuGehezumTextende",
                           "mnuUntereSchalterleiste", "mnuWenigerMehr", "mnuEinstellungenSymbolleisteAnsicht"};
    }
    // Checks child order per menu and that the skeleton table holds none of these subsystem rows.
    void menueReihenfolge()
    {
        QFETCH(QString, menue);
        QFETCH(QStringList, zeilen);
        const Befehlstabelle t = alleBefehle();
        QStringList ist;
        // menue returns rows regardless of visibility, since no handler is set here; separators
        // become "-", all other rows their id.
        for (const Befehl *b : t.menue(menue))
            ist << (b->art == Art::Trenner ? QStringLiteral("-") : b->id);
        QCOMPARE(ist, zeilen);
        // The frame's own table holds none of the subsystems' rows.
        const Befehlstabelle gerippe = Befehlstabelle::standard();
        for (const char *id : {"mnuNeu", "mnuEinfuegen", "mnuSuchen", "mnuListe", "Einfuegetext1", "Neu", "Hilfsprogramm",
                               "mnuHilfsprogrammStarten", "mnuOeffnenMit", "mnuBildProgrammWaehlen", "KopierenAB"})
            QVERIFY2(!gerippe.enthaelt(QString::fromLatin1(id)), id);
    }

    // A row or handler for an id that is not there is a programming error:
    // reported (the window puts it into the error list), never silent.
    void unbekannteIds()
    {
        // The skeleton is enough, since these ids are meant not to exist.
        Befehlstabelle t = Befehlstabelle::standard();
        QStringList gemeldet;
        // With this switch and a Melder set, each error below adds exactly one message to
        // gemeldet.
        t.setzeNurMelden(true);
        t.setzeMelder([&](const QString &m) { gemeldet << m; });
        // An unknown id returns false and nothing is attached.
        QVERIFY(!t.setzeHandler(QStringLiteral("mnuNeuu"), [] {}));
        QCOMPARE(gemeldet.size(), 1);
        // The message quotes the unknown id and ends with the kind of call that used it.
        QCOMPARE(gemeldet.last(), QStringLiteral("0 = Keine Zeile \"mnuNeuu\" in der Befehlstabelle, Handler"));
        QVERIFY(!t.setzeAktiv(QStringLiteral("gibtsnicht"), [] { return true; }));
        QCOMPARE(gemeldet.size(), 2);

        // Builds a single row for mnuDatei under the Befehle feature.
        Befehl zeile = befehlsZeile(QStringLiteral("mnuNeuZeile"), QStringLiteral("Neu"), QStringLiteral("mnuDatei"), Teil::Befehle);
        // An anchor that is no row: reported, and the row is still added at the end of its menu.
        zeile.nach = QStringLiteral("mnuGibtsNicht");
        t.registriere({zeile});
        QCOMPARE(gemeldet.size(), 3);
        QVERIFY(t.enthaelt(QStringLiteral("mnuNeuZeile"))); // at the end of its menu
        // Registering an id that already exists is reported once more.
        t.registriere({zeile});                               // the same id twice
        QCOMPARE(gemeldet.size(), 4);
        // A handler map with an unknown id in a registriere call is reported as well.
        t.registriere({}, {{QStringLiteral("mnuTippfehler"), [] {}}});
        QCOMPARE(gemeldet.size(), 5);
    }

    // A small subsystem's one-call row: in its menu at its place, shown and
    // run as soon as it is registered; the menu bar hears of it.
    void einzelneZeile()
    {
        // Checks the one-call registration and placement by nach and vor in the skeleton's help
        // menu.
        Befehlstabelle t = Befehlstabelle::standard();
        QStringList neu;
        // Called after a registration with the ids just added.
        t.setzeNachRegistrierung([&](const QStringList &ids) { neu << ids; });
        int lauf = 0;
        // Registers id, caption, menu, the row to follow, the key, the feature and the handler in
        // one call.
        t.registriere(QStringLiteral("mnuProbe"), QStringLiteral("Probe..."), QStringLiteral("mnuHilfeMenue"),
                      QStringLiteral("mnuInfo"), QStringLiteral("Ctrl+J"), QString(), Teil::Befehle, [&] { ++lauf; });
        QCOMPARE(neu, QStringList{"mnuProbe"});
        // Placed right after mnuInfo, which is therefore the first row of the help menu.
        QCOMPARE(t.menue(QStringLiteral("mnuHilfeMenue")).at(1)->id, QStringLiteral("mnuProbe"));
        QCOMPARE(t.finde(QStringLiteral("mnuProbe"))->taste, QStringLiteral("Ctrl+J"));
        // Visible and runnable at once, with no separate setzeHandler or setzeVorhanden call.
        QVERIFY(t.sichtbar(QStringLiteral("mnuProbe")));
        QVERIFY(t.ausfuehren(QStringLiteral("mnuProbe")));
        QCOMPARE(lauf, 1);
        // A menu's id as the place: first in that menu.
        Befehl oben = befehlsZeile(QStringLiteral("mnuOben"), QStringLiteral("Oben"), QStringLiteral("mnuHilfeMenue"), Teil::Befehle);
        // nach set to the menu's own id places the row first in that menu.
        oben.nach = QStringLiteral("mnuHilfeMenue");
        Befehl davor = befehlsZeile(QStringLiteral("mnuDavor"), QStringLiteral("Davor"), QStringLiteral("mnuHilfeMenue"), Teil::Befehle);
        // vor places a row directly before the named row.
        davor.vor = QStringLiteral("mnuLumigraf"); // the last row of the skeleton's "?" menu
        t.registriere({oben, davor});
        // Expected result: mnuOben first, mnuDavor second to last, mnuLumigraf still last.
        const QList<const Befehl *> m = t.menue(QStringLiteral("mnuHilfeMenue"));
        QCOMPARE(m.first()->id, QStringLiteral("mnuOben"));
        QCOMPARE(m.at(m.size() - 2)->id, QStringLiteral("mnuDavor"));
        QCOMPARE(m.last()->id, QStringLiteral("mnuLumigraf"));
    }

    // Rows pair a raw menu caption with the caption after mitTastenspalte, which puts a tab before
    // the shortcut text.
    void tastenspalte_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("nachher");
        QTest::newRow("plain shortcut") << "&Rückgängig     Strg+Z" << "&Rückgängig     \tStrg+Z";
        // Tabs already in the text are removed before the single new tab goes in.
        QTest::newRow("old tabs removed") << "Ein\tfügen\t Strg+V" << "Einfügen \tStrg+V";
        // A bracketed key before the Strg shortcut starts the column.
        QTest::newRow("F-key before Strg") << "&Kopieren [F1]  Strg+C" << "&Kopieren \t[F1]  Strg+C";
        QTest::newRow("switch text") << "Web-Seite  wechseln mit   Strg+W   Strg+F1" << "Web-Seite  \twechseln mit   Strg+W   Strg+F1";
        QTest::newRow("Esc") << "[Zwischenraum]   Alt+Z     [Esc]" << "[Zwischenraum]   Alt+Z     \t[Esc]";
        QTest::newRow("no shortcut text") << "Album" << "Album";
        // Einfügen inside a longer phrase is not taken as a shortcut.
        QTest::newRow("part of a word is no shortcut") << "''Anführungszeichen''  Einfügen/Entfernen"
                                                       << "''Anführungszeichen''  Einfügen/Entfernen";
        // Strg+A followed by more letters is not taken as a shortcut.
        QTest::newRow("Strg+A inside a longer word") << "2p größer     Strg+Addition(+)" << "2p größer     Strg+Addition(+)";
        QTest::newRow("Entf at the end") << "Markierung lös&chen     Entf" << "Markierung lös&chen     \tEntf";
    }
    // Also checks that the conversion is idempotent, so a caption converted once is left as it is.
    void tastenspalte()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, nachher);
        QCOMPARE(mitTastenspalte(vorher), nachher);
        QCOMPARE(mitTastenspalte(mitTastenspalte(vorher)), nachher); // every opening gives the same
    }

    // --- window keys ---------------------------------------------------------

    void tasten_data()
    {
        // Qt key code.
        QTest::addColumn<int>("key");
        // Modifier letters, turned into the four flags in tasten.
        QTest::addColumn<QString>("mods"); // c = Ctrl, s = Shift, a = Alt, k = keypad
        // Page number set in Tastenlage; some keys give different results per page.
        QTest::addColumn<int>("seite");
        // Whether the side panel is open.
        QTest::addColumn<bool>("zweit");
        // Expected target id; empty means the key does nothing.
        QTest::addColumn<QString>("id");
        QTest::newRow("Ctrl+5 inserts text 5") << int(Qt::Key_5) << "c" << 1 << false << "Einfuegetext5";
        QTest::newRow("Ctrl+5 on the pad") << int(Qt::Key_5) << "ck" << 1 << false << "Einfuegetext5";
        // Adding Shift makes Ctrl+5 map to nothing.
        QTest::newRow("Ctrl+Shift+5 does nothing") << int(Qt::Key_5) << "cs" << 1 << false << "";
        QTest::newRow("5 alone does nothing") << int(Qt::Key_5) << "" << 1 << false << "";
        // Ctrl+0 is excluded from the insert-text keys.
        QTest::newRow("Ctrl+0 is no insert text") << int(Qt::Key_0) << "c" << 1 << false << "";
        QTest::newRow("Esc") << int(Qt::Key_Escape) << "" << 1 << false << "Esc";
        QTest::newRow("Alt+Z") << int(Qt::Key_Z) << "a" << 1 << false << "mnuZwischenraum";
        QTest::newRow("Ctrl+F10") << int(Qt::Key_F10) << "c" << 1 << false << "mnuZwischenraum";
        // F10 alone and Ctrl+F10 go to different targets.
        QTest::newRow("F10 underlines") << int(Qt::Key_F10) << "" << 1 << false << "Unter";
        QTest::newRow("Ctrl+D prints") << int(Qt::Key_D) << "c" << 1 << false << "Drucken";
        QTest::newRow("Ctrl+Q text page") << int(Qt::Key_Q) << "c" << 12 << false << "Text";
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << "c" << 1 << false << "StrgW";
        QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << "c" << 12 << false << "StrgW";
        QTest::newRow("F1 copies") << int(Qt::Key_F1) << "" << 1 << false << "Kopieren";
        // With the side panel open, F1 and F3 are sent to the Label15 rows instead.
        QTest::newRow("F1 with side panel") << int(Qt::Key_F1) << "" << 1 << true << "Label15.Kopieren";
        QTest::newRow("F2 pastes") << int(Qt::Key_F2) << "" << 1 << false << "Einfuegen";
        QTest::newRow("F3 with side panel") << int(Qt::Key_F3) << "" << 1 << true << "Label15.Quelle";
        QTest::newRow("F3 source line") << int(Qt::Key_F3) << "" << 1 << false << "Quellzeile";
        // Ctrl+Left maps to nothing on page 1 and to WebZurueck on page 12.
        QTest::newRow("Ctrl+Left on the text page") << int(Qt::Key_Left) << "c" << 1 << false << "";
        QTest::newRow("Ctrl+Left on the web page") << int(Qt::Key_Left) << "c" << 12 << false << "WebZurueck";
        // Only the keypad minus with Ctrl counts; the main-block minus maps to nothing.
        QTest::newRow("Ctrl+pad minus") << int(Qt::Key_Minus) << "ck" << 1 << false << "2p kleiner";
        QTest::newRow("Ctrl+minus of the main block") << int(Qt::Key_Minus) << "c" << 1 << false << "";
        QTest::newRow("Ctrl+F5 next design") << int(Qt::Key_F5) << "c" << 1 << false << "NaechstesDesign";
        QTest::newRow("Ctrl+F12 text plus") << int(Qt::Key_F12) << "c" << 1 << false << "Label15.TextPlus";
    }
    // Builds the key situation from the row and compares the mapped id.
    void tasten()
    {
        QFETCH(int, key);
        QFETCH(QString, mods);
        QFETCH(int, seite);
        QFETCH(bool, zweit);
        QFETCH(QString, id);
        Tastenlage lage;
        lage.seite = Seite(seite);
        lage.zweitfenster = zweit;
        // Each modifier letter present in mods sets its flag; the pad flag is k.
        QCOMPARE(fenstertaste(key, mods.contains(QLatin1Char('c')), mods.contains(QLatin1Char('s')),
                              mods.contains(QLatin1Char('a')), mods.contains(QLatin1Char('k')), lage),
                 id);
        // Every non-empty target must be a row of the full table, so the key map and the table
        // stay in step.
        if (!id.isEmpty())
            QVERIFY(alleBefehle().enthaelt(id));
    }

    // Releasing Ctrl alone maps to nothing unless the color filler is active.
    void strgLoslassen()
    {
        Tastenlage lage;
        QCOMPARE(fenstertaste(Qt::Key_Control, false, false, false, false, lage), QString());
        lage.farbfueller = true;
        QCOMPARE(fenstertaste(Qt::Key_Control, false, false, false, false, lage), QStringLiteral("FarbeMitStrg"));
        // nachTasteAufraeumen gives false for Esc with true and true with false.
        QVERIFY(!nachTasteAufraeumen(QStringLiteral("Esc"), true));
        QVERIFY(nachTasteAufraeumen(QStringLiteral("Esc"), false));
    }

    // --- delete ----------------------------------------------------------------

    void loeschenVorschau_data()
    {
        // Plain text of the clip.
        QTest::addColumn<QString>("text");
        // Its RTF, where a picture group adds a picture marker to the preview.
        QTest::addColumn<QString>("rtf");
        // Expected preview.
        QTest::addColumn<QString>("vorschau");
        QString lang;
        // 250 letters cycling through a to z, so the left and right slices differ.
        for (int i = 0; i < 250; ++i)
            lang += QChar(u'a' + i % 26);
        const QString bildRtf = QStringLiteral("{\\rtf1 text {\\pict\\pngblip 89504e47}}");
        // A cut text shows the first 100 and last 100 characters around a "..." line, then the
        // picture marker after a blank line.
        QTest::newRow("250 characters with a picture")
            << lang << bildRtf << lang.left(100) + QStringLiteral("\n...\n") + lang.right(100) + QStringLiteral("\n\n[Bild]");
        QTest::newRow("short text whole") << "kurz" << "{\\rtf1 kurz}" << "kurz";
        QTest::newRow("199 characters whole") << lang.left(199) << "" << lang.left(199);
        // Cutting starts at 200; for exactly 200, mid(100, 100) equals the last 100 characters.
        QTest::newRow("200 characters cut") << lang.left(200) << "" << lang.left(100) + QStringLiteral("\n...\n") + lang.mid(100, 100);
        // Empty text with a picture gives only the marker.
        QTest::newRow("picture alone") << "" << bildRtf << "\n\n[Bild]";
    }
    void loeschenVorschau()
    {
        QFETCH(QString, text);
        QFETCH(QString, rtf);
        QFETCH(QString, vorschau);
        QCOMPARE(km::loeschenVorschau(text, rtf), vorschau);
    }

    // Checks the title, the lines and the buttons of the delete question.
    void loeschenFrage()
    {
        const Frage f = km::loeschenFrage(QStringLiteral("abc"), QString());
        QCOMPARE(f.titel, QStringLiteral("Kritzmappe3 - Löschen"));
        QCOMPARE(f.zeilen, (QStringList{"abc", "", "Löschen?"}));
        QCOMPARE(f.knoepfe, Knoepfe::OKAbbrechen);
        // The scripted dialog reports preset index 1 for this question.
        QCOMPARE(ScriptedDialoge::vorgabeIndex(f), 1);
    }

    // --- pictures ------------------------------------------------------------------

    void bildgroesse()
    {
        // 301 x 200 lets the halving be checked on an odd width.
        QImage bild(301, 200, QImage::Format_ARGB32);
        bild.fill(Qt::red);
        // Halving rounds down: 301 / 2 gives 150, 200 / 2 gives 100.
        QCOMPARE(bildSkaliert(bild, true, QSize()).size(), QSize(150, 100));
        // With a set size the image takes exactly that size, 400 x 300, not keeping its 3:2 shape.
        QCOMPARE(bildSkaliert(bild, false, QSize(400, 300)).size(), QSize(400, 300));
        // A 1 x 1 picture is not halved below 1 x 1.
        QCOMPARE(bildZielgroesse(QSize(1, 1), true, QSize()), QSize(1, 1));
        // A null image stays null.
        QVERIFY(bildSkaliert(QImage(), true, QSize()).isNull());
    }

    void bildgroesseEinstellen_data()
    {
        QTest::addColumn<QString>("eingabe");
        // 0 and up: answer to the confirmation; -1: the input is rejected and only the error box
        // is answered; -2: no answer is queued.
        QTest::addColumn<int>("antwort");      // of the confirmation; -1 = none asked
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("hinweis");  // extra line expected in the confirmation
        QTest::newRow("taken") << "640x480" << int(Antwort::OK) << "640x480" << "";
        // Capital X is accepted and saved as lower case; this size also adds the note line.
        QTest::newRow("large asks with a note") << "1200X900" << int(Antwort::OK) << "1200x900"
                                                << "Hinweis: Hohe Anzahl gleich großes Bildformat.";
        // Cancelling keeps the preset 400x300.
        QTest::newRow("cancelled") << "640x480" << int(Antwort::Abbrechen) << "400x300" << "";
        QTest::newRow("zero width is an error") << "0x480" << -1 << "400x300" << "";
        QTest::newRow("letters are an error") << "breit" << -1 << "400x300" << "";
        QTest::newRow("too large for memory") << "90000x90000" << -1 << "400x300" << "";
        // Empty input ends without any further dialog.
        QTest::newRow("empty answer ends") << "" << -2 << "400x300" << "";
    }
    void bildgroesseEinstellen()
    {
        QFETCH(QString, eingabe);
        QFETCH(int, antwort);
        QFETCH(QString, gespeichert);
        QFETCH(QString, hinweis);
        SettingsStore store(frischeDatei());
        // Presets an old value, so each case that must not save shows 400x300.
        store.write(opt(), QStringLiteral("BilderBxHEinstellung"), QStringLiteral("400x300"));
        ScriptedDialoge d;
        // Queues the text typed into the input prompt.
        d.eingabeAntwort(eingabe);
        // Queues the confirmation or error-box answer for the row's case.
        if (antwort >= 0)
            d.antworte(Antwort(antwort));
        else if (antwort == -1)
            d.antworte(Antwort::OK); // the error box
        km::bildgroesseEinstellen(d, store);
        QCOMPARE(store.read(opt(), QStringLiteral("BilderBxHEinstellung")), gespeichert);
        // No dialog came without a queued answer and no queued answer was left, so the number of
        // dialogs matches each case.
        QCOMPARE(d.unerwarteteFragen(), 0);
        QCOMPARE(d.offeneAntworten(), 0);
        // The first dialog is always the input prompt.
        QCOMPARE(d.protokoll().first().titel, QStringLiteral("Breite x Höhe (in Pixeln)- Kritzmappe3"));
        if (antwort == -1)
            QCOMPARE(d.letzteFrage().zeilen.last(), QStringLiteral("Fehler. Abbruch"));
        if (antwort >= 0) {
            QCOMPARE(d.letzteFrage().zeilen.last(), QStringLiteral("Übernehmen?"));
            QCOMPARE(d.letzteFrage().zeilen.contains(QStringLiteral("Hinweis: Hohe Anzahl gleich großes Bildformat.")),
                     !hinweis.isEmpty());
        }
    }

    // --- switches -------------------------------------------------------------------

    void schalter()
    {
        // A new store, so Reiterleiste reads its default of 1; the return value is the new state.
        SettingsStore store(frischeDatei());
        QVERIFY(!schalterUmlegen(store, QStringLiteral("Reiterleiste"))); // default 1 -> 0
        QCOMPARE(store.read(opt(), QStringLiteral("Reiterleiste")), QStringLiteral("0"));
        QVERIFY(schalterUmlegen(store, QStringLiteral("Reiterleiste")));
        QCOMPARE(store.read(opt(), QStringLiteral("Reiterleiste")), QStringLiteral("1"));
        // Any value other than 0 counts as on and flips to 0.
        store.write(opt(), QStringLiteral("Symbolleiste"), QStringLiteral("7")); // not 0: flips to 0
        QVERIFY(!schalterUmlegen(store, QStringLiteral("Symbolleiste")));
        // An empty value counts as off and flips to 1.
        store.write(opt(), QStringLiteral("Symbolleiste"), QString()); // empty reads as 0
        QVERIFY(schalterUmlegen(store, QStringLiteral("Symbolleiste")));
    }

    void wenigerMehr_data()
    {
        // Answer to the one question.
        QTest::addColumn<int>("antwort");
        // Expected stored values of the five keys, in the order of keys in wenigerMehr.
        QTest::addColumn<QString>("werte"); // Symbolleiste, Reiterleiste, untere Leiste, mit Text, Minirand
        QTest::newRow("Ja = simple view") << int(Antwort::Ja) << "0,0,0,1,1";
        QTest::newRow("Nein = full view") << int(Antwort::Nein) << "1,1,1,0,1";
        // Abbrechen leaves the presets 5 and 0 untouched.
        QTest::newRow("Abbrechen changes nothing") << int(Antwort::Abbrechen) << "5,5,5,5,0";
    }
    void wenigerMehr()
    {
        QFETCH(int, antwort);
        QFETCH(QString, werte);
        const QStringList keys = {"Symbolleiste", "Reiterleiste", "UntereSchalterleisteEinAus", "SymbolleistemitText",
                                  "Minirandschalter"};
        SettingsStore store(frischeDatei());
        for (const QString &k : keys)
            store.write(opt(), k, k == QLatin1String("Minirandschalter") ? QStringLiteral("0") : QStringLiteral("5"));
        ScriptedDialoge d;
        d.antworte(Antwort(antwort));
        // Returns true for Ja and Nein and false for Abbrechen.
        QCOMPARE(wenigerMehrFunktionen(d, store), Antwort(antwort) != Antwort::Abbrechen);
        QStringList ist;
        for (const QString &k : keys)
            ist << store.read(opt(), k);
        QCOMPARE(ist.join(QLatin1Char(',')), werte);
        QCOMPARE(d.letzteFrage().zeilen.first(), QStringLiteral("Ja = weniger Funktionen einblenden "));
    }

    void kleinigkeiten()
    {
        // Next design number: +1, and 1 after the last or from 0.
        QCOMPARE(naechstesDesign(3, 8), 4);
        QCOMPARE(naechstesDesign(8, 8), 1); // wraps after the last design
        QCOMPARE(naechstesDesign(0, 8), 1);
        QCOMPARE(startdateiText(QStringLiteral("/home/u/a.rtf")), QStringLiteral("Startdatei...   /home/u/a.rtf"));
        // A long path keeps its start and its end and puts "..." in between.
        QCOMPARE(startdateiText(QStringLiteral("/home/benutzer/Dokumente/Sehr langer Name.rtf")),
                 QStringLiteral("Startdatei...   /home/benutzer/...langer Name.rtf"));
        QCOMPARE(bildProgrammText(QStringLiteral("mspaint")), QStringLiteral("Progamm starten...  mspaint"));
        // A program path is cut to its last folder and file name; a bare name is kept whole.
        QCOMPARE(bildProgrammText(QStringLiteral("/usr/bin/kolourpaint")), QStringLiteral("Progamm starten...  bin/kolourpaint"));
        // The helper-program caption keeps only the file name.
        QCOMPARE(hilfsprogrammText(QStringLiteral("/opt/x/werkzeug")), QStringLiteral("Hilfsprogramm starten...  werkzeug"));
        QCOMPARE(filterEinstellungText(2), QStringLiteral("    - Einstellungen: Filterliste2"));
        // Both an empty file name and a missing file still give an absolute path.
        QVERIFY(laufwerkVon(QString(), QDir::homePath()).startsWith(QLatin1Char('/')));
        QVERIFY(laufwerkVon(QStringLiteral("/gibt/es/nicht.rtf"), QString()).startsWith(QLatin1Char('/')));
        // The candidate list includes a fixed install path for the given name.
        QVERIFY(geschwisterKandidaten(QStringLiteral("lumigraf")).contains(QStringLiteral("/opt/pfadschau/lumigraf")));
        QVERIFY(!systemprogrammKandidaten(QStringLiteral("calc")).isEmpty());
        // With the flag set, the second argument is the target; without it and with an empty third
        // argument, the fourth is.
        QCOMPARE(dateiOrdnerZiel(true, QStringLiteral("/l/x"), QStringLiteral("/b"), QStringLiteral("/p")), QStringLiteral("/l/x"));
        QCOMPARE(dateiOrdnerZiel(false, QStringLiteral("/l/x"), QString(), QStringLiteral("/p")), QStringLiteral("/p"));
        QTemporaryDir cache;
        // An empty cache folder gives the folder itself.
        QCOMPARE(tempOrdnerZiel(cache.path()), cache.path());
        // b.tmp is created before a.tmp.
        QFile b(cache.filePath(QStringLiteral("b.tmp"))), a(cache.filePath(QStringLiteral("a.tmp")));
        QVERIFY(b.open(QIODevice::WriteOnly) && a.open(QIODevice::WriteOnly));
        b.close();
        a.close();
        // With files present, a.tmp is returned even though b.tmp was made first.
        QCOMPARE(tempOrdnerZiel(cache.path()), cache.filePath(QStringLiteral("a.tmp")));
    }

    void suchin_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("wahl");
        // Ja maps to the folder search, Nein to the system search and Abbrechen to cancel.
        QTest::newRow("Ja") << int(Antwort::Ja) << int(Suchwahl::Ordnersuche);
        QTest::newRow("Nein") << int(Antwort::Nein) << int(Suchwahl::Systemsuche);
        QTest::newRow("Abbrechen") << int(Antwort::Abbrechen) << int(Suchwahl::Abbrechen);
    }
    void suchin()
    {
        QFETCH(int, antwort);
        QFETCH(int, wahl);
        ScriptedDialoge d;
        d.antworte(Antwort(antwort));
        // The enum is compared as int because the data column is int.
        QCOMPARE(int(km::suchin(d)), wahl);
        // The question text is the same for every answer.
        QCOMPARE(d.letzteFrage().zeilen,
                 (QStringList{"Ja = Suche Ordner+Dateien", "", "Nein = System-Suche im PC", ""}));
    }
};

// Entry point for this fixture; the moc include after it is needed because the Q_OBJECT class is
// defined in this .cpp file.
KM_TEST_MAIN(TestBefehlstabelle)
#include "tst_befehlstabelle.moc"
