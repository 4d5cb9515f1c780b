/*
 * Turns text, relative paths and absolute paths into escaped values for a generated page.
 */
#include "album/seitenverweise.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace km {

QString HtmlText(const QString &text)
{
    return text.toHtmlEscaped();
}

QString RelativerVerweis(const QString &relativerPfad)
{
    // Qt percent-encodes the UTF-8 bytes and keeps the unreserved characters; "/" is added to that
    // set so folder separators stay.
    return QString::fromLatin1(QUrl::toPercentEncoding(relativerPfad, QByteArrayLiteral("/")));
}

QString DateiVerweis(const QString &pfad)
{
    // The address is also HTML-escaped because it goes into an attribute.
    return QUrl::fromLocalFile(pfad).toString(QUrl::FullyEncoded).toHtmlEscaped();
}

QString OrdnerMitSchraegstrich(const QString &ordner)
{
    return ordner.isEmpty() || ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
}

QString VerweisVonOrdner(const QString &seitenOrdner, const QString &pfad)
{
    // For example, "/a/seiten" and "/a/bilder/x y.jpg" give "../bilder/x%20y.jpg".
    return RelativerVerweis(QDir(seitenOrdner).relativeFilePath(pfad));
}

} // namespace km
