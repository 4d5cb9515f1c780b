/*
 * Works out page switches, layout sizes, the side panel, the Esc key, the side-bar labels and the
 * file tabs as plain values that the window then applies. Seitenwechsel keeps the current page,
 * the page before it, the page the help and error pages return to and the pending unsaved extra
 * page; within this code umschalten is the one place its current page changes, and abbrechen,
 * label1 and extraReiter all route through it. Each switch returns a Wechsel carrying whether it
 * happened, which page's edits to save, a sound name and a Seitenbild from baueBild listing what
 * to show. The free functions take their inputs as arguments; only umschaltenZweitfenster writes
 * to the settings store.
 */
#include "app/seitenwechsel.h"

#include "base/datumformat.h"
#include "base/pfade.h"
#include "platform/richtext/rtf.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QFileInfo>

namespace km {

namespace {

QString produkt() { return QString::fromLatin1(kProdukt); }

QString dateiname(const QString &pfad)
{
    // With no slash lastIndexOf gives -1, so the whole string is kept; "C:/Texte/Brief.rtf" gives
    // "Brief.rtf". Backslashes are not split on.
    return pfad.mid(pfad.lastIndexOf(QLatin1Char('/')) + 1);
}

// Pages 4 and 6, the two whose unsaved edits are asked about on leaving.
bool istExtraseite(Seite nr) { return nr == Seite::Einstellungen || nr == Seite::Einfuegen; }

} // namespace

// --- Pages -------------------------------------------------------------------

bool seite::gueltig(Seite nr)
{
    // Keine and any number outside these pages count as invalid, which makes umschalten refuse the
    // switch.
    switch (nr) {
    case Seite::Text: case Seite::Code: case Seite::Einstellungen: case Seite::Hilfe: case Seite::Einfuegen:
    case Seite::Fehler: case Seite::Undo: case Seite::Backup: case Seite::Web:
        return true;
    default:
        return false;
    }
}

QString seite::name(Seite nr)
{
    switch (nr) {
    case Seite::Text: return QStringLiteral("Text");
    case Seite::Code: return QStringLiteral("Code");
    case Seite::Einstellungen: return QStringLiteral("Einstellungen");
    case Seite::Hilfe: return QStringLiteral("Hilfe");
    case Seite::Einfuegen: return QStringLiteral(">Einfügen<");
    case Seite::Fehler: return QStringLiteral("Fehlermeldungen");
    case Seite::Undo: return QStringLiteral("Undo");
    case Seite::Backup: return QStringLiteral("Backup");
    case Seite::Web: return QStringLiteral("Web");
    default: return QString();
    }
}

Frage umschaltenZuWebFrage(const QString &ordner)
{
    Frage f;
    f.zeilen = {QStringLiteral("Umschalten zur Web-Ansicht?")};
    // The folder, when given, follows after a blank line.
    if (!ordner.isEmpty())
        f.zeilen << QString() << ordner;
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

QString backupFehltText()
{
    return QStringLiteral("Backup (noch) nicht vorhanden. Siehe im Menü > Datei > Sicherungskopie");
}

QString fehlerseitenText(const QString &fehlerliste, const QString &version)
{
    // Empty entries become blank lines once joined with newlines.
    const QStringList zeilen = {
        QStringLiteral("Fehlermeldungen:"),
        QString(),
        fehlerliste,
        QString(),
        QString(),
        QStringLiteral("Fehlermeldungen "),
        QStringLiteral("...sind Hinweise auf Fehler im Programmablauf. Je komplexer ein Programm wird, umso mehr "
                       "Fehler können entstehen. Die Fehler sind meistens formal und ohne Folgen für den Benutzer. "
                       "In neueren Programmversionen sind erkannte Fehler, wenn möglich, korrigiert. In der unteren "
                       "Statuszeile wird mit einem LED-Lämpchen auf Fehler hingewiesen. Die Fehlerliste ist einsehbar."),
        QString(),
        produkt() + QStringLiteral("  Version ") + version
            + QStringLiteral(". Neu oder überarbeitet ab Version 3.1.123x: "),
        QStringLiteral("Erweiterte Filterliste, Einfügen mit STRG+Zahl, Hintergrund-Textmarkierer mit Fenster, "
                       "Farbnamen-Tafel, F-Tasten Diaschau, Einstellungen teilweise bearbeitet (speichern, lesen, suchen)"),
    };
    return zeilen.join(QLatin1Char('\n'));
}

// --- Seitenwechsel -------------------------------------------------------------

Frage Seitenwechsel::verlassenFrage(Seite tag)
{
    Frage f;
    f.titel = (tag == Seite::Einfuegen ? QStringLiteral(">Einfügen< bearbeiten") : QStringLiteral("Einstellungen bearbeiten"))
        + QStringLiteral(" - ") + produkt();
    f.zeilen = {QStringLiteral("Einstellungen wurden verändert und nicht gespeichert."), QString(),
                QStringLiteral("Speichern?")};
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

bool Seitenwechsel::verlassenFragen(Dialoge &dialoge, Seite &speichern, QString &ton)
{
    // Nothing pending: leave without asking and without touching speichern or ton.
    if (m_extraTag == Seite::Keine)
        return true;
    // The sound name is set as soon as the question is shown, whatever the answer.
    ton = QStringLiteral("abgebrochen");
    const Antwort a = dialoge.frage(verlassenFrage(m_extraTag));
    // Ja hands the page to save back through speichern; Nein saves nothing; any other answer keeps
    // the edit pending and refuses the switch.
    if (a == Antwort::Ja) {
        speichern = m_extraTag;
    } else if (a != Antwort::Nein) {
        return false;
    }
    // Saved or given up: either way nothing is pending any more, so no
    // second question follows on the same way out.
    m_extraTag = Seite::Keine;
    return true;
}

Wechsel Seitenwechsel::umschalten(Seite ziel, const Seitenlage &lage, Dialoge &dialoge)
{
    Wechsel w;
    // An invalid target yields a Wechsel with gewechselt false and changes no state.
    if (!seite::gueltig(ziel))
        return w;
    // 1. Leaving a page with unsaved edits (settings, and the insert texts
    // likewise, whose edits would otherwise be lost without a word).
    if (istExtraseite(m_aktuell) && ziel != m_aktuell) {
        // A refusal returns before any state changes, so the current page stays; switching to the
        // same extra page asks nothing.
        if (!verlassenFragen(dialoge, w.speichern, w.ton))
            return w;
    }
    // 2. The list's own question.
    if (lage.listeVerlassen && !lage.listeVerlassen())
        return w;
    // 3. The Hilfe control remembers where we came from.
    m_hilfeTag = m_aktuell;
    // 6.
    m_vorher = m_aktuell == Seite::Keine ? Seite::Text : m_aktuell;
    // m_hilfeTag and m_vorher are taken from the old page just before it is replaced here.
    m_aktuell = ziel;
    w.gewechselt = true;
    w.bild = baueBild(ziel, lage);
    // Leaving the web page always puts the document path back into the address line, overriding
    // the Text page's web-address check.
    if (m_vorher == Seite::Web && ziel != Seite::Web)
        w.bild.adresszeileAufBuch = true;
    return w;
}

Seitenbild Seitenwechsel::bild(const Seitenlage &lage) const
{
    // Before the first switch the Text page's picture is shown.
    return baueBild(m_aktuell == Seite::Keine ? Seite::Text : m_aktuell, lage);
}

Seitenbild Seitenwechsel::baueBild(Seite nr, const Seitenlage &lage) const
{
    Seitenbild b;
    b.seite = nr;
    // Example: buch "/home/a/Brief.rtf" gives the title "Brief.rtf - " followed by the product
    // name.
    b.fensterTitel = dateiname(lage.buch) + QStringLiteral(" - ") + produkt();
    b.statusTooltip = QStringLiteral("Verzeichnis extern öffnen?");

    switch (nr) {
    case Seite::Text:
    case Seite::Code:
    case Seite::Undo:
    case Seite::Backup:
        b.bearbeitenMenue = true;
        b.seitenReiter = lage.reiterleiste;
        b.dateiReiter = lage.reiterleiste;
        // The address line and the search bar share one place; adressleisteTag1 picks which one
        // shows.
        b.adressleiste = lage.adressleisteTag1;
        b.suchleiste = !lage.adressleisteTag1;
        b.hauptbereich = true;
        b.zuletztGespeichertLabel = true;
        b.seitenReiterMarkiert = seite::name(nr);
        if (nr == Seite::Text) {
            b.text1 = true;
            // A Text page with an empty text is refreshed.
            b.textAuffrischen = lage.textLeer;
            // A web address stays in the line ("https://" counts like "http://").
            const QString a = lage.adresszeile;
            b.adresszeileAufBuch = !a.contains(QLatin1String("http://"), Qt::CaseInsensitive)
                && !a.contains(QLatin1String("https://"), Qt::CaseInsensitive)
                && !a.contains(QLatin1String("file://"), Qt::CaseInsensitive);
        } else {
            b.text1b = true;
        }
        if (nr == Seite::Undo)
            b.undoLoeschen = true;
        if (nr == Seite::Backup) {
            // Example: "Brief.rtf" looks for "Brief.rtf~.bak"; an empty buch is ruled out first,
            // so "~.bak" alone is never looked up.
            const QString bak = lage.buch + QStringLiteral("~.bak");
            if (!lage.buch.isEmpty() && QFileInfo(bak).isFile())
                b.backupDatei = bak;
            else
                b.backupText = backupFehltText();
        }
        break;
    case Seite::Einstellungen:
        // Unlike Hilfe, Einfügen and Fehler, the settings page shows the extra tabs only when the
        // tab bar is on.
        b.extraReiter = lage.reiterleiste;
        b.einstellungsseite = true;
        b.extraReiterAuswahl = QStringLiteral("Einstellungen");
        break;
    case Seite::Hilfe:
        b.extraReiter = true;
        b.hilfeFeld = true;
        b.hilfeWeiss = true;
        b.hilfeDatei = QString::fromLatin1(kHilfeRessource);
        b.extraReiterAuswahl = QStringLiteral("Hilfe");
        break;
    case Seite::Einfuegen:
        b.extraReiter = true;
        b.einfuegeEditor = true;
        b.extraReiterAuswahl = QStringLiteral("Einfuegen");
        break;
    case Seite::Fehler:
        b.extraReiter = true;
        b.hilfeFeld = true;
        // The error page shares the help field with Hilfe but not its white background.
        b.hilfeWeiss = false;
        b.extraReiterAuswahl = QStringLiteral("Fehlermeldungen");
        break;
    case Seite::Web:
        b.bearbeitenMenue = true;
        b.adressleiste = true;
        b.seitenReiter = lage.reiterleiste;
        b.webKnopfleiste = lage.reiterleiste;
        b.hauptbereich = true;
        b.zuletztGespeichertLabel = true;
        b.webansicht = true;
        // The web page replaces the default status tooltip set above.
        b.statusTooltip = QStringLiteral("Internetoptionen öffnen?");
        break;
    default:
        break;
    }
    // The lower button bar belongs to the text page only.
    b.untereLeiste = nr == Seite::Text && lage.untereLeiste;
    // 9. Nothing to work on: only the last toolbar button stays usable.
    b.symbolleisteAktiv = b.hauptbereich || b.hilfeFeld;
    return b;
}

Seite Seitenwechsel::zielHilfe() const
{
    // Outside the help page the key opens it; on it, the key returns to the page help was opened
    // from.
    if (m_aktuell != Seite::Hilfe)
        return Seite::Hilfe;
    // That page is replaced by Text when it was the error page, the help page itself, or invalid;
    // example: from Code, Hilfe twice ends on Code again.
    if (m_hilfeTag == Seite::Fehler || !seite::gueltig(m_hilfeTag) || m_hilfeTag == Seite::Hilfe)
        return Seite::Text;
    return m_hilfeTag;
}

Seite Seitenwechsel::zielFehler() const
{
    if (m_aktuell != Seite::Fehler)
        return Seite::Fehler;
    // Unlike zielHilfe, a return to the help page is allowed here.
    if (!seite::gueltig(m_hilfeTag) || m_hilfeTag == Seite::Fehler)
        return Seite::Text;
    return m_hilfeTag;
}

Seite Seitenwechsel::zielStrgW() const
{
    // Toggles between the web page and Text; from any other page it goes to the web page.
    return m_aktuell == Seite::Web ? Seite::Text : Seite::Web;
}

bool Seitenwechsel::zeichenzahlVorText() const
{
    return m_aktuell == Seite::Code || m_aktuell == Seite::Undo || m_aktuell == Seite::Backup;
}

Wechsel Seitenwechsel::abbrechen(const Seitenlage &lage, Dialoge &dialoge)
{
    Wechsel w;
    // Asking here clears the pending tag, so the check inside umschalten finds nothing and no
    // second question follows.
    if (istExtraseite(m_aktuell) && !verlassenFragen(dialoge, w.speichern, w.ton))
        return w;
    // umschalten returns a fresh Wechsel, so the first answer's save page is carried over and
    // wins; its sound is used only when umschalten set none.
    const Seite speichern = w.speichern;
    const QString ton = w.ton;
    w = umschalten(Seite::Text, lage, dialoge);
    w.speichern = speichern != Seite::Keine ? speichern : w.speichern;
    if (w.ton.isEmpty())
        w.ton = ton;
    // A completed switch leaves nothing pending, even when no question was asked.
    if (w.gewechselt)
        m_extraTag = Seite::Keine;
    return w;
}

Wechsel Seitenwechsel::label1(const Seitenlage &lage, Dialoge &dialoge)
{
    // Pages numbered above 3 close back to Text, e.g. Undo (10); Keine, Text and Code remember the
    // page in m_label1Tag and open the insert-text page.
    if (int(m_aktuell) > 3)
        return abbrechen(lage, dialoge);
    m_label1Tag = m_aktuell;
    return umschalten(Seite::Einfuegen, lage, dialoge);
}

Wechsel Seitenwechsel::extraReiter(const QString &key, const Seitenlage &lage, Dialoge &dialoge)
{
    Seite ziel = Seite::Keine;
    if (key == QLatin1String("Abbrechen"))
        return abbrechen(lage, dialoge);
    if (key == QLatin1String("Hilfe"))
        ziel = Seite::Hilfe;
    else if (key == QLatin1String("Fehlermeldungen"))
        ziel = Seite::Fehler;
    else if (key == QLatin1String("Einstellungen"))
        ziel = Seite::Einstellungen;
    else if (key == QLatin1String("Einfuegen"))
        ziel = Seite::Einfuegen;
    // Unknown keys and the tab of the page already shown give an empty Wechsel and ask nothing.
    if (ziel == Seite::Keine || ziel == m_aktuell)
        return Wechsel();
    return umschalten(ziel, lage, dialoge);
}

Seite Seitenwechsel::seitenReiterZiel(const QString &key)
{
    if (key == QLatin1String("Text"))
        return Seite::Text;
    if (key == QLatin1String("Code"))
        return Seite::Code;
    if (key == QLatin1String("Undo"))
        return Seite::Undo;
    if (key == QLatin1String("Backup"))
        return Seite::Backup;
    if (key == QLatin1String("Browser"))
        return Seite::Web;
    return Seite::Keine; // "Extern": the external preview, no page
}

// --- Code page -----------------------------------------------------------------

bool codeseiteZeigtWebquelle(const QString &adresszeile, Seite aktuelleSeite)
{
    // "https:" must be tested on its own because it does not contain "http:"; the web page always
    // counts as web source.
    return aktuelleSeite == Seite::Web || adresszeile.contains(QLatin1String("http:"), Qt::CaseInsensitive)
        || adresszeile.contains(QLatin1String("https:"), Qt::CaseInsensitive);
}

Frage grosserQuelltextFrage(qint64 bytes)
{
    Frage f;
    f.titel = produkt() + QStringLiteral(" - Quelltext");
    // Divided by 1000, not 1024: 2,500,000 bytes give the value 2500 before formatting.
    f.zeilen = {QStringLiteral("Großer Inhalt: ") + ZahlFormat(double(bytes) / 1000.0, QStringLiteral("###,###0"))
                    + QStringLiteral(" KB"),
                QString(), QStringLiteral("Weiter?")};
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

QString quelltextVon(const QTextDocument &doc)
{
    // The writer's bytes are 7-bit; Latin-1 keeps any other byte as one
    // character, as loading the file as plain text would.
    return QString::fromLatin1(RtfSchreiben(doc));
}

// --- Layout ----------------------------------------------------------------------

QMargins seitenrand(QSize hintergrund, int design, bool minirand, bool holzrahmen)
{
    // The default margin is 2% of the background each way; design 1 drops the vertical margin and
    // keeps 1.2% sideways only with minirand; the wood frame triples both.
    double x = 0.02, y = 0.02;
    if (design == 1) {
        x = minirand ? 0.012 : 0.0;
        y = 0.0;
    }
    if (holzrahmen) {
        x *= 3;
        y *= 3;
    }
    // Example: a 1000x800 background with the defaults gives 20 and 16 pixels; with the wood
    // frame, 60 and 48.
    const int h = qRound(hintergrund.width() * x);
    const int v = qRound(hintergrund.height() * y);
    return QMargins(h, v, h, v);
}

Bereiche bereiche(const QRect &seitenbereich, bool panelOffen)
{
    Bereiche b;
    if (!panelOffen) {
        b.haupt = seitenbereich;
        return b;
    }
    // The main area takes the upper half rounded down and the panel the rest: a height of 601
    // gives 300 and 301.
    const int oben = seitenbereich.height() / 2;
    b.haupt = QRect(seitenbereich.left(), seitenbereich.top(), seitenbereich.width(), oben);
    b.panel = QRect(seitenbereich.left(), seitenbereich.top() + oben, seitenbereich.width(),
                    seitenbereich.height() - oben);
    return b;
}

int trennerPosition(int maus, int adressleisteUnten, int untereLeisteOben, int listenleisteHoehe)
{
    // The lowest position leaves room for the list bar above the lower bar but never lies above
    // the address bar; e.g. 50, 500 and 30 allow 50 to 470, so a mouse at 600 gives 470.
    const int unten = qMax(adressleisteUnten, untereLeisteOben - listenleisteHoehe);
    return qBound(adressleisteUnten, maus, unten);
}

QString suchmaKnopfText(int externReiterBreite, int knopfBreite)
{
    // A button narrower than the Extern tab gets the short label.
    return externReiterBreite > knopfBreite ? QStringLiteral("S..") : QStringLiteral("Suchm.");
}

// --- Side panel ----------------------------------------------------------------

QColor notizFarbe() { return QColor(192, 255, 192); }

QString leseraumPlatzhalter()
{
    return QStringLiteral("Leseraum für Liste ''L''. Eine Datei aus der Liste auswählen.");
}

bool leseraumMitPlatzhalter(const QString &text)
{
    // Only the first 50 characters are searched, in any case, so the placeholder, which begins
    // with "Leseraum", is found, as is any text with that word near its start.
    return text.left(50).contains(QLatin1String("leseraum"), Qt::CaseInsensitive);
}

int zweitfensterModus(const SettingsStore &store)
{
    const long long m = optionZahl(store, QStringLiteral("Zwischenraumfenster"));
    // Any stored number outside 0 to 3 falls back to Zu.
    return (m >= 0 && m <= 3) ? int(m) : zweitfenster::Zu;
}

Zweitfensterbild umschaltenZweitfenster(int modus, SettingsStore &store, const Zweitfensterlage &lage)
{
    Zweitfensterbild b;
    // An out-of-range mode is treated as Zu, the same rule zweitfensterModus applies on reading.
    if (modus < 0 || modus > 3)
        modus = zweitfenster::Zu;
    b.modus = modus;
    const QString gespeichert = optionLesen(store, QStringLiteral("Zwischenraumfenster"));
    // The option is written only when it changes, and gespeichert tells the caller whether it was.
    if (gespeichert != QString::number(modus)) {
        store.write(QStringLiteral("Optionen"), QStringLiteral("Zwischenraumfenster"), QString::number(modus));
        b.gespeichert = true;
    }
    switch (modus) {
    case zweitfenster::Notiz:
        b.notiz = true;
        b.panel = true;
        // The note file is read only into an empty note that was never loaded, and only when the
        // file exists, so text already in the note is not replaced.
        b.notizLaden = lage.notizLeer && !lage.notizGeladen && lage.notizDateiVorhanden;
        break;
    case zweitfenster::Liste:
        b.liste = true;
        b.listenleiste = true;
        b.panel = true;
        b.listeAufbauen = lage.listeLeer;
        break;
    case zweitfenster::Leseraum:
        b.leseraum = true;
        b.panel = true;
        if (lage.leseraumLeer)
            b.leseraumText = leseraumPlatzhalter();
        break;
    default:
        break;
    }
    // label15 is shown for every mode except the list.
    b.label15 = modus != zweitfenster::Liste;
    return b;
}

int zweitfensterUmschalten(int gewuenscht, int gezeigt)
{
    // Notiz opens or closes the note; Liste and Leseraum swap with each other when already shown;
    // anything else, Zu included, closes the panel. Example: Liste while Liste is shown gives
    // Leseraum.
    switch (gewuenscht) {
    case zweitfenster::Notiz:
        return gezeigt == zweitfenster::Notiz ? zweitfenster::Zu : zweitfenster::Notiz;
    case zweitfenster::Liste:
        return gezeigt == zweitfenster::Liste ? zweitfenster::Leseraum : zweitfenster::Liste;
    case zweitfenster::Leseraum:
        return gezeigt == zweitfenster::Leseraum ? zweitfenster::Liste : zweitfenster::Leseraum;
    default:
        return zweitfenster::Zu;
    }
}

int notizUmschalten(bool hauptbereich, int gezeigt)
{
    // The note closes only when the main area is visible and the note is shown; otherwise it
    // opens.
    return (hauptbereich && gezeigt == zweitfenster::Notiz) ? zweitfenster::Zu : zweitfenster::Notiz;
}

// --- Esc ---------------------------------------------------------------------

EscSchritte esc(const EscLage &lage)
{
    EscSchritte s;
    // On the web page loading is stopped even when the key only hides the progress bar; the stop
    // button is flagged only while the page is busy.
    if (lage.seite == Seite::Web) {
        s.webStopKnopf = lage.webBeschaeftigt;
        s.webStoppen = true;
    }
    // A visible progress bar takes the whole key press: no other step follows and nachTaste is
    // cleared.
    if (lage.fortschrittSichtbar) {
        s.nurFortschrittVerbergen = true;
        s.nachTaste = false;
        return s;
    }
    s.caretZeigen = lage.seite == Seite::Text;
    s.farbleisteSchliessen = true;
    // With the colour bar active the side panel is left alone, so that Esc closes only the bar.
    if (!lage.farbleisteAktiv)
        s.zweitfensterNeu = notizUmschalten(lage.hauptbereich, lage.zweitfenster);
    return s;
}

// --- Side-bar labels -------------------------------------------------------------

QColor labelfarbe(Labelfarbe f)
{
    switch (f) {
    case Labelfarbe::Blau: return QColor(0, 0, 255);
    case Labelfarbe::Rot: return QColor(255, 0, 0);
    // Every other value, Schwarz included, is black.
    default: return QColor(0, 0, 0);
    }
}

QList<Seitenlabel> seitenlabels(const Labellage &lage)
{
    // The three tables are indexed alike, label i taking entry i from each; lage.marlett picks the
    // first table's strings over the second's.
    static const char *const symbol[9] = {"R", "8", "Z", "L", "6", "S", "7", "7", "6"};
    static const char *const ersatz[9] = {"R", "> ", "Z", "L", "V ", "S", "E ", "E ", "L "};
    static const char *const tipps[9] = {
        "Reiter Ein/Ausblenden",
        "Einfügen-Einstellungen  Ein/Ausblenden",
        "[Zwischenraum]    Esc-Taste",
        "Liste  /  Leseraum",
        "untere Schalterleiste Ein/Ausblenden",
        "Symbolleiste Ein/Ausblenden",
        "Textende \"|\"",
        "Textende \"|\"",
        "Textanfang + Absatz einfügen",
    };
    QList<Seitenlabel> l;
    for (int i = 0; i < 9; ++i) {
        Seitenlabel s;
        s.text = QString::fromLatin1(lage.marlett ? symbol[i] : ersatz[i]);
        s.tooltip = QString::fromUtf8(tipps[i]);
        // All nine are visible only with minirand; labels 6, 7 and 8 are narrowed further below.
        s.sichtbar = lage.minirand;
        l.append(s);
    }
    auto blauWenn = [](bool an) { return an ? Labelfarbe::Blau : Labelfarbe::Schwarz; };
    l[0].farbe = blauWenn(lage.reiterGezeigt);
    // Blue from page 4 upwards.
    l[1].farbe = blauWenn(int(lage.seite) >= 4);
    // Red for a note with text takes precedence over the blue of a shown note.
    l[2].farbe = lage.notizHatText ? Labelfarbe::Rot : blauWenn(lage.zweitfenster == zweitfenster::Notiz);
    // Red while the reading room still shows its placeholder text.
    l[3].farbe = leseraumMitPlatzhalter(lage.leseraumText) ? Labelfarbe::Rot
                                                           : blauWenn(lage.zweitfenster == zweitfenster::Liste);
    // Opaque while the reading room is the shown panel mode.
    l[3].deckend = lage.zweitfenster == zweitfenster::Leseraum;
    l[4].farbe = blauWenn(lage.untereLeiste);
    l[5].farbe = blauWenn(lage.symbolleiste);
    l[6].sichtbar = lage.minirand && lage.seite != Seite::Web;
    // Labels 7 and 8 appear only while a side panel is open.
    l[7].sichtbar = lage.minirand && lage.zweitfenster != zweitfenster::Zu;
    l[8].sichtbar = l[7].sichtbar;
    return l;
}

// --- Hover reset -------------------------------------------------------------------

bool Nullschalter::pruefen(const QString &element)
{
    // A repeat of the last non-empty element is ignored; an empty element always passes and resets
    // the memory. Example: "A", "A", "", "A" give true, false, true, true.
    if (!element.isEmpty() && element == m_element)
        return false;
    m_element = element;
    return true;
}

// --- File tabs ---------------------------------------------------------------------

QString dateiReiterText(int nummer, const QString &pfad)
{
    // completeBaseName drops only the last extension: "a.b.txt" gives "a.b".
    QString name = QFileInfo(dateiname(pfad)).completeBaseName();
    // Names over 20 characters keep 10 at each end, so a 26-character name becomes 23 characters
    // long.
    if (name.size() > 20)
        name = name.left(10) + QStringLiteral("...") + name.right(10);
    // Example: number 3 and "/x/Brief.rtf" give "3. Brief".
    return QString::number(nummer) + QStringLiteral(". ") + name;
}

QList<Reiter> dateiReiter(const QStringList &pfade)
{
    QList<Reiter> l;
    int n = 0;
    for (const QString &p : pfade) {
        // Empty paths take no number, so the tab numbers stay consecutive.
        if (p.isEmpty())
            continue;
        // The texts are as a tab bar takes them: "&" marks a key, so the
        // "&" of a file name ("Tom & Jerry") is doubled.
        l.append({dateiReiterText(++n, p).replace(QLatin1Char('&'), QStringLiteral("&&")), p, p});
    }
    // The help tab is always added last, even with no paths; its "&" marks "?" as the shortcut
    // key.
    l.append({QStringLiteral("&?"), QStringLiteral("Hilfe"), QStringLiteral("Hilfe")});
    return l;
}

} // namespace km
