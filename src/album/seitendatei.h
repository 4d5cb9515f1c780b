#pragma once

// How a generated album or slide-show page reaches the disk: the text in the
// 8-bit code page (Windows-1252), a character it cannot hold as a numeric
// character reference, internal line breaks as CR LF, and the file replaced
// in one step so that a page is never left half written.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace km {

// The bytes of a page: Windows-1252; "\n" not preceded by "\r" becomes
// CR LF; every other character beyond the code page becomes "&#N;".
QByteArray SeitenBytes(QStringView text);

// Writes the bytes through an atomic replace (a finished temporary file in
// the same folder renamed over the page; the permissions of an existing page
// are kept); a missing folder is created. On failure returns false and,
// when given, a German description in `fehler`; the page stays as it was.
bool SeiteSchreiben(const QString &pfad, const QByteArray &bytes, QString *fehler = nullptr);

} // namespace km
