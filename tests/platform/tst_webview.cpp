// The web view: the engine is created only when the view is first shown,
// navigations wait for it, folders show our listing, written documents
// replace the page, preview views ask before any network address, and as
// root without an explicit sandbox choice the view shows a notice and no
// engine.

#include "testmain.h"

#include "platform/dialogeskript.h"
#include "platform/webview/webview.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <unistd.h>

using namespace km;

class TestWebView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void engineErstBeimZeigen();
    void ordnerZeigtListe();
    void dokumentSchreibenErsetztSeite();
    void vorNavigationKannAbbrechen();
    void alsRootOhneSandboxWahlKeineEngine();
    void vorschauFragtBeiNetzadresse_data();
    void vorschauFragtBeiNetzadresse();
};

// Runs once before every test, so each engine created here starts with the sandbox switched off;
// alsRootOhneSandboxWahlKeineEngine removes the variable for itself and puts it back afterwards.
void TestWebView::initTestCase()
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void TestWebView::engineErstBeimZeigen()
{
    WebView v;
    QTemporaryDir dir;
    // The view is never shown here, so navigating must not create the engine, yet location()
    // already reports the requested folder.
    v.navigieren(dir.path());
    QVERIFY(!v.engineErstellt());
    QCOMPARE(v.location(), dir.path());
    v.setTag(QStringLiteral("Vorschau"));
    QCOMPARE(v.tag(), QStringLiteral("Vorschau"));
    // With no engine nothing can be loading, so busy() stays false.
    QVERIFY(!v.busy());
}

void TestWebView::ordnerZeigtListe()
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("Brief an Anna.rtf")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    WebView v;
    v.resize(400, 300);
    QSignalSpy fertig(&v, &WebView::dokumentFertig);
    v.navigieren(dir.path());
    // show() is the point at which the engine is built, and the check right after it expects that
    // to happen synchronously inside show().
    v.show();
    QVERIFY(v.engineErstellt());
    // Loading the folder listing in the engine is asynchronous; the generous 30-second wait covers
    // a slow first engine start.
    QVERIFY(fertig.wait(30000));
    const QString html = v.dokument();
    // On failure only the first 400 characters of the page are printed, enough to see what was
    // shown instead.
    QVERIFY2(html.contains(QStringLiteral("Brief an Anna.rtf")), qPrintable(html.left(400)));
    // The listing is the view's own page with an "Inhalt von" heading, not a raw directory view.
    QVERIFY(html.contains(QStringLiteral("Inhalt von")));
}

void TestWebView::dokumentSchreibenErsetztSeite()
{
    WebView v;
    v.resize(400, 300);
    v.dokumentOeffnen();
    // Two writes between open and close are joined in order into one document, as the checks after
    // show() expect both lines.
    v.dokumentSchreiben(QStringLiteral("<html><body><p id=\"a\">Erste Zeile</p>"));
    v.dokumentSchreiben(QStringLiteral("<p>Zweite Zeile</p></body></html>"));
    v.dokumentSchliessen();
    // Before the engine exists the written text is the document.
    QVERIFY(v.dokument().contains(QStringLiteral("Zweite Zeile")));
    // The spy exists before show() so that a dokumentFertig emitted once the engine has loaded the
    // written text is not missed.
    QSignalSpy fertig(&v, &WebView::dokumentFertig);
    v.show();
    QVERIFY(fertig.wait(30000));
    const QString html = v.dokument();
    QVERIFY2(html.contains(QStringLiteral("Erste Zeile")) && html.contains(QStringLiteral("Zweite Zeile")), qPrintable(html));
    // After loading, dokument() comes from the engine's serialised page, which starts with the
    // html element rather than with the written text.
    QVERIFY(html.startsWith(QStringLiteral("<html")));
}

void TestWebView::vorNavigationKannAbbrechen()
{
    WebView v;
    QStringList gefragt;
    // The handler runs synchronously inside navigieren(), since the comparison right after the
    // call already expects the address; setting the bool cancels the navigation.
    connect(&v, &WebView::vorNavigation, &v, [&](const QString &a, bool &abbrechen) {
        gefragt << a;
        abbrechen = true;
    });
    v.navigieren(QStringLiteral("https://example.org/"));
    QCOMPARE(gefragt, QStringList{QStringLiteral("https://example.org/")});
    // A cancelled navigation leaves a new view at its starting address about:blank.
    QCOMPARE(v.location(), QStringLiteral("about:blank"));
}

