#!/bin/bash
# Typing into a 10 MB document while the paragraph undo store takes its
# snapshots: the main timer (60 ms, once-per-second work) drives the change
# tracking and the snapshot steps as the main window does, keys go into a
# RichTextBox as key events (offscreen), every 150 keys a Ctrl+V pastes a
# piece of RTF. The timer's clock runs with the keys (20 a second), so the
# snapshots come as often as for a fast typist however busy the machine is. Reports the worst and the median time of a keystroke, of a
# paste (the key events; the repaint after a key apart) and of a timer tick (all ticks, and those that took a snapshot), as
# wall time and as CPU time of the window's thread. Goal: under 16 ms each.
# The same typing without the main timer follows for comparison.
# Usage: bench/undo.sh [MB] [SECONDS]   (needs build/src/libkm_core.a)
set -euo pipefail
cd "$(dirname "$0")/.."
MB=${1:-10}
SEK=${2:-30}
BUILD=${BUILD:-build}
ARB=$(mktemp -d /tmp/undo_bench.XXXXXX)
trap 'rm -rf "$ARB"' EXIT

cat > "$ARB/harness.cpp" <<'CPP'
#include "benchhilfe.h"
#include "base/uhr.h"
#include "documents/absatzausloeser.h"
#include "documents/absatzschritt.h"
#include "documents/absatzdatei.h"
#include "documents/absatzspeicher.h"
#include "documents/aenderung.h"
#include "platform/richtext/richtextbox.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace km;


// Wall and CPU time of one measured step.
struct Messreihe
{
    const char *name;
    std::vector<double> wand, cpu;
    template<typename F>
    void messen(F f)
    {
        QElapsedTimer t;
        t.start();
        const double c0 = cpuMs();
        f();
        cpu.push_back(cpuMs() - c0);
        wand.push_back(t.nsecsElapsed() / 1e6);
    }
    void bericht() const
    {
        if (wand.empty()) {
            std::printf("%-32s keine\n", name);
            return;
        }
        auto w = wand, c = cpu;
        std::sort(w.begin(), w.end());
        std::sort(c.begin(), c.end());
        std::printf("%-32s %5zu mal   Median %6.2f ms   schlechtester %7.2f ms   (CPU: Median %6.2f, max %7.2f)\n", name,
                    w.size(), w[w.size() / 2], w.back(), c[c.size() / 2], c.back());
    }
};


struct TastenUhr : Uhr
{
    const int &tasten;
    QDateTime start = QDateTime::currentDateTime();
    explicit TastenUhr(const int &n) : tasten(n) {}
    QDateTime jetzt() const override { return start.addMSecs(qint64(tasten) * 50); }
};

