/*
 * Connects the output commands of the main window to their work. The constructor registers the
 * rows and handlers, makes a QPrintDialog the default printer choice, and filters the events of
 * the whole application for Strg+1. For the text page, drucken saves the focused text as RTF,
 * reloads it into the help box and prints that copy through DokumentDrucken; a web page goes to
 * the web view instead. The window photo goes to the clipboard and to a temporary file that the
 * shell then opens. The clipboard window is created once, on demand, and is read anew each time it
 * is shown.
 */
#include "output/ui/druckcontroller.h"

#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "app/rahmen.h"
#include "base/dialoge.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "output/befehle.h"
#include "output/drucken.h"
#include "output/fensterfoto.h"
#include "output/ui/zwischenablagefenster.h"
#include "platform/eingabe.h"
#include "platform/richtext/richtextbox.h"
#include "platform/shell.h"
#include "platform/webview/webview.h"
#include "web/adresse.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextCursor>
#include <QWindow>

namespace km {

namespace {

// A page of the address line that is a file here (the web view prints it),
// not a web address (it gets the print preview).
bool lokaleAdresse(const QString &a)
{
    // After trimming and OhneDateiVorsatz, only text that starts with '/' counts as local.
    return OhneDateiVorsatz(a.trimmed()).startsWith(QLatin1Char('/'));
}

Frage frage(const QString &zeilen, Symbol symbol, Knoepfe knoepfe)
{
    Frage f;
    f.titel = QStringLiteral("Kritzmappe3");
    f.zeilen = zeilen.split(QLatin1Char('\n'));
    f.symbol = symbol;
    f.knoepfe = knoepfe;
    // OK/Abbrechen questions preselect Abbrechen (index 1); every other button set gets -1.
    f.vorgabe = knoepfe == Knoepfe::OKAbbrechen ? 1 : -1;
    return f;
}

} // namespace

DruckController::DruckController(Rahmen &form) : QObject(form.fenster()), m_form(form)
{
    setObjectName(QStringLiteral("DruckController"));
    // The dialog runs modally over the main window, and only Accepted counts as a chosen printer.
    m_druckerWahl = [this](QPrinter &p) {
        QPrintDialog d(&p, m_form.fenster());
        d.setWindowTitle(QStringLiteral("Drucken"));
        return d.exec() == QDialog::Accepted;
    };
    befehleSetzen();
    // Filtering every object of the application lets Strg+1 reach secondary windows that this
    // controller does not own.
    qApp->installEventFilter(this);
}

DruckController::~DruckController()
{
    delete m_ablage;
}

ZwischenablageFenster *DruckController::zwischenablageFenster() const
{
    return m_ablage;
}

void DruckController::befehleSetzen()
{
    Befehlstabelle &t = m_form.befehle();
    t.registriere(DruckBefehle(), {{ids::mnuDruckenExtern, [this] { druckenExtern(); }},
                                   {ids::mnuFotografieren, [this] { fotografieren(); }},
                                   {ids::mnuZwischenablage, [this] { zwischenablageZeigen(); }}});
    // "Drucken..." and Strg+D run the command word.
    t.setzeHandler(ids::Drucken, [this] { drucken(); });
    t.setzeVorhanden(Teil::Drucken);
    t.setzeVorhanden(Teil::Zwischenablage);
    // The menus are rebuilt only after all rows, handlers and both parts have been set.
    m_form.menuesNeuAufbauen();
}

void DruckController::drucken()
{
    // On the web page, a local file is printed by the web view and any other address gets its
    // print preview; the whole text path below is skipped.
    if (m_form.seiteaktuell() == Seite::Web) {
        WebView *w = m_form.webView();
        if (!w)
            return;
        const QLineEdit *adresse = m_form.Eingabefeld();
        if (adresse && lokaleAdresse(adresse->text()))
            w->drucken();
        else
            w->druckvorschau();
        return;
    }
    QWidget *fenster = m_form.fenster();
    const QString titel = fenster->windowTitle();
    RichTextBox *t = m_form.Textfocus();
    if (!t) {
        m_form.dialoge().frage(frage(QStringLiteral("Es wurde kein aktives Textfeld erkannt. Bitte ein Textfeld "
                                                    "anklicken und ''Drucken'' wiederholen."),
                                     Symbol::Information, Knoepfe::OK));
        return;
    }
    t->setFocus();
    QTextCursor c = t->textCursor();
    // With the caret at the end, c.position() counts every position, pictures included, and
    // DruckVorschau compares that count with the plain text to report the pictures.
    c.movePosition(QTextCursor::End);
    t->setTextCursor(c);
    const QString vorschau = DruckVorschau(t->Text(), c.position());
    const Antwort a = m_form.dialoge().frage(
        frage(vorschau + QStringLiteral("\nTipp: Alternativ ''Drucken extern...''\n\nDrucken?"), Symbol::Frage,
              Knoepfe::OKAbbrechen));
    if (a != Antwort::OK)
        return;
    t->setFocus();
    // The text goes through a temporary RTF file; if saving fails, the focused box's own document
    // is printed instead of the reloaded copy.
    const QString temp = QDir(TempOrdner()).filePath(QStringLiteral("~Drucken_Temp.rtf"));
    const bool gesichert = t->SaveFile(temp).ok;

    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(QStringLiteral("Kritzmappe3"));
    // On cancel, the temporary file is removed and the progress display hidden before returning.
    if (!m_druckerWahl(drucker)) {
        m_form.Schalterton(QStringLiteral("abgebrochen"));
        QFile::remove(temp);
        m_form.fortschrittVerbergen();
        return;
    }
    fenster->setWindowTitle(QStringLiteral("Kritzmappe3  -  Drucken..."));
    m_form.Fortschrittsanzeige(10);
    RichTextBox *puffer = m_form.Hilfe();
    if (puffer && gesichert)
        puffer->LoadFile(temp);
    m_form.Fortschrittsanzeige(50);
    m_form.Schalterton(QStringLiteral("blubb"));
    eingabeZuruecksetzen(); // a key press or a click from now on stops the job

    // the printer's unprintable offsets in twips
    const QRectF papier = drucker.paperRect(QPrinter::DevicePixel);
    const QRectF druckbar = drucker.pageRect(QPrinter::DevicePixel);
    // Device pixels become twips. Example: a printable area 50 pixels in from the paper's edge at
    // 600 dpi gives 50*1440/600 = 120 twips.
    const QPointF versatz((druckbar.left() - papier.left()) * 1440.0 / drucker.logicalDpiX(),
                          (druckbar.top() - papier.top()) * 1440.0 / drucker.logicalDpiY());
    const QTextDocument *doc = (puffer && gesichert) ? puffer->document() : t->document();
    // eingabeAnstehend is asked before each page, so any input pending after the reset above stops
    // the job between pages.
    DokumentDrucken(*doc, drucker, m_form.uhr().jetzt(), [] { return eingabeAnstehend(); }, versatz);
    if (puffer) {
        puffer->setRightMargin(0);
        puffer->update();
    }
    // The title saved at the start is restored and the temporary file removed, whether or not the
    // job was stopped.
    fenster->setWindowTitle(titel);
    QFile::remove(temp);
    m_form.fortschrittVerbergen();
}

void DruckController::druckenExtern()
{
    // Outside the text page the user must first agree to switch; the external preview command then
    // runs through the command table.
    if (m_form.seiteaktuell() != Seite::Text) {
        if (m_form.dialoge().frage(frage(QStringLiteral("Umschalten zur Textseite?"), Symbol::Frage,
                                         Knoepfe::OKAbbrechen))
            != Antwort::OK)
            return;
        m_form.Umschalten(Seite::Text);
    }
    m_form.befehle().ausfuehren(QString::fromLatin1(ids::mnuVorschauExtern));
}

void DruckController::fotografieren(bool fragen, QWidget *fenster)
{
    if (fragen && m_form.dialoge().frage(FotoFrage()) != Antwort::OK)
        return;
    // A null window means the main window.
    if (!fenster)
        fenster = m_form.fenster();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // the window with its frame where the screen can be read, else its content
    QImage bild;
    // The screen is read inside the window's frame rectangle. A null or one-pixel-wide result
    // falls back to grabbing the widget itself, which leaves out the frame.
    if (QScreen *s = fenster->screen()) {
        const QWidget *w = fenster->window();
        bild = s->grabWindow(0, w->frameGeometry().x(), w->frameGeometry().y(), w->frameGeometry().width(),
                             w->frameGeometry().height())
                   .toImage();
    }
    if (bild.isNull() || bild.width() <= 1)
        bild = fenster->window()->grab().toImage();
    // The picture goes to the clipboard before it is saved, so it is there even when the file
    // cannot be written.
    if (QClipboard *ablage = QGuiApplication::clipboard())
        ablage->setImage(bild);
    const Ergebnis<QString> datei = FotoSpeichern(bild, TempOrdner());
    // The wait cursor is restored before any error is reported.
    QGuiApplication::restoreOverrideCursor();
    if (!datei) {
        m_form.Fehlerliste(datei.fehler().text);
        return;
    }
    // The path is recorded after any successful save, even when opening it through the shell then
    // fails.
    m_letztesFoto = datei.wert();
    if (const Ergebnis<> e = m_form.shell().oeffnen(m_letztesFoto); !e)
        m_form.Fehlerliste(e.fehler().text);
}

bool DruckController::eventFilter(QObject *o, QEvent *e)
{
    // Only key presses on widgets are examined; every other event passes on unchanged.
    if (e->type() != QEvent::KeyPress || !o->isWidgetType())
        return QObject::eventFilter(o, e);
    const auto *k = static_cast<QKeyEvent *>(e);
    if (k->key() != Qt::Key_1 || !(k->modifiers() & Qt::ControlModifier))
        return QObject::eventFilter(o, e);
    QWidget *fenster = static_cast<QWidget *>(o)->window();
    // The main window has its own Strg+1 (the insert texts); menus and
    // pop-ups are no windows of their own.
    if (fenster == m_form.fenster() || fenster->windowType() == Qt::Popup || !fenster->isVisible())
        return QObject::eventFilter(o, e);
    // Returning true swallows the key, so the secondary window does not handle Strg+1 as well.
    fotografieren(false, fenster);
    return true;
}

void DruckController::zwischenablageZeigen()
{
    // m_ablage is a QPointer, so a window deleted elsewhere reads as null here and is created
    // anew.
    if (!m_ablage) {
        m_ablage = new ZwischenablageFenster(m_form.fenster());
    }
    m_ablage->einlesen();
    m_ablage->show();
    m_ablage->raise();
    m_ablage->activateWindow();
    // If show did not make the window visible, a notice is given instead.
    if (!m_ablage->isVisible())
        m_form.dialoge().frage(
            {QStringLiteral("Zwischenablage"), {QStringLiteral("Aufruf nicht möglich? Systemänderung?")}, Knoepfe::OK,
             Symbol::Information, -1});
}

} // namespace km
