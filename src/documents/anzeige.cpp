/*
 * Builds what the document's save lamp, lower button bar and status bar show, as plain values that
 * the caller applies. LedEinAus turns a lamp state into visibility flags and a picture key such as
 * "ICONLEDROT", and UpdateLed turns stored settings into keys such as "ICONHAKEN". LampenSvg draws
 * the pictures for these keys. The label functions format file size, save time and character
 * counts, and the Frage builders describe message boxes by title, buttons, symbol and lines. No
 * function keeps state; each result comes only from its arguments, the settings passed in and the
 * product name.
 */
#include "documents/anzeige.h"

#include "base/datumformat.h"
#include "base/pfade.h"
#include "documents/aenderung.h"
#include "documents/sicherungskopie.h"
#include "settings/settingsstore.h"


namespace km {

namespace {
// Prefix of every box title that sets one, e.g. the product name followed by " - Info".
QString produkt() { return QString::fromLatin1(kProdukt); }
const QString kInfoTitel = QStringLiteral(" - Info");
} // namespace

// Example: zustand LedRot, book present, bar shown, not text-button mode gives lampe "ROT",
// led1bSichtbar true, led1Sichtbar false and panelBild "ICONLEDROT".
LedAnzeige LedEinAus(int zustand, bool buchVorhanden, bool leiste, bool textknopfModus)
{
    LedAnzeige a;
    // Red and yellow both count as changed, but only red sets a lamp, so LedGelb keeps lampe empty
    // and ends on the green picture.
    a.veraendertOptik = zustand == LedRot || zustand == LedGelb;
    a.lampe = zustand == LedRot ? QStringLiteral("ROT") : QString();
    // A missing book overrides every state with the question lamp and counts as changed.
    if (!buchVorhanden) {
        a.lampe = QStringLiteral("FRAGE");
        a.veraendertOptik = true;
    }
    // Without the button bar all three LED flags keep their false defaults.
    if (leiste) {
        a.led1bSichtbar = a.veraendertOptik;
        a.led1Sichtbar = !a.veraendertOptik;
        // In text-button mode LED1 is always hidden and LED1B appears only for the question lamp.
        if (textknopfModus) {
            a.led1Sichtbar = false;
            a.led1bSichtbar = a.lampe == QLatin1String("FRAGE");
        }
        a.led1bFrage = a.led1bSichtbar && a.lampe == QLatin1String("FRAGE");
    }
    // An empty lampe means green: green picture, black address-line text and the "formicon-" icon
    // prefix; otherwise the picture key is "ICONLED" + lampe, the text is red and the prefix is
    // "formicon_".
    if (a.lampe.isEmpty()) {
        a.panelBild = QStringLiteral("ICONLEDGRUEN");
        a.adresszeileText = qRgb(0, 0, 0);
        a.fensterIcon = QStringLiteral("formicon-");
    } else {
        a.panelBild = QStringLiteral("ICONLED") + a.lampe;
        a.adresszeileText = qRgb(255, 0, 0);
        a.fensterIcon = QStringLiteral("formicon_");
    }
    return a;
}

// Names match after trimming and ignoring case, and green is accepted with or without the umlaut.
// Any other text goes to SettingsStore::leadingNumber, whose result is narrowed to int.
int LedZustandAusText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("Grau"), Qt::CaseInsensitive) == 0)
        return LedGrau;
    if (t.compare(QLatin1String("Rot"), Qt::CaseInsensitive) == 0)
        return LedRot;
    if (t.compare(QLatin1String("Gelb"), Qt::CaseInsensitive) == 0)
        return LedGelb;
    if (t.compare(QLatin1String("Gruen"), Qt::CaseInsensitive) == 0 || t.compare(QLatin1String("Grün"), Qt::CaseInsensitive) == 0)
        return LedGruen;
    return int(SettingsStore::leadingNumber(t));
}

