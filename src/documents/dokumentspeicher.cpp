/*
 * Carries out the document commands of the main window: loading, Neu, Speichern, Speichern unter,
 * Auslagern, the text and scratch-pad snapshots, and the external preview. Each command asks its
 * questions through m_d.dialoge and drives the window through m_f. It keeps the shared document
 * state in the members: m_buch is the current path, m_stempel the file stamp from the last load or
 * save, m_format the plain-text format, and m_ladeverlust records an incomplete load. Both save
 * commands write through dateiSchreiben: the new version goes to a hidden file first, the old
 * version is copied to a backup slot, and a rename then puts the new version in place. The changed
 * state in m_aenderung is reset only after a load or write has succeeded, and speichernAbschluss
 * restores the window display on the exit paths of a save.
 */
#include "documents/dokumentspeicher.h"

#include "base/datumformat.h"
#include "base/fehlerliste.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "documents/anzeige.h"
#include "documents/dateihilfen.h"
#include "documents/sicherungskopie.h"
#include "platform/richtext/rtf.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QDir>
#include <QFileInfo>

namespace km {

namespace {

constexpr QRgb kWeiss = 0xffffffff;
constexpr QRgb kHellrot = 0xffff8080;   // 12632319 = RGB(255,192,192)
constexpr QRgb kGruen = 0xff00ff00;     // 65280
constexpr QRgb kKnopfflaeche = 0xfff0f0f0;
constexpr QRgb kInfoHintergrund = 0;    // the window's info background colour


// Light red, used for the address line while the save question is open and as the text background
// of a ".bak" file.
QRgb hellrot() { return qRgb(255, 192, 192); }

Frage frage(const QString &titel, Knoepfe k, Symbol s, const QStringList &zeilen)
{
    return Frage{titel, zeilen, k, s, -1};
}

// File names differ by letter case here: "Notiz.rtf" and "notiz.rtf" are two files.
bool gleicherPfad(const QString &a, const QString &b)
{
    // Identical strings match at once, including two empty ones. Otherwise both must be non-empty
    // and equal after cleanPath, so "/a/x/../Notiz.rtf" matches "/a/Notiz.rtf", while the letter
    // case must still match.
    if (a == b)
        return true;
    return !a.isEmpty() && !b.isEmpty() && QDir::cleanPath(a) == QDir::cleanPath(b);
}

// A symbolic link is saved through to the file it points at, so the link stays.
QString echterPfad(const QString &pfad)
{
    // Resolves the path only when it is itself a symbolic link; an empty target keeps the given
    // path.
    const QFileInfo fi(pfad);
    if (fi.isSymLink()) {
        const QString ziel = fi.symLinkTarget();
        if (!ziel.isEmpty())
            return ziel;
    }
    return pfad;
}

} // namespace

// Takes the services by value and keeps references to the change tracker and the window, so both
// must outlive this object.
Dokumentspeicher::Dokumentspeicher(DokumentDienste dienste, Aenderungsverfolgung &aenderung, DokumentFenster &fenster)
    : m_d(std::move(dienste)), m_aenderung(aenderung), m_f(fenster)
{
    Q_UNUSED(kHellrot);
}

QString Dokumentspeicher::produkt() const { return QString::fromLatin1(kProdukt); }

void Dokumentspeicher::fehler(const DateiFehler &f, const QString &vorgang)
{
    // An unset error (nummer 0) is dropped, so callers can pass a DateiFehler whether or not a
    // step failed.
    if (f.gesetzt())
        m_d.fehler.hinzufuegen(Fehlerliste::meldung(f.nummer, f.beschreibung, vorgang));
}

// ---------------------------------------------------------------- labels

QString Dokumentspeicher::speicherLabelAktualisieren(const QString &pfad)
{
    // An empty argument means the current document.
    const QString p = pfad.isEmpty() ? m_buch : pfad;
    const qint64 gross = optionZahl(m_d.einstellungen, QStringLiteral("HinweisGroßeDateiMax"));
    const QString text = SpeicherLabelText(m_d.fs.info(p), m_d.uhr.jetzt(), gross);
    m_f.speicherLabel(text);
    return text;
}

QString Dokumentspeicher::zuletztAktualisieren()
{
    const QString text = ZuletztLabelText(m_d.fs.info(m_buch), m_d.uhr.jetzt());
    m_f.zuletztLabel(text);
    return text;
}

Antwort Dokumentspeicher::speicherFrage()
{
    // With no unsaved changes the answer is OK without asking.
    if (!m_aenderung.veraendert())
        return Antwort::OK;
    m_f.adresszeileFarbe(hellrot());
    const Antwort a = m_d.dialoge.frage(SpeicherFrage(m_buch));
    // The answer is returned as given, even when the save started by Ja was cancelled or failed;
    // callers check veraendert() again to find out.
    if (a == Antwort::Ja)
        speichern();
    m_f.adresszeileFarbe(kInfoHintergrund);
    return a;
}

bool Dokumentspeicher::speicherFrageWeiter()
{
    const Antwort a = speicherFrage();
    if (a == Antwort::Abbrechen)
        return false;
    // Ja whose save was cancelled or failed: the text is still only in the window.
    return !(a == Antwort::Ja && m_aenderung.veraendert());
}

// ---------------------------------------------------------------- loading

void Dokumentspeicher::ladeAnzeigeEntfernen()
{
    m_f.hinweis(QString());
    m_f.fortschritt(-1);
    m_f.beschaeftigt(false);
}

// A load that did not happen: the window shows the current document again,
// also in the save label ("Lade..." goes), the caption and the colours.
void Dokumentspeicher::ladenZuruecknehmen()
{
    m_f.setAdresszeile(m_buch);
    m_f.adresszeileFarbe(kInfoHintergrund);
    // The label names the state: no document yet, a document whose file has gone, or the normal
    // label of an existing file.
    if (m_buch.isEmpty())
        m_f.speicherLabel(QStringLiteral("- Datei wählen -"));
    else if (!m_d.fs.info(m_buch).vorhanden)
        m_f.speicherLabel(QStringLiteral("- ? -"));
    else
        speicherLabelAktualisieren();
    m_f.fensterTitel(m_buch.isEmpty() ? produkt() : Dateinamenteil(m_buch) + QStringLiteral("  -  ") + produkt());
    // A document with the extension "bak" (any letter case) is shown on a light red background.
    m_f.textHintergrund(Dateiendung(m_buch).compare(QLatin1String("bak"), Qt::CaseInsensitive) == 0 ? hellrot() : kWeiss);
    ladeAnzeigeEntfernen();
}

Dokumentspeicher::Ausgang Dokumentspeicher::dateiladen(const QString &pfad)
{
    // 1. Not while the side panel shows the settings or insert-texts page.
    if (m_f.seitenpanelSichtbar() && (m_f.seite() == Seite::Einstellungen || m_f.seite() == Seite::Einfuegen)) {
        // The question has only an OK button, so its answer is ignored and the load always stops
        // here.
        m_d.dialoge.frage(frage(QString(), Knoepfe::OK, Symbol::Information,
                                {QStringLiteral("Abbruch. Bitte vorher zur Textseite wechseln.")}));
        return Ausgang::Abgebrochen;
    }
    // 2.
    m_f.undoKnopfVerbergen();
    m_f.hinweis(QString());

    // 3. Unsaved changes.
    if (m_aenderung.veraendert()) {
        if (speicherFrage() == Antwort::Abbrechen)
            return Ausgang::Abgebrochen;
        // Still changed after the question means Nein was chosen, or Ja's save did not complete;
        // OK on this warning goes on and discards the edits.
        if (m_aenderung.veraendert()) {
            m_f.klang(QStringLiteral("abgebrochen"));
            const QString erste = (m_buch.isEmpty() || pfad.isEmpty()) ? QStringLiteral("Noch ohne Datei-Namen.") : m_buch;
            const Antwort a = m_d.dialoge.frage(frage(produkt() + QStringLiteral(" - Datei öffnen"), Knoepfe::OKAbbrechen,
                Symbol::Warnung, {erste, QString(), QStringLiteral("Veränderungen im Text-Feld gehen verloren.")}));
            if (a != Antwort::OK)
                return Ausgang::Abgebrochen;
        }
    }

    // 4. No such file.
    if (!m_d.fs.info(pfad).vorhanden) {
        m_f.klang(QStringLiteral("abgebrochen"));
        const Antwort a = m_d.dialoge.frage(frage(QString(), Knoepfe::OKAbbrechen, Symbol::Frage,
            {pfad, QString(), QStringLiteral("Datei nicht gefunden."), QString(), QStringLiteral("Ordner öffnen?")}));
        if (a == Antwort::OK)
            m_f.ordnerOeffnen(OrdnerAusPfad(pfad));
        return Ausgang::Abgebrochen;
    }

    // 5.-6. Loading display.
    m_f.ladeFarbe(LadeFarbe(m_f.merklistenPosition(pfad)));
    m_f.fensterTitel(produkt() + QStringLiteral(" - Datei laden..."));
    m_f.beschaeftigt(true);
    m_f.fortschritt(30);
    // The text page also with the side panel open when another page hides Text1.
    if (!m_f.seitenpanelSichtbar() || m_f.seite() != Seite::Text) {
        m_f.umschaltenTextseite();
        // The settings page was kept (its question answered Abbrechen).
        if (m_f.seite() != Seite::Text) {
            ladenZuruecknehmen();
            return Ausgang::Abgebrochen;
        }
    }

    // 7. Word documents can only be shown as their source.
    if (pfad.right(4).compare(QLatin1String(".doc"), Qt::CaseInsensitive) == 0) {
        const Antwort a = m_d.dialoge.frage(frage(Dateinamenteil(pfad) + QStringLiteral(" - ") + produkt(),
            Knoepfe::OKAbbrechen, Symbol::Frage,
            {pfad, QString(), QStringLiteral("Hinweis: Das Dokument kann nur als Quelltext geladen werden."), QString(),
             QStringLiteral("Weiter?")}));
        if (a != Antwort::OK) {
            m_f.klang(QStringLiteral("abgebrochen"));
            ladenZuruecknehmen();
            return Ausgang::Abgebrochen;
        }
    }

    // 8.
    const QString name = Dateinamenteil(pfad);
    QString notiz = QStringLiteral("\n") + name + QStringLiteral("\n\n...lade...");
    m_f.hinweis(notiz);
    m_f.fortschritt(40);
    // The stamp is taken before reading and becomes m_stempel only on success; it is later
    // compared in externGeaendertFragen to detect changes made by other programs.
    const QString stempel = Dateistempel(m_d.fs, pfad);
    m_f.adresszeileFarbe(kGruen);
    const QString mb = GroesseText(m_d.fs, pfad, Groesseneinheit::MB);
    m_f.speicherLabel(QStringLiteral("Lade...   ") + mb + QStringLiteral(" MB"));
    notiz += QStringLiteral("\n\n") + mb + QStringLiteral(" MB");
    m_f.hinweis(notiz);

    // 9.-10. Read; a locked file gets one more attempt after OK. A file the
    // user may not read is no locked file: a second attempt would not help.
    m_f.fortschritt(50);
    QByteArray inhalt;
    DateiFehler lesefehler;
    bool gelesen = m_d.fs.lesen(pfad, inhalt, lesefehler);
    // Error 75 groups EBUSY, ETXTBSY and similar errnos, which a file held open elsewhere can
    // cause, so only this error is offered one more attempt.
    if (!gelesen && lesefehler.nummer == 75) {
        m_f.umschaltenTextseite();
        const Antwort a = m_d.dialoge.frage(frage(produkt() + QStringLiteral(" - Öffnen"), Knoepfe::OKAbbrechen, Symbol::Fehler,
            {pfad, QStringLiteral("Die Datei ist noch in einem anderen Programm oder Textseite geöffnet? (oder abgestürzt)"),
             QString(), QStringLiteral("Tipp: Datei im externen Programm zuerst schließen."), QString(),
             QStringLiteral("2. Versuch. Jetzt öffnen?")}));
        if (a != Antwort::OK) {
            ladenZuruecknehmen();
            return Ausgang::Abgebrochen;
        }
        lesefehler = {};
        gelesen = m_d.fs.lesen(pfad, inhalt, lesefehler);
    }
    // This only informs; the load itself ends in the unread-file branch below.
    if (!gelesen && lesefehler.nummer == 70) {
        m_d.dialoge.frage(frage(produkt() + QStringLiteral(" - Öffnen"), Knoepfe::OK, Symbol::Fehler,
            {pfad, QString(), QStringLiteral("Zugriff verweigert: Die Datei darf nicht gelesen werden."), QString(),
             QStringLiteral("Tipp: Die Zugriffsrechte der Datei prüfen (Eigenschaften).")}));
    }
    // Something that is no text (a picture, a program) is opened as text only when asked for.
    if (gelesen && !AlsRtfLaden(pfad) && !pfad.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive)
        && SiehtBinaerAus(inhalt)) {
        const Antwort a = m_d.dialoge.frage(frage(name + QStringLiteral(" - ") + produkt(), Knoepfe::JaNein, Symbol::Warnung,
            {pfad, QString(), QStringLiteral("Die Datei enthält keinen reinen Text (Binärdatei, z.B. Bild oder Programm)."),
             QString(), QStringLiteral("Ja = Trotzdem als Text öffnen"), QStringLiteral("Nein = Nicht öffnen")}));
        if (a != Antwort::Ja) {
            m_f.klang(QStringLiteral("abgebrochen"));
            ladenZuruecknehmen();
            return Ausgang::Abgebrochen;
        }
    }

