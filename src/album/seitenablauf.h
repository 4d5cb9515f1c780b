#pragma once

// What the album and slide-show runs get from their window: the rows of the
// file list and the two hooks of a long loop.

#include <QList>
#include <QString>

#include <functional>

namespace km {

// One row of the file list, in display order.
struct Bildzeile
{
    QString name;          // file name as listed (real letter case)
    qint64 groesse = 0;    // bytes
    bool markiert = false; // counts in selection mode
};

struct Seitenablauf
{
    // Percent shown by the progress indicator (may be empty).
    std::function<void(int)> fortschritt;
    // The abort check, once per row: false stops the loop (the window asks
    // its "Weiter?" question inside). Empty: never stops.
    std::function<bool()> weiter;
};

} // namespace km
