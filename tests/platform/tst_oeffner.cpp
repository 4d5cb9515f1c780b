// The openers: argument lists for awkward names (never a shell), the
// fallback on the desktop's program, the open-with candidates of a fake
// applications folder and our open-with and properties dialogs.

#include "testmain.h"

#include "platform/dialogeskript.h"
#include "platform/eigenschaftendialog.h"
#include "platform/ioknopf.h"
#include "platform/oeffner.h"
#include "platform/oeffnenmitdialog.h"
#include "platform/shell.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

using namespace km;

namespace {

// Records instead of starting; `startGelingt` false makes every start fail.
class Protokoll : public Shell
{
public:
    // Each start is stored as one list, the program followed by its arguments, so comparisons show
    // exactly how the arguments were split.
    QList<QStringList> gestartet;
    QStringList geoeffnet;
    QStringList auswahl;
    bool startGelingt = true;

    // The working folder is ignored; when startGelingt is false the call is still recorded before
    // the error is returned.
    Ergebnis<> starten(const QString &programm, const QStringList &argumente, const QString &) override
    {
        gestartet << (QStringList{programm} + argumente);
        if (!startGelingt)
            return Fehler{0, QStringLiteral("geht nicht")};
        return {};
    }
    Ergebnis<> oeffnen(const QString &pfad) override
    {
        geoeffnet << pfad;
        return {};
    }
    // Stored as MIME type, space, path, e.g. "text/rtf /tmp/Notizen.rft", so plain and typed opens
    // share geoeffnet and keep their order.
    Ergebnis<> oeffnenAls(const QString &pfad, const QString &mime) override
    {
        geoeffnet << mime + QLatin1Char(' ') + pfad;
        return {};
    }
    // Records each path for which the open-with chooser was requested.
    Ergebnis<> oeffnenMitAuswahl(const QString &pfad) override
    {
        auswahl << pfad;
        return {};
    }
    void eigenschaftenZeigen(const QString &pfad) override { eigenschaften << pfad; }
    QStringList eigenschaften;
};

// Creates the parent folders first; a failing QVERIFY only leaves this helper.
void schreiben(const QString &pfad, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

class TestOeffner : public QObject
{
    Q_OBJECT
private slots:
    // File names full of characters a shell would act on: a space, inner quotes, $ and ;, a
    // newline, a backslash and backticks.
    void argumentliste_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("Leerzeichen") << QStringLiteral("/tmp/mein brief.rtf");
        QTest::newRow("Anführungszeichen innen") << QStringLiteral("/tmp/a\"b\" c.txt");
        QTest::newRow("Dollar und Semikolon") << QStringLiteral("/tmp/$HOME; rm -rf ~.txt");
        QTest::newRow("Zeilenumbruch") << QStringLiteral("/tmp/zwei\nzeilen.txt");
        QTest::newRow("Rückstrich und Backtick") << QStringLiteral("/tmp/a\\b`id`.txt");
    }
    // Whatever the name holds, it is the program's one argument.
    void argumentliste()
    {
        QFETCH(QString, datei);
        Protokoll s;
        // The program path itself holds a space; exactly one start must be recorded, with path and
        // unchanged name as two entries, and nothing opened.
        QVERIFY(ProgrammStarten(s, QStringLiteral("/usr/bin/mein programm"), datei).ok());
        QCOMPARE(s.gestartet.size(), 1);
        QCOMPARE(s.gestartet.first(), (QStringList{QStringLiteral("/usr/bin/mein programm"), datei}));
        QVERIFY(s.geoeffnet.isEmpty());
    }

    // All steps add to the same Protokoll, so later checks use last() or clear geoeffnet first.
    void startFaelle()
    {
        Protokoll s;
        // Quotes of old callers around the whole path go.
        QCOMPARE(ProgrammArgumente(QStringLiteral("\"/tmp/a b.txt\"")), QStringList{QStringLiteral("/tmp/a b.txt")});
        // An empty string gives no arguments at all, not one empty argument.
        QCOMPARE(ProgrammArgumente(QString()), QStringList());
        // Without a file: the program alone.
        QVERIFY(ProgrammStarten(s, QStringLiteral("/opt/x/werkzeug")).ok());
        QCOMPARE(s.gestartet.last(), QStringList{QStringLiteral("/opt/x/werkzeug")});
        // An empty program: the file with its own program; RTF (also *.rft) as RTF.
        QVERIFY(ProgrammStarten(s, QString(), QStringLiteral("/tmp/a.txt")).ok());
        QVERIFY(ProgrammStarten(s, QString(), QStringLiteral("/tmp/Notizen.rft")).ok());
        QCOMPARE(s.geoeffnet, (QStringList{QStringLiteral("/tmp/a.txt"), QStringLiteral("text/rtf /tmp/Notizen.rft")}));
        // A program that does not start: the file with its own program.
        s.startGelingt = false;
        s.geoeffnet.clear();
        // The start fails but the fallback opens the file, so the whole call still counts as ok;
        // the failed attempt stays in gestartet.
        QVERIFY(ProgrammStarten(s, QStringLiteral("/nirgends/prog"), QStringLiteral("/tmp/b.txt")).ok());
        QCOMPARE(s.geoeffnet, QStringList{QStringLiteral("/tmp/b.txt")});
        // Nothing to start and no file: a failure, not silence.
        QVERIFY(!ProgrammStarten(s, QStringLiteral("gibtsnicht-xyz")).ok());
    }

    // An old program name finds its Linux stand-in on PATH.
    void ersatzprogramm()
    {
        // PATH is narrowed to a temporary bin folder holding one executable abiword script.
        // Wordpad and Winword both map to it, while notepad finds nothing and gives an empty
        // string. PATH is set back at the end.
        QTemporaryDir d;
        const QString bin = d.filePath(QStringLiteral("bin"));
        schreiben(bin + QStringLiteral("/abiword"), "#!/bin/sh\n");
        // Owner read and execute bits make the script count as executable during the PATH lookup.
        QFile::setPermissions(bin + QStringLiteral("/abiword"), QFile::ReadOwner | QFile::ExeOwner);
        const QByteArray alt = qgetenv("PATH");
        qputenv("PATH", bin.toUtf8());
        QCOMPARE(ProgrammAufloesen(QStringLiteral("Wordpad")), bin + QStringLiteral("/abiword"));
        QCOMPARE(ProgrammAufloesen(QStringLiteral("Winword")), bin + QStringLiteral("/abiword"));
        QCOMPARE(ProgrammAufloesen(QStringLiteral("notepad")), QString());
        qputenv("PATH", alt);
    }

    // For each answer: how often the file is opened with its default program and how often the
    // chooser is shown.
    void rechtsklick_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("geoeffnet");
        QTest::addColumn<int>("auswahl");
        QTest::newRow("Ja: Standardprogramm") << int(Antwort::Ja) << 1 << 0;
        QTest::newRow("Nein: Programm wählen") << int(Antwort::Nein) << 0 << 1;
        QTest::newRow("Abbrechen") << int(Antwort::Abbrechen) << 0 << 0;
    }
    void rechtsklick()
    {
        QFETCH(int, antwort);
        QFETCH(int, geoeffnet);
        QFETCH(int, auswahl);
        QTemporaryDir d;
        const QString pfad = d.filePath(QStringLiteral("Bild 1.png"));
        schreiben(pfad, "x");
        ScriptedDialoge dlg;
        dlg.antworte(Antwort(antwort));
        Protokoll s;
        DateiZeileRechtsklick(dlg, s, pfad);
        const Frage f = dlg.letzteFrage();
        // The question names only the file, not its folder, followed by blank lines and one line
        // each explaining Ja and Nein.
        QCOMPARE(f.zeilen, (QStringList{QStringLiteral("Bild 1.png"), QString(), QString(),
                                        QStringLiteral("Ja = Datei öffnen mit Standardprogramm"), QString(),
                                        QStringLiteral("Nein = Programm wählen...")}));
        QCOMPARE(f.knoepfe, Knoepfe::JaNeinAbbrechen);
        QCOMPARE(s.geoeffnet.size(), geoeffnet);
        // With Abbrechen neither the default program nor the chooser is used.
        QCOMPARE(s.auswahl.size(), auswahl);
    }

