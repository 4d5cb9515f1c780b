/*
 * Runs the file manager's move, copy, delete and rename operations between two panes. dateiVorgang
 * checks the folders and rows vanished since the listing, then dispatches; each operation confirms
 * through m_d.dialoge, hands parallel path lists to m_d.schritt, records undo entries in m_undo,
 * stores a record through markierungSpeichern and returns a Vorgangsergebnis telling each pane
 * what to re-read and how to mark rows. wiederherstellen1x replays the newest block of m_undo
 * backwards or, when that is empty, of m_redo forwards, moving the entries to the other list.
 * Every entry of one run shares a block name.
 */
#include "filemanager/kopierer.h"

#include "base/datumformat.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "filemanager/dateinamen.h"
#include "filemanager/ordnerliste.h"
#include "filemanager/schutzordner.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"
#include "texttools/suchenersetzen.h"

#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include <cmath>

namespace km {

namespace {

// Separates the file count from the size in the first dialog line.
const QString kBlanks5 = QStringLiteral("     ");

QString auszug(const QStringList &namen)
{
    // The names are joined by line breaks and shortened by Zeilenauszug for the dialog.
    return Zeilenauszug(namen.join(QLatin1Char('\n')), QStringLiteral("\n"), 5, 5, 50, QStringLiteral("..."));
}

qint64 groesseVon(const QString &pfad)
{
    // QFileInfo::size gives 0 for a missing file; sizes serve below as match criteria for
    // confirming rows.
    return QFileInfo(pfad).size();
}

bool gleichOhneFall(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

Frage frageMit(const QString &titel, const QStringList &zeilen, Knoepfe knoepfe, int vorgabe = -1)
{
    Frage f;
    f.titel = titel;
    f.zeilen = zeilen;
    f.knoepfe = knoepfe;
    // Only OK-only dialogs carry the information symbol; every other one shows the question
    // symbol.
    f.symbol = knoepfe == Knoepfe::OK ? Symbol::Information : Symbol::Frage;
    f.vorgabe = vorgabe;
    return f;
}

QStringList dateinamen(const QStringList &pfade)
{
    QStringList namen;
    for (const QString &p : pfade)
        namen << Dateinamenteil(p);
    return namen;
}

// The pairs that were done.
void nurErledigte(const SchrittErgebnis &e, QStringList &quellen, QStringList &ziele, QList<qint64> *groessen = nullptr)
{
    QStringList q, z;
    QList<qint64> g;
    // Order is kept; a shorter target or size list yields "" or 0 for the missing index.
    for (qsizetype i = 0; i < quellen.size(); ++i) {
        if (i < e.erledigt.size() && e.erledigt[i]) {
            q << quellen[i];
            z << ziele.value(i);
            if (groessen)
                g << groessen->value(i);
        }
    }
    quellen = q;
    ziele = z;
    if (groessen)
        *groessen = g;
}

} // namespace

// State of one operation: pane 1 or 2 is the source side, quelle and andere are copies of those
// panes' areas, while b1 and b2 point at the caller's areas in pane order and hold only during
// dateiVorgang. eigen and fremd select the result picture of the source pane and of the other
// pane.
struct Kopierer::Lauf
{
    int funktion = 0;
    int pane = 1;
    Bereich quelle, andere;
    const Bereich *b1 = nullptr;
    const Bereich *b2 = nullptr;
    QString quellOrdner, zielOrdner;
    QString block;
    QString frage, titel;
    Vorgangsergebnis e;
    Bereichsbild &eigen() { return pane == 1 ? e.seite1 : e.seite2; }
    Bereichsbild &fremd() { return pane == 1 ? e.seite2 : e.seite1; }
};

QString Kopierer::frageText(int funktion)
{
    switch (funktion) {
    case Verschieben:
        return QStringLiteral("Datei(en) verschieben?");
    case Kopieren:
        return QStringLiteral("Datei(en) kopieren?");
    case Loeschen:
        return QStringLiteral("Datei(en) löschen?");
    default:
        return QStringLiteral("Datei(en) umbenennen?");
    }
}

QString Kopierer::groessenText(qint64 bytes)
{
    // Megabytes here are millions of bytes, rounded to hundredths before formatting: 1234567 bytes
    // give 123.4567, rounded 123, then 1.23.
    return ZahlFormat(std::round(double(bytes) / 10000.0) / 100.0, QStringLiteral("###,###0.0")) + QStringLiteral(" MB (")
           + ZahlFormat(double(bytes), QStringLiteral("###,###0")) + QStringLiteral(" Bytes)");
}

QString Kopierer::pfadliste(const QStringList &pfade)
{
    // Each path is followed by a NUL character and one more NUL ends the list; an empty list gives
    // a single NUL.
    QString s;
    for (const QString &p : pfade)
        s += p + QChar(0);
    return s + QChar(0);
}

Frage Kopierer::keineAuswahl(const Lauf &l, int n) const
{
    return frageMit(l.titel,
                    {QStringLiteral("%1 Datei(en)").arg(n), QString(),
                     QStringLiteral("Leer oder keine Auswahl gefunden. Zuerst Dateien markieren.")},
                    Knoepfe::OKAbbrechen, 1);
}

Undoeintrag Kopierer::eintrag(const Lauf &l, int funktion, const QStringList &quellen, const QStringList &ziele,
                              const SchrittErgebnis &e, const QString &ersetzen) const
{
    // Only done pairs enter the entry, so its lists stay parallel. The size is taken from the
    // source for a copy and from the target otherwise, since after a move or rename the file lives
    // at the target.
    Undoeintrag u;
    u.block = l.block;
    u.funktion = funktion;
    u.muster1 = DateimusterAusFilter(l.quelle.filter);
    u.muster1b = DateimusterAusFilter(l.andere.filter);
    u.richtung = l.pane;
    u.ersetzen = ersetzen;
    // Only what was done can be taken back.
    for (qsizetype i = 0; i < quellen.size(); ++i) {
        if (i >= e.erledigt.size() || !e.erledigt[i])
            continue;
        u.quellen << quellen[i];
        u.ziele << ziele.value(i);
        u.groessen << groesseVon(funktion == Kopieren ? quellen[i] : ziele.value(i));
        u.marken << e.marken.value(i);
    }
    return u;
}

QString Kopierer::markierungSpeichern(const Lauf &l, const QStringList &quellen, const QStringList &ziele,
                                      const QStringList &datiert)
{
    // The record joins ten fields with "|": time plus question, pane 1 folder, sources, pane 1
    // filter, pane 2 folder, targets, pane 2 filter, pane, function and dated names. Line breaks
    // of the question become blanks so the record stays on one line; the recent list keeps at
    // least one entry.
    const QString zeit = DatumFormat(m_d.uhr.jetzt(), QStringLiteral("yyyy-mm-dd hh:nn:ss ddd"));
    const QStringList felder = {zeit + QLatin1Char(' ') + QString(l.frage).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                                l.b1->ordner,
                                pfadliste(quellen),
                                l.b1->filter,
                                l.b2->ordner,
                                ziele.isEmpty() ? QString() : pfadliste(ziele),
                                l.b2->filter,
                                QString::number(l.pane),
                                QString::number(l.funktion),
                                datiert.isEmpty() ? QString() : pfadliste(datiert)};
    const QString satz = felder.join(QLatin1Char('|'));
    const int grenze = int(optionZahl(m_d.einstellungen, QStringLiteral("RecentAnzahlmax")));
    RecentVorne(m_d.einstellungen, QStringLiteral("Recent_MarkierungAB"), satz, qMax(grenze, 1));
    return satz;
}

Vorgangsergebnis Kopierer::dateiVorgang(int funktion, int pane, const Bereich &bereich1, const Bereich &bereich2,
                                        const QString &neuerName)
{
    Lauf l;
    l.funktion = funktion;
    // Any pane value other than 2 is treated as pane 1.
    l.pane = pane == 2 ? 2 : 1;
    l.b1 = &bereich1;
    l.b2 = &bereich2;
    l.quelle = l.pane == 1 ? bereich1 : bereich2;
    l.andere = l.pane == 1 ? bereich2 : bereich1;
    l.quellOrdner = OrdnerAusPfad(l.quelle.ordner);
    // Functions from Loeschen on work inside the source folder, so the target folder is the source
    // folder.
    l.zielOrdner = funktion >= Loeschen ? l.quellOrdner : OrdnerAusPfad(l.andere.ordner);
    // Eight characters of a random UUID make the block name that groups every undo entry of this
    // run for wiederherstellen1x.
    l.block = QStringLiteral("rad") + QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".tmp");
    l.frage = frageText(funktion);
    l.titel = QString::fromLatin1(kProdukt) + QStringLiteral(" - ") + l.frage;
    // The folders are set on the result before any early return.
    l.eigen().ordner = l.quellOrdner;
    l.fremd().ordner = l.zielOrdner;

