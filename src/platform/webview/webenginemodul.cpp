// The browser engine behind the web view, built as the shared module
// "kritzmappe3-webengine" and loaded on first use (see webengineteil.h).

#include "platform/webview/webengineteil.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QPointer>
#include <QPrinter>
#include <QStandardPaths>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineSettings>
#include <QWebEngineView>

// The engine's own set-up of the GL context every GL context shares with
// (exported, not in the public headers). It runs by itself only when the
// engine library is loaded before the application object exists; the
// program does not do that, because it would bring up the GL stack at every
// start for nothing. So the module calls it before its first engine.
namespace QtWebEngineCore {
Q_DECL_IMPORT void initialize();
}

namespace km {

namespace {

// The shared GL context the engine's textures live in, made once before the
// first engine starts (also without GL, as on the offscreen platform: the
// engine then draws in software).
void gemeinsamenGlKontextSichern()
{
    if (!QOpenGLContext::globalShareContext())
        QtWebEngineCore::initialize();
}

// One profile for every view: cookies and cache like a browser's, in the
// program's own cache folder.
QWebEngineProfile *gemeinsamesProfil(const QString &name)
{
    static QPointer<QWebEngineProfile> profil;
    if (!profil) {
        profil = new QWebEngineProfile(name, QCoreApplication::instance());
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

class Seite : public QWebEnginePage
{
public:
    Seite(QWebEngineProfile *profil, WebEngineKunde *kunde, QObject *eltern)
        : QWebEnginePage(profil, eltern), m_kunde(kunde)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType typ, bool hauptrahmen) override
    {
        if (url.scheme() == QLatin1String("data") || url.scheme() == QLatin1String("about"))
            return true;
        // Programmatic loads were announced by the view already.
        if (hauptrahmen && (typ == NavigationTypeTyped || typ == NavigationTypeReload || typ == NavigationTypeBackForward))
            return true;
        const bool link = typ == NavigationTypeLinkClicked || typ == NavigationTypeFormSubmitted;
        if (!m_kunde->navigationErlaubt(url, hauptrahmen, link))
            return false;
        if (!hauptrahmen)
            return true;
        // A folder link on a listing page shows the next listing.
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir()) {
            const QString pfad = url.toLocalFile();
            QTimer::singleShot(0, this, [k = m_kunde, pfad] { k->ordnerGewaehlt(pfad); });
            return false;
        }
        return true;
    }

private:
    WebEngineKunde *m_kunde;
};

class Engine : public WebEngineTeil
{
public:
    Engine(QWidget *eltern, WebEngineKunde *kunde, const QString &profilname)
    {
        m_view = new QWebEngineView(eltern);
        m_sperre = new OfflineSperre(m_view);
        m_seite = new Seite(gemeinsamesProfil(profilname), kunde, m_view);
        m_seite->setUrlRequestInterceptor(m_sperre);
        m_view->setPage(m_seite);

        QObject::connect(m_seite, &QWebEnginePage::loadStarted, m_view, [kunde] { kunde->ladenBegonnen(); });
        QObject::connect(m_seite, &QWebEnginePage::loadProgress, m_view, [kunde](int p) { kunde->ladeFortschritt(p); });
        QObject::connect(m_seite, &QWebEnginePage::urlChanged, m_view, [kunde](const QUrl &u) { kunde->adresseGeaendert(u); });
        QObject::connect(m_seite, &QWebEnginePage::titleChanged, m_view, [kunde](const QString &t) { kunde->titelGemeldet(t); });
        QObject::connect(m_seite, &QWebEnginePage::linkHovered, m_view, [kunde](const QString &l) { kunde->linkUeberfahren(l); });
        QObject::connect(m_seite, &QWebEnginePage::loadFinished, m_view, [kunde](bool ok) { kunde->ladenBeendet(ok); });
    }

    ~Engine() override { delete m_view; }

    QWidget *widget() override { return m_view; }
    void laden(const QUrl &url) override { m_seite->load(url); }
    void htmlSetzen(const QString &html, const QUrl &basis) override { m_seite->setHtml(html, basis); }
    void zurueck() override { m_view->back(); }
    void vor() override { m_view->forward(); }
    void stoppen() override { m_view->stop(); }
    void aktualisieren() override { m_view->reload(); }
    void setOffline(bool an) override { m_sperre->offline = an; }
    void setSkripte(bool an) override { m_seite->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, an); }

    void dokumentHolen(std::function<void(const QString &)> fertig) override
    {
        const QString skript = QStringLiteral("document.documentElement ? document.documentElement.outerHTML : ''");
        m_seite->runJavaScript(skript, QWebEngineScript::ApplicationWorld,
                               [fertig = std::move(fertig)](const QVariant &v) { fertig(v.toString()); });
    }

    void allesMarkieren() override { m_view->triggerPageAction(QWebEnginePage::SelectAll); }
    void kopieren() override { m_view->triggerPageAction(QWebEnginePage::Copy); }
    QString markierterText() const override { return m_view->selectedText(); }
    void textSuchen(const QString &wort) override { m_view->findText(wort); }
    void speichern(const QString &ziel) override { m_seite->save(ziel, QWebEngineDownloadRequest::CompleteHtmlSaveFormat); }

    void drucken(QPrinter *drucker, std::function<void(bool)> fertig) override
    {
        QObject::connect(m_view, &QWebEngineView::printFinished, m_view, [fertig = std::move(fertig)](bool ok) { fertig(ok); },
                         Qt::SingleShotConnection);
        m_view->print(drucker);
    }

private:
    QWebEngineView *m_view;
    Seite *m_seite;
    OfflineSperre *m_sperre;
};

} // namespace

} // namespace km

extern "C" Q_DECL_EXPORT km::WebEngineTeil *km_webengine_erstellen(QWidget *eltern, km::WebEngineKunde *kunde,
                                                                    const QString &profilname)
{
    km::gemeinsamenGlKontextSichern();
    return new km::Engine(eltern, kunde, profilname);
}
