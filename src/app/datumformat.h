#pragma once

#include <QDateTime>
#include <QString>

namespace km {

// The date pattern language (tokens d dd ddd dddd m mm mmm mmmm y yy yyyy
// h hh n nn s ss and the rest as described), German names fixed, tokens
// case-insensitive, "quoted text" copied, every other character kept.
QString DatumFormat(const QDateTime &zeit, const QString &muster);

// Number patterns "##,0", "#,###", "#,###0", "###,###0", "0000", "0.0":
// German grouping "." and decimal ",", rounding half away from zero.
QString ZahlFormat(double wert, const QString &muster);

// Seconds as "hh:nn:ss"; beyond a day: total hours + ":nn:ss" + " >" + days + "Tag"/"Tage".
QString DauerText(qint64 sekunden, const QString &format = QStringLiteral("hh:nn:ss"));

// Round half to even, as the old platform's integer conversion did.
qint64 GanzzahlGerundet(double wert);

} // namespace km
