#pragma once

// The ten switch sounds: names, numbers and the synthesiser that renders
// each one as a short WAV clip in memory. Playing them is the window side's
// business (platform/klang); it plays only while "Schaltertöne" is 1.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace km {

class SettingsStore;

// The names in number order: 1 "abgebrochen" ... 10 "speichernhoch".
const QStringList &SchaltertonNamen();
// Name for a name or number text ("3" -> "blubb"); anything else -> "abgebrochen".
QString SchaltertonName(const QString &nameOderNummer);
// 1..10 for a name or number text; anything else -> 1.
int SchaltertonNummer(const QString &nameOderNummer);

// The clip for a name or number as a RIFF/WAVE file: 16-bit PCM, mono,
// 22050 Hz, shorter than 0.4 s. The same argument gives the same bytes.
QByteArray SchaltertonWav(const QString &nameOderNummer);

// Setting "Schaltertöne" is 1 (default 1).
bool SchaltertoeneAn(const SettingsStore &store);

} // namespace km
