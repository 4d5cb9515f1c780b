#include "app/ui/mainwindow.h"

namespace km {

Form1::Form1(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Kritzmappe3"));
}

Form1::~Form1() = default;

} // namespace km
