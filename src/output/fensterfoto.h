#pragma once

// The window photo: the question before it and the picture file it leaves
// in the work folder (a fresh name of the usual random form + ".bmp").

#include "base/dialoge.h"
#include "base/fehler.h"

#include <QString>

class QImage;

namespace km {

// "Das Programm-Fenster fotografieren?" (OK/Abbrechen, Abbrechen preselected).
Frage FotoFrage();

// Writes `bild` as a bitmap under a fresh name in `ordner`; the path.
Ergebnis<QString> FotoSpeichern(const QImage &bild, const QString &ordner);

} // namespace km
