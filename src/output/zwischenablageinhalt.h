#pragma once

// What the clipboard window shows of the clipboard: the picture, the plain
// text and the RTF, as Linux programs offer them (image data, text/plain,
// text/rtf and its aliases), and the texts around them.

#include <QByteArray>
#include <QImage>
#include <QString>

class QMimeData;
class QSize;
class QTime;

namespace km {

struct ZwischenablageInhalt
{
    QImage bild;
    QString text;
    QByteArray rtf;
};

ZwischenablageInhalt ZwischenablageLesen(const QMimeData *daten);

// "Zwischenablage - hh:nn:ss"
QString ZwischenablageTitel(const QTime &zeit);
// "Bild" without a picture, else "Bild  W x H Pixel".
QString ZwischenablageBildText(const QImage &bild);

} // namespace km
