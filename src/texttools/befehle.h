#pragma once

// Rows of the command table for the paste commands of the edit menu: the
// plain-text paste (Ctrl+T), the filtered pastes 1-3, "Einfügen 4 ohne
// <HTML-Tags>" and the two filter settings entries. The window adds them to
// its table (after "Einfügen        Strg+V") and sets their handlers to the
// operations named in `slot`; the caption of "E&infügen 1" is refreshed
// when the menu opens (einfuegen1Beschriftung), the settings entries read
// filterEinstellungBeschriftung(1/2).

#include "app/befehlstabelle.h"

#include <QList>

namespace km {

QList<Befehl> EinfuegeBefehle();

// Title of the messages of a paste command: product name, " - ", caption.
QString einfuegeTitel(const QString &beschriftung);
// "Einfügen als Nur-Text" without a focused control: "Ohne Auswahl?", "",
// "Tipp: In ein Textfeld klicken." (information).
QStringList ohneAuswahlZeilen();

} // namespace km
