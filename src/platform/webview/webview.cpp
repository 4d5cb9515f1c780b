#include "platform/webview/webview.h"

#include "base/dialoge.h"
#include "platform/dialogeqt.h"
#include "platform/webview/webinhalt.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <memory>

namespace km {

namespace {

const char *kProfilname = "Kritzmappe3";

// One profile for every view: cookies and cache like a browser's, in the
// program's own cache folder.
QWebEngineProfile *gemeinsamesProfil()
{
    static QPointer<QWebEngineProfile> profil;
    if (!profil) {
        profil = new QWebEngineProfile(QString::fromLatin1(kProfilname), QCoreApplication::instance());
        profil->setHttpCacheType(QWebEngineProfile::DiskHttpCache);
    }
    return profil;
}

bool istNetzSchema(const QString &schema)
{
    static const QStringList netz{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp"),
                                  QStringLiteral("ws"), QStringLiteral("wss")};
    return netz.contains(schema.toLower());
}

} // namespace

class OfflineSperre : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    bool offline = false;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (offline && istNetzSchema(info.requestUrl().scheme()))
            info.block(true);
    }
};

class WebSeite : public QWebEnginePage
{
public:
    WebSeite(QWebEngineProfile *profil, WebView *view) : QWebEnginePage(profil, view), m_view(view) {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType typ, bool hauptrahmen) override
    {
        if (!hauptrahmen || url.scheme() == QLatin1String("data"))
            return true;
        // Programmatic loads were announced by navigieren() already.
        if (typ == NavigationTypeTyped || typ == NavigationTypeReload || typ == NavigationTypeBackForward)
            return true;
        if (!m_view->fragen(url))
            return false;
        // A folder link on a listing page shows the next listing.
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir()) {
            const QString pfad = url.toLocalFile();
            QTimer::singleShot(0, m_view, [v = m_view, pfad] { v->ordnerZeigen(pfad); });
            return false;
        }
        return true;
    }

private:
    WebView *m_view;
};

WebView::WebView(QWidget *parent)
    : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    setMinimumSize(40, 30);
}

WebView::~WebView()
{
    delete m_eigeneDialoge;
}

QString WebView::cacheOrdner()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/QtWebEngine/")
        + QString::fromLatin1(kProfilname) + QLatin1Char('/');
}

QWebEngineView *WebView::engine()
{
    if (m_view)
        return m_view;
    m_view = new QWebEngineView(this);
    m_sperre = new OfflineSperre(m_view);
    m_sperre->offline = m_offline;
    m_seite = new WebSeite(gemeinsamesProfil(), this);
    m_seite->setUrlRequestInterceptor(m_sperre);
    m_view->setPage(m_seite);
    m_layout->addWidget(m_view);

    connect(m_seite, &QWebEnginePage::loadStarted, this, [this] {
        m_busy = true;
        m_navigationGemeldet = false;
        Q_EMIT statusTextGeaendert(QStringLiteral("Seite wird geladen..."));
        Q_EMIT fortschritt(0, 100);
    });
    connect(m_seite, &QWebEnginePage::loadProgress, this, [this](int p) {
        if (m_busy && p < 100)
            Q_EMIT fortschritt(p, 100);
    });
    connect(m_seite, &QWebEnginePage::urlChanged, this, [this](const QUrl &u) {
        if (u.scheme() != QLatin1String("data"))
            m_adresse = u.toString();
        if (m_busy && !m_navigationGemeldet) {
            m_navigationGemeldet = true;
            Q_EMIT navigationFertig(m_adresse);
        }
    });
    connect(m_seite, &QWebEnginePage::titleChanged, this, [this](const QString &t) {
        m_titel = t;
        Q_EMIT titelGeaendert(t);
    });
    connect(m_seite, &QWebEnginePage::linkHovered, this, &WebView::statusTextGeaendert);
    connect(m_seite, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        m_busy = false;
        if (!m_navigationGemeldet) {
            m_navigationGemeldet = true;
            Q_EMIT navigationFertig(m_adresse);
        }
        Q_EMIT fortschritt(-1, 0);
        Q_EMIT statusTextGeaendert(ok ? QStringLiteral("Fertig") : QStringLiteral("Seite konnte nicht geladen werden"));
        Q_EMIT dokumentFertig(m_adresse);
    });
    return m_view;
}

