// km3 rtf-info FILE - what an RTF document holds, one "key: value" line each

#include "km3.h"

#include "platform/richtext/rtf.h"
#include "platform/richtext/rtfzaehlung.h"

#include <QFile>
#include <QTextDocument>

namespace {

// Parses the file into a QTextDocument, counts its parts with RtfZaehlen and prints one "name:
// number" line per count to stdout.
int rtfInfo(const QStringList &args)
{
    if (args.size() != 1)
        return km3::usage("rtf-info");
    QFile f(args.first());
    if (!f.open(QIODevice::ReadOnly))
        return km3::fail(QStringLiteral("Datei kann nicht gelesen werden: %1 (%2)").arg(args.first(), f.errorString()));
    const QByteArray daten = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return km3::fail(QStringLiteral("Datei kann nicht gelesen werden: %1 (%2)").arg(args.first(), f.errorString()));
    QTextDocument doc;
    const km::RtfLeseErgebnis erg = km::RtfLesen(daten, doc);
    // Input the reader does not recognise as RTF is a failure, unlike an incomplete read, which is
    // only a warning.
    if (!erg.istRtf)
        return km3::fail(QStringLiteral("Keine RTF-Datei: %1").arg(args.first()));
    const km::RtfZaehlung z = km::RtfZaehlen(doc);
    QTextStream &o = km3::out();
    // Prints one line in the form name, colon, value, e.g. "Tabellen: 2".
    const auto zeile = [&o](const QString &name, int wert) { o << name << QStringLiteral(": ") << wert << '\n'; };
    zeile(QStringLiteral("Absätze"), z.absaetze);
    zeile(QStringLiteral("Tabellen"), z.tabellen);
    zeile(QStringLiteral("Zeilen"), z.zeilen);
    zeile(QStringLiteral("Zellen"), z.zellen);
    // One line per list kind found, the kind appended to the name, so the number of these lines
    // varies with the document.
    for (const auto &[art, n] : z.listenAbsaetze)
        zeile(QStringLiteral("Listenabsätze ") + art, n);
    zeile(QStringLiteral("Bilder"), z.bilder);
    // The hidden-section count comes from the reader's result, not from the counted document.
    zeile(QStringLiteral("Verborgene Abschnitte"), erg.verborgen);
    // stdout is flushed first so the counts are complete before any warning appears on stderr.
    o.flush();
    if (!erg.vollstaendig)
        km3::err() << "km3: Warnung: " << erg.warnung << Qt::endl;
    return km3::Ok;
}

km3::Register regInfo({"rtf-info", "DATEI", "Zählt Absätze, Tabellen, Zeilen, Zellen, Listen, Bilder und verborgenen Text eines RTF-Dokuments",
                       &rtfInfo, true});

} // namespace
