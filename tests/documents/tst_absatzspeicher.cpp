/*
 * Checks the paragraph snapshot store end to end. Absatzspeicher puts each snapshot as plain text
 * into a settings section and appends a formatted entry to a rich-text store file, which is cut
 * back when it grows too large. AbsatzAmCursor, SchnappschussAusfuehren, UndoLabel and
 * Absatzausloeser decide what is taken and when. Store tests build a fresh Umgebung with its own
 * settings, clock and file, and call datei.warten() before reading the file back. Trigger tests
 * drive Absatzausloeser second by second over an Aenderungsverfolgung and record the orders it
 * hands to a lambda.
 */
#include "base/uhr.h"
#include "documents/absatzausloeser.h"
#include "documents/absatzausschnitt.h"
#include "documents/absatzdatei.h"
#include "documents/absatzschritt.h"
#include "documents/absatzspeicher.h"
#include "documents/aenderung.h"
#include "dokumenttest.h"
#include "undotest.h"
#include "platform/richtext/rtf.h"
#include "settings/settingsstore.h"
#include "testmain.h"

#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace km;

using kmtest::kMittwoch;

namespace {
// The settings section that holds the plain-text snapshots; schluessel() reads its keys back.
const QString kAbschnitt = kmtest::kUndoListe;

// doc = vorher, the picture, nachher.
void mitBild(QTextDocument &doc, const QImage &bild, const QString &vorher, const QString &nachher)
{
    // The image format only names the resource, so the picture data must be registered under bild1
    // before the insert for it to reach the RTF.
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("bild1")), bild);
    QTextCursor c(&doc);
    c.insertText(vorher);
    QTextImageFormat bf;
    bf.setName(QStringLiteral("bild1"));
    c.insertImage(bf);
    c.insertText(nachher);
}

// Text of the store file as the work buffer sees it.
QString dateiText(const QString &pfad)
{
    // A missing file reads as the marker bytes from kmtest::lies, so a wrong path shows up as
    // unexpected text.
    return RtfZuText(kmtest::lies(pfad));
}
} // namespace

class TestAbsatzspeicher : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Counted up per Umgebung, so each test gets its own files under m_dir.
    int m_n = 0;

    // One store set per test: settings, clock, store file.
    struct Umgebung : kmtest::UndoStores
    {
        // Declared after the base, so the settings, clock and file it is given already exist when
        // it is built.
        Absatzspeicher speicher{einstellungen, uhr, datei};
        using UndoStores::UndoStores;
    };
    // Tests that need one failing step pass a FehlerDateisystem here.
    std::unique_ptr<Umgebung> umgebung(Dateisystem &fs = EchtesDateisystem())
    {
        return std::make_unique<Umgebung>(m_dir.path(), ++m_n, fs);
    }

