#!/bin/bash
# Jumping, scrolling, selecting and typing in a 10 MB document, right after
# it is open and once the background layout is done. A small Qt program
# (offscreen, no km3) around RichTextBox; times in ms of CPU time of the
# window's thread (the machine may be shared).
# Then typing, Enter and Tab in a cell of a table of 1,000 rows (first,
# middle and last row; goal: under 16 ms a key).
# Usage: bench/rtf_scroll.sh [MB] [ROWS]   (BUILD: build folder with src/libkm_core.a, default build)
set -euo pipefail
cd "$(dirname "$0")/.."
MB=${1:-10}
ROWS=${2:-1000}
BUILD=${BUILD:-build}
ARB=$(mktemp -d /tmp/rtf_scroll.XXXXXX)
trap 'rm -rf "$ARB"' EXIT

cat > "$ARB/harness.cpp" <<'CPP'
#include "benchhilfe.h"
#include "platform/richtext/richtextbox.h"
#include "platform/richtext/rtftabelle.h"
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextTable>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <ctime>

using namespace km;


struct Uhr
{
    double cpu0 = 0;
    void start() { cpu0 = cpuMs(); }
    qint64 elapsed() const { return qint64(cpuMs() - cpu0); }
};
static double ms(Uhr &t) { return cpuMs() - t.cpu0; }

static void taste(QWidget *w, int key, Qt::KeyboardModifiers m = Qt::NoModifier, const QString &text = QString())
{
    QKeyEvent p(QEvent::KeyPress, key, m, text);
    QApplication::sendEvent(w, &p);
    QKeyEvent r(QEvent::KeyRelease, key, m, text);
    QApplication::sendEvent(w, &r);
}