void WebView::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!m_view) {
        engine();
        ausstehendeAusfuehren();
    }
}

void WebView::ausstehendeAusfuehren()
{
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
    if (!m_eigeneDialoge)
        m_eigeneDialoge = new QtDialoge(this);
    return m_eigeneDialoge;
}

bool WebView::fragen(const QUrl &url)
{
    bool abbrechen = false;
    Q_EMIT vorNavigation(url.isLocalFile() ? url.toLocalFile() : url.toString(), abbrechen);
    return !abbrechen;
}

void WebView::laden(const QUrl &url)
{
    if (!m_view) {
        m_ausstehend = Ausstehend::Url;
        m_ausstehendUrl = url;
        return;
    }
    m_seite->load(url);
}

void WebView::htmlZeigen(const QString &html, const QUrl &basis)
{
    m_geschrieben = html;
    if (!m_view) {
        m_ausstehend = Ausstehend::Html;
        m_ausstehendHtml = html;
        m_ausstehendBasis = basis;
        return;
    }
    // setHtml holds at most 2 MB; a larger page goes through a file in the
    // engine's cache folder.
    const QByteArray utf8 = html.toUtf8();
    if (utf8.size() > 1500 * 1024) {
        const QString datei = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
            + QStringLiteral("/~Webansicht_%1.html").arg(quintptr(this), 0, 16);
        QDir().mkpath(QFileInfo(datei).absolutePath());
        QFile f(datei);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(utf8);
            f.close();
            m_seite->load(QUrl::fromLocalFile(datei));
            return;
        }
    }
    m_seite->setHtml(html, basis);
}

void WebView::ordnerZeigen(const QString &pfad)
{
    m_adresse = pfad;
    htmlZeigen(ordnerListeHtml(pfad), QUrl::fromLocalFile(pfad.endsWith(QLatin1Char('/')) ? pfad : pfad + QLatin1Char('/')));
}

void WebView::navigieren(const QString &adresse)
{
    const WebZiel z = webZiel(adresse);
    if (!fragen(z.art == WebZiel::Leer ? z.url : (z.pfad.isEmpty() ? z.url : QUrl::fromLocalFile(z.pfad))))
        return;
    m_geschrieben.clear();
    switch (z.art) {
    case WebZiel::Ordner:
        ordnerZeigen(z.pfad);
        return;
    case WebZiel::Datei:
    case WebZiel::Web:
    case WebZiel::Leer:
        m_adresse = z.url.toString();
        laden(z.url);
        return;
    }
}

void WebView::zurueck()
{
    if (m_view)
        m_view->back();
}

void WebView::vor()
{
    if (m_view)
        m_view->forward();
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
    if (m_view)
        m_view->stop();
    m_busy = false;
    if (m_ausstehend == Ausstehend::Url)
        m_ausstehend = Ausstehend::Nichts;
}

void WebView::aktualisieren()
{
    if (m_view)
        m_view->reload();
}

QString WebView::location() const
{
    return m_adresse;
}

void WebView::setOffline(bool an)
{
    m_offline = an;
    if (m_sperre)
        m_sperre->offline = an;
}

