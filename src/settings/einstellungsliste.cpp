/*
 * Turns the settings store into an editable list of rows and back. fuellen copies each collected
 * entry into a row that also keeps its fill-time key and value. The edits (aendern, loeschen,
 * rueckgaengig, suchen, sortieren) change only these rows and their picture names, and only
 * speichern writes them back to the store. A deletion is recorded by emptying a row's key, so
 * speichern and rueckgaengig compare the current key and value against the fill-time pair. The
 * free functions build the path check shown while typing and the page's question and note boxes.
 */
#include "settings/einstellungsliste.h"

#include "base/pfade.h"
#include "settings/einstellungsdatei.h"
#include "settings/settingsstore.h"

#include <QFileInfo>

#include <algorithm>

namespace km {

namespace {

QString produkt() { return QString::fromLatin1(kProdukt); }

// A trailing backslash or slash marks a folder name; anything else is checked as a file.
bool istOrdnerwert(const QString &wert)
{
    return wert.endsWith(QLatin1Char('\\')) || wert.endsWith(QLatin1Char('/'));
}

// Does the named folder or file exist? A path of the older platform never
// does here.
bool pfadDa(const QString &wert)
{
    // This returns before a QFileInfo is built, so such a path never reaches the file system.
    if (wert.contains(QLatin1String(":\\")))
        return false;
    const QFileInfo fi(wert);
    // A folder name must be an existing directory and a file name a regular file, so a file at a
    // folder-shaped path counts as missing.
    return istOrdnerwert(wert) ? fi.isDir() : fi.isFile();
}

} // namespace

QString Einstellungszeile::tag() const
{
    // Only the section is lower-cased: section "Optionen", key "Design" and value "1" give
    // "optionen.Design.1".
    return abschnitt.toLower() + QLatin1Char('.') + schluessel + QLatin1Char('.') + wert;
}

bool IstPfadwert(const QString &wert)
{
    // A relative path such as "bilder/a.png" matches neither test and is not treated as a path.
    return wert.contains(QLatin1String(":\\")) || wert.startsWith(QLatin1Char('/'));
}

Pfadpruefung PfadPruefen(const QString &text)
{
    // A default Pfadpruefung with an empty picture and tooltip tells the caller that the text is
    // no path.
    Pfadpruefung p;
    if (!IstPfadwert(text))
        return p;
    // Existence is checked once and drives both the picture and the tooltip, so an older-platform
    // path always shows "FRAGEROT".
    const bool da = pfadDa(text);
    p.bild = da ? QStringLiteral("HAKEN") : QStringLiteral("FRAGEROT");
    if (istOrdnerwert(text))
        p.tooltip = da ? QStringLiteral("Dieser Ordner-Name existiert")
                       : QStringLiteral("Dieser Ordner-Name existiert so nicht. Umbenannt, verschoben, gelöscht?");
    else
        p.tooltip = da ? QStringLiteral("Dieser Datei-Name existiert")
                       : QStringLiteral("Dieser Datei-Name existiert so nicht. Umbenannt, verschoben, gelöscht?");
    return p;
}

void Einstellungsliste::fuellen(const SettingsStore &store)
{
    // Rows are rebuilt from scratch, which drops the previous fill's selection, pictures and
    // unsaved edits.
    m_zeilen.clear();
    const Einstellungssammlung s = EinstellungenSammeln(store);
    m_zeilen.reserve(s.eintraege.size());
    for (const Einstellung &e : s.eintraege) {
        Einstellungszeile z;
        z.abschnitt = e.abschnitt;
        // Current and fill-time key start equal, and the same holds for the value; rueckgaengig
        // and speichern rely on this pair to detect changes and deleted keys.
        z.schluessel = z.schluesselAlt = e.schluessel;
        z.wert = z.wertAlt = e.wert;
        // Only missing paths get a picture at the fill; every other row starts with an empty
        // picture.
        if (IstPfadwert(e.wert) && !pfadDa(e.wert))
            z.bild = QString::fromLatin1(zeilenbild::Frage);
        m_zeilen.append(z);
    }
    m_geaendert = false;
}

void Einstellungsliste::auswaehlen(int i, bool an)
{
    // An index out of range is ignored without a message.
    if (i >= 0 && i < m_zeilen.size())
        m_zeilen[i].ausgewaehlt = an;
}

void Einstellungsliste::auswahlAufheben()
{
    for (Einstellungszeile &z : m_zeilen)
        z.ausgewaehlt = false;
}

QList<int> Einstellungsliste::auswahl() const
{
    QList<int> r;
    for (int i = 0; i < m_zeilen.size(); ++i)
        if (m_zeilen.at(i).ausgewaehlt)
            r.append(i);
    return r;
}

bool Einstellungsliste::aendern(int i, const QString &abschnitt, const QString &schluessel, const QString &wert)
{
    if (i < 0 || i >= m_zeilen.size())
        return false;
    Einstellungszeile &z = m_zeilen[i];
    // The caller passes what the row showed when the edit began. After a sort, or after a deletion
    // mark has emptied the key, the row at i no longer matches and nothing changes.
    if (z.abschnitt != abschnitt || z.schluessel != schluessel)
        return false;
    z.wert = wert;
    // The picture and the changed flag are set even when the new value equals the old one.
    z.bild = QString::fromLatin1(zeilenbild::Umbenannt);
    m_geaendert = true;
    return true;
}

QStringList Einstellungsliste::loeschenZeilen() const
{
    QStringList zeilen;
    for (const Einstellungszeile &z : m_zeilen)
        if (z.ausgewaehlt && !z.abschnitt.isEmpty())
            zeilen << z.schluessel + QStringLiteral(" = ") + z.wert;
    QString text = zeilen.join(QLatin1Char('\n'));
    // The cut counts characters of the joined text and may fall inside a line. For example, 1000
    // characters keep the first 800 plus the appended marker.
    if (text.size() > 800)
        text = text.left(800) + QStringLiteral("...\n...\n");
    // Splitting again turns the appended "...\n...\n" into two "..." lines and a final empty line.
    return text.split(QLatin1Char('\n'));
}

int Einstellungsliste::loeschen()
{
    int n = 0;
    for (Einstellungszeile &z : m_zeilen) {
        // Only the key is cleared. The section and the fill-time key stay, so speichern can remove
        // the stored key and rueckgaengig can restore it.
        if (!z.ausgewaehlt || z.abschnitt.isEmpty())
            continue;
        z.schluessel.clear();
        z.bild = QString::fromLatin1(zeilenbild::Geloescht);
        ++n;
    }
    // A call that marks nothing leaves the changed flag as it was.
    if (n > 0)
        m_geaendert = true;
    return n;
}

int Einstellungsliste::rueckgaengig()
{
    int n = 0;
    for (Einstellungszeile &z : m_zeilen) {
        // A deletion shows here as an empty key that differs from the fill-time key, so undo also
        // brings deleted rows back.
        if (z.schluessel != z.schluesselAlt || z.wert != z.wertAlt) {
            z.schluessel = z.schluesselAlt;
            z.wert = z.wertAlt;
            z.bild = QString::fromLatin1(zeilenbild::Undo);
            ++n;
        } else {
            // Unchanged rows lose any search, save or missing-path picture.
            z.bild.clear();
        }
    }
    // The flag is reset even when no row was restored.
    m_geaendert = false;
    return n;
}

int Einstellungsliste::suchen(const QString &text, int position)
{
    const QString s = text.toLower();
    QList<int> treffer;
    for (int i = 0; i < m_zeilen.size(); ++i) {
        Einstellungszeile &z = m_zeilen[i];
        const bool hit = z.abschnitt.toLower().contains(s) || z.schluessel.toLower().contains(s)
            || z.wert.toLower().contains(s) || z.schluesselAlt.toLower().contains(s);
        // The search replaces the selection: every row is selected or deselected, and every
        // picture is overwritten.
        z.ausgewaehlt = hit;
        z.bild = QString::fromLatin1(hit ? zeilenbild::Treffer : zeilenbild::KeinTreffer);
        if (hit)
            treffer.append(i);
    }
    if (treffer.isEmpty())
        return -1;
    // Hits are collected in row order. With hits 2, 5 and 9, position 5 gives 9, and position 9
    // wraps round to 2.
    for (int i : treffer)
        if (i > position)
            return i;
    return treffer.first();
}

int Einstellungsliste::speichern(SettingsStore &store)
{
    int n = 0;
    for (Einstellungszeile &z : m_zeilen) {
        // An empty key means the row is marked for deletion; the removal is not counted in the
        // return value.
        if (z.schluessel.isEmpty())
            store.removeKey(z.abschnitt, z.schluesselAlt);
        else if (store.write(z.abschnitt, z.schluessel, z.wert))
            ++n;
        // Each row gets the saved picture whether it was written, removed or its write returned
        // false.
        z.bild = QString::fromLatin1(zeilenbild::Haken);
    }
    // The fill-time key and value stay untouched, so a later rueckgaengig restores the state of
    // the last fill, not of this save.
    m_geaendert = false;
    return n;
}

void Einstellungsliste::sortieren(bool absteigend)
{
    // stable_sort keeps the existing order of rows inside one section, so repeated header clicks
    // do not shuffle keys.
    std::stable_sort(m_zeilen.begin(), m_zeilen.end(), [absteigend](const Einstellungszeile &a, const Einstellungszeile &b) {
        const int c = QString::compare(a.abschnitt, b.abschnitt, Qt::CaseInsensitive);
        // Only the section is compared, case-insensitively, so keys within a section keep their
        // relative order.
        return absteigend ? c > 0 : c < 0;
    });
}

// These builders only assemble a Frage from title, lines, buttons and symbol; nothing is shown
// here.
Frage LoeschenKeineAuswahlHinweis()
{
    return Frage{produkt() + QStringLiteral(" - Merkliste"),
                 {QStringLiteral("Zuerst eine oder mehrere Zeilen markieren."), QString(),
                  QStringLiteral("Tipp: Auswählen mit zusätzlich gedrückter Strg-Taste")},
                 Knoepfe::OK, Symbol::Information};
}

Frage ZeilenLoeschenFrage(const QStringList &zeilen, int anzahl)
{
    QStringList z = zeilen;
    // The given lines come first, and anzahl fills the question: 3 gives "Diese 3 Zeile(n)
    // entfernen?".
    z << QString() << QStringLiteral("Diese %1 Zeile(n) entfernen?").arg(anzahl) << QStringLiteral("(Dateien bleiben unberührt)")
      << QString() << QStringLiteral("Tipp: Mit zusätzlich gedrückter Strg-Taste auswählen.");
    return Frage{produkt() + QStringLiteral(" - Entfernen"), z, Knoepfe::OKAbbrechen, Symbol::Frage};
}

Frage ListeRueckgaengigFrage()
{
    return Frage{produkt() + QStringLiteral(" - Rückgängig machen"), {QStringLiteral("Alle Zeilen rückgängig machen?"), QString()},
                 Knoepfe::OKAbbrechen, Symbol::Frage};
}

Frage KeineVeraenderungHinweis()
{
    return Frage{produkt(), {QStringLiteral("Rückgängig"), QString(), QStringLiteral("Keine Veränderung gefunden")}, Knoepfe::OK,
                 Symbol::Information};
}

Frage ListeSpeichernFrage(bool veraendert)
{
    return Frage{produkt() + QStringLiteral(" - Einstellungen speichern"),
                 {veraendert ? QStringLiteral("Verändert") : QStringLiteral("Unverändert"), QString(),
                  QStringLiteral("Einstellungen speichern?"), QStringLiteral("(Dateien bleiben unberührt)")},
                 Knoepfe::OKAbbrechen, Symbol::Frage};
}

Frage EinstellungsseiteInfo()
{
    return Frage{produkt() + QStringLiteral(" - Info"),
                 {QStringLiteral("Tipp: Mit zusätzlich gedrückter Strg-Taste mehrere Zeilen auswählen."),
                  QStringLiteral("Wert = 0-Ausgeschaltet, 1-Eingeschaltet"), QStringLiteral("Farbe = (in Zahlen)"),
                  QStringLiteral("Datei = c:\\Ordner\\Datei.xyz   (mit Prüfung in Eingabe)"),
                  QStringLiteral("Standardwert = leer oder löschen"),
                  QStringLiteral("Ändern = (Nur Zeilen-Einträge, Dateien bleiben unberührt)")},
                 Knoepfe::OK, Symbol::Frage};
}

Frage WertHinweis(const QString &wert, const QString &bearbeitet, const QString &bildTooltip)
{
    QStringList z{wert};
    // The edited value is shown only when it differs from the stored one.
    if (bearbeitet != wert)
        z << QString() << bearbeitet;
    z << QString() << QStringLiteral("Tipp: Löschen oder korrigieren (auf Symbol achten und ''Ändern'')");
    // An empty tooltip, which is what a non-path gives, adds no line.
    if (!bildTooltip.isEmpty())
        z << bildTooltip;
    return Frage{produkt(), z, Knoepfe::OK, Symbol::Information};
}

} // namespace km