    if (!gelesen) {
        // 12. The file could not be read: the document in the window stays
        // what it was (Buch included), so a later save cannot put the old
        // text under the new name.
        const QString text = lesefehler.nummer == 53 ? QStringLiteral("Fehler. Datei nicht gefunden.")
                                                     : QString::number(lesefehler.nummer) + QStringLiteral(" = ") + lesefehler.beschreibung;
        m_f.statusPanel1(text + QStringLiteral("  ") + pfad, pfad);
        m_f.klang(QStringLiteral("abgebrochen"));
        fehler(lesefehler, QStringLiteral("Datei laden ") + pfad);
        // The LED shows whether the unchanged window text still has unsaved edits.
        m_f.ledEinAus(m_aenderung.veraendert() ? LedRot : LedGelb);
        ladenZuruecknehmen();
        return Ausgang::Fehler;
    }

    // Switches off change tracking so that filling the window does not count as an edit; both
    // branches below switch it on again.
    m_aenderung.setWaechter(false);
    QString verlust;
    Textformat format;
    bool geladen = true;
    // The extension alone decides the reader; for plain text the format KlartextLesen detects is
    // kept so that a later save writes it back the same way.
    if (AlsRtfLaden(pfad)) {
        geladen = m_f.rtfLaden(inhalt, verlust);
    } else {
        Klartext k = KlartextLesen(inhalt);
        format = k.format;
        verlust = k.verlust;
        geladen = m_f.klartextLaden(k.text);
    }
    if (!geladen) {
        // Stopped with Esc: the window still shows the previous document,
        // and Buch, its stamp, its format and the changed state stay as
        // they were.
        m_aenderung.setWaechter(true);
        m_f.klang(QStringLiteral("abgebrochen"));
        ladenZuruecknehmen();
        m_f.statusMeldung(QStringLiteral("Laden abgebrochen"));
        return Ausgang::Abgebrochen;
    }
    // Assigned only after a finished load, so an Esc stop keeps the previous document's format.
    m_format = format;

