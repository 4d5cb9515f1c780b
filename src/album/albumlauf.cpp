#include "album/albumlauf.h"

#include "accessories/farbtabelle.h"
#include "album/seitendatei.h"
#include "album/seitenfrage.h"
#include "album/seitennamen.h"
#include "album/seitenverweise.h"
#include "base/dialoge.h"
#include "base/pfade.h"
#include "base/uhr.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace km {

namespace {

// A preview goes into the per-user work folder unless told otherwise.
QString seitenOrdner(const AlbumAuftrag &a)
{
    if (!a.seitenOrdner.isEmpty())
        return OrdnerMitSchraegstrich(a.seitenOrdner);
    return a.vorschau ? TempOrdner() : OrdnerMitSchraegstrich(a.ordner);
}

QString basisName(const AlbumAuftrag &a)
{
    return a.basis.isEmpty() ? AlbumVorschauname() : a.basis;
}

qsizetype genommen(const AlbumAuftrag &a)
{
    if (!a.nurMarkierte)
        return a.zeilen.size();
    return std::count_if(a.zeilen.cbegin(), a.zeilen.cend(), [](const Bildzeile &z) { return z.markiert; });
}

} // namespace

QString AlbumZufallsfarbe()
{
    QRandomGenerator *z = QRandomGenerator::global();
    const quint32 rot = z->bounded(1u, 256u), gruen = z->bounded(1u, 256u), blau = z->bounded(1u, 256u);
    return QString::number(rot + 256u * gruen + 65536u * blau, 16).toUpper();
}

QStringList AlbumSeitendateien(const AlbumAuftrag &auftrag)
{
    const int k = qMax(1, auftrag.einstellungen.proSeite);
    const qsizetype seiten = AlbumSeitenzahl(genommen(auftrag), k);
    const int ziffern = AlbumZiffern(auftrag.zeilen.size(), k);
    const QString ordner = seitenOrdner(auftrag);
    const QString basis = basisName(auftrag);
    QStringList pfade;
    pfade.reserve(seiten);
    for (qsizetype n = 1; n <= seiten; ++n)
        pfade << ordner + AlbumSeitenname(basis, n, ziffern);
    return pfade;
}

