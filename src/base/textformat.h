#pragma once

// The one plain-text codec: which encoding and line ending a file has
// (detect), its text (decode) and the bytes for a text (encode).
//
// Reading: UTF-8 when the bytes are valid UTF-8 (a leading BOM is dropped
// and remembered), otherwise Windows-1252 for the whole file - also when a
// BOM comes before bytes that are no UTF-8, so that nothing is replaced and
// the file is written back unchanged. The five bytes Windows-1252 leaves
// unassigned decode to the C1 control of the same number and encode back.
// Line ends: CR LF when at least half of the line breaks are CR LF.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace km {

enum class Kodierung { Utf8, Utf8MitBom, Windows1252 };

struct Textformat
{
    Kodierung kodierung = Kodierung::Utf8; // new plain-text files: UTF-8, LF
    bool crlf = false;
};

struct Klartext
{
    QString text;      // line breaks as "\n"
    Textformat format;
    QString verlust;   // what could not be taken over, "" when nothing
};

// --- detect ---------------------------------------------------------------------

bool IstUtf8(QByteArrayView bytes);
Kodierung KodierungErkennen(QByteArrayView bytes);

// A file that is hardly text, judged by its first 8 KB: a NUL byte, or
// more than one byte in twenty that no text holds (control characters
// other than tab, line and page breaks, ESC and the old end-of-file mark;
// in a file that is not UTF-8 also the five bytes Windows-1252 leaves
// unassigned).
bool SiehtBinaerAus(QByteArrayView bytes);

// --- decode ---------------------------------------------------------------------

// Text of the bytes in the detected encoding, line ends as they stand
// (lists, settings files, pages from outside).
QString TextDekodieren(QByteArrayView bytes);

// A plain-text document: text with "\n" line breaks and the format to
// write it back with.
Klartext KlartextLesen(QByteArrayView bytes);

QString Cp1252Dekodieren(QByteArrayView bytes);

// --- encode ---------------------------------------------------------------------

// The Windows-1252 byte of a character, -1 when the code page lacks it.
int Cp1252Byte(char16_t zeichen);
// False (out undefined) when the text holds a character the code page lacks.
bool Cp1252Kodieren(QStringView text, QByteArray &out);

// Bytes for text in the given format. A text that Windows-1252 cannot hold
// is written as UTF-8 instead (format is changed and hinweis says so), so
// that no character is lost.
QByteArray KlartextSchreiben(QStringView text, Textformat &format, QString *hinweis = nullptr);

} // namespace km