void TestWebView::alsRootOhneSandboxWahlKeineEngine()
{
    // The effective user id decides, so the test only runs when the process really has root
    // rights.
    if (::geteuid() != 0)
        QSKIP("needs to run as root");
    // The test set-up turns the sandbox off for every test; here the user
    // has not chosen that.
    const QByteArray vorher = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    // The guard puts the old value back when the function returns, including the early return of a
    // failed QVERIFY.
    auto zurueck = qScopeGuard([&] { qputenv("QTWEBENGINE_DISABLE_SANDBOX", vorher); });
    WebView v;
    v.resize(400, 300);
    v.navigieren(QStringLiteral("about:blank"));
    v.show();
    // Waiting until the window is exposed ensures showing has finished, so the missing engine is
    // not just a not-yet-created one.
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QVERIFY(!v.engineErstellt());
    QVERIFY(!v.engine());
    // The view must not switch the sandbox off by itself by setting the variable.
    QVERIFY(qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"));
    const auto *hinweis = v.findChild<QLabel *>(QStringLiteral("WebHinweis"));
    QVERIFY(hinweis && hinweis->isVisible());
    QVERIFY2(hinweis->text().startsWith(QStringLiteral("Die Webseite kann nicht angezeigt werden: Das Programm läuft als Administrator (root).")),
             qPrintable(hinweis->text()));
    QVERIFY(hinweis->text().contains(QStringLiteral("--no-sandbox")));
    // The rest of the view keeps working: addresses and written pages.
    v.navigieren(QStringLiteral("/"));
    QCOMPARE(v.location(), QStringLiteral("/"));
    // Without an engine, dokument() returns exactly the written text, with nothing added.
    v.dokumentOeffnen();
    v.dokumentSchreiben(QStringLiteral("<p>Notiz</p>"));
    v.dokumentSchliessen();
    QCOMPARE(v.dokument(), QStringLiteral("<p>Notiz</p>"));
}

void TestWebView::vorschauFragtBeiNetzadresse_data()
{
    QTest::addColumn<QString>("adresse");
    // The answer column holds an Antwort value, stored as int so that -1 can mark rows without a
    // question.
    QTest::addColumn<int>("antwort"); // -1 = no question expected
    QTest::addColumn<QString>("ort");
    QTest::newRow("http, Abbrechen") << QStringLiteral("http://example.org/") << int(Antwort::Abbrechen) << QStringLiteral("about:blank");
    QTest::newRow("http, OK") << QStringLiteral("http://example.org/") << int(Antwort::OK) << QStringLiteral("http://example.org/");
    QTest::newRow("https, Abbrechen") << QStringLiteral("https://example.org/") << int(Antwort::Abbrechen) << QStringLiteral("about:blank");
    QTest::newRow("ftp, Abbrechen") << QStringLiteral("ftp://ftp.example.org/") << int(Antwort::Abbrechen) << QStringLiteral("about:blank");
    // A local path is not a network address, so no question is asked and the view goes straight
    // there.
    QTest::newRow("Ordner ohne Frage") << QStringLiteral("/") << -1 << QStringLiteral("/");
}

void TestWebView::vorschauFragtBeiNetzadresse()
{
    QFETCH(QString, adresse);
    QFETCH(int, antwort);
    QFETCH(QString, ort);
    ScriptedDialoge d;
    // Any dialog not scripted below fails the test immediately instead of blocking on a real
    // window.
    d.setUnerwartetHandler([](const QString &t) { QTest::qFail(qPrintable(t), __FILE__, __LINE__); });
    // Only rows that expect a question script an answer; for the others an unexpected question
    // goes to the handler above.
    if (antwort >= 0)
        d.antworte(Antwort(antwort));
    VorschauWebView v(&d);
    v.setOffline(true); // never leaves the computer in a test
    v.navigieren(adresse);
    // Each network address triggers exactly one question; the local folder triggers none.
    QCOMPARE(d.fragen().size(), antwort >= 0 ? 1 : 0);
    if (antwort >= 0)
        QCOMPARE(d.letzteFrage().zeilen.value(2), QStringLiteral("Verbindungsaufbau erlauben?"));
    QCOMPARE(v.location(), ort);
    // Even an allowed address does not create an engine, because the view is never shown.
    QVERIFY(!v.engineErstellt());
}

KM_GUI_TEST_MAIN(TestWebView)
#include "tst_webview.moc"
