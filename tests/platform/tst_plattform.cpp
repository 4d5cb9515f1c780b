// The platform stand-ins: scripted dialogs, window placement in twips,
// .desktop entries, the web view's address rules and folder listing,
// pending input, programs and trash, switch sounds.

#include "testmain.h"

#include "platform/desktopeintrag.h"
#include "platform/dialogeqt.h"
#include "platform/dialogeskript.h"
#include "platform/eingabe.h"
#include "platform/fensterplatz.h"
#include "platform/klang.h"
#include "platform/shell.h"
#include "platform/webview/webengineschutz.h"
#include "platform/webview/webinhalt.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>

using namespace km;

// Each slot ending in _data supplies the rows for the slot after it; QtTest runs that slot once
// per row.
class TestPlattform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void skriptAntwortetUndProtokolliert();
    void skriptMeldetUnerwarteteFrage();
    void skriptFalscheArtIstUnerwartet();
    void qtDialogeKnoepfe_data();
    void qtDialogeKnoepfe();
    void qtDialogeUeberschreiben_data();
    void qtDialogeUeberschreiben();

    void fensterplatz_data();
    void fensterplatz();

    void desktopExecArgument_data();
    void desktopExecArgument();
    void desktopExecZerlegen_data();
    void desktopExecZerlegen();
    void desktopEintragHinUndZurueck();
    void desktopEintragFuzzFunde_data();
    void desktopEintragFuzzFunde();

    void webZiel_data();
    void webZiel();
    void ordnerListeMaskiertNamen();
    void ordnerListeUnlesbar();
    void webEngineSperre_data();
    void webEngineSperre();
    void vorschauFrage_data();
    void vorschauFrage();

    void eingabeWirdErkannt();

    void shellOhneShell();
    void shellPapierkorb();
    void shellPapierkorbFehlt();

    void klang_data();
    void klang();
};

// ------------------------------------------------------------- dialogs

void TestPlattform::skriptAntwortetUndProtokolliert()
{
    // Answers are queued by kind: a message answer, an input text and a file path; each dialog
    // call takes the next answer of its own kind.
    ScriptedDialoge d;
    d.antworte(Antwort::Nein);
    d.eingabeAntwort(QStringLiteral("Wort"));
    d.dateiAntwort(QStringLiteral("/tmp/a.rtf"));

    Frage f;
    f.titel = QStringLiteral("Titel");
    f.zeilen = {QStringLiteral("Zeile 1"), QString(), QStringLiteral("Zeile 3")};
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    QCOMPARE(d.frage(f), Antwort::Nein);
    QString wert;
    QVERIFY(d.eingabe(QStringLiteral("Suchen"), QStringLiteral("Suchen nach:"), wert));
    QCOMPARE(wert, QStringLiteral("Wort"));
    QCOMPARE(d.datei(DateiFrage{}), QStringLiteral("/tmp/a.rtf"));

    // One log entry per dialog shown, and every queued answer used.
    QCOMPARE(d.protokoll().size(), 3);
    QCOMPARE(d.unerwarteteFragen(), 0);
    QCOMPARE(d.offeneAntworten(), 0);
    QCOMPARE(d.letzteFrage().zeilen, f.zeilen);
    // With three buttons the last is index 2, Abbrechen, which the description below names as the
    // default.
    QCOMPARE(ScriptedDialoge::vorgabeIndex(f), 2); // -1 = the last button
    // The description gives the title, the lines joined with " | " (the empty middle line leaves
    // two bars with spaces between), the buttons joined with / and the default's label.
    QCOMPARE(ScriptedDialoge::beschreibung(f),
             QStringLiteral("Titel \"Titel\", Zeilen [Zeile 1 |  | Zeile 3], Knöpfe Ja/Nein/Abbrechen, Vorgabe \"Abbrechen\""));
}

void TestPlattform::skriptMeldetUnerwarteteFrage()
{
    ScriptedDialoge d;
    QStringList gemeldet;
    d.setUnerwartetHandler([&](const QString &t) { gemeldet << t; });
    Frage f;
    f.zeilen = {QStringLiteral("Wirklich?")};
    f.knoepfe = Knoepfe::OKAbbrechen;
    // With nothing queued the question gets Abbrechen and is reported once through the handler.
    QCOMPARE(d.frage(f), Antwort::Abbrechen); // the safe answer
    QCOMPARE(gemeldet.size(), 1);
    // The report quotes the question's lines and says that no further question was expected.
    QVERIFY2(gemeldet.first().contains(QStringLiteral("Wirklich?")), qPrintable(gemeldet.first()));
    QVERIFY(gemeldet.first().contains(QStringLiteral("keine weitere Frage")));
    QCOMPARE(d.unerwarteteFragen(), 1);
}

