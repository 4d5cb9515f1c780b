#pragma once

// What a test of the main window needs around Form1: its own settings file
// in a temporary folder, a clock that stands still until the test moves it,
// scripted answers (an unexpected question fails the test), silent switch
// sounds and a shell that only records what it would have started.
//
//   std::unique_ptr<km::test::Form1Umgebung> u = std::make_unique<...>();
//   auto f = u->gestartet();          // Form1 after its start-up
//   ...
//   QCOMPARE(u->dlg.offeneAntworten(), 0);
//
// A test that rather checks the unexpected questions itself passes
// UnerwartetSammeln and looks at `unerwartet`; one that wants the window
// hidden after the start-up passes Verborgen (or sets `fensterZeigen`):
//
//   Form1Umgebung u(Form1Umgebung::Verborgen | Form1Umgebung::UnerwartetSammeln);

#include "base/pfade.h"
#include "base/uhr.h"
#include "app/ui/mainwindow.h"
#include "platform/dialogeskript.h"
#include "platform/klang.h"
#include "platform/shell.h"
#include "settings/settingsstore.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace km::test {

// Records what would have been started or opened; starts nothing.
class ShellProtokoll : public Shell
{
public:
    QStringList geoeffnet;      // oeffnen: the path; oeffnenAls: mime + " " + path
    QStringList gestartet;      // program + " " + arguments joined by " | "
    QStringList gezeigt;        // imDateimanagerZeigen
    QStringList auswahl;        // oeffnenMitAuswahl: the path
    QStringList eigenschaften;  // eigenschaftenZeigen: the path
    bool oeffnenGelingt = true;

    Ergebnis<> starten(const QString &programm, const QStringList &argumente, const QString &) override
    {
        gestartet << programm + QLatin1Char(' ') + argumente.join(QStringLiteral(" | "));
        return {};
    }
    Ergebnis<> oeffnen(const QString &pfad) override
    {
        geoeffnet << pfad;
        if (!oeffnenGelingt)
            return Fehler{0, QStringLiteral("Kein Programm zum Öffnen gefunden: ") + pfad};
        return {};
    }
    Ergebnis<> oeffnenAls(const QString &pfad, const QString &mime) override
    {
        geoeffnet << mime + QLatin1Char(' ') + pfad;
        return {};
    }
    Ergebnis<> imDateimanagerZeigen(const QString &pfad) override
    {
        gezeigt << pfad;
        return {};
    }
    Ergebnis<> oeffnenMitAuswahl(const QString &pfad) override
    {
        auswahl << pfad;
        return {};
    }
    void eigenschaftenZeigen(const QString &pfad) override { eigenschaften << pfad; }
};

struct Form1Umgebung
{
    QTemporaryDir dir;
    SettingsStore store{dir.filePath(QStringLiteral("Kritzmappe3.sqlite"))};
    TestUhr uhr{QDateTime(QDate(2026, 3, 10), QTime(9, 30, 0))};
    ScriptedDialoge dlg;
    ShellProtokoll shell;
    Klang klang{nullptr};
    QStringList geladen;        // what the window asked the document loader to load
    QStringList unerwartet;     // unexpected questions, after unerwartetSammeln()
    bool fensterZeigen = true;  // false: the start-up leaves the window hidden

    enum Art {
        Standard = 0,
        Verborgen = 1,          // fensterZeigen = false
        UnerwartetSammeln = 2,  // unexpected questions into `unerwartet`, no failure
    };

    explicit Form1Umgebung(int art = Standard)
    {
        dlg.setUnerwartetHandler([](const QString &t) { QTest::qFail(qPrintable(t), __FILE__, __LINE__); });
        klang.setAusgabe(false);
        // No recovery file of an earlier test is found at this test's start.
        const QDir arbeit(TempOrdner());
        for (const QString &n : arbeit.entryList({QStringLiteral("Kritzmappe3_Wiederherstellung*")}, QDir::Files))
            QFile::remove(arbeit.filePath(n));
        fensterZeigen = !(art & Verborgen);
        // No test reaches the maker's update page or package.
        store.write(QStringLiteral("Optionen"), QStringLiteral("UpdateSeitenAdresse"), QString());
        store.write(QStringLiteral("Optionen"), QStringLiteral("UpdatePaketOrdner"), QString());
        if (art & UnerwartetSammeln)
            unerwartetSammeln();
    }

    // Unexpected questions go into `unerwartet` instead of failing at once.
    void unerwartetSammeln()
    {
        dlg.setUnerwartetHandler([this](const QString &t) { unerwartet << t; });
    }

    // Forgets what the start-up asked, so that a test sees only its own questions.
    void fragenVergessen()
    {
        dlg.leeren();
        unerwartet.clear();
    }

    // Writes `inhalt` to `name` in the temporary folder (making the folders
    // on the way) and gives the full path.
    QString datei(const QString &name, const QByteArray &inhalt)
    {
        const QString pfad = dir.filePath(name);
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile d(pfad);
        if (!d.open(QIODevice::WriteOnly) || d.write(inhalt) != inhalt.size())
            QTest::qFail(qPrintable(QStringLiteral("Nicht geschrieben: ") + pfad), __FILE__, __LINE__);
        return pfad;
    }

    // A window on this store, clock, answers and shell, not started yet.
    // `eigenerLader`: keep the documents controller's loader instead of
    // recording the paths.
    std::unique_ptr<Form1> form(const QString &startargument = QString(), bool eigenerLader = false)
    {
        Form1Abhaengigkeiten abh;
        abh.einstellungsdatei = store.file();
        abh.uhr = &uhr;
        abh.dialoge = &dlg;
        abh.shell = &shell;
        abh.klang = &klang;
        abh.startargument = startargument;
        abh.fensterZeigen = fensterZeigen;
        auto f = std::make_unique<Form1>(abh);
        if (!eigenerLader)
            f->setDateiLader([this](const QString &p) { geladen << p; });
        return f;
    }

    // A window after its start-up; nullptr when the start-up ended it.
    std::unique_ptr<Form1> gestartet(const QString &startargument = QString())
    {
        auto f = form(startargument);
        if (!f->starten())
            return nullptr;
        return f;
    }
};

} // namespace km::test
