#pragma once

#include <QMainWindow>

namespace km {

// The main window: owns the document state and composes one controller per
// subsystem. Handlers stay thin; behaviour lives in km_core.
class Form1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;
};

} // namespace km
