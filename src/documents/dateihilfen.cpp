/*
 * Path and file helpers for loading and saving documents. Extension tests decide between RTF and
 * plain text, and size and date texts read a file's entry through the Dateisystem passed in. Other
 * helpers find special folders and make names for new, moved-out and preview files. The DateiFrage
 * builders describe open and save dialogs, with filter lists formatted by DialogFilter;
 * SpeichernUnterName turns the chosen filter index back into an extension. Nothing is stored
 * between calls: NeuerDokumentname carries its counter through the caller's variable.
 */
#include "documents/dateihilfen.h"

#include "base/datumformat.h"
#include "base/pfade.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace km {

// Looks only at the file-name part, so a dot in a folder name is ignored. "a.tar.gz" gives "gz",
// and a name without a dot gives an empty string.
QString Dateiendung(const QString &pfad)
{
    const QString name = Dateinamenteil(pfad);
    const int punkt = name.lastIndexOf(QLatin1Char('.'));
    return punkt < 0 ? QString() : name.mid(punkt + 1);
}

// Only ".rtf" loads as RTF; a name without an extension loads as plain text but saves as RTF.
bool AlsRtfLaden(const QString &pfad)
{
    return Dateiendung(pfad).compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0;
}

bool AlsRtfSpeichern(const QString &pfad)
{
    const QString e = Dateiendung(pfad);
    return e.isEmpty() || e.compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0;
}

// Divides by 1000 once per step of the unit's numeric value, e.g. 2500000 bytes in the unit two
// steps above Bytes gives 2.5 before formatting.
QString GroesseText(qint64 bytes, Groesseneinheit einheit)
{
    double wert = double(bytes);
    for (int i = 0; i < int(einheit); ++i)
        wert /= 1000.0;
    return ZahlFormat(wert, QStringLiteral("##,0"));
}

// Accepts unit names in any case or their digits "1" to "3"; anything else counts as Bytes.
QString GroesseText(qint64 bytes, const QString &einheit)
{
    const QString e = einheit.trimmed();
    Groesseneinheit g = Groesseneinheit::Bytes;
    if (e.compare(QLatin1String("KB"), Qt::CaseInsensitive) == 0 || e == QLatin1String("1"))
        g = Groesseneinheit::KB;
    else if (e.compare(QLatin1String("MB"), Qt::CaseInsensitive) == 0 || e == QLatin1String("2"))
        g = Groesseneinheit::MB;
    else if (e.compare(QLatin1String("GB"), Qt::CaseInsensitive) == 0 || e == QLatin1String("3"))
        g = Groesseneinheit::GB;
    return GroesseText(bytes, g);
}

QString GroesseText(const Dateisystem &fs, const QString &pfad, Groesseneinheit einheit)
{
    return GroesseText(fs.info(pfad).groesse, einheit);
}

// Empty when the file is missing or has no valid time.
QString Dateidatum(const Dateisystem &fs, const QString &pfad, const QString &muster)
{
    const DateiInfo i = fs.info(pfad);
    if (!i.vorhanden || !i.geaendert.isValid())
        return QString();
    return DatumFormat(i.geaendert, muster);
}

// Date and size separated by a tab; empty only for a missing file.
QString Dateistempel(const Dateisystem &fs, const QString &pfad)
{
    const DateiInfo i = fs.info(pfad);
    if (!i.vorhanden)
        return QString();
    return DatumFormat(i.geaendert, QStringLiteral("ddd dd.mm.yyyy hh:nn:ss")) + QLatin1Char('\t')
        + QString::number(i.groesse) + QStringLiteral(" Bytes");
}

// Number 3 gives the temp folder with a trailing slash, and 10 gives the user's own font folder.
// Numbers 4 to 19 index namen at nummer - 4 (so 11 gives "MyDocuments"), and everything else gives
// an empty string.
QString Sonderordner(int nummer)
{
    static const char *const namen[] = {
        "AllUsersDesktop", "AllUsersStartMenu", "AllUsersPrograms", "AllUsersStartup",
        "Desktop", "Favorites", "Fonts", "MyDocuments", "NetHood", "PrintHood",
        "Programs", "Recent", "SendTo", "StartMenu", "Startup", "Templates"};
    if (nummer == 3) {
        QString t = QDir::tempPath();
        return t.endsWith(QLatin1Char('/')) ? t : t + QLatin1Char('/');
    }
    if (nummer == 10) { // "Fonts": the user's own font folder
        const QString f = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        return f.isEmpty() ? QString() : f + QStringLiteral("/fonts/");
    }
    // The range keeps nummer - 4 within the 16 names.
    if (nummer < 4 || nummer > 19)
        return QString();
    return km::Sonderordner(QString::fromLatin1(namen[nummer - 4]));
}

