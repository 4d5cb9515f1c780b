/*
 * Builds what the album window's file list and its drop lists show. AlbumOrdnerLesen walks one
 * folder through an AlbumFilter, collecting the passing files with their size, modification time
 * and reading order. AlbumZaehlen turns the counts into the captions, hint and red flags under the
 * list. The row builders turn fixed values and the SettingsStore's stored lists (read through
 * StoredList) into rows framed by "[Abbrechen]" rows. The remaining helpers rewrite filter text
 * after a hand-over or a save, and push a value to the front of a recent list.
 */
#include "album/albumliste.h"

#include "album/albumfilter.h"
#include "album/seitenfrage.h"
#include "album/seitennamen.h"
#include "album/seitenverweise.h"
#include "base/datumformat.h"
#include "base/dialoge.h"
#include "base/pfade.h"
#include "settings/settingsstore.h"
#include "settings/storedlist.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace km {

namespace {

const QString kAbbrechen = QStringLiteral("[Abbrechen]");
const QString kOeffnenListe = QStringLiteral("Öffnen-Liste...");
// Number of entries read from each stored list, and the size recent lists are compacted to.
constexpr int kListenKapazitaet = 20;

QString megabyte(qint64 bytes)
{
    // Rounds to two decimals of a million bytes before formatting, e.g. 1,234,567 bytes gives
    // 123.4567, rounded to 123, then 1.23.
    return ZahlFormat(std::round(double(bytes) / 10000.0) / 100.0, QStringLiteral("###,###0.0"));
}

AlbumListenzeile zeile(AlbumListenzeile::Art art, const QString &text, const QString &zweite = QString())
{
    AlbumListenzeile z;
    z.art = art;
    z.text = text;
    z.zweite = zweite;
    return z;
}

AlbumListenzeile abbrechenZeile(bool fett)
{
    AlbumListenzeile z = zeile(AlbumListenzeile::Art::Abbrechen, kAbbrechen);
    z.fett = fett;
    return z;
}

// Width x (width / ratio) with the height rounded half to even.
QString rahmenAusVerhaeltnis(int breite, double verhaeltnis)
{
    // For example, 250 at 4:3 gives 187.5, which becomes 188, so "250x188". 80 at 16:9 gives
    // exactly 45, so "80x45".
    return QString::number(breite) + QLatin1Char('x') + QString::number(qint64(std::nearbyint(breite / verhaeltnis)));
}

QString ohneSchraegstrich(const QString &ordner)
{
    // A lone "/" is kept, so a root folder does not become an empty name.
    return ordner.endsWith(QLatin1Char('/')) && ordner.size() > 1 ? ordner.chopped(1) : ordner;
}

} // namespace

AlbumListing AlbumOrdnerLesen(const QString &ordnerzeile, const QString &filterzeile,
                              const std::function<bool(int)> &weiter)
{
    AlbumListing l;
    QString ordner = ordnerzeile.trimmed();
    const QFileInfo zeileInfo(ordner);
    // A folder line that names an existing file reads that file's folder and remembers the file
    // name for marking.
    if (!ordner.isEmpty() && zeileInfo.isFile()) {
        l.markieren = zeileInfo.fileName();
        ordner = zeileInfo.absolutePath();
    }
    l.ordner = OrdnerMitSchraegstrich(ordner);
    const QFileInfo info(l.ordner);
    // On an empty, missing or unreadable folder the result keeps lesbar false, with no rows and
    // zero counts.
    if (ordner.isEmpty() || !info.isDir() || !info.isReadable())
        return l;
    l.lesbar = true;
    const AlbumFilter filter(filterzeile);
    // Without QDir::Hidden in the filter, hidden files are not listed.
    QDirIterator it(l.ordner, QDir::Files);
    int eingang = 0;
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        // alle counts every file before both the abort check and the filter, so weiter receives 1,
        // 2, 3 and so on over all files. The file that triggers the abort is counted but not
        // listed.
        ++l.alle;
        if (weiter && !weiter(l.alle)) {
            l.abgebrochen = true;
            break;
        }
        if (!filter.passt(fi.fileName()))
            continue;
        Albumdatei z;
        z.name = fi.fileName();
        z.groesse = fi.size();
        z.geaendert = fi.lastModified().toSecsSinceEpoch();
        // eingang numbers only the files that pass the filter, starting at 1. bytes sums only
        // those same files.
        z.eingang = ++eingang;
        l.bytes += z.groesse;
        l.zeilen << z;
    }
    return l;
}

