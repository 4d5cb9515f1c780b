/*
 * Rewrites a slide page's HTML for showing inside the builder and names its preview file. Both
 * rewrites first turn "Refresh" into "DeaktiviertRefresh" so the timed forwarding stops.
 * DiaseiteStilllegen also disables every link, while DiaseitenVorschau keeps the links and makes
 * relative ones absolute.
 */
#include "album/diavorschau.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace km {

QString DiaseiteStilllegen(QString text)
{
    text.replace(QStringLiteral("Refresh"), QStringLiteral("DeaktiviertRefresh"));
    text.replace(QStringLiteral("href="), QStringLiteral("title="));
    return text;
}

QString DiaseitenVorschau(QString text, const QString &albumOrdner)
{
    text.replace(QStringLiteral("Refresh"), QStringLiteral("DeaktiviertRefresh"));
    static const QRegularExpression wert(QStringLiteral("\\b(href|src)=\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    // The trailing "/" makes the folder the base directory; without it, resolving would replace
    // the folder's last segment.
    const QUrl basis = QUrl::fromLocalFile(QDir::cleanPath(albumOrdner) + QLatin1Char('/'));
    QString aus;
    aus.reserve(text.size() + 256);
    qsizetype bis = 0;
    auto it = wert.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString v = m.captured(2);
        // Empty values, "#" fragments and values with a scheme such as "http:" are left as
        // written.
        if (v.isEmpty() || v.startsWith(QLatin1Char('#')) || schema.match(v).hasMatch())
            continue;
        aus += QStringView(text).mid(bis, m.capturedStart(2) - bis);
        aus += basis.resolved(QUrl(v)).toString(QUrl::FullyEncoded).toHtmlEscaped();
        bis = m.capturedEnd(2);
    }
    aus += QStringView(text).mid(bis);
    return aus;
}

QString DiaseitenVorschauPfad(const QString &tempOrdner)
{
    // No separator is added, so tempOrdner must already end in "/".
    return tempOrdner + QStringLiteral("~vorschau.htm");
}

} // namespace km
