/*
 * Reads, writes and proposes the paste filter rules kept in the settings store, and builds the
 * texts and small text conversions of the filter dialog. A rule travels as a six-field record
 * (FilterRegel::satz / gespeichert) and is parsed back by FilterRegel::aus. Stored lists live
 * under the keys "Recent01" to "Recent10" of a section. The dialog works on eleven rows, where row
 * 0 is never stored. After saving, the older single settings in the options section are deleted,
 * so rows 7 and 8 only take their values from them until the first save.
 */
#include "texttools/filterregel.h"

#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <algorithm>

namespace km {

namespace {
const QString kOpt = QString::fromLatin1(kOptionen);

// Two-digit, zero-padded key: 3 gives "Recent03", 10 gives "Recent10".
QString schluessel(int zeile)
{
    return QStringLiteral("Recent%1").arg(zeile, 2, 10, QLatin1Char('0'));
}

// "Recent" + two digits 01..10 -> the number, else 0.
int regelNummer(const QString &key)
{
    // Example: "recent07" gives 7, while "Recent00", "Recent11" and "Recent7" give 0.
    if (key.size() != 8 || !key.startsWith(QLatin1String("Recent"), Qt::CaseInsensitive))
        return 0;
    const QChar a = key.at(6), b = key.at(7);
    // QChar::isDigit also accepts non-ASCII digits, so the check for values up to 127 keeps only
    // '0' to '9', for which the subtraction below is the digit's value.
    if (!a.isDigit() || !b.isDigit() || a.unicode() > 127 || b.unicode() > 127)
        return 0;
    const int n = (a.unicode() - '0') * 10 + (b.unicode() - '0');
    return n >= 1 && n <= kFilterRegelnMax ? n : 0;
}
} // namespace

FilterRegel FilterRegel::aus(const QString &gespeichert)
{
    QString satz = gespeichert;
    // Text separators become NUL first, so stored, NUL-separated and mixed records split alike.
    // The trailing separator yields a seventh, empty piece that is never read.
    satz.replace(kNullZeichenText, QString(QChar(0)));
    const QStringList teile = satz.split(QChar(0));
    auto teil = [&](int i) { return i < teile.size() ? teile.at(i) : QString(); };
    FilterRegel r;
    r.anfang = teil(0);
    r.ende = teil(1);
    r.anfangErsetzen = teil(2);
    r.endeErsetzen = teil(3);
    r.code = SettingsStore::leadingNumber(teil(4)) != 0;
    r.ein = SettingsStore::leadingNumber(teil(5)) != 0;
    return r;
}

QString FilterRegel::satz() const
{
    // Example: anfang "<", ende ">", no replacements, code off, ein on gives "<", NUL, ">", NUL,
    // NUL, NUL, "0", NUL, "1", NUL.
    const QChar nul(0);
    QString s;
    for (const QString *f : {&anfang, &ende, &anfangErsetzen, &endeErsetzen}) {
        s += *f;
        s += nul;
    }
    s += code ? u'1' : u'0';
    s += nul;
    s += ein ? u'1' : u'0';
    s += nul;
    return s;
}

QString FilterRegel::gespeichert() const
{
    return satz().replace(QChar(0), kNullZeichenText);
}

bool FilterRegel::istLeer(const QString &satz)
{
    // A switched-on rule leaves its "1" behind, so it never counts as empty.
    QString rest = satz;
    rest.replace(kNullZeichenText, QString());
    rest.remove(QChar(0));
    rest.remove(u'0');
    return rest.isEmpty();
}

QString filterSektion(int liste)
{
    // Any number other than 2 selects list 1.
    return liste == 2 ? QStringLiteral("Recent_EinfuegenFilter2") : QStringLiteral("Recent_EinfuegenFilter1");
}

QList<FilterRegel> filterListeLesen(const SettingsStore &store, const QString &sektion)
{
    // Indexed by rule number (slot 0 unused), so the result follows the numbers, not the order the
    // store lists its keys. Of two keys differing only in letter case, the one listed later wins.
    QString werte[kFilterRegelnMax + 1];
    for (const auto &paar : store.list(sektion)) {
        const int n = regelNummer(paar.first);
        if (n > 0)
            werte[n] = paar.second;
    }
    QList<FilterRegel> regeln;
    for (int n = 1; n <= kFilterRegelnMax; ++n)
        if (!werte[n].isEmpty())
            regeln.append(FilterRegel::aus(werte[n]));
    return regeln;
}

FilterRegel filterAusKommaText(const QString &text, bool code)
{
    // Fields past the fourth are ignored; missing ones stay empty. Example: "<,>,[...,]" gives
    // anfang "<", ende ">", anfangErsetzen "[..." and endeErsetzen "]".
    const QStringList teile = text.split(u',');
    auto teil = [&](int i) { return i < teile.size() ? teile.at(i) : QString(); };
    FilterRegel r;
    r.anfang = teil(0);
    r.ende = teil(1);
    r.anfangErsetzen = teil(2);
    r.endeErsetzen = teil(3);
    r.code = code;
    r.ein = false;
    return r;
}

FilterRegel filter3Lesen(const SettingsStore &store)
{
    // Whatever the setting holds, the rule is forced to code mode and switched on.
    FilterRegel r = filterAusKommaText(optionLesen(store, QStringLiteral("EinfügenFilter3")), true);
    r.ein = true;
    return r;
}

FilterRegel filterVorschlag(const SettingsStore &store, int zeile)
{
    // Row 0 and any number outside 1 to 8 give the empty, switched-off rule.
    switch (zeile) {
    case 1:
        return filterAusKommaText(QStringLiteral("<,>,[...,]"), false);
    case 2:
        return filterAusKommaText(QStringLiteral("<,>,,"), false);
    case 3:
        return filterAusKommaText(QStringLiteral("\\cell\\row,\\row\\cell,,"), true);
    case 4:
        return filterAusKommaText(QStringLiteral("{\\pict,},,"), true);
    case 5:
        return filterAusKommaText(QStringLiteral("{\\pict\\wmetafile,},,"), true);
    case 6:
        return filterAusKommaText(QStringLiteral("'),.html,,"), false);
    case 7:
        return filterAusKommaText(store.read(kOpt, QStringLiteral("EinfügenFilter")), false);
    case 8:
        return filterAusKommaText(store.read(kOpt, QStringLiteral("EinfügenFilter2")), false);
    default:
        return FilterRegel{};
    }
}

QList<FilterRegel> filterVorschlaegeLaden(const SettingsStore &store)
{
    QList<FilterRegel> zeilen;
    // The list index equals the row number.
    for (int i = 0; i <= kFilterRegelnMax; ++i)
        zeilen.append(filterVorschlag(store, i));
    return zeilen;
}

QList<FilterRegel> filterZeilenLaden(const SettingsStore &store, const QString &sektion)
{
    QList<FilterRegel> zeilen;
    for (int i = 0; i <= kFilterRegelnMax; ++i) {
        // Row 0 reads nothing, so it always becomes the empty proposal. istLeer strips the text
        // separator itself, so it can test the stored form directly.
        const QString wert = i == 0 ? QString() : store.read(sektion, schluessel(i));
        zeilen.append(FilterRegel::istLeer(wert) ? filterVorschlag(store, i) : FilterRegel::aus(wert));
    }
    return zeilen;
}

bool filterZeilenSpeichern(SettingsStore &store, const QString &sektion, const QList<FilterRegel> &zeilen)
{
    bool ok = true;
    for (int i = 0; i <= kFilterRegelnMax; ++i) {
        // Row 0 and rows past the end of the list are treated as empty, which deletes their keys.
        const FilterRegel r = i > 0 && i < zeilen.size() ? zeilen.at(i) : FilterRegel{};
        if (r.istLeer()) {
            if (store.contains(sektion, schluessel(i)))
                ok = store.removeKey(sektion, schluessel(i)) && ok;
        } else {
            ok = store.write(sektion, schluessel(i), r.gespeichert()) && ok;
        }
    }
    // These removals do not affect the returned result.
    store.removeKey(kOpt, QStringLiteral("EinfügenFilter"));
    store.removeKey(kOpt, QStringLiteral("EinfügenFilter2"));
    return ok;
}


QString filterDialogTitel(const QString &sektion)
{
    // Compared without letter case, so "recent_einfuegenfilter2" also gets the list 2 title.
    return sektion.compare(filterSektion(2), Qt::CaseInsensitive) == 0
               ? QStringLiteral("Einstellungen Filterliste2:")
               : QStringLiteral("Einstellungen Filterliste1:");
}

QStringList filterBeispielZeilen()
{
    const QString abstand(5, u' ');
    return {QStringLiteral("Beispiel-Filter:"),
            QStringLiteral("\"<\"") + abstand + QStringLiteral("\">\"") + abstand + QStringLiteral("\"x\"") + abstand
                + QStringLiteral("\"y\""),
            QStringLiteral("Von ''Anfang'' bis ''Ende'' entfernen:"),
            QStringLiteral("Dies ist ein <Beispiel> Text."),
            QStringLiteral("Dies ist ein xy Text."),
            QStringLiteral("Wenn ein Feld leer ist (''Anfang'' oder ''Ende''), werden nur die Zeichen ersetzt.")};
}

QStringList filterNeuEinlesenZeilen()
{
    return {QStringLiteral("Ja = gespeicherte Werte neu einlesen"), QString(),
            QStringLiteral("Nein = Standard-Werte einlesen")};
}

QString absatzzeichenUmschalten(const QString &text)
{
    const QChar absatz(0x00B6);
    QString s = text;
    // CR LF is replaced first so it becomes one paragraph sign, not two. Example: "a\r\nb\nc"
    // gives "a¶b¶c", and "a¶b" turns back into "a\r\nb".
    if (s.contains(u'\n') || s.contains(u'\r')) {
        s.replace(QLatin1String("\r\n"), QString(absatz));
        s.replace(u'\n', absatz);
        s.replace(u'\r', absatz);
    } else {
        s.replace(absatz, QLatin1String("\r\n"));
    }
    return s;
}

QString editorZeilenenden(const QString &text)
{
    QString s = text;
    // Everything is reduced to LF first so an existing CR LF is not doubled. Example: "a\r\nb\rc"
    // gives "a\r\nb\r\nc".
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(u'\r', u'\n');
    s.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return s;
}

QString quelltextSuchwort(const QString &text, int auswahlStart, int auswahlEnde)
{
    // Both ends are clamped to the text and may come in either order.
    const int a = qBound(0, std::min(auswahlStart, auswahlEnde), int(text.size()));
    const int e = qBound(0, std::max(auswahlStart, auswahlEnde), int(text.size()));
    if (e - a >= 3)
        return text.mid(a, e - a);
    // Example: in "abcdef" with the caret at 4, this gives "bcd"; with the caret at 2 it gives
    // "ab".
    const int von = std::max(0, e - 3);
    return text.mid(von, e - von);
}

} // namespace km
