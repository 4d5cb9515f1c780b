// km3 print FILE --pdf OUT.pdf [--at YYYY-MM-DDTHH:MM:SS] - prints a document
// to PDF as the window's "Drucken..." does (margins, footer, page numbers)

#include "km3.h"

#include "output/drucken.h"
#include "platform/richtext/rtf.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace {

// Reads an RTF file into a QTextDocument, lays it out onto A4 pages through DokumentDrucken, and
// commits the PDF only if at least one page came out.
int drucken(const QStringList &args)
{
    QString datei, pdf, zeitText;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--pdf") && i + 1 < args.size())
            pdf = args.at(++i);
        else if (a == QLatin1String("--at") && i + 1 < args.size())
            zeitText = args.at(++i);
        else if (a.startsWith(QLatin1String("--")) || !datei.isEmpty())
            return km3::usage("print");
        else
            datei = a;
    }
    if (datei.isEmpty() || pdf.isEmpty())
        return km3::usage("print");
    // Without --at the current time is used; a fixed --at makes the time passed to DokumentDrucken
    // the same on every run.
    QDateTime zeit = QDateTime::currentDateTime();
    if (!zeitText.isEmpty()) {
        // fromString gives an invalid QDateTime for text not in ISO form, which is rejected on the
        // next line.
        zeit = QDateTime::fromString(zeitText, Qt::ISODate);
        if (!zeit.isValid())
            return km3::fail(QStringLiteral("Keine gültige Zeit: %1 (erwartet JJJJ-MM-TTTHH:MM:SS)").arg(zeitText));
    }
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return km3::fail(QStringLiteral("Datei kann nicht gelesen werden: %1 (%2)").arg(datei, f.errorString()));
    const QByteArray daten = f.readAll();
    QTextDocument doc;
    const km::RtfLeseErgebnis erg = km::RtfLesen(daten, doc);
    // An incomplete read is only a warning; whatever was read is still printed.
    if (!erg.vollstaendig)
        km3::err() << "km3: Warnung: " << erg.warnung << Qt::endl;

    // The PDF appears only when it is complete.
    QSaveFile aus(pdf);
    if (!aus.open(QIODevice::WriteOnly))
        return km3::fail(QStringLiteral("PDF kann nicht geschrieben werden: %1 (%2)").arg(pdf, aus.errorString()));
    int seiten = 0;
    {
        // schreiber lives in its own block so it is destroyed before aus.commit(), letting all its
        // output reach the save file first.
        QPdfWriter schreiber(&aus);
        schreiber.setResolution(1200);
        // The page layout has zero margins, so the margins, footer and page numbers come from
        // DokumentDrucken alone.
        schreiber.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        schreiber.setTitle(QFileInfo(datei).fileName());
        schreiber.setCreator(QStringLiteral("Kritzmappe3"));
        seiten = km::DokumentDrucken(doc, schreiber, zeit).seiten;
    }
    // Zero pages counts as failure; without commit the QSaveFile is discarded and an existing file
    // at pdf stays as it was.
    if (seiten == 0 || !aus.commit())
        return km3::fail(QStringLiteral("PDF kann nicht geschrieben werden: %1").arg(pdf));
    // Picks the German singular for exactly one page, e.g. "1 Seite", and the plural otherwise,
    // e.g. "3 Seiten".
    km3::out() << seiten << (seiten == 1 ? " Seite" : " Seiten") << Qt::endl;
    return km3::Ok;
}

km3::Register regPrint({"print", "DATEI --pdf AUS.pdf [--at JJJJ-MM-TTTHH:MM:SS]",
                        "Druckt ein Dokument in eine PDF-Datei wie \"Drucken...\" im Fenster (Ränder, Fußzeile, Seitenzahlen)",
                        &drucken, true});

} // namespace
