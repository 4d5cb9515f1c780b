#pragma once

// Applying paste filter rules, and the HTML source highlighter.
//
// Both rule modes share one scan: find the start marker, then the end marker
// behind it; the span (or a lone marker) is replaced and the scan goes on at
// the start of the replacement, so a replacement is scanned again ("two
// spaces to one" turns eight spaces into one). A replacement that holds the
// text the rule looks for is not scanned again: the scan goes on behind it.
// Every round consumes input, so every rule ends after at most one round per
// character of its input.
//   - start and end found: the span from start through end becomes start
//     replacement + end replacement;
//   - start found, no end after it (or end marker empty): the start marker
//     becomes the start replacement;
//   - start marker empty: every end marker becomes the end replacement;
//   - start marker not found: the rule is done (a lone end marker before a
//     start marker is left alone: "}" of RTF must not vanish).
// Before each step the abort callback is asked; when it says stop, the text
// processed so far (and the untouched rest) is the result.

#include "texttools/filterregel.h"

#include <QList>
#include <QString>

#include <functional>

class QTextDocument;

namespace km {

// Asked before every step of a long loop; true = stop here. The window
// program checks for pending keyboard or mouse input and asks the user
// (unterbrechungsFrage); tests and km3 pass nothing.
using Abbruch = std::function<bool()>;
// Progress 0..100 of a long loop; may be empty.
using Fortschritt = std::function<void(int)>;

// The question when input interrupts a filter run (OK = go on, Abbrechen =
// stop): lines "Der Vorgang wurde durch eine Eingabe unterbrochen.", "",
// "Weiter?".
QStringList unterbrechungsZeilen();

struct FilterErgebnis
{
    QString text;
    bool abgebrochen = false;
};

// Code mode: one rule on the RTF source string. A rule whose start marker
// opens a group ("{\pict") and whose end marker is "}" removes the whole
// group, nested groups included, so the RTF stays well-formed.
FilterErgebnis TextFilternQuelltext(const QString &rtf, const QString &anfang, const QString &ende,
                                    const QString &anfangErsetzen, const QString &endeErsetzen,
                                    const Abbruch &abbruch = {});

// Text mode: one rule on the visible text of a document (the work buffer).
// Replacements take the character format of the replaced text; all other
// formatting stays. For the rule "<" / ">" literal angle brackets are
// protected first ("<>" -> "«»", "<<" -> "«", "< " -> "«", ">>" -> "»").
// Returns false when the abort callback stopped it.
bool TextFilternDokument(QTextDocument &dokument, const QString &anfang, const QString &ende,
                         const QString &anfangErsetzen, const QString &endeErsetzen,
                         const Abbruch &abbruch = {});

// The same on plain text (content without RTF).
FilterErgebnis TextFilternNurText(const QString &text, const QString &anfang, const QString &ende,
                                  const QString &anfangErsetzen, const QString &endeErsetzen,
                                  const Abbruch &abbruch = {});

// --- HTML source highlighter ---------------------------------------------
enum class QuellStil { Seitentext, Tag, Skript, Struktur };
struct QuellStueck
{
    QuellStil stil;
    QString text;
    bool absatzDavor = false; // "<br" and "<p" tags start a new line
};

// Cuts an HTML source into styled pieces (tags grey, scripts and style
// sheets red, html/head blue, page text black bold).
QList<QuellStueck> quelltextStuecke(const QString &html, const Fortschritt &fortschritt = {});
// The coloured RTF document of an HTML source (for the code page).
QString TextFiltern_Quelltexttags2(const QString &html, const QString &auf = QStringLiteral("<"),
                                   const QString &zu = QStringLiteral(">"), const Fortschritt &fortschritt = {});

// Escapes a text for RTF: \ { } escaped, line breaks (LF, CR LF, CR) as
// "\par ", characters outside ASCII as \uN?.
QString rtfText(QStringView text);

} // namespace km
