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

// Stored date-times that only this program reads back: ISO 8601
// ("2006-01-10T14:05:09").
QString ZeitSpeichertext(const QDateTime &zeit);
// Reads ISO 8601 and "dd.mm.yyyy[ hh:nn[:ss]]" (a leading weekday word is
// skipped). An invalid QDateTime when the text is not a date.
QDateTime ZeitLesen(const QString &text);
// Both moments lie in the same ISO calendar week (false if one is invalid).
bool GleicheKalenderwoche(const QDateTime &a, const QDateTime &b);

} // namespace km