    // 11. Success.
    m_buch = pfad;
    m_stempel = stempel;
    m_f.statusPanel1(pfad + QStringLiteral("  ") + GroesseText(m_d.fs, pfad, Groesseneinheit::KB) + QStringLiteral(" KB"), pfad);
    if (optionSchalter(m_d.einstellungen, Schalter::GehezumTextende))
        m_f.caretAnsEnde();
    m_f.fortschritt(80);
    gespeichertVermerken(pfad);
    speicherLabelAktualisieren(pfad);
    m_f.klang(QStringLiteral("blubb"));
    m_f.codeAnsichtVerbergen();
    // Reset after the text is in the window, so the load itself leaves the document unchanged.
    m_aenderung.zuruecksetzen();

    // Remembered so the next Speichern confirmation warns that the file did not fully load.
    m_ladeverlust = !verlust.isEmpty();
    if (m_ladeverlust) {
        m_d.fehler.hinzufuegen(QStringLiteral("Datei laden ") + pfad + QStringLiteral(": ") + verlust
                               + QStringLiteral(" Beim Speichern wird nur der angezeigte Inhalt geschrieben."));
    }

    // 13.
    m_f.zeichenLabel(ZeichenLabel(m_f.textLaenge()));
    m_aenderung.setWaechter(true);
    m_f.setAdresszeile(m_buch);
    m_f.adresszeileFarbe(kInfoHintergrund);

    // 14.
    m_f.fensterTitel(Dateinamenteil(m_buch) + QStringLiteral("  -  ") + produkt());
    m_f.textHintergrund(Dateiendung(m_buch).compare(QLatin1String("bak"), Qt::CaseInsensitive) == 0 ? hellrot() : kWeiss);
    ladeAnzeigeEntfernen();
    m_f.ledEinAus(LedGruen);
    m_aenderung.setLedZustand(LedGruen);
    zuletztAktualisieren();
    return Ausgang::Erledigt;
}

int Dokumentspeicher::dateiladenInLeseraum(const QString &pfad)
{
    // Returns 2 for an empty path (for example a cancelled dialog) and 1 otherwise, even when
    // reading fails; Buch is never changed here.
    if (pfad.isEmpty())
        return 2;
    m_f.leseraumZeigen(pfad + QStringLiteral("\n... einlesen ..."));
    // Lets the window show the "einlesen" notice before a possibly long read.
    m_f.ereignisseVerarbeiten();
    QByteArray inhalt;
    DateiFehler f;
    if (m_d.fs.lesen(pfad, inhalt, f))
        m_f.leseraumLaden(inhalt, AlsRtfLaden(pfad));
    else
        fehler(f, QStringLiteral("Datei laden ") + pfad);
    return 1;
}

Dokumentspeicher::Ausgang Dokumentspeicher::adresszeileLaden(const QString &text)
{
    // The load asks the save question itself (once); a cancelled load
    // shows Buch in the line again.
    const Ausgang a = dateiladen(PfadAusAdresszeile(text));
    // Only a cancelled load puts Buch back into the line; after a failed read, ladenZuruecknehmen
    // has already done so.
    if (a == Ausgang::Abgebrochen)
        m_f.setAdresszeile(m_buch);
    return a;
}

