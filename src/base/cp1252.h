#pragma once

// Windows-1252, the encoding of text files from the older platform. The five
// bytes the code page leaves unassigned keep their C1 code, so every byte
// sequence decodes and encodes back unchanged.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace km {

bool IstUtf8(QByteArrayView bytes);
QString Cp1252Dekodieren(QByteArrayView bytes);
// False (out undefined) when the text holds a character the code page lacks.
bool Cp1252Kodieren(QStringView text, QByteArray &out);

} // namespace km
