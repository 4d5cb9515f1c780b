/*
 * Drives the address line of the main window on the web page and on the text pages. Every change
 * of the line runs through aenderung, which feeds the navigation guard's history and foreign
 * counter on the web page, asks AdresszeileBild for the lamp at the left and whether a visited
 * page is to be recorded, and ends in hervorheben, which recolours the text and marks the key part
 * in bold blue. The lamp action opens a file or folder dialog and its right button copies the
 * line; the arrow or a double click lays a plain editor over the line for repair. Site icons are
 * fetched in the background only while the Internet lock is off.
 */
#include "web/ui/adresszeile.h"

#include "app/rahmen.h"
#include "app/seitenwechsel.h"
#include "base/dialoge.h"
#include "base/fehlerliste.h"
#include "base/pfade.h"
#include "base/uhr.h"
#include "documents/dateihilfen.h"
#include "documents/ui/lampenbild.h"
#include "platform/herunterladen.h"
#include "platform/webview/webview.h"
#include "settings/settingsstore.h"
#include "settings/storedlist.h"
#include "web/adresse.h"
#include "web/adresszeilenbild.h"
#include "web/navigationswaechter.h"
#include "web/webeintraege.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QTextCharFormat>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

namespace km {

namespace {

// The name of the web page list, handed to BesuchteSeiteSpeichern; the web controller writes a
// file under the same name.
const QString kListenDateiname = QStringLiteral("Webseiten_Liste.html");
const QString kLinksTipp = QStringLiteral("Ordner oder Datei auswählen... / Adresszeile kopieren mit  re. Maustaste");

// The formats of a range of a QLineEdit (it has no rich text of its own):
// handed over as input-method attributes relative to the caret.
void formatSetzen(QLineEdit *z, qsizetype anfang, qsizetype laenge)
{
    // With no valid range the event carries an empty attribute list, so no part of the line is
    // formatted.
    QList<QInputMethodEvent::Attribute> attribute;
    if (anfang >= 0 && laenge > 0) {
        QTextCharFormat f;
        f.setForeground(QColor(0x00, 0x00, 0xFF));
        f.setFontWeight(QFont::Bold);
        // The attribute's start counts from the caret: a key part starting at 5 with the caret at
        // 12 is sent as start -7.
        attribute << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, int(anfang) - z->cursorPosition(),
                                                  int(laenge), f);
    }
    // Empty commit and preedit text, so only the formats reach the line and its text stays as it
    // is.
    QInputMethodEvent e(QString(), attribute);
    QCoreApplication::sendEvent(z, &e);
}

// The repair question used by reparieren: one line of text, OK and cancel buttons and the question
// symbol.
Frage reparaturFrage(const QString &text)
{
    Frage f;
    f.titel = QString::fromLatin1(kProdukt) + QStringLiteral(" - Dateiname in Adresszeile reparieren");
    f.zeilen = QStringList{text};
    f.knoepfe = Knoepfe::OKAbbrechen;
    f.symbol = Symbol::Frage;
    f.vorgabe = 1;
    return f;
}

} // namespace

