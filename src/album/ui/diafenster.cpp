#include "album/ui/diafenster.h"

#include "album/ui/dialiste.h"

namespace km {

DiaFenster::DiaFenster(Rahmen &rahmen, DiaListe &liste, QWidget *parent)
    : QWidget(parent, Qt::Window), m_rahmen(rahmen), m_liste(liste)
{
    setWindowTitle(QStringLiteral("Kritzmappe3 - Dia"));
}

DiaFenster::~DiaFenster() = default;

void DiaFenster::starten()
{
    showFullScreen();
}

} // namespace km
