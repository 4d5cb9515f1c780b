#pragma once

// Version numbers as the maker's update page writes them, and the
// difference value that says how far apart two versions are.

#include <QString>

namespace km {

struct Versionsnummer
{
    qint64 major = 0;
    qint64 minor = 0;
    qint64 revision = 0; // a fourth part is added to the revision

    // major + "." + minor + "." + revision, each a whole number.
    QString text() const;
};

// Blanks removed, split at "."; each part read like a leading decimal number
// (leading blanks and line breaks skipped, the rest ignored, none = 0).
// Parts are capped at nine digits.
Versionsnummer VersionZerlegen(const QString &text);

// The difference value of a newer version against an older one:
// F x (100 x major difference + 10 x minor difference) + revision difference,
// where F = 10 to the power of the number of digits of `fBasis`' revision.
// Saturates instead of overflowing.
qint64 VersionsDifferenz(const Versionsnummer &neuer, const Versionsnummer &aelter, const Versionsnummer &fBasis);
inline qint64 VersionsDifferenz(const Versionsnummer &neuer, const Versionsnummer &aelter)
{
    return VersionsDifferenz(neuer, aelter, neuer);
}

} // namespace km