void TestPlattform::skriptFalscheArtIstUnerwartet()
{
    ScriptedDialoge d;
    QStringList gemeldet;
    d.setUnerwartetHandler([&](const QString &t) { gemeldet << t; });
    d.antworte(Antwort::OK);
    // A file dialog where a message box was expected: reported, queue kept.
    DateiFrage df;
    df.titel = QStringLiteral("Öffnen");
    // A file dialog met with a queued message answer returns an empty path, is reported with the
    // expected kind and answer, and leaves that answer queued.
    QCOMPARE(d.datei(df), QString());
    QCOMPARE(gemeldet.size(), 1);
    QVERIFY(gemeldet.first().contains(QStringLiteral("erwartet war: Meldung (Antwort OK)")));
    QCOMPARE(d.offeneAntworten(), 1);
}

void TestPlattform::qtDialogeKnoepfe_data()
{
    // namen are the expected button labels, vorgewaehlt the default button's label, esc the answer
    // returned after Escape.
    QTest::addColumn<int>("knoepfe");
    QTest::addColumn<int>("vorgabe");
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QString>("vorgewaehlt");
    QTest::addColumn<int>("esc"); // answer on Esc
    // vorgabe -1 makes the last button the default: Abbrechen here, Nein for Ja/Nein, OK when it
    // is alone; vorgabe 0 in the next row picks Ja.
    QTest::newRow("OK/Abbrechen") << int(Knoepfe::OKAbbrechen) << -1 << QStringList{QStringLiteral("OK"), QStringLiteral("Abbrechen")}
                                  << QStringLiteral("Abbrechen") << int(Antwort::Abbrechen);
    QTest::newRow("Ja/Nein/Abbrechen, Ja vor") << int(Knoepfe::JaNeinAbbrechen) << 0
                                               << QStringList{QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen")}
                                               << QStringLiteral("Ja") << int(Antwort::Abbrechen);
    QTest::newRow("Ja/Nein: Esc = Nein") << int(Knoepfe::JaNein) << -1 << QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}
                                         << QStringLiteral("Nein") << int(Antwort::Nein);
    QTest::newRow("OK allein") << int(Knoepfe::OK) << -1 << QStringList{QStringLiteral("OK")} << QStringLiteral("OK") << int(Antwort::OK);
}

void TestPlattform::qtDialogeKnoepfe()
{
    QFETCH(int, knoepfe);
    QFETCH(int, vorgabe);
    QFETCH(QStringList, namen);
    QFETCH(QString, vorgewaehlt);
    QFETCH(int, esc);
    QtDialoge d;
    Frage f;
    f.titel = QStringLiteral("Kritzmappe3 - Probe");
    f.zeilen = {QStringLiteral("Erste Zeile"), QString(), QStringLiteral("Dritte Zeile")};
    f.knoepfe = Knoepfe(knoepfe);
    f.symbol = Symbol::Frage;
    f.vorgabe = vorgabe;
    QStringList gesehen;
    QString default_, text, titel;
    bool gefunden = false;
    // d.frage below blocks in the message box's own event loop; this zero-delay timer runs inside
    // that loop, reads the open box, then presses Escape so frage returns.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // If no modal message box is open, gefunden stays false and the check after frage fails.
        if (!box)
            return;
        gefunden = true;
        for (QAbstractButton *b : box->buttons())
            gesehen << b->text();
        default_ = box->defaultButton() ? box->defaultButton()->text() : QString();
        text = box->text();
        titel = box->windowTitle();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    const Antwort a = d.frage(f);
    QVERIFY(gefunden);
    // Both lists are sorted because QMessageBox lays out its buttons in the platform's order, not
    // in the order they were added.
    std::sort(gesehen.begin(), gesehen.end());
    std::sort(namen.begin(), namen.end());
    QCOMPARE(gesehen, namen);
    QCOMPARE(default_, vorgewaehlt);
    // Lines are joined with newlines; the empty line becomes a blank line between them.
    QCOMPARE(text, QStringLiteral("Erste Zeile\n\nDritte Zeile"));
    QCOMPARE(titel, QStringLiteral("Kritzmappe3 - Probe"));
    // Escape gives Abbrechen where that button exists, otherwise Nein or OK, as the data lists.
    QCOMPARE(int(a), esc);
}

