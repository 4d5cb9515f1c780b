/*
 * Maps the 34 slide-show effect numbers to picker texts, to the page-exit meta line and to a CSS
 * entry animation. DiaEffektStil first asks DiaEffektDauer for the length, where zero ends it for
 * 28 and up. It then replaces the random effects 23 and 27 by the caller's draw and takes the
 * start and end state from bewegung. Clip and fade effects animate the property itself between two
 * values. Mask effects keep a fixed mask image and animate the registered percentage --p from 0%;
 * 24, 25 and 26 fall through to an opacity fade.
 */
#include "album/diaeffekte.h"

namespace km {

namespace {

// Indexed by effect number, and each text ends with that number; the array is sized by
// kDiaEffekte, so its range matches gueltig.
const char *const kTexte[kDiaEffekte] = {
    "Box-Effekt von außen nach innen 0  (System)",
    "Box-Effekt von innen nach außen 1",
    "Kreis-Effekt von außen nach innen 2",
    "Kreis-Effekt von innen nach außen 3",
    "Aufroll-Effekt von unten nach oben 4",
    "Aufroll-Effekt von oben nach unten 5",
    "Aufroll-Effekt von links nach rechts 6",
    "Aufroll-Effekt von rechts nach links 7",
    "Streifen-Effekt von links nach rechts 8",
    "Streifen-Effekt von oben nach unten 9",
    "Rechteck-Effekt von links nach rechts 10",
    "Rechteck-Effekt von oben nach unten 11",
    "Zerbröselungs - Effekt in alle Richtungen 12",
    "Aufroll - Effekt beidseitig von außen nach innen 13",
    "Aufroll - Effekt beidseitig von innen nach außen 14",
    "Zuklapp - Effekt von oben und unten 15",
    "Aufklapp - Effekt nach oben und unten 16",
    "Aufroll - Effekt von rechts oben nach links unten 17",
    "Aufroll - Effekt von rechts unten nach links oben 18",
    "Aufroll - Effekt von links oben nach rechts unten 19",
    "Aufroll - Effekt von links unten nach rechts oben 20",
    "Jalousie - Effekt waagerecht 21",
    "Jalousie - Effekt senkrecht 22",
    "Zufalls - Effekt aus Effekte 0 bis 22, 23",
    "Einblenden-Effekt sanft 24",
    "Seitenverhältnis schmaler 25",
    "Seitenverhältnis schmäler 26",
    "Seitenverhältnis mit Zufallseffekten 27",
    "> Ohne Effekt 28 - - - - - - - - - - - - - - - - - - - - - - - -",
    "> Zoom-Bewegungen 29  (intern programmiert)",
    "> Einblenden-Effekt sanft 30 (intern programmiert) (Standard)",
    "> Einblenden Zufallseffekte 31 (intern programmiert)",
    "> Einblenden, nur Bilder (*.JPG;*.BMP) 32 (intern programmiert)",
    "> Einblenden-Effekt schwarz 33 (intern programmiert)",
};

bool gueltig(int effekt)
{
    // The one bounds check shared by the text lookup and DiaEffektLesen.
    return effekt >= 0 && effekt < kDiaEffekte;
}

// The registered custom property the mask effects animate (a percentage,
// so that it can move inside gradients).
const QString kEigenschaft = QStringLiteral("@property --p { syntax: '<percentage>'; inherits: false; initial-value: 0%; }");

// Clip and mask effects: what the picture starts and ends with.
struct Bewegung
{
    // This field decides the branch in DiaEffektStil: only the mask value switches to the --p
    // animation.
    QString eigenschaft; // "clip-path", "-webkit-mask-image" (then --p moves) or "opacity"
    // von and bis are only read for clip and opacity effects and stay empty for mask effects.
    QString von;
    QString bis;
    // Only appended for mask effects, where it carries the mask image that references var(--p).
    QString zusatz;      // further fixed rules of the picture
};

// The start and end state of effects 0..22; any other number, including 24..26, gets the opacity
// fade.
Bewegung bewegung(int effekt)
{
    // Even-odd polygon of the outer rectangle plus an inner path: with the inner path equal to the
    // outer one nothing shows, and shrinking it to the centre point reveals the whole picture.
    const QString poly = QStringLiteral("polygon(evenodd, 0 0, 100% 0, 100% 100%, 0 100%, 0 0, %1)");
    // Stripes repeat every 10%, and the opaque part of each grows with --p, which is why effects 8
    // and 9 stop at 10%.
    const QString streifen = QStringLiteral("repeating-linear-gradient(%1, #000 0 var(--p), transparent var(--p) 10%)");
    // Opaque bands grow from both edges and meet in the middle at --p 50%, so effects 13 and 15
    // stop there.
    const QString beidseitig = QStringLiteral(
        "linear-gradient(%1, #000 var(--p), transparent var(--p), transparent calc(100% - var(--p)), #000 calc(100% - var(--p)))");
    const QString diagonal = QStringLiteral("linear-gradient(%1, #000 var(--p), transparent var(--p))");
    const QString clip = QStringLiteral("clip-path");
    const QString mask = QStringLiteral("-webkit-mask-image");
    switch (effekt) {
    case 0: // a frame that closes towards the centre
        return {clip, poly.arg(QStringLiteral("0 0, 0 100%, 100% 100%, 100% 0, 0 0")),
                poly.arg(QStringLiteral("50% 50%, 50% 50%, 50% 50%, 50% 50%, 50% 50%")), {}};
    case 1:
        return {clip, QStringLiteral("inset(50%)"), QStringLiteral("inset(0)"), {}};
    case 2:
        return {mask, {}, {}, QStringLiteral("-webkit-mask-image: radial-gradient(circle farthest-corner, transparent calc(100% - var(--p)), #000 calc(100% - var(--p)));")};
    case 3:
        // A circle percentage refers to the diagonal divided by √2, and the corners lie at about
        // 70.7% of that, so 71% uncovers the whole picture.
        return {clip, QStringLiteral("circle(0% at 50% 50%)"), QStringLiteral("circle(71% at 50% 50%)"), {}};
    case 4:
        return {clip, QStringLiteral("inset(100% 0 0 0)"), QStringLiteral("inset(0)"), {}};
    case 5:
        return {clip, QStringLiteral("inset(0 0 100% 0)"), QStringLiteral("inset(0)"), {}};
    case 6:
        return {clip, QStringLiteral("inset(0 100% 0 0)"), QStringLiteral("inset(0)"), {}};
    case 7:
        return {clip, QStringLiteral("inset(0 0 0 100%)"), QStringLiteral("inset(0)"), {}};
    case 8:
        return {mask, {}, {}, QStringLiteral("-webkit-mask-image: ") + streifen.arg(QStringLiteral("to right")) + QLatin1Char(';')};
    case 9:
        return {mask, {}, {}, QStringLiteral("-webkit-mask-image: ") + streifen.arg(QStringLiteral("to bottom")) + QLatin1Char(';')};
    case 10:
    case 11:
        // A 12.5% mask size tiles the picture 8 × 8, and each cell fills left to right (10) or top
        // to bottom (11).
        return {mask, {}, {},
                QStringLiteral("-webkit-mask-image: linear-gradient(%1, #000 var(--p), transparent var(--p)); "
                               "-webkit-mask-size: 12.5% 12.5%;")
                    .arg(effekt == 10 ? QStringLiteral("to right") : QStringLiteral("to bottom"))};
    case 12: // fine dots that grow until they touch
        return {mask, {}, {},
                QStringLiteral("-webkit-mask-image: radial-gradient(circle farthest-corner, #000 var(--p), transparent var(--p)); "
                               "-webkit-mask-size: 10px 10px;")};
    case 13:
        return {mask, {}, {}, QStringLiteral("-webkit-mask-image: ") + beidseitig.arg(QStringLiteral("to right")) + QLatin1Char(';')};
    case 14:
        return {clip, QStringLiteral("inset(0 50%)"), QStringLiteral("inset(0)"), {}};
    case 15:
        return {mask, {}, {}, QStringLiteral("-webkit-mask-image: ") + beidseitig.arg(QStringLiteral("to bottom")) + QLatin1Char(';')};
    case 16:
        return {clip, QStringLiteral("inset(50% 0)"), QStringLiteral("inset(0)"), {}};
    case 17:
        return {mask, {}, {}, QStringLiteral("-webkit-mask-image: ") + diagonal.arg(QStringLiteral("to bottom left")) + QLatin1Char(';')};
    case 18:
        return {mask, {}, {}, QStringLiteral("-webkit-mask-image: ") + diagonal.arg(QStringLiteral("to top left")) + QLatin1Char(';')};
    case 19:
        return {mask, {}, {}, QStringLiteral("-webkit-mask-image: ") + diagonal.arg(QStringLiteral("to bottom right")) + QLatin1Char(';')};
    case 20:
        return {mask, {}, {}, QStringLiteral("-webkit-mask-image: ") + diagonal.arg(QStringLiteral("to top right")) + QLatin1Char(';')};
    case 21:
    // The opaque width is 0.07 × --p in both patterns; at --p 100% each bar is 7% wide, which
    // fills both the 5% and the 7% period.
    case 22: { // bars of two periods: an uneven pattern that fills up
        const QString r = effekt == 21 ? QStringLiteral("to bottom") : QStringLiteral("to right");
        return {mask, {}, {},
                QStringLiteral("-webkit-mask-image: repeating-linear-gradient(%1, #000 0 calc(var(--p) * 0.07), transparent calc(var(--p) * 0.07) 5%), "
                               "repeating-linear-gradient(%1, #000 0 calc(var(--p) * 0.07), transparent calc(var(--p) * 0.07) 7%);")
                    .arg(r)};
    }
    default: // the soft fades
        return {QStringLiteral("opacity"), QStringLiteral("0"), QStringLiteral("1"), {}};
    }
}

} // namespace

QString DiaEffektText(int effekt)
{
    // Numbers outside 0..33 give an empty text.
    return gueltig(effekt) ? QString::fromUtf8(kTexte[effekt]) : QString();
}

QString DiaEffektZeile(int effekt)
{
    // For example 7 gives "07. " plus its text; the width of 2 is a minimum, so 100 stays "100. "
    // with an empty description.
    return QStringLiteral("%1. ").arg(effekt, 2, 10, QLatin1Char('0')) + DiaEffektText(effekt);
}

bool DiaEffektFett(int effekt)
{
    return effekt == 23 || effekt == 24 || effekt == 27 || effekt == 29 || effekt == 30 || effekt == 31;
}

bool DiaEigenerUebergang(int effekt)
{
    // There is no upper bound: every number from 29 up counts, out-of-range ones included.
    return effekt >= kDiaEigenerUebergang;
}

int DiaEffektLesen(const QString &gespeichert)
{
    bool ok = false;
    const int n = gespeichert.trimmed().toInt(&ok);
    // For example " 12 " reads as 12, while "34", "-1" or "abc" read as 33.
    return ok && gueltig(n) ? n : kDiaEffektVorgabe;
}

QString DiaSeitenausgangZeile(int effekt)
{
    const QString q = QStringLiteral("\"");
    const QString anfang = QStringLiteral("<meta http-equiv=Page-Exit content=") + q;
    // 0..23 pass directly as the RevealTrans transition number with a duration of 1.
    if (effekt >= 0 && effekt <= 23)
        return anfang + QStringLiteral("RevealTrans (Duration=1,Transition=") + QString::number(effekt) + QStringLiteral(")") + q + QStringLiteral(" >");
    if (effekt == 25)
        return anfang + QStringLiteral("blendTrans (Duration=1,Transition=12)") + q + QStringLiteral("> ");
    // 24 and 26 write blendTrans and 27 RevealTrans, all with transition 23 and a duration of 2,
    // the same two seconds that DiaEffektDauer gives them.
    if (effekt == 24 || effekt == 26 || effekt == 27)
        return anfang + (effekt == 27 ? QStringLiteral("RevealTrans") : QStringLiteral("blendTrans"))
               + QStringLiteral(" (Duration=2,Transition=23)") + q + QStringLiteral("> ");
    // Negative numbers and 28 up write no line.
    return QString();
}

int DiaEffektDauer(int effekt)
{
    // Zero means no animation to DiaEffektStil; this covers negatives and everything from 28 on.
    if (effekt < 0 || effekt >= kDiaOhneEffekt)
        return 0;
    return effekt == 24 || effekt == 26 || effekt == 27 ? 2 : 1;
}

QStringList DiaEffektStil(int effekt, int zufall)
{
    const int dauer = DiaEffektDauer(effekt);
    if (dauer == 0)
        return {};
    int art = effekt;
    if (effekt == kDiaZufallsEffekt || effekt == 27)
        art = zufall >= 0 && zufall <= 22 ? zufall : 0;
    const Bewegung b = bewegung(art);
    QStringList z;
    z << QStringLiteral("<style type=text/css>");
    // The "both" fill mode holds the first keyframe before the start and the last one after the
    // end, so the picture does not show unmasked around the animation.
    QString bild = QStringLiteral("a img { animation: diaeffekt %1s ease-in-out both;").arg(dauer);
    QString von, bis;
    // The @property rule registers --p as a percentage; without it a custom property is not
    // interpolated and would jump from start to end.
    if (b.eigenschaft == QLatin1String("-webkit-mask-image")) {
        z << kEigenschaft;
        bild += QLatin1Char(' ') + b.zusatz;
        von = QStringLiteral("--p: 0%;");
        bis = QStringLiteral("--p: 100%;");
        // The stripes repeat every 10%, so reaching 10% already covers the picture.
        if (art == 8 || art == 9)
            bis = QStringLiteral("--p: 10%;");
        // The bands from both edges each need only half the way.
        if (art == 13 || art == 15)
            bis = QStringLiteral("--p: 50%;");
    } else {
        // For example effect 1 animates from "clip-path: inset(50%);" to "clip-path: inset(0);".
        von = b.eigenschaft + QStringLiteral(": ") + b.von + QLatin1Char(';');
        bis = b.eigenschaft + QStringLiteral(": ") + b.bis + QLatin1Char(';');
    }
    bild += QStringLiteral(" }");
    z << bild << QStringLiteral("@keyframes diaeffekt { from { ") + von + QStringLiteral(" } to { ") + bis + QStringLiteral(" } }")
      << QStringLiteral("</style>");
    return z;
}

} // namespace km