AlbumErgebnis speichernunterAlbumDia(const AlbumAuftrag &auftrag, Dialoge &dialoge, const Uhr &uhr, const Seitenablauf &ablauf)
{
    AlbumErgebnis e;
    if (auftrag.ordner.isEmpty() && !auftrag.vorschau)
        return e;
    const QDateTime zeit = uhr.jetzt();
    const int k = qMax(1, auftrag.einstellungen.proSeite);
    const AlbumRahmen rahmen = AlbumRahmenLesen(auftrag.einstellungen.rahmen);
    const QString ordner = OrdnerMitSchraegstrich(auftrag.ordner);
    const QString zielOrdner = seitenOrdner(auftrag);
    const bool gleicherOrdner = QFileInfo(ordner).absoluteFilePath() == QFileInfo(zielOrdner).absoluteFilePath();

    AlbumSeitenRahmen r;
    r.hintergrund = WertZuCode(auftrag.einstellungen.hintergrund);
    r.basis = basisName(auftrag);
    r.ziffern = AlbumZiffern(auftrag.zeilen.size(), k);
    r.zufallsfarbe = auftrag.zufallsfarbe.isEmpty() ? AlbumZufallsfarbe() : auftrag.zufallsfarbe;
    r.zeit = zeit;

    const qsizetype bilder = genommen(auftrag);
    const QStringList seiten = AlbumSeitendateien(auftrag);
    e.seiten = seiten.size();
    if (bilder == 0) {
        dialoge.frage(SeitenFrage({QStringLiteral("Leer oder keine Auswahl"), QString(),
                               QStringLiteral("Ordner oder Filter ändern oder Dateien markieren.")},
                              Knoepfe::OK, Symbol::Information));
        return e;
    }

    QStringList index;
    for (qsizetype n = 1; n <= seiten.size(); ++n) {
        const QString &pfad = seiten.at(n - 1);
        index << AlbumIndexzeile(auftrag.vorschau ? DateiVerweis(pfad) : RelativerVerweis(Dateinamenteil(pfad)), n);
    }
    index << QStringLiteral("-");
    r.index = index.join(QStringLiteral("\r\n"));

    if (auftrag.vorschau) {
        AlbumVorschaukopf kopf = auftrag.kopf;
        kopf.bilder = bilder;
        kopf.ordner = ordner;
        kopf.proSeite = k;
        kopf.rahmenBreite = rahmen.breite;
        kopf.rahmenHoehe = rahmen.hoehe;
        r.kopf = AlbumVorschaukopfText(kopf, r.zufallsfarbe, zeit);
        r.titel = QString::fromLatin1(kProdukt) + QStringLiteral(" - Album");
    } else {
        r.kopf = QStringLiteral("<p>");
        r.titel = auftrag.titel;
        qsizetype vorhanden = 0;
        for (const QString &pfad : seiten)
            if (QFileInfo::exists(pfad))
                ++vorhanden;
        if (vorhanden > 0) {
            const Antwort a = dialoge.frage(SeitenFrage(
                {seiten.last(), QString(), QString::number(vorhanden) + QStringLiteral(" von ") + QString::number(seiten.size())
                     + QStringLiteral(" vorhanden"),
                 QString(),
                 QStringLiteral("Der Dateiname ist im Ordner schon vorhanden. Tipp: Zuerst den Eingabe-Name ändern oder Dateien "
                                "löschen, umbenennen..."),
                 QString(), QString(), QStringLiteral("Überschreiben?")},
                Knoepfe::OKAbbrechen, Symbol::Frage));
            if (a != Antwort::OK) {
                e.abgebrochen = true;
                return e;
            }
        }
    }

    QString bildzeilen;
    qsizetype aufSeite = 0, gezaehlt = 0, seite = 0;
    const qsizetype zeilen = auftrag.zeilen.size();
    bool fehler = false;
    for (qsizetype i = 0; i < zeilen; ++i) {
        if (ablauf.fortschritt && (i + 1) % 100 == 0)
            ablauf.fortschritt(int(100 * (i + 1) / zeilen));
        if (ablauf.weiter && !ablauf.weiter()) {
            e.abgebrochen = true;
            break;
        }
        const Bildzeile &z = auftrag.zeilen.at(i);
        if (auftrag.nurMarkierte && !z.markiert)
            continue;
        const QString pfad = ordner + z.name;
        const QString verweis = auftrag.vorschau ? DateiVerweis(pfad)
                                : gleicherOrdner ? RelativerVerweis(z.name)
                                                 : VerweisVonOrdner(zielOrdner, pfad);
        bildzeilen += AlbumBildzeile(verweis, z.name, rahmen.attribute) + QStringLiteral("\r\n");
        ++aufSeite;
        ++gezaehlt;
        if (aufSeite < k && gezaehlt < bilder)
            continue;
        const QString &ziel = seiten.at(seite);
        ++seite;
        QString grund;
        if (SeiteSchreiben(ziel, SeitenBytes(AlbumSeite(r, seite, bildzeilen)), &grund)) {
            ++e.geschrieben;
            if (seite == 1)
                e.ersteSeite = ziel;
        } else if (!fehler) {
            fehler = true;
            e.fehler = grund;
        }
        bildzeilen.clear();
        aufSeite = 0;
    }
    if (fehler && !auftrag.vorschau)
        dialoge.frage(SeitenFrage({QStringLiteral("Fehler. Die Datei ist noch in einem anderen Programm geöffnet?"),
                               QStringLiteral("(Schließen und danach neuen Versuch starten.)")},
                              Knoepfe::OK, Symbol::Information));
    return e;
}

} // namespace km
