/*
 * Hashes a file with SHA-256 and decides from that hash whether a downloaded package stays or is
 * removed.
 */
#include "accessories/updatepaket.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace km {

QString DateiSha256(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f))
        return QString();
    return QString::fromLatin1(h.result().toHex());
}

Paketpruefung UpdatePaketPruefen(const QString &pfad, const QString &pruefsumme)
{
    const QFileInfo fi(pfad);
    // A dangling symbolic link counts as present, so it is removed rather than reported missing.
    if (!fi.exists() && !fi.isSymLink())
        return Paketpruefung::Fehlt;
    // Kept only for a regular non-link file whose hash equals a non-empty checksum, ignoring case;
    // a directory or link goes to removal.
    if (fi.isFile() && !fi.isSymLink() && !pruefsumme.isEmpty()
        && DateiSha256(pfad).compare(pruefsumme, Qt::CaseInsensitive) == 0)
        return Paketpruefung::Stimmt;
    return QFile::remove(pfad) ? Paketpruefung::Geloescht : Paketpruefung::NichtGeloescht;
}

} // namespace km