Dokumentspeicher::Ausgang Dokumentspeicher::oeffnen(bool webseiteAktuell, QString &webZiel)
{
    webZiel.clear();
    const QString gewaehlt = m_d.dialoge.datei(OeffnenFrage(m_d.fs, m_buch));
    if (gewaehlt.isEmpty())
        return Ausgang::Abgebrochen;
    // An existing file is either handed back in webZiel while a web page is current, or loaded.
    // Any other choice hands back only its folder in webZiel and still counts as done.
    if (m_d.fs.info(gewaehlt).vorhanden) {
        if (webseiteAktuell) {
            webZiel = gewaehlt;
            return Ausgang::Erledigt;
        }
        return dateiladen(gewaehlt);
    }
    webZiel = OrdnerAusPfad(gewaehlt);
    return Ausgang::Erledigt;
}

Dokumentspeicher::Ausgang Dokumentspeicher::oeffnenImZweitfenster()
{
    const QString gewaehlt = m_d.dialoge.datei(ZweitfensterFrage(m_d.fs, m_buch));
    // Only an empty choice counts as cancelled; a failed read has already been logged by
    // dateiladenInLeseraum.
    return dateiladenInLeseraum(gewaehlt) == 2 ? Ausgang::Abgebrochen : Ausgang::Erledigt;
}

// ---------------------------------------------------------------- new

Dokumentspeicher::Ausgang Dokumentspeicher::neu()
{
    // The new document goes into the folder of the "Notizdatei" option, or into the documents
    // folder when that option names none.
    QString ordner = Ordnerteil(optionLesen(m_d.einstellungen, QStringLiteral("Notizdatei")));
    if (ordner.isEmpty())
        ordner = Dokumentenordner();
    if (!speicherFrageWeiter())
        return Ausgang::Abgebrochen;
    // m_dokumentzahl is passed by reference and keeps its count between calls, so the search for a
    // free name goes on from the last number used.
    const QString pfad = NeuerDokumentname(m_d.fs, ordner, m_dokumentzahl);
    m_f.reiterSetzen(pfad);
    m_buch = pfad;
    // A new document has no file and therefore no stamp; until it is saved, Speichern finds no
    // file and offers "Speichern unter...".
    m_stempel.clear();
    m_format = Textformat();
    m_ladeverlust = false;
    // Tracking is off while the text is cleared, so the empty window is an unchanged document.
    m_aenderung.setWaechter(false);
    m_f.textLeeren();
    m_aenderung.setWaechter(true);
    m_aenderung.zuruecksetzen();
    m_f.ledEinAus(LedGruen);
    m_aenderung.setLedZustand(LedGruen);
    m_f.setAdresszeile(pfad);
    m_f.statusPanel1(QStringLiteral("Neu"), QStringLiteral("Neu"));
    m_f.zuletztLabel(QStringLiteral("Neu "));
    m_f.speicherLabel(QStringLiteral("- ? -"));
    m_f.fensterTitel(Dateinamenteil(pfad) + QStringLiteral("  -  ") + produkt());
    m_f.umschaltenTextseite();
    return Ausgang::Erledigt;
}

// ---------------------------------------------------------------- saving

bool Dokumentspeicher::aufTextseiteWechseln(const QString &titel)
{
    // With unsaved changes the switch is tried without asking; the question comes only when the
    // window is still on another page.
    if (m_f.seite() == Seite::Text)
        return true;
    if (m_aenderung.veraendert())
        m_f.umschaltenTextseite();
    if (m_f.seite() == Seite::Text)
        return true;
    const Antwort a = m_d.dialoge.frage(frage(titel, Knoepfe::OKAbbrechen, Symbol::Frage,
                                              {QStringLiteral("Umschalten zur Textseite?")}));
    if (a != Antwort::OK)
        return false;
    m_f.umschaltenTextseite();
    return true;
}

bool Dokumentspeicher::externGeaendertFragen(const QString &ziel)
{
    // The file named in m_d.merkdatei is exempt from the check; both paths are compared as
    // absolute paths.
    if (!m_d.merkdatei.isEmpty() && gleicherPfad(QFileInfo(ziel).absoluteFilePath(), QFileInfo(m_d.merkdatei).absoluteFilePath()))
        return true;
    const QString jetzt = Dateistempel(m_d.fs, ziel);
    // The stamp holds the date to the second and the length. A file that is missing now and was
    // never stamped gives "" on both sides and passes.
    if (jetzt == m_stempel)
        return true;
    m_f.klang(QStringLiteral("abgebrochen"));
    const Antwort a = m_d.dialoge.frage(frage(produkt() + QStringLiteral(" - Speichern"), Knoepfe::OKAbbrechen, Symbol::Warnung,
        {QStringLiteral("Die Datei wurde extern verändert. Vorgang abbrechen."), QString(),
         produkt() + QStringLiteral(": \t") + m_stempel, QString(), QStringLiteral("Extern: \t") + jetzt, QString(),
         QStringLiteral("Tipp: ''Speichern unter...'' mit anderem Namen und beide Dateien neu öffnen und vergleichen (siehe Liste > Leseraum).")}));
    // OK continues the save despite the external change; any other answer stops it.
    return a == Antwort::OK;
}