// Returns a 16x16 SVG for a picture key, or an empty array for an unknown key.
QByteArray LampenSvg(const QString &name)
{
    // Opens the SVG and draws a shaded ball with a white highlight, the given inner colour and the
    // given rim colour. The svg element is left open so that a question mark or a page can be
    // drawn over the ball before ende closes it.
    auto lampe = [](const char *innen, const char *rand) {
        return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">"
                          "<defs><radialGradient id=\"g\" cx=\"0.35\" cy=\"0.35\" r=\"0.7\">"
                          "<stop offset=\"0\" stop-color=\"#ffffff\"/><stop offset=\"0.45\" stop-color=\"")
            + innen + "\"/><stop offset=\"1\" stop-color=\"" + rand + "\"/></radialGradient></defs>"
            "<circle cx=\"8\" cy=\"8\" r=\"6.5\" fill=\"url(#g)\" stroke=\"#333333\" stroke-width=\"1\"/>";
    };
    const QByteArray ende = "</svg>";
    const QByteArray frage = "<text x=\"8\" y=\"12\" font-family=\"sans-serif\" font-size=\"11\" font-weight=\"bold\" "
                             "text-anchor=\"middle\" fill=\"#000000\">?</text>";
    if (name == QLatin1String("ICONLEDGRUEN"))
        return lampe("#20c020", "#0a600a") + ende;
    if (name == QLatin1String("ICONLEDROT"))
        return lampe("#ff3020", "#801008") + ende;
    if (name == QLatin1String("ICONLEDGELB"))
        return lampe("#ffe020", "#a08000") + ende;
    if (name == QLatin1String("ICONLEDGRAU"))
        return lampe("#b0b0b0", "#606060") + ende;
    if (name == QLatin1String("ICONLEDSCHWARZ"))
        return lampe("#303030", "#000000") + ende;
    if (name == QLatin1String("ICONLEDFRAGE"))
        return lampe("#f0f0f0", "#909090") + frage + ende;
    if (name == QLatin1String("ICONLEDFRAGEROT"))
        return lampe("#ff6050", "#a01008") + frage + ende;
    // These three keys share the page overlay and differ only in the ball colour.
    if (name == QLatin1String("ICONLEDDATEI") || name == QLatin1String("ICONLEDNEU")
        || name == QLatin1String("ICONLEDDATEIROT")) {
        // A small page over the lamp: the line names a file (the note, another
        // one) or, red, a caught foreign change.
        const QByteArray seite = "<path d=\"M5 3.5 H9.5 L11.5 5.5 V12.5 H5 Z\" fill=\"#ffffff\" stroke=\"#202020\" "
                                 "stroke-width=\"0.8\"/>";
        if (name == QLatin1String("ICONLEDDATEI"))
            return lampe("#20c020", "#0a600a") + seite + ende;
        if (name == QLatin1String("ICONLEDNEU"))
            return lampe("#3080ff", "#0a3080") + seite + ende;
        // Only "ICONLEDDATEIROT" reaches this line.
        return lampe("#ff3020", "#801008") + seite + ende;
    }
    if (name == QLatin1String("ICONFRAGEGELB"))
        return lampe("#ffe020", "#a08000") + frage + ende;
    // The check mark and the lock are complete SVGs of their own, drawn without the ball.
    if (name == QLatin1String("ICONHAKEN"))
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">"
               "<path d=\"M2.5 8.5 L6.5 12.5 L13.5 3.5\" fill=\"none\" stroke=\"#108010\" stroke-width=\"2.5\" "
               "stroke-linecap=\"round\" stroke-linejoin=\"round\"/></svg>";
    if (name == QLatin1String("ICONSCHLOSS"))
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">"
               "<path d=\"M5 7 V5 A3 3 0 0 1 11 5 V7\" fill=\"none\" stroke=\"#505050\" stroke-width=\"1.6\"/>"
               "<rect x=\"3\" y=\"7\" width=\"10\" height=\"7.5\" rx=\"1\" fill=\"#d0a020\" stroke=\"#604000\"/>"
               "<circle cx=\"8\" cy=\"10.5\" r=\"1.2\" fill=\"#604000\"/></svg>";
    return QByteArray();
}

