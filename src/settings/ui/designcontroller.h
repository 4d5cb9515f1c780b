#pragma once

// The window designs: the "Desig&n" menu, Strg+F5 (next design) and
// DesignAnwenden at start. The window takes the background picture or
// the flat colour of the design.

#include <QObject>

namespace km {

class Rahmen;
struct DesignPlan;

class DesignController : public QObject
{
    Q_OBJECT
public:
    explicit DesignController(Rahmen &form);

    // Applies design `nummer` (0 or 23 apply design 1).
    void DesignAnwenden(int nummer);
    // The menu command of item n.
    void designWaehlen(int nummer);
    // Strg+F5.
    void naechstesDesign();

    int angewandt() const { return m_angewandt; }

private:
    void planAnwenden(const DesignPlan &p);

    Rahmen &m_form;
    int m_angewandt = 0;
};

} // namespace km