bool Dokumentspeicher::dateiSchreiben(const QString &zielAngabe, bool rollendeKopie, DateiFehler &f)
{
    // The format follows the name as given, while the bytes go to the file a symbolic link points
    // at, so the link itself stays in place.
    const QString ziel = echterPfad(zielAngabe);
    QByteArray daten;
    if (AlsRtfSpeichern(zielAngabe)) {
        daten = m_f.rtf();
    } else {
        QString hinweis;
        daten = KlartextSchreiben(m_f.klartext(), m_format, &hinweis);
        if (!hinweis.isEmpty())
            m_d.fehler.hinzufuegen(QStringLiteral("Speichern ") + zielAngabe + QStringLiteral(": ") + hinweis);
    }

    // First the new version, complete and on the disk, under a hidden name.
    QString temp;
    // Nothing on disk is touched yet; a failure here leaves the document file as it was.
    if (!m_d.fs.tempSchreiben(ziel, daten, temp, f))
        return false;

    // Then a finished copy of the version on disk for its backup slot.
    const DateiInfo alt = m_d.fs.info(ziel);
    QString slot, slotTemp;
    // A backup slot is filled only when asked for and when an old version exists; SlotWahl picks
    // the slot from the old file's date and the current time.
    if (rollendeKopie && alt.vorhanden) {
        slot = SlotPfad(zielAngabe, SlotWahl(alt.geaendert, m_d.uhr.jetzt()));
        m_f.speicherLabel(QStringLiteral("Sicherungskopie..."));
        m_f.fortschritt(20);
        slotTemp = Zwischenname(slot);
        DateiFehler kf;
        // A failed backup copy is only logged; the save goes on without it.
        if (!m_d.fs.kopieAnlegen(ziel, slotTemp, kf)) {
            fehler(kf, QStringLiteral("Sicherungskopie"));
            slotTemp.clear();
        }
    }

    // The new version takes the document's name in one step.
    if (!m_d.fs.umbenennen(temp, ziel, f)) {
        DateiFehler egal;
        m_d.fs.entfernen(temp, egal);
        if (!slotTemp.isEmpty())
            m_d.fs.entfernen(slotTemp, egal);
        return false;
    }
    // Only now the old version replaces the previous copy in its slot.
    if (!slotTemp.isEmpty()) {
        DateiFehler kf;
        if (m_d.fs.umbenennen(slotTemp, slot, kf)) {
            m_letzteKopie = slot;
        } else {
            fehler(kf, QStringLiteral("Sicherungskopie"));
            DateiFehler egal;
            m_d.fs.entfernen(slotTemp, egal);
        }
    }
    // Makes both renames durable in the document's folder.
    m_d.fs.ordnerSync(Ordnerteil(ziel));
    return true;
}

void Dokumentspeicher::schreibfehlerMelden(const QString &ziel, const DateiFehler &f, const QString &vorgang)
{
    fehler(f, vorgang);
    m_f.klang(QStringLiteral("abgebrochen"));
    m_d.dialoge.frage(frage(produkt() + QStringLiteral(" - Speichern"), Knoepfe::OK, Symbol::Fehler,
        {ziel, QString(), QStringLiteral("Die Datei konnte nicht gespeichert werden:"),
         QString::number(f.nummer) + QStringLiteral(" = ") + f.beschreibung, QString(),
         QStringLiteral("Die Datei auf dem Datenträger ist unverändert."),
         QStringLiteral("Die Veränderungen sind nur im Textfeld: bitte erneut oder unter anderem Namen speichern.")}));
}

void Dokumentspeicher::gespeichertVermerken(const QString &pfad)
{
    // Stores the path as the "Recent00" entry under "Recent_Liste" and hands it to the window.
    m_d.einstellungen.write(QStringLiteral("Recent_Liste"), QStringLiteral("Recent00"), pfad);
    m_f.dateiVermerken(pfad);
}

void Dokumentspeicher::speichernAbschluss(const QString &ziel, const QString &vorgang)
{
    Q_UNUSED(vorgang);
    m_f.textHintergrund(kWeiss);
    // Buch takes ziel only when that name exists as a file, so a save cancelled before writing
    // keeps the old document.
    if (m_d.fs.info(ziel).vorhanden)
        m_buch = ziel;
    m_f.fensterTitel(Dateinamenteil(m_buch) + QStringLiteral(" - ") + produkt());
    m_f.setAdresszeile(m_buch);
    QString panel = m_buch.isEmpty() ? QStringLiteral(" Noch ohne Datei")
                                     : m_buch + QStringLiteral("  ") + GroesseText(m_d.fs, m_buch, Groesseneinheit::KB) + QStringLiteral(" KB");
    // The status panel's second text adds the name of the last backup copy.
    m_f.statusPanel1(panel, panel + QStringLiteral(" + ") + Dateinamenteil(m_letzteKopie));
    m_f.hinweis(QString());
    m_f.beschaeftigt(false);
    m_f.adresszeileFarbe(kInfoHintergrund);
    m_f.fortschritt(-1);
}

