/*
 * Supplies the fixed texts of the web page: each button's caption, tooltip and optional third
 * text, the tooltips of both switches, the message boxes as Frage values, and the commands of the
 * MenuWeb pop-up menu. Nothing here shows a box or touches a widget; each function returns a value
 * that the caller displays or registers. KnopfToenung is the only piece with logic: it compares
 * the current location with the remembered and the previous one, and returns a colour plus the
 * location to remember next.
 */
#include "web/webknoepfe.h"

#include "app/befehlsids.h"

namespace km {

WebknopfText WebknopfBeschriftung(Webknopf k)
{
    // A value matching no case falls through to the empty return below.
    switch (k) {
    case Webknopf::Menue:
        return {QStringLiteral("Menü"), QStringLiteral("Internet-Optionen, Einstellungen "), {}};
    case Webknopf::StartseiteImProgramm:
        return {QStringLiteral("Start"), QStringLiteral("Startseite im Programm"), QStringLiteral("Startseite im Programm")};
    case Webknopf::Zurueck:
        return {QStringLiteral("<"), QStringLiteral("Seite rückwärts   Strg+Pfeilrückwärts"), {}};
    case Webknopf::Stopp:
        return {QStringLiteral("Stopp"), QStringLiteral("Seitenaufbau stoppen [Esc]"), {}};
    case Webknopf::Vor:
        return {QStringLiteral(">"), QStringLiteral("Seite vorwärts   Strg+Pfeilvorwärts"), {}};
    case Webknopf::Merken:
        return {QStringLiteral("Merken"), QStringLiteral("Seite merken"), {}};
    case Webknopf::Liste:
        return {QStringLiteral("Liste"), QStringLiteral("Merk-Liste + Öffnen-Liste..."), {}};
    case Webknopf::NeuEinlesen:
        return {QStringLiteral("Neu"), QStringLiteral("neu einlesen"), {}};
    case Webknopf::Startseite:
        return {QStringLiteral("Home"), QStringLiteral("Startseite"), {}};
    case Webknopf::Suchmaschine:
        return {QStringLiteral("Suchma."), QStringLiteral("Suche im Internet"), QStringLiteral("Suchmaschine im Internet")};
    case Webknopf::SuchenInSeite:
        return {QStringLiteral("Suchen"), QStringLiteral("Suche in Web-Seite"), {}};
    }
    return {};
}

// Joins the setting name, "= " and the tag, e.g. "Start" and "abc" give "Start= abc".
QString WebknopfHoverTipp(const QString &einstellung, const QString &tag)
{
    return einstellung + QStringLiteral("= ") + tag;
}

QString InternetSperreTipp()
{
    return QStringLiteral("Internet-Sperre     Ein/Aus      (Aus diesem Programm den Zugang ins Internet verhindern)");
}

QString AdressSicherungTipp()
{
    return QStringLiteral("Adress-Sicherung   Ein/Aus    autom. Veränderungen  in der Adresszeile [www.beispiel.de/...] "
                          "abbrechen, verhindern, z.B. Umleitungen für Werbung/Skripte/Statistik/...");
}

Knopftoenung KnopfToenung(const QString &ort, const QString &gemerkt, const QString &vorher)
{
    Knopftoenung t;
    // Three cases. A location that differs from the remembered one gives light green. A location
    // equal to both the remembered and the previous one gives the highlight colour, and gemerkt
    // keeps its default. Equal to the remembered but not to the previous gives light red. Both
    // coloured cases hand back the previous location as the one to remember, e.g. ort "a", gemerkt
    // "a", vorher "b" gives Hellrot with gemerkt "b".
    if (ort != gemerkt) {
        t.farbe = Knopftoenung::Hellgruen;
        t.gemerkt = vorher;
    } else if (ort == vorher) {
        t.farbe = Knopftoenung::Hervorhebung;
    } else {
        t.farbe = Knopftoenung::Hellrot;
        t.gemerkt = vorher;
    }
    return t;
}

Frage NeuEinlesenFrage(const QString &produkt, const QString &ort, const QString &zeile)
{
    // The Yes and No lines name the view's location and the address line's text, so each choice
    // shows the address it stands for.
    return Frage{produkt + QStringLiteral(" - Neu einlesen"), {QStringLiteral("Ja = ") + ort, QString(), QStringLiteral("Nein = ") + zeile, QString()}, Knoepfe::JaNeinAbbrechen, Symbol::Frage, 2};
}

Frage SeiteMerkenFrage(const QString &adresse, const QString &titel, const QString &frage)
{
    // The first line shows address, tab and title, the same layout as a stored entry; the question
    // comes last.
    return Frage{QString(), {adresse + QLatin1Char('\t') + titel, QString(), QString(), frage}, Knoepfe::OKAbbrechen, Symbol::Frage, 1};
}

Frage StartseiteFrage(const QString &anzeige)
{
    return Frage{QString(), {anzeige, QString(), QStringLiteral("Als Startseite im Browser registrieren?"), QString()}, Knoepfe::OKAbbrechen, Symbol::Frage, -1};
}

Frage StartseiteGeaendert(const QString &anzeige)
{
    return Frage{QString(), {QStringLiteral("Startseite:"), anzeige, QString(), QStringLiteral("Der Eintrag wurde erfolgreich geändert.")}, Knoepfe::OK, Symbol::Information, -1};
}

Frage StartseiteFehler(const QString &anzeige)
{
    return Frage{QString(), {QStringLiteral("Fehler:"), anzeige, QString(),
                           QStringLiteral("Die neue Startseite konnte nicht eingetragen werden.")}, Knoepfe::OK, Symbol::Information, -1};
}

// Its text points to an empty value or an error and refers to the settings editor in the menu.
Frage ZeileLoeschenLeer(const QString &produkt, const QString &koerper)
{
    return Frage{produkt + QStringLiteral(" - Zeile löschen"), {koerper, QString(), QStringLiteral("Leer, Fehler? Tipp: Menü > Einstellungen bearbeiten...")}, Knoepfe::OK, Symbol::Information, -1};
}

Frage ZeileLoeschenFrage(const QString &produkt, const QString &koerper)
{
    return Frage{produkt + QStringLiteral(" - Zeile löschen"), {koerper, QString(),
                           QStringLiteral("(Hinweis: Veränderungen werden sichtbar, wenn die Seite neu eingelesen wird)"),
                           QString(), QStringLiteral("Zeile löschen?")}, Knoepfe::OKAbbrechen, Symbol::Frage, 1};
}

QList<Befehl> WebBefehle()
{
    // Every entry belongs to MenuWeb and to the web page. Only the first one also gets the menu in
    // its nach field, set through last() right after it is appended, so the list is never empty at
    // that call.
    const QString menue = QString::fromLatin1(ids::mnuMenuWeb);
    QList<Befehl> z;
    const auto eintrag = [&](const char *id, const char *text) {
        z << befehlsZeile(QString::fromLatin1(id), QString::fromUtf8(text), menue, Teil::Webseite);
    };
    eintrag(ids::mnuWebOeffnen, "Öffnen...");
    z.last().nach = menue;
    eintrag(ids::mnuWebAllesMarkieren, "Alles markieren");
    eintrag(ids::mnuWebKopieren, "Kopieren               [Text/Bild in Markierung]");
    eintrag(ids::mnuWebSpeichernUnter, "Speichern unter...");
    eintrag(ids::mnuWebDrucken, "Drucken...");
    eintrag(ids::mnuWebFavoriten, "Favoriten öffnen...     Lesezeichen, Internetadresse");
    eintrag(ids::mnuWebEinstellungen, "Einstellungen...          Internetoptionen:  löschen, Startseite, Sicherheit");
    eintrag(ids::mnuWebOrdner, "Ordner...                     Inhalt sehen");
    eintrag(ids::mnuWebAbbrechen, "[ Abbrechen ]");
    // The web page list: a word of its own (pop-up list, toolbar).
    z << befehlsZeile(QString::fromLatin1(ids::WebListe), QStringLiteral("Webseiten-Liste"), {}, Teil::Webliste);
    return z;
}

} // namespace km
