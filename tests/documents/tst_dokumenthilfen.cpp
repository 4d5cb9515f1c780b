/*
 * Checks the pure helper functions behind the document window: file extension and format choice,
 * size and date texts, backup-slot choice and paths, the Save-as filter mapping, remembered load
 * colours, status labels and the LED display. Most checks are data-driven: each *_data slot fills
 * a QTest table, and QTest runs the partner slot once per row, which fetches the columns and
 * compares one helper's result. Helpers that read files get EchtesDateisystem and a QTemporaryDir,
 * with the file time set explicitly first so stamps are predictable. Label helpers instead get a
 * DateiInfo built in memory by datei(), so no disk access is involved.
 */
#include "documents/anzeige.h"
#include "documents/dateihilfen.h"
#include "documents/sicherungskopie.h"
#include "testmain.h"

#include <QDir>

using namespace km;

namespace {
// Parses ISO text without an offset, so the result is in local time, like the file times Qt
// reports; an unparsable string gives an invalid QDateTime, which then fails the comparison
// instead of throwing.
QDateTime dt(const char *text) { return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate); }
// Builds the DateiInfo of an existing file from a time and a size, so label helpers can be checked
// without touching the disk; rows that don't look at the size keep the 1234 default.
DateiInfo datei(const char *geaendert, qint64 groesse = 1234)
{
    DateiInfo i;
    i.vorhanden = true;
    i.groesse = groesse;
    i.geaendert = dt(geaendert);
    return i;
}
} // namespace