Dokumentspeicher::Ausgang Dokumentspeicher::speichern()
{
    const QString vorgang = QStringLiteral("Speichern");
    // 1.
    m_f.statusPanel1(m_buch, m_buch);
    m_f.hinweis(QString());
    QString ziel = m_buch;
    // 2.
    if (!aufTextseiteWechseln(QString()))
        return Ausgang::Abgebrochen;
    // 3.
    QString adresse = m_f.adresszeile();
    // A document with an emptied address line is not saved; the line is offered for repair and
    // then left open for editing.
    if (!m_buch.isEmpty() && adresse.isEmpty()) {
        adresszeileReparieren();
        return Ausgang::Abgebrochen;
    }
    // 4. The name in the address line was changed.
    if (m_buch.isEmpty() || !gleicherPfad(adresse, m_buch)) {
        const Antwort a = m_d.dialoge.frage(frage(QString(), Knoepfe::JaNeinAbbrechen, Symbol::Warnung,
            {QStringLiteral("Hinweis:"), QStringLiteral("Der Dateiname wurde verändert!"),
             QStringLiteral("Welcher Name soll übernommen werden?"), QString(), QString(), QStringLiteral("Ja = Neu:"),
             adresse, QString(), QStringLiteral("Nein = Alt:"), m_buch}));
        if (a == Antwort::Ja)
            return speichernUnter();
        if (a != Antwort::Nein)
            return Ausgang::Abgebrochen;
        m_f.setAdresszeile(m_buch);
        adresse = m_buch;
    }
    // 5.
    ziel = adresse;
    // Reached when the document has no name and Nein kept the empty one.
    if (ziel.isEmpty())
        return speichernUnter();

    Ausgang ausgang = Ausgang::Abgebrochen;
    // 6. Not on disk (yet).
    if (!m_d.fs.info(ziel).vorhanden) {
        m_f.klang(QStringLiteral("abgebrochen"));
        const Antwort a = m_d.dialoge.frage(frage(produkt() + QStringLiteral(" - Speichern"), Knoepfe::OKAbbrechen, Symbol::Warnung,
            {ziel, QString(), QStringLiteral("Datei (noch) nicht gefunden."), QStringLiteral("Verschoben, umbenannt, gelöscht?"),
             QStringLiteral("Tipp: Siehe im Papierkorb oder im Ordner"), QString(), QStringLiteral("Noch nicht als Datei gespeichert?"),
             QString(), QStringLiteral("Speichern unter...?")}));
        if (a == Antwort::OK)
            ausgang = speichernUnter();
        speichernAbschluss(ziel, vorgang);
        return ausgang;
    }
    // 7. Changed by another program since it was loaded or saved?
    if (!externGeaendertFragen(ziel)) {
        speichernAbschluss(ziel, vorgang);
        return Ausgang::Abgebrochen;
    }
    // 8. Confirmation.
    m_f.fortschritt(10);
    m_f.ladeFarbe(LadeFarbe(m_f.merklistenPosition(ziel)));
    QStringList zeilen{QStringLiteral("Speichern?"), QString(), ziel};
    // Any extension that does not contain "rtf" is written as plain text, so the confirmation
    // warns that formatting is lost.
    if (!Dateiendung(ziel).contains(QLatin1String("rtf"), Qt::CaseInsensitive))
        zeilen << QString() << QStringLiteral("Format: Nur-Text. Alle Formate gehen verloren.")
               << QStringLiteral("Tipp: Texte mit Formatierungen (Fett, Farbe, Kursiv, Bild...) siehe ''Speichern unter...'' im RTF-Format");
    if (m_ladeverlust)
        zeilen << QString() << QStringLiteral("Achtung: Beim Laden konnte nicht der ganze Inhalt gelesen werden (siehe Fehlermeldungen).");
    if (m_d.dialoge.frage(frage(produkt() + QStringLiteral(" - Text") + QString(10, QLatin1Char(' ')) + QStringLiteral("Strg+S"),
                                Knoepfe::OKAbbrechen, Symbol::Frage, zeilen)) != Antwort::OK) {
        speichernAbschluss(ziel, vorgang);
        return Ausgang::Abgebrochen;
    }
    // 9.
    const QString name = Dateinamenteil(ziel);
    const QString kb = QStringLiteral(" ") + GroesseText(m_d.fs, ziel, Groesseneinheit::KB) + QStringLiteral(" KB");
    m_f.textHintergrund(kWeiss);
    m_f.zwischenraumAnsichtVerlassen();
    m_f.hinweis(name + QStringLiteral("\n...Sicherungskopie erstellen...\n") + kb);
    m_f.speicherLabel(QStringLiteral("Bitte warten...\nSpeichern in... ") + name + kb);
    m_f.adresszeileFarbe(qRgb(0, 120, 215));
    // The text snapshot is written before the file is replaced.
    textSchnappschuss();
    m_f.fortschritt(30);
    m_f.fensterTitel(QStringLiteral("Speichern...  ") + name);
    m_f.hinweis(name + QStringLiteral("\n...wird gespeichert...\n") + kb + QStringLiteral(" +/- Veränderungen"));
    m_f.fortschritt(50);
    m_f.ereignisseVerarbeiten();

    // 10. Write; the changed state is cleared only when the file is on disk.
    DateiFehler f;
    // The rolling backup copy is always asked for here; on failure the changed state stays set,
    // because the text exists only in the window.
    if (!dateiSchreiben(ziel, true, f)) {
        schreibfehlerMelden(ziel, f, vorgang);
        speichernAbschluss(ziel, vorgang);
        return Ausgang::Fehler;
    }
    m_aenderung.zuruecksetzen();
    // The new stamp is the reference for the next external-change check.
    m_stempel = Dateistempel(m_d.fs, ziel);
    m_buch = ziel;
    zuletztAktualisieren();
    m_f.fortschritt(80);
    // Files of at most 6999999 bytes pause with m_f.warten(2000) before the final display.
    if (m_d.fs.info(ziel).groesse <= 6999999)
        m_f.warten(2000);
    // 11.
    m_f.ledEinAus(LedGruen);
    m_aenderung.setLedZustand(LedGruen);
    gespeichertVermerken(ziel);
    speicherLabelAktualisieren(ziel);
    m_f.klang(QStringLiteral("speichern"));
    if (m_f.seite() != Seite::Text)
        m_f.umschaltenTextseite();
    // 12.
    speichernAbschluss(ziel, vorgang);
    return Ausgang::Erledigt;
}

