#pragma once

// The shared colour choice: every window that lets the user pick a colour
// calls it. It offers the colour names window or the desktop's colour
// dialog and gives the new colour, or nothing when the user kept the old
// one or cancelled.

#include "base/dialoge.h"

#include <QString>

#include <functional>
#include <optional>

namespace km {

class SettingsStore;

// The desktop's colour dialog: start colour and title -> the chosen colour
// number, nullopt when cancelled.
using Farbdialog = std::function<std::optional<qint64>(qint64 start, const QString &titel)>;

// Title of the colour dialog everywhere: "Andere Farbe wählen...".
QString FarbdialogTitel();

// "Ja = Farbnamen", two line breaks, "Nein = Farbskala"; Ja/Nein/Abbrechen.
Frage FarbwahlFrage();

struct Farbwahl
{
    Dialoge &dialoge;
    SettingsStore &store;
    Farbdialog farbdialog;
    // Shows the colour names window modally over the main window; it reads
    // and writes "Recent_FarbenNamen".
    std::function<void()> namenfenster;
};

// With `fragen`, asks first: Abbrechen gives nullopt, Nein opens the colour
// dialog at `aktuell` and gives its choice. Ja, or no question, stores
// `aktuell` under "Recent_FarbenNamen", shows the names window and gives
// the colour stored there afterwards if it differs from `aktuell`.
std::optional<qint64> Farbauswahl(const Farbwahl &w, qint64 aktuell, bool fragen);

} // namespace km
