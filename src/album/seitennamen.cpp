/*
 * Computes the file names and number widths of generated album and slide-show pages. A slide name
 * is split once by DiaschauNameZerlegen. The start number, the digit count and each page name all
 * come from that split.
 */
#include "album/seitennamen.h"

#include "base/pfade.h"

namespace km {

QString AlbumStandardname()
{
    return QStringLiteral("Albumseite_") + QString::fromLatin1(kProdukt) + QLatin1Char('_');
}

QString AlbumVorschauname()
{
    return QStringLiteral("Album_") + QString::fromLatin1(kProdukt) + QLatin1Char('_');
}

qsizetype AlbumSeitenzahl(qsizetype bilder, int proSeite)
{
    const qsizetype k = qMax(1, proSeite);
    // Ceiling division: 23 pictures at 10 per page give 3 pages; no pictures give 0.
    return bilder <= 0 ? 0 : (bilder + k - 1) / k;
}

int AlbumZiffern(qsizetype zeilen, int proSeite)
{
    // 10000 rows at 10 per page give 1000, which is over 999, so 4 digits.
    return double(zeilen) / double(qMax(1, proSeite)) > 999.0 ? 4 : 3;
}

QString AlbumSeitenname(const QString &basis, qsizetype nummer, int ziffern)
{
    return (basis + QString::number(nummer).rightJustified(ziffern, QLatin1Char('0')) + QStringLiteral(".html")).toLower();
}

DiaschauName DiaschauNameZerlegen(const QString &eingabe)
{
    const QString name = Dateinamenteil(eingabe.trimmed());
    DiaschauName n;
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    QString basis = punkt < 0 ? name : name.left(punkt);
    n.endung = punkt < 0 ? QString() : name.mid(punkt + 1);
    qsizetype i = basis.size();
    // Only ASCII digits count, so digits of other scripts stay in the prefix. For example,
    // "Dia007.htm" gives "Dia", "007" and "htm".
    while (i > 0 && basis.at(i - 1).isDigit() && basis.at(i - 1).unicode() < 0x80)
        --i;
    n.praefix = basis.left(i);
    n.ziffern = basis.mid(i);
    return n;
}

qint64 DiaschauStartnummer(const DiaschauName &name)
{
    bool ok = false;
    // At most the last 15 digits are read, so the value fits in qint64; empty digits fail to parse
    // and give 1.
    const qint64 n = name.ziffern.right(15).toLongLong(&ok);
    return ok ? n : 1;
}

int DiaschauZiffern(const DiaschauName &name, qsizetype anzahl)
{
    const int eingegeben = int(name.ziffern.size());
    const int ausAnzahl = int(QString::number(anzahl).size());
    const int ausSumme = int(QString::number(qint64(anzahl) + DiaschauStartnummer(name)).size());
    // For example, "Dia9" with 95 pictures gives max(1, 2, digits of 104 = 3) = 3.
    return qMax(eingegeben, qMax(ausAnzahl, ausSumme));
}

QString DiaschauSeitenname(const DiaschauName &name, qint64 nummer, int ziffern)
{
    return (name.praefix + QString::number(nummer).rightJustified(ziffern, QLatin1Char('0')) + QLatin1Char('.') + name.endung)
        .toLower();
}

} // namespace km