AlbumZaehltexte AlbumZaehlen(const AlbumZaehlung &z)
{
    AlbumZaehltexte t;
    // In selection mode only marked rows decide the page count and the shown number.
    const int n = z.auswahlModus ? z.markiert : z.zeilen;
    // qMax keeps a zero or negative per-page value from reaching the page calculation.
    t.seiten = AlbumSeitenzahl(n, qMax(1, z.proSeite));
    t.seitenLabel = QString::number(t.seiten) + (t.seiten > 1 ? QStringLiteral(" Seiten") : QStringLiteral(" Seite"));
    t.albumKnopf = QStringLiteral("&Album  (") + QString::number(t.seiten) + QStringLiteral(" S.)");
    // Each later check overwrites the earlier one, so an empty folder outranks an empty filter
    // result, which outranks "nothing marked".
    if (z.auswahlModus && z.markiert == 0)
        t.hinweis = QStringLiteral(" Datei(en) auswählen");
    if (z.zeilen == 0)
        t.hinweis = QStringLiteral(" Filter ändern");
    if (z.alle == 0)
        t.hinweis = QStringLiteral(" Ordner ändern");
    if (!t.hinweis.isEmpty()) {
        t.info = t.hinweis;
        t.infoRot = true;
    } else {
        t.info = QStringLiteral("Neu einlesen? Abbrechen mit [Esc]");
    }
    // "Abbruch. " is appended directly after the info text and forces red even when there is no
    // hint.
    if (z.abgebrochen) {
        t.info += QStringLiteral("Abbruch. ");
        t.infoRot = true;
    }
    // The hint, with its leading space, sits between "S." and the size. The word "Datei" is
    // singular only when the folder holds fewer than two files.
    t.anzahl = (z.auswahlModus ? QStringLiteral("Markiert: ") : QStringLiteral("Filter: ")) + QString::number(n)
               + QStringLiteral(" von ") + QString::number(z.alle) + QLatin1Char(' ')
               + (z.alle < 2 ? QStringLiteral("Datei") : QStringLiteral("Dateien")) + QStringLiteral(", ")
               + QString::number(t.seiten) + QStringLiteral(" S.") + t.hinweis + QLatin1Char(' ') + megabyte(z.bytes)
               + QStringLiteral(" MB");
    t.tooltip = t.anzahl + QStringLiteral("  =  ") + ZahlFormat(double(z.bytes), QStringLiteral("###,###0"))
                + QStringLiteral(" Bytes");
    // Red when fewer than two rows are marked in selection mode, or when the filter leaves no
    // rows.
    t.anzahlRot = (z.auswahlModus && z.markiert < 2) || z.zeilen == 0;
    return t;
}

QString AlbumProSeiteText(int n)
{
    return QStringLiteral("1 Seite = ") + QString::number(n) + (n > 1 ? QStringLiteral(" Bilder") : QStringLiteral(" Bild"));
}

std::optional<int> AlbumProSeiteEingeben(Dialoge &dialoge, int bisher)
{
    // The input box starts with the current value. Cancel or a blank entry returns nullopt without
    // any message.
    QString text = QString::number(bisher);
    if (!dialoge.eingabe(QStringLiteral("Anzahl Bilder pro Albumseite - ") + QString::fromLatin1(kProdukt),
                         QStringLiteral("Anzahl eingeben:"), text)
        || text.trimmed().isEmpty())
        return std::nullopt;
    const long long n = SettingsStore::leadingNumber(text.trimmed());
    // Any parsed value below 1 shows the entered text in an error box and changes nothing.
    if (n < 1) {
        dialoge.frage(SeitenFrage({QStringLiteral("Fehler. Abbruch"), QString(), text}, Knoepfe::OK, Symbol::Information));
        return std::nullopt;
    }
    // Values above 100 need an OK in a confirmation box; any other answer returns nullopt.
    if (n > 100) {
        const Antwort a = dialoge.frage(SeitenFrage(
            {QString::number(n), QString(), QStringLiteral("Hinweis: Hohe Anzahl pro Seite. Computerleistung beachten."),
             QString(), QStringLiteral("Übernehmen?")},
            Knoepfe::OKAbbrechen, Symbol::Frage));
        if (a != Antwort::OK)
            return std::nullopt;
    }
    // Capped at one million so the value always fits the int result.
    return int(qMin<long long>(n, 1000000));
}

