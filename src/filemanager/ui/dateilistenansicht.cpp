/*
 * Creates the tree view for a file list model. The model receives the row pictures before it is
 * attached, and it is reparented to the view, so Qt deletes it together with the view.
 */
#include "filemanager/ui/dateilistenansicht.h"

#include "filemanager/dateiliste.h"
#include "filemanager/ui/dateisymbole.h"

#include <QTreeView>

namespace km {

QTreeView *DateilistenAnsicht(Dateiliste *modell, const char *name, QWidget *eltern)
{
    auto *v = new QTreeView(eltern);
    v->setObjectName(QString::fromLatin1(name));
    modell->setParent(v);
    modell->setSymbole(&DateiSymbol);
    v->setModel(modell);
    v->setRootIsDecorated(false);
    v->setUniformRowHeights(true);
    v->setSelectionMode(QAbstractItemView::ExtendedSelection);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setAllColumnsShowFocus(true);
    return v;
}

} // namespace km
