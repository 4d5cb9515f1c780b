#pragma once

// A slide-show list over a temporary folder of generated pictures, standing
// in for the album window's file list.

#include "album/ui/dialiste.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

namespace km::test {

class DiaListeAttrappe : public DiaListe
{
public:
    QTemporaryDir dir;
    QStringList namen;
    int zeile = 0;
    QList<int> gesetzt; // every row the window selected

    // `anzahl` pictures "bild001.png" ... in different colours.
    explicit DiaListeAttrappe(int anzahl = 3)
    {
        for (int i = 1; i <= anzahl; ++i) {
            const QString name = QStringLiteral("bild%1.png").arg(i, 3, 10, QLatin1Char('0'));
            if (i <= 12) {
                QImage b(160, 120, QImage::Format_RGB32);
                b.fill(QColor::fromHsv((i * 47) % 360, 200, 220));
                b.save(dir.filePath(name));
            }
            namen << name;
        }
    }
    // A file that is no picture.
    void textDatei(const QString &name)
    {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write("kein Bild");
        namen << name;
    }

    QString ordner() const override { return dir.path() + QLatin1Char('/'); }
    int anzahl() const override { return int(namen.size()); }
    int aktuelleZeile() const override { return zeile; }
    void setAktuelleZeile(int z) override
    {
        zeile = z;
        gesetzt << z;
    }
    QString name(int z) const override { return namen.value(z); }
};

} // namespace km::test
