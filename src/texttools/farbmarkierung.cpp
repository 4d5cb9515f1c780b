/*
 * Keeps the colour buttons of two bars, text colour and background, each as a list of kFarbknoepfe
 * optional colours, and stores each colour as one number (red + 256·green + 65536·blue) under
 * "RecentNN" in a section per bar. PaletteLaden starts from the built-in palette and lays the
 * stored values over it. For the text bar it also writes the buttons back and takes over the older
 * "Optionen" keys once. The rest colours every match of a text inside a range of a document,
 * builds the shortened captions and composes the titles and questions of both windows.
 */
#include "texttools/farbmarkierung.h"

#include "settings/settingsstore.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace km {

namespace {

// Product name shared by both window titles and by every question title in this file.
const QString kProdukt = QStringLiteral("Kritzmappe3");

// A negative r marks a button without a colour; g and b are then ignored.
struct Rgb
{
    int r, g, b;
};

// -1 = none.
constexpr Rgb kTextfarben[kFarbknoepfe] = {
    {-1, 0, 0},      {255, 255, 255}, {192, 192, 192}, {128, 128, 128}, {64, 64, 64},
    {0, 0, 0},       {255, 0, 0},     {0, 192, 0},     {0, 0, 255},     {192, 64, 0},
    {255, 128, 0},   {192, 192, 0},   {0, 0, 128},     {0, 128, 128},   {192, 0, 192},
    {255, 0, 255},   {255, 215, 0},   {0, 64, 0},      {255, 99, 71},   {-1, 0, 0},
};
// This table has no negative entry, so every button of the background bar starts with a colour.
constexpr Rgb kHintergrundfarben[kFarbknoepfe] = {
    {255, 192, 192}, {255, 255, 192}, {192, 255, 192}, {192, 255, 255}, {192, 192, 255},
    {255, 192, 255}, {192, 192, 192}, {128, 255, 128}, {255, 128, 128}, {0, 255, 255},
    {255, 215, 0},   {221, 160, 221}, {255, 153, 0},   {255, 228, 181}, {143, 188, 143},
    {233, 150, 122}, {169, 169, 169}, {222, 184, 135}, {210, 105, 30},  {250, 240, 230},
};

// A stored colour number; nullopt for an empty or unreadable value.
Knopffarbe gespeicherteFarbe(const QString &wert)
{
    bool ok = false;
    // Blanks around the number are trimmed before parsing. Values outside 0 .. 0xFFFFFF are
    // refused, because FarbeAusNummer keeps only the low 24 bits.
    const long long n = wert.trimmed().toLongLong(&ok);
    if (!ok || n < 0 || n > 0xFFFFFF)
        return std::nullopt;
    return FarbeAusNummer(n);
}

QString farbText(const Knopffarbe &f)
{
    // No colour is written as an empty value, which gespeicherteFarbe reads back as nullopt.
    return f ? QString::number(NummerAusFarbe(*f)) : QString();
}

} // namespace

QList<Knopffarbe> EingebautePalette(Farbleiste leiste)
{
    QList<Knopffarbe> l;
    // Both arrays hold kFarbknoepfe entries, so the result always has one entry per button.
    for (const Rgb &c : leiste == Farbleiste::Text ? kTextfarben : kHintergrundfarben)
        l << (c.r < 0 ? Knopffarbe() : Knopffarbe(QColor(c.r, c.g, c.b)));
    return l;
}

QString KnopfBeschriftung(int index)
{
    // Buttons are numbered from 1 (index 0 → "1"), and only the last button is labelled "+".
    return index == kFarbknoepfe - 1 ? QStringLiteral("+") : QString::number(index + 1);
}

QString FarbAbschnitt(Farbleiste leiste)
{
    return leiste == Farbleiste::Text ? QStringLiteral("Recent_Farbmarkierungen")
                                      : QStringLiteral("Recent_FarbmarkierungenHG");
}

QString FarbSchluessel(int index)
{
    // The index is padded to two digits: index 5 → "Recent05".
    return QStringLiteral("Recent%1").arg(index, 2, 10, QLatin1Char('0'));
}

QColor FarbeAusNummer(long long nummer)
{
    // The low byte is red: 0x0000FF gives red 255, and 65536 gives blue 1.
    return QColor(int(nummer & 0xff), int((nummer >> 8) & 0xff), int((nummer >> 16) & 0xff));
}

long long NummerAusFarbe(const QColor &farbe)
{
    // This is the inverse of FarbeAusNummer: QColor(10, 20, 30) → 10 + 5120 + 1966080 = 1971210.
    return (long long)farbe.red() + 256LL * farbe.green() + 65536LL * farbe.blue();
}

