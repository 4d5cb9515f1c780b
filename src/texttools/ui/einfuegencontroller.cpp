#include "texttools/ui/einfuegencontroller.h"

#include "app/ui/mainwindow.h"

namespace km {

EinfuegenController::EinfuegenController(Form1 &form) : QObject(&form), m_form(form) {}

EinfuegenController::~EinfuegenController() = default;

} // namespace km