private slots:
    // Each origin string ends both the settings key and the header line of the file entry.
    void schluesselUndKopf_data()
    {
        QTest::addColumn<QString>("herkunft");
        QTest::newRow("Tastatur") << herkunft::Eingabe;
        QTest::newRow("Zwischenraum") << herkunft::Zwischenraum;
        QTest::newRow("Leseraum") << herkunft::Leseraum;
        QTest::newRow("Strg+V") << herkunft::StrgV;
        QTest::newRow("Strg+V im Zwischenraum, Leerzeichen am Ende") << herkunft::StrgVZwischenraum;
        QTest::newRow("gefiltertes Einfügen") << herkunft::Einfuegen;
    }
    void schluesselUndKopf()
    {
        QFETCH(QString, herkunft);
        auto u = umgebung();
        QVERIFY(u->speicher.speichern(herkunft, Schnappschuss::inhalt(QStringLiteral("Hallo Welt"))).gespeichert);
        // The key writes the clock's time with dots (17.05.09), while the file header at 316
        // writes it with colons (17:05:09).
        QCOMPARE(u->schluessel(), QStringList{QStringLiteral("2009-03-04 17.05.09 Mi ") + herkunft});
        QCOMPARE(u->einstellungen.read(kAbschnitt, u->schluessel().first()), QStringLiteral("Hallo Welt"));
        // The entry counter is kept in the Optionen section and is 1 after the first snapshot.
        QCOMPARE(u->einstellungen.read(QStringLiteral("Optionen"), QString::fromUtf8("UndoZählerinDatei")), QStringLiteral("1"));

        // The entry of the store file: four line breaks, the header line in
        // bold 20 pt, the content, two extra line breaks and one more.
        u->datei.warten();
        QTextDocument doc;
        RtfLesen(kmtest::lies(u->datei.pfad()), doc);
        const QString kopf = QStringLiteral("#0001# 2009-03-04 17:05:09 Mi ") + herkunft;
        QCOMPARE(DokumentText(doc), QStringLiteral("-\n\n\n\n\n") + kopf + QStringLiteral("\nHallo Welt\n\n\n"));
        // Block 0 holds the leading "-" and blocks 1 to 4 are the empty lines, so the header is
        // block 5 and the content block 6.
        const QTextBlock kopfBlock = doc.findBlockByNumber(5);
        QCOMPARE(kopfBlock.text(), kopf);
        const QTextCharFormat f = kopfBlock.begin().fragment().charFormat();
        QCOMPARE(f.fontWeight(), int(QFont::Bold));
        QCOMPARE(f.fontPointSize(), 20.0);
        const QTextCharFormat inhalt = doc.findBlockByNumber(6).begin().fragment().charFormat();
        QCOMPARE(inhalt.fontWeight(), int(QFont::Normal));
        QCOMPARE(inhalt.fontPointSize(), Absatzdatei::Grundschrift().pointSizeF());
    }

    void zaehlerLaeuftUndRtfBleibtFormatiert()
    {
        auto u = umgebung();
        // Presetting the counter to 41 makes the next two entries #0042 and #0043.
        u->einstellungen.write(QStringLiteral("Optionen"), QString::fromUtf8("UndoZählerinDatei"), QStringLiteral("41"));
        QTextDocument quelle;
        RtfLesen("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 vorher\\par Ein \\b fetter\\b0  Satz}", quelle);
        // The caret is at the last character and nothing is selected, so the piece is the last
        // paragraph, "Ein fetter Satz", with its bold run.
        const Absatzausschnitt a = AbsatzAmCursor(quelle, quelle.characterCount() - 1, 0);
        QVERIFY(u->speicher.speichern(herkunft::Eingabe, Schnappschuss::absatz(a.rtf, a.text)).gespeichert);
        QVERIFY(u->speicher.speichern(herkunft::StrgV, Schnappschuss::zwischenablage("{\\rtf1 {\\i kursiv}\\par}")).gespeichert);
        u->datei.warten();
        // The clipboard snapshot has no plain-text entry.
        QCOMPARE(u->schluessel(), QStringList{QStringLiteral("2009-03-04 17.05.09 Mi Eingabe/Tastatur")});
        const QString text = dateiText(u->datei.pfad());
        // Seven breaks between the two entries: three close the first entry and four open the
        // next.
        QVERIFY2(text.contains(QStringLiteral("#0042# 2009-03-04 17:05:09 Mi Eingabe/Tastatur\nEin fetter Satz\n\n\n\n\n\n\n#0043#")), qPrintable(text));
        QVERIFY2(text.endsWith(QString::fromUtf8("Einfügen Strg+V\nkursiv\n\n\n")), qPrintable(text));
        QTextDocument doc;
        RtfLesen(kmtest::lies(u->datei.pfad()), doc);
        const int fett = DokumentText(doc).indexOf(QStringLiteral("fetter"));
        QTextCursor c(&doc);
        // charFormat() gives the format of the character before the cursor, so fett + 1 lands
        // inside "fetter".
        c.setPosition(fett + 1);
        QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
    }

    void gleicheSekundeUndKappung()
    {
        auto u = umgebung();
        auto &s = u->speicher;
        QVERIFY(s.speichern(herkunft::Eingabe, Schnappschuss::inhalt(QStringLiteral("eins"))).gespeichert);
        QVERIFY(s.speichern(herkunft::Zwischenraum, Schnappschuss::inhalt(QStringLiteral("zwei"))).gespeichert);
        // Same second, same origin: the entry is rewritten in its place.
        QVERIFY(s.speichern(herkunft::Eingabe, Schnappschuss::inhalt(QStringLiteral("drei"))).gespeichert);
        // The rewritten entry keeps its first place in the list even though it was written last.
        QCOMPARE(u->einstellungen.list(kAbschnitt),
                 (QList<SettingsStore::Pair>{{QStringLiteral("2009-03-04 17.05.09 Mi Eingabe/Tastatur"), QStringLiteral("drei")},
                                             {QStringLiteral("2009-03-04 17.05.09 Mi [Zwischenraum]"), QStringLiteral("zwei")}}));
        // An unchanged snapshot is not stored again.
        QVERIFY(!s.speichern(herkunft::Eingabe, Schnappschuss::inhalt(QStringLiteral("drei"))).gespeichert);

        // 25 entries and a maximum of 20: the next snapshot removes the 6 oldest.
        u->einstellungen.removeSection(kAbschnitt);
        // 25 old keys, k0 to k24. The new snapshot makes 26, and dropping 6 leaves 20 with k6
        // first.
        for (int i = 0; i < 25; ++i)
            u->einstellungen.write(kAbschnitt, QStringLiteral("k%1").arg(i), QStringLiteral("v"));
        // One second later, so the new key cannot collide with an earlier same-second entry.
        u->uhr.weiter(1);
        QVERIFY(s.speichern(herkunft::Eingabe, Schnappschuss::inhalt(QStringLiteral("neu"))).gespeichert);
        const QStringList k = u->schluessel();
        QCOMPARE(k.size(), 20);
        QCOMPARE(k.first(), QStringLiteral("k6"));
        QCOMPARE(k.last(), QStringLiteral("2009-03-04 17.05.10 Mi Eingabe/Tastatur"));
    }

    void maximumNullSchaltetAus()
    {
        auto u = umgebung();
        u->einstellungen.write(QStringLiteral("Optionen"), QString::fromUtf8("UndoMaxAbsätze"), QStringLiteral("0"));
        QVERIFY(!u->speicher.speichern(herkunft::Eingabe, Schnappschuss::inhalt(QStringLiteral("x"))).gespeichert);
        QVERIFY(!u->speicher.speichern(herkunft::StrgV, Schnappschuss::zwischenablage("{\\rtf1 x}")).gespeichert);
        u->datei.warten();
        QVERIFY(u->einstellungen.list(kAbschnitt).isEmpty());
        // Switched off, even the clipboard snapshot creates no store file.
        QVERIFY(!QFile::exists(u->datei.pfad()));
    }

    void schnittBei30000Zeichen()
    {
        auto u = umgebung();
        // A store whose text has 30001 characters: 30000 letters and the
        // closing paragraph mark.
        QTextDocument alt;
        QString inhalt;
        for (int i = 0; i < 30000; ++i)
            inhalt += QChar(u'a' + (i / 1000) % 26);
        alt.setPlainText(inhalt + QStringLiteral("\n"));
        QDir().mkpath(QFileInfo(u->datei.pfad()).absolutePath());
        kmtest::schreib(u->datei.pfad(), RtfSchreiben(alt));
        QCOMPARE(dateiText(u->datei.pfad()).size(), 30002); // and the final paragraph mark

        QVERIFY(u->speicher.speichern(herkunft::Eingabe, Schnappschuss::inhalt(QStringLiteral("neu"))).gespeichert);
        u->datei.warten();
        const QString text = dateiText(u->datei.pfad());
        // Only the text from index 15000 on stays, which starts in the block of p, below a marker
        // line.
        QVERIFY2(text.startsWith(QStringLiteral("----------[autom. abgeschnitten]----------\n") + inhalt.mid(15000, 20)),
                 qPrintable(text.left(80)));
        // The five breaks are the old text's own break plus the four that open the new entry;
        // "neu" is followed by three closing breaks and the final paragraph mark.
        QCOMPARE(text, QStringLiteral("----------[autom. abgeschnitten]----------\n") + inhalt.mid(15000)
                           + QStringLiteral("\n\n\n\n\n#0001# 2009-03-04 17:05:09 Mi Eingabe/Tastatur\nneu\n\n\n\n"));
    }

    void bilderWerdenAuchGeschnitten()
    {
        auto u = umgebung();
        // Lower limits for this test, so a file of about 30 KB already has to be cut.
        u->datei.setSchnittgrenzen(30000, 20000);
        // Little text, but a picture of about 30 KB.
        QImage bild(100, 100, QImage::Format_RGB32);
        // Fixed seed: the same noise image on every run, which keeps its RTF large.
        QRandomGenerator zufall(7);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                bild.setPixel(x, y, zufall.generate() | 0xff000000u);
        QTextDocument alt;
        mitBild(alt, bild, QStringLiteral("alt mit Bild "), QStringLiteral(" und etwas mehr"));
        const QByteArray rtf = RtfSchreiben(alt);
        // The picture makes the RTF large, so this cut comes from its size, not from its text
        // length.
        QVERIFY(rtf.size() > 20000);
        QDir().mkpath(QFileInfo(u->datei.pfad()).absolutePath());
        kmtest::schreib(u->datei.pfad(), rtf);

        QVERIFY(u->speicher.speichern(herkunft::Eingabe, Schnappschuss::inhalt(QStringLiteral("neu"))).gespeichert);
        u->datei.warten();
        const QByteArray neu = kmtest::lies(u->datei.pfad());
        QVERIFY2(neu.size() < 20000, QByteArray::number(neu.size()));
        QVERIFY(RtfZuText(neu).startsWith(QStringLiteral("----------[autom. abgeschnitten]----------\n")));
    }

    void schreibfehlerKommtInDieFehlerliste()
    {
        kmtest::FehlerDateisystem fs;
        fs.op = QStringLiteral("tempSchreiben");
        fs.beim = 1;
        auto u = umgebung(fs);
        // speichern still reports success: the failing file write is only seen after warten(),
        // through the error list.
        QVERIFY(u->speicher.speichern(herkunft::Eingabe, Schnappschuss::inhalt(QStringLiteral("x"))).gespeichert);
        u->datei.warten();
        QCOMPARE(u->datei.fehlerAbholen(), QStringList{QStringLiteral("61 = Datenträger voll, Undo_speichern")});
        // Fetching empties the list, so each error is reported once.
        QVERIFY(u->datei.fehlerAbholen().isEmpty());
        // The plain-text list has the entry all the same.
        QCOMPARE(u->schluessel().size(), 1);
    }

    void absatzAmCursor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("laenge");
        QTest::addColumn<QString>("erwartet");
        const QString t = QStringLiteral("Erster Absatz, mit Komma.\nZweiter Teil hier\n\nDritter");
        // In t the period is at 24 and the first break at 25. Zweiter spans 26 to 42, breaks
        // follow at 43 and 44, and Dritter starts at 45. Caret 38 ends after Teil, so the piece is
        // 26 to 38.
        QTest::newRow("Mitte des zweiten Absatzes") << t << 38 << 0 << QStringLiteral("Zweiter Teil");
        QTest::newRow("Ende des Dokuments") << t << int(t.size()) << 0 << QStringLiteral("Dritter");
        // Caret 33 plus length 10 ends at 43, so the whole second line is taken.
        QTest::newRow("mit Markierung") << t << 33 << 10 << QStringLiteral("Zweiter Teil hier");
        QTest::newRow("direkt nach einem Umbruch: zurück bis zum Satzzeichen")
            << t << 26 << 0 << QStringLiteral("\n");
        QTest::newRow("Absatzanfang nach leerer Zeile: über Umbrüche zurück bis zum Punkt")
            << t << 45 << 0 << QStringLiteral("\nZweiter Teil hier\n\n");
        // No punctuation before caret 0: both text and RTF come back empty.
        QTest::newRow("Anfang ohne Satzzeichen") << QStringLiteral("abc") << 0 << 0 << QString();
    }
    void absatzAmCursor()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, laenge);
        QFETCH(QString, erwartet);
        QTextDocument doc;
        doc.setPlainText(text);
        const Absatzausschnitt a = AbsatzAmCursor(doc, caret, laenge);
        QCOMPARE(a.text, erwartet);
        QCOMPARE(a.rtf.isEmpty(), erwartet.isEmpty());
        // Whatever is taken must round-trip through its RTF, apart from surrounding whitespace.
        QVERIFY(RtfZuText(a.rtf).contains(erwartet.trimmed()));
    }

    void absatzBehaeltSeinBild()
    {
        // The piece is copied out of the document before it is written: its
        // pictures go along.
        QTextDocument doc;
        QImage bild(8, 8, QImage::Format_RGB32);
        bild.fill(Qt::red);
        mitBild(doc, bild, QStringLiteral("Vorher.\nMit "), QStringLiteral(" Bild"));
        // The period after Vorher ends the search, so only the second line with its picture is
        // taken.
        const Absatzausschnitt a = AbsatzAmCursor(doc, doc.characterCount() - 1, 0);
        // Qt stands for an inline image with U+FFFC in plain text.
        QCOMPARE(a.text, QStringLiteral("Mit \uFFFC Bild"));
        QVERIFY(a.rtf.contains("\\pict"));
        QTextDocument zurueck;
        QCOMPARE(RtfLesen(a.rtf, zurueck).bilder, 1);
    }

    void absatzNieUeberDieGrenzeZurueck()
    {
        // A long paragraph: the snapshot reaches back at most kAbsatzRueckgriff characters.
        QTextDocument doc;
        doc.setPlainText(QString(kAbsatzRueckgriff + 5000, QLatin1Char('x')));
        const Absatzausschnitt a = AbsatzAmCursor(doc, kAbsatzRueckgriff + 5000, 0);
        // The text has 5000 more characters than the limit, yet the piece is exactly
        // kAbsatzRueckgriff long.
        QCOMPARE(a.text.size(), kAbsatzRueckgriff);
    }

    void schrittNimmtAbsatzOderZwischenablage()
    {
        auto u = umgebung();
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("Erster.\nZweiter Absatz"));
        int gefragt = 0;
        const auto ablage = [&] {
            ++gefragt;
            return QByteArray("{\\rtf1 aus der Ablage\\par}");
        };
        // No rich-text control has the focus: nothing, the changes stay counted.
        Schrittergebnis r = SchnappschussAusfuehren(u->speicher, {herkunft::Eingabe, false}, {}, ablage);
        QVERIFY(!r.ausfuehrung.absatzGenommen && !r.ausfuehrung.gespeichert);

        // In "Erster.\nZweiter Absatz", "Zweiter" starts at 8, so caret 14 takes 8 to 13, which is
        // "Zweite".
        r = SchnappschussAusfuehren(u->speicher, {herkunft::Eingabe, false}, {&doc, 14, 0}, ablage);
        QVERIFY(r.ausfuehrung.absatzGenommen && r.ausfuehrung.gespeichert);
        QCOMPARE(u->einstellungen.read(kAbschnitt, u->schluessel().value(0)), QStringLiteral("Zweite"));
        // The clipboard callback is not called while a paragraph can be taken.
        QCOMPARE(gefragt, 0);
        // With the clipboard flag set, the callback is asked once and its RTF is stored instead of
        // the paragraph; eingabeVorher keeps that RTF.
        r = SchnappschussAusfuehren(u->speicher, {herkunft::StrgV, true}, {&doc, 14, 0}, ablage);
        QVERIFY(!r.ausfuehrung.absatzGenommen && r.ausfuehrung.gespeichert);
        QCOMPARE(gefragt, 1);
        QCOMPARE(u->speicher.eingabeVorher(), QByteArray("{\\rtf1 aus der Ablage\\par}"));

        // Snapshots off: the paragraph is not even taken.
        u->einstellungen.write(QStringLiteral("Optionen"), QString::fromUtf8("UndoMaxAbsätze"), QStringLiteral("0"));
        r = SchnappschussAusfuehren(u->speicher, {herkunft::Eingabe, false}, {&doc, 3, 0}, ablage);
        QVERIFY(!r.ausfuehrung.absatzGenommen && !r.ausfuehrung.gespeichert);
    }

    void undoLabel()
    {
        QCOMPARE(UndoLabel(QStringLiteral("1.234 Zeichen"), QStringLiteral("abc")), QStringLiteral("1.234 Zeichen Undo: ...abc"));
        // The new text has 44 characters: only its last 30 follow "Undo: ...", and the leading
        // count is gone.
        QCOMPARE(UndoLabel(QStringLiteral("1.234 Zeichen Undo: ...abc"), QString(40, QLatin1Char('x')) + QStringLiteral("Ende")),
                 QStringLiteral("Undo: ...") + QString(26, QLatin1Char('x')) + QStringLiteral("Ende"));
    }

    void einfuegenNurMitDerEinfuegetaste_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifikatoren");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("einfuegen");
        // Only Ctrl+V and Shift+Insert count as pasting; the rows that type a character, and
        // Ctrl+Shift+V, do not.
        QTest::newRow("Strg+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << QString() << true;
        QTest::newRow("Umschalt+Einfg") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << QString() << true;
        QTest::newRow("Umschalt+V") << int(Qt::Key_V) << int(Qt::ShiftModifier) << QStringLiteral("V") << false;
        QTest::newRow("ü") << int(Qt::Key_Udiaeresis) << 0 << QString::fromUtf8("ü") << false;
        QTest::newRow("Strg+Umschalt+V") << int(Qt::Key_V) << int(Qt::ControlModifier | Qt::ShiftModifier) << QString() << false;
        QTest::newRow("Ziffern 8 und 6") << int(Qt::Key_8) << 0 << QStringLiteral("8") << false;
    }
    void einfuegenNurMitDerEinfuegetaste()
    {
        QFETCH(int, taste);
        QFETCH(int, modifikatoren);
        QFETCH(QString, text);
        QFETCH(bool, einfuegen);
        TestUhr uhr(kMittwoch);
        Aenderungsverfolgung v(uhr);
        Absatzausloeser a(v);
        QKeyEvent e(QEvent::KeyPress, taste, Qt::KeyboardModifiers(modifikatoren), text);
        // A paste key is both reported and remembered for the next second.
        QCOMPARE(a.taste(e), einfuegen);
        QCOMPARE(a.einfuegenVermerkt(), einfuegen);
    }

    void tippenAbEinundfuenfzigAenderungen()
    {
        TestUhr uhr(kMittwoch);
        Aenderungsverfolgung v(uhr);
        Absatzausloeser a(v);
        QStringList auftraege;
        const auto ausfuehren = [&](const Absatzausloeser::Auftrag &x) {
            auftraege << x.herkunft;
            // Reports the paragraph as taken and stored, so the trigger resets its counters.
            return Absatzausloeser::Ausfuehrung{true, true};
        };
        for (int i = 0; i < 50; ++i)
            v.textGeaendert();
        for (int s = 0; s < 6; ++s)
            a.sekunde(false, Textfeld::Dokument, ausfuehren);
        QVERIFY(auftraege.isEmpty());
        // With 50 changes no order is given, but the seconds keep counting: 6 after six calls.
        QCOMPARE(a.zeitDokument(), 6);
        v.textGeaendert(); // 51
        a.sekunde(false, Textfeld::Dokument, ausfuehren);
        a.sekunde(false, Textfeld::Dokument, ausfuehren);
        QVERIFY(auftraege.isEmpty());
        // After the 51st change, seconds 7 and 8 pass quietly and second 9 gives the one keyboard
        // order.
        a.sekunde(false, Textfeld::Dokument, ausfuehren); // second 9
        QCOMPARE(auftraege, QStringList{herkunft::Eingabe});
        QCOMPARE(v.eingabemenge(), 0);
        QCOMPARE(a.zeitDokument(), 0);
    }

    void seitenfeldUndEinfuegen()
    {
        TestUhr uhr(kMittwoch);
        Aenderungsverfolgung v(uhr);
        Absatzausloeser a(v);
        QList<Absatzausloeser::Auftrag> auftraege;
        const auto ausfuehren = [&](const Absatzausloeser::Auftrag &x) {
            auftraege << x;
            // Taken only when the order is not from the clipboard.
            return Absatzausloeser::Ausfuehrung{!x.zwischenablage, true};
        };
        for (int i = 0; i < 60; ++i)
            v.zwischenraumGeaendert();
        // The scratch pad: counted although the document is unchanged.
        for (int s = 0; s < 3; ++s)
            a.sekunde(true, Textfeld::Leseraum, ausfuehren);
        // 60 scratch-pad changes give one Leseraum order within three seconds.
        QCOMPARE(auftraege.size(), 1);
        QCOMPARE(auftraege.first().herkunft, herkunft::Leseraum);
        QVERIFY(!auftraege.first().zwischenablage);

        // A keyboard paste in the document, one second after the last snapshot.
        auftraege.clear();
        v.textGeaendert();
        a.sekunde(false, Textfeld::Dokument, ausfuehren);
        QKeyEvent strgV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(a.taste(strgV));
        // The Ctrl+V remembered in between turns the next second into a clipboard order and clears
        // the mark.
        a.sekunde(false, Textfeld::Dokument, ausfuehren);
        QCOMPARE(auftraege.size(), 1);
        QCOMPARE(auftraege.first().herkunft, herkunft::StrgV);
        QVERIFY(auftraege.first().zwischenablage);
        QVERIFY(!a.einfuegenVermerkt());

        // Pasted in the scratch pad: its own origin; elsewhere: nothing.
        auftraege.clear();
        a.sekunde(false, Textfeld::Zwischenraum, ausfuehren);
        a.taste(strgV);
        a.sekunde(false, Textfeld::Zwischenraum, ausfuehren);
        a.sekunde(false, Textfeld::Anderes, ausfuehren);
        a.taste(strgV);
        // In another field the paste gives no order, but the mark is still cleared.
        a.sekunde(false, Textfeld::Anderes, ausfuehren);
        QCOMPARE(auftraege.size(), 1);
        QCOMPARE(auftraege.first().herkunft, herkunft::StrgVZwischenraum);
        QVERIFY(!a.einfuegenVermerkt());
    }
};

KM_TEST_MAIN(TestAbsatzspeicher)
#include "tst_absatzspeicher.moc"
