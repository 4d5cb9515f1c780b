/*
 * Watches the web page's navigation for the build: it keeps a history of addresses, recognises
 * commands in links of the program's own page, and counts foreign changes against the remembered
 * main address. vorNavigation runs before each request and may set a new main address;
 * adresszeileGeaendert and frames add to the change count; dokumentFertig reads that count to
 * decide on defusing and clears the main address; fremdadresse reports it for the switch. All of
 * them share the state in m_z, and the file-system checks are injectable for tests.
 */
#include "web/navigationswaechter.h"

#include "base/datumformat.h"
#include "base/pfade.h"
#include "web/adresse.h"

#include <QFileInfo>
#include <QStringList>

namespace km {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kSprungmarke = QStringLiteral("recent_webmerker#");

} // namespace

Navigationswaechter::Navigationswaechter(Dateisystem fs) : m_fs(std::move(fs))
{
    // Missing checks fall back to QFileInfo on the real file system.
    if (!m_fs.istDatei)
        m_fs.istDatei = [](const QString &p) { return QFileInfo(p).isFile(); };
    if (!m_fs.istOrdner)
        m_fs.istOrdner = [](const QString &p) { return QFileInfo(p).isDir(); };
}

QString Navigationswaechter::hauptadresseZu(const QString &a) const
{
    if (a.contains(QLatin1String(":/"))) {
        QString host = Adresshost(a).toLower();
        host.remove(QLatin1String("www"));
        return host + QLatin1Char('/');
    }
    if (m_fs.istDatei(a))
        return a.mid(a.lastIndexOf(QLatin1Char('/')) + 1);
    QString pfad = a;
    if (m_fs.istOrdner(pfad) && !pfad.endsWith(QLatin1Char('/')))
        pfad += QLatin1Char('/');
    const QStringList teile = pfad.split(QLatin1Char('/'));
    // An existing folder "/home/x" becomes "/home/x/", splits into "", "home", "x" and "", and
    // yields "x".
    return teile.size() >= 2 ? teile.at(teile.size() - 2) : QString();
}

Navigationsentscheidung Navigationswaechter::vorNavigation(const Navigationsanfrage &anfrage, const QDateTime &jetzt)
{
    using Befehl = Navigationsentscheidung::Befehl;
    const QString &a = anfrage.adresse;
    const QString klein = a.toLower();
    const bool befehleErlaubt = anfrage.vonEigenerSeite && anfrage.hauptrahmen;
    Navigationsentscheidung e;
    // Each refusal returns a copy of the decision with erlauben false and the given command,
    // argument and stop flag.
    const auto ablehnen = [&](Befehl b, const QString &arg, bool stoppen) {
        e.erlauben = false;
        e.stoppen = stoppen;
        e.befehl = b;
        e.argument = arg;
        return e;
    };

    // 1. History of the build.
    if (m_z.adresszeileVorher.size() > 500)
        m_z.adresszeileVorher.clear();
    // The history goes into the defused page's banner: the address escaped.
    m_z.adresszeileVorher += QStringLiteral("<br><a href=") + a.toHtmlEscaped() + QStringLiteral(">") + a.toHtmlEscaped() + QStringLiteral("</a>")
                             + DatumFormat(jetzt, QStringLiteral(" hh:nn:ss"));
    // 2. On every page and with the lock on.
    if (befehleErlaubt && klein.contains(QLatin1String("registrierealsstartseite")))
        return ablehnen(Befehl::StartseiteRegistrieren, a, false);
    // 3.
    if (!m_z.webseiteAktiv || m_z.sperreAn)
        return ablehnen(Befehl::Keiner, QString(), true);
    // 4.-6.
    if (befehleErlaubt) {
        if (klein.contains(QLatin1String("update_starten")))
            return ablehnen(Befehl::UpdateStarten, QString(), false);
        if (klein.contains(QLatin1String("zeile_loeschen")))
            return ablehnen(Befehl::ZeileLoeschen, a, false);
        for (const char *liste : {"Recent_Webseiten", "Recent_WebMerker"})
            if (a.contains(QStringLiteral("Öffnen-Liste...") + QLatin1String(liste)))
                return ablehnen(Befehl::OeffnenListe, QLatin1String(liste), false);
    }
    // A frame inside the page: counted when foreign, otherwise it changes
    // nothing of the build (main address, address line, protocol).
    if (!anfrage.hauptrahmen) {
        // Each foreign frame adds 2, so one is enough for dokumentFertig to defuse.
        if (m_z.sicherungAn && !m_z.hauptadresse.isEmpty() && !a.contains(m_z.hauptadresse)) {
            m_z.wechsel += 2;
            e.fremdpruefung = true;
        }
        return e;
    }
    // 7. The address guard.
    if (m_z.sicherungAn && !m_z.hauptadresse.isEmpty() && !a.contains(m_z.hauptadresse)) {
        m_z.wechsel += 2;
        m_z.titel = QStringLiteral("STOPP:") + m_z.titel;
        e.fremdpruefung = true;
    } else {
        m_z.wechsel = 0;
        m_z.hauptadresse = hauptadresseZu(a);
        e.adresszeileSetzen = true;
        e.adresszeile = a;
    }
    // 8. Jump marker of our own list page.
    const qsizetype marke = befehleErlaubt ? klein.indexOf(kSprungmarke) : -1;
    if (marke >= 0) {
        QString ziel = a.mid(marke + kSprungmarke.size());
        if (!ziel.isEmpty()) {
            m_z.wechsel = 0;
            if (ziel.contains(QLatin1Char('%')))
                ziel = DateiAusWebadresse(ziel);
            if (m_fs.istOrdner(ziel) && !ziel.endsWith(QLatin1Char('/')))
                ziel += QLatin1Char('/');
            e.erlauben = false;
            e.befehl = Befehl::Springen;
            e.argument = ziel;
            return e;
        }
        // A marker with nothing after it allows the navigation and leaves the protocol as it was.
        return e;
    }
    // A normal navigation restarts the protocol at entry 1.
    m_z.seite.clear();
    m_z.reihenfolge = 1;
    m_z.protokoll = QStringLiteral("1. ") + a + kCrLf;
    return e;
}

