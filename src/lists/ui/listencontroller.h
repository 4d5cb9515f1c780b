#pragma once

// The list page of the side panel, the file tabs from the remembered files and the drop-down lists under the search fields.

#include <QObject>

namespace km {

class Form1;

class ListenController : public QObject
{
    Q_OBJECT
public:
    explicit ListenController(Form1 &form);
    ~ListenController() override;

private:
    Form1 &m_form;
};

} // namespace km
