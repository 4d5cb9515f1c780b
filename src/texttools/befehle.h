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
// What the paste controller registers: the word "Einfuegen", the control's
// own paste "Einfügen        Strg+V" after the copy entry, then the rows above.
QList<Befehl> EinfuegefilterBefehle();
// What the insert-text controller registers: the rows its keys and panel
// buttons run and its entries under "Einstellungen" and "&Ansicht". The
// insert-text menu itself is rebuilt from the settings (EinfuegeMenue).
QList<Befehl> EinfuegetexteBefehle();

// Title of the messages of a paste command: product name, " - ", caption.
QString einfuegeTitel(const QString &beschriftung);
// "Einfügen als Nur-Text" without a focused control: "Ohne Auswahl?", "",
// "Tipp: In ein Textfeld klicken." (information).
QStringList ohneAuswahlZeilen();

} // namespace km