static void messen(RichTextBox &box, const char *phase)
{
    Uhr t;
    auto zeig = [&](const char *was) {
        box.viewport()->repaint();
        std::printf("%-26s %-22s %8.1f ms\n", phase, was, ms(t));
    };
    {
        // Strg+Ende: until the caret stands at the end, with the event loop
        // running (the background layout may still be filling in); the
        // longest single stall tells how responsive the window stayed.
        double stau = 0;
        t.start();
        taste(&box, Qt::Key_End, Qt::ControlModifier);
        while (box.SelStart() < box.document()->characterCount() - 1 && t.elapsed() < 120000) {
            Uhr s;
            s.start();
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            stau = std::max(stau, ms(s));
        }
        box.viewport()->repaint();
        std::printf("%-26s %-22s %8.1f ms (längster Stau %.1f ms)\n", phase, "Strg+Ende", ms(t), stau);
    }
    t.start(); taste(&box, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")); zeig("Tippen am Ende");
    t.start(); taste(&box, Qt::Key_Home, Qt::ControlModifier); zeig("Strg+Pos1");
    t.start(); box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum() / 2); zeig("Bildlauf zur Mitte");
    t.start(); taste(&box, Qt::Key_A, Qt::ControlModifier); zeig("Alles markieren");
    t.start(); box.setSelStart(box.document()->characterCount() / 2); box.ensureCursorVisible(); zeig("Sprung zur Mitte");
    t.start(); taste(&box, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y")); zeig("Tippen in der Mitte");
    t.start(); box.Find(QStringLiteral("Das Ende"), box.SelStart()); box.ensureCursorVisible(); zeig("Suchsprung ans Ende");
    t.start(); taste(&box, Qt::Key_Z, Qt::ControlModifier); zeig("Rückgängig");
}

// A table of n rows and four cells, as Word writes it.
static QByteArray tabelle(int n)
{
    QByteArray r = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 Vor der Tabelle\\par\n";
    const QByteArray def = "\\trowd\\trgaph108\\trleft-108\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\cellx1800"
                           "\\clbrdrt\\brdrs\\brdrw10\\cellx4000\\clcbpat0\\cellx6500\\cellx9000\n";
    for (int i = 1; i <= n; ++i) {
        const QByteArray z = QByteArray::number(i);
        r += def + "\\pard\\intbl " + z + "\\cell Posten " + z + " mit etwas \\b Text\\b0\\cell "
             "Eine l\\'e4ngere Beschreibung, die in der Zelle umbricht und zwei Zeilen braucht\\cell "
             + QByteArray::number(i * 3.5, 'f', 2) + " EUR\\cell\\row\n";
    }
    r += "\\pard Nach der Tabelle\\par}";
    return r;
}

// Shows the box and loads daten into it: the time to the first picture.
static void oeffnen(RichTextBox &box, const QByteArray &daten, const char *phase)
{
    box.resize(1000, 700);
    box.show();
    QApplication::processEvents();
    Uhr t;
    t.start();
    box.RtfLaden(daten);
    box.viewport()->repaint();
    std::printf("%-26s %-22s %8.1f ms\n", phase, "Laden + erstes Bild", ms(t));
}

// Typing in a cell of a large table: CPU time per key (with repaint).
static void tabelleMessen(int zeilen)
{
    RichTextBox box;
    oeffnen(box, tabelle(zeilen), "Tabelle");
    Uhr t;
    QElapsedTimer ruhe;
    ruhe.start();
    while (box.LayoutLaeuft() && ruhe.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    int stuecke = 0;
    for (QTextFrame *f : box.document()->rootFrame()->childFrames())
        stuecke += qobject_cast<QTextTable *>(f) ? 1 : 0;
    std::printf("%-26s %-22s %8d QTextTables\n", "Tabelle", "Stücke", stuecke);
    const auto zelle = [&](int zeile, int spalte) {
        QTextCursor c(box.document());
        c.setPosition(box.document()->findBlock(0).next().position());
        QTextTable *tab = c.currentTable();
        // a long table is read as pieces joined by hidden paragraphs
        while (tab && zeile >= tab->rows()) {
            zeile -= tab->rows();
            tab = rtf::nachbarStueck(*tab, false);
        }
        if (!tab)
            return;
        box.setTextCursor(tab->cellAt(zeile, spalte).lastCursorPosition());
        box.ensureCursorVisible();
        box.viewport()->repaint();
    };
    const struct { const char *name; int zeile; } orte[] = {{"erste Zeile", 0}, {"Mitte", zeilen / 2}, {"letzte Zeile", zeilen - 1}};
    for (const auto &o : orte) {
        zelle(o.zeile, 2);
        std::vector<double> zeiten;
        for (int k = 0; k < 30; ++k) {
            t.start();
            taste(&box, Qt::Key_A + (k % 26), Qt::NoModifier, QString(QChar('a' + k % 26)));
            box.viewport()->repaint();
            zeiten.push_back(ms(t));
        }
        t.start(); taste(&box, Qt::Key_Return); box.viewport()->repaint(); const double enter = ms(t);
        t.start(); taste(&box, Qt::Key_Tab); box.viewport()->repaint(); const double tab = ms(t);
        std::sort(zeiten.begin(), zeiten.end());
        char was[64];
        std::snprintf(was, sizeof was, "Tippen (%s)", o.name);
        std::printf("%-26s %-22s %8.1f ms Median, %.1f ms max; Enter %.1f ms, Tab %.1f ms\n", "Tabelle", was,
                    zeiten[zeiten.size() / 2], zeiten.back(), enter, tab);
    }
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "tabelle") {
        tabelleMessen(argc > 2 ? atoi(argv[2]) : 1000);
        return 0;
    }
    const int mb = argc > 1 ? atoi(argv[1]) : 10;
    const QByteArray daten = benchDokument(mb);
    std::printf("Dokument: %.1f MB RTF\n", daten.size() / 1048576.0);
    for (int runde = 0; runde < 2; ++runde) {
        RichTextBox box;
        oeffnen(box, daten, "Öffnen");
        Uhr t;
        if (runde == 0) {
            messen(box, "sofort nach dem Öffnen");
            continue;
        }
        // background layout: run the event loop until the document height stays
        t.start();
        double laengsterSchritt = 0;
        qreal hoehe = -1;
        QElapsedTimer ruhe;
        ruhe.start();
        while (ruhe.elapsed() < 300 && t.elapsed() < 60000) {
            Uhr s;
            s.start();
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            laengsterSchritt = std::max(laengsterSchritt, ms(s));
            const qreal h = box.document()->documentLayout()->documentSize().height();
            if (h != hoehe) {
                hoehe = h;
                ruhe.restart();
            }
        }
        std::printf("%-26s %-22s %8.1f ms (längster Schritt %.1f ms)\n", "Hintergrundlayout", "bis fertig",
                    ms(t) - 300, laengsterSchritt);
        messen(box, "nach dem Hintergrundlayout");
    }
    return 0;
}
CPP

/usr/lib/qt6/libexec/moc -I src src/platform/richtext/richtextbox.h -o "$ARB/moc_richtextbox.cpp"
g++ -std=c++20 -O2 -fPIC -I src -I bench -I "$ARB" $(pkg-config --cflags Qt6Widgets) \
    "$ARB/harness.cpp" src/platform/richtext/richtextbox.cpp "$ARB/moc_richtextbox.cpp" \
    "$BUILD/src/libkm_core.a" $([ -f "$BUILD/src/libkm_base.a" ] && echo "$BUILD/src/libkm_base.a") \
    $(pkg-config --libs Qt6Widgets) -o "$ARB/harness"
QT_QPA_PLATFORM=offscreen "$ARB/harness" "$MB"
QT_QPA_PLATFORM=offscreen "$ARB/harness" tabelle "$ROWS"
