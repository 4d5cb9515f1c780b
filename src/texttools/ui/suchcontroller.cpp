#include "texttools/ui/suchcontroller.h"

#include "app/ui/mainwindow.h"

namespace km {

SuchController::SuchController(Form1 &form) : QObject(&form), m_form(form) {}

SuchController::~SuchController() = default;

void SuchController::suchwortSetzen() {}

} // namespace km