// A save dialog leaves the overwrite question to its caller, which still
// changes the name (a filter adds its extension) and asks about the file it
// will really write; an open dialog has nothing to overwrite.
void TestPlattform::qtDialogeUeberschreiben_data()
{
    QTest::addColumn<bool>("speichern");
    QTest::newRow("Speichern") << true;
    QTest::newRow("Öffnen") << false;
}

void TestPlattform::qtDialogeUeberschreiben()
{
    QFETCH(bool, speichern);
    QtDialoge d;
    DateiFrage f;
    f.titel = QStringLiteral("Speichern unter...");
    f.ordner = QDir::tempPath();
    f.filter = QStringList{QStringLiteral("RTF Text+Bilder RichTextFormat (*.rtf)")};
    f.speichern = speichern;
    bool gefunden = false;
    bool fragtSelbst = false;
    // d.datei blocks while the file dialog runs, so a 20 ms timer searches the visible top-level
    // widgets for it from inside that loop.
    QTimer suche;
    suche.setInterval(20);
    connect(&suche, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            gefunden = true;
            // True when the dialog would ask about overwriting on its own; for saving it must not,
            // so the caller can ask about the name it will really write.
            fragtSelbst = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            suche.stop();
            // Rejecting makes d.datei return an empty string.
            dialog->reject();
            return;
        }
    });
    suche.start();
    QCOMPARE(d.datei(f), QString());
    QVERIFY(gefunden);
    QCOMPARE(fragtSelbst, !speichern);
}

// ------------------------------------------------------- window place

void TestPlattform::fensterplatz_data()
{
    // Each entry is "key=value", written into the Optionen section before the place is computed.
    QTest::addColumn<QStringList>("einstellungen"); // key=value
    QTest::addColumn<QRect>("bildschirm");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<bool>("maximiert");
    QTest::addColumn<QRect>("erwartet");

    const QRect hd(0, 0, 1920, 1080);
    // Twips are 1/1440 inch: 12000 twips at 96 dpi give 12000 / 1440 × 96 = 800 pixels, used as
    // width and height at 0,0.
    QTest::newRow("erster Start: 12000 Twips bei 0,0") << QStringList{} << hd << 96.0 << false << QRect(0, 0, 800, 800);
    // Stored positions are ignored unless FensterPositionEinschalten is 1.
    QTest::newRow("ausgeschaltet, gespeicherte Werte gelten nicht")
        << QStringList{QStringLiteral("FensterPosLinks=1500")} << hd << 96.0 << false << QRect(0, 0, 800, 800);
    // At 96 dpi one pixel is 15 twips: left 1500 gives 100 and top 750 gives 50; FensterPosRechts
    // 9000 and FensterPosUnten 6000 come out as width 600 and height 400.
    QTest::newRow("eingeschaltet") << QStringList{QStringLiteral("FensterPositionEinschalten=1"), QStringLiteral("FensterPosLinks=1500"),
                                                  QStringLiteral("FensterPosOben=750"), QStringLiteral("FensterPosRechts=9000"),
                                                  QStringLiteral("FensterPosUnten=6000")}
                                   << hd << 96.0 << false << QRect(100, 50, 600, 400);
    // At 120 dpi one pixel is 12 twips: 1440 gives 120, 7200 a width of 600 and 1440 a height of
    // 120.
    QTest::newRow("120 dpi") << QStringList{QStringLiteral("FensterPositionEinschalten=1"), QStringLiteral("FensterPosLinks=1440"),
                                            QStringLiteral("FensterPosOben=0"), QStringLiteral("FensterPosRechts=7200"),
                                            QStringLiteral("FensterPosUnten=1440")}
                             << hd << 120.0 << false << QRect(120, 0, 600, 120);
    // 27000 and 15000 twips would put the 600 × 400 window at 1800, 1000, past the 1920 × 1080
    // screen; it is moved back to 1920 − 600 = 1320 and 1080 − 400 = 680.
    QTest::newRow("teils rechts unten ausserhalb: zurückgeschoben")
        << QStringList{QStringLiteral("FensterPositionEinschalten=1"), QStringLiteral("FensterPosLinks=27000"),
                       QStringLiteral("FensterPosOben=15000"), QStringLiteral("FensterPosRechts=9000"), QStringLiteral("FensterPosUnten=6000")}
        << hd << 96.0 << false << QRect(1320, 680, 600, 400);
    // A 2400 × 1600 window keeps its size, and its corner is pinned to the screen's origin.
    QTest::newRow("grösser als der Bildschirm: nie links oder oben hinaus")
        << QStringList{QStringLiteral("FensterPositionEinschalten=1"), QStringLiteral("FensterPosLinks=3000"),
                       QStringLiteral("FensterPosOben=3000"), QStringLiteral("FensterPosRechts=36000"), QStringLiteral("FensterPosUnten=24000")}
        << hd << 96.0 << false << QRect(0, 0, 2400, 1600);
    // Positions are relative to the screen: 1920 + 100 = 2020 and 30 + 50 = 80.
    QTest::newRow("zweiter Bildschirm") << QStringList{QStringLiteral("FensterPositionEinschalten=1"), QStringLiteral("FensterPosLinks=1500"),
                                                       QStringLiteral("FensterPosOben=750"), QStringLiteral("FensterPosRechts=9000"),
                                                       QStringLiteral("FensterPosUnten=6000")}
                                        << QRect(1920, 30, 1280, 994) << 96.0 << false << QRect(2020, 80, 600, 400);
    // FensterPosLinks -1 marks a maximized window; the rectangle is then the whole screen.
    QTest::newRow("maximiert") << QStringList{QStringLiteral("FensterPositionEinschalten=1"), QStringLiteral("FensterPosLinks=-1")}
                               << hd << 96.0 << true << hd;
}

