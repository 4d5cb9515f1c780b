/*
 * Holds the main window's small commands that need no window of their own. They build Frage
 * descriptions that callers show through Dialoge, flip and write switches in the "Optionen"
 * section of the SettingsStore, and compute picture sizes, captions and candidate program paths.
 * The interactive helpers ask through Dialoge first; bildgroesseEinstellen and
 * wenigerMehrFunktionen write settings only after a confirming answer. einstellungenVerbinden
 * attaches caption and check-mark hooks to table rows that keep a pointer to the store, so the
 * store must outlive those hooks.
 */
#include "app/kleinbefehle.h"

#include "platform/oeffner.h"

#include "app/befehlstabelle.h"
#include "base/datumformat.h"
#include "base/pfade.h"
#include "app/symbolleiste.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace km {

namespace {

QString produkt() { return QString::fromLatin1(kProdukt); }
QString opt() { return QStringLiteral("Optionen"); }

// Larger pictures would take gigabytes of memory on the clipboard.
constexpr int kGroessteSeite = 10000;

// Backslashes become slashes first, so Windows-style paths split too: "C:\x\a.exe" gives "a.exe".
// Without a separator, lastIndexOf gives -1 and mid(0) returns the whole string.
QString dateiname(QString pfad)
{
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return pfad.mid(pfad.lastIndexOf(QLatin1Char('/')) + 1);
}

QString bxhText(QSize s) { return QString::number(s.width()) + QLatin1Char('x') + QString::number(s.height()); }

} // namespace

// --- Delete ----------------------------------------------------------------------

QString loeschenVorschau(const QString &text, const QString &rtf)
{
    // Texts under 200 characters are shown whole. From 200 on, only the first and last 100 appear
    // with a "..." line between, so a 250-character text shows 200 of them. RTF containing a
    // picture group adds a "[Bild]" line.
    QString v = text.size() < 200 ? text : text.left(100) + QStringLiteral("\n...\n") + text.right(100);
    if (rtf.contains(QLatin1String("{\\pic")))
        v += QStringLiteral("\n\n[Bild]");
    return v;
}

