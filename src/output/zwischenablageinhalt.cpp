#include "output/zwischenablageinhalt.h"

#include <QMimeData>
#include <QStringList>
#include <QTime>

namespace km {

namespace {

// The names programs give RTF on the clipboard.
const char *const kRtfTypen[] = {"text/rtf", "text/richtext", "application/rtf", "application/x-rtf"};

// Picture formats in the order of the window: the last one offered wins
// (a bitmap, a device-independent bitmap, a metafile - here PNG, BMP, SVG).
const char *const kBildTypen[] = {"image/png", "image/bmp", "image/x-bmp", "image/jpeg", "image/gif"};

} // namespace

ZwischenablageInhalt ZwischenablageLesen(const QMimeData *daten)
{
    ZwischenablageInhalt z;
    if (!daten)
        return z;
    if (daten->hasImage())
        z.bild = qvariant_cast<QImage>(daten->imageData());
    for (const char *typ : kBildTypen) {
        const QString t = QString::fromLatin1(typ);
        if (daten->hasFormat(t)) {
            QImage b;
            if (b.loadFromData(daten->data(t)))
                z.bild = b;
        }
    }
    if (daten->hasText())
        z.text = daten->text();
    for (const char *typ : kRtfTypen) {
        const QString t = QString::fromLatin1(typ);
        if (daten->hasFormat(t)) {
            z.rtf = daten->data(t);
            break;
        }
    }
    return z;
}

QString ZwischenablageTitel(const QTime &zeit)
{
    return QStringLiteral("Zwischenablage - ") + zeit.toString(QStringLiteral("hh:mm:ss"));
}

QString ZwischenablageBildText(const QImage &bild)
{
    if (bild.isNull())
        return QStringLiteral("Bild");
    return QStringLiteral("Bild  %1 x %2 Pixel").arg(bild.width()).arg(bild.height());
}

} // namespace km