    // "i/ö": left = properties, right = open-with chooser, of the file at
    // the moment of the click.
    void ioKnopf()
    {
        QTemporaryDir d;
        const QString pfad = d.filePath(QStringLiteral("a.txt"));
        schreiben(pfad, "x");
        Protokoll s;
        QString aktuell;
        QPushButton knopf(QStringLiteral("i/ö"));
        // A non-zero size, so the clicks, which QTest aims at the centre, hit the button.
        knopf.resize(40, 20);
        // The path getter is called at click time: the first left click sees an empty path and
        // must show nothing.
        IoKnopfVerbinden(&knopf, s, [&aktuell] { return aktuell; });
        QTest::mouseClick(&knopf, Qt::LeftButton);
        QVERIFY(s.eigenschaften.isEmpty());
        aktuell = pfad;
        QTest::mouseClick(&knopf, Qt::LeftButton);
        QTest::mouseClick(&knopf, Qt::RightButton);
        QCOMPARE(s.eigenschaften, QStringList{pfad});
        QCOMPARE(s.auswahl, QStringList{pfad});
    }

    void ordnerWaehlen()
    {
        ScriptedDialoge dlg;
        dlg.ordnerAntwort(QStringLiteral("/tmp"));
        QCOMPARE(OrdnerWaehlen(dlg, QStringLiteral("Ordner auswählen:")), QStringLiteral("/tmp"));
        // Each scripted answer has a kind: the folder answer serves the plain call, this file
        // answer the call with true, which asks for a program file instead of a folder;
        // offeneAntworten 0 shows both were used.
        dlg.dateiAntwort(QStringLiteral("/usr/bin/env"));
        QCOMPARE(OrdnerWaehlen(dlg, QStringLiteral("Bitte ein Hilfsprogramm (*.exe) auswählen"), true), QStringLiteral("/usr/bin/env"));
        QCOMPARE(dlg.offeneAntworten(), 0);
    }