QList<AlbumListenzeile> AlbumRahmenZeilen(const QString &gespeichert)
{
    using A = AlbumListenzeile::Art;
    const QList<QPair<QString, QString>> feste = {
        {QStringLiteral("x"), QStringLiteral("Rahmen = Bildgröße")},
        {QStringLiteral("FxF"), QStringLiteral("Angepaßt an Fenstergröße")},
        {QStringLiteral("32x32"), QStringLiteral("HxB in Pixeln, Symbolgröße")},
        {QStringLiteral("100x100"), QStringLiteral("Seitenverhältnis 1:1")},
        {QStringLiteral("200x200"), {}},
        {QStringLiteral("300x300"), {}},
        {QStringLiteral("60x45"), QStringLiteral("Seitenverhältnis 4:3")},
        {QStringLiteral("100x75"), {}},
        {QStringLiteral("120x90"), {}},
        {QStringLiteral("160x120"), {}},
        {QStringLiteral("200x150"), {}},
        {QStringLiteral("250x188"), {}},
        {QStringLiteral("300x225"), {}},
        {QStringLiteral("400x300"), {}},
        {QStringLiteral("500x375"), {}},
    };
    // The 4:3 sizes 800x600 and 1000x750 and all 16:9 sizes are computed and appended after the
    // fixed list. Only the first 16:9 row carries the ratio note.
    QList<QPair<QString, QString>> groessen = feste;
    for (int b : {800, 1000})
        groessen.append({rahmenAusVerhaeltnis(b, 4.0 / 3.0), {}});
    bool erste = true;
    for (int b : {80, 150, 200, 300, 400, 500, 800, 1000}) {
        groessen.append({rahmenAusVerhaeltnis(b, 16.0 / 9.0), erste ? QStringLiteral("Seitenverhältnis 16:9") : QString()});
        erste = false;
    }
    QList<AlbumListenzeile> zeilen{abbrechenZeile(false)};
    for (const auto &[wert, hinweis] : groessen) {
        AlbumListenzeile z = zeile(A::Wert, wert, hinweis);
        // Exact, case-sensitive match against the trimmed stored value; at most the one equal size
        // gets "HAKEN".
        z.symbol = wert == gespeichert.trimmed() ? QStringLiteral("HAKEN") : QStringLiteral("MINUS");
        zeilen << z;
    }
    zeilen << abbrechenZeile(true);
    return zeilen;
}

QList<AlbumListenzeile> AlbumFilterZeilen(const SettingsStore &store, int jahr)
{
    using A = AlbumListenzeile::Art;
    QList<AlbumListenzeile> zeilen{abbrechenZeile(false)};
    QStringList gezeigt;
    for (const QString &f : {QStringLiteral("*.*;(Alle Dateien)"), AlbumBilderfilter(),
                             QStringLiteral("*.bmp;(Bilder ohne Mini*.*)"), QStringLiteral("*.j*pg;*.bmp;(Auswahl für ein Dia-Effekt)"),
                             QStringLiteral("*.txt;*.rtf;*.doc;(Einige Textformate)"), QStringLiteral("*.pdf"),
                             QStringLiteral("*.jpg"), QString::number(jahr) + QStringLiteral("*.bmp;*.j*pg;*.png")}) {
        zeilen << zeile(A::Wert, f);
        gezeigt << f;
    }
    // StoredList takes a non-const store; this function only calls lesen on it.
    const StoredList liste(const_cast<SettingsStore &>(store), QStringLiteral("Recent_FilterAlbum"));
    for (const QString &f : liste.lesen(kListenKapazitaet)) {
        // A stored filter is skipped when StoredList::gleich matches it to a fixed row or an
        // earlier stored row, so each filter shows once.
        const bool schon = std::any_of(gezeigt.cbegin(), gezeigt.cend(), [&](const QString &g) { return StoredList::gleich(g, f); });
        if (schon)
            continue;
        AlbumListenzeile z = zeile(A::Wert, f);
        z.gespeichert = true;
        zeilen << z;
        gezeigt << f;
    }
    // The "Öffnen-Liste..." row carries its section name in the second column.
    zeilen << zeile(A::OeffnenListe, kOeffnenListe, QStringLiteral("Recent_FilterAlbum"));
    zeilen << abbrechenZeile(true);
    return zeilen;
}

QStringList AlbumOrdnerAbschnitte()
{
    // The order decides which section's row survives when a folder appears in several sections.
    return {QStringLiteral("Recent_ListeAlbum"), QStringLiteral("Recent_OrdnerMerkenAlbum"), QStringLiteral("Recent_Ordner"),
            QStringLiteral("Recent_Dateien"), QStringLiteral("Recent_Liste")};
}

