/*
 * Builds the texts, questions and layouts the search window shows around its result list. The
 * index-label helpers all read the index file's QFileInfo: its size, its modification time
 * formatted by indexZeit, and its age measured against the injected clock. Hervorhebungen splits
 * the search text with Suchwoerter and locates each word in a row. ErgebnisSpaltenBild maps a view
 * number and a list width to column widths. VorlagenZeilen merges fixed templates with remembered
 * search texts from the settings store, removing duplicates. SuchordnerbaumLesen turns the folder
 * list file into a two-level tree.
 */
#include "search/suchfenster.h"

#include "base/datumformat.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "search/suchhilfen.h"
#include "settings/settingsstore.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace km {

namespace {

const QString kZeitMuster = QStringLiteral("ddd dd.mm.yyyy hh:mm:ss");

QString indexZeit(const QFileInfo &info)
{
    // A missing index file gives an empty time instead of a date, so the labels simply show no
    // time.
    return info.exists() ? DatumFormat(info.lastModified(), kZeitMuster) : QString();
}

} // namespace

QString OrdnersucheTitel()
{
    return QString::fromLatin1(kProdukt) + QStringLiteral(" - Ordner-Datei-Suche");
}

QString SuchVorschauSeitenPfad(const QString &tempOrdner)
{
    return tempOrdner + QStringLiteral("~VorschaufensterDateiSuche.html");
}

// ---- index label ------------------------------------------------------------

QString IndexLabelText(const QString &indexDatei, const Uhr &uhr)
{
    return QStringLiteral("Indexliste erstellt ") + indexZeit(QFileInfo(indexDatei)) + QStringLiteral(" (-")
        + Indexlistezeitdifferenz(indexDatei, uhr) + QStringLiteral(") Aktualisieren?");
}

bool IndexLabelRot(const QString &indexDatei, const Uhr &uhr)
{
    const QFileInfo info(indexDatei);
    // More than 30 days is more than 2,592,000 seconds between the last change and the clock's
    // now. A missing file is never red.
    return info.exists() && info.lastModified().secsTo(uhr.jetzt()) > 30LL * 86400;
}

Frage IndexLabelFrage(const QString &indexDatei, const Uhr &uhr)
{
    const QFileInfo info(indexDatei);
    // A missing file is reported with size 0 and an empty time.
    return Frage{QString::fromLatin1(kProdukt),
        {QStringLiteral("Dateigröße: ") + IndexGroesseText(info.exists() ? info.size() : 0),
            QStringLiteral("Verändert: ") + indexZeit(info) + QString(10, QLatin1Char(' ')) + QStringLiteral("(-")
                + Indexlistezeitdifferenz(indexDatei, uhr) + QLatin1Char(')'),
            QString(), QString(),
            QStringLiteral("Die Indexliste wird aktualisiert und dient als Vorlage für spätere Such-Eingaben."),
            QStringLiteral("Die Aktualisierung der Index-Liste für die Funktion ''Suche'' kann einige Minuten dauern, "
                           "gemessen an der Anzahl der Dateien und Leistung des Computers."),
            QString(), QString(), QStringLiteral("Ja = Standard, System-Festplatte ohne Systemordner (schneller)"),
            QString(), QStringLiteral("Nein = Alle verfügbaren Ordner und Dateien im Computer suchen")},
        Knoepfe::JaNeinAbbrechen, Symbol::Frage, 2};
}

QString IndexOeffnenBeschriftung(const QString &basis, const QString &indexDatei, const Uhr &uhr)
{
    const QFileInfo info(indexDatei);
    // Only the text before the first "..." is kept, so calling this again on a caption it built
    // earlier replaces the old size and time instead of stacking them.
    const qsizetype p = basis.indexOf(QLatin1String("..."));
    const QString anfang = p < 0 ? basis : basis.left(p);
    return anfang + QStringLiteral("...") + QString(10, QLatin1Char(' ')) + QStringLiteral("Datei: ")
        + IndexGroesseText(info.exists() ? info.size() : 0) + QLatin1Char(' ') + indexZeit(info) + QStringLiteral(" (-")
        + Indexlistezeitdifferenz(indexDatei, uhr) + QLatin1Char(')');
}

// ---- path line -------------------------------------------------------------

