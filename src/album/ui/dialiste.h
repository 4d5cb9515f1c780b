#pragma once

#include <QString>

namespace km {

// The album window's file list as the slide-show window sees it. The slide
// show works directly on that list and its selected row: moving in one
// window moves in the other.
class DiaListe
{
public:
    virtual ~DiaListe() = default;

    // The album folder (with a trailing slash).
    virtual QString ordner() const = 0;
    virtual int anzahl() const = 0;
    // The selected row, -1 without one.
    virtual int aktuelleZeile() const = 0;
    virtual void setAktuelleZeile(int zeile) = 0;
    // The file name shown in a row (without folder).
    virtual QString name(int zeile) const = 0;
};

} // namespace km
