#pragma once

// Plain-text documents keep what they had: the encoding and the line
// ending they were loaded with are written back on save.

#include <QByteArray>
#include <QString>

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

// UTF-8 when the bytes are valid UTF-8 (a BOM is remembered), otherwise
// Windows-1252 (its five unassigned bytes are kept as the control
// characters of the same number, so that they are written back unchanged).
Klartext KlartextLesen(const QByteArray &bytes);

// A file that is hardly text, judged by its first 8 KB: a NUL byte, or
// more than one byte in twenty that no text holds (control characters
// other than tab, line and page breaks, ESC and the old end-of-file mark;
// in a file that is not UTF-8 also the five bytes Windows-1252 leaves
// unassigned).
bool SiehtBinaerAus(const QByteArray &bytes);

// Bytes for text in the given format. A text that Windows-1252 cannot hold
// is written as UTF-8 instead (format is changed and hinweis says so), so
// that no character is lost.
QByteArray KlartextSchreiben(const QString &text, Textformat &format, QString *hinweis = nullptr);

} // namespace km
