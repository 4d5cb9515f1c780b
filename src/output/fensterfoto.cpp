/*
 * Supplies the question asked before a window photo. It also writes the captured picture as a BMP
 * file under a fresh temporary name in a given folder and returns the path or an error.
 */
#include "output/fensterfoto.h"

#include <QDir>
#include <QImage>
#include <QTemporaryFile>

namespace km {

Frage FotoFrage()
{
    Frage f;
    f.titel = QStringLiteral("Kritzmappe3 - Foto vom Fenster");
    f.zeilen = {QStringLiteral("Das Programm-Fenster fotografieren?"), QString(),
                QStringLiteral("Tipp: Das Foto-Bild aus der Zwischenablage irgendwo einfügen. Vorgang evtl. wiederholen.")};
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    f.vorgabe = 1;
    return f;
}

Ergebnis<QString> FotoSpeichern(const QImage &bild, const QString &ordner)
{
    if (bild.isNull())
        return Fehler{0, QStringLiteral("Kein Bild in der Zwischenablage.")};
    if (!QDir().mkpath(ordner))
        return Fehler{0, QStringLiteral("Ordner nicht angelegt: ") + ordner};
    QTemporaryFile datei(QDir(ordner).filePath(QStringLiteral("tmpXXXXXX.bmp")));
    // The file must outlive the QTemporaryFile object so that the returned path can be opened
    // afterwards, which is also why a failed save has to remove it by hand.
    datei.setAutoRemove(false);
    if (!datei.open())
        return Fehler{0, QStringLiteral("Datei nicht angelegt: ") + datei.errorString()};
    if (!bild.save(&datei, "BMP")) {
        datei.remove();
        return Fehler{0, QStringLiteral("Bild nicht gespeichert: ") + datei.fileName()};
    }
    return datei.fileName();
}

} // namespace km
