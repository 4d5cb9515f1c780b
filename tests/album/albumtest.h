#pragma once

// What the album tests share: the fixed time of the pages and reading a
// written page back.

#include "base/textformat.h"

#include <QDateTime>
#include <QFile>
#include <QString>

namespace km::test {

inline const QDateTime kSeitenzeit(QDate(2026, 12, 14), QTime(9, 5, 7));

// The page as text (Windows-1252), "<fehlt>" when it cannot be read.
inline QString seiteLesen(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<fehlt>");
    return Cp1252Dekodieren(f.readAll());
}

// Expected text written with "\n" as the pages write it.
inline QString crlf(QString text)
{
    return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

} // namespace km::test
