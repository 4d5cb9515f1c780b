#pragma once

// Our properties dialog of a file or folder: name, folder, type, size,
// dates, permissions and owner (EigenschaftenZeilen), with "Öffnen mit...",
// "Im Ordner zeigen" and "OK".

#include <QDialog>

namespace km {

class Shell;

class EigenschaftenDialog : public QDialog
{
    Q_OBJECT
public:
    EigenschaftenDialog(const QString &pfad, Shell &shell, QWidget *parent = nullptr);
};

} // namespace km
