#pragma once

// The Undo page (page 10): the formatted store file between two heading
// blocks, then every plain-text entry of "Recent_Undo" numbered, then the
// count and where the store file lies. Entries from other days than today
// and yesterday are shown one last time and then deleted.

#include <QFont>
#include <QString>

#include <functional>

class QTextDocument;

namespace km {

class Absatzdatei;
class Dialoge;
class SettingsStore;
class Uhr;

class UndoSeite
{
public:
    UndoSeite(SettingsStore &einstellungen, Dialoge &dialoge, const Uhr &uhr, Absatzdatei &datei);

    // The font of the "Undo löschen..." button, in which the page's own
    // lines are written.
    static QFont Schrift();

    struct Rueckmeldung
    {
        std::function<void(const QString &)> beschriftung; // window caption while filling
        std::function<void()> fortschritt;                  // advance the progress display
    };

    struct Ergebnis
    {
        bool abgebrochen = false;   // the question after a broken filling was cancelled: page untouched
        bool dateiGezeigt = false;  // the store file is part of the page
        bool beschriftet = false;   // the window caption was changed (restore it)
        int n = 0;                  // entries shown
        int N = 0;                  // entries listed
        QString fehler;             // error-list message ("" = none)
    };

    // Fills seite (Undo_lesen).
    Ergebnis fuellen(QTextDocument &seite, const Rueckmeldung &r = {}, const QFont &schrift = Schrift());

    // "" for an empty file, "1 KB" below 1000 bytes, else bytes / 1000 as "###,###0" + " KB".
    static QString Groessentext(qint64 bytes);

private:
    SettingsStore &m_einstellungen;
    Dialoge &m_dialoge;
    const Uhr &m_uhr;
    Absatzdatei &m_datei;
};

} // namespace km
