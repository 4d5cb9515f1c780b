/*
 * Implements "Datei merken" and "Ordner merken" and the folder list's start file. Each command
 * first checks its target and returns a ready information message when the target is not usable.
 * Otherwise `merken` looks the value up in the stored list (list 2 for files, list 1 for folders)
 * and then adds it with RecentHinzufuegen. The message says whether the value had been remembered
 * before.
 */
#include "lists/merkbefehle.h"

#include "settings/storedlist.h"
#include "settings/settingsstore.h"

#include <QFileInfo>

namespace km {

namespace {

Frage info(const QString &titel, const QStringList &zeilen)
{
    return Frage{titel, zeilen, Knoepfe::OK, Symbol::Information, -1};
}

// Reads the list named by its number and compares each entry with StoredList::gleich.
bool inListe(const SettingsStore &store, int liste, const QString &wert)
{
    for (const QString &e : Recent_einlesen(store, QString::number(liste)))
        if (StoredList::gleich(e, wert))
            return true;
    return false;
}

MerkErgebnis merken(SettingsStore &store, int liste, const QString &wert, const QString &titel, const QString &schonText,
                    const QString &neuText)
{
    MerkErgebnis e;
    // The lookup must come before the add, because afterwards the value would always be found.
    e.schon = inListe(store, liste, wert);
    const Ergebnis<> r = RecentHinzufuegen(store, QString::number(liste), wert);
    e.gemerkt = r.ok();
    // Only a refused add fills `fehler`; the message is built in either case.
    if (!r)
        e.fehler = r.fehler().zeile();
    e.meldung = info(titel, {e.schon ? schonText : neuText});
    return e;
}

} // namespace

MerkErgebnis DateiMerken(SettingsStore &store, const QString &buch)
{
    const QString titel = QStringLiteral("Kritzmappe3 - Datei merken");
    if (buch.isEmpty() || !QFileInfo(buch).isFile())
        return MerkErgebnis{false, false, info(titel, {QStringLiteral("Erst speichern oder eine Datei öffnen.")}), {}};
    return merken(store, 2, buch, titel, QStringLiteral("Die Datei war schon gemerkt."), QStringLiteral("Datei gemerkt."));
}

MerkErgebnis OrdnerMerken(SettingsStore &store, const QString &adresszeile, bool webseiteGezeigt)
{
    const QString titel = QStringLiteral("Kritzmappe3 - Ordner merken");
    // lastIndexOf gives -1 when there is no "/", so left(0) yields "" and the check below rejects
    // it. For example, "/a/b/c.txt" gives "/a/b/".
    QString ordner = adresszeile.left(adresszeile.lastIndexOf(QLatin1Char('/')) + 1);
    // This text does not start with "/", so the next check rejects it and the message shows it as
    // the folder.
    if (webseiteGezeigt && !adresszeile.startsWith(QLatin1Char('/')))
        ordner = QStringLiteral("Kein Ordner, Internetseite");
    if (!ordner.startsWith(QLatin1Char('/')) || !QFileInfo(ordner).isDir())
        return MerkErgebnis{
            false, false, info(titel, {ordner, QStringLiteral("Nicht gefunden. Erst speichern oder eine Datei öffnen.")}), {}};
    return merken(store, 1, ordner, titel, QStringLiteral("Der Ordner war schon gemerkt."), QStringLiteral("Ordner gemerkt."));
}

QString OrdnerListeDialogStart(const QString &ordnerEintrag)
{
    QString ordner = ordnerEintrag;
    // Drops one trailing "/" but keeps the root "/". For example, "/a/b/" gives "/a/b/Datei
    // auswählen".
    if (ordner.endsWith(QLatin1Char('/')) && ordner.size() > 1)
        ordner.chop(1);
    return ordner + QStringLiteral("/Datei auswählen");
}

} // namespace km
