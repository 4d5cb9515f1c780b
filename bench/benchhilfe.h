// Shared by the C++ harnesses of the bench scripts (included with -I bench).
#pragma once

#include <QByteArray>

#include <ctime>

// CPU time of this thread in ms: the machine may be busy with other work,
// the wall clock then says little.
inline double cpuMs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// A note of about `mb` megabytes: paragraphs of two or three lines with
// bold, italic, coloured and monospaced runs and umlauts; every
// `tabelleAlle` paragraphs a one-row table (0: none).
inline QByteArray benchDokument(int mb, int tabelleAlle = 0)
{
    QByteArray r = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}{\\colortbl ;\\red200\\green0\\blue0;}\\f0\\fs24 ";
    int n = 0;
    while (r.size() < qsizetype(mb) * 1024 * 1024) {
        r += "Absatz " + QByteArray::number(++n) + ": Ein Text mit \\b fetten\\b0  W\\'f6rtern, \\i schr\\'e4gen\\i0  "
             "und \\cf1 roten\\cf0  Teilen; \\f1 etwas Code\\f0  und Umlaute \\'e4\\'f6\\'fc\\'df. Noch ein Satz, damit "
             "die Zeile umbricht und der Absatz zwei oder drei Zeilen hoch wird.\\par\n";
        if (tabelleAlle > 0 && n % tabelleAlle == 0)
            r += "\\trowd\\cellx3000\\cellx6000\\pard\\intbl Zelle eins\\cell Zelle zwei\\cell\\row\\pard\n";
    }
    r += "Das Ende.\\par}";
    return r;
}
