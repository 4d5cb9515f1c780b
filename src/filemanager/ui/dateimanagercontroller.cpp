#include "filemanager/ui/dateimanagercontroller.h"

#include "app/befehlsids.h"
#include "app/befehlstabelle.h"
#include "app/rahmen.h"
#include "filemanager/befehle.h"
#include "filemanager/ui/ordnerbereich.h"
#include "filemanager/ui/ordnerdateien.h"

#include <QCoreApplication>
#include <QWidget>

namespace km {

DateimanagerController::DateimanagerController(Rahmen &rahmen) : QObject(rahmen.fenster()), m_r(rahmen)
{
    setObjectName(QStringLiteral("DateimanagerController"));
    Befehlstabelle &t = m_r.befehle();
    t.registriere(DateimanagerBefehle(), {{ids::KopierenAB, [this] { zeigen(); }}});
    t.setzeVorhanden(Teil::Dateimanager);
    m_r.menuesNeuAufbauen();
    // Another window hands a path to pane 1 or 2: the pane lists it.
    connect(&m_r.signale(), &RahmenSignale::pfadUebergeben, this, [this](Zielfenster ziel, const QString &pfad) {
        if (ziel != Zielfenster::Dateimanager1 && ziel != Zielfenster::Dateimanager2)
            return;
        zeigen();
        if (pfad.isEmpty())
            return;
        Ordnerbereich *b = m_fenster->bereich(ziel == Zielfenster::Dateimanager1 ? 1 : 2);
        b->setAdresse(pfad);
        b->OrdnerAlles();
    });
    // The program ends: the window keeps its folders for the next start.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            if (m_fenster && m_fenster->isVisible())
                m_fenster->close();
        });
}

DateimanagerController::~DateimanagerController()
{
    // The settings store may be gone already: no closing work here.
    delete m_fenster;
}

Form2_OrdnerDateien *DateimanagerController::fenster() const
{
    return m_fenster;
}

void DateimanagerController::zeigen()
{
    if (!m_fenster)
        m_fenster = new Form2_OrdnerDateien(m_r, m_r.fenster());
    m_fenster->show();
    m_fenster->raise();
    m_fenster->activateWindow();
}

} // namespace km