QString WebView::dokument()
{
    if (!m_view || m_ausstehend != Ausstehend::Nichts)
        return m_geschrieben;
    QString ergebnis = m_geschrieben;
    QEventLoop schleife;
    bool fertig = false;
    const QString skript = QStringLiteral("document.documentElement ? document.documentElement.outerHTML : ''");
    m_seite->runJavaScript(skript, QWebEngineScript::ApplicationWorld, [&](const QVariant &v) {
        ergebnis = v.toString();
        fertig = true;
        schleife.quit();
    });
    if (!fertig) {
        QTimer::singleShot(5000, &schleife, &QEventLoop::quit);
        schleife.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return ergebnis;
}

void WebView::dokumentOeffnen()
{
    m_schreibpuffer.clear();
    m_schreibtGerade = true;
}

void WebView::dokumentSchreiben(const QString &text)
{
    if (!m_schreibtGerade)
        dokumentOeffnen();
    m_schreibpuffer += text;
}

void WebView::dokumentSchliessen()
{
    if (!m_schreibtGerade)
        return;
    m_schreibtGerade = false;
    m_adresse = QStringLiteral("about:blank");
    htmlZeigen(m_schreibpuffer, QUrl(QStringLiteral("about:blank")));
    m_schreibpuffer.clear();
}

void WebView::allesMarkieren()
{
    if (m_view)
        m_view->triggerPageAction(QWebEnginePage::SelectAll);
}

void WebView::kopieren()
{
    if (m_view)
        m_view->triggerPageAction(QWebEnginePage::Copy);
}

void WebView::speichernUnter()
{
    if (!m_view)
        return;
    DateiFrage f;
    f.titel = QStringLiteral("Speichern unter");
    f.ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/')
        + (m_titel.isEmpty() ? QStringLiteral("Webseite") : m_titel).replace(QLatin1Char('/'), QLatin1Char('_'))
        + QStringLiteral(".html");
    f.filter = QStringList{QStringLiteral("Webseite komplett (*.html *.htm)"), QStringLiteral("Alle Dateien (*)")};
    f.speichern = true;
    const QString ziel = dialoge()->datei(f);
    if (!ziel.isEmpty())
        m_seite->save(ziel, QWebEngineDownloadRequest::CompleteHtmlSaveFormat);
}

void WebView::druckvorschau()
{
    QWebEngineView *v = engine();
    QPrinter drucker(QPrinter::HighResolution);
    QPrintPreviewDialog vorschau(&drucker, this);
    vorschau.setWindowTitle(QStringLiteral("Druckvorschau"));
    connect(&vorschau, &QPrintPreviewDialog::paintRequested, this, [v](QPrinter *p) {
        QEventLoop schleife;
        connect(v, &QWebEngineView::printFinished, &schleife, &QEventLoop::quit);
        v->print(p);
        schleife.exec();
    });
    vorschau.exec();
}

void WebView::drucken()
{
    QWebEngineView *v = engine();
    auto drucker = std::make_shared<QPrinter>(QPrinter::HighResolution);
    QPrintDialog d(drucker.get(), this);
    d.setWindowTitle(QStringLiteral("Drucken"));
    if (d.exec() != QDialog::Accepted)
        return;
    // The printer must live until the engine has finished printing.
    connect(v, &QWebEngineView::printFinished, this, [drucker](bool) {}, Qt::SingleShotConnection);
    v->print(drucker.get());
}

void WebView::suchenDialog()
{
    if (!m_view)
        return;
    QString wort = m_view->selectedText();
    if (!dialoge()->eingabe(QStringLiteral("Suchen"), QStringLiteral("Suchen nach:"), wort))
        return;
    m_view->findText(wort);
}

VorschauWebView::VorschauWebView(Dialoge *dialoge, QWidget *parent)
    : WebView(parent)
{
    setDialoge(dialoge);
    connect(this, &WebView::vorNavigation, this, [this, dialoge](const QString &adresse, bool &abbrechen) {
        if (!vorschauFrageNoetig(adresse))
            return;
        if (dialoge->frage(vorschauFrage(adresse)) != Antwort::OK) {
            abbrechen = true;
            stoppen();
        }
    });
}

} // namespace km
