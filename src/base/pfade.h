#pragma once

// Folders and path helpers shared by the whole program. Paths use "/".

#include <QString>

namespace km {

inline constexpr const char *kProdukt = "Kritzmappe3";

// Program folder (per-user data folder ~/.local/share/Kritzmappe3/, created
// on demand), with a trailing "/". "Merkliste.txt" and the settings files live here.
QString Programmordner();
// Work folder ~/.cache/<produkt>/ (mode 0700), created when missing; with a
// trailing "/". Falls back to the system temporary folder.
QString TempOrdner(const QString &produkt = QString::fromLatin1(kProdukt));
// Documents folder of the user (XDG), with a trailing "/".
QString Dokumentenordner();

// True only for a non-empty absolute path without "*", "?" or NUL naming an existing file.
bool DateiVorhanden(const QString &pfad);
// True only for a non-empty path without "*", "?" or NUL naming an existing folder.
bool OrdnerVorhanden(const QString &pfad);
// Up to and including the last "/" ("" if none).
QString Ordnerteil(const QString &pfad);
// After the last "/" (the whole path if none).
QString Dateinamenteil(const QString &pfad);
// An existing folder with a trailing "/"; else its folder part if that
// exists; else the absolute path of the argument.
QString OrdnerAusPfad(const QString &pfad);

// Shell folders by their old numeric ids (PORTING.md): 0 desktop, 5
// documents, 6 favourites, 2 programs, 7 startup, 11 start menu, 21
// templates, 39 pictures ... "" for ids without a counterpart.
QString SonderordnerPfad(int id, bool anlegen = false, bool pruefen = false);
// "Desktop", "MyDocuments", "Startup", "StartMenu", "Programs", "Favorites",
// "Templates", "MyPictures" -> path with trailing "/" or "".
QString Sonderordner(const QString &name);

// Is this a local path (not a web address)?
bool IstLokalerPfad(const QString &text);
// "file:///..." for a local path.
QString DateiUrl(const QString &pfad);
// Local path of a "file:" address; stays absolute.
QString PfadAusDateiUrl(const QString &url);

} // namespace km
