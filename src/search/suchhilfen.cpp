/*
 * Converts between raw file-name bytes and display text for the index list, and builds the texts
 * and questions around that list. IndexPfadText scans the bytes with utf8Laenge and turns each
 * byte that starts no valid sequence into one lone low surrogate. IndexPfadBytes reverses that,
 * and IndexPfadUrl builds its address from the result. The other functions read the index file's
 * metadata through QFileInfo or fill Frage records with fixed texts.
 */
#include "search/suchhilfen.h"

#include "base/datumformat.h"
#include "base/uhr.h"

#include <QDir>
#include <QFileInfo>

namespace km {

namespace {
// Length of the valid UTF-8 sequence at p (1..4), 0 when none starts there.
int utf8Laenge(const unsigned char *p, qsizetype rest)
{
    const unsigned char b = p[0];
    if (b < 0x80)
        return 1;
    int n = 0;
    char32_t min = 0;
    char32_t c = 0;
    if ((b & 0xE0) == 0xC0) {
        n = 2, min = 0x80, c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3, min = 0x800, c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4, min = 0x10000, c = b & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input is invalid, so its lead byte is escaped; the
    // continuation bytes after it then fail as lead bytes and are escaped one by one.
    if (rest < n)
        return 0;
    for (int i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (p[i] & 0x3F);
    }
    // Overlong forms, values above U+10FFFF and surrogates are rejected, so valid input never
    // decodes to U+D800..U+DFFF; example: C0 80 gives c = 0, below min 0x80, and yields 0.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return n;
}

// Only bytes 0x80..0xFF are ever escaped, because utf8Laenge accepts every byte below 0x80; so
// this range holds every escape.
bool istFluchtzeichen(char16_t c)
{
    return c >= 0xDC80 && c <= 0xDCFF;
}
} // namespace

QString IndexPfadText(QByteArrayView bytes)
{
    const auto *d = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    QString text;
    qsizetype gut = 0; // start of the valid run not yet taken
    qsizetype i = 0;
    // Valid runs are not copied byte by byte: gut marks where the current run began, and the run
    // is decoded in one call when an invalid byte ends it.
    while (i < n) {
        const int l = utf8Laenge(d + i, n - i);
        if (l > 0) {
            i += l;
            continue;
        }
        // text stays null until the first escape, which lets all-valid input return a single
        // fromUtf8 of the whole buffer.
        if (text.isNull())
            text.reserve(n);
        text += QString::fromUtf8(bytes.sliced(gut, i - gut));
        // Example: bytes 61 FF 62 give "a", U+DCFF, "b", since 0xDC00 + 0xFF = 0xDCFF.
        text += QChar(char16_t(0xDC00 + d[i]));
        gut = ++i;
    }
    if (text.isNull())
        return QString::fromUtf8(bytes);
    text += QString::fromUtf8(bytes.sliced(gut));
    return text;
}

QByteArray IndexPfadBytes(const QString &pfad)
{
    QByteArray aus;
    aus.reserve(pfad.size() * 3 / 2);
    qsizetype gut = 0;
    const qsizetype n = pfad.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = pfad.at(i).unicode();
        // An escaped byte is a lone low surrogate: not after a high one.
        if (!istFluchtzeichen(c) || (i > 0 && QChar::isHighSurrogate(pfad.at(i - 1).unicode())))
            continue;
        aus += QStringView(pfad).mid(gut, i - gut).toUtf8();
        // Subtracting 0xDC00 restores the byte, e.g. U+DCFF gives 0xFF; the text before it is
        // encoded as UTF-8 in one piece.
        aus += char(c - 0xDC00);
        gut = i + 1;
    }
    aus += QStringView(pfad).mid(gut).toUtf8();
    return aus;
}

QUrl IndexPfadUrl(const QString &pfad)
{
    // toPercentEncoding keeps '/' and unreserved characters and escapes every other byte, so raw
    // non-UTF-8 bytes survive in the address.
    return QUrl::fromEncoded(QByteArrayLiteral("file://") + IndexPfadBytes(pfad).toPercentEncoding("/"),
                             QUrl::StrictMode);
}

QString OrdnerlisteZu(const QString &indexDatei)
{
    return QFileInfo(indexDatei).absoluteDir().filePath(QLatin1String(kOrdnerlisteName));
}

QString Indexlistezeitdifferenz(const QString &indexDatei, const Uhr &uhr)
{
    const QFileInfo info(indexDatei);
    if (!info.exists())
        return QStringLiteral("Fehlt noch");
    const QDateTime t = info.lastModified();
    const QDateTime jetzt = uhr.jetzt();
    const qint64 s = t.secsTo(jetzt);
    // Wall-clock differences, as a calendar counts them.
    const qint64 tage = t.date().daysTo(jetzt.date());
    const qint64 stunden = tage * 24 + (jetzt.time().hour() - t.time().hour());
    const qint64 minuten = stunden * 60 + (jetzt.time().minute() - t.time().minute());
    // The unit is chosen from the exact seconds s, but the number shown is the calendar
    // difference: modified 23:50, now 00:10 the next day gives s = 1200, so the minute branch,
    // with minuten = (1 * 24 + (0 - 23)) * 60 + (10 - 50) = 20.
    if (s >= 86400)
        return QString::number(tage) + QStringLiteral(" Tage");
    if (s >= 3600)
        return QString::number(stunden) + QStringLiteral(" St.");
    if (s >= 60)
        return QString::number(minuten) + QStringLiteral(" Min.");
    return QString::number(s) + QStringLiteral(" Sek.");
}

QString IndexGroesseText(qint64 bytes)
{
    if (bytes <= 0)
        return QString();
    if (bytes < 1000)
        return QStringLiteral("1 KB");
    return ZahlFormat(double(bytes) / 1000.0, QStringLiteral("###,###0")) + QStringLiteral(" KB");
}

QString IndexStatusText(const QString &indexDatei)
{
    const QFileInfo info(indexDatei);
    if (!info.exists())
        return QString();
    return DatumFormat(info.lastModified(), QStringLiteral("ddd dd.mm.yyyy hh:nn:ss")) + QStringLiteral(", ")
        + IndexGroesseText(info.size()) + QStringLiteral(", ") + indexDatei;
}

Frage IndexFehltFrage(const QString &indexDatei)
{
    Frage f;
    f.zeilen = {indexDatei, QString(),
                QStringLiteral("Liste (noch) nicht gefunden. Die Index-Liste als Vorlage zur Suche aktualisieren?")};
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    f.vorgabe = 2;
    return f;
}

Frage IndexNichtVorhandenMeldung(const QString &indexDatei)
{
    Frage f;
    f.zeilen = {QStringLiteral("Datei im Verzeichnis (noch) nicht vorhanden. Abbruch."), indexDatei};
    f.knoepfe = Knoepfe::OK;
    f.symbol = Symbol::Information;
    return f;
}

Frage ZuKurzFrage()
{
    Frage f;
    f.zeilen = {QStringLiteral("Mindestens 3 Zeichen eingeben."), QString(),
                QStringLiteral("(Beispiel: /home/*Filter*.* oder *.txt)"), QString(),
                QStringLiteral("Große Liste = langsam. Weiter?")};
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Information;
    f.vorgabe = 1;
    return f;
}

} // namespace km
