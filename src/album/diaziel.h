#pragma once

// The "Abbrechen" target of a slide show: a file name, a relative path
// ("unterordner/index.htm", "../index.htm"), an absolute path or a web
// address, seen from the album folder. The letter case of the input is kept.

#include <QString>

namespace km {

// A web address ("http://", "https://"): both forms leave it unchanged.
bool DiaZielIstWebadresse(const QString &eingabe);

// Web-relative form, used in saved pages: a bare file name unchanged,
// otherwise the path from the album folder to the target ("../index.htm",
// "unterordner/index.htm").
QString DiaZielRelativ(const QString &eingabe, const QString &albumOrdner);

// Absolute form, used in test pages and the checks: an existing absolute
// file unchanged; another absolute path gives the album folder + its file
// name; a relative path is resolved from the album folder.
QString DiaZielAbsolut(const QString &eingabe, const QString &albumOrdner);

// The file system ("drive") a path lies on: the mount point of its
// nearest existing folder.
QString DiaLaufwerk(const QString &pfad);

} // namespace km
