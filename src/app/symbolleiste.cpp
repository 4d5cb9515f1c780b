/*
 * Turns the toolbar's fixed list of 30 command words into data the window builds from: captions,
 * SVG resource paths, picture size and the pop-up list. Anordnung holds the user's order, hidden
 * flags and separators. It reads them leniently from the settings text and writes them back in the
 * same "v1;" form. laden combines that arrangement with the caption switch and the size option
 * into a Leiste. abgleichen and the filtered popupListe then drop what the command table does not
 * show, and icongroesseFragen asks for a new size and stores it only when both sides are in range.
 */
#include "app/symbolleiste.h"

#include "app/befehlstabelle.h"
#include "base/pfade.h" // kProdukt
#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QSet>

namespace km::symbolleiste {

namespace {

// Settings section that icongroesseFragen writes the picture size into.
QString opt() { return QString::fromLatin1(kAbschnitt); }

QString titelIcongroesse()
{
    // Shared title of the size question, the input box and the closing message.
    return QString::fromLatin1(kProdukt) + QStringLiteral(" - Icongröße in der Symbolleiste");
}

// A whole, non-negative number written with digits only (blanks around it
// allowed); anything else reads as 0.
int ganzeZahl(const QString &teil)
{
    // Text longer than 6 characters is rejected before toInt, so the result is at most 999999 and
    // cannot overflow; signs and inner blanks also give 0, e.g. "+32" or "3 2".
    const QString t = teil.trimmed();
    if (t.isEmpty() || t.size() > 6)
        return 0;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    return t.toInt();
}

// Both sides must lie in 10..100 inclusive, so 0x0 from unreadable text fails, and so does 101x32.
bool imBereich(QSize s) { return s.width() >= 10 && s.width() <= 100 && s.height() >= 10 && s.height() <= 100; }

} // namespace

const QStringList &woerter()
{
    // Built once on first use; this order is the standard arrangement and also the order of the
    // pop-up list.
    static const QStringList w = {
        QStringLiteral("Neu"), QStringLiteral("Speichern"), QStringLiteral("Text"),
        QStringLiteral("Web"), QStringLiteral("Kopieren"), QStringLiteral("Einfuegen"),
        QStringLiteral("Standard"), QStringLiteral("Zitat"), QStringLiteral("Hilfsprogramm"),
        QStringLiteral("Bildkleiner"), QStringLiteral("Album"), QStringLiteral("Schriftformat"),
        QStringLiteral("Striche"), QStringLiteral("Unter"), QStringLiteral("Farbe"),
        QStringLiteral("Fett"), QStringLiteral("Kursiv"), QStringLiteral("Schriftanpassen"),
        QStringLiteral("Links"), QStringLiteral("Farbfuellung"), QStringLiteral("DoppelteAbsaetze"),
        QStringLiteral("Suchen"), QStringLiteral("Loeschen"), QStringLiteral("Ausschneiden"),
        QStringLiteral("Rueckgaengig"), QStringLiteral("KopierenAB"), QStringLiteral("Punkte"),
        QStringLiteral("Linkszug"), QStringLiteral("Rechtszug"), QStringLiteral("Menue"),
    };
    return w;
}

QSize teileBxH(const QString &text)
{
    QString t = text;
    // Upper-case X is folded first so "32X32" and "32x32" split alike; only the first x splits, so
    // "3x3x3" gives width 3 and an unreadable height "3x3", i.e. 3x0.
    t.replace(QLatin1Char('X'), QLatin1Char('x'));
    const int pos = t.indexOf(QLatin1Char('x'));
    if (pos < 0)
        return QSize(0, 0);
    return QSize(ganzeZahl(t.left(pos)), ganzeZahl(t.mid(pos + 1)));
}

QSize icongroesse(const QString &text)
{
    const QSize s = teileBxH(text);
    // The fallback replaces the size as a whole when either side is out of range, e.g. "200x20"
    // gives 32x32, not 100x20.
    return imBereich(s) ? s : QSize(32, 32);
}

QSize icongroesse(const SettingsStore &store)
{
    return icongroesse(optionLesen(store, QStringLiteral("SymbolleisteIcongroesse")));
}

QString beschriftung(const QString &wort, bool mitText)
{
    // Longer words are cut, e.g. "Speichern" gives "Speich".
    return mitText ? wort.left(6) : QString();
}

QString bildname(const QString &wort, bool hervorgehoben)
{
    return QStringLiteral("Menu") + wort + (hervorgehoben ? QLatin1Char('_') : QLatin1Char('-'));
}

QString bildpfad(const QString &wort, bool hervorgehoben)
{
    return QStringLiteral(":/icons/toolbar/") + bildname(wort, hervorgehoben) + QStringLiteral(".svg");
}

Leiste laden(const SettingsStore &store)
{
    Leiste l;
    // Any non-zero value of the caption switch turns captions on.
    l.mitText = optionZahl(store, Schalter::SymbolleistemitText) != 0;
    l.groesse = icongroesse(store);
    const Anordnung a = Anordnung::laden(store);
    // One button per arrangement entry, in saved order; since lesen appends every missing word,
    // the buttons always cover all 30 words.
    for (const Anordnung::Eintrag &e : a.eintraege()) {
        Knopf k;
        k.wort = e.wort;
        k.beschriftung = beschriftung(e.wort, l.mitText);
        k.tooltip = e.wort;
        k.bildNormal = bildpfad(e.wort, false);
        k.bildHell = bildpfad(e.wort, true);
        k.sichtbar = e.sichtbar;
        k.trennerDavor = e.trennerDavor;
        l.knoepfe.append(k);
    }
    return l;
}

QList<PopupEintrag> popupListe()
{
    QList<PopupEintrag> l;
    const QStringList &w = woerter();
    // Only the first 29 words go in, so the last word "Menue" never appears in the pop-up list;
    // text and tag are the same word.
    for (int i = 0; i < 29; ++i)
        l.append({w.at(i), w.at(i)});
    // The four extra items carry the tags that popupAktion maps to their actions.
    l.append({QStringLiteral("Anpassen..."), QStringLiteral("Anpassen")});
    l.append({QStringLiteral("Leiste mit/ohne Text"), QStringLiteral("MitText")});
    l.append({QStringLiteral("Symbolgröße..."), QStringLiteral("Symbolgroesse")});
    l.append({QStringLiteral("[ Abbrechen ]"), QStringLiteral("Abbrechen")});
    return l;
}

int abgleichen(Leiste &leiste, const Befehlstabelle &tabelle)
{
    int n = 0;
    // Only hides, never unhides: a button hidden by the arrangement stays hidden even when the
    // table shows its command.
    for (Knopf &k : leiste.knoepfe) {
        if (!tabelle.sichtbar(k.wort))
            k.sichtbar = false;
        n += k.sichtbar ? 1 : 0;
    }
    return n;
}

QList<PopupEintrag> popupListe(const Befehlstabelle &tabelle)
{
    QList<PopupEintrag> l;
    for (const PopupEintrag &e : popupListe())
        if (popupAktion(e.tag) == PopupAktion::Abbrechen || tabelle.sichtbar(e.tag))
            l.append(e);
    return l;
}

PopupAktion popupAktion(const QString &tag)
{
    // Lower-casing makes "MitText" and "mittext" equal; any tag matching none of the four, which
    // includes every word, is a Wort.
    const QString t = tag.toLower();
    if (t == QLatin1String("anpassen"))
        return PopupAktion::Anpassen;
    if (t == QLatin1String("symbolgroesse"))
        return PopupAktion::Symbolgroesse;
    if (t == QLatin1String("mittext"))
        return PopupAktion::MitText;
    if (t == QLatin1String("abbrechen"))
        return PopupAktion::Abbrechen;
    return PopupAktion::Wort;
}

QList<QPair<QString, QString>> hoverTooltips(const QString &hilfsprogramm)
{
    QString name = hilfsprogramm;
    // Backslashes become slashes so both path styles lose their folder part, e.g.
    // "C:\Tools\edit.exe" shows "Hilfsprogramm: edit.exe"; a name without a slash stays whole
    // because lastIndexOf gives -1 and mid then starts at 0.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return {
        {QStringLiteral("Hilfsprogramm"), QStringLiteral("Hilfsprogramm: ") + name.mid(name.lastIndexOf(QLatin1Char('/')) + 1)},
        {QStringLiteral("Bildkleiner"), QStringLiteral("Bild kleiner")},
        {QStringLiteral("Schriftanpassen"), QStringLiteral("Schrift anpassen an erstes Zeichenformat links")},
    };
}

