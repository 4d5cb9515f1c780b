#pragma once

// The accessories of the main window's "?" menu: the colour names window
// as picker and converter. Registers its rows when created.

#include <QObject>

namespace km {

class Rahmen;

class ZubehoerController : public QObject
{
    Q_OBJECT
public:
    explicit ZubehoerController(Rahmen &form);

    // "Farbnamen  Tafel mit Umrechnungen...": the names window at the colour
    // chosen last; a colour picked there is kept as the last choice.
    void farbnamen();

private:
    Rahmen &m_form;
};

} // namespace km
