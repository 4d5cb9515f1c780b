/*
 * Checks the "Abbrechen" target and words the result as an information box with one OK button. The
 * box shows the input in its relative and absolute form. It then says whether the file exists,
 * whether its folder exists and whether it lies on a different file system from the album.
 */
#include "album/diazielpruefung.h"

#include "album/diaziel.h"
#include "album/seitenfrage.h"
#include "base/pfade.h"

#include <QFileInfo>

namespace km {

bool DiaZielGefunden(const QString &eingabe, const QString &albumOrdner)
{
    // A web address counts as found without any network check.
    return DiaZielIstWebadresse(eingabe) || QFileInfo(DiaZielAbsolut(eingabe, albumOrdner)).isFile();
}

Frage DiaZielPruefung(const QString &eingabe, const QString &albumOrdner)
{
    const QString absolut = DiaZielAbsolut(eingabe, albumOrdner);
    const bool web = DiaZielIstWebadresse(eingabe);
    QString ergebnis = DiaZielGefunden(eingabe, albumOrdner)
                           ? QStringLiteral(" = Datei gefunden")
                           : QStringLiteral(" = Datei nicht gefunden. Ordner oder Eingabe überprüfen!");
    // The folder warning goes in front of the file result, on the same line as the absolute call.
    if (!web && !QFileInfo(Ordnerteil(absolut)).isDir())
        ergebnis.prepend(QStringLiteral("Ordner nicht gefunden!"));
    QStringList z = {QStringLiteral("Ausgangs-Ordner: ") + albumOrdner, QString(),
                     QStringLiteral("Eingabe:  ''") + eingabe + QStringLiteral("''"), QString(),
                     QStringLiteral("Aufruf relativ mit  ''") + DiaZielRelativ(eingabe, albumOrdner) + QStringLiteral("''"), QString(),
                     QStringLiteral("Aufruf absolut mit  ''") + absolut + QStringLiteral("''") + ergebnis};
    // Web addresses have no drive, so the file system comparison is skipped for them.
    if (!web) {
        const QString ziel = DiaLaufwerk(absolut), album = DiaLaufwerk(albumOrdner);
        if (ziel != album)
            z << QString() << QStringLiteral(" Unterschiedliche Laufwerke") + ziel + QStringLiteral(" -> ") + album;
    }
    return SeitenFrage(z, Knoepfe::OK, Symbol::Information,
                       QString::fromLatin1(kProdukt) + QStringLiteral(" - Weiterleitung prüfen."));
}

} // namespace km
