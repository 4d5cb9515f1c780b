/*
 * Turns stored entries into the labels of menus, tabs, dropdowns and address lists. Entries are
 * file paths or, in web lists, an address with an optional tab and title after it. The helpers
 * split off the name, host, folder or title, and Gekuerzt shortens long labels in the middle.
 * Numbers follow each entry's position in the given list, and existence checks decide which rows
 * are active or get the "FRAGE" symbol.
 */
#include "lists/listenbeschriftung.h"

#include "settings/storedlist.h"

#include <QFileInfo>
#include <QUrl>

namespace km {

namespace {

const QChar kTab = QLatin1Char('\t');
const QChar kSlash = QLatin1Char('/');

bool istLokal(const QString &adresse)
{
    return adresse.startsWith(kSlash) || adresse.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
}

bool existiert(const QString &pfad)
{
    // A path with a NUL character is reported as missing before QFileInfo is asked.
    return !pfad.isEmpty() && !pfad.contains(QChar(0)) && QFileInfo::exists(pfad);
}

bool istOrdner(const QString &pfad)
{
    return !pfad.isEmpty() && !pfad.contains(QChar(0)) && QFileInfo(pfad).isDir();
}

// The last name of a folder path ("/a/Briefe/" and "/a/Briefe" -> "Briefe").
QString letzterOrdnername(QString pfad)
{
    // The size check keeps a lone "/" intact, so "/" gives "" as its last name.
    while (pfad.size() > 1 && pfad.endsWith(kSlash))
        pfad.chop(1);
    return pfad.mid(pfad.lastIndexOf(kSlash) + 1);
}

// The host of a web address: the first "/"-separated piece containing ".",
// in lower case, without a leading "www.".
QString host(const QString &adresse)
{
    QString h;
    // The scheme piece ("http:") and the empty piece after "//" have no dot, so the first dotted
    // piece is normally the host.
    const QStringList teile = adresse.split(kSlash);
    for (const QString &t : teile) {
        if (t.contains(QLatin1Char('.'))) {
            h = t;
            break;
        }
    }
    if (h.isEmpty())
        h = QUrl(adresse).host(); // "http://localhost/..." has no dot
    h = h.toLower();
    if (h.startsWith(QLatin1String("www.")))
        h = h.mid(4);
    return h;
}

} // namespace

QString Gekuerzt(const QString &text, int grenze, int teil)
{
    // With limit 20 and part 10, a 25-character text becomes its first 10 characters, "..." and
    // its last 10, which is 23 characters in all.
    if (text.size() <= grenze)
        return text;
    return text.left(teil) + QStringLiteral("...") + text.right(teil);
}

QString NameAusEintrag(const QString &eintrag)
{
    // Without a "/" the whole entry is the name; with a trailing "/" the name is empty.
    return eintrag.mid(eintrag.lastIndexOf(kSlash) + 1);
}

QString VerzierterName(const QString &eintrag)
{
    const QString name = NameAusEintrag(eintrag);
    // Drive: the top folder of an absolute path; text before the first "/" otherwise.
    QString laufwerk;
    // "/a/Briefe/x.txt" gives "/a" as drive, and "/x.txt" gives "/". A relative "c/d/x" gives "c".
    if (eintrag.startsWith(kSlash)) {
        const int ende = eintrag.indexOf(kSlash, 1);
        laufwerk = ende < 0 ? QStringLiteral("/") : eintrag.left(ende);
        if (laufwerk.isEmpty())
            laufwerk = QStringLiteral("/");
    } else {
        const int ende = eintrag.indexOf(kSlash);
        laufwerk = ende < 0 ? eintrag : eintrag.left(ende);
    }
    // Parent: the folder part without the name and one trailing "/".
    QString ordner = eintrag.left(eintrag.size() - name.size());
    if (ordner.endsWith(kSlash))
        ordner.chop(1);
    // For "/a/Briefe/x.txt" the result is "x.txt  (/a) [BRIEFE]".
    const QString eltern = ordner.mid(ordner.lastIndexOf(kSlash) + 1).toUpper();
    return name + QStringLiteral("  (") + laufwerk + QStringLiteral(") [") + eltern + QLatin1Char(']');
}

QList<MenueEintrag> RecentMenue(const QStringList &eintraege)
{
    QList<MenueEintrag> menue;
    QStringList schlicht; // names already shown plainly
    int n = 0;
    // The first entry with a given name is shown plainly. Later entries whose name
    // StoredList::gleich matches get the decorated form, and so do entries with an empty name.
    for (const QString &eintrag : eintraege) {
        const QString name = NameAusEintrag(eintrag);
        bool doppelt = false;
        for (const QString &s : schlicht) {
            if (StoredList::gleich(s, name)) {
                doppelt = true;
                break;
            }
        }
        QString text;
        if (name.isEmpty() || doppelt) {
            text = VerzierterName(eintrag);
        } else {
            text = name;
            schlicht << name;
        }
        MenueEintrag m;
        // The numbers count every entry, decorated or not, so entry k is always labelled "k.".
        m.beschriftung = QString::number(++n) + QStringLiteral(". ") + Gekuerzt(text);
        m.tag = eintrag;
        m.aktiv = existiert(eintrag);
        menue << m;
    }
    return menue;
}

QString TabName(const QString &pfad)
{
    const QString name = NameAusEintrag(pfad);
    const int punkt = name.lastIndexOf(QLatin1Char('.'));
    // punkt > 0 keeps a name like ".profile" whole instead of leaving it an empty base.
    const QString basis = punkt > 0 ? name.left(punkt) : name;
    return Gekuerzt(basis, 20, 10);
}

QList<TabEintrag> RecentTabs(const QList<MenueEintrag> &menue, int anzahl)
{
    QList<TabEintrag> tabs;
    // Tabs 1 to anzahl-1 get numbers, and the help tab makes anzahl tabs in all. Numbers past the
    // end of the menu get an empty tab with only the number.
    for (int i = 1; i < anzahl; ++i) {
        TabEintrag t;
        if (i <= menue.size()) {
            const QString &pfad = menue.at(i - 1).tag;
            t.beschriftung = QString::number(i) + QStringLiteral(". ") + TabName(pfad);
            t.tag = pfad;
            t.tooltip = pfad;
        } else {
            t.beschriftung = QString::number(i) + QStringLiteral(". ");
        }
        tabs << t;
    }
    if (anzahl > 0)
        tabs << TabEintrag{QStringLiteral("&?"), QStringLiteral("Hilfe"), QStringLiteral("Hilfe")};
    return tabs;
}

QString DropdownKopf()
{
    return QStringLiteral("Suche");
}

QList<DropdownZeile> DropdownZeilen(int listenNummer, const QStringList &eintraege)
{
    QList<DropdownZeile> zeilen;
    for (const QString &e : eintraege)
        zeilen << DropdownZeile{e, DropdownZeile::Eintrag, false, false};
    // The entries are followed by the "Öffnen-Liste..." row, whose third field depends on whether
    // this is list 5, and a closing "[Abbrechen]" row.
    zeilen << DropdownZeile{QStringLiteral("Öffnen-Liste..."), DropdownZeile::OeffnenListe, listenNummer != 5, false};
    zeilen << DropdownZeile{QStringLiteral("[Abbrechen]"), DropdownZeile::Abbrechen, false, true};
    return zeilen;
}

QString WebTitel(const QString &eintrag)
{
    const int tab = eintrag.lastIndexOf(kTab);
    // The title is the text after the last tab; an entry without a tab has none.
    return tab < 0 ? QString() : eintrag.mid(tab + 1);
}

QString WebKurzname(const QString &eintrag)
{
    const QString adresse = eintrag.section(kTab, 0, 0);
    // Only the part before the first tab is the address. A "/"-containing non-local address is
    // shown by host; local ones by folder name, file name or as they are.
    if (adresse.contains(kSlash) && !istLokal(adresse))
        return host(adresse);
    QString pfad = adresse;
    if (pfad.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        pfad = QUrl(pfad).toLocalFile();
    if (istOrdner(pfad))
        return letzterOrdnername(pfad);
    if (pfad.startsWith(kSlash))
        return NameAusEintrag(pfad);
    return pfad;
}

QList<AdressZeile> WebAdressZeilen(int listenNummer, const QStringList &eintraege)
{
    const ListenArt art = StoredList::art(listenNummer);
    QList<AdressZeile> zeilen;
    int n = 0;
    for (const QString &e : eintraege) {
        // n counts skipped entries too, so the label number and the key stay tied to the entry's
        // position in the list.
        ++n;
        const QString kurz = WebKurzname(e);
        if (kurz.isEmpty())
            continue;
        AdressZeile z;
        z.kurzname = kurz;
        const QString titel = WebTitel(e);
        z.text = QString::number(n) + QStringLiteral(". ") + kurz;
        if (!titel.isEmpty())
            z.text += QStringLiteral(" = ") + titel;
        z.adresse = e.section(kTab, 0, 0);
        z.abschnitt = art.abschnitt;
        z.schluessel = StoredList::schluessel(n);
        // List 8 shows the "GEMERKT" symbol; every other list shows "OFFEN".
        z.symbol = listenNummer == 8 ? QStringLiteral("GEMERKT") : QStringLiteral("OFFEN");
        zeilen << z;
    }
    return zeilen;
}

QList<WebMenueEintrag> WebMenue(const QStringList &eintraege)
{
    QList<WebMenueEintrag> menue;
    int n = 0;
    for (const QString &e : eintraege) {
        ++n;
        // Here the address ends at the last tab, unlike WebKurzname, which cuts at the first.
        const int tab = e.lastIndexOf(kTab);
        const QString adresse = tab < 0 ? e : e.left(tab);
        WebMenueEintrag m;
        m.tag = adresse;
        const bool lokal = istLokal(adresse);
        m.sichtbar = !adresse.isEmpty() && (lokal || adresse.contains(QLatin1Char('.')));
        // The title still starts with its tab; the tab alone or nothing means the address is shown
        // as title.
        QString titel = e.mid(adresse.size());
        if (titel.isEmpty() || titel == QString(kTab))
            titel = adresse;
        // The shortening counts the tab, which is removed only afterwards.
        titel = Gekuerzt(titel);
        titel.remove(kTab);
        if (lokal) {
            QString ordner = adresse;
            // A file path is cut back to its folder, so "/a/Briefe/x.htm" is labelled "briefe"
            // with "Ordner= " and the title after a tab.
            if (!ordner.endsWith(kSlash))
                ordner = ordner.left(ordner.lastIndexOf(kSlash) + 1);
            m.beschriftung = QString::number(n) + QStringLiteral(". ") + letzterOrdnername(ordner).toLower()
                + kTab + QStringLiteral("Ordner= ") + titel;
        } else {
            m.beschriftung = QString::number(n) + QStringLiteral(". ") + host(adresse) + kTab + titel;
        }
        menue << m;
    }
    // The entries are followed by "Öffnen-Liste..." and a "[ Abbrechen ]" row with an empty tag,
    // both visible.
    menue << WebMenueEintrag{QStringLiteral("Öffnen-Liste..."), QStringLiteral("Öffnen-Liste..."), true};
    menue << WebMenueEintrag{QStringLiteral("[ Abbrechen ]"), QString(), true};
    return menue;
}

QList<AdresslistenZeile> AdresslisteTextseite(const QList<MenueEintrag> &zuletzt, const QList<MenueEintrag> &gemerkt)
{
    QList<AdresslistenZeile> zeilen;
    auto hinzu = [&](const QList<MenueEintrag> &menue, const QString &symbol) {
        for (const MenueEintrag &m : menue) {
            AdresslistenZeile z;
            z.text = NameAusEintrag(m.tag);
            z.beschriftung = m.beschriftung;
            z.pfad = m.tag;
            z.symbol = existiert(m.tag) ? symbol : QStringLiteral("FRAGE");
            zeilen << z;
        }
    };
    // Recent rows come first, then remembered ones; a path that no longer exists gets "FRAGE" in
    // either group.
    hinzu(zuletzt, QStringLiteral("ORDNER"));
    hinzu(gemerkt, QStringLiteral("GEMERKT"));
    return zeilen;
}

} // namespace km