void TestPlattform::fensterplatz()
{
    QFETCH(QStringList, einstellungen);
    QFETCH(QRect, bildschirm);
    QFETCH(double, dpi);
    QFETCH(bool, maximiert);
    QFETCH(QRect, erwartet);
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("s.sqlite")));
    for (const QString &e : einstellungen)
        store.write(QStringLiteral("Optionen"), e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
    const Fensterplatz p = fensterplatzBerechnen(store, bildschirm, dpi);
    QCOMPARE(p.maximiert, maximiert);
    QCOMPARE(p.rechteck, erwartet);
}

// ----------------------------------------------------- .desktop entries

void TestPlattform::desktopExecArgument_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("einfach") << QStringLiteral("/usr/bin/kritzmappe3") << QStringLiteral("/usr/bin/kritzmappe3");
    // A space forces double quotes around the argument.
    QTest::newRow("Leerzeichen") << QStringLiteral("/opt/Meine Programme/km3") << QStringLiteral("\"/opt/Meine Programme/km3\"");
    // A percent sign is doubled, so it is not read as a field code.
    QTest::newRow("Prozent") << QStringLiteral("/opt/100%/km") << QStringLiteral("/opt/100%%/km");
    // Inside quotes $ and " get a backslash, and the entry file's string escaping doubles that
    // backslash again: $ becomes \\$ and " becomes \\".
    QTest::newRow("Dollar und Anführung") << QStringLiteral("/a/$x\"y") << QStringLiteral("\"/a/\\\\$x\\\\\"y\"");
    // The same two steps turn one backslash into four.
    QTest::newRow("Backslash") << QStringLiteral("/a\\b") << QStringLiteral("\"/a\\\\\\\\b\"");
    // An empty argument becomes a pair of quotes, so it is not lost.
    QTest::newRow("leer") << QString() << QStringLiteral("\"\"");
}

void TestPlattform::desktopExecArgument()
{
    QFETCH(QString, argument);
    QFETCH(QString, erwartet);
    QCOMPARE(km::desktopExecArgument(argument), erwartet);
}

