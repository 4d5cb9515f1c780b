#pragma once

// Insert texts, date stamps and the source line in the main window; the page ">Einfügen< bearbeiten".

#include <QObject>

namespace km {

class Form1;

class EinfuegeTexteController : public QObject
{
    Q_OBJECT
public:
    explicit EinfuegeTexteController(Form1 &form);
    ~EinfuegeTexteController() override;

    // The ">&Einfügen<" menu from the stored insert texts.
    void menueAufbauen();
private:
    Form1 &m_form;
};

} // namespace km
