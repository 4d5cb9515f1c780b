// The colour names window from the main window's "?" menu: shown, a cell
// picked with OK is the colour chosen last.

#include "testmain.h"
#include "form1umgebung.h"

#include "accessories/ui/farbennamenfenster.h"
#include "accessories/ui/farbgitter.h"
#include "app/befehlsids.h"
#include "app/befehlstabelle.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

using namespace km;

class TestZubehoerfenster : public QObject
{
    Q_OBJECT
private slots:
    void farbnamenAusDemMenue();
};

void TestZubehoerfenster::farbnamenAusDemMenue()
{
    test::Form1Umgebung u;
    auto f = u.gestartet();
    QVERIFY(f);
    QVERIFY(f->befehle().sichtbar(QString::fromLatin1(ids::mnuFarbnamen)));
    QString titel;
    // The timer fires only once an event loop runs, which is inside the modal window opened by the
    // command below, so the lambda finds that window as the active modal widget; if the window is
    // not of this type, it returns and the title stays empty.
    QTimer::singleShot(0, [&titel] {
        auto *fenster = qobject_cast<FarbenNamen *>(QApplication::activeModalWidget());
        if (!fenster)
            return;
        titel = fenster->windowTitle();
        // The click goes to the centre of cell 1's rectangle, so the grid has a selection before
        // OK is pressed.
        QTest::mouseClick(fenster->gitter(), Qt::LeftButton, {}, fenster->gitter()->zellenRechteck(1).center());
        fenster->okKnopf()->click();
    });
    // The command returns only after the modal window has closed, so `titel` and the stored colour
    // are already set for the checks below.
    QVERIFY(f->befehle().ausfuehren(QString::fromLatin1(ids::mnuFarbnamen)));
    QCOMPARE(titel, QStringLiteral("Farbnamen - Kritzmappe3"));
    // cell 1 is aliceblue
    QCOMPARE(u.store.read(QStringLiteral("Recent_FarbenNamen"), QStringLiteral("Recent_FarbenNamen")),
             QStringLiteral("16775408"));
}

KM_GUI_TEST_MAIN(TestZubehoerfenster)
#include "tst_zubehoerfenster.moc"
