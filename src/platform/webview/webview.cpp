/*
 * WebView creates its engine lazily: the first showEvent, or a print call, runs engine(), which
 * loads the module's factory once per process through engineFabrik and then embeds either the
 * engine's widget or a notice label. Until an engine exists, laden and htmlZeigen park one pending
 * request, which ausstehendeAusfuehren replays after creation. The engine reports back through the
 * WebEngineKunde overrides, which turn its events into the view's signals. Every navigation passes
 * through fragen, which emits vorNavigation so a listener can refuse it; VorschauWebView hooks
 * that signal. m_adresse is what location() reports, set when a navigation is asked for and
 * updated from the engine.
 */
#include "platform/webview/webview.h"

#include "base/dialoge.h"
#include "platform/dialogeqt.h"
#include "platform/webview/webinhalt.h"

#include "platform/webview/webengineschutz.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

namespace km {

namespace {

// The profile name is handed to the engine factory and is the last folder of both cacheOrdner and
// speicherOrdner, so changing it moves where cache and site data are found.
const char *kProfilname = "Kritzmappe3";

// Where the engine module lies: in the installed program's library folder
// or, for a program (or test) run from the build tree, where the build put it.
QStringList modulOrte()
{
    const QString bin = QCoreApplication::applicationDirPath();
    // The installed place is tried first; cleanPath collapses the relative part, so a ".." in
    // KM_WEBENGINE_RELATIV gives a plain absolute path.
    QStringList orte{QDir::cleanPath(bin + QStringLiteral("/" KM_WEBENGINE_RELATIV "/kritzmappe3-webengine.so"))};
    // The trailing "/" on both sides makes the test match whole folder names: a program in
    // "<build>x/bin" is not taken as lying inside "<build>".
    if ((bin + QLatin1Char('/')).startsWith(QStringLiteral(KM_BAUORDNER "/")))
        orte << QStringLiteral(KM_WEBENGINE_BAUORT "/kritzmappe3-webengine.so");
    return orte;
}

// The module's factory, loaded once and kept for the program's life (the
// engine cannot be unloaded). Null with a German reason when it is missing.
WebEngineErstellen engineFabrik(QString &fehler)
{
    // These statics make the search run only on the first call; later calls return the same
    // factory or the same reason, even if the module appears afterwards.
    static WebEngineErstellen fabrik = nullptr;
    static QString grund;
    static bool versucht = false;
    if (!versucht) {
        versucht = true;
        QStringList gruende;
        for (const QString &ort : modulOrte()) {
            if (!QFileInfo::exists(ort))
                continue;
            auto *lib = new QLibrary(ort); // never unloaded
            // A file that exists but does not export the factory adds its loader error, and the
            // next place is tried.
            fabrik = reinterpret_cast<WebEngineErstellen>(lib->resolve(KM_WEBENGINE_EXPORT_NAME));
            if (fabrik)
                break;
            gruende << lib->errorString();
        }
        // The reason lists the searched places when no candidate file existed at all, otherwise
        // the loader errors, one per line.
        if (!fabrik)
            grund = QStringLiteral("Die Web-Anzeige ist nicht installiert oder lässt sich nicht laden (kritzmappe3-webengine.so). ")
                + (gruende.isEmpty() ? QStringLiteral("Gesucht in: ") + modulOrte().join(QStringLiteral(", ")) : gruende.join(QLatin1Char('\n')));
    }
    // fehler is set on every call; after a successful load grund stays empty, so callers receive
    // "".
    fehler = grund;
    return fabrik;
}

} // namespace

WebView::WebView(QWidget *parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    // Zero margins let the engine widget or the notice fill the whole view.
    m_layout->setContentsMargins(0, 0, 0, 0);
    setMinimumSize(40, 30);
}

WebView::~WebView()
{
    // Only the fallback dialogs made by dialoge() are deleted here; dialogs given through
    // setDialoge are left alone.
    delete m_eigeneDialoge;
}

// Builds the path from the standard cache location alone, so it can be read before or without an
// engine; the result ends in "/".
QString WebView::cacheOrdner()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/QtWebEngine/")
        + QString::fromLatin1(kProfilname) + QLatin1Char('/');
}