    // Protected folders end the operation before anything is touched
    // (after resolving links, the source as well as the target).
    if (Folder_SystembOrdnerTrueFalse(l.zielOrdner, m_d.dialoge)
        || (l.zielOrdner != l.quellOrdner && Folder_SystembOrdnerTrueFalse(l.quellOrdner, m_d.dialoge)))
        return l.e;
    if (!OrdnerVorhanden(l.quellOrdner)) {
        m_d.dialoge.frage(frageMit(l.titel, {QStringLiteral("Fehler. Ordner nicht betriebsbereit?"), QString(), l.quellOrdner},
                                   Knoepfe::OK));
        return l.e;
    }
    // Rows whose files are gone since the listing.
    const Namensliste vorhanden = Namensliste::lesen(l.quellOrdner);
    int fehlend = 0;
    for (const QString &name : l.quelle.zeilen) {
        if (name.isEmpty() || vorhanden.enthaelt(name))
            continue;
        ++fehlend;
        l.eigen().zeilen.append({name, QStringLiteral("FRAGEROT"), false, false, true, false});
    }
    if (fehlend > 0) {
        const Frage f = frageMit(QString::fromLatin1(kProdukt) + QStringLiteral(" - Prüfvorgang"),
                                 {QStringLiteral("%1 Datei(en) nicht gefunden").arg(fehlend),
                                  QStringLiteral("(Umbenannt, verschoben, gelöscht...?)"), QString(),
                                  QStringLiteral("Tipp: Ordner neu einlesen und den Vorgang wiederholen."), QString(),
                                  QStringLiteral("Weiter?")},
                                 Knoepfe::OKAbbrechen, 1);
        // Any answer but OK ends the operation before anything changes.
        if (m_d.dialoge.frage(f) != Antwort::OK)
            return l.e;
    }
    switch (funktion) {
    case Verschieben:
    case Kopieren:
        return verschiebenKopieren(l);
    case Loeschen:
        return loeschen(l);
    default:
        return umbenennen(l, neuerName);
    }
}

Vorgangsergebnis Kopierer::verschiebenKopieren(Lauf &l)
{
    if (!OrdnerVorhanden(l.zielOrdner)) {
        m_d.dialoge.frage(frageMit(l.titel, {QStringLiteral("Fehler. Ordner nicht betriebsbereit?"), QString(), l.zielOrdner},
                                   Knoepfe::OK));
        return l.e;
    }
    // Source and target folders are compared ignoring letter case.
    const bool selberOrdner = gleichOhneFall(l.quellOrdner, l.zielOrdner);
    Namensliste quellNamen = Namensliste::lesen(l.quellOrdner);
    Namensliste zielNamen = Namensliste::lesen(l.zielOrdner);

    QStringList namen, konflikte;
    qint64 bytes = 0;
    for (const QString &name : l.quelle.markiert) {
        if (name.isEmpty())
            continue;
        namen << name;
        // Sizes of the marked names are summed for the dialog; names already present in the target
        // are collected as conflicts.
        bytes += groesseVon(l.quellOrdner + name);
        if (zielNamen.enthaelt(name))
            konflikte << name;
    }
    if (namen.isEmpty()) {
        m_d.dialoge.frage(keineAuswahl(l, int(l.quelle.markiert.size())));
        return l.e;
    }
    QStringList zeilen = {QStringLiteral("%1 Datei(en)").arg(namen.size()) + kBlanks5 + groessenText(bytes),
                          QStringLiteral("%1 Dateinamen im Ziel schon vorhanden").arg(konflikte.size())};
    if (selberOrdner)
        zeilen << QStringLiteral("Vorgang im selben Ordner!");
    Antwort antwort;
    // With conflicts the user chooses: Ja gives the new files "Kopie (k)" names, Nein first gives
    // the existing target files dated names. Without conflicts only OK or Abbrechen is offered.
    if (!konflikte.isEmpty()) {
        const QString zeit = DatumFormat(m_d.uhr.jetzt(), QStringLiteral("yyyy-mm-dd ddd.hh.nn.ss"));
        zeilen << QString() << QString() << QStringLiteral("Dieser Dateiname ist im Ziel schon vorhanden:") << auszug(konflikte)
               << QString() << QString() << l.frage << QString()
               << QStringLiteral("Ja = Die Kopie umbenennen mit ''Kopie (x)''    (empfohlen)") << QString()
               << QStringLiteral("Nein = Die vorh. Datei umbenennen ''") + zeit + QStringLiteral("'' (Ersetze)");
        antwort = m_d.dialoge.frage(frageMit(l.titel, zeilen, Knoepfe::JaNeinAbbrechen));
    } else {
        zeilen << QString() << QString() << QStringLiteral("Zielname:") << auszug(namen) << QString() << QString() << l.frage;
        antwort = m_d.dialoge.frage(frageMit(l.titel, zeilen, Knoepfe::OKAbbrechen, 1));
    }
    // Only Ja, OK and Nein continue.
    if (antwort != Antwort::Ja && antwort != Antwort::OK && antwort != Antwort::Nein)
        return l.e;
    // A new operation empties the undo list before any step runs.
    m_undo.clear();

    const Schritt schritt = l.funktion == Verschieben ? Schritt::Verschieben : Schritt::Kopieren;
    QStringList quellen, ziele, datiertAlt, datiertNeu;
    SchrittErgebnis ergebnis;
    QList<qint64> groessen;
    if (antwort == Antwort::Nein) {
        // Existing target files first get their dated names.
        const QDateTime jetzt = m_d.uhr.jetzt();
        for (const QString &name : konflikte) {
            datiertAlt << l.zielOrdner + name;
            // DatierterName adds each chosen name to zielNamen, so two conflicts at the same
            // second still get distinct names.
            datiertNeu << l.zielOrdner + DatierterName(name, jetzt, zielNamen);
        }
        const SchrittErgebnis umbenannt = m_d.schritt.ausfuehren(Schritt::Verschieben, datiertAlt, datiertNeu);
        // The entry is marked "4": wiederherstellen1x asks no question for it and never takes it
        // for the marking, but still replays it.
        m_undo << eintrag(l, Verschieben, datiertAlt, datiertNeu, umbenannt, QStringLiteral("4"));
        // Only done dated renames go on into the copy-back and the display.
        nurErledigte(umbenannt, datiertAlt, datiertNeu);
        ergebnis.fehler << umbenannt.fehler;
        // In the same folder source and target are one file, so the dated file is copied back
        // under the original name: "a.txt" becomes "a <time>.txt", then a copy "a.txt" is made.
        // quellen then holds the original paths for display.
        if (selberOrdner) {
            // The file keeps its name: the dated file is copied back to it.
            quellen = datiertNeu;
            ziele = datiertAlt;
            const SchrittErgebnis kopiert = m_d.schritt.ausfuehren(Schritt::Kopieren, quellen, ziele);
            m_undo << eintrag(l, Kopieren, quellen, ziele, kopiert);
            ergebnis.erledigt = kopiert.erledigt;
            ergebnis.fehler << kopiert.fehler;
            for (const QString &q : quellen)
                groessen << groesseVon(q);
            quellen = datiertAlt;
        }
        // Both folders are read again because the renames changed them.
        quellNamen = Namensliste::lesen(l.quellOrdner);
        zielNamen = Namensliste::lesen(l.zielOrdner);
    }
    // In the same-folder Nein case the copy-back was the whole operation, so this loop is skipped.
    if (!(antwort == Antwort::Nein && selberOrdner)) {
        for (const QString &name : namen) {
            // Names that vanished from the source since the listing are skipped.
            if (!quellNamen.enthaelt(name))
                continue;
            // A name still taken, after Ja or after a failed dated rename, gets a "Kopie (k)"
            // name; every chosen name is added to zielNamen so later names avoid it.
            const QString ziel = zielNamen.enthaelt(name) ? KopieName(name, zielNamen) : name;
            zielNamen.hinzufuegen(ziel);
            quellen << l.quellOrdner + name;
            ziele << l.zielOrdner + ziel;
            groessen << groesseVon(quellen.last());
        }
        const SchrittErgebnis e = m_d.schritt.ausfuehren(schritt, quellen, ziele);
        m_undo << eintrag(l, l.funktion, quellen, ziele, e);
        ergebnis.erledigt = e.erledigt;
        ergebnis.fehler << e.fehler;
    }
    l.e.dateienBeruehrt = true;
    l.e.klang = QStringLiteral("blubb");
    l.e.fehlerLampe = !ergebnis.fehler.isEmpty();

    // The other pane is listed again with the pattern of this pane's listing.
    Bereichsbild &fremd = l.fremd();
    fremd.neuEinlesen = true;
    fremd.filter = DateimusterAusFilter(l.quelle.filter);
    fremd.alleAbwaehlen = true;
    Bereichsbild &eigen = l.eigen();
    eigen.alleAbwaehlen = true;
    // A target is confirmed when it exists and its size equals any recorded source size, not
    // necessarily its own.
    const QSet<qint64> bekannt(groessen.cbegin(), groessen.cend());
    QStringList unbestaetigt;
    int bestaetigt = 0;
    for (qsizetype i = 0; i < quellen.size(); ++i) {
        const bool ok = i < ergebnis.erledigt.size() && ergebnis.erledigt[i];
        const QString qName = Dateinamenteil(quellen[i]);
        // Only a move to another folder marks source rows by success; otherwise every source row
        // gets the copy symbol.
        if (l.funktion == Verschieben && !selberOrdner)
            eigen.zeilen.append({qName, ok ? QStringLiteral("ICONKOPIERER") : QStringLiteral("FRAGEROT"), true, true, false, ok});
        else
            eigen.zeilen.append({qName, QStringLiteral("ICONKOPIERER"), true, true, false, false});
        const QString zName = Dateinamenteil(ziele.value(i));
        const bool groesseStimmt = bekannt.contains(groesseVon(ziele.value(i)));
        if (ok && groesseStimmt && QFileInfo::exists(ziele.value(i))) {
            ++bestaetigt;
            fremd.zeilen.append({zName, QStringLiteral("ICONKOPIERER"), true, true, false, false});
        } else {
            unbestaetigt << zName;
            fremd.zeilen.append({zName, QStringLiteral("FRAGEROT"), true, true, false, false});
        }
    }
    for (const QString &d : datiertNeu)
        fremd.zeilen.append({Dateinamenteil(d), QStringLiteral("ICONKOPIERER"), false, true, false, false});
    // The box shows e.g. "3 von 4" whenever a row is unconfirmed or a step reported an error.
    if (bestaetigt != quellen.size() || !ergebnis.fehler.isEmpty()) {
        l.e.fehlerBox = QStringLiteral("%1 von %2\n\nFehlermeldung:\n\n").arg(bestaetigt).arg(quellen.size())
                        + auszug(unbestaetigt) + QLatin1Char('\n') + ergebnis.fehlertext();
    }
    // Focus goes to the other pane, where the results appear.
    l.e.fokus = l.pane == 1 ? 2 : 1;
    l.e.markierung = markierungSpeichern(l, quellen, ziele, datiertNeu);
    return l.e;
}

Vorgangsergebnis Kopierer::loeschen(Lauf &l)
{
    const Namensliste vorhanden = Namensliste::lesen(l.quellOrdner);
    QStringList pfade, namen;
    qint64 bytes = 0;
    for (const QString &name : l.quelle.markiert) {
        // Only names still present in the folder are deleted.
        if (name.isEmpty() || !vorhanden.enthaelt(name))
            continue;
        pfade << l.quellOrdner + name;
        namen << name;
        bytes += groesseVon(pfade.last());
    }
    // n counts every marked entry, empty ones included, so the dialog count can exceed the number
    // of paths.
    const int n = int(l.quelle.markiert.size());
    if (pfade.isEmpty()) {
        m_d.dialoge.frage(keineAuswahl(l, n));
        return l.e;
    }
    const Frage f = frageMit(l.titel,
                             {QStringLiteral("%1 Datei(en)").arg(n) + kBlanks5 + groessenText(bytes), QString(),
                              QStringLiteral("Quellname:"), auszug(namen), QString(), QString(), l.frage},
                             Knoepfe::OKAbbrechen, 1);
    if (m_d.dialoge.frage(f) != Antwort::OK)
        return l.e;
    const SchrittErgebnis e = m_d.schritt.inPapierkorb(pfade);
    // Files count as touched only when at least one went into the trash.
    l.e.dateienBeruehrt = e.anzahlErledigt() > 0;
    l.e.klang = l.e.dateienBeruehrt ? QStringLiteral("papierkorb") : QStringLiteral("abgebrochen");
    l.e.fehlerLampe = !e.fehler.isEmpty();
    l.e.fokus = l.pane;
    Bereichsbild &eigen = l.eigen();
    eigen.alleAbwaehlen = true;
    QStringList geblieben;
    for (qsizetype i = 0; i < pfade.size(); ++i) {
        // Each row is judged by whether its path still exists or is still a link, not by the
        // step's result.
        if (QFileInfo::exists(pfade[i]) || QFileInfo(pfade[i]).isSymLink()) {
            geblieben << namen[i];
            eigen.zeilen.append({namen[i], QStringLiteral("FRAGEROT"), true, false, false, false});
        } else {
            eigen.zeilen.append({namen[i], QStringLiteral("LOESCHEN"), true, true, false, true});
        }
    }
    if (!geblieben.isEmpty())
        l.e.fehlerBox = QStringLiteral("Fehlermeldung:\n\n") + auszug(geblieben) + QLatin1Char('\n') + e.fehlertext();
    // A record is stored only when something was deleted; it carries no targets.
    if (l.e.dateienBeruehrt)
        l.e.markierung = markierungSpeichern(l, pfade, {}, {});
    return l.e;
}

Vorgangsergebnis Kopierer::umbenennen(Lauf &l, const QString &neuerName)
{
    const Namensliste vorhanden = Namensliste::lesen(l.quellOrdner);
    QStringList markiert;
    for (const QString &name : l.quelle.markiert)
        if (!name.isEmpty())
            markiert << name;
    // NeueNamen avoids every name of the folder; a new name that is taken anyway is skipped here
    // but still listed in the dialog.
    const QList<NeuerName> liste = NeueNamen(neuerName, markiert, vorhanden);
    QStringList alt, neu, neueNamen;
    QList<qint64> groessen;
    qint64 bytes = 0;
    for (const NeuerName &r : liste) {
        neueNamen << r.neu;
        if (vorhanden.enthaelt(r.neu))
            continue;
        alt << l.quellOrdner + r.alt;
        neu << l.quellOrdner + r.neu;
        groessen << groesseVon(alt.last());
        bytes += groessen.last();
    }
    if (alt.isEmpty()) {
        m_d.dialoge.frage(keineAuswahl(l, int(liste.size())));
        return l.e;
    }
    const Frage f = frageMit(l.titel,
                             {QStringLiteral("%1 Datei(en)").arg(liste.size()) + kBlanks5 + groessenText(bytes), QString(),
                              QStringLiteral("Zielname:"), auszug(neueNamen), QString(), QString(), l.frage},
                             Knoepfe::OKAbbrechen, 1);
    if (m_d.dialoge.frage(f) != Antwort::OK)
        return l.e;
    const SchrittErgebnis e = m_d.schritt.ausfuehren(Schritt::Verschieben, alt, neu);
    // Unlike moving and copying, the undo list is emptied only after the step ran.
    m_undo.clear();
    m_undo << eintrag(l, Umbenennen, alt, neu, e);
    l.e.dateienBeruehrt = true;
    l.e.klang = QStringLiteral("blubb");
    l.e.fehlerLampe = !e.fehler.isEmpty();
    l.e.fokus = l.pane;

    Bereichsbild &eigen = l.eigen();
    eigen.neuEinlesen = true;
    // The old filter is widened by the new name so the renamed files show after re-reading: filter
    // "*.txt" and name "Urlaub" give "*.txt*;Urlaub*.*".
    eigen.filter = l.quelle.filter + QStringLiteral("*;") + neuerName + QStringLiteral("*.*");
    eigen.alleAbwaehlen = true;
    // Rows are rebuilt: done renames get NEUNAME when a file of one of the recorded sizes is at
    // the new path, and old names still present get FRAGEROT.
    eigen.zeilen.clear();
    const QSet<qint64> bekannt(groessen.cbegin(), groessen.cend());
    QStringList geblieben;
    for (qsizetype i = 0; i < alt.size(); ++i) {
        const bool ok = e.erledigt.value(i);
        const QString neuName = Dateinamenteil(neu[i]);
        if (ok)
            eigen.zeilen.append({neuName, bekannt.contains(groesseVon(neu[i])) ? QStringLiteral("NEUNAME") : QStringLiteral("FRAGEROT"),
                                 true, true, false, false});
        if (QFileInfo::exists(alt[i])) {
            geblieben << Dateinamenteil(alt[i]);
            eigen.zeilen.append({Dateinamenteil(alt[i]), QStringLiteral("FRAGEROT"), true, false, false, false});
        }
    }
    if (!e.fehler.isEmpty())
        l.e.fehlerBox = QStringLiteral("Fehlermeldung:\n\n") + auszug(geblieben) + QLatin1Char('\n') + e.fehlertext();
    l.e.markierung = markierungSpeichern(l, alt, neu, {});
    return l.e;
}

Vorgangsergebnis Kopierer::wiederherstellen1x()
{
    Vorgangsergebnis e;
    // Undo takes precedence: only with an empty m_undo does this redo from m_redo.
    const bool rueckwaerts = !m_undo.isEmpty();
    QList<Undoeintrag> &liste = rueckwaerts ? m_undo : m_redo;
    QList<Undoeintrag> &andere = rueckwaerts ? m_redo : m_undo;
    if (liste.isEmpty())
        return e;
    const QString wort = rueckwaerts ? QStringLiteral("rückgängig machen") : QStringLiteral("wiederherstellen");
    // Every entry of the newest block that has sources and targets is collected, newest first.
    const QString block = liste.last().block;
    QList<int> imBlock; // indexes, last first
    for (int i = int(liste.size()) - 1; i >= 0; --i)
        if (liste[i].block == block && !liste[i].quellen.isEmpty() && !liste[i].ziele.isEmpty())
            imBlock << i;

    // Each entry except those marked "4" needs its own confirmation; cancelling any of them leaves
    // everything untouched.
    for (const int i : std::as_const(imBlock)) {
        const Undoeintrag &u = liste[i];
        if (u.ersetzen == QLatin1String("4"))
            continue;
        const QString verb = u.funktion == 0 ? QStringLiteral("Verschieben ")
                             : u.funktion == 1 ? QStringLiteral("Kopieren ")
                                               : QStringLiteral("Umbenennen ");
        Frage f = frageMit(QString::fromLatin1(kProdukt),
                           {QStringLiteral("Quelle:"), Ordnerteil(u.quellen.first()), auszug(dateinamen(u.quellen)), QString(),
                            QStringLiteral("Ziel:"), Ordnerteil(u.ziele.first()), auszug(dateinamen(u.ziele)), QString(),
                            verb + wort + QLatin1Char('?')},
                           Knoepfe::OKAbbrechen, 1);
        if (m_d.dialoge.frage(f) != Antwort::OK)
            return e;
    }

    bool erster = true;
    QStringList fehler;
    qsizetype massgebend = -1;
    for (const int i : std::as_const(imBlock)) {
        Undoeintrag u = liste[i];
        SchrittErgebnis r;
        // Undoing a copy deletes the copies by their marks, so a changed copy stays; redoing it
        // copies again and keeps the new marks for the next undo.
        if (u.funktion == 1 && rueckwaerts) {
            r = m_d.schritt.ausfuehren(Schritt::Loeschen, u.ziele, {}, u.marken);
        } else if (u.funktion == 1) {
            r = m_d.schritt.ausfuehren(Schritt::Kopieren, u.quellen, u.ziele);
            u.marken = r.marken;
        } else if (rueckwaerts) {
            // Undoing a move or rename moves target back to source; redoing moves source to target
            // again.
            r = m_d.schritt.ausfuehren(Schritt::Verschieben, u.ziele, u.quellen);
        } else {
            r = m_d.schritt.ausfuehren(Schritt::Verschieben, u.quellen, u.ziele);
        }
        fehler << r.fehler;
        // The other list is emptied on the first entry so it holds just this block. Entries arrive
        // newest first, which reverses the block: a later redo replays it oldest first.
        if (erster) {
            andere.clear();
            erster = false;
        }
        andere << u;
        // The last entry not marked "4" decides what the panes show.
        if (u.ersetzen != QLatin1String("4"))
            massgebend = andere.size() - 1;
    }
    // The whole list is emptied, not only this block.
    liste.clear();
    e.dateienBeruehrt = true;
    e.fehlerLampe = !fehler.isEmpty();
    if (!fehler.isEmpty())
        e.fehlerBox = QStringLiteral("Fehlermeldung:\n\n") + fehler.join(QLatin1Char('\n'));
    if (massgebend < 0)
        return e;

    // Marking: pane 1 shows the source side when the operation started in
    // pane 1, otherwise the target side.
    const Undoeintrag &u = andere.at(massgebend);
    QStringList quellNamen = dateinamen(u.quellen), zielNamen = dateinamen(u.ziele);
    // For a redone rename (funktion 3) the source and target name lists are swapped before
    // display.
    if (!rueckwaerts && u.funktion == 3)
        std::swap(quellNamen, zielNamen);
    const QString symbol = rueckwaerts ? QStringLiteral("UNDO") : QStringLiteral("REDO");
    // A row is marked UNDO or REDO when the file in the shown folder has one of the sizes recorded
    // at operation time, otherwise FRAGEROT.
    const QSet<qint64> bekannt(u.groessen.cbegin(), u.groessen.cend());
    auto seite = [&](Bereichsbild &s, bool quellseite) {
        const QStringList &pfade = quellseite ? u.quellen : u.ziele;
        const QStringList &namen = quellseite ? quellNamen : zielNamen;
        s.neuEinlesen = true;
        s.ordner = Ordnerteil(pfade.first());
        s.filter = quellseite ? u.muster1 : u.muster1b;
        s.alleAbwaehlen = true;
        for (const QString &name : namen) {
            const bool stimmt = bekannt.contains(groesseVon(s.ordner + name));
            s.zeilen.append({name, stimmt ? symbol : QStringLiteral("FRAGEROT"), true, false, false, false});
        }
    };
    const bool umbenennung = u.funktion == 3;
    // A rename fills only the pane it started in; other operations fill both panes, pane 1 taking
    // the source side when richtung is 1.
    if (!(umbenennung && u.richtung == 2))
        seite(e.seite1, u.richtung == 1);
    if (!(umbenennung && u.richtung == 1))
        seite(e.seite2, u.richtung != 1);
    e.fokus = u.richtung;
    return e;
}

} // namespace km
