#pragma once

// The view of a file list (Dateiliste) as the file manager's panes and the
// album window show it: one row per file with its size dot, whole rows
// marked, several at once, nothing edited in place.

class QTreeView;
class QWidget;

namespace km {

class Dateiliste;

// A view over `modell` (which gets the row pictures), named `name`.
QTreeView *DateilistenAnsicht(Dateiliste *modell, const char *name, QWidget *eltern);

} // namespace km