void TestPlattform::desktopExecZerlegen_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("erwartet");
    const QString d = QStringLiteral("/home/u/Notizen.rft");
    // %U is replaced by the file as a file URL, %f and %F by the plain path, and %i is dropped;
    // with no field code the path is appended.
    QTest::newRow("%U") << QStringLiteral("libreoffice --writer %U")
                        << QStringList{QStringLiteral("libreoffice"), QStringLiteral("--writer"), QStringLiteral("file:///home/u/Notizen.rft")};
    QTest::newRow("%f") << QStringLiteral("abiword %f") << QStringList{QStringLiteral("abiword"), d};
    QTest::newRow("ohne Feld: Datei angehängt") << QStringLiteral("ted") << QStringList{QStringLiteral("ted"), d};
    QTest::newRow("Anführung, %i fällt weg") << QStringLiteral("\"/opt/Mein Editor/ed\" %i --neu %F")
                                             << QStringList{QStringLiteral("/opt/Mein Editor/ed"), QStringLiteral("--neu"), d};
    // A semicolon is an ordinary character of the argument, not a separator.
    QTest::newRow("Semikolon bleibt Text") << QStringLiteral("prog ;rm")
                                           << QStringList{QStringLiteral("prog"), QStringLiteral(";rm"), d};
}

void TestPlattform::desktopExecZerlegen()
{
    QFETCH(QString, exec);
    QFETCH(QStringList, erwartet);
    QCOMPARE(km::desktopExecZerlegen(exec, QStringLiteral("/home/u/Notizen.rft")), erwartet);
}

void TestPlattform::desktopEintragHinUndZurueck()
{
    QTemporaryDir dir;
    DesktopEintrag e;
    e.name = QStringLiteral("Kritzmappe3");
    // A program path with $ and double quotes in a folder name, to check that writing and reading
    // give it back as one word.
    e.programm = dir.path() + QStringLiteral("/Mein $Ordner \"x\"/kritzmappe3");
    e.arbeitsordner = dir.path();
    const QString datei = dir.filePath(QStringLiteral("Kritzmappe3.desktop"));
    const Ergebnis<> r = desktopEintragSchreiben(datei, e);
    QVERIFY2(r.ok(), qPrintable(r.fehler().text));
    const QString exec = desktopExecLesen(datei);
    // Splitting the stored Exec with a file gives exactly the program and the file.
    QCOMPARE(km::desktopExecZerlegen(exec, QStringLiteral("/d")), (QStringList{e.programm, QStringLiteral("/d")}));
    QFile f(datei);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QVERIFY(text.startsWith("[Desktop Entry]\nType=Application\n"));
    // arbeitsordner is written as the Path key.
    QVERIFY(text.contains("\nPath=" + dir.path().toUtf8() + "\n"));
}

// Found by fuzz_desktopeintrag: the arguments must come back unchanged.
void TestPlattform::desktopEintragFuzzFunde_data()
{
    // Each fixture holds words separated by NUL characters: the first is the program, the rest its
    // arguments; woerter checks the count, so a damaged fixture fails early.
    QTest::addColumn<QString>("fund");
    QTest::addColumn<int>("woerter");
    // An argument that is just "%" (written "%%") was taken for a field code.
    QTest::newRow("Prozent allein") << QStringLiteral("platform/desktop-prozent-allein.bin") << 5;
    // A carriage return in the program path was written unquoted and lost.
    QTest::newRow("Steuerzeichen") << QStringLiteral("platform/desktop-steuerzeichen.bin") << 8;
}

void TestPlattform::desktopEintragFuzzFunde()
{
    QFETCH(QString, fund);
    QFETCH(int, woerter);
    QFile datei(test::fixture(fund));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QStringList w = QString::fromUtf8(datei.readAll()).split(QChar(0));
    QCOMPARE(w.size(), woerter);
    QTemporaryDir dir;
    DesktopEintrag e;
    e.name = QStringLiteral("Probe");
    e.programm = w.first();
    e.argumente = w.mid(1);
    const QString pfad = dir.filePath(QStringLiteral("e.desktop"));
    QVERIFY(desktopEintragSchreiben(pfad, e).ok());
    // Written and read back, the words must return unchanged, followed by the file passed to
    // desktopExecZerlegen.
    QCOMPARE(km::desktopExecZerlegen(desktopExecLesen(pfad), QStringLiteral("/f")), w + QStringList{QStringLiteral("/f")});
}

// ------------------------------------------------------------ web view