    // The open-with candidates of a file come from the XDG folders of this
    // user: a fake applications folder and mimeapps.list.
    void kandidatenAusXdgOrdnern()
    {
        // heim gets no applications, so every candidate comes from sys and the default from
        // konfig/mimeapps.list.
        QTemporaryDir d;
        const QString heim = d.filePath(QStringLiteral("daten")), sys = d.filePath(QStringLiteral("sys"));
        const QString konfig = d.filePath(QStringLiteral("konfig"));
        schreiben(sys + QStringLiteral("/applications/schreiber.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Schreiber\nExec=/opt/s/schreiber --neu %f\nMimeType=text/rtf;\n");
        schreiben(sys + QStringLiteral("/applications/editor.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Editor\nExec=editor %U\nMimeType=text/plain;\n");
        schreiben(sys + QStringLiteral("/applications/bild.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Bild\nExec=bild %f\nMimeType=image/png;\n");
        schreiben(konfig + QStringLiteral("/mimeapps.list"), "[Default Applications]\ntext/rtf=schreiber.desktop\n");
        // The three XDG variables are saved here and restored right after OeffnenMitKandidaten,
        // before any comparison can return early.
        const QByteArray a1 = qgetenv("XDG_DATA_HOME"), a2 = qgetenv("XDG_DATA_DIRS"), a3 = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_DATA_HOME", heim.toUtf8());
        // The system's MIME database stays reachable, its programs do not.
        const QString mime = d.filePath(QStringLiteral("nurmime"));
        QDir().mkpath(mime);
        QFile::link(QStringLiteral("/usr/share/mime"), mime + QStringLiteral("/mime"));
        qputenv("XDG_DATA_DIRS", (sys + QLatin1Char(':') + mime).toUtf8());
        qputenv("XDG_CONFIG_HOME", konfig.toUtf8());
        // A name with double quotes, to check it reaches the argument list unchanged.
        const QString doc = d.filePath(QStringLiteral("Brief \"alt\".rtf"));
        schreiben(doc, "{\\rtf1 x}");
        const QList<Anwendung> l = OeffnenMitKandidaten(doc);
        qputenv("XDG_DATA_HOME", a1);
        qputenv("XDG_DATA_DIRS", a2);
        qputenv("XDG_CONFIG_HOME", a3);
        QStringList namen;
        for (const Anwendung &a : l)
            namen << a.name;
        // RTF is a kind of plain text: its programs follow the default.
        QCOMPARE(namen, (QStringList{QStringLiteral("Schreiber"), QStringLiteral("Editor")}));
        QVERIFY(l.first().standard);
        // %f puts the plain path where the field stood, after --neu.
        QCOMPARE(OeffnenMitAufruf(l.first(), doc), (QStringList{QStringLiteral("/opt/s/schreiber"), QStringLiteral("--neu"), doc}));
        // %U puts a file URL instead of the path.
        QCOMPARE(OeffnenMitAufruf(l.at(1), doc), (QStringList{QStringLiteral("editor"), QUrl::fromLocalFile(doc).toString()}));

        // The dialog offers them and gives the chosen one's argument list.
        OeffnenMitDialog dlg(doc, l);
        QCOMPARE(dlg.liste()->count(), 2);
        // The default row carries "   (Standard)" and is current when the dialog opens, so aufruf
        // first names the Schreiber program.
        QCOMPARE(dlg.liste()->item(0)->text(), QStringLiteral("Schreiber   (Standard)"));
        QCOMPARE(dlg.aufruf().first(), QStringLiteral("/opt/s/schreiber"));
        dlg.liste()->setCurrentRow(1);
        QCOMPARE(dlg.aufruf().first(), QStringLiteral("editor"));
        // An added program path with a space becomes the current choice; its call is that path and
        // the document as two arguments.
        dlg.programmHinzufuegen(QStringLiteral("/usr/bin/mein prog"));
        QCOMPARE(dlg.aufruf(), (QStringList{QStringLiteral("/usr/bin/mein prog"), doc}));
        // No program for the type: nothing to choose, "Anderes Programm..." stays.
        OeffnenMitDialog leer(doc, {});
        // With no candidates aufruf is empty.
        QVERIFY(leer.aufruf().isEmpty());
    }

    void eigenschaften()
    {
        QTemporaryDir d;
        const QString pfad = d.filePath(QStringLiteral("Brief.txt"));
        // 1234 bytes are shown as "1.234 Bytes", a dot grouping the thousands; the mode set next
        // reads as rw-r-----.
        schreiben(pfad, QByteArray(1234, 'x'));
        QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QHash<QString, QString> w;
        for (const auto &[k, v] : EigenschaftenZeilen(pfad))
            w.insert(k, v);
        QCOMPARE(w.value(QStringLiteral("Name")), QStringLiteral("Brief.txt"));
        QCOMPARE(w.value(QStringLiteral("Ordner")), QFileInfo(pfad).absolutePath());
        QCOMPARE(w.value(QStringLiteral("Größe")), QStringLiteral("1.234 Bytes"));
        QCOMPARE(w.value(QStringLiteral("Rechte")), QStringLiteral("rw-r-----"));
        // Art only has to contain the MIME type; other text may surround it.
        QVERIFY(w.value(QStringLiteral("Art")).contains(QStringLiteral("text/plain")));
        const auto fehlt = EigenschaftenZeilen(d.filePath(QStringLiteral("weg.txt")));
        // For a missing file the last row holds this notice in place of details.
        QCOMPARE(fehlt.last().second, QStringLiteral("Datei nicht vorhanden."));

        Protokoll s;
        EigenschaftenDialog dlg(pfad, s);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Eigenschaften - Brief.txt"));
        // The size label is found by the object name Größe, the same key as in the row list.
        QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("Größe"))->text(), QStringLiteral("1.234 Bytes"));
    }
};

KM_GUI_TEST_MAIN(TestOeffner)
#include "tst_oeffner.moc"
