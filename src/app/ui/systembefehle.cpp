/*
 * Registers handlers in the window's command table for commands that start programs, open folders
 * or resize pictures, together with the helpers they share. A failed start or open goes through
 * fehlschlag, which adds an entry to the window's error list and shows the same text in an
 * information box. A program that is not installed instead produces a note naming the candidates
 * that were tried. The handlers capture the window by reference and reach the shell, the dialogs
 * and the settings store through it.
 */
#include "app/ui/systembefehle.h"
#include "app/befehlsids.h"

#include "app/befehlstabelle.h"
#include "app/kleinbefehle.h"
#include "base/pfade.h"
#include "app/seitenwechsel.h"
#include "app/ui/mainwindow.h"
#include "app/ui/seiten.h"
#include "platform/richtext/richtextbox.h"
#include "platform/shell.h"
#include "settings/optionen.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

namespace km {

namespace {

// The settings section the design handler writes its number into.
const QString kOpt = QStringLiteral("Optionen");

// Reports a failed start or open in the error list and, because the user
// asked for it, also in a box.
// An information box titled "Kritzmappe3 - " + `was`.
void hinweis(Form1 &f, const QString &was, const QStringList &zeilen)
{
    Frage h;
    h.titel = QStringLiteral("Kritzmappe3 - ") + was;
    h.zeilen = zeilen;
    h.symbol = Symbol::Information;
    // The box's answer is ignored.
    f.dialoge().frage(h);
}

void fehlschlag(Form1 &f, const QString &was, const QString &fehler)
{
    // The error list entry comes first, then the box with the same text.
    f.Fehlerliste(Fehlerliste::meldung(0, fehler, was));
    hinweis(f, was, {fehler});
}

void imDateimanager(Form1 &f, const QString &pfad, const QString &was)
{
    if (const Ergebnis<> r = f.shell().imDateimanagerZeigen(pfad); !r)
        fehlschlag(f, was, r.fehler().text);
}

void ordnerOeffnen(Form1 &f, const QString &ordner, const QString &was)
{
    if (const Ergebnis<> r = f.shell().oeffnen(ordner); !r)
        fehlschlag(f, was, r.fehler().text);
}


// A sibling program of the same maker.
void geschwister(Form1 &f, const QString &name)
{
    // The first candidate that is an executable file is started in its own folder. If that start
    // fails, the failure is reported and no later candidate is tried.
    const QStringList kandidaten = geschwisterKandidaten(name);
    for (const QString &k : kandidaten) {
        const QFileInfo fi(k);
        if (fi.isFile() && fi.isExecutable()) {
            if (const Ergebnis<> r = f.shell().starten(fi.absoluteFilePath(), {}, fi.absolutePath()); !r)
                fehlschlag(f, name, r.fehler().text);
            return;
        }
    }
    // The path tried last in the program folder of the maker (/opt).
    QString zuletzt = kandidaten.value(kandidaten.size() - 1);
    for (const QString &k : kandidaten)
        if (k.startsWith(QLatin1String("/opt/")))
            zuletzt = k;
    const QString adresse = optionLesen(f.store(), QStringLiteral("HerstellerSeite"));
    // On OK the maker's page command runs through the command table, like a menu click.
    if (f.dialoge().frage(geschwisterFehltFrage(zuletzt, adresse)) == Antwort::OK)
        f.befehle().ausfuehren(ids::mnuHerstellerSeite);
}

// The text area a picture command works on: the focused one of this
// window, else the document.
RichTextBox *letztesTextfeld(Form1 &f)
{
    // focusWidget may be null or a different kind of widget, in which case the cast gives null. A
    // text area in another window, or one that is read-only, is not used.
    auto *r = qobject_cast<RichTextBox *>(QApplication::focusWidget());
    if (r && r->window() == &f && !r->isReadOnly())
        return r;
    return f.Text1();
}

} // namespace

bool systemprogramm(Form1 &f, const QString &kennung, const QString &was, bool hinweisWennFehlt)
{
    const QStringList kandidaten = systemprogrammKandidaten(kennung);
    // An empty result means none of the candidates was found.
    const QString programm = Shell::erstesProgramm(kandidaten);
    if (programm.isEmpty()) {
        if (hinweisWennFehlt)
            f.dialoge().frage(programmFehltHinweis(was, kandidaten));
        return false;
    }
    if (const Ergebnis<> r = f.shell().starten(programm, {}, QString()); !r) {
        fehlschlag(f, was, r.fehler().text);
        return false;
    }
    return true;
}

bool markiertesBildSkalieren(Form1 &f, bool halbieren)
{
    // When Webseite_nachTextseite returns false, nothing else happens.
    if (!f.Webseite_nachTextseite())
        return false;
    RichTextBox *r = letztesTextfeld(f);
    r->setFocus();
    QTextCursor c = r->textCursor();
    const int von = c.selectionStart();
    const int bis = c.selectionEnd();
    // The first picture inside the selection.
    QTextImageFormat bildFormat;
    int bildPos = -1;
    // Walks the blocks from the one holding the selection start up to the selection end and stops
    // at the first picture. A fragment lying wholly before or after the selection is skipped.
    // Example: a picture fragment at 10 with length 1 and the selection 10..11 passes both tests.
    for (QTextBlock b = r->document()->findBlock(von); b.isValid() && b.position() < bis && bildPos < 0; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            if (fr.position() + fr.length() <= von || fr.position() >= bis)
                continue;
            if (fr.charFormat().isImageFormat()) {
                bildFormat = fr.charFormat().toImageFormat();
                // qMax keeps the position inside the selection when the fragment starts before it.
                bildPos = qMax(fr.position(), von);
                break;
            }
        }
    }
    QImage bild;
    if (bildPos >= 0) {
        // The picture is stored among the document's resources under the format's name, either as
        // a QImage or as a QPixmap, so both kinds are tried.
        const QVariant v = r->document()->resource(QTextDocument::ImageResource, QUrl(bildFormat.name()));
        bild = v.value<QImage>();
        if (bild.isNull() && v.canConvert<QPixmap>())
            bild = v.value<QPixmap>().toImage();
    }
    if (bild.isNull()) {
        hinweis(f, QStringLiteral("Bildgröße"),
                {QStringLiteral("Kein Bild markiert."), QString(),
                 QStringLiteral("Tipp: Das Bild im Text anklicken oder mit gedrückter Umschalttaste markieren.")});
        return false;
    }
    // The selection goes to the clipboard as it is, then the picture at its
    // natural size, then the stretched one that replaces the selection.
    r->copy();
    // Each setImage replaces what the clipboard held before, so at the end it holds the scaled
    // picture.
    QClipboard *ablage = QGuiApplication::clipboard();
    ablage->setImage(bild);
    // halbieren halves the picture; otherwise the size comes from the stored width-by-height
    // setting. A null result returns false without a note, after the clipboard already holds the
    // original.
    const QImage neu = bildSkaliert(bild, halbieren, bilderBxH(f.store()));
    if (neu.isNull())
        return false;
    ablage->setImage(neu);
    // The edit block makes the replacement a single undo step; insertImage replaces the selection
    // held by c.
    c.beginEditBlock();
    c.insertImage(neu);
    c.endEditBlock();
    // c is a copy of the cursor, so it has to be set back on the view for the view to show the
    // position after the new picture.
    r->setTextCursor(c);
    r->setFocus();
    return true;
}