void TestPlattform::webZiel_data()
{
    // adresse is the input, art the expected WebZiel kind and url the expected address as text.
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("url");
    const QString tmp = QDir::tempPath();
    QTest::newRow("leer") << QString() << int(WebZiel::Leer) << QStringLiteral("about:blank");
    QTest::newRow("about:blank") << QStringLiteral("about:blank") << int(WebZiel::Leer) << QStringLiteral("about:blank");
    QTest::newRow("https") << QStringLiteral("https://example.org/a?b=1") << int(WebZiel::Web) << QStringLiteral("https://example.org/a?b=1");
    QTest::newRow("ohne Schema") << QStringLiteral("www.example.org") << int(WebZiel::Web) << QStringLiteral("http://www.example.org");
    QTest::newRow("Ordnerpfad") << tmp << int(WebZiel::Ordner) << QUrl::fromLocalFile(tmp).toString();
    QTest::newRow("file-Adresse eines Ordners") << QUrl::fromLocalFile(tmp).toString() << int(WebZiel::Ordner)
                                                << QUrl::fromLocalFile(tmp).toString();
    // A path that does not exist still counts as a file; QUrl::toString shows its spaces
    // unencoded.
    QTest::newRow("Dateipfad mit Leerzeichen") << QStringLiteral("/gibt es/nicht.html") << int(WebZiel::Datei)
                                               << QStringLiteral("file:///gibt es/nicht.html");
}

void TestPlattform::webZiel()
{
    QFETCH(QString, adresse);
    QFETCH(int, art);
    QFETCH(QString, url);
    const WebZiel z = km::webZiel(adresse);
    QCOMPARE(int(z.art), art);
    QCOMPARE(z.url.toString(), url);
}

void TestPlattform::ordnerListeMaskiertNamen()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Unterordner"));
    // A file name with HTML special characters, quotes and #, to check the escaping of both the
    // shown text and the link.
    const QString boese = QStringLiteral("<b>&\"x\" #1.txt");
    QFile f(dir.filePath(boese));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("12345");
    f.close();
    QFile versteckt(dir.filePath(QStringLiteral(".versteckt")));
    QVERIFY(versteckt.open(QIODevice::WriteOnly));
    versteckt.close();

    const QString html = ordnerListeHtml(dir.path());
    // In text the name appears as HTML entities; the raw markup must appear nowhere.
    QVERIFY(html.contains(QStringLiteral("&lt;b&gt;&amp;&quot;x&quot; #1.txt")));
    QVERIFY(!html.contains(QStringLiteral("<b>&")));
    // In the link the name is percent-encoded, with & as &amp;; the closing quote shows the
    // encoded name ends an attribute value.
    QVERIFY2(html.contains(QStringLiteral("%3Cb%3E&amp;%22x%22%20%231.txt\"")), qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("[Unterordner]")));
    // Folders are shown in brackets and come before files.
    QVERIFY(html.indexOf(QStringLiteral("[Unterordner]")) < html.indexOf(QStringLiteral("#1.txt")));
    QVERIFY(html.contains(QStringLiteral("5 Bytes")));
    QVERIFY(html.contains(QStringLiteral("Übergeordneter Ordner")));
    // Names starting with a dot are left out, and the summary line does not count them either.
    QVERIFY(!html.contains(QStringLiteral(".versteckt")));
    QVERIFY(!html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    QVERIFY(html.contains(QStringLiteral("1 Ordner, 1 Dateien")));
}

void TestPlattform::ordnerListeUnlesbar()
{
    const QString html = ordnerListeHtml(QStringLiteral("/gibt/es/nicht"));
    QVERIFY(html.contains(QStringLiteral("Der Ordner kann nicht gelesen werden.")));
}

void TestPlattform::webEngineSperre_data()
{
    // sandboxAus and chromium are environment values passed in; gesperrt says whether a block text
    // is expected, perArgument whether sandbox-off came from the command line.
    QTest::addColumn<bool>("root");
    QTest::addColumn<QByteArray>("sandboxAus");
    QTest::addColumn<QByteArray>("chromium");
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<bool>("gesperrt");
    QTest::addColumn<bool>("perArgument");
    const QStringList keine;
    // A normal user is never blocked.
    QTest::newRow("Benutzer") << false << QByteArray() << QByteArray() << keine << false << false;
    QTest::newRow("root ohne Wahl") << true << QByteArray() << QByteArray() << keine << true << false;
    // Under root only sandboxAus "1" lifts the block; "0" keeps it.
    QTest::newRow("root, Variable 1") << true << QByteArray("1") << QByteArray() << keine << false << false;
    QTest::newRow("root, Variable 0") << true << QByteArray("0") << QByteArray() << keine << true << false;
    QTest::newRow("root, --no-sandbox") << true << QByteArray() << QByteArray() << QStringList{QStringLiteral("--no-sandbox"), QStringLiteral("a.rtf")}
                                        << false << true;
    // A plain word no-sandbox is a file name, not the option.
    QTest::newRow("root, Datei namens no-sandbox") << true << QByteArray() << QByteArray() << QStringList{QStringLiteral("no-sandbox")} << true << false;
    // --no-sandbox among other Chromium flags lifts the block; --no-sandboxing is another option
    // and does not.
    QTest::newRow("root, Chromium-Schalter") << true << QByteArray() << QByteArray("--disable-gpu  --no-sandbox") << keine << false << false;
    QTest::newRow("root, anderer Chromium-Schalter") << true << QByteArray() << QByteArray("--no-sandboxing") << keine << true << false;
}

