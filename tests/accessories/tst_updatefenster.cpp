// The update check and the install offer in the window, with a fake
// download: the page is read, the indicator follows, a package is kept only
// with the checksum the page lists and is shown, never started.

#include "testmain.h"
#include "form1umgebung.h"

#include "accessories/ui/updatecontroller.h"
#include "settings/optionen.h"

#include <QCryptographicHash>
#include <QFile>

using namespace km;

namespace {

// These are the bytes the fake loader writes for any address ending in .zip. Their SHA-256 is the
// checksum that seite() lists.
const QByteArray kPaket = "PK\x03\x04 ein Paket";

// Builds an update page that offers 99.0.0, well above the 3.0.0 set in init(), so the check finds
// a positive difference. The last line before the closing tag lists the package checksum.
QString seite(const QByteArray &paket)
{
    return QStringLiteral("<html>Kritzmappe3=@<p>@@@</p>==Kritzmappe3=kritzmappe3=99.0.0<br>\nKritzmappe3=sha256:")
        + QString::fromLatin1(QCryptographicHash::hash(paket, QCryptographicHash::Sha256).toHex()) + QStringLiteral("\n</html>");
}

// Fake download callback. It records every requested address and writes either the package or the
// page into the target file. It returns false when the target cannot be opened.
struct Lader
{
    QByteArray paket = kPaket;
    QStringList adressen;
    bool operator()(const QString &adresse, const QString &ziel)
    {
        adressen << adresse;
        QFile f(ziel);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        // The page always lists the checksum of kPaket, not of paket. Replacing paket therefore
        // makes the stored file fail the check.
        f.write(adresse.endsWith(QLatin1String(".zip")) ? paket : seite(kPaket).toUtf8());
        return true;
    }
};

} // namespace

class TestUpdatefenster : public QObject
{
    Q_OBJECT
private slots:
    // Sets the running version before each test so that the difference to the offered 99.0.0 is
    // always positive.
    void init() { QCoreApplication::setApplicationVersion(QStringLiteral("3.0.0")); }
    void pruefenUndPaketZeigen();
    void falschePruefsummeLoeschtDasPaket();
};

void TestUpdatefenster::pruefenUndPaketZeigen()
{
    test::Form1Umgebung u;
    auto f = u.gestartet();
    QVERIFY(f);
    auto *c = f->findChild<UpdateController *>();
    QVERIFY(c);
    Lader lader;
    QStringList *adressen = &lader.adressen;
    // The lambda captures the loader by reference, so addresses recorded during the controller's
    // calls stay readable through adressen.
    c->setLader([&lader](const QString &a, const QString &z) { return lader(a, z); });
    c->setOnline([] { return true; });
    // Removes any package file at the package path, so the download under test starts with no file
    // there.
    QFile::remove(c->paketDatei());

    const std::optional<qint64> d = c->versionPruefen(true);
    QVERIFY(d && *d > 0);
    QCOMPARE(adressen->first(), optionLesen(u.store, QStringLiteral("UpdateSeitenAdresse")));
    QVERIFY(optionZahl(u.store, QStringLiteral("NeuesUpdate")) > 0);
    QVERIFY(QFile::exists(c->seitenDatei()));

    u.fragenVergessen();
    // With Ja answering the offer, the controller requests the package folder plus the package
    // name, and the file must then exist.
    u.dlg.antworte(Antwort::Ja); // fetch the package
    c->angebot();
    QCOMPARE(adressen->last(), optionLesen(u.store, QStringLiteral("UpdatePaketOrdner")) + c->paketName());
    QVERIFY(QFile::exists(c->paketDatei()));
    QVERIFY(u.shell.gestartet.isEmpty()); // nothing downloaded is run
    QVERIFY(!u.shell.gezeigt.isEmpty());
    QCOMPARE(u.shell.gezeigt.last(), c->paketDatei());
    QFile::remove(c->paketDatei());
}

void TestUpdatefenster::falschePruefsummeLoeschtDasPaket()
{
    test::Form1Umgebung u;
    auto f = u.gestartet();
    QVERIFY(f);
    auto *c = f->findChild<UpdateController *>();
    Lader lader;
    lader.paket = "etwas ganz anderes";
    c->setLader([&lader](const QString &a, const QString &z) { return lader(a, z); });
    c->setOnline([] { return true; });
    QFile::remove(c->paketDatei());
    QVERIFY(c->versionPruefen(true).value_or(0) > 0);

    u.fragenVergessen();
    u.dlg.antworte(Antwort::Ja);
    // Two answers are queued: Ja for the offer and OK for the checksum warning. A count of exactly
    // two questions confirms that nothing else was asked.
    u.dlg.antworte(Antwort::OK); // the checksum warning
    c->angebot();
    // The package with the wrong checksum is deleted and is not shown in the file manager.
    QVERIFY(!QFile::exists(c->paketDatei()));
    QVERIFY(u.shell.gezeigt.isEmpty());
    QCOMPARE(u.dlg.fragen().size(), 2);
}

KM_GUI_TEST_MAIN(TestUpdatefenster)
#include "tst_updatefenster.moc"