QString speichernTooltip(const QString &buch)
{
    return QStringLiteral("Speichern in ... ") + buch;
}

// --- Anordnung -------------------------------------------------------------

Anordnung Anordnung::standard()
{
    Anordnung a;
    // Every word visible and without a separator, in woerter order.
    for (const QString &w : woerter())
        a.m_eintraege.append({w, true, false});
    return a;
}

Anordnung Anordnung::lesen(const QString &text)
{
    Anordnung a;
    QString t = text.trimmed();
    // The version prefix is optional, so a bare comma list reads the same.
    if (t.startsWith(QLatin1String("v1;")))
        t = t.mid(3);
    QSet<QString> gesehen;
    // Empty parts from ",," or a trailing comma are skipped.
    const QStringList teile = t.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString teil : teile) {
        teil = teil.trimmed();
        Eintrag e;
        // Marks may come in any order, at most one of each.
        for (int i = 0; i < 2 && !teil.isEmpty(); ++i) {
            // Two rounds let "|-Text" and "-|Text" both set both marks; a repeated mark as in
            // "||Text" leaves "|Text", which matches no word and is dropped.
            if (teil.startsWith(QLatin1Char('|')) && !e.trennerDavor) {
                e.trennerDavor = true;
                teil = teil.mid(1).trimmed();
            } else if (teil.startsWith(QLatin1Char('-')) && e.sichtbar) {
                e.sichtbar = false;
                teil = teil.mid(1).trimmed();
            }
        }
        // Only the known words, in their own spelling.
        const QStringList &w = woerter();
        int k = -1;
        // Matching ignores case, but the stored word takes the woerter spelling, so "neu" becomes
        // "Neu".
        for (int i = 0; i < w.size(); ++i)
            if (w.at(i).compare(teil, Qt::CaseInsensitive) == 0)
                k = i;
        // Unknown words and second occurrences are skipped together with their marks.
        if (k < 0 || gesehen.contains(w.at(k)))
            continue;
        gesehen.insert(w.at(k));
        e.wort = w.at(k);
        a.m_eintraege.append(e);
    }
    // Words the text left out come back at the end, visible and without a separator, so an
    // arrangement from lesen always holds all 30 words exactly once.
    for (const QString &w : woerter())
        if (!gesehen.contains(w))
            a.m_eintraege.append({w, true, false});
    // No separator may precede the first button, even when the text asked for one.
    if (!a.m_eintraege.isEmpty())
        a.m_eintraege.first().trennerDavor = false;
    return a;
}