QString WebView::speicherOrdner()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/QtWebEngine/")
        + QString::fromLatin1(kProfilname) + QLatin1Char('/');
}

WebEngineTeil *WebView::engine()
{
    // Once the engine or the notice exists, creation is not tried again: after a failed start
    // every call returns null.
    if (m_engine || m_hinweis)
        return m_engine.get();
    const WebEngineUmgebung umgebung = webEngineUmgebung();
    // A non-empty text from webEngineSperre skips loading the module and becomes the notice.
    QString fehler = webEngineSperre(umgebung);
    WebEngineErstellen fabrik = nullptr;
    if (fehler.isEmpty()) {
        // "--no-sandbox" on our command line: the engine reads only its
        // variable, so the user's choice goes there.
        if (umgebung.root && sandboxAusPerArgument(umgebung))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        fabrik = engineFabrik(fehler);
    }
    if (!fabrik) {
        // The notice's text is selectable so the reason can be copied; hinweis() reads it back.
        m_hinweis = new QLabel(fehler, this);
        m_hinweis->setObjectName(QStringLiteral("WebHinweis"));
        m_hinweis->setWordWrap(true);
        m_hinweis->setAlignment(Qt::AlignCenter);
        m_hinweis->setMargin(24);
        m_hinweis->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_layout->addWidget(m_hinweis);
        return nullptr;
    }
    m_engine.reset(fabrik(this, this, QString::fromLatin1(kProfilname)));
    // Settings made before the engine existed are handed to it now.
    m_engine->setOffline(m_offline);
    m_engine->setSkripte(m_skripte);
    m_layout->addWidget(m_engine->widget());
    return m_engine.get();
}

QString WebView::hinweis() const
{
    return m_hinweis ? m_hinweis->text() : QString();
}

bool WebView::navigationErlaubt(const QUrl &url, bool hauptrahmen, bool link)
{
    // Recorded before asking, so vorNavigation listeners can read anfrageHauptrahmen, anfrageLink
    // and anfrageVomProgramm while the signal runs.
    m_anfrageHauptrahmen = hauptrahmen;
    m_anfrageLink = link;
    m_anfrageVomProgramm = false;
    return fragen(url);
}

void WebView::setSkripte(bool an)
{
    m_skripte = an;
    if (m_engine)
        m_engine->setSkripte(an);
}

void WebView::ordnerGewaehlt(const QString &pfad)
{
    ordnerZeigen(pfad);
}

void WebView::ladenBegonnen()
{
    // Clearing m_navigationGemeldet lets the first of adresseGeaendert or ladenBeendet for this
    // load emit navigationFertig, and only once.
    m_busy = true;
    m_navigationGemeldet = false;
    Q_EMIT statusTextGeaendert(QStringLiteral("Seite wird geladen..."));
    Q_EMIT fortschritt(0, 100);
}

void WebView::ladeFortschritt(int prozent)
{
    // 100 is not passed on; the finished state comes from ladenBeendet as (-1, 0).
    if (m_busy && prozent < 100)
        Q_EMIT fortschritt(prozent, 100);
}

void WebView::adresseGeaendert(const QUrl &u)
{
    // A link to a mark in the same page changes only the address: it is
    // asked about here, and a refused one goes back.
    if (u.hasFragment() && u != m_gefragt
        && u.adjusted(QUrl::RemoveFragment) == QUrl(m_adresse).adjusted(QUrl::RemoveFragment)) {
        m_anfrageHauptrahmen = true;
        m_anfrageLink = true;
        m_anfrageVomProgramm = false;
        if (!fragen(u)) {
            if (m_engine)
                m_engine->zurueck();
            return;
        }
    }
    // A data: address is not stored, so location() keeps the previous address.
    if (u.scheme() != QLatin1String("data"))
        m_adresse = u.toString();
    if (m_busy && !m_navigationGemeldet) {
        m_navigationGemeldet = true;
        Q_EMIT navigationFertig(m_adresse);
    }
}