QList<Knopffarbe> PaletteLaden(SettingsStore &store, Farbleiste leiste)
{
    const QString abschnitt = FarbAbschnitt(leiste);
    QList<Knopffarbe> l = EingebautePalette(leiste);
    // For the background bar, every readable stored key replaces its built-in colour. Nothing is
    // written back and no older keys are read.
    if (leiste == Farbleiste::Hintergrund) {
        for (int i = 0; i < kFarbknoepfe; ++i)
            if (const Knopffarbe f = gespeicherteFarbe(store.read(abschnitt, FarbSchluessel(i))))
                l[i] = f;
        return l;
    }
    // A colour chosen for button 0 survives a restart too.
    if (const Knopffarbe f = gespeicherteFarbe(store.read(abschnitt, FarbSchluessel(0))))
        l[0] = f;
    // Only buttons 1 and up count here, so a stored button 0 alone does not stop the takeover of
    // the older keys.
    bool irgendeine = false;
    for (int i = 1; i < kFarbknoepfe; ++i) {
        if (const Knopffarbe f = gespeicherteFarbe(store.read(abschnitt, FarbSchluessel(i)))) {
            l[i] = f;
            irgendeine = true;
        } else if (i > 16) {
            l[i] = std::nullopt;
        }
        // Buttons 1 and up are written back with their current colour, or empty. Once these writes
        // succeed, later loads find readable values and skip the older keys.
        store.write(abschnitt, FarbSchluessel(i), farbText(l.at(i)));
    }
    if (irgendeine)
        return l;
    // The older form of the list, taken over once.
    const QString opt = QStringLiteral("Optionen");
    // Older keys "Optionen/FarbmarkierungNN" are used only when no newer value was found. Empty
    // ones are skipped. Readable ones are copied to the new key, and every non-empty old key is
    // removed, even an unreadable one.
    for (int i = 0; i < kFarbknoepfe; ++i) {
        const QString alt = QStringLiteral("Farbmarkierung%1").arg(i, 2, 10, QLatin1Char('0'));
        const QString wert = store.read(opt, alt);
        if (wert.isEmpty())
            continue;
        if (const Knopffarbe f = gespeicherteFarbe(wert)) {
            l[i] = f;
            store.write(abschnitt, FarbSchluessel(i), farbText(f));
        }
        store.removeKey(opt, alt);
    }
    return l;
}

void KnopffarbeSpeichern(SettingsStore &store, Farbleiste leiste, int index, const QColor &farbe)
{
    store.write(FarbAbschnitt(leiste), FarbSchluessel(index), QString::number(NummerAusFarbe(farbe)));
}

QList<Knopffarbe> PaletteZuruecksetzen(SettingsStore &store, Farbleiste leiste)
{
    // Removing the whole section makes the next PaletteLaden begin again from the built-in
    // palette.
    store.removeSection(FarbAbschnitt(leiste));
    return EingebautePalette(leiste);
}

int VorkommenFaerben(QTextDocument &doc, int von, int bis, const QString &text, const QColor &farbe,
                     const std::function<bool()> &abbrechen)
{
    // An empty search text or an empty range colours nothing and returns 0.
    if (text.isEmpty() || bis <= von)
        return 0;
    QTextCharFormat f;
    // mergeCharFormat with only the foreground set changes the colour and keeps the other
    // character properties of each match.
    f.setForeground(farbe);
    int anzahl = 0;
    int pos = von;
    QTextCursor block(&doc);
    // All matches are coloured inside one edit block, so a single undo step reverts them.
    block.beginEditBlock();
    while (pos < bis) {
        const QTextCursor c = doc.find(text, pos, QTextDocument::FindCaseSensitively);
        // The search runs forward from pos, so the first match that ends past bis means no later
        // match fits either, and the loop stops.
        if (c.isNull() || c.selectionEnd() > bis)
            break;
        QTextCursor t = c;
        t.mergeCharFormat(f);
        ++anzahl;
        // On past the match, and at least one character on.
        pos = qMax(c.selectionEnd(), pos + 1);
        // The cancel check runs after each coloured match, so at least one match is coloured
        // before it can stop. An empty function never cancels.
        if (abbrechen && abbrechen())
            break;
    }
    block.endEditBlock();
    return anzahl;
}

QString TextKuerzen(const QString &text, int grenze, int vorn, int hinten)
{
    // Texts shorter than grenze stay whole. A 60-character text with (50, 30, 20) becomes 30 + 7 +
    // 20 = 57 characters.
    if (text.size() < grenze)
        return text;
    return text.left(vorn) + QStringLiteral(" <...> ") + text.right(hinten);
}

QString FaerbenBeschriftung(const QString &suchtext, const QString &auswahl, bool auswahlLeer, int anzahl)
{
    // Without a search text the selection itself is coloured, which the prefix "Markierung: "
    // shows.
    const QString vorsatz = suchtext.isEmpty() ? QStringLiteral("Markierung: ") : QStringLiteral("In Markierung: ");
    if (auswahlLeer)
        return vorsatz + QStringLiteral("Keine Textmarkierung gefunden. Zuerst eine Auswahl markieren.");
    // The caption shows the search text when there is one, otherwise the selection. The count is
    // appended only with a search text, e.g. "In Markierung: abc     3x".
    const QString gezeigt = suchtext.isEmpty() ? auswahl : suchtext;
    if (gezeigt.isEmpty())
        return vorsatz + QStringLiteral("Keine Textmarkierung gefunden");
    QString t = vorsatz + TextKuerzen(gezeigt, 50, 30, 20);
    if (!suchtext.isEmpty())
        t += QStringLiteral("     ") + QString::number(anzahl) + QLatin1Char('x');
    return t;
}

