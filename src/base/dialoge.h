#pragma once

// Every question, message and file choice goes through Dialoge. The window
// program installs the Qt implementation; tests install ScriptedDialoge,
// which answers from a queue and records every question.

#include <QString>
#include <QStringList>

namespace km {

enum class Antwort { OK, Abbrechen, Ja, Nein, Wiederholen, Ignorieren };
enum class Knoepfe { OK, OKAbbrechen, JaNein, JaNeinAbbrechen, WiederholenAbbrechen };
enum class Symbol { Keins, Frage, Warnung, Information, Fehler };

struct Frage
{
    QString titel;
    QStringList zeilen;            // joined with line breaks
    Knoepfe knoepfe = Knoepfe::OK;
    Symbol symbol = Symbol::Keins;
    int vorgabe = -1;              // index of the preselected button; -1 = the last one
};

struct DateiFrage
{
    QString titel;
    QString ordner;                // start folder or file
    QStringList filter;            // "RTF Text (*.rtf)" ...
    int filterIndex = 0;
    bool speichern = false;        // save dialog instead of open
    mutable int gewaehlterFilter = -1; // out: the filter the user chose (-1 = not reported)
};

class Dialoge
{
public:
    virtual ~Dialoge() = default;
    virtual Antwort frage(const Frage &f) = 0;
    // Returns false when cancelled.
    virtual bool eingabe(const QString &titel, const QString &text, QString &wert) = 0;
    // "" when cancelled.
    virtual QString datei(const DateiFrage &f) = 0;
    virtual QString ordner(const QString &titel, const QString &start) = 0;
};

} // namespace km
