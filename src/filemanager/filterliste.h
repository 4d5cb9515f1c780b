#pragma once

// The filter list beside a pane's filter field: fixed rows, the filter
// memory (navy, bold), the filters used (blue, each once) and the
// "Öffnen-Liste..." rows, with the section each row belongs to.

#include <QList>
#include <QString>

namespace km {

class SettingsStore;

struct Filterzeile
{
    enum Art { Schlicht, Merker, Benutzt, Fett };
    QString text;
    QString abschnitt; // "" for "[Abbrechen]"
    Art art = Schlicht;
};

// The rows in their order; grenze = "RecentAnzahlmax".
QList<Filterzeile> FilterlistenZeilen(const SettingsStore &store, int grenze);
// The list's tag: "@" + text + "@" for every row.
QString FilterlistenTag(const QList<Filterzeile> &zeilen);
// FilterAnwenden stores a filter only when its lower-cased text does not
// occur in that tag.
bool FilterMerkenNoetig(const QString &tag, const QString &filter);

} // namespace km
