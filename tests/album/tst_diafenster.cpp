// The full-screen slide-show window over a list of generated pictures: the
// page of a web effect, hard stops and wrapping, the timed show counted in
// clock seconds, the cross-fade of the program's own effects, the effect
// picker, the keys, the slider, the seconds field, the openers and closing.

#include "testmain.h"
#include "form1umgebung.h"
#include "dialistetest.h"

#include "album/diafensterseite.h"
#include "album/ui/diafenster.h"
#include "album/ui/diafenstertrans.h"
#include "album/ui/diaregler.h"
#include "base/pfade.h"
#include "platform/webview/webview.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

using namespace km;

namespace {

const QString kOptionen = QStringLiteral("Optionen");

QString lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("<fehlt>");
}

} // namespace

class TestDiafenster : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_u = std::make_unique<test::Form1Umgebung>(test::Form1Umgebung::Verborgen);
        m_f = m_u->gestartet();
        QVERIFY(m_f);
        m_u->fragenVergessen();
    }
    void cleanup()
    {
        m_w.reset();
        QCOMPARE(m_u->dlg.offeneAntworten(), 0);
        m_f.reset();
        m_u.reset();
        m_l.reset();
    }

    void webEffektZeigtSeite()
    {
        fenster(28, 3, 1);
        QVERIFY(m_w->isVisible());
        QCOMPARE(m_w->windowTitle(), QStringLiteral("DiaFenster - Kritzmappe3"));
        QCOMPARE(m_w->positionLabel()->text(), QStringLiteral("2 von 3  bild002.png"));
        QCOMPARE(m_w->effektKnopf()->text(), QStringLiteral("Effekt 28"));
        QCOMPARE(m_w->sekundenFeld()->text(), QStringLiteral("4"));
        QCOMPARE(m_w->regler()->griffText(), QStringLiteral("2"));
        // The web view, made on first use, shows the page in the work folder.
        QVERIFY(m_w->webView());
        const QString seite = DiaFensterSeitenPfad(TempOrdner());
        QCOMPARE(m_w->webView()->location(), QUrl::fromLocalFile(seite).toString());
        const QString text = lesen(seite);
        QVERIFY(text.contains(QUrl::fromLocalFile(m_l->dir.filePath(QStringLiteral("bild002.png"))).toString(QUrl::FullyEncoded)));
        QVERIFY(text.contains(QLatin1String("<body bgcolor=white>")));
        QVERIFY(!m_w->trans());
    }

    // Web effects stop at the ends; the buttons there turn red.
    void webEffektHarteEnden()
    {
        fenster(10, 3, 2);
        QVERIFY(m_w->danachKnopf()->styleSheet().contains(QLatin1String("background")));
        QVERIFY(m_w->davorKnopf()->styleSheet().isEmpty());
        m_w->dateiDanach();
        QCOMPARE(m_l->zeile, 2);
        QVERIFY(lesen(DiaFensterSeitenPfad(TempOrdner())).contains(QLatin1String("Transition=10)")));
        m_w->ersteZeile();
        QCOMPARE(m_l->zeile, 0);
        QVERIFY(m_w->davorKnopf()->styleSheet().contains(QLatin1String("background")));
        m_w->dateiDavor();
        QCOMPARE(m_l->zeile, 0);
    }

    // The program's own effects wrap around and cross-fade; at full strength
    // the window underneath takes the file.
    void eigenerEffektUmlaufUndUeberblendung()
    {
        fenster(30, 3, 2);
        m_w->dateiZeigen(); // a fade from its start
        QVERIFY(m_w->danachKnopf()->styleSheet().isEmpty());
        DiaFensterTrans *t = m_w->trans();
        QVERIFY(t);
        // Offscreen draws no window opacity: the fade runs inside the window.
        QVERIFY(!t->eigenesFenster());
        QCOMPARE(t->parentWidget(), m_w->bildflaeche());
        QVERIFY(t->laeuft());
        QCOMPARE(m_w->windowTitle(), QStringLiteral("3. ") + m_l->dir.filePath(QStringLiteral("bild003.png")));
        QCOMPARE(m_w->zaehlerLabel()->text(), QStringLiteral("3"));
        int ticks = 0;
        while (t->laeuft() && !t->blende().uebergeben() && ticks < 100) {
            t->takt();
            ++ticks;
        }
        QCOMPARE(ticks, 51);
        QCOMPARE(m_w->webView()->location(), QUrl::fromLocalFile(DiaFensterSeitenPfad(TempOrdner(), 1)).toString());
        while (t->laeuft())
            t->takt();
        QVERIFY(t->isHidden());
        m_w->dateiDanach();
        QCOMPARE(m_l->zeile, 0);
        m_w->dateiDavor();
        QCOMPARE(m_l->zeile, 2);
        // A key during the fade ends it at once.
        QVERIFY(t->laeuft());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QCOMPARE(m_l->zeile, 0);
    }

    void diaschau_data()
    {
        QTest::addColumn<int>("effekt");
        QTest::addColumn<int>("wechsel");
        QTest::addColumn<QString>("knopf");
        QTest::newRow("Web") << 28 << 5 << QStringLiteral("5 / 4 Sek.");
        QTest::newRow("eigen") << 30 << 4 << QStringLiteral("4/4 Sek.");
    }

    // Seconds 4: the next picture at the fifth (web) or fourth (own)
    // clock-second change.
    void diaschau()
    {
        QFETCH(int, effekt);
        QFETCH(int, wechsel);
        QFETCH(QString, knopf);
        fenster(effekt, 2, 0);
        m_w->diaschauStarten();
        QCOMPARE(m_w->startKnopf()->text(), QStringLiteral("Stopp [Leertaste]"));
        QVERIFY(m_w->startKnopf()->styleSheet().contains(QLatin1String("background")));
        for (int i = 1; i < wechsel; ++i) {
            sekunde();
            QCOMPARE(m_l->zeile, 0);
        }
        m_w->sekundenTakt(); // the same second: nothing
        sekunde();
        QCOMPARE(m_w->sekundenKnopf()->text(), knopf);
        QCOMPARE(m_l->zeile, 1);
        for (int i = 0; i < wechsel; ++i)
            sekunde();
        if (effekt == 28) {
            // The web show stops at the last row.
            QCOMPARE(m_l->zeile, 1);
            QVERIFY(!m_w->diaschauLaeuft());
            QCOMPARE(m_w->startKnopf()->text(), QStringLiteral("F1 Diaschau"));
        } else {
            QCOMPARE(m_l->zeile, 0);
            QVERIFY(m_w->diaschauLaeuft());
        }
    }

    // The show pauses while the effect picker is open.
    void effektwahl()
    {
        fenster(33, 3, 0);
        m_w->diaschauStarten();
        m_w->effektwahlOeffnen();
        QListWidget *l = m_w->effektliste();
        QVERIFY(l->isVisible());
        QCOMPARE(l->count(), 35);
        QCOMPARE(l->item(34)->text(), QStringLiteral("[Abbrechen]"));
        QVERIFY(l->item(23)->font().bold());
        QVERIFY(!l->item(22)->font().bold());
        QCOMPARE(l->item(33)->background().color(), QColor(0x80, 0xff, 0x80));
        QVERIFY(m_w->effektKnopf()->styleSheet().contains(QLatin1String("background")));
        for (int i = 0; i < 8; ++i)
            sekunde();
        QCOMPARE(m_l->zeile, 0);
        m_w->sekundenFeld()->setText(QStringLiteral("7"));
        l->itemClicked(l->item(5));
        QVERIFY(!l->isVisible());
        QCOMPARE(m_w->effekt(), 5);
        QCOMPARE(m_u->store.read(kOptionen, QStringLiteral("DiaFensterÜbergangseffekt")), QStringLiteral("5"));
        QCOMPARE(m_u->store.read(kOptionen, QStringLiteral("DiaFensterDauerSekunden")), QStringLiteral("7"));
        QCOMPARE(m_w->effektKnopf()->text(), QStringLiteral("Effekt 5"));
        // "[Abbrechen]" only closes.
        m_w->effektwahlOeffnen();
        l->itemClicked(l->item(34));
        QVERIFY(!l->isVisible());
        QCOMPARE(m_w->effekt(), 5);
    }

    void tasten_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifikator");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<bool>("laeuft");
        QTest::newRow("Rechts") << int(Qt::Key_Right) << 0 << 2 << false;
        QTest::newRow("Bild auf") << int(Qt::Key_PageUp) << 0 << 2 << false;
        QTest::newRow("Links") << int(Qt::Key_Left) << 0 << 0 << false;
        QTest::newRow("Bild ab") << int(Qt::Key_PageDown) << 0 << 0 << false;
        QTest::newRow("Pos1") << int(Qt::Key_Home) << 0 << 0 << false;
        QTest::newRow("Ende") << int(Qt::Key_End) << 0 << 3 << false;
        QTest::newRow("Leertaste") << int(Qt::Key_Space) << 0 << 2 << false;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 1 << true;
        QTest::newRow("Pause") << int(Qt::Key_Pause) << 0 << 1 << true;
        QTest::newRow("Alt+D") << int(Qt::Key_D) << int(Qt::AltModifier) << 1 << true;
    }

    // Keys act even while the seconds field has the focus.
    void tasten()
    {
        QFETCH(int, taste);
        QFETCH(int, modifikator);
        QFETCH(int, zeile);
        QFETCH(bool, laeuft);
        fenster(28, 4, 1);
        QCOMPARE(QApplication::focusWidget(), m_w->sekundenFeld());
        QTest::keyClick(m_w->sekundenFeld(), Qt::Key(taste), Qt::KeyboardModifiers(modifikator));
        QCOMPARE(m_l->zeile, zeile);
        QCOMPARE(m_w->diaschauLaeuft(), laeuft);
        QCOMPARE(m_w->sekundenFeld()->text(), QStringLiteral("4"));
    }

    // Esc: hidden bar first, then a running show, then the window; closing
    // stores seconds and effect and hands back to the album window.
    void escUndSchliessen()
    {
        fenster(28, 3, 0);
        QSignalSpy beendet(m_w.get(), &DiaFenster::beendet);
        QTest::keyClick(m_w->sekundenFeld(), Qt::Key_F11);
        QVERIFY(!m_w->leisteSichtbar());
        QVERIFY(lesen(DiaFensterSeitenPfad(TempOrdner())).contains(QLatin1String(" alt=\"\" border=0 vspace=0")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QVERIFY(m_w->diaschauLaeuft());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(m_w->leisteSichtbar());
        QVERIFY(m_w->diaschauLaeuft());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!m_w->diaschauLaeuft());
        QVERIFY(m_w->isVisible());
        QCOMPARE(beendet.count(), 0);
        m_w->sekundenFeld()->setText(QStringLiteral("9"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!m_w->isVisible());
        QCOMPARE(beendet.count(), 1);
        QCOMPARE(m_u->store.read(kOptionen, QStringLiteral("DiaFensterDauerSekunden")), QStringLiteral("9"));
        QCOMPARE(m_u->store.read(kOptionen, QStringLiteral("DiaFensterÜbergangseffekt")), QStringLiteral("28"));
    }

    void sekundenFeld()
    {
        fenster(28, 2, 0);
        m_w->sekundenFeld()->clear();
        QTest::keyClicks(m_w->sekundenFeld(), QStringLiteral("12a"));
        QCOMPARE(m_w->sekundenFeld()->text(), QStringLiteral("12"));
        QTest::keyClick(m_w->sekundenFeld(), Qt::Key_Return);
        QVERIFY(m_w->diaschauLaeuft());
        QCOMPARE(m_w->sekundenKnopf()->text(), QStringLiteral("0 / 12 Sek."));
    }

    // The slider: row x step, releasing selects left / step; a hundred rows
    // leave the handle without its number.
    void regler()
    {
        fenster(28, 100, 49);
        DiaRegler *r = m_w->regler();
        QVERIFY(r->width() > r->griffBreite());
        QCOMPARE(r->griffText(), QString());
        QCOMPARE(m_w->positionLabel()->text(), QStringLiteral("50 von 100  bild050.png"));
        const double schritt = r->schritt();
        QVERIFY(schritt > 0);
        QVERIFY(qAbs(r->griffLinks() - 50 * schritt) <= 0.5);
        r->loslassen(qRound(20 * schritt));
        QCOMPARE(m_l->zeile, 19);
        r->loslassen(-30);
        QCOMPARE(m_l->zeile, 0);
        r->loslassen(r->width() + 50);
        QCOMPARE(m_l->zeile, 99);
    }

    // An empty list: nothing to show, nothing divides by zero.
    void leereListe()
    {
        fenster(30, 0, -1);
        QCOMPARE(m_w->positionLabel()->text(), QStringLiteral("0 von 0  "));
        m_w->dateiDanach();
        m_w->diaschauStarten();
        QVERIFY(!m_w->diaschauLaeuft());
        m_w->regler()->loslassen(40);
        QVERIFY(m_l->gesetzt.isEmpty());
    }

    // Effect 32 shows only pictures; another file leaves the picture and
    // says why in the counter label.
    void nurBilder()
    {
        m_l = std::make_unique<test::DiaListeAttrappe>(1);
        m_l->textDatei(QStringLiteral("notiz.txt"));
        fenster(32, -1, 0);
        m_w->dateiZeigen();
        DiaFensterTrans *t = m_w->trans();
        QVERIFY(t && t->laeuft());
        t->abschliessen();
        QVERIFY(m_w->bildLabel()->isVisible());
        QVERIFY(!m_w->webView());
        m_w->dateiDanach();
        QCOMPARE(m_w->zaehlerLabel()->text(),
                 QStringLiteral("2. notiz.txt\nEffekt oder Filter ändern für Bildformate: *.jpg;*.bmp"));
        QVERIFY(!t->laeuft());
        // A click on the counter label hides its text, another shows it.
        QTest::mouseClick(m_w->zaehlerLabel(), Qt::LeftButton);
        QCOMPARE(m_w->zaehlerLabel()->text(), QString());
        QTest::mouseClick(m_w->zaehlerLabel(), Qt::LeftButton);
        QVERIFY(m_w->zaehlerLabel()->text().startsWith(QLatin1String("2. notiz.txt")));
    }

    void oeffner()
    {
        fenster(28, 2, 1);
        const QString datei = m_l->dir.filePath(QStringLiteral("bild002.png"));
        m_w->oeffnenMit();
        QCOMPARE(m_u->shell.auswahl, QStringList{datei});
        m_w->showFullScreen();
        m_w->eigenschaften();
        QCOMPARE(m_u->shell.eigenschaften, QStringList{datei});
        const QString musik = m_l->dir.filePath(QStringLiteral("lied.mp3"));
        QFile(musik).open(QIODevice::WriteOnly);
        m_u->dlg.dateiAntwort(musik);
        m_w->musikWaehlen();
        QCOMPARE(m_u->dlg.protokoll().constLast().datei.titel,
                 QStringLiteral("Eine Musik-Datei wählen...      (*.cda (CD-Audio), *.mp*, *.wma, *.wav u.a.)"));
        QCOMPARE(m_u->shell.auswahl.constLast(), musik);
        QCOMPARE(m_u->store.read(kOptionen, QStringLiteral("letzteDiaMusik")), musik);
    }

private:
    // The window on a list of `anzahl` pictures (-1: the list as it is)
    // with row `zeile` selected and the effect stored before it opens.
    void fenster(int effekt, int anzahl, int zeile)
    {
        if (anzahl >= 0)
            m_l = std::make_unique<test::DiaListeAttrappe>(anzahl);
        m_l->zeile = zeile;
        m_u->store.write(kOptionen, QStringLiteral("DiaFensterÜbergangseffekt"), QString::number(effekt));
        m_w = std::make_unique<DiaFenster>(*m_f, *m_l);
        m_w->starten();
        QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
        QApplication::setActiveWindow(m_w.get());
        m_l->gesetzt.clear();
    }

    void sekunde()
    {
        m_u->uhr.weiter(1);
        m_w->sekundenTakt();
    }

    std::unique_ptr<test::Form1Umgebung> m_u;
    std::unique_ptr<Form1> m_f;
    std::unique_ptr<test::DiaListeAttrappe> m_l;
    std::unique_ptr<DiaFenster> m_w;
};

KM_GUI_TEST_MAIN(TestDiafenster)
#include "tst_diafenster.moc"
