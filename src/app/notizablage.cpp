/*
 * Picks where the scratch pad is written from two pieces of state. m_geladen records whether the
 * stored file belongs to the pad. m_ersatz holds a replacement name once one has been fixed, and
 * geladen clears it again.
 */
#include "app/notizablage.h"

#include "base/datumformat.h"
#include "base/pfade.h"

#include <QFileInfo>

namespace km {

void Notizablage::geladen()
{
    m_geladen = true;
    m_ersatz.clear();
}

void Notizablage::ladefehler(const QDateTime &zeit)
{
    m_geladen = false;
    // Only the first failure names the replacement file, so later failures keep writing to that
    // same file.
    if (m_ersatz.isEmpty())
        m_ersatz = ersatzName(m_datei, zeit);
}

QString Notizablage::ziel(bool notizLeer, bool dateiVorhanden, const QDateTime &jetzt)
{
    if (m_datei.isEmpty() || (notizLeer && !m_geladen))
        return QString();
    if (!m_ersatz.isEmpty())
        return m_ersatz;
    if (m_geladen)
        return m_datei;
    // With no stored file on disk nothing can be lost, so writing it makes the file the pad's.
    if (!dateiVorhanden) {
        m_geladen = true;
        return m_datei;
    }
    // Text in a pad that never showed the stored file.
    m_ersatz = ersatzName(m_datei, jetzt);
    return m_ersatz;
}

QString Notizablage::ersatzName(const QString &datei, const QDateTime &zeit)
{
    return Ordnerteil(datei) + QFileInfo(datei).completeBaseName() + QStringLiteral("_Ersatz ")
        + DatumFormat(zeit, QStringLiteral("yyyy-mm-dd hh.nn.ss")) + QStringLiteral(".rtf");
}

} // namespace km