QStringList Suchwoerter(const QString &suchtext)
{
    // The expression is built once. Any run of "*" or whitespace separates words, so "*meine**
    // dok*" gives "meine" and "dok".
    static const QRegularExpression trenner(QStringLiteral("[*\\s]+"));
    return suchtext.split(trenner, Qt::SkipEmptyParts);
}

QList<Textbereich> Hervorhebungen(const QString &text, const QString &suchtext)
{
    QList<Textbereich> aus;
    for (const QString &w : Suchwoerter(suchtext)) {
        // Each search resumes after the end of the previous match, so overlapping hits are not
        // reported: "aa" in "aaa" yields only the range at 0. Ranges of different words are
        // neither merged nor sorted and may overlap.
        for (qsizetype p = text.indexOf(w, 0, Qt::CaseInsensitive); p >= 0;
             p = text.indexOf(w, p + w.size(), Qt::CaseInsensitive))
            aus.append({int(p), int(w.size())});
    }
    return aus;
}

Frage PfadKeinZielMeldung(const QString &pfad)
{
    return Frage{QString::fromLatin1(kProdukt),
        {pfad, QString(), QStringLiteral("Der Pfad ist kein Ordner und keine Datei. Abbruch."),
            QStringLiteral("Tipp: Erst die Suche starten, danach eine Zeile in der Ergebnisliste markieren.")},
        Knoepfe::OK, Symbol::Information};
}

Frage PfadKopierenFrage(const QString &pfad)
{
    return Frage{QString::fromLatin1(kProdukt),
        {pfad, QString(),
            QStringLiteral("Tipp: Einfügen in eine Adresszeile im Programm und Abschlußtaste(Return) drücken"),
            QString(), QStringLiteral("Die Pfadzeile in die Zwischenablage kopieren? (nur Zeile, ohne Inhalt)")},
        Knoepfe::OKAbbrechen, Symbol::Frage, 1};
}

// ---- views ------------------------------------------------------------------

Spaltenbild ErgebnisSpaltenBild(int ansicht, int w)
{
    // These names index the eleven slots of breiten in order 0..10. Any slot a view does not set
    // keeps width 0 and stays hidden.
    enum { Eingang, Text, Verzeichnis, Ordner, Datei, Filelen, Groesse, Veraendert, Typ, Rang, Mehr };
    Spaltenbild b;
    auto &s = b.breiten;
    switch (ansicht) {
    case 1:
        s[Text] = w - 100;
        break;
    case 2:
        s[Eingang] = 800;
        // The text column takes what is left after 4700 twips, or half the width on narrow lists:
        // w = 6000 gives 1300, w = 4000 gives 2000.
        s[Text] = w - 4700 > 0 ? w - 4700 : w / 2;
        s[Verzeichnis] = 3000;
        s[Mehr] = 500;
        b.mehrKopf = QStringLiteral("mehr");
        b.mehrSymbol = QStringLiteral("PFEILRECHTS");
        break;
    case 3: {
        s[Eingang] = 800;
        s[Ordner] = 500;
        s[Datei] = 500;
        s[Groesse] = 1000;
        s[Veraendert] = 2500;
        s[Typ] = 2000;
        s[Mehr] = 500;
        b.mehrKopf = QStringLiteral("weniger");
        b.mehrSymbol = QStringLiteral("PFEILLINKS");
        // The fixed columns of this view add up to 7800. x is the space left after 8300. Below
        // 500, the text column gets 500, the folder column is hidden and "Veraendert" shrinks to
        // 500. Otherwise x is split 1:2, so w = 11300 gives x = 3000, text 1000 and folder 2000.
        const int x = w - 8300;
        if (x < 500) {
            s[Text] = 500;
            s[Verzeichnis] = 0;
            s[Veraendert] = 500;
        } else {
            s[Text] = x / 3;
            s[Verzeichnis] = 2 * x / 3;
        }
        break;
    }
    case 4:
        s[Eingang] = 800;
        s[Text] = w - w / 4;
        s[Mehr] = 20000;
        b.sortierSpalte = 2;
        break;
    case 5:
        s[Eingang] = 800;
        s[Verzeichnis] = 30000;
        s[Mehr] = 800;
        b.sortierSpalte = 3;
        break;
    case 6:
        s[Eingang] = 800;
        s[Text] = w;
        s[Veraendert] = 2500;
        s[Mehr] = 800;
        b.sortierSpalte = 8;
        break;
    case 7:
        s[Eingang] = 800;
        s[Text] = w;
        s[Groesse] = 2000;
        s[Mehr] = 800;
        b.sortierSpalte = 6;
        break;
    // An unknown view number gives all-zero widths, empty header strings ("keep") and no sort
    // column.
    default:
        break;
    }
    // Derived widths can go negative on narrow lists (view 1 with w = 60 gives -40), so every
    // width is clamped to 0.
    for (int &x : s)
        x = qMax(0, x);
    return b;
}

