#pragma once

// The save indicator and the labels of the lower button bar and status bar:
// texts, pictures and the information boxes behind them.

#include "documents/dateisystem.h"
#include "base/dialoge.h"

#include <QList>
#include <QRgb>
#include <QString>

namespace km {

class SettingsStore;

// What LED_EinAus shows.
struct LedAnzeige
{
    QString lampe;              // "" (green), "ROT" or "FRAGE"
    QString panelBild;          // "ICONLEDGRUEN", "ICONLEDROT", "ICONLEDFRAGE"
    bool veraendertOptik = false;
    bool led1Sichtbar = false;  // LED1 "Inhalt unverändert"
    bool led1bSichtbar = false; // LED1B "Inhalt verändert"
    bool led1bFrage = false;    // LED1B shows the question picture
    QRgb adresszeileText = qRgb(0, 0, 0);
    QString fensterIcon;        // "formicon-" or "formicon_"
};
// state: 0..3; buchVorhanden: DateiVorhanden(Buch); leiste: the lower button
// bar is shown; textknopfModus: its tag is 0 (text-button mode).
LedAnzeige LedEinAus(int zustand, bool buchVorhanden, bool leiste, bool textknopfModus);
// "Grau", "Rot", "Gelb", "Gruen" or a number.
int LedZustandAusText(const QString &text);
// SVG picture of a lamp name ("ICONLEDGRUEN" ...), drawn by us.
QByteArray LampenSvg(const QString &name);

// Save label: "Gespeichert: " + day + " um " + hh:nn + " Uhr   " + size,
// with the "Auslagern" hint for files above grossMax bytes.
QString SpeicherLabelText(const DateiInfo &info, const QDateTime &jetzt, qint64 grossMax = 70000000);
inline constexpr const char *kSpeicherLabelTooltip = "Datei-Info / Info kopieren";
// Last-saved label: "Zuletzt vor ..." from the file's modification time.
QString ZuletztLabelText(const DateiInfo &info, const QDateTime &jetzt);
inline constexpr QRgb kZuletztFarbe = 0xff008000; // green 32768

// Character count label: length formatted "#,###0" + " Zeichen".
QString ZeichenLabel(qint64 laenge);
// The information box of the character count label for the shown text.
Frage ZeichenInfo(const QString &text);

// The save question (Text1verändert): Ja saves, Nein goes on, Abbrechen stops.
Frage SpeicherFrage(const QString &buch);
// Information boxes of the lamps and of the last-saved label.
Frage LedInfo();
Frage ZuletztInfo(const QString &caption, const QString &tooltip);
// Save label, left button, no file yet.
Frage SpeicherLabelKeineDatei();
// Save label, other buttons: the info text and the question to copy it.
QString SpeicherLabelInfoText(const QString &pfad, const QString &caption, qint64 laenge);
Frage SpeicherLabelKopierFrage(const QString &infoText);

// The five status-bar panels.
struct StatusPanel
{
    QString key;
    QString text;
    QString tooltip;
};
QList<StatusPanel> StatusPanels();
// Clicks: panel 1 (folder of the document), panel 3 (control panel),
// panel 1 on the web page when the internet options fail.
Frage Panel1Frage(const QString &ordner);
Frage Panel3Frage();
Frage InternetoptionenFehler();
// Panel 5 while the web page is not shown: "Umschalten zur Web-Seite?"
// (title product + " - Update-Info", Ja/Nein/Abbrechen, Abbrechen default):
// Ja switches to the web page, Nein stays, Abbrechen stops.
Frage UpdateSeiteFrage();
// After that question, while the program has no update check yet: an
// information box instead of the check (the indicator is refreshed).
Frage UpdatePruefungFehlt(const QString &version);

// Update indicator (Update_LED) from the settings.
struct UpdateAnzeige
{
    QString bild;      // "ICONHAKEN" or "ICONFRAGEGELB"
    QString text;      // "Version", "Update", "Neue Version"
    QString tooltip;
    QString sperrBild; // difference 0: "ICONHAKEN" or "ICONSCHLOSS", else ""
};
UpdateAnzeige UpdateLed(const SettingsStore &einstellungen);

} // namespace km