// Sizes above 1000 bytes are divided by 1000 and shown as KB; exactly 1000 still reads "1000
// Bytes".
QString SpeicherLabelText(const DateiInfo &info, const QDateTime &jetzt, qint64 grossMax)
{
    const QString groesse = info.groesse > 1000
        ? ZahlFormat(double(info.groesse) / 1000.0, QStringLiteral("##,0")) + QStringLiteral(" KB")
        : QString::number(info.groesse) + QStringLiteral(" Bytes");
    QString tag, zeit;
    if (info.geaendert.isValid()) {
        tag = DatumFormat(info.geaendert, QStringLiteral("Ddd dd/mm/yyyy"));
        zeit = DatumFormat(info.geaendert, QStringLiteral("hh:nn"));
    }
    // The day is compared as formatted text. A file saved on today's date reads "Heute", and so
    // does a file without a valid time, whose time part then stays empty.
    if (!info.geaendert.isValid() || tag == DatumFormat(jetzt, QStringLiteral("Ddd dd/mm/yyyy")))
        tag = QStringLiteral("Heute");
    QString text = QStringLiteral("Gespeichert: ") + tag + QStringLiteral(" um ") + zeit + QStringLiteral(" Uhr   ") + groesse;
    // grossMax defaults to 70000000 bytes in the header.
    if (info.groesse > grossMax)
        text += QStringLiteral("\nTipp: Große Datei > Menü Auslagern...");
    return text;
}

// A missing file or an invalid time gives "Zuletzt vor 0 ohne Datei".
QString ZuletztLabelText(const DateiInfo &info, const QDateTime &jetzt)
{
    const QString vor = QStringLiteral("Zuletzt vor ");
    if (!info.vorhanden || !info.geaendert.isValid())
        return vor + QStringLiteral("0") + QStringLiteral(" ohne Datei");
    const QDateTime t = info.geaendert;
    // Counts calendar days, not 24-hour spans. A save at 23:50 seen at 00:10 is one day old and
    // reads "Zuletzt Gestern".
    const qint64 tage = t.date().daysTo(jetzt.date());
    // A modification time later than jetzt also lands here, and the minute count is clamped to 0.
    if (tage <= 0) {
        const qint64 minuten = qMax<qint64>(0, Minutengrenzen(t, jetzt));
        // 0 and 1 both take the singular "Minute".
        if (minuten <= 1)
            return vor + QString::number(minuten) + QStringLiteral(" Minute");
        if (minuten < 60)
            return vor + QString::number(minuten) + QStringLiteral(" Minuten");
        // From 60 minutes on, the hours are added, e.g. 90 minutes gives 90 / 60 = 1.5 hours in
        // the parentheses.
        return vor + QString::number(minuten) + QStringLiteral(" Minuten (")
            + ZahlFormat(double(minuten) / 60.0, QStringLiteral("0.0")) + QStringLiteral(" Std.)");
    }
    if (tage == 1)
        return QStringLiteral("Zuletzt Gestern");
    if (tage < 31)
        return vor + QString::number(tage) + QStringLiteral(" Tagen");
    if (tage < 365) {
        // Months come from the calendar months alone. From month 11 of one year to month 2 of the
        // next gives 12 + 2 - 11 = 3, whatever the days.
        const int monate = (jetzt.date().year() - t.date().year()) * 12 + jetzt.date().month() - t.date().month();
        return vor + QString::number(monate) + QStringLiteral(" Monaten");
    }
    // Years are the difference of the year numbers only.
    return vor + QString::number(jetzt.date().year() - t.date().year()) + QStringLiteral(" Jahren");
}

QString ZeichenLabel(qint64 laenge)
{
    return ZahlFormat(double(laenge), QStringLiteral("#,###0")) + QStringLiteral(" Zeichen");
}

