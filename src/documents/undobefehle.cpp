/*
 * Implements the two commands of the Undo page. Both ask through Dialoge first and write their
 * results into SettingsStore by way of the option helpers. UndoLoeschen also deletes the paragraph
 * store file through Absatzdatei.
 */
#include "documents/undobefehle.h"

#include "base/dialoge.h"
#include "base/fehlerliste.h"
#include "base/pfade.h"
#include "documents/absatzdatei.h"
#include "documents/absatzspeicher.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

namespace km {

UndoLoeschenErgebnis UndoLoeschen(Dialoge &dialoge, SettingsStore &einstellungen, Absatzdatei &datei)
{
    UndoLoeschenErgebnis e;
    Frage f;
    f.titel = QString::fromLatin1(kProdukt) + QStringLiteral(" - Undo-Seite");
    f.zeilen = QStringList{QStringLiteral("Tipp: Siehe max. Anzahl unter Datei > Einstellungen > Undo..."), QString(), QString(),
                           QStringLiteral("Ja = Undo-Seite komplett löschen"), QString(),
                           QStringLiteral("Nein = löschen, bis auf die letzten ") + QString::number(kUndoBehalten)
                               + QStringLiteral(" getippten Absätze."),
                           QString()};
    f.knoepfe = Knoepfe::JaNeinAbbrechen;
    f.symbol = Symbol::Frage;
    const Antwort a = dialoge.frage(f);
    // Abbrechen, or any answer other than Ja or Nein, returns with geloescht false and changes
    // nothing.
    if (a != Antwort::Ja && a != Antwort::Nein)
        return e;

    // Each settings write is ANDed into ok, so a single failure is enough to produce the message
    // at the end.
    bool ok = true;
    if (a == Antwort::Ja)
        ok &= einstellungen.removeSection(undoschluessel::Abschnitt);
    DateiFehler df;
    // The store file is deleted for both Ja and Nein. Its error message takes precedence over the
    // general settings message below.
    if (!datei.loeschen(df))
        e.fehler = Fehlerliste::meldung(df.nummer, df.beschreibung, QStringLiteral("Undo löschen"));
    ok &= optionSchreiben(einstellungen, undoschluessel::Zaehler, QStringLiteral("0"));
    // Nein keeps the tail of the list in list order. For example, 5 entries with kUndoBehalten = 3
    // gives mid(2), which keeps entries 3 to 5. The section is then removed and those three are
    // written back. With 3 or fewer entries nothing is touched.
    if (a == Antwort::Nein) {
        const auto liste = einstellungen.list(undoschluessel::Abschnitt);
        if (liste.size() > kUndoBehalten) {
            const auto letzte = liste.mid(liste.size() - kUndoBehalten);
            ok &= einstellungen.removeSection(undoschluessel::Abschnitt);
            for (const auto &[schluessel, wert] : letzte)
                ok &= einstellungen.write(undoschluessel::Abschnitt, schluessel, wert);
        }
    }
    if (!ok && e.fehler.isEmpty())
        e.fehler = Fehlerliste::meldung(57, QStringLiteral("Einstellungen nicht geschrieben"), QStringLiteral("Undo löschen"));
    // Set even when a step failed, because the stores may already be partly cleared and the page
    // has to be rebuilt.
    e.geloescht = true;
    return e;
}

bool UndoMaximumFragen(Dialoge &dialoge, SettingsStore &einstellungen)
{
    QString wert = QString::number(optionZahl(einstellungen, undoschluessel::Max));
    const QString text = QStringLiteral("Maximale Anzahl für Undo-Absätze\n(Zeitraum: 2 Tage)\n\nEine Zahl von 0 bis 1000 eingeben:");
    if (!dialoge.eingabe(QStringLiteral("Undo, max. Anzahl"), text, wert) || wert.isEmpty())
        return false;
    // Only the leading number of the input counts. The confirmation shows this parsed value, not
    // the raw text.
    const long long v = SettingsStore::leadingNumber(wert);
    Frage f;
    f.zeilen = QStringList{QStringLiteral("Maximale Anzahl für Undo-Absätze: ") + QString::number(v), QString(),
                           QStringLiteral("Anzahl übernehmen?")};
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    // The 0 to 1000 range is checked only after the confirmation. An out-of-range value is
    // confirmed and then silently not stored.
    if (dialoge.frage(f) != Antwort::OK || v < 0 || v > 1000)
        return false;
    return optionSchreiben(einstellungen, undoschluessel::Max, QString::number(v));
}

} // namespace km
