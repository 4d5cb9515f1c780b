#pragma once

// Bytes of a text file from outside: UTF-8 when they are valid UTF-8 (a
// leading BOM is dropped), otherwise Windows-1252.

#include <QByteArray>
#include <QString>

namespace km {

QString textAusBytes(const QByteArray &bytes, bool *warUtf8 = nullptr);

} // namespace km