Anordnung Anordnung::laden(const SettingsStore &store)
{
    // Reading goes through lesen, so an empty or damaged value still yields the standard order or
    // a repaired one.
    return lesen(store.read(QString::fromLatin1(kLeisteAbschnitt), QString::fromLatin1(kLeisteSchluessel)));
}

bool Anordnung::speichern(SettingsStore &store) const
{
    return store.write(QString::fromLatin1(kLeisteAbschnitt), QString::fromLatin1(kLeisteSchluessel), text());
}

QString Anordnung::text() const
{
    QStringList teile;
    for (const Eintrag &e : m_eintraege)
        teile.append(QString(e.trennerDavor ? QStringLiteral("|") : QString())
                     + (e.sichtbar ? QString() : QStringLiteral("-")) + e.wort);
    return QStringLiteral("v1;") + teile.join(QLatin1Char(','));
}

int Anordnung::index(const QString &wort) const
{
    // First match only, found case-insensitively; words are unique within arrangements from lesen
    // or standard.
    for (int i = 0; i < m_eintraege.size(); ++i)
        if (m_eintraege.at(i).wort.compare(wort, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool Anordnung::ausblenden(const QString &wort, bool aus)
{
    const int i = index(wort);
    if (i < 0)
        return false;
    // An unknown word returns false and changes nothing.
    m_eintraege[i].sichtbar = !aus;
    return true;
}

bool Anordnung::verschieben(const QString &wort, int nach)
{
    const int i = index(wort);
    if (i < 0)
        return false;
    // The target is clamped into the list, e.g. 99 with 30 entries moves the word to index 29.
    nach = qBound(0, nach, int(m_eintraege.size()) - 1);
    m_eintraege.move(i, nach);
    // Whichever entry ends up first loses its separator, keeping the rule that lesen sets.
    m_eintraege.first().trennerDavor = false;
    return true;
}

bool Anordnung::trenner(const QString &wort, bool davor)
{
    const int i = index(wort);
    // Index 0 is refused as well as unknown words, even when davor is false, since the first entry
    // never carries a separator.
    if (i <= 0)
        return false;
    m_eintraege[i].trennerDavor = davor;
    return true;
}

bool Anordnung::operator==(const Anordnung &o) const
{
    // Equality compares the text form, so order, words and both marks all count.
    return text() == o.text();
}

// --- Questions ---------------------------------------------------------------

Frage anpassenFrage()
{
    Frage f;
    f.titel = QString::fromLatin1(kProdukt) + QStringLiteral(" - Info Symbolleiste");
    f.zeilen = {QStringLiteral("Symbole:"), QString(), QStringLiteral("- Ausblenden"), QString(),
                QStringLiteral("- Verschieben"), QString(), QStringLiteral("- Symbole bis > Trennzeichen"),
                QString(), QStringLiteral("- Zurücksetzen"), QString(), QString(),
                QStringLiteral("Ja = Symbolanordnung ändern..."), QString(),
                QStringLiteral("Nein = Standard wiederherstellen"), QString()};
    // Only the question is built here; acting on Ja, Nein or Abbrechen is left to the caller.
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    return f;
}

Ergebnis icongroesseFragen(Dialoge &dialoge, SettingsStore &store)
{
    Ergebnis e;
    Frage f;
    f.titel = titelIcongroesse();
    f.zeilen = {QStringLiteral("Standardeinstellung ''32x32''für Symbole übernehmen?"), QString(),
                QStringLiteral("Ja = 32x32 Pixel (Standard)"), QString(),
                QStringLiteral("Nein = Eingeben..."), QString()};
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    // Ja takes the standard, Nein opens an input box prefilled with the stored value, and any
    // other answer ends with an empty Ergebnis.
    const Antwort a = dialoge.frage(f);
    QString wert;
    if (a == Antwort::Ja) {
        wert = QStringLiteral("32x32");
    } else if (a == Antwort::Nein) {
        wert = optionLesen(store, QStringLiteral("SymbolleisteIcongroesse"));
        const QString text = QStringLiteral("Zahl eingeben von 10 bis 100 (groß).\n\n\nBxH. Empfohlen: 32x32");
        // Cancelling the box or leaving it blank ends without a message or a sound.
        if (!dialoge.eingabe(titelIcongroesse(), text, wert) || wert.trimmed().isEmpty())
            return e;
    } else {
        return e;
    }
    const QSize s = teileBxH(wert);
    // The parsed sides are echoed back, so unreadable input shows as e.g. "0x0" in the warning.
    const QString bxh = QString::number(s.width()) + QLatin1Char('x') + QString::number(s.height());
    Frage info;
    info.titel = titelIcongroesse();
    // The size is stored only when both sides are in 10..100; otherwise nothing is written and a
    // warning is shown.
    if (imBereich(s)) {
        store.write(opt(), QStringLiteral("SymbolleisteIcongroesse"), bxh);
        e.geaendert = true;
        e.ton = QStringLiteral("standard");
        info.symbol = Symbol::Information;
        info.zeilen = {bxh, QString(), QStringLiteral("Die Einstellung wird sichtbar, wenn das Programm neu gestartet wird.")};
    } else {
        e.ton = QStringLiteral("abgebrochen");
        info.symbol = Symbol::Warnung;
        info.zeilen = {bxh, QStringLiteral("Eingabe-Fehler. Beispiel: ''32x32'' ")};
    }
    // The outcome message is shown in both cases; its answer is ignored.
    dialoge.frage(info);
    return e;
}

} // namespace km::symbolleiste
