#include "app/ui/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kritzmappe3"));
    QApplication::setOrganizationName(QString());
    km::Form1 window;
    window.show();
    return app.exec();
}
