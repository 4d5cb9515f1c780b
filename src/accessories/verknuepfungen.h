#pragma once

// Shortcuts of the program and of documents, as freedesktop desktop entries
// (our counterpart of the old ".lnk" files): on the desktop, in autostart,
// in the applications menu and in the favourites folder. The old special
// folders map to: "Desktop" -> the XDG desktop folder, "Startup" ->
// ~/.config/autostart, "StartMenu" and "Programs" -> ~/.local/share/
// applications, "Favorites" -> the program's favourites folder; "Recent"
// has none. A shortcut is the folder + name + ".desktop".
//
// A document's entry runs "xdg-open <document>" (Type=Application, so that
// autostart and the menus take it too); every value and Exec argument is
// escaped as desktop entries require, so no file name can add a line or an
// argument.

#include "base/dialoge.h"
#include "base/fehler.h"
#include "platform/desktopeintrag.h"

#include <QString>

#include <functional>

namespace km {

class Shell;

// Folder of an old special-folder name, with "/" ("" when there is none).
QString SymbolOrdner(const QString &sonderordner);
// folder + name + ".desktop" ("" when the folder has no counterpart).
QString SymbolPfad(const QString &sonderordner, const QString &name);

// The entry of a document: Name = its file name, Exec = xdg-open and the
// path, Path = its folder, Icon = the icon of its type.
DesktopEintrag DokumentDesktopEintrag(const QString &dokument);
// Symbolerstellen_in: writes the document's entry into the special folder
// (made when missing); the path written. Nothing (and "") when either
// argument is empty.
Ergebnis<QString> Symbolerstellen_in(const QString &dokument, const QString &sonderordner);

struct SymbolDienste
{
    Dialoge &dialoge;
    Shell &shell;
    std::function<void(const QString &)> ton;     // switch sound by name
    std::function<void(const QString &)> fehler;  // error-list line
};

// Program symbol toggles of the "Einstellungen" menu: 1 desktop, 2
// autostart, 3 start menu.
QString ProgrammSymbolOrdner(int punkt);
QString ProgrammSymbolPfad(int punkt);
// The check mark: the program's entry is there.
bool ProgrammSymbolVorhanden(int punkt);
// The state line of the question.
QString ProgrammSymbolZustand(int punkt, bool gefunden);
Frage ProgrammSymbolFrage(int punkt);
// Asks; Ja writes the entry ("blubb"), Nein moves it to the trash
// ("papierkorb"), Abbrechen does nothing.
void ProgrammSymbolUmschalten(SymbolDienste &d, int punkt);

// Document symbol at location 1 desktop, 2 programs, 3 start menu, 4 recent
// (no counterpart), 5 favourites, 6 autostart; `titel` is the caption of the
// location's menu entry + " - Kritzmappe3".
QString DokumentSymbolOrdnername(int ort);
QString DokumentSymbolText(int ort);
void DokumentSymbol(SymbolDienste &d, const QString &dokument, int ort);

} // namespace km
