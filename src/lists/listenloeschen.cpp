/*
 * Moves the files of selected list rows into the trash after questions, keeping the rows in place.
 * A row counts only if its Gefunden column already says something other than "?", which in
 * ListenSeite means its info columns found the file or a search replaced it. Removed rows, whose
 * name is empty, are skipped. The user confirms a numbered path list, with a warning first when
 * the memo file itself is among them. Then each file goes to the shell's trash and rows whose file
 * is gone are marked.
 */
#include "lists/listenloeschen.h"

#include "lists/listendienste.h"
#include "lists/listenseite.h"
#include "platform/shell.h"

#include <QFileInfo>

namespace km {

Loeschausgang ListenDateienLoeschen(ListenSeite &modell, const QList<int> &auswahl, const Listendienste &d)
{
    QList<int> gesammelt;
    for (int i : auswahl) {
        const ListenZeile &z = modell.zeile(i);
        if (z.name.isEmpty())
            continue;
        // A row whose Gefunden is still empty gets "?" first, so it is left out just like a row
        // known to be missing. Only rows with, for example, "Ja" are collected.
        if (z.gefunden.isEmpty())
            modell.setGefunden(i, QStringLiteral("?"));
        if (modell.zeile(i).gefunden != QLatin1String("?"))
            gesammelt << i;
    }
    if (gesammelt.isEmpty()) {
        d.ton(QStringLiteral("abgebrochen"));
        d.dialoge.frage(listenInfo(
            listenTitel(QStringLiteral("Löschen")),
            {QStringLiteral("Auswahl = %1").arg(auswahl.size()), QStringLiteral("vorhandene Dateien = 0"), QString(),
             QStringLiteral("Zuerst eine oder mehrere Zeilen mit vorhandenen Dateien (Ja) markieren."), QString(),
             QStringLiteral("Tipp: Andere Funktion unter '' Zeilen ausschneiden... '' "),
             QStringLiteral("(Dateien bleiben hierbei unberührt)")}));
        return Loeschausgang::KeineDateien;
    }
    QStringList pfade;
    for (int i : gesammelt)
        pfade << modell.zeile(i).pfad;
    for (const QString &p : pfade) {
        // QFileInfo equality compares the files rather than the spelling of the paths. One
        // cancelled warning stops the whole deletion before anything is moved.
        if (QFileInfo(p) == QFileInfo(d.merkdatei)) {
            Frage w = listenFrage(listenTitel(QString()),
                                  {p, QString(), QStringLiteral("Achtung: Die Liste als Datei wirklich löschen?"), QString(),
                                   QStringLiteral("Weiter?... (Abbrechen empfohlen)")},
                                  Knoepfe::OKAbbrechen, 1);
            w.symbol = Symbol::Warnung;
            if (d.dialoge.frage(w) != Antwort::OK)
                return Loeschausgang::Abgebrochen;
        }
    }
    QString liste;
    for (int n = 0; n < pfade.size(); ++n)
        liste += QString::number(n + 1) + QStringLiteral(". ") + pfade.at(n) + QLatin1Char('\n');
    // Long lists keep their first 700 and last 100 characters around "...". A list of 1000
    // characters becomes 803.
    if (liste.size() > 800)
        liste = liste.left(700) + QStringLiteral("...") + liste.right(100);
    if (d.dialoge.frage(listenFrage(listenTitel(QString()),
                                    {liste, QString(), QStringLiteral("Diese %1 Datei(en) löschen?").arg(pfade.size()), QString(),
                                     QStringLiteral("Tipp: Mit zusätzlich gedrückter Strg-Taste mehrere Zeilen auswählen."),
                                     QStringLiteral("Tipp: Im Papierkorb rückgängig machen und Liste neu einlesen.")},
                                    Knoepfe::OKAbbrechen, 1))
        != Antwort::OK)
        return Loeschausgang::Abgebrochen;
    for (const QString &p : pfade) {
        // A file that cannot be moved goes into the error list with its context, and the remaining
        // files are still moved.
        if (const Ergebnis<> r = d.shell.inPapierkorb(p); !r)
            d.fehler(r.fehler().text, QStringLiteral("Liste-Menü"));
    }
    d.ton(QStringLiteral("papierkorb"));
    // Only rows whose file no longer exists are marked. A file that could not be moved leaves its
    // row as it was.
    for (int i : gesammelt) {
        if (QFileInfo::exists(modell.zeile(i).pfad))
            continue;
        modell.setSymbol(i, QStringLiteral("PAPIERKORB"));
        modell.setGefunden(i, QStringLiteral("?"));
    }
    // Set even when some moves failed, so the list always counts as edited after this point.
    modell.setBearbeitet(true);
    return Loeschausgang::Geloescht;
}

} // namespace km