// Removes every quote, not only the outer ones, then trims; "file:" URLs are turned into paths.
QString PfadAusAdresszeile(const QString &text)
{
    QString p = text;
    p.remove(QLatin1Char('"'));
    p = p.trimmed();
    if (p.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return PfadAusDateiUrl(p);
    return p;
}

// zaehler is raised before each try and stays raised for the caller's next call. A name counts as
// taken if the Dateisystem or the real disk has it. Example: zaehler 0 with "~Neu1.rtf" taken
// gives "~Neu2.rtf" and leaves zaehler at 2.
QString NeuerDokumentname(const Dateisystem &fs, const QString &ordner, int &zaehler)
{
    QString o = ordner;
    if (!o.isEmpty() && !o.endsWith(QLatin1Char('/')))
        o += QLatin1Char('/');
    QString pfad;
    do {
        ++zaehler;
        pfad = o + QStringLiteral("~Neu") + QString::number(zaehler) + QStringLiteral(".rtf");
    } while (fs.info(pfad).vorhanden || QFileInfo::exists(pfad));
    return pfad;
}

// The full book name, extension included, is followed by the time stamp and then its extension
// again.
QString Auslagerungsname(const QString &buch, const QDateTime &jetzt)
{
    return buch + QStringLiteral(" Ausgelagert am ")
        + DatumFormat(jetzt, QStringLiteral(" yyyy-mm-dd ddd hh.nn.ss ")) + QStringLiteral(" Uhr")
        + QLatin1Char('.') + Dateiendung(buch);
}

QString VorschauPfad(const QString &tempOrdner, bool richText)
{
    QString o = tempOrdner;
    if (!o.isEmpty() && !o.endsWith(QLatin1Char('/')))
        o += QLatin1Char('/');
    return o + QStringLiteral("~Vorschau") + (richText ? QStringLiteral("_Temp.rtf") : QStringLiteral("_Temp.txt"));
}

// Positions 0-15 pick from the 16-colour table, and negative positions count as 0. Above that, red
// is 3 * position and green is position, each capped at 255, with full blue: 20 gives (60, 20,
// 255) and 100 gives (255, 100, 255).
QRgb LadeFarbe(int position)
{
    static const QRgb palette[16] = {
        qRgb(0, 0, 0), qRgb(0, 0, 128), qRgb(0, 128, 0), qRgb(0, 128, 128),
        qRgb(128, 0, 0), qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(0, 255, 255),
        qRgb(255, 0, 0), qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    if (position < 0)
        position = 0;
    if (position < 16)
        return palette[position];
    return qRgb(qMin(255, 3 * position), qMin(255, position), 255);
}

QString DialogFilter(const QString &beschreibung, const QString &muster)
{
    // The description's own "(*.*)" is only a caption; the dialog filters by
    // the pattern. "*.*" means every file (on Linux names need no dot).
    QString text = beschreibung;
    const int klammer = text.lastIndexOf(QLatin1Char('('));
    // klammer > 0 keeps a description that starts with "(" whole.
    if (klammer > 0 && text.endsWith(QLatin1Char(')')))
        text = text.left(klammer).trimmed();
    QStringList teile = muster.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString &t : teile) {
        t = t.trimmed();
        if (t == QLatin1String("*.*"))
            t = QStringLiteral("*");
    }
    // Example: "Textdatei (*.htm;*.rtf)" with "*.htm;*.rtf" gives "Textdatei (*.htm *.rtf)".
    return text + QStringLiteral(" (") + teile.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// The given type comes first and is preselected, followed by plain text and all files. Its
// "(pattern)" suffix is only added so that DialogFilter can strip it again.
DateiFrage DateiOeffnenFrage(const QString &pfad, const QString &titel, const QString &beschreibung,
                             const QString &muster)
{
    DateiFrage f;
    f.titel = titel;
    f.ordner = Ordnerteil(pfad) + Dateinamenteil(pfad);
    f.filter << DialogFilter(beschreibung + QStringLiteral("(") + muster + QStringLiteral(")"), muster)
             << DialogFilter(QStringLiteral("Nur-Text (*.txt)"), QStringLiteral("*.txt"))
             << DialogFilter(QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*"));
    f.filterIndex = 0;
    return f;
}

QString DateiOeffnenDialog(Dialoge &dialoge, const QString &pfad, const QString &titel,
                           const QString &beschreibung, const QString &muster)
{
    return dialoge.datei(DateiOeffnenFrage(pfad, titel, beschreibung, muster));
}

// Starts at the book when it exists; otherwise at the folder of number 11 with a placeholder file
// name.
static QString OeffnenStart(const Dateisystem &fs, const QString &buch)
{
    if (fs.info(buch).vorhanden)
        return buch;
    return Sonderordner(11) + QStringLiteral("Datei auswählen");
}

DateiFrage OeffnenFrage(const Dateisystem &fs, const QString &buch)
{
    DateiFrage f;
    f.titel = QStringLiteral("Öffnen");
    f.ordner = OeffnenStart(fs, buch);
    f.filter << DialogFilter(QStringLiteral("Textdatei (*.htm;*.html;*.doc;*.txt;*.rtf)"), QStringLiteral("*.htm;*.html;*.doc;*.txt;*.rtf"))
             << DialogFilter(QStringLiteral("Sicherungskopie (*.*)"), QStringLiteral("*Sicherungskopie*.*"))
             << DialogFilter(QStringLiteral("Ausgelagert (*.*)"), QStringLiteral("*Ausgelagert*.*"))
             << DialogFilter(QStringLiteral("Nur-Textdatei (*.txt)"), QStringLiteral("*.txt"))
             << DialogFilter(QStringLiteral("RTF Text+Bilder RichTextFormat (*.rtf)"), QStringLiteral("*.rtf"))
             << DialogFilter(QStringLiteral("Document als Quelltext (*.doc)"), QStringLiteral("*.doc"))
             << DialogFilter(QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*"));
    f.filterIndex = 0;
    return f;
}

DateiFrage ZweitfensterFrage(const Dateisystem &fs, const QString &buch)
{
    return DateiOeffnenFrage(OeffnenStart(fs, buch), QStringLiteral("Öffnen im Lesefenster"),
                             QStringLiteral("RTF-Format oder Nur-Text"), QStringLiteral("*.txt;*.rtf"));
}

// If the start folder does not exist or is not absolute, the first existing absolute fallback
// folder takes the file name. If none qualifies, startpfad is kept as is.
DateiFrage SpeichernUnterFrage(const QString &startpfad, const QStringList &ersatzOrdner)
{
    const QString endung = Dateiendung(startpfad);
    DateiFrage f;
    f.titel = QStringLiteral("Speichern unter...");
    f.ordner = startpfad;
    if (!QFileInfo(Ordnerteil(startpfad)).isDir() || !Ordnerteil(startpfad).startsWith(QLatin1Char('/'))) {
        for (const QString &o : ersatzOrdner) {
            if (!o.isEmpty() && o.startsWith(QLatin1Char('/')) && QFileInfo(o).isDir()) {
                f.ordner = (o.endsWith(QLatin1Char('/')) ? o : o + QLatin1Char('/')) + Dateinamenteil(startpfad);
                break;
            }
        }
    }
    f.speichern = true;
    f.filter << DialogFilter(QStringLiteral("Nur-Textdatei (*.doc)"), QStringLiteral("*.doc"))
             << DialogFilter(QStringLiteral("Nur-Textdatei (*.txt)"), QStringLiteral("*.txt"))
             << DialogFilter(QStringLiteral("RTF Text+Bilder RichTextFormat (*.rtf)"), QStringLiteral("*.rtf"))
             << DialogFilter(QStringLiteral("Nur-Text, eigene Endung eintippen (*.xyz)"), QStringLiteral("*.") + endung + QLatin1Char('*'))
             << DialogFilter(QStringLiteral("Sicherungskopie (*.*)"), QStringLiteral("*Sicherungskopie*.*"))
             << DialogFilter(QStringLiteral("Ausgelagert (*.*)"), QStringLiteral("*Ausgelagert*.*"))
             << DialogFilter(QStringLiteral("Alle Dateien (*.*)"), QStringLiteral("*.*"));
    // The preselected filter follows the extension; no extension counts as RTF. Any other
    // extension selects row 3, whose pattern is "*.<extension>*".
    if (endung.compare(QLatin1String("doc"), Qt::CaseInsensitive) == 0)
        f.filterIndex = 0;
    else if (endung.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        f.filterIndex = 1;
    else if (endung.isEmpty() || endung.compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0)
        f.filterIndex = 2;
    else
        f.filterIndex = 3; // the document's own extension
    return f;
}

// Filter indexes 0-2 replace the extension, e.g. "/a/brief.txt" with index 2 gives "/a/brief.rtf".
// A name without an extension just gets the new one.
QString SpeichernUnterName(const QString &gewaehlt, int filterIndex)
{
    const QString ordner = Ordnerteil(gewaehlt);
    const QString name = Dateinamenteil(gewaehlt);
    const QString endung = Dateiendung(gewaehlt);
    const QString basis = endung.isEmpty() ? name : name.left(name.size() - endung.size() - 1);
    switch (filterIndex) {
    case 0:
        return ordner + basis + QStringLiteral(".doc");
    case 1:
        return ordner + basis + QStringLiteral(".txt");
    case 2:
        return ordner + basis + QStringLiteral(".rtf");
    default:
        // The name as typed; without an extension no lone "." is added.
        return gewaehlt;
    }
}

} // namespace km
