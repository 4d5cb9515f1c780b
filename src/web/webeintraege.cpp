/*
 * Turns the address line's text, the view's location and titles into plain records the web page
 * stores or asks about: a visited-pages entry, a page to remember, a start page to register, and a
 * settings line parsed from an address of the form text@section@key, plus the text shown for it.
 * Every function is free and keeps no state; the caller passes in the current values and a file
 * test. BesuchteSeiteSpeichern takes a record built by BesuchteSeiteZu and decides against the
 * current Recent00 value whether it is stored.
 */
#include "web/webeintraege.h"

#include "base/pfade.h"
#include "web/adresse.h"

#include <QStringList>
#include <QUrl>

namespace km {

namespace {

const QString kTab = QStringLiteral("\t");

} // namespace

BesuchteSeite BesuchteSeiteZu(const QString &zeile, const QString &ort, const QString &titel,
                              const std::function<bool(const QString &)> &istDatei)
{
    BesuchteSeite b;
    b.titel = titel;
    // A text with a dot that is not a local path counts as a web address, and the stored address
    // is the view's location rather than the typed text. For a file: location, the title becomes
    // the converted path only when istDatei confirms it. For other locations, only an empty title
    // falls back to the typed text.
    if (zeile.contains(QLatin1Char('.')) && !IstLokalerPfad(zeile)) {
        b.adresse = ort;
        if (b.adresse.contains(QLatin1String("file:"), Qt::CaseInsensitive)) {
            b.adresse = DateiAusWebadresse(b.adresse);
            if (istDatei && istDatei(b.adresse))
                b.titel = b.adresse;
        } else if (b.titel.isEmpty()) {
            b.titel = zeile;
        }
        // Double quotes in the title become two single quotes before the tab-separated entry is
        // built.
        b.titel.replace(QLatin1Char('"'), QStringLiteral("''"));
        b.eintrag = b.adresse + kTab + b.titel;
    } else if (IstLokalerPfad(zeile)) {
        b.wechselNull = true;
        b.adresse = DateiAusWebadresse(zeile);
        b.eintrag = b.adresse + kTab + b.adresse;
    } else if (zeile.contains(QLatin1String("file:"), Qt::CaseInsensitive)) {
        b.adresse = DateiAusWebadresse(zeile);
        b.eintrag = b.adresse + kTab + b.adresse;
    }
    QString rest = b.adresse.toLower();
    rest.remove(QLatin1String("http://"));
    rest.remove(QLatin1Char('/'));
    if (rest.isEmpty())
        b.adresse.clear();
    return b;
}

bool BesuchteSeiteSpeichern(const BesuchteSeite &b, const QString &recent00, const QString &listenDateiname)
{
    // "about:blank" is the page the program itself wrote (a defused page).
    if (b.eintrag.isEmpty() || b.adresse.isEmpty() || b.adresse.startsWith(QLatin1String("about:"), Qt::CaseInsensitive))
        return false;
    // Skips a page already at the top: Recent00 holds this address followed by a tab, or equals
    // the whole entry.
    if (recent00.contains(b.adresse + kTab) || recent00 == b.eintrag)
        return false;
    // The comparison is in lowercase, so the list file and the update page are rejected under any
    // capitalisation.
    const QString klein = b.eintrag.toLower();
    return !klein.contains(listenDateiname.toLower()) && !klein.contains(QLatin1String("update_info.htm"));
}

GemerkteSeite GemerkteSeiteZu(const QString &zeile, const QString &ort, const QString &fenstertitel,
                              const std::function<bool(const QString &)> &istDatei)
{
    GemerkteSeite g;
    // A file: line drops its prefix. Its title is the path itself when istDatei accepts it,
    // otherwise Ordnerteil of the path.
    if (zeile.toLower().contains(QLatin1String("file:"))) {
        g.adresse = OhneDateiVorsatz(zeile);
        g.titel = istDatei && istDatei(g.adresse) ? g.adresse : Ordnerteil(g.adresse);
    } else {
        g.adresse = ort;
        g.titel = fenstertitel;
    }
    g.frage = IstLokalerPfad(g.adresse) ? QStringLiteral("Ordner-Seite merken?") : QStringLiteral("Web-Seite merken?");
    return g;
}

Startseite StartseiteZu(const QString &adresse, const QString &listenDatei)
{
    Startseite s;
    // The shown text is the part before the first '#', percent-decoded. The stored address only
    // loses the marker, so "a.htm#registrierealsstartseite" shows and stores "a.htm". An empty
    // address stores a file URL of the list file while the shown text stays empty.
    s.anzeige = ProzentDekodieren(adresse.section(QLatin1Char('#'), 0, 0));
    s.adresse = adresse.isEmpty() ? QUrl::fromLocalFile(listenDatei).toString() : adresse;
    s.adresse.remove(QStringLiteral("#registrierealsstartseite"));
    return s;
}

Einstellungszeile EinstellungszeileZu(const QString &adresse)
{
    // value() returns an empty string for missing fields, so an address without '@' yields a line
    // whose three parts are all empty.
    const QStringList f = adresse.split(QLatin1Char('@'));
    Einstellungszeile z;
    z.anzeige = f.value(1);
    if (z.anzeige.contains(QLatin1Char('%')))
        z.anzeige = ProzentDekodieren(z.anzeige);
    z.abschnitt = f.value(2);
    z.schluessel = f.value(3);
    return z;
}

QString EinstellungszeileText(const Einstellungszeile &z, const QString &wert)
{
    // A rule of 70 underscores sits below the shown text and again after the value.
    const QString strich(70, QLatin1Char('_'));
    const QString w = wert.contains(QLatin1Char('%')) ? ProzentDekodieren(wert) : wert;
    return z.anzeige + QLatin1Char('\n') + strich + QLatin1Char('\n') + z.abschnitt + QStringLiteral("= ") + z.schluessel
           + QLatin1Char('\n') + QStringLiteral("Wert= ") + w + QLatin1Char('\n') + strich;
}

bool EinstellungszeileMitRecent00(const QString &schluessel)
{
    // True only when what is left after removing "recent" reads as 1, e.g. "Recent01" or
    // "recent1". "Recent10" gives 10, and "Recent" alone fails the conversion.
    QString rest = schluessel.toLower();
    rest.remove(QLatin1String("recent"));
    bool ok = false;
    return rest.toInt(&ok) == 1 && ok;
}

} // namespace km