Frage loeschenFrage(const QString &text, const QString &rtf)
{
    Frage f;
    f.titel = produkt() + QStringLiteral(" - Löschen");
    f.zeilen = {loeschenVorschau(text, rtf), QString(), QStringLiteral("Löschen?")};
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

// --- Pictures ---------------------------------------------------------------------

QSize bildZielgroesse(QSize natuerlich, bool halbieren, QSize ziel)
{
    // Halving uses integer division with a floor of 1, so 3x1 becomes 1x1. Otherwise the natural
    // size is ignored and each side of the target is clamped to 1..10000, so 0x20000 becomes
    // 1x10000.
    if (halbieren)
        return QSize(qMax(1, natuerlich.width() / 2), qMax(1, natuerlich.height() / 2));
    return QSize(qBound(1, ziel.width(), kGroessteSeite), qBound(1, ziel.height(), kGroessteSeite));
}

QImage bildSkaliert(const QImage &bild, bool halbieren, QSize ziel)
{
    if (bild.isNull())
        return QImage();
    // The aspect ratio is not kept: a 800x300 picture with target 400x300 is squeezed
    // horizontally.
    return bild.scaled(bildZielgroesse(bild.size(), halbieren, ziel), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QSize bilderBxH(const SettingsStore &store)
{
    const QSize s = symbolleiste::teileBxH(optionLesen(store, QStringLiteral("BilderBxHEinstellung")));
    // A stored size that is not positive or exceeds 10000 on either side falls back to 400x300.
    if (s.width() <= 0 || s.height() <= 0 || s.width() > kGroessteSeite || s.height() > kGroessteSeite)
        return QSize(400, 300);
    return s;
}

bool bildgroesseEinstellen(Dialoge &dialoge, SettingsStore &store)
{
    const QString titel = QStringLiteral("Breite x Höhe (in Pixeln)- ") + produkt();
    QString wert = optionLesen(store, QStringLiteral("BilderBxHEinstellung"));
    // Cancelling, or leaving the field blank, ends without writing anything.
    if (!dialoge.eingabe(titel, QStringLiteral("B x H eingeben:\nBeispieleingabe: 400x300"), wert))
        return false;
    if (wert.trimmed().isEmpty())
        return false;
    const QSize s = symbolleiste::teileBxH(wert);
    // An out-of-range entry shows the parsed size with an error line and writes nothing.
    if (s.width() <= 0 || s.height() <= 0 || s.width() > kGroessteSeite || s.height() > kGroessteSeite) {
        Frage fehler;
        fehler.titel = titel;
        fehler.symbol = Symbol::Information;
        fehler.zeilen = {bxhText(s), QString(), QStringLiteral("Fehler. Abbruch")};
        dialoge.frage(fehler);
        return false;
    }
    Frage f;
    f.titel = titel;
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    f.zeilen = {QStringLiteral("Einstellung:"), QStringLiteral("Breite x Höhe in Pixeln"), QString(), bxhText(s)};
    // A side above 1000 only adds a warning line; the size is still accepted.
    if (s.width() > 1000 || s.height() > 1000)
        f.zeilen << QString() << QStringLiteral("Hinweis: Hohe Anzahl gleich großes Bildformat.");
    f.zeilen << QString() << QStringLiteral("Übernehmen?");
    if (dialoge.frage(f) != Antwort::OK)
        return false;
    // The result of the store write becomes the return value.
    return store.write(opt(), QStringLiteral("BilderBxHEinstellung"), bxhText(s));
}

// --- Search choice ------------------------------------------------------------------

Frage suchinFrage()
{
    Frage f;
    f.titel = produkt();
    f.zeilen = {QStringLiteral("Ja = Suche Ordner+Dateien"), QString(), QStringLiteral("Nein = System-Suche im PC"),
                QString()};
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

Suchwahl suchin(Dialoge &dialoge)
{
    // Ja selects the folder search and Nein the system search; any other answer, such as closing
    // the box, cancels.
    switch (dialoge.frage(suchinFrage())) {
    case Antwort::Ja: return Suchwahl::Ordnersuche;
    case Antwort::Nein: return Suchwahl::Systemsuche;
    default: return Suchwahl::Abbrechen;
    }
}

// --- Switches -----------------------------------------------------------------------

bool schalterUmlegen(SettingsStore &store, const QString &schluessel)
{
    // Any non-zero value counts as on. The switch is written as "1" when it was 0 and "0"
    // otherwise, and the return value is the new state, true meaning now on.
    const bool warAus = optionZahl(store, schluessel) == 0;
    store.write(opt(), schluessel, warAus ? QStringLiteral("1") : QStringLiteral("0"));
    return warAus;
}

Frage wenigerMehrFrage()
{
    Frage f;
    f.titel = produkt();
    f.zeilen = {QStringLiteral("Ja = weniger Funktionen einblenden "), QStringLiteral("(Einfache Ansicht)"), QString(),
                QStringLiteral("Nein = mehr Funktionen einblenden"),
                QStringLiteral("(Mit Symbolleiste, Reiterleiste und untere Schalterleiste)")};
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

bool wenigerMehrFunktionen(Dialoge &dialoge, SettingsStore &store)
{
    const Antwort a = dialoge.frage(wenigerMehrFrage());
    // Only Ja or Nein proceed; Cancel or closing the box leaves the settings untouched.
    if (a != Antwort::Ja && a != Antwort::Nein)
        return false;
    // Ja (simple view) turns the three bars off and the toolbar text on, while Nein does the
    // opposite. Minirandschalter becomes "1" either way.
    const QString drei = a == Antwort::Ja ? QStringLiteral("0") : QStringLiteral("1");
    store.write(opt(), QStringLiteral("Symbolleiste"), drei);
    store.write(opt(), QStringLiteral("Reiterleiste"), drei);
    store.write(opt(), QStringLiteral("UntereSchalterleisteEinAus"), drei);
    store.write(opt(), QStringLiteral("SymbolleistemitText"), a == Antwort::Ja ? QStringLiteral("1") : QStringLiteral("0"));
    store.write(opt(), QStringLiteral("Minirandschalter"), QStringLiteral("1"));
    return true;
}

int naechstesDesign(int aktuell, int anzahl)
{
    if (anzahl < 1)
        return 1;
    // Cycles through 1..anzahl. With anzahl 4: 2 gives 3, 4 wraps to 1, and 0 or 7 also give 1.
    // With no designs at all, 1 is returned.
    return (aktuell < 1 || aktuell >= anzahl) ? 1 : aktuell + 1;
}

// --- Papierkorb, sibling and system programs ------------------------------------------

QString laufwerkVon(const QString &buch, const QString &programmordner)
{
    // An empty document path falls back to the program folder. The loop climbs to the nearest
    // existing ancestor and stops at a path that is its own parent. The volume root comes from
    // QStorageInfo, with "/" when it has none.
    QString pfad = buch.isEmpty() ? programmordner : buch;
    QFileInfo fi(pfad);
    while (!fi.exists() && !fi.absolutePath().isEmpty() && fi.absoluteFilePath() != fi.absolutePath())
        fi = QFileInfo(fi.absolutePath());
    const QStorageInfo s(fi.absoluteFilePath());
    if (s.isValid() && !s.rootPath().isEmpty())
        return s.rootPath();
    return QStringLiteral("/");
}

QString tempOrdnerZiel(const QString &ordner)
{
    // Picks the first regular or hidden file by name, skipping symlinks. An empty or missing
    // folder yields the folder itself.
    const QStringList dateien = QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    if (dateien.isEmpty())
        return ordner;
    return QDir(ordner).filePath(dateien.first());
}

QString dateiOrdnerZiel(bool listeGezeigt, const QString &listenpfad, const QString &buch, const QString &programm)
{
    // The shown list's path takes priority, then the document, then the program.
    if (listeGezeigt && !listenpfad.isEmpty())
        return listenpfad;
    if (!buch.isEmpty())
        return buch;
    return programm;
}

QStringList geschwisterKandidaten(const QString &name)
{
    // Candidates in order: the PATH hit, /opt/<name>/<name>, /opt/pfadschau/<name> (skipped for
    // pfadschau itself, where it would repeat the second entry), then ~/.local/bin/<name>.
    // removeDuplicates keeps the first occurrence.
    QStringList l;
    const QString imPfad = QStandardPaths::findExecutable(name);
    if (!imPfad.isEmpty())
        l << imPfad;
    // The old layout "program files\pfadschau\..." lives under /opt here.
    l << QStringLiteral("/opt/") + name + QLatin1Char('/') + name;
    if (name != QLatin1String("pfadschau"))
        l << QStringLiteral("/opt/pfadschau/") + name;
    l << QDir::homePath() + QStringLiteral("/.local/bin/") + name;
    l.removeDuplicates();
    return l;
}

Frage geschwisterFehltFrage(const QString &pfad, const QString &adresse)
{
    Frage f;
    f.titel = produkt();
    f.zeilen = {pfad, QString(), QStringLiteral("Programmdatei nicht gefunden. Noch nicht installiert?")};
    // Without a web address this is a plain information message with Frage's default buttons. With
    // one, it becomes an OK/Cancel question offering to go to that address.
    if (adresse.isEmpty()) {
        f.symbol = Symbol::Information;
        return f;
    }
    f.zeilen << QString() << QStringLiteral("Weiter zur Internet-Adresse ") + adresse + QStringLiteral("...");
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

QStringList systemprogrammKandidaten(const QString &kennung)
{
    return ErsatzprogrammKandidaten(kennung);
}

QList<Programmaufruf> systemsucheKandidaten(const QString &ordner)
{
    // An empty folder means the home folder. Each entry pairs a program name with its arguments in
    // order of preference; searchmonkey gets no arguments.
    const QString o = ordner.isEmpty() ? QDir::homePath() : ordner;
    return {
        {QStringLiteral("catfish"), {QStringLiteral("--path=") + o}},
        {QStringLiteral("gnome-search-tool"), {QStringLiteral("--path=") + o}},
        {QStringLiteral("mate-search-tool"), {QStringLiteral("--path=") + o}},
        {QStringLiteral("kfind"), {o}},
        {QStringLiteral("searchmonkey"), {}},
    };
}

Frage programmFehltHinweis(const QString &was, const QStringList &kandidaten)
{
    Frage f;
    f.titel = produkt() + QStringLiteral(" - Programm fehlt");
    f.zeilen = {was, QString(), QStringLiteral("Kein passendes Programm gefunden. Noch nicht installiert?"), QString(),
                QStringLiteral("Geeignet wäre eines von diesen:"), kandidaten.join(QStringLiteral(", "))};
    f.symbol = Symbol::Information;
    return f;
}

QString papierkorbOrdner()
{
    // Follows the freedesktop trash layout, where deleted files sit in Trash/files under the data
    // folder. ~/.local/share is used when Qt reports no writable location.
    QString daten = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (daten.isEmpty())
        daten = QDir::homePath() + QStringLiteral("/.local/share");
    return daten + QStringLiteral("/Trash/files");
}

// --- Lower button bar -------------------------------------------------------------------

Frage lampenInfo()
{
    Frage f;
    f.titel = produkt() + QStringLiteral(" - Info");
    f.zeilen = {QStringLiteral("LED-Anzeige:"), QStringLiteral("Grün = Der Inhalt ist unverändert"),
                QStringLiteral("Rot = Der Inhalt wurde verändert"), QString(),
                QStringLiteral("Einen veränderten Inhalt zur Sicherheit zwischendurch mal speichern."), QString(),
                QStringLiteral("Sicherung, mehrfach und verschieden:"),
                QStringLiteral("- Speicherung mit Sicherungskopie (ältere Datei-Versionen)."),
                QStringLiteral("- Undo (gesicherte Absätze als Momentaufnahmen)"),
                QStringLiteral("- Backup (Gesamtkopie als Momentaufnahme)"),
                QStringLiteral("- Auslagern (fertige Teile mit Dateinamen und Zeitstempel im Ordner ablegen)"), QString(),
                QStringLiteral("Siehe Menü unter > Datei > Sicherungskopien")};
    f.symbol = Symbol::Information;
    return f;
}

Frage zuletztInfo(const QString &caption, const QString &tooltip)
{
    Frage f;
    f.titel = produkt() + QStringLiteral(" - Info");
    f.zeilen = {caption, tooltip, QString()};
    f.symbol = Symbol::Information;
    return f;
}

Frage zeichenInfo(const QString &text)
{
    // k counts line breaks and n the other characters; the total counts every break as two
    // characters, as the hint line says. For example, "ab\ncd" gives n=4, k=1, total 6.
    const qint64 k = text.count(QLatin1Char('\n'));
    const qint64 n = text.size() - k;
    const qint64 ganz = n + 2 * k;
    Frage f;
    f.titel = produkt() + QStringLiteral(" - Info");
    f.zeilen = {ZahlFormat(double(n), QStringLiteral("#,###0")) + QStringLiteral(" Zeichen + ")
                    + ZahlFormat(double(k), QStringLiteral("#,###0")) + QStringLiteral(" Zeilenumbrüche = ")
                    + ZahlFormat(double(ganz), QStringLiteral("#,###0")) + QStringLiteral(" Zeichen"),
                QString(), QStringLiteral("Tipp: Einen Text mit begrenzter Anzahl für Zeichen erstellen (Formulare)."),
                QStringLiteral("Hinweis: Ein Absatz-Ende (¶ Return bzw. Zeilenumbruch) hat zwei abschließende unsichtbare Zeichen."),
                QStringLiteral("Bei Bedarf in den Text klicken und markieren (Anzeige Zeichen-Anzahl und Schrifttyp).")};
    f.symbol = Symbol::Information;
    return f;
}

QString speicherInfoText(const QString &pfad, const QString &caption, qint64 laenge)
{
    return pfad + QStringLiteral("\n\n") + caption + QStringLiteral(" (") + ZahlFormat(double(laenge), QStringLiteral("###,#"))
        + QStringLiteral(" Bytes)");
}

Frage speicherInfo(const QString &pfad, const QString &caption, qint64 laenge)
{
    Frage f;
    f.titel = produkt() + QStringLiteral(" - Info");
    f.zeilen = {speicherInfoText(pfad, caption, laenge), QString(), QString(),
                QStringLiteral("Tipp: Info-Kopie ''Einfügen'' > rechte Maustaste"), QString(),
                QStringLiteral("Info in die Zwischenablage kopieren?")};
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

// --- Captions -------------------------------------------------------------------------

QString startdateiText(const QString &datei)
{
    QString d = datei;
    // Names over 30 characters keep their first and last 15 around "...", so a 40-character name
    // shows as 33.
    if (d.size() > 30)
        d = d.left(15) + QStringLiteral("...") + d.right(15);
    return QStringLiteral("Startdatei...   ") + d;
}

QString bildMenueText(const QString &bxh)
{
    return QStringLiteral("markiertes Bild   ") + bxh + QStringLiteral(" Pixel");
}

QString bildProgrammText(const QString &hilfsprogrammBild)
{
    // Shows only the last folder and the file name: "/usr/bin/gimp" gives "bin/gimp". Without a
    // separator, letzter is -1 and only the name remains.
    QString p = hilfsprogrammBild;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString t = QStringLiteral("Progamm starten...  ");
    const int letzter = p.lastIndexOf(QLatin1Char('/'));
    if (letzter >= 0) {
        const QString ordner = p.left(letzter);
        t += ordner.mid(ordner.lastIndexOf(QLatin1Char('/')) + 1) + QLatin1Char('/');
    }
    return t + p.mid(letzter + 1);
}

QString hilfsprogrammText(const QString &hilfsprogramm)
{
    return QStringLiteral("Hilfsprogramm starten...  ") + dateiname(hilfsprogramm);
}

QString filterEinstellungText(int liste)
{
    // 2 selects Filterliste2; any other number shows Filterliste1.
    return QStringLiteral("    - Einstellungen: ") + (liste == 2 ? QStringLiteral("Filterliste2") : QStringLiteral("Filterliste1"));
}

void einstellungenVerbinden(Befehlstabelle &tabelle, const SettingsStore &store)
{
    const SettingsStore *st = &store;
    // Rows without a setting are skipped. The three picture and helper-program keys get caption
    // hooks that re-read the option each time the menu opens; every other key gets a check-mark
    // hook through optionSchalter.
    for (const Befehl &b : tabelle.alle()) {
        if (b.einstellung.isEmpty())
            continue;
        const QString k = b.einstellung;
        if (k == QLatin1String("BilderBxHEinstellung")) {
            tabelle.setzeBeschriftung(b.id, [st] {
                return bildMenueText(optionLesen(*st, QStringLiteral("BilderBxHEinstellung")));
            });
        } else if (k == QLatin1String("HilfsprogrammBild")) {
            tabelle.setzeBeschriftung(b.id, [st] {
                return bildProgrammText(optionLesen(*st, QStringLiteral("HilfsprogrammBild")));
            });
        } else if (k == QLatin1String("Hilfsprogramm")) {
            tabelle.setzeBeschriftung(b.id, [st] { return hilfsprogrammText(optionLesen(*st, QStringLiteral("Hilfsprogramm"))); });
        } else {
            // The key is captured by value, so the hook does not refer to the loop's row
            // reference.
            tabelle.setzeMarkiert(b.id, [st, k] { return optionSchalter(*st, k); });
        }
    }
}

} // namespace km
