/*
 * Implements the insert texts: reading their settings, the strings the insert commands produce,
 * the menu rows built from the settings, the side-panel helpers, font records and the model of the
 * edit page. The stored texts live in the section Recent_Einfügen under StoredList keys from 1 up
 * to the count; the count, the timestamp switch and the date pattern go through the option
 * helpers. EinfuegeSeite holds a working copy of fonts, pattern and texts with a background colour
 * per field. oeffnen loads the settings and writes them as both the Undo and the Redo snapshot;
 * undo and redo swap between those sections, and speichern writes back and reloads.
 */
#include "texttools/einfuegetexte.h"

#include "base/datumformat.h"
#include "settings/storedlist.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QTime>
#include <Qt>

#include <cmath>

namespace km {

namespace {

const QString kOpt = QStringLiteral("Optionen");
const QString kAnzahl = QStringLiteral("AnzahlEinfügeTexte");
const QString kZeitstempel = QStringLiteral("EinfügenplusZeitstempel");
const QString kMuster = QStringLiteral("ErgänzungDatum");
const QString kStandard = QStringLiteral("Standardschrift");
const QString kZitat = QStringLiteral("Zitatschrift");
const QString kUndo = QStringLiteral("Undo");
const QString kRedo = QStringLiteral("Redo");
const QString kMenue = QStringLiteral("mnuEinfuegetexte");

QString zweistellig(int n)
{
    // Two digits with a leading zero: 5 gives "05", 12 stays "12".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Every menu row made here belongs to Teil::Einfuegetexte and names its handler through slot.
Befehl zeile(const QString &id, const QString &text, const QString &menue, const char *slot)
{
    Befehl b;
    b.id = id;
    b.text = text;
    b.menue = menue;
    b.teil = Teil::Einfuegetexte;
    b.slot = QString::fromUtf8(slot);
    return b;
}

// A key row: its id is "key:" plus the key, and it runs the row named by ziel, so F4 runs
// mnuDatumEinfuegen.
Befehl taste(const QString &portabel, const QString &ziel)
{
    Befehl b;
    b.id = QStringLiteral("key:") + portabel;
    b.text = portabel;
    b.taste = portabel;
    b.tasteText = portabel;
    b.ziel = ziel;
    b.art = Art::Taste;
    b.teil = Teil::Einfuegetexte;
    return b;
}

// Font flags are stored as "0"/"-1"; any non-zero number counts as set.
bool flagLesen(const SettingsStore &store, const QString &abschnitt, const QString &schluessel)
{
    return store.readNumber(abschnitt, schluessel, 0) != 0;
}

QString groesseText(double punkte)
{
    // Sizes are shown rounded to a whole number: 10.5 shows as "11".
    return QString::number(qRound(punkte));
}

} // namespace

// --- Settings ---------------------------------------------------------------

QString EinfuegeAbschnitt()
{
    return QStringLiteral("Recent_Einfügen");
}

const QList<int> &EinfuegeAnzahlWahl()
{
    static const QList<int> wahl{3, 10, 20, 30, 40};
    return wahl;
}

int EinfuegeAnzahl(const SettingsStore &store)
{
    const long long n = optionZahl(store, kAnzahl);
    // A negative stored count gives 0 and one above the maximum gives kEinfuegetexteMax.
    return int(qBound(0LL, n, (long long)kEinfuegetexteMax));
}

bool MitZeitstempel(const SettingsStore &store)
{
    return optionSchalter(store, kZeitstempel);
}

QString ErgaenzungMuster(const SettingsStore &store)
{
    return optionLesen(store, kMuster);
}

Ergebnis<int> ErgaenzungMigrieren(SettingsStore &store)
{
    const QString alt = QStringLiteral("Ergänzung");
    if (!store.contains(kOpt, alt + QStringLiteral("01")))
        return 0;
    int verschoben = 0;
    QString verweigert;
    // n starts at 0, so an old key Ergänzung00 is also moved, to the StoredList key for 0.
    for (int n = 0; n <= kEinfuegetexteMax; ++n) {
        const QString schluessel = alt + zweistellig(n);
        if (!store.contains(kOpt, schluessel))
            continue;
        const QString wert = store.read(kOpt, schluessel);
        // An empty old value is not copied, but its key is still removed.
        if (!wert.isEmpty()) {
            // The old key goes only once the copy is stored.
            if (!store.write(EinfuegeAbschnitt(), StoredList::schluessel(n), wert)) {
                verweigert = schluessel;
                continue;
            }
            ++verschoben;
        }
        store.removeKey(kOpt, schluessel);
    }
    // The error names the last refused key; keys that could not be copied stay where they were.
    if (!verweigert.isEmpty())
        return Fehler{0, QStringLiteral("Einfügetexte übernehmen: ") + verweigert};
    return verschoben;
}

// --- What the insert commands insert ------------------------------------------

QString Datumstempel(const QString &muster, const QDateTime &jetzt)
{
    // Only the date of jetzt is kept; the clock is set to 0:00 before DatumFormat sees it.
    return DatumFormat(QDateTime(jetzt.date(), QTime(0, 0)), muster);
}

QString Datumstempel(const SettingsStore &store, const QDateTime &jetzt)
{
    return Datumstempel(ErgaenzungMuster(store), jetzt);
}

QString Einfuegetext(const SettingsStore &store, int n)
{
    // Numbers outside 1..kEinfuegetexteMax give an empty string without reading the store.
    if (n < 1 || n > kEinfuegetexteMax)
        return QString();
    return store.read(EinfuegeAbschnitt(), StoredList::schluessel(n));
}

QString EinfuegetextZumEinfuegen(const SettingsStore &store, int n, const QDateTime &jetzt)
{
    QString text = Einfuegetext(store, n);
    if (MitZeitstempel(store))
        text += QStringLiteral("   ") + Datumstempel(store, jetzt);
    return text;
}

QString QuellAdresse(bool webSichtbar, const QString &adresszeile, const QString &letzteSeite)
{
    return webSichtbar ? adresszeile : letzteSeite;
}

QString Quellzeile(const QString &adresse, const SettingsStore &store, const QDateTime &jetzt)
{
    // The source line is framed by line breaks: a newline, "Quelle: " and the address, a newline,
    // the date stamp and a final newline.
    return QStringLiteral("\nQuelle: ") + adresse + QLatin1Char('\n') + Datumstempel(store, jetzt)
        + QLatin1Char('\n');
}

int EinfuegetextTaste(int qtKey, bool ctrl, bool shift, bool alt)
{
    // Only Ctrl alone with a digit 1-9 counts; Ctrl+Shift+3 or a plain 3 give 0. Qt's digit key
    // codes follow each other, so Qt::Key_7 minus Qt::Key_0 gives 7.
    if (!ctrl || shift || alt)
        return 0;
    if (qtKey >= Qt::Key_1 && qtKey <= Qt::Key_9)
        return qtKey - Qt::Key_0;
    return 0;
}

Frage UmschaltenZurTextseiteFrage()
{
    Frage f;
    f.titel = QStringLiteral("Kritzmappe3");
    f.zeilen = {QStringLiteral("Umschalten zur Textseite?")};
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

// --- The menu ---------------------------------------------------------------

QString EinfuegetextId(int n)
{
    return QStringLiteral("mnuEinfuegetextX(%1)").arg(n);
}

QString AnzahlWahlId(int v)
{
    return QStringLiteral("mnuAnzahlEinfuegetexteX(%1)").arg(v);
}

QList<EinfuegeEintrag> EinfuegetexteEinlesen(SettingsStore &store)
{
    (void)ErgaenzungMigrieren(store); // a refused step is tried again at the next reading
    QList<EinfuegeEintrag> eintraege;
    const int n = EinfuegeAnzahl(store);
    for (int i = 1; i <= n; ++i) {
        EinfuegeEintrag e;
        e.nummer = i;
        e.tag = Einfuegetext(store, i);
        // An empty text shows as "...": number 2 with no text gives "2. >...<".
        e.text = EinfuegeEintragText(i, e.tag);
        eintraege.append(e);
    }
    return eintraege;
}

QString EinfuegeEintragText(int nummer, const QString &text)
{
    return QString::number(nummer) + QStringLiteral(". >") + (text.isEmpty() ? QStringLiteral("...") : text)
        + QLatin1Char('<');
}

QString DatumEintragText(const SettingsStore &store, const QDateTime &jetzt)
{
    return QLatin1Char('>') + Datumstempel(store, jetzt) + QLatin1Char('<');
}

QString QuelleEintragText()
{
    return QStringLiteral("Quelle: Browser-Adresszeile und >Zeit<\tF3");
}

QString ZeitstempelEintragText()
{
    return QStringLiteral("    -  Einfügetext mit >Zeit<         Ein/Aus");
}

QString EinfuegeEintragBeimOeffnen(const QString &text, int nummer, bool mitZeitstempel)
{
    QString c = text;
    // Each addition is made only when absent, so repeated calls on the same caption add nothing
    // more. Example: "3. >abc<" with the timestamp on gives "3. >abc<     +Zeit", then a tab and
    // "Strg+3"; number 1 gets no Ctrl hint.
    if (mitZeitstempel && !c.contains(QStringLiteral("+Zeit")))
        c += QStringLiteral("     +Zeit");
    const QString strg = QStringLiteral("Strg+") + QString::number(nummer);
    if (nummer >= 2 && nummer <= 9 && !c.contains(strg, Qt::CaseInsensitive))
        c += QLatin1Char('\t') + strg;
    return c;
}

QList<Befehl> EinfuegeMenue(SettingsStore &store, const QDateTime &jetzt)
{
    QList<Befehl> z;
    Befehl quelle = zeile(QStringLiteral("mnuQuelle"), QStringLiteral("Quelle: Browser-Adresszeile und >Zeit<"), kMenue,
                          "QuelleEinfuegen");
    quelle.tasteText = QStringLiteral("F3");
    z << quelle;
    Befehl datum = zeile(QStringLiteral("mnuDatumEinfuegen"), DatumEintragText(store, jetzt), kMenue, "DatumEinfuegen");
    datum.tasteText = QStringLiteral("F4");
    z << datum;
    Befehl schalter = zeile(QStringLiteral("mnuZeitstempel"), ZeitstempelEintragText(), kMenue, "ZeitstempelSchalter");
    // einstellung ties this row to the timestamp option key.
    schalter.einstellung = kZeitstempel;
    z << schalter;

    // One separator record is reused: after it is first appended its id is changed and it is
    // appended again as the second separator.
    Befehl trenner;
    trenner.id = QStringLiteral("mnuEinfuegetexteTrenner1");
    trenner.menue = kMenue;
    trenner.art = Art::Trenner;
    trenner.teil = Teil::Einfuegetexte;
    z << trenner;

    for (const EinfuegeEintrag &e : EinfuegetexteEinlesen(store)) {
        Befehl b = zeile(EinfuegetextId(e.nummer), e.text, kMenue, "EinfuegetextEinfuegen");
        // Row 1 shows F5 and rows 2-9 show Strg plus their digit; rows from 10 on show no key.
        if (e.nummer == 1)
            b.tasteText = QStringLiteral("F5");
        else if (e.nummer <= 9)
            b.tasteText = QStringLiteral("Strg+") + QString::number(e.nummer);
        z << b;
    }

    trenner.id = QStringLiteral("mnuEinfuegetexteTrenner2");
    z << trenner;
    z << zeile(QStringLiteral("mnuEinfuegetexteBearbeiten2"), QStringLiteral("Einfügetexte bearbeiten..."), kMenue,
               "EinfuegeSeiteOeffnen");
    z << zeile(QStringLiteral("mnuEinfuegenOeffnenListe"),
               QStringLiteral("Öffnen-Liste...              (Reihenfolge ändern)"), kMenue, "EinfuegenOeffnenListe");

    // Datei > Einstellungen > Anzahl der Einfügetexte as a submenu.
    Befehl anzahl = zeile(QStringLiteral("mnuAnzahlEinfuegetexte"), QStringLiteral("Anzahl der Einfügetexte"),
                          QStringLiteral("mnuEinstellungen"), "");
    // This row is a submenu under mnuEinstellungen; the rows below name it as their menu, one for
    // each value of EinfuegeAnzahlWahl, all running AnzahlEinfuegetexte.
    anzahl.art = Art::Menue;
    z << anzahl;
    for (int v : EinfuegeAnzahlWahl())
        z << zeile(AnzahlWahlId(v), QString::number(v), QStringLiteral("mnuAnzahlEinfuegetexte"), "AnzahlEinfuegetexte");

    // Key rows for F4 and F5 point at the date row and the first text row; in this function F3
    // gets only a key caption on the source row.
    z << taste(QStringLiteral("F4"), QStringLiteral("mnuDatumEinfuegen"))
      << taste(QStringLiteral("F5"), EinfuegetextId(1));
    return z;
}

Frage ZeitstempelFrage(const SettingsStore &store)
{
    Frage f;
    f.titel = QStringLiteral("Kritzmappe3");
    f.zeilen = {MitZeitstempel(store) ? QStringLiteral("Einstellung für Einfügetexte: Mit Zeitstempel")
                                      : QStringLiteral("Einstellung für Einfügetexte: Ohne Zeitstempel"),
                QString(), QStringLiteral("Ja = Mit Zeitstempel"), QString(), QStringLiteral("Nein = ohne Zeitstempel")};
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

bool ZeitstempelAntwort(SettingsStore &store, Antwort a)
{
    // Ja stores 1 and Nein stores 0; any other answer writes nothing and returns false.
    if (a == Antwort::Ja)
        return optionSchreiben(store, kZeitstempel, QStringLiteral("1"));
    if (a == Antwort::Nein)
        return optionSchreiben(store, kZeitstempel, QStringLiteral("0"));
    return false;
}

Frage AnzahlFrage(int v)
{
    Frage f;
    f.titel = QStringLiteral("Kritzmappe3 - Datei > Einstellungen...");
    f.zeilen = {QString::number(v) + QStringLiteral(" Zeilen für Einfügetexte?")};
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

bool AnzahlAntwort(SettingsStore &store, int v, Antwort a)
{
    // Any answer but OK, or a count outside 0..kEinfuegetexteMax, stores nothing.
    if (a != Antwort::OK || v < 0 || v > kEinfuegetexteMax)
        return false;
    return optionSchreiben(store, kAnzahl, QString::number(v));
}

// --- Side-panel bar ---------------------------------------------------------

int EinfPlusFilterliste(bool linkeMaustaste)
{
    // The left button selects filter list 1, any other button list 2.
    return linkeMaustaste ? 1 : 2;
}

TextPlusAuftrag TextPlus(int modus, const QString &rtf, const QString &klartext)
{
    TextPlusAuftrag a;
    // Mode 3 is labelled [Leseraum], every other mode [Zwischenraum].
    a.eingabeart = modus == 3 ? QStringLiteral("[Leseraum]") : QStringLiteral("[Zwischenraum]");
    // Empty means no visible text and no \pict group in the RTF, so a picture alone still counts
    // as content.
    a.leer = klartext.trimmed().isEmpty() && !rtf.contains(QLatin1String("\\pict"));
    a.inhalt = EinfuegeInhalt{rtf, true};
    return a;
}

// --- Fonts ------------------------------------------------------------------

Schrift SchriftLesen(const SettingsStore &store, const QString &abschnitt, const QString &praefix)
{
    Schrift s;
    const QString p = praefix + QLatin1Char('_');
    // Each key is read with its option default; a name that is still empty falls back to the
    // default name of the standard font.
    s.name = store.read(abschnitt, p + QStringLiteral("Name"), optionVorgabe(p + QStringLiteral("Name")));
    if (s.name.isEmpty())
        s.name = optionVorgabe(kStandard + QStringLiteral("_Name"));
    const QString groesse = store.read(abschnitt, p + QStringLiteral("Size"), optionVorgabe(p + QStringLiteral("Size")));
    bool ok = false;
    const double g = groesse.toDouble(&ok);
    // A size that does not parse or is not positive becomes 10.
    s.groesse = ok && g > 0 ? g : 10;
    s.fett = flagLesen(store, abschnitt, p + QStringLiteral("Bold"));
    s.kursiv = flagLesen(store, abschnitt, p + QStringLiteral("Italic"));
    s.unterstrichen = flagLesen(store, abschnitt, p + QStringLiteral("Underline"));
    s.durchgestrichen = flagLesen(store, abschnitt, p + QStringLiteral("StrikeThru"));
    s.farbe = store.readNumber(abschnitt, p + QStringLiteral("Color"), 0);
    return s;
}

bool SchriftSchreiben(SettingsStore &store, const QString &abschnitt, const QString &praefix, const Schrift &s)
{
    const QString p = praefix + QLatin1Char('_');
    // Flags are written as -1 or 0, which flagLesen reads back since any non-zero value counts as
    // set.
    const auto flag = [](bool an) { return an ? QStringLiteral("-1") : QStringLiteral("0"); };
    // Every key is written even after a failed write; ok ends false if any of them failed.
    bool ok = store.write(abschnitt, p + QStringLiteral("Name"), s.name);
    ok = store.write(abschnitt, p + QStringLiteral("Size"), QString::number(s.groesse)) && ok;
    ok = store.write(abschnitt, p + QStringLiteral("Bold"), flag(s.fett)) && ok;
    ok = store.write(abschnitt, p + QStringLiteral("Italic"), flag(s.kursiv)) && ok;
    ok = store.write(abschnitt, p + QStringLiteral("Underline"), flag(s.unterstrichen)) && ok;
    ok = store.write(abschnitt, p + QStringLiteral("StrikeThru"), flag(s.durchgestrichen)) && ok;
    ok = store.write(abschnitt, p + QStringLiteral("Color"), s.farbe) && ok;
    return ok;
}

// --- Edit page --------------------------------------------------------------

EinfuegeSeite::EinfuegeSeite(SettingsStore &store, const Schrift &standard)
    : m_store(store), m_vorgabe(standard)
{
}

QString EinfuegeSeite::MusterHilfeText()
{
    return QStringLiteral("Datum-Format eingeben:\n''Datum:'' ddd dd.mm.yyyy mmmm ''Uhr:'' hh:mm:ss");
}

QString EinfuegeSeite::MusterHilfeTipp()
{
    return QStringLiteral("y als Zeichen-Beispiel im Datum 10.01.2006: y = 10, yy = 06, yyy =10 & 06, yyyy = 2006");
}

QString EinfuegeSeite::BeispielMuster()
{
    return QStringLiteral("\"Beispiel:\" ddd dd.mm.yyyy \"Uhr:\" hh:mm:ss  mmmm \"Tage:\" y \"Quartal:\" q "
                          "\"Kalenderwoche:\" ww");
}

QString EinfuegeSeite::FeldTipp(int n)
{
    return QString::number(n) + QStringLiteral(". >Einfügen< (Text eingeben)");
}

QString EinfuegeSeite::LeererText()
{
    return QStringLiteral(" Quelle: ... ");
}

QString EinfuegeSeite::Titel()
{
    return QStringLiteral(">Einfügen< bearbeiten - Kritzmappe3");
}

void EinfuegeSeite::oeffnen()
{
    // Opening starts with no example swapped in and no last undo or redo step, loads the stored
    // settings, then saves that state as both snapshots so the first undo or redo returns to it.
    m_beispiel = false;
    m_letzte = Letzte::Keine;
    laden(Quelle::Einstellungen);
    schnappschuss(kUndo);
    schnappschuss(kRedo);
}

void EinfuegeSeite::laden(Quelle q)
{
    const bool einstellungen = q == Quelle::Einstellungen;
    // The source section is Optionen for the settings and the Undo or Redo section otherwise; only
    // the settings keep their texts in a separate section, Recent_Einfügen, while a snapshot keeps
    // them beside its fonts.
    const QString opt = einstellungen ? kOpt : (q == Quelle::Undo ? kUndo : kRedo);
    const QString texte = einstellungen ? EinfuegeAbschnitt() : opt;

    m_standard = SchriftLesen(m_store, opt, kStandard);
    m_einfuege = SchriftLesen(m_store, opt, kZitat);
    m_muster = einstellungen ? ErgaenzungMuster(m_store) : m_store.read(opt, kMuster, optionVorgabe(kMuster));
    const long long n = einstellungen ? EinfuegeAnzahl(m_store)
                                      : m_store.readNumber(opt, kAnzahl, optionVorgabe(kAnzahl).toLongLong());
    m_texte.clear();
    // The count is clamped as in EinfuegeAnzahl; an empty stored text shows as the placeholder "
    // Quelle: ... ".
    for (int i = 1; i <= qBound(0LL, n, (long long)kEinfuegetexteMax); ++i) {
        const QString t = m_store.read(texte, StoredList::schluessel(i));
        m_texte.append(t.isEmpty() ? LeererText() : t);
    }
    // The background tells where the page came from: Normal for the settings, Gruen for undo, Gelb
    // for redo; every field and every text row gets it.
    const Hintergrund h = einstellungen ? Hintergrund::Normal : (q == Quelle::Undo ? Hintergrund::Gruen : Hintergrund::Gelb);
    m_farbeStandard = m_farbeEinfuege = m_farbeMuster = h;
    m_textFarben = QList<Hintergrund>(m_texte.size(), h);
    m_zurueckgesetzt = false;
    m_bearbeitet = false;
    // A snapshot on the page is not yet what is stored.
    m_ungespeichert = !einstellungen;
    // Loading drops a swapped-in example together with its kept pattern, since m_muster has just
    // been replaced.
    if (m_beispiel) {
        m_beispiel = false;
        m_musterGetauscht.clear();
    }
}

QString EinfuegeSeite::standardLabel() const
{
    return QStringLiteral("Standardschrift: ") + m_standard.name + QLatin1Char(' ') + groesseText(m_standard.groesse);
}

QString EinfuegeSeite::einfuegeLabel() const
{
    return QStringLiteral("Einfügeschrift + Zitatschrift: ") + m_einfuege.name + QLatin1Char(' ')
        + groesseText(m_einfuege.groesse);
}

QString EinfuegeSeite::anzahlLabel() const
{
    // The caption says "reservierte" until the texts have been reset to the placeholders.
    return QString::number(anzahl())
        + (m_zurueckgesetzt ? QStringLiteral(" Zeilen für Einfügetexte:")
                            : QStringLiteral(" reservierte Zeilen für Einfügetexte:"));
}

QString EinfuegeSeite::vorschau(const QDateTime &jetzt) const
{
    return Datumstempel(m_muster, jetzt);
}

EinfuegeSeite::Hintergrund EinfuegeSeite::hintergrund(Feld f) const
{
    switch (f) {
    case Feld::Standardschrift: return m_farbeStandard;
    case Feld::Einfuegeschrift: return m_farbeEinfuege;
    case Feld::Muster: return m_farbeMuster;
    case Feld::Texte: break;
    }
    // For the texts as a whole, the first row colour that is not Normal wins; the result is Normal
    // only if every row is.
    for (Hintergrund h : m_textFarben)
        if (h != Hintergrund::Normal)
            return h;
    return Hintergrund::Normal;
}

EinfuegeSeite::Hintergrund EinfuegeSeite::texthintergrund(int index) const
{
    return index >= 0 && index < m_textFarben.size() ? m_textFarben.at(index) : Hintergrund::Normal;
}

void EinfuegeSeite::markieren(Feld f)
{
    switch (f) {
    case Feld::Standardschrift: m_farbeStandard = Hintergrund::Gelb; break;
    case Feld::Einfuegeschrift: m_farbeEinfuege = Hintergrund::Gelb; break;
    case Feld::Muster: m_farbeMuster = Hintergrund::Gelb; break;
    case Feld::Texte:
        for (Hintergrund &h : m_textFarben)
            h = Hintergrund::Gelb;
        break;
    }
    // Any marking counts as an edit, which undo checks through m_bearbeitet, and as unsaved.
    m_bearbeitet = true;
    m_ungespeichert = true;
}

void EinfuegeSeite::textAendern(int index, const QString &text)
{
    // An index out of range changes nothing, not even the edit flags.
    if (index < 0 || index >= m_texte.size())
        return;
    m_texte[index] = text;
    m_textFarben[index] = Hintergrund::Gelb;
    m_bearbeitet = true;
    m_ungespeichert = true;
}

void EinfuegeSeite::musterAendern(const QString &muster)
{
    m_muster = muster;
    markieren(Feld::Muster);
}

void EinfuegeSeite::schriftAendern(Feld f, const Schrift &s)
{
    // Only the two font fields take a font; Muster and Texte are ignored.
    if (f == Feld::Standardschrift)
        m_standard = s;
    else if (f == Feld::Einfuegeschrift)
        m_einfuege = s;
    else
        return;
    markieren(f);
}

void EinfuegeSeite::musterHilfeKlick()
{
    // Swapping in the example is not an edit; the field keeps its pattern
    // aside and gets it back on the second click.
    if (!m_beispiel) {
        m_musterGetauscht = m_muster;
        m_muster = BeispielMuster();
    } else {
        m_muster = m_musterGetauscht;
        m_musterGetauscht.clear();
    }
    // The toggle sets neither m_bearbeitet nor m_ungespeichert, and schreibenNach writes the kept
    // pattern while the example is shown.
    m_beispiel = !m_beispiel;
}

Frage EinfuegeSeite::zuruecksetzenFrage(Feld f) const
{
    QString wert;
    switch (f) {
    case Feld::Standardschrift: wert = standardLabel(); break;
    case Feld::Einfuegeschrift: wert = einfuegeLabel(); break;
    case Feld::Muster: wert = m_muster; break;
    // The texts are joined by newlines and cut to 900 characters.
    case Feld::Texte: wert = m_texte.join(QLatin1Char('\n')).left(900); break;
    }
    Frage fr;
    fr.titel = Titel();
    fr.zeilen = {wert, QString(), QStringLiteral("Löschen und auf Standardwert setzen?")};
    fr.knoepfe = Knoepfe::OKAbbrechen;
    fr.symbol = Symbol::Frage;
    return fr;
}

void EinfuegeSeite::zuruecksetzen(Feld f)
{
    switch (f) {
    // Both fonts reset to the same default font given to the constructor.
    case Feld::Standardschrift: m_standard = m_vorgabe; break;
    case Feld::Einfuegeschrift: m_einfuege = m_vorgabe; break;
    case Feld::Muster:
        m_muster = optionVorgabe(kMuster);
        m_beispiel = false;
        m_musterGetauscht.clear();
        break;
    case Feld::Texte:
        m_texte = QStringList();
        // Resetting the texts gives 20 placeholder rows, whatever the count was before.
        for (int i = 0; i < 20; ++i)
            m_texte.append(LeererText());
        m_textFarben = QList<Hintergrund>(m_texte.size(), Hintergrund::Normal);
        m_zurueckgesetzt = true;
        break;
    }
    // markieren then paints the reset field yellow and flags the page as edited and unsaved.
    markieren(f);
}

Frage EinfuegeSeite::SpeichernFrage()
{
    Frage f;
    f.titel = Titel();
    f.zeilen = {QStringLiteral("Einstellungen speichern?")};
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

Frage EinfuegeSeite::UngespeichertFrage()
{
    Frage f;
    f.titel = Titel();
    f.zeilen = {QStringLiteral("Einstellungen wurden verändert und nicht gespeichert."), QString(),
                QStringLiteral("Speichern?")};
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

Ergebnis<> EinfuegeSeite::schreibenNach(const QString &abschnitt, bool alsEinstellungen)
{
    // The pattern the page stands for, also while the example is swapped in.
    const QString muster = m_beispiel ? m_musterGetauscht : m_muster;
    // All writes run even after a failure; any failure turns into one error.
    bool ok = SchriftSchreiben(m_store, abschnitt, kStandard, m_standard);
    ok = SchriftSchreiben(m_store, abschnitt, kZitat, m_einfuege) && ok;
    ok = m_store.write(abschnitt, kMuster, muster) && ok;
    ok = m_store.write(abschnitt, kAnzahl, QString::number(anzahl())) && ok;
    const QString texte = alsEinstellungen ? EinfuegeAbschnitt() : abschnitt;
    // Row index 0 goes to StoredList key 1, matching the 1-based reading in laden.
    for (int i = 0; i < m_texte.size(); ++i)
        ok = m_store.write(texte, StoredList::schluessel(i + 1), m_texte.at(i)) && ok;
    if (!ok)
        return Fehler{0, QStringLiteral("Einstellungen konnten nicht geschrieben werden, Standardschriftenspeichern")};
    return {};
}

void EinfuegeSeite::schnappschuss(const QString &abschnitt)
{
    // A snapshot holds exactly the page: texts of a longer older page go.
    m_store.removeSection(abschnitt);
    (void)schreibenNach(abschnitt, false); // a snapshot that could not be written only leaves undo empty
}

Ergebnis<> EinfuegeSeite::speichern()
{
    // The page is reloaded from the settings even when writing failed, so it then shows what is
    // actually stored and is no longer marked unsaved.
    Ergebnis<> r = schreibenNach(kOpt, true);
    laden(Quelle::Einstellungen);
    return r;
}

void EinfuegeSeite::undo()
{
    // Example: undo, then an edit, then undo again loads the stored settings instead of the
    // snapshot; m_letzte becomes Keine, so a third undo goes through the snapshot branch below.
    if (m_letzte == Letzte::Undo && m_bearbeitet) {
        // Undo pressed again over edits: back to what is stored; the next
        // undo loads the snapshot again.
        laden(Quelle::Einstellungen);
        m_letzte = Letzte::Keine;
        return;
    }
    // Before the Undo snapshot is loaded, the current page is saved as Redo so that redo can
    // return to it.
    schnappschuss(kRedo);
    laden(Quelle::Undo);
    m_letzte = Letzte::Undo;
}

void EinfuegeSeite::redo()
{
    // Mirror of undo: the current page becomes the Undo snapshot before Redo is loaded, and redo
    // has no case that reloads the settings.
    schnappschuss(kUndo);
    laden(Quelle::Redo);
    m_letzte = Letzte::Redo;
}

} // namespace km
