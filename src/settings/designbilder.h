#pragma once

// The pictures of the window designs, drawn in code: backgrounds and
// separator lines of the picture designs, the picture buttons, LEDs and
// arrows. The same name always gives the same picture.

#include <QImage>
#include <QRegion>
#include <QString>

namespace km {

// By name: key + "HINTERGRUND" / "LINIE" (GRAU, GELB, ROSA, BLAUHELL,
// JEANS, HOLZHELL, HOLZRAHMEN, TAPETEBLAU, TAPETETON, BUNT, ALUMINIUM),
// button key (GRAU, GELB, HOLZRAHMEN) + "SPEICHERN-", "SPEICHERN_",
// "ORDNER-", "ORDNER_", "ENDE-", "ENDE_"; "GELBTEXT", "LEDGRUEN", "LEDROT",
// "PFEIL-", "PFEIL_", "ICONPFEILMINI-", "ICONPFEILMINI_". A null image for
// any other name.
QImage DesignBild(const QString &name);

// The shape of a picture: every pixel that differs from the colour of its
// top-left pixel (scanned row by row into runs).
QRegion BildRegion(const QImage &bild);

} // namespace km
