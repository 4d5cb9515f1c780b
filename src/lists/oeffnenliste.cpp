/*
 * Backs the dialog that lists one section of the settings store. Reading fills a list of rows with
 * the shown value, key, original key, short numbered text and a status symbol. Marking, restoring
 * and reordering change only those rows and the pending flag. Nothing reaches the store until
 * uebernehmen, which deletes marked keys, writes changed values, compacts the section and reads it
 * again. The free functions build and run a two-question message-box path that deletes the whole
 * section when the dialog does not appear.
 */
#include "lists/oeffnenliste.h"

#include "settings/storedlist.h"
#include "settings/settingsstore.h"

#include <QFileInfo>

#include <algorithm>

namespace km {

namespace {

// Marker text that replaces NUL characters in shown values; zeigen puts it in and speichern turns
// it back into NUL before writing.
const QString kNul = QStringLiteral("_vbNullChar_");
const QString kGruen = QStringLiteral("ICONLEDGRUEN");
const QString kGeloescht = QStringLiteral("GELOESCHT");

QString zeigen(const QString &wert)
{
    QString w = wert;
    return w.replace(QChar(0), kNul);
}

QString speichern(const QString &wert)
{
    QString w = wert;
    return w.replace(kNul, QString(QChar(0)));
}

// "Recent12" -> 12; -1 for keys of another form.
long long keyNummer(const QString &key)
{
    // At most 15 digits are accepted after the prefix, so the largest number, 999999999999999,
    // fits in a long long without overflow.
    static const QString vorsilbe = QStringLiteral("Recent");
    // "Recent" alone, a key longer than 21 characters, or a key with another prefix all count as
    // unnumbered (-1). The prefix check ignores case, so "recent3" gives 3.
    if (!key.startsWith(vorsilbe, Qt::CaseInsensitive) || key.size() == vorsilbe.size() || key.size() > vorsilbe.size() + 15)
        return -1;
    long long n = 0;
    for (qsizetype i = vorsilbe.size(); i < key.size(); ++i) {
        const QChar c = key.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

// Decides whether values of a section are file paths to check on disk. "Recent_Dateien" qualifies
// through "datei"; any name containing "suche" never does, even with "liste" in it.
bool pfadGeprueft(const QString &abschnitt)
{
    const QString a = abschnitt.toLower();
    return (a.contains(QLatin1String("ordner")) || a.contains(QLatin1String("datei")) || a.contains(QLatin1String("liste")))
        && !a.contains(QLatin1String("suche"));
}

bool vorhanden(const QString &wert)
{
    // Empty values and values with a NUL count as missing without asking the file system.
    return !wert.isEmpty() && !wert.contains(QChar(0)) && QFileInfo::exists(wert);
}

} // namespace

OeffnenListe::OeffnenListe(SettingsStore &store) : m_store(store) {}

QString OeffnenListe::loeschFrage()
{
    return QStringLiteral("Liste löschen?\n(Die Ordner und Dateien bleiben unberührt)");
}

QString OeffnenListe::standardFensterTitel()
{
    return QStringLiteral("Öffnen-Liste... - Kritzmappe3");
}

QStringList OeffnenListe::spaltenKoepfe(const QString &abschnitt)
{
    return {QStringLiteral("Liste: ") + abschnitt, QStringLiteral("Eintrag ''Wert''"), QStringLiteral("Schlüssel"),
            QStringLiteral("Ordner"), QStringLiteral("Liste"), QStringLiteral("Anfangsschlüssel")};
}

QString OeffnenListe::tippZeile()
{
    return QStringLiteral("Tipp: Mehrfach-Auswahl mit gedrückter Taste [Strg]    Tipp: Ansicht > Einstellungen bearbeiten... ");
}

bool OeffnenListe::schluesselVor(const QString &a, const QString &b)
{
    // Order: numbered keys by number, equal numbers by plain string order ("Recent07" before
    // "Recent7"), then every numbered key before any unnumbered one, and unnumbered keys
    // case-insensitively ("abc" before "Zeit").
    const long long na = keyNummer(a);
    const long long nb = keyNummer(b);
    if (na >= 0 && nb >= 0 && na != nb)
        return na < nb;
    if (na >= 0 && nb >= 0)
        return a < b;
    if (na >= 0 || nb >= 0)
        return na >= 0; // numbered keys first
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

QString OeffnenListe::kurztext(const QString &schluessel, const QString &wert)
{
    // Examples: "/home/u/notiz.rtf" gives "notiz.rtf". "/home/u/docs/" has an empty tail, so
    // trailing slashes are chopped and "docs" is used. "/" leaves nothing and falls back to the
    // whole value.
    if (wert.contains(QLatin1String("{\\rtf")))
        return schluessel; // RTF content is never shown in the list
    if (wert.startsWith(QLatin1Char('/'))) {
        QString name = wert.mid(wert.lastIndexOf(QLatin1Char('/')) + 1);
        if (name.isEmpty()) {
            QString ordner = wert;
            while (ordner.endsWith(QLatin1Char('/')))
                ordner.chop(1);
            name = ordner.mid(ordner.lastIndexOf(QLatin1Char('/')) + 1);
        }
        return name.isEmpty() ? wert : name;
    }
    if (wert.contains(QLatin1String(":/"))) {
        const QString adresse = wert.section(QLatin1Char('\t'), 0, 0);
        QString host;
        for (const QString &teil : adresse.split(QLatin1Char('/'))) {
            if (teil.contains(QLatin1Char('.'))) {
                host = teil;
                break;
            }
        }
        if (host.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
            host = host.mid(4);
        const int tab = wert.lastIndexOf(QLatin1Char('\t'));
        if (tab >= 0 && tab + 1 < wert.size())
            host += QStringLiteral(" = ") + wert.mid(tab + 1);
        return host;
    }
    QString w = wert;
    // Any other value shows its NUL-separated parts joined by ", ".
    return w.replace(QChar(0), QStringLiteral(", "));
}

void OeffnenListe::starten(const QString &abschnitt, const QString &fensterTitel, const QString &titel)
{
    m_abschnitt = abschnitt;
    // Sections whose name contains "undo" in any case may never be reordered; each start also
    // switches reorder mode off.
    m_reihenfolgeErlaubt = !abschnitt.contains(QLatin1String("undo"), Qt::CaseInsensitive);
    m_reihenfolge = false;
    m_fensterTitel = fensterTitel.isEmpty() ? standardFensterTitel() : fensterTitel;
    if (titel.isEmpty())
        m_titel = loeschFrage();
    else if (titel.startsWith(QLatin1Char('+')))
        m_titel = loeschFrage() + QLatin1Char('\n') + titel.mid(1);
    else
        m_titel = titel;
    neuLesen();
}

void OeffnenListe::neuLesen()
{
    // Clearing the pending flag here means every reread, including the one at the end of
    // uebernehmen, starts without pending changes.
    m_zeilen.clear();
    m_aenderungen = false;
    if (m_abschnitt.isEmpty())
        return;
    (void)Recent_speichern(m_store, m_abschnitt); // reading goes on with what the store holds
    const QString slot = StoredList::schluessel(0);
    for (const auto &paar : m_store.list(m_abschnitt)) {
        // The slot key StoredList::schluessel(0) and keys with empty values never become rows.
        if (paar.first.compare(slot, Qt::CaseInsensitive) == 0 || paar.second.isEmpty())
            continue;
        OeffnenZeile z;
        z.wert = zeigen(paar.second);
        z.schluessel = paar.first;
        // The original key is kept apart from schluessel because hoch and runter swap schluessel,
        // and alleWiederherstellen needs the read key back.
        z.anfangsschluessel = paar.first;
        z.abschnitt = m_abschnitt;
        z.symbol = kGruen;
        z.liste = kurztext(paar.first, paar.second); // numbered below
        m_zeilen << z;
    }
    sortieren();
    // Numbers are given after sorting, so "1." is the first row in key order. anzeige starts equal
    // to liste, which leaves every row unmarked, since entfernt() tests for an empty anzeige.
    for (int i = 0; i < m_zeilen.size(); ++i) {
        OeffnenZeile &z = m_zeilen[i];
        z.liste = QString::number(i + 1) + QStringLiteral(". ") + z.liste;
        z.anzeige = z.liste;
    }
    symboleSetzen();
}

void OeffnenListe::sortieren()
{
    std::stable_sort(m_zeilen.begin(), m_zeilen.end(),
                     [](const OeffnenZeile &a, const OeffnenZeile &b) { return schluesselVor(a.schluessel, b.schluessel); });
}

void OeffnenListe::symboleSetzen()
{
    // Rows keep the green symbol unless their path is missing (FRAGEROT, only in path sections) or
    // an earlier row holds an equal value (FRAGE). The duplicate test runs last, so it overrides
    // FRAGEROT, and the first of equal values stays unflagged.
    const bool pruefen = pfadGeprueft(m_abschnitt);
    for (int i = 0; i < m_zeilen.size(); ++i) {
        OeffnenZeile &z = m_zeilen[i];
        if (pruefen && !vorhanden(z.wert))
            z.symbol = QStringLiteral("FRAGEROT");
        for (int j = 0; j < i; ++j) {
            if (StoredList::gleich(m_zeilen.at(j).wert, z.wert)) {
                z.symbol = QStringLiteral("FRAGE");
                break;
            }
        }
    }
}

void OeffnenListe::markieren(const QList<int> &ausgewaehlt)
{
    // While reordering, selection moves rows instead of marking them, so marking is ignored.
    if (m_reihenfolge)
        return;
    // Each call rebuilds every row from the whole selection: rows no longer selected get their
    // text and green symbol back. The pending flag is set even for an empty selection.
    for (int i = 0; i < m_zeilen.size(); ++i) {
        OeffnenZeile &z = m_zeilen[i];
        z.markiert = ausgewaehlt.contains(i);
        z.anzeige = z.markiert ? QString() : z.liste;
        z.symbol = z.markiert ? kGeloescht : kGruen;
    }
    m_aenderungen = true;
}

void OeffnenListe::alleEntfernen()
{
    for (OeffnenZeile &z : m_zeilen) {
        z.markiert = true;
        z.anzeige.clear();
        z.symbol = kGeloescht;
    }
    m_aenderungen = true;
}

void OeffnenListe::alleWiederherstellen()
{
    for (OeffnenZeile &z : m_zeilen) {
        z.markiert = false;
        z.anzeige = z.liste;
        z.symbol = kGruen;
        z.schluessel = z.anfangsschluessel;
    }
    // Keys are back to the read keys, so sorting again restores the read order after any moves.
    sortieren();
    m_aenderungen = false;
    // Pending stays on only if some row's shown value differs from what the store holds under its
    // key.
    for (const OeffnenZeile &z : std::as_const(m_zeilen)) {
        if (zeigen(m_store.read(z.abschnitt, z.schluessel)) != z.wert) {
            m_aenderungen = true;
            break;
        }
    }
}

int OeffnenListe::hoch(int index)
{
    // Moves are refused outside reorder mode and for the first row; the unchanged index is
    // returned so the caller keeps its selection.
    if (!m_reihenfolge || index < 1 || index >= m_zeilen.size())
        return index;
    // Swapping the two keys keeps the set of keys: a list with gaps in its
    // numbering cannot end up with one value under two keys.
    std::swap(m_zeilen[index].schluessel, m_zeilen[index - 1].schluessel);
    // Example: rows 1 and 2 have keys "Recent3" and "Recent5". hoch(2) gives the lower row
    // "Recent3", swaps both rows, and returns 1.
    m_zeilen.swapItemsAt(index, index - 1);
    m_aenderungen = true;
    return index - 1;
}

int OeffnenListe::runter(int index)
{
    // Refused outside reorder mode and for the last row.
    if (!m_reihenfolge || index < 0 || index + 1 >= m_zeilen.size())
        return index;
    std::swap(m_zeilen[index].schluessel, m_zeilen[index + 1].schluessel);
    m_zeilen.swapItemsAt(index, index + 1);
    m_aenderungen = true;
    return index + 1;
}

Uebernahme OeffnenListe::uebernehmen()
{
    bool ok = true;
    // ok is placed after && so every store call still runs after a failure; ok only records that
    // some call failed.
    for (int n = 0; n < m_zeilen.size(); ++n) {
        OeffnenZeile &z = m_zeilen[n];
        // Rows without a section or key are never written.
        if (z.abschnitt.isEmpty() || z.schluessel.isEmpty())
            continue;
        if (z.entfernt()) {
            z.symbol = kGeloescht;
            ok = m_store.removeKey(z.abschnitt, z.schluessel) && ok;
            // Deleting the first row also deletes the slot key.
            if (n == 0)
                m_store.removeKey(z.abschnitt, StoredList::schluessel(0));
        } else if (zeigen(m_store.read(z.abschnitt, z.schluessel)) != z.wert) {
            ok = m_store.write(z.abschnitt, z.schluessel, speichern(z.wert)) && ok;
            z.symbol = kGruen;
        }
    }
    Uebernahme u;
    // All rows come from one section, so the first row names it; with no rows nothing is compacted
    // and the section stays empty.
    u.abschnitt = m_zeilen.isEmpty() ? QString() : m_zeilen.first().abschnitt;
    if (!u.abschnitt.isEmpty()) {
        m_store.removeKey(u.abschnitt, StoredList::schluessel(0));
        u.ergebnis = Recent_speichern(m_store, u.abschnitt);
    }
    // A failed compaction keeps its own error; the general message only replaces a successful
    // result.
    if (!ok && u.ergebnis)
        u.ergebnis = Fehler{1, QStringLiteral("Einstellung nicht gespeichert, ") + u.abschnitt + QStringLiteral(" Liste übernehmen")};
    // The rows now show the stored state again: their keys changed with the
    // compaction, and a second "Übernehmen" must not work on stale keys.
    neuLesen();
    return u;
}

Frage OeffnenListeErsatzFrage(const SettingsStore &store, const QString &abschnitt)
{
    // Only these fixed section names get the folder or file wording; matching ignores case. Other
    // sections are named after their text without the 7-character "Recent_" prefix, upper-cased.
    const bool ordner = abschnitt.compare(QLatin1String("Recent_Ordner"), Qt::CaseInsensitive) == 0;
    const bool dateien = abschnitt.compare(QLatin1String("Recent_Dateien"), Qt::CaseInsensitive) == 0
        || abschnitt.compare(QLatin1String("Recent_Liste"), Qt::CaseInsensitive) == 0;
    QString name = abschnitt;
    if (name.startsWith(QLatin1String("Recent_"), Qt::CaseInsensitive))
        name = name.mid(7);

    Frage f;
    f.symbol = Symbol::Frage;
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.vorgabe = 1;
    if (ordner) {
        f.titel = QStringLiteral("Kritzmappe3  -  Ordner-Liste");
        f.zeilen << QStringLiteral("Die Liste mit den bisher geöffneten und gemerkten Ordnern löschen?");
    } else if (dateien) {
        f.titel = QStringLiteral("Kritzmappe3  -  Datei-Liste");
        f.zeilen << QStringLiteral("Die Liste mit den bisher geöffneten und gemerkten Dateien löschen?");
    } else {
        f.titel = QStringLiteral("Kritzmappe3  -  Öffnen-Liste ") + abschnitt;
        f.zeilen << QStringLiteral("Die Liste mit den gemerkten ") + name.toUpper() + QStringLiteral("-Zeilen löschen?");
    }
    f.zeilen << (ordner ? QStringLiteral("(Die Ordner bleiben unberührt)") : QStringLiteral("(Die Dateien bleiben unberührt)"));
    f.zeilen << QStringLiteral("Tipp: Zeilen unter Einstellungen löschen.") << QString();

    QStringList eintraege;
    int n = 0;
    int laenge = 0;
    bool gekuerzt = false;
    // Entries are listed until their text would pass 900 characters. Each line counts its length
    // plus one for the line break: a first line of 10 characters makes laenge 11.
    for (const auto &paar : store.list(abschnitt)) {
        if (paar.second.isEmpty() || paar.first.compare(StoredList::schluessel(0), Qt::CaseInsensitive) == 0)
            continue;
        // n is counted up before the length test, so it is non-zero as soon as one listable entry
        // exists, even if cut off.
        const QString zeile = QString::number(++n) + QStringLiteral(". ") + zeigen(paar.second);
        if (laenge + zeile.size() > 900) {
            gekuerzt = true;
            break;
        }
        laenge += int(zeile.size()) + 1;
        eintraege << zeile;
    }
    f.zeilen << eintraege;
    if (gekuerzt)
        f.zeilen << QStringLiteral("...");
    // "Leer" only when the section holds no listable entry at all.
    f.zeilen << (n == 0 ? QStringLiteral("Leer") : QStringLiteral("Löschen?"));
    return f;
}

bool OeffnenListeErsatz(SettingsStore &store, Dialoge &dialoge, const QString &abschnitt)
{
    // No section means nothing to ask about and nothing deleted.
    if (abschnitt.isEmpty())
        return false;
    const Frage erste = OeffnenListeErsatzFrage(store, abschnitt);
    // Any answer but OK to either question ends without touching the store; the section is removed
    // only after two OKs, and the result of that removal is returned.
    if (dialoge.frage(erste) != Antwort::OK)
        return false;
    const bool ordner = abschnitt.compare(QLatin1String("Recent_Ordner"), Qt::CaseInsensitive) == 0;
    Frage zweite;
    zweite.titel = QStringLiteral("Kritzmappe3  -  Öffnen-Liste");
    zweite.zeilen << (ordner ? QStringLiteral("Liste löschen? (Die Ordner bleiben unberührt)")
                             : QStringLiteral("Liste löschen? (Die Dateien bleiben unberührt)"));
    zweite.knoepfe = Knoepfe::OKAbbrechen;
    zweite.symbol = Symbol::Frage;
    zweite.vorgabe = 1;
    if (dialoge.frage(zweite) != Antwort::OK)
        return false;
    return store.removeSection(abschnitt);
}

} // namespace km
