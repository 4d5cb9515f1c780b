#include "album/ui/albumcontroller.h"

#include "album/ui/diaordner.h"
#include "app/befehlsids.h"
#include "app/befehlstabelle.h"

#include <QCoreApplication>
#include <QWidget>

namespace km {

AlbumController::AlbumController(Rahmen &rahmen) : QObject(rahmen.fenster()), m_r(rahmen)
{
    setObjectName(QStringLiteral("AlbumController"));
    Befehlstabelle &t = m_r.befehle();
    // The word runs for the toolbar, the pop-up list and both menu entries.
    t.setzeHandler(ids::Album, [this] { zeigen(); });
    t.setzeVorhanden(Teil::Album);
    m_r.menuesNeuAufbauen();
    connect(&m_r.signale(), &RahmenSignale::pfadUebergeben, this, [this](Zielfenster ziel, const QString &pfad) {
        if (ziel == Zielfenster::Album)
            oeffnen(pfad);
    });
    // The program ends: the window stores its folder and fields.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            if (m_fenster && m_fenster->isVisible())
                m_fenster->close();
        });
}

AlbumController::~AlbumController()
{
    // The settings store may be gone already: no closing work here.
    delete m_fenster;
}

Form2_DiaOrdner *AlbumController::fenster() const
{
    return m_fenster;
}

Form2_DiaOrdner *AlbumController::erzeugen()
{
    if (!m_fenster)
        m_fenster = new Form2_DiaOrdner(m_r, m_r.fenster());
    return m_fenster;
}

void AlbumController::zeigen()
{
    erzeugen()->uebergeben(QString());
}

void AlbumController::oeffnen(const QString &pfad)
{
    erzeugen()->uebergeben(pfad);
}

} // namespace km
