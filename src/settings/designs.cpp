/*
 * Holds the fixed table of the 22 window designs, built once and numbered from 1 in row order,
 * with lookups that fall back to design 1. It also holds the rules that classify a design by
 * number or picture key. The picture key names the generated textures and the button set, and an
 * optional stored colour marks the flat designs.
 */
#include "settings/designs.h"

namespace km {

namespace {

// Red is in the low byte: (89, 133, 222) gives 89 + 34048 + 14548992 = 14583129.
int rgbWert(int rot, int gruen, int blau) { return rot + 256 * gruen + 65536 * blau; }

QList<Design> tabelle()
{
    struct Zeile
    {
        const char *text;
        const char *bild;
        int farbe; // -1 = none
    };
    static const Zeile kZeilen[] = {
        {"Grau Standard                    weiter mit   Strg+F5", "GRAU", -1},
        {"Grau Alu              3D", "GRAU", -1},
        {"Gelb", "GELB", -1},
        {"Rosa", "ROSA", -1},
        {"Blau", "BLAUHELL", -1},
        {"Jeans", "JEANS", -1},
        {"Holzhell", "HOLZHELL", -1},
        {"Holzrahmen", "HOLZRAHMEN", -1},
        {"Tapete Blau", "TAPETEBLAU", -1},
        {"Tapete Ton", "TAPETETON", -1},
        {"Bunt", "BUNT", -1},
        {"Aluminium", "ALUMINIUM", -1},
        {"Anderes Hintergrundbild...", "FHINTERGRUNDBILD", -1},
        {"Rosa                   Flach", "ROSA", 12632319},
        {"Karamell", "KARAMELL", 12640511},
        {"Gelb", "GELB", 12648447},
        {"Grün", "GRUEN", 12648384},
        {"Aquablau", "AQUABLAU", 16777152},
        {"Babyblau", "BABYBLAU", 16761024},
        {"Babyrosa", "BABYROSA", 16761087},
        {"Tagesguckblau", "TAGESGUCKBLAU", rgbWert(89, 133, 222)},
        {"Andere Farbe...", "FANDERE", -1},
    };
    QList<Design> l;
    int n = 0;
    for (const Zeile &z : kZeilen) {
        Design d;
        // Numbers follow row order, so inserting or moving a row renumbers every later design,
        // including those stored by number.
        d.nummer = ++n;
        d.text = QString::fromUtf8(z.text);
        d.bild = QString::fromLatin1(z.bild);
        // A negative colour leaves d.farbe unset, which marks the design as using no fixed colour.
        if (z.farbe >= 0)
            d.farbe = z.farbe;
        l << d;
    }
    return l;
}

} // namespace

const QList<Design> &Designs()
{
    static const QList<Design> t = tabelle();
    return t;
}

const Design &DesignNr(int nummer)
{
    const QList<Design> &t = Designs();
    // Numbers outside 1..22, such as 0 or 23, give the first design.
    return nummer >= 1 && nummer <= t.size() ? t.at(nummer - 1) : t.first();
}

int NaechstesDesign(int nummer)
{
    const int n = nummer + 1;
    // Cycles through the table: 22 gives 1, and so does any number below 0.
    return n >= 1 && n <= int(Designs().size()) ? n : 1;
}

bool IstBilddesign(int nummer)
{
    // Rows 2 to 13 are the picture designs. Row 1 shares the key GRAU but is planned flat.
    return nummer >= 2 && nummer <= 13;
}

bool DesignOhneKnoepfe(const QString &bild)
{
    return bild == QLatin1String("ALUMINIUM") || bild == QLatin1String("BLAUHELL") || bild == QLatin1String("FHINTERGRUNDBILD");
}

QString DesignKnopfschluessel(const QString &bild)
{
    // GRAU and ROSA use the grey buttons, HOLZRAHMEN its own, and every other key the yellow ones.
    if (bild == QLatin1String("GRAU") || bild == QLatin1String("ROSA"))
        return QStringLiteral("GRAU");
    if (bild == QLatin1String("HOLZRAHMEN"))
        return bild;
    return QStringLiteral("GELB");
}

} // namespace km
