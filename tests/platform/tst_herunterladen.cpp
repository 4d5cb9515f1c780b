#include "testmain.h"

#include "platform/herunterladen.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>

using namespace km;

namespace {

// A small https server on 127.0.0.1 with a certificate made for the test.
// Answers "/daten" with the body, "/fehlt" with 404 and "/weiter" with a
// redirect to plain http.
class TestServer : public QObject
{
public:
    // The body served for /daten; erfolg compares the written file with it byte for byte.
    QByteArray koerper = "Paketinhalt\n";
    QSslConfiguration konfig;
    // Kept after starten so vertrauen() can add it as a CA certificate.
    QSslCertificate zertifikat;

    bool starten(const QString &ordner)
    {
        const QString schluessel = ordner + QStringLiteral("/k.pem"), zert = ordner + QStringLiteral("/c.pem");
        QProcess p;
        p.start(QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                 QStringLiteral("-keyout"), schluessel, QStringLiteral("-out"), zert, QStringLiteral("-days"), QStringLiteral("1"),
                 QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return false;
        QFile k(schluessel), c(zert);
        if (!k.open(QIODevice::ReadOnly) || !c.open(QIODevice::ReadOnly))
            return false;
        zertifikat = QSslCertificate(c.readAll());
        konfig = QSslConfiguration::defaultConfiguration();
        konfig.setLocalCertificate(zertifikat);
        // -nodes wrote the key unencrypted, so it loads without a passphrase.
        konfig.setPrivateKey(QSslKey(k.readAll(), QSsl::Rsa));
        m_server.setSslConfiguration(konfig);
        // Each accepted socket gets its own readyRead handler; the loop takes every pending
        // connection, since one signal may stand for several.
        connect(&m_server, &QSslServer::pendingConnectionAvailable, this, [this] {
            while (auto *s = qobject_cast<QSslSocket *>(m_server.nextPendingConnection()))
                connect(s, &QSslSocket::readyRead, s, [this, s] { antworten(s); });
        });
        // Listens on any free port; adresse reads it back through serverPort().
        return m_server.listen(QHostAddress::LocalHost);
    }
    QUrl adresse(const char *pfad) const
    {
        return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(pfad)));
    }

private:
    // Collects bytes until the blank line that ends the headers, then picks the answer by the
    // request line; the buffer is shared by all sockets and emptied after each answer.
    void antworten(QSslSocket *s)
    {
        m_anfrage += s->readAll();
        if (!m_anfrage.contains("\r\n\r\n"))
            return;
        QByteArray a;
        if (m_anfrage.startsWith("GET /daten "))
            a = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(koerper.size()) + "\r\nConnection: close\r\n\r\n" + koerper;
        else if (m_anfrage.startsWith("GET /weiter "))
            a = "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:9/daten\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        else
            a = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        m_anfrage.clear();
        s->write(a);
        s->disconnectFromHost();
    }

    QSslServer m_server;
    QByteArray m_anfrage;
};

} // namespace

class TestHerunterladen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("ohne TLS-Unterstützung");
        QVERIFY(m_dir.isValid());
        if (!m_server.starten(m_dir.path()))
            QSKIP("openssl fehlt: kein Testzertifikat");
    }

    void nurHttps_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::newRow("http") << "http://example.org/paket.zip";
        QTest::newRow("ftp") << "ftp://example.org/paket.zip";
        QTest::newRow("Datei") << "file:///etc/passwd";
        QTest::newRow("ohne Host") << "https:///paket.zip";
    }
    void nurHttps()
    {
        QFETCH(QString, adresse);
        Herunterladen h;
        const QString ziel = m_dir.filePath(QStringLiteral("nie.zip"));
        // An address that is refused gives an error at once: nothing runs and no target file is
        // created.
        QVERIFY(!h.starten(QUrl(adresse), ziel).fehler().text.isEmpty());
        QVERIFY(!h.laeuft());
        QVERIFY(!QFile::exists(ziel));
    }

    // Untrusted certificate, missing file, redirect to http: failure, and
    // the file that was there before stays as it was.
    void fehlschlag_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<bool>("vertraut");
        // Without the server certificate as a CA, the default configuration does not accept the
        // self-signed certificate.
        QTest::newRow("fremdes Zertifikat") << "/daten" << false;
        QTest::newRow("404") << "/fehlt" << true;
        QTest::newRow("Umleitung auf http") << "/weiter" << true;
    }
    void fehlschlag()
    {
        QFETCH(QString, pfad);
        QFETCH(bool, vertraut);
        const QString ziel = m_dir.filePath(QStringLiteral("alt.zip"));
        QFile f(ziel);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("alt");
        f.close();
        Herunterladen h;
        if (vertraut)
            h.setSslKonfiguration(vertrauen());
        QSignalSpy fertig(&h, &Herunterladen::fertig);
        // The start itself reports no error; the failure arrives later through fertig, with false
        // and a non-empty text.
        QCOMPARE(h.starten(m_server.adresse(pfad.toLatin1().constData()), ziel).fehler().text, QString());
        QVERIFY(fertig.wait(20000));
        QCOMPARE(fertig.first().at(0).toBool(), false);
        QVERIFY(!fertig.first().at(1).toString().isEmpty());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file written before the start still holds "alt".
        QCOMPARE(f.readAll(), QByteArray("alt"));
    }

    void erfolg()
    {
        const QString ziel = m_dir.filePath(QStringLiteral("neu.zip"));
        Herunterladen h;
        h.setSslKonfiguration(vertrauen());
        QSignalSpy fertig(&h, &Herunterladen::fertig);
        QCOMPARE(h.starten(m_server.adresse("/daten"), ziel).fehler().text, QString());
        // The first download still finishes and writes the body.
        QVERIFY(!h.starten(m_server.adresse("/daten"), ziel).fehler().text.isEmpty()); // one at a time
        QVERIFY(fertig.wait(20000));
        QCOMPARE(fertig.first().at(0).toBool(), true);
        QFile f(ziel);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), m_server.koerper);
    }

private:
    // The default configuration plus the test certificate as a CA.
    QSslConfiguration vertrauen() const
    {
        QSslConfiguration k = QSslConfiguration::defaultConfiguration();
        k.addCaCertificate(m_server.zertifikat);
        return k;
    }

    QTemporaryDir m_dir;
    TestServer m_server;
};

KM_TEST_MAIN(TestHerunterladen)
#include "tst_herunterladen.moc"
