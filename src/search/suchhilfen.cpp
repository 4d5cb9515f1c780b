#include "search/suchhilfen.h"

#include "base/datumformat.h"
#include "base/uhr.h"

#include <QDir>
#include <QFileInfo>

namespace km {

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
