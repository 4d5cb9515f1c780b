#include "album/seitendatei.h"

#include "base/cp1252.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace km {

namespace {

void zeichenAnhaengen(QByteArray &out, char32_t z)
{
    if (z < 0x80) {
        out += char(z);
        return;
    }
    QByteArray eins;
    const QChar c(char16_t(z <= 0xFFFF ? z : 0));
    if (z <= 0xFFFF && Cp1252Kodieren(QStringView(&c, 1), eins)) {
        out += eins;
        return;
    }
    out += "&#" + QByteArray::number(quint32(z)) + ';';
}

} // namespace

QByteArray SeitenBytes(QStringView text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') && (i == 0 || text.at(i - 1) != QLatin1Char('\r'))) {
            out += "\r\n";
            continue;
        }
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out += char(u);
            continue;
        }
        char32_t z = u;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            z = QChar::surrogateToUcs4(c, text.at(i + 1));
            ++i;
        }
        zeichenAnhaengen(out, z);
    }
    return out;
}

bool SeiteSchreiben(const QString &pfad, const QByteArray &bytes, QString *fehler)
{
    const QString ordner = QFileInfo(pfad).absolutePath();
    if (!QDir().mkpath(ordner)) {
        if (fehler)
            *fehler = QStringLiteral("Ordner kann nicht angelegt werden: ") + ordner;
        return false;
    }
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size() || !datei.commit()) {
        if (fehler)
            *fehler = datei.errorString() + QStringLiteral(", Speichern ") + pfad;
        return false;
    }
    return true;
}

} // namespace km