void WebView::titelGemeldet(const QString &t)
{
    m_titel = t;
    Q_EMIT titelGeaendert(t);
}

void WebView::linkUeberfahren(const QString &adresse)
{
    Q_EMIT statusTextGeaendert(adresse);
}

void WebView::ladenBeendet(bool ok)
{
    m_busy = false;
    if (!m_navigationGemeldet) {
        m_navigationGemeldet = true;
        Q_EMIT navigationFertig(m_adresse);
    }
    Q_EMIT fortschritt(-1, 0);
    Q_EMIT statusTextGeaendert(ok ? QStringLiteral("Fertig") : QStringLiteral("Seite konnte nicht geladen werden"));
    Q_EMIT dokumentFertig(m_adresse);
}

void WebView::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The engine is only created on the first show; if creation fails, the parked request stays
    // parked.
    if (!m_engine && !m_hinweis && engine())
        ausstehendeAusfuehren();
}

void WebView::ausstehendeAusfuehren()
{
    // The request is copied and cleared before it runs, so dokument() and stoppen see nothing
    // pending afterwards.
    const Ausstehend a = m_ausstehend;
    m_ausstehend = Ausstehend::Nichts;
    if (a == Ausstehend::Url)
        laden(m_ausstehendUrl);
    else if (a == Ausstehend::Html)
        htmlZeigen(m_ausstehendHtml, m_ausstehendBasis);
}

Dialoge *WebView::dialoge()
{
    if (m_dialoge)
        return m_dialoge;
    // Without dialogs from setDialoge a QtDialoge is made on first need and kept.
    if (!m_eigeneDialoge)
        m_eigeneDialoge = new QtDialoge(this);
    return m_eigeneDialoge;
}

bool WebView::fragen(const QUrl &url)
{
    bool abbrechen = false;
    // m_gefragt lets adresseGeaendert skip a second question for an address already asked about.
    m_gefragt = url;
    // A local file keeps its mark ("...html#marke").
    QString adresse = url.isLocalFile() ? url.toLocalFile() : url.toString();
    if (url.isLocalFile() && url.hasFragment())
        adresse += QLatin1Char('#') + url.fragment(QUrl::FullyDecoded);
    // abbrechen starts false, so with no listener every navigation is allowed.
    Q_EMIT vorNavigation(adresse, abbrechen);
    return !abbrechen;
}

void WebView::laden(const QUrl &url)
{
    if (!m_engine) {
        // Only one request waits: a later laden or htmlZeigen replaces it.
        m_ausstehend = Ausstehend::Url;
        m_ausstehendUrl = url;
        return;
    }
    m_engine->laden(url);
}

void WebView::htmlZeigen(const QString &html, const QUrl &basis)
{
    // Kept so dokument() can answer before the engine exists or while a request waits.
    m_geschrieben = html;
    if (!m_engine) {
        m_ausstehend = Ausstehend::Html;
        m_ausstehendHtml = html;
        m_ausstehendBasis = basis;
        return;
    }
    // setHtml holds at most 2 MB; a larger page goes through a file in the
    // engine's cache folder.
    const QByteArray utf8 = html.toUtf8();
    // The limit is 1,536,000 bytes of UTF-8: a 1,600,000-byte page goes through the file, and if
    // that file cannot be opened, through htmlSetzen after all. The file name carries the view's
    // address in hex, so each view reuses its own file.
    if (utf8.size() > 1500 * 1024) {
        const QString datei = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
            + QStringLiteral("/~Webansicht_%1.html").arg(quintptr(this), 0, 16);
        QDir().mkpath(QFileInfo(datei).absolutePath());
        QFile f(datei);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(utf8);
            f.close();
            m_engine->laden(QUrl::fromLocalFile(datei));
            return;
        }
    }
    m_engine->htmlSetzen(html, basis);
}

