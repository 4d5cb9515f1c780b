#pragma once

// The album settings the page writer reads (section "Optionen"): pictures
// per page, the frame of the pictures and the background colour, and what
// the writer makes of them.

#include <QString>

namespace km {

class SettingsStore;

inline constexpr int kBilderProSeiteVorgabe = 30;

struct AlbumEinstellungen
{
    int proSeite = kBilderProSeiteVorgabe;   // "AlbumbilderproSeite", always at least 1
    QString rahmen = QStringLiteral("120x90"); // "AlbumrahmenHxB": "x", "FxF" or width "x" height
    qint64 hintergrund = 16777215;             // "Albumhintergrundfarbe", platform colour value
};

AlbumEinstellungen AlbumEinstellungenLesen(const SettingsStore &store);

// Pictures per page from a stored or typed text: a value below 1 (or no
// number at all) reads as the default 30.
int BilderProSeite(const QString &text);

// The frame split for the pages: width and height as text ("" and "" for
// "x", "F" and "F" for "FxF") and the picture attributes
// " border=1 vspace=5 hspace=5" + width and height part.
struct AlbumRahmen
{
    QString breite;
    QString hoehe;
    QString attribute;
};
// A value that is none of "x", "FxF" (any case) or two whole numbers
// joined by "x" reads as the default "120x90".
AlbumRahmen AlbumRahmenLesen(const QString &wert);

} // namespace km