// Each line break is counted once as a break and twice in the total. Example: "ab\ncd" gives k =
// 1, n = 4 and voll = 4 + 2 = 6.
Frage ZeichenInfo(const QString &text)
{
    const qint64 k = text.count(QLatin1Char('\n'));
    const qint64 n = text.size() - k;
    const qint64 voll = n + 2 * k; // a line break counts as two characters here
    const QString muster = QStringLiteral("#,###0");
    Frage f;
    f.titel = produkt() + kInfoTitel;
    f.knoepfe = Knoepfe::OK;
    f.symbol = Symbol::Information;
    f.zeilen << ZahlFormat(double(n), muster) + QStringLiteral(" Zeichen + ") + ZahlFormat(double(k), muster)
            + QStringLiteral(" Zeilenumbrüche = ") + ZahlFormat(double(voll), muster) + QStringLiteral(" Zeichen")
             << QString()
             << QStringLiteral("Tipp: Einen Text mit begrenzter Anzahl für Zeichen erstellen (Formulare).")
             << QStringLiteral("Hinweis: Ein Absatz-Ende (") + QStringLiteral("¶")
            + QStringLiteral(" Return bzw. Zeilenumbruch) hat zwei abschließende unsichtbare Zeichen.")
             << QStringLiteral("Bei Bedarf in den Text klicken und markieren (Anzeige Zeichen-Anzahl und Schrifttyp).");
    return f;
}

// Ja/Nein/Abbrechen question with the book's name as its first line.
Frage SpeicherFrage(const QString &buch)
{
    Frage f;
    f.titel = produkt() + QStringLiteral(" - Text");
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    f.zeilen << buch << QStringLiteral("Alle Veränderungen gehen ohne ''Speichern'' verloren.") << QString() << QString()
             << QStringLiteral("Vor dem Verlassen speichern?");
    return f;
}

// Sets no buttons, so the box keeps Frage's default buttons; ZuletztInfo and
// SpeicherLabelKeineDatei do the same.
Frage LedInfo()
{
    Frage f;
    f.titel = produkt() + kInfoTitel;
    f.symbol = Symbol::Information;
    f.zeilen << QStringLiteral("LED-Anzeige:") << QStringLiteral("Grün = Der Inhalt ist unverändert")
             << QStringLiteral("Rot = Der Inhalt wurde verändert") << QString()
             << QStringLiteral("Einen veränderten Inhalt zur Sicherheit zwischendurch mal speichern.") << QString()
             << QStringLiteral("Sicherung, mehrfach und verschieden:")
             << QStringLiteral("- Speicherung mit Sicherungskopie (ältere Datei-Versionen).")
             << QStringLiteral("- Undo (gesicherte Absätze als Momentaufnahmen)")
             << QStringLiteral("- Backup (Gesamtkopie als Momentaufnahme)")
             << QStringLiteral("- Auslagern (fertige Teile mit Dateinamen und Zeitstempel im Ordner ablegen)") << QString()
             << QStringLiteral("Siehe Menü unter > Datei > Sicherungskopien");
    return f;
}

Frage ZuletztInfo(const QString &caption, const QString &tooltip)
{
    Frage f;
    f.titel = produkt() + kInfoTitel;
    f.symbol = Symbol::Information;
    f.zeilen << caption << tooltip << QString();
    return f;
}

Frage SpeicherLabelKeineDatei()
{
    Frage f;
    f.titel = produkt() + kInfoTitel;
    f.symbol = Symbol::Information;
    f.zeilen << QStringLiteral("Datei noch nicht vorhanden.") << QString() << QStringLiteral("Tipp: Speichern oder eine Datei öffnen.");
    return f;
}

// Path, a blank line, then the caption with the byte count, e.g. "caption (1,234 Bytes)" depending
// on ZahlFormat.
QString SpeicherLabelInfoText(const QString &pfad, const QString &caption, qint64 laenge)
{
    return pfad + QLatin1Char('\n') + QLatin1Char('\n') + caption + QStringLiteral(" (")
        + ZahlFormat(double(laenge), QStringLiteral("###,#")) + QStringLiteral(" Bytes)");
}

// Shows the text from SpeicherLabelInfoText; OK asks to copy it to the clipboard.
Frage SpeicherLabelKopierFrage(const QString &infoText)
{
    Frage f;
    f.titel = produkt() + kInfoTitel;
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    f.zeilen << infoText << QString() << QString() << QStringLiteral("Tipp: Info-Kopie ''Einfügen'' > rechte Maustaste")
             << QString() << QStringLiteral("Info in die Zwischenablage kopieren?");
    return f;
}