void TestPlattform::webEngineSperre()
{
    QFETCH(bool, root);
    QFETCH(QByteArray, sandboxAus);
    QFETCH(QByteArray, chromium);
    QFETCH(QStringList, argumente);
    QFETCH(bool, gesperrt);
    QFETCH(bool, perArgument);
    // Each row supplies its own root flag, environment values and arguments through
    // WebEngineUmgebung.
    const WebEngineUmgebung u{root, sandboxAus, chromium, argumente};
    const QString text = km::webEngineSperre(u);
    QCOMPARE(!text.isEmpty(), gesperrt);
    if (gesperrt)
        QVERIFY(text.startsWith(QStringLiteral("Die Webseite kann nicht angezeigt werden: Das Programm läuft als Administrator (root).")));
    // perArgument holds only where --no-sandbox is one of the arguments.
    QCOMPARE(sandboxAusPerArgument(u), perArgument);
}

void TestPlattform::vorschauFrage_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<bool>("frage");
    QTest::newRow("http") << QStringLiteral("http://example.org/") << true;
    QTest::newRow("HTTP gross") << QStringLiteral("HTTP://EXAMPLE.ORG") << true;
    QTest::newRow("Rechner mit einem Buchstaben") << QStringLiteral("http://a") << true;
    QTest::newRow("nur http://") << QStringLiteral("http://") << false;
    QTest::newRow("https") << QStringLiteral("https://example.org/") << true;
    QTest::newRow("ftp") << QStringLiteral("ftp://ftp.example.org/pub/") << true;
    QTest::newRow("websocket") << QStringLiteral("wss://example.org/kanal") << true;
    QTest::newRow("ohne Schema") << QStringLiteral("www.example.org") << true;
    QTest::newRow("Datei") << QStringLiteral("file:///tmp/a.html") << false;
    QTest::newRow("lokaler Pfad") << QStringLiteral("/tmp/a.html") << false;
    QTest::newRow("data") << QStringLiteral("data:text/html,<p>x</p>") << false;
    QTest::newRow("about:blank") << QStringLiteral("about:blank") << false;
}

void TestPlattform::vorschauFrage()
{
    QFETCH(QString, adresse);
    QFETCH(bool, frage);
    QCOMPARE(vorschauFrageNoetig(adresse), frage);
    const Frage f = km::vorschauFrage(adresse);
    // The question is built for any address: joined, its lines read as the address, a blank line,
    // the question, then a trailing newline.
    QCOMPARE(f.zeilen.join(QLatin1Char('\n')), adresse + QStringLiteral("\n\nVerbindungsaufbau erlauben?\n"));
    QCOMPARE(f.knoepfe, Knoepfe::OKAbbrechen);
    QCOMPARE(f.symbol, Symbol::Frage);
    // The default is index 1, Abbrechen.
    QCOMPARE(ScriptedDialoge::vorgabeIndex(f), 1);
}

// -------------------------------------------------------- pending input

void TestPlattform::eingabeWirdErkannt()
{
    // Observing starts before the window is shown; the reset after exposure clears what was noted
    // until then, so only the test's own key and click count.
    eingabeBeobachten();
    QLineEdit feld;
    feld.show();
    QVERIFY(QTest::qWaitForWindowExposed(&feld));
    eingabeZuruecksetzen();
    QVERIFY(!eingabeAnstehend());
    QTest::keyClick(&feld, Qt::Key_A);
    QVERIFY(eingabeAnstehend());
    QVERIFY(!eingabeAnstehend()); // each test starts a new interval
    // A mouse click counts as input just as a key press does.
    QTest::mouseClick(&feld, Qt::LeftButton);
    QVERIFY(eingabeAnstehend());
}

