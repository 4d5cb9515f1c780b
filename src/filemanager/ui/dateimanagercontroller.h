#pragma once

// The two-folder file manager in the main window: registers the command
// word "KopierenAB" and creates the window Form2_OrdnerDateien on its first
// use (never at start-up).

#include <QObject>
#include <QPointer>

namespace km {

class Form2_OrdnerDateien;
class Rahmen;

class DateimanagerController : public QObject
{
    Q_OBJECT
public:
    explicit DateimanagerController(Rahmen &rahmen);
    ~DateimanagerController() override;

    // "KopierenAB": shows the window and brings it to the front.
    void zeigen();
    // The window, or null before its first use.
    Form2_OrdnerDateien *fenster() const;

private:
    Rahmen &m_r;
    QPointer<Form2_OrdnerDateien> m_fenster;
};

} // namespace km