static void taste(QWidget *w, int key, Qt::KeyboardModifiers m, const QString &text, Absatzausloeser &ausloeser)
{
    QKeyEvent p(QEvent::KeyPress, key, m, text);
    ausloeser.taste(p); // what the window's key filter does
    QApplication::sendEvent(w, &p);
    QKeyEvent r(QEvent::KeyRelease, key, m, text);
    QApplication::sendEvent(w, &r);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int mb = argc > 1 ? atoi(argv[1]) : 10;
    const int sekunden = argc > 2 ? atoi(argv[2]) : 30;
    const QString ordner = QString::fromLocal8Bit(argv[3]);

    SettingsStore einstellungen(ordner + QStringLiteral("/einstellungen.sqlite"));
    // The clock of the timer's work runs with the keys: 20 keys a second,
    // a fast typist, however long a key takes on a busy machine.
    int n = 0;
    TastenUhr uhr(n);
    Absatzdatei datei(Absatzdatei::Pfad(ordner));
    Absatzspeicher speicher(einstellungen, uhr, datei);
    Aenderungsverfolgung verfolgung(uhr);
    Absatzausloeser ausloeser(verfolgung);

    RichTextBox box;
    box.resize(1000, 700);
    box.show();
    const QByteArray daten = benchDokument(mb);
    box.RtfLaden(daten);
    QElapsedTimer ruhe;
    ruhe.start();
    while (box.LayoutLaeuft() && ruhe.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("Dokument: %.1f MB RTF, %d Zeichen; %d s Tippen\n", daten.size() / 1048576.0,
                box.document()->characterCount(), sekunden);
    QObject::connect(&box, &RichTextBox::Change, [&] { verfolgung.textGeaendert(); });
    box.setFocus();
    // Typing in the middle of the document, at the end of a paragraph.
    box.setSelStart(box.document()->findBlock(box.document()->characterCount() / 2).position() + 40);

    auto *mime = new QMimeData;
    const QByteArray stueck = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Eingef\\'fcgt: \\b fett\\b0  und \\i schr\\'e4g\\i0\\par}";
    mime->setData(QStringLiteral("text/rtf"), stueck);
    QApplication::clipboard()->setMimeData(mime);

    Messreihe tippen{"Tastendruck"}, zeichnen{"  danach Neuzeichnen"}, einfuegen{"Strg+V"}, takte{"Timer-Takt (alle)"}, schnapp{"Timer-Takt mit Schnappschuss"};
    int schnappschuesse = 0;

    QTimer timer1;
    timer1.setInterval(60);
    QObject::connect(&timer1, &QTimer::timeout, [&] {
        bool genommen = false;
        Messreihe &r = takte;
        r.messen([&] {
            const Aenderungsverfolgung::Sekunde s = verfolgung.takt(einstellungen);
            if (!s.neu)
                return;
            ausloeser.sekunde(false, Textfeld::Dokument, [&](const Absatzausloeser::Auftrag &a) {
                genommen = true;
                const Schrittergebnis r = SchnappschussAusfuehren(
                    speicher, a, {box.document(), box.SelStart(), box.SelLength()}, [] {
                        const QMimeData *m = QApplication::clipboard()->mimeData();
                        return m ? m->data(QStringLiteral("text/rtf")) : QByteArray();
                    });
                schnappschuesse += r.ausfuehrung.gespeichert;
                return r.ausfuehrung;
            });
        });
        if (genommen) {
            schnapp.wand.push_back(takte.wand.back());
            schnapp.cpu.push_back(takte.cpu.back());
        }
    });
    // "ohne": the same typing without the main timer, for comparison.
    const bool ohne = argc > 4 && QByteArray(argv[4]) == "ohne";
    if (!ohne)
        timer1.start();

    // Three keys every 25 ms (the machine decides how many get through).
    int einfuegungen = 0;
    QTimer tastatur;
    tastatur.setInterval(25);
    QObject::connect(&tastatur, &QTimer::timeout, [&] {
        if (n / 150 != einfuegungen) {
            einfuegungen = n / 150;
            einfuegen.messen([&] { taste(&box, Qt::Key_V, Qt::ControlModifier, QString(), ausloeser); });
            return;
        }
        for (int k = 0; k < 3; ++k) {
            ++n;
            const bool absatz = n % 90 == 0, leer = n % 7 == 0;
            const QString z = absatz ? QStringLiteral("\r") : leer ? QStringLiteral(" ") : QString(QChar(u'a' + n % 26));
            const int key = absatz ? Qt::Key_Return : leer ? Qt::Key_Space : Qt::Key_A + n % 26;
            tippen.messen([&] { taste(&box, key, Qt::NoModifier, z, ausloeser); });
            zeichnen.messen([&] { box.viewport()->repaint(); });
        }
    });
    tastatur.start();

    QTimer::singleShot(sekunden * 1000, &app, &QApplication::quit);
    app.exec();
    datei.warten();
    tippen.bericht();
    zeichnen.bericht();
    einfuegen.bericht();
    takte.bericht();
    schnapp.bericht();
    std::printf("Schnappschüsse gespeichert: %d, Absatzliste: %lld Einträge, Speicherdatei: %lld Bytes\n", schnappschuesse,
                (long long)einstellungen.list(QStringLiteral("Recent_Undo")).size(), (long long)datei.info().groesse);
    for (const QString &f : datei.fehlerAbholen())
        std::printf("Fehler: %s\n", qPrintable(f));
    return 0;
}
CPP

/usr/lib/qt6/libexec/moc -I src src/platform/richtext/richtextbox.h -o "$ARB/moc_richtextbox.cpp"
g++ -std=c++20 -O2 -fPIC -I src -I bench -I "$ARB" $(pkg-config --cflags Qt6Widgets) \
    "$ARB/harness.cpp" src/platform/richtext/richtextbox.cpp "$ARB/moc_richtextbox.cpp" \
    "$BUILD/src/libkm_core.a" "$BUILD/src/libkm_base.a" \
    $(pkg-config --libs Qt6Widgets sqlite3) -o "$ARB/harness"
echo "== mit den Schnappschüssen"
QT_QPA_PLATFORM=offscreen "$ARB/harness" "$MB" "$SEK" "$ARB"
echo "== zum Vergleich: dasselbe Tippen ohne Timer1"
mkdir -p "$ARB/ohne"
QT_QPA_PLATFORM=offscreen "$ARB/harness" "$MB" "$SEK" "$ARB/ohne" ohne