void Navigationswaechter::adresszeileGeaendert(const QString &zeile, const QDateTime &jetzt)
{
    QString m = m_z.hauptadresse;
    m.remove(QLatin1Char('/'));
    // The main address without its slashes: ".example.org/" is compared as ".example.org"; each
    // line that lacks it adds 1.
    if (!m.isEmpty() && !zeile.contains(m))
        ++m_z.wechsel;
    m_z.adresszeileVorher += QStringLiteral("<br><a href=") + zeile.toHtmlEscaped() + QStringLiteral(">") + zeile.toHtmlEscaped()
                             + QStringLiteral("</a>") + DatumFormat(jetzt, QStringLiteral(" hh:nn:ss"));
}

void Navigationswaechter::navigiert(const QString &adresse)
{
    QString rest = adresse.toLower();
    rest.remove(QLatin1String("http:///"));
    rest.remove(QLatin1String("http://"));
    m_z.seite = rest.isEmpty() ? QString() : adresse;
}

bool Navigationswaechter::dokumentFertig(const QString &adresse)
{
    m_z.seite = adresse;
    // More than one change means at least one foreign main or frame address (2) or two foreign
    // address lines (1 each); the count itself is not reset here.
    const bool entschaerfen = m_z.sicherungAn && m_z.wechsel > 1;
    // Cleared so the next main-frame navigation sets a fresh main address instead of being judged
    // foreign.
    m_z.hauptadresse.clear();
    return entschaerfen;
}

bool Navigationswaechter::statustext(const QString &text)
{
    // true means the web page is inactive and nothing was logged.
    if (!m_z.webseiteAktiv)
        return true;
    // The counter starts at 1 in vorNavigation, so the first status text is logged as "2.".
    ++m_z.reihenfolge;
    m_z.protokoll += QString::number(m_z.reihenfolge) + QStringLiteral(". ") + text + kCrLf;
    return false;
}

Navigationswaechter::Fremdstand Navigationswaechter::fremdadresse(const QString &adresszeile) const
{
    Fremdstand s;
    // A local path in the line is never a foreign change.
    s.fremd = m_z.sicherungAn && m_z.wechsel > 1 && !adresszeile.isEmpty() && !IstLokalerPfad(adresszeile);
    // Yellow already at two changes, or while no page is recorded, even with the guard off.
    s.schalterGelb = m_z.wechsel >= 2 || m_z.seite.isEmpty();
    return s;
}

} // namespace km
