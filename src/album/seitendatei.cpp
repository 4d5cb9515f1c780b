/*
 * Encodes a page's text as Windows-1252 bytes with CR LF line ends, then writes those bytes into
 * place through a temporary file. SeitenBytes passes ASCII straight through and combines surrogate
 * pairs. Every other character goes to zeichenAnhaengen, which writes the code page byte or a
 * decimal character reference.
 */
#include "album/seitendatei.h"

#include "base/textformat.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace km {

namespace {

void zeichenAnhaengen(QByteArray &out, char32_t z)
{
    // Characters beyond the BMP cannot be in the code page; U+1F600, for example, becomes
    // "&#128512;".
    const int b = z <= 0xFFFF ? Cp1252Byte(char16_t(z)) : -1;
    if (b >= 0)
        out += char(b);
    else
        out += "&#" + QByteArray::number(quint32(z)) + ';';
}

} // namespace

QByteArray SeitenBytes(QStringView text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A "\n" already preceded by "\r" falls through to the ASCII branch, so CR LF input is not
        // doubled.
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
    const auto fehlschlag = [&](const QString &grund) {
        if (fehler)
            *fehler = grund + QStringLiteral(", Speichern ") + pfad;
        return false;
    };
    const QFileInfo ziel(pfad);
    const QString ordner = ziel.absolutePath();
    if (!QDir().mkpath(ordner))
        return fehlschlag(QStringLiteral("Ordner kann nicht angelegt werden"));
    // A finished temporary file beside the page, renamed over it: a reader
    // sees the old page or the new one, never a part. No sync to the disk
    // per page (it costs milliseconds each; the pages can be made again).
    QTemporaryFile neu(ordner + QStringLiteral("/.~") + ziel.fileName() + QStringLiteral(".XXXXXX"));
    if (!neu.open())
        return fehlschlag(neu.errorString());
    // A short write or failed flush returns early; the QTemporaryFile destructor then removes the
    // temporary file and the page stays untouched.
    if (neu.write(bytes) != bytes.size() || !neu.flush())
        return fehlschlag(neu.errorString());
    // A new page gets read and write for the owner and read for group and others.
    neu.setPermissions(ziel.exists() ? QFile::permissions(pfad)
                                     : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // The file is closed before the rename so that all written data is in it under its temporary
    // name.
    neu.close();
    // On POSIX systems, ::rename replaces an existing page in one step.
    if (::rename(QFile::encodeName(neu.fileName()).constData(), QFile::encodeName(ziel.absoluteFilePath()).constData()) != 0)
        return fehlschlag(QString::fromLocal8Bit(std::strerror(errno)));
    // After the rename the temporary name no longer exists, so auto-removal is turned off and the
    // destructor does not try to delete it.
    neu.setAutoRemove(false);
    return true;
}

} // namespace km