void systemBefehleSetzen(Form1 &f)
{
    Befehlstabelle &t = f.befehle();

    // The trash: the desktop's trash view, else the folder of trashed files.
    t.setzeHandler(ids::Papierkorb, [&f] {
        // A failure to open the trash view is not reported; the handler then tries the folder.
        if (const Ergebnis<> r = f.shell().oeffnen(QStringLiteral("trash:///")); r)
            return;
        const QString ordner = papierkorbOrdner();
        if (QFileInfo(ordner).isDir()) {
            ordnerOeffnen(f, ordner, QStringLiteral("Papierkorb"));
            return;
        }
        hinweis(f, QStringLiteral("Papierkorb"), {QStringLiteral("Der Papierkorb ist leer oder noch nicht angelegt."), QString(), ordner});
    });
    // The drive (mounted file system) of the document in the file manager.
    t.setzeHandler(ids::mnuLaufwerkeInfo, [&f] {
        imDateimanager(f, laufwerkVon(f.buch(), Programmordner()), QStringLiteral("Laufwerke Info"));
    });
    t.setzeHandler(ids::mnuProgrammOrdner, [&f] {
        imDateimanager(f, QCoreApplication::applicationFilePath(), QStringLiteral("Programm-Ordner"));
    });
    t.setzeHandler(ids::mnuDateiOrdner, [&f] {
        const QString ziel = dateiOrdnerZiel(false, QString(), f.buch(), QCoreApplication::applicationFilePath());
        if (const Ergebnis<> r = f.shell().imDateimanagerZeigen(ziel); r)
            return;
        // The item may be gone; its folder may still be there.
        ordnerOeffnen(f, QFileInfo(ziel).absolutePath(), QStringLiteral("Datei-Ordner"));
    });
    t.setzeHandler(ids::mnuTempOrdner, [&f] {
        imDateimanager(f, tempOrdnerZiel(TempOrdner()), QStringLiteral("Temp-Ordner"));
    });
    // One handler serves both command ids.
    auto eigene = [&f] { ordnerOeffnen(f, Dokumentenordner(), QStringLiteral("Eigene Dateien")); };
    t.setzeHandler(ids::mnuEigeneDateien, eigene);
    t.setzeHandler(ids::mnuEigeneDateien2, eigene);

    // System entries and sibling programs.
    t.setzeHandler(ids::mnuSystemsteuerung, [&f] { systemprogramm(f, QStringLiteral("control"), QStringLiteral("Systemsteuerung")); });
    t.setzeHandler(ids::mnuTaschenrechner, [&f] { systemprogramm(f, QStringLiteral("calc"), QStringLiteral("Taschen-Rechner")); });
    t.setzeHandler(ids::mnuTaskmanager, [&f] { systemprogramm(f, QStringLiteral("taskmgr"), QStringLiteral("Laufende Programme")); });
    // There is no registry here: the folder of the settings store instead.
    t.setzeHandler(ids::mnuRegedit, [&f] { imDateimanager(f, f.store().file(), QStringLiteral("Einstellungsspeicher")); });
    // The menu caption comes from this label instead of the stored one.
    t.setzeBeschriftung(ids::mnuRegedit, [] { return QStringLiteral("Einstellungsspeicher (statt regedit)..."); });
    t.setzeHandler(ids::mnuPfadschau, [&f] { geschwister(f, QStringLiteral("pfadschau")); });
    t.setzeHandler(ids::mnuLumigraf, [&f] { geschwister(f, QStringLiteral("lumigraf")); });

    // Search choice.
    t.setzeHandler(ids::Suchin, [&f] {
        f.Schalterton(QStringLiteral("einblenden"));
        const Suchwahl w = suchin(f.dialoge());
        if (w == Suchwahl::Ordnersuche) {
            // When ausfuehren returns false, the note appears instead.
            if (!f.befehle().ausfuehren(ids::mnuOrdnersuche)) {
                hinweis(f, QStringLiteral("Suche"),
                        {QStringLiteral("Die Ordner-Datei-Suche ist noch nicht eingerichtet."), QString(),
                         QStringLiteral("Tipp: ''Nein = System-Suche im PC'' wählen.")});
            }
            return;
        }
        // Any other choice ends here.
        if (w != Suchwahl::Systemsuche)
            return;
        // With no document open, the search starts in the documents folder.
        const QString ordner = f.buch().isEmpty() ? Dokumentenordner() : QFileInfo(f.buch()).absolutePath();
        const QList<Programmaufruf> kandidaten = systemsucheKandidaten(ordner);
        QStringList namen;
        // Every candidate name is collected for the closing note, even the ones that are skipped.
        // The first one found on the PATH is started with its own arguments in the folder. A
        // failed start is reported, and no other candidate is tried.
        for (const Programmaufruf &p : kandidaten) {
            namen << p.programm;
            if (QStandardPaths::findExecutable(p.programm).isEmpty())
                continue;
            if (const Ergebnis<> r = f.shell().starten(p.programm, p.argumente, ordner); !r)
                fehlschlag(f, QStringLiteral("System-Suche"), r.fehler().text);
            return;
        }
        f.dialoge().frage(programmFehltHinweis(QStringLiteral("System-Suche im PC"), namen));
    });

    // Pictures.
    t.setzeHandler(ids::Bildkleiner, [&f] { markiertesBildSkalieren(f, true); });
    t.setzeHandler(ids::mnuBildAufGroesse, [&f] { markiertesBildSkalieren(f, false); });
    t.setzeHandler(ids::mnuBildProgramm, [&f] {
        // Surrounding spaces in the setting are removed before comparing.
        QString programm = optionLesen(f.store(), QStringLiteral("HilfsprogrammBild")).trimmed();
        // The old default names a program of the other platform.
        if (programm.isEmpty() || programm.compare(QLatin1String("mspaint"), Qt::CaseInsensitive) == 0) {
            const QStringList kandidaten = systemprogrammKandidaten(QStringLiteral("mspaint"));
            programm = Shell::erstesProgramm(kandidaten);
            if (programm.isEmpty()) {
                f.dialoge().frage(programmFehltHinweis(QStringLiteral("Bildprogramm"), kandidaten));
                return;
            }
        }
        if (const Ergebnis<> r = f.shell().starten(programm, {}, QString()); !r)
            fehlschlag(f, QStringLiteral("Programm starten"), r.fehler().text);
    });

    // Ctrl+F5: the next entry of the design menu.
    t.setzeHandler(ids::NaechstesDesign, [&f] {
        // Only plain commands of the design menu that are currently visible are counted;
        // naechstesDesign takes the stored number and this count.
        int anzahl = 0;
        for (const Befehl *b : f.befehle().menue(ids::mnuDesign))
            if (b->art == Art::Befehl && f.befehle().sichtbar(b->id))
                ++anzahl;
        const int neu = naechstesDesign(int(optionZahl(f.store(), QStringLiteral("Design"))), anzahl);
        // The new number is stored before it is applied, so the store already holds it while the
        // page layout and the labels are renewed.
        f.store().write(kOpt, QStringLiteral("Design"), QString::number(neu));
        f.designAnwenden(neu);
        f.seiten()->layoutAnpassen();
        f.seiten()->labelsAktualisieren();
    });
}

} // namespace km
