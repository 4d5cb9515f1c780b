#!/bin/bash
# The recovery file of a large document: how long the window's thread is
# held. A small Qt program (offscreen, no km3) loads a generated document
# into a RichTextBox, then writes "Kritzmappe3_Wiederherstellung.rtf" into
# a temporary folder three ways:
#   - at once on the window's thread (RtfSchreiben + the atomic replace),
#   - a copy first (QTextDocument::clone, what a worker could then write),
#   - as the program does it (Wiederherstellung::dokumentSchreiben: RTF in
#     slices between the events, the file by a worker),
# and prints the longest stall of the window's thread (CPU time of that
# thread between two events; goal: under 50 ms) and the time to the file.
# Usage: bench/wiederherstellung.sh [MB]   (BUILD: build folder, default build)
set -euo pipefail
cd "$(dirname "$0")/.."
MB=${1:-10}
BUILD=${BUILD:-build}
ARB=$(mktemp -d /tmp/wiederherstellung.XXXXXX)
trap 'rm -rf "$ARB"' EXIT

cat > "$ARB/harness.cpp" <<'CPP'
#include "benchhilfe.h"
#include "base/uhr.h"
#include "documents/dateisystem.h"
#include "documents/wiederherstellung.h"
#include "platform/richtext/richtextbox.h"
#include "platform/richtext/rtf.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

using namespace km;



int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int mb = argc > 1 ? atoi(argv[1]) : 10;
    RichTextBox box;
    box.setTextRTF(QString::fromLatin1(benchDokument(mb, 500)));
    QTextDocument &doc = *box.document();
    // the control's own background layout first: its steps are not ours to measure
    while (box.LayoutLaeuft())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("Dokument: %d MB RTF, %d Zeichen\n", mb, doc.characterCount());
    QTemporaryDir ordner;
    const QString pfad = Wiederherstellung::rtfPfad(ordner.path());

    double t = cpuMs();
    QElapsedTimer wand;
    wand.start();
    DateiFehler f;
    SicherSchreiben(EchtesDateisystem(), pfad, RtfSchreiben(doc), f);
    std::printf("%-34s Stau %8.1f ms, Datei nach %8.1f ms\n", "sofort im Fenster-Thread", cpuMs() - t, double(wand.elapsed()));
    QFile::remove(pfad);

    t = cpuMs();
    delete doc.clone();
    std::printf("%-34s Stau %8.1f ms\n", "Kopie (QTextDocument::clone)", cpuMs() - t);

    Uhr uhr;
    Wiederherstellung w(EchtesDateisystem(), uhr, ordner.path());
    bool fertig = false, ok = false;
    double stau = 0;
    wand.restart();
    t = cpuMs();
    w.dokumentSchreiben(doc, QString(), [&](bool gut, const DateiFehler &) {
        fertig = true;
        ok = gut;
    });
    stau = cpuMs() - t;
    while (!fertig && wand.elapsed() < 120000) {
        const double s = cpuMs();
        QApplication::processEvents(QEventLoop::AllEvents);
        stau = std::max(stau, cpuMs() - s);
    }
    std::printf("%-34s Stau %8.1f ms, Datei nach %8.1f ms (%s, %lld Bytes)\n", "im Hintergrund (Scheiben + Worker)", stau,
                double(wand.elapsed()), ok ? "geschrieben" : "FEHLER", QFile(pfad).size());
    return ok ? 0 : 1;
}
CPP

/usr/lib/qt6/libexec/moc -I src src/platform/richtext/richtextbox.h -o "$ARB/moc_richtextbox.cpp"
g++ -std=c++20 -O2 -fPIC -I src -I bench -I "$ARB" $(pkg-config --cflags Qt6Widgets) \
    "$ARB/harness.cpp" src/platform/richtext/richtextbox.cpp "$ARB/moc_richtextbox.cpp" \
    "$BUILD/src/libkm_core.a" $([ -f "$BUILD/src/libkm_base.a" ] && echo "$BUILD/src/libkm_base.a") \
    $(pkg-config --libs Qt6Widgets Qt6Network) -lsqlite3 -o "$ARB/harness"
QT_QPA_PLATFORM=offscreen "$ARB/harness" "$MB"
