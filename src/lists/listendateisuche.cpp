/*
 * Looks for a list row's missing file by its name and, once the user agrees, puts the path found
 * into the row. ListenDateiSuchen asks how to search. When Listendienste has a folder search
 * window that takes the name, that window does the work; otherwise DateiAufLaufwerkSuchen runs
 * under a waiting title. That search covers the old folder's tree, then each root from d.wurzeln,
 * and stops on pending input. Progress, sounds and questions all go through the Listendienste
 * callbacks.
 */
#include "lists/listendateisuche.h"

#include "lists/listendienste.h"
#include "lists/listenseite.h"
#include "platform/eingabe.h"

#include <QFileInfo>

namespace km {

QString DateiAufLaufwerkSuchen(const QString &name, const QString &alterPfad, const Listendienste &d)
{
    // Input left from before must not stop the search at once. DateiImBaumSuchen polls the lambda
    // and sets abgebrochen.
    eingabeZuruecksetzen();
    bool abgebrochen = false;
    const auto abbrechen = [] { return eingabeAnstehend(); };
    d.fortschritt(30);
    // For "/home/a/Briefe/x.rtf" the tree below "/home/a/Briefe" is searched first, before any
    // root.
    const QString ordner = QFileInfo(alterPfad).absolutePath();
    QString gefunden = DateiImBaumSuchen(ordner, name, abbrechen, &abgebrochen);
    if (!gefunden.isEmpty()) {
        d.fortschritt(70);
        // Either answer takes the path found (there is nothing better to go on with).
        d.dialoge.frage(listenFrage(listenTitel(QStringLiteral("Suche Datei")),
                                    {QStringLiteral("Gefunden:"), gefunden, QString(), QStringLiteral("Weiter suchen?")},
                                    Knoepfe::OKAbbrechen, 1));
        d.fortschritt(-1);
        return gefunden;
    }
    const QStringList wurzeln = d.wurzeln();
    QString letzter;
    for (int i = 0; i < wurzeln.size() && !abgebrochen; ++i) {
        // Progress leaves the last step free: with three roots the bar shows 25, 50 and 75 before
        // each root's search.
        d.fortschritt(int(100.0 * (i + 1) / (wurzeln.size() + 1)));
        const QString treffer = DateiImBaumSuchen(wurzeln.at(i), name, abbrechen, &abgebrochen);
        if (treffer.isEmpty())
            continue;
        // Each hit replaces the one before, so a Ja followed by roots without hits still returns
        // that earlier hit.
        letzter = treffer;
        const Antwort a = d.dialoge.frage(listenFrage(
            listenTitel(QStringLiteral("Suche Datei")),
            {name, QString(), QStringLiteral("Gefunden in:"), treffer, QString(), QStringLiteral("Weiter suchen?")},
            Knoepfe::JaNein, 1));
        if (a != Antwort::Ja)
            break;
    }
    d.fortschritt(-1);
    return letzter;
}

int ListenDateiSuchen(ListenSeite &modell, int zeile, const Listendienste &d)
{
    if (zeile < 0 || zeile >= modell.rowCount())
        return -1;
    const QString alterPfad = modell.zeile(zeile).pfad;
    const QString name = QFileInfo(alterPfad).fileName();
    const Antwort a = d.dialoge.frage(listenFrage(
        listenTitel(QStringLiteral("Datei suchen")),
        {QStringLiteral("Markierte Datei:"), name, QString(), QString(),
         QStringLiteral("Ja = Ordner-Datei-Suche...  (empfohlen)"), QString(),
         QStringLiteral("Nein = Datei suchen  (alternativ)"),
         QStringLiteral("(Hinweis: Abbruch mit Taste [Esc]. Kann länger dauern.)")},
        Knoepfe::JaNeinAbbrechen));
    if (a == Antwort::Abbrechen)
        return -1;
    if (a == Antwort::Ja) {
        // When the folder search window takes the name, it does the rest and no row is replaced
        // here.
        if (d.ordnersuche && d.ordnersuche(name))
            return -1;
        // Without the folder search window the list's own search runs.
        d.dialoge.frage(listenInfo(listenTitel(QStringLiteral("Datei suchen")),
                                   {QStringLiteral("Die Ordner-Datei-Suche ist in dieser Version nicht enthalten."),
                                    QStringLiteral("Weiter mit ''Datei suchen  (alternativ)''.")}));
    }
    d.wartetitel(listenTitel(QStringLiteral("Suche: ")) + name + QStringLiteral(" Bitte warten... oder [Esc]"));
    const QString neu = DateiAufLaufwerkSuchen(name, alterPfad, d);
    d.wartetitel(QString());
    if (neu.isEmpty()) {
        d.ton(QStringLiteral("abgebrochen"));
        d.dialoge.frage(listenInfo(listenTitel(QString()), {name, QString(), QStringLiteral("Datei nicht gefunden.")}));
        return -1;
    }
    d.ton(QStringLiteral("blubb"));
    if (d.dialoge.frage(listenFrage(listenTitel(QStringLiteral("Suchergebnis eintragen")),
                                    {name, QString(), QStringLiteral("Eintrag: ") + alterPfad, QString(),
                                     QStringLiteral("Ersatz:"), neu, QString(), QString(),
                                     QStringLiteral("Ersatz in die Liste eintragen? (Nach der Bearbeitung speichern)")},
                                    Knoepfe::OKAbbrechen, 1))
        != Antwort::OK)
        return -1;
    // The row is found again by its old path, letter case ignored, and the first such row wins.
    // For -1, zeileErsetzen does nothing and -1 is returned.
    const int jetzt = modell.zeileVon(alterPfad);
    modell.zeileErsetzen(jetzt, neu);
    d.ton(QStringLiteral("standard"));
    return jetzt;
}

} // namespace km
