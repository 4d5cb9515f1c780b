/*
 * Turns a design number and the stored settings into a DesignPlan, and a plan into a palette. Flat
 * designs yield a colour. Picture designs yield generated or user-chosen background and line
 * images plus the button settings. The file manager and folder search either follow the main
 * design or get a fixed aluminium plan. The file dialog and the refusal message for oversized
 * background pictures are built here too.
 */
#include "settings/designplan.h"

#include "settings/designbilder.h"
#include "settings/designs.h"
#include "settings/optionen.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QPixmap>

namespace km {

QColor DesignFarbe(long long wert)
{
    // Negative values and those above 24 bits fall back to the desktop's button colour.
    if (wert < 0 || wert > 0xFFFFFF)
        return QGuiApplication::palette().color(QPalette::Button);
    // Red is in the low byte. Example: 12632319 = 0xC0C0FF gives red 255, green 192, blue 192.
    return QColor(int(wert & 0xFF), int((wert >> 8) & 0xFF), int((wert >> 16) & 0xFF));
}

DesignPlan DesignPlanen(int nummer, const SettingsStore &store)
{
    const Design &d = DesignNr(nummer);
    DesignPlan p;
    // DesignNr falls back to design 1 for numbers outside the table, so p.nummer is the design
    // actually used.
    p.nummer = d.nummer;
    p.bild = IstBilddesign(d.nummer);
    if (!p.bild) {
        if (d.farbe)
            p.farbe = DesignFarbe(*d.farbe);
        else if (d.bild == QLatin1String("FANDERE"))
            p.farbe = DesignFarbe(optionZahl(store, QStringLiteral("FarbeAndere")));
        else
            p.farbe = QGuiApplication::palette().color(QPalette::Window); // design 1: the menu-bar colour
        return p;
    }
    if (d.bild == QLatin1String("FHINTERGRUNDBILD")) {
        const QString pfad = optionLesen(store, QStringLiteral("FHINTERGRUNDBILD"));
        const QFileInfo info(pfad);
        // A file over the limit gives only an error entry and no picture. An empty path gives
        // neither, so the background stays null.
        if (!pfad.isEmpty() && info.size() > kHintergrundbildHoechstGroesse)
            p.fehler = QStringLiteral("..... = Design-Auswahl, Hintergrundbild, Bilddatei zu groß.") + pfad;
        else if (!pfad.isEmpty())
            p.hintergrund = QImage(pfad);
    } else {
        // Both names go through the cache, so repeated planning reuses the same images.
        p.hintergrund = DesignBild(d.bild + QStringLiteral("HINTERGRUND"));
        p.linie = DesignBild(d.bild + QStringLiteral("LINIE"));
    }
    // ALUMINIUM, BLAUHELL and the user's own picture show no picture buttons.
    p.knoepfe = !DesignOhneKnoepfe(d.bild);
    if (p.knoepfe)
        p.knopfschluessel = DesignKnopfschluessel(d.bild);
    return p;
}

QPalette DesignPalette(const DesignPlan &p, QPalette pal)
{
    // Design 1 ignores the given palette and returns Qt's default one.
    if (p.nummer == 1)
        return QPalette();
    if (!p.bild) {
        pal.setColor(QPalette::Window, p.farbe);
        pal.setColor(QPalette::Button, p.farbe);
        return pal;
    }
    const QPalette standard;
    // Without a picture only the window brush returns to the default; the other roles of the base
    // palette stay as they are.
    if (p.hintergrund.isNull()) {
        pal.setBrush(QPalette::Window, standard.brush(QPalette::Window));
        return pal;
    }
    // The texture fills the backdrops; the styles shade their frames, tabs
    // and bars from the brush's colour: the picture's mean colour.
    const QColor mittel = p.hintergrund.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    pal.setBrush(QPalette::Window, QBrush(mittel, QPixmap::fromImage(p.hintergrund)));
    pal.setColor(QPalette::Button, mittel);
    // On dark pictures, with lightness below 110, text turns white; otherwise it stays black.
    const QColor schrift = mittel.lightness() < 110 ? QColor(Qt::white) : QColor(Qt::black);
    pal.setColor(QPalette::WindowText, schrift);
    pal.setColor(QPalette::ButtonText, schrift);
    return pal;
}

DesignPlan ZweitfensterPlan(const SettingsStore &store)
{
    if (optionZahl(store, QStringLiteral("DesignDIRizadeduEinAus")) == 1)
        return DesignPlanen(int(optionZahl(store, QStringLiteral("Design"))), store);
    DesignPlan p;
    // Number 0 is a picture plan with the aluminium tile only: no line, no buttons.
    p.nummer = 0;
    p.bild = true;
    p.hintergrund = DesignBild(QStringLiteral("ALUMINIUMHINTERGRUND"));
    return p;
}

DateiFrage HintergrundbildFrage(const QString &gespeichert)
{
    DateiFrage f;
    f.titel = QStringLiteral("Ein Hintergrundbild auswählen...");
    f.ordner = gespeichert;
    f.filter = {QStringLiteral("Hintergrund-Bild (*.bmp *.jpg)"), QStringLiteral("Alle Dateien (*)")};
    f.filterIndex = 0;
    return f;
}

std::optional<Frage> HintergrundbildAblehnung(const QString &pfad, long long groesse)
{
    // A size exactly at the limit is still accepted.
    if (groesse <= kHintergrundbildHoechstGroesse)
        return std::nullopt;
    Frage f;
    f.titel = QStringLiteral("Kritzmappe3 - Hintergrund-Bild");
    // Integer division by 1000 with German digit grouping, e.g. 2500000 bytes gives "2.500".
    const QString kb = QLocale(QLocale::German).toString(groesse / 1000);
    f.zeilen = {pfad + QStringLiteral(" = ") + kb + QStringLiteral(" KB"), QString(),
                QStringLiteral("Hinweis: Die Datei ist zu groß."),
                QStringLiteral("Tipp: Das Bild vorher in einem Bildbearbeitungsprogramm komprimieren (*.jpg) < 2 MB")};
    f.knoepfe = Knoepfe::OK;
    f.symbol = Symbol::Information;
    return f;
}

} // namespace km