// ------------------------------------------------------ programs, trash

void TestPlattform::shellOhneShell()
{
    // A real Shell, with touch as the program.
    Shell shell;
    QTemporaryDir dir;
    // The argument reaches the program as one word: nothing is interpreted.
    const QString name = dir.filePath(QStringLiteral("a b; touch x $(echo y)"));
    // One name with a space, ;, and $(): touch must create exactly that file, and neither x nor y.
    const Ergebnis<> gestartet = shell.starten(QStringLiteral("touch"), {name}, dir.path());
    QVERIFY2(gestartet.ok(), qPrintable(gestartet.fehler().text));
    // QTRY_VERIFY waits, since the started program may still be running when starten returns.
    QTRY_VERIFY(QFile::exists(name));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("y"))));

    // A command line is not a program name.
    const Ergebnis<> zeile = shell.starten(QStringLiteral("touch ") + dir.filePath(QStringLiteral("z")), {}, QString());
    QVERIFY(!zeile);
    QCOMPARE(zeile.fehler().text, QStringLiteral("Programm nicht gefunden: touch ") + dir.filePath(QStringLiteral("z")));
}

void TestPlattform::shellPapierkorb()
{
    Shell shell;
    // The file lies in Dokumente under test::homeDir, so the trash search below can stay inside
    // that folder.
    const QString ordner = test::homeDir() + QStringLiteral("/Dokumente");
    QDir().mkpath(ordner);
    const QString datei = ordner + QStringLiteral("/weg damit.txt");
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Inhalt");
    f.close();
    const Ergebnis<> r = shell.inPapierkorb(datei);
    QVERIFY2(r.ok(), qPrintable(r.fehler().text));
    QVERIFY(!QFile::exists(datei));
    // It is in the trash, not gone.
    bool gefunden = false;
    // Searches the whole test home, hidden folders included, for the name with any suffix, and
    // accepts only a match whose path contains Trash.
    QDirIterator it(test::homeDir(), {QStringLiteral("weg damit*.txt")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        gefunden = gefunden || it.next().contains(QStringLiteral("Trash"));
    QVERIFY(gefunden);
}

void TestPlattform::shellPapierkorbFehlt()
{
    Shell shell;
    const Ergebnis<> r = shell.inPapierkorb(QStringLiteral("/gibt/es/nicht.txt"));
    QVERIFY(!r);
    // A missing file is an error whose text is "Nicht gefunden: " followed by the path.
    QCOMPARE(r.fehler().text, QStringLiteral("Nicht gefunden: /gibt/es/nicht.txt"));
}

// ------------------------------------------------------------- sounds

void TestPlattform::klang_data()
{
    QTest::addColumn<QString>("schalter"); // "" = not stored
    QTest::addColumn<QString>("ton");
    QTest::addColumn<QStringList>("gespielt");
    // With nothing stored, sounds are on and a name is played as given. A number maps to a sound,
    // "7" to papierkorb. An unknown name plays abgebrochen, and "0" or a stored empty value turns
    // sounds off.
    QTest::newRow("Vorgabe an") << QString() << QStringLiteral("blubb") << QStringList{QStringLiteral("blubb")};
    QTest::newRow("Nummer") << QStringLiteral("1") << QStringLiteral("7") << QStringList{QStringLiteral("papierkorb")};
    QTest::newRow("unbekannt") << QStringLiteral("1") << QStringLiteral("quak") << QStringList{QStringLiteral("abgebrochen")};
    QTest::newRow("aus") << QStringLiteral("0") << QStringLiteral("blubb") << QStringList{};
    QTest::newRow("leer gespeichert = aus") << QStringLiteral("leer") << QStringLiteral("blubb") << QStringList{};
}

void TestPlattform::klang()
{
    QFETCH(QString, schalter);
    QFETCH(QString, ton);
    QFETCH(QStringList, gespielt);
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("s.sqlite")));
    if (!schalter.isEmpty())
        store.write(QStringLiteral("Optionen"), QStringLiteral("Schaltertöne"), schalter == QLatin1String("leer") ? QString() : schalter);
    Klang k(&store);
    // No audio is produced, while gespielt still lists each sound spielen would play.
    k.setAusgabe(false);
    k.spielen(ton);
    QCOMPARE(k.gespielt(), gespielt);
}

KM_GUI_TEST_MAIN(TestPlattform)
#include "tst_plattform.moc"