Dokumentspeicher::Ausgang Dokumentspeicher::speichernUnter()
{
    const QString vorgang = QStringLiteral("Speichern unter...");
    // 1.
    const QString start = m_f.adresszeile();
    m_f.statusPanel1(m_buch, m_buch);
    if (!aufTextseiteWechseln(QString()))
        return Ausgang::Abgebrochen;
    // 2.
    // Without a folder of its own the dialog opens in the folder of the
    // last document, else in the documents folder.
    const QString letzte = m_d.einstellungen.read(QStringLiteral("Recent_Liste"), QStringLiteral("Recent01"));
    // Folders to try in order when the start path has none: that of the "Recent01" entry, the
    // documents folder, the home folder.
    const DateiFrage dialog = SpeichernUnterFrage(start, {Ordnerteil(letzte), Dokumentenordner(), QDir::homePath()});
    const QString gewaehlt = m_d.dialoge.datei(dialog);
    if (gewaehlt.isEmpty())
        return Ausgang::Abgebrochen;
    // The filter the dialog reports is used when it has one (0 or more), else the preselected one.
    const int filter = dialog.gewaehlterFilter >= 0 ? dialog.gewaehlterFilter : dialog.filterIndex;
    // A cancelled question below leaves Buch as it is: the text in the window
    // is still the current document's, not the chosen file's.
    // 4. (decided first: the questions show the final name)
    const QString ziel = SpeichernUnterName(gewaehlt, filter);
    // 3.
    m_f.ladeFarbe(LadeFarbe(m_f.merklistenPosition(ziel)));
    if (!AlsRtfSpeichern(ziel)) {
        if (m_d.dialoge.frage(frage(produkt() + QStringLiteral(" - Text"), Knoepfe::OKAbbrechen, Symbol::Frage,
                {QStringLiteral("Speichern?"), QString(), ziel, QString(), QStringLiteral("Format: Nur-Text. Alle Formate gehen verloren."),
                 QStringLiteral("Tipp: Texte mit Formatierungen (Fett, Farbe, Kursiv, Bild...) siehe ''Speichern unter...'' im RTF-Format")}))
            != Antwort::OK) {
            // Closes with the old Buch, so the window keeps showing the current document's name.
            speichernAbschluss(m_buch, vorgang);
            return Ausgang::Abgebrochen;
        }
    }
    // 5.
    const bool vorhanden = m_d.fs.info(ziel).vorhanden;
    const QStringList zeilen = vorhanden
        ? QStringList{ziel, QString(), QStringLiteral("Eine Datei mit diesem Namen ist schon vorhanden."), QString(), QStringLiteral("Überschreiben?")}
        : QStringList{ziel, QStringLiteral("Speichern?")};
    if (m_d.dialoge.frage(frage(QString(), Knoepfe::OKAbbrechen, Symbol::Frage, zeilen)) != Antwort::OK) {
        speichernAbschluss(m_buch, vorgang);
        return Ausgang::Abgebrochen;
    }
    // 6.
    const bool ueberBuch = gleicherPfad(ziel, m_buch);
    if (ueberBuch && vorhanden && !externGeaendertFragen(ziel)) {
        speichernAbschluss(m_buch, vorgang);
        return Ausgang::Abgebrochen;
    }
    // 7.
    const QString name = Dateinamenteil(ziel);
    m_f.textHintergrund(kWeiss);
    m_f.hinweis(name + QStringLiteral("\n...wird gespeichert..."));
    m_f.speicherLabel(QStringLiteral("Sicherungskopie..."));
    m_f.fortschritt(30);
    m_f.statusPanel1(QStringLiteral("Datei speichern..."), QString());
    m_f.speicherLabel(QStringLiteral("Bitte warten...\nSpeichern in... ") + name);
    m_f.fortschritt(50);
    // 8.
    if (!AlsRtfSpeichern(ziel))
        textSchnappschuss();
    DateiFehler f;
    if (!dateiSchreiben(ziel, ueberBuch, f)) {
        // 9. Failure: the old file (if any) is untouched, the text unsaved.
        m_f.klang(QStringLiteral("abgebrochen"));
        m_d.dialoge.frage(frage(produkt() + QStringLiteral(" - Speichern"), Knoepfe::OK, Symbol::Warnung,
            {ziel, QString(), QStringLiteral("Fehler. Datei nicht gefunden."),
             QString::number(f.nummer) + QStringLiteral(" = ") + f.beschreibung, QString(),
             QStringLiteral("Die Veränderungen sind nur im Textfeld: bitte erneut oder unter anderem Namen speichern.")}));
        fehler(f, vorgang);
        speichernAbschluss(m_buch, vorgang);
        return Ausgang::Fehler;
    }
    // Stamp, Buch and changed state follow the new file only after the write succeeded.
    m_stempel = Dateistempel(m_d.fs, ziel);
    m_buch = ziel;
    m_aenderung.zuruecksetzen();
    m_f.ledEinAus(LedGruen);
    m_aenderung.setLedZustand(LedGruen);
    m_f.fortschritt(80);
    gespeichertVermerken(ziel);
    speicherLabelAktualisieren(ziel);
    zuletztAktualisieren();
    m_f.klang(QStringLiteral("speichern"));
    if (m_f.seite() != Seite::Text)
        m_f.umschaltenTextseite();
    // 10.
    speichernAbschluss(ziel, vorgang);
    return Ausgang::Erledigt;
}

Dokumentspeicher::Ausgang Dokumentspeicher::auslagern()
{
    const QString titel = QStringLiteral("Auslagern...") + QStringLiteral(" - ") + produkt();
    // 1.
    if (!aufTextseiteWechseln(titel))
        return Ausgang::Abgebrochen;
    // 2.
    if (!m_d.fs.info(m_buch).vorhanden) {
        m_f.klang(QStringLiteral("abgebrochen"));
        m_d.dialoge.frage(frage(titel, Knoepfe::OK, Symbol::Information,
                                {QStringLiteral("Keine offene Datei. Zuerst speichern oder öffnen.")}));
        return Ausgang::Abgebrochen;
    }
    // 3.
    if (!speicherFrageWeiter())
        return Ausgang::Abgebrochen;
    // 4.
    const QString archiv = Auslagerungsname(m_buch, m_d.uhr.jetzt());
    if (m_d.dialoge.frage(frage(titel, Knoepfe::OKAbbrechen, Symbol::Frage,
            {QStringLiteral("Auslagern"), QString(), QStringLiteral("Entleeren aus:"), m_buch, QStringLiteral("Dateigröße dann: 1 KB"),
             QString(), QStringLiteral("Füllen in:"), archiv,
             QStringLiteral("Dateigröße dann: ") + GroesseText(m_d.fs, m_buch, Groesseneinheit::KB) + QStringLiteral(" KB"), QString(),
             QStringLiteral("Für große Dateien empfehlenswert.")}))
        != Antwort::OK)
        return Ausgang::Abgebrochen;
    // 5. The archive gets the file's content under its new name; the
    // document keeps its own until the pointer text has replaced it.
    DateiFehler f;
    // The archive is created without replacing anything and is finished before the document is
    // shortened; a failure leaves the document whole.
    if (!m_d.fs.kopieAnlegen(echterPfad(m_buch), archiv, f)) {
        m_f.klang(QStringLiteral("abgebrochen"));
        m_d.dialoge.frage(frage(titel, Knoepfe::OK, Symbol::Information,
            {QString::number(f.nummer) + QStringLiteral(" = ") + f.beschreibung + QStringLiteral(", ") + QStringLiteral("Auslagern...")}));
        fehler(f, QStringLiteral("Auslagern..."));
        return Ausgang::Fehler;
    }
    // 6.
    gespeichertVermerken(archiv);
    speicherLabelAktualisieren();
    // 7. The pointer document.
    const QString zeiger = QStringLiteral("Ausgelagert in ") + archiv + QLatin1Char('\n');
    QByteArray daten;
    // An RTF document gets a minimal RTF pointer text with each line break as "\par"; a plain-text
    // document gets it in its own format.
    if (AlsRtfLaden(m_buch)) {
        daten = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 ";
        for (QChar c : zeiger)
            daten += c == QLatin1Char('\n') ? QByteArray("\\par\n") : RtfZeichen(c);
        daten += "}\n";
    } else {
        Textformat tf = m_format;
        daten = KlartextSchreiben(zeiger, tf);
    }
    // The pointer replaces the document through the safe write, so the file is always either the
    // full text or the pointer.
    if (!SicherSchreiben(m_d.fs, echterPfad(m_buch), daten, f)) {
        // The document still holds its whole text, the archive a copy of it.
        schreibfehlerMelden(m_buch, f, QStringLiteral("Auslagern..."));
        return Ausgang::Fehler;
    }
    // Reset before the reload, so dateiladen asks no save question and loads the pointer text.
    m_aenderung.zuruecksetzen();
    m_stempel = Dateistempel(m_d.fs, m_buch);
    dateiladen(m_buch);
    speicherLabelAktualisieren();
    // Shown after the reload.
    m_f.speicherLabel(SpeicherLabelText(m_d.fs.info(m_buch), m_d.uhr.jetzt(),
                                        optionZahl(m_d.einstellungen, QStringLiteral("HinweisGroßeDateiMax")))
                      + QStringLiteral("\nAusgelagert"));
    // The final notice appears only when the archive file exists.
    if (m_d.fs.info(archiv).vorhanden)
        m_d.dialoge.frage(frage(titel, Knoepfe::OK, Symbol::Information, {archiv, QString(), QStringLiteral("Ausgelagert")}));
    return Ausgang::Erledigt;
}