void WebView::ordnerZeigen(const QString &pfad)
{
    m_adresse = pfad;
    htmlZeigen(ordnerListeHtml(pfad), QUrl::fromLocalFile(pfad.endsWith(QLatin1Char('/')) ? pfad : pfad + QLatin1Char('/')));
}

void WebView::navigieren(const QString &adresse)
{
    m_anfrageHauptrahmen = true;
    m_anfrageLink = false;
    m_anfrageVomProgramm = true;
    const WebZiel z = webZiel(adresse);
    // about:blank is asked about as its URL, local targets as a file URL of their absolute path,
    // web ones as their URL; on refusal nothing changes, m_adresse included.
    if (!fragen(z.art == WebZiel::Leer ? z.url : (z.pfad.isEmpty() ? z.url : QUrl::fromLocalFile(z.pfad))))
        return;
    // A navigation ends the written page, so dokument() no longer returns it.
    m_geschrieben.clear();
    switch (z.art) {
    case WebZiel::Ordner:
        ordnerZeigen(z.pfad);
        return;
    case WebZiel::Datei:
    case WebZiel::Web:
    case WebZiel::Leer:
        // Set before loading so location() reports the address even while the load waits for the
        // engine.
        m_adresse = z.url.toString();
        laden(z.url);
        return;
    }
}

void WebView::zurueck()
{
    if (m_engine)
        m_engine->zurueck();
}

void WebView::vor()
{
    if (m_engine)
        m_engine->vor();
}

void WebView::startseite()
{
    navigieren(m_startseite);
}

void WebView::suchseite()
{
    navigieren(m_suchseite);
}

void WebView::stoppen()
{
    if (m_engine)
        m_engine->stoppen();
    // A parked address is dropped, a parked written page is kept.
    m_busy = false;
    if (m_ausstehend == Ausstehend::Url)
        m_ausstehend = Ausstehend::Nichts;
}

void WebView::aktualisieren()
{
    if (m_engine)
        m_engine->aktualisieren();
}

QString WebView::location() const
{
    return m_adresse;
}

void WebView::setOffline(bool an)
{
    m_offline = an;
    if (m_engine)
        m_engine->setOffline(an);
}

QString WebView::dokument()
{
    // Without an engine, or with a request still waiting, the engine would answer for the wrong
    // page, so the written page is returned.
    if (!m_engine || m_ausstehend != Ausstehend::Nichts)
        return m_geschrieben;
    // Starting from the written page means a timeout returns that.
    QString ergebnis = m_geschrieben;
    QEventLoop schleife;
    bool fertig = false;
    // The answer may come after a timeout: it then finds the loop gone.
    auto lebt = std::make_shared<bool>(true);
    m_engine->dokumentHolen([&, lebt](const QString &html) {
        if (!*lebt)
            return;
        ergebnis = html;
        fertig = true;
        schleife.quit();
    });
    // The callback may already have run inside dokumentHolen; then no loop is needed.
    if (!fertig) {
        // Waits at most 5 seconds; user input is held back while the loop runs, other events, the
        // engine's answer among them, are processed.
        QTimer::singleShot(5000, &schleife, &QEventLoop::quit);
        schleife.exec(QEventLoop::ExcludeUserInputEvents);
    }
    *lebt = false;
    return ergebnis;
}

void WebView::dokumentOeffnen()
{
    m_schreibpuffer.clear();
    m_schreibtGerade = true;
}

void WebView::dokumentSchreiben(const QString &text)
{
    // Writing without opening starts a fresh buffer.
    if (!m_schreibtGerade)
        dokumentOeffnen();
    m_schreibpuffer += text;
}

