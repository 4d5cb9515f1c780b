#pragma once

// How file names and paths go into a generated page: text and alt values
// HTML-escaped, href and src values percent-encoded (UTF-8 bytes of the
// name, as the file system holds them). User files keep their letter case.

#include <QString>

namespace km {

// Text for an element or an attribute value ("<", ">", "&", '"' escaped).
QString HtmlText(const QString &text);

// A relative reference: every byte except letters, digits, "-", ".",
// "_", "~" and "/" percent-encoded ("a b#1.jpg" -> "a%20b%231.jpg"), so no
// part of a name can read as a scheme, a query or a fragment.
QString RelativerVerweis(const QString &relativerPfad);

// A "file:///" address of an absolute local path, fully encoded.
QString DateiVerweis(const QString &pfad);

// The folder with a trailing "/" ("" stays "").
QString OrdnerMitSchraegstrich(const QString &ordner);

// The reference from a page in `seitenOrdner` to the file `pfad`: its
// name when it lies in that folder, a relative path ("../bilder/a.jpg")
// otherwise; percent-encoded.
QString VerweisVonOrdner(const QString &seitenOrdner, const QString &pfad);

} // namespace km