// Panels in status-bar order: key, starting text (empty for panels filled later) and tooltip.
QList<StatusPanel> StatusPanels()
{
    return {
        {QStringLiteral("DATEI"), QStringLiteral("Noch ohne Datei"), QStringLiteral("Verzeichnis extern öffnen?")},
        {QStringLiteral("SPEICHERN"), QString(), QStringLiteral("Speichern? LED-Rot=verändert, 60=S-Kopie")},
        {QStringLiteral("UHR"), QString(), QStringLiteral("Datum+Uhrzeit nach Computeruhr")},
        {QStringLiteral("FEHLER"), QString(), QStringLiteral("Fehler")},
        {QStringLiteral("UPDATE"), QStringLiteral("Update"), QStringLiteral("? = Neues Update")},
    };
}

// Like Panel3Frage, this box sets no title.
Frage Panel1Frage(const QString &ordner)
{
    Frage f;
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    f.zeilen << ordner << QString() << QStringLiteral("Ordner öffnen?");
    return f;
}

Frage Panel3Frage()
{
    Frage f;
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    f.zeilen << QStringLiteral("Systemsteuerung öffnen? (Zeit, Uhr...)");
    return f;
}

Frage InternetoptionenFehler()
{
    Frage f;
    f.titel = produkt() + QStringLiteral(" - Fehler");
    f.symbol = Symbol::Fehler;
    f.zeilen << QStringLiteral("Fehler: Internetoptionen (Einstellungen IE-Browser) können nicht angezeigt werden.");
    return f;
}

Frage UpdateSeiteFrage()
{
    Frage f;
    f.titel = produkt() + QStringLiteral(" - Update-Info");
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    f.zeilen << QStringLiteral("Umschalten zur Web-Seite?");
    return f;
}

Frage UpdatePruefungFehlt(const QString &version)
{
    Frage f;
    f.titel = produkt() + QStringLiteral(" - Update-Info");
    f.symbol = Symbol::Information;
    f.zeilen << QStringLiteral("Die Update-Prüfung ist in dieser Programmversion noch nicht eingerichtet.") << QString()
             << QStringLiteral("Versions-Nummer: ") + version;
    return f;
}

// Reads the "Optionen" section. "NeuesUpdate" (default "0") is reduced to its leading number: 0
// means current, below 0 an older update, above 0 a new version.
UpdateAnzeige UpdateLed(const SettingsStore &e)
{
    const QString o = QStringLiteral("Optionen");
    // Empty when no check date was ever stored; it then ends the tooltip as an empty date.
    const QString datum = e.read(o, QStringLiteral("Updateprüfung"), QString());
    const QString diffText = e.read(o, QStringLiteral("NeuesUpdate"), QStringLiteral("0"));
    const long long diff = SettingsStore::leadingNumber(diffText);
    const QString d = QString::number(diff);
    UpdateAnzeige u;
    if (diff == 0) {
        u.bild = QStringLiteral("ICONHAKEN");
        u.text = QStringLiteral("Version");
        u.tooltip = QStringLiteral("Update Diff.=") + d + QStringLiteral(", geprüft ") + datum;
        // The lock picture shows unless "InternetSperreIstOffen" reads 0; its default is 1, so the
        // lock is the default. Only the zero case sets sperrBild.
        u.sperrBild = e.readNumber(o, QStringLiteral("InternetSperreIstOffen"), 1) == 0 ? QStringLiteral("ICONHAKEN")
                                                                                          : QStringLiteral("ICONSCHLOSS");
    } else if (diff < 0) {
        u.bild = QStringLiteral("ICONFRAGEGELB");
        u.text = QStringLiteral("Update");
        u.tooltip = QStringLiteral("älteres Update abholbar, Diff.=") + d + QStringLiteral(", geprüft ") + datum;
    } else {
        u.bild = QStringLiteral("ICONFRAGEGELB");
        u.text = QStringLiteral("Neue Version");
        u.tooltip = QStringLiteral("Neues Update abholbar, Diff.=") + d + QStringLiteral(", geprüft ") + datum;
    }
    return u;
}

} // namespace km
