/*
 * Holds the pure parts of the update flow: the day count that decides whether a check is due, the
 * seven-day reuse rule for a downloaded package, and the builders of every question and notice
 * text. None of these functions touches files or the network, so callers pass in the stored check
 * date, the current time and the package data. Each Frage carries a title, its text lines with
 * empty strings as blank lines, the buttons, the symbol and a trailing number.
 */
#include "accessories/updateablauf.h"

#include "base/datumformat.h"

namespace km {

// Forced and unreadable values both return 2, which UpdatePruefungFaellig treats as due; an empty
// value returns 0, not due. Days are counted by calendar date, not hours: stored 10th 23:59 and
// now 12th 00:01 give 2, due, while the 11th gives 1, not due. A stored date in the future gives a
// negative count and no check.
int UpdateTageSeitPruefung(const QString &gespeichert, const QDateTime &jetzt, bool erzwungen)
{
    if (erzwungen)
        return 2;
    if (gespeichert.trimmed().isEmpty())
        return 0;
    const QDateTime zuletzt = ZeitLesen(gespeichert);
    if (!zuletzt.isValid())
        return 2;
    return int(zuletzt.date().daysTo(jetzt.date()));
}

bool UpdatePaketWiederverwenden(const std::optional<QDate> &paketDatum, const QDate &heute)
{
    // No package date means no reuse. The limit is inclusive: a package dated the 1st is reused
    // through the 8th (7 days) and downloaded again on the 9th; a future date gives a negative
    // count and is reused.
    return paketDatum && paketDatum->daysTo(heute) <= 7;
}

QString UpdateVergleichswort(qint64 differenz)
{
    if (differenz < 0)
        return QStringLiteral("ältere");
    if (differenz == 0)
        return QStringLiteral("gleiche");
    return QStringLiteral("neuere");
}

Frage UpdateAngebotFrage(const QString &produkt, qint64 differenz, const QString &paketAdresse, const QString &paketName,
                         bool paketDa)
{
    // The difference appears twice, as a number and through UpdateVergleichswort: 5 gives "Diff.:
    // 5" and "neuere", -3 gives "ältere".
    return Frage{produkt + QStringLiteral(" - Update"), {
        QStringLiteral("Diff.: ") + QString::number(differenz),
        QStringLiteral("(Update auf ") + UpdateVergleichswort(differenz) + QStringLiteral(" Version möglich)"),
        QString(),
        paketAdresse,
        QStringLiteral("Hinweis: Siehe unter Menü '?' > autom. neue Version laden Ein/Aus"),
        QString(),
        QString(),
        QStringLiteral("Ja = Dieses Programm beenden und die neue Version installieren..."),
        QString(),
        QString(),
        QStringLiteral("Nein = Nur Ordner öffnen...   ")
            + (paketDa ? QStringLiteral("(Updatepaket gefunden)") : QStringLiteral("(Updatepaket nicht gefunden)")),
        QString(),
        QString(),
        QStringLiteral("Hinweis:"),
        QStringLiteral("Im Paket ") + paketName + QStringLiteral(" die Datei ''setup.exe'' markieren und öffnen."),
        QStringLiteral("(Setup-Meldungen: behalten oder ignorieren)"),
    }, Knoepfe::JaNeinAbbrechen, Symbol::Frage, 2};
}

Frage UpdatePaketGefundenFrage()
{
    return Frage{QString(), {QStringLiteral("Updatepaket gefunden. Öffnen?"), QString(),
                           QStringLiteral("Hinweis: Datei ''setup.exe'' öffnen."),
                           QStringLiteral("(Setup-Meldungen: behalten oder ignorieren)")}, Knoepfe::OKAbbrechen, Symbol::Frage, 1};
}

Frage UpdateDownloadFehler(const QString &produkt)
{
    return Frage{produkt + QStringLiteral(" - Update"), {QStringLiteral("Die Update-Datei konnte nicht runtergeladen werden (download).")}, Knoepfe::OK, Symbol::Information, -1};
}

Frage UpdatePruefsummeFehler(const QString &produkt, const QString &paketName)
{
    // Unlike the download error, this one uses the warning symbol and names the package that was
    // deleted.
    return Frage{produkt + QStringLiteral(" - Update"), {paketName, QString(),
                           QStringLiteral("Die Update-Datei stimmt nicht mit der Prüfsumme der Update-Seite überein und wurde gelöscht.")}, Knoepfe::OK, Symbol::Warnung, -1};
}

Frage UpdateStartenFrage(const QString &produkt, const QString &seite)
{
    return Frage{produkt + QStringLiteral(" - Update, neue Version laden"), {QStringLiteral("Version prüfen, Programm ''Beenden'' und Update starten?"),
                           QStringLiteral("(") + seite + QStringLiteral(")")}, Knoepfe::OKAbbrechen, Symbol::Frage, 1};
}

Frage UpdateKeineNeuere(const QString &differenz)
{
    return Frage{QString(), {QStringLiteral("Keine neuere Version vorhanden. Diff.: ") + differenz}, Knoepfe::OK, Symbol::Information, -1};
}

Frage UpdateHerstellerFrage(const QString &seite)
{
    return Frage{QString(), {QStringLiteral("Internetverbindug geöffnet?"), QString(),
                           QStringLiteral("Ja = Internetseite aufrufen ") + seite, QString(),
                           QStringLiteral("Nein = Nur neue Programm-Versionen prüfen")}, Knoepfe::JaNeinAbbrechen, Symbol::Frage, 2};
}

Frage UpdateAutomatischFrage(const QString &produkt, bool an, const QString &version, const QString &paketName)
{
    // The current state shows twice: in the heading line and as an x after the matching Ja or Nein
    // line.
    return Frage{produkt + QStringLiteral(" - automatisch Update-Datei laden?"), {
        an ? QStringLiteral("EINGESCHALTET") : QStringLiteral("AUSGESCHALTET"),
        QString(),
        QStringLiteral("Eine kleine Info-Datei kann von der Internetseite geladen werden. Wenn darin eine Versions-Nummer steht "
                       "die neuer ist als die jetzt benutzte Programm-Versions-Nummer ")
            + version + QStringLiteral(", wird beim ''Beenden'' des Programms ") + produkt.toUpper()
            + QStringLiteral(" das komprimierte Installationspaket ''") + paketName
            + QStringLiteral("'' automatisch heruntergeladen (nur bei geöffneter Internetverbindung)."),
        QString(),
        QStringLiteral("Ja = einschalten ") + (an ? QStringLiteral("x") : QString()),
        QString(),
        QStringLiteral("Nein = ausschalten ") + (an ? QString() : QStringLiteral("x")),
    }, Knoepfe::JaNeinAbbrechen, Symbol::Frage, 2};
}

Frage UpdateVonHandFrage(const QString &produkt, const QString &programmDatei, const QString &version,
                         const QString &paketName, int jahr)
{
    // Strips a trailing .zip in any letter case for the search tip, e.g. abc_entpacken_.ZIP
    // becomes abc_entpacken_; other names pass unchanged.
    QString ohneZip = paketName;
    if (ohneZip.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        ohneZip.chop(4);
    // The program path is shown in lower case, the product name in upper case in the closing
    // lines.
    return Frage{produkt + QStringLiteral(" - neuere Programm-Version installieren..."), {
        QStringLiteral("Vorhandene Programmdatei im Verzeichnis:"),
        programmDatei.toLower(),
        QString(),
        QStringLiteral("Kritzmappe3-Entwickler ") + QString::number(jahr),
        QString(),
        QStringLiteral("Produktname: ") + produkt,
        QStringLiteral("Versions-Nummer: ") + version,
        QStringLiteral("Die neuere Versions-Nummer finden sie auf der Internetseite. "),
        QString(),
        QStringLiteral("1. Datei aus dem Internet speichern. "),
        QStringLiteral("2. Datei _entpacken_ und die darin mitgelieferte Installations-Datei ''Setup.exe'' anklicken und starten. "),
        QString(),
        QStringLiteral("Hinweis: Offene bzw. laufende Programm-Dateien werden nicht ersetzt."),
        QStringLiteral("Dieses Programm ") + produkt.toUpper()
            + QStringLiteral(" wird beendet und übergibt an die Internet-Verbindung (Standard-Browser)."),
        QStringLiteral("Tipp: Wo abgelegt? ''") + ohneZip + QStringLiteral("'' eingeben in Start > ''Suchen''."),
        QStringLiteral("Oder siehe Betriebssystemleiste unter ''Start'' > Programme > ") + produkt,
        QString(),
        QStringLiteral("Beenden, neueres Programm holen und speichern?"),
    }, Knoepfe::OKAbbrechen, Symbol::Keins, 1};
}

QString UpdateVorbereitetHinweis()
{
    // Both notices are padded with line breaks; UpdateLaedtHinweis puts the page address and the
    // package name on lines of their own before the waiting text.
    return QStringLiteral("\n...Update wird vorbereitet...\n\nBitte warten");
}

QString UpdateLaedtHinweis(const QString &seite, const QString &paketName)
{
    return QStringLiteral("\n") + seite + QStringLiteral("\n") + paketName + QStringLiteral("\n\n...lade...\n\nBitte warten");
}

} // namespace km
