/*
 * Fills the window's command table with the frame's own handlers, check-mark tests and enabled
 * tests: page switches, the Esc sequence, web navigation, the text control's clipboard commands,
 * toolbar and view switches and the info box. Each handler either calls into Form1, calls into its
 * Seiten page area, or flips a stored switch and then refreshes what shows it. The lambdas hold
 * Form1, Seiten and the Menueleiste by reference, so none of the handlers may run after these are
 * gone. The system rows and the settings link are set last, through systemBefehleSetzen and
 * einstellungenVerbinden.
 */
#include "app/ui/rahmenbefehle.h"
#include "app/befehlsids.h"

#include "app/befehlstabelle.h"
#include "app/kleinbefehle.h"
#include "app/seitenwechsel.h"
#include "app/ui/mainwindow.h"
#include "app/ui/menueleiste.h"
#include "app/ui/seiten.h"
#include "app/ui/systembefehle.h"
#include "documents/ui/dokumentcontroller.h"
#include "platform/richtext/richtextbox.h"
#include "platform/webview/webview.h"
#include "settings/settingsstore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>

namespace km {

namespace {

const QString kOpt = QStringLiteral("Optionen");

// The text control that has the focus, if it is one of ours.
QTextEdit *aktivesFeld(Form1 &f)
{
    // A QTextEdit that has the focus in another top-level window, such as a dialog, is passed
    // over, and the commands fall back to the main text control Text1.
    QWidget *w = QApplication::focusWidget();
    auto *t = qobject_cast<QTextEdit *>(w);
    if (t && t->window() == &f)
        return t;
    return f.Text1();
}

} // namespace

void rahmenBefehleSetzen(Form1 &f)
{
    Befehlstabelle &t = f.befehle();
    // The page area is dereferenced at once, so Form1 must have created it before this function
    // runs.
    Seiten &s = *f.seiten();

    // Start-up, folders and the window place.
    t.setzeHandler(ids::mnuStartdatei, [&f] { f.Startdatei_waehlen(); });
    t.setzeHandler(ids::Notizen, [&f] { f.Notizen(); });
    t.setzeHandler(ids::mnuKritzmappeOrdner, [&f] { f.KritzmappeOrdner(); });
    t.setzeHandler(ids::mnuFensterpositionSpeichern, [&f] { f.FensterpositionSpeichern(); });
    t.setzeHandler(ids::mnuGeheZuFensterposition, [&f] { f.GeheZuFensterposition(); });
    t.setzeHandler(ids::mnuFensterpositionEinschalten, [&f] { f.FensterpositionEinschalten(); });
    t.setzeHandler(ids::mnuLaufzeitInfo, [&f] { f.LaufzeitInfo(); });
    t.setzeHandler(ids::mnuBeenden, [&f] { f.close(); });
    t.setzeHandler(ids::mnuSchaltertoene, [&f] {
        schalterUmlegen(f.store(), QStringLiteral("Schaltertöne"));
        f.Schalterton(QStringLiteral("standard"));
    });

    // Pages.
    t.setzeHandler(ids::Text, [&s] { s.textseite(); });
    t.setzeHandler(ids::mnuQuelltextSeite, [&s] { s.codeseite(); });
    t.setzeHandler(ids::mnuBackupSeite, [&s] { s.umschalten(Seite::Backup); });
    // The page entry and the plain menu entry of help both toggle the same page, and so do the two
    // entries of the error messages; their check marks below use the same test.
    t.setzeHandler(ids::mnuHilfeSeite, [&s] { s.hilfeUmschalten(); });
    t.setzeHandler(ids::mnuHilfe, [&s] { s.hilfeUmschalten(); });
    t.setzeHandler(ids::mnuFehlermeldungenSeite, [&s] { s.fehlerUmschalten(); });
    t.setzeHandler(ids::mnuFehlermeldungen, [&s] { s.fehlerUmschalten(); });
    t.setzeHandler(ids::mnuZwischenraum, [&s] { s.notizToggle(); });
    t.setzeHandler(ids::Esc, [&f, &s] {
        // On the web page any loading is stopped first, whatever esc() decides below.
        if (WebView *w = f.seiteaktuell() == Seite::Web ? s.webView() : nullptr)
            w->stoppen();
        EscLage l;
        l.seite = f.seiteaktuell();
        l.hauptbereich = true;
        // A hidden panel counts as closed, whatever mode it last showed.
        l.zweitfenster = s.panel()->isVisible() ? s.zweitfensterGezeigt() : zweitfenster::Zu;
        l.fortschrittSichtbar = f.fortschrittSichtbar();
        const Befehl *farbe = f.befehle().finde(ids::FarbeMitStrg);
        // The colour bar counts as active only when its row exists, has an enabled test and that
        // test returns true.
        l.farbleisteAktiv = farbe && farbe->aktiv && farbe->aktiv();
        const EscSchritte e = esc(l);
        // An Esc that only hides the progress display ends here, so the caret, colour bar and
        // panel steps are left to the next Esc.
        if (e.nurFortschrittVerbergen) {
            f.fortschrittVerbergen();
            return;
        }
        // The caret display of the edit menu, and the colour bars (rows of
        // their subsystems, when they are there).
        if (e.caretZeigen && f.befehle().sichtbar(ids::mnuEingabePosition))
            f.befehle().ausfuehren(ids::mnuEingabePosition);
        if (e.farbleisteSchliessen && f.befehle().sichtbar(ids::FarbleistenEsc))
            f.befehle().ausfuehren(ids::FarbleistenEsc);
        // A negative value leaves the side panel as it is; notizToggle is called for any other
        // value, whatever that value is.
        if (e.zweitfensterNeu >= 0)
            s.notizToggle();
    });
    // The text page is only checked while the side panel is hidden, so opening the panel clears
    // this mark.
    t.setzeMarkiert(ids::mnuTextSeite, [&f, &s] { return f.seiteaktuell() == Seite::Text && !s.panel()->isVisible(); });
    t.setzeMarkiert(ids::mnuZwischenraum, [&s] { return s.panel()->isVisible() && s.zweitfensterGezeigt() == zweitfenster::Notiz; });
    t.setzeMarkiert(ids::mnuHilfe, [&f] { return f.seiteaktuell() == Seite::Hilfe; });
    t.setzeMarkiert(ids::mnuHilfeSeite, [&f] { return f.seiteaktuell() == Seite::Hilfe; });
    t.setzeMarkiert(ids::mnuFehlermeldungen, [&f] { return f.seiteaktuell() == Seite::Fehler; });
    t.setzeMarkiert(ids::mnuFehlermeldungenSeite, [&f] { return f.seiteaktuell() == Seite::Fehler; });

    // Web page: Ctrl+W, Ctrl+F1 and the toolbar word.
    t.setzeHandler(ids::Web, [&s] { s.umschalten(Seite::Web); });
    t.setzeHandler(ids::StrgW, [&s] { s.strgW(); });
    // webView() creates the view on first use, so these two never act on a null view.
    t.setzeHandler(ids::WebZurueck, [&s] { s.webView()->zurueck(); });
    t.setzeHandler(ids::WebVor, [&s] { s.webView()->vor(); });

    // The text control's own commands.
    t.setzeHandler(ids::Kopieren, [&f] { aktivesFeld(f)->copy(); });
    t.setzeHandler(ids::Ausschneiden, [&f] { aktivesFeld(f)->cut(); });
    t.setzeHandler(ids::Rueckgaengig, [&f] { aktivesFeld(f)->undo(); });
    t.setzeHandler(ids::Loeschen, [&f] {
        QTextEdit *feld = aktivesFeld(f);
        // Nothing happens without a selection, and no question is asked then.
        if (!feld->textCursor().hasSelection())
            return;
        // A plain QTextEdit loses its selection without asking; only a RichTextBox shows the
        // question, built from the selected text and its RTF.
        auto *r = qobject_cast<RichTextBox *>(feld);
        if (!r) {
            feld->textCursor().removeSelectedText();
            return;
        }
        if (f.dialoge().frage(loeschenFrage(r->SelText(), r->SelRTF())) != Antwort::OK)
            return;
        // The control gets the focus back after the question, before the selection is removed.
        r->setFocus();
        r->textCursor().removeSelectedText();
    });
    // These enabled tests sit on the menu rows mnuKopieren and mnuAusschneiden and check whichever
    // text control has the focus at the moment they run.
    auto hatAuswahl = [&f] { return aktivesFeld(f)->textCursor().hasSelection(); };
    t.setzeAktiv(ids::mnuKopieren, hatAuswahl);
    t.setzeAktiv(ids::mnuAusschneiden, hatAuswahl);

    // Toolbar and view switches.
    Menueleiste &m = *f.menueleiste();
    // Shared by the toolbar switches: the toolbar is rebuilt, shown or hidden by its switch, and
    // the side labels take the new state.
    auto neuLaden = [&f] {
        f.menueleiste()->menuladen();
        f.symbolleisteZeigen();
        f.seiten()->labelsAktualisieren();
    };
    // Shows the pop-up command list under the toolbar button whose word is "Menue".
    t.setzeHandler(ids::Menue, [&m] { m.popupZeigen(QStringLiteral("Menue")); });
    t.setzeHandler(ids::Anpassen, [&m] { m.anpassen(); });
    t.setzeHandler(ids::Symbolgroesse, [&m] { m.icongroesse(); });
    t.setzeHandler(ids::mnuSymbolleisteAnpassen, [&m] { m.anpassen(); });
    t.setzeHandler(ids::mnuSymbolleisteIcongroesse, [&m] { m.icongroesse(); });
    // The toolbar word and the menu row share one handler, so both flip the same stored switch.
    auto mitText = [&f, neuLaden] {
        schalterUmlegen(f.store(), QStringLiteral("SymbolleistemitText"));
        neuLaden();
    };
    t.setzeHandler(ids::MitText, mitText);
    t.setzeHandler(ids::mnuSymbolleisteMitText, mitText);
    auto einAus = [&f, neuLaden] {
        schalterUmlegen(f.store(), QStringLiteral("Symbolleiste"));
        neuLaden();
    };
    t.setzeHandler(ids::mnuSymbolleisteEinAus, einAus);
    t.setzeHandler(ids::mnuSymbolleisteAnsicht, einAus);
    // Opens the toolbar settings submenu as a pop-up at the window's top-left corner, brought up
    // to date first; when that submenu does not exist, nothing happens.
    t.setzeHandler(ids::mnuEinstellungenSymbolleisteAnsicht, [&m, &f] {
        if (QMenu *sub = m.menue(ids::mnuEinstellungenSymbolleiste)) {
            m.menueAktualisieren(ids::mnuEinstellungenSymbolleiste);
            sub->popup(f.mapToGlobal(QPoint(0, 0)));
        }
    });
    t.setzeHandler(ids::mnuMinirandschalter, [&f] {
        schalterUmlegen(f.store(), QStringLiteral("Minirandschalter"));
        f.seiten()->labelsAktualisieren();
    });
    t.setzeHandler(ids::mnuReiterleiste, [&f] {
        schalterUmlegen(f.store(), QStringLiteral("Reiterleiste"));
        // The current page is applied again so that the tab row follows the new switch.
        f.Umschalten(f.seiteaktuell());
    });
    t.setzeHandler(ids::mnuUntereSchalterleiste, [&f] {
        schalterUmlegen(f.store(), QStringLiteral("UntereSchalterleisteEinAus"));
        // Goes back to the text page, then sets the status LED from the document's modified state
        // (1 when changed, 0 when not), if a document controller exists.
        f.Umschalten(Seite::Text);
        if (DokumentController *d = f.dokumente())
            d->ledEinAus(d->aenderung().veraendert() ? 1 : 0);
        f.seiten()->labelsAktualisieren();
    });
    // The caret goes where the next load puts it: the end (now 1) or the start.
    t.setzeHandler(ids::mnuGehezumTextende, [&f] {
        const bool ende = schalterUmlegen(f.store(), QStringLiteral("GehezumTextende"));
        // Without a Text1 only the stored switch changes.
        if (RichTextBox *t1 = f.Text1()) {
            t1->moveCursor(ende ? QTextCursor::End : QTextCursor::Start);
            t1->setFocus();
        }
    });
    t.setzeHandler(ids::mnuWenigerMehr, [&f, neuLaden] {
        // Nothing is rebuilt when the dialog returns false.
        if (!wenigerMehrFunktionen(f.dialoge(), f.store()))
            return;
        neuLaden();
        // Lets the queued events of the rebuilt toolbar be handled before the current page is
        // applied again.
        QCoreApplication::processEvents();
        f.Umschalten(f.seiteaktuell());
    });
    t.setzeHandler(ids::mnuBildGroesseEinstellung, [&f] {
        // The tone plays only when the dialog reports true.
        if (bildgroesseEinstellen(f.dialoge(), f.store()))
            f.Schalterton(QStringLiteral("standard"));
    });
    t.setzeHandler(ids::mnuInfo, [&f] {
        Frage i;
        i.titel = QStringLiteral("Info - Kritzmappe3");
        i.zeilen = {QStringLiteral("Kritzmappe3  Version ") + QCoreApplication::applicationVersion(), QString(),
                    QStringLiteral("Notizblock für formatierten Text (RTF) und Nur-Text mit Listen, Sicherungskopien und Einfügehilfen.")};
        i.symbol = Symbol::Information;
        // Shown through the same question dialog as other messages, with the information symbol;
        // the version comes from the application's version string.
        f.dialoge().frage(i);
    });

    // Runs after every handler above has been set.
    systemBefehleSetzen(f);
    einstellungenVerbinden(t, f.store());
}

} // namespace km