void WebView::dokumentSchliessen()
{
    // Closing without an open document changes nothing.
    if (!m_schreibtGerade)
        return;
    m_schreibtGerade = false;
    m_adresse = QStringLiteral("about:blank");
    htmlZeigen(m_schreibpuffer, QUrl(QStringLiteral("about:blank")));
    m_schreibpuffer.clear();
}

void WebView::allesMarkieren()
{
    if (m_engine)
        m_engine->allesMarkieren();
}

void WebView::kopieren()
{
    if (m_engine)
        m_engine->kopieren();
}

void WebView::speichernUnter()
{
    if (!m_engine)
        return;
    DateiFrage f;
    f.titel = QStringLiteral("Speichern unter");
    // The suggested name is the title, or "Webseite", with "/" replaced so it stays one file name:
    // a title "A/B" gives "A_B.html" in the documents folder.
    f.ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/')
        + (m_titel.isEmpty() ? QStringLiteral("Webseite") : m_titel).replace(QLatin1Char('/'), QLatin1Char('_'))
        + QStringLiteral(".html");
    f.filter = QStringList{QStringLiteral("Webseite komplett (*.html *.htm)"), QStringLiteral("Alle Dateien (*)")};
    f.speichern = true;
    const QString ziel = dialoge()->datei(f);
    if (ziel.isEmpty())
        return;
    // The save dialog leaves this question to its caller.
    if (QFileInfo::exists(ziel)
        && dialoge()->frage(Frage{QString(), {ziel, QString(), QStringLiteral("Eine Datei mit diesem Namen ist schon vorhanden."), QString(),
                                              QStringLiteral("Überschreiben?")},
                                  Knoepfe::OKAbbrechen, Symbol::Frage, -1})
               != Antwort::OK)
        return;
    m_engine->speichern(ziel);
}

void WebView::druckvorschau()
{
    // Unlike speichernUnter, printing creates the engine if needed.
    WebEngineTeil *e = engine();
    if (!e)
        return;
    QPrinter drucker(QPrinter::HighResolution);
    QPrintPreviewDialog vorschau(&drucker, this);
    vorschau.setWindowTitle(QStringLiteral("Druckvorschau"));
    // paintRequested must have filled the printer when it returns, so a local loop waits for the
    // engine's print callback.
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this, [e](QPrinter *p) {
        QEventLoop schleife;
        e->drucken(p, [&schleife](bool) { schleife.quit(); });
        schleife.exec();
    });
    vorschau.exec();
}

void WebView::drucken()
{
    WebEngineTeil *e = engine();
    if (!e)
        return;
    auto drucker = std::make_shared<QPrinter>(QPrinter::HighResolution);
    QPrintDialog d(drucker.get(), this);
    d.setWindowTitle(QStringLiteral("Drucken"));
    if (d.exec() != QDialog::Accepted)
        return;
    // The printer must live until the engine has finished printing.
    e->drucken(drucker.get(), [drucker](bool) {});
}

void WebView::suchenDialog()
{
    if (!m_engine)
        return;
    // The selected text, if any, pre-fills the search word.
    QString wort = m_engine->markierterText();
    if (!dialoge()->eingabe(QStringLiteral("Suchen"), QStringLiteral("Suchen nach:"), wort))
        return;
    m_engine->textSuchen(wort);
}

VorschauWebView::VorschauWebView(Dialoge *dialoge, QWidget *parent)
    : WebView(parent)
{
    setDialoge(dialoge);
    connect(this, &WebView::vorNavigation, this, [this, dialoge](const QString &adresse, bool &abbrechen) {
        if (!vorschauFrageNoetig(adresse))
            return;
        // A refusal also calls stoppen, which ends a running load and drops a parked address.
        if (dialoge->frage(vorschauFrage(adresse)) != Antwort::OK) {
            abbrechen = true;
            stoppen();
        }
    });
}

} // namespace km
