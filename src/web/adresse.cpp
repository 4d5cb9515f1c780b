/*
 * Turns address-line texts into the parts the UI needs: a local path from a "file:" or escaped
 * address, the host, the cache file and fetch address of the site icon, and the key part drawn
 * highlighted. All are pure string functions except where a QFileInfo check decides between file,
 * folder and other. Web functions refuse anything but http(s) by returning "".
 */
#include "web/adresse.h"

#include "base/pfade.h"

#include <QFileInfo>
#include <QStringList>

namespace km {

namespace {

bool istHttp(const QString &adresse)
{
    return adresse.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
           || adresse.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

} // namespace

QString OhneDateiVorsatz(QString text)
{
    // The cheap contains check skips both replacements for texts without "file:".
    if (text.contains(QLatin1String("file:"), Qt::CaseInsensitive)) {
        text.replace(QLatin1String("file:///"), QLatin1String("/"), Qt::CaseInsensitive);
        text.replace(QLatin1String("file://"), QString(), Qt::CaseInsensitive);
    }
    return text;
}

QString ProzentDekodieren(const QString &text)
{
    static const struct {
        const char *code;
        const char16_t *zeichen;
    } kCodes[] = {
        {"%20", u" "}, {"%23", u"#"}, {"%E4", u"ä"}, {"%C4", u"Ä"}, {"%FC", u"ü"},
        {"%DC", u"Ü"}, {"%F6", u"ö"}, {"%D6", u"Ö"}, {"%DF", u"ß"},
    };
    // Codes outside the table stay as they are in the result.
    QString s = text;
    for (const auto &c : kCodes)
        s.replace(QLatin1String(c.code), QString::fromUtf16(c.zeichen));
    return s;
}

QString DateiAusWebadresse(const QString &text)
{
    QString pfad = text;
    if (pfad.contains(QLatin1Char('%')))
        pfad = ProzentDekodieren(pfad);
    // "file:///home/x" keeps its leading "/": the path stays absolute.
    pfad = OhneDateiVorsatz(pfad);
    const QFileInfo fi(pfad);
    if (fi.isFile())
        return pfad;
    if (fi.isDir())
        return pfad.endsWith(QLatin1Char('/')) ? pfad : pfad + QLatin1Char('/');
    // A text naming neither file nor folder falls back to the folder part from Ordnerteil, if that
    // exists as a folder; otherwise QFileInfo makes it absolute against the working directory.
    const QString ordner = Ordnerteil(pfad);
    if (!ordner.isEmpty() && QFileInfo(ordner).isDir())
        return ordner;
    return fi.absoluteFilePath();
}

QString Adresshost(const QString &adresse)
{
    for (const QString &teil : adresse.split(QLatin1Char('/')))
        if (!teil.isEmpty() && teil.contains(QLatin1Char('.')))
            return teil;
    return QString();
}

QString SeitenSymbolDatei(const QString &cacheOrdner, const QString &adresse)
{
    if (!istHttp(adresse))
        return QString();
    QString host = Adresshost(adresse);
    if (host.contains(QLatin1String("www."), Qt::CaseInsensitive)) {
        host = host.toLower();
        host.remove(QLatin1String("www."));
    }
    // A host is a name, never a path: nothing that leaves the cache folder.
    if (host.isEmpty() || host.contains(QLatin1Char('\\')) || host.startsWith(QLatin1Char('.')))
        return QString();
    QString ordner = cacheOrdner;
    if (!ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');
    return ordner + host + QStringLiteral("_favicon.ico");
}

QString SeitenSymbolAdresse(const QString &adresse)
{
    if (!istHttp(adresse))
        return QString();
    const qsizetype punkt = adresse.indexOf(QLatin1Char('.'));
    if (punkt < 0)
        return QString();
    const qsizetype strich = adresse.indexOf(QLatin1Char('/'), punkt);
    QString u = strich < 0 ? adresse : adresse.left(strich + 1);
    if (!u.endsWith(QLatin1Char('/')))
        u += QLatin1Char('/');
    return u + QStringLiteral("favicon.ico");
}

QString AdressSchluesselteil(const QString &zeile, bool webseite)
{
    if (zeile.isEmpty())
        return QString();
    if (webseite) {
        if (IstLokalerPfad(zeile)) {
            QString pfad = zeile;
            // Trailing slashes go before the folder check, but a lone "/" is kept.
            while (pfad.size() > 1 && pfad.endsWith(QLatin1Char('/')))
                pfad.chop(1);
            if (QFileInfo(pfad).isDir())
                return Dateinamenteil(pfad);
            for (const QString &teil : zeile.split(QLatin1Char('/')))
                if (teil.contains(QLatin1Char('.')))
                    return teil;
            return QString();
        }
        if (zeile.contains(QLatin1String("file:"), Qt::CaseInsensitive))
            return Dateinamenteil(OhneDateiVorsatz(ProzentDekodieren(zeile)));
        return Adresshost(zeile);
    }
    const QString name = Dateinamenteil(zeile);
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    // The extension is what follows the last ".": a name "a.b.txt" yields "a.b"; a name without
    // "." is returned whole.
    return punkt < 0 ? name : name.left(punkt);
}

} // namespace km
