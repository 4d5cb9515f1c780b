/*
 * Reads and writes the slide-show builder's text fields in the "Optionen" section through one
 * table of keys and members. The two colour fields are resolved with DiaFarbfeld when read and
 * stored as colour numbers when written. Also holds the reset values and the in-place colour swap
 * of a shown preview page. It lists slide pages by the prefix and extension of the first page's
 * name and builds the message boxes around saving a page.
 */
#include "album/diafelder.h"

#include "accessories/farbtabelle.h"
#include "album/diafarbe.h"
#include "album/seitennamen.h"
#include "album/seitenverweise.h"
#include "base/pfade.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace km {

namespace {

const QString kAbschnitt = QStringLiteral("Optionen");

// A colour field as stored: "#RRGGBB" as its colour number, anything else as typed.
QString farbeZumSpeichern(const QString &feld)
{
    // Resolving first lets words, table names and numbers all end as a code that CodeLesen can
    // read; when it cannot, the raw input is stored and is resolved again on reading.
    const QString f = DiaFarbfeld(feld);
    if (const std::optional<qint64> w = CodeLesen(f))
        return QString::number(*w);
    return feld;
}

QString seitenfarbe(const QString &feld)
{
    // The same chain as DiaSeitenfarbe after normalising, HTML-escaped, so the attribute text
    // searched for matches that form.
    return HtmlText(DiaSeitenfarbe(DiaFarbfeld(feld)));
}

} // namespace

// The stored text fields; the two colours are resolved on the way.
const std::pair<const char *, QString DiaschauFelder::*> kGespeichert[] = {
    {"AlbumDia_HintergrundFarbe", &DiaschauFelder::hintergrund}, {"AlbumDia_TextFarbe", &DiaschauFelder::textfarbe},
    {"AlbumDia_Diaschaudatei", &DiaschauFelder::ersteSeite},     {"AlbumDia_HöhevomFenster", &DiaschauFelder::hoehe},
    {"AlbumDia_BreitevomFenster", &DiaschauFelder::breite},      {"AlbumDia_Zurückdatei", &DiaschauFelder::ziel},
    {"AlbumDia_Dauer", &DiaschauFelder::sekunden},               {"AlbumDia_Überschrift", &DiaschauFelder::titel},
    {"AlbumDia_Unterschrift", &DiaschauFelder::untertitel}};

static bool istFarbe(QString DiaschauFelder::*feld)
{
    // Compared by member pointer, so only these two entries of kGespeichert are resolved as
    // colours.
    return feld == &DiaschauFelder::hintergrund || feld == &DiaschauFelder::textfarbe;
}

DiaschauFelder DiaschauFelderLesen(const SettingsStore &store)
{
    DiaschauFelder f;
    for (const auto &[schluessel, feld] : kGespeichert) {
        const QString wert = optionLesen(store, QString::fromUtf8(schluessel));
        // Colours are normalised right away, so the fields always hold DiaFarbfeld's form after
        // reading.
        f.*feld = istFarbe(feld) ? DiaFarbfeld(wert) : wert;
    }
    return f;
}

void DiaschauFelderSchreiben(SettingsStore &store, const DiaschauFelder &f)
{
    // Every field of the table is written, unchanged ones included.
    for (const auto &[schluessel, feld] : kGespeichert)
        store.write(kAbschnitt, QString::fromUtf8(schluessel), istFarbe(feld) ? farbeZumSpeichern(f.*feld) : f.*feld);
}

void DiaschauSeite2Zuruecksetzen(DiaschauFelder &f)
{
    // Passed through DiaFarbfeld like the read values, so a reset colour compares equal to a read
    // one.
    f.hintergrund = DiaFarbfeld(QStringLiteral("white"));
    f.textfarbe = DiaFarbfeld(QStringLiteral("silver"));
    f.ersteSeite = QStringLiteral("diaschau001.htm");
    f.hoehe = QStringLiteral("80");
    f.breite = QStringLiteral("100");
    f.ziel = QStringLiteral("index.htm");
}

void DiaschauSeite3Muster(DiaschauFelder &f)
{
    f.sekunden = QStringLiteral("4");
    f.titel = QStringLiteral("<font size=6>Bilder-Galerie</font>");
    f.untertitel = QStringLiteral("<font size=3 face=courier>Bilder-Galerie</font>");
}

QString DiaVorschauFarbenErsetzen(QString seite, const QString &altHintergrund, const QString &altText,
                                  const QString &neuHintergrund, const QString &neuText)
{
    // Only the full attribute with its quotes is matched, so an unquoted attribute or a colour
    // written in another form stays; every matching occurrence is swapped.
    auto ersetzen = [&](const QString &attribut, const QString &alt, const QString &neu) {
        seite.replace(attribut + QLatin1Char('"') + seitenfarbe(alt) + QLatin1Char('"'),
                      attribut + QLatin1Char('"') + seitenfarbe(neu) + QLatin1Char('"'));
    };
    ersetzen(QStringLiteral("bgcolor="), altHintergrund, neuHintergrund);
    // The leading space keeps this from matching a longer attribute name that ends in "text=".
    ersetzen(QStringLiteral(" text="), altText, neuText);
    return seite;
}

// A name against a pattern with "*" and "?", letter case ignored.
static bool musterPasst(const QString &name, const QString &muster)
{
    // Built anew on each call; the wildcard expression must match the whole name, so a leading or
    // trailing "*" is needed to find a part inside it.
    const QRegularExpression r(QRegularExpression::wildcardToRegularExpression(muster), QRegularExpression::CaseInsensitiveOption);
    return r.match(name).hasMatch();
}

