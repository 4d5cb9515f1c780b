// The web page against a small web server on 127.0.0.1: a page loads, a
// page that still loads is stopped, and a redirect to another host during
// the page build is caught by the address guard and shown defused.

#include "testmain.h"
#include "form1umgebung.h"

#include "app/ui/mainwindow.h"
#include "platform/webview/webview.h"
#include "settings/optionen.h"
#include "web/ui/webcontroller.h"
#include "web/webknoepfe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>

using namespace km;
using namespace km::test;

namespace {

// Answers GET /ok, /umleiten (to another host name of this computer),
// /werbung and /langsam (headers and half a page, then nothing).
class Testserver : public QTcpServer
{
public:
    Testserver()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, s, [this, s] { antworten(s); });
        });
    }
    QString adresse(const char *pfad) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort()).arg(QLatin1String(pfad));
    }

private:
    void antworten(QTcpSocket *s)
    {
        const QByteArray anfrage = s->readAll();
        const QByteArray pfad = anfrage.split(' ').value(1);
        QByteArray seite;
        if (pfad == "/ok")
            seite = "<html><head><title>Gut</title></head><body><p>Hallo vom Server</p></body></html>";
        else if (pfad == "/umleiten")
            seite = "<html><head><title>Umleiter</title><script>location.replace('http://localhost:"
                + QByteArray::number(serverPort()) + "/werbung');</script></head><body>Umleiter</body></html>";
        else if (pfad == "/werbung")
            seite = "<html><head><style>h2{color:red}</style></head><body><h2>Werbeseite</h2>"
                    "<script>document.title='Skript lief';</script></body></html>";
        if (pfad == "/langsam") {
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 100000\r\n\r\n<html><body>Halb");
            return;
        }
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: "
                 + QByteArray::number(seite.size()) + "\r\n\r\n" + seite);
        s->disconnectFromHost();
    }
};

} // namespace

class TestWebserver : public QObject
{
    Q_OBJECT
    std::unique_ptr<Form1Umgebung> m_u;
    std::unique_ptr<Form1> m_f;
    Testserver m_server;

    WebView *offeneSeite()
    {
        m_u = std::make_unique<Form1Umgebung>(Form1Umgebung::UnerwartetSammeln);
        m_f = m_u->gestartet();
        if (!m_f)
            return nullptr;
        m_f->Umschalten(Seite::Web);
        WebView *v = m_f->web()->view();
        if (!v || !v->hinweis().isEmpty())
            return nullptr;
        // The lock is on when the page opens; the user switches it off.
        m_f->web()->sperrSchalter()->click();
        return v;
    }

    // Typed into the address line and Enter, as a user does.
    void gehe(const QString &adresse)
    {
        m_f->Eingabefeld()->setText(adresse);
        QTest::keyClick(m_f->Eingabefeld(), Qt::Key_Return);
    }

private slots:
    void initTestCase() { QVERIFY(m_server.isListening()); }
    void cleanup()
    {
        m_f.reset();
        m_u.reset();
    }

    void laden()
    {
        WebView *v = offeneSeite();
        if (!v)
            QSKIP("Die Web-Anzeige startet hier nicht.");
        gehe(m_server.adresse("ok"));
        QTRY_VERIFY2_WITH_TIMEOUT(v->dokument().contains(QLatin1String("Hallo vom Server")),
                                  qPrintable(v->location() + QLatin1Char('|') + v->dokument().left(300) + QLatin1Char('|') + m_f->Eingabefeld()->text()), 10000);
        QCOMPARE(v->location(), m_server.adresse("ok"));
    }

    void fremdeUmleitungWirdEntschaerft()
    {
        WebView *v = offeneSeite();
        if (!v)
            QSKIP("Die Web-Anzeige startet hier nicht.");
        gehe(m_server.adresse("umleiten"));
        QTRY_VERIFY_WITH_TIMEOUT(v->dokument().contains(QLatin1String("Adress-Sicherung eingeschaltet")), 30000);
        const QString html = v->dokument();
        // The page was stopped at the foreign change: the redirecting page
        // itself is shown, its script switched off.
        QVERIFY(html.contains(QLatin1String("Umleiter")));
        QVERIFY(!html.contains(QLatin1String("Werbeseite")));
        QVERIFY(!html.contains(QLatin1String("<script"), Qt::CaseInsensitive));
        QVERIFY(!v->skripte());
        QVERIFY(v->titel() != QLatin1String("Skript lief"));
        // The address line names the page the defused copy was made from,
        // and the program's own blank page is no visited page.
        QTRY_COMPARE(m_f->Eingabefeld()->text(), m_server.adresse("umleiten"));
        const QString besucht = m_u->store.read(QStringLiteral("Recent_Webseiten"), QStringLiteral("Recent00"));
        QVERIFY2(!besucht.contains(QLatin1String("about:blank")), qPrintable(besucht));
    }

    // With the lock already open the page starts on the web page list; the
    // first address typed after it is no foreign change.
    void sperreSchonOffen()
    {
        m_u = std::make_unique<Form1Umgebung>(Form1Umgebung::UnerwartetSammeln);
        optionSchreiben(m_u->store, QStringLiteral("InternetSperreIstOffen"), QStringLiteral("0"));
        m_f = m_u->gestartet();
        QVERIFY(m_f);
        m_f->Umschalten(Seite::Web);
        WebView *v = m_f->web()->view();
        if (!v || !v->hinweis().isEmpty())
            QSKIP("Die Web-Anzeige startet hier nicht.");
        QTRY_VERIFY2_WITH_TIMEOUT(v->location().contains(QLatin1String("Webseiten_Liste")) && !v->busy(), qPrintable(v->location() + QLatin1Char('|') + m_f->Eingabefeld()->text()), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(v->dokument().contains(QLatin1String("Webseiten")), 10000);
        // Typed key by key, as a user does.
        QLineEdit *zeile = m_f->Eingabefeld();
        zeile->setFocus();
        zeile->selectAll();
        QTest::keyClicks(zeile, m_server.adresse("ok"));
        QTest::keyClick(zeile, Qt::Key_Return);
        QTRY_VERIFY2_WITH_TIMEOUT(v->dokument().contains(QLatin1String("Hallo vom Server")),
                                  qPrintable(v->location() + QLatin1Char('|') + v->dokument().left(300)), 10000);
        QVERIFY(!v->dokument().contains(QLatin1String("Adress-Sicherung eingeschaltet")));
        QCOMPARE(v->location(), m_server.adresse("ok"));
    }

    void stoppen()
    {
        WebView *v = offeneSeite();
        if (!v)
            QSKIP("Die Web-Anzeige startet hier nicht.");
        gehe(m_server.adresse("langsam"));
        QTRY_VERIFY_WITH_TIMEOUT(v->busy(), 30000);
        m_f->web()->knopf(int(Webknopf::Stopp));
        QTRY_VERIFY_WITH_TIMEOUT(!v->busy(), 10000);
    }
};

KM_GUI_TEST_MAIN(TestWebserver)
#include "tst_webserver.moc"
