#pragma once

// What the search window decides and shows around the result list: the
// index label and its question, the path line questions, the highlighting
// of the search words, the column layout of each view, the template list of
// search texts, the tree of searched folders, and the other questions and
// information boxes. The window only builds widgets from these.

#include "base/dialoge.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace km {

class SettingsStore;
class Uhr;

inline constexpr const char *kLetzteEingabeSchluessel = "SucheOrdnerDateienLetzteEingabe";

// The window caption: application name + " - Ordner-Datei-Suche".
QString OrdnersucheTitel();
// The preview page of the search window in a work folder (with trailing "/").
QString SuchVorschauSeitenPfad(const QString &tempOrdner);

// ---- index label ------------------------------------------------------------

// "Indexliste erstellt " + time "ddd dd.mm.yyyy hh:mm:ss" + " (-" + age + ") Aktualisieren?"
QString IndexLabelText(const QString &indexDatei, const Uhr &uhr);
// Red when the index list is more than 30 days old.
bool IndexLabelRot(const QString &indexDatei, const Uhr &uhr);
// The question of a click on the index label: Ja = standard scope, Nein =
// all media, Abbrechen = nothing.
Frage IndexLabelFrage(const QString &indexDatei, const Uhr &uhr);
// Caption of "Indexliste öffnen..." when its menu opens: the text up to
// "..." + "..." + ten blanks + "Datei: " + size + " " + time + " (-" + age + ")".
QString IndexOeffnenBeschriftung(const QString &basis, const QString &indexDatei, const Uhr &uhr);

// ---- path line -------------------------------------------------------------

// The words of the search text (separated by "*" or blanks), empty ones left out.
QStringList Suchwoerter(const QString &suchtext);
struct Textbereich
{
    int anfang = 0;
    int laenge = 0;
    bool operator==(const Textbereich &o) const = default;
};
// Every occurrence (ignoring case) of every word in `text`, in the order
// found word by word.
QList<Textbereich> Hervorhebungen(const QString &text, const QString &suchtext);

// PfadKopieren: a path that names nothing gives this information box ...
Frage PfadKeinZielMeldung(const QString &pfad);
// ... otherwise this question (OK puts the path on the clipboard).
Frage PfadKopierenFrage(const QString &pfad);

// ---- views ------------------------------------------------------------------

// The column layout of a view (1..7) for a list W twips wide: widths in
// twips of the eleven columns, the header of column 11 with its icon, and
// the column the view sorts by (0 = none).
struct Spaltenbild
{
    std::array<int, 11> breiten{};
    QString mehrKopf;   // "mehr" / "weniger" ("" = keep)
    QString mehrSymbol; // "PFEILRECHTS" / "PFEILLINKS" ("" = keep)
    int sortierSpalte = 0;
};
Spaltenbild ErgebnisSpaltenBild(int ansicht, int breiteTwips);

// ---- template list -----------------------------------------------------------

struct Vorlagenzeile
{
    enum class Art { Abbrechen, Vorlage, Verlauf, OeffnenListe };
    QString text;
    Art art = Art::Vorlage;
    bool fett = false;       // the current search text; the last "[Abbrechen]"
    bool dunkelblau = false; // remembered search texts
};
// "[Abbrechen]", the fixed templates, the documents folder + "   (Privat)",
// the remembered search texts except "Recent00" that are not among them,
// "Öffnen-Liste..." and "[Abbrechen]" (bold).
QList<Vorlagenzeile> VorlagenZeilen(const SettingsStore &store, const QString &suchtext, const QString &dokumente);
// The text a row puts into the search field: before "(" without trailing blanks.
QString VorlagenText(const QString &zeile);

// ---- tree of searched folders -----------------------------------------------------

struct Baumknoten
{
    QString text;
    int ebene = 0; // 0 root "Arbeitsplatz", 1 a walk root, 2 a folder below it
};
struct Suchordnerbaum
{
    enum class Zustand { Fehlt, Leer, Da };
    Zustand zustand = Zustand::Fehlt;
    QList<Baumknoten> knoten; // without the root
};
// Reads the folder list: a walk root ("/" or a mounted root) is a node under
// the root; a folder one level below the last walk root a node under it.
Suchordnerbaum SuchordnerbaumLesen(const QString &ordnerliste);
Frage OrdnerlisteFehltMeldung(const QString &ordnerliste);

// ---- other questions ------------------------------------------------------------

// Status bar panel 1: the folder of the index list, "Ordner extern öffnen?".
Frage StatusOrdnerFrage(const QString &indexDatei);
// Panels 2 and 3: "Systemsteuerung öffnen? (Zeit, Uhr...)".
Frage SystemsteuerungFrage();
// Menu "&Ordner" item 6: Ja = `programme`, Nein = `alternativ`.
Frage ProgrammeOrdnerFrage(const QString &programme, const QString &alternativ);
// The lines of "&?" > "Info".
QStringList InfoZeilen(const QString &programmPfad, const QString &version, const QDateTime &dateidatum,
                       qint64 groesse, qint64 laufzeitSekunden);
// The preview's "Datei nicht gefunden." box.
Frage DateiNichtGefundenMeldung(const QString &pfad);

} // namespace km