// ---- template list -----------------------------------------------------------

QString VorlagenText(const QString &zeile)
{
    // "*.rtf        (Textdokument)" gives "*.rtf". A row without "(" is kept whole apart from
    // trailing blanks.
    const qsizetype p = zeile.indexOf(QLatin1Char('('));
    QString t = p < 0 ? zeile : zeile.left(p);
    while (t.endsWith(QLatin1Char(' ')))
        t.chop(1);
    return t;
}

QList<Vorlagenzeile> VorlagenZeilen(const SettingsStore &store, const QString &suchtext, const QString &dokumente)
{
    using A = Vorlagenzeile::Art;
    QList<Vorlagenzeile> z;
    z.append({QStringLiteral("[Abbrechen]"), A::Abbrechen});
    for (const char *t : {"*.rtf        (Textdokument)", "*.doc     (Textdokument)", "*.j*pg    (Bildformat)",
             "*.png     (Bildformat)", "*.pdf", "*.zip      (_Entpacken_)"})
        z.append({QString::fromUtf8(t), A::Vorlage});
    z.append({dokumente + QStringLiteral("   (Privat)"), A::Vorlage});
    // The case-folded texts of the fixed rows. Remembered entries that repeat a template or an
    // earlier entry are skipped, so each text appears once.
    QStringList bekannt;
    for (const Vorlagenzeile &v : std::as_const(z))
        bekannt << VorlagenText(v.text).toCaseFolded();
    const QString abschnitt = QLatin1String(kSuchlisteAbschnitt);
    // Reads the keys "Recent01" to "Recent40", zero-padded to two digits. Empty values are
    // skipped.
    for (int i = 1; i <= 40; ++i) {
        const QString wert = store.read(abschnitt, QStringLiteral("Recent%1").arg(i, 2, 10, QLatin1Char('0')));
        if (wert.isEmpty() || bekannt.contains(wert.toCaseFolded()))
            continue;
        bekannt << wert.toCaseFolded();
        z.append({wert, A::Verlauf, false, true});
    }
    z.append({QStringLiteral("Öffnen-Liste..."), A::OeffnenListe});
    z.append({QStringLiteral("[Abbrechen]"), A::Abbrechen, true});
    const QString aktuell = suchtext.trimmed();
    // With a non-empty trimmed search text, every template or history row whose row text equals
    // it, ignoring case, is marked bold. The "[Abbrechen]" rows and "Öffnen-Liste..." are never
    // compared.
    if (!aktuell.isEmpty())
        for (Vorlagenzeile &v : z)
            if ((v.art == A::Vorlage || v.art == A::Verlauf)
                && VorlagenText(v.text).compare(aktuell, Qt::CaseInsensitive) == 0)
                v.fett = true;
    return z;
}

// ---- tree of searched folders -----------------------------------------------------

