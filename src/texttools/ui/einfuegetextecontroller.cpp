#include "texttools/ui/einfuegetextecontroller.h"

#include "app/ui/mainwindow.h"

namespace km {

EinfuegeTexteController::EinfuegeTexteController(Form1 &form) : QObject(&form), m_form(form) {}

EinfuegeTexteController::~EinfuegeTexteController() = default;

void EinfuegeTexteController::menueAufbauen() {}

} // namespace km
