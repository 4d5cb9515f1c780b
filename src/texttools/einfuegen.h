#pragma once

// The paste filters without the window: what the clipboard holds, the menu
// caption that tells it, and running a filter (0-3) over the content.
// The window program (edit menu, F2, toolbar "Einfuegen") reads the
// clipboard with zwischenablageLesen, calls filterAnwenden and inserts the
// result into the target; pictures are pasted unfiltered by the control.

#include "texttools/textfiltern.h"

#include <QByteArray>
#include <QString>

class QMimeData;

namespace km {

class SettingsStore;

// What the clipboard offers, as other Linux programs put it there.
struct Zwischenablage
{
    QByteArray rtf;        // text/rtf, application/rtf or text/richtext
    QString html;          // text/html
    QString text;          // text/plain
    bool hatText = false;
    bool hatRtf = false;
    bool hatHtml = false;
    bool hatBild = false;  // bitmap formats (image/png, image/jpeg, ...)
    bool hatDib = false;   // device-independent bitmap (image/bmp)
    bool hatMetafile = false; // image/x-wmf, image/x-emf

    bool hatBildformat() const { return hatBild || hatDib || hatMetafile; }
};

Zwischenablage zwischenablageLesen(const QMimeData *daten);

// The word for the menu: "Text", "Bild", "Text+Bild", "Text, RTF-Format",
// "Text+Bild, RTF-Format", "Bild, RTF-Format" or "Leer".
QString zwischenablageWort(const Zwischenablage &z);
// Caption of the entry for filter list 1: "E&infügen 1      " + word + " "
// + 30 spaces + "[F2]".
QString einfuegen1Beschriftung(const Zwischenablage &z);
// "Einfügen als Nur-Text" is enabled for text, a picture or RTF.
bool nurTextAktiv(const Zwischenablage &z);
// Captions of the two settings entries.
QString filterEinstellungBeschriftung(int liste);

// "Einfügen 4 ohne <HTML-Tags>": the clipboard's plain text read as HTML.
QString einfuegen4Text(const Zwischenablage &z);

// Content to filter: the clipboard's RTF (as a string of its bytes, one
// character per byte) or, without RTF, its plain text.
struct EinfuegeInhalt
{
    QString daten;
    bool rtf = false;

    static EinfuegeInhalt aus(const Zwischenablage &z);
    static EinfuegeInhalt ausRtf(const QByteArray &rtf) { return {QString::fromLatin1(rtf), true}; }
    QByteArray rtfBytes() const { return daten.toLatin1(); }
};

// Text mode on RTF: loads the RTF into a work document, runs the rule on its
// visible text and writes the document back as RTF.
FilterErgebnis TextFiltern1(const QString &rtf, const QString &anfang, const QString &ende,
                            const QString &anfangErsetzen, const QString &endeErsetzen,
                            const Abbruch &abbruch = {});

// Runs filter 0 (none), 1 or 2 (the stored lists) or 3 (fixed filter
// "ohne Bilder") over the content. Rules switched off are skipped; the
// output of one rule is the input of the next. When the abort callback stops
// a rule, its text so far is the result and no further rule runs.
// fortschritt gets 50 before and 70 after the rules for content longer than
// 10 000 characters.
struct EinfuegeErgebnis
{
    EinfuegeInhalt inhalt;
    bool abgebrochen = false;
};
EinfuegeErgebnis filterAnwenden(const EinfuegeInhalt &inhalt, int filterNummer, const SettingsStore &store,
                                const Abbruch &abbruch = {}, const Fortschritt &fortschritt = {});

} // namespace km
