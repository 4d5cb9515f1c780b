// km3 rtf-to-text FILE   - plain text of an RTF document (UTF-8, "\n")
// km3 rtf-normalize IN OUT - reads IN and writes it again with our writer

#include "km3.h"

#include "platform/richtext/rtf.h"

#include <QFile>
#include <QSaveFile>
#include <QTextDocument>

#include <cstdio>

namespace {

// Reads the whole file into daten; on failure puts a German message into fehler and returns false,
// which the callers pass on to km3::fail.
bool lesen(const QString &pfad, QByteArray &daten, QString &fehler)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Datei kann nicht gelesen werden: %1 (%2)").arg(pfad, f.errorString());
        return false;
    }
    daten = f.readAll();
    // readAll can stop early on a read error, so the device error is checked again after it.
    if (f.error() != QFileDevice::NoError) {
        fehler = QStringLiteral("Datei kann nicht gelesen werden: %1 (%2)").arg(pfad, f.errorString());
        return false;
    }
    return true;
}

int rtfZuText(const QStringList &args)
{
    // Exactly one argument, the input file; anything else prints the usage line.
    if (args.size() != 1)
        return km3::usage("rtf-to-text");
    QByteArray daten;
    QString fehler;
    if (!lesen(args.first(), daten, fehler))
        return km3::fail(fehler);
    km::RtfLeseErgebnis erg;
    const QByteArray text = km::RtfZuText(daten, &erg).toUtf8();
    // The input bytes are released once the text exists, so input and output are not both held
    // while writing.
    daten = QByteArray();
    // Flushes the QTextStream before the raw fwrite so earlier buffered output cannot come after
    // the text.
    km3::out().flush();
    if (std::fwrite(text.constData(), 1, size_t(text.size()), stdout) != size_t(text.size()))
        return km3::fail(QStringLiteral("Ausgabe fehlgeschlagen"));
    std::fflush(stdout);
    // The warning goes to stderr only after the text, so stdout holds nothing but the document's
    // text.
    if (!erg.vollstaendig)
        km3::err() << "km3: Warnung: " << erg.warnung << Qt::endl;
    return km3::Ok;
}

int rtfNormalisieren(const QStringList &args)
{
    if (args.size() != 2)
        return km3::usage("rtf-normalize");
    QByteArray daten;
    QString fehler;
    if (!lesen(args.at(0), daten, fehler))
        return km3::fail(fehler);
    QTextDocument doc;
    // An incomplete read still goes on to writing, so OUT gets whatever part was understood,
    // followed by a warning.
    const km::RtfLeseErgebnis erg = km::RtfLesen(daten, doc);
    const QByteArray rtf = km::RtfSchreiben(doc);
    QSaveFile out(args.at(1));
    // OUT is replaced only when opening, the full write and commit all succeed; otherwise the
    // QSaveFile is dropped and OUT is left untouched.
    if (!out.open(QIODevice::WriteOnly) || out.write(rtf) != rtf.size() || !out.commit())
        return km3::fail(QStringLiteral("Datei kann nicht geschrieben werden: %1 (%2)").arg(args.at(1), out.errorString()));
    if (!erg.vollstaendig)
        km3::err() << "km3: Warnung: " << erg.warnung << Qt::endl;
    return km3::Ok;
}

// rtf-to-text runs under a plain QCoreApplication, while rtf-normalize gets a QGuiApplication.
km3::Register regText({"rtf-to-text", "DATEI", "Gibt den reinen Text eines RTF-Dokuments aus (UTF-8)",
                       &rtfZuText, false});
km3::Register regNorm({"rtf-normalize", "EIN AUS", "Liest ein RTF-Dokument und schreibt es neu mit unserem Schreiber",
                       &rtfNormalisieren, true});

} // namespace
