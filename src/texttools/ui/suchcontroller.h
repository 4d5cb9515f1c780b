#pragma once

// The search and replace bar over the address line and its commands.

#include <QObject>

namespace km {

class Form1;

class SuchController : public QObject
{
    Q_OBJECT
public:
    explicit SuchController(Form1 &form);
    ~SuchController() override;

    // The first remembered search word into the search box.
    void suchwortSetzen();
private:
    Form1 &m_form;
};

} // namespace km
