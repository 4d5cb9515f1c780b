#pragma once

// The shared colour choice for the windows: the names window or the
// desktop's colour dialog (see accessories/farbwahl.h).

#include <QString>

#include <optional>

class QWidget;

namespace km {

class Dialoge;
class SettingsStore;

// The desktop's colour dialog at `start` with `titel`; nullopt when cancelled.
std::optional<qint64> FarbdialogZeigen(QWidget *eltern, qint64 start, const QString &titel);

// The colour choice: with `fragen` first "Farbnamen" or "Farbskala". The
// names window opens modally over `hauptfenster`. The new colour number,
// nullopt when nothing changed or the user cancelled.
std::optional<qint64> FarbeWaehlen(QWidget *hauptfenster, Dialoge &dialoge, SettingsStore &store, qint64 aktuell,
                                   bool fragen);

} // namespace km
