/*
 * Supplies the helper program's candidate names and its menu caption.
 */
#include "filemanager/hilfsprogrammab.h"

namespace km {

QStringList StandardHilfsprogrammKandidaten()
{
    return {QStringLiteral("gnome-screenshot"), QStringLiteral("spectacle"), QStringLiteral("flameshot"),
            QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"),     QStringLiteral("kate"),
            QStringLiteral("mousepad"),          QStringLiteral("kolourpaint"), QStringLiteral("gimp")};
}

QString HilfsprogrammBeschriftung(const QString &beschriftung, const QString &dateiname)
{
    const QString alt = QStringLiteral("Hilfsprogramm:");
    // An empty file name, or a caption without "Hilfsprogramm:", is returned unchanged.
    if (dateiname.isEmpty() || !beschriftung.contains(alt))
        return beschriftung;
    QString b = beschriftung;
    // The replacement works on a copy and changes every occurrence.
    return b.replace(alt, QStringLiteral("Hilfsprogramm > ") + dateiname);
}

} // namespace km
