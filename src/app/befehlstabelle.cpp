/*
 * Builds and queries the program's command table, a list of rows (command words, menus, menu
 * entries, separators and keys) with a case-folded id index beside it. standard() fills the table
 * in menu order, and only the frame's own two parts start out present. Subsystems then add rows at
 * named anchors with registriere and attach handlers and hooks by id. sichtbar and ausfuehren
 * follow key targets, word links and submenus, and a row whose part is absent is neither visible
 * nor runnable. menueStand turns one menu into display rows with redundant separators dropped, and
 * mitTastenspalte puts a tab before a shortcut text in a caption.
 */
#include "app/befehlstabelle.h"

#include "app/befehlsids.h"
#include "base/fehlerliste.h"

namespace km {

namespace {

// Every lookup and insert goes through this key, so "mnuDatei" and "MNUDATEI" name the same row.
QString schluessel(const QString &id) { return id.toCaseFolded(); }

// Builds the rows of the standard table in order.
class Aufbau
{
public:
    // Rows go in through hinzufuegen, so a repeated id replaces the earlier row in its first
    // position instead of adding a second one.
    explicit Aufbau(Befehlstabelle &t) : m_t(t) {}

    // A command word of ButtonClick (no menu).
    void wort(const char *w, Teil teil)
    {
        Befehl b;
        b.id = QString::fromUtf8(w);
        // The menu stays empty and the id has no "mnu" or "key:" prefix; these are among the
        // conditions buttonClick checks before it treats the row as a word.
        b.text = b.id;
        b.teil = teil;
        m_t.hinzufuegen(b);
    }
    // A row without a menu that keys or panels run.
    void intern(const char *id, const char *text, Teil teil)
    {
        Befehl b;
        b.id = QString::fromUtf8(id);
        b.text = QString::fromUtf8(text);
        b.teil = teil;
        m_t.hinzufuegen(b);
    }
    // versteckt only makes menueStand skip the row when listing its parent; menueStand(id) still
    // lists the hidden menu's own rows.
    void menue(const char *id, const char *text, const char *in, Teil teil, bool versteckt = false)
    {
        Befehl b;
        b.id = QString::fromUtf8(id);
        b.text = QString::fromUtf8(text);
        b.menue = QString::fromUtf8(in);
        b.art = Art::Menue;
        b.teil = teil;
        b.versteckt = versteckt;
        m_t.hinzufuegen(b);
    }
    // Returns a reference into the table's list, so it stays valid only until the next row is
    // appended or inserted.
    Befehl &eintrag(const char *id, const char *text, const char *in, Teil teil, const char *wort = "",
                    const char *taste = "", const char *tasteText = "", const char *einstellung = "")
    {
        Befehl b;
        b.id = QString::fromUtf8(id);
        b.text = QString::fromUtf8(text);
        b.menue = QString::fromUtf8(in);
        b.teil = teil;
        b.wort = QString::fromUtf8(wort);
        b.taste = QString::fromUtf8(taste);
        b.tasteText = QString::fromUtf8(tasteText);
        b.einstellung = QString::fromUtf8(einstellung);
        m_t.hinzufuegen(b);
        // finde cannot return null here because hinzufuegen has just stored this key.
        return *m_t.finde(b.id);
    }
    // A separator; one that subsystems place their rows at has a name.
    void trenner(const char *in, const char *name = nullptr)
    {
        Befehl b;
        ++m_trenner;
        // The counter also advances for named separators, so ids count every separator. In
        // standard() the first unnamed one is "-1", the two named ones use 2 and 3, and the next
        // unnamed one becomes "-4".
        b.id = name ? QString::fromUtf8(name) : QStringLiteral("-%1").arg(m_trenner);
        b.menue = QString::fromUtf8(in);
        b.art = Art::Trenner;
        // Separators belong to Teil::Befehle, which standard() marks present, so sichtbar reports
        // them as visible.
        b.teil = Teil::Befehle;
        m_t.hinzufuegen(b);
    }
    void taste(const char *portabel, const char *anzeige, const char *ziel, Teil teil)
    {
        Befehl b;
        // The "key:" prefix keeps key rows apart from command ids (key "Esc" versus row "Esc") and
        // is the form tastenBefehl looks up.
        b.id = QStringLiteral("key:") + QString::fromUtf8(portabel);
        b.text = QString::fromUtf8(anzeige);
        b.taste = QString::fromUtf8(portabel);
        b.tasteText = QString::fromUtf8(anzeige);
        // ziel is the row that sichtbar and ausfuehren follow for this key.
        b.ziel = QString::fromUtf8(ziel);
        b.art = Art::Taste;
        b.teil = teil;
        m_t.hinzufuegen(b);
    }

private:
    Befehlstabelle &m_t;
    int m_trenner = 0;
};

} // namespace

// Display name of each part; a value outside the switch gives an empty string.
QString teilName(Teil t)
{
    switch (t) {
    case Teil::Start: return QStringLiteral("Programmstart und Ordner");
    case Teil::Seiten: return QStringLiteral("Seiten des Hauptfensters");
    case Teil::Textfeld: return QStringLiteral("Textfeld");
    case Teil::Befehle: return QStringLiteral("Befehle, Menüs, Symbolleiste und Tasten");
    case Teil::Laden: return QStringLiteral("Laden und Speichern");
    case Teil::Aenderungen: return QStringLiteral("Änderungen und Speicheranzeige");
    case Teil::Sicherungskopien: return QStringLiteral("Sicherungskopien");
    case Teil::Absatzspeicher: return QStringLiteral("Absatz-Undo");
    case Teil::Listen: return QStringLiteral("Listen und Merkliste");
    case Teil::Listendialog: return QStringLiteral("Öffnen-Liste");
    case Teil::Listenseite: return QStringLiteral("Listenfeld");
    case Teil::Einfuegefilter: return QStringLiteral("Einfügefilter");
    case Teil::Filterdialog: return QStringLiteral("Filtereinstellungen");
    case Teil::HtmlText: return QStringLiteral("HTML zu Text");
    case Teil::Einfuegetexte: return QStringLiteral("Einfügetexte und Datum");
    case Teil::Suchen: return QStringLiteral("Suchen und Ersetzen");
    case Teil::Schriftformate: return QStringLiteral("Schriftformate");
    case Teil::Farbmarkierung: return QStringLiteral("Farbmarkierung");
    case Teil::Einstellungsspeicher: return QStringLiteral("Einstellungsspeicher");
    case Teil::Einstellungsseite: return QStringLiteral("Einstellungsseite");
    case Teil::Designs: return QStringLiteral("Designs");
    case Teil::Webseite: return QStringLiteral("Web-Seite");
    case Teil::Webliste: return QStringLiteral("Webseiten-Liste");
    case Teil::Adresszeile: return QStringLiteral("Adresszeile");
    case Teil::Dateimanager: return QStringLiteral("Ordner und Dateien kopieren");
    case Teil::Album: return QStringLiteral("Album und Diaschau");
    case Teil::Ordnersuche: return QStringLiteral("Ordner-Datei-Suche");
    case Teil::Farbnamen: return QStringLiteral("Farbnamen");
    case Teil::Update: return QStringLiteral("Update");
    case Teil::Hilfsprogramme: return QStringLiteral("Hilfsprogramme");
    case Teil::Verknuepfungen: return QStringLiteral("Verknüpfungen");
    case Teil::Drucken: return QStringLiteral("Drucken und Fotografieren");
    case Teil::Zwischenablage: return QStringLiteral("Zwischenablage");
    }
    return QString();
}

// Rows are appended in call order, and menue() walks the list in that order, so the order of the
// calls below is the order of each menu.
Befehlstabelle Befehlstabelle::standard()
{
    Befehlstabelle t;
    Aufbau a(t);
    using T = Teil;

    // Command words of ButtonClick (toolbar, pop-up list, some menu entries).
    a.wort("Text", T::Seiten);
    a.wort("Web", T::Webseite);
    a.wort("Kopieren", T::Textfeld);
    a.wort("Ausschneiden", T::Textfeld);
    a.wort("Loeschen", T::Befehle);
    a.wort("Rueckgaengig", T::Befehle);
    a.wort("Notizen", T::Start);
    a.wort("Drucken", T::Drucken);
    a.wort("Album", T::Album);
    a.wort("Bildkleiner", T::Befehle);
    a.wort("Papierkorb", T::Befehle);
    a.wort("Suchin", T::Befehle);
    a.wort("Menue", T::Befehle);

    // Extra items of the pop-up command list.
    a.intern("Anpassen", "Anpassen...", T::Befehle);
    a.intern("MitText", "Leiste mit/ohne Text", T::Befehle);
    a.intern("Symbolgroesse", "Symbolgröße...", T::Befehle);

    // Rows that keys and panel buttons run.
    a.intern("Esc", "Abbrechen [Esc]", T::Seiten);
    a.intern("StrgW", "Web-Seite / Text-Seite wechseln", T::Webseite);
    a.intern("WebZurueck", "Seite zurück", T::Webseite);
    a.intern("WebVor", "Seite vor", T::Webseite);
    a.intern("NaechstesDesign", "Nächstes Design", T::Designs);

    // Menu bar, in its order, and the hidden pop-up menus.
    a.menue("mnuDatei", "&Datei", "", T::Befehle);
    a.menue("mnuBearbeiten", "&Bearbeiten", "", T::Befehle);
    a.menue("mnuBildgroesse", "Bildgröße", "", T::Befehle);
    a.menue("mnuSchrift", "Schrif&t", "", T::Schriftformate);
    a.menue("mnuEinfuegetexte", ">&Einfügen<", "", T::Einfuegetexte);
    a.menue("mnuAnsicht", "&Ansicht", "", T::Befehle);
    a.menue("mnuDesign", "Desig&n", "", T::Designs);
    // An entry with an empty parent, not a menu: menue("") still lists it because its id starts
    // with "mnu", and as a plain row it is visible only once it has a handler or a word link.
    a.eintrag("mnuOrdnersuche", "Ordner-Datei-Suche", "", T::Ordnersuche);
    a.menue("mnuHilfeMenue", "&?", "", T::Befehle);
    // Hidden pop-up menus: menueStand("") skips them, but their own contents can still be listed
    // by id.
    a.menue("mnuMaus", "Maus", "", T::Listenseite, true);
    a.menue("mnuMenuMenue", "MenuMenue", "", T::Befehle, true);
    a.menue("mnuMenuListe", "MenuListe", "", T::Adresszeile, true);
    a.menue("mnuMenuWeb", "MenuWeb", "", T::Webseite, true);

    // &Datei
    a.trenner("mnuDatei");
    a.menue("mnuSicherungskopie", "Sicherungskopie", "mnuDatei", T::Sicherungskopien);
    a.eintrag("mnuStartdatei", "Startdatei...", "mnuDatei", T::Start, "", "", "", "Startdatei");
    a.eintrag("mnuEigeneDateien", "Ordnerpfad\\Eigene Dateien...", "mnuDatei", T::Befehle);
    // Named separators are anchors for registriere: a new row with nach or vor set to this id is
    // placed right after or before it.
    a.trenner("mnuDatei", "mnuDateiTrennerListen");
    a.trenner("mnuDatei", "mnuDateiTrennerSpeichern");
    a.trenner("mnuDatei");
    // No handler of its own: sichtbar and ausfuehren fall through to the "Album" word row, so this
    // entry appears and works only when that row does.
    a.eintrag("mnuAlbumDatei", "Album...", "mnuDatei", T::Album, "Album");
    a.trenner("mnuDatei");
    a.menue("mnuEinstellungen", "Einstellungen", "mnuDatei", T::Befehle);
    a.eintrag("mnuNotizen", "Notizen", "mnuEinstellungen", T::Start, "Notizen");
    a.eintrag("mnuKritzmappeOrdner", "Kritzmappe Ordner...", "mnuEinstellungen", T::Start);
    a.trenner("mnuEinstellungen");
    a.eintrag("mnuEinstellungenBearbeiten", "Einstellungen bearbeiten...", "mnuEinstellungen", T::Einstellungsseite);
    a.eintrag("mnuAlleEinstellungenLoeschen", "Alle Einstellungen löschen...     Einträge, Cache-Dateien",
              "mnuEinstellungen", T::Einstellungsspeicher);
    a.eintrag("mnuSpurenLoeschen", "Einstellungen und Spuren löschen beim Beenden...", "mnuEinstellungen",
              T::Start, "", "", "", "EinstellungenimPCbeimBeendenLoeschen");
    a.eintrag("mnuSchaltertoene", "Schaltertöne Ein/Aus", "mnuEinstellungen", T::Start, "", "", "", "Schaltertöne");
    a.menue("mnuEinstellungenSymbolleiste", "Einstellungen Symbolleiste", "mnuEinstellungen", T::Befehle);
    a.eintrag("mnuSymbolleisteEinAus", "Symbolleiste Ein/Aus", "mnuEinstellungenSymbolleiste", T::Befehle, "", "",
              "", "Symbolleiste");
    a.eintrag("mnuSymbolleisteMitText", "Symbolleiste mit/ohne Text", "mnuEinstellungenSymbolleiste", T::Befehle, "",
              "", "", "SymbolleistemitText");
    a.eintrag("mnuSymbolleisteAnpassen", "Symbolleiste anpassen", "mnuEinstellungenSymbolleiste", T::Befehle);
    a.eintrag("mnuSymbolleisteIcongroesse", "Symbolleiste Icongröße...", "mnuEinstellungenSymbolleiste", T::Befehle);
    // Only the relative order of rows with the same parent matters; the mnuEinstellungen rows
    // stored in between do not show in menue("mnuDatei").
    a.trenner("mnuDatei", "mnuDateiTrennerOeffnenListe");
    a.trenner("mnuDatei");
    a.eintrag("mnuBeenden", "&Beenden", "mnuDatei", T::Start);

    // &Bearbeiten
    a.eintrag("mnuRueckgaengig", "&Rückgängig     Strg+Z", "mnuBearbeiten", T::Befehle, "Rueckgaengig");
    a.eintrag("mnuAusschneiden", "&Ausschneiden     Strg+X", "mnuBearbeiten", T::Textfeld, "Ausschneiden");
    // The caption carries its shortcut text; aktuellerText passes it through mitTastenspalte,
    // which puts a tab before "[F1]  Strg+C".
    a.eintrag("mnuKopieren", "&Kopieren     [F1]  Strg+C", "mnuBearbeiten", T::Textfeld, "Kopieren");
    a.trenner("mnuBearbeiten", "mnuBearbeitenTrennerSuchen");
    a.trenner("mnuBearbeiten");
    a.eintrag("mnuPapierkorb", "Papierkorb...", "mnuBearbeiten", T::Befehle, "Papierkorb");

    // Bildgröße
    a.eintrag("mnuBildHalbieren", "markiertes Bild verkleinern  M 1:2      (über  Zwischenablage)", "mnuBildgroesse",
              T::Befehle, "Bildkleiner");
    a.eintrag("mnuBildAufGroesse", "markiertes Bild", "mnuBildgroesse", T::Befehle, "", "", "", "BilderBxHEinstellung");
    a.eintrag("mnuBildGroesseEinstellung", "    - Einstellung: Bildgröße in Breite x Höhe...", "mnuBildgroesse",
              T::Befehle);
    a.trenner("mnuBildgroesse");
    a.eintrag("mnuBildProgramm", "Programm starten", "mnuBildgroesse", T::Befehle, "", "", "", "HilfsprogrammBild");

    // &Ansicht
    a.eintrag("mnuTextSeite", "Text-Seite   (Vordergrund)           Strg+Q      wechseln mit   Strg+W   Strg+F1 ",
              "mnuAnsicht", T::Seiten, "Text");
    a.eintrag("mnuQuelltextSeite", "Quelltext-Seite   (Code, Hintergrund sehen)", "mnuAnsicht", T::Seiten);
    a.eintrag("mnuBackupSeite", "Backup-Seite  (letzte Sicherungskopie)", "mnuAnsicht", T::Seiten);
    a.eintrag("mnuEinstellungenSeite", "Einstellungen berarbeiten...", "mnuAnsicht", T::Einstellungsseite);
    a.eintrag("mnuFehlermeldungenSeite", "Fehlermeldungen", "mnuAnsicht", T::Seiten);
    a.eintrag("mnuHilfeSeite", "Hilfe-Seite", "mnuAnsicht", T::Seiten);
    a.eintrag("mnuZwischenraum", "[Zwischenraum]            Strg+F10       Alt+Z     [Esc]", "mnuAnsicht", T::Seiten);
    a.eintrag("mnuWebSeite", "Web-Seite       (Internet-Browser)      wechseln mit   Strg+W   Strg+F1", "mnuAnsicht",
              T::Webseite, "Web");
    a.eintrag("mnuAlbum", "Album", "mnuAnsicht", T::Album, "Album");
    a.trenner("mnuAnsicht");
    a.trenner("mnuAnsicht", "mnuAnsichtTrennerFensterposition");
    a.eintrag("mnuFensterpositionSpeichern", "Fensterposition speichern", "mnuAnsicht", T::Start);
    a.eintrag("mnuGeheZuFensterposition", "Gehe zu Fensterposition", "mnuAnsicht", T::Start);
    a.eintrag("mnuFensterpositionEinschalten", "Fensterposition einschalten", "mnuAnsicht", T::Start, "", "", "",
              "FensterPositionEinschalten");
    a.trenner("mnuAnsicht");
    a.eintrag("mnuMinirandschalter", "Minirandschalter Pfeile Ein/Aus", "mnuAnsicht", T::Seiten, "", "", "",
              "Minirandschalter");
    a.eintrag("mnuSymbolleisteAnsicht", "Symbolleiste Ein/Aus", "mnuAnsicht", T::Befehle, "", "", "", "Symbolleiste");
    a.eintrag("mnuReiterleiste", "Reiterleiste Ein/Aus", "mnuAnsicht", T::Seiten, "", "", "", "Reiterleiste");
    a.eintrag("mnuGehezumTextende", "Gehe zum Textende Ein/Aus", "mnuAnsicht", T::Laden, "", "", "",
              "GehezumTextende");
    a.eintrag("mnuUntereSchalterleiste", "Untere Schalterleiste Ein/Aus", "mnuAnsicht", T::Seiten, "", "", "",
              "UntereSchalterleisteEinAus");
    a.eintrag("mnuWenigerMehr", "weniger / mehr Funktionen einblenden...", "mnuAnsicht", T::Befehle);
    a.eintrag("mnuEinstellungenSymbolleisteAnsicht", "Einstellungen Symbolleiste...", "mnuAnsicht", T::Befehle);

    // &?
    a.eintrag("mnuInfo", "&Info", "mnuHilfeMenue", T::Befehle);
    a.eintrag("mnuHilfe", "&Hilfe", "mnuHilfeMenue", T::Seiten);
    a.eintrag("mnuProgrammOrdner", "Programm-Ordner... ", "mnuHilfeMenue", T::Befehle);
    a.eintrag("mnuDateiOrdner", "Datei-Ordner...", "mnuHilfeMenue", T::Befehle);
    // Shares the word "Papierkorb" with mnuPapierkorb, so both entries depend on the same word
    // row, and mitWort("Papierkorb") returns both.
    a.eintrag("mnuLaufwerkeInfo", "Laufwerke Info", "mnuHilfeMenue", T::Befehle, "Papierkorb");
    a.eintrag("mnuFehlermeldungen", "Fehlermeldungen                           Neu oder überarbeitet", "mnuHilfeMenue",
              T::Seiten);
    a.eintrag("mnuHerstellerSeite", "Kritzmappe im Internet...", "mnuHilfeMenue", T::Update);
    a.eintrag("mnuSucheImPC", "Suche im PC...", "mnuHilfeMenue", T::Befehle, "Suchin");
    a.eintrag("mnuLaufzeitInfo", "Laufzeit-Info Heute=", "mnuHilfeMenue", T::Start);
    a.trenner("mnuHilfeMenue");
    a.eintrag("mnuTempOrdner", "-> Temp-Ordnerpfad...           Cache", "mnuHilfeMenue", T::Befehle);
    a.eintrag("mnuSystemsteuerung", "Systemsteuerung...", "mnuHilfeMenue", T::Befehle);
    a.eintrag("mnuTaschenrechner", "Taschen-Rechner...", "mnuHilfeMenue", T::Befehle);
    a.eintrag("mnuTaskmanager", "Laufende Programme (Task)", "mnuHilfeMenue", T::Befehle);
    a.eintrag("mnuRegedit", "regedit.exe", "mnuHilfeMenue", T::Befehle);
    a.eintrag("mnuEigeneDateien2", "-> Ordnerpfad\\Eigene Dateien... ", "mnuHilfeMenue", T::Befehle);
    a.eintrag("mnuPfadschau", "Hiilfsprogramm Pfadschau", "mnuHilfeMenue", T::Befehle);
    a.eintrag("mnuLumigraf", "Hiilfsprogramm Lumigraf", "mnuHilfeMenue", T::Befehle);

    // Window keys (handled on key release before the focused control).
    for (int i = 1; i <= 9; ++i) {
        // Makes "key:Ctrl+1" to "key:Ctrl+9", shown as "Strg+n" and aimed at
        // "Einfuegetext1".."Einfuegetext9". No row of those ids is added here, so these keys stay
        // invisible and do nothing until rows of those ids exist. The byte arrays live until taste
        // has copied them.
        const QByteArray p = "Ctrl+" + QByteArray::number(i);
        const QByteArray s = "Strg+" + QByteArray::number(i);
        const QByteArray z = "Einfuegetext" + QByteArray::number(i);
        a.taste(p.constData(), s.constData(), z.constData(), T::Einfuegetexte);
    }
    a.taste("Esc", "Esc", "Esc", T::Seiten);
    a.taste("Alt+Z", "Alt+Z", "mnuZwischenraum", T::Seiten);
    a.taste("Ctrl+F10", "Strg+F10", "mnuZwischenraum", T::Seiten);
    a.taste("Ctrl+D", "Strg+D", "Drucken", T::Drucken);
    a.taste("Ctrl+Q", "Strg+Q", "Text", T::Seiten);
    a.taste("Ctrl+Left", "Strg+Links", "WebZurueck", T::Webseite);
    a.taste("Ctrl+Right", "Strg+Rechts", "WebVor", T::Webseite);
    a.taste("Ctrl+W", "Strg+W", "StrgW", T::Webseite);
    a.taste("Ctrl+F1", "Strg+F1", "StrgW", T::Webseite);
    a.taste("F1", "F1", "Kopieren", T::Textfeld);
    // The targets "Einfuegen", "Quellzeile" and "Label15.TextPlus" are not rows of this table yet,
    // so these keys depend on rows added later.
    a.taste("F2", "F2", "Einfuegen", T::Einfuegefilter);
    a.taste("F3", "F3", "Quellzeile", T::Einfuegetexte);
    a.taste("Ctrl+F12", "Strg+F12", "Label15.TextPlus", T::Einfuegetexte);
    a.taste("Ctrl+F5", "Strg+F5", "NaechstesDesign", T::Designs);

    // The frame's own parts are always there.
    t.setzeVorhanden({T::Seiten, T::Befehle});
    return t;
}

// A known id (case-insensitive) replaces the stored row in place and keeps its position. A new id
// gets index = old size, e.g. 0 for the first row, then 1.
void Befehlstabelle::hinzufuegen(const Befehl &b)
{
    const QString k = schluessel(b.id);
    if (m_index.contains(k)) {
        m_zeilen[m_index.value(k)] = b;
        return;
    }
    m_index.insert(k, int(m_zeilen.size()));
    m_zeilen.append(b);
}

// Inserting shifts every later row, so the whole index is rebuilt. pos must lie in 0..size. If a
// key appeared twice, the later row would win in the index, and registriere prevents that.
void Befehlstabelle::einfuegenAn(int pos, const Befehl &b)
{
    m_zeilen.insert(pos, b);
    m_index.clear();
    for (int i = 0; i < m_zeilen.size(); ++i)
        m_index.insert(schluessel(m_zeilen.at(i).id), i);
}

// Places each new row: before the row named by vor, right after the row named by nach, or
// otherwise right after the row placed before it in this call. The first row without an anchor
// goes at the end. For example, A with nach "mnuDateiTrennerListen" and then B without an anchor
// puts A after that separator and B directly after A. Existing ids and unknown anchors are
// reported; an unknown anchor leaves the row at the end.
void Befehlstabelle::registriere(const QList<Befehl> &zeilen, const QHash<QString, std::function<void()>> &handler)
{
    QString vorige;
    QStringList neu;
    // Taken by value because the anchor fields are cleared before storing.
    for (Befehl b : zeilen) {
        if (enthaelt(b.id)) {
            unbekannteZeile(b.id, "doppelt registriert");
            continue;
        }
        int pos = int(m_zeilen.size());
        const QString &anker = !b.vor.isEmpty() ? b.vor : !b.nach.isEmpty() ? b.nach : vorige;
        if (!anker.isEmpty()) {
            const auto it = m_index.constFind(schluessel(anker));
            if (it == m_index.constEnd())
                unbekannteZeile(anker, "Platz einer neuen Zeile");
            else
                pos = b.vor.isEmpty() ? *it + 1 : *it;
        }
        // The stored row keeps no anchor, so placement is decided only once, here.
        b.nach.clear();
        b.vor.clear();
        einfuegenAn(pos, b);
        // Chains the following anchorless rows behind this one, so they keep the order of the list
        // given.
        vorige = b.id;
        neu << b.id;
    }
    // Handlers are set only after all rows are in, so they may name rows of this same call.
    // Unknown ids are reported through zeileFuer.
    for (auto it = handler.cbegin(); it != handler.cend(); ++it)
        setzeHandler(it.key(), it.value());
    // The callback runs once per call, and only if at least one row was actually added.
    if (m_nachRegistrierung && !neu.isEmpty())
        m_nachRegistrierung(neu);
}

// Single-row form: nach is the anchor, and when it is empty the row is appended at the end.
void Befehlstabelle::registriere(const QString &id, const QString &text, const QString &menue, const QString &nach,
                                 const QString &taste, const QString &wort, Teil teil, std::function<void()> handler)
{
    Befehl b = befehlsZeile(id, text, menue, teil, wort, taste);
    b.nach = nach;
    b.ausfuehren = std::move(handler);
    registriere({b});
}

// Passes the message to m_melder when one is set. Unless m_nurMelden is set, the assertion also
// fails, which stops debug builds; Q_ASSERT_X is compiled out in release builds.
void Befehlstabelle::unbekannteZeile(const QString &id, const char *wozu) const
{
    const QString meldung = Fehlerliste::meldung(
        0, QStringLiteral("Keine Zeile \"%1\" in der Befehlstabelle").arg(id), QString::fromUtf8(wozu));
    if (m_melder)
        m_melder(meldung);
    if (!m_nurMelden)
        Q_ASSERT_X(false, "Befehlstabelle", qPrintable(meldung));
}

// finde plus a report naming what the lookup was for ("Handler", "Aktiv", ...).
Befehl *Befehlstabelle::zeileFuer(const QString &id, const char *wozu)
{
    Befehl *b = finde(id);
    if (!b)
        unbekannteZeile(id, wozu);
    return b;
}

bool Befehlstabelle::enthaelt(const QString &id) const
{
    return m_index.contains(schluessel(id));
}

// Returns a pointer into the list, which is valid only until rows are appended or inserted; an
// unknown id gives null.
const Befehl *Befehlstabelle::finde(const QString &id) const
{
    const auto it = m_index.constFind(schluessel(id));
    return it == m_index.constEnd() ? nullptr : &m_zeilen.at(*it);
}

Befehl *Befehlstabelle::finde(const QString &id)
{
    const auto it = m_index.constFind(schluessel(id));
    return it == m_index.constEnd() ? nullptr : &m_zeilen[*it];
}

// Direct children of one menu in table order, with separators included and keys left out. The
// parent match ignores case. With an empty menueId only ids starting with "mnu" count, so the word
// and intern rows, which also have no parent, stay out of the menu bar.
QList<const Befehl *> Befehlstabelle::menue(const QString &menueId) const
{
    QList<const Befehl *> l;
    for (const Befehl &b : m_zeilen)
        if (b.art != Art::Taste && b.menue.compare(menueId, Qt::CaseInsensitive) == 0
            && (!menueId.isEmpty() || b.id.startsWith(QLatin1String("mnu"))))
            l.append(&b);
    return l;
}

// The match ignores case; an empty wort matches every row that has no word link.
QList<const Befehl *> Befehlstabelle::mitWort(const QString &wort) const
{
    QList<const Befehl *> l;
    for (const Befehl &b : m_zeilen)
        if (b.wort.compare(wort, Qt::CaseInsensitive) == 0)
            l.append(&b);
    return l;
}

// This and the next three setters return false and report when the id is unknown; otherwise they
// replace the hook.
bool Befehlstabelle::setzeHandler(const QString &id, std::function<void()> f)
{
    Befehl *b = zeileFuer(id, "Handler");
    if (!b)
        return false;
    b->ausfuehren = std::move(f);
    return true;
}

// aktiv gates ausfuehren and greys the row in menueStand.
bool Befehlstabelle::setzeAktiv(const QString &id, std::function<bool()> f)
{
    Befehl *b = zeileFuer(id, "Aktiv");
    if (!b)
        return false;
    b->aktiv = std::move(f);
    return true;
}

// markiert sets the tick that menueStand shows.
bool Befehlstabelle::setzeMarkiert(const QString &id, std::function<bool()> f)
{
    Befehl *b = zeileFuer(id, "Haken");
    if (!b)
        return false;
    b->markiert = std::move(f);
    return true;
}

// beschriftung replaces the static text in aktuellerText.
bool Befehlstabelle::setzeBeschriftung(const QString &id, std::function<QString()> f)
{
    Befehl *b = zeileFuer(id, "Beschriftung");
    if (!b)
        return false;
    b->beschriftung = std::move(f);
    return true;
}

// The set of parts that sichtbar and ausfuehren require a row's part to be in.
void Befehlstabelle::setzeVorhanden(Teil t, bool ja)
{
    if (ja)
        m_vorhanden.insert(t);
    else
        m_vorhanden.remove(t);
}

// An unknown id is not visible.
bool Befehlstabelle::sichtbar(const QString &id) const
{
    const Befehl *b = finde(id);
    return b && sichtbar(*b, 0);
}

// The depth limit of 8 ends loops through key targets, word links or nested menus. A menu is
// visible if any visible child is not a separator or key, so mnuDatei shows once one entry in it
// or in a submenu is visible. A plain row is visible with a handler, or through a word link that
// is not its own id, e.g. mnuAlbum through "Album".
bool Befehlstabelle::sichtbar(const Befehl &b, int tiefe) const
{
    if (tiefe > 8 || !m_vorhanden.contains(b.teil))
        return false;
    switch (b.art) {
    case Art::Trenner:
        return true;
    case Art::Menue:
        for (const Befehl &k : m_zeilen)
            if (k.art != Art::Trenner && k.art != Art::Taste && k.menue.compare(b.id, Qt::CaseInsensitive) == 0
                && sichtbar(k, tiefe + 1))
                return true;
        return false;
    case Art::Taste: {
        const Befehl *z = finde(b.ziel);
        return z && sichtbar(*z, tiefe + 1);
    }
    case Art::Befehl:
        if (b.ausfuehren)
            return true;
        if (!b.wort.isEmpty() && b.wort.compare(b.id, Qt::CaseInsensitive) != 0) {
            const Befehl *w = finde(b.wort);
            return w && sichtbar(*w, tiefe + 1);
        }
        return false;
    }
    return false;
}

// Unknown ids and rows of absent parts return false. A key forwards to its target, which is
// checked again. A false aktiv hook blocks the run. Without a handler, the word link goes through
// buttonClick. The result is true only if something ran.
bool Befehlstabelle::ausfuehren(const QString &id)
{
    Befehl *b = finde(id);
    if (!b || !m_vorhanden.contains(b->teil))
        return false;
    if (b->art == Art::Taste)
        return ausfuehren(b->ziel);
    if (b->aktiv && !b->aktiv())
        return false;
    if (b->ausfuehren) {
        // Copy: a handler may rebuild the table's hooks while it runs.
        const std::function<void()> f = b->ausfuehren;
        f();
        return true;
    }
    if (!b->wort.isEmpty() && b->wort.compare(b->id, Qt::CaseInsensitive) != 0)
        return !buttonClick(b->wort).isEmpty();
    return false;
}

// The word counts only if it names a plain row with no parent menu and no "mnu" or "key:" prefix.
// Anything else, unknown words included, runs the "Menue" row instead. Returns the id that ran, or
// empty; buttonClick("mnuDatei") tries "Menue".
QString Befehlstabelle::buttonClick(const QString &wort)
{
    const Befehl *b = finde(wort);
    const bool istWort = b && b->art == Art::Befehl && b->menue.isEmpty() && !b->id.startsWith(QLatin1String("mnu"))
        && !b->id.startsWith(QLatin1String("key:"));
    const QString id = istWort ? b->id : QStringLiteral("Menue");
    return ausfuehren(id) ? id : QString();
}

// The lookup ignores case, so "ctrl+q" finds "key:Ctrl+Q" and gives "Text"; an unknown key gives
// an empty string.
QString Befehlstabelle::tastenBefehl(const QString &portabel) const
{
    const Befehl *b = finde(QStringLiteral("key:") + portabel);
    return b ? b->ziel : QString();
}

// The dynamic caption overrides the static text. Only plain rows get the tab column; menus,
// separators and keys come back as stored, and an unknown id gives an empty string.
QString Befehlstabelle::aktuellerText(const QString &id) const
{
    const Befehl *b = finde(id);
    if (!b)
        return QString();
    const QString t = b->beschriftung ? b->beschriftung() : b->text;
    return b->art == Art::Befehl ? mitTastenspalte(t) : t;
}

// Visible, non-hidden rows of one menu. A leading separator and runs of separators are dropped as
// they are met, and trailing ones are removed after the loop. [sep, A, sep, sep, invisible B, sep]
// becomes [A].
QList<Befehlstabelle::Menuezeile> Befehlstabelle::menueStand(const QString &menueId) const
{
    QList<Menuezeile> l;
    for (const Befehl *b : menue(menueId)) {
        if (b->versteckt || !sichtbar(*b, 0))
            continue;
        Menuezeile z;
        z.befehl = b;
        if (b->art == Art::Trenner) {
            if (l.isEmpty() || l.last().trenner)
                continue;
            z.trenner = true;
        } else {
            z.text = aktuellerText(b->id);
            // Without hooks a row is enabled and unticked.
            z.aktiv = !b->aktiv || b->aktiv();
            z.markiert = b->markiert && b->markiert();
        }
        l.append(z);
    }
    while (!l.isEmpty() && l.last().trenner)
        l.removeLast();
    return l;
}

// Fills only the given fields; art, ziel, the anchors and the hooks keep their defaults.
Befehl befehlsZeile(const QString &id, const QString &text, const QString &menue, Teil teil, const QString &wort,
                    const QString &taste, const QString &tasteText)
{
    Befehl b;
    b.id = id;
    b.text = text;
    b.menue = menue;
    b.teil = teil;
    b.wort = wort;
    b.taste = taste;
    b.tasteText = tasteText;
    return b;
}

// Searches the list in order and takes the first text that stands as a whole word, then puts one
// tab before it. Tabs are stripped first, so a repeated call still yields one tab. "Text-Seite ...
// Strg+Q      wechseln mit   Strg+W   Strg+F1 " gets its tab before "wechseln". A caption with no
// match comes back unchanged, tabs included.
QString mitTastenspalte(const QString &caption)
{
    // Longer texts first, so "[F1]  Strg+C" wins over a bare "Strg+C".
    static const char *const texte[] = {
        "wechseln mit   Strg+W   Strg+F1", "[F1]  Strg+C", "Strg+V", "Strg+X", "Strg+Z", "[F2]", "[F3]",
        "Entf", "Strg+A", "[Esc]", "Strg+1",
    };
    QString ohneTab = caption;
    ohneTab.remove(QLatin1Char('\t'));
    // Only a whole shortcut text counts ("Entf", not the start of "Entfernen").
    const auto ganz = [&](qsizetype p, qsizetype n) {
        return (p == 0 || ohneTab.at(p - 1).isSpace()) && (p + n == ohneTab.size() || ohneTab.at(p + n).isSpace());
    };
    int pos = -1;
    for (const char *t : texte) {
        const QString such = QString::fromUtf8(t);
        // Tries every occurrence, so in "Entfernen Entf" the first hit fails the whole-word check
        // and the second, at the end, is taken.
        for (qsizetype p = ohneTab.indexOf(such); p >= 0; p = ohneTab.indexOf(such, p + 1)) {
            if (ganz(p, such.size())) {
                pos = int(p);
                break;
            }
        }
        if (pos >= 0)
            break;
    }
    if (pos < 0)
        return caption;
    // The spaces before the match stay to the left of the tab, e.g. "&Kopieren     \t[F1]
    // Strg+C".
    return ohneTab.left(pos) + QLatin1Char('\t') + ohneTab.mid(pos);
}

} // namespace km