class TestDokumenthilfen : public QObject
{
    Q_OBJECT
private slots:
    void dateiendung_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("endung");
        // Only the text after the last dot of the file name counts: "Notiz.rtf~.bak" gives "bak",
        // and the dot in folder "/a.b" gives no extension.
        QTest::newRow("rtf") << "/a/Notiz.rtf" << "rtf";
        QTest::newRow("letzter Punkt") << "/a/Notiz.rtf~.bak" << "bak";
        QTest::newRow("ohne Punkt") << "/a/Notiz" << "";
        QTest::newRow("Punkt im Ordner") << "/a.b/Notiz" << "";
        // Case is kept in the returned extension; the RTF decision in rtfOderText ignores it.
        QTest::newRow("Groß") << "/a/N.RTF" << "RTF";
    }
    void dateiendung()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, endung);
        QCOMPARE(Dateiendung(pfad), endung);
    }

    void rtfOderText()
    {
        // "RtF" in mixed case still counts as RTF.
        QVERIFY(AlsRtfLaden(QStringLiteral("/a/x.RtF")));
        QVERIFY(!AlsRtfLaden(QStringLiteral("/a/x")));          // loading: no extension is text
        QVERIFY(AlsRtfSpeichern(QStringLiteral("/a/x")));       // saving: no extension is RTF
        QVERIFY(!AlsRtfSpeichern(QStringLiteral("/a/x.txt")));
    }

    void groesseText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("einheit");
        QTest::addColumn<QString>("text");
        // The unit "Bytes" only groups thousands with dots: 1234567 becomes "1.234.567".
        QTest::newRow("Bytes") << qint64(1234567) << "Bytes" << "1.234.567";
        // Units are powers of 1000 and round to nearest: 1234567 / 1000 = 1234.567, shown as
        // "1.235".
        QTest::newRow("KB durch 1000") << qint64(1234567) << "KB" << "1.235";
        QTest::newRow("MB") << qint64(5000000) << "MB" << "5";
        QTest::newRow("MB klein") << qint64(300000) << "2" << "0";
        // 7500000000 / 1000000000 = 7.5, which rounds up to "8".
        QTest::newRow("GB") << qint64(7500000000) << "GB" << "8";
    }
    void groesseText()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, einheit);
        QFETCH(QString, text);
        QCOMPARE(GroesseText(bytes, einheit), text);
    }

    // The stamp is weekday, date, time, a tab and the byte count; 2007-03-05 is a Monday, hence
    // "Mo".
    void stempelUndDatum()
    {
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("a.txt"));
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("12345");
        // Flushing before setFileTime keeps buffered data from being written at close, which would
        // move the modification time past the pinned value.
        f.flush();
        f.setFileTime(dt("2007-03-05T14:22:01"), QFileDevice::FileModificationTime);
        f.close();
        // Five bytes were written, so the size part reads "5 Bytes".
        QCOMPARE(Dateistempel(EchtesDateisystem(), p), QStringLiteral("Mo 05.03.2007 14:22:01\t5 Bytes"));
        QCOMPARE(Dateidatum(EchtesDateisystem(), p, QStringLiteral("yyyy-mm-dd")), QStringLiteral("2007-03-05"));
        // A path that does not exist gives an empty stamp, not an error text.
        QCOMPARE(Dateistempel(EchtesDateisystem(), p + QStringLiteral("x")), QString());
    }

    // The archive name is appended to the whole old name, extension included, and ends in ".rtf";
    // the doubled spaces around the date and time are part of the expected text.
    void auslagerungsname()
    {
        QCOMPARE(Auslagerungsname(QStringLiteral("/d/Notiz.rtf"), dt("2007-03-05T14:22:01")),
                 QStringLiteral("/d/Notiz.rtf Ausgelagert am  2007-03-05 Mo 14.22.01  Uhr.rtf"));
    }

    void adresszeile_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("pfad");
        // Surrounding double quotes are stripped, and a space inside the path is kept.
        QTest::newRow("Anführungszeichen") << "\"/home/a b/x.rtf\"" << "/home/a b/x.rtf";
        QTest::newRow("file:///") << "FILE:///home/a/x.rtf" << "/home/a/x.rtf";
        // The "file:" scheme is matched in any case, the three slashes leave an absolute path, and
        // percent escapes are decoded.
        QTest::newRow("file:// bleibt absolut") << "file:///tmp/%C3%A4.txt" << "/tmp/ä.txt";
        QTest::newRow("Pfad") << "/home/x.txt" << "/home/x.txt";
    }
    void adresszeile()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, pfad);
        QCOMPARE(PfadAusAdresszeile(eingabe), pfad);
    }

    void speichernUnterName_data()
    {
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("name");
        // Filter indexes count from 0: 0 forces ".doc", 1 ".txt" and 2 ".rtf", replacing a typed
        // extension or adding one where there is none.
        QTest::newRow("Filter 2 macht txt") << "/d/Notiz.rtf" << 1 << "/d/Notiz.txt";
        QTest::newRow("Filter 1 doc") << "/d/Notiz" << 0 << "/d/Notiz.doc";
        QTest::newRow("Filter 3 rtf") << "/d/Notiz.txt" << 2 << "/d/Notiz.rtf";
        // Index 3 keeps whatever extension was typed, and index 6, all files, adds none, not even
        // a trailing dot.
        QTest::newRow("eigene Endung") << "/d/Notiz.csv" << 3 << "/d/Notiz.csv";
        QTest::newRow("alle, ohne Endung kein Punkt") << "/d/Notiz" << 6 << "/d/Notiz";
    }
    void speichernUnterName()
    {
        QFETCH(QString, gewaehlt);
        QFETCH(int, filter);
        QFETCH(QString, name);
        QCOMPARE(SpeichernUnterName(gewaehlt, filter), name);
    }

    void speichernUnterVorauswahl()
    {
        // The preselected filter follows the current extension regardless of case: ".doc" gives 0
        // and ".TXT" gives 1.
        QCOMPARE(SpeichernUnterFrage(QStringLiteral("/d/a.doc")).filterIndex, 0);
        QCOMPARE(SpeichernUnterFrage(QStringLiteral("/d/a.TXT")).filterIndex, 1);
        QCOMPARE(SpeichernUnterFrage(QStringLiteral("/d/a")).filterIndex, 2);
        const DateiFrage f = SpeichernUnterFrage(QStringLiteral("/d/a.rtf"));
        QCOMPARE(f.filterIndex, 2);
        // Seven filters in all; entry 3 puts the current extension into its pattern ("*.rtf*" for
        // a .rtf name), and entry 6 matches everything.
        QCOMPARE(f.filter.size(), 7);
        QCOMPARE(f.filter.at(3), QStringLiteral("Nur-Text, eigene Endung eintippen (*.rtf*)"));
        QCOMPARE(f.filter.at(6), QStringLiteral("Alle Dateien (*)"));
    }

    void ladeFarbe_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<uint>("farbe");
        // Position 0 means nothing remembered and gives black.
        QTest::newRow("nicht gemerkt schwarz") << 0 << uint(qRgb(0, 0, 0));
        QTest::newRow("erste dunkelblau") << 1 << uint(qRgb(0, 0, 128));
        QTest::newRow("15 weiß") << 15 << uint(qRgb(255, 255, 255));
        // Positions past 15 are computed rather than taken from the fixed colours; 20 gives (60,
        // 20, 255).
        QTest::newRow("20 gerechnet") << 20 << uint(qRgb(60, 20, 255));
    }
    void ladeFarbe()
    {
        QFETCH(int, position);
        QFETCH(uint, farbe);
        QCOMPARE(uint(LadeFarbe(position)), farbe);
    }

    // The slot depends on how many minute, hour or day boundaries lie between the file time and
    // now, not on elapsed seconds.
    void slotWahl_data()
    {
        QTest::addColumn<QDateTime>("datei");
        QTest::addColumn<QDateTime>("jetzt");
        QTest::addColumn<int>("slot");
        // Two saves within one minute cross no boundary and stay in slot 3.
        QTest::newRow("zweimal in einer Minute") << dt("2026-12-13T10:00:05") << dt("2026-12-13T10:00:40") << 3;
        // 10:00:59 to 10:04:00 is barely three minutes but crosses four minute boundaries, still
        // slot 3; one more boundary at 10:05:00 moves it to slot 2.
        QTest::newRow("4 Minutengrenzen") << dt("2026-12-13T10:00:59") << dt("2026-12-13T10:04:00") << 3;
        QTest::newRow("5 Minutengrenzen") << dt("2026-12-13T10:00:59") << dt("2026-12-13T10:05:00") << 2;
        // Crossing midnight alone does not choose slot 1: 23:50 to 00:10 crosses 20 minute
        // boundaries and one hour boundary, so slot 2.
        QTest::newRow("gestern 23:50 um 0:10") << dt("2026-12-12T23:50:00") << dt("2026-12-13T00:10:00") << 2;
        // 10:59 yesterday to 10:00 today is under 24 hours but crosses 24 hour boundaries, giving
        // slot 1; at 11:00 to 10:59 only 23 are crossed and it stays slot 2.
        QTest::newRow("24 Stundengrenzen") << dt("2026-12-12T10:59:00") << dt("2026-12-13T10:00:00") << 1;
        QTest::newRow("23 Stundengrenzen") << dt("2026-12-12T11:00:00") << dt("2026-12-13T10:59:00") << 2;
    }
    void slotWahl()
    {
        QFETCH(QDateTime, datei);
        QFETCH(QDateTime, jetzt);
        QFETCH(int, slot);
        QCOMPARE(int(SlotWahl(datei, jetzt)), slot);
        // The slot number is also the digit in the backup name, which sits in the document's
        // folder ahead of "_von " and the document's own name.
        QCOMPARE(SlotPfad(QStringLiteral("/d/Notiz.rtf"), Sicherungsslot(slot)),
                 QStringLiteral("/d/Sicherungskopie%1_von Notiz.rtf").arg(slot));
    }

    // Only the hour-slot file exists, dated 13.12.2026, a Sunday, hence "So" in its caption.
    void sicherungsMenue()
    {
        QTemporaryDir dir;
        const QString buch = dir.filePath(QStringLiteral("Notiz.rtf"));
        QFile f(SlotPfad(buch, Sicherungsslot::Stunde));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.setFileTime(dt("2026-12-13T09:15:00"), QFileDevice::FileModificationTime);
        f.close();
        const auto m = SicherungsMenue(EchtesDateisystem(), buch);
        // The menu has four entries; entry 0 has no file behind it, so it is inactive and shows
        // only the name prefix.
        QCOMPARE(m.size(), 4);
        QVERIFY(!m[0].aktiv);
        QCOMPARE(m[0].caption, QStringLiteral("Sicherungskopie3_von "));
        QVERIFY(m[1].aktiv);
        // An existing slot file is active, and its caption carries the number, the document name
        // and the file time to the minute.
        QCOMPARE(m[1].caption, QStringLiteral("2. Notiz.rtf   So 13.12.2026 09:15"));
        QCOMPARE(m[1].tag, SlotPfad(buch, Sicherungsslot::Stunde));
        QVERIFY(!m[3].aktiv);
        QCOMPARE(m[3].caption, KurzLabel(buch + QStringLiteral("~.bak")));
        // KurzLabel shortens long names: 60 characters come out as 53.
        QCOMPARE(KurzLabel(QString(60, QLatin1Char('x'))).size(), 53);
    }

    void zuletztLabel_data()
    {
        QTest::addColumn<QString>("geaendert"); // "" = no file
        QTest::addColumn<QString>("jetzt");
        QTest::addColumn<QString>("text");
        // A default DateiInfo, with no file behind it, gives "0 ohne Datei".
        QTest::newRow("ohne Datei") << "" << "2026-12-13T10:00:00" << "Zuletzt vor 0 ohne Datei";
        QTest::newRow("gleich") << "2026-12-13T10:00:00" << "2026-12-13T10:00:30" << "Zuletzt vor 0 Minute";
        // Minutes count crossed minute boundaries: 10:00:50 to 10:01:10 is only 20 seconds but
        // gives "1 Minute", while 30 seconds within the same minute give 0; both 0 and 1 use the
        // singular.
        QTest::newRow("eine Minute") << "2026-12-13T10:00:50" << "2026-12-13T10:01:10" << "Zuletzt vor 1 Minute";
        QTest::newRow("Minuten") << "2026-12-13T10:00:00" << "2026-12-13T10:42:00" << "Zuletzt vor 42 Minuten";
        // Past an hour, the minute count is kept and hours with one decimal and a comma are added:
        // 90 minutes gives "(1,5 Std.)".
        QTest::newRow("Stunden") << "2026-12-13T08:00:00" << "2026-12-13T09:30:00" << "Zuletzt vor 90 Minuten (1,5 Std.)";
        // Two minutes across midnight already read "Gestern".
        QTest::newRow("gestern") << "2026-12-12T23:59:00" << "2026-12-13T00:01:00" << "Zuletzt Gestern";
        QTest::newRow("Tage") << "2026-12-03T12:00:00" << "2026-12-13T10:00:00" << "Zuletzt vor 10 Tagen";
        // Months also count calendar boundaries: 20 August to 13 December is under four full
        // months, yet gives 4.
        QTest::newRow("Monate") << "2026-08-20T12:00:00" << "2026-12-13T10:00:00" << "Zuletzt vor 4 Monaten";
        // 2023-12-20 to 2026-12-13 is a week short of three years and still gives 3.
        QTest::newRow("Jahre") << "2023-12-20T12:00:00" << "2026-12-13T10:00:00" << "Zuletzt vor 3 Jahren";
    }
    void zuletztLabel()
    {
        QFETCH(QString, geaendert);
        QFETCH(QString, jetzt);
        QFETCH(QString, text);
        // An empty row leaves the DateiInfo default-built, which the "ohne Datei" row expects to
        // be reported as no file.
        DateiInfo i;
        if (!geaendert.isEmpty())
            i = datei(geaendert.toLatin1().constData());
        QCOMPARE(ZuletztLabelText(i, QDateTime::fromString(jetzt, Qt::ISODate)), text);
    }

    void speicherLabel_data()
    {
        QTest::addColumn<qint64>("groesse");
        QTest::addColumn<QString>("geaendert");
        QTest::addColumn<QString>("text");
        // A save on today's date reads "Heute", and sizes under 1000 stay in bytes.
        QTest::newRow("heute, Bytes") << qint64(999) << "2026-12-13T09:05:00" << "Gespeichert: Heute um 09:05 Uhr   999 Bytes";
        QTest::newRow("anderer Tag, KB") << qint64(1234567) << "2026-12-01T17:30:00"
                                         << "Gespeichert: Di 01/12/2026 um 17:30 Uhr   1.235 KB";
        // A large enough size (70000001 bytes here) adds a second line suggesting the Auslagern
        // menu.
        QTest::newRow("große Datei") << qint64(70000001) << "2026-12-13T09:05:00"
                                     << "Gespeichert: Heute um 09:05 Uhr   70.000 KB\nTipp: Große Datei > Menü Auslagern...";
    }
    void speicherLabel()
    {
        QFETCH(qint64, groesse);
        QFETCH(QString, geaendert);
        QFETCH(QString, text);
        QCOMPARE(SpeicherLabelText(datei(geaendert.toLatin1().constData(), groesse), dt("2026-12-13T10:00:00")), text);
    }

    void ledEinAus_data()
    {
        QTest::addColumn<int>("zustand");
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<QString>("bild");
        QTest::addColumn<bool>("veraendert");
        // State 0 shows green and not changed; state 1 is the only one with the red picture.
        QTest::newRow("Grau") << 0 << true << "ICONLEDGRUEN" << false;
        QTest::newRow("Rot") << 1 << true << "ICONLEDROT" << true;
        QTest::newRow("Gelb") << 2 << true << "ICONLEDGRUEN" << true;
        QTest::newRow("Gruen") << 3 << true << "ICONLEDGRUEN" << false;
        // A file that is not yet on disk shows the question picture and counts as changed,
        // whatever the state.
        QTest::newRow("neue Datei fragt") << 3 << false << "ICONLEDFRAGE" << true;
    }
    void ledEinAus()
    {
        QFETCH(int, zustand);
        QFETCH(bool, vorhanden);
        QFETCH(QString, bild);
        QFETCH(bool, veraendert);
        const LedAnzeige a = LedEinAus(zustand, vorhanden, true, false);
        QCOMPARE(a.panelBild, bild);
        QCOMPARE(a.veraendertOptik, veraendert);
        QCOMPARE(a.led1bSichtbar, veraendert);
        // The window icon follows the panel picture: only green gives "formicon-", red and the
        // question picture both give "formicon_".
        QCOMPARE(a.fensterIcon, bild == QLatin1String("ICONLEDGRUEN") ? QStringLiteral("formicon-") : QStringLiteral("formicon_"));
        // Each panel picture name must resolve to inline SVG markup.
        QVERIFY(LampenSvg(bild).startsWith("<svg"));
    }

    void zeichenInfo()
    {
        // Line breaks are counted apart from other characters, and each counts twice in the total:
        // 4 + 2·2 = 8.
        const Frage f = ZeichenInfo(QStringLiteral("ab\ncd\n"));
        // The character label groups thousands with a dot.
        QCOMPARE(f.zeilen.first(), QStringLiteral("4 Zeichen + 2 Zeilenumbrüche = 8 Zeichen"));
        QCOMPARE(ZeichenLabel(12345), QStringLiteral("12.345 Zeichen"));
    }
};

// Q_OBJECT is declared in this .cpp, so the moc output included below is needed for the slots to
// be found.
KM_TEST_MAIN(TestDokumenthilfen)
#include "tst_dokumenthilfen.moc"
