/*
 * Builds a slide show as one HTML page per taken picture, chained by timed forwarding and
 * back/forward links. DiaschauErstellen first asks its questions through Dialoge, then names the
 * pages, builds one shared list of number links and writes each page from DiaschauSeite's two
 * halves with that list between them. After the loop it writes a copy of the last page with its
 * links stilled. The helpers in the anonymous namespace fix folders, taken rows and page names.
 * DiaschauSeitendateien uses the same helpers, so its list matches the files a run writes.
 */
#include "album/diaschaulauf.h"

#include "album/diafarbe.h"
#include "album/diaschauseite.h"
#include "album/diavorschau.h"
#include "album/diaziel.h"
#include "album/kurzliste.h"
#include "album/seitendatei.h"
#include "album/seitenfrage.h"
#include "album/seitennamen.h"
#include "album/seitenverweise.h"
#include "base/datumformat.h"
#include "base/dialoge.h"
#include "base/pfade.h"
#include "base/uhr.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cmath>

namespace km {

namespace {

const QString kZeile = QStringLiteral("\r\n");

// Saved pages go to the page folder when one is set, else to the album folder itself.
QString albumOrdner(const DiaschauAuftrag &a)
{
    return OrdnerMitSchraegstrich(a.seitenOrdner.isEmpty() ? a.ordner : a.seitenOrdner);
}

// An empty work folder falls back to the program's temporary folder.
QString arbeitsOrdner(const DiaschauAuftrag &a)
{
    return a.tempOrdner.isEmpty() ? TempOrdner() : OrdnerMitSchraegstrich(a.tempOrdner);
}

// Test pages and the preview live in the work folder.
QString zielOrdner(const DiaschauAuftrag &a)
{
    return a.art == DiaschauArt::Speichern ? albumOrdner(a) : arbeitsOrdner(a);
}

// Keeps the list's order; with nurMarkierte only marked rows count. The pointers refer into the
// request's rows, so the request must outlive the list.
QList<const Bildzeile *> genommen(const DiaschauAuftrag &a)
{
    QList<const Bildzeile *> bilder;
    bilder.reserve(a.zeilen.size());
    for (const Bildzeile &z : a.zeilen)
        if (!a.nurMarkierte || z.markiert)
            bilder << &z;
    return bilder;
}

// One name per taken picture, counting on from the first page's number with a common digit count;
// the i-th name belongs to the i-th taken picture.
QStringList seitennamen(const DiaschauName &name, qsizetype anzahl)
{
    const int ziffern = DiaschauZiffern(name, anzahl);
    const qint64 start = DiaschauStartnummer(name);
    QStringList namen;
    namen.reserve(anzahl);
    for (qsizetype i = 0; i < anzahl; ++i)
        namen << DiaschauSeitenname(name, start + i, ziffern);
    return namen;
}

QString megabyte(double bytes)
{
    // Megabytes of 10^6 bytes with two decimals: 1,596,000 bytes give 159.6, rounded to 160, then
    // 1.6.
    return ZahlFormat(std::round(bytes / 10000.0) / 100.0, QStringLiteral("###,###0.0"));
}

} // namespace

// Uses the first page's ending as typed, before the ending question of a run may change it.
QStringList DiaschauSeitendateien(const DiaschauAuftrag &auftrag)
{
    const QString ordner = zielOrdner(auftrag);
    QStringList pfade = seitennamen(DiaschauNameZerlegen(auftrag.felder.ersteSeite), genommen(auftrag).size());
    for (QString &p : pfade)
        p.prepend(ordner);
    return pfade;
}

// Each question's Cancel returns before anything is written: a target on another drive, a missing
// test target, a missing album folder for a save run, and an odd page ending. Save runs then
// confirm overwrites and sizes. After that, pages are written one by one, and a stilled copy of
// the last written page goes to the work folder.
DiaschauErgebnis DiaschauErstellen(const DiaschauAuftrag &auftrag, Dialoge &dialoge, const Uhr &uhr, const Seitenablauf &ablauf)
{
    DiaschauErgebnis e;
    const DiaschauFelder &f = auftrag.felder;
    const DiaschauArt art = auftrag.art;
    const bool test = art == DiaschauArt::Test;
    const bool vorschau = art == DiaschauArt::Vorschau;
    const QString produkt = QString::fromLatin1(kProdukt);
    const QString titel
        = produkt + (test ? QStringLiteral(" - Test-Diadateien erstellen") : QStringLiteral(" - Diadateien erstellen"));
    const QString album = albumOrdner(auftrag);
    const QString bildOrdner = OrdnerMitSchraegstrich(auftrag.ordner);
    const QString ziel = zielOrdner(auftrag);
    const QDateTime zeit = uhr.jetzt();

    DiaschauSeitenRahmen r;
    r.hintergrund = HtmlText(DiaSeitenfarbe(DiaFarbfeld(f.hintergrund)));
    r.textfarbe = HtmlText(DiaSeitenfarbe(DiaFarbfeld(f.textfarbe)));
    r.hoehe = HtmlText(f.hoehe);
    r.breite = HtmlText(f.breite);
    r.sekunden = DiaschauZahl(f.sekunden);
    r.titel = f.titel;
    r.untertitel = f.untertitel;
    r.programmzeile = f.programmzeile ? DiaschauProgrammzeile(zeit.date().year()) : QString();
    r.zeit = zeit;
    // A web-address target skips the drive and file checks and goes into the pages as typed, only
    // HTML-escaped.
    const bool web = DiaZielIstWebadresse(f.ziel);
    const QString zielAbsolut = DiaZielAbsolut(f.ziel, album);

    if (!vorschau && !web) {
        const QString a = DiaLaufwerk(album), z = DiaLaufwerk(zielAbsolut);
        if (a != z) {
            const Antwort antwort = dialoge.frage(SeitenFrage(
                {a + QStringLiteral("   -->   ") + z, zielAbsolut, QString(), QStringLiteral("Hinweis:"),
                    QStringLiteral("Die Verzweigung zu einer Datei außerhalb des Datenträgers überprüfen."), QString(),
                    QStringLiteral(
                        "Tipp: Die Verzweigung zu einer Datei im selben Ordner wählen. Beispiel: Absoluter Pfad (wie im "
                        "Test, https://www.example.org/, /ordner/datei) und relativer Pfad (datei, ordner/datei, ../datei). "
                        "Eine Weiterleitung zu einer Datei in einem Unterordner oder Überordner ist auch möglich."),
                    QString(), QStringLiteral("Ja = Weiter"), QString(), QStringLiteral("Nein = Abbrechen")},
                Knoepfe::JaNeinAbbrechen, Symbol::Information, titel));
            // Only Ja continues; Nein and Abbrechen both cancel the run.
            if (antwort != Antwort::Ja) {
                e.abgebrochen = true;
                return e;
            }
        }
    }
    if (test && !web && !QFileInfo(zielAbsolut).isFile()) {
        const Antwort antwort = dialoge.frage(SeitenFrage(
            {QStringLiteral("Eingabe: ") + f.ziel, QStringLiteral("PC: ") + zielAbsolut, QString(), QStringLiteral("Hinweis:"),
                QStringLiteral("Verzweigung unter ''Abbrechen''. Die Datei wurde so beschrieben in diesem Ordner nicht gefunden. "
                               "Überprüfen."),
                QString(), QStringLiteral("Weiter mit Test?")},
            Knoepfe::OKAbbrechen, Symbol::Frage, titel));
        if (antwort != Antwort::OK) {
            e.abgebrochen = true;
            return e;
        }
    }
    // The message offers only OK, and the run ends whatever is clicked.
    if (art == DiaschauArt::Speichern && !QFileInfo(album).isDir()) {
        dialoge.frage(SeitenFrage({QStringLiteral("Ordner nicht gefunden. Abbruch.")}, Knoepfe::OK, Symbol::Keins, titel));
        e.abgebrochen = true;
        return e;
    }

    DiaschauName name = DiaschauNameZerlegen(f.ersteSeite);
    const QString endung = name.endung.toLower();
    // The ending passes when it is a piece of "html", so "htm" and "html" pass without a question,
    // and so do "h" or "tml". Nein switches to "htm", Ja keeps the typed ending, anything else
    // cancels.
    if (!vorschau && (endung.isEmpty() || !QStringLiteral("html").contains(endung))) {
        const Antwort antwort = dialoge.frage(SeitenFrage(
            {f.ersteSeite, QString(), QStringLiteral("Die Datei hat keine Endung mit *.htm"),
                QStringLiteral("Für übliche Browserbenutzungen ist die Formatendung *.html zu empfehlen. Datei-Endungen wählen:"),
                QString(), QStringLiteral("Ja = *.") + name.endung, QString(), QStringLiteral("Nein = *.htm")},
            Knoepfe::JaNeinAbbrechen, Symbol::Frage, titel));
        if (antwort == Antwort::Nein)
            name.endung = QStringLiteral("htm");
        else if (antwort != Antwort::Ja) {
            e.abgebrochen = true;
            return e;
        }
    }

    const QList<const Bildzeile *> bilder = genommen(auftrag);
    const qsizetype anzahl = bilder.size();
    e.anzahl = anzahl;
    // With no taken pictures the run ends without writing and is not counted as cancelled.
    if (anzahl == 0)
        return e;
    const QStringList namen = seitennamen(name, anzahl);
    r.anzahl = anzahl;
    r.uebergang = DiaschauUebergang(f.weich, f.zufall);

    if (art == DiaschauArt::Speichern) {
        QSet<QString> imOrdner;
        // Folder entries, hidden and system files included, are lower-cased before the names are
        // looked up.
        for (const QString &n : QDir(ziel).entryList(QDir::Files | QDir::Hidden | QDir::System))
            imOrdner.insert(n.toLower());
        QStringList vorhanden;
        for (const QString &n : namen)
            if (imOrdner.contains(n))
                vorhanden << n;
        if (!vorhanden.isEmpty()) {
            QStringList z = {album, QString(), QString::number(vorhanden.size()) + QStringLiteral(" Datei(en) schon vorhanden"),
                QString(), QStringLiteral("Zielname:")};
            z << Kurzliste(vorhanden) << QString() << QString() << QStringLiteral("Überschreiben?");
            if (dialoge.frage(SeitenFrage(z, Knoepfe::OKAbbrechen, Symbol::Frage, titel)) != Antwort::OK) {
                e.abgebrochen = true;
                return e;
            }
        }
        double bytes = 0;
        for (const Bildzeile *b : bilder)
            bytes += double(b->groesse);
        // The page size is a fixed estimate of 1,596 bytes per page; the picture total comes from
        // the rows' stored sizes.
        const double schaetzung = double(anzahl) * 1596.0;
        QStringList z = {album, QString(),
            QString::number(anzahl) + QStringLiteral(" Dia-Datei(en)     ") + megabyte(bytes) + QStringLiteral(" MB (")
                + ZahlFormat(bytes, QStringLiteral("###,###0")) + QStringLiteral(" Bytes)"),
            QString::number(anzahl) + QStringLiteral(" Diaschau-Datei(en)     ") + megabyte(schaetzung) + QStringLiteral(" MB (")
                + QString::number(anzahl) + QStringLiteral(" x  1.596 Bytes (ca.))"),
            QString(), QStringLiteral("Zielname:")};
        z << Kurzliste(namen) << QString() << QString() << QStringLiteral("Album-Diaseiten erstellen?");
        if (dialoge.frage(SeitenFrage(z, Knoepfe::OKAbbrechen, Symbol::Frage, titel)) != Antwort::OK) {
            e.abgebrochen = true;
            return e;
        }
    }

    // Saved pages link each other by name, relative to their folder; test and preview pages use
    // absolute file links into the work folder.
    const auto seitenVerweis = [&](qsizetype i) {
        return art == DiaschauArt::Speichern ? RelativerVerweis(namen.at(i)) : DateiVerweis(ziel + namen.at(i));
    };
    if (web)
        r.ziel = HtmlText(f.ziel);
    else if (art == DiaschauArt::Speichern)
        r.ziel = RelativerVerweis(DiaZielRelativ(f.ziel, album));
    else
        r.ziel = DateiVerweis(zielAbsolut);

    QString liste;
    // A single page gets no number links, but a preview always gets one, linking to its own page.
    if (anzahl > 1 || vorschau) {
        liste = kZeile + QStringLiteral("<font size=3>");
        const qsizetype zeilen = vorschau ? 1 : anzahl;
        for (qsizetype i = 0; i < zeilen; ++i)
            liste += kZeile + QStringLiteral("<a href=\"") + seitenVerweis(i) + QStringLiteral("\">-") + QString::number(i + 1)
                + QStringLiteral("-</a>");
        liste += kZeile + QStringLiteral("</font>");
    }
    // Encoded once and placed between every page's two halves, so the list is not rebuilt for each
    // page.
    const QByteArray listenBytes = SeitenBytes(liste);

    // When pictures and pages share a folder, a saved page names the picture alone; otherwise the
    // link runs from the album folder to the picture.
    const bool gleicherOrdner = QFileInfo(bildOrdner).absoluteFilePath() == QFileInfo(album).absoluteFilePath();
    const qsizetype seiten = vorschau ? 1 : anzahl;
    DiaschauSeitenText letzte;
    QString letzterName;
    for (qsizetype i = 0; i < seiten; ++i) {
        // Progress is reported only every 1000 pages: with 2500 pages it reports 40 and then 80.
        if (ablauf.fortschritt && (i + 1) % 1000 == 0)
            ablauf.fortschritt(int(100 * (i + 1) / seiten));
        // A refusal stops before the next page; pages already written stay and are counted.
        if (ablauf.weiter && !ablauf.weiter()) {
            e.abgebrochen = true;
            break;
        }
        const Bildzeile &b = *bilder.at(i);
        const QString bildPfad = bildOrdner + b.name;
        DiaschauSeitenVerweise v;
        v.nummer = i + 1;
        // The links wrap: with 3 pages, page 1's back link leads to page 3 and page 3's forward
        // link to page 1.
        v.vorher = seitenVerweis(i == 0 ? anzahl - 1 : i - 1);
        v.naechste = seitenVerweis(i + 1 == anzahl ? 0 : i + 1);
        // The timed forwarding of the last page leads to the first page only in an endless show,
        // else to the Abbrechen target.
        v.weiter = i + 1 < anzahl ? v.naechste : f.endlos ? seitenVerweis(0) : r.ziel;
        if (art == DiaschauArt::Speichern) {
            v.bild = gleicherOrdner ? RelativerVerweis(b.name) : VerweisVonOrdner(album, bildPfad);
            v.bildText = HtmlText(b.name);
        } else {
            v.bild = DateiVerweis(bildPfad);
            v.bildText = HtmlText(bildPfad);
        }
        const DiaschauSeitenText t = DiaschauSeite(r, v);
        const QString pfad = ziel + namen.at(i);
        QString grund;
        bool ok;
        // The preview's single page goes through DiaseiteStilllegen as one text; the other runs
        // join the encoded halves around the shared list bytes.
        if (vorschau)
            ok = SeiteSchreiben(pfad, SeitenBytes(DiaseiteStilllegen(t.vor + liste + t.nach)), &grund);
        else
            ok = SeiteSchreiben(pfad, SeitenBytes(t.vor) + listenBytes + SeitenBytes(t.nach), &grund);
        // Only the first failure's reason is kept, and later pages are still tried. ersteSeite
        // stays empty when page 1 failed, and the last successful page feeds the copy below.
        if (ok) {
            ++e.geschrieben;
            if (i == 0)
                e.ersteSeite = pfad;
            letzte = t;
            letzterName = namen.at(i);
        } else if (e.fehler.isEmpty()) {
            e.fehler = grund;
        }
    }
    // Runs only for test and save runs that wrote at least one page.
    if (!vorschau && !letzterName.isEmpty()) {
        const QString kopie = arbeitsOrdner(auftrag) + letzterName + QStringLiteral("~vorschau.htm");
        // Saved pages name their pictures relative to the album folder: the
        // copy in the work folder reaches them from there.
        const QString seite = letzte.vor + liste + letzte.nach;
        // For save runs every href= becomes title= after DiaseitenVorschau has taken the album
        // folder, turning the links into plain attributes.
        const QString still = auftrag.art == DiaschauArt::Speichern
                                  ? DiaseitenVorschau(seite, albumOrdner(auftrag)).replace(QStringLiteral("href="), QStringLiteral("title="))
                                  : DiaseiteStilllegen(seite);
        // Empty when the copy cannot be written.
        e.vorschauSeite = SeiteSchreiben(kopie, SeitenBytes(still)) ? kopie : QString();
    }
    return e;
}

} // namespace km
