#pragma once

// The paste commands of the main window: filters, clipboard, the filter dialog.

#include <QObject>

namespace km {

class Form1;

class EinfuegenController : public QObject
{
    Q_OBJECT
public:
    explicit EinfuegenController(Form1 &form);
    ~EinfuegenController() override;

private:
    Form1 &m_form;
};

} // namespace km