QList<Diaseitenzeile> DiaseitenListe(const QString &ordner, const QString &ersteSeite, bool auchHtm)
{
    const DiaschauName n = DiaschauNameZerlegen(ersteSeite);
    // With, for example, prefix "diaschau" and extension "htm", the pattern "*diaschau*.htm*" also
    // takes "xdiaschau001.html", while "diaschau*.htm" is the exact shape.
    const QString muster = QLatin1Char('*') + n.praefix + QStringLiteral("*.") + n.endung + QLatin1Char('*');
    const QString eigen = n.praefix + QStringLiteral("*.") + n.endung;
    QList<Diaseitenzeile> zeilen;
    QDirIterator it(ordner, QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QString name = fi.fileName();
        // A file is kept if it matches the broad pattern or, with auchHtm, any ".htm*" name.
        if (!musterPasst(name, muster) && !(auchHtm && musterPasst(name, QStringLiteral("*.htm*"))))
            continue;
        Diaseitenzeile z;
        z.name = name;
        z.groesse = fi.size();
        z.geaendert = fi.lastModified().toSecsSinceEpoch();
        // Grey marks every listed file that does not fully match the exact prefix-and-extension
        // shape.
        z.grau = !musterPasst(name, eigen);
        // Compared only with the file-name part of the first page, ignoring case.
        z.erste = name.compare(Dateinamenteil(ersteSeite), Qt::CaseInsensitive) == 0;
        zeilen << z;
    }
    // Same order as the album folder list: case ignored, with a case-sensitive tie-break.
    std::sort(zeilen.begin(), zeilen.end(), [](const Diaseitenzeile &a, const Diaseitenzeile &b) {
        const int c = a.name.compare(b.name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.name < b.name;
    });
    return zeilen;
}

Frage DiaZielInfoFrage()
{
    // An OK/Cancel question about relative paths whose text lines are shown as given.
    return Frage{
        QString::fromLatin1(kProdukt) + QStringLiteral(" - Info"),
        {QStringLiteral("Unter ''Speichern'' werden die Dateien nicht mit absolutem bzw. ganzem Verzeichnispfad erstellt, "
                        "sondern mit relativen Pfadangaben bei denen die ersten Teile fehlen. "),
         QStringLiteral("Die Diaschau funktioniert mit rel. Pfaden somit auch als Kopie in einem anderen Verzeichnis (Speicher, "
                        "Internet usw.), vorausgesetzt die Ordner-Inhalte und die Verzweigungen sind auch hier relativ "
                        "zueinander vorhanden (Tipp: Ordner und Unterordner komplett kopieren und absolute Pfadangaben wie "
                        "z.B. ''e:\\xy\\datei.htm'' vermeiden)"),
         QStringLiteral("Absolut mit Bezugspunkt im Medium-Anfang: z.B. im PC mit ''c:\\..'' oder im Internet mit "
                        "''https://www.''"),
         QStringLiteral("Relativ mit Bezugspunkt im offenen Ordner: Im Ordner angekommen kann von diesem Bezugspunkt "
                        "ausgehend relativ weiter drüber und drunter verlinkt werden."),
         QStringLiteral("Beispiel im selben Ordner:"), QStringLiteral("Aufruf mit  ''index.htm''"),
         QStringLiteral("Beispiel im Unterordner (1 Ebene mehr):"), QStringLiteral("Aufruf mit  ''unterordnerxy/index.htm''"),
         QStringLiteral("Beispiel im übergeordneten Ordner (1 Ebene zurück):"), QStringLiteral("Aufruf mit  ''../index.htm''"),
         QStringLiteral("Eingabe bzw. Verzweigung prüfen?")},
        Knoepfe::OKAbbrechen, Symbol::Information};
}

Frage DiaNamenInfoFrage()
{
    return Frage{QString::fromLatin1(kProdukt) + QStringLiteral(" - Info"),
                 {QStringLiteral("Nur einen Datei-Namen eingeben, ohne Ordner usw. Der Aufruf der Diaschau geschieht aus "
                                 "demselben Ordner mit Bilddateien. Ein Eingabe-Beispiel und Vorgabe für zu erstellende "
                                 "Diaschau-Dateien: ''diaschau001.htm''")},
                 Knoepfe::OK, Symbol::Information};
}

Frage DiaseiteNamensFrage(const QString &geladen, const QString &pfadzeile)
{
    // Names both candidates, the loaded file for Ja and the path line for Nein.
    return Frage{QString::fromLatin1(kProdukt),
                 {QStringLiteral("Der Dateiname wurde verändert"), QString(), QStringLiteral("Ja = ") + geladen, QString(),
                  QStringLiteral("Nein = ") + pfadzeile},
                 Knoepfe::JaNeinAbbrechen, Symbol::Frage};
}

Frage DiaseiteSpeichernFrage(const QString &pfad, bool vorhanden)
{
    // Both the status line and the final question depend on whether the file exists.
    return Frage{QString::fromLatin1(kProdukt),
                 {pfad, QString(),
                  vorhanden ? QStringLiteral("Die Datei ist schon vorhanden.") : QStringLiteral("Die Datei ist (noch) nicht vorhanden."),
                  QString(), QString(), vorhanden ? QStringLiteral("Überschreiben?") : QStringLiteral("Speichern?")},
                 Knoepfe::OKAbbrechen, Symbol::Frage};
}

Frage DiaseiteVerworfenFrage(const QString &pfad)
{
    return Frage{QString::fromLatin1(kProdukt) + QStringLiteral(" - Neu einlesen"),
                 {pfad, QString(), QStringLiteral("Der Quelltext wurde verändert und nicht gespeichert."), QString(),
                  QStringLiteral("Vorher speichern?")},
                 Knoepfe::JaNeinAbbrechen, Symbol::Frage};
}

} // namespace km
