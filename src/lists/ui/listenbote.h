#pragma once

// The news that a stored list was rewritten by the open-list dialog (or
// another editor of lists): every window that shows that list re-reads it
// (the file menu's lists 1-3 and the file tabs, the search drop-downs of
// lists 4-6, the insert-text menu). One instance per program.

#include <QObject>

namespace km {

class ListenBote : public QObject
{
    Q_OBJECT
public:
    static ListenBote &instanz();

    // Announces the section that was written.
    void melden(const QString &abschnitt) { emit geaendert(abschnitt); }

signals:
    void geaendert(const QString &abschnitt);

private:
    ListenBote() = default;
};

} // namespace km
