/*
 * Turns the colour table and the settings store into the colour names window's state: a square
 * grid of numbered cells, a filter test per cell and the four-field converter. Table colours fill
 * the first cells and user slots the rest, each slot stored under the section name plus its
 * number. Each converter path reads its field as one colour number, builds every field from it via
 * felderAus, then puts the typed field back as entered.
 */
#include "accessories/farbennamen.h"

#include "accessories/farbtabelle.h"
#include "settings/settingsstore.h"

#include <QtMath>

namespace km {

namespace {

QString schluessel(int nummer)
{
    return FarbenNamenAbschnitt() + QString::number(nummer);
}

Farbfelder felderAus(qint64 wert)
{
    Farbfelder f;
    f.name = TabellennameVon(wert);
    f.code = WertZuCode(wert);
    f.wert = QString::number(wert);
    f.rgb = WertZuRgb(wert);
    return f;
}

} // namespace

QString FarbenNamenAbschnitt()
{
    return QStringLiteral("Recent_FarbenNamen");
}

int FarbgitterSeite()
{
    // With 145 table rows: sqrt gives about 12.04, rounded 12, plus one makes 13, so the grid has
    // 169 cells.
    return qRound(qSqrt(qreal(Farbtabelle().size()))) + 1;
}

QList<Farbzelle> Farbzellen(const SettingsStore &store)
{
    QList<Farbzelle> zellen;
    int nummer = 0;
    for (const Farbzeile &z : Farbtabelle()) {
        Farbzelle c;
        c.nummer = ++nummer;
        c.wert = z.wert;
        c.name = z.name;
        c.code = z.code;
        zellen << c;
    }
    // Every cell past the table up to side squared is a user slot; a slot never written reads as
    // kNutzerplatzVorgabe, and FarbwertAufloesen maps a stored number outside 0..0xffffff to a
    // palette colour.
    const int alle = FarbgitterSeite() * FarbgitterSeite();
    while (nummer < alle) {
        Farbzelle c;
        c.nummer = ++nummer;
        c.nutzer = true;
        c.name = QStringLiteral("Farbtopf > re. Maustaste");
        c.wert = FarbwertAufloesen(store.readNumber(FarbenNamenAbschnitt(), schluessel(nummer), kNutzerplatzVorgabe));
        c.code = WertZuCode(c.wert);
        zellen << c;
    }
    return zellen;
}

bool NutzerplatzSpeichern(SettingsStore &store, int nummer, qint64 wert)
{
    // These bounds match the slot numbers Farbzellen hands out only while the grid is 13 by 13;
    // other numbers are refused without a write.
    if (nummer < kErsterNutzerplatz || nummer > kLetzterNutzerplatz)
        return false;
    return store.write(FarbenNamenAbschnitt(), schluessel(nummer), QString::number(wert));
}

qint64 GewaehlteFarbe(const SettingsStore &store, qint64 vorgabe)
{
    // The section name doubles as the key, beside the numbered slot keys.
    return store.readNumber(FarbenNamenAbschnitt(), FarbenNamenAbschnitt(), vorgabe);
}

bool GewaehlteFarbeSpeichern(SettingsStore &store, qint64 wert)
{
    return store.write(FarbenNamenAbschnitt(), FarbenNamenAbschnitt(), QString::number(wert));
}

bool FarbzelleSichtbar(const Farbzelle &zelle, Farbfilter feld, const QString &text)
{
    switch (feld) {
    case Farbfilter::Name:
        return zelle.name.contains(text, Qt::CaseInsensitive);
    case Farbfilter::Code: {
        QString t = text;
        t.remove(QLatin1Char('#'));
        return zelle.code.contains(t, Qt::CaseInsensitive);
    }
    case Farbfilter::Wert:
        // Only this branch trims the text; an empty text is contained in any string, so every cell
        // passes.
        return QString::number(zelle.wert).contains(text.trimmed());
    }
    return true;
}

Farbfelder FelderAusZelle(const Farbzelle &zelle)
{
    Farbfelder f;
    f.name = zelle.name;
    f.code = zelle.code.toUpper();
    f.wert = QString::number(zelle.wert);
    f.rgb = WertZuRgb(zelle.wert);
    return f;
}

QString TabellennameVon(qint64 wert)
{
    const QString code = WertZuCode(wert);
    // WertZuCode writes upper case and the table lower, hence the case-blind compare; the first
    // row wins, so code #00FFFF names aqua, not cyan.
    for (const Farbzeile &z : Farbtabelle())
        if (z.code.compare(code, Qt::CaseInsensitive) == 0)
            return z.name;
    return QString();
}

Namensfeldstil NamensfeldStil(qint64 wert, const QString &code, const QString &name)
{
    Namensfeldstil s;
    s.hintergrund = wert;
    // Example: white, 16777215, is above the limit and gets black text, but with code #FFFFFF it
    // holds FFFF and ends grey.
    s.schrift = wert <= 11999999 ? Schriftfarbe::Weiss : Schriftfarbe::Schwarz;
    if (code.contains(QLatin1String("0000"), Qt::CaseInsensitive) || code.contains(QLatin1String("ffff"), Qt::CaseInsensitive))
        s.schrift = Schriftfarbe::Grau;
    s.klein = name.contains(QLatin1String("Farbtopf"));
    return s;
}

QString MusterBeschriftung(int nummer)
{
    return QString::number(nummer) + QStringLiteral(" >");
}

Farbfelder AusCodeUmrechnen(const QString &code)
{
    QString t = code.trimmed();
    t.remove(QLatin1Char('#'));
    // Example: '#f0' becomes 'f00000', read as value 240; more than six digits fail CodeLesen and
    // give 0.
    while (t.size() < 6)
        t += QLatin1Char('0');
    const qint64 wert = CodeLesen(QLatin1Char('#') + t).value_or(0);
    Farbfelder f = felderAus(wert);
    f.code = code; // the field the user types in stays as typed
    return f;
}

Farbfelder AusWertUmrechnen(const QString &wert)
{
    const qint64 w = WertLesen(wert).value_or(0);
    Farbfelder f = felderAus(w);
    f.wert = wert;
    return f;
}

Farbfelder AusRgbUmrechnen(const QString &rgb)
{
    Farbfelder f = felderAus(RgbZuWert(rgb));
    f.rgb = rgb;
    return f;
}

QString CodeNormalisieren(const QString &code)
{
    // Example: '#abc' pads to '#abc000', value 49323, shown again as '#ABC000'.
    return WertZuCode(AusCodeUmrechnen(code).wert.toLongLong());
}

} // namespace km