// The object is a child of the frame's window and goes with it.
Adresszeile::Adresszeile(Rahmen &rahmen, Navigationswaechter &waechter, Webseite web)
    : QObject(rahmen.fenster()), m_r(rahmen), m_w(waechter), m_web(std::move(web))
{
    setObjectName(QStringLiteral("Adresszeile"));
    QLineEdit *z = zeile();
    // Without an input field the constructor stops before adding any actions, filters or
    // connections.
    if (!z)
        return;
    z->setToolTip(QStringLiteral("Eingabe + Abschlußtaste / Menü          Pfad in Adresszeile reparieren> siehe Pfeil-v oder mit Doppelklick"));
    m_links = z->addAction(QIcon(LampenBild(QStringLiteral("ICONLEDFRAGE"), 16)), QLineEdit::LeadingPosition);
    m_links->setObjectName(QStringLiteral("Picture6"));
    m_links->setToolTip(kLinksTipp);
    m_pfeil = z->addAction(z->style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    m_pfeil->setObjectName(QStringLiteral("PfeilminiB"));
    m_pfeil->setToolTip(QStringLiteral("Ganze Zeile     inkl. Pfad reparieren"));
    // A click on the lamp: when a lamp (not a site icon) shows and the line holds a "file:"
    // address, the folder chooser of the web page runs; otherwise the open dialog starts from the
    // Buch path.
    connect(m_links, &QAction::triggered, this, [this] {
        if (m_symbolDatei.isEmpty() && zeile()->text().contains(QLatin1String("file:"), Qt::CaseInsensitive)) {
            if (m_web.ordnerAnsicht)
                m_web.ordnerAnsicht();
        } else {
            WebAdresseOeffnen(QString());
        }
    });
    connect(m_pfeil, &QAction::triggered, this, &Adresszeile::reparieren);
    // The right button on the lamp copies the line.
    for (QToolButton *b : z->findChildren<QToolButton *>())
        if (b->defaultAction() == m_links)
            b->installEventFilter(this);
    // The line's own filter catches the double click and, off the web page, the Enter key (see
    // eventFilter).
    z->installEventFilter(this);

    // Typing passes getippt = true so a half-typed address is not recorded as a visited page; a
    // line set by the frame runs the full handling.
    connect(z, &QLineEdit::textEdited, this, [this] { aenderung(true); });
    connect(z, &QLineEdit::returnPressed, this, &Adresszeile::enter);
    RahmenSignale &s = m_r.signale();
    connect(&s, &RahmenSignale::eingabefeldGesetzt, this, [this] { aenderung(); });
    connect(&s, &RahmenSignale::veraendertGeaendert, this, &Adresszeile::hervorheben);
    // A page switch drops the yellow background and recolours the line for the new page.
    connect(&s, &RahmenSignale::seiteGewechselt, this, [this] {
        setGelb(false);
        hervorheben();
    });
    // Gives the line its lamp and colours for the text it holds at start.
    aenderung();
}

Adresszeile::~Adresszeile() = default;

QLineEdit *Adresszeile::zeile() const
{
    return m_r.Eingabefeld();
}

bool Adresszeile::webseite() const
{
    return m_r.seiteaktuell() == Seite::Web;
}

void Adresszeile::aenderung(bool getippt)
{
    QLineEdit *z = zeile();
    if (!z)
        return;
    const QString t = z->text();
    // The yellow background goes first, so that a foreign change caught by the check below can set
    // it again.
    setGelb(false);
    const bool web = webseite();
    Adresszeilenlage l;
    l.text = t;
    l.webseite = web;
    l.buch = m_r.buch();
    l.veraendert = m_r.text1veraendert();
    l.sperreAn = m_w.zustand().sperreAn;
    l.istDatei = [](const QString &p) { return DateiVorhanden(p); };
    // Only on the web page and with text: the guard adds the line to its history and counts a line
    // without the main address as foreign; with the lock off the web page's foreign check runs too
    // and its answer goes into the picture.
    if (web && !t.isEmpty()) {
        m_w.adresszeileGeaendert(t, m_r.uhr().jetzt());
        if (!l.sperreAn && m_web.fremd)
            l.fremd = m_web.fremd();
    }
    const Adresszeilenbild b = AdresszeileBild(l);
    lampeZeigen(b.lampe);
    // A visited page is recorded only for lines set by the program, never for typed ones.
    if (b.besuchteSeite && !getippt)
        besuchteSeite();
    hervorheben();
}

void Adresszeile::besuchteSeite()
{
    const QString t = zeile()->text();
    const QString ort = m_web.ort ? m_web.ort() : QString();
    BesuchteSeite b = BesuchteSeiteZu(t, ort, m_w.zustand().titel, [](const QString &p) { return DateiVorhanden(p); });
    m_w.zustand().titel = b.titel;
    // BesuchteSeiteZu decides whether the foreign counter starts again at zero for this page.
    if (b.wechselNull)
        m_w.zustand().wechsel = 0;
    const QString abschnitt = QStringLiteral("Recent_Webseiten");
    // The entry goes into Recent_Webseiten only when BesuchteSeiteSpeichern agrees, given the
    // list's current first entry (key 0); a failed write lands in the error list.
    if (BesuchteSeiteSpeichern(b, m_r.store().read(abschnitt, StoredList::schluessel(0)), kListenDateiname)) {
        if (const Ergebnis<> r = RecentHinzufuegen(m_r.store(), abschnitt, b.eintrag); !r)
            m_r.Fehlerliste(Fehlerliste::meldung(r.fehler(), QStringLiteral("Recent_Webseiten")));
    }
    symbolLaden(b.adresse);
}

void Adresszeile::symbolLaden(const QString &adresse)
{
    // No fetch while icons are turned off or the Internet lock is on.
    if (!m_symboleLaden || m_w.zustand().sperreAn)
        return;
    const QString datei = SeitenSymbolDatei(WebView::cacheOrdner(), adresse);
    const QString quelle = SeitenSymbolAdresse(adresse);
    if (datei.isEmpty() || quelle.isEmpty())
        return;
    // A site icon fetched before serves again; a new one only over https.
    if (QFileInfo(datei).isFile() && QFileInfo(datei).size() > 0) {
        // An icon file that exists and is not empty is shown at once; an empty file counts as
        // missing and is fetched again.
        symbolZeigen(datei);
        return;
    }
    if (!m_laden) {
        m_laden = new Herunterladen(this);
        connect(m_laden, &Herunterladen::fertig, this, [this](bool ok, const QString &) {
            const QString host = Adresshost(zeile()->text()).toLower().remove(QLatin1String("www."));
            if (ok && !m_ladeZiel.isEmpty() && webseite() && !host.isEmpty() && m_ladeZiel.contains(host + QStringLiteral("_favicon")))
                symbolZeigen(m_ladeZiel);
        });
    }
    // A running download is cancelled first, so only the latest target is pending.
    if (m_laden->laeuft())
        m_laden->abbrechen();
    QDir().mkpath(QFileInfo(datei).absolutePath());
    m_ladeZiel = datei;
    // If the download cannot start, the target is cleared so that no finished signal shows it.
    if (!m_laden->starten(QUrl(quelle), datei))
        m_ladeZiel.clear();
}

void Adresszeile::lampeZeigen(const QString &name)
{
    m_lampe = name;
    // Clearing the icon file marks that a lamp shows; the lamp's click handler tests exactly this.
    m_symbolDatei.clear();
    if (m_links) {
        m_links->setIcon(QIcon(LampenBild(name, 16)));
        m_links->setProperty("bild", name);
    }
}

void Adresszeile::symbolZeigen(const QString &datei)
{
    // An unreadable or missing file leaves the current lamp in place.
    const QPixmap bild(datei);
    if (bild.isNull() || !m_links)
        return;
    m_symbolDatei = datei;
    m_links->setIcon(QIcon(bild.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    m_links->setProperty("bild", datei);
}

void Adresszeile::hervorheben()
{
    QLineEdit *z = zeile();
    if (!z)
        return;
    Adresszeilenlage l;
    l.text = z->text();
    l.webseite = webseite();
    l.veraendert = m_r.text1veraendert();
    l.buch = m_r.buch();
    // istDatei answers false for every path here, unlike in aenderung; only the red flag and the
    // key range of the picture are used.
    l.istDatei = [](const QString &) { return false; };
    const Adresszeilenbild b = AdresszeileBild(l);
    QPalette p = z->palette();
    p.setColor(QPalette::Text, b.rot ? QColor(0xFF, 0x00, 0x00) : QColor(Qt::black));
    // The background follows m_gelb, so a yellow set by setGelb survives recolouring; otherwise
    // the tooltip base colour is used.
    p.setColor(QPalette::Base, m_gelb ? QColor(0xFF, 0xFF, 0x00) : QToolTip::palette().color(QPalette::ToolTipBase));
    z->setPalette(p);
    formatSetzen(z, b.schluesselAnfang, b.schluesselLaenge);
    // The key part's text is kept as the "schluesselteil" property; it is empty when the picture
    // finds no key part.
    z->setProperty("schluesselteil", b.schluesselAnfang >= 0 ? l.text.mid(b.schluesselAnfang, b.schluesselLaenge) : QString());
}

void Adresszeile::setGelb(bool gelb)
{
    // Setting the same state again changes nothing.
    if (m_gelb == gelb)
        return;
    m_gelb = gelb;
    if (QLineEdit *z = zeile()) {
        QPalette p = z->palette();
        p.setColor(QPalette::Base, gelb ? QColor(0xFF, 0xFF, 0x00) : QToolTip::palette().color(QPalette::ToolTipBase));
        z->setPalette(p);
        z->setProperty("gelb", gelb);
    }
}

void Adresszeile::enter()
{
    // Enter navigates only on the web page; on the other pages eventFilter handles Enter. A line
    // that is empty after trimming is ignored.
    if (!webseite() || !m_web.navigieren)
        return;
    const QString t = zeile()->text().trimmed();
    if (!t.isEmpty())
        m_web.navigieren(t);
}

void Adresszeile::reparieren()
{
    QLineEdit *z = zeile();
    // A second trigger while the editor is open applies it instead of opening it again.
    if (m_editor && m_editor->isVisible()) {
        editorAnwenden();
        return;
    }
    // The editor is made once as a sibling of the line; QPointer notices its deletion. Each edit
    // is copied into the line without CR and LF, so the line's full change handling runs while
    // typing.
    if (!m_editor) {
        m_editor = new QLineEdit(z->parentWidget());
        m_editor->setObjectName(QStringLiteral("AdresszeileEditor"));
        m_editor->hide();
        m_editor->installEventFilter(this);
        connect(m_editor, &QLineEdit::textEdited, this, [this](const QString &text) {
            QString t = text;
            t.remove(QLatin1Char('\n'));
            t.remove(QLatin1Char('\r'));
            m_r.Eingabefeld_setzen(t);
        });
        connect(m_editor, &QLineEdit::returnPressed, this, &Adresszeile::editorAnwenden);
    }
    m_editor->setFont(z->font());
    m_editor->setPalette(z->palette());
    m_editor->setToolTip(z->toolTip());
    const QString text = z->text();
    // On the web page a line that differs from the view's location may be set to it; on the other
    // pages a line naming no existing file may be set to the Buch path if that file exists. Each
    // needs OK in the question.
    if (webseite()) {
        const QString ort = m_web.ort ? m_web.ort() : QString();
        if (text != ort && m_r.dialoge().frage(reparaturFrage(QStringLiteral("Adresspfad reparieren?"))) == Antwort::OK)
            m_r.Eingabefeld_setzen(ort);
    } else if (!DateiVorhanden(text) && DateiVorhanden(m_r.buch())) {
        if (m_r.dialoge().frage(reparaturFrage(QStringLiteral("Datei-Namen reparieren?"))) == Antwort::OK)
            m_r.Eingabefeld_setzen(m_r.buch());
    }
    // The editor takes the line's text after any repair and lies exactly over the line.
    m_editor->setText(z->text());
    m_editor->setGeometry(z->geometry());
    m_editor->show();
    m_editor->raise();
    m_editor->setFocus();
}

void Adresszeile::editorAnwenden()
{
    if (!m_editor)
        return;
    const QString t = m_editor->text();
    m_editor->hide();
    // The line already holds the edited text; what remains is the check: on the web page a text
    // differing from the location, letter case aside, turns the line yellow, elsewhere a text
    // naming no existing file does.
    if (webseite()) {
        const QString ort = m_web.ort ? m_web.ort() : QString();
        if (t.compare(ort, Qt::CaseInsensitive) != 0)
            setGelb(true);
    } else if (!DateiVorhanden(t)) {
        setGelb(true);
    }
}

void Adresszeile::WebAdresseOeffnen(const QString &pfad)
{
    // An empty path means the Buch; a path that does not exist is replaced by the documents folder
    // plus a placeholder file name for the dialog.
    QString p = pfad.isEmpty() ? m_r.buch() : pfad;
    if (!DateiVorhanden(p))
        p = Dokumentenordner() + QStringLiteral("Datei auswählen");
    DateiFrage f;
    f.titel = QStringLiteral("Öffnen");
    f.ordner = p;
    f.filter = QStringList{QStringLiteral("Textdatei (*.htm *.html *.doc *.txt *.rtf)"),
                           QStringLiteral("Sicherungskopie (*Sicherungskopie*)"),
                           QStringLiteral("Ausgelagert (*Ausgelagert*)"),
                           QStringLiteral("Nur-Textdatei (*.txt)"),
                           QStringLiteral("RTF Text+Bilder RichTextFormat (*.rtf)"),
                           QStringLiteral("Document als Quelltext (*.doc)"),
                           QStringLiteral("Alle Dateien (*)")};
    const QString gewaehlt = m_r.dialoge().datei(f);
    if (gewaehlt.isEmpty())
        return;
    // An existing file is navigated to on the web page, or loaded as a document on the other
    // pages.
    if (DateiVorhanden(gewaehlt)) {
        if (webseite() && m_web.navigieren)
            m_web.navigieren(gewaehlt);
        else
            m_r.Dateiladen(gewaehlt);
        return;
    }
    // A chosen name that does not exist leads to the folder of the start path; off the web page
    // the user must first agree to switch to the web page, and any other answer stops here.
    const QString ordner = Ordnerteil(p);
    if (!webseite() && m_r.dialoge().frage(umschaltenZuWebFrage(ordner)) != Antwort::OK)
        return;
    if (!webseite())
        m_r.Umschalten(Seite::Web);
    if (m_web.navigieren)
        m_web.navigieren(ordner);
}

void Adresszeile::kopieren()
{
    const QString text = zeile()->text();
    // The clipboard is cleared before the text is set.
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(text);
    // Infofenster: a small note in front for four seconds.
    auto *info = new QLabel(text + QStringLiteral("\n\nKopiert und bereit zum ''Einfügen''"), m_r.fenster(),
                            Qt::Tool | Qt::WindowStaysOnTopHint);
    info->setObjectName(QStringLiteral("Form2_Infofenster"));
    info->setWindowTitle(QStringLiteral("Info"));
    info->setAttribute(Qt::WA_DeleteOnClose);
    QFont fett = info->font();
    fett.setBold(true);
    fett.setPointSize(12);
    info->setFont(fett);
    info->setMargin(12);
    info->setAutoFillBackground(true);
    QPalette p = info->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Highlight));
    p.setColor(QPalette::WindowText, p.color(QPalette::HighlightedText));
    info->setPalette(p);
    info->adjustSize();
    info->show();
    info->raise();
    // The timer is bound to the label, so a note closed earlier by hand is not closed a second
    // time; WA_DeleteOnClose frees it on closing.
    QTimer::singleShot(4000, info, &QWidget::close);
}

bool Adresszeile::eventFilter(QObject *o, QEvent *e)
{
    // A double click on the line opens the repair and is swallowed.
    if (o == zeile() && e->type() == QEvent::MouseButtonDblClick) {
        reparieren();
        return true;
    }
    // Enter on the other pages: a line that names no file is offered the
    // repair first; then the line is loaded as it stands (the documents
    // take Enter) and the plain editor goes.
    if (o == zeile() && e->type() == QEvent::KeyPress && !webseite()) {
        // Only Return or Enter on a non-empty line whose path names no existing file: the repair
        // question runs, then the editor is hidden; returning false lets the line still receive
        // the key.
        const int taste = static_cast<QKeyEvent *>(e)->key();
        if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && !zeile()->text().trimmed().isEmpty()
            && !DateiVorhanden(PfadAusAdresszeile(zeile()->text()))) {
            reparieren();
            if (m_editor)
                m_editor->hide();
        }
        return false;
    }
    // Esc in the plain editor hides it and is swallowed.
    if (o == m_editor && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
        m_editor->hide();
        return true;
    }
    // The remaining filtered objects are the lamp's tool buttons: a right press copies the line
    // and is swallowed.
    if (o != zeile() && o != m_editor && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
        kopieren();
        return true;
    }
    return QObject::eventFilter(o, e);
}

} // namespace km
