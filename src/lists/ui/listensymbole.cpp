/*
 * Looks up a list row picture by its name in a fixed table and returns the matching standard icon
 * of the application's current style. A name that is not in the table, or a call made before a
 * QApplication exists, gives an empty icon.
 */
#include "lists/ui/listensymbole.h"

#include <QApplication>
#include <QHash>
#include <QStyle>

namespace km {

QIcon ListenSymbol(const QString &name)
{
    // The table is built once, on the first call. Lookup is an exact, case-sensitive match, so
    // "gemerkt" gives an empty icon. Several names share one pixmap, e.g. "GELOESCHT" and
    // "PAPIERKORB" both give the trash icon.
    static const QHash<QString, QStyle::StandardPixmap> bilder = {
        {QStringLiteral("ICONLEDGRUEN"), QStyle::SP_DialogApplyButton},
        {QStringLiteral("GELOESCHT"), QStyle::SP_TrashIcon},
        {QStringLiteral("PAPIERKORB"), QStyle::SP_TrashIcon},
        {QStringLiteral("FRAGEROT"), QStyle::SP_MessageBoxCritical},
        {QStringLiteral("FRAGE"), QStyle::SP_MessageBoxQuestion},
        {QStringLiteral("GEMERKT"), QStyle::SP_DialogYesButton},
        {QStringLiteral("ICONMINUS"), QStyle::SP_TitleBarMinButton},
        {QStringLiteral("UNDORECHTS"), QStyle::SP_ArrowForward},
        {QStringLiteral("GELESEN"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("HAKEN"), QStyle::SP_DialogOkButton},
        {QStringLiteral("RECENT"), QStyle::SP_FileIcon},
        {QStringLiteral("ORDNER"), QStyle::SP_DirIcon},
        {QStringLiteral("OFFEN"), QStyle::SP_DirOpenIcon},
        {QStringLiteral("ICONPFEILRECHTS"), QStyle::SP_ArrowRight},
        {QStringLiteral("ICONPFEILLINKS"), QStyle::SP_ArrowLeft},
        {QStringLiteral("UMBENANNT"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("UNDO"), QStyle::SP_ArrowBack},
        {QStringLiteral("ICONPFEIL-"), QStyle::SP_ArrowDown},
        {QStringLiteral("ICONPFEIL_"), QStyle::SP_ArrowUp},
    };
    const auto it = bilder.constFind(name);
    // QApplication::style() needs a running application, so without one the function returns an
    // empty icon instead.
    if (it == bilder.cend() || !qApp)
        return QIcon();
    // The icon comes from the style in use at call time, so its look follows the platform style.
    return QApplication::style()->standardIcon(it.value());
}

} // namespace km
