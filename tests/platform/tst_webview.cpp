// The web view: the engine is created only when the view is first shown,
// navigations wait for it, folders show our listing, written documents
// replace the page, and preview views ask before plain http.

#include "testmain.h"

#include "platform/dialogeskript.h"
#include "platform/webview/webview.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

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
    void vorschauFragtBeiHttp_data();
    void vorschauFragtBeiHttp();
};

void TestWebView::initTestCase()
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void TestWebView::engineErstBeimZeigen()
{
    WebView v;
    QTemporaryDir dir;
    v.navigieren(dir.path());
    QVERIFY(!v.engineErstellt());
    QCOMPARE(v.location(), dir.path());
    v.setTag(QStringLiteral("Vorschau"));
    QCOMPARE(v.tag(), QStringLiteral("Vorschau"));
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
    v.show();
    QVERIFY(v.engineErstellt());
    QVERIFY(fertig.wait(30000));
    const QString html = v.dokument();
    QVERIFY2(html.contains(QStringLiteral("Brief an Anna.rtf")), qPrintable(html.left(400)));
    QVERIFY(html.contains(QStringLiteral("Inhalt von")));
}

void TestWebView::dokumentSchreibenErsetztSeite()
{
    WebView v;
    v.resize(400, 300);
    v.dokumentOeffnen();
    v.dokumentSchreiben(QStringLiteral("<html><body><p id=\"a\">Erste Zeile</p>"));
    v.dokumentSchreiben(QStringLiteral("<p>Zweite Zeile</p></body></html>"));
    v.dokumentSchliessen();
    // Before the engine exists the written text is the document.
    QVERIFY(v.dokument().contains(QStringLiteral("Zweite Zeile")));
    QSignalSpy fertig(&v, &WebView::dokumentFertig);
    v.show();
    QVERIFY(fertig.wait(30000));
    const QString html = v.dokument();
    QVERIFY2(html.contains(QStringLiteral("Erste Zeile")) && html.contains(QStringLiteral("Zweite Zeile")), qPrintable(html));
    QVERIFY(html.startsWith(QStringLiteral("<html")));
}

void TestWebView::vorNavigationKannAbbrechen()
{
    WebView v;
    QStringList gefragt;
    connect(&v, &WebView::vorNavigation, &v, [&](const QString &a, bool &abbrechen) {
        gefragt << a;
        abbrechen = true;
    });
    v.navigieren(QStringLiteral("https://example.org/"));
    QCOMPARE(gefragt, QStringList{QStringLiteral("https://example.org/")});
    QCOMPARE(v.location(), QStringLiteral("about:blank"));
}

void TestWebView::vorschauFragtBeiHttp_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<int>("antwort"); // -1 = no question expected
    QTest::addColumn<QString>("ort");
    QTest::newRow("http, Abbrechen") << QStringLiteral("http://example.org/") << int(Antwort::Abbrechen) << QStringLiteral("about:blank");
    QTest::newRow("http, OK") << QStringLiteral("http://example.org/") << int(Antwort::OK) << QStringLiteral("http://example.org/");
    QTest::newRow("https ohne Frage") << QStringLiteral("https://example.org/") << -1 << QStringLiteral("https://example.org/");
}

void TestWebView::vorschauFragtBeiHttp()
{
    QFETCH(QString, adresse);
    QFETCH(int, antwort);
    QFETCH(QString, ort);
    ScriptedDialoge d;
    d.setUnerwartetHandler([](const QString &t) { QTest::qFail(qPrintable(t), __FILE__, __LINE__); });
    if (antwort >= 0)
        d.antworte(Antwort(antwort));
    VorschauWebView v(&d);
    v.setOffline(true); // never leaves the computer in a test
    v.navigieren(adresse);
    QCOMPARE(d.fragen().size(), antwort >= 0 ? 1 : 0);
    if (antwort >= 0)
        QCOMPARE(d.letzteFrage().zeilen.value(2), QStringLiteral("Verbindungsaufbau erlauben?"));
    QCOMPARE(v.location(), ort);
    QVERIFY(!v.engineErstellt());
}

KM_GUI_TEST_MAIN(TestWebView)
#include "tst_webview.moc"
