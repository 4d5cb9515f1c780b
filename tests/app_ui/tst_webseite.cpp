#include "testmain.h"
#include "form1umgebung.h"

#include "app/seitenwechsel.h"
#include "app/ui/mainwindow.h"
#include "platform/webview/webview.h"
#include "web/ui/adresszeile.h"
#include "web/ui/webcontroller.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace km;
using namespace km::test;

// The web page in the window: no engine is needed for what is checked here
// (the view is never shown with a page).
class TestWebseite : public QObject
{
    Q_OBJECT
private slots:
    // The address line on the text page: the note's name bold, the lamp.
    void adresszeileTextseite()
    {
        Form1Umgebung u(Form1Umgebung::UnerwartetSammeln);
        auto f = u.gestartet();
        QVERIFY(f);
        const QString datei = u.datei(QStringLiteral("Brief.txt"), "Hallo");
        f->setBuch(datei);
        f->Eingabefeld_setzen(datei);
        QCOMPARE(f->web()->adresszeile()->lampe(), QStringLiteral("ICONLEDDATEI"));
        QCOMPARE(f->Eingabefeld()->property("schluesselteil").toString(), QStringLiteral("Brief"));
        f->Eingabefeld_setzen(u.dir.filePath(QStringLiteral("fehlt.txt")));
        QCOMPARE(f->web()->adresszeile()->lampe(), QStringLiteral("ICONLEDFRAGEROT"));
    }

    // Entering the web page with the lock on loads nothing; the lock is
    // shown, and every navigation is refused.
    void sperreVerweigert()
    {
        Form1Umgebung u(Form1Umgebung::UnerwartetSammeln);
        auto f = u.gestartet();
        QVERIFY(f);
        f->Umschalten(Seite::Web);
        QCOMPARE(f->seiteaktuell(), Seite::Web);
        WebController *w = f->web();
        QVERIFY(w->sperrSchalter()->isChecked());
        QVERIFY(w->waechter().zustand().sperreAn);
        f->Eingabefeld_setzen(QStringLiteral("https://example.org/"));
        QCOMPARE(w->adresszeile()->lampe(), QStringLiteral("ICONSCHLOSS"));
        bool abbrechen = false;
        emit w->view()->vorNavigation(QStringLiteral("https://example.org/"), abbrechen);
        QVERIFY(abbrechen);
        // Eleven buttons and the two switches.
        QVERIFY(w->knopfWidget(10));
        QVERIFY(!w->knopfWidget(11));
    }

    // The list button writes the web page list with the visited pages.
    void webseitenliste()
    {
        Form1Umgebung u(Form1Umgebung::UnerwartetSammeln);
        auto f = u.gestartet();
        QVERIFY(f);
        u.store.write(QStringLiteral("Recent_Webseiten"), QStringLiteral("Recent01"),
                      QStringLiteral("https://example.org/\t<b>Beispiel</b>"));
        f->Umschalten(Seite::Web);
        f->web()->knopf(6);
        QFile liste(WebController::listenDatei());
        QVERIFY(liste.open(QIODevice::ReadOnly));
        const QByteArray html = liste.readAll();
        QVERIFY(html.contains("https://example.org/"));
        QVERIFY(html.contains("&lt;b&gt;Beispiel&lt;/b&gt;"));
        QVERIFY(WebController::eigeneSeite(QUrl::fromLocalFile(WebController::listenDatei()).toString()));
        QVERIFY(!WebController::eigeneSeite(QStringLiteral("https://example.org/Webseiten_Liste.html")));
    }

    // Enter on a line that names no file offers the repair first; Esc
    // hides the plain editor.
    void enterRepariertZuerst()
    {
        Form1Umgebung u(Form1Umgebung::UnerwartetSammeln);
        auto f = u.form(QString(), true); // documents load for real
        QVERIFY(f->starten());
        const QString datei = u.datei(QStringLiteral("Brief.txt"), "Hallo");
        f->Dateiladen(datei);
        QCOMPARE(f->buch(), datei);
        f->Eingabefeld_setzen(u.dir.filePath(QStringLiteral("Brif.txt")));
        u.fragenVergessen();
        u.dlg.antworte(Antwort::OK); // "Datei-Namen reparieren?"
        QTest::keyClick(f->Eingabefeld(), Qt::Key_Return);
        QVERIFY(!u.dlg.fragen().isEmpty());
        QVERIFY(u.dlg.fragen().first().zeilen.contains(QStringLiteral("Datei-Namen reparieren?")));
        QCOMPARE(f->Eingabefeld()->text(), datei);
        QCOMPARE(f->buch(), datei);
        QLineEdit *ed = f->web()->adresszeile()->editor();
        QVERIFY(ed && !ed->isVisible());

        f->web()->adresszeile()->reparieren();
        QVERIFY(ed->isVisible());
        QTest::keyClick(f->Text1(), Qt::Key_Escape);
        QVERIFY(!ed->isVisible());
    }

    // "Menü" pops up MenuWeb; its settings entry opens the Internet settings window.
    void webMenue()
    {
        Form1Umgebung u(Form1Umgebung::UnerwartetSammeln);
        auto f = u.gestartet();
        QVERIFY(f);
        f->Umschalten(Seite::Web);
        f->web()->knopf(0);
        QMenu *m = f->menue(QStringLiteral("mnuMenuWeb"));
        QVERIFY(m);
        QTRY_VERIFY(m->isVisible());
        QAction *einstellungen = nullptr;
        for (QAction *a : m->actions())
            if (a->text().startsWith(QStringLiteral("Einstellungen...")))
                einstellungen = a;
        QVERIFY(einstellungen);
        m->hide();
        einstellungen->trigger();
        QDialog *io = f->findChild<QDialog *>(QStringLiteral("IO"));
        QVERIFY(io && io->isVisible());
        io->close();
    }
};

KM_GUI_TEST_MAIN(TestWebseite)
#include "tst_webseite.moc"
