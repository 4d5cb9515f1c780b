#include "app/ui/rahmenbefehle.h"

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
    Seiten &s = *f.seiten();

    // Start-up, folders and the window place.
    t.setzeHandler(QStringLiteral("mnuStartdatei"), [&f] { f.Startdatei_waehlen(); });
    t.setzeHandler(QStringLiteral("Notizen"), [&f] { f.Notizen(); });
    t.setzeHandler(QStringLiteral("mnuKritzmappeOrdner"), [&f] { f.KritzmappeOrdner(); });
    t.setzeHandler(QStringLiteral("mnuFensterpositionSpeichern"), [&f] { f.FensterpositionSpeichern(); });
    t.setzeHandler(QStringLiteral("mnuGeheZuFensterposition"), [&f] { f.GeheZuFensterposition(); });
    t.setzeHandler(QStringLiteral("mnuFensterpositionEinschalten"), [&f] { f.FensterpositionEinschalten(); });
    t.setzeHandler(QStringLiteral("mnuLaufzeitInfo"), [&f] { f.LaufzeitInfo(); });
    t.setzeHandler(QStringLiteral("mnuBeenden"), [&f] { f.close(); });
    t.setzeHandler(QStringLiteral("mnuSchaltertoene"), [&f] {
        schalterUmlegen(f.store(), QStringLiteral("Schaltertöne"));
        f.Schalterton(QStringLiteral("standard"));
    });
    t.setzeHandler(QStringLiteral("mnuSpurenLoeschen"), [&f] {
        schalterUmlegen(f.store(), QStringLiteral("EinstellungenimPCbeimBeendenLoeschen"));
    });

    // Pages.
    t.setzeHandler(QStringLiteral("Text"), [&s] { s.textseite(); });
    t.setzeHandler(QStringLiteral("mnuQuelltextSeite"), [&s] { s.codeseite(); });
    t.setzeHandler(QStringLiteral("mnuBackupSeite"), [&s] { s.umschalten(seite::Backup); });
    t.setzeHandler(QStringLiteral("mnuHilfeSeite"), [&s] { s.hilfeUmschalten(); });
    t.setzeHandler(QStringLiteral("mnuHilfe"), [&s] { s.hilfeUmschalten(); });
    t.setzeHandler(QStringLiteral("mnuFehlermeldungenSeite"), [&s] { s.fehlerUmschalten(); });
    t.setzeHandler(QStringLiteral("mnuFehlermeldungen"), [&s] { s.fehlerUmschalten(); });
    t.setzeHandler(QStringLiteral("mnuZwischenraum"), [&s] { s.notizToggle(); });
    t.setzeHandler(QStringLiteral("Esc"), [&f, &s] {
        if (WebView *w = f.Seiteaktuell == seite::Web ? s.webView() : nullptr)
            w->stoppen();
        EscLage l;
        l.seite = f.Seiteaktuell;
        l.hauptbereich = true;
        l.zweitfenster = s.panel()->isVisible() ? s.zweitfensterGezeigt() : zweitfenster::Zu;
        l.fortschrittSichtbar = f.fortschrittSichtbar();
        const EscSchritte e = esc(l);
        if (e.nurFortschrittVerbergen) {
            f.fortschrittVerbergen();
            return;
        }
        if (e.zweitfensterNeu >= 0)
            s.notizToggle();
    });
    t.setzeMarkiert(QStringLiteral("mnuTextSeite"), [&f, &s] { return f.Seiteaktuell == seite::Text && !s.panel()->isVisible(); });
    t.setzeMarkiert(QStringLiteral("mnuZwischenraum"), [&s] { return s.panel()->isVisible() && s.zweitfensterGezeigt() == zweitfenster::Notiz; });
    t.setzeMarkiert(QStringLiteral("mnuHilfe"), [&f] { return f.Seiteaktuell == seite::Hilfe; });
    t.setzeMarkiert(QStringLiteral("mnuHilfeSeite"), [&f] { return f.Seiteaktuell == seite::Hilfe; });
    t.setzeMarkiert(QStringLiteral("mnuFehlermeldungen"), [&f] { return f.Seiteaktuell == seite::Fehler; });
    t.setzeMarkiert(QStringLiteral("mnuFehlermeldungenSeite"), [&f] { return f.Seiteaktuell == seite::Fehler; });

    // Web page: Ctrl+W, Ctrl+F1 and the toolbar word.
    t.setzeHandler(QStringLiteral("Web"), [&s] { s.umschalten(seite::Web); });
    t.setzeHandler(QStringLiteral("StrgW"), [&s] { s.strgW(); });
    t.setzeHandler(QStringLiteral("WebZurueck"), [&s] { s.webView()->zurueck(); });
    t.setzeHandler(QStringLiteral("WebVor"), [&s] { s.webView()->vor(); });

    // The text control's own commands.
    t.setzeHandler(QStringLiteral("Kopieren"), [&f] { aktivesFeld(f)->copy(); });
    t.setzeHandler(QStringLiteral("Ausschneiden"), [&f] { aktivesFeld(f)->cut(); });
    t.setzeHandler(QStringLiteral("Rueckgaengig"), [&f] { aktivesFeld(f)->undo(); });
    t.setzeHandler(QStringLiteral("Loeschen"), [&f] {
        QTextEdit *feld = aktivesFeld(f);
        if (!feld->textCursor().hasSelection())
            return;
        auto *r = qobject_cast<RichTextBox *>(feld);
        if (!r) {
            feld->textCursor().removeSelectedText();
            return;
        }
        if (f.dialoge().frage(loeschenFrage(r->SelText(), r->SelRTF())) != Antwort::OK)
            return;
        r->setFocus();
        r->textCursor().removeSelectedText();
    });
    auto hatAuswahl = [&f] { return aktivesFeld(f)->textCursor().hasSelection(); };
    t.setzeAktiv(QStringLiteral("mnuKopieren"), hatAuswahl);
    t.setzeAktiv(QStringLiteral("mnuAusschneiden"), hatAuswahl);

    // Toolbar and view switches.
    Menueleiste &m = *f.menueleiste();
    auto neuLaden = [&f] {
        f.menueleiste()->menuladen();
        f.symbolleisteZeigen();
        f.seiten()->labelsAktualisieren();
    };
    t.setzeHandler(QStringLiteral("Menue"), [&m] { m.popupZeigen(QStringLiteral("Menue")); });
    t.setzeHandler(QStringLiteral("Anpassen"), [&m] { m.anpassen(); });
    t.setzeHandler(QStringLiteral("Symbolgroesse"), [&m] { m.icongroesse(); });
    t.setzeHandler(QStringLiteral("mnuSymbolleisteAnpassen"), [&m] { m.anpassen(); });
    t.setzeHandler(QStringLiteral("mnuSymbolleisteIcongroesse"), [&m] { m.icongroesse(); });
    auto mitText = [&f, neuLaden] {
        schalterUmlegen(f.store(), QStringLiteral("SymbolleistemitText"));
        neuLaden();
    };
    t.setzeHandler(QStringLiteral("MitText"), mitText);
    t.setzeHandler(QStringLiteral("mnuSymbolleisteMitText"), mitText);
    auto einAus = [&f, neuLaden] {
        schalterUmlegen(f.store(), QStringLiteral("Symbolleiste"));
        neuLaden();
    };
    t.setzeHandler(QStringLiteral("mnuSymbolleisteEinAus"), einAus);
    t.setzeHandler(QStringLiteral("mnuSymbolleisteAnsicht"), einAus);
    t.setzeHandler(QStringLiteral("mnuEinstellungenSymbolleisteAnsicht"), [&m, &f] {
        if (QMenu *sub = m.menue(QStringLiteral("mnuEinstellungenSymbolleiste"))) {
            m.menueAktualisieren(QStringLiteral("mnuEinstellungenSymbolleiste"));
            sub->popup(f.mapToGlobal(QPoint(0, 0)));
        }
    });
    t.setzeHandler(QStringLiteral("mnuMinirandschalter"), [&f] {
        schalterUmlegen(f.store(), QStringLiteral("Minirandschalter"));
        f.seiten()->labelsAktualisieren();
    });
    t.setzeHandler(QStringLiteral("mnuReiterleiste"), [&f] {
        schalterUmlegen(f.store(), QStringLiteral("Reiterleiste"));
        f.Umschalten(f.Seiteaktuell);
    });
    t.setzeHandler(QStringLiteral("mnuUntereSchalterleiste"), [&f] {
        schalterUmlegen(f.store(), QStringLiteral("UntereSchalterleisteEinAus"));
        f.Umschalten(seite::Text);
        if (DokumentController *d = f.dokumente())
            d->ledEinAus(d->aenderung().veraendert() ? 1 : 0);
        f.seiten()->labelsAktualisieren();
    });
    // The caret goes where the next load puts it: the end (now 1) or the start.
    t.setzeHandler(QStringLiteral("mnuGehezumTextende"), [&f] {
        const bool ende = schalterUmlegen(f.store(), QStringLiteral("GehezumTextende"));
        if (RichTextBox *t1 = f.Text1()) {
            t1->moveCursor(ende ? QTextCursor::End : QTextCursor::Start);
            t1->setFocus();
        }
    });
    t.setzeHandler(QStringLiteral("mnuWenigerMehr"), [&f, neuLaden] {
        if (!wenigerMehrFunktionen(f.dialoge(), f.store()))
            return;
        neuLaden();
        QCoreApplication::processEvents();
        f.Umschalten(f.Seiteaktuell);
    });
    t.setzeHandler(QStringLiteral("mnuBildGroesseEinstellung"), [&f] {
        if (bildgroesseEinstellen(f.dialoge(), f.store()))
            f.Schalterton(QStringLiteral("standard"));
    });
    t.setzeHandler(QStringLiteral("mnuInfo"), [&f] {
        Frage i;
        i.titel = QStringLiteral("Info - Kritzmappe3");
        i.zeilen = {QStringLiteral("Kritzmappe3  Version ") + QCoreApplication::applicationVersion(), QString(),
                    QStringLiteral("Notizblock für formatierten Text (RTF) und Nur-Text mit Listen, Sicherungskopien und Einfügehilfen.")};
        i.symbol = Symbol::Information;
        f.dialoge().frage(i);
    });

    systemBefehleSetzen(f);
    einstellungenVerbinden(t, f.store());
}

} // namespace km
