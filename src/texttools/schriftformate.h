#pragma once

// Character formats of a selection: the bold/italic/underline/strike
// toggles, capitals and small letters, the format copy ("LabelSchriftkopie")
// and its insertion, giving a selection the format of its first or last
// character, the standard colour and the two fonts of the settings.
// Everything works on a QTextCursor over the control's document (its
// selection is the range), so that the control's undo takes each command
// as one step.

#include "base/dialoge.h"
#include "texttools/einfuegetexte.h"

#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <QVariant>

#include <optional>

class QTextCursor;

namespace km {

class SettingsStore;

enum class Schriftschalter { Fett, Kursiv, Unterstrichen, Durchgestrichen };

// The state a toggle sets: off when the whole selection has it, on when it
// is off or mixed. Without a selection: the opposite of the caret format.
bool SchalterNeu(Schriftschalter s, const QTextCursor &auswahl);

// Capitals / small letters for the selected text, run by run (each keeps
// its format); the selection covers the new text afterwards. false when
// nothing changed.
bool SchreibweiseAendern(QTextCursor &auswahl, bool gross);

// Only the properties the font commands carry: face name, size, bold,
// italic, underline, strike-through and colour.
QTextCharFormat SchriftEigenschaften(const QTextCharFormat &f);

// The format in force at the end of the selection (the caret's without one).
QTextCharFormat FormatAmEnde(const QTextCursor &auswahl);
// The stored form of a copied format: a one-letter RTF document ("a").
QString FormatKopie(const QTextCharFormat &f);
// The format of a stored copy; nullopt for an empty or unreadable one.
std::optional<QTextCharFormat> FormatAusKopie(const QString &rtf);

// "Format links< / rechts>": the selection takes the font properties of its
// first (or last) character. false when the selection's RTF stayed the same
// (or there is no such character).
bool FormatAnpassen(QTextCursor &auswahl, bool erstesZeichen);

// "Standard-Farbe einfügen" (F11): the colour the selection gets. A colour
// other than k is remembered in `gemerkt` and k comes; k itself gives the
// remembered colour back; mixed colours (a null value) get k.
QColor StandardfarbeSchritt(const QVariant &auswahlFarbe, const QColor &k, QColor &gemerkt);

// The standard font (standard = true) or the insert-and-quote font as a
// character format, from its keys in "Optionen".
QTextCharFormat SchriftAusEinstellungen(const SettingsStore &store, bool standard);
QTextCharFormat SchriftFormat(const Schrift &s);

// Messages.
Frage KeineAenderungFrage();
// "Ohne Auswahl?" ... "(Hinweis: In ein Textfeld klicken und Text markieren.)".
Frage OhneAuswahlFrage();
// The font format dialog without a rich-text area.
Frage BitteTextfeldFrage();
// "Ja = Farbe aus Farbskala wählen" / "Nein = Farbe mit Namen wählen".
Frage StandardfarbeEinstellungFrage();
// "Schriftformat in der Markierung": Ja = first character, Nein = last.
Frage FormatAnpassenFrage();
// "&Alles markieren" without a named text area.
Frage AllesMarkierenFrage();

} // namespace km
