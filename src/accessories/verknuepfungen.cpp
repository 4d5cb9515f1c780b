#include "accessories/verknuepfungen.h"

#include "app/programmeintrag.h"
#include "base/fehlerliste.h"
#include "base/pfade.h"
#include "platform/oeffner.h"
#include "platform/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>

namespace km {

namespace {

const QString kProgramm = QString::fromLatin1(kProdukt);

Frage frage(const QString &titel, const QStringList &zeilen, Knoepfe k = Knoepfe::OKAbbrechen, Symbol s = Symbol::Frage)
{
    Frage f;
    f.titel = titel;
    f.zeilen = zeilen;
    f.knoepfe = k;
    f.symbol = s;
    return f;
}

void melden(SymbolDienste &d, const Fehler &f, const QString &was)
{
    if (d.fehler)
        d.fehler(Fehlerliste::meldung(f, was));
}

void ton(SymbolDienste &d, const QString &name)
{
    if (d.ton)
        d.ton(name);
}

} // namespace

QString SymbolOrdner(const QString &sonderordner)
{
    if (sonderordner.compare(QLatin1String("Recent"), Qt::CaseInsensitive) == 0)
        return QString();
    return Sonderordner(sonderordner);
}

QString SymbolPfad(const QString &sonderordner, const QString &name)
{
    const QString o = SymbolOrdner(sonderordner);
    return o.isEmpty() || name.isEmpty() ? QString() : o + name + QStringLiteral(".desktop");
}

DesktopEintrag DokumentDesktopEintrag(const QString &dokument)
{
    const QFileInfo fi(dokument);
    DesktopEintrag e;
    e.name = fi.fileName();
    e.kommentar = fi.absoluteFilePath();
    e.programm = QStringLiteral("xdg-open");
    e.argumente = {fi.absoluteFilePath()};
    e.arbeitsordner = Ordnerteil(fi.absoluteFilePath());
    e.symbol = QMimeDatabase().mimeTypeForFile(fi).iconName();
    return e;
}

Ergebnis<QString> Symbolerstellen_in(const QString &dokument, const QString &sonderordner)
{
    if (dokument.isEmpty() || sonderordner.isEmpty())
        return QString();
    const QString pfad = SymbolPfad(sonderordner, Dateinamenteil(dokument));
    if (pfad.isEmpty())
        return Fehler{0, QStringLiteral("Kein Ordner für ") + sonderordner};
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    if (const Ergebnis<> r = desktopEintragSchreiben(pfad, DokumentDesktopEintrag(dokument)); !r)
        return r.fehler();
    return pfad;
}

// ------------------------------------------------------------------ program symbol

QString ProgrammSymbolOrdner(int punkt)
{
    switch (punkt) {
    case 1: return QStringLiteral("Desktop");
    case 2: return QStringLiteral("Startup");
    case 3: return QStringLiteral("StartMenu");
    default: return QString();
    }
}

QString ProgrammSymbolPfad(int punkt)
{
    return SymbolPfad(ProgrammSymbolOrdner(punkt), kProgramm);
}

bool ProgrammSymbolVorhanden(int punkt)
{
    const QString p = ProgrammSymbolPfad(punkt);
    return !p.isEmpty() && QFileInfo::exists(p);
}

QString ProgrammSymbolZustand(int punkt, bool gefunden)
{
    switch (punkt) {
    case 1:
        return gefunden ? QStringLiteral("Das Programm-Symbol (Icon) wurde dem Bildschirm (Desktop) gefunden.")
                        : QStringLiteral("Das Programm-Symbol (Icon) wurde NICHT auf dem Bildschirm (Desktop) gefunden.");
    case 2:
        return gefunden ? QStringLiteral("Das Programm-Symbol (Icon) wurde im Start-Menü > Programme > Autostart gefunden.")
                        : QStringLiteral("Das Programm-Symbol (Icon) wurde NICHT im Start-Menü > Programme > Autostart gefunden.");
    default:
        return gefunden ? QStringLiteral("Das Programm-Symbol (Icon) wurde im Start-Menü gefunden.")
                        : QStringLiteral("Das Programm-Symbol (Icon) wurde NICHT im Start-Menü gefunden.");
    }
}

Frage ProgrammSymbolFrage(int punkt)
{
    return frage(kProgramm,
                 {ProgrammSymbolPfad(punkt), QString(), ProgrammSymbolZustand(punkt, ProgrammSymbolVorhanden(punkt)), QString(),
                  QStringLiteral("Ja = Symbol erstellen"), QString(), QStringLiteral("Nein = Symbol entfernen")},
                 Knoepfe::JaNeinAbbrechen);
}

void ProgrammSymbolUmschalten(SymbolDienste &d, int punkt)
{
    const QString pfad = ProgrammSymbolPfad(punkt);
    if (pfad.isEmpty())
        return;
    const Antwort a = d.dialoge.frage(ProgrammSymbolFrage(punkt));
    if (a == Antwort::Ja) {
        if (const Ergebnis<> r = ProgrammEintragSchreiben(pfad); !r) {
            melden(d, r.fehler(), QStringLiteral("Programm-Symbol"));
            return;
        }
        ton(d, QStringLiteral("blubb"));
    } else if (a == Antwort::Nein) {
        if (QFileInfo::exists(pfad)) {
            if (const Ergebnis<> r = d.shell.inPapierkorb(pfad); !r) {
                melden(d, r.fehler(), QStringLiteral("Programm-Symbol"));
                return;
            }
        }
        ton(d, QStringLiteral("papierkorb"));
    }
}

// ------------------------------------------------------------------ document symbol

QString DokumentSymbolOrdnername(int ort)
{
    static const char *const namen[] = {"Desktop", "Programs", "StartMenu", "Recent", "Favorites", "Startup"};
    return ort >= 1 && ort <= 6 ? QString::fromLatin1(namen[ort - 1]) : QString();
}

QString DokumentSymbolText(int ort)
{
    switch (ort) {
    case 1: return QStringLiteral("Symbol in Desktop (Bildschirm)");
    case 2: return QStringLiteral("Symbol in Start > Programme");
    case 3: return QStringLiteral("Symbol in Start > Menü");
    case 4: return QStringLiteral("Symbol in Startmenü Dokumente?");
    case 5: return QStringLiteral("Symbol in Favoriten  (Browser-Lesezeichen)");
    case 6: return QStringLiteral("Symbol in Autostart (startet mit Computer)");
    default: return QString();
    }
}

void DokumentSymbol(SymbolDienste &d, const QString &dokument, int ort)
{
    const QString ordnername = DokumentSymbolOrdnername(ort);
    const QString ordner = SymbolOrdner(ordnername);
    if (dokument.isEmpty() || ordner.isEmpty())
        return;
    const QString titel = DokumentSymbolText(ort) + QStringLiteral(" - ") + kProgramm;
    const QString pfad = ordner + Dateinamenteil(dokument) + QStringLiteral(".desktop");
    if (!QFileInfo(dokument).isFile()) {
        Frage f = frage(titel, {dokument, QString(), QStringLiteral("Datei nicht gefunden."), QString(),
                                QStringLiteral("(Tipp: Datei suchen oder erstellen)"), QString(), ordner,
                                QStringLiteral("Ordner einsehen?")},
                        Knoepfe::OKAbbrechen, Symbol::Information);
        if (d.dialoge.frage(f) == Antwort::OK) {
            QDir().mkpath(ordner);
            (void)ImExplorerZeigen(d.shell, ordner, true);
        } else {
            ton(d, QStringLiteral("abgebrochen"));
        }
        return;
    }
    if (QFileInfo::exists(pfad)) {
        const Frage f = frage(titel, {pfad, QString(), QStringLiteral("Verknüpfungs-Symboldatei gefunden."), QString(),
                                      QStringLiteral("Tipp: Alternativ auf dem Symbol die Maustaste gedrückt halten und das Symbol in "
                                                     "das Symbol ''Papierkorb'' bewegen und ablegen."),
                                      QString(), QStringLiteral("Verknüpfung entfernen?"), QStringLiteral("(Datei bleibt unberührt)")});
        if (d.dialoge.frage(f) != Antwort::OK)
            return;
        if (const Ergebnis<> r = d.shell.inPapierkorb(pfad); !r) {
            melden(d, r.fehler(), titel);
            return;
        }
        ton(d, QStringLiteral("loeschen"));
        return;
    }
    const Frage f = frage(titel, {dokument, QString(), QStringLiteral("Eine Verknüpfung mit dem Datei-Namen erstellen?"), QString(),
                                  QStringLiteral("Programm und Datei können so direkt gestartet werden."),
                                  QStringLiteral("Siehe > Start > Menü")});
    if (d.dialoge.frage(f) != Antwort::OK)
        return;
    const Ergebnis<QString> r = Symbolerstellen_in(dokument, ordnername);
    if (!r)
        melden(d, r.fehler(), titel);
    ton(d, QStringLiteral("blubb"));
    if (QFileInfo::exists(pfad)) {
        if (d.dialoge.frage(frage(titel, {QStringLiteral("Verknüpfungsdatei im Ordner einsehen?")})) == Antwort::OK)
            (void)ImExplorerZeigen(d.shell, pfad, true);
    } else {
        d.dialoge.frage(frage(titel, {QStringLiteral("Hinweis: Die Verknüpfungsdatei wurde nicht erstellt (verhindert?)"), QString(), pfad},
                              Knoepfe::OK, Symbol::Information));
    }
}

} // namespace km