QString MarkiererBeschriftung(const QString &auswahl)
{
    // The marker caption keeps 35 characters at each end once the selection reaches 50.
    return auswahl.isEmpty() ? QStringLiteral("Ohne Markierung") : TextKuerzen(auswahl, 50, 35, 35);
}

QString TextfarbeTitel()
{
    return QStringLiteral("Text markieren und färben mit [Strg]-Taste  - ") + kProdukt;
}

QString MarkiererTitel()
{
    return QStringLiteral("Textmarkierer - ") + kProdukt;
}

Frage ZuruecksetzenFrage(Farbleiste leiste)
{
    Frage f;
    f.titel = kProdukt;
    f.symbol = Symbol::Frage;
    f.knoepfe = Knoepfe::OKAbbrechen;
    // Only the text bar's question adds the tip line about saving the settings as a file.
    if (leiste == Farbleiste::Text)
        f.zeilen = {QStringLiteral("Alle Farbeinstellungen werden gelöscht."),
                    QStringLiteral("(Tipp: Menü > Einstellungen als Datei speichern)"), QString(),
                    QStringLiteral("Alle Farbschalter zurücksetzen auf Standard-Farben?")};
    else
        f.zeilen = {QStringLiteral("Alle Farbeinstellungen werden gelöscht."), QString(),
                    QStringLiteral("Alle Farbschalter zurücksetzen auf Standard-Farben?")};
    return f;
}

Frage FarbeHilfeFrage()
{
    Frage f;
    f.titel = kProdukt + QStringLiteral(" - Farbe in Textmarkierung");
    f.symbol = Symbol::Frage;
    // The last lines of the text map the answers: Ja opens the list, Nein resets to the standard
    // colours.
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.zeilen = {
        QStringLiteral("Das Fenster kann, wie andere Fenster auch, verschoben werden: Die Maustaste auf dem "
                       "Fenstertitel gedrückt halten und verschieben. Die Fenster-Größe ist veränderbar (unten "
                       "rechts ziehen)"),
        QString(),
        QStringLiteral("Textfarbe ändern:"),
        QStringLiteral("1. Text markieren"),
        QStringLiteral("2. Einen Farbschalter drücken  oder Taste ''Strg'' drücken"),
        QStringLiteral("3. Abbrechen mit Taste ''Esc''"),
        QString(),
        QStringLiteral("Die Farbe des gedrückten Farbschalters wird in die Text-Markierung gefüllt mit der Taste "
                       "''Strg'' (auf der Tastatur unten links)."),
        QStringLiteral("Die Topf-Farbe kann verändert werden über die rechte Maustaste. Im Dialog-Fenster eine "
                       "neue Farbe auswählen."),
        QStringLiteral("Die Farbänderungen und die zuletzt gedrückte Farbe werden als Einstellungen gemerkt."),
        QStringLiteral("Tipp: Das Doppelklicken im Text markiert 1x=Wort, 2x=Absatz."),
        QString(),
        QStringLiteral("Ja = Öffnen-Liste..."),
        QString(),
        QStringLiteral("Nein = zurück setzen  (Standardfarben)"),
    };
    return f;
}

Frage MarkiererHilfeFrage()
{
    Frage f;
    f.titel = kProdukt + QStringLiteral(" - Textmarkierer");
    // This help sets only the symbol and leaves the buttons as Frage has them.
    f.symbol = Symbol::Information;
    f.zeilen = {
        QStringLiteral("Textteile markieren"),
        QString(),
        QStringLiteral("Beim Markieren wird sofort gefärbt oder entfärbt, solange das Mini-Fenster geöffnet bleibt "
                       "mit Ein/Ausschalter."),
        QStringLiteral("Tipp: Kontrast beachten. Eine dunkle Schrift auf hellem Hintergrund bleibt lesbar, ebenso "
                       "umgekehrt eine helle Schrift auf dunklem Hintergrund. Der Textmarkierer (Hintergrund) ist "
                       "kombinierbar mit der Funktion Textfarbe (Vordergrund). 2 Funktionen = 2 Fenster"),
        QStringLiteral("Zur weiteren Textverabeitung das Fenster mit seinen Farbschaltern vorher schließen oder "
                       "Nullschalter aktivieren."),
        QStringLiteral("Nullschalter = übliche Weiterbearbeitung möglich"),
        QStringLiteral("Fenster schließen = Funktion beenden"),
    };
    return f;
}

} // namespace km
