#pragma once

// The copier settings file: the file manager's six list sections written
// to "Kritzmappe3-DIRizadedu_Einstellungen.txt" in the program folder, read
// back, or reset. Lines are "section TAB key TAB value TAB"; a tab, line
// break or NUL inside a field is written as its control picture (U+2409,
// U+240A, U+240D, U+2400) so that no value can start a line of its own,
// and read back as the character.

#include "base/dialoge.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace km {

class SettingsStore;
class Uhr;

struct Einstellungszeile
{
    QString abschnitt;
    QString schluessel;
    QString wert;
    bool operator==(const Einstellungszeile &) const = default;
};

// The sections in the order the file writes them.
const QStringList &KopiererAbschnitte();
// The default file: program folder + "Kritzmappe3-DIRizadedu_Einstellungen.txt".
QString KopiererEinstellungenPfad();

// The header line for a moment.
QString KopiererKopfzeile(const QDateTime &zeit);
// Gathering: every stored key with a non-empty name of the six sections.
QList<Einstellungszeile> KopiererSammeln(const SettingsStore &store);
// The file's bytes: header, the lines, one empty line; UTF-8, CR LF.
QByteArray KopiererDateiText(const QString &kopf, const QList<Einstellungszeile> &zeilen);
// Parses a file (UTF-8, or Windows-1252 when not valid UTF-8): lines
// without TAB, repeated lines (ignoring case) and lines whose first three
// fields are not all filled are skipped; for a section containing
// "Recent_Web" a fourth field is joined to the value with a TAB.
QList<Einstellungszeile> KopiererDateiLesen(const QByteArray &daten);

// KopiererEinstellungenDatei (path, mode) with its questions.
class KopiererEinstellungen
{
public:
    KopiererEinstellungen(Dialoge &dialoge, const Uhr &uhr, SettingsStore &store)
        : m_dialoge(dialoge), m_uhr(uhr), m_store(store) {}

    // Opens a file in the text program ("Notepad").
    std::function<void(const QString &)> imTextprogramm;

    // Mode 1: the number of values stored (-1 when ended without reading).
    int lesen(const QString &pfad = QString());
    // Mode 2: true when the file was written.
    bool schreiben(const QString &pfad = QString());
    // Mode 3: true when the sections were reset.
    bool zuruecksetzen(const QString &pfad = QString());

private:
    bool dateiSchreiben(const QString &pfad, QString &sicherung, QString &fehler);

    Dialoge &m_dialoge;
    const Uhr &m_uhr;
    SettingsStore &m_store;
};

} // namespace km
