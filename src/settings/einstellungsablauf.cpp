/*
 * Runs the settings procedures the user sees: writing the store to the settings file, reading a
 * file back into the store, the four-step complete wipe, the shutdown-wipe switch and the full
 * reset. Each procedure takes an Einstellungsumgebung and reaches the store, the dialogs, the
 * clock and the window's optional callbacks only through it; the small helpers in the anonymous
 * namespace skip any callback that is unset. Collecting and parsing are handed to the
 * settings-file functions, and their weiter callbacks are where progress is shown and where
 * pending input can interrupt with a question. Every question is built as a Frage by a public
 * factory, so the window and the tests see the same text.
 */
#include "settings/einstellungsablauf.h"

#include "base/fehlerliste.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "settings/einstellungsdatei.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>

namespace km {

namespace {

// The program name from kProdukt; every question title and the work-folder name check are built
// from it.
QString produkt()
{
    return QString::fromLatin1(kProdukt);
}

// Builds a question with the Frage symbol; callers that need an error or information symbol
// overwrite f.symbol afterwards.
Frage frage(const QString &titel, QStringList zeilen, Knoepfe knoepfe)
{
    Frage f;
    f.titel = titel;
    f.zeilen = std::move(zeilen);
    f.knoepfe = knoepfe;
    f.symbol = Symbol::Frage;
    return f;
}

// Sends one error-list entry with code 0 under the settings-file label; without a fehler callback
// the error is dropped.
void melden(const Einstellungsumgebung &u, const QString &beschreibung)
{
    if (u.fehler)
        u.fehler(Fehlerliste::meldung(0, beschreibung, EinstellungsdateiFehlerLabel()));
}

// Same as melden but under the wipe label, so errors of the complete wipe are listed apart from
// file errors.
void wipeMelden(const Einstellungsumgebung &u, const QString &beschreibung)
{
    if (u.fehler)
        u.fehler(Fehlerliste::meldung(0, beschreibung, QStringLiteral(". Einstellungen löschen")));
}

// The ton and fortschritt callbacks are optional; these wrappers let every call site run with an
// unset std::function.
void ton(const Einstellungsumgebung &u, const QString &name)
{
    if (u.ton)
        u.ton(name);
}

void fortschritt(const Einstellungsumgebung &u, int wert)
{
    if (u.fortschritt)
        u.fortschritt(wert);
}

// An empty path selects the standard settings file; all three file procedures resolve their target
// through this.
QString pfadOderStandard(const QString &pfad)
{
    return pfad.isEmpty() ? Einstellungsdatei() : pfad;
}

// Collects the entries; pending input asks whether to go on (Nein stops).
bool sammeln(const Einstellungsumgebung &u, QList<Einstellung> &eintraege)
{
    // Progress is a tenth of the entries collected so far, capped at 99, because the total is not
    // known beforehand: 450 entries show 45, and from 990 on the bar stays at 99. Only Nein stops;
    // Ja and Abbrechen both go on collecting.
    const Einstellungssammlung s = EinstellungenSammeln(u.store, [&](int n) {
        fortschritt(u, qMin(99, n / 10));
        if (u.eingabeAnstehend && u.eingabeAnstehend())
            return u.dialoge.frage(EinstellungenUnterbrochenFrage()) != Antwort::Nein;
        return true;
    });
    // The partial list is handed back too, but callers use it only when the return value is true.
    eintraege = s.eintraege;
    return s.vollstaendig;
}

} // namespace

Frage EinstellungenUnterbrochenFrage()
{
    return frage(produkt(), {QStringLiteral("Unterbrochen durch eine Eingabe!"), QString(),
                             QStringLiteral("Weiter? (Empfohlen)"), QString()},
                 Knoepfe::JaNeinAbbrechen);
}

Frage EinstellungenSchreibenFrage(const QString &pfad, int anzahl)
{
    return frage(produkt() + QStringLiteral(" - Einstellungen"),
                 {pfad, QString(), QString::number(anzahl) + QStringLiteral(" Programm-Einstellungen als Datei speichern?"),
                  QStringLiteral("(Im selben Ordner eine Sicherungskopie der vorhandenen Datei erstellen > Name+Datum)"),
                  QString()},
                 Knoepfe::OKAbbrechen);
}

// datiert is empty when no earlier file existed, which leaves the first line blank.
Frage EinstellungenGespeichertFrage(const QString &datiert, const QString &pfad)
{
    return frage(produkt() + QStringLiteral(" - Einstellungen"),
                 {datiert, QString(), QStringLiteral("Gespeichert in"), pfad, QString(),
                  QStringLiteral("Vorgang beendet. Die Datei öffnen und sehen?")},
                 Knoepfe::OKAbbrechen);
}

// Collects the entries, then writes the target, and writes the AutoBackup file with the same bytes
// only if that first write succeeded. A stopped collection writes and reports nothing. The
// progress display is hidden before returning on every path.
bool EinstellungenSchreiben(const Einstellungsumgebung &u, const QString &pfad)
{
    const QString ziel = pfadOderStandard(pfad);
    QList<Einstellung> eintraege;
    const bool ganz = sammeln(u, eintraege);
    bool ok = false;
    if (ganz) {
        const QByteArray text = EinstellungsdateiText(eintraege, u.uhr.jetzt());
        Ergebnis<> r = EinstellungsdateiSchreiben(ziel, text);
        if (r)
            r = EinstellungsdateiSchreiben(EinstellungsdateiAutoBackup(ziel), text);
        ok = r.ok();
        // Only the first failing write is reported, because the second write is not tried after a
        // failure.
        if (!ok)
            melden(u, r.fehler().text);
    }
    fortschritt(u, -1);
    return ok;
}

// Collects first so the question can show the entry count; a stopped collection or any answer but
// OK hides the progress display and returns false without touching any file.
bool EinstellungenSchreibenMitFragen(const Einstellungsumgebung &u, const QString &pfad)
{
    const QString ziel = pfadOderStandard(pfad);
    QList<Einstellung> eintraege;
    if (!sammeln(u, eintraege) || u.dialoge.frage(EinstellungenSchreibenFrage(ziel, int(eintraege.size()))) != Antwort::OK) {
        fortschritt(u, -1);
        return false;
    }
    // One timestamp serves both the dated copy's name and the file header, so the two show the
    // same time.
    const QDateTime jetzt = u.uhr.jetzt();
    QString datiert;
    QString fehler;
    if (QFileInfo::exists(ziel)) {
        // The old file keeps its place until the new one is complete; the
        // dated copy beside it is the backup.
        datiert = EinstellungsdateiDatiert(ziel, jetzt);
        // QFile::copy does not overwrite an existing target, so a dated file from the same second
        // is removed first.
        QFile::remove(datiert);
        if (!QFile::copy(ziel, datiert)) {
            fehler = QStringLiteral("Die Sicherungskopie kann nicht angelegt werden: ") + datiert
                + QStringLiteral(" (nichts gespeichert)");
            // Cleared so the failure path below does not remove a file this call never created;
            // nothing is written after a failed copy.
            datiert.clear();
        }
    }
    bool ok = fehler.isEmpty();
    if (ok) {
        const Ergebnis<> r = EinstellungsdateiSchreiben(ziel, EinstellungsdateiText(eintraege, jetzt));
        ok = r.ok();
        fehler = r.fehler().text;
    }
    fortschritt(u, -1);
    // A failed write removes the dated copy again, leaving only the untouched original, then logs
    // the error and also shows it in an error box.
    if (!ok) {
        if (!datiert.isEmpty())
            QFile::remove(datiert);
        melden(u, fehler);
        Frage f = frage(produkt() + QStringLiteral(" - Einstellungen"),
                        {ziel, QString(), QStringLiteral("Die Einstellungen wurden nicht gespeichert."), fehler},
                        Knoepfe::OK);
        f.symbol = Symbol::Fehler;
        u.dialoge.frage(f);
        return false;
    }
    // The file is opened only when the answer is OK and an oeffnen callback is set.
    if (u.dialoge.frage(EinstellungenGespeichertFrage(datiert, ziel)) == Antwort::OK && u.oeffnen)
        u.oeffnen(ziel);
    return true;
}

// Ja reads the file at pfad, Nein opens a file chooser and Abbrechen stops; vorhanden only changes
// the explanatory lines shown above these choices.
Frage EinstellungenLesenFrage(const QString &pfad, bool vorhanden)
{
    QStringList z;
    if (vorhanden) {
        z << pfad << QString() << QStringLiteral("Die Datei mit Programm-Einstellungen wurde gefunden. ")
          << QStringLiteral("(Hinweis: Ohne Einstellungen = Standard-Einstellungen (Neuzustand))") << QString();
    } else {
        z << QStringLiteral("Die Datei mit Programm-Einstellungen wurde nicht gefunden. ")
          << QStringLiteral("(Hinweis: Ohne Einstellungen = Standard-Einstellungen (Programm im Neuzustand)")
          << QStringLiteral("Tipp: Die Datei mit Programm-Einstellungen suchen oder neu speichern und im Programm-Ordner ablegen.")
          << QString();
    }
    z << QStringLiteral("Ja = Standard-Datei einlesen") << QString() << QStringLiteral("Nein = Datei auswählen...") << QString();
    return frage(produkt() + QStringLiteral(" - Programm-Einstellungen öffnen... "), z, Knoepfe::JaNeinAbbrechen);
}

Frage EinstellungenLadenUnterbrochenFrage()
{
    return frage(produkt() + QStringLiteral(" - Programm-Einstellungen öffnen... "),
                 {QStringLiteral("Der Ladevorgang wurde durch eine Eingabe abgebrochen."), QString(),
                  QStringLiteral("Weiter einlesen?"), QString()},
                 Knoepfe::JaNeinAbbrechen);
}

// Uses only the information symbol and an OK button, since the reading is already done; the count
// may be 0.
Frage EinstellungenEingelesenHinweis(int anzahl)
{
    Frage f = frage(produkt(), {QStringLiteral("Hinweis:"), QString(),
                                QString::number(anzahl) + QStringLiteral(" Programm-Einstellungen wurden aus der Datei eingelesen. "
                                                                         "Alle Einstellungen werden wirksam beim nächsten Programmstart.")},
                    Knoepfe::OK);
    f.symbol = Symbol::Information;
    return f;
}

// Returns -1 for Abbrechen, a cancelled or invalid file choice, an unreadable file, or reading
// stopped at the interrupt question; otherwise it returns the number of entries the store
// accepted.
int EinstellungenLesen(const Einstellungsumgebung &u, const QString &pfad)
{
    QString datei = pfadOderStandard(pfad);
    const Antwort a = u.dialoge.frage(EinstellungenLesenFrage(datei, QFileInfo(datei).isFile()));
    if (a == Antwort::Abbrechen)
        return -1;
    if (a == Antwort::Nein) {
        DateiFrage d;
        d.titel = QStringLiteral("Öffnen... Einstellungen [*.txt, Nur-Text]");
        // The chooser starts at the standard file's path, and the filter asks for text files whose
        // name contains the program name and Einstellung.
        d.ordner = datei;
        d.filter = QStringList{QStringLiteral("*") + produkt() + QStringLiteral("*Einstellung*.txt (*.txt)")};
        datei = u.dialoge.datei(d);
        if (datei.isEmpty() || !QFileInfo(datei).isFile())
            return -1;
    }
    // A missing standard file reads nothing; the settings are applied and
    // the note says so.
    int n = 0;
    if (QFileInfo(datei).isFile()) {
        QFile f(datei);
        if (!f.open(QIODevice::ReadOnly)) {
            melden(u, QStringLiteral("Die Datei kann nicht gelesen werden: ") + datei + QStringLiteral(" (") + f.errorString()
                          + QLatin1Char(')'));
            return -1;
        }
        const QByteArray bytes = f.readAll();
        f.close();
        const qint64 alle = qMax<qint64>(1, bytes.count('\n'));
        const Einstellungslesen gelesen = EinstellungsdateiLesen(bytes, [&](qint64 zeilen) {
            fortschritt(u, int(qMin<qint64>(99, zeilen * 100 / alle)));
            // The reader calls back only every 300 lines, so pending input is noticed at that
            // rate. Only Nein stops, and a stopped read stores nothing.
            if (u.eingabeAnstehend && u.eingabeAnstehend()) {
                ton(u, QStringLiteral("abgebrochen"));
                return u.dialoge.frage(EinstellungenLadenUnterbrochenFrage()) != Antwort::Nein;
            }
            return true;
        });
        fortschritt(u, -1);
        if (!gelesen.vollstaendig)
            return -1;
        // Entries the store refused are counted and reported as one error, but the settings are
        // still applied and the note shows how many were stored.
        n = EinstellungenUebernehmen(u.store, gelesen.eintraege);
        if (n < gelesen.eintraege.size())
            melden(u, QStringLiteral("%1 von %2 Einstellungen konnten nicht gespeichert werden")
                          .arg(gelesen.eintraege.size() - n)
                          .arg(gelesen.eintraege.size()));
    }
    // Also reached for a missing standard file with n at 0: the settings are applied and the note
    // reports zero entries.
    if (u.anwenden)
        u.anwenden();
    u.dialoge.frage(EinstellungenEingelesenHinweis(n));
    return n;
}

// ---------------------------------------------------------------- wipe

QString WipeMenuetext()
{
    // Also used as the title suffix of every wipe question.
    return QStringLiteral("Alle Einstellungen löschen...     Einträge, Cache-Dateien");
}

// Returns the four wipe questions in the order AlleEinstellungenLoeschen asks them. The last
// question's line at index 3 is the path later shown in the file manager: the settings file if it
// exists, otherwise the program's executable.
QList<Frage> WipeFragen(const QString &arbeitsordner, const QString &buch, const QString &einstellungsdatei)
{
    const QString titel = produkt() + QStringLiteral(" - ") + WipeMenuetext();
    const QString gezeigt = QFileInfo::exists(einstellungsdatei) ? einstellungsdatei
                                                                : QCoreApplication::applicationFilePath();
    return {
        frage(titel, {QStringLiteral("Alle Einstellungen löschen (Neuzustand)"), QString(),
                      QStringLiteral("Tipp: Einzelne Bereiche unter ''Öffnen-Liste...'' löschen."),
                      QStringLiteral("Tipp: Abbrechen und Einstellungen vorher als Datei speichern."), QString(),
                      QStringLiteral("Weiter...? ")},
              Knoepfe::OKAbbrechen),
        frage(titel, {QStringLiteral("Achtung: Alle bisher gemachten Einstellungen, Öffnen-Listen für Ordner, Dateien, Undo "
                                     "(Wiederherstellungen) usw. werden gelöscht."),
                      QStringLiteral("Den externen Internet-Cache mit besuchten Seiten und Dateien unter Internetoptionen löschen."),
                      QStringLiteral("(Neuzustand, Dateien bleiben unberührt)")},
              Knoepfe::OKAbbrechen),
        frage(titel, {QStringLiteral("Alle Dateien im Ordner löschen?"), QStringLiteral("Temp-Ordner (Cache): ") + arbeitsordner,
                      QString(), QStringLiteral("Siehe Sicherungskopie: ") + buch + QStringLiteral("~.bak"), QString(),
                      QStringLiteral("Weiter...? ")},
              Knoepfe::OKAbbrechen),
        frage(titel, {QStringLiteral("Siehe externes Fenster Internet-Cache (löschen)"), QString(),
                      QStringLiteral("Siehe externes Fenster Programm-Ordner mit gespeicherten Einstellungen (löschen)."),
                      gezeigt, QString(), QStringLiteral("Weiter?")},
              Knoepfe::OKAbbrechen),
    };
}

// Each question gates the steps after it, and the return value counts the questions answered OK. 0
// and 1 change nothing; 2 means the store was emptied and the lists re-read; 3 adds the work
// folder and the design reset; 4 adds the internet options and the file manager. A failure inside
// a step is logged, and the next question still comes.
int AlleEinstellungenLoeschen(const Einstellungsumgebung &u, const Wipeschritte &s, const QString &arbeitsordner,
                              const QString &buch)
{
    const QString datei = Einstellungsdatei();
    const QList<Frage> fragen = WipeFragen(arbeitsordner, buch, datei);
    if (u.dialoge.frage(fragen.at(0)) != Antwort::OK)
        return 0;
    if (u.dialoge.frage(fragen.at(1)) != Antwort::OK)
        return 1;
    if (!u.store.removeAll())
        wipeMelden(u, QStringLiteral("Der Einstellungsspeicher konnte nicht geleert werden"));
    ton(u, QStringLiteral("loeschen"));
    if (s.listenNeuLesen)
        s.listenNeuLesen();
    if (u.dialoge.frage(fragen.at(2)) != Antwort::OK)
        return 2;
    // A missing work folder is skipped without an error; ArbeitsordnerLeeren itself refuses any
    // folder that is not the program's own.
    if (OrdnerVorhanden(arbeitsordner)) {
        if (const Ergebnis<int> r = ArbeitsordnerLeeren(arbeitsordner); !r)
            wipeMelden(u, r.fehler().text);
    }
    if (s.designNull)
        s.designNull();
    if (u.dialoge.frage(fragen.at(3)) != Antwort::OK)
        return 3;
    if (s.internetoptionen && !s.internetoptionen())
        wipeMelden(u, QStringLiteral("Internetoptionen nicht geöffnet"));
    // Reads the path back from the question's line at index 3, so the question and the location
    // shown cannot differ.
    if (s.imDateimanagerZeigen)
        s.imDateimanagerZeigen(fragen.at(3).zeilen.at(3));
    return 4;
}

// Accepts a folder only when it is an existing directory, is not a symbolic link, resolves to the
// same canonical path as TempOrdner, is none of the system's temp, home or root folders, and is
// named exactly like the program. canonicalFilePath resolves links and is empty for a missing
// path, and an empty path is rejected here.
bool IstEigenerArbeitsordner(const QString &ordner)
{
    const QFileInfo info(ordner);
    if (ordner.isEmpty() || !info.isDir() || info.isSymLink())
        return false;
    const QString echt = info.canonicalFilePath();
    const QString eigen = QFileInfo(TempOrdner()).canonicalFilePath();
    if (echt.isEmpty() || echt != eigen)
        return false;
    // TempOrdner falls back to a folder of the system: never that folder
    // itself, the home folder or the root.
    for (const QString &fremd : {QDir::tempPath(), QDir::homePath(), QDir::rootPath()})
        if (echt == QFileInfo(fremd).canonicalFilePath())
            return false;
    // The folder name must equal the program name, so a TempOrdner that resolves to some other
    // shared folder is still refused.
    return QFileInfo(echt).fileName() == produkt();
}

// Matches case-insensitively: the one scratch-pad file by its full name, and every file whose name
// begins with the recovery prefix.
bool ArbeitsdateiBewahren(const QString &dateiname)
{
    return dateiname.compare(produkt() + QStringLiteral("_Zwischenraum.rtf"), Qt::CaseInsensitive) == 0
        || dateiname.startsWith(produkt() + QStringLiteral("_Wiederherstellung"), Qt::CaseInsensitive);
}

Ergebnis<int> ArbeitsordnerLeeren(const QString &ordner)
{
    if (!IstEigenerArbeitsordner(ordner))
        return Fehler{0, QStringLiteral("Nicht gelöscht: ") + ordner + QStringLiteral(" ist nicht der Arbeitsordner des Programms")};
    int n = 0;
    QStringList uebrig;
    const QDir dir(ordner);
    // Lists only files, hidden and system ones included; sub-folders and their contents stay. Kept
    // files are neither deleted nor counted.
    for (const QFileInfo &f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (ArbeitsdateiBewahren(f.fileName()))
            continue;
        if (QFile::remove(f.absoluteFilePath()))
            ++n;
        else
            uebrig << f.fileName();
    }
    // Files that were deleted stay deleted even when others fail; the error then names only the
    // remaining files, and the count of deleted ones is not returned.
    if (!uebrig.isEmpty())
        return Fehler{0, QStringLiteral("Nicht gelöscht: ") + uebrig.join(QStringLiteral(", "))};
    return n;
}

// ---------------------------------------------------------------- switches

Frage SpurenSchalterFrage(bool an, const QString &einstellungsdatei)
{
    // The [x] marks the current state on the first line and on the answer that keeps it: Nein when
    // the switch is on, Ja when it is off.
    const QString x = QStringLiteral(" [x]");
    QStringList z;
    z << (an ? QStringLiteral("Einstellungen und Spuren beim Beenden: LÖSCHEN [x]")
             : QStringLiteral("Einstellungen und Spuren beim Beenden: Behalten [x]"))
      << QString()
      << QStringLiteral("Das Programm ") + produkt().toUpper()
            + QStringLiteral(" sichert, wie andere Programme auch, die eigenen Einstellungen automatisch im Computer "
                             "(Änderungen wie Design, Fensterposition, Schriftformate, letzte Dateien usw.).")
      << QStringLiteral("Auf einem anderen oder neuen Computer fehlen die eigenen Einstellungen noch. Ohne eigene Einstellungen "
                        "startet dieses Programm mit Standardwerten (Neuzustand). Die Einstellungen können als Sicherungskopie "
                        "in eine Datei gespeichert und später wieder eingelesen werden (siehe unter Datei > Einstellungen). "
                        "Einlesen für verschiedene 'Arbeitsbereiche' möglich.")
      << QStringLiteral("Einstellungen als Text-Datei: ") + einstellungsdatei
      << QStringLiteral("Tipp: Die Einstellungen als Datei speichern und zusammen mit dem Programm im selben Ordner mitliefern "
                        "bzw. kopieren.")
      << QString() << QStringLiteral("Ja = Die Programm-Einstellungen behalten (Standard) ") + (an ? QString() : x) << QString()
      << QStringLiteral("Nein = beim Beenden löschen ") + (an ? x : QString())
      << QStringLiteral("(Neuzustand für den nächsten Programmstart, Dateien bleiben unberührt)");
    return frage(produkt() + QStringLiteral(" - Einstellungen"), z, Knoepfe::JaNeinAbbrechen);
}

// The switch counts as on when the stored option reads 1. Nein first writes the standard settings
// file without questions, then stores 1 regardless of that write's result. Abbrechen changes
// nothing.
void SpurenSchalter(const Einstellungsumgebung &u)
{
    const QString schluessel = QStringLiteral("EinstellungenimPCbeimBeendenLoeschen");
    const Antwort a = u.dialoge.frage(SpurenSchalterFrage(optionZahl(u.store, schluessel) == 1, Einstellungsdatei()));
    if (a == Antwort::Ja) {
        optionSchreiben(u.store, schluessel, QStringLiteral("0"));
    } else if (a == Antwort::Nein) {
        EinstellungenSchreiben(u);
        optionSchreiben(u.store, schluessel, QStringLiteral("1"));
    }
}

Frage ZuruecksetzenFrage()
{
    return frage(produkt(), {QStringLiteral("Alle Einstellungen löschen = Neuzustand (Dateien bleiben unberührt)"), QString(),
                             QString(), QStringLiteral("Ja = Löschen MIT Sicherungsdatei (Backup)"), QString(),
                             QStringLiteral("Nein = Löschen OHNE Sicherungsdatei (Backup)")},
                 Knoepfe::JaNeinAbbrechen);
}

// Ja writes a backup with EinstellungenSchreiben and returns false without deleting if that fails;
// Nein deletes without a backup. After removeAll the optional anwenden callback runs, and true is
// returned.
bool AllesZuruecksetzen(const Einstellungsumgebung &u)
{
    const Antwort a = u.dialoge.frage(ZuruecksetzenFrage());
    if (a == Antwort::Abbrechen)
        return false;
    if (a == Antwort::Ja && !EinstellungenSchreiben(u))
        return false; // the backup file failed: nothing is deleted
    u.store.removeAll();
    if (u.anwenden)
        u.anwenden();
    return true;
}

} // namespace km