Suchordnerbaum SuchordnerbaumLesen(const QString &ordnerliste)
{
    Suchordnerbaum b;
    QFile f(ordnerliste);
    // An unreadable or missing file gives Fehlt. A readable file without any non-empty line gives
    // Leer.
    if (!f.open(QIODevice::ReadOnly)) {
        b.zustand = Suchordnerbaum::Zustand::Fehlt;
        return b;
    }
    const QList<QByteArray> zeilen = f.readAll().split('\n');
    QString wurzel;
    for (QByteArray roh : zeilen) {
        // A trailing "\r" is removed so that files with CRLF line ends give the same paths.
        if (roh.endsWith('\r'))
            roh.chop(1);
        if (roh.isEmpty())
            continue;
        const QString z = IndexPfadText(roh);
        // rest is the part after the current walk root. It is empty when there is no root yet or
        // the line lies outside that root.
        const QString rest = wurzel.isEmpty() || !z.startsWith(wurzel) ? QString() : z.mid(wurzel.size());
        // One more name below the walk root: a first-level folder.
        const bool darunter = !rest.isEmpty() && rest.indexOf(QLatin1Char('/')) == rest.size() - 1;
        if (darunter) {
            b.knoten.append({z, 2});
        } else {
            // The root is stored with a trailing "/" so that startsWith does not treat a sibling
            // such as "/media/usb2/" as lying below "/media/usb".
            wurzel = z.endsWith(QLatin1Char('/')) ? z : z + QLatin1Char('/');
            b.knoten.append({z, 1});
        }
    }
    b.zustand = b.knoten.isEmpty() ? Suchordnerbaum::Zustand::Leer : Suchordnerbaum::Zustand::Da;
    return b;
}

Frage OrdnerlisteFehltMeldung(const QString &ordnerliste)
{
    return Frage{QString::fromLatin1(kProdukt),
        {ordnerliste, QString(), QStringLiteral("Datei nicht gefunden. Die Infos stehen nicht zur Verfügung."),
            QStringLiteral("Tipp: Indexliste aktualisieren")},
        Knoepfe::OK, Symbol::Information};
}

// ---- other questions ------------------------------------------------------------

Frage StatusOrdnerFrage(const QString &indexDatei)
{
    return Frage{QString::fromLatin1(kProdukt),
        {Ordnerteil(indexDatei), QString(), QStringLiteral("Ordner extern öffnen?")}, Knoepfe::OKAbbrechen,
        Symbol::Frage, 1};
}

Frage SystemsteuerungFrage()
{
    return Frage{QString::fromLatin1(kProdukt), {QStringLiteral("Systemsteuerung öffnen? (Zeit, Uhr...)")},
        Knoepfe::OKAbbrechen, Symbol::Frage, 1};
}

Frage ProgrammeOrdnerFrage(const QString &programme, const QString &alternativ)
{
    return Frage{QString::fromLatin1(kProdukt),
        {QStringLiteral("Identische Ordner, unterschiedliche Schreibversion:"), QString(),
            QStringLiteral("Ja = ") + programme, QString(), QStringLiteral("Nein = ") + alternativ},
        Knoepfe::JaNeinAbbrechen, Symbol::Frage, 2};
}

QStringList InfoZeilen(const QString &programmPfad, const QString &version, const QDateTime &dateidatum, qint64 groesse,
    qint64 laufzeitSekunden)
{
    // An invalid date leaves the "Dateidatum:" line empty after its label.
    return {QString::fromLatin1(kProdukt) + QStringLiteral(" ") + version, programmPfad,
        QStringLiteral("Dateidatum: ")
            + (dateidatum.isValid() ? DatumFormat(dateidatum, QStringLiteral("dd/mm/yyyy")) : QString()),
        QStringLiteral("Dateigröße: ") + ZahlFormat(double(groesse), QStringLiteral("###,###0"))
            + QStringLiteral(" Bytes"),
        QStringLiteral("Laufzeit: ") + DauerText(laufzeitSekunden), QString(),
        QStringLiteral("Schalterfunktion Indexliste:"),
        QStringLiteral("Der Computer wird maschinell durchsucht und trägt die gefundenen Ordner und Dateien in eine "
                       "Textdatei (Indexliste). Aus dieser Textdatei sucht die ''Suche'' mit dem Suchwort-Muster."),
        QString(), QStringLiteral("Beispiel-Einträge Indexliste:"), QStringLiteral("/home/anna/Meine Dokumente/"),
        QStringLiteral("Datei.txt"), QStringLiteral("Bild.jpg"), QString(),
        QStringLiteral("Beispiel Such-Eingabe: ''Meine Dok Datei .txt''"),
        QStringLiteral("Ergebnis: ''/home/anna/Meine Dokumente/Datei.txt''")};
}

Frage DateiNichtGefundenMeldung(const QString &pfad)
{
    return Frage{QString::fromLatin1(kProdukt), {QStringLiteral("Datei nicht gefunden."), QString(), pfad}, Knoepfe::OK,
        Symbol::Information};
}

} // namespace km
