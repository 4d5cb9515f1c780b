#pragma once

// The "i/ö" button of many windows: a left click shows the properties of
// the current file (DateiEigenschaften), a right click offers the open-with
// chooser (OeffnenMitAuswahl). `pfad` gives the file at the moment of the
// click; an empty path does nothing.

#include <QString>

#include <functional>

class QWidget;

namespace km {

class Shell;

void IoKnopfVerbinden(QWidget *knopf, Shell &shell, std::function<QString()> pfad);

} // namespace km