// The address line names no existing file: offer Buch when that is one;
// then the line is open for editing.
void Dokumentspeicher::adresszeileReparieren()
{
    const QString zeile = PfadAusAdresszeile(m_f.adresszeile());
    // The offer appears only when the line names no existing file and Buch does; either way the
    // line is then open for editing.
    if (!m_d.fs.info(zeile).vorhanden && m_d.fs.info(m_buch).vorhanden) {
        const Antwort a = m_d.dialoge.frage(Frage{produkt() + QStringLiteral(" - Dateiname in Adresszeile reparieren"),
                                                  {QStringLiteral("Datei-Namen reparieren?")}, Knoepfe::OKAbbrechen,
                                                  Symbol::Frage, 1});
        if (a == Antwort::OK)
            m_f.setAdresszeile(m_buch);
    }
    m_f.adresszeileBearbeiten();
}

// ---------------------------------------------------------------- snapshots

bool Dokumentspeicher::textSchnappschuss()
{
    const QString bak = BakPfad(m_buch);
    // No snapshot path for this document means no snapshot and false.
    if (bak.isEmpty())
        return false;
    m_f.hinweis(QStringLiteral("Backup erstellen\n\n") + bak);
    DateiFehler f;
    // The snapshot is always the window's RTF, whatever format the document file has.
    const bool ok = TextSchnappschussSchreiben(m_d.fs, m_buch, m_f.rtf(), f);
    if (!ok)
        fehler(f, QStringLiteral("Backup ") + bak);
    m_f.hinweis(QString());
    return ok;
}

bool Dokumentspeicher::autoSchnappschuss()
{
    m_f.fortschritt(10);
    DateiFehler f;
    bool ok = false;
    // Without a document name there is no snapshot, and the result stays false.
    if (!m_buch.isEmpty()) {
        ok = TextSchnappschussSchreiben(m_d.fs, m_buch, m_f.rtf(), f);
        if (ok) {
            m_aenderung.setBackupWarSchon(true);
            m_f.speicherLabel(AutoBackupLabel(m_d.uhr.jetzt(), m_buch));
        } else {
            fehler(f, QStringLiteral("autom. Backup ") + BakPfad(m_buch));
        }
    }
    // The scratch pad is written at most once while backupWarSchonZRaum stays set; the flag is set
    // before the write, so a failed write is not retried here.
    if (!m_aenderung.backupWarSchonZRaum() && !m_d.zwischenraumDatei.isEmpty()) {
        m_aenderung.setBackupWarSchonZRaum(true);
        // A window without a scratch pad hands back nothing: the stored file stays.
        const QByteArray notiz = m_f.zwischenraumRtf();
        const QString ziel = m_f.zwischenraumZiel(m_d.zwischenraumDatei);
        DateiFehler zf;
        if (!notiz.isEmpty() && !ziel.isEmpty() && !SicherSchreiben(m_d.fs, ziel, notiz, zf))
            fehler(zf, QStringLiteral("autom. Backup ") + ziel);
    }
    m_f.fortschritt(-1);
    // The result covers only the document snapshot, not the scratch pad.
    return ok;
}

bool Dokumentspeicher::zwischenraumSichern()
{
    if (m_d.zwischenraumDatei.isEmpty())
        return false;
    // The flag is set even when nothing ends up being written.
    m_aenderung.setBackupWarSchonZRaum(true);
    const QByteArray rtf = m_f.zwischenraumRtf();
    const QString ziel = m_f.zwischenraumZiel(m_d.zwischenraumDatei);
    if (rtf.isEmpty() || ziel.isEmpty())
        return false;
    DateiFehler f;
    const bool ok = SicherSchreiben(m_d.fs, ziel, rtf, f);
    if (!ok)
        fehler(f, QStringLiteral("Zwischenraum ") + ziel);
    // Handed to the window even after a failed write, as long as there was content and a target.
    m_f.zwischenraumSchnappschuss(rtf);
    return ok;
}

QString Dokumentspeicher::vorschauExtern(const QString &tempOrdner, bool &mitAuswahl)
{
    mitAuswahl = false;
    QString ohneEndung = VorschauPfad(tempOrdner, true);
    // Removes the four characters of ".rtf", so the question shows the name without an extension.
    ohneEndung.chop(4);
    const Antwort a = m_d.dialoge.frage(frage(produkt() + QStringLiteral(" - Vorschau extern"), Knoepfe::JaNeinAbbrechen, Symbol::Frage,
        {QStringLiteral("Vorschau"), QString(), QStringLiteral("Eine Kopie vom Textfeld starten:"), ohneEndung, QString(),
         QStringLiteral("Ja = Öffnen mit... (Auswahl)"), QString(), QStringLiteral("Nein = Wordpad (Textprogramm)")}));
    // Abbrechen or a closed question gives an empty result and writes nothing.
    if (a != Antwort::Ja && a != Antwort::Nein)
        return QString();
    mitAuswahl = a == Antwort::Ja;
    bool richText = true;
    // The window decides whether its content is rich text, and the preview file's extension
    // follows that decision.
    const QByteArray inhalt = m_f.fokusInhalt(richText);
    const QString pfad = VorschauPfad(tempOrdner, richText);
    DateiFehler f;
    if (!SicherSchreiben(m_d.fs, pfad, inhalt, f)) {
        fehler(f, QStringLiteral("Vorschau extern starten"));
        return QString();
    }
    return pfad;
}

} // namespace km
