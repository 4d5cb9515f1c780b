#pragma once

// What the tests of the paragraph undo store share: a fixed Wednesday, and
// one set of stores per test (settings, clock, store file) in a folder of
// its own.

#include "base/uhr.h"
#include "documents/absatzdatei.h"
#include "settings/settingsstore.h"

#include <QStringList>

namespace kmtest {

// 2009-03-04 was a Wednesday ("Mi").
inline const QDateTime kMittwoch(QDate(2009, 3, 4), QTime(17, 5, 9));
inline const QString kUndoListe = QStringLiteral("Recent_Undo");

struct UndoStores
{
    km::SettingsStore einstellungen;
    km::TestUhr uhr{kMittwoch};
    km::Absatzdatei datei;
    UndoStores(const QString &ordner, int n, km::Dateisystem &fs = km::EchtesDateisystem())
        : einstellungen(ordner + QStringLiteral("/e%1.sqlite").arg(n)),
          datei(km::Absatzdatei::Pfad(ordner + QStringLiteral("/work%1").arg(n)), fs)
    {
    }
    // Keys of "Recent_Undo" in their order.
    QStringList schluessel() const
    {
        QStringList l;
        for (const auto &p : einstellungen.list(kUndoListe))
            l << p.first;
        return l;
    }
};

} // namespace kmtest
