#pragma once

// What the address line and the web page make of an address text: local
// path or web address, its host, its key part, the site icon file.

#include <QString>

namespace km {

// Replaces exactly "%20" " ", "%23" "#", "%E4" "ä", "%C4" "Ä", "%FC" "ü",
// "%DC" "Ü", "%F6" "ö", "%D6" "Ö", "%DF" "ß" (case-sensitive, in this order).
QString ProzentDekodieren(const QString &text);

// "file:///home/x" -> "/home/x" ("file://" and "file:///" in any case).
QString OhneDateiVorsatz(QString text);

// File_ErsetzeWebInDatei: a "file:" address or a path with escapes as a
// local path; a text naming no file becomes its folder form (an existing
// folder with "/", else its existing parent folder, else the absolute form).
QString DateiAusWebadresse(const QString &text);

// The host: the first non-empty part between "/" that contains a ".".
QString Adresshost(const QString &adresse);

// The site icon file of an address in the cache folder: host + "_favicon.ico"
// (a host with "www." lower-cased and without "www."). "" without a host or
// for anything but an http(s) address.
QString SeitenSymbolDatei(const QString &cacheOrdner, const QString &adresse);
// Where the site icon is fetched: the address up to the first "/" after
// its first ".", + "favicon.ico". "" for anything but http(s).
QString SeitenSymbolAdresse(const QString &adresse);

// The part of the address line drawn bold blue: on the web page the name of
// a local folder or file or the host; on other pages the file name
// without extension.
QString AdressSchluesselteil(const QString &zeile, bool webseite);

} // namespace km