QList<AlbumListenzeile> AlbumOrdnerZeilen(const SettingsStore &store, const AlbumFesteOrdner &feste)
{
    using A = AlbumListenzeile::Art;
    QList<AlbumListenzeile> zeilen;
    QSet<QString> gesehen;
    auto ordnerZeile = [](const QString &ordner, const QString &symbol) {
        AlbumListenzeile z;
        z.art = A::Wert;
        z.zweite = ordner;
        z.text = Dateinamenteil(ohneSchraegstrich(ordner));
        if (z.text.isEmpty())
            z.text = ordner;
        z.symbol = symbol;
        return z;
    };
    for (const QString &abschnitt : AlbumOrdnerAbschnitte()) {
        // Sections ending in "Album" belong to the album window; their rows are drawn blue.
        const bool eigene = abschnitt.endsWith(QLatin1String("Album"));
        const bool listen = abschnitt == QLatin1String("Recent_ListeAlbum") || abschnitt == QLatin1String("Recent_Liste");
        const StoredList liste(const_cast<SettingsStore &>(store), abschnitt);
        for (const QString &eintrag : liste.lesen(kListenKapazitaet)) {
            // An entry naming an existing folder is used as that folder; otherwise its folder part
            // is taken, as for a stored file path.
            const QString ordner = OrdnerVorhanden(eintrag) ? OrdnerMitSchraegstrich(eintrag) : Ordnerteil(eintrag);
            // Duplicates are detected on the case-folded path, so the first section listing a
            // folder wins regardless of letter case.
            if (ordner.isEmpty() || gesehen.contains(ordner.toCaseFolded()))
                continue;
            gesehen.insert(ordner.toCaseFolded());
            AlbumListenzeile z = ordnerZeile(ordner, listen ? QStringLiteral("ORDNER") : QStringLiteral("GEMERKT"));
            z.blau = eigene;
            // A folder that does not exist stays in the list, but with a red question mark and
            // greyed.
            if (!OrdnerVorhanden(ordner)) {
                z.symbol = QStringLiteral("FRAGEROT");
                z.grau = true;
            }
            zeilen << z;
        }
    }
    // The fixed folders are neither checked against the stored ones for duplicates nor tested for
    // existence; only empty ones are skipped.
    const QList<QPair<QString, QString>> fest = {{feste.dokument, QStringLiteral("ORDNEROFFEN")},
                                                 {feste.cache, QStringLiteral("ORDNERKLEIN")},
                                                 {feste.bilder, QStringLiteral("ORDNERGRUEN")},
                                                 {feste.dokumente, QStringLiteral("ORDNERGRUEN")}};
    for (const auto &[ordner, symbol] : fest)
        if (!ordner.isEmpty())
            zeilen << ordnerZeile(OrdnerMitSchraegstrich(ordner), symbol);
    for (const QString &abschnitt : AlbumOrdnerAbschnitte())
        zeilen << zeile(A::OeffnenListe, kOeffnenListe, abschnitt);
    zeilen << zeile(A::AndererOrdner, QStringLiteral("Anderen Ordner..."));
    zeilen << zeile(A::AndererOrdnerAlternativ, QStringLiteral("Anderen Ordner...2.Alternativversion"));
    zeilen << abbrechenZeile(true);
    return zeilen;
}

QString AlbumUebergabeFilter(const QString &filter, const QString &pfad)
{
    const QFileInfo fi(pfad);
    if (!fi.isFile())
        return filter;
    const QString endung = fi.suffix();
    // The extension test is a case-insensitive substring search, e.g. filter "*.jpg" with "a.png"
    // gives "*.jpg;*.png", while "b.JPG" leaves it unchanged.
    if (endung.isEmpty() || filter.contains(QLatin1String("*.*"))
        || filter.contains(QLatin1Char('.') + endung, Qt::CaseInsensitive))
        return filter;
    return filter + QStringLiteral(";*.") + endung;
}

QString AlbumFilterNachSpeichern(const QString &filter, const QString &albumname)
{
    if (filter.contains(QLatin1String("*.*")))
        return filter;
    const QString teil = QLatin1Char(';') + albumname + QStringLiteral("*.htm*");
    QString f = filter;
    // Removing the earlier part, in any letter case, before appending keeps exactly one copy at
    // the end. For example, "*.jpg;foto*.htm*" with album name "Foto" becomes "*.jpg;Foto*.htm*".
    f.remove(teil, Qt::CaseInsensitive);
    return f + teil;
}

QString AlbumRecentVorne(SettingsStore &store, const QString &abschnitt, const QString &wert)
{
    StoredList liste(store, abschnitt);
    liste.einfuegen(wert);
    // Only the compaction's result is checked; a true Ergebnis means success and yields an empty
    // string.
    const Ergebnis<> e = liste.kompaktieren(kListenKapazitaet);
    if (e)
        return QString();
    return QString::number(e.fehler().nummer) + QStringLiteral(" = Eintrag nicht gespeichert, ") + abschnitt
           + QLatin1Char(' ') + e.fehler().text + QStringLiteral(" Album, Recents speichern");
}

} // namespace km
