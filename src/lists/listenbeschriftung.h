#pragma once

// Captions for the displays of the stored lists: the file menu's lists
// (recent files, remembered files, remembered folders), the recent-file tab
// bar, the drop-downs under the search fields and the web page's address
// list and menu. Input is what Recent_einlesen (storedlist.h) read.
//
// Captions are plain text. A menu or tab built from them must escape "&"
// itself (a file "A&B.rtf" must not grow a mnemonic); the only intended
// mnemonic is the last tab's "&?".

#include <QList>
#include <QString>
#include <QStringList>

namespace km {

// A text longer than `grenze` characters: its first `teil`, "..." and its last `teil`.
QString Gekuerzt(const QString &text, int grenze = 50, int teil = 25);

// The part after the last "/" ("" for a folder path ending in "/").
QString NameAusEintrag(const QString &eintrag);

// The decorated form of a menu entry: name, two spaces, "(", the drive, ")",
// a space, "[", the parent folder's name in capitals, "]". The drive of a
// Linux path is its top folder ("/home"); a folder entry ("/x/Briefe/")
// names itself as the parent ("[BRIEFE]").
QString VerzierterName(const QString &eintrag);

// One entry of the file menu's lists 1-3.
struct MenueEintrag
{
    QString beschriftung;  // "3. notiz.rtf"
    QString tag;           // the stored entry (full path)
    bool aktiv = false;    // the file or folder exists
};

// Builds the menu entries of a file list: number, ". ", the name (or its
// decorated form for folders and for names already shown plainly, letter
// case ignored), shortened beyond 50 characters.
QList<MenueEintrag> RecentMenue(const QStringList &eintraege);

// A file's base name for a tab: file name without extension; beyond 20
// characters its first 10, "..." and its last 10.
QString TabName(const QString &pfad);

struct TabEintrag
{
    QString beschriftung;
    QString tag;
    QString tooltip;
};

// The recent-file tab bar of `anzahl` tabs: tabs 1..anzahl-1 show menu entry
// i ("i. " + base name, tag and tooltip = its path; empty without an entry),
// the last tab is "&?" with tag and tooltip "Hilfe".
QList<TabEintrag> RecentTabs(const QList<MenueEintrag> &menue, int anzahl);

// The drop-down under a search field (lists 4-6).
struct DropdownZeile
{
    enum Art { Eintrag, OeffnenListe, Abbrechen };
    QString text;
    Art art = Eintrag;
    bool blau = false;
    bool fett = false;
};
QString DropdownKopf(); // "Suche"
QList<DropdownZeile> DropdownZeilen(int listenNummer, const QStringList &eintraege);

// The short name of a web-list entry (lists 7, 8, 91): the host of a web
// address without "www."; for a local entry the text before its first Tab,
// reduced to the folder's last name (an existing folder) or the file name.
QString WebKurzname(const QString &eintrag);

// The title of a web-list entry: the text after its last Tab ("" without Tab).
QString WebTitel(const QString &eintrag);

// One row of the web page's address list (lists 7, 8 and 91).
struct AdressZeile
{
    QString text;        // "2. example.com = Titel"
    QString adresse;     // entry up to its first Tab
    QString abschnitt;
    QString schluessel;  // "Recent" + number
    QString kurzname;
    QString symbol;      // "OFFEN" (7, 91) or "GEMERKT" (8)
};
QList<AdressZeile> WebAdressZeilen(int listenNummer, const QStringList &eintraege);

// One entry of the web-page menu (list 9).
struct WebMenueEintrag
{
    QString beschriftung; // left and right half joined by a Tab
    QString tag;
    bool sichtbar = true;
};
QList<WebMenueEintrag> WebMenue(const QStringList &eintraege);

// One row of the address drop list on the text page: the recent files,
// then the remembered files (each menu's entries as RecentMenue built them).
struct AdresslistenZeile
{
    QString text;          // the file name
    QString beschriftung;  // the menu caption, shown instead when the name is wider than the list
    QString pfad;          // the "OrdnerDatei" column
    QString symbol;        // "ORDNER" (recent) or "GEMERKT" (remembered); "FRAGE" when missing
};
QList<AdresslistenZeile> AdresslisteTextseite(const QList<MenueEintrag> &zuletzt, const QList<MenueEintrag> &gemerkt);

} // namespace km
