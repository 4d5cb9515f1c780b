#include "lists/ui/listencontroller.h"

#include "app/ui/mainwindow.h"

namespace km {

ListenController::ListenController(Form1 &form) : QObject(&form), m_form(form) {}

ListenController::~ListenController() = default;

} // namespace km
