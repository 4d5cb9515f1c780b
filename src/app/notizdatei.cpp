/*
 * Handles the notes file. Notizen opens the path from the settings, or the standard path, with the
 * desktop's RTF handler, and offers to create the file when it is missing. KritzmappeOrdner stores
 * either the standard path or a chosen file as "Notizdatei". A new file is written through
 * QSaveFile with the minimal RTF from rtfZeilen. Failures go to the window's error list, and every
 * path plays a switch sound except Cancel in KritzmappeOrdner.
 */
#include "app/notizdatei.h"

#include "app/programmfenster.h"
#include "base/dialoge.h"
#include "base/fehlerliste.h"
#include "base/pfade.h"
#include "platform/richtext/rtf.h"
#include "platform/shell.h"
#include "settings/optionen.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace km {

QByteArray rtfZeilen(const QStringList &zeilen)
{
    // The header declares code page 1252, Arial as font 0 and size 20 half-points (10 pt). Each
    // line is then closed with \par and CRLF.
    QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs20 ";
    for (const QString &zeile : zeilen) {
        for (QChar c : zeile)
            r += RtfZeichen(c);
        r += "\\par\r\n";
    }
    r += "}\r\n";
    return r;
}

bool notizdateiAnlegen(ProgrammFenster &fenster, const QString &pfad)
{
    // The folders are made first. QSaveFile writes to a temporary file that replaces the target
    // only on commit, so a failed write leaves no half-written notes file.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)
        || f.write(rtfZeilen({pfad, QStringLiteral("Notizen bearbeiten und speichern.")})) < 0 || !f.commit()) {
        fenster.Fehlerliste(Fehlerliste::meldung(0, f.errorString(), QStringLiteral("Notizen ") + pfad));
        return false;
    }
    return true;
}

void Notizen(ProgrammFenster &fenster)
{
    QString pfad = Notizdatei(fenster.store());
    if (pfad.isEmpty())
        pfad = NotizdateiStandard();
    // da is true for an existing file or for one just created, and only then is the file opened.
    bool da = DateiVorhanden(pfad);
    if (!da) {
        Frage f;
        f.titel = QString::fromLatin1(kProdukt);
        f.zeilen = QStringList{QStringLiteral("Datei nicht gefunden. Neue Datei erstellen?"), pfad,
                               QStringLiteral("Tipp: Datei verschoben, umbenannt oder gelöscht?"),
                               QStringLiteral("Tipp: Siehe extern im Papierkorb oder Start>Suchen")};
        f.knoepfe = Knoepfe::OKAbbrechen;
        f.symbol = Symbol::Frage;
        if (fenster.dialoge().frage(f) == Antwort::OK)
            da = notizdateiAnlegen(fenster, pfad);
    }
    if (da) {
        // The notes file is RTF whatever its extension says.
        if (const Ergebnis<> r = fenster.shell().oeffnenAls(pfad, QStringLiteral("application/rtf")); !r)
            fenster.Fehlerliste(Fehlerliste::meldung(0, r.fehler().text, QStringLiteral("Notizen")));
    }
    fenster.Schalterton(QStringLiteral("blubb"));
}

void KritzmappeOrdner(ProgrammFenster &fenster)
{
    const QString standard = NotizdateiStandard();
    const QString aktuell = Notizdatei(fenster.store());
    Frage f;
    f.titel = QString::fromLatin1(kProdukt) + QStringLiteral(" - Datei für Kritzmappe");
    f.zeilen = QStringList{aktuell, QStringLiteral("Einstellung ändern?"),
                           QStringLiteral("Ja  = Standard-Einstellung (") + standard + QStringLiteral(")"),
                           QStringLiteral("Nein = Datei wählen...")};
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    const Antwort a = fenster.dialoge().frage(f);
    if (a == Antwort::Ja) {
        optionSchreiben(fenster.store(), QStringLiteral("Notizdatei"), standard);
        fenster.Schalterton(QStringLiteral("standard"));
    } else if (a == Antwort::Nein) {
        DateiFrage d;
        d.titel = QStringLiteral("Eine Datei für Kritzmappe auswählen... ");
        // The dialog starts at the current notes file.
        d.ordner = aktuell;
        d.filter = QStringList{QStringLiteral("RTF Text+Bilder RichTextFormat (*notizen.rft *Notizen.rft)"),
                               QStringLiteral("Textdatei (*.rtf *.txt *.csv)"), QStringLiteral("Alle Dateien (*)")};
        d.filterIndex = 0;
        const QString gewaehlt = fenster.dialoge().datei(d);
        // An empty result means the dialog was cancelled, and the setting stays as it was.
        if (gewaehlt.isEmpty()) {
            fenster.Schalterton(QStringLiteral("abgebrochen"));
        } else {
            optionSchreiben(fenster.store(), QStringLiteral("Notizdatei"), gewaehlt);
            fenster.Schalterton(QStringLiteral("standard"));
        }
    }
}

} // namespace km
